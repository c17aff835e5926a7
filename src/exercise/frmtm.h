#pragma once

#include "common/forms.h"
#include "common/twipsmodel.h"
#include "common/vbtimer.h"
#include "engine/questionbarlink.h"

#include <QImage>

#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTextEdit;
class SkinImage;
class vemoButton;

// The floating question bar: it loads each question of the set into itself
// and into the simulated window, moves between questions, marks them, offers
// the question selector, times a mock exam, hands a question to the
// demonstration player and back, and ends the exercise. It docks at the
// simulated window's lower right corner and shrinks to a mini bar at its
// lower left.
class FrmTm : public SimForm, public QuestionBarLink
{
    Q_OBJECT
public:
    FrmTm();
    ~FrmTm() override;

    void formLoad() override;
    // Refused while BarCloseAllowed is 0 (a mock exam keeps its bar).
    bool queryUnload() override;
    void formUnload() override;

    // --- Geometry in twips --------------------------------------------------
    double Left() const { return m_rect.left; }
    double Top() const { return m_rect.top; }
    double Width() const { return m_rect.width; }
    double Height() const { return m_rect.height; }
    void move(double left, double top);
    // A control's rectangle in twips, relative to its container.
    TwipsRect rectOf(const QWidget *w) const { return m_geo.rect(w); }
    // Puts the bar's lower right corner on the simulated window's (the bar
    // keeps its size); loads the simulated window when it is not loaded.
    void dock();

    // --- What the simulated window tells the bar ---------------------------
    void dockTo(const TwipsRect &window) override;
    void raiseTopmost() override;
    void questionCompleted() override;
    QRect screenArea() const override;
    bool reloadPending() const override;

    // --- Exercise flow -------------------------------------------------------
    // Call at every exercise start, before switching TimerREDO on: a bar that
    // stayed loaded (after a mock exam) starts clean as a new one would
    // (step progress, selector page, button pictures, clock, timers).
    void beginExercise();
    // Loads question CurQuestion into the bar and the simulated window.
    void DqExam();
    // Shows the selector page SelectorPage.
    void dqYeMian();
    // Ends the exercise: timers off, the bar and the simulated window
    // unloaded, back to the home page.
    void EndExercise();
    // The mock exam has been handed in: the clock stops and shows 50
    // minutes again, the bar hides, and nothing of it acts (no command, no
    // reload, no demonstration's return) until the next exercise starts on
    // it (beginExercise).
    void examHandedIn();
    // The demonstration player has ended: the simulated window and the bar
    // come back and the question is reloaded.
    void demonstrationEnded();
    // The task text box's text, line breaks as "\r\n".
    QString RtbTMText() const { return m_taskText; }

    // --- Handlers (what a click on the control does) ------------------------
    void CmdGN_Click(int Index);
    void CmTNO_Click(int Index);
    void CmdSelLast_Click();
    void CmdSelNext_Click();
    void CmdSelFH_Click();
    void CmdKSFH_Click();
    void CmdEn_Click();
    void Command2_Click();
    void LblZXH_Click();
    void Image2_Click();
    // The picture window was closed from outside: the button offers it again.
    void pictureClosed();
    void LblIME_Click();
    // An item of the input-method menu: 0 English, 1..10 the Chinese items.
    void mIme_Click(int item);

    // --- Timers ---------------------------------------------------------------
    VbTimer TimerREDO{100};
    VbTimer TimKsModel{500};
    VbTimer TimStartYS{100};
    // The exam clock ticks once a minute; EXAMSIM_MINUTE_MS (1 to 60000)
    // shortens the minute, so that a run can reach the end of its time.
    static int minuteMs();
    VbTimer TimeKS{minuteMs()};
    void TimerREDO_Timer();
    // Reloads the question 100 ms from now (TimerREDO); keys typed to the
    // simulated window meanwhile wait for its step.
    void reloadQuestionSoon();
    void TimKsModel_Timer();
    void TimStartYS_Timer();
    void TimeKS_Timer();

    // --- Form variables -------------------------------------------------------
    int DemoTicks = 0;
    int SelectorPage = 0;
    int SelectorLastPage = 0;
    int ImeMenuCount = 1;
    // The handle each input-method item activates (0 English, 1..10).
    std::array<quint32, 11> ImeHandles{};

    // --- Controls -------------------------------------------------------------
    QLabel *lblMove = nullptr;
    QLabel *LblBiao = nullptr;
    SkinImage *ImgLogo1 = nullptr;
    vemoButton *LblZXH = nullptr;
    vemoButton *LblClose = nullptr;

    QWidget *FrmZhuYa = nullptr;
    std::array<vemoButton *, 12> CmdGN{};
    QTextEdit *RtbTM = nullptr;
    vemoButton *Image2 = nullptr;
    QWidget *PicUnit = nullptr;
    QLabel *LblUnit = nullptr;
    QLabel *LblTime = nullptr;
    QFrame *PTime = nullptr;
    QLabel *LblTimeJD = nullptr;
    QLabel *LblName = nullptr;
    QLabel *LblIME = nullptr;
    vemoButton *CmdEn = nullptr;

    QWidget *FrmSelect = nullptr;
    std::array<vemoButton *, 41> CmTNO{}; // 1..40
    vemoButton *CmdSelFH = nullptr;
    vemoButton *CmdSelLast = nullptr;
    vemoButton *CmdSelNext = nullptr;

    QWidget *FrmKSXX = nullptr;
    SkinImage *Image1 = nullptr;
    std::array<QLabel *, 6> Label1{};
    QLabel *KsName1 = nullptr;
    QLabel *KsZWH1 = nullptr;
    QLabel *KsCC1 = nullptr;
    QLabel *KsDAH1 = nullptr;
    QLabel *KsKM1 = nullptr;
    QLabel *KsSFZ1 = nullptr;
    vemoButton *CmdKSFH = nullptr;

    QWidget *FrmZXH = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Command2 = nullptr;

    QMenu *mIme = nullptr;
    QAction *mEng = nullptr;
    std::array<QAction *, 11> mCn{}; // 1..10

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // The bar has no close box: only the end of an exercise unloads it.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void layOut();
    void resetForExercise();
    void buildImeMenu();
    void showTaskText(const QString &text);
    void readTaskLine();
    void showClock();
    void StartDemo();
    void openSubmitConfirmation();
    // Restores the simulated window from the task bar and activates it, so
    // that keys reach its key judge.
    void focusBackToMain();
    void dragFrom(QWidget *handle, const QPoint &globalPos);
    void setRect(QWidget *w, const TwipsRect &designTwips);

    TwipsModel m_geo;
    TwipsRect m_rect;
    QImage m_background;
    QString m_taskText;
    bool m_submitOpen = false;
    bool m_handedIn = false;
    QWidget *m_pressed = nullptr;
};
