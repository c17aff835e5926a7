/*
 * Feeds left-button presses and releases to a widget's top-level window through Qt's window-system
 * entry point, stamped on QTest's shared mouse clock so that afterMs sets their spacing; when()
 * polls a condition every 5 ms and runs an action once it holds.
 */
#include "doubleclick.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace doubleclick {

namespace {

void send(QWidget *window, QPoint global, QEvent::Type type, int afterMs)
{
    // Advancing the shared clock keeps QTest's own later mouse events timed after these ones.
    QTest::lastMouseTimestamp += afterMs;
    const bool down = type == QEvent::MouseButtonPress;
    // A page of the program window is clicked through that window.
    QWidget *top = window->window();
    qt_handleMouseEvent(top->windowHandle(), QPointF(top->mapFromGlobal(global)),
                        QPointF(global), down ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
}

} // namespace

void press(QWidget *window, QPoint global, int afterMs)
{
    send(window, global, QEvent::MouseButtonPress, afterMs);
}

void release(QWidget *window, QPoint global, int afterMs)
{
    send(window, global, QEvent::MouseButtonRelease, afterMs);
}

void when(QObject *context, const std::function<bool()> &ready, const std::function<void()> &action)
{
    auto *poll = new QTimer(context);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, context, [poll, ready, action] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start();
}

} // namespace doubleclick
