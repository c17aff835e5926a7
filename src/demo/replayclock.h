#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class ManualClock;

// A timer of the demonstration window: a fixed interval that code only
// switches on and off (switching on a running timer does not restart it).
// It runs on the event loop's clock, or, when a ManualClock is given, only
// when that clock is advanced: tests replay a whole demonstration in
// controlled time without waiting on the wall clock.
class ReplayTimer : public QObject
{
    Q_OBJECT
public:
    explicit ReplayTimer(int intervalMs, ManualClock *clock = nullptr, QObject *parent = nullptr);
    ~ReplayTimer() override;

    void switchOn();
    void switchOff();
    void setEnabled(bool on);
    bool isEnabled() const;
    int interval() const { return m_interval; }

signals:
    void tick();

private:
    friend class ManualClock;
    int m_interval;
    ManualClock *m_clock;
    QTimer m_timer;
    bool m_on = false;
    qint64 m_due = 0;
    quint64 m_order = 0;
};

// Controlled time for ReplayTimers: nothing ticks until the clock is
// advanced; then every tick that falls due runs in time order (timers due
// at the same moment in the order they were created), each at its moment.
class ManualClock
{
public:
    ManualClock() = default;
    ~ManualClock();
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    qint64 now() const { return m_now; }
    // Runs the ticks due within the next ms milliseconds.
    void advance(qint64 ms);
    // Runs the next due tick (when one is due within maxMs); false when none.
    bool step(qint64 maxMs = 60'000);
    // Runs ticks one by one until done() holds or maxMs have passed;
    // returns done().
    bool advanceUntil(const std::function<bool()> &done, qint64 maxMs);
    // Any timer switched on.
    bool anyRunning() const;

private:
    friend class ReplayTimer;
    void attach(ReplayTimer *t);
    void detach(ReplayTimer *t);
    ReplayTimer *nextDue(qint64 limit) const;

    QList<ReplayTimer *> m_timers;
    qint64 m_now = 0;
    quint64 m_created = 0;
};
