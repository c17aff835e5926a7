#pragma once

class QWidget;

// Who has the keyboard: this program or another one. The system gives the
// keyboard to a program's window only while that program has it (it
// refuses a program in the background the foreground); the windows that
// come back to the candidate by themselves (the exercise after a
// demonstration) follow that rule whatever the window manager does.
namespace keyboardowner {

// This program has the keyboard: one of its windows has it, or the program
// closed the window that had it and none of its windows has had it since
// (meanwhile the window manager may hand it to any window it likes, another
// program's too; the candidate has not left the program).
bool programHasKeyboard();

// The program closes a window (before it goes): the keyboard it has stays
// the program's, for the window that comes next.
void windowCloses(QWidget *window);

// Shows a window. While another program has the keyboard the window shows
// without taking it, whatever the window manager would make of a window
// that appears; otherwise it shows as usual.
void show(QWidget *window);

// Gives a shown window the keyboard by activating it, as a window does that
// gives one of its boxes the focus: only while the program has the keyboard
// (another of its windows has it, or had it last), never from another
// program, nor from a modal dialog or a pop-up open over the program's
// windows. Whatever has the keyboard otherwise keeps it.
void take(QWidget *window);

} // namespace keyboardowner
