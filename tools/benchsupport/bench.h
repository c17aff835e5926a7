#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTemporaryDir;
class QTextStream;

// What the benchmarks share: samples of times, the program folder they run
// on, the opening of a unit's set, waiting on events and the result table.
namespace bench {

// Times in milliseconds.
struct Sample
{
    QList<double> ms;
    void add(qint64 ns) { ms.append(double(ns) / 1e6); }
    // The nearest-rank quantile (0.5 the median, 1 the largest); 0 when empty.
    double quantile(double q);
};

// The folder given on the command line or, without one, the sample bank
// written into temp; empty, with the reason in *error, when it cannot be
// written.
QString programFolder(const QString &given, QTemporaryDir &temp, QString *error);

// Opens a unit's own question set of the sample bank in practice mode, as an
// exercise does, with a fresh state; its task lines (empty: no such set).
QStringList openUnit(const QString &programDir, int unit);

// Unloads every window and lets the deletions happen.
void unloadEverything();

// Runs events until done() holds or limitMs have passed; done()'s last word.
bool waitFor(const std::function<bool()> &done, int limitMs);

// The result table: a first column of names this wide, then numbers.
void printHeader(QTextStream &out, int nameWidth, const QString &first, const QStringList &columns);
void printRow(QTextStream &out, int nameWidth, const QString &name, const QList<double> &values);

} // namespace bench
