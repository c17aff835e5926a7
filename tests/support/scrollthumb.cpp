#include "scrollthumb.h"

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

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
    const auto dark = [&](int i) { return light[i] < lightest - 30; };
    int runs = 0;
    for (int i = 0; i < light.size(); ++i) {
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
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    const QStyle *style = bar->style();
    const QRect up =
        style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, bar);
    const QRect down =
        style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar);
    // read at one pixel per point, whatever the screen's density
    QImage image = bar->grab().toImage();
    image = image.scaled(bar->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return drawnThumb(image, bar->width() / 2, up.bottom() + 1, down.top() - 1);
}
