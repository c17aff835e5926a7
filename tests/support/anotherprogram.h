#pragma once

#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWindow>
#include <QtTest>

#include "testwait.h"

// Another program's window: it takes the keyboard when it shows, as the
// candidate's click on another program gives it the keyboard. The test
// platform gives every window the keyboard as it shows; the window system
// does not give it to a window that a program shows without activation
// (Qt::WA_ShowWithoutActivating, "_q_showWithoutActivating" on the window
// as it shows): such a window leaves the keyboard here, as a window of a
// program in the background does. A window of the program that asks for
// the keyboard by activating itself takes it.
class AnotherProgram : public QObject
{
public:
    AnotherProgram()
    {
        m_window.setObjectName(QStringLiteral("another program"));
        m_window.setGeometry(10, 10, 200, 150);
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
            if (w && m_shownQuietly.removeAll(w) > 0)
                m_window.requestActivate();
        });
    }
    ~AnotherProgram() override { qApp->removeEventFilter(this); }

    QWindow *window() { return &m_window; }
    // The candidate turns to the other program: it shows with the keyboard.
    bool takeKeyboard()
    {
        m_window.show();
        m_window.requestActivate();
        return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == &m_window; },
                               testwait::FarAboveLoadMs);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched != &m_window &&
            QGuiApplication::focusWindow() == &m_window) {
            auto *w = qobject_cast<QWindow *>(watched);
            if (w && w->property("_q_showWithoutActivating").toBool())
                m_shownQuietly.append(w);
        }
        return false;
    }

private:
    QWindow m_window;
    QList<QPointer<QWindow>> m_shownQuietly;
};
