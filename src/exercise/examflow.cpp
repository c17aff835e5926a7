#include "examflow.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "engine/frmmain.h"
#include "exercise/frmend.h"
#include "exercise/frmtm.h"

namespace examflow {

namespace {

bool s_handInOpen = false;

} // namespace

void examStarted()
{
    s_handInOpen = true;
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
    // final submission, say).
    if (!s_handInOpen)
        return;
    FrmEnd1::Accepted = false;
    Forms::get<FrmEnd1>()->showModal();
    if (FrmEnd1::Accepted && s_handInOpen)
        Forms::get<FrmEnd2>()->showModal();
}

void showExamQuestions()
{
    Forms::get<FrmMain>()->show();
    Forms::get<FrmTm>()->show();
}

void backToExam()
{
    FrmTm *bar = Forms::get<FrmTm>();
    if (FrmMain *main = Forms::peek<FrmMain>())
        bar->move(main->Left() + main->Width() - bar->Width(),
                  main->Top() + main->Height() - bar->Height());
    bar->show();
}

void reopenQuestions()
{
    Forms::get<FrmMain>()->show();
    backToExam();
}

void barHandedIn()
{
    app().ex.MinutesLeft = 50;
}

void showHomePage(int returnButton)
{
    Q_UNUSED(returnButton);
}

QString applicationTitle()
{
    const Settings &cfg = app().cfg;
    return cfg.ProInfo.value(0) + cfg.ProInfo.value(9) + QStringLiteral("——") + cfg.ModuleName +
           QStringLiteral("模块");
}

} // namespace examflow
