// The demonstration pointer's travel rule, the controlled clock its timers
// run on in tests, and the fixed tables of the ribbon and panel replay.

#include "demo/replayclock.h"
#include "demo/replaytables.h"
#include "judge/paneljudge.h"
#include "layout/pointertravel.h"

#include <QtTest>

#include <cmath>

class TstDemoTravel : public QObject
{
    Q_OBJECT
private slots:
    void aiming_data();
    void aiming();
    void travelStraightRight();
    void arrivalTolerances_data();
    void arrivalTolerances();
    void zeroLengthTravel();
    void overflowKeepsOldValues();
    void manualClockRunsTicksInTimeOrder();
    void manualClockSwitchOnDoesNotRestart();
    void replayTables();
};

void TstDemoTravel::aiming_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<double>("stepLen");
    QTest::addColumn<int>("stepX");
    QTest::addColumn<int>("stepY");
    // Straight right: the whole fifteenth on X.
    QTest::newRow("3100 right") << 3100 << 0 << 3100.0 / 15 << 207 << 0;
    // A tie goes to the vertical branch.
    QTest::newRow("diagonal up-right") << 1000 << -1000 << std::sqrt(2e6) / 15 << 94 << -94;
    QTest::newRow("20 right") << 20 << 0 << 20.0 / 15 << 1 << 0;
    QTest::newRow("left and down") << -3000 << 1500 << std::sqrt(9e6 + 2.25e6) / 15 << -224 << 112;
    // 3:4 triangles: StepX = N(dx * StepLen / dy) lands on halves.
    QTest::newRow("half to even, 2.5 -> 2") << 30 << 40 << 50.0 / 15 << 2 << 3;
    QTest::newRow("half to even, 3.5 -> 4") << 42 << 56 << 70.0 / 15 << 4 << 5;
}

void TstDemoTravel::aiming()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(double, stepLen);
    QFETCH(int, stepX);
    QFETCH(int, stepY);
    const travel::Aim a = travel::aim(1000, 2000, 1000 + dx, 2000 + dy);
    QVERIFY(qAbs(a.stepLen - stepLen) < 1e-9);
    QVERIFY(a.stepX && a.stepY);
    QCOMPARE(int(*a.stepX), stepX);
    QCOMPARE(int(*a.stepY), stepY);
}

void TstDemoTravel::travelStraightRight()
{
    // 14 ticks leave 202 twips to go; the 15th arrives 5 twips past the
    // target and the pointer stays there.
    const travel::Aim a = travel::aim(0, 0, 3100, 0);
    std::int32_t x = 0;
    for (int tick = 1; tick <= 14; ++tick) {
        x = travel::moved(x, *a.stepX);
        QVERIFY2(!travel::arrived(x, 0, 3100, 0, a.stepLen, 1.0),
                 qPrintable(QString::number(tick)));
    }
    QCOMPARE(3100 - x, 202);
    x = travel::moved(x, *a.stepX);
    QVERIFY(travel::arrived(x, 0, 3100, 0, a.stepLen, 1.0));
    QCOMPARE(x, 3105);

    // The first tick of a 20-twip travel arrives 19 twips short.
    const travel::Aim shortHop = travel::aim(0, 0, 20, 0);
    x = travel::moved(0, *shortHop.stepX);
    QVERIFY(travel::arrived(x, 0, 20, 0, shortHop.stepLen, 1.0));
    QCOMPARE(x, 1);
}

void TstDemoTravel::arrivalTolerances_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<double>("stepLen");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<bool>("arrived");
    QTest::newRow("half a step on both axes") << 50 << -50 << 100.0 << 1.0 << true;
    QTest::newRow("over half on one axis, 0.65 away") << 51 << 40 << 100.0 << 1.0 << false;
    QTest::newRow("exactly 0.6 of a step away") << 60 << 0 << 100.0 << 1.0 << false;
    QTest::newRow("under 0.6 of a step") << 45 << 40 << 100.0 << 1.0 << true;
    QTest::newRow("under 30 twips, long step") << 29 << 0 << 1000.0 << 1.0 << true;
    QTest::newRow("30 twips is not under 30") << 30 << 0 << 10.0 << 1.0 << false;
    // The horizontal scale also measures vertical distance.
    QTest::newRow("vertical, under 30 x ScaleX") << 0 << 36 << 10.0 << 1.25 << true;
    QTest::newRow("sub-menu: within 10 of StepLen 20") << 10 << 10 << 20.0 << 0.1 << true;
    QTest::newRow("sub-menu: 11 away diagonally") << 11 << 2 << 20.0 << 0.1 << true;
    QTest::newRow("sub-menu: 12 away") << 12 << 0 << 20.0 << 0.1 << false;
}

void TstDemoTravel::arrivalTolerances()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(double, stepLen);
    QFETCH(double, scaleX);
    QFETCH(bool, arrived);
    QCOMPARE(travel::arrived(500 + dx, 500 + dy, 500, 500, stepLen, scaleX), arrived);
}

void TstDemoTravel::zeroLengthTravel()
{
    // A pointer already on its target takes no step and divides by nothing.
    const travel::Aim a = travel::aim(700, 900, 700, 900);
    QCOMPARE(a.stepLen, 0.0);
    QVERIFY(a.stepX && a.stepY);
    QCOMPARE(int(*a.stepX), 0);
    QCOMPARE(int(*a.stepY), 0);
    QVERIFY(travel::arrived(700, 900, 700, 900, a.stepLen, 1.0));
}

void TstDemoTravel::overflowKeepsOldValues()
{
    // A step beyond 16 bits is the failing statement: the old step stays.
    const travel::Aim a = travel::aim(0, 0, 600000, 0);
    QVERIFY(!a.stepX);
    QVERIFY(a.stepY);
    // A move beyond 32 bits leaves the coordinate where it was.
    QCOMPARE(travel::moved(std::numeric_limits<std::int32_t>::max() - 5, 10),
             std::numeric_limits<std::int32_t>::max() - 5);
    QCOMPARE(travel::moved(-10, -5), -15);
}

void TstDemoTravel::manualClockRunsTicksInTimeOrder()
{
    ManualClock clock;
    ReplayTimer fast(100, &clock);
    ReplayTimer slow(250, &clock);
    QStringList log;
    connect(&fast, &ReplayTimer::tick, this, [&] {
        log << QStringLiteral("f%1").arg(clock.now());
        if (clock.now() == 300) {
            fast.switchOff();
            slow.switchOn(); // already on: keeps its own schedule
        }
    });
    connect(&slow, &ReplayTimer::tick, this,
            [&] { log << QStringLiteral("s%1").arg(clock.now()); });
    fast.switchOn();
    slow.switchOn();
    clock.advance(99);
    QVERIFY(log.isEmpty());
    clock.advance(601);
    QCOMPARE(log, QStringList({"f100", "f200", "s250", "f300", "s500"}));
    QCOMPARE(clock.now(), qint64(700));
    QVERIFY(clock.anyRunning());

    // advanceUntil stops at the tick that makes the condition hold.
    QVERIFY(clock.advanceUntil([&] { return log.size() == 7; }, 10000));
    QCOMPARE(clock.now(), qint64(1000));
    slow.switchOff();
    QVERIFY(!clock.advanceUntil([] { return false; }, 500));
    QCOMPARE(clock.now(), qint64(1500));
}

void TstDemoTravel::manualClockSwitchOnDoesNotRestart()
{
    ManualClock clock;
    ReplayTimer t(100, &clock);
    int ticks = 0;
    connect(&t, &ReplayTimer::tick, this, [&] { ++ticks; });
    t.switchOn();
    clock.advance(60);
    t.switchOn();
    clock.advance(40);
    QCOMPARE(ticks, 1);
    // Off and on again starts a fresh interval.
    clock.advance(60);
    t.switchOff();
    t.switchOn();
    clock.advance(99);
    QCOMPARE(ticks, 1);
    clock.advance(1);
    QCOMPARE(ticks, 2);
}

void TstDemoTravel::replayTables()
{
    QCOMPARE(replaytables::belowButtonToolCount(), 127);
    for (int tool :
         {102, 152, 153, 154, 155, 156, 159, 314, 318, 1323, 1434, 1434, 1707, 1724, 1832})
        QVERIFY2(replaytables::opensBelowButton(tool), qPrintable(QString::number(tool)));
    for (int tool : {101, 157, 313, 319, 801, 1601, 1725, 86, 2001})
        QVERIFY2(!replaytables::opensBelowButton(tool), qPrintable(QString::number(tool)));

    // Tool 102 shares its pressed picture with hot spot 1 on tab 1 only.
    QCOMPARE(replaytables::splitButtonPartner(1, 2), 1);
    QCOMPARE(replaytables::splitButtonPartner(1, 59), 60);
    QCOMPARE(replaytables::splitButtonPartner(3, 2), -1);
    QCOMPARE(replaytables::splitButtonPartner(14, 38), 37);
    QCOMPARE(replaytables::splitButtonPartner(14, 37), -1);
    QCOMPARE(replaytables::splitButtonPartner(18, 38), 36);

    // The replay opens level-2 panels by the judges' table.
    QVERIFY(judge::opensSubMenu(QStringLiteral("008607")));
    QVERIFY(judge::opensSubMenu(QStringLiteral("141281")));
    QVERIFY(!judge::opensSubMenu(QStringLiteral("013601")));
    QVERIFY(judge::opensSubMenu(QStringLiteral("231408")));
    QVERIFY(!judge::opensSubMenu(QStringLiteral("231410")));
    using P = judge::Level2Place;
    QCOMPARE(judge::level2PlaceOf(QStringLiteral("008607")), P::FixedFileMenu);
    QCOMPARE(judge::level2PlaceOf(QStringLiteral("230219")), P::BelowItem);
    QCOMPARE(judge::level2PlaceOf(QStringLiteral("230212")), P::BesidePanel);
}

QTEST_MAIN(TstDemoTravel)
#include "tst_demo_travel.moc"
