#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

// Skin pictures of the data folder (buttons as four-frame strips, window
// backgrounds, icons and logos), and cursor files.
namespace samplebank::skins {

QMap<QString, QImage> pictures(); // name without ".mxy" -> picture
// Titles of help pages 0 to 4, as the help panel names them.
QStringList helpTitles();

// A Windows cursor file (32 x 32, 32 bits) of one of our pointer shapes:
// 0 hand, 1 drag (arrow with a box), 2 cross, others an arrow.
QByteArray cursorFile(int shape);

} // namespace samplebank::skins
