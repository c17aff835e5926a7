#include "layoutsource.h"

#include "layout/panellayout.h"
#include "layout/panels_l2.h"
#include "layout/recordinghost.h"
#include "layout/recordingribbonhost.h"
#include "layout/ribbonlayout.h"

#include <cmath>
#include <map>

// The pictures follow the layout routines themselves: each table is laid out
// at scale 1 on a recording window, and what the routines placed is read
// back, so a drawn button or item always lies where its hot spot will be.

namespace samplebank::layoutsource {

namespace {

int whole(float twips)
{
    return int(std::lround(twips));
}

QList<HotSpot> placedHotSpots(const layout::RecordingRibbonHost &host, int first, int last)
{
    using layout::HotSpotProp;
    QList<HotSpot> out;
    for (int i = first; i <= last; ++i) {
        if (!host.wasSet(i, HotSpotProp::Left) || !host.wasSet(i, HotSpotProp::Width))
            continue;
        const QRect r(
            whole(host.lblZHU(i, HotSpotProp::Left)), whole(host.lblZHU(i, HotSpotProp::Top)),
            whole(host.lblZHU(i, HotSpotProp::Width)), whole(host.lblZHU(i, HotSpotProp::Height)));
        if (r.left() < 0 || r.top() < 0)
            continue; // parked
        out.append({i, r});
    }
    return out;
}

// Items a set-up placed: the opening steps write each item four times, any
// further write comes from the row.
QList<HotSpot> placedItems(const panels::RecordingPanelHost &host, panels::PanelLevel level)
{
    std::map<int, int> writes;
    for (const auto &w : host.m_writes)
        if (w.level == level && w.index >= 1)
            ++writes[w.index];
    QList<HotSpot> out;
    for (const auto &[index, count] : writes) {
        if (count <= 4)
            continue;
        const panels::ItemRect r = host.itemRect(level, index);
        out.append({index, QRect(whole(r.left), whole(r.top), whole(r.width), whole(r.height))});
    }
    return out;
}

} // namespace

QList<HotSpot> tabHotSpots(int ribbonTab)
{
    layout::RecordingRibbonHost host;
    host.RibbonTab = qint16(ribbonTab);
    if (ribbonTab >= 1 && ribbonTab <= 8)
        layout::ToolCSH(host);
    else if (ribbonTab >= 11 && ribbonTab <= 18)
        layout::ToolCSHGeshi(host);
    else
        return {};
    return placedHotSpots(host, 1, 60);
}

QList<HotSpot> fixedHotSpots()
{
    layout::RecordingRibbonHost host;
    layout::ElseToolCSH(host);
    QList<HotSpot> out;
    for (const HotSpot &h : placedHotSpots(host, 61, layout::LblZHULast))
        if (h.index <= 68 || h.index >= 86)
            out.append(h);
    return out;
}

QList<int> level1Keys()
{
    QList<int> keys;
    for (const panels::RowEntry &e : panels::openToolRows())
        keys.append(e.key);
    for (const panels::RowEntry &e : panels::level1Rows())
        keys.append(e.key);
    return keys;
}

QList<HotSpot> level1Items(int toolId)
{
    panels::RecordingPanelHost host(panels::PanelFlavour::Simulated);
    host.m_panel[0] = {0, 0, 9000, 9000};
    host.m_toolId = std::int16_t(toolId);
    // the File, quick-access and band panels are chosen by the opened hot spot
    const bool fixed = panels::findRow(panels::openToolRows(), toolId) != nullptr;
    host.m_openToolIndex = fixed ? std::int16_t(toolId) : std::int16_t(-1);
    panels::Tool1JCSH(host);
    return placedItems(host, panels::PanelLevel::One);
}

QList<int> level2Keys()
{
    QList<int> keys;
    for (const panels::RowEntry &e : panels::level2Rows())
        keys.append(e.key);
    return keys;
}

QList<HotSpot> level2Items(int key)
{
    panels::RecordingPanelHost host(panels::PanelFlavour::Simulated);
    host.m_panel[1] = {0, 0, 9000, 9000};
    host.m_toolId = std::int16_t(key / 100);
    host.m_popupItem = std::int16_t(key % 100);
    panels::Tool2JCSH(host);
    return placedItems(host, panels::PanelLevel::Two);
}

} // namespace samplebank::layoutsource
