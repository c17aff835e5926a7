/*
 * Keeps the LblZHU properties for elements 0..96 in fixed arrays, with one set flag per property.
 * Every property write and picture load is journaled in call order, including out-of-range indices
 * and failed loads.
 */
#include "layout/recordingribbonhost.h"

namespace layout {

namespace {

bool validIndex(int index)
{
    return index >= LblZHUFirst && index <= LblZHULast;
}

} // namespace

bool RecordingRibbonHost::wasSet(int index, HotSpotProp prop) const
{
    return validIndex(index) && m_set[index][int(prop)];
}

bool RecordingRibbonHost::loadPicMenuPicture(const QString &path)
{
    pictureLoads << path;
    // A failed load stays in the journal but leaves picMenuPicture unchanged.
    if (brokenPictures.contains(path))
        return false;
    picMenuPicture = path;
    return true;
}

void RecordingRibbonHost::setLblZHU(int index, HotSpotProp prop, float twips)
{
    // The write is journaled before the index check, so an out-of-range index appears in
    // propertySets. For such an index, wasSet reports false and lblZHU reads 0.
    propertySets << PropertySet{index, prop, twips};
    if (!validIndex(index))
        return;
    m_rects[index][int(prop)] = twips;
    m_set[index][int(prop)] = true;
}

float RecordingRibbonHost::lblZHU(int index, HotSpotProp prop) const
{
    return validIndex(index) ? m_rects[index][int(prop)] : 0.0f;
}

} // namespace layout
