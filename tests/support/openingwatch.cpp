#include "openingwatch.h"

#include "doubleclick.h"

#include "common/forms.h"
#include "common/programwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QtTest>
#include <QWindow>

OpeningGestureWatch::OpeningGestureWatch()
    : m_elsewhere(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint))
{
    // Never shown: a window of the system's own that the first click of
    // the gesture is given to, so that nothing of the program hears it.
    m_elsewhere->resize(10, 10);
    m_elsewhere->winId();
    qApp->installEventFilter(this);
}

OpeningGestureWatch::~OpeningGestureWatch()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QStringList OpeningGestureWatch::faults() const
{
    QStringList faults;
    for (const auto &[kind, outcome] : m_outcomes)
        if (outcome != QLatin1String("checked"))
            faults << kind + QStringLiteral(": ") + outcome;
    return faults;
}

void OpeningGestureWatch::verifyEveryKindPassed() const
{
    for (const auto &[kind, outcome] : m_outcomes)
        qInfo("%s: %s", qPrintable(kind), qPrintable(outcome));
    QVERIFY2(!m_outcomes.empty(), "the roads showed no window");
    QVERIFY2(faults().isEmpty(), qPrintable(faults().join(u'\n')));
}

bool OpeningGestureWatch::isProgramWindow(const QWidget *w)
{
    // A page of the program window counts as the window it replaces; the
    // program window itself only holds them.
    if (qobject_cast<const ProgramWindow *>(w))
        return false;
    if (const auto *form = qobject_cast<const SimForm *>(w); form && form->isPage())
        return true;
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

QWidget *OpeningGestureWatch::formOf(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (isProgramWindow(p))
            return p;
    }
    return w->window();
}

void OpeningGestureWatch::note(const QString &kind, const QString &outcome)
{
    auto it = m_outcomes.find(kind);
    if (it == m_outcomes.end()) {
        m_outcomes.emplace(kind, outcome);
        return;
    }
    // A fault stays; a check made replaces "not checked".
    if (it->second == QLatin1String("not checked") ||
        (it->second == QLatin1String("checked") && outcome != QLatin1String("not checked")))
        it->second = outcome;
}

bool OpeningGestureWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    auto *widget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;

    if (m_quietFocus && widget && (type == QEvent::FocusIn || type == QEvent::FocusOut))
        return true;
    if (m_checking && widget && formOf(widget) == m_checking) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            ++m_reached;
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
            return true;
        default:
            return false;
        }
    }

    if (type == QEvent::Show && widget && widget != m_elsewhere.get() && !m_checking &&
        isProgramWindow(widget)) {
        m_waiting[widget] = {widget, false};
    } else if (type == QEvent::ShowToParent && widget && m_waiting.count(widget) && !m_checking) {
        // Shown, to the window system too, and its own handling of the
        // showing done: the moment it is on the screen for the candidate.
        check(widget);
    } else if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
               !m_checking && !m_waiting.empty()) {
        std::erase_if(m_waiting, [](const auto &entry) { return !entry.second.window; });
        const ulong time = static_cast<QInputEvent *>(event)->timestamp();
        if (auto *handle = qobject_cast<QWindow *>(watched)) {
            // The window system's press, on its way to the window: the road
            // pressed on it before its check could run.
            m_handlePress = {handle, time};
            for (auto &[w, showing] : m_waiting)
                if (showing.window && showing.window->window()->windowHandle() == handle)
                    showing.pressedMeanwhile = true;
        } else if (widget) {
            QWidget *window = formOf(widget);
            const bool throughTheWindow = m_handlePress.first == window->window()->windowHandle() &&
                                          m_handlePress.second == time;
            // A press given to the control itself: nothing of the window
            // system's is under way, and the check can run first.
            if (!throughTheWindow && m_waiting.count(window))
                check(window);
            // Still waiting (another window had the mouse): this press
            // spoils the check of this showing.
            if (auto it = m_waiting.find(window); it != m_waiting.end())
                it->second.pressedMeanwhile = true;
        }
    }
    return false;
}

void OpeningGestureWatch::check(QWidget *w)
{
    auto it = m_waiting.find(w);
    if (it == m_waiting.end())
        return;
    const QString kind = QString::fromLatin1(w->metaObject()->className());
    QWidget *modal = QApplication::activeModalWidget();
    const bool blocked = (modal && modal != w) || QApplication::activePopupWidget();
    if (!it->second.pressedMeanwhile && w->isVisible() && blocked) {
        // Another window has the mouse for now: the check waits for it.
        QTimer::singleShot(10, this, [this, p = QPointer<QWidget>(w)] {
            if (p)
                check(p);
        });
        return;
    }
    const bool pressedMeanwhile = it->second.pressedMeanwhile;
    m_waiting.erase(it);
    if (pressedMeanwhile || !w->isVisible() || !w->window()->windowHandle()) {
        note(kind, QStringLiteral("not checked"));
        return;
    }

    const QPoint at = w->mapToGlobal(w->rect().center());
    QPointer<QWidget> focus = QApplication::focusWidget();
    // The first click, elsewhere; the window shows under it meanwhile.
    doubleclick::press(m_elsewhere.get(), at, 1000);
    doubleclick::release(m_elsewhere.get(), at, 60);
    m_checking = w;
    m_quietFocus = true;
    m_reached = 0;
    // The second click of the double-click, on the window.
    doubleclick::press(w, at, 90);
    doubleclick::release(w, at, 60);
    const int bySecond = m_reached;
    // The candidate's own click, once the double-click is over.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    doubleclick::press(w, at, interval + 200);
    doubleclick::release(w, at, 80);
    const int byOwn = m_reached - bySecond;
    m_checking = nullptr;
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
    m_quietFocus = false;

    if (bySecond > 0)
        note(kind, QStringLiteral("the second click of the double-click that opened it reached "
                                  "its controls"));
    else if (byOwn == 0)
        note(kind, QStringLiteral("a click of its own after the double-click reached nothing"));
    else
        note(kind, QStringLiteral("checked"));
}
