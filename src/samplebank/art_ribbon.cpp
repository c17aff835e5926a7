#include "artkit.h"

#include "ribbonnames.h"

#include "judge/ribbonjudge.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace samplebank::art {

namespace {

// A small pictogram: a rounded tile with a glyph.
void drawIcon(QPainter &p, const QRectF &r, const QString &glyph, int seed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(iconColour(seed).darker(130));
    p.setBrush(iconColour(seed));
    p.drawRoundedRect(r, 2.5, 2.5);
    p.setPen(Qt::white);
    p.setFont(uiFont(std::max(7.0, r.height() * 0.62), true));
    // a pictogram, not a caption
    p.drawText(r, Qt::AlignCenter, glyph);
    p.restore();
}

void drawDownArrow(QPainter &p, const QPointF &c, qreal size = 3)
{
    QPainterPath path;
    path.moveTo(c.x() - size, c.y() - size / 2);
    path.lineTo(c.x() + size, c.y() - size / 2);
    path.lineTo(c.x(), c.y() + size / 2);
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, QColor(0x44, 0x44, 0x44));
    p.restore();
}

// Where a caption breaks into two lines: between words, never inside one.
// At a space; between the two-character words of a Chinese caption of
// four; in a longer Chinese caption after "和" (页眉和|页脚), before the word
// 幻灯片 when a word stands before it (隐藏|幻灯片, 从当前|幻灯片开始), or
// after it when it begins the caption (幻灯片|编号). 0: nowhere.
qsizetype captionBreak(const QString &label)
{
    const qsizetype space = label.indexOf(u' ');
    if (space > 0)
        return space;
    if (label.isEmpty() || label[0].unicode() < 0x2e80)
        return 0;
    if (label.size() == 4)
        return 2;
    if (label.size() < 4)
        return 0;
    const qsizetype conjunction = label.indexOf(u'和');
    if (conjunction > 0 && conjunction + 1 < label.size())
        return conjunction + 1;
    const QString slide = QStringLiteral("幻灯片");
    const qsizetype at = label.indexOf(slide);
    if (at > 0)
        return at;
    if (at == 0 && label.size() >= slide.size() + 2)
        return slide.size();
    return 0;
}

// How a button's caption is set under its pictogram in a box `width`
// wide: on one line, its font shrunk from `size` as far as 9 pixels if need
// be; a caption that is too long even so goes on two lines, broken only
// between words (captionBreak), never inside one.
struct CaptionSetting
{
    QFont font;
    QStringList lines;
};

CaptionSetting fitCaption(const QString &label, qreal width, qreal size)
{
    CaptionSetting c;
    for (qreal s = size; s >= 9; s -= 0.5) {
        c.font = uiFont(s);
        if (QFontMetricsF(c.font).horizontalAdvance(label) <= width) {
            c.lines = {label};
            return c;
        }
    }
    const qsizetype cut = captionBreak(label);
    if (cut <= 0) {
        c.lines = {label};
        return c; // the smallest font; the checks of the bank name it
    }
    const QStringList two = {label.left(cut).trimmed(), label.mid(cut).trimmed()};
    for (qreal s = size; s >= 9; s -= 0.5) {
        c.font = uiFont(s);
        const QFontMetricsF m(c.font);
        if (m.horizontalAdvance(two[0]) <= width && m.horizontalAdvance(two[1]) <= width)
            break;
    }
    c.lines = two;
    return c;
}

// Draws a caption set by fitCaption, its lines centred under each other
// from the top of r.
void drawCaptionLines(QPainter &p, const QRectF &r, const CaptionSetting &c, const QString &whole)
{
    p.setFont(c.font);
    const qreal height = QFontMetricsF(c.font).height();
    for (int i = 0; i < c.lines.size(); ++i)
        drawLine(p, QRectF(r.left(), r.top() + i * height, r.width(), height),
                 Qt::AlignHCenter | Qt::AlignTop, c.lines[i]);
    if (s_captions && !whole.trimmed().isEmpty())
        s_captions->append(whole);
}

// A caption keeps this far from its button's edges, so that it never
// reaches the separator of its group.
constexpr qreal CaptionMargin = 2;

bool isGlyphOnly(const QRectF &r)
{
    return r.width() < 30;
}

bool isChinese(const QString &label)
{
    return !label.isEmpty() && label[0].unicode() >= 0x2e80;
}

// How a small ribbon button's caption is drawn: beside a pictogram when the
// caption fits there (its font shrunk as far as 9 pixels if need be), else
// on its own across the button, so that no caption is cut off at the
// button's edge; a Latin caption too short to name anything ("Aa", "AV")
// is itself the button's picture.
struct SmallCaption
{
    bool icon = true;
    QFont font;
    QRectF box;
};

SmallCaption smallCaption(const QRectF &r, const QString &label)
{
    SmallCaption c;
    const qreal icon = std::min(16.0, r.height() - 4);
    c.box = r.adjusted(icon + 6, 0, 0, 0);
    for (qreal size = 11; size >= 9; size -= 0.5) {
        c.font = uiFont(size);
        if (QFontMetricsF(c.font).horizontalAdvance(label) <= c.box.width())
            return c;
    }
    c.icon = false;
    c.box = r;
    const bool glyph = !isChinese(label) && label.size() <= 3;
    for (qreal size = glyph ? 13 : 11; size >= 7; size -= 0.5) {
        c.font = uiFont(size, glyph);
        if (QFontMetricsF(c.font).horizontalAdvance(label) <= c.box.width() - 2)
            return c;
    }
    return c;
}

// How a narrow button (a character or two wide) shows its name: whole,
// bold, on one line (a Latin glyph name such as "B" or "abc" as large as
// the button allows, a Chinese one at 10 pixels), its font shrunk as far as
// 8 pixels if need be, or else a Chinese name on two lines broken between
// its words. No lines: the name fits no way, and the button shows a
// pictogram; a part of its name would read as another word ("格" for
// 格式刷).
CaptionSetting narrowCaption(const QRectF &r, const QString &label)
{
    const bool chinese = isChinese(label);
    const qreal largest = chinese ? 10 : std::min(13.0, r.height() * 0.6);
    for (qreal size = largest; size >= 8; size -= 1) {
        const QFont font = uiFont(size, true);
        const QFontMetricsF m(font);
        if (m.horizontalAdvance(label) <= r.width() - 2 && m.height() <= r.height())
            return {font, {label}};
    }
    const qsizetype cut = chinese ? captionBreak(label) : 0;
    if (cut <= 0)
        return {};
    const QStringList two = {label.left(cut).trimmed(), label.mid(cut).trimmed()};
    for (qreal size = 10; size >= 8; size -= 1) {
        const QFont font = uiFont(size, true);
        const QFontMetricsF m(font);
        if (std::max(m.horizontalAdvance(two[0]), m.horizontalAdvance(two[1])) <= r.width() - 2 &&
            2 * m.height() <= r.height())
            return {font, two};
    }
    return {};
}

// A pictogram of no character, for a button too narrow for its name: a
// tile with strokes.
void drawBlankIcon(QPainter &p, const QRectF &r, int seed)
{
    const qreal side = std::min({14.0, r.width() - 2, r.height() - 2});
    const QRectF tile(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(iconColour(seed).darker(130));
    p.setBrush(iconColour(seed));
    p.drawRoundedRect(tile, 2, 2);
    p.setPen(QPen(Qt::white, 1.2));
    for (int i = 0; i < 3; ++i) {
        const qreal y = tile.top() + side * (0.3 + 0.2 * i);
        p.drawLine(QPointF(tile.left() + side * 0.25, y), QPointF(tile.right() - side * 0.25, y));
    }
    p.restore();
}

// The table design tab's style gallery: its seven cells on the ribbon.
constexpr int FirstTableStyleTool = TableDesignTab * 100 + 7;

// How a ribbon button is drawn, by its place, size and name.
enum class RibbonLook {
    ThemeCell,      // a cell of the design tab's theme gallery
    TransitionCell, // a cell of the transition gallery
    Launcher,       // a dialog launcher in a group's corner
    Arrow,          // the arrow part of a split button
    StyleCell,      // a cell of the shape style gallery
    WordArtCell,    // a cell of the text style gallery: a letter in its style
    TableStyleCell, // a cell of a table's style gallery: a small table in its style
    Large,          // pictogram above, caption below
    SplitHalf,      // upper or lower half of a split button
    FontBox,        // the Home tab's font name and size boxes
    TimingBox,      // the animation tab's 开始: a named drop-down box
    Glyph,          // a narrow button showing a character of its name
    Small,          // a caption beside a pictogram, or alone (smallCaption)
    TickBox,        // a box to tick before its caption
    TimeBox,        // a box the time is typed into, its spin arrows beside it
    NamedBox,       // its name, then a box showing the value in force
};

// The box of the time after which the slide moves on.
constexpr int AdvanceTimeBox = 418;

// The 切换 tab's ways to move on, boxes to tick: on a click (ticked as the
// editor starts) and after the time in the box beside.
constexpr int AdvanceOnClick = 416;
constexpr int AdvanceAfter = 417;
// What a tick box's shownLabel says of it: ticked or not.
const QString TickedBox = QStringLiteral("☑");
const QString EmptyBox = QStringLiteral("□");

// The view tab's 显示 group: 标尺, 网格线 and 参考线, boxes to tick, none
// ticked as the editor starts.
constexpr int ViewRuler = 809;
constexpr int ViewGuides = 811;
bool isViewTickBox(int toolId)
{
    return toolId >= ViewRuler && toolId <= ViewGuides;
}

// The 设计 tab's 隐藏背景图形, a box to tick for the current slide.
constexpr int HideBackgroundGraphics = 319;
// The slide-show tab's 使用演示者视图, a box to tick, not ticked as the
// editor starts.
constexpr int PresenterViewBox = 511;

// The animation tab's 开始 (hot spot 15), the first box of its 计时 group.
constexpr int AnimationStartBox = 615;

// The 切换 tab's 声音 and 持续时间: named boxes showing the transition's
// sound and duration, as the editor starts them.
constexpr int TransitionSoundBox = 413;
constexpr int TransitionDurationBox = 414;
const QString NoSound = QStringLiteral("[无声音]");
const QString DefaultDuration = QStringLiteral("01.00");
// The 动画 tab's 持续时间 and 延迟: number boxes beside their names, as
// the editor starts them for an animation added.
constexpr int AnimationDurationBox = 619;
constexpr int AnimationDelayBox = 620;
const QString DefaultAnimationDuration = QStringLiteral("00.50");
const QString NoDelay = QStringLiteral("00.00");

// A box of the ribbon that holds a number, typed or stepped by arrows.
bool isNumberBox(int toolId)
{
    return toolId == TransitionDurationBox || toolId == AnimationDurationBox ||
           toolId == AnimationDelayBox;
}

// Where the ribbon being drawn takes typing, while it is collected
// (ribbonTypingFields): inside the frame of each box that takes it, left of
// its arrows.
QList<QRect> *s_typingFields = nullptr;
void takesTyping(const QRectF &field)
{
    if (s_typingFields)
        s_typingFields->append(field.toRect());
}

RibbonLook ribbonLook(const QRectF &r, int toolId, const QString &label)
{
    if (toolId == AnimationStartBox)
        return RibbonLook::TimingBox;
    if (toolId == AdvanceOnClick || toolId == AdvanceAfter || isViewTickBox(toolId) ||
        toolId == HideBackgroundGraphics || toolId == PresenterViewBox)
        return RibbonLook::TickBox;
    if (toolId == AdvanceTimeBox)
        return RibbonLook::TimeBox;
    if (toolId == TransitionSoundBox || isNumberBox(toolId))
        return RibbonLook::NamedBox;
    if (toolId >= 303 && toolId <= 311)
        return RibbonLook::ThemeCell;
    if (toolId >= 404 && toolId <= 409)
        return RibbonLook::TransitionCell;
    if (r.width() <= 15 && r.height() <= 14)
        return RibbonLook::Launcher;
    if (label == QStringLiteral("▾") || r.width() <= 13)
        return RibbonLook::Arrow;
    if ((toolId >= 1107 && toolId <= 1112) || (toolId >= 1414 && toolId <= 1416))
        return RibbonLook::StyleCell;
    if (toolId >= 1404 && toolId <= 1406)
        return RibbonLook::WordArtCell;
    if (toolId >= FirstTableStyleTool && toolId < FirstTableStyleTool + 7)
        return RibbonLook::TableStyleCell;
    if (r.height() >= 60)
        return RibbonLook::Large;
    if (r.height() >= 36)
        return RibbonLook::SplitHalf;
    if ((toolId % 100 == 7 || toolId % 100 == 8) && toolId < 200)
        return RibbonLook::FontBox;
    if (isGlyphOnly(r))
        return RibbonLook::Glyph;
    return RibbonLook::Small;
}

// How a named drop-down box shows the value it holds: the text's size, how
// far in from the box's left it starts and from its right it ends, and how
// far in from the right the arrow's middle stands.
struct BoxValueLook
{
    qreal size;
    qreal left;
    qreal right;
    qreal arrow;
};
// A box beside its name (the 切换 tab's 声音 and 持续时间) holds its value
// smaller than its name; one under its name (开始) as large.
constexpr BoxValueLook BesideNameValue{10, 3, 10, 5};
constexpr BoxValueLook UnderNameValue{11, 4, 12, 6};

// A drop-down box with its name: the name in nameRect, in the painter's
// font; the box, white in its frame, showing value with its arrow at its
// right.
// The box of a ribbon control drawn as its name and a box beside it, in r.
QRectF namedBoxField(const QRectF &r, const QString &name)
{
    const qreal nameWidth = QFontMetricsF(uiFont(11)).horizontalAdvance(name) + 2;
    return QRectF(r.left() + 2 + nameWidth, r.top() + 2, r.right() - r.left() - 3 - nameWidth,
                  r.height() - 4);
}

// A spin box's two arrows at the right of its box, one over the other.
QRectF spinUpArrow(const QRectF &box)
{
    return QRectF(box.right() - 13, box.top(), 13, box.height() / 2);
}
QRectF spinDownArrow(const QRectF &box)
{
    return spinUpArrow(box).translated(0, box.height() / 2);
}

void drawNamedDropDown(QPainter &p, const QRectF &nameRect, const QString &name, const QRectF &box,
                       const QString &value, const BoxValueLook &look, bool spin = false)
{
    drawCaption(p, nameRect, Qt::AlignVCenter | Qt::AlignLeft, name);
    p.setBrush(Qt::white);
    p.setPen(Frame);
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(TextColour);
    // the box shows its whole setting: one too long for it is set smaller
    const QRectF place = box.adjusted(look.left, 0, -look.right, 0);
    qreal size = look.size;
    while (size > 8 && QFontMetricsF(uiFont(size)).horizontalAdvance(value) > place.width())
        size -= 0.5;
    p.setFont(uiFont(size));
    // what the box holds is no part of the button's name
    const CaptionLine named = s_drawingFor;
    s_drawingFor = CaptionLine();
    drawCaption(p, place, Qt::AlignVCenter | Qt::AlignLeft, value);
    s_drawingFor = named;
    if (!spin) {
        drawDownArrow(p, QPointF(box.right() - look.arrow, box.center().y()));
        return;
    }
    // a number box: its arrows step the value up and down
    const QRectF up = spinUpArrow(box);
    const QRectF down = spinDownArrow(box);
    p.setPen(Frame);
    p.drawLine(QLineF(up.left(), box.top(), up.left(), box.bottom()));
    p.save();
    p.translate(up.center());
    p.rotate(180);
    drawDownArrow(p, QPointF(0, 0), 2.5);
    p.restore();
    drawDownArrow(p, down.center(), 2.5);
}

// A box to tick before its caption, in r.
void drawTickBox(QPainter &p, const QRectF &r, bool ticked, const QString &label)
{
    const qreal side = std::min<qreal>(11, r.height() - 2);
    const QRectF box(r.left() + 3, r.center().y() - side / 2, side, side);
    p.setBrush(Qt::white);
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    if (ticked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(TextColour, 1.6));
        p.drawPolyline(QPolygonF({box.topLeft() + QPointF(side * 0.2, side * 0.5),
                                  box.topLeft() + QPointF(side * 0.42, side * 0.75),
                                  box.topLeft() + QPointF(side * 0.82, side * 0.22)}));
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setPen(TextColour);
    p.setFont(uiFont(11));
    drawCaption(p, QRectF(box.right() + 4, r.top(), r.right() - box.right() - 4, r.height()),
                Qt::AlignVCenter | Qt::AlignLeft, label);
}

void drawRibbonButton(QPainter &p, const QRectF &r, int toolId, int state,
                      const QString &shownLabel = QString())
{
    p.save();
    if (state > 0) {
        p.setPen(state == 1 ? HoverLine : PressLine);
        p.setBrush(state == 1 ? HoverFill : PressFill);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    QString label = shownLabel.isEmpty() ? toolLabel(toolId) : shownLabel;
    // a tick box's shown label is its state; the editor starts with a click
    // moving on and no time
    bool ticked = toolId == AdvanceOnClick;
    if (toolId == AdvanceOnClick || toolId == AdvanceAfter || isViewTickBox(toolId) ||
        toolId == HideBackgroundGraphics || toolId == PresenterViewBox) {
        if (!shownLabel.isEmpty())
            ticked = shownLabel == TickedBox;
        label = toolLabel(toolId);
    }
    // a named box's shown label is its value; the editor starts with no
    // sound and a duration of a second
    QString value;
    if (toolId == TransitionSoundBox || isNumberBox(toolId)) {
        value = !shownLabel.isEmpty() ? shownLabel
                : toolId == TransitionSoundBox ? NoSound
                : toolId == TransitionDurationBox ? DefaultDuration
                : toolId == AnimationDurationBox ? DefaultAnimationDuration
                                                 : NoDelay;
        label = toolLabel(toolId);
    }
    p.setPen(TextColour);
    switch (ribbonLook(r, toolId, label)) {
    case RibbonLook::NamedBox: {
        // its name, then the box beside it
        p.setFont(uiFont(11));
        const QString name = label + QStringLiteral(":");
        const QRectF box = namedBoxField(r, name);
        const qreal nameWidth = box.left() - r.left() - 2;
        // a duration or a delay is a number of seconds, typed or stepped
        // by its arrows
        drawNamedDropDown(p, QRectF(r.left() + 2, r.top(), nameWidth, r.height()), name, box, value,
                          BesideNameValue, isNumberBox(toolId));
        if (isNumberBox(toolId))
            takesTyping(box.adjusted(1, 1, -spinUpArrow(box).width() - 1, -1));
        break;
    }
    case RibbonLook::TimeBox:
        p.setBrush(Qt::white);
        p.setPen(Frame);
        p.drawRect(r.adjusted(1, 2, -1, -3));
        p.setPen(TextColour);
        p.setFont(uiFont(11));
        drawCaption(p, r.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
        takesTyping(r.adjusted(2, 3, -2, -3));
        break;
    case RibbonLook::TickBox:
        drawTickBox(p, r, ticked, label);
        break;
    case RibbonLook::ThemeCell:
        // the design tab's theme gallery
        drawThemeCell(p, r.adjusted(2, 2, -2, -2), toolId - 303, label);
        break;
    case RibbonLook::TransitionCell: {
        // the transition gallery: a pictogram over the effect's name
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF pic(r.left() + 12, r.top() + 5, r.width() - 24, 24);
        p.setPen(QColor(0x7a, 0x7a, 0x7a));
        p.setBrush(QColor(0xdd, 0xe8, 0xf6));
        p.drawRect(pic);
        if (toolId > 404) {
            p.setBrush(QColor(0x44, 0x72, 0xc4));
            p.drawRect(
                QRectF(pic.left(), pic.top(), pic.width() * (toolId - 403) / 7.0, pic.height()));
        }
        p.setPen(TextColour);
        p.setFont(uiFont(11));
        drawCaption(p, QRectF(r.left(), pic.bottom() + 3, r.width(), 16), Qt::AlignHCenter, label);
        break;
    }
    case RibbonLook::Launcher:
        // dialog launcher in a group's corner
        p.drawRect(QRectF(r.left() + 4, r.top() + 3, 7, 7));
        p.drawLine(QPointF(r.left() + 8, r.top() + 7), QPointF(r.left() + 11, r.top() + 10));
        break;
    case RibbonLook::Arrow:
        drawDownArrow(p, r.center());
        break;
    case RibbonLook::StyleCell: {
        // a cell of the shape style gallery
        const QColor c = iconColour(toolId);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(c.darker(140));
        p.setBrush(c.lighter(state ? 110 : 100));
        const QRectF cell = r.adjusted(8, 8, -8, -8);
        p.drawRoundedRect(cell, 3, 3);
        p.setPen(Qt::white);
        p.setFont(uiFont(13, true));
        drawCaption(p, cell, Qt::AlignCenter, QStringLiteral("Abc"));
        break;
    }
    case RibbonLook::TableStyleCell:
        // the gallery's first row, as its expanded grid starts
        drawTableStyleCell(p, r, toolId - FirstTableStyleTool);
        break;
    case RibbonLook::WordArtCell: {
        static const QColor inks[] = {QColor(0x26, 0x26, 0x26), QColor(0x44, 0x72, 0xc4),
                                      QColor(0xed, 0x7d, 0x31)};
        const QColor ink = inks[(toolId - 1404) % 3];
        QPainterPath letter;
        letter.addText(0, 0, uiFont(std::min(30.0, r.height() * 0.6), true), QStringLiteral("A"));
        letter.translate(r.center() - letter.boundingRect().center());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(toolId == 1405 ? QPen(ink.darker(130), 1) : QPen(Qt::NoPen));
        p.setBrush(toolId == 1405 ? QBrush(ink.lighter(160)) : QBrush(ink));
        p.drawPath(letter);
        break;
    }
    case RibbonLook::Large: {
        // large button: icon above, caption below
        const qreal icon = std::min(32.0, r.width() - 8);
        drawIcon(p, QRectF(r.center().x() - icon / 2, r.top() + 5, icon, icon), label.left(1),
                 toolId);
        const QRectF below(r.left() + CaptionMargin, r.top() + icon + 8,
                           r.width() - 2 * CaptionMargin, r.height() - icon - 8);
        drawCaptionLines(p, below, fitCaption(label, below.width(), 11), label);
        break;
    }
    case RibbonLook::SplitHalf:
        // upper or lower half of a split button
        if (r.width() >= 40 && r.top() < 90) {
            const qreal icon = std::min(26.0, r.height() - 8);
            drawIcon(p, QRectF(r.center().x() - icon / 2, r.top() + 4, icon, icon), label.left(1),
                     toolId);
        } else {
            const QRectF box = r.adjusted(CaptionMargin, 2, -CaptionMargin, -10);
            drawCaptionLines(p, box, fitCaption(label, box.width(), 11), label);
            drawDownArrow(p, QPointF(r.center().x(), r.bottom() - 6));
        }
        break;
    case RibbonLook::FontBox:
        // font name and font size boxes
        p.setBrush(Qt::white);
        p.setPen(Frame);
        p.drawRect(r.adjusted(1, 2, -1, -3));
        p.setPen(TextColour);
        p.setFont(uiFont(11));
        drawCaption(p, r.adjusted(4, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
        drawDownArrow(p, QPointF(r.right() - 6, r.center().y()));
        // a face or a size is typed in too, left of the arrow
        takesTyping(r.adjusted(2, 3, -12, -3));
        break;
    case RibbonLook::TimingBox: {
        // its name over the box, which shows the start in force (the
        // first of its list, 单击时, as an animation is added)
        p.setFont(uiFont(11));
        const QRectF name(r.left() + 3, r.top() + 4, r.width() - 6, 18);
        const QRectF box(r.left() + 3, name.bottom() + 3, r.width() - 6, 22);
        const QString value = label == toolLabel(toolId) || label.isEmpty()
                                  ? names::listText(toolId, false, 0)
                                  : label;
        drawNamedDropDown(p, name, toolLabel(toolId) + QStringLiteral("："), box, value,
                          UnderNameValue);
        break;
    }
    case RibbonLook::Glyph: {
        if (label == QStringLiteral("文本填充") || label == QStringLiteral("文本轮廓")) {
            // the text colour buttons: a letter over the colour it gives
            const bool outline = label.endsWith(QStringLiteral("轮廓"));
            QPainterPath letter;
            letter.addText(0, 0, uiFont(13, true), QStringLiteral("A"));
            letter.translate(r.center() - QPointF(0, 2) - letter.boundingRect().center());
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(outline ? QPen(QColor(0x44, 0x72, 0xc4), 1) : QPen(Qt::NoPen));
            p.setBrush(outline ? QBrush(Qt::white) : QBrush(TextColour));
            p.drawPath(letter);
            p.fillRect(QRectF(r.left() + 5, r.bottom() - 5, r.width() - 10, 3),
                       outline ? QColor(0x44, 0x72, 0xc4) : QColor(0xc0, 0x00, 0x00));
            break;
        }
        const CaptionSetting c = narrowCaption(r, label);
        if (c.lines.isEmpty()) {
            drawBlankIcon(p, r, toolId);
            break;
        }
        const qreal height = c.lines.size() * QFontMetricsF(c.font).height();
        drawCaptionLines(p, QRectF(r.left(), r.center().y() - height / 2, r.width(), height), c,
                         label);
        break;
    }
    case RibbonLook::Small: {
        const SmallCaption c = smallCaption(r, label);
        if (c.icon) {
            const qreal icon = std::min(16.0, r.height() - 4);
            drawIcon(p, QRectF(r.left() + 3, r.center().y() - icon / 2, icon, icon), label.left(1),
                     toolId);
        }
        p.setFont(c.font);
        drawCaption(p, c.box, Qt::AlignVCenter | (c.icon ? Qt::AlignLeft : Qt::AlignHCenter),
                    label);
        break;
    }
    }
    p.restore();
}

void drawTabHeader(QPainter &p, const QRectF &r, const QString &name, bool current, int state)
{
    p.save();
    if (current) {
        p.setPen(Frame);
        p.setBrush(RibbonBack);
        p.drawRect(r.adjusted(0, 0, 0, 2));
    } else if (state > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(state == 1 ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 40));
        p.drawRect(r);
    }
    p.setPen(current ? Accent : Qt::white);
    p.setFont(uiFont(12));
    drawCaption(p, r, Qt::AlignCenter, name);
    p.restore();
}

// A table's tools have two tabs, 设计 (the window's contextual tab) and
// 布局 beside it, under the one coloured band.
void drawTableLayoutHeader(QPainter &p, bool current)
{
    const QRectF r = tableLayoutHeader();
    p.fillRect(QRectF(r.left() - 2, 24, r.width() + 2, 4), QColor(0xf2, 0xc3, 0x3c));
    p.setPen(Qt::white);
    drawTabHeader(p, r, QStringLiteral("布局"), current, 0);
}

} // namespace

// Title bar, quick-access row, window buttons and tab headers.
void drawWindowTop(QPainter &p, int ribbonTab, bool contextualHeader)
{
    p.fillRect(QRect(0, 0, WindowWidth, 55), Accent);
    p.setPen(Qt::white);
    p.setFont(uiFont(12));
    drawCaption(p, QRect(300, 0, 424, 24), Qt::AlignCenter,
                QStringLiteral("年度工作汇报 - ") + editorName());
    // File button
    p.save();
    p.setBrush(Accent.darker(115));
    p.setPen(Qt::NoPen);
    p.drawRect(QRect(3, 2, 40, 41));
    p.setPen(Qt::white);
    p.setFont(uiFont(12, true));
    drawCaption(p, QRect(3, 2, 40, 41), Qt::AlignCenter, QStringLiteral("文件"));
    p.restore();
    // quick access: save, undo (split), redo, customise arrow
    const struct
    {
        int x, w;
        QString g;
    } quick[] = {
        {49, 22, QStringLiteral("存")},
        {71, 19, QStringLiteral("↶")},
        {103, 22, QStringLiteral("↷")},
    };
    p.setFont(uiFont(13, true));
    for (const auto &q : quick)
        drawCaption(p, QRect(q.x, 2, q.w, 22), Qt::AlignCenter, q.g);
    drawCaption(p, QRect(90, 2, 13, 22), Qt::AlignCenter, QStringLiteral("▾"));
    drawCaption(p, QRect(137, 2, 13, 22), Qt::AlignCenter, QStringLiteral("▾"));
    // window buttons
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(955, 13, 968, 13);
    p.drawRect(980, 7, 12, 11);
    p.drawLine(1005, 6, 1017, 18);
    p.drawLine(1017, 6, 1005, 18);
    // help button on the band
    // tab headers
    for (const layoutsource::HotSpot &h : layoutsource::fixedHotSpots()) {
        if (h.index < 61 || h.index > 68)
            continue;
        drawTabHeader(p, px(h.twips), tabName(h.index - 60), ribbonTab == h.index - 60, 0);
    }
    if (ribbonTab >= 11 || contextualHeader) {
        // the contextual tab's header stands after the main headers
        const QRectF r = geo::contextualHeader();
        p.fillRect(QRectF(522, 24, 68, 4), QColor(0xf2, 0xc3, 0x3c));
        p.setPen(Qt::white);
        p.setFont(uiFont(10));
        drawTabHeader(p, r, names::contextualHeaderName(ribbonTab), ribbonTab >= 11, 0);
    }
    if (ribbonTab == TableDesignTab)
        drawTableLayoutHeader(p, false);
}

namespace {

// Where each group of a tab's strip stands: from the left edge of its
// leftmost button to the right edge of its rightmost one.
QList<GroupSpan> groupSpans(int ribbonTab, const QList<layoutsource::HotSpot> &rows)
{
    QHash<int, QRectF> placed;
    for (const auto &h : rows) {
        const QRectF r = px(h.twips);
        if (r.width() > 0)
            placed.insert(h.index, r);
    }
    QList<GroupSpan> spans;
    const QFont font = uiFont(10);
    for (const names::Group &g : names::groups(ribbonTab)) {
        GroupSpan span{g.caption, 0, 0, {}};
        bool first = true;
        for (int index : g.members) {
            const auto it = placed.constFind(index);
            if (it == placed.constEnd())
                continue;
            span.left = first ? it->left() : std::min(span.left, it->left());
            span.right = first ? it->right() : std::max(span.right, it->right());
            first = false;
        }
        if (first)
            continue; // no button of the group is placed on this tab
        const QRectF band(span.left, 139, span.right - span.left, 14);
        span.caption = QFontMetricsF(font).boundingRect(band, Qt::AlignCenter, g.caption);
        spans.append(span);
    }
    // a separator after each group: midway to the next group, or on the
    // edge where two groups touch; the first group starts at the strip's
    // edge
    for (int i = 0; i < spans.size(); ++i) {
        spans[i].borderLeft = i == 0 ? 0 : spans[i - 1].borderRight;
        spans[i].borderRight =
            i + 1 < spans.size() ? (spans[i].right + spans[i + 1].left) / 2 : spans[i].right + 4;
    }
    return spans;
}

// Group captions centred under their buttons, and a separator after each
// group: midway to the next group, or on the edge where two groups touch.
void drawGroups(QPainter &p, int ribbonTab, const QList<layoutsource::HotSpot> &rows)
{
    const QList<GroupSpan> spans = groupSpans(ribbonTab, rows);
    p.save();
    p.setFont(uiFont(10));
    for (const GroupSpan &s : spans) {
        p.setPen(Frame);
        p.drawLine(QPointF(s.borderRight, 60), QPointF(s.borderRight, 150));
        p.setPen(QColor(0x60, 0x60, 0x60));
        s_drawingFor = CaptionLine{0, s.name, {}, {}, 0};
        drawCaption(p, QRectF(s.left, 139, s.right - s.left, 14), Qt::AlignCenter, s.name);
    }
    s_drawingFor = CaptionLine();
    p.restore();
}

// Whether the strip draws a button under hot spot index of the tab: the
// 切换 tab's hot spot 3 lies between 预览 and 效果选项, where the editor has
// none, and stays bare band.
bool drawnOnStrip(int ribbonTab, int index)
{
    // The design tab's first hot spot is a page setup button the editor with
    // 幻灯片大小 no longer has (its page setup is 幻灯片大小's last entry): the
    // band stays bare there, as at the transition tab's third.
    return !(ribbonTab == 4 && index == 3) && !(ribbonTab == 3 && index == 1);
}

} // namespace

QList<layoutsource::HotSpot> ribbonButtons(int ribbonTab)
{
    QList<layoutsource::HotSpot> buttons = layoutsource::tabHotSpots(ribbonTab);
    buttons.removeIf(
        [ribbonTab](const layoutsource::HotSpot &h) { return !drawnOnStrip(ribbonTab, h.index); });
    if (ribbonTab == 6) {
        // The animation tab's 计时 group reorders the animation chosen, right
        // of 开始, where its layout places nothing: drawn, and clicked where
        // they are drawn (numbered past the layout's own hot spots).
        buttons.append({17, QRect(736 * 15, 58 * 15, 84 * 15, 22 * 15)});
        buttons.append({18, QRect(736 * 15, 80 * 15, 84 * 15, 22 * 15)});
        // and the animation's duration and delay, number boxes beside them
        buttons.append({19, QRect(826 * 15, 58 * 15, 128 * 15, 22 * 15)});
        buttons.append({20, QRect(826 * 15, 80 * 15, 128 * 15, 22 * 15)});
        return buttons;
    }
    if (ribbonTab != 8)
        return buttons;
    // The view tab's buttons beside 幻灯片浏览 (8, 58, 74 x 22), in design
    // pixels: index, left, top, width, height. Large buttons stand 78 high,
    // small ones three to a column, as on the other tabs.
    static constexpr int view[][5] = {
        {2, 8, 80, 74, 22},     {3, 8, 102, 74, 22},   {4, 84, 58, 53, 78},
        {5, 137, 58, 53, 78},   {6, 198, 58, 53, 78},  {7, 251, 58, 53, 78},
        {8, 304, 58, 53, 78},   {9, 365, 58, 74, 22},  {10, 365, 80, 74, 22},
        {11, 365, 102, 74, 22}, {12, 447, 58, 53, 78}, {13, 500, 58, 53, 78},
        {14, 561, 58, 74, 22},  {15, 561, 80, 74, 22}, {16, 561, 102, 74, 22},
        {17, 643, 58, 53, 78},  {18, 696, 58, 74, 22}, {19, 696, 80, 74, 22},
        {20, 696, 102, 74, 22}, {21, 778, 58, 53, 78},
    };
    for (const auto &b : view)
        buttons.append({b[0], QRect(b[1] * 15, b[2] * 15, b[3] * 15, b[4] * 15)});
    return buttons;
}

namespace {

// Whether text of the title, or of the body, is selected on the screen:
// the placeholder whole, the caret in it, or a part of its text.
bool titleTextSelected(const Scene &s)
{
    return s.showTitle && (s.titleSelected || s.titleEditing ||
                           (!s.selectedText.isEmpty() && s.title.contains(s.selectedText)));
}

bool bodyTextSelected(const Scene &s)
{
    return s.showBody && (s.bodySelected || s.bodyEditing);
}

} // namespace

bool toggledOn(const Scene &s, int index)
{
    const bool titleText = titleTextSelected(s);
    const bool bodyText = bodyTextSelected(s);
    // the title is never set in italics, nor the body in bold: a selection
    // holding both has the format only where both have it
    if (index == HomeBoldButton)
        return titleText && s.titleBold && !bodyText;
    if (index == HomeItalicButton)
        return bodyText && s.bodyItalic && !titleText;
    if (index == HomeFormatPainterButton)
        return s.formatPainterOn;
    return false;
}

QString fontBoxText(const Scene &s)
{
    if (!s.fontBox.isEmpty())
        return s.fontBox;
    // the box's list opens on the theme's two faces, heading first
    constexpr int FontBox = 107;
    return names::listText(FontBox, false, titleTextSelected(s) && !bodyTextSelected(s) ? 0 : 1);
}

QString ribbonState(const Scene *s, int toolId)
{
    const auto shown = [](const QString &value, const QString &start) {
        return value.isEmpty() ? start : value;
    };
    const auto tick = [](bool ticked) { return ticked ? TickedBox : EmptyBox; };
    switch (toolId) {
    // the 切换 tab's ways to move on, and the time after which it does
    case AdvanceOnClick:
        return tick(!s || s->advanceOnClick);
    case AdvanceAfter:
        return tick(s && s->advanceAfter);
    case AdvanceTimeBox:
        return shown(s ? s->advanceTime : QString(), toolLabel(toolId));
    case TransitionSoundBox:
        return shown(s ? s->transitionSound : QString(), NoSound);
    case TransitionDurationBox:
        return shown(s ? s->transitionDuration : QString(), DefaultDuration);
    case AnimationDurationBox:
        return shown(s ? s->animationDuration : QString(), DefaultAnimationDuration);
    case AnimationDelayBox:
        return shown(s ? s->animationDelay : QString(), NoDelay);
    case AnimationStartBox:
        return shown(s ? s->animationStart : QString(), names::listText(toolId, false, 0));
    case ViewRuler:
        return tick(s && s->ruler);
    case ViewRuler + 1:
        return tick(s && s->gridlines);
    case ViewGuides:
        return tick(false);
    // the 设计 tab's 隐藏背景图形
    case HideBackgroundGraphics:
        return tick(s && s->backgroundGraphicsHidden > 0);
    // the slide-show tab's 使用演示者视图
    case PresenterViewBox:
        return tick(s && s->presenterView);
    default:
        return {};
    }
}

void drawRibbonBody(QPainter &p, int ribbonTab, const Scene *scene)
{
    p.fillRect(QRect(0, 55, WindowWidth, StripHeight - 55), RibbonBack);
    p.setPen(Frame);
    p.drawLine(0, StripHeight - 1, WindowWidth, StripHeight - 1);
    // help button (95)
    p.setPen(TextColour);
    p.setFont(uiFont(13, true));
    drawCaption(p, QRect(1002, 29, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
    const QList<layoutsource::HotSpot> rows = ribbonButtons(ribbonTab);
    drawGroups(p, ribbonTab, rows);
    for (const auto &h : rows) {
        const QRectF r = px(h.twips);
        if (r.width() > 0 && r.height() > 0) {
            // The Home tab's font boxes show the selection's font and size.
            QString label;
            if (scene && ribbonTab == 1 && h.index == 7)
                label = fontBoxText(*scene);
            if (scene && ribbonTab == 1 && h.index == 8)
                label = scene->sizeBox;
            // the settings the candidate makes on the ribbon itself
            if (scene && !ribbonState(nullptr, ribbonTab * 100 + h.index).isEmpty())
                label = ribbonState(scene, ribbonTab * 100 + h.index);
            s_drawingFor = CaptionLine{ribbonTab * 100 + h.index, {}, {}, {}, 0};
            drawRibbonButton(p, r, ribbonTab * 100 + h.index,
                             scene && ribbonTab == 1 && toggledOn(*scene, h.index) ? 2 : 0, label);
        }
    }
    s_drawingFor = CaptionLine();
}

namespace {

// The two halves (the upper or left one first, where the window shows the
// pictures of either) of the split button hot spot index is a half of, or
// {0, 0}.
std::pair<int, int> splitButtonHalves(int ribbonTab, int index)
{
    const QString pairs = judge::splitButtonPairs(ribbonTab);
    for (int start = 0; start + 4 <= pairs.size(); start += 5) {
        const int first = pairs.mid(start, 2).toInt();
        const int second = pairs.mid(start + 2, 2).toInt();
        if (first == index || second == index)
            return {first, second};
    }
    return {0, 0};
}

} // namespace

QString tabName(int ribbonTab)
{
    return names::tabName(ribbonTab);
}

QString toolLabel(int toolId)
{
    return names::toolLabel(toolId);
}

QImage ribbonStrip(int ribbonTab, QStringList *captions)
{
    const Captions collect(captions);
    QImage image(WindowWidth, StripHeight, QImage::Format_RGB32);
    image.fill(RibbonBack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawWindowTop(p, ribbonTab);
    drawRibbonBody(p, ribbonTab);
    return image;
}

namespace {

// The master view's tab: its groups and buttons, in design pixels, as the
// strip draws its own (large buttons 78 high, small ones three to a column).
struct OwnButton
{
    const char16_t *name;
    int left, top, width, height;
};
struct OwnGroup
{
    const char16_t *name;
    QList<OwnButton> buttons;
};

const QList<OwnGroup> &masterTab()
{
    static const QList<OwnGroup> groups = {
        {u"编辑母版",
         {{u"插入幻灯片母版", 8, 58, 60, 78},
          {u"插入版式", 68, 58, 53, 78},
          {u"删除", 123, 58, 60, 22},
          {u"重命名", 123, 80, 60, 22},
          {u"保留", 123, 102, 60, 22}}},
        {u"母版版式",
         {{u"母版版式", 191, 58, 53, 78},
          {u"插入占位符", 244, 58, 60, 78},
          {u"标题", 306, 58, 56, 22},
          {u"页脚", 306, 80, 56, 22}}},
        {u"编辑主题", {{u"主题", 370, 58, 53, 78}}},
        {u"背景",
         {{u"颜色", 431, 58, 60, 22},
          {u"字体", 431, 80, 60, 22},
          {u"效果", 431, 102, 60, 22},
          {u"背景样式", 493, 58, 96, 22},
          {u"隐藏背景图形", 493, 80, 96, 22}}},
        {u"大小", {{u"幻灯片大小", 597, 58, 60, 78}}},
        {u"关闭", {{u"关闭母版视图", 665, 58, 60, 78}}},
    };
    return groups;
}

constexpr auto MasterTabName = u"幻灯片母版";

// The master view's headers: its own tab first, before 开始, then the main
// tabs the view keeps (it has no 设计 and no 幻灯片放映: the master sets the
// theme itself, and a show starts from the normal view), each as wide as
// the main headers stand, the rest of the row left bare.
void drawMasterViewHeaders(QPainter &p, int mainTabInFront,
                           const QString &ownTab = QString::fromUtf16(MasterTabName),
                           const QList<int> &mainTabs = {1, 2, 4, 6, 7, 8})
{
    QRectF slot;
    for (const layoutsource::HotSpot &h : layoutsource::fixedHotSpots())
        if (h.index == 61)
            slot = px(h.twips);
    // the row of headers, under the quick-access row, right of 文件
    p.fillRect(QRectF(46, slot.top() - 2, 890, slot.height() + 2), Accent);
    constexpr int Gap = 5;
    QRectF at(slot.left(), slot.top(), 84, slot.height());
    drawTabHeader(p, at, ownTab, mainTabInFront == 0, 0);
    for (const int tab : mainTabs) {
        at = QRectF(at.right() + Gap, slot.top(), slot.width(), slot.height());
        drawTabHeader(p, at, tabName(tab), mainTabInFront == tab, 0);
    }
}

// A tab's body of the bank's own drawing, empty: the ribbon's ground and
// foot line, and the help button at the right of the header row.
void drawEmptyTabBody(QPainter &p)
{
    p.fillRect(QRect(0, 55, WindowWidth, StripHeight - 55), RibbonBack);
    p.setPen(Frame);
    p.drawLine(0, StripHeight - 1, WindowWidth, StripHeight - 1);
    p.setPen(TextColour);
    p.setFont(uiFont(13, true));
    drawCaption(p, QRect(1002, 29, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
}

// One group of a tab of the bank's own drawing: its buttons, its name
// centred under them, a separator after it.
// A button that drawOwn draws (it says so) is drawn so and no other way.
void drawOwnGroup(QPainter &p, const QString &name, const QList<std::pair<QRect, QString>> &buttons,
                  int &seed,
                  const std::function<bool(const QRect &, const QString &)> &drawOwn = {})
{
    int left = WindowWidth;
    int right = 0;
    for (const auto &[r, label] : buttons) {
        left = std::min(left, r.left());
        right = std::max(right, r.left() + r.width());
        ++seed;
        if (!drawOwn || !drawOwn(r, label))
            drawRibbonButton(p, QRectF(r), seed, 0, label);
    }
    p.setPen(Frame);
    p.drawLine(QPointF(right + 4, 60), QPointF(right + 4, 150));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setFont(uiFont(10));
    drawCaption(p, QRectF(left, 139, right - left, 14), Qt::AlignCenter, name);
}

// The buttons of a tab of the bank's own drawing, in their groups.
void drawOwnGroups(QPainter &p, const QList<OwnGroup> &groups, int seed)
{
    for (const OwnGroup &g : groups) {
        QList<std::pair<QRect, QString>> buttons;
        for (const OwnButton &b : g.buttons)
            buttons.append({QRect(b.left, b.top, b.width, b.height), QString::fromUtf16(b.name)});
        drawOwnGroup(p, QString::fromUtf16(g.name), buttons, seed);
    }
}

QRect ownButton(const QList<OwnGroup> &groups, const QString &name)
{
    for (const OwnGroup &g : groups)
        for (const OwnButton &b : g.buttons)
            if (name == QString::fromUtf16(b.name))
                return QRect(b.left, b.top, b.width, b.height);
    return {};
}

} // namespace

QImage masterViewStrip(int mainTabInFront, QStringList *captions)
{
    const Captions collect(captions);
    QImage image(WindowWidth, StripHeight, QImage::Format_RGB32);
    image.fill(RibbonBack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    {
        // the window's top without the normal view's headers, which the
        // view's own row of headers paints over: only what shows is named
        QStringList top;
        const Captions collectTop(&top);
        drawWindowTop(p, 0);
        for (int tab = 1; tab <= 8; ++tab)
            top.removeAll(tabName(tab));
        if (captions)
            *captions += top;
    }
    drawMasterViewHeaders(p, mainTabInFront);
    if (mainTabInFront != 0) {
        drawRibbonBody(p, mainTabInFront);
        return image;
    }
    drawEmptyTabBody(p);
    drawOwnGroups(p, masterTab(), 9000);
    return image;
}

QRect masterViewButton(const QString &name)
{
    return ownButton(masterTab(), name);
}

QList<CaptionLine> ribbonCaptionLines(int ribbonTab)
{
    return linesDrawnBy([ribbonTab] {
        QImage image(WindowWidth, StripHeight, QImage::Format_RGB32);
        QPainter p(&image);
        drawRibbonBody(p, ribbonTab);
    });
}

QList<GroupSpan> ribbonGroups(int ribbonTab)
{
    return groupSpans(ribbonTab, ribbonButtons(ribbonTab));
}

QImage hotSpotPicture(int ribbonTab, int index, bool pressed)
{
    auto rectOf = [ribbonTab](int i) {
        for (const auto &h :
             i <= 60 ? layoutsource::tabHotSpots(ribbonTab) : layoutsource::fixedHotSpots())
            if (h.index == i)
                return px(h.twips);
        return QRectF();
    };
    const QRectF r = rectOf(index);
    // A split button's halves light as one button: each half's picture
    // shows the whole button, framed, with that half lit, and stands where
    // the button begins (the window shows it at its first half's place).
    const auto [first, second] =
        index <= 60 ? splitButtonHalves(ribbonTab, index) : std::pair<int, int>();
    const QRectF whole = first ? rectOf(first).united(rectOf(second)) : r;
    const QPoint origin(int(std::floor(whole.left())), int(std::floor(whole.top())));
    const QSize size(std::max(1, int(std::ceil(whole.right()) - origin.x())),
                     std::max(1, int(std::ceil(whole.bottom()) - origin.y())));
    // Draw the strip region under the hot spot, then the state on top, so the
    // picture matches the strip pixel for pixel where the button lies.
    // strips are drawn once per tab; thousands of hover pictures cut from them
    static QHash<int, QImage> strips;
    const int stripTab = index <= 60 ? ribbonTab : 1;
    if (!strips.contains(stripTab))
        strips.insert(stripTab, ribbonStrip(stripTab));
    const QImage strip = strips.value(stripTab);
    QImage image = strip.copy(QRect(origin, size));
    if (index <= 60 && !drawnOnStrip(ribbonTab, index))
        return image; // bare band lights nothing
    QPainter p(&image);
    if (first) {
        p.translate(-origin);
        p.setPen(pressed ? PressLine : HoverLine);
        p.setBrush(Qt::NoBrush);
        p.drawRect(whole.adjusted(0.5, 0.5, -0.5, -0.5));
        p.fillRect(r, RibbonBack);
        drawRibbonButton(p, r, ribbonTab * 100 + index, pressed ? 2 : 1);
        return image;
    }
    const QRectF local(0, 0, r.width(), r.height());
    if (index <= 60) {
        p.fillRect(local, RibbonBack);
        drawRibbonButton(p, local, ribbonTab * 100 + index, pressed ? 2 : 1);
    } else if (index >= 61 && index <= 68) {
        p.fillRect(local, Accent);
        drawTabHeader(p, local, tabName(index - 60), false, pressed ? 2 : 1);
    } else {
        p.fillRect(local, pressed ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 70));
    }
    return image;
}

QRect transitionDurationBox(bool upArrow, bool downArrow)
{
    return ribbonNumberBox(TransitionDurationBox, upArrow, downArrow);
}

QList<QRect> ribbonTypingFields(int ribbonTab)
{
    QList<QRect> fields;
    QList<QRect> *const before = s_typingFields;
    s_typingFields = &fields;
    {
        QImage image(WindowWidth, StripHeight, QImage::Format_RGB32);
        QPainter p(&image);
        drawRibbonBody(p, ribbonTab);
    }
    s_typingFields = before;
    return fields;
}

QRect ribbonNumberBox(int toolId, bool upArrow, bool downArrow)
{
    for (const auto &h : ribbonButtons(toolId / 100)) {
        if (toolId / 100 * 100 + h.index != toolId || !isNumberBox(toolId))
            continue;
        const QRectF box = namedBoxField(px(h.twips), toolLabel(toolId) + u':');
        if (upArrow)
            return spinUpArrow(box).toRect();
        if (downArrow)
            return spinDownArrow(box).toRect();
        return box.adjusted(1, 1, -spinUpArrow(box).width() - 1, -1).toRect();
    }
    return {};
}

QImage ownTabStrip(const QString &header, const QList<OwnTabGroup> &groups, QStringList *captions)
{
    const Captions collect(captions);
    QImage image(WindowWidth, StripHeight, QImage::Format_RGB32);
    image.fill(RibbonBack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawWindowTop(p, 0);
    const QRectF tab = geo::contextualHeader();
    p.fillRect(QRectF(522, 24, 68, 4), QColor(0xf2, 0xc3, 0x3c));
    p.setPen(Qt::white);
    drawTabHeader(p, tab, header, true, 0);
    drawEmptyTabBody(p);
    int seed = 9500;
    for (const OwnTabGroup &g : groups) {
        QList<std::pair<QRect, QString>> buttons;
        for (const OwnTabButton &b : g.buttons)
            buttons.append({b.px, b.name});
        drawOwnGroup(p, g.name, buttons, seed);
    }
    return image;
}

namespace {

// The 布局 tab of a table's tools, as the editor shows it: the table, its
// rows and columns, merging, the cells' size and alignment, the table's
// size and its arrangement.
const QList<OwnGroup> &tableLayoutTab()
{
    static const QList<OwnGroup> groups = {
        {u"表", {{u"选择", 8, 58, 50, 78}, {u"查看网格线", 60, 58, 56, 78}}},
        {u"行和列",
         {{u"删除", 124, 58, 44, 78},
          {u"在上方插入", 170, 58, 56, 78},
          {u"在下方插入", 228, 58, 78, 22},
          {u"在左侧插入", 228, 80, 78, 22},
          {u"在右侧插入", 228, 102, 78, 22}}},
        {u"合并", {{u"合并单元格", 314, 58, 56, 78}, {u"拆分单元格", 372, 58, 56, 78}}},
        {u"单元格大小",
         {{u"高度: 1.1 厘米", 436, 58, 112, 22},
          {u"宽度: 4.2 厘米", 436, 80, 112, 22},
          {u"分布行", 550, 58, 56, 22},
          {u"分布列", 550, 80, 56, 22}}},
        {u"对齐方式",
         {{u"左对齐", 614, 58, 56, 22},
          {u"居中", 614, 80, 56, 22},
          {u"右对齐", 614, 102, 56, 22},
          {u"文字方向", 672, 58, 56, 78}}},
        {u"表格尺寸", {{u"高度: 3.4 厘米", 736, 58, 112, 22}, {u"宽度: 12.6 厘米", 736, 80, 112, 22}}},
        {u"排列", {{u"上移一层", 856, 58, 64, 22}, {u"下移一层", 856, 80, 64, 22},
                   {u"对齐", 922, 58, 56, 22}, {u"旋转", 922, 80, 56, 22}}},
    };
    return groups;
}

} // namespace

QRect tableLayoutHeader()
{
    const QRect design = geo::contextualHeader();
    return design.translated(design.width() + 2, 0);
}

QImage tableLayoutStrip(QStringList *captions)
{
    const Captions collect(captions);
    QImage image(WindowWidth, StripHeight, QImage::Format_RGB32);
    image.fill(RibbonBack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawWindowTop(p, 0, true);
    // the window draws the 设计 header for the table's tab: 布局 in front
    // of it now
    p.fillRect(geo::contextualHeader(), Accent);
    p.setPen(Qt::white);
    p.setFont(uiFont(10));
    drawTabHeader(p, geo::contextualHeader(), names::contextualHeaderName(TableDesignTab), false,
                  0);
    drawTableLayoutHeader(p, true);
    drawEmptyTabBody(p);
    drawOwnGroups(p, tableLayoutTab(), 9100);
    return image;
}

QRect tableLayoutButton(const QString &name)
{
    return ownButton(tableLayoutTab(), name);
}


namespace {

// The handout master's tab and the notes master's: how the page is set
// up, which placeholders it shows (boxes to tick), its theme and
// background, and the way back, as the editor groups them.
const QList<OwnGroup> &handoutMasterTab()
{
    static const QList<OwnGroup> groups = {
        {u"页面设置",
         {{u"讲义方向", 8, 58, 53, 78},
          {u"幻灯片大小", 61, 58, 53, 78},
          {u"每页幻灯片数量", 114, 58, 64, 78}}},
        {u"占位符",
         {{u"页眉", 186, 58, 56, 22},
          {u"页脚", 186, 80, 56, 22},
          {u"日期", 246, 58, 56, 22},
          {u"页码", 246, 80, 56, 22}}},
        {u"编辑主题", {{u"主题", 310, 58, 53, 78}}},
        {u"背景",
         {{u"颜色", 371, 58, 60, 22},
          {u"字体", 371, 80, 60, 22},
          {u"效果", 371, 102, 60, 22},
          {u"背景样式", 433, 58, 96, 22},
          {u"隐藏背景图形", 433, 80, 96, 22}}},
        {u"关闭", {{u"关闭母版视图", 537, 58, 60, 78}}},
    };
    return groups;
}

const QList<OwnGroup> &notesMasterTab()
{
    static const QList<OwnGroup> groups = {
        {u"页面设置", {{u"备注页方向", 8, 58, 60, 78}, {u"幻灯片大小", 68, 58, 53, 78}}},
        {u"占位符",
         {{u"页眉", 129, 58, 74, 22},
          {u"幻灯片图像", 129, 80, 74, 22},
          {u"页脚", 129, 102, 74, 22},
          {u"日期", 207, 58, 56, 22},
          {u"正文", 207, 80, 56, 22},
          {u"页码", 207, 102, 56, 22}}},
        {u"编辑主题", {{u"主题", 271, 58, 53, 78}}},
        {u"背景",
         {{u"颜色", 332, 58, 60, 22},
          {u"字体", 332, 80, 60, 22},
          {u"效果", 332, 102, 60, 22},
          {u"背景样式", 394, 58, 96, 22},
          {u"隐藏背景图形", 394, 80, 96, 22}}},
        {u"关闭", {{u"关闭母版视图", 498, 58, 60, 78}}},
    };
    return groups;
}

const QList<OwnGroup> &pageMasterTab(PageMaster which)
{
    return which == PageMaster::Handout ? handoutMasterTab() : notesMasterTab();
}

// The 占位符 group holds boxes to tick, one for each placeholder the page
// shows.
bool isPlaceholderTick(const QList<OwnGroup> &groups, const QString &name)
{
    for (const OwnButton &b : groups.value(1).buttons)
        if (name == QString::fromUtf16(b.name))
            return true;
    return false;
}

} // namespace

QImage pageMasterStrip(PageMaster which, const QStringList &unticked, QStringList *captions)
{
    const Captions collect(captions);
    QImage image(WindowWidth, StripHeight, QImage::Format_RGB32);
    image.fill(RibbonBack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    {
        // as in the slide master: only the headers that show are named
        QStringList top;
        const Captions collectTop(&top);
        drawWindowTop(p, 0);
        for (int tab = 1; tab <= 8; ++tab)
            top.removeAll(tabName(tab));
        if (captions)
            *captions += top;
    }
    // these views keep fewer of the main tabs: nothing in them moves, and
    // the page has no design of its own
    drawMasterViewHeaders(p, 0,
                          which == PageMaster::Handout ? QStringLiteral("讲义母版")
                                                       : QStringLiteral("备注母版"),
                          {1, 2, 7, 8});
    drawEmptyTabBody(p);
    const QList<OwnGroup> &groups = pageMasterTab(which);
    int seed = 9200;
    for (const OwnGroup &g : groups) {
        QList<std::pair<QRect, QString>> buttons;
        for (const OwnButton &b : g.buttons)
            buttons.append({QRect(b.left, b.top, b.width, b.height), QString::fromUtf16(b.name)});
        drawOwnGroup(p, QString::fromUtf16(g.name), buttons, seed,
                     [&](const QRect &r, const QString &name) {
                         if (!isPlaceholderTick(groups, name))
                             return false;
                         drawTickBox(p, QRectF(r), !unticked.contains(name), name);
                         return true;
                     });
    }
    return image;
}

QRect pageMasterButton(PageMaster which, const QString &name)
{
    return ownButton(pageMasterTab(which), name);
}

} // namespace samplebank::art
