#pragma once

class QWidget;

namespace modal {

// Shows w modally for the whole application and returns once it has been
// hidden or destroyed (a window unloading itself ends the wait).
void showModal(QWidget *w);

// Keeps every modal window of the program within reach: one the window
// manager minimises comes back at once (nothing else on the screen could
// bring it back while it blocks the rest), and a window it blocks that is
// activated (clicked, or switched to) brings it to the front instead.
// Installed once for the application; every modal road calls it.
void keepModalsUp();

} // namespace modal
