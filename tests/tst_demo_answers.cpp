// The demonstration shows an answer the simulated window takes: for every
// question of the sample bank, what the demonstration's pointer and keyboard
// do is recorded, then given as a candidate's real events to the simulated
// window on the same question, which must go through the same steps to the
// end of the question. At the usual scale and at two thirds of it.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/picturebox.h"
#include "demo/demoaction.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/questionset.h"
#include "candidate.h"
#include "demofixture.h"
#include "exercisefixture.h"

#include <QtTest>

namespace {

// The actions of one demonstrated step.
struct StepActions
{
    int step = 0;
    QList<DemoAction> actions;
};

QString describe(const DemoAction &a)
{
    static const char *const names[] = {"click",   "double-click", "hover", "press",
                                        "drag to", "release",      "key",   "type",
                                        "open",    "choose",       "wait"};
    QString s = QString::fromLatin1(names[a.kind]);
    switch (a.kind) {
    case DemoAction::Key:
        return s + QStringLiteral(" %1 (shift %2)").arg(a.key).arg(a.shift);
    case DemoAction::Type:
    case DemoAction::SubMenu:
    case DemoAction::MenuEntry:
        return s + QStringLiteral(" \"%1\"").arg(a.text);
    case DemoAction::Wait:
        return s;
    default:
        return s + QStringLiteral(" at (%1, %2) button %3 shift %4")
                       .arg(a.x)
                       .arg(a.y)
                       .arg(a.button)
                       .arg(a.shift);
    }
}

} // namespace

class TstDemoAnswers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowTakesTheDemonstratedAnswer_data();
    void windowTakesTheDemonstratedAnswer();

private:
    void openQuestion(const SampleQuestion &q, double scale);
    // Replays the demonstration; false when it does not reach its end.
    bool demonstrate(QList<StepActions> *steps, int *endStep, QString *why);
    // Gives one step's actions to the simulated window.
    void answer(candidate::Candidate &hands, FrmMain *f, const QList<DemoAction> &actions);

    QTemporaryDir m_dir;
    QList<SampleQuestion> m_questions;
};

void TstDemoAnswers::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(prepareSampleProgramDir(m_dir.path(), &error), qPrintable(error));
    m_questions = sampleQuestions();
    QVERIFY(!m_questions.isEmpty());
}

void TstDemoAnswers::cleanup()
{
    unloadDemonstration();
}

void TstDemoAnswers::windowTakesTheDemonstratedAnswer_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("scale");
    for (int i = 0; i < m_questions.size(); ++i) {
        const SampleQuestion &q = m_questions[i];
        for (double scale : {1.0, 2.0 / 3.0}) {
            const QString name =
                QStringLiteral("u%1q%2 %3 @%4")
                    .arg(q.unit)
                    .arg(q.number, 2, 10, QChar(u'0'))
                    .arg(q.family, scale == 1.0 ? QStringLiteral("1") : QStringLiteral("2/3"));
            QTest::newRow(qPrintable(name)) << i << scale;
        }
    }
}

void TstDemoAnswers::openQuestion(const SampleQuestion &q, double scale)
{
    resetAppState();
    steps::dropStepTextCache();
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    cfg.ProgramDir = m_dir.path();
    cfg.DataDir = m_dir.path() + QStringLiteral("/tkdata/");
    cfg.ScaleX = scale;
    cfg.ScaleY = scale;
    ex.ExamMode = 2;
    QVERIFY(questionset::openUnit(cfg.DataDir, q.unit) > 0);
    ex.CurQuestion = q.number;
    ex.CurStep = 1;
    ex.StepProgress[q.number] = 1;
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
}

bool TstDemoAnswers::demonstrate(QList<StepActions> *steps, int *endStep, QString *why)
{
    ManualClock clock;
    FrmYanShi::useClock(&clock);
    bool ended = false;
    FrmYanShi *w = FrmYanShi::startDemonstration(QStringLiteral("sample task"));
    connect(w, &FrmYanShi::demonstrationEnded, this, [&ended] { ended = true; });
    connect(w, &FrmYanShi::performed, this, [steps](const DemoAction &a) {
        if (steps->isEmpty() || steps->last().step != a.step)
            steps->append(StepActions{a.step, {}});
        steps->last().actions.append(a);
    });
    *endStep = 0;
    auto noteEnd = [&] {
        if (!ended && w->record().actionCode() == QLatin1String("9999"))
            *endStep = w->DemoStep;
    };
    noteEnd();
    // The replay in controlled time: ten minutes of it at most.
    const bool done = clock.advanceUntil(
        [&] {
            noteEnd();
            return ended;
        },
        10 * 60 * 1000);
    FrmYanShi::useClock(nullptr);
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!done)
        *why = QStringLiteral("the demonstration still runs after ten minutes");
    else if (*endStep == 0)
        *why = QStringLiteral("the demonstration ended before the question's last step");
    return done && *endStep > 0;
}

void TstDemoAnswers::answer(candidate::Candidate &hands, FrmMain *f,
                            const QList<DemoAction> &actions)
{
    const auto at = [f](const DemoAction &a) {
        return f->PicMain->mapTo(f, QPoint(twips::toPixelsX(a.x), twips::toPixelsY(a.y)));
    };
    for (int i = 0; i < actions.size(); ++i) {
        const DemoAction &a = actions[i];
        switch (a.kind) {
        case DemoAction::Click: {
            // A right-click that opens a menu, with the entries chosen in it.
            QStringList path;
            while (i + 1 < actions.size() && (actions[i + 1].kind == DemoAction::SubMenu ||
                                              actions[i + 1].kind == DemoAction::MenuEntry))
                path << actions[++i].text;
            if (!path.isEmpty())
                hands.rightClickAndPick(at(a), candidate::modifiersOf(a.shift), path);
            else
                hands.clickAt(at(a), candidate::mouseButtonOf(a.button),
                              candidate::modifiersOf(a.shift));
            break;
        }
        case DemoAction::DoubleClick:
            hands.doubleClickAt(at(a));
            break;
        case DemoAction::Hover:
            hands.hoverAt(at(a));
            break;
        case DemoAction::Press: {
            QList<QPoint> path = {at(a)};
            while (i + 1 < actions.size() && actions[i + 1].kind == DemoAction::DragTo)
                path << at(actions[++i]);
            QVERIFY2(i + 1 < actions.size() && actions[i + 1].kind == DemoAction::Release,
                     "a drag without its release");
            path << at(actions[++i]);
            hands.dragAlong(path, candidate::mouseButtonOf(a.button),
                            candidate::modifiersOf(a.shift));
            break;
        }
        case DemoAction::Key:
            hands.pressKey(a.key, a.shift);
            break;
        case DemoAction::Type:
            hands.typeHere(a.text);
            break;
        case DemoAction::Wait:
            // The window's own one-second step, without waiting it out.
            QVERIFY2(f->Timer3.isEnabled(), "the window does not go on by itself");
            emit f->Timer3.tick();
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("%1 out of place").arg(describe(a))));
        }
        if (QTest::currentTestFailed())
            return;
    }
}

void TstDemoAnswers::windowTakesTheDemonstratedAnswer()
{
    QFETCH(int, index);
    QFETCH(double, scale);
    const SampleQuestion &q = m_questions[index];

    openQuestion(q, scale);
    QList<StepActions> steps;
    int endStep = 0;
    QString why;
    QVERIFY2(demonstrate(&steps, &endStep, &why), qPrintable(why));
    QVERIFY(!steps.isEmpty());

    // The same question on the simulated window, answered with the same
    // actions step by step.
    openQuestion(q, scale);
    auto &ex = app().ex;
    FrmMain *f = Forms::get<FrmMain>();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->activateWindow();
    // The pointer comes in from outside the window: left where an earlier
    // row's window had it, on the same screen spot, a hover there would
    // bring no move.
    QTest::mouseMove(f->windowHandle(), QPoint(-50, -50));
    ex.CurStep = 1;
    f->setData();
    candidate::Candidate hands(f);
    QStringList shown;
    for (const StepActions &s : steps) {
        QStringList done;
        for (const DemoAction &a : s.actions)
            done << describe(a);
        shown << QStringLiteral("step %1: %2").arg(s.step).arg(done.join(QStringLiteral(", ")));
        const QString where = shown.join(u'\n');
        QVERIFY2(ex.CurStep == s.step,
                 qPrintable(QStringLiteral("the window is on step %1 where the demonstration "
                                           "shows step %2\n%3")
                                .arg(ex.CurStep)
                                .arg(s.step)
                                .arg(where)));
        hands.lookAtScreen();
        answer(hands, f, s.actions);
        if (QTest::currentTestFailed())
            qWarning("%s", qPrintable(where));
        QVERIFY(!QTest::currentTestFailed());
    }
    QVERIFY2(ex.CurStep == endStep,
             qPrintable(QStringLiteral("the window is on step %1, the demonstration ended on "
                                       "step %2\n%3")
                            .arg(ex.CurStep)
                            .arg(endStep)
                            .arg(shown.join(u'\n'))));
    QCOMPARE(f->record().actionCode(), QStringLiteral("9999"));
    QVERIFY(ex.QuestionState[q.number] & 4);
}

QTEST_MAIN(TstDemoAnswers)
#include "tst_demo_answers.moc"
