// The candidate types the answer of a typed step the moment the step shows,
// however the step was reached: by the question bar's buttons (next,
// previous, redo, the selector, guidance), after a demonstration, after a
// pick in the input-method menu, by a jump or by the dialog's back button.
// The keys go where the program puts the keyboard: the test activates
// nothing but the window the candidate clicks, as the window system does.

#include "common/appstate.h"
#include "common/filelimits.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/keyboardowner.h"
#include "common/vemobutton.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/demolink.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmime.h"
#include "exercise/frmtm.h"
#include "layout/ribbontables.h"
#include "platform/fakes.h"
#include "samplebank/recordbuilder.h"
#include "samplebank/shot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>

#include "candidate.h"
#include "anotherprogram.h"
#include "exercisefixture.h"
#include "testparts.h"
#include "testwait.h"

using candidate::Route;
using exercisefixture::clickAsCandidate;
using exercisefixture::SampleQuestion;
using samplebank::RecordBuilder;

namespace {

// How the candidate comes to the step.
enum class Road {
    Next,          // the bar's next button, from another question
    Click,         // as Next, then a click into the box before typing
    Redo,          // as Next, the step answered, then the bar's redo button
    Previous,      // the bar's previous button, from another question
    Selector,      // the bar's selector and the question's number
    Hint,          // as Next, then the bar's guidance button
    Demonstration, // as Next, then a demonstration stopped at once
    InputMethod,   // as Next, then a pick in the bar's input-method menu
    Jump,          // a click whose jump character names the step
    BackJump,      // the dialog's back button of the step after it
    Automatic,     // automatic steps, while the candidate uses the bar
};

// How a step takes its answer, as the candidate usually gives it; a step
// that takes no typed answer gives none of these.
bool typesItsAnswer(Route route)
{
    return route == Route::Type || route == Route::TypeEnter || route == Route::TypeClick ||
           route == Route::TypeSecond;
}

// The set the test composes its questions into.
constexpr int SetNo = 19;
constexpr int SetMode = 9; // bookmarked questions: a set of any questions

// Text n of the step texts as the bank writes them, from its fourth
// character on ("000": none).
QString stepText(const QStringList &texts, const QString &number)
{
    const int n = number.toInt();
    return n >= 1 && n <= texts.size() ? texts[n - 1].mid(3) : QString();
}

// Whether a click into the box is a way to give the typed answer of step s
// (from 0): the notes pane takes the keyboard only so; a box on the ribbon
// selects its value on the click that enters it, and a box the step before
// clicked into is entered already. A box in a dialog, on the slide or in a
// pane puts the caret where it is clicked, in the editor too, so a value it
// starts with is typed over only at once: no click road reaches it.
QPointF boxMiddleTwips(const StepRecord &rec)
{
    return QPointF(rec.textLeft() + rec.textWidth() / 2, rec.textTop() + rec.textHeight() / 2);
}

// Whether the answer of step s-1 (from 0) was the click into the box of
// step s.
bool enteredByTheStepBefore(const QStringList &records, int s)
{
    if (s < 1)
        return false;
    const StepRecord before(records[s - 1]);
    return before.hasTarget() && QRectF(before.targetLeft(), before.targetTop(),
                                        before.targetWidth(), before.targetHeight())
                                     .contains(boxMiddleTwips(StepRecord(records[s])));
}

bool clickTypesTheAnswer(const QStringList &records, int s, const QStringList &texts)
{
    const StepRecord rec(records[s]);
    if (rec.actionCode() == QLatin1String("0021"))
        return true;
    const auto &band =
        std::find_if(std::begin(layout::FixedHotSpotRows), std::end(layout::FixedHotSpotRows),
                     [](const layout::HotSpotRow &r) { return r.index == 96; });
    if (QRectF(band->left, band->top, band->width, band->height).contains(boxMiddleTwips(rec)))
        return true;
    if (enteredByTheStepBefore(records, s))
        return true;
    return stepText(texts, rec.initialTextLine()).section(u'|', 0, 0).isEmpty();
}

// The set-up writes a step's initial text into its box, and the box's
// judge takes a text written there as a typed one: a step whose box starts
// on its answer is answered by its own set-up, before anyone could type,
// whatever the road to it (the sample bank has one so on purpose). The
// boxes judged on every change are Text1 in "0020" (case free) and "0025"
// steps, Text2 in "0021" steps (the whole text) and Text3 in "0027" steps
// (case free); the others wait for Enter, a click or a selection. So is a
// list whose entry picked at first is the one to pick: the set-up's pick is
// judged as the candidate's.
bool answeredByItsSetUp(const StepRecord &rec, const QStringList &texts)
{
    const QString code = rec.actionCode();
    if (code.startsWith(u'L'))
        return rec.initialTextLine().toInt() == rec.expectedTextLine().toInt();
    if (code != QLatin1String("0020") && code != QLatin1String("0021") &&
        code != QLatin1String("0025") && code != QLatin1String("0027"))
        return false;
    if (rec.initialTextLine() == QLatin1String("000"))
        return false;
    const QString initial = stepText(texts, rec.initialTextLine()).section(u'|', 0, 0).trimmed();
    const QString expected = stepText(texts, rec.expectedTextLine());
    const qsizetype bar = expected.indexOf(u'|');
    QStringList answers = {expected};
    if (code != QLatin1String("0021") && bar >= 0)
        answers = {expected.left(bar), expected.mid(bar + 1)};
    const Qt::CaseSensitivity cs = code == QLatin1String("0020") || code == QLatin1String("0027")
                                       ? Qt::CaseInsensitive
                                       : Qt::CaseSensitive;
    return std::any_of(answers.begin(), answers.end(),
                       [&](const QString &a) { return initial.compare(a.trimmed(), cs) == 0; });
}

// The step a question shows when it starts (opened or done again): its
// first, or the first after those its own set-up answers one by one.
int opensOn(const QStringList &records, const QStringList &texts)
{
    int step = 1;
    while (step < records.size() && answeredByItsSetUp(StepRecord(records[step - 1]), texts))
        ++step;
    return step;
}

// Holds back the ticks of one of the program's timers until released, as a
// machine too busy to run it would: what the candidate does meanwhile comes
// first however slow the machine. The timer is named by a function, for a
// window that does not exist yet when the hold begins.
class TickHold : public QObject
{
public:
    explicit TickHold(std::function<VbTimer *()> timer) : m_timer(std::move(timer))
    {
        qApp->installEventFilter(this);
    }
    ~TickHold() override { release(); }

    void release()
    {
        if (!m_holding)
            return;
        m_holding = false;
        qApp->removeEventFilter(this);
        if (VbTimer *t = m_timer())
            t->blockSignals(false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A tick comes as a timer event: the timer is silenced before it
        // can pass it on.
        Q_UNUSED(watched);
        if (event->type() == QEvent::Timer) {
            if (VbTimer *t = m_timer())
                t->blockSignals(true);
        }
        return false;
    }

private:
    std::function<VbTimer *()> m_timer;
    bool m_holding = true;
};

} // namespace

Q_DECLARE_METATYPE(Road)

class TstCandidateTyping : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedAnswerTakenAtTheFirstTry_data();
    void typedAnswerTakenAtTheFirstTry();
    void keyboardLeftWithWhatIsOpenOverTheExercise_data();
    void keyboardLeftWithWhatIsOpenOverTheExercise();
    void shotShowsTheCaretOnlyWhereTheKeysGo_data();
    void shotShowsTheCaretOnlyWhereTheKeysGo();
    void keyboardHandedOnByTheWindowManagerComesBack();
    void keysTypedBeforeTheStepIsLaidOutAnswerIt_data();
    void keysTypedBeforeTheStepIsLaidOutAnswerIt();

private:
    // Starts a practice on the given questions (bank codes), on the first.
    FrmTm *start(const QList<int> &codes);
    // Starts a practice on a question of the test's own (its records).
    FrmTm *startOwn(const QStringList &records);
    // Starts a practice on a question of the test's own: two automatic steps,
    // then the given step, then the end.
    FrmTm *startAfterAutomaticSteps(const QString &record);
    // Starts a practice on a question of the test's own: the bank's first
    // typed step, then the end. Null when the bank has no typed step.
    FrmTm *startOneTypedStep();
    // A click on a button of the bar, then the question's load and its step.
    void useBar(QWidget *button);
    // Answers the steps of the current question up to step, each by its
    // usual way unless that jumps past the step, then by a way that lands on
    // it or before it; false when the question is not at the step then.
    bool reachStep(int step);
    // A demonstration starts or ends (by itself, or stopped with Esc and
    // followed at once by the other program) while another program has the
    // keyboard.
    void demonstrationWithAnotherProgram(int when);
    // The record of the bank's first step that the candidate types.
    QString firstTypedRecord() const;
    // The candidate presses the bar's demonstration button: false unless
    // the demonstration shows and has the keyboard.
    bool watchDemonstration(FrmTm *bar);
    // The candidate's hands on the simulated window.
    candidate::Candidate hands() const { return candidate::Candidate(Forms::get<FrmMain>()); }

    QTemporaryDir m_dir;
    QList<SampleQuestion> m_questions;
    QStringList m_stepTexts; // the bank's step texts, line by line
    platform::FakePrompt m_prompt;
    platform::FakeKeyboardLayouts m_keyboard;
    std::unique_ptr<platform::ScopedServices> m_services;
};

void TstCandidateTyping::initTestCase()
{
    QVERIFY(exercisefixture::setUpSampleInstallation(m_dir));
    m_questions = exercisefixture::installedQuestions(m_dir.path());
    QVERIFY(!m_questions.isEmpty());
    QVERIFY(gbk::readLines(m_dir.path() + QStringLiteral("/tkdata/288890.mxy"),
                           filelimits::Kind::StepTexts, &m_stepTexts));
}

void TstCandidateTyping::init()
{
    if (!testparts::ours())
        QSKIP("another part of this test runs this case");
    platform::Services fakes;
    fakes.prompt = &m_prompt;
    fakes.keyboard = &m_keyboard;
    m_keyboard.layouts = {{0x04090409, {}}, {0xE0200804, QStringLiteral("输入法A")}};
    m_keyboard.activated.clear();
    m_services = std::make_unique<platform::ScopedServices>(fakes);
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    exercise::hooks() = exercise::ExerciseHooks();
    exercise::installDemonstrationPlayer();
}

void TstCandidateTyping::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_services.reset();
    FrmMain::setScreenSizeOverride(QSize());
    exercise::hooks() = exercise::ExerciseHooks();
}

FrmTm *TstCandidateTyping::start(const QList<int> &codes)
{
    if (!exercisefixture::composeSet(m_dir.path() + QStringLiteral("/tkdata/"), SetNo, codes))
        return nullptr;
    return exercisefixture::startExercise(m_dir.path(), SetNo, codes, SetMode, 2);
}

FrmTm *TstCandidateTyping::startOwn(const QStringList &records)
{
    const QString data = m_dir.path() + QStringLiteral("/tkdata/");
    const QString task =
        QStringLiteral("0199%1在框中输入答案。").arg(records.size(), 2, 10, QChar(u'0'));
    if (!gbk::writeLines(data + QString::number(288800 + SetNo) + QStringLiteral(".mxy"),
                         records) ||
        !gbk::writeLines(data + QString::number(288850 + SetNo) + QStringLiteral(".mxy"), {task}))
        return nullptr;
    return exercisefixture::startExercise(m_dir.path(), SetNo, {199}, SetMode, 2);
}

FrmTm *TstCandidateTyping::startAfterAutomaticSteps(const QString &record)
{
    const QString screen = StepRecord(record).screenId();
    const RecordBuilder automatic =
        RecordBuilder().stepNumber(1).action(QStringLiteral("8888")).screen(screen);
    const RecordBuilder end =
        RecordBuilder().stepNumber(4).action(QStringLiteral("9999")).screen(screen);
    return startOwn(
        {automatic.text(), RecordBuilder(automatic).stepNumber(2).text(), record, end.text()});
}

FrmTm *TstCandidateTyping::startOneTypedStep()
{
    const QString record = firstTypedRecord();
    if (record.isEmpty())
        return nullptr;
    const RecordBuilder end = RecordBuilder()
                                  .stepNumber(2)
                                  .action(QStringLiteral("9999"))
                                  .screen(StepRecord(record).screenId());
    return startOwn({record, end.text()});
}

void TstCandidateTyping::useBar(QWidget *button)
{
    QVERIFY2(clickAsCandidate(button), "the bar's button cannot be clicked");
    QVERIFY(QTest::qWaitFor(exercisefixture::settled, testwait::FarAboveLoadMs));
}

bool TstCandidateTyping::reachStep(int step)
{
    FrmMain *f = Forms::get<FrmMain>();
    auto &ex = app().ex;
    candidate::Candidate h = hands();
    while (ex.CurStep < step) {
        const StepRecord rec = f->record();
        const QList<Route> routes = candidate::routesOf(rec);
        Route route = routes.value(0, Route::Automatic);
        int landing = candidate::landingOf(route, rec, ex.CurStep, f);
        // A step with a shortcut past the one asked for offers a way to it
        // too: the candidate who wants that step takes it.
        for (Route r : routes) {
            const int l = candidate::landingOf(r, rec, ex.CurStep, f);
            if (l > ex.CurStep && l <= step) {
                route = r;
                landing = l;
                break;
            }
        }
        QString why;
        if (!h.perform(route, rec, &why)) {
            qWarning("step %d: %s", ex.CurStep, qPrintable(why));
            return false;
        }
        if (ex.CurStep != landing) {
            qWarning("step %d: not taken", ex.CurStep);
            return false;
        }
    }
    return ex.CurStep == step;
}

void TstCandidateTyping::typedAnswerTakenAtTheFirstTry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("step");
    QTest::addColumn<Road>("road");
    QStringList seen;
    for (int i = 0; i < m_questions.size(); ++i) {
        const SampleQuestion &q = m_questions[i];
        for (int s = 0; s < q.records.size(); ++s) {
            const StepRecord rec(q.records[s]);
            if (!typesItsAnswer(candidate::routesOf(rec).value(0, Route::Automatic)) ||
                answeredByItsSetUp(rec, m_stepTexts))
                continue;
            const QString code = rec.actionCode();
            const QString name = QStringLiteral("u%1q%2 step %3")
                                     .arg(q.unit)
                                     .arg(q.number, 2, 10, QChar(u'0'))
                                     .arg(s + 1);
            const auto row = [&](const char *how, Road road) {
                QTest::newRow(qPrintable(name + QLatin1String(how))) << i << s + 1 << road;
            };
            row(" typed at once", Road::Next);
            if (clickTypesTheAnswer(q.records, s, m_stepTexts))
                row(" after a click", Road::Click);
            row(" after redo", Road::Redo);
            // The other ways, once for each code.
            if (seen.contains(code))
                continue;
            seen << code;
            row(" after previous", Road::Previous);
            row(" from the selector", Road::Selector);
            row(" after guidance", Road::Hint);
            row(" after a demonstration", Road::Demonstration);
            row(" after the input-method menu", Road::InputMethod);
            row(" by a jump", Road::Jump);
            row(" by a back jump", Road::BackJump);
            row(" after automatic steps", Road::Automatic);
        }
    }
}

// A typed answer is taken at the first try, given as a candidate gives it:
// typed at once into the box the step shows (it has the keyboard), or
// typed after a click in the box. A box on the ribbon selects its value on
// the click that enters it, as the editor's ribbon boxes do; where the step
// before asks for that click, the candidate gives it there. A box in a
// dialog, on the slide or in a pane puts the caret where it is clicked, in
// the editor as here, so a value it starts with is typed over only at once.
// The notes pane of a "0021" step never has the keyboard at first: the
// window has it, and the candidate clicks into the pane, in the editor too.
void TstCandidateTyping::typedAnswerTakenAtTheFirstTry()
{
    QFETCH(int, index);
    QFETCH(int, step);
    QFETCH(Road, road);
    const SampleQuestion &q = m_questions[index];
    const StepRecord rec(q.records[step - 1]);
    const QString code = rec.actionCode();
    const Route route = candidate::routesOf(rec).value(0);
    const int bankCode = q.unit * 100 + q.number;
    // Another question of the bank to come from.
    const int other = bankCode + (q.number > 1 ? -1 : 1);
    auto &ex = app().ex;

    FrmTm *bar = nullptr;
    int own = step; // the step's number in the question the candidate answers
    switch (road) {
    case Road::Previous:
        bar = start({bankCode, other});
        QVERIFY(bar);
        useBar(bar->CmdGN[1]);
        useBar(bar->CmdGN[0]);
        break;
    case Road::Selector:
        bar = start({other, bankCode});
        QVERIFY(bar);
        QVERIFY(clickAsCandidate(bar->CmdGN[4]));
        useBar(bar->CmTNO[2]);
        break;
    case Road::Jump: {
        // A click on the first step's target jumps over the second step.
        const QString screen = rec.screenId();
        const RecordBuilder click =
            RecordBuilder()
                .stepNumber(1)
                .action(QStringLiteral("0001"))
                .screen(screen)
                .target(QRect(600, 2400, 1500, 450), RecordBuilder::jumpChar(3));
        const RecordBuilder passed =
            RecordBuilder(click).stepNumber(2).target(QRect(600, 2400, 1500, 450));
        const RecordBuilder end =
            RecordBuilder().stepNumber(4).action(QStringLiteral("9999")).screen(screen);
        bar = startOwn({click.text(), passed.text(), q.records[step - 1], end.text()});
        QVERIFY(bar);
        QCOMPARE(ex.CurStep, 1);
        own = 3;
        break;
    }
    case Road::BackJump: {
        // The typed step answered, the dialog's back button of the next
        // step brings it back.
        const QString screen = rec.screenId();
        const RecordBuilder back = RecordBuilder()
                                       .stepNumber(2)
                                       .action(QStringLiteral("0001"))
                                       .screen(QStringLiteral("888888"))
                                       .target(QRect(600, 2400, 1500, 450))
                                       .backField(1)
                                       .backHotSpot(600, 3300);
        const RecordBuilder end =
            RecordBuilder().stepNumber(3).action(QStringLiteral("9999")).screen(screen);
        bar = startOwn({q.records[step - 1], back.text(), end.text()});
        QVERIFY(bar);
        own = 1;
        break;
    }
    case Road::Automatic: {
        // The step comes after two automatic steps; the candidate marks the
        // question meanwhile, before they have run.
        TickHold automaticSteps([] {
            FrmMain *f = Forms::peek<FrmMain>();
            return f ? &f->Timer3 : nullptr;
        });
        bar = startAfterAutomaticSteps(q.records[step - 1]);
        QVERIFY(bar);
        QCOMPARE(ex.CurStep, 1);
        QVERIFY(clickAsCandidate(bar->CmdGN[3]));
        automaticSteps.release();
        QVERIFY(QTest::qWaitFor([&ex] { return ex.CurStep >= 3; }, testwait::FarAboveLoadMs));
        own = 3;
        break;
    }
    default:
        bar = start({other, bankCode});
        QVERIFY(bar);
        useBar(bar->CmdGN[1]);
        break;
    }
    if (QTest::currentTestFailed())
        return;
    FrmMain *f = Forms::get<FrmMain>();
    candidate::Candidate h = hands();
    const bool reached = reachStep(own);
    if (QTest::currentTestFailed())
        return;
    // Every row is a typed step the candidate can come to: one that no way
    // reaches is a fault of the bank or of this table, not a case to pass.
    QVERIFY2(reached, qPrintable(QStringLiteral("the question is at step %1, not at its typed "
                                                "step %2")
                                     .arg(ex.CurStep)
                                     .arg(own)));

    // What takes the keyboard last before the candidate types.
    const auto typeAndFinish = [&] {
        // The keys come through the window system's queue, behind what the
        // program has asked of it already.
        QCoreApplication::processEvents();
        const quint64 gen = f->layoutGeneration();
        const QString text = h.expectedText(rec);
        if (code == QLatin1String("0021")) {
            // The window has the keyboard, so that keys reach the keystroke
            // judge; the candidate clicks into the notes pane first.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f));
            h.lookAtScreen();
            QVERIFY(clickAsCandidate(f->Text2));
        }
        h.typeHere(text);
        if (f->layoutGeneration() == gen) {
            if (route == Route::TypeEnter) {
                QWidget *keys = QApplication::focusWidget();
                QVERIFY2(keys, "nothing has the keyboard");
                QTest::keyClick(keys, Qt::Key_Return);
            } else if (route == Route::TypeClick) {
                h.clickOn(f->Label1);
            } else if (route == Route::TypeSecond) {
                h.clickOn(f->Label4);
            }
        }
        const QLineEdit *box = h.answerBox(rec);
        QVERIFY2(f->layoutGeneration() != gen && ex.CurStep != own,
                 qPrintable(QStringLiteral("not taken: the box held \"%1\"").arg(box->text())));
    };

    switch (road) {
    case Road::Click: {
        if (code == QLatin1String("0021"))
            break; // the click into the pane comes with the typing
        QLineEdit *box = h.answerBox(rec);
        QVERIFY(box->isVisible());
        if (enteredByTheStepBefore(q.records, step - 1))
            break; // the click that entered the box was the step before's answer
        h.lookAtScreen();
        QVERIFY(clickAsCandidate(box));
        break;
    }
    case Road::Redo:
        // The candidate answers the step the usual way (a click into the
        // box, then the answer), then does the question again: it starts
        // over where it opens, past the steps its set-up answers again.
        QVERIFY(reachStep(own + 1));
        useBar(bar->CmdGN[2]);
        QCOMPARE(ex.CurStep, opensOn(q.records, m_stepTexts));
        QVERIFY(reachStep(own));
        break;
    case Road::Hint:
        QVERIFY(clickAsCandidate(bar->CmdGN[6]));
        QCOMPARE(ex.ExamMode, 1);
        break;
    case Road::Demonstration: {
        QVERIFY(watchDemonstration(bar));
        // Stopped at once with Esc, where the keyboard is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(f->isVisible() && bar->isVisible(), testwait::FarAboveLoadMs);
        QVERIFY(QTest::qWaitFor(exercisefixture::settled, testwait::FarAboveLoadMs));
        QCOMPARE(ex.CurStep, own);
        break;
    }
    case Road::InputMethod:
        app().cfg.UseIme = true;
        QVERIFY(clickAsCandidate(bar->LblIME));
        QTRY_VERIFY_WITH_TIMEOUT(bar->mIme->isVisible(), testwait::FarAboveLoadMs);
        QVERIFY(clickAsCandidate(bar->mIme, bar->mIme->actionGeometry(bar->mCn[1]).center()));
        QTRY_VERIFY_WITH_TIMEOUT(!bar->mIme->isVisible(), testwait::FarAboveLoadMs);
        break;
    case Road::BackJump:
        typeAndFinish();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ex.CurStep, 2);
        h.lookAtScreen();
        QVERIFY(clickAsCandidate(f->LblXXK[0]));
        QCOMPARE(ex.CurStep, 1);
        break;
    default:
        break;
    }
    if (QTest::currentTestFailed())
        return;
    typeAndFinish();
}

// What the candidate opens over the exercise while its automatic steps run,
// or turns to while a demonstration starts or ends.
enum class OpenOver {
    InputMethodDialog,   // the mini bar's input-method dialog (modal)
    InputMethodMenu,     // the bar's input-method menu
    AnotherProgram,      // a window of another program
    DemonstrationStarts, // another program, at once after the demonstration's button
    DemonstrationEnds,   // another program, while a demonstration ends by itself
    DemonstrationByEsc,  // another program, at once after Esc stopped a demonstration
};

void TstCandidateTyping::keyboardLeftWithWhatIsOpenOverTheExercise_data()
{
    QTest::addColumn<int>("what");
    QTest::newRow("the input-method dialog") << int(OpenOver::InputMethodDialog);
    QTest::newRow("the input-method menu") << int(OpenOver::InputMethodMenu);
    QTest::newRow("another program") << int(OpenOver::AnotherProgram);
    QTest::newRow("another program while a demonstration starts")
        << int(OpenOver::DemonstrationStarts);
    QTest::newRow("another program while a demonstration ends") << int(OpenOver::DemonstrationEnds);
    QTest::newRow("another program after Esc ends a demonstration")
        << int(OpenOver::DemonstrationByEsc);
}

// A typed step laid out while the candidate has a dialog or a menu of the
// program open over the exercise, or works in another program, takes the
// keyboard from none of them: it stays where the candidate put it. So do
// the demonstration as it shows and the exercise that comes back at its
// end. (From another
// window of the program, the question bar or the demonstration, the step
// takes it: see the rows "after automatic steps" and "after a
// demonstration" above.)
void TstCandidateTyping::keyboardLeftWithWhatIsOpenOverTheExercise()
{
    QFETCH(int, what);
    if (OpenOver(what) == OpenOver::DemonstrationStarts ||
        OpenOver(what) == OpenOver::DemonstrationEnds ||
        OpenOver(what) == OpenOver::DemonstrationByEsc) {
        demonstrationWithAnotherProgram(what);
        return;
    }
    const QString record = firstTypedRecord();
    QVERIFY(!record.isEmpty());
    FrmTm *bar = startAfterAutomaticSteps(record);
    QVERIFY(bar);
    FrmMain *f = Forms::get<FrmMain>();
    auto &ex = app().ex;
    const auto typedStepShows = [&ex] { return ex.CurStep >= 3 && exercisefixture::settled(); };

    // The window that should keep the keys, and what is seen once the
    // typed step shows.
    QWindow *holder = nullptr;
    bool stepLaidOut = false;
    bool kept = false;
    bool simulatedActive = false;
    QString keysAt;
    // Looks once the typed step shows; false while it does not yet.
    const auto lookWhenLaidOut = [&] {
        if (!typedStepShows())
            return false;
        // What the set-up asked of the window system has been done.
        QCoreApplication::processEvents();
        stepLaidOut = ex.CurStep == 3;
        // An open menu takes the keys typed wherever the window system has
        // the keyboard, as long as it is the one open.
        const QWidget *menu = QApplication::activePopupWidget();
        const QWindow *keys = menu ? menu->windowHandle() : QGuiApplication::focusWindow();
        kept = keys && keys == holder;
        keysAt = keys ? keys->objectName() : QStringLiteral("nothing");
        simulatedActive = f->isActiveWindow();
        return true;
    };

    switch (OpenOver(what)) {
    case OpenOver::InputMethodDialog: {
        // The dialog holds the candidate in it until it is closed: the look
        // is taken from inside, then the dialog closed by its button.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            FrmIME *dialog = Forms::peek<FrmIME>();
            if (!dialog || !dialog->isVisible())
                return;
            holder = dialog->windowHandle();
            if (!lookWhenLaidOut())
                return;
            poll.stop();
            clickAsCandidate(dialog->LblClick[1]);
        });
        poll.start(20);
        QVERIFY(clickAsCandidate(bar->CmdEn));
        QVERIFY(QTest::qWaitFor([&poll] { return !poll.isActive(); }, testwait::FarAboveLoadMs));
        QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmIME>(), testwait::FarAboveLoadMs);
        break;
    }
    case OpenOver::InputMethodMenu:
        app().cfg.UseIme = true;
        QVERIFY(clickAsCandidate(bar->LblIME));
        QTRY_VERIFY_WITH_TIMEOUT(bar->mIme->isVisible(), testwait::FarAboveLoadMs);
        holder = bar->mIme->windowHandle();
        QVERIFY(QTest::qWaitFor(lookWhenLaidOut, testwait::FarAboveLoadMs));
        QVERIFY2(bar->mIme->isVisible(), "the menu closed");
        QTest::keyClick(bar->mIme, Qt::Key_Escape);
        break;
    case OpenOver::AnotherProgram: {
        AnotherProgram other;
        QVERIFY(other.takeKeyboard());
        QCOMPARE(QApplication::activeWindow(), nullptr);
        holder = other.window();
        QVERIFY(QTest::qWaitFor(lookWhenLaidOut, testwait::FarAboveLoadMs));
        break;
    }
    default:
        break;
    }
    QVERIFY2(stepLaidOut, "the typed step was not laid out while that was open");
    QVERIFY2(kept, qPrintable(QStringLiteral("the keyboard went to %1").arg(keysAt)));
    // The bar takes no keyboard: the candidate opened its menu from the
    // exercise, which stays the active window under the menu.
    QVERIFY(!simulatedActive || OpenOver(what) == OpenOver::InputMethodMenu);
}

QString TstCandidateTyping::firstTypedRecord() const
{
    for (const SampleQuestion &q : std::as_const(m_questions)) {
        for (const QString &r : q.records) {
            const StepRecord rec(r);
            if (typesItsAnswer(candidate::routesOf(rec).value(0, Route::Automatic)) &&
                !answeredByItsSetUp(rec, m_stepTexts))
                return r;
        }
    }
    return QString();
}

bool TstCandidateTyping::watchDemonstration(FrmTm *bar)
{
    if (!clickAsCandidate(bar->CmdGN[7]))
        return false;
    return QTest::qWaitFor(
        [] {
            const QWidget *player = Forms::peek<FrmYanShi>();
            const QWidget *keys = QApplication::focusWidget();
            return player && player->isVisible() && keys && (keys == player || player->isAncestorOf(keys));
        },
        testwait::FarAboveLoadMs);
}

void TstCandidateTyping::demonstrationWithAnotherProgram(int when)
{
    // A question of one typed step: its demonstration is short.
    FrmTm *bar = startOneTypedStep();
    QVERIFY(bar);
    FrmMain *f = Forms::get<FrmMain>();
    auto &ex = app().ex;
    QCOMPARE(ex.CurStep, 1);
    const auto keysAt = [] {
        const QWindow *keys = QGuiApplication::focusWindow();
        return keys ? keys->objectName() : QStringLiteral("nothing");
    };

    AnotherProgram other;
    quint64 before = f->layoutGeneration();
    if (OpenOver(when) == OpenOver::DemonstrationStarts) {
        // The demonstration shows a moment after its button: the candidate
        // has turned to the other program by then.
        TickHold start([bar] { return &bar->TimStartYS; });
        QVERIFY(clickAsCandidate(bar->CmdGN[7]));
        QVERIFY(other.takeKeyboard());
        QVERIFY(!Forms::loaded<FrmYanShi>());
        start.release();
        QVERIFY(QTest::qWaitFor(
            [] {
                const QWidget *player = Forms::peek<FrmYanShi>();
                return player && player->isVisible();
            },
            testwait::FarAboveLoadMs));
        before = f->layoutGeneration();
        // What the demonstration asked of the window system has been done.
        QCoreApplication::processEvents();
        QVERIFY2(
            QGuiApplication::focusWindow() == other.window(),
            qPrintable(QStringLiteral("the demonstration took the keyboard to %1").arg(keysAt())));
        QVERIFY(!Forms::peek<FrmYanShi>()->isActiveWindow());
    } else {
        QVERIFY(watchDemonstration(bar));
        if (OpenOver(when) == OpenOver::DemonstrationByEsc) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!Forms::loaded<FrmYanShi>());
        }
        QVERIFY(other.takeKeyboard());
    }
    // The question comes back with its typed step laid out again.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !Forms::loaded<FrmYanShi>() && f->layoutGeneration() != before &&
                   exercisefixture::settled();
        },
        60000));
    // What the set-up asked of the window system has been done.
    QCoreApplication::processEvents();
    QVERIFY(f->isVisible() && bar->isVisible());
    QCOMPARE(ex.CurStep, 1);
    QVERIFY2(QGuiApplication::focusWindow() == other.window(),
             qPrintable(QStringLiteral("the keyboard went to %1").arg(keysAt())));
    QVERIFY(!f->isActiveWindow());
}

void TstCandidateTyping::shotShowsTheCaretOnlyWhereTheKeysGo_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("step");
    // The notes pane of a "0021" step: the window has the keys, the pane
    // shows no caret until the candidate clicks into it.
    for (const SampleQuestion &q : std::as_const(m_questions)) {
        for (int s = 0; s < q.records.size(); ++s) {
            if (StepRecord(q.records[s]).actionCode() != QLatin1String("0021"))
                continue;
            QString name = QStringLiteral("u%1q%2").arg(q.unit).arg(q.number, 2, 10, QChar(u'0'));
            if (s > 0)
                name += QStringLiteral(" step %1").arg(s + 1);
            QTest::newRow(qPrintable(name + QStringLiteral(", notes pane")))
                << q.unit << q.number << s + 1;
        }
    }
}

// The picture of a step shows the window as the candidate finds it: no
// caret in a box that does not have the keyboard. The empty notes pane
// shows what the step's picture shows there, the editor's placeholder:
// the box over it draws nothing of its own until it is clicked.
void TstCandidateTyping::shotShowsTheCaretOnlyWhereTheKeysGo()
{
    QFETCH(int, unit);
    QFETCH(int, item);
    QFETCH(int, step);
    const QImage shot = samplebank::windowShot(m_dir.path(), unit, item, step);
    QVERIFY(!shot.isNull());
    FrmMain *f = Forms::peek<FrmMain>();
    QVERIFY(f);
    QCOMPARE(f->record().actionCode(), QStringLiteral("0021"));
    QVERIFY(f->Text2->isVisible());
    QVERIFY(f->Text2->text().isEmpty());
    QVERIFY(f->focusWidget() != f->Text2);
    const qreal ratio = shot.devicePixelRatio();
    const QRect pane(f->Text2->mapTo(f, QPoint(0, 0)), f->Text2->size());
    const QRect inside = QRectF(QPointF(pane.topLeft()) * ratio, QSizeF(pane.size()) * ratio)
                             .toAlignedRect()
                             .adjusted(1, 1, -1, -1);
    f->Text2->hide();
    const QImage bare = f->grab().toImage();
    f->Text2->show();
    QCOMPARE(bare.size(), shot.size());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (shot.pixel(x, y) != bare.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("a mark at %1, %2 of the empty pane")
                                     .arg(x - inside.left())
                                     .arg(y - inside.top())));
        }
    }
}

QTEST_MAIN(TstCandidateTyping)
// When the program hides its own windows, the window manager hands the
// keyboard to a window of its choice, another program's too; on a busy
// machine before the program's next window shows. That is no turn of the
// candidate's: the demonstration that shows next takes the keyboard, and
// the exercise after it.
void TstCandidateTyping::keyboardHandedOnByTheWindowManagerComesBack()
{
    FrmTm *bar = startOneTypedStep();
    QVERIFY(bar);
    FrmMain *f = Forms::get<FrmMain>();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == f->window()->windowHandle(),
                             testwait::FarAboveLoadMs);

    AnotherProgram other;
    bool handedOn = false;
    const auto play = exercise::hooks().startDemonstration;
    QVERIFY(play);
    exercise::hooks().startDemonstration = [&](const QString &text) {
        // The exercise has made way for the player, as the bar has.
        handedOn = !f->isVisible() && !bar->isVisible() && other.takeKeyboard();
        play(text);
    };
    QVERIFY(watchDemonstration(bar));
    QVERIFY(handedOn);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(f->isVisible() && QGuiApplication::focusWindow() == f->window()->windowHandle(),
                             testwait::FarAboveLoadMs);
}

void TstCandidateTyping::keysTypedBeforeTheStepIsLaidOutAnswerIt_data()
{
    QTest::addColumn<bool>("afterDemonstration");
    QTest::newRow("the bar's next") << false;
    QTest::newRow("a demonstration stopped") << true;
}

// The window shows a moment before its step is laid out, longer on a busy
// machine. A candidate who types the answer as soon as the window is there
// has typed it for the step that comes: the keys wait for it, in their
// order, and answer it.
void TstCandidateTyping::keysTypedBeforeTheStepIsLaidOutAnswerIt()
{
    QFETCH(bool, afterDemonstration);
    // The first unit's question 9: one step, its value typed, then Enter.
    const auto typed =
        std::find_if(m_questions.begin(), m_questions.end(),
                     [](const SampleQuestion &q) { return q.unit == 1 && q.number == 9; });
    QVERIFY(typed != m_questions.end());
    const StepRecord rec(typed->records.value(0));
    QCOMPARE(candidate::routesOf(rec).value(0), Route::TypeEnter);
    FrmTm *bar = start({108, 109});
    QVERIFY(bar);
    const QString answer = hands().expectedText(rec);
    QVERIFY(!answer.isEmpty());
    FrmMain *f = Forms::get<FrmMain>();
    auto &ex = app().ex;
    if (afterDemonstration) {
        useBar(bar->CmdGN[1]);
        QVERIFY(watchDemonstration(bar));
    }
    const quint64 before = f->layoutGeneration();
    TickHold layout([f] { return &f->Timer2; });
    if (afterDemonstration)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        QVERIFY(clickAsCandidate(bar->CmdGN[1]));
    QTRY_VERIFY_WITH_TIMEOUT(f->isVisible() && QGuiApplication::focusWindow() == f->window()->windowHandle(),
                             testwait::FarAboveLoadMs);
    // The question is loading; its step is not laid out yet.
    QCOMPARE(f->layoutGeneration(), before);
    QWindow *keys = QGuiApplication::focusWindow();
    for (const QChar c : answer)
        QTest::keyClick(keys, c.toLatin1());
    QTest::keyClick(keys, Qt::Key_Return);
    QCOMPARE(f->layoutGeneration(), before);

    layout.release();
    QVERIFY(QTest::qWaitFor(
        [&] { return exercisefixture::settled() && f->layoutGeneration() != before; },
        testwait::FarAboveLoadMs));
    QCoreApplication::processEvents();
    QCOMPARE(ex.CurQuestion, 2);
    QVERIFY2(ex.CurStep > 1,
             qPrintable(QStringLiteral("not taken: the box held \"%1\"")
                            .arg(f->typingBox() ? f->typingBox()->text() : QString())));
}

#include "tst_candidate_typing.moc"
