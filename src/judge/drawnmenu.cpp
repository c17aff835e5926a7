#include "judge/drawnmenu.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace judge {

namespace {

// The look the bank's pictures draw a menu with: a grey frame round a
// near-white ground, an edge of 3 pixels at the top and the bottom, a row of
// 24 pixels for each entry and a band of 8 with a thin line across for each
// separator. The line starts 26 pixels in, left of where the captions do.
constexpr QRgb Ground = 0xfffafafa;
constexpr int Edge = 3;
constexpr int Row = 24;
constexpr int Separator = 8;
constexpr int SeparatorInset = 27;

// The frame's grey; at the corners it blends a little with what lies
// around the menu.
bool isFrame(QRgb c)
{
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo <= 8 && lo >= 0x80 && hi <= 0xb8;
}

struct Menu
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The menu whose left edge runs down column x through row y, when its frame
// closes round a ground of the menu's look.
bool menuFromLeftEdge(const QImage &s, int x, int y, Menu *m)
{
    const auto at = [&s](int px, int py) { return s.valid(px, py) ? s.pixel(px, py) : QRgb(0); };
    int top = y;
    while (top > 0 && isFrame(at(x, top - 1)))
        --top;
    // a corner blended with what lies there: the edge runs on beside it
    if (!isFrame(at(x + 1, top)) && isFrame(at(x + 1, top - 1)))
        --top;
    int bottom = y;
    while (bottom < s.height() - 1 && isFrame(at(x, bottom + 1)))
        ++bottom;
    if (!isFrame(at(x + 1, bottom)) && isFrame(at(x + 1, bottom + 1)))
        ++bottom;
    // the right edge, where the ground inside the top edge ends
    int right = x + 1;
    while (right < s.width() && at(right, top + 1) == Ground)
        ++right;
    if (right - x < 2 * SeparatorInset || bottom - top + 1 < 2 * Edge + Row)
        return false;
    for (int py = top + 1; py < bottom; ++py)
        if (!isFrame(at(right, py)))
            return false;
    for (int px = x + 1; px < right; ++px)
        if (!isFrame(at(px, top)) || !isFrame(at(px, bottom)))
            return false;
    if (at(x + 1, top + 1) != Ground || at(right - 1, bottom - 1) != Ground)
        return false;
    *m = {x, top, right, bottom};
    return true;
}

} // namespace

QRect drawnMenuEntryAt(const QImage &screen, QPoint at)
{
    if (screen.isNull() || !screen.rect().adjusted(1, 1, -1, -1).contains(at))
        return {};
    const QImage s =
        screen.format() == QImage::Format_RGB32 || screen.format() == QImage::Format_ARGB32
            ? screen
            : screen.convertToFormat(QImage::Format_RGB32);
    const auto px = [&s](int x, int y) { return s.pixel(x, y) | 0xff000000u; };
    // The left edge is the nearest frame column left of the point that the
    // rest of a menu's frame closes round.
    for (int x = at.x(); x >= 0; --x) {
        if (!isFrame(px(x, at.y())) || px(x + 1, at.y()) != Ground)
            continue;
        Menu m;
        if (!menuFromLeftEdge(s, x, at.y(), &m) || at.x() >= m.right)
            continue;
        // Rows down from the top edge; they fill the menu to its bottom edge
        // exactly, else the frame is not one of a drawn menu.
        QRect found;
        int y = m.top + Edge;
        while (y < m.bottom - Edge + 1) {
            const QRgb line1 = px(m.left + SeparatorInset, y + Separator / 2 - 1);
            const QRgb line2 = px(m.left + SeparatorInset, y + Separator / 2);
            const bool separator = line1 != Ground || line2 != Ground;
            const int height = separator ? Separator : Row;
            if (!separator && at.y() >= y && at.y() < y + height)
                found = QRect(m.left + 1, y, m.right - m.left - 1, height);
            y += height;
        }
        if (y != m.bottom - Edge + 1)
            return {};
        return found;
    }
    return {};
}

QImage litDrawnMenuEntry(const QImage &screen, const QRect &row)
{
    QImage lit = screen.copy(row).convertToFormat(QImage::Format_RGB32);
    // Ink keeps its strength over the new ground: a pixel's darkness
    // between the ground and the caption's colour says how much ink it
    // holds.
    const int ground = qGreen(Ground);
    const int span = ground - MenuCaption.green();
    for (int y = 0; y < lit.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(lit.scanLine(y));
        for (int x = 0; x < lit.width(); ++x) {
            const QRgb c = line[x];
            const double ink = std::clamp(double(ground - qGreen(c)) / span, 0.0, 1.0);
            const auto mix = [ink](int fill, int own) {
                return int(std::lround(fill * (1 - ink) + own * ink));
            };
            line[x] = qRgb(mix(LitFill.red(), qRed(c)), mix(LitFill.green(), qGreen(c)),
                           mix(LitFill.blue(), qBlue(c)));
        }
    }
    QPainter p(&lit);
    p.setPen(QPen(LitLine, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(lit.rect()).adjusted(1, 1, -1, -1));
    return lit;
}

QImage litGalleryCell(const QImage &picture, const QRect &cell, qreal density)
{
    QImage lit = picture.copy(cell).convertToFormat(QImage::Format_RGB32);
    lit.setDevicePixelRatio(density);
    // the frame takes the cell's outer two points, the gallery's gap and
    // the neighbours stay as they are
    QPainter p(&lit);
    p.setPen(QPen(LitLine, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(0, 0), QSizeF(lit.size()) / density).adjusted(1, 1, -1, -1));
    return lit;
}

} // namespace judge
