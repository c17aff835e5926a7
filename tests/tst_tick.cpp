#include "common/p_cls_tick.h"

#include "testwait.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class TstTick : public QObject
{
    Q_OBJECT
private slots:
    void runLifecycleAndEventOrder();
    void doTickEventsPaces();
    void crossedTicksCountFromTheStart();
    void pauseWaitEndsOnStopOrResume();
    void waitSlices();
};

void TstTick::runLifecycleAndEventOrder()
{
    P_Cls_Tick t;
    QStringList seen;
    connect(&t, &P_Cls_Tick::Busy, this,
            [&seen](bool b) { seen << QStringLiteral("Busy%1").arg(b); });
    connect(&t, &P_Cls_Tick::HavePause, this,
            [&seen](bool b) { seen << QStringLiteral("HavePause%1").arg(b); });
    connect(&t, &P_Cls_Tick::HaveStop, this,
            [&seen](bool b) { seen << QStringLiteral("HaveStop%1").arg(b); });
    t.setOPause(true);
    t.setOPause(true); // raised on every write
    t.setOStop(true);
    QVERIFY(t.InitTick(true));
    QCOMPARE(seen, (QStringList{"HavePause1", "HavePause1", "HaveStop1", "HavePause0", "Busy1"}));
    QVERIFY(!t.oPause());
    QVERIFY(!t.oStop()); // cleared without an event
    QVERIFY(t.isBusy());
    seen.clear();
    QVERIFY(!t.InitTick(true)); // refused while running, nothing raised
    QVERIFY(seen.isEmpty());
    t.OverTick();
    QCOMPARE(seen, QStringList{"Busy0"});
    QVERIFY(!t.isBusy());
    QVERIFY(t.InitTick(false));
}

void TstTick::doTickEventsPaces()
{
    P_Cls_Tick t;
    int ticks = 0;
    connect(&t, &P_Cls_Tick::TickOk, this, [&ticks] { ++ticks; });
    QVERIFY(t.DoTickEvents(0, false, 0));
    QVERIFY(t.DoTickEvents(0, false, 0));
    QCOMPARE(ticks, 2);
    QVERIFY(!t.DoTickEvents(100000, false, 0));
    QCOMPARE(ticks, 2);
    QTest::qWait(30);
    QVERIFY(t.DoTickEvents(20, false, 0));
    QVERIFY(t.CrossedTick() >= 30);
}

void TstTick::crossedTicksCountFromTheStart()
{
    // Both readings are the milliseconds since the run began, measured here
    // by a clock of our own around the start and around the reading.
    P_Cls_Tick t;
    QElapsedTimer beforeStart;
    beforeStart.start();
    QVERIFY(t.InitTick(true));
    QElapsedTimer afterStart;
    afterStart.start();
    QTest::qWait(40);
    for (int reading = 0; reading < 2; ++reading) {
        const qint64 least = afterStart.elapsed();
        const qint32 value = reading == 0 ? t.CrossedTick() : t.CrossedTicks();
        const qint64 most = beforeStart.elapsed();
        // The tick count has whole milliseconds: one either side.
        QVERIFY2(value >= least - 1 && value <= most + 1,
                 qPrintable(QStringLiteral("%1 not in %2..%3").arg(value).arg(least).arg(most)));
    }
}

void TstTick::pauseWaitEndsOnStopOrResume()
{
    P_Cls_Tick t;
    // Paused and stopped: no wait at all.
    t.setOPause(true);
    t.setOStop(true);
    QElapsedTimer clock;
    clock.start();
    constexpr int waitMs = 1000;
    t.WaitPauseOrStop(waitMs);
    QVERIFY(clock.elapsed() < waitMs);

    // Paused: events keep running during the wait, and a resume ends it.
    t.setOStop(false);
    QTimer::singleShot(60, &t, [&t] { t.setOPause(false); });
    clock.restart();
    QVERIFY(t.DoTickEvents(0, true, 5));
    QVERIFY(clock.elapsed() >= 55);
    // Ended by the resume: a wait that missed it would never end.
    QVERIFY(clock.elapsed() < testwait::FarAboveLoadMs);
}

void TstTick::waitSlices()
{
    QCOMPARE(P_Cls_Tick::waitSlice(5), 5);
    QCOMPARE(P_Cls_Tick::waitSlice(250), 10);
}

QTEST_MAIN(TstTick)
#include "tst_tick.moc"
