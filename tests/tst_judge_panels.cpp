/*
 * Checks the judge's two-level tool panels. It builds six-digit item codes and chooses the
 * pictures and places shown when hovering an item. It decides which codes open a level-2 menu and
 * where that menu goes, and whether a pick on either level meets the step's descriptor. The pick
 * tests run against FakeJudgeHost, which holds the step records and logs "next", or "go:" plus a
 * target, as the steps advance. init resets the shared app state and sets both scales to 1 before
 * every test, so no test sees another's settings.
 */
#include "judgefake.h"

#include "common/appstate.h"
#include "judge/paneljudge.h"

#include <QtTest>

using namespace judge;

class TstJudgePanels : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetAppState();
        app().cfg.ScaleX = 1;
        app().cfg.ScaleY = 1;
    }
    void codes();
    void level1Hover_data();
    void level1Hover();
    void level1HoverPlaces();
    void subMenuTable();
    void level2Placement();
    void level1Pick_data();
    void level1Pick();
    void level1PickReadsLaterSlotsFromTheNewStep();
    void level1PickDTest();
    void level2Hover_data();
    void level2Hover();
    void level2Pick_data();
    void level2Pick();
};

// The tool id is padded to four digits and the item adds its last two, so 136 and 105 give "0136"
// + "05". 1126 is already four digits.
void TstJudgePanels::codes()
{
    QCOMPARE(itemCode(156, 75), QStringLiteral("015675"));
    QCOMPARE(itemCode(136, 105), QStringLiteral("013605"));
    QCOMPARE(itemCode(1126, 83), QStringLiteral("112683"));
    QCOMPARE(itemCode(86, 6), QStringLiteral("008606"));
}

// The last picture is the one left once all candidates load. Tools 125 and 2099 both fall back to
// tool 101's set. toolId 207 on tab 2 uses the 136 set, where 88, 99 and 100 move to 137 but 5 and
// 98 stay on 136. For tool 136 itself, item 105 becomes 137 with its last two digits. A column-96
// "D" descriptor naming the hovered item swaps the picture for "988" plus the descriptor's last
// three characters, and it leaves other items alone.
void TstJudgePanels::level1Hover_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("toolId");
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("last"); // the picture that stays when all load
    const QString none = makeRecord({});
    QTest::newRow("item code") << 4 << 153 << 53 << 1 << none << "015304";
    QTest::newRow("tool 101 set") << 3 << 125 << 25 << 1 << none << "010103";
    QTest::newRow("pop-up 2099") << 12 << 2099 << -1 << 1 << none << "010112";
    QTest::newRow("136 set 5") << 5 << 207 << 7 << 2 << none << "013605";
    QTest::newRow("136 set 88") << 88 << 207 << 7 << 2 << none << "013788";
    QTest::newRow("136 set 98") << 98 << 207 << 7 << 2 << none << "013698";
    QTest::newRow("136 set 99") << 99 << 207 << 7 << 2 << none << "013799";
    QTest::newRow("136 set 100") << 100 << 207 << 7 << 2 << none << "013700";
    QTest::newRow("tool 136 item 5") << 5 << 136 << 36 << 1 << none << "013605";
    QTest::newRow("tool 136 item 105") << 105 << 136 << 36 << 1 << none << "013705";
    QTest::newRow("live preview") << 4 << 153 << 53 << 1 << makeRecord({{96, "D015304123"}})
                                  << "988123";
    QTest::newRow("preview other item")
        << 5 << 153 << 53 << 1 << makeRecord({{96, "D015304123"}}) << "015305";
}

void TstJudgePanels::level1Hover()
{
    QFETCH(int, index);
    QFETCH(int, toolId);
    QFETCH(int, open);
    QFETCH(int, tab);
    QFETCH(QString, record);
    QFETCH(QString, last);
    const Level1Hover h = judge::level1Hover(index, toolId, open, tab, 0, record);
    QCOMPARE(h.pictures.last(), last);
}

// Tool 204 places item 37 at left 1 and top 1, but item 81 at left 81. Tool 86 places item 12 at
// left 4 and top 12. A fifth argument of 3 hides the second panel for item 7 but not for item 3.
void TstJudgePanels::level1HoverPlaces()
{
    Level1Hover h = judge::level1Hover(37, 204, 4, 2, 0, {});
    QCOMPARE(h.leftOf, 1);
    QCOMPARE(h.topOf, 1);
    QCOMPARE(h.pictures.first(), QStringLiteral("020437"));
    h = judge::level1Hover(81, 204, 4, 2, 0, {});
    QCOMPARE(h.leftOf, 81);
    h = judge::level1Hover(12, 86, 86, 1, 0, {});
    QCOMPARE(h.leftOf, 4);
    QCOMPARE(h.topOf, 12);
    QCOMPARE(h.pictures.first(), QStringLiteral("008612"));
    QVERIFY(judge::level1Hover(7, 156, 56, 1, 3, {}).hidePanel2);
    QVERIFY(!judge::level1Hover(3, 156, 56, 1, 3, {}).hidePanel2);
}

// Scanning all 240000 codes of tools 0 to 2399 pins the table at exactly 125 sub-menu codes, so
// adding or removing one shows up here.
void TstJudgePanels::subMenuTable()
{
    int count = 0;
    for (int tool = 0; tool < 2400; ++tool)
        for (int item = 0; item < 100; ++item)
            count += opensSubMenu(itemCode(tool, item)) ? 1 : 0;
    QCOMPARE(count, 125);
    QVERIFY(opensSubMenu("015675"));
    QVERIFY(!opensSubMenu("015674"));
}

// The level-1 panel is at (1000, 2000, 3000, 4000) and the item at (30, 600), 2900 by 300.
// "015675" opens at the panel's right edge less 15 (3985) and at the item's top (2000 + 600).
// "230215" opens at the item's left (1030) and bottom (2000 + 600 + 300).
void TstJudgePanels::level2Placement()
{
    const QRectF pic1j(1000, 2000, 3000, 4000);
    const QRectF item(30, 600, 2900, 300);
    QCOMPARE(placeLevel2("008606", pic1j, item, 500, 500), QPointF(2010, 660));
    QCOMPARE(placeLevel2("230215", pic1j, item, 500, 500), QPointF(1030, 2900));
    QCOMPARE(placeLevel2("015675", pic1j, item, 500, 500), QPointF(3985, 2600));
    // Ends exactly at the bottom limit: stays; one twip more: raised.
    QCOMPARE(placeLevel2("015675", pic1j, item, 500, 6340), QPointF(3985, 2600));
    // The bottom limit here is 2600 + 6340 = 8940, so a panel 6341 high is moved up to start at
    // 8940 - 6341.
    QCOMPARE(placeLevel2("015675", pic1j, item, 500, 6341), QPointF(3985, 8940 - 6341));
    // Past the right edge it opens on the left of the level-1 panel.
    QCOMPARE(placeLevel2("015675", QRectF(10000, 2000, 3000, 4000), item, 2400, 500),
             QPointF(10000 - 2400 + 15, 2600));
}

// The descriptor sits at column 86 behind action code 7000. An "H" descriptor naming the picked
// tool and item logs "next", and a letter as its last character logs "go:" with that letter. An
// item that opens a level-2 menu (015675) logs nothing. Index 105 on tool 136 matches both 137 and
// 136 item 05, index 5 does not match 137, and a lower-case "h" matches nothing.
void TstJudgePanels::level1Pick_data()
{
    QTest::addColumn<int>("toolId");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<QString>("log");
    QTest::newRow("item") << 156 << 74 << "H015674000"
                          << "next";
    QTest::newRow("item jump") << 156 << 74 << "H01567400B"
                               << "go:B";
    QTest::newRow("level-2 expected") << 156 << 75 << "H015675020"
                                      << "";
    QTest::newRow("overflow 137") << 136 << 105 << "H013705000"
                                  << "next";
    QTest::newRow("overflow 136 too") << 136 << 105 << "H013605000"
                                      << "next";
    QTest::newRow("137 below 100") << 136 << 5 << "H013705000"
                                   << "";
    QTest::newRow("208") << 207 << 112 << "H020812000"
                         << "next";
    QTest::newRow("lower-case kind") << 156 << 74 << "h015674000"
                                     << "";
}

void TstJudgePanels::level1Pick()
{
    QFETCH(int, toolId);
    QFETCH(int, index);
    QFETCH(QString, descriptor);
    QFETCH(QString, log);
    // Step 1 holds the descriptor and step 2 is empty, so one advance shows as a single log entry.
    FakeJudgeHost h({makeRecord({{8, "7000"}, {86, descriptor}}), makeRecord({})});
    h.tool = toolId;
    h.popup = index;
    judgeLevel1Pick(h, index);
    QCOMPARE(h.log.join(u','), log);
}

void TstJudgePanels::level1PickReadsLaterSlotsFromTheNewStep()
{
    // Both slots of step 1 name the item: the first advances, the later slot
    // is read from step 2, which names it too.
    const QString twice = makeRecord({{8, "7000"}, {125, "H015674000"}, {86, "H015674000"}});
    const QString third = makeRecord({{8, "7000"}, {96, "H015674000"}});
    FakeJudgeHost h({twice, third, makeRecord({})});
    h.tool = 156;
    judgeLevel1Pick(h, 74);
    QCOMPARE(h.step, 3);
}

void TstJudgePanels::level1PickDTest()
{
    // A "D" descriptor at column 96 written as open index and item ("3605") is met by picking item
    // 5 while open index 36 is set.
    FakeJudgeHost h({makeRecord({{8, "7000"}, {96, "D3605xxxxx"}}), makeRecord({})});
    h.tool = 136;
    h.openIndex = 36;
    h.popup = 5;
    judgeLevel1Pick(h, 5);
    QCOMPARE(h.log, QStringList({"next"}));
    // A preview descriptor (tool and item) does not satisfy it.
    FakeJudgeHost p({makeRecord({{8, "7000"}, {96, "D013605123"}}), makeRecord({})});
    p.tool = 136;
    p.openIndex = 36;
    p.popup = 5;
    judgeLevel1Pick(p, 5);
    QVERIFY(p.log.isEmpty());
}

// Some rows give two names, both tried for the same item: index 88 on 1436 yields "013688" and
// then "013788". A code with no row keeps its tool, popup and index, and index 112 keeps only its
// last two digits.
void TstJudgePanels::level2Hover_data()
{
    QTest::addColumn<int>("toolId");
    QTest::addColumn<int>("popup");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("pictures");
    QTest::newRow("shared 015675") << 1401 << 75 << 5 << QStringList{"01567505"};
    QTest::newRow("itself") << 156 << 75 << 5 << QStringList{"01567505"};
    QTest::newRow("112501") << 1125 << 1 << 3 << QStringList{"01530603"};
    QTest::newRow("230109") << 2301 << 9 << 4 << QStringList{"23020904"};
    QTest::newRow("no row") << 1710 << 1 << 12 << QStringList{"17100112"};
    QTest::newRow("no row 112") << 1710 << 1 << 112 << QStringList{"17100112"};
    QTest::newRow("0101 six digits") << 1126 << 83 << 7 << QStringList{"010107"};
    QTest::newRow("143601 5") << 1436 << 1 << 5 << QStringList{"013605"};
    QTest::newRow("143601 88") << 1436 << 1 << 88 << QStringList{"013688", "013788"};
    QTest::newRow("143601 98") << 1436 << 1 << 98 << QStringList{"013698"};
    QTest::newRow("143601 100") << 1436 << 1 << 100 << QStringList{"013600", "013700"};
    QTest::newRow("143601 173") << 1436 << 1 << 173 << QStringList{"013673", "013773"};
    QTest::newRow("file") << 86 << 6 << 2 << QStringList{"00860602"};
}

void TstJudgePanels::level2Hover()
{
    QFETCH(int, toolId);
    QFETCH(int, popup);
    QFETCH(int, index);
    QFETCH(QStringList, pictures);
    QCOMPARE(level2HoverPictures(toolId, popup, index), pictures);
}

// For 1436 the descriptor's item and two digits make the index as (item - 1) x 100 + digits. Item
// 2 with 05 is index 105 and item 2 with 00 is 100, so index 5 matches only item 1. A "D"
// descriptor does not match a level-2 pick, and two slots naming the same pick advance once.
void TstJudgePanels::level2Pick_data()
{
    QTest::addColumn<int>("toolId");
    QTest::addColumn<int>("popup");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("d1");
    QTest::addColumn<QString>("d2");
    QTest::addColumn<QString>("log");
    QTest::newRow("match") << 1126 << 83 << 3 << "H112683030"
                           << ""
                           << "next";
    QTest::newRow("other item") << 1126 << 83 << 4 << "H112683030"
                                << ""
                                << "";
    QTest::newRow("jump") << 1126 << 83 << 3 << "H11268303B"
                          << ""
                          << "go:B";
    QTest::newRow("values") << 156 << 7 << 2 << "H015607020"
                            << ""
                            << "next";
    QTest::newRow("1436 item 2 at 105") << 1436 << 1 << 105 << "H143602050"
                                        << ""
                                        << "next";
    QTest::newRow("1436 item 2 not 5") << 1436 << 1 << 5 << "H143602050"
                                       << ""
                                       << "";
    QTest::newRow("1436 item 1 at 5") << 1436 << 1 << 5 << "H143601050"
                                      << ""
                                      << "next";
    QTest::newRow("1436 item 2 at 100") << 1436 << 1 << 100 << "H143602000"
                                        << ""
                                        << "next";
    QTest::newRow("kind D") << 1126 << 83 << 3 << "D112683030"
                            << ""
                            << "";
    QTest::newRow("two slots, one advance") << 1126 << 83 << 3 << "H112683030"
                                            << "H112683030"
                                            << "next";
}

void TstJudgePanels::level2Pick()
{
    QFETCH(int, toolId);
    QFETCH(int, popup);
    QFETCH(int, index);
    QFETCH(QString, d1);
    QFETCH(QString, d2);
    QFETCH(QString, log);
    // The first descriptor goes to column 125, or a row of zeros when it is empty. replace(85, 10,
    // d2) writes d2 from zero-based 85, which is one-based column 86.
    QString rec = makeRecord({{8, "7000"}, {125, d1.isEmpty() ? "0000000000" : d1}});
    if (!d2.isEmpty())
        rec.replace(85, 10, d2);
    // The next step repeats the descriptors: only PopupItem 0 keeps it from
    // matching again.
    FakeJudgeHost h({rec, rec, rec});
    h.tool = toolId;
    h.popup = popup;
    judgeLevel2Pick(h, index);
    QCOMPARE(h.log.join(u','), log);
}

QTEST_MAIN(TstJudgePanels)
#include "tst_judge_panels.moc"
