// The unit of views, shows in use and output: the outline and the notes
// page, the presenter's view, what a presenter does while the show runs (a
// black or white screen, going to a slide, the highlighter and the eraser),
// what leaves the editor (a video, a package for a CD) and what the file
// carries (its properties, its password), and an animation taken away.

#include "questionkit.h"

#include "artkit.h"
#include "objectkit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int ViewsShowsUnit = 10;

// Keys as a step's action code or key slot numbers them (6, the Shift
// state, the key).
constexpr int KeyB = 6066;
constexpr int KeyW = 6087;
constexpr int KeyEnter = 6013;
// The digit 3 of the row above the letters.
constexpr int Key3 = 6051;
// The show's next slide: the space bar, N, the arrow to the right.
constexpr int KeySpace = 6032;
constexpr int KeyN = 6078;
constexpr int KeyRight = 6039;

QString code(int key)
{
    return QString::number(key);
}

// ---- 放映中 ------------------------------------------------------------------

// The show fills the window's width: the slide's pixels at this scale, the
// slide's top a little below the window's.
constexpr qreal ShowScale = 1024.0 / 480.0;
constexpr int ShowSlideTop = 12;

Scene showOf(int slide)
{
    Scene s = art::slideScene(slide);
    s.slideShow = true;
    return s;
}

// The whole window in one colour: the show turned black (B) or white (W).
QImage plainScreen(const QColor &colour)
{
    QImage image(1024, 600, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// r with the show's screen turned to colour over it.
RecordBuilder screenTurned(BankBuilder &b, RecordBuilder r, const QColor &colour)
{
    r.image(1, 0, 0, b.pictureId(plainScreen(colour)));
    return r;
}

// The show's menu, which a right-click on the slide opens where it lands,
// and the sub-menu of its 指针选项 beside it.
Mark showMenu(QPoint corner)
{
    return drawnMenu(corner, 170,
                     QStringLiteral("下一张|上一张|上次查看过的|查看所有幻灯片|放大|"
                                    "显示演示者视图|-|指针选项 ▸|屏幕 ▸|帮助|暂停|结束放映")
                         .split(u'|'));
}

Mark pointerMenu(const Mark &menu)
{
    const QRect options = drawnMenuEntry(menu, QStringLiteral("指针选项 ▸"));
    return drawnMenu(QPoint(menu.px.right() + 1, options.top() - 3), 190,
                     QStringLiteral("激光笔|笔|荧光笔|墨迹颜色 ▸|-|橡皮擦|"
                                    "擦除幻灯片上的所有墨迹|-|箭头选项 ▸")
                         .split(u'|'));
}

// Where a candidate right-clicks the slide for the menu: a square round the
// menu's corner, so that the menu drawn stands near where the click was.
QRect rightClickSquare(QPoint corner)
{
    return QRect(corner - QPoint(40, 40), QSize(80, 80));
}

// The right-click on the slide of show and the pick of 指针选项 ▸ `pick`:
// three steps, the menus drawn over overlay (laid on each of them).
QList<RecordBuilder> pointerPick(BankBuilder &b, const Scene &show, QPoint corner,
                                 const QString &where, const QString &pick,
                                 const std::function<RecordBuilder(RecordBuilder)> &overlay)
{
    const Mark menu = showMenu(corner);
    const Mark pointers = pointerMenu(menu);
    Scene withMenu = show;
    withMenu.marks += menu;
    Scene withPointers = withMenu;
    withPointers.marks += pointers;
    return {overlay(step(b, show, QStringLiteral("右键单击幻灯片") + where)
                        .action(QStringLiteral("9002"))
                        .target(tw(rightClickSquare(corner)))),
            overlay(step(b, withMenu, QStringLiteral("单击“指针选项”"))
                        .action(QStringLiteral("0001"))
                        .target(tw(drawnMenuEntry(menu, QStringLiteral("指针选项 ▸"))))),
            overlay(step(b, withPointers, QStringLiteral("单击“%1”").arg(pick))
                        .action(QStringLiteral("0001"))
                        .target(tw(drawnMenuEntry(pointers, pick))))};
}

RecordBuilder asIs(RecordBuilder r)
{
    return r;
}

// The highlighter's point: a short yellow bar, half seen through.
QImage highlighterPoint()
{
    QImage image(10, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(1, 1, 8, 16), QColor(0xff, 0xe6, 0x00, 0xb0));
    p.setPen(QColor(0xb0, 0x98, 0x00));
    p.drawRect(QRect(1, 1, 7, 15));
    return image;
}

// The eraser's point: a small eraser, its end pale.
QImage eraserPoint()
{
    QImage image(20, 14, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(QColor(0xe8, 0x6a, 0x8a));
    p.drawRoundedRect(QRectF(1.5, 2.5, 11, 9), 2, 2);
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    p.drawRoundedRect(QRectF(11.5, 2.5, 7, 9), 2, 2);
    return image;
}

void highlighterFromShowMenu(BankBuilder &b)
{
    // The menu opens where the right-click lands, right of the slide's
    // text as the task says, clear of the title and the text, and its
    // 指针选项 beside it, both clear of the question bar docked at the
    // window's lower right.
    const QPoint corner(300, 170);
    QList<RecordBuilder> steps = pointerPick(b, showOf(2), corner, QStringLiteral("上文字的右侧"),
                                             QStringLiteral("荧光笔"), asIs);
    RecordBuilder end = endStep(b, showOf(2));
    end.image(1, (corner.x() - 5) * 15, (corner.y() - 9) * 15, b.pictureId(highlighterPoint()));
    steps << end;
    b.add(ViewsShowsUnit, QStringLiteral("right-click in a show + drawn menu and sub-menu"),
          QStringLiteral("第2张幻灯片正在放映。右键单击幻灯片上文字的右侧，在快捷菜单中选择"
                         "“指针选项”→“荧光笔”，准备在幻灯片上标出重点。"),
          steps);
}

void eraserOnInk(BankBuilder &b)
{
    // The stroke stands under the last line of slide 2's text; the menu
    // opens at the upper right, where the right-click lands, so that
    // neither covers the other. The eraser takes a stroke away with a
    // click on it.
    // The stroke stands on the slide as its ink: the show draws it at its
    // own scale, and the slide keeps it until it is erased.
    const QPoint inkOnSlide(30, 146);
    Mark ink{Mark::Photo, QRect(geo::slide().topLeft() + inkOnSlide, inkStroke(130, 1).size()), {}};
    ink.picture = inkStroke(130, 1);
    Scene inked = showOf(2);
    inked.marks += ink;
    const QRect stroke(QPoint(int(inkOnSlide.x() * ShowScale),
                              int(ShowSlideTop + inkOnSlide.y() * ShowScale)),
                       QSize(int(ink.px.width() * ShowScale), int(ink.px.height() * ShowScale)));
    const QPoint corner(640, 36);
    QList<RecordBuilder> steps = pointerPick(b, inked, corner, QStringLiteral("右上部"),
                                             QStringLiteral("橡皮擦"), asIs);
    RecordBuilder erase = step(b, inked, QStringLiteral("单击红色的墨迹"))
                              .action(QStringLiteral("0001"))
                              .target(tw(stroke));
    erase.image(1, (corner.x() - 2) * 15, (corner.y() - 7) * 15, b.pictureId(eraserPoint()));
    steps << erase << endStep(b, showOf(2));
    b.add(ViewsShowsUnit, QStringLiteral("right-click in a show + sub-menu + click on the ink"),
          QStringLiteral("第2张幻灯片正在放映，已用笔在文字下画了一条红线。右键单击幻灯片右上部，"
                         "选择“指针选项”→“橡皮擦”，然后单击这条红线将其擦除。"),
          steps);
}

void blackThenWhiteScreen(BankBuilder &b)
{
    // B turns the show black; W, on the black screen, turns it white (and
    // pressed again would return to the slide).
    b.add(ViewsShowsUnit, QStringLiteral("key steps in a show"),
          QStringLiteral("第2张幻灯片正在放映。按B键使屏幕变黑，然后按W键使屏幕变白。"),
          {step(b, showOf(2), QStringLiteral("按B键")).action(code(KeyB)),
           screenTurned(b, step(b, showOf(2), QStringLiteral("按W键")).action(code(KeyW)),
                        Qt::black),
           screenTurned(b, endStep(b, showOf(2)), Qt::white)});
}

void whiteScreenBackAndNext(BankBuilder &b)
{
    // W pressed on the white screen returns to the slide where it was; the
    // space bar, N or the arrow to the right then moves on to the next.
    b.add(ViewsShowsUnit, QStringLiteral("key steps in a show, a key of three"),
          QStringLiteral("第3张幻灯片正在放映，屏幕已按W键变白。再按一次W键返回幻灯片，然后按空格键"
                         "转到下一张幻灯片。"),
          {screenTurned(b, step(b, showOf(3), QStringLiteral("按W键")).action(code(KeyW)),
                        Qt::white),
           step(b, showOf(3), QStringLiteral("按空格键"))
               .action(code(KeySpace))
               .keySlot(1, KeyN)
               .keySlot(3, KeyRight),
           endStep(b, showOf(4))});
}

void goToSlideByNumber(BankBuilder &b)
{
    // The number typed, then Enter, goes straight to that slide.
    b.add(ViewsShowsUnit, QStringLiteral("key steps in a show (a digit, Enter)"),
          QStringLiteral("第1张幻灯片正在放映。在键盘上按数字3，再按回车键，直接转到第3张幻灯片。"),
          {step(b, showOf(1), QStringLiteral("按数字3")).action(code(Key3)),
           step(b, showOf(1), QStringLiteral("按回车键")).action(code(KeyEnter)),
           endStep(b, showOf(3))});
}

// 查看所有幻灯片 shows every slide of the show as a miniature on a dark
// ground, their numbers under them; a click on one goes to it.
QRect allSlidesMiniature(int slide)
{
    return QRect(52 + (slide - 1) * 232, 90, 216, 122);
}

QImage allSlides(QStringList *captions)
{
    QImage image(1024, 600, QImage::Format_RGB32);
    image.fill(QColor(0x26, 0x26, 0x26));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(art::uiFont(14));
    const QString heading = QStringLiteral("所有幻灯片");
    p.drawText(QRect(52, 40, 400, 30), Qt::AlignVCenter | Qt::AlignLeft, heading);
    if (captions)
        *captions << heading;
    for (int i = 1; i <= 4; ++i) {
        const QRect t = allSlidesMiniature(i);
        Scene mini = art::slideScene(i);
        const QImage full = art::screen(mini).copy(geo::slide());
        p.drawImage(t, full.scaled(t.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        p.setPen(QPen(i == 1 ? QColor(0xf0, 0x90, 0x30) : QColor(0x70, 0x70, 0x70), 2));
        p.drawRect(t.adjusted(-1, -1, 1, 1));
        p.setPen(Qt::white);
        p.setFont(art::uiFont(12));
        p.drawText(QRect(t.left(), t.bottom() + 4, 30, 18), Qt::AlignLeft, QString::number(i));
        if (captions)
            *captions << QString::number(i);
    }
    return image;
}

void goToSlideFromAllSlides(BankBuilder &b)
{
    const QPoint corner(300, 170);
    const Mark menu = showMenu(corner);
    Scene withMenu = showOf(1);
    withMenu.marks += menu;
    QStringList captions;
    const QImage all = allSlides(&captions);
    b.add(ViewsShowsUnit, QStringLiteral("right-click in a show + drawn menu + picture target"),
          QStringLiteral("第1张幻灯片正在放映。右键单击幻灯片上文字的右侧，选择“查看所有幻灯片”，"
                         "然后单击第4张幻灯片转到该幻灯片。"),
          {step(b, showOf(1), QStringLiteral("右键单击幻灯片上文字的右侧"))
               .action(QStringLiteral("9002"))
               .target(tw(rightClickSquare(corner))),
           step(b, withMenu, QStringLiteral("单击“查看所有幻灯片”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(menu, QStringLiteral("查看所有幻灯片")))),
           step(b, showOf(1), QStringLiteral("单击第4张幻灯片"))
               .action(QStringLiteral("0001"))
               .image(1, 0, 0, b.pictureId(all, captions))
               .target(tw(allSlidesMiniature(4))),
           endStep(b, showOf(4))});
}

// ---- 大纲视图与备注页 ----------------------------------------------------------

constexpr int OutlineButton = 2;
constexpr int NotesPageButton = 3;

// The status bar's left part names the view a screen shows.
QImage statusName(const QString &name)
{
    QImage image(270, 22, QImage::Format_RGB32);
    image.fill(QColor(0xd6, 0xd6, 0xd6));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x26, 0x26, 0x26));
    p.setFont(art::uiFont(11));
    p.drawText(QRect(8, 0, 260, 22), Qt::AlignVCenter | Qt::AlignLeft, name);
    return image;
}

RecordBuilder withStatusName(BankBuilder &b, RecordBuilder r, int k, const QString &name)
{
    r.image(k, 0, 578 * 15, b.pictureId(statusName(name), {name}));
    return r;
}

// The outline pane takes the thumbnails' place: each slide's number, its
// small icon and its title, the slide's lines under it, set in.
const QRect OutlinePane(0, 161, 187, 417);
constexpr int OutlineRow = 22;
constexpr int OutlineTitleLeft = 40;
constexpr int OutlineBodyLeft = 56;

struct OutlineSlide
{
    QString title;
    QStringList body;
};

QList<OutlineSlide> outlineOf(int slides)
{
    QList<OutlineSlide> out;
    for (int i = 1; i <= std::min(slides, 4); ++i) {
        const Scene s = art::slideScene(i);
        out.append(OutlineSlide{s.title, s.showBody ? s.body : QStringList()});
    }
    while (out.size() < slides)
        out.append(OutlineSlide{});
    return out;
}

// Row r (from 0) of the outline pane, in window pixels, from `left` in.
QRect outlineRow(int r, int left)
{
    return QRect(OutlinePane.left() + left, OutlinePane.top() + 8 + r * OutlineRow,
                 OutlinePane.width() - left - 6, OutlineRow);
}

// The row of slide n's title (from 1), and of its body's line i (from 0).
int outlineTitleRow(const QList<OutlineSlide> &slides, int n)
{
    int row = 0;
    for (int i = 0; i < n - 1; ++i)
        row += 1 + int(slides[i].body.size());
    return row;
}

QImage outlinePane(const QList<OutlineSlide> &slides, int current, QStringList *captions)
{
    QImage image(OutlinePane.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0xc0, 0xc0, 0xc0));
    p.drawLine(OutlinePane.width() - 1, 0, OutlinePane.width() - 1, OutlinePane.height());
    const QPoint origin = OutlinePane.topLeft();
    int row = 0;
    for (int i = 0; i < slides.size(); ++i) {
        const QRect title = outlineRow(row, OutlineTitleLeft).translated(-origin);
        if (i + 1 == current)
            p.fillRect(QRect(0, title.top(), OutlinePane.width() - 1, title.height()),
                       QColor(0xdc, 0xe6, 0xf4));
        p.setPen(QColor(0x26, 0x26, 0x26));
        p.setFont(art::uiFont(11));
        const QString number = QString::number(i + 1);
        p.drawText(QRect(4, title.top(), 16, title.height()), Qt::AlignVCenter | Qt::AlignRight,
                   number);
        // the slide's icon: a small page
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.setBrush(Qt::white);
        p.drawRect(QRect(23, title.top() + 6, 13, 10));
        p.setPen(QColor(0x26, 0x26, 0x26));
        p.setFont(art::uiFont(12));
        p.drawText(title, Qt::AlignVCenter | Qt::AlignLeft, slides[i].title);
        if (captions)
            *captions << number << slides[i].title;
        ++row;
        for (const QString &line : slides[i].body) {
            const QRect r = outlineRow(row, OutlineBodyLeft).translated(-origin);
            p.drawText(QRect(r.left() - 12, r.top(), 12, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                       QStringLiteral("•"));
            p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, line);
            if (captions)
                *captions << line;
            ++row;
        }
    }
    return image;
}

RecordBuilder inOutline(BankBuilder &b, RecordBuilder r, const QList<OutlineSlide> &slides,
                        int current)
{
    QStringList captions;
    const QImage pane = outlinePane(slides, current, &captions);
    r.image(4, OutlinePane.left() * 15, OutlinePane.top() * 15, b.pictureId(pane, captions));
    return withStatusName(b, r, 5, QStringLiteral("大纲视图"));
}

// The presentation with a fifth slide added at its end, its title empty,
// `title` once typed.
Scene fifthSlide(const QString &title)
{
    Scene s = onTab(Scene{}, ViewTab);
    s.slideCount = 5;
    s.currentSlide = 5;
    s.order = {1, 2, 3, 4, 0};
    s.title = title;
    return s;
}

// Where a row of the outline is typed into: from its text on (a box keeps
// 2 pixels before its text), as the pane draws it.
QRect outlineBox(const QRect &row)
{
    return row.adjusted(-2, 1, 0, -1);
}

// s with the place to type in that a page laid over the screen shows (a
// line of the outline pane, the notes page's box): a box of the screen
// under the page, so that the screen names the place the page draws.
Scene withTypingPlace(Scene s, const QRect &box)
{
    s.marks += Mark{Mark::Box, box.adjusted(-1, -1, 1, 1), {}};
    return s;
}

// What the outline's row holds as it is typed, in the editor's face, as
// the pane draws it.
RecordBuilder outlineTyping(BankBuilder &b, const Scene &s, const QRect &row,
                            const QString &text)
{
    return inEditorFace(step(b, withTypingPlace(s, outlineBox(row)), text)
                            .mainTab(ViewTab)
                            .action(QStringLiteral("0020"))
                            .textBox(tw(outlineBox(row)))
                            .expectedText(b.text(text)));
}

void outlineNewTitle(BankBuilder &b)
{
    // The new slide shows in the outline as its number and icon with an
    // empty title: a click right of the icon puts the caret there, and what
    // is typed stands as the slide's title.
    const QString typed = QStringLiteral("联系方式");
    QList<OutlineSlide> slides = outlineOf(5);
    const QRect row = outlineRow(outlineTitleRow(slides, 5), OutlineTitleLeft);
    QList<OutlineSlide> done = slides;
    done[4].title = typed;
    const Scene empty = fifthSlide({});
    b.add(ViewsShowsUnit, QStringLiteral("view tab button + click in the outline + typed text"),
          QStringLiteral("演示文稿末尾已新建第5张幻灯片。在“视图”选项卡中单击“大纲视图”，在大纲中"
                         "单击第5张幻灯片图标的右侧，输入标题“联系方式”。"),
          {headerClick(b, onTab(fifthSlide({}), HomeTab), ViewTab, HomeTab),
           clickOn(b, empty, QStringLiteral("单击“大纲视图”"), viewTabButton(OutlineButton)),
           inOutline(b,
                     clickOn(b, empty, QStringLiteral("单击第5张幻灯片图标的右侧"),
                             row.adjusted(-2, 0, 0, 0)),
                     slides, 5),
           inOutline(b, outlineTyping(b, empty, row, typed), slides, 5),
           inOutline(b, endStep(b, fifthSlide(typed)), done, 5)});
}

void outlineBodyLine(BankBuilder &b)
{
    // In the outline the empty line under slide 4's title is a line of its
    // text: typed there, it stands on the slide as its first line.
    const QString typed = QStringLiteral("欢迎提问");
    QList<OutlineSlide> slides = outlineOf(4);
    slides[3].body = {QString()};
    const QRect row = outlineRow(outlineTitleRow(slides, 4) + 1, OutlineBodyLeft);
    QList<OutlineSlide> done = slides;
    done[3].body = {typed};
    Scene s = onTab(art::slideScene(4), ViewTab);
    s.showBody = true;
    s.body = {QStringLiteral(" ")};
    Scene e = s;
    e.body = {typed};
    b.add(ViewsShowsUnit, QStringLiteral("click in the outline + typed text"),
          QStringLiteral("当前为大纲视图，第4张幻灯片标题“谢谢观看”下方已有一个空的文本行。单击该"
                         "空行，输入“欢迎提问”。"),
          {inOutline(b,
                     clickOn(b, s, QStringLiteral("单击“谢谢观看”下方的空行"),
                             row.adjusted(-2, 0, 0, 0)),
                     slides, 4),
           inOutline(b, outlineTyping(b, s, row, typed), slides, 4),
           inOutline(b, endStep(b, e), done, 4)});
}

// The notes page: the page in the middle of the window's grey, the
// slide's miniature on its upper part, the notes' box under it.
const QRect NotesPageArea(0, 161, 1024, 417);
const QRect NotesPage(372, 168, 300, 404);
const QRect NotesPageSlide(392, 186, 260, 146);
const QRect NotesPageBox(392, 352, 260, 180);

QImage notesPage(int slide, const QString &notes, bool editing, QStringList *captions)
{
    QImage image(NotesPageArea.size(), QImage::Format_RGB32);
    image.fill(QColor(0xe3, 0xe3, 0xe3));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPoint origin = NotesPageArea.topLeft();
    const QRect page = NotesPage.translated(-origin);
    p.fillRect(page.translated(3, 3), QColor(0xb0, 0xb0, 0xb0));
    p.fillRect(page, Qt::white);
    const QRect mini = NotesPageSlide.translated(-origin);
    const QImage full = art::screen(art::slideScene(slide)).copy(geo::slide());
    p.drawImage(mini, full.scaled(mini.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(mini.adjusted(0, 0, -1, -1));
    const QRect box = NotesPageBox.translated(-origin);
    p.setPen(editing ? QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine)
                     : QPen(QColor(0xc8, 0xc8, 0xc8)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setFont(art::uiFont(12));
    const QRect text = box.adjusted(6, 4, -6, -4);
    if (!notes.isEmpty()) {
        p.setPen(QColor(0x26, 0x26, 0x26));
        p.drawText(text, Qt::AlignTop | Qt::AlignLeft, notes);
    } else if (!editing) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawText(text, Qt::AlignTop | Qt::AlignLeft, QStringLiteral("单击此处添加文本"));
    }
    if (captions) {
        *captions << (!notes.isEmpty() ? notes
                      : editing        ? QString()
                                       : QStringLiteral("单击此处添加文本"));
        captions->removeAll(QString());
    }
    return image;
}

RecordBuilder inNotesPage(BankBuilder &b, RecordBuilder r, int slide, const QString &notes,
                          bool editing)
{
    QStringList captions;
    const QImage page = notesPage(slide, notes, editing, &captions);
    r.image(4, NotesPageArea.left() * 15, NotesPageArea.top() * 15, b.pictureId(page, captions));
    return withStatusName(b, r, 5, QStringLiteral("备注页"));
}

// Where the notes are typed: the box's first line inside its frame, where
// its text then stands.
QRect notesPageTyping()
{
    return QRect(NotesPageBox.left() + 4, NotesPageBox.top() + 3, NotesPageBox.width() - 8, 20);
}

// The notes page of `slide` opened from the view tab, the notes typed into
// its box: the steps from the view tab's header on.
QList<RecordBuilder> notesOnNotesPage(BankBuilder &b, int slide, const QString &notes)
{
    const Scene s = onTab(art::slideScene(slide), ViewTab);
    return {headerClick(b, onTab(s, HomeTab), ViewTab, HomeTab),
            clickOn(b, s, QStringLiteral("单击“备注页”"), viewTabButton(NotesPageButton)),
            inNotesPage(b,
                        clickOn(b, s, QStringLiteral("单击备注框中的“单击此处添加文本”"),
                                NotesPageBox),
                        slide, {}, false),
            inNotesPage(b,
                        inEditorFace(step(b, withTypingPlace(s, notesPageTyping()), notes)
                                         .mainTab(ViewTab)
                                         .action(QStringLiteral("0020"))
                                         .textBox(tw(notesPageTyping()))
                                         .expectedText(b.text(notes))),
                        slide, {}, true),
            inNotesPage(b, endStep(b, s), slide, notes, false)};
}

void notesPageFirstSlide(BankBuilder &b)
{
    b.add(ViewsShowsUnit, QStringLiteral("view tab button + click on the page + typed text"),
          QStringLiteral("在“视图”选项卡中单击“备注页”，切换到备注页视图，在备注框中输入"
                         "“开场先问候来宾”。"),
          notesOnNotesPage(b, 1, QStringLiteral("开场先问候来宾")));
}

void notesPageThirdSlide(BankBuilder &b)
{
    // The notes page shows the current slide: slide 3 is chosen first, in
    // the thumbnail pane.
    QList<RecordBuilder> steps = notesOnNotesPage(b, 3, QStringLiteral("重点讲解销售数据"));
    steps.prepend(step(b, base(), QStringLiteral("单击第3张幻灯片的缩略图"))
                      .action(QStringLiteral("0001"))
                      .target(tw(geo::thumbnail(3))));
    b.add(ViewsShowsUnit,
          QStringLiteral("thumbnail click + view tab button + click on the page + typed text"),
          QStringLiteral("选中第3张幻灯片，然后在“视图”选项卡中单击“备注页”，在该幻灯片的备注框中"
                         "输入“重点讲解销售数据”。"),
          steps);
}

// ---- 演示者视图 --------------------------------------------------------------

constexpr int FromStartTool = 501;
constexpr int PresenterViewTool = 511;
constexpr int KeyF5 = 6016; // in a key slot at column 86: 100 + 16, F5

// The presenter's view: the slide shown on the dark ground at its left,
// the next one at its upper right, the notes under it; the time and the
// tools above the slide, its number below.
QImage presenterView(int slide, QStringList *captions)
{
    QImage image(1024, 600, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x20, 0x20));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QStringList texts;
    const auto text = [&](const QRect &r, int flags, const QString &s, int size,
                          const QColor &colour) {
        p.setPen(colour);
        p.setFont(art::uiFont(size));
        p.drawText(r, flags, s);
        texts << s;
    };
    const QColor pale(0xd8, 0xd8, 0xd8);
    p.fillRect(QRect(0, 0, 1024, 30), QColor(0x30, 0x30, 0x30));
    text(QRect(12, 0, 300, 30), Qt::AlignVCenter | Qt::AlignLeft,
         QStringLiteral("显示任务栏    显示设置    结束幻灯片放映"), 11, pale);
    text(QRect(24, 40, 120, 28), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("0:00:00"), 16,
         Qt::white);
    text(QRect(400, 40, 200, 28), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("10:30"), 14,
         pale);
    const QRect current(24, 80, 576, 324);
    const QImage full = art::screen(art::slideScene(slide)).copy(geo::slide());
    p.drawImage(current, full.scaled(current.size(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
    const QRect next(630, 80, 368, 207);
    if (slide < 4) {
        const QImage after = art::screen(art::slideScene(slide + 1)).copy(geo::slide());
        p.drawImage(next, after.scaled(next.size(), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation));
    } else {
        text(next, Qt::AlignCenter, QStringLiteral("放映结束"), 14, pale);
    }
    text(QRect(630, 52, 300, 24), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("下一张幻灯片"),
         12, pale);
    p.fillRect(QRect(630, 300, 368, 120), QColor(0x2c, 0x2c, 0x2c));
    text(QRect(640, 306, 350, 24), Qt::AlignVCenter | Qt::AlignLeft,
         QStringLiteral("单击此处添加备注"), 12, QColor(0x90, 0x90, 0x90));
    text(QRect(24, 420, 576, 28), Qt::AlignCenter,
         QStringLiteral("幻灯片 %1 / 4").arg(slide), 14, Qt::white);
    if (captions)
        *captions = texts;
    return image;
}

RecordBuilder withPresenterView(BankBuilder &b, RecordBuilder r, int slide)
{
    QStringList captions;
    const QImage view = presenterView(slide, &captions);
    r.image(1, 0, 0, b.pictureId(view, captions));
    return r;
}

Scene presenterTicked(bool ticked)
{
    Scene s = onTab(base(), SlideShowTab);
    s.presenterView = ticked;
    return s;
}

void presenterViewFromStart(BankBuilder &b)
{
    // With the box ticked the show opens in the presenter's view on the
    // screen the presenter sees; 从头开始, or F5, starts it from slide 1.
    b.add(ViewsShowsUnit, QStringLiteral("tab header + ribbon tick box + ribbon command or F5"),
          QStringLiteral("在“幻灯片放映”选项卡的“监视器”组中单击“使用演示者视图”使其打勾，然后单击"
                         "“从头开始”（或按F5键）放映演示文稿。"),
          {headerClick(b, base(), SlideShowTab, HomeTab),
           ribbonPick(b, presenterTicked(false), QStringLiteral("单击“使用演示者视图”使其打勾"),
                      PresenterViewTool),
           // The window lays the tab's own strip, its box not ticked, over a
           // step that names the tab: this one names none, so that the
           // screen's ribbon shows the box ticked, and its target stands
           // over 从头开始.
           step(b, presenterTicked(true), QStringLiteral("单击“从头开始”或按F5键"))
               .action(QStringLiteral("0001"))
               .target(tw(ribbonPx(SlideShowTab, FromStartTool % 100)))
               .keySlot(1, KeyF5),
           withPresenterView(b, endStep(b, showOf(1)), 1)});
}

void presenterViewFromShowMenu(BankBuilder &b)
{
    // The show's menu turns the running show into the presenter's view, on
    // the slide it stands on.
    const QPoint corner(300, 170);
    const Mark menu = showMenu(corner);
    Scene withMenu = showOf(2);
    withMenu.marks += menu;
    b.add(ViewsShowsUnit, QStringLiteral("right-click in a show + drawn menu"),
          QStringLiteral("第2张幻灯片正在放映。右键单击幻灯片上文字的右侧，在快捷菜单中选择"
                         "“显示演示者视图”。"),
          {step(b, showOf(2), QStringLiteral("右键单击幻灯片上文字的右侧"))
               .action(QStringLiteral("9002"))
               .target(tw(rightClickSquare(corner))),
           step(b, withMenu, QStringLiteral("单击“显示演示者视图”"))
               .action(QStringLiteral("0001"))
               .target(tw(drawnMenuEntry(menu, QStringLiteral("显示演示者视图")))),
           withPresenterView(b, endStep(b, showOf(2)), 2)});
}

// ---- 导出、属性与保护 ---------------------------------------------------------

constexpr int FileMenu = 86;
constexpr int FileInfo = 6;
constexpr int FileExport = 9;
constexpr int InfoProtect = 1;
constexpr int InfoProperties = 5;

// The File menu's pages fill the window: the menu's column at the left on
// the editor's colour, the page's own choices beside it, and what the
// choice chosen offers at the right.
const QRect BackstageChoices(170, 90, 250, 300);
constexpr int BackstageRow = 48;

QRect backstageChoice(int i)
{
    return QRect(BackstageChoices.left(), BackstageChoices.top() + i * BackstageRow,
                 BackstageChoices.width(), BackstageRow - 4);
}

struct ExportPage
{
    int chosen = 0; // from 0
    QString heading;
    QStringList lines;
    QString button; // the page's own button at the right ("" none)
};

const QStringList &exportChoices()
{
    static const QStringList c = {QStringLiteral("创建 PDF/XPS 文档"), QStringLiteral("创建视频"),
                                  QStringLiteral("将演示文稿打包成 CD"),
                                  QStringLiteral("创建讲义"), QStringLiteral("更改文件类型")};
    return c;
}

const QRect BackstageButton(460, 330, 120, 60);

// Draws on a page of the File menu, collecting what it writes.
struct PagePainter
{
    QImage image{1024, 600, QImage::Format_RGB32};
    QPainter p;
    QStringList texts;
    PagePainter()
    {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
    }
    void text(const QRect &r, int flags, const QString &s, int size, bool bold,
              const QColor &colour)
    {
        p.setPen(colour);
        p.setFont(art::uiFont(size, bold));
        p.drawText(r, flags, s);
        texts << s;
    }
};

const QColor PageInk(0x26, 0x26, 0x26);

// The File menu's column at the page's left, `entry` chosen, and the
// page's heading.
void drawFilePage(PagePainter &pp, const QString &entry)
{
    pp.p.fillRect(QRect(0, 0, 150, 600), QColor(0x2b, 0x57, 0x9a));
    // the File menu's entries, as its drop-down names them
    const QStringList menu =
        QStringLiteral("新建|打开|保存|另存为|打印|信息|最近所用文件|共享|导出|选项|退出")
            .split(u'|');
    pp.text(QRect(20, 16, 120, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("←"), 16,
            false, Qt::white);
    for (int i = 0; i < menu.size(); ++i) {
        const QRect r(0, 70 + i * 36, 150, 34);
        if (menu[i] == entry)
            pp.p.fillRect(r, QColor(0x1e, 0x40, 0x78));
        pp.text(r.adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, menu[i], 13, false,
                Qt::white);
    }
    pp.text(QRect(170, 30, 300, 40), Qt::AlignVCenter | Qt::AlignLeft, entry, 22, false, PageInk);
}

QImage exportPage(const ExportPage &v, QStringList *captions)
{
    PagePainter pp;
    QPainter &p = pp.p;
    const auto text = [&pp](const QRect &r, int flags, const QString &s, int size, bool bold,
                            const QColor &colour) { pp.text(r, flags, s, size, bold, colour); };
    const QColor ink = PageInk;
    drawFilePage(pp, QStringLiteral("导出"));
    for (int i = 0; i < exportChoices().size(); ++i) {
        const QRect r = backstageChoice(i);
        if (i == v.chosen)
            p.fillRect(r, QColor(0xd5, 0xe1, 0xf2));
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(QColor(0xf0, 0xf0, 0xf0));
        p.drawRect(QRect(r.left() + 8, r.top() + 8, 28, 28));
        text(r.adjusted(48, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, exportChoices()[i], 13,
             false, ink);
    }
    p.setPen(QColor(0xd0, 0xd0, 0xd0));
    p.drawLine(440, 90, 440, 560);
    text(QRect(460, 84, 520, 34), Qt::AlignVCenter | Qt::AlignLeft, v.heading, 17, false, ink);
    int y = 128;
    for (const QString &line : v.lines) {
        text(QRect(460, y, 540, 24), Qt::AlignVCenter | Qt::AlignLeft, line, 12, false, ink);
        y += 28;
    }
    if (!v.button.isEmpty()) {
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.setBrush(QColor(0xf4, 0xf4, 0xf4));
        p.drawRect(BackstageButton.adjusted(0, 0, -1, -1));
        text(BackstageButton, Qt::AlignCenter, v.button, 13, false, ink);
    }
    p.end();
    if (captions)
        *captions = pp.texts;
    return pp.image;
}

// The 信息 page: 保护演示文稿 with what protects the presentation, and its
// properties at the right.
const QRect ProtectButton(170, 90, 110, 90);

struct InfoPage
{
    QString subject;
    QString author;
    bool password = false;
};

QImage infoPage(const InfoPage &v, QStringList *captions)
{
    PagePainter pp;
    drawFilePage(pp, QStringLiteral("信息"));
    pp.p.setPen(QColor(0xa0, 0xa0, 0xa0));
    pp.p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    pp.p.drawRect(ProtectButton.adjusted(0, 0, -1, -1));
    pp.text(ProtectButton.adjusted(4, 40, -4, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
            QStringLiteral("保护演示文稿 ▾"), 12, false, PageInk);
    if (v.password)
        pp.p.fillRect(QRect(290, 90, 330, 90), QColor(0xff, 0xf2, 0xcc));
    pp.text(QRect(300, 96, 310, 24), Qt::AlignVCenter | Qt::AlignLeft,
            QStringLiteral("保护演示文稿"), 14, true, PageInk);
    pp.text(QRect(300, 126, 310, 44), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
            v.password ? QStringLiteral("打开此演示文稿时需要密码。")
                       : QStringLiteral("控制其他人可以对此演示文稿所做的更改类型。"),
            12, false, PageInk);
    pp.p.setPen(QColor(0xd0, 0xd0, 0xd0));
    pp.p.drawLine(640, 90, 640, 560);
    pp.text(QRect(660, 90, 300, 28), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("属性"), 14,
            true, PageInk);
    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("幻灯片"), QStringLiteral("4")},
        {QStringLiteral("标题"), QStringLiteral("年度工作汇报")},
        {QStringLiteral("主题"), v.subject.isEmpty() ? QStringLiteral("指定主题") : v.subject},
        {QStringLiteral("作者"), v.author.isEmpty() ? QStringLiteral("添加作者") : v.author}};
    int y = 126;
    for (const auto &[name, value] : rows) {
        pp.text(QRect(660, y, 70, 24), Qt::AlignVCenter | Qt::AlignLeft, name, 12, false,
                QColor(0x60, 0x60, 0x60));
        pp.text(QRect(740, y, 220, 24), Qt::AlignVCenter | Qt::AlignLeft, value, 12, false,
                PageInk);
        y += 30;
    }
    pp.p.end();
    if (captions)
        *captions = pp.texts;
    return pp.image;
}

// r with the 信息 page over the window, under the dialog r shows as
// overlay 1 where withDialog (which goes up to overlay 4).
RecordBuilder onInfoPage(BankBuilder &b, RecordBuilder r, const InfoPage &v,
                         bool withDialog = false)
{
    if (withDialog)
        r.image(4, r.imagePos(1).x(), r.imagePos(1).y(), r.imageId(1));
    QStringList captions;
    const QImage page = infoPage(v, &captions);
    r.image(1, 0, 0, b.pictureId(page, captions));
    return r;
}

ExportPage pdfPage()
{
    return {0,
            QStringLiteral("创建 PDF/XPS 文档"),
            {QStringLiteral("保留布局、格式、字体和图像"), QStringLiteral("内容不能轻易更改")},
            QStringLiteral("创建 PDF/XPS")};
}

ExportPage videoPage()
{
    return {1,
            QStringLiteral("创建视频"),
            {QStringLiteral("将演示文稿另存为可刻录到光盘、上载到 Web 或发送电子邮件的视频"),
             QStringLiteral("全高清(1080p)  ▾"), QStringLiteral("不要使用录制的计时和旁白  ▾"),
             QStringLiteral("放映每张幻灯片的秒数：05.00")},
            QStringLiteral("创建视频")};
}

ExportPage cdPage()
{
    return {2,
            QStringLiteral("将演示文稿打包成 CD"),
            {QStringLiteral("打包演示文稿，以便其他人可以在大多数计算机上观看此演示文稿。"),
             QStringLiteral("包括链接或嵌入的项目，如视频、声音和字体")},
            QStringLiteral("打包成 CD")};
}

// r with the File menu's page over the window, under the dialog r shows as
// overlay 1 where withDialog (which goes up to overlay 4).
RecordBuilder onExportPage(BankBuilder &b, RecordBuilder r, const ExportPage &v,
                           bool withDialog = false)
{
    if (withDialog)
        r.image(4, r.imagePos(1).x(), r.imagePos(1).y(), r.imageId(1));
    QStringList captions;
    const QImage page = exportPage(v, &captions);
    r.image(1, 0, 0, b.pictureId(page, captions));
    return r;
}

RecordBuilder openExport(BankBuilder &b)
{
    return step(b, base(), QStringLiteral("单击“文件”，选择“导出”"))
        .mainTab(HomeTab)
        .action(QStringLiteral("7000"))
        .descriptor(1, desc(FileMenu, FileExport));
}

// A step on the export page v that clicks `place`.
RecordBuilder exportClick(BankBuilder &b, const ExportPage &v, const QRect &place,
                          const QString &hintText)
{
    return onExportPage(b,
                        step(b, base(), hintText).action(QStringLiteral("0001")).target(tw(place)),
                        v);
}

// The save dialog stands where the editor's 另存为 does; 打包成 CD a little
// further right, clear of the page's choices.
inline constexpr QPoint SaveVideoAt(200, 150);
inline constexpr QPoint ExportDialogAt(300, 150);

art::Dialog saveVideoDialog()
{
    return art::Dialog{QStringLiteral("另存为"),
                       {},
                       0,
                       {Mark{Mark::Label, QRect(24, 44, 80, 24), QStringLiteral("文件名：")},
                        Mark{Mark::Box, QRect(104, 44, 290, 24), QStringLiteral("年度工作汇报.mp4")},
                        Mark{Mark::Label, QRect(24, 80, 80, 24), QStringLiteral("保存类型：")},
                        Mark{Mark::Box, QRect(104, 80, 290, 24),
                             QStringLiteral("MPEG-4 视频 (*.mp4)")}},
                       QSize(420, 170),
                       {QStringLiteral("保存"), QStringLiteral("取消")}};
}

void exportVideo(BankBuilder &b)
{
    const art::Dialog save = saveVideoDialog();
    b.add(ViewsShowsUnit, QStringLiteral("File menu pick + page choice + page button + dialog"),
          QStringLiteral("单击“文件”→“导出”，选择“创建视频”，单击页面中的“创建视频”按钮，然后在"
                         "“另存为”对话框中单击“保存”。"),
          {openExport(b),
           exportClick(b, pdfPage(), backstageChoice(1), QStringLiteral("单击“创建视频”")),
           exportClick(b, videoPage(), BackstageButton, QStringLiteral("单击“创建视频”按钮")),
           onExportPage(b,
                        dialogDefaultButton(b, base(), SaveVideoAt, save,
                                            art::dialogButton(save, 0), QStringLiteral("保存")),
                        videoPage(), true),
           [&] {
               // back on the slides, the status bar shows the video being made
               const QString made = QStringLiteral("正在创建视频 年度工作汇报.mp4");
               QImage status = statusName(made);
               QPainter p(&status);
               p.fillRect(QRect(200, 7, 60, 8), QColor(0xb0, 0xb0, 0xb0));
               p.fillRect(QRect(200, 7, 18, 8), QColor(0x3a, 0xa5, 0x4a));
               p.end();
               RecordBuilder end = endStep(b, base());
               end.image(1, 0, 578 * 15, b.pictureId(status, {made}));
               return end;
           }()});
}

// 打包成 CD: the CD's name, typed over the one it shows, then 复制到文件夹...
// names the folder the package goes to.
const QRect CdNameBox(120, 40, 260, 24);
const QRect CopyToFolderButton(24, 190, 130, 24);

art::Dialog packageDialog(const QString &name)
{
    return art::Dialog{QStringLiteral("打包成 CD"),
                       {},
                       0,
                       {Mark{Mark::Label, QRect(16, 40, 104, 24), QStringLiteral("将 CD 命名为：")},
                        Mark{Mark::Box, CdNameBox, name},
                        Mark{Mark::Label, QRect(16, 76, 200, 22), QStringLiteral("要复制的文件：")},
                        Mark{Mark::List, QRect(24, 100, 356, 80), QStringLiteral("年度工作汇报.pptx")},
                        Mark{Mark::Button, CopyToFolderButton, QStringLiteral("复制到文件夹...")},
                        Mark{Mark::Button, CopyToFolderButton.translated(140, 0),
                             QStringLiteral("复制到 CD")}},
                       QSize(400, 270),
                       {QStringLiteral("关闭")}};
}

art::Dialog copyToFolderDialog(const QString &name)
{
    return art::Dialog{QStringLiteral("复制到文件夹"),
                       {},
                       0,
                       {Mark{Mark::Label, QRect(16, 36, 340, 22),
                             QStringLiteral("将文件复制到您指定名称和位置的新文件夹中。")},
                        Mark{Mark::Label, QRect(16, 66, 90, 24), QStringLiteral("文件夹名称：")},
                        Mark{Mark::Box, QRect(106, 66, 250, 24), name},
                        Mark{Mark::Label, QRect(16, 98, 90, 24), QStringLiteral("位置：")},
                        Mark{Mark::Box, QRect(106, 98, 250, 24), QStringLiteral("D:\\文档\\")}},
                       QSize(380, 180)};
}

void exportPackageForCd(BankBuilder &b)
{
    const QString name = QStringLiteral("年度汇报");
    art::Dialog emptied = packageDialog({});
    const art::Dialog copy = copyToFolderDialog(name);
    b.add(ViewsShowsUnit,
          QStringLiteral("File menu pick + page choice + page button + typed name + dialogs"),
          QStringLiteral("单击“文件”→“导出”→“将演示文稿打包成 CD”→“打包成 CD”，将 CD 命名为"
                         "“年度汇报”，单击“复制到文件夹...”，然后单击“确定”。"),
          {openExport(b),
           exportClick(b, pdfPage(), backstageChoice(2),
                       QStringLiteral("单击“将演示文稿打包成 CD”")),
           exportClick(b, cdPage(), BackstageButton, QStringLiteral("单击“打包成 CD”按钮")),
           onExportPage(b,
                        dialogTypedThenButton(b, base(), ExportDialogAt, emptied,
                                              boxText(CdNameBox), name, name, CopyToFolderButton,
                                              ConfirmedBy::ClickOnly),
                        cdPage(), true),
           onExportPage(b,
                        dialogDefaultButton(b, base(), ExportDialogAt + QPoint(20, 40), copy,
                                            art::dialogButton(copy, 0), QStringLiteral("确定")),
                        cdPage(), true),
           endStep(b, base())});
}

// 属性: the presentation's 摘要, its boxes to type in.
const QRect PropertyTitleBox(90, 70, 280, 24);
const QRect PropertySubjectBox(90, 102, 280, 24);
const QRect PropertyAuthorBox(90, 134, 280, 24);
inline constexpr QPoint PropertiesAt(240, 100);

art::Dialog propertiesDialog(const QString &title, const QString &subject, const QString &author)
{
    return art::Dialog{QStringLiteral("年度工作汇报.pptx 属性"),
                       {},
                       0,
                       {Mark{Mark::Label, QRect(16, 38, 200, 24), QStringLiteral("摘要")},
                        Mark{Mark::Label, QRect(16, 70, 70, 24), QStringLiteral("标题(T)：")},
                        Mark{Mark::Box, PropertyTitleBox, title},
                        Mark{Mark::Label, QRect(16, 102, 70, 24), QStringLiteral("主题(S)：")},
                        Mark{Mark::Box, PropertySubjectBox, subject},
                        Mark{Mark::Label, QRect(16, 134, 70, 24), QStringLiteral("作者(A)：")},
                        Mark{Mark::Box, PropertyAuthorBox, author},
                        Mark{Mark::Label, QRect(16, 166, 70, 24), QStringLiteral("单位(O)：")},
                        Mark{Mark::Box, QRect(90, 166, 280, 24), {}}},
                       QSize(390, 250)};
}

RecordBuilder openProperties(BankBuilder &b)
{
    return step(b, base(), QStringLiteral("单击“文件”→“信息”→“属性”"))
        .mainTab(HomeTab)
        .action(QStringLiteral("7000"))
        .descriptor(1, desc(FileMenu, FileInfo, InfoProperties));
}

void propertiesAuthor(BankBuilder &b)
{
    // The box is emptied as it is clicked, so that what is typed is all it
    // holds; Enter there presses 确定.
    const art::Dialog d = propertiesDialog(QStringLiteral("年度工作汇报"), {}, {});
    b.add(ViewsShowsUnit, QStringLiteral("File menu level-2 pick + typed box + OK"),
          QStringLiteral("单击“文件”→“信息”→“属性”，在属性对话框的“摘要”选项卡中将作者设为"
                         "“市场部”，然后单击“确定”。"),
          {openProperties(b),
           onInfoPage(b,
                      dialogTypedThenButton(b, base(), PropertiesAt, d, boxText(PropertyAuthorBox),
                                            QStringLiteral("市场部"), QStringLiteral("市场部"),
                                            art::dialogButton(d, 0), ConfirmedBy::EnterOrClick),
                      {}, true),
           onInfoPage(b, endStep(b, base()), {{}, QStringLiteral("市场部"), false})});
}

void propertiesSubjectAndAuthor(BankBuilder &b)
{
    const QString subject = QStringLiteral("工作总结");
    const art::Dialog first = propertiesDialog(QStringLiteral("年度工作汇报"), {}, {});
    const art::Dialog second = propertiesDialog(QStringLiteral("年度工作汇报"), subject, {});
    b.add(ViewsShowsUnit, QStringLiteral("File menu level-2 pick + two typed boxes + OK"),
          QStringLiteral("打开演示文稿的属性对话框，在“摘要”选项卡中将主题设为“工作总结”，作者设为"
                         "“张华”，然后单击“确定”。"),
          {openProperties(b),
           onInfoPage(b,
                      dialogTypedThenButton(b, base(), PropertiesAt, first,
                                            boxText(PropertySubjectBox), subject, subject,
                                            PropertyAuthorBox, ConfirmedBy::ClickOnly),
                      {}, true),
           onInfoPage(b,
                      dialogTypedThenButton(b, base(), PropertiesAt, second,
                                            boxText(PropertyAuthorBox), QStringLiteral("张华"),
                                            QStringLiteral("张华"), art::dialogButton(second, 0),
                                            ConfirmedBy::EnterOrClick),
                      {}, true),
           onInfoPage(b, endStep(b, base()), {subject, QStringLiteral("张华"), false})});
}

// 用密码进行加密 asks for the password, then for it again.
const QRect PasswordBox(24, 96, 300, 24);
inline constexpr QPoint PasswordAt(330, 170);

art::Dialog passwordDialog(bool again)
{
    return art::Dialog{
        again ? QStringLiteral("确认密码") : QStringLiteral("加密文档"),
        {},
        0,
        {Mark{Mark::Label, QRect(16, 36, 320, 22), QStringLiteral("对此文件的内容进行加密")},
         Mark{Mark::Label, QRect(16, 66, 200, 24),
              again ? QStringLiteral("重新输入密码(R)：") : QStringLiteral("密码(R)：")},
         Mark{Mark::Box, PasswordBox, {}}},
        QSize(348, 180)};
}

QList<RecordBuilder> passwordTwice(BankBuilder &b, const Scene &s, const QString &password)
{
    QList<RecordBuilder> steps;
    for (bool again : {false, true}) {
        const art::Dialog d = passwordDialog(again);
        steps << dialogTypedThenButton(b, s, PasswordAt, d, boxText(PasswordBox), password,
                                       password, art::dialogButton(d, 0),
                                       ConfirmedBy::EnterOrClick);
    }
    return steps;
}

void protectFromFileInfo(BankBuilder &b)
{
    // 保护演示文稿 drops its choices down under it on the 信息 page, which
    // the File menu's sub-menu stands for here: the entry a target over the
    // drawn choices.
    const Mark choices = drawnMenu(ProtectButton.bottomLeft() + QPoint(0, 2), 210,
                                   QStringLiteral("标记为最终状态|用密码进行加密|限制访问|"
                                                  "添加数字签名")
                                       .split(u'|'));
    QList<RecordBuilder> steps = {
        step(b, base(), QStringLiteral("单击“文件”→“信息”→“保护演示文稿”"))
            .mainTab(HomeTab)
            .action(QStringLiteral("7000"))
            .descriptor(1, desc(FileMenu, FileInfo, InfoProtect)),
        onInfoPage(b,
                   step(b, base(), QStringLiteral("单击“用密码进行加密”"))
                       .action(QStringLiteral("0001"))
                       .image(2, choices.px.x() * 15, choices.px.y() * 15,
                              b.pictureId(menuPicture(choices), choices.text.split(u'|')))
                       .target(tw(drawnMenuEntry(choices, QStringLiteral("用密码进行加密")))),
                   {})};
    for (RecordBuilder r : passwordTwice(b, base(), QStringLiteral("abc123")))
        steps << onInfoPage(b, r, {}, true);
    steps << onInfoPage(b, endStep(b, base()), {{}, {}, true});
    b.add(ViewsShowsUnit,
          QStringLiteral("File menu level-2 pick + drawn choices + typed password twice"),
          QStringLiteral("单击“文件”→“信息”→“保护演示文稿”，选择“用密码进行加密”，输入密码"
                         "“abc123”并单击“确定”，再次输入该密码并单击“确定”。"),
          steps);
}

// ---- 删除动画 ----------------------------------------------------------------

constexpr int AnimationPaneTool = 614;
constexpr int KeyDelete = 6046;

// The slide's title and picture, each with its animation; the animation
// pane, its entries right under its name, lists them in the order they
// play.
const QRect AnimatedPhotoPx(420, 300, 180, 110);
constexpr AnimationPaneLook PlainPane{.playAll = false};

// entries: the pane's entries in order ("标题 1: ...", "图片 1"); the pane
// open or not, and the entry chosen in it (-1 none).
Scene animatedSlide(const QStringList &entries, bool paneOpen, int chosen)
{
    const Scene s = animatedTitleAndPicture(AnimatedPhotoPx, entries);
    return paneOpen ? withAnimationPane(s, entries, chosen, PlainPane) : s;
}

const QString TitleEntry = QStringLiteral("标题 1: 年度工作汇报");
const QString PhotoEntry = QStringLiteral("图片 1");

void deleteAnimationInPane(BankBuilder &b)
{
    // The entry chosen in the pane goes with Delete, and the picture's
    // number beside it with it.
    const QStringList both = {TitleEntry, PhotoEntry};
    b.add(ViewsShowsUnit, QStringLiteral("ribbon command + pane entry + Delete"),
          QStringLiteral("单击“动画”选项卡中的“动画窗格”，在动画窗格中单击图片的动画，然后按"
                         "Delete键删除该动画。"),
          {ribbonPick(b, animatedSlide(both, false, -1), QStringLiteral("单击“动画窗格”"),
                      AnimationPaneTool),
           clickOn(b, animatedSlide(both, true, -1), QStringLiteral("单击图片的动画"),
                   animationPaneEntry(1, PlainPane)),
           step(b, animatedSlide(both, true, 1), QStringLiteral("按Delete键"))
               .mainTab(AnimationsTab)
               .action(code(KeyDelete)),
           endStep(b, animatedSlide({TitleEntry}, true, -1))});
}

void deleteAnimationByItsNumber(BankBuilder &b)
{
    // The number beside an animated object stands for its animation: a
    // click on it chooses the animation (framed, as the pane would show it
    // chosen), and Delete takes it away with its number.
    const QStringList both = {TitleEntry, PhotoEntry};
    const QRect titleTag(geo::titleBox().topLeft() - QPoint(18, 0), QSize(14, 14));
    Scene chosen = animatedSlide(both, false, -1);
    chosen.marks += Mark{Mark::Dashed, titleTag.adjusted(-3, -3, 3, 3), {}};
    b.add(ViewsShowsUnit, QStringLiteral("click on the slide's animation number + Delete"),
          QStringLiteral("标题和图片各有一个动画。单击标题左侧的动画编号“1”选中标题的动画，然后按"
                         "Delete键将其删除。"),
          {clickOn(b, animatedSlide(both, false, -1), QStringLiteral("单击标题左侧的编号“1”"),
                   titleTag.adjusted(-3, -3, 3, 3)),
           step(b, chosen, QStringLiteral("按Delete键"))
               .mainTab(AnimationsTab)
               .action(code(KeyDelete)),
           endStep(b, animatedSlide({PhotoEntry}, false, -1))});
}


// ---- 强调和退出动画 ------------------------------------------------------------

void emphasisPulse(BankBuilder &b)
{
    // The picture gets its first animation, an emphasis, after the title's.
    Scene s = withSelections(animatedSlide({TitleEntry}, false, -1), {AnimatedPhotoPx});
    Scene e = withSelections(animatedSlide({TitleEntry, PhotoEntry}, false, -1), {AnimatedPhotoPx});
    QList<RecordBuilder> steps = addEffect(b, s, QStringLiteral("强调"), QStringLiteral("脉冲"));
    steps << endStep(b, e);
    b.add(ViewsShowsUnit, QStringLiteral("ribbon button + gallery picture with targets"),
          QStringLiteral("图片已选中。单击“动画”选项卡中的“添加动画”，为图片添加“强调”中的"
                         "“脉冲”效果。"),
          steps);
}

void exitFade(BankBuilder &b)
{
    // The title comes in with its entrance; it leaves with an exit added
    // after it, its second number under the first.
    Scene s = animatedSlide({TitleEntry}, false, -1);
    s.titleSelected = true;
    Scene e = animatedSlide({TitleEntry, TitleEntry}, false, -1);
    e.titleSelected = true;
    QList<RecordBuilder> steps = addEffect(b, s, QStringLiteral("退出"), QStringLiteral("淡出"));
    steps << endStep(b, e);
    b.add(ViewsShowsUnit, QStringLiteral("ribbon button + gallery picture with targets"),
          QStringLiteral("标题已选中，已有一个进入动画。单击“动画”选项卡中的“添加动画”，为标题再添加"
                         "“退出”中的“淡出”效果。"),
          steps);
}

// ---- 重用幻灯片 --------------------------------------------------------------

// 新建幻灯片's lower half (its list) on the 开始 tab.
constexpr int NewSlideList = 117;

// The 重用幻灯片 pane docks at the window's right under the ribbon, over
// the grey right of the canvas the slide leaves free; its slides stand
// above the question bar, which docks at the window's lower right and
// covers the pane's foot.
const QRect ReusePanePx(QPoint(722, 160), QPoint(1019, 379));

// Its places, in the pane: the source box with its arrow, 浏览 (a button
// with a menu) beside them, the slides of the source one under the other,
// and 保留源格式 at its foot.
const QRect SourceBox(10, 48, 170, 24);
const QRect BrowseButton(214, 48, 72, 24);
constexpr int ReuseRowTop = 80;
constexpr int ReuseRowHeight = 38;
const QRect KeepFormatTick(10, 196, 200, 20);

const QString SourceFile = QStringLiteral("产品介绍.pptx");
const QString SourcePath = QStringLiteral("D:\\资料\\产品介绍.pptx");

// The source's slides: each title, and the lines under it.
const QStringList &sourceTitles()
{
    static const QStringList t = {QStringLiteral("产品介绍"), QStringLiteral("产品特点"),
                                  QStringLiteral("联系我们")};
    return t;
}

QStringList sourceBody(int i)
{
    if (i == 1)
        return {QStringLiteral("性能稳定"), QStringLiteral("操作简便"), QStringLiteral("价格实惠")};
    if (i == 2)
        return {QStringLiteral("电话：010-12345678"), QStringLiteral("邮箱：sales@example.com")};
    return {QStringLiteral("新品发布")};
}

// Row i (from 0) of the source's slides, in the pane: its miniature and its
// number and title beside it, all of which a click takes.
QRect reuseRow(int i)
{
    return QRect(6, ReuseRowTop + i * ReuseRowHeight, ReusePanePx.width() - 12, ReuseRowHeight - 2);
}

// A miniature of the source's slide i, in its own design: a green band at
// its top under the title, the lines below.
void drawSourceMiniature(QPainter &p, const QRect &r, int i)
{
    p.fillRect(r, Qt::white);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 10), QColor(0x38, 0x8e, 0x3c));
    p.setPen(Qt::white);
    p.setFont(art::uiFont(7));
    p.drawText(QRect(r.left(), r.top(), r.width(), 10), Qt::AlignCenter, sourceTitles()[i]);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setFont(art::uiFont(5));
    const QStringList body = sourceBody(i);
    for (int k = 0; k < body.size(); ++k)
        p.drawText(QRect(r.left() + 4, r.top() + 12 + k * 6, r.width() - 6, 6),
                   Qt::AlignLeft | Qt::AlignVCenter, body[k]);
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

struct ReusePane
{
    bool opened = false;     // the source's slides listed
    bool browseMenu = false; // 浏览's menu dropped down
    int hovered = -1;        // a slide right-clicked, its menu open
    bool keepFormat = false;
};

const QStringList &browseEntries()
{
    static const QStringList e = {QStringLiteral("浏览幻灯片库"), QStringLiteral("浏览文件...")};
    return e;
}

const QStringList &slideMenuEntries()
{
    static const QStringList e = {QStringLiteral("插入幻灯片"), QStringLiteral("插入所有幻灯片"),
                                  QStringLiteral("-"), QStringLiteral("将主题应用于所有幻灯片"),
                                  QStringLiteral("将主题应用于选定的幻灯片")};
    return e;
}

// The menus, in the pane: 浏览's under the button, the slide's at the
// right-click on row `row`.
Mark browseMenu()
{
    return drawnMenu(QPoint(BrowseButton.right() - 140, BrowseButton.bottom() + 1), 140,
                     browseEntries());
}

Mark slideMenu(int row)
{
    // it opens upwards from where the click was, the pane's foot being too
    // near below for it
    const QPoint click = reuseRow(row).topLeft() + QPoint(60, 17);
    return drawnMenu(click - QPoint(0, art::menuHeight(slideMenuEntries())), 200,
                     slideMenuEntries());
}

QImage reusePane(const ReusePane &v, QStringList *captions)
{
    QImage image(ReusePanePx.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QStringList drawn;
    auto label = [&](const QRect &r, const QString &text, int points = 12, bool bold = false) {
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.setFont(art::uiFont(points, bold));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
        drawn << text;
    };
    p.setPen(QColor(0xc0, 0xc0, 0xc0));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    label(QRect(10, 2, 200, 24), QStringLiteral("重用幻灯片"), 15, true);
    label(QRect(image.width() - 24, 2, 16, 24), QStringLiteral("×"), 15);
    label(QRect(10, 26, 260, 20), QStringLiteral("从以下源插入幻灯片："));
    art::drawMark(p, Mark{Mark::Box, SourceBox, v.opened ? SourcePath : QString()});
    art::drawMark(p, Mark{Mark::Button, QRect(SourceBox.right() + 4, SourceBox.top(), 24, 24),
                          QStringLiteral("→")});
    art::drawMark(p, Mark{Mark::Button, BrowseButton, QStringLiteral("浏览 ▾")});
    if (v.opened) {
        drawn << SourcePath;
        for (int i = 0; i < 3; ++i) {
            const QRect row = reuseRow(i);
            drawSourceMiniature(p, QRect(row.left() + 3, row.top() + 2, 58, 32), i);
            // the miniature shows the slide's title, as its name does
            drawn << sourceTitles()[i];
            label(QRect(row.left() + 70, row.top(), row.width() - 70, row.height()),
                  QStringLiteral("%1. %2").arg(i + 1).arg(sourceTitles()[i]));
            if (i == v.hovered) {
                p.setPen(QColor(0x44, 0x72, 0xc4));
                p.setBrush(Qt::NoBrush);
                p.drawRect(row.adjusted(0, 0, -1, -1));
            }
        }
    } else {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setFont(art::uiFont(12));
        const QString empty = QStringLiteral("打开演示文稿文件以查看幻灯片列表。");
        p.drawText(QRect(10, 88, image.width() - 20, 60), Qt::AlignLeft | Qt::TextWordWrap, empty);
        drawn << empty;
    }
    label(KeepFormatTick, (v.keepFormat ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) +
                              QStringLiteral("保留源格式"));
    for (const Mark &menu :
         {v.browseMenu ? browseMenu() : Mark(), v.hovered >= 0 ? slideMenu(v.hovered) : Mark()}) {
        if (menu.kind != Mark::Menu)
            continue;
        art::drawMark(p, menu);
        for (const QString &entry : menu.text.split(u'|'))
            if (entry != u'-')
                drawn << entry;
    }
    if (captions)
        *captions = drawn;
    return image;
}

// r with the pane laid over its screen (overlay 4, above the slide).
RecordBuilder withReusePane(BankBuilder &b, RecordBuilder r, const ReusePane &v)
{
    QStringList captions;
    const QImage pane = reusePane(v, &captions);
    r.image(4, ReusePanePx.left() * 15, ReusePanePx.top() * 15, b.pictureId(pane, captions));
    return r;
}

// A click on `place` of the pane (pane pixels) while s shows it as v.
RecordBuilder paneClick(BankBuilder &b, const Scene &s, const ReusePane &v, const QString &hintText,
                        const QRect &place)
{
    return withReusePane(b, clickOn(b, s, hintText, place.translated(ReusePanePx.topLeft())), v);
}

// The 浏览 dialog, standing left of the pane: the folder's presentations,
// `chosen` picked; 打开 its default button.
const QPoint BrowseDialogAt(150, 120);
const QStringList &browseFiles()
{
    static const QStringList f = {SourceFile, QStringLiteral("年度工作汇报.pptx")};
    return f;
}

art::Dialog browseDialog(const QString &chosen)
{
    return insertFileDialog(QStringLiteral("浏览"), QStringLiteral("资料"), browseFiles(), chosen,
                            QStringLiteral("所有演示文稿"), QStringLiteral("打开"));
}

// The steps from the ribbon to the source's slides listed in the pane: the
// list's 重用幻灯片..., 浏览 → 浏览文件..., the file picked and opened (a
// double-click on it opens it too).
QList<RecordBuilder> openSource(BankBuilder &b, const Scene &s)
{
    const int reuse = art::itemNamed(NewSlideList, layoutsource::level1Items(NewSlideList),
                                     QStringLiteral("重用幻灯片..."));
    const ReusePane empty;
    ReusePane menu;
    menu.browseMenu = true;
    RecordBuilder ok =
        dialogDefaultButton(b, s, BrowseDialogAt, browseDialog(SourceFile),
                            art::dialogButton(browseDialog(SourceFile), 0), QStringLiteral("打开"));
    ok.secondTarget(tw(listEntry(FileList, 0).translated(BrowseDialogAt)),
                    RecordBuilder::jumpChar(6));
    return {
        ribbonPick(b, s, QStringLiteral("单击“新建幻灯片”的下半部分，选择“重用幻灯片...”"),
                   NewSlideList, reuse),
        paneClick(b, s, empty, QStringLiteral("单击窗格中的“浏览”"), BrowseButton),
        paneClick(b, s, menu, QStringLiteral("单击“浏览文件...”"),
                  drawnMenuEntry(browseMenu(), QStringLiteral("浏览文件..."))),
        withReusePane(b,
                      dialogClick(b, s, BrowseDialogAt, browseDialog({}), listEntry(FileList, 0),
                                  QStringLiteral("单击“%1”").arg(SourceFile)),
                      empty),
        withReusePane(b, ok, empty),
    };
}

// The presentation once source slide i is inserted after slide `after`:
// it stands there in this presentation's design and is the current slide.
Scene reusedAt(int after, int i)
{
    Scene e;
    e.slideCount = 5;
    e.currentSlide = after + 1;
    e.order = {1, 2, 3, 4};
    e.order.insert(after, 0);
    e.title = sourceTitles()[i];
    e.body = sourceBody(i);
    return e;
}

void reuseSlideByClick(BankBuilder &b)
{
    // A click on a slide of the pane inserts it after the current slide,
    // in this presentation's design (保留源格式 left clear).
    const Scene s = art::slideScene(1);
    ReusePane opened;
    opened.opened = true;
    QList<RecordBuilder> steps = openSource(b, s);
    steps << paneClick(b, s, opened, QStringLiteral("单击第2张幻灯片“产品特点”"), reuseRow(1))
          << withReusePane(b, endStep(b, reusedAt(1, 1)), opened);
    b.add(ViewsShowsUnit,
          QStringLiteral("ribbon list pick + drawn pane + file dialog + pane click"),
          QStringLiteral("在“开始”选项卡中单击“新建幻灯片”的下半部分，选择“重用幻灯片...”，在"
                         "“重用幻灯片”窗格中单击“浏览”，选择“浏览文件...”，打开“资料”文件夹中的"
                         "“产品介绍.pptx”，然后单击窗格中的第2张幻灯片“产品特点”，将它插入到第1张"
                         "幻灯片之后。"),
          steps);
}

void reuseSlideFromMenu(BankBuilder &b)
{
    // A right-click on a slide of the pane opens its menu; 插入幻灯片
    // inserts that slide after the current one.
    const Scene s = art::slideScene(3);
    ReusePane opened;
    opened.opened = true;
    ReusePane menu = opened;
    menu.hovered = 2;
    QList<RecordBuilder> steps = openSource(b, s);
    steps << withReusePane(b,
                           step(b, s, QStringLiteral("右键单击第3张幻灯片“联系我们”"))
                               .mainTab(s.ribbonTab)
                               .action(QStringLiteral("9002"))
                               .target(tw(reuseRow(2).translated(ReusePanePx.topLeft()))),
                           opened)
          << paneClick(b, s, menu, QStringLiteral("单击“插入幻灯片”"),
                       drawnMenuEntry(slideMenu(2), QStringLiteral("插入幻灯片")))
          << withReusePane(b, endStep(b, reusedAt(3, 2)), opened);
    b.add(ViewsShowsUnit,
          QStringLiteral("ribbon list pick + drawn pane + file dialog + pane right-click menu"),
          QStringLiteral("第3张幻灯片已选中。用“开始”选项卡中“新建幻灯片”下半部分的“重用幻灯片...”"
                         "打开“资料”文件夹中的“产品介绍.pptx”，然后右键单击窗格中的第3张幻灯片"
                         "“联系我们”，选择“插入幻灯片”，将它插入到第3张幻灯片之后。"),
          steps);
}

using QuestionFn = void (*)(BankBuilder &);

// The unit's questions in order; their numbers are the candidate's record
// of them, so new ones go at the end.
// clang-format off
const QuestionFn Questions[] = {
    highlighterFromShowMenu,  // 荧光笔与橡皮擦
    eraserOnInk,
    blackThenWhiteScreen,     // 黑屏、白屏与定位幻灯片
    whiteScreenBackAndNext,
    goToSlideByNumber,
    goToSlideFromAllSlides,
    outlineNewTitle,          // 大纲视图
    outlineBodyLine,
    notesPageFirstSlide,      // 备注页
    notesPageThirdSlide,
    presenterViewFromStart,   // 演示者视图
    presenterViewFromShowMenu,
    exportVideo,              // 创建视频与打包成 CD
    exportPackageForCd,
    propertiesAuthor,         // 属性与保护
    propertiesSubjectAndAuthor,
    protectFromFileInfo,
    deleteAnimationInPane,    // 删除动画
    deleteAnimationByItsNumber,
    emphasisPulse,            // 强调和退出动画
    exitFade,
    reuseSlideByClick,        // 重用幻灯片
    reuseSlideFromMenu,
};
// clang-format on

} // namespace

namespace kit {

void addUnit10(BankBuilder &b)
{
    for (QuestionFn fn : Questions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
