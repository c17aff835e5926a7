/*
 * Joins entries for a message: all of them when few, else the first Named and the total.
 */
#include "common/messagelist.h"

namespace messagelist {

QString fewOf(const QStringList &entries, Layout layout, const QString &unit)
{
    const QString separator =
        layout == Layout::Inline ? QStringLiteral("、") : QStringLiteral("\r\n");
    if (entries.size() <= Named)
        return entries.join(separator);
    const QString named = entries.mid(0, Named).join(separator);
    // Six names, Inline, give the first five joined by 、 and then 等 6 个文件.
    if (layout == Layout::Inline)
        return named + QStringLiteral("等 %1 %2").arg(entries.size()).arg(unit);
    return named + separator + QStringLiteral("……共 %1 %2").arg(entries.size()).arg(unit);
}

} // namespace messagelist
