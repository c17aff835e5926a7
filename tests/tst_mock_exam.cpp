#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "exercise/barrules.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "demo/frmyanshi.h"
#include "demo/replayclock.h"
#include "exercise/demolink.h"
#include "exercise/examflow.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmchengji.h"
#include "exercise/frmczts.h"
#include "exercise/frmend.h"
#include "exercise/frmime.h"
#include "exercise/frmlogon.h"
#include "exercise/frmpicture.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "openingwatch.h"
#include "platform/fakes.h"
#include "samplebank/bank.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include "exercisefixture.h"
#include "shownwatch.h"
#include "testwait.h"

using exercisefixture::click;
using exercisefixture::settled;

// Whole exercises as a candidate sits them, through real mouse and key
// events: two mock exams of sample papers (one handed in, one ended by the
// clock) with the log-on, the operation tip, both confirmations, the score
// report and both reviews, and two practices; after each the record files
// hold exactly what the record rules give, byte for byte in GBK.
class TstMockExam : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void examHandedInThenReviewOfAll();
    void examEndedByTheClockThenReviewOfNotCompleted();
    void answersAfterTheTimeUpDoNotCount();
    void unitPracticeThenWrongQuestionPractice();
    void timeUpHandsInWhateverIsOpen_data();
    void timeUpHandsInWhateverIsOpen();
    void paperMissingACodeIsScoredByItsOwnCodes();
    void closeOfTheSimulatedWindowIsIgnored_data();
    void closeOfTheSimulatedWindowIsIgnored();
    void closeOfTheOtherWindowsOfAnExercise_data();
    void closeOfTheOtherWindowsOfAnExercise();
    void everyWindowShownIsDeafToTheGestureThatOpenedIt();

private:
    // The mock-exam start of the home page: the paper's set composed (of
    // the given number of questions), the questions bookmarked before
    // marked, the log-on shown.
    FrmLogon *startMockExam(int paper, int questions = 40);
    // Logs on by the log-on button and waits for question 1.
    FrmTm *logOn(FrmLogon *logon);
    // Submits by the bar's button and accepts both confirmations.
    void submit(FrmTm *bar);
    // A practice of all of a unit's questions, as the home page starts it.
    FrmTm *startUnitPractice(int unit);
    // The bar and the window have loaded the current question.
    void waitSettled();
    void next(int times = 1);
    // Answers the current question, whose one step before the end has the
    // given action, as the candidate does.
    void answer(const QString &action);
    QString paperLine(int paper) const;
    QString record(const QString &name) const { return m_records + name + ".mxy"; }
    QByteArray bytes(const QString &name) const;
    void setRecord(const QString &name, const QString &line) const;
    // The results file of a candidate who took the exams given (slot ->
    // time and best score), byte for byte as the rule writes it.
    QByteArray resultsFile(const QMap<int, QPair<QString, QString>> &taken) const;

    QTemporaryDir m_dir;
    QString m_records;
    QMap<QString, QByteArray> m_newCandidate;
    QList<int> m_home;
    platform::FakeWindowHandling m_window;
    platform::FakePrompt m_prompt;
    platform::FakeKeyboardLayouts m_keyboard;
    std::unique_ptr<platform::ScopedServices> m_services;
    std::unique_ptr<ManualClock> m_demoClock;
    // Watches every window the cases meet.
    OpeningGestureWatch m_openings;
};

void TstMockExam::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
    // The papers these cases sit, whatever papers the bank sets: runs of the
    // bank in order, each the next shifted by three, so that the questions
    // the cases answer (0001 by a click, 0006 by Delete, 0007 by Ctrl+M)
    // stand where they take them.
    const QString list = m_dir.path() + "/tkdata/288891.mxy";
    QStringList papers = gbk::readLines(list, filelimits::Kind::PaperList).mid(0, 2);
    QVERIFY(papers.size() == 2);
    QStringList codes;
    for (int u = 0; u < samplebank::UnitCount; ++u)
        for (const QString &task :
             gbk::readLines(m_dir.path() + "/tkdata/" + QString::number(288870 + u) + ".mxy",
                            filelimits::Kind::TaskFile))
            if (task.size() >= 4)
                codes << task.left(4);
    // The questions the second unit gained after its first 22 go last, so
    // that 0201 and the question with a picture keep the places the cases
    // take them at.
    std::stable_partition(codes.begin(), codes.end(), [](const QString &code) {
        return !(code.startsWith(QStringLiteral("01")) && code.mid(2).toInt() > 22);
    });
    QVERIFY(codes.size() >= 43);
    for (int p = 0; p < 8; ++p) {
        QString paper;
        for (int k = 0; k < 40; ++k)
            paper += codes[p * 3 + k];
        papers << paper;
    }
    QVERIFY(gbk::writeLines(list, papers));
    m_records = m_dir.path() + "/ksdata/";
    m_newCandidate = exercisefixture::folderFiles(m_records);
}

void TstMockExam::init()
{
    // Every case starts with the record folder of a new candidate.
    QVERIFY(exercisefixture::restoreFolder(m_records, m_newCandidate));
    platform::Services fakes;
    fakes.window = &m_window;
    fakes.prompt = &m_prompt;
    fakes.keyboard = &m_keyboard;
    m_services = std::make_unique<platform::ScopedServices>(fakes);
    m_prompt.answers.clear();
    m_prompt.questions.clear();
    m_home.clear();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    exercise::hooks() = exercise::ExerciseHooks();
    exercise::hooks().showHomePage = [this](int returnButton) { m_home << returnButton; };
}

void TstMockExam::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmYanShi::useClock(nullptr);
    m_demoClock.reset();
    m_services.reset();
    FrmMain::setScreenSizeOverride(QSize());
    exercise::hooks() = exercise::ExerciseHooks();
    examflow::takeHandIn();
}

QString TstMockExam::paperLine(int paper) const
{
    return gbk::readLines(m_dir.path() + "/tkdata/288891.mxy", filelimits::Kind::PaperList)
        .value(paper + 2);
}

QByteArray TstMockExam::bytes(const QString &name) const
{
    QFile f(record(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TstMockExam::setRecord(const QString &name, const QString &line) const
{
    QVERIFY(gbk::writeLines(record(name), {line}));
}

QByteArray TstMockExam::resultsFile(const QMap<int, QPair<QString, QString>> &taken) const
{
    // "您还未考试！" in GBK
    const QByteArray never = QByteArray::fromHex("c4fabbb9ceb4bfbccad4a3a1");
    QByteArray out;
    for (int slot = 0; slot <= 30; ++slot) {
        if (taken.contains(slot))
            out += taken[slot].first.toLatin1() + "\r\n" + taken[slot].second.toLatin1() + "\r\n";
        else
            out += never + "\r\n0\r\n";
        out += "E\r\n";
    }
    return out + "\r\n";
}

FrmLogon *TstMockExam::startMockExam(int paper, int questions)
{
    resetAppState();
    steps::dropStepTextCache();
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    cfg.ProgramDir = m_dir.path();
    cfg.DataDir = m_dir.path() + "/tkdata/";
    cfg.ModuleName = QStringLiteral("演示文稿");
    cfg.CandName = QStringLiteral("考生甲");
    cfg.AppTitle = QStringLiteral("练习系统——演示文稿模块");
    ex.UnitCount = 3;
    if (questionset::composeSet(cfg.DataDir, paperLine(paper), paper) != questions)
        return nullptr;
    ex.ExerciseMode = 0;
    ex.PaperNo = paper;
    ex.SetIndex = paper;
    ex.ExamMode = 3;
    questionset::openSet(cfg.DataDir, paper);
    const QString marked = gbk::readLines(record("288862"), filelimits::Kind::Record).value(0);
    for (int i = 1; i <= questions; ++i) {
        ex.DoneFlags[i] = "F";
        ex.QuestionState[i] = 0;
        for (int k = 0; k + 4 <= marked.size(); k += 4)
            if (marked.mid(k, 4).toInt() == ex.QuestionCode[i])
                ex.QuestionState[i] = 2;
    }
    ex.MinutesLeft = 50;
    FrmLogon *logon = Forms::get<FrmLogon>();
    logon->show();
    if (!QTest::qWaitForWindowExposed(logon, testwait::FarAboveLoadMs) ||
        !QTest::qWaitFor(
            [logon] { return logon->Picture1->isVisible() && !logon->Picture2->isVisible(); },
            testwait::FarAboveLoadMs))
        return nullptr;
    return logon;
}

FrmTm *TstMockExam::logOn(FrmLogon *logon)
{
    if (!click(logon->CmdLog))
        return nullptr;
    if (!QTest::qWaitFor([] { return !Forms::loaded<FrmLogon>() && Forms::loaded<FrmTm>(); },
                         testwait::FarAboveLoadMs))
        return nullptr;
    FrmTm *bar = Forms::peek<FrmTm>();
    if (!QTest::qWaitFor([bar] { return settled() && !bar->TimKsModel.isEnabled(); },
                         testwait::FarAboveLoadMs))
        return nullptr;
    return bar;
}

void TstMockExam::submit(FrmTm *bar)
{
    whenShown<FrmEnd1>(this, [this](FrmEnd1 *d) {
        whenShown<FrmEnd2>(this, [](FrmEnd2 *d2) { click(d2->Command1); });
        click(d->Command1);
    });
    QVERIFY(click(bar->CmdGN[8]));
}

FrmTm *TstMockExam::startUnitPractice(int unit)
{
    QList<int> codes;
    const QStringList tasks =
        gbk::readLines(m_dir.path() + "/tkdata/" + QString::number(288870 + unit) + ".mxy",
                       filelimits::Kind::TaskFile);
    for (int i = 1; i <= tasks.size() && !tasks[i - 1].trimmed().isEmpty(); ++i)
        codes << unit * 100 + i;
    return exercisefixture::startExercise(m_dir.path(), 20 + unit, codes, 20, 2);
}

void TstMockExam::waitSettled()
{
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
}

void TstMockExam::next(int times)
{
    for (int i = 0; i < times; ++i) {
        QVERIFY(click(Forms::peek<FrmTm>()->CmdGN[1]));
        waitSettled();
    }
}

void TstMockExam::answer(const QString &action)
{
    FrmMain *f = Forms::peek<FrmMain>();
    const int q = app().ex.CurQuestion;
    QCOMPARE(f->record().actionCode(), action);
    if (action == "0001") {
        QVERIFY(click(f->Label1));
    } else if (action == "6046") {
        QTest::keyClick(f, Qt::Key_Delete);
    } else if (action == "6277") {
        QTest::keyClick(f, Qt::Key_M, Qt::ControlModifier);
    } else {
        QFAIL(qPrintable("no way to answer " + action));
    }
    QTRY_VERIFY_WITH_TIMEOUT(app().ex.QuestionState[q] >= 4, testwait::FarAboveLoadMs);
    waitSettled();
}

void TstMockExam::examHandedInThenReviewOfAll()
{
    const QString paper = paperLine(0);
    // Bookmarked and reviewed before; one code already among the wrong ones.
    setRecord("288862", "0003");
    setRecord("288872", "T");
    setRecord("288863", "0201");
    setRecord("288873", "T");

    FrmLogon *logon = startMockExam(0);
    QVERIFY(logon);
    // Seat 7, identity number of five digits (a letter in the middle is
    // not taken).
    QVERIFY(click(logon->TxtZwh));
    QTest::keyClick(logon->TxtZwh, Qt::Key_End);
    QTest::keyClick(logon->TxtZwh, Qt::Key_Backspace);
    QTest::keyClick(logon->TxtZwh, Qt::Key_Backspace);
    QTest::keyClicks(logon->TxtZwh, "7");
    QVERIFY(click(logon->TxtSFZ));
    QTest::keyClick(logon->TxtSFZ, Qt::Key_End);
    for (int i = 0; i < 18; ++i)
        QTest::keyClick(logon->TxtSFZ, Qt::Key_Backspace);
    QTest::keyClicks(logon->TxtSFZ, "110X10");
    FrmTm *bar = logOn(logon);
    QVERIFY(bar);
    auto &ex = app().ex;
    const QString started = ex.ExamStartTime.toString("yyyy-MM-dd hh:mm:ss");
    QVERIFY(ex.ExamStartTime.isValid());
    // The candidate panel shows the identity; the exam buttons show.
    QCOMPARE(bar->KsZWH1->text(), QStringLiteral("07"));
    QCOMPARE(bar->KsSFZ1->text(), QString(13, u'0') + "11010");
    QVERIFY(bar->CmdGN[8]->isVisible() && !bar->CmdGN[5]->isVisible());

    // The operation tip, closed again.
    bool tipShown = false;
    whenShown<FrmCZTS>(this, [&tipShown](FrmCZTS *tip) {
        tipShown = true;
        click(tip->Command1);
    });
    QVERIFY(click(bar->CmdGN[10]));
    QVERIFY(tipShown);
    QVERIFY(!Forms::loaded<FrmCZTS>());
    QVERIFY(ex.ExamStartTime.isValid());

    // Question 1 answered, 2 marked, 6 and 7 answered; the rest left.
    answer("0001");
    next();
    QVERIFY(click(bar->CmdGN[3]));
    next(4);
    answer("6046");
    next();
    answer("6277");
    QCOMPARE(ex.QuestionState[2], 3);

    // Submit: the first confirmation warns (questions never opened), both
    // are accepted.
    QString warning;
    whenShown<FrmEnd1>(this, [this, &warning](FrmEnd1 *d) {
        warning = d->Label1->text();
        whenShown<FrmEnd2>(this, [](FrmEnd2 *d2) { click(d2->Command1); });
        click(d->Command1);
    });
    QVERIFY(click(bar->CmdGN[8]));
    QCOMPARE(warning, QStringLiteral("您还有题目未做或仍处于标识状态！\r\n\r\n您是否确定交卷?"));
    FrmChengji *report = Forms::peek<FrmChengji>();
    QVERIFY(report && report->isVisible());
    QVERIFY(!Forms::loaded<FrmMain>());
    QVERIFY(Forms::loaded<FrmTm>() && !bar->isVisible());
    // Three completed: 7.5 points.
    QCOMPARE(report->Label1->text(), QStringLiteral("第1套得分：7.5分"));
    QCOMPARE(bar->LblTime->text(), QStringLiteral("剩余50分钟"));
    QVERIFY(!bar->TimeKS.isEnabled());

    // The records of the exam.
    QByteArray notCompleted;
    QByteArray newWrong;
    for (int i = 1; i <= 40; ++i) {
        if (i == 1 || i == 6 || i == 7)
            continue;
        const QByteArray code = paper.mid(4 * (i - 1), 4).toLatin1();
        notCompleted += code;
        if (code != "0201")
            newWrong += code;
    }
    QCOMPARE(notCompleted.size(), 37 * 4);
    QCOMPARE(bytes("288862"), QByteArray("00030002\r\n"));
    QCOMPARE(bytes("288872"), QByteArray("TF\r\n"));
    QCOMPARE(bytes("288863"), "0201" + newWrong + "\r\n");
    // a letter for each code of the wrong list
    QCOMPARE(bytes("288873"), "T" + QByteArray(newWrong.size() / 4, 'F') + "\r\n");
    QCOMPARE(bytes("182400"), notCompleted + "\r\n");
    QCOMPARE(bytes("288892"), resultsFile({{0, {started, "7.5"}}}));
    const QByteArray progress = bytes("288893");

    // Review of all questions as practice: question 2 unmarked, then end.
    QVERIFY(click(report->Command1));
    QVERIFY(!Forms::loaded<FrmChengji>());
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !bar->TimKsModel.isEnabled(), testwait::FarAboveLoadMs);
    QVERIFY(bar->isVisible() && bar->CmdGN[5]->isVisible() && !bar->CmdGN[8]->isVisible());
    QVERIFY(!bar->TimeKS.isEnabled());
    QCOMPARE(ex.CurQuestion, 1);
    QCOMPARE(ex.ExerciseMode, 0);
    next();
    QVERIFY(click(bar->CmdGN[11]));
    QCOMPARE(ex.QuestionState[2], 1);
    QVERIFY(click(bar->CmdGN[5]));
    QVERIFY(!Forms::loaded<FrmTm>() && !Forms::loaded<FrmMain>());
    QCOMPARE(m_home, QList<int>{0});
    // Only the bookmarks change.
    QCOMPARE(bytes("288862"), QByteArray("0003\r\n"));
    QCOMPARE(bytes("288872"), QByteArray("T\r\n"));
    QCOMPARE(bytes("288863"), "0201" + newWrong + "\r\n");
    QCOMPARE(bytes("182400"), notCompleted + "\r\n");
    QCOMPARE(bytes("288892"), resultsFile({{0, {started, "7.5"}}}));
    QCOMPARE(bytes("288893"), progress);
}

void TstMockExam::examEndedByTheClockThenReviewOfNotCompleted()
{
    const QString paper = paperLine(1);
    FrmLogon *logon = startMockExam(1);
    QVERIFY(logon);
    FrmTm *bar = logOn(logon); // the preset entries
    QVERIFY(bar);
    auto &ex = app().ex;
    QCOMPARE(ex.IdCardNo, QString::fromLatin1(FrmLogon::PresetIdNumber));
    const QString started = ex.ExamStartTime.toString("yyyy-MM-dd hh:mm:ss");

    next(2);
    answer("6046"); // question 3

    // Fifty minutes pass; the last one hands the exam in, without a
    // confirmation.
    for (int minute = 1; minute <= 50; ++minute) {
        QVERIFY(bar->TimeKS.isEnabled());
        emit bar->TimeKS.tick();
    }
    QVERIFY(!Forms::loaded<FrmEnd1>());
    QCOMPARE(m_prompt.questions, QStringList{"演示文稿|时间已到，自动交卷！"});
    FrmChengji *report = Forms::peek<FrmChengji>();
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->Label1->text(), QStringLiteral("第2套得分：2.5分"));

    QByteArray notCompleted;
    for (int i = 1; i <= 40; ++i)
        if (i != 3)
            notCompleted += paper.mid(4 * (i - 1), 4).toLatin1();
    QCOMPARE(bytes("182401"), notCompleted + "\r\n");
    QCOMPARE(bytes("288863"), notCompleted + "\r\n");
    QCOMPARE(bytes("288873"), QByteArray(39, 'F') + "\r\n");
    QCOMPARE(bytes("288892"), resultsFile({{1, {started, "2.5"}}}));
    QCOMPARE(bytes("288862"), QByteArray("\r\n"));

    // Review of the not-completed questions: 39 questions, the third is
    // the paper's fourth; answered, then the review ends and the candidate
    // lets the answered one leave the paper's wrong questions.
    QVERIFY(click(report->Command3));
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !bar->TimKsModel.isEnabled(), testwait::FarAboveLoadMs);
    QCOMPARE(ex.QuestionCount, 39);
    QCOMPARE(ex.ExerciseMode, 2);
    QVERIFY(bar->CmdGN[5]->isVisible() && !bar->TimeKS.isEnabled());
    next(2);
    QCOMPARE(ex.QuestionCode[3], paper.mid(12, 4).toInt());
    answer("6277");
    m_prompt.answers = {true};
    QVERIFY(click(bar->CmdGN[5]));
    QCOMPARE(m_prompt.questions.last(),
             QStringLiteral("练习系统——演示文稿模块|本次答对的题目要从“错题复习”中去掉吗？\r\n"
                            "如果你认为掌握的还不太好，建议你点“否”，把它们保留在错题记录中。"));
    QCOMPARE(m_home, QList<int>{0});
    QByteArray kept = notCompleted;
    kept.remove(8, 4); // the paper's fourth code, 0007
    QCOMPARE(bytes("182401"), kept + "\r\n");
    // The overall wrong list and the results keep what the exam wrote.
    QCOMPARE(bytes("288863"), notCompleted + "\r\n");
    QCOMPARE(bytes("288873"), QByteArray(39, 'F') + "\r\n");
    QCOMPARE(bytes("288892"), resultsFile({{1, {started, "2.5"}}}));
    QCOMPARE(bytes("288862"), QByteArray("\r\n"));
    QCOMPARE(bytes("288872"), QByteArray("\r\n"));
}

namespace {

// The time-up notice, while which the candidate goes on with the exam.
class ActingPrompt : public platform::FakePrompt
{
public:
    std::function<void()> whileInforming;
    void inform(QWidget *parent, const QString &title, const QString &text,
                platform::PromptIcon icon) override
    {
        if (whileInforming)
            whileInforming();
        FakePrompt::inform(parent, title, text, icon);
    }
};

} // namespace

// The time runs out while question 4 waits for its answer (Ctrl+M). While
// the notice shows, the candidate gives that answer, marks the question and
// asks for the next one, by the window system's events: none of it is
// taken, whichever window the notice leaves within reach. The exam is
// handed in as it stood at time-up: question 3, answered before, counts.
void TstMockExam::answersAfterTheTimeUpDoNotCount()
{
    const QString paper = paperLine(1);
    FrmTm *bar = logOn(startMockExam(1));
    QVERIFY(bar);
    auto &ex = app().ex;
    next(2);
    answer("6046"); // question 3
    next();
    FrmMain *f = Forms::peek<FrmMain>();
    QCOMPARE(f->record().actionCode(), QStringLiteral("6277"));
    const int stateAtTimeUp = ex.QuestionState[4];

    ActingPrompt prompt;
    platform::ScopedServices scope(
        platform::Services{.keyboard = &m_keyboard, .window = &m_window, .prompt = &prompt});
    int stateAfter = -1;
    int questionAfter = -1;
    prompt.whileInforming = [&] {
        QTest::keyClick(f->windowHandle(), Qt::Key_M, Qt::ControlModifier);
        exercisefixture::clickAsCandidate(bar->CmdGN[3]); // 标记
        exercisefixture::clickAsCandidate(bar->CmdGN[1]); // 下一题
        QTest::qWait(300); // long enough for any step or question to load
        stateAfter = ex.QuestionState[4];
        questionAfter = ex.CurQuestion;
    };
    ex.MinutesLeft = 1;
    emit bar->TimeKS.tick();
    QCOMPARE(prompt.questions, QStringList{"演示文稿|时间已到，自动交卷！"});
    QCOMPARE(stateAfter, stateAtTimeUp);
    QCOMPARE(questionAfter, 4);

    FrmChengji *report = Forms::peek<FrmChengji>();
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->Label1->text(), QStringLiteral("第2套得分：2.5分"));
    QByteArray notCompleted;
    for (int i = 1; i <= 40; ++i)
        if (i != 3)
            notCompleted += paper.mid(4 * (i - 1), 4).toLatin1();
    QCOMPARE(bytes("288863"), notCompleted + "\r\n");
    // No mark given after the time-up became a bookmark.
    QCOMPARE(bytes("288862"), QByteArray("\r\n"));
}

void TstMockExam::unitPracticeThenWrongQuestionPractice()
{
    // Unit 0 in item order: question 1 answered, question 2 marked.
    // Unit 1 partly learned before; the home page's closing empty lines.
    const int first = int(
        gbk::readLines(m_dir.path() + "/tkdata/288870.mxy", filelimits::Kind::TaskFile).size());
    QVERIFY(gbk::writeLines(record("288893"), {QString(first, u'F'), "TTFT" + QString(16, u'F'),
                                               QString(16, u'F'), "", ""}));
    setRecord("288863", "000300070201");
    setRecord("288873", "FFT");
    FrmTm *bar = startUnitPractice(0);
    QVERIFY(bar);
    app().ex.UnitCount = 3;
    exercise::hooks().showHomePage = [this](int returnButton) { m_home << returnButton; };
    answer("0001");
    next();
    QVERIFY(click(bar->CmdGN[3]));
    QVERIFY(click(bar->CmdGN[5]));
    QCOMPARE(m_home, QList<int>{16});
    // The unit's line is rebuilt from the practice; the other units' lines
    // stay; the file ends with an empty line.
    QCOMPARE(bytes("288893"), "T" + QByteArray(first - 1, 'F') + "\r\nTTFT" +
                                  QByteArray(16, 'F') + "\r\n" +
                                  QByteArray(16, 'F') + "\r\n\r\n");
    QCOMPARE(bytes("288862"), QByteArray("0002\r\n"));
    QCOMPARE(bytes("288872"), QByteArray("F\r\n"));
    QCOMPARE(bytes("288863"), QByteArray("000300070201\r\n"));
    QCOMPARE(bytes("288873"), QByteArray("FFT\r\n"));
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Wrong questions not yet reviewed (their flag is not "T"), in list
    // order: 0003 and 0007; the second answered.
    QVERIFY(exercisefixture::composeSet(m_dir.path() + "/tkdata/", 6, {3, 7}));
    bar = exercisefixture::startExercise(m_dir.path(), 6, {3, 7}, 13, 2);
    QVERIFY(bar);
    exercise::hooks().showHomePage = [this](int returnButton) { m_home << returnButton; };
    next();
    answer("6277");
    QVERIFY(click(bar->CmdGN[5]));
    QCOMPARE(m_home, (QList<int>{16, 19}));
    QCOMPARE(bytes("288873"), QByteArray("FTT\r\n"));
    QCOMPARE(bytes("288863"), QByteArray("000300070201\r\n"));
    QCOMPARE(bytes("288862"), QByteArray("0002\r\n"));
    QCOMPARE(bytes("288872"), QByteArray("F\r\n"));
}

void TstMockExam::timeUpHandsInWhateverIsOpen_data()
{
    QTest::addColumn<QString>("open");
    QTest::newRow("only the bar") << "bar";
    QTest::newRow("the operation tip") << "tip";
    QTest::newRow("the input-method dialog") << "ime";
    QTest::newRow("the picture window") << "picture";
    QTest::newRow("the simulated window's context menu") << "menu";
    QTest::newRow("the first confirmation") << "end1";
    QTest::newRow("the second confirmation") << "end2";
    // See the answer now: the exam goes on as practice, not to be scored,
    // and its clock runs on while the player replays the question.
    QTest::newRow("the demonstration") << "demonstration";
}

void TstMockExam::timeUpHandsInWhateverIsOpen()
{
    QFETCH(QString, open);
    // The paper the cases sit; the picture window's, the first paper that
    // holds a question with a picture.
    int paperNo = 2;
    int withPicture = 0;
    if (open == "picture") {
        for (paperNo = 0; paperNo < 8 && !withPicture; ++paperNo) {
            const QString line = paperLine(paperNo);
            for (int i = 1; i <= 40 && !withPicture; ++i) {
                const QString code = line.mid(4 * (i - 1), 4);
                const QStringList tasks = gbk::readLines(
                    m_dir.path() + "/tkdata/" + QString::number(288870 + code.left(2).toInt()) +
                        ".mxy",
                    filelimits::Kind::TaskFile);
                if (barrules::taskPictureId(tasks.value(code.mid(2).toInt() - 1)))
                    withPicture = i;
            }
        }
        QVERIFY(withPicture > 0);
        --paperNo;
    }
    const QString paper = paperLine(paperNo);
    FrmLogon *logon = startMockExam(paperNo);
    QVERIFY(logon);
    QPointer<FrmTm> bar = logOn(logon);
    QVERIFY(bar);
    const QString started = app().ex.ExamStartTime.toString("yyyy-MM-dd hh:mm:ss");

    // Once the time has run out the candidate looks for a way back into the
    // exam: the back button of a confirmation, or any window of the exam
    // still up.
    int leftOpen = 0;
    QTimer lookBack;
    lookBack.setInterval(5);
    connect(&lookBack, &QTimer::timeout, this, [&leftOpen] {
        if (FrmEnd1 *d = Forms::peek<FrmEnd1>(); d && d->isVisible()) {
            ++leftOpen;
            click(d->Command2);
        }
        if (FrmEnd2 *d = Forms::peek<FrmEnd2>(); d && d->isVisible()) {
            ++leftOpen;
            click(d->Command2);
        }
        if (FrmCZTS *tip = Forms::peek<FrmCZTS>(); tip && tip->isVisible()) {
            ++leftOpen;
            click(tip->Command1);
        }
        if (FrmIME *ime = Forms::peek<FrmIME>(); ime && ime->isVisible()) {
            ++leftOpen;
            click(ime->LblClick[1]);
        }
    });
    // The fifty minutes pass with the window open.
    const auto runOut = [bar, &lookBack] {
        lookBack.start();
        for (int minute = 1; minute <= 50 && bar && bar->TimeKS.isEnabled(); ++minute)
            emit bar->TimeKS.tick();
    };

    if (open == "bar") {
        runOut();
    } else if (open == "tip") {
        whenShown<FrmCZTS>(this, [&runOut](FrmCZTS *) { runOut(); });
        QVERIFY(click(bar->CmdGN[10]));
    } else if (open == "ime") {
        whenShown<FrmIME>(this, [&runOut](FrmIME *) { runOut(); });
        QVERIFY(click(bar->CmdEn));
    } else if (open == "picture") {
        QVERIFY(click(bar->CmdGN[4]));
        QVERIFY(click(bar->CmTNO[withPicture]));
        waitSettled();
        QVERIFY(click(bar->Image2));
        QTRY_VERIFY_WITH_TIMEOUT(Forms::peek<FrmPicture>()->isVisible(), testwait::FarAboveLoadMs);
        runOut();
    } else if (open == "menu") {
        // Question 9 (0015) begins with a right-click on the body text that
        // opens the slide's context menu; the time runs out while it is up.
        QVERIFY(click(bar->CmdGN[4]));
        QVERIFY(click(bar->CmTNO[9]));
        waitSettled();
        FrmMain *f = Forms::peek<FrmMain>();
        QVERIFY(f->record().actionCode().startsWith(u'4')); // a context-menu pick
        const QPoint at = f->Label1->mapTo(f, f->Label1->rect().center());
        QWidget *under = f->childAt(at);
        QVERIFY(under == f->Label1 || f->Label1->isAncestorOf(under));
        bool menuShown = false;
        QTimer::singleShot(0, this, [&runOut, &menuShown] {
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr,
                                     testwait::FarAboveLoadMs);
            menuShown = true;
            runOut();
        });
        QTest::mouseClick(f->Label1, Qt::RightButton, {}, f->Label1->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(menuShown, testwait::FarAboveLoadMs);
    } else if (open == "demonstration") {
        // The player's own timers wait on a clock of the test's.
        m_demoClock = std::make_unique<ManualClock>();
        FrmYanShi::useClock(m_demoClock.get());
        exercise::installDemonstrationPlayer();
        m_prompt.answers = {true};
        whenShown<FrmCZTS>(this, [](FrmCZTS *tip) { click(tip->Command2); });
        QVERIFY(click(bar->CmdGN[10]));
        QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmYanShi>() &&
                                     Forms::peek<FrmYanShi>()->isVisible(),
                                 testwait::FarAboveLoadMs);
        runOut();
    } else if (open == "end1") {
        whenShown<FrmEnd1>(this, [&runOut](FrmEnd1 *) { runOut(); });
        QVERIFY(click(bar->CmdGN[8]));
    } else {
        whenShown<FrmEnd1>(this, [this, &runOut](FrmEnd1 *d) {
            whenShown<FrmEnd2>(this, [&runOut](FrmEnd2 *) { runOut(); });
            click(d->Command1);
        });
        QVERIFY(click(bar->CmdGN[8]));
    }
    QTest::qWait(300); // long enough for every hand-off that could follow
    lookBack.stop();
    QCOMPARE(leftOpen, 0);
    const QString timeUp = QStringLiteral("演示文稿|时间已到，自动交卷！");
    QCOMPARE(m_prompt.questions.count(timeUp), 1);
    QCOMPARE(m_prompt.questions.last(), timeUp);
    const qsizetype prompts = m_prompt.questions.size();

    // One report, and no other window shows.
    QPointer<FrmChengji> report = Forms::peek<FrmChengji>();
    QVERIFY(report && report->isVisible());
    const auto shownWindows = [] {
        QWidgetList shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        return shown;
    };
    // The report shows as the program window's page.
    QCOMPARE(shownWindows(), QWidgetList{report->window()});
    QVERIFY(report->window() != report.data());
    QVERIFY(!QApplication::activePopupWidget() && !QApplication::activeModalWidget());
    QVERIFY(!Forms::loaded<FrmMain>());
    const QString paperRecord = QStringLiteral("1824%1").arg(paperNo, 2, 10, QChar(u'0'));
    QCOMPARE(report->Label1->text(), QStringLiteral("第%1套得分：0分").arg(paperNo + 1));
    // The exam's records, written once. An attempt that looked at an answer
    // records the moment of the report instead of its start.
    QString attempt = started;
    if (open == "demonstration") {
        attempt = gbk::readLines(record("288892"), filelimits::Kind::Record).value(3 * 2);
        QVERIFY(attempt >= started);
    }
    QCOMPARE(bytes("288892"), resultsFile({{paperNo, {attempt, "0"}}}));
    QCOMPARE(bytes(paperRecord), paper.toLatin1() + "\r\n");
    QCOMPARE(bytes("288863"), paper.toLatin1() + "\r\n");

    // Nothing of the exam acts any more: the bar, which stays loaded for
    // the reviews, takes no command; a late end of a demonstration, a late
    // reload and the confirmations open nothing and write nothing.
    QVERIFY(bar && !bar->isEnabled());
    QVERIFY(!bar->TimeKS.isEnabled());
    setRecord("288892", "unchanged");
    setRecord(paperRecord, "unchanged");
    for (int command : {0, 1, 2, 3, 4, 7, 8, 9, 11})
        bar->CmdGN_Click(command);
    bar->CmTNO_Click(2);
    bar->TimerREDO_Timer();
    bar->demonstrationEnded();
    examflow::confirmSubmit();
    QTest::qWait(300);
    // The report shows as the program window's page.
    QCOMPARE(shownWindows(), QWidgetList{report->window()});
    QVERIFY(report->window() != report.data());
    QVERIFY(!Forms::loaded<FrmMain>());
    QVERIFY(!Forms::loaded<FrmEnd1>() && !Forms::loaded<FrmEnd2>());
    QCOMPARE(bytes("288892"), QByteArray("unchanged\r\n"));
    QCOMPARE(bytes(paperRecord), QByteArray("unchanged\r\n"));
    QCOMPARE(m_prompt.questions.size(), prompts);

    // The reviews show the bar again.
    QVERIFY(click(report->Command1));
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !bar->TimKsModel.isEnabled(), testwait::FarAboveLoadMs);
    QVERIFY(bar->isVisible() && bar->isEnabled());
    QVERIFY(bar->CmdGN[5]->isVisible());
}

void TstMockExam::paperMissingACodeIsScoredByItsOwnCodes()
{
    // Paper 8 is paper 1's questions, but its third code is no longer in
    // the bank (an update removed it): the exam has 39 questions.
    const QString listPath = m_dir.path() + "/tkdata/288891.mxy";
    QStringList list = gbk::readLines(listPath, filelimits::Kind::PaperList);
    QString paper = paperLine(0);
    paper.replace(8, 4, "0299");
    list[7 + 2] = paper;
    QVERIFY(gbk::writeLines(listPath, list));
    FrmLogon *logon = startMockExam(7, 39);
    QVERIFY(logon);
    FrmTm *bar = logOn(logon);
    QVERIFY(bar);
    auto &ex = app().ex;
    const QString started = ex.ExamStartTime.toString("yyyy-MM-dd hh:mm:ss");
    QString set = paper;
    set.remove(8, 4);
    QCOMPARE(ex.QuestionCount, 39);

    // Questions 1, 5 and 6 (codes 0001, 0006, 0007) answered.
    answer("0001");
    next(4);
    QCOMPARE(ex.QuestionCode[5], 6);
    answer("6046");
    next();
    answer("6277");
    // A slot beyond the paper keeps what an earlier exercise left there.
    ex.QuestionState[40] = 5;
    ex.QuestionCode[40] = 15;

    submit(bar);
    FrmChengji *report = Forms::peek<FrmChengji>();
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->Label1->text(), QStringLiteral("第8套得分：7.5分"));
    QVERIFY(!report->CmTNO[39]->isHidden());
    QVERIFY(report->CmTNO[40]->isHidden());

    QByteArray notCompleted;
    for (int i = 1; i <= 39; ++i)
        if (i != 1 && i != 5 && i != 6)
            notCompleted += set.mid(4 * (i - 1), 4).toLatin1();
    QCOMPARE(notCompleted.size(), 36 * 4);
    QCOMPARE(bytes("182407"), notCompleted + "\r\n");
    QCOMPARE(bytes("288863"), notCompleted + "\r\n");
    QCOMPARE(bytes("288873"), QByteArray(36, 'F') + "\r\n");
    QCOMPARE(bytes("288892"), resultsFile({{7, {started, "7.5"}}}));
}

void TstMockExam::closeOfTheSimulatedWindowIsIgnored_data()
{
    QTest::addColumn<bool>("exam");
    QTest::newRow("practice") << false;
    QTest::newRow("exam") << true;
}

void TstMockExam::closeOfTheSimulatedWindowIsIgnored()
{
    // Alt+F4 or a close from the task bar on the simulated window: the
    // exercise goes on, its end is still the candidate's to choose.
    QFETCH(bool, exam);
    FrmTm *bar = nullptr;
    if (exam) {
        FrmLogon *logon = startMockExam(0);
        QVERIFY(logon);
        bar = logOn(logon);
    } else {
        bar = startUnitPractice(0);
    }
    QVERIFY(bar);
    const auto records = exercisefixture::folderFiles(m_records);
    FrmMain *f = Forms::peek<FrmMain>();
    QVERIFY(!f->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Forms::peek<FrmMain>(), f);
    QVERIFY(f->isVisible() && bar->isVisible());
    if (exam)
        QVERIFY(bar->TimeKS.isEnabled());
    QVERIFY(!Forms::loaded<FrmChengji>());
    QVERIFY(m_home.isEmpty());
    QCOMPARE(exercisefixture::folderFiles(m_records), records);
    // The next question comes as before.
    next();
    QCOMPARE(app().ex.CurQuestion, 2);
    QVERIFY(f->isVisible());
}

void TstMockExam::closeOfTheOtherWindowsOfAnExercise_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("log-on page, exit refused") << "logon-no";
    QTest::newRow("log-on page, exit") << "logon-yes";
    QTest::newRow("score report") << "report";
    QTest::newRow("picture window") << "picture";
    QTest::newRow("demonstration") << "demonstration";
}

void TstMockExam::closeOfTheOtherWindowsOfAnExercise()
{
    // A close request from the window system on each window of an exercise
    // that has a way out of its own goes that way; none leaves the candidate
    // without a window.
    QFETCH(QString, window);
    if (window.startsWith("logon")) {
        FrmLogon *logon = startMockExam(0);
        QVERIFY(logon);
        m_prompt.answers = {window == "logon-yes"};
        QVERIFY(!logon->close());
        QCOMPARE(m_prompt.questions, QStringList{"Tesvra|确实要退出考试系统吗？"});
        if (window == "logon-yes") {
            QVERIFY(!Forms::loaded<FrmLogon>());
            QCOMPARE(m_home, QList<int>{0});
        } else {
            QVERIFY(logon->isVisible() && logon->Picture1->isVisible());
            QVERIFY(m_home.isEmpty());
        }
    } else if (window == "report") {
        FrmLogon *logon = startMockExam(0);
        QVERIFY(logon);
        FrmTm *bar = logOn(logon);
        QVERIFY(bar);
        submit(bar);
        FrmChengji *report = Forms::peek<FrmChengji>();
        QVERIFY(report && report->isVisible());
        const QByteArray results = bytes("288892");
        QVERIFY(!report->close());
        // As its own button: to the home page's papers, the records kept.
        QVERIFY(!Forms::loaded<FrmChengji>());
        QCOMPARE(m_home, QList<int>{17});
        QCOMPARE(bytes("288892"), results);
    } else if (window == "picture") {
        // Unit 3's seventh question comes with a picture.
        FrmTm *bar = startUnitPractice(2);
        QVERIFY(bar);
        QVERIFY(click(bar->CmdGN[4]));
        QVERIFY(click(bar->CmTNO[7]));
        waitSettled();
        QVERIFY(click(bar->Image2));
        FrmPicture *picture = Forms::peek<FrmPicture>();
        QTRY_VERIFY_WITH_TIMEOUT(picture->isVisible(), testwait::FarAboveLoadMs);
        QVERIFY(!picture->close());
        QVERIFY(!picture->isVisible());
        // The button offers the picture again, and one click shows it.
        QCOMPARE(bar->Image2->Caption(), QStringLiteral("显示图片"));
        QVERIFY(click(bar->Image2));
        QTRY_VERIFY_WITH_TIMEOUT(picture->isVisible(), testwait::FarAboveLoadMs);
    } else {
        m_demoClock = std::make_unique<ManualClock>();
        FrmYanShi::useClock(m_demoClock.get());
        exercise::installDemonstrationPlayer();
        FrmTm *bar = startUnitPractice(0);
        QVERIFY(bar);
        exercise::hooks().showHomePage = [this](int returnButton) { m_home << returnButton; };
        QVERIFY(click(bar->CmdGN[7]));
        QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmYanShi>() &&
                                     Forms::peek<FrmYanShi>()->isVisible(),
                                 testwait::FarAboveLoadMs);
        QVERIFY(!Forms::peek<FrmYanShi>()->close());
        // Stopped as by a stop key: the question is back in the window.
        QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmYanShi>(), testwait::FarAboveLoadMs);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
        QVERIFY(Forms::peek<FrmMain>()->isVisible() && bar->isVisible());
        QVERIFY(!app().ex.YanShiMode);
    }
}

// Any window of the program may open under the pointer at a click: the
// second click of that double-click, made on the window that opened from
// the first, reaches nothing of it; a click of its own after the
// double-click interval does. Every window the cases above met was put to
// it as it showed.
void TstMockExam::everyWindowShownIsDeafToTheGestureThatOpenedIt()
{
    m_openings.verifyEveryKindPassed();
}

QTEST_MAIN(TstMockExam)
#include "tst_mock_exam.moc"
