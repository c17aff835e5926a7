#pragma once

class QLabel;
class QScrollArea;
class QWidget;

namespace platform {

// A place on parent where a message too long for it scrolls: a scroll area
// without a frame or a ground of its own (the box's ground shows through),
// which scrolls up and down only and holds label. The caller places it and
// sizes the label, or lets the area size it (setWidgetResizable).
QScrollArea *textScroller(QLabel *label, QWidget *parent);

} // namespace platform
