/*
 * Builds the pieces of a sample question bank: Scene values that describe the editor's window,
 * art::Dialog values that describe dialogs as lists of Marks, and RecordBuilder steps that tie a
 * screen, a hint, an action code and target rectangles together. Geometry is worked out in design
 * pixels and turned into twips, 15 per pixel, only as it is written into a record. Most steps
 * begin with step(), which registers the scene with the BankBuilder and places the hint; the
 * helpers then add the action, a dialog or picture image, a text box and targets. Dialogs,
 * pictures, cursors and texts are registered through BankBuilder calls that return the ids the
 * records carry. hintClearOfDropDown runs on a finished record and moves its hint off a ribbon
 * list that would cover it.
 */
#include "questionkit.h"

#include "art.h"
#include "artkit.h"
#include "layoutsource.h"
#include "skins.h"
#include "judge/picturejudge.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace samplebank::kit {

// Converts design pixels to twips at 15 per pixel, so (10, 20, 30, 40) becomes (150, 300, 450,
// 600); the targets and text boxes in this file pass through it before they reach a record.
QRect tw(const QRect &px)
{
    return QRect(px.x() * 15, px.y() * 15, px.width() * 15, px.height() * 15);
}

// Takes the first hot spot with a matching index and divides its twips by 15 with integer
// division, so 155 twips become 10 pixels; when no index matches it returns a null QRect, which
// dropDownPlace tests with isEmpty and shapeGalleryCell asserts against.
QRect hotSpotPx(const QList<layoutsource::HotSpot> &rows, int index)
{
    for (const auto &h : rows)
        if (h.index == index)
            return QRect(h.twips.x() / 15, h.twips.y() / 15, h.twips.width() / 15,
                         h.twips.height() / 15);
    return {};
}

// Indexes up to 60 are looked up among the given tab's hot spots and higher ones among
// fixedHotSpots, which takes no tab, so for index 61 the tab argument has no effect.
QRect ribbonPx(int tab, int index)
{
    return hotSpotPx(index <= 60 ? layoutsource::tabHotSpots(tab) : layoutsource::fixedHotSpots(),
                     index);
}

QRect ribbonBoxText(int index)
{
    // The text area of a box on tab 1: one pixel in from the left, two from the top, three from
    // the bottom, and twelve clear of the right edge, where the arrow sits.
    return ribbonPx(1, index).adjusted(1, 2, -12, -3);
}

QRect ribbonBoxArrow(int index)
{
    // The arrow starts on the pixel after the text area and ends one pixel inside the button, with
    // the text area's top and bottom; for a button from x 100 to 159 the text ends at 147 and the
    // arrow spans 148 to 158.
    const QRect text = ribbonBoxText(index);
    return QRect(QPoint(text.right() + 1, text.top()),
                 QPoint(ribbonPx(1, index).right() - 1, text.bottom()));
}

// The starting slide for most scenes: a title and three body lines, with every other Scene field
// left at its default.
Scene base()
{
    Scene s;
    s.title = QStringLiteral("年度工作汇报");
    s.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展"),
              QStringLiteral("明年工作计划")};
    return s;
}

// Starts from a default Scene rather than base(), so no title or body is set: five slides, the
// current one at index 2, and order holding 1, 0, 2, 3, 4.
Scene emptySlide()
{
    Scene s;
    s.slideCount = 5;
    s.currentSlide = 2;
    s.order = {1, 0, 2, 3, 4};
    return s;
}

// The corners are inclusive, which makes the pane 505 pixels wide and 83 high.
QRect notesPane()
{
    // the pane lies below its line at 494, down to the status bar at 578
    return QRect(QPoint(187, 495), QPoint(691, 577));
}

QRect notesTypingBox()
{
    // The box's first line stands where the pane draws its notes: a box
    // without a frame keeps 2 pixels before its text and 1 above it.
    const QPoint text = geo::notesText(QString()).topLeft();
    // The box runs from that offset point to the pane's bottom-right corner; geo::notesText is
    // called with an empty string only to learn where the first line of notes begins.
    return QRect(text - QPoint(2, 1), notesPane().bottomRight());
}

RecordBuilder notesTyping(BankBuilder &b, const Scene &s, const QString &notes)
{
    // The pane, framed red as the place to click, is the second target; a
    // press on what the box leaves of it does nothing ("EE"), and the box
    // over it takes the click that gives it the keyboard.
    RecordBuilder r = step(b, s, notes + QStringLiteral("（先单击红色方框中的备注窗格）"));
    r.action(QStringLiteral("0021"))
        .textBox(tw(notesTypingBox()))
        .expectedText(b.text(notes))
        .secondTarget(tw(notesPane()))
        .noPressAdvance();
    return r;
}

// The usual first call for a step: screenId registers the scene with the builder, and the hint
// goes at HintLeft/HintTop with its text's number from b.text; the caller then adds the action and
// the targets.
RecordBuilder step(BankBuilder &b, const Scene &scene, const QString &hintText)
{
    RecordBuilder r;
    r.screen(b.screenId(scene)).hint(HintLeft, HintTop, b.text(hintText));
    return r;
}

// The scene arrives by value and the changed copy is returned, so the caller's scene is left
// alone; withMark, withSelections, withTitleSize and withAnimationPane follow the same pattern.
Scene onTab(Scene s, int tab)
{
    s.ribbonTab = tab;
    return s;
}

namespace {

// The window lays the strip of the tab a step names over its screen, and
// the strip shows each setting of the ribbon as the editor starts. Where
// the screen's ribbon shows one the candidate made (a box ticked, a sound
// picked), the step names no tab: the screen's own ribbon then shows it,
// and a click on it lands on the screen's target.
bool stripHidesSettings(const Scene &s)
{
    // Scenes whose tab lies outside 1 to 8 never count as hiding anything, so their steps name the
    // tab as usual.
    if (s.ribbonTab < 1 || s.ribbonTab > 8)
        return false;
    for (const auto &h : art::ribbonButtons(s.ribbonTab)) {
        // A tool id is the tab times 100 plus the button's index, so button 5 on tab 2 is tool
        // 205; a state that differs from the one ribbonState gives with no scene counts as a
        // setting the strip would hide.
        const int tool = s.ribbonTab * 100 + h.index;
        if (art::ribbonState(&s, tool) != art::ribbonState(nullptr, tool))
            return true;
    }
    return false;
}

} // namespace

// mainTab receives hotSpotsOf, which need not equal tab; descriptor 1 describes tool 60 + tab
// (tool 63 for tab 3) with desc's remaining arguments at their defaults, and descriptor 3 is
// headerFrame(tab).
RecordBuilder headerClick(BankBuilder &b, const Scene &s, int tab, int hotSpotsOf)
{
    return step(b, s, QStringLiteral("单击“%1”选项卡").arg(art::tabName(tab)))
        .mainTab(hotSpotsOf)
        .action(QStringLiteral("7000"))
        .descriptor(1, desc(60 + tab))
        .descriptor(3, headerFrame(tab));
}

RecordBuilder ribbonPick(BankBuilder &b, const Scene &s, const QString &hintText, int tool,
                         int item1, int item2)
{
    // A button of the tab in front is a click on the screen's ribbon where
    // the strip would hide what was set there before.
    if (item1 == 0 && tool / 100 == s.ribbonTab && stripHidesSettings(s))
        return clickOn(b, s, hintText, ribbonPx(s.ribbonTab, tool % 100));
    // Otherwise, which includes every pick with a nonzero item1 or a tool on another tab, the step
    // names the scene's tab and carries the tool and its two item numbers as descriptor 1.
    return step(b, s, hintText)
        .mainTab(s.ribbonTab)
        .action(QStringLiteral("7000"))
        .descriptor(1, desc(tool, item1, item2));
}

namespace {

// Where tab `tab` draws its button `index`, in design pixels.
QRect drawnTabButton(int tab, int index)
{
    // Uses the button positions art draws, not the layoutsource hot spots that ribbonPx reads.
    return hotSpotPx(art::ribbonButtons(tab), index);
}

} // namespace

QRect viewTabButton(int index)
{
    return drawnTabButton(ViewTab, index);
}

// Names the scene's tab only when stripHidesSettings is false, like ribbonPick: where the strip
// would cover settings, no tab is named and the target lies on the screen's own ribbon.
RecordBuilder clickOn(BankBuilder &b, const Scene &s, const QString &hintText, const QRect &place)
{
    RecordBuilder r = step(b, s, hintText);
    if (!stripHidesSettings(s))
        r.mainTab(s.ribbonTab);
    return r.action(QStringLiteral("0001")).target(tw(place));
}

RecordBuilder inEditorFace(RecordBuilder r)
{
    // line 4 of the text styles: the editor's own face, at the 12 pixels
    // its boxes draw their text at
    return r.textFormat(90, u'L', 0, 4, 0, 0);
}

// A closing record: the screen and action "9999" only, with no hint, unlike the records that
// step() begins.
RecordBuilder endStep(BankBuilder &b, const Scene &scene)
{
    RecordBuilder r;
    r.screen(b.screenId(scene)).action(QStringLiteral("9999"));
    return r;
}

// Lays out "H", the tool padded to 4 digits, each item padded to 2, then the jump character, so
// desc(205, 3, 0, c) gives "H02050300" followed by c; the widths are minimums, and
// hintClearOfDropDown reads the item at fixed positions, so tools must stay below 10000 and items
// below 100.
QString desc(int toolId, int item1, int item2, QChar jump)
{
    return QStringLiteral("H%1%2%3%4")
        .arg(toolId, 4, 10, QChar(u'0'))
        .arg(item1, 2, 10, QChar(u'0'))
        .arg(item2, 2, 10, QChar(u'0'))
        .arg(jump);
}

Mark shapeMark(const QString &name, const QRect &px)
{
    return Mark{Mark::Shape, px, name};
}

// base() with its body hidden, a new title, and three named shapes at Shape1Px, Shape2Px and
// Shape3Px.
Scene shapesSlide()
{
    Scene s = base();
    s.showBody = false;
    s.title = QStringLiteral("流程示意");
    s.marks = {shapeMark(QStringLiteral("矩形"), Shape1Px),
               shapeMark(QStringLiteral("圆形"), Shape2Px),
               shapeMark(QStringLiteral("星形"), Shape3Px)};
    return s;
}

Scene withMark(Scene s, Mark m)
{
    s.marks.append(m);
    return s;
}

// Each rectangle becomes a Selection mark with no text, appended after the scene's existing marks
// so it comes after them in the list.
Scene withSelections(Scene s, const QList<QRect> &selected)
{
    for (const QRect &r : selected)
        s.marks.append(Mark{Mark::Selection, r, {}});
    return s;
}

// Two pixels out on every side, so a 100 by 50 picture gets a 104 by 54 frame.
QRect dragFrame(const QRect &picture)
{
    return picture.adjusted(-2, -2, 2, 2);
}

// The centre with integer halves: a 31 by 20 size gives (15, 10).
QPoint grabPoint(QSize size)
{
    return {size.width() / 2, size.height() / 2};
}

QPoint pictureDropTarget(const QString &code, const QRect &box, QPoint grab)
{
    // How far short of where it aims a hand may let go: 10 pixels, and a
    // few more for a pointer that stands between two pixels at a
    // fractional scale.
    constexpr int ShortOfTheAim = 16;
    // The judge gives the drag's direction for the numeric code; the assert requires a code with a
    // direction on at least one axis.
    const QPoint way = judge::dragDirection(code.toInt());
    Q_ASSERT(!way.isNull());
    const auto along = [](int direction, int near, int grabbed) {
        if (!direction)
            return near; // an axis the drag leaves alone
        // The corner on the box's corner, or the pointer (and with it the
        // corner) where the grab point lies over the box: whichever the
        // drag reaches first.
        const int first = direction > 0 ? qMin(near, near + grabbed) : qMax(near, near + grabbed);
        return first - direction * ShortOfTheAim;
    };
    return {along(way.x(), box.x(), grab.x()), along(way.y(), box.y(), grab.y())};
}

int shapeDragPointer(BankBuilder &b, const Mark &shape, bool copy)
{
    // The outline is drawn in a box of the shape's size at the origin; skins turns it into a
    // cursor file, with copy passed through, and b.cursor returns the number the step uses.
    const QRectF box(QPointF(), shape.px.size());
    return b.cursor(skins::dragCursorFile(art::shapeOutline(shape.text, box), box.size(), copy));
}

QString livePreview(BankBuilder &b, int tool, const QString &current, int picture)
{
    // Finds the item by its current name in the tool's first-level list and asserts that its
    // number is positive, then registers two exam pictures under the given number, the item's mark
    // and its preview, each with its own three-digit prefix.
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(tool);
    const int item = art::itemNamed(tool, items, current);
    Q_ASSERT(item > 0);
    const QString number = QStringLiteral("%1").arg(picture, 3, 10, QChar(u'0'));
    b.examPicture(QStringLiteral("977") + number, art::itemMark(tool, items, item));
    b.examPicture(QStringLiteral("988") + number, art::itemPreview(tool, items, item));
    // Returns "D", the tool in 4 digits, the item in 2 and the picture number in 3: tool 205, item
    // 4 and picture 7 give "D020504007".
    return QStringLiteral("D%1%2%3")
        .arg(tool, 4, 10, QChar(u'0'))
        .arg(item, 2, 10, QChar(u'0'))
        .arg(number);
}

namespace {

// The 阴影 page of the shape format dialog d: the 预设 button, showing the
// shadow in force (a plain square while there is none), and a row for each
// part of the shadow, holding values (empty: no shadow, the rows greyed).
art::Dialog shadowPage(art::Dialog d, const QStringList &values)
{
    const QStringList parts = {QStringLiteral("颜色"), QStringLiteral("透明度"),
                               QStringLiteral("大小"), QStringLiteral("虚化"),
                               QStringLiteral("角度"), QStringLiteral("距离")};
    // Row 0 stands beside the preset button and each later row is 34 pixels lower, 26 high.
    const auto row = [](int i) { return QRect(30, ShadowPresetButton.top() + i * 34, 80, 26); };
    // formatDialog(3) already returns this page with no values, and shadowFormatDialog runs the
    // page again with values; clearing first keeps the rows from appearing twice.
    d.marks.clear();
    const QRect icon(ShadowPresetButton.topLeft() + QPoint(8, 7), QSize(18, 11));
    d.marks +=
        {Mark{Mark::Label, row(0), QStringLiteral("预设：")},
         Mark{Mark::Box, ShadowPresetButton, {}},
         shapeMark(values.isEmpty() ? QStringLiteral("矩形") : QStringLiteral("阴影矩形"), icon),
         Mark{Mark::Label,
              QRect(ShadowPresetButton.right() - 17, ShadowPresetButton.top(), 16,
                    ShadowPresetButton.height()),
              QStringLiteral("▾")}};
    // values.value(i) gives an empty string past the end, so a short list leaves the later boxes
    // blank; the rows are greyed only when the whole list is empty.
    for (int i = 0; i < parts.size(); ++i) {
        Mark value{Mark::Box, QRect(120, row(i + 1).top(), 110, 26), values.value(i)};
        value.disabled = values.isEmpty();
        d.marks += {Mark{Mark::Label, row(i + 1), parts[i] + QStringLiteral("：")}, value};
    }
    return d;
}

} // namespace

// front is the page number, 1 to 4, in the order of the four tab names; page 3 returns early
// through shadowPage, and every other page gets three labels from pages[front - 1].
art::Dialog formatDialog(int front)
{
    art::Dialog d{QStringLiteral("设置形状格式"),
                  {QStringLiteral("填充"), QStringLiteral("线条"), QStringLiteral("阴影"),
                   QStringLiteral("大小")},
                  front,
                  {},
                  QSize(420, 370),
                  {QStringLiteral("关闭")}};
    if (front == 3)
        return shadowPage(d, {});
    const QStringList pages[] = {
        {QStringLiteral("○ 无填充"), QStringLiteral("● 纯色填充"), QStringLiteral("○ 渐变填充")},
        {QStringLiteral("○ 无线条"), QStringLiteral("● 实线"), QStringLiteral("○ 渐变线")},
        {},
        {QStringLiteral("高度：4 厘米"), QStringLiteral("宽度：6 厘米"),
         QStringLiteral("□ 锁定纵横比")},
    };
    // The three labels stand 34 pixels apart starting at y 72, so at 72, 106 and 140.
    for (int i = 0; i < 3; ++i)
        d.marks.append(Mark{Mark::Label, QRect(30, 72 + i * 34, 240, 26), pages[front - 1][i]});
    // the rectangle's green, the shape the Home tab's button opens it on
    if (front == 1)
        d = withFillColour(d, QColor(0x6a, 0xb0, 0x4c));
    // 大小's 旋转 box, the turn in force
    if (front == 4)
        d.marks += {Mark{Mark::Label, QRect(30, RotationBox.top(), 56, 24), QStringLiteral("旋转：")},
                    Mark{Mark::Box, RotationBox, QStringLiteral("0°")}};
    return d;
}

art::Dialog withFillColour(art::Dialog d, const QColor &colour)
{
    // 纯色填充's 颜色 button: the colour in force on it, its arrow beside
    d.marks.erase(std::remove_if(d.marks.begin(), d.marks.end(),
                                 [](const Mark &m) {
                                     return m.kind == Mark::Photo &&
                                            FillColourButton.contains(m.px);
                                 }),
                  d.marks.end());
    // The label, box and arrow are added only when no mark has exactly the button's rectangle, so
    // repeated calls add them once.
    if (!std::any_of(d.marks.begin(), d.marks.end(),
                     [](const Mark &m) { return m.px == FillColourButton; }))
        d.marks += {Mark{Mark::Label, QRect(50, FillColourButton.top(), 56, 24),
                         QStringLiteral("颜色：")},
                    Mark{Mark::Box, FillColourButton, {}},
                    Mark{Mark::Label,
                         QRect(FillColourButton.right() - 15, FillColourButton.top(), 14,
                               FillColourButton.height()),
                         QStringLiteral("▾")}};
    // A 36 by 14 swatch filled with the colour becomes a Photo mark set 5 pixels in from the
    // button's top-left corner.
    QImage swatch(QSize(36, 14), QImage::Format_RGB32);
    swatch.fill(colour);
    Mark chip{Mark::Photo, QRect(FillColourButton.topLeft() + QPoint(5, 5), swatch.size()), {}};
    chip.picture = swatch;
    d.marks += chip;
    return d;
}

art::Dialog shadowFormatDialog()
{
    // The six values follow the order of shadowPage's rows: colour, transparency, size, blur,
    // angle, distance.
    return shadowPage(formatDialog(3),
                      {QStringLiteral("黑色"), QStringLiteral("60%"), QStringLiteral("100%"),
                       QStringLiteral("4 磅"), QStringLiteral("45°"), QStringLiteral("3 磅")});
}

// Turns every leading □ into ☑; among the pages formatDialog builds, only page 4, with its
// aspect-ratio line, has a label starting with □.
art::Dialog tickedFormatDialog(int front)
{
    art::Dialog d = formatDialog(front);
    for (Mark &m : d.marks)
        if (m.text.startsWith(u'□'))
            m.text.replace(0, 1, QStringLiteral("☑"));
    return d;
}

QRect droppedList(const QRect &box)
{
    // Opens on the row under the box, as wide as the box and 120 pixels high.
    return QRect(box.left(), box.bottom() + 1, box.width(), 120);
}

QStringList fontDialogFaces()
{
    // The order of this list is the order of the dropped list, and fontFacePick's indexes count
    // into it.
    return QStringLiteral("宋体|黑体|楷体|仿宋|隶书").split(u'|');
}

int titlePixels(const QString &points)
{
    // 26 pixels for the 18 points shown by default, in proportion
    bool ok = false;
    const double pt = points.toDouble(&ok);
    // The text must parse as a positive number; with the default of 26 pixels, "24" gives 24 × 26
    // / 18 = 34.67, which rounds to 35.
    Q_ASSERT(ok && pt > 0);
    return int(std::lround(pt * Scene().titleSize / 18.0));
}

Scene withTitleSize(Scene s, const QString &points)
{
    // Sets both the drawn title size and the text the size box shows.
    s.titleSize = titlePixels(points);
    s.sizeBox = points;
    return s;
}

namespace {

art::Dialog closedFontDialog(const FontDialogState &state)
{
    art::Dialog d{
        QStringLiteral("字体"),
        {QStringLiteral("字体"), QStringLiteral("字符间距")},
        1,
        {Mark{Mark::Label, QRect(24, 64, 120, 24), QStringLiteral("中文字体：")},
         Mark{Mark::Label, QRect(FontSizeBox.left(), 64, 120, 24), QStringLiteral("字号：")},
         Mark{Mark::Label, QRect(24, 124, 120, 24), QStringLiteral("下划线线型：")}},
        FontDialogSize};
    // Appends the box and a ▾ label in its last 17 pixels to d, which the lambda captures by
    // reference.
    const auto dropDown = [&d](const QRect &px, const QString &shown) {
        d.marks += {Mark{Mark::Box, px, shown},
                    Mark{Mark::Label, QRect(px.right() - 17, px.top(), 16, px.height()),
                         QStringLiteral("▾")}};
    };
    dropDown(FontFaceBox, state.face);
    // the size's spin box: its arrows up and down, one over the other
    const QRect spin = spinArrows(FontSizeBox);
    // On an odd height the lower arrow takes the extra pixel: 21 splits into 10 up and 11 down.
    const int half = spin.height() / 2;
    d.marks += {
        Mark{Mark::Box, FontSizeBox, state.size},
        Mark{Mark::Label, QRect(spin.left(), spin.top(), spin.width(), half), QStringLiteral("▴")},
        Mark{Mark::Label, QRect(spin.left(), spin.top() + half, spin.width(), spin.height() - half),
             QStringLiteral("▾")}};
    dropDown(UnderlineBox, state.underline);
    // the effects below, which the underline list covers when it drops down
    d.marks.append(Mark{Mark::Label, QRect(24, 244, 120, 24), QStringLiteral("效果")});
    const QStringList effects[] = {{QStringLiteral("□ 删除线"), QStringLiteral("□ 双删除线"),
                                    QStringLiteral("□ 上标"), QStringLiteral("□ 下标")},
                                   {QStringLiteral("□ 小型大写字母"), QStringLiteral("□ 全部大写"),
                                    QStringLiteral("□ 等高字符")}};
    // Two columns 240 pixels apart, rows 28 apart from y 272; the first column holds four effects,
    // the second three.
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < effects[column].size(); ++row)
            d.marks.append(Mark{Mark::Label, QRect(40 + column * 240, 272 + row * 28, 200, 24),
                                effects[column][row]});
    return d;
}

} // namespace

// 17 pixels wide at the box's right edge, one pixel in at the top and bottom; clicks on a
// drop-down arrow are aimed here.
QRect dropDownArrow(const QRect &box)
{
    return QRect(box.right() - 17, box.top() + 1, 17, box.height() - 2);
}

// Like dropDownArrow but 15 pixels wide, the width of a spin box's pair of arrows.
QRect spinArrows(const QRect &box)
{
    return QRect(box.right() - 15, box.top() + 1, 15, box.height() - 2);
}

// One pixel inside the border on every side.
QRect boxText(const QRect &box)
{
    return box.adjusted(1, 1, -1, -1);
}

// Stops one pixel short of the arrows: for a box from x 300 to 359, spinArrows spans 344 to 358
// and the text 301 to 343.
QRect boxText(const QRect &box, const QRect &arrows)
{
    return QRect(QPoint(box.left() + 1, box.top() + 1),
                 QPoint(arrows.left() - 1, box.bottom() - 1));
}

art::Dialog fontDialog(const FontDialogState &state)
{
    return closedFontDialog(state);
}

art::Dialog fontDialog(const FontDialogState &state, const QStringList &faces)
{
    art::Dialog d = closedFontDialog(state);
    // Every entry equal to the current face gets a leading '*', duplicates included; the entries
    // are joined with '|' as the List mark's text.
    QStringList marked = faces;
    for (QString &e : marked)
        if (e == state.face)
            e.prepend(u'*');
    // A dropped-down list lies over what is below its box: drawn last.
    d.marks.append(Mark{Mark::List, droppedList(FontFaceBox), marked.join(u'|')});
    return d;
}

namespace {

// What 查找 and 替换 share: the box of the text to find, and beside it
// the column of their buttons, 查找下一个 on top.
art::Dialog searchDialog(const QString &title, const QString &find, QSize size,
                         const QStringList &buttons)
{
    // Buttons stack 32 pixels apart below FindNextButton, in the order they are given.
    art::Dialog d{title,
                  {},
                  0,
                  {Mark{Mark::Label, QRect(14, 40, 80, 24), QStringLiteral("查找内容：")},
                   Mark{Mark::Box, FindWhatBox, find}},
                  size,
                  {}};
    for (int i = 0; i < buttons.size(); ++i)
        d.marks.append(Mark{Mark::Button, FindNextButton.translated(0, i * 32), buttons[i]});
    return d;
}

} // namespace

art::Dialog findDialog(const QString &find, bool matchCase)
{
    art::Dialog d = searchDialog(
        QStringLiteral("查找"), find, QSize(420, 150),
        {QStringLiteral("查找下一个"), QStringLiteral("关闭"), QStringLiteral("替换")});
    // The whole-word line is always unticked and stands 28 pixels under the match-case line.
    d.marks += {Mark{Mark::Label, MatchCaseBox,
                     (matchCase ? QStringLiteral("☑") : QStringLiteral("□")) +
                         QStringLiteral(" 区分大小写")},
                Mark{Mark::Label, MatchCaseBox.translated(0, 28), QStringLiteral("□ 全字匹配")}};
    return d;
}

art::Dialog replaceDialog(const QString &find, const QString &with)
{
    art::Dialog d = searchDialog(QStringLiteral("替换"), find, QSize(420, 176),
                                 {QStringLiteral("查找下一个"), QStringLiteral("关闭"),
                                  QStringLiteral("替换"), QStringLiteral("全部替换")});
    // The fourth button lands at FindNextButton moved down 3 × 32 = 96 pixels; the assert ties
    // that spot to ReplaceAllButton, so changing either constant alone trips it.
    Q_ASSERT(d.marks.last().px == ReplaceAllButton);
    d.marks += {Mark{Mark::Label, QRect(14, 72, 80, 24), QStringLiteral("替换为：")},
                Mark{Mark::Box, ReplaceWithBox, with}};
    return d;
}

art::Dialog editorMessage(const QString &text)
{
    // A message box titled with the editor's name: an information icon, the text beside it and a
    // single OK button.
    return art::Dialog{art::editorName(),
                       {},
                       0,
                       {Mark{Mark::Information, QRect(22, 46, 32, 32), {}},
                        Mark{Mark::Label, QRect(68, 40, 236, 44), text}},
                       QSize(324, 136),
                       {QStringLiteral("确定")}};
}

RecordBuilder fontFaceListOpen(BankBuilder &b, const Scene &s, const FontDialogState &state)
{
    RecordBuilder r = step(b, s, QStringLiteral("单击“中文字体”框右侧的下拉箭头"));
    // The dialog's image is placed at FontDialogAt in twips, and the arrow is moved by the same
    // offset because dialog marks are relative to the dialog.
    r.action(QStringLiteral("0001"))
        .image(1, FontDialogAt.x() * 15, FontDialogAt.y() * 15, b.dialogId(fontDialog(state)))
        .target(tw(dropDownArrow(FontFaceBox).translated(FontDialogAt)));
    return r;
}

RecordBuilder fontFacePick(BankBuilder &b, const Scene &s, const QString &hintText,
                           const FontDialogState &state, const QStringList &faces,
                           const QString &chosen)
{
    RecordBuilder r = step(b, s, hintText);
    // The action code names the registered list of faces; the initial and expected texts are
    // indexes into faces, and indexOf gives -1 for a face that is not in the list.
    r.action(listCode(b, faces.join(u'|')))
        .image(1, FontDialogAt.x() * 15, FontDialogAt.y() * 15,
               b.dialogId(fontDialog(state, faces)))
        .textBox(tw(droppedList(FontFaceBox).translated(FontDialogAt)))
        .initialText(int(faces.indexOf(state.face)))
        .expectedText(int(faces.indexOf(chosen)));
    return r;
}

QRect fontSizeText()
{
    return boxText(FontSizeBox, spinArrows(FontSizeBox));
}

RecordBuilder fontDialogOk(BankBuilder &b, const Scene &s, const FontDialogState &state)
{
    // Button 0 of the closed dialog is the one clicked, and the hint names it "确定".
    const art::Dialog d = fontDialog(state);
    return dialogDefaultButton(b, s, FontDialogAt, d, art::dialogButton(d, 0),
                               QStringLiteral("确定"));
}

RecordBuilder dialogClick(BankBuilder &b, const Scene &s, QPoint at, const art::Dialog &d,
                          const QRect &place, const QString &hintText)
{
    // place is given in dialog coordinates and moved by at, which is also where the dialog's image
    // goes, in twips.
    return step(b, s, hintText)
        .action(QStringLiteral("0001"))
        .image(1, at.x() * 15, at.y() * 15, b.dialogId(d))
        .target(tw(place.translated(at)));
}

RecordBuilder dialogTypedThenOk(BankBuilder &b, const Scene &s, QPoint at, const art::Dialog &d,
                                const QRect &box, const QString &hintText, const QString &expected)
{
    // The typed area is the box inside its border, and the dialog's button 0 confirms it, by Enter
    // or by click.
    return dialogTypedThenButton(b, s, at, d, boxText(box), hintText, expected,
                                 art::dialogButton(d, 0), ConfirmedBy::EnterOrClick);
}

RecordBuilder dialogTypedThenButton(BankBuilder &b, const Scene &s, QPoint at, const art::Dialog &d,
                                    const QRect &typed, const QString &hintText,
                                    const QString &expected, const QRect &button, ConfirmedBy by)
{
    RecordBuilder r = step(b, s, hintText);
    // The image and the text box are placed at the dialog's position, and the expected text is
    // registered with the builder.
    r.image(1, at.x() * 15, at.y() * 15, b.dialogId(d))
        .textBox(tw(typed.translated(at)))
        .expectedText(b.text(expected));
    // Either way the button is the red frame the hint sends the candidate
    // to: the hint names it, and Enter beside it where Enter presses it.
    r.action(QLatin1String(by == ConfirmedBy::EnterOrClick ? "0022" : "0026"))
        .target(tw(button.translated(at)));
    return inEditorFace(r);
}

RecordBuilder dialogDefaultButton(BankBuilder &b, const Scene &s, QPoint at, const art::Dialog &d,
                                  const QRect &button, const QString &name)
{
    RecordBuilder r = step(b, s, QStringLiteral("单击“") + name + QStringLiteral("”按钮"));
    // Besides the click, the step fills EnterSlot with EnterKey, so the record carries the Enter
    // key as well as the button's target.
    r.action(QStringLiteral("0001"))
        .image(1, at.x() * 15, at.y() * 15, b.dialogId(d))
        .target(tw(button.translated(at)))
        .keySlot(EnterSlot, EnterKey);
    return r;
}

Mark drawnMenu(QPoint corner, int width, const QStringList &entries)
{
    // The height comes from art::menuHeight for these entries, and the entries are kept '|'-joined
    // in the text, which drawnMenuEntry splits again, so no entry may contain '|'.
    return Mark{Mark::Menu, QRect(corner, QSize(width, art::menuHeight(entries))),
                entries.join(u'|')};
}

QRect drawnMenuEntry(const Mark &menu, const QString &entry)
{
    const QStringList entries = menu.text.split(u'|');
    // The entry must be on the menu; a repeated entry gives its first row.
    const int i = int(entries.indexOf(entry));
    Q_ASSERT(i >= 0);
    return art::menuRow(menu.px, entries, i);
}

namespace {

// A box of a dialog with its list to drop down: the box and its arrow.
QList<Mark> dropDownBox(const QRect &box, const QString &text)
{
    return {Mark{Mark::Box, box, text},
            Mark{Mark::Label, QRect(box.right() - 15, box.top(), 14, box.height()),
                 QStringLiteral("▾")}};
}

} // namespace

art::Dialog paragraphDialog(const QString &align, const QString &spacing, const Mark &list)
{
    // Each field's label stands in the 90 pixels left of its box; the list mark, when it has text,
    // is appended last so it lies over the fields.
    art::Dialog d{QStringLiteral("段落"),
                  {QStringLiteral("缩进和间距"), QStringLiteral("中文版式")},
                  1,
                  {},
                  QSize(520, 340)};
    const auto heading = [&d](int top, const QString &text) {
        d.marks.append(Mark{Mark::Label, QRect(16, top, 120, 22), text});
    };
    const auto field = [&d](const QRect &box, const QString &label, const QString &shown,
                            bool dropDown) {
        d.marks.append(Mark{Mark::Label, QRect(box.left() - 90, box.top(), 90, 24), label});
        if (dropDown)
            d.marks += dropDownBox(box, shown);
        else
            d.marks.append(Mark{Mark::Box, box, shown});
    };
    // The second column's boxes share ParagraphSpacingBox's left edge and are 100 by 24.
    const auto second = [](int top) { return QRect(ParagraphSpacingBox.left(), top, 100, 24); };
    heading(64, QStringLiteral("常规"));
    field(ParagraphAlignBox, QStringLiteral("对齐方式(G)："), align, true);
    heading(116, QStringLiteral("缩进"));
    field(QRect(122, 138, 100, 24), QStringLiteral("文本之前(R)："), QStringLiteral("0 厘米"),
          false);
    field(second(138), QStringLiteral("特殊格式(S)："), QStringLiteral("悬挂缩进"), true);
    field(second(166), QStringLiteral("度量值(Y)："), QStringLiteral("0.95 厘米"), false);
    heading(196, QStringLiteral("间距"));
    field(QRect(122, 218, 100, 24), QStringLiteral("段前(B)："), QStringLiteral("0 磅"), false);
    field(ParagraphSpacingBox, QStringLiteral("行距(N)："), spacing, true);
    field(QRect(122, 246, 100, 24), QStringLiteral("段后(E)："), QStringLiteral("0 磅"), false);
    field(second(246), QStringLiteral("设置值(A)："), QStringLiteral("0"), false);
    if (!list.text.isEmpty())
        d.marks += list;
    return d;
}

// The one date the dialog's date boxes show when no fixed text is in force.
QString sampleDate()
{
    return QStringLiteral("2026/12/16");
}

art::Dialog headerFooterDialog(const HeaderFooterState &v)
{
    // Ticks, radios and boxes are built from the state: the automatic box is enabled only with the
    // date ticked and not fixed, and the fixed box only with both.
    const auto tick = [](bool on, const QString &text) {
        return (on ? QStringLiteral("☑ ") : QStringLiteral("□ ")) + text;
    };
    const auto radio = [](bool on, const QString &text) {
        return (on ? QStringLiteral("● ") : QStringLiteral("○ ")) + text;
    };
    const auto box = [](const QRect &r, const QString &text, bool enabled) {
        Mark m{Mark::Box, r, text};
        m.disabled = !enabled;
        return m;
    };
    const QRect autoDate(64, 138, 200, 24);
    QList<Mark> marks{
        Mark{Mark::Label, QRect(16, 62, 200, 22), QStringLiteral("幻灯片包含内容")},
        Mark{Mark::Label, HeaderFooterDateTick, tick(v.date, QStringLiteral("日期和时间(D)"))},
        Mark{Mark::Label, QRect(44, 112, 160, 24),
             radio(!v.fixedDate, QStringLiteral("自动更新(U)"))},
        box(autoDate, sampleDate(), v.date && !v.fixedDate),
        Mark{Mark::Label, QRect(autoDate.right() - 15, autoDate.top(), 14, autoDate.height()),
             QStringLiteral("▾")},
        Mark{Mark::Label, HeaderFooterFixedChoice, radio(v.fixedDate, QStringLiteral("固定(X)"))},
        box(HeaderFooterFixedBox, v.fixedDate ? v.fixedText : sampleDate(), v.date && v.fixedDate),
        Mark{Mark::Label, HeaderFooterNumberTick, tick(v.number, QStringLiteral("幻灯片编号(N)"))},
        Mark{Mark::Label, HeaderFooterFooterTick, tick(v.footer, QStringLiteral("页脚(F)"))},
        box(HeaderFooterFooterBox, v.footerText, v.footer),
        Mark{Mark::Label, HeaderFooterNotOnTitleTick,
             tick(v.notOnTitleSlide, QStringLiteral("标题幻灯片中不显示(S)"))}};
    return art::Dialog{
        QStringLiteral("页眉和页脚"),
        {QStringLiteral("幻灯片"), QStringLiteral("备注和讲义")},
        1,
        marks,
        QSize(500, 390),
        {QStringLiteral("全部应用"), QStringLiteral("应用"), QStringLiteral("取消")}};
}

namespace {

// Built once on first use; the position in this list decides each preset's place in zoomPreset.
const QStringList &zoomPresets()
{
    static const QStringList presets = {QStringLiteral("适应(F)"), QStringLiteral("400%"),
                                        QStringLiteral("200%"),    QStringLiteral("100%"),
                                        QStringLiteral("66%"),     QStringLiteral("50%"),
                                        QStringLiteral("33%")};
    return presets;
}

} // namespace

QRect zoomPreset(const QString &preset)
{
    const int i = int(zoomPresets().indexOf(preset));
    Q_ASSERT(i >= 0);
    // four to the first column, the rest in the second
    return QRect(i < 4 ? 20 : 104, 58 + (i % 4) * 24, 80, 24);
}

art::Dialog zoomDialog(const QString &preset, const QString &percent)
{
    art::Dialog d{QStringLiteral("显示比例"),
                  {},
                  0,
                  {Mark{Mark::Label, QRect(16, 34, 120, 22), QStringLiteral("显示比例")}},
                  QSize(300, 196)};
    // The preset equal to the argument gets the filled radio; one matching no preset leaves all of
    // them empty.
    for (const QString &p : zoomPresets())
        d.marks.append(Mark{Mark::Label, zoomPreset(p),
                            (p == preset ? QStringLiteral("● ") : QStringLiteral("○ ")) + p});
    d.marks +=
        {Mark{Mark::Label, QRect(ZoomPercentBox.left(), 58, 90, 24), QStringLiteral("百分比(E)：")},
         Mark{Mark::Box, ZoomPercentBox, percent}};
    return d;
}

QString listCode(BankBuilder &b, const QString &entries)
{
    // "L" followed by the text's number in at least three digits: number 42 gives "L042".
    return QStringLiteral("L") + QStringLiteral("%1").arg(b.text(entries), 3, 10, QChar(u'0'));
}

QString headerFrame(int tab)
{
    // "D", the tab in two digits and seven zeros: tab 3 gives "D030000000".
    return QStringLiteral("D%1").arg(tab, 2, 10, QChar(u'0')) + QStringLiteral("0000000");
}

QString fixedButtonFrame(int index)
{
    // "D00", the index in two digits and five zeros, also ten characters: index 61 gives
    // "D006100000".
    return QStringLiteral("D00%1").arg(index, 2, 10, QChar(u'0')) + QStringLiteral("00000");
}

namespace {

// 添加动画's place among the animation tab's tools.
constexpr int AddAnimation = 13;

// 添加动画 drops its gallery down under it: the effects by kind (进入 green,
// 强调 yellow, 退出 red), a star over each name, the further effects' entries
// below. The window's layout has no rows for it: the gallery is a picture
// and the effect asked for a target over its cell.
struct EffectGallery
{
    // Each effect cell is 66 by 52 under a 20-pixel heading per kind; effectGallery sizes the
    // image from these.
    static constexpr int CellWidth = 66;
    static constexpr int CellHeight = 52;
    static constexpr int HeadHeight = 20;
    // The gallery's top-left corner in window pixels, directly under the 添加动画 button.
    QPoint at;
    QImage image;
    QStringList captions;
    QList<std::pair<QString, QRect>> cells; // "kind/name", window pixels
    // A linear search on the "kind/name" key; a missing key trips the assert and otherwise gives a
    // null QRect.
    QRect cell(const QString &kind, const QString &name) const
    {
        for (const auto &[key, r] : cells)
            if (key == kind + u'/' + name)
                return r;
        Q_ASSERT(false);
        return {};
    }
};

// A motion path's cell shows the path itself, dotted, from its green start
// to its red end: a line, an arc, a turn, a shape or a loop, by i.
void drawPathGlyph(QPainter &p, QPointF c, int i)
{
    QPainterPath path;
    QPointF end;
    switch (i) {
    case 0:
        path.moveTo(c + QPointF(-14, -8));
        end = c + QPointF(14, 8);
        path.lineTo(end);
        break;
    case 1:
        path.moveTo(c + QPointF(-14, 8));
        end = c + QPointF(14, 8);
        path.quadTo(c + QPointF(0, -20), end);
        break;
    case 2:
        path.moveTo(c + QPointF(-14, -10));
        path.lineTo(c + QPointF(6, -10));
        end = c + QPointF(6, 10);
        path.quadTo(c + QPointF(14, -10), end);
        break;
    case 3:
        path.addEllipse(c, 13, 10);
        end = c + QPointF(13, 0);
        break;
    default:
        path.moveTo(c + QPointF(-14, 8));
        path.cubicTo(c + QPointF(4, -22), c + QPointF(18, 10), c + QPointF(-2, 8));
        path.lineTo(c + QPointF(14, 8));
        end = c + QPointF(14, 8);
        break;
    }
    // save and restore keep this glyph's dotted pen, brush and antialiasing from reaching the
    // captions effectGallery draws afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.4, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0xa5, 0x4a));
    // The green dot goes at the path's own start, while the red end is kept per case as end.
    p.drawEllipse(path.pointAtPercent(0), 3, 3);
    p.setBrush(QColor(0xd0, 0x3a, 0x30));
    p.drawEllipse(end, 3, 3);
    p.restore();
}

EffectGallery effectGallery()
{
    const QList<std::pair<QString, QStringList>> kinds = {
        {QStringLiteral("进入"),
         {QStringLiteral("出现"), QStringLiteral("淡出"), QStringLiteral("飞入"),
          QStringLiteral("浮入"), QStringLiteral("劈裂")}},
        {QStringLiteral("强调"),
         {QStringLiteral("脉冲"), QStringLiteral("彩色脉冲"), QStringLiteral("跷跷板"),
          QStringLiteral("陀螺旋"), QStringLiteral("放大/缩小")}},
        {QStringLiteral("退出"),
         {QStringLiteral("消失"), QStringLiteral("淡出"), QStringLiteral("飞出"),
          QStringLiteral("浮出"), QStringLiteral("劈裂")}},
        {QStringLiteral("动作路径"),
         {QStringLiteral("直线"), QStringLiteral("弧形"), QStringLiteral("转弯"),
          QStringLiteral("形状"), QStringLiteral("循环")}}};
    const QStringList more = {QStringLiteral("更多进入效果..."), QStringLiteral("更多强调效果..."),
                              QStringLiteral("更多退出效果..."), QStringLiteral("其他动作路径...")};
    const QColor stars[] = {QColor(0x3a, 0xa5, 0x4a), QColor(0xe8, 0xb0, 0x20),
                            QColor(0xd0, 0x3a, 0x30)};
    EffectGallery g;
    // The gallery opens under the button: g.at is the button's left edge and the row below its
    // bottom.
    const QRect button = ribbonPx(AnimationsTab, AddAnimation);
    g.at = QPoint(button.left(), button.bottom() + 1);
    // Five cells plus 12 pixels give a width of 342; four kinds at 72 each, 8 for the separator
    // and four 24-pixel entries give a height of 392.
    const int width = 5 * EffectGallery::CellWidth + 12;
    const int height = int(kinds.size()) * (EffectGallery::HeadHeight + EffectGallery::CellHeight) +
                       8 + int(more.size()) * 24;
    g.image = QImage(width, height, QImage::Format_RGB32);
    g.image.fill(Qt::white);
    QPainter p(&g.image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(g.image.rect().adjusted(0, 0, -1, -1));
    const art::Captions collect(&g.captions);
    int y = 2;
    for (int k = 0; k < kinds.size(); ++k) {
        p.fillRect(QRect(1, y, width - 2, EffectGallery::HeadHeight), QColor(0xee, 0xee, 0xee));
        p.setPen(art::TextColour);
        p.setFont(art::uiFont(11, true));
        art::drawCaption(p, QRect(8, y, 200, EffectGallery::HeadHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, kinds[k].first);
        y += EffectGallery::HeadHeight;
        for (int i = 0; i < kinds[k].second.size(); ++i) {
            const QRect cell(6 + i * EffectGallery::CellWidth, y, EffectGallery::CellWidth,
                             EffectGallery::CellHeight);
            const QPointF c(cell.center().x(), cell.top() + 16);
            // Motion paths, kind 3, take the glyph branch and continue, so only kinds 0 to 2 read
            // stars, which holds three colours.
            if (k == 3) {
                drawPathGlyph(p, c, i);
                p.setPen(art::TextColour);
                p.setFont(art::uiFont(11));
                art::drawCaption(p, QRect(cell.left(), cell.top() + 30, cell.width(), 18),
                                 Qt::AlignCenter, kinds[k].second[i]);
                // Cells are stored moved by g.at, in window pixels, which is what addEffect's
                // target needs.
                g.cells.append({kinds[k].first + u'/' + kinds[k].second[i], cell.translated(g.at)});
                continue;
            }
            QPainterPath star;
            // Ten points 36 degrees apart starting straight up, alternating radius 12 and 5, give
            // a five-pointed star.
            for (int j = 0; j < 10; ++j) {
                const qreal r = j % 2 ? 5.0 : 12.0;
                const qreal a = -M_PI / 2 + j * M_PI / 5;
                const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
                j == 0 ? star.moveTo(pt) : star.lineTo(pt);
            }
            star.closeSubpath();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(stars[k].darker(130));
            p.setBrush(stars[k]);
            p.drawPath(star);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(art::TextColour);
            p.setFont(art::uiFont(11));
            art::drawCaption(p, QRect(cell.left(), cell.top() + 30, cell.width(), 18),
                             Qt::AlignCenter, kinds[k].second[i]);
            g.cells.append({kinds[k].first + u'/' + kinds[k].second[i], cell.translated(g.at)});
        }
        y += EffectGallery::CellHeight;
    }
    // A light rule 4 pixels below the last row, then the further-effects entries, each 24 pixels
    // high.
    y += 4;
    p.setPen(QColor(0xd0, 0xd0, 0xd0));
    p.drawLine(4, y, width - 5, y);
    y += 4;
    for (const QString &entry : more) {
        p.setPen(art::TextColour);
        p.setFont(art::uiFont(11));
        art::drawCaption(p, QRect(30, y, width - 40, 24), Qt::AlignVCenter | Qt::AlignLeft, entry);
        y += 24;
    }
    return g;
}

} // namespace

QList<RecordBuilder> addEffect(BankBuilder &b, const Scene &s, const QString &kind,
                               const QString &name)
{
    const EffectGallery g = effectGallery();
    // The two steps share the scene: the button click first, then the cell within the gallery
    // picture, registered with its captions.
    return {clickOn(b, s, QStringLiteral("单击“添加动画”"), ribbonPx(AnimationsTab, AddAnimation)),
            // the gallery drops over the ribbon's foot: the step lays no
            // strip over the screen, whose own ribbon lies under the gallery
            step(b, s, QStringLiteral("在“%1”中选择“%2”").arg(kind, name))
                .action(QStringLiteral("0001"))
                .image(1, g.at.x() * 15, g.at.y() * 15, b.pictureId(g.image, g.captions))
                .target(tw(g.cell(kind, name)))};
}

} // namespace samplebank::kit

namespace samplebank::kit {

namespace {

// Where the list of a ribbon pick drops, in design pixels, as the window
// opens it: under its button, kept inside the window at the right and
// above the window's foot; the File menu under the File button.
QRect dropDownPlace(int tool)
{
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(tool);
    // A tool without first-level items has no list, and the empty rectangle makes
    // hintClearOfDropDown leave the hint alone.
    if (items.isEmpty())
        return {};
    // its size from the layout alone: nothing is drawn while the steps are
    // being built
    const QSize size = art::level1PanelSize(tool, items);
    if (tool == 86)
        return QRect(QPoint(0, 26), size);
    // Tools numbered above 60 within their hundred are looked up among the fixed hot spots, which
    // ignore the tab.
    const QRect button =
        tool % 100 > 60 ? ribbonPx(1, tool % 100) : ribbonPx(tool / 100, tool % 100);
    if (button.isEmpty())
        return {};
    QPoint at(button.left(), button.bottom() + 1);
    // Keeps 2 pixels clear of the 600-pixel foot: a 200-high list under a button ending at 449
    // would reach 650, so it moves up to 398.
    if (at.y() + size.height() > 600)
        at.setY(598 - size.height());
    if (at.x() + size.width() > 1024)
        at.setX(1020 - size.width());
    return QRect(at, size);
}

} // namespace

RecordBuilder hintClearOfDropDown(const BankBuilder &b, RecordBuilder r)
{
    // Only "7000" picks whose "H" descriptor has an item1 other than 00, at characters 5 and 6,
    // open a list; anything else is returned unchanged.
    const QString d = r.descriptorAt(1);
    if (r.actionCode() != QLatin1String("7000") || !d.startsWith(u'H') ||
        d.mid(5, 2) == QLatin1String("00"))
        return r;
    const QString line = r.text();
    // The record's text holds the hint's left and top in twips at characters 111 and 116, five
    // digits each, then the 1-based number of its text in three.
    const int left = line.mid(111, 5).toInt();
    const int top = line.mid(116, 5).toInt();
    const int textLine = line.mid(121, 3).toInt();
    // A record with no hint position, or with a text number outside stepTexts, is returned
    // unchanged.
    if ((left == 0 && top == 0) || textLine < 1 || textLine > b.stepTexts().size())
        return r;
    int tool = d.mid(1, 4).toInt();
    // the items of these two are picked from their neighbour's list
    if (tool == 137 || tool == 208)
        tool -= 1;
    const QRect list = dropDownPlace(tool);
    // the hint line's width as the window sets it, in its bold face, with
    // room to spare: a Chinese character or mark at most 14 pixels, a Latin
    // one 8
    int width = 16;
    for (const QChar c : b.stepTexts().at(textLine - 1))
        width += c.unicode() > 0x7f ? 14 : 8;
    const QRect line1(left / 15, top / 15, width, 22);
    if (list.isEmpty() || !list.intersects(line1))
        return r;
    // The open list stands over the hint line: the hint goes beside it, on
    // the left where there is room, else on the right; either way raised
    // above the question bar (3630 twips high at the window's lower right,
    // right of the notes pane) where it would reach over it.
    constexpr int BarTop = 600 - 3630 / 15;
    // The hint goes 8 pixels left of the list when that leaves at least 4 pixels at the window's
    // edge, otherwise 8 pixels right of it.
    int x = list.left() - 8 - line1.width();
    int y = line1.top();
    if (x < 4)
        x = list.right() + 8;
    // A hint reaching right of the notes pane and down past y 358 is raised to 358 − 8 − 22 = 328.
    if (x + line1.width() > notesPane().right() && y + line1.height() > BarTop)
        y = BarTop - 8 - line1.height();
    return r.hint(x * 15, y * 15, textLine);
}

QImage inkStroke(int width, qreal scale)
{
    // Canvas of width × scale + 8 by 14 × scale + 8, transparent; at scale 1 and width 100 it is
    // 108 by 22, with a 4-pixel margin around the stroke.
    const int w = int(width * scale) + 8;
    const int h = int(14 * scale) + 8;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(
        QPen(QColor(0xe0, 0x20, 0x20), std::max(2.0, 1.5 * scale), Qt::SolidLine, Qt::RoundCap));
    QPainterPath path(QPointF(4, h * 0.6));
    // Eight quadratic pieces, each an eighth of the inner width, bend alternately towards the
    // bottom and top margins and end at 55% of the height, giving a red scribble whose pen is at
    // least 2 pixels wide.
    for (int i = 1; i <= 8; ++i)
        path.quadTo(QPointF(4 + (i - 0.5) * (w - 8) / 8.0, i % 2 ? h - 4 : 4),
                    QPointF(4 + i * (w - 8) / 8.0, h * 0.55));
    p.drawPath(path);
    return image;
}

} // namespace samplebank::kit

namespace samplebank::kit {

Scene animatedTitleAndPicture(const QRect &photo, const QStringList &entries)
{
    // Tags are 14 by 14 and stand 18 pixels left of the title's or the photo's top-left corner.
    const QRect titleTag(geo::titleBox().topLeft() - QPoint(18, 0), QSize(14, 14));
    const QRect photoTag(photo.topLeft() - QPoint(18, 0), QSize(14, 14));
    Scene s = onTab(base(), AnimationsTab);
    s.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展")};
    s.marks = {Mark{Mark::Photo, photo, QStringLiteral("1")}};
    // Slide 1 is starred only when there are animation entries.
    if (!entries.isEmpty())
        s.starred = {1};
    int onTitle = 0;
    int onPhoto = 0;
    for (int i = 0; i < entries.size(); ++i) {
        // Entries starting with "图片" tag the photo and the rest the title; each further tag on the
        // same object goes 16 pixels lower and is numbered by its place among all entries, so
        // title, picture, title puts 1 and 3 on the title and 2 on the photo.
        const bool isPhoto = entries[i].startsWith(QStringLiteral("图片"));
        const QRect tag =
            (isPhoto ? photoTag : titleTag).translated(0, 16 * (isPhoto ? onPhoto++ : onTitle++));
        s.marks += Mark{Mark::Tag, tag, QString::number(i + 1)};
    }
    return s;
}

QRect animationPaneEntry(int i, const AnimationPaneLook &look)
{
    // Entries stand 26 pixels apart from y 200, or from 224 when the play-all button takes the
    // first row.
    return QRect(704, look.playAll ? 224 : 200, 300, 24).translated(0, i * 26);
}

QRect animationTabButton(int index)
{
    return drawnTabButton(AnimationsTab, index);
}

QRect animationPaneEntryArrow(int i, const AnimationPaneLook &look)
{
    const QRect entry = animationPaneEntry(i, look);
    // The arrow is the entry's last 21 pixels less one, inset a pixel at top and bottom: for the
    // entry spanning 704 to 1003 it spans 982 to 1001.
    return QRect(entry.right() - 21, entry.top() + 1, 20, entry.height() - 2);
}

Scene withAnimationPane(Scene s, const QStringList &entries, int chosen,
                        const AnimationPaneLook &look)
{
    s.marks += {Mark{Mark::Box, QRect(700, 164, 322, 186), {}},
                Mark{Mark::Label, QRect(712, 168, 200, 22), QStringLiteral("动画窗格")}};
    if (look.playAll)
        s.marks += Mark{Mark::Button, QRect(712, 194, 90, 22), QStringLiteral("▶ 全部播放")};
    if (look.reorder)
        s.marks += {Mark{Mark::Button, AnimationPaneMoveUp, QStringLiteral("▲")},
                    Mark{Mark::Button, AnimationPaneMoveDown, QStringLiteral("▼")}};
    for (int i = 0; i < entries.size(); ++i) {
        const QString text = QStringLiteral("%1  ★ %2").arg(i + 1).arg(entries[i]);
        // The chosen entry is drawn as a Box and the rest as Labels; a chosen index outside the
        // list leaves every entry plain.
        s.marks += Mark{i == chosen ? Mark::Box : Mark::Label, animationPaneEntry(i, look), text};
        if (look.entryArrow && i == chosen)
            s.marks += Mark{Mark::Label, animationPaneEntryArrow(i, look), QStringLiteral("▾")};
    }
    return s;
}

QPoint shapeGalleryAt()
{
    // Unlike dropDownPlace, the shapes gallery is placed with its foot 4 pixels above the
    // 600-pixel window foot: a gallery 300 high starts at y 296, left-aligned with the Shapes
    // button.
    const QRect button = ribbonPx(InsertTab, ShapesTool % 100);
    return QPoint(button.left(),
                  600 - 4 -
                      art::level1Panel(ShapesTool, layoutsource::level1Items(ShapesTool)).height());
}

QRect shapeGalleryCell(const QString &name)
{
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(ShapesTool);
    // The cell is the named item's hot spot, asserted non-empty and moved from gallery coordinates
    // into window pixels.
    const QRect cell = hotSpotPx(items, art::itemNamed(ShapesTool, items, name));
    Q_ASSERT(!cell.isEmpty());
    return cell.translated(shapeGalleryAt());
}

DragHalves dragHalves(const QRect &outline, int margin)
{
    // round is the outline grown by margin; the left half runs from round's top-left to the pixel
    // before the centre at the outline's bottom, the right half from the centre at the outline's
    // top to round's bottom-right.
    const QRect round = outline.adjusted(-margin, -margin, margin, margin);
    // For an outline at x 100, y 50, 40 by 20 with margin 5, the split is at 119, giving halves
    // (95, 45)–(118, 69) and (119, 50)–(144, 74).
    const int split = outline.center().x();
    return {QRect(round.topLeft(), QPoint(split - 1, outline.bottom())),
            QRect(QPoint(split, outline.top()), round.bottomRight())};
}

QImage menuPicture(const Mark &menu)
{
    QImage image(menu.px.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The mark is drawn from a copy moved to the origin, so the caller's menu keeps its window
    // position while the image holds just the menu.
    Mark at = menu;
    at.px.moveTopLeft(QPoint(0, 0));
    art::drawMark(p, at);
    return image;
}

} // namespace samplebank::kit
