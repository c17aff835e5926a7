// The unit of text formatting and tables: the font's colour and its
// character spacing, the direction of text, list levels, the space around
// paragraphs, the bullets and numbering dialog, and the tables' styles,
// rows, cells and borders.

#include "questionkit.h"

#include "layoutsource.h"

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int FormatUnit = 8;

// The Home tab's text tools, by their hot spots. 字体颜色 is a split
// button: "A" gives the colour it shows, its arrow drops the palette down.
constexpr int SpacingTool = 123;
constexpr int FontColourArrow = 125;
constexpr int TextDirectionTool = 126;
constexpr int DemoteTool = 134;
constexpr int PromoteTool = 135;
// Tab and Shift+Tab, which move a whole paragraph selected a level down
// and up in its list; in the key slot that reads key numbers as they are
// (the others read the small ones as function keys).
constexpr int TabKey = 6009;
constexpr int ShiftTabKey = 6109;
constexpr int PlainKeySlot = EnterSlot;

// A mark of a screen or a dialog: what it is, where, and its text.
Mark mark(Mark::Kind kind, const QRect &px, const QString &text = {})
{
    Mark m;
    m.kind = kind;
    m.px = px;
    m.text = text;
    return m;
}

// The level-1 item of `tool`'s drop-down named `name`.
int itemOf(int tool, const QString &name)
{
    const int item = art::itemNamed(tool, layoutsource::level1Items(tool), name);
    Q_ASSERT(item > 0);
    return item;
}

Scene bodyChosen()
{
    Scene s = base();
    s.bodySelected = true;
    return s;
}

Scene titleChosen()
{
    Scene s = base();
    s.titleSelected = true;
    return s;
}

// ---- 字体颜色 --------------------------------------------------------------

// A step showing s that drops the font colour's palette down and picks the
// colour whose tip names it so, the hint saying where it stands (its
// swatch carries no words: the tip names it); and the colour it gives.
RecordBuilder fontColourPick(BankBuilder &b, const Scene &s, const QString &colour,
                             const QString &where)
{
    const int cell = art::paletteItem(FontColourArrow, colour);
    Q_ASSERT(cell > 0);
    return ribbonPick(b, s, QStringLiteral("单击“A”右侧的箭头，选择") + where, FontColourArrow,
                      cell);
}

QColor fontColour(const QString &colour)
{
    return art::paletteCellColour(FontColourArrow, art::paletteItem(FontColourArrow, colour));
}

void fontColourStandard(BankBuilder &b)
{
    // The palette takes effect at once: the body's lines turn red and stay
    // selected.
    const QString red = QStringLiteral("红色");
    const Scene s = bodyChosen();
    Scene e = s;
    e.bodyColor = fontColour(red);
    b.add(FormatUnit, QStringLiteral("ribbon split button palette pick"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡“字体”组中“A”按钮（字体颜色）右侧的"
                         "箭头，将正文的字体颜色设为“标准色”中的红色。"),
          {fontColourPick(b, s, red, QStringLiteral("“标准色”中的红色")), endStep(b, e)});
}

void fontColourTheme(BankBuilder &b)
{
    // A theme colour is told by its place in the theme's row, and by its
    // tip, the name the task gives it.
    const QString accent = QStringLiteral("绿色，个性色 6");
    const Scene s = titleChosen();
    Scene e = s;
    e.titleColor = fontColour(accent);
    b.add(FormatUnit, QStringLiteral("ribbon split button palette pick"),
          QStringLiteral("标题占位符已选中。单击“开始”选项卡中“A”按钮（字体颜色）右侧的箭头，将标题"
                         "的字体颜色设为“主题颜色”第一行的最后一种颜色（绿色，个性色 6）。"),
          {fontColourPick(b, s, accent, QStringLiteral("“主题颜色”第一行的最后一种颜色")),
           endStep(b, e)});
}

// ---- 字符间距 --------------------------------------------------------------

void spacingFromRibbon(BankBuilder &b)
{
    // 稀疏 spreads the characters by 3 points.
    const Scene s = bodyChosen();
    Scene e = s;
    e.bodyLetterSpacing = 3;
    b.add(FormatUnit, QStringLiteral("ribbon level-1 pick"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡“字体”组中的“AV”按钮（字符间距），"
                         "选择“稀疏”，加宽正文的字符间距。"),
          {ribbonPick(b, s, QStringLiteral("单击“AV”按钮，选择“稀疏”"), SpacingTool,
                      itemOf(SpacingTool, QStringLiteral("稀疏"))),
           endStep(b, e)});
}

void spacingCondensed(BankBuilder &b)
{
    // 紧密 draws the characters 1.5 points closer.
    const Scene s = bodyChosen();
    Scene e = s;
    e.bodyLetterSpacing = -1.5;
    b.add(FormatUnit, QStringLiteral("ribbon level-1 pick"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡“字体”组中的“AV”按钮（字符间距），"
                         "选择“紧密”，紧缩正文的字符间距。"),
          {ribbonPick(b, s, QStringLiteral("单击“AV”按钮，选择“紧密”"), SpacingTool,
                      itemOf(SpacingTool, QStringLiteral("紧密"))),
           endStep(b, e)});
}

// ---- 文字方向 --------------------------------------------------------------

void directionOfBody(BankBuilder &b)
{
    // Upright, each line a column of characters, the first at the right.
    const Scene s = bodyChosen();
    Scene e = s;
    e.bodyVertical = true;
    b.add(FormatUnit, QStringLiteral("ribbon level-1 pick"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡“段落”组中的“文字方向”按钮，选择"
                         "“竖排”，将正文改为竖排。"),
          {ribbonPick(b, s, QStringLiteral("单击“文字方向”按钮，选择“竖排”"), TextDirectionTool,
                      itemOf(TextDirectionTool, QStringLiteral("竖排"))),
           endStep(b, e)});
}

void directionOfTextBox(BankBuilder &b)
{
    // The text box right of the title slide's title, the caret in it: set
    // upright, it keeps its corner and stands as tall as its text.
    Scene s = base();
    s.showBody = false;
    const QString text = QStringLiteral("内部资料");
    const QRect across(566, 310, 110, 36);
    const QRect upright(across.topLeft(), QSize(36, 110));
    Scene before = s;
    before.marks += mark(Mark::TextFrame, across, text);
    before.marks += mark(Mark::Selection, across);
    Scene e = s;
    Mark turned = mark(Mark::TextFrame, upright, text);
    turned.vertical = true;
    e.marks += turned;
    e.marks += mark(Mark::Selection, upright);
    b.add(FormatUnit, QStringLiteral("ribbon level-1 pick"),
          QStringLiteral("插入点位于标题右侧的文本框中。单击“开始”选项卡中的“文字方向”按钮，选择"
                         "“竖排”，将文本框中的文字改为竖排。"),
          {ribbonPick(b, before, QStringLiteral("单击“文字方向”按钮，选择“竖排”"),
                      TextDirectionTool, itemOf(TextDirectionTool, QStringLiteral("竖排"))),
           endStep(b, e)});
}

// ---- 列表级别 --------------------------------------------------------------

// The body of a slide that lists the projects under their heading.
Scene projectList(const QList<int> &levels, const QString &selected)
{
    Scene s = base();
    s.title = QStringLiteral("重点项目进展");
    s.body = {QStringLiteral("已完成的项目"), QStringLiteral("新产品上线"),
              QStringLiteral("渠道拓展"), QStringLiteral("进行中的项目")};
    s.bodyLevels = levels;
    s.bodyEditing = true;
    s.selectedText = selected;
    return s;
}

void demoteLine(BankBuilder &b)
{
    // A paragraph selected whole moves a level down with Tab as with the
    // button.
    const QString line = QStringLiteral("渠道拓展");
    const Scene s = projectList({0, 1, 0, 0}, line);
    const Scene e = projectList({0, 1, 1, 0}, line);
    b.add(FormatUnit, QStringLiteral("ribbon command + keyboard shortcut"),
          QStringLiteral("正文第3段“渠道拓展”已选中。单击“开始”选项卡“段落”组中的“降级”按钮"
                         "（提高列表级别，或按Tab键），使它与上一段同为第二级。"),
          {ribbonPick(b, s, QStringLiteral("单击“降级”按钮或按Tab键"), DemoteTool)
               .keySlot(PlainKeySlot, TabKey),
           endStep(b, e)});
}

void promoteLine(BankBuilder &b)
{
    const QString line = QStringLiteral("进行中的项目");
    const Scene s = projectList({0, 1, 1, 1}, line);
    const Scene e = projectList({0, 1, 1, 0}, line);
    b.add(FormatUnit, QStringLiteral("ribbon command + keyboard shortcut"),
          QStringLiteral("正文最后一段“进行中的项目”已选中。单击“开始”选项卡“段落”组中的“升级”"
                         "按钮（降低列表级别，或按Shift+Tab键），使它回到第一级。"),
          {ribbonPick(b, s, QStringLiteral("单击“升级”按钮或按Shift+Tab键"), PromoteTool)
               .keySlot(PlainKeySlot, ShiftTabKey),
           endStep(b, e)});
}

// ---- 段前和段后 ------------------------------------------------------------

constexpr int ParagraphLauncher = 149;
// Where the paragraph dialog stands wherever a question shows it.
inline constexpr QPoint ParagraphAt(200, 150);
const QRect SpaceBeforeBox(122, 218, 100, 24);
const QRect SpaceAfterBox(122, 246, 100, 24);

// The paragraph dialog as it opens on the body, its box `box` (in the
// dialog) showing `shown`.
art::Dialog paragraphWith(const QRect &box, const QString &shown)
{
    art::Dialog d = paragraphDialog(QStringLiteral("左对齐"), QStringLiteral("单倍行距"));
    for (Mark &m : d.marks)
        if (m.kind == Mark::Box && m.px == box)
            m.text = shown;
    return d;
}

// A question that opens the paragraph dialog on the body and types the
// points into one of its spacing boxes, then presses 确定 (Enter does it
// too).
void paragraphSpace(BankBuilder &b, const QRect &box, const QString &name, int points)
{
    const Scene s = bodyChosen();
    Scene e = s;
    (box == SpaceBeforeBox ? e.bodySpaceBefore : e.bodySpaceAfter) = points;
    const QString typed = QString::number(points);
    b.add(
        FormatUnit, QStringLiteral("dialog launcher + typed value + OK"),
        QStringLiteral("正文占位符已选中。单击“开始”选项卡“段落”组右下角的按钮，打开“段落”对话框，"
                       "将“") +
            name + QStringLiteral("”设为%1磅，然后单击“确定”。").arg(typed),
        {ribbonPick(b, s, QStringLiteral("单击“段落”组右下角的按钮"), ParagraphLauncher),
         dialogTypedThenOk(b, s, ParagraphAt, paragraphWith(box, {}), box, typed, typed),
         endStep(b, e)});
}

void spaceBefore(BankBuilder &b)
{
    paragraphSpace(b, SpaceBeforeBox, QStringLiteral("段前"), 12);
}

void spaceAfter(BankBuilder &b)
{
    paragraphSpace(b, SpaceAfterBox, QStringLiteral("段后"), 18);
}

} // namespace

void kit::addUnit8(BankBuilder &b)
{
    for (auto add :
         {fontColourStandard, fontColourTheme, spacingFromRibbon, spacingCondensed, directionOfBody,
          directionOfTextBox, demoteLine, promoteLine, spaceBefore, spaceAfter})
        add(b);
}

} // namespace samplebank
