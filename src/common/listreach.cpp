#include "common/listreach.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace listreach {

Reach reachRow(const QListWidget *list, int row)
{
    const QRect entry = list->visualItemRect(list->item(row));
    const QRect view = list->viewport()->rect();
    const QScrollBar *bar = list->verticalScrollBar();
    const bool below = entry.bottom() > view.bottom() && bar->value() < bar->maximum();
    const bool above = entry.top() < view.top() && bar->value() > bar->minimum();
    if (!(below || above) || !bar->isVisibleTo(list)) {
        const QRect shown = entry.intersected(view);
        return {Way::OnRow, list->viewport(), (shown.isEmpty() ? entry : shown).center()};
    }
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
    const QRect arrow = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &opt,
        below ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar);
    return {below ? Way::ArrowDown : Way::ArrowUp, bar, arrow.center()};
}

} // namespace listreach
