#pragma once

#include <QList>
#include <QString>

// What the sample bank's editor shows by name: tab headers, ribbon buttons,
// group captions, and the entries of the drop-down panels and sub-menus a
// candidate can open. The editor is our own design; the names follow what a
// presentation editor offers in each place.
namespace samplebank::names {

// How the square entries of a panel (gallery cells) are drawn.
enum class Cell {
    Swatch,     // a plain tinted tile
    Text,       // a tile with its caption (sizes, bullets, slide sizes)
    Palette,    // theme colours with tints and shades, then standard colours
    Highlight,  // two rows of bright marker colours
    Layout,     // a slide layout in miniature with its name
    Shape,      // an outlined shape
    QuickStyle, // a filled rounded box, style by row, colour by column
    WordArt,    // a letter "A" in a text style
    Theme,      // a slide in a design theme
    Effect,     // a box with a theme effect
    Background, // a background style
    Transition, // a slide transition's pictogram with its name
    Icon,       // a pictogram
    Symbol,     // a symbol character
    Effect3D,   // presets, bevels and 3-D rotations
    Shadow,     // a box with a shadow
    Reflection, // a box with its reflection
    Glow,       // a box with a coloured glow
    Gradient,   // a gradient fill
    Texture,    // a texture fill
    TableGrid,  // the blank cells of the table picker
    Arrow,      // the arrow part of a split entry
    TableStyle, // a small table in a table style (art::tableStyle)
};

// The shape galleries hold 173 cells, the action buttons the last twelve:
// the ordinal of the first of them.
inline constexpr int ShapeGalleryActionButtons = 155;

QString tabName(int ribbonTab);
// What the header of contextual tab 11..18 says ("设计" for a table's tab);
// a shape's format tab ("格式") for any other value.
QString contextualHeaderName(int ribbonTab);
QString toolLabel(int toolId);
// A group of a tab's strip: its caption and the indices of the hot spots
// whose buttons stand in it.
struct Group
{
    QString caption;
    QList<int> members;
};
// The groups of a tab's strip, left to right; every button of the tab
// stands in exactly one.
QList<Group> groups(int ribbonTab);

// Panel entries. key: a ToolId for a drop-down, ToolId * 100 + item for a
// sub-menu. Entries are counted from 0 in the order of their item numbers,
// list entries and cells apart. Whether an entry opens a sub-menu is the
// window's to say (the panels draw its arrow from that), not its name's.
Cell cellKind(int key, bool subMenu);
// Whether the panel has entries of its own (the others get spare words).
bool hasEntries(int key, bool subMenu);
// How many list entries and cell names the panel names.
int listCount(int key, bool subMenu);
QString listText(int key, bool subMenu, int ordinal);
QString cellText(int key, bool subMenu, int ordinal);
// The number of the design theme named so, as a scene counts its themes (0
// the default look); -1 for a name no theme has.
int themeNumber(const QString &name);

} // namespace samplebank::names
