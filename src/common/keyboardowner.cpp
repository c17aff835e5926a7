#include "common/keyboardowner.h"

#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace keyboardowner {

namespace {

// Set when the program closed the window that had the keyboard; cleared as
// soon as one of its windows has it again.
bool g_handedOn = false;

void watchFocus()
{
    // One watcher for the application it lives in.
    static QPointer<QObject> watcher;
    if (watcher)
        return;
    watcher = new QObject(qApp);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watcher, [](QWindow *w) {
        if (w)
            g_handedOn = false;
    });
}

} // namespace

bool programHasKeyboard()
{
    return QApplication::activeWindow() != nullptr || g_handedOn;
}

void windowCloses(QWidget *window)
{
    if (!window->isActiveWindow())
        return;
    watchFocus();
    g_handedOn = true;
}

void show(QWidget *window)
{
    if (window->isVisible() || programHasKeyboard()) {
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
    if (!window->isVisible() || window->isActiveWindow() || !programHasKeyboard() ||
        QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    window->activateWindow();
}

} // namespace keyboardowner
