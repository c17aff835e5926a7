/*
 * Exercises the ribbon judge's pure helpers and its click handling against a FakeJudgeHost built
 * from step records whose fields are given as column and text pairs. Data-driven slots pair a
 * ribbon index and tab with the expected tool id and branch, the hover picture name and place, and
 * the hint-frame placements. Plain slots check panel placement arithmetic in twips, including
 * scaling. init resets the shared app state and sets both scale factors to 1 before every slot, so
 * a slot that changes ScaleX or ScaleY affects only itself.
 */
#include "judgefake.h"

#include "common/appstate.h"
#include "judge/hintframes.h"
#include "judge/ribbonjudge.h"

#include <QtTest>

using namespace judge;

class TstJudgeRibbon : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every slot. Pinning both scales to 1 keeps the twip numbers in placements and
    // frameLeavesTopStrip free of values left by an earlier slot.
    void init()
    {
        resetAppState();
        app().cfg.ScaleX = 1;
        app().cfg.ScaleY = 1;
    }
    void toolIdsAndBranches_data();
    void toolIdsAndBranches();
    void panelTableHas127Tools();
    void placements();
    void clickJudge();
    void oneClickMayAnswerTwoSteps();
    void hover_data();
    void hover();
    void pageArrows();
    void hintFrames_data();
    void hintFrames();
    void frameLeavesTopStrip();
};

void TstJudgeRibbon::toolIdsAndBranches_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("toolId");
    QTest::addColumn<int>("branch");
    // For ordinary tabs the expected id is tab times 100 plus index: index 2 on tab 1 gives 102,
    // and index 24 on tab 14 gives 1424. Indexes 86, 91, 62 and 75 keep their own number instead.
    QTest::newRow("panel tool") << 2 << 1 << 102 << int(RibbonBranch::Panel);
    QTest::newRow("plain tool") << 1 << 1 << 101 << int(RibbonBranch::Nothing);
    QTest::newRow("contextual") << 24 << 14 << 1424 << int(RibbonBranch::Nothing);
    QTest::newRow("1720 range") << 20 << 17 << 1720 << int(RibbonBranch::Panel);
    QTest::newRow("file") << 86 << 3 << 86 << int(RibbonBranch::FileButton);
    QTest::newRow("quick access") << 91 << 3 << 91 << int(RibbonBranch::QuickAccess);
    QTest::newRow("tab header") << 62 << 1 << 62 << int(RibbonBranch::TabHeader);
    // The header index 62 still maps to id 62 on contextual tab 12, but there it takes no branch,
    // unlike on tab 1.
    QTest::newRow("tab header on contextual") << 62 << 12 << 62 << int(RibbonBranch::Nothing);
    QTest::newRow("parked 75") << 75 << 2 << 75 << int(RibbonBranch::TabHeader);
}

void TstJudgeRibbon::toolIdsAndBranches()
{
    QFETCH(int, index);
    QFETCH(int, tab);
    QFETCH(int, toolId);
    QFETCH(int, branch);
    QCOMPARE(ribbonToolId(index, tab), toolId);
    // The branch is computed from the id produced by ribbonToolId, so a wrong id fails both
    // comparisons.
    QCOMPARE(int(ribbonBranch(toolId, tab)), branch);
}

void TstJudgeRibbon::panelTableHas127Tools()
{
    int count = 0;
    // Counts how many ids below 2000 open a panel. The table must hold exactly 127 of them.
    for (int id = 0; id < 2000; ++id)
        count += toolOpensPanel(id) ? 1 : 0;
    QCOMPARE(count, 127);
    // Spot-checks the 17xx entries: 1707 and 1724 are in the table, 1706 is not.
    QVERIFY(toolOpensPanel(1707) && toolOpensPanel(1724) && !toolOpensPanel(1706));
}

void TstJudgeRibbon::placements()
{
    // Under the pressed picture, raised above the bottom.
    QCOMPARE(panelUnderButton(102, 0, 0, 300, 400, 900, 2000), QPointF(300, 1300));
    // Only the last argument differs from the row above. With 8000 the expected top moves up from
    // 1300 to 970.
    QCOMPARE(panelUnderButton(102, 0, 0, 300, 400, 900, 8000), QPointF(300, 970));
    // Tool 155 gets a fixed point, 9765,930, given the same button arguments that put tool 102 at
    // 300,1300.
    QCOMPARE(panelUnderButton(155, 0, 0, 300, 400, 900, 2000), QPointF(9765, 930));
    QCOMPARE(fitPanelRight(14000, 1360), 14000.0); // ends exactly at 15360
    // Left plus width 14000+1361 passes 15360 by one, so the left edge becomes 15300 minus the
    // width, 13939. At width 1360 it ends exactly on 15360 and is kept.
    QCOMPARE(fitPanelRight(14000, 1361), 15300.0 - 1361);
    // The ribbon band's menu: at the pointer, kept left of 15360.
    QCOMPARE(ribbonBandPanel(15000, 100, 390, 1000), QPointF(14360, 490));
    app().cfg.ScaleX = 1.25;
    // The limit scales with ScaleX. 18000+1300 overflows, so the left edge is 15300*1.25, which is
    // 19125, minus 1300.
    QCOMPARE(fitPanelRight(18000, 1300), 15300 * 1.25 - 1300);
}

void TstJudgeRibbon::clickJudge()
{
    // A slot is H, then the tool id as four digits (0101 for 101, 0062 for 62), then item digits
    // that must be zero. An eleventh character does not stop a match.
    QVERIFY(ribbonSlotMatches("H010100000", 101));
    QVERIFY(ribbonSlotMatches("H0101000003", 101));
    QVERIFY(!ribbonSlotMatches("H010101000", 101)); // a level-1 item: judged in the panel
    // A D prefix never matches here, and neither does another tool id or an empty slot.
    QVERIFY(!ribbonSlotMatches("D010100000", 101));
    QVERIFY(!ribbonSlotMatches("H010100000", 102));
    QVERIFY(ribbonSlotMatches("H006200000", 62));
    QVERIFY(!ribbonSlotMatches("", 0));

    FakeJudgeHost jump({makeRecord({{8, "7000"}, {86, "H01010000C"}})});
    // The last character of the matching column-86 slot, C, is taken as the jump, so the host logs
    // go:C rather than next.
    judgeRibbonClick(jump, 101);
    QCOMPARE(jump.log, QStringList({"go:C"}));
}

void TstJudgeRibbon::oneClickMayAnswerTwoSteps()
{
    const QString slot1 = makeRecord({{8, "7000"}, {125, "H010100000"}});
    const QString slot3 = makeRecord({{8, "7000"}, {96, "H010100000"}});
    const QString other = makeRecord({{8, "0001"}});
    {
        // A step with the slot at column 125 followed by one with the slot at column 96: the
        // single click answers both and ends on step 3.
        FakeJudgeHost h({slot1, slot3, other});
        judgeRibbonClick(h, 101);
        QCOMPARE(h.step, 3);
    }
    {
        // Same records in the other order: only the first step is answered, ending on step 2.
        FakeJudgeHost h({slot3, slot1, other});
        judgeRibbonClick(h, 101);
        QCOMPARE(h.step, 2);
    }
}

void TstJudgeRibbon::hover_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("placeAt");
    // The picture name is tab and index as two digits each, followed by 88; tab 12 index 17 gives
    // 121788. placeAt is where the hotspot is drawn, for example 59 at 60, and 3 at 16 on tab 2.
    QTest::newRow("tab 1 hs 1") << 1 << -1 << 1 << false << "010188" << 1;
    QTest::newRow("tab 1 hs 2 at 1") << 2 << -1 << 1 << false << "010288" << 1;
    QTest::newRow("tab 1 hs 59 at 60") << 59 << -1 << 1 << false << "015988" << 60;
    QTest::newRow("tab 2 hs 3 at 16") << 3 << -1 << 2 << false << "020388" << 16;
    QTest::newRow("tab 12 hs 17 at 15") << 17 << -1 << 12 << false << "121788" << 15;
    // On tab 3, index 2 is placed on itself, unlike on tab 1 where it goes to 1.
    QTest::newRow("tab 3 no pairs") << 2 << -1 << 3 << false << "030288" << 2;
    // Index 89 uses 00 for its tab in the picture name and is placed at 88.
    QTest::newRow("89 at 88") << 89 << -1 << 5 << false << "008988" << 88;
    QTest::newRow("header") << 63 << -1 << 1 << false << "006388" << 63;
    // While index 33 is open, pointing at 96 gives no picture and placeAt -1 but is not ignored.
    // Pointing at the open index itself is ignored.
    QTest::newRow("band") << 96 << 33 << 1 << false << "" << -1;
    QTest::newRow("open one") << 33 << 33 << 1 << true << "" << -1;
}

void TstJudgeRibbon::hover()
{
    QFETCH(int, index);
    QFETCH(int, open);
    QFETCH(int, tab);
    QFETCH(bool, ignore);
    QFETCH(QString, picture);
    QFETCH(int, placeAt);
    const RibbonHover h = ribbonHover(index, open, tab);
    QCOMPARE(h.ignore, ignore);
    QCOMPARE(h.picture, picture);
    QCOMPARE(h.placeAt, placeAt);
}

void TstJudgeRibbon::pageArrows()
{
    // Level-1 names are tab, index and 77 for a true flag. Level-2 names are tab, index, the
    // second index and 00 for a false flag.
    QCOMPARE(level1PageName(3, 16, true), QStringLiteral("031677"));
    QCOMPARE(level2PageName(1, 56, 75, false), QStringLiteral("01567500"));
}

// (frame, target, named at column 86, the pop-up's tool of a hover frame)
using Placements = QList<QList<int>>;

void TstJudgeRibbon::hintFrames_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("toolId");
    QTest::addColumn<Placements>("placements");
    const int sm = int(HintFrame::ShapeMenu);
    const int sm2 = int(HintFrame::ShapeMenu2);
    const int s1j = int(HintFrame::Shape1J);
    const int hover = int(HintFrame::HoverItem);
    // A tab-1 item-5 slot is framed on header 61 while tab 2 is shown, and on button 5 once tab 1
    // is shown.
    QTest::newRow("other tab: header")
        << makeRecord({{96, "H010503000"}}) << 2 << 0 << Placements{{sm, 61, 0, 0}};
    QTest::newRow("tab shown: button")
        << makeRecord({{96, "H010503000"}}) << 1 << 0 << Placements{{sm, 5, 0, 0}};
    // A contextual tab-12 slot draws no frame until tab 12 itself is shown.
    QTest::newRow("contextual not shown")
        << makeRecord({{96, "H120500000"}}) << 1 << 0 << Placements{};
    QTest::newRow("contextual shown")
        << makeRecord({{96, "H120500000"}}) << 12 << 0 << Placements{{sm, 5, 0, 0}};
    QTest::newRow("header by own id") << makeRecord({{96, "H006200000"}}) << 1 << 0 << Placements{};
    // Tab 9's slot seen from tab 1 frames header 69.
    QTest::newRow("tab 9") << makeRecord({{96, "H090100000"}}) << 1 << 0
                           << Placements{{sm, 69, 0, 0}};
    // A column-86 slot uses ShapeMenu2 and sets the second-way flag, here for index 86 on tab 14.
    QTest::newRow("file button") << makeRecord({{86, "H008606000"}}) << 14 << 0
                                 << Placements{{sm2, 86, 1, 0}};
    // An item of tool 0137 is framed on 36, while 0137 itself is framed on 37. Tool 0208's item 12
    // is framed on 7.
    QTest::newRow("0137 item") << makeRecord({{125, "H013703000"}}) << 1 << 0
                               << Placements{{sm, 36, 0, 0}};
    QTest::newRow("0137 itself") << makeRecord({{125, "H013700000"}}) << 1 << 0
                                 << Placements{{sm, 37, 0, 0}};
    QTest::newRow("0208 item") << makeRecord({{125, "H020812000"}}) << 2 << 0
                               << Placements{{sm, 7, 0, 0}};
    // A D slot draws nothing at column 125, but at column 86 it gets the ShapeMenu2 frame on index
    // 1.
    QTest::newRow("D at 125") << makeRecord({{125, "D010100000"}}) << 1 << 0 << Placements{};
    QTest::newRow("D at 86") << makeRecord({{86, "D010100000"}}) << 1 << 0
                             << Placements{{sm2, 1, 1, 0}};
    QTest::newRow("96 then 125") << makeRecord({{96, "H010200000"}, {125, "H010300000"}}) << 1 << 0
                                 << Placements{{sm, 2, 0, 0}, {sm, 3, 0, 0}};
    // A pop-up's item: framed in its open panel; one that opens on pointing
    // also where it will lie, open or not. The second way's are magenta.
    QTest::newRow("pointing pop-up open") << makeRecord({{125, "H200107000"}}) << 1 << 2001
                                          << Placements{{s1j, 7, 0, 0}, {hover, 7, 0, 2001}};
    // With tool 156 open instead of 2001, only the hover frame stays.
    QTest::newRow("pointing pop-up not open")
        << makeRecord({{125, "H200107000"}}) << 1 << 156 << Placements{{hover, 7, 0, 2001}};
    QTest::newRow("pointing pop-up, second way") << makeRecord({{86, "H200107000"}}) << 1 << 2001
                                                 << Placements{{s1j, 7, 1, 0}, {hover, 7, 1, 2001}};
    // An item of a click-opened pop-up is framed only while its own tool, 2303, is open.
    QTest::newRow("click pop-up open")
        << makeRecord({{125, "H230310000"}}) << 1 << 2303 << Placements{{s1j, 10, 0, 0}};
    QTest::newRow("click pop-up not open")
        << makeRecord({{125, "H230310000"}}) << 1 << 156 << Placements{};
    // Item 00: the pop-up is shown for itself, with nothing to pick.
    QTest::newRow("pop-up without item")
        << makeRecord({{125, "H240100000"}, {86, "H200000000"}}) << 1 << 2401 << Placements{};
}

void TstJudgeRibbon::hintFrames()
{
    QFETCH(QString, record);
    QFETCH(int, tab);
    QFETCH(int, toolId);
    QFETCH(Placements, placements);
    Placements got;
    // Flattens each placement into four ints in row order, with the second-way flag as 0 or 1, so
    // one QCOMPARE checks the whole list and its order.
    for (const FramePlacement &p : hintFramePlacements(record, tab, toolId))
        got.append({int(p.frame), p.target, int(p.secondWay), p.tool});
    QCOMPARE(got, placements);
}

void TstJudgeRibbon::frameLeavesTopStrip()
{
    app().cfg.ScaleY = 2;
    // With ScaleY 2, the expected frame top moves down by 30 and its height shrinks by 30, giving
    // 100,230,300,370.
    QCOMPARE(frameAround({100, 200, 300, 400}), (TwipsRect{100, 230, 300, 370}));
}

QTEST_MAIN(TstJudgeRibbon)
#include "tst_judge_ribbon.moc"
