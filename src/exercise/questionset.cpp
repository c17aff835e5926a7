#include "questionset.h"

#include "common/appstate.h"
#include "common/gbk.h"
#include "common/textrules.h"

namespace questionset {

int stepCount(const QString &taskLine)
{
    return textrules::ValInt(textrules::Mid(taskLine, 5, 2));
}

QString taskText(const QString &taskLine)
{
    if (textrules::Mid(taskLine, 7, 7) == QLatin1String("picture"))
        return textrules::MidToEnd(taskLine, 20);
    QString text = textrules::MidToEnd(taskLine, 7);
    text.replace(QLatin1Char('|'), QStringLiteral("\r\n"));
    return text;
}

int buildFirstLines(const QStringList &taskLines)
{
    auto &ex = app().ex;
    int first = 1;
    int count = 0;
    for (const QString &line : taskLines) {
        if (textrules::Trim(line).isEmpty() || count >= MaxQuestions)
            break;
        ++count;
        ex.QuestionFirstLine[count] = first;
        first += stepCount(line);
    }
    ex.QuestionCount = count;
    return count;
}

int openSet(const QString &dataDir, int setNo)
{
    auto &ex = app().ex;
    QString dir = dataDir;
    if (!dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    ex.StepFileName = dir + QString::number(288800 + setNo) + QStringLiteral(".mxy");
    ex.TaskFileName = dir + QString::number(288850 + setNo) + QStringLiteral(".mxy");
    ex.StepTextFileName = dir + QStringLiteral("288890.mxy");
    ex.CurQuestion = 1;
    ex.CurStep = 1;
    return buildFirstLines(gbk::readLines(ex.TaskFileName));
}

int openUnit(const QString &dataDir, int unit)
{
    return openSet(dataDir, 20 + unit);
}

} // namespace questionset
