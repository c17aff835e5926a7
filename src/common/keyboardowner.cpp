#include "common/keyboardowner.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace keyboardowner {

namespace {

// Set when the keyboard left a window of the program that was still shown;
// cleared as soon as one of its windows has the keyboard again.
bool g_turnedAway = false;
// The window of the program that has the keyboard, while one has it.
QPointer<QWindow> g_holder;

// How long a window giving way waits at most for the one arriving to have
// the keyboard: far above a window manager's answer under load, short
// enough that a window manager giving the keyboard to no one leaves no
// window on the screen that should have gone.
constexpr int GiveWayLimitMs = 3000;

struct Leaving
{
    QPointer<QWidget> window;
    bool deleteAfter = false;
};
// The windows giving way, and the window arriving once one is shown.
std::vector<Leaving> g_leaving;
QPointer<QWidget> g_arriving;
// Keys typed to a window giving way before one arrived, in order.
std::vector<std::unique_ptr<QKeyEvent>> g_keptKeys;
QPointer<QTimer> g_limit;

bool isOwnWindow(const QWindow *w)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [w](const QWidget *t) { return t->windowHandle() == w; });
}

bool isLeaving(const QWidget *w)
{
    return std::any_of(g_leaving.begin(), g_leaving.end(),
                       [w](const Leaving &l) { return l.window == w; });
}

QWidget *leavingWithHandle(const QObject *handle)
{
    for (const Leaving &l : g_leaving) {
        if (l.window && l.window->windowHandle() == handle)
            return l.window;
    }
    return nullptr;
}

// A window that can take the keyboard when it shows (the question bar and
// the pop-ups never do).
bool takesKeys(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus) && type != Qt::Popup &&
           type != Qt::ToolTip && type != Qt::SplashScreen &&
           !w->testAttribute(Qt::WA_ShowWithoutActivating);
}

// The keys kept for the arriving window reach it as the window system
// would deliver them.
void handOnKeptKeys()
{
    if (!g_arriving || !g_arriving->isVisible() || !g_arriving->windowHandle())
        return;
    std::vector<std::unique_ptr<QKeyEvent>> kept;
    kept.swap(g_keptKeys);
    for (auto &key : kept) {
        if (!g_arriving || !g_arriving->windowHandle())
            return;
        QCoreApplication::sendEvent(g_arriving->windowHandle(), key.get());
    }
}

void finishGivingWay()
{
    std::vector<Leaving> leaving;
    leaving.swap(g_leaving);
    if (g_limit)
        g_limit->stop();
    for (const Leaving &l : leaving) {
        if (!l.window)
            continue;
        l.window->hide();
        if (l.deleteAfter)
            l.window->deleteLater();
    }
    // Keys no window arrived for go to whichever window of the program has
    // the keyboard now; with none, to nothing.
    if (!g_keptKeys.empty() && !g_arriving) {
        if (QWidget *active = QApplication::activeWindow())
            g_arriving = active;
    }
    handOnKeptKeys();
    g_keptKeys.clear();
    g_arriving = nullptr;
}

void focusMoved(QWindow *w)
{
    if (w && isOwnWindow(w)) {
        g_turnedAway = false;
        g_holder = w;
        // The arriving window (or any other of the program's that is not
        // leaving) has the keyboard: the windows giving way go.
        if (!g_leaving.empty() && !leavingWithHandle(w))
            finishGivingWay();
        return;
    }
    // The keyboard left the program. A window that the program hid or
    // closed itself is hidden before the window system tells of the
    // keyboard that went with it, wherever the window manager then put
    // it: only a window still shown was left by the candidate's own turn.
    if (g_holder && g_holder->isVisible())
        g_turnedAway = true;
    g_holder = nullptr;
    // Nothing of the program has the keyboard to keep for any more.
    if (g_turnedAway && !g_leaving.empty())
        finishGivingWay();
}

// A click of the candidate's on a window of the program is a turn back to
// it, also on a window that never takes the keyboard (the question bar),
// whose buttons then give the keyboard to the exercise. Keys typed to a
// window giving way are the arriving window's.
class ClickWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress && event->spontaneous() && watched->isWidgetType())
            g_turnedAway = false;
        if (g_leaving.empty() || !watched->isWindowType() || !leavingWithHandle(watched))
            return false;
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // A sanity bound: a candidate types far fewer keys meanwhile.
            if (g_keptKeys.size() < 256)
                g_keptKeys.emplace_back(static_cast<QKeyEvent *>(event)->clone());
            handOnKeptKeys();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // A window on its way out answers nothing: the rest of the click
            // that replaced it (a double-click) must not run its command
            // again.
            return true;
        default:
            return false;
        }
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
    g_limit = new QTimer(watcher);
    g_limit->setSingleShot(true);
    g_limit->setInterval(GiveWayLimitMs);
    QObject::connect(g_limit, &QTimer::timeout, watcher, finishGivingWay);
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

void giveWay(QWidget *leaving, bool deleteAfter)
{
    watch();
    if (!leaving)
        return;
    for (Leaving &l : g_leaving) {
        if (l.window == leaving) {
            l.deleteAfter = l.deleteAfter || deleteAfter;
            return;
        }
    }
    const QWindow *handle = leaving->windowHandle();
    const bool hasKeys = leaving->isVisible() && handle && QGuiApplication::focusWindow() == handle;
    if (!hasKeys || leaving->isModal() || candidateTurnedAway()) {
        leaving->hide();
        if (deleteAfter)
            leaving->deleteLater();
        return;
    }
    if (g_leaving.empty())
        g_arriving = nullptr;
    g_leaving.push_back({leaving, deleteAfter});
    if (g_limit)
        g_limit->start();
}

bool givingWay()
{
    return std::any_of(g_leaving.begin(), g_leaving.end(),
                       [](const Leaving &l) { return !l.window.isNull(); });
}

void endGivingWay()
{
    finishGivingWay();
}

void show(QWidget *window)
{
    // A window giving way that is wanted again stays, and has the keys
    // kept for the window that was to arrive.
    const bool wasLeaving = isLeaving(window);
    g_leaving.erase(std::remove_if(g_leaving.begin(), g_leaving.end(),
                                   [window](const Leaving &l) {
                                       return l.window == window || l.window.isNull();
                                   }),
                    g_leaving.end());
    if (g_leaving.empty() && g_limit)
        g_limit->stop();
    const bool arriving =
        (wasLeaving || !g_leaving.empty()) && takesKeys(window) && !candidateTurnedAway();
    if (arriving)
        g_arriving = window;
    if (window->isVisible() || !candidateTurnedAway()) {
        window->show();
        if (arriving) {
            // Asked for outright: the window manager may leave a window that
            // appears without the keyboard, and the one giving way waits.
            window->activateWindow();
            handOnKeptKeys();
        }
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
        isLeaving(window) || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    window->activateWindow();
}

void takeAsShown(QWidget *window)
{
    if (!candidateTurnedAway())
        window->activateWindow();
}

} // namespace keyboardowner
