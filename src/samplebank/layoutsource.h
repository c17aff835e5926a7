#pragma once

#include <QList>
#include <QRect>

// What the sample bank's pictures need of the hot-spot and panel layouts:
// the rectangles, in design twips, over which each drawn button or panel
// item must lie. The pictures are drawn from these, so a button drawn in a
// ribbon strip or a panel lies exactly under its hot spot.
namespace samplebank::layoutsource {

struct HotSpot
{
    int index = 0;
    QRect twips; // relative to the ribbon picture, or to the panel
};

// Hot spots 1..60 of ribbon tab 1..8 or contextual tab 11..18.
QList<HotSpot> tabHotSpots(int ribbonTab);
// Tab headers 61..68 and the fixed hot spots 86..96.
QList<HotSpot> fixedHotSpots();

// Level-1 panels: the ToolIds with a layout (tab tools and pop-ups), plus the
// three fixed hot spots with panels (86 File, 91 quick access, 96 band).
QList<int> level1Keys();
QList<HotSpot> level1Items(int toolId);

// Level-2 panels, keyed by ToolId * 100 + level-1 item.
QList<int> level2Keys();
QList<HotSpot> level2Items(int key);

} // namespace samplebank::layoutsource
