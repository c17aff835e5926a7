#pragma once

class QWidget;

namespace modal {

// Shows w modally for the whole application and returns once it has been
// hidden or destroyed (a window unloading itself ends the wait).
void showModal(QWidget *w);

} // namespace modal
