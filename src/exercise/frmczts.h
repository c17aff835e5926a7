#pragma once

#include "common/forms.h"

class QLabel;
class vemoButton;

// The operation tip of a mock exam: answers cannot be seen in a formal exam;
// one button shows the current question's answer at once, turning the exam
// into practice that is not scored. Every other click closes the tip.
class FrmCZTS : public SimForm
{
    Q_OBJECT
public:
    FrmCZTS();
    void formLoad() override;

    void Command1_Click();
    // See the answer now (after a confirmation).
    void Command2_Click();

    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    vemoButton *Command1 = nullptr;
    vemoButton *Command2 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
