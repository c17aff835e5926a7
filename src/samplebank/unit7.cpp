// The unit of pictures and shapes: what the shape's 格式 tab does to a shape
// drawn on the slide (its fill and its style).

#include "artkit.h"
#include "layoutsource.h"
#include "questionkit.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <utility>

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int PicturesUnit = 7;

// The shape format tab's buttons, by their hot spots: 形状填充 drops down
// the palette of theme and standard colours; the style gallery shows its
// first three styles on the ribbon.
constexpr int ShapeFillTool = ShapeFormatTab * 100 + 1;
constexpr int FirstStyleTool = ShapeFormatTab * 100 + 14;
// 旋转 drops down its list: 向右旋转 90°, 向左旋转 90°, 垂直翻转, 水平翻转.
constexpr int RotateTool = ShapeFormatTab * 100 + 22;
constexpr int RotateRight90 = 1;
constexpr int FlipHorizontal = 4;
// 形状轮廓 drops down the same palette as 形状填充.
constexpr int ShapeOutlineTool = ShapeFormatTab * 100 + 2;
// 对齐 drops down its list: 左对齐, 水平居中, 右对齐, 顶端对齐, 垂直居中,
// 底端对齐, 横向分布, 纵向分布, ...
constexpr int AlignTool = ShapeFormatTab * 100 + 20;
constexpr int AlignTop = 4;
constexpr int DistributeHorizontally = 7;
// 组合 drops down 组合, 重新组合, 取消组合.
constexpr int GroupTool = ShapeFormatTab * 100 + 21;
constexpr int GroupItem = 1;
constexpr int UngroupItem = 3;
// The Home tab's 排列 drops down 置于顶层, 置于底层, 上移一层, 下移一层,
// 组合, 取消组合, 重新组合, 对齐 ▸ and 旋转 ▸ (whose lists open below the
// question bar's top, out of a candidate's reach while it is docked).
constexpr int ArrangeTool = 148;
constexpr int SendToBack = 2;
constexpr int ArrangeGroup = 5;
// The Home tab's 绘图 group has its own 形状填充 and 形状轮廓, with the
// same palette as the format tab's.
constexpr int HomeShapeFillTool = 156;
constexpr int HomeShapeOutlineTool = 152;

// The red of the standard colours in the palette: the second of the row
// under the theme colours' tints.
constexpr int StandardRed = 62;
const QColor StandardRedColour(0xff, 0x00, 0x00);
// The blue of the standard colours, the eighth of their row.
constexpr int StandardBlue = 68;
const QColor StandardBlueColour(0x00, 0x70, 0xc0);

// A shape of the slide as the editor draws it once its fill (and outline)
// are set: the outline a shade of the fill unless given.
QImage shapeFilled(const QString &name, QSize size, const QColor &fill,
                   const QColor &outline = QColor())
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline.isValid() ? outline : fill.darker(140), 1));
    p.setBrush(fill);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    if (name.contains(QStringLiteral("圆")))
        p.drawEllipse(r);
    else
        p.drawRect(r);
    return image;
}

// s with its shape k (a mark of shapesSlide) drawn as `picture`, in its
// place among the others (what lies over it still does).
Scene withShapeDrawn(Scene s, int k, const QImage &picture)
{
    Mark &m = s.marks[k];
    m.kind = Mark::Photo;
    m.picture = picture;
    return s;
}

// The slide of shapes with shape px selected and the shape format tab in
// front, as the editor shows it once the tab's header is clicked.
Scene formatTabOn(const QRect &px)
{
    Scene s = withSelections(shapesSlide(), {px});
    s.ribbonTab = ShapeFormatTab;
    return s;
}

// A pick on the tab s shows of `tool` (its entry or cell `item`): the
// tool's tab is the shape format tab, contextual, or a main tab.
RecordBuilder pick(BankBuilder &b, const Scene &s, const QString &hintText, int tool, int item = 0)
{
    RecordBuilder r = step(b, s, hintText);
    if (tool / 100 > 10)
        r.contextTab(tool / 100 - 10);
    else
        r.mainTab(tool / 100);
    return r.action(QStringLiteral("7000")).descriptor(1, desc(tool, item));
}

// A question of one pick: s, then the pick, then e.
void onePick(BankBuilder &b, const QString &family, const QString &task, const Scene &s,
             const QString &hintText, int tool, int item, const Scene &e)
{
    b.add(PicturesUnit, family, task, {pick(b, s, hintText, tool, item), endStep(b, e)});
}

// ---- 形状填充与形状样式 ---------------------------------------------------

void shapeFillRed(BankBuilder &b)
{
    // The rectangle is selected and its format tab in front: 形状填充's
    // palette fills it at once, and it stays selected.
    const Scene s = formatTabOn(Shape1Px);
    const Scene e = withShapeDrawn(
        s, 0, shapeFilled(QStringLiteral("矩形"), Shape1Px.size(), StandardRedColour));
    onePick(b, QStringLiteral("contextual tab palette pick"),
            QStringLiteral("矩形已选中。在“格式”选项卡的“形状样式”组中单击“形状填充”，将矩形的"
                           "填充颜色设为“标准色”中的红色。"),
            s, QStringLiteral("单击“形状填充”，选择“标准色”中的红色"), ShapeFillTool, StandardRed,
            e);
}

void shapeStyleGallery(BankBuilder &b)
{
    // The circle is not selected yet: a click on it adds the format tab
    // beside the tab in front, and the editor waits for a click on the
    // tab's header before it shows it. The second style of the gallery
    // takes the fill and outline its cell shows.
    const Scene s = shapesSlide();
    Scene header = withSelections(shapesSlide(), {Shape2Px});
    header.contextualHeader = true;
    const Scene sel = formatTabOn(Shape2Px);
    const QColor style = art::iconColour(FirstStyleTool + 1);
    const Scene e = withShapeDrawn(
        sel, 1, shapeFilled(QStringLiteral("圆形"), Shape2Px.size(), style, style.darker(140)));
    b.add(
        PicturesUnit, QStringLiteral("click + contextual tab + ribbon gallery pick"),
        QStringLiteral("选中圆形，然后在“格式”选项卡的“形状样式”库中为其应用第2个样式。"),
        {step(b, s, QStringLiteral("单击圆形")).action(QStringLiteral("0001")).target(tw(Shape2Px)),
         step(b, header, QStringLiteral("单击“格式”选项卡"))
             .action(QStringLiteral("0001"))
             .target(tw(geo::contextualHeader())),
         pick(b, sel, QStringLiteral("单击“形状样式”库中的第2个样式"), FirstStyleTool + 1),
         endStep(b, e)});
}

// ---- 旋转和翻转 -------------------------------------------------------------

// The star of shapesSlide turned a quarter to the right about its middle:
// its box the star's own, turned; its point now to the right.
const QRect TurnedStarPx(QPoint(Shape3Px.center().x() - Shape3Px.height() / 2,
                                Shape3Px.center().y() - Shape3Px.width() / 2),
                         QSize(Shape3Px.height(), Shape3Px.width()));

QImage turnedStar()
{
    const QColor fill(0xf0, 0xb4, 0x2a);
    QImage image(TurnedStarPx.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF star(QPointF(0, 0), QSizeF(Shape3Px.size()));
    QTransform turn;
    turn.translate(image.width() / 2.0, image.height() / 2.0);
    turn.rotate(90);
    turn.translate(-star.width() / 2, -star.height() / 2);
    p.setPen(fill.darker(140));
    p.setBrush(fill);
    p.drawPath(turn.map(art::shapeOutline(QStringLiteral("星形"), star)));
    return image;
}

void rotateRight90(BankBuilder &b)
{
    // 旋转's list turns the selected star a quarter to the right at once;
    // it stays selected, its frame turned with it.
    const Scene s = formatTabOn(Shape3Px);
    Scene e = shapesSlide();
    e.marks[2] = Mark{Mark::Photo, TurnedStarPx, {}};
    e.marks[2].picture = turnedStar();
    e = withSelections(e, {TurnedStarPx});
    e.ribbonTab = ShapeFormatTab;
    onePick(b, QStringLiteral("contextual tab level-1 pick"),
            QStringLiteral("星形已选中。在“格式”选项卡的“排列”组中单击“旋转”，将星形向右旋转"
                           "90°。"),
            s, QStringLiteral("单击“旋转”，选择“向右旋转 90°”"), RotateTool, RotateRight90, e);
}

// An arrow that points right (pointing left once flipped), in its box.
QImage arrow(QSize size, bool pointsLeft)
{
    const QColor fill(0x4f, 0x9d, 0xd9);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width() - 1, h = size.height() - 1;
    QPainterPath path;
    path.moveTo(0.5, h * 0.28);
    path.lineTo(w * 0.62, h * 0.28);
    path.lineTo(w * 0.62, 0.5);
    path.lineTo(w, h / 2);
    path.lineTo(w * 0.62, h);
    path.lineTo(w * 0.62, h * 0.72);
    path.lineTo(0.5, h * 0.72);
    path.closeSubpath();
    if (pointsLeft)
        path = QTransform(-1, 0, 0, 1, w + 0.5, 0).map(path);
    p.setPen(fill.darker(140));
    p.setBrush(fill);
    p.drawPath(path);
    return image;
}

const QRect ArrowPx(474, 300, 100, 60);

// The slide of shapes with a right arrow where the star stood.
Scene arrowSlide(bool pointsLeft)
{
    Scene s = shapesSlide();
    s.marks[2] = Mark{Mark::Photo, ArrowPx, {}};
    s.marks[2].picture = arrow(ArrowPx.size(), pointsLeft);
    return s;
}

void flipHorizontal(BankBuilder &b)
{
    // The arrow is not selected yet: a click on it adds the format tab
    // beside the tab in front, shown once its header is clicked. 水平翻转
    // turns it to point the other way, left for right.
    const Scene s = arrowSlide(false);
    Scene header = withSelections(s, {ArrowPx});
    header.contextualHeader = true;
    Scene sel = withSelections(s, {ArrowPx});
    sel.ribbonTab = ShapeFormatTab;
    Scene e = withSelections(arrowSlide(true), {ArrowPx});
    e.ribbonTab = ShapeFormatTab;
    b.add(
        PicturesUnit, QStringLiteral("click + contextual tab level-1 pick"),
        QStringLiteral("选中幻灯片上的箭头，然后在“格式”选项卡中用“旋转”将其水平翻转。"),
        {step(b, s, QStringLiteral("单击箭头")).action(QStringLiteral("0001")).target(tw(ArrowPx)),
         step(b, header, QStringLiteral("单击“格式”选项卡"))
             .action(QStringLiteral("0001"))
             .target(tw(geo::contextualHeader())),
         pick(b, sel, QStringLiteral("单击“旋转”，选择“水平翻转”"), RotateTool, FlipHorizontal),
         endStep(b, e)});
}

// ---- 形状轮廓与叠放次序 -----------------------------------------------------

void outlineBlue(BankBuilder &b)
{
    // The circle is selected and its format tab in front: 形状轮廓's
    // palette sets its outline at once.
    const Scene s = formatTabOn(Shape2Px);
    Scene e = s;
    e.marks[1].line = StandardBlueColour;
    onePick(b, QStringLiteral("contextual tab palette pick"),
            QStringLiteral("圆形已选中。在“格式”选项卡中单击“形状轮廓”，将圆形的轮廓颜色设为"
                           "“标准色”中的蓝色。"),
            s, QStringLiteral("单击“形状轮廓”，选择“标准色”中的蓝色"), ShapeOutlineTool,
            StandardBlue, e);
}

// The rectangle beside the circle, overlapping its left, where the order
// questions put it.
constexpr QRect OverlapRectPx(330, 302, 90, 60);

// The three shapes with the rectangle over the circle or under it, and the
// same after the order is turned round.
std::pair<Scene, Scene> overlappingShapes(bool rectangleOnTop)
{
    const Mark rect = shapeMark(QStringLiteral("矩形"), OverlapRectPx);
    const Mark circle = shapeMark(QStringLiteral("圆形"), Shape2Px);
    Scene s = shapesSlide();
    s.marks = {rectangleOnTop ? circle : rect, rectangleOnTop ? rect : circle,
               shapeMark(QStringLiteral("星形"), Shape3Px)};
    Scene e = s;
    std::swap(e.marks[0], e.marks[1]);
    return {s, e};
}

void sendToBack(BankBuilder &b)
{
    // The rectangle lies over the left of the circle and is selected; the
    // Home tab stays in front (the format tab's header beside it). 排列's
    // 置于底层 puts it behind the circle.
    const QRect rect = OverlapRectPx;
    auto [s, e] = overlappingShapes(true);
    s = withSelections(s, {rect});
    s.contextualHeader = true;
    e = withSelections(e, {rect});
    e.contextualHeader = true;
    onePick(b, QStringLiteral("ribbon level-1 pick"),
            QStringLiteral("矩形已选中，它遮住了圆形的左侧。用“开始”选项卡中的“排列”按钮将矩形"
                           "“置于底层”。"),
            s, QStringLiteral("单击“排列”，选择“置于底层”"), ArrangeTool, SendToBack, e);
}

// ---- 对齐和分布 -------------------------------------------------------------

void alignTops(BankBuilder &b)
{
    // The three shapes are selected: 顶端对齐 moves each up or down to the
    // top of the highest, the star's.
    Scene s = withSelections(shapesSlide(), {Shape1Px, Shape2Px, Shape3Px});
    s.ribbonTab = ShapeFormatTab;
    const int top = Shape3Px.top();
    const QRect rect(Shape1Px.left(), top, Shape1Px.width(), Shape1Px.height());
    const QRect circle(Shape2Px.left(), top, Shape2Px.width(), Shape2Px.height());
    Scene e = shapesSlide();
    e.marks[0].px = rect;
    e.marks[1].px = circle;
    e = withSelections(e, {rect, circle, Shape3Px});
    e.ribbonTab = ShapeFormatTab;
    onePick(
        b, QStringLiteral("contextual tab level-1 pick"),
        QStringLiteral("三个形状已选中。在“格式”选项卡的“排列”组中单击“对齐”，使它们“顶端对齐”。"),
        s, QStringLiteral("单击“对齐”，选择“顶端对齐”"), AlignTool, AlignTop, e);
}

void distributeHorizontally(BankBuilder &b)
{
    // The circle stands close to the rectangle and far from the star: 横向
    // 分布 keeps the outer two and sets the circle where the gaps are even.
    const QRect nearRect = Shape2Px.translated(-22, 0);
    Scene s = shapesSlide();
    s.marks[1].px = nearRect;
    s = withSelections(s, {Shape1Px, nearRect, Shape3Px});
    s.ribbonTab = ShapeFormatTab;
    Scene e = withSelections(shapesSlide(), {Shape1Px, Shape2Px, Shape3Px});
    e.ribbonTab = ShapeFormatTab;
    onePick(b, QStringLiteral("contextual tab level-1 pick"),
            QStringLiteral("三个形状已选中，它们之间的距离不等。在“格式”选项卡中用“对齐”按钮将它们"
                           "“横向分布”。"),
            s, QStringLiteral("单击“对齐”，选择“横向分布”"), AlignTool, DistributeHorizontally, e);
}

// ---- 组合和取消组合 ---------------------------------------------------------

// The rectangle and the circle as one group: one frame round both.
const QRect GroupPx = Shape1Px.united(Shape2Px);

void groupShapes(BankBuilder &b)
{
    Scene s = withSelections(shapesSlide(), {Shape1Px, Shape2Px});
    s.ribbonTab = ShapeFormatTab;
    Scene e = withSelections(shapesSlide(), {GroupPx});
    e.ribbonTab = ShapeFormatTab;
    onePick(b, QStringLiteral("contextual tab level-1 pick"),
            QStringLiteral("矩形和圆形已选中。在“格式”选项卡中单击“组合”，将它们组合为一个对象。"),
            s, QStringLiteral("单击“组合”，选择“组合”"), GroupTool, GroupItem, e);
}

void ungroupShapes(BankBuilder &b)
{
    Scene s = withSelections(shapesSlide(), {GroupPx});
    s.ribbonTab = ShapeFormatTab;
    Scene e = withSelections(shapesSlide(), {Shape1Px, Shape2Px});
    e.ribbonTab = ShapeFormatTab;
    onePick(b, QStringLiteral("contextual tab level-1 pick"),
            QStringLiteral("矩形和圆形已组合为一个对象并被选中。在“格式”选项卡中用“组合”按钮"
                           "取消它们的组合。"),
            s, QStringLiteral("单击“组合”，选择“取消组合”"), GroupTool, UngroupItem, e);
}

// ---- 开始选项卡的“绘图”组与形状的快捷菜单 ---------------------------------

// The slide of shapes with the shapes at px selected and the Home tab
// still in front, the format tab's header beside it: the Home tab's 绘图
// group works on the selection as the format tab does.
Scene homeTabOn(Scene s, const QList<QRect> &px)
{
    s = withSelections(s, px);
    s.contextualHeader = true;
    return s;
}

// The star of shapesSlide filled with `fill`.
QImage starFilled(const QColor &fill)
{
    QImage image(Shape3Px.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(fill.darker(140));
    p.setBrush(fill);
    p.drawPath(art::shapeOutline(QStringLiteral("星形"), QRectF(QPointF(0, 0), QSizeF(Shape3Px.size()))
                                                         .adjusted(0.5, 0.5, -0.5, -0.5)));
    return image;
}

void fillFromHomeTab(BankBuilder &b)
{
    const Scene s = homeTabOn(shapesSlide(), {Shape3Px});
    const Scene e = homeTabOn(
        withShapeDrawn(shapesSlide(), 2, starFilled(StandardRedColour)),
        {Shape3Px});
    onePick(b, QStringLiteral("ribbon palette pick"),
            QStringLiteral("星形已选中。在“开始”选项卡的“绘图”组中单击“形状填充”，将星形的填充颜色"
                           "设为“标准色”中的红色。"),
            s, QStringLiteral("单击“形状填充”，选择“标准色”中的红色"), HomeShapeFillTool,
            StandardRed, e);
}

void outlineFromHomeTab(BankBuilder &b)
{
    const Scene s = homeTabOn(shapesSlide(), {Shape1Px});
    Scene e = s;
    e.marks[0].line = StandardBlueColour;
    onePick(b, QStringLiteral("ribbon palette pick"),
            QStringLiteral("矩形已选中。在“开始”选项卡的“绘图”组中单击“形状轮廓”，将矩形的轮廓颜色"
                           "设为“标准色”中的蓝色。"),
            s, QStringLiteral("单击“形状轮廓”，选择“标准色”中的蓝色"), HomeShapeOutlineTool,
            StandardBlue, e);
}

void groupFromHomeTab(BankBuilder &b)
{
    const Scene s = homeTabOn(shapesSlide(), {Shape2Px, Shape3Px});
    const Scene e = homeTabOn(shapesSlide(), {Shape2Px.united(Shape3Px)});
    onePick(b, QStringLiteral("ribbon level-1 pick"),
            QStringLiteral("圆形和星形已选中。在“开始”选项卡的“绘图”组中单击“排列”，选择“组合”，"
                           "将它们组合为一个对象。"),
            s, QStringLiteral("单击“排列”，选择“组合”"), ArrangeTool, ArrangeGroup, e);
}

// The menu of the selected shapes, opened by a right-click on one of them,
// its corner where the click lands; 组合, 置于顶层 and 置于底层 open their
// own lists beside it.
Mark shapeMenu(QPoint corner)
{
    return drawnMenu(corner, 160,
                     QStringLiteral("剪切|复制|粘贴|-|编辑文字|-|组合 ▸|置于顶层 ▸|置于底层 ▸|-|"
                                    "大小和位置...|设置形状格式...")
                         .split(u'|'));
}

// The list `entry` of menu opens at its right, level with it.
Mark shapeSubMenu(const Mark &menu, const QString &entry, const QStringList &items)
{
    const QRect row = drawnMenuEntry(menu, entry + QStringLiteral(" ▸"));
    return drawnMenu(QPoint(menu.px.right() + 1, row.top() - 3), 110, items);
}

void groupFromMenu(BankBuilder &b)
{
    // A right-click on the rectangle keeps both shapes selected and opens
    // their menu; 组合 ▸ → 组合.
    const QList<QRect> both = {Shape1Px, Shape2Px};
    const Scene s = homeTabOn(shapesSlide(), both);
    const Mark menu = shapeMenu(Shape1Px.center());
    const Mark group =
        shapeSubMenu(menu, QStringLiteral("组合"),
                     {QStringLiteral("组合"), QStringLiteral("重新组合"), QStringLiteral("取消组合")});
    const Scene withMenu = withMark(s, menu);
    b.add(PicturesUnit, QStringLiteral("right-click + drawn menu and sub-menu"),
          QStringLiteral("矩形和圆形已选中。右键单击矩形，在快捷菜单中选择“组合”→“组合”，将它们"
                         "组合为一个对象。"),
          {step(b, s, QStringLiteral("右键单击矩形"))
               .action(QStringLiteral("9002"))
               .target(tw(Shape1Px)),
           step(b, withMenu, QStringLiteral("单击“组合”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(menu, QStringLiteral("组合 ▸")))),
           step(b, withMark(withMenu, group), QStringLiteral("单击“组合”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(group, QStringLiteral("组合")))),
           endStep(b, homeTabOn(shapesSlide(), {GroupPx}))});
}

void bringToFrontFromMenu(BankBuilder &b)
{
    // The circle covers the right of the rectangle: a right-click on what
    // shows of the rectangle selects it and opens its menu, whose 置于顶层
    // brings it over the circle at once (its ▸ list holds 置于顶层 and
    // 上移一层).
    const QRect rect = OverlapRectPx;
    const auto [s, e] = overlappingShapes(false);
    const QRect shows(rect.topLeft(), QPoint(Shape2Px.left() - 1, rect.bottom()));
    const Mark menu = shapeMenu(shows.center());
    b.add(PicturesUnit, QStringLiteral("right-click + drawn menu"),
          QStringLiteral("圆形遮住了矩形的右侧。右键单击矩形，在快捷菜单中选择“置于顶层”，使矩形"
                         "位于圆形之上。"),
          {step(b, s, QStringLiteral("右键单击矩形露出的部分"))
               .action(QStringLiteral("9002"))
               .target(tw(shows)),
           step(b, withMark(homeTabOn(s, {rect}), menu), QStringLiteral("单击“置于顶层”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(menu, QStringLiteral("置于顶层 ▸")))),
           endStep(b, homeTabOn(e, {rect}))});
}

// The shape format dialog where the Home tab's button opens it too; the
// palette of its 颜色 button opens upwards, where the room below the
// button is too short for it.
constexpr QPoint FillDialogAt(200, 150);

void fillFromMenuDialog(BankBuilder &b)
{
    // 设置形状格式... of the star's menu opens the dialog; 颜色 drops down
    // the palette the ribbon's 形状填充 has, and a colour picked there
    // fills the star at once; 关闭 closes the dialog.
    const Scene s = shapesSlide();
    const Scene sel = homeTabOn(shapesSlide(), {Shape3Px});
    const Mark menu = shapeMenu(Shape3Px.center());
    const Scene red = withShapeDrawn(sel, 2, starFilled(StandardRedColour));
    // the star's own gold, as the slide draws it
    const art::Dialog before = withFillColour(formatDialog(1), QColor(0xf0, 0xb4, 0x2a));
    const art::Dialog after = withFillColour(formatDialog(1), StandardRedColour);
    QStringList captions;
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(ShapeFillTool);
    const QImage palette = art::level1Panel(ShapeFillTool, items, &captions);
    const QPoint paletteAt =
        FillDialogAt + FillColourButton.topLeft() - QPoint(0, palette.height() + 1);
    const QRect redCell = hotSpotPx(items, StandardRed).translated(paletteAt);
    Q_ASSERT(!redCell.isEmpty());
    const QRect close = art::dialogButton(after, 0);
    b.add(PicturesUnit, QStringLiteral("right-click + drawn menu + dialog palette"),
          QStringLiteral("右键单击星形，在快捷菜单中选择“设置形状格式...”，在“填充”选项卡中单击"
                         "“颜色”按钮，将星形的填充颜色设为“标准色”中的红色，然后关闭对话框。"),
          {step(b, s, QStringLiteral("右键单击星形"))
               .action(QStringLiteral("9002"))
               .target(tw(Shape3Px)),
           step(b, withMark(sel, menu), QStringLiteral("单击“设置形状格式...”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(menu, QStringLiteral("设置形状格式...")))),
           dialogClick(b, sel, FillDialogAt, before, FillColourButton,
                       QStringLiteral("单击“颜色”按钮")),
           dialogClick(b, sel, FillDialogAt, before, FillColourButton,
                       QStringLiteral("选择“标准色”中的红色"))
               .image(2, paletteAt.x() * 15, paletteAt.y() * 15, b.pictureId(palette, captions))
               .target(tw(redCell)),
           // 关闭 is the dialog's one button, its default: Enter presses it too
           dialogDefaultButton(b, red, FillDialogAt, after, close, QStringLiteral("关闭")),
           endStep(b, red)});
}

void rotateFromMenuDialog(BankBuilder &b)
{
    // 设置形状格式... of the star's menu opens the dialog on its first tab,
    // 填充; the 大小 tab's 旋转 box takes the turn typed (90, or 90°), and
    // Enter (which presses 关闭, the dialog's one button) or 关闭 closes
    // the dialog with the star turned a quarter to the right.
    const QChar table = b.dialogTable(formatDialog, 4);
    const Scene s = shapesSlide();
    const Scene sel = homeTabOn(shapesSlide(), {Shape3Px});
    const Mark menu = shapeMenu(Shape3Px.center());
    Scene e = shapesSlide();
    e.marks[2] = Mark{Mark::Photo, TurnedStarPx, {}};
    e.marks[2].picture = turnedStar();
    e = homeTabOn(e, {TurnedStarPx});
    art::Dialog typing = formatDialog(4);
    for (Mark &m : typing.marks)
        if (m.px == RotationBox)
            m.text.clear();
    const QRect close = art::dialogButton(typing, 0);
    b.add(PicturesUnit, QStringLiteral("right-click + drawn menu + dialog tab + typed box"),
          QStringLiteral("右键单击星形，在快捷菜单中选择“设置形状格式...”，在对话框的“大小”选项卡中"
                         "将“旋转”设为90°，然后按回车键（或单击“关闭”），将星形向右旋转90°。"),
          {step(b, s, QStringLiteral("右键单击星形"))
               .action(QStringLiteral("9002"))
               .target(tw(Shape3Px)),
           step(b, withMark(sel, menu), QStringLiteral("单击“设置形状格式...”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(menu, QStringLiteral("设置形状格式...")))),
           step(b, sel, QStringLiteral("单击“大小”选项卡，再单击其中的旋转框"))
               .action(QStringLiteral("0001"))
               .image(1, FillDialogAt.x() * 15, FillDialogAt.y() * 15,
                      b.dialogId(withFillColour(formatDialog(1), QColor(0xf0, 0xb4, 0x2a))))
               .target(tw(boxText(RotationBox).translated(FillDialogAt)))
               .dialogTabs(table, 1, 4, 1),
           dialogTypedThenButton(b, sel, FillDialogAt, typing, boxText(RotationBox),
                                 QStringLiteral("90°"), QStringLiteral("90°|90"), close,
                                 ConfirmedBy::EnterOrClick),
           endStep(b, e)});
}

// ---- 绘制形状 ---------------------------------------------------------------

// The 插入 tab's 形状 drops down the gallery of every shape; the window's
// layout offers its cells to no pick a step can name, so the question
// clicks 形状 (a target over the button) and the gallery stands drawn as
// the window draws it, under the button as far as the window lets it
// reach, a target over the cell asked for (shapeGalleryAt, shapeGalleryCell).

// 插入 → 形状, the shape `name` picked in the gallery, then a drag along
// the dashed outline at `px` of s: the shape stands there, selected, and
// the editor puts its format tab in front.
void drawShape(BankBuilder &b, const Scene &s, const QString &name, const QRect &px,
               const QString &where)
{
    const Scene ins = onTab(s, InsertTab);
    Scene outlined = ins;
    outlined.marks += Mark{Mark::Dashed, px, {}};
    Scene e = s;
    e.marks += shapeMark(name, px);
    e = withSelections(e, {px});
    e.ribbonTab = ShapeFormatTab;
    QStringList captions;
    const QImage gallery =
        art::level1Panel(ShapesTool, layoutsource::level1Items(ShapesTool), &captions);
    const QPoint at = shapeGalleryAt();
    const DragHalves halves = dragHalves(px, 24);
    const RecordBuilder pick =
        step(b, ins, QStringLiteral("选择“基本形状”中的“%1”").arg(name))
            .mainTab(InsertTab)
            .action(QStringLiteral("0001"))
            .image(1, at.x() * 15, at.y() * 15, b.pictureId(gallery, captions))
            .target(tw(shapeGalleryCell(name)));
    b.add(PicturesUnit, QStringLiteral("ribbon button + drawn gallery cell + drawing drag"),
          QStringLiteral("在“插入”选项卡中单击“形状”，选择“基本形状”中的“%1”，然后在%2的虚线框处"
                         "从左上角向右下角拖动鼠标，画出%1。")
              .arg(name, where),
          {clickOn(b, ins, QStringLiteral("单击“形状”"), ribbonPx(InsertTab, ShapesTool % 100)),
           pick,
           step(b, outlined, QStringLiteral("在虚线框处从左上角向右下角拖动鼠标"))
               .noPressAdvance()
               .action(QStringLiteral("0040"))
               .target(tw(halves.to))
               .secondTarget(tw(halves.from))
               .pointer(u'M', 2),
           endStep(b, e)});
}

// A new slide, its title typed, that the shapes are drawn on.
Scene drawingSlide()
{
    Scene s = emptySlide();
    s.title = QStringLiteral("流程示意");
    s.body = {QStringLiteral(" ")};
    return s;
}

void drawRectangle(BankBuilder &b)
{
    const Scene s = drawingSlide();
    drawShape(b, s, QStringLiteral("矩形"), QRect(262, 340, 130, 70), QStringLiteral("标题左下方"));
}

void drawEllipse(BankBuilder &b)
{
    const Scene s = drawingSlide();
    drawShape(b, s, QStringLiteral("椭圆"), QRect(522, 334, 110, 80), QStringLiteral("标题右下方"));
}

using QuestionFn = void (*)(BankBuilder &);

// clang-format off
const QuestionFn Unit7Questions[] = {
    shapeFillRed,             // 形状填充
    shapeStyleGallery,        // 形状样式
    rotateRight90,            // 旋转
    flipHorizontal,           // 翻转
    alignTops,                // 对齐
    distributeHorizontally,   // 分布
    groupShapes,              // 组合
    ungroupShapes,            // 取消组合
    outlineBlue,              // 形状轮廓
    sendToBack,               // 置于底层
    drawRectangle,            // 绘制形状
    drawEllipse,
    fillFromHomeTab,          // 形状填充（开始选项卡）
    outlineFromHomeTab,       // 形状轮廓（开始选项卡）
    groupFromHomeTab,         // 组合（开始选项卡）
    groupFromMenu,            // 组合（快捷菜单）
    bringToFrontFromMenu,     // 置于顶层（快捷菜单）
    fillFromMenuDialog,       // 形状填充（快捷菜单与对话框）
    rotateFromMenuDialog,     // 旋转（快捷菜单与对话框）
};
// clang-format on

} // namespace

namespace kit {

void addUnit7(BankBuilder &b)
{
    for (QuestionFn fn : Unit7Questions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
