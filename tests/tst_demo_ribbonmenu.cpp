// The demonstration's ribbon replay (tab opening, pressed buttons, panel
// placement), its drop-down item travels and its drawn context menu and
// sub-menu, in controlled time.

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "demo/demoaction.h"
#include "demo/drawn.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "judge/menufile.h"
#include "judge/menugallery.h"
#include "layout/pointertravel.h"
#include "samplebank/bank.h"
#include "demofixture.h"
#include "testrecords.h"
#include "exercisefixture.h"

#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using demosteps::click;
using demosteps::endStep;
using demosteps::withCode;
using samplebank::RecordBuilder;

namespace {

QString desc(int tool, int item1 = 0, int item2 = 0, QChar jump = u'0')
{
    return QStringLiteral("H%1%2%3%4")
        .arg(tool, 4, 10, QChar(u'0'))
        .arg(item1, 2, 10, QChar(u'0'))
        .arg(item2, 2, 10, QChar(u'0'))
        .arg(jump);
}

RecordBuilder ribbon(int tab, const QString &descriptor)
{
    RecordBuilder r;
    r.mainTab(tab).action(QStringLiteral("7000")).descriptor(1, descriptor).hint(300, 8000, 1);
    return r;
}

std::int32_t mid(double a, double length)
{
    return *travel::wholeTwip(double(float(a)) + double(float(length)) / 2);
}

} // namespace

class TstDemoRibbonMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void tabOpeningThenClick_data();
    void tabOpeningThenClick();
    void pressedButtonAndPanelBelowIt();
    void panelKeptOnTheWindow();
    void plainCommandAndTabHeaders();
    void fileMenuSubMenu();
    void subMenuBelowItsItem();
    void highlightAndPreview();
    void tableGridLightsItsRange();
    void popUpsOpenWhereTheWindowOpensThem_data();
    void popUpsOpenWhereTheWindowOpensThem();
    void missingSubMenuPictureEnds();

    void contextMenuLayout();
    void contextMenuGroupChoice_data();
    void contextMenuGroupChoice();
    void contextMenuKeptOnTheWindow();
    void contextMenuAsWideAsTheWindows();
    void emptyAndMissingMenus();
    void subMenuLayout();
    void subMenuSeparatorsAndEmptyList();
    void subMenuWithPicturesIsAGallery_data();
    void subMenuWithPicturesIsAGallery();

private:
    FrmYanShi *start(const QList<RecordBuilder> &steps, const QStringList &texts = {})
    {
        return m_fx->start(steps, texts);
    }
    bool runUntil(const std::function<bool()> &done, qint64 maxMs = 60'000)
    {
        return m_fx->runUntil(done, maxMs);
    }
    QString examdata(const QString &name) const
    {
        return m_dir.path() + QStringLiteral("/examdata/") + name + QStringLiteral(".mxy");
    }
    bool shows(PictureBox *box, const QString &name) const
    {
        const QString path = datapath::resolve(examdata(name));
        return box->showsFile(path, QFileInfo(path).lastModified());
    }
    // Writes the menu file: group lines by (block, group, line).
    void writeMenu(const QList<std::tuple<int, int, int, QString>> &lines);
    // The arrival the next tick of the clock brings about.
    bool runToArrival(FrmYanShi *w, const QString &what);

    QTemporaryDir m_dir;
    std::unique_ptr<DemoFixture> m_fx;
};

void TstDemoRibbonMenu::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(prepareSampleProgramDir(m_dir.path(), &error), qPrintable(error));
    m_fx = std::make_unique<DemoFixture>(m_dir.path());
}

void TstDemoRibbonMenu::cleanup()
{
    m_fx->reset();
}

bool TstDemoRibbonMenu::runToArrival(FrmYanShi *w, const QString &what)
{
    bool arrived = false;
    const QMetaObject::Connection c =
        connect(w, &FrmYanShi::pointerArrived, this, [&](const QString &name) {
            if (name == what)
                arrived = true;
        });
    const bool ok = runUntil([&] { return arrived || m_fx->ended; });
    disconnect(c);
    return ok && arrived;
}

void TstDemoRibbonMenu::writeMenu(const QList<std::tuple<int, int, int, QString>> &lines)
{
    QStringList file(540, QStringLiteral("0"));
    for (const auto &[block, group, line, text] : lines)
        file[(group - 1) * 15 + (block - 1) * 135 + line] = text;
    QVERIFY(gbk::writeLines(replaceable(m_dir.path() + QStringLiteral("/sMenu.sys")), file));
}

// ---------------------------------------------------------------------------
// Ribbon

void TstDemoRibbonMenu::tabOpeningThenClick_data()
{
    QTest::addColumn<int>("imageTab");
    QTest::addColumn<bool>("imageShown");
    QTest::addColumn<double>("scale");
    QTest::newRow("Image6 on tab 3") << 3 << true << 1.0;
    QTest::newRow("Image6 on tab 2") << 2 << false << 1.0;
    // At two thirds a tab opened 150 x 2/3 twips left of the screen must
    // not pass for the last leg of a step, which stands 100 twips left.
    QTest::newRow("scale 2/3") << 3 << true << 2.0 / 3.0;
}

void TstDemoRibbonMenu::tabOpeningThenClick()
{
    QFETCH(int, imageTab);
    QFETCH(bool, imageShown);
    QFETCH(double, scale);
    // The step shows tab 1; tool 302 lies on tab 3: first to the header of
    // tab 3, which opens, then to the tool, whose panel opens.
    m_fx->scale = scale;
    RecordBuilder r = ribbon(1, desc(302, 1));
    r.image(6, 6000, 3000, QStringLiteral("300000")).tabCondition(imageTab);
    FrmYanShi *w = start({r, endStep()});
    QList<DemoAction> clicks;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) { clicks << a; });
    QVERIFY(w->Image6->isHidden());
    const TwipsRect header = w->hotSpotRect(63);
    QCOMPARE(w->rectOf(w->Shape1), header);
    QCOMPARE(w->leg(), FrmYanShi::Leg::ToTabHeader);
    QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
    QCOMPARE(w->PointerX, mid(header.left, header.width));
    QCOMPARE(w->PointerY, mid(header.top, header.height));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0].kind, DemoAction::Click);
    QCOMPARE(clicks[0].x, double(w->PointerX));
    QVERIFY(w->TimerDqMenu.isEnabled());
    QVERIFY(!w->Timer2.isEnabled());
    QCOMPARE(w->RibbonTab, 1);

    m_fx->clock().advance(100);
    QCOMPARE(w->RibbonTab, 3);
    QVERIFY(shows(w->PicMenu, QStringLiteral("000003")));
    QCOMPARE(w->Image6->isHidden(), !imageShown);
    const TwipsRect tool = w->hotSpotRect(2);
    QCOMPARE(w->rectOf(w->Shape1), tool);
    QCOMPARE(w->leg(), FrmYanShi::Leg::ToTool);
    QVERIFY(w->Timer2.isEnabled());
    QVERIFY(!w->TimerDqMenu.isEnabled());
    QCOMPARE(w->TargetX, mid(tool.left, tool.width));

    // The next arrival clicks the tool: its panel opens.
    QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks[1].x, double(mid(tool.left, tool.width)));
    QVERIFY(!w->Pic1J->isHidden());
    QVERIFY(shows(w->Pic1J, QStringLiteral("030200")));
    QVERIFY(w->Timer6.isEnabled());
    QCOMPARE(w->DemoStep, 1);
}

void TstDemoRibbonMenu::pressedButtonAndPanelBelowIt()
{
    // Tool 102 is the lower half of a split button on tab 1: its pressed
    // picture stands at hot spot 1, and its panel opens below it.
    FrmYanShi *w = start({ribbon(1, desc(102, 2)), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
    const TwipsRect upper = w->hotSpotRect(1);
    const TwipsRect pressed = w->rectOf(w->ImgMenu);
    QCOMPARE(pressed.left, upper.left);
    QCOMPARE(pressed.top, upper.top);
    QVERIFY(shows(w->ImgMenu, QStringLiteral("010299")));
    QVERIFY(!w->Pic1J->isHidden());
    QVERIFY(shows(w->Pic1J, QStringLiteral("010200")));
    const TwipsRect panel = w->rectOf(w->Pic1J);
    QCOMPARE(panel.left, pressed.left);
    QCOMPARE(panel.top, pressed.top + pressed.height);
    // The pointer goes on to the item, which lies on the panel.
    QVERIFY(w->Timer6.isEnabled());
    const TwipsRect item = w->rectOf(w->Lbl1J[2]);
    QVERIFY(item.left >= panel.left && item.left + item.width <= panel.left + panel.width);
    QVERIFY(item.top >= panel.top && item.top + item.height <= panel.top + panel.height);
    QCOMPARE(w->TargetX, mid(item.left, item.width));
    QCOMPARE(w->TargetY, mid(item.top, item.height));
    QCOMPARE(w->rectOf(w->Shape1), item);
    // The item is the step's pick: the step ends on arrival, without a flash.
    QVERIFY(runToArrival(w, QStringLiteral("Timer6")));
    QCOMPARE(w->DemoStep, 2);
    QVERIFY(!w->Timer5.isEnabled());
    cleanup();

    // Tab 3 has no split buttons: the pressed picture stands at its own hot spot.
    w = start({ribbon(3, desc(302, 1)), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
    QCOMPARE(w->rectOf(w->ImgMenu).left, w->hotSpotRect(2).left);
}

void TstDemoRibbonMenu::panelKeptOnTheWindow()
{
    QFile::remove(examdata(QStringLiteral("015500")));
    QFile::remove(examdata(QStringLiteral("10100")));
    struct Case
    {
        int tool;
        QString picture;
        QSize size;
        double left;
        double top;
    };
    // Tool 155 opens at (9765, 930). Edges exactly on the limits stay; one
    // pixel more moves the panel, the bottom by 9000 and 8970 x ScaleX.
    // Tool 101 opens half a twip inside its button; its edges move on the
    // limits already (8925 and 15300).
    const TwipsRect hot1 = [&] {
        FrmYanShi *w = start({ribbon(1, desc(104)), endStep()});
        const TwipsRect r = w->hotSpotRect(1);
        cleanup();
        return r;
    }();
    const QList<Case> cases = {
        {155, QStringLiteral("015500"), QSize(373, 538), 9765, 930},
        {155, QStringLiteral("015500"), QSize(374, 539), 15300 - 374 * 15, 8970 - 539 * 15},
        {101, QStringLiteral("10100"), QSize(1020, 590), 0, 8925 - 590 * 15},
        {101, QStringLiteral("10100"), QSize(20, 20), hot1.left + 0.5, hot1.top + 0.5},
    };
    for (const Case &c : cases) {
        QVERIFY(writePng(replaceable(examdata(c.picture)), c.size, QColor(230, 230, 230)));
        FrmYanShi *w = start({ribbon(1, desc(c.tool, 1)), endStep()});
        QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
        QVERIFY(!w->Pic1J->isHidden());
        const TwipsRect p = w->rectOf(w->Pic1J);
        QCOMPARE(p.width, c.size.width() * 15.0);
        QCOMPARE(p.left, c.left);
        QCOMPARE(p.top, c.top);
        cleanup();
    }
}

void TstDemoRibbonMenu::plainCommandAndTabHeaders()
{
    // A plain command whose jump is "A" goes on with step 10.
    QList<RecordBuilder> steps = {ribbon(1, desc(104, 0, 0, u'A'))};
    for (int i = 2; i <= 9; ++i)
        steps << click(QRect(300 * i, 3000, 300, 300));
    steps << click(QRect(9000, 3000, 300, 300)) << endStep();
    FrmYanShi *w = start(steps);
    QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
    QCOMPARE(w->DemoStep, 10);
    QVERIFY(w->ImgMenu->pictureSize().isEmpty());
    cleanup();

    // A tab header named without an item is a plain command too; the tab
    // shown stays.
    w = start({ribbon(1, desc(62)), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
    QCOMPARE(w->DemoStep, 2);
    cleanup();

    // A tab header with an item opens its tab and nothing more: the
    // demonstration ends instead of standing on it.
    w = start({ribbon(1, desc(62, 1)), click(QRect(3000, 3000, 300, 300)), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
    QCOMPARE(w->RibbonTab, 2);
    QVERIFY(w->Pic1J->isHidden());
    QVERIFY(runUntil([&] { return m_fx->ended; }));
    QCOMPARE(w->record().actionCode(), QStringLiteral("7000"));
}

void TstDemoRibbonMenu::fileMenuSubMenu()
{
    // File button, item 7, sub-menu item 1: the File panel at (0, 390), the
    // sub-menu at its fixed place (2010, 660), its travel at 200 ms a tick.
    FrmYanShi *w = start({ribbon(1, desc(86, 7, 1)), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
    QCOMPARE(w->rectOf(w->Pic1J).left, 0.0);
    QCOMPARE(w->rectOf(w->Pic1J).top, 390.0);
    QVERIFY(shows(w->Pic1J, QStringLiteral("008600")));
    QVERIFY(runToArrival(w, QStringLiteral("Timer6")));
    QVERIFY(!w->Pic2J->isHidden());
    QVERIFY(shows(w->Pic2J, QStringLiteral("00860700")));
    QCOMPARE(w->rectOf(w->Pic2J).left, 2010.0);
    QCOMPARE(w->rectOf(w->Pic2J).top, 660.0);
    // The level-1 item stays highlighted while the pointer moves on.
    QVERIFY(!w->Img1J->isHidden());
    QVERIFY(shows(w->Img1J, QStringLiteral("008607")));
    QCOMPARE(w->rectOf(w->Img1J).left, w->rectOf(w->Lbl1J[7]).left);
    // The flash of the arrival runs while the pointer travels on.
    QVERIFY(w->Timer5.isEnabled());
    QVERIFY(w->Timer7.isEnabled());
    const qint64 from = m_fx->clock().now();
    const QPoint at(w->PointerX, w->PointerY);
    m_fx->clock().advance(100);
    QCOMPARE(QPoint(w->PointerX, w->PointerY), at);
    m_fx->clock().advance(100);
    QVERIFY(QPoint(w->PointerX, w->PointerY) != at);
    QVERIFY(runToArrival(w, QStringLiteral("Timer7")));
    QCOMPARE((m_fx->clock().now() - from) % 200, qint64(0));
    QCOMPARE(w->DemoStep, 2);
    QVERIFY(w->Img1J->isHidden());
}

void TstDemoRibbonMenu::subMenuBelowItsItem()
{
    // The pop-up tool 2302 opens at the second target; its item 19 opens
    // the sub-menu right below the item, left edges aligned.
    RecordBuilder r = ribbon(1, desc(2302, 19, 1));
    r.secondTarget(QRect(3000, 1500, 600, 300));
    FrmYanShi *w = start({r, endStep()});
    QCOMPARE(w->rectOf(w->Shape1), (TwipsRect{3000, 1500, 600, 300}));
    QVERIFY(runToArrival(w, QStringLiteral("Timer6")));
    const TwipsRect item = w->rectOf(w->Lbl1J[19]);
    QCOMPARE(w->rectOf(w->Pic2J).left, item.left);
    QCOMPARE(w->rectOf(w->Pic2J).top, item.top + item.height);
    QVERIFY(w->Timer7.isEnabled());
    cleanup();

    // Tool 148, item 8: beside the level-1 panel, overlapping it by 15
    // twips.
    w = start({ribbon(1, desc(148, 8, 1)), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("Timer6")));
    const TwipsRect panel1 = w->rectOf(w->Pic1J);
    QVERIFY(shows(w->Pic2J, QStringLiteral("01480800")));
    const TwipsRect panel2 = w->rectOf(w->Pic2J);
    QCOMPARE(panel2.left, panel1.left + panel1.width - 15);
    // Too tall to hang from the item: raised to end at 8940.
    QVERIFY(w->rectOf(w->Lbl1J[8]).top + panel2.height > 8940);
    QCOMPARE(panel2.top, 8940 - panel2.height);
}

void TstDemoRibbonMenu::tableGridLightsItsRange()
{
    // The table button's grid: the cell the pointer rests on lights the
    // whole range from the first cell, one picture at the first cell's
    // corner, as in the simulated window.
    FrmYanShi *w = start({ribbon(2, desc(204, 13)), click(QRect(300, 300, 300, 300)), endStep()});
    bool lit = false;
    connect(w, &FrmYanShi::pointerArrived, this, [&](const QString &what) {
        if (what != QLatin1String("Timer6"))
            return;
        lit = !w->Img1J->isHidden() && shows(w->Img1J, QStringLiteral("020413")) &&
              w->rectOf(w->Img1J).left == w->rectOf(w->Lbl1J[1]).left &&
              w->rectOf(w->Img1J).top == w->rectOf(w->Lbl1J[1]).top;
    });
    QVERIFY(runToArrival(w, QStringLiteral("Timer6")));
    QVERIFY(lit);
    // The pick ends the step.
    QCOMPARE(w->DemoStep, 2);
}

void TstDemoRibbonMenu::highlightAndPreview()
{
    // Tab 1, tool 125 shares the highlight 0101 + item; the item opens no
    // sub-menu although the step names one: only the highlight is shown,
    // and the demonstration ends rather than stand there.
    FrmYanShi *w = start({ribbon(1, desc(125, 4, 1)), click(QRect(300, 300, 300, 300)), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("Timer6")));
    QVERIFY(!w->Img1J->isHidden());
    QVERIFY(shows(w->Img1J, QStringLiteral("010104")));
    // On the item itself.
    QCOMPARE(w->rectOf(w->Img1J).left, w->rectOf(w->Lbl1J[4]).left);
    QCOMPARE(w->rectOf(w->Img1J).top, w->rectOf(w->Lbl1J[4]).top);
    QVERIFY(w->Pic2J->isHidden());
    QVERIFY(runUntil([&] { return m_fx->ended; }));
    QCOMPARE(w->record().actionCode(), QStringLiteral("7000"));
    cleanup();

    // A "D" descriptor at column 96 naming the tool and the item shows its
    // live preview in place of the highlight, as the simulated window does
    // while the pointer rests on the item.
    QVERIFY(
        writePng(replaceable(examdata(QStringLiteral("988777"))), QSize(30, 30), QColor(1, 2, 3)));
    RecordBuilder r = ribbon(1, desc(153, 5, 3));
    r.descriptor(3, QStringLiteral("D015305777"));
    w = start({r, endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("Timer6")));
    QVERIFY(!w->Img1J->isHidden());
    QVERIFY(shows(w->Img1J, QStringLiteral("988777")));
    QVERIFY(!w->Pic2J->isHidden());
    QVERIFY(shows(w->Pic2J, QStringLiteral("01530500")));
    // Beside the level-1 panel, overlapping it by 15 twips, level with the
    // item; kept above 8940 and inside the window's right edge.
    const TwipsRect panel1 = w->rectOf(w->Pic1J);
    const TwipsRect panel2 = w->rectOf(w->Pic2J);
    double left = panel1.left + panel1.width - 15;
    double top = w->rectOf(w->Lbl1J[5]).top;
    if (top + panel2.height > 8940)
        top = 8940 - panel2.height;
    if (left + panel2.width > 15360)
        left = panel1.left - panel2.width + 15;
    QCOMPARE(panel2.left, left);
    QCOMPARE(panel2.top, top);
    QVERIFY(runToArrival(w, QStringLiteral("Timer7")));
    QCOMPARE(w->DemoStep, 2);
}

void TstDemoRibbonMenu::popUpsOpenWhereTheWindowOpensThem_data()
{
    // Pop-up panels of the screen: "H20" when the pointer rests on the tag
    // Image6, "H21" with a click on the second target (the panel below it),
    // "H23" with a right-click there (the panel at the click).
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("secondTarget");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    QTest::newRow("tag, no second target") << 2006 << false << int(DemoAction::Hover) << 1;
    QTest::newRow("below the second target") << 2105 << true << int(DemoAction::Click) << 1;
    QTest::newRow("at the right-click") << 2301 << true << int(DemoAction::Click) << 2;
}

void TstDemoRibbonMenu::popUpsOpenWhereTheWindowOpensThem()
{
    QFETCH(int, tool);
    QFETCH(bool, secondTarget);
    QFETCH(int, kind);
    QFETCH(int, button);
    RecordBuilder r;
    r.action(QStringLiteral("7000")).descriptor(1, desc(tool, 1)).hint(300, 8000, 1);
    r.image(6, 6060, 4950, QStringLiteral("500001"));
    if (secondTarget)
        r.secondTarget(QRect(9000, 1500, 900, 300));
    FrmYanShi *w = start({r, endStep()});
    QWidget *anchor = tool / 100 == 20 ? static_cast<QWidget *>(w->Image6) : w->Label4;
    const TwipsRect at = w->rectOf(anchor);
    QVERIFY(at.width > 1 && at.left > 0 && at.top > 0);
    QCOMPARE(w->rectOf(w->Shape1), at);
    const QPointF aim(mid(at.left, at.width), mid(at.top, at.height));
    QCOMPARE(QPointF(w->TargetX, w->TargetY), aim);
    QList<DemoAction> did;
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) { did << a; });
    QVERIFY(runToArrival(w, QStringLiteral("Timer2")));
    QCOMPARE(did.size(), 1);
    QCOMPARE(int(did[0].kind), kind);
    QCOMPARE(did[0].button, button);
    QCOMPARE(QPointF(did[0].x, did[0].y), aim);
    QVERIFY(!w->Pic1J->isHidden());
    const TwipsRect panel = w->rectOf(w->Pic1J);
    if (tool / 100 == 20) {
        QCOMPARE(panel.left, at.left);
        QCOMPARE(panel.top, at.top);
    } else if (tool / 100 == 21) {
        QCOMPARE(panel.left, at.left);
        QCOMPARE(panel.top, at.top + at.height);
    } else {
        QCOMPARE(panel.left, aim.x());
        QCOMPARE(panel.top, aim.y());
    }
    QVERIFY(w->Timer6.isEnabled());
}

void TstDemoRibbonMenu::missingSubMenuPictureEnds()
{
    const QString file = examdata(QStringLiteral("01530600"));
    QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
    FrmYanShi *w = start({ribbon(1, desc(153, 6, 2)), click(QRect(300, 300, 300, 300)), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("Timer6")));
    QVERIFY(w->Pic2J->isHidden());
    QVERIFY(!w->Timer7.isEnabled());
    QVERIFY(runUntil([&] { return m_fx->ended; }));
    QCOMPARE(w->record().actionCode(), QStringLiteral("7000"));
    QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
}

// ---------------------------------------------------------------------------
// Drawn context menu

void TstDemoRibbonMenu::contextMenuLayout()
{
    // Block 1, group 2: a cascading entry, a list with a separator, and a
    // last list; everything else absent.
    writeMenu({{1, 2, 1, QStringLiteral("级联&A")},
               {1, 2, 3, QStringLiteral("剪切|复制|-|粘贴")},
               {1, 2, 14, QStringLiteral("全选")}});
    // Position 2, item 3: the entry after the separator.
    FrmYanShi *w = start({withCode(QStringLiteral("3223")), endStep()});
    QVERIFY(runUntil([&] { return w->TimerRM.isEnabled(); }));
    const TwipsRect menu = w->rectOf(w->LRightMMenu);
    const double L = menu.left;
    const double T = menu.top;
    QVERIFY(!w->LRightMMenu->isHidden());
    QCOMPARE(L, double(w->PointerX));
    QCOMPARE(T, double(w->PointerY));
    QCOMPARE(w->LRMJL[1]->caption(), QStringLiteral("级联&A"));
    QVERIFY(w->LRMJL[1]->text().contains(QStringLiteral("<u>A</u>")));
    QCOMPARE(w->rectOf(w->LRMJL[1]).top, T + 90);
    QCOMPARE(w->rectOf(w->LRMJL[1]).left, L + 300);
    QCOMPARE(w->rectOf(w->ImgJLSanjiao[1]).top, T + 120);
    QCOMPARE(w->rectOf(w->LRM[2][0]).top, T + 360);
    QCOMPARE(w->rectOf(w->LRM[2][1]).top, T + 630);
    QVERIFY(w->LRM[2][2]->isHidden());
    QVERIFY(!w->LRFGX[0]->isHidden());
    QCOMPARE(w->LRFGX[0]->Y1, T + 900);
    QCOMPARE(w->LRFGX[0]->X1, L + 60);
    QCOMPARE(w->rectOf(w->LRM[2][3]).top, T + 1035);
    QCOMPARE(w->LRM[2][3]->caption(), QStringLiteral("粘贴"));
    QCOMPARE(w->rectOf(w->LRM[9][0]).top, T + 1305);
    QCOMPARE(menu.height, 1575.0);
    // The rows read in the interface's face, as the simulated window's own
    // menus do; the window's serif face is illegible at their size.
    for (DemoLabel *l : {w->LRMJL[1], w->LRM[2][0], w->LRM[9][0]}) {
        QCOMPARE(l->font().family(), QGuiApplication::font().family());
        QVERIFY(l->font().family() != w->font().family());
    }
    // Wide enough for its widest row, the cascading entry's too, and for
    // the simulated window's menu of the same entries.
    double widest = 0;
    for (DemoLabel *l : {w->LRMJL[1], w->LRM[2][0], w->LRM[2][1], w->LRM[2][3], w->LRM[9][0]})
        widest = qMax(widest, w->rectOf(l).width);
    QVERIFY(menu.width >= std::nearbyint(widest) + 690);
    QCOMPARE(w->rectOf(w->ShapeRMain), menu);
    QCOMPARE(w->rectOf(w->ImgJLSanjiao[1]).left, L + menu.width - 180);
    QCOMPARE(w->LRFGX[0]->X2, L + 60 + menu.width - 120);
    // The frame moves onto the target row; the pointer aims at the entry.
    const TwipsRect entry = w->rectOf(w->LRM[2][3]);
    QCOMPARE(w->TargetX, mid(entry.left, entry.width));
    QCOMPARE(w->TargetY, mid(entry.top, entry.height));
    QCOMPARE(w->rectOf(w->Shape1), (TwipsRect{L, w->TargetY - 135.0, menu.width, 270}));
    // A plain item ends the step on arrival; the menu goes with the next layout.
    QVERIFY(runToArrival(w, QStringLiteral("TimerRM")));
    QCOMPARE(w->DemoStep, 2);
    QVERIFY(w->LRightMMenu->isHidden());
    QVERIFY(w->ShapeRMain->isHidden());
    QVERIFY(w->LRFGX[0]->isHidden());
    QVERIFY(w->ImgJLSanjiao[1]->isHidden());
    QVERIFY(w->LRM[2][3]->caption().isEmpty());
}

void TstDemoRibbonMenu::contextMenuGroupChoice_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("caption");
    // The menu is the one a right-click opens in the simulated window: the
    // reference names its block and group, and the entry its judge expects.
    QTest::newRow("3121 with R5121") << "3121"
                                     << "R5121"
                                     << "B3G1";
    QTest::newRow("5121 with R5321") << "5121"
                                     << "R5321"
                                     << "B3G3";
    QTest::newRow("5121 with RA121") << "5121"
                                     << "RA121"
                                     << "B4G1";
    QTest::newRow("3111 with R3121") << "3111"
                                     << "R3121"
                                     << "B1G1";
    QTest::newRow("4221 without reference") << "4221"
                                            << ""
                                            << "B2G2";
    // Group 0 of block 2 reads the fifteen lines before the block.
    QTest::newRow("4021, group 0") << "4021"
                                   << ""
                                   << "B1G9";
}

void TstDemoRibbonMenu::contextMenuGroupChoice()
{
    QFETCH(QString, code);
    QFETCH(QString, reference);
    QFETCH(QString, caption);
    QList<std::tuple<int, int, int, QString>> lines;
    for (int block = 1; block <= 4; ++block) {
        for (int group = 1; group <= 9; ++group)
            lines.append({block, group, 3, QStringLiteral("x|B%1G%2").arg(block).arg(group)});
    }
    writeMenu(lines);
    RecordBuilder r = withCode(code);
    if (!reference.isEmpty())
        r.menuRef(reference);
    FrmYanShi *w = start({r, endStep()});
    QVERIFY(runUntil([&] { return w->TimerRM.isEnabled(); }));
    QCOMPARE(w->LRM[2][1]->caption(), caption);
    const TwipsRect entry = w->rectOf(w->LRM[2][1]);
    QCOMPARE(w->TargetX, mid(entry.left, entry.width));
}

void TstDemoRibbonMenu::contextMenuAsWideAsTheWindows()
{
    // A long cascading entry over a short list: the drawn menu is as wide
    // as the simulated window's own menu of the same entries, and the
    // entry's caption ends short of its arrow; so is its sub-menu.
    writeMenu({{1, 1, 1, QStringLiteral("设置所选内容的段落格式与项目符号")},
               {1, 1, 2, QStringLiteral("一|二")},
               {1, 1, 3, QStringLiteral("剪切|复制")}});
    FrmYanShi *w =
        start({withCode(QStringLiteral("3111"), QRect(1500, 1500, 300, 300)), endStep()});
    QVERIFY(runUntil([&] { return w->TimerRM.isEnabled(); }));
    const TwipsRect caption = w->rectOf(w->LRMJL[1]);
    QVERIFY(caption.left + caption.width < w->rectOf(w->ImgJLSanjiao[1]).left);
    const double menu = w->rectOf(w->LRightMMenu).width;
    QVERIFY(runUntil([&] { return w->TimerRS.isEnabled(); }));
    const double subMenu = w->rectOf(w->LRightSub).width;
    const QString record = w->CurStepRecord;
    cleanup();

    // The simulated window's menu of the same step.
    app().cfg.ProgramDir = m_dir.path();
    app().ex.CurStepRecord = record;
    FrmMain *f = Forms::get<FrmMain>();
    f->MenuGroup = 1;
    f->systemMenu();
    QVERIFY(menu >= twips::fromPixelsX(f->wm100->sizeHint().width()));
    QVERIFY(subMenu >= twips::fromPixelsX(f->sVemoMain[1]->sizeHint().width()));
}

void TstDemoRibbonMenu::contextMenuKeptOnTheWindow()
{
    writeMenu({{1, 2, 3, QStringLiteral("一|二|三|四|五|六|七|八|九|十|十一|十二")}});
    // Near the right edge: the menu opens to the left, its right edge at the
    // pointer.
    FrmYanShi *w =
        start({withCode(QStringLiteral("3221"), QRect(13800, 1500, 300, 300)), endStep()});
    QVERIFY(runUntil([&] { return w->TimerRM.isEnabled(); }));
    TwipsRect menu = w->rectOf(w->LRightMMenu);
    QCOMPARE(menu.left + menu.width, double(w->PointerX));
    QCOMPARE(w->rectOf(w->LRM[2][0]).left, menu.left + 300);
    // Ten of the twelve items.
    QVERIFY(!w->LRM[2][9]->isHidden());
    QCOMPARE(menu.height, 90.0 + 10 * 270);
    cleanup();

    // Near the bottom: lifted to end 600 twips above the window's bottom,
    // its separators with it.
    writeMenu({{1, 2, 3, QStringLiteral("一|-|三")}});
    w = start({withCode(QStringLiteral("3222"), QRect(3000, 8000, 300, 300)), endStep()});
    QVERIFY(runUntil([&] { return w->TimerRM.isEnabled(); }));
    menu = w->rectOf(w->LRightMMenu);
    QCOMPARE(menu.top + menu.height, 9000.0 - 600);
    QCOMPARE(w->rectOf(w->LRM[2][0]).top, menu.top + 90);
    QCOMPARE(w->LRFGX[0]->Y1, menu.top + 360);
    QCOMPARE(w->LRFGX[0]->Y2, menu.top + 360);
    QCOMPARE(w->rectOf(w->LRM[2][2]).top, menu.top + 495);
}

void TstDemoRibbonMenu::emptyAndMissingMenus()
{
    // All nine entries absent: an empty menu 690 wide and 90 high.
    writeMenu({});
    FrmYanShi *w = start({withCode(QStringLiteral("3221")), endStep()});
    QVERIFY(runUntil([&] { return w->TimerRM.isEnabled(); }));
    QCOMPARE(w->rectOf(w->LRightMMenu).width, 690.0);
    QCOMPARE(w->rectOf(w->LRightMMenu).height, 90.0);
    cleanup();

    // No menu file: nine empty rows, and the replay goes on.
    QFile::remove(m_dir.path() + QStringLiteral("/sMenu.sys"));
    w = start({withCode(QStringLiteral("3221")), endStep()});
    QVERIFY(runUntil([&] { return w->TimerRM.isEnabled(); }));
    QCOMPARE(w->rectOf(w->LRightMMenu).height, 90.0 + 9 * 270);
    QVERIFY(m_fx->runToStep(w, 2));
    QCOMPARE(w->DemoStep, 2);
}

void TstDemoRibbonMenu::subMenuLayout()
{
    writeMenu({{1, 4, 1, QStringLiteral("版式")},
               {1, 4, 2, QStringLiteral("甲|-|丙")},
               {1, 4, 3, QStringLiteral("剪切|复制")}});
    // Position 1 (the cascading entry), item 2 of its sub-list.
    FrmYanShi *w = start({withCode(QStringLiteral("3412")), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("TimerRM")));
    const TwipsRect menu = w->rectOf(w->LRightMMenu);
    const TwipsRect sub = w->rectOf(w->LRightSub);
    const double T = w->rectOf(w->LRMJL[1]).top;
    QVERIFY(!w->LRightSub->isHidden());
    QCOMPARE(sub.left, menu.left + menu.width - 60);
    QCOMPARE(sub.top, T);
    QCOMPARE(w->rectOf(w->LRS[0]).top, T + 135);
    QCOMPARE(w->rectOf(w->LRS[0]).left, sub.left + 300);
    QVERIFY(w->LRS[1]->isHidden());
    QCOMPARE(w->LRSFgx[0]->Y1, T + 405);
    QCOMPARE(w->LRSFgx[0]->X1, sub.left + 60);
    QCOMPARE(w->LRSFgx[0]->X2, sub.left + 60 + sub.width - 120);
    QCOMPARE(w->rectOf(w->LRS[2]).top, T + 540);
    QCOMPARE(w->LRS[2]->caption(), QStringLiteral("丙"));
    QCOMPARE(sub.height, 810.0);
    QCOMPARE(w->rectOf(w->ShapeRSUB), sub);
    QCOMPARE(w->rectOf(w->Shape1), (TwipsRect{sub.left, T + 480, sub.width, 285}));
    QVERIFY(w->TimerRS.isEnabled());
    QVERIFY(!w->TimerRM.isEnabled());
    QVERIFY(runToArrival(w, QStringLiteral("TimerRS")));
    QCOMPARE(w->DemoStep, 2);
    QVERIFY(w->LRightSub->isHidden());
}

void TstDemoRibbonMenu::subMenuSeparatorsAndEmptyList()
{
    writeMenu({{1, 5, 4, QStringLiteral("级联3")},
               {1, 5, 5, QString()},
               {1, 6, 1, QStringLiteral("级联1")},
               {1, 6, 2, QStringLiteral("-|-|-|-|-|-|-|尾")}});
    // An empty sub-list: one empty row, 405 high.
    FrmYanShi *w = start({withCode(QStringLiteral("3530")), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("TimerRM")));
    QCOMPARE(w->rectOf(w->LRightSub).height, 405.0);
    QVERIFY(!w->LRS[0]->isHidden());
    QVERIFY(w->LRS[0]->caption().isEmpty());
    cleanup();

    // Seven separators: six lines, the seventh a gap; the entry is LRS(7).
    w = start({withCode(QStringLiteral("3617")), endStep()});
    QVERIFY(runToArrival(w, QStringLiteral("TimerRM")));
    const double T = w->rectOf(w->LRightSub).top;
    for (int i = 0; i < 6; ++i) {
        QVERIFY(!w->LRSFgx[i]->isHidden());
        QCOMPARE(w->LRSFgx[i]->Y1, T + 135 + 135 * i);
    }
    QCOMPARE(w->rectOf(w->LRS[7]).top, T + 1080);
    QCOMPARE(w->LRS[7]->caption(), QStringLiteral("尾"));
    QCOMPARE(w->TargetY, mid(T + 1080, 180));
}

void TstDemoRibbonMenu::subMenuWithPicturesIsAGallery_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("gallery");
    QTest::newRow("pictures") << QString() << true;
    QTest::newRow("one picture broken") << QStringLiteral("broken") << false;
    QTest::newRow("one picture missing") << QStringLiteral("missing") << false;
}

// The sub-menu the window shows as a gallery is shown as that gallery, and
// the pointer goes to the expected entry's picture, lit when it gets there;
// with a picture missing or broken both show the list of words.
void TstDemoRibbonMenu::subMenuWithPicturesIsAGallery()
{
    QFETCH(QString, damage);
    QFETCH(bool, gallery);
    // The bank's 版式 sub-menu: block 1, group 1, the cascading entry at
    // position 3, whose entry 5 is 空白.
    writeMenu({{1, 1, 4, QStringLiteral("版式")},
               {1, 1, 5, QStringLiteral("标题幻灯片|标题和内容|节标题|两栏内容|仅标题|空白")}});
    // The files are the build's bank's: each is replaced, never written
    // into.
    const QString picture = datapath::resolve(examdata(menufile::entryPictureName(1, 1, 3, 2)));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    const auto restore = qScopeGuard([&] {
        QFile back(replaceable(picture));
        if (back.open(QIODevice::WriteOnly))
            back.write(kept);
    });
    if (damage == u"broken") {
        QFile broken(replaceable(picture));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    } else if (damage == u"missing") {
        QVERIFY(QFile::remove(picture));
    }

    FrmYanShi *w = start({withCode(QStringLiteral("3135")), endStep()});
    QVERIFY(runUntil([&] { return w->TimerRS.isEnabled(); }));
    MenuGallery *shown = w->subMenuGallery;
    if (!gallery) {
        QVERIFY(shown->isHidden());
        QVERIFY(!w->LRS[5]->isHidden());
        QCOMPARE(w->LRS[5]->caption(), QStringLiteral("空白"));
        const TwipsRect entry = w->rectOf(w->LRS[5]);
        QCOMPARE(w->TargetY, mid(entry.top, entry.height));
        return;
    }
    QVERIFY(!shown->isHidden());
    for (DemoLabel *l : w->LRS)
        QVERIFY(l->isHidden());
    QCOMPARE(shown->caption(5), QStringLiteral("空白"));
    const TwipsRect g = w->rectOf(shown);
    const TwipsRect sub = w->rectOf(w->LRightSub);
    QVERIFY(sub.left <= g.left && sub.top <= g.top && g.left + g.width <= sub.left + sub.width &&
            g.top + g.height <= sub.top + sub.height);
    QCOMPARE(w->rectOf(w->ShapeRSUB), sub);
    // aimed at 空白's picture
    const QPoint aim(twips::toPixelsX(w->TargetX - g.left), twips::toPixelsY(w->TargetY - g.top));
    QCOMPARE(shown->entryAt(aim), 5);
    // lit under the pointer when it gets there
    int litThere = -1;
    int fill = 0;
    const QMetaObject::Connection c =
        connect(w, &FrmYanShi::pointerArrived, this, [&](const QString &name) {
            if (name != u"TimerRS")
                return;
            litThere = shown->lit();
            const QImage image = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect cell = shown->cellRect(5);
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    fill += image.pixel(x, y) == qRgb(0xfc, 0xe4, 0xc8) ? 1 : 0;
        });
    QVERIFY(runToArrival(w, QStringLiteral("TimerRS")));
    disconnect(c);
    QCOMPARE(litThere, 5);
    QVERIFY(fill > 0);
    QCOMPARE(w->DemoStep, 2);
    QVERIFY(shown->isHidden());
}

QTEST_MAIN(TstDemoRibbonMenu)
#include "tst_demo_ribbonmenu.moc"
