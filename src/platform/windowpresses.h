#pragma once

#include <QtGui/qwindowdefs.h>

#include <functional>

namespace platform {

// Calls back with the window system's id of a window of the program on
// which a mouse button is pressed, as the window system tells of it, before
// the application sorts the press out: a press on a window that a modal
// window blocks reaches none of its widgets, nor any event filter. Where
// the window system tells nothing this way, nothing is called. One watcher
// for the application: a later call replaces the callback.
void watchWindowPresses(std::function<void(WId)> pressed);

} // namespace platform
