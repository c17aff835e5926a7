#pragma once

#include "common/forms.h"
#include "common/listreach.h"
#include "common/twipsmodel.h"
#include "demo/demoaction.h"
#include "demo/replayclock.h"
#include "demo/replayroute.h"
#include "engine/steprecord.h"
#include "engine/stepscreen.h"
#include "judge/keyjudge.h"
#include "judge/menugallery.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>
#include <cstdint>
#include <functional>
#include <optional>

class ArrowPointer;
class DemoLabel;
class FrameShape;
class HotSpot;
class LineShape;
class PictureBox;
class QLineEdit;
class QListWidget;

// The demonstration window: a copy of the simulated window on which the
// expected steps of the current question are replayed with a drawn pointer.
// Each step is laid out by the shared step set-up; then the pointer travels
// to the step's target and performs its action (click, typing, drag, ribbon
// and panel picks, drawn context menus, pauses), until the question's last
// step or a stop by the candidate. It judges and records nothing: the
// question's own step, state and progress stay as they were. Its end is
// reported with demonstrationEnded(); the question bar reloads the question
// then.
class FrmYanShi : public SimForm, public stepscreen::Fields
{
    Q_OBJECT
public:
    FrmYanShi();
    ~FrmYanShi() override;

    void formLoad() override;

    // The question bar hands over the task text it shows; the next load of
    // the window puts it in ImgLogo.
    static void setTaskText(const QString &text);
    // Timers of windows created from now on run on this clock (nullptr: the
    // event loop's). Tests replay in controlled time with it.
    static void useClock(ManualClock *clock);
    // Starts a demonstration of the current question: sets YanShiMode,
    // creates the window (its load lays out step 1 and aims the pointer) and
    // shows it.
    static FrmYanShi *startDemonstration(const QString &taskText);

    // --- Step set-up and advance ---------------------------------------------
    void setData();
    // A jump to the step cStep names; like the simulated window it ignores
    // a jump outside the question's steps, and says so by false.
    bool GoStep(const QString &cStep);
    void doNext();
    void CSH();
    void DoubleXXK();
    void ToolCSH();
    void ElseToolCSH();
    void ToolCSHGeshi();
    void Tool1JCSH();
    void Tool2JCSH();

    // --- Pointer --------------------------------------------------------------
    void MuBiaoWei();
    void pointMove();

    // --- Drawn menus ----------------------------------------------------------
    void RightKeyMenu();
    void showSubMenuGallery(const QList<MenuGallery::Entry> &entries, double left, double top);
    // Where the gallery shows the entry with this index (picture and name).
    TwipsRect subMenuGalleryCell(int index) const;
    void RightKeySub();

    // --- Timer ticks ----------------------------------------------------------
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void TimerDqMenu_Timer();
    void TimerRM_Timer();
    void TimerRS_Timer();
    void TimEnd_Timer();

    // A stop by the candidate (double-click on the screen or on Image1..5,
    // release of Enter, Space or Esc): the replay stops at once and the
    // question comes back as it was.
    void requestStop();
    bool ended() const { return m_ended; }
    // Why the replay stopped before the question's end (empty when it did
    // not).
    QString stopReason() const { return m_stopReason; }

    // --- Geometry in twips ----------------------------------------------------
    TwipsRect rectOf(const QWidget *w) const { return m_geo.rect(w); }
    TwipsModel &geometry() { return m_geo; }
    void setHotSpotRect(int index, const TwipsRect &r);
    TwipsRect hotSpotRect(int index) const;
    bool loadPictureInto(PictureBox *box, const QString &path, bool autoSize = true);
    void setHintCaption(const QString &text);
    StepRecord record() const { return StepRecord(CurStepRecord); }
    // Steps of the demonstrated question.
    int stepCount() const { return m_stepCount; }

    // Which leg of its step the replay is on.
    enum class Leg {
        First,       // to the step's first target
        ToTabHeader, // to the header of the ribbon tab its tool lies on
        ToTool,      // the tab is open: on to the tool
        OnPage,      // the dialog's expected tab is clicked: on to the target
        Dragging,    // the button is held: on to where it is let go
        Confirm,     // the text is typed: on to the red frame to click it
        Scrolling,   // the list's entry is out of view: on the scroll bar's arrow
    };
    Leg leg() const { return m_leg; }

    // How the replay answers the step it is on: the step's own action, or,
    // where what that aims at was never placed, something else the window
    // takes for the step.
    enum class Way {
        None,
        DialogTab,    // the expected tab of the dialog first, then the step's own way
        Target,       // a click (with the code's button and keys), double-click or hover on Label1
        Menu,         // a right-click on Label1 and the entry of its context menu
        Drag,         // from Label4 onto Label1 (a band or a drag)
        Typing,       // into the text box
        Selection,    // the hint's text selected in Text1
        PictureDrag,  // Image5 to its drop place
        List,         // an entry of the list
        Ribbon,       // a ribbon hot spot or a pop-up, and the panel items
        Picture,      // an overlay picture whose click jumps
        SecondTarget, // a click on Label4
        Key,          // a keystroke, after a pause in place
        Wait,         // the automatic step
    };
    Way way() const { return m_way; }
    // Counts step layouts (a judge compares it before and after a call that
    // may advance).
    quint64 layoutGeneration() const { return m_layoutGen; }

    // --- Form fields ------------------------------------------------------------
    int DemoStep = 1;
    std::int32_t PointerX = 0;
    std::int32_t PointerY = 0;
    std::int32_t TargetX = 0;
    std::int32_t TargetY = 0;
    std::int16_t StepX = 0;
    std::int16_t StepY = 0;
    double StepLen = 0;
    QString TypeText;
    int TypedCount = 0;
    bool DragHeld = false;
    int ToolId = 0;
    int OpenToolIndex = 0;
    int PopupItem = 0;
    int PopupItem2 = 0;
    QString NextStepCode = QStringLiteral("0");
    int MenuGroup = 0;
    // The record of the step laid out last. The window keeps its own: the
    // simulated window's current record stays that of the candidate's step.
    QString CurStepRecord;
    // Each of the pause, the flash and the end delay counts its own ticks.
    int PauseTicks = 0;
    int FlashTicks = 0;
    int EndTicks = 0;

    // --- Controls (window coordinates in twips) ---------------------------------
    PictureBox *Screen = nullptr; // the window's own picture: the step's screen
    std::array<PictureBox *, 7> Image{};
    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    PictureBox *Image3 = nullptr;
    PictureBox *Image4 = nullptr;
    PictureBox *Image5 = nullptr;
    PictureBox *Image6 = nullptr;
    PictureBox *ImgElse = nullptr;
    PictureBox *PicElse = nullptr;
    HotSpot *Label1 = nullptr;
    HotSpot *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text4 = nullptr;
    QListWidget *LstLA = nullptr;
    PictureBox *PicLeft = nullptr;
    PictureBox *PicRight = nullptr;
    PictureBox *PicTop = nullptr;
    PictureBox *PicBottom = nullptr;
    DemoLabel *LHelp = nullptr;
    DemoLabel *ImgLogo = nullptr;
    std::array<HotSpot *, 14> LblXXK{};
    FrameShape *Shape1 = nullptr;
    FrameShape *Shape2 = nullptr;
    FrameShape *Shape4 = nullptr;
    FrameShape *Shape5 = nullptr;
    FrameShape *Shape6 = nullptr;
    PictureBox *PicMenu = nullptr;
    PictureBox *ImgMenu = nullptr;
    std::array<HotSpot *, 97> LblZHU{};
    PictureBox *Pic1J = nullptr;
    std::array<HotSpot *, 174> Lbl1J{}; // 0..173
    PictureBox *Img1J = nullptr;
    PictureBox *Pic2J = nullptr;
    std::array<HotSpot *, 88> Lbl2J{}; // 0..87
    ArrowPointer *Pointer = nullptr;   // the lines LPoint and LPoinB
    PictureBox *ImgICO = nullptr;
    // The drawn context menu and sub-menu.
    DemoLabel *LRightMMenu = nullptr;
    FrameShape *ShapeRMain = nullptr;
    std::array<std::array<DemoLabel *, 10>, 10> LRM{}; // LRM[2], LRM[4], LRM[6], LRM[9]
    std::array<DemoLabel *, 9> LRMJL{};                // members 1, 3, 5, 7, 8
    std::array<PictureBox *, 9> ImgJLSanjiao{};        // members 1, 3, 5, 7, 8
    std::array<LineShape *, 10> LRFGX{};
    DemoLabel *LRightSub = nullptr;
    FrameShape *ShapeRSUB = nullptr;
    std::array<DemoLabel *, 10> LRS{};
    std::array<LineShape *, 6> LRSFgx{};
    // The sub-menu as the window shows it when its entries have pictures.
    MenuGallery *subMenuGallery = nullptr;

    ReplayTimer Timer1;
    ReplayTimer Timer2;
    ReplayTimer Timer3;
    ReplayTimer Timer4;
    ReplayTimer Timer5;
    ReplayTimer Timer6;
    ReplayTimer Timer7;
    ReplayTimer TimEnd;
    ReplayTimer TimerDqMenu;
    ReplayTimer TimerRM;
    ReplayTimer TimerRS;

    // The cascading entries and plain lists of the drawn context menu.
    static constexpr std::array<int, 5> CascadePositions = {1, 3, 5, 7, 8};
    static constexpr std::array<int, 4> ListPositions = {2, 4, 6, 9};
    static constexpr bool isCascadePosition(int position)
    {
        return std::find(CascadePositions.begin(), CascadePositions.end(), position) !=
               CascadePositions.end();
    }
    static constexpr bool isListPosition(int position)
    {
        return std::find(ListPositions.begin(), ListPositions.end(), position) !=
               ListPositions.end();
    }

signals:
    // The demonstration has ended (its last step, a stop, or a step it
    // cannot replay); the window is unloaded and the simulated window shown.
    void demonstrationEnded();
    // The pointer has arrived at a target and its action follows (tests
    // check the pointer against the target's place).
    void pointerArrived(const QString &what);
    // The pointer or the keyboard does something a candidate would do to
    // answer the step (tests give the same to the simulated window).
    void performed(const DemoAction &action);

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A stop key stops on its release, and only when the player had its
    // press too: a key pressed on the window that started the replay (Enter
    // on a question's 是) is released on the player.
    void stopKeyPressed(const QKeyEvent *event);
    bool stopKeyReleased(const QKeyEvent *event);
    std::vector<int> m_stopKeysDown;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void restack();
    void connectTimers();
    void stopReplayTimers();
    // The demonstration ends after the close delay.
    void startEnding();
    // A step the replay cannot show as the window takes it: the replay
    // stops, the hint line says so plainly and the window stays a few
    // seconds for it to be read.
    void stopWithNote(const QString &note, const QString &why);
    // The step just laid out comes round again: true when the replay stops
    // there (a question whose every way loops stops after its first round;
    // no step is shown a third time). The way ahead is reckoned from the
    // records alone: where the pointer can reach only another way than the
    // one reckoned (a ribbon step whose first pick lies on a tab not
    // shown), the replay may come back to a step the reckoning says leads
    // on, and only the third showing stops it.
    bool stopsOnReturn();
    // The window's set-up answers a step that starts on its answer.
    bool setUpAnswered(const StepRecord &rec, bool textWritten) const;
    // A step the player cannot go on with: the replay stops and the
    // demonstration ends instead of standing still.
    void endReplay(const QString &why);
    void endDemonstration();
    void loadScreenPicture(PictureBox *box, const QString &id);
    void aimAt(std::int32_t targetX, std::int32_t targetY);
    bool travelTick();
    // One tick of a travel timer: the pointer moves one step and is drawn
    // there. True once it has arrived (never while no demonstration runs).
    bool travelAndDraw();
    // A travel timer's pointer has arrived on what it clicks: the marker
    // flashes there, the timer stops and the arrival is reported.
    void clickOnArrival(ReplayTimer &timer, const QString &what);
    void startFlash();
    QString actionCode() const { return record().actionCode(); }
    // Reports what the pointer (at its place) or the keyboard does now.
    DemoAction actionHere(DemoAction::Kind kind) const;
    void act(DemoAction::Kind kind, int button = 1, int shift = 0);
    void actKey(int key, int shift = 0);
    void actText(DemoAction::Kind kind, const QString &text);
    // Moves on to another leg; the green frame is not shown on the way.
    void startLeg(Leg leg);
    // An element the step laid out where the pointer can act on it: shown,
    // at least a pixel each way, its centre on the window.
    bool isPlaced(const QWidget *w) const;
    // Chooses how the step is answered and aims at it (or starts the pause
    // of a key or of the automatic step).
    void planStep();
    // The way of the step's own action; false when what it aims at was
    // never placed.
    bool chooseTargetWay(const StepRecord &rec);
    // Takes the way if what it acts on is on the screen: aims at it or
    // starts its pause.
    bool takeRoute(const replayroute::Route &route);
    // Aims at the list's expected entry, or, while the entry is out of
    // view, at the arrow of the scroll bar that brings it nearer.
    // False when the entry cannot be brought into view: the replay has
    // stopped with its note.
    bool aimAtListEntry();
    void pauseInPlace();
    // A click on the target: its button and keys, and the jump that ends
    // the step (empty: the target's judge takes no such click).
    int targetButton() const;
    int targetShift() const;
    QString targetJump() const;
    // The key is pressed and the window's keystroke judge carries the step
    // on (one key may answer two steps).
    void followKey(judge::Keystroke key);
    // A pick the window's judge ends the step with; the replay stops when
    // it does not (what names the pick that went unanswered).
    void followPick(const std::function<void(judge::StepHost &)> &judge, const QString &what);
    // Picture drags: the picture is taken at its centre, its corner comes
    // under the pointer as the simulated window moves it, and it is let go
    // a little beyond its target.
    void startPictureDrag();
    // Text selection: from the start of the hint's text in Text1 to its end.
    bool selectionEnds(int *fromX, int *toX, int *y);
    void startSelection();
    // Typing: into the box the step types in, over a text it does not begin.
    void startTyping();
    std::int32_t centreX(const TwipsRect &r) const;
    std::int32_t centreY(const TwipsRect &r) const;
    void aimAtCentre(const TwipsRect &r);
    // Aims at the centre of what the pointer acts on next.
    void aimAtElement(QWidget *w);
    void endStepBy(const QString &nextStepCode);
    // The overlay picture on show whose click answers the step.
    int m_picture = 0;
    // Ribbon and panels.
    void LblZHUClick(int tool);
    // The level-1 item the pointer stands on (0 when none), and the light
    // the simulated window gives an item the pointer rests on.
    int level1ItemUnderPointer() const;
    void showLevel1Hover(int index);
    void Lbl1JClick(int item);
    void Lbl2JClick(int item);
    void applyTabCondition();
    // The first of the step's ribbon picks the pointer can reach: sets the
    // tool, items and jump and returns the hot spot (or the tab header, or
    // the element a pop-up opens from) to go to; nullptr when none.
    QWidget *choosePick();
    // What a pop-up tool is opened from: the tag Image6 or the second
    // target; nullptr when neither is placed.
    QWidget *popupAnchor(int toolId) const;
    // Drawn menus.
    int chooseMenuGroup(int *block);
    QStringList readMenuGroup(int block);
    // Draws one "|"-separated list of at most ten entries with labels[0..9]
    // from *nextTop on; a "-" entry is a separator line (while lines last).
    void drawEntries(const QString &list, DemoLabel *const *labels, LineShape *const *lines,
                     int lineCount, double left, int *nextTop, int *widest, int *separators);

    TwipsModel m_geo;
    stepscreen::Controls m_screen;
    int m_savedExamMode = 2;
    int m_stepCount = 0;
    // The question's records and how far each step lies from its end.
    replayroute::Question m_question;
    QList<int> m_distance;
    // How often each step has been laid out.
    QList<int> m_shown;
    // Ticks of TimEnd before the window closes.
    int m_closeTicks = 4;
    // Which arrow of the list's scroll bar the pointer clicks, and the
    // clicks so far on the way to the step's entry.
    bool m_scrollDown = true;
    listreach::Approach m_listApproach;
    bool m_ended = false;
    QString m_stopReason;
    Leg m_leg = Leg::First;
    Way m_way = Way::None;
    std::optional<judge::Keystroke> m_pauseKey;
    quint64 m_layoutGen = 0;
    // Where the button went down for a selection band.
    std::int32_t m_bandStartX = 0;
    std::int32_t m_bandStartY = 0;
    // Characters of TypeText already in the box when the typing began.
    int m_typedFrom = 0;
    // Text positions where a selection begins and ends.
    int m_selectFrom = 0;
    int m_selectTo = 0;
    // What the pointer travels to and acts on (none for a pause or a drop).
    QWidget *m_aimed = nullptr;
    std::int32_t m_startX = 0;
    std::int32_t m_startY = 0;
    // The cursor file shown for a drag and its hot spot in its pixels (the
    // design picture's arrow tip until a file loads).
    QString m_cursorShown;
    QPoint m_cursorHotSpot{16, 8};
};
