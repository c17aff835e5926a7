#pragma once

#include "common/forms.h"
#include "common/twipsmodel.h"
#include "common/vbtimer.h"
#include "engine/keys.h"
#include "engine/steprecord.h"
#include "engine/stepscreen.h"

#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <array>
#include <memory>
#include <vector>

class FrmMainJudges;
class HotSpot;
class PictureBox;
class FrameShape;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QWidgetAction;
class MenuGallery;

// The simulated editor window in which the candidate answers. It lays out
// one step at a time from the step record (setData), advances and jumps
// between steps, and judges keystrokes; the other judges work on the
// controls it places.
class FrmMain : public SimForm, public stepscreen::Fields
{
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    void formLoad() override;
    // An unloaded window may stay on the screen a moment, giving way to the
    // window that replaces it: nothing of it runs any more.
    void formUnload() override;

    // --- Step engine -------------------------------------------------------
    void setData();
    void doNext();
    // Jump to the step named by a jump character; "0" does nothing, a step
    // beyond the question's own steps is ignored.
    void GoStep(const QString &cStep);
    void Timer2_Timer();
    void Timer3_Timer();
    void KeyClick(int KeyCode, int Shift);
    void DoubleXXK();
    // A dialog tab's page is in front: the target back for the expected
    // tab, else out of reach; the hint and the red frame follow.
    void tabChosen(bool expected, const QString &hint);
    // Guidance switched on within a step: the hint line and the frames show
    // as a guided set-up of the step would show them now.
    void showGuidance();
    void frmCsh();
    // Steps the current question has in the step file.
    int questionStepCount() const;

    // --- The keyboard -------------------------------------------------------
    // The box the step's keys go into: Text3 where a "0027" step shows it in
    // Text1's place, else Text1 while the step shows it; none otherwise.
    QLineEdit *typingBox() const;
    // Gives the keyboard back to this window. Every way back to the exercise
    // calls it (a step laid out, the question bar's commands, a
    // demonstration's end): it takes the keyboard unless the candidate
    // turned to another program, or a modal dialog or an open pop-up stands
    // over the program's windows.
    void takeKeyboard();
    // Brings this window back to the candidate: restored when minimised,
    // shown (without the keyboard while another program has it), then
    // given the keyboard by the rule of takeKeyboard.
    void comeBack();
    // Gives the step's typing box the focus inside this window: a step laid
    // out while the window was hidden (a start, a demonstration's end that
    // reloads the question behind it) could not.
    void focusTypingBox();
    // Keys typed while a question is loaded and its step laid out a moment
    // later (a start, a demonstration's end, the bar's commands) belong to
    // that step, not to what the window showed before: they wait, in
    // order, and reach the step once Timer2 has laid it out. Held keys are
    // dropped when the window hides.
    void holdKeysUntilLaidOut();
    // Lays the current step out 100 ms from now (Timer2); keys typed
    // meanwhile wait for it.
    void layOutSoon();
    // Ends the wait: the held keys reach the window as typed. Called when
    // the step is laid out, or when no layout comes after all.
    void releaseHeldKeys();
    // The exam's time is up: from now on the window takes no answer. The
    // mouse and the keys reach none of its controls, and no step advances
    // or completes its question, whatever was under way then (a pick in an
    // open pop-up menu, keys held for a layout, an automatic step).
    void closeAnswers();

    // --- Ribbon and panels (laid out by the tables of src/layout) -----------
    void ToolCSH();
    void ElseToolCSH();
    void ToolCSHGeshi();
    void Tool1JCSH();
    void Tool2JCSH();
    // Lays the items of tool 316's panel out for its first or second page.
    void relayTool316Page(bool secondPage);

    // --- Judges reached as services (defined in src/judge) ----------------
    void systemMenu();
    void LstLA_Click();
    void TimerDisFK_Timer();
    void sVemoSub_Click(int menu, int Index);
    void sVemoInde_Click(int menu, int Index);
    // A pick in the gallery sub-menu n shows: its entry's own pick.
    void subMenuGallery_Picked(int menu, int Index);

    // --- Window shell -------------------------------------------------------
    void lblMove_MouseDown(int Index, int Button, int Shift, double X, double Y);
    // Puts the question bar's lower right corner on this window's.
    void dockQuestionBar();
    bool isMaximisedLayout() const { return m_maximised; }
    double Left() const { return m_formRect.left; }
    double Top() const { return m_formRect.top; }
    double Width() const { return m_formRect.width; }
    double Height() const { return m_formRect.height; }
    // Screen size in pixels used by the load routine (tests fake it).
    static void setScreenSizeOverride(QSize pixels);
    // The screen size in pixels the windows are placed on (or the override).
    static QSize screenSize();

    // --- Geometry in twips (relative to the control's parent) --------------
    TwipsRect rectOf(const QWidget *w) const { return m_geo.rect(w); }
    void setRectOf(QWidget *w, const TwipsRect &r) { m_geo.setRect(w, r); }
    TwipsModel &geometry() { return m_geo; }
    // Hot spots of the ribbon (0..96) and of the two panel levels (1..173).
    void setHotSpotRect(int index, const TwipsRect &r);
    TwipsRect hotSpotRect(int index) const;
    void setPanel1ItemRect(int index, const TwipsRect &r);
    TwipsRect panel1ItemRect(int index) const;
    void setPanel2ItemRect(int index, const TwipsRect &r);
    TwipsRect panel2ItemRect(int index) const;
    // The parked rectangle of an unused hot spot.
    static TwipsRect parkedRect();
    // Loads a picture file into a picture control; an auto-sized control
    // takes the picture's size. False (picture unchanged) when it fails.
    bool loadPictureInto(PictureBox *box, const QString &path, bool autoSize = true);
    // Gives a hot spot the pointer a record names (cursor files from the
    // program folder; a missing file keeps the custom pointer's old picture).
    void applyPointer(HotSpot *spot, const PointerChoice &p);
    // A hint line caption, shown as plain text; line breaks are "\r\n".
    void setHintCaption(const QString &text);
    StepRecord record() const;
    // Counts step layouts; a judge compares it before and after a call that
    // may advance.
    quint64 layoutGeneration() const { return m_layoutGen; }
    FrmMainJudges *judges() const { return m_judges; }

    // --- Form fields read by the judges (the step set-up's own are in
    // stepscreen::Fields) --------------------------------------------------
    std::array<QString, 5> ExpectedHits; // entries 1..4
    int DragLeft = 0;
    int DragTop = 0;
    QString XXKBack;
    int OpenToolIndex = -1;
    int PopupItem = 0;
    int ToolId = 0;
    int MenuGroup = 0;

    // --- Controls -----------------------------------------------------------
    PictureBox *PicMain = nullptr;
    std::array<PictureBox *, 7> Image{}; // Image[1]..Image[6]
    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    PictureBox *Image3 = nullptr;
    PictureBox *Image4 = nullptr;
    PictureBox *Image5 = nullptr;
    PictureBox *Image6 = nullptr;
    PictureBox *ImgElse = nullptr;
    PictureBox *ImgLogo = nullptr;
    HotSpot *Label1 = nullptr;
    HotSpot *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QListWidget *LstLA = nullptr;
    PictureBox *PicLeft = nullptr;
    PictureBox *PicRight = nullptr;
    PictureBox *PicTop = nullptr;
    PictureBox *PicBottom = nullptr;
    QLabel *LHelp = nullptr;
    QLabel *LblSuccess = nullptr;
    std::array<HotSpot *, 14> LblXXK{};
    FrameShape *Shape1 = nullptr;
    FrameShape *Shape2 = nullptr;
    FrameShape *Shape4 = nullptr;
    FrameShape *Shape6 = nullptr;
    FrameShape *ShapeMenu = nullptr;
    FrameShape *ShapeMenu2 = nullptr;
    FrameShape *Shape1J = nullptr;
    // On the screen, where the item a step picks from a pop-up that opens on
    // pointing will lie once it opens (placed by TimerDisFK_Timer).
    FrameShape *hoverItemFrame = nullptr;
    // Over a menu the screen picture shows open, its entry under the pointer
    // lit (placed by the judges as the pointer moves; it never takes the
    // mouse).
    PictureBox *drawnMenuLight = nullptr;
    // Beside a lit cell of a gallery drawn in a picture, the cell's name, as
    // the editor's tip says it (the picture names its cells).
    QLabel *drawnCellName = nullptr;
    PictureBox *PicMenu = nullptr;
    PictureBox *ImgMenu = nullptr;
    std::array<HotSpot *, 97> LblZHU{};
    PictureBox *Pic1J = nullptr;
    std::array<HotSpot *, 174> Lbl1J{}; // 1..173
    HotSpot *Lbl1JGunTop = nullptr;
    HotSpot *Lbl1JGunBottom = nullptr;
    PictureBox *Img1J = nullptr;
    PictureBox *Img1jBK = nullptr;
    PictureBox *Pic2J = nullptr;
    std::array<HotSpot *, 174> Lbl2J{}; // 1..173
    HotSpot *Lbl2jGunTop = nullptr;
    HotSpot *Lbl2jGunBottom = nullptr;
    PictureBox *Img2J = nullptr;
    std::array<HotSpot *, 2> lblMove{};
    // Context menus: the root, the five sub-menus and the item arrays
    // (items 0..10 each; sVemoSub n lives in sVemoMain n).
    QMenu *wm100 = nullptr;
    std::array<QMenu *, 6> sVemoMain{};                   // 1..5
    std::array<std::array<QAction *, 11>, 6> sVemoSub{};  // 1..5
    std::array<std::array<QAction *, 11>, 5> sVemoInde{}; // 1..4
    // Sub-menu n as a gallery, in place of its words when the question set
    // gives its entries pictures (1..5).
    std::array<MenuGallery *, 6> subMenuGallery{};
    std::array<QWidgetAction *, 6> subMenuGalleryAction{};

    VbTimer Timer2{100};
    VbTimer Timer3{1000};
    VbTimer TimerDisFK{100};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void restack();
    void createMenuItems();
    void raiseWindows();
    // Places Text1 (step 9); false when the step shows no text box.
    bool setTextBox(const StepRecord &rec, quint64 gen, bool *aborted);
    void setSubstitutesAndList(const StepRecord &rec, quint64 gen, bool *aborted);
    void markCompleted();
    // A step whose pop-up opens on pointing at the second target frames the
    // pop-up's item, not the second target.
    void hideSecondTargetFrameOfHoverPopups();
    // Places the success banner where the question bar leaves it whole.
    void placeSuccessBanner();
    void loadScreenPicture(PictureBox *box, const QString &id);
    bool visible(const QWidget *w) const;

    TwipsModel m_geo;
    TwipsRect m_formRect;
    // Keys typed while the step is being laid out (holdKeysUntilLaidOut),
    // caught on the window they were typed to.
    bool m_holdingKeys = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_heldKeys;
    QPointer<QWindow> m_keyWindow;
    // Every key the window gets, so that a key held down answers one step.
    keys::Presses m_presses;
    // The key-down event on its way through the window that repeats a key
    // still held down.
    const QEvent *m_repeatedPress = nullptr;
    bool m_maximised = false;
    bool m_loaded = false;
    bool m_answersClosed = false;
    // The controls the shared step set-up places.
    stepscreen::Controls m_screen;
    // Counts step layouts: a judge that advances while the set-up writes a
    // text box or the list lays the new step out itself; the outer set-up
    // then stops so that the screen is that of the step now current.
    quint64 m_layoutGen = 0;
    // Step-file lines whose set-up is under way, outermost first.
    QList<int> m_linesInLayout;
    FrmMainJudges *m_judges = nullptr;
};
