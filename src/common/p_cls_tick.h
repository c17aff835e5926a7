#pragma once

#include <QObject>

// Paces a long job: tells whether a number of milliseconds has passed since
// the last tick (raising TickOk when it has), marks the start and end of a
// run, and holds the caller in a wait that keeps events running while a
// pause request is set and no stop request is.
class P_Cls_Tick : public QObject
{
    Q_OBJECT
public:
    explicit P_Cls_Tick(QObject *parent = nullptr);

    // Milliseconds since the start tick.
    qint32 CrossedTick() const;
    qint32 CrossedTicks() const { return CrossedTick(); }
    // Begins a run; false (and nothing changes) while one is under way.
    bool InitTick(bool bResetPauseAndStop);
    void OverTick();
    // Waits lWaitTime milliseconds at a time for as long as paused and not
    // stopped.
    void WaitPauseOrStop(qint32 lWaitTime);
    // One pacing step: false when fewer than lTicks milliseconds have passed
    // since the last tick; otherwise ticks, optionally waits out a pause,
    // lets pending events run and returns true.
    bool DoTickEvents(qint32 lTicks, bool bWaitPauseOrStopForOver, qint32 lWaitPauseOrStopWaitTime);

    bool oPause() const { return m_pause; }
    void setOPause(bool on);
    bool oStop() const { return m_stop; }
    void setOStop(bool on);
    bool isBusy() const { return m_busy; }

    // The millisecond tick count; differences are taken in signed 32 bits.
    static qint32 tickCount();
    // How long one pass of the wait may sleep: at most 10 ms.
    static int waitSlice(qint32 remaining) { return int(qBound<qint32>(0, remaining, 10)); }

signals:
    void TickOk();
    void Busy(bool busy);
    void HavePause(bool pause);
    void HaveStop(bool stop);

private:
    void WaitWithEvents(qint32 time);
    static qint32 since(qint32 tick) { return qint32(quint32(tickCount()) - quint32(tick)); }

    qint32 m_startTick;
    qint32 m_lastTick;
    bool m_pause = false;
    bool m_stop = false;
    bool m_busy = false;
};
