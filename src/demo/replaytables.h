#pragma once

#include <QString>

// The fixed tables of the demonstration's ribbon and panel replay.
namespace replaytables {

// The split buttons of a ribbon tab: when the hot spot clicked is the second
// half of a pair, its pressed picture stands at the first half's corner.
// Returns that first half's index, or -1.
int splitButtonPartner(int ribbonTab, int openToolIndex);
// The pairs of a tab as stored ("0102-1217-..."), empty for a tab without.
QString splitButtonPairs(int ribbonTab);

// The tools whose level-1 panel opens below the pressed button.
bool opensBelowButton(int toolId);
int belowButtonToolCount();

// The level-1 items that open a level-2 panel and where it goes are the
// judges' own table (judge::opensSubMenu, judge::level2PlaceOf).

} // namespace replaytables
