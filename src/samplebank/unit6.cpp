// The unit of slide masters, slide size, transitions and animations: what
// stands on every slide (the master's title face and bullets), the slides'
// size and page, how a slide comes in (its sound, duration and how it moves
// on) and how its objects move (entrance, emphasis and exit effects).

#include "questionkit.h"

#include "artkit.h"

#include <cstdlib>

#include <QPainter>

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int MotionUnit = 6;

QString radio(bool on, const QString &text)
{
    return (on ? QStringLiteral("● ") : QStringLiteral("○ ")) + text;
}

// ---- 幻灯片母版 -------------------------------------------------------------

constexpr int SlideMasterButton = 6;

// The master as the master view shows it: its placeholders with the
// editor's prompts, the body's five levels, each a step further in.
Scene masterSlide()
{
    Scene s;
    s.title = QStringLiteral("单击此处编辑母版标题样式");
    s.body = {QStringLiteral("单击此处编辑母版文本样式"), QStringLiteral("第二级"),
              QStringLiteral("第三级"), QStringLiteral("第四级"), QStringLiteral("第五级")};
    s.bodyLevels = {0, 1, 2, 3, 4};
    s.ribbonTab = ViewTab;
    return s;
}

// The master view's pane: the master's miniature, the layouts under it,
// smaller and set in.
// A layout inserted (added) stands last, chosen, the pane scrolled down to
// it; its thumbnail is the title's alone, with its other placeholders
// (`boxes`, on the 480 x 270 slide) framed in it.
struct AddedLayout
{
    QList<QRectF> boxes;
};

QImage masterPane(const Scene &master, const AddedLayout *added = nullptr)
{
    const QRect pane(0, 161, 187, 417);
    // the pane holds one more layout than it shows when one is added: it
    // is drawn whole, then its foot kept
    constexpr int Scrolled = 75;
    QImage image(pane.size() + QSize(0, added ? Scrolled : 0), QImage::Format_RGB32);
    image.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(art::Frame);
    p.drawLine(186, 0, 186, pane.height());
    Scene mini = master;
    mini.titleSelected = mini.bodySelected = mini.titleEditing = mini.bodyEditing = false;
    mini.ribbonTab = HomeTab;
    const QRect first = geo::thumbnail(1).translated(-pane.topLeft());
    p.drawImage(first.topLeft(), art::screen(mini).copy(geo::thumbnail(1)));
    if (!added) {
        p.setPen(QPen(art::Accent, 2));
        p.drawRect(first.adjusted(-1, -1, 1, 1));
    }
    p.setPen(art::TextColour);
    p.setFont(art::uiFont(11));
    art::drawCaption(p, QRect(4, first.top(), 18, 16), Qt::AlignRight, QStringLiteral("1"));
    const QStringList layouts = {QStringLiteral("标题幻灯片"), QStringLiteral("标题和内容"),
                                 QStringLiteral("节标题"), QStringLiteral("两栏内容")};
    QRect at(50, first.bottom() + 14, 112, 63);
    for (const QString &name : layouts) {
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.drawLine(38, at.center().y(), at.left() - 2, at.center().y());
        p.drawImage(at, art::slideLayoutThumbnail(name).scaled(at.size(), Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation));
        at.translate(0, at.height() + 12);
    }
    if (added) {
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.drawLine(38, at.center().y(), at.left() - 2, at.center().y());
        QImage thumb = art::slideLayoutThumbnail(QStringLiteral("仅标题"));
        {
            QPainter t(&thumb);
            t.setPen(QColor(0x9a, 0x9a, 0x9a));
            const qreal scale = thumb.width() / 480.0;
            for (const QRectF &box : added->boxes)
                t.drawRect(QRectF(box.topLeft() * scale, box.size() * scale));
        }
        p.drawImage(at, thumb.scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        p.setPen(QPen(art::Accent, 2));
        p.drawRect(at.adjusted(-1, -1, 1, 1));
        at.translate(0, at.height() + 12);
    }
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawLine(38, first.bottom() + 2, 38, at.top() - at.height() / 2 - 12);
    return added ? image.copy(QRect(QPoint(0, Scrolled), pane.size())) : image;
}

// The status bar names the view.
QImage masterStatus(const QString &view = QStringLiteral("幻灯片母版"))
{
    QImage image(270, 22, QImage::Format_RGB32);
    image.fill(QColor(0xd6, 0xd6, 0xd6));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(art::TextColour);
    p.setFont(art::uiFont(11));
    art::drawCaption(p, QRect(8, 0, 260, 22), Qt::AlignVCenter | Qt::AlignLeft, view);
    return image;
}

// The master view's own pictures over the screen of master: its ribbon
// with its tab in front, its pane and its status bar. Steps in the view
// leave the window's strip hidden (they name no tab), so that these show.
RecordBuilder inMasterView(BankBuilder &b, RecordBuilder r, const Scene &master,
                           const AddedLayout *added = nullptr)
{
    QStringList stripCaptions;
    const QImage strip = art::masterViewStrip(0, &stripCaptions);
    r.image(1, 0, 0, b.pictureId(strip, stripCaptions));
    r.image(2, 0, 161 * 15, b.pictureId(masterPane(master, added)));
    r.image(3, 0, 578 * 15, b.pictureId(masterStatus(), {QStringLiteral("幻灯片母版")}));
    return r;
}

RecordBuilder masterStep(BankBuilder &b, Scene master, const QString &hintText)
{
    master.ribbonTab = ViewTab;
    return inMasterView(b, step(b, master, hintText), master);
}

// A step of the kit that shows a dialog (as Image1) at `at`, moved over the
// master view's pictures.
RecordBuilder dialogInMasterView(BankBuilder &b, RecordBuilder r, const Scene &master, QPoint at,
                                 const AddedLayout *added = nullptr)
{
    const QString dialog = r.imageId(1);
    r.image(4, at.x() * 15, at.y() * 15, dialog);
    // the view's pane stays beside the dialog, which stands over it
    return inMasterView(b, r, master, added);
}

// The master view opened from the view tab: its header, then 幻灯片母版.
QList<RecordBuilder> openMasterView(BankBuilder &b)
{
    return {headerClick(b, base(), ViewTab, HomeTab),
            step(b, onTab(base(), ViewTab), QStringLiteral("单击“幻灯片母版”"))
                .mainTab(ViewTab)
                .action(QStringLiteral("0001"))
                .target(tw(viewTabButton(SlideMasterButton)))};
}

RecordBuilder closeMasterView(BankBuilder &b, const Scene &master)
{
    // the status bar's 普通 leaves the master view too
    return masterStep(b, master, QStringLiteral("单击“关闭母版视图”"))
        .action(QStringLiteral("0001"))
        .target(tw(art::masterViewButton(QStringLiteral("关闭母版视图"))))
        .secondTarget(tw(geo::viewButton(0)));
}

// A placeholder's menu opens on a right-click anywhere on its text: the
// target is the line as the placeholder holds it, across the placeholder,
// a few pixels above and below the characters. The menu is drawn with its
// corner inside the placeholder, where the guided frame leads.
QRect textLineOf(const QRect &placeholder, const QRect &text)
{
    return QRect(QPoint(placeholder.left(), text.top() - 4),
                 QPoint(placeholder.right(), text.bottom() + 4));
}

// The menu of a placeholder's text, as the editor has it.
Mark textMenu(QPoint corner)
{
    return drawnMenu(corner, 150,
                     QStringLiteral("剪切|复制|粘贴|-|字体...|段落...|项目符号 ▸|编号 ▸|-|"
                                    "超链接...")
                         .split(u'|'));
}

void masterTitleFont(BankBuilder &b)
{
    // The title's face is set on the master: every slide's title then
    // stands in it. Its menu's 字体... opens the font dialog.
    Scene master = masterSlide();
    const QPoint corner = geo::titleBox().center();
    const Mark menu = textMenu(corner);
    Scene selected = master;
    selected.titleSelected = true;
    Scene menuOpen = withMark(selected, menu);
    Scene set = selected;
    set.titleFont = QStringLiteral("黑体");
    set.titleSelected = false;
    Scene e = onTab(base(), ViewTab);
    e.titleFont = QStringLiteral("黑体");
    e.fromMaster = true;
    FontDialogState state;
    FontDialogState chosen;
    chosen.face = QStringLiteral("黑体");
    const QStringList faces = fontDialogFaces();
    QList<RecordBuilder> steps = openMasterView(b);
    steps << masterStep(b, master, QStringLiteral("右键单击母版标题"))
                 .action(QStringLiteral("9002"))
                 .target(tw(geo::titleBox()))
          << masterStep(b, menuOpen, QStringLiteral("单击“字体...”"))
                 .action(QStringLiteral("0001"))
                 .target(tw(drawnMenuEntry(menu, QStringLiteral("字体..."))))
          << dialogInMasterView(b, fontFaceListOpen(b, selected, state), selected, FontDialogAt)
          << dialogInMasterView(b,
                                fontFacePick(b, selected, QStringLiteral("选择“黑体”"), state,
                                             faces, QStringLiteral("黑体")),
                                selected, FontDialogAt)
          << dialogInMasterView(b, fontDialogOk(b, selected, chosen), selected, FontDialogAt)
          << closeMasterView(b, set) << endStep(b, e);
    b.add(MotionUnit, QStringLiteral("view tab button + master view + menu + font dialog + close"),
          QStringLiteral("在“视图”选项卡中单击“幻灯片母版”，右键单击母版标题，选择“字体...”，将"
                         "中文字体设为“黑体”后单击“确定”，然后单击“关闭母版视图”。"),
          steps);
}

void masterBullets(BankBuilder &b)
{
    // The bullet is set on the first level of the master's text: every
    // slide's text then carries it. The menu's 项目符号 opens the bullets
    // beside it, as the Home tab's 项目符号 drops them down.
    constexpr int Bullets = 130;
    const QString square = QStringLiteral("■");
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(Bullets);
    const int item = art::itemNamed(Bullets, items, square);
    Scene master = masterSlide();
    const QRect firstLevel = geo::bodyText(master, QStringLiteral("单击此处编辑母版文本样式"));
    const QPoint corner(firstLevel.left() + 10, firstLevel.center().y());
    const Mark menu = textMenu(corner);
    const QRect bulletsEntry = drawnMenuEntry(menu, QStringLiteral("项目符号 ▸"));
    QStringList captions;
    const QImage panel = art::level1Panel(Bullets, items, &captions);
    // the bullets open upwards from their entry, clear of the question bar
    // docked at the window's lower right
    const QPoint panelAt(menu.px.right() + 1, bulletsEntry.bottom() + 3 - panel.height());
    const QRect cell = hotSpotPx(items, item).translated(panelAt);
    Scene editing = master;
    editing.bodyEditing = true;
    Scene menuOpen = withMark(editing, menu);
    Scene set = editing;
    set.bullet = square;
    set.bodyEditing = false;
    Scene e = onTab(base(), ViewTab);
    e.bullet = square;
    e.fromMaster = true;
    QList<RecordBuilder> steps = openMasterView(b);
    steps << masterStep(b, master, QStringLiteral("右键单击母版的第一级文本"))
                 .action(QStringLiteral("9002"))
                 .target(tw(textLineOf(geo::bodyBox(), firstLevel)))
          << masterStep(b, menuOpen, QStringLiteral("单击“项目符号”"))
                 .action(QStringLiteral("0001"))
                 .target(tw(bulletsEntry))
          << masterStep(b, menuOpen, QStringLiteral("选择“■”"))
                 .action(QStringLiteral("0001"))
                 .image(4, panelAt.x() * 15, panelAt.y() * 15, b.pictureId(panel, captions))
                 .target(tw(cell))
          << closeMasterView(b, set) << endStep(b, e);
    b.add(MotionUnit,
          QStringLiteral("view tab button + master view + menu and its gallery + close"),
          QStringLiteral("打开幻灯片母版视图，右键单击母版的第一级文本，选择“项目符号”中的“■”，"
                         "然后关闭母版视图。"),
          steps);
}

// A click on a control of the ribbon as the screen draws it: the step
// keeps the tab's strip of the window away, so that the ribbon shows what
// was set on it so far (the sound, the duration, a tick), as the editor
// shows it once it is set.
RecordBuilder onDrawnRibbon(BankBuilder &b, const Scene &s, const QString &hintText,
                            const QRect &place)
{
    return step(b, s, hintText).action(QStringLiteral("0001")).target(tw(place));
}

// ---- 幻灯片大小与页面设置 ----------------------------------------------------

constexpr int SlideSizeTool = 302;

// The editor asks how the content goes onto a smaller slide: made as large
// as it will go (最大化) or fitted whole (确保适合).
art::Dialog scaleAsk()
{
    art::Dialog d =
        editorMessage(QStringLiteral("是要最大化内容大小，还是按比例缩小以确保适应新幻灯片？"));
    d.foot = {QStringLiteral("最大化"), QStringLiteral("确保适合"), QStringLiteral("取消")};
    return d;
}

void slideSizeStandard(BankBuilder &b)
{
    const Scene s = onTab(base(), DesignTab);
    Scene e = s;
    e.slideShape = 1;
    const art::Dialog ask = scaleAsk();
    b.add(MotionUnit, QStringLiteral("ribbon gallery pick + message with two buttons"),
          QStringLiteral("在“设计”选项卡中单击“幻灯片大小”，选择“标准(4:3)”，在弹出的提示中单击"
                         "“确保适合”。"),
          {ribbonPick(b, s, QStringLiteral("单击“幻灯片大小”，选择“标准(4:3)”"), SlideSizeTool, 1),
           step(b, s, QStringLiteral("单击“确保适合”"))
               .action(QStringLiteral("0001"))
               .image(1, EditorMessageAt.x() * 15, EditorMessageAt.y() * 15, b.dialogId(ask))
               .target(tw(art::dialogButton(ask, 1).translated(EditorMessageAt))),
           endStep(b, e)});
}

// 幻灯片大小's 自定义幻灯片大小... opens the dialog of the same name: the
// slides' size from a list, their width and height, and the orientation of
// the slides and of the notes.
inline constexpr QPoint PageSetupAt(190, 120);
const QRect PageSizeBox(16, 60, 230, 24);
const QRect SlidesPortrait(290, 84, 90, 24);

struct PageSetup
{
    QString size = QStringLiteral("全屏显示(16:9)");
    QString width = QStringLiteral("25.4 厘米");
    QString height = QStringLiteral("14.288 厘米");
    bool portrait = false;
};

QList<Mark> dropDownBox(const QRect &box, const QString &shown)
{
    return {Mark{Mark::Box, box, shown},
            Mark{Mark::Label, QRect(box.right() - 17, box.top(), 16, box.height()),
                 QStringLiteral("▾")}};
}

art::Dialog pageSetupDialog(const PageSetup &v, const Mark &list = Mark{})
{
    QList<Mark> marks{Mark{Mark::Label, QRect(16, 34, 200, 24), QStringLiteral("幻灯片大小：")}};
    marks += dropDownBox(PageSizeBox, v.size);
    marks += {
        Mark{Mark::Label, QRect(16, 96, 100, 24), QStringLiteral("宽度：")},
        Mark{Mark::Box, QRect(16, 120, 120, 24), v.width},
        Mark{Mark::Label, QRect(16, 152, 100, 24), QStringLiteral("高度：")},
        Mark{Mark::Box, QRect(16, 176, 120, 24), v.height},
        Mark{Mark::Label, QRect(276, 34, 100, 22), QStringLiteral("方向")},
        Mark{Mark::Label, QRect(282, 60, 120, 22), QStringLiteral("幻灯片")},
        Mark{Mark::Label, SlidesPortrait, radio(v.portrait, QStringLiteral("纵向"))},
        Mark{Mark::Label, SlidesPortrait.translated(96, 0),
             radio(!v.portrait, QStringLiteral("横向"))},
        Mark{Mark::Label, QRect(282, 124, 160, 22), QStringLiteral("备注、讲义和大纲")},
        Mark{Mark::Label, SlidesPortrait.translated(0, 64), radio(true, QStringLiteral("纵向"))},
        Mark{Mark::Label, SlidesPortrait.translated(96, 64), radio(false, QStringLiteral("横向"))}};
    if (!list.text.isEmpty())
        marks += list;
    return art::Dialog{QStringLiteral("幻灯片大小"), {}, 0, marks, QSize(490, 250)};
}

void pageSetupA4Portrait(BankBuilder &b)
{
    // 幻灯片大小 drops down its two sizes and 自定义幻灯片大小... under
    // them; the ribbon's own list holds the two sizes alone, so the step
    // shows the list drawn, its entry a click target. In the dialog the
    // size and the orientation are set in either order: 纵向 first (step
    // 3's second target) leads to steps 6 and 7, which pick the size.
    const QString a4 = QStringLiteral("A4 纸张(210×297 毫米)");
    const QStringList sizes = {QStringLiteral("全屏显示(16:9)"),
                               QStringLiteral("全屏显示(4:3)"),
                               a4,
                               QStringLiteral("B5 (JIS) 纸张(182×257 毫米)"),
                               QStringLiteral("35 毫米幻灯片"),
                               QStringLiteral("横幅"),
                               QStringLiteral("自定义")};
    const Mark sizeList =
        drawnMenu(PageSizeBox.bottomLeft() + QPoint(0, 1), PageSizeBox.width(), sizes);
    PageSetup onA4;
    onA4.size = a4;
    onA4.width = QStringLiteral("27.517 厘米");
    onA4.height = QStringLiteral("19.05 厘米");
    PageSetup upright = onA4;
    upright.portrait = true;
    std::swap(upright.width, upright.height);
    PageSetup uprightFirst;
    uprightFirst.portrait = true;
    std::swap(uprightFirst.width, uprightFirst.height);
    const Scene s = onTab(base(), DesignTab);
    const QRect sizeTool = ribbonPx(DesignTab, SlideSizeTool % 100);
    const QString custom = QStringLiteral("自定义幻灯片大小...");
    const Mark sizeMenu = drawnMenu(
        QPoint(sizeTool.left(), sizeTool.bottom() + 2), 170,
        {QStringLiteral("标准(4:3)"), QStringLiteral("宽屏(16:9)"), QStringLiteral("-"), custom});
    Scene e = s;
    e.slideShape = 2;
    const art::Dialog done = pageSetupDialog(upright);
    const auto dialogStep = [&](const art::Dialog &d, const QRect &place, const QString &hintText) {
        return step(b, s, hintText)
            .action(QStringLiteral("0001"))
            .image(1, PageSetupAt.x() * 15, PageSetupAt.y() * 15, b.dialogId(d))
            .target(tw(place.translated(PageSetupAt)));
    };
    b.add(
        MotionUnit,
        QStringLiteral("ribbon button + drawn list + dialog list and choice, either "
                       "order + OK"),
        QStringLiteral("在“设计”选项卡中单击“幻灯片大小”，选择“自定义幻灯片大小...”，在“幻灯片"
                       "大小”对话框中将幻灯片大小设为“A4 纸张(210×297 毫米)”，幻灯片方向设为"
                       "“纵向”，然后单击“确定”。"),
        {onDrawnRibbon(b, s, QStringLiteral("单击“幻灯片大小”"), sizeTool),
         onDrawnRibbon(b, withMark(s, sizeMenu), QStringLiteral("选择“自定义幻灯片大小...”"),
                       drawnMenuEntry(sizeMenu, custom)),
         dialogStep(pageSetupDialog(PageSetup{}), PageSizeBox, QStringLiteral("单击“幻灯片大小”框"))
             .secondTarget(tw(SlidesPortrait.translated(PageSetupAt)), RecordBuilder::jumpChar(6)),
         dialogStep(pageSetupDialog(PageSetup{}, sizeList), drawnMenuEntry(sizeList, a4),
                    QStringLiteral("选择“A4 纸张(210×297 毫米)”")),
         dialogStep(pageSetupDialog(onA4), SlidesPortrait, QStringLiteral("单击“幻灯片”下的“纵向”"))
             .target(tw(SlidesPortrait.translated(PageSetupAt)), RecordBuilder::jumpChar(8)),
         dialogStep(pageSetupDialog(uprightFirst), PageSizeBox,
                    QStringLiteral("单击“幻灯片大小”框")),
         dialogStep(pageSetupDialog(uprightFirst, sizeList), drawnMenuEntry(sizeList, a4),
                    QStringLiteral("选择“A4 纸张(210×297 毫米)”")),
         dialogDefaultButton(b, s, PageSetupAt, done, art::dialogButton(done, 0),
                             QStringLiteral("确定")),
         endStep(b, e)});
}

// ---- 声音、持续时间与换片方式 ----------------------------------------------

constexpr int SoundTool = 413;
constexpr int ApplyToAllTool = 415;
constexpr int OnClickTool = 416;
constexpr int AfterTool = 417;
constexpr int AdvanceTimeBox = 18;

// A slide with a transition of its own, the 切换 tab in front.
Scene withTransition()
{
    Scene s = onTab(base(), TransitionsTab);
    s.starred = {1};
    return s;
}

// Where the time is typed: the box inside its frame.
QRect advanceTimeText()
{
    return ribbonPx(TransitionsTab, AdvanceTimeBox).adjusted(1, 2, -1, -3);
}

int entryOf(int tool, const QString &name)
{
    const int item = art::itemNamed(tool, layoutsource::level1Items(tool), name);
    Q_ASSERT(item > 0);
    return item;
}

// The duration as its box writes it: seconds with two decimals.
QString durationText(int quarterSeconds)
{
    return QStringLiteral("%1").arg(quarterSeconds / 4.0, 5, 'f', 2, u'0');
}

// A number box of the ribbon that holds seconds: its tool, its name, what
// the editor starts it at (in quarter seconds, the step of its arrows) and
// the part of the scene that it shows.
struct SecondsBox
{
    int tool;
    QString name;
    int start;
    QString Scene::*shown;
};

const SecondsBox TransitionDuration{414, QStringLiteral("持续时间"), 4,
                                    &Scene::transitionDuration};

// The steps that set a seconds box, step `first` of its question onwards,
// from the editor's start to `quarters` quarter seconds, s the screen
// before (the box its own). A click on the box's number leads to the step
// where the seconds are typed and Enter sets them; a click on an arrow,
// the first step's second target, steps it by a quarter second, so the
// arrows take as many steps as clicks, the last of them jumping past the
// typing. Either way the step after them is first + clicks + 1.
QList<RecordBuilder> secondsSteps(BankBuilder &b, const SecondsBox &box, const Scene &s, int first,
                                  int quarters)
{
    const bool up = quarters > box.start;
    const int clicks = std::abs(quarters - box.start);
    const int typed = first + clicks;
    const int after = typed + 1;
    const QString wanted = durationText(quarters);
    const QRect arrow = art::ribbonNumberBox(box.tool, up, !up);
    const QRect number = art::ribbonNumberBox(box.tool);
    const QString hintArrow = (up ? QStringLiteral("单击“%1”框的向上箭头")
                                  : QStringLiteral("单击“%1”框的向下箭头"))
                                  .arg(box.name);
    const auto shown = [&](int stepped) {
        Scene now = s;
        now.*box.shown = durationText(box.start + (up ? stepped : -stepped));
        return now;
    };
    QList<RecordBuilder> steps;
    steps << onDrawnRibbon(b, shown(0), QStringLiteral("单击“%1”框中的数字").arg(box.name),
                           number)
                 .target(tw(number), RecordBuilder::jumpChar(typed))
                 .secondTarget(tw(arrow), RecordBuilder::jumpChar(clicks == 1 ? after : first + 1));
    for (int i = 1; i < clicks; ++i) {
        RecordBuilder r = onDrawnRibbon(b, shown(i), hintArrow, arrow);
        if (i == clicks - 1)
            r.target(tw(arrow), RecordBuilder::jumpChar(after));
        steps << r;
    }
    steps << inEditorFace(step(b, shown(0), wanted)
                              .action(QStringLiteral("0024"))
                              .textBox(tw(number))
                              .expectedText(b.text(wanted)));
    return steps;
}

// The transition's duration, from the editor's 01.00.
QList<RecordBuilder> durationSteps(BankBuilder &b, const Scene &s, int first, int quarters)
{
    return secondsSteps(b, TransitionDuration, s, first, quarters);
}

void transitionSoundAndDuration(BankBuilder &b)
{
    // Each box then shows what was picked: the sound by its name, the
    // duration in seconds, typed or stepped by its arrows.
    const Scene s = withTransition();
    Scene sounded = s;
    sounded.transitionSound = QStringLiteral("风铃");
    Scene e = sounded;
    e.transitionDuration = QStringLiteral("02.00");
    QList<RecordBuilder> steps{ribbonPick(b, s, QStringLiteral("单击“声音”，选择“风铃”"), SoundTool,
                                          entryOf(SoundTool, QStringLiteral("风铃")))};
    steps += durationSteps(b, sounded, 2, 8);
    steps << endStep(b, e);
    b.add(MotionUnit, QStringLiteral("ribbon list pick + number box typed or stepped"),
          QStringLiteral("第1张幻灯片已有切换效果。在“切换”选项卡的“计时”组中将声音设为“风铃”，"
                         "再将持续时间设为“02.00”（单击其框的向上箭头，或在框中输入02.00后按"
                         "回车键）。"),
          steps);
}

void advanceAfterTime(BankBuilder &b)
{
    // The slide moves on by itself after the time typed, no longer on a
    // click: the box is clicked, the time typed over what it held, and
    // Enter sets it.
    const Scene s = withTransition();
    Scene unticked = s;
    unticked.advanceOnClick = false;
    Scene ticked = unticked;
    ticked.advanceAfter = true;
    Scene e = ticked;
    e.advanceTime = QStringLiteral("00:05.00");
    b.add(MotionUnit, QStringLiteral("ribbon tick boxes + click into a box, typed time + Enter"),
          QStringLiteral(
              "在“切换”选项卡的“计时”组中单击“单击鼠标时”去掉其勾，单击“设置自动换片时间”使其打勾，"
              "在其右侧的框中输入“00:05.00”并按回车键。"),
          {ribbonPick(b, s, QStringLiteral("取消勾选“单击鼠标时”"), OnClickTool),
           ribbonPick(b, unticked, QStringLiteral("勾选“设置自动换片时间”"), AfterTool),
           clickOn(b, ticked, QStringLiteral("单击“设置自动换片时间”右侧的时间框"),
                   advanceTimeText()),
           inEditorFace(step(b, ticked, QStringLiteral("00:05.00"))
                            .action(QStringLiteral("0024"))
                            .textBox(tw(advanceTimeText()))
                            .expectedText(b.text(QStringLiteral("00:05.00")))),
           endStep(b, e)});
}

void applyTimingToAll(BankBuilder &b)
{
    // What the slide's transition was given (here its duration and the
    // time after which it moves on) goes to every slide with 全部应用. The
    // ribbon shows each setting as it is made.
    const Scene s = withTransition();
    Scene quick = s;
    quick.transitionDuration = QStringLiteral("00.50");
    Scene ticked = quick;
    ticked.advanceAfter = true;
    Scene timed = ticked;
    timed.advanceTime = QStringLiteral("00:03.00");
    Scene e = timed;
    e.starred = {1, 2, 3, 4};
    QList<RecordBuilder> steps = durationSteps(b, s, 1, 2);
    steps << onDrawnRibbon(b, quick, QStringLiteral("勾选“设置自动换片时间”"),
                           ribbonPx(TransitionsTab, AfterTool % 100))
          << onDrawnRibbon(b, ticked, QStringLiteral("单击“设置自动换片时间”右侧的时间框"),
                           advanceTimeText())
          << inEditorFace(step(b, ticked, QStringLiteral("00:03.00"))
                              .action(QStringLiteral("0024"))
                              .textBox(tw(advanceTimeText()))
                              .expectedText(b.text(QStringLiteral("00:03.00"))))
          << onDrawnRibbon(b, timed, QStringLiteral("单击“全部应用”"),
                           ribbonPx(TransitionsTab, ApplyToAllTool % 100))
          << endStep(b, e);
    b.add(MotionUnit,
          QStringLiteral("number box stepped or typed + tick + typed time + apply to all"),
          QStringLiteral(
              "将第1张幻灯片切换的持续时间设为“00.50”（单击其框的向下箭头，或在框中输入00.50后按"
              "回车键），单击“设置自动换片时间”使其打勾，在其右侧的框中输入“00:03.00”后按回车键，"
              "然后单击“全部应用”。"),
          steps);
}

// ---- 添加动画: 强调与退出 ----------------------------------------------------

constexpr int PreviewTool = 601;

const QRect PhotoPx(420, 300, 180, 110);

// The slide with its picture, selected, the 动画 tab in front; tags the
// numbers of the picture's animations.
Scene animatedPhoto(const QStringList &tags)
{
    Scene s = base();
    s.ribbonTab = AnimationsTab;
    s.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展")};
    s.marks = {Mark{Mark::Photo, PhotoPx, QStringLiteral("1")}};
    s = withSelections(s, {PhotoPx});
    if (!tags.isEmpty())
        s.starred = {1};
    for (int i = 0; i < tags.size(); ++i)
        s.marks.append(Mark{
            Mark::Tag, QRect(PhotoPx.topLeft() + QPoint(-18, i * 16), QSize(14, 14)), tags[i]});
    return s;
}

void emphasisGrowShrink(BankBuilder &b)
{
    const Scene s = animatedPhoto({QStringLiteral("1")});
    QList<RecordBuilder> steps =
        addEffect(b, s, QStringLiteral("强调"), QStringLiteral("放大/缩小"));
    steps << endStep(b, animatedPhoto({QStringLiteral("1"), QStringLiteral("2")}));
    b.add(MotionUnit, QStringLiteral("ribbon button + gallery picture with targets"),
          QStringLiteral("图片已有一个进入动画。单击“动画”选项卡中的“添加动画”，为图片再添加"
                         "“强调”中的“放大/缩小”效果。"),
          steps);
}

void exitFlyOutPreview(BankBuilder &b)
{
    const QStringList two = {QStringLiteral("1"), QStringLiteral("2")};
    const QStringList three = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const Scene s = animatedPhoto(two);
    QList<RecordBuilder> steps = addEffect(b, s, QStringLiteral("退出"), QStringLiteral("飞出"));
    const Scene added = animatedPhoto(three);
    steps << ribbonPick(b, added, QStringLiteral("单击“预览”"), PreviewTool) << endStep(b, added);
    b.add(MotionUnit, QStringLiteral("ribbon button + gallery picture + preview"),
          QStringLiteral("单击“添加动画”，为图片添加“退出”中的“飞出”效果，然后单击“预览”查看"
                         "动画效果。"),
          steps);
}

// ---- 进入效果与开始方式 ------------------------------------------------------

constexpr int FadeTool = 603;
constexpr int StartBox = 615;

void entranceFadeWithPrevious(BankBuilder &b)
{
    // The title has its animation; the body's fades in with it.
    const QRect titleTag(geo::titleBox().topLeft() - QPoint(18, 0), QSize(14, 14));
    const QRect bodyTag(geo::bodyBox().topLeft() - QPoint(18, 0), QSize(14, 14));
    Scene s = onTab(base(), AnimationsTab);
    s.bodySelected = true;
    s.starred = {1};
    s.marks = {Mark{Mark::Tag, titleTag, QStringLiteral("1")}};
    Scene faded = s;
    faded.marks.append(Mark{Mark::Tag, bodyTag, QStringLiteral("2")});
    Scene e = faded;
    e.marks[1].text = QStringLiteral("1");
    e.animationStart = QStringLiteral("与上一动画同时");
    b.add(MotionUnit, QStringLiteral("ribbon effect + timing pick"),
          QStringLiteral("标题已有动画，正文已选中。为正文添加“淡出”进入动画，并将其开始方式设为"
                         "“与上一动画同时”。"),
          {ribbonPick(b, s, QStringLiteral("单击“淡出”"), FadeTool),
           ribbonPick(b, faded, QStringLiteral("单击“计时”组中的“开始”，选择“与上一动画同时”"),
                      StartBox, entryOf(StartBox, QStringLiteral("与上一动画同时"))),
           endStep(b, e)});
}

// ---- 动画窗格与动画顺序 ------------------------------------------------------

constexpr int AnimationPaneTool = 614;

// The animation pane with 上移 and 下移 at its top right, as the editor
// has them.
constexpr AnimationPaneLook ReorderPane{.reorder = true};

// The slide's title and picture, both animated, in `order` (names of the
// pane's entries); the pane open or not, and the entry chosen in it, from 0
// (-1 none).
Scene paneScene(const QStringList &order, bool open, int selected)
{
    const Scene s = animatedTitleAndPicture(PhotoPx, order);
    return open ? withAnimationPane(s, order, selected, ReorderPane) : s;
}

void paneMoveUp(BankBuilder &b)
{
    // The picture's animation plays after the title's: chosen in the pane
    // (or by a click on the picture), 上移 puts it first, and so does the
    // tab's 向前移动, which acts on the animation chosen.
    const QStringList order = {QStringLiteral("标题 1: 年度工作汇报"), QStringLiteral("图片 1")};
    const QStringList moved = {order[1], order[0]};
    b.add(MotionUnit, QStringLiteral("ribbon command + pane entry + pane button"),
          QStringLiteral("单击“动画”选项卡中的“动画窗格”，在动画窗格中单击图片的动画，然后单击"
                         "窗格右上角的“▲”（或“动画”选项卡中的“向前移动”）将其上移，使图片的"
                         "动画先于标题的动画播放。"),
          {ribbonPick(b, paneScene(order, false, -1), QStringLiteral("单击“动画窗格”"),
                      AnimationPaneTool),
           // a click on the picture itself chooses its animation in the
           // pane too, as the editor does
           clickOn(b, paneScene(order, true, -1), QStringLiteral("单击图片的动画"),
                   animationPaneEntry(1, ReorderPane))
               .secondTarget(tw(PhotoPx)),
           clickOn(b, paneScene(order, true, 1),
                   QStringLiteral("单击窗格右上角的“▲”（上移）或“向前移动”"), AnimationPaneMoveUp)
               .secondTarget(tw(animationTabButton(AnimationTabMoveEarlier))),
           endStep(b, paneScene(moved, true, 0))});
}

// ---- 讲义母版与备注母版 ------------------------------------------------------

constexpr int HandoutMasterButton = 7;
constexpr int NotesMasterButton = 8;

// Both views show one printed page, upright, on the window's grey, in
// place of the slide pane and the slide.
const QRect PageViewArea(0, 161, 1024, 417);
const QRect PagePx(378, 14, 270, 382); // in the view's picture

// A placeholder of the page: dashed, its text inside.
void drawPagePlaceholder(QPainter &p, const QRect &r, const QString &text, Qt::Alignment align)
{
    p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setPen(art::TextColour);
    p.setFont(art::uiFont(10));
    art::drawCaption(p, r.adjusted(4, 0, -4, 0), align | Qt::AlignVCenter, text);
}

// The page's four corners: header and date above, footer and number below,
// each where its box on the tab is ticked.
void drawPageCorners(QPainter &p, const QRect &page, const QStringList &unticked)
{
    const QSize size(104, 24);
    const QPoint left(page.left() + 12, page.top() + 12);
    const QPoint right(page.right() - 12 - size.width(), page.top() + 12);
    const int low = page.bottom() - 12 - size.height();
    const struct
    {
        QString name;
        QRect at;
        QString text;
        Qt::Alignment align;
    } corners[] = {
        {QStringLiteral("页眉"), QRect(left, size), QStringLiteral("页眉"), Qt::AlignLeft},
        {QStringLiteral("日期"), QRect(right, size), sampleDate(), Qt::AlignRight},
        {QStringLiteral("页脚"), QRect(QPoint(left.x(), low), size), QStringLiteral("页脚"),
         Qt::AlignLeft},
        {QStringLiteral("页码"), QRect(QPoint(right.x(), low), size), QStringLiteral("‹#›"),
         Qt::AlignRight},
    };
    for (const auto &c : corners)
        if (!unticked.contains(c.name))
            drawPagePlaceholder(p, c.at, c.text, c.align);
}

// The page on the window's grey, its shadow under it.
void drawPage(QPainter &p)
{
    p.fillRect(QRect(QPoint(), PageViewArea.size()), QColor(0xe3, 0xe3, 0xe3));
    p.fillRect(PagePx.translated(3, 3), QColor(0xc0, 0xc0, 0xc0));
    p.fillRect(PagePx, Qt::white);
    p.setPen(QColor(0xb0, 0xb0, 0xb0));
    p.drawRect(PagePx);
}

// A slide's place on a printed page: its frame, a title bar and a few
// lines in grey, as small as the page holds it.
void drawSlideOnPage(QPainter &p, const QRect &r)
{
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.setBrush(QColor(0xf7, 0xf7, 0xf7));
    p.drawRect(r);
    p.fillRect(QRect(r.left() + r.width() / 6, r.top() + r.height() / 5, r.width() * 2 / 3,
                     std::max(3, r.height() / 8)),
               QColor(0xc8, 0xc8, 0xc8));
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(r.left() + r.width() / 6, r.top() + r.height() * (9 + 3 * i) / 20,
                         r.width() / 2, std::max(1, r.height() / 24)),
                   QColor(0xdc, 0xdc, 0xdc));
}

// The handout master: its page with `perPage` slides (six as the editor
// starts it, three with ruled lines beside each for notes).
QImage handoutPage(int perPage, QStringList *captions)
{
    QImage image(PageViewArea.size(), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const art::Captions collect(captions);
    drawPage(p);
    drawPageCorners(p, PagePx, {});
    const QRect slides(PagePx.left() + 20, PagePx.top() + 48, PagePx.width() - 40,
                       PagePx.height() - 96);
    if (perPage == 3) {
        const QSize slide(104, 58);
        const int gap = (slides.height() - 3 * slide.height()) / 4;
        for (int i = 0; i < 3; ++i) {
            const QRect r(QPoint(slides.left(), slides.top() + gap + i * (slide.height() + gap)),
                          slide);
            drawSlideOnPage(p, r);
            p.setPen(QColor(0xa0, 0xa0, 0xa0));
            for (int line = 0; line < 4; ++line) {
                const int y = r.top() + 8 + line * 14;
                p.drawLine(r.right() + 14, y, slides.right(), y);
            }
        }
        return image;
    }
    const QSize slide(100, 56);
    const int across = (slides.width() - 2 * slide.width()) / 3;
    const int down = (slides.height() - 3 * slide.height()) / 4;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            drawSlideOnPage(p, QRect(QPoint(slides.left() + across + col * (slide.width() + across),
                                            slides.top() + down + row * (slide.height() + down)),
                                     slide));
    return image;
}

// The notes master: its page with the slide's image over the notes' text,
// the master's five levels, and the corners, those unticked left off.
QImage notesPage(const QStringList &unticked, QStringList *captions)
{
    QImage image(PageViewArea.size(), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const art::Captions collect(captions);
    drawPage(p);
    drawPageCorners(p, PagePx, unticked);
    const QRect slide(PagePx.left() + 30, PagePx.top() + 48, PagePx.width() - 60,
                      (PagePx.width() - 60) * 9 / 16);
    drawSlideOnPage(p, slide);
    const QRect text(PagePx.left() + 22, slide.bottom() + 14, PagePx.width() - 44, 146);
    drawPagePlaceholder(p, text, QString(), Qt::AlignLeft);
    const QStringList levels = {QStringLiteral("单击此处编辑母版文本样式"), QStringLiteral("第二级"),
                                QStringLiteral("第三级"), QStringLiteral("第四级"),
                                QStringLiteral("第五级")};
    p.setFont(art::uiFont(10));
    p.setPen(art::TextColour);
    for (int i = 0; i < levels.size(); ++i)
        art::drawCaption(p, QRect(text.left() + 8 + 12 * i, text.top() + 6 + 18 * i, 180, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("• ") + levels[i]);
    return image;
}

// A step in a page master's view: the tab, the page and the status bar
// over the screen of s, which they hide.
RecordBuilder pageMasterStep(BankBuilder &b, art::PageMaster which, const QImage &page,
                             const QStringList &pageCaptions, const QStringList &unticked,
                             const QString &hintText)
{
    const Scene s = onTab(base(), ViewTab);
    QStringList stripCaptions;
    const QImage strip = art::pageMasterStrip(which, unticked, &stripCaptions);
    const QString view = which == art::PageMaster::Handout ? QStringLiteral("讲义母版")
                                                           : QStringLiteral("备注母版");
    return step(b, s, hintText)
        .image(1, 0, 0, b.pictureId(strip, stripCaptions))
        .image(2, 0, PageViewArea.top() * 15, b.pictureId(page, pageCaptions))
        .image(3, 0, 578 * 15, b.pictureId(masterStatus(view), {view}));
}

// The view tab's header, then its button of the page master.
QList<RecordBuilder> openPageMaster(BankBuilder &b, int button, const QString &name)
{
    return {headerClick(b, base(), ViewTab, HomeTab),
            step(b, onTab(base(), ViewTab), QStringLiteral("单击“%1”").arg(name))
                .mainTab(ViewTab)
                .action(QStringLiteral("0001"))
                .target(tw(viewTabButton(button)))};
}

RecordBuilder closePageMaster(RecordBuilder r, art::PageMaster which)
{
    // the status bar's 普通 leaves the view too
    return r.action(QStringLiteral("0001"))
        .target(tw(art::pageMasterButton(which, QStringLiteral("关闭母版视图"))))
        .secondTarget(tw(geo::viewButton(0)));
}

// A list that drops from a button of the ribbon, drawn as a picture of its
// own over the view (its names the picture's captions).
RecordBuilder withDroppedList(BankBuilder &b, RecordBuilder r, const Mark &list)
{
    QImage image(list.px.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QStringList captions;
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        const art::Captions collect(&captions);
        p.translate(-list.px.topLeft());
        art::drawMark(p, list);
    }
    return r.image(4, list.px.left() * 15, list.px.top() * 15, b.pictureId(image, captions));
}

void handoutThreePerPage(BankBuilder &b)
{
    // 每页幻灯片数量 drops down its list; the page then shows three slides,
    // each with lines beside it for notes.
    using art::PageMaster;
    const QString three = QStringLiteral("3张幻灯片");
    const QRect perPage = art::pageMasterButton(PageMaster::Handout, QStringLiteral("每页幻灯片数量"));
    const Mark list = drawnMenu(QPoint(perPage.left(), perPage.bottom() + 2), 130,
                                {QStringLiteral("1张幻灯片"), QStringLiteral("2张幻灯片"), three,
                                 QStringLiteral("4张幻灯片"), QStringLiteral("6张幻灯片"),
                                 QStringLiteral("9张幻灯片"), QStringLiteral("幻灯片大纲")});
    QStringList sixCaptions;
    const QImage six = handoutPage(6, &sixCaptions);
    QStringList threeCaptions;
    const QImage threeUp = handoutPage(3, &threeCaptions);
    QList<RecordBuilder> steps =
        openPageMaster(b, HandoutMasterButton, QStringLiteral("讲义母版"));
    steps << pageMasterStep(b, PageMaster::Handout, six, sixCaptions, {},
                            QStringLiteral("单击“每页幻灯片数量”"))
                 .action(QStringLiteral("0001"))
                 .target(tw(perPage))
          << withDroppedList(b,
                             pageMasterStep(b, PageMaster::Handout, six, sixCaptions, {},
                                            QStringLiteral("选择“3张幻灯片”"))
                                 .action(QStringLiteral("0001"))
                                 .target(tw(drawnMenuEntry(list, three))),
                             list)
          << closePageMaster(pageMasterStep(b, PageMaster::Handout, threeUp, threeCaptions, {},
                                            QStringLiteral("单击“关闭母版视图”")),
                             PageMaster::Handout)
          << endStep(b, onTab(base(), ViewTab));
    b.add(MotionUnit, QStringLiteral("view tab button + page master + drawn list + close"),
          QStringLiteral("在“视图”选项卡中单击“讲义母版”，将“每页幻灯片数量”设为“3张幻灯片”，"
                         "然后单击“关闭母版视图”。"),
          steps);
}

void notesMasterNoHeaderOrDate(BankBuilder &b)
{
    // The 占位符 group's boxes take the header and the date off the notes
    // page, in either order: the header first goes on to the date (step 4),
    // the date first to the header (step 5).
    using art::PageMaster;
    const QString header = QStringLiteral("页眉");
    const QString date = QStringLiteral("日期");
    const QRect headerBox = art::pageMasterButton(PageMaster::Notes, header);
    const QRect dateBox = art::pageMasterButton(PageMaster::Notes, date);
    const auto at = [&](const QStringList &unticked, const QString &hintText) {
        QStringList captions;
        const QImage page = notesPage(unticked, &captions);
        return pageMasterStep(b, PageMaster::Notes, page, captions, unticked, hintText)
            .action(QStringLiteral("0001"));
    };
    QList<RecordBuilder> steps =
        openPageMaster(b, NotesMasterButton, QStringLiteral("备注母版"));
    steps << at({}, QStringLiteral("取消勾选“页眉”"))
                 .target(tw(headerBox))
                 .secondTarget(tw(dateBox), RecordBuilder::jumpChar(5))
          << at({header}, QStringLiteral("取消勾选“日期”"))
                 .target(tw(dateBox), RecordBuilder::jumpChar(6))
          << at({date}, QStringLiteral("取消勾选“页眉”")).target(tw(headerBox))
          << closePageMaster(at({header, date}, QStringLiteral("单击“关闭母版视图”")),
                             PageMaster::Notes)
          << endStep(b, onTab(base(), ViewTab));
    b.add(MotionUnit,
          QStringLiteral("view tab button + page master + tick boxes, either order + close"),
          QStringLiteral("在“视图”选项卡中单击“备注母版”，在“占位符”组中取消勾选“页眉”和“日期”，"
                         "然后单击“关闭母版视图”。"),
          steps);
}

// ---- 插入版式与插入占位符 ---------------------------------------------------

// A layout inserted in the master view: the title's placeholder, and the
// date, the footer and the number along the foot, as the editor makes it.
Scene newLayout()
{
    Scene s = masterSlide();
    s.body.clear();
    s.bodyLevels.clear();
    s.showBody = false;
    const QRect slide = geo::slide();
    const int top = slide.bottom() - 30;
    s.marks = {Mark{Mark::Box, QRect(slide.left() + 30, top, 100, 18), sampleDate()},
               Mark{Mark::Box, QRect(slide.center().x() - 80, top, 160, 18),
                    QStringLiteral("页脚")},
               Mark{Mark::Box, QRect(slide.right() - 130, top, 100, 18), QStringLiteral("‹#›")}};
    return s;
}

// A step in the master view with a layout inserted, shown (its picture
// placeholders `boxes` on the 480 x 270 slide in the pane's thumbnail).
RecordBuilder layoutStep(BankBuilder &b, const Scene &layout, const QString &hintText,
                         const QList<QRectF> &boxes = {})
{
    Scene shown = layout;
    shown.ribbonTab = ViewTab;
    const AddedLayout added{boxes};
    return inMasterView(b, step(b, shown, hintText), masterSlide(), &added);
}

RecordBuilder insertLayout(BankBuilder &b)
{
    return masterStep(b, masterSlide(), QStringLiteral("单击“插入版式”"))
        .action(QStringLiteral("0001"))
        .target(tw(art::masterViewButton(QStringLiteral("插入版式"))));
}

// 重命名's dialog: the layout's name, typed over the one it has.
art::Dialog renameLayoutDialog()
{
    art::Dialog d{QStringLiteral("重命名版式"),
                  {},
                  0,
                  {Mark{Mark::Label, QRect(16, 34, 200, 22), QStringLiteral("版式名称：")},
                   Mark{Mark::Box, QRect(16, 60, 300, 24), QString()}},
                  QSize(332, 136)};
    d.foot = {QStringLiteral("重命名"), QStringLiteral("取消")};
    return d;
}

void insertAndRenameLayout(BankBuilder &b)
{
    // The layout inserted stands last in the pane, chosen; 重命名 names it
    // in a dialog, whose 重命名 Enter presses too.
    const art::Dialog rename = renameLayoutDialog();
    const QPoint at(346, 220);
    const QRect box = rename.marks[1].px;
    const Scene layout = newLayout();
    QList<RecordBuilder> steps = openMasterView(b);
    steps << insertLayout(b)
          << layoutStep(b, layout, QStringLiteral("单击“重命名”"))
                 .action(QStringLiteral("0001"))
                 .target(tw(art::masterViewButton(QStringLiteral("重命名"))));
    Scene shown = layout;
    shown.ribbonTab = ViewTab;
    const AddedLayout added{};
    steps << dialogInMasterView(b,
                                dialogTypedThenButton(b, shown, at, rename,
                                                      box.adjusted(1, 1, -1, -1),
                                                      QStringLiteral("图片页"),
                                                      QStringLiteral("图片页"),
                                                      art::dialogButton(rename, 0),
                                                      ConfirmedBy::EnterOrClick),
                                masterSlide(), at, &added)
          << inMasterView(b, closeMasterView(b, shown), masterSlide(), &added)
          << endStep(b, onTab(base(), ViewTab));
    b.add(MotionUnit,
          QStringLiteral("view tab button + master view + own tab buttons + dialog typed + close"),
          QStringLiteral("打开幻灯片母版视图，单击“插入版式”插入一个新版式，单击“重命名”将其命名为"
                         "“图片页”，然后关闭母版视图。"),
          steps);
}

void layoutPicturePlaceholder(BankBuilder &b)
{
    // 插入占位符 drops down the kinds of placeholder; the one picked is
    // drawn by a drag on the layout, then stands there chosen.
    const QRect place = art::masterViewButton(QStringLiteral("插入占位符"));
    const QString picture = QStringLiteral("图片");
    const Mark kinds = drawnMenu(
        QPoint(place.left(), place.bottom() + 2), 120,
        {QStringLiteral("内容"), QStringLiteral("内容(竖排)"), QStringLiteral("文本"),
         QStringLiteral("文本(竖排)"), picture, QStringLiteral("图表"), QStringLiteral("表格"),
         QStringLiteral("智能图形"), QStringLiteral("媒体"), QStringLiteral("联机图像")});
    // under the title, clear of the foot's placeholders
    const QRect outline(geo::slide().left() + 90, geo::titleBox().bottom() + 24, 300, 120);
    const auto [from, to] = dragHalves(outline, 24);
    // the placeholder as the thumbnail frames it, on the 480 x 270 slide
    const QRect slide = geo::slide();
    const qreal scale = 480.0 / slide.width();
    const QList<QRectF> inThumbnail = {
        QRectF((outline.topLeft() - slide.topLeft()) * scale, outline.size() * scale)};
    const Scene layout = newLayout();
    Scene outlined = layout;
    outlined.marks += Mark{Mark::Dashed, outline, {}};
    Scene placed = layout;
    // its prompt at its upper left, inside its handles
    placed.marks += {Mark{Mark::Label, QRect(outline.topLeft() + QPoint(12, 10), QSize(120, 20)),
                          picture},
                     Mark{Mark::Selection, outline, {}}};
    QList<RecordBuilder> steps = openMasterView(b);
    steps << insertLayout(b)
          << layoutStep(b, layout, QStringLiteral("单击“插入占位符”"))
                 .action(QStringLiteral("0001"))
                 .target(tw(place))
          << withDroppedList(b,
                             layoutStep(b, layout, QStringLiteral("选择“图片”"))
                                 .action(QStringLiteral("0001"))
                                 .target(tw(drawnMenuEntry(kinds, picture))),
                             kinds)
          << layoutStep(b, outlined, QStringLiteral("在虚线框处从左上角向右下角拖动鼠标"))
                 .noPressAdvance()
                 .action(QStringLiteral("0040"))
                 .target(tw(to))
                 .secondTarget(tw(from))
                 .pointer(u'M', 2);
    {
        const AddedLayout added{inThumbnail};
        steps << inMasterView(b, closeMasterView(b, placed), masterSlide(), &added)
              << endStep(b, onTab(base(), ViewTab));
    }
    b.add(MotionUnit,
          QStringLiteral("view tab button + master view + drawn list + drawing drag + close"),
          QStringLiteral("打开幻灯片母版视图，单击“插入版式”，再单击“插入占位符”选择“图片”，在新版式"
                         "标题下方的虚线框处从左上角向右下角拖动鼠标画出图片占位符，然后关闭母版视图。"),
          steps);
}

// ---- 动画的持续时间与延迟 ---------------------------------------------------

const SecondsBox AnimationDuration{619, QStringLiteral("持续时间"), 2, &Scene::animationDuration};
const SecondsBox AnimationDelay{620, QStringLiteral("延迟"), 0, &Scene::animationDelay};

void animationDurationTyped(BankBuilder &b)
{
    // The animation chosen (the picture's, chosen with it) runs as long as
    // its box says: typed, or stepped a quarter second a click.
    const Scene s = animatedPhoto({QStringLiteral("1")});
    Scene e = s;
    e.animationDuration = QStringLiteral("01.50");
    QList<RecordBuilder> steps = secondsSteps(b, AnimationDuration, s, 1, 6);
    steps << endStep(b, e);
    b.add(MotionUnit, QStringLiteral("number box on the drawn ribbon, typed or stepped"),
          QStringLiteral("图片已有一个进入动画。在“动画”选项卡的“计时”组中将其持续时间设为"
                         "“01.50”（在框中输入01.50后按回车键，或单击其框的向上箭头）。"),
          steps);
}

void animationAfterPreviousDelayed(BankBuilder &b)
{
    // The animation starts by itself after the one before, a second later.
    const Scene s = animatedPhoto({QStringLiteral("1")});
    Scene after = s;
    after.animationStart = QStringLiteral("上一动画之后");
    Scene e = after;
    e.animationDelay = QStringLiteral("01.00");
    QList<RecordBuilder> steps{
        ribbonPick(b, s, QStringLiteral("单击“计时”组中的“开始”，选择“上一动画之后”"), StartBox,
                   entryOf(StartBox, QStringLiteral("上一动画之后")))};
    steps += secondsSteps(b, AnimationDelay, after, 2, 4);
    steps << endStep(b, e);
    b.add(MotionUnit, QStringLiteral("ribbon timing pick + number box typed or stepped"),
          QStringLiteral("图片已有一个进入动画。在“动画”选项卡的“计时”组中将其开始方式设为"
                         "“上一动画之后”，再将延迟设为“01.00”（在框中输入01.00后按回车键，或单击"
                         "其框的向上箭头）。"),
          steps);
}

using QuestionFn = void (*)(BankBuilder &);

// The unit's questions in order; their numbers are the candidate's record
// of them, so new ones go at the end.
// clang-format off
const QuestionFn MotionQuestions[] = {
    masterTitleFont,            // 幻灯片母版
    masterBullets,
    slideSizeStandard,          // 幻灯片大小与页面设置
    pageSetupA4Portrait,
    transitionSoundAndDuration, // 声音、持续时间与换片方式
    advanceAfterTime,
    emphasisGrowShrink,         // 强调与退出
    exitFlyOutPreview,
    applyTimingToAll,           // 全部应用
    entranceFadeWithPrevious,   // 进入效果与开始方式
    paneMoveUp,                 // 动画窗格与动画顺序
    handoutThreePerPage,        // 讲义母版与备注母版
    notesMasterNoHeaderOrDate,
    insertAndRenameLayout,      // 插入版式与插入占位符
    layoutPicturePlaceholder,
    animationDurationTyped,     // 动画的持续时间与延迟
    animationAfterPreviousDelayed,
};
// clang-format on

} // namespace

namespace kit {

void addUnit6(BankBuilder &b)
{
    for (QuestionFn fn : MotionQuestions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
