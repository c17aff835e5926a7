#include "common/keyboardowner.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace keyboardowner {

namespace {

// Set when the keyboard left a window of the program that was still shown;
// cleared as soon as one of its windows has the keyboard again.
bool g_turnedAway = false;
// The window of the program that has the keyboard, while one has it.
QPointer<QWindow> g_holder;

bool isOwnWindow(const QWindow *w)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [w](const QWidget *t) { return t->windowHandle() == w; });
}

// A window that never takes the keyboard (the question bar, the picture
// window) goes on top of every program when it appears: a window manager
// gives no keyboard to such a window, and raises it instead so that it is
// seen. On a busy machine it can appear after the candidate's turn to
// another program and before the program has heard of that turn: it would
// then stand over the program turned to. Such windows go back behind, with
// the window they belong to; the candidate's turn back to that window
// brings them along, above it.
void lowerKeylessWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *t : windows) {
        if (t->isVisible() && t->parentWidget() &&
            t->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            t->lower();
    }
}

void focusMoved(QWindow *w)
{
    if (w && isOwnWindow(w)) {
        g_turnedAway = false;
        g_holder = w;
        return;
    }
    // The keyboard left the program. A window that the program hid or
    // closed itself is hidden before the window system tells of the
    // keyboard that went with it, wherever the window manager then put
    // it: only a window still shown was left by the candidate's own turn.
    if (g_holder && g_holder->isVisible() && !g_turnedAway) {
        g_turnedAway = true;
        lowerKeylessWindows();
    }
    g_holder = nullptr;
}

// A click of the candidate's on a window of the program is a turn back to
// it, also on a window that never takes the keyboard (the question bar),
// whose buttons then give the keyboard to the exercise.
class ClickWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && event->spontaneous() &&
            watched->isWidgetType())
            g_turnedAway = false;
        return false;
    }
};

} // namespace

void watch()
{
    // One watcher for the application it lives in.
    static QPointer<QObject> watcher;
    if (watcher || !qApp)
        return;
    watcher = new ClickWatcher(qApp);
    qApp->installEventFilter(watcher);
    g_turnedAway = false;
    g_holder = nullptr;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watcher, focusMoved);
    if (QWindow *w = QGuiApplication::focusWindow())
        focusMoved(w);
}

bool candidateTurnedAway()
{
    watch();
    return g_turnedAway;
}

void show(QWidget *window)
{
    if (!window->isWindow() || window->isVisible() || !candidateTurnedAway()) {
        window->show();
        return;
    }
    // The window's own form of Qt::WA_ShowWithoutActivating, which Qt copies
    // to the window only when it creates it: set for this one show, so that
    // a later show by the candidate's own hand activates as usual.
    window->winId();
    QWindow *handle = window->windowHandle();
    if (!handle) {
        window->show();
        return;
    }
    static const char *const Property = "_q_showWithoutActivating";
    const QVariant before = handle->property(Property);
    handle->setProperty(Property, true);
    window->show();
    handle->setProperty(Property, before);
}

void take(QWidget *window)
{
    if (!window->isVisible() || window->isActiveWindow() || candidateTurnedAway() ||
        QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    window->activateWindow();
}

void takeAsShown(QWidget *window)
{
    if (!candidateTurnedAway())
        window->activateWindow();
}

} // namespace keyboardowner
