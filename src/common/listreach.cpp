#include "common/listreach.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace listreach {

namespace {

QPoint onRow(const QRect &entry, const QRect &view)
{
    const QRect shown = entry.intersected(view);
    return (shown.isEmpty() ? entry : shown).center();
}

QPoint arrowCentre(const QScrollBar *bar, bool down)
{
    return barPart(bar, down ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine).center();
}

} // namespace

QRect barPart(const QScrollBar *bar, QStyle::SubControl part)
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
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

Reach Approach::next(const QListWidget *list, int row)
{
    const QRect entry = list->visualItemRect(list->item(row));
    const QRect view = list->viewport()->rect();
    const QScrollBar *bar = list->verticalScrollBar();
    // A row taller than the view never fits in it: its top at the view's
    // top is as far into view as it comes.
    const bool fits = entry.height() <= view.height();
    const bool below = (fits ? entry.bottom() > view.bottom() : entry.top() > view.top()) &&
                       bar->value() < bar->maximum();
    const bool above = entry.top() < view.top() && bar->value() > bar->minimum();
    if (!(below || above) || !bar->isVisibleTo(list))
        return {Way::OnRow, list->viewport(), onRow(entry, view)};
    // Clicks that bring the bar back to a value it had, or more clicks than
    // rows, lead nowhere: the hand stops rather than click for ever.
    if (m_seen.contains(bar->value()) || m_seen.size() >= list->count())
        return {Way::OutOfReach, list->viewport(), onRow(entry, view)};
    m_seen.append(bar->value());
    return {below ? Way::ArrowDown : Way::ArrowUp, bar, arrowCentre(bar, below)};
}

} // namespace listreach
