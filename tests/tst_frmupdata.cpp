#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "home/frmupdata.h"
#include "home/homestate.h"
#include "platform/fakes.h"
#include "platform/realplatform.h"

#include "localhttpserver.h"
#include "readable.h"
#include "testwait.h"
#include "updatefixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace platform;
using namespace updatefixture;

namespace {

bool outcomeIs(updater::Outcome outcome)
{
    const std::optional<updater::Result> r = FrmUpdata::lastResult();
    return r && r->outcome == outcome;
}

} // namespace

Q_DECLARE_METATYPE(updater::Outcome)

class TstFrmUpdata : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Runs first: nothing else in this process has used the network yet.
    void defaultsMakeNoRequest();

    void nothingNewerKeepsTheTexts();
    void eachAnswerToldAsItIs_data();
    void eachAnswerToldAsItIs();
    void keysPressTheButton_data();
    void keysPressTheButton();
    void unreachableServerKeepsTheWindowOpen();
    void closingWhileWaitingDoesNotFreeze_data();
    void closingWhileWaitingDoesNotFreeze();
    void offerHidesTheWindowThenAsks();
    void declinedThenReopenedShowsAtOnce();
    void secondPressAfterAPassThatCameToNoEnd_data();
    void secondPressAfterAPassThatCameToNoEnd();
    void fetchingTheListIsShown();
    void startUpCheckRunsHidden();
    void layoutScales();
    void dragStrip();
    void advertFetchedOnTheWayUp();

private:
    // Opens the dialog as the home page's update command does.
    FrmUpdata *openFromHome();
    std::unique_ptr<Install> m_inst;
    int m_ends = 0;
};

void TstFrmUpdata::init()
{
    resetAppState();
    m_inst = std::make_unique<Install>();
    m_ends = 0;
    home::clearEnding();
    home::setEndHandler([this](int) { ++m_ends; });
}

void TstFrmUpdata::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_inst.reset();
    home::setEndHandler({});
}

FrmUpdata *TstFrmUpdata::openFromHome()
{
    return FrmUpdata::openFromHome();
}

void TstFrmUpdata::defaultsMakeNoRequest()
{
    FrmUpdata *dlg = openFromHome();
    QVERIFY(QTest::qWaitForWindowExposed(dlg, testwait::FarAboveLoadMs));
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->Timer1.isEnabled(), testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::NoService), testwait::FarAboveLoadMs);
    QVERIFY(dlg->isVisible());
    // Nothing was checked, and the window does not claim otherwise.
    QCOMPARE(dlg->LblVer->text(), Installed);
    QCOMPARE(dlg->Label1->text(), QStringLiteral("最新题库版本是：未检查"));
    QCOMPARE(dlg->Label2->text(), QStringLiteral("未设置升级服务，无法检查。"));
    const QStringList faults = readable::faults(dlg);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    auto *network = dynamic_cast<NetworkHttp *>(platform::services().http);
    QVERIFY(network);
    QCOMPARE(network->requestsMade(), 0);
}

void TstFrmUpdata::nothingNewerKeepsTheTexts()
{
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody({Installed, "K202001010000288862.mxy"})});
    app().cfg.UpdateServiceBase = server.base();
    FakePrompt prompt;
    Services s;
    s.prompt = &prompt;
    ScopedServices scope(s);

    FrmUpdata *dlg = openFromHome();
    QVERIFY(QTest::qWaitForWindowExposed(dlg, testwait::FarAboveLoadMs));
    QTRY_COMPARE_WITH_TIMEOUT(server.targets, QStringList{ListPath}, testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::NotNewer), testwait::FarAboveLoadMs);
    QVERIFY(dlg->isVisible());
    QVERIFY(prompt.questions.isEmpty());
    QCOMPARE(dlg->Label4->text(), QStringLiteral("新版本检测——演示文稿"));
    QCOMPARE(dlg->Label3->text(), QStringLiteral("当前题库版本是："));
    QCOMPARE(dlg->LblVer->text(), Installed);
    QCOMPARE(dlg->Label1->text(), QStringLiteral("最新题库版本是：") + Installed);
    QCOMPARE(dlg->Label2->text(), QStringLiteral("已是最新版本，无需升级。"));
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Nordevik练习系统"));
    // The installation has no skin pictures: each is reported in the run
    // log, and the window is there all the same.
    const QString log = m_inst->log();
    for (const char *name : {"l62011", "l20069", "l20067", "l20001"})
        QVERIFY2(log.contains(QStringLiteral("upload文件未找到：%1.mxy").arg(QLatin1String(name))),
                 qPrintable(log));

    QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmUpdata>(), testwait::FarAboveLoadMs);
}

void TstFrmUpdata::eachAnswerToldAsItIs_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("checkedAgain");
    const QString failed = QStringLiteral("升级服务的答复无法识别，请稍后再试。");
    const QString current = QStringLiteral("已是最新版本，无需升级。");
    // Only a version list tells the newest version; "已是最新版本" only when
    // it names the installed version or an older one. A check that came to
    // no answer is made again by the next update command.
    QTest::newRow("no address") << 0 << "未检查"
                                << "未设置升级服务，无法检查。" << false;
    QTest::newRow("refused connection") << 1 << "未检查"
                                        << "升级服务没有答复，请稍后再试。" << true;
    QTest::newRow("404") << 2 << "未知" << failed << true;
    QTest::newRow("500") << 3 << "未知" << failed << true;
    QTest::newRow("empty 200") << 4 << "未知" << failed << true;
    QTest::newRow("garbage 200") << 5 << "未知" << failed << true;
    QTest::newRow("the installed version") << 6 << QString(Installed) << current << false;
    // The newest version then is the installed one.
    QTest::newRow("an older version") << 7 << QString(Installed) << current << false;
    // Accepted: the files are installed and the program ends.
    QTest::newRow("a newer version") << 8 << "202612130000"
                                     << "题库已升级，请重新打开软件。" << false;
}

void TstFrmUpdata::eachAnswerToldAsItIs()
{
    QFETCH(int, answer);
    QFETCH(QString, newest);
    QFETCH(QString, notice);
    QFETCH(bool, checkedAgain);
    const QByteArray entry = "E202001010000006188.mxy";
    const QByteArray newer = listBody({"202612130000", entry});
    LocalHttpServer server;
    server.answer(Base + "examdata/006188.rar", {200, picture()});
    switch (answer) {
    case 0:
        break;
    case 1: {
        // A port nobody listens on: the connection is refused at once.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        app().cfg.UpdateServiceBase = QStringLiteral("http://127.0.0.1:%1").arg(port);
        break;
    }
    case 2:
        // An error page that holds a newer list is an error page all the same.
        server.answer(ListPath, {404, newer});
        break;
    case 3:
        server.answer(ListPath, {500, "<html><body>Internal Server Error</body></html>"});
        break;
    case 4:
        server.answer(ListPath, {200, QByteArray()});
        break;
    case 5:
        server.answer(ListPath, {200, QByteArray("\x1f\x8b\x08\x00 not a list \xff\xfe\r\n", 20)});
        break;
    case 6:
        server.answer(ListPath, {200, listBody({Installed, entry})});
        break;
    case 7:
        server.answer(ListPath, {200, listBody({"202512312359", entry})});
        break;
    case 8:
        server.answer(ListPath, {200, newer});
        break;
    }
    if (answer >= 2)
        app().cfg.UpdateServiceBase = server.base();
    FakePrompt prompt;
    prompt.answers = {true};
    Services s;
    s.prompt = &prompt;
    ScopedServices scope(s);
    // The bank's files, the run log aside.
    const auto bank = [this] {
        QMap<QString, QByteArray> files = m_inst->snapshot();
        files.remove(QStringLiteral("ksdata/run.txt"));
        return files;
    };
    const QMap<QString, QByteArray> before = bank();

    FrmUpdata *dlg = openFromHome();
    QTRY_VERIFY_WITH_TIMEOUT(FrmUpdata::lastResult().has_value(), testwait::FarAboveLoadMs);
    QCOMPARE(dlg->LblVer->text(), Installed);
    QCOMPARE(dlg->Label1->text(), QStringLiteral("最新题库版本是：") + newest);
    QCOMPARE(dlg->Label2->text(), notice);
    // Every line whole; a notice longer than its line wraps, clear of the
    // window's right edge by the margin the texts keep on the left.
    const QStringList faults = readable::faults(dlg);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(!dlg->Label2->isElided());
    QVERIFY(dlg->Label2->geometry().right() < dlg->width() - dlg->Label2->x());
    if (answer == 8) {
        QCOMPARE(FrmUpdata::lastResult()->outcome, updater::Outcome::Updated);
        QCOMPARE(m_inst->read("examdata/006188.mxy"), picture());
        QCOMPARE(m_inst->read("tkdata/288895.mxy"), newer);
        QCOMPARE(m_ends, 1);
        return;
    }
    QVERIFY(dlg->isVisible());
    QVERIFY(prompt.questions.isEmpty());
    QCOMPARE(bank(), before);
    QCOMPARE(m_ends, 0);

    // The update command again: a failed check is made again, and told
    // the same way; an answered one is only shown.
    const int asked = int(server.targets.count(ListPath));
    QCOMPARE(openFromHome(), dlg);
    QCOMPARE(dlg->Timer1.isEnabled(), checkedAgain);
    if (checkedAgain) {
        // The check runs at the window's timer, and ends as the first did.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->Timer1.isEnabled() && FrmUpdata::lastResult().has_value(),
                                 testwait::FarAboveLoadMs);
        QCOMPARE(dlg->Label1->text(), QStringLiteral("最新题库版本是：") + newest);
        QCOMPARE(dlg->Label2->text(), notice);
        if (answer >= 2)
            QCOMPARE(server.targets.count(ListPath), asked + 1);
    } else {
        QTest::qWait(300);
        QCOMPARE(server.targets.count(ListPath), asked);
    }
    QCOMPARE(bank(), before);
}

void TstFrmUpdata::keysPressTheButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TstFrmUpdata::keysPressTheButton()
{
    // The window's one button is 确定: Enter and Esc press it, as in the
    // program's other small windows.
    QFETCH(int, key);
    FrmUpdata *dlg = openFromHome();
    QVERIFY(QTest::qWaitForWindowExposed(dlg, testwait::FarAboveLoadMs));
    // The keys go where the candidate types: the window has the focus.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != nullptr, testwait::FarAboveLoadMs);
    QCOMPARE(QApplication::focusWidget()->window(), dlg);
    // Other keys, and Enter with Ctrl, leave it open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(Forms::loaded<FrmUpdata>() && dlg->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmUpdata>(), testwait::FarAboveLoadMs);
}

void TstFrmUpdata::unreachableServerKeepsTheWindowOpen()
{
    // A port nobody listens on: the connection is refused at once.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    app().cfg.UpdateServiceBase = QStringLiteral("http://127.0.0.1:%1").arg(port);

    FrmUpdata *dlg = openFromHome();
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::NoAnswer), testwait::FarAboveLoadMs);
    QVERIFY(dlg->isVisible());
    // Nothing was learnt of the server: the window does not claim the
    // installed version is the newest.
    QCOMPARE(dlg->Label1->text(), QStringLiteral("最新题库版本是：未检查"));
    QCOMPARE(dlg->Label2->text(), QStringLiteral("升级服务没有答复，请稍后再试。"));
    QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmUpdata>(), testwait::FarAboveLoadMs);
}

namespace {
// A late answer still comes before the request's time-out (two whole
// seconds) would give it up.
constexpr int LateAnswerMs = 1500;
} // namespace

void TstFrmUpdata::closingWhileWaitingDoesNotFreeze_data()
{
    QTest::addColumn<int>("answerAfterMs");
    // The newer list arrives after the window is closed, or not in time.
    QTest::newRow("late answer") << LateAnswerMs;
    QTest::newRow("time-out") << 6000;
}

void TstFrmUpdata::closingWhileWaitingDoesNotFreeze()
{
    QFETCH(int, answerAfterMs);
    LocalHttpServer server;
    server.answer(ListPath,
                  {200, listBody({"202612130000", "K202001010000288862.mxy"}), answerAfterMs});
    app().cfg.UpdateServiceBase = server.base();
    FakePrompt prompt;
    Services s;
    s.prompt = &prompt;
    ScopedServices scope(s);

    // Counted from the moment the server has been asked.
    QElapsedTimer clock;
    qint64 closedAt = -1;
    FrmUpdata *dlg = openFromHome();
    connect(dlg, &QObject::destroyed, this, [&] { closedAt = clock.elapsed(); });
    // The candidate presses the button while the server is being asked.
    QTimer asked;
    connect(&asked, &QTimer::timeout, dlg, [dlg, &server, &clock, &asked] {
        if (server.targets.isEmpty())
            return;
        asked.stop();
        clock.start();
        QVERIFY(dlg->isVisible());
        QCOMPARE(server.targets, QStringList{ListPath});
        QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    });
    asked.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(closedAt >= 0, testwait::FarAboveLoadMs);
    // Gone before the answer or the time-out could have let it go.
    QVERIFY2(closedAt < LateAnswerMs, qPrintable(QString::number(closedAt)));
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::Abandoned), testwait::FarAboveLoadMs);
    QVERIFY(prompt.questions.isEmpty());
    QVERIFY(!QFile::exists(m_inst->path("ksdata/288895.mxy")));
    QCOMPARE(m_ends, 0);
}

void TstFrmUpdata::offerHidesTheWindowThenAsks()
{
    LocalHttpServer server;
    const QByteArray list = listBody({"202612130000", "E202001010000006188.mxy"});
    server.answer(ListPath, {200, list});
    server.answer(Base + "examdata/006188.rar", {200, picture()});
    app().cfg.UpdateServiceBase = server.base();

    // The system's message boxes, answered by pressing their buttons.
    QStringList seen;
    bool dialogVisibleAtQuestion = true;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.append(box->windowTitle() + u'|' + box->text());
        if (seen.size() == 1) {
            dialogVisibleAtQuestion = Forms::peek<FrmUpdata>()->isVisible();
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        } else {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
    watch.start(50);

    openFromHome();
    QTRY_COMPARE_WITH_TIMEOUT(m_ends, 1, testwait::FarAboveLoadMs);
    QCOMPARE(seen, QStringList(
                       {QStringLiteral("升级软件|题库有新文件，是否要进行升级？"),
                        QStringLiteral("练习系统2026——演示模块|已更新1/1文件。请重新打开软件！")}));
    QVERIFY(!dialogVisibleAtQuestion);
    QCOMPARE(m_inst->read("examdata/006188.mxy"), picture());
    QCOMPARE(m_inst->read("tkdata/288895.mxy"), list);
}

void TstFrmUpdata::declinedThenReopenedShowsAtOnce()
{
    LocalHttpServer server;
    const QByteArray list = listBody({"202612130000", "K202001010000288862.mxy"});
    server.answer(ListPath, {200, list});
    app().cfg.UpdateServiceBase = server.base();
    FakePrompt prompt; // answers no
    Services s;
    s.prompt = &prompt;
    ScopedServices scope(s);

    FrmUpdata *dlg = openFromHome();
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::Declined), testwait::FarAboveLoadMs);
    QCOMPARE(prompt.questions.size(), 1);
    QVERIFY(Forms::loaded<FrmUpdata>());
    QVERIFY(!dlg->isVisible());
    QCOMPARE(m_inst->read("ksdata/288895.mxy"), list);
    QCOMPARE(m_inst->read("tkdata/288895.mxy"), listBody({Installed}));

    // The update command again: the same window, at once, and no new check.
    FrmUpdata *again = openFromHome();
    QCOMPARE(again, dlg);
    QVERIFY(again->isVisible());
    QVERIFY(!again->Timer1.isEnabled());
    QCOMPARE(again->Label1->text(), QStringLiteral("最新题库版本是：202612130000"));
    QCOMPARE(again->Label2->text(), QStringLiteral("有新版本，本次没有升级。"));
    QCOMPARE(server.targets.count(ListPath), 2);
    QTest::mouseClick(again->Command1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmUpdata>(), testwait::FarAboveLoadMs);
    QCOMPARE(m_ends, 0);
}

void TstFrmUpdata::secondPressAfterAPassThatCameToNoEnd_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<updater::Outcome>("outcome");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("checkedAgain");
    QTest::addColumn<bool>("shown"); // the window shows its notice when the pass ends
    using updater::Outcome;
    // How the server answers the first check. The window hides for the
    // question; the candidate who cancelled the downloads sees it again,
    // told that nothing changed (a refusal is told in the system's notice).
    QTest::newRow("no answer in time")
        << 0 << Outcome::NoAnswer << "升级服务没有答复，请稍后再试。" << true << true;
    QTest::newRow("list not fetched")
        << 1 << Outcome::ListFailed << "没有取得升级列表，请稍后再试。" << true << true;
    QTest::newRow("files refused")
        << 2 << Outcome::Refused << "题库没有升级，原有文件都未改动。" << true << false;
    QTest::newRow("downloads cancelled")
        << 3 << Outcome::Cancelled << "升级已取消，题库没有改动。" << true << true;
    QTest::newRow("offer declined")
        << 4 << Outcome::Declined << "有新版本，本次没有升级。" << false << false;
}

void TstFrmUpdata::secondPressAfterAPassThatCameToNoEnd()
{
    QFETCH(int, answer);
    QFETCH(updater::Outcome, outcome);
    QFETCH(QString, notice);
    QFETCH(bool, checkedAgain);
    QFETCH(bool, shown);
    const QByteArray list = listBody({"202612130000", "D202001010000288870"});
    LocalHttpServer server;
    switch (answer) {
    case 0:
        server.answerOnce(ListPath, {200, list, 3500});
        break;
    case 1:
        server.answerOnce(ListPath, {200, list});
        server.answerOnce(ListPath, {502, "<html>502 Bad Gateway</html>"});
        break;
    case 2:
        server.answer(Base + "tkdata/288870.rar", {200, "<html>502 Bad Gateway</html>"});
        break;
    case 3:
        server.answer(Base + "tkdata/288870.rar", {200, unitTasks(0, 3), 20000});
        break;
    }
    server.answer(ListPath, {200, list});
    app().cfg.UpdateServiceBase = server.base();
    FakePrompt prompt;
    prompt.answers = {answer != 4, true, true};
    Services s;
    s.prompt = &prompt;
    ScopedServices scope(s);
    // The candidate cancels the download that does not come.
    QTimer cancel;
    connect(&cancel, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (answer == 3 && box && box->isVisible())
            QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
    });
    cancel.start(50);

    FrmUpdata *dlg = openFromHome();
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(outcome), testwait::FarAboveLoadMs);
    QCOMPARE(dlg->Label2->text(), notice);
    QCOMPARE(dlg->isVisible(), shown);
    const int asked = int(prompt.questions.size());
    const int checks = int(server.targets.count(ListPath));

    // The update command again: the window shows, and checks again unless
    // the candidate declined.
    QCOMPARE(openFromHome(), dlg);
    QVERIFY(dlg->isVisible());
    if (!checkedAgain) {
        QVERIFY(!dlg->Timer1.isEnabled());
        QTest::qWait(300);
        QCOMPARE(server.targets.count(ListPath), checks);
        return;
    }
    // Nothing is known of the newest version while the check runs.
    QCOMPARE(dlg->Label1->text(), QStringLiteral("最新题库版本是：检查中"));
    QCOMPARE(dlg->Label2->text(), QStringLiteral("正在检查新版本……"));
    QTRY_VERIFY_WITH_TIMEOUT(server.targets.count(ListPath) > checks, testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(prompt.questions.size() > asked, testwait::FarAboveLoadMs);
    QCOMPARE(prompt.questions.value(asked),
             QStringLiteral("升级软件|题库有新文件，是否要进行升级？"));
    QCOMPARE(m_ends, 0);
}

void TstFrmUpdata::fetchingTheListIsShown()
{
    // The list arrives slowly when it is fetched as a file.
    const QByteArray list = listBody({"202612130000", "K202001010000288862.mxy"});
    LocalHttpServer server;
    server.answerOnce(ListPath, {200, list});
    server.answer(ListPath, {200, list, 1500});
    app().cfg.UpdateServiceBase = server.base();
    FakePrompt prompt;
    Services s;
    s.prompt = &prompt;
    ScopedServices scope(s);

    // What the candidate sees while the list is awaited.
    bool visible = false;
    QString newest;
    QString notice;
    bool whole = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        FrmUpdata *dlg = Forms::peek<FrmUpdata>();
        if (!dlg || server.targets.count(ListPath) < 2)
            return;
        watch.stop();
        visible = dlg->isVisible();
        newest = dlg->Label1->text();
        notice = dlg->Label2->text();
        whole = readable::faults(dlg).isEmpty();
    });
    watch.start(50);

    openFromHome();
    QTRY_VERIFY_WITH_TIMEOUT(outcomeIs(updater::Outcome::Declined), testwait::FarAboveLoadMs);
    QVERIFY(visible);
    QCOMPARE(newest, QStringLiteral("最新题库版本是：202612130000"));
    QCOMPARE(notice, QStringLiteral("有新版本，正在取得升级列表……"));
    QVERIFY(whole);
}

void TstFrmUpdata::startUpCheckRunsHidden()
{
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody({Installed})});
    app().cfg.UpdateServiceBase = server.base();
    app().ShowUpdate = 0;
    FrmUpdata *dlg = Forms::get<FrmUpdata>();
    dlg->show();
    QTRY_COMPARE_WITH_TIMEOUT(server.targets, QStringList{ListPath}, testwait::FarAboveLoadMs);
    QVERIFY(!dlg->isVisible());
}

void TstFrmUpdata::layoutScales()
{
    app().cfg.ScaleX = 1.25;
    app().cfg.ScaleY = 0.8;
    app().cfg.ShortName = QStringLiteral("演示文稿模块练习");
    FrmUpdata *dlg = openFromHome();
    QCOMPARE(dlg->size(), QSize(twips::toPixelsX(5550 * 1.25), twips::toPixelsY(3750 * 0.8)));
    QCOMPARE(dlg->Command1->twipsRect(),
             (TwipsRect{3480 * 1.25, 2880 * 0.8, 1350 * 1.25, 450 * 0.8}));
    // Places scale; the labels' sizes are those of the design, grown where
    // their texts need more (all of them here: the fonts scale, the sizes
    // do not).
    const struct
    {
        QLabel *label;
        double left, top, width, height, points;
    } labels[] = {
        {dlg->Label4, 600, 150, 2595, 195, 10},  {dlg->Label3, 360, 960, 1440, 180, 9},
        {dlg->LblVer, 1800, 960, 1935, 255, 9},  {dlg->Label1, 360, 1440, 1440, 180, 9},
        {dlg->Label2, 360, 1920, 3420, 285, 14},
    };
    for (const auto &l : labels) {
        const QRect design = twips::toPixels({l.left * 1.25, l.top * 0.8, l.width, l.height});
        QCOMPARE(l.label->pos(), design.topLeft());
        QVERIFY(l.label->width() >= design.width() && l.label->height() >= design.height());
        QCOMPARE(l.label->font().pointSizeF(), l.points * 1.25);
    }
    QCOMPARE(dlg->lblMove->geometry(), twips::toPixels({0, 0, 5580 * 1.25, 540 * 0.8}));
}

void TstFrmUpdata::dragStrip()
{
    FakeWindowHandling window;
    Services s;
    s.window = &window;
    ScopedServices scope(s);
    FrmUpdata *dlg = openFromHome();
    QVERIFY(window.topmost.contains(dlg));
    QTest::mousePress(dlg->lblMove, Qt::RightButton, {}, QPoint(20, 5));
    QTest::mouseRelease(dlg->lblMove, Qt::RightButton, {}, QPoint(20, 5));
    QVERIFY(window.dragged.isEmpty());
    QTest::mousePress(dlg->lblMove, Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseRelease(dlg->lblMove, Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(window.dragged, QList<QWidget *>{dlg});
}

void TstFrmUpdata::advertFetchedOnTheWayUp()
{
    app().cfg.ProInfo[12] = QStringLiteral("pres");
    const QByteArray advert = gbk::encode(QStringLiteral("新题库上线\r\n255\r\n"));
    LocalHttpServer server;
    server.answer(QStringLiteral("/up/ad/pres/170100.rar"), {200, advert});
    app().cfg.AdServiceBase = server.base();
    openFromHome();
    QTRY_COMPARE_WITH_TIMEOUT(m_inst->read("ksdata/170100.mxy"), advert, testwait::FarAboveLoadMs);
    // No update service is set: the advertisement was the only request.
    QCOMPARE(server.targets, QStringList{QStringLiteral("/up/ad/pres/170100.rar")});
}

QTEST_MAIN(TstFrmUpdata)
#include "tst_frmupdata.moc"
