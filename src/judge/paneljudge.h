#pragma once

#include "judgehost.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

// The items of the level-1 and level-2 drop-down panels: hover highlights
// and live previews, the opening of level-2 panels, and the judges of picks.
namespace judge {

// CommandCode of an item: last four digits of the tool, last two of the item.
QString itemCode(int toolId, int index);

// Level-1 hover.
struct Level1Hover
{
    int leftOf = 0;       // item whose Left Img1J takes
    int topOf = 0;        // item whose Top Img1J takes
    QStringList pictures; // loaded in order; a later one that loads replaces the earlier
    bool hidePanel2 = false;
};
Level1Hover level1Hover(int index, int toolId, int openToolIndex, int ribbonTab, int popupItem,
                        const QString &record);

// Items whose click opens a level-2 panel.
bool opensSubMenu(const QString &code);
enum class Level2Place { FixedFileMenu, BelowItem, BesidePanel };
Level2Place level2PlaceOf(const QString &code);
// Where the level-2 panel goes (real twips). pic1j: the level-1 panel's
// rectangle on the window; item: the item's rectangle inside it.
QPointF placeLevel2(const QString &code, const QRectF &pic1j, const QRectF &item, double panelWidth,
                    double panelHeight);

// The judge of a level-1 pick: every descriptor naming the item ends the
// step, later ones read from the step then current; then the live-preview
// descriptor of column 96 (kind "D": hot spot and item) advances.
void judgeLevel1Pick(StepHost &host, int index);
// The item code a descriptor names for a click on `index` with tool
// `toolId` (items from 100 up of tools 136 and 207 are named by 137, 208).
QString descriptorItemCode(const QString &d, int toolId, int index);

// Level-2 hover: the pictures to load into Img2J, in order.
QStringList level2HoverPictures(int toolId, int popupItem, int index);
QString level2PicturePrefix(const QString &panelCode);

// The judge of a level-2 pick (two passes; the second for tool 1436, whose
// panel of item 1 also carries the picks of item 2 from index 100 up).
void judgeLevel2Pick(StepHost &host, int index);

} // namespace judge
