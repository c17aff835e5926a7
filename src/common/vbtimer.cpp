/*
 * Wraps a QTimer whose interval is fixed at construction and forwards each timeout as tick. The
 * events helpers run the event loop in place, either once or until a deadline passes.
 */
#include "vbtimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

VbTimer::VbTimer(int intervalMs, QObject *parent) : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &VbTimer::tick);
}

void VbTimer::switchOn()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void VbTimer::switchOff()
{
    m_timer.stop();
}

void VbTimer::setEnabled(bool on)
{
    if (on)
        switchOn();
    else
        switchOff();
}

namespace events {

void waitWithEvents(int ms)
{
    QDeadlineTimer deadline(ms);
    // Each pass waits at most 10 ms for events, so the deadline is checked again at least that
    // often.
    while (!deadline.hasExpired()) {
        const qint64 left = deadline.remainingTime();
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMin<qint64>(left, 10)));
    }
}

void processPending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace events
