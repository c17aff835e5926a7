/*
 * Fixed layout rows for the first panel level, each built at compile time from the panels::act
 * helpers. Each rowN array opens with a placement call (list, listScroll, grid or spacedGrid) and
 * may add more placement calls and per-item adjustments such as setRange, set, eachValue, topAs,
 * topOfPlus or topRaised, which address items by numbers starting at 1. kRows maps each ToolId to
 * one of these arrays, with several ToolIds sharing one array, and kOpenToolRows does the same for
 * three OpenToolIndex values. Static assertions hold both tables in key order and hold kRows at
 * its entry count.
 */
#pragma once

// The level-1 panel rows: one constexpr array per row, keyed by ToolId; values
// that share a row point at the same array.

#include "layout/panelrows.h"

namespace panels::level1 {

using namespace panels::act;

// ToolId 102
inline constexpr PanelAction row102[] = {
    list("2", 145, 25, 30, 30, 30),
};

// ToolId 107
inline constexpr PanelAction row107[] = {
    list("4D", 262, 24, 30, 390, 360),
};

// ToolId 108
inline constexpr PanelAction row108[] = {
    list("O", 33, 21, 30, 30, 30),
};

// ToolId 117
inline constexpr PanelAction row117[] = {
    grid(1, 11, 30, 390, 1620, 1770, 4),
    grid(12, 14, 30, 5715, 6465, 375, 1),
};

// ToolId 121
inline constexpr PanelAction row121[] = {
    list("7", 162, 24, 30, 30, 30),
};

// ToolId 122
inline constexpr PanelAction row122[] = {
    grid(1, 20, 150, 150, 1080, 840, 5),
    item(21, 30, 3660, 5895, 375),
};

// ToolId 123
inline constexpr PanelAction row123[] = {
    list("6", 115, 24, 30, 30, 30),
};

// ToolId 125, 1121
inline constexpr PanelAction row125[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    item(71, 30, 2355, 2550, 375),
};

// ToolId 126
inline constexpr int row126_values0[] = {30, 930, 1830, 2730, 3630};
// Items 1 to 5 get height 900 and then one top each from row126_values0, so that array has to stay
// five long to match the range 1..5. The tops step by 900, the same as the height: 30, 930, 1830,
// 2730, 3630. Item 6 is shorter at 375, and its top of 4560 is the last top 3630 plus 900 plus a
// 30 gap, so changing the height or the values means recomputing it.
inline constexpr PanelAction row126[] = {
    list("51", 194, 25, 30, 30, 30),
    setRange(1, 5, height(900)),
    eachValue(1, 5, ItemProp::Top, row126_values0),
    set(6, height(375), top(4560)),
};

// ToolId 127
inline constexpr int row127_values0[] = {30, 930, 1830};
// Same pattern as row126 with three tall items. row127_values0 holds one top for each item in
// 1..3, stepping by the 900 height. Item 4's top of 2760 is 1830 + 900 + 30, the same 30 gap that
// row126 leaves before its short last item.
inline constexpr PanelAction row127[] = {
    list("31", 142, 25, 30, 30, 30),
    setRange(1, 3, height(900)),
    eachValue(1, 3, ItemProp::Top, row127_values0),
    set(4, height(375), top(2760)),
};

// ToolId 130, 132
inline constexpr PanelAction row130[] = {
    grid(1, 8, 30, 30, 1320, 1320, 3),
    item(9, 30, 4020, 4215, 375),
};

// ToolId 133
inline constexpr PanelAction row133[] = {
    grid(1, 11, 30, 390, 1620, 1770, 3),
};

// ToolId 136, 207, 1316, 1440, 1707
inline constexpr PanelAction row136[] = {
    grid(1, 12, 30, 390, 300, 300, 12),     grid(13, 21, 30, 1050, 300, 300, 12),
    grid(22, 64, 30, 1710, 300, 300, 12),   grid(65, 91, 30, 3270, 300, 300, 12),
    grid(92, 119, 30, 5190, 300, 300, 12),  grid(120, 139, 30, 6450, 300, 300, 12),
    grid(140, 155, 30, 7410, 300, 300, 12), grid(156, 167, 30, 8370, 300, 300, 12),
    grid(168, 173, 30, 4530, 300, 300, 12),
};

// ToolId 144
inline constexpr PanelAction row144[] = {
    list("7", 144, 25, 30, 30, 30),
};

// ToolId 146
inline constexpr PanelAction row146[] = {
    list("31", 121, 44, 30, 30, 30),
};

// ToolId 148
inline constexpr PanelAction row148[] = {
    list("433", 128, 25, 30, 435, 435),
    topRaised(10, 30),
};

// ToolId 152, 1402
inline constexpr PanelAction row152[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    item(78, 30, 2355, 2550, 375),
    grid(79, 82, 30, 2745, 2550, 375, 1),
};

// ToolId 153, 1131, 1403
inline constexpr PanelAction row153[] = {
    list("16", 136, 44, 30, 30, 30),
};

// ToolId 154
inline constexpr PanelAction row154[] = {
    list("3", 128, 25, 30, 30, 30),
};

// ToolId 155
inline constexpr PanelAction row155[] = {
    grid(1, 42, 30, 30, 840, 840, 7),
    item(43, 30, 5100, 6135, 375),
};

// ToolId 156, 1128, 1401, 1410
inline constexpr PanelAction row156[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    item(73, 30, 2355, 2550, 375),
    item(77, 30, 2745, 2550, 375),
    grid(74, 76, 30, 3120, 2550, 375, 1),
};

// ToolId 159
inline constexpr PanelAction row159[] = {
    list("2", 131, 25, 30, 30, 30),
};

// ToolId 201, 203
inline constexpr PanelAction row201[] = {
    list("2", 133, 25, 30, 30, 30),
};

// ToolId 204
inline constexpr PanelAction row204[] = {
    spacedGrid(1, 80, 10, 75, 420, 285, 285, 270, 270),
    grid(81, 83, 30, 2760, 2925, 375, 1),
};

// ToolId 212
inline constexpr PanelAction row212[] = {
    list("2", 193, 25, 30, 30, 30),
};

// ToolId 213, 214
inline constexpr PanelAction row213[] = {
    listScroll("9", 179, 25, 30, 30, 30),
    grid(1, 3, 30, 390, 5850, 1575, 1),
    items(4, 6, -30, -390, 30, 15),
    grid(7, 9, 30, 5145, 6105, 375, 1),
};

// ToolId 215
inline constexpr PanelAction row215[] = {
    list("42", 151, 25, 30, 30, 30),
};

// ToolId 216
inline constexpr PanelAction row216[] = {
    listScroll("9", 179, 25, 30, 30, 30),
    grid(1, 6, 30, 390, 2040, 2685, 3),
    items(7, 12, -30, -390, 30, 15),
    grid(13, 15, 30, 5745, 6375, 375, 1),
};

// ToolId 217
inline constexpr PanelAction row217[] = {
    list("23", 285, 25, 30, 45, 30),
};

// ToolId 218
inline constexpr PanelAction row218[] = {
    grid(1, 30, 30, 30, 840, 840, 5),
};

// ToolId 235
inline constexpr PanelAction row235[] = {
    grid(1, 36, 30, 30, 300, 300, 6),
    item(37, 30, 1860, 1800, 375),
};

// ToolId 302
inline constexpr PanelAction row302[] = {
    list("2", 82, 44, 30, 30, 30),
};

// ToolId 314
inline constexpr PanelAction row314[] = {
    grid(1, 24, 30, 660, 1080, 840, 9),
    grid(25, 27, 30, 3210, 9975, 375, 1),
};

// ToolId 315
inline constexpr PanelAction row315[] = {
    list("L", 174, 21, 30, 390, 30),
    item(26, 30, 8295, 2865, 375),
};

// ToolId 316
inline constexpr int row316_values0[] = {390, 1290, 2190, 3090, 3990, 4890};
// Items 1 to 6 take left 30, width 3270 and height 900, then their tops from row316_values0. Those
// tops step by 900 from 390 to 4890 (390 + 5 × 900), and the array must stay six long for the
// range 1..6. Items 7 to 14 are all given top -990. Item 13 falls inside that range and gets its
// own placement from the later item call. item's arguments read as number, left, top, width,
// height: compare row156's item(73, 30, 2355, 2550, 375) with row1126, which sets left 30, width
// 2550, height 375 and top 2355 for item 73.
inline constexpr PanelAction row316[] = {
    listScroll("6", 218, 30, 30, 30, 30), setRange(1, 6, left(30), width(3270), height(900)),
    setRange(7, 14, top(-990)),           eachValue(1, 6, ItemProp::Top, row316_values0),
    item(13, 30, 5825, 3525, 375),
};

// ToolId 317
inline constexpr PanelAction row317[] = {
    grid(1, 24, 30, 390, 1080, 1095, 4),
};

// ToolId 318
inline constexpr PanelAction row318[] = {
    grid(1, 12, 30, 30, 1200, 930, 4),
    grid(13, 14, 30, 2850, 5055, 375, 1),
};

// ToolId 402
inline constexpr PanelAction row402[] = {
    list("5", 78, 21, 30, 30, 30),
};

// ToolId 412
inline constexpr PanelAction row412[] = {
    grid(1, 5, 30, 390, 840, 840, 12),
    grid(6, 37, 30, 1590, 840, 840, 12),
    grid(38, 49, 30, 4470, 840, 840, 12),
    grid(50, 58, 30, 5670, 840, 840, 12),
};

// ToolId 413
inline constexpr PanelAction row413[] = {
    list("N", 213, 21, 30, 30, 30),
    set(23, top(6990)),
};

// ToolId 414
inline constexpr PanelAction row414[] = {
    list("3", 91, 21, 30, 30, 30),
};

// ToolId 503
inline constexpr PanelAction row503[] = {
    list("1", 145, 25, 30, 30, 30),
};

// ToolId 509
inline constexpr PanelAction row509[] = {
    list("4", 160, 21, 30, 30, 30),
};

// ToolId 612
inline constexpr PanelAction row612[] = {
    list("3", 228, 25, 30, 30, 30),
};

// ToolId 615
inline constexpr PanelAction row615[] = {
    list("21", 145, 25, 30, 435, 30),
};

// ToolId 720, 721
inline constexpr PanelAction row720[] = {
    list("2", 122, 25, 30, 30, 30),
};

// ToolId 1115
inline constexpr PanelAction row1115[] = {
    grid(1, 14, 30, 660, 1080, 840, 7),
    grid(15, 35, 30, 2700, 1080, 840, 7),
    grid(36, 42, 30, 5580, 1080, 840, 7),
    grid(43, 43, 30, 6450, 7815, 375, 1),
};

// ToolId 1118
inline constexpr PanelAction row1118[] = {
    list("444", 143, 25, 30, 30, 30),
};

// ToolId 1119
inline constexpr PanelAction row1119[] = {
    list("B", 95, 26, 30, 30, 30),
};

// ToolId 1120
inline constexpr PanelAction row1120[] = {
    list("9", 121, 24, 30, 30, 30),
};

// ToolId 1124, 1408
inline constexpr PanelAction row1124[] = {
    grid(1, 20, 30, 390, 840, 840, 5),
    grid(21, 30, 30, 4125, 840, 840, 5),
    grid(31, 31, 30, 5820, 4200, 375, 1),
};

// ToolId 1125
inline constexpr PanelAction row1125[] = {
    list("12", 170, 44, 30, 30, 30),
};

// ToolId 1126
inline constexpr PanelAction row1126[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    setRange(73, 83, left(30), width(2550), height(375)),
    set(77, top(2745)),
    set(73, top(2355)),
    topAs(74, 77),
    topRaised(74, 375),
    topAs(75, 74),
    topRaised(75, 375),
    topAs(76, 75),
    topRaised(76, 375),
    topAs(83, 76),
    topRaised(83, 375),
};

// ToolId 1130, 1317, 1412
inline constexpr PanelAction row1130[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    grid(78, 81, 30, 2370, 2550, 375, 1),
    set(78, top(2355)),
};

// ToolId 1201
inline constexpr PanelAction row1201[] = {
    list("3", 130, 25, 30, 30, 30),
};

// ToolId 1205, 1242, 1244
inline constexpr PanelAction row1205[] = {
    list("2", 120, 25, 30, 30, 30),
};

// ToolId 1232
inline constexpr PanelAction row1232[] = {
    grid(1, 5, 30, 30, 2910, 900, 1),
    grid(6, 6, 30, 4560, 2910, 375, 1),
};

// ToolId 1233
inline constexpr PanelAction row1233[] = {
    grid(1, 4, 30, 30, 3765, 1470, 1),
    grid(5, 5, 30, 5940, 3765, 375, 1),
};

// ToolId 1246
inline constexpr PanelAction row1246[] = {
    list("33232", 146, 25, 30, 30, 30),
};

// ToolId 1301, 1302
inline constexpr PanelAction row1301[] = {
    grid(1, 9, 30, 30, 2040, 660, 1),
    grid(10, 10, 30, 6000, 2295, 375, 1),
};

// ToolId 1303
inline constexpr PanelAction row1303[] = {
    grid(1, 1, 30, 390, 660, 660, 7),     grid(2, 5, 30, 1410, 660, 660, 7),
    grid(6, 12, 30, 2430, 660, 660, 7),   grid(13, 19, 30, 3450, 660, 660, 7),
    grid(20, 21, 30, 4140, 4875, 375, 1),
};

// ToolId 1315
inline constexpr PanelAction row1315[] = {
    grid(1, 28, 30, 30, 840, 840, 7),
};

// ToolId 1318
inline constexpr PanelAction row1318[] = {
    grid(1, 1, 30, 30, 2040, 660, 1),
    grid(2, 7, 30, 720, 2040, 660, 1),
};

// ToolId 1323, 1420
inline constexpr PanelAction row1323[] = {
    list("33222", 146, 25, 30, 30, 30),
};

// ToolId 1324, 1421
inline constexpr PanelAction row1324[] = {
    list("21", 121, 25, 30, 30, 30),
};

// ToolId 1325, 1422
inline constexpr PanelAction row1325[] = {
    list("41", 157, 24, 30, 30, 30),
};

// ToolId 1333, 1334, 1429, 1430
inline constexpr PanelAction row1333[] = {
    list("2", 120, 25, 30, 30, 30),
};

// ToolId 1413
inline constexpr PanelAction row1413[] = {
    grid(1, 6, 30, 30, 2040, 660, 1),
};

// ToolId 1434
inline constexpr PanelAction row1434[] = {
    grid(1, 42, 30, 30, 840, 840, 7),
    grid(43, 43, 30, 5100, 6135, 375, 1),
};

// ToolId 1436
inline constexpr PanelAction row1436[] = {
    list("12", 168, 25, 30, 30, 30),
};

// ToolId 1438
inline constexpr PanelAction row1438[] = {
    list("2", 133, 25, 30, 30, 30),
};

// ToolId 1502
inline constexpr PanelAction row1502[] = {
    list("5", 160, 25, 30, 30, 30),
};

// ToolId 1505
inline constexpr PanelAction row1505[] = {
    list("4", 108, 25, 30, 30, 30),
};

// ToolId 1702, 1802
inline constexpr PanelAction row1702[] = {
    list("8", 141, 21, 30, 30, 30),
};

// ToolId 1708
inline constexpr PanelAction row1708[] = {
    list("2", 133, 25, 30, 30, 30),
};

// ToolId 1709
inline constexpr PanelAction row1709[] = {
    grid(1, 3, 30, 30, 2670, 855, 1),
    grid(4, 4, 30, 2625, 2670, 375, 1),
};

// ToolId 1710, 1714, 1715
inline constexpr PanelAction row1710[] = {
    list("2", 169, 25, 30, 30, 30),
};

// ToolId 1711
inline constexpr PanelAction row1711[] = {
    grid(1, 7, 30, 30, 2355, 855, 1),
    grid(8, 8, 30, 6045, 2355, 375, 1),
};

// ToolId 1712
inline constexpr PanelAction row1712[] = {
    grid(1, 5, 30, 30, 2715, 855, 1),
    grid(6, 6, 30, 4335, 2715, 375, 1),
};

// ToolId 1713
inline constexpr PanelAction row1713[] = {
    grid(1, 3, 30, 30, 2850, 855, 1),
    grid(4, 4, 30, 2625, 2850, 375, 1),
};

// ToolId 1716
inline constexpr PanelAction row1716[] = {
    grid(1, 2, 30, 30, 2535, 855, 1),
    grid(3, 3, 30, 1770, 2535, 375, 1),
};

// ToolId 1719
inline constexpr PanelAction row1719[] = {
    grid(1, 5, 30, 30, 3105, 855, 1),
    grid(6, 6, 30, 4335, 3105, 375, 1),
};

// ToolId 1720
inline constexpr PanelAction row1720[] = {
    grid(1, 4, 30, 30, 3570, 855, 1),
    grid(5, 5, 30, 3480, 3570, 375, 1),
};

// ToolId 1721
inline constexpr PanelAction row1721[] = {
    grid(1, 2, 30, 30, 2790, 855, 1),
    grid(3, 3, 30, 1770, 2790, 375, 1),
};

// ToolId 1722
inline constexpr PanelAction row1722[] = {
    grid(1, 4, 30, 30, 3570, 855, 1),
    grid(5, 5, 30, 3480, 3570, 375, 1),
};

// ToolId 1724
inline constexpr PanelAction row1724[] = {
    grid(1, 6, 30, 30, 2715, 855, 1),
    grid(7, 7, 30, 5190, 2715, 375, 1),
};

// ToolId 1810
inline constexpr PanelAction row1810[] = {
    grid(1, 42, 30, 30, 840, 840, 7),
};

// ToolId 1811
inline constexpr PanelAction row1811[] = {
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

// ToolId 1812
inline constexpr PanelAction row1812[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    grid(78, 82, 30, 2370, 2550, 375, 1),
    set(78, top(2355)),
};

// ToolId 1813
inline constexpr PanelAction row1813[] = {
    grid(1, 1, 30, 30, 2040, 660, 1),
    grid(2, 7, 30, 720, 2040, 660, 1),
};

// ToolId 1819
inline constexpr PanelAction row1819[] = {
    grid(1, 20, 30, 390, 840, 840, 5),
    grid(21, 30, 30, 4125, 840, 840, 5),
    grid(31, 31, 30, 5820, 4200, 375, 1),
};

// ToolId 1821
inline constexpr PanelAction row1821[] = {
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

// ToolId 1823
inline constexpr PanelAction row1823[] = {
    spacedGrid(1, 70, 10, 60, 495, 255, 195, 195, 195),
    setRange(1, 10, top(420)),
    setRange(61, 70, top(2100)),
    grid(78, 81, 30, 2370, 2550, 375, 1),
    set(78, top(2355)),
};

// ToolId 1824
inline constexpr PanelAction row1824[] = {
    grid(1, 6, 30, 30, 2040, 660, 1),
};

// ToolId 1826, 1828
inline constexpr PanelAction row1826[] = {
    list("2", 120, 25, 30, 30, 30),
};

// ToolId 1830
inline constexpr PanelAction row1830[] = {
    list("33222", 146, 25, 30, 30, 30),
};

// ToolId 1831
inline constexpr PanelAction row1831[] = {
    list("21", 121, 25, 30, 30, 30),
};

// ToolId 1832
inline constexpr PanelAction row1832[] = {
    list("41", 157, 24, 30, 30, 30),
};

// ToolId 2001
inline constexpr PanelAction row2001[] = {
    list("54", 120, 26, 45, 45, 30),
    set(2, top(450)),
    set(3, top(855)),
    set(4, top(1260)),
    set(5, top(1650)),
    set(5, left(30)),
    set(6, top(2100)),
    set(7, top(2505)),
    set(8, top(2910)),
    set(9, top(3315)),
};

// ToolId 2002
inline constexpr PanelAction row2002[] = {
    grid(1, 1, 30, 390, 2415, 570, 1),
    grid(2, 5, 30, 960, 2415, 360, 1),
    grid(6, 11, 30, 2760, 2415, 360, 1),
};

// ToolId 2003
inline constexpr PanelAction row2003[] = {
    list("8", 65, 24, 30, 30, 30),
    topRaised(6, -15),
};

// ToolId 2006, 2007
inline constexpr PanelAction row2006[] = {
    list("6", 65, 24, 30, 30, 30),
};

// ToolId 2010
inline constexpr PanelAction row2010[] = {
    list("7", 65, 24, 30, 30, 30),
};

// ToolId 2099
inline constexpr PanelAction row2099[] = {
    spacedGrid(1, 70, 10, 60, 135, 255, 195, 195, 195),
    setRange(1, 10, top(60)),
    setRange(61, 70, top(1740)),
};

// ToolId 2105
inline constexpr PanelAction row2105[] = {
    grid(1, 14, 360, 15, 7200, 240, 1),
    set(1, left(60)),
    set(2, left(60)),
    set(3, left(210)),
    set(4, left(255)),
    set(5, left(345)),
    set(14, left(210)),
};

// ToolId 2301
inline constexpr PanelAction row2301[] = {
    list("3511112", 245, 25, 30, 30, 30),
};

// ToolId 2302
inline constexpr PanelAction row2302[] = {
    list("3511112", 245, 25, 30, 870, 30), grid(15, 15, 30, 30, 1020, 390, 1),
    grid(16, 16, 1050, 30, 645, 390, 1),   grid(17, 18, 1695, 60, 330, 330, 2),
    grid(19, 20, 2355, 60, 510, 330, 2),   grid(21, 21, 3375, 60, 330, 330, 1),
    grid(22, 26, 30, 465, 330, 330, 5),    grid(27, 27, 1680, 465, 510, 330, 1),
    grid(28, 29, 2190, 465, 330, 330, 2),  grid(30, 30, 2850, 465, 510, 330, 1),
};

// ToolId 2303
inline constexpr PanelAction row2303[] = {
    list("313112", 155, 25, 30, 30, 30),
};

// ToolId 2307
inline constexpr PanelAction row2307[] = {
    list("355", 231, 25, 30, 30, 30),
};

// ToolId 2308
inline constexpr PanelAction row2308[] = {
    list("313113", 245, 25, 30, 30, 30),
};

// ToolId 2309
inline constexpr PanelAction row2309[] = {
    list("3212412", 245, 25, 30, 30, 30),
};

// ToolId 2310
inline constexpr PanelAction row2310[] = {
    list("3113311", 245, 25, 30, 30, 30),
};

// ToolId 2314
inline constexpr PanelAction row2314[] = {
    list("331132", 153, 25, 30, 30, 30),
};

// Rows keyed by ToolId.
inline constexpr RowEntry kRows[] = {
    {102, row102},   {107, row107},   {108, row108},   {117, row117},   {121, row121},
    {122, row122},   {123, row123},   {125, row125},   {126, row126},   {127, row127},
    {130, row130},   {132, row130},   {133, row133},   {136, row136},   {144, row144},
    {146, row146},   {148, row148},   {152, row152},   {153, row153},   {154, row154},
    {155, row155},   {156, row156},   {159, row159},   {201, row201},   {203, row201},
    {204, row204},   {207, row136},   {212, row212},   {213, row213},   {214, row213},
    {215, row215},   {216, row216},   {217, row217},   {218, row218},   {235, row235},
    {302, row302},   {314, row314},   {315, row315},   {316, row316},   {317, row317},
    {318, row318},   {402, row402},   {412, row412},   {413, row413},   {414, row414},
    {503, row503},   {509, row509},   {612, row612},   {615, row615},   {720, row720},
    {721, row720},   {1115, row1115}, {1118, row1118}, {1119, row1119}, {1120, row1120},
    {1121, row125},  {1124, row1124}, {1125, row1125}, {1126, row1126}, {1128, row156},
    {1130, row1130}, {1131, row153},  {1201, row1201}, {1205, row1205}, {1232, row1232},
    {1233, row1233}, {1242, row1205}, {1244, row1205}, {1246, row1246}, {1301, row1301},
    {1302, row1301}, {1303, row1303}, {1315, row1315}, {1316, row136},  {1317, row1130},
    {1318, row1318}, {1323, row1323}, {1324, row1324}, {1325, row1325}, {1333, row1333},
    {1334, row1333}, {1401, row156},  {1402, row152},  {1403, row153},  {1408, row1124},
    {1410, row156},  {1412, row1130}, {1413, row1413}, {1420, row1323}, {1421, row1324},
    {1422, row1325}, {1429, row1333}, {1430, row1333}, {1434, row1434}, {1436, row1436},
    {1438, row1438}, {1440, row136},  {1502, row1502}, {1505, row1505}, {1702, row1702},
    {1707, row136},  {1708, row1708}, {1709, row1709}, {1710, row1710}, {1711, row1711},
    {1712, row1712}, {1713, row1713}, {1714, row1710}, {1715, row1710}, {1716, row1716},
    {1719, row1719}, {1720, row1720}, {1721, row1721}, {1722, row1722}, {1724, row1724},
    {1802, row1702}, {1810, row1810}, {1811, row1811}, {1812, row1812}, {1813, row1813},
    {1819, row1819}, {1821, row1821}, {1823, row1823}, {1824, row1824}, {1826, row1826},
    {1828, row1826}, {1830, row1830}, {1831, row1831}, {1832, row1832}, {2001, row2001},
    {2002, row2002}, {2003, row2003}, {2006, row2006}, {2007, row2006}, {2010, row2010},
    {2099, row2099}, {2105, row2105}, {2301, row2301}, {2302, row2302}, {2303, row2303},
    {2307, row2307}, {2308, row2308}, {2309, row2309}, {2310, row2310}, {2314, row2314},
};
// The build fails if kRows keys are out of ascending order, so a new ToolId has to be inserted at
// its sorted place, for example between 1124 and 1125, rather than appended. Arrays shared by
// several ToolIds, such as row136 under 136, 207, 1316, 1440 and 1707, appear once per key at each
// key's own position.
static_assert(isSortedTable(kRows));
// Pins kRows at 145 entries, 29 lines of five, counting each alias separately (132 → row130, 1121
// → row125 and so on). Adding or removing a ToolId means changing this number in the same edit.
// The check also catches a line dropped while the table is being re-sorted.
static_assert(std::size(kRows) == 145);

// Items 4 and 5 are narrowed to width 1545, and items 12 and 13 are placed next to them. Their
// left of 1635 is the list's fourth argument, 90, plus that 1545. Each takes the top of its
// partner through topAs(12, 4) and topAs(13, 5) and is 360 wide and 660 high. Items 10 and 11
// share top 6330: item 10 spans 2670 + 2055 = 4725, and item 11 starts 90 later at 4815.
inline constexpr PanelAction openTool86[] = {
    list("441", 127, 44, 90, 270, 30),
    item(10, 2670, 6330, 2055, 330),
    item(11, 4815, 6330, 2115, 330),
    set(4, width(1545)),
    set(5, width(1545)),
    set(12, left(1635)),
    topAs(12, 4),
    set(12, width(360), height(660)),
    set(13, left(1635)),
    topAs(13, 5),
    set(13, width(360), height(660)),
};

// Index 91's row is a single list call with no later adjustments. Its fifth argument is 435 rather
// than the usual 30, as in row148 and row615.
inline constexpr PanelAction openTool91[] = {
    list("A21", 167, 25, 30, 435, 30),
};

// Index 96's row is a single list call with no adjustments after it.
inline constexpr PanelAction openTool96[] = {
    list("121", 251, 25, 30, 30, 30),
};

// Rows of the File button, the last quick-access hot spot and the ribbon band,
// keyed by OpenToolIndex.
inline constexpr RowEntry kOpenToolRows[] = {
    {86, openTool86},
    {91, openTool91},
    {96, openTool96},
};
// Holds kOpenToolRows in ascending key order (86, 91, 96), so a new OpenToolIndex entry has to go
// at its sorted place.
static_assert(isSortedTable(kOpenToolRows));

} // namespace panels::level1
