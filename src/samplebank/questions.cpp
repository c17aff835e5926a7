// The question table of the sample bank. Each question is a short function
// that builds its step records; the table at the end says which unit it
// belongs to and which kind of action it practises. Units: 0 slides and
// views, 1 text and review, 2 shapes, pictures, dialogs, design themes,
// transitions, animations and slide shows; unit 3, a mixed practice, has a
// table of its own (morequestions.cpp).

#include "bank.h"
#include "layoutsource.h"
#include "questionkit.h"
#include "ribbonnames.h"

#include "common/picturefile.h"

#include <QPainter>

namespace samplebank {

namespace {

using namespace kit;

// ---- unit 0: slides and views ------------------------------------------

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

// ---- unit 1: text ------------------------------------------------------------

// A text box over the slide's title shows the text as the title has it: 20
// points (the title's 26 pixels), the theme's face (line 0 of the text
// styles) and its dark blue (colour 2).
constexpr int TitleSize = 200;
constexpr int TitleFace = 0;
constexpr int TitleColour = 2;

// The title placeholder's text box takes all of the placeholder inside its
// frame and the handles on it: a click anywhere there puts the caret in the
// title, as in the editor (a click on the frame itself selects the
// placeholder), and the frame stays in sight round the box.
QRect titleEdit()
{
    return geo::titleBox().adjusted(4, 4, -4, -4);
}

// A title typed into the empty placeholder of the new slide, as the editor
// takes it: the placeholder shows its prompt until a click puts the caret
// in it; then the prompt is gone, the editing frame stands round it, and
// the title is typed where it stands, in the title's own look (code: how
// the typed text is judged).
QList<RecordBuilder> typedTitle(BankBuilder &b, const QString &code, const QString &title)
{
    const Scene s = emptySlide();
    Scene typing = s;
    typing.titleEditing = true;
    Scene e = emptySlide();
    e.title = title;
    return {step(b, s, QStringLiteral("单击标题占位符"))
                .action(QStringLiteral("0001"))
                .target(tw(geo::titleBox())),
            step(b, typing, title)
                .action(code)
                .textBox(tw(titleEdit()))
                .expectedText(b.text(title))
                .textFormat(TitleSize, u'M', 0, TitleFace, TitleColour, 0),
            endStep(b, e)};
}

void typeChineseTitle(BankBuilder &b)
{
    b.add(1, QStringLiteral("typed text (Chinese)"),
          QStringLiteral("单击第2张幻灯片的标题占位符，输入“市场分析报告”。"),
          typedTitle(b, QStringLiteral("0020"), QStringLiteral("市场分析报告")));
}

void typeCaseSensitive(BankBuilder &b)
{
    // The task names the title with its capitals: it is taken so and no
    // other way ("0025"), and shows as typed.
    b.add(1, QStringLiteral("typed title (case must match)"),
          QStringLiteral("单击标题占位符，输入英文标题“Annual Report”（注意大小写）。"),
          typedTitle(b, QStringLiteral("0025"), QStringLiteral("Annual Report")));
}

void findMatchingCase(BankBuilder &b)
{
    // The 查找 dialog gives its first box the caret as it opens: the word is
    // typed at once, with its capitals as asked ("0025"). 区分大小写 then
    // makes the search pass over the other spelling, which stands first in
    // the text. The notes pane, where a case-exact answer was typed before,
    // takes the keyboard only on a click (u1q06).
    const QPoint at = ReplaceDialogAt;
    const QString word = QStringLiteral("Demo");
    Scene s = base();
    s.body[1] = QStringLiteral("项目 DEMO 与 Demo 版本对比");
    Scene e = s;
    e.selectedText = word;
    RecordBuilder type = step(b, s, word);
    type.action(QStringLiteral("0025"))
        .image(1, at.x() * 15, at.y() * 15, b.dialogId(findDialog()))
        .textBox(tw(boxText(FindWhatBox).translated(at)))
        .expectedText(b.text(word));
    type = inEditorFace(type);
    RecordBuilder tick = step(b, s, QStringLiteral("勾选“区分大小写”"));
    tick.action(QStringLiteral("0001"))
        .image(1, at.x() * 15, at.y() * 15, b.dialogId(findDialog(word)))
        .target(tw(MatchCaseBox.translated(at)));
    // The box holds the word typed on the first step: 查找下一个 (or Enter,
    // which presses it) finds it.
    const art::Dialog ticked = findDialog(word, true);
    RecordBuilder find =
        dialogDefaultButton(b, s, at, ticked, FindNextButton, QStringLiteral("查找下一个"));
    RecordBuilder end = endStep(b, e);
    end.image(1, at.x() * 15, at.y() * 15, b.dialogId(ticked));
    b.add(1, QStringLiteral("typed text (case must match)"),
          QStringLiteral("“查找”对话框已打开。在“查找内容”框中输入“Demo”（注意大小写），勾选“区分大"
                         "小写”，然后单击“查找下一个”（或按回车键）。"),
          {type, tick, find, end});
}

void fontSizeEnter(BankBuilder &b)
{
    // The click into the size box is a step of its own; the box then starts
    // empty with the caret in it, so that the size typed is all it holds
    // ("0024": Enter alone sets the size, as the hint says round the size).
    // The box's arrow, right of its text, still drops the size list down.
    const QRect box = ribbonBoxText(8);
    Scene s = base();
    s.titleSelected = true;
    Scene e = base();
    e.titleSelected = true;
    e = withTitleSize(e, QStringLiteral("28"));
    b.add(1, QStringLiteral("click into a box, typed text + Enter"),
          QStringLiteral("在“开始”选项卡“字体”组的字号框中输入28并按回车键。"),
          {step(b, s, QStringLiteral("单击字号框")).action(QStringLiteral("0001")).target(tw(box)),
           inEditorFace(step(b, s, QStringLiteral("28"))
                            .action(QStringLiteral("0024"))
                            .textBox(tw(box))
                            .expectedText(b.text(QStringLiteral("28")))),
           endStep(b, e)});
}

void findEnterOrClick(BankBuilder &b)
{
    // The dialog stands low, as the Replace dialog does, leaving the text it
    // finds in sight.
    const QPoint at = ReplaceDialogAt;
    const art::Dialog d = findDialog();
    Scene s = base();
    s.body[1] = QStringLiteral("市场部重点项目进展");
    // the text found is shown selected, and the dialog stays open for the
    // next search, as the editor keeps it
    Scene e = s;
    e.selectedText = QStringLiteral("市场部");
    RecordBuilder end = endStep(b, e);
    end.image(1, at.x() * 15, at.y() * 15, b.dialogId(findDialog(QStringLiteral("市场部"))));
    RecordBuilder first = step(b, s, QStringLiteral("市场部"));
    first.action(QStringLiteral("0022"))
        .image(1, at.x() * 15, at.y() * 15, b.dialogId(d))
        .textBox(tw(boxText(FindWhatBox).translated(at)))
        .target(tw(FindNextButton.translated(at)))
        .expectedText(b.text(QStringLiteral("市场部")));
    first = inEditorFace(first);
    b.add(1, QStringLiteral("typed text + Enter or click"),
          QStringLiteral("在“查找”对话框中输入“市场部”，然后按回车键或单击“查找下一个”。"),
          {first, end});
}

void notesText2(BankBuilder &b)
{
    // The editor's notes pane takes the keyboard on a click into it: the
    // second box ("0021"), which the set-up gives none, and the task says to
    // click first.
    Scene s = base();
    Scene e = base();
    e.notes = QStringLiteral("第一季度 Q1");
    b.add(1, QStringLiteral("typed text (second box, exact)"),
          QStringLiteral("单击备注窗格，然后输入“第一季度 Q1”。"),
          {notesTyping(b, s, QStringLiteral("第一季度 Q1")), endStep(b, e)});
}

void footerClickFrame(BankBuilder &b)
{
    const QPoint at = HeaderFooterAt;
    const QRect footerBox = HeaderFooterFooterBox;
    // The editor's dialog has no 确定: it closes by applying to every slide
    // (全部应用), to the current one (应用), or by 取消. 页脚 is ticked
    // already, its box empty.
    HeaderFooterState ticked;
    ticked.footer = true;
    const art::Dialog d = headerFooterDialog(ticked);
    Scene s = base();
    // "全部应用": the footer stands on every slide
    Scene e = base();
    e.footer = QStringLiteral("第一事业部");
    // 全部应用 is the dialog's default button: Enter in the box presses it.
    RecordBuilder first = step(b, s, QStringLiteral("第一事业部"));
    first.action(QStringLiteral("0022"))
        .image(1, at.x() * 15, at.y() * 15, b.dialogId(d))
        .textBox(tw(boxText(footerBox).translated(at)))
        .target(tw(art::dialogButton(d, 0).translated(at)))
        .expectedText(b.text(QStringLiteral("第一事业部")));
    first = inEditorFace(first);
    b.add(1, QStringLiteral("typed text + Enter or click"),
          QStringLiteral("在页脚框中输入“第一事业部”，然后单击“全部应用”（或按回车键）。"),
          {first, endStep(b, e)});
}

void formattedTitleText3(BankBuilder &b)
{
    b.add(1, QStringLiteral("typed text (formatted box)"),
          QStringLiteral("单击标题占位符，输入“工作总结”。"),
          typedTitle(b, QStringLiteral("0027"), QStringLiteral("工作总结")));
}

void zoomEnterOrSecondTarget(BankBuilder &b)
{
    // Right of the slide, which stays in sight whole: over it the dialog
    // would hide the title and the text of the lines, and leave their
    // bullets standing alone. Above the question bar docked at the lower
    // right.
    const art::Dialog d = zoomDialog(QStringLiteral("100%"), {});
    Scene s = base();
    Scene e = base();
    e.zoom = 80;
    b.add(1, QStringLiteral("typed text + Enter or second target"),
          QStringLiteral("在“显示比例”对话框中输入80，然后按回车键或单击“确定”。"),
          {dialogTypedThenOk(b, s, ZoomDialogAt, d, ZoomPercentBox, QStringLiteral("80"),
                             QStringLiteral("80|80%")),
           endStep(b, e)});
}

void selectText(BankBuilder &b)
{
    Scene s = base();
    s.titleInAnswerBox = true;
    Scene e = base();
    e.selectedText = QStringLiteral("工作汇报");
    b.add(1, QStringLiteral("text selection"),
          QStringLiteral("用鼠标选中标题中的“工作汇报”四个字。"),
          {step(b, s, QStringLiteral("工作汇报"))
               .action(QStringLiteral("0023"))
               .textBox(tw(titleEdit()))
               .initialText(b.text(QStringLiteral("年度工作汇报")))
               .textFormat(TitleSize, u'M', 0, TitleFace, TitleColour, 0)
               .hint(HintLeft, HintTop, b.text(QStringLiteral("工作汇报"))),
           endStep(b, e)});
}

void notesMenuBlock4(BankBuilder &b)
{
    // action "A121" names menu 6121 (block 4) only through the "RA" reference.
    // The editor copies only text that is selected: the notes are, and the
    // right-click is on them (elsewhere it would move the caret away).
    Scene s = base();
    s.notes = QStringLiteral("汇报时长约十分钟");
    s.notesSelected = true;
    Scene e = s;
    b.add(1, QStringLiteral("context-menu pick (block 4, RA reference)"),
          QStringLiteral("备注窗格中的文字已选中。右键单击选中的文字，在快捷菜单中选择“复制”。"),
          {step(b, s, QStringLiteral("右键单击选中的备注，选择“复制”"))
               .action(QStringLiteral("A121"))
               .menuRef(QStringLiteral("RA121"))
               .target(tw(geo::notesText(s.notes).adjusted(-2, -2, 2, 2))),
           endStep(b, e)});
}

void copyWithShortcut(BankBuilder &b)
{
    Scene s = base();
    s.bodySelected = true;
    Scene e = s;
    b.add(1, QStringLiteral("ribbon command + keyboard shortcut"),
          QStringLiteral("正文已选中，单击“开始”选项卡中的“复制”按钮（或按Ctrl+C）复制正文。"),
          {step(b, s, QStringLiteral("单击“复制”或按Ctrl+C"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(104)),
           endStep(b, e)});
}

void fontFromList(BankBuilder &b)
{
    Scene s = base();
    s.titleSelected = true;
    Scene e = s;
    e.titleFont = e.fontBox = QStringLiteral("黑体");
    // Two ways, as the editor has them. The box's text is the editor's to
    // type over: a click there selects the name shown (the target over it,
    // framed red, jumping to step 2), and a name typed there and Enter set
    // the font (step 2, "0024", the box empty to type in, Enter alone). The
    // box's arrow, right of its text, drops its list down: the picks of the
    // ribbon, which the window takes on a click step as on any other, each
    // jumping to the end. The list names 黑体 twice, as the face used last
    // and under all fonts, and either sets the title's font. Both are picks
    // of the one box, framed red once: the second stands in the fourth
    // column, which the window takes but frames not (a frame of the second
    // column would lie over the red one in magenta). The step is a click
    // step, not a ribbon step: its demonstration clicks its target, the way
    // named first, where a ribbon step's would aim at the middle of the
    // box, which is the text's.
    const QRect text = ribbonBoxText(7);
    b.add(
        1, QStringLiteral("typed name + Enter, or ribbon level-1 pick"),
        QStringLiteral("将标题的字体设置为“黑体”：单击“开始”选项卡“字体”框中的字体名，输入“黑体”并"
                       "按回车键（或单击“字体”框右侧的下拉箭头，在列表中选择“黑体”）。"),
        {step(b, s, QStringLiteral("单击“字体”框中的字体名，或单击框右侧的下拉箭头选择“黑体”"))
             .mainTab(1)
             .action(QStringLiteral("0001"))
             .target(tw(text), RecordBuilder::jumpChar(2))
             .descriptor(1, desc(107, 6, 0, RecordBuilder::jumpChar(3)))
             .descriptor(4, desc(107, 4, 0, RecordBuilder::jumpChar(3))),
         inEditorFace(step(b, s, QStringLiteral("黑体"))
                          .action(QStringLiteral("0024"))
                          .textBox(tw(text))
                          .expectedText(b.text(QStringLiteral("黑体")))),
         endStep(b, e)});
}

void fontDialogList(BankBuilder &b)
{
    // The face list drops down on the face in force when the box's arrow
    // is clicked; the pick closes it, and the next step shows the box with
    // the face chosen.
    const FontDialogState open;
    FontDialogState picked = open;
    picked.face = QStringLiteral("楷体");
    Scene s = base();
    s.titleSelected = true;
    Scene e = s;
    e.titleFont = e.fontBox = picked.face;
    RecordBuilder launch = step(b, s, QStringLiteral("单击“字体”组右下角的按钮"));
    launch.mainTab(1).action(QStringLiteral("7000")).descriptor(1, desc(128));
    b.add(1, QStringLiteral("list pick"),
          QStringLiteral("打开“字体”对话框，单击“中文字体”框右侧的下拉箭头，在列表中选择“楷体”，"
                         "然后单击“确定”。"),
          {launch, fontFaceListOpen(b, s, open),
           fontFacePick(b, s, QStringLiteral("在列表中选择“楷体”"), open, fontDialogFaces(),
                        picked.face),
           fontDialogOk(b, s, picked), endStep(b, e)});
}

void boldCtrlB(BankBuilder &b)
{
    Scene s = base();
    s.titleSelected = true;
    Scene e = s;
    e.titleBold = true;
    b.add(1, QStringLiteral("keystroke with modifier"),
          QStringLiteral("标题已选中，按Ctrl+B将其加粗。"),
          {step(b, s, QStringLiteral("按Ctrl+B")).action(QStringLiteral("6266")), endStep(b, e)});
}

void selectAll(BankBuilder &b)
{
    Scene s = base();
    Scene e = base();
    e.titleSelected = e.bodySelected = true;
    b.add(1, QStringLiteral("ribbon level-1 pick + keyboard shortcut"),
          QStringLiteral(
              "用“开始”选项卡“编辑”组中的“选择”→“全选”（或Ctrl+A）选中幻灯片中的全部对象。"),
          {step(b, s, QStringLiteral("单击“选择”，选择“全选”"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(154, 1)),
           endStep(b, e)});
}

void undoQuickAccess(BankBuilder &b)
{
    Scene s = base();
    s.body = {QStringLiteral("全年工作回顾")};
    Scene e = base();
    b.add(1, QStringLiteral("fixed ribbon button + keyboard shortcut"),
          // The button shows an arrow bending to the left; the arrow itself
          // has no GBK code, so the texts describe it.
          QStringLiteral("单击快速访问工具栏中的撤消按钮（向左弯的箭头）或按Ctrl+Z，恢复刚删除"
                         "的正文。"),
          {step(b, s, QStringLiteral("单击快速访问工具栏中的撤消按钮（向左弯的箭头）"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(88)),
           endStep(b, e)});
}

void saveFromFileMenu(BankBuilder &b)
{
    Scene s = base();
    Scene e = base();
    b.add(1, QStringLiteral("File menu pick + keyboard shortcut"),
          QStringLiteral("单击“文件”按钮，选择“保存”（或按Ctrl+S）保存演示文稿。"),
          // The quick-access 保存 is the same command: a second pick, framed
          // magenta in guided mode as the other way.
          {step(b, s, QStringLiteral("单击“文件”，选择“保存”"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(86, 3))
               .descriptor(2, desc(87)),
           endStep(b, e)});
}

void replaceShortcut(BankBuilder &b)
{
    // The button's upper half, or its arrow's 替换..., or Ctrl+H. The
    // arrow's pick stands in the fourth column, which the window takes but
    // frames not: the arrow adjoins the button, and a frame of the second
    // column would lie over the red one in magenta.
    Scene s = base();
    RecordBuilder last = endStep(b, s);
    last.image(1, ReplaceDialogAt.x() * 15, ReplaceDialogAt.y() * 15,
               b.dialogId(replaceDialog({}, {})));
    b.add(1, QStringLiteral("ribbon command + keyboard shortcut"),
          QStringLiteral("单击“开始”选项卡中的“替换”按钮（或按Ctrl+H），打开“替换”对话框。"),
          {step(b, s, QStringLiteral("单击“替换”"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(160))
               .descriptor(4, desc(159, 1)),
           last});
}

void changeCaseMenu(BankBuilder &b)
{
    Scene s = base();
    s.title = QStringLiteral("annual report");
    s.titleSelected = true;
    Scene e = s;
    e.title = QStringLiteral("ANNUAL REPORT");
    b.add(1, QStringLiteral("ribbon level-1 pick"),
          QStringLiteral("用“Aa”（更改大小写）按钮将标题改为“全部大写”。"),
          {step(b, s, QStringLiteral("单击“Aa”，选择“全部大写”"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(121, 3)),
           endStep(b, e)});
}

// ---- unit 2: shapes, pictures, dialogs, slide shows ---------------------------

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
        for (const auto &h : layoutsource::level1Items(314))
            if (h.index == item)
                return QRect(h.twips.x() / 15, h.twips.y() / 15, h.twips.width() / 15,
                             h.twips.height() / 15)
                    .translated(at);
        return {};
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
        const int item = art::itemNamed(612, items, name);
        for (const auto &h : items)
            if (h.index == item)
                return QRect(h.twips.x() / 15, h.twips.y() / 15, h.twips.width() / 15,
                             h.twips.height() / 15)
                    .translated(at);
        return {};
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
    b.add(2, QStringLiteral("animation timing pick"),
          QStringLiteral("正文已选中，将正文动画的开始方式设为“上一动画之后”。"),
          {step(b, s, QStringLiteral("单击“计时”组中的“开始”，选择“上一动画之后”"))
               .mainTab(6)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(615, 3)),
           endStep(b, e)});
}

void reviewNewComment(BankBuilder &b)
{
    // The comment card stands right of the slide, above the question bar.
    // Its text is typed into all of it below the author's line (the box
    // inside its frame); Enter there begins a new line, as in the editor, so
    // the comment is done with a click outside the card: on the slide.
    const QRect card(700, 168, 310, 110);
    const QRect box(QPoint(card.left() + 1, 196), QPoint(card.right() - 1, card.bottom() - 1));
    const Mark pane{Mark::Box, card, {}};
    const Mark who{Mark::Label, QRect(712, 174, 200, 22), QStringLiteral("张老师  刚刚")};
    Scene s = base();
    Scene tab = base();
    tab.ribbonTab = 7;
    Scene typing = tab;
    typing.marks = {pane, who, Mark{Mark::Comment, QRect(214, 180, 26, 24), QStringLiteral("张")}};
    Scene e = typing;
    e.marks.append(Mark{Mark::Label, box.adjusted(3, 0, 0, 0), QStringLiteral("请核对数据")});
    b.add(1, QStringLiteral("review: new comment + typed text + click"),
          QStringLiteral("在“审阅”选项卡中为第1张幻灯片新建批注，批注内容为“请核对数据”，输入后单击"
                         "批注框外的幻灯片。"),
          {step(b, s, QStringLiteral("单击“审阅”选项卡"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(67))
               .descriptor(3, headerFrame(7)),
           step(b, tab, QStringLiteral("单击“新建批注”"))
               .mainTab(7)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(706)),
           step(b, typing, QStringLiteral("请核对数据"))
               .action(QStringLiteral("0026"))
               .textBox(tw(box))
               .target(tw(geo::slide()))
               .expectedText(b.text(QStringLiteral("请核对数据"))),
           endStep(b, e)});
}

void reviewSpelling(BankBuilder &b)
{
    // F7 comes from the first key slot (100 + 18).
    Scene s = base();
    s.ribbonTab = 7;
    s.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展"),
              QStringLiteral("明年工做计划")};
    Scene e = s;
    e.body.last() = QStringLiteral("明年工作计划");
    // The spelling check stops at the word it does not know, shown selected
    // on the slide, and waits for the candidate's choice: 更改 takes the
    // first suggestion. It stands right of the word, clear of the bar.
    Scene found = s;
    found.selectedText = QStringLiteral("工做");
    const QPoint checkAt(460, 164);
    const QRect change(280, 108, 106, 24);
    const QRect changeAll(280, 136, 106, 24);
    const QRect changeTo(14, 102, 250, 24);
    const art::Dialog check{
        QStringLiteral("拼写检查"),
        {},
        0,
        {Mark{Mark::Label, QRect(14, 30, 200, 20), QStringLiteral("不在词典中：")},
         Mark{Mark::Box, QRect(14, 52, 250, 24), QStringLiteral("工做")},
         Mark{Mark::Label, QRect(14, 80, 200, 20), QStringLiteral("更改为：")},
         Mark{Mark::Box, changeTo, QStringLiteral("工作")},
         Mark{Mark::Label, QRect(14, 134, 60, 20), QStringLiteral("建议：")},
         Mark{Mark::List, QRect(74, 134, 190, 44), QStringLiteral("*工作|工坐")},
         Mark{Mark::Button, QRect(280, 52, 106, 24), QStringLiteral("忽略")},
         Mark{Mark::Button, QRect(280, 80, 106, 24), QStringLiteral("全部忽略")},
         Mark{Mark::Button, change, QStringLiteral("更改")},
         Mark{Mark::Button, changeAll, QStringLiteral("全部更改")},
         Mark{Mark::Button, QRect(280, 162, 106, 24), QStringLiteral("关闭")}},
        QSize(400, 192),
        {}};
    // 更改 is the dialog's default button: Enter presses it. It puts what
    // the box 更改为 holds, the first suggestion, in place of the word.
    // With one word to correct, 全部更改 does the same: a press on it
    // (the second target) goes on as well.
    RecordBuilder pick =
        dialogDefaultButton(b, found, checkAt, check, change, QStringLiteral("更改"));
    pick.secondTarget(tw(changeAll.translated(checkAt)));
    // Once the check has closed, the editor says it is done in a message of
    // its own, under its own name.
    RecordBuilder end = endStep(b, e);
    end.image(1, EditorMessageAt.x() * 15, EditorMessageAt.y() * 15,
              b.dialogId(editorMessage(QStringLiteral("拼写检查完成。"))));
    b.add(1, QStringLiteral("ribbon command + key slot (F7)"),
          QStringLiteral("单击“审阅”选项卡中的“拼写检查”（或按F7键），在“拼写检查”对话框中单击"
                         "“更改”（或按回车键），更正演示文稿中的拼写错误。"),
          {step(b, s, QStringLiteral("单击“拼写检查”或按F7键"))
               .mainTab(7)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(701))
               .keySlot(1, 6018),
           pick, end});
}

using QuestionFn = void (*)(BankBuilder &);

// The question table: unit order is the order of the table.
const QuestionFn QuestionTable[] = {
    // unit 0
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
    // unit 1
    typeChineseTitle,
    typeCaseSensitive,
    findMatchingCase,
    fontSizeEnter,
    findEnterOrClick,
    notesText2,
    footerClickFrame,
    formattedTitleText3,
    zoomEnterOrSecondTarget,
    selectText,
    notesMenuBlock4,
    copyWithShortcut,
    fontFromList,
    fontDialogList,
    boldCtrlB,
    selectAll,
    undoQuickAccess,
    saveFromFileMenu,
    replaceShortcut,
    changeCaseMenu,
    reviewNewComment,
    reviewSpelling,
    // unit 2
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

} // namespace

void addSampleQuestions(BankBuilder &b)
{
    for (QuestionFn fn : QuestionTable)
        fn(b);
    // each unit numbers its questions in the order they are added: these
    // follow the unit of text's in the table
    kit::addSlideQuestions(b);
    kit::addTextQuestions(b);
    kit::addMoreQuestions(b);
    kit::addShowQuestions(b);
    kit::addObjectQuestions(b);
    kit::addMotionQuestions(b);
    kit::addUnit10(b);
}

} // namespace samplebank
