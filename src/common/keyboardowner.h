#pragma once

class QWidget;

// Who has the keyboard: this program or another one. The program gives it
// up only when the candidate turns to another program: a click on it, or
// the system's switch to it, while a window of this program has the
// keyboard. That program keeps it until the candidate comes back. Nothing
// the program does itself is such a turn: hiding, closing or replacing one
// of its own windows (a demonstration's start and end, a dialog closed, a
// question loaded), the window manager handing the keyboard on to any
// window it likes because of it, another program's too, and the program's
// own start. The window the program shows next then takes the keyboard.
// The record is kept here, once, and every road that shows a window or
// gives it the keyboard reads it.
namespace keyboardowner {

// Starts keeping the record; the program calls it once its application
// object exists, before it shows a window (every window of the program
// calls it too, for a run that starts with one).
void watch();

// The candidate has turned to another program and not come back.
bool candidateTurnedAway();

// Shows a window. While the candidate has turned to another program the
// window shows without taking the keyboard, whatever the window manager
// would make of a window that appears; otherwise it shows as usual. A
// window shown while others give way is the arriving one: it asks for the
// keyboard and gets the keys typed to them. A window that was giving way
// and is shown again stays.
void show(QWidget *window);

// The window leaving gives way to the window that arrives next, where one
// of the program's windows replaces another. It stays on the screen until
// the arriving one has the keyboard, so that the window manager never has a
// moment without a window of the program to give it to; keys typed to the
// leaving window meanwhile are handed on, in order, to the arriving one (as
// soon as it is shown: kept until then). The leaving window then hides, and
// with deleteAfter is deleted too. It goes at once when it has not the
// keyboard (another program has it, or another of the program's windows),
// when it is modal (it would block the one arriving), and after a limit in
// any case: the window manager may give the keyboard to no one.
void giveWay(QWidget *leaving, bool deleteAfter = false);

// Windows giving way that have not gone yet.
bool givingWay();

// Every window giving way goes now (the end of the program, a test's end).
void endGivingWay();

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
