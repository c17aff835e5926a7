// The sub-menu (level-2) panels: list and grid rules, the set-up in both
// windows, and spot checks of the rows.

#include "layout/panels_l2.h"
#include "layout/recordinghost.h"

#include <QtTest>

using namespace panels;

namespace {

constexpr PanelLevel L2 = PanelLevel::Two;

ItemRect rectOf(const RecordingPanelHost &host, int item)
{
    return host.itemRect(L2, item);
}

ItemRect zone(const RecordingPanelHost &host, ScrollZone z)
{
    return host.zoneRect(L2, z);
}

void runSetUp(RecordingPanelHost &host, std::int16_t toolId, std::int16_t item)
{
    host.m_toolId = toolId;
    host.m_popupItem = item;
    Tool2JCSH(host);
}

} // namespace

Q_DECLARE_METATYPE(panels::ItemRect)

class TestPanelsL2 : public QObject
{
    Q_OBJECT

private slots:
    void listRoundingAtFractionalScales();
    void gridIsNotMadeWhole();
    void scrollZonesParkedAtLevelTwo();
    void keyWithoutRowLeavesEverythingHidden();
    void rowPositions_data();
    void rowPositions();
    void sharedRowsPlaceAlike();
    void demonstrationStopsAtItem87();
    void demonstrationAimsAtExpectedItem();
    void demonstrationMissingItemKeepsPreviousTarget();
    void demonstrationPointerOnTarget();
};

void TestPanelsL2::listRoundingAtFractionalScales()
{
    // Scale 0.8: tops are whole twips, the gap of 360 x 0.8 falls after the
    // fourth entry; Left, Width and Height keep their products.
    RecordingPanelHost host;
    host.m_scaleX = 0.8;
    host.m_scaleY = 0.8;
    runSetUp(host, 2302, 15); // list "4D" 262 x 24, at 30, 390, gap 360
    QCOMPARE(rectOf(host, 1), (ItemRect{24, 312, 3144, 288}));
    QCOMPARE(rectOf(host, 4).top, 1176.f);
    QCOMPARE(rectOf(host, 5).top, 1752.f);
    QCOMPARE(rectOf(host, 17), (ItemRect{24, 5208, 3144, 288}));
    QCOMPARE(rectOf(host, 18), (ItemRect{-100, -100, 0, 0}));

    // The File rows replace the list's Tops and Heights by scaled direct values.
    runSetUp(host, 86, 6);
    QCOMPARE(rectOf(host, 1), (ItemRect{24, 348, 3828, 768}));
    QCOMPARE(rectOf(host, 6).top, float(5235 * 0.8));

    // Each top is made whole before the next is derived from it: at 0.81 the
    // step of 255.15 loses its fraction on every entry (24 + 23 x 255), where
    // rounding the exact product once would give 5893.
    RecordingPanelHost drift;
    drift.m_scaleY = 0.81;
    Tool2JTop(drift, u"O", 33, 21, 30, 30, 30, 0);
    QCOMPARE(rectOf(drift, 1).top, 24.f);
    QCOMPARE(rectOf(drift, 24).top, 5889.f);
    QCOMPARE(rectOf(drift, 24).height, float(315 * 0.81));

    // Halves go to the even neighbour: 22.5 -> 22, 22 + 337.5 -> 360.
    RecordingPanelHost half;
    half.m_scaleY = 0.9;
    Tool2JTop(half, u"2", 100, 25, 30, 25, 30, 0);
    QCOMPARE(rectOf(half, 1).top, 22.f);
    QCOMPARE(rectOf(half, 2).top, 360.f);
}

void TestPanelsL2::gridIsNotMadeWhole()
{
    RecordingPanelHost host;
    Tool2JFang(host, 1, 11, 30, 390, 1620, 1770, 3);
    QCOMPARE(rectOf(host, 9), (ItemRect{3270, 3930, 1620, 1770}));
    QCOMPARE(rectOf(host, 11), (ItemRect{1650, 5700, 1620, 1770}));

    host.m_scaleX = 0.81;
    host.m_scaleY = 0.8;
    Tool2JFang(host, 1, 11, 30, 390, 1620, 1770, 3);
    QCOMPARE(rectOf(host, 2).left, float(1620 * 0.81 + 30 * 0.81)); // 1336.5
    QCOMPARE(rectOf(host, 11).top, float(3 * 1770 * 0.8 + 390 * 0.8));
}

void TestPanelsL2::scrollZonesParkedAtLevelTwo()
{
    RecordingPanelHost host;
    host.m_panel[1] = {0, 0, 4500, 3000};
    const ItemRect parked{-300, -300, 15, 15}; // level 1 parks them at 150 x 150

    // Only -1 lays the zones out; 0 and 1 park them.
    Tool2JTop(host, u"2", 120, 25, 30, 30, 30, -1);
    QCOMPARE(zone(host, ScrollZone::Top), (ItemRect{4230, 0, 270, 1500}));
    QCOMPARE(zone(host, ScrollZone::Bottom), (ItemRect{4230, 1500, 270, 1500}));
    Tool2JTop(host, u"2", 120, 25, 30, 30, 30, 1);
    QCOMPARE(zone(host, ScrollZone::Top), parked);
    QCOMPARE(zone(host, ScrollZone::Bottom), parked);

    // The set-up parks them even for a row without a list, and scaled.
    Tool2JTop(host, u"2", 120, 25, 30, 30, 30, -1);
    host.m_scaleX = 0.8;
    host.m_scaleY = 1.25;
    runSetUp(host, 2314, 9); // a grid only
    QCOMPARE(zone(host, ScrollZone::Top), (ItemRect{-240, -375, 12, 18.75f}));
    QCOMPARE(zone(host, ScrollZone::Bottom), (ItemRect{-240, -375, 12, 18.75f}));
}

void TestPanelsL2::keyWithoutRowLeavesEverythingHidden()
{
    // 231408 opens a sub-menu picture although no row lays out its items;
    // item 8 of tool 1403 has no sub-menu at all.
    QVERIFY(opensSubMenu(231408));
    QVERIFY(opensSubMenu(level2Key(1436, 1)));
    QVERIFY(!opensSubMenu(140308));
    QVERIFY(!opensSubMenu(level2Key(1412, 82)));

    for (auto [tool, item] : {std::pair<int, int>{2314, 8}, {1403, 8}, {1715, 3}, {1501, 1}}) {
        RecordingPanelHost host;
        host.m_scaleX = host.m_scaleY = 0.8;
        Tool2JFang(host, 1, 173, 30, 30, 300, 300, 12); // placed before, so hiding shows
        Tool2JTop(host, u"1", 10, 10, 0, 0, 0, -1);
        runSetUp(host, tool, item);
        for (int i = 1; i <= 173; ++i)
            QCOMPARE(rectOf(host, i), (ItemRect{-100, -100, 0, 0})); // not scaled
        QCOMPARE(zone(host, ScrollZone::Top), (ItemRect{-240, -240, 12, 12}));
        QCOMPARE(host.m_highlightClears[1], 1);
        QCOMPARE(host.m_timer7Enabled, 0);
    }
}

void TestPanelsL2::rowPositions_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("item");
    QTest::addColumn<ItemRect>("rect");
    const struct
    {
        int key, item;
        ItemRect rect;
    } cases[] = {
        // entries below the 70-cell block, out of visual order
        {230219, 73, {30, 2355, 2550, 375}},   {230219, 77, {30, 2745, 2550, 375}},
        {230219, 76, {30, 3870, 2550, 375}},   {230219, 71, {-100, -100, 0, 0}},
        {230220, 78, {30, 2355, 2550, 375}}, // the range gave 2370 first
        {230220, 82, {30, 3870, 2550, 375}},   {112683, 74, {30, 3120, 2550, 375}},
        {130320, 70, {2355, 2100, 195, 195}},  {8613, 3, {30, 2355, 4785, 960}},
        {8613, 4, {-100, -100, 0, 0}},         {14808, 12, {30, 4275, 2190, 375}},
        {14809, 5, {30, 1500, 2355, 360}},     {15675, 27, {1350, 5070, 660, 660}},
        {131803, 10, {1710, 3270, 840, 840}},  {113103, 10, {2010, 3720, 990, 990}},
        {141306, 40, {2550, 8310, 840, 840}},  {143601, 168, {30, 4530, 300, 300}},
        {143601, 167, {3330, 8370, 300, 300}}, {171402, 7, {30, 5190, 3075, 375}},
        {230109, 21, {30, 4500, 4560, 375}},   {230805, 3, {30, 810, 1815, 375}},
    };
    for (const auto &c : cases)
        QTest::addRow("%d/%d", c.key, c.item) << c.key << c.item << c.rect;
}

void TestPanelsL2::rowPositions()
{
    QFETCH(int, key);
    QFETCH(int, item);
    QFETCH(ItemRect, rect);
    RecordingPanelHost host;
    runSetUp(host, std::int16_t(key / 100), std::int16_t(key % 100));
    QCOMPARE(rectOf(host, item), rect);
}

void TestPanelsL2::sharedRowsPlaceAlike()
{
    // Values that the tables give as one row, or as rows written differently
    // with the same placements, at a scale where the forms could drift apart.
    const std::vector<std::vector<int>> groups = {
        {15302, 112502, 113102, 131802, 140302, 141301, 181302, 182401},
        {15301, 15306, 140301, 140306, 182404},
        {141303, 141304, 15304},
        {171401, 171501, 171502},
        {15543, 143443},
        {15675, 112875, 182175},
    };
    for (const auto &group : groups) {
        RecordingPanelHost first;
        first.m_scaleX = 0.85;
        first.m_scaleY = 0.8;
        runSetUp(first, std::int16_t(group[0] / 100), std::int16_t(group[0] % 100));
        for (int key : group) {
            RecordingPanelHost other;
            other.m_scaleX = 0.85;
            other.m_scaleY = 0.8;
            runSetUp(other, std::int16_t(key / 100), std::int16_t(key % 100));
            QVERIFY2(other.m_items[1] == first.m_items[1], qPrintable(QString::number(key)));
        }
    }
}

void TestPanelsL2::demonstrationStopsAtItem87()
{
    RecordingPanelHost demo(PanelFlavour::Demonstration);
    demo.m_panel[1] = {1000, 500, 3700, 8700};
    demo.m_popupItem2 = 64;
    runSetUp(demo, 1436, 1); // the only row with items above 87
    RecordingPanelHost sim;
    runSetUp(sim, 1436, 1);
    for (int i = 1; i <= 87; ++i) {
        const ItemRect s = rectOf(sim, i);
        QCOMPARE(rectOf(demo, i), (ItemRect{s.left + 1000, s.top + 500, s.width, s.height}));
    }
    QVERIFY(!demo.hasItem(L2, 88));
    QCOMPARE(rectOf(sim, 173), (ItemRect{1530, 4530, 300, 300}));
    for (const auto &w : demo.m_writes)
        QVERIFY(w.index <= 87);
    // Item 0 is never placed by the layouts.
    QCOMPARE(rectOf(demo, 0), (ItemRect{0, 0, 495, 495}));
    QCOMPARE(demo.m_highlightClears[1], 0);
    QCOMPARE(demo.m_timer7Enabled, 1);

    // A grid over 80..90 places 80..87 and ends there.
    RecordingPanelHost grid(PanelFlavour::Demonstration);
    Tool2JFang(grid, 80, 90, 30, 30, 300, 300, 12);
    QCOMPARE(rectOf(grid, 87), (ItemRect{2130, 30, 300, 300}));
}

void TestPanelsL2::demonstrationAimsAtExpectedItem()
{
    // Item 71 of 230227 lies at 30, 2355, 2550 x 375; the panel moves it to
    // 3000, 2000 on the window.
    RecordingPanelHost demo(PanelFlavour::Demonstration);
    demo.m_panel[1] = {2970, -355, 2700, 2800};
    demo.m_pointerX = 5000;
    demo.m_pointerY = 4000;
    demo.m_popupItem2 = 71;
    runSetUp(demo, 2302, 27);
    QCOMPARE(rectOf(demo, 71), (ItemRect{3000, 2000, 2550, 375}));
    QCOMPARE(demo.m_targetX, 4275);
    QCOMPARE(demo.m_targetY, 2188); // 2187.5 to the even neighbour
    QCOMPARE(demo.m_shape1, (ItemRect{3000, 2000, 2550, 375}));
    QCOMPARE(demo.m_stepY, std::int16_t(-130));
    QCOMPARE(demo.m_stepX, std::int16_t(-52));
    QVERIFY(qAbs(demo.m_stepLen - 130.11) < 0.01);
    QCOMPARE(demo.m_timer7Enabled, 1);
    QCOMPARE(demo.m_timer6Enabled, 0);
    // Hidden items are moved too, and -100 is not scaled.
    QCOMPARE(rectOf(demo, 72), (ItemRect{2870, -455, 0, 0}));

    // A value without a row: the pointer aims at the moved hidden place.
    RecordingPanelHost empty(PanelFlavour::Demonstration);
    empty.m_scaleX = empty.m_scaleY = 1.5;
    empty.m_panel[1] = {4000, 3000, 2000, 2000};
    empty.m_popupItem2 = 5;
    runSetUp(empty, 2314, 8);
    QCOMPARE(empty.m_shape1, (ItemRect{3900, 2900, 0, 0}));
    QCOMPARE(empty.m_targetX, 3900);
    QCOMPARE(empty.m_targetY, 2900);
}

void TestPanelsL2::demonstrationMissingItemKeepsPreviousTarget()
{
    // Item 91 of the gallery exists only in the simulated window.
    RecordingPanelHost demo(PanelFlavour::Demonstration);
    demo.m_panel[1] = {0, 0, 3700, 8700};
    demo.m_targetX = 1000;
    demo.m_targetY = 2000;
    demo.m_shape1 = {1, 2, 3, 4};
    demo.m_pointerX = 4000;
    demo.m_pointerY = 2000;
    demo.m_popupItem2 = 91;
    runSetUp(demo, 1436, 1);
    QCOMPARE(demo.m_targetX, 1000);
    QCOMPARE(demo.m_shape1, (ItemRect{1, 2, 3, 4}));
    QCOMPARE(demo.m_stepX, std::int16_t(-200)); // 3000 / 15, toward the old target
    QCOMPARE(demo.m_stepY, std::int16_t(0));
    QCOMPARE(demo.m_timer7Enabled, 1);
}

void TestPanelsL2::demonstrationPointerOnTarget()
{
    // dx = dy = 0: the travel takes no step on either axis.
    RecordingPanelHost demo(PanelFlavour::Demonstration);
    demo.m_panel[1] = {0, 0, 3000, 3000};
    demo.m_popupItem2 = 1;
    demo.m_stepX = 7;
    demo.m_stepY = 9;
    demo.m_pointerX = 990; // centre of item 1 of 230112: 30 + 960, 435 + 187.5 -> 622
    demo.m_pointerY = 622;
    runSetUp(demo, 2301, 12);
    QCOMPARE(demo.m_targetX, 990);
    QCOMPARE(demo.m_targetY, 622);
    QCOMPARE(demo.m_stepX, std::int16_t(0));
    QCOMPARE(demo.m_stepY, std::int16_t(0));
    QCOMPARE(demo.m_stepLen, 0.0);
}

QTEST_GUILESS_MAIN(TestPanelsL2)
#include "tst_panels_l2.moc"
