#include "judgehost.h"

#include "common/textrules.h"

using namespace textrules;

namespace judge {

QString JudgeHost::expectedHit(int slot) const
{
    return descriptorAt(record(), slot);
}

void endStepBy(JudgeHost &host, const QString &jump)
{
    if (jump.isEmpty())
        return;
    if (jump == QLatin1String("0"))
        host.doNext();
    else
        host.goStep(jump.at(0));
}

QString actionCode(const QString &record)
{
    return Mid(record, 8, 4);
}

int actionNumber(const QString &record)
{
    return ValInt(Mid(record, 8, 4));
}

QString descriptorAt(const QString &record, int slot)
{
    static constexpr int columns[] = {125, 86, 96, 167};
    if (slot < 1 || slot > 4)
        return QString();
    return Mid(record, columns[slot - 1], 10);
}

PointerSpec pointerOf(const QString &record)
{
    const QString field = Mid(record, 101, 5);
    PointerSpec p;
    if (field.startsWith(u'S')) {
        p.kind = PointerSpec::Standard;
        p.number = ValInt(Right(field, 2));
    } else if (field.startsWith(u'M')) {
        p.kind = PointerSpec::Custom;
        p.cursorName = Right(field, 2);
    }
    return p;
}

} // namespace judge
