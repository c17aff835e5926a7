#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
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

// A Windows cursor file (32 x 32, 32 bits) of one of our pointer shapes:
// 0 hand, 1 drag (arrow with a box), 2 cross, others an arrow.
QByteArray cursorFile(int shape);

} // namespace samplebank::skins
