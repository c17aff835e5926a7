#pragma once

class QWidget;

namespace platform {

// Guards a window that can open under the pointer (a confirmation that
// follows another, a box that a click opens): it takes no click that began
// before it showed. The second press of a double-click whose first press
// went to another window (the one whose click opened this one) does not
// reach it, nor does a press within the double-click interval of such a
// press (a third click of the same gesture), nor a release whose press it
// never had, nor anything of such a gesture until every button is up. A
// press begun on the window itself is taken as always, however soon after
// it showed.
void guardOpeningClicks(QWidget *window);

} // namespace platform
