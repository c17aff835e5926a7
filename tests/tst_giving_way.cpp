// One window of the program replacing another: the one leaving stays until
// the one arriving has the keyboard, and the keys typed to it meanwhile go
// on to the arriving one, in order. Every window is shown by the one rule:
// a notice that comes while the candidate has turned to another program
// leaves that program the keyboard.

#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/keyboardowner.h"
#include "common/modal.h"
#include "exercise/frmczts.h"
#include "exercise/frmime.h"
#include "home/frmabout.h"
#include "home/frmupdata.h"
#include "platform/realplatform.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>
#include <QtTest>

#include <functional>

#include "anotherprogram.h"
#include "testwait.h"

namespace {

// A window of the program that notes the keys it is given.
class KeyWindow : public QWidget
{
public:
    explicit KeyWindow(const QString &name)
    {
        setWindowTitle(name);
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 150);
    }
    QString typed;

protected:
    void keyPressEvent(QKeyEvent *event) override { typed += event->text(); }
};

bool hasKeyboard(QWidget *w)
{
    return w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle();
}

// Shows w with the keyboard, as a window the candidate works in.
bool showWithKeyboard(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitFor([w] { return hasKeyboard(w); }, testwait::FarAboveLoadMs);
}

// Closes every message box still shown: a case that failed inside a box's
// wait must not leave the box waiting for ever.
void closeBoxes()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            box->done(QMessageBox::Ok);
    }
}

QMessageBox *shownBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

void type(QWidget *w, const QString &keys)
{
    for (const QChar c : keys)
        QTest::keyClick(w->windowHandle(), c.toLatin1());
}

} // namespace

class TstGivingWay : public QObject
{
    Q_OBJECT
private slots:
    void init() { keyboardowner::watch(); }
    void cleanup()
    {
        Forms::unloadAll();
        keyboardowner::endGivingWay();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void leavingWindowStaysUntilTheArrivingOneHasTheKeyboard();
    void windowThatCannotHoldKeysGoesAtOnce_data();
    void windowThatCannotHoldKeysGoesAtOnce();
    void windowShownAgainStays();
    void nothingArrivingLeavesNoWindowBehind();
    void noticeLeavesTheKeyboardToTheProgramTurnedTo();
    void noticeTakesTheKeyboardOtherwise();
    void dialogsLeaveTheKeyboardToTheProgramTurnedTo_data();
    void dialogsLeaveTheKeyboardToTheProgramTurnedTo();
};

void TstGivingWay::leavingWindowStaysUntilTheArrivingOneHasTheKeyboard()
{
    QPointer<KeyWindow> leaving = new KeyWindow(QStringLiteral("leaving"));
    QVERIFY(showWithKeyboard(leaving));
    keyboardowner::giveWay(leaving, true);
    // Still there, and the keys typed to it are kept for the next window.
    QVERIFY(leaving->isVisible());
    QVERIFY(keyboardowner::givingWay());
    type(leaving, QStringLiteral("12"));
    QCOMPARE(leaving->typed, QString());

    KeyWindow arriving(QStringLiteral("arriving"));
    keyboardowner::show(&arriving);
    // The kept keys reach it as soon as it shows, in order.
    QCOMPARE(arriving.typed, QStringLiteral("12"));
    // A key that still reaches the leaving window goes on behind them.
    if (leaving && leaving->isVisible())
        type(leaving, QStringLiteral("3"));
    else
        type(&arriving, QStringLiteral("3"));
    QTRY_VERIFY_WITH_TIMEOUT(hasKeyboard(&arriving), testwait::FarAboveLoadMs);
    // Gone once the arriving window has the keyboard, and deleted.
    QTRY_VERIFY_WITH_TIMEOUT(leaving.isNull(), testwait::FarAboveLoadMs);
    QVERIFY(!keyboardowner::givingWay());
    type(&arriving, QStringLiteral("4"));
    QCOMPARE(arriving.typed, QStringLiteral("1234"));
}

void TstGivingWay::windowThatCannotHoldKeysGoesAtOnce_data()
{
    QTest::addColumn<QString>("why");
    // Another window of the program has the keyboard.
    QTest::newRow("without the keyboard") << QStringLiteral("other");
    // A modal window would block the one arriving.
    QTest::newRow("modal") << QStringLiteral("modal");
    // Not shown at all.
    QTest::newRow("hidden") << QStringLiteral("hidden");
}

void TstGivingWay::windowThatCannotHoldKeysGoesAtOnce()
{
    QFETCH(QString, why);
    QPointer<KeyWindow> leaving = new KeyWindow(QStringLiteral("leaving"));
    KeyWindow holder(QStringLiteral("holder"));
    if (why == QLatin1String("modal"))
        leaving->setWindowModality(Qt::ApplicationModal);
    if (why != QLatin1String("hidden"))
        QVERIFY(showWithKeyboard(leaving));
    if (why == QLatin1String("other"))
        QVERIFY(showWithKeyboard(&holder));
    keyboardowner::giveWay(leaving, true);
    QVERIFY(!leaving->isVisible());
    QVERIFY(!keyboardowner::givingWay());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(leaving.isNull());
}

void TstGivingWay::windowShownAgainStays()
{
    // The exercise makes way for a demonstration that does not come: shown
    // again, it stays, with the keys typed meanwhile.
    KeyWindow leaving(QStringLiteral("leaving"));
    QVERIFY(showWithKeyboard(&leaving));
    keyboardowner::giveWay(&leaving);
    type(&leaving, QStringLiteral("56"));
    keyboardowner::show(&leaving);
    QVERIFY(!keyboardowner::givingWay());
    QCOMPARE(leaving.typed, QStringLiteral("56"));
    QTest::qWait(100);
    QVERIFY(leaving.isVisible());
}

void TstGivingWay::nothingArrivingLeavesNoWindowBehind()
{
    // The window manager may give the keyboard to no one: the leaving
    // window goes after a limit all the same.
    QPointer<KeyWindow> leaving = new KeyWindow(QStringLiteral("leaving"));
    QVERIFY(showWithKeyboard(leaving));
    keyboardowner::giveWay(leaving, true);
    QTest::qWait(200);
    QVERIFY(leaving && leaving->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(leaving.isNull(), testwait::FarAboveLoadMs);
    QVERIFY(!keyboardowner::givingWay());
}

// The time-up notice while the candidate works in another program: it
// shows without the keyboard and blocks nothing; the other program keeps
// the keyboard, and the notice waits for the candidate's own answer.
void TstGivingWay::noticeLeavesTheKeyboardToTheProgramTurnedTo()
{
    KeyWindow exercise(QStringLiteral("exercise"));
    QVERIFY(showWithKeyboard(&exercise));
    AnotherProgram other;
    QVERIFY(other.takeKeyboard());
    QVERIFY(keyboardowner::candidateTurnedAway());

    platform::MessageBoxPrompt prompt;
    bool keyboardKept = false;
    bool blocking = true;
    bool answeredByTheKey = true;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        const auto close = qScopeGuard(closeBoxes);
        QTRY_VERIFY_WITH_TIMEOUT(shownBox() != nullptr, testwait::FarAboveLoadMs);
        seen = true;
        // Given time to take the keyboard, it has not.
        QTest::qWait(200);
        keyboardKept = QGuiApplication::focusWindow() == other.window();
        blocking = QApplication::activeModalWidget() != nullptr;
        // A key typed for the other program does not answer the notice.
        QTest::keyClick(other.window(), Qt::Key_Return);
        QTest::qWait(50);
        answeredByTheKey = shownBox() == nullptr;
    });
    prompt.inform(nullptr, QStringLiteral("演示文稿"), QStringLiteral("时间已到，自动交卷！"));
    QVERIFY(seen);
    QVERIFY2(keyboardKept, "the notice took the keyboard from the other program");
    QVERIFY2(!answeredByTheKey, "a key typed for the other program answered the notice");
    QVERIFY2(!blocking, "the notice blocked the program's windows");
}

// While the candidate works in the program, the notice is modal and takes
// the keyboard, as ever.
void TstGivingWay::noticeTakesTheKeyboardOtherwise()
{
    KeyWindow exercise(QStringLiteral("exercise"));
    QVERIFY(showWithKeyboard(&exercise));
    QVERIFY(!keyboardowner::candidateTurnedAway());
    platform::MessageBoxPrompt prompt;
    bool modal = false;
    bool keys = false;
    QTimer::singleShot(0, this, [&] {
        const auto close = qScopeGuard(closeBoxes);
        QMessageBox *box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) != nullptr,
            testwait::FarAboveLoadMs);
        modal = true;
        QTRY_VERIFY_WITH_TIMEOUT(hasKeyboard(box), testwait::FarAboveLoadMs);
        keys = true;
    });
    prompt.inform(nullptr, QStringLiteral("演示文稿"), QStringLiteral("时间已到，自动交卷！"));
    QVERIFY(modal);
    QVERIFY(keys);
}

void TstGivingWay::dialogsLeaveTheKeyboardToTheProgramTurnedTo_data()
{
    QTest::addColumn<std::function<QWidget *()>>("dialog");
    QTest::addColumn<bool>("away");
    const QList<std::pair<const char *, std::function<QWidget *()>>> dialogs = {
        {"message box", [] { return Forms::get<FrmYQMSGBOX>(); }},
        {"about box", [] { return Forms::get<FrmAbout>(); }},
        {"operation tip", [] { return Forms::get<FrmCZTS>(); }},
        {"input-method box", [] { return Forms::get<FrmIME>(); }},
        {"update dialog", [] { return Forms::get<FrmUpdata>(); }},
    };
    for (const auto &[name, dialog] : dialogs) {
        QTest::addRow("%s, candidate away", name) << dialog << true;
        QTest::addRow("%s, candidate here", name) << dialog << false;
    }
}

// The program's small windows answer Enter and Esc, so they take the
// keyboard as they show; while the candidate works in another program, that
// one keeps it.
void TstGivingWay::dialogsLeaveTheKeyboardToTheProgramTurnedTo()
{
    QFETCH(std::function<QWidget *()>, dialog);
    QFETCH(bool, away);
    KeyWindow exercise(QStringLiteral("exercise"));
    QVERIFY(showWithKeyboard(&exercise));
    AnotherProgram other;
    if (away)
        QVERIFY(other.takeKeyboard());
    QCOMPARE(keyboardowner::candidateTurnedAway(), away);

    QWidget *w = dialog();
    keyboardowner::show(w);
    QVERIFY(QTest::qWaitForWindowExposed(w, testwait::FarAboveLoadMs));
    if (away) {
        // Given time to take the keyboard, it has not.
        QTest::qWait(200);
        QVERIFY2(QGuiApplication::focusWindow() == other.window(),
                 "the window took the keyboard from the other program");
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(hasKeyboard(w), testwait::FarAboveLoadMs);
    }
}

QTEST_MAIN(TstGivingWay)
#include "tst_giving_way.moc"
