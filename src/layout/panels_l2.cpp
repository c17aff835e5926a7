#include "layout/panels_l2.h"

#include "layout/level2rows.h"

namespace panels {

namespace {

// The code that a level-1 item click treats as a sub-menu although no row
// lays out its panel.
constexpr std::int32_t SubMenuWithoutRow = 231408;

void setUpperZone(PanelHost &host, ItemProp prop, float value)
{
    host.setScrollZone(PanelLevel::Two, ScrollZone::Top, prop, value);
}

} // namespace

std::span<const RowEntry> level2Rows()
{
    return level2::kRows;
}

bool opensSubMenu(std::int32_t commandCode)
{
    return commandCode == SubMenuWithoutRow || findRow(level2Rows(), commandCode) != nullptr;
}

void Tool2JCSH(PanelHost &host)
{
    const PanelLevel level = PanelLevel::Two;
    const bool simulated = host.flavour() == PanelFlavour::Simulated;
    const int lastItem = simulated ? Level2ItemsSimulated : Level2ItemsDemonstration;

    // No highlight of an earlier sub-menu may remain; the demonstration
    // window has none.
    if (simulated)
        host.clearHighlight(level);

    // Hidden items lie at -100, -100 in both windows, not scaled.
    for (int i = 1; i <= lastItem; ++i) {
        host.setItem(level, i, ItemProp::Left, -100);
        host.setItem(level, i, ItemProp::Top, -100);
        host.setItem(level, i, ItemProp::Width, 0);
        host.setItem(level, i, ItemProp::Height, 0);
    }

    // The scroll zones start parked; no sub-menu row asks for them.
    if (simulated) {
        setUpperZone(host, ItemProp::Left, float(-300 * host.ScaleX()));
        setUpperZone(host, ItemProp::Top, float(-300 * host.ScaleY()));
        setUpperZone(host, ItemProp::Width, float(15 * host.ScaleX()));
        setUpperZone(host, ItemProp::Height, float(15 * host.ScaleY()));
        for (ItemProp p : {ItemProp::Left, ItemProp::Top, ItemProp::Width, ItemProp::Height}) {
            float v = 0;
            if (host.scrollZone(level, ScrollZone::Top, p, v))
                host.setScrollZone(level, ScrollZone::Bottom, p, v);
        }
    }

    if (const RowEntry *entry = findRow(level2Rows(), level2Key(host.ToolId(), host.PopupItem())))
        performRow(host, level, entry->row);

    if (simulated)
        return;
    toWindowCoordinates(host, level, lastItem);
    aimPointerAt(host, level, host.PopupItem2());
    host.enableTimer7();
}

} // namespace panels
