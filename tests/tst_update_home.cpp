// The update dialog and the advertisement as the candidate meets them: from
// the home page's buttons and from the program's start.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/vemobutton.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/frmupdata.h"
#include "home/homestate.h"
#include "openingwatch.h"
#include "platform/fakes.h"

#include "engine/frmmain.h"
#include "exercise/frmtm.h"

#include "exercisefixture.h"
#include "homefixture.h"
#include "localhttpserver.h"
#include "testwait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The module "演示文稿" of the fixture, percent-encoded from GBK, and its data
// folder "tkdata"; the installed version is 202601010800.
const QString ListPath = QStringLiteral("/up/pqtnv/%D1%DD%CA%BE%CE%C4%B8%E5/tkdata/288895.txt");
const QString Installed = QStringLiteral("202601010800");
// The fixture's advertisement folder on the server (module information line 13).
const QString AdvertPath = QStringLiteral("/up/ad/vemo/170100.rar");

QByteArray lines(const QStringList &l)
{
    return gbk::encode(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

bool outcomeIs(updater::Outcome outcome)
{
    const std::optional<updater::Result> r = FrmUpdata::lastResult();
    return r && r->outcome == outcome;
}

QRect onScreen(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

class TstUpdateHome : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void updateButtonOpensTheDialog();
    void offerFromTheHomePageDeclined();
    void advertisementFetchedAtStartAndShown();
    void exerciseStartedWhileTheServerIsAskedGoesOn();
    void noExerciseStartsWhileFilesArrive();
    void everyWindowShownIsDeafToTheGestureThatOpenedIt();

private:
    FrmFengmian *openHome();

    std::unique_ptr<QTemporaryDir> m_dir;
    HomeFixture m_fx;
    platform::FakeShell m_shell;
    platform::FakeRegistry m_registry;
    platform::FakeSingleInstance m_instance;
    std::unique_ptr<platform::ScopedServices> m_services;
    QList<int> m_ended;
    // Watches every window the cases meet.
    OpeningGestureWatch m_openings;
};

void TstUpdateHome::init()
{
    resetAppState();
    home::resetModule();
    home::clearEnding();
    m_dir = std::make_unique<QTemporaryDir>();
    m_fx.programDir = m_dir->path();
    QVERIFY(m_fx.write());
    m_shell = {};
    m_instance = {};
    platform::Services s;
    s.shell = &m_shell;
    s.registry = &m_registry;
    s.instance = &m_instance;
    m_services = std::make_unique<platform::ScopedServices>(s);
    m_ended.clear();
    home::setEndHandler([this](int code) { m_ended.append(code); });
    // The end of an exercise brings the home page back, as after a start.
    home::installExerciseHooks();
}

void TstUpdateHome::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home::setEndHandler({});
    m_services.reset();
}

FrmFengmian *TstUpdateHome::openHome()
{
    m_fx.start();
    FrmFengmian *page = Forms::get<FrmFengmian>();
    page->show();
    return page;
}

void TstUpdateHome::updateButtonOpensTheDialog()
{
    LocalHttpServer server;
    // Nothing newer, and slow to say so, though within the request's limit
    // of two whole seconds.
    constexpr int answerMs = 1500;
    server.answer(ListPath, {200, lines({Installed, "K202001010000288862.mxy"}), answerMs});
    server.answer(AdvertPath, {200, lines({"题库已更新", "&HFF"})});
    FrmFengmian *page = openHome();
    QVERIFY(QTest::qWaitForWindowExposed(page, testwait::FarAboveLoadMs));
    app().cfg.UpdateServiceBase = server.base();
    app().cfg.AdServiceBase = server.base();
    QVERIFY(page->ClickBotn[8]->isVisible());

    // While the server is being asked, the candidate opens the help panel;
    // counted from the moment the server has been asked.
    QElapsedTimer clock;
    qint64 helpShownAt = -1;
    QTimer asked;
    connect(&asked, &QTimer::timeout, page, [&] {
        if (server.targets.isEmpty())
            return;
        asked.stop();
        clock.start();
        FrmUpdata *dlg = Forms::peek<FrmUpdata>();
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(!dlg->frameGeometry().intersects(onScreen(page->ClickBotn[11])));
        QTest::mouseClick(page->ClickBotn[11], Qt::LeftButton);
        if (!page->PicHelp->isHidden())
            helpShownAt = clock.elapsed();
    });
    asked.start(20);
    QTest::mouseClick(page->ClickBotn[8], Qt::LeftButton);
    QVERIFY(Forms::loaded<FrmUpdata>());
    FrmUpdata *dlg = Forms::get<FrmUpdata>();
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::NotNewer), testwait::FarAboveLoadMs);
    QVERIFY2(helpShownAt >= 0 && helpShownAt < answerMs, qPrintable(QString::number(helpShownAt)));

    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->Label4->text(), QStringLiteral("新版本检测——演示文稿模块练习"));
    QCOMPARE(dlg->LblVer->text(), Installed);
    QCOMPARE(dlg->Label1->text(), QStringLiteral("最新题库版本是：") + Installed);
    QCOMPARE(dlg->Label2->text(), QStringLiteral("已是最新版本，无需升级。"));
    // The advertisement fetched on the way up is on the page already.
    QTRY_COMPARE_WITH_TIMEOUT(page->LblAD->text(), QStringLiteral("题库已更新"),
                              testwait::FarAboveLoadMs);
    QCOMPARE(page->LblAD->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmUpdata>(), testwait::FarAboveLoadMs);
    QVERIFY(page->isVisible());
    QVERIFY(m_ended.isEmpty());
}

void TstUpdateHome::offerFromTheHomePageDeclined()
{
    LocalHttpServer server;
    const QByteArray list = lines({"202612130000", "K202001010000288862.mxy"});
    server.answer(ListPath, {200, list});
    FrmFengmian *page = openHome();
    QVERIFY(QTest::qWaitForWindowExposed(page, testwait::FarAboveLoadMs));
    app().cfg.UpdateServiceBase = server.base();

    // The system's question, answered by pressing "否".
    QStringList seen;
    bool dialogHidden = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.append(box->windowTitle() + u'|' + box->text());
        dialogHidden = !Forms::peek<FrmUpdata>()->isVisible();
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    watch.start(50);

    QTest::mouseClick(page->ClickBotn[8], Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::Declined), testwait::FarAboveLoadMs);
    QCOMPARE(seen, QStringList{QStringLiteral("升级软件|题库有新文件，是否要进行升级？")});
    QVERIFY(dialogHidden);
    QVERIFY(page->isVisible());
    QCOMPARE(m_fx.lines(m_fx.dataPath("288895")), QStringList{Installed});
    QCOMPARE(gbk::readLines(m_fx.recordPath("288895"), filelimits::Kind::UpdateList),
             QStringList({"202612130000", "K202001010000288862.mxy"}));

    // The button again: the window shows at once, without a new check.
    FrmUpdata *dlg = Forms::peek<FrmUpdata>();
    QVERIFY(dlg && !dlg->isVisible());
    QTest::mouseClick(page->ClickBotn[8], Qt::LeftButton);
    QCOMPARE(Forms::peek<FrmUpdata>(), dlg);
    QVERIFY(dlg->isVisible());
    QVERIFY(!dlg->Timer1.isEnabled());
    QCOMPARE(server.targets.count(ListPath), 2);
    QVERIFY(m_ended.isEmpty());
}

void TstUpdateHome::advertisementFetchedAtStartAndShown()
{
    LocalHttpServer server;
    const QByteArray advert =
        lines({"新题库上线◎欢迎试用", "&HFF00", "https://advert.example/new"});
    server.answer(AdvertPath, {200, advert, 200});
    app().cfg.AdServiceBase = server.base();
    app().cfg.ProgramDir = m_fx.programDir;

    FrmStart *start = Forms::get<FrmStart>();
    start->show();
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmFengmian>() && Forms::get<FrmFengmian>()->isVisible(),
                             testwait::FarAboveLoadMs);
    FrmFengmian *page = Forms::get<FrmFengmian>();
    QTRY_COMPARE_WITH_TIMEOUT(page->LblAD->text(), QStringLiteral("新题库上线\n欢迎试用"),
                              testwait::FarAboveLoadMs);
    QCOMPARE(page->LblAD->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(m_fx.lines(m_fx.recordPath("170100")),
             QStringList({"新题库上线◎欢迎试用", "&HFF00", "https://advert.example/new"}));
    // Only the advertisement was asked for: no update service is set.
    QCOMPARE(server.targets, QStringList{AdvertPath});

    // The strip shows with a panel; a click on it opens its link.
    QTest::mouseClick(page->ClickBotn[11], Qt::LeftButton);
    QVERIFY(page->LblAD->isVisible());
    QTest::mouseClick(page->LblAD, Qt::LeftButton);
    QCOMPARE(m_shell.opened, QStringList{QStringLiteral("https://advert.example/new")});
}

void TstUpdateHome::exerciseStartedWhileTheServerIsAskedGoesOn()
{
    exercisefixture::quietRaiseNotices();
    LocalHttpServer server;
    // A newer bank, offered once the candidate has started the practice (the
    // list fetched again then comes at once).
    const QByteArray list = lines({"202612130000", "D209912310000288870"});
    LocalHttpServer::Answer offer{200, list};
    offer.held = true;
    server.answerOnce(ListPath, offer);
    server.answer(ListPath, {200, list});
    server.answer(QStringLiteral("/up/pqtnv/%D1%DD%CA%BE%CE%C4%B8%E5/tkdata/288870.rar"),
                  {200, m_fx.lines(m_fx.dataPath("288870")).join("\r\n").toUtf8()});
    FrmFengmian *page = openHome();
    QVERIFY(QTest::qWaitForWindowExposed(page, testwait::FarAboveLoadMs));
    app().cfg.UpdateServiceBase = server.base();
    // Any system message box (an offer, a notice) is recorded and
    // answered yes.
    QStringList seen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.append(box->text());
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        QTest::mouseClick(yes ? yes : box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    watch.start(50);

    // While the server is asked (the pass waits, events run), the candidate
    // starts a practice of the unit the units panel chooses; the update
    // window lies elsewhere.
    bool started = false;
    bool mayBeGivenUp = false;
    QTimer candidate;
    connect(&candidate, &QTimer::timeout, this, [&] {
        FrmUpdata *dlg = Forms::peek<FrmUpdata>();
        if (!dlg || !dlg->isVisible() || server.targets.count(ListPath) != 1)
            return;
        candidate.stop();
        QVERIFY(exercisefixture::click(page->ClickBotn[4]));
        QVERIFY(!dlg->frameGeometry().intersects(onScreen(page->ClickBotn[20])));
        QVERIFY(exercisefixture::click(page->ClickBotn[20]));
        started = true;
        // The request waits two seconds for the list, counted from its send
        // (a moment before the server has it): a machine too busy to start
        // the practice well within that time may see the program give up
        // first, and no list can come then.
        mayBeGivenUp = server.msSinceArrival(int(server.targets.indexOf(ListPath))) > 1000;
        server.release();
    });
    candidate.start(50);
    QVERIFY(exercisefixture::click(page->ClickBotn[8]));

    // The newer list arrives: nothing is offered, nothing ends the practice.
    QTRY_VERIFY_WITH_TIMEOUT(started, testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::ExerciseOpen) ||
                                 (mayBeGivenUp && outcomeIs(updater::Outcome::NoAnswer)),
                             testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmTm>() && Forms::peek<FrmTm>()->isVisible(),
                             testwait::FarAboveLoadMs);
    FrmTm *bar = Forms::peek<FrmTm>();
    // The step laid out and the bar's buttons set for the practice.
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled() && !bar->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'|')));
    QVERIFY(m_ended.isEmpty());
    QVERIFY(Forms::loaded<FrmMain>() && bar->isVisible());

    // The candidate marks question 1 and ends the practice: the records are
    // written and the home page is back.
    QVERIFY(exercisefixture::click(bar->CmdGN[3]));
    QVERIFY(exercisefixture::click(bar->CmdGN[5]));
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmFengmian>() &&
                                 Forms::peek<FrmFengmian>()->isVisible(),
                             testwait::FarAboveLoadMs);
    QCOMPARE(m_fx.lines(m_fx.recordPath("288862")), QStringList{"0001"});
    QVERIFY(seen.isEmpty());
    QVERIFY(m_ended.isEmpty());
    QCOMPARE(m_fx.lines(m_fx.dataPath("288895")), QStringList{Installed});
}

void TstUpdateHome::noExerciseStartsWhileFilesArrive()
{
    exercisefixture::quietRaiseNotices();
    LocalHttpServer server;
    server.answer(ListPath, {200, lines({"202612130000", "D209912310000288870"})});
    // The file takes long to come.
    server.answer(QStringLiteral("/up/pqtnv/%D1%DD%CA%BE%CE%C4%B8%E5/tkdata/288870.rar"),
                  {200, "0001", 20000});
    FrmFengmian *page = openHome();
    QVERIFY(QTest::qWaitForWindowExposed(page, testwait::FarAboveLoadMs));
    app().cfg.UpdateServiceBase = server.base();

    // Yes to the offer; then, while the file is awaited, the candidate tries
    // the start button, and the page's own command runs, before cancelling.
    QPoint start;
    QString progress;
    bool startedMeanwhile = true;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->isVisible()) {
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            return;
        }
        auto *bar = qobject_cast<QProgressDialog *>(modal);
        if (!bar || !bar->isVisible() || server.targets.size() < 3)
            return;
        watch.stop();
        progress = bar->labelText();
        QTest::mouseClick(page->window()->windowHandle(), Qt::LeftButton, {}, start);
        page->ClickBotn_Click(20);
        QCoreApplication::processEvents();
        startedMeanwhile = Forms::loaded<FrmTm>() || !Forms::loaded<FrmFengmian>();
        QTest::mouseClick(bar->findChild<QPushButton *>(), Qt::LeftButton);
    });
    watch.start(50);

    // The update, then the units panel before the server has answered.
    QVERIFY(exercisefixture::click(page->ClickBotn[8]));
    QVERIFY(exercisefixture::click(page->ClickBotn[4]));
    start = page->ClickBotn[20]->mapTo(page, page->ClickBotn[20]->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::Cancelled), testwait::FarAboveLoadMs);
    QCOMPARE(progress, QStringLiteral("正在升级题库：已下载0/1个文件"));
    QVERIFY(!startedMeanwhile);
    QVERIFY(m_ended.isEmpty());
    QCOMPARE(m_fx.lines(m_fx.dataPath("288895")), QStringList{Installed});
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);

    // The page is the candidate's again: the same click starts the practice.
    QTest::mouseClick(page->window()->windowHandle(), Qt::LeftButton, {}, start);
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmTm>() && Forms::peek<FrmTm>()->isVisible(),
                             testwait::FarAboveLoadMs);
}

// Any window of the program may open under the pointer at a click: the
// second click of that double-click, made on the window that opened from
// the first, reaches nothing of it; a click of its own after the
// double-click interval does. Every window the cases above met was put to
// it as it showed.
void TstUpdateHome::everyWindowShownIsDeafToTheGestureThatOpenedIt()
{
    m_openings.verifyEveryKindPassed();
}

QTEST_MAIN(TstUpdateHome)
#include "tst_update_home.moc"
