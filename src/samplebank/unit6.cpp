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
QImage masterPane(const Scene &master)
{
    const QRect pane(0, 161, 187, 417);
    QImage image(pane.size(), QImage::Format_RGB32);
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
    p.setPen(QPen(art::Accent, 2));
    p.drawRect(first.adjusted(-1, -1, 1, 1));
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
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawLine(38, first.bottom() + 2, 38, at.top() - at.height() / 2 - 12);
    return image;
}

// The status bar names the view.
QImage masterStatus()
{
    QImage image(270, 22, QImage::Format_RGB32);
    image.fill(QColor(0xd6, 0xd6, 0xd6));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(art::TextColour);
    p.setFont(art::uiFont(11));
    art::drawCaption(p, QRect(8, 0, 260, 22), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("幻灯片母版"));
    return image;
}

// The master view's own pictures over the screen of master: its ribbon
// with its tab in front, its pane and its status bar. Steps in the view
// leave the window's strip hidden (they name no tab), so that these show.
RecordBuilder inMasterView(BankBuilder &b, RecordBuilder r, const Scene &master)
{
    QStringList stripCaptions;
    const QImage strip = art::masterViewStrip(0, &stripCaptions);
    r.image(1, 0, 0, b.pictureId(strip, stripCaptions));
    r.image(2, 0, 161 * 15, b.pictureId(masterPane(master)));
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
RecordBuilder dialogInMasterView(BankBuilder &b, RecordBuilder r, const Scene &master, QPoint at)
{
    const QString dialog = r.imageId(1);
    r.image(4, at.x() * 15, at.y() * 15, dialog);
    // the view's pane stays beside the dialog, which stands over it
    return inMasterView(b, r, master);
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
    QRect cell;
    for (const auto &h : items)
        if (h.index == item)
            cell = QRect(h.twips.x() / 15, h.twips.y() / 15, h.twips.width() / 15,
                         h.twips.height() / 15)
                       .translated(panelAt);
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

// The steps that set the transition's duration, step `first` of its
// question onwards, from the editor's 01.00 to `quarters` quarter seconds,
// s the screen before (the duration's box its own). A click on the box's
// number leads to the step where the seconds are typed and Enter sets
// them; a click on an arrow, the first step's second target, steps it by a
// quarter second, so the arrows take as many steps as clicks, the last of
// them jumping past the typing. Either way the step after them is
// first + clicks + 1.
QList<RecordBuilder> durationSteps(BankBuilder &b, const Scene &s, int first, int quarters)
{
    constexpr int EditorDuration = 4;
    const bool up = quarters > EditorDuration;
    const int clicks = std::abs(quarters - EditorDuration);
    const int typed = first + clicks;
    const int after = typed + 1;
    const QString wanted = durationText(quarters);
    const QRect arrow = art::transitionDurationBox(up, !up);
    const QRect number = art::transitionDurationBox();
    const QString hintArrow = up ? QStringLiteral("单击“持续时间”框的向上箭头")
                                 : QStringLiteral("单击“持续时间”框的向下箭头");
    const auto shown = [&](int stepped) {
        Scene now = s;
        now.transitionDuration = durationText(EditorDuration + (up ? stepped : -stepped));
        return now;
    };
    QList<RecordBuilder> steps;
    steps << onDrawnRibbon(b, shown(0), QStringLiteral("单击“持续时间”框中的数字"), number)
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
