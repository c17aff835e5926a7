// Measures how fast the simulated window follows an answer: the step
// transition (the advance a judge calls, until the next step is laid out)
// over every step of the sample bank, beside the time to decode that step's
// pictures alone, the start time of the window, and the move to the next
// question with the question bar's button. Run by hand:
//
//   QT_QPA_PLATFORM=offscreen stepbench [program folder] [rounds]
//
// stepbench --help prints the usage.
//
// Without a folder the sample bank is written into a temporary one.

#include "bench.h"
#include "cmdline.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/textrules.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "samplebank/bank.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>

using bench::Sample;
using textrules::ValInt;

namespace {

const QString Usage =
    QStringLiteral("usage: stepbench [folder] [rounds]\n"
                   "\n"
                   "Times the step transition on the sample bank in the folder (without one, the\n"
                   "sample bank written into a temporary folder) and the move to the next\n"
                   "question, over rounds rounds (5 by default), and prints a table.\n");

// The pictures a step's set-up loads: its screen and the overlays it changes.
QStringList picturesOf(const StepRecord &rec)
{
    QStringList ids;
    if (rec.screenId() != QLatin1String("888888"))
        ids << rec.screenId();
    for (int k = 1; k <= 6; ++k) {
        const QString id = rec.imageId(k);
        const bool hidden = k <= 5 ? id == QLatin1String("000000") : ValInt(id) == 0;
        if (!hidden && id != QLatin1String("888888"))
            ids << id;
    }
    return ids;
}

// A click on a button as the mouse makes it: pressed and released in its
// middle.
void clickButton(QWidget *w)
{
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace

int main(int argc, char *argv[])
{
    const QString tool = QStringLiteral("stepbench");
    int status = 0;
    const auto args = cmdline::read(argc, argv, tool, Usage, {}, &status);
    if (!args)
        return status;
    const QStringList &pos = args->positional;
    if (pos.size() > 2)
        return cmdline::refuse(tool, QStringLiteral("a folder and a number of rounds at most"));
    if (!pos.isEmpty()) {
        if (const QString why = cmdline::folderTrouble(pos[0]); !why.isEmpty())
            return cmdline::refuse(tool, why);
    }
    const std::optional<int> roundsGiven =
        cmdline::positiveNumber(pos.value(1, QStringLiteral("5")));
    if (!roundsGiven)
        return cmdline::refuse(tool, QStringLiteral("rounds: %1 is no number from 1").arg(pos[1]));
    const int rounds = *roundsGiven;

    cmdline::useOffscreen();
    QApplication application(argc, argv);
    QTextStream out(stdout);

    QTemporaryDir temp;
    QString error;
    const QString programDir = bench::programFolder(pos.value(0), temp, &error);
    if (programDir.isEmpty())
        return cmdline::fail(tool, error);
    // Every unit of the sample bank, or the folder is not what it times.
    for (int u = 0; u < samplebank::UnitCount; ++u) {
        if (bench::openUnit(programDir, u).isEmpty())
            return cmdline::refuse(tool, QStringLiteral("no sample bank in %1").arg(programDir));
    }
    FrmMain::setScreenSizeOverride(QSize(1280, 800));

    Sample transition;
    Sample painted;
    Sample decode;
    Sample start;
    Sample nextQuestion;
    Sample nextQuestionWall;
    int stepCount = 0;
    QElapsedTimer t;

    for (int round = 0; round < rounds; ++round) {
        for (int u = 0; u < samplebank::UnitCount; ++u) {
            const QStringList tasks = bench::openUnit(programDir, u);
            auto &ex = app().ex;
            // Start: the window loads and lays out its first step.
            ex.CurQuestion = 1;
            ex.CurStep = 1;
            t.start();
            FrmMain *f = Forms::get<FrmMain>();
            f->show();
            f->setData();
            start.add(t.nsecsElapsed());
            QCoreApplication::processEvents();

            for (int q = 1; q <= tasks.size(); ++q) {
                ex.CurQuestion = q;
                const int count = questionset::stepCount(tasks[q - 1]);
                for (int s = 1; s < count; ++s) {
                    ex.CurStep = s;
                    f->setData();
                    QCoreApplication::processEvents();
                    // The judge's advance: doNext lays the next step out.
                    t.start();
                    f->doNext();
                    transition.add(t.nsecsElapsed());
                    // The same with the window painted once more.
                    ex.CurStep = s;
                    f->setData();
                    QCoreApplication::processEvents();
                    t.start();
                    f->doNext();
                    f->repaint();
                    painted.add(t.nsecsElapsed());
                    // The next step's pictures decoded alone.
                    const StepRecord next(ex.CurStepRecord);
                    t.start();
                    for (const QString &id : picturesOf(next))
                        (void)steps::loadPicture(steps::screenPicturePath(id));
                    decode.add(t.nsecsElapsed());
                    if (round == 0)
                        ++stepCount;
                }
            }
            bench::unloadEverything();

            // The same unit through the question bar, as an exercise starts:
            // then each question's next button.
            bench::openUnit(programDir, u);
            ex.ExerciseMode = 20;
            ex.PaperNo = u;
            for (int q = 1; q <= tasks.size(); ++q)
                ex.DoneFlags[q] = QStringLiteral("F");
            FrmTm *bar = Forms::get<FrmTm>();
            bar->beginExercise();
            FrmMain *window = Forms::get<FrmMain>();
            window->show();
            bar->show();
            bar->TimerREDO.switchOn();
            bench::waitFor(
                [&] { return !bar->TimerREDO.isEnabled() && !window->Timer2.isEnabled(); }, 1000);
            for (int q = 1; q < tasks.size(); ++q) {
                // From the click to the new question's step laid out: the
                // bar's load and, at once, the step's set-up that its 100 ms
                // hand-off runs.
                t.start();
                clickButton(bar->CmdGN[1]);
                window->Timer2_Timer();
                nextQuestion.add(t.nsecsElapsed());
                QCoreApplication::processEvents();
            }
            // The same by the clock, the hand-off's wait included.
            ex.CurQuestion = 1;
            bar->DqExam();
            window->Timer2_Timer();
            for (int q = 1; q < tasks.size(); ++q) {
                t.start();
                clickButton(bar->CmdGN[1]);
                bench::waitFor([&] { return !window->Timer2.isEnabled(); }, 1000);
                nextQuestionWall.add(t.nsecsElapsed());
            }
            bench::unloadEverything();
        }
    }

    out << "Step transitions of the sample bank: " << stepCount << " steps x " << rounds
        << " rounds, offscreen, times in ms\n\n";
    bench::printHeader(out, 44, QStringLiteral("measure"),
                       {QStringLiteral("median"), QStringLiteral("p90"), QStringLiteral("max")});
    const auto row = [&out](const QString &name, Sample &s) {
        bench::printRow(out, 44, name, {s.quantile(0.5), s.quantile(0.9), s.quantile(1)});
    };
    row(QStringLiteral("transition (doNext until laid out)"), transition);
    row(QStringLiteral("transition + window painted"), painted);
    row(QStringLiteral("decode the next step's pictures alone"), decode);
    row(QStringLiteral("window start (load to first step laid out)"), start);
    row(QStringLiteral("next question (click to step laid out)"), nextQuestion);
    row(QStringLiteral("  the same with the bar's 100 ms hand-off"), nextQuestionWall);
    out << QStringLiteral("\nnext question / transition, medians: %1\n")
               .arg(nextQuestion.quantile(0.5) / qMax(1e-9, transition.quantile(0.5)), 0, 'f', 2);
    out << "one frame at 60 Hz: 16.67 ms\n";
    return 0;
}
