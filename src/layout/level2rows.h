/*
 * Fixed sub-menu layout rows for the second panel level, built from the same panels::act helpers
 * as the level-1 rows plus withI and spacedGridLeftTop. kRows keys each array by a selector value
 * formed as ToolId × 100 + level-1 item number. For example, 15280 is ToolId 152 with item 80, and
 * 230107 is ToolId 2301 with item 7. Many selectors share one array, such as row15302 under eight
 * keys. Static assertions keep kRows in ascending key order and at its exact entry count.
 */
#pragma once

// Generated from the sub-menu layout tables; edit the generator, not this file.

#include "layout/panelrows.h"

#include <iterator>

namespace panels::level2 {

using namespace panels::act;

// One action per line, as the rows are written.
// clang-format off

// Selector value 8606
inline constexpr PanelAction row8606[] = {
    list("6", 319, 24, 30, 270, 30),
    setRange(1, 6, withI(ItemProp::Top, -525, 960, 0), height(960)),
};

// Selector value 8607
inline constexpr PanelAction row8607[] = {
    list("2", 319, 24, 30, 270, 30),
    setRange(1, 2, withI(ItemProp::Top, -525, 960, 0), height(960)),
};

// Selector value 8608
inline constexpr PanelAction row8608[] = {
    list("5", 319, 24, 30, 270, 30),
    setRange(1, 5, withI(ItemProp::Top, -525, 960, 0), height(960)),
};

// Selector value 8612
inline constexpr PanelAction row8612[] = {
    list("5", 319, 24, 30, 270, 30),
    setRange(1, 5, withI(ItemProp::Top, -525, 960, 0), height(960)),
};

// Selector value 8613
inline constexpr PanelAction row8613[] = {
    list("3", 319, 24, 30, 270, 30),
    setRange(1, 3, withI(ItemProp::Top, -525, 960, 0), height(960)),
};

// Selector value 14808
inline constexpr PanelAction row14808[] = {
    list("33222", 146, 25, 30, 30, 30),
};

// Selector value 14809
inline constexpr PanelAction row14809[] = {
    list("41", 157, 24, 30, 30, 30),
};

// Selector values 15280, 113080, 131780, 140280, 141280, 181280, 182380
inline constexpr PanelAction row15280[] = {
    list("91", 158, 22, 30, 30, 30),
};

// Selector values 15281, 113081, 131781, 140281, 141281, 181281, 182381
inline constexpr PanelAction row15281[] = {
    list("81", 110, 16, 30, 30, 30),
};

// Selector values 15282, 140282, 181282
inline constexpr PanelAction row15282[] = {
    list("B1", 116, 18, 30, 30, 30),
};

// Selector values 15301, 113101, 131801, 140301, 181301, 182404
inline constexpr PanelAction row15301[] = {
    grid(1, 1, 30, 390, 840, 840, 3),
    grid(2, 13, 30, 1590, 840, 840, 4),
    grid(14, 14, 30, 4140, 3615, 375, 3),
};

// Selector values 15302, 112502, 113102, 131802, 140302, 141301, 181302, 182401
inline constexpr PanelAction row15302[] = {
    grid(1, 1, 30, 390, 840, 840, 3),
    grid(2, 10, 30, 1590, 840, 840, 3),
    grid(11, 16, 30, 4470, 840, 840, 3),
    grid(17, 21, 30, 6510, 840, 840, 3),
    grid(22, 22, 30, 8220, 2775, 375, 3),
};

// Selector values 15303, 112503, 113103, 140303, 141302, 181303, 182402
inline constexpr PanelAction row15303[] = {
    grid(1, 1, 30, 390, 990, 990, 3),
    grid(2, 10, 30, 1740, 990, 990, 3),
};

// Selector values 15304, 113104, 131804, 140304, 141303, 141304, 181304, 182403
inline constexpr PanelAction row15304[] = {
    grid(1, 1, 30, 390, 840, 840, 3),
    grid(2, 25, 30, 1590, 840, 840, 6),
    grid(26, 26, 30, 4980, 5295, 375, 6),
};

// Selector values 15305, 113105, 131805, 140305, 181305
inline constexpr PanelAction row15305[] = {
    list("7", 122, 48, 30, 30, 30),
};

// Selector values 15306, 112501, 113106, 131806, 140306, 181306
inline constexpr PanelAction row15306[] = {
    grid(1, 1, 30, 390, 840, 840, 3),
    grid(2, 13, 30, 1590, 840, 840, 4),
    grid(14, 14, 30, 4140, 3615, 375, 6),
};

// Selector values 15307, 113107, 131807, 140307, 141305, 181307, 182405
inline constexpr PanelAction row15307[] = {
    grid(1, 1, 30, 390, 840, 840, 3),
    grid(2, 11, 30, 1590, 840, 840, 4),
    grid(12, 22, 30, 4470, 840, 840, 4),
    grid(23, 26, 30, 7350, 840, 840, 4),
    grid(27, 27, 30, 8220, 3615, 375, 6),
};

// Selector value 15543
inline constexpr PanelAction row15543[] = {
    spacedGrid(1, 12, 4, 30, 30, 1200, 930, 1200, 930),
};

// Selector values 15675, 112675, 112875, 140175, 141075, 181175, 182175
inline constexpr PanelAction row15675[] = {
    setRange(1, 27, width(660), height(660)),
    set(1, left(30), top(390)),
    spacedGridLeftTop(2, 14, 5, 30, 1410, 660, 660),
    spacedGridLeftTop(15, 27, 5, 30, 3750, 660, 660),
    item(28, 30, 5760, 3555, 375),
};

// Selector values 15676, 112676, 112876, 140176, 141076, 181176, 182176
inline constexpr PanelAction row15676[] = {
    grid(1, 24, 30, 30, 1320, 1320, 4),
    item(25, 30, 7980, 5535, 375),
};

// Selector value 112683
inline constexpr PanelAction row112683[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    grid(73, 73, 30, 2355, 2550, 375, 1),
    grid(77, 77, 30, 2745, 2550, 375, 1),
    grid(74, 74, 30, 3120, 2550, 375, 1),
};

// Selector value 130320
inline constexpr PanelAction row130320[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    grid(71, 71, 30, 2355, 2550, 375, 1),
};

// Selector value 131803
inline constexpr PanelAction row131803[] = {
    grid(1, 1, 30, 390, 840, 840, 3),
    grid(2, 10, 30, 1590, 840, 840, 3),
};

// Selector values 141306, 182406
inline constexpr PanelAction row141306[] = {
    grid(1, 4, 30, 390, 840, 840, 4),
    grid(5, 40, 30, 1590, 840, 840, 4),
};

// Selector value 143443
inline constexpr PanelAction row143443[] = {
    grid(1, 12, 30, 30, 1200, 930, 4),
};

// Selector value 143601
inline constexpr PanelAction row143601[] = {
    grid(1, 12, 30, 390, 300, 300, 12),
    grid(13, 21, 30, 1050, 300, 300, 12),
    grid(22, 64, 30, 1710, 300, 300, 12),
    grid(65, 91, 30, 3270, 300, 300, 12),
    grid(92, 119, 30, 5190, 300, 300, 12),
    grid(120, 139, 30, 6450, 300, 300, 12),
    grid(140, 155, 30, 7410, 300, 300, 12),
    grid(156, 167, 30, 8370, 300, 300, 12),
    grid(168, 173, 30, 4530, 300, 300, 12),
};

// Selector value 171001
inline constexpr PanelAction row171001[] = {
    grid(1, 2, 30, 30, 3435, 855, 1),
    item(3, 30, 1770, 3435, 375),
};

// Selector value 171002
inline constexpr PanelAction row171002[] = {
    grid(1, 4, 30, 30, 3435, 855, 1),
    item(5, 30, 3480, 3435, 375),
};

// Selector values 171401, 171501, 171502
inline constexpr PanelAction row171401[] = {
    grid(1, 4, 30, 30, 3075, 855, 1),
    item(5, 30, 3480, 3075, 375),
};

// Selector value 171402
inline constexpr PanelAction row171402[] = {
    grid(1, 6, 30, 30, 3075, 855, 1),
    item(7, 30, 5190, 3075, 375),
};

// Selector values 230107, 230108, 230207, 230208, 230230
inline constexpr PanelAction row230107[] = {
    grid(1, 8, 30, 30, 1320, 1320, 3),
    item(9, 30, 4020, 4215, 375),
};

// Selector values 230109, 230209
inline constexpr PanelAction row230109[] = {
    grid(1, 20, 150, 150, 1080, 840, 4),
    item(21, 30, 4500, 4560, 375),
};

// Selector values 230112, 230212, 230915
inline constexpr PanelAction row230112[] = {
    item(1, 30, 435, 1920, 375),
};

// Selector value 230215
inline constexpr PanelAction row230215[] = {
    list("4D", 262, 24, 30, 390, 360),
};

// Selector value 230216
inline constexpr PanelAction row230216[] = {
    list("O", 33, 21, 30, 30, 30),
};

// Selector value 230219
inline constexpr PanelAction row230219[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    setRange(73, 77, left(30), width(2550), height(375)),
    set(77, top(2745)),
    set(73, top(2355)),
    topOfPlus(74, 77, 375),
    topOfPlus(75, 74, 375),
    topOfPlus(76, 75, 375),
};

// Selector value 230220
inline constexpr PanelAction row230220[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    setRange(78, 82, left(30), width(2550), height(375), withI(ItemProp::Top, 2745, 375, 79)),
    set(78, top(2355)),
};

// Selector value 230227
inline constexpr PanelAction row230227[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    item(71, 30, 2355, 2550, 375),
};

// Selector values 230306, 230307, 230806, 230807, 230904, 230905, 231010, 231011
inline constexpr PanelAction row230306[] = {
    list("2", 120, 25, 30, 30, 30),
};

// Selector value 230805
inline constexpr PanelAction row230805[] = {
    list("21", 121, 25, 30, 30, 30),
};

// Selector value 231409
inline constexpr PanelAction row231409[] = {
    grid(1, 11, 30, 390, 1620, 1770, 3),
};

// Every selector value (ToolId x 100 + level-1 item) with a sub-menu row, sorted.
inline constexpr RowEntry kRows[] = {
    {8606, row8606},
    {8607, row8607},
    {8608, row8608},
    {8612, row8612},
    {8613, row8613},
    {14808, row14808},
    {14809, row14809},
    {15280, row15280},
    {15281, row15281},
    {15282, row15282},
    {15301, row15301},
    {15302, row15302},
    {15303, row15303},
    {15304, row15304},
    {15305, row15305},
    {15306, row15306},
    {15307, row15307},
    {15543, row15543},
    {15675, row15675},
    {15676, row15676},
    {112501, row15306},
    {112502, row15302},
    {112503, row15303},
    {112675, row15675},
    {112676, row15676},
    {112683, row112683},
    {112875, row15675},
    {112876, row15676},
    {113080, row15280},
    {113081, row15281},
    {113101, row15301},
    {113102, row15302},
    {113103, row15303},
    {113104, row15304},
    {113105, row15305},
    {113106, row15306},
    {113107, row15307},
    {130320, row130320},
    {131780, row15280},
    {131781, row15281},
    {131801, row15301},
    {131802, row15302},
    {131803, row131803},
    {131804, row15304},
    {131805, row15305},
    {131806, row15306},
    {131807, row15307},
    {140175, row15675},
    {140176, row15676},
    {140280, row15280},
    {140281, row15281},
    {140282, row15282},
    {140301, row15301},
    {140302, row15302},
    {140303, row15303},
    {140304, row15304},
    {140305, row15305},
    {140306, row15306},
    {140307, row15307},
    {141075, row15675},
    {141076, row15676},
    {141280, row15280},
    {141281, row15281},
    {141301, row15302},
    {141302, row15303},
    {141303, row15304},
    {141304, row15304},
    {141305, row15307},
    {141306, row141306},
    {143443, row143443},
    {143601, row143601},
    {171001, row171001},
    {171002, row171002},
    {171401, row171401},
    {171402, row171402},
    {171501, row171401},
    {171502, row171401},
    {181175, row15675},
    {181176, row15676},
    {181280, row15280},
    {181281, row15281},
    {181282, row15282},
    {181301, row15301},
    {181302, row15302},
    {181303, row15303},
    {181304, row15304},
    {181305, row15305},
    {181306, row15306},
    {181307, row15307},
    {182175, row15675},
    {182176, row15676},
    {182380, row15280},
    {182381, row15281},
    {182401, row15302},
    {182402, row15303},
    {182403, row15304},
    {182404, row15301},
    {182405, row15307},
    {182406, row141306},
    {230107, row230107},
    {230108, row230107},
    {230109, row230109},
    {230112, row230112},
    {230207, row230107},
    {230208, row230107},
    {230209, row230109},
    {230212, row230112},
    {230215, row230215},
    {230216, row230216},
    {230219, row230219},
    {230220, row230220},
    {230227, row230227},
    {230230, row230107},
    {230306, row230306},
    {230307, row230306},
    {230805, row230805},
    {230806, row230306},
    {230807, row230306},
    {230904, row230306},
    {230905, row230306},
    {230915, row230112},
    {231010, row230306},
    {231011, row230306},
    {231409, row231409},
};
// clang-format on

static_assert(isSortedTable(kRows));
// Pins kRows at 124 selector entries, counting a shared array once for each key that names it.
// Adding or removing a selector, such as another alias of row230306, means changing this number
// too. The new key must also go where the sorted-order assertion above still passes, for example
// 230808 between 230807 and 230904.
static_assert(std::size(kRows) == 124);

} // namespace panels::level2
