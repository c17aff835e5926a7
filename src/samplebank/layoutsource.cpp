#include "layoutsource.h"

#include <QMap>

// Stand-in tables until the ribbon and panel layout tables land in
// src/layout: the rows the sample questions use, taken from the same
// design. Phase two of the sample bank reads the real tables instead.

namespace samplebank::layoutsource {

namespace {

struct PxRow
{
    int index;
    int left; // design pixels; a left in thirds is given in twips below
    int top;
    int width;
    int height;
};

QList<HotSpot> fromPixels(std::initializer_list<PxRow> rows)
{
    QList<HotSpot> out;
    for (const PxRow &r : rows)
        out.append({r.index, QRect(r.left * 15, r.top * 15, r.width * 15, r.height * 15)});
    return out;
}

void setLeftTwips(QList<HotSpot> &rows, int index, int leftTwips)
{
    for (HotSpot &h : rows)
        if (h.index == index)
            h.twips.moveLeft(leftTwips);
}

// The list layout at scale 1: entries W x H design pixels from (L, T), a gap
// of G twips after each group.
int groupSize(QChar c)
{
    if (c >= u'1' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'W')
        return 10 + (c.unicode() - u'A');
    return 0;
}

void list(QList<HotSpot> &items, const QString &groups, int w, int h, int l, int t, int gap)
{
    int top = t;
    int n = 0;
    for (QChar c : groups) {
        for (int k = 0; k < groupSize(c); ++k) {
            ++n;
            items.append({n, QRect(l, top, w * 15, h * 15)});
            top += h * 15;
        }
        top += gap;
    }
}

void grid(QList<HotSpot> &items, int a, int b, int l, int t, int w, int h, int perRow)
{
    for (int i = a; i <= b; ++i) {
        const int k = i - a;
        items.append({i, QRect(l + (k % perRow) * w, t + (k / perRow) * h, w, h)});
    }
}

void place(QList<HotSpot> &items, int index, QRect r)
{
    for (HotSpot &h : items)
        if (h.index == index) {
            h.twips = r;
            return;
        }
    items.append({index, r});
}

} // namespace

QList<HotSpot> tabHotSpots(int ribbonTab)
{
    switch (ribbonTab) {
    case 1: {
        QList<HotSpot> rows = fromPixels({
            {1, 8, 58, 42, 38},     {2, 8, 96, 42, 40},     {3, 50, 58, 22, 22},
            {4, 50, 80, 22, 22},    {5, 50, 102, 22, 22},   {6, 59, 137, 15, 14},
            {7, 204, 68, 101, 26},  {8, 305, 68, 43, 26},   {9, 351, 68, 23, 22},
            {10, 373, 68, 23, 22},  {11, 399, 68, 24, 22},  {12, 83, 58, 50, 39},
            {13, 133, 80, 50, 22},  {14, 204, 104, 22, 24}, {15, 227, 104, 22, 24},
            {16, 250, 104, 25, 22}, {17, 83, 96, 50, 40},   {18, 275, 104, 22, 24},
            {19, 133, 102, 50, 22}, {20, 298, 104, 25, 22}, {21, 355, 104, 30, 22},
            {22, 586, 102, 32, 22}, {23, 322, 104, 33, 22}, {24, 388, 104, 22, 22},
            {25, 410, 104, 13, 22}, {26, 586, 58, 30, 22},  {27, 586, 80, 32, 22},
            {28, 410, 137, 15, 14}, {29, 434, 70, 22, 22},  {30, 455, 70, 13, 22},
            {31, 467, 70, 22, 22},  {32, 488, 70, 13, 22},  {33, 133, 58, 60, 22},
            {34, 504, 70, 23, 22},  {35, 527, 70, 22, 22},  {36, 627, 58, 42, 72},
            {39, 434, 102, 23, 23}, {40, 457, 103, 24, 22}, {41, 481, 103, 24, 22},
            {42, 505, 103, 24, 22}, {43, 529, 103, 24, 22}, {44, 552, 70, 32, 22},
            {46, 554, 103, 32, 22}, {48, 669, 58, 42, 78},  {49, 603, 137, 15, 14},
            {52, 764, 80, 85, 22},  {53, 764, 102, 84, 22}, {54, 860, 102, 60, 22},
            {55, 711, 58, 53, 78},  {56, 764, 58, 85, 22},  {57, 836, 137, 15, 14},
            {58, 860, 58, 48, 22},  {59, 908, 80, 12, 22},  {60, 860, 80, 50, 22},
        });
        setLeftTwips(rows, 36, 9410);
        return rows;
    }
    case 2: {
        QList<HotSpot> rows = fromPixels({
            {1, 145, 96, 42, 38},  {2, 145, 58, 42, 38},   {3, 433, 96, 42, 38},
            {4, 8, 58, 42, 78},    {5, 61, 58, 42, 78},    {6, 103, 58, 42, 78},
            {7, 187, 58, 42, 78},  {8, 229, 58, 56, 78},   {9, 284, 58, 42, 78},
            {10, 338, 58, 42, 78}, {11, 380, 58, 42, 78},  {12, 738, 96, 42, 38},
            {13, 738, 58, 42, 38}, {14, 780, 58, 42, 38},  {15, 780, 96, 42, 38},
            {16, 433, 58, 42, 38}, {18, 517, 58, 42, 78},  {20, 475, 58, 42, 78},
            {22, 559, 58, 42, 78}, {23, 685, 58, 42, 78},  {27, 643, 58, 42, 78},
            {28, 601, 58, 42, 78}, {29, 833, 58, 22, 22},  {30, 855, 58, 22, 22},
            {31, 877, 58, 22, 22}, {32, 833, 80, 22, 22},  {33, 855, 80, 22, 22},
            {34, 877, 80, 22, 22}, {35, 833, 102, 60, 22},
        });
        setLeftTwips(rows, 9, 4270);
        return rows;
    }
    case 5:
        return fromPixels({{1, 8, 58, 53, 78}, {2, 61, 58, 65, 78}});
    case 8:
        return fromPixels({{1, 8, 58, 74, 22}});
    case 11:
        return fromPixels({
            {1, 11, 62, 61, 13},    {2, 11, 84, 61, 13},    {3, 11, 106, 61, 13},
            {4, 75, 62, 61, 13},    {5, 75, 84, 61, 13},    {6, 75, 106, 61, 13},
            {7, 161, 63, 72, 56},   {8, 233, 63, 72, 56},   {9, 305, 63, 72, 56},
            {10, 377, 63, 72, 56},  {11, 449, 63, 72, 56},  {12, 521, 63, 72, 56},
            {13, 594, 61, 15, 21},  {14, 594, 82, 15, 21},  {15, 594, 101, 15, 21},
            {16, 612, 58, 22, 22},  {17, 612, 80, 22, 22},  {18, 634, 80, 12, 22},
            {19, 755, 58, 99, 22},  {20, 755, 80, 99, 22},  {21, 755, 102, 72, 22},
            {22, 854, 58, 53, 78},  {23, 907, 58, 42, 78},  {24, 657, 58, 53, 78},
            {25, 612, 102, 30, 22}, {26, 634, 58, 12, 22},  {27, 710, 58, 22, 22},
            {28, 732, 58, 12, 22},  {29, 710, 80, 22, 22},  {30, 732, 80, 12, 22},
            {31, 710, 102, 30, 22}, {32, 731, 137, 15, 14},
        });
    default:
        return {};
    }
}

QList<HotSpot> fixedHotSpots()
{
    return fromPixels({
        {61, 48, 28, 48, 26},   {62, 101, 28, 48, 26}, {63, 154, 28, 48, 26},
        {64, 207, 28, 48, 26},  {65, 260, 28, 84, 26}, {66, 349, 28, 48, 26},
        {67, 402, 28, 48, 26},  {68, 455, 28, 60, 26}, {86, 3, 2, 40, 41},
        {87, 49, 2, 22, 22},    {88, 71, 2, 21, 22},   {89, 90, 2, 13, 22},
        {90, 103, 2, 22, 22},   {91, 137, 2, 13, 22},  {92, 949, 0, 25, 25},
        {93, 974, 0, 25, 25},   {94, 999, 0, 25, 25},  {95, 1002, 29, 22, 22},
        {96, 0, 24, 1024, 137},
    });
}

QList<int> level1Keys()
{
    return {86, 91, 96, 102, 107, 121, 153, 154, 159, 204, 1119, 1120};
}

QList<HotSpot> level1Items(int toolId)
{
    QList<HotSpot> items;
    switch (toolId) {
    case 86:
        list(items, QStringLiteral("441"), 127, 44, 90, 270, 30);
        place(items, 10, QRect(2670, 6330, 2055, 330));
        place(items, 11, QRect(4815, 6330, 2115, 330));
        place(items, 4, QRect(90, items[3].twips.top(), 1545, 660));
        place(items, 5, QRect(90, items[4].twips.top(), 1545, 660));
        place(items, 12, QRect(1635, items[3].twips.top(), 360, 660));
        place(items, 13, QRect(1635, items[4].twips.top(), 360, 660));
        break;
    case 91:
        list(items, QStringLiteral("A21"), 167, 25, 30, 435, 30);
        break;
    case 96:
        list(items, QStringLiteral("121"), 251, 25, 30, 30, 30);
        break;
    case 102:
        list(items, QStringLiteral("2"), 145, 25, 30, 30, 30);
        break;
    case 107:
        list(items, QStringLiteral("4D"), 262, 24, 30, 390, 360);
        break;
    case 121:
        list(items, QStringLiteral("7"), 162, 24, 30, 30, 30);
        break;
    case 153:
        list(items, QStringLiteral("16"), 136, 44, 30, 30, 30);
        break;
    case 154:
        list(items, QStringLiteral("3"), 128, 25, 30, 30, 30);
        break;
    case 159:
        list(items, QStringLiteral("2"), 131, 25, 30, 30, 30);
        break;
    case 204:
        for (int i = 1; i <= 80; ++i) {
            const int k = i - 1;
            items.append({i, QRect(75 + (k % 10) * 285, 420 + (k / 10) * 285, 270, 270)});
        }
        grid(items, 81, 83, 30, 2760, 2925, 375, 1);
        break;
    case 1119:
        list(items, QStringLiteral("B"), 95, 26, 30, 30, 30);
        break;
    case 1120:
        list(items, QStringLiteral("9"), 121, 24, 30, 30, 30);
        break;
    default:
        break;
    }
    return items;
}

QList<int> level2Keys()
{
    return {15305};
}

QList<HotSpot> level2Items(int key)
{
    QList<HotSpot> items;
    if (key == 15305)
        list(items, QStringLiteral("7"), 122, 48, 30, 30, 30);
    return items;
}

} // namespace samplebank::layoutsource
