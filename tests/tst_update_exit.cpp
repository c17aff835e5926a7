// The program ended while an update pass waits for the server: the process
// must be gone at once, not when the server answers or the wait runs out.
// The test starts this executable as the program (its start-up form, home
// page and update dialog, on a small installation whose settings name a
// local server that answers too late), in which a scripted candidate opens
// the update dialog and ends the program while the pass waits.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/vemobutton.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/frmupdata.h"
#include "home/homestate.h"
#include "platform/platform.h"
#include "platform/realplatform.h"

#include "homefixture.h"
#include "localhttpserver.h"
#include "testwait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

const char *const ProgramArg = "--program";
const QString ListPath = QStringLiteral("/up/pqtnv/%D1%DD%CA%BE%CE%C4%B8%E5/tkdata/288895.txt");
// The server offers a newer bank this long after it was asked: long after
// the candidate has gone.
constexpr int AnswerMs = 20000;
// The request for the list gives up its wait no sooner than this after it
// was sent (two whole seconds of the clock).
constexpr int ListLimitMs = 2000;

// Now on the monotonic clock, which both processes share.
qint64 now()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// The moment of the candidate's last act.
void tell(const char *what)
{
    std::printf("%s %lld\n", what, now());
    std::fflush(stdout);
}

// The program's road as its main takes it, with the candidate's hands: the
// update button once the home page shows; once the pass has waited a
// while, the exit button and its confirmation, or (how = "close") the
// window system closing every window and the same confirmation.
int runProgram(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString programDir = QString::fromLocal8Bit(argv[2]);
    const bool closeWindows = qstrcmp(argv[3], "close") == 0;
    app().cfg.ProgramDir = programDir;
    static platform::LockFileInstance lock(programDir + QStringLiteral("/ksdata/examsim.lock"));
    platform::services().instance = &lock;
    Forms::get<FrmStart>()->show();

    int stage = 0;
    QElapsedTimer waited;
    QTimer candidate;
    QObject::connect(&candidate, &QTimer::timeout, &candidate, [&] {
        FrmFengmian *page = Forms::peek<FrmFengmian>();
        if (stage == 0 && page && page->isVisible() && !Forms::loaded<FrmStart>()) {
            QTest::mouseClick(page->ClickBotn[8], Qt::LeftButton);
            stage = 1;
        } else if (stage == 1 && Forms::loaded<FrmUpdata>() &&
                   !Forms::peek<FrmUpdata>()->Timer1.isEnabled()) {
            waited.start();
            stage = 2;
        } else if (stage == 2 && waited.elapsed() > 500) {
            stage = 3;
            // The question the exit asks (after the button, or when the
            // window system closes the page) waits in a loop of its own: the
            // click or the close comes from outside this timer, which goes on
            // meanwhile.
            QTimer::singleShot(0, page, [page, closeWindows] {
                if (closeWindows) {
                    Forms::peek<FrmUpdata>()->close();
                    page->close();
                } else {
                    QTest::mouseClick(page->ClickBotn[3], Qt::LeftButton);
                }
            });
        } else if (stage == 3 && Forms::loaded<FrmYQMSGBOX>() &&
                   Forms::peek<FrmYQMSGBOX>()->isVisible()) {
            stage = 4;
            tell(closeWindows ? "closed" : "exit");
            QTest::mouseClick(Forms::peek<FrmYQMSGBOX>()->LblClick[1], Qt::LeftButton);
        }
    });
    candidate.start(20);
    const int rc = application.exec();
    tell("returned");
    return home::ending() ? home::endCode() : rc;
}

} // namespace

class TstUpdateExit : public QObject
{
    Q_OBJECT
private slots:
    void endsAtOnceDuringAPass_data();
    void endsAtOnceDuringAPass();
};

void TstUpdateExit::endsAtOnceDuringAPass_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("exit command") << "exit";
    QTest::newRow("every window closed") << "close";
}

void TstUpdateExit::endsAtOnceDuringAPass()
{
    QFETCH(QString, how);
    // A newer bank, offered long after the candidate has gone.
    LocalHttpServer server;
    server.answer(ListPath, {200, "202612130000\r\nD202001010000288870\r\n", AnswerMs});
    QTemporaryDir dir;
    HomeFixture fx;
    fx.programDir = dir.path();
    QVERIFY(fx.write());
    QFile ini(dir.filePath(QStringLiteral("examsim.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[services]\r\nupdate=" + server.base().toLatin1() + "\r\n");
    ini.close();

    // When the server was asked, seen from here.
    qint64 askedAt = -1;
    QTimer asked;
    connect(&asked, &QTimer::timeout, this, [&] {
        if (askedAt < 0 && !server.targets.isEmpty())
            askedAt = now();
    });
    asked.start(5);
    QProcess program;
    qint64 endedAt = -1;
    connect(&program, &QProcess::finished, this, [&endedAt] { endedAt = now(); });
    program.start(QCoreApplication::applicationFilePath(), {ProgramArg, dir.path(), how});
    QVERIFY(program.waitForStarted(testwait::FarAboveLoadMs));
    // The server runs on this process's events: they run while waiting.
    QTRY_VERIFY_WITH_TIMEOUT(endedAt >= 0, testwait::FarAboveLoadMs);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    qInfo("%s", qPrintable(out));
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(how == u"exit" ? "exit " : "closed "), qPrintable(out));
    QVERIFY(lines[1].startsWith(QLatin1String("returned ")));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The pass was waiting for the server when the candidate left.
    QCOMPARE(server.targets, QStringList{ListPath});
    // Ended at once, not when the answer came nor when the request's own
    // limit ended its wait: the program's loop returned before that limit
    // could have passed (the process then only tears down), and the process
    // was gone long before the answer.
    const qint64 leftAt = lines[0].section(u' ', 1).toLongLong();
    const qint64 returnedAt = lines[1].section(u' ', 1).toLongLong();
    QVERIFY(askedAt >= 0);
    QVERIFY2(returnedAt - askedAt < ListLimitMs,
             qPrintable(QStringLiteral("returned %1 ms after the server was asked, %2 ms after "
                                       "the candidate left")
                            .arg(returnedAt - askedAt)
                            .arg(returnedAt - leftAt)));
    QVERIFY2(endedAt - leftAt < AnswerMs / 2, qPrintable(QString::number(endedAt - leftAt)));
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testwait::FarAboveLoadMs);
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], ProgramArg) == 0)
        return runProgram(argc, argv);
    QApplication application(argc, argv);
    TstUpdateExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update_exit.moc"
