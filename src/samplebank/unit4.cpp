// The unit of slide shows and output: how a show is set up and run (its
// type, its slides and how it moves on, custom shows, rehearsed timings, the
// pen), and how a presentation leaves the editor (printed, exported, saved
// under another name).

#include "questionkit.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int ShowsUnit = 4;

// The slide-show tab's buttons, by their hot spots.
constexpr int SetUpShowTool = 504;

Scene showTab()
{
    return onTab(base(), SlideShowTab);
}

// A step on the slide-show tab that picks tool (and its entries).
RecordBuilder showTabPick(BankBuilder &b, const QString &hintText, int tool, int item1 = 0)
{
    return ribbonPick(b, showTab(), hintText, tool, item1);
}

QString radio(bool on, const QString &text)
{
    return (on ? QStringLiteral("● ") : QStringLiteral("○ ")) + text;
}

QString tick(bool on, const QString &text)
{
    return (on ? QStringLiteral("☑ ") : QStringLiteral("□ ")) + text;
}

// ---- 设置放映方式 ----------------------------------------------------------

// What the show set-up dialog holds.
struct ShowSetUp
{
    int type = 0;       // 0 演讲者放映, 1 观众自行浏览, 2 在展台浏览
    bool range = false; // 从 ... 到 ... rather than 全部
    QString from;
    QString to;
    bool timings = false; // 如果存在排练时间，则使用它 rather than 手动
};

// While 全部 is chosen the greyed range spans the presentation; choosing
// 从 empties its boxes for the slides to be typed.
constexpr auto WholeFrom = u"1";
constexpr auto WholeTo = u"4";

// Its places, in the dialog: the show types and options in the left column,
// the slides and how the show moves on in the right one.
const QRect KioskType(30, 104, 220, 24);
const QRect LoopOption(30, 178, 230, 24);
const QRect RangeChoice(290, 78, 60, 24);
const QRect FromBox(350, 78, 50, 24);
const QRect ToBox(440, 78, 50, 24);
const QRect ManualAdvance(290, 178, 220, 24);
const QRect TimingsAdvance(290, 204, 230, 24);
inline constexpr QPoint SetUpAt(150, 96);

// The boxes of the range take digits only once 从 is chosen.
Mark rangeBox(const QRect &box, const QString &text, bool chosen)
{
    Mark m{Mark::Box, box, text};
    m.disabled = !chosen;
    return m;
}

art::Dialog showSetUpDialog(const ShowSetUp &v)
{
    // The show type and the way it moves on: one choice each, as the
    // editor's round buttons are.
    const QStringList types = {QStringLiteral("演讲者放映(全屏幕)"),
                               QStringLiteral("观众自行浏览(窗口)"),
                               QStringLiteral("在展台浏览(全屏幕)")};
    QList<Mark> marks{Mark{Mark::Label, QRect(16, 30, 200, 22), QStringLiteral("放映类型")}};
    for (int i = 0; i < 3; ++i)
        marks +=
            Mark{Mark::Label, KioskType.translated(0, (i - 2) * 26), radio(v.type == i, types[i])};
    marks += {
        Mark{Mark::Label, QRect(16, 152, 200, 22), QStringLiteral("放映选项")},
        Mark{Mark::Label, LoopOption, tick(v.type == 2, QStringLiteral("循环放映，按 ESC 键终止"))},
        Mark{Mark::Label, LoopOption.translated(0, 26),
             tick(false, QStringLiteral("放映时不加旁白"))},
        Mark{Mark::Label, LoopOption.translated(0, 52),
             tick(false, QStringLiteral("放映时不加动画"))},
        Mark{Mark::Label, QRect(276, 30, 200, 22), QStringLiteral("放映幻灯片")},
        Mark{Mark::Label, RangeChoice.translated(0, -26), radio(!v.range, QStringLiteral("全部"))},
        Mark{Mark::Label, RangeChoice, radio(v.range, QStringLiteral("从："))},
        rangeBox(FromBox, v.range ? v.from : QString::fromUtf16(WholeFrom), v.range),
        Mark{Mark::Label, QRect(408, 78, 30, 24), QStringLiteral("到：")},
        rangeBox(ToBox, v.range ? v.to : QString::fromUtf16(WholeTo), v.range),
        Mark{Mark::Label, RangeChoice.translated(0, 26).adjusted(0, 0, 140, 0),
             radio(false, QStringLiteral("自定义放映"))},
        Mark{Mark::Label, QRect(276, 152, 200, 22), QStringLiteral("换片方式")},
        Mark{Mark::Label, ManualAdvance, radio(!v.timings, QStringLiteral("手动"))},
        Mark{Mark::Label, TimingsAdvance,
             radio(v.timings, QStringLiteral("如果存在排练时间，则使用它"))}};
    return art::Dialog{QStringLiteral("设置放映方式"), {}, 0, marks, QSize(540, 320)};
}

RecordBuilder setUpClick(BankBuilder &b, const ShowSetUp &v, const QRect &place,
                         const QString &hintText)
{
    return dialogClick(b, showTab(), SetUpAt, showSetUpDialog(v), place, hintText);
}

RecordBuilder setUpOk(BankBuilder &b, const ShowSetUp &v)
{
    const art::Dialog d = showSetUpDialog(v);
    return dialogDefaultButton(b, showTab(), SetUpAt, d, art::dialogButton(d, 0),
                               QStringLiteral("确定"));
}

RecordBuilder openSetUp(BankBuilder &b)
{
    return showTabPick(b, QStringLiteral("单击“设置幻灯片放映”"), SetUpShowTool);
}

void showSetUpKiosk(BankBuilder &b)
{
    // A kiosk show loops by itself: the editor ticks the loop.
    ShowSetUp kiosk;
    kiosk.type = 2;
    b.add(ShowsUnit, QStringLiteral("ribbon command + dialog choice + OK"),
          QStringLiteral("在“幻灯片放映”选项卡中单击“设置幻灯片放映”，在“设置放映方式”对话框中将"
                         "放映类型设为“在展台浏览(全屏幕)”，然后单击“确定”。"),
          {openSetUp(b),
           setUpClick(b, ShowSetUp{}, KioskType, QStringLiteral("单击“在展台浏览(全屏幕)”")),
           setUpOk(b, kiosk), endStep(b, showTab())});
}

void showSetUpRangeAndTimings(BankBuilder &b)
{
    // The digits of the range are typed into its boxes one after the
    // other: the click into 到 ends the first, Enter in the second presses
    // 确定, the dialog's default button.
    ShowSetUp timed;
    timed.timings = true;
    ShowSetUp range = timed;
    range.range = true;
    ShowSetUp from = range;
    from.from = QStringLiteral("2");
    const art::Dialog rangeDialog = showSetUpDialog(range);
    const art::Dialog fromDialog = showSetUpDialog(from);
    b.add(ShowsUnit, QStringLiteral("dialog choices + two typed boxes + OK"),
          QStringLiteral("打开“设置放映方式”对话框，先将换片方式设为“如果存在排练时间，则使用它”，"
                         "再设置只放映第2张到第4张幻灯片，然后单击“确定”。"),
          {openSetUp(b),
           setUpClick(b, ShowSetUp{}, TimingsAdvance,
                      QStringLiteral("单击“如果存在排练时间，则使用它”")),
           setUpClick(b, timed, RangeChoice, QStringLiteral("单击“从”")),
           dialogTypedThenButton(b, showTab(), SetUpAt, rangeDialog, boxText(FromBox),
                                 QStringLiteral("2"), QStringLiteral("2"), ToBox,
                                 ConfirmedBy::ClickOnly),
           dialogTypedThenOk(b, showTab(), SetUpAt, fromDialog, ToBox, QStringLiteral("4"),
                             QStringLiteral("4")),
           endStep(b, showTab())});
}

// ---- 自定义放映 ------------------------------------------------------------

constexpr int CustomShowTool = 503;
inline constexpr QPoint CustomShowsAt(200, 110);
inline constexpr QPoint DefineShowAt(80, 66);
const QRect CustomShowList(16, 36, 260, 150);
// The first entry of the list, where a click chooses it.
const QRect FirstCustomShow(16, 36, 260, 18);
const QRect NewShowButton(292, 36, 96, 24);
const QRect ShowNameBox(130, 34, 220, 24);
const QRect AddSlidesButton(260, 150, 80, 24);
// The presentation's slides, each with a box to tick, in the left column.
const QRect FirstSlideTick(20, 92, 220, 24);
constexpr int SlideTickStep = 26;

const QStringList &slideTitles()
{
    static const QStringList titles = {QStringLiteral("年度工作汇报"), QStringLiteral("第1部分"),
                                       QStringLiteral("第2部分"), QStringLiteral("谢谢观看")};
    return titles;
}

QRect slideTick(int slide)
{
    return FirstSlideTick.translated(0, (slide - 1) * SlideTickStep);
}

// The list of the custom shows: the shows, "*" before the one chosen.
art::Dialog customShowsDialog(const QString &shows)
{
    return art::Dialog{
        QStringLiteral("自定义放映"),
        {},
        0,
        {Mark{Mark::List, CustomShowList, shows},
         Mark{Mark::Button, NewShowButton, QStringLiteral("新建...")},
         Mark{Mark::Button, NewShowButton.translated(0, 30), QStringLiteral("编辑...")},
         Mark{Mark::Button, NewShowButton.translated(0, 60), QStringLiteral("删除")},
         Mark{Mark::Button, NewShowButton.translated(0, 90), QStringLiteral("复制")}},
        QSize(404, 240),
        {QStringLiteral("放映"), QStringLiteral("关闭")}};
}

// The dialog that defines a show: its name as typed, the presentation's
// slides (those of ticked ticked) and the slides of the show (added).
art::Dialog defineShowDialog(const QString &name, const QList<int> &ticked, const QList<int> &added)
{
    QList<Mark> marks{
        Mark{Mark::Label, QRect(16, 34, 114, 24), QStringLiteral("幻灯片放映名称：")},
        Mark{Mark::Box, ShowNameBox, name},
        Mark{Mark::Label, QRect(16, 66, 220, 22), QStringLiteral("在演示文稿中的幻灯片：")},
        // a list of the slides, each with its box to tick, drawn over it
        Mark{Mark::List, QRect(16, 88, 230, 150), {}},
        Mark{Mark::Label, QRect(356, 66, 220, 22), QStringLiteral("在自定义放映中的幻灯片：")}};
    for (int i = 1; i <= 4; ++i)
        marks +=
            Mark{Mark::Label, slideTick(i),
                 tick(ticked.contains(i), QStringLiteral("%1. ").arg(i) + slideTitles()[i - 1])};
    marks += Mark{Mark::Button, AddSlidesButton, QStringLiteral("添加 >>")};
    QStringList shown;
    for (int i = 0; i < added.size(); ++i)
        shown += QStringLiteral("%1. ").arg(i + 1) + slideTitles()[added[i] - 1];
    marks += Mark{Mark::List, QRect(356, 88, 230, 150), shown.join(u'|')};
    return art::Dialog{QStringLiteral("定义自定义放映"), {}, 0, marks, QSize(604, 290)};
}

RecordBuilder openCustomShows(BankBuilder &b)
{
    return showTabPick(b, QStringLiteral("单击“自定义幻灯片放映”，选择“自定义放映...”"),
                       CustomShowTool, 1);
}

void customShowNew(BankBuilder &b)
{
    // The name is typed first, where the caret stands as the dialog opens;
    // the slides are then ticked and added, and 确定 (or Enter) ends it.
    const Scene s = showTab();
    const art::Dialog none = customShowsDialog({});
    const QString name = QStringLiteral("精简版");
    const art::Dialog named = defineShowDialog({}, {}, {});
    b.add(ShowsUnit, QStringLiteral("ribbon pick + dialogs: typed name, ticks, buttons"),
          QStringLiteral(
              "单击“幻灯片放映”选项卡中的“自定义幻灯片放映”→“自定义放映...”，新建一个名为"
              "“精简版”的自定义放映，包含第1张和第4张幻灯片，然后关闭“自定义放映”对话框。"),
          {openCustomShows(b),
           dialogClick(b, s, CustomShowsAt, none, NewShowButton, QStringLiteral("单击“新建”")),
           dialogTypedThenButton(b, s, DefineShowAt, named, boxText(ShowNameBox),
                                 QStringLiteral("精简版"), QStringLiteral("精简版"), slideTick(1),
                                 ConfirmedBy::ClickOnly),
           dialogClick(b, s, DefineShowAt, defineShowDialog(name, {1}, {}), slideTick(4),
                       QStringLiteral("勾选第4张幻灯片")),
           dialogClick(b, s, DefineShowAt, defineShowDialog(name, {1, 4}, {}), AddSlidesButton,
                       QStringLiteral("单击“添加 >>”")),
           [&] {
               const art::Dialog d = defineShowDialog(name, {}, {1, 4});
               return dialogDefaultButton(b, s, DefineShowAt, d, art::dialogButton(d, 0),
                                          QStringLiteral("确定"));
           }(),
           [&] {
               const art::Dialog d = customShowsDialog(QStringLiteral("*精简版"));
               return dialogDefaultButton(b, s, CustomShowsAt, d, art::dialogButton(d, 1),
                                          QStringLiteral("关闭"));
           }(),
           endStep(b, s)});
}

void customShowPlay(BankBuilder &b)
{
    Scene show = base();
    show.slideShow = true;
    const art::Dialog chosen = customShowsDialog(QStringLiteral("*精简版"));
    b.add(ShowsUnit, QStringLiteral("ribbon pick + list entry + dialog button"),
          QStringLiteral("演示文稿中已有自定义放映“精简版”。打开“自定义放映”对话框，选择“精简版”，"
                         "然后单击“放映”。"),
          {openCustomShows(b),
           dialogClick(b, showTab(), CustomShowsAt, customShowsDialog(QStringLiteral("精简版")),
                       FirstCustomShow, QStringLiteral("单击“精简版”")),
           dialogClick(b, showTab(), CustomShowsAt, chosen, art::dialogButton(chosen, 0),
                       QStringLiteral("单击“放映”")),
           endStep(b, show)});
}

// ---- 排练计时 --------------------------------------------------------------

constexpr int RehearseTool = 506;
// The 录制 toolbar stands at the upper left of the show while the
// rehearsal runs: 下一项, 暂停, the time of this slide, 重复, the time of
// the whole show.
inline constexpr QPoint RecordingBarAt(8, 8);
const QRect NextItemButton(6, 28, 28, 26);

QImage recordingBar(const QString &slideTime, const QString &total, QStringList *captions)
{
    QImage image(254, 60, QImage::Format_RGB32);
    image.fill(QColor(0xf3, 0xf3, 0xf3));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, image.width() - 1, image.height() - 1);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setFont(art::uiFont(12));
    p.drawText(QRect(8, 2, 120, 22), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("录制"));
    p.drawText(QRect(image.width() - 26, 2, 20, 22), Qt::AlignCenter, QStringLiteral("×"));
    // the buttons: an arrow to the right, two bars, a turning arrow
    const QRect pause = NextItemButton.translated(32, 0);
    const QRect repeat(178, 28, 28, 26);
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.setBrush(Qt::white);
    for (const QRect &r : {NextItemButton, pause, repeat})
        p.drawRoundedRect(r, 3, 3);
    p.setBrush(QColor(0x2b, 0x57, 0x9a));
    p.setPen(Qt::NoPen);
    const QPointF c = QRectF(NextItemButton).center();
    p.drawPolygon(
        QPolygonF({c + QPointF(-7, -4), c + QPointF(1, -4), c + QPointF(1, -8), c + QPointF(8, 0),
                   c + QPointF(1, 8), c + QPointF(1, 4), c + QPointF(-7, 4)}));
    const QPointF m = QRectF(pause).center();
    p.drawRect(QRectF(m.x() - 5, m.y() - 7, 3, 14));
    p.drawRect(QRectF(m.x() + 2, m.y() - 7, 3, 14));
    p.setPen(QPen(QColor(0x2b, 0x57, 0x9a), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(repeat).adjusted(7, 6, -7, -6), 60 * 16, 280 * 16);
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.setBrush(Qt::white);
    const QRect time(100, 29, 70, 24);
    p.drawRect(time);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(time, Qt::AlignCenter, slideTime);
    p.drawText(QRect(212, 28, 40, 26), Qt::AlignVCenter | Qt::AlignLeft, total);
    if (captions)
        *captions = {QStringLiteral("录制"), QStringLiteral("×"), slideTime, total};
    return image;
}

// s (a slide of the show) with the 录制 toolbar over it.
RecordBuilder withRecordingBar(BankBuilder &b, RecordBuilder r, const QString &slideTime,
                               const QString &total)
{
    QStringList captions;
    const QImage bar = recordingBar(slideTime, total, &captions);
    r.image(1, RecordingBarAt.x() * 15, RecordingBarAt.y() * 15, b.pictureId(bar, captions));
    return r;
}

Scene showOf(int slide)
{
    Scene s = art::slideScene(slide);
    s.slideShow = true;
    return s;
}

// Once the show ends, the editor asks whether the timings are kept: 是
// (the default button, which Enter presses) or 否, as the task says.
art::Dialog keepTimingsMessage(const QString &total)
{
    art::Dialog d = editorMessage(QStringLiteral("幻灯片放映共需 ") + total +
                                  QStringLiteral("。是否保留新的幻灯片计时？"));
    d.foot = {QStringLiteral("是"), QStringLiteral("否")};
    return d;
}

RecordBuilder escapeRehearsal(BankBuilder &b, const Scene &show, const QString &slideTime,
                              const QString &total)
{
    return withRecordingBar(
        b, step(b, show, QStringLiteral("按Esc键")).action(QStringLiteral("0001")).keySlot(1, 6027),
        slideTime, total);
}

void rehearseKeepTimings(BankBuilder &b)
{
    // Kept timings show under each miniature of the sorter, where the
    // editor then goes.
    const QString total = QStringLiteral("0:00:12");
    const art::Dialog keep = keepTimingsMessage(total);
    Scene sorter = showTab();
    sorter.sorterView = true;
    // each timed slide's time at the left under its miniature, across from
    // its number
    const QStringList kept = {QStringLiteral("00:07"), QStringLiteral("00:05")};
    for (int i = 0; i < kept.size(); ++i) {
        const QRect t = geo::sorterMiniature(i + 1);
        sorter.marks.append(
            Mark{Mark::Label, QRect(t.left(), t.bottom() + 3, t.width() / 2, 18), kept[i]});
    }
    b.add(
        ShowsUnit, QStringLiteral("ribbon command + toolbar button + key + message (是)"),
        QStringLiteral("单击“幻灯片放映”选项卡中的“排练计时”，单击“录制”工具栏最左侧的下一项箭头，"
                       "切换到第2张幻灯片，然后按Esc键结束放映，并保留新的幻灯片计时。"),
        {showTabPick(b, QStringLiteral("单击“排练计时”"), RehearseTool),
         withRecordingBar(b,
                          step(b, showOf(1), QStringLiteral("单击“录制”工具栏最左侧的下一项箭头"))
                              .action(QStringLiteral("0001"))
                              .target(tw(NextItemButton.translated(RecordingBarAt))),
                          QStringLiteral("0:00:07"), QStringLiteral("0:00:07")),
         escapeRehearsal(b, showOf(2), QStringLiteral("0:00:05"), total),
         dialogDefaultButton(b, showTab(), EditorMessageAt, keep, art::dialogButton(keep, 0),
                             QStringLiteral("是")),
         endStep(b, sorter)});
}

void rehearseDiscardTimings(BankBuilder &b)
{
    // A click on the slide moves the rehearsal on as 下一项 does: the
    // whole window takes it, the toolbar's 下一项 too.
    const QString total = QStringLiteral("0:00:09");
    const art::Dialog keep = keepTimingsMessage(total);
    b.add(ShowsUnit, QStringLiteral("ribbon command + click + key + message (否)"),
          QStringLiteral("单击“排练计时”试排练一次：单击幻灯片切换到第2张，按Esc键结束放映，不保留"
                         "这次的幻灯片计时。"),
          {showTabPick(b, QStringLiteral("单击“排练计时”"), RehearseTool),
           withRecordingBar(b,
                            step(b, showOf(1), QStringLiteral("单击幻灯片"))
                                .action(QStringLiteral("0001"))
                                .target(tw(QRect(0, 0, 1024, 600))),
                            QStringLiteral("0:00:04"), QStringLiteral("0:00:04")),
           escapeRehearsal(b, showOf(2), QStringLiteral("0:00:05"), total),
           dialogClick(b, showTab(), EditorMessageAt, keep, art::dialogButton(keep, 1),
                       QStringLiteral("单击“否”")),
           endStep(b, showTab())});
}

// ---- 打印 ------------------------------------------------------------------

// The File menu's 打印 ▸ 打印... (its arrow is entry 13, the sub-menu's
// first entry), or Ctrl+P.
constexpr int CtrlP = 6280;
inline constexpr QPoint PrintAt(170, 80);
const QRect CopiesBox(330, 58, 70, 24);
const QRect ContentBox(24, 204, 150, 24);
// 每页幻灯片数 is a longer name than 打印份数: its box stands further right.
const QRect PerPageBox(352, 120, 60, 24);

struct PrintState
{
    QString copies = QStringLiteral("1");
    QString content = QStringLiteral("幻灯片");
    QString perPage = QStringLiteral("6");
};

QList<Mark> dropDownBox(const QRect &box, const QString &shown, bool disabled = false)
{
    Mark m{Mark::Box, box, shown};
    m.disabled = disabled;
    return {m, Mark{Mark::Label, QRect(box.right() - 17, box.top(), 16, box.height()),
                    QStringLiteral("▾")}};
}

// The print dialog; a list dropped down (`list`, a drawn menu) under one of
// its boxes lies over what stands below it.
art::Dialog printDialog(const PrintState &v, const Mark &list = Mark{})
{
    const bool handouts = v.content == QStringLiteral("讲义");
    const QRect spin = spinArrows(CopiesBox);
    const int half = spin.height() / 2;
    QList<Mark> marks{
        Mark{Mark::Label, QRect(16, 34, 60, 24), QStringLiteral("打印机")},
        Mark{Mark::Label, QRect(24, 60, 50, 24), QStringLiteral("名称：")},
        Mark{Mark::Box, QRect(76, 60, 160, 24), QStringLiteral("默认打印机")},
        Mark{Mark::Label, QRect(16, 92, 100, 22), QStringLiteral("打印范围")},
        Mark{Mark::Label, QRect(24, 114, 180, 24), radio(true, QStringLiteral("全部"))},
        Mark{Mark::Label, QRect(24, 140, 180, 24), radio(false, QStringLiteral("当前幻灯片"))},
        Mark{Mark::Label, QRect(250, 34, 100, 22), QStringLiteral("份数")},
        Mark{Mark::Label, QRect(250, 58, 78, 24), QStringLiteral("打印份数：")},
        Mark{Mark::Box, CopiesBox, v.copies},
        Mark{Mark::Label, QRect(spin.left(), spin.top(), spin.width(), half), QStringLiteral("▴")},
        Mark{Mark::Label, QRect(spin.left(), spin.top() + half, spin.width(), spin.height() - half),
             QStringLiteral("▾")},
        Mark{Mark::Label, QRect(16, 180, 100, 22), QStringLiteral("打印内容：")},
        Mark{Mark::Label, QRect(250, 96, 140, 22), QStringLiteral("讲义")},
        Mark{Mark::Label, QRect(250, 120, 100, 24), QStringLiteral("每页幻灯片数：")}};
    marks += dropDownBox(ContentBox, v.content);
    marks += dropDownBox(PerPageBox, v.perPage, !handouts);
    if (!list.text.isEmpty())
        marks += list;
    // Both lists drop down clear of the buttons at the foot.
    return art::Dialog{QStringLiteral("打印"), {}, 0, marks, QSize(430, 340)};
}

RecordBuilder openPrint(BankBuilder &b)
{
    return step(b, base(), QStringLiteral("单击“文件”→“打印”右侧的箭头→“打印...”，或按Ctrl+P"))
        .mainTab(HomeTab)
        .action(QStringLiteral("7000"))
        .descriptor(1, desc(86, 13, 1))
        .keySlot(1, CtrlP);
}

void printCopies(BankBuilder &b)
{
    // The copies are typed over the 1 the box shows; Enter presses 确定.
    PrintState typed;
    typed.copies.clear();
    const art::Dialog d = printDialog(typed);
    b.add(ShowsUnit, QStringLiteral("File menu level-2 pick or Ctrl+P + typed box + OK"),
          QStringLiteral("单击“文件”按钮，选择“打印”右侧箭头中的“打印...”（或按Ctrl+P），在“打印”"
                         "对话框中将打印份数设为3，然后单击“确定”。"),
          {openPrint(b),
           dialogTypedThenButton(b, base(), PrintAt, d, boxText(CopiesBox, spinArrows(CopiesBox)),
                                 QStringLiteral("3"), QStringLiteral("3"), art::dialogButton(d, 0),
                                 ConfirmedBy::EnterOrClick),
           endStep(b, base())});
}

void printHandouts(BankBuilder &b)
{
    // A click on a closed box drops its list under it; a click on an entry
    // picks it and closes the list.
    const QStringList contents = {QStringLiteral("幻灯片"), QStringLiteral("讲义"),
                                  QStringLiteral("备注页"), QStringLiteral("大纲视图")};
    const QStringList perPage = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("9")};
    const Mark contentList =
        drawnMenu(ContentBox.bottomLeft() + QPoint(0, 1), ContentBox.width(), contents);
    const Mark perPageList =
        drawnMenu(PerPageBox.bottomLeft() + QPoint(0, 1), PerPageBox.width(), perPage);
    PrintState handouts;
    handouts.content = QStringLiteral("讲义");
    PrintState three = handouts;
    three.perPage = QStringLiteral("3");
    const art::Dialog done = printDialog(three);
    const Scene s = base();
    b.add(ShowsUnit, QStringLiteral("File menu pick + drop-down lists in a dialog + OK"),
          QStringLiteral(
              "打开“打印”对话框，将打印内容设为“讲义”，每页幻灯片数设为3，然后单击“确定”。"),
          {openPrint(b),
           dialogClick(b, s, PrintAt, printDialog(PrintState{}), ContentBox,
                       QStringLiteral("单击“打印内容”框")),
           dialogClick(b, s, PrintAt, printDialog(PrintState{}, contentList),
                       drawnMenuEntry(contentList, QStringLiteral("讲义")),
                       QStringLiteral("选择“讲义”")),
           dialogClick(b, s, PrintAt, printDialog(handouts), PerPageBox,
                       QStringLiteral("单击“每页幻灯片数”框")),
           dialogClick(b, s, PrintAt, printDialog(handouts, perPageList),
                       drawnMenuEntry(perPageList, QStringLiteral("3")), QStringLiteral("选择“3”")),
           dialogDefaultButton(b, s, PrintAt, done, art::dialogButton(done, 0),
                               QStringLiteral("确定")),
           endStep(b, s)});
}

// ---- 导出 ------------------------------------------------------------------

inline constexpr QPoint SaveAsAt(200, 150);
const QRect SaveAsNameBox(104, 44, 290, 24);

art::Dialog saveAsDialog(const QString &name, const QString &type)
{
    return art::Dialog{QStringLiteral("另存为"),
                       {},
                       0,
                       {Mark{Mark::Label, QRect(24, 44, 80, 24), QStringLiteral("文件名：")},
                        Mark{Mark::Box, SaveAsNameBox, name},
                        Mark{Mark::Label, QRect(24, 80, 80, 24), QStringLiteral("保存类型：")},
                        Mark{Mark::Box, QRect(104, 80, 290, 24), type}},
                       QSize(420, 170),
                       {QStringLiteral("保存"), QStringLiteral("取消")}};
}

void exportPdf(BankBuilder &b)
{
    const art::Dialog d =
        saveAsDialog(QStringLiteral("年度工作汇报.pdf"), QStringLiteral("PDF (*.pdf)"));
    b.add(ShowsUnit, QStringLiteral("File menu level-2 pick + dialog default button"),
          QStringLiteral("将演示文稿导出为PDF文档：单击“文件”按钮，单击“另存为”右侧的箭头，选择"
                         "“PDF 文档”，然后在“另存为”对话框中单击“保存”。"),
          {step(b, base(), QStringLiteral("单击“文件”→“另存为”右侧的箭头→“PDF 文档”"))
               .mainTab(HomeTab)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(86, 12, 2)),
           dialogDefaultButton(b, base(), SaveAsAt, d, art::dialogButton(d, 0),
                               QStringLiteral("保存")),
           endStep(b, base())});
}

void exportHandouts(BankBuilder &b)
{
    // The handouts go to a document of the word processor, laid out as
    // chosen: the notes beside the slides is the editor's first choice.
    const QStringList layouts = {QStringLiteral("备注在幻灯片旁"), QStringLiteral("空行在幻灯片旁"),
                                 QStringLiteral("备注在幻灯片下"), QStringLiteral("空行在幻灯片下"),
                                 QStringLiteral("只使用大纲")};
    const QRect firstLayout(30, 62, 220, 24);
    const auto dialog = [&](int chosen) {
        QList<Mark> marks{
            Mark{Mark::Label, QRect(16, 34, 300, 24), QStringLiteral("讲义使用的版式")}};
        for (int i = 0; i < layouts.size(); ++i)
            marks += Mark{Mark::Label, firstLayout.translated(0, i * 28),
                          radio(i == chosen, layouts[i])};
        return art::Dialog{QStringLiteral("创建讲义"), {}, 0, marks, QSize(340, 260)};
    };
    const art::Dialog chosen = dialog(3);
    const QPoint at(240, 120);
    b.add(ShowsUnit, QStringLiteral("File menu sub-menu pick + dialog choice + OK"),
          QStringLiteral(
              "单击“文件”按钮，选择“共享”中的“创建讲义”，将讲义的版式设为“空行在幻灯片下”，"
              "然后单击“确定”。"),
          {step(b, base(), QStringLiteral("单击“文件”→“共享”→“创建讲义”"))
               .mainTab(HomeTab)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(86, 8, 5)),
           dialogClick(b, base(), at, dialog(0), firstLayout.translated(0, 3 * 28),
                       QStringLiteral("单击“空行在幻灯片下”")),
           dialogDefaultButton(b, base(), at, chosen, art::dialogButton(chosen, 0),
                               QStringLiteral("确定")),
           endStep(b, base())});
}

// ---- 从当前幻灯片开始, 另存为 ------------------------------------------------

constexpr int FromCurrentTool = 502;
constexpr int ShiftF5 = 6116;

void showFromCurrentRibbon(BankBuilder &b)
{
    // 从头开始 and F5 start from slide 1, which is not what the task asks.
    Scene s = art::slideScene(3);
    s.ribbonTab = SlideShowTab;
    b.add(ShowsUnit, QStringLiteral("ribbon command + key slot (Shift+F5)"),
          QStringLiteral("第3张幻灯片为当前幻灯片。单击“幻灯片放映”选项卡中的“从当前幻灯片开始”"
                         "（或按Shift+F5），从第3张幻灯片开始放映。"),
          {step(b, s, QStringLiteral("单击“从当前幻灯片开始”或按Shift+F5"))
               .mainTab(SlideShowTab)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(FromCurrentTool))
               .keySlot(1, ShiftF5),
           endStep(b, showOf(3))});
}

// The window's title once the presentation is saved under `name`: the
// title bar's middle, where the name stands before the editor's.
const QRect TitleBarName(300, 0, 424, 24);

QString titleBarId(BankBuilder &b, const QString &name)
{
    QImage bar = art::screen(base()).copy(TitleBarName);
    bar.fill(bar.pixelColor(2, 2));
    QPainter p(&bar);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(art::uiFont(12));
    const QString title = name + QStringLiteral(" - ") + art::editorName();
    p.drawText(bar.rect(), Qt::AlignCenter, title);
    return b.pictureId(bar, {title});
}

void saveAsNamed(BankBuilder &b)
{
    // 另存为 asks for the name in its box, which starts empty; Enter there
    // presses 保存, the dialog's default button.
    const art::Dialog d = saveAsDialog({}, QStringLiteral("演示文稿"));
    b.add(ShowsUnit, QStringLiteral("File menu pick + typed name + Enter or click"),
          QStringLiteral("单击“文件”按钮，选择“另存为”，在“另存为”对话框中输入文件名"
                         "“汇报定稿”，然后单击“保存”（或按回车键）。"),
          {step(b, base(), QStringLiteral("单击“文件”，选择“另存为”"))
               .mainTab(HomeTab)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(86, 4)),
           dialogTypedThenOk(b, base(), SaveAsAt, d, SaveAsNameBox, QStringLiteral("汇报定稿"),
                             QStringLiteral("汇报定稿")),
           [&] {
               RecordBuilder end = endStep(b, base());
               end.image(1, TitleBarName.x() * 15, TitleBarName.y() * 15,
                         titleBarId(b, QStringLiteral("汇报定稿")));
               return end;
           }()});
}

// ---- 笔和墨迹 --------------------------------------------------------------

// The show fills the window's width: the slide's pixels at this scale, the
// slide's top a little below the window's.
constexpr qreal ShowScale = 1024.0 / 480.0;
constexpr int ShowSlideTop = 12;

// Where the stroke stands: under the first line of the body of slide 2.
const QPoint InkOnSlide(30, 146);
constexpr int InkWidth = 130;

// The show's pointer once it is the pen: a red point.
QImage penPoint()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x20, 0x20));
    p.drawEllipse(QRectF(1, 1, 6, 6));
    return image;
}

void penFromShowMenu(BankBuilder &b)
{
    // A right-click anywhere on the show opens its menu: the target is the
    // whole window the show fills (the slide and the black edge the show
    // leaves above and below it). The menu is drawn in the upper left part
    // of the slide, where 指针选项 opens its sub-menu beside it, both clear
    // of the question bar at the lower right.
    const QRect middle(260, 110, 80, 80);
    const QRect shownSlide(0, 0, 1024, 600);
    const Mark menu = drawnMenu(middle.center(), 170,
                                QStringLiteral("下一张|上一张|上次查看过的|定位至幻灯片 ▸|-|"
                                               "指针选项 ▸|帮助|暂停|结束放映")
                                    .split(u'|'));
    const QRect options = drawnMenuEntry(menu, QStringLiteral("指针选项 ▸"));
    const Mark pointers = drawnMenu(QPoint(menu.px.right() + 1, options.top() - 3), 190,
                                    QStringLiteral("激光笔|笔|荧光笔|墨迹颜色 ▸|-|橡皮擦|"
                                                   "擦除幻灯片上的所有墨迹|-|箭头选项 ▸")
                                        .split(u'|'));
    Scene withMenu = showOf(2);
    withMenu.marks += menu;
    Scene withPointers = withMenu;
    withPointers.marks += pointers;
    b.add(ShowsUnit, QStringLiteral("right-click in a show + drawn menu and sub-menu"),
          QStringLiteral("第2张幻灯片正在放映。右键单击幻灯片，在快捷菜单中选择“指针选项”→“笔”，"
                         "准备在幻灯片上书写。"),
          {step(b, showOf(2), QStringLiteral("右键单击幻灯片"))
               .action(QStringLiteral("9002"))
               .target(tw(shownSlide)),
           step(b, withMenu, QStringLiteral("单击“指针选项”"))
               .action(QStringLiteral("0001"))
               .target(tw(options)),
           step(b, withPointers, QStringLiteral("单击“笔”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(pointers, QStringLiteral("笔")))),
           [&] {
               // the pointer is the pen now: a red point where the menu was
               RecordBuilder end = endStep(b, showOf(2));
               end.image(1, (middle.center().x() - 4) * 15, (middle.center().y() - 4) * 15,
                         b.pictureId(penPoint()));
               return end;
           }()});
}

void keepInk(BankBuilder &b)
{
    // Ending a show with ink on a slide, the editor asks whether it is
    // kept: 保留 (the default button) or 放弃. Kept, it stands on the slide.
    const art::Dialog ask = [] {
        art::Dialog d = editorMessage(QStringLiteral("是否保留墨迹注释？"));
        d.foot = {QStringLiteral("保留"), QStringLiteral("放弃")};
        return d;
    }();
    const QRect slide = geo::slide();
    const QString inShow = b.pictureId(inkStroke(InkWidth, ShowScale));
    const QString onCanvas = b.pictureId(inkStroke(InkWidth, 1));
    RecordBuilder esc = step(b, showOf(2), QStringLiteral("按Esc键"))
                            .action(QStringLiteral("0001"))
                            .keySlot(1, 6027);
    esc.image(1, int(InkOnSlide.x() * ShowScale) * 15,
              int(ShowSlideTop + InkOnSlide.y() * ShowScale) * 15, inShow);
    Scene normal = art::slideScene(2);
    RecordBuilder keep = dialogDefaultButton(b, normal, EditorMessageAt, ask,
                                             art::dialogButton(ask, 0), QStringLiteral("保留"));
    RecordBuilder end = endStep(b, normal);
    end.image(1, (slide.left() + InkOnSlide.x()) * 15, (slide.top() + InkOnSlide.y()) * 15,
              onCanvas);
    b.add(ShowsUnit, QStringLiteral("key slot in a show + message (保留)"),
          QStringLiteral("放映时已用笔在第2张幻灯片上画了线。按Esc键结束放映，并保留墨迹注释。"),
          {esc, keep, end});
}

using QuestionFn = void (*)(BankBuilder &);

// The unit's questions in order, two for each point; their numbers are the
// candidate's record of them, so new ones go at the end.
// clang-format off
const QuestionFn ShowQuestions[] = {
    showSetUpKiosk,           // 设置放映方式
    showSetUpRangeAndTimings,
    customShowNew,            // 自定义放映
    customShowPlay,
    rehearseKeepTimings,      // 排练计时
    rehearseDiscardTimings,
    printCopies,              // 打印
    printHandouts,
    exportPdf,                // 导出
    exportHandouts,
    penFromShowMenu,          // 笔和墨迹
    keepInk,
    showFromCurrentRibbon,    // 从当前幻灯片开始 (the unit of slides has one)
    saveAsNamed,              // 另存为 (the unit of text has one)
};
// clang-format on

} // namespace

namespace kit {

void addUnit4(BankBuilder &b)
{
    for (QuestionFn fn : ShowQuestions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
