// Every text of the program's own windows reads whole, on the screen this
// run lays the program out for. A candidate goes through the windows on the
// sample bank, and each is checked as it shows (readable::faults): the home
// page and its panels, its notices and confirmations, the about box, the
// update dialog in each of its states, the question bar and its panels, the
// input-method box and menu, the picture window, the log-on page, the
// operation tip, the hand-in confirmations and the score report.
//
// EXAMSIM_TEST_SCREEN names the screen: "1", "2/3" or "2" for a screen of
// 96, 144 or 48 dots per inch (the program's scale is the screen's twips
// per pixel over 15), "dpr2" for one of two pixels per point at scale 1.
// With EXAMSIM_SHOT_DIR set, each window is also saved there.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/frmchengji.h"
#include "exercise/frmczts.h"
#include "exercise/frmend.h"
#include "exercise/frmime.h"
#include "exercise/frmlogon.h"
#include "exercise/frmpicture.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "exercisefixture.h"
#include "home/frmabout.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/frmupdata.h"
#include "home/homestate.h"
#include "home/updatelist.h"
#include "localhttpserver.h"
#include "programsession.h"
#include "readable.h"
#include "shownwatch.h"
#include "updatefixture.h"
#include "testwait.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

// Clicks as a candidate does; the case stops when the click cannot be made.
#define CLICK(w)                                                                                   \
    do {                                                                                           \
        click(w, #w);                                                                              \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace {

QString screenName()
{
    const QString name = qEnvironmentVariable("EXAMSIM_TEST_SCREEN");
    return name.isEmpty() ? QStringLiteral("1") : name;
}

// The program's scale on this run's screen.
double expectedScale()
{
    const QString name = screenName();
    return name == QLatin1String("2/3") ? 2.0 / 3.0 : name == QLatin1String("2") ? 2.0 : 1.0;
}

} // namespace

class TstWholeTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void homePageAndItsPanels();
    void homePageNoticesAndAboutBox();
    void updateDialogInEachState();
    void practiceWindows();
    void examWindows();

private:
    FrmFengmian *startProgram();
    // Checks a shown window; what is found is collected for the case's end.
    void look(QWidget *w, const QString &name);
    // A text designed at `points` on the design's screen of 96 dots per inch
    // keeps the design's pixels on every screen, as the places it is laid
    // out in do: smaller, it reads small in its place; larger, it runs out.
    void sizedAsDesigned(std::initializer_list<QWidget *> texts, double points,
                         const QString &name);
    // A left click in the middle of a shown widget, which nothing of its
    // window covers there (what names it in a failure).
    void click(QWidget *w, const char *what);
    // Fails the case with every fault found, each on its own line.
    void report();
    // Answers the program's own box once it shows, after a look at it.
    void answerBoxWhenShown(const QString &name, bool confirm);
    // A candidate who has taken the first sprint paper (its card shows the
    // time of the exam, the score and the count of wrong questions) and
    // saved a random paper.
    void writeTakenPapers();
    void waitForBar();
    void waitForHome();
    // The home page shown now (a new one after every exercise).
    void setPage(FrmFengmian *page);
    QString records(const QString &name) const
    {
        return m_dir.path() + QStringLiteral("/ksdata/") + name + QStringLiteral(".mxy");
    }

    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_newCandidate;
    ProgramSession m_session;
    FrmFengmian *m_page = nullptr;
    QStringList m_faults;
    // Labels of the home page meant to lie over each other: a paper's
    // score in the blank of its frame.
    QList<QPair<QLabel *, QLabel *>> m_layered;
};

void TstWholeTexts::initTestCase()
{
    QVERIFY2(qApp->primaryScreen()->logicalDotsPerInchX() * expectedScale() == 96,
             qPrintable(QStringLiteral("screen %1 has %2 dots per inch")
                            .arg(screenName())
                            .arg(qApp->primaryScreen()->logicalDotsPerInchX())));
    exercisefixture::quietRaiseNotices();
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
    m_newCandidate = exercisefixture::folderFiles(m_dir.path() + QStringLiteral("/ksdata"));
}

void TstWholeTexts::init()
{
    QVERIFY(
        exercisefixture::restoreFolder(m_dir.path() + QStringLiteral("/ksdata"), m_newCandidate));
    m_session.begin(m_dir.path());
    m_faults.clear();
    m_page = nullptr;
}

void TstWholeTexts::cleanup()
{
    // What was found, also when the case stopped on its way.
    report();
    m_session.end();
    m_page = nullptr;
}

FrmFengmian *TstWholeTexts::startProgram()
{
    setPage(ProgramSession::start([this](FrmStart *splash) { look(splash, "splash"); }));
    // The program took its scale from the screen, as at every start.
    if (m_page && !qFuzzyCompare(app().cfg.ScaleX, expectedScale()))
        m_faults << QStringLiteral("the program's scale is %1").arg(app().cfg.ScaleX);
    return m_page;
}

void TstWholeTexts::setPage(FrmFengmian *page)
{
    m_page = page;
    m_layered.clear();
    if (page)
        for (int s = 0; s < 30; ++s)
            m_layered.append(qMakePair(page->LblShiJuanSSSS[s], page->LblShiJuanScore[s]));
}

void TstWholeTexts::look(QWidget *w, const QString &name)
{
    if (!w || !QTest::qWaitForWindowExposed(w, testwait::FarAboveLoadMs)) {
        m_faults << name + QStringLiteral(": not shown");
        return;
    }
    const QString dir = qEnvironmentVariable("EXAMSIM_SHOT_DIR");
    if (!dir.isEmpty()) {
        QString file = name + u'@' + screenName();
        file.replace(u'/', u'-').replace(u' ', u'-');
        w->grab().save(dir + u'/' + file + QStringLiteral(".png"));
    }
    for (const QString &fault : readable::faults(w, m_layered))
        if (!m_faults.contains(name + QStringLiteral(" | ") + fault))
            m_faults << name + QStringLiteral(" | ") + fault;
}

void TstWholeTexts::sizedAsDesigned(std::initializer_list<QWidget *> texts, double points,
                                    const QString &name)
{
    const double designed = points * 96.0 / 72.0;
    for (QWidget *w : texts) {
        const double pixels = QFontInfo(w->font()).pixelSize();
        if (qAbs(pixels - designed) > 1.0)
            m_faults << QStringLiteral("%1 | %2 \"%3\": its font is %4 pixels high, designed %5")
                            .arg(name, QString::fromLatin1(w->metaObject()->className()),
                                 w->property("text").toString())
                            .arg(pixels)
                            .arg(designed, 0, 'f', 1);
    }
}

void TstWholeTexts::click(QWidget *w, const char *what)
{
    QVERIFY2(w && w->isVisible() && w->isEnabled(), what);
    QWidget *top = w->window();
    const QPoint at = w->mapTo(top, w->rect().center());
    QVERIFY2(top->childAt(at) == w, what);
    QTest::mouseClick(w, Qt::LeftButton);
}

void TstWholeTexts::report()
{
    for (const QString &fault : std::as_const(m_faults))
        qWarning().noquote() << fault;
    QVERIFY2(
        m_faults.isEmpty(),
        qPrintable(QStringLiteral("%1 texts not read whole (listed above)").arg(m_faults.size())));
}

void TstWholeTexts::answerBoxWhenShown(const QString &name, bool confirm)
{
    whenShown<FrmYQMSGBOX>(this, [this, name, confirm](FrmYQMSGBOX *box) {
        look(box, name);
        QTest::mouseClick(box->LblClick[confirm ? 1 : 0], Qt::LeftButton);
    });
}

void TstWholeTexts::waitForBar()
{
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmTm>() && Forms::peek<FrmTm>()->isVisible(),
                             testwait::FarAboveLoadMs);
    FrmTm *bar = Forms::peek<FrmTm>();
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled() && !bar->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
}

void TstWholeTexts::waitForHome()
{
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmFengmian>() &&
                                 Forms::peek<FrmFengmian>()->isVisible(),
                             testwait::FarAboveLoadMs);
    setPage(Forms::peek<FrmFengmian>());
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->TimFH.isEnabled(), testwait::FarAboveLoadMs);
}

void TstWholeTexts::writeTakenPapers()
{
    QVERIFY(gbk::writeLines(
        records(QStringLiteral("288892")),
        {QStringLiteral("2024-05-12 14:35:20"), QStringLiteral("97.5"), QStringLiteral("E")}));
    QVERIFY(gbk::writeLines(records(QStringLiteral("182400")),
                            {QStringLiteral("000100020003000400050006000700080009001000110012")}));
    // The random paper holds the bank's 40 longest tasks, which the score
    // report shows.
    QList<QPair<qsizetype, int>> tasks;
    for (int unit = 0; unit < 4; ++unit) {
        const QStringList lines =
            gbk::readLines(m_dir.path() + QStringLiteral("/tkdata/%1.mxy").arg(288870 + unit),
                           filelimits::Kind::TaskFile);
        for (int item = 1; item <= lines.size(); ++item)
            if (!lines[item - 1].trimmed().isEmpty())
                tasks.append({questionset::taskText(lines[item - 1]).size(), unit * 100 + item});
    }
    std::sort(tasks.begin(), tasks.end(), [](const auto &a, const auto &b) { return a > b; });
    QVERIFY(tasks.size() >= 40);
    QString codes;
    for (int i = 0; i < 40; ++i)
        codes += QStringLiteral("%1").arg(tasks[i].second, 4, 10, QChar(u'0'));
    QVERIFY(gbk::writeLines(records(QStringLiteral("288891")), {codes}));
}

void TstWholeTexts::homePageAndItsPanels()
{
    writeTakenPapers();
    QVERIFY(startProgram());
    look(m_page, "home");
    CLICK(m_page->ClickBotn[4]);
    look(m_page, "units");
    CLICK(m_page->ClickBotn[52]);
    look(m_page, "third unit");
    CLICK(m_page->ClickBotn[17]);
    look(m_page, "sprint papers");
    CLICK(m_page->ClickBotn[29]);
    look(m_page, "mock papers");
    CLICK(m_page->ClickBotn[31]);
    look(m_page, "saved random papers");
    CLICK(m_page->ClickBotn[30]);
    look(m_page, "new random paper");
    CLICK(m_page->ClickBotn[18]);
    look(m_page, "bookmarks");
    CLICK(m_page->ClickBotn[19]);
    look(m_page, "wrong questions");
    CLICK(m_page->ClickBotn[15]);
    CLICK(m_page->ClickBotn[11]);
    // The help panel opens on its first page.
    for (int i = 32; i <= 36; ++i) {
        if (i > 32)
            CLICK(m_page->ClickBotn[i]);
        look(m_page, QStringLiteral("help page %1").arg(i - 31));
    }
}

void TstWholeTexts::homePageNoticesAndAboutBox()
{
    writeTakenPapers();
    QVERIFY(startProgram());
    // Unit practice with no unit chosen.
    CLICK(m_page->ClickBotn[4]);
    CLICK(m_page->ClickBotn[49]);
    answerBoxWhenShown("notice, no unit", true);
    CLICK(m_page->ClickBotn[20]);
    // The review of a paper never taken; deleting a saved random paper.
    CLICK(m_page->ClickBotn[17]);
    answerBoxWhenShown("confirmation, no wrong questions", false);
    CLICK(m_page->LblShiJuanCCC[1]);
    CLICK(m_page->ClickBotn[31]);
    answerBoxWhenShown("confirmation, delete paper", false);
    CLICK(m_page->LblShiJuanDel[20]);
    // No bookmarks to practise; clearing them.
    CLICK(m_page->ClickBotn[18]);
    answerBoxWhenShown("notice, no bookmarks", true);
    CLICK(m_page->ClickBotn[22]);
    answerBoxWhenShown("confirmation, clear bookmarks", false);
    CLICK(m_page->ClickBotn[23]);
    CLICK(m_page->ClickBotn[19]);
    answerBoxWhenShown("confirmation, clear wrong questions", false);
    CLICK(m_page->ClickBotn[25]);
    // Leaving the program, declined.
    answerBoxWhenShown("confirmation, exit", false);
    CLICK(m_page->ClickBotn[14]);
    // The about box, from the version at the foot of the page.
    whenShown<FrmAbout>(this, [this](FrmAbout *about) {
        look(about, "about");
        QTest::mouseClick(about->LblClick[1], Qt::LeftButton);
    });
    CLICK(m_page->LblInfo[0]);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmAbout>(), testwait::FarAboveLoadMs);
}

void TstWholeTexts::updateDialogInEachState()
{
    QVERIFY(startProgram());
    // No update service: nothing is checked.
    CLICK(m_page->ClickBotn[8]);
    QTRY_VERIFY_WITH_TIMEOUT(FrmUpdata::lastResult().has_value(), testwait::FarAboveLoadMs);
    look(Forms::peek<FrmUpdata>(), "update, no service");
    CLICK(Forms::peek<FrmUpdata>()->Command1);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmUpdata>(), testwait::FarAboveLoadMs);

    // A service that offers a newer bank, slowly: the window while it is
    // asked and while the list is fetched, then after the candidate said no.
    auto &cfg = app().cfg;
    const QString listPath =
        QStringLiteral("/up/pqtnv/") + updatelist::encodeSegment(cfg.ModuleName) + u'/' +
        updatelist::encodeSegment(updatelist::dataFolderName(home::programDir(), cfg.DataDir)) +
        QStringLiteral("/288895.txt");
    const QByteArray list =
        updatefixture::listBody({QStringLiteral("209912310000"), "K202001010000288862.mxy"});
    LocalHttpServer server;
    server.answerOnce(listPath, {200, list, 1000});
    server.answer(listPath, {200, list, 1000});
    cfg.UpdateServiceBase = server.base();
    m_session.prompt.answers = {false};
    QSet<QString> seen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        FrmUpdata *dlg = Forms::peek<FrmUpdata>();
        if (!dlg || !dlg->isVisible() || seen.contains(dlg->Label2->text()))
            return;
        seen.insert(dlg->Label2->text());
        look(dlg, dlg->Label2->text() == QStringLiteral("正在检查新版本……")
                      ? QStringLiteral("update, checking")
                      : QStringLiteral("update, fetching the list"));
    });
    watch.start(20);
    CLICK(m_page->ClickBotn[8]);
    QTRY_VERIFY_WITH_TIMEOUT(FrmUpdata::lastResult().has_value(), testwait::FarAboveLoadMs);
    watch.stop();
    QCOMPARE(FrmUpdata::lastResult()->outcome, updater::Outcome::Declined);
    QVERIFY2(seen.contains(QStringLiteral("正在检查新版本……")),
             qPrintable(seen.values().join(u'|')));
    QVERIFY2(seen.contains(QStringLiteral("有新版本，正在取得升级列表……")),
             qPrintable(seen.values().join(u'|')));
    // The update command shows the declined offer again.
    CLICK(m_page->ClickBotn[8]);
    FrmUpdata *dlg = Forms::peek<FrmUpdata>();
    look(dlg, "update, declined");

    // What the window says after each way a check can end.
    using updater::Outcome;
    const QList<QPair<Outcome, const char *>> outcomes = {
        {Outcome::NoService, "not in the program folder"},
        {Outcome::NoAnswer, "no answer"},
        {Outcome::Unrecognised, "unrecognised"},
        {Outcome::NotNewer, "not newer"},
        {Outcome::ListFailed, "list failed"},
        {Outcome::ExerciseOpen, "exercise open"},
        {Outcome::Declined, "declined"},
        {Outcome::Cancelled, "cancelled"},
        {Outcome::Refused, "refused"},
        {Outcome::Waiting, "waiting"},
        {Outcome::Updated, "updated"}};
    for (const auto &[outcome, name] : outcomes) {
        updater::Result r;
        r.outcome = outcome;
        r.offered = QStringLiteral("209912310000");
        dlg->passEnded(r);
        look(dlg, QStringLiteral("update, ") + QLatin1String(name));
        // A notice longer than its line wraps: none is left to a tool tip.
        if (dlg->Label2->isElided())
            m_faults
                << QStringLiteral("update, %1 | the notice is elided").arg(QLatin1String(name));
    }
}

void TstWholeTexts::practiceWindows()
{
    QVERIFY(startProgram());
    // The third unit, whose seventh question shows a picture.
    CLICK(m_page->ClickBotn[4]);
    CLICK(m_page->ClickBotn[52]);
    CLICK(m_page->ClickBotn[20]);
    waitForBar();
    FrmTm *bar = Forms::peek<FrmTm>();
    look(bar, "bar, practice");
    QVERIFY(exercisefixture::click(bar->CmdGN[4]));
    look(bar, "bar, question list");
    QVERIFY(exercisefixture::click(bar->CmTNO[7]));
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled(), testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(bar->Image2->isVisible(), testwait::FarAboveLoadMs);
    look(bar, "bar, question with a picture");
    QVERIFY(exercisefixture::click(bar->Image2));
    FrmPicture *picture = Forms::peek<FrmPicture>();
    QTRY_VERIFY_WITH_TIMEOUT(picture && picture->isVisible() && !picture->Timer1.isEnabled(),
                             testwait::FarAboveLoadMs);
    look(picture, "picture");
    look(bar, "bar, picture shown");
    QVERIFY(exercisefixture::click(bar->Image2));
    // The mini bar.
    QVERIFY(exercisefixture::click(bar->LblZXH));
    QTRY_VERIFY_WITH_TIMEOUT(bar->FrmZXH->isVisible(), testwait::FarAboveLoadMs);
    look(bar, "mini bar");
    QVERIFY(exercisefixture::click(bar->Command2));
    QTRY_VERIFY_WITH_TIMEOUT(!bar->FrmZXH->isVisible(), testwait::FarAboveLoadMs);
    // The input-method box: input methods are called from now on; then
    // the menu of input methods.
    whenShown<FrmIME>(this, [this](FrmIME *box) {
        look(box, "input-method box");
        QTest::mouseClick(box->Check1, Qt::LeftButton);
        look(box, "input-method box, ticked");
        QTest::mouseClick(box->LblClick[1], Qt::LeftButton);
    });
    QVERIFY(exercisefixture::click(bar->CmdEn));
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmIME>(), testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(!bar->FrmZXH->isVisible(), testwait::FarAboveLoadMs);
    QVERIFY(app().cfg.UseIme);
    QVERIFY(exercisefixture::click(bar->LblIME));
    QTRY_VERIFY_WITH_TIMEOUT(bar->mIme->isVisible(), testwait::FarAboveLoadMs);
    look(bar->mIme, "input-method menu");
    bar->mIme->hide();
    // The end, back on the home page.
    QVERIFY(exercisefixture::click(bar->CmdGN[5]));
    waitForHome();
}

void TstWholeTexts::examWindows()
{
    writeTakenPapers();
    QVERIFY(startProgram());
    // The saved random paper.
    CLICK(m_page->ClickBotn[5]);
    CLICK(m_page->ClickBotn[31]);
    CLICK(m_page->ClickBotn[90]);
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmLogon>() && Forms::peek<FrmLogon>()->isVisible(),
                             testwait::FarAboveLoadMs);
    FrmLogon *logon = Forms::peek<FrmLogon>();
    QTRY_VERIFY_WITH_TIMEOUT(logon->CmdLog->isVisible(), testwait::FarAboveLoadMs);
    look(logon, "log-on");
    sizedAsDesigned({logon->TxtZwh, logon->TxtSFZ}, 12, "log-on");
    // The confirmation page shows for a moment.
    QVERIFY(exercisefixture::click(logon->CmdLog));
    QVERIFY(logon->Picture2->isVisible());
    look(logon, "log-on, confirmation");
    sizedAsDesigned({logon->LblName, logon->LblZwh, logon->LblCC, logon->LblKm, logon->LblSfz,
                     logon->LblDah, logon->LblDate},
                    12, "log-on, confirmation");
    waitForBar();
    FrmTm *bar = Forms::peek<FrmTm>();
    look(bar, "bar, exam");
    QVERIFY(exercisefixture::click(bar->CmdGN[9]));
    look(bar, "bar, candidate");
    QVERIFY(exercisefixture::click(bar->CmdKSFH));
    // The operation tip.
    whenShown<FrmCZTS>(this, [this](FrmCZTS *tip) {
        look(tip, "operation tip");
        sizedAsDesigned({tip->Label2, tip->Label3}, 12, "operation tip");
        QTest::mouseClick(tip->Command1, Qt::LeftButton);
    });
    QVERIFY(exercisefixture::click(bar->CmdGN[10]));
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmCZTS>(), testwait::FarAboveLoadMs);
    // Handed in through both confirmations.
    whenShown<FrmEnd1>(this, [this](FrmEnd1 *d) {
        look(d, "hand-in, first confirmation");
        whenShown<FrmEnd2>(this, [this](FrmEnd2 *d2) {
            look(d2, "hand-in, second confirmation");
            exercisefixture::click(d2->Command1);
        });
        exercisefixture::click(d->Command1);
    });
    QVERIFY(exercisefixture::click(bar->CmdGN[8]));
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmChengji>() && Forms::peek<FrmChengji>()->isVisible(),
                             testwait::FarAboveLoadMs);
    FrmChengji *scores = Forms::peek<FrmChengji>();
    QTRY_VERIFY_WITH_TIMEOUT(!scores->Timer1.isEnabled(), testwait::FarAboveLoadMs);
    look(scores, "score report");
    sizedAsDesigned({scores->Label1}, 14, "score report");
    // Each question's task, as its button shows it.
    for (int i = 1; i <= 40; ++i) {
        if (!scores->CmTNO[i]->isVisible())
            continue;
        QVERIFY(exercisefixture::click(scores->CmTNO[i]));
        look(scores, QStringLiteral("score report, question %1").arg(i));
    }
    // The review of all its questions, back to the home page.
    QVERIFY(exercisefixture::click(scores->Command1));
    waitForBar();
    look(Forms::peek<FrmTm>(), "bar, review");
    QVERIFY(exercisefixture::click(Forms::peek<FrmTm>()->CmdGN[5]));
    waitForHome();
}

int main(int argc, char *argv[])
{
    // Before the application exists: the screen of this run, 1280 by 800
    // points.
    const QString screen = screenName();
    const int dpi = screen == QLatin1String("2/3") ? 144 : screen == QLatin1String("2") ? 48 : 96;
    const int density = screen == QLatin1String("dpr2") ? 2 : 1;
    if (screen != QLatin1String("1") && dpi == 96 && density == 1) {
        fprintf(stderr, "EXAMSIM_TEST_SCREEN: 1, 2/3, 2 or dpr2, not %s\n", qPrintable(screen));
        return 2;
    }
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/screen-XXXXXX.json"));
    if (!config.open())
        return 2;
    // The base dots per inch are the screen's own: the program, not Qt,
    // scales for them.
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                                "\"width\": %1, \"height\": %2, \"logicalDpi\": %3, "
                                "\"logicalBaseDpi\": %3, \"dpr\": 1}]}")
                     .arg(1280 * density)
                     .arg(800 * density)
                     .arg(dpi)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    if (density == 2)
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TstWholeTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_whole_texts.moc"
