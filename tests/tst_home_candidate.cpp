// A candidate on the sample bank, through real mouse events only: the
// program starts on its splash and shows the home page; the candidate goes
// through the panels, the help pages and the about box, starts practices and
// exams from the home page and comes back to it.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/frmchengji.h"
#include "exercise/frmend.h"
#include "exercise/frmlogon.h"
#include "exercise/frmtm.h"
#include "exercisefixture.h"
#include "openingwatch.h"
#include "shownwatch.h"
#include "home/frmabout.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/homestate.h"
#include "platform/fakes.h"
#include "samplebank/bank.h"
#include "testwait.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

class TstHomeCandidate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsOnTheSplashThenTheHomePage();
    void goesThroughThePanels();
    void practisesAUnitAndComesBack();
    void takesAFixedPaperAndComesBack();
    void reviewsThePapersWrongQuestions();
    void takesANewRandomPaperAndDeletesIt();
    void practisesBookmarkedQuestions();
    void reviewsWrongQuestions();
    void readsEveryHelpPageAndTheAboutBox();
    void everyWindowShownIsDeafToTheGestureThatOpenedIt();

private:
    // The bar has loaded its question and the button set is chosen.
    void waitForBar();
    // Ends a practice with the bar's end button; waits for the home page.
    void endPractice();
    // Logs on to a mock exam, answers question 1 (when told), hands in, and
    // goes home from the score report.
    void takeExam(bool answerFirst);
    void waitForHome();
    // Clicks a visible widget of the home page the way a candidate does.
    void click(QWidget *w);
    // Answers the next box of the program's own with its confirm or cancel
    // button, once it shows; the about box with its confirm button.
    void answerWhenShown(bool confirm);
    void saveShot(const QString &name);
    QString records(const QString &name) const
    {
        return m_dir.path() + QStringLiteral("/ksdata/") + name + QStringLiteral(".mxy");
    }

    QTemporaryDir m_dir;
    platform::FakeSingleInstance m_instance;
    platform::FakeRegistry m_registry; // a first run's program information
    platform::FakeShell m_shell;
    platform::FakePrompt m_prompt;
    std::unique_ptr<platform::ScopedServices> m_services;
    // The home page is unloaded while an exercise runs: a pointer that
    // outlives it reads null, never a freed page.
    QPointer<FrmFengmian> m_page;
    QStringList m_answered;
    // Watches every window the candidate meets, from the splash on.
    OpeningGestureWatch m_openings;
};

void TstHomeCandidate::initTestCase()
{
    // The installation the build wrote, copied: the candidate's records and
    // the composed sets are written into the copy. The drawn pictures are
    // only read and stay shared.
    const QString bin = qEnvironmentVariable("EXAMSIM_BIN_DIR");
    QVERIFY2(QFile::exists(bin + "/ver.txt"), "no installation in EXAMSIM_BIN_DIR");
    QDir src(bin);
    for (const QString &name : src.entryList(QDir::Files))
        if (name == "ver.txt" || name == "sMenu.sys" || name.endsWith(".CUR"))
            QVERIFY(QFile::copy(src.filePath(name), m_dir.filePath(name)));
    QVERIFY(QDir(m_dir.path()).mkpath("tkdata"));
    QVERIFY(QDir(m_dir.path()).mkpath("ksdata"));
    QDir data(src.filePath("tkdata"));
    for (const QString &name : data.entryList(QDir::Files))
        QVERIFY(QFile::copy(data.filePath(name), m_dir.filePath("tkdata/" + name)));
    // A candidate who has done nothing yet: the home page creates the empty
    // records; the advertisement comes with the bank.
    QVERIFY(QFile::copy(src.filePath("ksdata/170100.mxy"), records("170100")));
    QVERIFY(QFile::link(src.filePath("examdata"), m_dir.filePath("examdata")));

    exercisefixture::quietRaiseNotices();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    platform::Services s;
    s.instance = &m_instance;
    s.shell = &m_shell;
    s.prompt = &m_prompt;
    s.registry = &m_registry;
    m_services = std::make_unique<platform::ScopedServices>(s);
    home::setEndHandler([](int) {});
    resetAppState();
    home::resetModule();
    app().cfg.ProgramDir = m_dir.path();
    // Reports of the start-up and the first build are written nowhere in the
    // program (its log is named after them); here they would land in this
    // file.
    app().cfg.LogFilePath = records("startlog");
}

void TstHomeCandidate::cleanupTestCase()
{
    FrmMain::setScreenSizeOverride(QSize());
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home::setEndHandler({});
    m_services.reset();
}

void TstHomeCandidate::click(QWidget *w)
{
    const int index = m_page
                          ? int(std::find(m_page->ClickBotn.begin(), m_page->ClickBotn.end(), w) -
                                m_page->ClickBotn.begin())
                          : -1;
    const QString name = QStringLiteral("button %1").arg(index);
    QVERIFY2(w->isVisible(), qPrintable(name + " is not visible"));
    QVERIFY2(w->isEnabled(), qPrintable(name + " is not enabled"));
    QWidget *top = w->window();
    const QPoint at = w->mapTo(top, w->rect().center());
    // Nothing lies over the widget where it is clicked.
    QCOMPARE(top->childAt(at), w);
    QTest::mouseClick(w, Qt::LeftButton);
}

void TstHomeCandidate::answerWhenShown(bool confirm)
{
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer, confirm] {
        if (FrmYQMSGBOX *box = Forms::peek<FrmYQMSGBOX>(); box && box->isVisible()) {
            timer->deleteLater();
            timer->stop();
            m_answered.append(box->LblTitle->text() + u'|' + box->LblPrompt->text());
            QTest::mouseClick(box->LblClick[confirm ? 1 : 0], Qt::LeftButton);
        } else if (FrmAbout *about = Forms::peek<FrmAbout>(); about && about->isVisible()) {
            timer->deleteLater();
            timer->stop();
            m_answered.append(about->windowTitle());
            saveShot("about");
            QTest::mouseClick(about->LblClick[1], Qt::LeftButton);
        }
    });
    timer->start(10);
}

void TstHomeCandidate::saveShot(const QString &name)
{
    // EXAMSIM_SHOTS names a folder that collects pictures of what the
    // candidate saw, to look at by hand.
    const QString dir = qEnvironmentVariable("EXAMSIM_SHOTS");
    if (dir.isEmpty())
        return;
    QWidget *w = Forms::peek<FrmAbout>() && name == "about"
                     ? static_cast<QWidget *>(Forms::peek<FrmAbout>())
                     : static_cast<QWidget *>(m_page);
    if (w)
        w->grab().save(dir + u'/' + name + ".png");
}

void TstHomeCandidate::startsOnTheSplashThenTheHomePage()
{
    FrmStart *start = Forms::get<FrmStart>();
    start->show();
    QVERIFY(start->isVisible());
    QCOMPARE(start->Label1->text(), QString("正在启动演示文稿模块练习，请稍候..."));
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmFengmian>() &&
                                 Forms::peek<FrmFengmian>()->isVisible(),
                             testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmStart>(), testwait::FarAboveLoadMs);
    m_page = Forms::peek<FrmFengmian>();
    QVERIFY(QTest::qWaitForWindowExposed(m_page, testwait::FarAboveLoadMs));
    // Nothing of the sample bank is missing: no error was reported.
    QVERIFY2(!QFile::exists(records("startlog")),
             qPrintable(gbk::readLines(records("startlog"), filelimits::Kind::Record).join("\n")));
    QVERIFY(m_page->LblInfo[0]->text().startsWith("题库版本：V"));
    saveShot("start");
}

void TstHomeCandidate::goesThroughThePanels()
{
    QVERIFY(m_page);
    click(m_page->ClickBotn[4]); // units tile
    QVERIFY(m_page->PicTiKu->isVisible());
    QVERIFY(m_page->CurUnit >= 0); // the panel chose a unit on its own
    saveShot("units");
    click(m_page->ClickBotn[52]); // third unit
    QCOMPARE(m_page->CurUnit, 2);
    QVERIFY(m_page->LblUnitDQCAP[1]->text().startsWith("第3单元 "));
    // A page holds ten units' rows; the bank's eleventh and later units lie
    // on the second page, behind its tab.
    const int last = samplebank::UnitCount - 1;
    QVERIFY(last >= 10);
    QVERIFY(m_page->ClickBotn[59]->isVisible());
    QVERIFY(!m_page->ClickBotn[60]->isVisible());
    click(m_page->ClickBotn[48]); // the second page's tab
    // The page opens on its first unit, its rows in place of the first
    // page's, and no row past the bank's last unit.
    QCOMPARE(m_page->CurUnit, 10);
    QVERIFY(m_page->LblUnitDQCAP[1]->text().startsWith("第11单元 "));
    QVERIFY(!m_page->ClickBotn[50]->isVisible());
    QVERIFY(m_page->ClickBotn[50 + last]->isVisible());
    QVERIFY(!m_page->ClickBotn[50 + last + 1]->isVisible());
    saveShot("units-second-page");
    // Every unit of the bank has its row, the last one too: named as the
    // bank names it, with as many questions as its task file holds, none
    // of them learned yet.
    if (last != 10)
        click(m_page->ClickBotn[50 + last]);
    QCOMPARE(m_page->CurUnit, last);
    QCOMPARE(m_page->LblUnitDQCAP[1]->text(),
             QString("第%1单元 %2").arg(last + 1).arg(samplebank::units().value(last).title));
    QStringList tasks;
    QVERIFY(gbk::readLines(m_dir.filePath(QString("tkdata/%1.mxy").arg(288870 + last)),
                           filelimits::Kind::TaskFile, &tasks));
    QCOMPARE(m_page->LblUnitDQCAP[2]->text(), QString("%1题").arg(tasks.size()));
    QCOMPARE(m_page->LblUnitDQCAP[3]->text(), QString("0题"));
    saveShot("units-last");
    // Back to the first page with its own tab.
    click(m_page->ClickBotn[47]);
    QCOMPARE(m_page->CurUnit, 0);
    QVERIFY(m_page->ClickBotn[52]->isVisible());
    QVERIFY(!m_page->ClickBotn[50 + last]->isVisible());
    click(m_page->ClickBotn[49]); // overview
    QCOMPARE(m_page->LblUnitDQCAP[1]->text(), QString("所有题库中题目"));
    // Start with no unit chosen: the program's own box says what to do.
    answerWhenShown(true);
    click(m_page->ClickBotn[20]);
    QVERIFY(m_answered.last().startsWith("单元练习|"));
    click(m_page->ClickBotn[17]); // papers tab
    QVERIFY(m_page->PicKaCH->isVisible());
    QVERIFY(m_page->ImgShiJuan[0]->isVisible());
    saveShot("papers");
    click(m_page->ClickBotn[29]); // mock papers
    QVERIFY(m_page->ImgShiJuan[4]->isVisible());
    QVERIFY(!m_page->ImgShiJuan[0]->isVisible());
    click(m_page->ClickBotn[31]); // saved random papers: none yet
    QVERIFY(m_page->LblNoHis->isVisible());
    click(m_page->ClickBotn[30]);
    QVERIFY(m_page->ClickBotn[21]->isVisible());
    click(m_page->ClickBotn[18]); // bookmarks
    QVERIFY(m_page->PicBiaoZhi->isVisible());
    QCOMPARE(m_page->LblBiaoZhiWei->text(), QString("0"));
    answerWhenShown(true);
    click(m_page->ClickBotn[22]);
    QCOMPARE(m_answered.last(), QString("收藏题目练习|\r\n\r\n\r\n您还没有已收藏题目！"));
    click(m_page->ClickBotn[19]); // wrong questions
    QVERIFY(m_page->PicCuoTi->isVisible());
    saveShot("wrong");
    click(m_page->ClickBotn[15]); // back to the start page
    QVERIFY(!m_page->PicTop->isVisible());
    QVERIFY(m_page->ClickBotn[5]->isVisible());
}

void TstHomeCandidate::readsEveryHelpPageAndTheAboutBox()
{
    QVERIFY(m_page);
    if (m_page->PicTop->isVisible())
        click(m_page->ClickBotn[15]);
    click(m_page->ClickBotn[11]);
    QVERIFY(m_page->PicHelp->isVisible());
    const QStringList titles = {"软件介绍", "备考指南", "考试大纲", "答题技巧", "常见问题"};
    QCOMPARE(m_page->LlbHelpCAP->text(), titles[0]);
    for (int i = 33; i <= 36; ++i) {
        click(m_page->ClickBotn[i]);
        QCOMPARE(m_page->LlbHelpCAP->text(), titles[i - 32]);
        // The page shows its own heading, from the bank's file.
        QVERIFY2(m_page->WebHelpCON->toPlainText().contains(titles[i - 32]),
                 qPrintable(m_page->WebHelpCON->toPlainText()));
    }
    saveShot("help");
    click(m_page->ClickBotn[32]);
    QCOMPARE(m_page->LlbHelpCAP->text(), titles[0]);
    // The about box from the version label at the foot of the page.
    click(m_page->ClickBotn[15]);
    answerWhenShown(true);
    click(m_page->LblInfo[0]);
    QCOMPARE(m_answered.last(), app().cfg.AppTitle);
    QVERIFY(!Forms::loaded<FrmAbout>() || !Forms::peek<FrmAbout>()->isVisible());
}

void TstHomeCandidate::waitForBar()
{
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmFengmian>(), testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmTm>() && Forms::peek<FrmTm>()->isVisible(),
                             testwait::FarAboveLoadMs);
    FrmTm *bar = Forms::peek<FrmTm>();
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled() && !bar->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
}

void TstHomeCandidate::waitForHome()
{
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmFengmian>() &&
                                 Forms::peek<FrmFengmian>()->isVisible(),
                             testwait::FarAboveLoadMs);
    m_page = Forms::peek<FrmFengmian>();
    // The return command has run (or there is none).
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->TimFH.isEnabled(), testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmTm>() || !Forms::peek<FrmTm>()->isVisible(),
                             testwait::FarAboveLoadMs);
}

void TstHomeCandidate::endPractice()
{
    FrmTm *bar = Forms::peek<FrmTm>();
    QVERIFY(bar);
    QVERIFY(exercisefixture::click(bar->CmdGN[5]));
    waitForHome();
}

void TstHomeCandidate::takeExam(bool answerFirst)
{
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmLogon>() && Forms::peek<FrmLogon>()->isVisible(),
                             testwait::FarAboveLoadMs);
    FrmLogon *logon = Forms::peek<FrmLogon>();
    QVERIFY(!Forms::loaded<FrmFengmian>());
    QTRY_VERIFY_WITH_TIMEOUT(logon->CmdLog->isVisible(), testwait::FarAboveLoadMs);
    QVERIFY(exercisefixture::click(logon->CmdLog));
    waitForBar();
    FrmTm *bar = Forms::peek<FrmTm>();
    QVERIFY(bar->CmdGN[8]->isVisible()); // the exam's button set
    if (answerFirst)
        QVERIFY(exercisefixture::answerAsCandidate());
    whenShown<FrmEnd1>(this, [this](FrmEnd1 *d) {
        whenShown<FrmEnd2>(this, [](FrmEnd2 *d2) { exercisefixture::click(d2->Command1); });
        exercisefixture::click(d->Command1);
    });
    QVERIFY(exercisefixture::click(bar->CmdGN[8]));
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmChengji>() && Forms::peek<FrmChengji>()->isVisible(),
                             testwait::FarAboveLoadMs);
    FrmChengji *report = Forms::peek<FrmChengji>();
    QVERIFY2(report->Label1->text().endsWith(answerFirst ? "：2.5分" : "：0分"),
             qPrintable(report->Label1->text()));
    QVERIFY(exercisefixture::click(report->Command2));
    waitForHome();
}

void TstHomeCandidate::practisesAUnitAndComesBack()
{
    QVERIFY(m_page);
    click(m_page->ClickBotn[4]);
    // The panel opens on unit 1, of which nothing is learned yet.
    QCOMPARE(m_page->CurUnit, 0);
    QVERIFY(!m_page->ClickBotn[50]->isEnabled());
    QCOMPARE(m_page->LblUnitDQCAP[3]->text(), QString("0题"));
    click(m_page->ClickBotn[20]);
    waitForBar();
    QCOMPARE(app().ex.ExerciseMode, 20);
    // Question 1 bookmarked, then answered.
    FrmTm *bar = Forms::peek<FrmTm>();
    QVERIFY(exercisefixture::click(bar->CmdGN[3]));
    QCOMPARE(app().ex.QuestionState[1] & 2, 2);
    QVERIFY(exercisefixture::answerAsCandidate());
    endPractice();
    // Back on the units panel, unit 1 chosen again (most of it is open):
    // one question learned now.
    QVERIFY(m_page->PicTiKu->isVisible());
    QCOMPARE(m_page->CurUnit, 0);
    QCOMPARE(m_page->LblUnitDQCAP[3]->text(), QString("1题"));
    QVERIFY(gbk::readLines(records("288893"), filelimits::Kind::Record).value(0).startsWith("TF"));
    saveShot("units-after");
}

void TstHomeCandidate::takesAFixedPaperAndComesBack()
{
    QVERIFY(m_page);
    click(m_page->ClickBotn[17]);
    QVERIFY(m_page->ImgShiJuan[0]->isVisible());
    QCOMPARE(m_page->LblShiJuanTime[0]->text(), QString("最后考试时间：您还未考试！"));
    click(m_page->ClickBotn[70]);
    takeExam(true);
    if (QTest::currentTestFailed())
        return;
    // Back on the papers panel with the paper's new figures.
    QVERIFY(m_page->PicKaCH->isVisible());
    QVERIFY(m_page->ImgShiJuan[0]->isVisible());
    QVERIFY(m_page->LblShiJuanTime[0]->text().startsWith("最后考试时间：20"));
    QCOMPARE(m_page->LblShiJuanScore[0]->text(), QString("2.5"));
    QCOMPARE(m_page->LblShiJuanCuoTi[0]->text(), QString("(39)"));
    saveShot("papers-after");
}

void TstHomeCandidate::reviewsThePapersWrongQuestions()
{
    QVERIFY(m_page);
    click(m_page->LblShiJuanCCC[0]);
    waitForBar();
    QCOMPARE(app().ex.ExerciseMode, 2);
    QCOMPARE(app().ex.QuestionCount, 39);
    // Every question of the review is open: the bar's tag says so as its
    // unfinished list does.
    FrmTm *bar = Forms::peek<FrmTm>();
    QVERIFY2(bar->LblBiao->text().endsWith("(未完成)"), qPrintable(bar->LblBiao->text()));
    QVERIFY(bar->LblUnit->text().startsWith("未完成的题目 1 2 "));
    // The end asks whether answered questions leave the list: nothing was
    // answered, the stand-in says no. No panel is replayed.
    endPractice();
    QVERIFY(!m_page->PicTop->isVisible());
    QCOMPARE(m_page->LblShiJuanCuoTi[0]->text(), QString("(39)"));
}

void TstHomeCandidate::takesANewRandomPaperAndDeletesIt()
{
    QVERIFY(m_page);
    click(m_page->ClickBotn[5]);
    click(m_page->ClickBotn[30]);
    click(m_page->ClickBotn[21]);
    takeExam(false);
    if (QTest::currentTestFailed())
        return;
    click(m_page->ClickBotn[31]);
    QVERIFY(m_page->ImgShiJuan[20]->isVisible());
    QVERIFY(!m_page->ImgShiJuan[21]->isVisible());
    QVERIFY(m_page->LblShiJuanTime[20]->text().startsWith("最后考试时间：20"));
    QCOMPARE(m_page->LblShiJuanCuoTi[20]->text(), QString("(40)"));
    answerWhenShown(true);
    click(m_page->LblShiJuanDel[20]);
    QCOMPARE(m_answered.last(), QString("删除试卷|\r\n\r\n\r\n您确实要删除本套随机试题吗？"));
    QCOMPARE(m_page->RandomPaperCount, 0);
    // The page was rebuilt where it stood: the papers panel, on the sprint
    // papers again.
    QVERIFY(m_page->PicKaCH->isVisible());
    QVERIFY(!m_page->ClickBotn[28]->isEnabled());
    click(m_page->ClickBotn[31]);
    QVERIFY(!m_page->ImgShiJuan[20]->isVisible());
    QVERIFY(m_page->LblNoHis->isVisible());
}

void TstHomeCandidate::practisesBookmarkedQuestions()
{
    QVERIFY(m_page);
    click(m_page->ClickBotn[18]);
    const int before = m_page->LblBiaoZhiWei->text().toInt();
    QVERIFY(before >= 1); // question 1 of unit 1, marked in the unit practice
    click(m_page->ClickBotn[22]);
    waitForBar();
    QCOMPARE(app().ex.ExerciseMode, 10);
    QVERIFY(exercisefixture::answerAsCandidate());
    endPractice();
    // Back on the bookmarks panel: the practised question is reviewed.
    QVERIFY(m_page->PicBiaoZhi->isVisible());
    QCOMPARE(m_page->LblBiaoZhiYI->text(), QString("1"));
    QCOMPARE(m_page->LblBiaoZhiWei->text().toInt(), before - 1);
}

void TstHomeCandidate::reviewsWrongQuestions()
{
    QVERIFY(m_page);
    click(m_page->ClickBotn[19]);
    QVERIFY(m_page->LblCuoTiWei->text().toInt() >= 39);
    const int before = m_page->LblCuoTiWei->text().toInt();
    click(m_page->ClickBotn[24]);
    waitForBar();
    QCOMPARE(app().ex.ExerciseMode, 13);
    // On to question 0008 of the first paper, which the exam left, and
    // answered this time.
    FrmTm *bar = Forms::peek<FrmTm>();
    for (int guard = 0; guard < 60 && app().ex.QuestionCode[app().ex.CurQuestion] != 8; ++guard) {
        QVERIFY(exercisefixture::click(bar->CmdGN[1]));
        QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled(), testwait::FarAboveLoadMs);
    }
    QCOMPARE(app().ex.QuestionCode[app().ex.CurQuestion], 8);
    QVERIFY(exercisefixture::answerAsCandidate());
    endPractice();
    QVERIFY(m_page->PicCuoTi->isVisible());
    QCOMPARE(m_page->LblCuoTiYI->text(), QString("1"));
    QCOMPARE(m_page->LblCuoTiWei->text().toInt(), before - 1);
    saveShot("wrong-after");
}

// Any window of the program may open under the pointer at a click: the
// second click of that double-click, made on the window that opened from
// the first, reaches nothing of it; a click of its own after the
// double-click interval does. Every window the candidate met above was put
// to it as it showed.
void TstHomeCandidate::everyWindowShownIsDeafToTheGestureThatOpenedIt()
{
    m_openings.verifyEveryKindPassed();
}

QTEST_MAIN(TstHomeCandidate)
#include "tst_home_candidate.moc"
