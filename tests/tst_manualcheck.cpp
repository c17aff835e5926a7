// The road for manual checks (a question set opened straight in the simulated
// window) works on the installation's records as a start from the home page
// does: it keeps a second copy of the installation out, and its end loses no
// record.

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/picturebox.h"
#include "common/safefile.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/examflow.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmchengji.h"
#include "exercise/frmend.h"
#include "exercise/frmtm.h"
#include "exercise/installcheck.h"
#include "home/manualcheck.h"
#include "platform/fakes.h"
#include "platform/platform.h"
#include "platform/realplatform.h"
#include "samplebank/bank.h"

#include "exercisefixture.h"
#include "sharedfolders.h"
#include "shownwatch.h"
#include "testwait.h"

#include <QLabel>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TstManualCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondCopyIsKeptOut();
    void lockIsTheInstallationsHoweverEntered_data();
    void lockIsTheInstallationsHoweverEntered();
    void endKeepsTheRecords();
    void startFinishesAChangeAKilledRunLeft();
    void onlyAUnitsOwnSetOpens();
    void stepAndModeOpenAsAsked_data();
    void stepAndModeOpenAsAsked();
    void examIsHandedInAsAMockExam_data();
    void examIsHandedInAsAMockExam();
    void foldersAreTheOnesTheSystemReaches_data();
    void foldersAreTheOnesTheSystemReaches();
    void dataFolderLinkedToASharedBank_data();
    void dataFolderLinkedToASharedBank();
    void programFolderAsNamed_data();
    void programFolderAsNamed();
    void settingsFromTheEnvironment_data();
    void settingsFromTheEnvironment();
    void unreachableDataFolderTouchesNothing_data();
    void unreachableDataFolderTouchesNothing();
    void readOnlyRecordFolderIsNamedAsAStartNamesIt_data();
    void readOnlyRecordFolderIsNamedAsAStartNamesIt();

private:
    QString records() const { return m_dir.path() + QStringLiteral("/ksdata/"); }
    // The number of questions of the bank's first unit (its task file's lines).
    int firstUnitSize() const
    {
        return int(gbk::readLines(m_dir.path() + QStringLiteral("/tkdata/288870.mxy"),
                                  filelimits::Kind::TaskFile)
                       .size());
    }
    manualcheck::Options options() const;
    bool leaveAKilledRunsChange() const;
    bool learnFirstQuestionAndEnd();

    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_newCandidate;
    platform::FakePrompt m_prompt;
    std::unique_ptr<platform::ScopedServices> m_services;
};

void TstManualCheck::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
    m_newCandidate = exercisefixture::folderFiles(records());
}

void TstManualCheck::init()
{
    resetAppState();
    QVERIFY(exercisefixture::restoreFolder(records(), m_newCandidate));
    m_prompt = {};
    m_services =
        std::make_unique<platform::ScopedServices>(platform::Services{.prompt = &m_prompt});
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    exercise::hooks() = exercise::ExerciseHooks();
}

void TstManualCheck::cleanup()
{
    examflow::takeHandIn();
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_services.reset();
    exercise::hooks() = exercise::ExerciseHooks();
}

manualcheck::Options TstManualCheck::options() const
{
    manualcheck::Options o;
    o.programDir = m_dir.path();
    o.set = 20;
    return o;
}

// A run killed while it wrote the end of a practice: the new progress and
// the new bookmarks lie beside the old files, the intent names them.
bool TstManualCheck::leaveAKilledRunsChange() const
{
    QFile intent(records() + "examsim.intent");
    return gbk::writeLines(records() + "288893.mxy", {QString(15, u'F'), "", ""}) &&
           gbk::writeLines(records() + "288893.mxy.~examsim-Pr0g01",
                           {"TT" + QString(13, u'F'), "", ""}) &&
           gbk::writeLines(records() + "288862.mxy.~examsim-Bm0k01", {"0003"}) &&
           gbk::writeLines(records() + "288872.mxy.~examsim-Fl4g01", {"F"}) &&
           intent.open(QIODevice::WriteOnly) &&
           intent.write("examsim change 1\n"
                        "R\t288893.mxy.~examsim-Pr0g01\t288893.mxy\n"
                        "R\t288862.mxy.~examsim-Bm0k01\t288862.mxy\n"
                        "R\t288872.mxy.~examsim-Fl4g01\t288872.mxy\n"
                        "end\n") > 0;
}

// On the road opened: question 1 learned, then the end button, which
// writes the records.
bool TstManualCheck::learnFirstQuestionAndEnd()
{
    bool ended = false;
    exercise::hooks().showHomePage = [&ended](int) { ended = true; };
    if (!exercisefixture::settled() &&
        !QTest::qWaitFor(exercisefixture::settled, testwait::FarAboveLoadMs))
        return false;
    app().ex.QuestionState[1] = 5;
    Forms::get<FrmTm>()->CmdGN_Click(5);
    return ended;
}

void TstManualCheck::secondCopyIsKeptOut()
{
    // The home page's copy holds the installation's lock.
    platform::LockFileInstance running(records() + QStringLiteral("examsim.lock"));
    QVERIFY(running.claim());
    platform::LockFileInstance second(records() + QStringLiteral("examsim.lock"));
    platform::ScopedServices scope(platform::Services{.instance = &second});
    const auto before = exercisefixture::folderFiles(records());

    QVERIFY(!manualcheck::openQuestionSet(m_dir.path() + QStringLiteral("/tkdata"), options()));
    QCOMPARE(m_prompt.questions.size(), 1);
    QVERIFY2(m_prompt.questions.first().contains(QStringLiteral("已在运行")),
             qPrintable(m_prompt.questions.first()));
    QVERIFY(!Forms::loaded<FrmTm>());
    QVERIFY(!Forms::loaded<FrmMain>());
    QCOMPARE(exercisefixture::folderFiles(records()), before);
    running.release();
}

void TstManualCheck::lockIsTheInstallationsHoweverEntered_data()
{
    // The file the lock held before the road starts.
    QTest::addColumn<bool>("heldAnother");
    QTest::newRow("no file named yet") << false;
    QTest::newRow("another installation's held") << true;
}

// The road claims the lock of the installation it opens, whatever lock the
// process was given: never a file that every installation shares (the
// runtime or the temporary folder), so that copies of other installations
// start beside it, and a second copy of this one is kept out.
void TstManualCheck::lockIsTheInstallationsHoweverEntered()
{
    QFETCH(bool, heldAnother);
    QTemporaryDir other;
    SharedFolders shared;
    QVERIFY(shared.isValid());
    const QString otherLock = other.filePath(QStringLiteral("examsim.lock"));
    platform::LockFileInstance lock(heldAnother ? otherLock : QString());
    if (heldAnother)
        QVERIFY(lock.claim());
    platform::ScopedServices scope(platform::Services{.instance = &lock});

    QVERIFY(manualcheck::start(m_dir.path() + QStringLiteral("/tkdata"), options()));
    QVERIFY2(m_prompt.questions.isEmpty(), qPrintable(m_prompt.questions.join(u'\n')));
    platform::LockFileInstance second(records() + QStringLiteral("examsim.lock"));
    QVERIFY(!second.claim());
    QVERIFY(second.problem().isEmpty());
    platform::LockFileInstance otherStart(otherLock);
    QVERIFY(otherStart.claim());
    QCOMPARE(shared.entries(), QStringList());
}

void TstManualCheck::endKeepsTheRecords()
{
    // Bookmarks of questions of this unit and of others, and progress the
    // candidate made before.
    QVERIFY(gbk::writeLines(records() + "288862.mxy", {"0001000501030202"}));
    QVERIFY(gbk::writeLines(records() + "288872.mxy", {"TFTF"}));
    // A letter for each question of unit 0, and of unit 1 (22).
    const int first = firstUnitSize();
    const QStringList progress = {"TTFFTF" + QString(first - 6, u'F'), QString(22, u'T'), ""};
    QVERIFY(gbk::writeLines(records() + "288893.mxy", progress));
    platform::FakeSingleInstance instance;
    platform::ScopedServices scope(platform::Services{.instance = &instance});
    bool ended = false;
    exercise::hooks().showHomePage = [&ended](int) { ended = true; };

    QVERIFY(manualcheck::openQuestionSet(m_dir.path() + QStringLiteral("/tkdata"), options()));
    QVERIFY(instance.claimed);
    QVERIFY(exercisefixture::settled() ||
            QTest::qWaitFor(exercisefixture::settled, testwait::FarAboveLoadMs));
    auto &ex = app().ex;
    // The questions start as the records have them: learned ones completed,
    // bookmarked ones marked (question 1 is visited besides).
    QCOMPARE(ex.QuestionState[1], 1 + 4 + 2);
    QCOMPARE(ex.QuestionState[2], 4);
    QCOMPARE(ex.QuestionState[3], 0);
    QCOMPARE(ex.QuestionState[5], 4 + 2);
    // Question 3 completed in this session, then the end button.
    ex.QuestionState[3] = 5;
    Forms::get<FrmTm>()->CmdGN_Click(5);
    QVERIFY(ended);

    QCOMPARE(gbk::readLines(records() + "288862.mxy", filelimits::Kind::Record),
             QStringList{"0001000501030202"});
    QCOMPARE(gbk::readLines(records() + "288872.mxy", filelimits::Kind::Record),
             QStringList{"TFTF"});
    const QStringList after = gbk::readLines(records() + "288893.mxy", filelimits::Kind::Record);
    QCOMPARE(after.value(0), "TTTFTF" + QString(first - 6, u'F'));
    QCOMPARE(after.value(1), progress[1]);
}

void TstManualCheck::startFinishesAChangeAKilledRunLeft()
{
    QVERIFY(leaveAKilledRunsChange());
    platform::FakeSingleInstance instance;
    platform::ScopedServices scope(platform::Services{.instance = &instance});

    QVERIFY(manualcheck::openQuestionSet(m_dir.path() + QStringLiteral("/tkdata"), options()));
    // The questions start from the records as the change left them.
    auto &ex = app().ex;
    QCOMPARE(ex.QuestionState[1], 1 + 4);
    QCOMPARE(ex.QuestionState[2], 4);
    QCOMPARE(ex.QuestionState[3], 2);
    QCOMPARE(ex.QuestionState[4], 0);
    QVERIFY(!QFile::exists(records() + "examsim.intent"));
    QCOMPARE(gbk::readLines(records() + "288862.mxy", filelimits::Kind::Record),
             QStringList{"0003"});
}

void TstManualCheck::onlyAUnitsOwnSetOpens()
{
    // Set 3 is a fixed paper's: which questions it holds this road cannot
    // tell, and records written by a guess would name others.
    platform::FakeSingleInstance instance;
    platform::ScopedServices scope(platform::Services{.instance = &instance});
    const auto before = exercisefixture::folderFiles(records());
    manualcheck::Options o = options();
    o.set = 3;
    QVERIFY(!manualcheck::openQuestionSet(m_dir.path() + QStringLiteral("/tkdata"), o));
    QCOMPARE(m_prompt.questions.size(), 1);
    QVERIFY2(m_prompt.questions.first().contains(QStringLiteral("题组3")),
             qPrintable(m_prompt.questions.first()));
    QVERIFY(!Forms::loaded<FrmTm>() && !Forms::loaded<FrmMain>());
    QCOMPARE(exercisefixture::folderFiles(records()), before);
}

void TstManualCheck::stepAndModeOpenAsAsked_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("step");  // -1: one past the question's last step
    QTest::addColumn<int>("opens"); // -1: the question's last step
    QTest::newRow("guided") << 1 << 3 << 3;
    QTest::newRow("practice") << 2 << 3 << 3;
    // Bounded by the question's steps: never a step of the next question.
    QTest::newRow("past the last step") << 2 << -1 << -1;
    QTest::newRow("before the first step") << 2 << 0 << 1;
}

void TstManualCheck::stepAndModeOpenAsAsked()
{
    // The README's road to a later step (EXAMSIM_QUESTION, EXAMSIM_STEP,
    // EXAMSIM_MODE): the window opens on that step, showing its picture,
    // and in guided mode its hint.
    QFETCH(int, mode);
    QFETCH(int, step);
    QFETCH(int, opens);
    const QString data = m_dir.path() + QStringLiteral("/tkdata/");
    QStringList tasks;
    QStringList records;
    QStringList texts;
    QVERIFY(gbk::readLines(data + "288890.mxy", filelimits::Kind::StepTexts, &texts));
    // A question of the first unit that has one whose third step (not its
    // last) shows a screen of its own, other than the first step's, and a
    // hint of its own; its first and last steps show screens of their own
    // too.
    int unit = 0;
    int question = 0;
    int count = 0;
    int firstLine = 0;
    for (int u = 0; u < samplebank::UnitCount && question == 0; ++u) {
        QVERIFY(gbk::readLines(data + QString::number(288870 + u) + ".mxy",
                               filelimits::Kind::TaskFile, &tasks));
        QVERIFY(gbk::readLines(data + QString::number(288820 + u) + ".mxy",
                               filelimits::Kind::StepFile, &records));
        for (int q = 1, first = 0; q < tasks.size() && question == 0; ++q) {
            const int n = tasks[q - 1].mid(4, 2).toInt();
            const StepRecord one(records.value(first));
            const StepRecord three(records.value(first + 2));
            const StepRecord last(records.value(first + n - 1));
            if (n > 3 && three.screenId() != one.screenId() &&
                three.screenId() != QLatin1String("888888") &&
                one.screenId() != QLatin1String("888888") &&
                last.screenId() != QLatin1String("888888") &&
                three.hintTextLine() != one.hintTextLine() &&
                three.hintTextLine() != QLatin1String("000") &&
                !three.actionCode().startsWith(u'L') &&
                !three.actionCode().startsWith(QLatin1String("002"))) {
                unit = u;
                question = q;
                count = n;
                firstLine = first;
            }
            first += n;
        }
    }
    QVERIFY2(question > 0 && question < tasks.size(), "no question of the sample bank fits");
    if (step < 0)
        step = count + 1;
    if (opens < 0)
        opens = count;
    const StepRecord shown(records.value(firstLine + opens - 1));
    platform::FakeSingleInstance instance;
    platform::ScopedServices scope(platform::Services{.instance = &instance});
    manualcheck::Options o = options();
    o.set = 20 + unit;
    o.question = question;
    o.step = step;
    o.examMode = mode;

    QVERIFY(manualcheck::openQuestionSet(data, o));
    FrmTm *bar = Forms::peek<FrmTm>();
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled() && !bar->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
    const auto &ex = app().ex;
    QCOMPARE(ex.CurQuestion, question);
    QCOMPARE(ex.CurStep, opens);
    QCOMPARE(ex.ExamMode, mode);
    FrmMain *f = Forms::peek<FrmMain>();
    QCOMPARE(ex.CurStepRecord, shown.line());
    const QString screen = datapath::resolve(data + shown.screenId() + QStringLiteral(".mxy"));
    QVERIFY2(f->PicMain->showsFile(screen, QFileInfo(screen).lastModified()),
             qPrintable(shown.screenId()));
    if (opens != 3)
        return;
    // The hint line: step 3's text (its line after the three-digit number
    // it begins with), shown only when guided.
    const QString hint = texts.value(shown.hintTextLine().toInt() - 1).mid(3).replace(u'|', u'\n');
    QCOMPARE(f->LHelp->text(), hint);
    QCOMPARE(f->LHelp->isVisible(), mode == 1);
}

void TstManualCheck::examIsHandedInAsAMockExam_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("byTheClock");
    QTest::newRow("fixed paper's mode, time-up") << 0 << true;
    QTest::newRow("random paper's mode, time-up") << 8 << true;
    QTest::newRow("fixed paper's mode, submit") << 0 << false;
}

void TstManualCheck::examIsHandedInAsAMockExam()
{
    QFETCH(int, mode);
    QFETCH(bool, byTheClock);
    // A wrong question from before; the candidate's papers untouched so far.
    QVERIFY(gbk::writeLines(records() + "288863.mxy", {"0201"}));
    QVERIFY(gbk::writeLines(records() + "288873.mxy", {"T"}));
    const auto before = exercisefixture::folderFiles(records());
    platform::FakeSingleInstance instance;
    platform::ScopedServices scope(platform::Services{.instance = &instance, .prompt = &m_prompt});
    QList<int> home;
    exercise::hooks().showHomePage = [&home](int button) { home << button; };
    manualcheck::Options o = options();
    o.exerciseMode = mode;
    o.examMode = 3;

    QVERIFY(manualcheck::openQuestionSet(m_dir.path() + QStringLiteral("/tkdata"), o));
    FrmTm *bar = Forms::peek<FrmTm>();
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled() && !bar->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
    auto &ex = app().ex;
    const int count = firstUnitSize();
    QCOMPARE(ex.QuestionCount, count);
    ex.QuestionState[1] = 5; // question 1 answered
    if (byTheClock) {
        for (int minute = 1; minute <= 50 && bar->TimeKS.isEnabled(); ++minute)
            emit bar->TimeKS.tick();
        QCOMPARE(m_prompt.questions, QStringList{"系统提示|时间已到，自动交卷！"});
    } else {
        whenShown<FrmEnd1>(this, [this](FrmEnd1 *d) {
            whenShown<FrmEnd2>(this, [](FrmEnd2 *d2) { exercisefixture::click(d2->Command1); });
            exercisefixture::click(d->Command1);
        });
        QVERIFY(exercisefixture::click(bar->CmdGN[8]));
        QVERIFY(m_prompt.questions.isEmpty());
    }

    // Handed in as the normal road hands in: the exam's windows gone, the
    // score report up, the clock stopped.
    FrmChengji *report = Forms::peek<FrmChengji>();
    QVERIFY(report && report->isVisible());
    QVERIFY(!Forms::loaded<FrmMain>());
    QVERIFY(!bar->isVisible() && !bar->TimeKS.isEnabled());
    QCOMPARE(report->Label1->text(), QStringLiteral("得分：2.5分"));
    QVERIFY(!report->Command3->isEnabled());
    // The not-completed questions join the wrong ones; the unit's questions
    // are no paper, so no paper's latest exam or result changes.
    QString wrong = "0201";
    for (int i = 2; i <= count; ++i)
        wrong += QStringLiteral("%1").arg(i, 4, 10, QChar(u'0'));
    QCOMPARE(gbk::readLines(records() + "288863.mxy", filelimits::Kind::Record),
             QStringList{wrong});
    QCOMPARE(gbk::readLines(records() + "288873.mxy", filelimits::Kind::Record),
             QStringList{"T" + QString(count - 1, u'F')});
    // No question was marked: the bookmarks stay without a code.
    QCOMPARE(gbk::readLines(records() + "288862.mxy", filelimits::Kind::Record).value(0),
             QString());
    auto after = exercisefixture::folderFiles(records());
    auto unchanged = before;
    for (const char *name : {"288863.mxy", "288873.mxy", "288862.mxy", "288872.mxy"}) {
        after.remove(name);
        unchanged.remove(name);
    }
    QCOMPARE(after.keys(), unchanged.keys());
    for (const QString &name : unchanged.keys())
        QVERIFY2(after[name] == unchanged[name], qPrintable(name));

    // The report's way home ends this road.
    QVERIFY(exercisefixture::click(report->Command2));
    QCOMPARE(home, QList<int>{17});
}

// The data folder named through a link: its program folder by default is
// the folder that holds it, not the folder that holds the link, and ".."
// after a link steps out of the folder the link leads to, as the system
// reads it. Every spelling of one name ("." or an empty name anywhere, a
// trailing separator) is that name: a link stays a link.
void TstManualCheck::foldersAreTheOnesTheSystemReaches_data()
{
    QTest::addColumn<QString>("named");   // below the links' folder
    QTest::addColumn<QString>("data");    // the data folder, below the installation
    QTest::addColumn<QString>("asNamed"); // the data folder as named, below the links' folder
                                          // ("": the folder the system reaches)
    QTest::addColumn<bool>("installed");  // the name given lies in the installation
    QTest::newRow("link to the data folder") << "tk"
                                             << "tkdata"
                                             << "tk" << false;
    QTest::newRow("link, trailing separator") << "tk/"
                                              << "tkdata"
                                              << "tk" << false;
    QTest::newRow("link, a dot after it") << "tk/."
                                          << "tkdata"
                                          << "tk" << false;
    QTest::newRow("link, a dot and a separator after it") << "tk/./"
                                                          << "tkdata"
                                                          << "tk" << false;
    QTest::newRow("link, doubled separators after it") << "tk//"
                                                       << "tkdata"
                                                       << "tk" << false;
    QTest::newRow("link, dots and separators after it") << "tk/.//./"
                                                        << "tkdata"
                                                        << "tk" << false;
    QTest::newRow("dots after the link") << "tk/../tkdata"
                                         << "tkdata"
                                         << "" << true;
    QTest::newRow("dots after the link, a dot at the end") << "tk/../tkdata/."
                                                           << "tkdata"
                                                           << "" << true;
    QTest::newRow("link to the installation") << "inst/tkdata"
                                              << "tkdata"
                                              << "inst/tkdata" << true;
    QTest::newRow("link to the installation, a dot after the data folder") << "inst/tkdata/."
                                                                           << "tkdata"
                                                                           << "inst/tkdata" << true;
    QTest::newRow("link to the installation, dots and doubled separators") << "inst/.//tkdata/./"
                                                                           << "tkdata"
                                                                           << "inst/tkdata" << true;
}

void TstManualCheck::foldersAreTheOnesTheSystemReaches()
{
    QFETCH(QString, named);
    QFETCH(QString, data);
    QFETCH(QString, asNamed);
    QFETCH(bool, installed);
    QTemporaryDir links;
    QVERIFY(links.isValid());
    QVERIFY(QFile::link(m_dir.path() + QStringLiteral("/tkdata"), links.filePath("tk")));
    QVERIFY(QFile::link(m_dir.path(), links.filePath("inst")));
    const QString given = links.path() + u'/' + named;
    const QString real = QFileInfo(m_dir.path()).canonicalFilePath();
    const QString folder = manualcheck::dataFolder(given);
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    QCOMPARE(QFileInfo(folder).canonicalFilePath(), real + u'/' + data);
    if (!asNamed.isEmpty())
        QCOMPARE(folder, links.filePath(asNamed));
    // The installation is the folder that holds the name given, whatever
    // name reaches it; a link named in a folder that is no installation
    // names none, whichever installation it leads into.
    QString why;
    const QString program = manualcheck::defaultProgramDir(given, &why);
    if (installed) {
        QCOMPARE(QFileInfo(program).canonicalFilePath(), real);
    } else {
        QVERIFY2(program.isEmpty(), qPrintable(program));
        QVERIFY2(why.contains(QStringLiteral("EXAMSIM_PROGRAM")), qPrintable(why));
    }
}

void TstManualCheck::dataFolderLinkedToASharedBank_data()
{
    QTest::addColumn<bool>("inInstallation"); // the link is the installation's data folder
    QTest::addColumn<bool>("running");        // the installation's program runs
    QTest::addColumn<QString>("spelling");    // what follows the link's name
    QTest::newRow("an installation's, its program not running") << true << false << "";
    QTest::newRow("an installation's, its program running") << true << true << "";
    QTest::newRow("an installation's, named with a dot after it") << true << false << "/.";
    QTest::newRow("an installation's, named with a dot and a separator") << true << false << "/./";
    QTest::newRow("an installation's, named with doubled separators") << true << false << "//";
    QTest::newRow("an installation's, its program running, named with a dot")
        << true << true << "/.";
    QTest::newRow("in a folder that is no installation") << false << false << "";
    QTest::newRow("in a folder that is no installation, named with a dot")
        << false << false << "/.";
}

// A data folder that is itself a link to a bank kept elsewhere, shared by
// several installations: the road's installation is the one that holds the
// link, so its lock keeps the road out while that installation's program
// runs, and its records are the ones written. Nothing is ever written
// beside the shared bank. A link in a folder that is no installation, to a
// bank in none either, opens nothing and says how to name the program
// folder.
void TstManualCheck::dataFolderLinkedToASharedBank()
{
    QFETCH(bool, inInstallation);
    QFETCH(bool, running);
    QFETCH(QString, spelling);
    QTemporaryDir shared;
    QTemporaryDir elsewhere;
    QVERIFY(shared.isValid() && elsewhere.isValid());
    const QString bank = shared.filePath(QStringLiteral("bank"));
    const QString own = m_dir.filePath(QStringLiteral("tkdata"));
    QVERIFY(QDir().rename(own, bank));
    const auto putBack = qScopeGuard([&] {
        QFile::remove(own);
        QDir().rename(bank, own);
    });
    const QString link = inInstallation ? own : elsewhere.filePath(QStringLiteral("tkdata"));
    QVERIFY(QFile::link(bank, link));
    const QString named = link + spelling;
    const auto beside = [&shared] {
        return QDir(shared.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList sharedBefore = beside();
    const auto recordsBefore = exercisefixture::folderFiles(records());

    // The installation's own program holds its lock.
    platform::LockFileInstance other(records() + QStringLiteral("examsim.lock"));
    if (running)
        QVERIFY(other.claim());
    // The road as the program opens it without EXAMSIM_PROGRAM.
    QString why;
    manualcheck::Options o = options();
    o.programDir = manualcheck::defaultProgramDir(named, &why);
    bool opened = false;
    if (!o.programDir.isEmpty()) {
        platform::LockFileInstance lock(o.programDir + QStringLiteral("/ksdata/examsim.lock"));
        platform::ScopedServices scope(platform::Services{.instance = &lock});
        opened = manualcheck::openQuestionSet(named, o);
        if (opened)
            QVERIFY(learnFirstQuestionAndEnd());
    }
    other.release();

    QCOMPARE(beside(), sharedBefore);
    if (!inInstallation) {
        QVERIFY(!opened);
        QVERIFY2(why.contains(QStringLiteral("EXAMSIM_PROGRAM")) &&
                     why.contains(QDir::toNativeSeparators(elsewhere.path())),
                 qPrintable(why));
        QCOMPARE(exercisefixture::folderFiles(records()), recordsBefore);
        return;
    }
    QVERIFY(safefile::sameFolder(o.programDir, m_dir.path()));
    QCOMPARE(opened, !running);
    if (running) {
        QCOMPARE(m_prompt.questions.size(), 1);
        QVERIFY2(m_prompt.questions.first().contains(QStringLiteral("已在运行")),
                 qPrintable(m_prompt.questions.first()));
        QVERIFY(!Forms::loaded<FrmTm>() && !Forms::loaded<FrmMain>());
        return;
    }
    const QStringList progress =
        gbk::readLines(records() + QStringLiteral("288893.mxy"), filelimits::Kind::Record);
    QVERIFY2(progress.value(0).startsWith(u'T'), qPrintable(progress.join(u'|')));
}

void TstManualCheck::programFolderAsNamed_data()
{
    QTest::addColumn<bool>("set");      // EXAMSIM_PROGRAM is set
    QTest::addColumn<QString>("value"); // its value: "<inst>" the installation that holds the
                                        // data folder, "<other>" another one, "<plain>" a
                                        // folder that is none, "<emptyver>" one whose
                                        // program information file is empty
    QTest::addColumn<QString>("data");  // the data folder named
    QTest::addColumn<bool>("blankIsAnInstallation"); // the current folder holds a link " " to
                                                     // the installation
    QTest::addColumn<QString>("opens");              // the installation the road opens, "" none
    QTest::addColumn<QString>("says");               // what the refusal says besides the value
    const QString inst = QStringLiteral("<inst>/tkdata");
    QTest::newRow("not set") << false << "" << inst << false << "<inst>"
                             << "";
    QTest::newRow("set to the installation") << true << "<inst>" << inst << false << "<inst>"
                                             << "";
    QTest::newRow("set to another installation") << true << "<other>" << inst << false << "<other>"
                                                 << "";
    QTest::newRow("set but empty") << true << "" << inst << false << ""
                                   << "没有指明软件文件夹";
    QTest::newRow("set to blanks") << true << " " << inst << false << ""
                                   << "没有指明软件文件夹";
    QTest::newRow("set to blanks, a folder of that name an installation")
        << true << " " << inst << true << ""
        << "没有指明软件文件夹";
    QTest::newRow("set to a folder that is no installation")
        << true << "<plain>" << inst << false << ""
        << "ver.txt";
    QTest::newRow("set to a folder whose program information file is empty")
        << true << "<emptyver>" << inst << false << ""
        << "ver.txt”是空文件";
    QTest::newRow("not set, the data folder beside an empty program information file")
        << false << ""
        << "<emptyver>/tkdata" << false << ""
        << "ver.txt”是空文件";
    QTest::newRow("set to a way through a missing folder")
        << true << "/examsim-no-such-folder/..<inst>" << inst << false << ""
        << "路径中的“/examsim-no-such-folder”不存在";
}

// The program folder is the one EXAMSIM_PROGRAM names, else the
// installation that holds the data folder: its lock is taken and its
// records written, and no other installation's. A value that names no
// folder (empty, blanks, a way the system cannot read) or a folder that a
// start would refuse as no installation (no program information file, an
// empty one) is refused with the folder named: the road opens nothing and
// writes nothing, neither in an installation, nor in the folder named, nor
// in a "ksdata" at the top of the file system or beside the current folder.
void TstManualCheck::programFolderAsNamed()
{
    QFETCH(bool, set);
    QFETCH(QString, value);
    QFETCH(QString, data);
    QFETCH(bool, blankIsAnInstallation);
    QFETCH(QString, opens);
    QFETCH(QString, says);
    QTemporaryDir other;
    QTemporaryDir plain;
    QTemporaryDir emptyVer;
    QTemporaryDir here;
    QVERIFY(other.isValid() && plain.isValid() && emptyVer.isValid() && here.isValid());
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("ver.txt")),
                        other.filePath(QStringLiteral("ver.txt"))));
    QFile empty(emptyVer.filePath(QStringLiteral("ver.txt")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("tkdata")),
                        emptyVer.filePath(QStringLiteral("tkdata"))));
    const QString current = QDir::currentPath();
    const auto backHome = qScopeGuard([current] { QDir::setCurrent(current); });
    QVERIFY(QDir::setCurrent(here.path()));
    if (blankIsAnInstallation)
        QVERIFY(QFile::link(m_dir.path(), here.filePath(QStringLiteral(" "))));
    const QMap<QString, QString> folders = {
        {QStringLiteral("<inst>"), m_dir.path()},
        {QStringLiteral("<other>"), other.path()},
        {QStringLiteral("<plain>"), plain.path()},
        {QStringLiteral("<emptyver>"), emptyVer.path()},
    };
    for (QString *text : {&value, &data}) {
        for (auto it = folders.cbegin(); it != folders.cend(); ++it)
            text->replace(it.key(), it.value());
    }
    opens = folders.value(opens);
    const auto entries = [](const QString &dir) {
        return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList otherBefore = entries(other.path());
    const QStringList plainBefore = entries(plain.path());
    const QStringList emptyVerBefore = entries(emptyVer.path());
    const bool topRecordsBefore = QFileInfo::exists(QStringLiteral("/ksdata"));
    const QStringList hereBefore = entries(here.path());
    const auto recordsBefore = exercisefixture::folderFiles(records());

    QProcessEnvironment env;
    if (set)
        env.insert(QStringLiteral("EXAMSIM_PROGRAM"), value);
    QString why;
    manualcheck::Options o = manualcheck::fromEnvironment(data, env, &why);
    platform::LockFileInstance lock;
    platform::ScopedServices scope(platform::Services{.instance = &lock, .prompt = &m_prompt});
    if (!opens.isEmpty()) {
        QVERIFY2(safefile::sameFolder(o.programDir, opens), qPrintable(o.programDir));
        QVERIFY(manualcheck::openQuestionSet(data, o));
        platform::LockFileInstance second(opens + QStringLiteral("/ksdata/examsim.lock"));
        QVERIFY(!second.claim());
        QVERIFY(learnFirstQuestionAndEnd());
        lock.release();
        const QStringList progress =
            gbk::readLines(opens + QStringLiteral("/ksdata/288893.mxy"), filelimits::Kind::Record);
        QVERIFY2(progress.value(0).startsWith(u'T'), qPrintable(progress.join(u'|')));
        if (opens == other.path())
            QCOMPARE(exercisefixture::folderFiles(records()), recordsBefore);
        else
            QCOMPARE(entries(other.path()), otherBefore);
        return;
    }
    QVERIFY2(o.programDir.isEmpty(), qPrintable(o.programDir));
    // The installation that holds the data folder, damaged: what is wrong
    // with it is said, not that the data folder lies outside one, nor that
    // naming the program folder would help.
    const bool damagedInstallation = !set && data.startsWith(emptyVer.path());
    if (damagedInstallation) {
        QVERIFY2(!why.contains(QStringLiteral("EXAMSIM_PROGRAM")), qPrintable(why));
        QVERIFY2(!why.contains(QStringLiteral("不在软件的安装文件夹中")), qPrintable(why));
    } else {
        QVERIFY2(why.contains(QStringLiteral("EXAMSIM_PROGRAM")), qPrintable(why));
    }
    QVERIFY2(why.contains(says), qPrintable(why));
    if (!value.trimmed().isEmpty())
        QVERIFY2(why.contains(QDir::toNativeSeparators(value)), qPrintable(why));

    // Handed to the road all the same, it is refused there too, in the same
    // words.
    if (set) {
        o.programDir = value;
        QVERIFY(!manualcheck::openQuestionSet(data, o));
        QCOMPARE(m_prompt.questions, QStringList{QStringLiteral("系统提示|") + why});
    }
    QVERIFY(!Forms::loaded<FrmTm>() && !Forms::loaded<FrmMain>());
    QCOMPARE(exercisefixture::folderFiles(records()), recordsBefore);
    QCOMPARE(entries(other.path()), otherBefore);
    QCOMPARE(entries(plain.path()), plainBefore);
    QCOMPARE(entries(emptyVer.path()), emptyVerBefore);
    QCOMPARE(QFileInfo::exists(QStringLiteral("/ksdata")), topRecordsBefore);
    QCOMPARE(entries(here.path()), hereBefore);
}

void TstManualCheck::settingsFromTheEnvironment_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value
    QTest::addColumn<QList<int>>("settings");   // set, exercise, mode, question, step
    QTest::newRow("none set") << QStringList() << QList<int>{20, 20, 2, 1, 1};
    QTest::newRow("every one set")
        << QStringList{"EXAMSIM_SET=21", "EXAMSIM_EXERCISE=8", "EXAMSIM_MODE=1",
                       "EXAMSIM_QUESTION=4", "EXAMSIM_STEP=3"}
        << QList<int>{21, 8, 1, 4, 3};
    QTest::newRow("empty, blank or no number")
        << QStringList{"EXAMSIM_SET=", "EXAMSIM_EXERCISE= ", "EXAMSIM_MODE=x",
                       "EXAMSIM_QUESTION=", "EXAMSIM_STEP=two"}
        << QList<int>{20, 20, 2, 1, 1};
}

// The README's variables of the road, each to its setting; one that is not
// set or holds no number leaves its default.
void TstManualCheck::settingsFromTheEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QList<int>, settings);
    QProcessEnvironment env;
    for (const QString &variable : std::as_const(variables))
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QString why;
    const manualcheck::Options o =
        manualcheck::fromEnvironment(m_dir.filePath(QStringLiteral("tkdata")), env, &why);
    QVERIFY2(safefile::sameFolder(o.programDir, m_dir.path()), qPrintable(why));
    QCOMPARE((QList<int>{o.set, o.exerciseMode, o.examMode, o.question, o.step}), settings);
}

void TstManualCheck::unreachableDataFolderTouchesNothing_data()
{
    // "<inst>" the installation, "<links>" a folder holding a link "inst"
    // to it.
    QTest::addColumn<QString>("named");       // the data folder named
    QTest::addColumn<QString>("unreachable"); // the folder on the way the system cannot enter
    QTest::addColumn<bool>("programNamed");   // EXAMSIM_PROGRAM names the installation
    for (const bool programNamed : {false, true}) {
        const char *how = programNamed ? ", the program folder named" : "";
        QTest::addRow("a file before the dots%s", how) << "<inst>/ver.txt/../tkdata"
                                                       << "<inst>/ver.txt" << programNamed;
        QTest::addRow("a missing folder before the dots%s", how)
            << "/examsim-no-such-folder/..<inst>/tkdata"
            << "/examsim-no-such-folder" << programNamed;
        QTest::addRow("a missing folder inside a link%s", how)
            << "<links>/inst/tkdata/missing/.."
            << "<links>/inst/tkdata/missing" << programNamed;
        // Taken as a folder " " beside the current one, the installation.
        QTest::addRow("blanks, in the installation's folder%s", how) << " "
                                                                     << "" << programNamed;
    }
}

// A ".." the system cannot read names no folder: cleaned as text it would
// lead into the installation, whose lock the road would take and whose left
// changes it would finish before it found nothing to open. It is refused
// first, naming the folder that cannot be reached: no lock is taken, no
// change finished, nothing written.
void TstManualCheck::unreachableDataFolderTouchesNothing()
{
    QFETCH(QString, named);
    QFETCH(QString, unreachable);
    QFETCH(bool, programNamed);
    QTemporaryDir links;
    QVERIFY(links.isValid());
    QVERIFY(QFile::link(m_dir.path(), links.filePath(QStringLiteral("inst"))));
    for (QString *text : {&named, &unreachable}) {
        text->replace(QStringLiteral("<inst>"), m_dir.path());
        text->replace(QStringLiteral("<links>"), links.path());
    }
    QVERIFY(leaveAKilledRunsChange());
    const auto before = exercisefixture::folderFiles(records());

    const QString current = QDir::currentPath();
    const auto backHome = qScopeGuard([current] { QDir::setCurrent(current); });
    QVERIFY(QDir::setCurrent(m_dir.path()));

    QProcessEnvironment env;
    if (programNamed)
        env.insert(QStringLiteral("EXAMSIM_PROGRAM"), m_dir.path());
    QString why;
    manualcheck::Options o = manualcheck::fromEnvironment(named, env, &why);
    QVERIFY2(o.programDir.isEmpty(), qPrintable(o.programDir));
    if (unreachable.isEmpty()) {
        QVERIFY2(why.contains(QStringLiteral("EXAMSIM_DATA")) &&
                     why.contains(QStringLiteral("没有指明题库文件夹")),
                 qPrintable(why));
    } else {
        QVERIFY2(why.contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(unreachable))),
                 qPrintable(why));
    }

    // Handed to the road all the same, it is refused there too.
    platform::LockFileInstance lock;
    platform::ScopedServices scope(platform::Services{.instance = &lock, .prompt = &m_prompt});
    o.programDir = m_dir.path();
    QVERIFY(!manualcheck::openQuestionSet(named, o));
    QCOMPARE(m_prompt.questions, QStringList{QStringLiteral("系统提示|") + why});
    QVERIFY(!Forms::loaded<FrmTm>() && !Forms::loaded<FrmMain>());
    QCOMPARE(exercisefixture::folderFiles(records()), before);
    platform::LockFileInstance home(records() + QStringLiteral("examsim.lock"));
    QVERIFY(home.claim());
}

void TstManualCheck::readOnlyRecordFolderIsNamedAsAStartNamesIt_data()
{
    QTest::addColumn<bool>("missing"); // no record folder, in a read-only program folder
    QTest::addColumn<QStringList>("says");
    QTest::newRow("read-only record folder")
        << false << QStringList{QStringLiteral("是只读的"), QStringLiteral("练习记录无法保存")};
    QTest::newRow("missing record folder in a read-only program folder")
        << true
        << QStringList{QStringLiteral("不存在，也无法建立"), QStringLiteral("软件文件夹是只读的"),
                       QStringLiteral("练习记录无法保存")};
}

// A record folder that cannot take the candidate's records, or that is
// missing and cannot be made, is named as a start from the home page names
// it, before the lock is asked for: no lock file to delete is named, and
// nothing opens or is written. A folder without any write permission is
// read-only to the administrator too, as the start reads it.
void TstManualCheck::readOnlyRecordFolderIsNamedAsAStartNamesIt()
{
    QFETCH(bool, missing);
    QFETCH(QStringList, says);
    const QString folder = missing ? m_dir.path() : records();
    const QString aside = m_dir.filePath(QStringLiteral("ksdata.aside"));
    if (missing)
        QVERIFY(QDir().rename(records(), aside));
    const QFile::Permissions permissions = QFile::permissions(folder);
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, permissions);
        if (missing)
            QDir().rename(aside, records());
    });
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup));
    const auto before = exercisefixture::folderFiles(records());
    platform::FakePrompt home;
    {
        platform::ScopedServices scope(platform::Services{.prompt = &home});
        QVERIFY(!installcheck::startChecks(m_dir.path()));
    }
    QCOMPARE(home.questions.size(), 1);
    const QString shown = home.questions.first();
    QVERIFY2(shown.contains(QStringLiteral("记录文件夹“%1”")
                                .arg(QDir::toNativeSeparators(m_dir.filePath("ksdata")))),
             qPrintable(shown));
    for (const QString &what : std::as_const(says))
        QVERIFY2(shown.contains(what), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("锁文件")) && !shown.contains(QStringLiteral("删除")),
             qPrintable(shown));

    platform::LockFileInstance lock;
    platform::ScopedServices scope(platform::Services{.instance = &lock, .prompt = &m_prompt});
    QVERIFY(!manualcheck::openQuestionSet(m_dir.filePath(QStringLiteral("tkdata")), options()));
    QCOMPARE(m_prompt.questions, home.questions);
    QVERIFY(!Forms::loaded<FrmTm>() && !Forms::loaded<FrmMain>());
    QCOMPARE(exercisefixture::folderFiles(records()), before);
    QCOMPARE(QFileInfo::exists(records()), !missing);
}

QTEST_MAIN(TstManualCheck)
#include "tst_manualcheck.moc"
