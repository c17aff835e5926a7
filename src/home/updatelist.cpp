/*
 * Turns the server's update list into checked downloads. parse splits lines into entries, and
 * Folders::forKind picks each entry's folder by its kind letter, carrying the previous folder
 * forward. target then refuses unsafe names and builds the local path and the percent-encoded
 * address. kindOf and namesProgram decide whether a file may be written at all. The data folder's
 * remote part is its encoded name, so it is only usable when dataFolderName finds that name.
 */
#include "home/updatelist.h"

#include "common/datapath.h"
#include "common/gbk.h"
#include "common/safefile.h"
#include "common/textrules.h"
#include "exercise/records.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace updatelist {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || isDigit(c) || c == u'_' ||
           c == u'-' || c == u'.';
}

QString withSlash(QString folder)
{
    // Cleaning collapses ".", ".." and doubled slashes, and the trailing "/" keeps target's prefix
    // test from taking a sibling such as "data2/" as inside "data/".
    folder = QDir::cleanPath(datapath::normalize(folder));
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

Folder childFolder(const QString &programDir, const QString &name, Place place)
{
    return {withSlash(programDir + u'/' + name), encodeSegment(name) + u'/', place};
}

bool matches(const QString &name, const char *pattern)
{
    // The anchored pattern must match the whole name, so "288801.mxy.bak" matches no kind.
    const QRegularExpression re(QRegularExpression::anchoredPattern(QLatin1String(pattern)),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

} // namespace

QString missingStamp()
{
    return QStringLiteral("190011011030");
}

bool isVersionStamp(QStringView text)
{
    if (text.size() != 12 || !text.startsWith(u"20"))
        return false;
    for (QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

QString offeredVersion(const QString &answer)
{
    // Trimming comes first, so an answer such as "  202401011200\r\n..." offers its stamp; a
    // shorter answer fails the length test.
    const QString version = textrules::Left(textrules::Trim(answer), 12);
    return isVersionStamp(version) ? version : QString();
}

List parse(const QStringList &lines)
{
    List list;
    if (!lines.isEmpty())
        list.version = offeredVersion(lines.first());
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = textrules::Trim(lines[i]);
        // Version lines begin with "20" and are skipped here, and so is any entry whose name part
        // would start the line with "20". The minimum of 19 characters is a kind letter, a
        // 12-character stamp and at least six name characters: "D202401011200288801" gives kind D,
        // stamp 202401011200 and name 288801.
        if (line.size() < 19 || line.startsWith(u"20"))
            continue;
        list.entries.append({i + 1, line[0], line.mid(1, 12), line.mid(13)});
    }
    return list;
}

Folder Folders::forKind(QChar kind, const Folder &previous) const
{
    // An unknown letter returns previous, so the caller must pass the folder used for the entry
    // before.
    switch (kind.unicode()) {
    case u'D':
        return data;
    case u'K':
        return records;
    case u'E':
        return exam;
    case u'M':
        return program;
    default:
        return previous;
    }
}

Folders foldersFor(const QString &programDir, const QString &dataDir, const QString &dataFolderName)
{
    Folders f;
    f.data = {withSlash(dataDir), encodeSegment(dataFolderName) + u'/', Place::Data};
    // The server keeps the records' files under the record folder's name.
    f.records = {withSlash(records::folderOf(programDir)), QStringLiteral("ksdata/"),
                 Place::Records};
    f.exam = childFolder(programDir, QStringLiteral("examdata"), Place::Exam);
    // The program folder's files sit directly at the service root, so its remote part is empty.
    f.program = {withSlash(programDir), QString(), Place::Program};
    return f;
}

QString dataFolderName(const QString &programDir, const QString &dataDir)
{
    const QString program = QDir::cleanPath(datapath::normalize(programDir));
    const QString data = QDir::cleanPath(datapath::normalize(dataDir));
    if (program.isEmpty() || data.isEmpty())
        return QString();
    // For a data folder "/p/data" inside "/p" this gives "data". Any name that isPlainName rejects
    // falls through to the real-path comparison.
    const QString name = QDir(program).relativeFilePath(data);
    if (datapath::isPlainName(name))
        return name;
    // Named another way (through a link, say), it is still the folder it
    // is: the real data folder inside the real program folder.
    const QString realProgram = safefile::realFolder(program);
    const QString realData = safefile::realFolder(data);
    // Only a data folder whose real parent is the real program folder gets a name; anything else
    // gives empty, and the caller cannot address the data folder.
    if (realProgram.isEmpty() || realData.isEmpty() || QFileInfo(realData).path() != realProgram)
        return QString();
    return QFileInfo(realData).fileName();
}

QString localName(const QString &name)
{
    return name.contains(u'.') ? name : name + QStringLiteral(".mxy");
}

QString serverName(const QString &name)
{
    if (!name.contains(u'.'))
        return name + QStringLiteral(".rar");
    // "ver.txt" has seven characters: the first three are kept, giving "ver.rar". qMax keeps the
    // count from going negative for names shorter than four.
    return name.left(qMax(0, int(name.size()) - 4)) + QStringLiteral(".rar");
}

QString refusal(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("没有文件名");
    // Empty parts catch a leading "\" (an absolute path), a trailing one and a doubled one. The
    // leading-"." test rejects "." and "..", and "/" or ":" fail the character test.
    const QStringList parts = name.split(u'\\');
    for (const QString &part : parts) {
        if (part.isEmpty())
            return QStringLiteral("路径不是相对路径或有空的部分");
        if (part.startsWith(u'.'))
            return QStringLiteral("路径的部分以“.”开头");
        for (QChar c : part) {
            if (!isNameChar(c))
                return QStringLiteral("文件名含有不允许的字符");
        }
    }
    return QString();
}

QString encodeSegment(const QString &segment)
{
    return QString::fromLatin1(gbk::encode(segment).toPercentEncoding());
}

Target target(const Entry &entry, const Folder &folder, const QString &serviceRoot)
{
    Target t;
    t.refused = refusal(entry.name);
    if (!t.refused.isEmpty())
        return t;
    if (folder.local.isEmpty()) {
        t.refused = QStringLiteral("没有本地文件夹");
        return t;
    }
    // With folder "/p/data/" the name "sub\288801" becomes "/p/data/sub/288801.mxy".
    const QString local =
        QDir::cleanPath(folder.local + localName(entry.name).replace(u'\\', u'/'));
    // The prefix test still holds the path inside the folder after cleaning, and the size test
    // refuses a path that names the folder itself.
    if (!local.startsWith(folder.local) || local.size() <= folder.local.size()) {
        t.refused = QStringLiteral("路径超出其文件夹");
        return t;
    }
    QStringList segments;
    // The server name is split again, and each part is encoded from its GBK bytes and rejoined
    // with "/" for the address.
    for (const QString &part : serverName(entry.name).split(u'\\')) {
        if (part.isEmpty() || part == u"." || part == u"..") {
            t.refused = QStringLiteral("服务器上的路径不可用");
            return t;
        }
        segments.append(encodeSegment(part));
    }
    t.localPath = local;
    t.url = serviceRoot + folder.remote + segments.join(u'/');
    return t;
}

FileKind kindOf(Place place, const QString &localName)
{
    switch (place) {
    case Place::Data:
        // Set files 288800 + n and 288850 + n for sets 0..39; 288892,
        // 288895, 288899 and 288901 (first-run flag, installed version,
        // module number, module information) belong to the installation,
        // not to an update.
        if (matches(localName, "2888([0-3][0-9]|[5-8][0-9])\\.mxy"))
            return FileKind::SetFile;
        if (matches(localName, "288890\\.mxy"))
            return FileKind::StepTexts;
        if (matches(localName, "288891\\.mxy"))
            return FileKind::PaperList;
        if (matches(localName, "28890[56]\\.mxy"))
            return FileKind::Table;
        if (matches(localName, "l3818[0-9]\\.mxy"))
            return FileKind::HelpPage;
        // Each picture may come with its one-pixel picture ("_1x").
        if (matches(localName, "((?!288[89])[0-9]{6}|00[0-9]{6}|l[0-9]{5}|9l[0-9]{4})(_1x)?\\.mxy"))
            return FileKind::Picture;
        return FileKind::None;
    case Place::Exam:
        return matches(localName, "([0-9]{6}|[0-9]{8})(_1x)?\\.mxy") ? FileKind::Picture
                                                                     : FileKind::None;
    case Place::Program:
        if (matches(localName, "ver\\.txt"))
            return FileKind::ProgramInfo;
        if (matches(localName, "smenu\\.sys"))
            return FileKind::MenuFile;
        if (matches(localName, "ico[0-9]{2}\\.cur"))
            return FileKind::Cursor;
        return FileKind::None;
    case Place::Records:
        // The candidate's records are never the server's to write.
        return FileKind::None;
    }
    return FileKind::None;
}

bool namesProgram(const QString &localName, const QString &executableName)
{
    // The program was written for a desktop whose executables end in ".exe"
    // (a doubled ".exe.exe" read as one): compare the names without it.
    const auto bare = [](QString name) {
        name = name.toLower();
        // The loop strips every trailing ".exe", so "prog.exe.exe" compares as "prog".
        while (name.endsWith(QStringLiteral(".exe")))
            name.chop(4);
        return name;
    };
    // Only the last part of the listed path is compared, so a program named under a subfolder is
    // still caught. When the executable name is empty, only the two fixed names count.
    const QString file = localName.section(u'\\', -1).toLower();
    const QString exe = bare(executableName);
    return (!exe.isEmpty() && bare(file) == exe) || file == QStringLiteral("yqitpk.rar") ||
           file == QStringLiteral("uprun.dll");
}

} // namespace updatelist
