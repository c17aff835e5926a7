#pragma once

#include "twips.h"

#include <QHash>

// The geometry of a window's controls in twips (relative to each control's
// parent). Setting a value places the widget; reading one gives the twips
// that were set, never a value rounded through pixels.
class TwipsModel
{
public:
    TwipsRect rect(const QWidget *w) const { return m_rects.value(w); }
    double left(const QWidget *w) const { return rect(w).left; }
    double top(const QWidget *w) const { return rect(w).top; }
    double width(const QWidget *w) const { return rect(w).width; }
    double height(const QWidget *w) const { return rect(w).height; }

    void setRect(QWidget *w, const TwipsRect &r);
    void setLeft(QWidget *w, double v);
    void setTop(QWidget *w, double v);
    void setWidth(QWidget *w, double v);
    void setHeight(QWidget *w, double v);
    void move(QWidget *w, double left, double top);
    void resize(QWidget *w, double width, double height);
    // Width and height from the widget's pixel size (auto-sized controls).
    void takeSizeFromPixels(QWidget *w, QSize pixels);

private:
    QHash<const QWidget *, TwipsRect> m_rects;
};
