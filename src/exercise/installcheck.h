#pragma once

#include "exercise/questionset.h"

#include <QString>

// What starting needs of an installation, checked before any window shows:
// a damaged installation is named to the candidate (which file, what is
// wrong with it) instead of ending in a silent exit or a blank window. The
// checks only read, never write (makeRecordFolder makes the one folder a
// start needs), and never wait on a file that is not a regular file.
namespace installcheck {

struct Problem
{
    QString kind; // what the file is to the candidate ("步骤文件", "记录文件夹", ...)
    QString file; // the file or folder; empty when nothing is wrong
    QString what; // what is wrong with it

    bool ok() const { return file.isEmpty(); }
};

// The program information file of a program folder.
QString programInfoPath(const QString &programDir);
// The record folder of a program folder.
QString recordFolderPath(const QString &programDir);

// The data folder named by line 3 of the program information file, as a full
// path ending in "/" (the existing folder of that name in any letter case);
// empty (and *problem set) when the file cannot be read
// or does not name a plain folder name.
QString dataFolderOf(const QString &programDir, Problem *problem);

// The one test of whether programDir is an installation, whichever road
// starts the program on it: its program information file can be read and
// names a data folder (dataFolderOf). The problem when it is not.
Problem checkProgramFolder(const QString &programDir);

// The installation in programDir: the program information file names a data
// folder, that folder can be opened and holds the step text file and the
// first unit, every unit it holds is sound (checkSet), its paper list gives
// every unit's question count (checkPaperList), and the record folder can
// take records (checkRecordFolder).
Problem checkInstallation(const QString &programDir);

// The record folder of programDir, when there is one, is a folder that can
// be written; a missing one can be made (a start makes it), which it cannot
// in a read-only program folder.
Problem checkRecordFolder(const QString &programDir);

// What a start does before it asks for the installation's lock, which lies
// in the record folder: checks the record folder (checkRecordFolder) and
// makes it when it is missing. The problem when it cannot take records or
// cannot be made (with the system's reason: a read-only program folder, a
// full disk).
Problem makeRecordFolder(const QString &programDir);

// The units of the bank in dataDir: one more than the last unit (0 to 19)
// whose task or step file is there.
int bankUnits(const QString &dataDir);

// The paper list of dataDir, which the learning progress is fitted to: line
// 1 gives the number of fixed papers and of units, line 2 two digits of
// question count for each unit. A count line that gives no unit, or fewer
// units than the bank has (by line 1 or by its unit files), is damaged.
Problem checkPaperList(const QString &dataDir);

// The paper list at path under the same rule, for a bank of bankUnits units
// (a list about to be installed with the units it will stand beside).
Problem checkPaperListFile(const QString &path, int bankUnits);

// A question set's files: the task file holds questions that each give
// their step count, the step file is long enough for them and holds step
// records, and the step text file can be read.
Problem checkSet(const questionset::SetFiles &files);

// The question set last opened (questionset::openSet or composeSet).
Problem checkOpenedSet();

// The file named and what is wrong with it, as one phrase.
QString problemText(const Problem &problem);

// The candidate's message: the file named, what is wrong, what to do.
QString message(const Problem &problem);

// Shows the message in the system's notice when there is a problem; returns
// true when there is none.
bool report(const Problem &problem);

// The first thing the program does: checks the installation in programDir
// and shows the message of its first problem. False when the program must
// end; nothing has been written then.
bool startChecks(const QString &programDir);

} // namespace installcheck
