// The demonstration window in controlled time: its load and step set-up, the
// lifecycle with its stops, the pointer's aim and drawing, the replay tick,
// typing, drags, pauses and the click marker.

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "demo/demoaction.h"
#include "demo/drawn.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "engine/stepscreen.h"
#include "exercise/questionset.h"
#include "layout/pointertravel.h"
#include "samplebank/bank.h"
#include "samplebank/recordbuilder.h"
#include "demofixture.h"
#include "scrollthumb.h"
#include "testrecords.h"
#include "testwait.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using demosteps::click;
using demosteps::endStep;
using demosteps::withCode;
using samplebank::RecordBuilder;

namespace {

QtMessageHandler g_previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The simulated window opened without a question set reads no step file.
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QFSFileEngine::open: No file name specified")))
        return;
    g_previousHandler(type, context, message);
}

QColor pixelOf(PictureBox *box)
{
    return box->grab().toImage().pixelColor(2, 2);
}

} // namespace

class TstDemoPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadPlacesTheWindowAndTaskText_data();
    void loadPlacesTheWindowAndTaskText();
    void loadCoversTheSimulatedWindow();
    void stepSetUpLaysOutTheScreen();
    void dialogTabsOfTheDemonstration();
    void ribbonDescriptorOfAStep();
    void typingStepsWithTextBoxes();

    void clickStepEndsAfterTheCloseDelay();
    void firstStepEndsTheQuestion();
    void questionWithoutEndStepEnds();
    void missingStepFileEnds();
    void jumpsAndJumpBeyondTheQuestion();
    void wayThatEndsTheQuestionChosen();
    void stepLaidOutAThirdTimeStopsTheReplay();
    void stepsTheSetUpAnswersArePassed_data();
    void stepsTheSetUpAnswersArePassed();
    void listEntryBelowTheViewScrolledTo_data();
    void listEntryBelowTheViewScrolledTo();
    void listThatDoesNotScrollStopsTheReplay();
    void listThumbFollowsTheView_data();
    void listThumbFollowsTheView();
    void secondBoxTypesTheWholeText();
    void everyClickFollowsItsJump_data();
    void everyClickFollowsItsJump();
    void jumpIntoTheLastStepRestsThePointer();
    void stopKeysEndAtOnce_data();
    void stopKeysEndAtOnce();
    void otherKeysAndPressesDoNotStop();
    void doubleClicksThatStopAndThatDoNot();
    void guardWhileNotRunning();
    void secondDemonstrationStartsAgain();

    void arrowDrawnAtThePointer();
    void aimByActionCode_data();
    void aimByActionCode();
    void ribbonAimAtAnotherTabsHeader();
    void markerColours_data();
    void markerColours();
    void unreplayableStepEnds();
    void dialogTabStepTwoLegs();
    void dragBetweenTargetsWithCursorPicture();
    void rubberBandGrowsWithThePointer_data();
    void rubberBandGrowsWithThePointer();

    void typingOneCharacterPerTick();
    void typingContinuesOrStartsOver_data();
    void typingContinuesOrStartsOver();
    void typingIntoSecondBoxAndSelection();
    void typedTextConfirmedByClick();
    void pictureDragFollowsThePointer_data();
    void pictureDragFollowsThePointer();
    void pauseAndFlashCountApart();
    void plainClickShowsNoFlash();

private:
    FrmYanShi *start(const QList<RecordBuilder> &steps, const QStringList &texts = {},
                     const QString &task = QStringLiteral("task"))
    {
        return m_fx->start(steps, texts, task);
    }
    bool runUntil(const std::function<bool()> &done, qint64 maxMs = 60'000)
    {
        return m_fx->runUntil(done, maxMs);
    }
    bool runToStep(FrmYanShi *w, int n) { return m_fx->runToStep(w, n); }

    QTemporaryDir m_dir;
    std::unique_ptr<DemoFixture> m_fx;
};

void TstDemoPlayer::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(quietHandler);
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(prepareSampleProgramDir(m_dir.path(), &error), qPrintable(error));
    // Screens of our own colours, and a dialog tab page.
    const QString data = m_dir.path() + QStringLiteral("/tkdata/");
    QVERIFY(writePng(replaceable(data + QStringLiteral("300000.mxy")), QSize(1024, 600),
                     QColor(200, 0, 0)));
    QVERIFY(writePng(replaceable(data + QStringLiteral("300777.mxy")), QSize(1024, 600),
                     QColor(0, 0, 200)));
    QVERIFY(writePng(replaceable(data + QStringLiteral("500777.mxy")), QSize(300, 200),
                     QColor(0, 200, 0)));
    QVERIFY(writePng(replaceable(data + QStringLiteral("500778.mxy")), QSize(300, 200),
                     QColor(0, 100, 0)));
    QVERIFY(writePng(replaceable(data + QStringLiteral("500779.mxy")), QSize(120, 90),
                     QColor(0, 0, 100)));
    // The standard pointer's cursor file.
    QVERIFY(QFile::copy(m_dir.path() + QStringLiteral("/ico01.CUR"),
                        m_dir.path() + QStringLiteral("/ico00.CUR")));
    m_fx = std::make_unique<DemoFixture>(m_dir.path());
}

void TstDemoPlayer::cleanup()
{
    m_fx->reset();
}

// ---------------------------------------------------------------------------
// Load and step set-up

void TstDemoPlayer::loadPlacesTheWindowAndTaskText_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("height");
    QTest::newRow("13 characters") << QStringLiteral("一二三四五六七八九十一二三") << 1.0 << 195.0;
    QTest::newRow("14 characters")
        << QStringLiteral("一二三四五六七八九十一二三四") << 1.0 << 375.0;
    QTest::newRow("empty") << QString() << 1.0 << 195.0;
    QTest::newRow("spaces trimmed") << QStringLiteral("   ab   ") << 1.0 << 195.0;
    QTest::newRow("14 characters at 1.25")
        << QStringLiteral("一二三四五六七八九十一二三四") << 1.25 << 375.0 * 1.25;
}

void TstDemoPlayer::loadPlacesTheWindowAndTaskText()
{
    QFETCH(QString, task);
    QFETCH(double, scale);
    QFETCH(double, height);
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    m_fx->scale = scale;
    FrmYanShi *w = start({endStep()}, {}, task);
    QVERIFY(w);
    QCOMPARE(w->ImgLogo->text(), task.trimmed());
    const TwipsRect logo = w->rectOf(w->ImgLogo);
    QCOMPARE(logo.height, height);
    QCOMPARE(logo.left, 12780 * scale);
    QCOMPARE(logo.width, 2535 * scale);
    // The window is 1024 x 600 pixels at any scale, and starts the pointer
    // at the middle of its design.
    QCOMPARE(w->size(), QSize(1024, 600));
    QCOMPARE(w->PointerX, std::int32_t(std::nearbyint(7680 * scale)));
    QCOMPARE(w->PointerY, std::int32_t(std::nearbyint(5760 * scale)));
    QCOMPARE(app().ex.ExamMode, 1);
    QVERIFY(app().ex.YanShiMode);
    // A page of the program window, over the exercise it replaces, and
    // never over other programs.
    QVERIFY(w->isPage() && w->window() != w);
    QVERIFY(!w->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TstDemoPlayer::loadCoversTheSimulatedWindow()
{
    // The simulated window in its normal state, moved: the demonstration
    // opens on it.
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    resetAppState();
    app().cfg.ProgramDir = m_dir.path();
    app().cfg.DataDir = m_dir.path() + QStringLiteral("/tkdata/");
    FrmMain *main = Forms::get<FrmMain>();
    main->show();
    main->move(100, 40);
    QTRY_COMPARE_WITH_TIMEOUT(main->Left(), 1500.0, testwait::FarAboveLoadMs);
    QCOMPARE(main->Top(), 600.0);
    FrmYanShi *w = start({click(QRect(3000, 3000, 600, 300)), endStep()});
    QCOMPARE(w->pos(), QPoint(100, 40));
    cleanup();

    // The simulated window maximised (a small screen): centred.
    FrmMain::setScreenSizeOverride(QSize(1100, 640));
    resetAppState();
    app().cfg.ProgramDir = m_dir.path();
    app().cfg.DataDir = m_dir.path() + QStringLiteral("/tkdata/");
    main = Forms::get<FrmMain>();
    QVERIFY(main->isMaximisedLayout());
    w = start({click(QRect(3000, 3000, 600, 300)), endStep()});
    QCOMPARE(w->pos(), QPoint(38, 20));
}

void TstDemoPlayer::stepSetUpLaysOutTheScreen()
{
    // Step 1 with "888888" shows the first screen 300000; step 2 its own;
    // step 3 keeps it. Overlays, target, second target and hint as the
    // simulated window places them.
    RecordBuilder s1 = click(QRect(3000, 3000, 600, 300));
    RecordBuilder s2 = withCode(QStringLiteral("0001"), QRect(1500, 1200, 900, 450));
    s2.screen(QStringLiteral("300777")).image(2, 4500, 2250, QStringLiteral("500779"));
    s2.secondTarget(QRect(6000, 4500, 750, 300));
    RecordBuilder s3 = click(QRect(3000, 3000, 600, 300));
    FrmYanShi *w = start({s1, s2, s3, endStep()}, {QStringLiteral("单击这里")});
    QCOMPARE(pixelOf(w->Screen), QColor(200, 0, 0));
    QCOMPARE(w->hintCaption(), QStringLiteral("单击这里"));
    QVERIFY(!w->LHelp->isHidden()); // guided during the demonstration
    QVERIFY(runToStep(w, 2));
    QCOMPARE(pixelOf(w->Screen), QColor(0, 0, 200));
    QCOMPARE(w->rectOf(w->Image2), (TwipsRect{4500, 2250, 1800, 1350}));
    QVERIFY(!w->Image2->isHidden());
    QCOMPARE(w->rectOf(w->Label1), (TwipsRect{1500, 1200, 900, 450}));
    QCOMPARE(w->rectOf(w->Shape1), (TwipsRect{1500, 1200, 900, 450}));
    QCOMPARE(w->rectOf(w->Label4), (TwipsRect{6000, 4500, 750, 300}));
    QCOMPARE(w->rectOf(w->Shape4), (TwipsRect{6000, 4500, 750, 300}));
    QCOMPARE(w->HotWidth, 900);
    QCOMPARE(w->HotHeight, 450);
    QVERIFY(runToStep(w, 3));
    QCOMPARE(pixelOf(w->Screen), QColor(0, 0, 200));
    QVERIFY(w->Image2->isHidden());
}

void TstDemoPlayer::dialogTabsOfTheDemonstration()
{
    // The demonstration splits two rows of tabs after the sixth tab and only
    // for ten tabs or more.
    stepscreen::Controls c;
    TwipsModel geo;
    QWidget parent;
    c.geo = &geo;
    for (int i = 0; i <= 13; ++i)
        c.LblXXK[i] = new HotSpot(&parent, i);
    stepscreen::Fields f;
    f.XXKLine = QStringLiteral("XC0300");
    f.XXKCount = 12;
    f.XXKTop = 4000;
    f.XXKRows = 2;
    stepscreen::DoubleXXK(c, f, stepscreen::Window::Demonstration);
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(geo.top(c.LblXXK[i]), i >= 7 ? 4600.0 : 4300.0);
    f.XXKRows = 1;
    stepscreen::DoubleXXK(c, f, stepscreen::Window::Demonstration);
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(geo.top(c.LblXXK[i]), i <= 6 ? 4600.0 : 4300.0);
    stepscreen::DoubleXXK(c, f, stepscreen::Window::Simulated);
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(geo.top(c.LblXXK[i]), i <= 4 ? 4600.0 : 4300.0);

    // Through the set-up: a dialog of 10 tabs showing tab 8 puts 7..10 in
    // front and widens tabs 13 and 7; one of 9 tabs stays in one row.
    auto tabLine = [](int count) {
        QString line = QStringLiteral("X") +
                       QString(QChar(count <= 9 ? u'0' + count : u'A' + count - 10)) +
                       QStringLiteral("0300300");
        line = line.leftJustified(160, u'0');
        for (int i = 1; i <= count + 1; ++i)
            line.replace(10 * i + 5, 4, QStringLiteral("%1").arg(i * 900, 4, 10, QChar(u'0')));
        for (int i = 1; i <= count; ++i)
            line.replace(10 * i - 1, 6,
                         i == 8 ? QStringLiteral("500778") : QStringLiteral("500777"));
        return line;
    };
    const QString tableFile = m_dir.path() + QStringLiteral("/tkdata/288906.mxy");
    QFile original(tableFile);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bankTable = original.readAll();
    original.close();
    for (int count : {10, 9}) {
        const QString data = m_dir.path() + QStringLiteral("/tkdata/");
        QVERIFY(
            gbk::writeLines(replaceable(data + QStringLiteral("288906.mxy")), {tabLine(count)}));
        RecordBuilder tabs = withCode(QStringLiteral("0001"), QRect(3000, 3000, 600, 300));
        tabs.image(1, 1500, 1500, QStringLiteral("500777")).dialogTabs(u'A', 8, 8, 1);
        FrmYanShi *w = start({tabs, endStep()});
        QCOMPARE(w->XXKCount, count);
        QVERIFY(w->Shape4->isHidden());
        const double back = 300 + 1500;
        for (int i = 1; i <= count; ++i) {
            const double expected = count >= 10 && i >= 7 ? back + 300 : back;
            QCOMPARE(w->rectOf(w->LblXXK[i]).top, expected);
        }
        QCOMPARE(w->rectOf(w->LblXXK[7]).width, count >= 10 ? 1050.0 : 900.0);
        if (count >= 10) {
            QCOMPARE(w->rectOf(w->LblXXK[13]).width, 1485.0);
            QCOMPARE(w->XXKRows, 2);
        }
        cleanup();
    }
    // Leave the bank's own tab table for the other cases.
    QFile restored(replaceable(tableFile));
    QVERIFY(restored.open(QIODevice::WriteOnly));
    restored.write(bankTable);
    restored.close();
}

void TstDemoPlayer::ribbonDescriptorOfAStep()
{
    // The descriptor at 125 names tool 137 with an item: replayed as tool
    // 136 with the item raised by 100, as the window's item judge takes it.
    RecordBuilder s1;
    s1.mainTab(1).action(QStringLiteral("7000")).descriptor(1, QStringLiteral("H013702000"));
    FrmYanShi *w = start({s1, endStep()});
    QCOMPARE(w->ToolId, 136);
    QCOMPARE(w->OpenToolIndex, 36);
    QCOMPARE(w->PopupItem, 102);
    QCOMPARE(w->PopupItem2, 0);
    QCOMPARE(w->NextStepCode, QStringLiteral("0"));
    cleanup();
    // A second-level pick at 86 is read as it stands.
    RecordBuilder s3;
    s3.mainTab(1).action(QStringLiteral("7000")).descriptor(2, QStringLiteral("H01370304B"));
    w = start({s3, endStep()});
    QCOMPARE(w->ToolId, 137);
    QCOMPARE(w->OpenToolIndex, 37);
    QCOMPARE(w->PopupItem, 3);
    QCOMPARE(w->PopupItem2, 4);
    QCOMPARE(w->NextStepCode, QStringLiteral("B"));
    cleanup();
    // Descriptors the window's judges do not take ("D" at 125, a key slot
    // at 86) are passed over for the "H" one at 96.
    RecordBuilder s4;
    s4.mainTab(1).action(QStringLiteral("7000")).descriptor(3, QStringLiteral("H0105000000"));
    s4.descriptor(1, QStringLiteral("D0102010010")).keySlot(1, 6013);
    w = start({s4, endStep()});
    QCOMPARE(w->ToolId, 105);
    QCOMPARE(w->OpenToolIndex, 5);
    QCOMPARE(w->way(), FrmYanShi::Way::Ribbon);
}

void TstDemoPlayer::typingStepsWithTextBoxes()
{
    // "0028": the empty cell box Text4 and the hint's own wording.
    RecordBuilder s1 = withCode(QStringLiteral("0028"));
    s1.textBox(QRect(3000, 3000, 1500, 300)).expectedText(2);
    FrmYanShi *w = start({s1, endStep()}, {QStringLiteral("合计"), QStringLiteral("abc")});
    QVERIFY(!w->Text4->isHidden());
    QCOMPARE(w->rectOf(w->Text4), (TwipsRect{2880, 1560, 8865, 225}));
    QCOMPARE(w->hintCaption(),
             QStringLiteral("在单元格或编辑栏中输入 合计 并按回车键或点编辑区或点“√”"));
    QVERIFY(!w->Shape1->isHidden());
    cleanup();

    // "0021": Text2 over Text1's place with its text; the caret after the
    // initial text of Text1.
    RecordBuilder s2 = withCode(QStringLiteral("0021"));
    s2.textBox(QRect(3000, 3000, 1500, 300)).initialText(2).expectedText(3);
    w = start({s2, endStep()},
              {QStringLiteral("hint"), QStringLiteral("ab|x"), QStringLiteral("abc")});
    QVERIFY(w->Text1->isHidden());
    QVERIFY(!w->Text2->isHidden());
    QCOMPARE(w->Text2->text(), QStringLiteral("ab"));
    QCOMPARE(w->rectOf(w->Text2), w->rectOf(w->Text1));
    QVERIFY(w->Text4->isHidden());
    QCOMPARE(w->hintCaption(), QStringLiteral("输入 hint"));
    cleanup();

    // Every box keeps its text with the caret after it, nothing selected:
    // one the step does not type into, and one it types in. A box to select
    // in shows its text from the start, as the simulated window does.
    for (const char *code : {"0001", "0020", "0022", "0023", "0024", "0026"}) {
        cleanup();
        RecordBuilder s3 = withCode(QLatin1String(code));
        s3.textBox(QRect(3000, 3000, 1500, 300)).initialText(2).expectedText(3);
        w = start({s3, endStep()},
                  {QStringLiteral("hint"), QStringLiteral("abcd"), QStringLiteral("abcdef")});
        QCOMPARE(w->Text1->text(), QStringLiteral("abcd"));
        QVERIFY2(w->Text1->cursorPosition() == (QLatin1String(code) == "0023" ? 0 : 4), code);
        QVERIFY2(!w->Text1->hasSelectedText(), code);
    }
    cleanup();

    // "0022" without a target: no red frame to click, so the hint names the
    // text and Enter alone, as the simulated window's does.
    RecordBuilder s4;
    s4.action(QStringLiteral("0022")).hint(300, 8000, 1);
    s4.textBox(QRect(3000, 3000, 1500, 300)).expectedText(2);
    w = start({s4, endStep()}, {QStringLiteral("合计"), QStringLiteral("abc")});
    QCOMPARE(w->hintCaption(), QStringLiteral("输入 合计 并按回车键"));
}

// ---------------------------------------------------------------------------
// Lifecycle

void TstDemoPlayer::clickStepEndsAfterTheCloseDelay()
{
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    resetAppState();
    app().cfg.ProgramDir = m_dir.path();
    app().cfg.DataDir = m_dir.path() + QStringLiteral("/tkdata/");
    FrmMain *main = Forms::get<FrmMain>();
    main->hide();
    FrmYanShi *w = start({click(QRect(3000, 3000, 600, 300)), endStep()});
    QPointer<FrmYanShi> guard(w);
    QVERIFY(runToStep(w, 2));
    const qint64 laidOut = m_fx->clock().now();
    QCOMPARE(w->hintCaption(), QStringLiteral("操作成功！"));
    QVERIFY(w->TimEnd.isEnabled());
    QVERIFY(!w->Timer2.isEnabled());
    QVERIFY(runUntil([&] { return m_fx->ended; }));
    QCOMPARE(m_fx->clock().now() - laidOut, qint64(400));
    QCOMPARE(m_fx->endSignals, 1);
    QVERIFY(!app().ex.YanShiMode);
    QCOMPARE(app().ex.ExamMode, 2);
    QVERIFY(main->isVisible());
    QVERIFY(!m_fx->clock().anyRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QVERIFY(!Forms::loaded<FrmYanShi>());
}

void TstDemoPlayer::firstStepEndsTheQuestion()
{
    FrmYanShi *w = start({endStep()});
    const std::int32_t x = w->PointerX;
    QVERIFY(!runUntil([&] { return m_fx->ended; }, 399));
    QVERIFY(runUntil([&] { return m_fx->ended; }, 1));
    QCOMPARE(m_fx->clock().now(), qint64(400));
    QCOMPARE(w->PointerX, x);
}

void TstDemoPlayer::questionWithoutEndStepEnds()
{
    // The next question's records are never laid out.
    FrmYanShi *w = start({click(QRect(3000, 3000, 600, 300))});
    QCOMPARE(w->stepCount(), 1);
    QStringList seen;
    QVERIFY(runUntil([&] {
        seen << w->record().line();
        return m_fx->ended;
    }));
    for (const QString &r : seen)
        QCOMPARE(r, click(QRect(3000, 3000, 600, 300)).text());
}

void TstDemoPlayer::missingStepFileEnds()
{
    // The step file gone after the set was opened: nothing to replay, and
    // the window closes instead of standing empty.
    FrmYanShi *w = start({click(QRect(3000, 3000, 600, 300)), endStep()});
    w->requestStop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QFile::remove(app().ex.StepFileName));
    w = FrmYanShi::startDemonstration(QStringLiteral("task"));
    bool ended = false;
    connect(w, &FrmYanShi::demonstrationEnded, this, [&] { ended = true; });
    QVERIFY(!w->Timer2.isEnabled());
    QVERIFY(m_fx->clock().advanceUntil([&] { return ended; }, 400));
    QVERIFY(!app().ex.YanShiMode);
    QCOMPARE(app().ex.ExamMode, 2);
}

void TstDemoPlayer::jumpsAndJumpBeyondTheQuestion()
{
    // A click with jump "3" goes on with step 3. A jump beyond the
    // question's steps is one the simulated window ignores: the click that
    // makes it answers nothing, so it is not shown; with nothing else that
    // answers the step, the hint line says the step cannot be shown, and
    // no record beyond the question is laid out.
    FrmYanShi *w = start({click(QRect(3000, 3000, 600, 300), u'3'), click(QRect(0, 0, 10, 10)),
                          click(QRect(6000, 3000, 600, 300), u'9'), endStep()});
    QList<int> steps;
    QList<DemoAction> did;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) { did << a; });
    QString hint;
    QVERIFY(runUntil([&] {
        if (!m_fx->ended && (steps.isEmpty() || steps.last() != w->DemoStep))
            steps << w->DemoStep;
        if (!m_fx->ended)
            hint = w->hintCaption();
        return m_fx->ended;
    }));
    QCOMPARE(steps, QList<int>({1, 3}));
    QCOMPARE(w->record().targetLeft(), 6000.0);
    QCOMPARE(did.size(), 1);
    QCOMPARE(did[0].step, 1);
    QVERIFY2(hint.contains(QStringLiteral("无法")), qPrintable(hint));
    QVERIFY2(w->stopReason().contains(QLatin1String("step 3")), qPrintable(w->stopReason()));

    // The same jump beside a key slot (Enter at column 91): the key, which
    // the window takes, is shown instead of the click.
    cleanup();
    RecordBuilder both = click(QRect(6000, 3000, 600, 300), u'Z');
    both.keySlot(2, 6013);
    w = start({both, endStep()});
    did.clear();
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) { did << a; });
    QVERIFY(runToStep(w, 2));
    QCOMPARE(did.size(), 1);
    QCOMPARE(did[0].kind, DemoAction::Key);
    QCOMPARE(did[0].key, 13);
    QVERIFY(w->stopReason().isEmpty());
}

void TstDemoPlayer::wayThatEndsTheQuestionChosen()
{
    // Step 2's click goes back to step 1, its key slot (Enter) on to the
    // end: the demonstration presses the key, once round.
    RecordBuilder back = click(QRect(6000, 3000, 600, 300), u'1');
    back.keySlot(2, 6013);
    FrmYanShi *w = start({click(QRect(3000, 3000, 600, 300)), back, endStep()});
    QList<DemoAction> did;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) { did << a; });
    QVERIFY(runToStep(w, 3));
    QCOMPARE(did.size(), 2);
    QCOMPARE(did[0].kind, DemoAction::Click);
    QCOMPARE(did[0].step, 1);
    QCOMPARE(did[1].kind, DemoAction::Key);
    QCOMPARE(did[1].step, 2);
    QCOMPARE(w->hintCaption(), QStringLiteral("操作成功！"));
    cleanup();

    // Every way comes back: step 1 comes round once, and there the replay
    // stops with a note in the hint line instead of running on.
    w = start(
        {click(QRect(3000, 3000, 600, 300)), click(QRect(6000, 3000, 600, 300), u'1'), endStep()});
    QList<int> laidOut;
    QString hint;
    QVERIFY(runUntil(
        [&] {
            if (!m_fx->ended && (laidOut.isEmpty() || laidOut.last() != w->DemoStep))
                laidOut << w->DemoStep;
            if (!m_fx->ended)
                hint = w->hintCaption();
            return m_fx->ended;
        },
        60'000));
    QCOMPARE(laidOut, QList<int>({1, 2, 1}));
    QVERIFY2(hint.contains(QStringLiteral("回到前面")), qPrintable(hint));
    QVERIFY(!w->stopReason().isEmpty());
    // The note stays for three seconds before the window closes.
    QVERIFY(m_fx->clock().now() >= 3000);
}

void TstDemoPlayer::stepLaidOutAThirdTimeStopsTheReplay()
{
    // Step 2's first pick names a tool on a tab that is not shown, and
    // would go on to the end: the way ahead is reckoned through it. The
    // pointer can only reach the second pick, which goes back to step 1.
    // Only the stop on a step laid out a third time ends the round.
    RecordBuilder pick;
    pick.mainTab(1)
        .action(QStringLiteral("7000"))
        .hint(300, 8000, 1)
        .descriptor(1, QStringLiteral("H120100000"))
        .descriptor(2, QStringLiteral("H010300001"));
    FrmYanShi *w = start({click(QRect(3000, 3000, 600, 300)), pick, endStep()});
    QList<int> laidOut;
    QString hint;
    QVERIFY(runUntil(
        [&] {
            if (!m_fx->ended && (laidOut.isEmpty() || laidOut.last() != w->DemoStep))
                laidOut << w->DemoStep;
            if (!m_fx->ended)
                hint = w->hintCaption();
            return m_fx->ended;
        },
        60'000));
    QCOMPARE(laidOut, QList<int>({1, 2, 1, 2, 1}));
    QVERIFY2(hint.contains(QStringLiteral("已演示过两次")), qPrintable(hint));
    QVERIFY2(w->stopReason().contains(QLatin1String("third time")), qPrintable(w->stopReason()));
}

void TstDemoPlayer::stepsTheSetUpAnswersArePassed_data()
{
    // The window writes the initial text into its box and selects the
    // list's initial entry through their judges: "0020" compares loosely
    // with either answer split at "|", "0025" with either, case counting,
    // "0021" the whole text, "0027" loosely with either; a list its entry.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("passed");
    QTest::newRow("0020 same") << "0020"
                               << "Abc"
                               << "abc" << true;
    QTest::newRow("0020 second answer") << "0020"
                                        << "xy"
                                        << "abc|xy" << true;
    QTest::newRow("0020 other") << "0020"
                                << "ab"
                                << "abc" << false;
    QTest::newRow("0025 case differs") << "0025"
                                       << "Abc"
                                       << "abc" << false;
    QTest::newRow("0025 same") << "0025"
                               << "abc"
                               << "abc" << true;
    QTest::newRow("0021 whole text") << "0021"
                                     << "abc"
                                     << "abc" << true;
    QTest::newRow("0021 first answer only") << "0021"
                                            << "ab"
                                            << "ab|x" << false;
    QTest::newRow("0027 loose") << "0027"
                                << "ABC"
                                << "abc" << true;
    QTest::newRow("0022 waits for Enter") << "0022"
                                          << "abc"
                                          << "abc" << false;
    QTest::newRow("list on its entry") << "L"
                                       << "2"
                                       << "2" << true;
    QTest::newRow("list elsewhere") << "L"
                                    << "1"
                                    << "2" << false;
}

void TstDemoPlayer::stepsTheSetUpAnswersArePassed()
{
    QFETCH(QString, code);
    QFETCH(QString, initial);
    QFETCH(QString, expected);
    QFETCH(bool, passed);
    RecordBuilder first;
    first.hint(300, 8000, 1).textBox(QRect(3000, 3000, 1500, 900));
    QStringList texts = {QStringLiteral("hint")};
    if (code == QLatin1String("L")) {
        texts << QStringLiteral("a|b|c|d");
        first.action(QStringLiteral("L002"))
            .initialText(initial.toInt())
            .expectedText(expected.toInt());
    } else {
        texts << initial << expected;
        first.action(code).initialText(2).expectedText(3);
    }
    FrmYanShi *w = start({first, click(QRect(6000, 3000, 600, 300)), endStep()}, texts);
    QList<DemoAction> did;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) { did << a; });
    // Passed, the window opens on step 2, and so does the demonstration.
    QCOMPARE(w->DemoStep, passed ? 2 : 1);
    QVERIFY(runToStep(w, 3));
    QVERIFY(!did.isEmpty());
    QCOMPARE(did.first().step, passed ? 2 : 1);
}

void TstDemoPlayer::listEntryBelowTheViewScrolledTo_data()
{
    // Ten entries in boxes of several heights: a few rows, less than one
    // row, exactly one row (0 here: measured at the scale); the entry below
    // the initial one or above it.
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("boxHeight");
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("expected");
    const struct
    {
        const char *name;
        double scale;
    } scales[] = {{"1", 1.0}, {"2/3", 2.0 / 3.0}, {"2", 2.0}};
    for (const auto &sc : scales) {
        QTest::addRow("a few rows, the last entry @%s", sc.name) << sc.scale << 1200 << 0 << 9;
        QTest::addRow("a few rows, an entry above @%s", sc.name) << sc.scale << 1200 << 9 << 1;
        QTest::addRow("less than a row, down @%s", sc.name) << sc.scale << 120 << 0 << 3;
        QTest::addRow("less than a row, up @%s", sc.name) << sc.scale << 120 << 9 << 3;
        QTest::addRow("less than a row, the last entry @%s", sc.name) << sc.scale << 120 << 0 << 9;
        QTest::addRow("one row, down @%s", sc.name) << sc.scale << 0 << 0 << 3;
        QTest::addRow("one row, up @%s", sc.name) << sc.scale << 0 << 9 << 2;
    }
}

void TstDemoPlayer::listEntryBelowTheViewScrolledTo()
{
    // The pointer clicks the scroll bar's arrow until the entry is in view
    // (an entry taller than the box once its top is at the box's top), then
    // the entry where it stands; never more clicks than the list has rows.
    QFETCH(double, scale);
    QFETCH(int, boxHeight);
    QFETCH(int, initial);
    QFETCH(int, expected);
    m_fx->scale = scale;
    const QStringList texts = {QStringLiteral("hint"), QStringLiteral("a|b|c|d|e|f|g|h|i|j")};
    const auto listStep = [&](int height) {
        RecordBuilder list;
        list.action(QStringLiteral("L002"))
            .hint(300, 8000, 1)
            .textBox(QRect(3000, 3000, 1500, height))
            .initialText(initial)
            .expectedText(expected);
        return list;
    };
    const bool oneRow = boxHeight == 0;
    if (oneRow) {
        // The box as high as a row at this scale, in whole twips.
        FrmYanShi *w = start({listStep(1200), endStep()}, texts);
        QVERIFY(w);
        const int row = w->LstLA->visualItemRect(w->LstLA->item(0)).height();
        for (int h = 15; h < 1200 && boxHeight == 0; ++h) {
            if (twips::toPixelsY(twips::sy(h)) == row)
                boxHeight = h;
        }
        cleanup();
        m_fx->scale = scale;
        QVERIFY(boxHeight > 0);
    }
    FrmYanShi *w = start({listStep(boxHeight), endStep()}, texts);
    QListWidget *l = w->LstLA;
    const QRect view = l->viewport()->rect();
    const QRect entry = l->visualItemRect(l->item(expected));
    // The box as the row asks: lower than the row, or exactly as high.
    if (boxHeight < 1200) {
        QVERIFY2(
            oneRow ? entry.height() == view.height() : entry.height() > view.height(),
            qPrintable(QStringLiteral("row %1, box %2").arg(entry.height()).arg(view.height())));
    }
    const bool outOfView = !view.contains(entry);
    QList<DemoAction> clicks;
    QList<bool> inView;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) {
        if (a.kind != DemoAction::Click)
            return;
        clicks << a;
        const QPoint at =
            l->viewport()->mapFrom(w->Screen, QPoint(twips::toPixelsX(a.x), twips::toPixelsY(a.y)));
        inView << (l->viewport()->rect().contains(at) && l->indexAt(at).row() == expected);
    });
    QVERIFY(runToStep(w, 2));
    // The entry was picked: the question goes on to its end step.
    QVERIFY2(w->stopReason().isEmpty(), qPrintable(w->stopReason()));
    QCOMPARE(w->DemoStep, 2);
    QVERIFY(!clicks.isEmpty());
    QVERIFY2(clicks.size() <= l->count() + 1, qPrintable(QString::number(clicks.size())));
    // The last click chooses the entry, in view where it was clicked.
    QVERIFY(inView.last());
    if (!outOfView) {
        QCOMPARE(clicks.size(), 1);
        return;
    }
    QVERIFY(clicks.size() > 1);
    // The clicks before it are on the list's scroll bar, inside the list.
    for (int i = 0; i + 1 < clicks.size(); ++i) {
        const DemoAction &a = clicks[i];
        QVERIFY(a.area.contains(QPointF(a.x, a.y)));
        QScrollBar *bar = l->verticalScrollBar();
        QVERIFY(bar->rect().contains(
            bar->mapFrom(w->Screen, QPoint(twips::toPixelsX(a.x), twips::toPixelsY(a.y)))));
    }
}

void TstDemoPlayer::listThatDoesNotScrollStopsTheReplay()
{
    // A scroll bar whose arrows move nothing: the replay clicks an arrow,
    // sees the list where it stood, and stops with its note instead of
    // clicking on, and picks no entry.
    const QStringList texts = {QStringLiteral("hint"), QStringLiteral("a|b|c|d|e|f|g|h|i|j")};
    RecordBuilder list;
    list.action(QStringLiteral("L002"))
        .hint(300, 8000, 1)
        .textBox(QRect(3000, 3000, 1500, 600))
        .initialText(0)
        .expectedText(9);
    FrmYanShi *w = start({list, endStep()}, texts);
    QListWidget *l = w->LstLA;
    // Every arrow's step is taken back before it moves the list.
    QScrollBar *bar = l->verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [bar](int) { bar->setSliderPosition(bar->value()); });
    int clicks = 0;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) {
        if (a.kind == DemoAction::Click)
            ++clicks;
    });
    QString hint;
    QVERIFY(runUntil([&] {
        if (!m_fx->ended)
            hint = w->hintCaption();
        return m_fx->ended;
    }));
    QCOMPARE(clicks, 1);
    QCOMPARE(w->DemoStep, 1);
    QCOMPARE(l->currentRow(), 0);
    QVERIFY2(hint.contains(QStringLiteral("点了1次")) &&
                 hint.contains(QStringLiteral("仍不在眼前")),
             qPrintable(hint));
    QVERIFY2(w->stopReason().contains(QLatin1String("out of view")), qPrintable(w->stopReason()));
}

void TstDemoPlayer::listThumbFollowsTheView_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

void TstDemoPlayer::listThumbFollowsTheView()
{
    // The thumb of the list's scroll bar stands where the view stands in the
    // list: at the top while it shows the first entries, at the bottom once
    // it is scrolled to the last.
    QFETCH(double, scale);
    m_fx->scale = scale;
    RecordBuilder list;
    list.action(QStringLiteral("L002"))
        .hint(300, 8000, 1)
        .textBox(QRect(3000, 3000, 1500, 1200))
        .initialText(0)
        .expectedText(9);
    FrmYanShi *w =
        start({list, endStep()}, {QStringLiteral("hint"), QStringLiteral("a|b|c|d|e|f|g|h|i|j")});
    const QString trouble = thumbFollowsTheView(w->LstLA->verticalScrollBar());
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
}

void TstDemoPlayer::secondBoxTypesTheWholeText()
{
    // Text2's judge compares the whole text: "ab|cd" is typed whole. The
    // other boxes take either answer: the first is typed.
    for (const char *code : {"0021", "0020"}) {
        RecordBuilder r = withCode(QLatin1String(code));
        r.textBox(QRect(3000, 3000, 1500, 300)).expectedText(2);
        FrmYanShi *w = start({r, endStep()}, {QStringLiteral("hint"), QStringLiteral("ab|cd")});
        QString typed;
        connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) {
            if (a.kind == DemoAction::Type)
                typed = a.text;
        });
        QVERIFY(runToStep(w, 2));
        QCOMPARE(typed,
                 QLatin1String(code) == "0021" ? QStringLiteral("ab|cd") : QStringLiteral("ab"));
        cleanup();
    }
}

void TstDemoPlayer::everyClickFollowsItsJump_data()
{
    // The simulated window follows the target's jump on a click, a
    // double-click, a right-click, a click shown by the demonstration and a
    // click with a button and keys held; a drag onto the target follows the
    // drag's jump; pointing at the target goes on to the next step.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("click") << "0001" << QList<int>({1, 3});
    QTest::newRow("double-click") << "0002" << QList<int>({1, 3});
    QTest::newRow("right-click") << "0003" << QList<int>({1, 3});
    QTest::newRow("demonstration click") << "0004" << QList<int>({1, 3});
    QTest::newRow("Shift and left button") << "9101" << QList<int>({1, 3});
    QTest::newRow("Ctrl and right button") << "9202" << QList<int>({1, 3});
    QTest::newRow("drag") << "0050" << QList<int>({1, 3});
    QTest::newRow("hover") << "0030" << QList<int>({1, 2, 3});
}

void TstDemoPlayer::everyClickFollowsItsJump()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, steps);
    RecordBuilder first;
    first.action(code).target(QRect(3000, 3000, 600, 300), u'3').hint(300, 8000, 1);
    if (code == QLatin1String("0050"))
        first.secondTarget(QRect(6000, 5000, 600, 300)).dragJump(u'3');
    FrmYanShi *w = start(
        {first, click(QRect(6000, 1500, 600, 300)), click(QRect(9000, 3000, 600, 300)), endStep()});
    QList<int> seen;
    QVERIFY(runUntil([&] {
        if (!m_fx->ended && (seen.isEmpty() || seen.last() != w->DemoStep))
            seen << w->DemoStep;
        return m_fx->ended || w->DemoStep == 3;
    }));
    QCOMPARE(seen, steps);
}

void TstDemoPlayer::jumpIntoTheLastStepRestsThePointer()
{
    // A click that jumps to the question's last step: the pointer stays
    // where it clicked while the window closes, no travel runs on.
    FrmYanShi *w =
        start({click(QRect(3000, 3000, 600, 300), u'3'), click(QRect(0, 0, 10, 10)), endStep()});
    QVERIFY(runToStep(w, 3));
    const QPoint at(w->PointerX, w->PointerY);
    QCOMPARE(at, QPoint(3300, 3150));
    QVERIFY(w->TimEnd.isEnabled());
    for (const ReplayTimer *t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4, &w->Timer6,
                                 &w->Timer7, &w->TimerDqMenu, &w->TimerRM, &w->TimerRS})
        QVERIFY(!t->isEnabled());
    QList<QPoint> drawn;
    connect(&w->TimEnd, &ReplayTimer::tick, this,
            [&] { drawn << QPoint(w->PointerX, w->PointerY); });
    QVERIFY(runUntil([&] { return m_fx->ended; }));
    QCOMPARE(drawn.size(), 4);
    for (const QPoint &p : std::as_const(drawn))
        QCOMPARE(p, at);
}

void TstDemoPlayer::stopKeysEndAtOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("typing");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("Esc while typing") << int(Qt::Key_Escape) << true;
}

void TstDemoPlayer::stopKeysEndAtOnce()
{
    QFETCH(int, key);
    QFETCH(bool, typing);
    RecordBuilder first = click(QRect(9000, 6000, 600, 300));
    if (typing) {
        first = withCode(QStringLiteral("0020"));
        first.textBox(QRect(3000, 3000, 1500, 300)).expectedText(2);
    }
    FrmYanShi *w = start({first, click(QRect(300, 300, 600, 300)), endStep()},
                         {QStringLiteral("hint"), QStringLiteral("abcdefgh")});
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testwait::FarAboveLoadMs));
    QVERIFY(runUntil([&] { return typing ? w->Text1->text().size() == 2 : w->PointerX != 7680; }));
    // The key goes where the keyboard focus is: the text box while typing.
    QWidget *target = typing ? static_cast<QWidget *>(w->Text1) : w;
    if (typing)
        QCOMPARE(QApplication::focusWidget(), target);
    const QString record = w->CurStepRecord;
    QTest::keyPress(target, Qt::Key(key));
    QVERIFY(!m_fx->ended);
    QTest::keyRelease(target, Qt::Key(key));
    QVERIFY(m_fx->ended);
    QCOMPARE(m_fx->endSignals, 1);
    QVERIFY(!m_fx->clock().anyRunning());
    // Nothing more is replayed.
    m_fx->clock().advance(5000);
    QCOMPARE(w->CurStepRecord, record);
    QCOMPARE(m_fx->endSignals, 1);
    QVERIFY(!app().ex.YanShiMode);
    QCOMPARE(app().ex.ExamMode, 2);
    QCOMPARE(app().ex.CurStep, 1);
}

void TstDemoPlayer::otherKeysAndPressesDoNotStop()
{
    RecordBuilder typing = withCode(QStringLiteral("0020"));
    typing.textBox(QRect(3000, 3000, 1500, 300)).expectedText(2);
    FrmYanShi *w = start({click(QRect(9000, 6000, 600, 300)), typing, endStep()},
                         {QStringLiteral("hint"), QStringLiteral("abc")});
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testwait::FarAboveLoadMs));
    QTest::keyClick(w, Qt::Key_X);
    QTest::keyPress(w, Qt::Key_Escape);
    QVERIFY(!m_fx->ended);
    QVERIFY(runToStep(w, 2));
    // The candidate's keys do not type into the replay's text box.
    QTest::keyClick(w->Text1, Qt::Key_Z);
    QCOMPARE(w->Text1->text(), QString());
    QVERIFY(runUntil([&] { return m_fx->ended; }));
    QCOMPARE(w->DemoStep, 1);
}

void TstDemoPlayer::doubleClicksThatStopAndThatDoNot()
{
    RecordBuilder s1 = click(QRect(9000, 6000, 600, 300));
    s1.image(1, 1500, 1500, QStringLiteral("500777"))
        .image(6, 6000, 1500, QStringLiteral("500779"));
    const QList<RecordBuilder> steps = {s1, endStep()};

    auto dbl = [](QWidget *widget) {
        const QPoint p = widget->rect().center();
        QTest::mouseDClick(widget, Qt::LeftButton, {}, p);
    };
    // Image6, the target label and the task text do not stop.
    FrmYanShi *w = start(steps);
    QVERIFY(QTest::qWaitForWindowExposed(w, testwait::FarAboveLoadMs));
    for (QWidget *widget : std::initializer_list<QWidget *>{w->Image6, w->Label1, w->ImgLogo}) {
        QVERIFY(widget->isVisible());
        dbl(widget);
        QVERIFY2(!m_fx->ended, widget->metaObject()->className());
    }
    cleanup();
    // Image1 and the bare screen do.
    for (int which = 0; which < 2; ++which) {
        w = start(steps);
        QVERIFY(QTest::qWaitForWindowExposed(w, testwait::FarAboveLoadMs));
        // The bare screen below the window's middle.
        QWidget *widget = which == 0 ? static_cast<QWidget *>(w->Image1) : w->Screen;
        if (which == 1)
            QTest::mouseDClick(w->Screen, Qt::LeftButton, {}, QPoint(700, 420));
        else
            dbl(widget);
        QVERIFY(m_fx->ended);
        cleanup();
    }
}

void TstDemoPlayer::guardWhileNotRunning()
{
    FrmYanShi *w = start({click(QRect(9000, 6000, 600, 300)), endStep()});
    app().ex.YanShiMode = false;
    const int step = w->DemoStep;
    w->doNext();
    QCOMPARE(w->DemoStep, step);
    QVERIFY(w->Timer2.isEnabled());
    // The replay tick switches itself off; the pointer stands still.
    const std::int32_t x = w->PointerX;
    m_fx->clock().advance(100);
    QVERIFY(!w->Timer2.isEnabled());
    QCOMPARE(w->PointerX, x);
    // Menus are not drawn.
    w->RightKeyMenu();
    QVERIFY(w->LRightMMenu->isHidden());
}

void TstDemoPlayer::secondDemonstrationStartsAgain()
{
    FrmYanShi *w =
        start({click(QRect(9000, 6000, 600, 300)), click(QRect(300, 300, 600, 300)), endStep()});
    QVERIFY(runToStep(w, 2));
    w->requestStop();
    QVERIFY(m_fx->ended);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmYanShi *again = FrmYanShi::startDemonstration(QStringLiteral("task"));
    QCOMPARE(again->DemoStep, 1);
    QCOMPARE(again->record().targetLeft(), 9000.0);
    QCOMPARE(again->PointerX, 7680);
}

// ---------------------------------------------------------------------------
// Pointer

void TstDemoPlayer::arrowDrawnAtThePointer()
{
    FrmYanShi *w = start({endStep()});
    w->PointerX = 1000;
    w->PointerY = 2000;
    w->pointMove();
    QCOMPARE(w->Pointer->LPoint[0], QLineF(1060, 2000, 1060, 2240));
    QCOMPARE(w->Pointer->LPoint[5], QLineF(1060, 1985, 1240, 2165));
    QCOMPARE(w->Pointer->LPoint[7], QLineF(1180, 2300, 1195, 2300));
    QCOMPARE(w->Pointer->LPoinB[5], QLineF(1135, 2165, 1210, 2300));
    // The widget covers the arrow, so a move repaints only its old and new
    // places.
    const QRect g = w->Pointer->geometry();
    QVERIFY(g.contains(QPoint(1060 / 15, 2000 / 15)));
    QVERIFY(g.width() <= 20 && g.height() <= 27);
}

void TstDemoPlayer::aimByActionCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("targetX");
    QTest::addColumn<int>("targetY");
    QTest::addColumn<bool>("pause");
    // Label1 (3000, 3000, 600, 301): centre 3300, 3150.5 -> 3150 (even).
    QTest::newRow("click") << "0001" << 3300 << 3150 << false;
    QTest::newRow("hover") << "0030" << 3300 << 3150 << false;
    QTest::newRow("mouse button") << "9101" << 3300 << 3150 << false;
    QTest::newRow("menu item") << "5121" << 3300 << 3150 << false;
    // Label4 (6000, 4500, 750, 300).
    QTest::newRow("drag") << "0050" << 6375 << 4650 << false;
    // Text1 (1500, 1200, 1500, 300): Left + 300 raw twips.
    QTest::newRow("typing") << "0020" << 1800 << 1350 << false;
    // Image5 at (7500, 600), 120 x 90 pixels.
    QTest::newRow("picture drag") << "8002" << 7500 + 900 << 600 + 675 << false;
    // The list over Text1's place: its expected entry (the first here).
    QTest::newRow("list") << "L001" << -3 << -3 << false;
    QTest::newRow("keystroke") << "6046" << -1 << -1 << true;
    QTest::newRow("automatic") << "8888" << -2 << -2 << true;
}

void TstDemoPlayer::aimByActionCode()
{
    QFETCH(QString, code);
    QFETCH(int, targetX);
    QFETCH(int, targetY);
    QFETCH(bool, pause);
    RecordBuilder r = withCode(code, QRect(3000, 3000, 600, 301));
    r.secondTarget(QRect(6000, 4500, 750, 300))
        .textBox(QRect(1500, 1200, 1500, 300))
        .image(5, 7500, 600, QStringLiteral("500779"));
    // A list starting on its expected entry would be answered by its set-up.
    if (code.startsWith(u'L'))
        r.initialText(1);
    FrmYanShi *w = start({r, endStep()}, {QStringLiteral("hint"), QStringLiteral("a|b")});
    if (targetX == -1) {
        // A keystroke pauses in place.
        QCOMPARE(w->TargetX, w->PointerX);
        QCOMPARE(w->TargetY, w->PointerY);
    }
    QCOMPARE(w->Timer4.isEnabled(), pause);
    QCOMPARE(w->Timer2.isEnabled(), !pause);
    if (targetX == -3) {
        const QPoint c = w->LstLA->viewport()->mapTo(
            w->Screen, w->LstLA->visualItemRect(w->LstLA->item(0)).center());
        targetX = int(twips::fromPixelsX(c.x()));
        targetY = int(twips::fromPixelsY(c.y()));
        QVERIFY(targetY < 1350);
    }
    if (targetX >= 0) {
        QCOMPARE(w->TargetX, targetX);
        QCOMPARE(w->TargetY, targetY);
    }
    if (pause) {
        // The pause is one second.
        QVERIFY(runToStep(w, 2));
        QCOMPARE(m_fx->clock().now(), qint64(1000));
    }
}

void TstDemoPlayer::ribbonAimAtAnotherTabsHeader()
{
    // Showing tab 2, tool 312: the pointer first goes to the header of tab 3.
    RecordBuilder r;
    r.mainTab(2).action(QStringLiteral("7000")).descriptor(1, QStringLiteral("H031200000"));
    FrmYanShi *w = start({r, endStep()});
    QCOMPARE(w->rectOf(w->Shape1), w->hotSpotRect(63));
    QVERIFY(!w->Shape1->isHidden());
    QCOMPARE(w->leg(), FrmYanShi::Leg::ToTabHeader);
    QCOMPARE(w->TargetX,
             std::int32_t(std::nearbyint(w->hotSpotRect(63).left + w->hotSpotRect(63).width / 2)));
    cleanup();
    // Tool 2000: the frame the step's layout gave.
    RecordBuilder pop = withCode(QStringLiteral("7000"), QRect(3000, 3000, 600, 300));
    pop.descriptor(1, QStringLiteral("H200001000"));
    w = start({pop, endStep()});
    QCOMPARE(w->rectOf(w->Shape1), (TwipsRect{3000, 3000, 600, 300}));
}

void TstDemoPlayer::markerColours_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("click") << "0001" << QColor(255, 0, 0);
    QTest::newRow("double-click") << "0002" << QColor(0, 255, 0);
    QTest::newRow("right-click") << "0003" << QColor(255, 255, 0);
    QTest::newRow("menu 3") << "3126" << QColor(255, 255, 0);
    QTest::newRow("menu 4") << "4125" << QColor(255, 255, 0);
    QTest::newRow("menu 5") << "5125" << QColor(255, 0, 0);
}

void TstDemoPlayer::markerColours()
{
    QFETCH(QString, code);
    QFETCH(QColor, colour);
    FrmYanShi *w = start({withCode(code), endStep()});
    // Not running: the tick still colours the marker, then stops.
    app().ex.YanShiMode = false;
    w->Timer2_Timer();
    QCOMPARE(w->Shape5->borderColor(), colour);
    QVERIFY(!w->Timer2.isEnabled());
}

void TstDemoPlayer::unreplayableStepEnds()
{
    // A "K" step has no object to go to and no replay: the demonstration
    // ends instead of standing on it.
    FrmYanShi *w = start({click(QRect(3000, 3000, 600, 300)), withCode(QStringLiteral("K001")),
                          click(QRect(6000, 3000, 600, 300)), endStep()});
    QVERIFY(runUntil([&] { return m_fx->ended; }));
    QCOMPARE(w->record().actionCode(), QStringLiteral("K001"));
}

void TstDemoPlayer::dialogTabStepTwoLegs()
{
    // Showing tab 1 of a dialog whose step expects tab 2: first to the tab,
    // then the tab's page is shown and the pointer goes on to the target.
    // The red frame shows the tab to click, then the target on its page.
    RecordBuilder r = withCode(QStringLiteral("0001"), QRect(3600, 3600, 900, 300));
    r.image(1, 1500, 1500, QStringLiteral("500778")).dialogTabs(u'A', 1, 2, 1).hint(300, 8000, 2);
    FrmYanShi *w = start({r, endStep()}, {QStringLiteral("hint"), QStringLiteral("勾选它")});
    QCOMPARE(w->rectOf(w->Label1).width, 1.0);
    const TwipsRect tab = w->rectOf(w->LblXXK[2]);
    QCOMPARE(w->TargetX, std::int32_t(std::nearbyint(tab.left + tab.width / 2)));
    QCOMPARE(w->hintCaption(), QStringLiteral("请选择第2个选项卡"));
    QCOMPARE(w->rectOf(w->Shape1), tab);
    QVERIFY(!w->Shape1->isHidden());
    QStringList legs;
    QList<QPoint> at;
    QList<DemoAction> clicks;
    connect(w, &FrmYanShi::pointerArrived, this, [&](const QString &what) {
        legs << what;
        at << QPoint(w->PointerX, w->PointerY);
    });
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) { clicks << a; });
    QVERIFY(runUntil([&] { return legs.size() == 1; }));
    // The page of the expected tab is the record's own picture; the hint
    // goes back to the step's own, the frame to the target.
    QCOMPARE(pixelOf(w->Image1), QColor(0, 100, 0));
    QCOMPARE(w->rectOf(w->Label1), (TwipsRect{3600, 3600, 900, 300}));
    QCOMPARE(w->hintCaption(), QStringLiteral("勾选它"));
    QCOMPARE(w->rectOf(w->Shape1), w->rectOf(w->Label1));
    QVERIFY(!w->Shape1->isHidden());
    QCOMPARE(w->TargetX, 4050);
    QCOMPARE(w->leg(), FrmYanShi::Leg::OnPage);
    QVERIFY(runToStep(w, 2));
    QCOMPARE(legs.size(), 2);
    QCOMPARE(at[1], QPoint(4050, 3750));
    // Two clicks: the tab, then the target.
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(QPointF(clicks[0].x, clicks[0].y), QPointF(at[0]));
    QCOMPARE(QPointF(clicks[1].x, clicks[1].y), QPointF(4050, 3750));
}

void TstDemoPlayer::dragBetweenTargetsWithCursorPicture()
{
    // "0050": to the start (Label4) with the arrow, then to Label1 with the
    // cursor picture of the record's pointer field.
    RecordBuilder r = withCode(QStringLiteral("0050"), QRect(9000, 6000, 600, 300));
    r.secondTarget(QRect(3000, 3000, 600, 300)).pointer(u'M', 3);
    FrmYanShi *w = start({r, endStep()});
    int arrivals = 0;
    connect(w, &FrmYanShi::pointerArrived, this, [&] { ++arrivals; });
    m_fx->clock().advance(100);
    QVERIFY(w->ImgICO->isHidden());
    QVERIFY(runUntil([&] { return arrivals == 1; }));
    QVERIFY(w->DragHeld);
    m_fx->clock().advance(100);
    QVERIFY(!w->ImgICO->isHidden());
    // The sample's hand points with its fingertip, pixel (11, 2) of the
    // cursor: that pixel stands on the pointer point, where the button is
    // held down, not the picture's corner.
    QCOMPARE(w->rectOf(w->ImgICO).left, w->PointerX - 11 * twips::perPixelX());
    QCOMPARE(w->rectOf(w->ImgICO).top, w->PointerY - 2 * twips::perPixelY());
    const QString ico = datapath::resolve(steps::cursorFilePath(QStringLiteral("03")));
    QVERIFY(w->ImgICO->showsFile(ico, QFileInfo(ico).lastModified()));
    QVERIFY(runToStep(w, 2));
    QCOMPARE(arrivals, 2);
}

void TstDemoPlayer::rubberBandGrowsWithThePointer_data()
{
    QTest::addColumn<QRect>("from");
    QTest::addColumn<QRect>("onto");
    QTest::newRow("down and to the right")
        << QRect(3000, 3000, 600, 300) << QRect(9000, 6000, 600, 300);
    QTest::newRow("up and to the left")
        << QRect(9000, 6000, 600, 300) << QRect(3000, 3000, 600, 300);
}

void TstDemoPlayer::rubberBandGrowsWithThePointer()
{
    QFETCH(QRect, from);
    QFETCH(QRect, onto);
    RecordBuilder r = withCode(QStringLiteral("0040"), onto);
    r.secondTarget(from).pointer(u'S', 7);
    FrmYanShi *w = start({r, endStep()});
    // Where the button goes down: the pointer's arrival on the start target.
    QPoint press;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) {
        if (a.kind == DemoAction::Press)
            press = QPoint(int(a.x), int(a.y));
    });
    m_fx->clock().advance(100);
    // A selection shows the cursor picture from its first tick: "S" names
    // ico00 whatever digits follow.
    QVERIFY(!w->ImgICO->isHidden());
    const QString ico = datapath::resolve(steps::cursorFilePath(QStringLiteral("00")));
    QVERIFY(w->ImgICO->showsFile(ico, QFileInfo(ico).lastModified()));
    QVERIFY(runUntil([&] { return !press.isNull(); }));
    QCOMPARE(press, QPoint(from.x() + from.width() / 2, from.y() + from.height() / 2));
    QVERIFY(!w->Shape6->isHidden());
    // Half-way it spans from there to the pointer, whichever way it goes.
    m_fx->clock().advance(700);
    const TwipsRect band = w->rectOf(w->Shape6);
    QCOMPARE(band.left, double(qMin(press.x(), w->PointerX)));
    QCOMPARE(band.top, double(qMin(press.y(), w->PointerY)));
    QCOMPARE(band.width, double(qAbs(w->PointerX - press.x())));
    QCOMPARE(band.height, double(qAbs(w->PointerY - press.y())));
    QVERIFY(band.width > 1000 && band.height > 500);
}

// ---------------------------------------------------------------------------
// Typing, drag, pause, flash

void TstDemoPlayer::typingOneCharacterPerTick()
{
    RecordBuilder r = withCode(QStringLiteral("0020"));
    r.textBox(QRect(3000, 3000, 1500, 300)).expectedText(2);
    FrmYanShi *w = start({r, endStep()}, {QStringLiteral("hint"), QStringLiteral("五个字文本|x")});
    QVERIFY(runUntil([&] { return w->Timer1.isEnabled(); }));
    const qint64 typingFrom = m_fx->clock().now();
    QCOMPARE(w->TypeText, QStringLiteral("五个字文本"));
    QVERIFY(runUntil([&] { return !w->Text1->text().isEmpty(); }));
    QCOMPARE(m_fx->clock().now() - typingFrom, qint64(500));
    QCOMPARE(w->Text1->text(), QStringLiteral("五"));
    QVERIFY(runToStep(w, 2));
    QCOMPARE(m_fx->clock().now() - typingFrom, qint64(2500));
}

void TstDemoPlayer::typingContinuesOrStartsOver_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("continues after ab") << "ab" << QStringList({"abc"});
    QTest::newRow("starts over on xy") << "xy" << QStringList({"a", "ab", "abc"});
    QTest::newRow("empty box") << "" << QStringList({"a", "ab", "abc"});
}

void TstDemoPlayer::typingContinuesOrStartsOver()
{
    QFETCH(QString, initial);
    QFETCH(QStringList, shown);
    RecordBuilder r = withCode(QStringLiteral("0020"));
    r.textBox(QRect(3000, 3000, 1500, 300)).expectedText(2);
    if (!initial.isEmpty())
        r.initialText(3);
    FrmYanShi *w =
        start({r, endStep()}, {QStringLiteral("hint"), QStringLiteral("abc|xyz"), initial});
    QCOMPARE(w->Text1->text(), initial);
    QStringList seen;
    connect(w->Text1, &QLineEdit::textChanged, this, [&](const QString &t) { seen << t; });
    QVERIFY(runToStep(w, 2));
    QCOMPARE(seen, shown);
}

void TstDemoPlayer::typingIntoSecondBoxAndSelection()
{
    RecordBuilder second = withCode(QStringLiteral("0021"));
    second.textBox(QRect(3000, 3000, 1500, 300)).initialText(3).expectedText(2);
    FrmYanShi *w = start({second, endStep()},
                         {QStringLiteral("hint"), QStringLiteral("xyz"), QStringLiteral("old")});
    QVERIFY(runUntil([&] { return w->Text2->text() == QStringLiteral("xyz"); }));
    QCOMPARE(w->Text1->text(), QStringLiteral("old"));
    cleanup();

    // Selecting the hint's text: pressed where it begins in the box, dragged
    // to where it ends; nothing is typed.
    RecordBuilder select = withCode(QStringLiteral("0023"));
    select.textBox(QRect(3000, 3000, 3000, 300)).initialText(2).hint(300, 8000, 3);
    w = start({select, endStep()},
              {QStringLiteral("hint"), QStringLiteral("keep 工作 it"), QStringLiteral("工作")});
    QList<DemoAction> did;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) { did << a; });
    const auto caretAt = [w](const DemoAction &a) {
        const QPoint p =
            w->Text1->mapFrom(w->Screen, QPoint(twips::toPixelsX(a.x), twips::toPixelsY(a.y)));
        return w->Text1->cursorPositionAt(p);
    };
    QVERIFY(runUntil([&] { return !did.isEmpty(); }));
    QCOMPARE(did[0].kind, DemoAction::Press);
    QCOMPARE(caretAt(did[0]), 5);
    QCOMPARE(w->leg(), FrmYanShi::Leg::Dragging);
    // The selection as the box showed it last: the end step hides the box,
    // and a box that loses the focus loses its selection.
    QString selected;
    struct LastLook : QObject
    {
        QLineEdit *box;
        QString *seen;
        LastLook(QLineEdit *b, QString *s) : box(b), seen(s) { box->installEventFilter(this); }
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Hide)
                *seen = box->selectedText();
            return false;
        }
    } lastLook(w->Text1, &selected);
    QVERIFY(runToStep(w, 2));
    QCOMPARE(w->Text1->text(), QStringLiteral("keep 工作 it"));
    if (w->Text1->isVisible())
        selected = w->Text1->selectedText();
    QCOMPARE(selected, QStringLiteral("工作"));
    QVERIFY(did.size() >= 3);
    QCOMPARE(did.last().kind, DemoAction::Release);
    QCOMPARE(caretAt(did.last()), 7);
    for (int i = 1; i + 1 < did.size(); ++i)
        QCOMPARE(did[i].kind, DemoAction::DragTo);
    QVERIFY(!w->Timer1.isEnabled());
}

void TstDemoPlayer::typedTextConfirmedByClick()
{
    // "0026": after the last character the pointer goes to the red frame,
    // and that arrival ends the step.
    RecordBuilder r = withCode(QStringLiteral("0026"), QRect(9000, 6000, 600, 300));
    r.textBox(QRect(3000, 3000, 1500, 300)).expectedText(2);
    FrmYanShi *w = start({r, endStep()}, {QStringLiteral("hint"), QStringLiteral("ok")});
    QVERIFY(runUntil([&] { return w->Text1->text() == QStringLiteral("ok"); }));
    QCOMPARE(w->leg(), FrmYanShi::Leg::Confirm);
    QCOMPARE(w->TargetX, 9300);
    QVERIFY(w->Timer2.isEnabled());
    QVERIFY(runToStep(w, 2));
    QCOMPARE(w->PointerX, 9300);
    QCOMPARE(w->PointerY, 6150);
}

void TstDemoPlayer::pictureDragFollowsThePointer_data()
{
    // The picture is held by its middle and laid on the step's target
    // rectangle (its drop box) where the step has one, else on the place the
    // window puts a drop it takes; never let go short of the drag target,
    // which the window takes reached or passed along each axis the drag
    // moves.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QPoint>("way");
    QTest::addColumn<bool>("box");
    QTest::newRow("right") << "8002" << QPoint(1, 0) << false;
    QTest::newRow("left") << "8001" << QPoint(-1, 0) << false;
    QTest::newRow("up") << "8003" << QPoint(0, -1) << false;
    QTest::newRow("down-left") << "8006" << QPoint(-1, 1) << false;
    QTest::newRow("up-right") << "8009" << QPoint(1, -1) << false;
    QTest::newRow("left onto its box") << "8001" << QPoint(-1, 0) << true;
    QTest::newRow("up-right onto its box") << "8009" << QPoint(1, -1) << true;
}

void TstDemoPlayer::pictureDragFollowsThePointer()
{
    QFETCH(QString, code);
    QFETCH(QPoint, way);
    QFETCH(bool, box);
    // Image5 (120 x 90 px) at (6000, 3000), its target 4500 twips away along
    // the axes the drag moves: taken at its centre, one move a second. A
    // drop box has its middle 600 twips beyond the target.
    const int tx = 6000 + way.x() * 4500;
    const int ty = 3000 + way.y() * 2100;
    const QRect drop(tx + way.x() * 600 - 900, ty + way.y() * 600 - 675, 1800, 1350);
    RecordBuilder r = withCode(code, box ? drop : QRect());
    r.image(5, 6000, 3000, QStringLiteral("500779")).dragTarget(tx, ty);
    FrmYanShi *w = start({r, endStep()});
    QList<DemoAction> did;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) { did << a; });
    QVERIFY(runUntil([&] { return w->Timer3.isEnabled(); }));
    QCOMPARE(did.size(), 1);
    QCOMPARE(did[0].kind, DemoAction::Press);
    QCOMPARE(QPointF(did[0].x, did[0].y), QPointF(6000 + 900, 3000 + 675));
    // To the middle of the place the picture is laid on, but at least two
    // pixels beyond the target; an axis the drag leaves keeps the pointer
    // where it is.
    const QRect place = box ? drop : QRect(tx, ty, 1800, 1350);
    const auto aim = [](int way, int middle, int target, int here) {
        if (!way)
            return here;
        return way < 0 ? qMin(middle, target - 30) : qMax(middle, target + 30);
    };
    QCOMPARE(w->TargetX, aim(way.x(), place.x() + 900, tx, 6900));
    QCOMPARE(w->TargetY, aim(way.y(), place.y() + 675, ty, 3675));
    const qint64 from = m_fx->clock().now();
    int moves = 0;
    connect(&w->Timer3, &ReplayTimer::tick, this, [&] {
        ++moves;
        if (w->DemoStep != 1)
            return;
        const TwipsRect img = w->rectOf(w->Image5);
        QCOMPARE(img.left, way.x() ? double(w->PointerX - 900) : 6000.0);
        QCOMPARE(img.top, way.y() ? double(w->PointerY - 675) : 3000.0);
    });
    QVERIFY(runToStep(w, 2));
    QVERIFY(moves >= 11 && moves <= 15);
    QCOMPARE(m_fx->clock().now() - from, qint64(moves) * 1000);
    QVERIFY(!w->Timer3.isEnabled());
    // Let go there, the picture stays where it was laid.
    QCOMPARE(did.last().kind, DemoAction::Release);
    QCOMPARE(QPointF(did.last().x, did.last().y), QPointF(w->TargetX, w->TargetY));
    QCOMPARE(w->rectOf(w->Image5).left, way.x() ? double(w->TargetX - 900) : 6000.0);
    QCOMPARE(w->rectOf(w->Image5).top, way.y() ? double(w->TargetY - 675) : 3000.0);
    // On its box, along the axes the drag moves.
    if (box && way.x())
        QCOMPARE(w->rectOf(w->Image5).left, double(drop.x()));
    if (box && way.y())
        QCOMPARE(w->rectOf(w->Image5).top, double(drop.y()));
}

void TstDemoPlayer::pauseAndFlashCountApart()
{
    // A click jumping to a keystroke step: the flash of the click runs on
    // over the pause, and the pause still lasts one second.
    FrmYanShi *w = start(
        {click(QRect(3000, 3000, 600, 300), u'2'), withCode(QStringLiteral("6046")), endStep()});
    QVERIFY(runToStep(w, 2));
    const qint64 from = m_fx->clock().now();
    QVERIFY(w->Timer5.isEnabled());
    QVERIFY(w->Timer4.isEnabled());
    m_fx->clock().advance(100);
    QVERIFY(w->Shape5->isVisible());
    m_fx->clock().advance(100);
    QVERIFY(!w->Shape5->isVisible());
    m_fx->clock().advance(100);
    QVERIFY(!w->Timer5.isEnabled());
    QVERIFY(runToStep(w, 3));
    QCOMPARE(m_fx->clock().now() - from, qint64(1000));
}

void TstDemoPlayer::plainClickShowsNoFlash()
{
    FrmYanShi *w =
        start({click(QRect(3000, 3000, 600, 300)), click(QRect(300, 300, 600, 300)), endStep()});
    QVERIFY(runToStep(w, 2));
    QVERIFY(!w->Timer5.isEnabled());
    QVERIFY(!w->Shape5->isVisible());
}

QTEST_MAIN(TstDemoPlayer)
#include "tst_demo_player.moc"
