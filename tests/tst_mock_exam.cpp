#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/examflow.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmchengji.h"
#include "exercise/frmczts.h"
#include "exercise/frmend.h"
#include "exercise/frmlogon.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "platform/fakes.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "exercisefixture.h"
#include "shownwatch.h"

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
    void unitPracticeThenWrongQuestionPractice();

private:
    // The mock-exam start of the home page: the paper's set composed, the
    // questions bookmarked before marked, the log-on shown.
    FrmLogon *startMockExam(int paper);
    // Logs on by the log-on button and waits for question 1.
    FrmTm *logOn(FrmLogon *logon);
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
};

void TstMockExam::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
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
    m_services.reset();
    FrmMain::setScreenSizeOverride(QSize());
    exercise::hooks() = exercise::ExerciseHooks();
    examflow::takeHandIn();
}

QString TstMockExam::paperLine(int paper) const
{
    return gbk::readLines(m_dir.path() + "/tkdata/288891.mxy").value(paper + 2);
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

FrmLogon *TstMockExam::startMockExam(int paper)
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
    if (questionset::composeSet(cfg.DataDir, paperLine(paper), paper) != 40)
        return nullptr;
    ex.ExerciseMode = 0;
    ex.PaperNo = paper;
    ex.SetIndex = paper;
    ex.ExamMode = 3;
    questionset::openSet(cfg.DataDir, paper);
    const QString marked = gbk::readLines(record("288862")).value(0);
    for (int i = 1; i <= 40; ++i) {
        ex.DoneFlags[i] = "F";
        ex.QuestionState[i] = 0;
        for (int k = 0; k + 4 <= marked.size(); k += 4)
            if (marked.mid(k, 4).toInt() == ex.QuestionCode[i])
                ex.QuestionState[i] = 2;
    }
    ex.MinutesLeft = 50;
    FrmLogon *logon = Forms::get<FrmLogon>();
    logon->show();
    if (!QTest::qWaitForWindowExposed(logon) ||
        !QTest::qWaitFor(
            [logon] { return logon->Picture1->isVisible() && !logon->Picture2->isVisible(); },
            5000))
        return nullptr;
    return logon;
}

FrmTm *TstMockExam::logOn(FrmLogon *logon)
{
    if (!click(logon->CmdLog))
        return nullptr;
    if (!QTest::qWaitFor([] { return !Forms::loaded<FrmLogon>() && Forms::loaded<FrmTm>(); }, 5000))
        return nullptr;
    FrmTm *bar = Forms::peek<FrmTm>();
    if (!QTest::qWaitFor([bar] { return settled() && !bar->TimKsModel.isEnabled(); }, 5000))
        return nullptr;
    return bar;
}

void TstMockExam::waitSettled()
{
    QTRY_VERIFY(settled());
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
    QTRY_VERIFY(app().ex.QuestionState[q] >= 4);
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
    QCOMPARE(bytes("288873"), "T" + QByteArray(36, 'F') + "\r\n");
    QCOMPARE(bytes("182400"), notCompleted + "\r\n");
    QCOMPARE(bytes("288892"), resultsFile({{0, {started, "7.5"}}}));
    const QByteArray progress = bytes("288893");

    // Review of all questions as practice: question 2 unmarked, then end.
    QVERIFY(click(report->Command1));
    QVERIFY(!Forms::loaded<FrmChengji>());
    QTRY_VERIFY(settled() && !bar->TimKsModel.isEnabled());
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

    // Fifty minutes pass; the last one ends the exam, the candidate
    // accepts both confirmations.
    bool confirmed = false;
    whenShown<FrmEnd1>(this, [this, &confirmed](FrmEnd1 *d) {
        confirmed = Forms::peek<FrmTm>()->isVisible(); // the time-up leaves the bar
        whenShown<FrmEnd2>(this, [](FrmEnd2 *d2) { click(d2->Command1); });
        click(d->Command1);
    });
    for (int minute = 1; minute <= 50; ++minute) {
        QVERIFY(bar->TimeKS.isEnabled());
        emit bar->TimeKS.tick();
    }
    QVERIFY(confirmed);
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
    QTRY_VERIFY(settled() && !bar->TimKsModel.isEnabled());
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

void TstMockExam::unitPracticeThenWrongQuestionPractice()
{
    // Unit 0 in item order: question 1 answered, question 2 marked.
    QList<int> unit0;
    for (int i = 1; i <= 15; ++i)
        unit0 << i;
    // Unit 1 partly learned before; the home page's closing empty lines.
    QVERIFY(gbk::writeLines(record("288893"), {QString(15, u'F'), "TTFT" + QString(16, u'F'),
                                               QString(16, u'F'), "", ""}));
    setRecord("288863", "000300070201");
    setRecord("288873", "FFT");
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 20, unit0, 20, 2);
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
    QCOMPARE(bytes("288893"), "TFFFFFFFFFFFFFF\r\nTTFT" + QByteArray(16, 'F') + "\r\n" +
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

QTEST_MAIN(TstMockExam)
#include "tst_mock_exam.moc"
