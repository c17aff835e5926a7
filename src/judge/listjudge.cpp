#include "common/picturebox.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"

#include <QListWidget>

// The list judge of a list step: the chosen entry shows in the dialog's
// field; the expected one ends the step.
void FrmMain::LstLA_Click()
{
    const QListWidgetItem *item = LstLA->currentItem();
    LblXXK[0]->setCaption(item ? item->text() : QString());
    if (LstLA->currentRow() != record().expectedTextNumber())
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{LstLA, PicLeft, PicRight, PicTop, PicBottom})
        w->hide();
    LblXXK[0]->setCaption(QString());
    doNext();
}
