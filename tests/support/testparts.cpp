/*
 * Decides whether the current test case belongs to this part of a split run: the part comes from
 * EXAMSIM_TEST_PART, and ours counts its calls to deal cases round-robin, keeping a group's first
 * assignment for its later cases.
 */
#include "testparts.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtGlobal>
#include <QtTest>

#include <cstdio>

namespace testparts {

namespace {

struct Part
{
    int part = 1;
    int parts = 1;
};

Part partOfThisRun()
{
    const QByteArray given = qgetenv("EXAMSIM_TEST_PART");
    if (given.isEmpty())
        return {};
    const QList<QByteArray> fields = given.split('/');
    bool partOk = false;
    bool partsOk = false;
    // A missing field reads as empty, so its toInt fails and the check below stops the run.
    const Part p{fields.value(0).toInt(&partOk), fields.value(1).toInt(&partsOk)};
    // A part named wrongly would leave cases of the test to no part.
    if (fields.size() != 2 || !partOk || !partsOk || p.parts < 1 || p.part < 1 || p.part > p.parts)
        qFatal("EXAMSIM_TEST_PART is k/n with 1 <= k <= n, not \"%s\"", given.constData());
    return p;
}

} // namespace

bool ours(const char *group)
{
    static const Part p = partOfThisRun();
    static const bool listOnly = qEnvironmentVariableIsSet("EXAMSIM_TEST_PART_LIST");
    static int cases = 0;
    static QHash<QByteArray, int> groupParts; // group -> index of the part that runs it
    // Cases are dealt round-robin by call count: with three parts, the fifth call gives cases 4,
    // so 4 % 3 = 1, which is part 2.
    int runBy = cases++ % p.parts;
    if (group) {
        const auto known = groupParts.constFind(QByteArray(group));
        if (known == groupParts.constEnd())
            groupParts.insert(QByteArray(group), runBy);
        else
            runBy = known.value();
    }
    const bool taken = runBy == p.part - 1;
    if (!listOnly)
        return taken;
    if (taken) {
        const char *tag = QTest::currentDataTag();
        std::fprintf(stderr, "testparts: %s%s%s\n", QTest::currentTestFunction(), tag ? " " : "",
                     tag ? tag : "");
    }
    // In list mode every case is skipped; the taken ones are only printed.
    return false;
}

} // namespace testparts
