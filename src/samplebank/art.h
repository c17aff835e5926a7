#pragma once

#include "layoutsource.h"
#include "scene.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

// Pictures of the simulated editor, drawn with QPainter. The editor is our
// own design: a title bar, a ribbon with tab headers and button groups, slide
// thumbnails, a slide canvas, a notes pane and a status bar.
namespace samplebank::art {

// The Chinese faces the pictures are drawn with: the editor's own (kind
// empty) and those a slide's text may be set in, by the kind the candidate
// picks ("宋体", the theme's, "黑体", "楷体"), with the Debian package that
// installs each. Another face never stands in for a missing one: the bank
// is not written without them (missingFaces).
struct Face
{
    QString kind;
    QString family;
    QString package;
};
QList<Face> faces();
QString faceFamily(const QString &kind);
// The faces of faces() that installed (font families) lacks, each named
// with its kind and package.
QStringList missingFaces(const QStringList &installed);

QFont uiFont(qreal pixelSize, bool bold = false);
// A slide's text in the face of kind ("" the theme's own, 宋体).
QFont slideFont(const QString &kind, qreal pixelSize, bool bold = false);
// The face a slide's title is drawn in, as the candidate set it.
QFont titleFont(const Scene &s);

// Names shown on the ribbon.
QString tabName(int ribbonTab);
QString toolLabel(int toolId);
// The 切换 tab's 持续时间, a number box with its arrows at its right:
// where its number is typed, or (up, down) one of its arrows, in design
// pixels.
QRect transitionDurationBox(bool upArrow = false, bool downArrow = false);
// The same for any number box of the ribbon (the 切换 tab's 持续时间 414,
// the 动画 tab's 持续时间 619 and 延迟 620); empty for another tool.
QRect ribbonNumberBox(int toolId, bool upArrow = false, bool downArrow = false);
// Where the strip of a tab, as drawn, takes typing: the boxes a face, a
// size, a time or a number is typed in (inside their frames, left of their
// arrows), in design pixels.
QList<QRect> ribbonTypingFields(int ribbonTab);

// Pictures are drawn with the texts a candidate reads on them: captions of
// buttons and groups, entries, labels. Where a picture's function takes
// `captions`, these are appended to it as drawn (a wrapped caption whole).

// The buttons a tab's strip draws, in twips relative to the strip: one
// under each hot spot the tab's layout places, and on the view tab, whose
// layout places the one hot spot of its 幻灯片浏览 button, the tab's other
// buttons in their groups beside it (no step asks for them: a click on one
// falls on the ribbon band).
QList<layoutsource::HotSpot> ribbonButtons(int ribbonTab);

// The ribbon strip of a tab: the whole top of the window, 1024 x 161.
QImage ribbonStrip(int ribbonTab, QStringList *captions = nullptr);
// The ribbon while the slide master is shown: its own tab (幻灯片母版) in
// front, mainTabInFront 0, or behind main tab 1..8, whose strip is then
// drawn; and where a button of its own tab stands, in window pixels (empty
// for a name it has none of). The window's layout places no hot spot on it:
// a question's target stands over the button it asks for.
QImage masterViewStrip(int mainTabInFront, QStringList *captions = nullptr);
QRect masterViewButton(const QString &name);
// The handout and notes masters (视图 → 讲义母版, 备注母版): their own tab
// in front of the main tabs their views keep, its placeholders' boxes
// ticked but for those named in unticked, as the editor starts them all
// ticked; and where a button (or box) of that tab stands, in window pixels
// (empty for a name it has none of). The window's layout places no hot spot
// on them: a question's target stands over the button it asks for.
enum class PageMaster { Handout, Notes };
QImage pageMasterStrip(PageMaster which, const QStringList &unticked = {},
                       QStringList *captions = nullptr);
QRect pageMasterButton(PageMaster which, const QString &name);
// A table's tools: the window's contextual tab TableDesignTab (设计) and,
// beside its header, the header of 布局, which the window's layout has no
// rows for; the ribbon with 布局 in front, and where its buttons stand, in
// window pixels (empty for a name it has none of): a question's target
// stands over the button it asks for.
inline constexpr int TableDesignTab = 13;
QRect tableLayoutHeader();
QImage tableLayoutStrip(QStringList *captions = nullptr);
QRect tableLayoutButton(const QString &name);
// The styles of the 表格样式 gallery by their place (0 the first, row by
// row, seven to a row): the name its tip gives, the header row's colour and
// the two colours of the banded rows under it. The ribbon shows the first
// row; a table is inserted in the second of its styles (中度样式 2 - 强调 1).
struct TableStyle
{
    QString name;
    QColor header;
    QColor band;
    QColor otherBand;
};
inline constexpr int TableStyleCount = 28;
TableStyle tableStyle(int place);
// A small table in style `place`, as the gallery's cell shows it.
void drawTableStyleCell(QPainter &p, const QRectF &r, int place);
// A group of buttons on a tab's strip as drawn, in pixels: its caption is
// centred under the span of its buttons, a separator follows it.
struct GroupSpan
{
    QString name;
    qreal left = 0;
    qreal right = 0;
    QRectF caption; // where its name is drawn
    // the separators drawn before and after it (the strip's edge before
    // the first group)
    qreal borderLeft = 0;
    qreal borderRight = 0;
};
QList<GroupSpan> ribbonGroups(int ribbonTab);
// A line of a caption drawn on a tab's strip, where it is drawn, and the
// button (toolId) or group (its name, toolId 0) it is drawn for; a caption
// set on two lines gives two.
struct CaptionLine
{
    int toolId = 0;
    QString group;
    QString text;
    QRectF rect;
    int pixelSize = 0; // of the face it is set in
};
QList<CaptionLine> ribbonCaptionLines(int ribbonTab);
// The lines of text drawn while `draw` runs, each where it stands in the
// picture drawn and in what size: what each place of a picture reads.
QList<CaptionLine> linesDrawnBy(const std::function<void()> &draw);
// Hover or pressed look of one hot spot (its own size). Index 1..60 of the
// tab, or 61..95 for the headers and fixed buttons (tab then unused).
QImage hotSpotPicture(int ribbonTab, int index, bool pressed);

// The pictogram beside a drop-down entry, size pixels square: what the entry
// does, drawn (a soft edge of its size, an effect); never a character of its
// caption, which would read as part of it (the first digit of "10 磅" as a
// size of 1).
QImage entryIcon(const QString &caption, int seed, int size);

// The Home tab's toggles B and I (hot spots 14 and 15) stand pressed while
// the text selected on the screen has their format (the title's bold, the
// body's italics), as the editor shows the selection's format.
inline constexpr int HomeBoldButton = 14;
inline constexpr int HomeItalicButton = 15;
inline constexpr int HomeFormatPainterButton = 5;
bool toggledOn(const Scene &s, int index);
// What the Home tab's font box shows for s: the face chosen, or, where
// none was, the theme's face as the editor names it in the box's list:
// its heading face for the title alone ("宋体 (标题)"), its body face
// ("宋体 (正文)") for anything else.
QString fontBoxText(const Scene &s);

// What a box or a tick box of the ribbon that holds a setting shows: a
// tick box "☑" or "□", a box its value; for s null what the tab's strip
// shows, the editor's start. Empty for a button that holds no setting (and
// for the Home tab's boxes, which show the selection's format).
QString ribbonState(const Scene *s, int toolId);

// The drop-down list of a dialog's box (a pop-up that opens under the box
// it belongs to) is drawn as wide as the box: its width in pixels, 0 for a
// panel of any other kind. Its entries start at one left edge, and the
// entry the box shows is marked.
int popupListWidth(int key);
inline constexpr int UnderlineStyleList = 2105;
// The font dialog's underline-style box: as wide as the entries of its
// list (their hot spots reach 504 pixels from its left edge).
inline constexpr int UnderlineBoxWidth = 512;

// Drop-down panels sized around their items, and the item highlight.
QImage level1Panel(int key, const QList<layoutsource::HotSpot> &items,
                   QStringList *captions = nullptr);
// The size of that panel's picture, from the layout alone (nothing drawn):
// a panel cut short after its last entry is drawn no larger.
QSize level1PanelSize(int key, const QList<layoutsource::HotSpot> &items);
QImage level2Panel(int key, const QList<layoutsource::HotSpot> &items,
                   QStringList *captions = nullptr);
// The picture the pointer shows on a panel entry: a cell framed (its colour
// or picture shows through), a menu entry drawn lit; the table grid's cells
// lit from the first to the pointed one (shown at the first cell).
QImage itemHighlight(const QRect &twips);
QImage itemHover(int key, const QList<layoutsource::HotSpot> &items, int item, bool subMenu);
// Drop-downs whose entries preview themselves: the editor shows the choice
// under the pointer on the slide, and the entry lit in the drop-down.
bool previewsEntries(int key);
// The pictures of an entry of such a drop-down: the background mark that
// stands on the entry the slide has now (its theme, style or effect) while
// the drop-down is open, drawn as the current choice; and the entry lit
// under the pointer (the drop-down's own part of the preview).
QImage itemMark(int key, const QList<layoutsource::HotSpot> &items, int item);
QImage itemPreview(int key, const QList<layoutsource::HotSpot> &items, int item);
// The name an entry of a drop-down is drawn with ("" for an entry the panel
// does not show), and the entry drawn with a name (0 for none).
QString itemName(int key, const QList<layoutsource::HotSpot> &items, int item);
int itemNamed(int key, const QList<layoutsource::HotSpot> &items, const QString &name);
// The cell of palette drop-down `key` whose tip names it so ("红色",
// "蓝色，个性色 1"), and the colour it draws; 0 and an invalid colour for a
// name no cell has.
int paletteItem(int key, const QString &name);
QColor paletteCellColour(int key, int item);

// A context menu drawn over a screen (Mark::Menu): a row of 24 pixels for
// each entry and a thin band for each separator ("-"), inside an edge of 3
// pixels at its top and bottom. Its height, and where its row i (from 0)
// lies.
int menuHeight(const QStringList &entries);
QRect menuRow(const QRect &menu, const QStringList &entries, int i);

// The miniature the editor's layout gallery shows for the slide layout of
// this name (标题幻灯片, 标题和内容, 节标题, 两栏内容, 仅标题, 空白): a
// slide of the sample presentation's look with the layout's placeholders
// and no text; a null picture for a name that is no layout.
QImage slideLayoutThumbnail(const QString &name);

// A whole screen of the editor, 1024 x 600.
QImage screen(const Scene &scene, QStringList *captions = nullptr);
// A screen showing slide 1..4 of the sample presentation as the current one,
// with its own title, text and objects.
Scene slideScene(int slide);

// A dialog box with a tab strip (tab `front` in front, 1-based; 0: no strip).
struct Dialog
{
    QString title;
    QStringList tabs;
    int front = 0;
    QList<Mark> marks; // relative to the dialog
    QSize size{420, 300};
    // The buttons in a row at the foot, left to right, the last at the
    // right edge: those the editor closes the dialog with (确定 and 取消,
    // 关闭 alone where what it sets takes effect at once, 保存 and 取消).
    // A dialog whose buttons stand beside its boxes has none here.
    QStringList foot{QStringLiteral("确定"), QStringLiteral("取消")};
};
QImage dialog(const Dialog &d, QStringList *captions = nullptr);
// The rectangle of tab i (1-based) of a dialog, relative to the dialog.
QRect dialogTab(const Dialog &d, int i);
// The rectangle of button i of the foot (0 the leftmost), relative to the
// dialog.
QRect dialogButton(const Dialog &d, int i);

// The gallery the 预设 button of the shape format dialog's 阴影 page drops
// down: 无阴影, then the 外部 and the 内部 shadows, nine each, every cell a
// small square with its shadow. Cell i (from 0, row by row) of group g (0
// 无阴影, 1 外部, 2 内部), relative to the picture; the 外部 cells go from
// the shadow below right (右下斜偏移) to the one above left, as the editor
// orders them.
QImage shadowPresets(QStringList *captions = nullptr);
QRect shadowPresetCell(int group, int i);

// The editor's own name: its title bar ends with it, and its messages
// stand under it.
QString editorName();

// A photo-like picture for slides and drags.
QImage photo(QSize size, int variant);

// The outline of a shape on the slide, by the name its mark carries (圆 an
// ellipse, 星 a five-pointed star, anything else a rectangle), filling r.
QPainterPath shapeOutline(const QString &name, const QRectF &r);

// A contextual tab the window's layout places no hot spot on, drawn in
// front as the editor shows it: its header `header` after the main tabs,
// its groups with their buttons (design pixels; a button 78 high is drawn
// large, others small). A question's targets stand over the buttons it
// asks for, and what the tab shows besides its buttons (a gallery's cells,
// a box's value) the question paints over the strip.
struct OwnTabButton
{
    QString name;
    QRect px;
};
struct OwnTabGroup
{
    QString name;
    QList<OwnTabButton> buttons;
};
QImage ownTabStrip(const QString &header, const QList<OwnTabGroup> &groups,
                   QStringList *captions = nullptr);

} // namespace samplebank::art
