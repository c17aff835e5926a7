#include "installcheck.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/infocode.h"
#include "common/safefile.h"
#include "common/textrules.h"
#include "exercise/questionset.h"
#include "exercise/records.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace installcheck {

namespace {

Problem problem(const QString &kind, const QString &file, const QString &what)
{
    return Problem{kind, QDir::toNativeSeparators(file), what};
}

// A folder the program must read; an empty text when it can.
QString folderTrouble(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("不存在");
    if (!info.isDir())
        return QStringLiteral("不是文件夹");
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("无法打开（没有读取权限）");
    return QString();
}

// A folder without any write permission is read-only even to a user whom
// the system would let write (the administrator).
bool readOnly(const QFileInfo &folder)
{
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !folder.isWritable() || !(folder.permissions() & writeBits);
}

const QString RecordFolderKind = QStringLiteral("记录文件夹");

// A missing record folder that cannot be made, and why.
Problem recordFolderNotMade(const QString &records, const QString &reason)
{
    return problem(RecordFolderKind, records,
                   QStringLiteral("不存在，也无法建立（%1），练习记录无法保存").arg(reason));
}

// Reads a whole file that must hold text; false with *why when it cannot
// be read or is empty.
bool readText(const QString &path, filelimits::Kind kind, QStringList *lines, QString *why)
{
    if (!gbk::readLines(path, kind, lines, why))
        return false;
    if (lines->isEmpty()) {
        *why = QStringLiteral("是空文件");
        return false;
    }
    return true;
}

bool isStepRecord(const QString &line)
{
    // Every record names its screen picture by six digits at columns 12-17.
    const QString screen = textrules::Mid(line, 12, 6);
    if (screen.size() != 6)
        return false;
    for (QChar c : screen) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QString programInfoPath(const QString &programDir)
{
    return QDir(programDir).filePath(QStringLiteral("ver.txt"));
}

QString recordFolderPath(const QString &programDir)
{
    // Named without its closing separator, as the candidate is told it.
    return records::folderOf(programDir).chopped(1);
}

QString dataFolderOf(const QString &programDir, Problem *trouble)
{
    const QString kind = QStringLiteral("程序信息文件");
    const QString info = programInfoPath(programDir);
    QByteArray bytes;
    QString why;
    if (!safefile::read(info, filelimits::Kind::ProgramInfo, &bytes, &why)) {
        *trouble = problem(kind, info, why);
        return QString();
    }
    if (bytes.isEmpty()) {
        *trouble = problem(kind, info, QStringLiteral("是空文件"));
        return QString();
    }
    const QList<QByteArray> raw = bytes.split('\n');
    QByteArray line = raw.size() >= 3 ? raw[2] : QByteArray();
    while (line.endsWith('\r'))
        line.chop(1);
    const QString folder = textrules::Trim(infocode::decodeLine(line));
    if (folder.isEmpty()) {
        *trouble = problem(kind, info, QStringLiteral("已损坏：第3行没有写明题库文件夹"));
        return QString();
    }
    if (!datapath::isPlainName(folder)) {
        *trouble =
            problem(kind, info, QStringLiteral("已损坏：第3行的“%1”不是一个文件夹名").arg(folder));
        return QString();
    }
    // Written for a file system that ignores case: the folder that is there
    // under the name in any letters.
    return datapath::resolve(QDir(programDir).filePath(folder)) + u'/';
}

Problem checkProgramFolder(const QString &programDir)
{
    Problem trouble;
    dataFolderOf(programDir, &trouble);
    return trouble;
}

Problem checkInstallation(const QString &programDir)
{
    Problem trouble;
    const QString data = dataFolderOf(programDir, &trouble);
    if (data.isEmpty())
        return trouble;
    const QString dataDir = data.chopped(1);
    const QString why = folderTrouble(dataDir);
    if (!why.isEmpty())
        return problem(QStringLiteral("题库文件夹"), dataDir, why);

    // Unit u is the question set 20 + u; 288890 after the last unit is the
    // step text file. The first unit must be there, any other one that is
    // there must be whole.
    for (int unit = 0; unit < questionset::MaxBankUnits; ++unit) {
        const questionset::SetFiles files = questionset::setFiles(data, 20 + unit);
        if (unit > 0 && !QFileInfo::exists(datapath::resolve(files.tasks)) &&
            !QFileInfo::exists(datapath::resolve(files.steps)))
            continue;
        const Problem p = checkSet(files);
        if (!p.ok())
            return p;
    }

    if (const Problem p = checkPaperList(data); !p.ok())
        return p;
    return checkRecordFolder(programDir);
}

Problem checkRecordFolder(const QString &programDir)
{
    // The start makes a missing record folder; one that cannot take the
    // candidate's records would lose them, and so would one that cannot be
    // made (the lock asked for in it would name a file that is not there).
    const QString records = recordFolderPath(programDir);
    const QFileInfo recordInfo(records);
    if (!recordInfo.exists()) {
        // Made without its parents: a program folder moved away while the
        // program ran is not made again, empty, in its old place.
        if (!QFileInfo(programDir).isDir())
            return recordFolderNotMade(records, QStringLiteral("软件文件夹不存在"));
        if (readOnly(QFileInfo(programDir)))
            return recordFolderNotMade(records, QStringLiteral("软件文件夹是只读的"));
        return Problem();
    }
    QString recordsWhy = folderTrouble(records);
    if (recordsWhy.isEmpty() && readOnly(recordInfo))
        recordsWhy = QStringLiteral("是只读的，练习记录无法保存");
    if (!recordsWhy.isEmpty())
        return problem(RecordFolderKind, records, recordsWhy);
    return Problem();
}

Problem makeRecordFolder(const QString &programDir)
{
    if (const Problem p = checkRecordFolder(programDir); !p.ok())
        return p;
    const QString records = recordFolderPath(programDir);
    if (QFileInfo::exists(records) || ::mkdir(QFile::encodeName(records).constData(), 0777) == 0)
        return Problem();
    const int e = errno;
    // Another start may have made it meanwhile.
    if (e == EEXIST && QFileInfo(records).isDir())
        return Problem();
    if (e == ENOSPC || e == EDQUOT)
        return recordFolderNotMade(records, QStringLiteral("磁盘已满"));
    if (e == EACCES || e == EPERM || e == EROFS)
        return recordFolderNotMade(records, QStringLiteral("软件文件夹是只读的"));
    return recordFolderNotMade(records, QString::fromLocal8Bit(std::strerror(e)));
}

int bankUnits(const QString &dataDir)
{
    // One look at the folder; its names are matched without regard to case,
    // as the bank's files are looked up.
    QSet<QString> names;
    for (const QString &name : QDir(datapath::resolve(dataDir)).entryList(QDir::Files))
        names.insert(name.toLower());
    int units = 0;
    for (int unit = 0; unit < questionset::MaxBankUnits; ++unit) {
        const questionset::SetFiles files = questionset::setFiles(dataDir, 20 + unit);
        if (names.contains(QFileInfo(files.tasks).fileName().toLower()) ||
            names.contains(QFileInfo(files.steps).fileName().toLower()))
            units = unit + 1;
    }
    return units;
}

Problem checkPaperListFile(const QString &path, int bankUnits)
{
    const QString kind = QStringLiteral("试卷列表文件");
    QStringList lines;
    QString why;
    if (!readText(path, filelimits::Kind::PaperList, &lines, &why))
        return problem(kind, path, why);
    const int listed = textrules::numericInt(textrules::Mid(textrules::Trim(lines.first()), 3, 2));
    const int units = qMax(listed, bankUnits);
    // Units the count line gives: its leading pairs of two digits that count
    // some questions.
    const QString counts = lines.value(1);
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    int given = 0;
    for (qsizetype k = 0; k + 2 <= counts.size(); k += 2) {
        if (!digit(counts[k]) || !digit(counts[k + 1]) || counts.mid(k, 2) == u"00")
            break;
        ++given;
    }
    if (given == 0)
        return problem(kind, path, QStringLiteral("已损坏：第2行没有写明各单元的题数"));
    if (given < units) {
        return problem(kind, path,
                       QStringLiteral("已损坏：第2行只写明了%1个单元的题数，题库有%2个单元")
                           .arg(given)
                           .arg(units));
    }
    return Problem();
}

Problem checkPaperList(const QString &dataDir)
{
    return checkPaperListFile(
        datapath::resolve(QDir(dataDir).filePath(QStringLiteral("288891.mxy"))),
        bankUnits(dataDir));
}

Problem checkSet(const questionset::SetFiles &files)
{
    QString why;

    const QString taskKind = QStringLiteral("题目文件");
    const QString taskFile = datapath::resolve(files.tasks);
    QStringList tasks;
    if (!readText(taskFile, filelimits::Kind::TaskFile, &tasks, &why))
        return problem(taskKind, taskFile, why);
    // Questions run to the first blank line, as the set is read.
    int questions = 0;
    int steps = 0;
    for (const QString &line : std::as_const(tasks)) {
        if (textrules::Trim(line).isEmpty() || questions >= MaxQuestions)
            break;
        ++questions;
        const int n = questionset::stepCount(line);
        if (n < 1) {
            return problem(taskKind, taskFile,
                           QStringLiteral("已损坏：第%1行没有写明题目的步数").arg(questions));
        }
        steps += n;
    }
    if (questions == 0)
        return problem(taskKind, taskFile, QStringLiteral("已损坏：第1行不是题目"));

    const QString stepKind = QStringLiteral("步骤文件");
    const QString stepFile = datapath::resolve(files.steps);
    QStringList records;
    if (!readText(stepFile, filelimits::Kind::StepFile, &records, &why))
        return problem(stepKind, stepFile, why);
    if (records.size() < steps) {
        return problem(
            stepKind, stepFile,
            QStringLiteral("不完整：题目共有%1步，文件只有%2行").arg(steps).arg(records.size()));
    }
    for (int i = 0; i < steps; ++i) {
        if (!isStepRecord(records.at(i)))
            return problem(stepKind, stepFile,
                           QStringLiteral("已损坏：第%1行不是步骤记录").arg(i + 1));
    }

    const QString textKind = QStringLiteral("步骤文字文件");
    const QString textFile = datapath::resolve(files.stepTexts);
    QStringList texts;
    if (!readText(textFile, filelimits::Kind::StepTexts, &texts, &why))
        return problem(textKind, textFile, why);
    return Problem();
}

Problem checkOpenedSet()
{
    const auto &ex = app().ex;
    return checkSet({ex.StepFileName, ex.TaskFileName, ex.StepTextFileName});
}

QString problemText(const Problem &p)
{
    return QStringLiteral("%1“%2”%3").arg(p.kind, p.file, p.what);
}

QString message(const Problem &p)
{
    return QStringLiteral("考试练习系统无法开始：\r\n%1。\r\n\r\n"
                          "请重新安装考试练习系统，或请老师检查题库。")
        .arg(problemText(p));
}

bool report(const Problem &p)
{
    if (p.ok())
        return true;
    platform::services().prompt->inform(nullptr, QStringLiteral("系统提示"), message(p));
    return false;
}

bool startChecks(const QString &programDir)
{
    return report(checkInstallation(programDir));
}

} // namespace installcheck
