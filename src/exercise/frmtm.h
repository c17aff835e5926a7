#pragma once

#include "common/forms.h"
#include "common/twips.h"

class QLabel;
class QTextEdit;

// The floating question bar. Least form: only what the simulated window
// uses of it (geometry for docking, the two caption labels, the task text
// and raising it above every window); the question bar's issue completes it.
class FrmTm : public SimForm
{
    Q_OBJECT
public:
    FrmTm();
    void formLoad() override;

    // Window geometry in twips, as the window reports it.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void move(double left, double top);

    // Keeps the bar above all windows, position and size unchanged.
    void raiseTopmost();

    QLabel *LblUnit = nullptr;
    QLabel *LblBiao = nullptr;
    QTextEdit *RtbTM = nullptr;

private:
    TwipsRect m_rect;
};
