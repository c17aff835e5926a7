#pragma once

#include <optional>

#include <QString>

class QProcessEnvironment;

// The road for manual checks: the simulated window and the question bar opened
// straight on a question set of a data folder, without the splash and the home
// page, as a practice whose end writes the installation's records.
namespace manualcheck {

struct Options
{
    QString programDir; // the installation (its ksdata/ holds the records)
    int set = 20;       // the question set, 20 + unit for a unit's own files
    int exerciseMode = 20;
    int examMode = 2;
    int question = 1;
    int step = 1;
};

// The data folder dataDir names, as an absolute path: its own name kept (a
// link stays a link), the same under every spelling of that name ("." and
// empty names and trailing separators dropped, never resolving a link:
// "link/." and "link//" are "link"), but the way to it read as the system
// reads it: ".." after a link steps out of the folder the link leads to
// ("link/../data" is "data" in the folder above the link's target). Empty
// when the way to a ".." cannot be read (a folder on it is missing, is a
// file or cannot be entered): *why then names that folder. Blanks name no
// folder: empty, and *why says so.
QString dataFolder(const QString &dataDir, QString *why = nullptr);

// The program folder by default: the installation that holds the data folder
// as named (a link as a link). Empty when that folder is no installation
// (*why then says so and names EXAMSIM_PROGRAM) or the data folder cannot
// be reached (dataFolder()).
QString defaultProgramDir(const QString &dataDir, QString *why = nullptr);

// The road's installation: the folder EXAMSIM_PROGRAM names when it is set
// (named: its value), otherwise defaultProgramDir(dataDir). Empty when
// there is none, and *why then says why: the data folder cannot be
// reached, a value that is empty or only blanks names no folder, a way
// the system cannot read (dataFolder's rule) names the folder on it that
// cannot be entered, and a folder that a start would refuse as no
// installation (installcheck::checkProgramFolder) is none here either.
QString programDir(const QString &dataDir, const std::optional<QString> &named,
                   QString *why = nullptr);

// The road's settings as the environment env gives them for the data
// folder dataDir: the installation by programDir() from EXAMSIM_PROGRAM
// (empty, *why saying why, when there is none), and EXAMSIM_SET,
// EXAMSIM_EXERCISE, EXAMSIM_MODE, EXAMSIM_QUESTION and EXAMSIM_STEP where
// they hold a number, the defaults of Options where they do not.
Options fromEnvironment(const QString &dataDir, const QProcessEnvironment &env,
                        QString *why = nullptr);

// The road's start: refused, after telling the candidate why, before
// anything is touched when programDir(dataDir, options.programDir) names
// no installation or its record folder cannot take records or, missing,
// cannot be made (in the words of a start from the home page). Then the
// record folder made when missing, the installation's folders taken from
// dataDir and options, its lock claimed (the installation's
// ksdata/examsim.lock, by platform::services().instance, whatever file
// that was given), and what a killed run left finished as a start from the
// home page finishes it: a record change, an update's install, the
// composition of dataDir's sets. False, after telling the candidate why,
// when another copy of the installation runs.
bool start(const QString &dataDir, const Options &options);

// Starts the road (start()), opens the set and starts the exercise from
// the candidate's records as the home page would: the unit's learning
// progress and the bookmarks' marks. False, after telling the candidate
// why, when it cannot start: start() refuses (no installation, a record
// folder that cannot be written or made, another copy of the installation
// runs), the set is no unit's own (20 + unit) or it is damaged; nothing is
// written then.
// With exerciseMode 0 or 8 the unit's questions are a timed exam, handed in
// as a mock exam is but recorded as no paper's.
bool openQuestionSet(const QString &dataDir, const Options &options);

} // namespace manualcheck
