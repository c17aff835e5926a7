// Replays the demonstration of every question of a question bank with the
// real timers and reports how evenly the pointer moves: the interval between
// two ticks of a running travel timer (median, p99, max) beside the timer's
// own interval, and the processor time the replay takes. Run by hand:
//
//   demobench [program folder] [--only u1q13] [--shots folder]
//
// Without a folder the sample bank is written into a temporary one. With
// --shots the window is saved as a picture half-way through each question's
// first travel, at the pointer's arrivals, while a drawn menu or a panel is
// open, and as the window is about to close.
//
//   demobench --check <program folder> [--only u1q13] [--scale 2/3]
//
// checks the demonstrations of any installation's bank instead: each
// question's demonstration is replayed offscreen and what it shows is given
// as a candidate's real events to the simulated window (at the scales 1, 2/3
// and 2, or the one named). Every question whose shown answer the window
// refuses, that shows a step the window skips, or whose pointer acts outside
// the window or on an element never placed, is listed with what went wrong;
// the exit status is 1 when any is listed. A folder without a question bank,
// or an --only that names no question of it, is refused (status 2) as any
// other command line the tool does not take. demobench --help prints the
// usage.

#include "bench.h"
#include "cmdline.h"
#include "democheck.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/picturebox.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include <sys/resource.h>

using bench::Sample;

namespace {

const QString Usage = QStringLiteral(
    "usage: demobench [folder] [--only u1q13] [--shots folder]\n"
    "       demobench --check <program folder> [--only u1q13] [--scale 2/3]\n"
    "\n"
    "demobench [folder]   replays every question's demonstration of the installation\n"
    "                     in the folder (without one, the sample bank written into a\n"
    "                     temporary folder) with the real timers and reports how\n"
    "                     evenly the pointer moves and the processor time it takes;\n"
    "                     --shots saves pictures of the window into that folder;\n"
    "                     exit status 1 when a demonstration does not end within\n"
    "                     two minutes\n"
    "--check              checks the demonstrations of any installation's question\n"
    "                     bank: replays each offscreen and gives what it shows, as a\n"
    "                     candidate's real mouse and key events, to the simulated\n"
    "                     window (at the scales 1, 2/3 and 2, or the ones named by\n"
    "                     --scale); lists every question whose shown answer the\n"
    "                     window refuses, that shows a step the window skips, or\n"
    "                     whose pointer acts outside the window, on an element never\n"
    "                     placed or under the question bar; exit status 1 when any\n"
    "                     is listed\n"
    "--only u1q13         only that question (unit 1, question 13)\n");

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The scale a name gives ("1", "2/3", "2", "0.8"); 0 when it names none.
double scaleOf(const QString &name)
{
    const QStringList parts = name.split(u'/');
    bool ok = true;
    double value = parts.value(0).toDouble(&ok);
    if (ok && parts.size() == 2) {
        const double below = parts[1].toDouble(&ok);
        value = ok && below > 0 ? value / below : 0;
    }
    return ok && parts.size() <= 2 && value > 0.1 && value <= 4 ? value : 0;
}

// Why the bank at programDir gives nothing to replay: none there, or no
// question named only (when given); empty when it gives something.
QString nothingToReplay(const QString &programDir, const QList<democheck::Question> &bank,
                        const QString &only)
{
    if (bank.isEmpty())
        return QStringLiteral("no question bank in %1").arg(programDir);
    if (!only.isEmpty() &&
        std::none_of(bank.begin(), bank.end(),
                     [&only](const democheck::Question &q) { return q.name() == only; }))
        return QStringLiteral("no question %1 in %2").arg(only, programDir);
    return {};
}

int check(const QString &programDir, const QString &only, const QList<double> &scales,
          QTextStream &out)
{
    const QList<democheck::Question> questions = democheck::questionsOf(programDir);
    if (const QString why = nothingToReplay(programDir, questions, only); !why.isEmpty())
        return cmdline::refuse(QStringLiteral("demobench"), why);
    int checked = 0;
    int listed = 0;
    for (const democheck::Question &q : questions) {
        if (!only.isEmpty() && q.name() != only)
            continue;
        ++checked;
        for (double scale : scales) {
            const democheck::Finding f =
                democheck::checkQuestion(programDir, 20 + q.unit, q.number, scale);
            if (f.ok())
                continue;
            ++listed;
            out << q.name() << " @" << democheck::scaleName(scale) << ": " << f.problem << "\n";
            for (const QString &line : f.shown.split(u'\n', Qt::SkipEmptyParts))
                out << "    " << line << "\n";
            out.flush();
        }
    }
    QStringList names;
    for (double scale : scales)
        names << democheck::scaleName(scale);
    out << "Demonstrations checked: " << checked << (checked == 1 ? " question" : " questions")
        << " at the scales " << names.join(QStringLiteral(", ")) << "; " << listed
        << (listed == 1 ? " finding\n" : " findings\n");
    return listed > 0 ? cmdline::Failed : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString tool = QStringLiteral("demobench");
    const QString Only = QStringLiteral("--only");
    const QString Shots = QStringLiteral("--shots");
    const QString Check = QStringLiteral("--check");
    const QString Scale = QStringLiteral("--scale");
    int status = 0;
    const auto args =
        cmdline::read(argc, argv, tool, Usage, {{}, {Only, Shots, Check, Scale}}, &status);
    if (!args)
        return status;
    const bool checking = args->has(Check);
    const QString only = args->value(Only);
    const QString shots = args->value(Shots);
    const QString checkDir = args->value(Check);
    QList<double> scales;
    for (const QString &name : args->values(Scale)) {
        const double scale = scaleOf(name);
        if (scale == 0)
            return cmdline::refuse(tool, QStringLiteral("no scale %1").arg(name));
        scales << scale;
    }
    if (args->values(Check).size() > 1 || args->values(Shots).size() > 1 ||
        args->values(Only).size() > 1)
        return cmdline::refuse(tool, QStringLiteral("--check, --shots and --only go once each"));
    if (checking && (!args->positional.isEmpty() || args->has(Shots)))
        return cmdline::refuse(tool, QStringLiteral("--check takes one folder, and no --shots"));
    if (!checking && args->has(Scale))
        return cmdline::refuse(tool, QStringLiteral("--scale goes with --check"));
    if (args->positional.size() > 1)
        return cmdline::refuse(tool, QStringLiteral("one folder only"));
    const QString given = checking ? checkDir : args->positional.value(0);
    if (!given.isEmpty()) {
        if (const QString why = cmdline::folderTrouble(given); !why.isEmpty())
            return cmdline::refuse(tool, why);
    }
    // The check replays and answers offscreen.
    if (checking)
        cmdline::useOffscreen();
    QApplication application(argc, argv);
    QTextStream out(stdout);
    if (checking)
        return check(checkDir, only, scales.isEmpty() ? democheck::scales() : scales, out);
    QTemporaryDir temp;
    QString error;
    const QString programDir = bench::programFolder(given, temp, &error);
    if (programDir.isEmpty())
        return cmdline::fail(tool, error);
    const QList<democheck::Question> bank = democheck::questionsOf(programDir);
    if (const QString why = nothingToReplay(programDir, bank, only); !why.isEmpty())
        return cmdline::refuse(tool, why);
    // The pictures go into the folder named, made when it is not there.
    if (!shots.isEmpty() && !QDir().mkpath(shots))
        return cmdline::refuse(tool, QStringLiteral("cannot make the folder %1").arg(shots));

    // Intervals of the 100 ms travel timers, and of all timers against
    // their own interval.
    Sample pointer;
    Sample lateness;
    double cpu = 0;
    double wall = 0;
    int questions = 0;
    int ended = 0;

    for (const democheck::Question &q : bank) {
        const QString name = q.name();
        if (!only.isEmpty() && name != only)
            continue;
        democheck::openQuestion(programDir, 20 + q.unit, q.number, 1.0);

        const double cpuStart = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        // The task text as the question bar gives it.
        FrmYanShi *w = FrmYanShi::startDemonstration(democheck::demonstrationTask());
        QEventLoop loop;
        bool done = false;
        QObject::connect(w, &FrmYanShi::demonstrationEnded, &loop, [&] {
            done = true;
            loop.quit();
        });
        QHash<ReplayTimer *, qint64> last;
        for (ReplayTimer *t :
             {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4, &w->Timer5, &w->Timer6, &w->Timer7,
              &w->TimerRM, &w->TimerRS, &w->TimEnd, &w->TimerDqMenu}) {
            QObject::connect(t, &ReplayTimer::tick, &loop, [&, t] {
                const qint64 now = clock.nsecsElapsed();
                if (last.contains(t)) {
                    const double ms = double(now - last.value(t)) / 1e6;
                    lateness.ms << ms - t->interval();
                    if (t->interval() == 100 && t != &w->TimEnd && t != &w->Timer5)
                        pointer.ms << ms;
                }
                if (t->isEnabled())
                    last.insert(t, now);
                else
                    last.remove(t);
            });
        }
        int shotCount = 0;
        auto shoot = [&](const QString &why) {
            if (shots.isEmpty() || done)
                return;
            w->grab().save(
                QStringLiteral("%1/%2-%3-%4.png").arg(shots, name).arg(++shotCount).arg(why));
        };
        if (!shots.isEmpty()) {
            QTimer::singleShot(700, &loop, [&] { shoot(QStringLiteral("travel")); });
            // The drawn menu as the pointer reaches its entry: the pick that
            // follows lays out the next step, which clears the menu.
            QObject::connect(w, &FrmYanShi::pointerArrived, &loop, [&](const QString &what) {
                if (what == QLatin1String("TimerRM"))
                    shoot(QStringLiteral("menu"));
                else if (shotCount < 24)
                    shoot(QStringLiteral("arrival"));
            });
            // The window's last look: the success line, or a note saying why
            // the replay stopped.
            QObject::connect(&w->TimEnd, &ReplayTimer::tick, &loop, [&] {
                if (w->EndTicks == 1)
                    shoot(QStringLiteral("end"));
            });
            QObject::connect(&w->Timer6, &ReplayTimer::tick, &loop, [&] {
                static int n = 0;
                if (++n % 7 == 0)
                    shoot(QStringLiteral("panel"));
            });
            QObject::connect(&w->TimerRS, &ReplayTimer::tick, &loop, [&] {
                static int n = 0;
                if (++n % 7 == 0)
                    shoot(QStringLiteral("submenu"));
            });
        }
        QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
        loop.exec();
        wall += double(clock.nsecsElapsed()) / 1e9;
        cpu += cpuSeconds() - cpuStart;
        ++questions;
        if (done)
            ++ended;
        else
            out << name << ": did not end within two minutes\n";
        bench::unloadEverything();
    }

    out << "Demonstrations of the question bank with the real timers: " << questions
        << " questions, " << ended << " ended, " << QString::number(wall, 'f', 1)
        << " s replayed\n\n";
    bench::printHeader(out, 44, QStringLiteral("measure (ms)"),
                       {QStringLiteral("median"), QStringLiteral("p99"), QStringLiteral("max")});
    const auto row = [&out](const QString &title, Sample &s) {
        bench::printRow(out, 44, title, {s.quantile(0.5), s.quantile(0.99), s.quantile(1.0)});
    };
    row(QStringLiteral("pointer tick interval (100 ms timers)"), pointer);
    row(QStringLiteral("any timer: interval minus its own"), lateness);
    out << "\nprocessor time: " << QString::number(cpu, 'f', 2) << " s for "
        << QString::number(wall, 'f', 1) << " s ("
        << QString::number(wall > 0 ? 100 * cpu / wall : 0, 'f', 1) << "% of one core)\n";
    return ended == questions ? 0 : cmdline::Failed;
}
