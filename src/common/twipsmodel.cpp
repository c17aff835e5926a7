/*
 * Keeps each widget's geometry in real twips, keyed by the widget, and places the widget on every
 * change. Each single-field setter reads the stored rectangle, changes one or two fields and
 * stores the whole rectangle again through setRect.
 */
#include "twipsmodel.h"

void TwipsModel::setRect(QWidget *w, const TwipsRect &r)
{
    if (!w)
        return;
    m_rects.insert(w, r);
    twips::place(w, r);
}

void TwipsModel::setLeft(QWidget *w, double v)
{
    // A widget never set reads as an all-zero rectangle, so setting only its left also places it
    // at width and height 0.
    TwipsRect r = rect(w);
    r.left = v;
    setRect(w, r);
}

void TwipsModel::setTop(QWidget *w, double v)
{
    TwipsRect r = rect(w);
    r.top = v;
    setRect(w, r);
}

void TwipsModel::setWidth(QWidget *w, double v)
{
    TwipsRect r = rect(w);
    r.width = v;
    setRect(w, r);
}

void TwipsModel::setHeight(QWidget *w, double v)
{
    TwipsRect r = rect(w);
    r.height = v;
    setRect(w, r);
}

void TwipsModel::move(QWidget *w, double left, double top)
{
    TwipsRect r = rect(w);
    r.left = left;
    r.top = top;
    setRect(w, r);
}

void TwipsModel::resize(QWidget *w, double width, double height)
{
    TwipsRect r = rect(w);
    r.width = width;
    r.height = height;
    setRect(w, r);
}

void TwipsModel::takeSizeFromPixels(QWidget *w, QSize pixels)
{
    resize(w, twips::fromPixelsX(pixels.width()), twips::fromPixelsY(pixels.height()));
}
