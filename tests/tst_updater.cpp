#include "common/appstate.h"
#include "common/gbk.h"
#include "common/infocode.h"
#include "exercise/installcheck.h"
#include "home/homestate.h"
#include "home/pageheader.h"
#include "common/picturefile.h"
#include "common/safefile.h"
#include "home/updatecheck.h"
#include "home/updatelist.h"
#include "home/servicesettings.h"
#include "home/updater.h"
#include "platform/fakes.h"
#include "platform/realplatform.h"

#include "fileflags.h"
#include "localhttpserver.h"
#include "picturebytes.h"
#include "testwait.h"
#include "updatefixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace platform;

using namespace updatefixture;

Q_DECLARE_METATYPE(updatelist::Place)
Q_DECLARE_METATYPE(updatelist::FileKind)
Q_DECLARE_METATYPE(updater::Outcome)
Q_DECLARE_METATYPE(filelimits::Kind)

namespace {

// Unit 0's step file (three questions of two steps) whose first record is a
// whole record with the given columns set: from column 8 the action code,
// from 86 the text box or other fields, 109 the expected text, 130 the
// dialog tab field.
QByteArray unit0StepsWith(const QMap<int, QString> &columns)
{
    QString record = QStringLiteral("S0001-1").leftJustified(11, u'0') + QStringLiteral("300000");
    record = record.leftJustified(214, u'0');
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        record.replace(it.key() - 1, it.value().size(), it.value());
    QStringList lines = gbk::splitLines(gbk::decode(unitSteps(0, 3)));
    lines[0] = record;
    return listBody(lines);
}

// The update most tests offer: unit 0's tasks and one picture, with lines
// added to the list; the server answers for both files.
struct Offer
{
    QByteArray list;
    QByteArray tasks;
};
Offer offerUnit0AndPicture(LocalHttpServer &server, const QStringList &more = {})
{
    Offer o;
    o.list =
        listBody(QStringList{QStringLiteral("202612130000"), QStringLiteral("D202001010000288870"),
                             QStringLiteral("E202001010000006188.mxy")} +
                 more);
    o.tasks = unitTasks(0, 3, QStringLiteral("（新）"));
    server.answer(ListPath, {200, o.list});
    server.answer(Base + "tkdata/288870.rar", {200, o.tasks});
    server.answer(Base + "examdata/006188.rar", {200, picture()});
    return o;
}

// Whether the installation holds the offer of offerUnit0AndPicture, with
// its version.
bool holdsOffer(const Install &inst, const Offer &offer)
{
    return inst.read("tkdata/288870.mxy") == offer.tasks &&
           inst.read("examdata/006188.mxy") == picture() &&
           inst.read("tkdata/288895.mxy") == offer.list;
}

// A text-style table: ten fonts, twenty colours, eleven lines not read.
QByteArray styleTable(int badLine = 0)
{
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("F宋体");
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("C000128255");
    for (int i = 0; i < 11; ++i)
        lines << QStringLiteral("0");
    if (badLine > 0)
        lines[badLine - 1] = QStringLiteral("C12x000000");
    return listBody(lines);
}

QByteArray utf16(const QString &text, bool bigEndianMark32 = false)
{
    QByteArray bytes = bigEndianMark32 ? QByteArray("\0\0\xFE\xFF", 4) : QByteArray("\xFF\xFE");
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

} // namespace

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
    void damagedInstalledFilesAreReplaced();
    void nothingNewerOnOffer_data();
    void nothingNewerOnOffer();
    void timeOutKeepsEventsRunning();
    void declinedKeepsInstalledList();
    void failedFileChangesNothing();
    void namesLeavingTheirFolderAreRefused();
    void programEntriesAreSkipped();
    void missingFolderIsNotCreated();
    void oversizedListUpdatesNothing();
    void allowList_data();
    void allowList();
    void hostileAnswers_data();
    void hostileAnswers();
    void stagedFilesAreReadByTheirKind_data();
    void stagedFilesAreReadByTheirKind();
    void dataFolderInOtherLettersIsTheSameFolder();
    void dataFolderUnderAnotherNameIsTheSameFolder_data();
    void dataFolderUnderAnotherNameIsTheSameFolder();
    void stagedFileOverItsReadersLimit_data();
    void stagedFileOverItsReadersLimit();
    void newUnitNeedsItsCountInThePaperList();
    void onePixelPictureGoesWithItsPicture_data();
    void onePixelPictureGoesWithItsPicture();
    void sampleBankPassesTheCheck();
    void cancelGivesUpAtOnce_data();
    void cancelGivesUpAtOnce();
    void noOfferWhileAnExerciseIsOpen();
    void refetchedListMustBeNewerToo_data();
    void refetchedListMustBeNewerToo();
    void pendingIntentRefusesTheUpdate_data();
    void pendingIntentRefusesTheUpdate();
    void installStoppedHalfwayIsToldAsWaiting();
    void givenUpInstallIsOfferedAgain_data();
    void givenUpInstallIsOfferedAgain();
    void givenUpInstallMendsNothingThroughALink();
    void givenUpInstallNamesAFileItCannotDate();
    void givenUpInstallOfManyFilesTellsWhatWasDone_data();
    void givenUpInstallOfManyFilesTellsWhatWasDone();
    void damagedInstallIntentPromisesNoReplacement();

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
    auto *network = dynamic_cast<NetworkHttp *>(platform::services().http);
    QVERIFY(network);
    QCOMPARE(network->requestsMade(), 0);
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
    // Changed at the very minute of its listed stamp: not fetched.
    const QByteArray info = inst.read("ver.txt");
    QVERIFY(
        inst.write(QStringLiteral("ver.txt"), info, QDateTime(QDate(2020, 1, 1), QTime(0, 0, 30))));
    const QByteArray list = listBody({
        QStringLiteral("202612130000"),
        QStringLiteral("D202001010000288870"),
        QStringLiteral("E202001010000006188.mxy"),
        QStringLiteral("x202001010000006199.mxy"), // a letter of no kind: still examdata
        QStringLiteral("M202001010000sMenu.sys"),
        QStringLiteral("M202001010000ver.txt"),
        QStringLiteral("K2026"),
    });
    const QByteArray tasks = unitTasks(0, 3, QStringLiteral("（新）"));
    LocalHttpServer server;
    server.answer(ListPath, {200, list});
    server.answer(Base + "tkdata/288870.rar", {200, tasks});
    server.answer(Base + "examdata/006188.rar", {200, picture()});
    server.answer(Base + "examdata/006199.rar", {200, picture()});
    server.answer(Base + "sMenu.rar", {200, menuFile()});
    server.answer(Base + "ver.rar", {200, "changed"});
    app().cfg.UpdateServiceBase = server.base() + u'/';
    m_prompt.answers = {true};

    const updater::Result r = pass();

    QCOMPARE(
        m_prompt.questions,
        QStringList({QStringLiteral("升级软件|题库有新文件，是否要进行升级？"),
                     QStringLiteral("练习系统2026——演示模块|已更新4/4文件。请重新打开软件！")}));
    // The offer asks with the question icon; the notice that follows has none.
    QCOMPARE(m_prompt.icons, (QList<PromptIcon>{PromptIcon::Question, PromptIcon::None}));
    QCOMPARE(r.outcome, updater::Outcome::Updated);
    QVERIFY(!m_dialog.isVisible());
    QCOMPARE(inst.read("tkdata/288870.mxy"), tasks);
    QCOMPARE(inst.read("examdata/006188.mxy"), picture());
    QCOMPARE(inst.read("examdata/006199.mxy"), picture());
    QCOMPARE(inst.read("sMenu.sys"), menuFile());
    QCOMPARE(inst.read("ver.txt"), info);
    // The list is kept in the record folder and installed in the data folder.
    QCOMPARE(inst.read("ksdata/288895.mxy"), list);
    QCOMPARE(inst.read("tkdata/288895.mxy"), list);
    QVERIFY(!server.targets.contains(Base + "ver.rar"));
    QCOMPARE(server.targets.count(ListPath), 2);
    QVERIFY(installcheck::checkInstallation(inst.prog).ok());
    QCOMPARE(m_ends, 1);
}

// An update brings whole new files that owe nothing to the installed ones:
// an installed bank file damaged past any size its reader takes is replaced
// like a sound one (an update is the way to mend a damaged bank).
void TstUpdater::damagedInstalledFilesAreReplaced()
{
    Install inst;
    const QDateTime longAgo(QDate(2019, 1, 1), QTime(8, 0));
    for (const auto &[rel, size] :
         {std::pair{QStringLiteral("tkdata/288870.mxy"), 5LL << 20},
          std::pair{QStringLiteral("examdata/006188.mxy"), 300LL << 20}}) {
        QFile f(inst.path(rel));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(size));
        QVERIFY(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    LocalHttpServer server;
    const auto [list, tasks] = offerUnit0AndPicture(server, {QStringLiteral("K2026")});
    app().cfg.UpdateServiceBase = server.base() + u'/';
    m_prompt.answers = {true};

    const updater::Result r = pass();

    QCOMPARE(r.outcome, updater::Outcome::Updated);
    QCOMPARE(inst.read("tkdata/288870.mxy"), tasks);
    QCOMPARE(inst.read("examdata/006188.mxy"), picture());
    QCOMPARE(inst.read("tkdata/288895.mxy"), list);
}

void TstUpdater::nothingNewerOnOffer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<updater::Outcome>("outcome");
    using updater::Outcome;
    const QByteArray entry = "\r\nK202001010000288862.mxy\r\n";
    // Only a version list says the bank is current; any other answer is a
    // check that failed.
    QTest::newRow("same version") << 200 << QByteArray("202601010000" + entry) << Outcome::NotNewer;
    QTest::newRow("older version")
        << 200 << QByteArray("202512312359" + entry) << Outcome::NotNewer;
    QTest::newRow("error page") << 404 << QByteArray("<html><body>Not Found</body></html>")
                                << Outcome::Unrecognised;
    QTest::newRow("html page") << 200 << QByteArray("<!DOCTYPE html><html>2026</html>")
                               << Outcome::Unrecognised;
    QTest::newRow("server error") << 500 << QByteArray("2027") << Outcome::Unrecognised;
    // An error page is no list, whatever it holds: not even a newer one.
    QTest::newRow("error page holding a newer list")
        << 404 << QByteArray("202612130000" + entry) << Outcome::Unrecognised;
    QTest::newRow("empty") << 200 << QByteArray() << Outcome::Unrecognised;
    QTest::newRow("short") << 200 << QByteArray("2027") << Outcome::Unrecognised;
    // A service that answers is not "no answer", whatever its text says.
    QTest::newRow("error text from a failing service")
        << 500 << QByteArray("error: database down") << Outcome::Unrecognised;
    QTest::newRow("error text as the list") << 200 << QByteArray("error") << Outcome::Unrecognised;
}

void TstUpdater::nothingNewerOnOffer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(updater::Outcome, outcome);
    Install inst;
    LocalHttpServer server;
    server.answer(ListPath, {status, body});
    server.answer(Base + "ksdata/288862.rar", {200, "bookmarks"});
    app().cfg.UpdateServiceBase = server.base();

    QCOMPARE(pass().outcome, outcome);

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
    // The answer comes far later than the request's limit.
    constexpr int answerMs = 20000;
    server.answer(ListPath, {200, listBody({"202612130000", "K202001010000288862.mxy"}), answerMs});
    app().cfg.UpdateServiceBase = server.base();
    int ticks = 0;
    QTimer beat;
    connect(&beat, &QTimer::timeout, this, [&ticks] { ++ticks; });
    beat.start(100);
    QElapsedTimer clock;
    clock.start();

    pass();

    const qint64 waited = clock.elapsed();
    // The request gives up once more than two whole seconds have passed,
    // long before the answer.
    QVERIFY2(waited >= 2000 && waited < answerMs / 2, qPrintable(QString::number(waited)));
    // The window kept working all along: a wait that ran no events would
    // let the beat tick once at most, a busy machine only makes it late.
    QVERIFY2(ticks >= int(waited / 1000), qPrintable(QString::number(ticks)));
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

void TstUpdater::failedFileChangesNothing()
{
    Install inst;
    const QByteArray oldUnit0 = inst.read("tkdata/288870.mxy");
    const QByteArray oldUnit1 = inst.read("tkdata/288871.mxy");
    const QByteArray list = listBody({
        "202612130000",
        "D202001010000288870",
        "D202001010000288871",
        "E202001010000006188.mxy",
    });
    const QByteArray unit0 = unitTasks(0, 3, QStringLiteral("（新）"));
    const QByteArray unit1 = unitTasks(1, 2, QStringLiteral("（新）"));
    LocalHttpServer server;
    server.answer(ListPath, {200, list});
    server.answer(Base + "tkdata/288870.rar", {200, unit0});
    server.answer(Base + "tkdata/288871.rar", {500, "<html>busy</html>"});
    server.answer(Base + "examdata/006188.rar", {200, picture()});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true, true};

    QCOMPARE(pass().outcome, updater::Outcome::Refused);

    // Nothing of the set is installed, and the candidate is told why; the
    // program goes on, and the next check offers the update again.
    QCOMPARE(m_prompt.questions.value(1),
             QStringLiteral("练习系统2026——演示模块|题库没有升级，原有文件都未改动。"
                            "以下文件不能使用：\r\n288871.mxy：服务器答复500"));
    QCOMPARE(inst.read("tkdata/288870.mxy"), oldUnit0);
    QCOMPARE(inst.read("tkdata/288871.mxy"), oldUnit1);
    QVERIFY(!QFile::exists(inst.path("examdata/006188.mxy")));
    QCOMPARE(inst.read("tkdata/288895.mxy"), listBody({Installed}));
    QCOMPARE(m_ends, 0);

    // Next time the server has the file: the whole set comes.
    server.answer(Base + "tkdata/288871.rar", {200, unit1});
    server.targets.clear();
    m_prompt.questions.clear();
    QCOMPARE(pass().outcome, updater::Outcome::Updated);

    QCOMPARE(m_prompt.questions.value(1),
             QStringLiteral("练习系统2026——演示模块|已更新3/3文件。请重新打开软件！"));
    QCOMPARE(inst.read("tkdata/288870.mxy"), unit0);
    QCOMPARE(inst.read("tkdata/288871.mxy"), unit1);
    QCOMPARE(inst.read("tkdata/288895.mxy"), list);
    QCOMPARE(m_ends, 1);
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
        lines.append(QStringLiteral("E202001010000") + name);
    lines.append(QStringLiteral("E202001010000006188.mxy"));
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody(lines)});
    server.answer(Base + "examdata/006188.rar", {200, picture()});
    // Answers for every place a careless updater might ask.
    for (const char *p : {"/up/evil1.rar", "/up/pqtnv/evil1.rar", "/tmp/evil2.rar", "/evil4.rar"})
        server.answer(QString::fromLatin1(p), {200, "evil"});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};

    pass();

    QCOMPARE(m_prompt.questions.value(1),
             QStringLiteral("练习系统2026——演示模块|已更新1/1文件。请重新打开软件！"));
    QCOMPARE(inst.read("examdata/006188.mxy"), picture());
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

    // A subfolder is no place of the bank's files: not asked for, no folder
    // made.
    QCOMPARE(m_prompt.questions.value(1),
             QStringLiteral("练习系统2026——演示模块|已更新0/0文件。请重新打开软件！"));
    QVERIFY(!QFileInfo::exists(inst.path("examdata/nosub")));
    QVERIFY(!server.targets.contains(Base + "examdata/nosub/l1.rar"));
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

void TstUpdater::allowList_data()
{
    using updatelist::FileKind;
    using updatelist::Place;
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");
    QTest::newRow("unit steps") << Place::Data << "288820.mxy" << FileKind::SetFile;
    QTest::newRow("unit tasks") << Place::Data << "288889.mxy" << FileKind::SetFile;
    QTest::newRow("paper set") << Place::Data << "288800.MXY" << FileKind::SetFile;
    QTest::newRow("no set 40") << Place::Data << "288840.mxy" << FileKind::None;
    QTest::newRow("step texts") << Place::Data << "288890.mxy" << FileKind::StepTexts;
    QTest::newRow("paper list") << Place::Data << "288891.mxy" << FileKind::PaperList;
    QTest::newRow("tab table") << Place::Data << "288906.mxy" << FileKind::Table;
    QTest::newRow("screen") << Place::Data << "300012.mxy" << FileKind::Picture;
    QTest::newRow("skin") << Place::Data << "l20069.mxy" << FileKind::Picture;
    QTest::newRow("hand") << Place::Data << "9l0015.mxy" << FileKind::Picture;
    QTest::newRow("skin at one pixel") << Place::Data << "l20069_1x.mxy" << FileKind::Picture;
    QTest::newRow("log-on at one pixel") << Place::Data << "9L0056_1X.MXY" << FileKind::Picture;
    QTest::newRow("skin at two pixels") << Place::Data << "l20069_2x.mxy" << FileKind::None;
    QTest::newRow("one pixel twice") << Place::Data << "l20069_1x_1x.mxy" << FileKind::None;
    QTest::newRow("set file at one pixel") << Place::Data << "288820_1x.mxy" << FileKind::None;
    QTest::newRow("help page") << Place::Data << "l38182.mxy" << FileKind::HelpPage;
    QTest::newRow("first-run flag") << Place::Data << "288892.mxy" << FileKind::None;
    QTest::newRow("installed version") << Place::Data << "288895.mxy" << FileKind::None;
    QTest::newRow("module number") << Place::Data << "288899.mxy" << FileKind::None;
    QTest::newRow("module information") << Place::Data << "288901.mxy" << FileKind::None;
    QTest::newRow("data settings") << Place::Data << "examsim.ini" << FileKind::None;
    QTest::newRow("picture as text") << Place::Data << "300012.txt" << FileKind::None;
    QTest::newRow("ribbon") << Place::Exam << "006188.mxy" << FileKind::Picture;
    QTest::newRow("panel") << Place::Exam << "00860600.mxy" << FileKind::Picture;
    QTest::newRow("ribbon at one pixel") << Place::Exam << "006188_1x.mxy" << FileKind::Picture;
    QTest::newRow("exam subfolder") << Place::Exam << "sub\\006188.mxy" << FileKind::None;
    QTest::newRow("exam library") << Place::Exam << "006188.so" << FileKind::None;
    QTest::newRow("information") << Place::Program << "ver.txt" << FileKind::ProgramInfo;
    QTest::newRow("menu") << Place::Program << "sMenu.sys" << FileKind::MenuFile;
    QTest::newRow("cursor") << Place::Program << "ico07.CUR" << FileKind::Cursor;
    QTest::newRow("settings") << Place::Program << "examsim.ini" << FileKind::None;
    QTest::newRow("qt configuration") << Place::Program << "qt.conf" << FileKind::None;
    QTest::newRow("library") << Place::Program << "libQt6Core.so.6" << FileKind::None;
    QTest::newRow("windows library") << Place::Program << "ver.dll" << FileKind::None;
    QTest::newRow("script") << Place::Program << "start.sh" << FileKind::None;
    QTest::newRow("program") << Place::Program << "examsim" << FileKind::None;
    QTest::newRow("bank file in the program folder")
        << Place::Program << "288820.mxy" << FileKind::None;
    QTest::newRow("records") << Place::Records << "288893.mxy" << FileKind::None;
    QTest::newRow("bookmarks") << Place::Records << "288862.mxy" << FileKind::None;
}

void TstUpdater::allowList()
{
    QFETCH(updatelist::Place, place);
    QFETCH(QString, name);
    QFETCH(updatelist::FileKind, kind);
    QCOMPARE(updatelist::kindOf(place, name), kind);
}

namespace {

enum class Hostile {
    Settings,
    QtConfiguration,
    ProgramsAndScripts,
    Records,
    WebPageStepFile,
    WebPageList,
    BadGatewayList,
    EndlessList,
    EndlessFile,
    FileCutShort,
    ChunkCutShort,
    RedirectedList,
    RedirectedFile,
    ListedTwice,
    GatewayTextMenu,
    Utf16Table,
    CloseFramedPicture,
    CutPicture,
};

} // namespace

void TstUpdater::hostileAnswers_data()
{
    QTest::addColumn<int>("hostile");
    QTest::addColumn<updater::Outcome>("outcome");
    QTest::addColumn<QString>("refused");
    using updater::Outcome;
    QTest::newRow("program-folder settings") << int(Hostile::Settings) << Outcome::Updated << "";
    QTest::newRow("Qt configuration") << int(Hostile::QtConfiguration) << Outcome::Updated << "";
    QTest::newRow("programs and scripts")
        << int(Hostile::ProgramsAndScripts) << Outcome::Updated << "";
    QTest::newRow("records") << int(Hostile::Records) << Outcome::Updated << "";
    QTest::newRow("web page for a step file")
        << int(Hostile::WebPageStepFile) << Outcome::Refused << "288820.mxy：是网页，不是题库文件";
    QTest::newRow("web page for the paper list")
        << int(Hostile::WebPageList) << Outcome::Refused << "288891.mxy：是网页，不是题库文件";
    QTest::newRow("bad gateway for the paper list")
        << int(Hostile::BadGatewayList) << Outcome::Refused
        << "288891.mxy：已损坏：第2行没有写明各单元的题数";
    QTest::newRow("endless list") << int(Hostile::EndlessList) << Outcome::Unrecognised << "";
    QTest::newRow("endless file") << int(Hostile::EndlessFile) << Outcome::Refused
                                  << "288870.mxy：文件过大";
    QTest::newRow("file cut short")
        << int(Hostile::FileCutShort) << Outcome::Refused << "288870.mxy：下载不完整";
    QTest::newRow("chunk cut short")
        << int(Hostile::ChunkCutShort) << Outcome::Refused << "288870.mxy：下载不完整";
    QTest::newRow("list redirected to another host")
        << int(Hostile::RedirectedList) << Outcome::Unrecognised << "";
    QTest::newRow("file redirected to another host")
        << int(Hostile::RedirectedFile) << Outcome::Refused << "288870.mxy：服务器答复302";
    QTest::newRow("one file listed twice, answered differently")
        << int(Hostile::ListedTwice) << Outcome::Refused
        << "288820.MXY：升级列表第2行和第3行是同一个文件";
    QTest::newRow("gateway text before a page, as the menu file")
        << int(Hostile::GatewayTextMenu) << Outcome::Refused << "sMenu.sys：是网页，不是题库文件";
    QTest::newRow("UTF-16 page as the text-style table")
        << int(Hostile::Utf16Table) << Outcome::Refused
        << "288905.mxy：是UTF-16或UTF-32编码的文字，不是题库文件";
    QTest::newRow("half a picture, ended by the connection's close")
        << int(Hostile::CloseFramedPicture) << Outcome::Refused
        << "006188.mxy：下载不完整（服务器没有告知文件长度，无法确认文件完整）";
    QTest::newRow("half a picture, whole as far as the transfer says")
        << int(Hostile::CutPicture) << Outcome::Refused
        << "006188.mxy：不是可用的图片（图片不完整（文件在图片结束之前就结束了））";
}

void TstUpdater::hostileAnswers()
{
    QFETCH(int, hostile);
    QFETCH(updater::Outcome, outcome);
    QFETCH(QString, refused);
    Install inst;
    LocalHttpServer server;
    LocalHttpServer elsewhere;
    app().cfg.UpdateServiceBase = server.base();
    const QMap<QString, QByteArray> before = inst.snapshot();
    const QByteArray takeover = "[services]\r\nupdate=http://attacker.invalid/\r\n";
    const QByteArray goodTasks = unitTasks(0, 3, QStringLiteral("（新）"));
    QStringList entries;
    LocalHttpServer::Answer a;
    switch (Hostile(hostile)) {
    case Hostile::Settings:
        entries << "M202001010000examsim.ini"
                << "D202001010000examsim.ini";
        server.answer(Base + "examsim.rar", {200, takeover});
        server.answer(Base + "tkdata/examsim.rar", {200, takeover});
        break;
    case Hostile::QtConfiguration:
        entries << "M202001010000qt.conf";
        server.answer(Base + "qt.rar", {200, "[Paths]\r\nPlugins=/nowhere\r\n"});
        break;
    case Hostile::ProgramsAndScripts:
        entries << "M202001010000libexamsim.so"
                << "M202001010000examsim.dll"
                << "M202001010000start.sh"
                << "E202001010000run.bat"
                << "D202001010000helper.exe";
        for (const char *p : {"libexamsim.rar", "examsim.rar", "start.rar", "examdata/run.rar",
                              "tkdata/helper.rar"})
            server.answer(Base + QLatin1String(p), {200, "#!/bin/sh\nrm -rf ~\n"});
        break;
    case Hostile::Records:
        entries << "K202001010000288893.mxy";
        server.answer(Base + "ksdata/288893.rar", {200, "FFF\r\nFF\r\n"});
        break;
    case Hostile::WebPageStepFile:
        entries << "D202001010000288870"
                << "D202001010000288820";
        server.answer(Base + "tkdata/288870.rar", {200, goodTasks});
        server.answer(Base + "tkdata/288820.rar",
                      {200, "<!DOCTYPE html>\r\n<html><body>502 Bad Gateway</body></html>"});
        break;
    case Hostile::WebPageList:
        entries << "D202001010000288891";
        server.answer(Base + "tkdata/288891.rar",
                      {200, "\r\n<html><head><title>502 Bad Gateway</title></head></html>"});
        break;
    case Hostile::BadGatewayList:
        entries << "D202001010000288891";
        server.answer(Base + "tkdata/288891.rar", {200, "502 Bad Gateway"});
        break;
    case Hostile::EndlessList:
        a = {200, listBody({"202612130000", "D202001010000288870"})};
        a.endless = true;
        server.answer(ListPath, a);
        break;
    case Hostile::EndlessFile:
        entries << "D202001010000288870";
        a = {200, goodTasks};
        a.endless = true;
        server.answer(Base + "tkdata/288870.rar", a);
        break;
    case Hostile::FileCutShort:
        entries << "D202001010000288870";
        server.answer(Base + "tkdata/288870.rar", {200, goodTasks, 0, goodTasks.size() + 50});
        break;
    case Hostile::ChunkCutShort:
        entries << "D202001010000288870";
        a = {200, goodTasks};
        a.chunked = true;
        a.cutChunk = true;
        a.closeDelayMs = 100;
        server.answer(Base + "tkdata/288870.rar", a);
        break;
    case Hostile::RedirectedList:
        a = {302, "moved"};
        a.location = (elsewhere.base() + ListPath).toLatin1();
        server.answer(ListPath, a);
        elsewhere.answer(ListPath, {200, listBody({"202612130000", "D202001010000288870"})});
        elsewhere.answer(Base + "tkdata/288870.rar", {200, goodTasks});
        break;
    case Hostile::RedirectedFile:
        entries << "D202001010000288870";
        a = {302, "moved"};
        a.location = (elsewhere.base() + Base + "tkdata/288870.rar").toLatin1();
        server.answer(Base + "tkdata/288870.rar", a);
        elsewhere.answer(Base + "tkdata/288870.rar", {200, goodTasks});
        break;
    case Hostile::ListedTwice:
        // Both names are the one local step file of unit 0, fetched from
        // one address; the second fetch brings a file cut to one question.
        entries << "D202001010000288820"
                << "D202001010000288820.MXY";
        server.answerOnce(Base + "tkdata/288820.rar", {200, unitSteps(0, 3)});
        server.answer(Base + "tkdata/288820.rar", {200, unitSteps(0, 1)});
        break;
    case Hostile::GatewayTextMenu:
        entries << "M202001010000sMenu.sys";
        server.answer(Base + "sMenu.rar",
                      {200, "502 Bad Gateway\r\n\r\n<html><head><title>502 Bad Gateway</title>"
                            "</head><body><center><h1>502 Bad Gateway</h1></center></body>"
                            "</html>\r\n"});
        break;
    case Hostile::Utf16Table: {
        entries << "D202001010000288905";
        const QString page = QStringLiteral("<html><body>502 Bad Gateway</body></html>\r\n");
        QByteArray utf16("\xFF\xFE");
        utf16.append(reinterpret_cast<const char *>(page.utf16()), page.size() * 2);
        server.answer(Base + "tkdata/288905.rar", {200, utf16});
        break;
    }
    case Hostile::CloseFramedPicture:
        entries << "E202001010000006188.mxy";
        a = {200, jpegPicture().left(jpegPicture().size() / 2)};
        a.omitLength = true;
        server.answer(Base + "examdata/006188.rar", a);
        break;
    case Hostile::CutPicture:
        entries << "E202001010000006188.mxy";
        server.answer(Base + "examdata/006188.rar",
                      {200, jpegPicture().left(jpegPicture().size() / 2)});
        break;
    }
    if (Hostile(hostile) != Hostile::EndlessList && Hostile(hostile) != Hostile::RedirectedList)
        server.answer(ListPath, {200, listBody(QStringList{"202612130000"} + entries)});
    m_prompt.answers = {true};

    const updater::Result r = pass();

    QCOMPARE(r.outcome, outcome);
    QCOMPARE(r.refused.join(u'|'), refused);
    if (!refused.isEmpty()) {
        QVERIFY2(m_prompt.questions.value(1).endsWith(QStringLiteral("：\r\n") + refused),
                 qPrintable(m_prompt.questions.join(u'\n')));
    }
    // Only the pass's own files changed: the fetched list, the installed
    // list after a pass that refused every entry, and the run log.
    const QMap<QString, QByteArray> after = inst.snapshot();
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed.append(it.key());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changed.append(it.key());
    }
    changed.removeAll(QStringLiteral("ksdata/288895.mxy"));
    changed.removeAll(QStringLiteral("ksdata/run.txt"));
    if (r.outcome == updater::Outcome::Updated)
        changed.removeAll(QStringLiteral("tkdata/288895.mxy"));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u' ')));
    QVERIFY(installcheck::checkInstallation(inst.prog).ok());
    QCOMPARE(inst.read("ksdata/288893.mxy"), Install::progress());
    // Nothing outside the bank's kinds was even asked for, nothing of the
    // other host, and no connection stays open.
    for (const QString &t : std::as_const(server.targets))
        QVERIFY2(t == ListPath || t.contains(QStringLiteral("/tkdata/28887")) ||
                     t.contains(QStringLiteral("/tkdata/28882")) ||
                     t.contains(QStringLiteral("/tkdata/28889")) ||
                     t.contains(QStringLiteral("/tkdata/28890")) || t == Base + "sMenu.rar" ||
                     t == Base + "examdata/006188.rar",
                 qPrintable(t));
    // Each listed file was asked for once.
    QStringList asked = server.targets;
    asked.removeDuplicates();
    QCOMPARE(server.targets.size() - server.targets.count(ListPath),
             asked.size() - int(asked.contains(ListPath)));
    QVERIFY(elsewhere.targets.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);
    QCOMPARE(elsewhere.openConnections(), 0);
}

void TstUpdater::stagedFilesAreReadByTheirKind_data()
{
    using updatelist::FileKind;
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("refused");
    const QByteArray html = "  <html><body>404</body></html>";
    QTest::newRow("picture") << FileKind::Picture << "006188.mxy" << picture() << "";
    QTest::newRow("picture cut") << FileKind::Picture << "006188.mxy" << picture().left(40)
                                 << "不是可用的图片";
    QTest::newRow("picture as page")
        << FileKind::Picture << "006188.mxy" << html << "是网页，不是题库文件";
    QTest::newRow("empty") << FileKind::Table << "288905.mxy" << QByteArray() << "是空文件";
    QTest::newRow("blank table") << FileKind::Table << "288905.mxy" << QByteArray("\r\n \r\n")
                                 << "没有内容";
    QTest::newRow("menu as page") << FileKind::MenuFile << "sMenu.sys"
                                  << QByteArray("<?xml version=\"1.0\"?><error/>")
                                  << "是网页，不是题库文件";
    QTest::newRow("help page") << FileKind::HelpPage << "l38180.mxy" << html << "";
    QTest::newRow("cursor as text")
        << FileKind::Cursor << "ico01.CUR" << QByteArray("cursor") << "不是可用的光标文件";
    QTest::newRow("cursor") << FileKind::Cursor << "ico01.CUR" << picture() << "";
    QTest::newRow("unit steps too short") << FileKind::SetFile << "288820.mxy" << unitSteps(0, 2)
                                          << "不完整：题目共有6步，文件只有4行";
    QTest::newRow("unit tasks without step counts")
        << FileKind::SetFile << "288870.mxy" << listBody({"0001第一题"})
        << "已损坏：第1行没有写明题目的步数";
    QTest::newRow("new unit without its tasks")
        << FileKind::SetFile << "288822.mxy" << unitSteps(2, 2) << "不存在";
    QTest::newRow("program information, other folder")
        << FileKind::ProgramInfo << "ver.txt" << listBody({"演示", "演示文稿", "other"})
        << "换了题库文件夹";
    QTest::newRow("program information")
        << FileKind::ProgramInfo << "ver.txt" << listBody({"演示", "演示文稿", "tkdata"}) << "";
    QTest::newRow("program information, the data folder in other letters")
        << FileKind::ProgramInfo << "ver.txt" << listBody({"演示", "演示文稿", "TkData"}) << "";
    QTest::newRow("program information, a folder named like the data folder")
        << FileKind::ProgramInfo << "ver.txt" << listBody({"演示", "演示文稿", "tkdata2"})
        << "换了题库文件夹";
    // The paper list as the start-up check reads it, beside the bank's two
    // units.
    QTest::newRow("paper list without counts")
        << FileKind::PaperList << "288891.mxy" << listBody({"0102", "xx"})
        << "已损坏：第2行没有写明各单元的题数";
    QTest::newRow("paper list for fewer units than the bank")
        << FileKind::PaperList << "288891.mxy" << listBody({"05", "12"})
        << "已损坏：第2行只写明了1个单元的题数，题库有2个单元";
    QTest::newRow("paper list") << FileKind::PaperList << "288891.mxy"
                                << listBody({"0102", "0302", "00010002"}) << "";
    // Each text kind as its own reader needs it.
    QTest::newRow("menu file") << FileKind::MenuFile << "sMenu.sys" << menuFile() << "";
    QTest::newRow("menu file of one block")
        << FileKind::MenuFile << "sMenu.sys" << menuFile().left(menuFile().size() / 4)
        << "不完整：只有135行，菜单文件应有540行";
    QTest::newRow("style table") << FileKind::Table << "288905.mxy" << styleTable() << "";
    QTest::newRow("style table with a damaged colour")
        << FileKind::Table << "288905.mxy" << styleTable(12) << "已损坏：第12行不是颜色";
    QTest::newRow("style table of fonts only")
        << FileKind::Table << "288905.mxy" << listBody({"F宋体", "F黑体"})
        << "不完整：只有2行，文字格式表要用到前30行";
    QTest::newRow("steps typing a text the step texts lack")
        << FileKind::SetFile << "288820.mxy"
        << unit0StepsWith({{8, "0020"}, {86, "01000"}, {109, "005"}})
        << "288890.mxy：不完整：只有1行，288820.mxy第1行用到第5行";
    QTest::newRow("steps typing the one step text")
        << FileKind::SetFile << "288820.mxy"
        << unit0StepsWith({{8, "0020"}, {86, "01000"}, {109, "001"}}) << "";
    QTest::newRow("steps of a dialog whose tab line is missing")
        << FileKind::SetFile << "288820.mxy" << unit0StepsWith({{130, "XB121"}})
        << "288906.mxy：第2行没有写明选项卡的个数（288820.mxy第1行用到它）";
    QTest::newRow("page markup after a line of text")
        << FileKind::SetFile << "288870.mxy"
        << QByteArray("0001022 Bad Gateway\r\n<BODY>error</BODY>\r\n") << "是网页，不是题库文件";
    QTest::newRow("NUL bytes") << FileKind::SetFile << "288870.mxy"
                               << QByteArray("000102\0\0\0\r\n", 11) << "含有空字符";
    QTest::newRow("UTF-32 text") << FileKind::StepTexts << "288890.mxy"
                                 << utf16(QStringLiteral("001文字"), true)
                                 << "是UTF-16或UTF-32编码";
    QTest::newRow("help page as plain text")
        << FileKind::HelpPage << "l38180.mxy" << QByteArray("502 Bad Gateway")
        << "不是网页，帮助页面须是网页";
    QTest::newRow("help page in UTF-16")
        << FileKind::HelpPage << "l38180.mxy"
        << utf16(QStringLiteral("<html><body>帮助</body></html>")) << "";
    QTest::newRow("JPEG") << FileKind::Picture << "006188.mxy" << jpegPicture() << "";
    // A picture is whole when it reaches the end its format marks; what
    // follows that end (a line end, padding) is no part of it. A GIF ends
    // with its trailer, and only a walk over its blocks finds it.
    const QByteArray gif = gifPicture();
    const QString cut = QStringLiteral("不是可用的图片（图片不完整");
    const qsizetype comment = gif.indexOf("a;b") - 3; // the comment's introducer
    QTest::newRow("GIF") << FileKind::Picture << "006188.mxy" << gif << "";
    QTest::newRow("GIF, CR LF after its trailer")
        << FileKind::Picture << "006188.mxy" << gif + "\r\n"
        << "";
    QTest::newRow("GIF, NUL padding after its trailer")
        << FileKind::Picture << "006188.mxy" << gif + QByteArray(512 - gif.size(), '\0') << "";
    QTest::newRow("PNG, CR LF after its end")
        << FileKind::Picture << "006188.mxy" << picture() + "\r\n"
        << "";
    QTest::newRow("JPEG, NUL padding after its end")
        << FileKind::Picture << "006188.mxy" << jpegPicture() + QByteArray(100, '\0') << "";
    QTest::newRow("GIF cut inside its image's last data sub-block")
        << FileKind::Picture << "006188.mxy" << gif.left(comment - 3) << cut;
    QTest::newRow("GIF cut inside its image's first data sub-block")
        << FileKind::Picture << "006188.mxy" << gif.left(comment - 9) << cut;
    // Its last byte is the trailer's value, inside the comment's data.
    QTest::newRow("GIF cut inside its comment, on a \";\"")
        << FileKind::Picture << "006188.mxy" << gif.left(comment + 5) << cut;
    QTest::newRow("GIF cut before its comment's terminator")
        << FileKind::Picture << "006188.mxy" << gif.left(comment + 6) << cut;
    QTest::newRow("GIF cut between its blocks, before the trailer")
        << FileKind::Picture << "006188.mxy" << gif.chopped(1) << cut;
    QTest::newRow("GIF without its trailer, a line end in its place")
        << FileKind::Picture << "006188.mxy" << gif.chopped(1) + "\r\n"
        << "不是可用的图片（图片已损坏";
    QTest::newRow("GIF with a block of no kind before its trailer")
        << FileKind::Picture << "006188.mxy" << QByteArray(gif).insert(comment, '\x2a')
        << "不是可用的图片（图片已损坏";
}

void TstUpdater::stagedFileOverItsReadersLimit_data()
{
    using filelimits::Kind;
    using updatelist::FileKind;
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("reader"); // the limit the program reads it with
    QTest::newRow("unit steps") << FileKind::SetFile << "288820.mxy" << Kind::StepFile;
    QTest::newRow("set steps") << FileKind::SetFile << "288839.mxy" << Kind::StepFile;
    QTest::newRow("unit tasks") << FileKind::SetFile << "288870.mxy" << Kind::TaskFile;
    QTest::newRow("set tasks") << FileKind::SetFile << "288850.mxy" << Kind::TaskFile;
    QTest::newRow("step texts") << FileKind::StepTexts << "288890.mxy" << Kind::StepTexts;
    QTest::newRow("paper list") << FileKind::PaperList << "288891.mxy" << Kind::PaperList;
    QTest::newRow("tab table") << FileKind::Table << "288906.mxy" << Kind::Table;
    QTest::newRow("picture") << FileKind::Picture << "006188.mxy" << Kind::Picture;
    QTest::newRow("help page") << FileKind::HelpPage << "l38180.mxy" << Kind::HelpPage;
    QTest::newRow("program information") << FileKind::ProgramInfo << "ver.txt" << Kind::ProgramInfo;
    QTest::newRow("menu file") << FileKind::MenuFile << "sMenu.sys" << Kind::MenuFile;
    QTest::newRow("cursor") << FileKind::Cursor << "ico01.CUR" << Kind::Cursor;
}

// A download one byte larger than the program's reader of its kind takes is
// refused by the check for its size, as the reader would refuse it: an
// update never installs a file the next start calls damaged.
void TstUpdater::stagedFileOverItsReadersLimit()
{
    QFETCH(updatelist::FileKind, kind);
    QFETCH(QString, name);
    QFETCH(filelimits::Kind, reader);
    QTemporaryDir staging;
    const QString staged = staging.filePath(name);
    const qint64 size = filelimits::maxBytes(reader) + 1;
    {
        QFile f(staged);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size)); // sparse: nothing of it is read
    }
    const QString why =
        updatecheck::refusalOf({kind, name, staged, QString()}, QStringLiteral("tkdata"));
    QCOMPARE(why, filelimits::tooLarge(size, reader));
}

void TstUpdater::stagedFilesAreReadByTheirKind()
{
    QFETCH(updatelist::FileKind, kind);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, refused);
    Install inst;
    QTemporaryDir staging;
    const QString staged = staging.filePath(name);
    QFile f(staged);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    const QString folder = kind == updatelist::FileKind::Picture ? QStringLiteral("examdata/")
                           : kind == updatelist::FileKind::ProgramInfo ||
                                   kind == updatelist::FileKind::MenuFile ||
                                   kind == updatelist::FileKind::Cursor
                               ? QString()
                               : QStringLiteral("tkdata/");
    const QStringList why = updatecheck::refusals({{kind, name, staged, inst.path(folder + name)}},
                                                  app().cfg.DataDir, QStringLiteral("tkdata"));
    if (refused.isEmpty()) {
        QVERIFY2(why.isEmpty(), qPrintable(why.join(u'|')));
    } else {
        // Refused for this reason (a new unit is refused for its missing
        // files and for the paper list that does not count it; a file
        // that the staged one reads is named by its own name).
        QVERIFY(!why.isEmpty());
        const bool named = std::any_of(why.begin(), why.end(), [&](const QString &w) {
            return w.startsWith(name + QStringLiteral("：") + refused) ||
                   w.contains(QStringLiteral("：") + refused) || w.startsWith(refused);
        });
        QVERIFY2(named, qPrintable(why.join(u'|')));
    }
}

// Folders of the bank are looked up without regard to case, so a program
// information file that names the data folder in other letters names the
// same folder: the update installs it, and the next start finds its bank in
// the folder that is there.
void TstUpdater::dataFolderInOtherLettersIsTheSameFolder()
{
    Install inst;
    QList<QByteArray> lines = inst.read("ver.txt").split('\n');
    QCOMPARE(infocode::decodeLine(lines.value(2).chopped(1)), QStringLiteral("tkdata"));
    lines[2] = infocode::encodeLine(QStringLiteral("TKDATA")) + '\r';
    const QByteArray info = lines.join('\n');
    const QByteArray tasks = unitTasks(0, 3, QStringLiteral("（新）"));
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody({QStringLiteral("202612130000"),
                                            QStringLiteral("M202001010000ver.txt"),
                                            QStringLiteral("D202001010000288870")})});
    server.answer(Base + "ver.rar", {200, info});
    server.answer(Base + "tkdata/288870.rar", {200, tasks});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};

    const updater::Result r = pass();

    QVERIFY2(r.refused.isEmpty(), qPrintable(r.refused.join(u'|')));
    QCOMPARE(r.outcome, updater::Outcome::Updated);
    QCOMPARE(inst.read("ver.txt"), info);
    QCOMPARE(inst.read("tkdata/288870.mxy"), tasks);
    QVERIFY(!QFileInfo::exists(inst.path("TKDATA")));
    installcheck::Problem trouble;
    QCOMPARE(installcheck::dataFolderOf(inst.prog, &trouble), inst.path("tkdata/"));
    const installcheck::Problem start = installcheck::checkInstallation(inst.prog);
    QVERIFY2(start.ok(), qPrintable(start.kind + start.file + start.what));
}

void TstUpdater::dataFolderUnderAnotherNameIsTheSameFolder_data()
{
    // The data folder as the settings name it, relative to the root; the
    // program folder is "prog" and a link beside it leads there.
    QTest::addColumn<QString>("dataDir");
    QTest::newRow("through a link to the program folder") << "program-link/tkdata/";
    QTest::newRow("dots and trailing separators") << "prog/examdata/../tkdata//";
}

// The data folder named by another path than the program folder's own is
// the same folder: the update lands in it, with the new version.
void TstUpdater::dataFolderUnderAnotherNameIsTheSameFolder()
{
    QFETCH(QString, dataDir);
    Install inst;
    QVERIFY(QFile::link(inst.prog, inst.root.filePath(QStringLiteral("program-link"))));
    app().cfg.DataDir = inst.root.filePath(dataDir);
    LocalHttpServer server;
    const Offer offer = offerUnit0AndPicture(server);
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};

    const updater::Result r = pass();

    QVERIFY2(r.refused.isEmpty(), qPrintable(r.refused.join(u'|')));
    QCOMPARE(r.outcome, updater::Outcome::Updated);
    QVERIFY(holdsOffer(inst, offer));
    QVERIFY(!QFileInfo::exists(inst.path(safefile::intentName())));
}

void TstUpdater::newUnitNeedsItsCountInThePaperList()
{
    using updatelist::FileKind;
    Install inst;
    QTemporaryDir staging;
    const auto stage = [&](FileKind kind, const QString &name, const QByteArray &content) {
        QFile f(staging.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return updatecheck::Staged{kind, name, f.fileName(), inst.path("tkdata/" + name)};
    };
    const QList<updatecheck::Staged> unit = {
        stage(FileKind::SetFile, QStringLiteral("288872.mxy"), unitTasks(2, 2)),
        stage(FileKind::SetFile, QStringLiteral("288822.mxy"), unitSteps(2, 2))};
    // The installed list counts two units: the next start would refuse a
    // third, so the update is refused before anything is installed.
    const QStringList why =
        updatecheck::refusals(unit, app().cfg.DataDir, QStringLiteral("tkdata"));
    QCOMPARE(why, QStringList{QStringLiteral(
                      "288891.mxy：已损坏：第2行只写明了2个单元的题数，题库有3个单元")});
    // With a list that counts it, the new unit is taken.
    QList<updatecheck::Staged> withList = unit;
    withList.append(stage(FileKind::PaperList, QStringLiteral("288891.mxy"),
                          listBody({"0103", "030202", "00010002"})));
    QVERIFY2(updatecheck::refusals(withList, app().cfg.DataDir, QStringLiteral("tkdata")).isEmpty(),
             qPrintable(updatecheck::refusals(withList, app().cfg.DataDir, QStringLiteral("tkdata"))
                            .join(u'|')));
}

namespace {

// A picture at two pixels per point as the bank stores it, of one colour.
QByteArray densePicture(Qt::GlobalColor colour, bool namesDensity = true)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    if (namesDensity)
        image.setText(QLatin1String(picturefile::DensityKey), QStringLiteral("2"));
    return picturebytes::encoded(image);
}

// The one-pixel picture made from a picture's file.
QByteArray flatPicture(const QByteArray &denseFile)
{
    QImage dense;
    dense.loadFromData(denseFile, "PNG");
    dense.setDevicePixelRatio(2);
    return picturebytes::encoded(picturefile::onePixelPicture(dense, denseFile));
}

} // namespace

void TstUpdater::onePixelPictureGoesWithItsPicture_data()
{
    // Files of the update, "name=content" (content: "red" or "blue" at two
    // pixels per point; "flat:red", "flat:blue" the one-pixel picture made
    // from it); the installed l20059.mxy is red.
    QTest::addColumn<QStringList>("update");
    QTest::addColumn<QString>("refused"); // the name refused, empty: none
    QTest::newRow("made from the installed picture") << QStringList{"l20059_1x.mxy=flat:red"} << "";
    QTest::newRow("made from another picture")
        << QStringList{"l20059_1x.mxy=flat:blue"} << "l20059_1x.mxy：不是由它所在的图片缩小而来";
    QTest::newRow("with its new picture")
        << QStringList{"l20059.mxy=blue", "l20059_1x.mxy=flat:blue"} << "";
    // What matters is the picture that will be installed beside it.
    QTest::newRow("with a new picture it was not made from")
        << QStringList{"l20059_1x.mxy=flat:red", "l20059.mxy=blue"}
        << "l20059_1x.mxy：不是由它所在的图片缩小而来";
    QTest::newRow("beside no picture")
        << QStringList{"l20059_1x.mxy=flat:red", "l20058_1x.mxy=flat:red"}
        << "l20058_1x.mxy：它所在的图片 l20058.mxy 不可用";
    QTest::newRow("beside a picture of one pixel per point")
        << QStringList{"l20057.mxy=plain", "l20057_1x.mxy=flat:plain"}
        << "l20057_1x.mxy：它所在的图片没有标明更高的像素密度";
}

// An update may bring a one-pixel picture: it is taken only when it was made
// from the picture it will stand beside, new in the update or installed;
// otherwise it would never be shown.
void TstUpdater::onePixelPictureGoesWithItsPicture()
{
    QFETCH(QStringList, update);
    QFETCH(QString, refused);
    Install inst;
    QVERIFY(inst.write(QStringLiteral("tkdata/l20059.mxy"), densePicture(Qt::red)));
    const QMap<QString, QByteArray> contents = {
        {QStringLiteral("red"), densePicture(Qt::red)},
        {QStringLiteral("blue"), densePicture(Qt::blue)},
        {QStringLiteral("plain"), densePicture(Qt::green, false)},
    };
    QTemporaryDir staging;
    QList<updatecheck::Staged> set;
    for (const QString &entry : std::as_const(update)) {
        const QString name = entry.section(u'=', 0, 0);
        const QString what = entry.section(u'=', 1);
        const QByteArray content = what.startsWith(QLatin1String("flat:"))
                                       ? flatPicture(contents.value(what.mid(5)))
                                       : contents.value(what);
        QFile f(staging.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        f.close();
        set.append({updatelist::kindOf(updatelist::Place::Data, name), name, f.fileName(),
                    inst.path(QStringLiteral("tkdata/") + name)});
    }
    const QStringList why = updatecheck::refusals(set, app().cfg.DataDir, QStringLiteral("tkdata"));
    if (refused.isEmpty())
        QVERIFY2(why.isEmpty(), qPrintable(why.join(u'|')));
    else
        QVERIFY2(why.size() == 1 && why.first().startsWith(refused), qPrintable(why.join(u'|')));
}

void TstUpdater::sampleBankPassesTheCheck()
{
    // The bank the build makes, offered whole as an update of itself: every
    // rule above is one a real bank meets.
    const QString bank =
        qEnvironmentVariable("EXAMSIM_BIN_DIR", QCoreApplication::applicationDirPath());
    const QString dataDir = bank + QStringLiteral("/tkdata/");
    QList<updatecheck::Staged> set;
    const auto take = [&set](updatelist::Place place, const QString &folder, int most) {
        const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
        for (const QString &name : names) {
            const updatelist::FileKind kind = updatelist::kindOf(place, name);
            if (kind == updatelist::FileKind::None || most-- == 0)
                continue;
            const QString path = QDir(folder).filePath(name);
            set.append({kind, name, path, path});
        }
    };
    take(updatelist::Place::Data, dataDir, -1);
    take(updatelist::Place::Program, bank, -1);
    // A few of the many ribbon and panel pictures.
    take(updatelist::Place::Exam, bank + QStringLiteral("/examdata"), 20);
    const auto count = [&set](updatelist::FileKind kind) {
        return std::count_if(set.begin(), set.end(),
                             [kind](const updatecheck::Staged &f) { return f.kind == kind; });
    };
    QVERIFY(count(updatelist::FileKind::MenuFile) == 1);
    QVERIFY(count(updatelist::FileKind::Table) == 2);
    QVERIFY(count(updatelist::FileKind::StepTexts) == 1);
    QVERIFY(count(updatelist::FileKind::HelpPage) == 5);
    QVERIFY(count(updatelist::FileKind::SetFile) >= 2);
    app().cfg.DataDir = dataDir;
    const QStringList why = updatecheck::refusals(set, dataDir, QStringLiteral("tkdata"));
    QVERIFY2(why.isEmpty(), qPrintable(why.join(u'\n')));
}

void TstUpdater::cancelGivesUpAtOnce_data()
{
    QTest::addColumn<bool>("endProgram");
    QTest::newRow("cancel button") << false;
    QTest::newRow("program ends") << true;
}

void TstUpdater::cancelGivesUpAtOnce()
{
    QFETCH(bool, endProgram);
    Install inst;
    const QMap<QString, QByteArray> before = inst.snapshot();
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody({"202612130000", "D202001010000288870",
                                            "E202001010000006188.mxy"})});
    server.answer(Base + "tkdata/288870.rar", {200, unitTasks(0, 3, QStringLiteral("（新）"))});
    // The picture takes long to come; an answer without end once it starts.
    constexpr int pictureMs = 20000;
    LocalHttpServer::Answer slow{200, picture(), pictureMs};
    server.answer(Base + "examdata/006188.rar", slow);
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};

    // The candidate watches the progress, then cancels (or the program is
    // ended) while the second file is awaited.
    QString shown;
    bool pageBlocked = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !server.targets.contains(Base + "examdata/006188.rar"))
            return;
        watch.stop();
        shown = box->labelText();
        pageBlocked = box->windowModality() == Qt::ApplicationModal;
        if (endProgram)
            home::endProgram(0);
        else
            QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
    });
    watch.start(20);
    QElapsedTimer clock;
    clock.start();

    const updater::Result r = pass();

    // Given up long before the picture could have come.
    QVERIFY2(clock.elapsed() < pictureMs / 2, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(shown, QStringLiteral("正在升级题库：已下载1/2个文件"));
    QVERIFY(pageBlocked);
    QCOMPARE(r.outcome, endProgram ? updater::Outcome::Abandoned : updater::Outcome::Cancelled);
    QCOMPARE(m_prompt.questions.size(), 1);
    QCOMPARE(m_ends, endProgram ? 1 : 0);
    QVERIFY(!updater::installing());
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);
    // Nothing of the bank changed.
    QMap<QString, QByteArray> after = inst.snapshot();
    after.remove(QStringLiteral("ksdata/288895.mxy"));
    after.remove(QStringLiteral("ksdata/run.txt"));
    QCOMPARE(after, before);
}

void TstUpdater::noOfferWhileAnExerciseIsOpen()
{
    Install inst;
    LocalHttpServer server;
    server.answer(ListPath, {200, listBody({"202612130000", "D202001010000288870"})});
    server.answer(Base + "tkdata/288870.rar", {200, unitTasks(0, 3, QStringLiteral("（新）"))});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};
    QWidget *dialog = &m_dialog;

    const updater::Result r = updater::runPass([dialog] { return dialog; }, [] { return true; });

    QCOMPARE(r.outcome, updater::Outcome::ExerciseOpen);
    QVERIFY(m_prompt.questions.isEmpty());
    QVERIFY(m_dialog.isVisible());
    QVERIFY(!server.targets.contains(Base + "tkdata/288870.rar"));
    QCOMPARE(inst.read("tkdata/288895.mxy"), listBody({Installed}));
    QCOMPARE(m_ends, 0);
}

void TstUpdater::refetchedListMustBeNewerToo_data()
{
    QTest::addColumn<QByteArray>("second");
    const QByteArray entry = "\r\nD202001010000288870\r\n";
    QTest::newRow("same version") << QByteArray(Installed.toLatin1() + entry);
    QTest::newRow("older version") << QByteArray("202512312359" + entry);
    QTest::newRow("no version") << QByteArray("<html>502 Bad Gateway</html>" + entry);
}

void TstUpdater::refetchedListMustBeNewerToo()
{
    // The server offers a newer bank, then sends a list that is not newer
    // when it is fetched as a file.
    QFETCH(QByteArray, second);
    Install inst;
    const QByteArray oldTasks = inst.read("tkdata/288870.mxy");
    LocalHttpServer server;
    server.answerOnce(ListPath, {200, listBody({"202612130000", "D202001010000288870"})});
    server.answer(ListPath, {200, second});
    server.answer(Base + "tkdata/288870.rar", {200, unitTasks(0, 3, QStringLiteral("（新）"))});
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};

    QCOMPARE(pass().outcome, updater::Outcome::ListFailed);

    QVERIFY(m_prompt.questions.isEmpty());
    QVERIFY(m_dialog.isVisible());
    QCOMPARE(server.targets, QStringList({ListPath, ListPath}));
    QCOMPARE(inst.read("tkdata/288870.mxy"), oldTasks);
    QCOMPARE(inst.read("tkdata/288895.mxy"), listBody({Installed}));
    QCOMPARE(m_ends, 0);
}

void TstUpdater::pendingIntentRefusesTheUpdate_data()
{
    QTest::addColumn<QByteArray>("entry"); // the second entry of the pending intent
    QTest::addColumn<QString>("reason");   // part of why it cannot be finished
    QTest::addColumn<bool>("immutableUnit1");
    QTest::newRow("an entry beyond the bank")
        << QByteArray("R\tksdata/288893.mxy.~examsim-XyZ789\tksdata/288893.mxy")
        << QStringLiteral("不在题库文件所在的文件夹中") << false;
    QTest::newRow("a pipe as new file")
        << QByteArray("R\ttkdata/288871.mxy.~examsim-Pipe00\ttkdata/288871.mxy")
        << QStringLiteral("不是普通文件") << false;
    QTest::newRow("an old file that may not be replaced")
        << QByteArray("R\ttkdata/288871.mxy.~examsim-XyZ789\ttkdata/288871.mxy")
        << QStringLiteral("只读") << true;
}

// An install left pending by an earlier run that cannot be finished comes
// before any later one: an update started over it installs nothing, says so
// with the intent and its reason, and leaves the bank and its version.
void TstUpdater::pendingIntentRefusesTheUpdate()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, reason);
    QFETCH(bool, immutableUnit1);
    Install inst;
    const auto unmark = qScopeGuard([&inst] { fileflags::clearAll(inst.root.path()); });
    QVERIFY(inst.write("tkdata/288870.mxy.~examsim-AbC123", "pending unit 0"));
    QVERIFY(inst.write("ksdata/288893.mxy.~examsim-XyZ789", "taken over"));
    QVERIFY(inst.write("tkdata/288871.mxy.~examsim-XyZ789", "pending unit 1"));
    QCOMPARE(::mkfifo(QFile::encodeName(inst.path("tkdata/288871.mxy.~examsim-Pipe00")), 0644), 0);
    QVERIFY(
        inst.write(QStringLiteral("examsim.intent"),
                   "examsim change 1\nR\ttkdata/288870.mxy.~examsim-AbC123\ttkdata/288870.mxy\n" +
                       entry + "\nend\n"));
    if (immutableUnit1 &&
        !fileflags::set(inst.path("tkdata/288871.mxy"), fileflags::Flag::Immutable))
        QSKIP("the system does not let this test mark files");
    LocalHttpServer server;
    const QByteArray list = offerUnit0AndPicture(server).list;
    app().cfg.UpdateServiceBase = server.base();
    m_prompt.answers = {true};
    QMap<QString, QByteArray> before = inst.snapshot();
    before.remove(QStringLiteral("ksdata/288895.mxy")); // the fetched list is kept there
    before.remove(QStringLiteral("ksdata/run.txt"));

    const updater::Result r = pass();

    QCOMPARE(r.outcome, updater::Outcome::Refused);
    QVERIFY(!r.installed);
    const QString told = m_prompt.questions.value(1);
    QVERIFY2(told.contains(QStringLiteral("题库没有升级")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("examsim.intent")), qPrintable(told));
    QVERIFY2(told.contains(reason), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("已更新")), qPrintable(told));
    QMap<QString, QByteArray> after = inst.snapshot();
    after.remove(QStringLiteral("ksdata/288895.mxy"));
    after.remove(QStringLiteral("ksdata/run.txt"));
    QCOMPARE(after, before);
    QCOMPARE(inst.read("tkdata/288895.mxy"), listBody({Installed}));
    QCOMPARE(m_ends, 0);
}

namespace {

// Stops an install halfway where it cannot be put back: once the first new
// file is in place, its folder and the next file's take no more renames.
struct HalfwayStop
{
    static inline QString first;
    static inline QByteArray firstNew;
    static inline QStringList folders;
    static inline bool done = false;
    static void step()
    {
        if (done)
            return;
        QFile f(first);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != firstNew)
            return;
        done = true;
        for (const QString &folder : std::as_const(folders))
            fileflags::set(folder, fileflags::Flag::Immutable);
    }
};

} // namespace

// An install that stopped halfway and could not be put back is recorded:
// part of the files are new, and the next start completes the rest. The
// candidate is told just that, never that the update is done; a start that
// still cannot finish it says which part is done.
void TstUpdater::installStoppedHalfwayIsToldAsWaiting()
{
    Install inst;
    const auto unmark = qScopeGuard([&inst] {
        safefile::setStepHook(nullptr);
        fileflags::clearAll(inst.root.path());
    });
    if (!fileflags::set(inst.path("tkdata"), fileflags::Flag::Immutable) ||
        !fileflags::set(inst.path("tkdata"), fileflags::Flag::Immutable, false))
        QSKIP("the system does not let this test mark files");
    LocalHttpServer server;
    const auto [list, tasks] = offerUnit0AndPicture(server);
    app().cfg.UpdateServiceBase = server.base() + u'/';
    m_prompt.answers = {true};
    HalfwayStop::first = inst.path("tkdata/288870.mxy");
    HalfwayStop::firstNew = tasks;
    HalfwayStop::folders = {inst.path("tkdata"), inst.path("examdata")};
    HalfwayStop::done = false;
    safefile::setStepHook(&HalfwayStop::step);

    const updater::Result r = pass();
    safefile::setStepHook(nullptr);

    QVERIFY(HalfwayStop::done);
    QCOMPARE(r.outcome, updater::Outcome::Waiting);
    QVERIFY(!r.installed);
    const QString told = m_prompt.questions.value(1);
    QVERIFY2(told.contains(QStringLiteral("升级没有全部完成")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("下次启动时会接着完成")), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("已更新")), qPrintable(told));
    QCOMPARE(inst.read("tkdata/288870.mxy"), tasks);
    QCOMPARE(inst.read("tkdata/288895.mxy"), listBody({Installed}));
    // The new files take effect at the next start.
    QCOMPARE(m_ends, 1);

    // A start while the folders still refuse: the part done is said so.
    m_prompt.questions.clear();
    updater::finishInstallAtStart(inst.prog);
    QCOMPARE(m_prompt.questions.size(), 1);
    const QString atStart = m_prompt.questions.first();
    QVERIFY2(atStart.contains(QStringLiteral("之前已完成1项")), qPrintable(atStart));
    QVERIFY2(!atStart.contains(QStringLiteral("都没有执行")), qPrintable(atStart));

    // Once they take renames again, the next start completes it.
    fileflags::clearAll(inst.root.path());
    m_prompt.questions.clear();
    updater::finishInstallAtStart(inst.prog);
    QVERIFY2(m_prompt.questions.isEmpty(), qPrintable(m_prompt.questions.join(u'\n')));
    QCOMPARE(inst.read("tkdata/288870.mxy"), tasks);
    QCOMPARE(inst.read("examdata/006188.mxy"), picture());
    QCOMPARE(inst.read("tkdata/288895.mxy"), list);
    QVERIFY(inst.filesNamed(QStringLiteral(".~examsim-")).isEmpty());
}

void TstUpdater::givenUpInstallIsOfferedAgain_data()
{
    QTest::addColumn<bool>("earlier"); // an intent of an earlier version, every file renamed
    QTest::newRow("a new file lost") << false;
    QTest::newRow("an earlier intent killed after every rename") << true;
}

// An install a killed run left after it had renamed every new file but one,
// whose target has been written since: its new file is lost, no start can
// finish the install, and the start gives it up. Or one whose intent an
// earlier version wrote, without the new files' sizes and digests, killed
// after every rename: no new file can be proven renamed. Either way the
// bank it leaves (the new version in place) is not taken for current, as
// the start's notice says: the same update is offered again and replaces
// every file that is not known to be new, dated as it is after the install.
void TstUpdater::givenUpInstallIsOfferedAgain()
{
    QFETCH(bool, earlier);
    Install inst;
    LocalHttpServer server;
    const Offer offer = offerUnit0AndPicture(server);
    app().cfg.UpdateServiceBase = server.base();
    const QByteArray oldTasks = inst.read("tkdata/288870.mxy");
    QByteArray intent = "examsim change 1\n";
    const auto renamed = [&](const QString &target, const QByteArray &content) {
        intent += "R\t" + target.toUtf8() + ".~examsim-Ab12Cd\t" + target.toUtf8();
        if (!earlier)
            intent += '\t' + QByteArray::number(content.size()) + '\t' +
                      QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        intent += '\n';
        QVERIFY(inst.write(target, content, QDateTime::currentDateTime()));
    };
    renamed("tkdata/288870.mxy", offer.tasks);
    renamed("examdata/006188.mxy", picture());
    renamed("tkdata/288895.mxy", offer.list);
    if (!earlier)
        QVERIFY(inst.write("tkdata/288870.mxy", oldTasks, QDateTime::currentDateTime()));
    QVERIFY(inst.write(safefile::intentName(), intent + "end\n"));

    updater::finishInstallAtStart(inst.prog);
    QCOMPARE(m_prompt.questions.size(), 1);
    const QString told = m_prompt.questions.first();
    QVERIFY2(told.contains(QStringLiteral("请再升级一次题库")), qPrintable(told));
    if (!earlier)
        QVERIFY2(told.contains(QStringLiteral("也无法再完成")) &&
                     told.contains(QStringLiteral("不再妨碍以后的升级")),
                 qPrintable(told));
    QVERIFY(!updater::installPending(inst.prog));
    // The version as the home page reads it.
    app().cfg.TiKuVersion = home::versionLine(inst.path("tkdata/288895.mxy"));
    QVERIFY(app().cfg.TiKuVersion < QStringLiteral("202612130000"));

    m_prompt.questions.clear();
    m_prompt.answers = {true};
    const updater::Result r = pass();

    QVERIFY2(r.refused.isEmpty(), qPrintable(r.refused.join(u'|')));
    QCOMPARE(r.outcome, updater::Outcome::Updated);
    QVERIFY(holdsOffer(inst, offer));
}

namespace {

// An install of offer that a killed run left and no start can finish: the
// picture's new file is lost and its target is not that file. The version
// is the new one, renamed before the run was killed.
bool leaveGivenUpInstall(Install &inst, const Offer &offer)
{
    const auto entry = [](const QString &target, const QByteArray &content) {
        return "R\t" + target.toUtf8() + ".~examsim-Ab12Cd\t" + target.toUtf8() + '\t' +
               QByteArray::number(content.size()) + '\t' +
               QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + '\n';
    };
    return inst.write("tkdata/288895.mxy", offer.list, QDateTime::currentDateTime()) &&
           inst.write(safefile::intentName(), "examsim change 1\n" +
                                                  entry("examdata/006188.mxy", picture()) +
                                                  entry("tkdata/288895.mxy", offer.list) + "end\n");
}

} // namespace

// An install given up at a start whose data folder has become a link to a
// folder elsewhere: the start neither clears a version nor dates a file
// through the link, and its notice says the version could not be cleared.
void TstUpdater::givenUpInstallMendsNothingThroughALink()
{
    Install inst;
    LocalHttpServer server;
    const Offer offer = offerUnit0AndPicture(server);
    QVERIFY(leaveGivenUpInstall(inst, offer));
    const QString own = inst.path("tkdata");
    const QString elsewhere = inst.root.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().rename(own, elsewhere));
    QVERIFY(QFile::link(elsewhere, own));
    const QString version = elsewhere + QStringLiteral("/288895.mxy");
    const QDateTime dated = QFileInfo(version).lastModified();
    const QMap<QString, QByteArray> before = inst.snapshot();

    updater::finishInstallAtStart(inst.prog);

    QCOMPARE(m_prompt.questions.size(), 1);
    const QString told = m_prompt.questions.first();
    QVERIFY2(told.contains(QStringLiteral("也无法再完成")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("无法清除")), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("已清除")), qPrintable(told));
    QVERIFY(!updater::installPending(inst.prog));
    QCOMPARE(inst.read("tkdata/288895.mxy"), offer.list);
    QCOMPARE(QFileInfo(version).lastModified(), dated);
    QMap<QString, QByteArray> after = inst.snapshot();
    after.remove(safefile::intentName());
    QMap<QString, QByteArray> expected = before;
    expected.remove(safefile::intentName());
    QCOMPARE(after.keys(), expected.keys());
    QCOMPARE(after, expected);
}

// A file of an install given up that the start cannot date keeps its
// date, and an update fetches only files newer than the local ones: the
// notice names it rather than promise that the next update replaces it.
void TstUpdater::givenUpInstallNamesAFileItCannotDate()
{
    Install inst;
    LocalHttpServer server;
    const Offer offer = offerUnit0AndPicture(server);
    QVERIFY(leaveGivenUpInstall(inst, offer));
    QVERIFY(inst.write("examdata/006188.mxy", "old", QDateTime::currentDateTime()));
    const QString kept = inst.path("examdata/006188.mxy");
    const QDateTime dated = QFileInfo(kept).lastModified();
    if (!fileflags::set(kept, fileflags::Flag::Immutable))
        QSKIP("no immutable files here");
    const auto unmark = qScopeGuard([&kept] { fileflags::clearAll(kept); });

    updater::finishInstallAtStart(inst.prog);

    QCOMPARE(m_prompt.questions.size(), 1);
    const QString told = m_prompt.questions.first();
    QVERIFY2(told.contains(QStringLiteral("也无法再完成")), qPrintable(told));
    // Named once after the reason of the give-up, where the notice says it
    // is not known to be new; the notice promises nothing of the next
    // update for it.
    QVERIFY2(told.section(QStringLiteral("已经放弃；"), 1).count(QStringLiteral("006188.mxy")) == 1,
             qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("都无法标为需要升级")), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("请再升级一次题库")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("题库的版本号已清除")), qPrintable(told));
    QVERIFY(!updater::installPending(inst.prog));
    QCOMPARE(QFileInfo(kept).lastModified(), dated);
}

namespace {

// What stands in the way of the start that gives an install up.
enum class Hindrance {
    None,            // nothing: every file can be dated, the version cleared
    PicturesKept,    // the pictures cannot be dated (immutable)
    VersionKept,     // the installed version cannot be cleared (immutable)
    DataFolderLinked // the data folder is a link to a folder elsewhere
};

// The name of picture i of a large install.
QString manyPicture(int i)
{
    return QStringLiteral("examdata/7%1.mxy").arg(i, 5, 10, QLatin1Char('0'));
}

// An install of count pictures and the version that a killed run left
// before any rename, each new file beside its target, and no start can
// finish: the new file of `lost` is gone and its target is not that file.
bool leaveLargeGivenUpInstall(Install &inst, int count, const QString &lost)
{
    QByteArray intent = "examsim change 1\n";
    const auto entry = [&](const QString &target, const QByteArray &content) {
        intent += "R\t" + target.toUtf8() + ".~examsim-Ab12Cd\t" + target.toUtf8() + '\t' +
                  QByteArray::number(content.size()) + '\t' +
                  QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + '\n';
        return target == lost || inst.write(target + QStringLiteral(".~examsim-Ab12Cd"), content);
    };
    for (int i = 0; i < count; ++i) {
        if (!inst.write(manyPicture(i), "old") || !entry(manyPicture(i), picture()))
            return false;
    }
    const QByteArray list = listBody({QStringLiteral("202612130000")});
    return entry(QStringLiteral("tkdata/288895.mxy"), list) &&
           inst.write(safefile::intentName(), intent + "end\n");
}

} // namespace

// An install whose intent is damaged, the version already the new one: of
// its files nothing is known, none is named or dated, and the version
// stays. The notice tells that it was given up, and promises no update
// that would replace its files; the version as it stands offers none.
void TstUpdater::damagedInstallIntentPromisesNoReplacement()
{
    Install inst;
    const QByteArray list = listBody({QStringLiteral("202612130000")});
    QVERIFY(inst.write(QStringLiteral("tkdata/288895.mxy"), list, QDateTime::currentDateTime()));
    QVERIFY(inst.write(safefile::intentName(), "examsim change 1\nQ\tgarbage\tmore\tstuff\nend\n"));

    updater::finishInstallAtStart(inst.prog);

    QCOMPARE(m_prompt.questions.size(), 1);
    const QString told = m_prompt.questions.first();
    QVERIFY(!updater::installPending(inst.prog));
    QVERIFY2(told.contains(QStringLiteral("也无法再完成")) &&
                 told.contains(QStringLiteral("执行了多少无法知道")),
             qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("请再升级一次题库，把这些文件换成新的")),
             qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("再升级一次题库可能也不会把这些文件换成新的")),
             qPrintable(told));
    QCOMPARE(inst.read(QStringLiteral("tkdata/288895.mxy")), list);
}

void TstUpdater::givenUpInstallOfManyFilesTellsWhatWasDone_data()
{
    QTest::addColumn<Hindrance>("hindrance");
    QTest::addColumn<bool>("promised"); // one more update is said to replace them
    QTest::newRow("every file dated") << Hindrance::None << true;
    QTest::newRow("files not dated") << Hindrance::PicturesKept << false;
    QTest::newRow("version not cleared") << Hindrance::VersionKept << false;
    QTest::newRow("data folder a link") << Hindrance::DataFolderLinked << false;
}

// An install of 300 pictures given up at a start: the notice names a few
// of them and counts the rest, each once; its closing words follow what
// the start could do (a file it could not date, or a version it could not
// clear, is not promised to the next update); a link is called a link; and
// the system's box that shows it fits the screen, its button in sight.
void TstUpdater::givenUpInstallOfManyFilesTellsWhatWasDone()
{
    QFETCH(Hindrance, hindrance);
    QFETCH(bool, promised);
    constexpr int Count = 300;
    Install inst;
    const QString version = QStringLiteral("tkdata/288895.mxy");
    // Through a link the version entry cannot be looked at: a picture's
    // new file is the one lost then.
    const bool linked = hindrance == Hindrance::DataFolderLinked;
    QVERIFY(leaveLargeGivenUpInstall(inst, Count, linked ? manyPicture(0) : version));
    const auto unmark = qScopeGuard([&inst] { fileflags::clearAll(inst.root.path()); });
    if (hindrance == Hindrance::PicturesKept) {
        for (int i = 0; i < Count; ++i)
            if (!fileflags::set(inst.path(manyPicture(i)), fileflags::Flag::Immutable))
                QSKIP("no immutable files here");
    } else if (hindrance == Hindrance::VersionKept) {
        if (!fileflags::set(inst.path(version), fileflags::Flag::Immutable))
            QSKIP("no immutable files here");
    } else if (linked) {
        const QString elsewhere = inst.root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().rename(inst.path("tkdata"), elsewhere));
        QVERIFY(QFile::link(elsewhere, inst.path("tkdata")));
    }

    updater::finishInstallAtStart(inst.prog);

    QCOMPARE(m_prompt.questions.size(), 1);
    const QString told = m_prompt.questions.first();
    QVERIFY2(told.contains(QStringLiteral("也无法再完成")), qPrintable(told));
    QVERIFY(!updater::installPending(inst.prog));
    // A few named, the rest counted; none named twice (but the lost one,
    // which the reason of the give-up names).
    QVERIFY2(told.contains(QStringLiteral("等 %1 个文件").arg(linked ? Count - 1 : Count)),
             qPrintable(told));
    int named = 0;
    for (int i = linked ? 1 : 0; i < Count; ++i) {
        const QString name = QFileInfo(manyPicture(i)).fileName();
        QVERIFY2(told.count(name) <= 1, qPrintable(name + u'|' + told));
        named += told.count(name);
    }
    QVERIFY2(named <= 2 * 5, qPrintable(told));
    // What was done, and only the promise that holds.
    QCOMPARE(told.contains(QStringLiteral("请再升级一次题库，把这些文件换成新的")), promised);
    QCOMPARE(told.contains(QStringLiteral("都无法标为需要升级")),
             hindrance == Hindrance::PicturesKept);
    QCOMPARE(told.contains(QStringLiteral("题库的版本号已清除")),
             hindrance == Hindrance::None || hindrance == Hindrance::PicturesKept);
    QCOMPARE(told.contains(QStringLiteral("无法清除")),
             hindrance == Hindrance::VersionKept || linked);
    if (linked) {
        QVERIFY2(told.contains(QStringLiteral("“%1”是一个链接，不是文件夹")
                                   .arg(QDir::toNativeSeparators(inst.path("tkdata")))),
                 qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("”不是文件夹")), qPrintable(told));
    }

    // The notice as the system's box shows it, on this screen.
    QRect box;
    QRect button;
    QRect screen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        watch.stop();
        box = shown->frameGeometry();
        QAbstractButton *ok = shown->button(QMessageBox::Ok);
        button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        screen = shown->screen()->availableGeometry();
        ok->click();
    });
    watch.start(10);
    MessageBoxPrompt().inform(nullptr, QStringLiteral("系统提示"), told.section(u'|', 1));
    QVERIFY(!box.isEmpty());
    QVERIFY2(box.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 px high on %2").arg(box.height()).arg(screen.height())));
    QVERIFY2(screen.contains(button), "the box's button is off the screen");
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
    QTRY_COMPARE_WITH_TIMEOUT(result, 1, testwait::FarAboveLoadMs);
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
    QTRY_COMPARE_WITH_TIMEOUT(result, 0, testwait::FarAboveLoadMs);
    QCOMPARE(inst.read("ksdata/170100.mxy"), QByteArray("old advert"));

    // A folder name that is no plain name asks nothing at all.
    app().cfg.ProInfo[12] = QStringLiteral("..");
    QVERIFY(updater::advertUrl().isEmpty());
}

QTEST_MAIN(TstUpdater)
#include "tst_updater.moc"
