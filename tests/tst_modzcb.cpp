/*
 * Drives ModZCB's registry writes, timed page fetches, error reports and log writes, with the
 * outside world replaced by a FakeRegistry or FakeHttp installed through ScopedServices, or by a
 * LocalHttpServer on this machine. Each test starts from resetAppState(), then fills fields of
 * app().cfg such as LogFilePath and ErrorServiceBase that ModZCB reads during the call. Outcomes
 * are read back from return values, app().err, the fakes' recorded requests and the log file,
 * decoded from GBK by readLog. The report tests also watch reportsender's queue through pending()
 * and closed(), and size their loops and waits by its MaxAtOnce, MaxWaiting and TimeoutMs.
 */
#include "common/appstate.h"
#include "common/gbk.h"
#include "common/modzcb.h"
#include "common/reportsender.h"
#include "platform/fakes.h"
#include "platform/realplatform.h"

#include "localhttpserver.h"
#include "testwait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace platform;

// Qt Test runs every private slot as a test; a slot ending in _data supplies the rows that QFETCH
// reads in its namesake, and init() runs before each test.
class TstModZCB : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void setKeyValue_data();
    void setKeyValue();
    void setKeyValueStoreFailure();
    void setKeyValueBadInteger();

    void webRequestAgainstLocalServer_data();
    void webRequestAgainstLocalServer();
    void webRequestSlowAnswerTimesOut();
    void webRequestZeroLimit();
    void webRequestDoneAtOnceRunsNoEvents();
    void webRequestRefusedIsReportedAndTimesOut();
    void webRequestUnreadableBody();
    void webRequestEndlessAnswerStopsAtItsLimit();
    void webRequestGivenUpEndsTheWaitAtOnce();

    void reportLogFormat();
    void reportQueryIsEncoded();
    void reportWithoutServiceAddressOnlyLogs();
    void silentServiceHoldsNothingUp();
    void slowServiceGetsAFewSecondsInAll();
    void reportsAreDroppedOnExit();
    void failingReportDoesNotNest();
    void logWithoutPathOrFolderWritesNothing();

private:
    QString readLog(const QString &path);
};

void TstModZCB::init()
{
    // Tests set fields of app().cfg and app().err. reportWithoutServiceAddressOnlyLogs, for one,
    // expects no ErrorServiceBase although an earlier test set it, so each test relies on starting
    // from the reset state.
    resetAppState();
}

// An absent or unreadable file gives an empty string, so the callers' contains() and count()
// checks fail rather than crash; otherwise the whole file is decoded from GBK.
QString TstModZCB::readLog(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return gbk::decode(f.readAll());
}

// Columns: the registry value kind, the value passed in, the length passed in, what the
// FakeRegistry must hold afterwards, and the length and value SetKeyValue must hand back through
// its reference arguments.
void TstModZCB::setKeyValue_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("lengthIn");
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<int>("lengthOut");
    QTest::addColumn<QVariant>("valueOut");

    // A folder with Chinese characters is stored whole, stars and all.
    const QString path = QStringLiteral("C:\\考试") + QString(72, u'*');
    // The value is 5 characters before the stars plus 72 stars, so the length handed back is 77
    // although 0 was passed in.
    QTest::newRow("string with Chinese")
        << 1 << QVariant(path) << 0 << QVariant(path) << 77 << QVariant(path);
    // Kind 2 behaves like kind 1 here: the given length 9 is replaced by the 3 characters of the
    // text.
    QTest::newRow("expandable string")
        << 2 << QVariant(QStringLiteral("abc")) << 9 << QVariant(QStringLiteral("abc")) << 3
        << QVariant(QStringLiteral("abc"));
    // Kind 4 turns the text 258 into the 32-bit integer 258, stores that, sets the length to 4 and
    // hands the integer back in place of the text.
    QTest::newRow("dword") << 4 << QVariant(QStringLiteral("258")) << 0 << QVariant(qint32(258))
                           << 4 << QVariant(qint32(258));
    // 2.5 is rounded half to even, to 2, not away from zero to 3.
    QTest::newRow("dword half to even")
        << 4 << QVariant(2.5) << 0 << QVariant(qint32(2)) << 4 << QVariant(qint32(2));
    // Kind 3 stores the integer's bytes low byte first, cut to the given length: 0x01020304 with
    // length 2 keeps 04 03. The length stays 2 and the value comes back as a 32-bit integer.
    QTest::newRow("bytes, two of them")
        << 3 << QVariant(0x01020304) << 2 << QVariant(QByteArray("\x04\x03", 2)) << 2
        << QVariant(qint32(0x01020304));
    // A length above four still stores only four bytes, here the little-endian form of -2, yet the
    // length 9 is left as given.
    QTest::newRow("bytes, at most four")
        << 3 << QVariant(-2) << 9 << QVariant(QByteArray("\xFE\xFF\xFF\xFF", 4)) << 9
        << QVariant(qint32(-2));
    // An unknown kind still returns 0, but stores nothing and leaves length and value untouched.
    QTest::newRow("unknown kind") << 5 << QVariant(QStringLiteral("x")) << 7 << QVariant() << 7
                                  << QVariant(QStringLiteral("x"));
}

// Every row must return 0; a row whose stored column is invalid checks that the fake registry
// received no section at all.
void TstModZCB::setKeyValue()
{
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    QFETCH(int, lengthIn);
    QFETCH(QVariant, stored);
    QFETCH(int, lengthOut);
    QFETCH(QVariant, valueOut);

    FakeRegistry reg;
    ScopedServices scope({.registry = &reg});
    qint32 length = lengthIn;
    QCOMPARE(ModZCB::SetKeyValue(ModZCB::HKEY_CURRENT_USER, QStringLiteral("Demo\\Slides"),
                                 QStringLiteral("01ProPath"), kind, value, length),
             0);
    QCOMPARE(length, lengthOut);
    QCOMPARE(value, valueOut);
    if (stored.isValid()) {
        QCOMPARE(
            reg.sections.value(QStringLiteral("Demo\\Slides")).value(QStringLiteral("01ProPath")),
            stored);
    } else {
        QVERIFY(reg.sections.isEmpty());
    }
}

void TstModZCB::setKeyValueStoreFailure()
{
    FakeRegistry reg;
    reg.failWith = StoreAccessDenied;
    ScopedServices scope({.registry = &reg});
    QVariant v = QStringLiteral("x");
    qint32 length = 0;
    // While the fake refuses with StoreAccessDenied, SetKeyValue returns 5 and the fake holds
    // nothing.
    QCOMPARE(ModZCB::SetKeyValue(ModZCB::HKEY_CURRENT_USER, "k", "v", 1, v, length), 5);
    QVERIFY(reg.sections.isEmpty());
    // Only the user's own root exists here.
    reg.failWith = 0;
    QCOMPARE(ModZCB::SetKeyValue(qint32(0x80000002), "k", "v", 1, v, length),
             ModZCB::ERROR_INVALID_HANDLE);
    QVERIFY(reg.sections.isEmpty());
}

void TstModZCB::setKeyValueBadInteger()
{
    FakeRegistry reg;
    ScopedServices scope({.registry = &reg});
    // Text that is not a number and 5e12, which lies outside the 32-bit range, are both refused
    // for kind 4 with StoreInvalidData. The caller's length 3 and value are left as they were.
    for (const QVariant &bad : {QVariant(QStringLiteral("abc")), QVariant(5e12)}) {
        QVariant v = bad;
        qint32 length = 3;
        QCOMPARE(ModZCB::SetKeyValue(ModZCB::HKEY_CURRENT_USER, "k", "v", 4, v, length),
                 platform::StoreInvalidData);
        QCOMPARE(length, 3);
        QCOMPARE(v, bad);
    }
    QVERIFY(reg.sections.isEmpty());
}

// Each row pairs a server status and raw body with the text getHtmlStr must return.
void TstModZCB::webRequestAgainstLocalServer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain body") << 200 << QByteArray("  hello  ") << QStringLiteral("hello");
    // The body is sent as GBK bytes and must come back decoded to the same text.
    QTest::newRow("GBK body") << 200 << gbk::encode(QStringLiteral("题库 202601011200"))
                              << QStringLiteral("题库 202601011200");
    // A 500 answer still yields its body, not an error text.
    QTest::newRow("error page") << 500 << QByteArray("<h1>oops</h1>")
                                << QStringLiteral("<h1>oops</h1>");
    // Only spaces are trimmed. A body of spaces becomes an empty string, while in the next row the
    // CR LF pairs inside the spaces survive.
    QTest::newRow("only spaces") << 200 << QByteArray("     ") << QString();
    QTest::newRow("line breaks stay")
        << 200 << QByteArray(" \r\nA\r\n ") << QStringLiteral("\r\nA\r\n");
}

void TstModZCB::webRequestAgainstLocalServer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    LocalHttpServer server;
    QVERIFY(server.listening());
    // The answer comes with no delay, well inside the 2-second limit passed as the second
    // argument.
    server.answer(QStringLiteral("/page"), {status, body, 0});
    QCOMPARE(ModZCB::getHtmlStr(server.base() + QStringLiteral("/page"), 2), expected);
}

void TstModZCB::webRequestSlowAnswerTimesOut()
{
    LocalHttpServer server;
    // The answer comes far later than the limit: a wait that took it would
    // show, however busy the machine.
    constexpr int answerMs = 20000;
    server.answer(QStringLiteral("/slow"), {200, "late", answerMs});
    QElapsedTimer clock;
    clock.start();
    const QString result = ModZCB::getHtmlStr(server.base() + QStringLiteral("/slow"), 1);
    const qint64 ms = clock.elapsed();
    QCOMPARE(result, QStringLiteral("error-timeout，网络状况不好，请重试！"));
    // Whole seconds of the clock must exceed the limit: between 1 and 2 s,
    // long before the answer.
    QVERIFY2(ms >= 1000 && ms < answerMs / 2, qPrintable(QString::number(ms)));

    // The same answer within a larger limit arrives.
    server.answer(QStringLiteral("/soon"), {200, "in time", 300});
    // Within the same 1-second limit, an answer delayed 300 ms is read normally.
    QCOMPARE(ModZCB::getHtmlStr(server.base() + QStringLiteral("/soon"), 1),
             QStringLiteral("in time"));
}

void TstModZCB::webRequestZeroLimit()
{
    FakeHttp http;
    // The answer comes far later than the clock's second can change, on
    // however busy a machine.
    http.fallback = {200, "late", testwait::FarAboveLoadMs};
    ScopedServices scope({.http = &http});
    QElapsedTimer clock;
    clock.start();
    // Over as soon as the clock's second has changed: the answer is not
    // waited for.
    QCOMPARE(ModZCB::getHtmlStr(QStringLiteral("http://x/"), 0), ModZCB::timeoutText());
    QVERIFY2(clock.elapsed() < testwait::FarAboveLoadMs,
             qPrintable(QString::number(clock.elapsed())));
}

// A request the fake answers at once must return without running the event loop. The zero-delay
// single shot queued before the call has not fired when getHtmlStr returns, and fires only when
// QTRY_VERIFY_WITH_TIMEOUT processes events.
void TstModZCB::webRequestDoneAtOnceRunsNoEvents()
{
    FakeHttp http;
    http.answers.insert(QStringLiteral("http://x/a"), {200, "ready", 0});
    ScopedServices scope({.http = &http});
    bool ran = false;
    QTimer::singleShot(0, this, [&ran] { ran = true; });
    QCOMPARE(ModZCB::getHtmlStr(QStringLiteral("http://x/a"), 1), QStringLiteral("ready"));
    QVERIFY(!ran);
    QTRY_VERIFY_WITH_TIMEOUT(ran, testwait::FarAboveLoadMs);
}

void TstModZCB::webRequestRefusedIsReportedAndTimesOut()
{
    QTemporaryDir dir;
    app().cfg.LogFilePath = dir.filePath(QStringLiteral("run.txt"));
    FakeHttp http;
    http.refuseNumber = 12006;
    http.refuseText = QStringLiteral("bad address");
    ScopedServices scope({.http = &http});
    // A refused request is reported: app().err takes the sub name and the fake's number 12006, and
    // the log gets the sub name and the fake's text joined without a space. The caller still
    // receives the time-out text.
    QCOMPARE(ModZCB::getHtmlStr(QStringLiteral("nonsense"), 0), ModZCB::timeoutText());
    QCOMPARE(app().err.ErrSub, QStringLiteral("getHtmlStr"));
    QCOMPARE(app().err.ErrNumber, 12006);
    QVERIFY(readLog(app().cfg.LogFilePath).contains(QStringLiteral("getHtmlStrbad address")));
}

void TstModZCB::webRequestUnreadableBody()
{
    {
        // A body cut short by the connection is no body: empty, reported.
        LocalHttpServer server;
        server.answer(QStringLiteral("/cut"), {200, "half a list", 0, 100});
        // Clearing app().err first makes the ErrSub check prove that this call set it.
        app().err = {};
        QCOMPARE(ModZCB::getHtmlStr(server.base() + QStringLiteral("/cut"), 2), QString());
        QCOMPARE(app().err.ErrSub, QStringLiteral("getHtmlStr"));
    }

    QTemporaryDir dir;
    app().cfg.LogFilePath = dir.filePath(QStringLiteral("run.txt"));
    FakeHttp http;
    // The FakeHttp answer with its last flag set also yields an empty result and an error under
    // getHtmlStr, here with a log file to receive it.
    http.fallback = {200, "x", 0, false, false, true};
    ScopedServices scope({.http = &http});
    QCOMPARE(ModZCB::getHtmlStr(QStringLiteral("http://x/"), 1), QString());
    QCOMPARE(app().err.ErrSub, QStringLiteral("getHtmlStr"));
}

void TstModZCB::webRequestEndlessAnswerStopsAtItsLimit()
{
    LocalHttpServer::Answer endless{200, "202612130000\r\n"};
    endless.endless = true;
    LocalHttpServer server;
    server.answer(QStringLiteral("/list"), endless);
    QElapsedTimer clock;
    clock.start();
    constexpr int limitSeconds = 2;
    // The server repeats its line without end, so the 64 KiB cap given as the third argument is
    // reached long before the 2-second limit.
    QCOMPARE(ModZCB::getHtmlStr(server.base() + QStringLiteral("/list"), limitSeconds, 64 * 1024),
             QString());
    // Refused once the limit is passed, not at the time-out; and not read on.
    QVERIFY2(clock.elapsed() < limitSeconds * 1000, qPrintable(QString::number(clock.elapsed())));
    // The server must see its connection closed, which shows the client stopped reading instead of
    // leaving the transfer running.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);
}

void TstModZCB::webRequestGivenUpEndsTheWaitAtOnce()
{
    FakeHttp http;
    http.fallback.never = true;
    ScopedServices scope({.http = &http});
    // After 200 ms every pending fake request is aborted; the never-answering fallback would
    // otherwise hold the call until the 5-second limit.
    QTimer::singleShot(200, this, [&http] { http.abortAll(); });
    QElapsedTimer clock;
    clock.start();
    constexpr int limitSeconds = 5;
    QCOMPARE(ModZCB::getHtmlStr(QStringLiteral("http://x/"), limitSeconds), ModZCB::timeoutText());
    // Ended by the abort, not by the limit.
    QVERIFY2(clock.elapsed() < limitSeconds * 1000, qPrintable(QString::number(clock.elapsed())));
}

void TstModZCB::reportLogFormat()
{
    QTemporaryDir dir;
    Settings &cfg = app().cfg;
    cfg.LogFilePath = dir.filePath(QStringLiteral("20260101120000.txt"));
    cfg.OsVersion = QStringLiteral("6.1");
    cfg.TiKuVersion = QStringLiteral("202601011200");
    ModZCB::ReportError(QStringLiteral("getHtmlStr"), 5, QStringLiteral("Timeout"), QString());
    ModZCB::ReportError(QStringLiteral("tkup"), -3, QStringLiteral("坏了"), QString());
    const QString log = readLog(cfg.LogFilePath);
    // Each entry is a blank line, a date-time stamp, a line with sub and description run together,
    // a line with OS version, TiKu version and error number, then a blank line. The second call
    // appends after the first, with its negative number and Chinese description intact.
    static const QRegularExpression entry(QStringLiteral(
        "^\r\n\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\r\n"
        "软件运行提示:getHtmlStrTimeout\r\n系统版本:6\\.1,软件版本:202601011200,5\r\n\r\n"
        "\r\n\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\r\n"
        "软件运行提示:tkup坏了\r\n系统版本:6\\.1,软件版本:202601011200,-3\r\n\r\n$"));
    QVERIFY2(entry.match(log).hasMatch(), qPrintable(log));
}

void TstModZCB::reportQueryIsEncoded()
{
    LocalHttpServer server;
    server.answer(QStringLiteral("/up/error/submit.asp"), {200, "ok", 0});
    QTemporaryDir dir;
    Settings &cfg = app().cfg;
    // The address ends in a slash, and the request target shows the report path joined directly
    // after it.
    cfg.ErrorServiceBase = server.base() + u'/';
    cfg.LogFilePath = dir.filePath(QStringLiteral("run.txt"));
    cfg.ModuleName = QStringLiteral("演示文稿");
    cfg.TiKuVersion = QStringLiteral("202601011200");
    cfg.OsVersion = QStringLiteral("Linux 6.1");
    ModZCB::ReportError(QStringLiteral("readInfo"), -7, QStringLiteral("a&b=c d"),
                        QStringLiteral("+extra"));
    QTRY_COMPARE_WITH_TIMEOUT(server.targets.size(), 1, testwait::FarAboveLoadMs);
    // Parameters come in a fixed order, and the module name appears as percent-escaped bytes. The
    // description, with the extra text appended, is escaped too: & as %26, = as %3D, space as %20
    // and + as %2B.
    QCOMPARE(server.targets.first(),
             QStringLiteral("/up/error/submit.asp?pronm=%D1%DD%CA%BE%CE%C4%B8%E5"
                            "&pver=202601011200&osver=Linux%206.1&errsub=readInfo&errno=-7"
                            "&errdescript=a%26b%3Dc%20d%2Bextra"));
    // The log holds the description without the extra text.
    QVERIFY(readLog(cfg.LogFilePath).contains(QStringLiteral("软件运行提示:readInfoa&b=c d\r\n")));
}

void TstModZCB::reportWithoutServiceAddressOnlyLogs()
{
    FakeHttp http;
    ScopedServices scope({.http = &http});
    QTemporaryDir dir;
    app().cfg.LogFilePath = dir.filePath(QStringLiteral("run.txt"));
    ModZCB::ReportError(QStringLiteral("tkup"), 1, QStringLiteral("x"), QString());
    // With ErrorServiceBase left empty by the reset, no request is made, yet the entry is logged.
    QVERIFY(http.requested.isEmpty());
    QVERIFY(readLog(app().cfg.LogFilePath).contains(QStringLiteral("tkupx")));

    // With an address the report is sent, and the entry is written at once.
    app().cfg.ErrorServiceBase = QStringLiteral("http://errors.invalid");
    ModZCB::ReportError(QStringLiteral("second"), 2, QStringLiteral("y"), QString());
    QCOMPARE(http.requested.size(), 1);
    QVERIFY(readLog(app().cfg.LogFilePath).contains(QStringLiteral("secondy")));
}

void TstModZCB::silentServiceHoldsNothingUp()
{
    FakeHttp http;
    http.fallback.never = true;
    ScopedServices scope({.http = &http});
    QTemporaryDir dir;
    app().cfg.LogFilePath = dir.filePath(QStringLiteral("run.txt"));
    app().cfg.ErrorServiceBase = QStringLiteral("http://errors.invalid");
    // Ten reports in a row (a start with ten missing pictures) return at
    // once; each used to wait for the service.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i)
        ModZCB::ReportError(QStringLiteral("fengmaincsh"), 53, QString::number(i), QString());
    // Less than one report's wait for the service.
    QVERIFY2(clock.elapsed() < reportsender::TimeoutMs,
             qPrintable(QString::number(clock.elapsed())));
    // Only MaxAtOnce requests go out while the rest wait, yet all ten entries are already in the
    // log.
    QCOMPARE(http.requested.size(), reportsender::MaxAtOnce);
    QCOMPARE(readLog(app().cfg.LogFilePath).count(QStringLiteral("软件运行提示:fengmaincsh")), 10);
    // The first report the service leaves unanswered ends the sending for
    // the run: what waited is dropped, later reports are only logged.
    QTRY_VERIFY_WITH_TIMEOUT(reportsender::closed(), testwait::FarAboveLoadMs);
    // pending() of 0 shows the waiting reports were dropped, not sent later; requested staying at
    // MaxAtOnce shows the later report made no request.
    QCOMPARE(reportsender::pending(), 0);
    ModZCB::ReportError(QStringLiteral("later"), 1, QStringLiteral("z"), QString());
    QCOMPARE(http.requested.size(), reportsender::MaxAtOnce);
    const QString log = readLog(app().cfg.LogFilePath);
    QVERIFY(log.contains(QStringLiteral("laterz")));
    QVERIFY(log.contains(QStringLiteral("错误报告服务没有应答")));
}

void TstModZCB::slowServiceGetsAFewSecondsInAll()
{
    // Every answer comes, each a little before its time-out: the run stops
    // sending once its reports have taken the budget.
    FakeHttp http;
    // Each answer takes nine tenths of TimeoutMs, so none times out; closing can only come from
    // the total time spent.
    http.fallback = {200, "ok", reportsender::TimeoutMs * 9 / 10};
    ScopedServices scope({.http = &http});
    app().cfg.ErrorServiceBase = QStringLiteral("http://errors.invalid");
    for (int i = 0; i < reportsender::MaxWaiting; ++i)
        ModZCB::ReportError(QStringLiteral("slow"), i, QString(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(reportsender::closed(), testwait::FarAboveLoadMs);
    QCOMPARE(reportsender::pending(), 0);
    // Fewer requests than reports shows the sending stopped before the queue was worked through.
    QVERIFY(http.requested.size() < reportsender::MaxWaiting);
}

void TstModZCB::reportsAreDroppedOnExit()
{
    FakeHttp http;
    http.fallback.never = true;
    ScopedServices scope({.http = &http});
    app().cfg.ErrorServiceBase = QStringLiteral("http://errors.invalid");
    for (int i = 0; i < 6; ++i)
        ModZCB::ReportError(QStringLiteral("end"), i, QString(), QString());
    QCOMPARE(reportsender::pending(), 6);
    // invokeMethod on the signal name with a direct connection emits aboutToQuit at once on this
    // thread; the six waiting reports must be gone when it returns.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit",
                                      Qt::DirectConnection));
    QCOMPARE(reportsender::pending(), 0);
}

void TstModZCB::failingReportDoesNotNest()
{
    // Every request fails at once: the report's own failure is logged, and
    // nothing further is sent.
    FakeHttp http;
    http.refuseNumber = 12006;
    http.refuseText = QStringLiteral("refused");
    ScopedServices scope({.http = &http});
    QTemporaryDir dir;
    app().cfg.LogFilePath = dir.filePath(QStringLiteral("run.txt"));
    app().cfg.ErrorServiceBase = QStringLiteral("http://errors.invalid");
    ModZCB::ReportError(QStringLiteral("startlianxi"), 9, QStringLiteral("boom"), QString());
    ModZCB::ReportError(QStringLiteral("startlianxi"), 10, QStringLiteral("again"), QString());
    // The first report is sent and fails at once; the second is not sent.
    QCOMPARE(http.requested.size(), 1);
    const QString log = readLog(app().cfg.LogFilePath);
    // There are three entries: the two reports, plus the failure of the first one's sending, which
    // carries the fake's number and text. That failure is only logged, not reported again.
    QCOMPARE(log.count(QStringLiteral("软件运行提示:")), 3);
    QVERIFY(log.contains(QStringLiteral("错误报告无法发出（12006）：refused")));
    QVERIFY(log.contains(QStringLiteral("startlianxiboom")));
    QVERIFY(log.contains(QStringLiteral("startlianxiagain")));
}

void TstModZCB::logWithoutPathOrFolderWritesNothing()
{
    QTemporaryDir dir;
    ModZCB::WriteLog(QString(), QStringLiteral("x")); // no crash, nothing to check
    const QString missing = dir.filePath(QStringLiteral("ksdata/run.txt"));
    // A path whose folder does not exist writes nothing, and creates neither the folder nor the
    // file.
    ModZCB::WriteLog(missing, QStringLiteral("x"));
    QVERIFY(!QFile::exists(missing));
    // Backslashes of a Windows-style path are separators.
    QDir(dir.path()).mkdir(QStringLiteral("ksdata"));
    ModZCB::WriteLog(dir.path() + QStringLiteral("\\ksdata\\run.txt"), QStringLiteral("  y  "));
    // Read through the forward-slash path, the file holds the entry with the outer spaces of the
    // text trimmed and a CR LF after it.
    QVERIFY(readLog(missing).endsWith(QStringLiteral("\r\ny\r\n")));
}

// QTEST_MAIN builds the application object that QTimer, the QTRY macros and
// QCoreApplication::instance() in reportsAreDroppedOnExit rely on, then runs every test.
QTEST_MAIN(TstModZCB)
#include "tst_modzcb.moc"
