// Times the start of the program and the question sets the home page
// composes, on a copy of an installation:
//   - start to home page shown: the start-up form's load, its splash tick and
//     the whole build of the home page, until the page is on screen;
//   - composing a set of 500 questions from the unit files;
//   - a step transition inside that 500-question set beside the same steps
//     in the unit's own (small) set;
//   - the peak memory of a whole mock exam: a new random paper from the home
//     page, every step of its 40 questions laid out in the simulated window.
// Run by hand:
//
//   QT_QPA_PLATFORM=offscreen homebench [program folder] [rounds]
//
// Without a folder the installation beside the tool is used (the build
// writes one). The folder is copied first: the benchmark writes set files
// and records.

#include "bench.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/examflow.h"
#include "exercise/frmchengji.h"
#include "exercise/frmend.h"
#include "exercise/frmlogon.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/homestate.h"
#include "platform/fakes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include <unistd.h>

using bench::Sample;

namespace {

bool copyInstallation(const QString &from, const QString &to)
{
    QDir src(from);
    if (!QFile::exists(src.filePath("ver.txt")))
        return false;
    for (const QString &name : src.entryList(QDir::Files)) {
        if (name == QLatin1String("ver.txt") || name.endsWith(QLatin1String(".CUR")) ||
            name == QLatin1String("sMenu.sys"))
            QFile::copy(src.filePath(name), to + u'/' + name);
    }
    QDir().mkpath(to + QStringLiteral("/tkdata"));
    QDir().mkpath(to + QStringLiteral("/ksdata"));
    QDir data(src.filePath("tkdata"));
    for (const QString &name : data.entryList(QDir::Files))
        QFile::copy(data.filePath(name), to + QStringLiteral("/tkdata/") + name);
    // The ribbon pictures are only read: shared, not copied.
    return QFile::link(src.filePath("examdata"), to + QStringLiteral("/examdata"));
}

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Lays out every step of the current set's questions, one transition each.
void walkSteps(FrmMain *f, int firstQuestion, int lastQuestion, Sample *transition)
{
    auto &ex = app().ex;
    const QStringList tasks = gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile);
    for (int q = firstQuestion; q <= lastQuestion && q <= tasks.size(); ++q) {
        ex.CurQuestion = q;
        const int count = questionset::stepCount(tasks[q - 1]);
        for (int s = 1; s < count; ++s) {
            ex.CurStep = s;
            f->setData();
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            f->doNext();
            if (transition)
                transition->add(t.nsecsElapsed());
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useOffscreen();
    QApplication application(argc, argv);
    QTextStream out(stdout);
    const QStringList args = application.arguments();
    const QString source = args.value(1, QCoreApplication::applicationDirPath());
    const int rounds = qMax(1, args.value(2, QStringLiteral("20")).toInt());
    QTemporaryDir temp;
    if (!temp.isValid() || !copyInstallation(source, temp.path())) {
        out << "homebench: no installation in " << source << "\n";
        return 1;
    }
    const QString programDir = temp.path();
    platform::FakeSingleInstance instance;
    platform::FakePrompt prompt;
    platform::FakeShell shell;
    platform::FakeWindowHandling window;
    platform::FakeKeyboardLayouts keyboard;
    platform::Services fakes;
    fakes.window = &window;
    fakes.keyboard = &keyboard;
    fakes.instance = &instance;
    fakes.prompt = &prompt;
    fakes.shell = &shell;
    platform::ScopedServices scoped(fakes);
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    // The exercise start shows nothing here: only the set is prepared.
    home::setHandOver([] {});

    // Start to home page shown.
    Sample start;
    for (int r = 0; r < rounds; ++r) {
        resetAppState();
        home::resetModule();
        app().cfg.ProgramDir = programDir;
        QElapsedTimer t;
        t.start();
        FrmStart *form = Forms::get<FrmStart>();
        form->show();
        while (!(Forms::loaded<FrmFengmian>() && Forms::peek<FrmFengmian>()->isVisible()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        start.add(t.nsecsElapsed());
        bench::unloadEverything();
    }

    // Composing 500 questions from the unit files.
    resetAppState();
    app().cfg.ProgramDir = programDir;
    FrmStart::readInfo();
    const QString dataDir = app().cfg.DataDir;
    QStringList codes;
    for (int u = 0; u < 20; ++u)
        for (const QString &line : gbk::readLines(dataDir + QString::number(288870 + u) + ".mxy",
                                                  filelimits::Kind::TaskFile))
            codes.append(line.left(4));
    if (codes.isEmpty()) {
        out << "homebench: the installation has no questions\n";
        return 1;
    }
    QString list;
    for (int i = 0; i < MaxQuestions; ++i)
        list += codes[i % codes.size()];
    Sample compose;
    // What the start rounds wrote is put on disk first: each composition
    // then waits for its own two files only.
    ::sync();
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        const int n = questionset::composeSet(dataDir, list, 19);
        compose.add(t.nsecsElapsed());
        if (n != MaxQuestions) {
            out << "homebench: composed " << n << " questions, not " << MaxQuestions << "\n";
            return 1;
        }
    }

    // A step transition in the 500-question set beside the same questions in
    // their unit's own set: the last whole round of the bank's questions.
    const int tail = int(codes.size());
    const int firstBig = MaxQuestions - tail + 1;
    Sample big;
    Sample small;
    for (int r = 0; r < qMax(1, rounds / 4); ++r) {
        resetAppState();
        app().cfg.ProgramDir = programDir;
        FrmStart::readInfo();
        app().ex.ExamMode = 2;
        questionset::openSet(dataDir, 19);
        FrmMain *f = Forms::get<FrmMain>();
        f->show();
        walkSteps(f, firstBig, MaxQuestions, &big);
        bench::unloadEverything();
        for (int u = 0; u < 20; ++u) {
            resetAppState();
            app().cfg.ProgramDir = programDir;
            FrmStart::readInfo();
            app().ex.ExamMode = 2;
            if (questionset::openUnit(dataDir, u) == 0)
                break;
            steps::dropStepTextCache();
            f = Forms::get<FrmMain>();
            f->show();
            walkSteps(f, 1, MaxQuestions, &small);
            bench::unloadEverything();
        }
    }
    const long before = peakKilobytes();

    // A whole mock exam from the home page, through its windows: a new
    // random paper, the log-on, every step of its questions laid out in the
    // simulated window, the hand-in, the score report and back home.
    resetAppState();
    home::resetModule();
    home::setHandOver({});
    app().cfg.ProgramDir = programDir;
    FrmStart::readInfo();
    home::installExerciseHooks();
    FrmFengmian *page = Forms::get<FrmFengmian>();
    page->show();
    QCoreApplication::processEvents();
    page->ClickBotn_Click(17);
    page->ClickBotn_Click(30);
    page->ClickBotn_Click(21);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto waitFor = [](const std::function<bool()> &done) {
        return bench::waitFor(done, 10000);
    };
    if (!waitFor(
            [] { return Forms::loaded<FrmLogon>() && Forms::peek<FrmLogon>()->isVisible(); })) {
        out << "homebench: the mock exam's log-on did not show\n";
        return 1;
    }
    Forms::peek<FrmLogon>()->CmdLog_Click();
    if (!waitFor([] {
            FrmTm *bar = Forms::peek<FrmTm>();
            return !Forms::loaded<FrmLogon>() && bar && !bar->TimerREDO.isEnabled() &&
                   !bar->TimKsModel.isEnabled();
        })) {
        out << "homebench: the mock exam did not open\n";
        return 1;
    }
    walkSteps(Forms::get<FrmMain>(), 1, app().ex.QuestionCount, nullptr);
    Forms::get<FrmEnd2>()->Command1_Click();
    if (!waitFor(
            [] { return Forms::loaded<FrmChengji>() && Forms::peek<FrmChengji>()->isVisible(); })) {
        out << "homebench: no score report\n";
        return 1;
    }
    Forms::peek<FrmChengji>()->Command2_Click();
    waitFor([] { return Forms::loaded<FrmFengmian>() && Forms::peek<FrmFengmian>()->isVisible(); });
    bench::unloadEverything();
    const long peak = peakKilobytes();

    out << "Home page and question sets, " << rounds << " rounds, offscreen, times in ms\n\n";
    bench::printHeader(out, 52, QStringLiteral("measure"),
                       {QStringLiteral("median"), QStringLiteral("p90")});
    const auto row = [&out](const QString &name, Sample &s) {
        bench::printRow(out, 52, name, {s.quantile(0.5), s.quantile(0.9)});
    };
    row(QStringLiteral("start to home page shown (splash tick included)"), start);
    row(QStringLiteral("compose a set of 500 questions"), compose);
    row(QStringLiteral("step transition, 500-question set"), big);
    row(QStringLiteral("step transition, same steps in the unit's set"), small);
    out << QStringLiteral("%1 %2\n")
               .arg(QStringLiteral("ratio of the medians (500 / unit)"), -52)
               .arg(small.quantile(0.5) > 0 ? big.quantile(0.5) / small.quantile(0.5) : 0, 8, 'f',
                    2);
    out << "\npeak memory (VmHWM) before the mock exam: " << before / 1024 << " MB\n";
    out << "peak memory (VmHWM) through the mock exam:  " << peak / 1024 << " MB\n";
    return 0;
}
