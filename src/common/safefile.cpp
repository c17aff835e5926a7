#include "safefile.h"

#include "datapath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <optional>
#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

namespace safefile {

namespace {

const QString Missing = QStringLiteral("不存在");
const QString IsFolder = QStringLiteral("是一个文件夹，不是文件");
const QString IsLink = QStringLiteral("是一个链接，不是文件");
const QString IsSpecial = QStringLiteral("不是普通文件");
const QString NoPermission = QStringLiteral("无法读取（没有读取权限）");
const QString ReadOnly = QStringLiteral("是只读的");

// The marker of this program's own temporary files: the new content of a
// file lies beside it under its name + TempMarker + six characters until it
// replaces the old one, and so does an old file kept aside while a change
// is carried out.
const QString TempMarker = QStringLiteral(".~examsim-");
const QString IntentName = QStringLiteral("examsim.intent");
const QByteArray IntentHead = "examsim change 1";

// A new file is copied from its source a piece at a time.
constexpr qint64 CopyPiece = 1024 * 1024;

void (*stepHook)() = nullptr;
bool syncToDisk = true;

void step()
{
    if (stepHook)
        stepHook();
}

// Qt says "Unknown error" for a short write (a full disk): name the step and
// the amount instead, and add the system's reason only when it has one.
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

// What stands at path, the link itself when it is one. Empty when it is a
// regular file or nothing; otherwise why it cannot be taken as a file.
QString notAFile(const QString &path, bool *exists = nullptr)
{
    struct stat st = {};
    const bool there = ::lstat(native(path).constData(), &st) == 0;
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

// Whether the system keeps the file at name as it is, whoever asks: marked
// immutable or append-only, it can be neither replaced nor removed. (The
// access check finds an immutable file, not an append-only one.)
bool markedKept(const QByteArray &name)
{
#if defined(FS_IOC_GETFLAGS) && defined(FS_APPEND_FL) && defined(FS_IMMUTABLE_FL)
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool marked = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                        (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    ::close(fd);
    return marked;
#else
    Q_UNUSED(name);
    return false;
#endif
}

// Why the file at path may not be replaced by a new one: something else
// than a regular file stands there, the file is read-only (by its
// permissions, its file system, or marks that keep it from being changed),
// or (when readAs is given) it could not be read as a file of that kind.
// Empty when it may, or when nothing is there.
QString whyNotReplaced(const QString &path, const filelimits::Kind *readAs = nullptr)
{
    bool exists = false;
    const QString refused = notAFile(path, &exists);
    if (!refused.isEmpty() || !exists)
        return refused;
    const QByteArray name = native(path);
    // EPERM: the system keeps the file as it is (immutable), whoever asks.
    // Asked for the user the process acts as, who opens and renames.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EROFS || errno == EPERM))
        return ReadOnly;
    if (markedKept(name))
        return ReadOnly;
    if (readAs) {
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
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

// Makes what was renamed or removed in folder last through a power cut.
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

// A name beside path for a file of this program's own: path + the marker +
// six letters or digits.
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

// Opens path without following a final link when noFollow, without waiting
// on a pipe, and takes it only as a regular file within its kind's limit.
// On failure the file is not open, *found says whether something is there,
// and *error says what is wrong with it.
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

// The new content of a file: bytes held, or a file of a kind that is read
// a piece at a time while the new file is written, so that it is never held
// whole.
struct Content
{
    const QByteArray *bytes = nullptr;
    QString source;
    filelimits::Kind kind = filelimits::Kind::Record;
};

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

// What a new file holds, as a change's intent records it: a finish that
// finds the new file gone can then tell one renamed into place from one
// that was lost.
struct Written
{
    qint64 size = 0;
    QByteArray digest; // SHA-256, in hex
};

// Writes content into a new temporary file beside path, on disk before it
// returns; its name in *temp, its size and digest in *written (when given).
// The old file's permissions carry over. On failure nothing is left behind
// and *error says what failed.
bool writeTemp(const QString &path, const Content &content, QString *temp, QString *error,
               Written *what = nullptr)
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
    const bool hadOld = ::lstat(native(path).constData(), &old) == 0;
    int fd = -1;
    int lastErrno = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        *temp = ownName(QFileInfo(path).filePath());
        fd = ::open(native(*temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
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
        ::unlink(native(*temp).constData());
        return false;
    }
    if (what) {
        what->size = written;
        what->digest = hash->result().toHex();
    }
    step();
    return true;
}

// Removes a file of this program's own by its name, when it is one: a
// regular file (anything else put under its name is not ours).
void dropOwn(const QString &path)
{
    const QByteArray name = native(path);
    struct stat st = {};
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(name.constData());
}

bool isOwnTemp(const QString &name)
{
    // Ours: a name + the marker + six letters or digits. (What the safe
    // writes of earlier versions left cannot be told from a file of the
    // candidate's own, such as "288862.mxy.backup": it is left.)
    static const QRegularExpression own(QStringLiteral("^[^/]+\\.~examsim-[A-Za-z0-9]{6}$"));
    return own.match(name).hasMatch();
}

// A change's intent: what is renamed over what, and what is removed, by
// names relative to its folder. A new file's size and digest say what it
// holds; intents of earlier versions of the program name none.
struct IntentEntry
{
    bool remove = false;
    QString temp;
    QString target;
    Written written;
    bool proven() const { return !written.digest.isEmpty(); }
};

QByteArray intentText(const QList<IntentEntry> &entries)
{
    QByteArray text = IntentHead + '\n';
    for (const IntentEntry &e : entries) {
        if (e.remove)
            text += "D\t" + QFile::encodeName(e.target) + '\n';
        else
            text += "R\t" + QFile::encodeName(e.temp) + '\t' + QFile::encodeName(e.target) + '\t' +
                    QByteArray::number(e.written.size) + '\t' + e.written.digest + '\n';
    }
    return text + "end\n";
}

// Whether the file at path is a regular file that holds what was written:
// its size, then its digest, read a piece at a time.
bool holds(const QString &path, const Written &written)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st = {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == written.size;
    if (same) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QByteArray piece(qsizetype(qMin<qint64>(CopyPiece, qMax<qint64>(written.size, 1))),
                         Qt::Uninitialized);
        // A file that grows while it is read is not the one written, and
        // is read no further than one piece past that size.
        qint64 seen = 0;
        for (;;) {
            const ssize_t n = ::read(fd, piece.data(), size_t(piece.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                same = false;
                break;
            }
            if (n == 0)
                break;
            seen += n;
            if (seen > written.size) {
                same = false;
                break;
            }
            hash.addData(QByteArrayView(piece.constData(), n));
        }
        same = same && hash.result().toHex() == written.digest;
    }
    ::close(fd);
    return same;
}

// A name relative to the intent's folder that stays inside it.
bool insideFolder(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\'))
        return false;
    const QStringList parts = name.split(u'/');
    for (const QString &part : parts)
        if (!datapath::isPlainName(part))
            return false;
    return true;
}

// The new content of target as this program writes it: beside it, under its
// name + the marker + six letters or digits.
bool isOwnTempOf(const QString &temp, const QString &target)
{
    const QString stem = target + TempMarker;
    if (temp.size() != stem.size() + 6 || !temp.startsWith(stem))
        return false;
    for (qsizetype i = stem.size(); i < temp.size(); ++i) {
        const char16_t c = temp[i].unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// Why the folders on the way from folder to target (a path relative to it)
// cannot be taken: one is missing, no folder, or a link that would lead the
// change out of its folder. Empty when each is a folder of its own.
QString folderOnTheWay(const QString &folder, const QString &target)
{
    const QStringList parts = target.split(u'/');
    QString path = folder;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += u'/' + parts[i];
        struct stat st = {};
        if (::lstat(native(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return QStringLiteral("“%1”不是文件夹").arg(shown(path));
    }
    return QString();
}

// Why a change may not remove (or write) target: what no kind of change
// may name, whatever its own rule allows, then what its rule refuses.
QString targetRefusal(bool remove, const QString &target, const IntentRule &rule)
{
    if (!insideFolder(target))
        return QStringLiteral("“%1”不在它所在的文件夹中").arg(target);
    if (target.section(u'/', -1) == IntentName)
        return QStringLiteral("“%1”是修改记录本身").arg(target);
    return rule.allows ? rule.allows(remove, target)
                       : QStringLiteral("没有规定这类修改可以改动哪些文件");
}

enum class Parsed {
    NotWhole, // cut while it was written: never recorded
    Refused,  // whole, but it asks for what its kind of change may not do
    Accepted,
};

Parsed parseIntent(const QByteArray &text, const IntentRule &rule, QList<IntentEntry> *entries,
                   QString *why)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 3 || lines.first() != IntentHead || lines[lines.size() - 2] != "end" ||
        !lines.last().isEmpty())
        return Parsed::NotWhole;
    QStringList targets;
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        IntentEntry e;
        if (f.size() == 2 && f[0] == "D") {
            e.remove = true;
            e.target = QFile::decodeName(f[1]);
        } else if ((f.size() == 3 || f.size() == 5) && f[0] == "R") {
            e.temp = QFile::decodeName(f[1]);
            e.target = QFile::decodeName(f[2]);
            if (f.size() == 5) {
                static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
                bool sized = false;
                e.written.size = f[3].toLongLong(&sized);
                e.written.digest = f[4];
                if (!sized || e.written.size < 0 ||
                    !hex.match(QString::fromLatin1(f[4])).hasMatch()) {
                    *why = QStringLiteral("第%1行无法识别").arg(i + 1);
                    return Parsed::Refused;
                }
            }
        } else {
            *why = QStringLiteral("第%1行无法识别").arg(i + 1);
            return Parsed::Refused;
        }
        *why = targetRefusal(e.remove, e.target, rule);
        if (why->isEmpty() && !e.remove && !isOwnTempOf(e.temp, e.target))
            *why = QStringLiteral("“%1”不是本程序为“%2”写的新文件").arg(e.temp, e.target);
        // A change names each of its files once: what would a second
        // entry mean?
        if (why->isEmpty() && targets.contains(e.target))
            *why = QStringLiteral("“%1”出现了两次").arg(e.target);
        if (!why->isEmpty())
            return Parsed::Refused;
        targets.append(e.target);
        entries->append(e);
    }
    return Parsed::Accepted;
}

// How far an intent was carried out by one try.
enum class Finished {
    Done,      // all of it (or there was none), and the intent is gone
    Untouched, // none of it by this try: every file as before, the intent stays
    Partly,    // stopped halfway and what was done could not all be put back:
               // the intent stays for the next start to complete
};

// Why an intent was not carried out: the file that kept it (as a change's
// trouble: "“file”what"), and the whole as one text for the start's notice.
struct IntentTrouble
{
    QString file;
    QString what;
    QString text;
};

// One rename or removal of an intent as this try carries it out.
struct Move
{
    const IntentEntry *entry = nullptr;
    QString target; // full paths
    QString temp;
    bool hadTarget = false;
    QString kept; // a second name of the old file while the try runs
    bool done = false;
};

// A second name for the old file at path, beside it, under a name of this
// program's own (a hard link: nothing is copied), so that it can be put back
// should the change stop halfway. Empty when the file system gives none.
QString keepAside(const QString &path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = ownName(path);
        if (::link(native(path).constData(), native(name).constData()) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return QString();
}

// Undoes the moves this try did, last first: each new file goes back under
// its temporary name (for a later try), each old file back in its place.
// False when any could not be put back.
bool putBack(QList<Move> &moves)
{
    bool all = true;
    for (qsizetype i = moves.size() - 1; i >= 0; --i) {
        Move &m = moves[i];
        if (!m.done)
            continue;
        const QByteArray target = native(m.target);
        const QByteArray kept = native(m.kept);
        bool back = false;
        if (m.entry->remove) {
            back = !m.kept.isEmpty() && ::rename(kept.constData(), target.constData()) == 0;
        } else if (!m.hadTarget) {
            back = ::rename(target.constData(), native(m.temp).constData()) == 0;
        } else if (!m.kept.isEmpty() &&
                   ::link(target.constData(), native(m.temp).constData()) == 0) {
            step();
            back = ::rename(kept.constData(), target.constData()) == 0;
        }
        if (!back) {
            all = false;
            continue;
        }
        m.done = false;
        m.kept.clear();
        step();
    }
    return all;
}

// Carries out the renames and removals of the intent in folder, if there is
// one, and removes it. Every step may have been done before (a run killed
// while finishing): a new file already renamed into place is no longer
// under its temporary name, a removed file is gone. A new file that is gone
// counts as renamed only when its target holds what the intent says was
// written; otherwise it was lost, and nothing of the intent is done. Every
// entry is checked before the first of them is carried out, and the old
// files are kept aside meanwhile: an intent that cannot be carried out whole
// is not carried out at all. When Done is returned, *found (when given)
// says whether an intent was carried out (one cut while it was written was
// never recorded: it is only removed).
Finished finishIntent(const QString &folder, const IntentRule &rule, IntentTrouble *trouble,
                      bool *found = nullptr)
{
    if (found)
        *found = false;
    const QString intentPath = QDir(folder).filePath(IntentName);
    QByteArray text;
    QString why;
    switch (readRegular(intentPath, rule.intent, &text, &why)) {
    case Found::Missing:
        return Finished::Done;
    case Found::Refused:
        *trouble = {intentPath, why, why};
        return Finished::Untouched;
    case Found::File:
        break;
    }
    QList<IntentEntry> entries;
    // An intent that is not whole was never committed (it is written whole
    // before any file is touched): the change did not happen. A whole one
    // that asks for anything its kind of change may not do is not acted on
    // at all; it stays, with the new files it names, for someone to look at.
    // The program never records such an intent: what became of its entries
    // before is not known, only that none is done now.
    const Parsed parsed = parseIntent(text, rule, &entries, &why);
    if (parsed == Parsed::Refused) {
        *trouble = {intentPath, why,
                    QStringLiteral("所记的修改不能照做（%1），这次没有执行其中的改动").arg(why)};
        return Finished::Untouched;
    }
    if (found)
        *found = parsed == Parsed::Accepted;

    // What a run before this one carried out, and what stands in the way of
    // the rest (the first obstacle found).
    const QDir dir(folder);
    QList<Move> moves;
    int doneBefore = 0;
    // Entries of which it cannot be known whether a run before this one
    // carried them out.
    int unknown = 0;
    QString obstacleFile;
    QString obstacleWhat;
    QString obstacleWhy;
    const auto obstacle = [&](const QString &file, const QString &what, const QString &whyText) {
        if (obstacleWhy.isEmpty()) {
            obstacleFile = file;
            obstacleWhat = what;
            obstacleWhy = whyText;
        }
    };
    for (const IntentEntry &e : std::as_const(entries)) {
        why = folderOnTheWay(folder, e.target);
        if (!why.isEmpty()) {
            // Not looked at through what stands in the way: its state is
            // not known.
            ++unknown;
            obstacle(intentPath, why, why);
            continue;
        }
        Move m;
        m.entry = &e;
        m.target = dir.filePath(e.target);
        if (!e.remove) {
            m.temp = dir.filePath(e.temp);
            struct stat st = {};
            if (::lstat(native(m.temp).constData(), &st) != 0) {
                if (errno == ENOENT) {
                    // Renamed before, when the target is what was written.
                    // (An intent of an earlier version names no digest: its
                    // word is taken, as that version took it.)
                    if (!e.proven() || holds(m.target, e.written)) {
                        ++doneBefore;
                        continue;
                    }
                    ++unknown;
                    obstacle(
                        m.target,
                        QStringLiteral("的新文件“%1”已不在，它也不是那个新文件").arg(shown(m.temp)),
                        QStringLiteral("“%1”的新文件“%2”已不在，而“%1”也不是那个新文件，"
                                       "无法知道它是否已经换上")
                            .arg(shown(m.target), shown(m.temp)));
                    continue;
                }
                why = QStringLiteral("无法读取（%1）").arg(systemReason(errno));
                ++unknown;
                obstacle(m.target, QStringLiteral("的新文件“%1”").arg(shown(m.temp)) + why,
                         QStringLiteral("“%1”的新文件“%2”").arg(shown(m.target), shown(m.temp)) +
                             why);
                continue;
            }
            // Only a regular file of ours takes a file's place: a link, a
            // pipe or a folder under a temporary name is not what was
            // written.
            if (!S_ISREG(st.st_mode)) {
                obstacle(m.target, QStringLiteral("的新文件“%1”不是普通文件").arg(shown(m.temp)),
                         QStringLiteral("“%1”的新文件“%2”不是普通文件")
                             .arg(shown(m.target), shown(m.temp)));
                continue;
            }
        }
        // The old file must be one that may be replaced or removed: a
        // folder in its place, or a file the system keeps as it is, would
        // stop the change halfway.
        why = whyNotReplaced(m.target);
        if (!why.isEmpty()) {
            obstacle(m.target, why, QStringLiteral("“%1”").arg(shown(m.target)) + why);
            continue;
        }
        struct stat st = {};
        m.hadTarget = ::lstat(native(m.target).constData(), &st) == 0;
        if (e.remove && !m.hadTarget) {
            ++doneBefore; // removed before
            continue;
        }
        moves.append(m);
    }
    // What is true of the files when the rest is not done now: none of it
    // was done, or the part a run before this one did; and of an entry
    // whose new file is gone while its target is not that file, nothing is
    // known.
    const auto leftUndone = [&] {
        if (unknown > 0) {
            const int rest = int(entries.size()) - doneBefore - unknown;
            return QStringLiteral("共%1项改动，之前已完成%2项，有%3项无法知道是否已经执行%4")
                .arg(entries.size())
                .arg(doneBefore)
                .arg(unknown)
                .arg(rest > 0 ? QStringLiteral("，其余的还没有执行") : QString());
        }
        return doneBefore == 0 ? QStringLiteral("其中的改动都没有执行")
                               : QStringLiteral("共%1项改动，之前已完成%2项，其余的还没有执行")
                                     .arg(entries.size())
                                     .arg(doneBefore);
    };
    if (!obstacleWhy.isEmpty()) {
        trouble->file = obstacleFile;
        trouble->what = obstacleWhat;
        trouble->text =
            QStringLiteral("所记的修改不能照做（%1），%2").arg(obstacleWhy, leftUndone());
        return Finished::Untouched;
    }

    const auto dropKept = [&moves] {
        for (Move &m : moves)
            if (!m.kept.isEmpty()) {
                ::unlink(native(m.kept).constData());
                m.kept.clear();
            }
    };
    QStringList touched;
    for (Move &m : moves) {
        const QString parent = QFileInfo(m.target).path();
        if (!touched.contains(parent))
            touched.append(parent);
        // The old file kept aside just before it goes: kept any earlier, a
        // file marked meanwhile would keep its second name too.
        if (m.hadTarget) {
            m.kept = keepAside(m.target);
            if (!m.kept.isEmpty())
                step();
        }
        const QByteArray target = native(m.target);
        const bool ok = m.entry->remove
                            ? ::unlink(target.constData()) == 0 || errno == ENOENT
                            : ::rename(native(m.temp).constData(), target.constData()) == 0;
        if (!ok) {
            const QString reason = systemReason(errno);
            const QString what = withReason(
                m.entry->remove ? QStringLiteral("无法删除") : QStringLiteral("无法写入"), reason);
            const QString failed =
                withReason((m.entry->remove ? QStringLiteral("无法删除“%1”")
                                            : QStringLiteral("无法用新内容替换“%1”"))
                               .arg(shown(m.target)),
                           reason);
            const bool restored = putBack(moves);
            for (const QString &p : std::as_const(touched))
                syncFolder(p);
            dropKept();
            trouble->file = m.target;
            trouble->what = what;
            if (restored) {
                trouble->text = QStringLiteral("所记的修改没有完成：%1；这次改动的文件都已还原，%2")
                                    .arg(failed, leftUndone());
                return Finished::Untouched;
            }
            trouble->text = QStringLiteral("所记的修改只完成了一部分：%1；"
                                           "已改动的文件无法还原，下次启动时会接着完成")
                                .arg(failed);
            return Finished::Partly;
        }
        m.done = true;
        step();
    }
    for (const QString &parent : std::as_const(touched))
        syncFolder(parent);
    ::unlink(native(intentPath).constData());
    syncFolder(folder);
    step();
    dropKept();
    return Finished::Done;
}

} // namespace

bool write(const QString &path, const QByteArray &content, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString refused = whyNotReplaced(path);
    if (!refused.isEmpty())
        return fail(QStringLiteral("“%1”%2，没有写入").arg(path, refused));
    QString temp;
    QString why;
    Content c;
    c.bytes = &content;
    if (!writeTemp(path, c, &temp, &why))
        return fail(why);
    if (::rename(native(temp).constData(), native(path).constData()) != 0) {
        why = withReason(QStringLiteral("无法把新内容存入“%1”；原文件没有改动").arg(path),
                         systemReason(errno));
        ::unlink(native(temp).constData());
        return fail(why);
    }
    step();
    return true;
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

// ------------------------------------------------------------------ Change

Change::Op *Change::find(const QString &resolvedPath)
{
    for (Op &op : m_ops)
        if (op.path == resolvedPath)
            return &op;
    return nullptr;
}

QString Change::intentFolderOf(const QString &resolvedPath) const
{
    return m_root.isEmpty() ? QFileInfo(resolvedPath).path()
                            : QDir::cleanPath(datapath::normalize(m_root));
}

bool Change::read(const QString &path, QByteArray *content, bool *exists)
{
    content->clear();
    if (exists)
        *exists = false;
    QString why;
    // A change recorded earlier in this folder and not yet finished would
    // replace what is read now: it is finished first, so that this change
    // is made from the files as it leaves them. One that cannot be finished
    // keeps this change from landing.
    const QString folder = intentFolderOf(datapath::resolveForWrite(path));
    if (!m_readFolders.contains(folder)) {
        m_readFolders.append(folder);
        IntentTrouble trouble;
        if (finishIntent(folder, m_rule, &trouble) != Finished::Done)
            fail(QDir(folder).filePath(IntentName), trouble.text);
    }
    // The file's name resolved again: the finish may have put a file in
    // place that the name now matches, as a write of it would find it.
    const QString resolved = datapath::resolveForWrite(path);
    if (const Op *op = find(resolved)) {
        if (op->remove)
            return true;
        if (op->source.isEmpty()) {
            *content = op->content;
        } else if (!safefile::read(op->source, op->sourceKind, content, &why)) {
            addTrouble(op->source, why);
            return false;
        }
        if (exists)
            *exists = true;
        return true;
    }
    switch (readRegular(datapath::resolve(path), m_rule.files, content, &why)) {
    case Found::File:
        if (exists)
            *exists = true;
        return true;
    case Found::Missing:
        return true;
    case Found::Refused:
        m_refused.append(resolved);
        addTrouble(path, why);
        return false;
    }
    return false;
}

Change::Op &Change::opFor(const QString &path)
{
    const QString resolved = datapath::resolveForWrite(path);
    if (Op *op = find(resolved)) {
        *op = Op{resolved};
        return *op;
    }
    m_ops.append(Op{resolved});
    return m_ops.last();
}

void Change::write(const QString &path, const QByteArray &content)
{
    opFor(path).content = content;
}

void Change::writeFrom(const QString &path, const QString &source, filelimits::Kind kind)
{
    Op &op = opFor(path);
    op.source = source;
    op.sourceKind = kind;
}

void Change::remove(const QString &path)
{
    opFor(path).remove = true;
}

void Change::addTrouble(const QString &file, const QString &what)
{
    for (const Trouble &t : std::as_const(m_troubles))
        if (t.file == file && t.what == what)
            return;
    m_troubles.append(Trouble{file, what});
}

void Change::fail(const QString &file, const QString &what)
{
    m_blocked = true;
    addTrouble(file, what);
}

QString Change::troubleText() const
{
    QStringList lines;
    for (const Trouble &t : m_troubles)
        lines.append(QStringLiteral("“%1”%2").arg(shown(t.file), t.what));
    return lines.join(QStringLiteral("\r\n"));
}

Landed Change::commit()
{
    for (const Op &op : std::as_const(m_ops))
        if (m_refused.contains(op.path))
            fail(op.path, QStringLiteral("无法读取，不能改写"));
    if (m_blocked)
        return Landed::NotDone;
    if (m_ops.isEmpty())
        return Landed::Done;
    const QString folder = intentFolderOf(m_ops.first().path);
    const QString intentPath = QDir(folder).filePath(IntentName);
    // Each file by its name in the intent: relative to the folder.
    QStringList targets;
    for (const Op &op : std::as_const(m_ops)) {
        const QString target = m_root.isEmpty() ? QFileInfo(op.path).fileName()
                                                : QDir(folder).relativeFilePath(op.path);
        const bool inside =
            m_root.isEmpty() ? QFileInfo(op.path).path() == folder : insideFolder(target);
        if (!inside) {
            fail(op.path, QStringLiteral("不在文件夹“%1”中").arg(shown(folder)));
            return Landed::NotDone;
        }
        targets.append(target);
    }
    // A change names only what its kind may change, checked as a start
    // checks its intent: the program never records one it would refuse.
    for (qsizetype i = 0; i < m_ops.size(); ++i) {
        QString refused = targetRefusal(m_ops[i].remove, targets[i], m_rule);
        if (refused.isEmpty())
            refused = folderOnTheWay(folder, targets[i]);
        if (!refused.isEmpty())
            fail(m_ops[i].path, QStringLiteral("不能由这项修改改动（%1）").arg(refused));
    }
    if (m_blocked)
        return Landed::NotDone;
    // An earlier change of this folder that could not be finished comes first.
    // Until it is finished no later change lands; and one finished only now,
    // after this change read its files there, may have replaced what it read:
    // this change, made from the old files, is not carried out over it.
    IntentTrouble trouble;
    bool waited = false;
    if (finishIntent(folder, m_rule, &trouble, &waited) != Finished::Done) {
        fail(intentPath, trouble.text);
        return Landed::NotDone;
    }
    if (waited && m_readFolders.contains(folder)) {
        fail(intentPath, QStringLiteral("所记的上一项修改在这项修改读取文件之后才完成，"
                                        "这项修改是按旧文件做的，没有执行"));
        return Landed::NotDone;
    }
    // Only regular files are replaced or removed, and only ones that can be
    // read and written: a record that cannot be read is kept, not
    // overwritten.
    for (const Op &op : std::as_const(m_ops)) {
        const QString refused =
            whyNotReplaced(op.path, m_rule.replacesUnreadable ? nullptr : &m_rule.files);
        if (!refused.isEmpty())
            fail(op.path, refused);
    }
    if (m_blocked)
        return Landed::NotDone;

    // The new files beside the old ones.
    QList<IntentEntry> entries;
    QStringList temps;
    const auto dropTemps = [&temps] {
        for (const QString &t : std::as_const(temps))
            dropOwn(t);
    };
    QString why;
    for (qsizetype i = 0; i < m_ops.size(); ++i) {
        const Op &op = m_ops[i];
        IntentEntry e;
        e.remove = op.remove;
        e.target = targets[i];
        if (!op.remove) {
            Content content;
            if (op.source.isEmpty())
                content.bytes = &op.content;
            content.source = op.source;
            content.kind = op.sourceKind;
            QString temp;
            if (!writeTemp(op.path, content, &temp, &why, &e.written)) {
                dropTemps();
                fail(op.path, QStringLiteral("无法写入：") + why);
                return Landed::NotDone;
            }
            temps.append(temp);
            // Beside its target, so named from the same folder.
            e.temp = e.target + temp.mid(op.path.size());
        }
        entries.append(e);
    }

    // One file needs no intent: its rename is the change.
    if (entries.size() > 1) {
        QString temp;
        Content content;
        const QByteArray text = intentText(entries);
        content.bytes = &text;
        if (!writeTemp(intentPath, content, &temp, &why)) {
            dropTemps();
            fail(intentPath, why);
            return Landed::NotDone;
        }
        if (::rename(native(temp).constData(), native(intentPath).constData()) != 0) {
            why = systemReason(errno);
            ::unlink(native(temp).constData());
            dropTemps();
            fail(intentPath, QStringLiteral("无法写入（%1）").arg(why));
            return Landed::NotDone;
        }
        syncFolder(folder);
        step();
        // From here on the change has happened: what is not carried out now
        // is by the next start, unless it is taken back whole below.
        switch (finishIntent(folder, m_rule, &trouble)) {
        case Finished::Done:
            return Landed::Done;
        case Finished::Untouched:
            // None of it landed (every old file is back in its place): it is
            // taken back as if it had never been recorded.
            fail(trouble.file, trouble.what);
            if (::unlink(native(intentPath).constData()) != 0)
                return Landed::Recorded;
            syncFolder(folder);
            step();
            dropTemps();
            return Landed::NotDone;
        case Finished::Partly:
            fail(intentPath, trouble.text);
            return Landed::Recorded;
        }
        return Landed::Recorded;
    }
    const Op &op = m_ops.first();
    const bool ok =
        op.remove ? ::unlink(native(op.path).constData()) == 0 || errno == ENOENT
                  : ::rename(native(temps.first()).constData(), native(op.path).constData()) == 0;
    if (!ok) {
        why = systemReason(errno);
        dropTemps();
        fail(op.path, QStringLiteral("无法写入（%1）").arg(why));
        return Landed::NotDone;
    }
    step();
    return Landed::Done;
}

void setStepHook(void (*hook)())
{
    stepHook = hook;
}

void setSyncToDisk(bool on)
{
    syncToDisk = on;
}

QString intentName()
{
    return IntentName;
}

bool finishChanges(const QString &folder, const IntentRule &rule, QString *error)
{
    IntentTrouble trouble;
    const bool finished = finishIntent(folder, rule, &trouble) == Finished::Done;
    if (!finished && error)
        *error =
            QStringLiteral("“%1”%2").arg(shown(QDir(folder).filePath(IntentName)), trouble.text);
    // With the intent carried out, any temporary file left is one whose
    // write was cut before its change was recorded: the old file stands.
    if (finished)
        dropCutWrites(folder);
    return finished;
}

namespace {

// The names, in folder, of the new files that changes recorded and not yet
// finished still need: those of an intent in folder itself or in a folder
// above it (a change with a root spans the folders below it). False when
// one is there that cannot be read whole: then any file of ours in folder
// may be one it needs.
bool waitingNewFiles(const QString &folder, QSet<QString> *names)
{
    QDir dir(QDir::cleanPath(QDir(folder).absolutePath()));
    QString below; // folder, relative to dir
    for (;;) {
        const QString intentPath = dir.filePath(IntentName);
        struct stat st = {};
        if (::lstat(native(intentPath).constData(), &st) == 0) {
            QByteArray text;
            if (readRegular(intentPath, filelimits::Kind::InstallIntent, &text) != Found::File)
                return false;
            const QList<QByteArray> lines = text.split('\n');
            for (const QByteArray &line : lines) {
                const QList<QByteArray> f = line.split('\t');
                if (f.size() < 3 || f[0] != "R")
                    continue;
                const QString temp = QFile::decodeName(f[1]);
                const QString parent = temp.section(u'/', 0, -2);
                if (parent == below)
                    names->insert(temp.section(u'/', -1));
            }
        }
        if (dir.isRoot())
            return true;
        below = below.isEmpty() ? dir.dirName() : dir.dirName() + u'/' + below;
        if (!dir.cdUp())
            return true;
    }
}

} // namespace

void dropCutWrites(const QString &folder)
{
    // A change recorded there or above and not finished still needs its new
    // files: they stay until it is finished or given up. One recorded in the
    // folder itself keeps every file of ours there, as it always has.
    struct stat st = {};
    if (::lstat(native(QDir(folder).filePath(IntentName)).constData(), &st) == 0)
        return;
    QSet<QString> needed;
    if (!waitingNewFiles(folder, &needed))
        return;
    DIR *d = ::opendir(native(folder).constData());
    if (!d)
        return;
    while (const dirent *entry = ::readdir(d)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (isOwnTemp(name) && !needed.contains(name))
            dropOwn(QDir(folder).filePath(name));
    }
    ::closedir(d);
}

} // namespace safefile
