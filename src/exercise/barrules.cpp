/*
 * Pure helpers for an exercise bar, with no state of their own: each turns plain numbers and
 * strings into what the bar shows. A question's state is a small bit set (1 visited, 2 marked, 4
 * or more completed), and the state tests and updates read and write those bits. Other helpers
 * build the caption line and the unfinished-question list, page the question selector forty
 * buttons at a time, split a task line into picture id and text, format the clock and its bar, and
 * turn keyboard layouts into an input menu.
 */
#include "barrules.h"

#include "common/textrules.h"

namespace barrules {

bool isVisited(int state)
{
    return (state & 1) != 0;
}

bool isMarked(int state)
{
    return state == 2 || state == 3 || state == 6 || state == 7;
}

bool isCompleted(int state)
{
    return state >= 4;
}

int withVisited(int state)
{
    // Adds the visited bit only when it is absent, so applying this twice leaves the state
    // unchanged.
    return isVisited(state) ? state : state + 1;
}

int withMark(int state)
{
    // Only the four states without bit 2 gain it; for example 5 becomes 7, while 3 stays 3.
    return state == 0 || state == 1 || state == 4 || state == 5 ? state + 2 : state;
}

int withoutMark(int state)
{
    return isMarked(state) ? state - 2 : state;
}

QString shownCode(int questionCode)
{
    // The code is offset by 100 and padded to four digits, so question code 5 becomes "105" and
    // then "0105".
    return (QStringLiteral("0000") + QString::number(questionCode + 100)).right(4);
}

std::optional<QString> captionLine(const CaptionFacts &f)
{
    const QString p2 = f.moduleName.left(2);
    const QString q = QString::number(f.question);
    const QString n = QString::number(f.questionCount);
    const QString code = shownCode(f.questionCode);
    const QString status =
        isCompleted(f.state) ? QStringLiteral("(已完成)") : QStringLiteral("(未完成)");
    // An exam of questions that are no paper's (a unit timed on the
    // manual-check road) has no paper or random set to name.
    if ((f.exerciseMode == 0 || f.exerciseMode == 8) && f.setIndex < 0)
        return p2 + QStringLiteral(" 第") + q + QStringLiteral("题(") + code + u')';
    // Modes not listed here get no caption, which the caller sees as nullopt.
    switch (f.exerciseMode) {
    case 0:
    case 1:
        return p2 + u' ' + QString::number(f.paperNo + 1) + QStringLiteral("套第") + q +
               QStringLiteral("题(") + code + u')';
    case 2:
        return p2 + QStringLiteral(" 错") + QString::number(f.setIndex + 1) + u'-' + q + u'/' + n +
               u'(' + code + u')' + status;
    case 5:
        return p2 + QStringLiteral(" 已") + q + u'/' + n + u'(' + code + u')' + status;
    case 6:
        return p2 + QStringLiteral(" 未") + q + u'/' + n + u'(' + code + u')' + status;
    case 8:
        // Random sets are numbered from index 20, so a setIndex of 20 reads "随1".
        return p2 + QStringLiteral(" 随") + QString::number(f.setIndex - 19) + u'-' + q + u'(' +
               code + u')';
    case 9:
    case 10:
    case 11:
        return p2 + QStringLiteral(" 藏") + q + u'/' + n + u'(' + code + u')' + status;
    case 12:
    case 13:
    case 14:
        return p2 + QStringLiteral(" 复") + q + u'/' + n + u'(' + code + u')' + status;
    case 20:
        return p2 + u' ' + QString::number(f.paperNo + 1) + QStringLiteral("单元") + q + u'/' + n +
               u'题' + status;
    default:
        return std::nullopt;
    }
}

QString unfinishedList(std::span<const int> states, int count)
{
    QString list = QStringLiteral("未完成的题目");
    // Entry 0 is never read and the count is capped by the array, so states {0,4,1,4} with count 3
    // give "未完成的题目 2".
    const int last = qMin(count, int(states.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        if (!isCompleted(states[i]))
            list += u' ' + QString::number(i);
    }
    return list;
}

int selectorLastPage(int count)
{
    // Gives the zero-based index of the last page: 80 questions give 1 and 81 give 2. With no
    // questions the result is -1.
    return count / 40 - (count % 40 == 0 ? 1 : 0);
}

int selectorButtonsOnPage(int count, int page)
{
    // Pages before the last are full, and the last page gets the remainder: 85 questions on page 2
    // give 5 buttons. A count that fills whole pages never reaches this branch.
    if (count < page * 40 + 40)
        return qMax(0, count % 40);
    return 40;
}

QString selectorPictureName(int state)
{
    // A mark outranks the visited bit, so a visited and marked question shows the marked picture.
    if (isMarked(state))
        return QStringLiteral("l01032");
    return isVisited(state) ? QStringLiteral("l01031") : QStringLiteral("l01030");
}

std::optional<QString> taskPictureId(const QString &taskLine)
{
    // A task line with "picture" at position 7 carries a six-character picture id at 14, and its
    // text then starts at 20 instead of 7.
    if (textrules::Mid(taskLine, 7, 7) != QLatin1String("picture"))
        return std::nullopt;
    return textrules::Mid(taskLine, 14, 6);
}

QString storedTaskText(const QString &taskLine)
{
    if (taskPictureId(taskLine))
        return textrules::MidToEnd(taskLine, 20);
    return textrules::MidToEnd(taskLine, 7);
}

QString timeUpTitle(const QString &moduleName)
{
    return moduleName.trimmed().isEmpty() ? QStringLiteral("系统提示") : moduleName;
}

QString clockText(int minutesLeft)
{
    // The clock ticks once a whole minute has passed, so between ticks the
    // time really left is above minutesLeft - 1 and at most minutesLeft:
    // minutesLeft is that time rounded up. The last minute reads 1, and the
    // paper is handed in as it reaches 0, so 0 is never shown.
    return QStringLiteral("剩余") + QString::number(qMax(minutesLeft, 1)) + QStringLiteral("分钟");
}

double elapsedWidth(double frameWidth, int minutesLeft)
{
    // The bar spans a fixed 50 minutes and clamps out-of-range values: 20 minutes left fills 30/50
    // of the frame.
    const int elapsed = 50 - qBound(0, minutesLeft, 50);
    return frameWidth * elapsed / 50.0;
}

int returnButtonFor(int exerciseMode)
{
    switch (exerciseMode) {
    case 5:
    case 6:
    case 20:
        return 16;
    case 9:
    case 10:
    case 11:
        return 18;
    case 12:
    case 13:
    case 14:
        return 19;
    default:
        return 0;
    }
}

ImeMenu buildImeMenu(const QList<platform::KeyboardLayout> &layouts)
{
    ImeMenu menu;
    menu.english.caption = QStringLiteral("英语（美国）");
    for (int k = 1; k <= 10; ++k)
        menu.chinese[k].caption = QStringLiteral("中文") + QString::number(k);
    bool englishFound = false;
    const int n = qMin(int(layouts.size()), 16);
    for (int i = 0; i < n; ++i) {
        QString name = layouts[i].description;
        // Descriptions are cut at their first NUL character before the blank test.
        const int nul = int(name.indexOf(QChar(0)));
        if (nul >= 0)
            name.truncate(nul);
        // The first layout with a blank name becomes the English entry, and later blank ones are
        // dropped.
        if (name.trimmed().isEmpty()) {
            if (!englishFound) {
                menu.english.handle = layouts[i].handle;
                englishFound = true;
            }
            continue;
        }
        // Only counts 1 to 10 fill a slot, so the first named layout fills none and the second
        // fills chinese[1]. Slots left unfilled keep their "中文k" default captions.
        if (menu.ImeMenuCount >= 1 && menu.ImeMenuCount <= 10) {
            menu.chinese[menu.ImeMenuCount].caption = name;
            menu.chinese[menu.ImeMenuCount].handle = layouts[i].handle;
        }
        ++menu.ImeMenuCount;
    }
    // Slots from the count up to 10 are hidden, so a count of 4 leaves chinese[1..3] visible.
    // chinese[1] is never hidden.
    for (int k = 10; k >= 2; --k) {
        if (menu.ImeMenuCount <= k)
            menu.chinese[k].visible = false;
    }
    return menu;
}

} // namespace barrules
