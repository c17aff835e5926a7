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
#include "exercise/frmchengji.h"
#include "exercise/frmend.h"
#include "exercise/frmlogon.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "common/frmyqmsgbox.h"
#include "exercise/records.h"
#include "platform/fakes.h"
#include "platform/realplatform.h"
#include "samplebank/bank.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "doubleclick.h"
#include "exercisefixture.h"
#include "shownwatch.h"
#include "testwait.h"

using namespace platform;

namespace {

void click(QWidget *w)
{
    QVERIFY(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TstExamWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void logonIdentityRules_data();
    void logonIdentityRules();
    void logonIdentityBoxKeys();
    void logonOpensTheExam();
    void logonByEnter_data();
    void logonByEnter();
    void logonExit();

    void firstConfirmationText_data();
    void firstConfirmationText();
    void confirmationsIgnoreEscAndClose();
    void backFromTheSecondConfirmation();
    void finalSubmitScoresOnce();
    void nothingToHandInBringsTheBarBack();
    void doubleClickAnswersNothingThatOpenedUnderIt_data();
    void doubleClickAnswersNothingThatOpenedUnderIt();

    void scoreReport_data();
    void scoreReport();
    void scoreReportHome();
    void reviewSetOfNotCompleted();
    void reviewOfAllKeepsTheRandomPapersIndex();
    void reviewRefusedWithoutNotCompleted();
    void refusedReviewKeepsTheExamsQuestions_data();
    void refusedReviewKeepsTheExamsQuestions();
    void reviewSetThatCannotBeWrittenIsNamed();

private:
    // The start of a mock exam of fixed paper `paper` as the home page
    // makes it: the paper's set composed, 40 questions, exam mode.
    void startPaper(int paper);
    QString paperCodes(int paper) const;
    // Gives questions 1..40 the states of the pattern (repeated).
    void setStates(const QList<int> &pattern);

    QTemporaryDir m_dir;
    QString m_records;
    QMap<QString, QByteArray> m_newCandidate; // the record folder of a new candidate
};

void TstExamWindows::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QString error;
    QVERIFY2(samplebank::writeSampleBank(m_dir.path(), &error), qPrintable(error));
    // The report's cases sit the bank's third paper and look at a question
    // that comes with a picture: where the bank's composition leaves every
    // such question out of that paper, one takes its last place.
    const QString tkdata = m_dir.path() + QStringLiteral("/tkdata/");
    QString withPicture;
    for (int u = 0; u < samplebank::UnitCount && withPicture.isEmpty(); ++u)
        for (const QString &task : gbk::readLines(tkdata + QString::number(288870 + u) + ".mxy",
                                                  filelimits::Kind::TaskFile))
            if (task.mid(6, 7) == QStringLiteral("picture")) {
                withPicture = task.left(4);
                break;
            }
    QVERIFY2(!withPicture.isEmpty(), "the bank has no question with a picture");
    QStringList papers = gbk::readLines(tkdata + "288891.mxy", filelimits::Kind::PaperList);
    QVERIFY(papers.size() >= 5 && papers[4].size() == 160);
    bool set = false;
    for (int i = 0; i < 40; ++i)
        set = set || papers[4].mid(4 * i, 4) == withPicture;
    if (!set) {
        papers[4] = papers[4].left(156) + withPicture;
        QVERIFY(gbk::writeLines(tkdata + "288891.mxy", papers));
    }
    m_records = m_dir.path() + QStringLiteral("/ksdata/");
    m_newCandidate = exercisefixture::folderFiles(m_records);
}

void TstExamWindows::init()
{
    resetAppState();
    steps::dropStepTextCache();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    app().cfg.ProgramDir = m_dir.path();
    app().cfg.DataDir = m_dir.path() + QStringLiteral("/tkdata/");
    app().cfg.ProInfo[0] = QStringLiteral("练习");
    app().cfg.ProInfo[9] = QStringLiteral("系统");
    app().cfg.ModuleName = QStringLiteral("演示文稿");
    app().cfg.CandName = QStringLiteral("张三");
    // Each case starts from the record folder of a new candidate.
    QVERIFY(exercisefixture::restoreFolder(m_records, m_newCandidate));
}

void TstExamWindows::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
    FrmEnd1::Accepted = false;
    examflow::takeHandIn();
}

QString TstExamWindows::paperCodes(int paper) const
{
    return gbk::readLines(app().cfg.DataDir + QStringLiteral("288891.mxy"),
                          filelimits::Kind::PaperList)
        .value(paper + 2);
}

void TstExamWindows::startPaper(int paper)
{
    auto &ex = app().ex;
    ex.ExerciseMode = 0;
    ex.PaperNo = paper;
    ex.SetIndex = paper;
    ex.ExamMode = 3;
    QCOMPARE(questionset::composeSet(app().cfg.DataDir, paperCodes(paper), paper), 40);
    QCOMPARE(questionset::openSet(app().cfg.DataDir, paper), 40);
    ex.MinutesLeft = 50;
}

void TstExamWindows::setStates(const QList<int> &pattern)
{
    for (int i = 1; i <= 40; ++i)
        app().ex.QuestionState[i] = pattern[(i - 1) % pattern.size()];
}

// ---- log-on ---------------------------------------------------------------

void TstExamWindows::logonIdentityRules_data()
{
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QString>("seatNo");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("idNo");
    QTest::newRow("as preset") << "18"
                               << "18" << FrmLogon::PresetIdNumber << FrmLogon::PresetIdNumber;
    QTest::newRow("both emptied") << ""
                                  << "00"
                                  << "" << FrmLogon::FillerIdNumber;
    QTest::newRow("one digit, five digits")
        << "5"
        << "05"
        << "12345" << QString::fromLatin1(FrmLogon::FillerIdNumber).left(13) + "12345";
    QTest::newRow("three characters, lower-case x") << "123"
                                                    << "23"
                                                    << "12345678901234567x"
                                                    << "12345678901234567x";
    QTest::newRow("spaces trimmed") << " 7 "
                                    << "07"
                                    << " 42" << QString(16, u'0') + "42";
}

void TstExamWindows::logonIdentityRules()
{
    QFETCH(QString, seat);
    QFETCH(QString, seatNo);
    QFETCH(QString, id);
    QFETCH(QString, idNo);
    QCOMPARE(FrmLogon::seatNumberOf(seat), seatNo);
    QCOMPARE(FrmLogon::idNumberOf(id), idNo);
    QCOMPARE(FrmLogon::idNumberOf(id).size(), 18);
}

void TstExamWindows::logonIdentityBoxKeys()
{
    startPaper(0);
    FrmLogon *f = Forms::get<FrmLogon>();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f, testwait::FarAboveLoadMs));
    QTRY_VERIFY_WITH_TIMEOUT(f->Picture1->isVisible() && !f->Picture2->isVisible(),
                             testwait::FarAboveLoadMs);
    QLineEdit *box = f->TxtSFZ;
    QCOMPARE(box->text(), QString::fromLatin1(FrmLogon::PresetIdNumber));
    click(box);
    QTest::keyClick(box, Qt::Key_End);
    for (int i = 0; i < 18; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    // "X" as the fifth character and letters anywhere are dropped.
    QTest::keyClicks(box, "1234X");
    QCOMPARE(box->text(), QStringLiteral("1234"));
    QTest::keyClicks(box, "A5b6-7 ");
    QCOMPARE(box->text(), QStringLiteral("1234567"));
    QTest::keyClicks(box, "890123456");
    QCOMPARE(box->text().size(), 16);
    // Not as the seventeenth either.
    QTest::keyClicks(box, "X");
    QCOMPARE(box->text().size(), 16);
    QTest::keyClicks(box, "7");
    QCOMPARE(box->text().size(), 17);
    // The eighteenth may be x, kept as typed.
    QTest::keyClicks(box, "x");
    QCOMPARE(box->text(), QStringLiteral("12345678901234567x"));
    // Backspace always works; pasting is not typing.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("12345678901234567"));
    QGuiApplication::clipboard()->setText(QStringLiteral("ABC"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("12345678901234567"));
    // Nor is the selection pasted with the middle button (X11): the button
    // does nothing in the box, not even move the cursor.
    QGuiApplication::clipboard()->setText(QStringLiteral("ABC"), QClipboard::Selection);
    QCOMPARE(box->cursorPosition(), 17);
    QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    QCOMPARE(box->text(), QStringLiteral("12345678901234567"));
    QCOMPARE(box->cursorPosition(), 17);
    QTest::keyClicks(box, "X");
    QCOMPARE(box->text(), QStringLiteral("12345678901234567X"));

    // The seat box takes any three characters.
    click(f->TxtZwh);
    QTest::keyClick(f->TxtZwh, Qt::Key_End);
    QTest::keyClicks(f->TxtZwh, "ab");
    QCOMPARE(f->TxtZwh->text(), QStringLiteral("18a"));
}

void TstExamWindows::logonOpensTheExam()
{
    startPaper(1);
    FrmLogon *f = Forms::get<FrmLogon>();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f, testwait::FarAboveLoadMs));
    QTRY_VERIFY_WITH_TIMEOUT(f->Picture1->isVisible(), testwait::FarAboveLoadMs);
    // The pages lie at the window's top left; the boxes where the page's
    // picture has their field names.
    QCOMPARE(f->Picture1->pos(), QPoint(0, 0));
    QCOMPARE(f->TxtZwh->geometry(), QRect(338, 296, 217, 24));
    QCOMPARE(f->CmdLog->geometry(), QRect(285, 376, 89, 33));
    QVERIFY(f->isMaximized());

    click(f->TxtZwh);
    QTest::keyClick(f->TxtZwh, Qt::Key_End);
    QTest::keyClick(f->TxtZwh, Qt::Key_Backspace);
    QTest::keyClick(f->TxtZwh, Qt::Key_Backspace);
    QTest::keyClicks(f->TxtZwh, "7");
    int ticks = 0;
    connect(&f->Timer2, &VbTimer::tick, this, [&ticks] { ++ticks; });
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    click(f->CmdLog);

    // The confirmation page with the entries and the fixed values.
    QVERIFY(!f->Picture1->isVisible());
    QVERIFY(f->Picture2->isVisible());
    QCOMPARE(f->LblName->text(), QStringLiteral("张三"));
    QCOMPARE(f->LblZwh->text(), QStringLiteral("07"));
    QCOMPARE(f->LblCC->text(), QStringLiteral("18"));
    QCOMPARE(f->LblKm->text(), QStringLiteral("演示文稿"));
    QCOMPARE(f->LblSfz->text(), QString::fromLatin1(FrmLogon::PresetIdNumber));
    QCOMPARE(f->LblDah->text(), QStringLiteral("888888"));
    QCOMPARE(f->LblDate->text(), QDate::currentDate().toString(QStringLiteral("yyyy年MM月dd日")));
    QCOMPARE(app().ex.BarCloseAllowed, 0);

    // The bar fills its track in 7 ticks (255 + 7 x 1500 > 10335), then the
    // exam opens on question 1 with its start time taken.
    QPointer<FrmLogon> logon(f);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmLogon>(), testwait::FarAboveLoadMs);
    QCOMPARE(ticks, 7);
    QTRY_VERIFY_WITH_TIMEOUT(logon.isNull(),
                             testwait::FarAboveLoadMs); // deleted once back in the event loop
    const auto &ex = app().ex;
    QVERIFY(ex.ExamStartTime >= before && ex.ExamStartTime <= QDateTime::currentDateTime());
    QCOMPARE(ex.ExamStartTime.time().msec(), 0);
    QCOMPARE(ex.CurQuestion, 1);
    QCOMPARE(ex.SeatNo, QStringLiteral("07"));
    QCOMPARE(ex.IdCardNo, QString::fromLatin1(FrmLogon::PresetIdNumber));
    QCOMPARE(ex.ExamSlotNo, QStringLiteral("18"));
    QCOMPARE(ex.ArchiveNo, QStringLiteral("888888"));
    QVERIFY(ex.StepFileName.endsWith(QStringLiteral("288801.mxy")));
    QVERIFY(examflow::handInOpen());
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmMain>() && Forms::peek<FrmMain>()->isVisible(),
                             testwait::FarAboveLoadMs);
    QVERIFY(Forms::loaded<FrmTm>() && Forms::peek<FrmTm>()->isVisible());
}

void TstExamWindows::logonByEnter_data()
{
    // Where the key goes: a box the candidate typed in, or (no box touched)
    // the window as the window system hands it a key.
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the seat box") << "seat" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the identity box") << "identity" << int(Qt::Key_Enter);
    QTest::newRow("Enter on the page as it opens") << "window" << int(Qt::Key_Return);
}

void TstExamWindows::logonByEnter()
{
    // Enter after the entries logs on as the log-on button does.
    QFETCH(QString, where);
    QFETCH(int, key);
    startPaper(1);
    FrmLogon *f = Forms::get<FrmLogon>();
    // The page that each tick of the window's timers leaves on screen, for
    // as long as the window is there.
    QStringList pages;
    const auto watch = [f, &pages] {
        if (Forms::loaded<FrmLogon>())
            pages << (f->Picture1->isVisible()   ? QStringLiteral("log-on")
                      : f->Picture2->isVisible() ? QStringLiteral("confirmation")
                                                 : QStringLiteral("none"));
    };
    connect(&f->Timer1, &VbTimer::tick, f, watch);
    connect(&f->Timer2, &VbTimer::tick, f, watch);
    f->show();
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    if (where == "window") {
        // The key comes as the page shows, before the window's first tick
        // has set its pages up (as on a slow machine).
        QVERIFY(f->Picture1->isVisible());
        QVERIFY(f->Timer1.isEnabled());
        QTest::keyClick(f->window()->windowHandle(), Qt::Key(key), keypad);
    } else {
        QVERIFY(QTest::qWaitForWindowExposed(f, testwait::FarAboveLoadMs));
        // the page arrives in the program's window, which then has the keys
        QVERIFY(QTest::qWaitForWindowActive(f->window(), testwait::FarAboveLoadMs));
        QTRY_VERIFY_WITH_TIMEOUT(f->Picture1->isVisible(), testwait::FarAboveLoadMs);
        QLineEdit *box = where == "seat" ? f->TxtZwh : f->TxtSFZ;
        click(box);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), keypad);
    }
    QVERIFY(!f->Picture1->isVisible());
    QVERIFY(f->Picture2->isVisible());
    QCOMPARE(app().ex.BarCloseAllowed, 0);
    const QString preset = QString::fromLatin1(FrmLogon::PresetIdNumber);
    const QString seat = where == "seat" ? QStringLiteral("15") : QStringLiteral("18");
    const QString id = where == "identity" ? preset.left(17) + "5" : preset;
    QCOMPARE(f->LblZwh->text(), seat);
    QCOMPARE(f->LblSfz->text(), id);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmLogon>(), testwait::FarAboveLoadMs);
    QCOMPARE(app().ex.SeatNo, seat);
    // Once logged on, the confirmation page stays until the window goes,
    // whenever the page set-up's tick comes: before the key (the log-on
    // page, once) or after it.
    if (pages.value(0) == QStringLiteral("log-on") && where != "window")
        pages.removeFirst();
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pages, QStringList(pages.size(), QStringLiteral("confirmation")));
}

void TstExamWindows::logonExit()
{
    startPaper(0);
    FakePrompt prompt;
    ScopedServices scope({.prompt = &prompt});
    FrmLogon *f = Forms::get<FrmLogon>();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f, testwait::FarAboveLoadMs));
    QTRY_VERIFY_WITH_TIMEOUT(f->Picture1->isVisible(), testwait::FarAboveLoadMs);
    click(f->TxtZwh);
    QTest::keyClicks(f->TxtZwh, "9");
    // No: the page stays as it was, entries included.
    prompt.answers = {false};
    click(f->CmdExit);
    QCOMPARE(prompt.questions, QStringList{QStringLiteral("练习Tesvra|确实要退出考试系统吗？")});
    QVERIFY(Forms::loaded<FrmLogon>());
    QVERIFY(f->Picture1->isVisible());
    QCOMPARE(f->TxtZwh->text(), QStringLiteral("189"));
    // Yes: the log-on goes, nothing of the exam is started.
    prompt.answers = {true};
    click(f->CmdExit);
    QVERIFY(!Forms::loaded<FrmLogon>());
    QVERIFY(!examflow::handInOpen());
    QVERIFY(!Forms::loaded<FrmTm>());
    QCOMPARE(app().ex.SeatNo, QString());
}

// ---- submit confirmations -----------------------------------------------

void TstExamWindows::firstConfirmationText_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("warns");
    QTest::newRow("every question opened, none marked") << QList<int>{1, 5} << false;
    QTest::newRow("opened, not completed, not marked") << QList<int>{1} << false;
    QTest::newRow("one never opened") << QList<int>{5, 5, 5, 0} << true;
    QTest::newRow("one never opened but completed earlier") << QList<int>{5, 4} << true;
    QTest::newRow("one marked") << QList<int>{1, 1, 1, 1, 3} << true;
    QTest::newRow("one marked and completed") << QList<int>{5, 7} << true;
}

void TstExamWindows::firstConfirmationText()
{
    QFETCH(QList<int>, states);
    QFETCH(bool, warns);
    app().ex.QuestionCount = 40;
    setStates(states);
    QCOMPARE(FrmEnd1::textFor(app().ex),
             warns ? QStringLiteral("您还有题目未做或仍处于标识状态！\r\n\r\n您是否确定交卷?")
                   : QStringLiteral("\r\n您是否确定交卷?"));
    // Only the questions of the paper count: 40, or fewer when the bank
    // lacked one of its codes.
    app().ex.QuestionState[41] = 0;
    QCOMPARE(FrmEnd1::textFor(app().ex).startsWith(u'\r'), !warns);
    app().ex.QuestionCount = 39;
    app().ex.QuestionState[40] = 0;
    QCOMPARE(FrmEnd1::textFor(app().ex).startsWith(u'\r'), !warns);
}

void TstExamWindows::confirmationsIgnoreEscAndClose()
{
    startPaper(0);
    setStates({1});
    examflow::examStarted();
    Forms::get<FrmMain>()->show();
    bool checked = false;
    whenShown<FrmEnd1>(this, [&checked](FrmEnd1 *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("重要提示"));
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d->Label1->text(), QStringLiteral("\r\n您是否确定交卷?"));
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->close());
        QVERIFY(d->isVisible());
        checked = true;
        click(d->Command2); // back to the exam
    });
    examflow::confirmSubmit();
    QVERIFY(checked);
    QVERIFY(!Forms::loaded<FrmEnd1>());
    QVERIFY(!Forms::loaded<FrmEnd2>());
    // Back at the exam: the bar docked at the window's lower right corner.
    FrmTm *bar = Forms::peek<FrmTm>();
    FrmMain *main = Forms::peek<FrmMain>();
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->Left() + bar->Width(), main->Left() + main->Width());
    QCOMPARE(bar->Top() + bar->Height(), main->Top() + main->Height());
    QVERIFY(examflow::handInOpen());
}

void TstExamWindows::backFromTheSecondConfirmation()
{
    startPaper(0);
    setStates({0});
    examflow::examStarted();
    Forms::get<FrmMain>()->show();
    QStringList seen;
    whenShown<FrmEnd1>(this, [this, &seen](FrmEnd1 *d) {
        seen << d->Label1->text();
        whenShown<FrmEnd2>(this, [&seen](FrmEnd2 *d2) {
            seen << d2->Label1->text();
            QTest::keyClick(d2, Qt::Key_Escape);
            QVERIFY(!d2->close());
            click(d2->Command2);
        });
        click(d->Command1);
    });
    examflow::confirmSubmit();
    QCOMPARE(
        seen,
        QStringList({QStringLiteral("您还有题目未做或仍处于标识状态！\r\n\r\n您是否确定交卷?"),
                     QStringLiteral(
                         "按“交卷”后您将退出本场考试，并且不能重新登录!\r\n\r\n是否确定交卷?")}));
    QVERIFY(!Forms::loaded<FrmEnd2>());
    QVERIFY(!Forms::loaded<FrmChengji>());
    QVERIFY(Forms::peek<FrmTm>()->isVisible());
    QVERIFY(examflow::handInOpen());
    QCOMPARE(fileBytes(m_records + "182400.mxy"), QByteArray("<missing>"));
}

void TstExamWindows::finalSubmitScoresOnce()
{
    startPaper(0);
    setStates({5, 5, 1, 4});
    app().ex.ExamStartTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    app().ex.MinutesLeft = 12;
    examflow::examStarted();
    Forms::get<FrmMain>()->show();
    whenShown<FrmEnd1>(this, [this](FrmEnd1 *d) {
        whenShown<FrmEnd2>(this, [](FrmEnd2 *d2) { click(d2->Command1); });
        click(d->Command1);
    });
    examflow::confirmSubmit();
    QVERIFY(!Forms::loaded<FrmEnd2>());
    QVERIFY(!Forms::loaded<FrmMain>());
    QCOMPARE(app().ex.MinutesLeft, 50);
    FrmChengji *report = Forms::peek<FrmChengji>();
    QVERIFY(report && report->isVisible());
    // 30 completed of 40: 75 points, recorded with the exam's start time.
    QCOMPARE(report->Label1->text(), QStringLiteral("第1套得分：75分"));
    const QStringList results = records::readResults(m_records);
    QCOMPARE(results[0], QStringLiteral("2024-05-06 07:08:09"));
    QCOMPARE(results[1], QStringLiteral("75"));
    QVERIFY(!app().ex.ExamStartTime.isValid());
    const QByteArray wrong = fileBytes(m_records + "182400.mxy");

    // A time-up or a second submit after the hand-in confirms and scores
    // nothing again.
    bool reopened = false;
    QPointer<QTimer> watch = whenShown<FrmEnd1>(this, [this, &reopened](FrmEnd1 *d) {
        reopened = true;
        whenShown<FrmEnd2>(this, [](FrmEnd2 *d2) { click(d2->Command1); });
        click(d->Command1);
    });
    examflow::confirmSubmit();
    delete watch;
    QVERIFY(!reopened);
    QVERIFY(!Forms::loaded<FrmEnd1>());
    QVERIFY(!Forms::loaded<FrmEnd2>());
    QCOMPARE(fileBytes(m_records + "182400.mxy"), wrong);
    QCOMPARE(records::readResults(m_records)[0], QStringLiteral("2024-05-06 07:08:09"));

    // The clock's hand-in that raced the final confirmation comes last, when
    // the candidate has already left the report: nothing is handed in again,
    // no second report, no second write.
    click(report->Command2);
    QVERIFY(!Forms::loaded<FrmChengji>());
    QVERIFY(!examflow::handIn());
    QVERIFY(!Forms::loaded<FrmChengji>());
    QCOMPARE(fileBytes(m_records + "182400.mxy"), wrong);
    QCOMPARE(records::readResults(m_records)[0], QStringLiteral("2024-05-06 07:08:09"));
}

void TstExamWindows::nothingToHandInBringsTheBarBack()
{
    // An exam on screen that was never opened by the log-on (or was
    // already handed in): no confirmation, and the bar the submit command
    // hid comes back docked.
    startPaper(0);
    Forms::get<FrmMain>()->show();
    FrmTm *bar = Forms::get<FrmTm>();
    bar->hide();
    examflow::confirmSubmit();
    QVERIFY(!Forms::loaded<FrmEnd1>());
    QVERIFY(bar->isVisible());
    FrmMain *main = Forms::peek<FrmMain>();
    QCOMPARE(bar->Left() + bar->Width(), main->Left() + main->Width());
}

namespace {

// The windows a click can open right under the pointer, each the one that
// follows a click of the same place: the hand-in's second confirmation
// after the first one's accept button, the program's own box and the
// system's yes/no question and notice after a button of the window below.
enum class Opened { SecondConfirmation, MessageBox, YesNo, Notice };

} // namespace

void TstExamWindows::doubleClickAnswersNothingThatOpenedUnderIt_data()
{
    QTest::addColumn<Opened>("opened");
    QTest::newRow("second confirmation") << Opened::SecondConfirmation;
    QTest::newRow("program's message box") << Opened::MessageBox;
    QTest::newRow("system yes/no question") << Opened::YesNo;
    QTest::newRow("system notice") << Opened::Notice;
}

// A double-click whose first click opens a window right under the pointer:
// its second click lands on the new window's button, and must answer
// nothing there; the candidate's deliberate click after the double-click
// interval answers it.
void TstExamWindows::doubleClickAnswersNothingThatOpenedUnderIt()
{
    QFETCH(Opened, opened);
    // The window the first click lands on, its button, and what the
    // second click must not do.
    std::function<QWidget *()> first;
    std::function<QWidget *()> box;
    std::function<QWidget *(QWidget *)> target;
    std::function<bool()> answered;
    std::function<void()> run;

    // Every window but the confirmations opens from a button of a window
    // below it, which lies where the box's button will lie.
    QWidget below(nullptr, Qt::FramelessWindowHint);
    auto *opener = new vemoButton(&below);
    opener->setFallbackText(QStringLiteral("打开"));
    opener->setGeometry(0, 0, 120, 40);
    below.resize(120, 40);
    bool yes = false;
    bool noticeClosed = false;
    platform::MessageBoxPrompt prompt;
    const auto systemBox = [] {
        auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        return b && b->isVisible() ? b : nullptr;
    };

    switch (opened) {
    case Opened::SecondConfirmation: {
        startPaper(0);
        setStates({1});
        examflow::examStarted();
        Forms::get<FrmMain>()->show();
        first = []() -> QWidget * {
            FrmEnd1 *d = Forms::peek<FrmEnd1>();
            return d && d->isVisible() ? d : nullptr;
        };
        box = []() -> QWidget * {
            FrmEnd2 *d = Forms::peek<FrmEnd2>();
            return d && d->isVisible() ? d : nullptr;
        };
        target = [](QWidget *w) -> QWidget * { return static_cast<FrmEndDialog *>(w)->Command1; };
        answered = [] { return !examflow::handInOpen() && Forms::loaded<FrmChengji>(); };
        run = [] { examflow::confirmSubmit(); };
        break;
    }
    case Opened::MessageBox:
        connect(opener, &vemoButton::Click, this, [] {
            FrmYQMSGBOX::ask(QStringLiteral("删除试卷"), QStringLiteral("l20071"),
                             QStringLiteral("您确实要删除本套随机试题吗？"));
        });
        box = []() -> QWidget * {
            FrmYQMSGBOX *b = Forms::peek<FrmYQMSGBOX>();
            return b && b->isVisible() ? b : nullptr;
        };
        target = [](QWidget *w) -> QWidget * { return static_cast<FrmYQMSGBOX *>(w)->LblClick[1]; };
        answered = [] { return app().MsgBoxAnswer == 1; };
        break;
    case Opened::YesNo:
        connect(opener, &vemoButton::Click, this, [&] {
            yes = prompt.askYesNo(nullptr, QStringLiteral("不建议您立即看答案"),
                                  QStringLiteral("您现在就要看答案吗？"));
        });
        box = systemBox;
        target = [](QWidget *w) -> QWidget * {
            return static_cast<QMessageBox *>(w)->button(QMessageBox::Yes);
        };
        answered = [&yes] { return yes; };
        break;
    case Opened::Notice:
        connect(opener, &vemoButton::Click, this, [&] {
            prompt.inform(nullptr, QStringLiteral("系统提示"),
                          QStringLiteral("时间已到，自动交卷！"));
            noticeClosed = true;
        });
        box = systemBox;
        target = [](QWidget *w) -> QWidget * {
            return static_cast<QMessageBox *>(w)->button(QMessageBox::Ok);
        };
        answered = [&noticeClosed] { return noticeClosed; };
        break;
    }
    if (!first)
        first = [&below]() -> QWidget * { return below.isVisible() ? &below : nullptr; };
    const auto buttonOf = [&](QWidget *w) -> QWidget * {
        return w == &below ? opener : static_cast<FrmEndDialog *>(w)->Command1;
    };
    const auto centre = [](QWidget *w) { return w->mapToGlobal(w->rect().center()); };

    // Where the box's button lies: a first opening, answered with its own
    // keys, shows it. The window below is put there.
    if (opened != Opened::SecondConfirmation) {
        QPoint where;
        doubleclick::when(
            this, [&] { return box() != nullptr; },
            [&] {
                where = centre(target(box()));
                QTest::keyClick(box(), Qt::Key_Escape);
            });
        emit opener->Click();
        QVERIFY(!where.isNull());
        below.move(where - opener->rect().center());
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below, testwait::FarAboveLoadMs));
        app().MsgBoxAnswer = 0;
        noticeClosed = false;
        run = [&] {
            QTRY_VERIFY_WITH_TIMEOUT(answered() || QTest::currentTestFailed(),
                                     testwait::FarAboveLoadMs);
        };
    }

    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QPoint at;
    bool openUnderThePointer = false;
    bool leftUnanswered = false;
    bool deliberateClickMade = false;
    doubleclick::when(
        this, [&] { return first() != nullptr; },
        [&] {
            QWidget *down = first();
            at = centre(buttonOf(down));
            doubleclick::when(
                this, [&] { return box() != nullptr; },
                [&] {
                    QWidget *up = box();
                    QWidget *button = target(up);
                    // On top of every other window of the program, and its button
                    // where the first click was.
                    openUnderThePointer = QApplication::activeModalWidget() == up &&
                                          button->rect().contains(button->mapFromGlobal(at));
                    // The rest of the double-click, on the window now under it.
                    doubleclick::press(up, at, 90);
                    doubleclick::release(up, at, 60);
                    leftUnanswered = box() == up && !answered();
                    // The candidate reads, then clicks on purpose.
                    QTimer::singleShot(interval + 200, this, [&, up] {
                        QVERIFY(box() == up);
                        doubleclick::press(up, at, interval + 200);
                        doubleclick::release(up, at, 80);
                        deliberateClickMade = true;
                    });
                });
            // The first click of the double-click opens the box.
            doubleclick::press(down, at, 1000);
            doubleclick::release(down, at, 60);
        });
    run();

    QVERIFY2(openUnderThePointer, "the box did not open under the pointer");
    QVERIFY2(leftUnanswered, "the double-click's second click answered the box");
    QVERIFY(deliberateClickMade);
    QTRY_VERIFY_WITH_TIMEOUT(answered(), testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(box() == nullptr, testwait::FarAboveLoadMs);
}

// ---- score report ---------------------------------------------------------

void TstExamWindows::scoreReport_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("wrongCodes");
    QTest::newRow("all completed") << 0 << QList<int>{5} << "第3套得分：100分" << 0;
    QTest::newRow("none completed") << 0 << QList<int>{1, 3, 0} << "第3套得分：0分" << 40;
    QTest::newRow("15 completed") << 0 << QList<int>{5, 1, 1, 7, 1, 1, 4, 1} << "第3套得分：37.5分"
                                  << 25;
    QTest::newRow("random paper") << 8 << QList<int>{5, 1} << "随机题得分：50分" << 20;
}

void TstExamWindows::scoreReport()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, states);
    QFETCH(QString, caption);
    QFETCH(int, wrongCodes);
    startPaper(2);
    auto &ex = app().ex;
    const QString codes = paperCodes(2);
    if (mode == 8) {
        // The newest saved random paper. Its line has changed since the set
        // was composed (the same questions in reverse): the questions are
        // named by the set's own codes.
        QString reversed;
        for (int i = 39; i >= 0; --i)
            reversed += codes.mid(4 * i, 4);
        QVERIFY(gbk::writeLines(m_records + "288891.mxy", {reversed}));
        ex.ExerciseMode = 8;
        ex.PaperNo = 11;
        ex.SetIndex = 20;
    }
    setStates(states);
    ex.ExamStartTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    FrmChengji *report = Forms::get<FrmChengji>();
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report, testwait::FarAboveLoadMs));
    QCOMPARE(report->Label1->text(), caption);
    QCOMPARE(report->windowTitle(), QStringLiteral("练习系统——演示文稿模块"));

    // Grid: completed and not completed pictures, four rows of ten.
    QString expectWrong;
    for (int i = 1; i <= 40; ++i) {
        const bool done = ex.QuestionState[i] >= 4;
        const QImage want =
            skin::skinPicture(done ? QStringLiteral("l01033") : QStringLiteral("l01034"));
        QCOMPARE(report->CmTNO[i]->Picture(), want);
        QCOMPARE(report->CmTNO[i]->Caption(), QString::number(i));
        if (!done)
            expectWrong += codes.mid(4 * (i - 1), 4);
    }
    QCOMPARE(report->CmTNO[12]->pos() - report->CmTNO[1]->pos(), QPoint(32, 32));
    QCOMPARE(expectWrong.size(), wrongCodes * 4);
    QCOMPARE(
        fileBytes(m_records + QStringLiteral("1824%1.mxy").arg(ex.SetIndex, 2, 10, QChar(u'0'))),
        expectWrong.toLatin1() + "\r\n");
    QCOMPARE(report->Command3->isEnabled(), wrongCodes > 0);

    // The picture is centred in the window once its timer has run.
    QTRY_COMPARE_WITH_TIMEOUT(report->Picture1->geometry().center(), report->rect().center(),
                              testwait::FarAboveLoadMs);
    // Clicking a number shows that question's task text.
    click(report->CmTNO[7]);
    const QString line7 = gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile).value(6);
    QCOMPARE(report->LblTiMuYQ->text(),
             QStringLiteral("第7题： ") + questionset::taskText(line7).replace("\r\n", "|"));
    // A question with a picture, wherever the paper sets it: its text after
    // the picture's id.
    const QStringList lines = gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile);
    int withPicture = 0;
    while (withPicture < 40 && lines.value(withPicture).mid(6, 7) != QStringLiteral("picture"))
        ++withPicture;
    QVERIFY2(withPicture < 40, "the paper sets no question with a picture");
    click(report->CmTNO[withPicture + 1]);
    QCOMPARE(report->LblTiMuYQ->text(),
             QStringLiteral("第%1题： ").arg(withPicture + 1) + lines[withPicture].mid(19));
}

void TstExamWindows::scoreReportHome()
{
    startPaper(0);
    setStates({5});
    app().ex.ExamStartTime = QDateTime::currentDateTime();
    FrmChengji *report = Forms::get<FrmChengji>();
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report, testwait::FarAboveLoadMs));
    QVERIFY(!report->Command3->isEnabled());
    click(report->Command2);
    QVERIFY(!Forms::loaded<FrmChengji>());
    QCOMPARE(app().ReturnButton, 17);
}

void TstExamWindows::reviewSetOfNotCompleted()
{
    startPaper(1);
    auto &ex = app().ex;
    const QString codes = paperCodes(1);
    // Questions 3, 8, 9, 20 and 40 not completed; one of them bookmarked.
    setStates({5});
    for (int i : {3, 8, 9, 20, 40})
        ex.QuestionState[i] = 1;
    QVERIFY(gbk::writeLines(m_records + "288862.mxy", {codes.mid(4 * 7, 4)}));
    QVERIFY(gbk::writeLines(m_records + "288872.mxy", {"F"}));
    ex.ExamStartTime = QDateTime::currentDateTime();
    FrmChengji *report = Forms::get<FrmChengji>();
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report, testwait::FarAboveLoadMs));
    QVERIFY(report->Command3->isEnabled());
    click(report->Command3);

    QVERIFY(!Forms::loaded<FrmChengji>());
    // The bar loads question 1 of the review a moment later, with the
    // practice buttons and without the clock.
    FrmTm *bar = Forms::peek<FrmTm>();
    QVERIFY(bar && bar->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!bar->TimerREDO.isEnabled() && !bar->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
    QVERIFY(!bar->TimeKS.isEnabled());
    QVERIFY(bar->CmdGN[5]->isVisible() && !bar->CmdGN[8]->isVisible());
    QVERIFY(!bar->CmTNO[5]->isHidden() && bar->CmTNO[6]->isHidden());
    QCOMPARE(ex.QuestionCount, 5);
    QCOMPARE(ex.ExerciseMode, 2);
    QCOMPARE(ex.ExamMode, 2);
    QCOMPARE(ex.PaperNo, 17);
    QCOMPARE(ex.SetIndex, 1);
    QCOMPARE(ex.CurQuestion, 1);
    QCOMPARE(ex.MinutesLeft, 50);
    QVERIFY(ex.TaskFileName.endsWith(QStringLiteral("288869.mxy")));
    QVERIFY(ex.StepFileName.endsWith(QStringLiteral("288819.mxy")));
    const QStringList tasks = gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile);
    QCOMPARE(tasks.size(), 5);
    int n = 0;
    for (int i : {3, 8, 9, 20, 40}) {
        ++n;
        QCOMPARE(records::codeText(ex.QuestionCode[n]), codes.mid(4 * (i - 1), 4));
        QCOMPARE(ex.DoneFlags[n], QStringLiteral("F"));
        // The bookmarked question keeps its mark; question 1 is visited.
        QCOMPARE(ex.QuestionState[n], (i == 8 ? 2 : 0) + (n == 1 ? 1 : 0));
    }
    QCOMPARE(ex.QuestionFirstLine[2], 1 + questionset::stepCount(tasks[0]));
    QVERIFY(Forms::peek<FrmMain>()->isVisible());
}

void TstExamWindows::reviewOfAllKeepsTheRandomPapersIndex()
{
    // A random paper in the newest slot: its own questions reviewed as
    // practice keep naming the paper by its slot, not by PaperNo.
    startPaper(3);
    auto &ex = app().ex;
    QVERIFY(gbk::writeLines(m_records + "288891.mxy", {paperCodes(3)}));
    ex.ExerciseMode = 8;
    ex.PaperNo = 11;
    ex.SetIndex = 20;
    setStates({5, 1});
    ex.ExamStartTime = QDateTime::currentDateTime();
    FrmChengji *report = Forms::get<FrmChengji>();
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report, testwait::FarAboveLoadMs));
    click(report->Command1);
    QVERIFY(!Forms::loaded<FrmChengji>());
    FrmTm *bar = Forms::peek<FrmTm>();
    QTRY_VERIFY_WITH_TIMEOUT(bar && !bar->TimerREDO.isEnabled() && !bar->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
    QCOMPARE(ex.SetIndex, 20);
    QCOMPARE(ex.ExerciseMode, 8);
    QCOMPARE(ex.ExamMode, 2);
    QCOMPARE(ex.BarCloseAllowed, 0);
    QCOMPARE(ex.DoneFlags[40], QStringLiteral("F"));
    QVERIFY2(bar->LblBiao->text().contains(QStringLiteral("随1-1(")),
             qPrintable(bar->LblBiao->text()));
    QVERIFY(bar->CmdGN[5]->isVisible() && !bar->TimeKS.isEnabled());
}

void TstExamWindows::reviewRefusedWithoutNotCompleted()
{
    startPaper(0);
    FakePrompt prompt;
    ScopedServices scope({.prompt = &prompt});
    // The list went missing after the report opened.
    setStates({1, 5});
    app().ex.ExamStartTime = QDateTime::currentDateTime();
    FrmChengji *report = Forms::get<FrmChengji>();
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report, testwait::FarAboveLoadMs));
    QVERIFY(QFile::remove(m_records + "182400.mxy"));
    const int count = app().ex.QuestionCount;
    click(report->Command3);
    QVERIFY(Forms::loaded<FrmChengji>());
    QCOMPARE(prompt.questions.size(), 1);
    QCOMPARE(app().ex.QuestionCount, count);
    QCOMPARE(app().ex.ExerciseMode, 0);
}

void TstExamWindows::refusedReviewKeepsTheExamsQuestions_data()
{
    // Why the review of the not-completed questions is refused: its list
    // names only a question the bank no longer has (an update removed it),
    // or one of set 19's files cannot be replaced (a link stands there).
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no question of the bank") << "list";
    QTest::newRow("step file cannot be written") << "288819";
    QTest::newRow("task file cannot be written") << "288869";
}

void TstExamWindows::refusedReviewKeepsTheExamsQuestions()
{
    QFETCH(QString, refusal);
    // A random paper runs on set 19, which the review of the not-completed
    // questions would compose.
    auto &ex = app().ex;
    const QString codes = paperCodes(3);
    QCOMPARE(questionset::composeSet(app().cfg.DataDir, codes, 19), 40);
    QCOMPARE(questionset::openSet(app().cfg.DataDir, 19), 40);
    QVERIFY(gbk::writeLines(m_records + "288891.mxy", {codes}));
    ex.ExerciseMode = 8;
    ex.PaperNo = 11;
    ex.SetIndex = 20;
    ex.ExamMode = 3;
    setStates({5});
    ex.QuestionState[40] = 1;
    ex.ExamStartTime = QDateTime::currentDateTime();
    const QByteArray taskFile = fileBytes(ex.TaskFileName);
    const QByteArray stepFile = fileBytes(ex.StepFileName);
    FakePrompt prompt;
    ScopedServices scope({.prompt = &prompt});
    FrmChengji *report = Forms::get<FrmChengji>();
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report, testwait::FarAboveLoadMs));
    QTemporaryDir elsewhere;
    const QString file = app().cfg.DataDir + refusal + ".mxy";
    const QString moved = elsewhere.filePath(refusal);
    // The bank is the next case's too.
    const auto putBack = qScopeGuard([&] {
        if (QFileInfo(file).isSymLink() && QFile::remove(file))
            QFile::rename(moved, file);
    });
    if (refusal == "list") {
        QVERIFY(gbk::writeLines(m_records + "182420.mxy", {"0299"}));
    } else {
        // The file reads as before, through a link the set's write refuses.
        QVERIFY(QFile::rename(file, moved));
        QVERIFY(QFile::link(moved, file));
    }

    click(report->Command3);
    QVERIFY(Forms::loaded<FrmChengji>());
    QCOMPARE(prompt.questions.size(), 1);
    // The exam's questions and their files are as they were.
    QCOMPARE(ex.QuestionCount, 40);
    for (int i = 1; i <= 40; ++i)
        QCOMPARE(records::codeText(ex.QuestionCode[i]), codes.mid(4 * (i - 1), 4));
    QCOMPARE(fileBytes(ex.TaskFileName), taskFile);
    QCOMPARE(fileBytes(ex.StepFileName), stepFile);

    // So the review of all questions opens on the exam's question 1, with
    // the next question and the selector's forty to go to.
    click(report->Command1);
    FrmTm *bar = Forms::peek<FrmTm>();
    QTRY_VERIFY_WITH_TIMEOUT(bar && !bar->TimerREDO.isEnabled() && !bar->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
    QCOMPARE(ex.CurQuestion, 1);
    QCOMPARE(bar->RtbTMText(),
             questionset::taskText(
                 gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile).value(0)));
    QVERIFY(!bar->RtbTMText().isEmpty());
    QVERIFY(bar->LblBiao->text().contains(QStringLiteral("随1-1(")));
    QVERIFY(bar->CmdGN[1]->isEnabled());
    click(bar->CmdGN[4]);
    QVERIFY(bar->CmTNO[40]->isVisible());
    QCOMPARE(bar->CmTNO[40]->Caption(), QStringLiteral("40"));
}

// A review set that cannot be written is named with its file; the paper is
// not said to have no not-completed questions.
void TstExamWindows::reviewSetThatCannotBeWrittenIsNamed()
{
    startPaper(0);
    FakePrompt prompt;
    ScopedServices scope({.prompt = &prompt});
    setStates({1, 5});
    app().ex.ExamStartTime = QDateTime::currentDateTime();
    FrmChengji *report = Forms::get<FrmChengji>();
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report, testwait::FarAboveLoadMs));
    QVERIFY(report->Command3->isEnabled());
    // Something that is no file stands where the set's step file goes.
    const QString setFile = app().cfg.DataDir + QStringLiteral("288819.mxy");
    QFile::remove(setFile);
    QVERIFY(QDir().mkdir(setFile));
    click(report->Command3);
    QDir(setFile).removeRecursively();
    QVERIFY(Forms::loaded<FrmChengji>());
    QCOMPARE(prompt.questions.size(), 1);
    const QString shown = prompt.questions.first();
    QVERIFY2(shown.contains(QStringLiteral("题目无法准备好")) && shown.contains(setFile),
             qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("没有未完成")), qPrintable(shown));
}

QTEST_MAIN(TstExamWindows)
#include "tst_exam_windows.moc"
