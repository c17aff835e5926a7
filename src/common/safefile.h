#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

#include "common/filelimits.h"

class QFile;

namespace safefile {

// Writes the whole content to path through a temporary file that replaces the
// old one only once everything is on disk. A failed write leaves the old file;
// *error then says which step failed (creating, writing, replacing) and why.
// Only a regular file that may be written is replaced: a link (even one to
// a regular file), a folder, a pipe, a device or a read-only file in its
// place is refused and left as it is, and nothing is ever written through a
// link.
bool write(const QString &path, const QByteArray &content, QString *error = nullptr);

// Writes the file at root + "/" + relative as write() does, where every
// folder on the way from root is a folder of its own: each is opened
// without following a link, and the new file is written and put in place in
// the folder so opened, so that no link on the way, whenever it was put
// there, leads the write out of root. relative is a path of plain names
// below root. A link, or anything but a folder, on the way is refused, and
// *error says so.
bool writeBelow(const QString &root, const QString &relative, const QByteArray &content,
                QString *error = nullptr);

// Dates the regular file at root + "/" + relative, reached as writeBelow()
// reaches it, as last modified at seconds since 1970 (UTC). False when it
// cannot: a link on the way or in its place, or no such file.
bool setModifiedBelow(const QString &root, const QString &relative, qint64 seconds);

// Appends to a log-style file (never read back by the program). Creates it
// when missing. Returns false when it cannot be opened, or when anything but a
// regular file stands in its place (never written through a link).
bool append(const QString &path, const QByteArray &content);

// Opens an existing regular file of the given kind for reading. Anything
// else in its place (a folder, a named pipe, a device) is refused without
// waiting on it, so a read never blocks; so is a file larger than its kind
// can be (see filelimits), before a byte of it is read. On failure *error
// says what is wrong with the file, in words for the candidate ("不存在",
// "是一个文件夹，不是文件", "已损坏：文件有…", ...).
bool openForReading(QFile &file, const QString &path, filelimits::Kind kind,
                    QString *error = nullptr);

// Reads a whole regular file of the kind the same way; a file that grows
// past its kind's limit while it is read is refused too.
bool read(const QString &path, filelimits::Kind kind, QByteArray *content,
          QString *error = nullptr);

// Reads the rest of a file opened by openForReading() the same way.
bool readOpened(QFile &file, filelimits::Kind kind, QByteArray *content, QString *error = nullptr);

// Where the file open in file (opened from path) lies: its real path, every
// link on the way to it resolved, as the system holds the open file
// whatever was put in path's place since. Where the system tells no path of
// an open file, the real path of path when that path still leads to the
// very file open. Empty when neither is known (a file removed since it was
// opened has no path).
QString openedPath(const QFile &file, const QString &path);

// An open file as it stands at one moment: another file put in its place,
// or the file rewritten, gives another stamp. (A file rewritten in place to
// the same size within one tick of the file system's clock keeps its stamp.)
struct Stamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    quint32 mode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool regular() const;
    friend bool operator==(const Stamp &, const Stamp &) = default;
};
// Of an open file; one that does not exist when the file is not open.
Stamp stampOf(const QFile &file);

// The folder path leads to, every link and ".." on the way resolved, as
// the system resolves them; empty when it leads to no folder.
QString realFolder(const QString &path);

// Whether a and b lead to one folder, by what the folders are (their device
// and inode) rather than by how their paths are written: a link, a bind
// mount, ".." or a trailing separator make no other folder. When either is
// not there, by their cleaned absolute paths.
bool sameFolder(const QString &a, const QString &b);

// What a read of a file of the candidate's found.
enum class Found {
    File,    // a regular file, read whole
    Missing, // nothing there: reads as empty
    Refused, // something there that cannot be read as the file: a link, a
             // folder, a pipe, a device, a file without read permission, a
             // file larger than its kind can be
};

// Reads a file that must be a regular file in its own folder: unlike read(),
// a link in its place is refused too, whatever it points to, so a file
// outside the folder is never read in its name.
Found readRegular(const QString &path, filelimits::Kind kind, QByteArray *content,
                  QString *error = nullptr);

// What a start found of a change that a killed run left in a folder, and
// how it left it.
struct Left
{
    enum class State {
        None,     // no change waited there
        Finished, // it was carried out, and its intent is gone
        Waiting,  // it was not carried out: its intent and new files stay for
                  // a later start, which may find what stopped it gone
        GivenUp,  // no later start could carry it out (a new file it names
                  // is lost, or its intent is damaged): its intent and new
                  // files are gone
    };
    State state = State::None;
    QString folder;
    // Its files, by their names relative to folder, as the change left them:
    // as the change leaves them, as they were before it, or not known. Told
    // when it was given up, or carried out without proof of every file.
    QStringList newFiles;
    QStringList oldFiles;
    QStringList notKnown;
    // For the notice: the intent, why it was not carried out and what
    // stands; for a change carried out, which files it could not prove
    // ("" when every one was).
    QString text;
    // False when the rule's mend could not put right all it should have
    // (said in text): what a later change may count on is not so.
    bool mendedWhole = true;
};

// What a rule's mend did, in words for the candidate ("" nothing), and
// whether it put right all it should have.
struct Mended
{
    QString text;
    bool whole = true;
};

// One kind of change: what it may do to a file, and how large the files it
// reads and its intent can be.
//
// allows says, for a removal (remove true) or a new content (false) of
// target, a name relative to the change's folder, "" when it may, otherwise
// why not (in words for the candidate). Whatever it says, a change never
// names its own intent, never leaves its folder, and its intent renames only
// a temporary file of this program's own written for its target. A start
// acts on an intent only when every entry passes: one refused entry refuses
// the whole intent, and nothing of it is done. Without allows nothing is
// allowed.
struct IntentRule
{
    std::function<QString(bool remove, const QString &target)> allows;
    filelimits::Kind files;  // the files the change reads
    filelimits::Kind intent; // its intent
    // The change writes whole new files that owe nothing to the old ones
    // (an update's files): an old file that cannot be read as its kind is
    // replaced all the same. Otherwise it is kept, for someone to look at.
    bool replacesUnreadable = false;
    // What the kind of change puts right in its files when a start gives
    // one up or carries one out without proof of every file, told what
    // stands, before the intent goes: files that must agree and may not, or
    // a mark that claims the change whole. Returns what it did. Null:
    // nothing is done.
    std::function<Mended(const Left &)> mend;
    // What allows refuses, it refuses at every start: it reads nothing a
    // later start could find otherwise, and no other kind's intent lies in
    // the change's folder. An intent it refuses is then given up (after
    // mend, told what stands) rather than left to wait for a start that
    // cannot come.
    bool refusesForGood = false;
};

// How far a change got: what its caller may tell the candidate.
enum class Landed {
    NotDone,  // nothing of it landed: every file is as it was
    Recorded, // recorded, but not all carried out: the next start (or the
              // next change of its folder) completes it
    Done,     // every file is as the change leaves it
};

// A change of several files of one folder that lands whole or not at all,
// even when the process is killed at any moment of it: every new file is
// written beside its old one first, then one small intent file names the
// renames and removals, then they are carried out and the intent removed.
// A start that finds an intent finishes it (finishChanges), so the files are
// either all old or all new. The intent records each new file's size and
// digest: a finish that finds a new file gone takes it for renamed only when
// its target holds just that, and otherwise gives the whole intent up (see
// finishLeftChange), since no later start could prove it. Every entry of an
// intent is checked before the first rename, and the old files are kept
// aside while the renames run: a change that stops halfway all the same puts
// them back.
//
// Reads go through the change: a file already written or removed by it reads
// as the change leaves it. An earlier change of the folder that waits for
// its finish is finished before the first read there, so that nothing is
// made from files it replaces; one that cannot be finished keeps this change
// from landing (named in the troubles), and so does one that only the
// commit finishes after this change read its files. A file that is there but cannot be read (see
// readRegular) is named in troubles() and is never written or removed by the
// change: a writer that could not read a file leaves out what it would have
// made from it.
class Change
{
public:
    // rule says which files this kind of change may write and remove; the
    // commit refuses a change that names anything else, before anything is
    // written. Without root every file of the change lies in one folder,
    // which holds its intent. With root the change spans root and the
    // folders below it: its intent lies in root and names each file by its
    // path relative to root (as the rule sees it too), taken from the real
    // folders whatever path leads to them, and every folder on the way must
    // be a folder, not a link.
    explicit Change(IntentRule rule, QString root = QString())
        : m_rule(std::move(rule)), m_root(std::move(root))
    {
    }

    // Reads path as the change sees it; false when something there cannot
    // be read. A missing file reads as empty, and *exists (when given) tells
    // the two apart.
    bool read(const QString &path, QByteArray *content, bool *exists = nullptr);
    void write(const QString &path, const QByteArray &content);
    // The file at source, a regular file of kind, becomes the new content
    // of path. It is read only as the change lands, a piece at a time, so a
    // change of large files never holds them in memory; a source that cannot
    // be read then keeps the whole change from landing.
    void writeFrom(const QString &path, const QString &source, filelimits::Kind kind);
    void remove(const QString &path);

    // Names a trouble of the caller's and keeps the whole change from
    // landing.
    void fail(const QString &file, const QString &what);

    // Carries the change out and says how far it got. NotDone: nothing
    // was changed, also when a rename failed halfway (what was done was put
    // back), or when an earlier change of the folder that comes first could
    // not be finished (named in the troubles with why). Recorded: the
    // change was recorded but stopped halfway and could not be put back;
    // the next finishChanges, or the next change of the folder, completes
    // it. Files that could not be read do not stop it; fail() and a file it
    // was told to write after a refused read do. A change without files is
    // done at once. Every file must lie in one folder, or below the root
    // given.
    Landed commit();

    // What could not be read, or what kept the change from landing: the file
    // (as given) and what is wrong with it, in words for the candidate.
    struct Trouble
    {
        QString file;
        QString what;
    };
    const QList<Trouble> &troubles() const { return m_troubles; }
    bool hasTroubles() const { return !m_troubles.isEmpty(); }
    // The troubles as one text: "“file”what", one a line.
    QString troubleText() const;

    bool isEmpty() const { return m_ops.isEmpty(); }

private:
    struct Op
    {
        QString path; // as resolved for writing
        bool remove = false;
        QByteArray content;
        QString source; // when not empty: the file that holds the content
        filelimits::Kind sourceKind = filelimits::Kind::Record;
    };
    Op *find(const QString &resolvedPath);
    // The folder that holds the intent of a change of the file.
    QString intentFolderOf(const QString &resolvedPath) const;
    // Whether the change read a file whose intent lies in folder (by what
    // the folder is, not by how it is written).
    bool hasRead(const QString &folder) const;
    // The entry of path, found or added, emptied for its new use.
    Op &opFor(const QString &path);
    void addTrouble(const QString &file, const QString &what);
    // The steps of commit(), each false when it keeps the change from
    // landing: every file named relative to folder and allowed by the rule;
    // an earlier change of the folder finished first; every old file one
    // that may be replaced; then the new files written, the intent recorded
    // and carried out.
    bool nameTargets(const QString &folder, QStringList *targets);
    bool finishEarlier(const QString &folder);
    bool oldFilesReplaceable();
    Landed land(const QString &folder, const QStringList &targets);

    IntentRule m_rule;
    QString m_root;
    QList<Op> m_ops;
    QStringList m_refused;     // resolved paths of files that could not be read
    QStringList m_readFolders; // folders of intents finished before a read
    QList<Trouble> m_troubles;
    bool m_blocked = false;
};

// For tests that cut writes short at each of their steps: called after every
// step that lands on disk (half of a new file written, a new file whole, a
// change's intent recorded, each old file kept aside, each of its renames and
// removals and of their undoing, its intent removed; for a single safe write
// its rename). Null: nothing is called.
void setStepHook(void (*hook)());

// Whether writes wait until the disk holds them (on by default). A killed
// process leaves behind everything it wrote either way; only a power cut
// needs the wait, so tests that cut processes a great many times may go
// without it.
void setSyncToDisk(bool on);

// The name of the intent file a change leaves in its folder while its renames
// are carried out.
QString intentName();

// Finishes a change that a killed process left recorded in folder, when
// its intent passes rule, then removes the temporary files that writes cut
// short left there (this program's own only: the new files of a change and
// of a safe write, never any other file). Call it only where no write of
// this program can be under way in that folder: at the start of a run that
// holds the installation's lock.
//
// A change that a later start may yet carry out waits: something keeps a
// file from being replaced, a folder on the way is not one, its intent
// cannot be read, or it names a file its rule does not allow (the rule may
// be another's, or read from files that a later start reads whole). One
// that no start could carry out is given up at once, after rule.mend:
// a new file it names is gone while its target is not that file, its
// intent is damaged (a line that is no entry, a name that leaves the
// folder, names the intent or a file that is not a new file of its
// target's, a file named twice), or it names a file that a rule which
// refuses for good does not allow. A new file that an intent of an earlier
// version names is gone: without its size and digest it cannot be proven
// renamed (an earlier start may have deleted it), so it is told as not
// known, and the rest is carried out.
Left finishLeftChange(const QString &folder, const IntentRule &rule);

// What a start tells the candidate of a change it found left: the words
// for how it left it, in which %1 stands for the change's own text
// (Left::text). "" when there is nothing to tell.
struct LeftWords
{
    QString waiting;
    QString givenUp;
    QString unproven; // carried out without proof of every file
};
QString noticeOf(const Left &left, const LeftWords &words);

// As finishLeftChange; false when a change was found that waits or was
// given up, and *error then names its intent, says why and what stands.
bool finishChanges(const QString &folder, const IntentRule &rule, QString *error = nullptr);

// Removes the temporary files that writes cut short left in folder (this
// program's own only), as finishChanges does in the folder of the intent:
// for the other folders a change with a root spans. The same care applies:
// only where no write of this program can be under way. A folder that holds
// an intent not yet finished keeps them all, and a new file that an intent
// not yet finished names stays too, when the intent lies in a folder above
// (above the real folder, whatever path leads to it) or where this run left
// it waiting: that change still needs its new files. Folders are compared
// by what they are, not by how their paths are written. An intent there
// that cannot be read keeps them all.
void dropCutWrites(const QString &folder);

} // namespace safefile
