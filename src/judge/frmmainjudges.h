#pragma once

#include "judge/judgehost.h"
#include "judge/picturejudge.h"
#include "judge/targetjudge.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>

class FrmMain;
class QEvent;

// The answer judges of the simulated window, carried out on its real
// controls: it connects the hot spots, pictures, panels, dialog tabs and
// text boxes of FrmMain to the judges' rules and gives the rules what they
// read of the window. One instance lives as a child of the window.
class FrmMainJudges : public QObject, public judge::JudgeHost
{
    Q_OBJECT
public:
    explicit FrmMainJudges(FrmMain *form);

    // --- JudgeHost ---------------------------------------------------------
    QString record() const override;
    QString expectedHit(int slot) const override;
    quint64 stepSerial() const override;
    void doNext() override;
    void goStep(QChar jump) override;
    void setStepCode(int code) override;
    int menuGroup() const override;
    void setMenuGroup(int group) override;
    bool showContextMenu() override;
    QString text1() const override;
    QString expectedText() const override;
    int toolId() const override;
    void setToolId(int id) override;
    int openToolIndex() const override;
    int popupItem() const override;
    TwipsRect label1Rect() const override;
    TwipsRect label4Rect() const override;
    bool bandVisible() const override;
    void setBandVisible(bool visible) override;
    TwipsRect bandRect() const override;
    void setBandRect(const TwipsRect &r) override;
    void setLabel1Pointer(const judge::PointerChoice &p) override;
    judge::PointerChoice label4Pointer() const override;
    void setLabel4Pointer(const judge::PointerChoice &p) override;
    void openPopupPanel(const QString &tool4, double left, double top, bool fitInWindow) override;
    void showExtraPicture(const QString &id) override;
    void hideExtraPicture() override;
    void startHintFrames() override;

    // --- Handlers, named after the controls' events ------------------------
    void LblZHU_MouseUp(int index, int button, int shift, double x, double y);
    void LblZHU_MouseMove(int index);
    void Lbl1J_Click(int index);
    void Lbl1J_MouseMove(int index);
    void Lbl2J_Click(int index);
    void Lbl2J_MouseMove(int index);
    void Lbl1JGun_Click(bool secondPage);
    void Lbl2jGun_Click(bool secondPage);
    void LblXXK_Click(int index);
    void Image5_MouseMove(int button, double x, double y);
    void Image5_MouseUp(double x, double y);
    void Text1_Change();
    void Text1_KeyUp(int keyCode);
    void Text1_MouseUp();
    void Text1_GotFocus();
    void Text2_Change();
    void Text3_Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls();
    void activateInputLayout();
    // The step text named by a three-character line field ("000": empty).
    QString stepTextOf(const QString &lineField) const;
    void openPanelUnderButton();
    void openRibbonBandMenu(double x, double y);
    bool loadRibbonPicture(class PictureBox *box, const QString &name);
    // Lights the entry under the pointer of a menu the screen picture shows
    // open; `over` is the control the pointer moves on, (x, y) where on it
    // (twips).
    void lightDrawnMenuEntry(const QWidget *over, double x, double y);
    // Lights the part `points` of a picture whose corner stands at `corner`
    // on the screen.
    void lightPicturePart(const QPixmap &picture, const QRect &points, const QPoint &corner);
    void placeDrawnMenuLight(const QImage &lit, const QPointF &corner);
    // The pixels of a picture the window shows, as last read.
    const QImage &pixelsOf(const QPixmap &shown);
    void showCellName(const QString &name, const QPoint &pointer);

    FrmMain *m_form;
    judge::Label4Judge m_label4;
    judge::ResetPoint m_resetPoint;
    QSet<int> m_text1Presses; // keys pressed in Text1 and not yet released
    // Image5 has moved with the left button since it was pressed: its
    // release is judged where it is let go (a press and release without a
    // move, where the picture stands).
    bool m_dragMoved = false;
    // The picture last lit from (the screen or a gallery over it) as an
    // image, kept while the window shows the same.
    QImage m_pixels;
    qint64 m_pixelsKey = 0;
};
