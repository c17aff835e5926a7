#pragma once

class QWidget;

// Who has the keyboard: this program or another one. The program gives it
// up only when the candidate turns to another program: a click on it, or
// the system's switch to it, while a window of this program has the
// keyboard. That program keeps it until the candidate comes back. Nothing
// the program does itself is such a turn: hiding or closing one of its own
// windows (a dialog closed, the program window going with its last page),
// the window manager handing the keyboard on to any window it likes because
// of it, and the program's own start. The record is kept here, once, and
// every road that shows a window or gives it the keyboard reads it.
namespace keyboardowner {

// Starts keeping the record; the program calls it once its application
// object exists, before it shows a window (every window of the program
// calls it too, for a run that starts with one).
void watch();

// The candidate has turned to another program and not come back.
bool candidateTurnedAway();

// Shows a window. While the candidate has turned to another program the
// window shows without taking the keyboard, whatever the window manager
// would make of a window that appears; otherwise it shows as usual. A page
// of the program window shows in it, which is no new window.
void show(QWidget *window);

// Gives a shown window the keyboard by activating it, as a window does that
// gives one of its boxes the focus: never while the candidate has turned to
// another program, nor from a modal dialog or a pop-up open over the
// program's windows. Whatever has the keyboard otherwise keeps it.
void take(QWidget *window);

// For a window that answers Enter and Esc, as it shows: it takes the
// keyboard, unless the candidate has turned to another program, which
// keeps it.
void takeAsShown(QWidget *window);

} // namespace keyboardowner
