/*
 * Converts design twips to real-screen twips with the configured ScaleX and ScaleY, and real twips
 * to pixels at 15 × scale twips per pixel. Every pixel conversion goes through perPixelX or
 * perPixelY, so a rectangle from scaled becomes pixels only in toPixels or place.
 */
#include "twips.h"

#include "appstate.h"
#include "textrules.h"

namespace twips {

double perPixelX()
{
    return 15.0 * app().cfg.ScaleX;
}

double perPixelY()
{
    return 15.0 * app().cfg.ScaleY;
}

double sx(double designTwips)
{
    return designTwips * app().cfg.ScaleX;
}

double sy(double designTwips)
{
    return designTwips * app().cfg.ScaleY;
}

// Rounds half to even: at ScaleX 1, 22.5 twips (1.5 pixels) and 37.5 twips (2.5 pixels) both give
// 2.
int toPixelsX(double t)
{
    return static_cast<int>(textrules::roundHalfEven(t / perPixelX()));
}

int toPixelsY(double t)
{
    return static_cast<int>(textrules::roundHalfEven(t / perPixelY()));
}

double fromPixelsX(double pixels)
{
    return pixels * perPixelX();
}

double fromPixelsY(double pixels)
{
    return pixels * perPixelY();
}

TwipsRect scaled(double left, double top, double width, double height)
{
    return {sx(left), sy(top), sx(width), sy(height)};
}

QRect toPixels(const TwipsRect &r)
{
    return QRect(toPixelsX(r.left), toPixelsY(r.top), toPixelsX(r.width), toPixelsY(r.height));
}

void place(QWidget *w, const TwipsRect &r)
{
    if (w)
        w->setGeometry(toPixels(r));
}

void setPointSize(QWidget *w, double designPoints)
{
    QFont f = w->font();
    f.setPointSizeF(designPoints * app().cfg.ScaleX);
    w->setFont(f);
}

} // namespace twips
