/*
 * Tests the ribbon layout routines against a RecordingRibbonHost, which stores every hot spot
 * property write and can be made to fail picture loads. Each test sets RibbonTab and scale on a
 * fresh host and calls ToolCSH for tabs 1 to 8 or ToolCSHGeshi for any other tab. Fixed spots 61
 * to 96 are tested by calling ElseToolCSH directly. Hot spots 0 to 60 are then read back as Left,
 * Top, Width, Height rectangles in twips. The tests check strip picture paths, parking of unused
 * spots, independence from the previous tab, repeat calls, per-axis scaling, behaviour when a
 * strip fails to load, a table of expected positions and the expected overlapping pairs.
 */
#include "layout/recordingribbonhost.h"
#include "layout/ribbonlayout.h"

#include <QPoint>
#include <QRectF>
#include <QtTest>

#include <algorithm>

#include <array>

using layout::HotSpotProp;
using layout::RecordingRibbonHost;
using layout::RibbonWindow;

namespace {

using Rect = std::array<float, 4>;

// The order of Props fixes the meaning of each Rect slot: 0 Left, 1 Top, 2 Width, 3 Height. Every
// Rect literal in the tests and the QRectF built in statedPositions rely on this order.
constexpr HotSpotProp Props[] = {HotSpotProp::Left, HotSpotProp::Top, HotSpotProp::Width,
                                 HotSpotProp::Height};

// Reads the current value of each property through lblZHU, so the rectangle shows the last write,
// whichever call made it.
Rect rectOf(const RecordingRibbonHost &host, int index)
{
    Rect r;
    for (int p = 0; p < 4; ++p)
        r[p] = host.lblZHU(index, Props[p]);
    return r;
}

// The rectangle a layout leaves on spots its tab does not use: 15 twips negative Left and Top and
// 15 twips Width and Height, each times its axis scale. For example, parked(0.8, 1.25) is {-12,
// -18.75, 12, 18.75}. Building it in float matches the host's values exactly under QCOMPARE.
Rect parked(double scaleX = 1, double scaleY = 1)
{
    return {float(-15 * scaleX), float(-15 * scaleY), float(15 * scaleX), float(15 * scaleY)};
}

// Any tab outside 1..8, including 0, 9 and 10, is sent to ToolCSHGeshi by layOut.
bool isMainTab(int tab)
{
    return tab >= 1 && tab <= 8;
}

// Lays a tab out with the routine its step record would call.
void layOut(RecordingRibbonHost &host, int tab)
{
    // The routines take the tab from the host, so RibbonTab must be set before the call.
    host.RibbonTab = tab;
    if (isMainTab(tab))
        layout::ToolCSH(host);
    else
        layout::ToolCSHGeshi(host);
}

// Covers spots 0..60, the only ones the tab layouts write; spots 61..96 belong to ElseToolCSH.
// Comparing two of these arrays with == compares all 244 floats exactly.
std::array<Rect, 61> tabHotSpots(const RecordingRibbonHost &host)
{
    std::array<Rect, 61> all;
    for (int i = 0; i <= 60; ++i)
        all[i] = rectOf(host, i);
    return all;
}

// The sixteen tabs that have rows; the largest is 18, so arrays indexed directly by tab number
// need 19 entries.
const int AllTabs[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18};

} // namespace

// Qt Test runs each slot once per row added by its _data slot, with QFETCH reading that row's
// columns.
class TstRibbonLayout : public QObject
{
    Q_OBJECT
private slots:
    void stripNames_data();
    void stripNames();
    void tabWithoutRows_data();
    void tabWithoutRows();
    void switchingTabsLeavesNoTrace();
    void tabEightAfterTabOneParksTheRest();
    void repeatedCallsDoNotAddUp_data();
    void repeatedCallsDoNotAddUp();
    void shiftsReadBackTheLeftJustSet();
    void tabLayoutsTouchOnlyZeroToSixty();
    void elseToolCSHLeavesSpareLefts();
    void scaleAppliesPerAxis();
    void missingStripInSimulatedWindow();
    void missingStripInDemonstrationWindow();
    void missingContextualStrip();
    void statedPositions_data();
    void statedPositions();
    void overlapsAreTheKnownOnes_data();
    void overlapsAreTheKnownOnes();
};

// Expected names are six characters: a four-zero prefix and the tab's last two digits, so 5 gives
// "000005" and 123 gives "000023".
void TstRibbonLayout::stripNames_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::newRow("main 1") << 1 << "000001";
    QTest::newRow("main 8") << 8 << "000008";
    QTest::newRow("contextual 11") << 11 << "000011";
    QTest::newRow("B0 gives 10") << 10 << "000010";
    QTest::newRow("B9 gives 19") << 19 << "000019";
    QTest::newRow("zero") << 0 << "000000";
    QTest::newRow("single digit") << 5 << "000005";
    QTest::newRow("last two digits") << 123 << "000023";
}

void TstRibbonLayout::stripNames()
{
    QFETCH(int, tab);
    QFETCH(QString, name);
    QCOMPARE(layout::ribbonStripName(tab), name);

    // Both routines build the path from the window's folder and extension.
    for (bool contextual : {false, true}) {
        // A fresh host for each routine, so pictureLoads holds the one path that call loaded, and
        // PicMenu must show that same path.
        RecordingRibbonHost host;
        host.ToolPicDir = QStringLiteral("D:\\prog\\examdata\\");
        host.RibbonTab = tab;
        if (contextual)
            layout::ToolCSHGeshi(host);
        else
            layout::ToolCSH(host);
        // The path is ToolPicDir concatenated directly with the name and ".mxy", so the folder
        // value carries its own trailing separator.
        QCOMPARE(host.pictureLoads, QStringList{"D:\\prog\\examdata\\" + name + ".mxy"});
        QCOMPARE(host.picMenuPicture, host.pictureLoads.first());
    }
}

// Each row calls a routine with a tab it has no rows for, such as ToolCSH with 0, 9 or a
// contextual tab, and ToolCSHGeshi with 10, 19 or a main tab.
void TstRibbonLayout::tabWithoutRows_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("contextual");
    QTest::newRow("ToolCSH 0") << 0 << false;
    QTest::newRow("ToolCSH 9") << 9 << false;
    QTest::newRow("ToolCSH with a contextual tab") << 11 << false;
    QTest::newRow("ToolCSHGeshi 10") << 10 << true;
    QTest::newRow("ToolCSHGeshi 19") << 19 << true;
    QTest::newRow("ToolCSHGeshi with a main tab") << 1 << true;
}

void TstRibbonLayout::tabWithoutRows()
{
    QFETCH(int, tab);
    QFETCH(bool, contextual);
    RecordingRibbonHost host;
    // Tab 1 fills many spots first, so any spot the call fails to park would still hold tab 1's
    // value and fail the loop below.
    layOut(host, 1); // a tab with many rows first
    host.RibbonTab = tab;
    if (contextual)
        layout::ToolCSHGeshi(host);
    else
        layout::ToolCSH(host);
    // Even with no rows, every spot 0..60 is parked and the strip named for the tab is still
    // loaded and shown.
    for (int i = 0; i <= 60; ++i)
        QCOMPARE(rectOf(host, i), parked());
    QCOMPARE(host.picMenuPicture, host.pictureLoads.last());
    QVERIFY(host.picMenuPicture.endsWith(layout::ribbonStripName(tab) + ".mxy"));
}

void TstRibbonLayout::switchingTabsLeavesNoTrace()
{
    // Whatever tab came before, a layout ends exactly as on a fresh window.
    for (double scale : {1.0, 0.8}) {
        // Indexed by tab number; the entries for 0, 9 and 10 stay value-initialised and are never
        // read.
        std::array<std::array<Rect, 61>, 19> fresh{};
        for (int tab : AllTabs) {
            RecordingRibbonHost host;
            host.ScaleX = host.ScaleY = scale;
            layOut(host, tab);
            fresh[tab] = tabHotSpots(host);
            // Spot 0 is parked in every tab, scaled on both axes.
            QCOMPARE(rectOf(host, 0), parked(scale, scale));
        }
        // All 256 ordered pairs, including a tab laid out twice; QFAIL names the pair and scale
        // that differ from the fresh result.
        for (int before : AllTabs) {
            for (int after : AllTabs) {
                RecordingRibbonHost host;
                host.ScaleX = host.ScaleY = scale;
                layOut(host, before);
                layOut(host, after);
                if (tabHotSpots(host) != fresh[after])
                    QFAIL(qPrintable(QStringLiteral("tab %1 after tab %2 at scale %3")
                                         .arg(after)
                                         .arg(before)
                                         .arg(scale)));
            }
        }
    }
}

// Tab 8 has one row, spot 1, so all of tab 1's spots from 2 to 60 must be parked again.
void TstRibbonLayout::tabEightAfterTabOneParksTheRest()
{
    RecordingRibbonHost host;
    layOut(host, 1);
    layOut(host, 8);
    QCOMPARE(rectOf(host, 1), (Rect{120, 870, 1110, 330}));
    for (int i = 2; i <= 60; ++i)
        QCOMPARE(rectOf(host, i), parked());
}

void TstRibbonLayout::repeatedCallsDoNotAddUp_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<double>("scale");
    for (int tab : {1, 14, 17, 18})
        for (double scale : {1.0, 0.8, 1.25})
            QTest::addRow("tab %d scale %g", tab, scale) << tab << scale;
}

// Matching a single call on a fresh host shows that each layout writes absolute values rather than
// offsets from the current ones. Scales 0.8 and 1.25 make such an offset show as a changed float.
void TstRibbonLayout::repeatedCallsDoNotAddUp()
{
    QFETCH(int, tab);
    QFETCH(double, scale);
    RecordingRibbonHost once;
    once.ScaleX = once.ScaleY = scale;
    layOut(once, tab);
    RecordingRibbonHost twice;
    twice.ScaleX = twice.ScaleY = scale;
    layOut(twice, tab);
    layOut(twice, tab);
    QCOMPARE(tabHotSpots(twice), tabHotSpots(once));
    QCOMPARE(twice.picMenuPicture, once.picMenuPicture);

    // ElseToolCSH appends its writes to propertySets, so after two calls entry first + i is the
    // repeat of entry i and must carry the same twips.
    RecordingRibbonHost fixedTwice;
    fixedTwice.ScaleX = fixedTwice.ScaleY = scale;
    layout::ElseToolCSH(fixedTwice);
    const auto first = fixedTwice.propertySets.size();
    layout::ElseToolCSH(fixedTwice);
    for (qsizetype i = 0; i < first; ++i)
        QCOMPARE(fixedTwice.propertySets[first + i].twips, fixedTwice.propertySets[i].twips);
}

void TstRibbonLayout::shiftsReadBackTheLeftJustSet()
{
    // Tab 17: 1..18 and 24 move one pixel right after their rows, 19..22 do not;
    // 24 is set from 12's row and moves with it; the empty rows 17 and 18 keep
    // their zero size but move off the corner.
    RecordingRibbonHost host;
    // Different X and Y scales make an axis mix-up visible.
    host.ScaleX = 0.8;
    host.ScaleY = 1.25;
    layOut(host, 17);
    QCOMPARE(rectOf(host, 24), rectOf(host, 12));
    // The empty rows end with Left one pixel, 15 twips times 0.8 = 12, and zero Top, Width and
    // Height; at scale 1 this is the {15, 0, 0, 0} in the table below.
    QCOMPARE(rectOf(host, 17), (Rect{12, 0, 0, 0}));
    QCOMPARE(rectOf(host, 18), (Rect{12, 0, 0, 0}));
    // Spot 1 takes 7 pixels from its row plus the one-pixel shift: 105 × 0.8 + 15 × 0.8 = 84 + 12
    // = 96 twips.
    QCOMPARE(host.lblZHU(1, HotSpotProp::Left), float(7 * 15 * 0.8 + 15 * 0.8));
    // Spot 19 keeps its row's 788 pixels unshifted: 788 × 15 × 0.8 = 9456 twips.
    QCOMPARE(host.lblZHU(19, HotSpotProp::Left), float(788 * 15 * 0.8));
    QCOMPARE(rectOf(host, 23), parked(0.8, 1.25));

    // Each shifted Left is written exactly once after its row and only Left moves.
    int leftWrites = 0;
    for (const auto &set : host.propertySets)
        if (set.index == 1)
            leftWrites += set.prop == HotSpotProp::Left;
    // The count would be 4 if the shift were written twice and 2 if it came before the row or was
    // skipped.
    QCOMPARE(leftWrites, 3); // parked, row, shift

    // Tab 18 shifts all 41 and nothing else.
    RecordingRibbonHost t18;
    layOut(t18, 18);
    // At scale 1, spot 1 sits at 120 twips (8 pixels), and spot 41 at 926 pixels is 13890 twips,
    // the same as the table row for tab 18, spot 41.
    QCOMPARE(t18.lblZHU(1, HotSpotProp::Left), 120.0f);
    QCOMPARE(t18.lblZHU(41, HotSpotProp::Left), 926.0f * 15);
    QCOMPARE(rectOf(t18, 42), parked());
}

void TstRibbonLayout::tabLayoutsTouchOnlyZeroToSixty()
{
    // Every write of every tab, parking included, must have an index in 0..60.
    for (int tab : AllTabs) {
        RecordingRibbonHost host;
        layOut(host, tab);
        for (const auto &set : host.propertySets)
            QVERIFY2(set.index >= 0 && set.index <= 60, qPrintable(QString::number(tab)));
    }
    // The contextual layout leaves the panels, the hover picture and PicMenu's place alone.
    RecordingRibbonHost host;
    // Tab 14 is the host's first layout, so 600 and the visible panels are the host's own starting
    // values that ToolCSHGeshi leaves unchanged.
    layOut(host, 14);
    QCOMPARE(host.imgMenuClears, 0);
    QVERIFY(host.pic1JVisible && host.pic2JVisible);
    QCOMPARE(host.picMenuLeft, 600.0f);
    // The main-tab layout closes them and puts PicMenu in the corner.
    layOut(host, 2);
    QCOMPARE(host.imgMenuClears, 1);
    QVERIFY(!host.pic1JVisible && !host.pic2JVisible);
    QCOMPARE(host.picMenuLeft, 0.0f);
    QCOMPARE(host.picMenuTop, 0.0f);
}

void TstRibbonLayout::elseToolCSHLeavesSpareLefts()
{
    // Every write is in 61..96, so none of the tab spots 0..60 is touched.
    RecordingRibbonHost host;
    host.ScaleX = host.ScaleY = 0.8;
    layout::ElseToolCSH(host);
    for (const auto &set : host.propertySets)
        QVERIFY(set.index >= 61 && set.index <= 96);
    for (int i = 61; i <= 96; ++i) {
        // Spots 69..85 get Top, Width and Height but never Left, so their Left keeps whatever
        // value it already had.
        const bool spare = i >= 69 && i <= 85;
        QCOMPARE(host.wasSet(i, HotSpotProp::Left), !spare);
        for (HotSpotProp p : {HotSpotProp::Top, HotSpotProp::Width, HotSpotProp::Height})
            QVERIFY(host.wasSet(i, p));
    }
    // Top of spot 69 is -28 pixels: -420 twips at scale 1, -336 at 0.8.
    QCOMPARE(host.lblZHU(69, HotSpotProp::Top), float(-420 * 0.8));
    // Headers are 48 pixels wide except 65 and 68.
    for (int i = 61; i <= 68; ++i) {
        // Spot 65 is 84 pixels and 68 is 60; at 0.8, 48 pixels is 576 twips.
        const int pixels = i == 65 ? 84 : i == 68 ? 60 : 48;
        QCOMPARE(host.lblZHU(i, HotSpotProp::Width), float(pixels * 15 * 0.8));
    }
    // The band beneath everything, at 12 twips per pixel.
    QCOMPARE(rectOf(host, 96), (Rect{0, 288, 12288, 1644}));
}

void TstRibbonLayout::scaleAppliesPerAxis()
{
    // Left and Width follow ScaleX, Top and Height ScaleY; thirds of a pixel
    // keep their fraction until scaled.
    RecordingRibbonHost host;
    // With ScaleX 2 and ScaleY 1, spot 48's scale-1 {10035, 870, 630, 1170} doubles only Left and
    // Width. Spot 36's Left of 9410 twips (627⅓ pixels) becomes 18820 with no rounding.
    host.ScaleX = 2;
    host.ScaleY = 1;
    layOut(host, 1);
    QCOMPARE(rectOf(host, 48), (Rect{20070, 870, 1260, 1170}));
    QCOMPARE(host.lblZHU(36, HotSpotProp::Left), 18820.0f);
    QCOMPARE(rectOf(host, 0), (Rect{-30, -15, 30, 15}));
    // Tab 14's spot 58 at scale 1 is {1650, 1515, 300, 300}, so only Left and Width double here.
    layOut(host, 14);
    QCOMPARE(rectOf(host, 58), (Rect{3300, 1515, 600, 300}));
}

void TstRibbonLayout::missingStripInSimulatedWindow()
{
    RecordingRibbonHost reference;
    layOut(reference, 3);

    RecordingRibbonHost host;
    layOut(host, 1);
    const QString oldPicture = host.picMenuPicture;
    // Loading this path fails. In FrmMain, ToolCSH still returns true, PicMenu keeps its old
    // picture, the rows are laid out as normal and the panels are closed.
    host.brokenPictures << host.ToolPicDir + "000003.mxy";
    host.RibbonTab = 3;
    QVERIFY(layout::ToolCSH(host, RibbonWindow::FrmMain));
    QCOMPARE(host.picMenuPicture, oldPicture);
    QCOMPARE(tabHotSpots(host), tabHotSpots(reference));
    QVERIFY(!host.pic1JVisible && !host.pic2JVisible);
}

void TstRibbonLayout::missingStripInDemonstrationWindow()
{
    RecordingRibbonHost host;
    layOut(host, 1);
    const auto tabOne = tabHotSpots(host);
    const QString oldPicture = host.picMenuPicture;
    host.pic1JVisible = host.pic2JVisible = true;
    host.picMenuLeft = host.picMenuTop = 300;
    host.brokenPictures << host.ToolPicDir + "000008.mxy";
    host.RibbonTab = 8;
    // In FrmYanShi, the failed load returns false. The clear and the panel and PicMenu reset
    // before the load have run (the second clear after tab 1's), while the hot spots still hold
    // tab 1.
    QVERIFY(!layout::ToolCSH(host, RibbonWindow::FrmYanShi));
    // The steps before the strip have run, nothing after it.
    QCOMPARE(host.imgMenuClears, 2);
    QVERIFY(!host.pic1JVisible && !host.pic2JVisible);
    QCOMPARE(host.picMenuLeft, 0.0f);
    QCOMPARE(host.picMenuTop, 0.0f);
    QCOMPARE(host.picMenuPicture, oldPicture);
    QCOMPARE(tabHotSpots(host), tabOne);

    // With the strip present the demonstration window lays out like the other.
    host.brokenPictures.clear();
    // Retrying on the same host after the failure gives the same hot spots as a fresh tab 8
    // layout.
    QVERIFY(layout::ToolCSH(host, RibbonWindow::FrmYanShi));
    RecordingRibbonHost reference;
    layOut(reference, 8);
    QCOMPARE(tabHotSpots(host), tabHotSpots(reference));
}

void TstRibbonLayout::missingContextualStrip()
{
    RecordingRibbonHost reference;
    layOut(reference, 17);

    RecordingRibbonHost host;
    layOut(host, 12);
    const QString oldPicture = host.picMenuPicture;
    // ToolCSHGeshi, like ToolCSH in FrmMain, keeps the old picture when the strip is missing and
    // still lays out every row.
    host.brokenPictures << host.ToolPicDir + "000017.mxy";
    layOut(host, 17);
    QCOMPARE(host.picMenuPicture, oldPicture);
    QCOMPARE(tabHotSpots(host), tabHotSpots(reference));
}

void TstRibbonLayout::statedPositions_data()
{
    // A few hot spots of every tab, in twips at scale 1 (design pixels times
    // 15), as the tab's own table gives them: the first and last rows, rows
    // with a fraction of a pixel, rows that touch a neighbour, the grid of
    // tab 14, the shifted rows of tabs 17 and 18, and spots a tab leaves
    // parked or empty.
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRectF>("twips"); // Left, Top, Width, Height
    const QRectF parked(-15, -15, 15, 15);
    struct Row
    {
        int tab;
        int index;
        QRectF twips;
    };
    const Row rows[] = {
        {1, 1, {120, 870, 630, 570}},
        {1, 3, {750, 870, 330, 330}},
        {1, 36, {9410, 870, 630, 1080}},
        {1, 37, parked},
        {1, 48, {10035, 870, 630, 1170}},
        {1, 60, {12900, 1200, 750, 330}},
        {2, 1, {2175, 1440, 630, 570}},
        {2, 9, {4270, 870, 630, 1170}},
        {2, 24, parked},
        {2, 35, {12495, 1530, 900, 330}},
        {3, 1, {120, 870, 795, 1170}},
        {3, 12, {11475, 915, 225, 315}},
        {3, 13, {11475, 1215, 225, 285}},
        {3, 20, {14115, 2055, 225, 210}},
        {3, 21, parked},
        {4, 1, {120, 870, 630, 1170}},
        {4, 4, {3345, 945, 840, 840}},
        {4, 5, {4185, 945, 840, 840}},
        {4, 20, {14820, 1845, 255, 180}},
        {5, 1, {120, 870, 795, 1170}},
        {5, 3, {2015, 870, 1110, 1170}},
        {5, 8, {4935, 1590, 1380, 195}},
        {5, 11, {6600, 1590, 1545, 195}},
        {5, 12, parked},
        {6, 5, {3130, 870, 630, 1170}},
        {6, 12, {7710, 1455, 630, 570}},
        {6, 16, {7710, 870, 630, 570}},
        {7, 1, {120, 870, 795, 1170}},
        {7, 10, {5355, 930, 645, 195}},
        {7, 17, {10080, 910, 1110, 330}},
        {7, 21, {12270, 870, 630, 1170}},
        {8, 1, {120, 870, 1110, 330}},
        {8, 2, parked},
        {11, 1, {165, 930, 915, 195}},
        {11, 14, {8910, 1230, 225, 315}},
        {11, 32, {10965, 2055, 225, 210}},
        {12, 1, {120, 870, 630, 1170}},
        {12, 3, parked},
        {12, 46, {14460, 870, 450, 330}},
        {13, 1, {120, 870, 900, 330}},
        {13, 23, {11550, 870, 900, 330}},
        {13, 35, {15045, 2055, 225, 210}},
        {14, 1, {5715, 870, 1275, 330}},
        {14, 40, {1965, 1515, 225, 285}},
        {14, 41, {150, 915, 300, 300}},
        {14, 46, {1650, 915, 300, 300}},
        {14, 47, {150, 1215, 300, 300}},
        {14, 58, {1650, 1515, 300, 300}},
        {14, 59, parked},
        {15, 1, {120, 870, 795, 585}},
        {15, 11, {5970, 945, 1080, 840}},
        {15, 22, {14175, 870, 795, 1170}},
        {16, 1, {120, 870, 795, 1170}},
        {16, 6, {0, 0, 0, 0}},
        {16, 17, {13755, 1515, 225, 285}},
        {17, 1, {120, 870, 1980, 390}},
        {17, 16, {9585, 870, 630, 1170}},
        {17, 17, {15, 0, 0, 0}},
        {17, 19, {11820, 870, 630, 1170}},
        {17, 23, parked},
        {17, 24, {6570, 870, 795, 1170}},
        {17, 27, {10215, 1530, 1110, 330}},
        {18, 1, {120, 870, 1980, 390}},
        {18, 20, {9570, 870, 315, 330}},
        {18, 41, {13890, 2055, 225, 210}},
        {18, 42, parked},
    };
    // Row names carry the tab and spot, so a failure names the exact hot spot.
    for (const Row &r : rows)
        QTest::addRow("tab %d hot spot %d", r.tab, r.index) << r.tab << r.index << r.twips;
}

void TstRibbonLayout::statedPositions()
{
    QFETCH(int, tab);
    QFETCH(int, index);
    QFETCH(QRectF, twips);
    RecordingRibbonHost host;
    layOut(host, tab);
    // Converts the float slots in Props order into a QRectF so the comparison reads the same as
    // the table.
    const Rect r = rectOf(host, index);
    QCOMPARE(QRectF(r[0], r[1], r[2], r[3]), twips);
}

void TstRibbonLayout::overlapsAreTheKnownOnes_data()
{
    // Hot spots of one tab that share some area (more than an edge), each
    // pair as its tab's table has them: a wrong Left or Top in a table
    // shows as a pair that appears or goes away.
    QTest::addColumn<QList<QPoint>>("pairs");
    QTest::addColumn<int>("tab");
    using P = QList<QPoint>;
    QTest::newRow("tab 1") << P{{9, 10},  {12, 17}, {20, 23}, {29, 30},
                                {30, 31}, {31, 32}, {36, 48}, {59, 60}}
                           << 1;
    QTest::newRow("tab 2") << P{{8, 9}} << 2;
    QTest::newRow("tab 3") << P{{12, 13}} << 3;
    QTest::newRow("tab 4") << P{{10, 11}} << 4;
    QTest::newRow("tab 5") << P{} << 5;
    QTest::newRow("tab 6") << P{{4, 5}} << 6;
    QTest::newRow("tab 7") << P{{8, 10}} << 7;
    QTest::newRow("tab 8") << P{} << 8;
    QTest::newRow("tab 11") << P{{14, 15}} << 11;
    QTest::newRow("tab 12") << P{{15, 16}, {15, 17}, {18, 19}, {18, 20}, {23, 24},
                                 {25, 32}, {26, 27}, {28, 32}, {34, 35}, {34, 36},
                                 {37, 38}, {37, 39}, {42, 46}}
                            << 12;
    QTest::newRow("tab 13") << P{{23, 33}, {24, 34}} << 13;
    QTest::newRow("tab 14") << P{{20, 29}, {21, 30}} << 14;
    QTest::newRow("tab 15") << P{} << 15;
    QTest::newRow("tab 16") << P{} << 16;
    QTest::newRow("tab 17") << P{{1, 2}, {6, 8}, {12, 24}} << 17;
    QTest::newRow("tab 18") << P{{1, 2},   {9, 10},  {18, 19}, {26, 30}, {28, 31},
                                 {33, 34}, {33, 35}, {36, 37}, {36, 38}}
                            << 18;
}

void TstRibbonLayout::overlapsAreTheKnownOnes()
{
    QFETCH(QList<QPoint>, pairs);
    QFETCH(int, tab);
    RecordingRibbonHost host;
    layOut(host, tab);
    const auto hot = tabHotSpots(host);
    QList<QPoint> found;
    // Pairs are collected with a < b, in ascending a and then b, so each expected list must use
    // that order.
    for (int a = 1; a <= 60; ++a) {
        for (int b = a + 1; b <= 60; ++b) {
            const Rect &p = hot[a];
            const Rect &q = hot[b];
            // Parked spots are skipped, because all of them share the same rectangle and would
            // overlap each other.
            if (p == parked() || q == parked())
                continue;
            // The strict > keeps rectangles that only touch apart. Tab 4's spot 4 ends at 3345 +
            // 840 = 4185, exactly where spot 5 begins, and is not reported.
            const bool across = std::min(p[0] + p[2], q[0] + q[2]) > std::max(p[0], q[0]);
            const bool down = std::min(p[1] + p[3], q[1] + q[3]) > std::max(p[1], q[1]);
            if (across && down)
                found.append({a, b});
        }
    }
    const auto text = [](const QList<QPoint> &list) {
        QStringList out;
        for (const QPoint &p : list)
            out << QStringLiteral("%1/%2").arg(p.x()).arg(p.y());
        return out.join(u' ');
    };
    QVERIFY2(
        found == pairs,
        qPrintable(QStringLiteral("overlapping: %1; known: %2").arg(text(found), text(pairs))));
}

// Runs the tests under a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TstRibbonLayout)
#include "tst_ribbonlayout.moc"
