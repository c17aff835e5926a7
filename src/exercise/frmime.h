#pragma once

#include "common/forms.h"

#include <QImage>

#include <array>

class QCheckBox;
class QLabel;
class SkinImage;
class vemoButton;

// The input-method setting: one check box that switches the use of input
// methods in the answer boxes on or off. The choice takes effect at once and
// is kept in the record folder for the next start.
class FrmIME : public SimForm
{
    Q_OBJECT
public:
    FrmIME();
    void formLoad() override;
    // Brings the simulated window and the whole question bar back.
    void formUnload() override;

    // The record folder's file that keeps the choice ("1" or "0").
    static QString choiceFilePath();

    // The check box changed (by a click, or by the load): writes the choice
    // and sets UseIme; a choice that cannot be written is not taken.
    void Check1_Click();
    void LblClick_Click(int index);

    SkinImage *ImgLogo1 = nullptr;
    std::array<QLabel *, 3> Label1{}; // 0 the explanation, 2 the title
    QWidget *lblMove = nullptr;
    std::array<vemoButton *, 2> LblClick{};
    QCheckBox *Check1 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QImage m_background;
};
