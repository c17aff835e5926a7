#pragma once

#include <QRect>
#include <QWidget>

// Geometry is kept in twips (the design screen is 1024 x 600 pixels of 15
// twips). Left and Width of a design value are multiplied by ScaleX, Top and
// Height by ScaleY; the result is a twip count of the real screen, turned into
// pixels only here.
struct TwipsRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const TwipsRect &) const = default;
};

namespace twips {

// Twips per screen pixel along each axis: 15 x the scale factor.
double perPixelX();
double perPixelY();

// Design twips to real twips.
double sx(double designTwips);
double sy(double designTwips);

int toPixelsX(double twips);
int toPixelsY(double twips);
double fromPixelsX(double pixels);
double fromPixelsY(double pixels);

// A rectangle of the design in real twips: sx for left and width, sy for top
// and height.
TwipsRect scaled(double left, double top, double width, double height);

// Real-twip rectangle to a pixel rectangle (each edge converted on its own).
QRect toPixels(const TwipsRect &r);

// Places a widget at a real-twip rectangle.
void place(QWidget *w, const TwipsRect &r);

// Gives a widget's font a point size of the design, scaled with ScaleX as
// the design's widths are.
void setPointSize(QWidget *w, double designPoints);

} // namespace twips
