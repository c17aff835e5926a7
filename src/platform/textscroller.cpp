/*
 * Wraps a label in a frameless scroll area that scrolls vertically only and paints no background
 * of its own.
 */
#include "platform/textscroller.h"

#include <QLabel>
#include <QScrollArea>

namespace platform {

QScrollArea *textScroller(QLabel *label, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setAutoFillBackground(false);
    // The viewport fills its background apart from the area itself.
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(label);
    label->setAutoFillBackground(false);
    return area;
}

} // namespace platform
