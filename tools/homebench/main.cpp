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
//
//   QT_QPA_PLATFORM=offscreen homebench --density [program folder] [rounds] [runs]
//
// sets the bank beside two copies of itself, one without the one-pixel
// pictures kept beside its pictures of two pixels per point (each read at
// two pixels per point, the bank as it was before it had them), and one whose
// pictures of two pixels per point were halved to one pixel per point, at
// the scale the environment gives (QT_SCALE_FACTOR): start to home page and
// the peak memory through a mock exam, side by side. Each bank is measured
// in processes of its own (the peak is a process's), runs of each taken in
// turn so that all see the same machine.
//
// homebench --help prints the usage.

#include "bench.h"
#include "cmdline.h"
#include "procio.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/picturefile.h"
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
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include <time.h>
#include <unistd.h>

using bench::Sample;

namespace {

const QString Usage = QStringLiteral(
    "usage: homebench [folder] [rounds]\n"
    "       homebench --density [folder] [rounds] [runs]\n"
    "\n"
    "homebench [folder]   times the start to the home page, composing a 500-question\n"
    "                     set, a step inside that set beside the same step in a small\n"
    "                     set, and the peak memory of a mock exam, on a copy of the\n"
    "                     installation in the folder (by default the one beside the\n"
    "                     tool), over rounds rounds (20 by default)\n"
    "--density            the start to the home page and the peak memory of a mock\n"
    "                     exam, side by side, for the bank, the bank without its\n"
    "                     one-pixel pictures, and the bank with its pictures of two\n"
    "                     pixels per point halved to one (at the scale\n"
    "                     QT_SCALE_FACTOR gives); rounds 10 and runs 4 by default\n");

// An installation holds its program information beside its folders.
bool isInstallation(const QString &folder)
{
    return QFile::exists(QDir(folder).filePath(QStringLiteral("ver.txt")));
}

bool copyInstallation(const QString &from, const QString &to)
{
    QDir src(from);
    if (!isInstallation(from))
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

// The stand-ins for the outside world, for as long as one exists.
class FakeWorld
{
public:
    FakeWorld() : m_scoped(services()) {}

private:
    platform::Services services()
    {
        platform::Services fakes;
        fakes.window = &m_window;
        fakes.keyboard = &m_keyboard;
        fakes.instance = &m_instance;
        fakes.prompt = &m_prompt;
        fakes.shell = &m_shell;
        return fakes;
    }
    platform::FakeSingleInstance m_instance;
    platform::FakePrompt m_prompt;
    platform::FakeShell m_shell;
    platform::FakeWindowHandling m_window;
    platform::FakeKeyboardLayouts m_keyboard;
    platform::ScopedServices m_scoped;
};

// The processor time the process has used, in nanoseconds: on a busy
// machine it tells the work done apart from the time spent waiting for a
// processor.
qint64 processorTime()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Start to home page shown, rounds times; the processor time of each into
// *work when given.
Sample startRounds(const QString &programDir, int rounds, Sample *work = nullptr)
{
    Sample start;
    for (int r = 0; r < rounds; ++r) {
        resetAppState();
        home::resetModule();
        app().cfg.ProgramDir = programDir;
        QElapsedTimer t;
        t.start();
        const qint64 used = processorTime();
        FrmStart *form = Forms::get<FrmStart>();
        form->show();
        while (!(Forms::loaded<FrmFengmian>() && Forms::peek<FrmFengmian>()->isVisible()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        start.add(t.nsecsElapsed());
        if (work)
            work->add(processorTime() - used);
        bench::unloadEverything();
    }
    return start;
}

// A whole mock exam from the home page, through its windows: a new random
// paper, the log-on, every step of its questions laid out in the simulated
// window, the hand-in, the score report and back home. Empty, or what went
// wrong.
QString mockExam(const QString &programDir)
{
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
    if (!waitFor([] { return Forms::loaded<FrmLogon>() && Forms::peek<FrmLogon>()->isVisible(); }))
        return QStringLiteral("the mock exam's log-on did not show");
    Forms::peek<FrmLogon>()->CmdLog_Click();
    if (!waitFor([] {
            FrmTm *bar = Forms::peek<FrmTm>();
            return !Forms::loaded<FrmLogon>() && bar && !bar->TimerREDO.isEnabled() &&
                   !bar->TimKsModel.isEnabled();
        }))
        return QStringLiteral("the mock exam did not open");
    walkSteps(Forms::get<FrmMain>(), 1, app().ex.QuestionCount, nullptr);
    Forms::get<FrmEnd2>()->Command1_Click();
    if (!waitFor(
            [] { return Forms::loaded<FrmChengji>() && Forms::peek<FrmChengji>()->isVisible(); }))
        return QStringLiteral("no score report");
    Forms::peek<FrmChengji>()->Command2_Click();
    waitFor([] { return Forms::loaded<FrmFengmian>() && Forms::peek<FrmFengmian>()->isVisible(); });
    bench::unloadEverything();
    return QString();
}

// The pixels per point a picture's file names, 1 without the entry.
double namedDensity(const QString &path)
{
    QImageReader reader(path);
    bool ok = false;
    const double density = reader.text(QLatin1String(picturefile::DensityKey)).toDouble(&ok);
    return ok && density > 1.0 ? density : 1.0;
}

// Removes the one-pixel pictures kept beside pictures of more pixels per
// point; the number removed.
int removeOnePixelPictures(const QString &dataDir)
{
    QDir data(dataDir);
    int removed = 0;
    const QStringList names = data.entryList(QDir::Files);
    for (const QString &name : names) {
        if (!picturefile::densePath(name).isEmpty() && data.remove(name))
            ++removed;
    }
    return removed;
}

// Makes the data folder a bank of one pixel per point: each picture that
// names more pixels per point is halved (as smoothly as the program fits one
// to a screen) and written without the entry, and the one-pixel pictures
// kept beside them go. The number of pictures halved, -1 (and *error) on
// failure.
int halvePictures(const QString &dataDir, QString *error)
{
    removeOnePixelPictures(dataDir);
    QDir data(dataDir);
    int halved = 0;
    const QStringList names = data.entryList(QDir::Files);
    for (const QString &name : names) {
        const QString path = data.filePath(name);
        const double density = namedDensity(path);
        if (density == 1.0)
            continue;
        QImageReader reader(path);
        QImage dense = reader.read();
        if (dense.isNull()) {
            *error = QStringLiteral("cannot read %1").arg(path);
            return -1;
        }
        dense.setDevicePixelRatio(density);
        QImage flat = picturefile::atDensity(dense, 1.0);
        flat.setText(QLatin1String(picturefile::DensityKey), QString());
        QImageWriter writer(path, "PNG");
        writer.setQuality(80);
        if (!writer.write(flat)) {
            *error = QStringLiteral("cannot write %1").arg(path);
            return -1;
        }
        ++halved;
    }
    return halved;
}

// One measuring process: start rounds, then a mock exam; each start time and
// the process's peak memory, a line each.
int measureOne(const QString &programDir, int rounds, QTextStream &out)
{
    FakeWorld world;
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    home::setHandOver([] {});
    Sample work;
    Sample start = startRounds(programDir, rounds, &work);
    const QString trouble = mockExam(programDir);
    if (!trouble.isEmpty())
        return cmdline::fail(QStringLiteral("homebench"), trouble);
    for (double ms : std::as_const(start.ms))
        out << "start " << ms << "\n";
    for (double ms : std::as_const(work.ms))
        out << "work " << ms << "\n";
    out << "peak " << procio::peakKilobytes() << "\n";
    out << "ratio " << qApp->devicePixelRatio() << "\n";
    return 0;
}

struct Measured
{
    Sample start;
    Sample work;
    QList<double> peakMb;
    double ratio = 0;
};

// Runs one measuring process on a program folder and adds what it reports;
// false when it fails (the process says why on stderr, which it shares).
bool runOne(const QString &programDir, int rounds, Measured *m)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--measure-one"), programDir, QString::number(rounds)});
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return false;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 2)
            continue;
        if (f[0] == "start")
            m->start.ms.append(f[1].toDouble());
        else if (f[0] == "work")
            m->work.ms.append(f[1].toDouble());
        else if (f[0] == "peak")
            m->peakMb.append(f[1].toDouble() / 1024);
        else if (f[0] == "ratio")
            m->ratio = f[1].toDouble();
    }
    return !m->start.ms.isEmpty() && !m->peakMb.isEmpty();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

int densityRun(const QString &source, int rounds, int runs, QTextStream &out)
{
    // The bank as it is; without its one-pixel pictures (every picture read
    // at its own density, as before they were written); all of one pixel
    // per point.
    QTemporaryDir copies[3];
    for (QTemporaryDir &copy : copies) {
        if (!copy.isValid() || !copyInstallation(source, copy.path()))
            return cmdline::fail(
                QStringLiteral("homebench"),
                QStringLiteral("cannot copy %1 into a temporary folder").arg(source));
    }
    const int removed = removeOnePixelPictures(copies[1].path() + QStringLiteral("/tkdata"));
    QString error;
    const int halved = halvePictures(copies[2].path() + QStringLiteral("/tkdata"), &error);
    if (halved < 0)
        return cmdline::fail(QStringLiteral("homebench"), error);
    // The copies just written go to disk before the first measure: the bank
    // measured first would otherwise read beside their write-back.
    ::sync();
    Measured measured[3];
    // In turn, the order turned every run: no bank always goes first.
    for (int r = 0; r < runs; ++r) {
        for (int k = 0; k < 3; ++k) {
            const int b = (r + k) % 3;
            if (!runOne(copies[b].path(), rounds, &measured[b]))
                return cmdline::fail(QStringLiteral("homebench"),
                                     QStringLiteral("a measuring run failed"));
        }
    }
    out << "The bank (" << removed << " one-pixel pictures beside its pictures of more pixels per "
        << "point), the bank without them, and the bank with its " << halved
        << " pictures of more pixels per point halved to one pixel per point\n"
        << "device pixel ratio " << measured[0].ratio << ", offscreen, " << runs << " runs of "
        << rounds << " starts and a mock exam each, times in ms\n\n";
    bench::printHeader(out, 44, QStringLiteral("measure"),
                       {QStringLiteral("bank"), QStringLiteral("without"),
                        QStringLiteral("1 px/pt"), QStringLiteral("bank/1px")});
    const auto row = [&out](const QString &name, double a, double b, double c) {
        bench::printRow(out, 44, name, {a, b, c, c > 0 ? a / c : 0});
    };
    row(QStringLiteral("start to home page shown, median"), measured[0].start.quantile(0.5),
        measured[1].start.quantile(0.5), measured[2].start.quantile(0.5));
    row(QStringLiteral("start to home page shown, p90"), measured[0].start.quantile(0.9),
        measured[1].start.quantile(0.9), measured[2].start.quantile(0.9));
    row(QStringLiteral("start, processor time, median"), measured[0].work.quantile(0.5),
        measured[1].work.quantile(0.5), measured[2].work.quantile(0.5));
    row(QStringLiteral("peak memory through a mock exam (MB), median"), median(measured[0].peakMb),
        median(measured[1].peakMb), median(measured[2].peakMb));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString tool = QStringLiteral("homebench");
    const QString Density = QStringLiteral("--density");
    // The measuring process a density run starts for each bank (not for
    // use by hand): --measure-one <folder> <rounds>.
    const QString MeasureOne = QStringLiteral("--measure-one");
    int status = 0;
    const auto args = cmdline::read(argc, argv, tool, Usage, {{Density, MeasureOne}, {}}, &status);
    if (!args)
        return status;
    const QStringList &pos = args->positional;
    const bool density = args->has(Density);
    const bool one = args->has(MeasureOne);
    if (density && one)
        return cmdline::refuse(tool,
                               QStringLiteral("--density and --measure-one go one at a time"));
    if (pos.size() > (density ? 3 : 2))
        return cmdline::refuse(
            tool, density ? QStringLiteral("--density takes a folder, rounds and runs at most")
                          : QStringLiteral("a folder and a number of rounds at most"));
    if (!pos.isEmpty()) {
        if (const QString why = cmdline::folderTrouble(pos[0]); !why.isEmpty())
            return cmdline::refuse(tool, why);
    }
    int numbers[2] = {density || one ? 10 : 20, 4};
    for (int i = 1; i < pos.size(); ++i) {
        const std::optional<int> n = cmdline::positiveNumber(pos[i]);
        if (!n)
            return cmdline::refuse(tool, QStringLiteral("%1 is no number from 1").arg(pos[i]));
        numbers[i - 1] = *n;
    }

    cmdline::useOffscreen();
    QApplication application(argc, argv);
    QTextStream out(stdout);
    // Without a folder, the installation the build writes beside the tool.
    const QString source = pos.value(0, QCoreApplication::applicationDirPath());
    if (!isInstallation(source))
        return cmdline::refuse(tool, QStringLiteral("no installation in %1").arg(source));
    if (one)
        return measureOne(source, numbers[0], out);
    if (density)
        return densityRun(source, numbers[0], numbers[1], out);
    const int rounds = numbers[0];
    QTemporaryDir temp;
    if (!temp.isValid() || !copyInstallation(source, temp.path()))
        return cmdline::fail(tool,
                             QStringLiteral("cannot copy %1 into a temporary folder").arg(source));
    const QString programDir = temp.path();
    FakeWorld world;
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    // The exercise start shows nothing here: only the set is prepared.
    home::setHandOver([] {});

    // Start to home page shown.
    Sample start = startRounds(programDir, rounds);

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
    if (codes.isEmpty())
        return cmdline::refuse(
            tool, QStringLiteral("the installation in %1 has no questions").arg(source));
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
        if (n != MaxQuestions)
            return cmdline::fail(
                tool, QStringLiteral("composed %1 questions, not %2").arg(n).arg(MaxQuestions));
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
    const long before = procio::peakKilobytes();

    const QString trouble = mockExam(programDir);
    if (!trouble.isEmpty())
        return cmdline::fail(tool, trouble);
    const long peak = procio::peakKilobytes();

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
