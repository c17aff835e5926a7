/*
 * Computes the ribbon's decisions and names from a hot spot index and the tab shown: the tool id a
 * hot spot stands for, which branch a click takes, the picture and panel names built from digit
 * fields, and where a panel goes on screen. ribbonPicks and ribbonSlotMatches read a step's "H"
 * and "D" descriptors, and judgeRibbonClick ends steps through StepHost when a slot names the
 * clicked tool. Placement functions work in real twips, scaling fixed design limits by the app's
 * ScaleX and ScaleY.
 */
#include "ribbonjudge.h"

#include "common/appstate.h"
#include "common/textrules.h"

#include <algorithm>
#include <vector>

using namespace textrules;

namespace judge {

int ribbonToolId(int index, int ribbonTab)
{
    // Example: index 7 on tab 12 gives 1207, while index 70 stays 70 whatever the tab.
    return index > 60 ? index : ribbonTab * 100 + index;
}

bool toolOpensPanel(int toolId)
{
    // The table is built and sorted once, on the first call, so binary_search can be used; 1702
    // and 1707..1724 join before the sort.
    static const std::vector<int> tools = [] {
        std::vector<int> t = {
            102,  107,  108,  117,  121,  122,  123,  125,  126,  127,  130,  132,  133,  136,
            144,  146,  148,  152,  153,  154,  155,  156,  159,  201,  203,  204,  207,  212,
            215,  218,  235,  302,  314,  315,  316,  317,  318,  402,  412,  413,  414,  503,
            509,  612,  615,  720,  1115, 1118, 1119, 1120, 1121, 1124, 1125, 1126, 1128, 1130,
            1131, 1201, 1205, 1232, 1233, 1242, 1244, 1246, 1301, 1302, 1303, 1315, 1316, 1317,
            1318, 1323, 1324, 1325, 1333, 1334, 1401, 1402, 1403, 1408, 1410, 1412, 1413, 1420,
            1421, 1422, 1429, 1430, 1434, 1436, 1438, 1440, 1502, 1505, 1802, 1810, 1811, 1812,
            1813, 1819, 1821, 1823, 1824, 1826, 1828, 1830, 1831, 1832};
        t.push_back(1702);
        for (int id = 1707; id <= 1724; ++id)
            t.push_back(id);
        std::sort(t.begin(), t.end());
        return t;
    }();
    return std::binary_search(tools.begin(), tools.end(), toolId);
}

RibbonBranch ribbonBranch(int toolId, int ribbonTab)
{
    // The order matters: a panel tool wins before the fixed ids 86 and 91, and tab headers 61..75
    // count only while the tab shown is outside 11..19.
    if (toolOpensPanel(toolId))
        return RibbonBranch::Panel;
    if (toolId == 86)
        return RibbonBranch::FileButton;
    if (toolId == 91)
        return RibbonBranch::QuickAccess;
    if (toolId >= 61 && toolId <= 75 && !(ribbonTab >= 11 && ribbonTab <= 19))
        return RibbonBranch::TabHeader;
    return RibbonBranch::Nothing;
}

QString hoverPictureName(int index, int ribbonTab)
{
    // Indexes 0..60 are named by tab and index through twoDigits, indexes 61..95 take "00" in
    // place of the tab, and any other index gives an empty name.
    if (index >= 0 && index <= 60)
        return twoDigits(ribbonTab) + twoDigits(index) + QStringLiteral("88");
    if (index >= 61 && index <= 95)
        return QStringLiteral("00") + twoDigits(index) + QStringLiteral("88");
    return QString();
}

QString pressedPictureName(int toolId)
{
    return fourDigits(toolId) + QStringLiteral("99");
}

QString level1PanelName(int toolId)
{
    return fourDigits(toolId) + QStringLiteral("00");
}

QPointF panelUnderButton(int toolId, double picMenuLeft, double picMenuTop, double imgLeft,
                         double imgTop, double imgHeight, double panelHeight)
{
    const Settings &cfg = app().cfg;
    double left = picMenuLeft + imgLeft;
    double top = picMenuTop + imgTop + imgHeight;
    // Tool 155 ignores the button's place and takes a fixed design position scaled to real twips.
    if (toolId == 155) {
        left = 9765 * cfg.ScaleX;
        top = 930 * cfg.ScaleY;
    }
    // The comparison is in single precision; a panel whose bottom passes 9000 design twips is
    // lifted so its bottom sits at 8970.
    if (float(top + panelHeight) > float(9000 * cfg.ScaleY))
        top = 8970 * cfg.ScaleY - panelHeight;
    return {left, top};
}

double fitPanelRight(double left, double width)
{
    const Settings &cfg = app().cfg;
    // Example at scale 1: left 15000 with width 600 passes 15360, so Left becomes 14700 and the
    // right edge sits at 15300.
    if (float(left + width) > float(15360 * cfg.ScaleX))
        return 15300 * cfg.ScaleX - width;
    return left;
}

QPointF ribbonBandPanel(double x, double y, double bandTop, double panelWidth)
{
    const Settings &cfg = app().cfg;
    // x and y are multiplied by the scale, while bandTop is added as given.
    double left = x * cfg.ScaleX;
    const double top = y * cfg.ScaleY + bandTop;
    if (float(left + panelWidth) > float(15360 * cfg.ScaleX))
        left = 15360 * cfg.ScaleX - panelWidth;
    return {left, top};
}

bool ribbonSlotMatches(const QString &d, int toolId)
{
    // A plain click has "0000" at Mid(d, 6, 4), so a descriptor that names a panel item never
    // matches a bare click.
    return d.startsWith(u'H') && Mid(d, 6, 4) == QLatin1String("0000") &&
           ValInt(Mid(d, 2, 4)) == toolId;
}

QList<RibbonPick> ribbonPicks(const QString &record)
{
    QList<RibbonPick> picks;
    for (int slot = 1; slot <= 4; ++slot) {
        // Slots are visited 1..4 so picks keep slot order, and only descriptors starting with "H"
        // count.
        const QString d = descriptorAt(record, slot);
        if (!d.startsWith(u'H'))
            continue;
        RibbonPick p;
        p.slot = slot;
        p.toolId = ValInt(Mid(d, 2, 4));
        p.item1 = ValInt(Mid(d, 6, 2));
        p.item2 = ValInt(Mid(d, 8, 2));
        p.jump = Right(d, 1);
        // The level-1 judge takes items from 100 up of tools 136 and 207 as
        // the same items of 137 and 208 (descriptorItemCode).
        if ((p.toolId == 137 || p.toolId == 208) && p.item1 != 0 && p.item2 == 0) {
            // Example: tool 137 with item1 5 becomes tool 136 with item 105.
            p.toolId -= 1;
            p.item1 += 100;
        }
        // Tools from 100 up give their last two digits as the index (1207 gives 7); lower ids are
        // the index themselves.
        p.index = p.toolId >= 100 ? p.toolId % 100 : p.toolId;
        picks.append(p);
    }
    // The live-preview descriptor of column 96 ends the step with a pick of
    // its item in the panel of its hot spot (judgeLevel1Pick).
    const QString d = descriptorAt(record, 3);
    // The "D" pick keeps toolId 0, so toolOn derives its tool from the index and the tab shown;
    // its jump is fixed at "0".
    if (d.startsWith(u'D')) {
        RibbonPick p;
        p.slot = 3;
        p.index = ValInt(Mid(d, 2, 2));
        p.item1 = ValInt(Mid(d, 4, 2));
        p.jump = QStringLiteral("0");
        picks.append(p);
    }
    return picks;
}

void judgeRibbonClick(StepHost &host, int toolId)
{
    // Each slot is read only when its turn comes, so after an advance the
    // remaining slots are those of the new step: one click may answer two
    // steps that expect the same command.
    for (int slot = 1; slot <= 4; ++slot) {
        const QString d = host.expectedHit(slot);
        if (ribbonSlotMatches(d, toolId))
            endStepBy(host, Right(d, 1));
    }
}

QString splitButtonPairs(int ribbonTab)
{
    // Each group is two two-digit numbers and a dash: first the hot spot whose place is taken,
    // then the hot spot hovered. A tab without pairs gives an empty string.
    switch (ribbonTab) {
    case 1:
        return QStringLiteral("0102-1217-2425-2930-3132-6059-");
    case 2:
        return QStringLiteral("0201-1603-1312-1415-");
    case 6:
        return QStringLiteral("1612-");
    case 11:
        return QStringLiteral("1626-1718-2728-2930-");
    case 12:
        return QStringLiteral("1516-1517-1819-1820-3435-3436-3738-3739-4142-4344-");
    case 13:
        return QStringLiteral("2033-2134-2728-2729-3031-3032-");
    case 14:
        return QStringLiteral("3738-0910-1112-1729-1830-2324-2325-2627-2628-");
    case 15:
        return QStringLiteral("0102-");
    case 17:
        return QStringLiteral("0102-0608-");
    case 18:
        return QStringLiteral("0102-2021-2223-2526-2728-3334-3335-3637-3638-");
    default:
        return QString();
    }
}

RibbonHover ribbonHover(int index, int openToolIndex, int ribbonTab)
{
    RibbonHover h;
    // Hovering the hot spot whose drop-down is open changes nothing: ignore is set and no picture
    // is named.
    if (index == openToolIndex) {
        h.ignore = true;
        return h;
    }
    h.picture = hoverPictureName(index, ribbonTab);
    if (index >= 0 && index <= 95)
        h.placeAt = index;
    const QString pairs = splitButtonPairs(ribbonTab);
    // Groups are read five characters apart, and a later group with the same hovered index
    // overrides an earlier one. Example on tab 1: "0102-" places the picture for hot spot 2 at hot
    // spot 1.
    for (int start = 0; start + 4 <= pairs.size(); start += 5) {
        const int anchor = ValInt(pairs.mid(start, 2));
        const int hovered = ValInt(pairs.mid(start + 2, 2));
        if (index == hovered)
            h.placeAt = anchor;
    }
    // Index 89 is placed at 88 on every tab, after the pairs have been applied.
    if (index == 89)
        h.placeAt = 88;
    return h;
}

QString level1PageName(int ribbonTab, int openToolIndex, bool secondPage)
{
    return twoDigits(ribbonTab) + twoDigits(openToolIndex) +
           (secondPage ? QStringLiteral("77") : QStringLiteral("00"));
}

QString level2PageName(int ribbonTab, int openToolIndex, int popupItem, bool secondPage)
{
    // The level-2 name puts the pop-up item between the index and the page suffix, "77" for the
    // second page and "00" for the first.
    return twoDigits(ribbonTab) + twoDigits(openToolIndex) + twoDigits(popupItem) +
           (secondPage ? QStringLiteral("77") : QStringLiteral("00"));
}

} // namespace judge
