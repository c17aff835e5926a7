#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QStringList>

class QLabel;
class QWidget;

// The texts of the program's own windows as a candidate reads them.
namespace readable {

// Where a label's text is drawn, in the label's own coordinates.
QRect textRect(const QLabel *l);

// What of a window's shown texts (labels, buttons' captions and fallback
// texts, check boxes, text boxes, menu entries) a candidate cannot read
// whole, one line each naming the window, the widget and its text:
// - a line wider than its place, or lines taller than it by the font's line
//   metrics (glyphs cut at their feet);
// - a widget that reaches past its window or past a container that clips it;
// - an elided text without the whole of it in its tool tip;
// - a text that runs into a button or into another text. Pairs of labels
//   meant to lie over each other (a value in the blank of its frame) are
//   named in layered.
QStringList faults(QWidget *window, const QList<QPair<QLabel *, QLabel *>> &layered = {});

} // namespace readable
