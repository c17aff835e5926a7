#pragma once

#include "judgehost.h"

#include <QList>
#include <QPointF>
#include <QString>

// The ribbon's hot spots: a click (pressed picture, level-1 panel, tab
// switch, and the judge of a plain command click), the hover picture, the
// reset of open drop-downs and the page arrows of two-page panels.
namespace judge {

// ToolId of ribbon hot spot `index`: tab x 100 + index for 1..60 (and 0),
// the index alone above 60.
int ribbonToolId(int index, int ribbonTab);

// Tools whose click opens their level-1 panel under the button.
bool toolOpensPanel(int toolId);

enum class RibbonBranch {
    Panel,       // a tool with a drop-down under its button
    FileButton,  // 86
    QuickAccess, // 91
    TabHeader,   // 61..75 while a main tab is shown
    Nothing,
};
RibbonBranch ribbonBranch(int toolId, int ribbonTab);

// Ribbon picture names (without folder and extension).
QString hoverPictureName(int index, int ribbonTab); // empty for 96
QString pressedPictureName(int toolId);
QString level1PanelName(int toolId);

// Placement of a level-1 panel under the pressed picture (real twips):
// tool 155 at its fixed place; then kept above the window's bottom.
QPointF panelUnderButton(int toolId, double picMenuLeft, double picMenuTop, double imgLeft,
                         double imgTop, double imgHeight, double panelHeight);
// Right-edge fit of the click handler (any branch): past 15360 the panel's
// right edge goes to 15300.
double fitPanelRight(double left, double width);
// Ribbon-band menu: opens at the pointer, kept left of 15360.
QPointF ribbonBandPanel(double x, double y, double bandTop, double panelWidth);

// A pick of a step's ribbon as the ribbon and panel judges read an "H"
// descriptor: the tool whose hot spot is clicked (or whose pop-up opens), the
// items picked in its panels (0: none) and the jump character that ends the
// step. Items from 100 up of tools 136 and 207 are named by tools 137 and
// 208 with the item less 100. The level-1 judge also takes a "D" descriptor
// in column 96 as a hot spot of the tab shown and an item of its panel.
struct RibbonPick
{
    int slot = 0;   // 1..4: columns 125, 86, 96, 167
    int toolId = 0; // 0 for a "D" pick: the tool of its hot spot on the tab shown
    int index = 0;  // the hot spot clicked: the index on its tab, the tool itself above 60
    int item1 = 0;
    int item2 = 0;
    QString jump;
    // The tool a click on the pick's hot spot names with `ribbonTab` shown.
    int toolOn(int ribbonTab) const { return toolId ? toolId : ribbonToolId(index, ribbonTab); }
};
// The picks the step's descriptors name, in the judges' order: the "H"
// descriptors by slot, then a "D" of column 96.
QList<RibbonPick> ribbonPicks(const QString &record);

// The judge of a click: every slot naming a plain click on the tool ends the
// step; slots after a match are read from the step then current.
void judgeRibbonClick(StepHost &host, int toolId);
bool ribbonSlotMatches(const QString &descriptor, int toolId);

// Hover over a ribbon hot spot.
struct RibbonHover
{
    bool ignore = false; // the hot spot whose drop-down is open
    QString picture;     // hover picture name, empty for the ribbon band
    int placeAt = -1;    // hot spot whose Left/Top ImgMenu takes; -1 none
};
RibbonHover ribbonHover(int index, int openToolIndex, int ribbonTab);
// The split-button pairs of a tab: "AABB-" groups.
QString splitButtonPairs(int ribbonTab);

// Page arrows of the level-1 and level-2 panels.
QString level1PageName(int ribbonTab, int openToolIndex, bool secondPage);
QString level2PageName(int ribbonTab, int openToolIndex, int popupItem, bool secondPage);
} // namespace judge
