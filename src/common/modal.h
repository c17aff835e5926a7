#pragma once

class QEvent;
class QWidget;

namespace modal {

// Shows w modally for the whole application and returns once it has been
// hidden or destroyed (a window unloading itself ends the wait). While the
// candidate has turned to another program it shows without taking the
// keyboard (keyboardowner::show).
void showModal(QWidget *w);

// Shows w without taking the keyboard, and returns once it has been hidden
// or destroyed: a notice that comes while the candidate has turned to
// another program, which keeps the keyboard (a key meant for it does not
// answer the notice). Until then the program's other windows answer
// nothing, as under a modal window: the clicks, keys and wheel turns they
// get go nowhere, and a click on one brings w to the front with the
// keyboard. (The window system's own modality is no way to it: a modal
// window asks for the keyboard as it shows.)
void showAside(QWidget *w);

// What the candidate does to a window, which a window that answers
// nothing for the moment keeps from its controls: a click, a move of the
// mouse, a key, a wheel turn, a touch.
bool isCandidateInput(const QEvent *event);

// Keeps every modal window of the program within reach: one the window
// manager minimises comes back at once (nothing else on the screen could
// bring it back while it blocks the rest), and a window it blocks that is
// activated (clicked, or switched to) or clicked (one that never takes the
// keyboard, as the question bar) brings it to the front with the keyboard
// instead.
// Installed once for the application; every modal road calls it.
void keepModalsUp();

} // namespace modal
