#pragma once

#include <QImage>
#include <QString>

namespace samplebank {

// A picture of one step of a sample question as the simulated window lays it
// out: the screen, the ribbon strip when the step shows one, the overlay
// pictures (kept ones from earlier steps included), and coloured frames where
// the target (red), the second target (blue) and the text box (green) lie.
// Reads the installation in programDir. An empty image when the question or
// step does not exist.
QImage previewStep(const QString &programDir, int unit, int item, int step);

// The steps question `item` (1-based) of unit `unit`'s own set has in the
// installation in programDir; 0 when the installation has no such question.
int sampleStepCount(const QString &programDir, int unit, int item);

} // namespace samplebank
