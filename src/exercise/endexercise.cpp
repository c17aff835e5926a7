#include "frmtm.h"

#include "common/appstate.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/barrules.h"
#include "exercise/examflow.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmpicture.h"
#include "exercise/records.h"
#include "platform/platform.h"

void FrmTm::EndExercise()
{
    auto &ex = app().ex;
    Forms::get<FrmPicture>()->hide();
    Image2->setCaption(QStringLiteral("显示图片"));
    LblZXH_Click();

    // The exercise's records, by its mode.
    records::writeEndOfExercise(records::folder(), ex, ex.UnitCount, [] {
        platform::Prompt *prompt = platform::services().prompt;
        return prompt &&
               prompt->askYesNoDefaultNo(
                   nullptr, examflow::applicationTitle(),
                   QStringLiteral("本次答对的题目要从“错题复习”中去掉吗？\r\n如果你认为掌握的还不太"
                                  "好，建议你点“否”，把它们保留在错题记录中。"));
    });

    TimeKS.switchOff();
    TimStartYS.switchOff();
    TimerREDO.switchOff();

    // The bar now accepts its unload; it is deleted once this routine and
    // the event that ran it have finished.
    ex.BarCloseAllowed = -1;
    // Both stay until the home page has the keyboard.
    Forms::unload<FrmMain>();
    Forms::unload<FrmTm>();

    AppState &state = app();
    state.ReturnButton = barrules::returnButtonFor(ex.ExerciseMode);
    if (exercise::hooks().showHomePage)
        exercise::hooks().showHomePage(state.ReturnButton);
}
