#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "hands.h"

class FrmMain;
class QLineEdit;
class QListWidget;
class QWidget;
class QWindow;
class StepRecord;

// The scripted candidate: answers the steps of the simulated window with
// real mouse and key events, as a candidate would (never where the question
// bar lies), and tries wrong actions that must leave a step where it is.
namespace candidate {

// One way of answering a step; a step may offer several.
enum class Route {
    ClickTarget,  // Label1 with the record's button and Shift state
    DoubleClick,  // Label1
    RightClick,   // Label1, right button, no menu
    ContextMenu,  // right-click on Label1, then the menu entry
    ClickSecond,  // Label4 (its jump)
    ClickPicture, // an overlay picture with a jump character
    Type,         // the expected text, judged as typed
    TypeEnter,    // the expected text, then Enter
    TypeClick,    // the expected text, then a click on Label1
    TypeSecond,   // the expected text, then a click on Label4
    Select,       // select the hint's text in Text1 by a mouse drag
    Hover,        // move over Label1
    Band,         // rubber band from Label4 onto Label1
    Drag,         // drag from Label4 onto Label1
    PictureDrag,  // Image5 onto the drag target
    Key,          // the action code's keystroke
    KeySlot1,     // the keystroke of key slot 1..3
    KeySlot2,
    KeySlot3,
    Ribbon1, // ribbon pick of descriptor 1..4
    Ribbon2,
    Ribbon3,
    Ribbon4,
    RibbonD,  // the item a "D" pick in column 96 names by hot spot and item
    Shortcut, // the keyboard shortcut of a ribbon command
    ListPick, // the expected entry of the list
    Automatic // the one-second step
};

using democheck::modifiersOf;
using democheck::mouseButtonOf;

// The ways a step can be answered, the first the usual one.
QList<Route> routesOf(const StepRecord &rec);
// The overlay picture with a jump that a candidate clicks (0 when none).
int jumpPicture(const StepRecord &rec, const FrmMain *f);
// The step a jump character names: "0" the next step, "1".."9" and "A".."Z"
// steps 1 to 35.
int stepOfJump(const QString &jump, int step);
// The step an answer by route lands on, read from the record's jump fields.
int landingOf(Route route, const StepRecord &rec, int step, const FrmMain *f);

// With EXAMSIM_SHOT_DIR set, the window is saved there at the moments worth
// a look (panels and menus open): for checking the bank's pictures by eye.
void saveShot(QWidget *window, const QString &name, QWidget *popup = nullptr);

// The candidate's hands on one simulated window.
class Candidate
{
public:
    explicit Candidate(FrmMain *form);

    // Which of a step's ways to take (0 the usual one).
    void setVariant(int variant) { m_variant = variant; }
    // The name the moments worth a look are saved under (empty: none).
    void setShotName(const QString &name) { m_shotName = name; }

    // Waits until the window has drawn what it shows now: a candidate aims
    // at the screen as drawn. perform and tryWrong begin with it.
    void lookAtScreen();

    // Performs one route; false (with *why) when an event could not be given.
    bool perform(Route route, const StepRecord &rec, QString *why);
    // One wrong action; checks what the step must do afterwards.
    void tryWrong(const StepRecord &rec);

    QWindow *win() const;
    QPoint centreOf(const QWidget *w) const;
    QPoint harmlessPoint() const;
    // What the always-on-top question bar covers of the window, in window
    // pixels: the full bar docked at the lower right corner, the mini bar at
    // the lower left, and the bar where it stands now.
    QList<QRect> barAreas() const;
    // Fails when a point the candidate aims at lies under the bar: a real
    // click there would hit the bar.
    void checkReachable(QPoint p) const;
    void hoverAt(QPoint p);
    void pressAt(QPoint p, Qt::KeyboardModifiers mods = {});
    void releaseAt(QPoint p, Qt::KeyboardModifiers mods = {});
    void clickAt(QPoint p, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = {});
    void clickOn(const QWidget *w, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = {});
    void doubleClickAt(QPoint p);
    // Text typed into whatever has the keyboard focus, where its caret is.
    void typeHere(const QString &text);
    // The box a typed-text step takes its answer in, and the answer as a
    // candidate types it (the first of two answers split at "|").
    QLineEdit *answerBox(const StepRecord &rec) const;
    QString expectedText(const StepRecord &rec) const;
    // Brings a row of the list into view with the scroll bar's arrows, a
    // row a click, and gives the middle of the row as shown (window pixels).
    QPoint listRowInView(QListWidget *list, int row);

private:
    // Where a candidate clicks w: its middle, or, where something lies over
    // that (a target over a ribbon box's text), the point farthest inside
    // what shows of it; a null point when nothing of it shows.
    QPoint clearPointOf(const QWidget *w) const;
    // Whether w's centre lies on the picture panel.
    bool onWidget(const QWidget *panel, const QWidget *w) const;
    // Before a key: a text box or the list keeps the keys it has the focus
    // for, so a candidate clicks the bare screen first, but only while such
    // a box is shown; a hidden one never holds the focus.
    void leaveTextBoxes();
    void typeText(QLineEdit *box, const QString &text);
    void clearBox(QLineEdit *box);
    void pickFromContextMenu(int code, bool wrong);
    void openRibbonPick(const QString &descriptor, int *item1, int *item2);
    // With a live-preview descriptor for the open drop-down: its item wears
    // the background mark, and pointing at it shows the preview picture.
    void checkLivePreview(const StepRecord &rec);
    void dragFromTo(QPoint from, QPoint to, Qt::KeyboardModifiers mods, int moves = 3);

    FrmMain *m_form;
    democheck::Hands m_hands;
    QString m_shotName;
    int m_variant = 0;
};

} // namespace candidate
