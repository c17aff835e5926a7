// A unit's task file with its step file, as a question set is composed,
// opened and checked from them. Input: task file, "@@@@" line, step file,
// "@@@@" line, the list of question codes.
#include "common/appstate.h"
#include "common/gbk.h"
#include "exercise/installcheck.h"
#include "exercise/questionset.h"

#include "fuzzsupport.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = fuzz::parts(fuzz::bytes(data, size), 3);
    const QString dir = fuzz::folder() + QStringLiteral("/data/");
    QDir().mkpath(dir);
    fuzz::writeFile(QStringLiteral("data/288870.mxy"), parts[0]);
    fuzz::writeFile(QStringLiteral("data/288820.mxy"), parts[1]);
    fuzz::writeFile(QStringLiteral("data/288890.mxy"), "001text\r\n");

    resetAppState();
    const QStringList tasks = gbk::splitLines(gbk::decode(parts[0]));
    for (const QString &line : tasks) {
        questionset::stepCount(line);
        questionset::taskText(line);
    }
    const int count = questionset::openUnit(dir, 0);
    const auto &ex = app().ex;
    if (count != ex.QuestionCount || count < 0 || count > MaxQuestions || count > tasks.size())
        abort();
    installcheck::checkOpenedSet();

    // A composed set holds only whole questions: its own check finds its
    // steps complete, whatever the unit's files were.
    const QString codes = QString::fromLatin1(parts[2].left(400));
    // A composition that yields no question leaves the set it came from as
    // it was; one that yields questions is the set from then on.
    const int before = ex.QuestionCount;
    QString writeError;
    const int composed = questionset::composeSet(dir, codes, 1, &writeError);
    if (composed < 0 || composed > MaxQuestions)
        abort();
    if (composed > 0 && composed != ex.QuestionCount)
        abort();
    if (composed == 0 && writeError.isEmpty() && ex.QuestionCount != before)
        abort();
    if (composed > 0) {
        questionset::openSet(dir, 1);
        const installcheck::Problem p = installcheck::checkOpenedSet();
        if (!p.ok() && p.what.contains(QStringLiteral("不完整")))
            abort();
    }
    return 0;
}
