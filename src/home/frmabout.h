#pragma once

#include "common/forms.h"
#include "common/twipsmodel.h"

#include <QImage>

#include <array>

class QLabel;
class SkinImage;
class vemoButton;

// The about box: brand and program title, the short product name, the
// question bank's version line, the program folder (a click opens it) and the
// maker's line. Always on top; closed by either of its buttons.
class FrmAbout : public SimForm
{
    Q_OBJECT
public:
    FrmAbout();
    void formLoad() override;

    void Label1_Click(int index);
    void LblClick_Click(int index);

    std::array<QLabel *, 7> Label1{};
    QWidget *lblMove = nullptr;
    std::array<vemoButton *, 2> LblClick{};
    SkinImage *ImgLogo1 = nullptr;
    // Line1 items 3 (white) and 4 (grey): X1, Y1, X2, Y2 in real twips.
    std::array<QLineF, 5> Line1{};
    TwipsModel geo;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QImage m_background;
    bool m_centred = false;
};
