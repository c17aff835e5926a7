#include "home/updatecheck.h"

#include "common/datapath.h"
#include "common/gbk.h"
#include "common/picturefile.h"
#include "common/safefile.h"
#include "engine/steprecord.h"
#include "engine/stepscreen.h"
#include "exercise/installcheck.h"
#include "exercise/questionset.h"
#include "home/helpview.h"
#include "judge/menufile.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMap>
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
            safefile::sameFolder(QFileInfo(f.installed).absolutePath(), folder))
            return f.staged;
    }
    return installed;
}

// True when the bytes hold the markup that begins a web page anywhere.
bool hasPageMarkup(const QByteArray &head)
{
    const QByteArray lower = head.toLower();
    for (const char *mark : {"<html", "<!doctype", "<head", "<body"}) {
        if (lower.contains(mark))
            return true;
    }
    return false;
}

// Why bytes cannot be one of the bank's text files, which are lines in the
// bank's character code: a web page (its markup anywhere near the top, as
// a gateway's error text followed by its page), a text of two or four bytes
// a character (its byte-order mark, or NUL bytes) or no line at all.
QString textTrouble(const QByteArray &bytes, QStringList *lines)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return QStringLiteral("是UTF-16或UTF-32编码的文字，不是题库文件");
    if (looksLikeWebPage(bytes.left(256)) || hasPageMarkup(bytes.left(1024)))
        return QStringLiteral("是网页，不是题库文件");
    if (bytes.contains('\0'))
        return QStringLiteral("含有空字符，不是文字文件");
    *lines = gbk::splitLines(gbk::decode(bytes));
    for (const QString &line : std::as_const(*lines)) {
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
    // list that moves the bank elsewhere would leave it behind. The same name
    // in other letters is the same folder: folders are looked up without
    // regard to case.
    if (QDir(folder).dirName().compare(dataFolderName, Qt::CaseInsensitive) != 0)
        return QStringLiteral("换了题库文件夹");
    return QString();
}

// The step text lines and tab table lines that the bank's steps read, as
// the bank will be with the set installed, must be there: a text line
// beyond the end reads as the file's last text, a short tab line leaves the
// dialog's tabs and back button without their places.
QStringList referenceTroubles(const QList<Staged> &set, const QString &dataDir)
{
    int highestText = 0;
    QString textUser;
    QMap<int, QString> tabUsers; // tab table entry -> the first step using it
    for (int unit = 0; unit < questionset::MaxBankUnits; ++unit) {
        const QString installed = questionset::setFiles(dataDir, 20 + unit).steps;
        QStringList records;
        if (!gbk::readLines(stagedFor(set, installed), filelimits::Kind::StepFile, &records))
            continue;
        const QString name = QFileInfo(installed).fileName();
        for (int i = 0; i < records.size(); ++i) {
            const StepRecord rec(records.at(i));
            const QString user = QStringLiteral("%1第%2行").arg(name).arg(i + 1);
            for (const int n : rec.textLinesRead()) {
                if (n > highestText) {
                    highestText = n;
                    textUser = user;
                }
            }
            const int entry = rec.hasDialogTabs() ? stepscreen::tabTableEntry(rec) : -1;
            if (entry >= 0 && !tabUsers.contains(entry))
                tabUsers.insert(entry, user);
        }
    }
    QStringList out;
    const QString texts = questionset::setFiles(dataDir, 20).stepTexts;
    const int textLines =
        int(gbk::readLines(stagedFor(set, texts), filelimits::Kind::StepTexts).size());
    if (textLines < highestText) {
        out.append(QStringLiteral("%1：不完整：只有%2行，%3用到第%4行")
                       .arg(QFileInfo(texts).fileName())
                       .arg(textLines)
                       .arg(textUser)
                       .arg(highestText));
    }
    const QString tabName = QStringLiteral("288906.mxy");
    const QStringList tabs =
        steps::readTable(stagedFor(set, datapath::resolve(QDir(dataDir).filePath(tabName))),
                         stepscreen::TabTableLines);
    for (auto it = tabUsers.cbegin(); it != tabUsers.cend(); ++it) {
        const QString why = stepscreen::tabLineTrouble(tabs.at(it.key()));
        if (!why.isEmpty()) {
            out.append(QStringLiteral("%1：第%2行%3（%4用到它）")
                           .arg(tabName)
                           .arg(it.key() + 1)
                           .arg(why, it.value()));
        }
    }
    return out;
}

// A one-pixel picture is read only beside the picture it was made from
// (see picturefile): that picture, new in the set or the installed one, must
// be its source, or the one-pixel picture would never be shown.
QStringList onePixelTroubles(const QList<Staged> &set)
{
    QStringList out;
    for (const Staged &flat : set) {
        const QString denseInstalled = picturefile::densePath(flat.installed);
        if (flat.kind != FileKind::Picture || denseInstalled.isEmpty())
            continue;
        QString dense = datapath::resolve(denseInstalled);
        for (const Staged &f : set) {
            if (f.installed.compare(denseInstalled, Qt::CaseInsensitive) == 0)
                dense = f.staged;
        }
        QByteArray denseBytes;
        QByteArray flatBytes;
        QString why;
        if (!safefile::read(dense, filelimits::Kind::Picture, &denseBytes, &why))
            why = QStringLiteral("它所在的图片 %1 不可用（%2）")
                      .arg(QFileInfo(denseInstalled).fileName(), why);
        else if (safefile::read(flat.staged, filelimits::Kind::Picture, &flatBytes, &why))
            why = picturefile::onePixelTrouble(flatBytes, denseBytes);
        if (!why.isEmpty())
            out.append(flat.name + QStringLiteral("：") + why);
    }
    return out;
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
    if ((file.kind == FileKind::Picture || file.kind == FileKind::Cursor) &&
        looksLikeWebPage(bytes.left(256)))
        return QStringLiteral("是网页，不是题库文件");
    switch (file.kind) {
    case FileKind::None:
        return QStringLiteral("不是题库文件");
    case FileKind::Picture: {
        QString error;
        if (picturefile::decodeWhole(bytes, &error).isNull())
            return QStringLiteral("不是可用的图片（%1）").arg(error);
        return QString();
    }
    case FileKind::Cursor: {
        QCursor cursor;
        return steps::loadCursorFile(file.staged, &cursor) ? QString()
                                                           : QStringLiteral("不是可用的光标文件");
    }
    case FileKind::HelpPage:
        // Help pages are web pages; nothing else of the bank is.
        return home::HelpView::pageTrouble(bytes);
    default:
        break;
    }
    QStringList lines;
    why = textTrouble(bytes, &lines);
    if (!why.isEmpty())
        return why;
    switch (file.kind) {
    case FileKind::ProgramInfo:
        return programInfoTrouble(file.staged, dataFolderName);
    case FileKind::PaperList:
        return installcheck::checkPaperListFile(file.staged, 0).what;
    case FileKind::MenuFile:
        return menufile::fileTrouble(lines);
    case FileKind::Table:
        // The tab table's lines are checked by the steps that use them.
        return file.name.compare(QLatin1String("288905.mxy"), Qt::CaseInsensitive) == 0
                   ? stepscreen::styleTableTrouble(lines)
                   : QString();
    default:
        // Question sets and the step texts are checked together below.
        return QString();
    }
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
    out.append(onePixelTroubles(set));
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
    bool referencesTouched = false;
    for (const Staged &f : set) {
        referencesTouched = referencesTouched || f.kind == FileKind::StepTexts ||
                            (f.kind == FileKind::Table &&
                             f.name.compare(QLatin1String("288906.mxy"), Qt::CaseInsensitive) == 0);
    }
    for (const int n : std::as_const(numbers))
        referencesTouched = referencesTouched || (n >= 20 && n < 20 + questionset::MaxBankUnits);
    if (referencesTouched)
        out.append(referenceTroubles(set, dataDir));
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
