// The scripted candidate takes every unit of the sample bank as a unit
// practice, in one run: it answers each question on the simulated window and
// moves to the next with the question bar's button, then ends the exercise
// with the bar; once in practice mode and once with guidance asked for on
// every question.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/textrules.h"
#include "common/picturebox.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/barrules.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "platform/fakes.h"
#include "samplebank/bank.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "candidate.h"
#include "exercisefixture.h"
#include "testparts.h"
#include "testwait.h"

using candidate::Route;
using exercisefixture::click;

class TstCandidateBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyUnitThroughTheBar_data();
    void everyUnitThroughTheBar();

private:
    // Answers the question shown, step by step, by its usual ways.
    void answerQuestion(bool guided);
    // In guided mode: the step's hint line and its red frames show.
    void checkHints(const StepRecord &rec, Route route);

    QTemporaryDir m_dir;
    platform::FakePrompt m_prompt;
    std::unique_ptr<platform::ScopedServices> m_services;
    QString m_where;
};

void TstCandidateBar::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
}

void TstCandidateBar::init()
{
    if (!testparts::ours())
        QSKIP("another part of this test runs this case");
    platform::Services fakes;
    fakes.prompt = &m_prompt;
    m_services = std::make_unique<platform::ScopedServices>(fakes);
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    exercise::hooks() = exercise::ExerciseHooks();
}

void TstCandidateBar::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_services.reset();
    FrmMain::setScreenSizeOverride(QSize());
    exercise::hooks() = exercise::ExerciseHooks();
}

void TstCandidateBar::everyUnitThroughTheBar_data()
{
    QTest::addColumn<bool>("guided");
    QTest::newRow("practice") << false;
    QTest::newRow("guided") << true;
}

void TstCandidateBar::checkHints(const StepRecord &rec, Route route)
{
    FrmMain *f = Forms::get<FrmMain>();
    QTRY_VERIFY2_WITH_TIMEOUT(!f->TimerDisFK.isEnabled(), qPrintable(m_where),
                              testwait::FarAboveLoadMs);
    QVERIFY2(f->LHelp->isVisible(), qPrintable(m_where + ": no hint line"));
    QVERIFY2(!f->hintCaption().isEmpty(), qPrintable(m_where + ": an empty hint"));
    switch (route) {
    case Route::ClickTarget:
    case Route::DoubleClick:
    case Route::RightClick:
    case Route::ContextMenu:
    case Route::Hover:
        // A dialog open on another tab frames the tab to click first.
        if (rec.hasDialogTabs() && rec.shownTab() != rec.expectedTab()) {
            QVERIFY2(f->Shape1->isVisible() &&
                         f->rectOf(f->Shape1) == f->rectOf(f->LblXXK[rec.expectedTab()]),
                     qPrintable(m_where + ": no frame on the expected tab"));
        } else {
            QVERIFY2(f->Shape1->isVisible(), qPrintable(m_where + ": no frame on the target"));
        }
        break;
    case Route::Ribbon1:
    case Route::Ribbon2:
    case Route::Ribbon3:
    case Route::Ribbon4: {
        const QString d = rec.descriptor(int(route) - int(Route::Ribbon1) + 1);
        // A tool of a ribbon tab, or a window button, wears its frame (or its
        // tab's header does) before it is clicked; a tab header itself has
        // none.
        const int tab = textrules::ValInt(textrules::Mid(d, 2, 2));
        const int index = textrules::ValInt(textrules::Mid(d, 4, 2));
        if ((tab >= 1 && tab <= 8) || index >= 86)
            QVERIFY2(f->ShapeMenu->isVisible() || f->ShapeMenu2->isVisible(),
                     qPrintable(m_where + ": no frame for the ribbon pick " + d));
        break;
    }
    default:
        break;
    }
}

void TstCandidateBar::answerQuestion(bool guided)
{
    auto &ex = app().ex;
    FrmMain *f = Forms::get<FrmMain>();
    candidate::Candidate hands(f);
    const QString question = QStringLiteral("question %1").arg(ex.CurQuestion);
    QHash<int, int> visits;
    for (int actions = 0; actions < 30; ++actions) {
        const StepRecord rec = f->record();
        const int step = ex.CurStep;
        if (rec.actionCode() == QLatin1String("9999"))
            break;
        m_where = question + QStringLiteral(" step %1 (%2)").arg(step).arg(rec.actionCode());
        const QList<Route> routes = candidate::routesOf(rec);
        QVERIFY2(!routes.isEmpty(), qPrintable(m_where + ": no way to answer"));
        // A way that jumped back from a step is not taken there again.
        const Route route = routes[visits[step]++ % int(routes.size())];
        if (guided) {
            QCOMPARE(ex.ExamMode, 1);
            checkHints(rec, route);
            if (QTest::currentTestFailed())
                return;
        }
        const int landing = candidate::landingOf(route, rec, step, f);
        const quint64 gen = f->layoutGeneration();
        QString why;
        const bool done = hands.perform(route, rec, &why);
        if (QTest::currentTestFailed())
            qWarning("%s", qPrintable(m_where));
        QVERIFY2(done, qPrintable(m_where + ": " + why));
        QVERIFY2(f->layoutGeneration() != gen, qPrintable(m_where + ": the answer was not taken"));
        QVERIFY2(ex.CurStep == landing, qPrintable(m_where + ": landed elsewhere"));
    }
    QCOMPARE(f->record().actionCode(), QStringLiteral("9999"));
}

void TstCandidateBar::everyUnitThroughTheBar()
{
    QFETCH(bool, guided);
    QList<int> returns;
    exercise::hooks().showHomePage = [&returns](int button) { returns << button; };
    auto &ex = app().ex;
    int answered = 0;
    for (int unit = 0; unit < samplebank::UnitCount; ++unit) {
        const QStringList tasks =
            gbk::readLines(m_dir.path() + QStringLiteral("/tkdata/") +
                               QString::number(288870 + unit) + QStringLiteral(".mxy"),
                           filelimits::Kind::TaskFile);
        QVERIFY(!tasks.isEmpty());
        QList<int> codes;
        for (int i = 1; i <= tasks.size(); ++i)
            codes << unit * 100 + i;
        FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 20 + unit, codes, 20, 2);
        QVERIFY(bar);
        const int count = int(tasks.size());
        for (int q = 1; q <= count; ++q) {
            QCOMPARE(ex.CurQuestion, q);
            QCOMPARE(bar->RtbTMText(), questionset::taskText(tasks[q - 1]));
            QCOMPARE(bar->LblBiao->text(),
                     QStringLiteral("演示 %1单元%2/%3题(未完成)").arg(unit + 1).arg(q).arg(count));
            if (guided) {
                QVERIFY(click(bar->CmdGN[6]));
                QCOMPARE(ex.ExamMode, 1);
            }
            answerQuestion(guided);
            if (QTest::currentTestFailed())
                return;
            ++answered;
            // The bar shows the question done and lists the others.
            QVERIFY(barrules::isCompleted(ex.QuestionState[q]));
            QVERIFY(Forms::get<FrmMain>()->LblSuccess->isVisible());
            QVERIFY(bar->LblBiao->text().endsWith(QStringLiteral("(已完成)")));
            QCOMPARE(bar->LblUnit->text(), barrules::unfinishedList(ex.QuestionState, count));
            if (q < count) {
                QVERIFY(click(bar->CmdGN[1]));
                QCOMPARE(ex.ExamMode, 2);
                // The candidate starts the moment the step is laid out, as
                // on a busy machine: it must wait for the screen itself.
                QVERIFY(exercisefixture::justSettled());
                // On its first step, or past the first steps its set-up
                // answers (the window passes them as it lays them out).
                QVERIFY(ex.CurStep >= 1);
            } else {
                QVERIFY(!bar->CmdGN[1]->isEnabled());
            }
        }
        QCOMPARE(bar->LblUnit->text(), QStringLiteral("未完成的题目"));
        // The end button closes the exercise and returns to the units.
        QVERIFY(click(bar->CmdGN[5]));
        QCOMPARE(returns.size(), unit + 1);
        QCOMPARE(returns.last(), 16);
        QVERIFY(!Forms::loaded<FrmTm>());
        QVERIFY(!Forms::loaded<FrmMain>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    samplebank::BankBuilder b(samplebank::BankBuilder::Pictures::Skipped);
    samplebank::addSampleQuestions(b);
    QCOMPARE(answered, int(b.questions().size()));
}

QTEST_MAIN(TstCandidateBar)
#include "tst_candidate_bar.moc"
