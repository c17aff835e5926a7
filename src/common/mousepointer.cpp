/*
 * Maps the data's mouse pointer numbers to Qt cursor shapes and sets them on a widget; 0, unknown
 * numbers, and 99 without a custom cursor all fall back to the widget's default pointer.
 */
#include "common/mousepointer.h"

#include <QWidget>

namespace mousepointer {

Qt::CursorShape shapeOf(int pointer)
{
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
    };
    // The range check keeps the index inside the 16-entry table, so entry 0 is never used.
    return pointer >= 1 && pointer <= 15 ? shapes[pointer] : Qt::ArrowCursor;
}

void apply(QWidget *w, int pointer, const QCursor *custom)
{
    if (!w)
        return;
    if (pointer == 99 && custom) {
        w->setCursor(*custom);
    } else if (pointer >= 1 && pointer <= 15) {
        w->setCursor(shapeOf(pointer));
    } else {
        w->unsetCursor();
    }
}

} // namespace mousepointer
