/*
 * Implements the recording window with plain arrays indexed by level slot and item. Items are
 * checked against the bounds of the chosen window, and every accepted item or zone write is also
 * appended to m_writes. Highlight clears and timer starts are counted. A mark picture loads only
 * when its path is listed in m_loadablePictures.
 */
#include "layout/recordinghost.h"

namespace panels {

namespace {

int levelSlot(PanelLevel level)
{
    // Any level other than One uses slot 1.
    return level == PanelLevel::One ? 0 : 1;
}

} // namespace

float ItemRect::get(ItemProp prop) const
{
    switch (prop) {
    case ItemProp::Left:
        return left;
    case ItemProp::Top:
        return top;
    case ItemProp::Width:
        return width;
    case ItemProp::Height:
        return height;
    }
    // This is reached only for a value outside the four enumerators, and it reads as 0.
    return 0;
}

void ItemRect::set(ItemProp prop, float value)
{
    switch (prop) {
    case ItemProp::Left:
        left = value;
        break;
    case ItemProp::Top:
        top = value;
        break;
    case ItemProp::Width:
        width = value;
        break;
    case ItemProp::Height:
        height = value;
        break;
    }
}

RecordingPanelHost::RecordingPanelHost(PanelFlavour flavour) : m_flavour(flavour)
{
    if (flavour == PanelFlavour::Demonstration) {
        // In the simulated window, item 0 keeps its zero rectangle at both levels.
        m_items[0][0] = ItemRect{0, 0, 495, 495};
        m_items[1][0] = ItemRect{0, 0, 495, 495};
    }
}

bool RecordingPanelHost::hasItem(PanelLevel level, int index) const
{
    // The simulated window rejects item 0 even though the array has a slot for it.
    if (m_flavour == PanelFlavour::Simulated)
        return index >= 1 && index <= 173;
    const int highest = level == PanelLevel::One ? 173 : 87;
    return index >= 0 && index <= highest;
}

ItemRect RecordingPanelHost::itemRect(PanelLevel level, int index) const
{
    // Only the array bounds are checked here, not hasItem. This lets tests read slots the window
    // would reject, such as level-2 items 88..173 of the demonstration window, which stay zero.
    if (index < 0 || index > 173)
        return {};
    return m_items[levelSlot(level)][index];
}

ItemRect RecordingPanelHost::zoneRect(PanelLevel level, ScrollZone zone) const
{
    return m_zones[levelSlot(level)][zone == ScrollZone::Top ? 0 : 1];
}

bool RecordingPanelHost::setItem(PanelLevel level, int index, ItemProp prop, float value)
{
    // A rejected write is neither stored nor journaled, so m_writes lists only the writes the
    // window accepted.
    if (!hasItem(level, index))
        return false;
    m_items[levelSlot(level)][index].set(prop, value);
    m_writes.push_back({level, index, prop, value});
    return true;
}

bool RecordingPanelHost::item(PanelLevel level, int index, ItemProp prop, float &value) const
{
    if (!hasItem(level, index))
        return false;
    value = m_items[levelSlot(level)][index].get(prop);
    return true;
}

bool RecordingPanelHost::setScrollZone(PanelLevel level, ScrollZone zone, ItemProp prop,
                                       float value)
{
    // The demonstration window has no scroll zones: writes return false, and reads leave the
    // caller's value unchanged.
    if (m_flavour == PanelFlavour::Demonstration)
        return false;
    m_zones[levelSlot(level)][zone == ScrollZone::Top ? 0 : 1].set(prop, value);
    // Zone writes share the journal with item writes and are marked by a negative index.
    m_writes.push_back({level, zone == ScrollZone::Top ? -1 : -2, prop, value});
    return true;
}

bool RecordingPanelHost::scrollZone(PanelLevel level, ScrollZone zone, ItemProp prop,
                                    float &value) const
{
    if (m_flavour == PanelFlavour::Demonstration)
        return false;
    value = m_zones[levelSlot(level)][zone == ScrollZone::Top ? 0 : 1].get(prop);
    return true;
}

double RecordingPanelHost::panelLeft(PanelLevel level) const
{
    return m_panel[levelSlot(level)].left;
}

double RecordingPanelHost::panelTop(PanelLevel level) const
{
    return m_panel[levelSlot(level)].top;
}

double RecordingPanelHost::panelWidth(PanelLevel level) const
{
    return m_panel[levelSlot(level)].width;
}

double RecordingPanelHost::panelHeight(PanelLevel level) const
{
    return m_panel[levelSlot(level)].height;
}

void RecordingPanelHost::clearHighlight(PanelLevel level)
{
    // A counter rather than a flag, so a test can tell one clear from several.
    ++m_highlightClears[levelSlot(level)];
}

void RecordingPanelHost::moveMark(float left, float top)
{
    m_markLeft = left;
    m_markTop = top;
}

bool RecordingPanelHost::loadMarkPicture(const QString &path)
{
    // The path is journaled before the check, so failed loads appear as well. A failed load leaves
    // m_markPicture as it was.
    m_markLoads.append(path);
    if (!m_loadablePictures.contains(path))
        return false;
    m_markPicture = path;
    return true;
}

void RecordingPanelHost::setShape1(float left, float top, float width, float height)
{
    m_shape1 = ItemRect{left, top, width, height};
}

} // namespace panels
