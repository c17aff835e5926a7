#include "home/updatecheck.h"

#include "common/datapath.h"
#include "common/gbk.h"
#include "common/safefile.h"
#include "engine/steprecord.h"
#include "exercise/installcheck.h"
#include "exercise/questionset.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using updatelist::FileKind;

namespace updatecheck {

namespace {

// The question set a set file belongs to: 288800 + n steps, 288850 + n
// tasks.
int setNumberOf(const QString &name)
{
    const int nn = name.mid(4, 2).toInt();
    return nn >= 50 ? nn - 50 : nn;
}

// The staged copy standing in for an installed path, when there is one.
QString stagedFor(const QList<Staged> &set, const QString &installed)
{
    const QString wanted = QFileInfo(installed).fileName();
    const QString folder = QFileInfo(installed).absolutePath();
    for (const Staged &f : set) {
        if (f.name.compare(wanted, Qt::CaseInsensitive) == 0 &&
            QFileInfo(f.installed).absolutePath() == folder)
            return f.staged;
    }
    return installed;
}

QString textTrouble(const QString &path, filelimits::Kind kind)
{
    QStringList lines;
    QString why;
    if (!gbk::readLines(path, kind, &lines, &why))
        return why;
    for (const QString &line : std::as_const(lines)) {
        if (!line.trimmed().isEmpty())
            return QString();
    }
    return QStringLiteral("没有内容");
}

QString programInfoTrouble(const QString &path, const QString &dataFolderName)
{
    installcheck::Problem problem;
    const QString folder = installcheck::dataFolderOf(QFileInfo(path).absolutePath(), &problem);
    if (folder.isEmpty())
        return problem.what;
    // The rest of the set was checked against the installed data folder; a
    // list that moves the bank elsewhere would leave it behind.
    if (QDir(folder).dirName() != dataFolderName)
        return QStringLiteral("换了题库文件夹");
    return QString();
}

} // namespace

filelimits::Kind limitOf(const Staged &file)
{
    using filelimits::Kind;
    switch (file.kind) {
    case FileKind::SetFile:
        // 288800 + n holds step records, 288850 + n task lines.
        return file.name.left(6).toInt() < 288850 ? Kind::StepFile : Kind::TaskFile;
    case FileKind::StepTexts:
        return Kind::StepTexts;
    case FileKind::PaperList:
        return Kind::PaperList;
    case FileKind::Table:
        return Kind::Table;
    case FileKind::Picture:
        return Kind::Picture;
    case FileKind::HelpPage:
        return Kind::HelpPage;
    case FileKind::ProgramInfo:
        return Kind::ProgramInfo;
    case FileKind::MenuFile:
        return Kind::MenuFile;
    case FileKind::Cursor:
        return Kind::Cursor;
    case FileKind::None:
        break;
    }
    return Kind::ModuleFile;
}

bool looksLikeWebPage(const QByteArray &head)
{
    qsizetype i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t' || head[i] == '\r' ||
                               head[i] == '\n' || head[i] == '\f'))
        ++i;
    if (i + 1 >= head.size() || head[i] != '<')
        return false;
    const char c = head[i + 1];
    return c == '!' || c == '?' || c == '/' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

QString refusalOf(const Staged &file, const QString &dataFolderName)
{
    QByteArray bytes;
    QString why;
    if (!safefile::read(file.staged, limitOf(file), &bytes, &why))
        return why;
    if (bytes.isEmpty())
        return QStringLiteral("是空文件");
    // Help pages are web pages; nothing else of the bank is.
    if (file.kind != FileKind::HelpPage && looksLikeWebPage(bytes.left(256)))
        return QStringLiteral("是网页，不是题库文件");
    switch (file.kind) {
    case FileKind::None:
        return QStringLiteral("不是题库文件");
    case FileKind::Picture: {
        QString error;
        if (steps::loadPicture(file.staged, &error).isNull())
            return QStringLiteral("不是可用的图片（%1）").arg(error);
        return QString();
    }
    case FileKind::Cursor: {
        QCursor cursor;
        return steps::loadCursorFile(file.staged, &cursor) ? QString()
                                                           : QStringLiteral("不是可用的光标文件");
    }
    case FileKind::ProgramInfo:
        return programInfoTrouble(file.staged, dataFolderName);
    case FileKind::PaperList:
        return installcheck::checkPaperListFile(file.staged, 0).what;
    case FileKind::SetFile:
    case FileKind::StepTexts:
    case FileKind::Table:
    case FileKind::MenuFile:
        return textTrouble(file.staged, limitOf(file));
    case FileKind::HelpPage:
        return QString();
    }
    return QString();
}

QStringList refusals(const QList<Staged> &set, const QString &dataDir,
                     const QString &dataFolderName)
{
    QStringList out;
    QSet<int> sets;
    for (const Staged &f : set) {
        const QString why = refusalOf(f, dataFolderName);
        if (!why.isEmpty())
            out.append(f.name + QStringLiteral("：") + why);
        if (f.kind == FileKind::SetFile)
            sets.insert(setNumberOf(f.name));
        else if (f.kind == FileKind::StepTexts)
            sets.insert(20);
    }
    if (!out.isEmpty())
        return out;
    // Each question set that changes, as the start-up check will read it:
    // its new files with the installed ones they go with.
    QList<int> numbers(sets.begin(), sets.end());
    std::sort(numbers.begin(), numbers.end());
    // The paper list as the start-up check will read it: the new list, or
    // the installed one, beside every unit the bank will then have.
    // A set that touches neither leaves that check as it was.
    int units = installcheck::bankUnits(dataDir);
    bool listTouched = false;
    for (const Staged &f : set)
        listTouched = listTouched || f.kind == FileKind::PaperList;
    for (const int n : std::as_const(numbers)) {
        if (n >= 20 && n < 20 + questionset::MaxBankUnits) {
            units = qMax(units, n - 20 + 1);
            listTouched = true;
        }
    }
    if (listTouched) {
        const QString installedList =
            datapath::resolve(QDir(dataDir).filePath(QStringLiteral("288891.mxy")));
        const installcheck::Problem p =
            installcheck::checkPaperListFile(stagedFor(set, installedList), units);
        if (!p.ok())
            out.append(QStringLiteral("288891.mxy：") + p.what);
    }
    for (const int n : std::as_const(numbers)) {
        questionset::SetFiles files = questionset::setFiles(dataDir, n);
        files.steps = stagedFor(set, files.steps);
        files.tasks = stagedFor(set, files.tasks);
        files.stepTexts = stagedFor(set, files.stepTexts);
        const installcheck::Problem p = installcheck::checkSet(files);
        if (!p.ok()) {
            QString name = QFileInfo(p.file).fileName();
            for (const Staged &f : set) {
                if (QDir::toNativeSeparators(f.staged) == p.file)
                    name = f.name;
            }
            out.append(name + QStringLiteral("：") + p.what);
        }
    }
    return out;
}

} // namespace updatecheck
