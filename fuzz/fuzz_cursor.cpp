// Cursor files ("ico" + two characters + ".CUR"): the picture and the hot
// spot of the first directory entry.
#include "engine/steprecord.h"

#include "fuzzsupport.h"

#include <QCursor>
#include <QPixmap>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QString path = fuzz::writeFile(QStringLiteral("ico01.CUR"), fuzz::bytes(data, size));
    QCursor cursor;
    if (steps::loadCursorFile(path, &cursor)) {
        const QPixmap picture = cursor.pixmap();
        const QPoint hot = cursor.hotSpot();
        if (picture.isNull() || hot.x() < 0 || hot.y() < 0 || hot.x() >= picture.width() ||
            hot.y() >= picture.height())
            abort();
    }
    return 0;
}
