/*
 * Runs a piece of work under safefile's step hook. It either counts here the steps that land on
 * disk, or replays the work in a forked child that kills itself with SIGKILL at a chosen step. A
 * test uses countSteps to learn the range of kill points, then calls killedAt for each one.
 * intentRenames reads the rename lines of an intent file left behind. KillCase sets up per-case
 * state and a fake prompt, and mixture describes how the files now on disk compare with the old
 * and new sets.
 */
#include "killsteps.h"

#include "common/appstate.h"
#include "common/safefile.h"
#include "testwait.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace killsteps {

namespace {

// Shared by countOrKill and both runners. In a forked child these are the child's own copies.
int stepsTaken = 0;
// The count is 1 after the first increment, so a target of 0 never matches and countSteps only
// counts.
int killAtStep = 0;

void countOrKill()
{
    if (++stepsTaken == killAtStep)
        std::raise(SIGKILL);
}

} // namespace

int countSteps(const std::function<void()> &work)
{
    stepsTaken = 0;
    killAtStep = 0;
    safefile::setStepHook(countOrKill);
    work();
    safefile::setStepHook(nullptr);
    return stepsTaken;
}

bool killedAt(int killAt, const std::function<void()> &work)
{
    const pid_t pid = ::fork();
    // In the child, syncing is off, so each step is only written before the kill. _exit skips
    // destructors and atexit handlers, so the copied process never tears down state it shares with
    // the parent.
    if (pid == 0) {
        stepsTaken = 0;
        killAtStep = killAt;
        safefile::setStepHook(countOrKill);
        safefile::setSyncToDisk(false);
        work();
        ::_exit(0);
    }
    // fork failed: there is no child, so there is no kill.
    if (pid < 0)
        return false;
    // A child forked from a process with other threads can find a lock
    // taken for good (one another thread held at the fork) and never end:
    // it is waited for long, never for ever, so that such a case fails
    // instead of holding the whole test until its time-out.
    int status = 0;
    QDeadlineTimer deadline(testwait::FarAboveLoadMs);
    pid_t ended = 0;
    // Polls every 5 ms until the child ends or the deadline passes.
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && !deadline.hasExpired())
        QThread::msleep(5);
    if (ended == 0) {
        qWarning("killsteps: the child forked for the change never ended");
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return false;
    }
    // True only when this child died by SIGKILL. A child that reached _exit(0), because work had
    // fewer steps than killAt, gives false.
    return ended == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

QList<QPair<QString, QString>> intentRenames(const QString &prog, const QString &folder)
{
    QList<QPair<QString, QString>> renames;
    // folder is empty or ends with a separator, so the intent's name is appended directly.
    QFile intent(prog + u'/' + folder + safefile::intentName());
    if (!intent.open(QIODevice::ReadOnly))
        return renames;
    const QList<QByteArray> lines = intent.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> f = line.split('\t');
        // Only tab-separated lines with "R" first and at least two more fields count. Other lines,
        // including the empty one after a final newline, are skipped.
        if (f.size() >= 3 && f[0] == "R")
            renames.append({folder + QString::fromUtf8(f[1]), folder + QString::fromUtf8(f[2])});
    }
    return renames;
}

KillCase::KillCase()
{
    // Resets shared state first, so each case starts as a new run. The services are installed
    // last, and the destructor removes them first.
    resetAppState();
    safefile::setSyncToDisk(false);
    platform::Services s;
    s.prompt = &prompt;
    m_services = std::make_unique<platform::ScopedServices>(s);
}

KillCase::~KillCase()
{
    m_services.reset();
    safefile::setSyncToDisk(true);
}

QString mixture(const QMap<QString, QByteArray> &now, const QMap<QString, QByteArray> &oldFiles,
                const QMap<QString, QByteArray> &newFiles)
{
    QStringList asNew;
    QStringList asOld;
    QStringList neither;
    QStringList names = now.keys() + oldFiles.keys() + newFiles.keys();
    names.removeDuplicates();
    for (const QString &file : std::as_const(names)) {
        const QByteArray content = now.value(file, "<none>");
        const bool isOld = content == oldFiles.value(file, "<none>");
        const bool isNew = content == newFiles.value(file, "<none>");
        // A file equal in both sets is listed nowhere. Example: now a="x", old a="x", new a="y"
        // puts a under old.
        if (isOld && !isNew)
            asOld.append(file);
        else if (isNew && !isOld)
            asNew.append(file);
        else if (!isOld)
            neither.append(file);
    }
    return QStringLiteral("new %1; old %2; neither %3")
        .arg(asNew.join(u' '), asOld.join(u' '), neither.join(u' '));
}

} // namespace killsteps
