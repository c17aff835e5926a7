// Question-set composition over a unit's task and step files and a list of
// codes as the record files hold them: the set written is always whole (one
// task line per question, exactly each question's announced steps) and never
// holds more than 500 questions.
#include "common/appstate.h"
#include "common/gbk.h"
#include "common/textrules.h"
#include "exercise/questionset.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Parts: codes, unit 0 task file, unit 0 step file, unit 1 task file,
    // unit 1 step file.
    const QList<QByteArray> p = fuzz::parts(fuzz::bytes(data, size), 5);
    const QString dir = fuzz::folder() + QStringLiteral("/set/");
    QDir().mkpath(dir);
    fuzz::writeFile(QStringLiteral("set/288870.mxy"), p[1]);
    fuzz::writeFile(QStringLiteral("set/288820.mxy"), p[2]);
    fuzz::writeFile(QStringLiteral("set/288871.mxy"), p[3]);
    fuzz::writeFile(QStringLiteral("set/288821.mxy"), p[4]);
    resetAppState();
    const int n = questionset::composeSet(dir, gbk::decode(p[0]).left(4000), 19);
    if (n < 0 || n > MaxQuestions || n != app().ex.QuestionCount)
        abort();
    const QStringList tasks =
        gbk::readLines(dir + QStringLiteral("288869.mxy"), filelimits::Kind::TaskFile);
    const QStringList steps =
        gbk::readLines(dir + QStringLiteral("288819.mxy"), filelimits::Kind::StepFile);
    // Task lines of composed questions are never blank, so every question
    // is read back; the step lines are exactly the announced ones.
    if (n > 0 && tasks.size() != n)
        abort();
    int announced = 0;
    for (const QString &line : tasks)
        announced += qMax(0, questionset::stepCount(line));
    if (n > 0 && questionset::buildFirstLines(tasks) != n)
        abort();
    if (announced != steps.size())
        abort();
    return 0;
}
