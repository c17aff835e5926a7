#include "safefile.h"

#include "datapath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile {

namespace {

const QString Missing = QStringLiteral("不存在");
const QString IsFolder = QStringLiteral("是一个文件夹，不是文件");
const QString IsLink = QStringLiteral("是一个链接，不是文件");
const QString IsSpecial = QStringLiteral("不是普通文件");
const QString NoPermission = QStringLiteral("无法读取（没有读取权限）");

// The marker of this program's own temporary files: the new content of a
// file lies beside it under its name + TempMarker + six characters until it
// replaces the old one.
const QString TempMarker = QStringLiteral(".~examsim-");
const QString IntentName = QStringLiteral("examsim.intent");
const QByteArray IntentHead = "examsim change 1";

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

// Why the file at path may not be replaced by a new one: something else
// than a regular file stands there, the file is read-only, or (when
// readAs is given) it could not be read as a file of that kind. Empty when
// it may, or when nothing is there.
QString whyNotReplaced(const QString &path, const filelimits::Kind *readAs = nullptr)
{
    bool exists = false;
    const QString refused = notAFile(path, &exists);
    if (!refused.isEmpty() || !exists)
        return refused;
    const QByteArray name = native(path);
    if (::access(name.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
        return QStringLiteral("是只读的");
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

bool writeAll(int fd, const QByteArray &content, qint64 *written)
{
    const char *data = content.constData();
    qint64 left = content.size();
    *written = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, data + *written, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        *written += n;
        left -= n;
    }
    return true;
}

// Writes content into a new temporary file beside path, on disk before it
// returns; its name in *temp. The old file's permissions carry over. On
// failure nothing is left behind and *error says what failed.
bool writeTemp(const QString &path, const QByteArray &content, QString *temp, QString *error)
{
    const QFileInfo info(path);
    struct stat old = {};
    const bool hadOld = ::lstat(native(path).constData(), &old) == 0;
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    int fd = -1;
    int lastErrno = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // Drawn from the system each time: a copy of this process (a fork)
        // would otherwise draw the very names its parent and its siblings
        // draw, and the half-written files of cut copies would take them.
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(Letters[QRandomGenerator::system()->bounded(62)]);
        *temp = info.filePath() + TempMarker + suffix;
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
    qint64 written = 0;
    qint64 rest = 0;
    const qsizetype half = content.size() / 2;
    bool ok = writeAll(fd, content.left(half), &written);
    if (ok && half > 0)
        step();
    ok = ok && writeAll(fd, content.mid(half), &rest);
    written += rest;
    int e = errno;
    if (!ok) {
        *error = withReason(QStringLiteral("写入“%1”时只写入了 %2 字节（共 %3 字节），"
                                           "磁盘可能已满；原文件没有改动")
                                .arg(path)
                                .arg(written)
                                .arg(content.size()),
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
    if (!ok)
        ::unlink(native(*temp).constData());
    else
        step();
    return ok;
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
// names relative to its folder.
struct IntentEntry
{
    bool remove = false;
    QString temp;
    QString target;
};

QByteArray intentText(const QList<IntentEntry> &entries)
{
    QByteArray text = IntentHead + '\n';
    for (const IntentEntry &e : entries) {
        if (e.remove)
            text += "D\t" + QFile::encodeName(e.target) + '\n';
        else
            text += "R\t" + QFile::encodeName(e.temp) + '\t' + QFile::encodeName(e.target) + '\n';
    }
    return text + "end\n";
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
            return QStringLiteral("“%1”不是文件夹").arg(QDir::toNativeSeparators(path));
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
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        IntentEntry e;
        if (f.size() == 2 && f[0] == "D") {
            e.remove = true;
            e.target = QFile::decodeName(f[1]);
        } else if (f.size() == 3 && f[0] == "R") {
            e.temp = QFile::decodeName(f[1]);
            e.target = QFile::decodeName(f[2]);
        } else {
            *why = QStringLiteral("第%1行无法识别").arg(i + 1);
            return Parsed::Refused;
        }
        *why = targetRefusal(e.remove, e.target, rule);
        if (why->isEmpty() && !e.remove && !isOwnTempOf(e.temp, e.target))
            *why = QStringLiteral("“%1”不是本程序为“%2”写的新文件").arg(e.temp, e.target);
        if (!why->isEmpty())
            return Parsed::Refused;
        entries->append(e);
    }
    return Parsed::Accepted;
}

// Carries out the renames and removals of the intent in folder, if there is
// one, and removes it. Every step may have been done before (a run killed
// while finishing): a temporary file already renamed is no longer there, a
// removed file is gone.
bool finishIntent(const QString &folder, const IntentRule &rule, QString *error)
{
    const QString intentPath = QDir(folder).filePath(IntentName);
    QByteArray text;
    QString why;
    switch (readRegular(intentPath, rule.intent, &text, &why)) {
    case Found::Missing:
        return true;
    case Found::Refused:
        *error = why;
        return false;
    case Found::File:
        break;
    }
    QList<IntentEntry> entries;
    // An intent that is not whole was never committed (it is written whole
    // before any file is touched): the change did not happen. A whole one
    // that asks for anything its kind of change may not do is not acted on
    // at all; it stays, with the new files it names, for someone to look at.
    const Parsed parsed = parseIntent(text, rule, &entries, &why);
    if (parsed == Parsed::Refused) {
        *error = QStringLiteral("所记的修改不能照做（%1），其中的改动都没有执行").arg(why);
        return false;
    }
    if (parsed == Parsed::Accepted) {
        for (const IntentEntry &e : std::as_const(entries)) {
            why = folderOnTheWay(folder, e.target);
            if (!why.isEmpty()) {
                *error = QStringLiteral("所记的修改不能照做（%1），其中的改动都没有执行").arg(why);
                return false;
            }
        }
        const QDir dir(folder);
        QStringList touched;
        for (const IntentEntry &e : std::as_const(entries)) {
            const QString parent = QFileInfo(dir.filePath(e.target)).path();
            if (!touched.contains(parent))
                touched.append(parent);
            const QByteArray target = native(dir.filePath(e.target));
            if (e.remove) {
                const int removed = ::unlink(target.constData());
                if (removed == 0)
                    step();
                if (removed != 0 && errno != ENOENT) {
                    *error = withReason(QStringLiteral("所记的修改没有完成：无法删除“%1”")
                                            .arg(QDir::toNativeSeparators(dir.filePath(e.target))),
                                        systemReason(errno));
                    return false;
                }
                continue;
            }
            const QByteArray temp = native(dir.filePath(e.temp));
            struct stat st = {};
            if (::lstat(temp.constData(), &st) != 0)
                continue; // renamed before
            // Only a regular file of ours takes a record's place: a link, a
            // pipe or a folder under a temporary name is not what was written.
            const QString targetName = QDir::toNativeSeparators(dir.filePath(e.target));
            if (!S_ISREG(st.st_mode)) {
                *error = QStringLiteral("所记的修改没有完成：“%1”的新文件“%2”不是普通文件")
                             .arg(targetName, QDir::toNativeSeparators(dir.filePath(e.temp)));
                return false;
            }
            if (::rename(temp.constData(), target.constData()) != 0) {
                *error = withReason(
                    QStringLiteral("所记的修改没有完成：无法用新内容替换“%1”").arg(targetName),
                    systemReason(errno));
                return false;
            }
            step();
        }
        for (const QString &parent : std::as_const(touched))
            syncFolder(parent);
    }
    ::unlink(native(intentPath).constData());
    syncFolder(folder);
    step();
    return true;
}

} // namespace

bool write(const QString &path, const QByteArray &content, QString *error)
{
    return writeTogether({{path, content}}, error);
}

bool writeTogether(const QList<std::pair<QString, QByteArray>> &files, QString *error)
{
    QString why;
    QStringList temps;
    const auto fail = [&] {
        for (const QString &t : std::as_const(temps))
            ::unlink(native(t).constData());
        if (error)
            *error = why;
        return false;
    };
    // Every new file first: a failure here leaves every old one.
    for (const auto &[path, content] : files) {
        const QString refused = whyNotReplaced(path);
        if (!refused.isEmpty()) {
            why = QStringLiteral("“%1”%2，没有写入").arg(path, refused);
            return fail();
        }
        QString temp;
        if (!writeTemp(path, content, &temp, &why))
            return fail();
        temps.append(temp);
    }
    while (!temps.isEmpty()) {
        const QString &path = files[files.size() - temps.size()].first;
        if (::rename(native(temps.first()).constData(), native(path).constData()) != 0) {
            // Files before this one may be new already; this one is not.
            why = withReason(QStringLiteral("无法把新内容存入“%1”；原文件没有改动").arg(path),
                             systemReason(errno));
            return fail();
        }
        temps.removeFirst();
        step();
    }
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
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && writeAll(fd, content, &written);
    ::close(fd);
    return ok;
}

namespace {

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

} // namespace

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

bool Change::read(const QString &path, QByteArray *content, bool *exists)
{
    content->clear();
    if (exists)
        *exists = false;
    if (const Op *op = find(datapath::resolveForWrite(path))) {
        if (!op->remove) {
            *content = op->content;
            if (exists)
                *exists = true;
        }
        return true;
    }
    QString why;
    switch (readRegular(datapath::resolve(path), m_rule.files, content, &why)) {
    case Found::File:
        if (exists)
            *exists = true;
        return true;
    case Found::Missing:
        return true;
    case Found::Refused:
        m_refused.append(datapath::resolveForWrite(path));
        addTrouble(path, why);
        return false;
    }
    return false;
}

void Change::write(const QString &path, const QByteArray &content)
{
    const QString resolved = datapath::resolveForWrite(path);
    if (Op *op = find(resolved)) {
        op->remove = false;
        op->content = content;
        return;
    }
    m_ops.append(Op{resolved, false, content});
}

void Change::remove(const QString &path)
{
    const QString resolved = datapath::resolveForWrite(path);
    if (Op *op = find(resolved)) {
        op->remove = true;
        op->content.clear();
        return;
    }
    m_ops.append(Op{resolved, true, {}});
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
        lines.append(QStringLiteral("“%1”%2").arg(QDir::toNativeSeparators(t.file), t.what));
    return lines.join(QStringLiteral("\r\n"));
}

bool Change::commit()
{
    for (const Op &op : std::as_const(m_ops))
        if (m_refused.contains(op.path))
            fail(op.path, QStringLiteral("无法读取，不能改写"));
    if (m_blocked)
        return false;
    if (m_ops.isEmpty())
        return true;
    const QString folder = m_root.isEmpty() ? QFileInfo(m_ops.first().path).path()
                                            : QDir::cleanPath(datapath::normalize(m_root));
    // Each file by its name in the intent: relative to the folder.
    QStringList targets;
    for (const Op &op : std::as_const(m_ops)) {
        const QString target = m_root.isEmpty() ? QFileInfo(op.path).fileName()
                                                : QDir(folder).relativeFilePath(op.path);
        const bool inside =
            m_root.isEmpty() ? QFileInfo(op.path).path() == folder : insideFolder(target);
        if (!inside) {
            fail(op.path, QStringLiteral("不在文件夹“%1”中").arg(QDir::toNativeSeparators(folder)));
            return false;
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
        return false;
    // An earlier change of this folder that could not be finished comes first:
    // the files read for this one may be its old ones.
    QString why;
    if (!finishIntent(folder, m_rule, &why)) {
        fail(QDir(folder).filePath(IntentName), why);
        return false;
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
        return false;

    // The new files beside the old ones.
    QList<IntentEntry> entries;
    QStringList temps;
    const auto dropTemps = [&temps] {
        for (const QString &t : std::as_const(temps))
            ::unlink(native(t).constData());
    };
    for (qsizetype i = 0; i < m_ops.size(); ++i) {
        const Op &op = m_ops[i];
        IntentEntry e;
        e.remove = op.remove;
        e.target = targets[i];
        if (!op.remove) {
            QString temp;
            if (!writeTemp(op.path, op.content, &temp, &why)) {
                dropTemps();
                fail(op.path, QStringLiteral("无法写入：") + why);
                return false;
            }
            temps.append(temp);
            // Beside its target, so named from the same folder.
            e.temp = e.target + temp.mid(op.path.size());
        }
        entries.append(e);
    }

    // One file needs no intent: its rename is the change.
    if (entries.size() > 1) {
        const QString intentPath = QDir(folder).filePath(IntentName);
        QString temp;
        if (!writeTemp(intentPath, intentText(entries), &temp, &why)) {
            dropTemps();
            fail(intentPath, why);
            return false;
        }
        if (::rename(native(temp).constData(), native(intentPath).constData()) != 0) {
            why = systemReason(errno);
            ::unlink(native(temp).constData());
            dropTemps();
            fail(intentPath, QStringLiteral("无法写入（%1）").arg(why));
            return false;
        }
        syncFolder(folder);
        step();
        // From here on the change has happened: what is not carried out now
        // is by the next start.
        if (!finishIntent(folder, m_rule, &why)) {
            fail(intentPath, why);
            return false;
        }
        return true;
    }
    const Op &op = m_ops.first();
    const bool ok =
        op.remove ? ::unlink(native(op.path).constData()) == 0 || errno == ENOENT
                  : ::rename(native(temps.first()).constData(), native(op.path).constData()) == 0;
    if (!ok) {
        why = systemReason(errno);
        dropTemps();
        fail(op.path, QStringLiteral("无法写入（%1）").arg(why));
        return false;
    }
    step();
    return true;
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
    QString why;
    const bool finished = finishIntent(folder, rule, &why);
    if (!finished && error)
        *error = QStringLiteral("“%1”%2").arg(
            QDir::toNativeSeparators(QDir(folder).filePath(IntentName)), why);
    // With the intent carried out, any temporary file left is one whose
    // write was cut before its change was recorded: the old file stands.
    if (finished)
        dropCutWrites(folder);
    return finished;
}

void dropCutWrites(const QString &folder)
{
    DIR *d = ::opendir(native(folder).constData());
    if (!d)
        return;
    while (const dirent *entry = ::readdir(d)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!isOwnTemp(name))
            continue;
        const QByteArray path = native(QDir(folder).filePath(name));
        struct stat st = {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.constData());
    }
    ::closedir(d);
}

} // namespace safefile
