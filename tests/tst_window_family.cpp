// One window of the program replacing another: both are pages of the
// program window, which keeps the keyboard through the change; the
// program's other windows belong to it. Every window is shown by the one rule:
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
#include <QSignalSpy>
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

class TstWindowFamily : public QObject
{
    Q_OBJECT
private slots:
    void init() { keyboardowner::watch(); }
    void cleanup()
    {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pageReplacingAnotherKeepsTheWindow();
    void dialogsBelongToTheProgramWindow();
    void noticeLeavesTheKeyboardToTheProgramTurnedTo();
    void noticeTakesTheKeyboardOtherwise();
    void dialogsLeaveTheKeyboardToTheProgramTurnedTo_data();
    void dialogsLeaveTheKeyboardToTheProgramTurnedTo();
};

// A page of the program window that notes the keys it is given.
class KeyPage : public SimForm
{
public:
    explicit KeyPage(const QString &name, const QRect &rect) : SimForm(SimForm::Page)
    {
        setWindowTitle(name);
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(rect);
    }
    QString typed;

protected:
    void keyPressEvent(QKeyEvent *event) override { typed += event->text(); }
};

// One page replacing another is no change of the window that has the
// keyboard: the program window stays, takes the arriving page's place,
// size and title, and the keys typed next reach that page.
void TstWindowFamily::pageReplacingAnotherKeepsTheWindow()
{
    auto *leaving = new KeyPage(QStringLiteral("leaving"), QRect(40, 30, 300, 200));
    KeyPage arriving(QStringLiteral("arriving"), QRect(100, 80, 420, 260));
    leaving->show();
    QWidget *window = leaving->window();
    QVERIFY(window != leaving && window->isWindow());
    QCOMPARE(window->geometry(), QRect(40, 30, 300, 200));
    window->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(hasKeyboard(window), testwait::FarAboveLoadMs);
    type(window, QStringLiteral("1"));
    QCOMPARE(leaving->typed, QStringLiteral("1"));

    QSignalSpy moved(qApp, &QGuiApplication::focusWindowChanged);
    struct HideCount : QObject
    {
        int hides = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            hides += e->type() == QEvent::Hide;
            return false;
        }
    } hideCount;
    window->installEventFilter(&hideCount);
    leaving->hide();
    leaving->deleteLater();
    arriving.show();
    type(window, QStringLiteral("2"));
    QCoreApplication::processEvents();
    QCOMPARE(arriving.typed, QStringLiteral("2"));
    QVERIFY(window->isVisible());
    QVERIFY(hasKeyboard(window));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(hideCount.hides, 0);
    window->removeEventFilter(&hideCount);
    QCOMPARE(window->windowTitle(), QStringLiteral("arriving"));
    QCOMPARE(window->geometry(), QRect(100, 80, 420, 260));
    // The page reads its place as a window would, and stands where it
    // reads.
    QCOMPARE(arriving.pos(), QPoint(100, 80));
    QCOMPARE(arriving.mapToGlobal(QPoint(0, 0)), QPoint(100, 80));
    // Moved as a window is, the page takes the window along.
    arriving.move(120, 90);
    QCOMPARE(window->pos(), QPoint(120, 90));
    QCOMPARE(arriving.mapToGlobal(QPoint(0, 0)), QPoint(120, 90));

    // The last page gone, the window goes with it.
    arriving.hide();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), testwait::FarAboveLoadMs);
}

// Every other window of the program belongs to the program window: the
// window system keeps it above that window and with it, never above other
// programs.
void TstWindowFamily::dialogsBelongToTheProgramWindow()
{
    KeyPage page(QStringLiteral("page"), QRect(40, 30, 300, 200));
    page.show();
    FrmAbout *about = Forms::get<FrmAbout>();
    about->show();
    QVERIFY(about->isWindow());
    QCOMPARE(about->parentWidget(), page.window());
    QVERIFY(about->windowHandle());
    QCOMPARE(about->windowHandle()->transientParent(), page.window()->windowHandle());
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// The time-up notice while the candidate works in another program: it
// shows without the keyboard and blocks nothing; the other program keeps
// the keyboard, and the notice waits for the candidate's own answer.
void TstWindowFamily::noticeLeavesTheKeyboardToTheProgramTurnedTo()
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
void TstWindowFamily::noticeTakesTheKeyboardOtherwise()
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

void TstWindowFamily::dialogsLeaveTheKeyboardToTheProgramTurnedTo_data()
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
void TstWindowFamily::dialogsLeaveTheKeyboardToTheProgramTurnedTo()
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

QTEST_MAIN(TstWindowFamily)
#include "tst_window_family.moc"
