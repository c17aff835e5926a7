#pragma once

#include "layout/panelhost.h"
#include "layout/panelrows.h"

#include <QStringView>

#include <cstdint>

// The layout routines of the drop-down panels, shared by both windows and
// both levels: the list and grid layouts, the interpreter of the row notation,
// and the steps of the set-ups that the two levels have in common. In the
// simulated window a failing statement is skipped; in the demonstration window
// the list and grid layouts end at their first failing statement, while the
// set-up itself always goes on with its next action.
namespace panels {

// Entries in a group of the list string: "1".."9" 1..9, "A".."W" 10..32,
// "X" 34, "Y" 35, "Z" 36, "%" 37, anything else 0 (case-sensitive).
int groupSize(QChar c);

// The list layout (Tool1JTop at level 1, Tool2JTop at level 2). dWith and
// dHeight are design pixels; dLeft, dTop and dJianJu design twips; isGun -1
// lays the scroll zones along the panel's right edge, any other value parks them.
void listLayout(PanelHost &host, PanelLevel level, QStringView str1, std::int32_t dWith,
                std::int16_t dHeight, std::int16_t dLeft, std::int16_t dTop, std::int16_t dJianJu,
                std::int16_t isGun);

// The grid layout (Tool1JFang / Tool2JFang), all lengths in design twips.
void gridLayout(PanelHost &host, PanelLevel level, std::int16_t iStart, std::int16_t iEnd,
                std::int16_t iLeft, std::int16_t iTop, std::int16_t iWidth, std::int16_t iHeight,
                std::int16_t iGeS);

inline void Tool1JTop(PanelHost &host, QStringView str1, std::int32_t dWith, std::int16_t dHeight,
                      std::int16_t dLeft, std::int16_t dTop, std::int16_t dJianJu,
                      std::int16_t isGun)
{
    listLayout(host, PanelLevel::One, str1, dWith, dHeight, dLeft, dTop, dJianJu, isGun);
}

inline void Tool1JFang(PanelHost &host, std::int16_t iStart, std::int16_t iEnd, std::int16_t iLeft,
                       std::int16_t iTop, std::int16_t iWidth, std::int16_t iHeight,
                       std::int16_t iGeS)
{
    gridLayout(host, PanelLevel::One, iStart, iEnd, iLeft, iTop, iWidth, iHeight, iGeS);
}

// Performs the actions of a row in order on the items of one level. An action
// whose arguments do not fit the layout routine's 16-bit parameters fails as
// a whole and is skipped.
void performRow(PanelHost &host, PanelLevel level, PanelRow row);

// Demonstration window: moves items 1..lastItem by the panel's Left and Top,
// so that they hold window coordinates (hidden items too).
void toWindowCoordinates(PanelHost &host, PanelLevel level, int lastItem);

// Demonstration window: frames the item with Shape1 and aims the drawn pointer
// at its centre (TargetX/Y, StepX/Y, StepLen). The caller starts the timer.
void aimPointerAt(PanelHost &host, PanelLevel level, int item);

// The level-1 rows keyed by ToolId, and the rows of the three fixed hot spots
// keyed by OpenToolIndex (86 File button, 91 last quick-access hot spot, 96
// ribbon band).
std::span<const RowEntry> level1Rows();
std::span<const RowEntry> openToolRows();

// The level-1 panel set-up: hides every item, performs the row of ToolId and
// then that of OpenToolIndex, and ends with the background mark (simulated
// window) or by aiming the pointer and starting Timer6 (demonstration window).
void Tool1JCSH(PanelHost &host);

// Tool 316 shows a two-page gallery: the scroll zones' click handlers lay
// its items out again for the page on show (secondPage false: items 1 to 6,
// true: items 7 to 12), after loading the page picture themselves.
void relayTool316Page(PanelHost &host, bool secondPage);

} // namespace panels
