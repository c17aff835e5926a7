#include "common/programwindow.h"

#include "common/keyboardowner.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QVariant>
#include <QWindowStateChangeEvent>

namespace {

QPointer<ProgramWindow> g_window;

constexpr Qt::WindowStates PlacedByWindowSystem =
    Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

Qt::WindowStates stateOf(const QWidget *w)
{
    return w->windowState() & ~Qt::WindowActive;
}

} // namespace

ProgramWindow *ProgramWindow::instance()
{
    if (!g_window)
        g_window = new ProgramWindow();
    return g_window;
}

ProgramWindow *ProgramWindow::existing()
{
    return g_window;
}

QWidget *ProgramWindow::owner()
{
    return g_window && g_window->isVisible() ? g_window.data() : nullptr;
}

ProgramWindow::ProgramWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("programWindow"));
    m_host = new QWidget(this);
    m_host->setObjectName(QStringLiteral("pageHost"));
}

void ProgramWindow::placeHost(const QRect &pageRect)
{
    const QPoint at = pageRect.topLeft();
    const QPoint shift(qMax(0, -at.x()), qMax(0, -at.y()));
    const QPoint inHost = at + shift;
    m_host->setGeometry(QRect(-inHost, QSize(inHost.x() + pageRect.width(),
                                             inHost.y() + pageRect.height())));
    QWidget *page = m_current;
    if (!page)
        return;
    m_shifted = page;
    m_shift = shift;
    if (page->geometry() != QRect(inHost, pageRect.size())) {
        const bool syncing = m_syncing;
        m_syncing = true;
        page->setGeometry(QRect(inHost, pageRect.size()));
        m_syncing = syncing;
    }
}

QRect ProgramWindow::placeOf(QWidget *page) const
{
    const QRect rect = page->geometry();
    return page == m_shifted.data() ? rect.translated(-m_shift) : rect;
}

void ProgramWindow::adopt(QWidget *page)
{
    m_syncing = true;
    // A page without a title (the demonstration) is named after the
    // program, as the window system names a new window without one.
    const QString title = page->windowTitle();
    setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    setWindowIcon(page->windowIcon());
    const Qt::WindowStates state = stateOf(page);
    const QRect rect = placeOf(page);
    if (!(state & PlacedByWindowSystem)) {
        // Coming back from a state the window system placed the window in,
        // it puts the window where it stood before: the page's own place
        // counts, once that has been taken in.
        m_restoreTo = (stateOf(this) & PlacedByWindowSystem) ? rect : QRect();
        setGeometry(rect);
    }
    if (stateOf(this) != state)
        setWindowState(state);
    placeHost(rect);
    m_syncing = false;
}

void ProgramWindow::followWindow()
{
    QWidget *page = m_current;
    if (m_syncing || !page || !isVisible())
        return;
    if (m_restoreTo.isValid() && !(stateOf(this) & PlacedByWindowSystem)) {
        const QRect want = m_restoreTo;
        if (geometry() == want) {
            m_restoreTo = QRect();
        } else {
            m_syncing = true;
            setGeometry(want);
            m_syncing = false;
        }
    }
    m_syncing = true;
    const QRect rect(pos(), size());
    placeHost(rect);
    m_syncing = false;
}

void ProgramWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    followWindow();
}

void ProgramWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followWindow();
}

void ProgramWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        takeOwnedWindowsAlong();
    if (event->type() != QEvent::WindowStateChange || m_syncing || !m_current)
        return;
    // Minimised, restored or maximised by the window system: the page
    // reads as its window would.
    m_syncing = true;
    m_current->setWindowState(stateOf(this));
    m_syncing = false;
    followWindow();
}

void ProgramWindow::takeOwnedWindowsAlong()
{
    // The windows that belong to this one go with it when it is minimised
    // and come back with it (the window manager leaves some kinds, the
    // question bar's, where they stand). A modal dialog keeps itself up.
    const bool minimised = isMinimized();
    const QObjectList kids = children();
    for (QObject *o : kids) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || !w->isWindow() || w->isModal())
            continue;
        if (minimised && w->isVisible()) {
            w->setProperty("programWindowMinimised", true);
            w->hide();
        }
    }
    if (minimised)
        return;
    for (QObject *o : kids) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->isWindow() && w->property("programWindowMinimised").toBool()) {
            w->setProperty("programWindowMinimised", QVariant());
            w->show();
        }
    }
}

void ProgramWindow::closeEvent(QCloseEvent *event)
{
    // Closed by the window system: the page shown closes as a window of its
    // own would; the window goes once no page is left.
    event->ignore();
    if (QWidget *page = m_current)
        page->close();
}

bool ProgramWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_syncing || watched != m_current.data())
        return QWidget::eventFilter(watched, event);
    QWidget *page = m_current;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (!(stateOf(page) & PlacedByWindowSystem)) {
            m_syncing = true;
            // the page moved itself: its geometry is its place again
            m_shifted = nullptr;
            m_restoreTo = QRect();
            setGeometry(page->geometry());
            placeHost(page->geometry());
            m_syncing = false;
        }
        break;
    case QEvent::WindowStateChange:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
        adopt(page);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *ProgramWindow::topPage() const
{
    const QObjectList children = m_host->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *w = qobject_cast<QWidget *>(*it);
        if (w && !w->isHidden())
            return w;
    }
    return nullptr;
}

void ProgramWindow::pageShown(QWidget *page)
{
    const bool arriving = m_current != page || isHidden();
    if (m_current != page) {
        if (m_current)
            m_current->removeEventFilter(this);
        m_current = page;
        page->installEventFilter(this);
        connect(page, &QObject::destroyed, this, &ProgramWindow::pageGone, Qt::UniqueConnection);
    }
    page->raise();
    adopt(page);
    if (isHidden()) {
        // The program's window appears: it takes the keyboard as a window
        // shown does, unless the candidate has turned to another program.
        keyboardowner::show(this);
    } else if (arriving) {
        // A page arriving in the window shown takes the keyboard as a
        // window shown would, where nothing holds it: a dialog of the
        // program that closed left no window active. Whatever has it keeps
        // it (the window itself, another program turned to, a dialog).
        keyboardowner::take(this);
    }
    // The keys go where the page had its focus, as a window shown would
    // give it; a page shown again keeps the focus it has.
    if (!arriving)
        return;
    QWidget *focus = page->focusWidget();
    if (!focus || !focus->isVisibleTo(page))
        focus = page;
    if (!page->isAncestorOf(QApplication::focusWidget()))
        focus->setFocus(Qt::OtherFocusReason);
}

void ProgramWindow::pageHidden(QWidget *page)
{
    if (page != m_current)
        return;
    page->removeEventFilter(this);
    m_current = nullptr;
    if (QWidget *next = topPage()) {
        pageShown(next);
        return;
    }
    // Another page usually follows at once (one form replaces another):
    // the window stays for it, and goes once none came.
    QTimer::singleShot(0, this, &ProgramWindow::hideWhenNoPageLeft);
}

void ProgramWindow::pageGone()
{
    // A page deleted while shown leaves as a page hidden.
    QTimer::singleShot(0, this, &ProgramWindow::hideWhenNoPageLeft);
}

void ProgramWindow::hideWhenNoPageLeft()
{
    if (!m_current && !topPage())
        hide();
}
