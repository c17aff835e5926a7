#include "common/modal.h"

#include "common/keyboardowner.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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

} // namespace

void keepModalsUp()
{
    static QPointer<QObject> keeper;
    if (keeper || !qApp)
        return;
    keeper = new ModalKeeper(qApp);
    qApp->installEventFilter(keeper);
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
    keyboardowner::show(w);
    waitUntilHidden(w);
}

} // namespace modal
