#include "common/mousepointer.h"

#include <QWidget>

namespace mousepointer {

void apply(QWidget *w, int pointer, const QCursor *custom)
{
    if (!w)
        return;
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
    };
    if (pointer == 99 && custom) {
        w->setCursor(*custom);
    } else if (pointer >= 1 && pointer <= 15) {
        w->setCursor(shapes[pointer]);
    } else {
        w->unsetCursor();
    }
}

} // namespace mousepointer
