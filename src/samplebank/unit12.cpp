// The unit of tables: inserting one, its style, its rows and columns, its
// merged cells and its borders, by the table's own tabs (设计 and 布局) and
// by the menu of its cells.

#include "artkit.h"
#include "questionkit.h"

#include <QPainter>

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int TableUnit = 12;

// The table design tab's buttons, by their hot spots: the style gallery's
// seven cells on the ribbon and the arrow that expands it, and 边框.
constexpr int TableTab = art::TableDesignTab;
constexpr int FirstStyleTool = TableTab * 100 + 7;
constexpr int StyleGalleryArrow = TableTab * 100 + 15;
constexpr int BordersTool = TableTab * 100 + 17;
// 插入's 表格: the grid of ten columns and eight rows, then 插入表格....
constexpr int TableTool = 204;
constexpr int GridColumns = 10;
constexpr int InsertTableItem = 81;

// ---- the table ------------------------------------------------------------

constexpr int ColumnWidth = 96;
constexpr int RowHeight = 30;
// The table's upper edge on the slide, under the title; the sales table's
// left edge, where it stands centred, and a column added on its right
// reaches the slide's right edge.
constexpr int TableTop = 276;
constexpr int SalesTableLeft = 308;

// A table on the slide as the editor draws it: its cells' texts row by row,
// its style (a place in the style gallery; -1 none, white cells with no
// lines), the borders 边框 drew over it, the cells merged into one and
// those shown selected (columns and rows, from 0), and the cell the caret
// stands in.
struct Table
{
    int columns = 3;
    int rows = 3;
    QStringList texts;
    int style = 1;
    QString borders;
    QRect merged;
    QRect selected;
    QPoint caret{-1, -1};
    // its left edge on the screen: a table is inserted centred on the slide
    int left = SalesTableLeft;
};

QRect tablePx(const Table &t)
{
    return QRect(t.left, TableTop, t.columns * ColumnWidth, t.rows * RowHeight);
}

// Cells (columns and rows) of t to the rectangle they cover on the screen.
QRect cellsPx(const Table &t, const QRect &cells)
{
    return QRect(t.left + cells.left() * ColumnWidth, TableTop + cells.top() * RowHeight,
                 cells.width() * ColumnWidth, cells.height() * RowHeight);
}

QRect cellPx(const Table &t, int column, int row)
{
    return cellsPx(t, QRect(column, row, 1, 1));
}

QImage tablePicture(const Table &t)
{
    const QRect whole(QPoint(0, 0), tablePx(t).size());
    QImage image(whole.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool styled = t.style >= 0;
    const art::TableStyle look = art::tableStyle(std::max(0, t.style));
    const auto cell = [](int column, int row) {
        return QRect(column * ColumnWidth, row * RowHeight, ColumnWidth, RowHeight);
    };
    for (int row = 0; row < t.rows; ++row) {
        if (styled)
            p.fillRect(QRect(0, row * RowHeight, whole.width(), RowHeight),
                       row == 0 ? look.header : row % 2 ? look.band : look.otherBand);
    }
    // the style's white lines between the cells, but not across a merged
    // cell
    const QPoint corner = tablePx(t).topLeft();
    const QRect merged = t.merged.isEmpty() ? QRect() : cellsPx(t, t.merged).translated(-corner);
    if (styled) {
        p.setPen(QPen(Qt::white, 1));
        for (int c = 1; c < t.columns; ++c)
            for (int row = 0; row < t.rows; ++row) {
                const QRect r = cell(c, row);
                if (!merged.contains(r.center()) || !merged.contains(r.center() - QPoint(ColumnWidth, 0)))
                    p.drawLine(r.topLeft(), r.bottomLeft());
            }
        for (int row = 1; row < t.rows; ++row)
            p.drawLine(0, row * RowHeight, whole.width(), row * RowHeight);
    }
    // the texts: the header row bold and white on a style's colour
    p.setFont(art::slideFont(QString(), 14));
    for (int row = 0; row < t.rows; ++row)
        for (int c = 0; c < t.columns; ++c) {
            const QString text = t.texts.value(row * t.columns + c);
            if (text.isEmpty())
                continue;
            QRect r = cell(c, row);
            int align = Qt::AlignVCenter | Qt::AlignLeft;
            if (!merged.isEmpty() && r.topLeft() == merged.topLeft()) {
                r = merged;
                align = Qt::AlignCenter;
            }
            QFont f = art::slideFont(QString(), 14, styled && row == 0);
            p.setFont(f);
            p.setPen(styled && row == 0 ? Qt::white : art::TextColour);
            art::drawCaption(p, r.adjusted(8, 0, -6, 0), align, text);
        }
    // the borders 边框 sets: black lines round every cell, or round the
    // table alone
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    if (t.borders == QStringLiteral("所有框线")) {
        for (int c = 1; c < t.columns; ++c)
            p.drawLine(c * ColumnWidth, 0, c * ColumnWidth, whole.height());
        for (int row = 1; row < t.rows; ++row)
            p.drawLine(0, row * RowHeight, whole.width(), row * RowHeight);
    }
    if (!t.borders.isEmpty())
        p.drawRect(whole.adjusted(0, 0, -1, -1));
    // the cells selected, under a grey veil as the editor lays it: it dims
    // a light cell and pales a dark one (a style's header), so the choice
    // shows on either; the caret after its cell's text
    if (!t.selected.isEmpty())
        p.fillRect(cellsPx(t, t.selected).translated(-corner), QColor(0xa0, 0xa0, 0xa0, 120));
    if (t.caret.x() >= 0) {
        const QRect r = cell(t.caret.x(), t.caret.y());
        const QString text = t.texts.value(t.caret.y() * t.columns + t.caret.x());
        const int x = r.left() + 8 + QFontMetrics(art::slideFont(QString(), 14)).horizontalAdvance(text) + 1;
        p.setPen(QPen(art::TextColour, 1));
        p.drawLine(x, r.top() + 7, x, r.bottom() - 7);
    }
    return image;
}

Mark tableMark(const Table &t)
{
    Mark m;
    m.kind = Mark::Photo;
    m.px = tablePx(t);
    m.text = QStringLiteral("表格");
    m.picture = tablePicture(t);
    return m;
}

// The slide of the region's sales, its table as t shows it, selected (its
// frame and handles round it) with the table's 设计 tab in front.
Scene tableSlide(const Table &t)
{
    Scene s = base();
    s.title = QStringLiteral("各地区销售情况");
    s.showBody = false;
    s.ribbonTab = TableTab;
    s.marks += tableMark(t);
    return withSelections(s, {tablePx(t)});
}

// The sales by region and quarter, three columns and three rows.
Table salesTable()
{
    Table t;
    t.texts = QStringLiteral("地区|第一季度|第二季度|华东|128|135|华北|96|110").split(u'|');
    return t;
}

// ---- the table's tabs and the cells' menu --------------------------------

// A step showing s, the table's 设计 tab in front, that picks tool (and
// its entry) there.
RecordBuilder designPick(BankBuilder &b, const Scene &s, const QString &hintText, int tool,
                         int item = 0)
{
    return step(b, s, hintText)
        .contextTab(TableTab - 10)
        .action(QStringLiteral("7000"))
        .descriptor(1, desc(tool, item));
}

// A step showing s that clicks the 布局 header beside the 设计 header of
// the table's tools (the window strip of 设计 draws it; its layout has no
// hot spot there).
RecordBuilder layoutHeaderClick(BankBuilder &b, const Scene &s)
{
    return step(b, s, QStringLiteral("单击“布局”选项卡"))
        .contextTab(TableTab - 10)
        .action(QStringLiteral("0001"))
        .target(tw(art::tableLayoutHeader()));
}

// A step showing s with the 布局 tab in front that clicks its button
// `name`. The step names no tab: the strip laid over the screen is the
// 布局 tab's, its button the target.
RecordBuilder layoutButtonClick(BankBuilder &b, const Scene &s, const QString &name)
{
    QStringList captions;
    const QImage strip = art::tableLayoutStrip(&captions);
    return step(b, s, QStringLiteral("单击“%1”").arg(name))
        .image(1, 0, 0, b.pictureId(strip, captions))
        .action(QStringLiteral("0001"))
        .target(tw(art::tableLayoutButton(name)));
}

// The question's end, the 布局 tab still in front over the table as s shows
// it.
RecordBuilder endOnLayoutTab(BankBuilder &b, const Scene &s)
{
    QStringList captions;
    const QImage strip = art::tableLayoutStrip(&captions);
    return endStep(b, s).image(1, 0, 0, b.pictureId(strip, captions));
}

// The menu of a table's cells, opened by a right-click on them, and the
// sub-menu of its 插入.
// The menu stands above the status bar: where it would reach below it, it
// opens upwards from the click, as the editor keeps a menu on the screen.
Mark cellMenu(QPoint click)
{
    const QStringList entries = QStringLiteral("剪切|复制|粘贴|-|插入 ▸|删除列|删除行|合并单元格|"
                                               "拆分单元格...|-|设置形状格式...|新建批注")
                                    .split(u'|');
    constexpr int StatusBarTop = 576;
    const int height = art::menuHeight(entries);
    const int top = click.y() + height > StatusBarTop ? click.y() - height : click.y();
    // narrow enough to stay clear of the question bar docked at the window's
    // lower right
    return drawnMenu(QPoint(click.x(), top), 140, entries);
}

// The sub-menu opens on the menu's left, as the editor opens one where the
// room on the right is taken (here by the question bar docked at the
// window's lower right).
Mark insertMenu(const Mark &menu)
{
    constexpr int width = 130;
    const QRect insert = drawnMenuEntry(menu, QStringLiteral("插入 ▸"));
    return drawnMenu(QPoint(menu.px.left() - width, insert.top() - 3), width,
                     QStringLiteral("在左侧插入列|在右侧插入列|在上方插入行|在下方插入行")
                         .split(u'|'));
}

// Where a right-click on cells opens their menu: anywhere on them; the menu
// is drawn with its corner at their middle, where the guided frame leads.
QPoint menuCorner(const QRect &cells)
{
    return cells.center() + QPoint(0, 4);
}

// ---- 插入表格 --------------------------------------------------------------

// The 插入表格 dialog as it opens: 5 columns and 2 rows; here with the box
// of the columns as `columns` shows it and the box of the rows as `rows`.
const QRect ColumnsBox(84, 44, 100, 24);
const QRect RowsBox(84, 78, 100, 24);
constexpr QPoint InsertTableAt(300, 200);

art::Dialog insertTableDialog(const QString &columns, const QString &rows)
{
    return art::Dialog{QStringLiteral("插入表格"),
                       {},
                       0,
                       {Mark{Mark::Label, QRect(24, 44, 60, 24), QStringLiteral("列数：")},
                        Mark{Mark::Box, ColumnsBox, columns},
                        Mark{Mark::Label, QRect(24, 78, 60, 24), QStringLiteral("行数：")},
                        Mark{Mark::Box, RowsBox, rows}},
                       QSize(260, 160)};
}

void insertTableByDialog(BankBuilder &b)
{
    // The task names the dialog: 插入表格..., the columns typed, the rows
    // typed, then 确定 (or Enter). The columns are taken as they are typed,
    // so that the rows' box is reached however a hand goes there: Tab, as
    // the editor moves on, or a click on the box. The grid's 4×3 gives the
    // same table at once and ends the question.
    const Table inserted = [] {
        Table t;
        t.columns = 4;
        t.rows = 3;
        t.left = geo::slide().center().x() + 1 - t.columns * ColumnWidth / 2;
        return t;
    }();
    Scene s = emptySlide();
    Scene tab = onTab(s, InsertTab);
    Scene e = emptySlide();
    e.showBody = false;
    e.marks += tableMark(inserted);
    e = withSelections(e, {tablePx(inserted)});
    e.ribbonTab = TableTab;
    const int grid = (inserted.rows - 1) * GridColumns + inserted.columns;
    b.add(TableUnit, QStringLiteral("tab header + ribbon level-1 pick + dialog boxes"),
          QStringLiteral("在新幻灯片中插入一个4列3行的表格：单击“插入”选项卡中的“表格”按钮，选择"
                         "“插入表格...”，在对话框中将列数设为4、行数设为3，然后单击“确定”。"),
          {headerClick(b, s, InsertTab, HomeTab),
           step(b, tab, QStringLiteral("单击“表格”，选择“插入表格...”"))
               .mainTab(InsertTab)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(TableTool, InsertTableItem))
               .descriptor(4, desc(TableTool, grid, 0, RecordBuilder::jumpChar(5))),
           inEditorFace(step(b, tab, QStringLiteral("4"))
                            .action(QStringLiteral("0020"))
                            .image(1, InsertTableAt.x() * 15, InsertTableAt.y() * 15,
                                   b.dialogId(insertTableDialog({}, QStringLiteral("2"))))
                            .textBox(tw(boxText(ColumnsBox).translated(InsertTableAt)))
                            .expectedText(b.text(QStringLiteral("4")))),
           dialogTypedThenOk(b, tab, InsertTableAt, insertTableDialog(QStringLiteral("4"), {}),
                             RowsBox, QStringLiteral("3"), QStringLiteral("3")),
           endStep(b, e)});
}

// ---- 表格样式 --------------------------------------------------------------

// A question that gives the selected table style `place` of the gallery's
// first row: its cell on the ribbon, or the same cell once the gallery's
// arrow expands it.
void tableStyleQuestion(BankBuilder &b, const Table &before, int place, const QString &task)
{
    Table after = before;
    after.style = place;
    const QString name = art::tableStyle(place).name;
    b.add(TableUnit, QStringLiteral("ribbon gallery pick"), task,
          {designPick(b, tableSlide(before),
                      QStringLiteral("单击“表格样式”库中的第%1种样式（%2）").arg(place + 1).arg(name),
                      FirstStyleTool + place)
               .descriptor(4, desc(StyleGalleryArrow, place + 1)),
           endStep(b, tableSlide(after))});
}

void styleFromRibbon(BankBuilder &b)
{
    tableStyleQuestion(
        b, salesTable(), 2,
        QStringLiteral("表格已选中。在表格的“设计”选项卡中，将表格的样式设为“表格样式”库中"
                       "的中度样式 2 - 强调 2（第3种样式）。"));
}

void styleGreen(BankBuilder &b)
{
    Table t = salesTable();
    t.style = 3;
    tableStyleQuestion(
        b, t, 6,
        QStringLiteral("表格已选中。在表格的“设计”选项卡中，单击“表格样式”库中的"
                       "中度样式 2 - 强调 6（绿色），更改表格的样式。"));
}

void styleFromExpandedGallery(BankBuilder &b)
{
    // The light styles stand in the expanded gallery alone, under the row
    // the ribbon shows.
    constexpr int place = 8;
    const Table t = salesTable();
    Table e = t;
    e.style = place;
    const QString name = art::tableStyle(place).name;
    b.add(TableUnit, QStringLiteral("ribbon gallery arrow + expanded gallery pick"),
          QStringLiteral("表格已选中。在表格的“设计”选项卡中，单击“表格样式”库右下角的其他"
                         "按钮（▼），展开样式库，选择第二行的") +
              name + QStringLiteral("。"),
          {designPick(b, tableSlide(t),
                      QStringLiteral("单击其他按钮（▼），选择第二行第2种样式（%1）").arg(name),
                      StyleGalleryArrow, place + 1),
           endStep(b, tableSlide(e))});
}

// ---- 行和列 ----------------------------------------------------------------

Table withRowBelow(Table t)
{
    t.rows += 1;
    for (int c = 0; c < t.columns; ++c)
        t.texts.append(QString());
    return t;
}

Table withColumnRight(Table t, int after)
{
    QStringList texts;
    for (int row = 0; row < t.rows; ++row)
        for (int c = 0; c < t.columns; ++c) {
            texts.append(t.texts.value(row * t.columns + c));
            if (c == after)
                texts.append(QString());
        }
    t.texts = texts;
    t.columns += 1;
    return t;
}

void rowBelowFromLayout(BankBuilder &b)
{
    // The caret in the last row: 在下方插入 adds an empty row under it and
    // the caret goes to its first cell.
    Table t = salesTable();
    t.caret = QPoint(0, 2);
    Table e = withRowBelow(t);
    e.caret = QPoint(0, 3);
    b.add(TableUnit, QStringLiteral("drawn contextual tab + click target"),
          QStringLiteral("插入点位于表格最后一行的第一个单元格（华北）中。单击表格的“布局”选项卡，"
                         "单击“在下方插入”，在表格末尾添加一行。"),
          {layoutHeaderClick(b, tableSlide(t)),
           layoutButtonClick(b, tableSlide(t), QStringLiteral("在下方插入")),
           endOnLayoutTab(b, tableSlide(e))});
}

void columnRightFromMenu(BankBuilder &b)
{
    // The menu of the cell the caret stands in: 插入 → 在右侧插入列.
    Table t = salesTable();
    t.caret = QPoint(2, 0);
    Table e = withColumnRight(t, 2);
    e.caret = QPoint(3, 0);
    const QRect cell = cellPx(t, 2, 0);
    const Mark menu = cellMenu(menuCorner(cell));
    const Mark insert = insertMenu(menu);
    const Scene s = tableSlide(t);
    const Scene withMenu = withMark(s, menu);
    const Scene withInsert = withMark(withMenu, insert);
    b.add(TableUnit, QStringLiteral("right-click + drawn menu and sub-menu"),
          QStringLiteral("插入点位于表格第一行的最后一个单元格（第二季度）中。右键单击该单元格，在快捷菜单中选择"
                         "“插入”→“在右侧插入列”，在表格右侧添加一列。"),
          {step(b, s, QStringLiteral("右键单击第一行的最后一个单元格"))
               .action(QStringLiteral("9002"))
               .target(tw(cell)),
           step(b, withMenu, QStringLiteral("单击“插入”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(menu, QStringLiteral("插入 ▸")))),
           step(b, withInsert, QStringLiteral("单击“在右侧插入列”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(insert, QStringLiteral("在右侧插入列")))),
           endStep(b, tableSlide(e))});
}

// ---- 合并单元格 ------------------------------------------------------------

// The sales table under a title row of its own: three cells, the title in
// the first, selected.
Table titledTable()
{
    Table t = salesTable();
    t.rows = 4;
    t.texts = QStringList{QStringLiteral("上半年销售额（万元）"), {}, {}} + t.texts;
    t.selected = QRect(0, 0, 3, 1);
    return t;
}

Table merged(Table t)
{
    t.merged = t.selected;
    return t;
}

void mergeFromLayout(BankBuilder &b)
{
    const Table t = titledTable();
    b.add(TableUnit, QStringLiteral("drawn contextual tab + click target"),
          QStringLiteral("表格第一行的三个单元格已选中。单击表格的“布局”选项卡，单击“合并"
                         "单元格”，将它们合并为一个单元格。"),
          {layoutHeaderClick(b, tableSlide(t)),
           layoutButtonClick(b, tableSlide(t), QStringLiteral("合并单元格")),
           endOnLayoutTab(b, tableSlide(merged(t)))});
}

void mergeFromMenu(BankBuilder &b)
{
    // A right-click anywhere on the cells selected keeps them selected and
    // opens their menu.
    Table t = titledTable();
    t.texts[0] = QStringLiteral("销售统计");
    t.texts[3] = QStringLiteral("地区");
    t.selected = QRect(0, 0, 3, 1);
    const QRect cells = cellsPx(t, t.selected);
    const Mark menu = cellMenu(menuCorner(cells));
    const Scene s = tableSlide(t);
    b.add(TableUnit, QStringLiteral("right-click + drawn menu"),
          QStringLiteral("表格第一行的三个单元格已选中。右键单击选中的单元格，在快捷菜单中选择"
                         "“合并单元格”。"),
          {step(b, s, QStringLiteral("右键单击选中的单元格"))
               .action(QStringLiteral("9002"))
               .target(tw(cells)),
           step(b, withMark(s, menu), QStringLiteral("单击“合并单元格”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(menu, QStringLiteral("合并单元格")))),
           endStep(b, tableSlide(merged(t)))});
}

// ---- 边框 ------------------------------------------------------------------

// 边框's list as the editor drops it down under the button.
Mark bordersList()
{
    const QRect button = ribbonPx(TableTab, BordersTool % 100);
    return drawnMenu(QPoint(button.left(), button.bottom() + 1), 130,
                     QStringLiteral("无框线|所有框线|外侧框线|内部框线|上框线|下框线|左框线|"
                                    "右框线|内部横框线|内部竖框线|斜下框线|斜上框线")
                         .split(u'|'));
}

// A question that draws `borders` round the selected table t: 边框 on the
// design tab, then the entry. The steps name no tab: the screen's own
// design tab shows, its 边框 the target (the window's layout drops a
// palette of its own from it).
void bordersQuestion(BankBuilder &b, const Table &t, const QString &borders, const QString &task)
{
    Table e = t;
    e.borders = borders;
    const Mark list = bordersList();
    const Scene s = tableSlide(t);
    // the list is a picture of its own over the ribbon it drops down over
    const QImage listPicture = art::screen(withMark(s, list)).copy(list.px);
    b.add(TableUnit, QStringLiteral("ribbon button + drawn list"), task,
          {step(b, s, QStringLiteral("单击“边框”"))
               .action(QStringLiteral("0001"))
               .target(tw(ribbonPx(TableTab, BordersTool % 100))),
           step(b, s, QStringLiteral("单击“%1”").arg(borders))
               .image(1, list.px.left() * 15, list.px.top() * 15,
                      b.pictureId(listPicture, list.text.split(u'|')))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(list, borders))),
           endStep(b, tableSlide(e))});
}

void allBorders(BankBuilder &b)
{
    Table t = salesTable();
    t.style = -1;
    bordersQuestion(b, t, QStringLiteral("所有框线"),
                    QStringLiteral("表格已选中。在表格的“设计”选项卡中单击“边框”，选择"
                                   "“所有框线”，为表格的每个单元格加上框线。"));
}

void outsideBorders(BankBuilder &b)
{
    Table t = salesTable();
    t.style = -1;
    bordersQuestion(b, t, QStringLiteral("外侧框线"),
                    QStringLiteral("表格已选中。在表格的“设计”选项卡中单击“边框”，选择"
                                   "“外侧框线”，为表格四周加上框线。"));
}

} // namespace

void kit::addUnit12(BankBuilder &b)
{
    for (auto add : {insertTableByDialog, styleFromRibbon, styleGreen, styleFromExpandedGallery,
                     rowBelowFromLayout,
                     columnRightFromMenu, mergeFromLayout, mergeFromMenu, allBorders,
                     outsideBorders})
        add(b);
}

} // namespace samplebank
