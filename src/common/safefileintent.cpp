#include "safefileintent.h"

#include "datapath.h"
#include "messagelist.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The intent file of a change of several files: what it says, how a start
// reads and judges it, and how it is carried out: every entry judged first,
// each old file kept aside just before its rename, and what was done put
// back when a rename fails. Also the clean-up of what writes cut short
// left, which must keep every new file that an intent still needs.

namespace safefile {

using namespace disk;

namespace intent {

namespace {

const QByteArray IntentHead = "examsim change 1";

bool isOwnTemp(const QString &name)
{
    // Ours: a name + the marker + six letters or digits. (What the safe
    // writes of earlier versions left cannot be told from a file of the
    // candidate's own, such as "288862.mxy.backup": it is left.)
    static const QRegularExpression own(QStringLiteral("^[^/]+\\.~examsim-[A-Za-z0-9]{6}$"));
    return own.match(name).hasMatch();
}

QByteArray intentText(const QList<Entry> &entries)
{
    QByteArray text = IntentHead + '\n';
    for (const Entry &e : entries) {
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

enum class Parsed {
    NotWhole, // cut while it was written: never recorded
    Damaged,  // whole, but no intent this program could have written: a line
              // that is no entry, or names no kind of change may give
    Refused,  // whole, but it asks for what its kind of change may not do
    Accepted,
};

// Reads the entries of an intent. Whatever its kind, an intent is damaged
// when a line is no entry or names what no change names (outside its
// folder, the intent itself, a file that is not a new file of its target's,
// a file twice): no start can ever follow it. Only then is each entry
// judged by the rule of its kind.
Parsed parseIntent(const QByteArray &text, const IntentRule &rule, QList<Entry> *entries,
                   QString *why)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 3 || lines.first() != IntentHead || lines[lines.size() - 2] != "end" ||
        !lines.last().isEmpty())
        return Parsed::NotWhole;
    QStringList targets;
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        Entry e;
        const QString unknownLine = QStringLiteral("第%1行无法识别").arg(i + 1);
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
                    *why = unknownLine;
                    return Parsed::Damaged;
                }
            }
        } else {
            *why = unknownLine;
            return Parsed::Damaged;
        }
        *why = nameRefusal(e.target);
        if (why->isEmpty() && !e.remove && !isOwnTempOf(e.temp, e.target))
            *why = QStringLiteral("“%1”不是本程序为“%2”写的新文件").arg(e.temp, e.target);
        // A change names each of its files once: what would a second
        // entry mean?
        if (why->isEmpty() && targets.contains(e.target))
            *why = QStringLiteral("“%1”出现了两次").arg(e.target);
        if (!why->isEmpty())
            return Parsed::Damaged;
        targets.append(e.target);
        entries->append(e);
    }
    for (const Entry &e : std::as_const(*entries)) {
        *why = targetRefusal(e.remove, e.target, rule);
        if (!why->isEmpty())
            return Parsed::Refused;
    }
    return Parsed::Accepted;
}

// The intent in a folder as a start finds it.
struct Intent
{
    enum class State {
        Missing,    // none there
        Unreadable, // something there that cannot be read as an intent
        NotWhole,   // cut while it was written
        Damaged,    // whole, and no intent at all (why says why)
        Refused,    // whole, and refused by its rule (why says why)
        Accepted,
    };
    State state = State::Missing;
    QString path;
    QString why;
    QList<Entry> entries;
};

Intent readIntent(const QString &folder, const IntentRule &rule)
{
    Intent intent;
    intent.path = QDir(folder).filePath(IntentName);
    QByteArray text;
    switch (readRegular(intent.path, rule.intent, &text, &intent.why)) {
    case Found::Missing:
        intent.state = Intent::State::Missing;
        return intent;
    case Found::Refused:
        intent.state = Intent::State::Unreadable;
        return intent;
    case Found::File:
        break;
    }
    switch (parseIntent(text, rule, &intent.entries, &intent.why)) {
    case Parsed::NotWhole:
        intent.state = Intent::State::NotWhole;
        break;
    case Parsed::Damaged:
        intent.state = Intent::State::Damaged;
        break;
    case Parsed::Refused:
        intent.state = Intent::State::Refused;
        break;
    case Parsed::Accepted:
        intent.state = Intent::State::Accepted;
        break;
    }
    return intent;
}

// One rename or removal of an intent as this try carries it out.
struct Move
{
    const Entry *entry = nullptr;
    QString target; // full paths
    QString temp;
    bool hadTarget = false;
    QString kept; // a second name of the old file while the try runs
    bool done = false;
};

// What one try finds of an intent before it touches anything: the moves
// still to be made, what a run before this one carried out, what stands in
// the way of the rest now (the first obstacle found) and what stands in its
// way for good (the first found).
struct Judgement
{
    QList<Move> moves;
    qsizetype entries = 0;
    int doneBefore = 0;
    // Entries of which it cannot be known whether a run before this one
    // carried them out.
    int unknown = 0;
    QString obstacleFile;
    QString obstacleWhat;
    QString obstacleWhy;
    // Why no later start could carry it out: a new file is lost.
    QString lost;
    // Each target as it stands now, by its name in the intent: as the
    // change leaves it, as before the change, or not known.
    QStringList newFiles;
    QStringList oldFiles;
    QStringList notKnown;
    // Targets whose new file is gone while an intent of an earlier version
    // names no digest to prove it renamed.
    QStringList unproven;

    void obstacle(const QString &file, const QString &what, const QString &why)
    {
        if (obstacleWhy.isEmpty()) {
            obstacleFile = file;
            obstacleWhat = what;
            obstacleWhy = why;
        }
    }

    // What is true of the files when the rest is not done now: none of it
    // was done, or the part a run before this one did; and of an entry
    // whose new file is gone while its target is not that file or cannot
    // be proven to be it, nothing is known.
    QString leftUndone() const
    {
        if (unknown > 0) {
            const int rest = int(entries) - doneBefore - unknown;
            return QStringLiteral("共%1项改动，之前已完成%2项，有%3项无法知道是否已经执行%4")
                .arg(entries)
                .arg(doneBefore)
                .arg(unknown)
                .arg(rest > 0 ? QStringLiteral("，其余的还没有执行") : QString());
        }
        return doneBefore == 0 ? QStringLiteral("其中的改动都没有执行")
                               : QStringLiteral("共%1项改动，之前已完成%2项，其余的还没有执行")
                                     .arg(entries)
                                     .arg(doneBefore);
    }
};

// Judges every entry of the intent before the first is carried out: what a
// run before did, and whether the rest can be done whole now, later or
// never.
Judgement judge(const QString &folder, const Intent &intent)
{
    Judgement j;
    j.entries = intent.entries.size();
    const QDir dir(folder);
    for (const Entry &e : intent.entries) {
        QString why = folderOnTheWay(folder, e.target);
        if (!why.isEmpty()) {
            // Not looked at through what stands in the way: its state is
            // not known.
            ++j.unknown;
            j.notKnown.append(e.target);
            j.obstacle(intent.path, why, why);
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
                    if (e.proven() && holds(m.target, e.written)) {
                        ++j.doneBefore;
                        j.newFiles.append(e.target);
                        continue;
                    }
                    ++j.unknown;
                    j.notKnown.append(e.target);
                    // An intent of an earlier version names no digest: the
                    // new file may have been renamed, or lost. Nothing says
                    // which, and nothing would at a later start: the rest
                    // is carried out, and this one told as not known.
                    if (!e.proven()) {
                        j.unproven.append(e.target);
                        continue;
                    }
                    if (j.lost.isEmpty())
                        j.lost = QStringLiteral("“%1”的新文件“%2”已不在，而“%1”也不是那个新文件")
                                     .arg(shown(m.target), shown(m.temp));
                    continue;
                }
                why = QStringLiteral("无法读取（%1）").arg(systemReason(errno));
                ++j.unknown;
                j.notKnown.append(e.target);
                j.obstacle(m.target, QStringLiteral("的新文件“%1”").arg(shown(m.temp)) + why,
                           QStringLiteral("“%1”的新文件“%2”").arg(shown(m.target), shown(m.temp)) +
                               why);
                continue;
            }
            // Only a regular file of ours takes a file's place: a link, a
            // pipe or a folder under a temporary name is not what was
            // written. It is not ours to take away; once it is gone, a
            // later start judges the entry as one whose new file is gone.
            if (!S_ISREG(st.st_mode)) {
                j.notKnown.append(e.target);
                j.obstacle(m.target, QStringLiteral("的新文件“%1”不是普通文件").arg(shown(m.temp)),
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
            j.oldFiles.append(e.target);
            j.obstacle(m.target, why, QStringLiteral("“%1”").arg(shown(m.target)) + why);
            continue;
        }
        struct stat st = {};
        m.hadTarget = ::lstat(native(m.target).constData(), &st) == 0;
        if (e.remove && !m.hadTarget) {
            ++j.doneBefore; // removed before
            j.newFiles.append(e.target);
            continue;
        }
        j.oldFiles.append(e.target);
        j.moves.append(m);
    }
    return j;
}

// Files by their names, for the notice: "“a”、“b”", a few of a long list.
QString quoted(const QStringList &targets)
{
    QStringList names;
    for (const QString &t : targets)
        names.append(QStringLiteral("“%1”").arg(shown(t)));
    return messagelist::fewOf(names, messagelist::Layout::Inline);
}

// What stands of an intent's files, for the notice: "" when nothing is
// known of any.
QString standing(const Left &left)
{
    QStringList parts;
    if (!left.newFiles.isEmpty())
        parts.append(QStringLiteral("已是改动后的：") + quoted(left.newFiles));
    if (!left.oldFiles.isEmpty())
        parts.append(QStringLiteral("仍是改动前的：") + quoted(left.oldFiles));
    if (!left.notKnown.isEmpty())
        parts.append(QStringLiteral("无法知道是改动前还是改动后的：") + quoted(left.notKnown));
    return parts.join(QStringLiteral("；"));
}

// What the rule puts right before the intent goes, added to the text.
void mend(const IntentRule &rule, Left *left)
{
    const Mended done = rule.mend ? rule.mend(*left) : Mended();
    left->mendedWhole = done.whole;
    if (!done.text.isEmpty())
        left->text += QStringLiteral("。") + done.text;
}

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

// The second names of the old files go once the try is over.
void dropKept(QList<Move> &moves)
{
    for (Move &m : moves)
        if (!m.kept.isEmpty()) {
            ::unlink(native(m.kept).constData());
            m.kept.clear();
        }
}

// Renames the new file into place, or removes the old one.
bool moveIntoPlace(const Move &m)
{
    const QByteArray target = native(m.target);
    return m.entry->remove ? ::unlink(target.constData()) == 0 || errno == ENOENT
                           : ::rename(native(m.temp).constData(), target.constData()) == 0;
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

// Carries out the moves judged, each old file kept aside just before its
// rename or removal, then removes the intent. When one fails, what this try
// did is put back. An intent carried out while a new file it names could
// not be proven renamed says which, in *left, and its rule puts its files
// right before the intent goes.
Finished carryOut(const QString &folder, const Intent &intent, Judgement &j, const IntentRule &rule,
                  Trouble *trouble, Left *left)
{
    QStringList touched;
    for (Move &m : j.moves) {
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
        if (!moveIntoPlace(m)) {
            const QString reason = systemReason(errno);
            const QString what = withReason(
                m.entry->remove ? QStringLiteral("无法删除") : QStringLiteral("无法写入"), reason);
            const QString failed =
                withReason((m.entry->remove ? QStringLiteral("无法删除“%1”")
                                            : QStringLiteral("无法用新内容替换“%1”"))
                               .arg(shown(m.target)),
                           reason);
            const bool restored = putBack(j.moves);
            for (const QString &p : std::as_const(touched))
                syncFolder(p);
            dropKept(j.moves);
            trouble->file = m.target;
            trouble->what = what;
            if (restored) {
                trouble->text = QStringLiteral("所记的修改没有完成：%1；这次改动的文件都已还原，%2")
                                    .arg(failed, j.leftUndone());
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
    if (!j.unproven.isEmpty()) {
        Left carried;
        carried.state = Left::State::Finished;
        carried.folder = folder;
        carried.newFiles = j.newFiles;
        for (const Move &m : std::as_const(j.moves))
            carried.newFiles.append(m.entry->target);
        carried.notKnown = j.unproven;
        carried.text = QStringLiteral("所记的修改已照做，但%1的新文件已不在：这份记录由较早的版本"
                                      "写成，没有记下新文件的内容，无法证明它们已经换上")
                           .arg(quoted(j.unproven));
        mend(rule, &carried);
        if (left)
            *left = carried;
    }
    ::unlink(native(intent.path).constData());
    syncFolder(folder);
    step();
    dropKept(j.moves);
    return Finished::Done;
}

// Gives up an intent that no later start could carry out (why says why):
// what stands is told and put right first, then the intent goes, and with
// it the new files it names, which nothing will rename now. Of a damaged
// intent (no judgement) nothing is known, and its entries are not followed.
Finished giveUp(const QString &folder, const Intent &intent, const Judgement *j, const QString &why,
                const IntentRule &rule, Trouble *trouble, Left *left)
{
    Left given;
    given.state = Left::State::GivenUp;
    given.folder = folder;
    if (j) {
        given.newFiles = j->newFiles;
        given.oldFiles = j->oldFiles;
        given.notKnown = j->notKnown;
    }
    const QString stands = standing(given);
    given.text =
        QStringLiteral("所记的修改无法完成（%1），已经放弃；%2")
            .arg(why, stands.isEmpty() ? QStringLiteral("其中的改动执行了多少无法知道") : stands);
    mend(rule, &given);
    ::unlink(native(intent.path).constData());
    syncFolder(folder);
    step();
    if (j) {
        const QDir dir(folder);
        for (const Entry &e : intent.entries)
            if (!e.remove && folderOnTheWay(folder, e.target).isEmpty())
                dropOwn(dir.filePath(e.temp));
    }
    *trouble = {intent.path, why, given.text};
    if (left)
        *left = given;
    return Finished::GivenUp;
}

// The folders, by their real paths, where this run left an intent waiting:
// a folder may be reached by a name that does not lead through them (a
// bind mount of the data folder), and their intents still need new files
// there.
QStringList &waitingFolders()
{
    static QStringList folders;
    return folders;
}

void noteWaiting(const QString &folder, bool waiting)
{
    const QString real = realFolder(folder);
    if (real.isEmpty())
        return;
    QStringList &folders = waitingFolders();
    if (!waiting)
        folders.removeAll(real);
    else if (!folders.contains(real))
        folders.append(real);
}

// The names, in folder, of the new files that changes recorded and not yet
// finished still need: those of an intent in folder itself or in a folder
// above it (a change with a root spans the folders below it), and of one
// this run left waiting anywhere. Each new file's folder is compared with
// folder by what it is, not by how the intent or the caller writes it.
// False when an intent is there that cannot be read whole: then any file
// of ours in folder may be one it needs.
bool waitingNewFiles(const QString &folder, QSet<QString> *names)
{
    const FolderId self = folderId(folder);
    if (!self.exists)
        return true;
    // The real folder and those above it: ".." of a folder reached through
    // a link is the link's folder, not the real one's parent.
    QStringList places;
    const QString real = realFolder(folder);
    for (QDir dir(real.isEmpty() ? QDir(folder).absolutePath() : real);;) {
        places.append(dir.path());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    // (One gone since is forgotten.)
    waitingFolders().removeIf([](const QString &waiting) { return !folderId(waiting).exists; });
    for (const QString &waiting : std::as_const(waitingFolders()))
        if (!places.contains(waiting))
            places.append(waiting);
    for (const QString &place : std::as_const(places)) {
        const QString intentPath = QDir(place).filePath(IntentName);
        struct stat st = {};
        if (::lstat(native(intentPath).constData(), &st) != 0)
            continue;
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
            if (folderId(parent.isEmpty() ? place : place + u'/' + parent) == self)
                names->insert(temp.section(u'/', -1));
        }
    }
    return true;
}

} // namespace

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

QString folderOnTheWay(const QString &folder, const QString &target)
{
    const QStringList parts = target.split(u'/');
    QString path = folder;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += u'/' + parts[i];
        struct stat st = {};
        if (::lstat(native(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return notAFolder(path);
    }
    return QString();
}

QString nameRefusal(const QString &target)
{
    if (!insideFolder(target))
        return QStringLiteral("“%1”不在它所在的文件夹中").arg(target);
    if (target.section(u'/', -1) == IntentName)
        return QStringLiteral("“%1”是修改记录本身").arg(target);
    return QString();
}

QString targetRefusal(bool remove, const QString &target, const IntentRule &rule)
{
    const QString refused = nameRefusal(target);
    if (!refused.isEmpty())
        return refused;
    return rule.allows ? rule.allows(remove, target)
                       : QStringLiteral("没有规定这类修改可以改动哪些文件");
}

bool record(const QString &folder, const QList<Entry> &entries, QString *error)
{
    const QString intentPath = QDir(folder).filePath(IntentName);
    QString temp;
    Content content;
    const QByteArray text = intentText(entries);
    content.bytes = &text;
    if (!writeTemp(intentPath, content, &temp, error))
        return false;
    if (::rename(native(temp).constData(), native(intentPath).constData()) != 0) {
        *error = QStringLiteral("无法写入（%1）").arg(systemReason(errno));
        ::unlink(native(temp).constData());
        return false;
    }
    syncFolder(folder);
    step();
    return true;
}

namespace {

Finished tryFinish(const QString &folder, const IntentRule &rule, Trouble *trouble, bool *found,
                   Left *left)
{
    if (found)
        *found = false;
    const Intent intent = readIntent(folder, rule);
    switch (intent.state) {
    case Intent::State::Missing:
        return Finished::Done;
    case Intent::State::Unreadable:
        *trouble = {intent.path, intent.why, intent.why};
        return Finished::Untouched;
    case Intent::State::Damaged:
        return giveUp(folder, intent, nullptr, intent.why, rule, trouble, left);
    case Intent::State::Refused: {
        // A whole intent that asks for anything its kind of change may not
        // do is not acted on at all. Refused by a rule that refuses it at
        // every start, it is given up, with what stands of its files told.
        if (rule.refusesForGood) {
            const Judgement j = judge(folder, intent);
            return giveUp(folder, intent, &j, intent.why, rule, trouble, left);
        }
        // Otherwise it stays, with the new files it names, for someone to
        // look at: judged by another kind's rule, or by one that a start
        // could not read whole, it may be one a later start accepts. The
        // program never records such an intent: what became of its entries
        // before is not known, only that none is done now.
        *trouble = {
            intent.path, intent.why,
            QStringLiteral("所记的修改不能照做（%1），这次没有执行其中的改动").arg(intent.why)};
        return Finished::Untouched;
    }
    case Intent::State::NotWhole:
        // Not whole, it was never committed (it is written whole before any
        // file is touched): the change did not happen, and the intent is
        // only removed.
        break;
    case Intent::State::Accepted:
        if (found)
            *found = true;
        break;
    }
    Judgement j = judge(folder, intent);
    if (!j.lost.isEmpty())
        return giveUp(folder, intent, &j, j.lost, rule, trouble, left);
    if (!j.obstacleWhy.isEmpty()) {
        trouble->file = j.obstacleFile;
        trouble->what = j.obstacleWhat;
        trouble->text =
            QStringLiteral("所记的修改不能照做（%1），%2").arg(j.obstacleWhy, j.leftUndone());
        return Finished::Untouched;
    }
    return carryOut(folder, intent, j, rule, trouble, left);
}

} // namespace

Finished finish(const QString &folder, const IntentRule &rule, Trouble *trouble, bool *found,
                Left *left)
{
    const Finished finished = tryFinish(folder, rule, trouble, found, left);
    noteWaiting(folder, finished == Finished::Untouched || finished == Finished::Partly);
    return finished;
}

} // namespace intent

using namespace intent;

QString intentName()
{
    return IntentName;
}

Left finishLeftChange(const QString &folder, const IntentRule &rule)
{
    Left left;
    Trouble trouble;
    bool found = false;
    const Finished finished = finish(folder, rule, &trouble, &found, &left);
    left.folder = folder;
    const QString named = QStringLiteral("“%1”").arg(shown(QDir(folder).filePath(IntentName)));
    switch (finished) {
    case Finished::Done:
        left.state = found ? Left::State::Finished : Left::State::None;
        if (!left.text.isEmpty())
            left.text = named + left.text;
        break;
    case Finished::Untouched:
    case Finished::Partly:
        left.state = Left::State::Waiting;
        left.text = named + trouble.text;
        break;
    case Finished::GivenUp:
        left.text = named + left.text;
        break;
    }
    // With the intent gone, any temporary file left is one whose write was
    // cut before its change was recorded (the old file stands), or the new
    // file of a change given up.
    if (left.state != Left::State::Waiting)
        dropCutWrites(folder);
    return left;
}

QString noticeOf(const Left &left, const LeftWords &words)
{
    switch (left.state) {
    case Left::State::None:
    case Left::State::Finished:
        return left.text.isEmpty() ? QString() : words.unproven.arg(left.text);
    case Left::State::Waiting:
        return words.waiting.arg(left.text);
    case Left::State::GivenUp:
        return words.givenUp.arg(left.text);
    }
    return QString();
}

bool finishChanges(const QString &folder, const IntentRule &rule, QString *error)
{
    const Left left = finishLeftChange(folder, rule);
    const bool finished = left.state == Left::State::Finished || left.state == Left::State::None;
    if (!finished && error)
        *error = left.text;
    return finished;
}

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
