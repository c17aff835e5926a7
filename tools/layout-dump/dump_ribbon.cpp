/*
 * Prints the hot spots that the ribbon layouts place, one "tab <n> <index>" line each with left,
 * top, width and height. Each layout runs on a fresh RecordingRibbonHost, so no property set by
 * one tab shows up in another. The fixed hot spots come from ElseToolCSH and print as tab 0, over
 * indices 61 to LblZHULast. The ribbon tabs 1 to 8 come from ToolCSH and the contextual tabs 11 to
 * 18 from ToolCSHGeshi, each over indices 0 to 60.
 */
#include "dumps.h"

#include "layout/recordingribbonhost.h"
#include "layout/ribbonlayout.h"

#include <QTextStream>

using layout::HotSpotProp;
using layout::RecordingRibbonHost;

namespace {

// Design twips with at most two decimals, trailing zeros trimmed; "-" for a
// property the layout leaves alone (the Left of the spares).
QString number(const RecordingRibbonHost &host, int index, HotSpotProp prop)
{
    // wasSet tells a property the layout never touched apart from one it set to 0, which would
    // otherwise both print as 0.
    if (!host.wasSet(index, prop))
        return QStringLiteral("-");
    return twipsText(host.lblZHU(index, prop));
}

void printPlaced(QTextStream &out, int tab, const RecordingRibbonHost &host, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        out << "tab " << tab << ' ' << i;
        for (HotSpotProp prop :
             {HotSpotProp::Left, HotSpotProp::Top, HotSpotProp::Width, HotSpotProp::Height})
            out << ' ' << number(host, i, prop);
        out << '\n';
    }
}

} // namespace

void dumpRibbon(QTextStream &out)
{
    {
        RecordingRibbonHost host;
        layout::ElseToolCSH(host);
        printPlaced(out, 0, host, 61, layout::LblZHULast);
    }
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 8}) {
        RecordingRibbonHost host;
        // RibbonTab is set before the layout runs, so the layout sees the tab being dumped.
        host.RibbonTab = tab;
        layout::ToolCSH(host);
        printPlaced(out, tab, host, 0, 60);
    }
    for (int tab : {11, 12, 13, 14, 15, 16, 17, 18}) {
        RecordingRibbonHost host;
        host.RibbonTab = tab;
        layout::ToolCSHGeshi(host);
        printPlaced(out, tab, host, 0, 60);
    }
}
