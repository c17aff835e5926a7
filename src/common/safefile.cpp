#include "safefile.h"

#include "safefiledisk.h"

#include "common/datapath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

// One file's safe write and read, and the steps on disk that a change of
// several files shares with them (safefiledisk.h).

namespace safefile {

using namespace disk;

namespace {

void (*stepHook)() = nullptr;
bool syncToDisk = true;

// Whether the system keeps the file at name as it is, whoever asks: marked
// immutable or append-only, it can be neither replaced nor removed. (The
// access check finds an immutable file, not an append-only one.)
bool markedKept(int folder, const QByteArray &name)
{
#if defined(FS_IOC_GETFLAGS) && defined(FS_APPEND_FL) && defined(FS_IMMUTABLE_FL)
    const int fd =
        ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool marked = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                        (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    ::close(fd);
    return marked;
#else
    Q_UNUSED(folder);
    Q_UNUSED(name);
    return false;
#endif
}

bool writeAll(int fd, const char *data, qint64 size, qint64 *written)
{
    *written = 0;
    while (*written < size) {
        const ssize_t n = ::write(fd, data + *written, size_t(size - *written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        *written += n;
    }
    return true;
}

// Reads the open file to its end, but never past its kind's limit: a file
// that grows while it is read is refused like one that was too large.
bool readAllWithin(QFile &file, filelimits::Kind kind, QByteArray *content, QString *error)
{
    const qint64 limit = filelimits::maxBytes(kind);
    content->clear();
    content->reserve(qsizetype(qMin(file.size(), limit)));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            content->clear();
            if (error)
                *error = withReason(QStringLiteral("无法读取"), file.errorString());
            return false;
        }
        if (n == 0)
            return true;
        if (content->size() + n > limit) {
            const qint64 seen = content->size() + n;
            content->clear();
            if (error)
                *error = filelimits::tooLarge(qMax(seen, file.size()), kind);
            return false;
        }
        content->append(chunk, n);
    }
}

// Copies from in to fd until *copied reaches upTo (or the end of in when
// upTo is -1), never past limit bytes in all, adding what it writes to
// hash (when given). False on a failed read (then *readError says why) or write.
bool copyPart(QFile &in, int fd, QByteArray &piece, qint64 upTo, qint64 limit, qint64 *copied,
              QCryptographicHash *hash, QString *readError)
{
    for (;;) {
        qint64 want = piece.size();
        if (upTo >= 0)
            want = qMin(want, upTo - *copied);
        if (want <= 0)
            return true;
        const qint64 n = in.read(piece.data(), want);
        if (n < 0) {
            *readError = withReason(QStringLiteral("无法读取"), in.errorString());
            return false;
        }
        if (n == 0)
            return true;
        if (*copied + n > limit) {
            *readError = QStringLiteral("在读取时变大了");
            return false;
        }
        qint64 written = 0;
        const bool ok = writeAll(fd, piece.constData(), n, &written);
        if (hash)
            hash->addData(QByteArrayView(piece.constData(), written));
        *copied += written;
        if (!ok)
            return false;
    }
}

} // namespace

namespace disk {

void step()
{
    if (stepHook)
        stepHook();
}

bool syncsToDisk()
{
    return syncToDisk;
}

QString withReason(const QString &what, const QString &reason)
{
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        return what;
    return what + QStringLiteral("（") + reason + QStringLiteral("）");
}

QString systemReason(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString notAFile(const QString &path, bool *exists)
{
    return notAFileAt(AT_FDCWD, path, exists);
}

QString notAFileAt(int folder, const QString &path, bool *exists)
{
    struct stat st = {};
    const bool there = ::fstatat(folder, native(path).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    const int e = errno;
    if (exists)
        *exists = there || (e != ENOENT && e != ENOTDIR);
    if (!there) {
        // Nothing there, or a folder that does not let us look.
        if (e == ENOENT || e == ENOTDIR)
            return QString();
        return e == EACCES ? NoPermission : QStringLiteral("无法读取（%1）").arg(systemReason(e));
    }
    if (S_ISREG(st.st_mode))
        return QString();
    if (S_ISLNK(st.st_mode))
        return IsLink;
    if (S_ISDIR(st.st_mode))
        return IsFolder;
    return IsSpecial;
}

QString notAFolder(const QString &path)
{
    struct stat st = {};
    if (::lstat(native(path).constData(), &st) != 0) {
        const int e = errno;
        return e == ENOENT ? QStringLiteral("“%1”%2").arg(shown(path), Missing)
                           : QStringLiteral("“%1”无法打开（%2）").arg(shown(path), systemReason(e));
    }
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("“%1”是一个链接，不是文件夹").arg(shown(path));
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("“%1”无法打开").arg(shown(path));
    return QStringLiteral("“%1”不是文件夹").arg(shown(path));
}

QString whyNotReplaced(const QString &path, const filelimits::Kind *readAs)
{
    return whyNotReplacedAt(AT_FDCWD, path, readAs);
}

QString whyNotReplacedAt(int folder, const QString &path, const filelimits::Kind *readAs)
{
    bool exists = false;
    const QString refused = notAFileAt(folder, path, &exists);
    if (!refused.isEmpty() || !exists)
        return refused;
    const QByteArray name = native(path);
    // EPERM: the system keeps the file as it is (immutable), whoever asks.
    // Asked for the user the process acts as, who opens and renames.
    if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EROFS || errno == EPERM))
        return ReadOnly;
    if (markedKept(folder, name))
        return ReadOnly;
    if (readAs) {
        const int fd =
            ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && (errno == EACCES || errno == EPERM))
            return NoPermission;
        struct stat st = {};
        const bool tooLarge =
            fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > filelimits::maxBytes(*readAs);
        if (fd >= 0)
            ::close(fd);
        if (tooLarge)
            return filelimits::tooLarge(st.st_size, *readAs);
    }
    return QString();
}

FolderId folderId(const QString &path)
{
    struct stat st = {};
    if (path.isEmpty() || ::stat(native(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return {true, quint64(st.st_dev), quint64(st.st_ino)};
}

void syncFolder(const QString &folder)
{
    if (!syncToDisk)
        return;
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString ownName(const QString &path)
{
    // Drawn from the system each time: a copy of this process (a fork) would
    // otherwise draw the very names its parent and its siblings draw, and
    // the half-written files of cut copies would take them.
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(Letters[QRandomGenerator::system()->bounded(62)]);
    return path + TempMarker + suffix;
}

bool openChecked(QFile &file, const QString &path, filelimits::Kind kind, bool noFollow,
                 bool *found, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    *found = false;
    if (path.isEmpty())
        return fail(Missing);
    // Opened without waiting: opening a named pipe for reading would block
    // until a writer comes. What is opened is then checked, not the name.
    const int fd = ::open(native(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR)
            return fail(Missing);
        *found = true;
        if (e == ELOOP && noFollow)
            return fail(IsLink);
        if (e == EACCES || e == EPERM)
            return fail(NoPermission);
        return fail(QStringLiteral("无法读取（%1）").arg(systemReason(e)));
    }
    *found = true;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool isDir = S_ISDIR(st.st_mode);
        ::close(fd);
        return fail(isDir ? IsFolder : IsSpecial);
    }
    // Its size is known before a byte is read: a file larger than its kind
    // can be is damaged, however it came to be.
    if (st.st_size > filelimits::maxBytes(kind)) {
        ::close(fd);
        return fail(filelimits::tooLarge(st.st_size, kind));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(withReason(QStringLiteral("无法读取"), file.errorString()));
    }
    return true;
}

bool writeTemp(const QString &path, const Content &content, QString *temp, QString *error,
               Written *what)
{
    return writeTempAt(AT_FDCWD, path, path, content, temp, error, what);
}

bool writeTempAt(int folder, const QString &name, const QString &path, const Content &content,
                 QString *temp, QString *error, Written *what)
{
    QFile in;
    qint64 total = 0;
    if (content.bytes) {
        total = content.bytes->size();
    } else {
        bool found = false;
        QString why;
        if (!openChecked(in, content.source, content.kind, true, &found, &why)) {
            *error = QStringLiteral("“%1”的新内容“%2”%3").arg(path, shown(content.source), why);
            return false;
        }
        total = in.size();
    }
    struct stat old = {};
    const bool hadOld = ::fstatat(folder, native(name).constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    int fd = -1;
    int lastErrno = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        *temp = ownName(QFileInfo(name).filePath());
        fd = ::openat(folder, native(*temp).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        lastErrno = errno;
        if (fd < 0 && lastErrno != EEXIST)
            break;
    }
    if (fd < 0) {
        *error = withReason(QStringLiteral("无法在“%1”所在的文件夹中建立临时文件").arg(path),
                            systemReason(lastErrno));
        return false;
    }
    if (hadOld)
        ::fchmod(fd, old.st_mode & 07777);
    // Half of it, a step, the rest: a cut in the middle of a file is tried
    // too.
    const qint64 half = total / 2;
    qint64 written = 0;
    QString readError;
    // Only a caller that records what it wrote wants the digest.
    std::optional<QCryptographicHash> hash;
    if (what)
        hash.emplace(QCryptographicHash::Sha256);
    bool ok = false;
    if (content.bytes) {
        const char *data = content.bytes->constData();
        ok = writeAll(fd, data, half, &written);
        if (ok && half > 0)
            step();
        qint64 rest = 0;
        ok = ok && writeAll(fd, data + half, total - half, &rest);
        written += rest;
        if (hash)
            hash->addData(QByteArrayView(data, written));
    } else {
        QByteArray piece(qsizetype(qMin<qint64>(CopyPiece, qMax<qint64>(total, 1))),
                         Qt::Uninitialized);
        const qint64 limit = filelimits::maxBytes(content.kind);
        QCryptographicHash *h = hash ? &*hash : nullptr;
        ok = copyPart(in, fd, piece, half, limit, &written, h, &readError);
        if (ok && half > 0)
            step();
        ok = ok && copyPart(in, fd, piece, -1, limit, &written, h, &readError);
    }
    int e = errno;
    if (!ok && !readError.isEmpty()) {
        *error = QStringLiteral("“%1”的新内容“%2”%3；原文件没有改动")
                     .arg(path, shown(content.source), readError);
    } else if (!ok) {
        *error = withReason(QStringLiteral("写入“%1”时只写入了 %2 字节（共 %3 字节），"
                                           "磁盘可能已满；原文件没有改动")
                                .arg(path)
                                .arg(written)
                                .arg(total),
                            e == 0 ? QString() : systemReason(e));
    } else if (syncToDisk && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        e = errno;
        ok = false;
        *error = withReason(QStringLiteral("无法把新内容存入“%1”（磁盘可能已满）；"
                                           "原文件没有改动")
                                .arg(path),
                            systemReason(e));
    }
    if (::close(fd) != 0 && ok) {
        e = errno;
        ok = false;
        *error = withReason(QStringLiteral("无法把新内容存入“%1”（磁盘可能已满）；"
                                           "原文件没有改动")
                                .arg(path),
                            systemReason(e));
    }
    if (!ok) {
        ::unlinkat(folder, native(*temp).constData(), 0);
        return false;
    }
    if (what) {
        what->size = written;
        what->digest = hash->result().toHex();
    }
    step();
    return true;
}

void dropOwn(const QString &path)
{
    const QByteArray name = native(path);
    struct stat st = {};
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(name.constData());
}

} // namespace disk

QString realFolder(const QString &path)
{
    if (path.isEmpty())
        return QString();
    char *real = ::realpath(native(path).constData(), nullptr);
    if (!real)
        return QString();
    const QString folder = QFile::decodeName(real);
    std::free(real);
    return folderId(folder).exists ? folder : QString();
}

bool sameFolder(const QString &a, const QString &b)
{
    const FolderId first = folderId(a);
    const FolderId second = folderId(b);
    if (first.exists && second.exists)
        return first == second;
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

namespace {

// write() of the file name in folder (a descriptor, or AT_FDCWD for a name
// relative to the current folder), told by path.
bool writeAt(int folder, const QString &name, const QString &path, const QByteArray &content,
             QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString refused = whyNotReplacedAt(folder, name);
    if (!refused.isEmpty())
        return fail(QStringLiteral("“%1”%2，没有写入").arg(path, refused));
    QString temp;
    QString why;
    Content c;
    c.bytes = &content;
    if (!writeTempAt(folder, name, path, c, &temp, &why))
        return fail(why);
    if (::renameat(folder, native(temp).constData(), folder, native(name).constData()) != 0) {
        why = withReason(QStringLiteral("无法把新内容存入“%1”；原文件没有改动").arg(path),
                         systemReason(errno));
        ::unlinkat(folder, native(temp).constData(), 0);
        return fail(why);
    }
    step();
    return true;
}

// The folder that holds root + "/" + relative, each folder on the way from
// root opened without following a link: a descriptor the caller closes,
// and the file's own name in *name. -1 when relative is no path of plain
// names, or a folder on the way is missing, no folder or a link; *why then
// says which.
int openFolderBelow(const QString &root, const QString &relative, QString *name, QString *why)
{
    const QStringList parts = relative.split(u'/');
    for (const QString &part : parts) {
        if (!datapath::isPlainName(part)) {
            *why = QStringLiteral("“%1”不在“%2”中").arg(relative, shown(root));
            return -1;
        }
    }
    QString path = root;
    int folder = ::open(native(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (qsizetype i = 0; folder >= 0 && i + 1 < parts.size(); ++i) {
        path += u'/' + parts[i];
        const int next = ::openat(folder, native(parts[i]).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    if (folder < 0) {
        *why = notAFolder(path);
        return -1;
    }
    *name = parts.last();
    return folder;
}

} // namespace

bool write(const QString &path, const QByteArray &content, QString *error)
{
    return writeAt(AT_FDCWD, path, path, content, error);
}

bool writeBelow(const QString &root, const QString &relative, const QByteArray &content,
                QString *error)
{
    const QString path = QDir(root).filePath(relative);
    QString name;
    QString why;
    const int folder = openFolderBelow(root, relative, &name, &why);
    if (folder < 0) {
        if (error)
            *error = QStringLiteral("%1，“%2”没有写入").arg(why, path);
        return false;
    }
    const bool written = writeAt(folder, name, path, content, error);
    ::close(folder);
    return written;
}

bool setModifiedBelow(const QString &root, const QString &relative, qint64 seconds)
{
    QString name;
    QString why;
    const int folder = openFolderBelow(root, relative, &name, &why);
    if (folder < 0)
        return false;
    const QByteArray file = native(name);
    struct stat st = {};
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), 0}};
    const bool set = ::fstatat(folder, file.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISREG(st.st_mode) &&
                     ::utimensat(folder, file.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    ::close(folder);
    return set;
}

bool append(const QString &path, const QByteArray &content)
{
    const int fd =
        ::open(native(path).constData(),
               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat st = {};
    qint64 written = 0;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    writeAll(fd, content.constData(), content.size(), &written);
    ::close(fd);
    return ok;
}

bool Stamp::regular() const
{
    return exists && S_ISREG(mode);
}

Stamp stampOf(const QFile &file)
{
    struct stat st = {};
    if (file.handle() < 0 || ::fstat(file.handle(), &st) != 0)
        return {};
    return {true,
            quint64(st.st_dev),
            quint64(st.st_ino),
            quint32(st.st_mode),
            qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

bool openForReading(QFile &file, const QString &path, filelimits::Kind kind, QString *error)
{
    bool found = false;
    return openChecked(file, path, kind, false, &found, error);
}

bool read(const QString &path, filelimits::Kind kind, QByteArray *content, QString *error)
{
    content->clear();
    QFile file;
    if (!openForReading(file, path, kind, error))
        return false;
    return readAllWithin(file, kind, content, error);
}

bool readOpened(QFile &file, filelimits::Kind kind, QByteArray *content, QString *error)
{
    return readAllWithin(file, kind, content, error);
}

QString openedPath(const QFile &file, const QString &path)
{
    struct stat opened = {};
    if (file.handle() < 0 || ::fstat(file.handle(), &opened) != 0)
        return QString();
    // The path leads to the file open only while it is the same file: the
    // path the system keeps of an open file removed since is no path of it.
    const auto leadsToOpened = [&opened](const QString &real) {
        struct stat st = {};
        return !real.isEmpty() && ::stat(native(real).constData(), &st) == 0 &&
               st.st_dev == opened.st_dev && st.st_ino == opened.st_ino;
    };
#ifdef __linux__
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(file.handle());
    char buffer[4096];
    const ssize_t n = ::readlink(proc.constData(), buffer, sizeof buffer);
    if (n > 0 && n < qsizetype(sizeof buffer)) {
        const QString real = QFile::decodeName(QByteArray(buffer, n));
        return leadsToOpened(real) ? real : QString();
    }
#endif
    char *resolved = ::realpath(native(path).constData(), nullptr);
    if (!resolved)
        return QString();
    const QString real = QFile::decodeName(resolved);
    std::free(resolved);
    return leadsToOpened(real) ? real : QString();
}

Found readRegular(const QString &path, filelimits::Kind kind, QByteArray *content, QString *error)
{
    content->clear();
    bool exists = false;
    const QString refused = notAFile(path, &exists);
    if (!exists) {
        if (error)
            *error = Missing;
        return Found::Missing;
    }
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return Found::Refused;
    }
    // The check above names what stands there; the open does not follow a
    // link, so that what is read is no link put in its place since.
    QFile file;
    bool found = false;
    if (!openChecked(file, path, kind, true, &found, error))
        return found ? Found::Refused : Found::Missing;
    return readAllWithin(file, kind, content, error) ? Found::File : Found::Refused;
}

void setStepHook(void (*hook)())
{
    stepHook = hook;
}

void setSyncToDisk(bool on)
{
    syncToDisk = on;
}

} // namespace safefile
