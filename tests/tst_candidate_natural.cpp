// The answers a candidate gives where a task names a place in words, made
// with real mouse events on the simulated window: a text box drawn by a
// drag along its dashed outline from wherever a hand starts and stops about
// its corners, a menu opened by a right-click anywhere on what the task
// names. Each is taken; the same gesture on another place, or the wrong
// way round, leaves the step where it is.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "common/twips.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"

#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "candidate.h"
#include "exercisefixture.h"

using textrules::Mid;
using textrules::ValInt;

namespace {

enum class Gesture {
    RightClick, // at `from`
    LeftClick,  // at `from`
    Drag,       // the left button held from `from` to `to`
};

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TstCandidateNatural : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void aGestureWhereTheTaskSaysIsTaken_data();
    void aGestureWhereTheTaskSaysIsTaken();
    void keysAsTheEditorTakesThemAreTaken_data();
    void keysAsTheEditorTakesThemAreTaken();
    void anOpenListLeavesTheHintInSight_data();
    void anOpenListLeavesTheHintInSight();

private:
    // A point of the screen picture (design pixels) in the window's pixels.
    QPoint onWindow(QPoint design) const;

    QTemporaryDir m_dir;
    FrmMain *m_form = nullptr;
};

void TstCandidateNatural::initTestCase()
{
    QVERIFY(exercisefixture::setUpSampleInstallation(m_dir));
}

void TstCandidateNatural::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_form = nullptr;
}

QPoint TstCandidateNatural::onWindow(QPoint design) const
{
    const QRect px = twips::toPixels(twips::scaled(design.x() * 15, design.y() * 15, 15, 15));
    return px.topLeft() + m_form->PicMain->mapTo(m_form, QPoint(0, 0));
}

void TstCandidateNatural::aGestureWhereTheTaskSaysIsTaken_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("step");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("taken");
    // the step a gesture taken leads to: the next, or the one a way of
    // its own goes on from (a jump past the steps of another way)
    QTest::addColumn<int>("next");
    const auto row = [](const char *name, int unit, int question, int step, Gesture g, QPoint from,
                        QPoint to, bool taken) {
        QTest::newRow(name) << unit << question << step << g << from << to << taken << step + 1;
    };
    const auto jumpRow = [](const char *name, int unit, int question, int step, Gesture g,
                            QPoint from, int next) {
        QTest::newRow(name) << unit << question << step << g << from << QPoint() << true << next;
    };
    const QPoint none;
    // 横排文本框 "在标题下方的虚线框处从左上角向右下角拖动": the outline stands
    // at 332,340, 240 x 50 on the title slide
    row("u1q23 corner to corner", 1, 23, 2, Gesture::Drag, {332, 340}, {572, 390}, true);
    row("u1q23 from a little outside to a little past", 1, 23, 2, Gesture::Drag, {312, 328},
        {596, 410}, true);
    row("u1q23 from inside the outline to short of its end", 1, 23, 2, Gesture::Drag, {350, 350},
        {520, 380}, true);
    row("u1q23 the wrong way round", 1, 23, 2, Gesture::Drag, {572, 390}, {332, 340}, false);
    row("u1q23 on the title", 1, 23, 2, Gesture::Drag, {260, 205}, {420, 250}, false);
    // 竖排文本框 "在幻灯片右侧的虚线框处从上向下拖动": 612,276, 40 x 130
    row("u1q24 corner to corner", 1, 24, 2, Gesture::Drag, {612, 276}, {652, 406}, true);
    row("u1q24 down its middle", 1, 24, 2, Gesture::Drag, {632, 262}, {632, 420}, true);
    row("u1q24 from beside it to below it", 1, 24, 2, Gesture::Drag, {598, 290}, {660, 398}, true);
    row("u1q24 upwards", 1, 24, 2, Gesture::Drag, {632, 400}, {632, 280}, false);
    row("u1q24 left of the text", 1, 24, 2, Gesture::Drag, {250, 300}, {290, 420}, false);
    // "右键单击幻灯片" in a show: the slide fills the window's width
    row("u4q11 upper left", 4, 11, 1, Gesture::RightClick, {80, 60}, none, true);
    row("u4q11 middle", 4, 11, 1, Gesture::RightClick, {500, 300}, none, true);
    row("u4q11 upper right", 4, 11, 1, Gesture::RightClick, {900, 120}, none, true);
    row("u4q11 a left click turns the slide instead", 4, 11, 1, Gesture::LeftClick, {500, 300},
        none, false);
    // "右键单击正文第1行": its text and right of it inside the placeholder
    // (the line stands at the top of the body, 270 down)
    row("u1q29 on the text", 1, 29, 1, Gesture::RightClick, {290, 290}, none, true);
    row("u1q29 just right of the text", 1, 29, 1, Gesture::RightClick, {420, 290}, none, true);
    row("u1q29 at the placeholder's right", 1, 29, 1, Gesture::RightClick, {650, 290}, none, true);
    row("u1q29 on the title", 1, 29, 1, Gesture::RightClick, {450, 228}, none, false);
    row("u1q29 below the lines", 1, 29, 1, Gesture::RightClick, {450, 410}, none, false);
    // the master's title (its placeholder 242,198, 420 x 60) and its
    // first level of text
    row("u6q1 title's left", 6, 1, 3, Gesture::RightClick, {262, 228}, none, true);
    row("u6q1 title's middle", 6, 1, 3, Gesture::RightClick, {452, 220}, none, true);
    row("u6q1 title's right", 6, 1, 3, Gesture::RightClick, {640, 240}, none, true);
    row("u6q1 on the text below", 6, 1, 3, Gesture::RightClick, {452, 330}, none, false);
    row("u6q2 first level's start", 6, 2, 3, Gesture::RightClick, {270, 290}, none, true);
    row("u6q2 first level's end", 6, 2, 3, Gesture::RightClick, {420, 290}, none, true);
    row("u6q2 right of it", 6, 2, 3, Gesture::RightClick, {640, 290}, none, true);
    row("u6q2 on the title", 6, 2, 3, Gesture::RightClick, {452, 228}, none, false);
    row("u6q2 the lower levels", 6, 2, 3, Gesture::RightClick, {330, 400}, none, false);
    // "单击窗格中的第2张幻灯片" and "右键单击窗格中的第3张幻灯片": each row of
    // the 重用幻灯片 pane (722,160 on the window) above the question bar,
    // its miniature, its name and the blank right of it (rows 240, 278 and
    // 316 down, 36 high)
    row("u10q22 on the miniature", 10, 22, 6, Gesture::LeftClick, {760, 290}, none, true);
    row("u10q22 on its name", 10, 22, 6, Gesture::LeftClick, {850, 292}, none, true);
    row("u10q22 at the row's right", 10, 22, 6, Gesture::LeftClick, {990, 296}, none, true);
    row("u10q22 the first slide", 10, 22, 6, Gesture::LeftClick, {850, 252}, none, false);
    row("u10q23 on the miniature", 10, 23, 6, Gesture::RightClick, {760, 328}, none, true);
    row("u10q23 on its name", 10, 23, 6, Gesture::RightClick, {850, 330}, none, true);
    row("u10q23 at the row's right", 10, 23, 6, Gesture::RightClick, {990, 334}, none, true);
    row("u10q23 the second slide", 10, 23, 6, Gesture::RightClick, {850, 290}, none, false);
    row("u10q23 a left click inserts nothing yet", 10, 23, 6, Gesture::LeftClick, {850, 330},
        none, false);
    // "单击窗格右上角的“▲”（或“动画”选项卡中的“向前移动”）": both reorder, the
    // tab's 向后移动 beside it does not
    row("u6q11 the pane's ▲", 6, 11, 3, Gesture::LeftClick, {962, 205}, none, true);
    row("u6q11 the tab's 向前移动", 6, 11, 3, Gesture::LeftClick, {770, 69}, none, true);
    row("u6q11 the tab's 向后移动", 6, 11, 3, Gesture::LeftClick, {770, 91}, none, false);
    // the handout master's "每页幻灯片数量" (114,58, 64 x 78), not 讲义方向
    // beside it
    row("u6q12 每页幻灯片数量", 6, 12, 3, Gesture::LeftClick, {146, 97}, none, true);
    row("u6q12 讲义方向", 6, 12, 3, Gesture::LeftClick, {34, 97}, none, false);
    // the notes master's "取消勾选“页眉”和“日期”": either box first, not
    // 页脚 under them
    row("u6q13 页眉", 6, 13, 3, Gesture::LeftClick, {160, 69}, none, true);
    jumpRow("u6q13 日期 first", 6, 13, 3, Gesture::LeftClick, {230, 69}, 5);
    row("u6q13 页脚", 6, 13, 3, Gesture::LeftClick, {160, 113}, none, false);
    // the picture placeholder "在新版式标题下方的虚线框处从左上角向右下角拖动":
    // the outline stands at 302,281, 300 x 120
    row("u6q15 corner to corner", 6, 15, 6, Gesture::Drag, {302, 281}, {601, 400}, true);
    row("u6q15 from a little outside to a little past", 6, 15, 6, Gesture::Drag, {290, 270},
        {615, 412}, true);
    row("u6q15 the wrong way round", 6, 15, 6, Gesture::Drag, {601, 400}, {302, 281}, false);
    row("u6q15 on the title", 6, 15, 6, Gesture::Drag, {300, 205}, {560, 250}, false);
    // the 动画 tab's 持续时间 (its number, which goes on to the typing past
    // the arrows' four steps, or its up arrow) and 延迟 (under it): each
    // answers its own task only
    jumpRow("u6q16 the duration's number", 6, 16, 1, Gesture::LeftClick, {908, 69}, 5);
    row("u6q16 its up arrow", 6, 16, 1, Gesture::LeftClick, {947, 64}, none, true);
    row("u6q16 the delay's number", 6, 16, 1, Gesture::LeftClick, {897, 91}, none, false);
    jumpRow("u6q17 the delay's number", 6, 17, 2, Gesture::LeftClick, {897, 91}, 6);
    row("u6q17 the duration's number", 6, 17, 2, Gesture::LeftClick, {908, 69}, none, false);
    // "右键单击矩形" with the rectangle and the circle selected (the
    // rectangle at 262,300, 90 x 60): anywhere on it opens their menu
    row("u7q16 the rectangle's left", 7, 16, 1, Gesture::RightClick, {270, 310}, none, true);
    row("u7q16 the rectangle's lower right", 7, 16, 1, Gesture::RightClick, {345, 355}, none,
        true);
    row("u7q16 the blank slide", 7, 16, 1, Gesture::RightClick, {600, 420}, none, false);
    row("u7q16 a left click opens no menu", 7, 16, 1, Gesture::LeftClick, {300, 330}, none,
        false);
    // "右键单击矩形" where the circle (382,296, 70 x 70) covers the right of
    // the rectangle (330,302, 90 x 60): what shows of it
    row("u7q17 the rectangle's left", 7, 17, 1, Gesture::RightClick, {336, 340}, none, true);
    row("u7q17 its upper edge by the circle", 7, 17, 1, Gesture::RightClick, {376, 306}, none,
        true);
    row("u7q17 on the circle", 7, 17, 1, Gesture::RightClick, {430, 330}, none, false);
    // "将图片右边中间的黑色裁剪控点向左拖到虚线处": the picture stands at
    // 367,296, 170 x 113, its right edge's handle about 536,352; the dashed
    // line runs down at 503
    row("u11q11 the handle onto the line", 11, 11, 2, Gesture::Drag, {536, 352}, {503, 352},
        true);
    row("u11q11 from the handle's outer side, let go lower", 11, 11, 2, Gesture::Drag,
        {541, 345}, {505, 390}, true);
    row("u11q11 let go short of the line", 11, 11, 2, Gesture::Drag, {536, 352}, {522, 352},
        false);
    row("u11q11 outwards", 11, 11, 2, Gesture::Drag, {536, 352}, {580, 352}, false);
    row("u11q11 from the picture's middle", 11, 11, 2, Gesture::Drag, {450, 352}, {503, 352},
        false);
    row("u11q11 from the corner handle", 11, 11, 2, Gesture::Drag, {536, 300}, {503, 300},
        false);
    // "单击图片左侧或右侧的幻灯片空白处" ends the crop; a click on the
    // picture does not
    row("u11q11 left of the picture", 11, 11, 3, Gesture::LeftClick, {260, 400}, none, true);
    row("u11q11 right of the picture", 11, 11, 3, Gesture::LeftClick, {640, 300}, none, true);
    row("u11q11 on the picture", 11, 11, 3, Gesture::LeftClick, {430, 350}, none, false);
    // "单击窗格右上角的“▼”（或“动画”选项卡中的“向后移动”）": both reorder the
    // other way, the tab's 向前移动 above it does not
    row("u13q10 the pane's ▼", 13, 10, 3, Gesture::LeftClick, {988, 205}, none, true);
    row("u13q10 the tab's 向后移动", 13, 10, 3, Gesture::LeftClick, {770, 91}, none, true);
    row("u13q10 the tab's 向前移动", 13, 10, 3, Gesture::LeftClick, {770, 69}, none, false);
    row("u13q10 the pane's ▲", 13, 10, 3, Gesture::LeftClick, {962, 205}, none, false);
}

void TstCandidateNatural::aGestureWhereTheTaskSaysIsTaken()
{
    // The window is on the step as a candidate meets it; the gesture is
    // made where a candidate who reads the task makes it. A taken one moves
    // the question on by one step, a refused one leaves the screen as it
    // was (and opens no menu of the window's own that takes a pick).
    QFETCH(int, unit);
    QFETCH(int, question);
    QFETCH(int, step);
    QFETCH(Gesture, gesture);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, taken);
    QFETCH(int, next);
    m_form = exercisefixture::openInstalledStep(m_dir.path(), unit, question, step);
    QVERIFY(m_form);
    candidate::Candidate hands(m_form);
    hands.lookAtScreen();
    const QPoint at = onWindow(from);
    hands.checkReachable(at);
    const quint64 generation = m_form->layoutGeneration();
    democheck::Hands keys(m_form);
    keys.watchMenus([](QMenu *menu) {
        menu->close();
        return true;
    });
    switch (gesture) {
    case Gesture::RightClick:
        hands.hoverAt(at);
        hands.clickAt(at, Qt::RightButton);
        break;
    case Gesture::LeftClick:
        hands.hoverAt(at);
        hands.clickAt(at);
        break;
    case Gesture::Drag: {
        const QPoint end = onWindow(to);
        hands.checkReachable(end);
        hands.hoverAt(at);
        hands.pressAt(at);
        // a hand passes every few pixels on its way
        const QPoint d = end - at;
        const int moves = qMax(3, qMax(qAbs(d.x()), qAbs(d.y())) / 8);
        for (int i = 1; i <= moves; ++i)
            QTest::mouseEvent(QTest::MouseMove, hands.win(), Qt::NoButton, {}, at + d * i / moves);
        hands.releaseAt(end);
        break;
    }
    }
    keys.stopMenuPick();
    const bool moved = m_form->layoutGeneration() != generation;
    QCOMPARE(moved, taken);
    if (taken)
        QCOMPARE(app().ex.CurStep, next);
}

void TstCandidateNatural::keysAsTheEditorTakesThemAreTaken_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("reached");
    const auto row = [](const char *name, int unit, int question, int step, const QStringList &keys,
                        int reached) {
        QTest::newRow(name) << unit << question << step << keys << reached;
    };
    // "在对话框中将列数设为4、行数设为3，然后单击“确定”" (its steps: the columns
    // at 3, the rows and 确定 at 4, done at 5): Tab moves on to the rows as
    // the editor does, Enter presses 确定
    const QString tab = QStringLiteral("\t");
    const QString enter = QStringLiteral("\r");
    row("u12q1 columns, Tab, rows, Enter", 12, 1, 3, {"4", tab, "3", enter}, 5);
    row("u12q1 columns, Tab, rows", 12, 1, 3, {"4", tab, "3"}, 4);
    row("u12q1 the rows typed first", 12, 1, 3, {"3", tab, "4", enter}, 3);
}

void TstCandidateNatural::keysAsTheEditorTakesThemAreTaken()
{
    // The window is on the step as a candidate meets it, its typing box
    // with the keyboard; the keys go where the keyboard is, one by one.
    QFETCH(int, unit);
    QFETCH(int, question);
    QFETCH(int, step);
    QFETCH(QStringList, keys);
    QFETCH(int, reached);
    m_form = exercisefixture::openInstalledStep(m_dir.path(), unit, question, step);
    QVERIFY(m_form);
    candidate::Candidate hands(m_form);
    hands.lookAtScreen();
    for (const QString &k : keys) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus, "nothing has the keyboard");
        if (k == QLatin1String("\t"))
            QTest::keyClick(focus, Qt::Key_Tab);
        else if (k == QLatin1String("\r"))
            QTest::keyClick(focus, Qt::Key_Return);
        else
            hands.typeHere(k);
        QCoreApplication::processEvents();
    }
    QCOMPARE(app().ex.CurStep, reached);
}

void TstCandidateNatural::anOpenListLeavesTheHintInSight_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("tool");
    // Each list of the bank's ribbon picks once, at the first step that
    // picks from it.
    QSet<int> seen;
    for (const exercisefixture::SampleQuestion &q : exercisefixture::sampleQuestions())
        for (int s = 0; s < q.records.size(); ++s) {
            const StepRecord rec(q.records[s]);
            const QString d = rec.descriptor(1);
            const int tool = ValInt(Mid(d, 2, 4));
            if (rec.actionCode() != QLatin1String("7000") || !d.startsWith(u'H') ||
                ValInt(Mid(d, 6, 2)) == 0 || tool >= 2000 || seen.contains(tool))
                continue;
            seen.insert(tool);
            QTest::newRow(qPrintable(QStringLiteral("u%1q%2 step %3, list %4")
                                         .arg(q.unit)
                                         .arg(q.number)
                                         .arg(s + 1)
                                         .arg(tool)))
                << q.unit << q.number << s + 1 << tool;
        }
}

void TstCandidateNatural::anOpenListLeavesTheHintInSight()
{
    // In guided mode the candidate opens the list the hint names: the hint
    // line still shows beside it, and out from under the docked question bar.
    QFETCH(int, unit);
    QFETCH(int, question);
    QFETCH(int, step);
    QFETCH(int, tool);
    m_form = exercisefixture::openInstalledStep(m_dir.path(), unit, question, step);
    QVERIFY(m_form);
    app().ex.ExamMode = 1;
    m_form->setData();
    candidate::Candidate hands(m_form);
    hands.lookAtScreen();
    QVERIFY(m_form->LHelp->isVisible());
    int index = tool;
    if (tool >= 100) {
        if (tool / 100 != m_form->RibbonTab && tool / 100 <= 8)
            hands.clickOn(m_form->LblZHU[60 + tool / 100]);
        QCOMPARE(m_form->RibbonTab, tool / 100);
        index = tool % 100;
        // the items of these two are picked from their neighbour's list
        if (tool == 137 || tool == 208)
            --index;
    }
    hands.clickOn(m_form->LblZHU[index]);
    QTRY_VERIFY(m_form->Pic1J->isVisible());
    QVERIFY(m_form->LHelp->isVisible());
    candidate::saveShot(m_form, QStringLiteral("u%1q%2-list%3").arg(unit).arg(question).arg(tool));
    const QRect hint = m_form->LHelp->geometry();
    QVERIFY2(!hint.intersects(m_form->Pic1J->geometry()),
             qPrintable(QStringLiteral("the hint %1,%2 %3x%4 lies under the list")
                            .arg(hint.x())
                            .arg(hint.y())
                            .arg(hint.width())
                            .arg(hint.height())));
    // the bar as it docks, at the window's lower right (its first area)
    const QRect onWindow(m_form->LHelp->mapTo(m_form, QPoint(0, 0)), hint.size());
    QVERIFY2(!onWindow.intersects(hands.barAreas().value(0)),
             "the hint lies under the question bar");
}

QTEST_MAIN(TstCandidateNatural)
#include "tst_candidate_natural.moc"
