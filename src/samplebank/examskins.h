#pragma once

#include <QImage>

// The pages of the simulated exam log-on, drawn so that their field names
// and buttons lie beside and under the log-on window's boxes, labels and
// click areas (800 x 600, the window's design size).
namespace samplebank::examskins {

// The log-on page: seat and identity-number field names, log-on and exit
// buttons.
QImage logonPage();
// The confirmation page: the names of the seven fields and the progress
// bar's caption.
QImage confirmPage();
// The score report's ground: a heading above the report's buttons, score
// and grid, and a legend of the grid's two colours.
QImage reportPage();

} // namespace samplebank::examskins
