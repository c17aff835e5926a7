// A candidate on the sample bank, through real mouse events only: the
// program starts on its splash and shows the home page; the candidate goes
// through the panels, the help pages and the about box, starts practices and
// exams from the home page and comes back to it.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "home/frmabout.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/homestate.h"
#include "platform/fakes.h"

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
    void readsEveryHelpPageAndTheAboutBox();

private:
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
    platform::FakeShell m_shell;
    platform::FakePrompt m_prompt;
    std::unique_ptr<platform::ScopedServices> m_services;
    FrmFengmian *m_page = nullptr;
    QStringList m_answered;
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

    platform::Services s;
    s.instance = &m_instance;
    s.shell = &m_shell;
    s.prompt = &m_prompt;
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
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home::setEndHandler({});
    m_services.reset();
}

void TstHomeCandidate::click(QWidget *w)
{
    QVERIFY2(w->isVisible(), qPrintable(w->objectName() + " is not visible"));
    QVERIFY(w->isEnabled());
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
    QTRY_VERIFY(Forms::loaded<FrmFengmian>() && Forms::peek<FrmFengmian>()->isVisible());
    QTRY_VERIFY(!Forms::loaded<FrmStart>());
    m_page = Forms::peek<FrmFengmian>();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    // Nothing of the sample bank is missing: no error was reported.
    QVERIFY2(!QFile::exists(records("startlog")),
             qPrintable(gbk::readLines(records("startlog")).join("\n")));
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

QTEST_MAIN(TstHomeCandidate)
#include "tst_home_candidate.moc"
