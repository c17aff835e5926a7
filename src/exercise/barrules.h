#pragma once

#include "platform/platform.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <span>

// The question bar's rules that need no window: question flags, the caption
// line, the unfinished list, the selector's pages, the clock display and the
// input-method menu.
namespace barrules {

// Bits of a question's state: +1 visited, +2 marked, +4 completed. Every
// writer tests a bit before it adds or removes it, so a state stays 0..7.
bool isVisited(int state);
bool isMarked(int state);
bool isCompleted(int state);
int withVisited(int state);
int withMark(int state);
int withoutMark(int state);

// A bank code as the caption shows it: the code plus 100 in four digits
// (units counted from 1).
QString shownCode(int questionCode);

struct CaptionFacts
{
    int exerciseMode = 0;
    QString moduleName;
    int paperNo = 0;
    int setIndex = 0;
    int question = 1;
    int questionCount = 0;
    int questionCode = 0;
    // The question's state in this exercise: the caption says "(已完成)"
    // exactly when the unfinished list leaves the question out.
    int state = 0;
};

// The caption line of the bar for the current question; nothing for an
// exercise mode without a caption of its own (the old caption stays).
std::optional<QString> captionLine(const CaptionFacts &f);

// "未完成的题目" followed by the number of every question of the set (1..count)
// whose state is not completed. states is indexed by question number.
QString unfinishedList(std::span<const int> states, int count);

// The selector: the last page (0-based) of a set of count questions, the
// number of buttons filled on a page, and the picture of a question button.
int selectorLastPage(int count);
int selectorButtonsOnPage(int count, int page);
QString selectorPictureName(int state);

// A task line's picture: the id in characters 14-19 when characters 7-13
// read "picture", else nothing.
std::optional<QString> taskPictureId(const QString &taskLine);
// The task text as the demonstration start puts it into the bar: from
// character 7 (from 20 with a picture), its "|" kept as stored.
QString storedTaskText(const QString &taskLine);

// The clock's text and the width of its elapsed-time bar for the whole
// minutes left: the text never claims more time than is left, nor 0, and the
// bar is full when the time is up.
QString clockText(int minutesLeft);
double elapsedWidth(double frameWidth, int minutesLeft);
// The title of the time-up notice: the module's name; where the bank names
// no module, the title of the program's own notices (an empty one would be
// the window system's, the program file's name cut short).
QString timeUpTitle(const QString &moduleName);

// The home-page command an exercise returns to.
int returnButtonFor(int exerciseMode);

// The input-method menu built from the keyboard layouts the desktop lists:
// the English item and the Chinese items 1..10, each with the handle of the
// layout it activates.
struct ImeMenuItem
{
    QString caption;
    quint32 handle = 0;
    bool visible = true;
};

struct ImeMenu
{
    ImeMenuItem english;
    std::array<ImeMenuItem, 11> chinese; // items 1..10
    int ImeMenuCount = 1;                // 1 + the layouts with a description
};

// At most 16 layouts are taken. A layout without a description is the
// English keyboard (the first such is the English item's); each described
// one gets the next Chinese item while there is one.
ImeMenu buildImeMenu(const QList<platform::KeyboardLayout> &layouts);

} // namespace barrules
