#include "exercise/demolink.h"

#include "common/forms.h"
#include "demo/frmyanshi.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmtm.h"

namespace exercise {

void installDemonstrationPlayer()
{
    hooks().startDemonstration = [](const QString &questionText) {
        FrmYanShi *player = FrmYanShi::startDemonstration(questionText);
        // The end reloads the question in the bar and the simulated window.
        QObject::connect(player, &FrmYanShi::demonstrationEnded, Forms::get<FrmTm>(),
                         &FrmTm::demonstrationEnded, Qt::UniqueConnection);
    };
}

void stopDemonstration()
{
    if (FrmYanShi *player = Forms::peek<FrmYanShi>())
        player->requestStop();
}

} // namespace exercise
