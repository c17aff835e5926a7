/*
 * Prepares sample installations and drives the simulated exercise windows for tests. Installation
 * helpers copy or write the sample bank, read and compose question sets from the units' task and
 * step files, and snapshot or restore a folder. Starters reset the shared app state, point its
 * config at the installation, open a unit or set and show FrmMain or FrmTm, then wait for
 * settled(), which reports the bar's reload timer and the main window's layout timer both idle.
 * Click helpers send mouse input only when the target really lies under the point, and the answer
 * loops repeat actions until the current question's state reaches 4.
 */
#include "exercisefixture.h"
#include "candidate.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/textrules.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "samplebank/bank.h"

#include "testwait.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <QTimer>

#include <QtTest>

#include <filesystem>

namespace exercisefixture {

namespace {

// A plain copy of every file, the system's own: many times quicker than
// one QFile::copy a file, which matters to tests that install the bank for
// every case.
bool copyTree(const QString &from, const QString &to)
{
    // Paths go through QFile::encodeName so non-ASCII names reach the system in its local
    // encoding; the error_code overload reports failure instead of throwing.
    std::error_code error;
    std::filesystem::copy(QFile::encodeName(from).toStdString(),
                          QFile::encodeName(to).toStdString(),
                          std::filesystem::copy_options::recursive, error);
    return !error;
}

// Whether another window of the program takes a click at global point p
// before top does: a menu open (a click anywhere goes to it first), a modal
// dialog top is not part of (it blocks every other window), or a window
// that stays on top lying over p.
bool takenByAnotherWindow(const QWidget *top, QPoint p)
{
    if (const QWidget *popup = QApplication::activePopupWidget(); popup && popup != top)
        return true;
    if (const QWidget *modal = QApplication::activeModalWidget(); modal && modal != top)
        return true;
    // Only stay-on-top windows are tested for overlap, against their frame geometry; ordinary
    // windows stacked over top are not considered.
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != top && other->isVisible() &&
            other->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            other->frameGeometry().contains(p))
            return true;
    }
    return false;
}

// The task lines of a unit's own set in dataDir and the step records of
// each; false when a file cannot be read or holds fewer steps than its
// tasks count.
bool readUnit(const QString &dataDir, int unit, QStringList *tasks, QList<QStringList> *records)
{
    QStringList steps;
    // The task file is 288870 plus the unit and the step file 288820 plus the unit: unit 2 reads
    // 288872.mxy and 288822.mxy.
    if (!gbk::readLines(dataDir + QString::number(288870 + unit) + QStringLiteral(".mxy"),
                        filelimits::Kind::TaskFile, tasks) ||
        !gbk::readLines(dataDir + QString::number(288820 + unit) + QStringLiteral(".mxy"),
                        filelimits::Kind::StepFile, &steps))
        return false;
    records->clear();
    int first = 0;
    for (const QString &task : std::as_const(*tasks)) {
        const int count = questionset::stepCount(task);
        // On a short step file, records keep only the tasks before it while tasks stays whole.
        if (first + count > steps.size())
            return false;
        records->append(steps.mid(first, count));
        first += count;
    }
    return true;
}

// Non-null once quietRaiseNotices has installed quietHandler, which forwards every other message
// to it.
QtMessageHandler g_previous = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Messages beginning with this text are dropped whatever their type.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

void quietRaiseNotices()
{
    // Installing only once keeps quietHandler from being recorded as its own previous handler,
    // which would make it call itself.
    if (!g_previous)
        g_previous = qInstallMessageHandler(quietHandler);
}

bool installSampleBank(const QString &programDir, QString *error)
{
    const QString built = qEnvironmentVariable("EXAMSIM_BIN_DIR");
    // The built copy is used only when both ver.txt and unit 0's task file are present; otherwise
    // a bank is written from scratch.
    if (!built.isEmpty() && QFile::exists(built + QStringLiteral("/ver.txt")) &&
        QFile::exists(built + QStringLiteral("/tkdata/288870.mxy"))) {
        QDir bin(built);
        // The ico*.CUR filter picks up every matching cursor file; QFile::copy does not overwrite
        // a file already at the destination.
        const QStringList names = bin.entryList(
            {QStringLiteral("ver.txt"), QStringLiteral("sMenu.sys"), QStringLiteral("ico*.CUR")},
            QDir::Files);
        bool ok = true;
        for (const QString &n : names)
            ok = ok && QFile::copy(bin.filePath(n), programDir + u'/' + n);
        // The data folder is copied (tests write question sets into it); the
        // thousands of ribbon pictures are only read, so linked.
        ok = ok && copyTree(bin.filePath(QStringLiteral("tkdata")),
                            programDir + QStringLiteral("/tkdata"));
        // If the link cannot be made, the folder is copied instead.
        ok = ok && (QFile::link(bin.filePath(QStringLiteral("examdata")),
                                programDir + QStringLiteral("/examdata")) ||
                    copyTree(bin.filePath(QStringLiteral("examdata")),
                             programDir + QStringLiteral("/examdata")));
        // A record folder of a candidate who has done nothing yet.
        ok = ok && QDir(programDir).mkpath(QStringLiteral("ksdata"));
        if (ok)
            return true;
        // error is optional; whatever was copied before the failure stays in programDir.
        if (error)
            *error = QStringLiteral("cannot copy the sample bank from ") + built;
        return false;
    }
    return samplebank::writeSampleBank(programDir, error);
}

bool setUpSampleInstallation(const QTemporaryDir &dir)
{
    quietRaiseNotices();
    // Starts from the temporary folder's own error, so an invalid dir is reported with its reason;
    // installSampleBank may replace it.
    QString error = dir.errorString();
    if (dir.isValid() && installSampleBank(dir.path(), &error))
        return true;
    qWarning("no sample installation in %s: %s", qPrintable(dir.path()), qPrintable(error));
    return false;
}

FrmMain *openInstalledStep(const QString &programDir, int unit, int number, int step)
{
    // State and step text cache are dropped first so nothing from an earlier case carries into
    // this one.
    resetAppState();
    steps::dropStepTextCache();
    auto &ex = app().ex;
    app().cfg.ProgramDir = programDir;
    app().cfg.DataDir = programDir + QStringLiteral("/tkdata/");
    ex.ExamMode = 2;
    // A count of zero or less is treated as the unit not opening.
    if (questionset::openUnit(app().cfg.DataDir, unit) <= 0) {
        qWarning("unit %d of %s does not open", unit, qPrintable(programDir));
        return nullptr;
    }
    ex.CurQuestion = number;
    ex.CurStep = step;
    FrmMain *f = Forms::get<FrmMain>();
    f->show();
    // The window system makes a window the active one as it shows.
    if (!QTest::qWaitForWindowExposed(f, testwait::FarAboveLoadMs) ||
        !QTest::qWaitFor([f] { return f->isActiveWindow(); }, testwait::FarAboveLoadMs)) {
        qWarning("the simulated window is not shown and active");
        return nullptr;
    }
    // CurStep is assigned again right before setData, so the step laid out is the one asked for
    // even if showing the window changed it.
    ex.CurStep = step;
    f->setData();
    return f;
}

QList<SampleQuestion> sampleQuestions()
{
    // The builder is told to skip pictures; only its question list is used.
    samplebank::BankBuilder b(samplebank::BankBuilder::Pictures::Skipped);
    samplebank::addSampleQuestions(b);
    // Numbers are counted per unit in the builder's order: the third question of unit 1 met gets
    // number 3.
    QList<int> perUnit(samplebank::UnitCount, 0);
    QList<SampleQuestion> out;
    for (const samplebank::BankQuestion &q : b.questions())
        out.append({q.unit, ++perUnit[q.unit], q.family, q.task, q.records});
    return out;
}

QList<SampleQuestion> installedQuestions(const QString &programDir)
{
    QList<SampleQuestion> out;
    for (int unit = 0; unit < samplebank::UnitCount; ++unit) {
        QStringList tasks;
        QList<QStringList> records;
        // An unreadable unit only warns: its questions before the first short step block are still
        // returned, none if a file failed to read.
        if (!readUnit(programDir + QStringLiteral("/tkdata/"), unit, &tasks, &records))
            qWarning("cannot read unit %d of %s", unit, qPrintable(programDir));
        for (int k = 0; k < records.size(); ++k)
            out.append({unit, k + 1, QString(), tasks[k], records[k]});
    }
    return out;
}

QMap<QString, QByteArray> folderFiles(const QString &dir)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(dir).entryList(QDir::Files)) {
        QFile f(dir + u'/' + name);
        // An unreadable file is kept as the text <missing>, which a later restore writes back as
        // its content.
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    return files;
}

bool restoreFolder(const QString &dir, const QMap<QString, QByteArray> &files)
{
    // Every plain, non-hidden file present now is removed, so files created since the snapshot
    // disappear; subfolders are left alone.
    for (const QString &name : QDir(dir).entryList(QDir::Files))
        QFile::remove(dir + u'/' + name);
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile f(dir + u'/' + it.key());
        // Stops at the first file that cannot be opened or fully written; later files stay
        // unwritten.
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

bool composeSet(const QString &dataDir, int setNo, const QList<int> &codes)
{
    QStringList tasks;
    QStringList steps;
    for (int code : codes) {
        // A code splits into unit and item: 213 is item 13 of unit 2; items count from 1, so item
        // 0 is refused.
        const int item = code % 100;
        QStringList unitTasks;
        QList<QStringList> unitRecords;
        // Each code rereads its unit's files, even when several codes share a unit.
        if (!readUnit(dataDir, code / 100, &unitTasks, &unitRecords) || item < 1 ||
            item > unitTasks.size())
            return false;
        tasks << unitTasks[item - 1];
        steps << unitRecords[item - 1];
    }
    // Steps go to 288800 plus setNo and tasks to 288850 plus setNo: set 20 writes 288820.mxy and
    // 288870.mxy, the names readUnit uses for unit 0.
    return gbk::writeLines(dataDir + QString::number(288800 + setNo) + QStringLiteral(".mxy"),
                           steps) &&
           gbk::writeLines(dataDir + QString::number(288850 + setNo) + QStringLiteral(".mxy"),
                           tasks);
}

FrmTm *startExercise(const QString &programDir, int setNo, const QList<int> &codes,
                     int exerciseMode, int examMode)
{
    resetAppState();
    steps::dropStepTextCache();
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    cfg.ProgramDir = programDir;
    cfg.DataDir = programDir + QStringLiteral("/tkdata/");
    cfg.ModuleName = QStringLiteral("演示文稿");
    cfg.CandName = QStringLiteral("考生甲");
    // The set must open with exactly one question per code, or no window is shown.
    if (questionset::openSet(cfg.DataDir, setNo) != codes.size())
        return nullptr;
    ex.ExerciseMode = exerciseMode;
    ex.ExamMode = examMode;
    // Mode 20 takes the paper from the set number (set 23 gives paper 3); any other mode gives 19
    // minus the mode (mode 15 gives paper 4).
    ex.PaperNo = exerciseMode == 20 ? setNo - 20 : 19 - exerciseMode;
    ex.SetIndex = ex.PaperNo;
    // The question arrays are indexed from 1, matching question numbers.
    for (int i = 1; i <= codes.size(); ++i) {
        ex.QuestionCode[i] = codes[i - 1];
        ex.QuestionState[i] = 0;
        ex.DoneFlags[i] = QStringLiteral("F");
    }
    ex.MinutesLeft = 50;
    FrmTm *bar = Forms::get<FrmTm>();
    bar->beginExercise();
    bar->show();
    Forms::get<FrmMain>()->show();
    bar->reloadQuestionSoon();
    bar->TimKsModel.switchOn();
    if (!QTest::qWaitForWindowExposed(bar, testwait::FarAboveLoadMs))
        return nullptr;
    // Ready once the reload and layout timers are idle and TimKsModel has stopped.
    const bool ready = QTest::qWaitFor([bar] { return settled() && !bar->TimKsModel.isEnabled(); },
                                       testwait::FarAboveLoadMs);
    return ready ? bar : nullptr;
}

FrmTm *startFirstUnitPractice(const QString &programDir)
{
    QList<int> codes;
    // The count of task lines in unit 0's task file sets the practice's size; codes 1 to count are
    // unit 0's items (0 * 100 + item).
    const int count = int(gbk::readLines(programDir + QStringLiteral("/tkdata/288870.mxy"),
                                         filelimits::Kind::TaskFile)
                              .size());
    for (int item = 1; item <= count; ++item)
        codes << item;
    // Set 20 in mode 20 gives paper 0, and its files are unit 0's own, so nothing needs composing.
    return startExercise(programDir, 20, codes, 20, 2);
}

bool settled()
{
    FrmTm *bar = Forms::peek<FrmTm>();
    FrmMain *f = Forms::peek<FrmMain>();
    // Either window missing makes the answer false.
    return bar && f && !bar->TimerREDO.isEnabled() && !f->Timer2.isEnabled();
}

bool justSettled()
{
    // A timer wakes the loop up now and then, so that each round handles
    // what is due and no more: the round that runs the set-up's timer returns
    // before what the set-up posted is delivered.
    QTimer wake;
    wake.start(20);
    QDeadlineTimer deadline(testwait::FarAboveLoadMs);
    while (!settled()) {
        // The deadline is checked only between rounds, so a wait may run one round past it.
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool click(QWidget *w)
{
    if (!w || !w->isVisible())
        return false;
    QWidget *top = w->window();
    const QPoint centre = w->rect().center();
    // A click is sent only if the deepest child at the centre is w or lies inside it; a covering
    // sibling, or no child at all, refuses it.
    QWidget *under = top->childAt(w->mapTo(top, centre));
    if (under != w && !w->isAncestorOf(under))
        return false;
    // The event goes straight to w, with no activation and no check of other windows;
    // clickAsCandidate does both.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

bool clickAsCandidate(QWidget *w)
{
    // Null is checked here because rect() is called before the two-argument form's own check.
    return w && clickAsCandidate(w, w->rect().center());
}

bool clickAsCandidate(QWidget *w, QPoint at)
{
    if (!w || !w->isVisible())
        return false;
    QWidget *top = w->window();
    const QPoint inTop = w->mapTo(top, at);
    QWidget *under = top->childAt(inTop);
    // A point inside the window with no child under it counts as the window itself, so a click on
    // top's bare area can go through.
    if (!under && top->rect().contains(inTop))
        under = top;
    if (under != w && !w->isAncestorOf(under))
        return false;
    if (takenByAnotherWindow(top, top->mapToGlobal(inTop)))
        return false;
    QWindow *window = top->windowHandle();
    if (!window)
        return false;
    // A menu takes the mouse while it is open, without being activated; a
    // window that takes no keyboard (the question bar) is clicked as it
    // stands, as the window manager gives it none on a click.
    const bool activates =
        top->windowType() != Qt::Popup && !window->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
    // Activation is requested only when needed; if focus does not arrive within the limit, no
    // click is sent.
    if (activates && QGuiApplication::focusWindow() != window) {
        window->requestActivate();
        if (!QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; },
                             testwait::FarAboveLoadMs))
            return false;
    }
    // The move comes first so the window has the pointer at inTop before the press.
    QTest::mouseMove(window, inTop);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inTop);
    return true;
}

bool answerByClicks()
{
    // The question is fixed on entry; done() counts its state as complete from 4 up.
    const int q = app().ex.CurQuestion;
    const auto done = [q] { return app().ex.QuestionState[q] >= 4; };
    FrmMain *f = Forms::peek<FrmMain>();
    if (!f)
        return false;
    // After 20 rounds the loop gives up and the final wait decides.
    for (int guard = 0; guard < 20 && !done(); ++guard) {
        if (!QTest::qWaitFor(settled, testwait::FarAboveLoadMs))
            return false;
        if (done())
            break;
        // Steps that answer themselves go on without the candidate.
        if (f->record().actionCode() == QLatin1String("8888")) {
            if (!QTest::qWaitFor(
                    [&] { return f->record().actionCode() != QLatin1String("8888") || done(); },
                    testwait::FarAboveLoadMs))
                return false;
            continue;
        }
        if (f->record().actionCode() != QLatin1String("0001")) {
            qWarning("step %d of question %d wants action %s, not a click", app().ex.CurStep, q,
                     qPrintable(f->record().actionCode()));
            return false;
        }
        // The layout generation read before the click shows when the next step is laid out;
        // waiting for it keeps a round from clicking the same step twice.
        const quint64 generation = f->layoutGeneration();
        if (!click(f->Label1) ||
            !QTest::qWaitFor([&] { return f->layoutGeneration() != generation || done(); },
                             testwait::FarAboveLoadMs))
            return false;
    }
    return QTest::qWaitFor(done, testwait::FarAboveLoadMs) &&
           QTest::qWaitFor(settled, testwait::FarAboveLoadMs);
}

bool answerAsCandidate()
{
    auto &ex = app().ex;
    const int q = ex.CurQuestion;
    const auto done = [q] { return app().ex.QuestionState[q] >= 4; };
    FrmMain *f = Forms::peek<FrmMain>();
    if (!f)
        return false;
    // hands performs each route on f; visits counts how often each step number has been met.
    candidate::Candidate hands(f);
    QHash<int, int> visits;
    // Twice the rounds of answerByClicks, since a step may be met again and answered another way.
    for (int guard = 0; guard < 40 && !done(); ++guard) {
        if (!QTest::qWaitFor(settled, testwait::FarAboveLoadMs))
            return false;
        if (done())
            break;
        const StepRecord rec = f->record();
        const int step = ex.CurStep;
        const QList<candidate::Route> routes = candidate::routesOf(rec);
        if (routes.isEmpty()) {
            qWarning("step %d of question %d (action %s) has no way to answer", step, q,
                     qPrintable(rec.actionCode()));
            return false;
        }
        // Routes rotate by visit: with three routes, a step's second visit takes routes[1] and its
        // fourth routes[0] again.
        const candidate::Route route = routes[visits[step]++ % int(routes.size())];
        const quint64 generation = f->layoutGeneration();
        QString why;
        // A QTest failure raised inside perform also ends the answer, even when perform returned
        // true.
        if (!hands.perform(route, rec, &why) || QTest::currentTestFailed()) {
            qWarning("step %d of question %d (action %s): %s", step, q,
                     qPrintable(rec.actionCode()), qPrintable(why));
            return false;
        }
        if (!QTest::qWaitFor([&] { return f->layoutGeneration() != generation || done(); },
                             testwait::FarAboveLoadMs))
            return false;
    }
    return QTest::qWaitFor(done, testwait::FarAboveLoadMs) &&
           QTest::qWaitFor(settled, testwait::FarAboveLoadMs);
}

} // namespace exercisefixture
