// The unit of objects in depth and of design: a chart's data, type and
// elements, a smart graphic's text and shapes, and the look the 设计 tab
// gives every slide (the theme's colours and fonts, the background's
// graphics).

#include "artkit.h"
#include "objectkit.h"
#include "ribbonnames.h"

#include "common/picturefile.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int DepthUnit = 9;

// The contextual tabs of a chart and of a smart graphic, by the number a
// step record gives them (tab - 10).
constexpr int ChartDesignTab = 15;
constexpr int GraphicDesignTab = 17;

// The chart's design tab: 添加图表元素 (its list), 编辑数据, 更改图表类型.
constexpr int ChartElementsList = ChartDesignTab * 100 + 2;
constexpr int EditDataTool = ChartDesignTab * 100 + 8;
constexpr int ChangeTypeTool = ChartDesignTab * 100 + 22;
// The smart graphic's design tab: 添加形状's list of where to add a shape
// (the arrow at its right) and 文本窗格.
constexpr int AddShapeList = GraphicDesignTab * 100 + 2;
constexpr int TextPaneTool = GraphicDesignTab * 100 + 4;

// The dialog of a step whose object (a chart, a button just drawn) lies
// over the screen as a picture of its own: the dialog opens in front of
// it, in the last of the overlays.
constexpr int DialogInFront = 6;

RecordBuilder frontDialogClick(BankBuilder &b, const Scene &s, const art::Dialog &d,
                               const QRect &place, const QString &hintText)
{
    return step(b, s, hintText)
        .action(QStringLiteral("0001"))
        .image(DialogInFront, ObjectDialogAt.x() * 15, ObjectDialogAt.y() * 15, b.dialogId(d))
        .target(tw(place.translated(ObjectDialogAt)));
}

// Its default button, the first of its foot, which Enter presses too.
RecordBuilder frontDialogOk(BankBuilder &b, const Scene &s, const art::Dialog &d)
{
    return frontDialogClick(b, s, d, art::dialogButton(d, 0),
                            QStringLiteral("单击“%1”按钮").arg(d.foot.first()))
        .keySlot(EnterSlot, EnterKey);
}

// A step showing s, on contextual tab `tab` (11..18), that picks tool (and
// its entry) there.
RecordBuilder contextPick(BankBuilder &b, const Scene &s, const QString &hintText, int tab,
                          int tool, int item = 0)
{
    return step(b, s, hintText)
        .contextTab(tab - 10)
        .action(QStringLiteral("7000"))
        .descriptor(1, desc(tool, item));
}

// The slide the objects stand on: a new slide of the title-only kind, its
// title typed.
Scene objectSlide(const QString &title)
{
    Scene s = emptySlide();
    s.title = title;
    // no body placeholder: the object takes its place, and the title keeps
    // its place at the top above it
    s.showBody = false;
    return s;
}

// ---- 图表 ------------------------------------------------------------------

Scene chartDesign()
{
    Scene s = objectSlide(QStringLiteral("销售数据"));
    s.ribbonTab = ChartDesignTab;
    return s;
}

art::Dialog changeTypeDialog(const QString &category, const QString &type)
{
    return chartDialog(QStringLiteral("更改图表类型"), category, type);
}

void chartChangeType(BankBuilder &b)
{
    // The dialog opens on the chart's own type; a category clicked shows
    // its types with its first chosen, so 确定 (or Enter) then changes the
    // bars into lines.
    const Scene s = chartDesign();
    const QString lines = QStringLiteral("折线图");
    ChartLook changed;
    changed.lines = true;
    b.add(DepthUnit, QStringLiteral("contextual tab command + dialog list + OK"),
          QStringLiteral("幻灯片上的图表已选中。在图表的“设计”选项卡中单击“更改图表类型”，在对话框"
                         "中选择“折线图”，然后单击“确定”。"),
          {withChart(b, s,
                     [&](const Scene &on) {
                         return contextPick(b, on, QStringLiteral("单击“更改图表类型”"),
                                            ChartDesignTab, ChangeTypeTool);
                     },
                     {}),
           withChart(b, s,
                     [&](const Scene &on) {
                         return frontDialogClick(b, on,
                                                 changeTypeDialog(QStringLiteral("柱形图"),
                                                                  QStringLiteral("簇状柱形图")),
                                                 chartCategory(lines),
                                                 QStringLiteral("单击“折线图”"));
                     },
                     {}),
           withChart(b, s,
                     [&](const Scene &on) {
                         return frontDialogOk(b, on, changeTypeDialog(lines, lines));
                     },
                     {}),
           withChart(b, s, closing(b), changed)});
}

// The data sheet (图表中的数据) stands right of the slide above the
// question bar.
const QPoint DataSheetAt(700, 170);
RecordBuilder withSheet(BankBuilder &b, RecordBuilder r, const QString &changed, int column = 0,
                        int row = 0)
{
    QStringList captions;
    const QImage sheet = dataSheet(changed, column, row, &captions);
    return withPicture(b, r, 3, DataSheetAt, sheet, captions);
}

void chartEditData(BankBuilder &b)
{
    // 编辑数据 opens the sheet beside the chart. A cell clicked is selected;
    // what is typed takes its place, and Enter (or a click on another cell)
    // enters it: the chart shows the new number at once.
    const Scene s = chartDesign();
    const QRect cell = sheetCell(1, 2).translated(DataSheetAt);
    const QRect below = sheetCell(1, 3).translated(DataSheetAt);
    ChartLook changed;
    changed.changed = 5;
    // the cell typed into, under the sheet's picture
    const Scene typing = withMark(s, Mark{Mark::Box, cell.adjusted(1, 1, -1, -1), {}});
    RecordBuilder type =
        withChart(
            b, typing,
            [&](const Scene &on) {
                RecordBuilder r = step(b, on, QStringLiteral("5"));
                r.action(QStringLiteral("0022"))
                    .textBox(tw(cell.adjusted(2, 2, -2, -2)))
                    .expectedText(b.text(QStringLiteral("5")))
                    .target(tw(below));
                return inEditorFace(r);
            },
            {});
    b.add(DepthUnit, QStringLiteral("contextual tab command + sheet cell typed + Enter"),
          QStringLiteral("幻灯片上的图表已选中。在图表的“设计”选项卡中单击“编辑数据”，在打开的数据表"
                         "中单击“类别 2”一行中“系列 1”下的数值 2.5，输入5，然后按Enter键。"),
          {withChart(
               b, s,
               [&](const Scene &on) {
                   return contextPick(b, on, QStringLiteral("单击“编辑数据”"), ChartDesignTab,
                                      EditDataTool);
               },
               {}),
           withSheet(b,
                     withChart(
                         b, s,
                         [&](const Scene &on) {
                             return clickOn(b, on,
                                            QStringLiteral("单击“类别 2”一行中“系列 1”下的 2.5"),
                                            cell)
                                 .contextTab(ChartDesignTab - 10);
                         },
                         {}),
                     QStringLiteral("2.5")),
           withSheet(b, type, QString(), 1, 2),
           withSheet(b, withChart(b, s, closing(b), changed), QStringLiteral("5"), 1, 3)});
}

// The chart's elements by their entries in 添加图表元素's list.
int chartElement(const QString &name)
{
    return art::itemNamed(ChartElementsList, layoutsource::level1Items(ChartElementsList), name);
}

void chartTitleAndLegend(BankBuilder &b)
{
    // Each entry of 添加图表元素 puts its element on the chart at once; the
    // list opens again for the next.
    const Scene s = chartDesign();
    ChartLook bare;
    bare.title = false;
    bare.legend = false;
    ChartLook titled = bare;
    titled.title = true;
    const ChartLook both;
    b.add(DepthUnit, QStringLiteral("contextual tab drop-down picks, one after the other"),
          QStringLiteral("幻灯片上的图表已选中。在图表的“设计”选项卡中单击“添加图表元素”，选择"
                         "“图表标题”，再单击“添加图表元素”，选择“图例”。"),
          {withChart(
               b, s,
               [&](const Scene &on) {
                   return contextPick(b, on, QStringLiteral("单击“添加图表元素”，选择“图表标题”"),
                                      ChartDesignTab, ChartElementsList,
                                      chartElement(QStringLiteral("图表标题")));
               },
               bare),
           withChart(
               b, s,
               [&](const Scene &on) {
                   return contextPick(b, on, QStringLiteral("单击“添加图表元素”，选择“图例”"),
                                      ChartDesignTab, ChartElementsList,
                                      chartElement(QStringLiteral("图例")));
               },
               titled),
           withChart(b, s, closing(b), both)});
}

// The chart's own 图表元素 button, the "+" the editor shows beside the
// upper right corner of a selected chart, and the list of elements it
// opens beside it, each with its box to tick.
const QRect ElementsButton(ChartPx.right() + 8, ChartPx.top(), 22, 22);
const QPoint ElementsPanelAt(ChartPx.right() + 34, ChartPx.top());

QImage elementsButton()
{
    QImage image(ElementsButton.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    const QPoint c = image.rect().center();
    p.drawLine(c.x() - 6, c.y(), c.x() + 6, c.y());
    p.drawLine(c.x(), c.y() - 6, c.x(), c.y() + 6);
    return image;
}

const QStringList &panelElements()
{
    static const QStringList e = {QStringLiteral("坐标轴"),   QStringLiteral("轴标题"),
                                  QStringLiteral("图表标题"), QStringLiteral("数据标签"),
                                  QStringLiteral("网格线"),   QStringLiteral("图例")};
    return e;
}

constexpr int PanelRow = 24;

QRect panelRow(int i)
{
    return QRect(ElementsPanelAt + QPoint(0, 28 + i * PanelRow), QSize(130, PanelRow));
}

QImage elementsPanel(const ChartLook &look, QStringList *captions)
{
    QImage image(130, 28 + PanelRow * int(panelElements().size()) + 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setFont(art::uiFont(12, true));
    const QString head = QStringLiteral("图表元素");
    p.drawText(QRect(8, 4, 120, 20), Qt::AlignVCenter | Qt::AlignLeft, head);
    QStringList drawn{head};
    p.setFont(art::uiFont(12));
    for (int i = 0; i < panelElements().size(); ++i) {
        const QString &name = panelElements()[i];
        const bool on = name == QStringLiteral("图表标题")   ? look.title
                        : name == QStringLiteral("数据标签") ? look.labels
                        : name == QStringLiteral("图例")     ? look.legend
                                                             : true;
        const QRect row = panelRow(i).translated(-ElementsPanelAt);
        const QRect box(row.left() + 8, row.center().y() - 6, 12, 12);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.setBrush(on ? QColor(0x21, 0x73, 0x46) : Qt::white);
        p.drawRect(box);
        if (on) {
            p.setPen(QPen(Qt::white, 2));
            p.drawPolyline(QPolygon({box.topLeft() + QPoint(2, 6), box.topLeft() + QPoint(5, 9),
                                     box.topLeft() + QPoint(10, 3)}));
        }
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(row.adjusted(28, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
        drawn << name;
    }
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    if (captions)
        *captions = drawn;
    return image;
}

RecordBuilder withElementsButton(BankBuilder &b, RecordBuilder r)
{
    return withPicture(b, r, 4, ElementsButton.topLeft(), elementsButton());
}

RecordBuilder withElementsPanel(BankBuilder &b, RecordBuilder r, const ChartLook &look)
{
    QStringList captions;
    const QImage panel = elementsPanel(look, &captions);
    return withPicture(b, r, 5, ElementsPanelAt, panel, captions);
}

void chartDataLabels(BankBuilder &b)
{
    // The "+" beside the chart opens the list of its elements; a box
    // ticked there puts its element on the chart at once, the list staying
    // open. 添加图表元素 on the design tab does the same.
    const Scene s = chartDesign();
    const ChartLook plain;
    ChartLook labelled;
    labelled.labels = true;
    const int labels = chartElement(QStringLiteral("数据标签"));
    const int labelsRow = int(panelElements().indexOf(QStringLiteral("数据标签")));
    b.add(DepthUnit, QStringLiteral("click on the object's own button + box ticked, or ribbon"),
          QStringLiteral("幻灯片上的图表已选中。单击图表右上角旁的“图表元素”按钮（＋），在列表中"
                         "选中“数据标签”前的复选框（或在“设计”选项卡中单击“添加图表元素”，选择"
                         "“数据标签”）。"),
          {withElementsButton(
               b, withChart(
                      b, s,
                      [&](const Scene &on) {
                          return clickOn(b, on, QStringLiteral("单击图表右上角旁的＋按钮"),
                                         ElementsButton)
                              .contextTab(ChartDesignTab - 10)
                              .target(tw(ElementsButton), RecordBuilder::jumpChar(2))
                              .descriptor(2, desc(ChartElementsList, labels, 0,
                                                  RecordBuilder::jumpChar(4)));
                      },
                      plain)),
           withElementsPanel(
               b,
               withElementsButton(
                   b, withChart(
                          b, s,
                          [&](const Scene &on) {
                              return clickOn(b, on, QStringLiteral("单击“数据标签”前的复选框"),
                                             panelRow(labelsRow))
                                  .contextTab(ChartDesignTab - 10);
                          },
                          plain)),
               plain),
           withElementsPanel(b, withElementsButton(b, withChart(b, s, closing(b), labelled)),
                             labelled),
           withElementsButton(b, withChart(b, s, closing(b), labelled))});
}

// ---- 智能图形 --------------------------------------------------------------

// The graphic stands on the slide's right half, its text pane beside it.
const QRect GraphicPx(380, 300, 300, 100);

// The basic process of `texts.size()` boxes, arrows between them, as wide
// as the graphic whatever their number; `selected` a box framed as
// selected (-1 none).
QImage basicProcess(const QStringList &texts, int selected, QStringList *captions)
{
    QImage image(GraphicPx.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int n = int(texts.size());
    const qreal gap = n > 3 ? 22 : 30;
    const qreal w = (image.width() - 4 - gap * (n - 1)) / n;
    const qreal h = std::min<qreal>(w * 0.7, 64);
    const qreal top = (image.height() - h) / 2;
    QStringList drawn;
    for (int i = 0; i < n; ++i) {
        const QRectF box(2 + i * (w + gap), top, w, h);
        drawProcessBox(p, box, accentColour(0), false, texts[i], n > 3 ? 12 : 13);
        drawn << texts[i];
        if (i == selected) {
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(-2, -2, 2, 2));
        }
        if (i < n - 1)
            drawProcessArrow(p, QRectF(box.right() + 5, top + h / 2 - 8, gap - 10, 16), 4);
    }
    if (captions)
        *captions = drawn;
    return image;
}

template <typename Make>
RecordBuilder withGraphic(BankBuilder &b, const Scene &s, Make make, const QStringList &texts,
                          int selected = -1)
{
    QStringList captions;
    const QImage g = basicProcess(texts, selected, &captions);
    return withObject(b, s, make, GraphicPx, g, captions);
}

Scene graphicDesign()
{
    Scene s = objectSlide(QStringLiteral("工作流程"));
    s.ribbonTab = GraphicDesignTab;
    return s;
}

QStringList steps(int n)
{
    return QStringList(n, QStringLiteral("[文本]"));
}

void graphicAddShape(BankBuilder &b)
{
    // A shape is added beside the one selected, where the list says. The
    // new one stands selected.
    const Scene s = graphicDesign();
    const int after = art::itemNamed(AddShapeList, layoutsource::level1Items(AddShapeList),
                                     QStringLiteral("在后面添加形状"));
    QStringList three = {QStringLiteral("计划"), QStringLiteral("执行"), QStringLiteral("检查")};
    QStringList four = three;
    four << QStringLiteral("[文本]");
    b.add(DepthUnit, QStringLiteral("contextual tab split button: list pick or upper half"),
          QStringLiteral("智能图形中的“检查”形状已选中。在图形的“设计”选项卡中单击“添加形状”右侧的"
                         "箭头，选择“在后面添加形状”。"),
          {withGraphic(
               b, s,
               [&](const Scene &on) {
                   return contextPick(b, on,
                                      QStringLiteral("单击“添加形状”右侧的箭头，选择“在后面添加形状”"),
                                      GraphicDesignTab, AddShapeList, after);
               },
               three, 2),
           withGraphic(b, s, closing(b), four, 3)});
}

// The text pane (在此处键入文字) the editor opens beside the graphic, at
// its right: a line with its bullet for each shape's text.
const QRect TextPanePx(700, 200, 160, 140);

QRect paneLine(int i)
{
    return QRect(TextPanePx.left() + 22, TextPanePx.top() + 34 + i * 24, TextPanePx.width() - 30,
                 22);
}

QImage textPane(const QStringList &lines, QStringList *captions)
{
    QImage image(TextPanePx.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, image.width(), 26), QColor(0xf0, 0xf0, 0xf0));
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setFont(art::uiFont(12));
    const QString head = QStringLiteral("在此处键入文字");
    p.drawText(QRect(8, 0, image.width() - 30, 26), Qt::AlignVCenter | Qt::AlignLeft, head);
    p.drawText(QRect(image.width() - 22, 0, 18, 26), Qt::AlignCenter, QStringLiteral("×"));
    QStringList drawn{head, QStringLiteral("×")};
    for (int i = 0; i < lines.size(); ++i) {
        const QRect line = paneLine(i).translated(-TextPanePx.topLeft());
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(QRect(8, line.top(), 12, line.height()), Qt::AlignCenter, QStringLiteral("•"));
        p.setPen(lines[i].isEmpty() ? QColor(0x90, 0x90, 0x90) : QColor(0x20, 0x20, 0x20));
        const QString t = lines[i].isEmpty() ? QStringLiteral("[文本]") : lines[i];
        p.drawText(line.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, t);
        drawn << t;
    }
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    if (captions)
        *captions = drawn;
    return image;
}

RecordBuilder withPane(BankBuilder &b, RecordBuilder r, const QStringList &lines)
{
    QStringList captions;
    const QImage pane = textPane(lines, &captions);
    return withPicture(b, r, 3, TextPanePx.topLeft(), pane, captions);
}

void graphicTextPane(BankBuilder &b)
{
    // 文本窗格 opens the pane with the caret in its first line: what is
    // typed there stands in the first shape as it is typed.
    const Scene s = graphicDesign();
    const QString text = QStringLiteral("市场调研");
    // the line typed into, under the pane's picture
    const Scene typing = withMark(s, Mark{Mark::Box, paneLine(0).adjusted(1, 0, 1, 0), {}});
    RecordBuilder type = withGraphic(
        b, typing,
        [&](const Scene &on) {
            return inEditorFace(step(b, on, text)
                                    .action(QStringLiteral("0020"))
                                    .textBox(tw(paneLine(0).adjusted(2, 1, 0, -1)))
                                    .expectedText(b.text(text)));
        },
        steps(3), 0);
    b.add(DepthUnit, QStringLiteral("contextual tab command + text typed in a pane"),
          QStringLiteral("幻灯片上的智能图形已选中。在图形的“设计”选项卡中单击“文本窗格”，在“在此处"
                         "键入文字”窗格的第一行中输入“市场调研”。"),
          {withGraphic(
               b, s,
               [&](const Scene &on) {
                   return contextPick(b, on, QStringLiteral("单击“文本窗格”"), GraphicDesignTab,
                                      TextPaneTool);
               },
               steps(3)),
           withPane(b, type, {QString(), QString(), QString()}),
           withPane(b,
                    withGraphic(b, s, closing(b),
                                {text, QStringLiteral("[文本]"), QStringLiteral("[文本]")}, 0),
                    {text, QString(), QString()})});
}

// ---- 艺术字效果 ------------------------------------------------------------

// The format tab's 文本效果 (its list: 阴影, 映像, 发光, 棱台, 三维旋转,
// 转换), each entry a gallery of its own beside the list.
constexpr int TextEffectsTool = ShapeFormatTab * 100 + 13;

const QRect WordArtPx(292, 300, 320, 70);

// Word art in the gallery's blue, with its shadow (down and right) or
// bent up along an arch (转换 → 跟随路径 → 上弯弧).
enum class WordArtEffect { None, Shadow, ArchUp };

QImage wordArt(const QString &text, WordArtEffect effect)
{
    QImage image(WordArtPx.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill(0x44, 0x72, 0xc4);
    const QFont font = art::slideFont(QString(), 40, true);
    QPainterPath path;
    if (effect == WordArtEffect::ArchUp) {
        // each character stands on an arch over the box, turned with it
        const QFontMetricsF m(font);
        const qreal width = m.horizontalAdvance(text);
        const QPointF centre(image.width() / 2.0, image.height() + 120);
        const qreal radius = 160;
        qreal along = -width / 2;
        for (const QChar c : text) {
            const qreal w = m.horizontalAdvance(c);
            const qreal angle = (along + w / 2) / radius;
            QPainterPath glyph;
            glyph.addText(-w / 2, 0, font, QString(c));
            QTransform t;
            t.translate(centre.x() + radius * std::sin(angle),
                        centre.y() - radius * std::cos(angle));
            t.rotateRadians(angle);
            path.addPath(t.map(glyph));
            along += w;
        }
    } else {
        path.addText(0, 0, font, text);
    }
    const QRectF box = path.boundingRect();
    path.translate(QPointF(image.width() / 2.0, image.height() / 2.0) - box.center());
    if (effect == WordArtEffect::Shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawPath(path.translated(4, 4));
    }
    p.setPen(QPen(fill.darker(150), 1.2));
    p.setBrush(fill);
    p.drawPath(path);
    return image;
}

const QString WordArtText = QStringLiteral("年度总结");

template <typename Make>
RecordBuilder withWordArt(BankBuilder &b, const Scene &s, Make make, WordArtEffect effect)
{
    const QImage art = wordArt(WordArtText, effect);
    return withObject(b, s, make, WordArtPx, art, {WordArtText});
}

Scene wordArtFormat()
{
    Scene s = objectSlide(QStringLiteral("年度工作汇报"));
    s.ribbonTab = ShapeFormatTab;
    return s;
}

// 文本效果's list and the galleries of its entries reach down past the
// question bar where the window opens them, under the button at the
// ribbon's right: the question clicks the button (a target over it), and
// the list stands drawn as the window draws it, ending left of the bar,
// each gallery opening at its left, as a menu does with no room at its
// right.
QRect textEffectsButton()
{
    return ribbonPx(ShapeFormatTab, 13);
}

QImage textEffectsList(QStringList *captions)
{
    return art::level1Panel(TextEffectsTool, layoutsource::level1Items(TextEffectsTool), captions);
}

QPoint textEffectsListAt()
{
    // under the ribbon, which the pictures of a step lie beneath
    return QPoint(691 - textEffectsList(nullptr).width(), 161);
}

QRect textEffectsEntry(const QString &name)
{
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(TextEffectsTool);
    return hotSpotPx(items, art::itemNamed(TextEffectsTool, items, name))
        .translated(textEffectsListAt());
}

// 转换's gallery: 无转换, then the shapes 跟随路径 bends the text along and
// those of 弯曲, each cell "abc" bent its way, named where the pointer
// rests.
constexpr int WarpCell = 40;
constexpr int WarpGap = 4;

QRect warpCell(int row, int column)
{
    return QRect(8 + column * (WarpCell + WarpGap), 26 + row * (WarpCell + 26), WarpCell,
                 WarpCell);
}

QImage warpGallery(QStringList *captions)
{
    QImage image(8 + 4 * (WarpCell + WarpGap) + 4, 26 + 3 * (WarpCell + 26) - 18,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList heads = {QStringLiteral("无转换"), QStringLiteral("跟随路径"),
                               QStringLiteral("弯曲")};
    const QList<QStringList> names = {
        {QStringLiteral("无转换")},
        {QStringLiteral("上弯弧"), QStringLiteral("下弯弧"), QStringLiteral("圆"),
         QStringLiteral("按钮")},
        {QStringLiteral("正方形"), QStringLiteral("正 V 形"), QStringLiteral("倒 V 形"),
         QStringLiteral("波形 1")}};
    QList<picturefile::NamedCell> cells;
    QStringList drawn;
    for (int r = 0; r < 3; ++r) {
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.setFont(art::uiFont(11, true));
        p.fillRect(QRect(0, warpCell(r, 0).top() - 22, image.width(), 18), QColor(0xf0, 0xf0, 0xf0));
        p.drawText(QRect(6, warpCell(r, 0).top() - 22, image.width() - 12, 18),
                   Qt::AlignVCenter | Qt::AlignLeft, heads[r]);
        drawn << heads[r];
        for (int c = 0; c < names[r].size(); ++c) {
            const QRect cell = warpCell(r, c);
            p.setPen(QColor(0xc8, 0xc8, 0xc8));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            // "abc" along the cell's shape: an arch up or down, a wave, or
            // straight
            QPainterPath line;
            const QRectF in = QRectF(cell).adjusted(6, 10, -6, -10);
            if (r == 1 && c == 0) {
                line.moveTo(in.bottomLeft());
                line.quadTo(in.center().x(), in.top() - 8, in.right(), in.bottom());
            } else if (r == 1 && c == 1) {
                line.moveTo(in.topLeft());
                line.quadTo(in.center().x(), in.bottom() + 8, in.right(), in.top());
            } else if (r == 1 && c == 2) {
                line.addEllipse(in);
            } else if (r == 2 && c == 3) {
                line.moveTo(in.left(), in.center().y());
                line.cubicTo(in.center().x(), in.top(), in.center().x(), in.bottom(), in.right(),
                             in.center().y());
            } else {
                line.moveTo(in.left(), in.center().y());
                line.lineTo(in.right(), in.center().y());
            }
            p.setPen(QPen(QColor(0x44, 0x72, 0xc4), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(line);
            cells.append({cell, names[r][c]});
        }
    }
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.end();
    image.setText(QLatin1String(picturefile::CellsKey), picturefile::cellsText(cells));
    if (captions)
        *captions = drawn;
    return image;
}

// The steps that open 文本效果, pick `entry` in its list and the cell
// `cell` (in the gallery) of its gallery, the gallery named `hint`.
QList<RecordBuilder> textEffectSteps(BankBuilder &b, const Scene &s, const QString &entry,
                                     const QImage &gallery, const QStringList &galleryCaptions,
                                     const QRect &cell, const QString &hint)
{
    QStringList listCaptions;
    const QImage list = textEffectsList(&listCaptions);
    const QPoint listAt = textEffectsListAt();
    const QRect row = textEffectsEntry(entry);
    const QPoint galleryAt(listAt.x() - gallery.width(), std::min(row.top(), 600 - 4 - gallery.height()));
    const QString listId = b.pictureId(list, listCaptions);
    QList<RecordBuilder> steps;
    steps << withWordArt(
        b, s,
        [&](const Scene &on) {
            return clickOn(b, on, QStringLiteral("单击“文本效果”"), textEffectsButton())
                .contextTab(ShapeFormatTab - 10);
        },
        WordArtEffect::None);
    steps << withWordArt(
        b, s,
        [&](const Scene &on) {
            return step(b, on, QStringLiteral("选择“%1”").arg(entry))
                .contextTab(ShapeFormatTab - 10)
                .action(QStringLiteral("0001"))
                .image(3, listAt.x() * 15, listAt.y() * 15, listId)
                .target(tw(row));
        },
        WordArtEffect::None);
    steps << withWordArt(
        b, s,
        [&](const Scene &on) {
            return step(b, on, hint)
                .contextTab(ShapeFormatTab - 10)
                .action(QStringLiteral("0001"))
                .image(3, listAt.x() * 15, listAt.y() * 15, listId)
                .image(4, galleryAt.x() * 15, galleryAt.y() * 15,
                       b.pictureId(gallery, galleryCaptions))
                .target(tw(cell.translated(galleryAt)));
        },
        WordArtEffect::None);
    return steps;
}

void wordArtShadow(BankBuilder &b)
{
    // 阴影's gallery: 无阴影, then the 外部 shadows, the first of them down
    // and right (右下斜偏移), then the 内部 ones.
    const Scene s = wordArtFormat();
    QStringList captions;
    const QImage presets = art::shadowPresets(&captions);
    b.add(DepthUnit, QStringLiteral("button + drop-down list + gallery of its entry"),
          QStringLiteral("艺术字已选中。在“格式”选项卡中单击“文本效果”，选择“阴影”，再选择“外部”中的"
                         "第一个阴影（右下斜偏移）。"),
          textEffectSteps(b, s, QStringLiteral("阴影"), presets, captions,
                          art::shadowPresetCell(1, 0),
                          QStringLiteral("选择“外部”中的第一个（右下斜偏移）")) +
              QList<RecordBuilder>{withWordArt(b, s, closing(b), WordArtEffect::Shadow)});
}

void wordArtTransform(BankBuilder &b)
{
    const Scene s = wordArtFormat();
    QStringList captions;
    const QImage gallery = warpGallery(&captions);
    b.add(DepthUnit, QStringLiteral("button + drop-down list + gallery of its entry"),
          QStringLiteral("艺术字已选中。在“格式”选项卡中单击“文本效果”，选择“转换”，再选择“跟随路径”"
                         "中的第一个效果（上弯弧）。"),
          textEffectSteps(b, s, QStringLiteral("转换"), gallery, captions, warpCell(1, 0),
                          QStringLiteral("选择“跟随路径”中的第一个（上弯弧）")) +
              QList<RecordBuilder>{withWordArt(b, s, closing(b), WordArtEffect::ArchUp)});
}

// ---- 超链接 ----------------------------------------------------------------

constexpr int HyperlinkTool = 210;
// Ctrl+K, the editor's key for 超链接.
constexpr int CtrlK = 6275;

// The menu of text that carries a link (block 2, group 9 of the menu
// file): its first-level list, where 编辑超链接... and 取消超链接 stand.
constexpr int EditLinkEntry = 4924;
constexpr int RemoveLinkEntry = 4927;

// The body's words that carry the link in these questions.
const QString LinkedWords = QStringLiteral("重点项目进展");

// s with the words underlined in the link's colour where they stand.
RecordBuilder withLinkLine(BankBuilder &b, RecordBuilder r, const Scene &s)
{
    const QRect text = geo::bodyText(s, LinkedWords);
    QImage line = art::screen(s).copy(text);
    QPainter p(&line);
    p.fillRect(QRect(0, line.height() - 3, line.width(), 2), QColor(0x05, 0x63, 0xc1));
    p.end();
    return withPicture(b, r, 1, text.topLeft(), line);
}

void linkToMail(BankBuilder &b)
{
    // 电子邮件地址 in the 链接到 column turns the page to the address and
    // the subject, the caret in the address.
    Scene s = base();
    s.selectedText = LinkedWords;
    const Scene inDialog = onTab(s, InsertTab);
    const QString address = QStringLiteral("info@example.com");
    b.add(
        DepthUnit, QStringLiteral("ribbon command or Ctrl+K + dialog list + typed address + OK"),
        QStringLiteral("正文中的“重点项目进展”已选中。单击“插入”选项卡中的“超链接”（或按Ctrl+K），"
                       "在“插入超链接”对话框中单击“电子邮件地址”，在“电子邮件地址”框中输入"
                       "info@example.com，然后单击“确定”。"),
        {ribbonPick(b, onTab(s, InsertTab), QStringLiteral("单击“超链接”或按Ctrl+K"), HyperlinkTool)
             .keySlot(1, CtrlK),
         dialogClick(b, inDialog, ObjectDialogAt, linkDialog(0, LinkedWords),
                     listEntry(LinkKindList, 3), QStringLiteral("单击“电子邮件地址”")),
         dialogTypedThenOk(b, inDialog, ObjectDialogAt, linkDialog(3, LinkedWords), MailAddressBox,
                           address, address),
         withLinkLine(b, endStep(b, inDialog), inDialog)});
}

// The linked words' place on the slide, where a right-click opens their
// menu.
QRect linkedWords()
{
    return geo::bodyText(base(), LinkedWords);
}

// A right-click on the linked words that picks `entry` of their menu.
RecordBuilder linkMenuPick(BankBuilder &b, const Scene &s, const QString &hintText, int entry)
{
    return withLinkLine(b,
                        step(b, s, hintText)
                            .mainTab(s.ribbonTab)
                            .action(QString::number(entry))
                            .target(tw(linkedWords())),
                        s);
}

// The slide once the linked words are right-clicked: the caret stands in
// them, the body's frame that of editing.
Scene clickedIntoLink()
{
    Scene s = base();
    s.bodyEditing = true;
    return s;
}

void linkEdit(BankBuilder &b)
{
    // The words link to slide 3; the dialog opens on the place the link
    // has now, under the title 编辑超链接.
    const Scene start = base();
    const Scene s = clickedIntoLink();
    const QString now = QStringLiteral("3. 第2部分");
    const QString last = QStringLiteral("4. 谢谢观看");
    b.add(
        DepthUnit, QStringLiteral("context-menu pick on linked text + dialog list + OK"),
        QStringLiteral("正文中的“重点项目进展”带有链接到第3张幻灯片的超链接。右键单击这几个字，选择"
                       "“编辑超链接...”，在对话框中将链接改为“4. 谢谢观看”，然后单击“确定”。"),
        {linkMenuPick(b, start, QStringLiteral("右键单击“重点项目进展”，选择“编辑超链接...”"),
                      EditLinkEntry),
         // (the dialog covers the words)
         dialogClick(b, s, ObjectDialogAt, linkDialog(1, LinkedWords, now, {}, true),
                     listEntry(PlaceList, int(linkPlaces().indexOf(last))),
                     QStringLiteral("选择“4. 谢谢观看”")),
         objectDialogOk(b, s, linkDialog(1, LinkedWords, last, {}, true)),
         withLinkLine(b, endStep(b, s), s)});
}

void linkRemove(BankBuilder &b)
{
    // 取消超链接 takes the link off at once: the words lose their line.
    const Scene s = base();
    const Scene e = clickedIntoLink();
    b.add(DepthUnit, QStringLiteral("context-menu pick on linked text"),
          QStringLiteral("正文中的“重点项目进展”带有超链接。右键单击这几个字，在弹出的菜单中选择"
                         "“取消超链接”，删除这个超链接。"),
          {linkMenuPick(b, s, QStringLiteral("右键单击“重点项目进展”，选择“取消超链接”"),
                        RemoveLinkEntry),
           endStep(b, e)});
}

// ---- 动作按钮 ----------------------------------------------------------------

// Where the button is drawn: pressed in the blank at the slide's lower
// left, under the title and clear of the body's text, and let go down and
// right of there.
const QRect ButtonStart(QPoint(224, 392), QPoint(262, 420));
const QRect ButtonEnd(QPoint(286, 428), QPoint(330, 444));
// The button as it stands once drawn, from the middle of the one area to
// the middle of the other.
const QRect ButtonPx(QPoint(243, 406), QPoint(308, 436));

// An action button: a bevelled square with its sign, (next) a triangle
// pointing right or (blank) none.
QImage actionButton(bool next)
{
    QImage image(ButtonPx.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0x2f, 0x52, 0x8f), 1));
    p.setBrush(QColor(0x44, 0x72, 0xc4));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8f, 0xaa, 0xdc));
    p.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), r.topRight() + QPointF(-4, 4),
                             r.topLeft() + QPointF(4, 4)}));
    if (next) {
        const QPointF c = r.center();
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF(
            {c + QPointF(-6, -8), c + QPointF(8, 0), c + QPointF(-6, 8)}));
    }
    return image;
}

// The step drawing the button: pressed in one area, let go in the other,
// with the cross the editor shows while a shape is drawn.
RecordBuilder drawButton(BankBuilder &b, const Scene &s)
{
    return step(b, s, QStringLiteral("在幻灯片左下角向右下方拖动鼠标，画出按钮"))
        .noPressAdvance()
        .action(QStringLiteral("0040"))
        .target(tw(ButtonEnd))
        .secondTarget(tw(ButtonStart))
        .pointer(u'M', 2);
}

// The slide the button is drawn on: the first, on the 插入 tab the
// gallery was opened from.
Scene buttonSlide()
{
    return onTab(base(), InsertTab);
}

// The step made by `make` from s with the button drawn on its slide,
// selected.
template <typename Make>
RecordBuilder withButton(BankBuilder &b, const Scene &s, Make make, bool next)
{
    const QImage button = actionButton(next);
    return withObject(b, s, make, ButtonPx, button, {});
}

// The shape gallery holds more cells than a step's pick can name: its
// action buttons stand past them. The question clicks 形状 (a target over
// the button), and the gallery stands drawn as the window draws it, the
// button to draw a target over its cell.
QRect galleryButton(const QString &name)
{
    return shapeGalleryCell(QStringLiteral("动作按钮: ") + name);
}

// name: the button's name in the gallery; hint: where it stands there.
QList<RecordBuilder> pickActionButton(BankBuilder &b, const Scene &s, const QString &name,
                                      const QString &hint)
{
    QStringList captions;
    const QImage gallery =
        art::level1Panel(ShapesTool, layoutsource::level1Items(ShapesTool), &captions);
    const QPoint at = shapeGalleryAt();
    return {clickOn(b, s, QStringLiteral("单击“形状”"), ribbonPx(InsertTab, 7)),
            step(b, s, hint)
                .mainTab(InsertTab)
                .action(QStringLiteral("0001"))
                .image(1, at.x() * 15, at.y() * 15, b.pictureId(gallery, captions))
                .target(tw(galleryButton(name)))};
}

void actionButtonNext(BankBuilder &b)
{
    // Drawn, the button opens 操作设置 by itself, its action the one its
    // sign says (前进或下一项: to the next slide): 确定 keeps it.
    const Scene s = buttonSlide();
    const art::Dialog d = actionDialog(true, actionTargets().first());
    b.add(DepthUnit, QStringLiteral("ribbon gallery pick + drawing drag + dialog OK"),
          QStringLiteral("单击“插入”选项卡中的“形状”，选择“动作按钮”中的第二个按钮（前进或下一项），"
                         "在幻灯片左下角向右下方拖动鼠标画出按钮，然后在“操作设置”对话框中单击"
                         "“确定”。"),
          pickActionButton(b, s, QStringLiteral("前进或下一项"),
                           QStringLiteral("选择“动作按钮”中的第二个按钮（前进或下一项）")) +
              QList<RecordBuilder>{
                  drawButton(b, s),
                  withButton(
                      b, s, [&](const Scene &on) { return frontDialogOk(b, on, d); }, true),
                  withButton(b, s, closing(b), true)});
}

void actionButtonBlank(BankBuilder &b)
{
    // The blank button has no action of its own: the dialog opens on 无动作.
    const Scene s = buttonSlide();
    const QString next = actionTargets().first();
    const QString last = QStringLiteral("最后一张幻灯片");
    const art::Dialog open = actionDialog(true, next, true);
    b.add(DepthUnit,
          QStringLiteral("ribbon gallery pick + drawing drag + dialog choice + drop-down list"),
          QStringLiteral("单击“插入”选项卡中的“形状”，选择“动作按钮”中的最后一个按钮（空白），在"
                         "幻灯片左下角向右下方拖动鼠标画出按钮，在“操作设置”对话框中选择“超链接到”，在其下拉列表中选择"
                         "“最后一张幻灯片”，然后单击“确定”。"),
          pickActionButton(b, s, QStringLiteral("空白"),
                           QStringLiteral("选择“动作按钮”中的最后一个按钮（空白）")) +
              QList<RecordBuilder>{
           drawButton(b, s),
           withButton(
               b, s,
               [&](const Scene &on) {
                   return frontDialogClick(b, on, actionDialog(false, {}), LinkChoice,
                                           QStringLiteral("单击“超链接到”"));
               },
               false),
           withButton(
               b, s,
               [&](const Scene &on) {
                   return frontDialogClick(b, on, actionDialog(true, next), LinkBox,
                                           QStringLiteral("单击“超链接到”下面的框"));
               },
               false),
           withButton(
               b, s,
               [&](const Scene &on) {
                   return frontDialogClick(b, on, open, drawnMenuEntry(open.marks.last(), last),
                                           QStringLiteral("选择“最后一张幻灯片”"));
               },
               false),
           withButton(
               b, s,
               [&](const Scene &on) { return frontDialogOk(b, on, actionDialog(true, last)); },
               false),
           withButton(b, s, closing(b), false)});
}

// ---- 设计 ------------------------------------------------------------------

// The 设计 tab's buttons, by their hot spots: 颜色 and 字体 of the 变体
// group (each a list), 隐藏背景图形 (a box to tick) and 设置背景格式.
constexpr int ColoursTool = 315;
constexpr int FontsTool = 316;
constexpr int HideGraphicsTool = 319;
constexpr int BackgroundFormatTool = 320;

Scene designTab(Scene s)
{
    return onTab(s, DesignTab);
}

void themeColours(BankBuilder &b)
{
    // A colour scheme takes the place of the theme's colours on every slide
    // at once: the headings and the accent band in its colours.
    const Scene s = base();
    Scene e = designTab(s);
    e.accentColour = QColor(0x54, 0x9e, 0x39);
    e.headingColour = QColor(0x2e, 0x5e, 0x1e);
    const int green =
        art::itemNamed(ColoursTool, layoutsource::level1Items(ColoursTool), QStringLiteral("绿色"));
    b.add(DepthUnit, QStringLiteral("tab header + ribbon list pick"),
          QStringLiteral("切换到“设计”选项卡，在“变体”组中单击“颜色”，为演示文稿选择“绿色”。"),
          {headerClick(b, s, DesignTab, HomeTab),
           ribbonPick(b, designTab(s), QStringLiteral("单击“颜色”，选择“绿色”"), ColoursTool,
                      green),
           endStep(b, e)});
}

void themeFonts(BankBuilder &b)
{
    // A pair of fonts sets the headings' face and the body's on every slide
    // (the theme's fonts stand on the slide master).
    const Scene s = designTab(base());
    Scene e = s;
    e.titleFont = QStringLiteral("楷体");
    e.bodyFont = QStringLiteral("黑体");
    e.fromMaster = true;
    const QString pair = QStringLiteral("楷体 黑体");
    const int entry = art::itemNamed(FontsTool, layoutsource::level1Items(FontsTool), pair);
    b.add(DepthUnit, QStringLiteral("ribbon list pick"),
          QStringLiteral("在“设计”选项卡的“变体”组中单击“字体”，为演示文稿选择“楷体 黑体”"
                         "（标题为楷体，正文为黑体）。"),
          {ribbonPick(b, s, QStringLiteral("单击“字体”，选择“楷体 黑体”"), FontsTool, entry),
           endStep(b, e)});
}

// The slide of a theme with its graphics: 离子's accent band along the
// foot of every slide.
Scene themedSlide()
{
    Scene s = designTab(base());
    s.theme = 3;
    return s;
}

void hideGraphicsOnSlide(BankBuilder &b)
{
    // The box on the 设计 tab hides the theme's graphics on the current
    // slide alone: the other slides keep them.
    const Scene s = themedSlide();
    Scene e = s;
    e.backgroundGraphicsHidden = 1;
    b.add(DepthUnit, QStringLiteral("ribbon box ticked"),
          QStringLiteral("演示文稿使用“离子”主题。在“设计”选项卡中选中“隐藏背景图形”复选框，隐藏"
                         "当前幻灯片上的背景图形。"),
          {ribbonPick(b, s, QStringLiteral("单击“隐藏背景图形”前的复选框"), HideGraphicsTool),
           endStep(b, e)});
}

void hideGraphicsUndone(BankBuilder &b)
{
    // The box ticked for the current slide: clearing it brings the theme's
    // graphics back there.
    Scene s = themedSlide();
    s.backgroundGraphicsHidden = 1;
    Scene e = s;
    e.backgroundGraphicsHidden = 0;
    b.add(DepthUnit, QStringLiteral("ribbon box cleared"),
          QStringLiteral("演示文稿使用“离子”主题，当前幻灯片上的背景图形已隐藏。在“设计”选项卡中"
                         "取消选中“隐藏背景图形”复选框，重新显示背景图形。"),
          {ribbonPick(b, s, QStringLiteral("单击“隐藏背景图形”前的复选框"), HideGraphicsTool),
           endStep(b, e)});
}

// 设置背景格式 on its 填充 page, as the 设计 tab's button (the 背景 group's
// corner) and the canvas's menu open it: the fills, and the buttons it
// closes with (重置背景, 关闭, its default, 全部应用). A fill chosen takes
// effect on the current slide at once; 全部应用 sets it on every slide.
const QPoint BackgroundDialogAt(200, 150);

art::Dialog backgroundDialog(int fill)
{
    const QStringList fills = {QStringLiteral("纯色填充"), QStringLiteral("渐变填充"),
                               QStringLiteral("图片或纹理填充")};
    art::Dialog d{QStringLiteral("设置背景格式"),
                  {QStringLiteral("填充"), QStringLiteral("图片更正"), QStringLiteral("图片颜色"),
                   QStringLiteral("艺术效果")},
                  1,
                  {},
                  QSize(420, 370),
                  {QStringLiteral("重置背景"), QStringLiteral("关闭"), QStringLiteral("全部应用")}};
    for (int i = 0; i < fills.size(); ++i)
        d.marks += Mark{Mark::Label, QRect(30, 72 + i * 34, 240, 26),
                        (i == fill ? QStringLiteral("● ") : QStringLiteral("○ ")) + fills[i]};
    return d;
}

// The fill's row of the dialog: 纯色填充, 渐变填充, 图片或纹理填充.
QRect fillChoice(int fill)
{
    return backgroundDialog(fill).marks[fill].px;
}

// The canvas right of the slide, past the title's and the body's right
// edges, as far down as the question bar leaves it: a right-click there
// opens the canvas's menu, whose last entry is 设置背景格式....
const QRect CanvasBlank(QPoint(663, 168), QPoint(1019, 355));
constexpr int CanvasMenuBackground = 5123;

// The dialog opened by the 设计 tab's button (the 背景 group's corner) or
// by the canvas's menu.
RecordBuilder openBackgroundDialog(BankBuilder &b, const Scene &s)
{
    return step(b, s,
                QStringLiteral("单击“背景”组右下角的按钮，或右键单击右侧空白处选“设置背景格式...”"))
        .mainTab(DesignTab)
        .action(QString::number(CanvasMenuBackground))
        .target(tw(CanvasBlank))
        .descriptor(1, desc(BackgroundFormatTool));
}

void backgroundGradientAll(BankBuilder &b)
{
    // A fill chosen takes effect on the current slide at once; 全部应用
    // sets it on every slide, and the dialog stays open.
    const Scene s = designTab(base());
    Scene here = s;
    here.backgroundFill = 1;
    Scene all = here;
    all.backgroundFillEverywhere = true;
    b.add(DepthUnit, QStringLiteral("ribbon corner button or canvas menu + dialog choice + apply to all"),
          QStringLiteral("打开“设置背景格式”对话框（单击“设计”选项卡“背景”组右下角的按钮，或在幻灯片"
                         "右侧的空白处单击右键，选择“设置背景格式...”），选择“渐变填充”，然后单击"
                         "“全部应用”，为所有幻灯片设置渐变背景。"),
          {openBackgroundDialog(b, s),
           dialogClick(b, s, BackgroundDialogAt, backgroundDialog(0), fillChoice(1),
                       QStringLiteral("单击“渐变填充”")),
           dialogClick(b, here, BackgroundDialogAt, backgroundDialog(1),
                       art::dialogButton(backgroundDialog(1), 2), QStringLiteral("单击“全部应用”")),
           endStep(b, all)});
}

void backgroundTexture(BankBuilder &b)
{
    // 图片或纹理填充 lays the first texture (纸莎草纸) on the current slide;
    // 关闭 keeps it there alone.
    const Scene s = designTab(base());
    Scene here = s;
    here.backgroundFill = 2;
    b.add(DepthUnit, QStringLiteral("ribbon corner button or canvas menu + dialog choice + close"),
          QStringLiteral("打开“设置背景格式”对话框（单击“设计”选项卡“背景”组右下角的按钮，或在幻灯片"
                         "右侧的空白处单击右键，选择“设置背景格式...”），选择“图片或纹理填充”，为当前"
                         "幻灯片设置纹理背景，然后单击“关闭”。"),
          {openBackgroundDialog(b, s),
           dialogClick(b, s, BackgroundDialogAt, backgroundDialog(0), fillChoice(2),
                       QStringLiteral("单击“图片或纹理填充”")),
           dialogDefaultButton(b, here, BackgroundDialogAt, backgroundDialog(2),
                               art::dialogButton(backgroundDialog(2), 1), QStringLiteral("关闭")),
           endStep(b, here)});
}

// ---- 转换为智能图形 ----------------------------------------------------------

// The layouts 转换为智能图形 offers at once, in its gallery's order, and the
// entry under them that opens the dialog of them all.
const QStringList &convertLayouts()
{
    static const QStringList l = QStringLiteral("垂直项目符号列表|基本列表|基本流程|交错流程|"
                                                "基本循环|组织结构图|基本维恩图|基本矩阵")
                                     .split(u'|');
    return l;
}
const QString MoreGraphics = QStringLiteral("其他智能图形...");

// The gallery: the layouts four to a row, each cell a small picture of
// its layout named where the pointer rests, and 其他智能图形... under them.
constexpr int ConvertCell = 48;
constexpr int ConvertGap = 4;
constexpr int ConvertColumns = 4;

QRect convertCell(int i)
{
    return QRect(6 + (i % ConvertColumns) * (ConvertCell + ConvertGap),
                 6 + (i / ConvertColumns) * (ConvertCell + ConvertGap), ConvertCell, ConvertCell);
}

QRect convertMoreRow()
{
    const int rows = int((convertLayouts().size() + ConvertColumns - 1) / ConvertColumns);
    const int top = convertCell((rows - 1) * ConvertColumns).bottom() + 6;
    return QRect(1, top, 6 + ConvertColumns * (ConvertCell + ConvertGap) - 1, 26);
}

// A layout's picture in its cell: boxes, bars, arrows or rings as the
// layout sets its shapes.
void drawLayoutIcon(QPainter &p, const QRectF &cell, const QString &name)
{
    const QRectF in = cell.adjusted(7, 9, -7, -9);
    const QColor fill = accentColour(0);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const qreal w = in.width(), h = in.height();
    if (name == QStringLiteral("垂直项目符号列表")) {
        for (int i = 0; i < 2; ++i) {
            const qreal top = in.top() + i * h / 2;
            p.setBrush(fill);
            p.drawRect(QRectF(in.left(), top, w, h / 5));
            p.setBrush(QColor(0xb4, 0xc7, 0xe7));
            p.drawRect(QRectF(in.left() + 4, top + h / 5 + 2, w - 8, h / 5));
        }
    } else if (name == QStringLiteral("基本列表")) {
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(in.left() + i * w / 3 + 1, in.top() + h / 4, w / 3 - 2, h / 2));
    } else if (name == QStringLiteral("基本流程") || name == QStringLiteral("交错流程")) {
        const bool zigzag = name == QStringLiteral("交错流程");
        for (int i = 0; i < 3; ++i) {
            const qreal top = zigzag ? in.top() + (i % 2) * h / 2 : in.top() + h / 3;
            p.setBrush(fill);
            p.drawRect(QRectF(in.left() + i * w / 3 + 1, top, w / 4, h / 3));
            if (i < 2) {
                p.setBrush(QColor(0xb4, 0xc7, 0xe7));
                p.drawRect(QRectF(in.left() + i * w / 3 + w / 4 + 1, top + h / 9, w / 12, h / 9));
            }
        }
    } else if (name == QStringLiteral("基本循环")) {
        const QPointF c = in.center();
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
            p.drawEllipse(QPointF(c.x() + 11 * std::cos(a), c.y() + 11 * std::sin(a)), 4, 4);
        }
    } else if (name == QStringLiteral("组织结构图")) {
        p.drawRect(QRectF(in.center().x() - 6, in.top(), 12, 8));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(in.left() + i * w / 3 + 1, in.bottom() - 8, w / 3 - 3, 8));
        p.setPen(QPen(fill, 1));
        p.drawLine(QPointF(in.center().x(), in.top() + 8), QPointF(in.center().x(), in.bottom() - 8));
        p.drawLine(QPointF(in.left() + w / 6, in.center().y() + 2),
                   QPointF(in.right() - w / 6, in.center().y() + 2));
    } else if (name == QStringLiteral("基本维恩图")) {
        QColor light = fill;
        light.setAlpha(150);
        p.setBrush(light);
        p.drawEllipse(QPointF(in.center().x() - 5, in.center().y() - 4), 8, 8);
        p.drawEllipse(QPointF(in.center().x() + 5, in.center().y() - 4), 8, 8);
        p.drawEllipse(QPointF(in.center().x(), in.center().y() + 5), 8, 8);
    } else {
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(in.center().x() - 12 + (i % 2) * 13, in.center().y() - 12 + (i / 2) * 13,
                              11, 11));
    }
}

QImage convertGallery(QStringList *captions)
{
    const QRect more = convertMoreRow();
    QImage image(more.right() + 2, more.bottom() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QList<picturefile::NamedCell> cells;
    for (int i = 0; i < convertLayouts().size(); ++i) {
        const QRect cell = convertCell(i);
        p.setPen(QColor(0xd8, 0xd8, 0xd8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        drawLayoutIcon(p, cell, convertLayouts()[i]);
        cells.append({cell, convertLayouts()[i]});
    }
    p.setPen(QColor(0xd8, 0xd8, 0xd8));
    p.drawLine(more.left() + 4, more.top() - 3, more.right() - 4, more.top() - 3);
    p.setPen(art::TextColour);
    p.setFont(art::uiFont(12));
    p.drawText(more.adjusted(30, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, MoreGraphics);
    // the entry's own small picture, a graphic's three boxes
    p.setPen(Qt::NoPen);
    p.setBrush(accentColour(0));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRect(more.left() + 8 + i * 6, more.top() + 9, 5, 8));
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.end();
    image.setText(QLatin1String(picturefile::CellsKey), picturefile::cellsText(cells));
    // each layout's name shows where the pointer rests on its cell
    if (captions)
        *captions = convertLayouts() + QStringList{MoreGraphics};
    return image;
}

QRect convertLayoutCell(const QString &name)
{
    return convertCell(int(convertLayouts().indexOf(name)));
}

// The 开始 tab's 段落 group holds 转换为智能图形 under its last two columns
// of small buttons (分栏; 文字方向, 对齐文本, 突出显示), above the group's
// name: its picture, a graphic's three boxes, and its name. The window's
// layout has no hot spot for it: the steps lay the tab drawn over the
// screen, the button on it, and a target over the button.
const QRect ConvertButton(548, 124, 71, 13);

QImage homeStrip(const Scene &s, bool pressed, QStringList *captions)
{
    const art::Captions collect(captions);
    QImage image(art::WindowWidth, art::StripHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    art::drawWindowTop(p, HomeTab);
    art::drawRibbonBody(p, HomeTab, &s);
    if (pressed) {
        p.setPen(art::PressLine);
        p.setBrush(art::PressFill);
        p.drawRect(ConvertButton.adjusted(0, 0, -1, -1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(accentColour(0));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRect(ConvertButton.left() + 2 + i * 4, ConvertButton.top() + 4, 3, 6));
    p.setPen(art::TextColour);
    p.setFont(art::uiFont(7));
    art::drawCaption(p, ConvertButton.adjusted(15, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("转换为智能图形"));
    return image;
}

// A click on `place` while s is shown under the drawn tab: the step names
// no tab, whose strip the window would lay over the drawn one.
RecordBuilder homeStripClick(BankBuilder &b, const Scene &s, bool pressed, const QString &hintText,
                             const QRect &place)
{
    QStringList captions;
    const QImage strip = homeStrip(s, pressed, &captions);
    return step(b, s, hintText)
        .action(QStringLiteral("0001"))
        .target(tw(place))
        .image(1, 0, 0, b.pictureId(strip, captions));
}

// Where the converted graphic stands: in the body's place, the body's
// lines its shapes' text.
const QRect ConvertedPx(262, 282, 380, 126);

// 基本列表: a box for each line, side by side.
QImage basicList(const QStringList &texts, QStringList *captions)
{
    QImage image(ConvertedPx.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int n = int(texts.size());
    const qreal gap = 12;
    const qreal w = (image.width() - 4 - gap * (n - 1)) / n;
    const qreal h = w * 0.6;
    const qreal top = (image.height() - h) / 2;
    for (int i = 0; i < n; ++i)
        drawProcessBox(p, QRectF(2 + i * (w + gap), top, w, h), accentColour(0), false, texts[i],
                       13);
    if (captions)
        *captions = texts;
    return image;
}

// 垂直项目符号列表: a bar for each line, one under the other.
QImage verticalBulletList(const QStringList &texts, QStringList *captions)
{
    QImage image(ConvertedPx.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int n = int(texts.size());
    const qreal gap = 6;
    const qreal h = (image.height() - 4 - gap * (n - 1)) / n;
    for (int i = 0; i < n; ++i) {
        const QRectF bar(2, 2 + i * (h + gap), image.width() - 4, h);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(accentColour(0));
        p.drawRoundedRect(bar, 6, 6);
        p.setPen(Qt::white);
        p.setFont(art::uiFont(14));
        p.drawText(bar.adjusted(14, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, texts[i]);
    }
    if (captions)
        *captions = texts;
    return image;
}

// The slide once its body is a graphic: the graphic in the body's place,
// selected, its design tab in front.
RecordBuilder convertedEnd(BankBuilder &b, const QImage &graphic, const QStringList &captions)
{
    Scene e = base();
    e.showBody = false;
    e.ribbonTab = GraphicDesignTab;
    return withObject(b, e, closing(b), ConvertedPx, graphic, captions);
}

void convertFromRibbon(BankBuilder &b)
{
    // The body's lines, selected, become the graphic's shapes, a line to a
    // shape: the gallery's layout takes effect at once.
    Scene s = base();
    s.bodySelected = true;
    QStringList captions;
    const QImage gallery = convertGallery(&captions);
    // under the ribbon, which the pictures of a step lie beneath
    const QPoint at(ConvertButton.left(), art::StripHeight);
    QStringList shapes;
    const QImage graphic = basicList(base().body, &shapes);
    b.add(DepthUnit, QStringLiteral("drawn ribbon button + drawn gallery cell"),
          QStringLiteral("正文占位符已选中。在“开始”选项卡的“段落”组中单击“转换为智能图形”，选择"
                         "“基本列表”，将正文转换为智能图形。"),
          {homeStripClick(b, s, false, QStringLiteral("单击“段落”组中的“转换为智能图形”"),
                          ConvertButton),
           withPicture(b,
                       homeStripClick(b, s, true, QStringLiteral("选择“基本列表”"),
                                      convertLayoutCell(QStringLiteral("基本列表")).translated(at)),
                       3, at, gallery, captions),
           convertedEnd(b, graphic, shapes)});
}

void convertFromMenu(BankBuilder &b)
{
    // The text's menu offers the same gallery beside its entry; 其他智能图形...
    // opens the dialog of every layout, on 全部. A category clicked shows its
    // layouts, the first chosen; a double-click on a layout converts at once.
    Scene s = base();
    s.bodySelected = true;
    const QRect line = geo::bodyText(s, s.body.first());
    const QRect onLine(QPoint(line.left(), line.top() - 6),
                       QPoint(geo::bodyBox().right(), line.bottom() + 6));
    const QPoint corner(line.right() + 33, line.center().y());
    const Mark menu = drawnMenu(corner, 170,
                                QStringLiteral("剪切|复制|粘贴选项:|-|字体...|段落...|"
                                               "项目符号 ▸|编号 ▸|转换为智能图形 ▸|-|超链接...")
                                    .split(u'|'));
    const QRect entry = drawnMenuEntry(menu, QStringLiteral("转换为智能图形 ▸"));
    QStringList captions;
    const QImage gallery = convertGallery(&captions);
    // beside its entry on the left (on the right it would reach under the
    // question bar), raised to end above the status bar
    constexpr int StatusBarTop = 576;
    const QPoint at(menu.px.left() - gallery.width(),
                    std::min(entry.top() - 3, StatusBarTop - gallery.height()));
    Scene withMenu = s;
    withMenu.marks += menu;
    const QString vertical = QStringLiteral("垂直项目符号列表");
    const QString lists = QStringLiteral("列表");
    const QRect layoutRow =
        listEntry(GraphicLayoutList, int(graphicLayouts(lists).indexOf(vertical)));
    QStringList shapes;
    const QImage graphic = verticalBulletList(base().body, &shapes);
    RecordBuilder galleryStep = withPicture(
        b, clickOn(b, withMenu, QStringLiteral("选择“其他智能图形...”"), convertMoreRow().translated(at)),
        3, at, gallery, captions);
    // the gallery stands over the hint's place: the hint goes above it
    galleryStep.hint(HintLeft, (at.y() - 30) * 15, b.text(QStringLiteral("选择“其他智能图形...”")));
    b.add(DepthUnit,
          QStringLiteral("right-click + drawn menu and gallery + dialog lists + OK or double-click"),
          QStringLiteral("正文占位符已选中。右键单击正文第1行，在快捷菜单中选择“转换为智能图形”→"
                         "“其他智能图形...”，在“选择智能图形”对话框中选择“列表”中的“垂直项目符号"
                         "列表”，然后单击“确定”。"),
          {step(b, s, QStringLiteral("右键单击正文第1行"))
               .action(QStringLiteral("9002"))
               .target(tw(onLine)),
           clickOn(b, withMenu, QStringLiteral("单击“转换为智能图形”"), entry),
           galleryStep,
           dialogClick(b, s, ObjectDialogAt, graphicDialog(QStringLiteral("全部")),
                       listEntry(GraphicCategoryList, int(graphicCategories().indexOf(lists))),
                       QStringLiteral("单击“列表”")),
           dialogClick(b, s, ObjectDialogAt, graphicDialog(lists), layoutRow,
                       QStringLiteral("单击“%1”").arg(vertical)),
           objectDialogOk(b, s, graphicDialog(lists, vertical))
               .secondTarget(tw(layoutRow.translated(ObjectDialogAt)), RecordBuilder::jumpChar(7)),
           convertedEnd(b, graphic, shapes)});
}

using QuestionFn = void (*)(BankBuilder &);

// The unit's questions in order, two for each point; their numbers are the
// candidate's record of them, so new ones go at the end.
// clang-format off
const QuestionFn DepthQuestions[] = {
    chartChangeType,          // 图表数据和类型
    chartEditData,
    chartTitleAndLegend,      // 图表元素
    chartDataLabels,
    graphicAddShape,          // 智能图形的文本和形状
    graphicTextPane,
    themeColours,             // 主题的颜色和字体
    themeFonts,
    hideGraphicsOnSlide,      // 隐藏背景图形
    hideGraphicsUndone,
    linkToMail,               // 编辑、取消超链接和电子邮件地址
    linkEdit,
    linkRemove,
    actionButtonNext,         // 动作按钮
    actionButtonBlank,
    backgroundGradientAll,    // 背景的渐变和纹理填充
    backgroundTexture,
    wordArtShadow,            // 艺术字的文本效果
    wordArtTransform,
    convertFromRibbon,        // 转换为智能图形
    convertFromMenu,
};
// clang-format on

} // namespace

namespace kit {

void addUnit9(BankBuilder &b)
{
    for (QuestionFn fn : DepthQuestions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
