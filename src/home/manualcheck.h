#pragma once

#include <optional>

#include <QString>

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
// ("link/../data" is "data" in the folder above the link's target).
QString dataFolder(const QString &dataDir);

// The program folder by default: the installation that holds the data folder
// as named (a link as a link). Empty when that folder is no installation;
// *why then says so and names EXAMSIM_PROGRAM.
QString defaultProgramDir(const QString &dataDir, QString *why = nullptr);

// The road's installation: the folder EXAMSIM_PROGRAM names when it is set
// (named: its value), otherwise defaultProgramDir(dataDir). Empty when
// there is none, and *why then says why: an EXAMSIM_PROGRAM set but empty
// names no folder.
QString programDir(const QString &dataDir, const std::optional<QString> &named,
                   QString *why = nullptr);

// The road's start: the installation's folders taken from dataDir and
// options, its lock claimed (the installation's ksdata/examsim.lock, by
// platform::services().instance, whatever file that was given), and what a
// killed run left finished as a start from the home page finishes it: a
// record change, an update's install, the composition of dataDir's sets.
// False, after telling the candidate why, when another copy of the
// installation runs.
bool start(const QString &dataDir, const Options &options);

// Starts the road (start()), opens the set and starts the exercise from
// the candidate's records as the home page would: the unit's learning
// progress and the bookmarks' marks. False, after telling the candidate
// why, when it cannot start: no program folder is named (programDir empty),
// another copy of the installation runs, the set is no unit's own (20 +
// unit) or it is damaged; nothing is written then.
// With exerciseMode 0 or 8 the unit's questions are a timed exam, handed in
// as a mock exam is but recorded as no paper's.
bool openQuestionSet(const QString &dataDir, const Options &options);

} // namespace manualcheck
