/*
 * Implements the shared benchmark helpers: timing quantiles, picking or writing the program
 * folder, opening a unit on a fresh state, flushing deferred deletions, waiting on events with a
 * time limit, and printing aligned result rows.
 */
#include "bench.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "engine/steprecord.h"
#include "exercise/questionset.h"
#include "samplebank/bank.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace bench {

double Sample::quantile(double q)
{
    if (ms.isEmpty())
        return 0;
    // The sort reorders ms in place, and later add() calls append unsorted, so each call sorts
    // again.
    std::sort(ms.begin(), ms.end());
    // Rounds to the nearest rank: with 5 samples and q = 0.5, i = int(0.5*4 + 0.5) = 2, the middle
    // one; qBound keeps any q outside 0..1 in range.
    const int i = qBound(0, int(q * (ms.size() - 1) + 0.5), int(ms.size()) - 1);
    return ms[i];
}

QString programFolder(const QString &given, QTemporaryDir &temp, QString *error)
{
    if (!given.isEmpty())
        return given;
    QString why;
    if (!temp.isValid()) {
        why = QStringLiteral("no temporary folder: %1").arg(temp.errorString());
    } else if (samplebank::writeSampleBank(temp.path(), &why)) {
        return temp.path();
    }
    *error = QStringLiteral("cannot write the sample bank: %1").arg(why);
    return QString();
}

QStringList openUnit(const QString &programDir, int unit)
{
    resetAppState();
    steps::dropStepTextCache();
    app().cfg.ProgramDir = programDir;
    app().cfg.DataDir = programDir + QStringLiteral("/tkdata/");
    app().ex.ExamMode = 2;
    // A result of 0 means the unit has no set, so no task lines are read.
    if (questionset::openUnit(app().cfg.DataDir, unit) == 0)
        return {};
    return gbk::readLines(app().ex.TaskFileName, filelimits::Kind::TaskFile);
}

void unloadEverything()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitFor(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer limit;
    limit.start();
    // Each pass blocks at most 5 ms, so the limit is checked often even when no events come.
    while (!done() && limit.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

void printHeader(QTextStream &out, int nameWidth, const QString &first, const QStringList &columns)
{
    // A negative width left-aligns the name; the numbers are right-aligned in 8 characters.
    out << QStringLiteral("%1").arg(first, -nameWidth);
    for (const QString &c : columns)
        out << QStringLiteral(" %1").arg(c, 8);
    out << "\n";
}

void printRow(QTextStream &out, int nameWidth, const QString &name, const QList<double> &values)
{
    out << QStringLiteral("%1").arg(name, -nameWidth);
    for (double v : values)
        out << QStringLiteral(" %1").arg(v, 8, 'f', 2);
    out << "\n";
}

} // namespace bench
