/*
 * Reads the context-menu file and turns a step's menu code into the lines and layout of one menu.
 * menuCode or rightClickMenuCode gives the code, and blockOf and the digit helpers split it.
 * readGroup, through groupFromLines and linesFrom, cuts out that group's 15 lines, and buildMenu
 * turns them into captions and entry lists with splitItemLine. pickMatches then checks a picked
 * entry against the same code's digits. Each group reader returns exactly 15 lines, so a short or
 * missing file gives empty texts rather than a failure.
 */
#include "menufile.h"

#include "common/datapath.h"
#include "common/gbk.h"
#include "common/textrules.h"
#include "engine/steprecord.h"

using namespace textrules;

namespace menufile {

int menuCode(const QString &record)
{
    const StepRecord rec(record);
    int code = rec.actionNumber();
    const QString ref = rec.menuRef();
    // "R3214" gives 3214. The "RA" test has to come second, because an "RA" reference also passes
    // this one and its value is overwritten: "RA045" ends as 6045.
    if (ref.startsWith(u'R'))
        code = ValInt(Mid(ref, 2, 4));
    if (ref.startsWith(QLatin1String("RA")))
        code = 6000 + ValInt(Mid(ref, 3, 3));
    return code;
}

int rightClickMenuCode(const QString &record)
{
    const StepRecord rec(record);
    if (rec.menuRef().startsWith(u'R')) {
        const int code = menuCode(record);
        // A reference can reach up to 6999, but an action code without one stops at 6000, so
        // action 6001 gives 0.
        return code >= 3000 && code <= 6999 ? code : 0;
    }
    const int code = rec.actionNumber();
    return code >= 3000 && code <= 6000 ? code : 0;
}

int blockOf(int code)
{
    const int thousands = code / 1000;
    return (thousands >= 3 && thousands <= 6) ? thousands - 2 : 0;
}

QString menuFilePath(const QString &programDir)
{
    return programDir + QStringLiteral("\\sMenu.sys");
}

QString entryPictureName(int block, int group, int position, int item)
{
    // block + 2 turns the block back into the code's thousands digit: block 2, group 1, position
    // 3, item 4 gives "cm4134".
    return QStringLiteral("cm%1%2%3%4").arg(block + 2).arg(group).arg(position).arg(item);
}

QStringList linesFrom(const QStringList &fileLines, int firstLine)
{
    QStringList out;
    out.reserve(GroupLines);
    for (int count = qMax(firstLine, 1); count <= fileLines.size(); ++count) {
        out.append(fileLines.at(count - 1));
        if (out.size() == GroupLines)
            break;
    }
    while (out.size() < GroupLines)
        out.append(QString());
    return out;
}

QStringList groupFromLines(const QStringList &fileLines, int block, int group)
{
    if (block < 1 || block > 4)
        return QStringList(GroupLines);
    // Lines after this count are the group's lines 1, 2, 3 ...
    const int before = (group - 1) * GroupLines + (block - 1) * BlockLines;
    return linesFrom(fileLines, qMax(before, 0) + 1);
}

QString fileTrouble(const QStringList &fileLines)
{
    if (fileLines.size() < FileLines) {
        return QStringLiteral("不完整：只有%1行，菜单文件应有%2行（4段，每段9组，每组15行）")
            .arg(fileLines.size())
            .arg(FileLines);
    }
    return QString();
}

QStringList readGroup(const QString &path, int block, int group)
{
    QStringList fileLines;
    if (!gbk::readLines(path, filelimits::Kind::MenuFile, &fileLines))
        fileLines.clear();
    return groupFromLines(fileLines, block, group);
}

MenuList splitItemLine(const QString &line)
{
    MenuList list;
    list.present = true;
    qsizetype p = 0; // index just after the last "|" used
    // Each pass takes the text up to the next bar, and anything past the tenth piece is dropped.
    // "a|" gives "a" and an empty entry, and an empty line gives one empty entry.
    for (int i = 0; i < MaxEntries; ++i) {
        const qsizetype bar = line.indexOf(u'|', p);
        if (bar < 0) {
            list.entries.append(line.mid(p));
            break;
        }
        list.entries.append(line.mid(p, bar - p));
        p = bar + 1;
    }
    return list;
}

ContextMenuLayout buildMenu(const QStringList &g)
{
    ContextMenuLayout menu;
    // "0" marks a list or cascade as absent. An empty line is not "0", so a missing file yields
    // present lists and cascades with empty texts.
    const QString absent = QStringLiteral("0");
    static constexpr int indeLines[4] = {4, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        const QString line = groupLine(g, indeLines[i]);
        if (line != absent)
            menu.inde[i] = splitItemLine(line);
    }
    static constexpr int captionLines[5] = {2, 5, 8, 11, 13};
    for (int i = 0; i < 5; ++i) {
        const QString caption = groupLine(g, captionLines[i]);
        if (caption == absent)
            continue;
        menu.mains[i].present = true;
        menu.mains[i].caption = caption;
        // The item line of a shown entry is split without the "0" test.
        menu.mains[i].list = splitItemLine(groupLine(g, captionLines[i] + 1));
    }
    return menu;
}

bool pickMatches(int code, int menuGroup, int position, int index)
{
    return index == itemDigit(code) && groupDigit(code) == menuGroup &&
           positionDigit(code) == position;
}

} // namespace menufile
