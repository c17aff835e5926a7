// The unit of text, continued: text boxes, paragraphs (alignment and line
// spacing), bullets and numbering, symbols, the date and the slide number,
// and the whole header and footer dialog.

#include "questionkit.h"

#include "layoutsource.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace samplebank {

namespace {

using namespace kit;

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
    // The title slide holds its title alone: the box is drawn under it and
    // typed into at once, the caret in it as the drag ends.
    Scene s = base();
    s.showBody = false;
    const Scene ins = onTab(s, InsertTab);
    const QRect drawn(332, 352, 240, 40);
    const QRect from(drawn.topLeft() - QPoint(20, 14), QSize(40, 28));
    // let go just beyond the box's lower right corner
    const QRect to(drawn.bottomRight() + QPoint(1, 1), QSize(30, 24));
    const QString text = QStringLiteral("2026年12月");
    Scene end = s;
    end.marks += textFrame(drawn, text);
    b.add(
        TextUnit, QStringLiteral("ribbon command + drawn box + typed text"),
        QStringLiteral("单击“插入”选项卡中“文本框”按钮的上半部分，在标题下方从左上向右下拖动鼠标，"
                       "绘制一个横排文本框，然后输入“2026年12月”。"),
        {ribbonPick(b, ins, QStringLiteral("单击“文本框”按钮的上半部分"), TextBoxTool),
         drawBox(b, ins, from, to, QStringLiteral("在标题下方从左上向右下拖动鼠标")),
         step(b, withNewBox(ins, drawn, {}), text)
             .action(QStringLiteral("0020"))
             .textBox(tw(drawn.adjusted(1, 1, -1, -1)))
             .expectedText(b.text(text))
             .textFormat(180, u'L', 0, 0, 0, 0),
         endStep(b, onTab(end, InsertTab))});
}

void textBoxUpright(BankBuilder &b)
{
    // The lower half of the button drops its two kinds down; the box is
    // drawn right of the lines of the text, tall and narrow.
    const Scene s = onTab(art::slideScene(2), InsertTab);
    const QRect drawn(612, 276, 40, 130);
    const QRect from(drawn.topLeft() - QPoint(14, 14), QSize(28, 28));
    const QRect to(drawn.bottomRight() - QPoint(14, 14), QSize(28, 28));
    b.add(TextUnit, QStringLiteral("ribbon level-1 pick + drawn box"),
          QStringLiteral("单击“插入”选项卡中“文本框”按钮的下半部分，选择“竖排文本框”，然后在幻灯片"
                         "右侧从上向下拖动鼠标，绘制一个竖排文本框。"),
          {ribbonPick(b, s, QStringLiteral("单击“文本框”按钮的下半部分，选择“竖排文本框”"),
                      TextBoxKinds, itemOf(TextBoxKinds, QStringLiteral("竖排文本框"))),
           drawBox(b, s, from, to, QStringLiteral("在幻灯片右侧从上向下拖动鼠标")),
           endStep(b, withNewBox(s, drawn, {}, true))});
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
        {ribbonPick(b, s, QStringLiteral("单击“段落”组右下角的按钮"), ParagraphLauncher),
         dialogClick(b, s, ParagraphAt, paragraphDialog(left, single), ParagraphAlignBox,
                     QStringLiteral("单击“对齐方式”框")),
         dialogClick(b, s, ParagraphAt, paragraphDialog(left, single, alignList),
                     drawnMenuEntry(alignList, aligns[1]), QStringLiteral("选择“居中”")),
         dialogClick(b, s, ParagraphAt, paragraphDialog(aligns[1], single), ParagraphSpacingBox,
                     QStringLiteral("单击“行距”框")),
         dialogClick(b, s, ParagraphAt, paragraphDialog(aligns[1], single, spacingList),
                     drawnMenuEntry(spacingList, spacings[1]), QStringLiteral("选择“1.5 倍行距”")),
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
    // A right-click on the selected text opens the text's menu where it
    // lands: the target is a square round the menu's corner on the first
    // line, so that the menu stands beside the lines and its 编号 sub-menu
    // right of it, clear of the question bar at the lower right.
    const Scene s = bodyChosen();
    const QRect line = geo::bodyText(s, QStringLiteral("全年工作回顾"));
    // right of the line's text, inside the placeholder: the menu stands
    // clear of the lines
    const QRect click(line.right() + 8, line.top() - 6, 50, line.height() + 12);
    const Mark menu = drawnMenu(click.center(), 170,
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
          QStringLiteral(
              "正文占位符已选中。右键单击正文第1行文字的右侧，在快捷菜单中选择“编号”→“1) 2) 3)”，"
              "为正文各段添加编号。"),
          {step(b, s, QStringLiteral("右键单击正文第1行文字的右侧"))
               .action(QStringLiteral("9002"))
               .target(tw(click)),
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

// The steps from the symbol chosen in `subset` to the end: 插入 puts it
// in at the caret and leaves the dialog open, 关闭 closes it.
QList<RecordBuilder> insertSymbol(BankBuilder &b, const QString &subset, const QString &symbol)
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
                                         QStringLiteral("插入")),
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
    steps += insertSymbol(b, QStringLiteral("其他符号"), QStringLiteral("★"));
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
    steps += insertSymbol(b, arrows, QStringLiteral("→"));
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
        {ribbonPick(b, s, QStringLiteral("单击“插入”选项卡中的“日期和时间”"), DateTimeTool),
         dialogClick(b, s, at, dialog(0, false), wantedRow, QStringLiteral("选择“2026年12月16日”")),
         dialogClick(b, s, at, dialog(1, false), autoUpdate, QStringLiteral("勾选“自动更新”")),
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

// The unit's further questions in order, after the unit's first ones in
// the question table; their numbers are the candidate's record of them, so
// new ones go at the end.
// clang-format off
const QuestionFn TextQuestions[] = {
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

void addTextQuestions(BankBuilder &b)
{
    for (QuestionFn fn : TextQuestions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
