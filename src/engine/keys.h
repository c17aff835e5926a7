#pragma once

#include <Qt>

#include <unordered_map>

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

// A key counts as one press from its press to its release, however the
// window system reports a key held down: as presses marked as repeats, or,
// under X, as a release and a press of the same key at the same moment,
// which the toolkit passes on unmarked when the press has not yet arrived as
// it reads the release. Fed every key event a window gets, in order.
class Presses
{
public:
    // Whether this key-down event begins a press; false for a repeat of a
    // key that is still held down.
    bool begins(const QKeyEvent &press);
    void released(const QKeyEvent &release);
    // The window lost the keyboard: the releases of the keys now held go
    // elsewhere, and the next key-down of each begins a press.
    void clear();

private:
    struct Key
    {
        bool down = false;
        unsigned long long releasedAt = 0; // the event time of its last release
    };
    std::unordered_map<unsigned long long, Key> m_keys;
};

} // namespace keys
