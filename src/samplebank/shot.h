#pragma once

#include <QImage>
#include <QString>

namespace samplebank {

// Opens unit `unit`'s own question set of the installation in programDir in
// the simulated window, lays out step `step` of question `item` (1-based)
// and returns a picture of the window. An empty image when the question or
// step does not exist. Needs a QApplication.
QImage windowShot(const QString &programDir, int unit, int item, int step);

} // namespace samplebank
