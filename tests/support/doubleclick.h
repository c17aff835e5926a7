#pragma once

#include <QPoint>

#include <functional>

class QObject;
class QWidget;

// A candidate's double-click whose first click opens a window right under
// the pointer: the mouse as the window system delivers it, each event to
// the window that lies at the point then, at the times a real double-click
// has (QTest keeps its own clicks further apart than the double-click
// interval, so they never make one).
namespace doubleclick {

// The left button pressed or released at a point of the screen, delivered
// to window afterMs after the mouse's last event.
void press(QWidget *window, QPoint global, int afterMs);
void release(QWidget *window, QPoint global, int afterMs);

// Runs action once ready() holds, from whatever event loop runs then (a
// modal window's own loop included); a fresh watch each time, so that an
// action may start the next one before it blocks in a modal loop.
void when(QObject *context, const std::function<bool()> &ready,
          const std::function<void()> &action);

} // namespace doubleclick
