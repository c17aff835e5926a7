#include "keys.h"

#include "common/hotspot.h"

#include <QKeyEvent>

#include <unordered_map>

namespace keys {

namespace {

// Keys that are not letters, digits or F-keys. Shifted punctuation of a US
// layout is reported by Qt as its own symbol; it maps to the key it sits on.
const std::unordered_map<int, int> &table()
{
    static const std::unordered_map<int, int> map = {
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},
        {Qt::Key_Clear, 12},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Print, 44},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        {Qt::Key_Meta, 91},
        {Qt::Key_Menu, 93},
        {Qt::Key_NumLock, 144},
        {Qt::Key_ScrollLock, 145},
        // Punctuation (the keys of a US layout).
        {Qt::Key_Semicolon, 186},
        {Qt::Key_Colon, 186},
        {Qt::Key_Equal, 187},
        {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},
        {Qt::Key_Minus, 189},
        {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},
        {Qt::Key_Greater, 190},
        {Qt::Key_Slash, 191},
        {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192},
        {Qt::Key_AsciiTilde, 192},
        {Qt::Key_BracketLeft, 219},
        {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220},
        {Qt::Key_Bar, 220},
        {Qt::Key_BracketRight, 221},
        {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222},
        {Qt::Key_QuoteDbl, 222},
        // Shifted digits.
        {Qt::Key_ParenRight, 48},
        {Qt::Key_Exclam, 49},
        {Qt::Key_At, 50},
        {Qt::Key_NumberSign, 51},
        {Qt::Key_Dollar, 52},
        {Qt::Key_Percent, 53},
        {Qt::Key_AsciiCircum, 54},
        {Qt::Key_Ampersand, 55},
        {Qt::Key_Asterisk, 56},
        {Qt::Key_ParenLeft, 57},
    };
    return map;
}

const std::unordered_map<int, int> &keypadTable()
{
    static const std::unordered_map<int, int> map = {
        {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},    {Qt::Key_Minus, 109},
        {Qt::Key_Period, 110},   {Qt::Key_Comma, 110},   {Qt::Key_Slash, 111},
        {Qt::Key_Enter, 13},     {Qt::Key_Return, 13},   {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},    {Qt::Key_Home, 36},     {Qt::Key_End, 35},
        {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34}, {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},        {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
        {Qt::Key_Clear, 12},
    };
    return map;
}

} // namespace

int windowsKeyCode(int qtKey, bool keypad)
{
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return 96 + (qtKey - Qt::Key_0);
        const auto it = keypadTable().find(qtKey);
        if (it != keypadTable().end())
            return it->second;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 48 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    const auto it = table().find(qtKey);
    return it == table().end() ? 0 : it->second;
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return HotSpot::shiftValue(modifiers);
}

int windowsKeyCode(const QKeyEvent *event)
{
    return windowsKeyCode(event->key(), event->modifiers() & Qt::KeypadModifier);
}

int shiftState(const QKeyEvent *event)
{
    return shiftState(event->modifiers());
}

namespace {

// The key itself, not what it types: the same key held with or without
// Shift is one key. The window system's number where it gives one.
unsigned long long keyOf(const QKeyEvent &event)
{
    if (event.nativeScanCode() != 0)
        return event.nativeScanCode();
    return (1ULL << 32) | static_cast<unsigned int>(event.key());
}

} // namespace

bool Presses::begins(const QKeyEvent &press)
{
    Key &key = m_keys[keyOf(press)];
    // Only the window system's own events carry its time to the
    // millisecond: a press and release made up by a program (the key
    // number 0) may share a time with the next press.
    const bool sameMoment = press.nativeScanCode() != 0 && press.timestamp() != 0 &&
                            press.timestamp() == key.releasedAt;
    const bool repeat = press.isAutoRepeat() || key.down || sameMoment;
    key.down = true;
    return !repeat;
}

void Presses::released(const QKeyEvent &release)
{
    // A release marked as a repeat is followed at once by the next press.
    if (release.isAutoRepeat())
        return;
    Key &key = m_keys[keyOf(release)];
    key.down = false;
    key.releasedAt = release.timestamp();
}

void Presses::clear()
{
    m_keys.clear();
}

} // namespace keys
