#include "artkit.h"

#include "ribbonnames.h"

#include "common/picturefile.h"
#include "judge/paneljudge.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace samplebank::art {

namespace {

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

QString paletteName(int n)
{
    // The theme's colours and their tints and shades, by the editor's names:
    // the colour, its place in the theme, and how much lighter or darker.
    static const char16_t *const theme[] = {
        u"白色，背景 1",   u"黑色，文字 1",   u"灰色-25%，背景 2",   u"蓝灰，文字 2",
        u"蓝色，个性色 1", u"橙色，个性色 2", u"灰色-50%，个性色 3", u"金色，个性色 4",
        u"蓝色，个性色 5", u"绿色，个性色 6"};
    static const char16_t *const standard[] = {u"深红", u"红色", u"橙色", u"黄色", u"浅绿",
                                               u"绿色", u"浅蓝", u"蓝色", u"深蓝", u"紫色"};
    static const char16_t *const light[] = {u"深色 5%", u"深色 15%", u"深色 25%", u"深色 35%",
                                            u"深色 50%"};
    static const char16_t *const black[] = {u"淡色 50%", u"淡色 35%", u"淡色 25%", u"淡色 15%",
                                            u"淡色 5%"};
    static const char16_t *const grey[] = {u"深色 10%", u"深色 25%", u"深色 50%", u"深色 75%",
                                           u"深色 90%"};
    static const char16_t *const accent[] = {u"淡色 80%", u"淡色 60%", u"淡色 40%", u"深色 25%",
                                             u"深色 50%"};
    const int col = n % 10;
    const int row = n / 10;
    if (n < 0 || row > 6)
        return {};
    if (row == 6)
        return QString::fromUtf16(standard[col]);
    const QString base = QString::fromUtf16(theme[col]);
    if (row == 0)
        return base;
    const char16_t *const *shades = col == 0 ? light : col == 1 ? black : col == 2 ? grey : accent;
    return base + u'，' + QString::fromUtf16(shades[row - 1]);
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

// An action button of the shape gallery: a square button with the sign of
// what it does (i from 0, in the gallery's order: back, forward, beginning,
// end, home, information, return, video, document, sound, help, blank).
void drawActionButtonGlyph(QPainter &p, const QRectF &r, int i)
{
    const QRectF b =
        r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15);
    p.drawRect(b);
    const QRectF g =
        b.adjusted(b.width() * 0.22, b.height() * 0.22, -b.width() * 0.22, -b.height() * 0.22);
    const QPointF c = g.center();
    p.save();
    p.setBrush(p.pen().color());
    const auto triangle = [&](bool right, qreal x0, qreal x1) {
        p.drawPolygon(QPolygonF({QPointF(right ? x0 : x1, g.top()), QPointF(right ? x1 : x0, c.y()),
                                 QPointF(right ? x0 : x1, g.bottom())}));
    };
    switch (i) {
    case 0:
        triangle(false, g.left(), g.right());
        break;
    case 1:
        triangle(true, g.left(), g.right());
        break;
    case 2:
        triangle(false, g.left() + g.width() * 0.25, g.right());
        p.drawRect(QRectF(g.left(), g.top(), g.width() * 0.15, g.height()));
        break;
    case 3:
        triangle(true, g.left(), g.right() - g.width() * 0.25);
        p.drawRect(QRectF(g.right() - g.width() * 0.15, g.top(), g.width() * 0.15, g.height()));
        break;
    case 4:
        p.drawPolygon(QPolygonF({QPointF(c.x(), g.top()), QPointF(g.right(), c.y()),
                                 g.bottomRight(), g.bottomLeft(), QPointF(g.left(), c.y())}));
        break;
    case 5:
    case 10:
        p.setBrush(Qt::NoBrush);
        p.setFont(uiFont(std::max(6.0, g.height() * 1.1), true));
        p.drawText(g.adjusted(-2, -2, 2, 2), Qt::AlignCenter,
                   i == 5 ? QStringLiteral("i") : QStringLiteral("?"));
        break;
    case 6:
        p.setBrush(Qt::NoBrush);
        p.drawArc(g, 90 * 16, -270 * 16);
        break;
    case 7:
        p.drawRect(
            QRectF(g.left(), g.top() + g.height() * 0.2, g.width() * 0.65, g.height() * 0.6));
        triangle(false, g.left() + g.width() * 0.65, g.right());
        break;
    case 8:
        p.setBrush(Qt::NoBrush);
        p.drawRect(g.adjusted(g.width() * 0.15, 0, -g.width() * 0.15, 0));
        break;
    case 9:
        p.drawPolygon(QPolygonF({QPointF(g.left(), c.y() - g.height() * 0.2),
                                 QPointF(c.x() - g.width() * 0.1, c.y() - g.height() * 0.2),
                                 QPointF(c.x() + g.width() * 0.2, g.top()),
                                 QPointF(c.x() + g.width() * 0.2, g.bottom()),
                                 QPointF(c.x() - g.width() * 0.1, c.y() + g.height() * 0.2),
                                 QPointF(g.left(), c.y() + g.height() * 0.2)}));
        break;
    default:
        break;
    }
    p.restore();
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
        drawCaption(p, r, Qt::AlignCenter, QString::fromUtf16(SubMenuArrow));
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
            box(0.1, 0.08, 0.8, 0.15);
            box(0.08, 0.32, 0.39, 0.58);
            box(0.53, 0.32, 0.39, 0.58);
            break;
        case 4:
            // 比较: a heading over each of the two columns
            box(0.1, 0.08, 0.8, 0.15);
            box(0.08, 0.3, 0.39, 0.1);
            box(0.53, 0.3, 0.39, 0.1);
            box(0.08, 0.44, 0.39, 0.46);
            box(0.53, 0.44, 0.39, 0.46);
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
        case 9: {
            // 标题和竖排文字: the body's lines stand upright, the first at
            // the right
            box(0.1, 0.08, 0.8, 0.15);
            p.setBrush(Qt::NoBrush);
            p.setPen(QColor(0xb8, 0xb8, 0xb8));
            p.drawRect(QRectF(o.x() + 0.1 * w, o.y() + 0.3 * h, 0.8 * w, 0.6 * h));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xd8, 0xd8, 0xd8));
            for (int i = 0; i < 4; ++i)
                box(0.8 - i * 0.12, 0.36, 0.05, 0.48 - i * 0.08);
            break;
        }
        case 10: {
            // 竖排标题与文本: the title upright at the right, the body's
            // lines upright beside it
            box(0.8, 0.08, 0.1, 0.84);
            p.setBrush(Qt::NoBrush);
            p.setPen(QColor(0xb8, 0xb8, 0xb8));
            p.drawRect(QRectF(o.x() + 0.08 * w, o.y() + 0.08 * h, 0.66 * w, 0.84 * h));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xd8, 0xd8, 0xd8));
            for (int i = 0; i < 4; ++i)
                box(0.62 - i * 0.13, 0.14, 0.05, 0.66 - i * 0.1);
            break;
        }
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
        if (n >= names::ShapeGalleryActionButtons)
            drawActionButtonGlyph(p, r, n - names::ShapeGalleryActionButtons);
        else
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
        // a theme looks the same wherever a gallery shows it
        drawThemeCell(p, r, name.isEmpty() ? n : names::themeNumber(name), name);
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
    case Cell::TableStyle:
        drawTableStyleCell(p, r, n);
        break;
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
    // A list entry: its caption, whether it opens a sub-menu (its arrow
    // drawn at its right edge) and the size its caption is set in, one for
    // all the list's entries.
    QString caption;
    bool opens = false;
    qreal textSize = 12;
    // The room kept clear left of a caption without a pictogram and right
    // of one without an arrow: less in a list too narrow for its captions.
    bool tight = false;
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

// A row of a drop-down's layout that carries a section's caption rather than
// an entry: the face list's third, between the theme's two faces and the
// face used last.
bool captionRow(int key, int index)
{
    return key == 107 && index == 3;
}

// The theme gallery's cells left blank: its first column holds the theme in
// use, under the caption of this presentation, and the built-in themes
// stand right of it, under their own caption; the cells below the theme in
// use hold nothing.
bool blankCell(int key, int index)
{
    return key == 314 && (index == 10 || index == 19);
}

// Neither an entry nor a cell: what the panel draws there is no item.
bool noItem(int key, int index)
{
    return captionRow(key, index) || blankCell(key, index);
}

// Whether a list entry carries a pictogram, and where its caption stands.
bool entryHasIcon(const Entry &e)
{
    return e.drawn.height() >= 30;
}

qreal entryIconSize(const Entry &e)
{
    return std::min(18.0, e.drawn.height() - 6);
}

QRectF entryTextRect(const Entry &e)
{
    return e.drawn.adjusted(e.gutter > 0      ? e.gutter
                            : entryHasIcon(e) ? entryIconSize(e) + 10
                            : e.tight         ? 3
                                              : 6,
                            0,
                            e.opens   ? -SubMenuArrowRoom
                            : e.tight ? -1
                                      : -4,
                            0);
}

// The largest size up to 12 pixels at which every caption of the list fits
// its entry, 8 at least.
qreal listTextSize(const QList<Entry> &entries)
{
    qreal size = 12;
    for (const Entry &e : entries) {
        if (e.cell)
            continue;
        const qreal room = entryTextRect(e).width();
        while (size > 8 && QFontMetricsF(uiFont(size)).horizontalAdvance(e.caption) > room)
            size -= 1;
    }
    return size;
}

// The entries of a level-1 (or, with subMenu, level-2) panel. An entry
// shows the arrow of a sub-menu exactly when a click on it opens one in
// the window, and a caption too wide for its entry sets the whole list
// smaller, never cut off: a menu's entries read in one size.
QList<Entry> entriesOf(const QList<layoutsource::HotSpot> &items, int key, bool subMenu = false)
{
    QList<layoutsource::HotSpot> sorted;
    for (const auto &h : items) {
        if (h.twips.width() > 0 && h.twips.left() >= 0 && h.twips.top() >= 0 &&
            !noItem(key, h.index))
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
        Entry e;
        e.spot = h;
        e.cell = cell;
        e.ordinal = cell ? cells++ : rows++;
        e.drawn = px(h.twips);
        entries.append(e);
    }
    alignListColumn(entries, panelWidth(key, items));
    for (Entry &e : entries) {
        if (e.cell)
            continue;
        e.caption = names::listText(key, subMenu, e.ordinal);
        e.opens = !subMenu && judge::opensSubMenu(judge::itemCode(key, e.spot.index));
    }
    qreal size = listTextSize(entries);
    if (size < 12) {
        // closer to the edges before smaller
        QList<Entry> tight = entries;
        for (Entry &e : tight)
            e.tight = true;
        if (listTextSize(tight) > size) {
            entries = tight;
            size = listTextSize(tight);
        }
    }
    for (Entry &e : entries)
        e.textSize = size;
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

void drawUnderlineSample(QPainter &p, const QRectF &r, const QString &style, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const bool heavy = style.startsWith(u'粗');
    const QString kind = heavy ? style.mid(1) : style;
    QPen pen(colour.isValid() ? colour : TextColour, heavy ? 2.5 : 1.2);
    pen.setCapStyle(Qt::FlatCap);
    // dots and dashes measured in pixels, so a heavy style keeps the
    // rhythm of its light one (a pen's pattern counts in its widths)
    const auto dashes = [&pen](std::initializer_list<qreal> pixels) {
        QList<qreal> pattern;
        for (qreal px : pixels)
            pattern << px / pen.widthF();
        pen.setDashPattern(pattern);
    };
    if (kind == QStringLiteral("点线"))
        dashes({1.5, 2});
    else if (kind == QStringLiteral("虚线"))
        dashes({4, 3});
    else if (kind == QStringLiteral("长虚线"))
        dashes({9, 4});
    else if (kind == QStringLiteral("点划线"))
        dashes({6, 2.5, 1.5, 2.5});
    else if (kind == QStringLiteral("点点划线"))
        dashes({6, 2.5, 1.5, 2, 1.5, 2.5});
    p.setPen(pen);
    const qreal left = r.left() + 2;
    const qreal right = r.right() - 6;
    const qreal y = std::round(r.center().y()) + 0.5;
    if (kind == QStringLiteral("双线")) {
        p.drawLine(QPointF(left, y - 2), QPointF(right, y - 2));
        p.drawLine(QPointF(left, y + 2), QPointF(right, y + 2));
    } else if (kind == QStringLiteral("波浪线")) {
        QPainterPath wave(QPointF(left, y));
        for (qreal x = left; x < right; x += 4)
            wave.quadTo(QPointF(x + 2, (int(x - left) / 4) % 2 ? y + 3 : y - 3),
                        QPointF(std::min(x + 4, right), y));
        p.drawPath(wave);
    } else {
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
    p.restore();
}

QImage entryIcon(const QString &caption, int seed, int size)
{
    QImage image(std::max(1, size), std::max(1, size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawEntryIcon(p, QRectF(0, 0, image.width(), image.height()), caption, seed);
    return image;
}

namespace {

// The font dialog's underline styles show each line as it is drawn under a
// text, not its name; the first entry, no line, keeps its word.
bool drawsUnderlineSample(int key, const Entry &e)
{
    return key == UnderlineStyleList && !e.cell && e.ordinal > 0;
}

void drawEntry(QPainter &p, const Entry &e, int key, bool subMenu)
{
    const QRectF r = e.drawn;
    if (drawsUnderlineSample(key, e)) {
        drawUnderlineSample(p, entryTextRect(e), names::listText(key, subMenu, e.ordinal));
        return;
    }
    if (e.cell) {
        drawCell(p, r, names::cellKind(key, subMenu), e.ordinal,
                 names::cellText(key, subMenu, e.ordinal), key);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    if (entryHasIcon(e)) {
        const qreal icon = entryIconSize(e);
        p.drawImage(QPointF(r.left() + 4, r.center().y() - icon / 2),
                    entryIcon(e.caption, e.spot.index + key, int(std::lround(icon))));
    }
    drawMenuEntry(p, r, entryTextRect(e), e.caption, e.textSize, e.opens);
    p.restore();
}

void drawPanelItems(QImage &image, const QList<layoutsource::HotSpot> &items, int key, bool subMenu)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Entry &e : entriesOf(items, key, subMenu))
        drawEntry(p, e, key, subMenu);
}

} // namespace

namespace {

// Section captions of a drop-down, drawn in the gaps the layout leaves
// above groups of entries.
QStringList sectionHeaders(int key)
{
    switch (key) {
    case 107:
        return {QStringLiteral("主题字体"), QStringLiteral("最近使用的字体"),
                QStringLiteral("所有字体")};
    case 204:
        return {QStringLiteral("插入表格")};
    case 102:
    case 2006:
        return {QStringLiteral("粘贴选项：")};
    case 125:
    case 152:
    case 156:
    case 1410:
    case 1401:
    case 1402:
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
        // nine groups of rows: the rectangles stand among the basic shapes,
        // and the action buttons close the gallery under their own header
        return {QStringLiteral("最近使用的形状"), QStringLiteral("线条"),
                QStringLiteral("基本形状"),       QStringLiteral("箭头总汇"),
                QStringLiteral("公式形状"),       QStringLiteral("流程图"),
                QStringLiteral("星与旗帜"),       QStringLiteral("标注"),
                QStringLiteral("动作按钮")};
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
    // Rows in top order: a gap of a row's height or more above one holds a
    // caption, and so does a row the list keeps for one (its band is the
    // row itself).
    struct Row
    {
        QRectF px;
        bool caption = false;
    };
    QList<Row> rows;
    for (const auto &h : items) {
        if (h.twips.width() > 0 && h.twips.left() >= 0 && h.twips.top() >= 0)
            rows.append({px(h.twips), captionRow(key, h.index)});
    }
    std::sort(rows.begin(), rows.end(),
              [](const Row &a, const Row &b) { return a.px.top() < b.px.top(); });
    QPainter p(&image);
    p.setFont(uiFont(12, true));
    const auto drawHeader = [&](qreal top, qreal bottom, const QString &header) {
        const QRectF band(1, top + 1, image.width() - 2, bottom - top - 1);
        p.fillRect(band, QColor(0xee, 0xee, 0xee));
        p.setPen(TextColour);
        drawCaption(p, band.adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, header);
    };
    // The theme gallery's two sections stand side by side (blankCell): their
    // captions share the band above the cells, parted where the built-in
    // themes begin, and a line parts the sections down to the blank cells'
    // foot.
    qreal split = 0;
    qreal sectionsBottom = 0;
    for (const auto &h : items) {
        if (key == 314 && h.index == 2)
            split = px(h.twips).left();
        if (blankCell(key, h.index))
            sectionsBottom = std::max(sectionsBottom, px(h.twips).bottom());
    }
    qreal above = 0;
    int next = 0;
    for (const Row &r : rows) {
        if (next < headers.size() && r.px.top() - above >= std::min(r.px.height(), 18.0)) {
            drawHeader(above, r.px.top(), headers[next++]);
            if (split > 0 && next < headers.size()) {
                drawCaption(
                    p,
                    QRectF(split + 8, above + 1, image.width() - split - 9, r.px.top() - above - 1),
                    Qt::AlignVCenter | Qt::AlignLeft, headers[next++]);
                p.setPen(QColor(0xc8, 0xc8, 0xc8));
                p.drawLine(QPointF(split - 0.5, above + 1), QPointF(split - 0.5, sectionsBottom));
            }
        }
        if (next < headers.size() && r.caption)
            drawHeader(r.px.top() - 1, r.px.bottom(), headers[next++]);
        above = std::max(above, r.px.bottom());
    }
}

} // namespace

int popupListWidth(int key)
{
    // The underline-style list drops down from the font dialog's box, which
    // is as wide as the list's entries (7200 twips, from the layout tables):
    // the list is as wide as its box, and every entry lies whole in it.
    return key == UnderlineStyleList ? UnderlineBoxWidth : 0;
}

QSize level1PanelSize(int key, const QList<layoutsource::HotSpot> &items)
{
    int bottom = 0;
    for (const auto &h : items) {
        if (h.twips.width() <= 0 || h.twips.left() < 0 || h.twips.top() < 0)
            continue;
        bottom = std::max(bottom, h.twips.bottom() + 1);
    }
    return QSize(panelWidth(key, items), std::max(40, int(std::ceil((bottom + 30) / 15.0))));
}

QImage level1Panel(int key, const QList<layoutsource::HotSpot> &items, QStringList *captions)
{
    const Captions collect(captions);
    // A drop-down of effect options lists what the effect offers and ends
    // there, and so do the paste options and the insert tab's 音频 (its
    // inserts): rows its layout has beyond them lie outside the panel.
    QList<layoutsource::HotSpot> shown = items;
    int cut = 0; // where the first row left out begins, in pixels (0: none)
    if (key == 402 || key == 612 || key == 2006 || key == 214 || key == 215) {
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
    if (names::cellKind(key, false) == names::Cell::Palette) {
        // The swatches carry no words: the picture names them, as the
        // editor's tip names the one under the pointer.
        QList<picturefile::NamedCell> cells;
        for (const Entry &e : entriesOf(shown, key))
            if (e.cell && !paletteName(e.ordinal).isEmpty())
                cells.append({px(e.spot.twips).toAlignedRect(), paletteName(e.ordinal)});
        image.setText(QLatin1String(picturefile::CellsKey), picturefile::cellsText(cells));
    } else if (names::cellKind(key, false) == names::Cell::Shape) {
        // the action buttons and the shapes a question names are told apart
        // by their tips, as in the editor: what the tips show is the
        // picture's too
        QList<picturefile::NamedCell> cells;
        for (const Entry &e : entriesOf(shown, key))
            if (e.cell && !names::cellText(key, false, e.ordinal).isEmpty()) {
                cells.append(
                    {px(e.spot.twips).toAlignedRect(), names::cellText(key, false, e.ordinal)});
                if (s_captions)
                    s_captions->append(cells.last().name);
            }
        if (!cells.isEmpty())
            image.setText(QLatin1String(picturefile::CellsKey), picturefile::cellsText(cells));
    }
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

std::optional<Entry> entryAt(int key, const QList<layoutsource::HotSpot> &items, int item,
                             bool subMenu = false)
{
    for (const Entry &e : entriesOf(items, key, subMenu)) {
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

int paletteItem(int key, const QString &name)
{
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(key);
    for (const Entry &e : entriesOf(items, key))
        if (e.cell && paletteName(e.ordinal) == name)
            return e.spot.index;
    return 0;
}

QColor paletteCellColour(int key, int item)
{
    const std::optional<Entry> e = entryAt(key, layoutsource::level1Items(key), item);
    return e && e->cell ? paletteColour(e->ordinal) : QColor();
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
    if (key == 86 && !subMenu && (item == 12 || item == 13)) {
        // The window shows the picture of the File menu's arrow at the left
        // of the entry it opens the sub-menu of (另存为, 打印): that entry
        // lit, arrow and all.
        const std::optional<Entry> arrow = entryAt(key, items, item);
        std::optional<Entry> row = entryAt(key, items, item - 8);
        if (arrow && row) {
            row->drawn.setRight(arrow->drawn.right());
            QImage image = entryPicture(key, *row, HoverFill, HoverLine);
            QPainter p(&image);
            drawCell(p, arrow->drawn.translated(-px(row->spot.twips).topLeft()), names::Cell::Arrow,
                     0, {}, key);
            return image;
        }
    }
    const std::optional<Entry> e = entryAt(key, items, item, subMenu);
    if (!e) {
        // an item the panel keeps out of sight; a section's caption or a
        // blank cell does not light under the pointer
        for (const auto &h : items)
            if (h.index == item) {
                if (!noItem(key, item))
                    return itemHighlight(h.twips);
                QImage nothing(1, 1, QImage::Format_ARGB32);
                nothing.fill(Qt::transparent);
                return nothing;
            }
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

} // namespace samplebank::art
