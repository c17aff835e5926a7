#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QPainterPath>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Skin pictures of the data folder (buttons as four-frame strips, window
// backgrounds, icons and logos), and cursor files.
namespace samplebank::skins {

// The program's own pictures are drawn at this many pixels per point, so
// that they stay crisp on a screen of that pixel density; the file names
// the density and the program fits the picture to its screen.
constexpr int Density = 2;
// A picture of a size in points to draw on at Density (the painter draws
// in points); transparent where the format has alpha.
QImage canvas(QSize points, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

QMap<QString, QImage> pictures(); // name without ".mxy" -> picture
// Titles of help pages 0 to 4, as the help panel names them.
QStringList helpTitles();

// A Windows cursor file (32 bits) of a picture up to 256 pixels square,
// its hot spot at hotSpot.
QByteArray cursorFile(const QImage &picture, QPoint hotSpot);
// The cursor file (32 x 32) of one of our pointer shapes: 0 hand, 1 drag
// (arrow with a box), 2 cross, others an arrow.
QByteArray cursorFile(int shape);
// The pointer of a drag that carries an object of `size` whose outline
// (drawn from the origin) is `outline`: the arrow, its tip (the hot spot)
// on the object's middle, with the outline dashed round it; with copy a
// plus sign beside the arrow, as a drag with Ctrl held copies the object.
QByteArray dragCursorFile(const QPainterPath &outline, QSizeF size, bool copy);

} // namespace samplebank::skins
