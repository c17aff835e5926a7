// The road for manual checks (a question set opened straight in the simulated
// window) works on the installation's records as a start from the home page
// does: it keeps a second copy of the installation out, and its end loses no
// record.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "engine/frmmain.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmtm.h"
#include "home/manualcheck.h"
#include "platform/fakes.h"
#include "platform/platform.h"
#include "platform/realplatform.h"

#include "exercisefixture.h"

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
    void endKeepsTheRecords();

private:
    QString records() const { return m_dir.path() + QStringLiteral("/ksdata/"); }
    manualcheck::Options options() const;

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

void TstManualCheck::endKeepsTheRecords()
{
    // Bookmarks of questions of this unit and of others, and progress the
    // candidate made before.
    QVERIFY(gbk::writeLines(records() + "288862.mxy", {"0001000501030202"}));
    QVERIFY(gbk::writeLines(records() + "288872.mxy", {"TFTF"}));
    // Unit 0 has 15 questions, unit 1 22.
    const QStringList progress = {"TTFFTF" + QString(9, u'F'), QString(22, u'T'), ""};
    QVERIFY(gbk::writeLines(records() + "288893.mxy", progress));
    platform::FakeSingleInstance instance;
    platform::ScopedServices scope(platform::Services{.instance = &instance});
    bool ended = false;
    exercise::hooks().showHomePage = [&ended](int) { ended = true; };

    QVERIFY(manualcheck::openQuestionSet(m_dir.path() + QStringLiteral("/tkdata"), options()));
    QVERIFY(instance.claimed);
    QVERIFY(exercisefixture::settled() || QTest::qWaitFor(exercisefixture::settled, 5000));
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
    QCOMPARE(after.value(0), "TTTFTF" + QString(9, u'F'));
    QCOMPARE(after.value(1), progress[1]);
}

QTEST_MAIN(TstManualCheck)
#include "tst_manualcheck.moc"
