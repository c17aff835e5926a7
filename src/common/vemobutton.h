#pragma once

#include "common/twips.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QVariantMap>
#include <QWidget>

class VbTimer;

// The program's push button. It draws one frame of a picture strip (normal,
// hover, pressed, disabled side by side, each as wide as the button), lays
// an optional caption centred over it and raises Click when a mouse button
// pressed on it is released. Without a picture it draws a plain frame, so a
// missing skin file never leaves a dialog without its buttons.
class vemoButton : public QWidget
{
    Q_OBJECT
public:
    enum Frame {
        FrameNormal = 0,
        FrameHover = 1,
        FramePressed = 2,
        FrameDisabled = 3,
        FrameOther = -1, // ImgBack lies where no frame of the current width begins
    };

    explicit vemoButton(QWidget *parent = nullptr);

    // Properties.
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &c);
    bool Enabled() const { return isEnabled(); }
    // Applies the value, then shows the frame the enabled state asks for.
    void setEnabled(bool on);
    QFont Font() const { return font(); }
    QString Caption() const { return m_caption; }
    void setCaption(const QString &text);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool on);
    QString FontName() const { return font().family(); }
    void setFontName(const QString &name);
    double FontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);
    bool FontUnderline() const { return font().underline(); }
    void setFontUnderline(bool on);
    QCursor MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QCursor &cursor);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    QImage Picture() const { return m_picture; }
    void setPicture(const QImage &strip);
    // Loads the strip from a picture file; a missing or broken file keeps the
    // old picture and returns false.
    bool loadPicture(const QString &path);

    // Text drawn on the plain frame when there is neither picture nor caption
    // (the skin pictures carry the button's text).
    void setFallbackText(const QString &text);
    QString fallbackText() const { return m_fallbackText; }

    // Places the button at a rectangle of real twips; Width and Height are
    // read back from it.
    void place(const TwipsRect &r);
    TwipsRect twipsRect() const { return m_rect; }
    double Width() const { return m_rect.width; }
    double Height() const { return m_rect.height; }

    // State as it shows: ImgBack's Left (twips), the frame that Left shows,
    // the caption's place (twips) and whether the hover watch runs.
    double imgBackLeft() const { return m_imgLeft; }
    Frame frameShown() const;
    QPointF captionPos() const { return m_captionPos; }
    bool timer1Running() const;

    // Stored instance data: keys matched without regard to case, read in the
    // fixed order of the properties; writing leaves out default values.
    void ReadProperties(const QVariantMap &data);
    QVariantMap WriteProperties() const;

    // One axis of the caption's place: (control - caption) / 2 rounded half
    // to even, then cut to whole 15-twip steps toward zero.
    static double centreOffset(double control, double caption);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Timer1_Timer();
    bool IsMouseOver() const;
    void showFrame(int k);
    void chooseFrameByEnabled();
    void centreCaption();
    QSizeF captionSize() const;
    // The part of the strip, in its pixels, that covers the whole control at
    // the frame shown; empty where the strip leaves part of it bare.
    QRectF coveringFrame() const;
    QColor defaultForeColor() const;

    QColor m_foreColor;
    QString m_caption;
    QString m_fallbackText;
    QCursor m_mouseIcon;
    int m_mousePointer = 0;
    QImage m_picture;
    TwipsRect m_rect;
    double m_imgLeft = 0;
    QPointF m_captionPos;
    VbTimer *m_timer1;
};
