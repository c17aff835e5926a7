#pragma once

#include "layout/ribbonhost.h"

#include <QString>

namespace layout {

// The two editor windows carry the same layout routines; they differ only in
// how the main-tab layout reacts to a failing statement.
enum class RibbonWindow { FrmMain, FrmYanShi };

// Name of the ribbon strip of a tab: "0000" + the tab's two-digit field (the
// last two characters of "0" + its decimal text, so 5 gives 000005 and 123
// gives 000023).
QString ribbonStripName(int ribbonTab);

// Shows the strip of main tab RibbonTab (1..8), parks LblZHU(0..60) and lays
// out the tab's hot spots. FrmMain's version skips a failing statement and
// goes on; FrmYanShi's stops at the first one. Returns false when it stopped,
// which is the error FrmYanShi's callers receive.
bool ToolCSH(RibbonHost &host, RibbonWindow window = RibbonWindow::FrmMain);

// Places the tab headers, the spares and the fixed hot spots LblZHU(61..96).
// The same in both windows; nothing in it can fail.
void ElseToolCSH(RibbonHost &host);

// Shows the strip of contextual tab RibbonTab (11..18), parks LblZHU(0..60)
// and lays out the tab's hot spots. The same in both windows: a strip that
// does not load leaves the old picture and the layout goes on.
void ToolCSHGeshi(RibbonHost &host);

} // namespace layout
