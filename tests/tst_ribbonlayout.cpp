#include "layout/recordingribbonhost.h"
#include "layout/ribbonlayout.h"

#include <QtTest>

#include <array>

using layout::HotSpotProp;
using layout::RecordingRibbonHost;
using layout::RibbonWindow;

namespace {

using Rect = std::array<float, 4>;

constexpr HotSpotProp Props[] = {HotSpotProp::Left, HotSpotProp::Top, HotSpotProp::Width,
                                 HotSpotProp::Height};

Rect rectOf(const RecordingRibbonHost &host, int index)
{
    Rect r;
    for (int p = 0; p < 4; ++p)
        r[p] = host.lblZHU(index, Props[p]);
    return r;
}

Rect parked(double scaleX = 1, double scaleY = 1)
{
    return {float(-15 * scaleX), float(-15 * scaleY), float(15 * scaleX), float(15 * scaleY)};
}

bool isMainTab(int tab)
{
    return tab >= 1 && tab <= 8;
}

// Lays a tab out with the routine its step record would call.
void layOut(RecordingRibbonHost &host, int tab)
{
    host.RibbonTab = tab;
    if (isMainTab(tab))
        layout::ToolCSH(host);
    else
        layout::ToolCSHGeshi(host);
}

std::array<Rect, 61> tabHotSpots(const RecordingRibbonHost &host)
{
    std::array<Rect, 61> all;
    for (int i = 0; i <= 60; ++i)
        all[i] = rectOf(host, i);
    return all;
}

const int AllTabs[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18};

} // namespace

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
};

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
        RecordingRibbonHost host;
        host.ToolPicDir = QStringLiteral("D:\\prog\\examdata\\");
        host.RibbonTab = tab;
        if (contextual)
            layout::ToolCSHGeshi(host);
        else
            layout::ToolCSH(host);
        QCOMPARE(host.pictureLoads, QStringList{"D:\\prog\\examdata\\" + name + ".mxy"});
        QCOMPARE(host.picMenuPicture, host.pictureLoads.first());
    }
}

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
    layOut(host, 1); // a tab with many rows first
    host.RibbonTab = tab;
    if (contextual)
        layout::ToolCSHGeshi(host);
    else
        layout::ToolCSH(host);
    for (int i = 0; i <= 60; ++i)
        QCOMPARE(rectOf(host, i), parked());
    QCOMPARE(host.picMenuPicture, host.pictureLoads.last());
    QVERIFY(host.picMenuPicture.endsWith(layout::ribbonStripName(tab) + ".mxy"));
}

void TstRibbonLayout::switchingTabsLeavesNoTrace()
{
    // Whatever tab came before, a layout ends exactly as on a fresh window.
    for (double scale : {1.0, 0.8}) {
        std::array<std::array<Rect, 61>, 19> fresh{};
        for (int tab : AllTabs) {
            RecordingRibbonHost host;
            host.ScaleX = host.ScaleY = scale;
            layOut(host, tab);
            fresh[tab] = tabHotSpots(host);
            QCOMPARE(rectOf(host, 0), parked(scale, scale));
        }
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
    host.ScaleX = 0.8;
    host.ScaleY = 1.25;
    layOut(host, 17);
    QCOMPARE(rectOf(host, 24), rectOf(host, 12));
    QCOMPARE(rectOf(host, 17), (Rect{12, 0, 0, 0}));
    QCOMPARE(rectOf(host, 18), (Rect{12, 0, 0, 0}));
    QCOMPARE(host.lblZHU(1, HotSpotProp::Left), float(7 * 15 * 0.8 + 15 * 0.8));
    QCOMPARE(host.lblZHU(19, HotSpotProp::Left), float(788 * 15 * 0.8));
    QCOMPARE(rectOf(host, 23), parked(0.8, 1.25));

    // Each shifted Left is written exactly once after its row and only Left moves.
    int leftWrites = 0;
    for (const auto &set : host.propertySets)
        if (set.index == 1)
            leftWrites += set.prop == HotSpotProp::Left;
    QCOMPARE(leftWrites, 3); // parked, row, shift

    // Tab 18 shifts all 41 and nothing else.
    RecordingRibbonHost t18;
    layOut(t18, 18);
    QCOMPARE(t18.lblZHU(1, HotSpotProp::Left), 120.0f);
    QCOMPARE(t18.lblZHU(41, HotSpotProp::Left), 926.0f * 15);
    QCOMPARE(rectOf(t18, 42), parked());
}

void TstRibbonLayout::tabLayoutsTouchOnlyZeroToSixty()
{
    for (int tab : AllTabs) {
        RecordingRibbonHost host;
        layOut(host, tab);
        for (const auto &set : host.propertySets)
            QVERIFY2(set.index >= 0 && set.index <= 60, qPrintable(QString::number(tab)));
    }
    // The contextual layout leaves the panels, the hover picture and PicMenu's place alone.
    RecordingRibbonHost host;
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
    RecordingRibbonHost host;
    host.ScaleX = host.ScaleY = 0.8;
    layout::ElseToolCSH(host);
    for (const auto &set : host.propertySets)
        QVERIFY(set.index >= 61 && set.index <= 96);
    for (int i = 61; i <= 96; ++i) {
        const bool spare = i >= 69 && i <= 85;
        QCOMPARE(host.wasSet(i, HotSpotProp::Left), !spare);
        for (HotSpotProp p : {HotSpotProp::Top, HotSpotProp::Width, HotSpotProp::Height})
            QVERIFY(host.wasSet(i, p));
    }
    QCOMPARE(host.lblZHU(69, HotSpotProp::Top), float(-420 * 0.8));
    // Headers are 48 pixels wide except 65 and 68.
    for (int i = 61; i <= 68; ++i) {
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
    host.ScaleX = 2;
    host.ScaleY = 1;
    layOut(host, 1);
    QCOMPARE(rectOf(host, 48), (Rect{20070, 870, 1260, 1170}));
    QCOMPARE(host.lblZHU(36, HotSpotProp::Left), 18820.0f);
    QCOMPARE(rectOf(host, 0), (Rect{-30, -15, 30, 15}));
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
    host.brokenPictures << host.ToolPicDir + "000017.mxy";
    layOut(host, 17);
    QCOMPARE(host.picMenuPicture, oldPicture);
    QCOMPARE(tabHotSpots(host), tabHotSpots(reference));
}

QTEST_GUILESS_MAIN(TstRibbonLayout)
#include "tst_ribbonlayout.moc"
