/*
 * Draws the editor's objects and describes the dialogs that the slide-object questions show.
 * Painting functions such as chart, dataSheet, playBar, speaker and filmFrame each return a QImage
 * of their own. Several also fill an optional captions list with the texts they painted, in
 * painting order. The dialog builders assemble art::Dialog values from Mark lists. Each list mark
 * holds its entries as one string, joined by '|' with the chosen entry prefixed by '*'. listEntry,
 * chartCategory and chartType give the rectangle of an entry row, using the same row height that
 * the list is drawn with. Steps that show an object first put it on the slide with onSlide, which
 * marks it lifted. The step is then built, and withPicture lays the object with its selection
 * frame over the screen as overlay 2; withMedia adds the play bar as overlay 3.
 */
#include "objectkit.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace samplebank::kit {

// Builds the step from art::dialogButton(d, 0), and names d.foot.first() as the button that is
// pressed. d.foot must therefore hold at least one entry, because first() on an empty QList is
// undefined.
RecordBuilder objectDialogOk(BankBuilder &b, const Scene &s, const art::Dialog &d)
{
    return dialogDefaultButton(b, s, ObjectDialogAt, d, art::dialogButton(d, 0), d.foot.first());
}

QString radio(bool on, const QString &text)
{
    // The filled circle marks the chosen button and the hollow circle marks the others; the space
    // keeps the text clear of the glyph.
    return (on ? QStringLiteral("● ") : QStringLiteral("○ ")) + text;
}

int listRow()
{
    // Takes the line height of the 12-point UI font. List rows therefore grow or shrink with that
    // font, and listEntry stays aligned with how the list is drawn.
    return QFontMetrics(art::uiFont(12)).height();
}

QRect listEntry(const QRect &list, int i)
{
    // Entry i starts i whole rows below the list's top and spans the list's full width. For
    // example, if a row is 16 pixels high, entry 2 of ChartCategoryList is QRect(16, 72, 120, 16).
    return QRect(list.left(), list.top() + i * listRow(), list.width(), listRow());
}

QString listText(const QStringList &entries, const QString &chosen)
{
    QStringList out;
    // Prefixes the chosen entry with '*', so entries {A, B, C} with B chosen give "A|*B|C". If
    // chosen matches no entry, nothing is marked.
    for (const QString &e : entries)
        out << (e == chosen ? u'*' + e : e);
    return out.join(u'|');
}

RecordBuilder withPicture(BankBuilder &b, RecordBuilder r, int k, QPoint at, const QImage &picture,
                          const QStringList &captions)
{
    // Both coordinates are multiplied by 15 before they go to r.image. For example, at = (150, 96)
    // becomes (2250, 1440). The picture gets its id from BankBuilder together with its captions.
    r.image(k, at.x() * 15, at.y() * 15, b.pictureId(picture, captions));
    return r;
}

QImage selectionFrame(QSize size)
{
    // The image is 8 pixels larger in each direction than the object. This leaves the handles 4
    // pixels of room on every side; the transparent fill keeps everything outside the outline and
    // handles see-through.
    QImage image(size + QSize(8, 8), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // The outline is inset by 4 pixels to sit exactly on the object's edge. The -1 adjustments
    // keep the 1-pixel pen inside the object's last column and row.
    p.drawRect(QRect(QPoint(4, 4), size).adjusted(0, 0, -1, -1));
    p.setBrush(Qt::white);
    const int w = size.width(), h = size.height();
    // Eight handles sit at the corners and edge midpoints of the object. Each is a 6×6 square
    // centred on its point after the 4-pixel offset, so a corner handle at (0, 0) covers 1..6 on
    // each axis.
    for (const QPoint c : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w, 0), QPoint(0, h / 2),
                           QPoint(w, h / 2), QPoint(0, h), QPoint(w / 2, h), QPoint(w, h)})
        p.drawRect(QRect(c + QPoint(4, 4) - QPoint(3, 3), QSize(6, 6)));
    return image;
}

QImage objectPicture(const QImage &object, bool selected)
{
    // A selected object starts from the frame image, which is already cleared. An unselected one
    // gets a new image of the same padded size, which must be filled transparent because a new
    // QImage's pixels are uninitialised.
    QImage image = selected ? selectionFrame(object.size())
                            : QImage(object.size() + QSize(8, 8), QImage::Format_ARGB32);
    if (!selected)
        image.fill(Qt::transparent);
    QPainter p(&image);
    // Drawn at (4, 4) so that the object lines up with the frame's outline. This is why callers
    // place the picture 4 pixels up and left of the object's own position.
    p.drawImage(4, 4, object);
    return image;
}

Scene onSlide(Scene s, const QRect &px, const QImage &object)
{
    // The mark takes its size from the object image, not from px, so only px's top-left corner
    // matters here.
    Mark m{Mark::Photo, QRect(px.topLeft(), object.size()), {}};
    m.picture = object;
    // Flags the mark as lifted. Scene is taken by value, so the caller's scene is left unchanged
    // and the copy with the new mark is returned.
    m.lifted = true;
    s.marks += m;
    return s;
}

const QColor &accentColour(int i)
{
    static const QColor accents[] = {QColor(0x44, 0x72, 0xc4), QColor(0xed, 0x7d, 0x31),
                                     QColor(0xa5, 0xa5, 0xa5)};
    // Index 0–2 selects one of the three accents; chart's series lambda passes 0–2.
    return accents[i];
}

// ---- 图表 ----

namespace {

QString number(double v)
{
    // Formats to 3 significant digits, so 2.0 prints as "2", 4.3 as "4.3" and 12.34 as "12.3".
    return QString::number(v, 'g', 3);
}

// Both list rectangles are in dialog coordinates. chartDialog draws the lists here, and
// chartCategory and chartType take their entry rows from the same rectangles.
const QRect ChartCategoryList(16, 40, 120, 220);
const QRect ChartTypeList(152, 40, 260, 140);

// Sheet cells are 42 pixels wide and 19 high. Four columns fill 169 of dataSheet's 170 pixels, and
// five rows below the 23-pixel title fill exactly its 118.
constexpr int SheetColumn = 42;
constexpr int SheetRow = 19;

} // namespace

QImage chart(const ChartLook &look, QStringList *captions)
{
    QImage image(ChartPx.size(), QImage::Format_RGB32);
    // Only style 3 switches to a dark ground and white ink; every other style draws as on white.
    const bool dark = look.style == 3;
    image.fill(dark ? QColor(0x40, 0x40, 0x40) : Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = dark ? Qt::white : QColor(0x59, 0x59, 0x59);
    static const QColor thirdPalette[] = {QColor(0xa5, 0xa5, 0xa5), QColor(0xff, 0xc0, 0x00),
                                          QColor(0x5b, 0x9b, 0xd5)};
    // Palette 3 swaps in thirdPalette; every other value uses the theme accents.
    auto series = [&](int s) { return look.colours == 3 ? thirdPalette[s] : accentColour(s); };
    QStringList drawn;
    p.setPen(ink);
    if (look.title) {
        p.setFont(art::uiFont(13));
        const QString title = QStringLiteral("图表标题");
        p.drawText(QRect(0, 4, image.width(), 20), Qt::AlignCenter, title);
        drawn << title;
    }
    // The plot shrinks to make room for the title and the legend. With both shown on the 280×168
    // ChartPx, plot is QRect(34, 30, 234, 98).
    const int top = look.title ? 30 : 12;
    const int foot = look.legend ? 40 : 22;
    const QRect plot(34, top, image.width() - 46, image.height() - top - foot);
    p.setFont(art::uiFont(9));
    for (int i = 0; i <= 5; ++i) {
        const int y = plot.bottom() - plot.height() * i / 5;
        p.setPen(QColor(0xd9, 0xd9, 0xd9));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(ink);
        p.drawText(QRect(0, y - 7, plot.left() - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(i));
    }
    double values[3][4] = {{4.3, 2.5, 3.5, 4.5}, {2.4, 4.4, 1.8, 2.8}, {2.0, 2.0, 3.0, 5.0}};
    // Only series 1 of category 2 follows the data sheet; every other value is fixed.
    values[0][1] = look.changed;
    const qreal band = plot.width() / 4.0;
    // Maps a value on the 0–5 axis to a y position. A value above 5 lands above the top gridline.
    auto yOf = [&](double v) { return plot.bottom() - plot.height() * v / 5.0; };
    for (int c = 0; c < 4; ++c) {
        p.setPen(ink);
        const QString name = QStringLiteral("类别 %1").arg(c + 1);
        p.drawText(QRectF(plot.left() + c * band, plot.bottom() + 2, band, 14), Qt::AlignCenter,
                   name);
        drawn << name;
    }
    // where each value stands, for its label
    QList<QPair<QPointF, double>> points;
    for (int s = 0; s < 3; ++s) {
        if (look.lines) {
            QPainterPath path;
            for (int c = 0; c < 4; ++c) {
                // Line points sit at the centre of each category band. With band = 58.5, category
                // 0 is at x = 34 + 29.25.
                const QPointF pt(plot.left() + (c + 0.5) * band, yOf(values[s][c]));
                // The first point starts the path and later points extend it, giving one polyline
                // per series.
                c ? path.lineTo(pt) : path.moveTo(pt);
                points.append({pt, values[s][c]});
            }
            p.setPen(QPen(series(s), 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            if (look.markers) {
                p.setBrush(series(s));
                for (int c = 0; c < 4; ++c)
                    p.drawEllipse(QPointF(plot.left() + (c + 0.5) * band, yOf(values[s][c])), 3, 3);
            }
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(series(s));
            // Each band is split into fifths. Series s takes fifth s+1, so the three bars fill the
            // middle three fifths and leave a one-fifth gap at each side.
            const qreal w = band / 5;
            for (int c = 0; c < 4; ++c) {
                const QRectF bar(plot.left() + c * band + w * (s + 1), yOf(values[s][c]), w,
                                 plot.bottom() - yOf(values[s][c]));
                p.drawRect(bar);
                // Labels anchor at the top centre of each bar, just as they anchor at the point on
                // a line.
                points.append({QPointF(bar.center().x(), bar.top()), values[s][c]});
            }
        }
    }
    if (look.labels) {
        p.setFont(art::uiFont(8));
        p.setPen(dark ? ink : QColor(0x40, 0x40, 0x40));
        for (const auto &[at, v] : points) {
            const QString t = number(v);
            p.drawText(QRectF(at.x() - 12, at.y() - 12, 24, 11), Qt::AlignCenter, t);
            // Label texts are added to the captions only once, so the repeated "2" of series 3
            // appears there a single time. Title, category and legend names are not deduplicated.
            if (!drawn.contains(t))
                drawn << t;
        }
    }
    if (look.legend) {
        for (int s = 0; s < 3; ++s) {
            // The legend entries are 70 pixels apart, starting 100 left of centre. On the 280-wide
            // chart they start at x = 40, 110 and 180.
            const qreal x = image.width() / 2.0 - 100 + s * 70;
            const qreal y = image.height() - 16;
            p.setPen(Qt::NoPen);
            p.setBrush(series(s));
            p.drawRect(QRectF(x, y + 3, 8, 8));
            p.setPen(ink);
            const QString name = QStringLiteral("系列 %1").arg(s + 1);
            p.drawText(QRectF(x + 11, y, 56, 14), Qt::AlignVCenter | Qt::AlignLeft, name);
            drawn << name;
        }
    }
    // captions may be null when the caller does not need the drawn texts.
    if (captions)
        *captions = drawn;
    return image;
}

const QStringList &chartCategories()
{
    static const QStringList c = QStringLiteral("最近|模板|柱形图|折线图|饼图|条形图|面积图|"
                                                "XY散点图|股价图|曲面图|雷达图|组合")
                                     .split(u'|');
    return c;
}

QStringList chartTypes(const QString &category)
{
    // Only the line category has its own type list; every other category, including unknown names,
    // gets the column types.
    if (category == QStringLiteral("折线图"))
        return QStringLiteral("折线图|堆积折线图|百分比堆积折线图|带数据标记的折线图|"
                              "带数据标记的堆积折线图|带数据标记的百分比堆积折线图|三维折线图")
            .split(u'|');
    return QStringLiteral("簇状柱形图|堆积柱形图|百分比堆积柱形图|三维簇状柱形图|"
                          "三维堆积柱形图|三维百分比堆积柱形图|三维柱形图")
        .split(u'|');
}

art::Dialog chartDialog(const QString &title, const QString &category, const QString &type)
{
    return art::Dialog{title,
                       {},
                       0,
                       {Mark{Mark::List, ChartCategoryList, listText(chartCategories(), category)},
                        Mark{Mark::List, ChartTypeList, listText(chartTypes(category), type)},
                        Mark{Mark::Label, QRect(152, 190, 260, 24), type}},
                       QSize(430, 320)};
}

QRect chartCategory(const QString &name)
{
    // Returns the row of name in the category list, for clicking it. The index comes from the same
    // list chartDialog shows.
    return listEntry(ChartCategoryList, int(chartCategories().indexOf(name)));
}

QRect chartType(const QString &category, const QString &name)
{
    return listEntry(ChartTypeList, int(chartTypes(category).indexOf(name)));
}

QRect sheetCell(int column, int row)
{
    // Column 0 and row 0 hold the headings. The 1-pixel left inset and the 23-pixel top clear the
    // sheet's edge and its 22-pixel title bar. For example, cell (1, 2) is QRect(43, 61, 42, 19).
    return QRect(column * SheetColumn + 1, 23 + row * SheetRow, SheetColumn, SheetRow);
}

QImage dataSheet(const QString &changed, int selectedColumn, int selectedRow, QStringList *captions)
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
    const QStringList head = {QString(), QStringLiteral("系列 1"), QStringLiteral("系列 2"),
                              QStringLiteral("系列 3")};
    // The second column of the category-2 row shows `changed` exactly as passed, so the text the
    // caller gives is what appears and is captioned.
    const QStringList rows[4] = {{QStringLiteral("类别 1"), "4.3", "2.4", "2"},
                                 {QStringLiteral("类别 2"), changed, "4.4", "2"},
                                 {QStringLiteral("类别 3"), "3.5", "1.8", "3"},
                                 {QStringLiteral("类别 4"), "4.5", "2.8", "5"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            const QRect cell = sheetCell(c, r);
            p.setPen(QColor(0xd4, 0xd4, 0xd4));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            p.setPen(QColor(0x20, 0x20, 0x20));
            // Row 0 draws the heading line; rows 1–4 are indexed one lower into rows.
            const QString t = r == 0 ? head[c] : rows[r - 1][c];
            p.drawText(cell.adjusted(2, 0, -3, 0),
                       Qt::AlignVCenter | (c && r ? Qt::AlignRight : Qt::AlignLeft), t);
            // The empty corner cell adds no caption.
            if (!t.isEmpty())
                drawn << t;
        }
    // Column 0 holds the category names, so a column of 0 or less draws no selection frame.
    // selectedRow is only read when a frame is drawn.
    if (selectedColumn > 0) {
        // the cell selected: a thick green frame, as the sheet marks it
        p.setPen(QPen(QColor(0x21, 0x73, 0x46), 2));
        p.setBrush(Qt::NoBrush);
        // Inset by 1 pixel so that the 2-pixel pen stays within the cell's own grid lines.
        p.drawRect(sheetCell(selectedColumn, selectedRow).adjusted(1, 1, -1, -1));
    }
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    if (captions)
        *captions = drawn;
    return image;
}

// ---- 智能图形 ----

void drawProcessBox(QPainter &p, const QRectF &box, const QColor &fill, bool strong,
                    const QString &text, int points)
{
    // The strong style first paints a translucent copy offset by (4, 4). The box painted after it
    // covers all of the copy except its lower-right edge, which reads as a shadow.
    if (strong) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(box.translated(4, 4), 6, 6);
    }
    // the light runs down to the box's last row of pixels
    QLinearGradient g(box.topLeft(), QPointF(box.left(), box.bottom() - 1));
    // The strong style starts 25% lighter at the top; otherwise both stops are the same colour and
    // the fill is flat.
    g.setColorAt(0, strong ? fill.lighter(125) : fill);
    g.setColorAt(1, fill);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::white);
    p.setFont(art::uiFont(points));
    p.drawText(box, Qt::AlignCenter, text);
}

void drawProcessArrow(QPainter &p, const QRectF &arrow, qreal notch)
{
    QPainterPath path;
    // The shaft runs from the left edge to the centre x, inset notch pixels from top and bottom.
    // The head then spans the full height to a tip at the right middle. For example, a 40×20 arrow
    // with notch 5 has its shaft on y 5..15 and its tip at (40, 10).
    path.moveTo(arrow.left(), arrow.top() + notch);
    path.lineTo(arrow.center().x(), arrow.top() + notch);
    path.lineTo(arrow.center().x(), arrow.top());
    path.lineTo(arrow.right(), arrow.center().y());
    path.lineTo(arrow.center().x(), arrow.bottom());
    path.lineTo(arrow.center().x(), arrow.bottom() - notch);
    path.lineTo(arrow.left(), arrow.bottom() - notch);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb4, 0xc7, 0xe7));
    p.drawPath(path);
}

const QStringList &graphicCategories()
{
    static const QStringList c =
        QStringLiteral("全部|列表|流程|循环|层次结构|关系|矩阵|棱锥图|图片").split(u'|');
    return c;
}

QStringList graphicLayouts(const QString &category)
{
    // Only the process and list categories have lists of their own; every other category gets the
    // same mixed list.
    if (category == QStringLiteral("流程"))
        return QStringLiteral("基本流程|步骤上移流程|交错流程|连续块状流程|重点流程|"
                              "基本 V 形流程|升序图片重点流程")
            .split(u'|');
    if (category == QStringLiteral("列表"))
        return QStringLiteral("基本列表|垂直项目符号列表|堆叠列表|水平项目符号列表|分组列表|"
                              "表格列表|梯形列表")
            .split(u'|');
    return QStringLiteral("基本列表|垂直项目符号列表|基本流程|基本循环|组织结构图|"
                          "基本维恩图|基本矩阵|基本棱锥图")
        .split(u'|');
}

art::Dialog graphicDialog(const QString &category, const QString &chosen)
{
    // With no layout chosen, the category's first layout is shown as chosen, the way a clicked
    // category behaves.
    const QString layout = chosen.isEmpty() ? graphicLayouts(category).first() : chosen;
    return art::Dialog{
        QStringLiteral("选择智能图形"),
        {},
        0,
        {Mark{Mark::List, GraphicCategoryList, listText(graphicCategories(), category)},
         Mark{Mark::List, GraphicLayoutList, listText(graphicLayouts(category), layout)},
         Mark{Mark::Label, QRect(358, 40, 150, 24), layout}},
        QSize(520, 270)};
}

// ---- 超链接 ----

const QStringList &linkKinds()
{
    static const QStringList k = {QStringLiteral("现有文件或网页"),
                                  QStringLiteral("本文档中的位置"), QStringLiteral("新建文档"),
                                  QStringLiteral("电子邮件地址")};
    return k;
}

const QStringList &linkPlaces()
{
    static const QStringList p = {
        QStringLiteral("第一张幻灯片"),    QStringLiteral("最后一张幻灯片"),
        QStringLiteral("下一张幻灯片"),    QStringLiteral("上一张幻灯片"),
        QStringLiteral("1. 年度工作汇报"), QStringLiteral("2. 第1部分"),
        QStringLiteral("3. 第2部分"),      QStringLiteral("4. 谢谢观看")};
    return p;
}

art::Dialog linkDialog(int kind, const QString &shown, const QString &place, const QString &address,
                       bool editing)
{
    Mark shownBox{Mark::Box, QRect(240, 34, 260, 22), shown};
    // Text starting with '<' is greyed placeholder wording, so its box is disabled.
    shownBox.disabled = shown.startsWith(u'<');
    QList<Mark> marks{Mark{Mark::Label, QRect(16, 34, 100, 22), QStringLiteral("链接到：")},
                      Mark{Mark::List, LinkKindList, listText(linkKinds(), linkKinds()[kind])},
                      Mark{Mark::Label, QRect(140, 34, 100, 22), QStringLiteral("要显示的文字：")},
                      shownBox};
    // Kind 1 shows the place list and kind 3 the mail page with an empty subject box. Every other
    // kind, 0 and 2 included, gets the file list and the address box.
    if (kind == 1) {
        marks += Mark{Mark::Label, QRect(140, 62, 300, 22), QStringLiteral("请选择文档中的位置")};
        marks += Mark{Mark::List, PlaceList, listText(linkPlaces(), place)};
    } else if (kind == 3) {
        marks += Mark{Mark::Label, QRect(140, 62, 300, 22), QStringLiteral("电子邮件地址：")};
        marks += Mark{Mark::Box, MailAddressBox, address};
        marks += Mark{Mark::Label, QRect(140, 118, 300, 22), QStringLiteral("主题：")};
        marks += Mark{Mark::Box, QRect(140, 142, 360, 24), {}};
    } else {
        marks += Mark{Mark::List, LinkFileList,
                      QStringLiteral("年度工作汇报.pptx|销售数据.xlsx|产品介绍.mp4")};
        marks += Mark{Mark::Label, QRect(140, 240, 60, 24), QStringLiteral("地址：")};
        marks += Mark{Mark::Box, AddressBox, address};
    }
    art::Dialog d{editing ? QStringLiteral("编辑超链接") : QStringLiteral("插入超链接"),
                  {},
                  kind + 1,
                  marks,
                  QSize(520, 310)};
    // Only the edit form has a third button; otherwise the dialog's default foot stays.
    if (editing)
        d.foot = {QStringLiteral("确定"), QStringLiteral("取消"), QStringLiteral("删除链接")};
    return d;
}

// ---- 动作 ----

const QStringList &actionTargets()
{
    static const QStringList t = {
        QStringLiteral("下一张幻灯片"),     QStringLiteral("上一张幻灯片"),
        QStringLiteral("第一张幻灯片"),     QStringLiteral("最后一张幻灯片"),
        QStringLiteral("最近观看的幻灯片"), QStringLiteral("结束放映"),
        QStringLiteral("幻灯片...")};
    return t;
}

art::Dialog actionDialog(bool linked, const QString &target, bool listOpen, int tab)
{
    // Without a link, the box is empty and disabled, matching the chosen no-action radio.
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
    // The time line leaves 110 pixels at the right for the time and the speaker. At width 200 it
    // spans x 26..116, the time sits at 120..176 and the speaker at 182..191.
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
    // Qt gives angles in sixteenths of a degree, so each arc runs from −50° to +50° and faces
    // right. The second arc is larger and draws the outer wave.
    p.drawArc(QRectF(14, 9, 10, 14), -50 * 16, 100 * 16);
    p.drawArc(QRectF(14, 5, 16, 22), -50 * 16, 100 * 16);
    return image;
}

QImage filmFrame()
{
    QImage image(FilmPx.size(), QImage::Format_RGB32);
    image.fill(QColor(0x10, 0x10, 0x10));
    QPainter p(&image);
    // The photo sits 20 pixels in from each side and 10 from top and bottom, so the dark ground
    // frames it. On the 240×136 FilmPx the photo is 200×116.
    p.drawImage(QRect(20, 10, image.width() - 40, image.height() - 20),
                art::photo(QSize(image.width() - 40, image.height() - 20), 2));
    return image;
}


art::Dialog insertFileDialog(const QString &title, const QString &folder, const QStringList &files,
                             const QString &chosen, const QString &type, const QString &confirm)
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
                       {confirm, QStringLiteral("取消")}};
}

RecordBuilder withMedia(BankBuilder &b, const Scene &s, const QRect &px, const QImage &object)
{
    QStringList captions;
    // The bar is never narrower than 200 pixels, so its controls fit even under a small speaker.
    const QImage bar = playBar(std::max(200, px.width()), &captions);
    // Ends the step on the scene with the object lifted onto the slide. The object with its frame
    // then goes on as overlay 2, placed 4 pixels up and left to line it up with its frame.
    RecordBuilder r = withPicture(b, endStep(b, onSlide(s, px, object)), 2,
                                  px.topLeft() - QPoint(4, 4), objectPicture(object, true));
    // Centres the bar under the object, 8 pixels below its last row. For FilmPx the centre x is
    // 411 and the bottom is 397, so a 240-wide bar goes at (291, 405) as overlay 3.
    const int left = px.center().x() - bar.width() / 2;
    return withPicture(b, r, 3, QPoint(left, px.bottom() + 8), bar, captions);
}

} // namespace samplebank::kit
