#include "common/appstate.h"
#include "common/gbk.h"
#include "home/updatelist.h"
#include "home/homestate.h"
#include "home/servicesettings.h"
#include "home/updater.h"
#include "platform/fakes.h"

#include "localhttpserver.h"
#include "updatefixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace platform;

using namespace updatefixture;

class TstUpdater : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Runs first: nothing else in this process has used the network yet.
    void defaultsMakeNoRequest();
    void addressesComeFromTheSettingsFile();

    void offeredVersion_data();
    void offeredVersion();
    void listLines();
    void names_data();
    void names();
    void refusedNames_data();
    void refusedNames();
    void programNames_data();
    void programNames();

    void newerVersionFetchesFourFiles();
    void nothingNewerOnOffer_data();
    void nothingNewerOnOffer();
    void timeOutKeepsEventsRunning();
    void declinedKeepsInstalledList();
    void failedFileIsFetchedOnNextPass();
    void namesLeavingTheirFolderAreRefused();
    void programEntriesAreSkipped();
    void missingFolderIsNotCreated();
    void oversizedListUpdatesNothing();

    void advertFetched();
    void advertFailureKeepsOldFile_data();
    void advertFailureKeepsOldFile();

private:
    updater::Result pass();
    QWidget m_dialog;
    FakePrompt m_prompt;
    std::unique_ptr<ScopedServices> m_services;
    int m_ends = 0;
};

void TstUpdater::init()
{
    resetAppState();
    m_prompt = FakePrompt();
    Services s;
    s.prompt = &m_prompt;
    m_services = std::make_unique<ScopedServices>(s);
    m_ends = 0;
    home::clearEnding();
    home::setEndHandler([this](int) { ++m_ends; });
    m_dialog.show();
}

void TstUpdater::cleanup()
{
    m_services.reset();
    m_dialog.hide();
    home::setEndHandler({});
}

updater::Result TstUpdater::pass()
{
    QWidget *dialog = &m_dialog;
    return updater::runPass([dialog] { return dialog; });
}

void TstUpdater::defaultsMakeNoRequest()
{
    Install inst;
    app().cfg.TiKuVersion.clear();
    {
        FakeHttp http;
        FakeDownloader downloader;
        Services s;
        s.http = &http;
        s.downloader = &downloader;
        ScopedServices scope(s);
        pass();
        updater::fetchAdvert([](bool) { QFAIL("no advertisement may be fetched"); });
        QVERIFY(http.requested.isEmpty());
        QVERIFY(downloader.requested.isEmpty());
    }
    // With the real network layer: not even a network manager is made.
    pass();
    updater::fetchAdvert();
    QCoreApplication::processEvents();
    QVERIFY(QCoreApplication::instance()->findChildren<QNetworkAccessManager *>().isEmpty());
    QVERIFY(m_prompt.questions.isEmpty());
    QCOMPARE(m_ends, 0);
}

void TstUpdater::addressesComeFromTheSettingsFile()
{
    QTemporaryDir dir;
    // No file: every address stays empty, so nothing is sent anywhere.
    home::readServiceSettings(dir.path());
    QVERIFY(app().cfg.ErrorServiceBase.isEmpty());
    QVERIFY(app().cfg.UpdateServiceBase.isEmpty());
    QVERIFY(app().cfg.AdServiceBase.isEmpty());

    QFile ini(dir.filePath(QStringLiteral("examsim.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[services]\r\nerrorReport=http://127.0.0.1:1/e\r\nupdate= http://127.0.0.1:1/u \r\n"
              "advert=http://127.0.0.1:1/a\r\n");
    ini.close();
    home::readServiceSettings(dir.path());
    QCOMPARE(app().cfg.ErrorServiceBase, QStringLiteral("http://127.0.0.1:1/e"));
    QCOMPARE(app().cfg.UpdateServiceBase, QStringLiteral("http://127.0.0.1:1/u"));
    QCOMPARE(app().cfg.AdServiceBase, QStringLiteral("http://127.0.0.1:1/a"));
}

void TstUpdater::offeredVersion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("offered");
    QTest::newRow("stamp") << "202612130000"
                           << "202612130000";
    QTest::newRow("stamp and list") << "  202612130000\r\nD202001010000288870\r\n"
                                    << "202612130000";
    QTest::newRow("longer first line") << "2026121300001"
                                       << "202612130000";
    QTest::newRow("html page") << "<html><body>404</body></html>"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("short") << "2027"
                           << "";
    QTest::newRow("short then lines") << "2027\r\nD202001010000288870"
                                      << "";
    QTest::newRow("not digits") << "20261213abcd"
                                << "";
    QTest::newRow("not 20") << "199912130000"
                            << "";
}

void TstUpdater::offeredVersion()
{
    QFETCH(QString, answer);
    QFETCH(QString, offered);
    QCOMPARE(updatelist::offeredVersion(answer), offered);
}

void TstUpdater::listLines()
{
    const updatelist::List list = updatelist::parse({
        QStringLiteral("202612130000"),
        QStringLiteral("  D202001010000288870  "),
        QStringLiteral("K20200101000012345"),             // 18 characters
        QStringLiteral("20 a comment line that is long"), // begins with "20"
        QStringLiteral("x202001010000sub\\l1.jpg"),
    });
    QCOMPARE(list.version, QStringLiteral("202612130000"));
    QCOMPARE(list.entries.size(), 2);
    QCOMPARE(list.entries[0].line, 2);
    QCOMPARE(list.entries[0].kind, QChar(u'D'));
    QCOMPARE(list.entries[0].stamp, QStringLiteral("202001010000"));
    QCOMPARE(list.entries[0].name, QStringLiteral("288870"));
    QCOMPARE(list.entries[1].line, 5);
    QCOMPARE(list.entries[1].kind, QChar(u'x'));
    QCOMPARE(list.entries[1].name, QStringLiteral("sub\\l1.jpg"));
    QVERIFY(updatelist::parse({QStringLiteral("<html>")}).version.isEmpty());
    QVERIFY(updatelist::parse({}).entries.isEmpty());
}

void TstUpdater::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("server");
    QTest::newRow("no dot") << "288870"
                            << "288870.mxy"
                            << "288870.rar";
    QTest::newRow("mxy") << "288862.mxy"
                         << "288862.mxy"
                         << "288862.rar";
    QTest::newRow("subfolder") << "sub\\l1.jpg"
                               << "sub\\l1.jpg"
                               << "sub\\l1.rar";
    QTest::newRow("txt") << "ver.txt"
                         << "ver.txt"
                         << "ver.rar";
}

void TstUpdater::names()
{
    QFETCH(QString, name);
    QFETCH(QString, local);
    QFETCH(QString, server);
    QCOMPARE(updatelist::localName(name), local);
    QCOMPARE(updatelist::serverName(name), server);
    QVERIFY(updatelist::refusal(name).isEmpty());
}

void TstUpdater::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "..\\..\\evil.mxy";
    QTest::newRow("parent inside") << "sub\\..\\..\\evil.mxy";
    QTest::newRow("absolute") << "\\tmp\\evil.mxy";
    QTest::newRow("drive") << "C:\\evil.mxy";
    QTest::newRow("scheme") << "http://host/evil";
    QTest::newRow("slash") << "a/../../evil.mxy";
    QTest::newRow("empty part") << "sub\\\\evil.mxy";
    QTest::newRow("trailing separator") << "evilfolder\\";
    QTest::newRow("dot part") << "sub\\.\\evil.mxy";
    QTest::newRow("hidden") << ".evil.mxy";
    QTest::newRow("encoded dots") << "%2e%2e\\evil.mxy";
    QTest::newRow("space") << "evil 1.mxy";
    QTest::newRow("not ascii") << "名字.mxy";
    QTest::newRow("tilde") << "~evil.mxy";
}

void TstUpdater::refusedNames()
{
    QFETCH(QString, name);
    QVERIFY(!updatelist::refusal(name).isEmpty());
    const updatelist::Folder folder{QStringLiteral("/prog/ksdata/"), QStringLiteral("ksdata/")};
    const updatelist::Target t = updatelist::target({2, u'K', QStringLiteral("202001010000"), name},
                                                    folder, QStringLiteral("http://h/up/"));
    QVERIFY(!t.refused.isEmpty());
    QVERIFY(t.localPath.isEmpty());
    QVERIFY(t.url.isEmpty());
}

void TstUpdater::programNames_data()
{
    QTest::addColumn<QString>("localName");
    QTest::addColumn<bool>("program");
    QTest::newRow("exe") << "examsim.exe" << true;
    QTest::newRow("exe upper case") << "EXAMSIM.EXE" << true;
    QTest::newRow("doubled exe") << "examsim.exe.exe" << true;
    QTest::newRow("bare") << "examsim" << true;
    QTest::newRow("external updater") << "yqitpk.rar" << true;
    QTest::newRow("updater in a subfolder") << "sub\\YQITPK.RAR" << true;
    QTest::newRow("hand-off file") << "uprun.dll" << true;
    QTest::newRow("data file of the same name") << "examsim.mxy" << false;
    QTest::newRow("other exe") << "examsim2.exe" << false;
}

void TstUpdater::programNames()
{
    QFETCH(QString, localName);
    QFETCH(bool, program);
    QCOMPARE(updatelist::namesProgram(localName, QStringLiteral("examsim")), program);
}

void TstUpdater::newerVersionFetchesFourFiles()
{
    Install inst;
    QVERIFY(inst.write(QStringLiteral("tkdata/288870.mxy"), "old unit"));
    // Changed at the very minute of its listed stamp: not fetched.
    QVERIFY(inst.write(QStringLiteral("ver.txt"), "same",
                       QDateTime(QDate(2020, 1, 1), QTime(0, 0, 30))));
    const QByteArray list = listBody({
        QStringLiteral("202612130000"),
        QStringLiteral("D202001010000288870"),
        QStringLiteral("K202001010000288862.mxy"),
        QStringLiteral("x202001010000288863.mxy"), // a letter of no kind: still ksdata
        QStringLiteral("E202001010000sub\\l1.jpg"),
        QStringLiteral("M202001010000ver.txt"),
        QStringLiteral("K2026"),
    });
    LocalHttpServer server;
    server.answer(ListPath, {200, list});
    server.answer(Base + "tkdata/288870.rar", {200, "new unit"});
    server.answer(Base + "ksdata/288862.rar", {200, "bookmarks"});
    server.answer(Base + "ksdata/288863.rar", {200, "wrong list"});
    server.answer(Base + "examdata/sub/l1.rar", {200, "picture"});
    server.answer(Base + "ver.rar", {200, "changed"});
    app().cfg.UpdateServiceBase = server.base() + u'/';
    m_prompt.answers = {true};

    pass();

    QCOMPARE(
        m_prompt.questions,
        QStringList({QStringLiteral("升级软件|题库有新文件，是否要进行升级？"),
                     QStringLiteral("练习系统2026——演示模块|已更新4/4文件。请重新打开软件！")}));
    // The offer asks with the question icon; the notice that follows has none.
    QCOMPARE(m_prompt.icons, (QList<PromptIcon>{PromptIcon::Question, PromptIcon::None}));
    QVERIFY(!m_dialog.isVisible());
    QCOMPARE(inst.read("tkdata/288870.mxy"), QByteArray("new unit"));
    QCOMPARE(inst.read("ksdata/288862.mxy"), QByteArray("bookmarks"));
    QCOMPARE(inst.read("ksdata/288863.mxy"), QByteArray("wrong list"));
    QCOMPARE(inst.read("examdata/sub/l1.jpg"), QByteArray("picture"));
    QCOMPARE(inst.read("ver.txt"), QByteArray("same"));
    // The list is kept in the record folder and installed in the data folder.
    QCOMPARE(inst.read("ksdata/288895.mxy"), list);
    QCOMPARE(inst.read("tkdata/288895.mxy"), list);
    QVERIFY(!server.targets.contains(Base + "ver.rar"));
    QCOMPARE(server.targets.count(ListPath), 2);
    QCOMPARE(m_ends, 1);
}

void TstUpdater::nothingNewerOnOffer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    const QByteArray entry = "\r\nK202001010000288862.mxy\r\n";
    QTest::newRow("same version") << 200 << QByteArray("202601010000" + entry);
    QTest::newRow("older version") << 200 << QByteArray("202512312359" + entry);
    QTest::newRow("error page") << 404 << QByteArray("<html><body>Not Found</body></html>");
    QTest::newRow("html page") << 200 << QByteArray("<!DOCTYPE html><html>2026</html>");
    QTest::newRow("server error") << 500 << QByteArray("2027");
    QTest::newRow("empty") << 200 << QByteArray();
    QTest::newRow("short") << 200 << QByteArray("2027");
}

void TstUpdater::nothingNewerOnOffer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    Install inst;
    LocalHttpServer server;
    server.answer(ListPath, {status, body});
    server.answer(Base + "ksdata/288862.rar", {200, "bookmarks"});
    app().cfg.UpdateServiceBase = server.base();

    pass();

    QCOMPARE(server.targets, QStringList{ListPath});
    QVERIFY(m_prompt.questions.isEmpty());
    QVERIFY(m_dialog.isVisible());
    QVERIFY(!QFile::exists(inst.path("ksdata/288895.mxy")));
    QVERIFY(!QFile::exists(inst.path("ksdata/288862.mxy")));
    QCOMPARE(inst.read("tkdata/288895.mxy"), listBody({Installed}));
    QCOMPARE(m_ends, 0);
}

void TstUpdater::timeOutKeepsEventsRunning()
{
    Install inst;
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody({"202612130000", "K202001010000288862.mxy"}), 5000});
    app().cfg.UpdateServiceBase = server.base();
    int ticks = 0;
    QTimer beat;
    connect(&beat, &QTimer::timeout, this, [&ticks] { ++ticks; });
    beat.start(100);
    QElapsedTimer clock;
    clock.start();

    pass();

    const qint64 waited = clock.elapsed();
    // The request gives up once more than two whole seconds have passed.
    QVERIFY2(waited >= 2000 && waited < 4500, qPrintable(QString::number(waited)));
    // The window kept working all along.
    QVERIFY2(ticks >= int(waited / 100) / 2, qPrintable(QString::number(ticks)));
    QVERIFY(m_prompt.questions.isEmpty());
    QVERIFY(!QFile::exists(inst.path("ksdata/288895.mxy")));
    QCOMPARE(m_ends, 0);
}

void TstUpdater::declinedKeepsInstalledList()
{
    Install inst;
    const QByteArray list = listBody({"202612130000", "K202001010000288862.mxy"});
    LocalHttpServer server;
    server.answer(ListPath, {200, list});
    server.answer(Base + "ksdata/288862.rar", {200, "bookmarks"});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {false};

    pass();

    QCOMPARE(m_prompt.questions.size(), 1);
    QVERIFY(!m_dialog.isVisible());
    QCOMPARE(inst.read("ksdata/288895.mxy"), list);
    QCOMPARE(inst.read("tkdata/288895.mxy"), listBody({Installed}));
    QVERIFY(!QFile::exists(inst.path("ksdata/288862.mxy")));
    QCOMPARE(m_ends, 0);
}

void TstUpdater::failedFileIsFetchedOnNextPass()
{
    Install inst;
    QVERIFY(inst.write(QStringLiteral("tkdata/288871.mxy"), "old unit 1"));
    const QByteArray list = listBody({
        "202612130000",
        "D202001010000288870",
        "D202001010000288871",
        "K202001010000288862.mxy",
        "E202001010000sub\\l1.jpg",
    });
    LocalHttpServer server;
    server.answer(ListPath, {200, list});
    server.answer(Base + "tkdata/288870.rar", {200, "unit 0"});
    server.answer(Base + "tkdata/288871.rar", {500, "<html>busy</html>"});
    server.answer(Base + "ksdata/288862.rar", {200, "bookmarks"});
    server.answer(Base + "examdata/sub/l1.rar", {200, "picture"});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true, true};

    pass();

    QCOMPARE(m_prompt.questions.value(1),
             QStringLiteral("练习系统2026——演示模块|已更新3/4文件。请重新打开软件！"));
    QCOMPARE(inst.read("tkdata/288871.mxy"), QByteArray("old unit 1"));
    // Not installed: the next start still offers the update.
    QCOMPARE(inst.read("tkdata/288895.mxy"), listBody({Installed}));
    QCOMPARE(m_ends, 1);

    // Next time the server has the file; only what is still missing comes.
    server.answer(Base + "tkdata/288871.rar", {200, "unit 1"});
    server.targets.clear();
    m_prompt.questions.clear();
    pass();

    QCOMPARE(m_prompt.questions.value(1),
             QStringLiteral("练习系统2026——演示模块|已更新1/1文件。请重新打开软件！"));
    QCOMPARE(inst.read("tkdata/288871.mxy"), QByteArray("unit 1"));
    QCOMPARE(inst.read("tkdata/288895.mxy"), list);
    QCOMPARE(server.targets, QStringList({ListPath, ListPath, Base + "tkdata/288871.rar"}));
    QCOMPARE(m_ends, 2);
}

void TstUpdater::namesLeavingTheirFolderAreRefused()
{
    Install inst;
    QStringList lines{"202612130000"};
    const QStringList hostile{
        "..\\..\\evil1.mxy", "\\tmp\\evil2.mxy",           "C:\\evil3.mxy",     "a/../../evil4.mxy",
        "http://x/evil5",    "sub\\..\\..\\..\\evil6.mxy", "%2e%2e\\evil7.mxy",
    };
    for (const QString &name : hostile)
        lines.append(QStringLiteral("K202001010000") + name);
    lines.append(QStringLiteral("K202001010000good01.mxy"));
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody(lines)});
    server.answer(Base + "ksdata/good01.rar", {200, "good"});
    // Answers for every place a careless updater might ask.
    for (const char *p : {"/up/evil1.rar", "/up/pqtnv/evil1.rar", "/tmp/evil2.rar", "/evil4.rar"})
        server.answer(QString::fromLatin1(p), {200, "evil"});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};

    pass();

    QCOMPARE(m_prompt.questions.value(1),
             QStringLiteral("练习系统2026——演示模块|已更新1/1文件。请重新打开软件！"));
    QCOMPARE(inst.read("ksdata/good01.mxy"), QByteArray("good"));
    QVERIFY2(inst.filesNamed("evil").isEmpty(), qPrintable(inst.filesNamed("evil").join(u' ')));
    for (const QString &t : std::as_const(server.targets))
        QVERIFY2(!t.contains(QStringLiteral("evil")), qPrintable(t));
    // Each refused entry is in the run log with its line.
    const QString log = inst.log();
    for (int line = 2; line <= 8; ++line)
        QVERIFY2(log.contains(QStringLiteral("第%1行").arg(line)), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("第9行")));
}

void TstUpdater::programEntriesAreSkipped()
{
    Install inst;
    const QString exe = updater::executableName();
    QVERIFY(inst.write(exe, "running program"));
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody({
                                      "202612130000",
                                      "M202001010000" + exe + ".exe",
                                      "M202001010000" + exe.toUpper() + ".EXE",
                                      "M202001010000yqitpk.rar",
                                      "M202001010000uprun.dll",
                                      "E202001010000sub\\yqitpk.rar",
                                  })});
    for (const QString &p :
         {Base + exe + ".rar", Base + exe.toUpper() + ".rar", Base + "yqitpk.rar",
          Base + "uprun.rar", Base + "examdata/sub/yqitpk.rar"})
        server.answer(p, {200, "program"});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};

    pass();

    QCOMPARE(m_prompt.questions.value(1),
             QStringLiteral("练习系统2026——演示模块|已更新0/0文件。请重新打开软件！"));
    QCOMPARE(server.targets, QStringList({ListPath, ListPath}));
    QCOMPARE(inst.read(exe), QByteArray("running program"));
    QVERIFY(inst.filesNamed("_bak").isEmpty());
    QVERIFY(inst.filesNamed("yqitpk").isEmpty());
    QVERIFY(inst.filesNamed("uprun").isEmpty());
    const QString log = inst.log();
    for (int line = 2; line <= 6; ++line)
        QVERIFY2(log.contains(QStringLiteral("第%1行").arg(line)), qPrintable(log));
    QCOMPARE(m_ends, 1);
}

void TstUpdater::missingFolderIsNotCreated()
{
    Install inst;
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody({"202612130000", "E202001010000nosub\\l1.jpg"})});
    server.answer(Base + "examdata/nosub/l1.rar", {200, "picture"});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};

    pass();

    QCOMPARE(m_prompt.questions.value(1),
             QStringLiteral("练习系统2026——演示模块|已更新0/1文件。请重新打开软件！"));
    QVERIFY(!QFileInfo::exists(inst.path("examdata/nosub")));
    QCOMPARE(inst.read("tkdata/288895.mxy"), listBody({Installed}));
}

void TstUpdater::oversizedListUpdatesNothing()
{
    Install inst;
    QByteArray list = listBody({"202612130000", "K202001010000288862.mxy"});
    list += QByteArray(updatelist::ListLimit, ' ');
    LocalHttpServer server;
    server.answer(ListPath, {200, list});
    server.answer(Base + "ksdata/288862.rar", {200, "bookmarks"});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};

    pass();

    QVERIFY(m_prompt.questions.isEmpty());
    QVERIFY(m_dialog.isVisible());
    QVERIFY(!QFile::exists(inst.path("ksdata/288895.mxy")));
    QVERIFY(!QFile::exists(inst.path("ksdata/288862.mxy")));
    QCOMPARE(m_ends, 0);
}

void TstUpdater::advertFetched()
{
    Install inst;
    app().cfg.ProInfo[12] = QStringLiteral("pres");
    const QByteArray advert =
        gbk::encode(QStringLiteral("新题库上线◎欢迎试用\r\n&HFF\r\nhttp://example.invalid/\r\n"));
    LocalHttpServer server;
    server.answer(QStringLiteral("/up/ad/pres/170100.rar"), {200, advert, 300});
    app().cfg.AdServiceBase = server.base() + u'/';
    int result = -1;
    updater::fetchAdvert([&result](bool ok) { result = ok; });
    QCOMPARE(result, -1); // it does not wait for the answer
    QTRY_COMPARE(result, 1);
    QCOMPARE(inst.read("ksdata/170100.mxy"), advert);
}

void TstUpdater::advertFailureKeepsOldFile_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("declared");
    QTest::newRow("error page") << 404 << QByteArray("<html>missing</html>") << qint64(-1);
    QTest::newRow("cut short") << 200 << QByteArray("half an adv") << qint64(200);
    QTest::newRow("too large") << 200 << QByteArray(200 * 1024, 'a') << qint64(-1);
}

void TstUpdater::advertFailureKeepsOldFile()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(qint64, declared);
    Install inst;
    QVERIFY(inst.write("ksdata/170100.mxy", "old advert"));
    app().cfg.ProInfo[12] = QStringLiteral("pres");
    LocalHttpServer server;
    server.answer(QStringLiteral("/up/ad/pres/170100.rar"), {status, body, 0, declared});
    app().cfg.AdServiceBase = server.base();
    int result = -1;
    updater::fetchAdvert([&result](bool ok) { result = ok; });
    QTRY_COMPARE(result, 0);
    QCOMPARE(inst.read("ksdata/170100.mxy"), QByteArray("old advert"));

    // A folder name that is no plain name asks nothing at all.
    app().cfg.ProInfo[12] = QStringLiteral("..");
    QVERIFY(updater::advertUrl().isEmpty());
}

QTEST_MAIN(TstUpdater)
#include "tst_updater.moc"
