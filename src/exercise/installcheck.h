#pragma once

#include <QString>

// What starting needs of an installation, checked before any window shows:
// a damaged installation is named to the candidate (which file, what is
// wrong with it) instead of ending in a silent exit or a blank window. The
// checks only read, never write, and never wait on a file that is not a
// regular file.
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
// path ending in "/"; empty (and *problem set) when the file cannot be read
// or does not name a plain folder name.
QString dataFolderOf(const QString &programDir, Problem *problem);

// The installation in programDir: the program information file names a data
// folder, that folder can be opened, and the record folder can be written.
Problem checkInstallation(const QString &programDir);

// The question set last opened (questionset::openSet): its task file holds
// questions that each give their step count, its step file is long enough
// for them and holds step records, and the step text file can be read.
Problem checkOpenedSet();

// The candidate's message: the file named, what is wrong, what to do.
QString message(const Problem &problem);

// Shows the message in the system's notice when there is a problem; returns
// true when there is none.
bool report(const Problem &problem);

// The start of the program on the installation in programDir: checks it,
// opens question set setNo of its data folder and checks that set, showing
// the message of the first problem. Returns the data folder ("/" at the end)
// when the program can go on, else an empty string. Nothing is written.
QString startChecks(const QString &programDir, int setNo);

} // namespace installcheck
