#include "examflow.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/keyboardowner.h"
#include "engine/frmmain.h"
#include "exercise/demolink.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmchengji.h"
#include "exercise/frmczts.h"
#include "exercise/frmend.h"
#include "exercise/frmime.h"
#include "exercise/frmpicture.h"
#include "exercise/frmtm.h"

#include <QApplication>
#include <QLabel>

namespace examflow {

namespace {

bool s_handInOpen = false;

// Closes every window that belongs to the exam. The bar goes first, so that
// nothing that reacts to a window closing (the input-method dialog's
// restore, the end of a demonstration) brings the exam back.
void closeExamWindows()
{
    if (FrmTm *bar = Forms::peek<FrmTm>())
        bar->examHandedIn();
    // The simulated window stays until the score report has the keyboard.
    Forms::unload<FrmMain>();
    exercise::stopDemonstration();
    Forms::unload<FrmCZTS>();
    Forms::unload<FrmIME>();
    Forms::unload<FrmEnd1>();
    Forms::unload<FrmEnd2>();
    Forms::unload<FrmPicture>();
    // Whatever else the candidate had open over the exam: a pop-up menu, a
    // question of the system (see the answer now?). Each returns to its
    // caller, which finds its window gone.
    for (int guard = 0; guard < 8; ++guard) {
        QWidget *open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (!open)
            break;
        open->close();
    }
}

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
    bar->reloadQuestionSoon();
    bar->TimKsModel.switchOn();
    keyboardowner::show(Forms::get<FrmMain>());
    keyboardowner::show(bar);
}

void backToExam()
{
    // A confirmation that outlived its exam has nothing to go back to.
    if (!Forms::loaded<FrmMain>())
        return;
    FrmTm *bar = Forms::get<FrmTm>();
    bar->dock();
    keyboardowner::show(bar);
}

void reopenQuestions()
{
    FrmTm *bar = Forms::get<FrmTm>();
    bar->beginExercise();
    bar->TimKsModel.switchOn();
    keyboardowner::show(Forms::get<FrmMain>());
    keyboardowner::show(bar);
    bar->LblUnit->setText(QString());
    app().ex.CurQuestion = 1;
    bar->reloadQuestionSoon();
    bar->dock();
    // A review is practice: no clock.
    bar->TimeKS.switchOff();
}

bool handIn()
{
    if (!takeHandIn())
        return false;
    app().ex.MinutesLeft = 50;
    closeExamWindows();
    keyboardowner::show(Forms::get<FrmChengji>());
    return true;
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
