// Unit 1 of the sample bank: text. Titles, notes, text boxes, find and
// replace, fonts and sizes, case, paragraphs, bullets and numbering,
// symbols, the date and the slide number, the header and footer, undo and
// save, comments and the spelling check.

#include "bank.h"
#include "layoutsource.h"
#include "questionkit.h"
#include "ribbonnames.h"

#include "common/picturefile.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace samplebank {

namespace {

using namespace kit;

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

// The unit's place among the bank's units.
constexpr int TextUnit = 1;

// The Insert tab's buttons and the Home tab's paragraph tools, by their
// hot spots. 文本框 is a split button: its upper half draws a text box
// across at once, its lower half drops down the two kinds.
constexpr int TextBoxTool = 216;
constexpr int TextBoxKinds = 203;
constexpr int HeaderFooterTool = 220;
constexpr int DateTimeTool = 222;
constexpr int SymbolTool = 227;
constexpr int SlideNumberTool = 228;
constexpr int BulletsArrow = 130;
constexpr int CentreTool = 140;
constexpr int LineSpacingTool = 144;
constexpr int ParagraphLauncher = 149;
// The editor's key for centring a paragraph.
constexpr int CtrlE = 6269;

// The level-1 item of `tool`'s drop-down named `name`.
int itemOf(int tool, const QString &name)
{
    const int item = art::itemNamed(tool, layoutsource::level1Items(tool), name);
    Q_ASSERT(item > 0);
    return item;
}

QString tick(bool on, const QString &text)
{
    return (on ? QStringLiteral("☑ ") : QStringLiteral("□ ")) + text;
}

// A box of a dialog with its list to drop down: the box and its arrow.
QList<Mark> dropDownBox(const QRect &box, const QString &text)
{
    return {Mark{Mark::Box, box, text},
            Mark{Mark::Label, QRect(box.right() - 15, box.top(), 14, box.height()),
                 QStringLiteral("▾")}};
}

// ---- 文本框 ----------------------------------------------------------------

// A drag that draws a text box: pressed anywhere in `from`, let go
// anywhere in `to`, the pointer the cross of ico02 while the box is drawn
// (the editor draws it from corner to corner).
RecordBuilder drawBox(BankBuilder &b, const Scene &s, const QRect &from, const QRect &to,
                      const QString &hintText)
{
    return step(b, s, hintText)
        .noPressAdvance()
        .action(QStringLiteral("0040"))
        .target(tw(to))
        .secondTarget(tw(from))
        .pointer(u'M', 2);
}

// Where a box is to be drawn along the dashed outline the slide shows:
// the editor draws a box for any drag, so a drag from anywhere about the
// outline's first half to anywhere about its second half is taken, the
// halves split across the way the box is drawn (`across`: left to right,
// else top to bottom) and reaching `margin` beyond the outline.
struct DrawnBoxHalves
{
    QRect from;
    QRect to;
};
DrawnBoxHalves boxHalves(const QRect &outline, bool across, int margin)
{
    // the first half reaches out above and left of the outline, the second
    // below and right of it, where a drag from corner to corner goes
    const QRect round = outline.adjusted(-margin, -margin, margin, margin);
    if (across) {
        const int split = outline.center().x();
        return {QRect(round.topLeft(), QPoint(split - 1, outline.bottom())),
                QRect(QPoint(split, outline.top()), round.bottomRight())};
    }
    const int split = outline.center().y();
    return {QRect(round.topLeft(), QPoint(outline.right(), split - 1)),
            QRect(QPoint(outline.left(), split), round.bottomRight())};
}

Mark dashedOutline(const QRect &px)
{
    return Mark{Mark::Dashed, px, {}};
}

Mark textFrame(const QRect &px, const QString &text, bool vertical = false)
{
    Mark m{Mark::TextFrame, px, text};
    m.vertical = vertical;
    return m;
}

// s with a new text box at px, the caret in it (its dashed frame).
Scene withNewBox(Scene s, const QRect &px, const QString &text, bool vertical = false)
{
    s.marks += textFrame(px, text, vertical);
    s.marks += Mark{Mark::Selection, px, {}};
    return s;
}

void textBoxAcross(BankBuilder &b)
{
    // The title slide holds its title alone: the box is drawn under it,
    // along the dashed outline, and typed into at once, the caret in it as
    // the drag ends.
    Scene s = base();
    s.showBody = false;
    const QRect drawn(332, 340, 240, 50);
    const DrawnBoxHalves halves = boxHalves(drawn, true, 30);
    Scene ins = onTab(s, InsertTab);
    const Scene typing = withNewBox(ins, drawn, {});
    ins.marks += dashedOutline(drawn);
    const QString text = QStringLiteral("2026年12月");
    Scene end = s;
    end.marks += textFrame(drawn, text);
    b.add(TextUnit, QStringLiteral("ribbon command + drawn box + typed text"),
          QStringLiteral("单击“插入”选项卡中“文本框”按钮的上半部分，在标题下方的虚线框处从左上角向"
                         "右下角拖动鼠标，绘制一个横排文本框，然后输入“2026年12月”。"),
          {ribbonPick(b, ins, QStringLiteral("单击“文本框”按钮的上半部分"), TextBoxTool),
           drawBox(b, ins, halves.from, halves.to,
                   QStringLiteral("在虚线框处从左上角向右下角拖动鼠标")),
           step(b, typing, text)
               .action(QStringLiteral("0020"))
               .textBox(tw(drawn.adjusted(1, 1, -1, -1)))
               .expectedText(b.text(text))
               .textFormat(180, u'L', 0, 0, 0, 0),
           endStep(b, onTab(end, InsertTab))});
}

void textBoxUpright(BankBuilder &b)
{
    // The lower half of the button drops its two kinds down; the box is
    // drawn right of the lines of the text, tall and narrow, along the
    // dashed outline.
    Scene s = onTab(art::slideScene(2), InsertTab);
    const QRect drawn(612, 276, 40, 130);
    const DrawnBoxHalves halves = boxHalves(drawn, false, 24);
    const Scene e = withNewBox(s, drawn, {}, true);
    s.marks += dashedOutline(drawn);
    b.add(TextUnit, QStringLiteral("ribbon level-1 pick + drawn box"),
          QStringLiteral("单击“插入”选项卡中“文本框”按钮的下半部分，选择“竖排文本框”，然后在幻灯片"
                         "右侧的虚线框处从上向下拖动鼠标，绘制一个竖排文本框。"),
          {ribbonPick(b, s, QStringLiteral("单击“文本框”按钮的下半部分，选择“竖排文本框”"),
                      TextBoxKinds, itemOf(TextBoxKinds, QStringLiteral("竖排文本框"))),
           drawBox(b, s, halves.from, halves.to, QStringLiteral("在虚线框处从上向下拖动鼠标")),
           endStep(b, e)});
}

// ---- 段落 ------------------------------------------------------------------

Scene bodyChosen()
{
    Scene s = base();
    s.bodySelected = true;
    return s;
}

void paragraphCentre(BankBuilder &b)
{
    const Scene s = bodyChosen();
    Scene e = s;
    e.bodyCentred = true;
    b.add(TextUnit, QStringLiteral("ribbon command + keyboard shortcut"),
          QStringLiteral(
              "正文占位符已选中。单击“开始”选项卡“段落”组中的“中”按钮（居中，或按Ctrl+E），"
              "使正文各段居中对齐。"),
          {ribbonPick(b, s, QStringLiteral("单击“段落”组中的“中”按钮或按Ctrl+E"), CentreTool)
               .keySlot(1, CtrlE),
           endStep(b, e)});
}

void paragraphLineSpacing(BankBuilder &b)
{
    const Scene s = bodyChosen();
    Scene e = s;
    e.lineSpacing = 1.5;
    b.add(TextUnit, QStringLiteral("ribbon level-1 pick"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡“段落”组中的“行距”按钮，选择“1.5”，"
                         "将正文的行距设为1.5倍。"),
          {ribbonPick(b, s, QStringLiteral("单击“行距”按钮，选择“1.5”"), LineSpacingTool,
                      itemOf(LineSpacingTool, QStringLiteral("1.5"))),
           endStep(b, e)});
}

inline constexpr QPoint ParagraphAt(200, 150);

void paragraphDialogSettings(BankBuilder &b)
{
    // Each box drops its list under it on a click; a click on an entry
    // picks it and closes the list.
    const QStringList aligns = {QStringLiteral("左对齐"), QStringLiteral("居中"),
                                QStringLiteral("右对齐"), QStringLiteral("两端对齐"),
                                QStringLiteral("分散对齐")};
    const QStringList spacings = {QStringLiteral("单倍行距"), QStringLiteral("1.5 倍行距"),
                                  QStringLiteral("双倍行距"), QStringLiteral("固定值"),
                                  QStringLiteral("多倍行距")};
    const Mark alignList =
        drawnMenu(ParagraphAlignBox.bottomLeft() + QPoint(0, 1), ParagraphAlignBox.width(), aligns);
    const Mark spacingList = drawnMenu(ParagraphSpacingBox.bottomLeft() + QPoint(0, 1),
                                       ParagraphSpacingBox.width(), spacings);
    const QString left = aligns[0];
    const QString single = spacings[0];
    const Scene s = bodyChosen();
    Scene e = s;
    e.bodyCentred = true;
    e.lineSpacing = 1.5;
    const art::Dialog done = paragraphDialog(aligns[1], spacings[1]);
    b.add(
        TextUnit, QStringLiteral("dialog launcher + drop-down lists in a dialog + OK"),
        QStringLiteral("正文占位符已选中。单击“开始”选项卡“段落”组右下角的按钮，打开“段落”对话框，"
                       "将对齐方式设为“居中”，行距设为“1.5 倍行距”，然后单击“确定”。"),
        // the two boxes in either order: 行距 first (step 2's second
        // target) leads to steps 6 to 8, which end on 确定 as 2 to 5 do
        {ribbonPick(b, s, QStringLiteral("单击“段落”组右下角的按钮"), ParagraphLauncher),
         dialogClick(b, s, ParagraphAt, paragraphDialog(left, single), ParagraphAlignBox,
                     QStringLiteral("单击“对齐方式”框"))
             .secondTarget(tw(ParagraphSpacingBox.translated(ParagraphAt)),
                           RecordBuilder::jumpChar(6)),
         dialogClick(b, s, ParagraphAt, paragraphDialog(left, single, alignList),
                     drawnMenuEntry(alignList, aligns[1]), QStringLiteral("选择“居中”")),
         dialogClick(b, s, ParagraphAt, paragraphDialog(aligns[1], single), ParagraphSpacingBox,
                     QStringLiteral("单击“行距”框")),
         dialogClick(b, s, ParagraphAt, paragraphDialog(aligns[1], single, spacingList),
                     drawnMenuEntry(spacingList, spacings[1]), QStringLiteral("选择“1.5 倍行距”"))
             .target(tw(drawnMenuEntry(spacingList, spacings[1]).translated(ParagraphAt)),
                     RecordBuilder::jumpChar(9)),
         dialogClick(b, s, ParagraphAt, paragraphDialog(left, single, spacingList),
                     drawnMenuEntry(spacingList, spacings[1]), QStringLiteral("选择“1.5 倍行距”")),
         dialogClick(b, s, ParagraphAt, paragraphDialog(left, spacings[1]), ParagraphAlignBox,
                     QStringLiteral("单击“对齐方式”框")),
         dialogClick(b, s, ParagraphAt, paragraphDialog(left, spacings[1], alignList),
                     drawnMenuEntry(alignList, aligns[1]), QStringLiteral("选择“居中”")),
         dialogDefaultButton(b, s, ParagraphAt, done, art::dialogButton(done, 0),
                             QStringLiteral("确定")),
         endStep(b, e)});
}

// ---- 项目符号和编号 ---------------------------------------------------------

void bulletsSquare(BankBuilder &b)
{
    const Scene s = bodyChosen();
    Scene e = s;
    e.bullet = QStringLiteral("■");
    b.add(TextUnit, QStringLiteral("ribbon gallery pick"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡中“项目符号”按钮右侧的箭头，选择"
                         "“■”（带填充效果的大方形项目符号）。"),
          {ribbonPick(b, s, QStringLiteral("单击“项目符号”右侧的箭头，选择“■”"), BulletsArrow,
                      itemOf(BulletsArrow, QStringLiteral("■"))),
           endStep(b, e)});
}

void numberingFromTextMenu(BankBuilder &b)
{
    // A right-click on the first line opens the text's menu: on its text
    // or anywhere right of it inside the placeholder. The menu is drawn
    // where a click right of the text opens it, so that it stands beside
    // the lines and its 编号 sub-menu right of it, clear of the question
    // bar at the lower right.
    const Scene s = bodyChosen();
    const QRect line = geo::bodyText(s, QStringLiteral("全年工作回顾"));
    const QRect onLine(QPoint(line.left(), line.top() - 6),
                       QPoint(geo::bodyBox().right(), line.bottom() + 6));
    const QPoint corner(line.right() + 33, line.center().y());
    const Mark menu = drawnMenu(corner, 170,
                                QStringLiteral("剪切|复制|粘贴选项:|-|字体...|段落...|"
                                               "项目符号 ▸|编号 ▸|-|超链接...")
                                    .split(u'|'));
    const QRect numbering = drawnMenuEntry(menu, QStringLiteral("编号 ▸"));
    // The sub-menu opens beside its entry, on the left (on the right it
    // would reach under the question bar), raised as far as it needs to
    // end above the status bar, as the editor keeps a menu on the screen.
    const QStringList numberings =
        QStringLiteral("无|1. 2. 3.|1) 2) 3)|I. II. III.|A. B. C.|-|项目符号和编号...").split(u'|');
    const int statusBarTop = 576;
    const Mark kinds =
        drawnMenu(QPoint(menu.px.left() - 150,
                         std::min(numbering.top() - 3, statusBarTop - art::menuHeight(numberings))),
                  150, numberings);
    Scene withMenu = s;
    withMenu.marks += menu;
    Scene withKinds = withMenu;
    withKinds.marks += kinds;
    Scene e = s;
    e.bullet = QStringLiteral("1)");
    b.add(TextUnit, QStringLiteral("right-click + drawn menu and sub-menu"),
          QStringLiteral("正文占位符已选中。右键单击正文第1行，在快捷菜单中选择“编号”→“1) 2) 3)”，"
                         "为正文各段添加编号。"),
          {step(b, s, QStringLiteral("右键单击正文第1行"))
               .action(QStringLiteral("9002"))
               .target(tw(onLine)),
           step(b, withMenu, QStringLiteral("单击“编号”"))
               .action(QStringLiteral("0001"))
               .target(tw(numbering)),
           step(b, withKinds, QStringLiteral("单击“1) 2) 3)”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(kinds, QStringLiteral("1) 2) 3)")))),
           endStep(b, e)});
}

// ---- 符号 ------------------------------------------------------------------

// The caret at the end of the body's first line, where a symbol goes in.
Scene caretInBody()
{
    Scene s = onTab(base(), InsertTab);
    s.bodyEditing = true;
    return s;
}

// The 符号 dialog: the face and the subset above, the subset's symbols in
// a grid, the code of the one chosen below it; 插入, which leaves the
// dialog open for more, and 关闭.
inline constexpr QPoint SymbolAt(190, 100);
const QRect SubsetBox(316, 36, 180, 24);
constexpr int SymbolColumns = 16;
constexpr int SymbolRows = 1;
// below the reach of the subset's list, which drops down over the dialog
const QPoint SymbolGrid(16, 170);
constexpr int SymbolCell = 30;

QRect symbolCell(int i)
{
    return QRect(SymbolGrid +
                     QPoint((i % SymbolColumns) * SymbolCell, (i / SymbolColumns) * SymbolCell),
                 QSize(SymbolCell, SymbolCell));
}

struct Subset
{
    QString name;
    QString symbols;
};

const QList<Subset> &subsets()
{
    static const QList<Subset> all = {
        {QStringLiteral("箭头"), QStringLiteral("←↑→↓↔↕↖↗↘↙↚↛↜↝↞↟")},
        {QStringLiteral("数学运算符"), QStringLiteral("∈∏∑√∝∞∠∥∧∨∩∪∫∮∴∵")},
        {QStringLiteral("几何图形符"), QStringLiteral("■□▲△▼▽◆◇○◎●◢◣◤◥◦")},
        {QStringLiteral("其他符号"), QStringLiteral("★☆☉☎☏☜☞♀♂♠♡♣♤♥♦♧")},
    };
    return all;
}

QString subsetSymbols(const QString &name)
{
    for (const Subset &s : subsets())
        if (s.name == name)
            return s.symbols;
    return {};
}

art::Dialog symbolDialog(const QString &subset, const QString &chosen, const Mark &list = {})
{
    QList<Mark> marks{Mark{Mark::Label, QRect(16, 36, 60, 24), QStringLiteral("字体(F)：")}};
    marks += dropDownBox(QRect(76, 36, 160, 24), QStringLiteral("(普通文本)"));
    marks += Mark{Mark::Label, QRect(256, 36, 60, 24), QStringLiteral("子集(U)：")};
    marks += dropDownBox(SubsetBox, subset);
    const QString symbols = subsetSymbols(subset);
    // the dialog opens on the subset's first symbol
    const QChar shown = chosen.isEmpty() ? symbols.at(0) : chosen.at(0);
    const QString code = QStringLiteral("%1").arg(shown.unicode(), 4, 16, QChar(u'0')).toUpper();
    marks += Mark{Mark::Label, QRect(16, 216, 120, 24), QStringLiteral("字符代码(C)：")};
    marks += Mark{Mark::Box, QRect(136, 216, 80, 24), code};
    marks +=
        Mark{Mark::Label, QRect(236, 216, 250, 24), QStringLiteral("来自(M)：Unicode(十六进制)")};
    if (!list.text.isEmpty())
        marks += list;
    return art::Dialog{QStringLiteral("符号"),
                       {},
                       0,
                       marks,
                       QSize(512, 280),
                       {QStringLiteral("插入"), QStringLiteral("关闭")}};
}

// The subset's symbols, a picture laid over the dialog's grid (the dialog
// keeps one look whichever subset it shows).
QString symbolGrid(BankBuilder &b, const QString &subset)
{
    const QString symbols = subsetSymbols(subset);
    QImage image(SymbolColumns * SymbolCell + 1, SymbolRows * SymbolCell + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(art::uiFont(16));
    QStringList captions;
    for (int i = 0; i < SymbolColumns * SymbolRows; ++i) {
        const QRect cell = symbolCell(i).translated(-SymbolGrid);
        p.setPen(QColor(0x9a, 0x9a, 0x9a));
        p.drawRect(cell);
        if (i >= symbols.size())
            continue;
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(cell, Qt::AlignCenter, QString(symbols[i]));
        captions << QString(symbols[i]);
    }
    p.end();
    return b.pictureId(image, captions);
}

// A step of dialogClick's with the subset's symbols laid over the grid.
RecordBuilder withGrid(BankBuilder &b, RecordBuilder r, const QString &subset)
{
    r.image(2, (SymbolAt.x() + SymbolGrid.x()) * 15, (SymbolAt.y() + SymbolGrid.y()) * 15,
            symbolGrid(b, subset));
    return r;
}

QRect symbolOf(const QString &subset, const QString &symbol)
{
    const int i = int(subsetSymbols(subset).indexOf(symbol));
    Q_ASSERT(i >= 0);
    return symbolCell(i);
}

// The steps from the symbol chosen in `subset` (step `first` of its
// question) to the end: 插入 puts it in at the caret and leaves the dialog
// open, 关闭 closes it. A double-click on the symbol inserts it, as the
// editor does:
// the first click chooses it, the second, on the 插入 step, lands on the
// symbol again, that step's second target, and goes on to 关闭.
QList<RecordBuilder> insertSymbol(BankBuilder &b, const QString &subset, const QString &symbol,
                                  int first)
{
    const Scene s = caretInBody();
    Scene in = s;
    in.body[0] += symbol;
    const art::Dialog chosen = symbolDialog(subset, symbol);
    const art::Dialog inserted = symbolDialog(subset, symbol);
    return {withGrid(b,
                     dialogClick(b, s, SymbolAt, symbolDialog(subset, {}), symbolOf(subset, symbol),
                                 QStringLiteral("单击“") + symbol + QStringLiteral("”")),
                     subset),
            // 插入 is the default button: Enter presses it too
            withGrid(b,
                     dialogDefaultButton(b, s, SymbolAt, chosen, art::dialogButton(chosen, 0),
                                         QStringLiteral("插入"))
                         .secondTarget(tw(symbolOf(subset, symbol).translated(SymbolAt)),
                                       RecordBuilder::jumpChar(first + 2)),
                     subset),
            withGrid(b,
                     dialogClick(b, in, SymbolAt, inserted, art::dialogButton(inserted, 1),
                                 QStringLiteral("单击“关闭”")),
                     subset),
            endStep(b, in)};
}

RecordBuilder openSymbols(BankBuilder &b)
{
    return ribbonPick(b, caretInBody(), QStringLiteral("单击“插入”选项卡中的“符号”"), SymbolTool);
}

void symbolStar(BankBuilder &b)
{
    QList<RecordBuilder> steps{openSymbols(b)};
    steps += insertSymbol(b, QStringLiteral("其他符号"), QStringLiteral("★"), 2);
    b.add(TextUnit, QStringLiteral("ribbon command + dialog: a symbol, 插入, 关闭"),
          QStringLiteral("插入点在正文第1行末尾。单击“插入”选项卡中的“符号”，在“符号”对话框中选择"
                         "“★”，单击“插入”，然后单击“关闭”。"),
          steps);
}

void symbolFromSubset(BankBuilder &b)
{
    // The subset's box drops its list under it; the pick shows that
    // subset's symbols.
    const QString first = QStringLiteral("其他符号");
    const QString arrows = QStringLiteral("箭头");
    QStringList names;
    for (const Subset &s : subsets())
        names += s.name;
    const Mark list = drawnMenu(SubsetBox.bottomLeft() + QPoint(0, 1), SubsetBox.width(), names);
    QList<RecordBuilder> steps{
        openSymbols(b),
        withGrid(b,
                 dialogClick(b, caretInBody(), SymbolAt, symbolDialog(first, {}), SubsetBox,
                             QStringLiteral("单击“子集”框")),
                 first),
        withGrid(b,
                 dialogClick(b, caretInBody(), SymbolAt, symbolDialog(first, {}, list),
                             drawnMenuEntry(list, arrows), QStringLiteral("选择“箭头”")),
                 first)};
    steps += insertSymbol(b, arrows, QStringLiteral("→"), 4);
    b.add(TextUnit, QStringLiteral("ribbon command + dialog: drop-down list, a symbol, 插入, 关闭"),
          QStringLiteral("插入点在正文第1行末尾。打开“符号”对话框，在“子集”列表中选择“箭头”，"
                         "选择“→”，单击“插入”，然后单击“关闭”。"),
          steps);
}

// ---- 日期和时间, 幻灯片编号 ---------------------------------------------------

void dateInText(BankBuilder &b)
{
    // With the caret in text, 日期和时间 opens its own dialog (elsewhere it
    // opens 页眉和页脚): the formats of today's date, the language, and
    // 自动更新, which keeps the date that of the day the file is opened.
    const QStringList formats = {QStringLiteral("2026/12/16"),
                                 QStringLiteral("2026年12月16日"),
                                 QStringLiteral("2026年12月16日星期三"),
                                 QStringLiteral("二〇二六年十二月十六日"),
                                 QStringLiteral("2026年12月"),
                                 QStringLiteral("星期三"),
                                 QStringLiteral("23时05分"),
                                 QStringLiteral("23:05")};
    const QString wanted = formats[1];
    const QRect list(16, 58, 260, 180);
    const int row = QFontMetrics(art::uiFont(12)).height();
    const QRect wantedRow(list.left(), list.top() + row, list.width() - 16, row);
    const QRect autoUpdate(296, 100, 170, 24);
    const auto dialog = [&](int chosen, bool update) {
        QStringList shown = formats;
        if (chosen >= 0)
            shown[chosen].prepend(u'*');
        QList<Mark> marks{
            Mark{Mark::Label, QRect(16, 34, 200, 22), QStringLiteral("可用格式(A)：")},
            Mark{Mark::List, list, shown.join(u'|')},
            Mark{Mark::Label, QRect(296, 34, 180, 22), QStringLiteral("语言(国家/地区)(L)：")}};
        marks += dropDownBox(QRect(296, 58, 170, 24), QStringLiteral("中文(中国)"));
        marks += Mark{Mark::Label, autoUpdate, tick(update, QStringLiteral("自动更新(U)"))};
        return art::Dialog{QStringLiteral("日期和时间"), {}, 0, marks, QSize(490, 300)};
    };
    const QPoint at(220, 120);
    Scene s = caretInBody();
    s.body += QStringLiteral("汇报日期：");
    Scene e = s;
    e.body.last() += wanted;
    const art::Dialog done = dialog(1, true);
    b.add(
        TextUnit, QStringLiteral("ribbon command + list entry + tick + OK"),
        QStringLiteral("插入点在正文“汇报日期：”之后。单击“插入”选项卡中的“日期和时间”，选择"
                       "“2026年12月16日”格式，勾选“自动更新”，然后单击“确定”。"),
        // the format and the tick in either order: 自动更新 first (step 2's
        // second target) leads to step 4, which asks for the format
        {ribbonPick(b, s, QStringLiteral("单击“插入”选项卡中的“日期和时间”"), DateTimeTool),
         dialogClick(b, s, at, dialog(0, false), wantedRow, QStringLiteral("选择“2026年12月16日”"))
             .secondTarget(tw(autoUpdate.translated(at)), RecordBuilder::jumpChar(4)),
         dialogClick(b, s, at, dialog(1, false), autoUpdate, QStringLiteral("勾选“自动更新”"))
             .target(tw(autoUpdate.translated(at)), RecordBuilder::jumpChar(5)),
         dialogClick(b, s, at, dialog(0, true), wantedRow, QStringLiteral("选择“2026年12月16日”")),
         dialogDefaultButton(b, s, at, done, art::dialogButton(done, 0), QStringLiteral("确定")),
         endStep(b, e)});
}

void slideNumberHere(BankBuilder &b)
{
    // Outside text, 幻灯片编号 opens the header and footer dialog; 应用
    // numbers the current slide alone, and only a click presses it.
    const Scene s = onTab(art::slideScene(2), InsertTab);
    HeaderFooterState numbered;
    numbered.number = true;
    const art::Dialog d = headerFooterDialog(numbered);
    Scene e = s;
    e.footNumber = QStringLiteral("2");
    e.footOnThisSlideOnly = true;
    b.add(
        TextUnit, QStringLiteral("ribbon command + dialog tick + second button"),
        QStringLiteral("单击“插入”选项卡中的“幻灯片编号”，在“页眉和页脚”对话框中勾选“幻灯片编号”，"
                       "然后单击“应用”，只为当前幻灯片添加编号。"),
        {ribbonPick(b, s, QStringLiteral("单击“插入”选项卡中的“幻灯片编号”"), SlideNumberTool),
         dialogClick(b, s, HeaderFooterAt, headerFooterDialog({}), HeaderFooterNumberTick,
                     QStringLiteral("勾选“幻灯片编号”")),
         dialogClick(b, s, HeaderFooterAt, d, art::dialogButton(d, 1),
                     QStringLiteral("单击“应用”")),
         endStep(b, e)});
}

// ---- 页眉和页脚 --------------------------------------------------------------

void headerFooterWhole(BankBuilder &b)
{
    // The date updates itself as the dialog offers it first; the footer's
    // text is typed into its box once 页脚 is ticked, and the click on the
    // next box to tick ends it. 全部应用 is the default button.
    const Scene s = onTab(art::slideScene(2), InsertTab);
    HeaderFooterState dated;
    dated.date = true;
    HeaderFooterState footed = dated;
    footed.footer = true;
    HeaderFooterState typed = footed;
    typed.footerText = QStringLiteral("市场部");
    HeaderFooterState done = typed;
    done.notOnTitleSlide = true;
    const art::Dialog last = headerFooterDialog(done);
    Scene e = s;
    e.footDate = sampleDate();
    e.footer = typed.footerText;
    e.footOffTitleSlide = true;
    b.add(TextUnit, QStringLiteral("ribbon command + dialog ticks + typed box + default button"),
          QStringLiteral("单击“插入”选项卡中的“页眉和页脚”，在“页眉和页脚”对话框中勾选“日期和时间”"
                         "（自动更新），勾选“页脚”并输入“市场部”，勾选“标题幻灯片中不显示”，然后"
                         "单击“全部应用”。"),
          {ribbonPick(b, s, QStringLiteral("单击“插入”选项卡中的“页眉和页脚”"), HeaderFooterTool),
           dialogClick(b, s, HeaderFooterAt, headerFooterDialog({}), HeaderFooterDateTick,
                       QStringLiteral("勾选“日期和时间”")),
           dialogClick(b, s, HeaderFooterAt, headerFooterDialog(dated), HeaderFooterFooterTick,
                       QStringLiteral("勾选“页脚”")),
           dialogTypedThenButton(b, s, HeaderFooterAt, headerFooterDialog(footed),
                                 boxText(HeaderFooterFooterBox), typed.footerText, typed.footerText,
                                 HeaderFooterNotOnTitleTick, ConfirmedBy::ClickOnly),
           dialogDefaultButton(b, s, HeaderFooterAt, last, art::dialogButton(last, 0),
                               QStringLiteral("全部应用")),
           endStep(b, e)});
}

using QuestionFn = void (*)(BankBuilder &);

// The unit's questions in order; their numbers are the candidate's record
// of them, so new ones go at the end.
// clang-format off
const QuestionFn Unit1Questions[] = {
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
    textBoxAcross,            // 文本框
    textBoxUpright,
    paragraphCentre,          // 段落
    paragraphLineSpacing,
    paragraphDialogSettings,
    bulletsSquare,            // 项目符号和编号
    numberingFromTextMenu,
    symbolStar,               // 符号
    symbolFromSubset,
    dateInText,               // 日期和时间, 幻灯片编号
    slideNumberHere,
    headerFooterWhole,        // 页眉和页脚 (with u1q07)
};
// clang-format on

} // namespace

namespace kit {

void addUnit1(BankBuilder &b)
{
    for (QuestionFn fn : Unit1Questions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
