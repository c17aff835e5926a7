#include "art.h"

#include "ribbonnames.h"

#include "judge/ribbonjudge.h"

#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <cmath>
#include <optional>

namespace samplebank::art {

namespace {

constexpr int WindowWidth = 1024;
constexpr int WindowHeight = 600;
constexpr int StripHeight = 161;

const QColor Accent(0xb8, 0x47, 0x2a); // title bar and File button
const QColor RibbonBack(0xf5, 0xf6, 0xf7);
const QColor Frame(0xc6, 0xc6, 0xc6);
const QColor HoverFill(0xfc, 0xe4, 0xc8);
const QColor HoverLine(0xf0, 0xa8, 0x5a);
const QColor PressFill(0xf6, 0xc1, 0x8c);
const QColor PressLine(0xd0, 0x80, 0x30);
const QColor CurrentFill(0xe2, 0xe9, 0xf3);
const QColor CurrentLine(0x5d, 0x7b, 0xa3);
const QColor TextColour(0x26, 0x26, 0x26);

// The texts a picture is drawn with, while one is being collected: what a
// candidate can read on it (see Captions).
QStringList *s_captions = nullptr;
// The lines of the ribbon's captions as drawn, while they are collected
// (ribbonCaptionLines), with the button or group they are drawn for.
QList<CaptionLine> *s_lines = nullptr;
CaptionLine s_drawingFor;

// Draws one line of text and notes where it was drawn.
void drawLine(QPainter &p, const QRectF &r, int flags, const QString &text)
{
    QRectF drawn;
    p.drawText(r, flags, text, &drawn);
    if (s_lines && !text.trimmed().isEmpty()) {
        CaptionLine line = s_drawingFor;
        line.text = text;
        line.rect = p.worldTransform().mapRect(drawn);
        s_lines->append(line);
    }
}

// Draws a text a candidate reads (a caption, an entry, a label) and notes it
// while the captions of the picture are collected.
void drawCaption(QPainter &p, const QRectF &r, int flags, const QString &text)
{
    drawLine(p, r, flags, text);
    if (s_captions && !text.trimmed().isEmpty())
        s_captions->append(text);
}

// Collects the captions drawn while it lives into *into (when not null).
class Captions
{
public:
    explicit Captions(QStringList *into) : m_before(s_captions)
    {
        if (into)
            s_captions = into;
    }
    ~Captions() { s_captions = m_before; }
    Captions(const Captions &) = delete;
    Captions &operator=(const Captions &) = delete;

private:
    QStringList *m_before;
};

QRectF px(const QRect &twips)
{
    return QRectF(twips.left() / 15.0, twips.top() / 15.0, twips.width() / 15.0,
                  twips.height() / 15.0);
}

QColor iconColour(int seed)
{
    static const QColor palette[] = {
        QColor(0x2b, 0x79, 0xc2), QColor(0xd2, 0x6a, 0x1e), QColor(0x3a, 0x9a, 0x4a),
        QColor(0x8e, 0x44, 0xad), QColor(0xc0, 0x39, 0x2b), QColor(0x16, 0x8a, 0x8a),
        QColor(0x6d, 0x6d, 0x6d), QColor(0xb7, 0x95, 0x0b),
    };
    return palette[qAbs(seed) % 8];
}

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

// A disc whose colour fades out towards its edge (soft edges). fade is the
// part of the radius that fades, but at least minPixels on the screen
// however small the disc is drawn, so that a miniature still shows it.
void drawSoftDisc(QPainter &p, const QRectF &r, const QColor &fill, qreal fade, qreal minPixels = 0)
{
    const qreal radius = std::max(0.01, std::min(r.width(), r.height()) / 2);
    const qreal scale = std::max(0.01, p.worldTransform().map(QLineF(0, 0, 1, 0)).length());
    fade = std::clamp(std::max(fade, minPixels / scale / radius), 0.0, 1.0);
    QRadialGradient g(r.center(), radius);
    g.setColorAt(0.0, fill);
    g.setColorAt(1.0 - fade, fill);
    g.setColorAt(1.0, QColor(fill.red(), fill.green(), fill.blue(), 0));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    p.restore();
}

// How a button's caption is set under its pictogram in a box `width`
// wide: on one line, its font shrunk from `size` as far as 9 pixels if need
// be; a caption that is too long even so goes on two lines, broken only
// between words (at a space, or between the two-character words of a
// Chinese caption of four), never inside one.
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
    qsizetype cut = label.indexOf(u' ');
    if (cut < 0 && label.size() == 4 && label[0].unicode() >= 0x2e80)
        cut = 2;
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
    bool fits = true; // false: even the smallest font is wider than the box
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
    c.fits = false;
    return c;
}

// One ribbon button, drawn in its rectangle (pixels).
void drawThemeCell(QPainter &p, const QRectF &r, int n, const QString &name = QString());

// How a ribbon button is drawn, by its place, size and name.
enum class RibbonLook {
    ThemeCell,      // a cell of the design tab's theme gallery
    TransitionCell, // a cell of the transition gallery
    Launcher,       // a dialog launcher in a group's corner
    Arrow,          // the arrow part of a split button
    StyleCell,      // a cell of the shape style gallery
    Large,          // pictogram above, caption below
    SplitHalf,      // upper or lower half of a split button
    FontBox,        // the Home tab's font name and size boxes
    Glyph,          // a narrow button showing a character of its name
    Small,          // a caption beside a pictogram, or alone (smallCaption)
};

RibbonLook ribbonLook(const QRectF &r, int toolId, const QString &label)
{
    if (toolId >= 303 && toolId <= 311)
        return RibbonLook::ThemeCell;
    if (toolId >= 404 && toolId <= 409)
        return RibbonLook::TransitionCell;
    if (r.width() <= 15 && r.height() <= 14)
        return RibbonLook::Launcher;
    if (label == QStringLiteral("▾") || r.width() <= 13)
        return RibbonLook::Arrow;
    if (toolId >= 1107 && toolId <= 1112)
        return RibbonLook::StyleCell;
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

void drawRibbonButton(QPainter &p, const QRectF &r, int toolId, int state,
                      const QString &shownLabel = QString())
{
    p.save();
    if (state > 0) {
        p.setPen(state == 1 ? HoverLine : PressLine);
        p.setBrush(state == 1 ? HoverFill : PressFill);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    const QString label = shownLabel.isEmpty() ? toolLabel(toolId) : shownLabel;
    p.setPen(TextColour);
    switch (ribbonLook(r, toolId, label)) {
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
        break;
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
        // A narrow button shows a short Chinese name whole, a longer one by
        // its first character.
        const qreal whole = QFontMetricsF(uiFont(10, true)).horizontalAdvance(label);
        const bool fits = isChinese(label) && whole <= r.width() - 2;
        p.setFont(uiFont(fits ? 10 : std::min(13.0, r.height() * 0.6), true));
        drawCaption(p, r, Qt::AlignCenter, fits ? label : label.left(isChinese(label) ? 1 : 2));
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

// Title bar, quick-access row, window buttons and tab headers.
void drawWindowTop(QPainter &p, int ribbonTab)
{
    p.fillRect(QRect(0, 0, WindowWidth, 55), Accent);
    p.setPen(Qt::white);
    p.setFont(uiFont(12));
    drawCaption(p, QRect(300, 0, 424, 24), Qt::AlignCenter,
                QStringLiteral("年度工作汇报 - 演示文稿编辑器"));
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
    if (ribbonTab >= 11) {
        // the contextual tab's header stands after the main headers
        const QRectF r(525, 28, 62, 26);
        p.fillRect(QRectF(522, 24, 68, 4), QColor(0xf2, 0xc3, 0x3c));
        p.setPen(Qt::white);
        p.setFont(uiFont(10));
        drawTabHeader(p, r, QStringLiteral("格式"), true, 0);
    }
}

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
        s_drawingFor = CaptionLine{0, s.name, {}, {}};
        drawCaption(p, QRectF(s.left, 139, s.right - s.left, 14), Qt::AlignCenter, s.name);
    }
    s_drawingFor = CaptionLine();
    p.restore();
}

void drawRibbonBody(QPainter &p, int ribbonTab, const Scene *scene = nullptr)
{
    p.fillRect(QRect(0, 55, WindowWidth, StripHeight - 55), RibbonBack);
    p.setPen(Frame);
    p.drawLine(0, StripHeight - 1, WindowWidth, StripHeight - 1);
    // help button (95)
    p.setPen(TextColour);
    p.setFont(uiFont(13, true));
    drawCaption(p, QRect(1002, 29, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
    const QList<layoutsource::HotSpot> rows = layoutsource::tabHotSpots(ribbonTab);
    drawGroups(p, ribbonTab, rows);
    for (const auto &h : rows) {
        const QRectF r = px(h.twips);
        if (r.width() > 0 && r.height() > 0) {
            // The Home tab's font boxes show the selection's font and size.
            QString label;
            if (scene && ribbonTab == 1 && h.index == 7)
                label = scene->fontBox;
            if (scene && ribbonTab == 1 && h.index == 8)
                label = scene->sizeBox;
            s_drawingFor = CaptionLine{ribbonTab * 100 + h.index, {}, {}, {}};
            drawRibbonButton(p, r, ribbonTab * 100 + h.index, 0, label);
        }
    }
    s_drawingFor = CaptionLine();
}

// Gallery cells and palettes are about square; menu entries are wide.
bool isCell(const QRect &twips)
{
    return twips.width() < twips.height() * 2;
}

int panelWidth(int key, const QList<layoutsource::HotSpot> &items);

QImage panelImage(int key, const QList<layoutsource::HotSpot> &items)
{
    int bottom = 0;
    for (const auto &h : items) {
        if (h.twips.width() <= 0 || h.twips.left() < 0 || h.twips.top() < 0)
            continue;
        bottom = std::max(bottom, h.twips.bottom() + 1);
    }
    const int w = panelWidth(key, items);
    const int h = std::max(40, int(std::ceil((bottom + 30) / 15.0)));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(0, 0, w - 1, h - 1);
    return image;
}

// The colour of palette cell n (10 columns): a row of theme colours, five
// rows of their tints and shades, then a row of standard colours.
QColor paletteColour(int n)
{
    static const QColor theme[] = {QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00),
                                   QColor(0xe7, 0xe6, 0xe6), QColor(0x44, 0x54, 0x6a),
                                   QColor(0x44, 0x72, 0xc4), QColor(0xed, 0x7d, 0x31),
                                   QColor(0xa5, 0xa5, 0xa5), QColor(0xff, 0xc0, 0x00),
                                   QColor(0x5b, 0x9b, 0xd5), QColor(0x70, 0xad, 0x47)};
    static const QColor standard[] = {QColor(0xc0, 0x00, 0x00), QColor(0xff, 0x00, 0x00),
                                      QColor(0xff, 0xc0, 0x00), QColor(0xff, 0xff, 0x00),
                                      QColor(0x92, 0xd0, 0x50), QColor(0x00, 0xb0, 0x50),
                                      QColor(0x00, 0xb0, 0xf0), QColor(0x00, 0x70, 0xc0),
                                      QColor(0x00, 0x20, 0x60), QColor(0x70, 0x30, 0xa0)};
    const int col = n % 10;
    const int row = n / 10;
    if (row == 0)
        return theme[col];
    if (row >= 6)
        return standard[col];
    const QColor c = theme[col];
    if (col == 0 || col == 2) // light colours get darker
        return c.darker(100 + row * 12);
    if (col == 1) // black gets lighter
        return QColor::fromHsv(0, 0, 242 - (row - 1) * 35);
    static const int factor[] = {0, 180, 150, 125, 75, 50};
    return row <= 3 ? c.lighter(factor[row]) : c.darker(100 * 100 / factor[row]);
}

void drawShapeGlyph(QPainter &p, const QRectF &r, int n)
{
    // Lines, rectangles, basic shapes, arrows, flow-chart and star shapes in
    // turn, as a shape gallery lists them.
    const QRectF b =
        r.adjusted(r.width() * 0.18, r.height() * 0.2, -r.width() * 0.18, -r.height() * 0.2);
    QPainterPath path;
    switch (n % 14) {
    case 0:
        p.drawLine(b.bottomLeft(), b.topRight());
        return;
    case 1:
        path.addRect(b);
        break;
    case 2:
        path.addRoundedRect(b, b.width() / 4, b.height() / 4);
        break;
    case 3:
        path.addEllipse(b);
        break;
    case 4:
        path.moveTo(b.center().x(), b.top());
        path.lineTo(b.bottomRight());
        path.lineTo(b.bottomLeft());
        path.closeSubpath();
        break;
    case 5:
        path.moveTo(b.left() + b.width() / 4, b.top());
        path.lineTo(b.topRight());
        path.lineTo(b.right() - b.width() / 4, b.bottom());
        path.lineTo(b.bottomLeft());
        path.closeSubpath();
        break;
    case 6:
        path.moveTo(b.center().x(), b.top());
        path.lineTo(b.right(), b.center().y());
        path.lineTo(b.center().x(), b.bottom());
        path.lineTo(b.left(), b.center().y());
        path.closeSubpath();
        break;
    case 7:
    case 8: {
        // a block arrow, right or down
        const bool right = n % 14 == 7;
        QTransform t;
        t.translate(b.center().x(), b.center().y());
        t.rotate(right ? 0 : 90);
        const qreal w = b.width() / 2, h = b.height() / 2;
        QPolygonF arrow(
            {{-w, -h / 2}, {0, -h / 2}, {0, -h}, {w, 0}, {0, h}, {0, h / 2}, {-w, h / 2}});
        path.addPolygon(t.map(arrow));
        path.closeSubpath();
        break;
    }
    case 9: {
        const int corners = 6;
        for (int i = 0; i < corners; ++i) {
            const qreal a = M_PI / 3 * i;
            const QPointF pt(b.center().x() + b.width() / 2 * std::cos(a),
                             b.center().y() + b.height() / 2 * std::sin(a));
            i ? path.lineTo(pt) : path.moveTo(pt);
        }
        path.closeSubpath();
        break;
    }
    case 10:
    case 11: {
        const int points = n % 14 == 10 ? 5 : 8;
        for (int i = 0; i < points * 2; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / points;
            const qreal rad = i % 2 ? 0.45 : 1.0;
            const QPointF pt(b.center().x() + rad * b.width() / 2 * std::cos(a),
                             b.center().y() + rad * b.height() / 2 * std::sin(a));
            i ? path.lineTo(pt) : path.moveTo(pt);
        }
        path.closeSubpath();
        break;
    }
    case 12:
        // a callout
        path.addRoundedRect(b.adjusted(0, 0, 0, -b.height() / 4), 2, 2);
        path.moveTo(b.left() + b.width() / 4, b.bottom() - b.height() / 4);
        path.lineTo(b.left() + b.width() / 6, b.bottom());
        path.lineTo(b.left() + b.width() / 2.5, b.bottom() - b.height() / 4);
        break;
    default:
        // a flow-chart document
        path.moveTo(b.topLeft());
        path.lineTo(b.topRight());
        path.lineTo(b.right(), b.bottom() - b.height() / 5);
        path.quadTo(b.center().x() + b.width() / 4, b.bottom() - b.height() / 2, b.center().x(),
                    b.bottom() - b.height() / 5);
        path.quadTo(b.center().x() - b.width() / 4, b.bottom() + b.height() / 8, b.left(),
                    b.bottom() - b.height() / 5);
        path.closeSubpath();
        break;
    }
    p.drawPath(path);
}

// A design theme: background, accent and title colours.
struct ThemeLook
{
    QColor back;
    QColor accent;
    QColor title;
};

ThemeLook themeLook(int n)
{
    static const ThemeLook looks[] = {
        {QColor(0xff, 0xff, 0xff), QColor(0x44, 0x72, 0xc4), QColor(0x26, 0x26, 0x26)},
        {QColor(0xf2, 0xf5, 0xe8), QColor(0x6a, 0x9a, 0x2a), QColor(0x3a, 0x5a, 0x14)},
        {QColor(0xff, 0xff, 0xff), QColor(0x1c, 0xad, 0xe4), QColor(0x1a, 0x4a, 0x6a)},
        {QColor(0x1b, 0x55, 0x5a), QColor(0xf7, 0xb6, 0x15), QColor(0xff, 0xff, 0xff)},
        {QColor(0xfa, 0xfa, 0xfa), QColor(0x1c, 0xad, 0x9e), QColor(0x20, 0x5a, 0x55)},
        {QColor(0xf4, 0xef, 0xe6), QColor(0xb7, 0x5d, 0x27), QColor(0x5a, 0x2e, 0x14)},
        {QColor(0x2b, 0x2b, 0x33), QColor(0xd7, 0x48, 0x4a), QColor(0xf0, 0xf0, 0xf0)},
        {QColor(0xfd, 0xf8, 0xf0), QColor(0x94, 0x6b, 0x3c), QColor(0x4a, 0x36, 0x20)},
        {QColor(0xd9, 0xb8, 0x8c), QColor(0x6b, 0x45, 0x22), QColor(0x3a, 0x24, 0x10)},
    };
    return looks[qAbs(n) % int(std::size(looks))];
}

void drawThemeCell(QPainter &p, const QRectF &r, int n, const QString &name)
{
    // A slide of the theme: "Aa" in its title colour, the theme's name under
    // it (a candidate picks a theme by its name), its accent bar below.
    const ThemeLook t = themeLook(n);
    const QRectF slide = r.adjusted(4, 4, -4, -4);
    const qreal bar = slide.height() / 7;
    p.fillRect(slide, t.back);
    p.fillRect(QRectF(slide.left(), slide.bottom() - bar, slide.width(), bar), t.accent);
    p.setPen(t.title);
    const QRectF face = slide.adjusted(0, 0, 0, -bar);
    if (name.isEmpty()) {
        p.setFont(uiFont(std::max(9.0, slide.height() * 0.36)));
        p.drawText(face, Qt::AlignCenter, QStringLiteral("Aa"));
    } else {
        p.setFont(uiFont(std::max(9.0, face.height() * 0.42)));
        p.drawText(face.adjusted(0, 0, 0, -face.height() * 0.4), Qt::AlignCenter,
                   QStringLiteral("Aa"));
        p.setFont(uiFont(10));
        drawCaption(p, face.adjusted(1, face.height() * 0.55, -1, 0),
                    Qt::AlignHCenter | Qt::AlignTop, name);
    }
    p.setPen(QColor(0xb0, 0xb0, 0xb0));
    p.drawRect(slide);
}

void drawCell(QPainter &p, const QRectF &r, names::Cell kind, int n, const QString &name, int seed)
{
    using names::Cell;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = r.adjusted(2, 2, -2, -2);
    const QColor frame(0xc8, 0xc8, 0xc8);
    switch (kind) {
    case Cell::Arrow:
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        drawCaption(p, r, Qt::AlignCenter, QStringLiteral("▸"));
        break;
    case Cell::Text:
        p.setPen(frame);
        p.setBrush(Qt::white);
        p.drawRect(inner);
        p.setPen(TextColour);
        p.setFont(
            uiFont(std::clamp(std::min(inner.height() * 0.45, inner.width() * 0.3), 9.0, 24.0)));
        drawCaption(p, inner, Qt::AlignCenter | Qt::TextWordWrap, name);
        break;
    case Cell::Palette:
    case Cell::Highlight: {
        static const QColor marker[] = {QColor(0xff, 0xff, 0x00), QColor(0x00, 0xff, 0x00),
                                        QColor(0x00, 0xff, 0xff), QColor(0xff, 0x00, 0xff),
                                        QColor(0x00, 0x00, 0xff), QColor(0xff, 0x00, 0x00),
                                        QColor(0x00, 0x00, 0x80), QColor(0x00, 0x80, 0x80),
                                        QColor(0x00, 0x80, 0x00), QColor(0x80, 0x00, 0x80)};
        const QColor c =
            kind == Cell::Palette ? paletteColour(n) : marker[n % 10].darker(n >= 10 ? 130 : 100);
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.setBrush(c);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        break;
    }
    case Cell::Layout: {
        const QRectF slide(inner.left() + 4, inner.top() + 3, inner.width() - 8,
                           (inner.width() - 8) * 0.56);
        p.setPen(QColor(0x9a, 0x9a, 0x9a));
        p.setBrush(Qt::white);
        p.drawRect(slide);
        p.setBrush(QColor(0xd8, 0xd8, 0xd8));
        p.setPen(Qt::NoPen);
        const qreal w = slide.width(), h = slide.height();
        const QPointF o = slide.topLeft();
        auto box = [&](qreal x, qreal y, qreal bw, qreal bh) {
            p.drawRect(QRectF(o.x() + x * w, o.y() + y * h, bw * w, bh * h));
        };
        switch (n % 11) {
        case 0:
            box(0.1, 0.3, 0.8, 0.2);
            box(0.2, 0.6, 0.6, 0.12);
            break;
        case 2:
            box(0.1, 0.4, 0.8, 0.2);
            break;
        case 3:
        case 4:
            box(0.1, 0.08, 0.8, 0.15);
            box(0.08, 0.32, 0.39, 0.58);
            box(0.53, 0.32, 0.39, 0.58);
            break;
        case 5:
            box(0.1, 0.08, 0.8, 0.15);
            break;
        case 6:
            break;
        case 7:
        case 8:
            box(0.08, 0.1, 0.3, 0.2);
            box(0.45, 0.1, 0.47, 0.8);
            break;
        default:
            box(0.1, 0.08, 0.8, 0.15);
            box(0.1, 0.3, 0.8, 0.6);
            break;
        }
        p.setPen(TextColour);
        p.setFont(uiFont(10));
        drawCaption(p,
                    QRectF(inner.left(), slide.bottom() + 1, inner.width(),
                           inner.bottom() - slide.bottom() - 1),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name);
        break;
    }
    case Cell::Shape:
        p.setPen(QPen(QColor(0x35, 0x5a, 0x8c), 1.2));
        p.setBrush(Qt::NoBrush);
        drawShapeGlyph(p, r, n);
        break;
    case Cell::QuickStyle:
    case Cell::Effect: {
        const QColor c = paletteColour(n % 7 + 3 > 9 ? 4 : n % 7 + 3);
        const int style = kind == Cell::Effect ? n % 6 : n / 7;
        const QRectF box = inner.adjusted(3, 3, -3, -3);
        if (style >= 4) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 60));
            p.drawRoundedRect(box.translated(2, 2), 3, 3);
        }
        QLinearGradient g(box.topLeft(), box.bottomLeft());
        g.setColorAt(0, style >= 2 ? c.lighter(130) : c);
        g.setColorAt(1, style >= 3 ? c.darker(120) : c);
        p.setPen(QPen(style == 0 ? c : c.darker(140), style == 0 ? 1.5 : 1));
        p.setBrush(style == 0 ? QBrush(Qt::white) : QBrush(g));
        p.drawRoundedRect(box, 3, 3);
        if (kind == Cell::QuickStyle) {
            p.setPen(style == 0 ? c.darker(120) : Qt::white);
            p.setFont(uiFont(std::max(8.0, box.height() * 0.4)));
            drawCaption(p, box, Qt::AlignCenter, QStringLiteral("Abc"));
        }
        break;
    }
    case Cell::WordArt: {
        static const QColor inks[] = {QColor(0xc0, 0x00, 0x00), QColor(0x44, 0x72, 0xc4),
                                      QColor(0xed, 0x7d, 0x31), QColor(0x70, 0xad, 0x47),
                                      QColor(0x00, 0x00, 0x00), QColor(0x70, 0x30, 0xa0),
                                      QColor(0xff, 0xc0, 0x00), QColor(0x44, 0x54, 0x6a),
                                      QColor(0x00, 0xb0, 0xf0), QColor(0xa5, 0xa5, 0xa5)};
        const QColor c = inks[(n + n / 10) % 10];
        QFont f = uiFont(inner.height() * 0.7, n % 3 == 0);
        QPainterPath text;
        text.addText(0, 0, f, QStringLiteral("A"));
        const QRectF tb = text.boundingRect();
        text.translate(inner.center() - tb.center());
        if (n % 5 == 4) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawPath(text.translated(1.5, 1.5));
        }
        QLinearGradient g(inner.topLeft(), inner.bottomLeft());
        g.setColorAt(0, c.lighter(n % 2 ? 140 : 100));
        g.setColorAt(1, c);
        p.setPen(n % 4 == 1 ? QPen(c.darker(160), 1) : QPen(Qt::NoPen));
        p.setBrush(n % 4 == 2 ? QBrush(Qt::white) : QBrush(g));
        if (n % 4 == 2)
            p.setPen(QPen(c, 1.2));
        p.drawPath(text);
        break;
    }
    case Cell::Theme:
        drawThemeCell(p, r, n, name);
        break;
    case Cell::Background: {
        const ThemeLook t = themeLook(0);
        QLinearGradient g(inner.topLeft(), n % 2 ? inner.bottomRight() : inner.bottomLeft());
        const int tone = n / 4;
        const QColor base = tone == 0 ? Qt::white : tone == 1 ? t.accent.lighter(170) : t.accent;
        g.setColorAt(0, base);
        g.setColorAt(1, n % 4 == 0 ? base : base.darker(100 + 12 * (n % 4)));
        p.setPen(QColor(0xb0, 0xb0, 0xb0));
        p.setBrush(g);
        p.drawRect(inner);
        if (!name.isEmpty()) {
            // the style's name on a light strip at the foot of the cell
            const QRectF foot(inner.left() + 1, inner.bottom() - 15, inner.width() - 2, 14);
            p.fillRect(foot, QColor(255, 255, 255, 210));
            p.setPen(TextColour);
            p.setFont(uiFont(10));
            drawCaption(p, foot, Qt::AlignCenter, name);
        }
        break;
    }
    case Cell::Transition: {
        // a slide turning into the next, then the effect's name
        const QRectF pic(inner.left() + inner.width() * 0.2, inner.top() + 3, inner.width() * 0.6,
                         inner.height() * 0.45);
        p.setPen(QColor(0x7a, 0x7a, 0x7a));
        p.setBrush(QColor(0xdd, 0xe8, 0xf6));
        p.drawRect(pic);
        p.setBrush(QColor(0x44, 0x72, 0xc4));
        const qreal part = 0.25 + 0.5 * ((n * 37) % 11) / 10.0;
        switch (n % 4) {
        case 0:
            p.drawRect(QRectF(pic.left(), pic.top(), pic.width() * part, pic.height()));
            break;
        case 1:
            p.drawRect(QRectF(pic.left(), pic.top(), pic.width(), pic.height() * part));
            break;
        case 2:
            p.drawEllipse(pic.center(), pic.width() * part / 2, pic.height() * part / 2);
            break;
        default:
            for (int i = 0; i < 3; ++i)
                p.drawRect(QRectF(pic.left(), pic.top() + i * pic.height() / 3, pic.width(),
                                  pic.height() / 6));
            break;
        }
        p.setPen(TextColour);
        p.setFont(uiFont(10));
        drawCaption(p,
                    QRectF(inner.left(), pic.bottom() + 2, inner.width(),
                           inner.bottom() - pic.bottom() - 2),
                    Qt::AlignHCenter | Qt::AlignTop, name);
        break;
    }
    case Cell::Icon: {
        static const QString glyphs[] = {QStringLiteral("☎"), QStringLiteral("✉"),
                                         QStringLiteral("☀"), QStringLiteral("♥"),
                                         QStringLiteral("✈"), QStringLiteral("☂")};
        p.setPen(QColor(0x35, 0x35, 0x35));
        p.setFont(uiFont(inner.height() * 0.6));
        drawCaption(p, inner, Qt::AlignCenter, glyphs[n % 6]);
        break;
    }
    case Cell::Symbol: {
        static const QString symbols =
            QStringLiteral("☆★○●◎◇◆□■△▲▽▼※→←↑↓〓＃＆＠§№℃°′″＄￥％‰±×÷≈≠≤≥∞∴♂♀");
        p.setPen(TextColour);
        p.setFont(uiFont(std::max(8.0, inner.height())));
        drawCaption(p, r, Qt::AlignCenter, symbols.mid(n % symbols.size(), 1));
        break;
    }
    case Cell::Effect3D:
    case Cell::Shadow:
    case Cell::Reflection:
    case Cell::Glow: {
        const QColor c = paletteColour(4);
        QRectF box = inner.adjusted(inner.width() * 0.2, inner.height() * 0.2, -inner.width() * 0.2,
                                    -inner.height() * 0.2);
        if (n == 0 && kind != Cell::Effect3D) {
            // "none" comes first
            p.setPen(QColor(0x9a, 0x9a, 0x9a));
            p.setBrush(Qt::white);
            p.drawRect(box);
            break;
        }
        if (kind == Cell::Shadow) {
            const qreal dx = (n % 3 - 1) * 3, dy = ((n / 3) % 3 - 1) * 3;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawRect(box.translated(dx, dy));
        } else if (kind == Cell::Glow) {
            const QColor g = paletteColour(3 + n % 7);
            const qreal size = 1.5 + (n / 6) * 1.5;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(g.red(), g.green(), g.blue(), 120));
            p.drawRoundedRect(box.adjusted(-size, -size, size, size), size, size);
        } else if (kind == Cell::Reflection) {
            box.translate(0, -inner.height() * 0.12);
            QLinearGradient fade(box.bottomLeft(), box.bottomLeft() + QPointF(0, box.height()));
            fade.setColorAt(0, QColor(c.red(), c.green(), c.blue(), 110 - (n % 3) * 25));
            fade.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(fade);
            p.drawRect(box.translated(0, box.height() + 1 + n / 3));
        }
        QLinearGradient g(box.topLeft(), box.bottomRight());
        g.setColorAt(0, kind == Cell::Effect3D ? c.lighter(110 + (n % 4) * 15) : c);
        g.setColorAt(1, kind == Cell::Effect3D ? c.darker(110 + (n % 5) * 10) : c);
        p.setPen(c.darker(130));
        p.setBrush(g);
        if (kind == Cell::Effect3D && n % 3 == 2) {
            QTransform t;
            t.translate(box.center().x(), box.center().y());
            t.shear(0.25 * ((n % 5) - 2) / 2.0, 0);
            p.drawPolygon(t.map(QPolygonF(box.translated(-box.center()))));
        } else {
            p.drawRect(box);
        }
        break;
    }
    case Cell::Gradient:
    case Cell::Texture: {
        const QColor c = paletteColour(3 + n % 7 + (n / 7 % 2 ? 10 : 0));
        if (kind == Cell::Gradient) {
            QLinearGradient g(inner.topLeft(), n % 4 == 0   ? inner.topRight()
                                               : n % 4 == 1 ? inner.bottomLeft()
                                                            : inner.bottomRight());
            g.setColorAt(0, c.lighter(160));
            g.setColorAt(1, c.darker(n / 9 ? 140 : 100));
            p.setBrush(g);
        } else {
            static const Qt::BrushStyle styles[] = {Qt::Dense4Pattern,    Qt::Dense6Pattern,
                                                    Qt::DiagCrossPattern, Qt::CrossPattern,
                                                    Qt::BDiagPattern,     Qt::Dense5Pattern};
            p.setPen(Qt::NoPen);
            p.setBrush(c.lighter(150));
            p.drawRect(inner);
            p.setBrush(QBrush(c.darker(120), styles[n % 6]));
        }
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.drawRect(inner);
        break;
    }
    case Cell::TableGrid:
        p.setPen(QColor(0xa8, 0xa8, 0xa8));
        p.setBrush(Qt::white);
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        break;
    case Cell::Swatch: {
        const QColor c = QColor::fromHsv((n * 29 + seed * 11) % 360, 60, 225);
        p.setPen(frame);
        p.setBrush(c);
        p.drawRect(inner);
        break;
    }
    }
    p.restore();
}

// The entries of a panel in item order, each with its ordinal among the
// list entries or among the cells.
struct Entry
{
    layoutsource::HotSpot spot;
    bool cell = false;
    int ordinal = 0;
    // Where the entry is drawn in the panel, pixels: its hot spot, but a
    // list's entries share one left edge and end at the panel's right edge.
    QRectF drawn;
    // Where its text starts from that edge (0: by its own pictogram): the
    // texts of a list whose entries carry pictograms start after the widest.
    qreal gutter = 0;
};

// The width a panel is drawn at, pixels: around its items, or that of the
// box its list drops down from.
int panelWidth(int key, const QList<layoutsource::HotSpot> &items)
{
    if (const int box = popupListWidth(key))
        return box;
    int right = 0;
    for (const auto &h : items) {
        if (h.twips.width() <= 0 || h.twips.left() < 0 || h.twips.top() < 0)
            continue;
        right = std::max(right, h.twips.right() + 1);
    }
    return std::max(120, int(std::ceil((right + 30) / 15.0)));
}

// The list entries of a panel that stand in one column (each overlapping
// every other across) are drawn from one left edge, the rightmost of their
// hot spots' (an entry's hot spot may start further left than the others',
// its text does not), and no further right than the panel.
void alignListColumn(QList<Entry> &entries, int width)
{
    qreal left = -1;
    qreal minRight = 1e9;
    for (const Entry &e : entries) {
        if (e.cell)
            continue;
        left = std::max(left, e.drawn.left());
        minRight = std::min(minRight, e.drawn.right());
    }
    const bool column = left >= 0 && left < minRight;
    qreal gutter = 0;
    for (const Entry &e : entries)
        if (!e.cell && e.drawn.height() >= 30) // drawn with a pictogram (drawEntry)
            gutter = std::max(gutter, std::min(18.0, e.drawn.height() - 6) + 10);
    for (Entry &e : entries) {
        if (e.cell)
            continue;
        if (column) {
            e.drawn.setLeft(left);
            e.gutter = gutter;
        }
        e.drawn.setRight(std::min(e.drawn.right(), width - 1.0));
    }
}

QList<Entry> entriesOf(const QList<layoutsource::HotSpot> &items, int key)
{
    QList<layoutsource::HotSpot> sorted;
    for (const auto &h : items) {
        if (h.twips.width() > 0 && h.twips.left() >= 0 && h.twips.top() >= 0)
            sorted.append(h);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.index < b.index; });
    QList<Entry> entries;
    int cells = 0;
    int rows = 0;
    for (const auto &h : sorted) {
        // The File menu's entries are all of one kind but its two arrows.
        const bool cell = key == 86 ? h.index >= 12 : isCell(h.twips);
        entries.append({h, cell, cell ? cells++ : rows++, px(h.twips)});
    }
    alignListColumn(entries, panelWidth(key, items));
    return entries;
}

void drawEntryIcon(QPainter &p, const QRectF &r, const QString &caption, int seed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xb4, 0xb4, 0xb4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const QRectF inner =
        r.adjusted(r.width() * 0.18, r.height() * 0.18, -r.width() * 0.18, -r.height() * 0.18);
    const QColor shape = paletteColour(4);
    // soft edges of a size: the larger, the wider the fade
    static const QRegularExpression points(QStringLiteral("^(\\d+(?:\\.\\d+)?) 磅$"));
    const QRegularExpressionMatch size = points.match(caption);
    if (size.hasMatch() || caption == QStringLiteral("无柔化边缘") ||
        caption == QStringLiteral("柔化边缘")) {
        const qreal pt = size.hasMatch()                         ? size.captured(1).toDouble()
                         : caption == QStringLiteral("柔化边缘") ? 10
                                                                 : 0;
        const QRectF disc = inner.adjusted(-1, -1, 1, 1);
        if (pt == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(shape);
            p.drawEllipse(disc);
        } else {
            drawSoftDisc(p, disc, shape, std::min(0.9, 0.1 + 0.8 * std::sqrt(pt / 50)));
        }
        p.restore();
        return;
    }
    // the effects of the shape effect menu, as their galleries draw them
    static const QHash<QString, names::Cell> effects = {
        {QStringLiteral("预设"), names::Cell::Effect3D},
        {QStringLiteral("阴影"), names::Cell::Shadow},
        {QStringLiteral("映像"), names::Cell::Reflection},
        {QStringLiteral("发光"), names::Cell::Glow},
        {QStringLiteral("棱台"), names::Cell::Effect3D},
        {QStringLiteral("三维旋转"), names::Cell::Effect3D},
    };
    const auto effect = effects.constFind(caption);
    if (effect != effects.constEnd()) {
        // a variant that shows the effect plainly in so small a picture
        const int variant = caption == QStringLiteral("三维旋转") ? 5
                            : caption == QStringLiteral("棱台")   ? 1
                            : caption == QStringLiteral("阴影")   ? 8
                                                                  : 4;
        drawCell(p, r.adjusted(-2, -2, 2, 2), *effect, variant, QString(), seed);
        p.restore();
        return;
    }
    // anything else: a small coloured figure, one of a few by the entry
    const QColor c = iconColour(seed);
    p.setPen(c.darker(130));
    p.setBrush(c);
    switch (qAbs(seed) % 5) {
    case 0:
        p.drawEllipse(inner);
        break;
    case 1:
        p.drawRect(inner);
        break;
    case 2: {
        const QPolygonF triangle{QPointF(inner.center().x(), inner.top()), inner.bottomRight(),
                                 inner.bottomLeft()};
        p.drawPolygon(triangle);
        break;
    }
    case 3: {
        const QPolygonF diamond{
            QPointF(inner.center().x(), inner.top()), QPointF(inner.right(), inner.center().y()),
            QPointF(inner.center().x(), inner.bottom()), QPointF(inner.left(), inner.center().y())};
        p.drawPolygon(diamond);
        break;
    }
    default:
        p.setPen(QPen(c, std::max(1.5, inner.height() / 6)));
        for (int i = 0; i < 3; ++i) {
            const qreal y = inner.top() + inner.height() * (0.15 + i * 0.35);
            p.drawLine(QPointF(inner.left(), y),
                       QPointF(inner.right() - (i == 2) * inner.width() / 3, y));
        }
        break;
    }
    p.restore();
}

} // namespace

QImage entryIcon(const QString &caption, int seed, int size)
{
    QImage image(std::max(1, size), std::max(1, size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawEntryIcon(p, QRectF(0, 0, image.width(), image.height()), caption, seed);
    return image;
}

namespace {

void drawEntry(QPainter &p, const Entry &e, int key, bool subMenu)
{
    const QRectF r = e.drawn;
    if (e.cell) {
        drawCell(p, r, names::cellKind(key, subMenu), e.ordinal,
                 names::cellText(key, subMenu, e.ordinal), key);
        return;
    }
    QString text = names::listText(key, subMenu, e.ordinal);
    const bool opens = text.endsWith(QStringLiteral(" ▸"));
    if (opens)
        text.chop(2);
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal icon = std::min(18.0, r.height() - 6);
    const bool withIcon = r.height() >= 30;
    if (withIcon)
        p.drawImage(QPointF(r.left() + 4, r.center().y() - icon / 2),
                    entryIcon(text, e.spot.index + key, int(std::lround(icon))));
    const QRectF textRect = r.adjusted(e.gutter > 0 ? e.gutter
                                       : withIcon   ? icon + 10
                                                    : 6,
                                       0, opens ? -14 : -4, 0);
    // A caption wider than its entry is set smaller, never cut off.
    qreal size = 12;
    while (size > 8 && QFontMetricsF(uiFont(size)).horizontalAdvance(text) > textRect.width())
        size -= 1;
    p.setPen(TextColour);
    p.setFont(uiFont(size));
    drawCaption(p, textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
    if (opens) {
        p.setFont(uiFont(11));
        drawCaption(p, QRectF(r.right() - 14, r.top(), 12, r.height()), Qt::AlignCenter,
                    QStringLiteral("▸"));
    }
    p.restore();
}

void drawPanelItems(QImage &image, const QList<layoutsource::HotSpot> &items, int key, bool subMenu)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Entry &e : entriesOf(items, key))
        drawEntry(p, e, key, subMenu);
}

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

QList<Face> faces()
{
    return {
        {QString(), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("fonts-wqy-microhei")},
        {QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"),
         QStringLiteral("fonts-arphic-uming")},
        {QStringLiteral("黑体"), QStringLiteral("WenQuanYi Zen Hei"),
         QStringLiteral("fonts-wqy-zenhei")},
        {QStringLiteral("楷体"), QStringLiteral("AR PL UKai CN"),
         QStringLiteral("fonts-arphic-ukai")},
    };
}

QString faceFamily(const QString &kind)
{
    const QList<Face> all = faces();
    for (const Face &f : all)
        if (f.kind == kind)
            return f.family;
    return all.first().family;
}

QStringList missingFaces(const QStringList &installed)
{
    QStringList missing;
    for (const Face &f : faces())
        if (!installed.contains(f.family, Qt::CaseInsensitive))
            missing << QStringLiteral("%1 (%2, Debian package %3)")
                           .arg(f.family, f.kind.isEmpty() ? QStringLiteral("界面") : f.kind,
                                f.package);
    return missing;
}

QFont uiFont(qreal pixelSize, bool bold)
{
    QFont f(faceFamily(QString()));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont slideFont(const QString &kind, qreal pixelSize, bool bold)
{
    QFont f = uiFont(pixelSize, bold);
    f.setFamily(faceFamily(kind.isEmpty() ? QStringLiteral("宋体") : kind));
    return f;
}

QFont titleFont(const Scene &s)
{
    return slideFont(s.titleFont, s.titleSize, s.titleBold);
}

QString tabName(int ribbonTab)
{
    return names::tabName(ribbonTab);
}

QString toolLabel(int toolId)
{
    return names::toolLabel(toolId);
}

QStringList cutRibbonCaptions()
{
    QStringList cut;
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}) {
        for (const auto &h : layoutsource::tabHotSpots(tab)) {
            const QRectF r = px(h.twips);
            const int toolId = tab * 100 + h.index;
            const QString label = toolLabel(toolId);
            if (r.width() <= 0 || r.height() <= 0 || label.isEmpty() ||
                ribbonLook(r, toolId, label) != RibbonLook::Small)
                continue;
            if (!smallCaption(r, label).fits)
                cut << QStringLiteral("%1 %2").arg(toolId).arg(label);
        }
    }
    return cut;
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

QList<CaptionLine> ribbonCaptionLines(int ribbonTab)
{
    QList<CaptionLine> lines;
    QList<CaptionLine> *before = s_lines;
    s_lines = &lines;
    QImage image(WindowWidth, StripHeight, QImage::Format_RGB32);
    QPainter p(&image);
    drawRibbonBody(p, ribbonTab);
    p.end();
    s_lines = before;
    return lines;
}

QList<GroupSpan> ribbonGroups(int ribbonTab)
{
    return groupSpans(ribbonTab, layoutsource::tabHotSpots(ribbonTab));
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

namespace {

// Section captions of a drop-down, drawn in the gaps the layout leaves
// above groups of entries.
QStringList sectionHeaders(int key)
{
    switch (key) {
    case 107:
        return {QStringLiteral("主题字体"), QStringLiteral("所有字体")};
    case 204:
        return {QStringLiteral("插入表格")};
    case 102:
    case 2006:
        return {QStringLiteral("粘贴选项：")};
    case 125:
    case 152:
    case 156:
    case 1121:
    case 1126:
    case 1128:
    case 1130:
        return {QStringLiteral("主题颜色"), QStringLiteral("标准色")};
    case 412:
        // the gallery's fourth group of rows stands apart as well
        return {QStringLiteral("细微型"), QStringLiteral("华丽型"), QStringLiteral("动态内容"),
                QStringLiteral("其他")};
    case 615:
        // the list stands a row below the panel's top
        return {QStringLiteral("开始方式")};
    case 314:
        return {QStringLiteral("此演示文稿"), QStringLiteral("内置")};
    case 117:
    case 133:
        return {QStringLiteral("默认主题")};
    case 136:
    case 207:
        return {QStringLiteral("最近使用的形状"), QStringLiteral("线条"),
                QStringLiteral("矩形"),           QStringLiteral("基本形状"),
                QStringLiteral("箭头总汇"),       QStringLiteral("公式形状"),
                QStringLiteral("流程图"),         QStringLiteral("星与旗帜"),
                QStringLiteral("标注"),           QStringLiteral("动作按钮")};
    case 155:
    case 1115:
        return {QStringLiteral("主题样式"), QStringLiteral("预设")};
    default:
        return {};
    }
}

void drawSectionHeaders(QImage &image, const QList<layoutsource::HotSpot> &items, int key)
{
    const QStringList headers = sectionHeaders(key);
    if (headers.isEmpty())
        return;
    // Rows in top order: a gap of a row's height or more above one holds a caption.
    QList<QRectF> rows;
    for (const auto &h : items) {
        if (h.twips.width() > 0 && h.twips.left() >= 0 && h.twips.top() >= 0)
            rows.append(px(h.twips));
    }
    std::sort(rows.begin(), rows.end(),
              [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    QPainter p(&image);
    p.setFont(uiFont(12, true));
    qreal above = 0;
    int next = 0;
    for (const QRectF &r : rows) {
        if (next < headers.size() && r.top() - above >= std::min(r.height(), 18.0)) {
            const QRectF band(1, above + 1, image.width() - 2, r.top() - above - 1);
            p.fillRect(band, QColor(0xee, 0xee, 0xee));
            p.setPen(TextColour);
            drawCaption(p, band.adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        headers[next++]);
        }
        above = std::max(above, r.bottom());
    }
}

} // namespace

int popupListWidth(int key)
{
    // The underline-style list's entries are fixed 7200 twips wide and the
    // demonstration aims at their middles: the list is drawn as wide as
    // its entries until its box can be made as wide.
    Q_UNUSED(key);
    return 0;
}

QImage level1Panel(int key, const QList<layoutsource::HotSpot> &items, QStringList *captions)
{
    const Captions collect(captions);
    // A drop-down of effect options lists what the effect offers and ends
    // there: rows its layout has beyond them lie outside the panel.
    QList<layoutsource::HotSpot> shown = items;
    int cut = 0; // where the first row left out begins, in pixels (0: none)
    if (key == 402 || key == 612) {
        shown.clear();
        for (const Entry &e : entriesOf(items, key)) {
            if (e.cell || e.ordinal < names::listCount(key, false))
                shown.append(e.spot);
            else if (cut == 0)
                cut = e.spot.twips.top() / 15;
        }
    }
    QImage image = panelImage(key, shown);
    if (cut > 0 && cut < image.height()) {
        // not a pixel of a row left out stays in reach
        image = image.copy(0, 0, image.width(), cut);
        QPainter p(&image);
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.drawLine(0, cut - 1, image.width() - 1, cut - 1);
    }
    if (key == 86) {
        // the File menu: an accent column on the left like a backstage list
        QPainter p(&image);
        p.fillRect(QRect(0, 0, 5, image.height()), Accent);
    }
    drawPanelItems(image, shown, key, false);
    drawSectionHeaders(image, shown, key);
    if (key == UnderlineStyleList) {
        // the box shows "(无)", the list's first entry, when it drops down
        const QImage mark = itemMark(key, items, 1);
        for (const auto &h : items)
            if (h.index == 1 && !mark.isNull())
                QPainter(&image).drawImage(px(h.twips).topLeft(), mark);
    }
    return image;
}

QImage level2Panel(int key, const QList<layoutsource::HotSpot> &items, QStringList *captions)
{
    const Captions collect(captions);
    QImage image = panelImage(key, items);
    drawPanelItems(image, items, key, true);
    return image;
}

namespace {

void drawSlideContent(QPainter &p, const QRectF &slide, const Scene &s, qreal scale, bool editing);

// One entry of a drop-down drawn alone, on a background of its own.
QImage entryPicture(int key, const Entry &e, const QColor &fill, const QColor &line,
                    bool subMenu = false)
{
    // The picture stands at the entry's hot spot; the entry is lit where it
    // is drawn (a list's entries from their common left edge), the panel
    // shows through before that.
    const QPointF origin = px(e.spot.twips).topLeft();
    const QRectF band = e.drawn.translated(-origin);
    QImage image(std::max(1, int(std::ceil(band.right()))),
                 std::max(1, int(std::ceil(band.bottom()))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(band, fill);
    Entry local = e;
    local.drawn = band;
    drawEntry(p, local, key, subMenu);
    p.setPen(QPen(line, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(band.adjusted(1, 1, -1, -1));
    return image;
}

std::optional<Entry> entryAt(int key, const QList<layoutsource::HotSpot> &items, int item)
{
    for (const Entry &e : entriesOf(items, key)) {
        if (e.spot.index == item)
            return e;
    }
    return std::nullopt;
}

} // namespace

bool previewsEntries(int key)
{
    // the theme gallery, the background styles, the transition gallery and
    // the effect options of transitions and animations
    return key == 314 || key == 318 || key == 402 || key == 412 || key == 612;
}

QImage itemMark(int key, const QList<layoutsource::HotSpot> &items, int item)
{
    const std::optional<Entry> e = entryAt(key, items, item);
    if (!e)
        return {};
    // Neither the pointer's look nor the pressed one: a quiet frame and a
    // tick, as a gallery shows the choice in force.
    QImage image = entryPicture(key, *e, CurrentFill, CurrentLine);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal size = std::min(12.0, image.height() - 6.0);
    const QRectF badge(image.width() - size - 3, e->cell ? 3 : (image.height() - size) / 2, size,
                       size);
    p.setPen(Qt::NoPen);
    p.setBrush(CurrentLine);
    p.drawEllipse(badge);
    QPainterPath tick;
    tick.moveTo(badge.left() + size * 0.25, badge.top() + size * 0.52);
    tick.lineTo(badge.left() + size * 0.43, badge.top() + size * 0.70);
    tick.lineTo(badge.left() + size * 0.76, badge.top() + size * 0.32);
    p.setPen(QPen(Qt::white, std::max(1.2, size / 7)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return image;
}

QString itemName(int key, const QList<layoutsource::HotSpot> &items, int item)
{
    const std::optional<Entry> e = entryAt(key, items, item);
    if (!e)
        return {};
    return e->cell ? names::cellText(key, false, e->ordinal)
                   : names::listText(key, false, e->ordinal);
}

int itemNamed(int key, const QList<layoutsource::HotSpot> &items, const QString &name)
{
    for (const Entry &e : entriesOf(items, key))
        if (itemName(key, items, e.spot.index) == name)
            return e.spot.index;
    return 0;
}

QImage itemPreview(int key, const QList<layoutsource::HotSpot> &items, int item)
{
    const std::optional<Entry> e = entryAt(key, items, item);
    if (!e)
        return {};
    // The entry lit under the pointer and nothing more: the editor shows a
    // choice's preview on the slide itself and leaves the gallery clear,
    // while a picture of the drop-down can only cover the drop-down.
    return entryPicture(key, *e, HoverFill, HoverLine);
}

QImage itemHighlight(const QRect &twips)
{
    // a frame only: the colour or picture of the cell shows through
    const QRectF r = px(twips);
    QImage image(std::max(1, int(std::ceil(r.width()))), std::max(1, int(std::ceil(r.height()))),
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(HoverLine, 2));
    p.drawRect(QRectF(1, 1, image.width() - 2, image.height() - 2));
    return image;
}

QImage itemHover(int key, const QList<layoutsource::HotSpot> &items, int item, bool subMenu)
{
    if (!subMenu && previewsEntries(key)) {
        const QImage preview = itemPreview(key, items, item);
        if (!preview.isNull())
            return preview;
    }
    const std::optional<Entry> e = entryAt(key, items, item);
    if (!e) {
        // an item the panel keeps out of sight
        for (const auto &h : items)
            if (h.index == item)
                return itemHighlight(h.twips);
        return {};
    }
    if (key == 204 && !subMenu && item <= 80) {
        // The table grid lights every cell from its first to the pointed
        // one; the window shows this picture at the first cell.
        QRectF range;
        for (const Entry &c : entriesOf(items, key)) {
            if (c.spot.index == 1)
                range.setTopLeft(px(c.spot.twips).topLeft());
            if (c.spot.index == item)
                range.setBottomRight(px(c.spot.twips).bottomRight());
        }
        QImage image(std::max(1, int(std::ceil(range.width()))),
                     std::max(1, int(std::ceil(range.height()))), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(HoverLine);
        p.setBrush(HoverFill);
        for (const Entry &c : entriesOf(items, key)) {
            const QRectF cell = px(c.spot.twips);
            if (c.spot.index <= 80 && range.contains(cell.center()))
                p.drawRect(cell.translated(-range.topLeft()).adjusted(1.5, 1.5, -1.5, -1.5));
        }
        return image;
    }
    if (e->cell)
        return itemHighlight(e->spot.twips);
    // a menu entry is drawn again, lit, so its caption stays as sharp as
    // the other entries'
    return entryPicture(key, *e, HoverFill, HoverLine, subMenu);
}

namespace {

void drawMark(QPainter &p, const Mark &m)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = m.px;
    switch (m.kind) {
    case Mark::Button:
        p.setPen(QColor(0x9a, 0x9a, 0x9a));
        p.setBrush(QColor(0xf0, 0xf0, 0xf0));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        drawCaption(p, r, Qt::AlignCenter, m.text);
        break;
    case Mark::Box:
        p.setPen(QColor(0x8a, 0x8a, 0x8a));
        p.setBrush(Qt::white);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        drawCaption(p, r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, m.text);
        break;
    case Mark::Label:
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        drawCaption(p, r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, m.text);
        break;
    case Mark::Menu: {
        const QStringList lines = m.text.split(u'|');
        p.setPen(QColor(0x9a, 0x9a, 0x9a));
        p.setBrush(QColor(0xfa, 0xfa, 0xfa));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(uiFont(12));
        const qreal row = 24;
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF line(r.left(), r.top() + 3 + i * row, r.width(), row);
            if (lines[i] == QStringLiteral("-")) {
                p.setPen(Frame);
                p.drawLine(QPointF(line.left() + 26, line.center().y()),
                           QPointF(line.right() - 4, line.center().y()));
                continue;
            }
            p.setPen(TextColour);
            drawCaption(p, line.adjusted(28, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, lines[i]);
        }
        break;
    }
    case Mark::Tooltip:
        p.setPen(QColor(0x76, 0x76, 0x76));
        p.setBrush(QColor(0xff, 0xff, 0xe8));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        drawCaption(p, r.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    m.text);
        break;
    case Mark::Dashed:
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(uiFont(11));
        drawCaption(p, r, Qt::AlignCenter, m.text);
        break;
    case Mark::Selection:
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.setPen(QColor(0x50, 0x50, 0x50));
        p.setBrush(Qt::white);
        for (const QPointF &c :
             {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
              QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()),
              QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())})
            p.drawEllipse(c, 3.5, 3.5);
        break;
    case Mark::Shape: {
        const QColor fill = m.text.contains(QStringLiteral("圆"))   ? QColor(0x4f, 0x9d, 0xd9)
                            : m.text.contains(QStringLiteral("星")) ? QColor(0xf0, 0xb4, 0x2a)
                                                                    : QColor(0x6a, 0xb0, 0x4c);
        if (m.text.contains(QStringLiteral("阴影"))) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 80));
            p.drawRect(r.translated(5, 5));
        }
        p.setPen(m.line.isValid() ? QPen(m.line, 3) : QPen(fill.darker(140)));
        p.setBrush(fill);
        if (m.text.contains(QStringLiteral("柔化"))) {
            // soft edges: the colour fades out towards the outline
            drawSoftDisc(p, r, fill, 0.28, 7);
        } else if (m.text.contains(QStringLiteral("圆")))
            p.drawEllipse(r);
        else if (m.text.contains(QStringLiteral("星"))) {
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                const qreal a = -M_PI / 2 + i * M_PI / 5;
                const qreal rad = (i % 2 ? 0.45 : 1.0) * std::min(r.width(), r.height()) / 2;
                const QPointF pt(r.center().x() + rad * std::cos(a),
                                 r.center().y() + rad * std::sin(a));
                if (i == 0)
                    star.moveTo(pt);
                else
                    star.lineTo(pt);
            }
            star.closeSubpath();
            p.drawPath(star);
        } else
            p.drawRect(r);
        break;
    }
    case Mark::Photo:
        p.drawImage(r, photo(m.px.size(), m.text.toInt()));
        break;
    case Mark::List: {
        p.setPen(QColor(0x8a, 0x8a, 0x8a));
        p.setBrush(Qt::white);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(uiFont(12));
        const QStringList entries = m.text.split(u'|');
        const qreal row = 20;
        for (int i = 0; i < entries.size() && (i + 1) * row <= r.height(); ++i) {
            QString e = entries[i];
            const QRectF line(r.left() + 1, r.top() + 1 + i * row, r.width() - 2, row);
            if (e.startsWith(u'*')) {
                e.remove(0, 1);
                p.fillRect(line, QColor(0x33, 0x66, 0xcc));
                p.setPen(Qt::white);
            } else {
                p.setPen(TextColour);
            }
            drawCaption(p, line.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, e);
        }
        break;
    }
    case Mark::Table: {
        // the default table style: a dark header row, banded rows below
        const QStringList size = m.text.split(u'×');
        const int columns = std::max(1, size.value(0).toInt());
        const int rows = std::max(1, size.value(1).toInt());
        const qreal w = r.width() / columns;
        const qreal h = r.height() / rows;
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int row = 0; row < rows; ++row) {
            const QColor band = row == 0  ? QColor(0x44, 0x72, 0xc4)
                                : row % 2 ? QColor(0xcf, 0xd5, 0xea)
                                          : QColor(0xe9, 0xeb, 0xf5);
            p.fillRect(QRectF(r.left(), r.top() + row * h, r.width(), h), band);
        }
        p.setPen(QPen(Qt::white, 1));
        for (int c = 1; c < columns; ++c)
            p.drawLine(QPointF(r.left() + c * w, r.top()), QPointF(r.left() + c * w, r.bottom()));
        for (int row = 1; row < rows; ++row)
            p.drawLine(QPointF(r.left(), r.top() + row * h), QPointF(r.right(), r.top() + row * h));
        break;
    }
    case Mark::Tag:
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(QColor(0xee, 0xee, 0xee));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(TextColour);
        p.setFont(uiFont(10));
        drawCaption(p, r, Qt::AlignCenter, m.text);
        break;
    case Mark::Comment: {
        QPainterPath bubble;
        bubble.addRoundedRect(r.adjusted(0, 0, 0, -r.height() / 4), 3, 3);
        bubble.moveTo(r.left() + r.width() / 4, r.bottom() - r.height() / 4);
        bubble.lineTo(r.left() + r.width() / 5, r.bottom());
        bubble.lineTo(r.left() + r.width() / 2, r.bottom() - r.height() / 4);
        p.setPen(QColor(0xb0, 0x8a, 0x20));
        p.setBrush(QColor(0xff, 0xe6, 0x99));
        p.drawPath(bubble.simplified());
        p.setPen(TextColour);
        p.setFont(uiFont(10));
        drawCaption(p, r.adjusted(0, 0, 0, -r.height() / 4), Qt::AlignCenter, m.text);
        break;
    }
    }
    p.restore();
}

// The background of a slide: the theme's colour, or one of the background
// styles, or the plain look's light gradient.
void drawSlideBackground(QPainter &p, const QRectF &whole, const Scene &s)
{
    if (s.background > 0) {
        const int n = s.background - 1;
        const ThemeLook t = themeLook(s.theme);
        const int tone = n / 4;
        const QColor base = tone == 0 ? Qt::white : tone == 1 ? t.accent.lighter(170) : t.accent;
        QLinearGradient g(whole.topLeft(), n % 2 ? whole.bottomRight() : whole.bottomLeft());
        g.setColorAt(0, base);
        g.setColorAt(1, n % 4 == 0 ? base : base.darker(100 + 12 * (n % 4)));
        p.fillRect(whole, g);
    } else if (s.theme > 0) {
        p.fillRect(whole, themeLook(s.theme).back);
    } else {
        QLinearGradient g(0, 0, 0, 270);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xee, 0xf3, 0xf8));
        p.fillRect(whole, g);
    }
    p.fillRect(QRectF(0, 262, 480, 8),
               s.theme > 0 ? themeLook(s.theme).accent : QColor(0x2b, 0x57, 0x9a));
}

// Objects that stand on the slide itself.
bool isSlideObject(const Mark &m)
{
    return m.kind == Mark::Shape || m.kind == Mark::Photo || m.kind == Mark::Box ||
           m.kind == Mark::Comment || m.kind == Mark::Table;
}

// Marks drawn over a view that shows the slide only in miniature or at
// another scale (a slide show, the sorter): the slide's own objects are
// drawn with the slide, the rest at its place on the window.
bool drawnOverTheWindow(const Mark &m)
{
    return !m.lifted && (!isSlideObject(m) || !geo::slide().intersects(m.px));
}

// The title's box in slide pixels (480 x 270). A slide holding only its
// title has it in the middle; a slide with text or objects on it keeps it at
// the top, clear of them.
QRectF slideTitleBox(const Scene &s)
{
    bool objects = false;
    for (const Mark &m : s.marks)
        objects = objects || (isSlideObject(m) && geo::slide().intersects(m.px));
    return s.showBody || objects ? QRectF(30, 22, 420, 60) : QRectF(30, 80, 420, 80);
}

// The selection colour behind the part of a line of text that is selected:
// the line starts at the left of `start`, whose y is the line's middle.
void markSelectedText(QPainter &p, const QString &line, const QString &selected,
                      const QPointF &start, const QFontMetricsF &m)
{
    const int at = selected.isEmpty() ? -1 : int(line.indexOf(selected));
    if (at < 0)
        return;
    const qreal left = start.x() + m.horizontalAdvance(line.left(at));
    const qreal width = m.horizontalAdvance(selected);
    p.fillRect(QRectF(left, start.y() - m.height() / 2, width, m.height()),
               QColor(0xb4, 0xd2, 0xf5));
}

void drawSlideContent(QPainter &p, const QRectF &slide, const Scene &s, qreal scale, bool editing)
{
    p.save();
    p.translate(slide.topLeft());
    p.scale(scale, scale);
    const QRectF whole(0, 0, 480, 270);
    drawSlideBackground(p, whole, s);
    const QColor titleColour = s.theme > 0 ? themeLook(s.theme).title : QColor(0x1f, 0x3a, 0x60);
    const QColor textColour = s.bodyColor.isValid() ? s.bodyColor
                              : s.theme > 0         ? themeLook(s.theme).title
                                                    : QColor(0x30, 0x30, 0x30);
    const QRectF title = slideTitleBox(s);
    const QRectF body(30, 94, 420, 150);
    if (s.showTitle && !(editing && s.titleInAnswerBox)) {
        if (s.title.isEmpty()) {
            if (editing) {
                p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1, Qt::DashLine));
                p.drawRect(title);
                p.setPen(QColor(0x8a, 0x8a, 0x8a));
                p.setFont(slideFont(QString(), 24));
                drawCaption(p, title, Qt::AlignCenter, QStringLiteral("单击此处添加标题"));
            }
        } else {
            const QFont f = titleFont(s);
            p.setPen(titleColour);
            p.setFont(f);
            const QFontMetricsF m(f);
            const qreal left = title.center().x() - m.horizontalAdvance(s.title) / 2;
            markSelectedText(p, s.title, s.selectedText, QPointF(left, title.center().y()), m);
            drawCaption(p, title, Qt::AlignCenter, s.title);
        }
        if (s.titleSelected && editing) {
            Mark m{Mark::Selection, title.toRect(), {}};
            drawMark(p, m);
        }
    }
    if (s.showBody) {
        if (s.body.isEmpty()) {
            if (editing) {
                p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1, Qt::DashLine));
                p.drawRect(body);
                p.setPen(QColor(0x8a, 0x8a, 0x8a));
                p.setFont(slideFont(QString(), 16));
                drawCaption(p, body.adjusted(16, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                            QStringLiteral("• 单击此处添加文本"));
            }
        } else {
            QFont f = slideFont(QString(), 16);
            f.setItalic(s.bodyItalic);
            p.setPen(textColour);
            p.setFont(f);
            const QFontMetricsF m(f);
            for (int i = 0; i < s.body.size(); ++i) {
                const QString line = QStringLiteral("• ") + s.body[i];
                const QRectF at = body.adjusted(16, 8 + i * 28, 0, 0);
                markSelectedText(p, line, s.selectedText,
                                 QPointF(at.left(), at.top() + m.height() / 2), m);
                drawCaption(p, at, Qt::AlignLeft | Qt::AlignTop, line);
            }
        }
        if (s.bodySelected && editing) {
            Mark m{Mark::Selection, body.toRect(), {}};
            drawMark(p, m);
        }
    }
    if (!s.footer.isEmpty()) {
        p.setPen(QColor(0x6a, 0x6a, 0x6a));
        p.setFont(slideFont(QString(), 12));
        drawCaption(p, QRectF(30, 242, 420, 18), Qt::AlignCenter, s.footer);
    }
    if (!editing) {
        // A miniature shows the objects placed on the slide too (the
        // canvas draws them itself, with everything else over the window).
        p.setClipRect(whole);
        p.translate(-geo::slide().topLeft());
        for (const Mark &m : s.marks) {
            if (isSlideObject(m) && geo::slide().intersects(m.px))
                drawMark(p, m);
        }
    }
    p.restore();
}

} // namespace

Scene slideScene(int slide)
{
    Scene o;
    o.currentSlide = slide;
    switch (slide) {
    case 1:
        o.title = QStringLiteral("年度工作汇报");
        o.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展"),
                  QStringLiteral("明年工作计划")};
        break;
    case 2:
        o.title = QStringLiteral("第1部分");
        o.body = {QStringLiteral("市场概况"), QStringLiteral("客户反馈")};
        break;
    case 3:
        o.title = QStringLiteral("第2部分");
        o.body = {QStringLiteral("销售数据")};
        o.marks = {Mark{Mark::Photo,
                        QRect(geo::slide().topLeft() + QPoint(250, 110), QSize(190, 120)),
                        QStringLiteral("1")}};
        break;
    default:
        o.title = QStringLiteral("谢谢观看");
        o.showBody = false;
        break;
    }
    return o;
}

namespace {

// The slide shown at place i (1-based) of a screen when it is not the
// current one: its own title, text and layout, in the screen's design.
Scene otherSlide(const Scene &current, int i)
{
    const int n = i <= current.order.size() ? current.order.at(i - 1) : i;
    Scene o = n > 0 ? slideScene(n) : Scene();
    o.theme = current.theme;
    o.background = current.background;
    o.footer = current.footer;
    return o;
}

} // namespace

QImage screen(const Scene &s, QStringList *captions)
{
    const Captions collect(captions);
    QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (s.slideShow) {
        image.fill(Qt::black);
        const qreal scale = 1024.0 / 480.0 < 600.0 / 270.0 ? 1024.0 / 480.0 : 600.0 / 270.0;
        const QRectF slide(0, (600 - 270 * scale) / 2, 480 * scale, 270 * scale);
        // The slide's own objects are drawn with it, at the show's scale;
        // what stands over the show (a pointer mark) at its own place.
        drawSlideContent(p, slide, s, scale, false);
        for (const Mark &m : s.marks)
            if (drawnOverTheWindow(m))
                drawMark(p, m);
        return image;
    }
    image.fill(QColor(0xe3, 0xe3, 0xe3));
    drawWindowTop(p, s.ribbonTab);
    drawRibbonBody(p, s.ribbonTab, &s);
    if (s.sorterView) {
        // slide sorter: every slide as a numbered miniature; the thumbnail
        // pane is hidden in this view
        for (int i = 1; i <= s.slideCount; ++i) {
            const QRect t = geo::sorterMiniature(i);
            Scene mini = i == s.currentSlide ? s : otherSlide(s, i);
            mini.titleSelected = mini.bodySelected = false;
            mini.selectedText.clear();
            drawSlideContent(p, t, mini, t.width() / 480.0, false);
            p.setPen(QPen(i == s.currentSlide ? Accent : Frame, i == s.currentSlide ? 2 : 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(t.adjusted(-1, -1, 1, 1));
            p.setPen(TextColour);
            p.setFont(uiFont(11));
            drawCaption(p, QRect(t.left(), t.bottom() + 4, t.width(), 16), Qt::AlignRight,
                        QString::number(i));
        }
        p.fillRect(QRect(0, 578, 1024, 22), QColor(0xd6, 0xd6, 0xd6));
        p.setPen(TextColour);
        drawCaption(p, QRect(8, 578, 260, 22), Qt::AlignVCenter | Qt::AlignLeft,
                    QStringLiteral("幻灯片浏览"));
        // the slide's objects stand in its miniature; what stands over the
        // window at its own place
        for (const Mark &m : s.marks)
            if (drawnOverTheWindow(m))
                drawMark(p, m);
        return image;
    }
    // thumbnail pane
    p.fillRect(QRect(0, 161, 186, 417), QColor(0xf0, 0xf0, 0xf0));
    p.setPen(Frame);
    p.drawLine(186, 161, 186, 578);
    for (int i = 1; i <= s.slideCount; ++i) {
        const QRect t = geo::thumbnail(i, s.slideCount);
        p.setPen(TextColour);
        p.setFont(uiFont(11));
        drawCaption(p, QRect(4, t.top(), 18, 16), Qt::AlignRight, QString::number(i));
        Scene thumb = i == s.currentSlide ? s : otherSlide(s, i);
        thumb.titleSelected = thumb.bodySelected = false;
        thumb.selectedText.clear();
        drawSlideContent(p, t, thumb, t.width() / 480.0, false);
        if (s.starred.contains(i)) {
            p.setPen(QColor(0x70, 0x70, 0x70));
            p.setFont(uiFont(10));
            drawCaption(p, QRect(4, t.top() + 18, 18, 14), Qt::AlignRight, QStringLiteral("★"));
        }
        const bool selected = i == s.currentSlide || s.alsoSelected.contains(i);
        p.setPen(QPen(selected ? Accent : Frame, selected ? 2 : 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(t.adjusted(-1, -1, 1, 1));
    }
    // canvas, slide, notes; a zoom other than 100 % keeps the slide's middle
    const QRectF full = geo::slide();
    const qreal zoom = s.zoom / 100.0;
    QRectF slide(0, 0, full.width() * zoom, full.height() * zoom);
    slide.moveCenter(full.center());
    drawSlideContent(p, slide, s, zoom, true);
    p.setPen(Frame);
    p.drawRect(slide.adjusted(-1, -1, 0, 0));
    p.fillRect(QRect(187, 494, 837, 84), Qt::white);
    p.setPen(Frame);
    p.drawLine(187, 494, 1024, 494);
    p.setPen(s.notes.isEmpty() ? QColor(0x9a, 0x9a, 0x9a) : TextColour);
    p.setFont(uiFont(13));
    drawCaption(p, geo::notesBox().adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                s.notes.isEmpty() ? QStringLiteral("单击此处添加备注") : s.notes);
    // status bar
    p.fillRect(QRect(0, 578, 1024, 22), QColor(0xd6, 0xd6, 0xd6));
    p.setPen(TextColour);
    p.setFont(uiFont(11));
    drawCaption(p, QRect(8, 578, 260, 22), Qt::AlignVCenter | Qt::AlignLeft,
                QStringLiteral("幻灯片 第 %1 张，共 %2 张  %3")
                    .arg(s.currentSlide)
                    .arg(s.slideCount)
                    .arg(s.status));
    static const QString views[] = {QStringLiteral("普通"), QStringLiteral("浏览"),
                                    QStringLiteral("阅读"), QStringLiteral("放映")};
    p.setFont(uiFont(11));
    for (int i = 0; i < 4; ++i) {
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.drawRect(geo::viewButton(i).adjusted(0, 0, -1, -1));
        drawCaption(p, geo::viewButton(i), Qt::AlignCenter, views[i]);
    }
    for (const Mark &m : s.marks)
        if (!m.lifted)
            drawMark(p, m);
    return image;
}

QRect dialogTab(const Dialog &d, int i)
{
    Q_UNUSED(d);
    return QRect(12 + (i - 1) * 76, 34, 76, 22);
}

QRect dialogButton(const Dialog &d, int i)
{
    return QRect(d.size.width() - 180 + i * 88, d.size.height() - 36, 80, 24);
}

QImage dialog(const Dialog &d, QStringList *captions)
{
    const Captions collect(captions);
    QImage image(d.size, QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, d.size.width() - 1, d.size.height() - 1);
    p.fillRect(QRect(1, 1, d.size.width() - 2, 26), Qt::white);
    p.setPen(TextColour);
    p.setFont(uiFont(13));
    drawCaption(p, QRect(10, 1, d.size.width() - 40, 26), Qt::AlignVCenter | Qt::AlignLeft,
                d.title);
    drawCaption(p, QRect(d.size.width() - 28, 1, 26, 26), Qt::AlignCenter, QStringLiteral("×"));
    if (!d.tabs.isEmpty()) {
        p.setPen(Frame);
        p.drawRect(QRect(10, 55, d.size.width() - 21, d.size.height() - 104));
        for (int i = 1; i <= d.tabs.size(); ++i) {
            const QRect t = dialogTab(d, i);
            const bool front = i == d.front;
            p.setPen(Frame);
            p.setBrush(front ? QColor(0xf4, 0xf4, 0xf4) : QColor(0xe4, 0xe4, 0xe4));
            p.drawRect(front ? t.adjusted(0, -2, 0, 1) : t);
            p.setPen(TextColour);
            p.setFont(uiFont(12, front));
            drawCaption(p, t, Qt::AlignCenter, d.tabs[i - 1]);
        }
    }
    for (const Mark &m : d.marks)
        drawMark(p, m);
    if (d.okCancel) {
        drawMark(p, Mark{Mark::Button, dialogButton(d, 0), QStringLiteral("确定")});
        drawMark(p, Mark{Mark::Button, dialogButton(d, 1), QStringLiteral("取消")});
    }
    return image;
}

QImage photo(QSize size, int variant)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, variant % 2 ? QColor(0x7f, 0xb8, 0xe8) : QColor(0xf3, 0xb0, 0x6a));
    sky.setColorAt(1, Qt::white);
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(0xff, 0xe0, 0x60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(size.width() * 0.75, size.height() * 0.3), size.height() * 0.12,
                  size.height() * 0.12);
    QPainterPath hills;
    hills.moveTo(0, size.height());
    hills.lineTo(0, size.height() * 0.7);
    hills.quadTo(size.width() * 0.3, size.height() * 0.35, size.width() * 0.6,
                 size.height() * 0.72);
    hills.quadTo(size.width() * 0.8, size.height() * 0.55, size.width(), size.height() * 0.65);
    hills.lineTo(size.width(), size.height());
    p.fillPath(hills, variant % 2 ? QColor(0x3d, 0x8b, 0x4a) : QColor(0x5a, 0x7d, 0x3a));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return image;
}

} // namespace samplebank::art

namespace samplebank {
namespace geo {
QRect thumbnail(int slide)
{
    return thumbnail(slide, 4);
}
QRect thumbnail(int slide, int count)
{
    if (count <= 4)
        return QRect(26, 178 + (slide - 1) * 96, 144, 81);
    // the pane from 168 to 574, each place a miniature and a gap of 8
    const int pitch = 406 / count;
    const int height = pitch - 8;
    const int width = height * 16 / 9;
    return QRect(26 + (144 - width) / 2, 168 + (slide - 1) * pitch + 4, width, height);
}
QRect slide()
{
    return QRect(212, 176, 480, 270);
}
QRect titleBox()
{
    return QRect(242, 198, 420, 60);
}
QRect bodyBox()
{
    return QRect(242, 270, 420, 150);
}
QRect notesBox()
{
    return QRect(190, 500, 500, 70);
}
QRect viewButton(int i)
{
    return QRect(280 + i * 40, 580, 38, 18);
}
QRect sorterMiniature(int slide)
{
    // four to a row across the window, from its left edge
    return QRect(40 + ((slide - 1) % 4) * 244, 190 + ((slide - 1) / 4) * 160, 212, 119);
}
} // namespace geo
} // namespace samplebank
