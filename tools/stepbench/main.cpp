// Measures how fast the simulated window follows an answer: the step
// transition (the advance a judge calls, until the next step is laid out)
// over every step of the sample bank, beside the time to decode that step's
// pictures alone, the start time of the window, and the move to the next
// question with the question bar's button. Run by hand:
//
//   QT_QPA_PLATFORM=offscreen stepbench [program folder] [rounds]
//
// Without a folder the sample bank is written into a temporary one.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/textrules.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/frmtm.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "samplebank/bank.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

using textrules::Mid;
using textrules::ValInt;

namespace {

struct Sample
{
    QList<double> ms;
    void add(qint64 ns) { ms.append(double(ns) / 1e6); }
    double quantile(double q)
    {
        if (ms.isEmpty())
            return 0;
        std::sort(ms.begin(), ms.end());
        const int i = qBound(0, int(q * (ms.size() - 1) + 0.5), int(ms.size()) - 1);
        return ms[i];
    }
    double max() { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// Opens unit u's question set the way an exercise does.
// Opens a unit's own question set; returns its task lines.
QStringList openUnit(const QString &programDir, int unit)
{
    resetAppState();
    steps::dropStepTextCache();
    app().cfg.ProgramDir = programDir;
    app().cfg.DataDir = programDir + QStringLiteral("/tkdata/");
    app().ex.ExamMode = 2;
    if (questionset::openUnit(app().cfg.DataDir, unit) == 0)
        return {};
    return gbk::readLines(app().ex.TaskFileName);
}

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

// Lets events run until done() holds or a second has passed.
template <class F> void waitFor(F done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The offscreen platform says so each time the bar raises itself.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (!message.contains(QLatin1String("does not support raise()")))
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QTextStream out(stdout);
    const QStringList args = application.arguments();

    QTemporaryDir temp;
    QString programDir = args.value(1);
    if (programDir.isEmpty()) {
        QString error;
        if (!temp.isValid() || !samplebank::writeSampleBank(temp.path(), &error)) {
            out << "stepbench: cannot write the sample bank: " << error << "\n";
            return 1;
        }
        programDir = temp.path();
    }
    const int rounds = qMax(1, args.value(2, QStringLiteral("5")).toInt());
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
            const QStringList tasks = openUnit(programDir, u);
            auto &ex = app().ex;
            if (tasks.isEmpty()) {
                out << "stepbench: no sample bank in " << programDir << "\n";
                return 1;
            }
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
            Forms::unloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            // The same unit through the question bar, as an exercise starts:
            // then each question's next button.
            openUnit(programDir, u);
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
            waitFor([&] { return !bar->TimerREDO.isEnabled() && !window->Timer2.isEnabled(); });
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
                waitFor([&] { return !window->Timer2.isEnabled(); });
                nextQuestionWall.add(t.nsecsElapsed());
            }
            Forms::unloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    out << "Step transitions of the sample bank: " << stepCount << " steps x " << rounds
        << " rounds, offscreen, times in ms\n\n";
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("measure"), -44)
               .arg(QStringLiteral("median"), 8)
               .arg(QStringLiteral("p90"), 8)
               .arg(QStringLiteral("max"), 8);
    const auto row = [&out](const QString &name, Sample &s) {
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(name, -44)
                   .arg(s.quantile(0.5), 8, 'f', 2)
                   .arg(s.quantile(0.9), 8, 'f', 2)
                   .arg(s.max(), 8, 'f', 2);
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
