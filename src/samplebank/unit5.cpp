// The unit of objects, links and media: what the 插入 tab puts on a slide
// besides text and pictures (charts, smart graphics, word art, audio and
// video), and what makes a slide lead somewhere else (hyperlinks and
// actions).

#include "objectkit.h"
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

// An insert dialog's OK step that a double-click on the list entry chosen
// answers too, as the editor inserts on one: the click before it chose the
// entry, and the second click of the double-click, on `entry` (in the
// dialog) now, goes on to step `inserted`.
RecordBuilder orDoubleClick(RecordBuilder ok, const QRect &entry, int inserted)
{
    ok.secondTarget(tw(entry.translated(ObjectDialogAt)), RecordBuilder::jumpChar(inserted));
    return ok;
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

// ---- 图表 ------------------------------------------------------------------

// The chart's data sheet, the small sheet the editor opens beside a new
// chart, above the question bar.
const QPoint DataSheetAt(520, 196);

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
    auto insertChart = [](const QString &category, const QString &type) {
        return chartDialog(QStringLiteral("插入图表"), category, type);
    };
    RecordBuilder end =
        withChart(b, chartDesign(), closing(b), ChartLook{.lines = true, .markers = true});
    QStringList sheetCaptions;
    const QImage sheet = dataSheet(QStringLiteral("2.5"), 0, 0, &sheetCaptions);
    end = withPicture(b, end, 3, DataSheetAt, sheet, sheetCaptions);
    b.add(ObjectsUnit, QStringLiteral("ribbon command + dialog lists + OK"),
          QStringLiteral("单击“插入”选项卡中的“图表”，在“插入图表”对话框中选择“折线图”中的"
                         "“带数据标记的折线图”，然后单击“确定”。"),
          {insertPick(b, s, QStringLiteral("单击“图表”"), ChartTool),
           dialogClick(b, inDialog, ObjectDialogAt,
                       insertChart(QStringLiteral("柱形图"), QStringLiteral("簇状柱形图")),
                       chartCategory(lineCategory), QStringLiteral("单击“折线图”")),
           dialogClick(b, inDialog, ObjectDialogAt, insertChart(lineCategory, lineCategory),
                       chartType(lineCategory, marked), QStringLiteral("单击“带数据标记的折线图”")),
           orDoubleClick(objectDialogOk(b, inDialog, insertChart(lineCategory, marked)),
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
               ChartLook{}),
           withChart(
               b, s,
               [&](const Scene &on) {
                   return step(b, on, QStringLiteral("单击“更改颜色”，选择“彩色调色板 3”"))
                       .contextTab(ChartDesignTab - 10)
                       .action(QStringLiteral("7000"))
                       .descriptor(1, desc(changeColours, palette3));
               },
               ChartLook{.style = 3}),
           withChart(b, s, closing(b), ChartLook{.style = 3, .colours = 3})});
}

// ---- 智能图形 --------------------------------------------------------------

const QRect GraphicPx(246, 290, 396, 110);

// The smart graphic's basic process: three boxes and two arrows between
// them, in the colours `colourful` asks for and in the strong style's
// shadow when `strong`.
QImage basicProcess(bool colourful, bool strong, QStringList *captions)
{
    QImage image(GraphicPx.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = 100, h = 64, gap = 48;
    const int top = (image.height() - h) / 2;
    QStringList drawn;
    for (int i = 0; i < 3; ++i) {
        const QRect box(i * (w + gap) + 2, top, w, h);
        const QString text = QStringLiteral("[文本]");
        drawProcessBox(p, box, accentColour(colourful ? i : 0), strong, text, 13);
        drawn << text;
        if (i < 2)
            drawProcessArrow(p, QRectF(box.right() + 10, top + h / 2 - 10, gap - 20, 20), 5);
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
    return withObject(b, s, make, GraphicPx, g, captions);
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
           dialogClick(b, inDialog, ObjectDialogAt, graphicDialog(QStringLiteral("全部")),
                       listEntry(GraphicCategoryList, 2), QStringLiteral("单击“流程”")),
           orDoubleClick(objectDialogOk(b, inDialog, process), listEntry(GraphicLayoutList, 0), 4),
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
           dialogClick(b, inDialog, ObjectDialogAt, none, listEntry(FileList, 0),
                       QStringLiteral("单击“%1”").arg(file)),
           orDoubleClick(objectDialogOk(b, inDialog, chosen), listEntry(FileList, 0), 4),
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
                    FilmPx,
                    filmFrame});
}

// ---- 超链接 ----------------------------------------------------------------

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
           dialogClick(b, inDialog, ObjectDialogAt, linkDialog(0, s.selectedText),
                       listEntry(LinkKindList, 1), QStringLiteral("单击“本文档中的位置”")),
           dialogClick(b, inDialog, ObjectDialogAt, linkDialog(1, s.selectedText),
                       listEntry(PlaceList, 6), QStringLiteral("选择“3. 第2部分”")),
           objectDialogOk(b, inDialog, linkDialog(1, s.selectedText, third)),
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
           dialogTypedThenOk(b, selected, ObjectDialogAt,
                             linkDialog(0, QStringLiteral("<<文档中的选定内容>>")), AddressBox,
                             address, either),
           endStep(b, selected)});
}

// ---- 动作和动作按钮 ----------------------------------------------------------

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
           dialogClick(b, inDialog, ObjectDialogAt, actionDialog(false, {}), LinkChoice,
                       QStringLiteral("单击“超链接到”")),
           dialogClick(b, inDialog, ObjectDialogAt, actionDialog(true, next), LinkBox,
                       QStringLiteral("单击“超链接到”下面的框")),
           dialogClick(b, inDialog, ObjectDialogAt, open, drawnMenuEntry(open.marks.last(), first),
                       QStringLiteral("选择“第一张幻灯片”")),
           objectDialogOk(b, inDialog, actionDialog(true, first)), endStep(b, insertTab(s))});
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
           dialogClick(b, inDialog, ObjectDialogAt, actionDialog(false, {}),
                       art::dialogTab(hover, 2), QStringLiteral("单击“鼠标悬停”选项卡")),
           dialogClick(b, inDialog, ObjectDialogAt, hover, LinkChoice,
                       QStringLiteral("单击“超链接到”")),
           objectDialogOk(b, inDialog, actionDialog(true, next, false, 2)),
           endStep(b, insertTab(s))});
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
