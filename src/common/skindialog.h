#pragma once

#include <functional>

class QEvent;
class QImage;
class QKeyEvent;
class QObject;
class QWidget;

// What the program's small skinned windows share: a borderless window drawn
// on its skin picture, dragged by a strip over its title and centred on the
// screen when it first shows.
namespace skindialog {

// Gives the window the program's icon (skin picture l62011); false, and the
// window keeps its own, when the picture is missing.
bool setProgramIcon(QWidget *window);

// Paints the skin picture; without it, a blue title strip over a white body
// with a blue border, so that the window stays readable.
void paint(QWidget *window, const QImage &background);

// A press on the drag strip: the left button drags the window; every press
// on the strip is taken. False for any other event.
bool dragByStrip(QWidget *window, QWidget *strip, QObject *watched, QEvent *event);

// Centres the window on its screen once; centred is the window's own flag.
void centreOnce(QWidget *window, bool &centred);

// The keys of a small window's answer: Enter (main or keypad) presses the
// default button, Esc the cancel or close button. False, and nothing is
// pressed, for any other key or one held with Ctrl, Alt or Shift.
bool answerByKey(const QKeyEvent *event, const std::function<void()> &pressDefault,
                 const std::function<void()> &pressCancel);

} // namespace skindialog
