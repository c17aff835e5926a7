#include "frmtm.h"

#include "common/appstate.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/barrules.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmpicture.h"

void FrmTm::EndExercise()
{
    auto &ex = app().ex;
    Forms::get<FrmPicture>()->hide();
    Image2->setCaption(QStringLiteral("显示图片"));
    LblZXH_Click();

    TimeKS.switchOff();
    TimStartYS.switchOff();
    TimerREDO.switchOff();

    // The bar now accepts its unload; it is deleted once this routine and
    // the event that ran it have finished.
    ex.BarCloseAllowed = -1;
    Forms::unload<FrmMain>();
    Forms::unload<FrmTm>();

    AppState &state = app();
    state.ReturnButton = barrules::returnButtonFor(ex.ExerciseMode);
    if (exercise::hooks().showHomePage)
        exercise::hooks().showHomePage(state.ReturnButton);
}
