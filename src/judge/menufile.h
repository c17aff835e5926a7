#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Context menus of the simulated window. The texts of all 36 menus stand in
// the menu file "sMenu.sys" of the program folder: four blocks of nine groups
// of 15 lines. A four-digit menu code B g y z names the block (B 3..6 give
// blocks 1..4), the group g, the list y of the expected entry and its place z.
namespace menufile {

constexpr int GroupLines = 15;
constexpr int BlockLines = 135;
constexpr int MaxEntries = 10;

// The menu code of a step: the number of columns 8-11, replaced by a menu
// reference at column 86 ("R" + four digits, or "RA" + three digits meaning
// 6000 + those digits).
int menuCode(const QString &record);

// The menu code of the context menu a right-click on a step's target opens,
// as the target's judge opens it: a menu reference's code from 3000 to 6999,
// else (without a reference) an action code from 3000 to 6000; 0 when the
// right-click opens none. Block, group, list and entry of the expected pick
// all come from this code.
int rightClickMenuCode(const QString &record);

// Block 1..4 of a code, 0 when the code names no block.
int blockOf(int code);
inline int groupDigit(int code)
{
    return (code / 100) % 10;
}
inline int positionDigit(int code)
{
    return (code / 10) % 10;
}
inline int itemDigit(int code)
{
    return code % 10;
}

// The menu file in the program folder.
QString menuFilePath(const QString &programDir);

// The name (without folder or extension) of the picture a question set may
// give entry `item` of the list at `position` of group `group` of block
// `block` (1..4): "cm" and the menu code that names the entry. A sub-menu
// whose every entry has one shows as a gallery of them.
QString entryPictureName(int block, int group, int position, int item);

// The lines a menu file must have: every group of every block (4 × 135).
constexpr int FileLines = 4 * BlockLines;
// Why the lines of a file cannot serve as the menu file (it does not reach
// the last group of the last block), or empty when they can.
QString fileTrouble(const QStringList &fileLines);

// The 15 lines of group `group` of block `block` (block 1..4, group 0..9;
// group 0 gives the 15 lines before group 1). Entry 0 of the result is group
// line 1. Lines the file does not reach, and every line of a missing file,
// are empty texts. Callers that count a group's lines from 0 index the list
// directly; callers that count from 1 use groupLine().
QStringList readGroup(const QString &path, int block, int group);
QStringList groupFromLines(const QStringList &fileLines, int block, int group);
// The 15 lines from line firstLine of the file on (counted from 1; a first
// line below 1 reads from the file's first line).
QStringList linesFrom(const QStringList &fileLines, int firstLine);
inline QString groupLine(const QStringList &group, int n)
{
    return (n >= 1 && n <= group.size()) ? group.at(n - 1) : QString();
}

// A list of entries: pieces of an item line split at "|". A piece "-" is a
// separator that keeps its place.
struct MenuList
{
    bool present = false;
    QStringList entries; // at most MaxEntries

    static bool isSeparator(const QString &entry) { return entry == QLatin1String("-"); }
};

struct CascadeEntry
{
    bool present = false;
    QString caption;
    MenuList list;
};

// The menu tree under the root: sVemoMain1..5 with sVemoSub1..5, and the
// first-level lists sVemoInde1..4, in the order they are shown:
// Main1, Inde1, Main2, Inde2, Main3, Inde3, Main4, Main5, Inde4.
struct ContextMenuLayout
{
    std::array<CascadeEntry, 5> mains;
    std::array<MenuList, 4> inde;
};

// The position digit of each list: sVemoSub1..5 and sVemoInde1..4.
constexpr std::array<int, 5> SubPosition = {1, 3, 5, 7, 8};
constexpr std::array<int, 4> IndePosition = {2, 4, 6, 9};

// Splits one item line into at most ten entries.
MenuList splitItemLine(const QString &line);

// Builds the menu from a group's 15 lines.
ContextMenuLayout buildMenu(const QStringList &groupLines);

// The item judges: a pick of entry `index` of the list with position digit
// `position` ends the step when it is the entry the code names and the menu
// shown is the code's group.
bool pickMatches(int code, int menuGroup, int position, int index);

} // namespace menufile
