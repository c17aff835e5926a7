#pragma once

#include <Qt>

class QKeyEvent;

// Step records name keys by their Windows key numbers (65 "A", 13 Enter,
// 112 F1 ...) and the Shift state as 1 Shift, 2 Ctrl, 4 Alt.
namespace keys {

// The Windows key number of a Qt key; keypad tells the number pad's keys
// apart. 0 when the key has no number.
int windowsKeyCode(int qtKey, bool keypad = false);
// Shift state of Qt modifiers: Shift 1, Ctrl 2, Alt 4 added together.
int shiftState(Qt::KeyboardModifiers modifiers);
// Both from a key event.
int windowsKeyCode(const QKeyEvent *event);
int shiftState(const QKeyEvent *event);

} // namespace keys
