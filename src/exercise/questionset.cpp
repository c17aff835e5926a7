#include "questionset.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/modzcb.h"
#include "common/safefile.h"
#include "common/textrules.h"
#include "platform/platform.h"

#include <QHash>
#include <QRegularExpression>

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

SetFiles setFiles(const QString &dataDir, int setNo)
{
    QString dir = dataDir;
    if (!dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    return {dir + QString::number(288800 + setNo) + QStringLiteral(".mxy"),
            dir + QString::number(288850 + setNo) + QStringLiteral(".mxy"),
            dir + QStringLiteral("288890.mxy")};
}

int openSet(const QString &dataDir, int setNo)
{
    auto &ex = app().ex;
    const SetFiles files = setFiles(dataDir, setNo);
    ex.StepFileName = files.steps;
    ex.TaskFileName = files.tasks;
    ex.StepTextFileName = files.stepTexts;
    ex.CurQuestion = 1;
    ex.CurStep = 1;
    return buildFirstLines(gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile));
}

int openUnit(const QString &dataDir, int unit)
{
    return openSet(dataDir, 20 + unit);
}

namespace {

QString withSeparator(const QString &dir)
{
    if (dir.endsWith(u'/') || dir.endsWith(u'\\'))
        return dir;
    return dir + u'/';
}

// A unit's two files, read once per composition: the task lines and the step
// lines as bytes, and where each item's block begins.
struct UnitFiles
{
    bool ok = false;
    QList<QByteArray> tasks;
    QList<QByteArray> steps;
    QList<int> firstLine; // item k (from 1) at index k - 1: its first step line
    QList<int> stepCount;
};

// Characters 5 and 6 of a task line. The code in front is plain digits, so
// the bytes are the characters; a line with other bytes there is decoded.
int taskStepCount(const QByteArray &line)
{
    const QByteArray head = line.left(6);
    for (char c : head)
        if (uchar(c) >= 0x80)
            return textrules::numericInt(textrules::Mid(gbk::decode(line), 5, 2));
    return textrules::numericInt(QString::fromLatin1(head.mid(4, 2)));
}

UnitFiles readUnit(const QString &dir, int unit)
{
    UnitFiles u;
    if (!gbk::readByteLines(dir + QString::number(288870 + unit) + QStringLiteral(".mxy"),
                            filelimits::Kind::TaskFile, &u.tasks) ||
        !gbk::readByteLines(dir + QString::number(288820 + unit) + QStringLiteral(".mxy"),
                            filelimits::Kind::StepFile, &u.steps))
        return u;
    u.ok = true;
    int first = 1;
    for (const QByteArray &line : u.tasks) {
        const int count = taskStepCount(line);
        u.firstLine.append(first);
        u.stepCount.append(count);
        first += qMax(0, count);
    }
    return u;
}

void reportSkipped(qint32 number, const QString &why)
{
    ModZCB::ReportError(QStringLiteral("initshiti"), number, why, QString());
}

} // namespace

int composeSet(const QString &dataDir, const QString &codes, int setNo, QString *writeError)
{
    auto &ex = app().ex;
    if (writeError)
        writeError->clear();
    if (setNo < 0 || setNo >= ComposedSets) {
        reportSkipped(9, QStringLiteral("题组编号超出范围：%1").arg(setNo));
        return 0;
    }
    const QString dir = withSeparator(dataDir);
    // Unit files exist for the bank's units only: past them the numbers
    // 288820 + unit and 288870 + unit name other files of the bank (the
    // step texts, the paper list, the module file). Without a known count
    // the units are those a bank can have.
    const int unitCount = ex.UnitCount > 0 ? qMin(ex.UnitCount, MaxBankUnits) : MaxBankUnits;

    // Whole codes of four characters; a short last group is read as far as
    // it goes when the list's length gives it a place (6 characters are two
    // codes, 10 are two: the count is rounded half to even).
    const int groups = int(textrules::roundHalfEven(double(codes.size()) / 4.0));
    QHash<int, UnitFiles> units;
    QByteArray taskOut;
    QByteArray stepOut;
    QList<int> composed;
    int count = 0;
    for (int i = 1; i <= groups; ++i) {
        const QString group = codes.mid(4 * (i - 1), 4);
        const int code = textrules::numericInt(group);
        if (count >= MaxQuestions) {
            reportSkipped(
                9, QStringLiteral("题目超过%1道，其余略去：%2").arg(MaxQuestions).arg(group));
            break;
        }
        const int unit = code / 100;
        const int item = code % 100;
        if (code < 0 || unit >= unitCount) {
            reportSkipped(9, QStringLiteral("题号无效：%1").arg(group));
            continue;
        }
        auto it = units.find(unit);
        if (it == units.end())
            it = units.insert(unit, readUnit(dir, unit));
        const UnitFiles &u = it.value();
        if (!u.ok) {
            reportSkipped(53, QStringLiteral("单元%1的题目文件不存在：%2").arg(unit).arg(group));
            continue;
        }
        // A blank task line ends a set when it is read, so it is no question.
        if (item < 1 || item > u.tasks.size() || u.tasks[item - 1].trimmed().isEmpty()) {
            reportSkipped(9, QStringLiteral("单元%1没有第%2题：%3").arg(unit).arg(item).arg(group));
            continue;
        }
        // A question without steps would be played on the next one's.
        const int first = u.firstLine[item - 1];
        const int steps = u.stepCount[item - 1];
        if (steps < 1) {
            reportSkipped(
                9, QStringLiteral("单元%1第%2题没有步骤：%3").arg(unit).arg(item).arg(group));
            continue;
        }
        if (first - 1 + steps > u.steps.size()) {
            reportSkipped(
                62, QStringLiteral("单元%1第%2题的步骤不全：%3").arg(unit).arg(item).arg(group));
            continue;
        }
        taskOut += u.tasks[item - 1];
        taskOut += "\r\n";
        for (int k = 0; k < steps; ++k) {
            stepOut += u.steps[first - 1 + k];
            stepOut += "\r\n";
        }
        ++count;
        composed.append(code);
    }
    // No question, no set: the set that runs now (its files, count and
    // codes) stays as it is. A refused review must not leave the exam it
    // came from without questions.
    if (count == 0)
        return 0;

    // A set that cannot be written whole is no set, and it changes nothing:
    // the set that runs may be this very set number (a random paper's 19 and
    // the review of its not-completed questions), so its two files and its
    // count and codes stay together as they were.
    safefile::Change change(intentRule());
    change.write(dir + QString::number(288800 + setNo) + QStringLiteral(".mxy"), stepOut);
    change.write(dir + QString::number(288850 + setNo) + QStringLiteral(".mxy"), taskOut);
    if (change.commit() != safefile::Landed::Done) {
        const QString error = change.troubleText();
        reportSkipped(75, QStringLiteral("无法写入题组文件：%1").arg(error));
        if (writeError)
            *writeError = error;
        return 0;
    }
    for (int i = 1; i <= count; ++i)
        ex.QuestionCode[i] = composed[i - 1];
    ex.QuestionCount = count;
    return count;
}

safefile::IntentRule intentRule()
{
    const auto allows = [](bool remove, const QString &target) {
        // The step files 288800 to 288819 and the task files 288850 to
        // 288869, in any letter case (a file found under another case is
        // written under its own name).
        static const QRegularExpression setFile(QStringLiteral("^2888[0156][0-9]\\.mxy$"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (!setFile.match(target).hasMatch())
            return QStringLiteral("“%1”不是题组文件").arg(target);
        if (remove)
            return QStringLiteral("题组文件“%1”不会被删除").arg(target);
        return QString();
    };
    // Its intent names two files: far within what a record change's may.
    return {.allows = allows,
            .files = filelimits::Kind::StepFile,
            .intent = filelimits::Kind::RecordIntent,
            .replacesUnreadable = true,
            .mend = nullptr};
}

namespace {

// The rule as a start finishes by it. It reads nothing, and only a
// composition keeps its intent in the data folder, unless that folder is
// the program folder itself, where an update keeps its own: elsewhere what
// the rule refuses no later start accepts, and such an intent is given up.
safefile::IntentRule finishRule(const QString &dataDir, const QString &programDir)
{
    safefile::IntentRule rule = intentRule();
    rule.refusesForGood = !programDir.isEmpty() && !safefile::sameFolder(dataDir, programDir);
    return rule;
}

} // namespace

bool finishComposition(const QString &dataDir, QString *problem)
{
    return safefile::finishChanges(datapath::resolve(dataDir),
                                   finishRule(dataDir, app().cfg.ProgramDir), problem);
}

void finishCompositionAtStart(const QString &dataDir, const QString &programDir)
{
    const safefile::Left left =
        safefile::finishLeftChange(datapath::resolve(dataDir), finishRule(dataDir, programDir));
    // A composed set is written whole each time it is composed, before it
    // is opened: whatever a change given up left of one is not read again.
    const QString text = safefile::noticeOf(
        left, {.waiting = QStringLiteral("上次组成的题目没有完成：\r\n%1。\r\n\r\n"
                                         "下次启动时会再试着完成它。"
                                         "如果每次启动都这样，请老师检查题库文件夹。"),
               .givenUp = QStringLiteral("上次组成的题目没有完成，也无法再完成：\r\n%1。\r\n\r\n"
                                         "这些题组文件会在下次组成题目时重新写出。"),
               .unproven = QStringLiteral(
                   "上次组成的题目其余的部分已经完成，但有的文件无法确定是否已经写好："
                   "\r\n%1。\r\n\r\n"
                   "这些题组文件会在下次组成题目时重新写出。")});
    if (text.isEmpty())
        return;
    if (platform::Prompt *prompt = platform::services().prompt)
        prompt->inform(nullptr, QStringLiteral("系统提示"), text);
}

} // namespace questionset
