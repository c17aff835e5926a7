#include "dialogjudge.h"

#include "common/textrules.h"
#include "engine/steprecord.h"

using namespace textrules;

namespace judge {

int dialogBackStep(const QString &xxkBack, int curStep)
{
    int step = curStep;
    if (xxkBack.startsWith(u'Q')) {
        int back = ValInt(Right(xxkBack, 1));
        if (back == 0)
            back = 1;
        step = curStep - back;
    } else if (curStep > 1) {
        step = curStep - 1;
    }
    // A back field reaching past the first step would lay out a record of
    // the question before; the first step is as far back as it goes.
    return qMax(step, 1);
}

TabClick dialogTabClick(int index, const QString &xxkLine, int xxkCount, int xxkTarget, int xxkKind,
                        const QString &record, const QString &hintText)
{
    TabClick c;
    c.pagePicture = Mid(xxkLine, index * 10, 6);
    c.overlay = (xxkKind >= 1 && xxkKind <= 5) ? xxkKind : 0;
    if (xxkCount > 7) {
        c.rearrange = true;
        c.rows = index <= 4 ? 1 : 2;
    }
    c.isTarget = index == xxkTarget;
    QString hint;
    if (c.isTarget) {
        if (c.overlay)
            c.stepPicture = StepRecord(record).imageId(c.overlay);
        hint = hintText;
    } else {
        hint = QStringLiteral("请选择第") + QString::number(xxkTarget) + QStringLiteral("个选项卡");
    }
    c.hint = hint.replace(u'|', QStringLiteral("\r\n"));
    return c;
}

bool listPickMatches(int selectedIndex, const QString &record)
{
    return selectedIndex == StepRecord(record).expectedTextNumber();
}

} // namespace judge
