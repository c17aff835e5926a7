// Real mouse and key events through Qt onto the simulated window: each judge
// advances the step on the expected action and leaves it on a wrong one.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "platform/fakes.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "testrecords.h"
#include "testwait.h"

namespace {

// The window is 15360 x 9000 twips (1024 x 600 pixels on the 1280 x 800
// screen the tests set, scale 1). In the running program the question bar,
// 4980 x 3630 twips, docks at its lower right corner and stays on top: the
// candidate cannot point at anything there.
constexpr double WindowWidth = 15360;
constexpr double WindowHeight = 9000;
constexpr double BarWidth = 4980;
constexpr double BarHeight = 3630;

// Window pixels of a point given in twips (scale 1: 15 twips a pixel); a
// point under the question bar fails the test.
QPoint px(double x, double y)
{
    if (x >= WindowWidth - BarWidth && y >= WindowHeight - BarHeight) {
        QTest::qFail(qPrintable(QStringLiteral("%1, %2 lies under the question bar").arg(x).arg(y)),
                     __FILE__, __LINE__);
    }
    return QPoint(qRound(x / 15), qRound(y / 15));
}

// Picks the entry with the caption from the context menu that the next
// click opens, as the candidate would; picked() tells that it happened.
// The pick belongs to the test that asks for it: it is dropped with this
// object, never left to fire in a later test.
class MenuPick : public QObject
{
public:
    explicit MenuPick(const QString &caption)
    {
        QTimer::singleShot(50, this, [this, caption] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions()) {
                if (a->isVisible() && a->text() == caption) {
                    m_picked = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return;
                }
            }
            menu->close();
        });
    }
    bool picked() const { return m_picked; }

private:
    bool m_picked = false;
};

const QString End = makeRecord({{8, "9999"}});

} // namespace

class TstJudgeWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rubberBand();
    void pictureDrag();
    void pictureDropJudgedWhereLetGo();
    void rightClickMenuPick();
    void windowUnloadedWhileItsMenuIsOpen();
    void ribbonClickOpensPanelAndPicks();
    void typedAnswerConfirmedWithEnter();
    void inputMethodCommitIsJudged();
    void answerBoxActivatesTheChosenLayout();
    void selectionJudgedOnMouseRelease();
    void dialogTabs_data();
    void dialogTabs();
    void keystroke();
    void everyRecordKeyAnswersItsStep_data();
    void everyRecordKeyAnswersItsStep();
    void eachKeyReachesKeyClickOnce();
    void onePressAnswersOneStep_data();
    void onePressAnswersOneStep();
    void heldKeyAsTheWindowSystemRepeatsIt_data();
    void heldKeyAsTheWindowSystemRepeatsIt();
    void keysTypedInTextBoxStayThere();
    void hintFramesLetTheMouseThrough();
    void hintFrameColours_data();
    void hintFrameColours();
    void targetClickLeavesFocusInTextBox();
    void dropDownReset();

private:
    FrmMain *open(const QStringList &steps);
    QWindow *win() const { return m_form->window()->windowHandle(); }

    QTemporaryDir m_dir;
    QString m_data;
    FrmMain *m_form = nullptr;
};

void TstJudgeWindow::init()
{
    resetAppState();
    steps::dropStepTextCache();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    m_data = m_dir.path() + QStringLiteral("/data/");
    const QString exam = m_dir.path() + QStringLiteral("/examdata/");
    QDir().mkpath(m_data);
    QDir().mkpath(exam);
    app().cfg.DataDir = m_data;
    app().cfg.ProgramDir = m_dir.path();
    QVERIFY(writePng(m_data + "300000.mxy", QSize(1024, 600), QColor(230, 230, 230)));
    QVERIFY(writePng(m_data + "200005.mxy", QSize(60, 40), QColor(255, 200, 200)));
    QVERIFY(writePng(exam + "000001.mxy", QSize(1024, 120), QColor(240, 240, 250)));
    QVERIFY(writePng(exam + "010799.mxy", QSize(30, 60), QColor(250, 220, 150)));
    QVERIFY(writePng(exam + "010700.mxy", QSize(200, 240), QColor(255, 255, 255)));
    QStringList texts;
    for (int i = 1; i <= 9; ++i)
        texts << QStringLiteral("%1文本%2").arg(i, 3, 10, QLatin1Char('0')).arg(i);
    texts[4] = QStringLiteral("005幻灯片|演示文稿");
    texts[5] = QStringLiteral("006A1");
    QVERIFY(gbk::writeLines(m_data + "288890.mxy", texts));
    // Menu file: block 1, group 1 has the first-level list 剪切|复制|粘贴.
    QStringList menu(540, QStringLiteral("0"));
    menu[3] = QStringLiteral("剪切|复制|粘贴");
    QVERIFY(gbk::writeLines(m_dir.path() + "/sMenu.sys", menu));
    app().ex.StepTextFileName = m_data + "288890.mxy";
    app().ex.StepFileName = m_data + "288820.mxy";
}

void TstJudgeWindow::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
}

FrmMain *TstJudgeWindow::open(const QStringList &steps)
{
    m_form = openOneQuestion(steps);
    if (!m_form || m_form->Width() != WindowWidth || m_form->Height() != WindowHeight)
        return nullptr; // the question bar would stand elsewhere
    return m_form;
}

void TstJudgeWindow::rubberBand()
{
    // Label4 at 3000,3000 (600 square) starts the band; Label1 at 6000,1500.
    const QString band = makeRecord({{6, "EE"},
                                     {8, "0040"},
                                     {66, "06000"},
                                     {72, "1500"},
                                     {76, "01500"},
                                     {81, "01500"},
                                     {177, "03000"},
                                     {183, "3000"},
                                     {187, "00600"},
                                     {192, "00600"}});
    FrmMain *f = open({band, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    auto &ex = app().ex;

    // Released beside the target: the band goes away and the step stays.
    QTest::mousePress(win(), Qt::LeftButton, {}, px(3300, 3300));
    QTest::mouseMove(win(), px(4500, 2500));
    QVERIFY(f->Shape6->isVisible());
    QTest::mouseMove(win(), px(5000, 2000));
    QTest::mouseRelease(win(), Qt::LeftButton, {}, px(5000, 2000));
    QVERIFY(f->Shape6->isHidden());
    QCOMPARE(ex.CurStep, 1);

    // With Shift held the band does not start.
    QTest::mousePress(win(), Qt::LeftButton, Qt::ShiftModifier, px(3300, 3300));
    QTest::mouseMove(win(), px(6500, 2000));
    QVERIFY(f->Shape6->isHidden());
    QTest::mouseRelease(win(), Qt::LeftButton, Qt::ShiftModifier, px(6500, 2000));
    QCOMPARE(ex.CurStep, 1);

    // Drawn onto the target: the next step.
    QTest::mousePress(win(), Qt::LeftButton, {}, px(3300, 3300));
    QTest::mouseMove(win(), px(5000, 2500));
    QTest::mouseMove(win(), px(6600, 2100));
    const TwipsRect r = f->rectOf(f->Shape6);
    QCOMPARE(r.left, 3300.0);
    QVERIFY(r.width > 3000);
    QTest::mouseRelease(win(), Qt::LeftButton, {}, px(6600, 2100));
    QCOMPARE(ex.CurStep, 2);
}

void TstJudgeWindow::pictureDrag()
{
    // Image5 starts at 1500,3000 and is dragged right onto X 4500.
    const QString drag = makeRecord({{8, "8002"},
                                     {151, "01500"},
                                     {156, "0"},
                                     {157, "3000"},
                                     {161, "200005"},
                                     {167, "04500"},
                                     {172, "03000"}});
    FrmMain *f = open({drag, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    auto &ex = app().ex;
    QCOMPARE(f->rectOf(f->Image5).left, 1500.0);

    // A short drag: the picture goes back to its start.
    QPoint at = px(1650, 3150);
    QTest::mousePress(win(), Qt::LeftButton, {}, at);
    for (int i = 0; i < 6; ++i)
        QTest::mouseMove(win(), px(3000 + 15 * (i % 2), 3150));
    QVERIFY(f->rectOf(f->Image5).left > 2000);
    QVERIFY(f->rectOf(f->Image5).left < 4500);
    QTest::mouseRelease(win(), Qt::LeftButton, {}, px(3000, 3150));
    QCOMPARE(ex.CurStep, 1);
    QCOMPARE(f->rectOf(f->Image5).left, 1500.0);
    QCOMPARE(f->rectOf(f->Image5).top, 3000.0);

    // Far enough to the right: snapped onto the target and the next step.
    QTest::mousePress(win(), Qt::LeftButton, {}, at);
    // Each move takes the picture half the way to the pointer.
    for (int i = 0; i < 10; ++i)
        QTest::mouseMove(win(), px(6000 + 15 * (i % 2), 3150));
    QTest::mouseRelease(win(), Qt::LeftButton, {}, px(6000, 3150));
    QCOMPARE(ex.CurStep, 2);
}

void TstJudgeWindow::pictureDropJudgedWhereLetGo()
{
    // Image5 (60 x 40 pixels) starts at 1500,3000; dragged right onto X 1800,
    // less than the way from its corner to its middle.
    const QString drag = makeRecord({{8, "8002"},
                                     {151, "01500"},
                                     {156, "0"},
                                     {157, "3000"},
                                     {161, "200005"},
                                     {167, "01800"},
                                     {172, "03000"}});
    FrmMain *f = open({drag, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    auto &ex = app().ex;
    const QPoint middle = px(1500 + 450, 3000 + 300);

    // Pressed and let go without a move: judged where the picture stands.
    QTest::mousePress(win(), Qt::LeftButton, {}, middle);
    QTest::mouseRelease(win(), Qt::LeftButton, {}, middle);
    QCOMPARE(ex.CurStep, 1);
    QCOMPARE(f->rectOf(f->Image5).left, 1500.0);

    // A flick: one move takes the corner only half the way to the pointer,
    // short of the target; let go past it, the drop is taken.
    QTest::mousePress(win(), Qt::LeftButton, {}, middle);
    QTest::mouseMove(win(), px(2000, 3300));
    QVERIFY(f->rectOf(f->Image5).left < 1800);
    QTest::mouseRelease(win(), Qt::LeftButton, {}, px(2000, 3300));
    QCOMPARE(ex.CurStep, 2);
}

void TstJudgeWindow::rightClickMenuPick()
{
    // Menu code 3121: block 1, group 1, first-level list 1, entry 1 (复制).
    const QString step =
        makeRecord({{8, "3121"}, {66, "06000"}, {72, "1500"}, {76, "01500"}, {81, "01500"}});
    FrmMain *f = open({step, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    auto &ex = app().ex;

    // A left click shows no menu and changes nothing.
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(6700, 2200));
    QCOMPARE(ex.CurStep, 1);

    // The neighbour entry: the menu closes, the step stays.
    {
        MenuPick pick(QStringLiteral("剪切"));
        QTest::mouseClick(win(), Qt::RightButton, {}, px(6700, 2200));
        QVERIFY(pick.picked());
    }
    QCOMPARE(ex.CurStep, 1);
    QCOMPARE(f->MenuGroup, 1);
    QVERIFY(!f->sVemoMain[1]->menuAction()->isVisible());
    QCOMPARE(f->sVemoInde[1][2]->text(), QStringLiteral("粘贴"));

    // The expected entry: the next step.
    {
        MenuPick pick(QStringLiteral("复制"));
        QTest::mouseClick(win(), Qt::RightButton, {}, px(6700, 2200));
        QVERIFY(pick.picked());
    }
    QCOMPARE(ex.CurStep, 2);
}

void TstJudgeWindow::windowUnloadedWhileItsMenuIsOpen()
{
    // The exercise ends while the context menu is open (a timer's work):
    // the release judge must not touch the window afterwards.
    const QString step = makeRecord(
        {{8, "0003"}, {66, "06000"}, {72, "1500"}, {76, "01500"}, {81, "01500"}, {86, "R3121"}});
    FrmMain *f = open({step, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    QPointer<FrmMain> form(f);
    bool menuWasOpen = false;
    QObject context; // the timer goes with this test
    QTimer::singleShot(50, &context, [&menuWasOpen] {
        menuWasOpen = QApplication::activePopupWidget() != nullptr;
        Forms::unload<FrmMain>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    QTest::mouseClick(win(), Qt::RightButton, {}, px(6700, 2200));
    QVERIFY(menuWasOpen);
    QVERIFY(!form);
    QCOMPARE(app().ex.CurStep, 1);
    m_form = nullptr;
}

void TstJudgeWindow::ribbonClickOpensPanelAndPicks()
{
    // Tab 1 shown; the step expects item 3 of tool 107's drop-down.
    const QString step = makeRecord({{6, "A1"}, {8, "7000"}, {125, "H010703000"}});
    FrmMain *f = open({step, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    auto &ex = app().ex;
    f->setRectOf(f->PicMenu, {0, 0, 15360, 1800});
    f->setHotSpotRect(7, {3000, 600, 450, 900});

    QTest::mouseMove(win(), px(3200, 1000));
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(3200, 1000));
    QCOMPARE(f->OpenToolIndex, 7);
    QCOMPARE(f->ToolId, 107);
    QVERIFY(f->Pic1J->isVisible());
    // The panel hangs under the pressed picture (60 pixels high).
    QCOMPARE(f->rectOf(f->Pic1J).left, 3000.0);
    QCOMPARE(f->rectOf(f->Pic1J).top, 600.0 + 900);
    QCOMPARE(ex.CurStep, 1);

    f->setPanel1ItemRect(2, {30, 30, 2900, 300});
    f->setPanel1ItemRect(3, {30, 330, 2900, 300});
    const TwipsRect panel = f->rectOf(f->Pic1J);
    // A wrong item: the panel stays open and the step stays.
    QTest::mouseMove(win(), px(panel.left + 1000, panel.top + 150));
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(panel.left + 1000, panel.top + 150));
    QCOMPARE(f->PopupItem, 2);
    QVERIFY(f->Pic1J->isVisible());
    QCOMPARE(ex.CurStep, 1);
    // The expected item ends the step.
    QTest::mouseMove(win(), px(panel.left + 1000, panel.top + 450));
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(panel.left + 1000, panel.top + 450));
    QCOMPARE(ex.CurStep, 2);
    QVERIFY(f->Pic1J->isHidden());
}

namespace {
// A text box at 1500,1500, 3000 by 300 twips; expected text line 5.
QString typingStep(const char *code, const char *expected)
{
    return makeRecord({{8, QString::fromLatin1(code)},
                       {86, "01500"},
                       {92, "1500"},
                       {96, "03000"},
                       {101, "00300"},
                       {109, QString::fromLatin1(expected)}});
}
} // namespace

void TstJudgeWindow::typedAnswerConfirmedWithEnter()
{
    FrmMain *f = open({typingStep("0024", "006"), typingStep("0024", "005"), End});
    QVERIFY(f);
    auto &ex = app().ex;
    QVERIFY(f->Text1->isVisible());

    // A wrong answer confirmed with Enter empties the box.
    QTest::keyClicks(f->Text1, QStringLiteral("b2"));
    QCOMPARE(ex.CurStep, 1);
    QTest::keyClick(f->Text1, Qt::Key_Return);
    QCOMPARE(f->Text1->text(), QString());
    QCOMPARE(ex.CurStep, 1);

    // Typing alone does not answer an Enter step; Enter does, with spaces
    // and capitals.
    QTest::keyClicks(f->Text1, QStringLiteral("a 1"));
    QCOMPARE(ex.CurStep, 1);
    QTest::keyClick(f->Text1, Qt::Key_Return);
    QCOMPARE(ex.CurStep, 2);

    // Chinese text committed by the input method, then Enter.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("演示文稿"));
    QApplication::sendEvent(f->Text1, &commit);
    QCOMPARE(f->Text1->text(), QStringLiteral("演示文稿"));
    QTest::keyClick(f->Text1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(ex.CurStep, 3);
}

void TstJudgeWindow::inputMethodCommitIsJudged()
{
    FrmMain *f = open({typingStep("0020", "005"), makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    auto &ex = app().ex;
    // Composing shows text that is not yet typed: nothing is judged.
    QInputMethodEvent compose(QStringLiteral("huandengpian"), {});
    QApplication::sendEvent(f->Text1, &compose);
    QCOMPARE(ex.CurStep, 1);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("幻灯片"));
    QApplication::sendEvent(f->Text1, &commit);
    QCOMPARE(ex.CurStep, 2);
}

void TstJudgeWindow::answerBoxActivatesTheChosenLayout()
{
    platform::FakeKeyboardLayouts keyboard;
    keyboard.layouts.append({0xE0200804, QStringLiteral("中文")});
    platform::Services fakes;
    fakes.keyboard = &keyboard;
    platform::ScopedServices scoped(fakes);
    app().cfg.UseIme = true;
    app().cfg.InputLayout = QStringLiteral("-534771708");
    // A "0027" step types into Text3, which takes the focus on from Text1.
    FrmMain *f = open({typingStep("0027", "005"), makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), f->Text3, testwait::FarAboveLoadMs);
    QVERIFY(keyboard.activated.contains(0xE0200804));
    QTest::keyClicks(f->Text3, QStringLiteral("xyz"));
    QCOMPARE(app().ex.CurStep, 1);
    f->Text3->clear();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("演示文稿"));
    QApplication::sendEvent(f->Text3, &commit);
    QCOMPARE(app().ex.CurStep, 2);
}

void TstJudgeWindow::selectionJudgedOnMouseRelease()
{
    // "0023": select the hint's text (line 7) in Text1's initial text (line 8).
    QStringList texts;
    for (int i = 1; i <= 9; ++i)
        texts << QStringLiteral("%1x").arg(i, 3, 10, QLatin1Char('0'));
    texts[6] = QStringLiteral("007Title");
    texts[7] = QStringLiteral("008Slide Title");
    QVERIFY(gbk::writeLines(m_data + "288890.mxy", texts));
    const QString step = makeRecord({{8, "0023"},
                                     {86, "01500"},
                                     {92, "1500"},
                                     {96, "06000"},
                                     {101, "00300"},
                                     {106, "008"},
                                     {122, "007"}});
    FrmMain *f = open({step, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    QCOMPARE(f->Text1->text(), QStringLiteral("Slide Title"));
    const QPoint end(f->Text1->width() - 4, f->Text1->height() / 2);
    QTest::mouseClick(f->Text1, Qt::LeftButton, {}, end);
    QCOMPARE(app().ex.CurStep, 1);
    // A double-click selects the word under the pointer; its release judges.
    const int x = f->Text1->fontMetrics().horizontalAdvance(QStringLiteral("Slide Tit"));
    const QPoint onTitle(x + 2, f->Text1->height() / 2);
    QTest::mouseDClick(f->Text1, Qt::LeftButton, {}, onTitle);
    QCOMPARE(f->Text1->selectedText(), QStringLiteral("Title"));
    QCOMPARE(app().ex.CurStep, 1);
    QTest::mouseRelease(f->Text1, Qt::LeftButton, {}, onTitle);
    QCOMPARE(app().ex.CurStep, 2);
}

void TstJudgeWindow::dialogTabs_data()
{
    QTest::addColumn<int>("examMode");
    QTest::newRow("guided") << 1;
    QTest::newRow("practice") << 2;
    QTest::newRow("exam") << 3;
}

void TstJudgeWindow::dialogTabs()
{
    // A dialog of three tabs in Image1 at 1500,1500 opens on tab 1 and
    // expects tab 2; the target lies on tab 2's page. Guided, the red frame
    // shows what to click next: the expected tab, then the target on its
    // page; practice and exam show no frame.
    QFETCH(int, examMode);
    const bool guided = examMode == 1;
    QString line(160, u'0');
    const auto put = [&line](int column, const QString &text) {
        line.replace(column - 1, text.size(), text);
    };
    put(2, "3");
    put(3, "0300");
    put(7, "285");
    put(10, "200005");
    put(16, "0100");
    put(20, "200006");
    put(26, "0900");
    put(30, "200007");
    put(36, "1700");
    QVERIFY(gbk::writeLines(m_data + "288906.mxy", {line}));
    QVERIFY(writePng(m_data + "200006.mxy", QSize(200, 150), Qt::white));
    QVERIFY(writePng(m_data + "200007.mxy", QSize(200, 150), Qt::gray));
    Forms::unloadAll(); // the tab table is read when the window loads
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString step = makeRecord({{8, "0001"},
                                     {18, "01500"},
                                     {24, "1500"},
                                     {28, "200006"},
                                     {66, "03000"},
                                     {72, "3000"},
                                     {76, "00600"},
                                     {81, "00300"},
                                     {112, "01000"},
                                     {117, "07000"},
                                     {122, "001"},
                                     {130, "XA121"}});
    // The same dialog opening on the expected tab, with a flat target that
    // wears no frame.
    const QString flat = makeRecord({{8, "0001"},
                                     {18, "01500"},
                                     {24, "1500"},
                                     {28, "200006"},
                                     {66, "03000"},
                                     {72, "3000"},
                                     {76, "00600"},
                                     {130, "XA221"}});
    // The same dialog with no target on any page (a key ends such a step).
    const QString noTarget =
        makeRecord({{8, "0001"}, {18, "01500"}, {24, "1500"}, {28, "200006"}, {130, "XA121"}});
    auto &ex = app().ex;
    ex.ExamMode = examMode;
    FrmMain *f = open({makeRecord({{8, "0001"}}), step, flat, noTarget, End});
    QVERIFY(f);
    ex.CurStep = 2;
    f->setData();
    QCOMPARE(f->rectOf(f->Label1).width, 1.0);
    // Tab 2: 1500 + 900 across, 1500 + 300 down, 800 wide, 285 high.
    const TwipsRect tab2{2400, 1800, 800, 285};
    QCOMPARE(f->rectOf(f->LblXXK[2]), tab2);
    const TwipsRect target{3000, 3000, 600, 300};
    // The frame where the candidate sees it: its left edge drawn red over
    // the dialog, and no red there unframed.
    const auto frameOn = [&](const TwipsRect &r) {
        QCOMPARE(f->Shape1->isVisible(), guided);
        if (guided)
            QCOMPARE(f->rectOf(f->Shape1), r);
        const QColor seen =
            f->grab().toImage().pixelColor(px(r.left, r.top + r.height / 2) + QPoint(1, 0));
        QCOMPARE(seen == QColor(255, 0, 0), guided);
    };
    frameOn(tab2);
    if (QTest::currentTestFailed())
        return;
    // Tab 1 at 1500 + 100 across, 1500 + 300 down: still the wrong tab.
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(1700, 1900));
    QCOMPARE(f->hintCaption(), QStringLiteral("请选择第2个选项卡"));
    QCOMPARE(f->rectOf(f->Label1).width, 1.0);
    frameOn(tab2);
    if (QTest::currentTestFailed())
        return;
    // Tab 2 brings the target back with the step's own hint and the frame.
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(2500, 1900));
    QCOMPARE(f->rectOf(f->Label1), target);
    QCOMPARE(f->hintCaption(), QStringLiteral("文本1"));
    QCOMPARE(f->rectOf(f->Shape1), target);
    frameOn(target);
    if (QTest::currentTestFailed())
        return;
    // A wrong tab after the right one points back at the expected tab; the
    // expected tab once more gives the target back.
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(1700, 1900));
    frameOn(tab2);
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(2500, 1900));
    frameOn(target);
    QCOMPARE(ex.CurStep, 2);
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(3300, 3150));
    QCOMPARE(ex.CurStep, 3);

    // The flat target has no frame; a wrong tab still frames the tab to
    // click, and the expected one takes the frame away again.
    QVERIFY(f->Shape1->isHidden());
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(1700, 1900));
    frameOn(tab2);
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(2500, 1900));
    QVERIFY(f->Shape1->isHidden());

    // Guidance switched on within the step (the bar's button) frames what
    // a guided step would frame now: the expected tab while another page
    // is in front, then the target.
    ex.CurStep = 2;
    f->setData();
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(1700, 1900));
    f->showGuidance();
    QVERIFY(!f->Shape1->isHidden());
    QCOMPARE(f->rectOf(f->Shape1), tab2);
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(2500, 1900));
    QVERIFY(!f->Shape1->isHidden());
    QCOMPARE(f->rectOf(f->Shape1), target);
    // On the flat target's page, nothing is framed.
    ex.CurStep = 3;
    f->setData();
    f->showGuidance();
    QVERIFY(f->Shape1->isHidden());

    // No target: the expected tab's page offers nothing to click, not the
    // last step's target at its old size.
    ex.ExamMode = examMode;
    ex.CurStep = 4;
    f->setData();
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(2500, 1900));
    QCOMPARE(f->hintCaption(), QStringLiteral("文本1"));
    QVERIFY(f->Label1->isHidden());
    QVERIFY(f->Shape1->isHidden());
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(3300, 3150));
    QCOMPARE(ex.CurStep, 4);
}

void TstJudgeWindow::keystroke()
{
    // Ctrl+C (6267) is the answer; C alone and Ctrl+Shift+C are not.
    FrmMain *f = open({makeRecord({{8, "6267"}}), makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    auto &ex = app().ex;
    QTest::keyClick(win(), Qt::Key_C);
    QTest::keyClick(win(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ex.CurStep, 1);
    QTest::keyClick(win(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ex.CurStep, 2);
}

void TstJudgeWindow::everyRecordKeyAnswersItsStep_data()
{
    // Every key a step record can name (a keystroke code 6SKK in the action
    // code, or a key slot "P6SKK"; KK 12 in the action code is F1, and slots
    // at column 86 or 96 add 100 to KK 00 to 20), pressed as the keyboard
    // delivers it. Keys the desktop keeps for itself (Windows key, Print,
    // Caps Lock) and the modifier keys alone are left out.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("column"); // 8: action code; 86, 91, 96: key slot
    QTest::addColumn<QString>("code");
    const Qt::KeyboardModifiers none;
    const auto row = [](const char *name, int key, Qt::KeyboardModifiers modifiers, int column,
                        const char *code) {
        QTest::newRow(name) << key << modifiers << column << QString::fromLatin1(code);
    };
    for (int i = 0; i < 26; ++i) {
        const QByteArray name = QByteArray("letter ") + char('A' + i);
        QTest::newRow(name.constData())
            << int(Qt::Key_A + i) << none << 8 << QStringLiteral("60%1").arg(65 + i);
    }
    for (int i = 0; i < 10; ++i) {
        const QByteArray name = QByteArray("digit ") + char('0' + i);
        QTest::newRow(name.constData())
            << int(Qt::Key_0 + i) << none << 8 << QStringLiteral("60%1").arg(48 + i);
    }
    row("Backspace", Qt::Key_Backspace, none, 8, "6008");
    row("Tab", Qt::Key_Tab, none, 8, "6009");
    row("Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 8, "6109");
    row("Enter", Qt::Key_Return, none, 8, "6013");
    row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 8, "6013");
    row("Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, 8, "6213");
    row("Pause", Qt::Key_Pause, none, 8, "6019");
    row("Escape", Qt::Key_Escape, none, 8, "6027");
    row("Space", Qt::Key_Space, none, 8, "6032");
    row("Page Up", Qt::Key_PageUp, none, 8, "6033");
    row("Page Down", Qt::Key_PageDown, none, 8, "6034");
    row("End", Qt::Key_End, none, 8, "6035");
    row("Home", Qt::Key_Home, none, 8, "6036");
    row("Left", Qt::Key_Left, none, 8, "6037");
    row("Up", Qt::Key_Up, none, 8, "6038");
    row("Right", Qt::Key_Right, none, 8, "6039");
    row("Down", Qt::Key_Down, none, 8, "6040");
    row("Shift+Down", Qt::Key_Down, Qt::ShiftModifier, 8, "6140");
    row("Insert", Qt::Key_Insert, none, 8, "6045");
    row("Delete", Qt::Key_Delete, none, 8, "6046");
    row("Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 8, "6149");
    row("Shift+A", Qt::Key_A, Qt::ShiftModifier, 8, "6165");
    row("Ctrl+C", Qt::Key_C, Qt::ControlModifier, 8, "6267");
    row("Ctrl+Shift+N", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, 8, "6378");
    row("Alt+F", Qt::Key_F, Qt::AltModifier, 8, "6470");
    row("Menu key", Qt::Key_Menu, none, 8, "6093");
    row("keypad 0", Qt::Key_0, Qt::KeypadModifier, 8, "6096");
    row("keypad 3", Qt::Key_3, Qt::KeypadModifier, 8, "6099");
    row("F1 in the action code", Qt::Key_F1, none, 8, "6012");
    row("Shift+F5", Qt::Key_F5, Qt::ShiftModifier, 86, "6116");
    row("Clear in the middle slot", Qt::Key_Clear, Qt::KeypadModifier, 91, "6012");
    row("Enter in the middle slot", Qt::Key_Return, none, 91, "6013");
    row("keypad 4", Qt::Key_4, Qt::KeypadModifier, 86, "6000");
    row("keypad 9", Qt::Key_9, Qt::KeypadModifier, 96, "6005");
    row("keypad *", Qt::Key_Asterisk, Qt::KeypadModifier, 86, "6006");
    row("keypad +", Qt::Key_Plus, Qt::KeypadModifier, 86, "6007");
    row("keypad -", Qt::Key_Minus, Qt::KeypadModifier, 96, "6009");
    row("keypad .", Qt::Key_Period, Qt::KeypadModifier, 86, "6010");
    row("keypad /", Qt::Key_Slash, Qt::KeypadModifier, 96, "6011");
    static const char *const fkeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"};
    for (int i = 0; i < 9; ++i) {
        QTest::newRow(fkeys[i]) << int(Qt::Key_F1 + i) << none << (i % 2 ? 96 : 86)
                                << QStringLiteral("60%1").arg(12 + i);
    }
    row("Ctrl+F4", Qt::Key_F4, Qt::ControlModifier, 86, "6215");
}

void TstJudgeWindow::everyRecordKeyAnswersItsStep()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, column);
    QFETCH(QString, code);
    const QString step =
        column == 8 ? makeRecord({{8, code}}) : makeRecord({{8, "0001"}, {column, u'P' + code}});
    FrmMain *f = open({step, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    QTest::keyClick(win(), Qt::Key(key), modifiers);
    QCOMPARE(app().ex.CurStep, 2);
}

void TstJudgeWindow::eachKeyReachesKeyClickOnce()
{
    // Two steps answered by the same key: one press answers one step, also
    // with the focus on a picture box that hands keys on.
    FrmMain *f = open(
        {makeRecord({{8, "6065"}}), makeRecord({{8, "6065"}}), makeRecord({{8, "6065"}}), End});
    QVERIFY(f);
    auto &ex = app().ex;
    QTest::keyClick(win(), Qt::Key_A);
    QCOMPARE(ex.CurStep, 2);
    f->PicMain->setFocus();
    QTest::keyClick(win(), Qt::Key_A);
    QCOMPARE(ex.CurStep, 3);
}

void TstJudgeWindow::onePressAnswersOneStep_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("held"); // held long enough for the key to repeat
    // Ctrl+Z undoes once, then the undo command of the next step waits for
    // its own click or its own Ctrl+Z.
    QTest::newRow("keystroke, then a command of the same key")
        << QStringList{makeRecord({{8, "6290"}}), makeRecord({{8, "7000"}, {125, "H008800000"}}),
                       End}
        << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("keystroke code and a key slot of the same key")
        << QStringList{makeRecord({{8, "6290"}, {91, "P6290"}}), makeRecord({{8, "6290"}}), End}
        << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("key held down")
        << QStringList{makeRecord({{8, "6046"}}), makeRecord({{8, "6046"}}), End}
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << true;
    // Enter answers a keystroke step on its way down; the step after shows
    // its box, already holding the right answer, with the focus, and takes
    // Enter on its way up.
    QTest::newRow("Enter let go in the box it opened")
        << QStringList{makeRecord({{8, "6013"}}),
                       makeRecord({{8, "0024"},
                                   {86, "01500"},
                                   {92, "1500"},
                                   {96, "03000"},
                                   {101, "00300"},
                                   {106, "005"},
                                   {109, "005"}}),
                       End}
        << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
}

void TstJudgeWindow::onePressAnswersOneStep()
{
    QFETCH(QStringList, steps);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, held);
    FrmMain *f = open(steps);
    QVERIFY(f);
    auto &ex = app().ex;
    QTest::keyPress(win(), Qt::Key(key), modifiers);
    if (held) {
        // The window system repeats a held key as further presses, to
        // whichever control has the focus now.
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(f->focusWidget() ? f->focusWidget() : f, &repeat);
        }
    }
    QTest::keyRelease(win(), Qt::Key(key), modifiers);
    QCOMPARE(ex.CurStep, 2);
    if (f->Text1->isVisible())
        QCOMPARE(f->Text1->text(), QStringLiteral("幻灯片"));
    // The next press answers the next step.
    QTest::keyClick(win(), Qt::Key(key), modifiers);
    QCOMPARE(ex.CurStep, 3);
}

void TstJudgeWindow::heldKeyAsTheWindowSystemRepeatsIt_data()
{
    // Ctrl+Z as the window system reports it, one event a word: P a press,
    // R a release, lower case marked as a repeat, with the event's time in
    // ms; O the window losing the keyboard. X repeats a held key as a
    // release and a press at the same time, after its repeat delay.
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("answered"); // steps answered
    QTest::newRow("held: the first repeat unmarked, the later ones marked")
        << "P1000 R1660 P1660 r1700 p1700 r1740 p1740 R2200" << 1;
    QTest::newRow("held: no repeat marked") << "P1000 R1660 P1660 R1700 P1700 R2200" << 1;
    QTest::newRow("held: every repeat marked") << "P1000 p1660 p1700 R2200" << 1;
    QTest::newRow("pressed twice") << "P1000 R1100 P1300 R1400" << 2;
    QTest::newRow("pressed twice, the second release and press quick")
        << "P1000 R1100 P1101 R1200" << 2;
    QTest::newRow("let go while another window had the keyboard") << "P1000 O P3000 R3100" << 2;
}

void TstJudgeWindow::heldKeyAsTheWindowSystemRepeatsIt()
{
    // Ctrl+Z undoes one step; the next step's undo command takes a second
    // Ctrl+Z, not the same one held down.
    QFETCH(QString, events);
    QFETCH(int, answered);
    FrmMain *f =
        open({makeRecord({{8, "6290"}}), makeRecord({{8, "7000"}, {125, "H008800000"}}), End});
    QVERIFY(f);
    const quint32 zKey = 52; // the key's number in the window system
    for (const QString &e : events.split(u' ')) {
        if (e == u"O") {
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(win(), &out);
            continue;
        }
        const bool press = e[0].toUpper() == u'P';
        QKeyEvent key(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier,
                      zKey, 'z', 0x4, QString(), e[0].isLower());
        key.setTimestamp(e.mid(1).toULongLong());
        QApplication::sendEvent(win(), &key);
    }
    QCOMPARE(app().ex.CurStep, 1 + answered);
}

void TstJudgeWindow::keysTypedInTextBoxStayThere()
{
    // A Ctrl+B step that also shows a text box: while the box has the focus
    // the key stays there (the box does not use it, yet it is not judged);
    // after a click on the screen it is judged.
    const QString step =
        makeRecord({{8, "6266"}, {86, "01500"}, {92, "1500"}, {96, "03000"}, {101, "00300"}});
    FrmMain *f = open({step, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    auto &ex = app().ex;
    QCOMPARE(f->focusWidget(), f->Text1);
    QTest::keyClick(win(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(win(), Qt::Key_A);
    QCOMPARE(ex.CurStep, 1);
    QCOMPARE(f->Text1->text(), QStringLiteral("a"));
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(9000, 6000));
    QVERIFY(f->focusWidget() != f->Text1);
    QTest::keyClick(win(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(ex.CurStep, 2);
}

void TstJudgeWindow::hintFramesLetTheMouseThrough()
{
    // Guided mode: the red frame lies over the target, the click still
    // reaches the target.
    app().ex.ExamMode = 1;
    const QString step = makeRecord({{8, "0001"},
                                     {66, "06000"},
                                     {72, "1500"},
                                     {76, "01500"},
                                     {81, "01500"},
                                     {112, "01000"},
                                     {117, "08000"},
                                     {122, "001"}});
    FrmMain *f = open({step, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    QVERIFY(f->Shape1->isVisible());
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(6010, 1510));
    QCOMPARE(app().ex.CurStep, 2);
}

void TstJudgeWindow::dropDownReset()
{
    FrmMain *f = open({makeRecord({{6, "A1"}, {8, "0001"}}), End});
    QVERIFY(f);
    // The drop-downs of hot spots 33 and 34 stay open through a reset; the
    // level-2 panel and the pictures do not.
    for (int index : {33, 34, 12}) {
        f->OpenToolIndex = index;
        f->PopupItem = 5;
        f->Pic1J->show();
        f->Pic2J->show();
        f->frmCsh();
        const bool kept = index != 12;
        QCOMPARE(f->Pic1J->isVisible(), kept);
        QCOMPARE(f->OpenToolIndex, kept ? index : -1);
        QVERIFY(f->Pic2J->isHidden());
        QVERIFY(!f->ImgMenu->hasPicture());
        QCOMPARE(f->PopupItem, 5);
    }
    // A hover over another hot spot closes even those.
    f->setRectOf(f->PicMenu, {0, 0, 15360, 1800});
    f->setHotSpotRect(34, {6000, 600, 450, 900});
    f->OpenToolIndex = 33;
    f->Pic1J->show();
    QTest::mouseMove(win(), px(6200, 1000));
    QVERIFY(f->Pic1J->isHidden());
    QCOMPARE(f->OpenToolIndex, -1);
}

void TstJudgeWindow::hintFrameColours_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("the answer at 125") << 125 << QColor(255, 0, 0);
    QTest::newRow("the answer at 96") << 96 << QColor(255, 0, 0);
    QTest::newRow("a second way at 86") << 86 << QColor(255, 0, 255);
}

void TstJudgeWindow::hintFrameColours()
{
    // The answer's frames are red; the frame of the second way, the pick
    // at column 86, is magenta, so that the two can be told apart: on the
    // ribbon and on the item of a pop-up alike.
    QFETCH(int, column);
    QFETCH(QColor, colour);
    QVERIFY(writePng(m_dir.path() + "/examdata/230300.mxy", QSize(200, 300), Qt::white));
    // a right click on the second target opens pop-up 2303 with item 2
    const QString step = makeRecord({{6, "EE"},
                                     {8, "7000"},
                                     {177, "03000"},
                                     {183, "3000"},
                                     {187, "00600"},
                                     {192, "00600"},
                                     {column, "H230302000"}});
    app().ex.ExamMode = 1;
    FrmMain *f = open({step, End});
    QVERIFY(f);
    QCOMPARE(f->ShapeMenu->borderColor(), QColor(255, 0, 0));
    QCOMPARE(f->ShapeMenu2->borderColor(), QColor(255, 0, 255));
    QTest::mouseClick(win(), Qt::RightButton, {}, px(3300, 3300));
    QVERIFY(f->Pic1J->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(f->Shape1J->isVisible(), testwait::FarAboveLoadMs);
    QCOMPARE(f->Shape1J->borderColor(), colour);
    const QRect item(f->Lbl1J[2]->mapTo(f, QPoint(0, 0)), f->Lbl1J[2]->size());
    QVERIFY(item.contains(f->Shape1J->mapTo(f, f->Shape1J->rect().center())));
}

void TstJudgeWindow::targetClickLeavesFocusInTextBox()
{
    // Type, then Enter or a click on the red frame: a click on the frame
    // with a wrong text keeps the typing in the box; a click on the bare
    // screen takes the keys back to the window.
    QString step = typingStep("0022", "006");
    step.replace(65, 20,
                 QStringLiteral("06000") + u'0' + QStringLiteral("1500") + QStringLiteral("01500") +
                     QStringLiteral("00600"));
    FrmMain *f = open({step, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    QTRY_VERIFY_WITH_TIMEOUT(f->Text1->hasFocus(), testwait::FarAboveLoadMs);
    QTest::keyClicks(f->Text1, QStringLiteral("b"));
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(6750, 1800));
    QCOMPARE(app().ex.CurStep, 1);
    QVERIFY(f->Text1->hasFocus());
    QTest::mouseClick(win(), Qt::LeftButton, {}, px(9000, 4500));
    QVERIFY(!f->Text1->hasFocus());
    QTest::keyClick(win(), Qt::Key_Delete);
    QCOMPARE(f->Text1->text(), QStringLiteral("b"));
}

QTEST_MAIN(TstJudgeWindow)
#include "tst_judge_window.moc"
