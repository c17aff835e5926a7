// The unit of objects, links and media: what the 插入 tab puts on a slide
// besides text and pictures (charts, smart graphics, word art, audio and
// video), and what makes a slide lead somewhere else (hyperlinks and
// actions).

#include "questionkit.h"
#include "ribbonnames.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int ObjectsUnit = 5;

// The 插入 tab's buttons, by their hot spots.
constexpr int SmartGraphicTool = 208;
constexpr int ChartTool = 209;
constexpr int HyperlinkTool = 210;
constexpr int ActionTool = 211;
constexpr int VideoListTool = 212;
constexpr int AudioListTool = 215;
constexpr int WordArtTool = 218;
// Ctrl+K, the editor's key for 超链接.
constexpr int CtrlK = 6275;

// The contextual tabs of a chart and of a smart graphic, by the number a
// step record gives them (tab - 10).
constexpr int ChartDesignTab = 15;
constexpr int GraphicDesignTab = 17;

// Where a dialog of this unit stands: left of the question bar, which docks
// at the window's lower right, its foot above the hint in the notes pane.
inline constexpr QPoint DialogAt(150, 96);

QString radio(bool on, const QString &text)
{
    return (on ? QStringLiteral("● ") : QStringLiteral("○ ")) + text;
}

// The height of a row of a list drawn in a dialog (Mark::List), which
// draws its entries one under the other in the editor's face.
int listRow()
{
    return QFontMetrics(art::uiFont(12)).height();
}

// The row of entry i (from 0) of a list mark standing at list.
QRect listEntry(const QRect &list, int i)
{
    return QRect(list.left(), list.top() + i * listRow(), list.width(), listRow());
}

// A list mark's text: the entries, the one named chosen marked.
QString listText(const QStringList &entries, const QString &chosen)
{
    QStringList out;
    for (const QString &e : entries)
        out << (e == chosen ? u'*' + e : e);
    return out.join(u'|');
}

Scene insertTab(Scene s)
{
    return onTab(s, InsertTab);
}

// A step on the 插入 tab that picks tool (and its entries).
RecordBuilder insertPick(BankBuilder &b, const Scene &s, const QString &hintText, int tool,
                         int item1 = 0, int item2 = 0)
{
    return ribbonPick(b, insertTab(s), hintText, tool, item1, item2);
}

RecordBuilder dialogOk(BankBuilder &b, const Scene &s, const art::Dialog &d)
{
    return dialogDefaultButton(b, s, DialogAt, d, art::dialogButton(d, 0), d.foot.first());
}

// An insert dialog's OK step that a double-click on the list entry chosen
// answers too, as the editor inserts on one: the click before it chose the
// entry, and the second click of the double-click, on `entry` (in the
// dialog) now, goes on to step `inserted`.
RecordBuilder orDoubleClick(RecordBuilder ok, const QRect &entry, int inserted)
{
    ok.secondTarget(tw(entry.translated(DialogAt)), RecordBuilder::jumpChar(inserted));
    return ok;
}

// r with picture laid over the screen at `at` (design pixels) as its
// overlay k.
RecordBuilder withPicture(BankBuilder &b, RecordBuilder r, int k, QPoint at, const QImage &picture,
                          const QStringList &captions = {})
{
    r.image(k, at.x() * 15, at.y() * 15, b.pictureId(picture, captions));
    return r;
}

// The slide the objects are put on: a new slide of the title-only kind,
// its title typed.
Scene objectSlide()
{
    Scene s = emptySlide();
    s.title = QStringLiteral("销售数据");
    // the body is no placeholder any more (its prompt gone), and the title
    // keeps its place at the top
    s.body = {QStringLiteral(" ")};
    return s;
}

// The frame with handles the editor draws round a selected object, drawn
// as its own picture round an object of `size` (its handles reach 4 pixels
// out, so the picture stands 4 pixels up and left of the object).
QImage selectionFrame(QSize size)
{
    QImage image(size + QSize(8, 8), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(QRect(QPoint(4, 4), size).adjusted(0, 0, -1, -1));
    p.setBrush(Qt::white);
    const int w = size.width(), h = size.height();
    for (const QPoint c : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w, 0), QPoint(0, h / 2),
                           QPoint(w, h / 2), QPoint(0, h), QPoint(w / 2, h), QPoint(w, h)})
        p.drawRect(QRect(c + QPoint(4, 4) - QPoint(3, 3), QSize(6, 6)));
    return image;
}

// An object drawn on a white ground, with the selection frame round it when
// selected: the picture laid over the slide at place.topLeft() less 4.
QImage objectPicture(const QImage &object, bool selected)
{
    QImage image = selectionFrame(object.size());
    if (!selected)
        image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawImage(4, 4, object);
    return image;
}

// s with `object` standing on its slide at px. The window lays the object
// over the canvas as a picture of its own (with its selection frame), so the
// canvas leaves it out; the slide's miniature draws it where it stands.
Scene onSlide(Scene s, const QRect &px, const QImage &object)
{
    Mark m{Mark::Photo, QRect(px.topLeft(), object.size()), {}};
    m.picture = object;
    m.lifted = true;
    s.marks += m;
    return s;
}

// Makes the closing step of a question from the screen it shows.
auto closing(BankBuilder &b)
{
    return [&b](const Scene &on) { return endStep(b, on); };
}

// ---- 图表 ------------------------------------------------------------------

const QRect ChartPx(236, 262, 280, 168);
// The chart's data sheet, the small sheet the editor opens beside a new
// chart, above the question bar.
const QPoint DataSheetAt(520, 196);

const QStringList &chartCategories()
{
    static const QStringList c = QStringLiteral("最近|模板|柱形图|折线图|饼图|条形图|面积图|"
                                                "XY散点图|股价图|曲面图|雷达图|组合")
                                     .split(u'|');
    return c;
}

QStringList chartTypes(const QString &category)
{
    if (category == QStringLiteral("折线图"))
        return QStringLiteral("折线图|堆积折线图|百分比堆积折线图|带数据标记的折线图|"
                              "带数据标记的堆积折线图|带数据标记的百分比堆积折线图|三维折线图")
            .split(u'|');
    return QStringLiteral("簇状柱形图|堆积柱形图|百分比堆积柱形图|三维簇状柱形图|"
                          "三维堆积柱形图|三维百分比堆积柱形图|三维柱形图")
        .split(u'|');
}

const QRect ChartCategoryList(16, 40, 120, 220);
const QRect ChartTypeList(152, 40, 260, 140);

art::Dialog chartDialog(const QString &category, const QString &type)
{
    return art::Dialog{QStringLiteral("插入图表"),
                       {},
                       0,
                       {Mark{Mark::List, ChartCategoryList, listText(chartCategories(), category)},
                        Mark{Mark::List, ChartTypeList, listText(chartTypes(category), type)},
                        Mark{Mark::Label, QRect(152, 190, 260, 24), type}},
                       QSize(430, 320)};
}

QRect chartCategory(const QString &name)
{
    return listEntry(ChartCategoryList, int(chartCategories().indexOf(name)));
}

QRect chartType(const QString &category, const QString &name)
{
    return listEntry(ChartTypeList, int(chartTypes(category).indexOf(name)));
}

// The chart as the editor draws it: three series over four categories,
// bars or lines with their markers, in the colours of palette `colours`
// (1 the theme's own, 3 the third coloured palette) and the look of style
// `style` (1 plain, 3 a dark ground).
QImage chart(bool lines, int style, int colours, QStringList *captions)
{
    QImage image(ChartPx.size(), QImage::Format_RGB32);
    const bool dark = style == 3;
    image.fill(dark ? QColor(0x40, 0x40, 0x40) : Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = dark ? Qt::white : QColor(0x59, 0x59, 0x59);
    static const QColor themeColours[] = {QColor(0x44, 0x72, 0xc4), QColor(0xed, 0x7d, 0x31),
                                          QColor(0xa5, 0xa5, 0xa5)};
    static const QColor thirdPalette[] = {QColor(0xa5, 0xa5, 0xa5), QColor(0xff, 0xc0, 0x00),
                                          QColor(0x5b, 0x9b, 0xd5)};
    const QColor *series = colours == 3 ? thirdPalette : themeColours;
    p.setPen(ink);
    p.setFont(art::uiFont(13));
    const QString title = QStringLiteral("图表标题");
    p.drawText(QRect(0, 4, image.width(), 20), Qt::AlignCenter, title);
    const QRect plot(34, 30, image.width() - 46, image.height() - 70);
    p.setFont(art::uiFont(9));
    p.setPen(QColor(0xd9, 0xd9, 0xd9));
    for (int i = 0; i <= 5; ++i) {
        const int y = plot.bottom() - plot.height() * i / 5;
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(ink);
        p.drawText(QRect(0, y - 7, plot.left() - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(i));
        p.setPen(QColor(0xd9, 0xd9, 0xd9));
    }
    static const double values[3][4] = {
        {4.3, 2.5, 3.5, 4.5}, {2.4, 4.4, 1.8, 2.8}, {2.0, 2.0, 3.0, 5.0}};
    const qreal band = plot.width() / 4.0;
    auto yOf = [&](double v) { return plot.bottom() - plot.height() * v / 5.0; };
    QStringList drawn{title};
    for (int c = 0; c < 4; ++c) {
        p.setPen(ink);
        const QString name = QStringLiteral("类别 %1").arg(c + 1);
        p.drawText(QRectF(plot.left() + c * band, plot.bottom() + 2, band, 14), Qt::AlignCenter,
                   name);
        drawn << name;
    }
    for (int s = 0; s < 3; ++s) {
        if (lines) {
            QPainterPath path;
            for (int c = 0; c < 4; ++c) {
                const QPointF pt(plot.left() + (c + 0.5) * band, yOf(values[s][c]));
                c ? path.lineTo(pt) : path.moveTo(pt);
            }
            p.setPen(QPen(series[s], 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.setBrush(series[s]);
            for (int c = 0; c < 4; ++c)
                p.drawEllipse(QPointF(plot.left() + (c + 0.5) * band, yOf(values[s][c])), 3, 3);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(series[s]);
            const qreal w = band / 5;
            for (int c = 0; c < 4; ++c)
                p.drawRect(QRectF(plot.left() + c * band + w * (s + 1), yOf(values[s][c]), w,
                                  plot.bottom() - yOf(values[s][c])));
        }
    }
    // the legend under the plot
    for (int s = 0; s < 3; ++s) {
        const qreal x = image.width() / 2.0 - 100 + s * 70;
        const qreal y = image.height() - 16;
        p.setPen(Qt::NoPen);
        p.setBrush(series[s]);
        p.drawRect(QRectF(x, y + 3, 8, 8));
        p.setPen(ink);
        const QString name = QStringLiteral("系列 %1").arg(s + 1);
        p.drawText(QRectF(x + 11, y, 56, 14), Qt::AlignVCenter | Qt::AlignLeft, name);
        drawn << name;
    }
    if (captions)
        *captions = drawn;
    return image;
}

// The step made by `make` from s with the chart on its slide.
template <typename Make>
RecordBuilder withChart(BankBuilder &b, const Scene &s, Make make, bool lines, int style,
                        int colours)
{
    QStringList captions;
    const QImage c = chart(lines, style, colours, &captions);
    return withPicture(b, make(onSlide(s, ChartPx, c)), 2, ChartPx.topLeft() - QPoint(4, 4),
                       objectPicture(c, true), captions);
}

// The data sheet: the chart's numbers in a small sheet of its own.
QImage dataSheet(QStringList *captions)
{
    QImage image(170, 118, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, image.width(), 22), QColor(0x21, 0x73, 0x46));
    p.setPen(Qt::white);
    p.setFont(art::uiFont(12));
    const QString title = QStringLiteral("图表中的数据");
    p.drawText(QRect(6, 0, image.width() - 12, 22), Qt::AlignVCenter | Qt::AlignLeft, title);
    p.drawText(QRect(image.width() - 20, 0, 16, 22), Qt::AlignCenter, QStringLiteral("×"));
    QStringList drawn{title, QStringLiteral("×")};
    p.setFont(art::uiFont(9));
    const int cw = 42, rh = 19;
    const QStringList head = {QString(), QStringLiteral("系列 1"), QStringLiteral("系列 2"),
                              QStringLiteral("系列 3")};
    static const char16_t *const rows[4][4] = {{u"类别 1", u"4.3", u"2.4", u"2"},
                                               {u"类别 2", u"2.5", u"4.4", u"2"},
                                               {u"类别 3", u"3.5", u"1.8", u"3"},
                                               {u"类别 4", u"4.5", u"2.8", u"5"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            const QRect cell(c * cw + 1, 23 + r * rh, cw, rh);
            p.setPen(QColor(0xd4, 0xd4, 0xd4));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            p.setPen(QColor(0x20, 0x20, 0x20));
            const QString t = r == 0 ? head[c] : QString::fromUtf16(rows[r - 1][c]);
            p.drawText(cell.adjusted(2, 0, -3, 0),
                       Qt::AlignVCenter | (c && r ? Qt::AlignRight : Qt::AlignLeft), t);
            if (!t.isEmpty())
                drawn << t;
        }
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    if (captions)
        *captions = drawn;
    return image;
}

Scene chartDesign()
{
    Scene s = objectSlide();
    s.ribbonTab = ChartDesignTab;
    return s;
}

void chartInsert(BankBuilder &b)
{
    // The dialog opens on 柱形图 with its first type chosen; a category
    // clicked shows its types with its first chosen. The new chart stands
    // selected with its data sheet open and its design tab in front.
    const Scene s = objectSlide();
    const QString lineCategory = QStringLiteral("折线图");
    const QString marked = QStringLiteral("带数据标记的折线图");
    const Scene inDialog = insertTab(s);
    RecordBuilder end = withChart(b, chartDesign(), closing(b), true, 1, 1);
    QStringList sheetCaptions;
    const QImage sheet = dataSheet(&sheetCaptions);
    end = withPicture(b, end, 3, DataSheetAt, sheet, sheetCaptions);
    b.add(ObjectsUnit, QStringLiteral("ribbon command + dialog lists + OK"),
          QStringLiteral("单击“插入”选项卡中的“图表”，在“插入图表”对话框中选择“折线图”中的"
                         "“带数据标记的折线图”，然后单击“确定”。"),
          {insertPick(b, s, QStringLiteral("单击“图表”"), ChartTool),
           dialogClick(b, inDialog, DialogAt,
                       chartDialog(QStringLiteral("柱形图"), QStringLiteral("簇状柱形图")),
                       chartCategory(lineCategory), QStringLiteral("单击“折线图”")),
           dialogClick(b, inDialog, DialogAt, chartDialog(lineCategory, lineCategory),
                       chartType(lineCategory, marked), QStringLiteral("单击“带数据标记的折线图”")),
           orDoubleClick(dialogOk(b, inDialog, chartDialog(lineCategory, marked)),
                         chartType(lineCategory, marked), 5),
           end});
}

void chartStyleAndColours(BankBuilder &b)
{
    // The style gallery of the design tab, then 更改颜色's palettes.
    const int style3 = ChartDesignTab * 100 + 17;
    const int changeColours = ChartDesignTab * 100 + 5;
    const int palette3 = art::itemNamed(changeColours, layoutsource::level1Items(changeColours),
                                        QStringLiteral("彩色调色板 3"));
    const Scene s = chartDesign();
    b.add(ObjectsUnit, QStringLiteral("contextual tab gallery cell + drop-down pick"),
          QStringLiteral(
              "幻灯片上的图表已选中。在图表的“设计”选项卡中，从“图表样式”库中选择第三个样式，"
              "再单击“更改颜色”，选择“彩色调色板 3”。"),
          {withChart(
               b, s,
               [&](const Scene &on) {
                   return step(b, on, QStringLiteral("单击“图表样式”中的第三个样式"))
                       .contextTab(ChartDesignTab - 10)
                       .action(QStringLiteral("7000"))
                       .descriptor(1, desc(style3));
               },
               false, 1, 1),
           withChart(
               b, s,
               [&](const Scene &on) {
                   return step(b, on, QStringLiteral("单击“更改颜色”，选择“彩色调色板 3”"))
                       .contextTab(ChartDesignTab - 10)
                       .action(QStringLiteral("7000"))
                       .descriptor(1, desc(changeColours, palette3));
               },
               false, 3, 1),
           withChart(b, s, closing(b), false, 3, 3)});
}

// ---- 智能图形 --------------------------------------------------------------

const QRect GraphicPx(246, 290, 396, 110);

const QStringList &graphicCategories()
{
    static const QStringList c =
        QStringLiteral("全部|列表|流程|循环|层次结构|关系|矩阵|棱锥图|图片").split(u'|');
    return c;
}

QStringList graphicLayouts(const QString &category)
{
    if (category == QStringLiteral("流程"))
        return QStringLiteral("基本流程|步骤上移流程|交错流程|连续块状流程|重点流程|"
                              "基本 V 形流程|升序图片重点流程")
            .split(u'|');
    return QStringLiteral("基本列表|垂直项目符号列表|基本流程|基本循环|组织结构图|"
                          "基本维恩图|基本矩阵|基本棱锥图")
        .split(u'|');
}

const QRect GraphicCategoryList(16, 40, 110, 170);
const QRect GraphicLayoutList(142, 40, 200, 170);

art::Dialog graphicDialog(const QString &category)
{
    const QString chosen = graphicLayouts(category).first();
    return art::Dialog{
        QStringLiteral("选择智能图形"),
        {},
        0,
        {Mark{Mark::List, GraphicCategoryList, listText(graphicCategories(), category)},
         Mark{Mark::List, GraphicLayoutList, listText(graphicLayouts(category), chosen)},
         Mark{Mark::Label, QRect(358, 40, 150, 24), chosen}},
        QSize(520, 270)};
}

// The smart graphic's basic process: three boxes and two arrows between
// them, in the colours `colourful` asks for and in the strong style's
// shadow when `strong`.
QImage basicProcess(bool colourful, bool strong, QStringList *captions)
{
    QImage image(GraphicPx.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor accents[] = {QColor(0x44, 0x72, 0xc4), QColor(0xed, 0x7d, 0x31),
                                     QColor(0xa5, 0xa5, 0xa5)};
    const int w = 100, h = 64, gap = 48;
    const int top = (image.height() - h) / 2;
    QStringList drawn;
    for (int i = 0; i < 3; ++i) {
        const QRect box(i * (w + gap) + 2, top, w, h);
        const QColor fill = colourful ? accents[i] : accents[0];
        if (strong) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawRoundedRect(box.translated(4, 4), 6, 6);
        }
        QLinearGradient g(box.topLeft(), box.bottomLeft());
        g.setColorAt(0, strong ? fill.lighter(125) : fill);
        g.setColorAt(1, fill);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(g);
        p.drawRoundedRect(box, 6, 6);
        p.setPen(Qt::white);
        p.setFont(art::uiFont(13));
        const QString text = QStringLiteral("[文本]");
        p.drawText(box, Qt::AlignCenter, text);
        drawn << text;
        if (i < 2) {
            const QRectF arrow(box.right() + 10, top + h / 2 - 10, gap - 20, 20);
            QPainterPath path;
            path.moveTo(arrow.left(), arrow.top() + 5);
            path.lineTo(arrow.center().x(), arrow.top() + 5);
            path.lineTo(arrow.center().x(), arrow.top());
            path.lineTo(arrow.right(), arrow.center().y());
            path.lineTo(arrow.center().x(), arrow.bottom());
            path.lineTo(arrow.center().x(), arrow.bottom() - 5);
            path.lineTo(arrow.left(), arrow.bottom() - 5);
            path.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xb4, 0xc7, 0xe7));
            p.drawPath(path);
        }
    }
    if (captions)
        *captions = drawn;
    return image;
}

template <typename Make>
RecordBuilder withGraphic(BankBuilder &b, const Scene &s, Make make, bool colourful, bool strong)
{
    QStringList captions;
    const QImage g = basicProcess(colourful, strong, &captions);
    return withPicture(b, make(onSlide(s, GraphicPx, g)), 2, GraphicPx.topLeft() - QPoint(4, 4),
                       objectPicture(g, true), captions);
}

Scene graphicDesign()
{
    Scene s = objectSlide();
    s.title = QStringLiteral("工作流程");
    s.ribbonTab = GraphicDesignTab;
    return s;
}

void graphicInsert(BankBuilder &b)
{
    // A category clicked shows its layouts with the first chosen: 基本流程
    // is the first of 流程, so 确定 (or Enter) inserts it at once.
    Scene s = objectSlide();
    s.title = QStringLiteral("工作流程");
    const Scene inDialog = insertTab(s);
    const art::Dialog process = graphicDialog(QStringLiteral("流程"));
    b.add(ObjectsUnit, QStringLiteral("ribbon command + dialog list + OK"),
          QStringLiteral("单击“插入”选项卡中的“智能图形”，在“选择智能图形”对话框中选择“流程”中"
                         "的“基本流程”，然后单击“确定”。"),
          {insertPick(b, s, QStringLiteral("单击“智能图形”"), SmartGraphicTool),
           dialogClick(b, inDialog, DialogAt, graphicDialog(QStringLiteral("全部")),
                       listEntry(GraphicCategoryList, 2), QStringLiteral("单击“流程”")),
           orDoubleClick(dialogOk(b, inDialog, process), listEntry(GraphicLayoutList, 0), 4),
           withGraphic(b, graphicDesign(), closing(b), false, false)});
}

void graphicColoursAndStyle(BankBuilder &b)
{
    const int changeColours = GraphicDesignTab * 100 + 11;
    // hot spots 12 and 24 lie on one place, 24 over 12: its drop-down is
    // the one that opens
    const int quickStyles = GraphicDesignTab * 100 + 24;
    const int colourful = art::itemNamed(changeColours, layoutsource::level1Items(changeColours),
                                         QStringLiteral("彩色 - 个性色"));
    const int strong = art::itemNamed(quickStyles, layoutsource::level1Items(quickStyles),
                                      QStringLiteral("强烈效果"));
    const Scene s = graphicDesign();
    b.add(ObjectsUnit, QStringLiteral("contextual tab drop-down picks"),
          QStringLiteral("幻灯片上的智能图形已选中。在它的“设计”选项卡中单击“更改颜色”，选择"
                         "“彩色 - 个性色”，再单击“快速样式”，选择“强烈效果”。"),
          {withGraphic(
               b, s,
               [&](const Scene &on) {
                   return step(b, on, QStringLiteral("单击“更改颜色”，选择“彩色 - 个性色”"))
                       .contextTab(GraphicDesignTab - 10)
                       .action(QStringLiteral("7000"))
                       .descriptor(1, desc(changeColours, colourful));
               },
               false, false),
           withGraphic(
               b, s,
               [&](const Scene &on) {
                   return step(b, on, QStringLiteral("单击“快速样式”，选择“强烈效果”"))
                       .contextTab(GraphicDesignTab - 10)
                       .action(QStringLiteral("7000"))
                       .descriptor(1, desc(quickStyles, strong));
               },
               true, false),
           withGraphic(b, s, closing(b), true, true)});
}

// ---- 艺术字 ----------------------------------------------------------------

const QRect WordArtPx(292, 300, 320, 70);

// The third style of the word art gallery's first row, as its cell shows
// it: the letters filled white and outlined in orange.
const QColor WordArtStyleFill(Qt::white);
const QColor WordArtStyleOutline(0xed, 0x7d, 0x31);

// Word art in that style: a bold face in the colour fill (the style's own
// or one set since), the style's outline round it, and mirrored below when
// it has a reflection.
QImage wordArt(const QString &text, const QColor &fill, bool reflection)
{
    QImage image(WordArtPx.width(), WordArtPx.height() + (reflection ? 36 : 0),
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addText(0, 0, art::slideFont(QString(), 44, true), text);
    const QRectF box = path.boundingRect();
    path.translate(QPointF(WordArtPx.width() / 2.0, WordArtPx.height() / 2.0) - box.center());
    p.setPen(QPen(WordArtStyleOutline, 1.6));
    p.setBrush(fill);
    p.drawPath(path);
    if (reflection) {
        QTransform flip;
        flip.translate(0, 2 * path.boundingRect().bottom() + 2);
        flip.scale(1, -1);
        QColor faint = fill;
        faint.setAlpha(70);
        p.setPen(Qt::NoPen);
        p.setBrush(faint);
        p.drawPath(flip.map(path));
    }
    return image;
}

template <typename Make>
RecordBuilder withWordArt(BankBuilder &b, const Scene &s, Make make, const QString &text,
                          const QColor &fill, bool reflection, bool selected)
{
    const QImage art = wordArt(text, fill, reflection);
    const RecordBuilder r = make(onSlide(s, WordArtPx, art));
    QImage framed = objectPicture(art.copy(0, 0, WordArtPx.width(), WordArtPx.height()), selected);
    if (reflection) {
        QImage whole(framed.width(), framed.height() + 36, QImage::Format_ARGB32);
        whole.fill(Qt::transparent);
        QPainter p(&whole);
        p.drawImage(4, 4, art);
        p.drawImage(0, 0, framed);
        framed = whole;
    }
    return withPicture(b, r, 2, WordArtPx.topLeft() - QPoint(4, 4), framed, {text});
}

Scene wordArtFormat()
{
    Scene s = objectSlide();
    s.title = QStringLiteral("年度工作汇报");
    s.ribbonTab = ShapeFormatTab;
    return s;
}

void wordArtInsert(BankBuilder &b)
{
    // The new word art stands selected with its prompt selected: what is
    // typed takes its place, in the style's look. The shape format tab
    // comes to the front.
    const QString text = QStringLiteral("年度总结");
    Scene s = objectSlide();
    s.title = QStringLiteral("年度工作汇报");
    // the new word art's box, where what is typed stands
    Scene typing = wordArtFormat();
    typing.marks += Mark{Mark::Box, WordArtPx, {}};
    RecordBuilder type = step(b, typing, text)
                             .action(QStringLiteral("0020"))
                             .textBox(tw(WordArtPx))
                             .expectedText(b.text(text))
                             .textFormat(320, u'M', 1, 0, 2, 0);
    type = withPicture(b, type, 2, WordArtPx.topLeft() - QPoint(4, 4),
                       selectionFrame(WordArtPx.size()));
    b.add(ObjectsUnit, QStringLiteral("ribbon gallery pick + typed text"),
          QStringLiteral("单击“插入”选项卡中的“艺术字”，选择第1行第3个样式，然后输入文字"
                         "“年度总结”。"),
          {insertPick(b, s, QStringLiteral("单击“艺术字”，选择第1行第3个样式"), WordArtTool, 3),
           type, withWordArt(b, wordArtFormat(), closing(b), text, WordArtStyleFill, false, true)});
}

void wordArtFill(BankBuilder &b)
{
    // 文本填充's palette takes effect at once, and the word art stays
    // selected. (文本效果's galleries open their sub-menus beside the
    // drop-down, under the question bar docked at the window's lower right:
    // no question asks for them.)
    const QString text = QStringLiteral("年度总结");
    const int fillList = ShapeFormatTab * 100 + 10;
    // the red of the standard colours, the second of the row under the
    // theme colours' tints (the palette's cells are named by their tips)
    const int redCell = 62;
    const Scene s = wordArtFormat();
    b.add(
        ObjectsUnit, QStringLiteral("contextual tab palette pick"),
        QStringLiteral("艺术字已选中。在“格式”选项卡的“艺术字样式”组中单击文本填充按钮右侧的箭头，"
                       "将艺术字的文本填充设为“标准色”中的红色。"),
        {withWordArt(
             b, s,
             [&](const Scene &on) {
                 return step(b, on,
                             QStringLiteral("单击“艺术字样式”组中文本填充按钮右侧的箭头，选择"
                                            "“标准色”中的红色"))
                     .contextTab(ShapeFormatTab - 10)
                     .action(QStringLiteral("7000"))
                     .descriptor(1, desc(fillList, redCell));
             },
             text, WordArtStyleFill, false, true),
         withWordArt(b, s, closing(b), text, QColor(0xff, 0x00, 0x00), false, true)});
}

// ---- 音频和视频 --------------------------------------------------------------

const QRect FileList(96, 70, 300, 120);
const QRect FileNameBox(96, 204, 300, 24);

art::Dialog insertFileDialog(const QString &title, const QString &folder, const QStringList &files,
                             const QString &chosen, const QString &type)
{
    return art::Dialog{title,
                       {},
                       0,
                       {Mark{Mark::Label, QRect(16, 36, 80, 24), QStringLiteral("查找范围：")},
                        Mark{Mark::Box, QRect(96, 36, 300, 24), folder},
                        Mark{Mark::List, FileList, listText(files, chosen)},
                        Mark{Mark::Label, QRect(16, 204, 80, 24), QStringLiteral("文件名：")},
                        Mark{Mark::Box, FileNameBox, chosen},
                        Mark{Mark::Label, QRect(16, 236, 80, 24), QStringLiteral("文件类型：")},
                        Mark{Mark::Box, QRect(96, 236, 300, 24), type}},
                       QSize(420, 310),
                       {QStringLiteral("插入"), QStringLiteral("取消")}};
}

// The play bar the editor shows under a selected audio or video: play,
// the time line, the time and the volume.
QImage playBar(int width, QStringList *captions)
{
    QImage image(width, 24, QImage::Format_RGB32);
    image.fill(QColor(0x3c, 0x3c, 0x3c));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(8, 6), QPointF(17, 12), QPointF(8, 18)}));
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRect(QRectF(26, 11, width - 110, 3));
    p.setPen(Qt::white);
    p.setFont(art::uiFont(10));
    const QString time = QStringLiteral("00:00.00");
    p.drawText(QRect(width - 80, 0, 56, 24), Qt::AlignCenter, time);
    // the volume: a small speaker
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygonF({QPointF(width - 18, 9), QPointF(width - 14, 9), QPointF(width - 9, 5),
                   QPointF(width - 9, 19), QPointF(width - 14, 15), QPointF(width - 18, 15)}));
    if (captions)
        *captions = {time};
    return image;
}

const QRect SpeakerPx(436, 300, 32, 32);

QImage speaker()
{
    QImage image(SpeakerPx.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x57, 0x9a));
    p.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(11, 12), QPointF(19, 4), QPointF(19, 28),
                             QPointF(11, 20), QPointF(4, 20)}));
    p.setPen(QPen(QColor(0x2b, 0x57, 0x9a), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 9, 10, 14), -50 * 16, 100 * 16);
    p.drawArc(QRectF(14, 5, 16, 22), -50 * 16, 100 * 16);
    return image;
}

RecordBuilder withMedia(BankBuilder &b, const Scene &s, const QRect &px, const QImage &object)
{
    QStringList captions;
    const QImage bar = playBar(std::max(200, px.width()), &captions);
    RecordBuilder r = withPicture(b, endStep(b, onSlide(s, px, object)), 2,
                                  px.topLeft() - QPoint(4, 4), objectPicture(object, true));
    const int left = px.center().x() - bar.width() / 2;
    return withPicture(b, r, 3, QPoint(left, px.bottom() + 8), bar, captions);
}

const QRect VideoPx(292, 262, 240, 136);

QImage videoFrame()
{
    QImage image(VideoPx.size(), QImage::Format_RGB32);
    image.fill(QColor(0x10, 0x10, 0x10));
    QPainter p(&image);
    p.drawImage(QRect(20, 10, image.width() - 40, image.height() - 20),
                art::photo(QSize(image.width() - 40, image.height() - 20), 2));
    return image;
}

// A sound or a film inserted from the computer: the lower half of its
// button, "PC 上的…", the file picked in the dialog, 插入; the slide then
// holds the object with its play bar.
struct MediaInsert
{
    const char16_t *kind; // 音频, 视频
    int tool;
    const char16_t *dialog; // the dialog's title
    const char16_t *folder;
    QStringList files; // the first is the one the task picks
    const char16_t *type;
    const char16_t *slideTitle;
    QRect px;
    QImage (*object)();
};

void mediaInsert(BankBuilder &b, const MediaInsert &m)
{
    const QString kind = QString::fromUtf16(m.kind);
    const QString title = QString::fromUtf16(m.dialog);
    const QString folder = QString::fromUtf16(m.folder);
    const QString type = QString::fromUtf16(m.type);
    const QString file = m.files.first();
    Scene s = objectSlide();
    s.title = QString::fromUtf16(m.slideTitle);
    const Scene inDialog = insertTab(s);
    const art::Dialog none = insertFileDialog(title, folder, m.files, {}, type);
    const art::Dialog chosen = insertFileDialog(title, folder, m.files, file, type);
    b.add(ObjectsUnit, QStringLiteral("ribbon level-1 pick + file dialog + default button"),
          QStringLiteral("单击“插入”选项卡中“%1”按钮的下半部分，选择“PC 上的%1...”，在"
                         "“%2”对话框中选择“%3”，然后单击“插入”。")
              .arg(kind, title, file),
          {insertPick(b, s, QStringLiteral("单击“%1”下半部分，选择“PC 上的%1...”").arg(kind),
                      m.tool, 1),
           dialogClick(b, inDialog, DialogAt, none, listEntry(FileList, 0),
                       QStringLiteral("单击“%1”").arg(file)),
           orDoubleClick(dialogOk(b, inDialog, chosen), listEntry(FileList, 0), 4),
           withMedia(b, insertTab(s), m.px, m.object())});
}

void audioInsert(BankBuilder &b)
{
    mediaInsert(b, {u"音频",
                    AudioListTool,
                    u"插入音频",
                    u"音乐",
                    {QStringLiteral("背景音乐.mp3"), QStringLiteral("开场.wav"),
                     QStringLiteral("掌声.wav")},
                    u"音频文件",
                    u"年度工作汇报",
                    SpeakerPx,
                    speaker});
}

void videoInsert(BankBuilder &b)
{
    mediaInsert(b, {u"视频",
                    VideoListTool,
                    u"插入视频文件",
                    u"视频",
                    {QStringLiteral("产品介绍.mp4"), QStringLiteral("年会花絮.wmv")},
                    u"视频文件",
                    u"产品介绍",
                    VideoPx,
                    videoFrame});
}

// ---- 超链接 ----------------------------------------------------------------

// The hyperlink dialog: what it links to in a column at its left, and the
// page of that choice beside it.
const QStringList &linkKinds()
{
    static const QStringList k = {QStringLiteral("现有文件或网页"),
                                  QStringLiteral("本文档中的位置"), QStringLiteral("新建文档"),
                                  QStringLiteral("电子邮件地址")};
    return k;
}

const QRect LinkKindList(16, 58, 110, 120);
const QRect AddressBox(200, 240, 300, 24);

// 要显示的文字: the text selected, or, for an object, greyed words saying
// so.
Mark shownText(const QString &shown)
{
    Mark m{Mark::Box, QRect(240, 34, 260, 22), shown};
    m.disabled = shown.startsWith(u'<');
    return m;
}
const QRect PlaceList(140, 86, 260, 150);
const QRect LinkFileList(140, 66, 360, 150);

const QStringList &linkPlaces()
{
    static const QStringList p = {
        QStringLiteral("第一张幻灯片"),    QStringLiteral("最后一张幻灯片"),
        QStringLiteral("下一张幻灯片"),    QStringLiteral("上一张幻灯片"),
        QStringLiteral("1. 年度工作汇报"), QStringLiteral("2. 第1部分"),
        QStringLiteral("3. 第2部分"),      QStringLiteral("4. 谢谢观看")};
    return p;
}

// kind: the page in front, as the 链接到 column chooses it (0 现有文件或网页,
// 1 本文档中的位置); the dialog draws no tab strip for it, its pages differ
// as a dialog's tabs do.
art::Dialog linkDialog(int kind, const QString &shown, const QString &place = {},
                       const QString &address = {})
{
    QList<Mark> marks{Mark{Mark::Label, QRect(16, 34, 100, 22), QStringLiteral("链接到：")},
                      Mark{Mark::List, LinkKindList, listText(linkKinds(), linkKinds()[kind])},
                      Mark{Mark::Label, QRect(140, 34, 100, 22), QStringLiteral("要显示的文字：")},
                      shownText(shown)};
    if (kind == 1) {
        marks += Mark{Mark::Label, QRect(140, 62, 300, 22), QStringLiteral("请选择文档中的位置")};
        marks += Mark{Mark::List, PlaceList, listText(linkPlaces(), place)};
    } else {
        marks += Mark{Mark::List, LinkFileList,
                      QStringLiteral("年度工作汇报.pptx|销售数据.xlsx|产品介绍.mp4")};
        marks += Mark{Mark::Label, QRect(140, 240, 60, 24), QStringLiteral("地址：")};
        marks += Mark{Mark::Box, AddressBox, address};
    }
    return art::Dialog{QStringLiteral("插入超链接"), {}, kind + 1, marks, QSize(520, 310)};
}

// The end of a link from the selected text: the text underlined in the
// link's colour, where it stands.
RecordBuilder linkedEnd(BankBuilder &b, const Scene &s)
{
    const QRect text = geo::bodyText(s, s.selectedText);
    QImage line = art::screen(s).copy(text);
    QPainter p(&line);
    p.fillRect(QRect(0, line.height() - 3, line.width(), 2), QColor(0x05, 0x63, 0xc1));
    p.end();
    return withPicture(b, endStep(b, s), 1, text.topLeft(), line);
}

void linkToSlide(BankBuilder &b)
{
    // Ctrl+K opens the dialog as the ribbon's 超链接 does.
    Scene s = base();
    s.selectedText = QStringLiteral("重点项目进展");
    const Scene inDialog = insertTab(s);
    const QString third = QStringLiteral("3. 第2部分");
    b.add(ObjectsUnit, QStringLiteral("ribbon command or Ctrl+K + dialog lists + OK"),
          QStringLiteral("正文中的“重点项目进展”已选中。单击“插入”选项卡中的“超链接”（或按"
                         "Ctrl+K），在“插入超链接”对话框中单击“本文档中的位置”，选择"
                         "“3. 第2部分”，然后单击“确定”。"),
          {insertPick(b, s, QStringLiteral("单击“超链接”或按Ctrl+K"), HyperlinkTool)
               .keySlot(1, CtrlK),
           dialogClick(b, inDialog, DialogAt, linkDialog(0, s.selectedText),
                       listEntry(LinkKindList, 1), QStringLiteral("单击“本文档中的位置”")),
           dialogClick(b, inDialog, DialogAt, linkDialog(1, s.selectedText),
                       listEntry(PlaceList, 6), QStringLiteral("选择“3. 第2部分”")),
           dialogOk(b, inDialog, linkDialog(1, s.selectedText, third)),
           linkedEnd(b, insertTab(s))});
}

void linkFromPicture(BankBuilder &b)
{
    // The picture's menu (pop-up 2303, as the menu file gives it) opens
    // where the right button is let go; its 超链接... opens the dialog on
    // 现有文件或网页 with the caret in 地址.
    // the picture stands at the slide's lower left, clear of the 地址 box
    // of the dialog that its menu opens
    Scene s = art::slideScene(3);
    s.marks.first().px = QRect(226, 300, 120, 80);
    const QRect photoPx = s.marks.first().px;
    const Scene selected = withSelections(s, {photoPx});
    const QString address = QStringLiteral("www.example.com");
    // typed with the scheme in front, the address is the same
    const QString either = address + QStringLiteral("|http://") + address;
    const int linkEntry =
        art::itemNamed(2303, layoutsource::level1Items(2303), QStringLiteral("超链接..."));
    b.add(ObjectsUnit, QStringLiteral("screen pop-up (right-click) + typed address + OK"),
          QStringLiteral("右键单击第3张幻灯片上的图片，在弹出的菜单中选择“超链接...”，在“地址”框中"
                         "输入www.example.com，然后单击“确定”。"),
          {step(b, s, QStringLiteral("右键单击图片，选择“超链接...”"))
               .noPressAdvance()
               .action(QStringLiteral("7000"))
               .secondTarget(tw(photoPx))
               .descriptor(1, desc(2303, linkEntry)),
           dialogTypedThenOk(b, selected, DialogAt,
                             linkDialog(0, QStringLiteral("<<文档中的选定内容>>")), AddressBox,
                             address, either),
           endStep(b, selected)});
}

// ---- 动作和动作按钮 ----------------------------------------------------------

// The action dialog (操作设置): its 单击鼠标 page, the action of a click
// on the object.
const QRect NoAction(24, 86, 200, 24);
const QRect LinkChoice(24, 112, 200, 24);
const QRect LinkBox(48, 138, 260, 24);

const QStringList &actionTargets()
{
    static const QStringList t = {
        QStringLiteral("下一张幻灯片"),     QStringLiteral("上一张幻灯片"),
        QStringLiteral("第一张幻灯片"),     QStringLiteral("最后一张幻灯片"),
        QStringLiteral("最近观看的幻灯片"), QStringLiteral("结束放映"),
        QStringLiteral("幻灯片...")};
    return t;
}

// linked: 超链接到 chosen; target what its box shows; listOpen: its list
// dropped down under the box.
art::Dialog actionDialog(bool linked, const QString &target, bool listOpen = false, int tab = 1)
{
    Mark box{Mark::Box, LinkBox, linked ? target : QString()};
    box.disabled = !linked;
    QList<Mark> marks{
        Mark{Mark::Label, QRect(16, 60, 200, 22),
             tab == 1 ? QStringLiteral("单击鼠标时的动作") : QStringLiteral("鼠标移过时的动作")},
        Mark{Mark::Label, NoAction, radio(!linked, QStringLiteral("无动作"))},
        Mark{Mark::Label, LinkChoice, radio(linked, QStringLiteral("超链接到："))},
        box,
        Mark{Mark::Label, QRect(LinkBox.right() - 17, LinkBox.top(), 16, LinkBox.height()),
             QStringLiteral("▾")},
        Mark{Mark::Label, QRect(24, 170, 200, 24), radio(false, QStringLiteral("运行程序："))},
        Mark{Mark::Label, QRect(24, 196, 200, 24), radio(false, QStringLiteral("运行宏："))},
        Mark{Mark::Label, QRect(24, 222, 200, 24), radio(false, QStringLiteral("对象动作："))},
        Mark{Mark::Label, QRect(24, 254, 200, 24), QStringLiteral("□ 播放声音：")}};
    if (listOpen)
        marks += drawnMenu(LinkBox.bottomLeft() + QPoint(0, 1), LinkBox.width(), actionTargets());
    return art::Dialog{QStringLiteral("操作设置"),
                       {QStringLiteral("单击鼠标"), QStringLiteral("鼠标悬停")},
                       tab,
                       marks,
                       QSize(340, 330)};
}

void actionToFirstSlide(BankBuilder &b)
{
    Scene s = withSelections(shapesSlide(), {Shape1Px});
    s.contextualHeader = true;
    const Scene inDialog = insertTab(s);
    const QString next = actionTargets().first();
    const QString first = QStringLiteral("第一张幻灯片");
    const art::Dialog open = actionDialog(true, next, true);
    b.add(ObjectsUnit, QStringLiteral("ribbon command + dialog choice + drop-down list + OK"),
          QStringLiteral("矩形已选中。单击“插入”选项卡中的“动作”，在“操作设置”对话框中选择"
                         "“超链接到”，在其下拉列表中选择“第一张幻灯片”，然后单击“确定”。"),
          {insertPick(b, s, QStringLiteral("单击“动作”"), ActionTool),
           dialogClick(b, inDialog, DialogAt, actionDialog(false, {}), LinkChoice,
                       QStringLiteral("单击“超链接到”")),
           dialogClick(b, inDialog, DialogAt, actionDialog(true, next), LinkBox,
                       QStringLiteral("单击“超链接到”下面的框")),
           dialogClick(b, inDialog, DialogAt, open, drawnMenuEntry(open.marks.last(), first),
                       QStringLiteral("选择“第一张幻灯片”")),
           dialogOk(b, inDialog, actionDialog(true, first)), endStep(b, insertTab(s))});
}

void actionOnHover(BankBuilder &b)
{
    // The action of a pointer resting on the object stands on the dialog's
    // second tab; 超链接到 offers the next slide first.
    Scene s = withSelections(shapesSlide(), {Shape2Px});
    s.contextualHeader = true;
    const Scene inDialog = insertTab(s);
    const QString next = actionTargets().first();
    const art::Dialog hover = actionDialog(false, {}, false, 2);
    b.add(ObjectsUnit, QStringLiteral("ribbon command + dialog tab + choice + OK"),
          QStringLiteral("圆形已选中。单击“插入”选项卡中的“动作”，在“操作设置”对话框的“鼠标悬停”"
                         "选项卡中选择“超链接到”（下一张幻灯片），然后单击“确定”。"),
          {insertPick(b, s, QStringLiteral("单击“动作”"), ActionTool),
           dialogClick(b, inDialog, DialogAt, actionDialog(false, {}), art::dialogTab(hover, 2),
                       QStringLiteral("单击“鼠标悬停”选项卡")),
           dialogClick(b, inDialog, DialogAt, hover, LinkChoice, QStringLiteral("单击“超链接到”")),
           dialogOk(b, inDialog, actionDialog(true, next, false, 2)), endStep(b, insertTab(s))});
}

using QuestionFn = void (*)(BankBuilder &);

// The unit's questions in order, two for each point; their numbers are the
// candidate's record of them, so new ones go at the end.
// clang-format off
const QuestionFn ObjectQuestions[] = {
    chartInsert,              // 图表
    chartStyleAndColours,
    graphicInsert,            // 智能图形
    graphicColoursAndStyle,
    wordArtInsert,            // 艺术字
    wordArtFill,
    audioInsert,              // 音频和视频
    videoInsert,
    linkToSlide,              // 超链接
    linkFromPicture,
    actionToFirstSlide,       // 动作
    actionOnHover,
};
// clang-format on

} // namespace

namespace kit {

void addUnit5(BankBuilder &b)
{
    for (QuestionFn fn : ObjectQuestions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
