// The unit of text formatting: the font's colour and its character
// spacing, the direction of text, list levels, the space around
// paragraphs, the format painter, columns, the bullets and numbering
// dialog, the case of letters, the underline's style, and the date and the
// slide numbers of the header and footer dialog.

#include "artkit.h"
#include "questionkit.h"

#include "layoutsource.h"

#include <QPainter>

#include <functional>
#include <utility>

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

// ---- one pick in a drop-down ----------------------------------------------

// The entry named `name` of tool's drop-down: a level-1 item, or a cell of a
// palette, whose swatch carries no words (its tip names it).
int entryOf(int tool, const QString &name)
{
    const int cell = art::paletteItem(tool, name);
    return cell > 0 ? cell : itemOf(tool, name);
}

// A question of one pick in a drop-down of the Home tab: the slide before
// and after it, the tool and its entry by name, the hint and the task.
struct OnePick
{
    Scene before;
    Scene after;
    int tool;
    QString entry;
    QString hint;
    QString task;
};

void addOnePick(BankBuilder &b, const OnePick &q)
{
    b.add(FormatUnit,
          q.tool == FontColourArrow ? QStringLiteral("ribbon split button palette pick")
                                    : QStringLiteral("ribbon level-1 pick"),
          q.task,
          {ribbonPick(b, q.before, q.hint, q.tool, entryOf(q.tool, q.entry)),
           endStep(b, q.after)});
}

QColor fontColour(const QString &colour)
{
    return art::paletteCellColour(FontColourArrow, art::paletteItem(FontColourArrow, colour));
}

// The text box right of the title slide's title, the caret in it: set
// upright, it keeps its corner and stands as tall as its text.
std::pair<Scene, Scene> textBoxTurned()
{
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
    return {before, e};
}

// The unit's first questions, one pick each: the font's colour from the
// palette (a standard colour, and a theme colour told by its place in the
// theme's row and by its tip), the character spacing (稀疏 spreads the
// characters by 3 points, 紧密 draws them 1.5 closer), and the text set
// upright (each line a column of characters, the first at the right).
QList<OnePick> onePicks()
{
    const Scene body = bodyChosen();
    const Scene title = titleChosen();
    const auto with = [](Scene s, const std::function<void(Scene &)> &set) {
        set(s);
        return s;
    };
    const QString red = QStringLiteral("红色");
    const QString accent = QStringLiteral("绿色，个性色 6");
    const auto [textBox, textBoxUpright] = textBoxTurned();
    return {
        {body, with(body, [&](Scene &e) { e.bodyColor = fontColour(red); }), FontColourArrow, red,
         QStringLiteral("单击“A”右侧的箭头，选择“标准色”中的红色"),
         QStringLiteral("正文占位符已选中。单击“开始”选项卡“字体”组中“A”按钮（字体颜色）右侧的"
                        "箭头，将正文的字体颜色设为“标准色”中的红色。")},
        {title, with(title, [&](Scene &e) { e.titleColor = fontColour(accent); }),
         FontColourArrow, accent,
         QStringLiteral("单击“A”右侧的箭头，选择“主题颜色”第一行的最后一种颜色"),
         QStringLiteral("标题占位符已选中。单击“开始”选项卡中“A”按钮（字体颜色）右侧的箭头，将标题"
                        "的字体颜色设为“主题颜色”第一行的最后一种颜色（绿色，个性色 6）。")},
        {body, with(body, [](Scene &e) { e.bodyLetterSpacing = 3; }), SpacingTool,
         QStringLiteral("稀疏"), QStringLiteral("单击“AV”按钮，选择“稀疏”"),
         QStringLiteral("正文占位符已选中。单击“开始”选项卡“字体”组中的“AV”按钮（字符间距），"
                        "选择“稀疏”，加宽正文的字符间距。")},
        {body, with(body, [](Scene &e) { e.bodyLetterSpacing = -1.5; }), SpacingTool,
         QStringLiteral("紧密"), QStringLiteral("单击“AV”按钮，选择“紧密”"),
         QStringLiteral("正文占位符已选中。单击“开始”选项卡“字体”组中的“AV”按钮（字符间距），"
                        "选择“紧密”，紧缩正文的字符间距。")},
        {body, with(body, [](Scene &e) { e.bodyVertical = true; }), TextDirectionTool,
         QStringLiteral("竖排"), QStringLiteral("单击“文字方向”按钮，选择“竖排”"),
         QStringLiteral("正文占位符已选中。单击“开始”选项卡“段落”组中的“文字方向”按钮，选择"
                        "“竖排”，将正文改为竖排。")},
        {textBox, textBoxUpright, TextDirectionTool, QStringLiteral("竖排"),
         QStringLiteral("单击“文字方向”按钮，选择“竖排”"),
         QStringLiteral("插入点位于标题右侧的文本框中。单击“开始”选项卡中的“文字方向”按钮，选择"
                        "“竖排”，将文本框中的文字改为竖排。")},
    };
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

// ---- 格式刷 ----------------------------------------------------------------

constexpr int FormatPainterTool = 105;

// The rectangle's format, which the painter carries to the shapes it is
// put on: an orange fill in a dark red outline three pixels wide.
QImage paintedShape(const QString &name, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xa0, 0x20, 0x20), 3));
    p.setBrush(QColor(0xf4, 0x8c, 0x2c));
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    if (name.contains(QStringLiteral("圆")))
        p.drawEllipse(r);
    else if (name.contains(QStringLiteral("星")))
        p.drawPath(art::shapeOutline(name, r));
    else
        p.drawRect(r);
    return image;
}

// The slide of shapes with the rectangle's format, and with it the shapes
// k of `painted` (their places among the slide's marks), shape `selected`
// selected, the Home tab in front.
Scene paintedShapes(const QList<int> &painted, int selected)
{
    Scene s = shapesSlide();
    for (int k : QList<int>{0} + painted) {
        Mark &m = s.marks[k];
        m.kind = Mark::Photo;
        m.picture = paintedShape(m.text, m.px.size());
    }
    s.contextualHeader = true;
    return withSelections(s, {s.marks[selected].px});
}

void painterOnce(BankBuilder &b)
{
    // One click on the painter carries the format to the one shape clicked
    // next, which stays selected.
    b.add(FormatUnit, QStringLiteral("ribbon command + click on the slide"),
          QStringLiteral("矩形已选中。单击“开始”选项卡“剪贴板”组中的格式刷（刷子图标），然后单击圆形，将"
                         "矩形的格式复制到圆形上。"),
          {ribbonPick(b, paintedShapes({}, 0), QStringLiteral("单击格式刷（刷子图标）"), FormatPainterTool),
           clickOn(b, paintedShapes({}, 0), QStringLiteral("单击圆形"), Shape2Px),
           endStep(b, paintedShapes({1}, 1))});
}

void painterFromPainted(BankBuilder &b)
{
    // The circle carries the rectangle's format already: the painter takes
    // it from the circle to the star.
    b.add(FormatUnit, QStringLiteral("ribbon command + click on the slide"),
          QStringLiteral("圆形已选中。使用“开始”选项卡中的格式刷（刷子图标），将圆形的格式复制到星形上。"),
          {ribbonPick(b, paintedShapes({1}, 1), QStringLiteral("单击格式刷（刷子图标）"),
                      FormatPainterTool),
           clickOn(b, paintedShapes({1}, 1), QStringLiteral("单击星形"), Shape3Px),
           endStep(b, paintedShapes({1, 2}, 2))});
}

void painterKept(BankBuilder &b)
{
    // A double-click keeps the painter for one shape after another until
    // Esc, or a click on the painter, puts it down. The double-click is
    // taken on a target over the painter's button, which a single click
    // leaves as it is. Its second release comes after the step has moved
    // on: the shapes are taken as the press of the button on them (second
    // targets), and the steps that wait for them have no target of their
    // own to take that release.
    const QRect painter = ribbonPx(HomeTab, FormatPainterTool % 100);
    RecordBuilder kept =
        clickOn(b, paintedShapes({}, 0), QStringLiteral("双击格式刷（刷子图标）"), painter);
    kept.action(QStringLiteral("0002"));
    // While it is kept the painter's button shows pressed: the screen's own
    // ribbon, which the window's strip of the tab would cover.
    const auto paint = [&](Scene s, const QString &hint, const QRect &shape) {
        s.formatPainterOn = true;
        return step(b, s, hint).action(QStringLiteral("0001")).secondTarget(tw(shape));
    };
    const Scene done = paintedShapes({1, 2}, 2);
    Scene putDown = done;
    putDown.formatPainterOn = true;
    b.add(FormatUnit, QStringLiteral("double-click + second-target presses + key or click"),
          QStringLiteral(
              "矩形已选中。双击“开始”选项卡“剪贴板”组中的格式刷（刷子图标），依次单击圆形和"
              "星形，将矩形的格式复制到这两个形状上，然后再次单击格式刷（或按Esc键）结束"
              "格式刷。"),
          {kept, paint(paintedShapes({}, 0), QStringLiteral("单击圆形"), Shape2Px),
           paint(paintedShapes({1}, 1), QStringLiteral("单击星形"), Shape3Px),
           step(b, putDown, QStringLiteral("单击格式刷或按Esc键"))
               .action(QStringLiteral("0001"))
               .target(tw(painter))
               .keySlot(1, 6027),
           endStep(b, done)});
}

// ---- 分栏 ------------------------------------------------------------------

constexpr int ColumnsTool = 146;

// The body listing the sales offices, more lines than its placeholder
// holds in one column.
Scene officesList(int columns)
{
    Scene s = bodyChosen();
    s.title = QStringLiteral("销售网点");
    s.body = {QStringLiteral("北京"), QStringLiteral("上海"), QStringLiteral("广州"),
              QStringLiteral("深圳"), QStringLiteral("杭州"), QStringLiteral("成都")};
    s.lineSpacing = 0.9;
    s.bodyColumns = columns;
    return s;
}

void columnsFromRibbon(BankBuilder &b)
{
    addOnePick(b, {officesList(1), officesList(2), ColumnsTool, QStringLiteral("两栏"),
                   QStringLiteral("单击“分栏”，选择“两栏”"),
                   QStringLiteral("正文占位符已选中。单击“开始”选项卡“段落”组中的“分栏”按钮，"
                                  "选择“两栏”，将正文分为两栏。")});
}

// The 分栏 dialog (更多栏...): the number of columns and the space between
// them.
const QRect ColumnCountBox(84, 44, 100, 24);
constexpr QPoint ColumnsDialogAt(300, 200);

art::Dialog columnsDialog(const QString &count)
{
    return art::Dialog{QStringLiteral("分栏"),
                       {},
                       0,
                       {Mark{Mark::Label, QRect(24, 44, 60, 24), QStringLiteral("数量(N)：")},
                        Mark{Mark::Box, ColumnCountBox, count},
                        Mark{Mark::Label, QRect(24, 78, 60, 24), QStringLiteral("间距(S)：")},
                        Mark{Mark::Box, QRect(84, 78, 100, 24), QStringLiteral("0 厘米")}},
                       QSize(260, 160)};
}

void columnsFromDialog(BankBuilder &b)
{
    const Scene s = officesList(1);
    b.add(FormatUnit, QStringLiteral("ribbon level-1 pick + dialog box"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡中的“分栏”按钮，选择“更多栏...”，在"
                         "“分栏”对话框中将数量设为2，然后单击“确定”。"),
          {ribbonPick(b, s, QStringLiteral("单击“分栏”，选择“更多栏...”"), ColumnsTool,
                      itemOf(ColumnsTool, QStringLiteral("更多栏..."))),
           dialogTypedThenOk(b, s, ColumnsDialogAt, columnsDialog({}), ColumnCountBox,
                             QStringLiteral("2"), QStringLiteral("2")),
           endStep(b, officesList(2))});
}

// ---- 项目符号和编号 --------------------------------------------------------

constexpr int BulletsArrow = 130;
constexpr int NumberingArrow = 132;
// Left of the question bar, which docks at the window's lower right and at
// small scales reaches further over the window.
constexpr QPoint BulletsDialogAt(40, 110);
const QRect StartNumberBox(316, 244, 100, 24);

// The kinds a page of the 项目符号和编号 dialog offers, four to a row.
QStringList bulletKinds(bool numbering)
{
    return (numbering ? QStringLiteral("无|1. 2. 3.|1) 2) 3)|I. II. III.|A. B. C.|a) b) c)|"
                                       "a. b. c.|i. ii. iii.")
                      : QStringLiteral("无|•|○|■|□|◆|➢|✓"))
        .split(u'|');
}

// The cell of kind i on the dialog's page.
QRect bulletCell(int i)
{
    return QRect(24 + (i % 4) * 98, 68 + (i / 4) * 78, 90, 70);
}

// The dialog as it opens from the arrow of 项目符号 or 编号, on the page of
// the bullets or the numbers, the kind `chosen` framed as the choice (none:
// the body's own), and the start number's box showing `start`.
art::Dialog bulletsDialog(bool numbering, const QString &chosen, const QString &start)
{
    art::Dialog d{QStringLiteral("项目符号和编号"), {}, 0, {}, QSize(440, 340)};
    const QStringList kinds = bulletKinds(numbering);
    for (int i = 0; i < kinds.size(); ++i) {
        d.marks += mark(Mark::Box, bulletCell(i), kinds[i]);
        if (kinds[i] == chosen)
            d.marks += mark(Mark::Dashed, bulletCell(i).adjusted(-3, -3, 3, 3));
    }
    d.marks += mark(Mark::Label, QRect(24, 244, 60, 24), QStringLiteral("大小(S)："));
    d.marks += mark(Mark::Box, QRect(84, 244, 110, 24), QStringLiteral("100 %字高"));
    // the start number is the numbers' alone: greyed for bullets
    d.marks += mark(Mark::Label, QRect(222, 244, 94, 24), QStringLiteral("起始编号(T)："));
    Mark startBox = mark(Mark::Box, StartNumberBox, numbering ? start : QStringLiteral("1"));
    startBox.disabled = !numbering;
    d.marks += startBox;
    return d;
}

QRect bulletCellOf(bool numbering, const QString &kind)
{
    return bulletCell(int(bulletKinds(numbering).indexOf(kind)));
}

void numberingStart(BankBuilder &b)
{
    // The dialog opens on 编号 from its arrow: the kind clicked, then the
    // start typed in its box (emptied), then 确定 or Enter.
    const QString kind = QStringLiteral("1. 2. 3.");
    const Scene s = bodyChosen();
    Scene e = s;
    e.bullet = QStringLiteral("1.");
    e.numberFrom = 5;
    b.add(FormatUnit, QStringLiteral("ribbon level-1 pick + dialog cell + typed value"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡中“编号”按钮右侧的箭头，选择“项目符号"
                         "和编号...”，在对话框中选择“1. 2. 3.”，将起始编号设为5，然后单击"
                         "“确定”。"),
          {ribbonPick(b, s, QStringLiteral("单击“编号”右侧的箭头，选择“项目符号和编号...”"),
                      NumberingArrow,
                      itemOf(NumberingArrow, QStringLiteral("项目符号和编号..."))),
           dialogClick(b, s, BulletsDialogAt, bulletsDialog(true, {}, QStringLiteral("1")),
                       bulletCellOf(true, kind), QStringLiteral("单击“1. 2. 3.”")),
           dialogTypedThenOk(b, s, BulletsDialogAt, bulletsDialog(true, kind, {}), StartNumberBox,
                             QStringLiteral("5"), QStringLiteral("5")),
           endStep(b, e)});
}

void bulletFromDialog(BankBuilder &b)
{
    const QString kind = QStringLiteral("◆");
    const Scene s = bodyChosen();
    Scene e = s;
    e.bullet = kind;
    b.add(FormatUnit, QStringLiteral("ribbon level-1 pick + dialog cell + OK"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡中“项目符号”按钮右侧的箭头，选择"
                         "“项目符号和编号...”，在对话框中选择菱形项目符号“◆”，然后单击"
                         "“确定”。"),
          {ribbonPick(b, s, QStringLiteral("单击“项目符号”右侧的箭头，选择“项目符号和编号...”"),
                      BulletsArrow, itemOf(BulletsArrow, QStringLiteral("项目符号和编号..."))),
           dialogClick(b, s, BulletsDialogAt, bulletsDialog(false, {}, {}),
                       bulletCellOf(false, kind), QStringLiteral("单击“◆”")),
           dialogDefaultButton(b, s, BulletsDialogAt, bulletsDialog(false, kind, {}),
                               art::dialogButton(bulletsDialog(false, kind, {}), 0),
                               QStringLiteral("确定")),
           endStep(b, e)});
}

void numberingFromGallery(BankBuilder &b)
{
    // The gallery under 编号's arrow; the button itself sets the first of
    // its kinds, 1. 2. 3., as well.
    constexpr int NumberingButton = 131;
    const QString kind = QStringLiteral("1. 2. 3.");
    const Scene s = bodyChosen();
    Scene e = s;
    e.bullet = QStringLiteral("1.");
    b.add(FormatUnit, QStringLiteral("ribbon gallery pick + split button's upper half"),
          QStringLiteral("正文占位符已选中。单击“开始”选项卡“段落”组中“编号”按钮右侧的箭头，选择"
                         "“1. 2. 3.”，为正文各段添加编号。"),
          {ribbonPick(b, s, QStringLiteral("单击“编号”右侧的箭头，选择“1. 2. 3.”"), NumberingArrow,
                      itemOf(NumberingArrow, kind))
               .descriptor(4, desc(NumberingButton)),
           endStep(b, e)});
}

// ---- 更改大小写 ------------------------------------------------------------

constexpr int ChangeCaseTool = 121;

void capitaliseEachWord(BankBuilder &b)
{
    Scene s = titleChosen();
    s.title = QStringLiteral("annual sales report");
    Scene e = s;
    e.title = QStringLiteral("Annual Sales Report");
    addOnePick(
        b, {s, e, ChangeCaseTool, QStringLiteral("每个单词首字母大写"),
            QStringLiteral("单击“Aa”，选择“每个单词首字母大写”"),
            QStringLiteral("标题占位符已选中。单击“开始”选项卡“字体”组中的“Aa”按钮（更改大小写），"
                           "选择“每个单词首字母大写”。")});
}

// ---- 下划线 ----------------------------------------------------------------

constexpr int FontLauncher = 128;

void wavyUnderline(BankBuilder &b)
{
    // The font dialog from its launcher; a click on the underline box drops
    // its list of styles down under it (the pop-up of the styles, its own
    // hot spots), the pick closes it; then 确定, or Enter.
    const QString wave = QStringLiteral("波浪线");
    const FontDialogState open;
    FontDialogState picked = open;
    picked.underline = wave;
    Scene s = titleChosen();
    s.title = QStringLiteral("年度工作总结");
    Scene e = s;
    e.titleUnderline = wave;
    RecordBuilder list = step(b, s, QStringLiteral("单击“下划线线型”框，选择波浪线"));
    list.noPressAdvance()
        .action(QStringLiteral("7000"))
        .image(1, FontDialogAt.x() * 15, FontDialogAt.y() * 15, b.dialogId(fontDialog(open)))
        .secondTarget(tw(UnderlineBox.translated(FontDialogAt)))
        .descriptor(1, desc(art::UnderlineStyleList, itemOf(art::UnderlineStyleList, wave)));
    b.add(
        FormatUnit, QStringLiteral("dialog launcher + screen pop-up panel + OK"),
        QStringLiteral("标题占位符已选中。单击“开始”选项卡“字体”组右下角的按钮，打开“字体”对话框，"
                       "将“下划线线型”设为波浪线，然后单击“确定”。"),
        {ribbonPick(b, s, QStringLiteral("单击“字体”组右下角的按钮"), FontLauncher), list,
         fontDialogOk(b, s, picked), endStep(b, e)});
}

// ---- 日期和时间, 幻灯片编号 ----------------------------------------------

constexpr int HeaderFooterTool = 220;
constexpr int DateTimeTool = 222;
constexpr int SlideNumberTool = 228;

// The first step of a question of the header and footer dialog: `tool`
// as the task names it, or `other`, another of the buttons that open the
// dialog outside text (页眉和页脚, 日期和时间, 幻灯片编号).
RecordBuilder headerFooterOpen(BankBuilder &b, const Scene &s, int tool, int other)
{
    const QString name =
        tool == SlideNumberTool ? QStringLiteral("幻灯片编号") : QStringLiteral("页眉和页脚");
    return ribbonPick(b, s, QStringLiteral("单击“插入”选项卡中的“") + name + QStringLiteral("”"),
                      tool)
        .descriptor(4, desc(other));
}

void fixedDateEverywhere(BankBuilder &b)
{
    // 固定 offers its box once 日期和时间 is ticked; the date typed there
    // stands on every slide as typed. Enter in the box presses 全部应用,
    // the default button.
    const Scene s = onTab(art::slideScene(2), InsertTab);
    const QString date = QStringLiteral("2026年12月20日");
    HeaderFooterState dated;
    dated.date = true;
    HeaderFooterState fixed = dated;
    fixed.fixedDate = true;
    const art::Dialog typing = headerFooterDialog(fixed);
    Scene e = s;
    e.footDate = date;
    b.add(
        FormatUnit,
        QStringLiteral("ribbon command + dialog tick + choice + typed box + default button"),
        QStringLiteral("单击“插入”选项卡中的“页眉和页脚”，在“页眉和页脚”对话框中勾选“日期和时间”，"
                       "选择“固定”，在其下的框中输入“2026年12月20日”，然后单击“全部应用”。"),
        {headerFooterOpen(b, s, HeaderFooterTool, DateTimeTool),
         dialogClick(b, s, HeaderFooterAt, headerFooterDialog({}), HeaderFooterDateTick,
                     QStringLiteral("勾选“日期和时间”")),
         dialogClick(b, s, HeaderFooterAt, headerFooterDialog(dated), HeaderFooterFixedChoice,
                     QStringLiteral("选择“固定”")),
         dialogTypedThenButton(b, s, HeaderFooterAt, typing, boxText(HeaderFooterFixedBox), date,
                               date, art::dialogButton(typing, 0), ConfirmedBy::EnterOrClick),
         endStep(b, e)});
}

void numbersOffTitleSlide(BankBuilder &b)
{
    // The two boxes in either order: 标题幻灯片中不显示 first (step 2's
    // second target) leads to step 4, which asks for the number's.
    const Scene s = onTab(art::slideScene(3), InsertTab);
    HeaderFooterState numbered;
    numbered.number = true;
    HeaderFooterState offTitle;
    offTitle.notOnTitleSlide = true;
    HeaderFooterState both = numbered;
    both.notOnTitleSlide = true;
    const art::Dialog done = headerFooterDialog(both);
    const QRect offTitleTick = HeaderFooterNotOnTitleTick.translated(HeaderFooterAt);
    Scene e = s;
    e.footNumber = QStringLiteral("3");
    e.footOffTitleSlide = true;
    b.add(
        FormatUnit,
        QStringLiteral("ribbon command + dialog ticks in either order + default button"),
        QStringLiteral("单击“插入”选项卡中的“幻灯片编号”，在“页眉和页脚”对话框中勾选“幻灯片编号”和"
                       "“标题幻灯片中不显示”，然后单击“全部应用”，为除标题幻灯片外的所有幻灯片添加"
                       "编号。"),
        {headerFooterOpen(b, s, SlideNumberTool, HeaderFooterTool),
         dialogClick(b, s, HeaderFooterAt, headerFooterDialog({}), HeaderFooterNumberTick,
                     QStringLiteral("勾选“幻灯片编号”"))
             .secondTarget(tw(offTitleTick), RecordBuilder::jumpChar(4)),
         dialogClick(b, s, HeaderFooterAt, headerFooterDialog(numbered), HeaderFooterNotOnTitleTick,
                     QStringLiteral("勾选“标题幻灯片中不显示”"))
             .target(tw(offTitleTick), RecordBuilder::jumpChar(5)),
         dialogClick(b, s, HeaderFooterAt, headerFooterDialog(offTitle), HeaderFooterNumberTick,
                     QStringLiteral("勾选“幻灯片编号”")),
         dialogDefaultButton(b, s, HeaderFooterAt, done, art::dialogButton(done, 0),
                             QStringLiteral("全部应用")),
         endStep(b, e)});
}

} // namespace

void kit::addUnit8(BankBuilder &b)
{
    for (const OnePick &q : onePicks())
        addOnePick(b, q);
    for (auto add : {demoteLine, promoteLine, spaceBefore, spaceAfter, painterOnce,
                     painterFromPainted, columnsFromRibbon, columnsFromDialog, numberingStart,
                     bulletFromDialog, capitaliseEachWord, wavyUnderline, fixedDateEverywhere,
                     numbersOffTitleSlide, painterKept, numberingFromGallery})
        add(b);
}

} // namespace samplebank
