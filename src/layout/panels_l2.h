#pragma once

#include "layout/panelhost.h"
#include "layout/panellayout.h"
#include "layout/panelrows.h"

#include <QStringView>

#include <cstdint>
#include <span>

// The sub-menu panels (second level): the rows keyed by ToolId x 100 + the
// level-1 item, their list and grid layouts, and the set-up that both windows
// run once the sub-menu picture is on show.
namespace panels {

// Items of the second level: 1..173 in the simulated window, 0..87 in the
// demonstration window (where item 0 is never placed by a layout).
constexpr int Level2ItemsSimulated = 173;
constexpr int Level2ItemsDemonstration = 87;

// The list layout of the sub-menu items; the same rule as Tool1JTop, except
// that the simulated window parks Lbl2jGunTop / Lbl2jGunBottom at 15 x 15.
inline void Tool2JTop(PanelHost &host, QStringView str1, std::int32_t dWith, std::int16_t dHeight,
                      std::int16_t dLeft, std::int16_t dTop, std::int16_t dJianJu,
                      std::int16_t isGun)
{
    listLayout(host, PanelLevel::Two, str1, dWith, dHeight, dLeft, dTop, dJianJu, isGun);
}

// The grid layout of the sub-menu items, all lengths in design twips.
inline void Tool2JFang(PanelHost &host, std::int16_t iStart, std::int16_t iEnd, std::int16_t iLeft,
                       std::int16_t iTop, std::int16_t iWidth, std::int16_t iHeight,
                       std::int16_t iGeS)
{
    gridLayout(host, PanelLevel::Two, iStart, iEnd, iLeft, iTop, iWidth, iHeight, iGeS);
}

// The sub-menu rows, sorted by selector value (124 values, 41 rows).
std::span<const RowEntry> level2Rows();

// ToolId x 100 + item, in 32 bits (ToolId x 100 does not fit 16 bits).
constexpr std::int32_t level2Key(std::int16_t toolId, std::int16_t item)
{
    return std::int32_t(toolId) * 100 + item;
}

// True for the command codes whose level-1 item opens a sub-menu: every value
// with a row, and 231408, whose panel opens without hot spots.
bool opensSubMenu(std::int32_t commandCode);

// The level-2 set-up. Simulated window: clears the highlight Img2J, hides
// items 1..173 at (-100, -100) with size 0, parks the scroll zones and
// performs the row of ToolId x 100 + PopupItem. Demonstration window: hides
// items 1..87, performs the row (a placement above 87 fails there), moves the
// items into window coordinates, aims the pointer at PopupItem2 and starts
// Timer7.
void Tool2JCSH(PanelHost &host);

} // namespace panels
