#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class FrmMain;
class QMenu;
class QWidget;
class QWindow;

// A candidate's hands on the simulated window: real mouse and key events as
// the window system delivers them, and the context menu's pick while the
// menu runs its own loop. Shared by the scripted candidate of the tests and
// the demonstration check.
namespace democheck {

// The keys held with a record's shift number (1 Shift, 2 Ctrl, 4 Alt) and
// the mouse button of its button number (1 left, 2 right, 4 middle).
Qt::KeyboardModifiers modifiersOf(int shift);
Qt::MouseButton mouseButtonOf(int button);
// The Qt key whose Windows number is code (0 when no key of ours has it).
Qt::Key qtKeyOf(int code);

// What the always-on-top question bar covers of the simulated window, in
// window pixels: the full bar docked at the lower right corner, the mini bar
// at the lower left, and the bar where it stands now. A click there hits the
// bar, not the window.
QList<QRect> barAreas(const FrmMain *form);

class Hands
{
public:
    explicit Hands(QWidget *window);

    QWindow *win() const;

    void hoverAt(QPoint p);
    void pressAt(QPoint p, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = {});
    void releaseAt(QPoint p, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers mods = {});
    void clickAt(QPoint p, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = {});
    void doubleClickAt(QPoint p);
    // A drag along the points of path with the button held, the mouse
    // passing every pixel between them as a real one does.
    void dragAlong(const QList<QPoint> &path, Qt::MouseButton button,
                   Qt::KeyboardModifiers mods = {});
    // A key by its Windows number; Shift 1, Ctrl 2, Alt 4. False when no
    // key of ours has the number.
    bool pressKey(int windowsKey, int shift);
    // Text typed into whatever has the keyboard focus, where its caret is:
    // Latin keys one by one, anything else committed by the input method.
    // False when nothing has the focus.
    bool typeHere(const QString &text);

    // A right-click at p that opens a context menu, and the pick in it of
    // the entries named by their captions: a cascading entry, then an entry
    // of its sub-menu, or an entry of the menu itself.
    void rightClickAndPick(QPoint p, Qt::KeyboardModifiers mods, const QStringList &captions);

    // While the next context menu is open (it runs its own loop, so the
    // pick cannot follow the click that opens it) a poll calls act once
    // with each menu as it is seen, until act says the pick is done; a menu
    // left open is closed after a minute. stopMenuPick ends the watch
    // once the menu has closed: nothing may be picked later from another.
    void watchMenus(const std::function<bool(QMenu *menu)> &act);
    void stopMenuPick();

    // Waits until the window has drawn what it shows now (a candidate aims
    // at the screen as drawn); false when it is not drawn within a minute.
    bool waitUntilDrawn();

private:
    // Where the last event this program gave put the mouse, in screen
    // pixels (whatever window it went to).
    static QPoint &lastPosition();
    void moveTo(QPoint p, Qt::KeyboardModifiers mods = {});

    QWidget *m_window;
    QTimer m_menuPicker;
    QTimer m_menuCloser;
};

} // namespace democheck
