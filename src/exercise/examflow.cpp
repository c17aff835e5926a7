#include "examflow.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "engine/frmmain.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmend.h"
#include "exercise/frmtm.h"

#include <QLabel>

namespace examflow {

namespace {

bool s_handInOpen = false;

} // namespace

void examStarted()
{
    s_handInOpen = true;
    // The bar's submit command and its time-up ask through this hook.
    exercise::hooks().showSubmitConfirmation = &confirmSubmit;
}

bool handInOpen()
{
    return s_handInOpen;
}

bool takeHandIn()
{
    const bool open = s_handInOpen;
    s_handInOpen = false;
    return open;
}

void confirmSubmit()
{
    // After the hand-in nothing is left to confirm (a time-up racing the
    // final submission, say); an exam still on screen that cannot be
    // handed in gets its bar back rather than staying without it.
    if (!s_handInOpen) {
        if (FrmMain *main = Forms::peek<FrmMain>(); main && main->isVisible())
            backToExam();
        return;
    }
    FrmEnd1::Accepted = false;
    Forms::get<FrmEnd1>()->showModal();
    if (FrmEnd1::Accepted && s_handInOpen)
        Forms::get<FrmEnd2>()->showModal();
}

void showExamQuestions()
{
    // A bar that stayed loaded from an earlier exam starts clean, as a new
    // one would; the button-set one-shot shows the exam buttons.
    FrmTm *bar = Forms::get<FrmTm>();
    bar->beginExercise();
    bar->TimerREDO.switchOn();
    bar->TimKsModel.switchOn();
    Forms::get<FrmMain>()->show();
    bar->show();
}

void backToExam()
{
    FrmTm *bar = Forms::get<FrmTm>();
    bar->dock();
    bar->show();
}

void reopenQuestions()
{
    FrmTm *bar = Forms::get<FrmTm>();
    bar->beginExercise();
    bar->TimKsModel.switchOn();
    Forms::get<FrmMain>()->show();
    bar->show();
    bar->LblUnit->setText(QString());
    app().ex.CurQuestion = 1;
    bar->TimerREDO.switchOn();
    bar->dock();
    // A review is practice: no clock.
    bar->TimeKS.switchOff();
}

void barHandedIn()
{
    Forms::get<FrmTm>()->examHandedIn();
}

void showHomePage(int returnButton)
{
    if (exercise::hooks().showHomePage)
        exercise::hooks().showHomePage(returnButton);
}

QString applicationTitle()
{
    const Settings &cfg = app().cfg;
    if (!cfg.AppTitle.isEmpty())
        return cfg.AppTitle;
    return cfg.ProInfo.value(0) + cfg.ProInfo.value(9) + QStringLiteral("——") + cfg.ModuleName +
           QStringLiteral("模块");
}

} // namespace examflow
