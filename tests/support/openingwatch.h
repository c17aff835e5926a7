#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QWindow;

#include <map>
#include <utility>
#include <memory>

// Finds every window of the program as the roads a test walks show it, and
// puts each to the check a candidate's double-click makes: the window opens
// under the pointer right after a click elsewhere, and the second click of
// that double-click, made on it, must reach nothing of it, while a click of
// the candidate's own after the double-click interval must.
//
// The check runs the moment the window is shown, before the code that
// showed it goes on: nothing of the road can have pressed on it yet. The
// mouse events of the check carry their own times, so it takes no time of
// the road's; what of them reaches the window's controls is swallowed
// there (the deliberate click included), and no control hears of the
// keyboard's focus moving, so that the road goes on as if the check had
// never been. A window that another one blocks then is checked once that
// one is gone, unless the road pressed on it meanwhile.
//
// Menus and tips are left out: they close at a click outside them and are
// no window a double-click can answer.
class OpeningGestureWatch : public QObject
{
public:
    OpeningGestureWatch();
    ~OpeningGestureWatch() override;

    // The kinds whose outcome is not "checked", with it.
    QStringList faults() const;
    // For a test function: logs every outcome, and fails unless the roads
    // showed a window and every kind passed.
    void verifyEveryKindPassed() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Showing
    {
        QPointer<QWidget> window;
        bool pressedMeanwhile = false;
    };

    static bool isProgramWindow(const QWidget *w);
    // The program's window or page that w is part of.
    static QWidget *formOf(QWidget *w);
    void check(QWidget *w);
    void note(const QString &kind, const QString &outcome);

    std::unique_ptr<QWidget> m_elsewhere; // where the first click lands
    std::map<QWidget *, Showing> m_waiting;
    // Every kind of window the roads showed (by class), with what its
    // checks found: "checked", what went wrong, or "not checked" where no
    // showing of it could be checked.
    std::map<QString, QString> m_outcomes;
    // The window under check, whose controls hear nothing meanwhile, and
    // the presses they were given.
    QWidget *m_checking = nullptr;
    int m_reached = 0;
    // No control hears of the keyboard's focus moving meanwhile.
    bool m_quietFocus = false;
    // The window system's last press: its window and time.
    std::pair<QWindow *, ulong> m_handlePress{nullptr, 0};
};
