#include "dashedbox.h"

#include <QList>
#include <QtMath>

namespace dashedbox {

namespace {

// Whether a pixel is the grey of a dashed drop box's line.
bool isDashGrey(QRgb c)
{
    const auto near = [](int v) { return qAbs(v - 0x70) <= 12; };
    return near(qRed(c)) && near(qGreen(c)) && near(qBlue(c));
}

} // namespace

QList<QRect> dashedBoxes(const QImage &picture, QSize size, double perDesign)
{
    const int w = qFloor(picture.width() / perDesign);
    const int h = qFloor(picture.height() / perDesign);
    // grey[y][x]: the design pixel shows the line's grey; counts along rows
    // and columns, so that an edge's share is two look-ups.
    QList<QList<int>> rows(h, QList<int>(w + 1, 0));
    QList<QList<int>> columns(w, QList<int>(h + 1, 0));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int g = isDashGrey(picture.pixel(qMin(picture.width() - 1, int(x * perDesign)),
                                                   qMin(picture.height() - 1, int(y * perDesign))));
            rows[y][x + 1] = rows[y][x] + g;
            columns[x][y + 1] = columns[x][y] + g;
        }
    }
    const int across = size.width();
    const int down = size.height();
    QList<QRect> boxes;
    for (int y = 0; y + down <= h; ++y) {
        for (int x = 0; x + across <= w; ++x) {
            const auto row = [&](int yy) { return rows[yy][x + across] - rows[yy][x]; };
            const auto column = [&](int xx) { return columns[xx][y + down] - columns[xx][y]; };
            if (2 * row(y) >= across && 2 * row(y + down - 1) >= across && 2 * column(x) >= down &&
                2 * column(x + across - 1) >= down)
                boxes << QRect(QPoint(x, y), size);
        }
    }
    return boxes;
}

QRect dropBox(const QImage &picture, const QRect &start, QPoint way, double perDesign, QString *why)
{
    if (picture.isNull()) {
        *why = QStringLiteral("no screen picture");
        return {};
    }
    QList<QRect> ahead;
    for (const QRect &box : dashedBoxes(picture, start.size(), perDesign)) {
        // The drag's way along each axis it moves, in line along the other.
        const auto along = [](int way, int box, int start, int size) {
            return way ? (box - start) * way > 0 : qAbs(box - start) < size / 2;
        };
        if (along(way.x(), box.x(), start.x(), start.width()) &&
            along(way.y(), box.y(), start.y(), start.height()))
            ahead << box;
    }
    if (ahead.size() != 1) {
        *why = QStringLiteral("%1 dashed boxes of the picture's size the drag's way")
                   .arg(ahead.size());
        return {};
    }
    return ahead.first();
}

} // namespace dashedbox
