/*
 * Checks the first panel level's layout routines against a RecordingPanelHost. The host takes
 * scale, tool id, open tool index, step record and panel rectangles as inputs, records the writes
 * made, and gives the results back through itemRect and zoneRect. Tool1JTop lays out a list in
 * groups whose sizes come from groupSize, while Tool1JFang and gridLayout lay out grids. Tool1JCSH
 * sets up the panel for m_toolId: it places items, scroll zones, the background mark and, in the
 * demonstration flavour, the pointer's aim. Calls are repeated in the Simulated and Demonstration
 * flavours, which differ in hiding and in 16-bit overflow, and the level1Rows() table and
 * performRow are also checked directly.
 */
#include "layout/level1rows.h"
#include "layout/panellayout.h"
#include "layout/recordinghost.h"

#include <QtTest>

using namespace panels;

namespace {

// The level every test here reads back unless it names PanelLevel::Two.
constexpr auto L1 = PanelLevel::One;

ItemRect rect(float l, float t, float w, float h)
{
    return ItemRect{l, t, w, h};
}

QString show(const ItemRect &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

// Rectangles are compared as formatted text, so a failing COMPARE_RECT prints all four values of
// both sides.
#define COMPARE_RECT(actual, expected) QCOMPARE(show(actual), show(expected))

// Every item number a row touches, to check that the tables stay inside 1..173.
struct ItemBounds
{
    // Starts above any item number, so the first take() sets both bounds.
    int lowest = 1000;
    int highest = 0;
    void take(int a, int b)
    {
        lowest = std::min(lowest, a);
        highest = std::max(highest, b);
    }
};

} // namespace

class TestPanelsL1 : public QObject
{
    Q_OBJECT
private slots:
    void groupCharacters_data();
    void groupCharacters();
    void listWorkedExamples();
    void listRoundingAtFractionalScale();
    void listOfMoreThanFortyEntries();
    void listHeightOverflow();
    void demonstrationListAtTwiceTheScale();
    void scrollZones();
    void gridLayout();
    void gridInDemonstrationEndsAtMissingItem();
    void keyWithoutRow();
    void fileButtonPanel();
    void tool316Paging();
    void rowsAtScaleOne();
    void rowsAtFractionalScale();
    void sharedRowsAreReferenced();
    void tableItemsInRange();
    void backgroundMark();
    void demonstrationAiming();
    void demonstrationHiddenAndZeroItems();
    void notationForms();
    void demonstrationSetUpGoesOnAfterFailingLayout();
};

// Digits count their own value, so 123456789 sums to 45. Each other listed character has its own
// count; lower case, 0 and blank count nothing, and 4D is 4 + 13 = 17.
void TestPanelsL1::groupCharacters_data()
{
    QTest::addColumn<QString>("str1");
    QTest::addColumn<int>("total");
    QTest::newRow("digits") << "123456789" << 45;
    QTest::newRow("A") << "A" << 10;
    QTest::newRow("N") << "N" << 23;
    QTest::newRow("W") << "W" << 32;
    QTest::newRow("X") << "X" << 34;
    QTest::newRow("Y") << "Y" << 35;
    QTest::newRow("Z") << "Z" << 36;
    QTest::newRow("percent") << "%" << 37;
    QTest::newRow("lower case") << "x" << 0;
    QTest::newRow("zero and blank") << "0 a" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("mixed") << "4D" << 17;
}

void TestPanelsL1::groupCharacters()
{
    QFETCH(QString, str1);
    QFETCH(int, total);
    int sum = 0;
    for (QChar c : str1)
        sum += groupSize(c);
    QCOMPARE(sum, total);

    // The list lays out exactly the total, and leaves the next item alone.
    RecordingPanelHost host;
    // A width of 10 gives 10 × 15 = 150 for every placed item; left, first top and gap are 0.
    Tool1JTop(host, str1, 10, 2, 0, 0, 0, 0);
    // The cap at 173 keeps the loop within the level's items for any total.
    const int placed = std::min(total, 173);
    for (int i = 1; i <= placed; ++i)
        QCOMPARE(host.itemRect(L1, i).width, 150.f);
    // The item after the last placed one must still have width 0, showing the list stops at the
    // total.
    if (placed < 173)
        QCOMPARE(host.itemRect(L1, placed + 1).width, 0.f);
}

void TestPanelsL1::listWorkedExamples()
{
    RecordingPanelHost host;
    // Groups 3, 1, 3, 1, 1, 2 make 11 items, 155 × 15 = 2325 wide and 25 × 15 = 375 high, at left
    // 30. A gap of 30 follows each group, so after 30, 405, 780 the next group starts at 780 + 375
    // + 30 = 1185.
    Tool1JTop(host, u"313112", 155, 25, 30, 30, 30, 0);
    const int tops[] = {30, 405, 780, 1185, 1590, 1965, 2340, 2745, 3150, 3555, 3930};
    for (int i = 1; i <= 11; ++i)
        COMPARE_RECT(host.itemRect(L1, i), rect(30, tops[i - 1], 2325, 375));
    // Item 12 is untouched, an empty rectangle.
    QCOMPARE(host.itemRect(L1, 12), ItemRect{});

    RecordingPanelHost second;
    // The fifth argument is the first top: 435, then 435 + 375 = 810. Item 3 opens the second
    // group at 810 + 375 + 30 = 1215, and is 145 × 15 = 2175 wide.
    Tool1JTop(second, u"21", 145, 25, 30, 435, 30, 0);
    QCOMPARE(second.itemRect(L1, 1).top, 435.f);
    QCOMPARE(second.itemRect(L1, 2).top, 810.f);
    COMPARE_RECT(second.itemRect(L1, 3), rect(30, 1215, 2175, 375));

    RecordingPanelHost third;
    // One group of 23 items, each 21 × 15 = 315 high, has no gap inside it.
    Tool1JTop(third, u"N", 213, 21, 30, 30, 30, 0);
    for (int i = 1; i <= 23; ++i)
        QCOMPARE(third.itemRect(L1, i).top, float(30 + 315 * (i - 1)));
}

void TestPanelsL1::listRoundingAtFractionalScale()
{
    // Each top is made whole (a half to even) before the next is derived from it.
    RecordingPanelHost host;
    host.m_scaleX = host.m_scaleY = 0.8;
    Tool1JTop(host, u"2", 120, 25, 30, 30, 30, 0);
    // At 0.8, left and top 30 become 24, width 120 × 15 × 0.8 = 1440 and height 375 × 0.8 = 300,
    // so item 2 starts at 24 + 300 = 324.
    COMPARE_RECT(host.itemRect(L1, 1), rect(24, 24, 1440, 300));
    QCOMPARE(host.itemRect(L1, 2).top, 324.f);

    // 375 x 0.9 = 337.5: the halves go to the even neighbour and the errors add up.
    RecordingPanelHost nine;
    nine.m_scaleY = 0.9;
    Tool1JTop(nine, u"5", 100, 25, 0, 30, 30, 0);
    // 27 is 30 × 0.9. Then 27 + 337.5 = 364.5 becomes 364, 364 + 337.5 = 701.5 becomes 702, 1039.5
    // becomes 1040 and 1377.5 becomes 1378.
    const float tops[] = {27, 364, 702, 1040, 1378};
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(nine.itemRect(L1, i).top, tops[i - 1]);
    QCOMPARE(nine.itemRect(L1, 1).height, float(375 * 0.9));

    // Left, Width and Height stay fractional.
    RecordingPanelHost frac;
    frac.m_scaleX = 0.7;
    Tool1JTop(frac, u"1", 33, 21, 45, 30, 30, 0);
    QCOMPARE(frac.itemRect(L1, 1).left, float(45 * 0.7));
    QCOMPARE(frac.itemRect(L1, 1).width, float(495 * 0.7));
}

void TestPanelsL1::listOfMoreThanFortyEntries()
{
    // "%%" is 74 entries; only tops 1..40 are computed, 41..44 stay 0 and
    // from 45 on the table has no entry.
    RecordingPanelHost sim;
    Tool1JCSH(sim); // hides everything at -900
    Tool1JTop(sim, u"%%", 10, 20, 30, 0, 0, 0);
    // With a first top and gap of 0 and heights of 20 × 15 = 300, item 40's top is 39 × 300 =
    // 11700.
    QCOMPARE(sim.itemRect(L1, 40).top, float(39 * 300));
    for (int i = 41; i <= 44; ++i)
        COMPARE_RECT(sim.itemRect(L1, i), rect(30, 0, 150, 300));
    for (int i = 45; i <= 74; ++i)
        COMPARE_RECT(sim.itemRect(L1, i), rect(30, -900, 150, 300));
    // Item 75 lies past the 74 entries and keeps everything Tool1JCSH gave it.
    COMPARE_RECT(sim.itemRect(L1, 75), rect(-900, -900, 0, 0));

    // The demonstration window's copy ends at entry 45, after its Left.
    RecordingPanelHost demo(PanelFlavour::Demonstration);
    Tool1JCSH(demo); // hides everything at -100 (no panel offset here)
    Tool1JTop(demo, u"%%", 10, 20, 30, 0, 0, 0);
    COMPARE_RECT(demo.itemRect(L1, 44), rect(30, 0, 150, 300));
    // Entry 45 gets only its Left, 30; its Width stays 0 and its Top stays at the hidden -100.
    COMPARE_RECT(demo.itemRect(L1, 45), rect(30, -100, 0, 0));
    COMPARE_RECT(demo.itemRect(L1, 46), rect(-100, -100, 0, 0));
}

void TestPanelsL1::listHeightOverflow()
{
    // 2185 x 15 does not fit 16 bits: no top after the first is computed and
    // no Height is set; the simulated window goes on, the demonstration stops.
    RecordingPanelHost sim;
    // 15 × 2185 = 32775 exceeds 32767. Item 1 still gets its first top of 30, but no height.
    Tool1JTop(sim, u"3", 10, 2185, 30, 30, 30, 0);
    COMPARE_RECT(sim.itemRect(L1, 1), rect(30, 30, 150, 0));
    COMPARE_RECT(sim.itemRect(L1, 2), rect(30, 0, 150, 0));

    RecordingPanelHost demo(PanelFlavour::Demonstration);
    Tool1JTop(demo, u"3", 10, 2185, 30, 30, 30, 0);
    // The demonstration writes nothing at all for the same input.
    QVERIFY(demo.m_writes.empty());

    RecordingPanelHost edge;
    Tool1JTop(edge, u"2", 10, 2184, 0, 0, 0, 0);
    // 2184 × 15 = 32760 is the largest height that fits, and item 2's top is 0 + 32760.
    QCOMPARE(edge.itemRect(L1, 2).top, 32760.f);
    QCOMPARE(edge.itemRect(L1, 2).height, 32760.f);
}

void TestPanelsL1::demonstrationListAtTwiceTheScale()
{
    // At twice the scale the table's entries past 24 overflow 16 bits; a
    // list of 9 entries is placed whole all the same, in both windows.
    for (PanelFlavour flavour : {PanelFlavour::Simulated, PanelFlavour::Demonstration}) {
        RecordingPanelHost host(flavour);
        host.m_scaleX = 2;
        host.m_scaleY = 2;
        // At scale 2, the first top is 270 × 2 = 540, the item height 44 × 15 × 2 = 1320 and the
        // gap 30 × 2 = 60. The left is 90 × 2 = 180 and the width 127 × 15 × 2 = 3810.
        Tool1JTop(host, u"441", 127, 44, 90, 270, 30, 0);
        QCOMPARE(host.itemRect(L1, 1).top, 540.f);
        // 44 pixels of 30 twips each, and a gap of 60 after each group.
        QCOMPARE(host.itemRect(L1, 5).top, float(540 + 4 * 1320 + 60));
        // Item 9 opens the third group, two gaps down.
        COMPARE_RECT(host.itemRect(L1, 9), rect(180, float(540 + 8 * 1320 + 120), 3810, 1320));
    }
    // An entry of the list itself that overflows still ends the
    // demonstration's layout.
    RecordingPanelHost demo(PanelFlavour::Demonstration);
    demo.m_scaleX = 2;
    demo.m_scaleY = 2;
    // % alone is 37 entries, whose tops at this scale run past 32767.
    Tool1JTop(demo, u"%", 127, 44, 90, 270, 30, 0);
    QVERIFY(demo.m_writes.empty());
}

void TestPanelsL1::scrollZones()
{
    RecordingPanelHost host;
    host.m_panel[0] = rect(0, 0, 4500, 3000);
    Tool1JTop(host, u"2", 100, 25, 30, 30, 30, -1);
    // With flag -1 the zones form a strip 270 wide at the panel's right edge, 4500 - 270 = 4230.
    // The top zone covers the upper half of the 3000 height and the bottom zone the lower half.
    COMPARE_RECT(host.zoneRect(L1, ScrollZone::Top), rect(4230, 0, 270, 1500));
    COMPARE_RECT(host.zoneRect(L1, ScrollZone::Bottom), rect(4230, 1500, 270, 1500));

    // Any flag but -1 parks them; an empty list still does.
    for (std::int16_t flag : {std::int16_t(0), std::int16_t(1)}) {
        Tool1JTop(host, u"", 100, 25, 30, 30, 30, flag);
        COMPARE_RECT(host.zoneRect(L1, ScrollZone::Top), rect(-300, -300, 150, 150));
        COMPARE_RECT(host.zoneRect(L1, ScrollZone::Bottom), rect(-300, -300, 150, 150));
    }

    // At a scale the strip is 270 design twips wide along the real right edge.
    RecordingPanelHost scaled;
    scaled.m_scaleX = 0.8;
    scaled.m_scaleY = 0.75;
    scaled.m_panel[0] = rect(0, 0, 3600, 2250);
    Tool1JTop(scaled, u"1", 100, 25, 30, 30, 30, -1);
    // The strip is 0.8 × 270 = 216 wide from 3600 - 216 = 3384, and half of 2250 is 1125.
    COMPARE_RECT(scaled.zoneRect(L1, ScrollZone::Bottom), rect(3384, 1125, 216, 1125));
    Tool1JTop(scaled, u"1", 100, 25, 30, 30, 30, 0);
    // The parked rectangle scales too: -300 × 0.8 = -240, -300 × 0.75 = -225, 150 × 0.8 = 120 and
    // 150 × 0.75 = 112.5.
    COMPARE_RECT(scaled.zoneRect(L1, ScrollZone::Top), rect(-240, -225, 120, 112.5));

    // The second level parks its zones at 15 x 15.
    RecordingPanelHost two;
    // Level Two lays out 4D as groups of 4 and 13, items 24 × 15 = 360 high, with a gap of 360
    // from top 390. Item 5 is at 390 + 4 × 360 + 360 = 2190, and item 17 at 2190 + 12 × 360 =
    // 6510.
    listLayout(two, PanelLevel::Two, u"4D", 262, 24, 30, 390, 360, 0);
    COMPARE_RECT(two.zoneRect(PanelLevel::Two, ScrollZone::Bottom), rect(-300, -300, 15, 15));
    QCOMPARE(two.itemRect(PanelLevel::Two, 5).top, 2190.f);
    QCOMPARE(two.itemRect(PanelLevel::Two, 17).top, 6510.f);

    // Opening a panel parks the zones at -60 until a list places them.
    RecordingPanelHost opened;
    opened.m_panel[0] = rect(0, 0, 4500, 3000);
    opened.m_toolId = 102;
    Tool1JCSH(opened);
    // Tool 102 parks the zones the way a list does, at -300 with size 150.
    COMPARE_RECT(opened.zoneRect(L1, ScrollZone::Top), rect(-300, -300, 150, 150));
    opened.m_toolId = 117; // grids only
    Tool1JCSH(opened);
    COMPARE_RECT(opened.zoneRect(L1, ScrollZone::Bottom), rect(-60, -60, 30, 30));
    opened.m_toolId = 216;
    Tool1JCSH(opened);
    // Tool 216 places the right-edge strip at once, as a list with flag -1 would.
    COMPARE_RECT(opened.zoneRect(L1, ScrollZone::Top), rect(4230, 0, 270, 1500));

    // The demonstration window has none.
    RecordingPanelHost demo(PanelFlavour::Demonstration);
    demo.m_toolId = 216;
    Tool1JCSH(demo);
    // An empty rectangle shows the demonstration host never had a zone written.
    QCOMPARE(demo.zoneRect(L1, ScrollZone::Top), ItemRect{});
}

void TestPanelsL1::gridLayout()
{
    RecordingPanelHost host;
    // Items 1 to 5 are placed from left 30 and top 390, in cells 840 square, 12 per row. Item 5 is
    // fifth in the row, at 30 + 4 × 840 = 3390.
    Tool1JFang(host, 1, 5, 30, 390, 840, 840, 12);
    COMPARE_RECT(host.itemRect(L1, 5), rect(3390, 390, 840, 840));
    // Counting from item 6, item 17 is index 11, the last column, at 30 + 11 × 840 = 9270. Item
    // 18, index 12, wraps to column 0 at 1590 + 840 = 2430. Item 37, index 31, is row 2 column 7
    // at 5910, 3270.
    Tool1JFang(host, 6, 37, 30, 1590, 840, 840, 12);
    COMPARE_RECT(host.itemRect(L1, 17), rect(9270, 1590, 840, 840));
    COMPARE_RECT(host.itemRect(L1, 18), rect(30, 2430, 840, 840));
    COMPARE_RECT(host.itemRect(L1, 37), rect(5910, 3270, 840, 840));

    // (k div n) x iHeight goes past 16 bits without overflowing.
    Tool1JFang(host, 1, 21, 0, 0, 30000, 30000, 10);
    QCOMPARE(host.itemRect(L1, 21).top, 60000.f);
    QCOMPARE(host.itemRect(L1, 10).left, 270000.f);

    const std::size_t writes = host.m_writes.size();
    // A first item above the last writes nothing.
    Tool1JFang(host, 9, 8, 0, 0, 10, 10, 1);
    QCOMPARE(host.m_writes.size(), writes);
}

void TestPanelsL1::gridInDemonstrationEndsAtMissingItem()
{
    RecordingPanelHost sim;
    // Item 0 still takes index 0 of the grid, so with one item per row item 2 lands two rows down,
    // at 200.
    Tool1JFang(sim, 0, 2, 0, 0, 100, 100, 1); // item 0 is skipped, 1 and 2 placed
    COMPARE_RECT(sim.itemRect(L1, 2), rect(0, 200, 100, 100));

    RecordingPanelHost demo(PanelFlavour::Demonstration);
    // Items 80 to 90 are placed one per row from 30, 30, so item 87, index 7, is at 30 + 7 × 100 =
    // 730.
    panels::gridLayout(demo, PanelLevel::Two, 80, 90, 30, 30, 100, 100, 1);
    COMPARE_RECT(demo.itemRect(PanelLevel::Two, 87), rect(30, 730, 100, 100));
    // Eight items of four writes each, 80 to 87, so the demonstration writes nothing from item 88
    // on.
    QCOMPARE(demo.m_writes.size(), std::size_t(8 * 4));
}

void TestPanelsL1::keyWithoutRow()
{
    RecordingPanelHost host;
    host.m_scaleX = host.m_scaleY = 0.8;
    host.m_toolId = 301;
    host.m_openToolIndex = 5;
    host.m_markVisible = true;
    // The record carries a D descriptor after 95 spaces, yet the mark must end hidden.
    host.m_curStepRecord = QString(95, QLatin1Char(' ')) + QStringLiteral("D030507123");
    Tool1JCSH(host);
    // Every item is parked at -900 × 0.8 = -720 with size 0, and both zones at -60 × 0.8 = -48,
    // sized 30 × 0.8 = 24.
    for (int i = 1; i <= 173; ++i)
        COMPARE_RECT(host.itemRect(L1, i), rect(-720, -720, 0, 0));
    COMPARE_RECT(host.zoneRect(L1, ScrollZone::Top), rect(-48, -48, 24, 24));
    COMPARE_RECT(host.zoneRect(L1, ScrollZone::Bottom), rect(-48, -48, 24, 24));
    QVERIFY(!host.m_markVisible);
    QCOMPARE(host.m_highlightClears[0], 1);

    // None of these tool ids has a row of its own in the table.
    for (int key : {101, 131, 202, 300, 1116, 1404, 1600, 1801, 2004, 2100, 2400})
        QVERIFY2(!findRow(level1Rows(), key), qPrintable(QString::number(key)));
    QVERIFY(!findRow(level1Rows(), 86)); // the fixed hot spots are keyed by OpenToolIndex
}

void TestPanelsL1::fileButtonPanel()
{
    RecordingPanelHost host;
    host.m_toolId = 86;
    host.m_openToolIndex = 86;
    Tool1JCSH(host);
    // The File panel, tool 86 with open tool index 86, gets fixed places. Items 1 and 9 are 1905
    // wide, 4 and 5 are 1545 wide, and 12 and 13 are the 360-wide pieces to their right, at 90 +
    // 1545 = 1635.
    COMPARE_RECT(host.itemRect(L1, 1), rect(90, 270, 1905, 660));
    COMPARE_RECT(host.itemRect(L1, 4), rect(90, 2250, 1545, 660));
    COMPARE_RECT(host.itemRect(L1, 5), rect(90, 2940, 1545, 660));
    COMPARE_RECT(host.itemRect(L1, 9), rect(90, 5610, 1905, 660));
    COMPARE_RECT(host.itemRect(L1, 12), rect(1635, 2250, 360, 660));
    COMPARE_RECT(host.itemRect(L1, 13), rect(1635, 2940, 360, 660));
    COMPARE_RECT(host.itemRect(L1, 11), rect(4815, 6330, 2115, 330));

    // A pop-up opened while the File panel was open gets its items on top.
    host.m_toolId = 2006;
    Tool1JCSH(host);
    COMPARE_RECT(host.itemRect(L1, 1), rect(90, 270, 1905, 660));
    COMPARE_RECT(host.itemRect(L1, 13), rect(1635, 2940, 360, 660));

    host.m_toolId = 91;
    host.m_openToolIndex = 91;
    Tool1JCSH(host);
    // Under open tool index 91, item 13 is at 435 + 12 × 375 + 60 and item 14 is hidden at -900.
    QCOMPARE(host.itemRect(L1, 13).top, float(435 + 12 * 375 + 60));
    QCOMPARE(host.itemRect(L1, 14).left, -900.f);
}

void TestPanelsL1::tool316Paging()
{
    RecordingPanelHost host;
    host.m_panel[0] = rect(0, 0, 3900, 6300);
    host.m_toolId = 316;
    host.m_openToolIndex = 16;
    Tool1JCSH(host);
    // Tool 316 with open index 16 places the zones as a right-edge strip on a 3900 × 6300 panel:
    // 3900 - 270 = 3630, with halves of 3150.
    COMPARE_RECT(host.zoneRect(L1, ScrollZone::Top), rect(3630, 0, 270, 3150));
    COMPARE_RECT(host.zoneRect(L1, ScrollZone::Bottom), rect(3630, 3150, 270, 3150));
    COMPARE_RECT(host.itemRect(L1, 1), rect(30, 390, 3270, 900));
    COMPARE_RECT(host.itemRect(L1, 6), rect(30, 4890, 3270, 900));
    COMPARE_RECT(host.itemRect(L1, 13), rect(30, 5825, 3525, 375));
    // Items 7 to 12 and 14 start off the first page, at -900, -990 with size 0.
    for (int i : {7, 12, 14})
        COMPARE_RECT(host.itemRect(L1, i), rect(-900, -990, 0, 0));

    // Paging forward puts items 7 to 12 in the slots of 1 to 6 and moves 1 to 6 up to -990. Item
    // 13 and the zones stay where they were, and item 14 comes to the top, 390 high.
    relayTool316Page(host, true);
    COMPARE_RECT(host.itemRect(L1, 7), rect(30, 390, 3270, 900));
    COMPARE_RECT(host.itemRect(L1, 12), rect(30, 4890, 3270, 900));
    QCOMPARE(host.itemRect(L1, 1).top, -990.f);
    QCOMPARE(host.itemRect(L1, 6).top, -990.f);
    COMPARE_RECT(host.itemRect(L1, 13), rect(30, 5825, 3525, 375));
    COMPARE_RECT(host.itemRect(L1, 14), rect(30, 0, 3270, 390));
    COMPARE_RECT(host.zoneRect(L1, ScrollZone::Bottom), rect(3630, 3150, 270, 3150));

    // Paging back restores items 1 to 6, hides 7 to 12 again and lifts item 14 to -420, above the
    // panel's top.
    relayTool316Page(host, false);
    COMPARE_RECT(host.itemRect(L1, 1), rect(30, 390, 3270, 900));
    QCOMPARE(host.itemRect(L1, 7).top, -990.f);
    COMPARE_RECT(host.itemRect(L1, 14), rect(30, -420, 3270, 390));
}

void TestPanelsL1::rowsAtScaleOne()
{
    struct Case
    {
        int key;
        int item;
        ItemRect where;
    };
    const Case cases[] = {
        {136, 168, rect(30, 4530, 300, 300)},  {1707, 167, rect(3330, 8370, 300, 300)},
        {125, 61, rect(60, 2100, 195, 195)},   {1121, 71, rect(30, 2355, 2550, 375)},
        {1126, 80, rect(30, -900, 2550, 375)}, {1126, 83, rect(30, 4245, 2550, 375)},
        {1401, 77, rect(30, 2745, 2550, 375)}, {1811, 76, rect(30, 3870, 2550, 375)},
        {1402, 78, rect(30, 2355, 2550, 375)}, {148, 10, rect(30, 4680 + 30, 1920, 375)},
        {213, 5, rect(-30, -390, 30, 15)},     {216, 13, rect(30, 5745, 6375, 375)},
        {2003, 6, rect(30, 1815, 975, 360)},   {2001, 5, rect(30, 1650, 1800, 390)},
        {2105, 4, rect(255, 735, 7200, 240)},  {2302, 30, rect(2850, 465, 510, 330)},
        {413, 23, rect(30, 6990, 3195, 315)},  {126, 6, rect(30, 4560, 2910, 375)},
    };
    // Each case runs on a fresh host at scale 1, so the expected rectangles are the row's own
    // numbers. Item 80 of key 1126 keeps the hidden top -900 while its Left, Width and Height are
    // set.
    for (const Case &c : cases) {
        RecordingPanelHost host;
        host.m_toolId = std::int16_t(c.key);
        Tool1JCSH(host);
        QVERIFY2(show(host.itemRect(L1, c.item)) == show(c.where),
                 qPrintable(QStringLiteral("%1 item %2: %3")
                                .arg(c.key)
                                .arg(c.item)
                                .arg(show(host.itemRect(L1, c.item)))));
    }
}

void TestPanelsL1::rowsAtFractionalScale()
{
    RecordingPanelHost host;
    host.m_scaleX = host.m_scaleY = 0.8;
    host.m_toolId = 412;
    Tool1JCSH(host);
    // Tool 412's item 1 is 30, 390, 840, 840 scaled by 0.8.
    COMPARE_RECT(host.itemRect(L1, 1), rect(24, 312, 672, 672));
    host.m_toolId = 413;
    Tool1JCSH(host);
    // Item 23 of tool 413 is 6990 × 0.8, its top at scale 1. Item 22 is 24 + 21 × 252, where 252 =
    // 315 × 0.8.
    QCOMPARE(host.itemRect(L1, 23).top, 5592.f);
    QCOMPARE(host.itemRect(L1, 22).top, float(24 + 21 * 252));
    host.m_toolId = 1401; // Tops read back and raised
    Tool1JCSH(host);
    // For tool 1401, item 74's top is 2745 × 0.8, read back after scaling, plus 375 × 0.8.
    QCOMPARE(host.itemRect(L1, 74).top, float(2745 * 0.8 + 375 * 0.8));
}

void TestPanelsL1::sharedRowsAreReferenced()
{
    // Rows are compared by the address of their data: equal pointers mean one row shared by
    // several keys, and different pointers can hold equal contents, as with 1438 and 1708.
    const auto rowOf = [](int key) { return findRow(level1Rows(), key)->row.data(); };
    QCOMPARE(level1Rows().size(), std::size_t(145));
    QCOMPARE(rowOf(136), rowOf(207));
    QCOMPARE(rowOf(136), rowOf(1707));
    QCOMPARE(rowOf(156), rowOf(1410));
    QCOMPARE(rowOf(1826), rowOf(1828));
    QCOMPARE(rowOf(1130), rowOf(1317));
    QVERIFY(rowOf(1438) != rowOf(1708)); // equal actions, two rows
    QVERIFY(rowOf(130) != rowOf(136));
}

void TestPanelsL1::tableItemsInRange()
{
    ItemBounds bounds;
    const auto check = [&bounds](const PanelAction &a) {
        std::visit(
            [&bounds](const auto &x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, ListAction>) {
                    // A list row counts its entries from its group characters. They must total at
                    // most 40, the count for which tops are computed, and they cover items 1 to
                    // that total.
                    int total = 0;
                    for (char c : x.groups)
                        total += groupSize(QLatin1Char(c));
                    QVERIFY(total <= 40);
                    bounds.take(1, total);
                } else if constexpr (std::is_same_v<T, TopAsAction> ||
                                     std::is_same_v<T, TopOfPlusAction>) {
                    // Both the changed item and the item it reads from must be in range.
                    bounds.take(std::min(x.item, x.source), std::max(x.item, x.source));
                } else if constexpr (std::is_same_v<T, TopRaisedAction>) {
                    bounds.take(x.item, x.item);
                } else {
                    // Range actions must run from low to high.
                    QVERIFY(x.first <= x.last);
                    bounds.take(x.first, x.last);
                }
            },
            a);
    };
    for (const RowEntry &e : level1Rows()) {
        QVERIFY(!e.row.empty());
        for (const PanelAction &a : e.row)
            check(a);
    }
    // Together the rows reach exactly items 1 and 173, the whole level.
    QCOMPARE(bounds.lowest, 1);
    QCOMPARE(bounds.highest, 173);
}

void TestPanelsL1::backgroundMark()
{
    RecordingPanelHost host;
    // The mark picture is looked for in this folder, and only the listed file can be loaded.
    host.m_toolPicDir = QStringLiteral("pics\\");
    host.m_toolId = 2302;
    host.m_loadablePictures << QStringLiteral("pics\\977xyz.mxy");
    const QString head(95, QLatin1Char(' '));

    // After 95 spaces the record holds D, the tool id 2302, the item 07 and the suffix xyz. The
    // mark goes to item 7's left and to 870 + 6 × 375 + 30, with the picture named from the folder
    // and that suffix.
    host.m_curStepRecord = head + QStringLiteral("D230207xyz") + QStringLiteral("tail");
    Tool1JCSH(host);
    QVERIFY(host.m_markVisible);
    QCOMPARE(host.m_markLeft, host.itemRect(L1, 7).left);
    QCOMPARE(host.m_markTop, 870.f + 6 * 375 + 30);
    QCOMPARE(host.m_markPicture, QStringLiteral("pics\\977xyz.mxy"));

    // Another tool: hidden, nothing loaded.
    host.m_curStepRecord = head + QStringLiteral("D230107abc");
    const qsizetype loads = host.m_markLoads.size();
    Tool1JCSH(host);
    QVERIFY(!host.m_markVisible);
    QCOMPARE(host.m_markLoads.size(), loads);

    // Item 0 does not exist: the mark stays, the (missing) picture is asked
    // for, the old one stays, and the mark is shown all the same.
    host.m_markLeft = 11;
    host.m_markTop = 22;
    // Item 00 cannot be placed, so the old 11, 22 stays. The abc picture is requested but cannot
    // be loaded, so the xyz picture remains.
    host.m_curStepRecord = head + QStringLiteral("D230200abc");
    Tool1JCSH(host);
    QVERIFY(host.m_markVisible);
    QCOMPARE(host.m_markLeft, 11.f);
    QCOMPARE(host.m_markLoads.last(), QStringLiteral("pics\\977abc.mxy"));
    QCOMPARE(host.m_markPicture, QStringLiteral("pics\\977xyz.mxy"));

    // Not a "D" descriptor, or a short record.
    host.m_curStepRecord = head + QStringLiteral("H230207xyz");
    Tool1JCSH(host);
    QVERIFY(!host.m_markVisible);
    host.m_curStepRecord = QStringLiteral("short");
    Tool1JCSH(host);
    QVERIFY(!host.m_markVisible);
}

void TestPanelsL1::demonstrationAiming()
{
    // Row 2303 puts item 1 at 30, 30, 2325 x 375; the panel at 1970, 970
    // makes that the window rectangle 2000, 1000.
    RecordingPanelHost host(PanelFlavour::Demonstration);
    host.m_panel[0] = rect(1970, 970, 4000, 4000);
    host.m_toolId = 2303;
    host.m_popupItem = 1;
    host.m_pointerX = 7680;
    host.m_pointerY = 5760;
    Tool1JCSH(host);
    COMPARE_RECT(host.itemRect(L1, 1), rect(2000, 1000, 2325, 375));
    QCOMPARE(host.m_targetX, 3162); // 3162.5 to the even neighbour
    QCOMPARE(host.m_targetY, 1188); // 1187.5
    // From the pointer at 7680, 5760, the travel to 3162, 1188 is -4518, -4572, and its length
    // over 15 is about 428.51. The longer Y axis takes that whole, rounded to -429, while X takes
    // 428.51 × 4518 / 4572 ≈ 423.45, rounded to -423.
    QCOMPARE(host.m_stepY, std::int16_t(-429));
    QCOMPARE(host.m_stepX, std::int16_t(-423));
    QVERIFY(qAbs(host.m_stepLen - std::sqrt(4518.0 * 4518 + 4572.0 * 4572) / 15) < 1e-9);
    COMPARE_RECT(host.m_shape1, rect(2000, 1000, 2325, 375));
    // In these tests m_timer6Enabled rises by one per Tool1JCSH call, and timer 7 stays off.
    QCOMPARE(host.m_timer6Enabled, 1);
    QCOMPARE(host.m_timer7Enabled, 0);

    // A wider than high move: the X axis takes the whole step.
    host.m_pointerX = 0;
    host.m_pointerY = 1188;
    Tool1JCSH(host);
    QCOMPARE(host.m_stepX, std::int16_t(211)); // 3162 / 15 = 210.8
    QCOMPARE(host.m_stepY, std::int16_t(0));

    // Already on the target: a travel of length zero takes no step at all.
    host.m_pointerX = 3162;
    host.m_stepX = 77;
    host.m_stepY = 5;
    Tool1JCSH(host);
    // Steps left over from before, 77 and 5, are reset to 0.
    QCOMPARE(host.m_stepLen, 0.0);
    QCOMPARE(host.m_stepX, std::int16_t(0));
    QCOMPARE(host.m_stepY, std::int16_t(0));
}

void TestPanelsL1::demonstrationHiddenAndZeroItems()
{
    RecordingPanelHost host(PanelFlavour::Demonstration);
    host.m_panel[0] = rect(3000, 2000, 4000, 4000);
    host.m_toolId = 301;
    host.m_popupItem = 5;
    Tool1JCSH(host);
    // Tool 301 has no row, so item 173 is hidden at -100 offset by the panel's 3000, 2000. That
    // gives 2900, 1900 with size 0, and the aim goes to that point.
    COMPARE_RECT(host.itemRect(L1, 173), rect(2900, 1900, 0, 0));
    QCOMPARE(host.m_targetX, 2900);
    QCOMPARE(host.m_targetY, 1900);
    COMPARE_RECT(host.m_shape1, rect(2900, 1900, 0, 0));

    // Item 0 is neither hidden nor moved: the aim goes to its design rectangle.
    host.m_popupItem = 0;
    Tool1JCSH(host);
    // Item 0's centre is 247.5, which rounds half to even to 248 on both axes.
    COMPARE_RECT(host.itemRect(L1, 0), rect(0, 0, 495, 495));
    QCOMPARE(host.m_targetX, 248);
    QCOMPARE(host.m_targetY, 248);
    COMPARE_RECT(host.m_shape1, rect(0, 0, 495, 495));

    // An item that does not exist keeps the previous target and frame.
    host.m_popupItem = 200;
    Tool1JCSH(host);
    QCOMPARE(host.m_targetX, 248);
    // The third call of this test brings the timer count to 3, although the target stays.
    QCOMPARE(host.m_timer6Enabled, 3);
}

namespace {

constexpr int kTops[] = {100, 200, 300};
// Rows are constexpr arrays of PanelAction built by the act helpers. This one uses one of each
// form, with kTops giving per-item values.
constexpr PanelAction kFormsRow[] = {
    act::spacedGrid(1, 4, 2, 60, 495, 255, 195, 195, 180),
    act::spacedGridLeftTop(5, 6, 1, 10, 20, 0, 50),
    act::items(7, 8, -30, -390, 30, 15),
    act::setRange(9, 11, act::left(30), act::withI(ItemProp::Top, 2745, 375, 10)),
    act::setRange(12, 13, act::withI(ItemProp::Top, -525, 960, 0), act::height(960)),
    act::eachValue(14, 16, ItemProp::Top, kTops),
    act::topAs(17, 14),
    act::topAs(18, 15, 40),
    act::topOfPlus(19, 16, -15),
    act::topRaised(19, 5),
};

} // namespace

void TestPanelsL1::notationForms()
{
    RecordingPanelHost host;
    host.m_scaleX = 0.5;
    host.m_scaleY = 0.8;
    // At scale 0.5 × 0.8, item 2 of the spaced grid sits at (60 + 255) × 0.5 = 157.5 and 495 × 0.8
    // = 396. Item 4, a row lower, is at (495 + 195) × 0.8 = 552.
    performRow(host, L1, kFormsRow);
    COMPARE_RECT(host.itemRect(L1, 2), rect(157.5, 396, 97.5, 144));
    COMPARE_RECT(host.itemRect(L1, 4), rect(157.5, 552, 97.5, 144));
    COMPARE_RECT(host.itemRect(L1, 6), rect(5, 56, 0, 0)); // size untouched
    COMPARE_RECT(host.itemRect(L1, 8), rect(-15, -312, 15, 12));
    // withI adds 375 per item counted from item 10, so item 9 is 2745 - 375 and item 11 is 2745 +
    // 375, both scaled by 0.8.
    QCOMPARE(host.itemRect(L1, 9).top, float((2745 - 375) * 0.8));
    QCOMPARE(host.itemRect(L1, 11).top, float((2745 + 375) * 0.8));
    QCOMPARE(host.itemRect(L1, 11).left, 15.f);
    // With base 0 the step multiplies the item number itself: 960 × 13 - 525.
    QCOMPARE(host.itemRect(L1, 13).top, float((960 * 13 - 525) * 0.8));
    QCOMPARE(host.itemRect(L1, 12).height, float(960 * 0.8));
    // eachValue gives items 14 to 16 the tops 100, 200 and 300, and 300 × 0.8 = 240.
    QCOMPARE(host.itemRect(L1, 16).top, 240.f);
    // topAs copies item 14's scaled top, 80. With an extra 40, it adds 40 × 0.8 to item 15's 160.
    QCOMPARE(host.itemRect(L1, 17).top, 80.f);
    QCOMPARE(host.itemRect(L1, 18).top, float(160 + 40 * 0.8));
    // topOfPlus puts item 19 at item 16's top less 15 × 0.8, then topRaised adds 5 × 0.8.
    QCOMPARE(host.itemRect(L1, 19).top, float(240 - 15 * 0.8 + 5 * 0.8));
}

void TestPanelsL1::demonstrationSetUpGoesOnAfterFailingLayout()
{
    // The list ends at entry 45 in the demonstration window; the row's next
    // action still runs.
    static constexpr PanelAction row[] = {act::list("%%", 10, 20, 30, 0, 0),
                                          act::item(100, 1, 2, 3, 4)};
    RecordingPanelHost demo(PanelFlavour::Demonstration);
    performRow(demo, L1, row);
    COMPARE_RECT(demo.itemRect(L1, 46), ItemRect{});
    // Item 100, placed by the following action, shows performRow carried on after the list
    // stopped.
    COMPARE_RECT(demo.itemRect(L1, 100), rect(1, 2, 3, 4));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestPanelsL1)
#include "tst_panels_l1.moc"
