/*
 * Works out what the level-1 and level-2 drop-down panels show on hover, where a level-2 panel
 * opens, and which picks end a step. Item codes are six characters, four for the tool and two for
 * the item, and the tables and descriptor comparisons here work on them. The hover functions
 * return picture names in load order, and placeLevel2 returns twips scaled by the settings. The
 * two pick judges read the host's expected descriptors slot by slot and end or advance the step
 * through the host.
 */
#include "paneljudge.h"

#include "common/appstate.h"
#include "common/textrules.h"
#include "engine/steprecord.h"

#include <QHash>
#include <QSet>

#include <utility>

using namespace textrules;

namespace judge {

QString itemCode(int toolId, int index)
{
    // Only the last two digits of the index count, so index 105 and index 5 share the suffix "05".
    // descriptorItemCode relies on this for tools 136 and 207.
    return Right(fourDigits(toolId), 4) + twoDigits(index % 100);
}

namespace {

// Tools whose level-1 items take the pictures of tool 101's items.
bool sharesTool101Pictures(int ribbonTab, int openToolIndex, int toolId)
{
    // Tool 2099 shares these pictures whatever tab and hot spot are open.
    if (toolId == 2099)
        return true;
    static const QSet<std::pair<int, int>> set = {
        {1, 25}, {1, 52}, {1, 56},  {11, 21}, {11, 26}, {11, 28}, {11, 30}, {13, 17},
        {14, 1}, {14, 2}, {14, 10}, {14, 12}, {18, 11}, {18, 12}, {18, 21}, {18, 23}};
    return set.contains({ribbonTab, openToolIndex});
}

// Tools whose items take the pictures of tool 136.
bool sharesTool136Pictures(int ribbonTab, int openToolIndex)
{
    static const QSet<std::pair<int, int>> set = {{2, 7}, {13, 16}, {14, 40}, {17, 7}};
    return set.contains({ribbonTab, openToolIndex});
}

} // namespace

Level1Hover level1Hover(int index, int toolId, int openToolIndex, int ribbonTab, int popupItem,
                        const QString &record)
{
    Level1Hover h;
    h.leftOf = index;
    h.topOf = index;
    // On tab 2, hot spot 4, every item up to 80 takes the place of item 1.
    if (ribbonTab == 2 && openToolIndex == 4 && index <= 80) {
        h.leftOf = 1;
        h.topOf = 1;
    }
    // Under hot spot 86, items 12 and 13 borrow the left edge of items 4 and 5 but keep their own
    // top.
    if (openToolIndex == 86) {
        if (index == 12)
            h.leftOf = 4;
        else if (index == 13)
            h.leftOf = 5;
    }
    const QString overflow = twoDigits(index % 100);
    // Pictures load in this order, and a later one that loads replaces an earlier one. Each test
    // below therefore overrides only when its picture exists.
    if (sharesTool101Pictures(ribbonTab, openToolIndex, toolId))
        h.pictures << QStringLiteral("0101") + twoDigits(index % 100);
    else
        h.pictures << itemCode(toolId, index);
    const bool shares136 = sharesTool136Pictures(ribbonTab, openToolIndex);
    if (shares136)
        h.pictures << QStringLiteral("0136") + overflow;
    // Items from 99 up and item 88 also try a tool-137 picture, both for the tool-136 sharers and
    // for tab 1, hot spot 36.
    if ((index >= 99 || index == 88) && (shares136 || (ribbonTab == 1 && openToolIndex == 36)))
        h.pictures << QStringLiteral("0137") + overflow;
    const QString d = StepRecord(record).descriptor(3);
    // A "D" descriptor in slot 3 that names this tool and item adds a "988" picture with its three
    // characters from column 8. It is appended last, so it wins when it loads.
    if (d.startsWith(u'D') && ValInt(Mid(d, 2, 4)) == toolId && ValInt(Mid(d, 6, 2)) == index)
        h.pictures << QStringLiteral("988") + Mid(d, 8, 3);
    // The level-2 panel hides whenever the hovered item is not the host's popup item.
    h.hidePanel2 = popupItem != index;
    return h;
}

bool opensSubMenu(const QString &code)
{
    static const QSet<QString> codes = [] {
        const std::pair<const char *, const char *> rows[] = {
            {"0086", "06 07 08 12 13"},
            {"0148", "08 09"},
            {"0152", "80 81 82"},
            {"0153", "01 02 03 04 05 06 07"},
            {"0155", "43"},
            {"0156", "75 76"},
            {"1125", "01 02 03"},
            {"1126", "75 76 83"},
            {"1128", "75 76"},
            {"1130", "80 81"},
            {"1131", "01 02 03 04 05 06 07"},
            {"1303", "20"},
            {"1317", "80 81"},
            {"1318", "01 02 03 04 05 06 07"},
            {"1401", "75 76"},
            {"1402", "80 81 82"},
            {"1403", "01 02 03 04 05 06 07"},
            {"1410", "75 76"},
            {"1412", "80 81"},
            {"1413", "01 02 03 04 05 06"},
            {"1434", "43"},
            {"1436", "01"},
            {"1710", "01 02"},
            {"1714", "01 02"},
            {"1715", "01 02"},
            {"1811", "75 76"},
            {"1812", "80 81 82"},
            {"1813", "01 02 03 04 05 06 07"},
            {"1821", "75 76"},
            {"1823", "80 81"},
            {"1824", "01 02 03 04 05 06"},
            {"2301", "07 08 09 12"},
            {"2302", "07 08 09 12 15 16 19 20 27 30"},
            {"2303", "06 07"},
            {"2308", "05 06 07"},
            {"2309", "04 05 15"},
            {"2310", "10 11"},
            {"2314", "08 09"},
        };
        QSet<QString> set;
        // Each row expands to one six-character code per item: "0086" with "06" gives "008606".
        for (const auto &[tool, items] : rows) {
            const QStringList list = QString::fromLatin1(items).split(u' ');
            for (const QString &item : list)
                set.insert(QLatin1String(tool) + item);
        }
        return set;
    }();
    return codes.contains(code);
}

Level2Place level2PlaceOf(const QString &code)
{
    static const QSet<QString> file = {QStringLiteral("008606"), QStringLiteral("008607"),
                                       QStringLiteral("008608"), QStringLiteral("008612"),
                                       QStringLiteral("008613")};
    static const QSet<QString> below = {QStringLiteral("230215"), QStringLiteral("230216"),
                                        QStringLiteral("230219"), QStringLiteral("230220"),
                                        QStringLiteral("230227"), QStringLiteral("230230")};
    // The fixed-place set is checked first. A code in neither set goes beside the panel.
    if (file.contains(code))
        return Level2Place::FixedFileMenu;
    if (below.contains(code))
        return Level2Place::BelowItem;
    return Level2Place::BesidePanel;
}

QPointF placeLevel2(const QString &code, const QRectF &pic1j, const QRectF &item, double panelWidth,
                    double panelHeight)
{
    const Settings &cfg = app().cfg;
    switch (level2PlaceOf(code)) {
    case Level2Place::FixedFileMenu:
        return {2010 * cfg.ScaleX, 660 * cfg.ScaleY};
    case Level2Place::BelowItem:
        return {pic1j.left() + item.left(), pic1j.top() + item.top() + item.height()};
    case Level2Place::BesidePanel:
        break;
    }
    double top = pic1j.top() + item.top();
    // Beside the panel, the level-2 panel overlaps the level-1 panel's right edge by 15 scaled
    // twips.
    double left = pic1j.left() + pic1j.width() - 15 * cfg.ScaleX;
    // At scale 1, a top of 8000 and a height of 1500 reach 9500, which is past 8940, so top
    // becomes 7440.
    if (float(top + panelHeight) > float(8940 * cfg.ScaleY))
        top = 8940 * cfg.ScaleY - panelHeight;
    // Past the right limit, the panel flips to the level-1 panel's left side, overlapping it by
    // the same 15.
    if (float(left + panelWidth) > float(15360 * cfg.ScaleX))
        left = pic1j.left() - panelWidth + 15 * cfg.ScaleX;
    return {left, top};
}

QString descriptorItemCode(const QString &d, int toolId, int index)
{
    const QString tool = Mid(d, 2, 4);
    // A click on index 105 of tool 136 has the code "013605", while a descriptor may name "0137"
    // with "05". This maps such a descriptor back so the two codes match.
    if (index >= 100) {
        if (toolId == 136 && tool == QLatin1String("0137"))
            return QStringLiteral("0136") + Mid(d, 6, 2);
        if (toolId == 207 && tool == QLatin1String("0208"))
            return QStringLiteral("0207") + Mid(d, 6, 2);
    }
    return Mid(d, 2, 6);
}

void judgeLevel1Pick(StepHost &host, int index)
{
    // The item code stays that of the click; everything else is read as it
    // stands when its turn comes, after any advance.
    const QString code = itemCode(host.toolId(), index);
    for (int slot = 1; slot <= 4; ++slot) {
        const QString d = host.expectedHit(slot);
        // "00" in columns 8-9 marks a descriptor for a level-1 item with no level-2 pick. Its last
        // character is the jump passed to endStepBy.
        if (d.startsWith(u'H') && Mid(d, 8, 2) == QLatin1String("00") &&
            descriptorItemCode(d, host.toolId(), index) == code)
            endStepBy(host, Right(d, 1));
    }
    // This is read after the loop, so if a step was ended above, it is the new step that gets
    // tested here.
    const QString d = host.expectedHit(3);
    if (d.startsWith(u'D') && ValInt(Mid(d, 2, 2)) == host.openToolIndex() &&
        ValInt(Mid(d, 4, 2)) == host.popupItem())
        host.doNext();
}

QString level2PicturePrefix(const QString &panelCode)
{
    static const QHash<QString, QString> prefixes = [] {
        const std::pair<const char *, const char *> rows[] = {
            {"112683 130320 230219 230220 230227", "0101"},
            {"112675 112875 140175 141075 181175 182175", "015675"},
            {"112676 112876 140176 141076 181176 182176", "015676"},
            {"112501 113106", "015306"},
            {"113080 131780 140280 141280 181280 182380", "015280"},
            {"113081 131781 140281 141281 181281 182381", "015281"},
            {"140282 181282", "015282"},
            {"113101 131801 140301 181301", "015301"},
            {"112502 113102 140302 141301 181302 182401", "015302"},
            {"112503 113103 140303 141302 181303 182402", "015303"},
            {"113104 140304 141303 181304 182403", "015304"},
            {"113105 140305 181305", "015305"},
            {"131806 140306 141304 181306 182404", "015306"},
            {"113107 131807 140307 141305 181307 182405", "015307"},
            {"182406 141306", "010116"},
            {"143601", "0136"},
            {"230207 230107 230230", "0130"},
            {"230208 230108", "0132"},
            {"230109", "230209"},
            {"230215", "0107"},
            {"230216", "0108"},
            {"231409", "0133"},
        };
        QHash<QString, QString> map;
        for (const auto &[codes, prefix] : rows) {
            const QStringList list = QString::fromLatin1(codes).split(u' ');
            for (const QString &c : list) {
                if (!map.contains(c)) // the first row holding a code wins
                    map.insert(c, QString::fromLatin1(prefix));
            }
        }
        return map;
    }();
    // A panel code found in no row is its own prefix.
    return prefixes.value(panelCode, panelCode);
}

QStringList level2HoverPictures(int toolId, int popupItem, int index)
{
    const QString panel = itemCode(toolId, popupItem);
    const QString suffix = twoDigits(index % 100);
    // Tool 1126 with popup item 75 gives panel "112675" and prefix "015675", so index 3 gives the
    // picture "01567503".
    QStringList pictures{level2PicturePrefix(panel) + suffix};
    // The tool-137 picture comes after the prefix picture in load order.
    if (panel == QLatin1String("143601") && (index >= 99 || index == 88))
        pictures << QStringLiteral("0137") + suffix;
    return pictures;
}

void judgeLevel2Pick(StepHost &host, int index)
{
    for (int slot = 1; slot <= 4; ++slot) {
        const QString d = host.expectedHit(slot);
        // Tool, popup item and level-2 index are compared as numbers, read from columns 2-5, 6-7
        // and 8-9.
        if (d.startsWith(u'H') && ValInt(Mid(d, 2, 4)) == host.toolId() &&
            ValInt(Mid(d, 6, 2)) == host.popupItem() && ValInt(Mid(d, 8, 2)) == index)
            endStepBy(host, Right(d, 1));
    }
    for (int slot = 1; slot <= 4; ++slot) {
        const QString d = host.expectedHit(slot);
        // Index 103 on tool 1436, popup item 1, matches a descriptor that names item "02" and has
        // "03" in columns 8-9.
        if (d.startsWith(u'H') && host.toolId() == 1436 && host.popupItem() == 1 &&
            ValInt(Mid(d, 8, 2)) + 100 == index && Mid(d, 6, 2) == QLatin1String("02"))
            endStepBy(host, Right(d, 1));
    }
}

} // namespace judge
