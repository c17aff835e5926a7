/*
 * Paces a job on one shared millisecond clock: InitTick and OverTick bracket a run, DoTickEvents
 * fires TickOk once lTicks have passed and lets events run, and WaitPauseOrStop holds the caller
 * while paused and not stopped.
 */
#include "common/p_cls_tick.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>

P_Cls_Tick::P_Cls_Tick(QObject *parent) : QObject(parent)
{
    m_startTick = m_lastTick = tickCount();
}

qint32 P_Cls_Tick::tickCount()
{
    // The clock starts on first use, so ticks count from the first call to tickCount.
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    // Wraps like a 32-bit millisecond counter.
    return qint32(quint32(quint64(clock.elapsed())));
}

qint32 P_Cls_Tick::CrossedTick() const
{
    return since(m_startTick);
}

bool P_Cls_Tick::InitTick(bool bResetPauseAndStop)
{
    if (m_busy)
        return false;
    m_startTick = m_lastTick = tickCount();
    m_busy = true;
    if (bResetPauseAndStop) {
        m_pause = false;
        emit HavePause(false);
        m_stop = false;
    }
    emit Busy(true);
    return true;
}

void P_Cls_Tick::OverTick()
{
    m_busy = false;
    emit Busy(false);
}

void P_Cls_Tick::setOPause(bool on)
{
    m_pause = on;
    emit HavePause(on);
}

void P_Cls_Tick::setOStop(bool on)
{
    m_stop = on;
    emit HaveStop(on);
}

void P_Cls_Tick::WaitPauseOrStop(qint32 lWaitTime)
{
    while (m_pause && !m_stop)
        WaitWithEvents(lWaitTime);
}

bool P_Cls_Tick::DoTickEvents(qint32 lTicks, bool bWaitPauseOrStopForOver,
                              qint32 lWaitPauseOrStopWaitTime)
{
    // since subtracts as unsigned, so the difference stays right across the 32-bit wrap: last
    // 0xFFFFFFF0 and now 0x10 give 32.
    if (since(m_lastTick) < lTicks)
        return false;
    m_lastTick = tickCount();
    emit TickOk();
    if (bWaitPauseOrStopForOver)
        WaitPauseOrStop(lWaitPauseOrStopWaitTime);
    QCoreApplication::processEvents();
    return true;
}

void P_Cls_Tick::WaitWithEvents(qint32 time)
{
    const qint32 start = tickCount();
    // Sleeps at most 10 ms per pass so elapsed time is checked often, and always makes at least
    // one pass.
    do {
        platform::waitForEvents(waitSlice(time - since(start)));
    } while (since(start) < time);
}
