/*
 * Reads a scroll bar's thumb from its grabbed picture by scanning the middle column between the
 * arrow buttons for rows darker than the lightest; thumbFollowsTheView sets the bar to each end in
 * turn and checks that the thumb touches that end of the track.
 */
#include "scrollthumb.h"

#include "common/listreach.h"

#include <QImage>
#include <QScrollBar>

#include <algorithm>

DrawnThumb drawnThumb(const QImage &image, int x, int trackTop, int trackBottom)
{
    DrawnThumb t;
    t.trackTop = trackTop;
    t.trackBottom = trackBottom;
    QList<int> light;
    for (int y = trackTop; y <= trackBottom; ++y)
        light << qGray(image.pixel(x, y));
    if (light.isEmpty())
        return t;
    const int lightest = *std::max_element(light.begin(), light.end());
    // A row is dark when its grey is more than 30 below the lightest row; for example, a lightest
    // of 220 makes 189 and below dark.
    const auto dark = [&](int i) { return light[i] < lightest - 30; };
    int runs = 0;
    for (int i = 0; i < light.size(); ++i) {
        // Each start of a dark run is counted; top keeps the start of the latest run and bottom
        // its last dark row, so found needs exactly one run.
        if (dark(i) && (i == 0 || !dark(i - 1))) {
            ++runs;
            t.top = trackTop + i;
        }
        if (dark(i))
            t.bottom = trackTop + i;
    }
    t.found = runs == 1;
    return t;
}

DrawnThumb drawnThumb(QScrollBar *bar)
{
    const QRect up = listreach::barPart(bar, QStyle::SC_ScrollBarSubLine);
    const QRect down = listreach::barPart(bar, QStyle::SC_ScrollBarAddLine);
    // read at one pixel per point, whatever the screen's density
    QImage image = bar->grab().toImage();
    image = image.scaled(bar->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return drawnThumb(image, bar->width() / 2, up.bottom() + 1, down.top() - 1);
}

QString thumbFollowsTheView(QScrollBar *bar)
{
    if (bar->maximum() <= 0)
        return QStringLiteral("the list does not scroll");
    const auto where = [bar](int value, bool atTop) -> QString {
        bar->setValue(value);
        const DrawnThumb t = drawnThumb(bar);
        if (!t.found)
            return QStringLiteral("no thumb drawn at value %1").arg(value);
        // Two pixels of slack are allowed at each end of the track; at the top the thumb must not
        // also reach the bottom, which a thumb filling the whole track would.
        const bool top = t.top <= t.trackTop + 2 && t.bottom < t.trackBottom - 2;
        const bool bottom = t.top > t.trackTop + 2 && t.bottom >= t.trackBottom - 2;
        if (atTop ? top : bottom)
            return {};
        return QStringLiteral("at value %1 the thumb is drawn at %2-%3 of the track %4-%5")
            .arg(value)
            .arg(t.top)
            .arg(t.bottom)
            .arg(t.trackTop)
            .arg(t.trackBottom);
    };
    const QString first = where(bar->minimum(), true);
    return first.isEmpty() ? where(bar->maximum(), false) : first;
}
