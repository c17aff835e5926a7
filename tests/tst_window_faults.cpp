// Faults a candidate meets on the simulated window, each driven with real
// mouse and key events: keys after a text box or list step, a stray key on
// an automatic step, the background mark of a live-preview item, separators
// of a context menu, double-clicks of other buttons and the title-strip drag.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/twips.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/frmtm.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "testrecords.h"
#include "testwait.h"

namespace {

// Window pixels of a point given in twips (scale 1: 15 twips a pixel).
QPoint px(double x, double y)
{
    return QPoint(qRound(x / 15), qRound(y / 15));
}

QPoint centreOf(const QWidget *w, const QWidget *window)
{
    return w->mapTo(window, w->rect().center());
}

const QString End = makeRecord({{8, "9999"}});

// A text box at 1500,1500, 3000 by 300 twips.
QString boxStep(const QString &code, const QString &expectedLine,
                const QString &initialLine = "000")
{
    return makeRecord({{8, code},
                       {86, "01500"},
                       {92, "1500"},
                       {96, "03000"},
                       {101, "00900"},
                       {106, initialLine},
                       {109, expectedLine}});
}

// A target at 6000,1500, 1500 twips square.
const QString TargetStep =
    makeRecord({{8, "0001"}, {66, "06000"}, {72, "1500"}, {76, "01500"}, {81, "01500"}});

} // namespace

class TstWindowFaults : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keysReachTheWindowAfterAHiddenBox_data();
    void keysReachTheWindowAfterAHiddenBox();
    void strayKeyDoesNotStopAnAutomaticStep();
    void backgroundMarkTakesItsPictureSize();
    void menuSeparatorIsALineOnly();
    void onlyTheLeftButtonDoubleClicks_data();
    void onlyTheLeftButtonDoubleClicks();
    void titleStripDragsWhereTheSystemMoveIsRefused();

private:
    FrmMain *open(const QStringList &steps);
    QWindow *win() const { return m_form->window()->windowHandle(); }

    QTemporaryDir m_dir;
    QString m_data;
    QString m_exam;
    FrmMain *m_form = nullptr;
};

void TstWindowFaults::init()
{
    resetAppState();
    steps::dropStepTextCache();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    m_data = m_dir.path() + QStringLiteral("/data/");
    m_exam = m_dir.path() + QStringLiteral("/examdata/");
    QDir().mkpath(m_data);
    QDir().mkpath(m_exam);
    app().cfg.DataDir = m_data;
    app().cfg.ProgramDir = m_dir.path();
    QVERIFY(writePng(m_data + "300000.mxy", QSize(1024, 600), QColor(230, 230, 230)));
    QVERIFY(
        gbk::writeLines(m_data + "288890.mxy", {QStringLiteral("001A1"), QStringLiteral("00228"),
                                                QStringLiteral("003宋体|黑体|楷体|仿宋")}));
    QStringList menu(540, QStringLiteral("0"));
    menu[3] = QStringLiteral("剪切|-|粘贴");
    QVERIFY(gbk::writeLines(m_dir.path() + "/sMenu.sys", menu));
    app().ex.StepTextFileName = m_data + "288890.mxy";
    app().ex.StepFileName = m_data + "288820.mxy";
}

void TstWindowFaults::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
    m_form = nullptr;
}

FrmMain *TstWindowFaults::open(const QStringList &steps)
{
    m_form = openOneQuestion(steps);
    return m_form;
}

void TstWindowFaults::keysReachTheWindowAfterAHiddenBox_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("answer"); // typed; "" for a list pick
    QTest::addColumn<bool>("enter");
    QTest::addColumn<bool>("clickTarget");
    QTest::addColumn<int>("keyStep");
    QTest::addColumn<int>("key");
    // Each answer is followed by a step that expects a key pressed on the
    // window: "A" (6065) after typing, the Down arrow (6040) after a pick.
    const QString keyA = makeRecord({{8, "6065"}});
    QTest::newRow("typed") << QStringList{boxStep("0020", "001"), keyA, End} << "A1" << false
                           << false << 2 << int(Qt::Key_A);
    QTest::newRow("typed, Enter") << QStringList{boxStep("0024", "002"), keyA, End} << "28" << true
                                  << false << 2 << int(Qt::Key_A);
    QTest::newRow("typed, then a target click")
        << QStringList{boxStep("0020", "001"), TargetStep, keyA, End} << "A1" << false << true << 3
        << int(Qt::Key_A);
    QTest::newRow("list pick") << QStringList{boxStep("L003", "002"), makeRecord({{8, "6040"}}),
                                              End}
                               << "" << false << false << 2 << int(Qt::Key_Down);
}

void TstWindowFaults::keysReachTheWindowAfterAHiddenBox()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, answer);
    QFETCH(bool, enter);
    QFETCH(bool, clickTarget);
    QFETCH(int, keyStep);
    QFETCH(int, key);
    FrmMain *f = open(steps);
    QVERIFY(f);
    auto &ex = app().ex;
    if (answer.isEmpty()) {
        QListWidget *list = f->LstLA;
        QVERIFY(list->isVisible());
        const QPoint at = list->viewport()->mapTo(f, list->visualItemRect(list->item(2)).center());
        QTest::mouseMove(win(), at);
        QTest::mouseClick(win(), Qt::LeftButton, {}, at);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(f->Text1->hasFocus(), testwait::FarAboveLoadMs);
        for (QChar c : answer)
            QTest::keyClick(win(), char(c.unicode()));
        if (enter)
            QTest::keyClick(win(), Qt::Key_Return);
    }
    QCOMPARE(ex.CurStep, clickTarget ? 2 : keyStep);
    if (clickTarget) {
        const QPoint at = centreOf(f->Label1, f);
        QTest::mouseMove(win(), at);
        QTest::mouseClick(win(), Qt::LeftButton, {}, at);
        QCOMPARE(ex.CurStep, keyStep);
    }
    QVERIFY(f->Text1->isHidden());
    QVERIFY(f->LstLA->isHidden());
    const QString textBefore = f->Text1->text();
    const int rowBefore = f->LstLA->currentRow();

    // The key, with no click in between, answers the step; the hidden
    // controls take nothing of it.
    QTest::keyClick(win(), Qt::Key(key));
    QCOMPARE(ex.CurStep, keyStep + 1);
    QCOMPARE(f->Text1->text(), textBefore);
    QCOMPARE(f->LstLA->currentRow(), rowBefore);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(!focus || !focus->isHidden());
}

void TstWindowFaults::strayKeyDoesNotStopAnAutomaticStep()
{
    // An automatic step that also takes F5 from a key slot: a stray key
    // leaves it ticking on by itself.
    FrmMain *f = open({makeRecord({{8, "8888"}, {86, "P6016"}}), End});
    QVERIFY(f);
    QVERIFY(f->Timer3.isEnabled());
    QTest::keyClick(win(), Qt::Key_X);
    QCOMPARE(app().ex.CurStep, 1);
    QTRY_COMPARE_WITH_TIMEOUT(app().ex.CurStep, 2, testwait::FarAboveLoadMs);
}

void TstWindowFaults::backgroundMarkTakesItsPictureSize()
{
    // Tab 1 with its real hot spots; the step's column-96 descriptor names
    // item 3 of tool 107's drop-down and the mark picture 977042.
    QVERIFY(writePng(m_exam + "000001.mxy", QSize(1024, 161), QColor(240, 240, 250)));
    QVERIFY(writePng(m_exam + "010799.mxy", QSize(30, 30), QColor(250, 220, 150)));
    QVERIFY(writePng(m_exam + "010700.mxy", QSize(200, 300), QColor(255, 255, 255)));
    QVERIFY(writePng(m_exam + "977042.mxy", QSize(57, 23), QColor(255, 0, 0)));
    FrmMain *f =
        open({makeRecord({{6, "A1"}, {8, "7000"}, {96, "D010703042"}, {125, "H010703000"}}), End});
    QVERIFY(f);
    QVERIFY(f->LblZHU[7]->isVisible());
    const QPoint at = centreOf(f->LblZHU[7], f);
    QTest::mouseMove(win(), at);
    QTest::mouseClick(win(), Qt::LeftButton, {}, at);
    QCOMPARE(f->ToolId, 107);
    QVERIFY(f->Pic1J->isVisible());
    QVERIFY(f->Img1jBK->isVisible());
    QCOMPARE(f->Img1jBK->size(), QSize(57, 23));
    QCOMPARE(f->Img1jBK->pos(), f->Lbl1J[3]->pos());
    // It shows on the panel: its red is there to see.
    const QImage shot = f->grab().toImage();
    const QPoint mark = f->Img1jBK->mapTo(f, QPoint(28, 11));
    QCOMPARE(QColor(shot.pixel(mark)), QColor(255, 0, 0));
}

void TstWindowFaults::menuSeparatorIsALineOnly()
{
    // Menu code 3122: block 1, group 1, first-level list 1, entry 2 (粘贴);
    // entry 1 is a separator.
    FrmMain *f =
        open({makeRecord({{8, "3122"}, {66, "06000"}, {72, "1500"}, {76, "01500"}, {81, "01500"}}),
              makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    QString separatorText = QStringLiteral("unseen");
    bool separator = false;
    int separatorHeight = -1;
    int entryHeight = -1;
    QTimer::singleShot(50, f, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *sep = f->sVemoInde[1][1];
        QAction *paste = f->sVemoInde[1][2];
        separator = sep->isSeparator();
        separatorText = sep->text();
        separatorHeight = menu->actionGeometry(sep).height();
        entryHeight = menu->actionGeometry(paste).height();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    });
    QTest::mouseMove(win(), px(6700, 2200));
    QTest::mouseClick(win(), Qt::RightButton, {}, px(6700, 2200));
    QVERIFY(separator);
    QCOMPARE(separatorText, QString());
    QVERIFY2(separatorHeight > 0 && separatorHeight < entryHeight,
             qPrintable(QStringLiteral("%1 / %2").arg(separatorHeight).arg(entryHeight)));
    QCOMPARE(app().ex.CurStep, 2);
}

void TstWindowFaults::onlyTheLeftButtonDoubleClicks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("step");
    QTest::newRow("left") << int(Qt::LeftButton) << 2;
    QTest::newRow("right") << int(Qt::RightButton) << 1;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 1;
}

void TstWindowFaults::onlyTheLeftButtonDoubleClicks()
{
    QFETCH(int, button);
    QFETCH(int, step);
    QString dbl = TargetStep;
    dbl.replace(7, 4, QStringLiteral("0002"));
    FrmMain *f = open({dbl, makeRecord({{8, "0001"}}), End});
    QVERIFY(f);
    const QPoint at = centreOf(f->Label1, f);
    QTest::mouseMove(win(), at);
    QTest::mouseDClick(win(), Qt::MouseButton(button), {}, at);
    QCOMPARE(app().ex.CurStep, step);
}

void TstWindowFaults::titleStripDragsWhereTheSystemMoveIsRefused()
{
    // The offscreen window system moves no window itself: the title strip
    // drags the window all the same, and the question bar follows.
    FrmMain *f = open({TargetStep, End});
    QVERIFY(f);
    QVERIFY(!f->isMaximisedLayout());
    FrmTm *bar = Forms::get<FrmTm>();
    const QPoint before = f->pos();
    const QPoint grip = centreOf(f->lblMove[1], f);
    const QPoint by(40, 30);
    QTest::mouseMove(win(), grip);
    QTest::mousePress(win(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(win(), grip + by);
    QTRY_COMPARE_WITH_TIMEOUT(f->pos(), before + by, testwait::FarAboveLoadMs);
    QTest::mouseRelease(win(), Qt::LeftButton, {}, grip);
    QTRY_COMPARE_WITH_TIMEOUT(bar->pos() + QPoint(bar->width(), bar->height()),
                              f->pos() + QPoint(f->width(), f->height()), testwait::FarAboveLoadMs);
}

QTEST_MAIN(TstWindowFaults)
#include "tst_window_faults.moc"
