#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// What the command-line tools share in reading their arguments: --help and
// -h print the usage and end the tool with status 0; an option the tool does
// not take, a missing value, a folder it reads that is not there or a number
// that is none end it with one line on stderr and status 2, as do a folder
// without the question bank it is to read and a question or step the bank
// does not have. A tool that fails at what it was asked ends with one line
// on stderr and status 1. The command line is read before the application
// object is made: help needs no display, and a refused command line has
// done nothing at all (Qt's own options, such as -platform, are not taken;
// QT_QPA_PLATFORM is).
namespace cmdline {

// The exit status of a command line the tool refuses.
constexpr int Refused = 2;
// The exit status of a tool that ran and failed at what it was asked (or,
// for a check, found what it lists): never that of a refusal, so that a
// script can tell a mistyped command line from a failure.
constexpr int Failed = 1;

// The options a tool takes: flags stand alone, valued options take the
// argument after them. A tool that takes no other argument says so with
// noPositional; the others count theirs, which depend on their options.
struct Options
{
    QStringList flags;
    QStringList valued;
    bool noPositional = false;
};

struct Parsed
{
    QStringList positional;
    QList<QPair<QString, QString>> options; // in the order given; flags with no value
    bool has(const QString &name) const;
    QString value(const QString &name) const; // the last one given
    QStringList values(const QString &name) const;
};

// Reads the command line. With --help or -h anywhere, prints usage on
// stdout: nullopt and *status 0. An argument that begins with "-" and is no
// option of the tool is refused, so that a mistyped option is never taken
// for a folder to write into: nullopt and *status Refused, after the
// one-line refusal.
std::optional<Parsed> read(int argc, char **argv, const QString &tool, const QString &usage,
                           const Options &options, int *status);

// Prints "tool: why (tool --help)" on stderr; returns Refused.
int refuse(const QString &tool, const QString &why);

// Prints "tool: what" on stderr; returns Failed.
int fail(const QString &tool, const QString &what);

// Why path cannot be a folder the tool reads (empty when it can).
QString folderTrouble(const QString &path);

// text as a whole number of at least 1; nullopt when it is none.
std::optional<int> positiveNumber(const QString &text);

// For a tool that draws windows, before its application object: the
// offscreen platform unless one is named, and none of its notes that it
// cannot raise a window or grab the keyboard (the simulated window and the
// question bar raise themselves at every step they lay out, which says
// nothing to the one who runs the tool).
void useOffscreen();

} // namespace cmdline
