// The further questions of the unit of slides and views: slides copied,
// hidden and moved, sections, a layout of upright text, the zoom, and the
// rulers and grid of the canvas.

#include "questionkit.h"

#include "artkit.h"

namespace samplebank {

namespace {

using namespace kit;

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
    const Scene s = base();
    const Scene view = onTab(base(), ViewTab);
    Scene ruled = view;
    ruled.ruler = true;
    Scene e = ruled;
    e.gridlines = true;
    b.add(
        SlidesUnit, QStringLiteral("tab header + two ribbon tick boxes"),
        QStringLiteral("在“视图”选项卡的“显示”组中单击“标尺”和“网格线”，使两者都打勾，在"
                       "幻灯片上显示标尺和网格线。"),
        {headerClick(b, s, ViewTab, HomeTab),
         clickOn(b, view, QStringLiteral("单击“标尺”使其打勾"), viewTabButton(RulerButton)),
         clickOn(b, ruled, QStringLiteral("单击“网格线”使其打勾"), viewTabButton(GridlinesButton)),
         endStep(b, e)});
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
          QStringLiteral("单击状态栏中的“阅读”按钮切换到阅读视图，单击幻灯片翻到第2张，然后单击状"
                         "态栏中的“普通”按钮（或按Esc键）返回普通视图。"),
          {step(b, s, QStringLiteral("单击状态栏中的“阅读”按钮"))
               .action(QStringLiteral("0001"))
               .target(tw(geo::viewButton(2))),
           step(b, reading, QStringLiteral("单击幻灯片"))
               .action(QStringLiteral("0001"))
               .target(tw(slide)),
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

const QuestionFn SlideQuestions[] = {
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

} // namespace

namespace kit {

void addSlideQuestions(BankBuilder &b)
{
    for (QuestionFn fn : SlideQuestions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
