#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/filelimits.h"

// The update list the update server offers: line 1 is the version stamp of
// the question bank, each entry line names one file with its kind letter,
// its stamp and its name. Everything in it comes from outside: a name
// becomes a local path or an address only through the checks below.
namespace updatelist {

// Largest update list and largest listed file taken from the server.
constexpr qint64 ListLimit = filelimits::maxBytes(filelimits::Kind::UpdateList);
constexpr qint64 FileLimit = 64 * 1024 * 1024;

// The stamp of a file that does not exist: older than any listed stamp.
QString missingStamp();

// True for a version stamp: 12 digits, YYYYMMDDHHMM, beginning with "20".
bool isVersionStamp(QStringView text);

// The version an answer of the server offers: its first 12 characters
// (after trimming spaces) when they are a version stamp, else empty. An
// error page, an empty or a short answer offers nothing.
QString offeredVersion(const QString &answer);

struct Entry
{
    int line = 0;  // 1-based line of the list
    QChar kind;    // character 1
    QString stamp; // characters 2-13
    QString name;  // character 14 to the end, as listed
};

struct List
{
    QString version; // empty when line 1 is no version stamp
    QList<Entry> entries;
};

// Reads the lines of a list. An entry line, trimmed of spaces, has at least
// 19 characters and does not begin with "20"; other lines are ignored.
List parse(const QStringList &lines);

// The four folders an entry can name.
enum class Place {
    Data,    // the data folder
    Records, // ksdata: the candidate's records
    Exam,    // examdata: ribbon and panel pictures
    Program, // the program folder itself
};

// Where a kind letter puts its files: the local folder (absolute, ending in
// "/") and the folder on the server (path segments already encoded, ending
// in "/", empty for the program folder).
struct Folder
{
    QString local;
    QString remote;
    Place place = Place::Program;
    bool operator==(const Folder &) const = default;
};

// The folders of the four kind letters "D", "K", "E" and "M"; any other
// letter keeps the folder of the entry before it.
struct Folders
{
    Folder data;    // D: the data folder
    Folder records; // K: ksdata
    Folder exam;    // E: examdata
    Folder program; // M: the program folder
    // The folder for kind, or previous for a letter of no kind.
    Folder forKind(QChar kind, const Folder &previous) const;
};

// The folders of an installation. dataFolderName is the data folder's name
// inside the program folder (see dataFolderName()).
Folders foldersFor(const QString &programDir, const QString &dataDir,
                   const QString &dataFolderName);

// The data folder's name when it lies directly in the program folder, else
// empty: the server knows the data folder only by that name. A data folder
// reached by another name (a link, "..") that is the program folder's own
// gives its name there.
QString dataFolderName(const QString &programDir, const QString &dataDir);

// The name stored locally: the listed name when it holds ".", else the name
// + ".mxy". The name on the server: the last four characters of a name
// with "." replaced by ".rar", else the name + ".rar".
QString localName(const QString &name);
QString serverName(const QString &name);

// Why a listed name may not be used, or empty when it may: it must be
// relative, with "\" only between parts that each begin with a letter,
// digit, "_" or "-" and hold only those and "." (no drive, scheme, "/" or
// "..").
QString refusal(const QString &name);

// One path segment of an address, percent-encoded from its GBK bytes.
QString encodeSegment(const QString &segment);

// An entry made into a local path and an address, or the reason why not.
struct Target
{
    QString localPath; // absolute, inside the kind's folder
    QString url;       // serviceRoot + remote folder + encoded server name
    QString refused;   // non-empty: the entry is skipped for this reason
};

// serviceRoot is the base of the module's files on the server, ending in
// "/". The local path, once cleaned, must lie inside folder.local.
Target target(const Entry &entry, const Folder &folder, const QString &serviceRoot);

// What a file of the question bank is, by its folder and local name; the
// kind decides how a downloaded copy is checked before it is installed.
enum class FileKind {
    None,        // not a file an update may write
    SetFile,     // a question set's step or task file (2888nn)
    StepTexts,   // the step text file (288890)
    PaperList,   // the paper list (288891)
    Table,       // the text-style and tab tables (288905, 288906)
    Picture,     // screen, skin and panel pictures, and their one-pixel pictures ("_1x")
    HelpPage,    // a help page (l3818 + digit), an HTML page
    ProgramInfo, // ver.txt
    MenuFile,    // sMenu.sys
    Cursor,      // ico + two digits + .CUR
};

// An update writes only the bank's own files, each in its own folder: the
// allow-list by folder and name pattern (any case). Everything else (the
// candidate's records, settings, Qt's configuration, libraries, programs,
// scripts, the bank's identity and state files) is FileKind::None.
FileKind kindOf(Place place, const QString &localName);

// True when the local name would put a program in place: the running
// executable (with or without ".exe") or the external updater and its
// hand-off file. Such entries are never fetched.
bool namesProgram(const QString &localName, const QString &executableName);

} // namespace updatelist
