#include "skins.h"

#include "art.h"
#include "examskins.h"
#include "common/gbk.h"
#include "common/skin.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace samplebank::skins {

QImage canvas(QSize points, QImage::Format format)
{
    return skin::canvas(points, Density, format);
}

namespace {

const QColor Brand(0x2f, 0x6d, 0xb5);
const QColor BrandDark(0x1f, 0x4e, 0x86);

// The caption's font: as large as the button's height allows, smaller when
// the caption would otherwise touch or pass the button's sides.
QFont captionFont(QSize button, const QString &caption)
{
    qreal size = std::min(14.0, button.height() * 0.45);
    QFont font = art::uiFont(size);
    while (size > 8 && QFontMetricsF(font).horizontalAdvance(caption) > button.width() - 8) {
        size -= 0.5;
        font = art::uiFont(size);
    }
    return font;
}

// Normal, hover, pressed and disabled frames side by side.
QImage strip(QSize button, const QString &caption, QColor base = Brand)
{
    QImage image = canvas(QSize(button.width() * 4, button.height()));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fills[4] = {base, base.lighter(125), base.darker(125), QColor(0xb8, 0xb8, 0xb8)};
    for (int f = 0; f < 4; ++f) {
        const QRectF r(f * button.width() + 0.5, 0.5, button.width() - 1.0, button.height() - 1.0);
        p.setPen(fills[f].darker(130));
        p.setBrush(fills[f]);
        p.drawRoundedRect(r, 4, 4);
        if (!caption.isEmpty()) {
            p.setPen(f == 3 ? QColor(0xee, 0xee, 0xee) : Qt::white);
            p.setFont(captionFont(button, caption));
            p.drawText(r.translated(f == 2 ? 1 : 0, f == 2 ? 1 : 0), Qt::AlignCenter, caption);
        }
    }
    return image;
}

QImage background(QSize size, const QString &title, QColor top = Brand, int band = -1)
{
    QImage image = canvas(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
    g.setColorAt(1, QColor(0xe2, 0xea, 0xf4));
    p.fillRect(image.rect(), g);
    if (band < 0)
        band = std::min(30, size.height() / 6);
    p.fillRect(QRect(0, 0, size.width(), band), top);
    p.setPen(QColor(0x9a, 0xa8, 0xbb));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    if (!title.isEmpty()) {
        p.setPen(Qt::white);
        p.setFont(art::uiFont(std::min(14, band - 10)));
        p.drawText(QRect(44, 0, size.width() - 60, band), Qt::AlignVCenter | Qt::AlignLeft, title);
    }
    return image;
}

QImage logo(QSize size)
{
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = size.height();
    p.setBrush(QColor(0xf0, 0xa0, 0x30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, h - 2, h - 2));
    p.setPen(Qt::white);
    p.setFont(art::uiFont(h * 0.55, true));
    p.drawText(QRectF(1, 1, h - 2, h - 2), Qt::AlignCenter, QStringLiteral("N"));
    if (size.width() > h + 10) {
        p.setPen(BrandDark);
        p.setFont(art::uiFont(h * 0.6, true));
        p.drawText(QRect(h + 4, 0, size.width() - h - 4, h), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Nordevik"));
    }
    return image;
}

QImage roundIcon(int size, const QString &glyph, QColor colour)
{
    QImage image = canvas(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(130));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.setPen(Qt::white);
    p.setFont(art::uiFont(size * 0.6, true));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
    return image;
}

// The pictograms of the home page, drawn in white (or the given colour)
// into the square box.
enum class Pictogram { Units, Papers, Bookmarks, Wrong, Update, Help, Web };

// An arc of the ring from start through span degrees (counter-clockwise),
// with an arrow head at its end pointing the way it runs.
void drawRoundArrow(QPainter &p, const QRectF &ring, qreal start, qreal span, QColor ink,
                    qreal head)
{
    p.drawArc(ring, int(start * 16), int(span * 16));
    const qreal end = qDegreesToRadians(start + span);
    const QPointF c = ring.center();
    const QPointF tip(c.x() + ring.width() / 2 * std::cos(end),
                      c.y() - ring.height() / 2 * std::sin(end));
    // Screen y grows downwards: the way round at the end.
    const QPointF way(-std::sin(end), -std::cos(end));
    const QPointF across(-way.y(), way.x());
    QPainterPath h;
    h.moveTo(tip + way * head * 0.6);
    h.lineTo(tip - way * head * 0.4 + across * head * 0.5);
    h.lineTo(tip - way * head * 0.4 - across * head * 0.5);
    h.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(h);
    p.restore();
}

void drawPictogram(QPainter &p, Pictogram kind, const QRectF &box, QColor ink, QColor ground)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = box.width();
    const qreal line = std::max(1.5, s / 16);
    QPen pen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const auto at = [&box, s](qreal x, qreal y) {
        return QPointF(box.left() + x * s, box.top() + y * s);
    };
    switch (kind) {
    case Pictogram::Units: {
        // An open book: two pages on a spine, lines of text on each.
        QPainterPath left;
        left.moveTo(at(0.5, 0.28));
        left.cubicTo(at(0.38, 0.18), at(0.2, 0.18), at(0.06, 0.24));
        left.lineTo(at(0.06, 0.82));
        left.cubicTo(at(0.2, 0.76), at(0.38, 0.76), at(0.5, 0.86));
        left.closeSubpath();
        QPainterPath right;
        right.moveTo(at(0.5, 0.28));
        right.cubicTo(at(0.62, 0.18), at(0.8, 0.18), at(0.94, 0.24));
        right.lineTo(at(0.94, 0.82));
        right.cubicTo(at(0.8, 0.76), at(0.62, 0.76), at(0.5, 0.86));
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        pen.setWidthF(line * 0.7);
        p.setPen(pen);
        for (qreal y : {0.38, 0.5, 0.62}) {
            p.drawLine(at(0.15, y), at(0.4, y + 0.03));
            p.drawLine(at(0.6, y + 0.03), at(0.85, y));
        }
        break;
    }
    case Pictogram::Papers: {
        // An exam sheet with ticked lines and a pencil across its corner.
        p.drawRoundedRect(QRectF(at(0.16, 0.08), at(0.72, 0.92)), s * 0.04, s * 0.04);
        pen.setWidthF(line * 0.7);
        p.setPen(pen);
        for (qreal y : {0.3, 0.48, 0.66}) {
            p.drawLine(at(0.26, y), at(0.32, y + 0.05));
            p.drawLine(at(0.32, y + 0.05), at(0.4, y - 0.05));
            p.drawLine(at(0.46, y), at(0.62, y));
        }
        p.setBrush(ink);
        p.setPen(QPen(ground, line * 0.6));
        QPainterPath pencil;
        pencil.moveTo(at(0.9, 0.46));
        pencil.lineTo(at(0.98, 0.54));
        pencil.lineTo(at(0.66, 0.9));
        pencil.lineTo(at(0.56, 0.96));
        pencil.lineTo(at(0.6, 0.84));
        pencil.closeSubpath();
        p.drawPath(pencil);
        break;
    }
    case Pictogram::Bookmarks: {
        // A five-pointed star.
        QPainterPath star;
        const QPointF c = at(0.5, 0.54);
        for (int i = 0; i < 10; ++i) {
            const qreal r = (i % 2 ? 0.2 : 0.46) * s;
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            if (i == 0)
                star.moveTo(q);
            else
                star.lineTo(q);
        }
        star.closeSubpath();
        p.setBrush(ink);
        p.drawPath(star);
        break;
    }
    case Pictogram::Wrong: {
        // A notebook with a cross on it, and an arrow going round beside
        // it: the review of what went wrong.
        p.drawRoundedRect(QRectF(at(0.1, 0.06), at(0.62, 0.8)), s * 0.04, s * 0.04);
        p.drawLine(at(0.24, 0.24), at(0.48, 0.48));
        p.drawLine(at(0.48, 0.24), at(0.24, 0.48));
        const QRectF ring(at(0.58, 0.58), at(0.94, 0.94));
        p.setPen(Qt::NoPen);
        p.setBrush(ground);
        p.drawEllipse(ring.adjusted(-line * 1.5, -line * 1.5, line * 1.5, line * 1.5));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        drawRoundArrow(p, ring, 60, 270, ink, s * 0.14);
        break;
    }
    case Pictogram::Update: {
        // Two arrows chasing each other round.
        const QRectF ring(at(0.16, 0.16), at(0.84, 0.84));
        drawRoundArrow(p, ring, 20, 140, ink, s * 0.24);
        drawRoundArrow(p, ring, 200, 140, ink, s * 0.24);
        break;
    }
    case Pictogram::Help: {
        p.drawEllipse(QRectF(at(0.08, 0.08), at(0.92, 0.92)));
        p.setFont(art::uiFont(s * 0.62, true));
        p.drawText(QRectF(at(0.08, 0.1), at(0.92, 0.92)), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Pictogram::Web: {
        // A globe: its outline, a meridian and two parallels.
        const QRectF globe(at(0.08, 0.08), at(0.92, 0.92));
        p.drawEllipse(globe);
        p.drawEllipse(QRectF(at(0.32, 0.08), at(0.68, 0.92)));
        p.drawLine(at(0.5, 0.08), at(0.5, 0.92));
        p.drawLine(at(0.08, 0.5), at(0.92, 0.5));
        pen.setWidthF(line * 0.7);
        p.setPen(pen);
        p.drawLine(at(0.17, 0.29), at(0.83, 0.29));
        p.drawLine(at(0.17, 0.71), at(0.83, 0.71));
        break;
    }
    }
    p.restore();
}

QImage tile(QSize size, const QString &caption, QColor colour, Pictogram pictogram)
{
    QImage image = canvas(QSize(size.width() * 4, size.height()));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 4; ++f) {
        const QColor c = f == 1   ? colour.lighter(115)
                         : f == 2 ? colour.darker(115)
                         : f == 3 ? QColor(0xb0, 0xb0, 0xb0)
                                  : colour;
        const QRectF r(f * size.width() + 2, 2, size.width() - 4, size.height() - 4);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(r, 8, 8);
        // The pictogram on a lighter disc above the caption.
        const QPointF centre(r.center().x(), r.top() + r.height() * 0.38);
        const qreal radius = r.width() * 0.24;
        const qreal light = 46 / 255.0;
        const QColor disc((1 - light) * c.red() + light * 255,
                          (1 - light) * c.green() + light * 255,
                          (1 - light) * c.blue() + light * 255);
        p.setBrush(disc);
        p.drawEllipse(centre, radius, radius);
        const qreal side = radius * 1.2;
        drawPictogram(p, pictogram,
                      QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), Qt::white,
                      disc);
        p.setPen(Qt::white);
        p.setFont(art::uiFont(size.height() / 9.0, true));
        p.drawText(QRectF(r.left(), r.top() + r.height() * 0.62, r.width(), r.height() * 0.3),
                   Qt::AlignCenter, caption);
    }
    return image;
}

// A small button of the start page: the pictogram over the caption, on a
// light card, in normal, hover, pressed and disabled frames.
QImage iconButton(QSize size, const QString &caption, Pictogram pictogram, QColor colour)
{
    QImage image = canvas(QSize(size.width() * 4, size.height()));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 4; ++f) {
        const QColor ground = f == 1   ? QColor(0xe3, 0xee, 0xfb)
                              : f == 2 ? QColor(0xc9, 0xdb, 0xf2)
                                       : QColor(0xfb, 0xfc, 0xfe);
        const QColor ink = f == 3 ? QColor(0xa8, 0xa8, 0xa8) : colour;
        const QRectF r(f * size.width() + 0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
        p.setPen(f == 3 ? QColor(0xc8, 0xc8, 0xc8) : colour.lighter(150));
        p.setBrush(ground);
        p.drawRoundedRect(r, 5, 5);
        const qreal side = std::min(r.width() - 10, r.height() * 0.46);
        const qreal shift = f == 2 ? 1 : 0;
        drawPictogram(p, pictogram,
                      QRectF(r.center().x() - side / 2 + shift, r.top() + 5 + shift, side, side),
                      ink, ground);
        p.setPen(f == 3 ? ink : QColor(0x33, 0x3d, 0x4a));
        p.setFont(captionFont(QSize(int(r.width()), int(r.height() * 0.5)), caption));
        p.drawText(QRectF(r.left(), r.top() + 5 + side + 2 + shift, r.width(),
                          r.bottom() - (r.top() + 5 + side + 2)),
                   Qt::AlignHCenter | Qt::AlignVCenter, caption);
    }
    return image;
}

// The splash: the product's name on the brand colour, dark enough at its
// foot for the white status line that the start-up form writes there.
QImage splash(QSize size)
{
    QImage image = canvas(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, Brand);
    g.setColorAt(1, BrandDark);
    p.fillRect(image.rect(), g);
    // Light rings in the upper right corner, away from the status line.
    p.setPen(QPen(QColor(255, 255, 255, 28), 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(size.width() - 40, 10), 70, 70);
    p.drawEllipse(QPointF(size.width() - 40, 10), 110, 110);
    // The mark and the name.
    const QRectF mark(36, 44, 56, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xa0, 0x30));
    p.drawEllipse(mark);
    p.setPen(Qt::white);
    p.setFont(art::uiFont(32, true));
    p.drawText(mark, Qt::AlignCenter, QStringLiteral("N"));
    p.setFont(art::uiFont(24, true));
    p.drawText(QRectF(108, 44, size.width() - 120, 32), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Nordevik练习系统"));
    p.setPen(QColor(0xd6, 0xe4, 0xf5));
    p.setFont(art::uiFont(15));
    p.drawText(QRectF(110, 78, size.width() - 120, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("演示文稿模块练习"));
    // A rule between the name and the status line.
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(QPointF(36, 124.5), QPointF(size.width() - 36, 124.5));
    p.setPen(BrandDark.darker(140));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return image;
}

QSize tw(int w, int h)
{
    return QSize(w / 15, h / 15);
}

QRect twRect(int left, int top, int w, int h)
{
    return QRect(left / 15, top / 15, w / 15, h / 15);
}

// The start page. Of the click areas in its lower left corner only the
// about box's is named on the picture: the sample bank leaves the web links
// empty, so their areas do nothing.
QImage startPage()
{
    QImage image = background(tw(12000, 9000), QStringLiteral("演示文稿模块练习"));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont link = art::uiFont(12);
    link.setUnderline(true);
    p.setFont(link);
    p.setPen(BrandDark);
    p.drawText(twRect(480, 6570, 2820, 300), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("关于本软件（题库版本）"));
    return image;
}

// The grid behind the unit panel's progress bars, placed at (2730, 1680)
// and reaching down to the bars' base line at 5550. The first column is
// the whole unit's: all of its questions, so always a bar of the full 3570
// twips, under the total the panel writes above it. The learned and not
// yet learned bars are the panel's own, in the two columns after it.
QImage chartGrid()
{
    const QRect grid = twRect(2730, 1680, 6480, 3870);
    QImage image = canvas(grid.size(), QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, grid.height());
    g.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
    g.setColorAt(1, QColor(0xea, 0xf0, 0xf7));
    p.fillRect(image.rect(), g);
    const int base = 5550 / 15 - grid.top();
    const int full = 3570 / 15;
    p.setPen(QColor(0xd8, 0xe0, 0xeb));
    for (int k = 1; k <= 10; ++k) {
        const int y = base - full * k / 10;
        p.drawLine(1, y, grid.width() - 2, y);
    }
    p.setPen(QColor(0x9a, 0xa8, 0xbb));
    p.drawLine(0, base - 1, grid.width() - 1, base - 1);
    p.drawRect(0, 0, grid.width() - 1, grid.height() - 1);
    // Like the panel's bars, it stands on the base line, covering it.
    p.fillRect(twRect(4410, 5550 - 3570, 900, 3570).translated(-grid.topLeft()), Brand);
    return image;
}

// The random paper's picture on the papers panel, above its start button.
QImage randomPaperPage(QColor band)
{
    QImage image =
        background(QSize(420, 300), QStringLiteral("随机组卷：从题库中随机抽取40道题"), band);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setFont(art::uiFont(13));
    const QStringList lines = {
        QStringLiteral("• 每次从各单元随机抽取40道题，组成一套新试卷"),
        QStringLiteral("• 与正式考试相同：限时50分钟，每题2.5分"),
        QStringLiteral("• 试卷保存在“随机试卷”中，可以再考或删除"),
        QStringLiteral("• 交卷后可以复习本次考题和错题"),
    };
    int y = 56;
    for (const QString &line : lines) {
        p.drawText(QRect(24, y, 380, 26), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 40;
    }
    return image;
}

} // namespace

QStringList helpTitles()
{
    return {QStringLiteral("软件介绍"), QStringLiteral("备考指南"), QStringLiteral("考试大纲"),
            QStringLiteral("答题技巧"), QStringLiteral("常见问题")};
}

QMap<QString, QImage> pictures()
{
    QMap<QString, QImage> m;
    const QColor green(0x2e, 0x9a, 0x5b);
    const QColor orange(0xe0, 0x7b, 0x2a);
    const QColor grey(0x8a, 0x95, 0xa5);
    // message box and dialog buttons
    m[QStringLiteral("l20000")] = strip(tw(1350, 450), QStringLiteral("取消"), grey);
    m[QStringLiteral("l20001")] = strip(tw(1350, 450), QStringLiteral("确定"));
    m[QStringLiteral("l20002")] = strip(tw(330, 330), QStringLiteral("—"), grey);
    m[QStringLiteral("l20003")] =
        strip(tw(330, 330), QStringLiteral("×"), QColor(0xc0, 0x39, 0x2b));
    // home page tiles and buttons (l200 + button index)
    m[QStringLiteral("l20004")] =
        tile(tw(2250, 2250), QStringLiteral("单元练习"), Brand, Pictogram::Units);
    m[QStringLiteral("l20005")] =
        tile(tw(2250, 2250), QStringLiteral("模拟考试"), orange, Pictogram::Papers);
    m[QStringLiteral("l20006")] =
        tile(tw(2250, 2250), QStringLiteral("我的收藏"), green, Pictogram::Bookmarks);
    m[QStringLiteral("l20007")] = tile(tw(2250, 2250), QStringLiteral("错题复习"),
                                       QColor(0x8e, 0x44, 0xad), Pictogram::Wrong);
    // The start page's small buttons stand upright: pictogram over caption.
    m[QStringLiteral("l20008")] =
        iconButton(tw(540, 825), QStringLiteral("更新"), Pictogram::Update, green);
    m[QStringLiteral("l20009")] = strip(tw(540, 825), {}, grey);
    m[QStringLiteral("l20010")] = strip(tw(540, 825), {}, grey);
    m[QStringLiteral("l20011")] =
        iconButton(tw(540, 825), QStringLiteral("帮助"), Pictogram::Help, Brand);
    m[QStringLiteral("l20012")] =
        iconButton(tw(540, 825), QStringLiteral("网站"), Pictogram::Web, orange);
    m[QStringLiteral("l20013")] = strip(tw(330, 330), QStringLiteral("—"), grey);
    m[QStringLiteral("l20014")] =
        strip(tw(330, 330), QStringLiteral("×"), QColor(0xc0, 0x39, 0x2b));
    const QStringList topTabs = {QStringLiteral("首页"), QStringLiteral("单元"),
                                 QStringLiteral("试卷"), QStringLiteral("收藏"),
                                 QStringLiteral("错题")};
    for (int i = 0; i < 5; ++i)
        m[QStringLiteral("l200%1").arg(15 + i)] = strip(tw(1230, 1200), topTabs[i], BrandDark);
    m[QStringLiteral("l20020")] = strip(tw(1800, 600), QStringLiteral("开始练习"), green);
    m[QStringLiteral("l20021")] = strip(tw(1800, 600), QStringLiteral("生成并开始"), orange);
    m[QStringLiteral("l20022")] = strip(tw(1800, 600), QStringLiteral("练习收藏题"), green);
    m[QStringLiteral("l20023")] = strip(tw(1200, 375), QStringLiteral("清空收藏"), grey);
    m[QStringLiteral("l20024")] = strip(tw(1800, 600), QStringLiteral("复习错题"), green);
    m[QStringLiteral("l20025")] = strip(tw(1200, 375), QStringLiteral("清空错题"), grey);
    m[QStringLiteral("l20026")] = strip(tw(1200, 375), {}, grey);
    m[QStringLiteral("l20027")] = strip(tw(1200, 375), {}, grey);
    const QStringList kinds = {QStringLiteral("冲刺试卷"), QStringLiteral("模拟试卷"),
                               QStringLiteral("随机组卷"), QStringLiteral("随机试卷")};
    for (int i = 0; i < 4; ++i)
        m[QStringLiteral("l200%1").arg(28 + i)] = strip(tw(2700, 750), kinds[i], BrandDark);
    // the help panel's page buttons stand 750 apart, one per help page
    const QStringList help = helpTitles();
    for (int i = 0; i < 5; ++i)
        m[QStringLiteral("l200%1").arg(32 + i)] = strip(tw(2700, 750), help[i], BrandDark);
    const QStringList filters = {QStringLiteral("全部"), QStringLiteral("已学"),
                                 QStringLiteral("未学")};
    for (int i = 0; i < 3; ++i) {
        m[QStringLiteral("l200%1").arg(37 + i)] = strip(tw(900, 375), filters[i], grey);
        m[QStringLiteral("l200%1").arg(87 + i)] = strip(tw(900, 375), filters[i], green);
    }
    const QStringList reviewed = {QStringLiteral("未复习"), QStringLiteral("已复习"),
                                  QStringLiteral("未复习"), QStringLiteral("已复习")};
    for (int i = 0; i < 4; ++i) {
        m[QStringLiteral("l200%1").arg(40 + i)] = strip(tw(1200, 450), reviewed[i], grey);
        m[QStringLiteral("l200%1").arg(90 + i)] =
            strip(tw(1200, 450), QStringLiteral("✓ ") + reviewed[i], green);
    }
    m[QStringLiteral("l20044")] = strip(tw(2700, 870), QStringLiteral("所有题库中题目"), BrandDark);
    m[QStringLiteral("l20045")] = strip(tw(2700, 525), {}, QColor(0xe8, 0xee, 0xf6));
    m[QStringLiteral("l20046")] = strip(tw(1185, 555), {}, grey);
    m[QStringLiteral("l20086")] = strip(tw(1185, 555), {}, Brand);
    m[QStringLiteral("l20047")] = strip(tw(1275, 450), QStringLiteral("开始考试"), orange);
    m[QStringLiteral("l20048")] = strip(tw(1275, 450), QStringLiteral("开始考试"), green);
    // backgrounds
    m[QStringLiteral("l20051")] = startPage();
    // The top bar's title is the home page's own caption label.
    m[QStringLiteral("l20052")] = background(tw(12000, 1650), {}, Brand, 30);
    m[QStringLiteral("l20053")] = background(tw(12000, 6900), {}, QColor(0xdd, 0xe6, 0xf2));
    // the left column stands 30 twips above the panel's foot; this height
    // makes it reach the panel's top, behind the overview row
    m[QStringLiteral("l20054")] = background(tw(2730, 6870), {}, BrandDark);
    m[QStringLiteral("l20055")] = chartGrid();
    m[QStringLiteral("l20057")] = background(tw(12000, 6900), QStringLiteral("我的收藏"), green);
    m[QStringLiteral("l20058")] =
        background(tw(12000, 6900), QStringLiteral("错题复习"), QColor(0x8e, 0x44, 0xad));
    m[QStringLiteral("l20059")] = splash(QSize(400, 200));
    m[QStringLiteral("l20060")] = background(tw(12000, 9000), {});
    m[QStringLiteral("l20064")] = roundIcon(48, QStringLiteral("学"), orange);
    m[QStringLiteral("l20065")] = background(tw(4410, 1200), {}, QColor(0xdd, 0xe6, 0xf2));
    m[QStringLiteral("l20066")] = randomPaperPage(orange);
    // The windows' small logo stands just left of their titles: the round
    // mark only, so the title written beside it stays clear.
    m[QStringLiteral("l20067")] = logo(QSize(22, 22));
    m[QStringLiteral("l20069")] = background(tw(5550, 3750), {});
    m[QStringLiteral("l20070")] = background(tw(6300, 4200), {});
    m[QStringLiteral("l20071")] = roundIcon(48, QStringLiteral("?"), Brand);
    m[QStringLiteral("l20072")] = roundIcon(48, QStringLiteral("i"), green);
    m[QStringLiteral("l62009")] = logo(tw(1740, 345));
    m[QStringLiteral("l62011")] = roundIcon(32, QStringLiteral("N"), orange);
    // question bar: function button i of the bar
    const QStringList bar = {
        QStringLiteral("上一题"), QStringLiteral("下一题"),   QStringLiteral("重做"),
        QStringLiteral("标记"),   QStringLiteral("选题"),     QStringLiteral("结束"),
        QStringLiteral("引导"),   QStringLiteral("演示"),     QStringLiteral("交卷"),
        QStringLiteral("考生"),   QStringLiteral("操作提示"), QStringLiteral("取消标记")};
    for (int i = 0; i < bar.size(); ++i)
        m[QStringLiteral("l010%1").arg(i, 2, 10, QChar(u'0'))] =
            strip(tw(i == 0 || i == 1 || i == 4 ? 720 : 870, 330), bar[i]);
    // The selector and the score report's grid write the question number
    // over these in black: light enough tints that the number stays legible.
    m[QStringLiteral("l01030")] = strip(tw(450, 450), {}, grey);
    m[QStringLiteral("l01031")] = strip(tw(450, 450), {}, QColor(0x6d, 0x9f, 0xe0));
    m[QStringLiteral("l01032")] = strip(tw(450, 450), {}, orange);
    m[QStringLiteral("l01033")] = strip(tw(450, 450), {}, green);
    m[QStringLiteral("l01034")] = strip(tw(450, 450), {}, QColor(0xe0, 0x68, 0x5c));
    // score report: review of all questions, of the not completed ones, home;
    // the operation tip. The captions are the names the operation tip gives
    // these buttons.
    m[QStringLiteral("l01035")] = strip(tw(1920, 450), QStringLiteral("本次考题复习"), Brand);
    m[QStringLiteral("l01036")] = strip(tw(1920, 450), QStringLiteral("本次错题复习"), green);
    m[QStringLiteral("l01037")] = strip(tw(870, 450), QStringLiteral("返回首页"), grey);
    m[QStringLiteral("l01038")] = strip(tw(1920, 450), QStringLiteral("关闭"), grey);
    m[QStringLiteral("l01039")] = strip(tw(1920, 450), QStringLiteral("我想立即看答案"), orange);
    m[QStringLiteral("l01041")] = strip(tw(1320, 420), QStringLiteral("确定交卷"), orange);
    m[QStringLiteral("l01042")] = strip(tw(1320, 420), QStringLiteral("返回考试"), grey);
    m[QStringLiteral("l01043")] = strip(tw(240, 270), QStringLiteral("EN"), grey);
    m[QStringLiteral("l01044")] = strip(tw(870, 330), {}, QColor(0xe8, 0xee, 0xf6));
    m[QStringLiteral("l01045")] = strip(tw(825, 330), QStringLiteral("返回"), grey);
    m[QStringLiteral("l01046")] = background(tw(4980, 3630), {}); // the bar writes its own caption
    m[QStringLiteral("l01047")] = strip(tw(825, 330), QStringLiteral("上一页"), grey);
    m[QStringLiteral("l01048")] = strip(tw(825, 330), QStringLiteral("下一页"), grey);
    m[QStringLiteral("l01053")] = strip(tw(870, 330), QStringLiteral("标记"), orange);
    m[QStringLiteral("l01054")] = strip(tw(870, 330), QStringLiteral("取消标记"), orange);
    // log-on pages and score report
    m[QStringLiteral("9l0056")] = examskins::logonPage();
    m[QStringLiteral("9l0057")] = examskins::confirmPage();
    m[QStringLiteral("9l0058")] = examskins::reportPage();
    // A button draws its strip over its own mask colour, a pink: every
    // strip is opaque, its rounded corners filled with what stands around
    // the button (the windows' light body, or the blue title strip for the
    // minimise and close buttons).
    QStringList strips;
    for (int i = 0; i <= 93; ++i) {
        if (i <= 48 || i >= 86)
            strips << QStringLiteral("l200%1").arg(i, 2, 10, QChar(u'0'));
    }
    for (int i = 0; i <= 54; ++i)
        strips << QStringLiteral("l010%1").arg(i, 2, 10, QChar(u'0'));
    const QStringList onTitleStrip = {QStringLiteral("l20002"), QStringLiteral("l20003"),
                                      QStringLiteral("l20013"), QStringLiteral("l20014")};
    for (const QString &name : strips) {
        auto it = m.find(name);
        if (it == m.end())
            continue;
        QImage opaque = canvas(it->deviceIndependentSize().toSize(), QImage::Format_RGB32);
        opaque.fill(onTitleStrip.contains(name) ? Brand : QColor(0xec, 0xf0, 0xf6));
        QPainter p(&opaque);
        p.drawImage(0, 0, *it);
        p.end();
        *it = opaque;
    }
    return m;
}

namespace {

// The arrow of our pointers, its tip at the origin.
QPainterPath pointerArrow()
{
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 19);
    arrow.lineTo(5, 14);
    arrow.lineTo(9, 22);
    arrow.lineTo(12, 21);
    arrow.lineTo(8, 13);
    arrow.lineTo(15, 13);
    arrow.closeSubpath();
    return arrow;
}

} // namespace

QByteArray cursorFile(const QImage &picture, QPoint hotSpot)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // the mask's rows are padded to whole 32-bit words
    const int maskRow = (w + 31) / 32 * 4;
    const quint32 pixelBytes = quint32(w * h * 4);
    const quint32 maskBytes = quint32(maskRow * h);
    // ICONDIR: reserved, type 2 (cursor), one image
    s << quint16(0) << quint16(2) << quint16(1);
    // ICONDIRENTRY: size (0 for 256), colours, reserved, hot spot, data size, offset
    s << quint8(w & 0xff) << quint8(h & 0xff) << quint8(0) << quint8(0) << quint16(hotSpot.x())
      << quint16(hotSpot.y()) << quint32(40 + pixelBytes + maskBytes) << quint32(6 + 16);
    // BITMAPINFOHEADER, height doubled for the mask
    s << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
      << quint32(pixelBytes + maskBytes) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            s << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(qAlpha(c));
        }
    for (int y = h - 1; y >= 0; --y)
        for (int byte = 0; byte < maskRow; ++byte) {
            quint8 bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                if (x >= w || qAlpha(image.pixel(x, y)) < 128)
                    bits |= quint8(0x80 >> bit);
            }
            s << bits;
        }
    return out;
}

QByteArray cursorFile(int shape)
{
    constexpr int N = 32;
    QImage image(N, N, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPoint hot(0, 0);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        if (shape == 2) {
            p.drawLine(16, 2, 16, 30);
            p.drawLine(2, 16, 30, 16);
            hot = QPoint(16, 16);
        } else if (shape == 0) {
            QPainterPath hand;
            hand.addRoundedRect(QRectF(8, 2, 6, 16), 3, 3);
            hand.addRoundedRect(QRectF(8, 12, 16, 14), 4, 4);
            p.drawPath(hand.simplified());
            hot = QPoint(11, 2);
        } else {
            p.drawPath(pointerArrow().translated(1, 1));
            if (shape == 1)
                p.drawRect(QRectF(14, 20, 12, 9));
        }
    }
    return cursorFile(image, hot);
}

QByteArray dragCursorFile(const QPainterPath &outline, QSizeF size, bool copy)
{
    // The arrow's tip, the hot spot, on the object's middle; the picture
    // holds the outline, the arrow and the copy's sign.
    const QPointF tip(size.width() / 2, size.height() / 2);
    const QRectF sign(tip + QPointF(13, 15), QSizeF(9, 9));
    QRectF all = outline.boundingRect() | pointerArrow().translated(tip).boundingRect();
    if (copy)
        all |= sign;
    const QRect bounds = all.toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage image(bounds.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-bounds.topLeft());
        // the object on the move, dashed as the editor draws it
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline.translated(0.5, 0.5));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPath(pointerArrow().translated(tip));
        if (copy) {
            // a drag with Ctrl held copies: a plus sign beside the arrow
            p.drawRect(sign);
            p.drawLine(QPointF(sign.center().x(), sign.top() + 2),
                       QPointF(sign.center().x(), sign.bottom() - 2));
            p.drawLine(QPointF(sign.left() + 2, sign.center().y()),
                       QPointF(sign.right() - 2, sign.center().y()));
        }
    }
    return cursorFile(image, (tip - bounds.topLeft()).toPoint());
}

} // namespace samplebank::skins
