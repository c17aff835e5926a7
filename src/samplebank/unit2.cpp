// Unit 2 of the sample bank: shapes, pictures, dialogs, design themes,
// transitions, animations and slide shows.

#include "bank.h"
#include "layoutsource.h"
#include "questionkit.h"
#include "ribbonnames.h"

#include "common/picturefile.h"

#include <QPainter>

namespace samplebank {

namespace {

using namespace kit;

void rubberBand(BankBuilder &b)
{
    // The editor starts a band anywhere blank and selects what the band
    // holds whole when it is let go: here from anywhere above and left of
    // all three shapes (left of the rectangle, above the star's point) on
    // the slide or the canvas around it, to anywhere beyond the star's lower
    // right as far as the canvas reaches (the question bar docked at the
    // lower right covers the canvas beside the slide). The slide holds the
    // shapes alone, so that all of the blank above and left of them is one
    // place.
    const QRect start(QPoint(187, 161), QPoint(Shape1Px.left() - 1, Shape3Px.top() - 1));
    const QRect end(QPoint(Shape3Px.right() + 1, Shape3Px.bottom() + 1), QPoint(691, 493));
    Scene s = shapesSlide();
    s.showTitle = false;
    Scene e = withSelections(s, {Shape1Px, Shape2Px, Shape3Px});
    b.add(2, QStringLiteral("rubber-band selection"),
          QStringLiteral("从矩形左上方的空白处向右下方拖动鼠标，框选幻灯片上的三个形状。"),
          // While the band is drawn the pointer is the cross of ico02.
          {step(b, s, QStringLiteral("从左上方拖到右下方，框住三个形状"))
               .noPressAdvance()
               .action(QStringLiteral("0040"))
               .target(tw(end))
               .secondTarget(tw(start))
               .pointer(u'M', 2),
           endStep(b, e)});
}

QList<RecordBuilder> pictureDrag(BankBuilder &b, const QString &code, QPoint from, QPoint to)
{
    const QSize size(150, 90);
    Scene s = base();
    s.body = {QStringLiteral("全年工作回顾")};
    const Mark box{Mark::Dashed, QRect(to, size), QStringLiteral("拖到此处")};
    s.marks.append(box);
    // the picture itself is Image5, laid over the canvas where it starts
    Mark dragged{Mark::Photo, QRect(from, size), QStringLiteral("2")};
    dragged.lifted = true;
    s.marks.append(dragged);
    Scene e = base();
    e.body = s.body;
    e.marks.append(Mark{Mark::Photo, QRect(to, size), QStringLiteral("2")});
    const QPoint target = pictureDropTarget(code, box.px, grabPoint(size));
    RecordBuilder first = step(b, s, QStringLiteral("将图片拖到虚线框处"));
    first.action(code)
        .image(5, from.x() * 15, from.y() * 15, b.pictureId(art::photo(size, 2)))
        .dragTarget(target.x() * 15, target.y() * 15)
        // the box as the step's target: where the demonstration lays the
        // picture, framed red when guided (the window shrinks the hot spot)
        .target(tw(box.px))
        .noPressAdvance()
        .secondTarget(tw(dragFrame(QRect(from, size))));
    return {first, endStep(b, e)};
}

void dragPictureRight(BankBuilder &b)
{
    b.add(2, QStringLiteral("picture drag (right)"),
          QStringLiteral("将幻灯片上的图片向右拖到虚线框的位置。"),
          pictureDrag(b, QStringLiteral("8002"), QPoint(250, 330), QPoint(500, 330)));
}

void dragPictureDownRight(BankBuilder &b)
{
    b.add(2, QStringLiteral("picture drag (down-right)"),
          QStringLiteral("将图片向右下方拖到虚线框的位置。"),
          pictureDrag(b, QStringLiteral("8007"), QPoint(250, 270), QPoint(480, 340)));
}

void dragPictureUp(BankBuilder &b)
{
    b.add(2, QStringLiteral("picture drag (up)"), QStringLiteral("将图片向上拖到虚线框的位置。"),
          pictureDrag(b, QStringLiteral("8003"), QPoint(480, 340), QPoint(480, 250)));
}

// The red of the standard colours in the shape format tab's outline
// palette: the second of the row under the theme colours' tints.
constexpr int StandardRed = 62;

void outlineContextTab(BankBuilder &b)
{
    // The click on the shape adds the format tab beside the tab in front;
    // the editor waits for a click on its header before it shows it. Its
    // 形状轮廓 drops down the palette of theme and standard colours, then
    // the line's weight, dash and arrows, as on the Home tab.
    Scene s = shapesSlide();
    Scene header = withSelections(shapesSlide(), {Shape1Px});
    header.contextualHeader = true;
    Scene sel = withSelections(shapesSlide(), {Shape1Px});
    sel.ribbonTab = ShapeFormatTab;
    Scene e = sel;
    e.marks[0].line = QColor(0xff, 0x00, 0x00);
    b.add(
        2, QStringLiteral("contextual tab level-1 pick"),
        QStringLiteral("选中矩形，然后在“格式”选项卡中将其形状轮廓设为“标准色”中的红色。"),
        {step(b, s, QStringLiteral("单击矩形")).action(QStringLiteral("0001")).target(tw(Shape1Px)),
         step(b, header, QStringLiteral("单击“格式”选项卡"))
             .action(QStringLiteral("0001"))
             .target(tw(geo::contextualHeader())),
         step(b, sel, QStringLiteral("单击“形状轮廓”，选择“标准色”中的红色"))
             .contextTab(ShapeFormatTab - 10)
             .action(QStringLiteral("7000"))
             .descriptor(1, desc(ShapeFormatTab * 100 + 2, StandardRed)),
         endStep(b, e)});
}

void saveAsPictureLevel2(BankBuilder &b)
{
    // A sub-menu picked from a drop-down. The File menu's open at its own
    // place, left of the question bar (docked at the window's lower right);
    // the ribbon's drop-downs with sub-menus (the drawing tools at the right
    // of the Home tab) open theirs where the bar covers them.
    const QPoint at(200, 150);
    const art::Dialog saveAs{
        QStringLiteral("另存为"),
        {},
        0,
        {Mark{Mark::Label, QRect(24, 44, 80, 24), QStringLiteral("文件名：")},
         Mark{Mark::Box, QRect(104, 44, 290, 24), QStringLiteral("年度工作汇报.jpg")},
         Mark{Mark::Label, QRect(24, 80, 80, 24), QStringLiteral("保存类型：")},
         Mark{Mark::Box, QRect(104, 80, 290, 24), QStringLiteral("JPEG 文件交换格式 (*.jpg)")}},
        QSize(420, 170),
        {QStringLiteral("保存"), QStringLiteral("取消")}};
    RecordBuilder end = endStep(b, base());
    end.image(1, at.x() * 15, at.y() * 15, b.dialogId(saveAs));
    // the arrow right of 另存为 (item 12 of the File menu), the sub-menu's
    // third entry
    b.add(2, QStringLiteral("ribbon level-2 pick"),
          QStringLiteral("将演示文稿另存为图片：单击“文件”按钮，单击“另存为”右侧的箭头，在子菜单中"
                         "选择“图片”。"),
          {step(b, base(), QStringLiteral("单击“文件”→“另存为”右侧的箭头→“图片”"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(86, 12, 3)),
           end});
}

void insertTable(BankBuilder &b)
{
    // Two ways to the table: the grid of the 表格 drop-down, the way the
    // task names (3×2, jumping to the end), or the drop-down's entry
    // 插入表格..., a pick of the fourth column (taken, not framed), whose
    // dialog shows 2 rows and its 列数 box empty with the caret in it: 3
    // typed there, then Enter or 确定. Either way the table stands selected with its own
    // 设计 tab in front, as the editor shows a table just inserted.
    const QPoint at(300, 200);
    const QRect columnsBox(84, 44, 100, 24);
    const art::Dialog dialog{QStringLiteral("插入表格"),
                             {},
                             0,
                             {Mark{Mark::Label, QRect(24, 44, 60, 24), QStringLiteral("列数：")},
                              Mark{Mark::Box, columnsBox, {}},
                              Mark{Mark::Label, QRect(24, 78, 60, 24), QStringLiteral("行数：")},
                              Mark{Mark::Box, QRect(84, 78, 100, 24), QStringLiteral("2")}},
                             QSize(260, 160)};
    const QRect table(262, 296, 380, 76);
    Scene s = emptySlide();
    Scene inserted = emptySlide();
    inserted.showBody = false;
    inserted.marks.append(Mark{Mark::Table, table, QStringLiteral("3×2")});
    // The task shows the slide as it should end: the bar's picture button
    // opens it in the picture window.
    const QString picture = b.pictureId(art::screen(inserted).copy(geo::slide()));
    Scene e = withSelections(inserted, {table});
    e.ribbonTab = 13;
    Scene tab = s;
    tab.ribbonTab = 2;
    const RecordBuilder columns =
        dialogTypedThenOk(b, tab, at, dialog, columnsBox, QStringLiteral("3"), QStringLiteral("3"));
    b.add(2, QStringLiteral("tab header + ribbon level-1 pick"),
          QStringLiteral("picture") + picture +
              QStringLiteral("切换到“插入”选项卡，用“表格”按钮插入一个3列2行的表格（效果如图）。"),
          {step(b, s, QStringLiteral("单击“插入”选项卡"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(62))
               .descriptor(3, headerFrame(2)),
           step(b, s, QStringLiteral("单击“表格”，选择3×2"))
               .mainTab(2)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(204, 13, 0, RecordBuilder::jumpChar(4)))
               .descriptor(4, desc(204, 81)),
           columns, endStep(b, e)});
}

// Left of the question bar, which docks at the window's lower right.
constexpr QPoint DialogAt(200, 150);

// Tab table line "A": the four-tab shape format dialog.
QChar formatTable(BankBuilder &b)
{
    return b.dialogTable(formatDialog, 4);
}

void dialogWrongAndRightTab(BankBuilder &b)
{
    // The 阴影 page sets a shadow by a pick in its 预设 gallery, which drops
    // down under the button over the dialog (a picture of its own); the
    // page then shows the shadow's values, and the dialog stays open.
    const QChar table = formatTable(b);
    Scene s = withSelections(shapesSlide(), {Shape1Px});
    const QPoint gallery = DialogAt + ShadowPresetButton.bottomLeft() + QPoint(0, 1);
    const QString page = b.dialogId(formatDialog(3));
    QStringList presetNames;
    const QImage presets = art::shadowPresets(&presetNames);
    RecordBuilder pick = step(b, s, QStringLiteral("单击“外部”中的第一个（右下斜偏移）"));
    pick.action(QStringLiteral("0001"))
        .image(1, DialogAt.x() * 15, DialogAt.y() * 15, page)
        .image(2, gallery.x() * 15, gallery.y() * 15, b.pictureId(presets, presetNames))
        .target(tw(art::shadowPresetCell(1, 0).translated(gallery)));
    Scene e = s;
    e.marks[0].text = QStringLiteral("阴影矩形");
    RecordBuilder end = endStep(b, e);
    end.image(1, DialogAt.x() * 15, DialogAt.y() * 15, b.dialogId(shadowFormatDialog()));
    b.add(2, QStringLiteral("dialog tabs (wrong tab, right tab, back)"),
          QStringLiteral("单击“开始”选项卡“绘图”组右下角的按钮，打开“设置形状格式”对话框，在“阴影”"
                         "选项卡中单击“预设”按钮，选择“外部”中的第一个阴影（右下斜偏移）。"),
          {step(b, s, QStringLiteral("单击“绘图”组右下角的按钮"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(157)),
           step(b, s, QStringLiteral("单击“预设”按钮"))
               .action(QStringLiteral("0001"))
               .image(1, DialogAt.x() * 15, DialogAt.y() * 15, page)
               .target(tw(ShadowPresetButton.translated(DialogAt)))
               .dialogTabs(table, 1, 3, 1),
           pick, end});
}

void dialogBackField(BankBuilder &b)
{
    // The dialog opens on its first tab, as the editor opens it: the step
    // asks for 大小 before the tick, which the tab's page shows.
    const QChar table = formatTable(b);
    Scene s = withSelections(shapesSlide(), {Shape3Px});
    const QRect option(DialogAt + QPoint(30, 140), QSize(120, 26));
    // 关闭 leaves the dialog: back to the step that opened it
    const QRect close(DialogAt + art::dialogButton(formatDialog(4), 0).topLeft(), QSize(73, 19));
    b.add(2, QStringLiteral("dialog tabs + back field"),
          QStringLiteral("单击“开始”选项卡“绘图”组右下角的按钮，打开“设置形状格式”对话框，在“大小”"
                         "选项卡中勾选“锁定纵横比”。"),
          {step(b, s, QStringLiteral("单击“绘图”组右下角的按钮"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(157)),
           step(b, s, QStringLiteral("勾选“锁定纵横比”"))
               .action(QStringLiteral("0001"))
               .image(1, DialogAt.x() * 15, DialogAt.y() * 15, b.dialogId(formatDialog(4)))
               .target(tw(option))
               .backField(1)
               .dialogTabs(table, 1, 4, 1)
               .backHotSpot(close.x() * 15, close.y() * 15),
           [&] {
               RecordBuilder end = endStep(b, s);
               end.image(1, DialogAt.x() * 15, DialogAt.y() * 15,
                         b.dialogId(tickedFormatDialog(4)));
               return end;
           }()});
}

void slideShowRibbon(BankBuilder &b)
{
    // "从头开始" (or F5) goes on to step 2. The first slide is the current
    // one, so "从当前幻灯片开始" (or Shift+F5) starts the same show: the
    // second pick.
    Scene s = base();
    s.ribbonTab = 5;
    Scene show = base();
    show.slideShow = true;
    Scene second = art::slideScene(2);
    second.slideShow = true;
    b.add(2, QStringLiteral("ribbon command + shortcut + automatic step"),
          QStringLiteral("在“幻灯片放映”选项卡中单击“从头开始”（或按F5键）放映演示文稿，再单击鼠标"
                         "切换到下一张幻灯片。"),
          {step(b, s, QStringLiteral("单击“从头开始”"))
               .mainTab(5)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(501))
               .descriptor(2, desc(502)),
           step(b, show, QStringLiteral("请稍候")).action(QStringLiteral("8888")),
           step(b, show, QStringLiteral("单击鼠标"))
               .action(QStringLiteral("0001"))
               .target(tw(QRect(0, 0, 1024, 600))),
           endStep(b, second)});
}

void clickShape(BankBuilder &b)
{
    Scene s = shapesSlide();
    b.add(
        2, QStringLiteral("click"), QStringLiteral("单击幻灯片上的星形，将其选中。"),
        {step(b, s, QStringLiteral("单击星形")).action(QStringLiteral("0001")).target(tw(Shape3Px)),
         endStep(b, withSelections(shapesSlide(), {Shape3Px}))});
}

void pictureMenuBlock2(BankBuilder &b)
{
    // The rectangle drawn after the picture lies over its right-hand part:
    // the editor offers 置于顶层 for a picture that something covers (it
    // greys the entry for one already on top). The right-click is on what
    // shows of the picture; the end draws it over the rectangle.
    const QRect photoPx(430, 290, 200, 120);
    const QRect coverPx(590, 270, 90, 160);
    const QRect shownPx(photoPx.left(), photoPx.top(), coverPx.left() - photoPx.left(),
                        photoPx.height());
    const Mark photo{Mark::Photo, photoPx, QStringLiteral("1")};
    const Mark cover = shapeMark(QStringLiteral("矩形"), coverPx);
    Scene s = base();
    s.body = {QStringLiteral("全年工作回顾")};
    s.marks = {photo, cover};
    Scene e = s;
    e.marks = {cover, photo};
    // The picture's menu is pop-up 2303, opened at the pointer by a right
    // release on what shows of the picture (as in u2q15). Its 置于顶层 is the
    // editor's split entry: a click on its name does it at once (and opens
    // the sub-menu beside it), the way the demonstration shows; the
    // sub-menu's own 置于顶层 does it too.
    constexpr int PictureMenu = 2303;
    const int toFront = art::itemNamed(PictureMenu, layoutsource::level1Items(PictureMenu),
                                       QStringLiteral("置于顶层"));
    b.add(2, QStringLiteral("right-click + screen pop-up with a split entry"),
          QStringLiteral("图片的右侧被矩形遮住了。用快捷菜单将图片“置于顶层”。"),
          {step(b, s, QStringLiteral("右键单击图片，选择“置于顶层”"))
               .noPressAdvance()
               .action(QStringLiteral("7000"))
               .secondTarget(tw(shownPx))
               .descriptor(1, desc(PictureMenu, toFront))
               .descriptor(3, desc(PictureMenu, toFront, 1)),
           endStep(b, withSelections(e, {photoPx}))});
}

void ctrlDuplicate(BankBuilder &b)
{
    Scene s = withSelections(shapesSlide(), {Shape2Px});
    // the copy alone is selected afterwards
    const QRect copy = Shape2Px.translated(16, 16);
    Scene e =
        withSelections(withMark(shapesSlide(), shapeMark(QStringLiteral("圆形"), copy)), {copy});
    b.add(2, QStringLiteral("keystroke with modifier"),
          QStringLiteral("圆形已选中，按Ctrl+D复制一个圆形。"),
          {step(b, s, QStringLiteral("按Ctrl+D")).action(QStringLiteral("6268")), endStep(b, e)});
}

void pasteOptions(BankBuilder &b)
{
    Scene s = emptySlide();
    Scene e = emptySlide();
    e.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展")};
    b.add(2, QStringLiteral("ribbon level-1 pick"),
          QStringLiteral("单击“粘贴”按钮的下半部分，选择“保留源格式”粘贴。"),
          {step(b, s, QStringLiteral("单击“粘贴”下半部分，选择“保留源格式”"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(102, 2)),
           endStep(b, e)});
}

void pictureRightClickPopup(BankBuilder &b)
{
    // A right release on the second target opens pop-up panel 2303 at the
    // pointer: the picture's menu, as the menu file gives it (u2q12).
    const QRect photoPx(330, 300, 200, 120);
    Scene s = base();
    s.body = {QStringLiteral("全年工作回顾")};
    s.marks.append(Mark{Mark::Photo, photoPx, QStringLiteral("1")});
    // the size and position dialog opens at its size page; what it sets
    // takes effect at once, and it closes with 关闭 alone
    RecordBuilder end = endStep(b, withSelections(s, {photoPx}));
    const art::Dialog size{
        QStringLiteral("大小和位置"),
        {QStringLiteral("大小"), QStringLiteral("位置"), QStringLiteral("可选文字")},
        1,
        {Mark{Mark::Label, QRect(30, 72, 240, 26), QStringLiteral("高度：3.17 厘米")},
         Mark{Mark::Label, QRect(30, 106, 240, 26), QStringLiteral("宽度：5.29 厘米")},
         Mark{Mark::Label, QRect(30, 140, 240, 26), QStringLiteral("☑ 锁定纵横比")}},
        QSize(420, 300),
        {QStringLiteral("关闭")}};
    end.image(1, 200 * 15, 150 * 15, b.dialogId(size));
    b.add(2, QStringLiteral("screen pop-up panel (right-click)"),
          QStringLiteral("右键单击图片，在弹出的菜单中选择“大小和位置...”。"),
          {step(b, s, QStringLiteral("右键单击图片，选择“大小和位置...”"))
               .noPressAdvance()
               .action(QStringLiteral("7000"))
               .secondTarget(tw(photoPx))
               .descriptor(1, desc(2303, 10)),
           end});
}

void pasteOptionsHoverPopup(BankBuilder &b)
{
    // The paste-options tag opens its menu on a click (step 1, a target on
    // the tag laid over the slide as Image1). Step 2 shows the menu open
    // under the tag as Image6, and pointing at it lays the live pop-up
    // panel 2006 over it, the same picture at the same place ("H20"): the
    // candidate sees the menu open on the click and its entries light.
    const QRect tagPx(404, 330, 76, 22);
    // The pasted text still has its source's red italics; "text only" gives
    // it the slide's own look.
    Scene s = base();
    s.bodyColor = QColor(0xc0, 0x30, 0x30);
    s.bodyItalic = true;
    Scene e = base();
    const QString tagCaption = QStringLiteral("粘贴选项");
    const auto tag = [&](bool open) {
        QImage t(tagPx.size(), QImage::Format_RGB32);
        t.fill(open ? QColor(0xfc, 0xe4, 0xc8) : QColor(0xf4, 0xf4, 0xf4));
        QPainter p(&t);
        p.setPen(open ? QColor(0xf0, 0xa8, 0x5a) : QColor(0x80, 0x80, 0x80));
        p.drawRect(0, 0, t.width() - 1, t.height() - 1);
        p.setPen(Qt::black);
        p.setFont(art::uiFont(12));
        p.drawText(t.rect(), Qt::AlignCenter, tagCaption + QStringLiteral("▾"));
        return t;
    };
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(2006);
    const QImage menu = art::level1Panel(2006, items);
    RecordBuilder first = step(b, s, QStringLiteral("单击“粘贴选项”标记"));
    first.action(QStringLiteral("0001"))
        .image(1, tagPx.x() * 15, tagPx.y() * 15, b.pictureId(tag(false), {tagCaption}))
        .target(tw(tagPx));
    RecordBuilder pick = step(b, s, QStringLiteral("选择“只保留文本”"));
    QStringList entries;
    for (const layoutsource::HotSpot &h : items)
        entries << art::itemName(2006, items, h.index);
    pick.action(QStringLiteral("7000"))
        .image(1, tagPx.x() * 15, tagPx.y() * 15, b.pictureId(tag(true), {tagCaption}))
        .image(6, tagPx.x() * 15, (tagPx.bottom() + 1) * 15, b.pictureId(menu, entries))
        .descriptor(1, desc(2006, 4));
    b.add(2, QStringLiteral("click + screen pop-up panel (on the hover picture)"),
          QStringLiteral("正文刚刚粘贴完成。单击正文右下方的“粘贴选项”标记，在弹出的菜单中选择“只保"
                         "留文本”。"),
          {first, pick, endStep(b, e)});
}

// ---- design, transitions, animations (unit 2) and review (unit 1) --------------

void designThemeFromStrip(BankBuilder &b)
{
    Scene s = base();
    Scene design = base();
    design.ribbonTab = 3;
    Scene e = design;
    e.theme = 3; // "离子", the fourth theme of the strip
    b.add(2, QStringLiteral("tab header + ribbon gallery click"),
          QStringLiteral("切换到“设计”选项卡，为演示文稿应用“离子”主题。"),
          {step(b, s, QStringLiteral("单击“设计”选项卡"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(63))
               .descriptor(3, headerFrame(3)),
           step(b, design, QStringLiteral("单击“离子”主题"))
               .mainTab(3)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(306)),
           endStep(b, e)});
}

// The theme gallery as it stands open under its button, drawn over the
// screen: the entry in force marked; the window lights the entry under the
// pointer. Its place on the screen in design pixels.
struct OpenGallery
{
    QImage image;
    QStringList captions;
    QPoint at;
    QRect entry(int item) const
    {
        return hotSpotPx(layoutsource::level1Items(314), item).translated(at);
    }
};

OpenGallery themeGalleryOpen(int inForce)
{
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(314);
    OpenGallery g;
    g.image = art::level1Panel(314, items, &g.captions);
    QPainter p(&g.image);
    auto entryAt = [&items](int item) {
        for (const auto &h : items)
            if (h.index == item)
                return QPoint(h.twips.x() / 15, h.twips.y() / 15);
        return QPoint();
    };
    p.drawImage(entryAt(inForce), art::itemMark(314, items, inForce));
    p.end();
    // The themes are named cells: the window lights the one under the
    // pointer, wherever it goes, and says its name.
    QList<picturefile::NamedCell> cells;
    for (const auto &h : items) {
        const QString name = art::itemName(314, items, h.index);
        if (names::themeNumber(name) >= 0)
            cells.append({QRect(entryAt(h.index), h.twips.size() / 15), name});
    }
    g.image.setText(QLatin1String(picturefile::CellsKey), picturefile::cellsText(cells));
    // where the window opens the drop-down: under the button's pressed
    // picture, moved left to end inside the window
    const QRect button = ribbonPx(3, 14);
    g.at = QPoint(button.left(), button.bottom() + 1);
    if (g.at.x() + g.image.width() > 1024)
        g.at.setX(1020 - g.image.width());
    return g;
}

void designThemeGallery(BankBuilder &b)
{
    // Pointing at a theme of the open gallery shows it on the slide itself,
    // the gallery staying as it is but for the entry lit under the pointer;
    // the click applies it. The gallery stays open over the two middle
    // steps, drawn over the screen. Item 12 of the gallery is "视差".
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(314);
    const int inForce = art::itemNamed(314, items, QStringLiteral("默认主题"));
    const int parallax = art::itemNamed(314, items, QStringLiteral("视差"));
    Q_ASSERT(inForce > 0 && parallax > 0);
    const OpenGallery open = themeGalleryOpen(inForce);
    Scene s = base();
    s.ribbonTab = 3;
    Scene preview = s;
    preview.theme = 11;
    Scene e = preview;
    b.add(2, QStringLiteral("ribbon gallery: open, point for a live preview, pick"),
          QStringLiteral("展开“设计”选项卡中的主题库，指向“视差”主题，在幻灯片上预览效果，然后单击"
                         "应用该主题。"),
          {step(b, s, QStringLiteral("单击主题库右下角的按钮"))
               .mainTab(3)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(314)),
           step(b, s, QStringLiteral("指向“视差”主题"))
               .action(QStringLiteral("0030"))
               .image(1, open.at.x() * 15, open.at.y() * 15, b.pictureId(open.image, open.captions))
               .target(tw(open.entry(parallax))),
           step(b, preview, QStringLiteral("单击“视差”主题"))
               .action(QStringLiteral("0001"))
               .image(1, open.at.x() * 15, open.at.y() * 15, b.pictureId(open.image, open.captions))
               .target(tw(open.entry(parallax))),
           endStep(b, e)});
}

void designBackgroundStyle(BankBuilder &b)
{
    Scene s = base();
    Scene design = base();
    design.ribbonTab = 3;
    Scene e = design;
    e.background = 6;
    b.add(2, QStringLiteral("tab header + ribbon gallery pick with live preview"),
          QStringLiteral("在“设计”选项卡中单击“背景样式”，将幻灯片背景设为“样式 6”。"),
          {step(b, s, QStringLiteral("单击“设计”选项卡"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(63))
               .descriptor(3, headerFrame(3)),
           step(b, design, QStringLiteral("单击“背景样式”，选择“样式 6”"))
               .mainTab(3)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(318, 6))
               .descriptor(3, livePreview(b, 318, QStringLiteral("样式 1"), 2)),
           endStep(b, e)});
}

void transitionPushFromLeft(BankBuilder &b)
{
    Scene s = base();
    Scene tab = base();
    tab.ribbonTab = 4;
    Scene pushed = tab;
    pushed.starred = {1};
    Scene e = pushed;
    b.add(2, QStringLiteral("slide transition + effect options with live preview"),
          QStringLiteral("为第1张幻灯片添加“推进”切换效果，并将效果选项设为“自左侧”。"),
          {step(b, s, QStringLiteral("单击“切换”选项卡"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(64))
               .descriptor(3, headerFrame(4)),
           step(b, tab, QStringLiteral("单击“推进”"))
               .mainTab(4)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(406)),
           step(b, pushed, QStringLiteral("单击“效果选项”，选择“自左侧”"))
               .mainTab(4)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(402, 2))
               .descriptor(3, livePreview(b, 402, QStringLiteral("自底部"), 3)),
           endStep(b, e)});
}

// The 切换 tab's 全部应用, in its 计时 group.
constexpr int TransitionApplyToAll = 415;

void transitionGalleryToAll(BankBuilder &b)
{
    // Item 28 of the transition gallery is "涟漪".
    Scene s = base();
    s.ribbonTab = 4;
    Scene one = s;
    one.starred = {1};
    Scene e = one;
    e.starred = {1, 2, 3, 4};
    b.add(2, QStringLiteral("transition gallery with live preview + apply to all"),
          QStringLiteral(
              "展开切换效果库，为当前幻灯片选择“涟漪”效果，然后单击“全部应用”，使所有幻灯片"
              "都使用该切换效果。"),
          {step(b, s, QStringLiteral("单击切换效果库右下角的按钮，选择“涟漪”"))
               .hint(HintBesidePanelLeft, HintTop,
                     b.text(QStringLiteral("单击切换效果库右下角的按钮，选择“涟漪”")))
               .mainTab(4)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(412, 28))
               .descriptor(3, livePreview(b, 412, QStringLiteral("无"), 4)),
           // the gallery opened again shows 涟漪 in force
           step(b, one, QStringLiteral("单击“全部应用”"))
               .mainTab(4)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(TransitionApplyToAll))
               .descriptor(3, livePreview(b, 412, QStringLiteral("涟漪"), 6)),
           endStep(b, e)});
}

const QRect AnimatedPhotoPx(420, 300, 180, 110);

Scene photoSlide()
{
    Scene s = base();
    s.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展")};
    s.marks = {Mark{Mark::Photo, AnimatedPhotoPx, QStringLiteral("1")}};
    return s;
}

// The effect options (效果选项) of the animation tab: one button in the
// editor, its picture over its name, whose click anywhere opens its menu of
// directions. The window's hot spots cut it in two (only the lower half,
// tool 612, opens the menu), so a question takes the click on the whole
// button as a target of its own, and shows the menu it opens on the next
// step: drawn under the button, where the window opens the menu of 612, the
// direction in force marked. 飞入 comes from any of eight directions: the
// menu lists them all, one row after another at the pitch of 612's rows
// (the drop-down of the window, which has three rows, shows the first
// three). Its place and picture, in design pixels.
QList<layoutsource::HotSpot> flyInDirections()
{
    constexpr int EffectOptions = 612;
    QList<layoutsource::HotSpot> rows = layoutsource::level1Items(EffectOptions);
    Q_ASSERT(rows.size() >= 2);
    const int pitch = rows[1].twips.top() - rows[0].twips.top();
    while (rows.size() < names::listCount(EffectOptions, false)) {
        layoutsource::HotSpot next = rows.last();
        ++next.index;
        next.twips.translate(0, pitch);
        rows.append(next);
    }
    return rows;
}

struct EffectOptionsMenu
{
    QRect button;
    QImage image;
    QStringList captions;
    QPoint at;
    QRect entry(const QString &name) const
    {
        const QList<layoutsource::HotSpot> items = flyInDirections();
        return hotSpotPx(items, art::itemNamed(612, items, name)).translated(at);
    }
};

EffectOptionsMenu animationEffectOptions(const QString &inForce)
{
    const QList<layoutsource::HotSpot> items = flyInDirections();
    EffectOptionsMenu m;
    // the upper part (hot spot 16) and the lower (12, tool 612)
    m.button = ribbonPx(6, 16).united(ribbonPx(6, 12));
    m.image = art::level1Panel(612, items, &m.captions);
    const int marked = art::itemNamed(612, items, inForce);
    Q_ASSERT(marked > 0);
    for (const auto &h : items)
        if (h.index == marked) {
            QPainter p(&m.image);
            p.drawImage(QPoint(h.twips.x() / 15, h.twips.y() / 15),
                        art::itemMark(612, items, marked));
        }
    m.at = QPoint(ribbonPx(6, 12).left(), ribbonPx(6, 12).bottom() + 1);
    return m;
}

void animationFlyIn(BankBuilder &b)
{
    Scene s = photoSlide();
    Scene sel = withSelections(s, {AnimatedPhotoPx});
    Scene tab = sel;
    tab.ribbonTab = 6;
    Scene added = tab;
    added.starred = {1};
    added.marks.append(Mark{Mark::Tag,
                            QRect(AnimatedPhotoPx.topLeft() - QPoint(18, 0), QSize(14, 14)),
                            QStringLiteral("1")});
    Scene e = added;
    const EffectOptionsMenu options = animationEffectOptions(QStringLiteral("自底部"));
    b.add(2, QStringLiteral("animation + effect options with live preview"),
          QStringLiteral("为幻灯片中的图片添加“飞入”动画，并将效果选项设为“自左侧”。"),
          {step(b, s, QStringLiteral("单击图片"))
               .action(QStringLiteral("0001"))
               .target(tw(AnimatedPhotoPx)),
           step(b, sel, QStringLiteral("单击“动画”选项卡"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(66))
               .descriptor(3, headerFrame(6)),
           step(b, tab, QStringLiteral("单击“飞入”"))
               .mainTab(6)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(604)),
           step(b, added, QStringLiteral("单击“效果选项”"))
               .mainTab(6)
               .action(QStringLiteral("0001"))
               .target(tw(options.button)),
           step(b, added, QStringLiteral("选择“自左侧”"))
               .action(QStringLiteral("0001"))
               .image(1, options.at.x() * 15, options.at.y() * 15,
                      b.pictureId(options.image, options.captions))
               .target(tw(options.entry(QStringLiteral("自左侧")))),
           endStep(b, e)});
}

void animationAfterPrevious(BankBuilder &b)
{
    // The body's animation starts after the title's: both then carry the
    // same number.
    const QRect titleTag(geo::titleBox().topLeft() - QPoint(18, 0), QSize(14, 14));
    const QRect bodyTag(geo::bodyBox().topLeft() - QPoint(18, 0), QSize(14, 14));
    Scene s = base();
    s.ribbonTab = 6;
    s.bodySelected = true;
    s.starred = {1};
    s.marks = {Mark{Mark::Tag, titleTag, QStringLiteral("1")},
               Mark{Mark::Tag, bodyTag, QStringLiteral("2")}};
    Scene e = s;
    e.marks[1].text = QStringLiteral("1");
    e.animationStart = QStringLiteral("上一动画之后");
    b.add(2, QStringLiteral("animation timing pick"),
          QStringLiteral("正文已选中，将正文动画的开始方式设为“上一动画之后”。"),
          {step(b, s, QStringLiteral("单击“计时”组中的“开始”，选择“上一动画之后”"))
               .mainTab(6)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(615, 3)),
           endStep(b, e)});
}

using QuestionFn = void (*)(BankBuilder &);

// The unit's questions in order; their numbers are the candidate's record
// of them, so new ones go at the end.
// clang-format off
const QuestionFn Unit2Questions[] = {
    rubberBand,
    dragPictureRight,
    dragPictureDownRight,
    dragPictureUp,
    outlineContextTab,
    saveAsPictureLevel2,
    insertTable,
    dialogWrongAndRightTab,
    dialogBackField,
    slideShowRibbon,
    clickShape,
    pictureMenuBlock2,
    ctrlDuplicate,
    pasteOptions,
    pictureRightClickPopup,
    pasteOptionsHoverPopup,
    designThemeFromStrip,
    designThemeGallery,
    designBackgroundStyle,
    transitionPushFromLeft,
    transitionGalleryToAll,
    animationFlyIn,
    animationAfterPrevious,
};
// clang-format on

} // namespace

namespace kit {

void addUnit2(BankBuilder &b)
{
    for (QuestionFn fn : Unit2Questions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
