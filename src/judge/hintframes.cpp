#include "common/picturebox.h"
#include "engine/frmmain.h"

void FrmMain::TimerDisFK_Timer()
{
    // Least form: the ribbon and panel frames are hidden; placing them around
    // the expected hot spot comes with the ribbon judges.
    ShapeMenu->hide();
    ShapeMenu2->hide();
    Shape1J->hide();
    TimerDisFK.switchOff();
}
