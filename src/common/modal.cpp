#include "common/modal.h"

#include "common/keyboardowner.h"
#include "platform/windowpresses.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace modal {

namespace {

class HideWatcher : public QObject
{
public:
    HideWatcher(QWidget *w, QEventLoop *loop) : m_loop(loop) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Q_UNUSED(watched);
        if (event->type() == QEvent::Hide)
            m_loop->quit();
        return false;
    }

private:
    QEventLoop *m_loop;
};

// Returns once w has been hidden or destroyed.
void waitUntilHidden(QWidget *w)
{
    QPointer<QWidget> guard(w);
    if (!guard || !guard->isVisible())
        return;
    QEventLoop loop;
    HideWatcher watcher(w, &loop);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A minimised window hides without being closed: wait on.
    while (guard && guard->isVisible())
        loop.exec();
    if (guard)
        guard->removeEventFilter(&watcher);
}

// Brings the modal window w back as a window that has just been shown: out
// of the minimised state, in front, with the keyboard.
void bringBack(QWidget *w)
{
    if (!w->isVisible() || !w->isModal())
        return;
    if (w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

// A press on a window of the program that a modal window blocks: the
// window system's own answer to such a click (the blocked window
// activated, and the modal window then brought forward) comes only for a
// window that takes the keyboard. The question bar and the picture window
// take none, and the press reaches no widget of theirs: the modal window
// comes to the front with the keyboard all the same.
void pressedOnWindow(WId id)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || QApplication::activePopupWidget())
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool blocked = std::any_of(windows.begin(), windows.end(), [modal, id](QWidget *t) {
        return t != modal && t->isVisible() && t->internalWinId() == id &&
               !modal->isAncestorOf(t);
    });
    if (blocked)
        QTimer::singleShot(0, modal, [m = QPointer<QWidget>(modal)] {
            if (m)
                bringBack(m);
        });
}

class ModalKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::WindowStateChange && type != QEvent::WindowActivate)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !w->isWindow())
            return false;
        QWidget *target = nullptr;
        if (type == QEvent::WindowStateChange) {
            if (w->isModal() && w->isMinimized())
                target = w;
        } else {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != w && !modal->isAncestorOf(w) && modal->isVisible())
                target = modal;
        }
        // After the window system's change has been taken in: a state set
        // back inside its own notice would be overwritten by it.
        if (target)
            QTimer::singleShot(0, target, [t = QPointer<QWidget>(target)] {
                if (t)
                    bringBack(t);
            });
        return false;
    }
};

// While a window shows aside, the program's other windows answer nothing;
// the candidate's click on one of them, or a switch to one, is a turn back
// to the program, which brings the window shown aside to the front.
class AsideBlocker : public QObject
{
public:
    explicit AsideBlocker(QWidget *w) : m_window(w) { qApp->installEventFilter(this); }
    ~AsideBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_window || !m_window->isVisible())
            return false;
        const QEvent::Type type = event->type();
        const bool input = isCandidateInput(event);
        if (!input && type != QEvent::WindowActivate)
            return false;
        // Input reaches a window first, then the widget under it: each is
        // judged by the window it belongs to.
        const QWindow *window = nullptr;
        if (watched->isWidgetType())
            window = static_cast<QWidget *>(watched)->window()->windowHandle();
        else if (watched->isWindowType() && isWidgetWindow(static_cast<QWindow *>(watched)))
            window = static_cast<QWindow *>(watched);
        if (!window || window == m_window->windowHandle() || isPopupOf(window))
            return false;
        if (type == QEvent::WindowActivate ||
            (type == QEvent::MouseButtonPress && event->spontaneous()))
            bringBack();
        return input;
    }

private:
    // The window of one of the program's widgets (not a window of its own,
    // which no candidate meets, or one that stands in for another program).
    static bool isWidgetWindow(const QWindow *window)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [window](const QWidget *t) { return t->windowHandle() == window; });
    }

    // A pop-up the window shown aside opened (a context menu of its text).
    bool isPopupOf(const QWindow *window) const
    {
        const QWidget *popup = QApplication::activePopupWidget();
        return popup && popup->windowHandle() == window;
    }

    void bringBack()
    {
        // After the window system's change has been taken in.
        QTimer::singleShot(0, m_window, [w = m_window] {
            if (!w || !w->isVisible())
                return;
            if (w->isMinimized())
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->raise();
            w->activateWindow();
        });
    }

    QPointer<QWidget> m_window;
};

} // namespace

bool isCandidateInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

void keepModalsUp()
{
    static QPointer<QObject> keeper;
    if (keeper || !qApp)
        return;
    keeper = new ModalKeeper(qApp);
    qApp->installEventFilter(keeper);
    platform::watchWindowPresses(pressedOnWindow);
}

void showModal(QWidget *w)
{
    if (!w)
        return;
    keepModalsUp();
    w->setWindowModality(Qt::ApplicationModal);
    keyboardowner::show(w);
    waitUntilHidden(w);
}

void showAside(QWidget *w)
{
    if (!w)
        return;
    if (!w->isVisible())
        w->setWindowModality(Qt::NonModal);
    AsideBlocker blocker(w);
    keyboardowner::show(w);
    waitUntilHidden(w);
}

} // namespace modal
