// Unit 0 of the sample bank: slides and views. Selecting, adding,
// deleting and moving slides, sections, hidden slides, the views, the zoom,
// the rulers and grid, and the slide show.

#include "artkit.h"
#include "bank.h"
#include "layoutsource.h"
#include "questionkit.h"
#include "ribbonnames.h"

#include "common/picturefile.h"

#include <QPainter>

namespace samplebank {

namespace {

using namespace kit;

void clickThumbnail(BankBuilder &b)
{
    Scene s = base();
    b.add(0, QStringLiteral("click"),
          QStringLiteral("单击第3张幻灯片的缩略图，切换到第3张幻灯片。"),
          {step(b, s, QStringLiteral("单击第3张幻灯片缩略图"))
               .action(QStringLiteral("0001"))
               .target(tw(geo::thumbnail(3))),
           endStep(b, art::slideScene(3))});
}

void doubleClickTitle(BankBuilder &b)
{
    Scene s = base();
    Scene e = base();
    e.titleEditing = true;
    b.add(0, QStringLiteral("double-click"),
          QStringLiteral("双击幻灯片标题“年度工作汇报”，进入标题的编辑状态。"),
          {step(b, s, QStringLiteral("双击标题文字"))
               .action(QStringLiteral("0002"))
               .target(tw(geo::titleBox()))
               .pointer(u'S', 3),
           endStep(b, e)});
}

void contextMenuDelete(BankBuilder &b)
{
    // menu block 1, group 1 (thumbnail menu), first-level list 1, item 6.
    // The editor selects the miniature a right-click lands on before its
    // menu opens; the window's menu opens over the step's screen, so the
    // second slide stands selected from the start, as it shows while the
    // menu is open. Once it is gone, the slide after it is the current one.
    Scene s = art::slideScene(2);
    Scene e = art::slideScene(3);
    e.slideCount = 3;
    e.currentSlide = 2;
    e.order = {1, 3, 4};
    b.add(0, QStringLiteral("right-click + context-menu pick"),
          QStringLiteral("用快捷菜单删除第2张幻灯片。"),
          {step(b, s, QStringLiteral("右键单击第2张缩略图，选择“删除幻灯片”"))
               .action(QStringLiteral("3126"))
               .target(tw(geo::thumbnail(2))),
           endStep(b, e)});
}

void contextSubMenuLayout(BankBuilder &b)
{
    // menu block 1, group 1, sub-menu of cascading entry 2 ("版式"), item 5.
    // A new layout keeps the text the slide holds: the title and the body
    // stay where they are (the blank layout only adds no empty boxes).
    Scene s = base();
    Scene e = base();
    b.add(0, QStringLiteral("context sub-menu pick"),
          QStringLiteral("用快捷菜单将第1张幻灯片的版式改为“空白”。"),
          {step(b, s, QStringLiteral("右键单击第1张缩略图，选择“版式”→“空白”"))
               .action(QStringLiteral("3135"))
               .target(tw(geo::thumbnail(1))),
           endStep(b, e)});
}

void canvasMenuOrDesignTab(BankBuilder &b)
{
    // Two ways to one dialog. The way the task names first is the canvas's
    // context menu (menu block 3, group 1, first-level list 1, item 3), which
    // the window opens where the right-click lands; its target is the blank
    // right of the slide: past the right edges of the title and the body
    // (whose own menus are their text's) over the grey canvas, as far down
    // as the question bar (docked at the lower right) leaves it to reach.
    // The 设计 tab's button is the other way, a pick of the second column,
    // framed in magenta (on the tab's header until the tab is in front),
    // jumping to an end of its own that keeps the 设计 tab in front, as the
    // editor does; the menu's way ends with 开始.
    const QRect area(QPoint(geo::titleBox().right() + 1, 168), QPoint(1019, 355));
    Scene s = base();
    Scene design = base();
    design.ribbonTab = 3;
    // Formats are set in dialogs in this editor (the shape's: u2q08).
    const art::Dialog background{
        QStringLiteral("设置背景格式"),
        {QStringLiteral("填充"), QStringLiteral("图片更正"), QStringLiteral("图片颜色"),
         QStringLiteral("艺术效果")},
        1,
        {Mark{Mark::Label, QRect(30, 72, 240, 26), QStringLiteral("● 纯色填充")},
         Mark{Mark::Label, QRect(30, 106, 240, 26), QStringLiteral("○ 渐变填充")},
         Mark{Mark::Label, QRect(30, 140, 240, 26), QStringLiteral("○ 图片或纹理填充")}},
        QSize(420, 370),
        {QStringLiteral("重置背景"), QStringLiteral("关闭"), QStringLiteral("全部应用")}};
    RecordBuilder end = endStep(b, base());
    end.image(1, 200 * 15, 150 * 15, b.dialogId(background));
    RecordBuilder designEnd = endStep(b, design);
    designEnd.image(1, 200 * 15, 150 * 15, b.dialogId(background));
    b.add(
        0, QStringLiteral("context-menu pick (block 3) beside a ribbon pick of the second column"),
        QStringLiteral("打开“设置背景格式”对话框：右键单击幻灯片右侧的空白处，在弹出的菜单中单击“设"
                       "置背景格式...”；或在“设计”选项卡中单击“背景”组右下角的按钮。"),
        {step(b, s, QStringLiteral("右键单击右侧空白处选“设置背景格式...”，或单击“设计”选项卡"))
             .mainTab(1)
             .action(QStringLiteral("5123"))
             .target(tw(area))
             .descriptor(2, desc(320, 0, 0, RecordBuilder::jumpChar(3))),
         end, designEnd});
}

void deleteKey(BankBuilder &b)
{
    Scene s = art::slideScene(2);
    Scene e = art::slideScene(3);
    e.slideCount = 3;
    e.currentSlide = 2;
    e.order = {1, 3, 4};
    b.add(0, QStringLiteral("keystroke without modifier"),
          QStringLiteral("第2张幻灯片已选中，按Delete键将其删除。"),
          {step(b, s, QStringLiteral("按Delete键")).action(QStringLiteral("6046")), endStep(b, e)});
}

void newSlideCtrlM(BankBuilder &b)
{
    Scene s = base();
    Scene e = emptySlide();
    b.add(0, QStringLiteral("keystroke with modifier"),
          QStringLiteral("使用快捷键Ctrl+M在第1张幻灯片之后新建一张幻灯片。"),
          {step(b, s, QStringLiteral("按Ctrl+M")).action(QStringLiteral("6277")), endStep(b, e)});
}

void slideShowKeySlots(BankBuilder &b)
{
    // A click on the slide-show view button, framed red as the way the task
    // names first, or F5 or Shift+F5 from key slots; the slide show then
    // runs on by itself. The slots stand at columns 86 and 96, where "16"
    // reads as F5: column 91 reads its number as the key itself.
    Scene s = base();
    Scene show = base();
    show.slideShow = true;
    b.add(0, QStringLiteral("key slots + automatic step"),
          QStringLiteral("单击状态栏中的“放映”按钮（或按F5键）放映演示文稿，观看第1张幻灯片。"),
          {step(b, s, QStringLiteral("单击“放映”按钮或按F5键"))
               .action(QStringLiteral("0001"))
               .target(tw(geo::viewButton(3)))
               .keySlot(1, 6016)
               .keySlot(3, 6116),
           step(b, show, QStringLiteral("请稍候")).action(QStringLiteral("8888")),
           endStep(b, show)});
}

void shiftClickThumbnails(BankBuilder &b)
{
    // The slide clicked becomes the one the main pane shows, the others
    // staying selected with it.
    Scene s = base();
    Scene e = art::slideScene(3);
    e.alsoSelected = {1, 2};
    b.add(0, QStringLiteral("mouse-button code (Shift + left)"),
          QStringLiteral(
              "第1张幻灯片已选中，按住Shift键单击第3张幻灯片的缩略图，选中第1至3张幻灯片。"),
          {step(b, s, QStringLiteral("按住Shift键单击第3张缩略图"))
               .action(QStringLiteral("9101"))
               .target(tw(geo::thumbnail(3))),
           endStep(b, e)});
}

void ctrlClickThumbnail(BankBuilder &b)
{
    Scene s = base();
    Scene e = art::slideScene(4);
    e.alsoSelected = {1};
    b.add(0, QStringLiteral("mouse-button code (Ctrl + left)"),
          QStringLiteral("按住Ctrl键单击第4张幻灯片的缩略图，同时选中第1张和第4张幻灯片。"),
          {step(b, s, QStringLiteral("按住Ctrl键单击第4张缩略图"))
               .action(QStringLiteral("9201"))
               .target(tw(geo::thumbnail(4))),
           endStep(b, e)});
}

void dragThumbnail(BankBuilder &b)
{
    const QRect gap(26, 258, 144, 18);
    // The editor puts the slide between the two miniatures nearest the
    // pointer: a drop anywhere from the middle of the first to the middle
    // of the second (the upper part of the second among it) puts it after
    // the first. The dashed line shows the place.
    const QRect first = geo::thumbnail(1);
    const QRect drop(QPoint(first.left(), first.center().y()),
                     QPoint(first.right(), geo::thumbnail(2).center().y()));
    Scene s = withMark(base(), Mark{Mark::Dashed, gap, {}});
    Scene e = art::slideScene(3);
    e.currentSlide = 2;
    e.order = {1, 3, 2, 4};
    b.add(
        0, QStringLiteral("drag between targets"),
        QStringLiteral("将第3张幻灯片的缩略图拖到第1张幻灯片之后（虚线处），使它成为第2张幻灯片。"),
        {step(b, s, QStringLiteral("将第3张缩略图拖到虚线处"))
             .noPressAdvance()
             .action(QStringLiteral("0050"))
             .target(tw(drop))
             .secondTarget(tw(geo::thumbnail(3)))
             .pointer(u'M', 1),
         endStep(b, e)});
}

void hoverNewSlide(BankBuilder &b)
{
    // the whole split button: its picture above, its caption below
    const QRect button = ribbonPx(1, 12).united(ribbonPx(1, 17));
    Scene s = base();
    Scene tip = withMark(
        base(),
        Mark{Mark::Tooltip, QRect(button.x() + 10, 162, 230, 56),
             QStringLiteral("新建幻灯片 (Ctrl+M)|在演示文稿中添加幻灯片").replace(u'|', u'\n')});
    b.add(0, QStringLiteral("hover"),
          QStringLiteral("将鼠标指针指向“开始”选项卡中的“新建幻灯片”按钮，查看它的提示。"),
          {step(b, s, QStringLiteral("指向“新建幻灯片”按钮"))
               .action(QStringLiteral("0030"))
               .target(tw(button)),
           endStep(b, tip)});
}

void sorterViewTwoWays(BankBuilder &b)
{
    // Two ways to one view, each jumping to an end of its own. The
    // status-bar button the task names is the target, framed red, and its
    // end (step 2) keeps the Home tab in front. The 视图 tab's button is the
    // other way, a pick in the second descriptor column, framed in magenta
    // (on the tab's header until the tab is in front); its end (step 3)
    // keeps the 视图 tab in front, as the editor does. The step is a click
    // step, not a ribbon step: its demonstration clicks the button the hint
    // names, where a ribbon step's would take the 视图 tab's pick.
    Scene s = base();
    Scene byButton = base();
    byButton.sorterView = true;
    Scene byRibbon = byButton;
    byRibbon.ribbonTab = 8;
    b.add(0, QStringLiteral("target jump beside a ribbon pick of the second column"),
          QStringLiteral("切换到“幻灯片浏览”视图：单击状态栏中的“浏览”按钮（或在“视图”选项卡中单击“"
                         "幻灯片浏览”）。"),
          {step(b, s, QStringLiteral("单击状态栏中的“浏览”按钮"))
               .mainTab(1)
               .action(QStringLiteral("0001"))
               .target(tw(geo::viewButton(1)), RecordBuilder::jumpChar(2))
               .descriptor(2, desc(801, 0, 0, RecordBuilder::jumpChar(3))),
           endStep(b, byButton), endStep(b, byRibbon)});
}

void clickPictureJump(BankBuilder &b)
{
    const QRect photoPx(470, 300, 180, 110);
    Scene s = base();
    s.body = {QStringLiteral("全年工作回顾")};
    // The picture to click is Image1, laid over the canvas; the slide's
    // miniature shows it where it stands.
    Mark photo{Mark::Photo, photoPx, QStringLiteral("1")};
    photo.lifted = true;
    s.marks.append(photo);
    Scene e = withSelections(s, {photoPx});
    // The click lands on the target over the picture, so that guided mode
    // frames it: the window frames no picture of its own.
    RecordBuilder first = step(b, s, QStringLiteral("单击幻灯片中的图片"));
    first.image(1, photoPx.x() * 15, photoPx.y() * 15, b.pictureId(art::photo(photoPx.size(), 1)))
        .action(QStringLiteral("0001"))
        .target(tw(photoPx));
    RecordBuilder last = endStep(b, e);
    last.image(1, photoPx.x() * 15, photoPx.y() * 15, QStringLiteral("888888"));
    b.add(0, QStringLiteral("click on a picture"),
          QStringLiteral("单击第1张幻灯片中的图片，将其选中。"), {first, last});
}

void menuBlock2Paragraph(BankBuilder &b)
{
    Scene s = base();
    s.bodySelected = true;
    const art::Dialog d = paragraphDialog(QStringLiteral("左对齐"), QStringLiteral("单倍行距"));
    Scene e = base();
    RecordBuilder last = endStep(b, e);
    last.image(1, 200 * 15, 150 * 15, b.dialogId(d));
    b.add(0, QStringLiteral("right-click + context-menu pick (block 2)"),
          QStringLiteral("用快捷菜单打开正文的“段落”对话框。"),
          {step(b, s, QStringLiteral("右键单击正文，选择“段落...”"))
               .action(QStringLiteral("4125"))
               .target(tw(geo::bodyBox())),
           last});
}

// The unit's place among the bank's units.
constexpr int SlidesUnit = 0;

// The thumbnail menu's entries, by their menu codes (block 1, group 1):
// the first list's 复制幻灯片 and 新增节, the last list's 隐藏幻灯片.
const QString DuplicateFromMenu = QStringLiteral("3125");
const QString NewSectionFromMenu = QStringLiteral("3127");
const QString HideFromMenu = QStringLiteral("3143");

// Tools of the ribbon: 新建幻灯片's lower half (its list), 版式, and the
// 幻灯片放映 tab's 隐藏幻灯片.
constexpr int NewSlideList = 117;
constexpr int LayoutTool = 133;
constexpr int HideSlideTool = 505;

// A right-click on a miniature of the thumbnail pane and the pick of
// `code` in the menu it opens. The editor selects the miniature before its
// menu opens: s shows it selected already.
RecordBuilder thumbnailMenuPick(BankBuilder &b, const Scene &s, int slide, const QString &entry,
                                const QString &code)
{
    return step(b, s, QStringLiteral("右键单击第%1张缩略图，选择“%2”").arg(slide).arg(entry))
        .action(code)
        .target(tw(geo::thumbnail(slide, s.slideCount)));
}

int entryOf(int tool, const QString &name)
{
    const int item = art::itemNamed(tool, layoutsource::level1Items(tool), name);
    Q_ASSERT(item > 0);
    return item;
}

constexpr int RulerButton = 9;
constexpr int GridlinesButton = 10;

// ---- 复制幻灯片 ---------------------------------------------------------------

void duplicateFromThumbnailMenu(BankBuilder &b)
{
    // The copy stands right after its slide and becomes the current one.
    const Scene s = art::slideScene(2);
    Scene e = art::slideScene(2);
    e.slideCount = 5;
    e.currentSlide = 3;
    e.order = {1, 2, 2, 3, 4};
    b.add(SlidesUnit, QStringLiteral("right-click + context-menu pick (duplicate)"),
          QStringLiteral("用快捷菜单复制第2张幻灯片：右键单击第2张幻灯片的缩略图，选择“复制幻灯片”"
                         "。"),
          {thumbnailMenuPick(b, s, 2, QStringLiteral("复制幻灯片"), DuplicateFromMenu),
           endStep(b, e)});
}

void duplicateFromNewSlideList(BankBuilder &b)
{
    // 新建幻灯片's lower half drops its list down: the layouts, then
    // 复制选定幻灯片 below them.
    const Scene s = art::slideScene(3);
    Scene e = art::slideScene(3);
    e.slideCount = 5;
    e.currentSlide = 4;
    e.order = {1, 2, 3, 3, 4};
    b.add(SlidesUnit, QStringLiteral("ribbon list pick (duplicate)"),
          QStringLiteral("第3张幻灯片已选中。在“开始”选项卡中单击“新建幻灯片”的下半部分，选择“复"
                         "制选定幻灯片”。"),
          {ribbonPick(b, s, QStringLiteral("单击“新建幻灯片”的下半部分，选择“复制选定幻灯片”"),
                      NewSlideList, entryOf(NewSlideList, QStringLiteral("复制选定幻灯片"))),
           endStep(b, e)});
}

// ---- 隐藏幻灯片 ---------------------------------------------------------------

void hideFromShowTab(BankBuilder &b)
{
    const Scene s = art::slideScene(2);
    Scene e = onTab(art::slideScene(2), SlideShowTab);
    e.hiddenSlides = {2};
    b.add(SlidesUnit, QStringLiteral("tab header + ribbon command (hide a slide)"),
          QStringLiteral("第2张幻灯片已选中。在“幻灯片放映”选项卡中单击“隐藏幻灯片”，使放映时跳过"
                         "这张幻灯片。"),
          {headerClick(b, s, SlideShowTab, HomeTab),
           ribbonPick(b, onTab(s, SlideShowTab), QStringLiteral("单击“隐藏幻灯片”"), HideSlideTool),
           endStep(b, e)});
}

void hideFromThumbnailMenu(BankBuilder &b)
{
    const Scene s = art::slideScene(4);
    Scene e = art::slideScene(4);
    e.hiddenSlides = {4};
    b.add(SlidesUnit, QStringLiteral("right-click + context-menu pick (hide a slide)"),
          QStringLiteral("用快捷菜单隐藏第4张幻灯片：右键单击第4张幻灯片的缩略图，选择“隐藏幻灯片”"
                         "。"),
          {thumbnailMenuPick(b, s, 4, QStringLiteral("隐藏幻灯片"), HideFromMenu), endStep(b, e)});
}

// ---- 节 ---------------------------------------------------------------------

// The first section holds the slides before the one added: the editor
// names it 默认节.
const QString DefaultSection = QStringLiteral("默认节");

// 重命名节: the section's name, typed over what the box holds, and
// 重命名, its default button.
art::Dialog renameSectionDialog()
{
    return art::Dialog{QStringLiteral("重命名节"),
                       {},
                       0,
                       {Mark{Mark::Label, QRect(16, 36, 120, 22), QStringLiteral("节名称(S)：")},
                        Mark{Mark::Box, QRect(16, 60, 268, 24), {}}},
                       QSize(300, 140),
                       {QStringLiteral("重命名"), QStringLiteral("取消")}};
}
inline constexpr QPoint RenameSectionAt(560, 200);

void addSection(BankBuilder &b)
{
    // The editor starts the new section at the slide whose menu was used,
    // names it 无标题节 and asks for its name at once.
    const QString name = QStringLiteral("销售分析");
    const Scene s = art::slideScene(3);
    Scene added = s;
    added.sections = {{1, DefaultSection}, {3, QStringLiteral("无标题节")}};
    Scene e = s;
    e.sections = {{1, DefaultSection}, {3, name}};
    const art::Dialog d = renameSectionDialog();
    b.add(SlidesUnit,
          QStringLiteral("right-click + context-menu pick + typed name + default button"),
          QStringLiteral("在第3张幻灯片之前新增节：右键单击第3张幻灯片的缩略图，选择“新增节”，在"
                         "“重命名节”对话框中输入节名称“销售分析”，然后单击“重命名”。"),
          {thumbnailMenuPick(b, s, 3, QStringLiteral("新增节"), NewSectionFromMenu),
           dialogTypedThenOk(b, added, RenameSectionAt, d, d.marks.last().px, name, name),
           endStep(b, e)});
}

// The section header's menu (block 1, group 2): 删除节.
const QString DeleteSectionFromMenu = QStringLiteral("3221");

void deleteSection(BankBuilder &b)
{
    // The slides of a section removed stay, in the section before.
    const QString name = QStringLiteral("第二部分");
    Scene s = base();
    s.sections = {{1, DefaultSection}, {3, name}};
    Scene e = s;
    e.sections = {{1, DefaultSection}};
    b.add(SlidesUnit, QStringLiteral("right-click + context-menu pick (section header)"),
          QStringLiteral("右键单击缩略图窗格中的节标题“第二部分”，选择“删除节”，删除这个节（节中"
                         "的幻灯片保留）。"),
          {step(b, s, QStringLiteral("右键单击节标题“第二部分”，选择“删除节”"))
               .action(DeleteSectionFromMenu)
               .target(tw(geo::sectionHeader(3, s.slideCount))),
           endStep(b, e)});
}

// ---- 版式 -------------------------------------------------------------------

void verticalTextLayout(BankBuilder &b)
{
    const Scene s = base();
    Scene e = base();
    e.bodyVertical = true;
    b.add(SlidesUnit, QStringLiteral("ribbon gallery pick (layout)"),
          QStringLiteral("在“开始”选项卡中单击“版式”，将第1张幻灯片的版式改为“标题和竖排文字”。"),
          {ribbonPick(b, s, QStringLiteral("单击“版式”，选择“标题和竖排文字”"), LayoutTool,
                      entryOf(LayoutTool, QStringLiteral("标题和竖排文字"))),
           endStep(b, e)});
}

// ---- 显示比例 -----------------------------------------------------------------

// The zoom at the status bar's right, beside the view buttons: a click on
// it opens 显示比例.
QRect statusZoom()
{
    const QRect last = geo::viewButton(3);
    return QRect(last.right() + 8, 579, 44, 20);
}

void zoomPresetFromStatusBar(BankBuilder &b)
{
    const Scene s = base();
    Scene e = base();
    e.zoom = 66;
    const art::Dialog chosen = zoomDialog(QStringLiteral("66%"), QStringLiteral("66%"));
    b.add(SlidesUnit, QStringLiteral("status bar click + dialog choice + default button"),
          QStringLiteral("单击状态栏右侧的显示比例“100%”，在“显示比例”对话框中选择“66%”，然后单击"
                         "“确定”。"),
          {step(b, s, QStringLiteral("单击状态栏中的“100%”"))
               .action(QStringLiteral("0001"))
               .target(tw(statusZoom())),
           step(b, s, QStringLiteral("选择“66%”"))
               .action(QStringLiteral("0001"))
               .image(1, ZoomDialogAt.x() * 15, ZoomDialogAt.y() * 15,
                      b.dialogId(zoomDialog(QStringLiteral("100%"), QStringLiteral("100%"))))
               .target(tw(zoomPreset(QStringLiteral("66%")).translated(ZoomDialogAt))),
           dialogDefaultButton(b, s, ZoomDialogAt, chosen, art::dialogButton(chosen, 0),
                               QStringLiteral("确定")),
           endStep(b, e)});
}

// ---- 标尺与网格线 ---------------------------------------------------------------

void rulerAndGridlines(BankBuilder &b)
{
    // The two boxes are ticked in either order: 标尺 first leads on to
    // 网格线 (step 3); 网格线 first, the second target, to step 4, which
    // asks for 标尺 and then jumps to the end.
    const Scene s = base();
    const Scene view = onTab(base(), ViewTab);
    Scene ruled = view;
    ruled.ruler = true;
    Scene gridded = view;
    gridded.gridlines = true;
    Scene e = ruled;
    e.gridlines = true;
    const QRect ruler = viewTabButton(RulerButton);
    const QRect grid = viewTabButton(GridlinesButton);
    constexpr int GriddedFirst = 4;
    constexpr int End = 5;
    b.add(SlidesUnit, QStringLiteral("tab header + two ribbon tick boxes, either order"),
          QStringLiteral("在“视图”选项卡的“显示”组中单击“标尺”和“网格线”，使两者都打勾，在"
                         "幻灯片上显示标尺和网格线。"),
          {headerClick(b, s, ViewTab, HomeTab),
           clickOn(b, view, QStringLiteral("单击“标尺”使其打勾"), ruler)
               .secondTarget(tw(grid), RecordBuilder::jumpChar(GriddedFirst)),
           clickOn(b, ruled, QStringLiteral("单击“网格线”使其打勾"), grid)
               .target(tw(grid), RecordBuilder::jumpChar(End)),
           clickOn(b, gridded, QStringLiteral("单击“标尺”使其打勾"), ruler), endStep(b, e)});
}

// ---- 移动幻灯片 -----------------------------------------------------------------

void moveInSorter(BankBuilder &b)
{
    // In the sorter the editor puts the slide between the two miniatures
    // nearest the pointer: a drop anywhere from the middle of the first to
    // the middle of the second puts it before the second. The line between
    // them shows the place.
    const QRect first = geo::sorterMiniature(1);
    const QRect second = geo::sorterMiniature(2);
    const QRect drop(QPoint(first.center().x(), first.top()),
                     QPoint(second.center().x(), first.bottom()));
    const int gap = (first.right() + second.left()) / 2;
    Scene s = onTab(base(), ViewTab);
    s.sorterView = true;
    s.marks = {Mark{Mark::Dashed, QRect(gap - 2, first.top() - 4, 4, first.height() + 8), {}}};
    Scene e = onTab(art::slideScene(4), ViewTab);
    e.sorterView = true;
    e.currentSlide = 2;
    e.order = {1, 4, 2, 3};
    b.add(SlidesUnit, QStringLiteral("drag between targets (sorter)"),
          QStringLiteral("在幻灯片浏览视图中，将第4张幻灯片拖到第1张与第2张幻灯片之间（虚线处），"
                         "使它成为第2张幻灯片。"),
          {step(b, s, QStringLiteral("将第4张幻灯片拖到虚线处"))
               .noPressAdvance()
               .action(QStringLiteral("0050"))
               .target(tw(drop))
               .secondTarget(tw(geo::sorterMiniature(4)))
               .pointer(u'M', 1),
           endStep(b, e)});
}

// ---- 视图 -------------------------------------------------------------------

// The keys that turn a show or the reading view to the next slide.
constexpr int SpaceKey = 6032;
constexpr int RightKey = 6039;

void readingViewAndBack(BankBuilder &b)
{
    // The status bar's 阅读 shows the slide as large as the window leaves
    // it; a click on the slide turns to the next one, and the status bar's
    // 普通, or Esc, returns to the normal view on the slide reached.
    const Scene s = base();
    Scene reading = base();
    reading.readingView = true;
    Scene second = art::slideScene(2);
    second.readingView = true;
    // the slide in the reading view, as far as the question bar docked at
    // the lower right leaves it
    const QRect slide(40, 40, 640, 310);
    b.add(SlidesUnit, QStringLiteral("status bar view button + click + key slot beside a target"),
          QStringLiteral("单击状态栏中的“阅读”按钮切换到阅读视图，单击幻灯片（或按空格键、→键）翻"
                         "到第2张，然后单击状态栏中的“普通”按钮（或按Esc键）返回普通视图。"),
          {step(b, s, QStringLiteral("单击状态栏中的“阅读”按钮"))
               .action(QStringLiteral("0001"))
               .target(tw(geo::viewButton(2))),
           // the reading view turns to the next slide on Space and → too
           step(b, reading, QStringLiteral("单击幻灯片（或按空格键、→键）"))
               .action(QStringLiteral("0001"))
               .target(tw(slide))
               .keySlot(1, SpaceKey)
               .keySlot(2, RightKey),
           step(b, second, QStringLiteral("单击“普通”按钮或按Esc键"))
               .action(QStringLiteral("0001"))
               .target(tw(geo::viewButton(0)))
               .keySlot(1, 6027),
           endStep(b, art::slideScene(2))});
}

// ---- 新建幻灯片 -----------------------------------------------------------------

void newTwoColumnSlide(BankBuilder &b)
{
    // 新建幻灯片's lower half drops its layouts down; the slide added
    // after the current one has the layout picked.
    const Scene s = base();
    Scene e = emptySlide();
    e.twoColumns = true;
    b.add(SlidesUnit, QStringLiteral("ribbon gallery pick (new slide)"),
          QStringLiteral("在“开始”选项卡中单击“新建幻灯片”的下半部分，选择“两栏内容”，在第1张幻"
                         "灯片之后新建一张该版式的幻灯片。"),
          {ribbonPick(b, s, QStringLiteral("单击“新建幻灯片”的下半部分，选择“两栏内容”"),
                      NewSlideList, entryOf(NewSlideList, QStringLiteral("两栏内容"))),
           endStep(b, e)});
}

using QuestionFn = void (*)(BankBuilder &);

// The unit's questions in order; their numbers are the candidate's record
// of them, so new ones go at the end.
// clang-format off
const QuestionFn Unit0Questions[] = {
    clickThumbnail,
    doubleClickTitle,
    contextMenuDelete,
    contextSubMenuLayout,
    canvasMenuOrDesignTab,
    deleteKey,
    newSlideCtrlM,
    slideShowKeySlots,
    shiftClickThumbnails,
    ctrlClickThumbnail,
    dragThumbnail,
    hoverNewSlide,
    sorterViewTwoWays,
    clickPictureJump,
    menuBlock2Paragraph,
    duplicateFromThumbnailMenu,
    duplicateFromNewSlideList,
    addSection,
    deleteSection,
    hideFromShowTab,
    hideFromThumbnailMenu,
    zoomPresetFromStatusBar,
    rulerAndGridlines,
    moveInSorter,
    verticalTextLayout,
    readingViewAndBack,
    newTwoColumnSlide,
};
// clang-format on

} // namespace

namespace kit {

void addUnit0(BankBuilder &b)
{
    for (QuestionFn fn : Unit0Questions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
