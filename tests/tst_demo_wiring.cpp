// The question bar's demonstration button plays the current question in the
// demonstration window; its end, or a stop, gives the question back to the
// bar and the simulated window as it was.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/vemobutton.h"
#include "demo/drawn.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "exercise/demolink.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmtm.h"
#include "exercisefixture.h"
#include "platform/fakes.h"
#include "testwait.h"

#include <QtTest>

#include <memory>

class TstDemoWiring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void barButtonPlaysTheQuestion();
    void stopKeyGivesTheQuestionBack();

private:
    FrmTm *startPractice();
    // Clicks the bar's demonstration button and waits for the player.
    FrmYanShi *startFromTheBar(FrmTm *bar);

    QTemporaryDir m_dir;
    // Unit 0's click, context menu and double-click questions.
    QList<int> m_codes{3, 1, 2};
    platform::FakeWindowHandling m_window;
    platform::FakePrompt m_prompt;
    std::unique_ptr<platform::ScopedServices> m_services;
    std::unique_ptr<ManualClock> m_clock;
};

void TstDemoWiring::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
    QVERIFY(exercisefixture::composeSet(m_dir.path() + "/tkdata/", 29, m_codes));
}

void TstDemoWiring::init()
{
    platform::Services fakes;
    fakes.window = &m_window;
    fakes.prompt = &m_prompt;
    m_services = std::make_unique<platform::ScopedServices>(fakes);
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    exercise::hooks() = exercise::ExerciseHooks();
    exercise::installDemonstrationPlayer();
    // The player's timers run on a clock of the test's; the bar's hand-off
    // timers are the bar's own.
    m_clock = std::make_unique<ManualClock>();
    FrmYanShi::useClock(m_clock.get());
}

void TstDemoWiring::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmYanShi::useClock(nullptr);
    m_clock.reset();
    m_services.reset();
    FrmMain::setScreenSizeOverride(QSize());
    exercise::hooks() = exercise::ExerciseHooks();
}

FrmTm *TstDemoWiring::startPractice()
{
    return exercisefixture::startExercise(m_dir.path(), 29, m_codes, 9, 2);
}

FrmYanShi *TstDemoWiring::startFromTheBar(FrmTm *bar)
{
    if (!exercisefixture::click(bar->CmdGN[7]))
        return nullptr;
    if (!QTest::qWaitFor(
            [] {
                FrmYanShi *w = Forms::peek<FrmYanShi>();
                return w && w->isVisible();
            },
            testwait::FarAboveLoadMs))
        return nullptr;
    return Forms::peek<FrmYanShi>();
}

void TstDemoWiring::barButtonPlaysTheQuestion()
{
    FrmTm *bar = startPractice();
    QVERIFY(bar);
    auto &ex = app().ex;
    QCOMPARE(ex.CurQuestion, 1);
    const ExerciseState before = ex;

    FrmYanShi *w = startFromTheBar(bar);
    QVERIFY(w);
    QVERIFY(!bar->isVisible());
    // The exercise goes once the player has the keyboard.
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::get<FrmMain>()->isVisible(), testwait::FarAboveLoadMs);
    QVERIFY(ex.YanShiMode);
    QCOMPARE(ex.ExamMode, 1);
    // The question's task text, and its first step on the screen.
    QCOMPARE(w->ImgLogo->text(),
             bar->RtbTMText().replace(QStringLiteral("\r\n"), QStringLiteral("|")));
    QCOMPARE(w->DemoStep, 1);
    QCOMPARE(w->record().actionCode(), QStringLiteral("3126"));

    bool ended = false;
    connect(w, &FrmYanShi::demonstrationEnded, this, [&] { ended = true; });
    bool menuDrawn = false;
    QVERIFY(m_clock->advanceUntil(
        [&] {
            menuDrawn = menuDrawn || w->LRightMMenu->isVisible();
            return ended;
        },
        60'000));
    QVERIFY(menuDrawn);

    // The bar reloads the question: both windows back, the question's own
    // step, mode and progress as before.
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), testwait::FarAboveLoadMs);
    QVERIFY(Forms::get<FrmMain>()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled(), testwait::FarAboveLoadMs);
    QVERIFY(!ex.YanShiMode);
    QCOMPARE(ex.ExamMode, before.ExamMode);
    QCOMPARE(ex.CurQuestion, before.CurQuestion);
    QCOMPARE(ex.CurStep, before.CurStep);
    QVERIFY(ex.StepProgress == before.StepProgress);
    QCOMPARE(ex.QuestionState[1], before.QuestionState[1]);
    QCOMPARE(ex.CurStepRecord, before.CurStepRecord);
    QVERIFY(!Forms::loaded<FrmYanShi>());
}

void TstDemoWiring::stopKeyGivesTheQuestionBack()
{
    FrmTm *bar = startPractice();
    QVERIFY(bar);
    FrmYanShi *w = startFromTheBar(bar);
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testwait::FarAboveLoadMs));
    m_clock->advance(500);
    QVERIFY(!Forms::get<FrmMain>()->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!m_clock->anyRunning());
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), testwait::FarAboveLoadMs);
    QVERIFY(Forms::get<FrmMain>()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled(), testwait::FarAboveLoadMs);
    QCOMPARE(app().ex.CurStep, 1);
    QCOMPARE(app().ex.ExamMode, 2);
    // A second demonstration starts from the first step again.
    w = startFromTheBar(bar);
    QVERIFY(w);
    QCOMPARE(w->DemoStep, 1);
    QCOMPARE(w->PointerX, 7680);
}

QTEST_MAIN(TstDemoWiring)
#include "tst_demo_wiring.moc"
