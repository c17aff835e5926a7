// Start-up and the home page on a small installation of our own: the program
// information, the splash, the page build with its panels' figures, the
// command dispatcher and the commands, the paper list's links, help and the
// about box.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "common/infocode.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "home/frmabout.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/frmupdata.h"
#include "home/homestate.h"
#include "homefixture.h"
#include "ordinaryuser.h"
#include "platform/fakes.h"
#include "testwait.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// Snapshot of the exercise state, taken by the hand-over callback at the moment a practice or exam
// starts. The tests read it afterwards because a start unloads the home page. The -1 defaults let
// a check tell a field that was never set from a real zero.
struct Started
{
    int ExerciseMode = -1;
    int ExamMode = 0;
    int PaperNo = -1;
    int SetIndex = -1;
    int QuestionCount = 0;
    // Question codes of items 1..QuestionCount, in order. doneFlags, states and firstLines are
    // parallel lists with the same indexes, so states[i] and codes[i] describe the same question.
    QList<int> codes;
    QStringList doneFlags;
    QList<int> states;
    QString stepFile;
    QString taskFile;
    QList<int> firstLines;
};

} // namespace

// Each slot builds a new installation in a temporary folder, installs the fake platform services,
// then drives the home page through its command numbers (ClickBotn_Click) and label clicks. It
// checks widgets, record files and what the fakes and the two handlers recorded.
class TstHomePage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUpReadsInfoInLayers();
    void startUpWithShortProgramInfo();
    void firstRunWritesTheRegistryOnce();
    void splashShowsItsStatusLine();
    void secondInstanceIsRefusedAndWritesNothing();
    void headerAndInformationLine();
    void moduleOfAnotherBankEndsTheProgramWithAMessage();
    void missingRecordFilesAreCreatedEmpty();
    void recordFolderIsMadeOnlyAsAStartMakesIt_data();
    void recordFolderIsMadeOnlyAsAStartMakesIt();
    void startFinishesWhatAKilledRunLeft();
    void missingPicturesAndAdvertLeaveBlanks();
    void advertisementLine();
    void unitPanelNormalisesProgress();
    void damagedPaperListKeepsProgress_data();
    void damagedPaperListKeepsProgress();
    void unreadableProgressKeepsTheBanksCounts();
    void unitPanelTabsAndRows();
    void unitRowsShareTheirPicture();
    void paperPanelRows();
    void recordPanelCounts();
    void dispatcherPanels_data();
    void dispatcherPanels();
    void commandsWithoutButtonChangeNothing();
    void webAddressesOnlyHttp();
    void updateCommandOpensTheDialog();
    void unitRowFiguresAndBars();
    void unitStartMessages();
    void unitStartWholeUnit();
    void unitStartFiltered();
    void paperKinds();
    void fixedPaperStart();
    void paperWithACodeTheBankLacks();
    void damagedUnitFilesAreNamedNotStarted();
    void newRandomPaper();
    void newRandomPaperRefusedOnSmallBank();
    void newRandomPaperThatCannotBeSavedIsNotStarted_data();
    void newRandomPaperThatCannotBeSavedIsNotStarted();
    void deleteRandomPaper();
    void savedPapersMovedBehindThePage_data();
    void savedPapersMovedBehindThePage();
    void savedPapersBeyondTheSlotsAreNotListed();
    void reviewPaperWrongQuestions();
    void bookmarkPractice_data();
    void bookmarkPractice();
    void recordPracticeNotices();
    void recordClear();
    void recordClearKeepsCodesWithTheirFlags();
    void setsHoldNoMoreThanTheirFiles();
    void checkButtonsToggle();
    void helpPages();
    void exitAsksFirst();
    void returnTimerReplaysTheCommand();
    void chosenButtonsKeepTheirLook();
    void aboutBox();

private:
    // Runs the fixture's start-up and returns the home page that Forms holds afterwards. Tests
    // that reopen the page first unload the old one, so this returns a page built from the current
    // files.
    FrmFengmian *openHome();
    // Answers the program's message box when it shows: confirm or cancel;
    // records its title and prompt.
    void answerBox(bool confirmIt);
    // Reports which of the five panel pictures are shown, joined by commas. Two panels shown at
    // once therefore fail a comparison against a single name. No panel shown means the start page.
    static QString visiblePanel(FrmFengmian *page);

    // Recreated by init so each test gets an empty folder of its own; resetting it removes the
    // previous installation.
    std::unique_ptr<QTemporaryDir> m_dir;
    HomeFixture m_fx;
    // The fakes record what the program asked of the platform: the addresses opened
    // (m_shell.opened), the prompts shown ("title|prompt" in m_prompt.questions), the registry
    // sections written and the single-instance claim.
    platform::FakeShell m_shell;
    platform::FakePrompt m_prompt;
    platform::FakeWindowHandling m_window;
    platform::FakeRegistry m_registry;
    platform::FakeSingleInstance m_instance;
    // Installs the fakes as the program's services for one test; cleanup resets it last.
    std::unique_ptr<platform::ScopedServices> m_services;
    // Exit codes passed to the end handler. An empty list means the program never asked to end.
    QList<int> m_ended;
    // One entry per hand-over to an exercise, in order.
    QList<Started> m_started;
    QStringList m_boxes; // "title|prompt" of each message box answered
    // QPointer, so cleanup can tell the timers that already answered and deleted themselves from
    // those still polling.
    QList<QPointer<QTimer>> m_answerTimers;
};

void TstHomePage::init()
{
    // Application, module and ending state are global and persist between test functions in the
    // one process, so they are cleared before anything reads them.
    resetAppState();
    home::resetModule();
    home::clearEnding();
    // programDir must be set before write() so the installation's files are laid out in this
    // test's folder.
    m_dir = std::make_unique<QTemporaryDir>();
    m_fx.programDir = m_dir->path();
    QVERIFY(m_fx.write());
    // The fakes are value-reset so that addresses, prompts and registry writes from an earlier
    // test cannot satisfy or spoil this test's checks.
    m_shell = {};
    m_prompt = {};
    m_registry = {};
    m_instance = {};
    // The services hold pointers to the member fakes, which live as long as the test object and so
    // outlast m_services.
    platform::Services s;
    s.shell = &m_shell;
    s.prompt = &m_prompt;
    s.window = &m_window;
    s.registry = &m_registry;
    s.instance = &m_instance;
    m_services = std::make_unique<platform::ScopedServices>(s);
    m_ended.clear();
    m_started.clear();
    m_boxes.clear();
    // The end handler records the exit code instead of ending the test process, so a test can
    // check for 0, 1 or no end at all.
    home::setEndHandler([this](int code) { m_ended.append(code); });
    // The hand-over copies the exercise state before control leaves the page. The arrays are read
    // from index 1 up to QuestionCount, so index 0 never enters the snapshot.
    home::setHandOver([this] {
        const auto &ex = app().ex;
        Started st;
        st.ExerciseMode = ex.ExerciseMode;
        st.ExamMode = ex.ExamMode;
        st.PaperNo = ex.PaperNo;
        st.SetIndex = ex.SetIndex;
        st.QuestionCount = ex.QuestionCount;
        st.stepFile = ex.StepFileName;
        st.taskFile = ex.TaskFileName;
        for (int i = 1; i <= ex.QuestionCount; ++i) {
            st.codes.append(ex.QuestionCode[i]);
            st.doneFlags.append(ex.DoneFlags[i]);
            st.states.append(ex.QuestionState[i]);
            st.firstLines.append(ex.QuestionFirstLine[i]);
        }
        m_started.append(st);
    });
}

void TstHomePage::cleanup()
{
    // A box a test expected and that never came must not answer the next
    // test's box.
    for (const QPointer<QTimer> &t : m_answerTimers)
        delete t.data();
    // delete on a QPointer whose timer already went through deleteLater deletes a null pointer,
    // which does nothing. Only timers that never found a box are removed here.
    m_answerTimers.clear();
    // Unloading only queues the deletions. Sending the DeferredDelete events destroys the forms
    // now, while the handlers and services they may still call are in place, and before the next
    // init.
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The handlers are cleared before the services go, so no late callback reaches a test that has
    // finished.
    home::setEndHandler({});
    home::setHandOver({});
    m_services.reset();
}

FrmFengmian *TstHomePage::openHome()
{
    m_fx.start();
    return Forms::get<FrmFengmian>();
}

void TstHomePage::answerBox(bool confirmIt)
{
    // The call under test shows the box and does not return until the box is answered. The answer
    // therefore has to come from a timer firing inside the box's own event loop; it polls every 10
    // ms until a visible box is found.
    auto *timer = new QTimer(this);
    m_answerTimers.append(timer);
    connect(timer, &QTimer::timeout, this, [this, timer, confirmIt] {
        FrmYQMSGBOX *box = Forms::peek<FrmYQMSGBOX>();
        // No box yet: the timer keeps polling. A box that never comes leaves the timer running
        // until cleanup deletes it.
        if (!box || !box->isVisible())
            return;
        // Stopping the timer and deleting it makes it answer exactly one box. Several calls queue
        // one answer per expected box, for example a question followed by a notice.
        timer->stop();
        timer->deleteLater();
        m_boxes.append(box->LblTitle->text() + u'|' + box->LblPrompt->text());
        // LblClick[1] confirms and LblClick[0] cancels.
        QTest::mouseClick(box->LblClick[confirmIt ? 1 : 0], Qt::LeftButton);
    });
    timer->start(10);
}

QString TstHomePage::visiblePanel(FrmFengmian *page)
{
    QStringList shown;
    if (!page->PicTiKu->isHidden())
        shown << "units";
    if (!page->PicKaCH->isHidden())
        shown << "papers";
    if (!page->PicBiaoZhi->isHidden())
        shown << "bookmarks";
    if (!page->PicCuoTi->isHidden())
        shown << "wrong";
    if (!page->PicHelp->isHidden())
        shown << "help";
    return shown.isEmpty() ? QStringLiteral("start") : shown.join(u',');
}

// ------------------------------------------------------------------ start-up

void TstHomePage::startUpReadsInfoInLayers()
{
    // Ten lines of module information replace entries 0..9 only.
    QFile::remove(m_fx.dataPath("288901"));
    // Ten encoded lines, each with blanks around "M<n>". ProInfo[0] and ProInfo[9] below show that
    // they are trimmed and that they replace the entries taken from ver.txt.
    QFile f(m_fx.dataPath("288901"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int n = 0; n < 10; ++n)
        f.write(infocode::encodeLine(QString("  M%1  ").arg(n)) + "\r\n");
    f.close();
    // ver.txt: entry 3 with blanks around the folder, 30 lines.
    QStringList ver = {"演示文稿", " 短名 ", "  tkdata  ", "05"};
    for (int u = 0; u <= 20; ++u)
        ver.append(QString(" 单元%1 ").arg(u));
    ver.append(" V26 ");
    ver.append(" V27 ");
    QFile v(m_fx.programDir + "/ver.txt");
    QVERIFY(v.open(QIODevice::WriteOnly));
    for (const QString &l : ver)
        v.write(infocode::encodeLine(l) + "\r\n");
    v.close();
    m_fx.start();
    const Settings &cfg = app().cfg;
    // The stored "05" becomes "5", without the leading zero.
    QCOMPARE(cfg.ModuleNo, QString("5"));
    QCOMPARE(cfg.ModuleName, QString("演示文稿"));
    QCOMPARE(cfg.ShortName, QString("短名"));
    // The folder name is trimmed and becomes DataDir as program folder + "/" + name + "/".
    QCOMPARE(cfg.DataDir, m_fx.programDir + "/tkdata/");
    // Unit titles are taken from ver.txt's unit lines and trimmed, so unit 20's title is the last
    // of the 21.
    QCOMPARE(home::module().UnitTable[0][1], QString("单元0"));
    QCOMPARE(home::module().UnitTable[20][1], QString("单元20"));
    QCOMPARE(cfg.ProInfo[0], QString("M0"));
    QCOMPARE(cfg.ProInfo[9], QString("M9"));
    QCOMPARE(cfg.ProInfo[10], QString("单元5")); // ver.txt line 10, trimmed
    QCOMPARE(cfg.ProInfo[26], QString("V26"));
    // Entry 29 lies past the lines ver.txt supplies and keeps its built-in value.
    QCOMPARE(cfg.ProInfo[29], QString("&H666666")); // a default
    // The title joins ProInfo[0] and ProInfo[9], then "——", the module name and "模块".
    QCOMPARE(cfg.AppTitle, QString("M0M9——演示文稿模块"));
}

void TstHomePage::startUpWithShortProgramInfo()
{
    // ver.txt has only its four leading lines and no unit titles.
    QFile v(m_fx.programDir + "/ver.txt");
    QVERIFY(v.open(QIODevice::WriteOnly));
    for (const char *l : {"模块", "短", "tkdata", "5"})
        v.write(infocode::encodeLine(QString::fromUtf8(l)) + "\r\n");
    v.close();
    m_fx.start();
    // Unit titles are the built-in entries 5..25; the module information read
    // later does not change them.
    QCOMPARE(home::module().UnitTable[0][1], QString("https://www.example.com/news/"));
    QCOMPARE(home::module().UnitTable[3][1], QString("Vantor1"));
    QCOMPARE(app().cfg.ProInfo[1], QString("https://site.example/"));
}

void TstHomePage::firstRunWritesTheRegistryOnce()
{
    // The flag line the fixture writes keeps the start-up from treating this as a first run.
    m_fx.start();
    QVERIFY(m_registry.sections.isEmpty()); // "1": not a first run
    QVERIFY(m_fx.setLines(m_fx.dataPath("288892"), {"0 "}));
    m_fx.start();
    QVERIFY(m_registry.sections.isEmpty()); // "0 " is not "0"
    // Only the exact line "0" marks a first run; the line is compared without trimming.
    QVERIFY(m_fx.setLines(m_fx.dataPath("288892"), {"0"}));
    m_fx.start();
    const QVariantMap values = m_registry.sections.value("Software\\vemo");
    // A first run writes exactly two values under "Software\\vemo". ProPath05 is the program
    // folder followed by 72 asterisks, and ProName05 ends with 36.
    QCOMPARE(values.size(), 2);
    QCOMPARE(values.value("ProPath05").toString(), m_fx.programDir + QString(72, u'*'));
    QVERIFY(values.value("ProName05").toString().endsWith(QString(36, u'*')));
    // The flag line is rewritten to "1", so the following start writes nothing; the sections are
    // cleared first so that start is judged alone.
    QCOMPARE(m_fx.lines(m_fx.dataPath("288892")), QStringList{"1"});
    m_registry.sections.clear();
    m_fx.start();
    QVERIFY(m_registry.sections.isEmpty());
}

void TstHomePage::splashShowsItsStatusLine()
{
    // Set by hand because the splash is created directly, without the fixture's start-up.
    app().cfg.ProgramDir = m_fx.programDir;
    FrmStart *start = Forms::get<FrmStart>();
    // Merely creating the splash claims the single instance.
    QVERIFY(m_instance.claimed);
    QCOMPARE(start->Label1->text(), QString("正在启动演示文稿模块练习，请稍候..."));
    QCOMPARE(start->size(), QSize(400, 200));
    QCOMPARE(start->Label1->y(), 144);
    // The status label is centred: its x plus half its width lies within one pixel of 200, half of
    // the 400-pixel width.
    QVERIFY(qAbs(start->Label1->x() + start->Label1->width() / 2 - 200) <= 1);
    QCOMPARE(app().cfg.CandName, QString("考生甲"));
    // The hand-over has not happened yet. It comes with the first tick after the splash is shown.
    QVERIFY(start->StartPending);
    // The first tick hands over to the home page; a second does nothing.
    start->show();
    // Waits for the home page to be loaded and visible, then for the splash to be unloaded.
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmFengmian>() && Forms::get<FrmFengmian>()->isVisible(),
                             testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmStart>(), testwait::FarAboveLoadMs);
    // The log file is created in ksdata with a 14-character base name and the .txt suffix.
    QVERIFY(app().cfg.LogFilePath.startsWith(m_fx.programDir + "/ksdata/"));
    QVERIFY(app().cfg.LogFilePath.endsWith(".txt"));
    QCOMPARE(QFileInfo(app().cfg.LogFilePath).completeBaseName().size(), 14);
}

void TstHomePage::secondInstanceIsRefusedAndWritesNothing()
{
    // "0" would make a first run. With it, the test can show that a refused instance neither
    // writes the registry nor touches the flag line.
    QVERIFY(m_fx.setLines(m_fx.dataPath("288892"), {"0"}));
    m_instance.otherRunning = true;
    app().cfg.ProgramDir = m_fx.programDir;
    // The ksdata listing taken before the start is compared afterwards, so any record file written
    // by the refused start shows up.
    const QStringList before = QDir(m_fx.programDir + "/ksdata").entryList(QDir::Files);
    // Creating the splash with another instance running is enough to trigger the refusal: one
    // prompt, then an end with code 0.
    Forms::get<FrmStart>();
    QCOMPARE(m_prompt.questions,
             QStringList{"系统提示|考试练习系统已在运行。如果你没有找到，请关闭其它窗口和程序，"
                         "或者注销或重启。"});
    QCOMPARE(m_ended, QList<int>{0});
    QVERIFY(m_registry.sections.isEmpty());
    QCOMPARE(m_fx.lines(m_fx.dataPath("288892")), QStringList{"0"});
    QCOMPARE(QDir(m_fx.programDir + "/ksdata").entryList(QDir::Files), before);
}

void TstHomePage::headerAndInformationLine()
{
    // The version is stored trimmed in TiKuVersion. The label shown below still ends in two blanks
    // after the version.
    QVERIFY(m_fx.setLines(m_fx.dataPath("288895"), {"202601010800  "}));
    // "1" switches the input method on (UseIme below).
    QVERIFY(m_fx.setLines(m_fx.recordPath("288890"), {"1"}));
    FrmFengmian *page = openHome();
    QCOMPARE(app().cfg.TiKuVersion, QString("202601010800"));
    QCOMPARE(page->LblInfo[0]->text(), QString("题库版本：V202601010800  "));
    QCOMPARE(page->LblInfo[1]->text(), QString("官方网站：site.example"));
    QCOMPARE(page->LblInfo[2]->text(), QString("客服电话：010-1234"));
    QCOMPARE(page->LblInfo[3]->text(), QString("客服QQ：5678"));
    QCOMPARE(page->LblInfo[2]->palette().color(QPalette::WindowText), QColor(102, 102, 102));
    // geo reports positions in twips; 5040 and 8670 are the left and top of two items on the
    // information line.
    QCOMPARE(page->geo.left(page->LblInfo[1]), 5040.0);
    QCOMPARE(page->geo.top(page->LblInfo[3]), 8670.0);
    QCOMPARE(page->LblCaption->text(), QString("演示文稿模块练习"));
    QCOMPARE(page->windowTitle(), QString("Nordevik练习系统"));
    QVERIFY(app().cfg.UseIme);
    QCOMPARE(home::module().PaperCount, 5);
    QCOMPARE(app().ex.UnitCount, 3);
    // Two-tile page: tiles 6 and 7 hidden.
    QVERIFY(!page->ClickBotn[4]->isHidden());
    QVERIFY(page->ClickBotn[6]->isHidden());
    QCOMPARE(page->ClickBotn[5]->twipsRect(), (TwipsRect{6900, 3000, 2250, 2250}));
    // The close command's button is 330 twips square, placed 420 twips in from the right of the
    // 12000-twip page and 90 twips down. Command 14 sits in exactly the same rectangle.
    QCOMPARE(page->ClickBotn[3]->twipsRect(), (TwipsRect{12000 - 420, 90, 330, 330}));
    QCOMPARE(page->ClickBotn[14]->twipsRect(), page->ClickBotn[3]->twipsRect());
    // Each build needs its own page, so the current one is destroyed before openHome runs again.
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A service field the bank leaves empty (entries 10, 11, 16: telephone,
    // messaging number, web site) has no item on the line.
    const QList<QPair<QStringList, QList<int>>> services = {
        {{"", "", ""}, {0}},
        {{"", "010-1234", ""}, {0, 2}},
        {{"site.example", "", "5678"}, {0, 1, 3}},
    };
    for (const auto &[fields, shownItems] : services) {
        // Seventeen entries of "x" make indexes 10, 11 and 16 exist and leave every other entry
        // non-empty. Worked example: in the second row the web site and messaging number are empty
        // and the telephone is "010-1234", so items 0 and 2 show. Item 0, the version, always
        // shows.
        QStringList info(17, QString("x"));
        info[16] = fields[0];
        info[10] = fields[1];
        info[11] = fields[2];
        QFile f(m_fx.dataPath("288901"));
        // Truncate, so no part of an earlier, longer file survives.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString &entry : info)
            f.write(infocode::encodeLine(entry) + "\r\n");
        f.close();
        page = openHome();
        QList<int> shownNow;
        for (int i = 0; i <= 3; ++i)
            if (!page->LblInfo[i]->isHidden())
                shownNow << i;
        QCOMPARE(shownNow, shownItems);
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The input method: 0, an empty line or a missing file give false.
    for (const QStringList &ime : {QStringList{"0"}, QStringList{""}}) {
        // Both "0" and an empty line leave the input method off.
        QVERIFY(m_fx.setLines(m_fx.recordPath("288890"), ime));
        openHome();
        QVERIFY(!app().cfg.UseIme);
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TstHomePage::moduleOfAnotherBankEndsTheProgramWithAMessage()
{
    // "07" is not the installation's module number, so the start ends the program.
    QVERIFY(m_fx.setLines(m_fx.dataPath("288899"), {"07"}));
    const QStringList before = QDir(m_fx.programDir + "/ksdata").entryList(QDir::Files);
    FrmFengmian *page = openHome();
    // Exit code 1, unlike the 0 of a normal exit.
    QCOMPARE(m_ended, QList<int>{1});
    QVERIFY(home::ending());
    QCOMPARE(m_prompt.questions.size(), 1);
    QVERIFY(m_prompt.questions[0].contains("不属于本模块"));
    // Nothing of the page was built and no record file written.
    QCOMPARE(page->LblInfo[1]->text(), QString());
    QCOMPARE(QDir(m_fx.programDir + "/ksdata").entryList(QDir::Files), before);
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The ending flag and the recorded codes are cleared so that the second start is judged alone.
    home::clearEnding();
    m_ended.clear();
    // The right number with leading blanks passes.
    QVERIFY(m_fx.setLines(m_fx.dataPath("288899"), {"   5"}));
    // Leading blanks are ignored when the number is compared.
    openHome();
    QVERIFY(m_ended.isEmpty());
}

void TstHomePage::missingRecordFilesAreCreatedEmpty()
{
    openHome();
    // The input-method file is created holding "0": off.
    QCOMPARE(m_fx.lines(m_fx.recordPath("288890")), QStringList{"0"});
    for (const char *name : {"288891", "288862", "288872", "288863", "288873"}) {
        QFile f(m_fx.recordPath(name));
        QVERIFY2(f.exists(), name);
        QCOMPARE(f.size(), 0);
    }
    const QStringList results = m_fx.lines(m_fx.recordPath("288892"));
    QCOMPARE(results.size(), 90);
    QCOMPARE(results[87], QString("您还未考试！"));
    // Existing records stay as they are.
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A record file that already exists is not overwritten at start.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288862"), {"0101"}));
    openHome();
    QCOMPARE(m_fx.lines(m_fx.recordPath("288862")), QStringList{"0101"});
}

// The program folder gone while the program ran (moved away): the page
// makes no folder on the way to its record folder, nor the record folder
// again, empty, in the program folder's old place; it says that the record
// folder cannot be made and why, as a start says it, and writes no record.
void TstHomePage::recordFolderIsMadeOnlyAsAStartMakesIt_data()
{
    // Both columns are relative to the temporary installation folder.
    QTest::addColumn<QString>("programDir"); // under the installation's folder
    QTest::addColumn<QString>("gone");       // the first folder of it that is not there
    QTest::newRow("program folder moved away")
        << QStringLiteral("moved") << QStringLiteral("moved");
    QTest::newRow("the folder holding it moved away")
        << QStringLiteral("moved/away") << QStringLiteral("moved");
}

void TstHomePage::recordFolderIsMadeOnlyAsAStartMakesIt()
{
    QFETCH(QString, programDir);
    QFETCH(QString, gone);
    // The real installation is started first. ProgramDir is then pointed at a folder that does not
    // exist, and the page is opened on its own, without a start.
    m_fx.start();
    const QString folder = m_fx.programDir + u'/' + programDir;
    app().cfg.ProgramDir = folder;
    Forms::get<FrmFengmian>();
    // Neither the program folder nor, in the second row, the folder holding it was created.
    QVERIFY(!QFileInfo::exists(m_fx.programDir + u'/' + gone));
    // The prompts are joined with '#' so a failure shows every prompt that came.
    QVERIFY2(m_prompt.questions.size() == 1, qPrintable(m_prompt.questions.join(u'#')));
    const QString told = m_prompt.questions.first();
    // The message quotes the native path of ksdata under the missing program folder, and the
    // reason.
    QVERIFY2(told.contains(QStringLiteral("“%1”不存在，也无法建立（软件文件夹不存在）")
                               .arg(QDir::toNativeSeparators(folder + QStringLiteral("/ksdata")))),
             qPrintable(told));
}

void TstHomePage::startFinishesWhatAKilledRunLeft()
{
    // A run killed in the middle of clearing the bookmarks: the new code
    // line is in place, the new flags line beside the old one, the intent
    // (of an earlier version: no digests) names both; a write of another
    // file was cut before its rename.
    const QString ksdata = m_fx.programDir + "/ksdata/";
    QVERIFY(m_fx.setLines(m_fx.recordPath("288862"), {"0202"}));
    QVERIFY(m_fx.setLines(m_fx.recordPath("288872"), {"FT"}));
    // 288872's new file sits beside its old one and holds "T", while the old one holds "FT".
    QVERIFY(m_fx.setLines(ksdata + "288872.mxy.~examsim-Ab12Cd", {"T"}));
    // A temporary copy of the progress file that the intent does not name: the write cut before
    // its rename.
    QVERIFY(m_fx.setLines(ksdata + "288893.mxy.~examsim-Zz00Zz", {"TT"}));
    QFile intent(ksdata + "examsim.intent");
    QVERIFY(intent.open(QIODevice::WriteOnly));
    // The intent has a header line, one "R" line per rename (tab-separated new and final names)
    // and "end". 288862's new file (…Qq11Qq) is absent, so its rename cannot be proved.
    intent.write("examsim change 1\n"
                 "R\t288862.mxy.~examsim-Qq11Qq\t288862.mxy\n"
                 "R\t288872.mxy.~examsim-Ab12Cd\t288872.mxy\n"
                 "end\n");
    intent.close();
    // A file of the candidate's own that only looks like one.
    QVERIFY(m_fx.setLines(ksdata + "288862.mxy.backup", {"0101"}));
    FrmFengmian *page = openHome();
    // The code line's new file is gone, and nothing proves it was renamed:
    // the start says so, and the flags, which may not be the code line's,
    // are not trusted.
    QCOMPARE(m_prompt.questions.size(), 1);
    const QString told = m_prompt.questions.first();
    QVERIFY2(told.contains("288862.mxy") && told.contains("无法证明") &&
                 !told.contains("之前已完成"),
             qPrintable(told));
    // The code line keeps "0202", which was already in place.
    QCOMPARE(m_fx.lines(m_fx.recordPath("288862")), QStringList{"0202"});
    // The flags end as a single "F" for the single code 0202, so the panel counts no reviewed
    // bookmark.
    QCOMPARE(m_fx.lines(m_fx.recordPath("288872")), QStringList{"F"});
    QCOMPARE(page->LblBiaoZhiYI->text(), QString("0"));
    // QDir::Hidden is included so that a leftover hidden file would also fail the check.
    QStringList left = QDir(ksdata).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(!left.contains("examsim.intent"), qPrintable(left.join(u' ')));
    QVERIFY2(left.filter("~examsim").isEmpty(), qPrintable(left.join(u' ')));
    QVERIFY(left.contains("288862.mxy.backup"));
}

void TstHomePage::missingPicturesAndAdvertLeaveBlanks()
{
    // The fixture has no skin picture, help page or advertisement.
    FrmFengmian *page = openHome();
    QVERIFY(m_ended.isEmpty());
    // With no skin picture the button shows no picture, and the program does not end.
    QVERIFY(page->ClickBotn[20]->Picture().isNull());
    QCOMPARE(page->LblAD->text(), QString());
    // The help button stays disabled, its chosen state, even though no help page exists.
    QVERIFY(page->ClickBotn[32]->isEnabled() == false); // page 0 chosen all the same
    QCOMPARE(page->LlbHelpCAP->text(), QString("软件介绍"));
}

void TstHomePage::advertisementLine()
{
    QVERIFY(m_fx.setLines(m_fx.recordPath("170100"),
                          {"  第一行◎第二 行  ", "255", "javascript:alert(1)"}));
    FrmFengmian *page = openHome();
    // Each "◎" becomes a line break; blanks are trimmed only at the two ends, so the inner blank
    // survives.
    QCOMPARE(page->LblAD->text(), QString("第一行\n第二 行"));
    // The colour line "255" gives pure red.
    QCOMPARE(page->LblAD->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The advert's picture starts 3000 twips from the left and the label takes its full width.
    QCOMPARE(page->geo.rect(page->PicAd).left, 3000.0);
    QCOMPARE(page->geo.width(page->PicAd), page->geo.width(page->LblAD));
    // Only web addresses leave the program.
    page->LblAD_Click();
    QVERIFY(m_shell.opened.isEmpty());
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_fx.setLines(m_fx.recordPath("170100"), {"广告", "&H00FF00", "https://ad.example/x"}));
    page = openHome();
    // "&H00FF00" gives pure green.
    QCOMPARE(page->LblAD->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    page->LblAD_Click();
    QCOMPARE(m_shell.opened, QStringList{"https://ad.example/x"});
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One line: black, no link.
    QVERIFY(m_fx.setLines(m_fx.recordPath("170100"), {"广告"}));
    page = openHome();
    // A single line gives black text and no link.
    QCOMPARE(page->LblAD->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(page->AdvertLink, QString());
}

void TstHomePage::unitPanelNormalisesProgress()
{
    // A bank of two units with 29 and 31 questions.
    QVERIFY(m_fx.write({29, 31}, 5));
    FrmFengmian *page = openHome();
    const QStringList progress = m_fx.lines(m_fx.recordPath("288893"));
    // The progress file is rewritten with 26 lines, one per unit place, padded with F to each
    // unit's count. The places past the two units stay empty.
    QCOMPARE(progress.size(), 26);
    QCOMPARE(progress[0], QString(29, u'F'));
    QCOMPARE(progress[1], QString(31, u'F'));
    QCOMPARE(progress[2], QString());
    QCOMPARE(progress[25], QString());
    const auto &table = home::module().UnitTable;
    // UnitTable column 2 holds a unit's question count and column 3 its count of open (F)
    // questions; all 29 are open.
    QCOMPARE(table[0][2], QString("29"));
    QCOMPARE(table[0][3], QString("29"));
    QCOMPARE(table[1][2], QString("31"));
    QCOMPARE(table[2][2], QString());
    // The build selects the overview row.
    QCOMPARE(page->CurUnit, -1);
    QCOMPARE(page->UnitFilter, 0);
    QCOMPARE(page->LblUnitDQCAP[1]->text(), QString("所有题库中题目"));
    // The overview figure is 29 + 31 = 60.
    QCOMPARE(page->LblUnitDQCAP[2]->text(), QString("60题"));
    // The chosen overview row (command 49) is disabled.
    QVERIFY(!page->ClickBotn[49]->isEnabled());
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A stored line is padded or cut to its unit's count.
    QVERIFY(m_fx.write({5, 5}, 5));
    // Both units now have 5 questions. One stored line is too short and one too long.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288893"), {"TTF", "TTTTFTT"}));
    openHome();
    // "TTF" is padded with F to "TTFFF" and "TTTTFTT" is cut to "TTTTF". Their open counts are 3
    // and 1.
    QCOMPARE(m_fx.lines(m_fx.recordPath("288893")).mid(0, 2), (QStringList{"TTFFF", "TTTTF"}));
    QCOMPARE(table[0][3], QString("3"));
    QCOMPARE(table[1][3], QString("1"));
}

void TstHomePage::damagedPaperListKeepsProgress_data()
{
    // The second column is a piece of text the start's message must contain.
    QTest::addColumn<QStringList>("list"); // empty: no paper list at all
    QTest::addColumn<QString>("what");
    const QString paper = QString("0101").repeated(40);
    QTest::newRow("missing") << QStringList() << "不存在";
    QTest::newRow("no count line") << QStringList{"0503"} << "第2行";
    QTest::newRow("empty count line") << QStringList{"0503", "", paper} << "第2行";
    QTest::newRow("an error page stored for it")
        << QStringList{"<html>", "<head><title>502 Bad Gateway</title></head>", "</html>"}
        << "第2行";
    QTest::newRow("an error text as count line")
        << QStringList{"0503", "502 Bad Gateway", paper} << "只写明了1个单元";
    QTest::newRow("fewer units than the bank has")
        << QStringList{"0502", "1215", paper} << "题库有3个单元";
}

void TstHomePage::damagedPaperListKeepsProgress()
{
    // The counts of the paper list fit the progress to the units: a list
    // that gives no count for some unit of the bank would wipe its flags.
    QFETCH(QStringList, list);
    QFETCH(QString, what);
    // Lines of 12, 15 and 14 flags, plus an empty line. After the start they must read the same.
    const QStringList progress = {"TTTFTTTTTTTT", "FFTTTTTTTTTTTTT", "TTTTTTTTTTTTTF", ""};
    QVERIFY(m_fx.setLines(m_fx.recordPath("288893"), progress));
    // An empty list removes the paper list altogether.
    if (list.isEmpty())
        QVERIFY(QFile::remove(m_fx.dataPath("288891")));
    else
        QVERIFY(m_fx.setLines(m_fx.dataPath("288891"), list));
    openHome();
    QCOMPARE(m_fx.lines(m_fx.recordPath("288893")), progress);
    QCOMPARE(m_prompt.questions.size(), 1);
    const QString shown = m_prompt.questions.first();
    QVERIFY2(shown.startsWith("系统提示|"), qPrintable(shown));
    // The message names the paper list's native path and, through "what", the line or count at
    // fault.
    QVERIFY2(shown.contains(QDir::toNativeSeparators(m_fx.dataPath("288891"))), qPrintable(shown));
    QVERIFY2(shown.contains(what), qPrintable(shown));
}

void TstHomePage::unreadableProgressKeepsTheBanksCounts()
{
    // The progress file cannot be read (a folder stands in its place): the
    // units still have the bank's questions, none of them learned as far as
    // the panel can tell, and the folder is left as it is.
    QVERIFY(m_fx.write({20, 6}, 5));
    QFile::remove(m_fx.recordPath("288893"));
    QVERIFY(QDir().mkpath(m_fx.recordPath("288893") + "/kept"));
    FrmFengmian *page = openHome();
    page->ClickBotn_Click(51);
    // The second unit (row 51) shows 6 questions, 0 learned and 6 open.
    QCOMPARE(page->LblUnitDQCAP[2]->text(), QString("6题"));
    QCOMPARE(page->LblUnitDQCAP[3]->text(), QString("0题"));
    QCOMPARE(page->LblUnitDQCAP[4]->text(), QString("6题"));
    page->ClickBotn_Click(49);
    // Overview: 20 + 6 = 26 questions.
    QCOMPARE(page->LblUnitDQCAP[2]->text(), QString("26题"));
    QVERIFY(QFileInfo(m_fx.recordPath("288893") + "/kept").isDir());
}

void TstHomePage::unitPanelTabsAndRows()
{
    // Eight units of three questions fit on one page of rows.
    QVERIFY(m_fx.write({3, 3, 3, 3, 3, 3, 3, 3}, 5));
    FrmFengmian *page = openHome();
    // The row caption is the 1-based number, a dot and the title, padded with 11 blanks.
    QCOMPARE(page->ClickBotn[50]->Caption(), QString("1.幻灯片与视图") + QString(11, u' '));
    QVERIFY(!page->ClickBotn[48]->isEnabled());
    QCOMPARE(page->ClickBotn[48]->Caption(), QString());
    // No second page: no second tab, before or after a row is chosen.
    QVERIFY(page->ClickBotn[48]->isHidden());
    QCOMPARE(page->ClickBotn[47]->Caption(), QString("1-8单元"));
    // After the build rows 58 and 59 show; a unit row hides them.
    QVERIFY(!page->ClickBotn[59]->isHidden());
    QVERIFY(page->ClickBotn[60]->isHidden());
    page->ClickBotn_Click(52);
    QVERIFY(page->ClickBotn[48]->isHidden());
    QVERIFY(page->ClickBotn[58]->isHidden());
    QVERIFY(!page->ClickBotn[57]->isHidden());
    // The fourth row shows unit 3: rows are 2700 × 525 twips and start at 870, so its top is 870 +
    // 3 × 525.
    QCOMPARE(page->ClickBotn[53]->twipsRect(), (TwipsRect{15, 870 + 525 * 3, 2700, 525}));
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Fifteen units of two questions need two pages; the second tab names units 11-15.
    QList<int> fifteen(15, 2);
    QVERIFY(m_fx.write(fifteen, 5));
    page = openHome();
    QCOMPARE(page->ClickBotn[48]->Caption(), QString("11-15单元"));
    QVERIFY(!page->ClickBotn[48]->isHidden());
    // Row 63 is unit 13 on the second page, where rows 60..64 hold units 10..14. Row 65 has no
    // unit, and the first page's rows such as 55 are hidden.
    page->ClickBotn_Click(63);
    QCOMPARE(page->CurUnit, 13);
    QVERIFY(page->ClickBotn[55]->isHidden());
    QVERIFY(!page->ClickBotn[64]->isHidden());
    QVERIFY(page->ClickBotn[65]->isHidden());
    // The chosen row is disabled, and the caption numbers the unit from one: 13 shows as 第14单元.
    QVERIFY(!page->ClickBotn[63]->isEnabled());
    QVERIFY(page->LblUnitDQCAP[1]->text().startsWith("第14单元 "));
    // The first tab returns to page one and chooses its first unit.
    page->ClickBotn_Click(47);
    QCOMPARE(page->CurUnit, 0);
    QVERIFY(!page->ClickBotn[50]->isHidden());
    QVERIFY(page->ClickBotn[60]->isHidden());
}

// The page stays loaded through every exercise started from it: its twenty
// unit rows hold one picture between them, not a decoded copy each.
void TstHomePage::unitRowsShareTheirPicture()
{
    // A 90 × 35 PNG saved under the name the rows load their picture from.
    QImage row(90, 35, QImage::Format_ARGB32);
    row.fill(QColor(200, 220, 240));
    QVERIFY(row.save(m_fx.dataPath("l20045"), "PNG"));
    FrmFengmian *page = openHome();
    const QImage first = page->ClickBotn[50]->Picture();
    QCOMPARE(first.size(), row.size());
    // Equal cacheKey values mean the rows hold the same image data, not equal copies.
    for (int j = 51; j <= 69; ++j)
        QCOMPARE(page->ClickBotn[j]->Picture().cacheKey(), first.cacheKey());
}

void TstHomePage::paperPanelRows()
{
    QStringList results;
    // Thirty slots of three lines each: time, score and "E".
    for (int s = 0; s < 30; ++s)
        results << "您还未考试！"
                << "0"
                << "E";
    // Slot 2's time and score lines are at 3 × 2 and 3 × 2 + 1.
    results[3 * 2] = "2026-02-03 14:15:16";
    results[3 * 2 + 1] = "85";
    QVERIFY(m_fx.setLines(m_fx.recordPath("288892"), results));
    // Slot 2's latest-exam record holds twelve four-digit codes, shown as "(12)".
    QVERIFY(m_fx.setLines(m_fx.recordPath("182402"), {QString("0101").repeated(12)}));
    // The empty sixth line ends the list, so only five random papers count and "F" is not listed.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288891"), {"A", "B", "C", "D", "E", "", "F"}));
    FrmFengmian *page = openHome();
    // Sprint papers use slots 0 and 1, the fixed mock papers follow from slot 2, and random papers
    // start at slot 20.
    QCOMPARE(page->LastSprintSlot, 1);
    QCOMPARE(page->RandomPaperCount, 5);
    QCOMPARE(page->LblShiJuanBiao[0]->text(), QString("冲刺试卷一"));
    QCOMPARE(page->LblShiJuanBiao[1]->text(), QString("冲刺试卷二"));
    QCOMPARE(page->LblShiJuanBiao[2]->text(), QString("模拟试卷一"));
    QCOMPARE(page->LblShiJuanBiao[4]->text(), QString("模拟试卷三"));
    // Slot 23 is the fourth random paper (23 - 20 + 1).
    QCOMPARE(page->LblShiJuanBiao[23]->text(), QString("随机试卷四"));
    QCOMPARE(page->LblShiJuanBiao[0]->palette().color(QPalette::WindowText), QColor(12, 127, 233));
    QCOMPARE(page->LblShiJuanDel[23]->text(), QString("删除试卷"));
    QCOMPARE(page->LblShiJuanDel[3]->text(), QString());
    // The time is shown to the minute; the seconds are dropped.
    QCOMPARE(page->LblShiJuanTime[2]->text(), QString("最后考试时间：2026-02-03 14:15"));
    QCOMPARE(page->LblShiJuanTime[3]->text(), QString("最后考试时间：您还未考试！"));
    QCOMPARE(page->LblShiJuanScore[2]->text(), QString("85"));
    QCOMPARE(page->LblShiJuanCuoTi[2]->text(), QString("(12)"));
    QCOMPARE(page->LblShiJuanCuoTi[3]->text(), QString("(0)"));
    // Slot 23: right column, second line of its kind.
    QCOMPARE(page->geo.rect(page->ImgShiJuan[23]).left, 2880.0 + 4560);
    QCOMPARE(page->geo.rect(page->ImgShiJuan[23]).top, 120.0 + 1350);
    // A slot's start button is ClickBotn[70 + slot], 3000 twips right of and 630 twips below its
    // card's corner, 1275 × 450.
    QCOMPARE(page->ClickBotn[93]->twipsRect(),
             (TwipsRect{2880 + 4560 + 3000, 120 + 1350 + 630, 1275, 450}));
    // The build ends on the sprint papers.
    QVERIFY(!page->ClickBotn[28]->isEnabled());
    QVERIFY(!page->ImgShiJuan[1]->isHidden());
    QVERIFY(page->ImgShiJuan[2]->isHidden());
}

void TstHomePage::recordPanelCounts()
{
    // The line is trimmed before counting. "TFtT F" has two uppercase T, counted as reviewed; its
    // other four characters count as not reviewed.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288872"), {" TFtT F "}));
    FrmFengmian *page = openHome();
    QCOMPARE(page->LblBiaoZhiWei->text(), QString("4")); // F, t, space, F
    QCOMPARE(page->LblBiaoZhiYI->text(), QString("2"));
    QCOMPARE(page->LblCuoTiWei->text(), QString("0"));
    QCOMPARE(page->LblCuoTiYI->text(), QString("0"));
    // Both filters start at 1.
    QCOMPARE(page->BookmarkFilter, 1);
    QCOMPARE(page->WrongFilter, 1);
}

void TstHomePage::dispatcherPanels_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("disabledTab"); // 0: all tabs enabled; -1: unchanged
    QTest::addColumn<bool>("topBar");
    QTest::addColumn<bool>("advert");
    // Commands 4..7 open the same panels as tabs 16..19. Help leaves the tab states alone, and the
    // start page hides the top bar and the advert.
    QTest::newRow("4 units") << 4 << "units" << 16 << true << true;
    QTest::newRow("5 papers") << 5 << "papers" << 17 << true << true;
    QTest::newRow("6 bookmarks") << 6 << "bookmarks" << 18 << true << true;
    QTest::newRow("7 wrong questions") << 7 << "wrong" << 19 << true << true;
    QTest::newRow("16 units tab") << 16 << "units" << 16 << true << true;
    QTest::newRow("17 papers tab") << 17 << "papers" << 17 << true << true;
    QTest::newRow("18 bookmarks tab") << 18 << "bookmarks" << 18 << true << true;
    QTest::newRow("19 wrong tab") << 19 << "wrong" << 19 << true << true;
    QTest::newRow("11 help") << 11 << "help" << -1 << true << true;
    QTest::newRow("15 start page") << 15 << "start" << 0 << false << false;
}

void TstHomePage::dispatcherPanels()
{
    QFETCH(int, command);
    QFETCH(QString, panel);
    QFETCH(int, disabledTab);
    QFETCH(bool, topBar);
    QFETCH(bool, advert);
    FrmFengmian *page = openHome();
    // Tab 18 is disabled first, so the rows can show it staying disabled (help) or being enabled
    // again (every other command).
    page->ClickBotn_Click(18); // start from another panel with tab 18 disabled
    page->ClickBotn_Click(command);
    QCOMPARE(visiblePanel(page), panel);
    QCOMPARE(!page->PicTop->isHidden(), topBar);
    QCOMPARE(!page->PicAd->isHidden(), advert);
    for (int t = 15; t <= 19; ++t) {
        // With -1, only tab 18 stays disabled; otherwise only the row's tab is disabled, and with
        // 0 none is.
        const bool expected = disabledTab == -1 ? t != 18 : t != disabledTab;
        QCOMPARE(page->ClickBotn[t]->isEnabled(), expected);
    }
}

void TstHomePage::commandsWithoutButtonChangeNothing()
{
    FrmFengmian *page = openHome();
    // The papers panel is opened first, so the snapshot holds a state other than the build's.
    page->ClickBotn_Click(17);
    // Each child widget gives one entry of its shown and enabled flags, in findChildren order, so
    // any change to any widget alters the list.
    const auto snapshot = [page] {
        QStringList s;
        for (QWidget *w : page->findChildren<QWidget *>())
            s << QString("%1%2").arg(!w->isHidden()).arg(w->isEnabled());
        return s;
    };
    const QStringList before = snapshot();
    const QStringList filesBefore = QDir(m_fx.programDir + "/ksdata").entryList(QDir::Files);
    // Numbers that have no button, plus a negative number and two past the last button.
    for (int i : {0, 1, 9, 10, 26, 27, 44, 45, 46, -1, 100, 32767})
        page->ClickBotn_Click(i);
    QCOMPARE(snapshot(), before);
    QCOMPARE(QDir(m_fx.programDir + "/ksdata").entryList(QDir::Files), filesBefore);
    QVERIFY(m_started.isEmpty());
    QVERIFY(m_ended.isEmpty());
}

void TstHomePage::webAddressesOnlyHttp()
{
    FrmFengmian *page = openHome();
    // Command 12 opens the address in ProInfo[2].
    page->ClickBotn_Click(12);
    QCOMPARE(m_shell.opened, QStringList{"https://second.example/"});
    // A file URL, a bare program name, a local folder path and that folder's file URL are all
    // refused; only the first open is counted.
    app().cfg.ProInfo[2] = QStringLiteral("file:///etc/passwd");
    page->ClickBotn_Click(12);
    app().cfg.ProInfo[2] = QStringLiteral("calc.exe");
    page->ClickBotn_Click(12);
    // Not even a folder on this machine, which the shell would open.
    app().cfg.ProInfo[2] = m_fx.programDir;
    page->ClickBotn_Click(12);
    app().cfg.ProInfo[2] = QUrl::fromLocalFile(m_fx.programDir).toString();
    page->ClickBotn_Click(12);
    QCOMPARE(m_shell.opened.size(), 1);
    // The information line: entry 26 "2015" gives the entries' links, label 2
    // does nothing.
    page->LblInfo_Click(18);
    page->LblInfo_Click(19);
    page->LblInfo_Click(2);
    QCOMPARE(m_shell.opened.size(), 2);
    QCOMPARE(m_shell.opened.last(), QString("https://chat.example/2"));
    app().cfg.ProInfo[26] = QStringLiteral("  2099x");
    page->LblInfo_Click(17);
    QVERIFY(m_shell.opened.last().startsWith("https://www.example.com/"));
}

void TstHomePage::updateCommandOpensTheDialog()
{
    FrmFengmian *page = openHome();
    QVERIFY(!page->ClickBotn[8]->isHidden());
    page->ClickBotn_Click(8);
    // The update command sets ShowUpdate to 1 and shows the update dialog.
    QCOMPARE(app().ShowUpdate, 1);
    QVERIFY(Forms::loaded<FrmUpdata>());
    QVERIFY(Forms::peek<FrmUpdata>()->isVisible());
}

void TstHomePage::unitRowFiguresAndBars()
{
    // Two units of 20 and 6 questions. Unit 0 has 15 learned and 5 open; unit 1 has all 6 open.
    QVERIFY(m_fx.write({20, 6}, 5));
    QVERIFY(m_fx.setLines(m_fx.recordPath("288893"), {"TTTTTTTTTTTTTTTFFFFF", "FFFFFF"}));
    FrmFengmian *page = openHome();
    page->ClickBotn_Click(50);
    QCOMPARE(page->LblUnitDQCAP[1]->text(), QString("第1单元 幻灯片与视图"));
    QCOMPARE(page->LblUnitDQCAP[2]->text(), QString("20题"));
    QCOMPARE(page->LblUnitDQCAP[3]->text(), QString("15题"));
    QCOMPARE(page->LblUnitDQCAP[4]->text(), QString("5题"));
    // The bars are drawn to one scale of 3570 twips for the unit's 20 questions: 15/20 of it is
    // 2677.5 and 5/20 is 892.5.
    QCOMPARE(page->geo.height(page->ImgUnitD), 2677.5);
    QCOMPARE(page->geo.height(page->ImgUnitC), 892.5);
    // The bars grow upward from a baseline at 5550. The open-count label sits 240 twips above the
    // top of its bar.
    QCOMPARE(page->geo.top(page->ImgUnitD), 5550 - 2677.5);
    QCOMPARE(page->geo.top(page->LblUnitDQCAP[4]), 5550 - 892.5 - 240);
    QVERIFY(!page->ClickBotn[50]->isEnabled());
    // The chosen row (50) is disabled and the overview row (49) is enabled so it can be chosen.
    QVERIFY(page->ClickBotn[49]->isEnabled());
    page->ClickBotn_Click(49);
    QCOMPARE(page->CurUnit, -1);
    QCOMPARE(page->LblUnitDQCAP[2]->text(), QString("26题"));
    // The overview sums the units: 20 + 6 = 26 questions, of which 15 + 0 are learned.
    QCOMPARE(page->LblUnitDQCAP[3]->text(), QString("15题"));
    // Filters: the chosen one shows its chosen look; nothing else changes.
    page->ClickBotn_Click(38);
    QCOMPARE(page->UnitFilter, 1);
    page->ClickBotn_Click(38);
    // A second click on filter 38 keeps it at 1: the filter buttons choose a value, they do not
    // toggle it.
    QCOMPARE(page->UnitFilter, 1);
    QCOMPARE(page->LblUnitDQCAP[2]->text(), QString("26题"));
    // Opening the units panel picks the first unit with over a fifth open.
    page->ClickBotn_Click(16);
    QCOMPARE(page->CurUnit, 0); // 5 of 20 open is over a fifth
}

void TstHomePage::unitStartMessages()
{
    // Unit 0 is all learned (12 T) and unit 1 all open (15 F).
    QVERIFY(m_fx.setLines(m_fx.recordPath("288893"), {QString(12, u'T'), QString(15, u'F')}));
    FrmFengmian *page = openHome();
    // With only the overview chosen, the start names the unit count and asks for a unit to be
    // chosen first.
    answerBox(false);
    page->ClickBotn_Click(20);
    QCOMPARE(m_boxes, QStringList{"单元练习|\r\n本模块共有3单元\r\n\r\n请先点击左边单元名称选择您"
                                  "要学习的单元，再点开始学习！"});
    QVERIFY(!page->PicAd->isHidden());
    page->ClickBotn_Click(50);
    // Filter 39 asks for unlearned questions in a unit that has none.
    page->ClickBotn_Click(39);
    answerBox(false);
    page->ClickBotn_Click(20);
    QCOMPARE(m_boxes.last(), QString("章节练习|\r\n\r\n\r\n您本部分没有未学题！"));
    page->ClickBotn_Click(51);
    // Filter 38 asks for learned questions in a unit that has none.
    page->ClickBotn_Click(38);
    answerBox(false);
    page->ClickBotn_Click(20);
    QCOMPARE(m_boxes.last(), QString("章节练习|\r\n\r\n\r\n您本部分没有已学题！"));
    QVERIFY(m_started.isEmpty());
}

void TstHomePage::unitStartWholeUnit()
{
    // "TFT" is padded to the unit's 12 questions.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288893"), {"TFT"}));
    FrmFengmian *page = openHome();
    page->ClickBotn_Click(50);
    page->ClickBotn_Click(20);
    QCOMPARE(m_started.size(), 1);
    const Started &st = m_started[0];
    QCOMPARE(st.ExerciseMode, 20);
    QCOMPARE(st.ExamMode, 2);
    QCOMPARE(st.PaperNo, 0);
    QCOMPARE(st.QuestionCount, 12);
    QVERIFY(st.stepFile.endsWith("/288820.mxy"));
    QVERIFY(st.taskFile.endsWith("/288870.mxy"));
    // A learned question starts in state 4 and an open one in state 0.
    QCOMPARE(st.states.mid(0, 4), (QList<int>{4, 0, 4, 0}));
    QCOMPARE(st.codes[11], 12);
    QCOMPARE(st.firstLines.mid(0, 3), (QList<int>{1, 3, 5}));
    // The start unloads the home page.
    QVERIFY(!Forms::loaded<FrmFengmian>());
}

void TstHomePage::unitStartFiltered()
{
    // Unit 1 (15 questions): items 2 and 11 learned; bookmark on 0111.
    QString line(15, u'F');
    line[1] = u'T';
    line[10] = u'T';
    QVERIFY(m_fx.setLines(m_fx.recordPath("288893"), {QString(12, u'F'), line}));
    QVERIFY(m_fx.setLines(m_fx.recordPath("288862"), {"0111"}));
    FrmFengmian *page = openHome();
    // Unit 1 with the learned filter (38).
    page->ClickBotn_Click(51);
    page->ClickBotn_Click(38);
    page->ClickBotn_Click(20);
    QCOMPARE(m_started.size(), 1);
    Started st = m_started[0];
    QCOMPARE(st.ExerciseMode, 5);
    QCOMPARE(st.PaperNo, 14);
    QCOMPARE(st.SetIndex, 1);
    // Items 2 and 11 of unit 1 are codes 0102 and 0111, given as the numbers 102 and 111.
    QCOMPARE(st.codes, (QList<int>{102, 111}));
    QCOMPARE(st.states, (QList<int>{4, 6})); // learned, and 0111 marked
    QCOMPARE(st.doneFlags, (QStringList{"T", "T"}));
    QVERIFY(st.taskFile.endsWith("/288869.mxy"));
    // The task and step files written for the set hold only its two questions, with two step lines
    // each.
    QCOMPARE(m_fx.lines(m_fx.dataPath("288869")),
             (QStringList{"010202第0102题", "011102第0111题"}));
    QCOMPARE(m_fx.lines(m_fx.dataPath("288819")),
             (QStringList{HomeFixture::stepLine("0102", 1), HomeFixture::stepLine("0102", 2),
                          HomeFixture::stepLine("0111", 1), HomeFixture::stepLine("0111", 2)}));

    // The first start unloaded the page, so a new build is needed.
    page = openHome();
    page->ClickBotn_Click(51);
    page->ClickBotn_Click(39);
    page->ClickBotn_Click(20);
    st = m_started[1];
    QCOMPARE(st.ExerciseMode, 6);
    QCOMPARE(st.PaperNo, 13);
    // 15 questions minus the 2 learned leave 13.
    QCOMPARE(st.QuestionCount, 13);
    QCOMPARE(st.doneFlags.count("F"), 13);
    // Not learned: none starts completed (nor marked: the bookmark is on a
    // learned question).
    QCOMPARE(st.states.count(0), 13);
}

void TstHomePage::paperKinds()
{
    // Two saved random papers, "A" and "B".
    QVERIFY(m_fx.setLines(m_fx.recordPath("288891"), {"A", "B"}));
    FrmFengmian *page = openHome();
    // A -1 appended after a slot number marks a card shown without its time label or its start
    // button.
    const auto shownSlots = [&page] {
        QList<int> rows;
        for (int s = 0; s < 30; ++s)
            if (!page->ImgShiJuan[s]->isHidden()) {
                rows.append(s);
                // Every part of a row goes with its card.
                if (page->LblShiJuanTime[s]->isHidden() || page->ClickBotn[70 + s]->isHidden())
                    rows.append(-1);
            }
        return rows;
    };
    page->ClickBotn_Click(29);
    // Tab 29 shows the mock papers, slots 2..4: PaperCount 5 minus the 2 sprint papers.
    QCOMPARE(shownSlots(), (QList<int>{2, 3, 4}));
    QVERIFY(!page->ClickBotn[29]->isEnabled());
    QVERIFY(page->ClickBotn[28]->isEnabled());
    // The new-paper view shows no cards, only the random picture and the new-paper button (21).
    page->ClickBotn_Click(30);
    QCOMPARE(shownSlots(), QList<int>{});
    QVERIFY(!page->ImgSuiJi->isHidden());
    QVERIFY(!page->ClickBotn[21]->isHidden());
    // The saved-paper view lists slots 20 and 21 and hides both the new-paper button and the "no
    // papers" label.
    page->ClickBotn_Click(31);
    QCOMPARE(shownSlots(), (QList<int>{20, 21}));
    QVERIFY(page->LblNoHis->isHidden());
    QVERIFY(page->ClickBotn[21]->isHidden());
    page->ClickBotn_Click(28);
    QCOMPARE(shownSlots(), (QList<int>{0, 1}));
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With an empty list the saved view shows the "no papers" label (LblNoHis).
    QVERIFY(m_fx.setLines(m_fx.recordPath("288891"), {}));
    page = openHome();
    page->ClickBotn_Click(31);
    QCOMPARE(shownSlots(), QList<int>{});
    QVERIFY(!page->LblNoHis->isHidden());
}

void TstHomePage::fixedPaperStart()
{
    FrmFengmian *page = openHome();
    // The start button of slot 3, a fixed mock paper.
    page->ClickBotn_Click(70 + 3);
    QCOMPARE(m_started.size(), 1);
    const Started &st = m_started[0];
    QCOMPARE(st.ExerciseMode, 0);
    QCOMPARE(st.PaperNo, 3);
    QCOMPARE(st.SetIndex, 3);
    QCOMPARE(st.ExamMode, 3);
    QCOMPARE(st.QuestionCount, 40);
    QVERIFY(st.stepFile.endsWith("/288803.mxy"));
    // Line 3 + slot of the paper list.
    const QString paper = m_fx.lines(m_fx.dataPath("288891"))[3 + 3 - 1];
    // The paper's first four characters are its first code.
    QCOMPARE(st.codes[0], paper.left(4).toInt());
    QCOMPARE(st.doneFlags.count("F"), 40);
    // Forty questions at two step lines each put the last first line at 2 × 40 - 1 = 79.
    QCOMPARE(st.firstLines[39], 79);
}

void TstHomePage::paperWithACodeTheBankLacks()
{
    // Paper 2's question 5 is no longer in the bank: the paper starts with
    // the 39 others, and nothing of an earlier exercise stays in any slot.
    QStringList papers = m_fx.lines(m_fx.dataPath("288891"));
    QString paper = papers[3 + 2 - 1];
    // The fifth code (characters 16..19) is replaced by 0299, a code the bank does not hold.
    paper.replace(4 * 4, 4, QStringLiteral("0299"));
    papers[3 + 2 - 1] = paper;
    QVERIFY(m_fx.setLines(m_fx.dataPath("288891"), papers));
    auto &ex = app().ex;
    // Stale state inside, at the edge of and past a 40-question paper, so a start that cleared
    // only its own questions would fail.
    for (int i : {1, 39, 40, 41, 500}) {
        ex.QuestionState[i] = 7;
        ex.DoneFlags[i] = QStringLiteral("T");
    }
    FrmFengmian *page = openHome();
    page->ClickBotn_Click(70 + 2);
    QCOMPARE(m_started.size(), 1);
    QCOMPARE(m_started[0].QuestionCount, 39);
    // Once the missing code is dropped, the paper's sixth code moves to index 4.
    QCOMPARE(m_started[0].codes[4], paper.mid(4 * 5, 4).toInt());
    for (int i = 1; i <= MaxQuestions; ++i) {
        QCOMPARE(ex.QuestionState[i], 0);
        QCOMPARE(ex.DoneFlags[i], QStringLiteral("F"));
    }
}

void TstHomePage::damagedUnitFilesAreNamedNotStarted()
{
    // Unit 1's step file lost its lines after start-up.
    FrmFengmian *page = openHome();
    // The step file is damaged after the start-up has already read it, leaving a single step line.
    QVERIFY(m_fx.setLines(m_fx.dataPath("288820"), {HomeFixture::stepLine("0001", 1)}));
    page->ClickBotn_Click(50);
    page->ClickBotn_Click(20);
    QVERIFY(m_started.isEmpty());
    QVERIFY(Forms::loaded<FrmFengmian>());
    QCOMPARE(m_prompt.questions.size(), 1);
    QVERIFY(m_prompt.questions[0].contains("288820.mxy"));
}

void TstHomePage::newRandomPaper()
{
    QStringList papers;
    // Ten full papers, each one code repeated 40 times (160 characters), fill all ten random
    // slots.
    for (int i = 0; i < 10; ++i)
        papers << QString("%1").arg(i, 4, 10, QChar(u'0')).repeated(40);
    QVERIFY(m_fx.setLines(m_fx.recordPath("288891"), papers));
    // The latest-exam file of slot s holds s as four digits.
    for (int slot = 20; slot <= 29; ++slot)
        QVERIFY(m_fx.setLines(m_fx.recordPath(QString("1824%1").arg(slot)),
                              {QString("%1").arg(slot, 4, 10, QChar(u'0'))}));
    QStringList results;
    for (int s = 0; s < 30; ++s)
        results << QString("t%1").arg(s) << QString::number(s) << "E";
    QVERIFY(m_fx.setLines(m_fx.recordPath("288892"), results));
    FrmFengmian *page = openHome();
    QCOMPARE(page->RandomPaperCount, 10);
    // The new-paper view first, then its new-paper command.
    page->ClickBotn_Click(30);
    page->ClickBotn_Click(21);
    QCOMPARE(m_started.size(), 1);
    const Started &st = m_started[0];
    QCOMPARE(st.ExerciseMode, 8);
    QCOMPARE(st.PaperNo, 11);
    QCOMPARE(st.SetIndex, 20);
    QCOMPARE(st.QuestionCount, 40);
    // The 40 codes of the new paper are all different.
    QCOMPARE(QSet<int>(st.codes.begin(), st.codes.end()).size(), 40);
    const QStringList after = m_fx.lines(m_fx.recordPath("288891"));
    // The new paper takes slot 20 and each saved paper moves one slot down; the tenth drops off.
    QCOMPARE(after.size(), 10);
    QCOMPARE(after[1], papers[0]);
    QCOMPARE(after[9], papers[8]);
    QCOMPARE(after[0].size(), 160);
    const QStringList res = m_fx.lines(m_fx.recordPath("288892"));
    // The 90 result lines plus a trailing empty line make 91.
    QCOMPARE(res.size(), 91);
    QCOMPARE(res[91 - 1], QString());
    // res[61] is slot 20's score line, reset to "0". res[63] is slot 21's time line, now holding
    // slot 20's old time.
    QCOMPARE(res[61], QString("0"));
    QCOMPARE(res[63], QString("t20"));
    // Slot 20's latest exam is emptied, slots 21..29 take those of 20..28, and no eleventh file is
    // made.
    QCOMPARE(m_fx.lines(m_fx.recordPath("182420")), QStringList{""});
    QCOMPARE(m_fx.lines(m_fx.recordPath("182421")), QStringList{"0020"});
    QCOMPARE(m_fx.lines(m_fx.recordPath("182429")), QStringList{"0028"});
    QVERIFY(!QFile::exists(m_fx.recordPath("182430")));
}

void TstHomePage::newRandomPaperRefusedOnSmallBank()
{
    // 20 + 19 = 39 questions, fewer than a new paper's 40, so the paper is refused.
    QVERIFY(m_fx.write({20, 19}, 5));
    FrmFengmian *page = openHome();
    page->ClickBotn_Click(30);
    answerBox(false);
    page->ClickBotn_Click(21);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes[0].startsWith("随机试卷|"));
    QVERIFY(m_started.isEmpty());
    // The paper list stays at the empty file created at start.
    QCOMPARE(QFileInfo(m_fx.recordPath("288891")).size(), 0);
}

void TstHomePage::newRandomPaperThatCannotBeSavedIsNotStarted_data()
{
    QTest::addColumn<QString>("damaged"); // a folder in its place; empty: papers not text
    QTest::newRow("saved papers not text") << QString();
    QTest::newRow("results cannot be written") << "288892";
    QTest::newRow("a paper's latest exam cannot be moved") << "182421";
}

void TstHomePage::newRandomPaperThatCannotBeSavedIsNotStarted()
{
    // The new paper, the results and the latest-exam records move together:
    // when one of them cannot be written, the new paper is not started and
    // no record moves.
    QFETCH(QString, damaged);
    const QString paper = QString("0101").repeated(40);
    // Two papers and an empty line.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288891"), {paper, paper, ""}));
    if (damaged.isEmpty()) {
        // Bytes that are no text cannot be written back.
        QFile f(m_fx.recordPath("288891"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Eight bytes, one of them a NUL, so the length is given explicitly.
        f.write(QByteArray("01\xfc\x00"
                           "02\r\n",
                           8));
        f.close();
    }
    QStringList results;
    for (int s = 0; s < 30; ++s)
        results << QString("t%1").arg(s) << QString::number(s) << "E";
    QVERIFY(m_fx.setLines(m_fx.recordPath("288892"), results));
    QVERIFY(m_fx.setLines(m_fx.recordPath("182420"), {"0101"}));
    QVERIFY(m_fx.setLines(m_fx.recordPath("182421"), {"0102"}));
    FrmFengmian *page = openHome();
    // The damage is made after the page is built, with a folder in the file's place.
    if (!damaged.isEmpty()) {
        QVERIFY(QFile::remove(m_fx.recordPath(damaged)));
        QVERIFY(QDir().mkdir(m_fx.recordPath(damaged)));
    }
    // The raw bytes are kept so any rewrite of the list, even an equal one, shows up.
    const QByteArray papersBefore = [this] {
        QFile f(m_fx.recordPath("288891"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    page->ClickBotn_Click(30);
    answerBox(false);
    page->ClickBotn_Click(21);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes[0].startsWith("随机试卷|"));
    if (!damaged.isEmpty())
        QVERIFY2(m_boxes[0].contains(QDir::toNativeSeparators(m_fx.recordPath(damaged))),
                 qPrintable(m_boxes[0]));
    QVERIFY(m_started.isEmpty());
    QFile f(m_fx.recordPath("288891"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), papersBefore);
    // The damaged name is now a folder and is not read back as a file.
    if (damaged != u"288892")
        QCOMPARE(m_fx.lines(m_fx.recordPath("288892")), results);
    QCOMPARE(m_fx.lines(m_fx.recordPath("182420")), QStringList{"0101"});
    if (damaged != u"182421")
        QCOMPARE(m_fx.lines(m_fx.recordPath("182421")), QStringList{"0102"});
    // No record appears for a third slot.
    QVERIFY(!QFile::exists(m_fx.recordPath("182422")));
}

void TstHomePage::deleteRandomPaper()
{
    // Five saved papers in slots 20..24.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288891"), {"P0", "P1", "P2", "P3", "P4"}));
    // Slot 23's paper has no latest exam.
    for (int slot : {20, 21, 22, 24})
        QVERIFY(m_fx.setLines(m_fx.recordPath(QString("1824%1").arg(slot)),
                              {QString("W%1").arg(slot)}));
    QStringList results;
    for (int s = 0; s < 30; ++s)
        results << QString("t%1").arg(s) << QString::number(s) << "E";
    QVERIFY(m_fx.setLines(m_fx.recordPath("288892"), results));
    FrmFengmian *page = openHome();
    // Cancelled: nothing changes.
    answerBox(false);
    // Slot 21 holds P1.
    page->LblShiJuanDel_Click(21);
    QCOMPARE(m_boxes.last(), QString("删除试卷|\r\n\r\n\r\n您确实要删除本套随机试题吗？"));
    QCOMPARE(m_fx.lines(m_fx.recordPath("288891")).size(), 5);
    QCOMPARE(m_fx.lines(m_fx.recordPath("182421")), QStringList{"W21"});
    answerBox(true);
    page->LblShiJuanDel_Click(21);
    // P1 is removed and the list keeps five lines, the last one empty.
    QCOMPARE(m_fx.lines(m_fx.recordPath("288891")), (QStringList{"P0", "P2", "P3", "P4", ""}));
    // Each later paper takes its own records one slot up; the paper that had
    // no latest exam has none in its new slot either.
    QCOMPARE(m_fx.lines(m_fx.recordPath("182420")), QStringList{"W20"});
    QCOMPARE(m_fx.lines(m_fx.recordPath("182421")), QStringList{"W22"});
    QVERIFY(!QFile::exists(m_fx.recordPath("182422")));
    QCOMPARE(m_fx.lines(m_fx.recordPath("182423")), QStringList{"W24"});
    const QStringList res = m_fx.lines(m_fx.recordPath("288892"));
    QCOMPARE(res[3 * 20], QString("t20"));
    QCOMPARE(res[3 * 21], QString("t22"));
    QCOMPARE(res[3 * 22], QString("t23"));
    QCOMPARE(res[3 * 23], QString("t24"));
    // The page is rebuilt in place.
    QCOMPARE(page->RandomPaperCount, 4);
    // The rebuilt page chooses the sprint tab again.
    QVERIFY(!page->ClickBotn[28]->isEnabled());
    // Slot 22 now holds P3, which had no latest exam, so it shows "(0)".
    QCOMPARE(page->LblShiJuanCuoTi[22]->text(), QString("(0)"));
    // A fixed paper's row has no deletion: not even a question is asked.
    page->LblShiJuanDel_Click(3);
    QVERIFY(!Forms::loaded<FrmYQMSGBOX>());
    QCOMPARE(m_fx.lines(m_fx.recordPath("288891")), (QStringList{"P0", "P2", "P3", "P4", ""}));
}

void TstHomePage::savedPapersMovedBehindThePage_data()
{
    QTest::addColumn<bool>("deletes");       // deletes the page's slot 21; else a new paper
    QTest::addColumn<QStringList>("listed"); // the saved papers the page lists
    QTest::addColumn<QStringList>("behind"); // the saved papers when the command runs
    QTest::addColumn<QStringList>("after");  // the saved papers after it, slot 20 first
    QTest::addRow("new paper: X and the listed papers move on")
        << false << QStringList{"P0", "P1", "P2"} << QStringList{"PX", "P0", "P1", "P2"}
        << QStringList{"new", "PX", "P0", "P1", "P2"};
    QTest::addRow("deleting paper 1, moved on by X")
        << true << QStringList{"P0", "P1", "P2"} << QStringList{"PX", "P0", "P1", "P2"}
        << QStringList{"PX", "P0", "P2"};
    QTest::addRow("deleting paper 1, deleted already")
        << true << QStringList{"P0", "P1"} << QStringList{"P0"} << QStringList{"P0"};
}

// A change of records that waited may land behind the page (the first
// change that reads the records finishes it), moving the saved papers. A new
// paper moves every saved paper on with its latest exam and result, and a
// deletion takes the paper the page listed, wherever it stands now; one
// deleted already leaves the records as they are.
void TstHomePage::savedPapersMovedBehindThePage()
{
    QFETCH(bool, deletes);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, behind);
    QFETCH(QStringList, after);
    // Each saved paper with its latest exam ("W" + paper) and its result's
    // time ("t" + paper) in its slot.
    const auto save = [this](const QStringList &papers) {
        QVERIFY(m_fx.setLines(m_fx.recordPath("288891"), papers));
        QStringList results;
        for (int s = 0; s < 30; ++s)
            results << (s >= 20 && s - 20 < papers.size() ? "t" + papers[s - 20]
                                                          : QString("t%1").arg(s))
                    << QString::number(s) << "E";
        QVERIFY(m_fx.setLines(m_fx.recordPath("288892"), results));
        for (int n = 0; n < papers.size(); ++n)
            QVERIFY(
                m_fx.setLines(m_fx.recordPath(QString("1824%1").arg(20 + n)), {"W" + papers[n]}));
    };
    save(listed);
    FrmFengmian *page = openHome();
    // The records are replaced after the page is built, so the page still lists "listed".
    save(behind);
    // The list, the results and every random slot's latest-exam file, for comparing before and
    // after.
    const auto savedRecords = [this] {
        QStringList names = {"288891", "288892"};
        for (int slot = 20; slot < 30; ++slot)
            names << QString("1824%1").arg(slot);
        QMap<QString, QStringList> files;
        for (const QString &name : names)
            files[name] = m_fx.lines(m_fx.recordPath(name));
        return files;
    };
    const auto before = savedRecords();
    if (deletes) {
        answerBox(true);
        page->LblShiJuanDel_Click(21);
        // The page is rebuilt with as many papers as remain.
        QCOMPARE(page->RandomPaperCount, after.size());
    } else {
        page->ClickBotn_Click(30);
        page->ClickBotn_Click(21);
        QCOMPARE(m_started.size(), 1);
    }
    const QStringList papers = m_fx.lines(m_fx.recordPath("288891"));
    const QStringList results = m_fx.lines(m_fx.recordPath("288892"));
    for (int n = 0; n < after.size(); ++n) {
        // "new" marks the new paper: 160 characters and an empty latest exam.
        if (after[n] == QLatin1String("new")) {
            QCOMPARE(papers[n].size(), 160);
            QCOMPARE(m_fx.lines(m_fx.recordPath(QString("1824%1").arg(20 + n))), QStringList{""});
            continue;
        }
        QCOMPARE(papers.value(n), after[n]);
        QCOMPARE(m_fx.lines(m_fx.recordPath(QString("1824%1").arg(20 + n))),
                 QStringList{"W" + after[n]});
        QCOMPARE(results.value(3 * (20 + n)), "t" + after[n]);
    }
    // The line after the last expected paper is empty or missing.
    QCOMPARE(papers.value(after.size()).trimmed(), QString());
    // When nothing should move, every file reads the same as before the command.
    if (behind == after)
        QCOMPARE(savedRecords(), before);
}

void TstHomePage::savedPapersBeyondTheSlotsAreNotListed()
{
    QStringList papers;
    // Twelve papers for only ten random slots (20..29).
    for (int i = 0; i < 12; ++i)
        papers << QString("P%1").arg(i);
    QVERIFY(m_fx.setLines(m_fx.recordPath("288891"), papers));
    FrmFengmian *page = openHome();
    QCOMPARE(page->RandomPaperCount, 10);
    page->ClickBotn_Click(31);
    for (int s = 20; s < 30; ++s)
        QVERIFY(!page->ImgShiJuan[s]->isHidden());
}

void TstHomePage::reviewPaperWrongQuestions()
{
    FrmFengmian *page = openHome();
    // A record of blanks only counts as no wrong questions.
    QVERIFY(m_fx.setLines(m_fx.recordPath("182403"), {"   "}));
    answerBox(false);
    page->LblShiJuanCCC_Click(3);
    QCOMPARE(m_boxes.last(),
             QString("没有生成错题|\r\n\r\n\r\n你可能是还没有做本套试题，或者上次得分为0"
                     "。\r\n请点“开始考试”做本套试题。"));
    QVERIFY(m_started.isEmpty());
    // 28 characters make seven four-digit codes.
    QVERIFY(m_fx.setLines(m_fx.recordPath("182425"), {"0001000201010102020102020203"}));
    // Slot 25 is a random slot; its review starts with PaperNo 17.
    page->LblShiJuanCCC_Click(25);
    QCOMPARE(m_started.size(), 1);
    const Started &st = m_started[0];
    QCOMPARE(st.QuestionCount, 7);
    QCOMPARE(st.ExerciseMode, 2);
    QCOMPARE(st.PaperNo, 17);
    QCOMPARE(st.SetIndex, 25);
    QCOMPARE(st.states.count(0), 7);
}

void TstHomePage::bookmarkPractice_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("paperNo");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("flags");
    // 0301 is left out: unit 3 has no files.
    QTest::newRow("not yet reviewed") << 1 << 10 << 9 << QList<int>{101} << QStringList{"F"};
    QTest::newRow("reviewed") << 2 << 11 << 8 << QList<int>{2} << QStringList{"T"};
    // The whole record, with a code the bank no longer has (0301: unit 3
    // does not exist) left out and each question keeping its own flag.
    QTest::newRow("whole record") << 3 << 9 << 10 << QList<int>{101, 2} << QStringList{"F", "T"};
}

void TstHomePage::bookmarkPractice()
{
    QFETCH(int, filter);
    QFETCH(int, mode);
    QFETCH(int, paperNo);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, flags);
    // Three codes, 0101, 0301 and 0002, with the flags F, F and T. Filter 1 takes the F codes,
    // filter 2 the T code, filter 3 all of them.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288862"), {"010103010002"}));
    QVERIFY(m_fx.setLines(m_fx.recordPath("288872"), {"FFT"}));
    FrmFengmian *page = openHome();
    // Set directly rather than through the check buttons.
    page->BookmarkFilter = filter;
    page->ClickBotn_Click(22);
    QCOMPARE(m_started.size(), 1);
    const Started &st = m_started[0];
    QCOMPARE(st.ExerciseMode, mode);
    QCOMPARE(st.PaperNo, paperNo);
    QCOMPARE(st.ExamMode, 2);
    QCOMPARE(st.codes, codes);
    QCOMPARE(st.doneFlags, flags);
    for (int i = 0; i < st.states.size(); ++i)
        QCOMPARE(st.states[i] & 4, flags[i] == "T" ? 4 : 0);
    // Every question of the set is a bookmarked one: marked.
    for (int s : st.states)
        QCOMPARE(s & 2, 2);
}

void TstHomePage::recordPracticeNotices()
{
    FrmFengmian *page = openHome();
    // No bookmark record at all.
    answerBox(false);
    page->ClickBotn_Click(22);
    QCOMPARE(m_boxes.last(), QString("收藏题目练习|\r\n\r\n\r\n您还没有已收藏题目！"));
    // Both wrong questions are reviewed (T), so the default filter finds none to review.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288863"), {"01010102"}));
    QVERIFY(m_fx.setLines(m_fx.recordPath("288873"), {"TT"}));
    answerBox(false);
    page->ClickBotn_Click(24);
    QCOMPARE(m_boxes.last(), QString("错题复习|\r\n\r\n\r\n您还没有未复习的错题记录！"));
    // Both check buttons off: nothing at all.
    page->ClickBotn_Click(42);
    QCOMPARE(page->WrongFilter, 0);
    // Counted so that any box opened by the next commands would raise it; the short wait gives a
    // late box time to show.
    const int shown = int(m_boxes.size());
    page->ClickBotn_Click(24);
    page->ClickBotn_Click(25);
    QTest::qWait(50);
    QCOMPARE(m_boxes.size(), shown);
    QVERIFY(m_started.isEmpty());
}

void TstHomePage::recordClear()
{
    QVERIFY(m_fx.setLines(m_fx.recordPath("288862"), {"01010202"}));
    QVERIFY(m_fx.setLines(m_fx.recordPath("288872"), {"FT"}));
    FrmFengmian *page = openHome();
    answerBox(false);
    // Command 23 clears the unreviewed bookmarks once confirmed; cancelled, the record stays.
    page->ClickBotn_Click(23);
    QCOMPARE(m_boxes.last(),
             QString("清除收藏的题目|\r\n\r\n\r\n您确实要清除未复习的收藏题目吗？"));
    QCOMPARE(m_fx.lines(m_fx.recordPath("288862")), QStringList{"01010202"});
    answerBox(true);
    page->ClickBotn_Click(23);
    // 0101 (F) is removed and 0202 keeps its T.
    QCOMPARE(m_fx.lines(m_fx.recordPath("288862")), QStringList{"0202"});
    QCOMPARE(m_fx.lines(m_fx.recordPath("288872")), QStringList{"T"});
    QCOMPARE(page->LblBiaoZhiWei->text(), QString("0"));
    QCOMPARE(page->LblBiaoZhiYI->text(), QString("1"));
    // The whole wrong-question record.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288863"), {"01010202"}));
    QVERIFY(m_fx.setLines(m_fx.recordPath("288873"), {"FT"}));
    // Command 43 adds the second bit, so filter 3 means the whole record, which command 25 then
    // clears.
    page->ClickBotn_Click(43);
    QCOMPARE(page->WrongFilter, 3);
    answerBox(true);
    page->ClickBotn_Click(25);
    QCOMPARE(m_boxes.last(), QString("清除我的错题|\r\n\r\n\r\n您确实要清除全部我的错题题目吗？"));
    QCOMPARE(m_fx.lines(m_fx.recordPath("288863")), QStringList{""});
    QCOMPARE(m_fx.lines(m_fx.recordPath("288873")), QStringList{""});
    QCOMPARE(page->LblCuoTiWei->text(), QString("0"));
    QCOMPARE(page->LblCuoTiYI->text(), QString("0"));
}

void TstHomePage::recordClearKeepsCodesWithTheirFlags()
{
    // The flags cannot be written (a read-only file): the codes they belong
    // to are not cleared alone, and the candidate is told which file. The
    // page runs as a user who owns the installation but is bound by its
    // files' permissions.
    QVERIFY(m_fx.setLines(m_fx.recordPath("288862"), {"01010202"}));
    QVERIFY(m_fx.setLines(m_fx.recordPath("288872"), {"FT"}));
    // The flags file is made readable by its owner only.
    QVERIFY(QFile::setPermissions(m_fx.recordPath("288872"), QFile::ReadOwner));
    QVERIFY(AsOrdinaryUser::openUp(m_dir->path(), m_dir->path(), true));
    FrmFengmian *page = nullptr;
    {
        // The user scope ends before the checks, once the two boxes have been answered.
        AsOrdinaryUser user;
        page = openHome();
        // Two answers are queued, one for the question and one for the notice.
        answerBox(true); // the question
        answerBox(true); // the notice
        page->ClickBotn_Click(23);
    }
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY2(m_boxes[1].contains(QDir::toNativeSeparators(m_fx.recordPath("288872"))),
             qPrintable(m_boxes[1]));
    QVERIFY(QFile::setPermissions(m_fx.recordPath("288872"), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(m_fx.lines(m_fx.recordPath("288862")), QStringList{"01010202"});
    QCOMPARE(m_fx.lines(m_fx.recordPath("288872")), QStringList{"FT"});
    // The unreviewed bookmark is still counted.
    QCOMPARE(page->LblBiaoZhiWei->text(), QString("1"));
}

void TstHomePage::setsHoldNoMoreThanTheirFiles()
{
    // The paper list claims 15 questions for unit 0, whose files hold 12,
    // and a paper of 44 codes: a practice holds the unit's 12 questions, an
    // exam 40.
    QStringList list = m_fx.lines(m_fx.dataPath("288891"));
    // The count line now claims 15 questions for unit 0, whose files hold 12.
    list[1] = "151514";
    // Sixteen characters, four codes, from the next paper bring slot 0's paper to 44 codes.
    list[2] += list[3].left(16);
    QVERIFY(m_fx.setLines(m_fx.dataPath("288891"), list));
    FrmFengmian *page = openHome();
    page->ClickBotn_Click(50);
    page->ClickBotn_Click(20);
    QCOMPARE(m_started.size(), 1);
    QCOMPARE(m_started[0].ExerciseMode, 20);
    QCOMPARE(m_started[0].QuestionCount, 12);
    page = openHome();
    // Slot 0's start button.
    page->ClickBotn_Click(70);
    QCOMPARE(m_started.size(), 2);
    QCOMPARE(m_started[1].ExerciseMode, 0);
    QCOMPARE(m_started[1].QuestionCount, 40);
}

void TstHomePage::checkButtonsToggle()
{
    FrmFengmian *page = openHome();
    // Command 40 toggles value 1: 1 → 0. Command 41 toggles value 2: 0 → 2, and 40 again gives 3.
    page->ClickBotn_Click(40);
    QCOMPARE(page->BookmarkFilter, 0);
    page->ClickBotn_Click(41);
    QCOMPARE(page->BookmarkFilter, 2);
    page->ClickBotn_Click(40);
    QCOMPARE(page->BookmarkFilter, 3);
    page->ClickBotn_Click(42);
    // Command 42 twice leaves WrongFilter where it started.
    page->ClickBotn_Click(42);
    QCOMPARE(page->WrongFilter, 1);
}

void TstHomePage::helpPages()
{
    // The help page named l38182, with a GBK charset declaration, a heading and two links.
    QVERIFY(m_fx.setLines(m_fx.dataPath("l38182"),
                          {"<html><head><meta charset=\"gbk\"></head><body><h1>考试大纲</h1>"
                           "<a href=\"https://help.example/x\">web</a> "
                           "<a href=\"file:///etc/passwd\">file</a></body></html>"}));
    // A two-line advert in red.
    QVERIFY(m_fx.setLines(m_fx.recordPath("170100"), {"两行的◎广告", "255"}));
    FrmFengmian *page = openHome();
    page->ClickBotn_Click(11);
    QCOMPARE(visiblePanel(page), QString("help"));
    QVERIFY(!page->ClickBotn[32]->isEnabled());
    // The advertisement line shows with the help page and covers none of it.
    QVERIFY(!page->PicAd->isHidden());
    // Both rectangles are mapped to page coordinates so they can be compared.
    const QRect ad(page->PicAd->mapTo(page, QPoint(0, 0)), page->PicAd->size());
    const QRect view(page->WebHelpCON->mapTo(page, QPoint(0, 0)), page->WebHelpCON->size());
    QVERIFY(!ad.isEmpty());
    QVERIFY2(!ad.intersects(view), qPrintable(QString("advert %1,%2 %3x%4, page ends at %5")
                                                  .arg(ad.x())
                                                  .arg(ad.y())
                                                  .arg(ad.width())
                                                  .arg(ad.height())
                                                  .arg(view.bottom())));
    // Command 34 chooses that help page; its caption comes from the page's heading.
    page->ClickBotn_Click(34);
    QCOMPARE(page->LlbHelpCAP->text(), QString("考试大纲"));
    QVERIFY(!page->ClickBotn[34]->isEnabled());
    QVERIFY(page->ClickBotn[32]->isEnabled());
    QVERIFY(page->helpPageShown().endsWith("/l38182.mxy"));
    QVERIFY(page->WebHelpCON->toPlainText().contains("考试大纲"));
    // Links never navigate the view; only web addresses leave the program.
    emit page->WebHelpCON->anchorClicked(QUrl("file:///etc/passwd"));
    emit page->WebHelpCON->anchorClicked(QUrl("https://help.example/x"));
    QCOMPARE(m_shell.opened, QStringList{"https://help.example/x"});
    QVERIFY(page->WebHelpCON->toPlainText().contains("考试大纲"));
    // Switching panels keeps the page.
    page->ClickBotn_Click(16);
    page->ClickBotn_Click(11);
    QCOMPARE(page->LlbHelpCAP->text(), QString("考试大纲"));
}

void TstHomePage::exitAsksFirst()
{
    FrmFengmian *page = openHome();
    answerBox(false);
    // Commands 3 and 14 both ask before ending.
    page->ClickBotn_Click(3);
    QCOMPARE(m_boxes.last(), QString("退出系统|\r\n\r\n\r\n您确实要退出学习软件吗？"));
    QVERIFY(m_ended.isEmpty());
    answerBox(true);
    page->ClickBotn_Click(14);
    QCOMPARE(m_ended, QList<int>{0});

    // The window system's close asks the same question; the page stays when
    // the candidate says no.
    m_ended.clear();
    m_boxes.clear();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page, testwait::FarAboveLoadMs));
    answerBox(false);
    // Declined, close() returns false and the page stays.
    QVERIFY(!page->close());
    QCOMPARE(m_boxes, QStringList{"退出系统|\r\n\r\n\r\n您确实要退出学习软件吗？"});
    QVERIFY(m_ended.isEmpty());
    QVERIFY(page->isVisible() && Forms::peek<FrmFengmian>() == page);
    answerBox(true);
    // Confirmed, the close ends with code 0.
    page->close();
    QCOMPARE(m_boxes.size(), 2);
    QCOMPARE(m_ended, QList<int>{0});
}

void TstHomePage::returnTimerReplaysTheCommand()
{
    m_fx.start();
    // ReturnButton names the command the timer replays, here 18 (bookmarks).
    app().ReturnButton = 18;
    FrmFengmian *page = Forms::get<FrmFengmian>();
    page->TimFH.switchOn();
    page->show();
    QCOMPARE(visiblePanel(page), QString("start"));
    QTRY_COMPARE_WITH_TIMEOUT(visiblePanel(page), QString("bookmarks"), testwait::FarAboveLoadMs);
    // The timer is switched off after its single replay.
    QVERIFY(!page->TimFH.isEnabled());
}

void TstHomePage::chosenButtonsKeepTheirLook()
{
    FrmFengmian *page = openHome();
    page->show();
    // Once the buttons' first hover watch is over, the rows, tabs and pages
    // the build chose still show their disabled (chosen) frame.
    QTRY_VERIFY_WITH_TIMEOUT(!page->ClickBotn[49]->timer1Running(), testwait::FarAboveLoadMs);
    // The overview row (49), the sprint tab (28) and help page 0 (32) still show the disabled
    // frame.
    for (int i : {49, 28, 32})
        QTRY_COMPARE_WITH_TIMEOUT(page->ClickBotn[i]->frameShown(), vemoButton::FrameDisabled,
                                  testwait::FarAboveLoadMs);
    // An unchosen unit row shows the normal frame.
    QCOMPARE(page->ClickBotn[50]->frameShown(), vemoButton::FrameNormal);
}

void TstHomePage::aboutBox()
{
    FrmFengmian *page = openHome();
    page->show();
    // LblInfo_Click(0) returns only after the about box has closed, so the checks run from a
    // zero-delay timer inside the box's event loop. A failing QVERIFY there leaves only the
    // lambda.
    QTimer::singleShot(0, this, [this] {
        FrmAbout *about = Forms::peek<FrmAbout>();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QString("QuenvardNordevik练习系统——演示文稿模块"));
        QCOMPARE(about->size(), QSize(420, 280));
        QCOMPARE(about->Label1[4]->text(), QString("── 演示文稿模块练习"));
        QCOMPARE(about->Label1[0]->text(), QString("题库版本：V202601010800"));
        QVERIFY(about->Label1[3]->text().startsWith("系统工作目录: "));
        QCOMPARE(about->Label1[6]->text(), QString("编写组"));
        // The close button is 330 twips square, 90 twips from the top.
        QCOMPARE(about->LblClick[0]->twipsRect(), (TwipsRect{5880, 90, 330, 330}));
        // Clicking the working-directory line opens the program folder through the shell, then
        // LblClick[1] closes the box.
        QTest::mouseClick(about->Label1[3], Qt::LeftButton);
        QTest::mouseClick(about->LblClick[1], Qt::LeftButton);
    });
    page->LblInfo_Click(0);
    QVERIFY(!Forms::loaded<FrmAbout>() || !Forms::peek<FrmAbout>()->isVisible());
    // The program folder is the only address opened.
    QCOMPARE(m_shell.opened, QStringList{m_fx.programDir});
}

QTEST_MAIN(TstHomePage)
#include "tst_home_page.moc"
