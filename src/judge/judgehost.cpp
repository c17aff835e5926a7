/*
 * Default column reads of the judge host and helpers that parse the step record afresh on each
 * call and end a step by its jump character.
 */
#include "judgehost.h"

#include "common/textrules.h"
#include "engine/steprecord.h"

using namespace textrules;

namespace judge {

QString StepHost::expectedHit(int slot) const
{
    return descriptorAt(record(), slot);
}

void endStepBy(StepHost &host, const QString &jump)
{
    if (jump.isEmpty())
        return;
    // Only the first character of a longer jump is used.
    if (jump == QLatin1String("0"))
        host.doNext();
    else
        host.goStep(jump.at(0));
}

QString actionCode(const QString &record)
{
    return StepRecord(record).actionCode();
}

int actionNumber(const QString &record)
{
    return StepRecord(record).actionNumber();
}

QString descriptorAt(const QString &record, int slot)
{
    return StepRecord(record).descriptor(slot);
}

} // namespace judge
