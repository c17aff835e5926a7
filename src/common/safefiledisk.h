#pragma once

// The steps on disk that a safe write, a change's intent and a change of
// several files share: the names of this program's own files, the checks
// of what stands at a name, and the writing of a new file beside its old
// one. Only the safefile sources use them.

#include "common/filelimits.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace safefile::disk {

inline const QString Missing = QStringLiteral("不存在");
inline const QString IsFolder = QStringLiteral("是一个文件夹，不是文件");
inline const QString IsLink = QStringLiteral("是一个链接，不是文件");
inline const QString IsSpecial = QStringLiteral("不是普通文件");
inline const QString NoPermission = QStringLiteral("无法读取（没有读取权限）");
inline const QString ReadOnly = QStringLiteral("是只读的");

// The marker of this program's own temporary files: the new content of a
// file lies beside it under its name + TempMarker + six characters until it
// replaces the old one, and so does an old file kept aside while a change
// is carried out.
inline const QString TempMarker = QStringLiteral(".~examsim-");

// A new file is copied from its source a piece at a time.
constexpr qint64 CopyPiece = 1024 * 1024;

// Calls the step hook (see setStepHook): a step has landed on disk.
void step();
// Whether writes wait until the disk holds them.
bool syncsToDisk();

// Qt says "Unknown error" for a short write (a full disk): name the step and
// the amount instead, and add the system's reason only when it has one.
QString withReason(const QString &what, const QString &reason);
QString systemReason(int e);
QByteArray native(const QString &path);
QString shown(const QString &path);

// What stands at path, the link itself when it is one. Empty when it is a
// regular file or nothing; otherwise why it cannot be taken as a file.
QString notAFile(const QString &path, bool *exists = nullptr);
// The same of path in the open folder (AT_FDCWD: relative to the current
// folder).
QString notAFileAt(int folder, const QString &path, bool *exists = nullptr);

// Why path cannot be gone through as a folder, with its name: a link is
// called a link (no folder is entered through one), a missing folder
// missing, a folder that cannot be opened so.
QString notAFolder(const QString &path);

// Why the file at path may not be replaced by a new one: something else
// than a regular file stands there, the file is read-only (by its
// permissions, its file system, or marks that keep it from being changed),
// or (when readAs is given) it could not be read as a file of that kind.
// Empty when it may, or when nothing is there.
QString whyNotReplaced(const QString &path, const filelimits::Kind *readAs = nullptr);
QString whyNotReplacedAt(int folder, const QString &path, const filelimits::Kind *readAs = nullptr);

// A folder by what it is: the device and inode of the folder a path leads
// to, whatever name the path gives it.
struct FolderId
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FolderId &, const FolderId &) = default;
};
FolderId folderId(const QString &path);

// Makes what was renamed or removed in folder last through a power cut.
void syncFolder(const QString &folder);

// A name beside path for a file of this program's own: path + the marker +
// six letters or digits.
QString ownName(const QString &path);

// Opens path without following a final link when noFollow, without waiting
// on a pipe, and takes it only as a regular file within its kind's limit.
// On failure the file is not open, *found says whether something is there,
// and *error says what is wrong with it.
bool openChecked(QFile &file, const QString &path, filelimits::Kind kind, bool noFollow,
                 bool *found, QString *error);

// The new content of a file: bytes held, or a file of a kind that is read
// a piece at a time while the new file is written, so that it is never held
// whole.
struct Content
{
    const QByteArray *bytes = nullptr;
    QString source;
    filelimits::Kind kind = filelimits::Kind::Record;
};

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
               Written *what = nullptr);
// The same beside the file name in the open folder (AT_FDCWD: relative to
// the current folder), told by path in *error; *temp is then relative to
// that folder too.
bool writeTempAt(int folder, const QString &name, const QString &path, const Content &content,
                 QString *temp, QString *error, Written *what = nullptr);

// Removes a file of this program's own by its name, when it is one: a
// regular file (anything else put under its name is not ours).
void dropOwn(const QString &path);

} // namespace safefile::disk
