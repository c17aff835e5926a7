#include "common/keyboardowner.h"
#include "platform/fakes.h"
#include "platform/realplatform.h"

#include "anotherprogram.h"
#include "localhttpserver.h"
#include "sharedfolders.h"
#include "testwait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSysInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace platform;

Q_DECLARE_METATYPE(LocalHttpServer::Answer)

class TstPlatform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sectionNames_data();
    void sectionNames();
    void iniStoreKeepsSubKeyFlat();
    void iniStoreFailureIsReported();
    void shellTargets_data();
    void shellTargets();
    void singleInstance();
    void lockIsTheNamedFileOnly();
    void lockKeptUnderAnotherSpelling_data();
    void lockKeptUnderAnotherSpelling();
    void keyboardLayouts();
    void topmostSetOnceAndKeepsWindowShown();
    void dragStartsPastTheDragDistance_data();
    void dragStartsPastTheDragDistance();
    void systemMoveStartsPastTheDragDistance_data();
    void systemMoveStartsPastTheDragDistance();
    void downloadReplacesFileOnlyWhenComplete();
    void downloadRefusesBodyOverLimit();
    void answersEndWhereTheirTransferSays_data();
    void answersEndWhereTheirTransferSays();
    void abandonedRequestsCloseTheirConnection();
    void redirectsStayOnTheHost();
    void yesNoPrompt();
    void promptIcons();
    void noticeWhileAwayStandsOverTheProgramsWindows();
    void scopedServicesRestore();

private:
    QTemporaryDir m_config;
};

void TstPlatform::initTestCase()
{
    // The user's configuration folder is this run's own: copies of this
    // test running at once never share a file.
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TstPlatform::sectionNames_data()
{
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<QString>("section");
    QTest::newRow("plain") << "YQITPK"
                           << "YQITPK";
    QTest::newRow("backslash") << "Demo\\Slides2010"
                               << "Demo_Slides2010";
    QTest::newRow("slash and dots") << "../../etc/passwd"
                                    << ".._.._etc_passwd";
    QTest::newRow("Chinese kept") << "考试/系统"
                                  << "考试_系统";
    QTest::newRow("empty") << ""
                           << "default";
    QTest::newRow("dots only") << ".."
                               << "default..";
    QTest::newRow("control and space") << "a b\tc"
                                       << "a_b_c";
}

void TstPlatform::sectionNames()
{
    QFETCH(QString, subKey);
    QFETCH(QString, section);
    QCOMPARE(sectionName(subKey), section);
}

void TstPlatform::iniStoreKeepsSubKeyFlat()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("conf/registry.ini"));
    IniRegistryStore store(ini);
    QCOMPARE(store.setValue(QStringLiteral("..\\..\\Demo/Slides"), QStringLiteral("01ProPath"),
                            QStringLiteral("/opt/考试****")),
             0);
    QCOMPARE(store.setValue(QStringLiteral("..\\..\\Demo/Slides"), QStringLiteral("01Size"), 258),
             0);
    QSettings s(ini, QSettings::IniFormat);
    QCOMPARE(s.childGroups(), QStringList{QStringLiteral(".._.._Demo_Slides")});
    QCOMPARE(s.value(QStringLiteral(".._.._Demo_Slides/01ProPath")).toString(),
             QStringLiteral("/opt/考试****"));
    QCOMPARE(s.value(QStringLiteral(".._.._Demo_Slides/01Size")).toInt(), 258);
    // Nothing but the one file was written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("conf")});

    // By default the file lives in the user's configuration folder.
    IniRegistryStore byDefault;
    QCOMPARE(byDefault.setValue(QStringLiteral("k"), QStringLiteral("v"), 1), 0);
    QVERIFY(byDefault.path().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    QVERIFY(QFile::remove(byDefault.path()));
}

void TstPlatform::iniStoreFailureIsReported()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniRegistryStore store(dir.filePath(QStringLiteral("file/registry.ini")));
    QCOMPARE(store.setValue(QStringLiteral("k"), QStringLiteral("v"), 1), int(StoreAccessDenied));
}

void TstPlatform::shellTargets_data()
{
    static QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Sub"));
    QFile f(dir.filePath(QStringLiteral("file.txt")));
    f.open(QIODevice::WriteOnly);
    f.close();

    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("http") << "http://example.com/a?b=1" << true;
    QTest::newRow("https") << "HTTPS://example.com" << true;
    QTest::newRow("bare www") << "www.example.com/slides" << true;
    QTest::newRow("bare www with space") << "www.exa mple.com" << false;
    QTest::newRow("http without host") << "http://" << false;
    QTest::newRow("ftp") << "ftp://example.com" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mailto") << "mailto:a@b.c" << false;
    QTest::newRow("folder") << dir.path() << true;
    QTest::newRow("folder, other case") << dir.path() + "/sub" << true;
    QTest::newRow("folder as file URL") << QUrl::fromLocalFile(dir.path()).toString() << true;
    QTest::newRow("file") << dir.filePath("file.txt") << false;
    QTest::newRow("file as URL") << QUrl::fromLocalFile(dir.filePath("file.txt")).toString()
                                 << false;
    QTest::newRow("missing folder") << dir.filePath("nothing") << false;
    QTest::newRow("relative folder") << "." << false;
    QTest::newRow("Windows drive") << "C:\\Windows" << false;
    QTest::newRow("empty") << "" << false;
}

void TstPlatform::shellTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    QCOMPARE(shellTarget(target).isValid(), allowed);
}

void TstPlatform::singleInstance()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("examsim.lock"));
    LockFileInstance first(path);
    LockFileInstance second(path);
    QVERIFY(first.claim());
    QVERIFY(first.claim()); // asking again keeps the claim
    QVERIFY(!second.claim());
    first.release();
    QVERIFY(second.claim());
    second.release();

    // A lock left behind by a run that crashed is taken over.
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    QVERIFY(gone.waitForStarted(testwait::FarAboveLoadMs));
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished(testwait::FarAboveLoadMs));
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(pid) + "\nexamsim\n" + QSysInfo::machineHostName().toUtf8() +
                "\n");
    stale.close();
    LockFileInstance third(path);
    QVERIFY(third.claim());
}

// The lock is the one file named: an instance whose file is not named
// claims nothing (a folder every installation shares, the runtime or the
// temporary one, would let one copy keep all others out), and one that is
// named another file leaves the first free.
void TstPlatform::lockIsTheNamedFileOnly()
{
    SharedFolders shared;
    QVERIFY(shared.isValid());
    LockFileInstance unnamed;
    QVERIFY(!unnamed.claim());
    QVERIFY2(unnamed.problem().contains(QStringLiteral("没有指明锁文件")),
             qPrintable(unnamed.problem()));
    QCOMPARE(shared.entries(), QStringList());

    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.lock"));
    const QString second = dir.filePath(QStringLiteral("second.lock"));
    unnamed.setLockFile(first);
    QVERIFY(unnamed.claim());
    QVERIFY(unnamed.problem().isEmpty());
    unnamed.setLockFile(second);
    LockFileInstance firstAgain(first);
    QVERIFY(firstAgain.claim());
    QVERIFY(unnamed.claim());
    LockFileInstance secondAgain(second);
    QVERIFY(!secondAgain.claim());
}

void TstPlatform::lockKeptUnderAnotherSpelling_data()
{
    // How the held file's folder is named again, below a temporary folder
    // that holds it as "ksdata" and a link "inst" to itself.
    QTest::addColumn<QString>("spelling");
    QTest::newRow("a dot") << "ksdata/./examsim.lock";
    QTest::newRow("a doubled separator") << "ksdata//examsim.lock";
    QTest::newRow("dots back into the folder") << "ksdata/../ksdata/examsim.lock";
    QTest::newRow("a link to the folder above") << "inst/ksdata/examsim.lock";
}

// The start names its installation's lock whatever the process held before;
// the same file named another way is the same lock, and the claim on it is
// kept: a second copy stays out.
void TstPlatform::lockKeptUnderAnotherSpelling()
{
    QFETCH(QString, spelling);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ksdata")));
    QVERIFY(QFile::link(dir.path(), dir.filePath(QStringLiteral("inst"))));
    const QString path = dir.filePath(QStringLiteral("ksdata/examsim.lock"));
    LockFileInstance running(path);
    QVERIFY(running.claim());

    running.setLockFile(dir.filePath(spelling));
    LockFileInstance second(path);
    QVERIFY(!second.claim());
    QVERIFY2(second.problem().isEmpty(), qPrintable(second.problem()));
    QVERIFY(running.claim());
    // Named another file, it lets go of this one.
    running.setLockFile(dir.filePath(QStringLiteral("ksdata/other.lock")));
    QVERIFY(second.claim());
}

void TstPlatform::keyboardLayouts()
{
    DesktopKeyboardLayouts kb;
    const QList<KeyboardLayout> layouts = kb.list();
    QVERIFY(!layouts.isEmpty());
    QCOMPARE(layouts.first().handle, DesktopKeyboardLayouts::EnglishUs);
    QVERIFY(layouts.first().description.isEmpty());
    const QLocale before = QGuiApplication::inputMethod()->locale();
    QVERIFY(kb.activate(DesktopKeyboardLayouts::EnglishUs));
    QVERIFY(!kb.activate(0x12345678));
    QCOMPARE(QGuiApplication::inputMethod()->locale(), before);
}

void TstPlatform::topmostSetOnceAndKeepsWindowShown()
{
    QWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, testwait::FarAboveLoadMs));
    QtWindowHandling wh;
    wh.makeTopmost(&w);
    QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(w.isVisible());
    const WId id = w.winId();
    wh.makeTopmost(&w); // already topmost: the window is not recreated
    QCOMPARE(w.winId(), id);
    wh.clearTopmost(&w);
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(w.isVisible());
}

namespace {

// A window with a handle at its top, pressed at 5, 5 of the handle.
struct DragWindow
{
    QWidget w;
    QWidget *handle = new QWidget(&w);
    QPoint start;
    QPoint press;

    bool show()
    {
        handle->setGeometry(0, 0, 100, 20);
        w.setGeometry(100, 100, 300, 200);
        w.show();
        if (!QTest::qWaitForWindowExposed(&w, testwait::FarAboveLoadMs))
            return false;
        start = w.pos();
        press = handle->mapToGlobal(QPoint(5, 5));
        return true;
    }
    void send(QEvent::Type type, const QPoint &global, Qt::MouseButtons held)
    {
        QMouseEvent e(type, handle->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &e);
    }
    // The press, the moves from it with the button held, the release.
    void drag(WindowHandling &wh, const QList<QPoint> &moves)
    {
        send(QEvent::MouseButtonPress, press, Qt::LeftButton);
        wh.startDrag(&w, handle, press);
        QPoint last = press;
        for (const QPoint &m : moves) {
            last = press + m;
            send(QEvent::MouseMove, last, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, last, Qt::NoButton);
    }
    // Moves after the release, without and with a button.
    void moveOn()
    {
        send(QEvent::MouseMove, press + QPoint(90, 90), Qt::NoButton);
        send(QEvent::MouseMove, press + QPoint(120, 90), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

} // namespace

void TstPlatform::dragStartsPastTheDragDistance_data()
{
    QTest::addColumn<QList<QPoint>>("moves"); // from the press, the button held
    QTest::addColumn<bool>("drags");          // past the drag distance
    const int d = QApplication::startDragDistance();
    QTest::newRow("click") << QList<QPoint>{} << false;
    QTest::newRow("a shake within the drag distance")
        << QList<QPoint>{{d / 2, d / 2}, {d, 0}, {0, -d}} << false;
    QTest::newRow("drag") << QList<QPoint>{{d + 1, 0}, {30, 20}} << true;
}

void TstPlatform::dragStartsPastTheDragDistance()
{
    // Where the window system cannot move a window (as here), the window
    // follows the pointer from the press, once it is a drag.
    QFETCH(QList<QPoint>, moves);
    QFETCH(bool, drags);
    DragWindow dw;
    QVERIFY(dw.show());
    QtWindowHandling wh;
    dw.drag(wh, moves);
    const QPoint moved = drags ? moves.last() : QPoint();
    QCOMPARE(dw.w.pos(), dw.start + moved);
    dw.moveOn();
    QCOMPARE(dw.w.pos(), dw.start + moved);
}

void TstPlatform::systemMoveStartsPastTheDragDistance_data()
{
    dragStartsPastTheDragDistance_data();
}

void TstPlatform::systemMoveStartsPastTheDragDistance()
{
    // The window system's move is started while the button is held, once:
    // a move started after the release would keep the window on the pointer.
    QFETCH(QList<QPoint>, moves);
    QFETCH(bool, drags);
    DragWindow dw;
    QVERIFY(dw.show());
    QtWindowHandling wh;
    int started = 0;
    wh.systemMove = [&started](QWindow *) {
        ++started;
        return true;
    };
    dw.drag(wh, moves);
    QCOMPARE(started, drags ? 1 : 0);
    QCOMPARE(dw.w.pos(), dw.start); // the window system moves it, not we
    dw.moveOn();
    QCOMPARE(started, drags ? 1 : 0);
    QCOMPARE(dw.w.pos(), dw.start);
}

void TstPlatform::downloadReplacesFileOnlyWhenComplete()
{
    LocalHttpServer server;
    server.answer(QStringLiteral("/list.rar"), {200, QByteArray("new content\r\n"), 0});
    server.answer(QStringLiteral("/slow.rar"), {200, QByteArray("late"), 3000});
    server.answer(QStringLiteral("/cut.rar"), {200, QByteArray("first half"), 0, 100});
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("288895.mxy"));
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    auto content = [&target] {
        QFile r(target);
        r.open(QIODevice::ReadOnly);
        return r.readAll();
    };

    NetworkHttp http;
    NetworkDownloader dl(&http);
    QVERIFY(dl.downloadToFile(server.base() + "/missing.rar", target, 2000) != 0);
    QCOMPARE(content(), QByteArray("old"));
    QVERIFY(dl.downloadToFile(server.base() + "/slow.rar", target, 300) != 0);
    QCOMPARE(content(), QByteArray("old"));
    QVERIFY(dl.downloadToFile(QStringLiteral("file:///etc/passwd"), target, 300) != 0);
    QCOMPARE(content(), QByteArray("old"));
    // The connection closes before the announced length has arrived.
    QVERIFY(dl.downloadToFile(server.base() + "/cut.rar", target, 2000) != 0);
    QCOMPARE(content(), QByteArray("old"));
    QCOMPARE(dl.downloadToFile(server.base() + "/list.rar", target, 2000), 0);
    QCOMPARE(content(), QByteArray("new content\r\n"));
    // A folder that does not exist: failure, nothing created.
    QVERIFY(dl.downloadToFile(server.base() + "/list.rar", dir.filePath("no/x.mxy"), 2000) != 0);
}

void TstPlatform::downloadRefusesBodyOverLimit()
{
    // 3 MiB, announced or only ended by the closing connection.
    const QByteArray big(3 * 1024 * 1024, 'x');
    LocalHttpServer server;
    server.answer(QStringLiteral("/announced.rar"), {200, big});
    LocalHttpServer::Answer streamed{200, big};
    streamed.omitLength = true;
    server.answer(QStringLiteral("/streamed.rar"), streamed);
    server.answer(QStringLiteral("/small.rar"), {200, QByteArray("tiny")});
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("l20069.mxy"));
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    auto content = [&target] {
        QFile r(target);
        r.open(QIODevice::ReadOnly);
        return r.readAll();
    };

    NetworkHttp http;
    NetworkDownloader dl(&http);
    const qint64 cap = 1024 * 1024;
    QCOMPARE(dl.downloadToFile(server.base() + "/announced.rar", target, 5000, cap),
             DownloadTooLarge);
    QCOMPARE(content(), QByteArray("old"));
    QCOMPARE(dl.downloadToFile(server.base() + "/streamed.rar", target, 5000, cap),
             DownloadTooLarge);
    QCOMPARE(content(), QByteArray("old"));
    // A body of exactly the limit is taken; one that only the closing
    // connection ends is not, limit or none, since nothing tells it whole.
    QCOMPARE(dl.downloadToFile(server.base() + "/small.rar", target, 5000, 4), 0);
    QCOMPARE(content(), QByteArray("tiny"));
    QCOMPARE(dl.downloadToFile(server.base() + "/streamed.rar", target, 5000), DownloadEndUnknown);
    QCOMPARE(content(), QByteArray("tiny"));
}

void TstPlatform::answersEndWhereTheirTransferSays_data()
{
    QTest::addColumn<LocalHttpServer::Answer>("answer");
    QTest::addColumn<bool>("whole");
    const QByteArray body("202612130000\r\nD202001010000288870\r\n");
    LocalHttpServer::Answer a{200, body};
    QTest::newRow("length") << a << true;
    a.declaredLength = body.size() + 10;
    QTest::newRow("shorter than its length") << a << false;
    a = {200, body};
    // Only the closing connection ends the body: a cut one ends the same
    // way, so it is not taken as whole.
    a.omitLength = true;
    QTest::newRow("no length, ended by the close") << a << false;
    a = {200, body};
    a.chunked = true;
    QTest::newRow("chunks") << a << true;
    // The last chunk stops before its announced size: the transfer says
    // the body goes on, whatever the closing connection suggests.
    a.cutChunk = true;
    QTest::newRow("chunk cut short") << a << false;
    a.closeDelayMs = 100;
    QTest::newRow("chunk cut short, closed later") << a << false;
    a.cutChunk = false;
    a.noLastChunk = true;
    QTest::newRow("last chunk missing, closed later") << a << false;
    a.closeDelayMs = 0;
    QTest::newRow("last chunk missing") << a << false;
}

void TstPlatform::answersEndWhereTheirTransferSays()
{
    QFETCH(LocalHttpServer::Answer, answer);
    QFETCH(bool, whole);
    LocalHttpServer server;
    server.answer(QStringLiteral("/a.rar"), answer);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.mxy"));
    NetworkHttp http;
    NetworkDownloader dl(&http);
    // With a limit and without one.
    for (const qint64 limit : {qint64(1024), qint64(-1)}) {
        QFile::remove(target);
        const int rc = dl.downloadToFile(server.base() + "/a.rar", target, 5000, limit);
        QCOMPARE(rc == 0, whole);
        QCOMPARE(QFile::exists(target), whole);
        if (whole) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), answer.body);
        }
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);
    }
}

void TstPlatform::abandonedRequestsCloseTheirConnection()
{
    // An answer without end: the server sends for as long as anyone reads.
    LocalHttpServer::Answer endless{200, "202612130000\r\n"};
    endless.endless = true;
    LocalHttpServer server;
    server.answer(QStringLiteral("/list.txt"), endless);
    const QString url = server.base() + "/list.txt";
    NetworkHttp http;
    int number = 0;
    QString text;

    // Given up while the answer keeps coming.
    std::unique_ptr<HttpReply> reply = http.get(url, &number, &text);
    QTRY_COMPARE_WITH_TIMEOUT(server.targets.size(), 1, testwait::FarAboveLoadMs);
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 1, testwait::FarAboveLoadMs);
    reply.reset();
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);

    // Over the limit: the reply stops reading and closes at once.
    reply = http.get(url, &number, &text);
    reply->limitBody(64 * 1024);
    QTRY_VERIFY_WITH_TIMEOUT(reply->overLimit(), testwait::FarAboveLoadMs);
    QCOMPARE(reply->state(), HttpReply::Done);
    QByteArray body;
    QVERIFY(!reply->readBody(&body));
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);
    QVERIFY(http.get(url, &number, &text));

    // Every request under way, given up at once; those done stay done.
    std::unique_ptr<HttpReply> first = http.get(url, &number, &text);
    std::unique_ptr<HttpReply> second = http.get(url, &number, &text);
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 2, testwait::FarAboveLoadMs);
    http.abortAll();
    QCOMPARE(first->state(), HttpReply::Failed);
    QCOMPARE(second->state(), HttpReply::Failed);
    QCOMPARE(reply->state(), HttpReply::Done);
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);
}

void TstPlatform::redirectsStayOnTheHost()
{
    LocalHttpServer elsewhere;
    elsewhere.answer(QStringLiteral("/evil.txt"), {200, "209912310000"});
    LocalHttpServer server;
    LocalHttpServer::Answer moved{302, "moved"};
    moved.location = "/up/list.txt";
    server.answer(QStringLiteral("/old.txt"), moved);
    server.answer(QStringLiteral("/up/list.txt"), {200, "202612130000"});
    moved.location = (elsewhere.base() + "/evil.txt").toLatin1();
    server.answer(QStringLiteral("/away.txt"), moved);
    // The same address by another name is another host.
    moved.location =
        "http://localhost:" + server.base().section(u':', -1).toLatin1() + "/up/list.txt";
    server.answer(QStringLiteral("/byname.txt"), moved);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("288895.mxy"));
    NetworkHttp http;
    NetworkDownloader dl(&http);
    QCOMPARE(dl.downloadToFile(server.base() + "/old.txt", target, 5000), 0);
    QCOMPARE(server.targets, QStringList({"/old.txt", "/up/list.txt"}));
    QFile::remove(target);
    QCOMPARE(dl.downloadToFile(server.base() + "/away.txt", target, 5000), 302);
    QCOMPARE(dl.downloadToFile(server.base() + "/byname.txt", target, 5000), 302);
    QVERIFY(!QFile::exists(target));
    QVERIFY(elsewhere.targets.isEmpty());
    QCOMPARE(server.targets.size(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);
}

void TstPlatform::yesNoPrompt()
{
    MessageBoxPrompt prompt;
    for (const bool yes : {true, false}) {
        QString seenYes;
        QTimer::singleShot(0, this, [yes, &seenYes] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenYes = box->button(QMessageBox::Yes)->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QCOMPARE(prompt.askYesNo(nullptr, QStringLiteral("系统提示"), QStringLiteral("退出？")),
                 yes);
        QCOMPARE(seenYes, QStringLiteral("是(&Y)"));
    }
    // A question whose yes gives something up: Enter answers no.
    QTimer::singleShot(0, this, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(
        prompt.askYesNoDefaultNo(nullptr, QStringLiteral("系统提示"), QStringLiteral("退出？")),
        false);
}

void TstPlatform::promptIcons()
{
    // Each prompt shows the icon it asks for, and none when it asks for none.
    MessageBoxPrompt prompt;
    QList<QMessageBox::Icon> seen;
    const auto answer = [this, &seen] {
        QTimer::singleShot(0, this, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen.append(box->icon());
            box->button(box->button(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No)->click();
        });
    };
    const QString title = QStringLiteral("系统提示");
    answer();
    prompt.askYesNo(nullptr, title, QStringLiteral("看答案？"));
    answer();
    prompt.askYesNo(nullptr, title, QStringLiteral("看答案？"), PromptIcon::None);
    answer();
    prompt.askYesNoDefaultNo(nullptr, title, QStringLiteral("退出？"));
    answer();
    prompt.inform(nullptr, title, QStringLiteral("已在运行。"));
    answer();
    prompt.inform(nullptr, title, QStringLiteral("时间已到，自动交卷！"), PromptIcon::None);
    QCOMPARE(seen, (QList<QMessageBox::Icon>{QMessageBox::Question, QMessageBox::NoIcon,
                                             QMessageBox::Question, QMessageBox::Information,
                                             QMessageBox::NoIcon}));
}

namespace {

// A window of the program that notes the keys and clicks it is given.
class InputWindow : public QWidget
{
public:
    InputWindow()
    {
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 150);
    }
    QString typed;
    int clicks = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override { typed += event->text(); }
    void mousePressEvent(QMouseEvent *) override { ++clicks; }
};

QMessageBox *shownBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

// A notice that comes while the candidate works in another program leaves
// that program the keyboard, and stands over the program's windows all the
// same, as a modal box does: a key or a click given to one of them reaches
// nothing (an exam whose time is up takes no answer), and the click, the
// candidate's turn back, brings the notice to the front with the keyboard.
void TstPlatform::noticeWhileAwayStandsOverTheProgramsWindows()
{
    keyboardowner::watch();
    InputWindow exercise;
    exercise.show();
    exercise.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == exercise.windowHandle(),
                             testwait::FarAboveLoadMs);
    AnotherProgram other;
    QVERIFY(other.takeKeyboard());
    QVERIFY(keyboardowner::candidateTurnedAway());

    MessageBoxPrompt prompt;
    bool keptAway = false;
    bool broughtBack = false;
    QTimer::singleShot(0, this, [&] {
        QMessageBox *box = nullptr;
        const auto answer = qScopeGuard([&box] {
            if (box)
                box->button(QMessageBox::Ok)->click();
        });
        QTRY_VERIFY_WITH_TIMEOUT((box = shownBox()) != nullptr, testwait::FarAboveLoadMs);
        keptAway = QGuiApplication::focusWindow() == other.window();
        QTest::keyClick(exercise.windowHandle(), Qt::Key_A);
        QTest::mouseClick(exercise.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == box->windowHandle(),
                                 testwait::FarAboveLoadMs);
        broughtBack = true;
        QTest::keyClick(exercise.windowHandle(), Qt::Key_B);
    });
    prompt.inform(nullptr, QStringLiteral("演示文稿"), QStringLiteral("时间已到，自动交卷！"),
                  PromptIcon::None);
    QVERIFY2(keptAway, "the notice took the keyboard from the other program");
    QVERIFY(broughtBack);
    QCOMPARE(exercise.typed, QString());
    QCOMPARE(exercise.clicks, 0);
    // Answered, the notice leaves the window as it was.
    QTest::keyClick(exercise.windowHandle(), Qt::Key_C);
    QCOMPARE(exercise.typed, QStringLiteral("c"));
}

void TstPlatform::scopedServicesRestore()
{
    Http *real = services().http;
    FakeHttp fake;
    FakePrompt prompt;
    {
        ScopedServices scope({.http = &fake, .prompt = &prompt});
        QCOMPARE(services().http, static_cast<Http *>(&fake));
        QVERIFY(services().registry != nullptr);
    }
    QCOMPARE(services().http, real);
}

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
