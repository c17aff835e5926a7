/*
 * Tests the FrmYQMSGBOX form and the platform's system message boxes by driving them while their
 * modal calls run. ask and showModal return only when the box closes, so each test queues its
 * clicks, keys or checks first, on zero-delay single-shot timers or a 10 ms polling timer. Those
 * callbacks find the live box through Forms::peek or QApplication::activeModalWidget, act on it
 * and close it, and the test then checks the answer and what was recorded. init installs a
 * FakeWindowHandling so that topmost and drag requests are recorded in its lists, and cleanup
 * unloads every form so that the next test starts without a loaded box.
 */
#include "common/appstate.h"
#include "common/fitlabel.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "platform/fakes.h"
#include "platform/realplatform.h"

#include "testwait.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace platform;

namespace {

// Sends a synthetic mouse event at local point (3,3) straight to the widget. A press carries the
// button in its held-buttons state, and a release carries none, as a real release would.
void press(QWidget *w, Qt::MouseButton button, QEvent::Type type = QEvent::MouseButtonPress)
{
    const QPoint pos(3, 3);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button,
                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Clicks LblClick(index) of the box once it is up.
void clickLater(QObject *context, int index)
{
    // A zero-delay timer fires only once the caller's modal loop is running, so the box is already
    // up. A failed QVERIFY here only leaves the lambda, but the test is still marked failed.
    QTimer::singleShot(0, context, [index] {
        FrmYQMSGBOX *box = Forms::peek<FrmYQMSGBOX>();
        QVERIFY(box && box->isVisible());
        press(box->LblClick[index], Qt::LeftButton);
        press(box->LblClick[index], Qt::LeftButton, QEvent::MouseButtonRelease);
    });
}

} // namespace

class TstFrmYQMSGBOX : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyConfirmAnswersOne_data();
    void onlyConfirmAnswersOne();
    void answerIsOnlyEverWrittenAsOne();
    void keysAnswerTheBox_data();
    void keysAnswerTheBox();
    void layoutAtScale();
    void eachUseStartsAfresh();
    void dragOnlyWithLeftButton();
    void closedByWindowSystemIsUnloaded();
    void longTextScrollsWithTheButtonsInSight_data();
    void longTextScrollsWithTheButtonsInSight();
    void minimisedBoxComesBack_data();
    void minimisedBoxComesBack();

private:
    // The fake is a member, so it lives across test functions, which is why init clears both of
    // its lists.
    FakeWindowHandling m_window;
    std::unique_ptr<ScopedServices> m_scope;
};

void TstFrmYQMSGBOX::init()
{
    resetAppState();
    // The scope is held until cleanup, so the fake window handling stays in place for the whole
    // test body.
    m_scope = std::make_unique<ScopedServices>(Services{.window = &m_window});
    m_window.topmost.clear();
    m_window.dragged.clear();
}

void TstFrmYQMSGBOX::cleanup()
{
    Forms::unloadAll();
    // Carries out pending deleteLater deletions now, so the unloaded box is really gone before the
    // services scope is dropped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_scope.reset();
}

void TstFrmYQMSGBOX::onlyConfirmAnswersOne_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("answer");
    // Button indexes: 0 and 3 both give 0, and only index 1 gives 1. Index 2 is not clicked here;
    // layoutAtScale expects it hidden.
    QTest::newRow("cancel") << 0 << 0;
    QTest::newRow("confirm") << 1 << 1;
    QTest::newRow("close") << 3 << 0;
}

void TstFrmYQMSGBOX::onlyConfirmAnswersOne()
{
    QFETCH(int, index);
    QFETCH(int, answer);
    // No skin pictures here: the buttons draw plain frames and still answer.
    clickLater(this, index);
    QCOMPARE(FrmYQMSGBOX::ask(QStringLiteral("退出系统"), QStringLiteral("l20071"),
                              QStringLiteral("确定要退出吗？")),
             answer);
    // Answering a box also unloads it, whichever button was used.
    QVERIFY(!Forms::loaded<FrmYQMSGBOX>());
}

void TstFrmYQMSGBOX::answerIsOnlyEverWrittenAsOne()
{
    // A caller that skips setting 0 first reads an earlier confirmation.
    app().MsgBoxAnswer = 1;
    // MsgBoxAnswer is preset to 1 and index 0 is clicked. The answer is still 1 afterwards, so
    // that click never writes 0.
    clickLater(this, 0);
    Forms::get<FrmYQMSGBOX>()->showModal();
    QCOMPARE(app().MsgBoxAnswer, 1);
}

void TstFrmYQMSGBOX::keysAnswerTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter confirms") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter confirms") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Esc cancels") << int(Qt::Key_Escape) << 0;
}

void TstFrmYQMSGBOX::keysAnswerTheBox()
{
    QFETCH(int, key);
    QFETCH(int, answer);
    bool stayedUp = false;
    // Space and Y go first, and stayedUp records whether the same box is still visible after them.
    // Only then is the key under test sent.
    QTimer::singleShot(0, this, [&stayedUp, key] {
        FrmYQMSGBOX *box = Forms::peek<FrmYQMSGBOX>();
        QVERIFY(box && box->isVisible());
        // The keys go where the candidate types: the box has the focus.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != nullptr, testwait::FarAboveLoadMs);
        QCOMPARE(QApplication::focusWidget()->window(), box);
        const auto modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::KeyboardModifiers(Qt::NoModifier);
        // Other keys leave the box up.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
        stayedUp = Forms::peek<FrmYQMSGBOX>() == box && box->isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    });
    // A box the keys did not answer is closed, so that the test ends.
    bool unanswered = false;
    // Fallback: if the key left the box up, index 2's handler is called directly so that the modal
    // call returns. The unanswered flag then fails the test instead of letting it hang.
    QTimer::singleShot(testwait::FarAboveLoadMs, this, [&unanswered] {
        if (FrmYQMSGBOX *box = Forms::peek<FrmYQMSGBOX>(); box && box->isVisible()) {
            unanswered = true;
            box->LblClick_Click(2);
        }
    });
    app().MsgBoxAnswer = 1; // the protocol sets 0 first
    // With MsgBoxAnswer preset to 1, a result of 0 on the Esc row shows that ask itself starts
    // from 0.
    QCOMPARE(FrmYQMSGBOX::ask(QStringLiteral("退出系统"), QStringLiteral("l20071"),
                              QStringLiteral("确定要退出吗？")),
             answer);
    QVERIFY(!unanswered);
    QVERIFY(stayedUp);
    QVERIFY(!Forms::loaded<FrmYQMSGBOX>());
}

void TstFrmYQMSGBOX::layoutAtScale()
{
    // At a scale of 1.2, LblClick[1]'s left edge is expected at 2460 × 1.2 = 2952 twips. The fonts
    // stay at 12 pt and the window at 370×250 px, so neither of those is scaled.
    app().cfg.ScaleX = 1.2;
    app().cfg.ScaleY = 1.2;
    app().cfg.ProInfo[0] = QStringLiteral("品牌");
    app().cfg.ProInfo[9] = QStringLiteral("考试练习系统");
    app().cfg.ModuleName = QStringLiteral("演示文稿");
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    // The expected title is ProInfo[0], then ProInfo[9], then "——", then ModuleName, then "模块".
    QCOMPARE(box->windowTitle(), QStringLiteral("品牌考试练习系统——演示文稿模块"));
    QVERIFY(qFuzzyCompare(box->LblClick[3]->twipsRect().left, 6156.0));
    QVERIFY(qFuzzyCompare(box->LblClick[1]->twipsRect().left, 2460 * 1.2));
    QCOMPARE(box->LblTitle->font().pointSizeF(), 12.0);
    QCOMPARE(box->LblPrompt->font().pointSizeF(), 12.0);
    QVERIFY(box->LblClick[2]->isHidden());
    QVERIFY(!box->LblClick[3]->isHidden());
    QCOMPARE(box->size(), QSize(370, 250));
    QVERIFY(m_window.topmost.contains(box));
    QVERIFY(box->windowFlags().testFlag(Qt::FramelessWindowHint));
}

void TstFrmYQMSGBOX::eachUseStartsAfresh()
{
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    box->LblTitle->setText(QStringLiteral("升级提示"));
    box->LblPrompt->setText(QStringLiteral("x"));
    clickLater(this, 3);
    box->showModal();
    // Flushing deferred deletes lets the box unloaded by the click be deleted, so the next get
    // builds a new one and the texts set above must not carry over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmYQMSGBOX *again = Forms::get<FrmYQMSGBOX>();
    QVERIFY(again->LblTitle->text().isEmpty());
    QVERIFY(again->LblPrompt->text().isEmpty());
}

void TstFrmYQMSGBOX::dragOnlyWithLeftButton()
{
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    // A right-button press must record no drag. A left-button press must record exactly one, for
    // the box itself.
    press(box->lblMove, Qt::RightButton);
    QVERIFY(m_window.dragged.isEmpty());
    press(box->lblMove, Qt::LeftButton);
    QCOMPARE(m_window.dragged.size(), 1);
    QCOMPARE(m_window.dragged.first(), box);
}

void TstFrmYQMSGBOX::closedByWindowSystemIsUnloaded()
{
    app().MsgBoxAnswer = 0;
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    // close() stands in for the window system closing the box. The answer must stay 0 and the form
    // must end up unloaded.
    QTimer::singleShot(0, box, [box] { box->close(); });
    box->showModal();
    QCOMPARE(app().MsgBoxAnswer, 0);
    QVERIFY(!Forms::loaded<FrmYQMSGBOX>());
}

namespace {

// Program is this program's own form; YesNo and Notice are the platform's askYesNo and inform
// boxes.
enum class Box { Program, YesNo, Notice };

} // namespace

void TstFrmYQMSGBOX::longTextScrollsWithTheButtonsInSight_data()
{
    QTest::addColumn<Box>("kind");
    QTest::newRow("program's box") << Box::Program;
    QTest::newRow("system yes/no question") << Box::YesNo;
    QTest::newRow("system notice") << Box::Notice;
}

// A message far longer than any screen: the box is no taller than the
// screen's room, its buttons lie on the screen, and the text is there
// whole, to be scrolled through (not cut).
void TstFrmYQMSGBOX::longTextScrollsWithTheButtonsInSight()
{
    QFETCH(Box, kind);
    QStringList lines;
    // There are 300 lines numbered 00000 to 00299, zero-padded to five digits and joined with
    // CRLF, far taller than any screen.
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("“/home/candidate/考试练习系统/examdata/7%1.mxy”无法写入")
                     .arg(i, 5, 10, QLatin1Char('0'));
    const QString text = lines.join(QStringLiteral("\r\n"));

    QRect screen;
    QRect frame;
    QList<QRect> buttons;
    bool whole = false;
    bool scrolls = false;
    QRect textPlace;
    int lineHeight = 0;
    QTimer watch;
    // Polls every 10 ms until the box is visible, stops the timer so it measures only once, then
    // presses Esc so that the modal call returns.
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget *box = kind == Box::Program ? static_cast<QWidget *>(Forms::peek<FrmYQMSGBOX>())
                                            : QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        watch.stop();
        // As the box stands once what its showing asked for is done.
        QCoreApplication::processEvents();
        screen = box->screen()->availableGeometry();
        frame = box->frameGeometry();
        QList<QWidget *> shown;
        QScrollBar *bar = nullptr;
        if (kind == Box::Program) {
            auto *own = static_cast<FrmYQMSGBOX *>(box);
            shown = {own->LblClick[0], own->LblClick[1], own->LblClick[3]};
            // The own box passes only if its label still starts with the whole text and FitLabel
            // reports that nothing was elided.
            whole = own->LblPrompt->text().startsWith(text) &&
                    !static_cast<FitLabel *>(own->LblPrompt)->isElided();
            if (auto *area = own->findChild<QScrollArea *>())
                bar = area->verticalScrollBar();
        } else {
            auto *system = static_cast<QMessageBox *>(box);
            for (QAbstractButton *b : system->buttons())
                shown << b;
            auto *area = system->findChild<QScrollArea *>();
            // The system box counts as whole only if its text matches exactly and it has a scroll
            // area to hold it.
            whole = system->text() == text && area;
            bar = area ? area->verticalScrollBar() : nullptr;
        }
        for (QWidget *b : std::as_const(shown))
            buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        // The text's place: clear of the buttons, and more than a line or two.
        if (auto *area = box->findChild<QScrollArea *>()) {
            const QWidget *view = area->viewport();
            textPlace = QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
            lineHeight = area->widget()->fontMetrics().lineSpacing();
        }
        // A vertical scrollbar maximum above 0 means the text is taller than its viewport.
        scrolls = bar && bar->maximum() > 0;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    watch.start(10);
    switch (kind) {
    case Box::Program:
        FrmYQMSGBOX::ask(QStringLiteral("升级提示"), QStringLiteral("l20072"), text);
        break;
    case Box::YesNo:
        platform::MessageBoxPrompt().askYesNo(nullptr, QStringLiteral("升级软件"), text);
        break;
    case Box::Notice:
        platform::MessageBoxPrompt().inform(nullptr, QStringLiteral("系统提示"), text);
        break;
    }
    QVERIFY(!frame.isEmpty());
    QVERIFY2(
        frame.height() <= screen.height(),
        qPrintable(QStringLiteral("%1 px high on %2").arg(frame.height()).arg(screen.height())));
    QVERIFY(!buttons.isEmpty());
    for (const QRect &b : std::as_const(buttons))
        QVERIFY2(screen.contains(b), "a button of the box is off the screen");
    QVERIFY2(whole, "the text is not there whole");
    QVERIFY2(scrolls, "the text does not scroll");
    // The viewport must show at least five lines, so with a 20 px line spacing it must be at least
    // 100 px high.
    QVERIFY2(textPlace.height() >= 5 * lineHeight, "the text's place shows too few lines");
    // As wide as the box gives its text (the system box's icon beside it),
    // not a strip of a few characters.
    QVERIFY2(textPlace.width() * 3 >= frame.width() * 2,
             qPrintable(QStringLiteral("the text's place is %1 px wide in a box of %2 px")
                            .arg(textPlace.width())
                            .arg(frame.width())));
    for (const QRect &b : std::as_const(buttons))
        QVERIFY2(!textPlace.intersects(b), "the text lies over a button");
}

void TstFrmYQMSGBOX::minimisedBoxComesBack_data()
{
    // Reuses the same three box kinds as the long-text test.
    longTextScrollsWithTheButtonsInSight_data();
}

// A box minimised by the window manager (its button, a keyboard command)
// comes back: nothing else on the screen would bring it back while it
// blocks the program's other windows.
void TstFrmYQMSGBOX::minimisedBoxComesBack()
{
    QFETCH(Box, kind);
    QPointer<QWidget> box;
    bool minimised = false;
    bool cameBack = false;
    QElapsedTimer waited;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!box) {
            box = kind == Box::Program ? static_cast<QWidget *>(Forms::peek<FrmYQMSGBOX>())
                                       : QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            // Once the box is found, it is minimised through its window state, then later ticks
            // check whether it has come back.
            box->setWindowState(box->windowState() | Qt::WindowMinimized);
            minimised = box->isMinimized();
            waited.start();
            return;
        }
        cameBack = box->isVisible() && !box->isMinimized();
        // Esc is pressed either when the box is back or after the timeout, so the modal call
        // always ends and a box that stays minimised fails without hanging.
        if (cameBack || waited.elapsed() > testwait::FarAboveLoadMs) {
            watch.stop();
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    watch.start(10);
    switch (kind) {
    case Box::Program:
        FrmYQMSGBOX::ask(QStringLiteral("升级提示"), QStringLiteral("l20072"), QStringLiteral("x"));
        break;
    case Box::YesNo:
        platform::MessageBoxPrompt().askYesNo(nullptr, QStringLiteral("升级软件"),
                                              QStringLiteral("x"));
        break;
    case Box::Notice:
        platform::MessageBoxPrompt().inform(nullptr, QStringLiteral("系统提示"),
                                            QStringLiteral("x"));
        break;
    }
    QVERIFY(minimised);
    QVERIFY2(cameBack, "the minimised box stayed minimised");
}

QTEST_MAIN(TstFrmYQMSGBOX)
#include "tst_frmyqmsgbox.moc"
