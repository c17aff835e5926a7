#pragma once

#include "common/forms.h"

#include <QImage>
#include <QLabel>

#include <array>

class QScrollArea;
class SkinImage;
class vemoButton;

// The program's own modal message box: title, icon and message on a skinned
// borderless window with confirm, cancel and close buttons. The answer is
// left in MsgBoxAnswer (1 = confirmed). Each use creates the box afresh.
// Enter presses the confirm button, Esc the cancel button.
//
// The calling sequence:
//     app().MsgBoxAnswer = 0;
//     auto *box = Forms::get<FrmYQMSGBOX>();
//     box->LblTitle->setText(title);
//     box->Image1->loadPicture(skin::skinPath("l20071"));  // "l20072" for notices
//     box->LblPrompt->setText(message + "\r\n\r\n");
//     box->showModal();
//     if (app().MsgBoxAnswer == 1) ...
class FrmYQMSGBOX : public SimForm
{
    Q_OBJECT
public:
    FrmYQMSGBOX();
    void formLoad() override;

    // Shows the box modally; returns once a button has unloaded it.
    void showModal();

    // The whole calling sequence in one call; returns MsgBoxAnswer.
    // iconName is a skin picture name ("l20071" question, "l20072" notice).
    static int ask(const QString &title, const QString &iconName, const QString &message);

    SkinImage *ImgLogo1 = nullptr;
    QLabel *LblTitle = nullptr;
    QLabel *LblPrompt = nullptr;
    SkinImage *Image1 = nullptr;
    QWidget *lblMove = nullptr;
    std::array<vemoButton *, 4> LblClick{};

    void LblClick_Click(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitPrompt();

    QScrollArea *m_promptArea = nullptr;
    QImage m_background;
    bool m_centred = false;
};
