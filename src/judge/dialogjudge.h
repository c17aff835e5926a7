#pragma once

#include <QString>

// The simulated dialog: its tab strip, its back hot spot and its list.
namespace judge {

// The step the back hot spot goes to. A "Q" back field goes back by its last
// digit (0 or no digit: 1); without one the question goes back one step,
// never below step 1.
int dialogBackStep(const QString &xxkBack, int curStep);

// A click on tab `index` (1..13).
struct TabClick
{
    QString pagePicture;    // picture of the dialog with the clicked tab in front
    int overlay = 0;        // Image1..Image5 that shows the dialog, 0 none
    bool rearrange = false; // more than 7 tabs: DoubleXXK after setting rows
    int rows = 0;           // XXKRows when rearranging
    bool isTarget = false;  // the expected tab: Label1 and the step's picture return
    QString stepPicture;    // the overlay's own picture id from the record (target)
    QString hint;           // LHelp's caption, "|" already turned into line breaks
};
TabClick dialogTabClick(int index, const QString &xxkLine, int xxkCount, int xxkTarget, int xxkKind,
                        const QString &record, const QString &hintText);

// The list pick: the selected entry (0-based) is the one at columns 109-111.
bool listPickMatches(int selectedIndex, const QString &record);

} // namespace judge
