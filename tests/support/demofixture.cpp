/*
 * Builds a program folder and a hand-written question for demonstration tests, then runs the
 * demonstration window on a manual clock. prepareSampleProgramDir installs the sample bank and
 * splits a linked picture folder into per-file links, so writeQuestion can replace files through
 * replaceable without touching the build's bank. DemoFixture::start resets the app state, points
 * the config at the folder, writes and opens set SetNo, and starts the window with its own clock.
 * runUntil and runToStep need a clock from start; reset drops it.
 */
#include "demofixture.h"

#include "common/appstate.h"
#include "common/gbk.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/questionset.h"

#include "democheck.h"
#include "exercisefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using samplebank::RecordBuilder;

bool prepareSampleProgramDir(const QString &dir, QString *error)
{
    if (!exercisefixture::installSampleBank(dir, error))
        return false;
    // The picture folder may be a link to the build's: made a folder of
    // links, file by file, so that a test can replace one picture without
    // touching the build's bank.
    const QString examdata = dir + QStringLiteral("/examdata");
    const QFileInfo info(examdata);
    // A real folder already keeps test changes local, so nothing needs splitting.
    if (!info.isSymLink())
        return true;
    const QDir source(info.symLinkTarget());
    // Only the link is removed, not the folder it points to; an empty folder takes its place.
    if (!QFile::remove(examdata) || !QDir(dir).mkpath(QStringLiteral("examdata"))) {
        if (error)
            *error = QStringLiteral("cannot make the picture folder");
        return false;
    }
    for (const QFileInfo &f : source.entryInfoList(QDir::Files)) {
        if (!QFile::link(f.absoluteFilePath(), examdata + u'/' + f.fileName())) {
            if (error)
                *error = QStringLiteral("cannot link ") + f.fileName();
            return false;
        }
    }
    return true;
}

QString replaceable(const QString &path)
{
    // Removing first makes the next write create a new file rather than write through a link into
    // the build's bank; a missing file is simply ignored.
    QFile::remove(path);
    return path;
}

namespace demosteps {

RecordBuilder click(const QRect &target, QChar jump)
{
    RecordBuilder r;
    r.action(QStringLiteral("0001")).target(target, jump).hint(300, 8000, 1);
    return r;
}

RecordBuilder endStep()
{
    RecordBuilder r;
    r.action(QStringLiteral("9999"));
    return r;
}

RecordBuilder withCode(const QString &code, const QRect &target)
{
    RecordBuilder r;
    r.action(code).target(target).hint(300, 8000, 1);
    return r;
}

} // namespace demosteps

DemoFixture::DemoFixture(const QString &programDir) : m_programDir(programDir) {}

DemoFixture::~DemoFixture()
{
    FrmYanShi::useClock(nullptr);
}

bool writeQuestion(const QString &programDir, int setNo, const QList<RecordBuilder> &steps,
                   const QStringList &texts)
{
    const QString data = programDir + QStringLiteral("/tkdata/");
    QStringList textLines;
    // Lines are numbered from 001, e.g. texts {"a", "b"} give "001a" and "002b".
    for (int i = 0; i < texts.size(); ++i)
        textLines << QStringLiteral("%1").arg(i + 1, 3, 10, QChar(u'0')) + texts[i];
    // At least one text line is always written.
    if (textLines.isEmpty())
        textLines << QStringLiteral("001hint");
    QStringList records;
    for (const RecordBuilder &r : steps)
        records << r.text();
    // The click and end steps after the caller's steps form the question the replay must never
    // reach.
    records << demosteps::click(QRect(100, 100, 300, 300)).text() << demosteps::endStep().text();
    const QStringList taskLines = {
        QStringLiteral("0001%1task").arg(steps.size(), 2, 10, QChar(u'0')),
        QStringLiteral("000202next")};
    // Drops cached step texts so the files written below are the ones read.
    steps::dropStepTextCache();
    // With SetNo 30 the records go to 288830.mxy and the task lines to 288880.mxy; writing stops
    // at the first failure.
    return gbk::writeLines(replaceable(data + QStringLiteral("288890.mxy")), textLines) &&
           gbk::writeLines(
               replaceable(data + QString::number(288800 + setNo) + QStringLiteral(".mxy")),
               records) &&
           gbk::writeLines(
               replaceable(data + QString::number(288850 + setNo) + QStringLiteral(".mxy")),
               taskLines);
}

FrmYanShi *DemoFixture::start(const QList<RecordBuilder> &steps, const QStringList &texts,
                              const QString &task)
{
    // The state is reset and the folders set before writeQuestion and openSet use DataDir.
    resetAppState();
    steps::dropStepTextCache();
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    cfg.ProgramDir = m_programDir;
    cfg.DataDir = m_programDir + QStringLiteral("/tkdata/");
    cfg.ScaleX = scale;
    cfg.ScaleY = scale;
    if (!writeQuestion(m_programDir, SetNo, steps, texts))
        return nullptr;
    questionset::openSet(cfg.DataDir, SetNo);
    ex.CurQuestion = 1;
    ex.ExamMode = 2;
    ended = false;
    endSignals = 0;
    // Each start makes a fresh clock and installs it before the window starts, so the window runs
    // on it from the beginning.
    m_clock = std::make_unique<ManualClock>();
    FrmYanShi::useClock(m_clock.get());
    FrmYanShi *w = FrmYanShi::startDemonstration(task);
    connect(w, &FrmYanShi::demonstrationEnded, this, [this] {
        ended = true;
        // Counts every emission, so a test can see the end signalled more than once.
        ++endSignals;
    });
    return w;
}

void unloadDemonstration()
{
    democheck::unloadWindows();
    FrmMain::setScreenSizeOverride(QSize());
}

void DemoFixture::reset()
{
    unloadDemonstration();
    m_clock.reset();
    ended = false;
    endSignals = 0;
    scale = 1.0;
}

bool DemoFixture::runUntil(const std::function<bool()> &done, qint64 maxMs)
{
    // m_clock is null before start and after reset, so this needs a started demonstration.
    return m_clock->advanceUntil(done, maxMs);
}

bool DemoFixture::runToStep(FrmYanShi *w, int n)
{
    return runUntil([&] { return ended || w->DemoStep == n; });
}
