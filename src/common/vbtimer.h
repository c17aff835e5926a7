#pragma once

#include <QObject>
#include <QTimer>

// A timer with a fixed interval that code only switches on and off.
// Switching on a timer that already runs does not restart its interval.
class VbTimer : public QObject
{
    Q_OBJECT
public:
    explicit VbTimer(int intervalMs, QObject *parent = nullptr);

    void switchOn();
    void switchOff();
    void setEnabled(bool on);
    bool isEnabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

signals:
    void tick();

private:
    QTimer m_timer;
};

namespace events {
// Lets pending events run for at most ms milliseconds (a bounded local wait).
void waitWithEvents(int ms);
// Processes the events that are pending now, once.
void processPending();
} // namespace events
