#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

// The placement rows of the drop-down panels as data. A row is an ordered list
// of actions on the item hot spots of one panel level (Lbl1J or Lbl2J); the
// set-ups perform the row of the selector value they are given. Every length
// is in design twips except a list's entry width and height, which are design
// pixels. Rows are constexpr arrays of PanelAction; a table maps selector
// values to rows, and values that share a row point at the same array.
namespace panels {

enum class ItemProp : std::uint8_t { Left, Top, Width, Height };

// list "S" W x H, at L, T, gap G [, scroll]: the list layout (Tool1JTop /
// Tool2JTop) with isGun -1 when scroll is set, else 0.
struct ListAction
{
    std::string_view groups;
    int width = 0;  // design pixels (32-bit argument)
    int height = 0; // design pixels (16-bit argument)
    int left = 0;
    int top = 0;
    int gap = 0;
    bool scroll = false;
};

// grid a-b, at L, T, cell W x H, n per row: the grid layout (Tool1JFang / Tool2JFang).
struct GridAction
{
    int first = 0;
    int last = 0;
    int left = 0;
    int top = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int perRow = 0;
};

// spaced grid a-b: n per row, at L, T, pitch PX x PY, size W x H (or "Left and
// Top only"): item i, k = i - a, gets Left L + (k mod n) PX, Top T + (k div n) PY
// and, unless leftTopOnly, Width W and Height H.
struct SpacedGridAction
{
    int first = 0;
    int last = 0;
    int perRow = 0;
    int left = 0;
    int top = 0;
    int pitchX = 0;
    int pitchY = 0;
    int width = 0;
    int height = 0;
    bool leftTopOnly = false;
};

// item n: L, T, W x H and items a-b: L, T, W x H: all four properties of each
// item of the range, in the order Left, Top, Width, Height.
struct ItemRectAction
{
    int first = 0;
    int last = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One named property with its value: base + (i - origin) x perItem for item i.
// A plain value has perItem 0; "Top 2745 + (i - 79) x 375" is {Top, 2745, 375, 79};
// "Top 960 * i - 525" is {Top, -525, 960, 0}.
struct PropValue
{
    ItemProp prop = ItemProp::Left;
    int base = 0;
    int perItem = 0;
    int origin = 0;

    constexpr int valueFor(int item) const { return base + (item - origin) * perItem; }
};

constexpr int MaxPropsPerAction = 4;

// item n: Left L, Top T ... (any of them) and items a-b: ...: the named
// properties, in the order written, for each item of the range in turn.
struct ItemPropsAction
{
    int first = 0;
    int last = 0;
    std::array<PropValue, MaxPropsPerAction> props{};
    int count = 0;
};

// items a-b: Tops t1, t2, ... (or any other property): item a + j gets values[j].
struct ItemValuesAction
{
    int first = 0;
    int last = 0;
    ItemProp prop = ItemProp::Top;
    std::span<const int> values;
};

// item n: Top as item m (offset 0) and item n: Top as item m + D, in one step.
struct TopAsAction
{
    int item = 0;
    int source = 0;
    int offset = 0;
};

// item n: Top raised by D (D may be negative).
struct TopRaisedAction
{
    int item = 0;
    int by = 0;
};

// item n: Top = Top of item m + D: performed as "Top as item m" followed by
// "Top raised by D".
struct TopOfPlusAction
{
    int item = 0;
    int source = 0;
    int by = 0;
};

using PanelAction =
    std::variant<ListAction, GridAction, SpacedGridAction, ItemRectAction, ItemPropsAction,
                 ItemValuesAction, TopAsAction, TopRaisedAction, TopOfPlusAction>;

using PanelRow = std::span<const PanelAction>;

// One selector value of a table and the row it performs. Values that share a
// row refer to the same array.
struct RowEntry
{
    std::int32_t key = 0;
    PanelRow row;
};

// The entry of key in a table sorted by key, or nullptr when the value has no row.
constexpr const RowEntry *findRow(std::span<const RowEntry> table, std::int32_t key)
{
    auto it = std::lower_bound(table.begin(), table.end(), key,
                               [](const RowEntry &e, std::int32_t k) { return e.key < k; });
    if (it == table.end() || it->key != key)
        return nullptr;
    return &*it;
}

constexpr bool isSortedTable(std::span<const RowEntry> table)
{
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i - 1].key >= table[i].key)
            return false;
    }
    return true;
}

// Builders, so that rows read like the notation they come from.
namespace act {

constexpr PanelAction list(std::string_view groups, int width, int height, int left, int top,
                           int gap)
{
    return ListAction{groups, width, height, left, top, gap, false};
}

constexpr PanelAction listScroll(std::string_view groups, int width, int height, int left, int top,
                                 int gap)
{
    return ListAction{groups, width, height, left, top, gap, true};
}

constexpr PanelAction grid(int first, int last, int left, int top, int cellWidth, int cellHeight,
                           int perRow)
{
    return GridAction{first, last, left, top, cellWidth, cellHeight, perRow};
}

constexpr PanelAction spacedGrid(int first, int last, int perRow, int left, int top, int pitchX,
                                 int pitchY, int width, int height)
{
    return SpacedGridAction{first, last, perRow, left, top, pitchX, pitchY, width, height, false};
}

constexpr PanelAction spacedGridLeftTop(int first, int last, int perRow, int left, int top,
                                        int pitchX, int pitchY)
{
    return SpacedGridAction{first, last, perRow, left, top, pitchX, pitchY, 0, 0, true};
}

constexpr PanelAction item(int n, int left, int top, int width, int height)
{
    return ItemRectAction{n, n, left, top, width, height};
}

constexpr PanelAction items(int first, int last, int left, int top, int width, int height)
{
    return ItemRectAction{first, last, left, top, width, height};
}

constexpr PropValue left(int v)
{
    return {ItemProp::Left, v, 0, 0};
}
constexpr PropValue top(int v)
{
    return {ItemProp::Top, v, 0, 0};
}
constexpr PropValue width(int v)
{
    return {ItemProp::Width, v, 0, 0};
}
constexpr PropValue height(int v)
{
    return {ItemProp::Height, v, 0, 0};
}
// A value written with i: base + (i - origin) x perItem.
constexpr PropValue withI(ItemProp prop, int base, int perItem, int origin)
{
    return {prop, base, perItem, origin};
}

template <class... P> constexpr PanelAction setRange(int first, int last, P... props)
{
    static_assert(sizeof...(P) >= 1 && sizeof...(P) <= MaxPropsPerAction);
    return ItemPropsAction{first, last, {PropValue(props)...}, int(sizeof...(P))};
}

template <class... P> constexpr PanelAction set(int n, P... props)
{
    return setRange(n, n, props...);
}

constexpr PanelAction eachValue(int first, int last, ItemProp prop, std::span<const int> values)
{
    return ItemValuesAction{first, last, prop, values};
}

constexpr PanelAction topAs(int n, int source, int offset = 0)
{
    return TopAsAction{n, source, offset};
}

constexpr PanelAction topRaised(int n, int by)
{
    return TopRaisedAction{n, by};
}

constexpr PanelAction topOfPlus(int n, int source, int by)
{
    return TopOfPlusAction{n, source, by};
}

} // namespace act

} // namespace panels
