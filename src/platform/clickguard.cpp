#include "platform/clickguard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Watches the window's own events for its showing, and the events of its
// window-system window, where every mouse event of the window arrives
// before any of its controls sees it, as the window system delivers it: the
// press that Qt pairs with an earlier one into a double-click comes there
// marked as such, then the double-click itself.
class OpeningClickGuard : public QObject
{
public:
    static constexpr const char *Name = "openingClickGuard";

    explicit OpeningClickGuard(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Show) {
                // Shown afresh: nothing pressed on it yet.
                m_pressTaken = false;
                m_refusing = false;
                m_refusedOnce = false;
                watchHandle();
            }
            return false;
        }
        // A page of the program's window shares its window-system window
        // with the other pages: only the page shown answers for it.
        if (watched != m_handle || !m_window->isVisible())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return press(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonDblClick:
            // Follows the press it was made of: refused with it.
            return m_refusing;
        case QEvent::MouseButtonRelease: {
            if (!m_refusing)
                return !m_pressTaken;
            if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
                m_refusing = false;
            return true;
        }
        case QEvent::MouseMove:
            return m_refusing;
        default:
            return false;
        }
    }

private:
    void watchHandle()
    {
        QWindow *handle = m_window->window()->windowHandle();
        if (handle == m_handle)
            return;
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = handle;
        if (m_handle)
            m_handle->installEventFilter(this);
    }

    bool press(const QMouseEvent *event)
    {
        if (m_refusing)
            return true;
        const bool secondOfDouble = event->flags().testFlag(Qt::MouseEventCreatedDoubleClick);
        // Event times, not the clock: a press that waited in the queue while
        // the window was being shown is as old as the candidate made it.
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const bool sameGesture = m_refusedOnce && event->timestamp() >= m_refusedAt &&
                                 event->timestamp() - m_refusedAt < ulong(interval);
        if ((secondOfDouble && !m_pressTaken) || sameGesture) {
            m_refusing = true;
            m_refusedOnce = true;
            m_refusedAt = event->timestamp();
            return true;
        }
        m_pressTaken = true;
        return false;
    }

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    bool m_pressTaken = false; // a press begun on the window since it showed
    bool m_refusing = false;   // a refused press whose buttons are still down
    bool m_refusedOnce = false;
    ulong m_refusedAt = 0;
};

} // namespace

void guardOpeningClicks(QWidget *window)
{
    if (!window || window->findChild<QObject *>(QLatin1String(OpeningClickGuard::Name),
                                                Qt::FindDirectChildrenOnly))
        return;
    new OpeningClickGuard(window);
}

} // namespace platform
