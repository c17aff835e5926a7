#pragma once

#include "common/forms.h"
#include "common/twips.h"
#include "common/vbtimer.h"

class SkinImage;

// The question's picture in a small borderless window with a red frame,
// above all windows; it fits itself to the picture and comes up centred on
// the screen each time it is opened, and can be dragged anywhere.
class FrmPicture : public SimForm
{
    Q_OBJECT
public:
    FrmPicture();
    void formLoad() override;

    // The window's rectangle in twips.
    TwipsRect twipsRect() const { return m_rect; }

    SkinImage *Image1 = nullptr;
    // Fits and centres the window 100 ms after it is switched on.
    VbTimer Timer1{100};
    void Timer1_Timer();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TwipsRect m_rect;
};
