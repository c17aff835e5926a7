#pragma once

#include <QCursor>

class QWidget;

// Mouse pointers are numbered in the data: 0 default, 1 arrow, 2 cross,
// 3 I-beam, 4 icon, 5 size, 6 size NE/SW, 7 size N/S, 8 size NW/SE,
// 9 size W/E, 10 up arrow, 11 hourglass, 12 no-drop, 13 arrow and
// hourglass, 14 arrow and question mark, 15 size all, 99 the custom cursor.
namespace mousepointer {

// The Qt shape of a standard pointer number; 0, 99 and unknown numbers give
// the arrow.
Qt::CursorShape shapeOf(int pointer);

// Gives w the pointer of that number (custom is used for 99; without a
// custom cursor, or for an unknown number, w gets the default pointer).
void apply(QWidget *w, int pointer, const QCursor *custom = nullptr);

} // namespace mousepointer
