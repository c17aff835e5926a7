/*
 * Shared drawing helpers for the editor's pictures: text drawing that records what was drawn,
 * twip-to-pixel conversion, icon and theme colours, context menus, lists, the marks laid on
 * screens and dialogs, the faces and fonts, and the table styles. Every text a candidate reads
 * goes through drawCaption, which calls drawLine; the file-level pointers s_captions and s_lines
 * decide whether that text is also collected as a caption or as a positioned line, and
 * s_drawingFor tags each line with the button or group it belongs to. linesDrawnBy points s_lines
 * at a fresh list only while its callback draws. drawMark switches on a mark's kind and relies on
 * menuRow, drawList, shapeOutline, drawSoftDisc and the fonts built by uiFont and slideFont.
 */
#include "artkit.h"

#include "ribbonnames.h"

#include "engine/stepscreen.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace samplebank::art {

// When non-null, drawCaption appends every non-blank text it draws here; when null, nothing is
// collected.
QStringList *s_captions = nullptr;
// When non-null, drawLine appends one CaptionLine per non-blank line drawn; linesDrawnBy sets it
// for the span of its callback.
QList<CaptionLine> *s_lines = nullptr;
// Template for each recorded line: its toolId and group are copied as set, while its text, rect
// and pixelSize are overwritten by drawLine.
CaptionLine s_drawingFor;

// Draws one line of text and notes where it was drawn.
void drawLine(QPainter &p, const QRectF &r, int flags, const QString &text)
{
    // Qt fills this with the box the text actually took, which is usually smaller than r, so the
    // recorded rect hugs the glyphs.
    QRectF drawn;
    p.drawText(r, flags, text, &drawn);
    // Blank or whitespace-only texts are drawn but never recorded.
    if (s_lines && !text.trimmed().isEmpty()) {
        CaptionLine line = s_drawingFor;
        line.text = text;
        // Mapped through the world transform so the rect is in the picture's coordinates even when
        // the painter is translated or scaled.
        line.rect = p.worldTransform().mapRect(drawn);
        // QFont gives -1 here for a font sized in points; fonts from uiFont are sized in pixels.
        line.pixelSize = p.font().pixelSize();
        s_lines->append(line);
    }
}

// The previous list is saved and restored, so a nested call collects only what its own callback
// draws, and the outer list resumes afterwards.
QList<CaptionLine> linesDrawnBy(const std::function<void()> &draw)
{
    QList<CaptionLine> lines;
    QList<CaptionLine> *before = s_lines;
    s_lines = &lines;
    draw();
    s_lines = before;
    return lines;
}

// Draws a text a candidate reads (a caption, an entry, a label) and notes it
// while the captions of the picture are collected.
void drawCaption(QPainter &p, const QRectF &r, int flags, const QString &text)
{
    // The line's position is recorded whenever s_lines is set, whether or not captions are being
    // collected.
    drawLine(p, r, flags, text);
    if (s_captions && !text.trimmed().isEmpty())
        s_captions->append(text);
}

// An entry ending in a space plus SubMenuArrow opens a submenu: the suffix is removed from the
// caption and the flag is set; opensSubMenu may be null when only the caption is wanted.
QString menuCaption(const QString &text, bool *opensSubMenu)
{
    const QString arrow = u' ' + QString::fromUtf16(SubMenuArrow);
    const bool opens = text.endsWith(arrow);
    if (opensSubMenu)
        *opensSubMenu = opens;
    return opens ? text.chopped(arrow.size()) : text;
}

// The caption goes in the text box; for a submenu entry the arrow gets a 12-pixel box starting
// SubMenuArrowRoom from the row's right edge and is recorded as a caption too. save/restore keeps
// the caller's pen and font.
void drawMenuEntry(QPainter &p, const QRectF &row, const QRectF &text, const QString &caption,
                   qreal size, bool opensSubMenu)
{
    p.save();
    p.setPen(TextColour);
    p.setFont(uiFont(size));
    drawCaption(p, text, Qt::AlignVCenter | Qt::AlignLeft, caption);
    if (opensSubMenu) {
        p.setFont(uiFont(11));
        drawCaption(p, QRectF(row.right() - SubMenuArrowRoom, row.top(), 12, row.height()),
                    Qt::AlignCenter, QString::fromUtf16(SubMenuArrow));
    }
    p.restore();
}

// 15 twips to a pixel, e.g. a hot spot at 1500, 300 twips of size 900 x 450 becomes 100, 20, 60 x
// 30 pixels, without rounding.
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
    // qAbs makes negative seeds pick the same colour as positive ones: seed -10 and seed 10 both
    // give index 2, the green.
    return palette[qAbs(seed) % 8];
}

// A disc whose colour fades out towards its edge (soft edges). fade is the
// part of the radius that fades, but at least minPixels on the screen
// however small the disc is drawn, so that a miniature still shows it.
void drawSoftDisc(QPainter &p, const QRectF &r, const QColor &fill, qreal fade, qreal minPixels)
{
    // The 0.01 floor keeps the division below finite for an empty or flat rectangle.
    const qreal radius = std::max(0.01, std::min(r.width(), r.height()) / 2);
    // Length of a unit step along x after the world transform: how many device pixels one unit of
    // the disc covers.
    const qreal scale = std::max(0.01, p.worldTransform().map(QLineF(0, 0, 1, 0)).length());
    // The fade must cover at least minPixels on screen: for radius 20 drawn at scale 0.5 with
    // minPixels 7, 7 / 0.5 / 20 = 0.7 beats a fade of 0.28, and the result is clamped to 0..1.
    fade = std::clamp(std::max(fade, minPixels / scale / radius), 0.0, 1.0);
    QRadialGradient g(r.center(), radius);
    g.setColorAt(0.0, fill);
    g.setColorAt(1.0 - fade, fill);
    // Full colour out to 1 - fade of the radius, then fading linearly to transparent at the edge.
    g.setColorAt(1.0, QColor(fill.red(), fill.green(), fill.blue(), 0));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    p.restore();
}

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
    // Nine looks, indexed modulo their count, with negative n treated like positive.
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
    // Without a name the cell shows only a larger "Aa"; with one, "Aa" takes the upper 60% of the
    // face and the name the part below 55%. Both fonts are at least 9 pixels.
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
    // the frame only: a lit cell's painter still holds the hover fill
    p.setPen(QColor(0xb0, 0xb0, 0xb0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(slide);
}

// A frame in the given pen style with eight white handles of radius 3.5, at the corners and the
// middle of each side.
void drawSelectionFrame(QPainter &p, const QRectF &r, Qt::PenStyle line)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1, line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.setBrush(Qt::white);
    for (const QPointF &c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                             QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()),
                             QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())})
        p.drawEllipse(c, 3.5, 3.5);
    p.restore();
}

namespace {

// A list drawn as the window's live list draws itself (an "L" step lays it
// over this picture while the step is live, so the next step's picture
// must look the same): rows of the 9-point face, the chosen entry lit, the
// window's frame colour, and its scroll bar when the entries outnumber the
// rows. A list whose chosen entry lies below its rows is scrolled so that
// the entry is its last row, as a list scrolls to its chosen entry.
void drawList(QPainter &p, const QRectF &r, const QString &text)
{
    // Entries are separated by '|'; a leading '*' marks the chosen one and is stripped. If several
    // are marked, the last wins: "a|*b|c" gives chosen 1.
    QStringList entries = text.split(u'|');
    int chosen = -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].startsWith(u'*')) {
            entries[i].remove(0, 1);
            chosen = i;
        }
    const QFont font = uiFont(12);
    const int row = QFontMetrics(font).height();
    // At least one row, even for a box shorter than a line.
    const int rows = std::max(1, int(r.height()) / row);
    const int count = int(entries.size());
    const bool scrolls = count > rows;
    // Example: 5 rows and chosen entry 7 give first 3, so entry 7 lands on the last visible row; a
    // chosen entry within the first rows leaves the list at its top.
    const int first = chosen >= rows ? chosen - rows + 1 : 0;
    const qreal bar = scrolls ? ListBarExtent : 0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, Qt::white);
    p.setClipRect(r);
    p.setFont(font);
    // Stops after the last entry or once a row would start below the box; a partly visible last
    // row is cut by the clip.
    for (int i = first; i < count && (i - first) * row < r.height(); ++i) {
        const QRectF line(r.left(), r.top() + (i - first) * row, r.width() - bar, row);
        if (i == chosen) {
            p.fillRect(line, QColor(0x30, 0x8c, 0xc6));
            p.setPen(Qt::white);
        } else {
            p.setPen(TextColour);
        }
        drawCaption(p, line.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, entries[i]);
    }
    if (scrolls) {
        // the window's scroll bar: arrow buttons as long as it is wide at
        // either end, the thumb's length and place as the style gives them
        const QRectF track(r.right() - bar, r.top(), bar, r.height());
        p.fillRect(track, QColor::fromRgb(stepscreen::ListBarTrack));
        // The thumb's length is span scaled by rows / count, at least 26 pixels (or the whole span
        // when that is shorter): 20 entries in 5 rows over a 100-pixel span give 25, raised to 26.
        const int range = count - rows;
        const int span = int(r.height() - 2 * bar);
        const int length =
            std::clamp(int(qint64(rows) * span / (range + rows)), std::min(span, 26), span);
        // Qt maps first within 0..range onto 0..span - length; adding bar skips the top arrow, so
        // first 0 sits just under it and first == range sits against the bottom arrow.
        const int at =
            int(bar) + QStyle::sliderPositionFromValue(0, range, first, span - length, false);
        const qreal across = std::max(2.0, bar / 6);
        p.fillRect(
            QRectF(track.left() + across, track.top() + at + 1, bar - 2 * across, length - 2),
            QColor::fromRgb(stepscreen::ListBarThumb));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(stepscreen::ListBarArrow));
        // Sign -1 draws an upward triangle in the top arrow's square, +1 a downward one in the
        // bottom square.
        for (const qreal sign : {-1.0, 1.0}) {
            const QPointF c(track.center().x(),
                            sign < 0 ? track.top() + bar / 2 : track.bottom() - bar / 2);
            const qreal h = bar / 5;
            p.drawPolygon(QPolygonF({QPointF(c.x() - 2 * h, c.y() - sign * h),
                                     QPointF(c.x() + 2 * h, c.y() - sign * h),
                                     QPointF(c.x(), c.y() + sign * h)}));
        }
    }
    // Clipping is turned off so the half-pixel frame on the box's edge is not cut away.
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(127, 157, 185));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

} // namespace

namespace {
// Each entry's row is 24 pixels high.
constexpr int MenuRow = 24;
// A separator is a thin line between two groups of entries, not a row of
// its own: an empty row there reads as an entry without a caption.
constexpr int MenuSeparator = 8;
// Space kept above the first row and below the last.
constexpr int MenuEdge = 3;

int menuRowHeight(const QString &entry)
{
    return entry == u"-" ? MenuSeparator : MenuRow;
}
} // namespace

// Example: entries "剪切", "-", "粘贴" give 3 + 24 + 8 + 24 + 3 = 62 pixels.
int menuHeight(const QStringList &entries)
{
    int h = 2 * MenuEdge;
    for (const QString &e : entries)
        h += menuRowHeight(e);
    return h;
}

// Adds the heights of the rows before i: in the list above, row 2 starts 3 + 24 + 8 = 35 pixels
// below the menu's top. For i past the end, the sum stops at the last entry and the row is 24
// high, since value(i) returns an empty string.
QRect menuRow(const QRect &menu, const QStringList &entries, int i)
{
    int top = menu.top() + MenuEdge;
    for (int k = 0; k < i && k < entries.size(); ++k)
        top += menuRowHeight(entries[k]);
    return QRect(menu.left(), top, menu.width(), menuRowHeight(entries.value(i)));
}

QPainterPath shapeOutline(const QString &name, const QRectF &r)
{
    QPainterPath outline;
    // 圆 is checked first, so a name containing both 圆 and 星 gives an ellipse.
    if (name.contains(QStringLiteral("圆"))) {
        outline.addEllipse(r);
    } else if (name.contains(QStringLiteral("星"))) {
        // Ten points alternate between the outer radius and 0.45 of it, 36 degrees apart, starting
        // straight up. Using the smaller side keeps the star regular inside a non-square r.
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal rad = (i % 2 ? 0.45 : 1.0) * std::min(r.width(), r.height()) / 2;
            const QPointF pt(r.center().x() + rad * std::cos(a),
                             r.center().y() + rad * std::sin(a));
            if (i == 0)
                outline.moveTo(pt);
            else
                outline.lineTo(pt);
        }
        outline.closeSubpath();
    } else {
        outline.addRect(r);
    }
    return outline;
}

// Draws one mark in its rectangle m.px; save/restore keeps each kind's pens, fonts and hints from
// reaching the caller.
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
    case Mark::Box: {
        p.setPen(m.disabled ? QColor(0xc0, 0xc0, 0xc0) : QColor(0x8a, 0x8a, 0x8a));
        p.setBrush(m.disabled ? QColor(0xee, 0xee, 0xee) : QColor(Qt::white));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        // a box of underline styles shows the style in force as its list
        // draws it, a line (its drop-down arrow stands at its right)
        const QStringList styles = [] {
            QStringList all;
            for (int i = 1; i < names::listCount(UnderlineStyleList, false); ++i)
                all << names::listText(UnderlineStyleList, false, i);
            return all;
        }();
        // A box whose text is one of those styles shows a line sample instead of the text, keeping
        // 20 pixels at the right free for the arrow.
        if (styles.contains(m.text)) {
            drawUnderlineSample(p, r.adjusted(4, 0, -20, 0), m.text);
            break;
        }
        p.setPen(m.disabled ? QColor(0xa0, 0xa0, 0xa0) : TextColour);
        p.setFont(uiFont(12));
        drawCaption(p, r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, m.text);
        break;
    }
    case Mark::Label:
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        drawCaption(p, r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, m.text);
        break;
    case Mark::Menu: {
        // One entry per '|'-separated part, placed by menuRow so rows match menuHeight and the hit
        // areas computed from it.
        const QStringList lines = m.text.split(u'|');
        p.setPen(QColor(0x9a, 0x9a, 0x9a));
        p.setBrush(QColor(0xfa, 0xfa, 0xfa));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(uiFont(12));
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF line = menuRow(m.px, lines, i);
            if (lines[i] == QStringLiteral("-")) {
                p.setPen(Frame);
                // The separator line starts 26 pixels in, just left of where the captions begin at
                // 28.
                p.drawLine(QPointF(line.left() + 26, line.center().y()),
                           QPointF(line.right() - 4, line.center().y()));
                continue;
            }
            bool opens = false;
            const QString caption = menuCaption(lines[i], &opens);
            drawMenuEntry(p, line, line.adjusted(28, 0, opens ? -SubMenuArrowRoom : -6, 0), caption,
                          12, opens);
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
        drawSelectionFrame(p, r, Qt::DashLine);
        break;
    case Mark::Shape: {
        // The fill follows the name: 圆 blue, then 星 yellow, anything else green.
        const QColor fill = m.text.contains(QStringLiteral("圆"))   ? QColor(0x4f, 0x9d, 0xd9)
                            : m.text.contains(QStringLiteral("星")) ? QColor(0xf0, 0xb4, 0x2a)
                                                                    : QColor(0x6a, 0xb0, 0x4c);
        // The shadow is a translucent rectangle offset by 5, 5, drawn under the shape whatever its
        // outline.
        if (m.text.contains(QStringLiteral("阴影"))) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 80));
            p.drawRect(r.translated(5, 5));
        }
        // A set line colour gives a 3-pixel outline in that colour; otherwise the outline is the
        // fill darkened.
        p.setPen(m.line.isValid() ? QPen(m.line, 3) : QPen(fill.darker(140)));
        p.setBrush(fill);
        // 柔化 takes precedence over the outline: the shape is drawn as a soft disc even when it is
        // a star or rectangle, with at least 7 screen pixels of fade.
        if (m.text.contains(QStringLiteral("柔化"))) {
            // soft edges: the colour fades out towards the outline
            drawSoftDisc(p, r, fill, 0.28, 7);
        } else if (m.text.contains(QStringLiteral("圆")))
            p.drawEllipse(r);
        else if (m.text.contains(QStringLiteral("星")))
            p.drawPath(shapeOutline(m.text, r));
        else
            p.drawRect(r);
        break;
    }
    case Mark::Photo:
        // A mark without a picture gets a generated photo whose variant is its text read as a
        // number, 0 when it is not one.
        if (!m.picture.isNull())
            p.drawImage(r, m.picture);
        else
            p.drawImage(r, photo(m.px.size(), m.text.toInt()));
        break;
    case Mark::List:
        drawList(p, r, m.text);
        break;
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
        // The body takes the top three quarters; the tail is a triangle from the body's foot down
        // to the bottom at a fifth of the width, and simplified() merges it into one outline.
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
    case Mark::TextFrame: {
        // a new text box's text: 18 points (24 pixels) in the slide's face,
        // from its upper left inside the box's margins, or a column of
        // characters one under the other
        const QFont f = slideFont(QString(), 24);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.setFont(f);
        if (!m.vertical) {
            drawCaption(p, r.adjusted(7, 4, -7, -4), Qt::AlignLeft | Qt::AlignTop, m.text);
            break;
        }
        const QFontMetricsF fm(f);
        // Vertical text: each character is centred on its own line of the face's height, starting
        // 7 pixels below the top.
        qreal y = r.top() + 7;
        for (const QChar c : m.text) {
            drawCaption(p, QRectF(r.left(), y, r.width(), fm.height()), Qt::AlignCenter,
                        QString(c));
            y += fm.height();
        }
        break;
    }
    case Mark::Information: {
        // a blue disc with a white "i": a sign, not a text to read
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1e, 0x6f, 0xc8));
        p.drawEllipse(r);
        p.setBrush(Qt::white);
        const qreal w = r.width();
        // The dot and the stem are sized from the disc's width, so the sign scales with the mark.
        p.drawEllipse(QPointF(r.center().x(), r.top() + w * 0.27), w * 0.07, w * 0.07);
        p.drawRoundedRect(QRectF(r.center().x() - w * 0.06, r.top() + w * 0.42, w * 0.12, w * 0.36),
                          w * 0.03, w * 0.03);
        break;
    }
    }
    p.restore();
}

QString editorName()
{
    return QStringLiteral("演示文稿编辑器");
}

QList<Face> faces()
{
    // The first entry, with an empty kind, is the editor's own interface face; the others are the
    // faces a slide's text may use.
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
    // An unknown kind falls back to the first entry, the interface face.
    return all.first().family;
}

QStringList missingFaces(const QStringList &installed)
{
    QStringList missing;
    // Family names are compared without regard to case; the interface face is reported under the
    // kind 界面.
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
    // Rounded to whole pixels and never below 1: 0.4 gives 1, 11.5 gives 12.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont slideFont(const QString &kind, qreal pixelSize, bool bold)
{
    QFont f = uiFont(pixelSize, bold);
    // Unlike uiFont, an empty kind here means the theme's 宋体, not the interface face.
    f.setFamily(faceFamily(kind.isEmpty() ? QStringLiteral("宋体") : kind));
    return f;
}

QFont titleFont(const Scene &s)
{
    return slideFont(s.titleFont, s.titleSize, s.titleBold);
}

TableStyle tableStyle(int place)
{
    // the theme's text colour, then its six accents
    static const QColor accents[] = {QColor(0x40, 0x40, 0x40), QColor(0x44, 0x72, 0xc4),
                                     QColor(0xed, 0x7d, 0x31), QColor(0xa5, 0xa5, 0xa5),
                                     QColor(0xff, 0xc0, 0x00), QColor(0x5b, 0x9b, 0xd5),
                                     QColor(0x70, 0xad, 0x47)};
    static const char16_t *const series[] = {u"中度样式 2", u"浅色样式 1", u"中度样式 1",
                                             u"深色样式 1"};
    // The place is clamped to 0..27, then split into series row and accent k: place 1 gives row 0
    // and k 1, "中度样式 2 - 强调 1" in the blue accent, the style a new table gets. k 0 adds no 强调
    // suffix.
    const int row = std::clamp(place, 0, TableStyleCount - 1) / 7;
    const int k = std::clamp(place, 0, TableStyleCount - 1) % 7;
    const QColor accent = accents[k];
    // Moves each channel of the accent the given fraction of the way towards white: tint(0.6)
    // keeps 40% of the accent.
    auto tint = [&accent](qreal white) {
        return QColor::fromRgbF(accent.redF() + (1 - accent.redF()) * white,
                                accent.greenF() + (1 - accent.greenF()) * white,
                                accent.blueF() + (1 - accent.blueF()) * white);
    };
    TableStyle t;
    t.name = QString::fromUtf16(series[row]) +
             (k == 0 ? QString() : QStringLiteral(" - 强调 %1").arg(k));
    // Each series sets its own header and band colours: dark header with tinted bands, a pale
    // header over white and tinted bands, or, in the last series, a darkened header over the
    // accent and a lighter accent.
    switch (row) {
    case 0:
        t = {t.name, accent, tint(0.6), tint(0.8)};
        break;
    case 1:
        t = {t.name, tint(0.5), Qt::white, tint(0.85)};
        break;
    case 2:
        t = {t.name, accent, tint(0.75), Qt::white};
        break;
    default:
        t = {t.name, accent.darker(150), accent, accent.lighter(115)};
        break;
    }
    return t;
}

void drawTableStyleCell(QPainter &p, const QRectF &r, int place)
{
    const TableStyle t = tableStyle(place);
    // A five-by-five miniature inset in the cell: the header colour on the first row, band on odd
    // rows and otherBand on even ones, white column lines and a grey frame.
    const QRectF table = r.adjusted(5, 6, -5, -6);
    const qreal h = table.height() / 5;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < 5; ++row)
        p.fillRect(QRectF(table.left(), table.top() + row * h, table.width(), h),
                   row == 0 ? t.header : row % 2 ? t.band : t.otherBand);
    p.setPen(QPen(Qt::white, 1));
    for (int c = 1; c < 5; ++c) {
        const qreal x = table.left() + c * table.width() / 5;
        p.drawLine(QPointF(x, table.top()), QPointF(x, table.bottom()));
    }
    p.setPen(QColor(0xb0, 0xb0, 0xb0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(table);
    p.restore();
}

} // namespace samplebank::art
