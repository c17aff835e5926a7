#include "judge/contextmenu.h"

#include "common/textrules.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"

using textrules::Mid;
using textrules::ValInt;

namespace judge {

int menuCode(const StepRecord &rec)
{
    const QString code = rec.actionCode();
    int value = code.startsWith(u'A') ? 6000 + ValInt(Mid(code, 2, 3)) : ValInt(code);
    const QString ref = rec.menuRef();
    if (ref.startsWith(QLatin1String("RA")))
        value = 6000 + ValInt(Mid(ref, 3, 3));
    else if (ref.startsWith(u'R'))
        value = ValInt(Mid(ref, 2, 4));
    return value;
}

} // namespace judge

void FrmMain::systemMenu()
{
    // Least form: the step's menu code only; the captions from the menu file
    // come with the context-menu judges.
    StepCode = judge::menuCode(record());
}

namespace {
// Position digit of each item array in the menu code.
constexpr int kSubDigit[6] = {0, 1, 3, 5, 7, 8};
constexpr int kIndeDigit[5] = {0, 2, 4, 6, 9};

void judgeMenuItem(FrmMain *form, int positionDigit, int index)
{
    const int code = judge::menuCode(form->record());
    form->StepCode = code;
    if (index == code % 10 && (code / 100) % 10 == form->MenuGroup &&
        (code / 10) % 10 == positionDigit)
        form->doNext();
}
} // namespace

void FrmMain::sVemoSub_Click(int menu, int Index)
{
    if (menu >= 1 && menu <= 5)
        judgeMenuItem(this, kSubDigit[menu], Index);
}

void FrmMain::sVemoInde_Click(int menu, int Index)
{
    if (menu >= 1 && menu <= 4)
        judgeMenuItem(this, kIndeDigit[menu], Index);
}
