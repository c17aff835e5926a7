// Start-up against a damaged or hostile installation: lock files that cannot
// be used, named pipes in place of the files the start reads, an error
// service that never answers, and the messages that must name what failed
// and on which file.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "common/picturefile.h"
#include "common/reportsender.h"
#include "common/safefile.h"
#include "common/vemobutton.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/helpview.h"
#include "home/homestate.h"
#include "home/servicesettings.h"
#include "exercise/installcheck.h"
#include "homefixture.h"
#include "ordinaryuser.h"
#include "picturebytes.h"
#include "procio.h"
#include "sharedfolders.h"
#include "testwait.h"
#include "platform/fakes.h"
#include "platform/realplatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString RunningText = QStringLiteral(
    "系统提示|考试练习系统已在运行。如果你没有找到，请关闭其它窗口和程序，或者注销或重启。");

bool makePipe(const QString &path)
{
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return picturebytes::encoded(image);
}

// A reader left waiting on one of the pipes would hang the test run: once
// the deadline has passed, the watch records the hang and keeps opening
// each pipe at both ends, which lets a reader (or a writer) waiting for the
// other end go on.
class PipeWatch
{
public:
    explicit PipeWatch(const QStringList &pipes, int deadlineMs = testwait::FarAboveLoadMs)
    {
        QList<QByteArray> names;
        for (const QString &p : pipes)
            names.append(QFile::encodeName(p));
        m_thread = std::thread([this, names, deadlineMs] {
            const auto end =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
            while (!m_done && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (m_done)
                return;
            m_hung = true;
            // A reader may come back for another read: keep letting it go.
            while (!m_done) {
                for (const QByteArray &n : names) {
                    for (int mode : {O_WRONLY, O_RDONLY}) {
                        const int fd = ::open(n.constData(), mode | O_NONBLOCK);
                        if (fd >= 0)
                            ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeWatch() { stop(); }
    void stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool hung() const { return m_hung; }

private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_hung{false};
    std::thread m_thread;
};

// The child of the double-start test: waits for the start signal (a file
// appearing), claims the lock, says whether it got it and, when it did,
// holds it until told to end.
int lockChild()
{
    const QString lock = qEnvironmentVariable("EXAMSIM_LOCK_CHILD");
    const QByteArray go = QFile::encodeName(qEnvironmentVariable("EXAMSIM_LOCK_GO"));
    const QByteArray end = QFile::encodeName(qEnvironmentVariable("EXAMSIM_LOCK_END"));
    const auto waitFor = [](const QByteArray &file) {
        const QDeadlineTimer deadline(testwait::FarAboveLoadMs);
        while (!deadline.hasExpired() && ::access(file.constData(), F_OK) != 0)
            ::usleep(500);
    };
    waitFor(go);
    platform::LockFileInstance instance(lock);
    const bool claimed = instance.claim();
    const QByteArray answer = claimed ? "claimed\n" : "refused\n";
    (void)!::write(1, answer.constData(), size_t(answer.size()));
    if (claimed)
        waitFor(end);
    return 0;
}

} // namespace

class TstStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lockFaults_data();
    void lockFaults();
    void unreadableLock();
    void fullDiskDoesNotBlock();
    void doubleStartsAreRefused();
    void startClaimsItsInstallationsLock();
    void intentNamingTheLockLeavesItHeld();
    void halfDoneInstallIsFinishedFirst_data();
    void halfDoneInstallIsFinishedFirst();
    void halfDoneCompositionIsFinished_data();
    void halfDoneCompositionIsFinished();
    void waitingChangesAreTriedOnceAStart_data();
    void waitingChangesAreTriedOnceAStart();

    void pipesNeverHoldTheStart_data();
    void pipesNeverHoldTheStart();
    void oversizedFilesAreRefusedAtOnce_data();
    void oversizedFilesAreRefusedAtOnce();
    void silentErrorServiceDelaysNothing();
    void firstRunStoreLeavesAPipeAlone();

    void settingsFile_data();
    void settingsFile();
    void helpPageReadsOnlyItsOwnFiles_data();
    void helpPageReadsOnlyItsOwnFiles();
    void helpPageFollowsNoLinkOut();
    void helpPageReadsNoLinkOutInOtherLetters_data();
    void helpPageReadsNoLinkOutInOtherLetters();
    void helpPagePicturesNeverWait();
    void helpResourceSwappedBeforeItsOpen_data();
    void helpResourceSwappedBeforeItsOpen();
    void helpPictureTakesOnlyACopyBesideIt_data();
    void helpPictureTakesOnlyACopyBesideIt();

    void moduleFileFaultsNameTheFile_data();
    void moduleFileFaultsNameTheFile();
    void unwritableDataFolderIsNamed_data();
    void unwritableDataFolderIsNamed();

private:
    QString lockPath() const { return m_fx.programDir + QStringLiteral("/ksdata/examsim.lock"); }
    // Loads the splash (its load routine runs), shows it and waits for the
    // home page; false when the start ended or the page did not come.
    bool startToHomePage();
    // Ends the start made, so that another begins as a new run of the
    // program would: its windows gone, the lock let go, the state cleared.
    void endStart();
    // Answers the program's own message box once it shows; records it.
    void answerBox();

    std::unique_ptr<QTemporaryDir> m_dir;
    HomeFixture m_fx;
    platform::FakeShell m_shell;
    platform::FakePrompt m_prompt;
    platform::FakeWindowHandling m_window;
    platform::FakeRegistry m_registry;
    platform::FakeHttp m_http;
    std::unique_ptr<platform::LockFileInstance> m_lock;
    std::unique_ptr<platform::ScopedServices> m_services;
    QList<int> m_ended;
    int m_handedOver = 0;
    QStringList m_boxes;
    QList<QPointer<QTimer>> m_answerTimers;
};

void TstStartup::init()
{
    resetAppState();
    home::resetModule();
    home::clearEnding();
    m_dir = std::make_unique<QTemporaryDir>();
    m_fx.programDir = m_dir->path();
    QVERIFY(m_fx.write());
    m_prompt = {};
    m_registry = {};
    m_http = {};
    m_lock = std::make_unique<platform::LockFileInstance>(lockPath());
    platform::Services s;
    s.shell = &m_shell;
    s.prompt = &m_prompt;
    s.window = &m_window;
    s.registry = &m_registry;
    s.http = &m_http;
    s.instance = m_lock.get();
    m_services = std::make_unique<platform::ScopedServices>(s);
    m_ended.clear();
    m_handedOver = 0;
    m_boxes.clear();
    home::setEndHandler([this](int code) { m_ended.append(code); });
    home::setHandOver([this] { ++m_handedOver; });
    app().cfg.ProgramDir = m_fx.programDir;
}

void TstStartup::cleanup()
{
    for (const QPointer<QTimer> &t : m_answerTimers)
        delete t.data();
    m_answerTimers.clear();
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home::setEndHandler({});
    home::setHandOver({});
    m_services.reset();
    m_lock.reset();
    reportsender::reset();
    // Leave the tree removable whatever a case did to it.
    AsOrdinaryUser::openUp(m_dir->path(), m_dir->path());
    QDirIterator it(m_dir->path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0755);
    m_dir.reset();
}

bool TstStartup::startToHomePage()
{
    FrmStart *start = Forms::get<FrmStart>();
    if (!m_ended.isEmpty())
        return false;
    start->show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < testwait::FarAboveLoadMs && m_ended.isEmpty()) {
        FrmFengmian *page = Forms::peek<FrmFengmian>();
        if (page && page->isVisible() && !Forms::loaded<FrmStart>())
            return true;
        QTest::qWait(10);
    }
    return false;
}

void TstStartup::endStart()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_lock->release();
    resetAppState();
    home::resetModule();
    home::clearEnding();
    app().cfg.ProgramDir = m_fx.programDir;
    m_ended.clear();
    m_prompt.questions.clear();
}

void TstStartup::answerBox()
{
    auto *timer = new QTimer(this);
    m_answerTimers.append(timer);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        FrmYQMSGBOX *box = Forms::peek<FrmYQMSGBOX>();
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        m_boxes.append(box->LblTitle->text() + u'|' + box->LblPrompt->text());
        QTest::mouseClick(box->LblClick[1], Qt::LeftButton);
    });
    timer->start(10);
}

// ------------------------------------------------------------------ the lock

enum LockCase { OtherHost, Folder, DanglingLink, LinkToFile, Pipe, Running, NoRecordFolder };

void TstStartup::lockFaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("inTheWay"); // something stands in the lock's place
    QTest::newRow("lock naming another machine") << int(OtherHost) << true << QString() << true;
    QTest::newRow("folder") << int(Folder) << false << QStringLiteral("是一个文件夹，不是文件")
                            << true;
    QTest::newRow("dangling link")
        << int(DanglingLink) << false << QStringLiteral("是一个无效的链接（它指向的文件不存在）")
        << true;
    QTest::newRow("link to a file")
        << int(LinkToFile) << false << QStringLiteral("是一个链接，不是文件") << true;
    QTest::newRow("named pipe") << int(Pipe) << false << QStringLiteral("是一个命名管道，不是文件")
                                << true;
    QTest::newRow("held by a running copy") << int(Running) << false << QString() << true;
    QTest::newRow("no record folder to make it in")
        << int(NoRecordFolder) << false << QStringLiteral("无法建立（所在的文件夹不存在）")
        << false;
}

// Only a running copy blocks the start with the usual words; anything else
// in the lock's place is named with what is wrong with it, and nothing is
// written through it or removed. The candidate is asked to delete or move
// the lock only when there is something to delete or move; a lock that
// could not be made asks for a folder that takes it and room on the disk.
void TstStartup::lockFaults()
{
    QFETCH(int, kind);
    QFETCH(bool, starts);
    QFETCH(QString, says);
    QFETCH(bool, inTheWay);
    const QString lock = lockPath();
    const QString elsewhere = m_fx.programDir + QStringLiteral("/elsewhere.txt");
    QVERIFY(writeBytes(elsewhere, "not the lock\n"));
    platform::LockFileInstance running(lock);
    switch (LockCase(kind)) {
    case OtherHost:
        QVERIFY(writeBytes(lock, "4242\nexamsim\nsome-other-machine\n"));
        break;
    case Folder:
        QVERIFY(QDir().mkdir(lock));
        QVERIFY(writeBytes(lock + QStringLiteral("/keep.txt"), "x"));
        break;
    case DanglingLink:
        QVERIFY(QFile::link(m_fx.programDir + QStringLiteral("/gone.lock"), lock));
        break;
    case LinkToFile:
        QVERIFY(QFile::link(elsewhere, lock));
        break;
    case Pipe:
        QVERIFY(makePipe(lock));
        break;
    case Running:
        QVERIFY(running.claim());
        break;
    case NoRecordFolder:
        QVERIFY(QDir(m_fx.programDir + QStringLiteral("/ksdata")).removeRecursively());
        break;
    }
    PipeWatch watch({lock});
    Forms::get<FrmStart>();
    watch.stop();
    QVERIFY(!watch.hung());
    if (starts) {
        QCOMPARE(m_prompt.questions, QStringList());
        QCOMPARE(m_ended, QList<int>());
        // and the start holds the lock now: the next one is refused
        platform::LockFileInstance next(lock);
        QVERIFY(!next.claim());
        QVERIFY(next.problem().isEmpty());
        return;
    }
    QCOMPARE(m_ended, QList<int>{0});
    QCOMPARE(m_prompt.questions.size(), 1);
    const QString shown = m_prompt.questions.first();
    if (says.isEmpty()) {
        QCOMPARE(shown, RunningText);
    } else {
        QVERIFY2(shown.contains(QStringLiteral("锁文件“%1”%2").arg(lock, says)), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("已在运行")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("请删除或移走它")) == inTheWay, qPrintable(shown));
        if (!inTheWay)
            QVERIFY2(shown.contains(QStringLiteral("可以写入")) &&
                         shown.contains(QStringLiteral("腾出空间")),
                     qPrintable(shown));
    }
    // nothing written through a link, nothing removed
    QFile kept(elsewhere);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("not the lock\n"));
    if (kind == Folder)
        QVERIFY(QFileInfo::exists(lock + QStringLiteral("/keep.txt")));
    if (kind == DanglingLink || kind == LinkToFile)
        QVERIFY(QFileInfo(lock).isSymLink());
}

// A lock file of one's own that has lost its read permission is taken over
// (its system lock is what counts); another user's lock that cannot be read
// is named, never removed.
void TstStartup::unreadableLock()
{
    const QString lock = lockPath();
    QVERIFY(writeBytes(lock, "4242\nexamsim\nhost\n"));
    QVERIFY(
        AsOrdinaryUser::openUp(m_dir->path(), m_fx.programDir + QStringLiteral("/ksdata"), true));
    QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0) == 0);
    {
        AsOrdinaryUser user;
        platform::LockFileInstance instance(lock);
        QVERIFY(instance.claim());
        platform::LockFileInstance second(lock);
        QVERIFY(!second.claim());
        QVERIFY(second.problem().isEmpty());
    }

    // Someone else's lock that this user cannot read.
    QVERIFY(QFile::remove(lock));
    QVERIFY(writeBytes(lock, "4242\nexamsim\nhost\n"));
    QVERIFY(::chown(QFile::encodeName(lock).constData(), AsOrdinaryUser::user() + 1,
                    AsOrdinaryUser::user() + 1) == 0 ||
            ::getuid() != 0);
    QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0600) == 0);
    if (::getuid() != 0)
        QSKIP("needs a file of another user");
    AsOrdinaryUser user;
    platform::LockFileInstance instance(lock);
    QVERIFY(!instance.claim());
    QVERIFY2(instance.problem().contains(QStringLiteral("无法读取（没有读取权限）")),
             qPrintable(instance.problem()));
    QVERIFY(instance.problem().contains(lock));
    QVERIFY(QFileInfo::exists(lock));
}

// The lock's text cannot be written (the disk is full: writes fail, making
// a file still works): the start is not refused for it.
void TstStartup::fullDiskDoesNotBlock()
{
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit old = {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    struct rlimit none = old;
    none.rlim_cur = 0;
    bool first = false;
    bool again = false;
    bool second = true;
    {
        platform::LockFileInstance instance(lockPath());
        platform::LockFileInstance other(lockPath());
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &none) == 0);
        first = instance.claim();
        second = other.claim();
        instance.release();
        again = other.claim(); // a lock file left from before
        ::setrlimit(RLIMIT_FSIZE, &old);
    }
    QVERIFY(first);
    QVERIFY(!second);
    QVERIFY(again);
}

// Two starts at the same moment, thirty times: exactly one runs each time.
void TstStartup::doubleStartsAreRefused()
{
    const QString lock = lockPath();
    const QString go = m_fx.programDir + QStringLiteral("/go");
    const QString end = m_fx.programDir + QStringLiteral("/end");
    for (int round = 0; round < 30; ++round) {
        QFile::remove(go);
        QFile::remove(end);
        if (round % 2 == 0)
            QFile::remove(lock); // half the rounds race to make the file
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("EXAMSIM_LOCK_CHILD"), lock);
        env.insert(QStringLiteral("EXAMSIM_LOCK_GO"), go);
        env.insert(QStringLiteral("EXAMSIM_LOCK_END"), end);
        QProcess a;
        QProcess b;
        for (QProcess *p : {&a, &b}) {
            p->setProcessEnvironment(env);
            p->start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(p->waitForStarted(testwait::FarAboveLoadMs));
        }
        QVERIFY(writeBytes(go, "go"));
        QStringList answers;
        for (QProcess *p : {&a, &b}) {
            while (!p->canReadLine() && p->state() == QProcess::Running)
                p->waitForReadyRead(testwait::FarAboveLoadMs);
            answers.append(QString::fromLatin1(p->readLine()).trimmed());
        }
        QVERIFY(writeBytes(end, "end"));
        for (QProcess *p : {&a, &b})
            QVERIFY(p->waitForFinished(testwait::FarAboveLoadMs));
        answers.sort();
        QCOMPARE(answers, (QStringList{QStringLiteral("claimed"), QStringLiteral("refused")}));
    }
}

// A start given a lock that names no file claims its installation's, never
// one in a folder every installation shares (the runtime or the temporary
// folder).
void TstStartup::startClaimsItsInstallationsLock()
{
    SharedFolders shared;
    QVERIFY(shared.isValid());
    platform::LockFileInstance unnamed;
    platform::ScopedServices scope(platform::Services{.instance = &unnamed});
    QVERIFY(startToHomePage());
    platform::LockFileInstance second(lockPath());
    QVERIFY(!second.claim());
    QVERIFY(second.problem().isEmpty());
    QCOMPARE(shared.entries(), QStringList());
}

// An intent left in the record folder that would remove the lock the start
// holds is refused whole: the lock stays, so a second copy is kept out, and
// the progress it also names is kept.
void TstStartup::intentNamingTheLockLeavesItHeld()
{
    const QString ksdata = m_fx.programDir + QStringLiteral("/ksdata/");
    QVERIFY(m_fx.setLines(m_fx.recordPath("288893"), {"TTF"}));
    QVERIFY(writeBytes(ksdata + QStringLiteral("examsim.intent"),
                       "examsim change 1\nD\t288893.mxy\nD\texamsim.lock\nend\n"));
    QVERIFY(startToHomePage());
    QVERIFY(QFileInfo::exists(lockPath()));
    platform::LockFileInstance second(lockPath());
    QVERIFY(!second.claim());
    QVERIFY(second.problem().isEmpty());
    // (the page pads the progress to its units, after what it held)
    QVERIFY(m_fx.lines(m_fx.recordPath("288893")).value(0).startsWith(QStringLiteral("TTF")));
    const QString notices = (m_prompt.questions + m_boxes).join(u'\n');
    QVERIFY2(notices.contains(ksdata + QStringLiteral("examsim.intent")), qPrintable(notices));
}

// An update whose install a killed run left recorded but not carried out:
// the start finishes it before the bank is read, so the home page shows
// the new version over the new files. An intent that names what an update
// may not write is refused whole, and named.
void TstStartup::halfDoneInstallIsFinishedFirst_data()
{
    QTest::addColumn<QString>("beyond");
    QTest::newRow("the update's files") << QString();
    QTest::newRow("and a record file") << QStringLiteral("ksdata/288893.mxy");
}

void TstStartup::halfDoneInstallIsFinishedFirst()
{
    QFETCH(QString, beyond);
    const QString prog = m_fx.programDir + u'/';
    const QByteArray oldTasks = readBytes(m_fx.dataPath(QStringLiteral("288870")));
    const QByteArray newTasks =
        gbk::encode(QStringLiteral("000102第一题（新）\r\n000202第二题（新）\r\n"
                                   "000302第三题（新）\r\n"));
    QByteArray intent = "examsim change 1\n";
    const auto pending = [&](const QString &target, const QByteArray &content) {
        const QString temp = target + QStringLiteral(".~examsim-Ab12Cd");
        QVERIFY(writeBytes(prog + temp, content));
        intent += "R\t" + temp.toUtf8() + '\t' + target.toUtf8() + '\n';
    };
    pending(QStringLiteral("tkdata/288870.mxy"), newTasks);
    pending(QStringLiteral("tkdata/288895.mxy"), "202612130000\r\n");
    if (!beyond.isEmpty())
        pending(beyond, "FFFFFFF\r\n");
    QVERIFY(writeBytes(prog + safefile::intentName(), intent + "end\n"));

    QVERIFY(startToHomePage());
    FrmFengmian *page = Forms::peek<FrmFengmian>();
    if (beyond.isEmpty()) {
        QCOMPARE(page->LblInfo[0]->text(), QStringLiteral("题库版本：V202612130000"));
        QCOMPARE(readBytes(m_fx.dataPath(QStringLiteral("288870"))), newTasks);
        QVERIFY(!QFileInfo::exists(prog + safefile::intentName()));
        return;
    }
    QCOMPARE(page->LblInfo[0]->text(), QStringLiteral("题库版本：V202601010800"));
    QCOMPARE(readBytes(m_fx.dataPath(QStringLiteral("288870"))), oldTasks);
    // The record was not taken over; the intent stays with its new files.
    QVERIFY(readBytes(prog + QStringLiteral("ksdata/288893.mxy")) != "FFFFFFF\r\n");
    QVERIFY(QFileInfo::exists(prog + safefile::intentName()));
    const QString notices = (m_prompt.questions + m_boxes).join(u'\n');
    QVERIFY2(notices.contains(QStringLiteral("上次的题库升级没有完成")) &&
                 notices.contains(QDir::toNativeSeparators(prog + safefile::intentName())),
             qPrintable(notices));
}

// A question set whose composition a killed run left recorded but not
// carried out: the start finishes it (its new files are not taken for the
// leftovers of cut writes), or, when it cannot be carried out whole, does
// none of it and names it.
void TstStartup::halfDoneCompositionIsFinished_data()
{
    QTest::addColumn<bool>("pipe"); // the task file's new file is a pipe
    QTest::newRow("finished") << false;
    QTest::newRow("refused") << true;
}

void TstStartup::halfDoneCompositionIsFinished()
{
    QFETCH(bool, pipe);
    const QString data = m_fx.dataDir();
    const QByteArray oldSteps = "old steps\r\n";
    const QByteArray oldTasks = "old tasks\r\n";
    QVERIFY(writeBytes(data + QStringLiteral("288819.mxy"), oldSteps));
    QVERIFY(writeBytes(data + QStringLiteral("288869.mxy"), oldTasks));
    QVERIFY(writeBytes(data + QStringLiteral("288819.mxy.~examsim-St3p19"), "new steps\r\n"));
    if (pipe)
        QVERIFY(makePipe(data + QStringLiteral("288869.mxy.~examsim-T4sk19")));
    else
        QVERIFY(writeBytes(data + QStringLiteral("288869.mxy.~examsim-T4sk19"), "new tasks\r\n"));
    QVERIFY(writeBytes(data + safefile::intentName(), "examsim change 1\n"
                                                      "R\t288819.mxy.~examsim-St3p19\t288819.mxy\n"
                                                      "R\t288869.mxy.~examsim-T4sk19\t288869.mxy\n"
                                                      "end\n"));

    QVERIFY(startToHomePage());
    if (!pipe) {
        QCOMPARE(readBytes(data + QStringLiteral("288819.mxy")), QByteArray("new steps\r\n"));
        QCOMPARE(readBytes(data + QStringLiteral("288869.mxy")), QByteArray("new tasks\r\n"));
        const QStringList left = QDir(data).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY2(left.filter(QStringLiteral("examsim")).isEmpty(), qPrintable(left.join(u' ')));
        return;
    }
    QCOMPARE(readBytes(data + QStringLiteral("288819.mxy")), oldSteps);
    QCOMPARE(readBytes(data + QStringLiteral("288869.mxy")), oldTasks);
    QVERIFY(QFileInfo::exists(data + safefile::intentName()));
    QVERIFY(QFileInfo::exists(data + QStringLiteral("288819.mxy.~examsim-St3p19")));
    const QString notices = (m_prompt.questions + m_boxes).join(u'\n');
    QVERIFY2(notices.contains(QStringLiteral("上次组成的题目没有完成")) &&
                 notices.contains(QStringLiteral("不是普通文件")),
             qPrintable(notices));
}

// A start the program's way: what main does before the installation check,
// then the splash's load. A change left waiting that cannot be finished is
// tried once in the start and told once, whichever of the two meets it.
void TstStartup::waitingChangesAreTriedOnceAStart_data()
{
    QTest::addColumn<bool>("install");     // an install that cannot be finished waits
    QTest::addColumn<bool>("composition"); // so does a composition
    QTest::newRow("install") << true << false;
    QTest::newRow("install and composition") << true << true;
    QTest::newRow("composition") << false << true;
}

void TstStartup::waitingChangesAreTriedOnceAStart()
{
    QFETCH(bool, install);
    QFETCH(bool, composition);
    const QString prog = m_fx.programDir + u'/';
    if (install) {
        // It names a record file, which no update may write: refused whole.
        QVERIFY(writeBytes(prog + QStringLiteral("ksdata/288893.mxy.~examsim-Ab12Cd"), "FFF\r\n"));
        QVERIFY(writeBytes(prog + safefile::intentName(),
                           "examsim change 1\n"
                           "R\tksdata/288893.mxy.~examsim-Ab12Cd\tksdata/288893.mxy\n"
                           "end\n"));
    }
    if (composition) {
        // Its new task file is a pipe: refused whole.
        const QString data = m_fx.dataDir();
        QVERIFY(writeBytes(data + QStringLiteral("288819.mxy.~examsim-St3p19"), "new steps\r\n"));
        QVERIFY(makePipe(data + QStringLiteral("288869.mxy.~examsim-T4sk19")));
        QVERIFY(writeBytes(data + safefile::intentName(),
                           "examsim change 1\n"
                           "R\t288819.mxy.~examsim-St3p19\t288819.mxy\n"
                           "R\t288869.mxy.~examsim-T4sk19\t288869.mxy\n"
                           "end\n"));
    }

    QVERIFY(FrmStart::finishWaitingInstall(m_fx.programDir, *m_lock));
    QVERIFY(installcheck::startChecks(m_fx.programDir));
    QVERIFY(startToHomePage());
    const QStringList notices = m_prompt.questions + m_boxes;
    const auto told = [&notices](const QString &what) { return notices.filter(what).size(); };
    QCOMPARE(told(QStringLiteral("上次的题库升级没有完成")), install ? 1 : 0);
    QCOMPARE(told(QStringLiteral("上次组成的题目没有完成")), composition ? 1 : 0);
    // Still waiting, for the next start.
    QCOMPARE(QFileInfo::exists(prog + safefile::intentName()), install);
    QCOMPARE(QFileInfo::exists(m_fx.dataDir() + safefile::intentName()), composition);
}

// ---------------------------------------------------------------- the pipes

void TstStartup::pipesNeverHoldTheStart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("homePage");
    QTest::addColumn<QString>("says"); // in the start's notice ("" none)
    QTest::newRow("settings file")
        << "examsim.ini" << true << QStringLiteral("设置文件“%1”不是普通文件");
    QTest::newRow("lock file") << "ksdata/examsim.lock" << false
                               << QStringLiteral("锁文件“%1”是一个命名管道，不是文件");
    QTest::newRow("module information")
        << "tkdata/288901.mxy" << true << QStringLiteral("模块信息文件“%1”不是普通文件");
    QTest::newRow("first help page") << "tkdata/l38180.mxy" << true << QString();
    QTest::newRow("module number file")
        << "tkdata/288899.mxy" << false << QStringLiteral("模块编号文件“%1”不是普通文件");
    QTest::newRow("version file") << "tkdata/288895.mxy" << true << QString();
    QTest::newRow("splash picture") << "tkdata/l20059.mxy" << true << QString();
}

// A named pipe in place of a file the start reads never holds it up: the
// start goes on (or ends) with a notice naming the file, at once.
void TstStartup::pipesNeverHoldTheStart()
{
    QFETCH(QString, file);
    QFETCH(bool, homePage);
    QFETCH(QString, says);
    const QString path = m_fx.programDir + u'/' + file;
    QVERIFY(makePipe(path));
    PipeWatch watch({path});
    const bool shown = startToHomePage();
    watch.stop();
    QVERIFY2(!watch.hung(), "a reader waited on the pipe");
    QCOMPARE(shown, homePage);
    const QString notices = m_prompt.questions.join(u'\n');
    if (!says.isEmpty())
        QVERIFY2(notices.contains(says.arg(path)), qPrintable(notices));
    else
        QCOMPARE(notices, QString());
    if (file.contains(QStringLiteral("l3818"))) {
        // The help view says which page cannot be shown and why.
        const QString text = Forms::peek<FrmFengmian>()->WebHelpCON->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("无法显示帮助页面：文件“%1”不是普通文件").arg(path)),
                 qPrintable(text));
    }
}

void TstStartup::oversizedFilesAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("homePage");
    QTest::addColumn<QString>("says"); // in the start's notice ("" none)
    const QString damaged = QStringLiteral("“%1”已损坏：文件有2.0 GB，这类文件不会超过");
    QTest::newRow("settings file") << "examsim.ini" << true << QStringLiteral("设置文件") + damaged;
    QTest::newRow("program information")
        << "ver.txt" << false << QStringLiteral("程序信息文件") + damaged;
    QTest::newRow("module information")
        << "tkdata/288901.mxy" << true << QStringLiteral("模块信息文件") + damaged;
    QTest::newRow("module number file")
        << "tkdata/288899.mxy" << false << QStringLiteral("模块编号文件") + damaged;
    QTest::newRow("first-run flag")
        << "tkdata/288892.mxy" << true << QStringLiteral("首次运行标记文件") + damaged;
    QTest::newRow("version file") << "tkdata/288895.mxy" << true << QString();
    QTest::newRow("first help page") << "tkdata/l38180.mxy" << true << QString();
    QTest::newRow("splash picture") << "tkdata/l20059.mxy" << true << QString();
    QTest::newRow("unit's steps") << "tkdata/288820.mxy" << false
                                  << QStringLiteral("步骤文件") + damaged;
    QTest::newRow("unit's tasks") << "tkdata/288871.mxy" << false
                                  << QStringLiteral("题目文件") + damaged;
    QTest::newRow("step texts") << "tkdata/288890.mxy" << false
                                << QStringLiteral("步骤文字文件") + damaged;
    QTest::newRow("paper list") << "tkdata/288891.mxy" << false
                                << QStringLiteral("试卷列表文件") + damaged;
    // (the bookmark and wrong-question lists are read by their commands)
    for (const char *record :
         {"288872", "288873", "288891", "288892", "288893", "288890", "170100"})
        QTest::newRow(qPrintable(QStringLiteral("record %1").arg(QLatin1String(record))))
            << QStringLiteral("ksdata/%1.mxy").arg(QLatin1String(record)) << true << damaged;
    QTest::newRow("record change intent") << "ksdata/examsim.intent" << true << damaged;
    QTest::newRow("update install intent") << "examsim.intent" << true << damaged;
    // The lock's text is for people only: the start takes it over.
    QTest::newRow("lock file") << "ksdata/examsim.lock" << true << QString();
}

// A file of 2 GB (sparse) in place of a file the start reads is refused as
// damaged without being read: the start goes on (or ends) with a notice
// naming the file, no more than a second slower than a start without it.
// A busy machine or a sanitizer build makes every start slower alike: the
// second allowed grows with the start itself there, and what the start
// reads, which no machine changes, shows that the file was not read.
void TstStartup::oversizedFilesAreRefusedAtOnce()
{
    QFETCH(QString, file);
    QFETCH(bool, homePage);
    QFETCH(QString, says);
    const QString path = m_fx.programDir + u'/' + file;
    // The start as the program makes it: the installation's check first;
    // its time and what it read.
    qint64 damagedRead = 0;
    qint64 cleanRead = 0;
    const auto start = [this](qint64 *elapsed, qint64 *read) {
        QElapsedTimer clock;
        clock.start();
        const qint64 readBefore = procio::bytesRead();
        const bool shown = installcheck::startChecks(m_fx.programDir) && startToHomePage();
        *elapsed = clock.elapsed();
        *read = procio::bytesRead() - readBefore;
        return shown;
    };
    const auto makeHuge = [&path] {
        QFile::remove(path);
        QFile huge(path);
        return huge.open(QIODevice::WriteOnly) && huge.resize(2LL * 1024 * 1024 * 1024);
    };
    QVERIFY(makeHuge());
    qint64 damagedTime = 0;
    const bool shown = start(&damagedTime, &damagedRead);
    QCOMPARE(shown, homePage);
    const QString notices = m_prompt.questions.join(u'\n');
    if (!says.isEmpty())
        QVERIFY2(notices.contains(says.arg(QDir::toNativeSeparators(path))), qPrintable(notices));
    else
        QCOMPARE(notices, QString());
    if (file.contains(QStringLiteral("l3818"))) {
        const QString text = Forms::peek<FrmFengmian>()->WebHelpCON->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("无法显示帮助页面：文件“%1”已损坏").arg(path)),
                 qPrintable(text));
    }
    if (file.endsWith(QStringLiteral(".lock"))) {
        platform::LockFileInstance second(lockPath());
        QVERIFY(!second.claim());
        QVERIFY(QFileInfo(path).size() < 1024);
    }
    // What stands there is the candidate's or the teacher's to look at: a
    // refused file is left as it was.
    if (!file.endsWith(QStringLiteral(".lock")))
        QCOMPARE(QFileInfo(path).size(), 2LL * 1024 * 1024 * 1024);

    // The same start without the file. A busy machine can hold up either
    // start for a moment, so a pair of starts over the time allowed is
    // measured again (a start that reads the file is slow every time).
    qint64 cleanTime = 0;
    const auto slowerThanAllowed = [&] {
        return damagedTime > cleanTime + std::max<qint64>(1000, cleanTime);
    };
    for (int pair = 1;; ++pair) {
        endStart();
        QVERIFY(QFile::remove(path));
        QVERIFY(m_fx.write());
        QVERIFY(start(&cleanTime, &cleanRead));
        if (!slowerThanAllowed() || pair == 3)
            break;
        endStart();
        QVERIFY(makeHuge());
        start(&damagedTime, &damagedRead);
    }
    QVERIFY2(
        !slowerThanAllowed(),
        qPrintable(
            QStringLiteral("%1 ms with the file, %2 ms without").arg(damagedTime).arg(cleanTime)));
    // Not read: no more than a start without it reads, but for a sliver of
    // the file.
    QVERIFY(damagedRead >= 0 && cleanRead >= 0);
    QVERIFY2(damagedRead < cleanRead + 16 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 bytes read with the file, %2 without")
                            .arg(damagedRead)
                            .arg(cleanRead)));
}

// An error service that never answers: the start (with every skin picture
// missing, each reported) reaches the home page as fast as without it.
void TstStartup::silentErrorServiceDelaysNothing()
{
    // The same start without the service first: a busy machine makes both
    // slower alike.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(startToHomePage());
    const qint64 withoutService = clock.elapsed();
    endStart();
    QVERIFY(writeBytes(home::serviceSettingsPath(m_fx.programDir),
                       "[services]\nerrorReport=http://errors.invalid/\n"));
    m_http.fallback.never = true;
    clock.restart();
    QVERIFY(startToHomePage());
    // A start that waited for the reports would wait out their sending's
    // budget for the run.
    QVERIFY2(clock.elapsed() < withoutService + reportsender::BudgetMs / 2,
             qPrintable(QStringLiteral("%1 ms with the service, %2 ms without")
                            .arg(clock.elapsed())
                            .arg(withoutService)));
    QVERIFY(!m_http.requested.isEmpty());
    QVERIFY(m_http.requested.first().startsWith(QStringLiteral("http://errors.invalid/up/error/")));
}

// The store of the first run's values reads its file before writing it: a
// pipe there is left alone, and the write fails at once.
void TstStartup::firstRunStoreLeavesAPipeAlone()
{
    const QString ini = m_fx.programDir + QStringLiteral("/registry.ini");
    QVERIFY(makePipe(ini));
    platform::IniRegistryStore store(ini);
    PipeWatch watch({ini});
    const int result =
        store.setValue(QStringLiteral("vemo"), QStringLiteral("ProPath05"), QStringLiteral("x"));
    watch.stop();
    QVERIFY(!watch.hung());
    QCOMPARE(result, int(platform::StoreAccessDenied));
    QFileInfo info(ini);
    QVERIFY(!info.isFile() && info.exists());
}

// ------------------------------------------------------------ settings file

void TstStartup::settingsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("addresses"); // error, update, advert
    const QString before = QStringLiteral("http://before/");
    QTest::newRow("plain") << QByteArray("[services]\r\nerrorReport=http://e/\r\nupdate= http://u/ "
                                         "\r\nadvert=http://a/\r\n")
                           << QStringList{"http://e/", "http://u/", "http://a/"};
    QTest::newRow("quoted, comments, byte order mark")
        << QByteArray("\xEF\xBB\xBF; addresses\n[services]\nerrorReport=\"http://e/?a=1;b\"\n"
                      "update=http://u/ ; the update\n# advert=http://x/\n")
        << QStringList{"http://e/?a=1;b", "http://u/", before};
    QTest::newRow("other section, later key wins")
        << QByteArray("[other]\nerrorReport=http://no/\n[services]\nupdate=http://1/\n"
                      "update=http://2/\nadvert=\n")
        << QStringList{before, "http://2/", ""};
    QTest::newRow("no section") << QByteArray("errorReport=http://no/\n[services\nupdate\n")
                                << QStringList{before, before, before};
    QTest::newRow("not text") << QByteArray("\x00\xff[services]\x00=\n", 16)
                              << QStringList{before, before, before};
}

void TstStartup::settingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, addresses);
    Settings &cfg = app().cfg;
    cfg.ErrorServiceBase = cfg.UpdateServiceBase = cfg.AdServiceBase =
        QStringLiteral("http://before/");
    QVERIFY(writeBytes(home::serviceSettingsPath(m_fx.programDir), content));
    QString problem;
    QVERIFY(home::readServiceSettings(m_fx.programDir, &problem));
    QCOMPARE(problem, QString());
    QCOMPARE((QStringList{cfg.ErrorServiceBase, cfg.UpdateServiceBase, cfg.AdServiceBase}),
             addresses);
}

// --------------------------------------------------------------- help pages

void TstStartup::helpPageReadsOnlyItsOwnFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // below the folder, "" refused
    QTest::newRow("plain") << "pic.png"
                           << "pic.png";
    QTest::newRow("sub-folder") << "img/pic.png"
                                << "img/pic.png";
    QTest::newRow("backslash") << "img\\pic.png"
                               << "img/pic.png";
    QTest::newRow("up and back") << "img/../pic.png"
                                 << "pic.png";
    QTest::newRow("above") << "../pic.png"
                           << "";
    QTest::newRow("far above") << "img/../../../etc/passwd"
                               << "";
    QTest::newRow("absolute elsewhere") << "/etc/passwd"
                                        << "";
    QTest::newRow("file URL elsewhere") << "file:///etc/passwd"
                                        << "";
    QTest::newRow("web") << "https://example.com/pic.png"
                         << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstStartup::helpPageReadsOnlyItsOwnFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QString folder = m_fx.dataDir().chopped(1);
    const QString expected = file.isEmpty() ? QString() : folder + u'/' + file;
    QCOMPARE(home::HelpView::resourcePath(folder, QUrl(name)), expected);
    // A file URL inside the folder is the same file.
    if (!file.isEmpty())
        QCOMPARE(home::HelpView::resourcePath(folder, QUrl::fromLocalFile(expected)), expected);
}

// A name inside the page's folder that a link leads out of it names a file
// outside: refused like "../". A link that stays inside is the folder's own.
void TstStartup::helpPageFollowsNoLinkOut()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    QVERIFY(dir.isValid() && outside.isValid());
    const QString folder = dir.filePath(QStringLiteral("help"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/img")));
    QFile secret(outside.filePath(QStringLiteral("pic.png")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.close();
    QVERIFY(QFile::link(outside.path(), folder + QStringLiteral("/out")));
    QVERIFY(QFile::link(QStringLiteral(".."), folder + QStringLiteral("/img/up")));
    QVERIFY(QFile::link(secret.fileName(), folder + QStringLiteral("/pic.png")));
    QVERIFY(QFile::link(QStringLiteral("img"), folder + QStringLiteral("/pics")));
    // A name in other letters is found without regard to case: it is kept
    // in as the file it matches.
    for (const char *name : {"out/pic.png", "out/PIC.PNG", "pic.png"})
        QVERIFY2(home::HelpView::resourcePath(folder, QUrl(QString::fromLatin1(name))).isEmpty(),
                 name);
    QCOMPARE(home::HelpView::resourcePath(folder, QUrl(QStringLiteral("img/up/a.png"))),
             folder + QStringLiteral("/img/up/a.png"));
    QCOMPARE(home::HelpView::resourcePath(folder, QUrl(QStringLiteral("pics/a.png"))),
             folder + QStringLiteral("/pics/a.png"));
}

void TstStartup::helpPageReadsNoLinkOutInOtherLetters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picture"); // else a style sheet
    QTest::addColumn<bool>("read");
    QTest::newRow("a folder in other letters, leading out") << "OUT/secret.css" << false << false;
    QTest::newRow("a file in other letters, a link out") << "PIC.png" << true << false;
    QTest::newRow("both in other letters, leading out") << "OUT/SECRET.CSS" << false << false;
    QTest::newRow("both in other letters, a picture outside") << "OUT/PIC.PNG" << true << false;
    QTest::newRow("both in other letters, inside") << "IMG/INSIDE.PNG" << true << true;
    QTest::newRow("a link that stays inside, in other letters")
        << "PICS/inside.png" << true << true;
}

// A page's name in other letters is read as the file it matches: that file,
// not the name as the page writes it, must lie in the page's folder.
void TstStartup::helpPageReadsNoLinkOutInOtherLetters()
{
    QFETCH(QString, name);
    QFETCH(bool, picture);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QTemporaryDir outside;
    QVERIFY(dir.isValid() && outside.isValid());
    const QString folder = dir.filePath(QStringLiteral("help"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/img")));
    QVERIFY(writeBytes(outside.filePath(QStringLiteral("pic.png")), png(30, 20)));
    QVERIFY(writeBytes(outside.filePath(QStringLiteral("secret.css")), "p { color: red; }"));
    QVERIFY(writeBytes(folder + QStringLiteral("/img/inside.png"), png(30, 20)));
    QVERIFY(QFile::link(outside.path(), folder + QStringLiteral("/out")));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("pic.png")),
                        folder + QStringLiteral("/pic.png")));
    QVERIFY(QFile::link(QStringLiteral("img"), folder + QStringLiteral("/pics")));
    QVERIFY(
        writeBytes(folder + QStringLiteral("/page.mxy"), "<html><body><p>help</p></body></html>"));
    home::HelpView view;
    QVERIFY(view.showPage(folder + QStringLiteral("/page.mxy")));

    const QVariant loaded = view.loadResource(
        picture ? QTextDocument::ImageResource : QTextDocument::StyleSheetResource, QUrl(name));
    QCOMPARE(!loaded.isNull(), read);
}

// A help page's pictures come through the picture reader: a pipe among
// them shows as a missing picture, the page's other pictures show.
void TstStartup::helpPagePicturesNeverWait()
{
    const QString data = m_fx.dataDir();
    QVERIFY(writeBytes(data + QStringLiteral("pic.png"), png(30, 20)));
    QVERIFY(makePipe(data + QStringLiteral("pipe.png")));
    QVERIFY(writeBytes(m_fx.programDir + QStringLiteral("/outside.png"), png(40, 10)));
    QVERIFY(writeBytes(data + QStringLiteral("l38181.mxy"),
                       "<html><body><p>help</p><img src=\"pic.png\"><img src=\"pipe.png\">"
                       "<img src=\"../outside.png\"><img src=\"pipe.png\" width=\"5\"></body>"
                       "</html>"));
    home::HelpView view;
    view.resize(400, 300);
    PipeWatch watch({data + QStringLiteral("pipe.png")});
    QVERIFY(view.showPage(data + QStringLiteral("l38181.mxy")));
    view.grab(); // lays the page out and draws it: every picture is asked for
    (void)view.document()->size();
    watch.stop();
    QVERIFY2(!watch.hung(), "a reader waited on the pipe");
    const QVariant pic = view.document()->resource(QTextDocument::ImageResource, QUrl("pic.png"));
    QCOMPARE(pic.value<QImage>().size(), QSize(30, 20));
    QVERIFY(view.loadResource(QTextDocument::ImageResource, QUrl("../outside.png")).isNull());
    QVERIFY(view.loadResource(QTextDocument::ImageResource, QUrl("pipe.png")).isNull());
    QVERIFY(view.toPlainText().contains(QStringLiteral("help")));
}

namespace {

// Puts a link made beforehand in the place of a help page's file or folder
// at the moment the view is about to open a resource: what it checked by
// name is then no longer what the name leads to.
struct SwapBeforeOpen
{
    static inline QString link;   // the link, renamed into place
    static inline QString target; // the file or folder it replaces
    static inline int swaps = 0;
    static void swap(const QString &)
    {
        if (swaps++ > 0)
            return;
        // A folder is moved aside first: a link cannot be renamed over it.
        if (QFileInfo(target).isDir() && !QFileInfo(target).isSymLink())
            QDir().rename(target, target + QStringLiteral(".aside"));
        ::rename(QFile::encodeName(link).constData(), QFile::encodeName(target).constData());
    }
};

// The copy of one pixel per point that the bank writes beside the picture
// whose file holds dense, filled with colour: read in its place, it shows.
QByteArray onePixelPng(const QByteArray &dense, const QColor &colour)
{
    QImage image = QImage::fromData(dense);
    image.setDevicePixelRatio(2);
    QImage flat = picturefile::onePixelPicture(image, dense);
    flat.fill(colour);
    return picturebytes::encoded(flat);
}

} // namespace

void TstStartup::helpResourceSwappedBeforeItsOpen_data()
{
    QTest::addColumn<QString>("name");    // as the page names it
    QTest::addColumn<bool>("picture");    // else a style sheet
    QTest::addColumn<QString>("swapped"); // below the page's folder
    QTest::addColumn<QString>("leadsTo"); // the link's target, "<out>/" outside the folder
    QTest::addColumn<bool>("read");
    QTest::newRow("a picture, a link out put in its place") << "pic.png" << true << "pic.png"
                                                            << "<out>/pic.png" << false;
    QTest::newRow("a style sheet, a link out put in its place")
        << "style.css" << false << "style.css"
        << "<out>/secret.css" << false;
    QTest::newRow("its folder, a link out put in its place") << "img/pic.png" << true << "img"
                                                             << "<out>" << false;
    QTest::newRow("its folder in other letters, a link out put in its place")
        << "IMG/PIC.PNG" << true << "img"
        << "<out>" << false;
    QTest::newRow("a picture, a link put in its place that stays inside")
        << "pic.png" << true << "pic.png"
        << "img/pic.png" << true;
}

// The file a page pulls in is checked as it is opened, not only by its
// name before: a link put on the way between the look at the name and the
// open leads to nothing outside the page's folder.
void TstStartup::helpResourceSwappedBeforeItsOpen()
{
    QFETCH(QString, name);
    QFETCH(bool, picture);
    QFETCH(QString, swapped);
    QFETCH(QString, leadsTo);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QTemporaryDir outside;
    QVERIFY(dir.isValid() && outside.isValid());
    const QString folder = dir.filePath(QStringLiteral("help"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/img")));
    for (const QString &file : {QStringLiteral("/pic.png"), QStringLiteral("/img/pic.png")})
        QVERIFY(writeBytes(folder + file, png(30, 20)));
    QVERIFY(writeBytes(folder + QStringLiteral("/style.css"), "p { color: blue; }"));
    QVERIFY(writeBytes(outside.filePath(QStringLiteral("pic.png")), png(30, 20)));
    QVERIFY(writeBytes(outside.filePath(QStringLiteral("secret.css")), "p { color: red; }"));
    QVERIFY(
        writeBytes(folder + QStringLiteral("/page.mxy"), "<html><body><p>help</p></body></html>"));
    QString target = leadsTo;
    target.replace(QStringLiteral("<out>"), outside.path());
    if (!target.startsWith(u'/'))
        target = folder + u'/' + target;
    SwapBeforeOpen::link = dir.filePath(QStringLiteral("link"));
    SwapBeforeOpen::target = folder + u'/' + swapped;
    SwapBeforeOpen::swaps = 0;
    QVERIFY(QFile::link(target, SwapBeforeOpen::link));
    home::HelpView view;
    QVERIFY(view.showPage(folder + QStringLiteral("/page.mxy")));

    home::HelpView::setOpeningHook(&SwapBeforeOpen::swap);
    const QVariant loaded = view.loadResource(
        picture ? QTextDocument::ImageResource : QTextDocument::StyleSheetResource, QUrl(name));
    home::HelpView::setOpeningHook(nullptr);

    QCOMPARE(SwapBeforeOpen::swaps, 1);
    QVERIFY(QFileInfo(SwapBeforeOpen::target).isSymLink());
    QCOMPARE(!loaded.isNull(), read);
}

void TstStartup::helpPictureTakesOnlyACopyBesideIt_data()
{
    QTest::addColumn<QString>("copy");    // the one-pixel copy's name beside the picture
    QTest::addColumn<QString>("leadsTo"); // "" a file; else a link to this file of the
                                          // page's folder, "<out>/" outside it
    QTest::addColumn<bool>("copyRead");
    QTest::newRow("a copy beside it") << "dense_1x.png"
                                      << "" << true;
    QTest::newRow("a copy in other letters beside it") << "DENSE_1X.PNG"
                                                       << "" << true;
    QTest::newRow("a link to a copy beside it") << "dense_1x.png"
                                                << "flat.png" << true;
    QTest::newRow("a link out of the page's folder") << "dense_1x.png"
                                                     << "<out>/flat.png" << false;
    QTest::newRow("a link out, in other letters") << "Dense_1X.png"
                                                  << "<out>/flat.png" << false;
    QTest::newRow("a link into a folder below") << "dense_1x.png"
                                                << "img/flat.png" << false;
}

// On a screen of one pixel per point a help picture's copy of one pixel per
// point is read in its place: only a copy that lies beside the picture, in
// the page's folder, in whatever letters and through whatever link.
// Otherwise the picture itself is read.
void TstStartup::helpPictureTakesOnlyACopyBesideIt()
{
    QFETCH(QString, copy);
    QFETCH(QString, leadsTo);
    QFETCH(bool, copyRead);
    if (picturefile::screenDensity() != 1.0)
        QSKIP("the screen has more than one pixel per point");
    QTemporaryDir dir;
    QTemporaryDir outside;
    QVERIFY(dir.isValid() && outside.isValid());
    const QString folder = dir.filePath(QStringLiteral("help"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/img")));
    const QByteArray dense = picturebytes::dense(Qt::blue);
    const QByteArray flat = onePixelPng(dense, Qt::red);
    QVERIFY(writeBytes(folder + QStringLiteral("/dense.png"), dense));
    if (leadsTo.isEmpty()) {
        QVERIFY(writeBytes(folder + u'/' + copy, flat));
    } else {
        QString target = leadsTo;
        target.replace(QStringLiteral("<out>"), outside.path());
        if (!target.startsWith(u'/'))
            target = folder + u'/' + target;
        QVERIFY(writeBytes(target, flat));
        QVERIFY(QFile::link(target, folder + u'/' + copy));
    }
    QVERIFY(
        writeBytes(folder + QStringLiteral("/page.mxy"), "<html><body><p>help</p></body></html>"));
    home::HelpView view;
    QVERIFY(view.showPage(folder + QStringLiteral("/page.mxy")));

    const QImage shown =
        view.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dense.png")))
            .value<QImage>();
    QCOMPARE(shown.size(), QSize(20, 10));
    QCOMPARE(QColor(shown.pixel(5, 5)), copyRead ? QColor(Qt::red) : QColor(Qt::blue));
}

// ------------------------------------------------------ messages that name

void TstStartup::moduleFileFaultsNameTheFile_data()
{
    QTest::addColumn<QByteArray>("content"); // "<folder>" a folder, "<missing>" none
    QTest::addColumn<QString>("says");       // "" the page builds
    QTest::newRow("another module") << QByteArray("07\r\n")
                                    << QStringLiteral("中的题库不属于本模块（模块编号文件“%1”写的"
                                                      "是7，本模块是5）");
    QTest::newRow("damaged") << QByteArray("模块\r\n")
                             << QStringLiteral("模块编号文件“%1”已损坏（第1行不是模块编号）");
    QTest::newRow("empty") << QByteArray()
                           << QStringLiteral("模块编号文件“%1”已损坏（第1行不是模块编号）");
    QTest::newRow("missing") << QByteArray("<missing>")
                             << QStringLiteral("模块编号文件“%1”不存在，无法确认题库属于本模块");
    QTest::newRow("folder in its place")
        << QByteArray("<folder>") << QStringLiteral("模块编号文件“%1”是一个文件夹，不是文件");
    QTest::newRow("right number with blanks") << QByteArray("  5 \r\n") << QString();
}

// The module check ends the program on a question bank it cannot accept,
// and says what is wrong with which file: a file that cannot be read or
// holds no number is not "another module's bank".
void TstStartup::moduleFileFaultsNameTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    const QString file = m_fx.dataPath(QStringLiteral("288899"));
    QVERIFY(QFile::remove(file));
    if (content == "<folder>")
        QVERIFY(QDir().mkdir(file));
    else if (content != "<missing>")
        QVERIFY(writeBytes(file, content));
    m_fx.start();
    Forms::get<FrmFengmian>();
    if (says.isEmpty()) {
        QCOMPARE(m_ended, QList<int>());
        QCOMPARE(m_prompt.questions, QStringList());
        return;
    }
    QCOMPARE(m_ended, QList<int>{1});
    QCOMPARE(m_prompt.questions.size(), 1);
    QVERIFY2(m_prompt.questions.first().contains(says.arg(file)),
             qPrintable(m_prompt.questions.first()));
}

void TstStartup::unwritableDataFolderIsNamed_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("setFile");
    QTest::newRow("fixed paper") << 70 << "288800.mxy";
    QTest::newRow("new random paper") << 21 << "288819.mxy";
    QTest::newRow("learned questions of a unit") << 20 << "288819.mxy";
}

// A question set that cannot be written (a read-only data folder) is named
// as such, not taken for a paper without questions; nothing starts.
void TstStartup::unwritableDataFolderIsNamed()
{
    QFETCH(int, command);
    QFETCH(QString, setFile);
    // Every question of the first unit learned, for the unit's learned set.
    QVERIFY(m_fx.setLines(m_fx.recordPath(QStringLiteral("288893")),
                          {QString(12, u'T'), QString(15, u'F'), QString(14, u'F')}));
    m_fx.start();
    FrmFengmian *page = Forms::get<FrmFengmian>();
    QVERIFY(m_ended.isEmpty());
    if (command == 20) {
        page->ClickBotn_Click(50); // the first unit's row
        page->ClickBotn_Click(38); // its learned questions
    }
    QVERIFY(AsOrdinaryUser::openUp(m_dir->path(), m_fx.programDir + QStringLiteral("/ksdata")));
    QVERIFY(::chmod(QFile::encodeName(m_fx.dataDir()).constData(), 0555) == 0);
    answerBox();
    {
        AsOrdinaryUser user;
        page->ClickBotn_Click(command);
    }
    QCOMPARE(m_handedOver, 0);
    QCOMPARE(m_boxes.size(), 1);
    const QString box = m_boxes.first();
    QVERIFY2(box.contains(QStringLiteral("题目无法准备好")) &&
                 box.contains(m_fx.dataDir() + setFile),
             qPrintable(box));
    QVERIFY2(!box.contains(QStringLiteral("没有题目")) && !box.contains(QStringLiteral("不足")),
             qPrintable(box));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("EXAMSIM_LOCK_CHILD"))
        return lockChild();
    // A pipe let go by the watch must not end the run when written to.
    ::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    TstStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
