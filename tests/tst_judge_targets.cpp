/*
 * Drives the Label1, Label4, picture and Image6 judges, the drag helpers and ResetPoint against a
 * FakeJudgeHost. The host's log records what each call did: next, go:X for a jump, menu:N, extra
 * or noextra, panel placements and hints. hostWith puts the record under test first and pads it
 * with six filler records, so advancing from the first step lands on a real record. Most slots
 * build one record with makeRecord, call a single handler with button and shift values, then
 * compare the joined log or the host's step number. init resets the app state before every slot,
 * and slots that depend on scaling set ScaleX and ScaleY themselves.
 */
#include "judgefake.h"

#include "common/appstate.h"
#include "judge/picturejudge.h"
#include "judge/targetjudge.h"

#include <QtTest>

using namespace judge;

namespace {

// Code 0001 at column 8 is what the click rows treat as a plain left-click step; here it pads the
// host.
const QString Filler = makeRecord({{8, QStringLiteral("0001")}});

FakeJudgeHost hostWith(const QString &first)
{
    return FakeJudgeHost({first, Filler, Filler, Filler, Filler, Filler, Filler});
}

} // namespace

class TstJudgeTargets : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAppState(); }
    void label1Release_data();
    void label1Release();
    void menuPickThatAdvancesEndsTheRelease();
    void menuOnAClosedWindowTouchesNothingMore();
    void label1DoubleClick_data();
    void label1DoubleClick();
    void label1Hover();
    void label4Press_data();
    void label4Press();
    void band();
    void bandWithOtherShiftDrawsNothing();
    void drag();
    void label4Panels();
    void label4TypedTextAndJump();
    void pictureClicks();
    void pictureDrag_data();
    void pictureDrag();
    void dragMoveHalvesTheDistance();
    void image6OpensEveryH20Panel();
    void resetPointDistance();
};

void TstJudgeTargets::label1Release_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("jump");
    QTest::addColumn<QString>("col86");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("log");

    // Columns feed column 8 (code), 71 (jump character) and 86. Button 1 is left, 2 right and 4
    // middle. Shift follows the row names: 1 Shift, 2 Ctrl, 4 Alt. A jump of 0 means next; any
    // other character turns next into go with that character.
    QTest::newRow("click") << "0001"
                           << "0"
                           << "00000" << 1 << 0 << ""
                           << ""
                           << "next";
    QTest::newRow("click jumps by 71") << "0001"
                                       << "A"
                                       << "00000" << 1 << 0 << ""
                                       << ""
                                       << "go:A";
    // Any modifier, or the right button, fails a 0001 step, and nothing is logged.
    QTest::newRow("click with ctrl") << "0001"
                                     << "0"
                                     << "00000" << 1 << 2 << ""
                                     << ""
                                     << "";
    QTest::newRow("click right") << "0001"
                                 << "0"
                                 << "00000" << 2 << 0 << ""
                                 << ""
                                 << "";
    // 9SBB codes carry the wanted shift and button: 9101 wants shift 1 with button 1, and 9002
    // wants no shift with button 2. Shift 3 fails 9101, and 9999 never matches.
    QTest::newRow("9SBB shift-left") << "9101"
                                     << "0"
                                     << "00000" << 1 << 1 << ""
                                     << ""
                                     << "next";
    QTest::newRow("9SBB shift+ctrl") << "9101"
                                     << "0"
                                     << "00000" << 1 << 3 << ""
                                     << ""
                                     << "";
    QTest::newRow("9SBB right") << "9002"
                                << "4"
                                << "00000" << 2 << 0 << ""
                                << ""
                                << "go:4";
    QTest::newRow("9999 never") << "9999"
                                << "0"
                                << "00000" << 1 << 0 << ""
                                << ""
                                << "";
    // 0003 is the right-click step. Alt still passes, but the left button fails.
    QTest::newRow("right-click alt") << "0003"
                                     << "0"
                                     << "00000" << 2 << 4 << ""
                                     << ""
                                     << "next";
    QTest::newRow("right-click jumps by 71") << "0003"
                                             << "6"
                                             << "00000" << 2 << 0 << ""
                                             << ""
                                             << "go:6";
    QTest::newRow("right-click left") << "0003"
                                      << "0"
                                      << "00000" << 1 << 0 << ""
                                      << ""
                                      << "";
    // Typed steps compare Text1 with the |-separated alternatives, ignoring surrounding spaces and
    // case, so "  B ALT " matches "b alt". Ctrl does not spoil it, and a match logs next even
    // though column 71 holds 5.
    QTest::newRow("typed then click") << "0022"
                                      << "5"
                                      << "00000" << 1 << 2 << "  B ALT "
                                      << "a|b alt"
                                      << "next";
    // x matches neither a nor b, so nothing is logged.
    QTest::newRow("typed wrong") << "0026"
                                 << "0"
                                 << "00000" << 1 << 0 << "x"
                                 << "a|b"
                                 << "";
    // 0028 with the right button logs nothing here, even though the text is right.
    QTest::newRow("typed right button") << "0028"
                                        << "0"
                                        << "00000" << 2 << 0 << "a"
                                        << "a"
                                        << "";
    // Blank text against an empty expected answer counts as correct.
    QTest::newRow("empty answer") << "0022"
                                  << "0"
                                  << "00000" << 1 << 0 << "   "
                                  << ""
                                  << "next";
    // 0020 reacts to button 4 and takes the jump to 7.
    QTest::newRow("typing step jumps") << "0020"
                                       << "7"
                                       << "00000" << 4 << 0 << ""
                                       << ""
                                       << "go:7";
    // 0002 is the double-click step, so a release alone does nothing.
    QTest::newRow("double-click step") << "0002"
                                       << "3"
                                       << "00000" << 1 << 0 << ""
                                       << ""
                                       << "";
    // The menu group logged is the code's second character: 3112 gives 1 and 6000 gives 0. Only
    // the right button opens it.
    QTest::newRow("menu code right") << "3112"
                                     << "0"
                                     << "00000" << 2 << 0 << ""
                                     << ""
                                     << "menu:1";
    QTest::newRow("menu code left") << "3112"
                                    << "0"
                                    << "00000" << 1 << 0 << ""
                                    << ""
                                    << "";
    QTest::newRow("6000 menu group 0") << "6000"
                                       << "0"
                                       << "00000" << 2 << 0 << ""
                                       << ""
                                       << "menu:0";
    // An A code opens its menu only when column 86 holds R followed by the same code.
    QTest::newRow("A code with RA") << "A123"
                                    << "0"
                                    << "RA123" << 2 << 0 << ""
                                    << ""
                                    << "menu:1";
    QTest::newRow("A code alone") << "A123"
                                  << "0"
                                  << "00000" << 2 << 0 << ""
                                  << ""
                                  << "";
    // An R reference at column 86 opens that menu first. The right-click step is then judged on
    // its own, so next or go follows menu:1.
    QTest::newRow("R ref, dismissed, right-click step") << "0003"
                                                        << "0"
                                                        << "R3121" << 2 << 0 << ""
                                                        << ""
                                                        << "menu:1,next";
    QTest::newRow("R ref, dismissed, right-click step jumps") << "0003"
                                                              << "B"
                                                              << "R3121" << 2 << 0 << ""
                                                              << ""
                                                              << "menu:1,go:B";
    // When the step's own code equals the referenced one, the menu opens once, not twice.
    QTest::newRow("R ref and same code: one menu") << "3121"
                                                   << "0"
                                                   << "R3121" << 2 << 0 << ""
                                                   << ""
                                                   << "menu:1";
    // A 6013 step on a left click takes the jump to 4.
    QTest::newRow("keystroke code jumps") << "6013"
                                          << "4"
                                          << "00000" << 1 << 0 << ""
                                          << ""
                                          << "go:4";
}

void TstJudgeTargets::label1Release()
{
    QFETCH(QString, code);
    QFETCH(QString, jump);
    QFETCH(QString, col86);
    QFETCH(int, button);
    QFETCH(int, shift);
    QFETCH(QString, text1);
    QFETCH(QString, expected);
    QFETCH(QString, log);
    // Only the first record varies. text1Value and expected serve the typed rows, and joining the
    // log with commas lets one string hold the whole sequence.
    auto host = hostWith(makeRecord({{8, code}, {71, jump}, {86, col86}}));
    host.text1Value = text1;
    host.expected = expected;
    label1MouseUp(host, button, shift);
    QCOMPARE(host.log.join(u','), log);
}

void TstJudgeTargets::menuPickThatAdvancesEndsTheRelease()
{
    // A right-click step with a menu reference: the pick advances inside the
    // menu; the release must not judge the new step with the old jump.
    auto host = hostWith(makeRecord({{8, "0003"}, {71, "5"}, {86, "R3121"}}));
    // The menu callback advances the host itself, as a pick inside the menu would.
    host.onMenu = [](FakeJudgeHost &h) { h.doNext(); };
    label1MouseUp(host, 2, 0);
    QCOMPARE(host.log, QStringList({"menu:1", "next"}));
    // Step, group and code are what the pick left behind, and no go:5 follows, even though column
    // 71 holds 5.
    QCOMPARE(host.step, 2);
    QCOMPARE(host.group, 1);
    QCOMPARE(host.stepCode, 3121);
}

void TstJudgeTargets::menuOnAClosedWindowTouchesNothingMore()
{
    auto host = hostWith(makeRecord({{8, "0003"}, {86, "R3121"}}));
    // The fake reports the window as closed once the menu returns. Only menu:1 is logged, and the
    // step stays at 1.
    host.windowGoneAfterMenu = true;
    label1MouseUp(host, 2, 0);
    QCOMPARE(host.log, QStringList({"menu:1"}));
    QCOMPARE(host.step, 1);
}

void TstJudgeTargets::label1DoubleClick_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("jump");
    QTest::addColumn<QString>("log");
    // Only 0002 reacts to a double click. A jump character turns next into go.
    QTest::newRow("next") << "0002"
                          << "0"
                          << "next";
    QTest::newRow("jump") << "0002"
                          << "A"
                          << "go:A";
    QTest::newRow("not a double-click step") << "0001"
                                             << "0"
                                             << "";
}

void TstJudgeTargets::label1DoubleClick()
{
    QFETCH(QString, code);
    QFETCH(QString, jump);
    QFETCH(QString, log);
    auto host = hostWith(makeRecord({{8, code}, {71, jump}}));
    label1DblClick(host);
    QCOMPARE(host.log.join(u','), log);
}

void TstJudgeTargets::label1Hover()
{
    // A hover step advances, and the pointer comes from the next record.
    FakeJudgeHost host(
        {makeRecord({{8, "0030"}, {101, "S0003"}}), makeRecord({{8, "0001"}, {101, "M0012"}})});
    label1MouseMove(host);
    QCOMPARE(host.step, 2);
    QCOMPARE(host.pointer1.kind, PointerChoice::Custom);
    QCOMPARE(host.pointer1.cursorName, QStringLiteral("12"));
    // On the second step the pointer stays custom and nothing advances.
    label1MouseMove(host);
    QCOMPARE(host.step, 2);

    // S gives a standard pointer with its number, here 3. Code 0050 or an unknown prefix X keeps
    // the default.
    QCOMPARE(label1PointerFor("0001", makeRecord({{101, "S0003"}})),
             (PointerChoice{PointerChoice::Standard, 3, {}}));
    QVERIFY(label1PointerFor("0050", makeRecord({{101, "S0003"}})).isDefault());
    QVERIFY(label1PointerFor("0001", makeRecord({{101, "X0003"}})).isDefault());
}

void TstJudgeTargets::label4Press_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("advances");
    // A left press on 0001 advances. The right button, EE at column 4 or 6, a jump at column 182,
    // or code 0028 keeps the step.
    QTest::newRow("left") << makeRecord({{8, "0001"}}) << 1 << true;
    QTest::newRow("right") << makeRecord({{8, "0001"}}) << 2 << false;
    QTest::newRow("EE 4-5") << makeRecord({{4, "EE"}, {8, "0001"}}) << 1 << false;
    QTest::newRow("EE 6-7") << makeRecord({{6, "EE"}, {8, "0001"}}) << 1 << false;
    QTest::newRow("jump 182") << makeRecord({{8, "0001"}, {182, "3"}}) << 1 << false;
    QTest::newRow("0028") << makeRecord({{8, "0028"}}) << 1 << false;
}

void TstJudgeTargets::label4Press()
{
    QFETCH(QString, record);
    QFETCH(int, button);
    QFETCH(bool, advances);
    // The predicate and the Label4Judge press must agree: the step becomes 2 exactly when the
    // predicate says it advances.
    QCOMPARE(label4PressAdvances(record, button), advances);
    auto host = hostWith(record);
    Label4Judge j;
    j.mouseDown(host, button, 0, 5, 5);
    QCOMPARE(host.step, advances ? 2 : 1);
}

void TstJudgeTargets::band()
{
    // Label1 at 1000,1000 500x300; Label4 at 3000,3000.
    const QString rec = makeRecord({{6, "EE"}, {8, "0040"}});
    {
        auto host = hostWith(rec);
        Label4Judge j;
        // Press coordinates are relative to Label4 at 3000,3000, so a press at 10,20 gives a band
        // start of 3010,3020.
        j.mouseDown(host, 1, 0, 10, 20);
        QVERIFY(host.band);
        QCOMPARE(host.bandR.width, 15.0);
        QCOMPARE(j.bandStartX(), 3010);
        QCOMPARE(j.bandStartY(), 3020);
        // The band spans the press point and the pointer in every
        // direction: up and left, up and right, down and left, down and
        // right.
        j.mouseMove(host, 1, 0, -1000, -1000);
        // Pointer -1000,-1000 is 2000,2000 on the form, so the band runs from there to the start:
        // width 1010, height 1020.
        QCOMPARE(host.bandR, (TwipsRect{2000, 2000, 1010, 1020}));
        j.mouseMove(host, 1, 0, 510, -1000);
        QCOMPARE(host.bandR, (TwipsRect{3010, 2000, 500, 1020}));
        j.mouseMove(host, 1, 0, -1000, 420);
        QCOMPARE(host.bandR, (TwipsRect{2000, 3020, 1010, 400}));
        j.mouseMove(host, 1, 0, 510, 420);
        QCOMPARE(host.bandR, (TwipsRect{3010, 3020, 500, 400}));
        // Released exactly on Label1's bottom-right corner.
        j.mouseUp(host, 1, 0, 1500 - 3000, 1300 - 3000);
        QCOMPARE(host.log, QStringList({"next"}));
    }
    {
        auto host = hostWith(rec);
        Label4Judge j;
        j.mouseDown(host, 1, 0, 10, 20);
        // One twip past the corner, at 1501, the band fails: it is cleared, and neither a step nor
        // a log entry results.
        j.mouseUp(host, 1, 0, 1501 - 3000, 1300 - 3000);
        QVERIFY(!host.band);
        QCOMPARE(host.step, 1);
        QVERIFY(host.log.isEmpty());
    }
    {
        // A failed band jumps by column 182.
        auto host = hostWith(makeRecord({{8, "0040"}, {182, "5"}}));
        Label4Judge j;
        j.mouseDown(host, 1, 0, 10, 20);
        // Release at 0,0 is 3000,3000 on the form, outside Label1's 1000 to 1500 span.
        j.mouseUp(host, 1, 0, 0, 0);
        QCOMPARE(host.log, QStringList({"go:5"}));
    }
}

void TstJudgeTargets::bandWithOtherShiftDrawsNothing()
{
    auto host = hostWith(makeRecord({{6, "EE"}, {8, "0040"}}));
    Label4Judge j;
    // With shift 1, code 0040 starts neither a band nor a drag, and bandR stays empty.
    j.mouseDown(host, 1, 1, 10, 20);
    j.mouseMove(host, 1, 1, -1000, -1000);
    QVERIFY(!host.band);
    QVERIFY(!j.dragActive());
    QCOMPARE(host.bandR, TwipsRect{});
}

void TstJudgeTargets::drag()
{
    // run presses at 10,10, may move to -1800,-1800 (1200,1200 on the form, inside Label1),
    // releases at ux,uy and returns the joined log.
    const auto run = [](const QString &rec, bool move, double ux, double uy) {
        auto host = hostWith(rec);
        Label4Judge j;
        j.mouseDown(host, 1, 0, 10, 10);
        if (move)
            j.mouseMove(host, 1, 0, -1800, -1800);
        j.mouseUp(host, 1, 0, ux, uy);
        return host.log.join(u',');
    };
    // Inside Label1: P = 1200,1200.
    QCOMPARE(run(makeRecord({{6, "EE"}, {8, "0050"}, {101, "S0012"}}), true, -1800, -1800),
             QStringLiteral("next"));
    // The digit after S, 3 here, makes a completed drag jump to 3 instead of logging next.
    QCOMPARE(run(makeRecord({{6, "EE"}, {8, "0050"}, {101, "S3012"}}), true, -1800, -1800),
             QStringLiteral("go:3"));
    // Without a movement the pointer is still the default.
    QCOMPARE(run(makeRecord({{6, "EE"}, {8, "0050"}, {101, "S0012"}}), false, -1800, -1800),
             QString());
    // A pointer field naming the default pointer never completes a drag.
    QCOMPARE(run(makeRecord({{6, "EE"}, {8, "0050"}, {101, "S0000"}}), true, -1800, -1800),
             QString());
    // A failed drag falls through to the jump of column 182.
    QCOMPARE(run(makeRecord({{8, "0050"}, {101, "S0012"}, {182, "5"}}), true, 0, 0),
             QStringLiteral("go:5"));

    // After a release with another shift the drag stays active.
    auto host = hostWith(makeRecord({{6, "EE"}, {8, "0051"}, {101, "M0007"}}));
    Label4Judge j;
    // A shift-1 press on 0051 starts the drag, and the move shows custom pointer 07 from M0007.
    j.mouseDown(host, 1, 1, 0, 0);
    QVERIFY(j.dragActive());
    j.mouseMove(host, 1, 1, 0, 0);
    QCOMPARE(host.pointer4.kind, PointerChoice::Custom);
    QCOMPARE(host.pointer4.cursorName, QStringLiteral("07"));
    // A release with shift 0 leaves the drag active but puts the pointer back to the default.
    j.mouseUp(host, 1, 0, 0, 0);
    QVERIFY(j.dragActive());
    QVERIFY(host.pointer4.isDefault());
}

void TstJudgeTargets::label4Panels()
{
    app().cfg.ScaleX = 1;
    app().cfg.ScaleY = 1;
    // H21 at column 86 opens under Label4 on a left release only; like
    // every pop-up a click opens, it starts the frames of its item.
    {
        auto host =
            hostWith(makeRecord({{6, "EE"}, {8, "7000"}, {86, "H210103000"}, {167, "123456"}}));
        Label4Judge j;
        // The right release does nothing for this H21 slot.
        j.mouseUp(host, 2, 0, 0, 0);
        QVERIFY(host.log.isEmpty());
        j.mouseUp(host, 1, 0, 0, 0);
        // Column 167 holds the extra picture id, logged before the panel, which opens at
        // 3000,3200. The host's tool becomes 2101.
        QCOMPARE(host.log, QStringList({"extra:123456", "panel:2101@3000,3200", "hints"}));
        QCOMPARE(host.tool, 2101);
    }
    // H24 with any button; an extra picture id beginning with H hides ImgElse.
    {
        auto host = hostWith(makeRecord({{6, "EE"}, {8, "7000"}, {125, "H240100000"}}));
        Label4Judge j;
        // Button 4 also opens the H24 panel. With no column-167 id, noextra is logged.
        j.mouseUp(host, 4, 0, 0, 0);
        QCOMPARE(host.log, QStringList({"noextra", "panel:2401@3000,3200", "hints"}));
    }
    // H23 opens at the pointer, kept in the window, and starts the frames.
    {
        auto host = hostWith(makeRecord({{6, "EE"}, {8, "7000"}, {96, "H230201000"}}));
        Label4Judge j;
        j.mouseUp(host, 2, 0, 50, 60);
        // The release at 50,60 opens at 3050,3060, marked fit.
        QCOMPARE(host.log, QStringList({"noextra", "panel:2302@3050,3060,fit", "hints"}));
        // Row values only: 15000,8600 with 600x500 moves to 14700,8425, while 14760,8500 with
        // 600x499 keeps its top and moves its left to 14700.
        QCOMPARE(fitPanelAtPointer(15000, 8600, 600, 500), QPointF(14700, 8425));
        QCOMPARE(fitPanelAtPointer(14760, 8500, 600, 499), QPointF(14700, 8500));
    }
    // H20 opens on every movement, every slot, at Label4's corner.
    {
        auto host =
            hostWith(makeRecord({{6, "EE"}, {8, "7000"}, {86, "H200101000"}, {96, "H200202000"}}));
        Label4Judge j;
        // One move opens a panel for each H20 slot, column 86 then column 96, each with its own
        // noextra and hints. The host's tool ends on the last one, 2002.
        j.mouseMove(host, 0, 0, 5, 5);
        QCOMPARE(host.log, QStringList({"noextra", "panel:2001@3000,3000", "hints", "noextra",
                                        "panel:2002@3000,3000", "hints"}));
        QCOMPARE(host.tool, 2002);
    }
}

void TstJudgeTargets::label4TypedTextAndJump()
{
    auto host = hostWith(makeRecord({{8, "0028"}}));
    host.expected = "abc|de";
    host.text1Value = "x";
    Label4Judge j;
    // The 0028 press does not advance (see label4Press), so only the releases are judged.
    j.mouseDown(host, 1, 0, 0, 0);
    // A right release checks Text1 against abc|de: x fails and the step stays 1. " DE " then
    // matches de.
    j.mouseUp(host, 2, 0, 0, 0);
    QCOMPARE(host.step, 1);
    host.text1Value = " DE ";
    j.mouseUp(host, 2, 0, 0, 0);
    QCOMPARE(host.log, QStringList({"next"}));

    auto jumper = hostWith(makeRecord({{8, "0001"}, {182, "B"}}));
    // Reusing the same judge object on another host, a release with shift 6 on a record whose
    // column 182 holds B logs go:B.
    j.mouseUp(jumper, 2, 6, 0, 0);
    QCOMPARE(jumper.log, QStringList({"go:B"}));
}

void TstJudgeTargets::pictureClicks()
{
    // With 0 at column 23 and 3 at column 39, button 1 does nothing and button 2 goes to step 3.
    auto host = hostWith(makeRecord({{23, "0"}, {39, "3"}, {202, "C"}}));
    pictureClick(host, 1);
    QVERIFY(host.log.isEmpty());
    pictureClick(host, 2);
    QCOMPARE(host.step, 3);
    auto other = hostWith(makeRecord({{202, "C"}}));
    // Button 6 on a record with C at column 202 lands on step 12.
    pictureClick(other, 6);
    QCOMPARE(other.step, 12);
    // A record too short to hold the jump character jumps nowhere.
    auto shortRec = hostWith(QStringLiteral("0000000800100"));
    pictureClick(shortRec, 5);
    QVERIFY(shortRec.log.isEmpty());
}

void TstJudgeTargets::pictureDrag_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("reached");
    QTest::addColumn<double>("endLeft");
    QTest::addColumn<double>("endTop");
    // Start 5000,4000; target 3000,6000.
    // Arriving exactly on the target counts: a row per code at the boundary,
    // each axis of a diagonal drag on its own.
    QTest::newRow("8001 exact") << 8001 << 3000 << 4000 << true << 3000.0 << 4000.0;
    QTest::newRow("8002 exact") << 8002 << 3000 << 4000 << true << 3000.0 << 4000.0;
    QTest::newRow("8003 exact") << 8003 << 5000 << 6000 << true << 5000.0 << 6000.0;
    QTest::newRow("8004 exact") << 8004 << 5000 << 6000 << true << 5000.0 << 6000.0;
    QTest::newRow("8006 exact X") << 8006 << 3000 << 6100 << true << 3000.0 << 6000.0;
    QTest::newRow("8006 exact Y") << 8006 << 2900 << 6000 << true << 3000.0 << 6000.0;
    QTest::newRow("8007 exact X") << 8007 << 3000 << 6100 << true << 3000.0 << 6000.0;
    QTest::newRow("8007 exact Y") << 8007 << 3100 << 6000 << true << 3000.0 << 6000.0;
    QTest::newRow("8008 exact X") << 8008 << 3000 << 5900 << true << 3000.0 << 6000.0;
    QTest::newRow("8008 exact Y") << 8008 << 2900 << 6000 << true << 3000.0 << 6000.0;
    QTest::newRow("8009 exact X") << 8009 << 3000 << 5900 << true << 3000.0 << 6000.0;
    QTest::newRow("8009 exact Y") << 8009 << 3100 << 6000 << true << 3000.0 << 6000.0;
    // A miss puts the picture back at the start, 5000,4000. A hit snaps it onto the target on the
    // axes the code judges; 8001 judges only left, so top stays 4000.
    QTest::newRow("8001 short") << 8001 << 3001 << 4000 << false << 5000.0 << 4000.0;
    QTest::newRow("8002 short") << 8002 << 2999 << 4000 << false << 5000.0 << 4000.0;
    QTest::newRow("8003 short") << 8003 << 5000 << 6001 << false << 5000.0 << 4000.0;
    // Each diagonal code picks a direction per axis. 8006 needs left at most 3000 and top at least
    // 6000, so 2000,5999 fails. 8009 needs left at least 3000 and top at most 6000, so 2900,5900
    // fails.
    QTest::newRow("8006 both exact") << 8006 << 3000 << 6000 << true << 3000.0 << 6000.0;
    QTest::newRow("8006 one axis short") << 8006 << 2000 << 5999 << false << 5000.0 << 4000.0;
    QTest::newRow("8007") << 8007 << 3100 << 6100 << true << 3000.0 << 6000.0;
    QTest::newRow("8008") << 8008 << 2900 << 5900 << true << 3000.0 << 6000.0;
    QTest::newRow("8009 short") << 8009 << 2900 << 5900 << false << 5000.0 << 4000.0;
}

void TstJudgeTargets::pictureDrag()
{
    QFETCH(int, code);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, reached);
    QFETCH(double, endLeft);
    QFETCH(double, endTop);
    // After the state come the target, 3000,6000, and the start, 5000,4000.
    const DragRelease r = dragRelease(code, DragState{left, top}, 3000, 6000, 5000, 4000);
    QVERIFY(r.judged);
    QCOMPARE(r.reached, reached);
    QCOMPARE(r.left, endLeft);
    QCOMPARE(r.top, endTop);
}

void TstJudgeTargets::dragMoveHalvesTheDistance()
{
    DragState s{1000, 2000};
    // Code 8001 moves only the left edge, by half of dx (101 here). The 400 of dy is ignored.
    QVERIFY(dragMove(8001, 1, 101, 400, s));
    QCOMPARE(s.left, 1050); // 1050.5 to the even neighbour
    QCOMPARE(s.top, 2000);
    // 8004 moves only the top: 2000 minus 150.5.
    QVERIFY(dragMove(8004, 1, 0, -301, s));
    QCOMPARE(s.top, 1850); // 1849.5 to even
    // 8007 moves both axes, by 5 each.
    QVERIFY(dragMove(8007, 1, 10, 10, s));
    QCOMPARE(s.left, 1055);
    QCOMPARE(s.top, 1855);
    QVERIFY(!dragMove(8001, 3, 500, 0, s)); // left and right held
    // Code 8005 neither moves nor judges a release, and the state stays at 1055.
    QVERIFY(!dragMove(8005, 1, 500, 0, s));
    QCOMPARE(s.left, 1055);
    QVERIFY(!dragRelease(8005, s, 0, 0, 0, 0).judged);
}

void TstJudgeTargets::image6OpensEveryH20Panel()
{
    // An H20 slot at column 86 opens its panel at the pointer, 700,800, and sets the tool. An H01
    // slot opens nothing.
    auto host = hostWith(makeRecord({{8, "7000"}, {86, "H200103000"}}));
    image6MouseMove(host, 700, 800);
    QCOMPARE(host.log, QStringList({"noextra", "panel:2001@700,800", "hints"}));
    QCOMPARE(host.tool, 2001);
    auto none = hostWith(makeRecord({{8, "7000"}, {86, "H010103000"}}));
    image6MouseMove(none, 700, 800);
    QVERIFY(none.log.isEmpty());
}

void TstJudgeTargets::resetPointDistance()
{
    app().cfg.ScaleX = 1;
    app().cfg.ScaleY = 1;
    ResetPoint p;
    // 3000,3000 fails and 3001,0 passes. The hit stores 3001 as x, so 6001 is again only 3000 away
    // and fails, while 6002 passes.
    QVERIFY(!p.test(3000, 3000));
    QVERIFY(p.test(3001, 0));
    QCOMPARE(p.x(), 3001);
    QVERIFY(!p.test(6001, 2999));
    QVERIFY(p.test(6002, 0));
    // Another control's coordinates are compared with the same point.
    QVERIFY(p.test(100, 100));
}

QTEST_MAIN(TstJudgeTargets)
#include "tst_judge_targets.moc"
