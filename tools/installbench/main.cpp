// Measures the memory an update's install needs: the peak resident memory
// of installing an update of about 2 MB beside one of about 200 MB, each in
// a process of its own. The install copies each staged file into place a
// piece at a time, so the two should need about the same. Run by hand:
//
//   installbench
//
// It writes both updates (about 400 MB in all, staged and installed) into a
// temporary folder and removes them again. installbench --help prints the
// usage.

#include "bench.h"
#include "cmdline.h"
#include "procio.h"

#include "common/appstate.h"
#include "common/safefile.h"
#include "home/updatecheck.h"
#include "home/updater.h"
#include "home/updatelist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Starts the peak anew from what the process holds now.
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// A file of size bytes that no two pieces of are alike, written a piece at
// a time.
bool writeFile(const QString &path, qint64 size, int seed)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray piece(qsizetype(qMin(size, MiB)), Qt::Uninitialized);
    for (qint64 done = 0; done < size; done += piece.size()) {
        for (qsizetype i = 0; i < piece.size(); i += 8)
            piece[i] = char((done / MiB + i + seed) & 0xff);
        const qint64 n = qMin<qint64>(piece.size(), size - done);
        if (f.write(piece.constData(), n) != n)
            return false;
    }
    return true;
}

// A program folder with a data folder and a picture folder, and an update of
// files pictures of fileSize bytes each staged beside it.
struct Update
{
    QString program;
    QList<updatecheck::Staged> staged;
    QString list;
};

bool prepare(const QString &root, int files, qint64 fileSize, Update *u)
{
    u->program = root + QStringLiteral("/prog");
    const QString staging = root + QStringLiteral("/staging");
    bool ok = QDir().mkpath(u->program + QStringLiteral("/tkdata")) &&
              QDir().mkpath(u->program + QStringLiteral("/examdata")) && QDir().mkpath(staging);
    QStringList lines = {QStringLiteral("202612130000")};
    for (int i = 0; ok && i < files; ++i) {
        const QString name = QStringLiteral("%1.mxy").arg(6100 + i, 6, 10, QChar(u'0'));
        const QString installed = u->program + QStringLiteral("/examdata/") + name;
        ok = writeFile(installed, 1024, i) && writeFile(staging + u'/' + name, fileSize, i + 1);
        u->staged.append({updatelist::FileKind::Picture, name, staging + u'/' + name, installed});
        lines.append(QStringLiteral("E202001010000") + name);
    }
    u->list = staging + QStringLiteral("/288895.mxy");
    QFile list(u->list);
    return ok && list.open(QIODevice::WriteOnly) &&
           list.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n") > 0;
}

// Installs the update in a process of its own; its peak memory before and
// while installing, in MB, in *before and *during. False when the install
// failed.
bool measure(const Update &u, double *before, double *during)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        app().cfg.ProgramDir = u.program;
        app().cfg.DataDir = u.program + QStringLiteral("/tkdata/");
        long peaks[2] = {-1, -1};
        if (resetPeak()) {
            peaks[0] = procio::peakKilobytes();
            QStringList refused;
            if (updater::installChecked(u.staged, u.list, &refused) == safefile::Landed::Done)
                peaks[1] = procio::peakKilobytes();
        }
        const bool sent = ::write(fds[1], peaks, sizeof peaks) == ssize_t(sizeof peaks);
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    long peaks[2] = {-1, -1};
    const bool got = pid > 0 && ::read(fds[0], peaks, sizeof peaks) == ssize_t(sizeof peaks);
    ::close(fds[0]);
    int status = 0;
    if (pid > 0)
        ::waitpid(pid, &status, 0);
    *before = double(peaks[0]) / 1024;
    *during = double(peaks[1]) / 1024;
    return got && peaks[0] >= 0 && peaks[1] >= 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString tool = QStringLiteral("installbench");
    int status = 0;
    const auto args = cmdline::read(
        argc, argv, tool,
        QStringLiteral(
            "usage: installbench\n"
            "\n"
            "Installs an update of about 2 MB and one of about 200 MB, each in a process of\n"
            "its own, and prints the peak memory of each beside the other. It writes both\n"
            "(about 400 MB) into a temporary folder and removes them again.\n"),
        {.noPositional = true}, &status);
    if (!args)
        return status;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // A benchmark of memory: the install's waits for the disk only take time.
    safefile::setSyncToDisk(false);
    const struct
    {
        const char *name;
        int files;
        qint64 size;
    } updates[] = {
        {"2 MB update (4 x 512 KB)", 4, 512 * 1024},
        {"200 MB update (40 x 5 MB)", 40, 5 * MiB},
    };
    bench::printHeader(
        out, 28, QStringLiteral("install"),
        {QStringLiteral("peak MB"), QStringLiteral("before"), QStringLiteral("added")});
    for (const auto &update : updates) {
        QTemporaryDir root;
        Update u;
        double before = 0;
        double during = 0;
        if (!root.isValid() || !prepare(root.path(), update.files, update.size, &u) ||
            !measure(u, &before, &during)) {
            out.flush();
            return cmdline::fail(
                tool,
                QStringLiteral("%1: the install failed").arg(QString::fromLatin1(update.name)));
        }
        bench::printRow(out, 28, QString::fromLatin1(update.name),
                        {during, before, during - before});
        out.flush();
    }
    return 0;
}
