#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmpicture.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "platform/fakes.h"
#include "samplebank/bank.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "exercisefixture.h"
#include "testrecords.h"
#include "testwait.h"

using exercisefixture::click;
using exercisefixture::settled;

// The question bar on the sample bank, driven by clicks on its buttons:
// loading, moving between questions, redo, marks, the selector, guidance,
// the picture, the mini bar and the end of the exercise.
class TstFrmTm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsFirstQuestion();
    void completingUpdatesListAndCaption();
    void nextAndPreviousMoveAndResume();
    void redoRestartsAtStepOne();
    void captionTagFollowsTheList();
    void markAndUnmark();
    void guidanceLastsUntilNextQuestion();
    void selectorPagesOf41();
    void selectorOf40HasOnePage();
    void pictureToggle();
    void pictureIdOutsideDataFolderIsNotRead();
    void missingTaskLineKeepsText();
    void minimiseRestoreAndDrag();
    void focusGoesBackToSimulatedWindow();
    void candidatePanel();
    void endExerciseReturnsHome();
    void unloadRefusedDuringMockExam();
    void barLoadedAfterWindowIsDocked();

private:
    FrmTm *startUnit(int unit, int examMode = 2);
    QString data(const QString &name) const { return m_dir.path() + "/tkdata/" + name + ".mxy"; }
    QString taskText(int unit, int item) const;
    // The number of questions the bank's unit holds, and the bar's caption
    // of its item `item`, done or not.
    int unitSize(int unit) const;
    QString caption(int item, bool done) const;
    // Answers the current click step by clicking its target.
    void answerClickStep();

    QTemporaryDir m_dir;
    platform::FakeWindowHandling m_window;
    platform::FakePrompt m_prompt;
    platform::FakeKeyboardLayouts m_keyboard;
    std::unique_ptr<platform::ScopedServices> m_services;
};

void TstFrmTm::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
}

void TstFrmTm::init()
{
    platform::Services fakes;
    fakes.window = &m_window;
    fakes.prompt = &m_prompt;
    fakes.keyboard = &m_keyboard;
    m_services = std::make_unique<platform::ScopedServices>(fakes);
    m_window.dragged.clear();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    exercise::hooks() = exercise::ExerciseHooks();
}

void TstFrmTm::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_services.reset();
    FrmMain::setScreenSizeOverride(QSize());
    exercise::hooks() = exercise::ExerciseHooks();
}

FrmTm *TstFrmTm::startUnit(int unit, int examMode)
{
    const QStringList tasks =
        gbk::readLines(data(QString::number(288870 + unit)), filelimits::Kind::TaskFile);
    QList<int> codes;
    for (int i = 1; i <= tasks.size(); ++i)
        codes << unit * 100 + i;
    return exercisefixture::startExercise(m_dir.path(), 20 + unit, codes, 20, examMode);
}

// "a a+1 ... b", as the bar lists questions.
static QString numbersFrom(int a, int b)
{
    QStringList n;
    for (int i = a; i <= b; ++i)
        n << QString::number(i);
    return n.join(u' ');
}

int TstFrmTm::unitSize(int unit) const
{
    return int(gbk::readLines(data(QString::number(288870 + unit)), filelimits::Kind::TaskFile)
                   .size());
}

QString TstFrmTm::caption(int item, bool done) const
{
    return QStringLiteral("演示 1单元%1/%2题(%3)")
        .arg(item)
        .arg(unitSize(0))
        .arg(done ? QStringLiteral("已完成") : QStringLiteral("未完成"));
}

QString TstFrmTm::taskText(int unit, int item) const
{
    const QStringList tasks =
        gbk::readLines(data(QString::number(288870 + unit)), filelimits::Kind::TaskFile);
    return questionset::taskText(tasks.value(item - 1));
}

void TstFrmTm::answerClickStep()
{
    FrmMain *f = Forms::get<FrmMain>();
    QCOMPARE(f->record().actionCode(), QStringLiteral("0001"));
    const quint64 gen = f->layoutGeneration();
    QVERIFY(click(f->Label1));
    QVERIFY(f->layoutGeneration() != gen);
}

void TstFrmTm::loadShowsFirstQuestion()
{
    app().ex.QuestionState[1] = 0;
    FrmTm *bar = startUnit(0);
    QVERIFY(bar);
    const auto &ex = app().ex;
    FrmMain *f = Forms::get<FrmMain>();
    // Full size, docked at the window's lower right corner.
    QCOMPARE(bar->Width(), 4980.0);
    QCOMPARE(bar->Height(), 3630.0);
    QCOMPARE(bar->Left() + bar->Width(), f->Left() + f->Width());
    QCOMPARE(bar->Top() + bar->Height(), f->Top() + f->Height());
    QCOMPARE(bar->QWidget::geometry().bottomRight(), f->QWidget::geometry().bottomRight());
    // Question 1 shown, visited, at its first step.
    QCOMPARE(bar->LblBiao->text(), caption(1, false));
    QCOMPARE(bar->RtbTMText(), taskText(0, 1));
    QCOMPARE(bar->RtbTM->toPlainText(), taskText(0, 1));
    QCOMPARE(bar->LblUnit->text(),
             QStringLiteral("未完成的题目 ") + numbersFrom(1, unitSize(0)));
    QCOMPARE(ex.QuestionState[1], 1);
    QCOMPARE(ex.CurStep, 1);
    QCOMPARE(ex.StepProgress[500], 1);
    QCOMPARE(ex.CurStepRecord,
             gbk::readLines(ex.StepFileName, filelimits::Kind::StepFile).value(0));
    QVERIFY(!bar->CmdGN[0]->isEnabled());
    QVERIFY(bar->CmdGN[1]->isEnabled());
    // Clock display and the practice button set.
    QCOMPARE(bar->LblTime->text(), QStringLiteral("剩余50分钟"));
    QCOMPARE(bar->rectOf(bar->LblTimeJD).width, 0.0);
    QCOMPARE(ex.MinutesLeft, 50);
    QVERIFY(bar->TimeKS.isEnabled());
    QCOMPARE(bar->TimeKS.interval(), 60000);
    QVERIFY(bar->PicUnit->isVisible());
    for (int i = 5; i <= 7; ++i)
        QVERIFY2(bar->CmdGN[i]->isVisible(), qPrintable(QString::number(i)));
    for (int i = 8; i <= 10; ++i)
        QVERIFY2(!bar->CmdGN[i]->isVisible(), qPrintable(QString::number(i)));
    QVERIFY(bar->CmdGN[3]->isVisible());
    QVERIFY(!bar->CmdGN[11]->isVisible());
    QVERIFY(!bar->FrmSelect->isVisible());
    QVERIFY(!bar->FrmKSXX->isVisible());
    QVERIFY(!bar->Image2->isVisible());
    QCOMPARE(bar->LblName->text(), QStringLiteral("考生甲"));
    // The list, cut off by its label, reads whole in the tool tip.
    QVERIFY(click(bar->LblUnit));
    QCOMPARE(bar->LblUnit->toolTip(), bar->LblUnit->text());
    QVERIFY(m_window.topmost.contains(bar));
}

void TstFrmTm::completingUpdatesListAndCaption()
{
    FrmTm *bar = startUnit(0);
    QVERIFY(bar);
    answerClickStep();
    QCOMPARE(app().ex.QuestionState[1], 5);
    QCOMPARE(bar->LblBiao->text(), caption(1, true));
    QCOMPARE(bar->LblUnit->text(),
             QStringLiteral("未完成的题目 ") + numbersFrom(2, unitSize(0)));
    QVERIFY(Forms::get<FrmMain>()->LblSuccess->isVisible());
}

void TstFrmTm::nextAndPreviousMoveAndResume()
{
    FrmTm *bar = startUnit(0);
    QVERIFY(bar);
    auto &ex = app().ex;
    FrmMain *f = Forms::get<FrmMain>();
    // Question 1 answered up to its last step, then on to question 2.
    answerClickStep();
    const QString screenOfOne = ex.ScreenNames[1][0];
    QVERIFY(click(bar->CmdGN[1]));
    QCOMPARE(ex.CurQuestion, 2);
    QCOMPARE(bar->RtbTMText(), taskText(0, 2));
    QCOMPARE(bar->LblBiao->text(), caption(2, false));
    QCOMPARE(ex.QuestionState[2], 1);
    QVERIFY(bar->CmdGN[0]->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
    QCOMPARE(ex.CurStepRecord, gbk::readLines(ex.StepFileName, filelimits::Kind::StepFile)
                                   .value(ex.QuestionFirstLine[2] - 1));
    QVERIFY(!f->LblSuccess->isVisible());

    // Back to question 1: it resumes at the step it reached, its screen
    // restored and still completed.
    QVERIFY(click(bar->CmdGN[0]));
    QCOMPARE(ex.CurQuestion, 1);
    QCOMPARE(ex.CurStep, 2);
    QCOMPARE(ex.QuestionState[1], 5);
    QCOMPARE(bar->LblBiao->text(), caption(1, true));
    QVERIFY(!bar->CmdGN[0]->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
    QCOMPARE(f->record().actionCode(), QStringLiteral("9999"));
    QCOMPARE(ex.ScreenNames[1][0], screenOfOne);

    // To the last question: next is disabled there and a click does nothing.
    const int last = unitSize(0);
    for (int q = 2; q <= last; ++q)
        QVERIFY(click(bar->CmdGN[1]));
    QCOMPARE(ex.CurQuestion, last);
    QVERIFY(!bar->CmdGN[1]->isEnabled());
    QVERIFY(click(bar->CmdGN[1]));
    QCOMPARE(ex.CurQuestion, last);
    QCOMPARE(bar->LblBiao->text(), caption(unitSize(0), false));
    for (int q = 1; q <= last; ++q)
        QVERIFY(ex.QuestionState[q] & 1);
}

void TstFrmTm::redoRestartsAtStepOne()
{
    FrmTm *bar = startUnit(0);
    QVERIFY(bar);
    auto &ex = app().ex;
    answerClickStep();
    QCOMPARE(ex.CurStep, 2);
    QVERIFY(click(bar->CmdGN[2]));
    QCOMPARE(ex.StepProgress[1], 1);
    QCOMPARE(ex.CurStep, 1);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
    QCOMPARE(Forms::get<FrmMain>()->record().actionCode(), QStringLiteral("0001"));
    // Still completed, still out of the unfinished list, and the caption
    // says so too.
    QCOMPARE(ex.QuestionState[1], 5);
    QVERIFY(!bar->LblUnit->text().contains(QStringLiteral("题目 1 ")));
    QCOMPARE(bar->LblBiao->text(), caption(1, true));
    // It can be answered again.
    answerClickStep();
}

void TstFrmTm::captionTagFollowsTheList()
{
    // A review set opened from the home page: its questions start open
    // whatever flags an earlier exercise left behind.
    FrmTm *bar = startUnit(0);
    QVERIFY(bar);
    auto &ex = app().ex;
    ex.DoneFlags[2] = QStringLiteral("T");
    ex.DoneFlags[3] = QString();
    for (int q : {2, 3}) {
        QVERIFY(click(bar->CmdGN[1]));
        QCOMPARE(ex.CurQuestion, q);
        QVERIFY(bar->LblUnit->text().contains(QStringLiteral(" %1 ").arg(q)));
        QVERIFY2(bar->LblBiao->text().endsWith(QStringLiteral("(未完成)")),
                 qPrintable(bar->LblBiao->text()));
    }
}

void TstFrmTm::markAndUnmark()
{
    FrmTm *bar = startUnit(0);
    QVERIFY(bar);
    auto &ex = app().ex;
    QVERIFY(click(bar->CmdGN[3]));
    QCOMPARE(ex.QuestionState[1], 3);
    QVERIFY(bar->CmdGN[11]->isVisible());
    QVERIFY(!bar->CmdGN[3]->isVisible());
    // Completing a marked question keeps the mark.
    answerClickStep();
    QCOMPARE(ex.QuestionState[1], 7);
    QVERIFY(click(bar->CmdGN[11]));
    QCOMPARE(ex.QuestionState[1], 5);
    QVERIFY(bar->CmdGN[3]->isVisible());
    QVERIFY(!bar->CmdGN[11]->isVisible());
    // A marked question comes back with the unmark button.
    QVERIFY(click(bar->CmdGN[3]));
    QVERIFY(click(bar->CmdGN[1]));
    QVERIFY(bar->CmdGN[3]->isVisible());
    QVERIFY(click(bar->CmdGN[0]));
    QVERIFY(bar->CmdGN[11]->isVisible());
    QVERIFY(!bar->CmdGN[3]->isVisible());
    QCOMPARE(ex.QuestionState[1], 7);
}

void TstFrmTm::guidanceLastsUntilNextQuestion()
{
    FrmTm *bar = startUnit(0);
    QVERIFY(bar);
    auto &ex = app().ex;
    FrmMain *f = Forms::get<FrmMain>();
    QVERIFY(!f->LHelp->isVisible());
    QVERIFY(click(bar->CmdGN[6]));
    QCOMPARE(ex.ExamMode, 1);
    QVERIFY(f->LHelp->isVisible());
    QVERIFY(f->Shape1->isVisible());
    QVERIFY(f->TimerDisFK.isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!f->TimerDisFK.isEnabled(), testwait::FarAboveLoadMs);
    // Guided mode holds for the next step of this question ...
    answerClickStep();
    QCOMPARE(ex.ExamMode, 1);
    // ... and ends with the next question.
    QVERIFY(click(bar->CmdGN[1]));
    QCOMPARE(ex.ExamMode, 2);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
    QVERIFY(!f->LHelp->isVisible());
}

void TstFrmTm::selectorPagesOf41()
{
    QList<int> codes;
    for (int i = 1; i <= 15; ++i)
        codes << i;
    for (int i = 1; i <= 20; ++i)
        codes << 100 + i;
    for (int i = 1; i <= 6; ++i)
        codes << 200 + i;
    QVERIFY(exercisefixture::composeSet(m_dir.path() + "/tkdata/", 19, codes));
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 19, codes, 9, 2);
    QVERIFY(bar);
    auto &ex = app().ex;
    QCOMPARE(ex.QuestionCount, 41);
    QCOMPARE(bar->LblBiao->text(), QStringLiteral("演示 藏1/41(0101)(未完成)"));
    QCOMPARE(bar->SelectorLastPage, 1);
    QVERIFY(click(bar->CmdGN[3])); // question 1 marked

    QVERIFY(click(bar->CmdGN[4]));
    QVERIFY(bar->FrmSelect->isVisible());
    QVERIFY(bar->CmdSelLast->isVisible());
    QVERIFY(bar->CmdSelNext->isVisible());
    for (int i = 1; i <= 40; ++i) {
        QVERIFY(bar->CmTNO[i]->isVisible());
        QCOMPARE(bar->CmTNO[i]->Caption(), QString::number(i));
    }
    QCOMPARE(bar->CmTNO[1]->Picture(), skin::skinPicture("l01032"));
    QCOMPARE(bar->CmTNO[2]->Picture(), skin::skinPicture("l01030"));
    // Previous on page 0 stays there.
    QVERIFY(click(bar->CmdSelLast));
    QCOMPARE(bar->SelectorPage, 0);
    QCOMPARE(bar->CmTNO[40]->Caption(), QStringLiteral("40"));

    // Page 1 holds question 41 alone; next stays there.
    QVERIFY(click(bar->CmdSelNext));
    QCOMPARE(bar->SelectorPage, 1);
    QCOMPARE(bar->CmTNO[1]->Caption(), QStringLiteral("41"));
    for (int i = 2; i <= 40; ++i)
        QVERIFY(!bar->CmTNO[i]->isVisible());
    QVERIFY(click(bar->CmdSelNext));
    QCOMPARE(bar->SelectorPage, 1);
    QCOMPARE(bar->CmTNO[1]->Caption(), QStringLiteral("41"));

    // Picking it loads question 41 and closes the selector.
    QVERIFY(click(bar->CmTNO[1]));
    QVERIFY(!bar->FrmSelect->isVisible());
    QCOMPARE(ex.CurQuestion, 41);
    QCOMPARE(bar->RtbTMText(), taskText(2, 6));
    QCOMPARE(bar->LblBiao->text(), QStringLiteral("演示 藏41/41(0306)(未完成)"));
    QVERIFY(!bar->CmdGN[1]->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);
    QCOMPARE(ex.CurStepRecord, gbk::readLines(ex.StepFileName, filelimits::Kind::StepFile)
                                   .value(ex.QuestionFirstLine[41] - 1));

    // The selector opens again on the page shown last, now with 41 visited.
    QVERIFY(click(bar->CmdGN[4]));
    QCOMPARE(bar->SelectorPage, 1);
    QCOMPARE(bar->CmTNO[1]->Caption(), QStringLiteral("41"));
    QCOMPARE(bar->CmTNO[1]->Picture(), skin::skinPicture("l01031"));
    QVERIFY(click(bar->CmdSelLast));
    QCOMPARE(bar->CmTNO[1]->Caption(), QStringLiteral("1"));
    QVERIFY(bar->CmTNO[40]->isVisible());
    // The close button leaves the question as it was.
    QVERIFY(click(bar->CmdSelFH));
    QVERIFY(!bar->FrmSelect->isVisible());
    QCOMPARE(ex.CurQuestion, 41);

    // Left on page 1, then the set shrinks (a review set on the same bar):
    // the selector shows the set's only page, no buttons past its end.
    QVERIFY(click(bar->CmdGN[4]));
    QVERIFY(click(bar->CmdSelNext));
    QVERIFY(click(bar->CmdSelFH));
    ex.QuestionCount = 5;
    QVERIFY(click(bar->CmdGN[4]));
    QCOMPARE(bar->SelectorPage, 0);
    QCOMPARE(bar->CmTNO[5]->Caption(), QStringLiteral("5"));
    QVERIFY(bar->CmTNO[5]->isVisible());
    QVERIFY(!bar->CmTNO[6]->isVisible());
    QVERIFY(!bar->CmdSelNext->isVisible());
}

void TstFrmTm::selectorOf40HasOnePage()
{
    QList<int> codes;
    for (int i = 1; i <= 20; ++i)
        codes << 100 + i;
    for (int i = 1; i <= 15; ++i)
        codes << i;
    for (int i = 1; i <= 5; ++i)
        codes << 200 + i;
    QVERIFY(exercisefixture::composeSet(m_dir.path() + "/tkdata/", 18, codes));
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 18, codes, 12, 2);
    QVERIFY(bar);
    QCOMPARE(bar->LblBiao->text(), QStringLiteral("演示 复1/40(0201)(未完成)"));
    QVERIFY(click(bar->CmdGN[4]));
    QVERIFY(!bar->CmdSelLast->isVisible());
    QVERIFY(!bar->CmdSelNext->isVisible());
    for (int i = 1; i <= 40; ++i)
        QVERIFY(bar->CmTNO[i]->isVisible());
    QVERIFY(click(bar->CmTNO[40]));
    QCOMPARE(app().ex.CurQuestion, 40);
    QCOMPARE(bar->RtbTMText(), taskText(2, 5));
}

void TstFrmTm::pictureToggle()
{
    // Question 2 of a set carries a picture of 300 x 200 pixels.
    QVERIFY(exercisefixture::composeSet(m_dir.path() + "/tkdata/", 17, {1, 2, 3}));
    QStringList tasks = gbk::readLines(data("288867"), filelimits::Kind::TaskFile);
    tasks[1] = tasks[1].left(6) + QStringLiteral("picture777001看图|再操作");
    QVERIFY(gbk::writeLines(data("288867"), tasks));
    QVERIFY(writePng(data("777001"), QSize(300, 200), Qt::blue));
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 17, {1, 2, 3}, 2, 2);
    QVERIFY(bar);
    QVERIFY(!bar->Image2->isVisible());

    QVERIFY(click(bar->CmdGN[1]));
    QVERIFY(bar->Image2->isVisible());
    QCOMPARE(bar->Image2->Caption(), QStringLiteral("显示图片"));
    // The text of a picture question is shown as stored.
    QCOMPARE(bar->RtbTMText(), QStringLiteral("看图|再操作"));
    FrmPicture *picture = Forms::get<FrmPicture>();
    QVERIFY(!picture->isVisible());

    QVERIFY(click(bar->Image2));
    QVERIFY(picture->isVisible());
    QCOMPARE(bar->Image2->Caption(), QStringLiteral("隐藏图片"));
    // Fitted with a frame of 4 pixels and centred on the screen's free area.
    QTRY_COMPARE_WITH_TIMEOUT(picture->size(), QSize(308, 208), testwait::FarAboveLoadMs);
    const QRect area = picture->screen()->availableGeometry();
    QCOMPARE(picture->geometry().center(), area.center());
    QVERIFY(m_window.topmost.contains(picture));

    // The left button drags the picture window, the right one does not.
    const QPoint onPicture = picture->Image1->geometry().center();
    QTest::mousePress(picture, Qt::RightButton, Qt::NoModifier, onPicture);
    QTest::mouseRelease(picture, Qt::RightButton, Qt::NoModifier, onPicture);
    QVERIFY(!m_window.dragged.contains(picture));
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, onPicture);
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, onPicture);
    QVERIFY(m_window.dragged.contains(picture));

    QVERIFY(click(bar->Image2));
    QVERIFY(!picture->isVisible());
    QCOMPARE(bar->Image2->Caption(), QStringLiteral("显示图片"));

    // The demonstration closes the picture at once, before it takes over.
    QVERIFY(click(bar->Image2));
    QVERIFY(picture->isVisible());
    QVERIFY(click(bar->CmdGN[7]));
    QVERIFY(!picture->isVisible());
    QCOMPARE(bar->Image2->Caption(), QStringLiteral("显示图片"));
    QTRY_VERIFY_WITH_TIMEOUT(!app().ex.YanShiMode && settled(), testwait::FarAboveLoadMs);

    // Moving on hides the window and the button.
    QVERIFY(click(bar->Image2));
    QVERIFY(picture->isVisible());
    QVERIFY(click(bar->CmdGN[1]));
    QVERIFY(!picture->isVisible());
    QVERIFY(!bar->Image2->isVisible());
    QCOMPARE(bar->RtbTMText(), taskText(0, 3));
}

void TstFrmTm::pictureIdOutsideDataFolderIsNotRead()
{
    QVERIFY(exercisefixture::composeSet(m_dir.path() + "/tkdata/", 16, {1, 2}));
    QStringList tasks = gbk::readLines(data("288866"), filelimits::Kind::TaskFile);
    tasks[0] = tasks[0].left(6) + QStringLiteral("picture777001一");
    tasks[1] = tasks[1].left(6) + QStringLiteral("picture../ab1二");
    QVERIFY(gbk::writeLines(data("288866"), tasks));
    QVERIFY(writePng(data("777001"), QSize(30, 20), Qt::blue));
    QVERIFY(writePng(m_dir.path() + "/ab1.mxy", QSize(50, 50), Qt::red));
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 16, {1, 2}, 2, 2);
    QVERIFY(bar);
    FrmPicture *picture = Forms::get<FrmPicture>();
    QCOMPARE(picture->Image1->size(), QSize(30, 20));
    QVERIFY(click(bar->CmdGN[1]));
    QCOMPARE(bar->RtbTMText(), QStringLiteral("二"));
    // The picture stays that of the last question with one.
    QCOMPARE(picture->Image1->size(), QSize(30, 20));
}

void TstFrmTm::missingTaskLineKeepsText()
{
    // The task file lost its third line after the set was opened.
    QVERIFY(exercisefixture::composeSet(m_dir.path() + "/tkdata/", 15, {1, 2, 3}));
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 15, {1, 2, 3}, 2, 2);
    QVERIFY(bar);
    QStringList tasks = gbk::readLines(data("288865"), filelimits::Kind::TaskFile);
    QVERIFY(gbk::writeLines(data("288865"), tasks.mid(0, 2)));
    QVERIFY(click(bar->CmdGN[1]));
    QCOMPARE(bar->RtbTMText(), taskText(0, 2));
    QVERIFY(click(bar->CmdGN[1]));
    QCOMPARE(app().ex.CurQuestion, 3);
    QCOMPARE(bar->RtbTMText(), taskText(0, 2));
    QCOMPARE(bar->LblBiao->text(), QStringLiteral("演示 错18-3/3(0103)(未完成)"));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), testwait::FarAboveLoadMs);

    // A question number outside the set changes nothing it shows.
    app().ex.CurQuestion = 9;
    bar->TimerREDO.switchOn();
    QTRY_VERIFY_WITH_TIMEOUT(!bar->TimerREDO.isEnabled(), testwait::FarAboveLoadMs);
    QCOMPARE(bar->LblBiao->text(), QStringLiteral("演示 错18-3/3(0103)(未完成)"));
    QVERIFY(settled());
}

void TstFrmTm::minimiseRestoreAndDrag()
{
    FrmTm *bar = startUnit(1);
    QVERIFY(bar);
    FrmMain *f = Forms::get<FrmMain>();
    // Dragged elsewhere, then minimised: the mini bar sits at the window's
    // lower left corner.
    bar->move(600, 600);
    QVERIFY(click(bar->LblZXH));
    QCOMPARE(bar->Width(), 810.0);
    QCOMPARE(bar->Height(), 870.0);
    QCOMPARE(bar->Left(), f->Left());
    QCOMPARE(bar->Top() + bar->Height(), f->Top() + f->Height());
    QVERIFY(bar->FrmZXH->isVisible());
    QCOMPARE(bar->size(), QSize(54, 58));

    // The restore area shows a border while the pointer is over it.
    QTest::mouseMove(bar->windowHandle(), QPoint(2, 2));
    QTest::mouseMove(bar->windowHandle(), bar->Command2->geometry().center());
    QTRY_COMPARE_WITH_TIMEOUT(bar->Command2->frameShape(), QFrame::Box, testwait::FarAboveLoadMs);
    // Off it onto the mini bar's own background: the border goes.
    const QPoint background(2, bar->height() - 4);
    QCOMPARE(bar->childAt(background), bar->FrmZXH);
    QTest::mouseMove(bar->windowHandle(), background);
    QTRY_COMPARE_WITH_TIMEOUT(bar->Command2->frameShape(), QFrame::NoFrame,
                              testwait::FarAboveLoadMs);
    QVERIFY(click(bar->Command2));
    QCOMPARE(bar->Width(), 4980.0);
    QCOMPARE(bar->Height(), 3630.0);
    QCOMPARE(bar->Left() + bar->Width(), f->Left() + f->Width());
    QCOMPARE(bar->Top() + bar->Height(), f->Top() + f->Height());
    QVERIFY(!bar->FrmZXH->isVisible());

    // The title strip drags with the left button only.
    const QPoint strip(20, 10);
    QCOMPARE(bar->childAt(strip), bar->lblMove);
    QTest::mousePress(bar->lblMove, Qt::RightButton, Qt::NoModifier, strip);
    QTest::mouseRelease(bar->lblMove, Qt::RightButton, Qt::NoModifier, strip);
    QVERIFY(m_window.dragged.isEmpty());
    QTest::mousePress(bar->lblMove, Qt::LeftButton, Qt::NoModifier, strip);
    QTest::mouseRelease(bar->lblMove, Qt::LeftButton, Qt::NoModifier, strip);
    QCOMPARE(m_window.dragged, QList<QWidget *>{bar});
    // The close button of the strip does nothing.
    QVERIFY(click(bar->LblClose));
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->Width(), 4980.0);
}

void TstFrmTm::focusGoesBackToSimulatedWindow()
{
    FrmTm *bar = startUnit(0);
    QVERIFY(bar);
    FrmMain *f = Forms::get<FrmMain>();
    f->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(f->isMinimized(), testwait::FarAboveLoadMs);
    QTest::mouseClick(bar->RtbTM->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTRY_VERIFY_WITH_TIMEOUT(!f->isMinimized(), testwait::FarAboveLoadMs);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), f->window(),
                              testwait::FarAboveLoadMs);
    // The bar never takes the keyboard (it is no window to switch to): asked
    // to, it leaves it with the simulated window; a key sent to it all the
    // same ends there too.
    bar->activateWindow();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), f->window());
    QTest::keyClick(bar->RtbTM, Qt::Key_A);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), f->window(),
                              testwait::FarAboveLoadMs);
}

void TstFrmTm::candidatePanel()
{
    FrmTm *bar = startUnit(0);
    QVERIFY(bar);
    // The panel's button is of the exam set: shown here through its command.
    bar->CmdGN_Click(9);
    QVERIFY(bar->FrmKSXX->isVisible());
    QCOMPARE(bar->KsName1->text(), QStringLiteral("考生甲"));
    QCOMPARE(bar->KsKM1->text(), QStringLiteral("演示文稿"));
    QCOMPARE(bar->Label1[5]->text(), QStringLiteral("身份证号："));
    QVERIFY(click(bar->CmdKSFH));
    QVERIFY(!bar->FrmKSXX->isVisible());
}

void TstFrmTm::endExerciseReturnsHome()
{
    QList<int> returned;
    exercise::hooks().showHomePage = [&returned](int button) { returned << button; };
    FrmTm *bar = startUnit(2);
    QVERIFY(bar);
    QVERIFY(click(bar->CmdGN[5]));
    QCOMPARE(returned, QList<int>{16});
    QCOMPARE(app().ReturnButton, 16);
    QCOMPARE(app().ex.BarCloseAllowed, -1);
    QVERIFY(!Forms::loaded<FrmTm>());
    QVERIFY(!Forms::loaded<FrmMain>());
    QVERIFY(!bar->isVisible());
    QVERIFY(!bar->TimeKS.isEnabled());
    QVERIFY(!Forms::get<FrmPicture>()->isVisible());
}

void TstFrmTm::unloadRefusedDuringMockExam()
{
    QList<int> codes;
    for (int i = 1; i <= unitSize(0); ++i)
        codes << i;
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 20, codes, 20, 2);
    QVERIFY(bar);
    app().ex.BarCloseAllowed = 0;
    QVERIFY(!Forms::unload<FrmTm>());
    // A close request from the window system is ignored too.
    QVERIFY(!bar->close());
    QVERIFY(bar->isVisible());
    QCOMPARE(Forms::peek<FrmTm>(), bar);
    QVERIFY(bar->TimeKS.isEnabled());
}

void TstFrmTm::barLoadedAfterWindowIsDocked()
{
    // The window first, then the bar: the bar docks itself.
    resetAppState();
    app().cfg.ProgramDir = m_dir.path();
    app().cfg.DataDir = m_dir.path() + "/tkdata/";
    QVERIFY(questionset::openUnit(app().cfg.DataDir, 0) > 0);
    FrmMain::setScreenSizeOverride(QSize(1024, 768));
    FrmMain *f = Forms::get<FrmMain>();
    FrmTm *bar = Forms::get<FrmTm>();
    QCOMPARE(bar->Left() + bar->Width(), f->Left() + f->Width());
    QCOMPARE(bar->Top() + bar->Height(), f->Top() + f->Height());
}

QTEST_MAIN(TstFrmTm)
#include "tst_frmtm.moc"
