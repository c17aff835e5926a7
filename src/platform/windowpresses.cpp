#include "platform/windowpresses.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// The X11 window system's events, as its client library hands them on: the
// core button press (type 4), with the window it happened in at byte 12,
// and the input extension's (a generic event, type 35, of kind 4), with
// the window at byte 24.
constexpr std::uint8_t CoreButtonPress = 4;
constexpr std::uint8_t GenericEvent = 35;
constexpr std::uint16_t InputButtonPress = 4;

std::uint32_t readWord(const unsigned char *bytes, int at)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes + at, sizeof word);
    return word;
}

class PressWatcher : public QAbstractNativeEventFilter
{
public:
    std::function<void(WId)> pressed;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override
    {
        Q_UNUSED(result);
        if (!pressed || !message || eventType != "xcb_generic_event_t")
            return false;
        const auto *bytes = static_cast<const unsigned char *>(message);
        const std::uint8_t type = bytes[0] & 0x7f;
        if (type == CoreButtonPress) {
            pressed(WId(readWord(bytes, 12)));
        } else if (type == GenericEvent) {
            std::uint16_t kind = 0;
            std::memcpy(&kind, bytes + 8, sizeof kind);
            if (kind == InputButtonPress)
                pressed(WId(readWord(bytes, 24)));
        }
        return false;
    }
};

} // namespace

void watchWindowPresses(std::function<void(WId)> pressed)
{
    static PressWatcher *watcher = nullptr;
    static QPointer<QCoreApplication> installedIn;
    if (!QCoreApplication::instance())
        return;
    if (!watcher)
        watcher = new PressWatcher;
    if (installedIn != QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(watcher);
        installedIn = QCoreApplication::instance();
    }
    watcher->pressed = std::move(pressed);
}

} // namespace platform
