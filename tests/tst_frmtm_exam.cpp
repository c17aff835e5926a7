#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/keyboardowner.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/examflow.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmchengji.h"
#include "exercise/frmczts.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "platform/fakes.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "exercisefixture.h"
#include "testwait.h"

using exercisefixture::click;
using exercisefixture::settled;

namespace {

// A prompt that lets a case act, or look at the windows, while a question
// or a notice is open.
class WatchingPrompt : public platform::FakePrompt
{
public:
    std::function<void()> whileAsking;
    std::function<void()> whileInforming;
    bool askYesNo(QWidget *parent, const QString &title, const QString &text,
                  platform::PromptIcon icon) override
    {
        if (whileAsking)
            whileAsking();
        return FakePrompt::askYesNo(parent, title, text, icon);
    }
    void inform(QWidget *parent, const QString &title, const QString &text,
                platform::PromptIcon icon) override
    {
        if (whileInforming)
            whileInforming();
        FakePrompt::inform(parent, title, text, icon);
    }
};

} // namespace

// The bar's timers: the exam clock and its submission, the button sets, the
// demonstration hand-off, the operation tip, and a new exercise on a bar
// that stayed loaded.
class TstFrmTmExam : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clockRunsOnlyInAMockExam_data();
    void clockRunsOnlyInAMockExam();
    void examClockCountsDownAndHandsIn();
    void timeUpWhileConfirmationOpenHandsInOnce();
    void lateReactionsAfterTheTimeUpDoNothing_data();
    void lateReactionsAfterTheTimeUpDoNothing();
    void submitWithoutConfirmationComesBack();
    void newExerciseOnLoadedBarStartsClean();
    void demonstrationHandOff();
    void demonstrationWithoutPlayerComesBack();
    void operationTipCloses_data();
    void operationTipCloses();
    void operationTipShowsAnswerNow();

private:
    FrmTm *startExam();
    FrmTm *startPractice();
    void tick(FrmTm *bar) { emit bar->TimeKS.tick(); }

    QTemporaryDir m_dir;
    QList<int> m_codes{1, 2, 3, 101, 102};
    platform::FakeWindowHandling m_window;
    WatchingPrompt m_prompt;
    platform::FakeKeyboardLayouts m_keyboard;
    std::unique_ptr<platform::ScopedServices> m_services;
};

void TstFrmTmExam::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
    // A paper's set (number PaperNo + ExerciseMode) and a practice set.
    QVERIFY(exercisefixture::composeSet(m_dir.path() + "/tkdata/", 19, m_codes));
}

void TstFrmTmExam::init()
{
    platform::Services fakes;
    fakes.window = &m_window;
    fakes.prompt = &m_prompt;
    fakes.keyboard = &m_keyboard;
    m_services = std::make_unique<platform::ScopedServices>(fakes);
    m_prompt.answers.clear();
    m_prompt.questions.clear();
    m_prompt.icons.clear();
    m_prompt.whileAsking = nullptr;
    m_prompt.whileInforming = nullptr;
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    exercise::hooks() = exercise::ExerciseHooks();
}

void TstFrmTmExam::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_services.reset();
    FrmMain::setScreenSizeOverride(QSize());
    exercise::hooks() = exercise::ExerciseHooks();
    examflow::takeHandIn();
}

FrmTm *TstFrmTmExam::startExam()
{
    // A fixed paper: ExerciseMode 0, a formal exam, opened as the log-on
    // opens it (its confirmations can be replaced afterwards).
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 19, m_codes, 0, 3);
    if (bar) {
        app().ex.BarCloseAllowed = 0;
        examflow::examStarted();
    }
    return bar;
}

FrmTm *TstFrmTmExam::startPractice()
{
    return exercisefixture::startExercise(m_dir.path(), 19, m_codes, 9, 2);
}

void TstFrmTmExam::clockRunsOnlyInAMockExam_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("timed");
    QTest::newRow("fixed paper") << 0 << true;
    QTest::newRow("random paper") << 8 << true;
    for (int mode : {2, 5, 6, 9, 10, 11, 12, 13, 14, 20})
        QTest::addRow("mode %d", mode) << mode << false;
}

void TstFrmTmExam::clockRunsOnlyInAMockExam()
{
    QFETCH(int, mode);
    QFETCH(bool, timed);
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 19, m_codes, mode, timed ? 3 : 2);
    QVERIFY(bar);
    QVERIFY(bar->TimeKS.isEnabled());
    tick(bar);
    // A practice's clock goes off at its first tick without a word; an
    // exam's shows the minutes left after the minute that passed.
    QCOMPARE(bar->TimeKS.isEnabled(), timed);
    QCOMPARE(app().ex.MinutesLeft, timed ? 49 : 50);
    QCOMPARE(bar->LblTime->text(),
             timed ? QStringLiteral("剩余49分钟") : QStringLiteral("剩余50分钟"));
    if (timed) {
        tick(bar);
        QCOMPARE(bar->LblTime->text(), QStringLiteral("剩余48分钟"));
        QCOMPARE(app().ex.MinutesLeft, 48);
    }
}

void TstFrmTmExam::examClockCountsDownAndHandsIn()
{
    int confirmations = 0;
    FrmTm *bar = startExam();
    QVERIFY(bar);
    exercise::hooks().showSubmitConfirmation = [&] { ++confirmations; };
    auto &ex = app().ex;
    // The exam button set, and the exam's mark pictures.
    for (int i = 5; i <= 7; ++i)
        QVERIFY(!bar->CmdGN[i]->isVisible());
    for (int i = 8; i <= 10; ++i)
        QVERIFY(bar->CmdGN[i]->isVisible());
    QVERIFY(!bar->PicUnit->isVisible());
    QVERIFY(bar->LblTime->isVisible());
    QCOMPARE(bar->CmdGN[3]->Picture(), skin::skinPicture("l01053"));
    QCOMPARE(bar->CmdGN[11]->Picture(), skin::skinPicture("l01054"));
    QCOMPARE(bar->LblBiao->text(), QStringLiteral("演示 20套第1题(0101)"));

    // The clock never claims more time than is left: at the start the whole
    // 50 minutes, after k minutes 50 - k and a bar k/50 full.
    const double frame = bar->rectOf(bar->PTime).width;
    QCOMPARE(bar->LblTime->text(), QStringLiteral("剩余50分钟"));
    QCOMPARE(bar->rectOf(bar->LblTimeJD).width, 0.0);
    tick(bar);
    QCOMPARE(bar->LblTime->text(), QStringLiteral("剩余49分钟"));
    QCOMPARE(bar->rectOf(bar->LblTimeJD).width, frame / 50);
    QCOMPARE(bar->LblTimeJD->width(), twips::toPixelsX(frame / 50));
    QCOMPARE(ex.MinutesLeft, 49);
    for (int k = 2; k <= 49; ++k)
        tick(bar);
    // The whole last minute reads 1 minute.
    QCOMPARE(bar->LblTime->text(), QStringLiteral("剩余1分钟"));
    QCOMPARE(bar->rectOf(bar->LblTimeJD).width, frame * 49 / 50);
    QCOMPARE(ex.MinutesLeft, 1);
    QVERIFY(m_prompt.questions.isEmpty());
    QVERIFY(!Forms::loaded<FrmChengji>());
    // Tick 50 fills the bar, never reads 0 minutes, then tells the time is
    // up; the exam is handed in as it stands, without a confirmation to go
    // back from.
    QString shownAtTimeUp;
    double barAtTimeUp = -1;
    m_prompt.whileInforming = [&] {
        shownAtTimeUp = bar->LblTime->text();
        barAtTimeUp = bar->rectOf(bar->LblTimeJD).width;
    };
    tick(bar);
    QCOMPARE(m_prompt.questions, QStringList{"演示文稿|时间已到，自动交卷！"});
    QCOMPARE(shownAtTimeUp, QStringLiteral("剩余1分钟"));
    QCOMPARE(barAtTimeUp, frame);
    QCOMPARE(m_prompt.icons, QList<platform::PromptIcon>{platform::PromptIcon::None});
    QCOMPARE(confirmations, 0);
    QVERIFY(!examflow::handInOpen());
    QVERIFY(Forms::loaded<FrmChengji>() && Forms::peek<FrmChengji>()->isVisible());
    QVERIFY(!Forms::loaded<FrmMain>());
    // The bar stays loaded for the reviews, hidden and showing the full
    // time again; its clock is off.
    QVERIFY(Forms::peek<FrmTm>() == bar && !bar->isVisible());
    QVERIFY(!bar->TimeKS.isEnabled());
    QCOMPARE(bar->LblTime->text(), QStringLiteral("剩余50分钟"));
    QCOMPARE(bar->rectOf(bar->LblTimeJD).width, 0.0);
}

void TstFrmTmExam::timeUpWhileConfirmationOpenHandsInOnce()
{
    int confirmations = 0;
    QString failure;
    FrmTm *bar = startExam();
    QVERIFY(bar);
    exercise::hooks().showSubmitConfirmation = [&] {
        ++confirmations;
        // The submit button hid the bar at the screen's corner.
        if (bar->isVisible() || bar->Left() != 0 || bar->Top() != 0)
            failure = QStringLiteral("the bar shows while the confirmation is open");
        // The time runs out while the candidate reads the confirmation.
        app().ex.MinutesLeft = 1;
        emit bar->TimeKS.tick();
    };
    QVERIFY(click(bar->CmdGN[8]));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_prompt.questions, QStringList{"演示文稿|时间已到，自动交卷！"});
    QCOMPARE(confirmations, 1);
    QVERIFY(Forms::loaded<FrmChengji>());
    // Handed in: the clock stops and shows 50 minutes again; the bar
    // stays hidden.
    QVERIFY(!bar->isVisible());
    QVERIFY(!bar->TimeKS.isEnabled());
    QCOMPARE(app().ex.MinutesLeft, 50);
    QCOMPARE(bar->LblTime->text(), QStringLiteral("剩余50分钟"));
    QCOMPARE(bar->rectOf(bar->LblTimeJD).width, 0.0);

    // The bar's submit command, called late, opens nothing more.
    bar->CmdGN_Click(8);
    QCOMPARE(confirmations, 1);
    QVERIFY(!bar->isVisible());
}

// A candidate's answer or a window's end that comes after the time ran out
// finds the exam handed in: nothing of it opens again.
void TstFrmTmExam::lateReactionsAfterTheTimeUpDoNothing_data()
{
    QTest::addColumn<bool>("duringDemonstration");
    QTest::newRow("question of see-the-answer-now answered after the time-up") << false;
    QTest::newRow("demonstration ending after the time-up") << true;
}

void TstFrmTmExam::lateReactionsAfterTheTimeUpDoNothing()
{
    QFETCH(bool, duringDemonstration);
    // The prompt of see-the-answer-now stays open while the time runs out;
    // the candidate answers yes afterwards.
    WatchingPrompt prompt;
    platform::Services fakes;
    fakes.window = &m_window;
    fakes.prompt = &prompt;
    fakes.keyboard = &m_keyboard;
    platform::ScopedServices scope(fakes);

    int demonstrations = 0;
    exercise::hooks().startDemonstration = [&](const QString &) { ++demonstrations; };
    FrmTm *bar = startExam();
    QVERIFY(bar);
    const auto runOut = [bar] {
        app().ex.MinutesLeft = 1;
        emit bar->TimeKS.tick();
    };
    prompt.answers = {true};
    if (!duringDemonstration)
        prompt.whileAsking = runOut;
    QTimer::singleShot(0, this, [] {
        QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmCZTS>() && Forms::peek<FrmCZTS>()->isVisible(),
                                 testwait::FarAboveLoadMs);
        QVERIFY(click(Forms::peek<FrmCZTS>()->Command2));
    });
    QVERIFY(click(bar->CmdGN[10]));
    if (duringDemonstration) {
        QTRY_COMPARE_WITH_TIMEOUT(demonstrations, 1, testwait::FarAboveLoadMs);
        QVERIFY(!bar->isVisible());
        runOut();
        // The player hands the question back once the exam is over.
        bar->demonstrationEnded();
    }
    QTest::qWait(300); // the hand-offs' timers would have run by now
    QCOMPARE(demonstrations, duringDemonstration ? 1 : 0);
    QVERIFY(!Forms::loaded<FrmCZTS>());
    QVERIFY(!Forms::loaded<FrmMain>());
    QVERIFY(!bar->isVisible());
    QVERIFY(!bar->TimStartYS.isEnabled() && !bar->TimerREDO.isEnabled());
    QVERIFY(Forms::loaded<FrmChengji>() && Forms::peek<FrmChengji>()->isVisible());
}

void TstFrmTmExam::submitWithoutConfirmationComesBack()
{
    FrmTm *bar = startExam();
    QVERIFY(bar);
    exercise::hooks().showSubmitConfirmation = {};
    FrmMain *f = Forms::get<FrmMain>();
    QVERIFY(click(bar->CmdGN[8]));
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->Left() + bar->Width(), f->Left() + f->Width());
    QCOMPARE(bar->Top() + bar->Height(), f->Top() + f->Height());
    QVERIFY(bar->TimeKS.isEnabled());
}

void TstFrmTmExam::newExerciseOnLoadedBarStartsClean()
{
    exercise::hooks().showSubmitConfirmation = [] { Forms::get<FrmTm>()->examHandedIn(); };
    // A paper of 41 questions, so that the selector has a second page.
    QList<int> paper;
    for (int i = 0; i < 41; ++i)
        paper << (i < 15 ? 1 + i : 101 + (i - 15) % 20);
    QVERIFY(exercisefixture::composeSet(m_dir.path() + "/tkdata/", 18, paper));
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 18, paper, 0, 3);
    QVERIFY(bar);
    app().ex.BarCloseAllowed = 0;
    auto &ex = app().ex;
    // The exam: question 1 answered one step, the selector paged, marked,
    // handed in; the bar stays loaded.
    FrmMain *f = Forms::get<FrmMain>();
    QVERIFY(click(f->Label1));
    QCOMPARE(ex.StepProgress[1], 2);
    QVERIFY(click(bar->CmdGN[3]));
    QVERIFY(click(bar->CmdGN[4]));
    QVERIFY(bar->FrmSelect->isVisible());
    QVERIFY(click(bar->CmdSelNext));
    QCOMPARE(bar->SelectorPage, 1);
    QVERIFY(!click(bar->CmdGN[8])); // the selector lies over the buttons
    QVERIFY(click(bar->CmdSelFH));
    QVERIFY(click(bar->CmdGN[8]));
    QVERIFY(!bar->TimeKS.isEnabled());
    QVERIFY(!Forms::unload<FrmTm>());
    Forms::unload<FrmMain>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(bar->SelectorPage, 1);

    // A practice starts on the same bar, as the home page starts it.
    QCOMPARE(questionset::openSet(app().cfg.DataDir, 19), 5);
    ex.ExerciseMode = 9;
    ex.ExamMode = 2;
    ex.MinutesLeft = 50;
    for (int i = 1; i <= 5; ++i)
        ex.QuestionState[i] = 0;
    ex.SeatNo = QStringLiteral("42"); // another candidate's log-on
    QCOMPARE(Forms::get<FrmTm>(), bar);
    bar->beginExercise();
    QCOMPARE(bar->KsZWH1->text(), QStringLiteral("42"));
    bar->show();
    bar->TimerREDO.switchOn();
    bar->TimKsModel.switchOn();
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !bar->TimKsModel.isEnabled(), testwait::FarAboveLoadMs);

    QCOMPARE(ex.StepProgress[1], 1);
    QCOMPARE(ex.CurStep, 1);
    QCOMPARE(bar->SelectorPage, 0);
    QVERIFY(!bar->FrmSelect->isVisible());
    QVERIFY(bar->TimeKS.isEnabled());
    QCOMPARE(bar->LblTime->text(), QStringLiteral("剩余50分钟"));
    QCOMPARE(bar->CmdGN[3]->Picture(), skin::skinPicture("l01003"));
    QCOMPARE(bar->CmdGN[11]->Picture(), skin::skinPicture("l01011"));
    for (int i = 5; i <= 7; ++i)
        QVERIFY(bar->CmdGN[i]->isVisible());
    QVERIFY(bar->PicUnit->isVisible());
    QCOMPARE(bar->LblBiao->text(), QStringLiteral("演示 藏1/5(0101)(未完成)"));
    // Docked by the simulated window that the reload loaded again.
    FrmMain *again = Forms::get<FrmMain>();
    QCOMPARE(bar->Left() + bar->Width(), again->Left() + again->Width());
    QCOMPARE(bar->Width(), 4980.0);
}

void TstFrmTmExam::demonstrationHandOff()
{
    QStringList shownTexts;
    bool handedOff = false;
    exercise::hooks().startDemonstration = [&](const QString &text) {
        shownTexts << text;
        // The bar has hidden, and the exercise has made way for the player.
        const FrmMain *main = Forms::get<FrmMain>();
        handedOff = !main->isVisible() && !Forms::get<FrmTm>()->isVisible();
        // The player runs and hands the question back a moment later.
        app().ex.ExamMode = 1;
        QTimer::singleShot(50, Forms::get<FrmTm>(),
                           [] { Forms::get<FrmTm>()->demonstrationEnded(); });
    };
    FrmTm *bar = startPractice();
    QVERIFY(bar);
    auto &ex = app().ex;
    QVERIFY(click(bar->CmdGN[1]));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
    QSignalSpy ticks(&bar->TimStartYS, &VbTimer::tick);

    QVERIFY(click(bar->CmdGN[7]));
    QVERIFY(ex.YanShiMode);
    QTRY_COMPARE_WITH_TIMEOUT(shownTexts.size(), 1, testwait::FarAboveLoadMs);
    QCOMPARE(ticks.size(), 2); // handed over on the second tick
    QVERIFY(handedOff);
    QVERIFY(!bar->TimStartYS.isEnabled());
    QCOMPARE(bar->DemoTicks, 0);
    const QStringList tasks = gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile);
    QCOMPARE(shownTexts[0], tasks[1].mid(6)); // the text as stored

    // Back from the player: both windows shown, the question reloaded, no
    // longer guided.
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), testwait::FarAboveLoadMs);
    QVERIFY(Forms::get<FrmMain>()->isVisible());
    QVERIFY(!ex.YanShiMode);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
    QCOMPARE(ex.ExamMode, 2);
    QCOMPARE(ex.CurQuestion, 2);
    QCOMPARE(bar->RtbTMText(), questionset::taskText(tasks[1]));

    // A second demonstration needs two ticks again.
    QVERIFY(click(bar->CmdGN[7]));
    QTRY_COMPARE_WITH_TIMEOUT(shownTexts.size(), 2, testwait::FarAboveLoadMs);
    QCOMPARE(ticks.size(), 4);
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), testwait::FarAboveLoadMs);
}

void TstFrmTmExam::demonstrationWithoutPlayerComesBack()
{
    FrmTm *bar = startPractice();
    QVERIFY(bar);
    QVERIFY(click(bar->CmdGN[7]));
    QTRY_VERIFY_WITH_TIMEOUT(!bar->TimStartYS.isEnabled(), testwait::FarAboveLoadMs);
    QVERIFY(bar->isVisible());
    QVERIFY(Forms::get<FrmMain>()->isVisible());
    QVERIFY(!app().ex.YanShiMode);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
}

void TstFrmTmExam::operationTipCloses_data()
{
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("a click on its text") << false;
    QTest::newRow("Esc") << true;
}

void TstFrmTmExam::operationTipCloses()
{
    QFETCH(bool, byEsc);
    FrmTm *bar = startExam();
    QVERIFY(bar);
    bool seen = false;
    bool enterLeftItUp = true;
    bool closedByEsc = true;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmCZTS>() && Forms::peek<FrmCZTS>()->isVisible(),
                                 testwait::FarAboveLoadMs);
        FrmCZTS *tip = Forms::peek<FrmCZTS>();
        seen = tip->windowTitle().endsWith(QStringLiteral("演示文稿模块")) &&
               tip->Label2->text().startsWith(QStringLiteral("1.正式考试时不能看答案。"));
        if (!byEsc) {
            QVERIFY(click(tip->Label2));
            return;
        }
        // The keys go to the tip; Enter asks for no answer, Esc closes it.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() &&
                                     QApplication::focusWidget()->window() == tip,
                                 testwait::FarAboveLoadMs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        enterLeftItUp = tip->isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        closedByEsc = !Forms::loaded<FrmCZTS>();
        if (!closedByEsc)
            click(tip->Command1); // the exam goes on either way
    });
    QVERIFY(click(bar->CmdGN[10]));
    QVERIFY(seen);
    QVERIFY(enterLeftItUp);
    QVERIFY(closedByEsc);
    QVERIFY(!Forms::loaded<FrmCZTS>());
    QCOMPARE(app().ex.ExamMode, 3);
    QVERIFY(bar->CmdGN[8]->isVisible());
    QVERIFY(m_prompt.questions.isEmpty());
}

void TstFrmTmExam::operationTipShowsAnswerNow()
{
    QStringList shownTexts;
    exercise::hooks().startDemonstration = [&](const QString &text) { shownTexts << text; };
    FrmTm *bar = startExam();
    QVERIFY(bar);
    auto &ex = app().ex;
    QVERIFY(click(bar->CmdGN[1]));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
    ex.ExamStartTime = QDateTime::currentDateTime();
    m_prompt.answers = {false, true};
    bool stayedOpenOnNo = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmCZTS>() && Forms::peek<FrmCZTS>()->isVisible(),
                                 testwait::FarAboveLoadMs);
        FrmCZTS *tip = Forms::peek<FrmCZTS>();
        QVERIFY(click(tip->Command2));
        stayedOpenOnNo = Forms::peek<FrmCZTS>() == tip && tip->isVisible();
        QVERIFY(click(tip->Command2));
    });
    QVERIFY(click(bar->CmdGN[10]));
    QVERIFY(stayedOpenOnNo);
    QCOMPARE(m_prompt.questions.size(), 2);
    QVERIFY(
        m_prompt.questions[0].startsWith(QStringLiteral("不建议您立即看答案|立即看答案将不能")));
    // The question shows no icon.
    QCOMPARE(m_prompt.icons, QList<platform::PromptIcon>(2, platform::PromptIcon::None));
    QVERIFY(!Forms::loaded<FrmCZTS>());
    // Practice from now on, at once: the practice buttons, not scored.
    QCOMPARE(ex.ExamMode, 2);
    for (int i = 5; i <= 7; ++i)
        QVERIFY(bar->CmdGN[i]->isVisible());
    for (int i = 8; i <= 10; ++i)
        QVERIFY(!bar->CmdGN[i]->isVisible());
    QVERIFY(bar->PicUnit->isVisible());
    QCOMPARE(bar->CmdGN[3]->Picture(), skin::skinPicture("l01003"));
    QCOMPARE(ex.BarCloseAllowed, 0);
    QVERIFY(!ex.ExamStartTime.isValid());
    QCOMPARE(ex.CurStep, 1);
    QVERIFY(ex.YanShiMode);
    // The demonstration of the current question follows; the clock runs on.
    QTRY_COMPARE_WITH_TIMEOUT(shownTexts.size(), 1, testwait::FarAboveLoadMs);
    QCOMPARE(ex.CurQuestion, 2);
    QVERIFY(!bar->isVisible());
    QVERIFY(bar->TimeKS.isEnabled());
    QCOMPARE(ex.ExerciseMode, 0);
}

QTEST_MAIN(TstFrmTmExam)
#include "tst_frmtm_exam.moc"
