/*
 * Places the item hot spots of the drop-down panels through a PanelHost, converting design twips
 * and pixels into scaled single-precision rectangles. Row actions from the data tables are visited
 * one by one and handed to the list layout, the grid layout or direct scaled setters, so later
 * actions can read tops that earlier ones wrote. The level-1 set-up hides every item, performs the
 * ToolId row and then the OpenToolIndex row, and finishes according to the flavour. The flavour
 * also decides whether the list and grid layouts stop at their first failing setter, while the
 * set-up always goes on.
 */
#include "layout/panellayout.h"

#include "common/textrules.h"
#include "layout/level1rows.h"
#include "layout/pointertravel.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace panels {

namespace {

// Entries 41..44 stay 0, so items 41..44 of a list get Top 0; items past 44 get no Top at all.
constexpr int TopTableSize = 44; // entries 1..44
constexpr int ComputedTops = 40; // only 1..40 are ever computed
constexpr int Level1Items = 173;

// Range checks like this one stand before every narrowing to the layout routines' 16- and 32-bit
// parameters, so an out-of-range value counts as a failure instead of wrapping.
bool fitsInt16(long long v)
{
    return v >= std::numeric_limits<std::int16_t>::min() &&
           v <= std::numeric_limits<std::int16_t>::max();
}

bool fitsInt32(long long v)
{
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

// Left and Width follow the horizontal scale, Top and Height the vertical one.
double scaleFor(const PanelHost &host, ItemProp prop)
{
    return (prop == ItemProp::Left || prop == ItemProp::Width) ? host.ScaleX() : host.ScaleY();
}

bool stopsOnFailure(const PanelHost &host)
{
    return host.flavour() == PanelFlavour::Demonstration;
}

// Sets the four parked values of both scroll zones; the lower zone copies the upper one.
void parkOrPlaceZones(PanelHost &host, PanelLevel level, float left, float top, float width,
                      float height)
{
    host.setScrollZone(level, ScrollZone::Top, ItemProp::Left, left);
    host.setScrollZone(level, ScrollZone::Top, ItemProp::Top, top);
    host.setScrollZone(level, ScrollZone::Top, ItemProp::Width, width);
    host.setScrollZone(level, ScrollZone::Top, ItemProp::Height, height);
    // The lower zone copies what the upper zone holds after the setters; a property that cannot be
    // read back leaves the lower zone's value as it was.
    for (ItemProp p : {ItemProp::Left, ItemProp::Top, ItemProp::Width, ItemProp::Height}) {
        float v = 0;
        if (host.scrollZone(level, ScrollZone::Top, p, v))
            host.setScrollZone(level, ScrollZone::Bottom, p, v);
    }
}

// The setter's result is dropped, so a missing item is skipped in both flavours; 3270 twips at
// ScaleX 1.5 gives 4905.
void setScaled(PanelHost &host, PanelLevel level, int index, ItemProp prop, double designTwips)
{
    host.setItem(level, index, prop, float(designTwips * scaleFor(host, prop)));
}

// The source's Top is already scaled, so only the offset is multiplied; a missing source leaves
// the item untouched.
void topAs(PanelHost &host, PanelLevel level, int item, int source, int offset)
{
    float top = 0;
    if (!host.item(level, source, ItemProp::Top, top))
        return;
    host.setItem(level, item, ItemProp::Top, float(top + offset * host.ScaleY()));
}

// Works on the item's current Top, so it must follow an action that placed that item.
void topRaised(PanelHost &host, PanelLevel level, int item, int by)
{
    float top = 0;
    if (!host.item(level, item, ItemProp::Top, top))
        return;
    host.setItem(level, item, ItemProp::Top, float(top + by * host.ScaleY()));
}

// One overload per PanelAction alternative, for std::visit; the host is held by reference and must
// outlive the performer.
struct ActionPerformer
{
    PanelHost &host;
    PanelLevel level;

    void operator()(const ListAction &a) const
    {
        // The width is the one 32-bit argument; any field out of range drops the whole list
        // action.
        if (!fitsInt32(a.width) || !fitsInt16(a.height) || !fitsInt16(a.left) ||
            !fitsInt16(a.top) || !fitsInt16(a.gap))
            return;
        listLayout(host, level, QString::fromLatin1(a.groups.data(), qsizetype(a.groups.size())),
                   a.width, std::int16_t(a.height), std::int16_t(a.left), std::int16_t(a.top),
                   std::int16_t(a.gap), std::int16_t(a.scroll ? -1 : 0));
    }

    void operator()(const GridAction &a) const
    {
        for (int v : {a.first, a.last, a.left, a.top, a.cellWidth, a.cellHeight, a.perRow}) {
            if (!fitsInt16(v))
                return;
        }
        gridLayout(host, level, std::int16_t(a.first), std::int16_t(a.last), std::int16_t(a.left),
                   std::int16_t(a.top), std::int16_t(a.cellWidth), std::int16_t(a.cellHeight),
                   std::int16_t(a.perRow));
    }

    void operator()(const SpacedGridAction &a) const
    {
        // No range checks here; with first 5, perRow 3 and item 9, k = 4 gives Left L + 1 x PX and
        // Top T + 1 x PY. A perRow of 0 leaves Left and Top as they were.
        for (int i = a.first; i <= a.last; ++i) {
            const int k = i - a.first;
            if (a.perRow != 0) {
                setScaled(host, level, i, ItemProp::Left, a.left + double(k % a.perRow) * a.pitchX);
                setScaled(host, level, i, ItemProp::Top, a.top + double(k / a.perRow) * a.pitchY);
            }
            if (!a.leftTopOnly) {
                setScaled(host, level, i, ItemProp::Width, a.width);
                setScaled(host, level, i, ItemProp::Height, a.height);
            }
        }
    }

    void operator()(const ItemRectAction &a) const
    {
        for (int i = a.first; i <= a.last; ++i) {
            setScaled(host, level, i, ItemProp::Left, a.left);
            setScaled(host, level, i, ItemProp::Top, a.top);
            setScaled(host, level, i, ItemProp::Width, a.width);
            setScaled(host, level, i, ItemProp::Height, a.height);
        }
    }

    void operator()(const ItemPropsAction &a) const
    {
        for (int i = a.first; i <= a.last; ++i) {
            // For {Top, 2745, 375, 79}, item 81 gets 2745 + 2 x 375 = 3495 twips before scaling.
            for (int p = 0; p < a.count && p < MaxPropsPerAction; ++p)
                setScaled(host, level, i, a.props[p].prop, a.props[p].valueFor(i));
        }
    }

    void operator()(const ItemValuesAction &a) const
    {
        for (int i = a.first; i <= a.last; ++i) {
            const std::size_t j = std::size_t(i - a.first);
            // Items past the end of the value list are left unchanged.
            if (j < a.values.size())
                setScaled(host, level, i, a.prop, a.values[j]);
        }
    }

    void operator()(const TopAsAction &a) const { topAs(host, level, a.item, a.source, a.offset); }

    void operator()(const TopRaisedAction &a) const { topRaised(host, level, a.item, a.by); }

    // Two separate steps: when the source is missing, the item's own existing Top is still raised.
    void operator()(const TopOfPlusAction &a) const
    {
        topAs(host, level, a.item, a.source, 0);
        topRaised(host, level, a.item, a.by);
    }
};

void hideItems(PanelHost &host, PanelLevel level, int lastItem)
{
    // At ScaleX 1.2 the simulated window parks items at Left -1080; the demonstration window uses
    // -100 whatever the scale.
    float left = -100, top = -100;
    if (host.flavour() == PanelFlavour::Simulated) {
        left = float(-900 * host.ScaleX());
        top = float(-900 * host.ScaleY());
    }
    for (int i = 1; i <= lastItem; ++i) {
        host.setItem(level, i, ItemProp::Left, left);
        host.setItem(level, i, ItemProp::Top, top);
        host.setItem(level, i, ItemProp::Width, 0);
        host.setItem(level, i, ItemProp::Height, 0);
    }
}

// The background mark of the simulated window: a "D" descriptor at columns
// 96..105 of the step that names this tool puts the mark on its item.
void placeBackgroundMark(PanelHost &host)
{
    const QString d = textrules::Mid(host.CurStepRecord(), 96, 10);
    // Hidden first, so a record without a matching descriptor leaves the mark hidden.
    host.hideMark();
    if (!d.startsWith(QLatin1Char('D')))
        return;
    // The four characters after the D must equal ToolId as a number; the next two give the item
    // whose Left and Top the mark takes.
    if (textrules::Val(textrules::Mid(d, 2, 4)) != double(host.ToolId()))
        return;
    const int n = textrules::ValInt(textrules::Mid(d, 6, 2));
    float left = 0, top = 0;
    // When that item is missing, the mark keeps its old position but is still shown.
    if (host.item(PanelLevel::One, n, ItemProp::Left, left) &&
        host.item(PanelLevel::One, n, ItemProp::Top, top))
        host.moveMark(left, top);
    // The picture name is "977" followed by the descriptor's last three characters.
    host.loadMarkPicture(host.ToolPicDir() + QStringLiteral("977") + textrules::Right(d, 3) +
                         host.PicExt());
    host.showMark();
}

} // namespace

// A character worth 0 adds no entries, yet listLayout still adds a gap after it.
int groupSize(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'1' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'W')
        return 10 + (u - u'A');
    switch (u) {
    case u'X':
        return 34;
    case u'Y':
        return 35;
    case u'Z':
        return 36;
    case u'%':
        return 37;
    default:
        return 0;
    }
}

void listLayout(PanelHost &host, PanelLevel level, QStringView str1, std::int32_t dWith,
                std::int16_t dHeight, std::int16_t dLeft, std::int16_t dTop, std::int16_t dJianJu,
                std::int16_t isGun)
{
    const bool stop = stopsOnFailure(host);
    const double sx = host.ScaleX();
    const double sy = host.ScaleY();

    // The list's own entries: the groups' sizes added up.
    int total = 0;
    // In the simulated window a group that would overflow the total is left out; in the
    // demonstration it ends the layout before anything is placed.
    for (QChar c : str1) {
        const int size = groupSize(c);
        if (fitsInt16(total + size))
            total += size;
        else if (stop)
            return;
    }
    // An entry of the table that overflows keeps its 0. In the demonstration
    // that ends the layout only for an entry of the list: the table always
    // runs to entry 40, whose tops pass 16 bits at a large scale although no
    // list reaches them, and would leave every item of such a list unplaced.
    const auto failed = [&](int entry) { return stop && entry <= total; };

    // Whole-twip tops, entries 1..44 (index 0 unused); only 1..40 are computed.
    std::array<std::int16_t, TopTableSize + 1> tops{};

    // An empty result from wholeNumber counts as a failure of that entry.
    if (auto t = textrules::wholeNumber<std::int16_t>(dTop * sy))
        tops[1] = *t;
    else if (failed(1))
        return;

    // dHeight x 15 is a 16-bit product; each top is made whole before the next.
    const long long pixelHeight = (long long)dHeight * 15;
    // Each entry is one entry height (15 twips per pixel) below the previous: dTop 30, dHeight 30
    // and ScaleY 1 give 30, 480, 930 ...
    for (int i = 2; i <= ComputedTops; ++i) {
        std::optional<std::int16_t> t;
        if (fitsInt16(pixelHeight))
            t = textrules::wholeNumber<std::int16_t>(tops[i - 1] + double(pixelHeight) * sy);
        if (t)
            tops[i] = *t;
        else if (failed(i))
            return;
    }

    // A gap after every group, the last included.
    int groupEnd = 0;
    // Gaps accumulate: with "32" and gap 30, entries 4..40 move down 30 after group 3 and entries
    // 6..40 another 30 after group 2.
    for (QChar c : str1) {
        if (fitsInt16(groupEnd + groupSize(c)))
            groupEnd += groupSize(c);
        for (int j = groupEnd + 1; j <= ComputedTops; ++j) {
            if (auto t = textrules::wholeNumber<std::int16_t>(tops[j] + dJianJu * sy))
                tops[j] = *t;
            else if (failed(j))
                return;
        }
    }

    // Every item gets the same Left, Width and Height; only Top differs.
    const long long pixelWidth = (long long)dWith * 15; // 32-bit product
    for (int i = 1; i <= total; ++i) {
        if (!host.setItem(level, i, ItemProp::Left, float(dLeft * sx)) && stop)
            return;
        const bool topOk = i <= TopTableSize && host.setItem(level, i, ItemProp::Top, tops[i]);
        if (!topOk && stop)
            return;
        const bool widthOk = fitsInt32(pixelWidth) &&
                             host.setItem(level, i, ItemProp::Width, float(pixelWidth * sx));
        if (!widthOk && stop)
            return;
        const bool heightOk = fitsInt16(pixelHeight) &&
                              host.setItem(level, i, ItemProp::Height, float(pixelHeight * sy));
        if (!heightOk && stop)
            return;
    }

    // The demonstration window has no scroll zones.
    if (host.flavour() != PanelFlavour::Simulated)
        return;
    // Two zones 270 scaled twips wide along the right edge: a panel 6000 high gives an upper zone
    // from 0 and a lower zone from 3000, both 3000 high.
    if (isGun == -1) {
        const double w = host.panelWidth(level);
        const double h = host.panelHeight(level);
        host.setScrollZone(level, ScrollZone::Top, ItemProp::Left, float(w - 270 * sx));
        host.setScrollZone(level, ScrollZone::Top, ItemProp::Top, 0);
        host.setScrollZone(level, ScrollZone::Top, ItemProp::Width, float(270 * sx));
        host.setScrollZone(level, ScrollZone::Top, ItemProp::Height, float(h / 2));
        // Top is left out here because the lower zone gets its own Top below.
        for (ItemProp p : {ItemProp::Left, ItemProp::Width, ItemProp::Height}) {
            float v = 0;
            if (host.scrollZone(level, ScrollZone::Top, p, v))
                host.setScrollZone(level, ScrollZone::Bottom, p, v);
        }
        host.setScrollZone(level, ScrollZone::Bottom, ItemProp::Top, float(h / 2));
    } else {
        // Level 2 parks its zones smaller than level 1.
        const int size = level == PanelLevel::One ? 150 : 15;
        // Parked at -300 twips, outside the panel.
        parkOrPlaceZones(host, level, float(-300 * sx), float(-300 * sy), float(size * sx),
                         float(size * sy));
    }
}

void gridLayout(PanelHost &host, PanelLevel level, std::int16_t iStart, std::int16_t iEnd,
                std::int16_t iLeft, std::int16_t iTop, std::int16_t iWidth, std::int16_t iHeight,
                std::int16_t iGeS)
{
    const bool stop = stopsOnFailure(host);
    const double sx = host.ScaleX();
    const double sy = host.ScaleY();
    // With iStart 5, iGeS 4, iWidth 600, iLeft 30 and scale 1, item 10 has k = 5, column 1, row 1:
    // Left 630, Top iTop + iHeight.
    for (int i = iStart; i <= iEnd; ++i) {
        const int k = i - iStart;
        // A grid of 0 per row divides by zero: Left and Top fail.
        const bool leftOk =
            iGeS != 0 && host.setItem(level, i, ItemProp::Left,
                                      float(double((k % iGeS) * iWidth) * sx + iLeft * sx));
        if (!leftOk && stop)
            return;
        const bool topOk =
            iGeS != 0 && host.setItem(level, i, ItemProp::Top,
                                      float(double((k / iGeS) * iHeight) * sy + iTop * sy));
        if (!topOk && stop)
            return;
        if (!host.setItem(level, i, ItemProp::Width, float(iWidth * sx)) && stop)
            return;
        if (!host.setItem(level, i, ItemProp::Height, float(iHeight * sy)) && stop)
            return;
    }
}

// Actions run strictly in row order; a relative action needs the items it reads to be placed
// earlier in the row.
void performRow(PanelHost &host, PanelLevel level, PanelRow row)
{
    const ActionPerformer performer{host, level};
    for (const PanelAction &action : row)
        std::visit(performer, action);
}

void toWindowCoordinates(PanelHost &host, PanelLevel level, int lastItem)
{
    const double panelLeft = host.panelLeft(level);
    const double panelTop = host.panelTop(level);
    // Adds the panel origin to values already present, so it must run once, after every layout
    // step; a second call would shift everything again.
    for (int i = 1; i <= lastItem; ++i) {
        float v = 0;
        if (host.item(level, i, ItemProp::Left, v))
            host.setItem(level, i, ItemProp::Left, float(panelLeft + v));
        if (host.item(level, i, ItemProp::Top, v))
            host.setItem(level, i, ItemProp::Top, float(panelTop + v));
    }
}

void aimPointerAt(PanelHost &host, PanelLevel level, int item)
{
    float left = 0, top = 0, width = 0, height = 0;
    const bool exists = host.item(level, item, ItemProp::Left, left) &&
                        host.item(level, item, ItemProp::Top, top) &&
                        host.item(level, item, ItemProp::Width, width) &&
                        host.item(level, item, ItemProp::Height, height);
    // A missing item leaves the target and the frame of the previous move.
    if (exists) {
        // The target is the item centre made whole: Left 1000 and Width 301 give 1150.5 before
        // that.
        if (auto x = textrules::wholeNumber<std::int32_t>(double(left) + double(width) / 2))
            host.setTargetX(*x);
        if (auto y = textrules::wholeNumber<std::int32_t>(double(top) + double(height) / 2))
            host.setTargetY(*y);
        host.setShape1(left, top, width, height);
    }

    // The pointer travel rule; a step that does not fit keeps its old value.
    const travel::Aim a =
        travel::aim(host.PointerX(), host.PointerY(), host.TargetX(), host.TargetY());
    host.setStepLen(a.stepLen);
    if (a.stepX)
        host.setStepX(*a.stepX);
    if (a.stepY)
        host.setStepY(*a.stepY);
}

std::span<const RowEntry> level1Rows()
{
    return level1::kRows;
}

std::span<const RowEntry> openToolRows()
{
    return level1::kOpenToolRows;
}

// Hiding all 173 items first means a ToolId or OpenToolIndex without a row leaves the panel empty.
void Tool1JCSH(PanelHost &host)
{
    const PanelLevel level = PanelLevel::One;
    const bool simulated = host.flavour() == PanelFlavour::Simulated;

    host.clearHighlight(level);
    hideItems(host, level, Level1Items);
    if (simulated) {
        parkOrPlaceZones(host, level, float(-60 * host.ScaleX()), float(-60 * host.ScaleY()),
                         float(30 * host.ScaleX()), float(30 * host.ScaleY()));
    }

    if (const RowEntry *entry = findRow(level1Rows(), host.ToolId()))
        performRow(host, level, entry->row);
    // Performed after the ToolId row, so any item both rows set ends with the values of this row.
    if (const RowEntry *entry = findRow(openToolRows(), host.OpenToolIndex()))
        performRow(host, level, entry->row);

    if (simulated) {
        placeBackgroundMark(host);
        return;
    }
    // Window coordinates come before the aim, so the pointer target and Shape1 use window
    // positions.
    toWindowCoordinates(host, level, Level1Items);
    aimPointerAt(host, level, host.PopupItem());
    host.enableTimer6();
}

void relayTool316Page(PanelHost &host, bool secondPage)
{
    const PanelLevel level = PanelLevel::One;
    // The list call gives every item its base layout and lays the scroll zones along the right
    // edge; the loops below then overwrite it for the page.
    listLayout(host, level, u"6", 218, 30, 30, 30, 30, -1);
    const int shown = secondPage ? 7 : 1;
    for (int i = shown; i < shown + 6; ++i) {
        setScaled(host, level, i, ItemProp::Left, 30);
        setScaled(host, level, i, ItemProp::Width, 3270);
        setScaled(host, level, i, ItemProp::Height, 900);
    }
    const int hiddenFirst = secondPage ? 1 : 7;
    const int hiddenLast = secondPage ? 6 : 14;
    // On the first page this also hides items 13 and 14, which are placed again just below.
    for (int i = hiddenFirst; i <= hiddenLast; ++i)
        setScaled(host, level, i, ItemProp::Top, -990);
    // Pages step by 900 twips, the item height, so the six shown items touch without gaps.
    static constexpr int pageTops[] = {390, 1290, 2190, 3090, 3990, 4890};
    for (int j = 0; j < 6; ++j)
        setScaled(host, level, shown + j, ItemProp::Top, pageTops[j]);
    setScaled(host, level, 13, ItemProp::Left, 30);
    setScaled(host, level, 13, ItemProp::Top, 5825);
    setScaled(host, level, 13, ItemProp::Width, 3525);
    setScaled(host, level, 13, ItemProp::Height, 375);
    setScaled(host, level, 14, ItemProp::Left, 30);
    // Item 14 sits at the top on the second page and above the panel on the first.
    setScaled(host, level, 14, ItemProp::Top, secondPage ? 0 : -420);
    setScaled(host, level, 14, ItemProp::Width, 3270);
    setScaled(host, level, 14, ItemProp::Height, 390);
}

} // namespace panels
