/*
 * Runs the replay timers either on a QTimer in the event loop or, when a ManualClock is given,
 * only when that clock is advanced. Each timer joins its clock when built and leaves it when
 * destroyed. A clock destroyed first clears every remaining timer's clock pointer, so those timers
 * fall back to the QTimer path that every method takes when the pointer is null. The clock's step
 * always picks the earliest due timer that is switched on, and ties go to the one created first.
 */
#include "demo/replayclock.h"

ReplayTimer::ReplayTimer(int intervalMs, ManualClock *clock, QObject *parent)
    : QObject(parent), m_interval(intervalMs), m_clock(clock)
{
    m_timer.setInterval(intervalMs);
    // The pointer moves every interval: a coarse timer would let its steps
    // drift by up to a twentieth of the interval.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReplayTimer::tick);
    if (m_clock)
        m_clock->attach(this);
}

ReplayTimer::~ReplayTimer()
{
    if (m_clock)
        m_clock->detach(this);
}

void ReplayTimer::switchOn()
{
    if (!m_clock) {
        if (!m_timer.isActive())
            m_timer.start();
        return;
    }
    if (m_on)
        return;
    m_on = true;
    // The first tick comes one interval after switching on, in the clock's time: at now 1000 with
    // interval 50 it is due at 1050.
    m_due = m_clock->now() + m_interval;
}

void ReplayTimer::switchOff()
{
    if (!m_clock) {
        m_timer.stop();
        return;
    }
    m_on = false;
}

void ReplayTimer::setEnabled(bool on)
{
    if (on)
        switchOn();
    else
        switchOff();
}

bool ReplayTimer::isEnabled() const
{
    return m_clock ? m_on : m_timer.isActive();
}

ManualClock::~ManualClock()
{
    for (ReplayTimer *t : std::as_const(m_timers))
        t->m_clock = nullptr;
}

void ManualClock::attach(ReplayTimer *t)
{
    // This creation count is the tie-break nextDue uses for timers due at the same moment.
    t->m_order = m_created++;
    m_timers.append(t);
}

void ManualClock::detach(ReplayTimer *t)
{
    m_timers.removeOne(t);
}

ReplayTimer *ManualClock::nextDue(qint64 limit) const
{
    ReplayTimer *best = nullptr;
    for (ReplayTimer *t : m_timers) {
        if (!t->m_on || t->m_due > limit)
            continue;
        if (!best || t->m_due < best->m_due ||
            (t->m_due == best->m_due && t->m_order < best->m_order))
            best = t;
    }
    return best;
}

bool ManualClock::step(qint64 maxMs)
{
    ReplayTimer *t = nextDue(m_now + maxMs);
    if (!t)
        return false;
    // qMax keeps the clock from ever running backwards.
    m_now = qMax(m_now, t->m_due);
    // The next tick is one interval later unless the tick switches it off.
    t->m_due = m_now + t->m_interval;
    emit t->tick();
    return true;
}

void ManualClock::advance(qint64 ms)
{
    const qint64 end = m_now + ms;
    // Each step is limited to the time left. With advance(100) from 0 and a 40 ms timer, ticks run
    // at 40 and 80; the tick due at 120 lies past the limit, and the clock then moves to 100.
    while (step(end - m_now)) {
    }
    m_now = qMax(m_now, end);
}

bool ManualClock::advanceUntil(const std::function<bool()> &done, qint64 maxMs)
{
    const qint64 end = m_now + maxMs;
    while (!done()) {
        if (!step(end - m_now))
            break;
    }
    // The clock jumps to the end only when done() never held; if it held mid-way, time stays at
    // the last tick run.
    if (!done() && m_now < end)
        m_now = end;
    return done();
}

bool ManualClock::anyRunning() const
{
    for (const ReplayTimer *t : m_timers) {
        if (t->m_on)
            return true;
    }
    return false;
}
