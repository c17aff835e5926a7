// The unit of animations in depth and of media playback: how a sound or a
// film plays in the show (its 播放 tab), the path an object moves along,
// the effect options and timing of an animation, what sets it off, the
// animation painter and the order the animations play in.

#include "objectkit.h"
#include "questionkit.h"

#include "artkit.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int AnimationMediaUnit = 13;

// The entry of drop-down `tool` named `name`.
int entryOf(int tool, const QString &name)
{
    const int item = art::itemNamed(tool, layoutsource::level1Items(tool), name);
    Q_ASSERT(item > 0);
    return item;
}

// ---- 音频和视频的播放 --------------------------------------------------------

// A sound or a film selected on the slide brings its tools' two tabs
// beside the main ones, 格式 and 播放. The window's layout holds neither:
// the steps lay the ribbon drawn as the editor shows it over the screen,
// a target over each control a question asks for.
enum class Media { Audio, Video };

// What the 播放 tab shows: how the object starts and its boxes ticked.
struct PlayTab
{
    Media media = Media::Audio;
    QString start = QStringLiteral("单击时");
    QStringList ticked;
};

// The tab's own controls, in design pixels: large buttons 78 high, and
// the options' boxes three to a column, as the editor sets them.
struct OwnControl
{
    QString name;
    QRect px;
    bool tick = false;
};
struct OwnGroup
{
    QString name;
    QList<OwnControl> controls;
};

QString mediaWord(Media m)
{
    return m == Media::Audio ? QStringLiteral("音频") : QStringLiteral("视频");
}

QList<OwnGroup> playTabGroups(Media m)
{
    const QString word = mediaWord(m);
    QList<OwnGroup> groups = {
        {QStringLiteral("预览"), {{QStringLiteral("播放"), QRect(8, 58, 50, 78)}}},
        {QStringLiteral("书签"),
         {{QStringLiteral("添加书签"), QRect(66, 58, 56, 78)},
          {QStringLiteral("删除书签"), QRect(122, 58, 56, 78)}}},
        {QStringLiteral("编辑"),
         {{QStringLiteral("剪裁") + word, QRect(186, 58, 56, 78)},
          {QStringLiteral("淡入: 00.00"), QRect(246, 66, 96, 22)},
          {QStringLiteral("淡出: 00.00"), QRect(246, 92, 96, 22)}}},
    };
    OwnGroup options{word + QStringLiteral("选项"),
                     {{QStringLiteral("音量"), QRect(350, 58, 44, 78)},
                      {QStringLiteral("开始:"), QRect(400, 58, 164, 22)}}};
    if (m == Media::Audio) {
        options.controls += {{QStringLiteral("跨幻灯片播放"), QRect(400, 82, 164, 22), true},
                             {QStringLiteral("循环播放，直到停止"), QRect(400, 106, 164, 22), true},
                             {QStringLiteral("放映时隐藏"), QRect(570, 58, 128, 22), true},
                             {QStringLiteral("播完返回开头"), QRect(570, 82, 128, 22), true}};
        groups += options;
        groups += OwnGroup{QStringLiteral("音频样式"),
                           {{QStringLiteral("无样式"), QRect(706, 58, 50, 78)},
                            {QStringLiteral("在后台播放"), QRect(756, 58, 62, 78)}}};
    } else {
        options.controls += {{QStringLiteral("全屏播放"), QRect(400, 82, 164, 22), true},
                             {QStringLiteral("未播放时隐藏"), QRect(400, 106, 164, 22), true},
                             {QStringLiteral("循环播放，直到停止"), QRect(570, 58, 150, 22), true},
                             {QStringLiteral("播完返回开头"), QRect(570, 82, 150, 22), true}};
        groups += options;
    }
    return groups;
}

QRect playControl(Media m, const QString &name)
{
    for (const OwnGroup &g : playTabGroups(m))
        for (const OwnControl &c : g.controls)
            if (c.name == name)
                return c.px;
    Q_ASSERT(false);
    return {};
}

// The start box inside its row, right of its name.
QRect startBox(Media m)
{
    const QRect row = playControl(m, QStringLiteral("开始:"));
    return QRect(row.left() + 40, row.top(), row.width() - 40, row.height());
}

// The headers of the media's tools, after the main ones.
const QRect FormatHeader(525, 28, 62, 26);
const QRect PlayHeader(589, 28, 62, 26);

// A pictogram of a large button: a rounded square in one of a few
// colours, by its name.
void drawPictogram(QPainter &p, const QRect &r, const QString &name)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = art::iconColour(int(qHash(name) % 97));
    p.setPen(colour.darker(130));
    p.setBrush(colour.lighter(140));
    const QRectF icon(r.center().x() - 14, r.top() + 6, 28, 28);
    p.drawRoundedRect(icon, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(120));
    if (name == QStringLiteral("播放")) {
        p.drawPolygon(QPolygonF({icon.center() + QPointF(-6, -8), icon.center() + QPointF(8, 0),
                                 icon.center() + QPointF(-6, 8)}));
    } else {
        p.drawEllipse(icon.center(), 6, 6);
    }
    p.restore();
}

// A box to tick at the left of row r, as the ribbon draws its own.
void drawTickBox(QPainter &p, const QRect &r, bool ticked)
{
    p.save();
    constexpr qreal Side = 11;
    const QRectF box(r.left() + 3, r.center().y() - Side / 2 + 0.5, Side, Side);
    p.setBrush(Qt::white);
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    if (ticked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(art::TextColour, 1.6));
        p.drawPolyline(QPolygonF({box.topLeft() + QPointF(Side * 0.2, Side * 0.5),
                                  box.topLeft() + QPointF(Side * 0.42, Side * 0.75),
                                  box.topLeft() + QPointF(Side * 0.82, Side * 0.22)}));
    }
    p.restore();
}

// The ribbon while a sound or a film is selected: the tools' headers
// beside the main ones, with the 播放 tab in front, or main tab `mainTab`
// in front (0 none), as `tab` shows its settings; `menu` a list dropped
// from one of its boxes (none when its text is empty).
QImage playStrip(const PlayTab &tab, int mainTab, const Mark &menu, QStringList *captions)
{
    const art::Captions collect(captions);
    QImage image(art::WindowWidth, art::StripHeight, QImage::Format_RGB32);
    image.fill(art::RibbonBack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    art::drawWindowTop(p, mainTab);
    p.fillRect(QRect(FormatHeader.left() - 3, 24, PlayHeader.right() - FormatHeader.left() + 7, 4),
               QColor(0xf2, 0xc3, 0x3c));
    const bool playInFront = mainTab == 0;
    const auto header = [&](const QRect &r, const QString &name, bool current) {
        if (current) {
            p.setPen(art::Frame);
            p.setBrush(art::RibbonBack);
            p.drawRect(r.adjusted(0, 0, 0, 2));
        }
        p.setPen(current ? art::Accent : Qt::white);
        p.setFont(art::uiFont(12));
        art::drawCaption(p, r, Qt::AlignCenter, name);
    };
    header(FormatHeader, QStringLiteral("格式"), false);
    header(PlayHeader, QStringLiteral("播放"), playInFront);
    if (!playInFront) {
        art::drawRibbonBody(p, mainTab);
        return image;
    }
    p.fillRect(QRect(0, 55, art::WindowWidth, art::StripHeight - 55), art::RibbonBack);
    p.setPen(art::Frame);
    p.drawLine(0, art::StripHeight - 1, art::WindowWidth, art::StripHeight - 1);
    for (const OwnGroup &g : playTabGroups(tab.media)) {
        int left = art::WindowWidth;
        int right = 0;
        for (const OwnControl &c : g.controls) {
            left = std::min(left, c.px.left());
            right = std::max(right, c.px.right() + 1);
            p.setPen(art::TextColour);
            p.setFont(art::uiFont(11));
            if (c.tick) {
                drawTickBox(p, c.px, tab.ticked.contains(c.name));
                art::drawCaption(p, c.px.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 c.name);
            } else if (c.name == QStringLiteral("开始:")) {
                art::drawCaption(p, QRect(c.px.left() + 2, c.px.top(), 38, c.px.height()),
                                 Qt::AlignVCenter | Qt::AlignLeft, c.name);
                const QRect box = startBox(tab.media);
                p.setPen(art::Frame);
                p.setBrush(Qt::white);
                p.drawRect(box.adjusted(0, 1, -1, -2));
                p.setPen(art::TextColour);
                art::drawCaption(p, box.adjusted(4, 0, -18, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 tab.start);
                art::drawCaption(p, QRect(box.right() - 16, box.top(), 16, box.height()),
                                 Qt::AlignCenter, QStringLiteral("▾"));
            } else if (c.px.height() < 40) {
                art::drawCaption(p, c.px.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 c.name);
            } else {
                drawPictogram(p, c.px, c.name);
                p.setPen(art::TextColour);
                art::drawCaption(p, QRect(c.px.left(), c.px.top() + 38, c.px.width(), 36),
                                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, c.name);
            }
        }
        p.setPen(art::Frame);
        p.drawLine(QPointF(right + 3.5, 60), QPointF(right + 3.5, 150));
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.setFont(art::uiFont(10));
        art::drawCaption(p, QRectF(left, 139, right - left, 14), Qt::AlignCenter, g.name);
    }
    if (!menu.text.isEmpty())
        art::drawMark(p, menu);
    return image;
}

// The start box's list, dropped under it.
Mark startList(Media m)
{
    const QRect box = startBox(m);
    return drawnMenu(box.bottomLeft() + QPoint(0, 1), box.width(),
                     {QStringLiteral("自动"), QStringLiteral("单击时")});
}

// r with the ribbon of the selected media laid over its screen.
RecordBuilder withPlayStrip(BankBuilder &b, RecordBuilder r, const PlayTab &tab, int mainTab = 0,
                            const Mark &menu = {})
{
    QStringList captions;
    const QImage strip = playStrip(tab, mainTab, menu, &captions);
    r.image(1, 0, 0, b.pictureId(strip, captions));
    return r;
}

// A click on `place` of the drawn ribbon (or of what lies over it) while
// s is shown.
RecordBuilder playClick(BankBuilder &b, const Scene &s, const PlayTab &tab, const QString &hintText,
                        const QRect &place, int mainTab = 0, const Mark &menu = {})
{
    return withPlayStrip(
        b, step(b, s, hintText).action(QStringLiteral("0001")).target(tw(place)), tab, mainTab,
        menu);
}

// A slide holding the sound or the film, selected, its play bar under it;
// the Home tab in front until the candidate picks the media's own tab.
Scene mediaSlide(Media m)
{
    Scene s = emptySlide();
    s.title = m == Media::Audio ? QStringLiteral("年度工作汇报") : QStringLiteral("产品介绍");
    s.showBody = false;
    const QRect px = m == Media::Audio ? SpeakerPx : FilmPx;
    Mark object{Mark::Photo, px, {}};
    object.picture = m == Media::Audio ? speaker() : filmFrame();
    const QImage bar = playBar(std::max(200, px.width()));
    Mark barMark{Mark::Photo,
                 QRect(QPoint(px.center().x() - bar.width() / 2, px.bottom() + 8), bar.size()),
                 {}};
    barMark.picture = bar;
    s.marks = {object, barMark};
    return withSelections(s, {px});
}

void audioPlayback(BankBuilder &b)
{
    // The four settings a sound that plays behind the whole show needs
    // come all at once from 在后台播放, or one by one from the start box
    // (the second target of the step), as the editor offers.
    const Media m = Media::Audio;
    const Scene s = mediaSlide(m);
    PlayTab tab;
    tab.media = m;
    PlayTab automatic = tab;
    automatic.start = QStringLiteral("自动");
    PlayTab across = automatic;
    across.ticked = {QStringLiteral("跨幻灯片播放")};
    PlayTab looped = across;
    looped.ticked += QStringLiteral("循环播放，直到停止");
    PlayTab hidden = looped;
    hidden.ticked += QStringLiteral("放映时隐藏");
    const Mark list = startList(m);
    constexpr int Done = 7;
    b.add(AnimationMediaUnit, QStringLiteral("drawn contextual tab + drawn list + drawn ticks"),
          QStringLiteral("幻灯片中的音频已选中。在“播放”选项卡中将开始方式设为“自动”，再依次单击"
                         "“跨幻灯片播放”“循环播放，直到停止”和“放映时隐藏”使其打勾（也可单击"
                         "“在后台播放”一次完成这些设置）。"),
          {playClick(b, s, tab, QStringLiteral("单击“播放”选项卡"), PlayHeader, HomeTab),
           // the one click that sets them all leads; the box, the second
           // target, sets them one by one
           playClick(b, s, tab, QStringLiteral("单击“在后台播放”"),
                     playControl(m, QStringLiteral("在后台播放")))
               .target(tw(playControl(m, QStringLiteral("在后台播放"))),
                       RecordBuilder::jumpChar(Done))
               .secondTarget(tw(startBox(m)), RecordBuilder::jumpChar(3)),
           playClick(b, s, tab, QStringLiteral("选择“自动”"),
                     drawnMenuEntry(list, QStringLiteral("自动")), 0, list),
           playClick(b, s, automatic, QStringLiteral("勾选“跨幻灯片播放”"),
                     playControl(m, QStringLiteral("跨幻灯片播放"))),
           playClick(b, s, across, QStringLiteral("勾选“循环播放，直到停止”"),
                     playControl(m, QStringLiteral("循环播放，直到停止"))),
           playClick(b, s, looped, QStringLiteral("勾选“放映时隐藏”"),
                     playControl(m, QStringLiteral("放映时隐藏"))),
           withPlayStrip(b, endStep(b, s), hidden)});
}

// 剪裁视频 opens its dialog: the film's name and length, its time line,
// and the start and end times, typed or stepped.
inline constexpr QPoint TrimDialogAt(220, 170);
const QRect TrimStartBox(20, 150, 120, 24);
const QRect TrimEndBox(250, 150, 120, 24);

// The film's time line in the dialog: its frames in grey, the start's
// green handle at the left and the end's red one where the end time puts
// it (the whole length while it is the film's own).
QImage trimLine(QSize size, qreal endFraction)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(6, 10, size.width() - 12, size.height() - 20), QColor(0xb8, 0xb8, 0xb8));
    p.fillRect(QRect(6, 10, int((size.width() - 12) * endFraction), size.height() - 20),
               QColor(0x8a, 0x8a, 0x8a));
    p.fillRect(QRect(3, 4, 6, size.height() - 8), QColor(0x3a, 0xa5, 0x4a));
    const int endX = 6 + int((size.width() - 12) * endFraction);
    p.fillRect(QRect(endX - 3, 4, 6, size.height() - 8), QColor(0xd0, 0x3a, 0x30));
    return image;
}

art::Dialog trimDialog(const QString &end)
{
    const QRect line(20, 84, 350, 36);
    Mark timeLine{Mark::Photo, line, {}};
    timeLine.picture = trimLine(line.size(), end == QStringLiteral("00:20.00") ? 20.0 / 42.5 : 1.0);
    return art::Dialog{QStringLiteral("剪裁视频"),
                       {},
                       0,
                       {Mark{Mark::Label, QRect(20, 34, 240, 22), QStringLiteral("产品介绍.mp4")},
                        Mark{Mark::Label, QRect(20, 56, 240, 22),
                             QStringLiteral("持续时间：00:42.50")},
                        timeLine,
                        Mark{Mark::Label, QRect(20, 126, 120, 22), QStringLiteral("开始时间")},
                        Mark{Mark::Box, TrimStartBox, QStringLiteral("00:00.00")},
                        Mark{Mark::Label, QRect(250, 126, 120, 22), QStringLiteral("结束时间")},
                        Mark{Mark::Box, TrimEndBox, end}},
                       QSize(390, 230)};
}

// r's dialog laid over the drawn ribbon (its second picture) rather than
// under it.
RecordBuilder dialogOverStrip(BankBuilder &b, RecordBuilder r, const PlayTab &tab)
{
    const QString dialog = r.imageId(1);
    const QPoint at = r.imagePos(1);
    r.image(2, at.x(), at.y(), dialog);
    return withPlayStrip(b, r, tab);
}

void videoTrimAndStart(BankBuilder &b)
{
    // The film is cut where it is to end in the show, then starts by itself
    // and fills the screen.
    const Media m = Media::Video;
    const Scene s = mediaSlide(m);
    PlayTab tab;
    tab.media = m;
    PlayTab automatic = tab;
    automatic.start = QStringLiteral("自动");
    PlayTab full = automatic;
    full.ticked = {QStringLiteral("全屏播放")};
    const Mark list = startList(m);
    const QString end = QStringLiteral("00:20.00");
    b.add(AnimationMediaUnit,
          QStringLiteral("drawn contextual tab + dialog box typed + drawn list + drawn tick"),
          QStringLiteral("幻灯片中的视频已选中。在“播放”选项卡中单击“剪裁视频”，将结束时间设为"
                         "“00:20.00”后单击“确定”；再将开始方式设为“自动”，再单击“全屏播放”使其打勾。"),
          {playClick(b, s, tab, QStringLiteral("单击“播放”选项卡"), PlayHeader, HomeTab),
           playClick(b, s, tab, QStringLiteral("单击“剪裁视频”"),
                     playControl(m, QStringLiteral("剪裁视频"))),
           dialogOverStrip(b,
                           dialogClick(b, s, TrimDialogAt, trimDialog(QStringLiteral("00:42.50")),
                                       boxText(TrimEndBox), QStringLiteral("单击“结束时间”框")),
                           tab),
           dialogOverStrip(b,
                           dialogTypedThenOk(b, s, TrimDialogAt, trimDialog({}), TrimEndBox, end,
                                             end),
                           tab),
           playClick(b, s, tab, QStringLiteral("单击“开始”框"), startBox(m)),
           playClick(b, s, tab, QStringLiteral("选择“自动”"),
                     drawnMenuEntry(list, QStringLiteral("自动")), 0, list),
           playClick(b, s, automatic, QStringLiteral("勾选“全屏播放”"),
                     playControl(m, QStringLiteral("全屏播放"))),
           withPlayStrip(b, endStep(b, s), full)});
}

// ---- 动作路径 ----------------------------------------------------------------

constexpr int StartBox = 615;
const QRect PhotoPx(420, 290, 180, 110);
// Where the question bar, docked at the window's lower right, begins.
constexpr int QuestionBarLeft = 692;

QRect tagBeside(const QRect &object, int i)
{
    return QRect(object.topLeft() + QPoint(-18, i * 16), QSize(14, 14));
}

// The slide with the title and a picture, the picture selected and the
// 动画 tab in front; tags the numbers of the picture's animations, and the
// title's own animation numbered 1 where titleAnimated.
Scene pictureSlide(const QStringList &tags, bool titleAnimated)
{
    Scene s = onTab(base(), AnimationsTab);
    s.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展")};
    s.marks = {Mark{Mark::Photo, PhotoPx, QStringLiteral("1")}};
    s = withSelections(s, {PhotoPx});
    if (titleAnimated)
        s.marks += Mark{Mark::Tag, tagBeside(geo::titleBox(), 0), QStringLiteral("1")};
    if (titleAnimated || !tags.isEmpty())
        s.starred = {1};
    for (int i = 0; i < tags.size(); ++i)
        s.marks += Mark{Mark::Tag, tagBeside(PhotoPx, i), tags[i]};
    return s;
}

// The path an object moves along, drawn over the slide as the editor shows
// it while the object is selected: dotted, from a green start at the
// object's middle to a red end. A straight line goes down; an arc bends
// down to the right.
enum class PathKind { Line, Arc };

Scene withPath(Scene s, const QRect &object, PathKind kind)
{
    const QRect area(object.center() - QPoint(20, 20), QSize(150, 150));
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF start(20, 20);
    QPainterPath path;
    path.moveTo(start);
    QPointF end;
    if (kind == PathKind::Line) {
        end = start + QPointF(0, 70);
        path.lineTo(end);
    } else {
        end = start + QPointF(110, 0);
        path.cubicTo(start + QPointF(0, 80), end + QPointF(0, 80), end);
    }
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.6, Qt::DotLine));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    const auto triangle = [&](QPointF at, const QColor &colour, bool pointsDown) {
        const qreal d = pointsDown ? 6 : -6;
        p.setBrush(colour);
        p.drawPolygon(
            QPolygonF({at + QPointF(-6, -d), at + QPointF(6, -d), at + QPointF(0, d)}));
    };
    triangle(start, QColor(0x3a, 0xa5, 0x4a), true);
    triangle(end, QColor(0xd0, 0x3a, 0x30), kind == PathKind::Line);
    p.end();
    Mark m{Mark::Photo, area, {}};
    m.picture = image;
    s.marks += m;
    return s;
}

void motionPathLine(BankBuilder &b)
{
    const Scene s = pictureSlide({}, false);
    QList<RecordBuilder> steps =
        addEffect(b, s, QStringLiteral("动作路径"), QStringLiteral("直线"));
    steps << endStep(b, withPath(pictureSlide({QStringLiteral("1")}, false), PhotoPx,
                                 PathKind::Line));
    b.add(AnimationMediaUnit, QStringLiteral("ribbon button + gallery picture with targets"),
          QStringLiteral("图片已选中。单击“动画”选项卡中的“添加动画”，为图片添加“动作路径”中的"
                         "“直线”效果。"),
          steps);
}

void motionPathArcAfterPrevious(BankBuilder &b)
{
    // The title comes in first; the picture then moves along its arc by
    // itself once the title's animation is over, in the same click.
    const Scene s = pictureSlide({}, true);
    QList<RecordBuilder> steps =
        addEffect(b, s, QStringLiteral("动作路径"), QStringLiteral("弧形"));
    // the question bar, docked at the window's lower right, covers the
    // cell's right edge: what a click can reach of it is the target
    QRect cell = steps[1].targetRect();
    cell.setRight(std::min(cell.right(), QuestionBarLeft * 15 - 1));
    steps[1].target(cell);
    const Scene added = withPath(pictureSlide({QStringLiteral("2")}, true), PhotoPx, PathKind::Arc);
    Scene e = withPath(pictureSlide({QStringLiteral("1")}, true), PhotoPx, PathKind::Arc);
    e.animationStart = QStringLiteral("上一动画之后");
    steps << ribbonPick(b, added, QStringLiteral("单击“计时”组中的“开始”，选择“上一动画之后”"),
                        StartBox, entryOf(StartBox, QStringLiteral("上一动画之后")))
          << endStep(b, e);
    b.add(AnimationMediaUnit, QStringLiteral("ribbon button + gallery picture + timing pick"),
          QStringLiteral("标题已有动画，图片已选中。单击“添加动画”，为图片添加“动作路径”中的"
                         "“弧形”效果，再将其开始方式设为“上一动画之后”。"),
          steps);
}

// ---- 效果选项与计时 ------------------------------------------------------------

constexpr int AnimationPaneTool = 614;

// The animation pane at the right; the entry chosen shows the arrow that
// drops its menu down.
constexpr AnimationPaneLook MenuPane{.entryArrow = true};

QRect paneEntryArrow(int i)
{
    return animationPaneEntryArrow(i, MenuPane);
}

Scene withPane(Scene s, const QStringList &entries, int chosen)
{
    return withAnimationPane(std::move(s), entries, chosen, MenuPane);
}

// The menu of a pane entry's arrow, dropped under it to its left.
Mark paneEntryMenu(int i)
{
    const QRect arrow = paneEntryArrow(i);
    return drawnMenu(QPoint(arrow.right() - 160, arrow.bottom() + 2), 160,
                     QStringLiteral("单击开始|从上一项开始|从上一项之后开始|-|效果选项...|"
                                    "计时...|-|隐藏高级日程表|删除")
                         .split(u'|'));
}

// The title with its 飞入 animation, the 动画 tab in front.
Scene flyInTitle()
{
    Scene s = onTab(base(), AnimationsTab);
    s.titleSelected = true;
    s.starred = {1};
    s.marks = {Mark{Mark::Tag, tagBeside(geo::titleBox(), 0), QStringLiteral("1")}};
    return s;
}

// The effect's dialog (named by the effect) on its 效果 page (front 1) or
// its 计时 page (front 2), as `v` holds its settings; `list` a list
// dropped from one of its boxes.
struct EffectOptions
{
    QString sound = QStringLiteral("[无声音]");
    QString delay = QStringLiteral("0");
    QString repeat = QStringLiteral("(无)");
    // the object a click on which starts the effect (empty: the effect is
    // part of the click sequence)
    QString trigger;
};

inline constexpr QPoint EffectDialogAt(160, 100);
const QRect SoundBox(120, 172, 180, 24);
const QRect DelayBox(120, 98, 60, 24);
const QRect RepeatBox(120, 162, 180, 24);
// The 计时 page's 触发器 part, shown open under its button: the effect
// starts as part of the click sequence, or on a click on the object its
// box names (greyed until that choice is made).
const QRect SequenceChoice(52, 250, 240, 24);
const QRect OnClickChoice(52, 274, 240, 24);
const QRect TriggerObjectBox(70, 298, 200, 24);

QList<Mark> listBox(const QRect &box, const QString &shown)
{
    return {Mark{Mark::Box, box, shown},
            Mark{Mark::Label, QRect(box.right() - 17, box.top(), 16, box.height()),
                 QStringLiteral("▾")}};
}

art::Dialog effectDialog(int front, const EffectOptions &v, const Mark &list = {})
{
    QList<Mark> marks;
    if (front == 1) {
        marks = {Mark{Mark::Label, QRect(20, 66, 100, 22), QStringLiteral("设置")},
                 Mark{Mark::Label, QRect(36, 92, 84, 24), QStringLiteral("方向：")}};
        marks += listBox(QRect(120, 92, 180, 24), QStringLiteral("自底部"));
        marks += Mark{Mark::Label, QRect(20, 140, 100, 22), QStringLiteral("增强")};
        marks += Mark{Mark::Label, QRect(36, 172, 84, 24), QStringLiteral("声音：")};
        marks += listBox(SoundBox, v.sound);
        marks += Mark{Mark::Label, QRect(36, 204, 84, 24), QStringLiteral("动画播放后：")};
        marks += listBox(QRect(120, 204, 180, 24), QStringLiteral("不变暗"));
        marks += Mark{Mark::Label, QRect(36, 236, 84, 24), QStringLiteral("动画文本：")};
        marks += listBox(QRect(120, 236, 180, 24), QStringLiteral("整批发送"));
    } else {
        marks = {Mark{Mark::Label, QRect(36, 66, 84, 24), QStringLiteral("开始：")}};
        marks += listBox(QRect(120, 66, 180, 24), QStringLiteral("单击时"));
        marks += Mark{Mark::Label, QRect(36, 98, 84, 24), QStringLiteral("延迟：")};
        marks += Mark{Mark::Box, DelayBox, v.delay};
        marks += Mark{Mark::Label, QRect(186, 98, 40, 24), QStringLiteral("秒")};
        marks += Mark{Mark::Label, QRect(36, 130, 84, 24), QStringLiteral("期间：")};
        marks += listBox(QRect(120, 130, 180, 24), QStringLiteral("非常快(0.5 秒)"));
        marks += Mark{Mark::Label, QRect(36, 162, 84, 24), QStringLiteral("重复：")};
        marks += listBox(RepeatBox, v.repeat);
        marks += Mark{Mark::Label, QRect(36, 194, 200, 24), QStringLiteral("□ 播完后快退")};
        marks += Mark{Mark::Label, QRect(36, 226, 200, 24), QStringLiteral("触发器(T) ▴")};
        const bool onClick = !v.trigger.isEmpty();
        marks += {Mark{Mark::Label, SequenceChoice,
                       radio(!onClick, QStringLiteral("部分单击序列动画"))},
                  Mark{Mark::Label, OnClickChoice,
                       radio(onClick, QStringLiteral("单击下列对象时启动效果："))}};
        Mark box{Mark::Box, TriggerObjectBox, onClick ? v.trigger : QStringLiteral("标题 1")};
        box.disabled = !onClick;
        marks += {box, Mark{Mark::Label,
                            QRect(TriggerObjectBox.right() - 17, TriggerObjectBox.top(), 16,
                                  TriggerObjectBox.height()),
                            QStringLiteral("▾")}};
    }
    if (!list.text.isEmpty())
        marks += list;
    return art::Dialog{QStringLiteral("飞入"),
                       {QStringLiteral("效果"), QStringLiteral("计时"),
                        QStringLiteral("正文文本动画")},
                       front,
                       marks,
                       QSize(400, 380)};
}

Mark listUnder(const QRect &box, const QStringList &entries)
{
    return drawnMenu(box.bottomLeft() + QPoint(0, 1), box.width(), entries);
}

void effectOptionsSoundDelayRepeat(BankBuilder &b)
{
    // The pane entry's menu opens the effect's dialog: its sound on the
    // 效果 page; the delay, typed over the box's 0, and the repeat on the
    // 计时 page.
    const QStringList entries = {QStringLiteral("标题 1: 年度工作汇报")};
    const Scene s = flyInTitle();
    const Scene open = withPane(s, entries, 0);
    const Mark menu = paneEntryMenu(0);
    const QStringList sounds = {QStringLiteral("[无声音]"), QStringLiteral("[停止前一声音]"),
                                QStringLiteral("爆炸"),     QStringLiteral("抽气"),
                                QStringLiteral("锤打"),     QStringLiteral("鼓掌"),
                                QStringLiteral("风铃")};
    const QStringList repeats = {QStringLiteral("(无)"), QStringLiteral("2"),
                                 QStringLiteral("3"),    QStringLiteral("4"),
                                 QStringLiteral("5"),    QStringLiteral("10"),
                                 QStringLiteral("直到下一次单击"),
                                 QStringLiteral("直到幻灯片末尾")};
    const Mark soundList = listUnder(SoundBox, sounds);
    const Mark repeatList = listUnder(RepeatBox, repeats);
    EffectOptions v;
    EffectOptions sounded = v;
    sounded.sound = QStringLiteral("鼓掌");
    EffectOptions typing = sounded;
    typing.delay.clear();
    EffectOptions delayed = sounded;
    delayed.delay = QStringLiteral("1");
    EffectOptions repeated = delayed;
    repeated.repeat = QStringLiteral("3");
    const auto at = [&](const art::Dialog &d, const QRect &place, const QString &hintText) {
        return dialogClick(b, open, EffectDialogAt, d, place, hintText);
    };
    const art::Dialog done = effectDialog(2, repeated);
    b.add(AnimationMediaUnit,
          QStringLiteral("ribbon pane + drawn pane menu + dialog lists, tab and typed box + OK"),
          QStringLiteral("标题已有进入动画。单击“动画窗格”，单击窗格中标题动画右侧的下拉箭头，"
                         "选择“效果选项...”，在“效果”选项卡中将声音设为“鼓掌”，在“计时”选项卡中"
                         "将延迟设为“1”秒、重复设为“3”，然后单击“确定”。"),
          {ribbonPick(b, s, QStringLiteral("单击“动画窗格”"), AnimationPaneTool),
           clickOn(b, open, QStringLiteral("单击标题动画右侧的下拉箭头"), paneEntryArrow(0)),
           clickOn(b, withMark(open, menu), QStringLiteral("选择“效果选项...”"),
                   drawnMenuEntry(menu, QStringLiteral("效果选项..."))),
           at(effectDialog(1, v), SoundBox, QStringLiteral("单击“声音”框")),
           at(effectDialog(1, v, soundList), drawnMenuEntry(soundList, QStringLiteral("鼓掌")),
              QStringLiteral("选择“鼓掌”")),
           at(effectDialog(1, sounded), art::dialogTab(effectDialog(1, sounded), 2),
              QStringLiteral("单击“计时”选项卡")),
           at(effectDialog(2, sounded), boxText(DelayBox), QStringLiteral("单击“延迟”框")),
           dialogTypedThenButton(b, open, EffectDialogAt, effectDialog(2, typing),
                                 boxText(DelayBox), QStringLiteral("1"), QStringLiteral("1"),
                                 RepeatBox, ConfirmedBy::ClickOnly),
           at(effectDialog(2, delayed, repeatList), drawnMenuEntry(repeatList, QStringLiteral("3")),
              QStringLiteral("选择“3”")),
           dialogDefaultButton(b, open, EffectDialogAt, done, art::dialogButton(done, 0),
                               QStringLiteral("确定")),
           endStep(b, open)});
}

// ---- 动画选项卡: 计时、触发与动画刷 -------------------------------------------

// The 动画 tab as the editor shows it past 动画窗格: 触发 and 动画刷 stacked
// beside it in 高级动画, then the 计时 group, 开始, 持续时间 and 延迟 one
// under the other, and 对动画重新排序 with its two buttons. The window's
// layout holds 开始 alone there: the steps lay the tab drawn over the
// screen, a target over each control a question asks for.
const QRect TriggerButton(646, 58, 70, 22);
const QRect PainterButton(646, 82, 70, 22);
const QRect StartRow(728, 58, 150, 22);
const QRect DurationRow(728, 82, 150, 22);
const QRect DelayRow(728, 106, 150, 22);
const QRect ReorderLabel(886, 58, 120, 22);
const QRect MoveEarlier(886, 82, 120, 22);
const QRect MoveLater(886, 106, 120, 22);

// The number box of a row, right of its name, and its arrows.
QRect rowBox(const QRect &row)
{
    return QRect(row.left() + 58, row.top() + 1, row.width() - 58, row.height() - 2);
}
QRect rowArrow(const QRect &row, bool up)
{
    const QRect box = rowBox(row);
    const int half = box.height() / 2;
    return QRect(box.right() - 15, up ? box.top() : box.top() + half, 16, up ? half : box.height() - half);
}

struct AnimationTab
{
    QString start = QStringLiteral("单击时");
    QString duration = QStringLiteral("00.50");
    QString delay = QStringLiteral("00.00");
    bool painterOn = false; // 动画刷 pressed, waiting for its target
};

void drawSmallButton(QPainter &p, const QRect &r, const QString &text, bool pressed)
{
    if (pressed) {
        p.setPen(art::PressLine);
        p.setBrush(art::PressFill);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const QColor colour = art::iconColour(int(qHash(text) % 97));
    p.setPen(colour.darker(130));
    p.setBrush(colour.lighter(140));
    p.drawRect(QRect(r.left() + 3, r.top() + 4, 13, 13));
    p.setPen(art::TextColour);
    p.setFont(art::uiFont(11));
    art::drawCaption(p, QRect(r.left() + 20, r.top(), r.width() - 20, r.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text);
}

QImage animationStrip(const AnimationTab &tab, const QList<Mark> &menus, QStringList *captions)
{
    const art::Captions collect(captions);
    QImage image(art::WindowWidth, art::StripHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    art::drawWindowTop(p, AnimationsTab);
    art::drawRibbonBody(p, AnimationsTab);
    // what the layout draws past 动画窗格 gives way to the tab's own
    art::GroupSpan advanced;
    for (const art::GroupSpan &g : art::ribbonGroups(AnimationsTab))
        if (g.name == QStringLiteral("高级动画"))
            advanced = g;
    const int from = int(advanced.right) + 3;
    p.fillRect(QRect(from, 56, art::WindowWidth - from, art::StripHeight - 57), art::RibbonBack);
    p.fillRect(advanced.caption.adjusted(-2, -1, 2, 1), art::RibbonBack);
    drawSmallButton(p, TriggerButton, QStringLiteral("触发 ▾"), false);
    drawSmallButton(p, PainterButton, QStringLiteral("动画刷"), tab.painterOn);
    const auto caption = [&](int left, int right, const QString &name) {
        p.setPen(art::Frame);
        p.drawLine(QPointF(right + 4.5, 60), QPointF(right + 4.5, 150));
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.setFont(art::uiFont(10));
        art::drawCaption(p, QRectF(left, 139, right - left, 14), Qt::AlignCenter, name);
    };
    caption(int(advanced.left), TriggerButton.right(), QStringLiteral("高级动画"));
    const auto row = [&](const QRect &r, const QString &name, const QString &value, bool spin) {
        p.setPen(art::TextColour);
        p.setFont(art::uiFont(11));
        art::drawCaption(p, QRect(r.left() + 2, r.top(), 56, r.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, name);
        const QRect box = rowBox(r);
        p.setPen(art::Frame);
        p.setBrush(Qt::white);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(art::TextColour);
        art::drawCaption(p, box.adjusted(4, 0, -18, 0), Qt::AlignVCenter | Qt::AlignLeft, value);
        if (spin) {
            p.setPen(art::Frame);
            p.drawLine(box.right() - 16, box.top(), box.right() - 16, box.bottom());
            p.setPen(art::TextColour);
            p.setFont(art::uiFont(8));
            p.drawText(rowArrow(r, true), Qt::AlignCenter, QStringLiteral("▲"));
            p.drawText(rowArrow(r, false), Qt::AlignCenter, QStringLiteral("▼"));
        } else {
            art::drawCaption(p, QRect(box.right() - 16, box.top(), 16, box.height()),
                             Qt::AlignCenter, QStringLiteral("▾"));
        }
    };
    row(StartRow, QStringLiteral("开始:"), tab.start, false);
    row(DurationRow, QStringLiteral("持续时间:"), tab.duration, true);
    row(DelayRow, QStringLiteral("延迟:"), tab.delay, true);
    p.setPen(art::TextColour);
    p.setFont(art::uiFont(11));
    art::drawCaption(p, ReorderLabel.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("对动画重新排序"));
    p.setFont(art::uiFont(8));
    p.drawText(QRect(MoveEarlier.left() + 2, MoveEarlier.top(), 14, MoveEarlier.height()),
               Qt::AlignCenter, QStringLiteral("▲"));
    p.drawText(QRect(MoveLater.left() + 2, MoveLater.top(), 14, MoveLater.height()),
               Qt::AlignCenter, QStringLiteral("▼"));
    p.setFont(art::uiFont(11));
    art::drawCaption(p, MoveEarlier.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("向前移动"));
    art::drawCaption(p, MoveLater.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("向后移动"));
    caption(StartRow.left(), ReorderLabel.right(), QStringLiteral("计时"));
    for (const Mark &m : menus)
        art::drawMark(p, m);
    return image;
}

// r with the drawn 动画 tab over its screen (and `menus` dropped from it).
RecordBuilder withAnimationStrip(BankBuilder &b, RecordBuilder r, const AnimationTab &tab,
                                 const QList<Mark> &menus = {})
{
    QStringList captions;
    const QImage strip = animationStrip(tab, menus, &captions);
    r.image(1, 0, 0, b.pictureId(strip, captions));
    return r;
}

RecordBuilder tabClick(BankBuilder &b, const Scene &s, const AnimationTab &tab,
                       const QString &hintText, const QRect &place, const QList<Mark> &menus = {})
{
    return withAnimationStrip(
        b, step(b, s, hintText).action(QStringLiteral("0001")).target(tw(place)), tab, menus);
}

// ---- 触发 --------------------------------------------------------------------

// The sign the editor puts beside an object whose animation a click on
// another object sets off, in place of its number: a lightning stroke.
Mark triggerSign(const QRect &object)
{
    QImage image(14, 14, QImage::Format_ARGB32);
    image.fill(QColor(0xe8, 0xe8, 0xe8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x90, 0x10));
    p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(3, 8), QPointF(7, 8), QPointF(5.5, 12.5),
                             QPointF(11, 5.5), QPointF(7.5, 5.5)}));
    p.end();
    Mark m{Mark::Photo, tagBeside(object, 0), {}};
    m.picture = image;
    return m;
}

void triggerOnTitleClick(BankBuilder &b)
{
    // 触发 drops its two ways down (单击, 通过书签); 单击 opens the slide's
    // objects beside it, and the one picked sets the animation off.
    const Scene s = pictureSlide({QStringLiteral("1")}, false);
    const AnimationTab tab;
    const Mark menu = drawnMenu(TriggerButton.bottomLeft() + QPoint(0, 2), 120,
                                {QStringLiteral("单击 ▸"), QStringLiteral("通过书签 ▸")});
    const QRect clickEntry = drawnMenuEntry(menu, QStringLiteral("单击 ▸"));
    const Mark objects = drawnMenu(QPoint(menu.px.right() + 1, clickEntry.top() - 3), 150,
                                   {QStringLiteral("标题 1"), QStringLiteral("内容占位符 2"),
                                    QStringLiteral("图片 3")});
    Scene e = pictureSlide({}, false);
    e.starred = {1};
    e.marks += triggerSign(PhotoPx);
    b.add(AnimationMediaUnit, QStringLiteral("drawn ribbon button + drawn menu and sub-menu"),
          QStringLiteral("图片已有进入动画并已选中。在“动画”选项卡中单击“触发”，选择“单击”中的"
                         "“标题 1”，使图片在单击标题时才出现。"),
          {tabClick(b, s, tab, QStringLiteral("单击“触发”"), TriggerButton),
           tabClick(b, s, tab, QStringLiteral("选择“单击”"), clickEntry, {menu}),
           tabClick(b, s, tab, QStringLiteral("选择“标题 1”"),
                    drawnMenuEntry(objects, QStringLiteral("标题 1")), {menu, objects}),
           withAnimationStrip(b, endStep(b, e), tab)});
}

// ---- 动画刷 ------------------------------------------------------------------

void painterToPicture(BankBuilder &b)
{
    // The title's animation goes to the picture as it is: the brush takes
    // it from what is selected and gives it to the object clicked next.
    Scene s = onTab(base(), AnimationsTab);
    s.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展")};
    s.titleSelected = true;
    s.starred = {1};
    s.marks = {Mark{Mark::Photo, PhotoPx, QStringLiteral("1")},
               Mark{Mark::Tag, tagBeside(geo::titleBox(), 0), QStringLiteral("1")}};
    AnimationTab on;
    on.painterOn = true;
    Scene e = s;
    e.titleSelected = false;
    e = withSelections(e, {PhotoPx});
    e.marks += Mark{Mark::Tag, tagBeside(PhotoPx, 0), QStringLiteral("2")};
    b.add(AnimationMediaUnit, QStringLiteral("drawn ribbon button + click on the target object"),
          QStringLiteral("标题已有动画并已选中。在“动画”选项卡中单击“动画刷”，再单击图片，将标题的"
                         "动画复制给图片。"),
          {tabClick(b, s, AnimationTab{}, QStringLiteral("单击“动画刷”"), PainterButton),
           tabClick(b, s, on, QStringLiteral("单击图片"), PhotoPx),
           withAnimationStrip(b, endStep(b, e), AnimationTab{})});
}

void painterFromPicture(BankBuilder &b)
{
    // The source is chosen first: a click on the picture, whose animation
    // the brush then takes to the title.
    Scene s = pictureSlide({QStringLiteral("1")}, false);
    s.marks.removeIf([](const Mark &m) { return m.kind == Mark::Selection; });
    const Scene chosen = withSelections(s, {PhotoPx});
    AnimationTab on;
    on.painterOn = true;
    Scene e = s;
    e.titleSelected = true;
    e.marks += Mark{Mark::Tag, tagBeside(geo::titleBox(), 0), QStringLiteral("2")};
    b.add(AnimationMediaUnit,
          QStringLiteral("click on the source + drawn ribbon button + click on the target"),
          QStringLiteral("单击图片选中它，在“动画”选项卡中单击“动画刷”，再单击标题，将图片的动画"
                         "复制给标题。"),
          {tabClick(b, s, AnimationTab{}, QStringLiteral("单击图片"), PhotoPx),
           tabClick(b, chosen, AnimationTab{}, QStringLiteral("单击“动画刷”"), PainterButton),
           tabClick(b, chosen, on, QStringLiteral("单击标题"), geo::titleBox()),
           withAnimationStrip(b, endStep(b, e), AnimationTab{})});
}

// ---- 对动画重新排序 -----------------------------------------------------------

// The title's animation and the picture's, numbered in the order they
// play: the picture's first where pictureFirst.
Scene twoAnimations(bool pictureFirst)
{
    const QString title = QStringLiteral("标题 1: 年度工作汇报");
    const QString picture = QStringLiteral("图片 3");
    return animatedTitleAndPicture(PhotoPx, pictureFirst ? QStringList{picture, title}
                                                         : QStringList{title, picture});
}

void moveEarlierOnTab(BankBuilder &b)
{
    const Scene s = twoAnimations(false);
    const Scene chosen = withSelections(s, {PhotoPx});
    b.add(AnimationMediaUnit, QStringLiteral("click on the object + drawn ribbon button"),
          QStringLiteral("单击图片选中它，然后单击“动画”选项卡“计时”组中的“向前移动”，使图片的动画"
                         "先于标题的动画播放。"),
          {tabClick(b, s, AnimationTab{}, QStringLiteral("单击图片"), PhotoPx),
           tabClick(b, chosen, AnimationTab{}, QStringLiteral("单击“向前移动”"), MoveEarlier),
           withAnimationStrip(b, endStep(b, withSelections(twoAnimations(true), {PhotoPx})),
                              AnimationTab{})});
}

void moveLaterInPane(BankBuilder &b)
{
    // The pane's ▼ (下移) puts the chosen animation after the next one, and
    // so does the tab's 向后移动, which acts on the animation chosen.
    const QStringList order = {QStringLiteral("标题 1: 年度工作汇报"), QStringLiteral("图片 3")};
    const QStringList moved = {order[1], order[0]};
    const Scene s = twoAnimations(false);
    constexpr AnimationPaneLook look{.reorder = true, .entryArrow = true};
    const auto pane = [&](const Scene &on, const QStringList &entries, int chosen) {
        return withAnimationPane(on, entries, chosen, look);
    };
    // choosing the title's animation chooses the title on the slide too,
    // and it stays chosen while its animation moves
    const auto titleChosen = [](Scene on) {
        on.titleSelected = true;
        return on;
    };
    b.add(AnimationMediaUnit, QStringLiteral("ribbon command + pane entry + pane button"),
          QStringLiteral("单击“动画”选项卡中的“动画窗格”，在窗格中单击标题的动画，然后单击窗格右上角"
                         "的“▼”（或“动画”选项卡中的“向后移动”）将其下移，使标题的动画在图片的动画"
                         "之后播放。"),
          {ribbonPick(b, s, QStringLiteral("单击“动画窗格”"), AnimationPaneTool),
           // a click on the title chooses its animation in the pane too
           clickOn(b, pane(s, order, -1), QStringLiteral("单击标题的动画"), animationPaneEntry(0, look))
               .secondTarget(tw(geo::titleBox())),
           clickOn(b, pane(titleChosen(s), order, 0),
                   QStringLiteral("单击窗格右上角的“▼”（下移）或“向后移动”"),
                   AnimationPaneMoveDown)
               .secondTarget(tw(animationTabButton(AnimationTabMoveLater))),
           endStep(b, pane(titleChosen(twoAnimations(true)), moved, 1))});
}

// ---- 插入音频和视频 ------------------------------------------------------------

// The 插入 tab's 视频 and 音频, by the hot spots of their lower halves,
// whose lists begin with PC 上的视频... and PC 上的音频....
constexpr int VideoListTool = 212;
constexpr int AudioListTool = 215;

// A new slide of the title-only kind, its title typed, the 插入 tab in
// front.
Scene mediaInsertSlide(const QString &title)
{
    Scene s = emptySlide();
    s.title = title;
    s.showBody = false;
    return onTab(s, InsertTab);
}

void audioByTypedName(BankBuilder &b)
{
    // The dialog opens with the caret in its 文件名 box: the name typed
    // there and Enter (or 插入) insert the file, as a pick in the list does.
    const Scene s = mediaInsertSlide(QStringLiteral("开场致辞"));
    const QString title = QStringLiteral("插入音频");
    const QString file = QStringLiteral("开场.wav");
    const art::Dialog d = insertFileDialog(title, QStringLiteral("音乐"),
                                           {QStringLiteral("背景音乐.mp3"), file,
                                            QStringLiteral("掌声.wav")},
                                           {}, QStringLiteral("音频文件"));
    b.add(AnimationMediaUnit,
          QStringLiteral("ribbon level-1 pick + file name typed + Enter or default button"),
          QStringLiteral("单击“插入”选项卡中“音频”按钮的下半部分，选择“PC 上的音频...”，在“插入音频”"
                         "对话框的“文件名”框中输入“开场.wav”，然后单击“插入”。"),
          {ribbonPick(b, s, QStringLiteral("单击“音频”下半部分，选择“PC 上的音频...”"),
                      AudioListTool, entryOf(AudioListTool, QStringLiteral("PC 上的音频..."))),
           dialogTypedThenOk(b, s, ObjectDialogAt, d, FileNameBox, file, file),
           withMedia(b, s, SpeakerPx, speaker())});
}

void videoByDoubleClick(BankBuilder &b)
{
    // A double-click on a file of the list inserts it at once.
    const Scene s = mediaInsertSlide(QStringLiteral("年会回顾"));
    const QStringList files = {QStringLiteral("产品介绍.mp4"), QStringLiteral("年会花絮.wmv"),
                               QStringLiteral("客户访谈.mp4")};
    const QString file = files[1];
    const art::Dialog d = insertFileDialog(QStringLiteral("插入视频文件"), QStringLiteral("视频"),
                                           files, {}, QStringLiteral("视频文件"));
    b.add(AnimationMediaUnit, QStringLiteral("ribbon level-1 pick + double-click in a file dialog"),
          QStringLiteral("单击“插入”选项卡中“视频”按钮的下半部分，选择“PC 上的视频...”，在“插入视频"
                         "文件”对话框中双击“年会花絮.wmv”，将其插入幻灯片。"),
          {ribbonPick(b, s, QStringLiteral("单击“视频”下半部分，选择“PC 上的视频...”"),
                      VideoListTool, entryOf(VideoListTool, QStringLiteral("PC 上的视频..."))),
           dialogClick(b, s, ObjectDialogAt, d, listEntry(FileList, 1),
                       QStringLiteral("双击“%1”").arg(file))
               .action(QStringLiteral("0002")),
           withMedia(b, s, FilmPx, filmFrame())});
}

// ---- 触发器（计时对话框） ------------------------------------------------------

void triggerFromTimingDialog(BankBuilder &b)
{
    // 效果选项... on the effect's menu opens its dialog (计时..., the entry
    // under it, opens it on the 计时 page, but the menu drops it down under
    // the question bar docked at the lower right). The 计时 page's 触发器
    // part names what starts the effect: the choice of an object puts the
    // first of the slide's objects in its box, and its list offers the
    // others.
    const QStringList entries = {QStringLiteral("图片 3")};
    const Scene s = pictureSlide({QStringLiteral("1")}, false);
    const Scene open = withPane(s, entries, 0);
    const Mark menu = paneEntryMenu(0);
    const QString body = QStringLiteral("内容占位符 2");
    const Mark objects = listUnder(TriggerObjectBox, {QStringLiteral("标题 1"), body,
                                                      QStringLiteral("图片 3")});
    const auto at = [&](const art::Dialog &d, const QRect &place, const QString &hintText) {
        return dialogClick(b, open, EffectDialogAt, d, place, hintText);
    };
    const EffectOptions v;
    EffectOptions first = v;
    first.trigger = QStringLiteral("标题 1");
    EffectOptions chosen = v;
    chosen.trigger = body;
    const art::Dialog done = effectDialog(2, chosen);
    Scene e = pictureSlide({}, false);
    e.starred = {1};
    e.marks += triggerSign(PhotoPx);
    b.add(AnimationMediaUnit,
          QStringLiteral("ribbon pane + drawn pane menu + dialog tab, choice and list + OK"),
          QStringLiteral("图片已有进入动画并已选中。单击“动画窗格”，单击窗格中图片动画右侧的下拉箭头，"
                         "选择“效果选项...”，在“计时”选项卡中选择“单击下列对象时启动效果”，在其下的"
                         "框中选择“内容占位符 2”，然后单击“确定”。"),
          {ribbonPick(b, s, QStringLiteral("单击“动画窗格”"), AnimationPaneTool),
           clickOn(b, open, QStringLiteral("单击图片动画右侧的下拉箭头"), paneEntryArrow(0)),
           clickOn(b, withMark(open, menu), QStringLiteral("选择“效果选项...”"),
                   drawnMenuEntry(menu, QStringLiteral("效果选项..."))),
           at(effectDialog(1, v), art::dialogTab(effectDialog(1, v), 2),
              QStringLiteral("单击“计时”选项卡")),
           at(effectDialog(2, v), OnClickChoice, QStringLiteral("单击“单击下列对象时启动效果”")),
           at(effectDialog(2, first), TriggerObjectBox, QStringLiteral("单击其下的框")),
           at(effectDialog(2, first, objects), drawnMenuEntry(objects, body),
              QStringLiteral("选择“%1”").arg(body)),
           dialogDefaultButton(b, open, EffectDialogAt, done, art::dialogButton(done, 0),
                               QStringLiteral("确定")),
           endStep(b, withPane(e, entries, 0))});
}

using QuestionFn = void (*)(BankBuilder &);

// The unit's questions in order; their numbers are the candidate's record
// of them, so new ones go at the end.
// clang-format off
const QuestionFn AnimationMediaQuestions[] = {
    audioPlayback,     // 音频和视频的播放
    videoTrimAndStart,
    motionPathLine,    // 动作路径
    motionPathArcAfterPrevious,
    effectOptionsSoundDelayRepeat, // 效果选项与计时
    triggerOnTitleClick,   // 触发
    painterToPicture,      // 动画刷
    painterFromPicture,
    moveEarlierOnTab,      // 对动画重新排序
    moveLaterInPane,
    audioByTypedName,      // 插入音频和视频
    videoByDoubleClick,
    triggerFromTimingDialog, // 触发器
};
// clang-format on

} // namespace

namespace kit {

void addUnit13(BankBuilder &b)
{
    for (QuestionFn fn : AnimationMediaQuestions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
