// The screens as a candidate reads them, on the sample bank: every text a
// window shows can be read whole (not cut by its own place or its
// container, not run into a button or another text; elided with the whole
// text in its tool tip where the place is short), the splash's status line
// stands out from its picture, and the success banner stays clear of the
// question bar. With EXAMSIM_SHOT_DIR set, each screen is also saved there.

#include "common/appstate.h"
#include "common/fitlabel.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/infocode.h"
#include "common/skin.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/frmchengji.h"
#include "exercise/frmczts.h"
#include "exercise/frmend.h"
#include "exercise/frmime.h"
#include "exercise/frmlogon.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "exercisefixture.h"
#include "programsession.h"
#include "readable.h"
#include "shownwatch.h"
#include "home/frmabout.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/frmupdata.h"
#include "home/homestate.h"
#include "platform/fakes.h"
#include "samplebank/bank.h"
#include "samplebank/skins.h"
#include "testwait.h"

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("EXAMSIM_SHOT_DIR");
    if (!dir.isEmpty() && w)
        w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

} // namespace

class TstScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void splashStatusLineStandsOut();
    void homePageReadsWhole();
    void informationLineReadsWhole();
    void unitChartShowsEveryBar();
    void noticeWrapsIntoEvenLines();
    void barReadsWholeOnSixteenQuestions();
    void successBannerClearOfTheBar();
    void examWindowsReadWhole();
    void smallBoxesCloseOnEnterAndEsc_data();
    void smallBoxesCloseOnEnterAndEsc();

private:
    FrmFengmian *startProgram();
    QString records(const QString &name) const
    {
        return m_dir.path() + QStringLiteral("/ksdata/") + name + QStringLiteral(".mxy");
    }

    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_newCandidate;
    ProgramSession m_session;
};

void TstScreens::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
    m_newCandidate = exercisefixture::folderFiles(m_dir.path() + QStringLiteral("/ksdata"));
}

void TstScreens::cleanupTestCase() {}

void TstScreens::init()
{
    QVERIFY(
        exercisefixture::restoreFolder(m_dir.path() + QStringLiteral("/ksdata"), m_newCandidate));
    m_session.begin(m_dir.path());
}

void TstScreens::cleanup()
{
    m_session.end();
}

FrmFengmian *TstScreens::startProgram()
{
    return ProgramSession::start(
        [](FrmStart *splash) { saveShot(splash, QStringLiteral("splash")); });
}

void TstScreens::splashStatusLineStandsOut()
{
    FrmStart *start = Forms::get<FrmStart>();
    QLabel *status = start->Label1;
    QVERIFY(!status->text().isEmpty());
    const QImage picture = skin::skinPicture(QStringLiteral("l20059"));
    QVERIFY(!picture.isNull());
    // White text: the lightest point of the picture behind it keeps a
    // contrast of 4.5 to 1 (the picture is drawn from the corner, unscaled).
    const QColor ink = status->palette().color(QPalette::WindowText);
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const QRect under = status->geometry().intersected(picture.rect());
    QVERIFY(!under.isEmpty());
    double worst = 100;
    for (int y = under.top(); y <= under.bottom(); ++y)
        for (int x = under.left(); x <= under.right(); ++x) {
            const double a = luminance(ink);
            const double b = luminance(picture.pixelColor(x, y));
            worst = qMin(worst, (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05));
        }
    QVERIFY2(worst >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(worst)));
}

void TstScreens::homePageReadsWhole()
{
    // A candidate who has taken the first sprint paper: its card shows the
    // time of the exam, the score and the count of wrong questions.
    // (The slots after it keep their defaults.)
    QVERIFY(gbk::writeLines(
        records(QStringLiteral("288892")),
        {QStringLiteral("2024-05-12 14:35:20"), QStringLiteral("97.5"), QStringLiteral("E")}));
    QVERIFY(gbk::writeLines(records(QStringLiteral("182400")),
                            {QStringLiteral("000100020003000400050006000700080009001000110012")}));
    FrmFengmian *page = startProgram();
    QVERIFY(page);
    QCOMPARE(page->LblShiJuanTime[0]->text(), QStringLiteral("最后考试时间：2024-05-12 14:35"));
    QList<QPair<QLabel *, QLabel *>> layered;
    for (int s = 0; s < 30; ++s)
        layered.append(qMakePair(page->LblShiJuanSSSS[s], page->LblShiJuanScore[s]));
    const QList<QPair<int, QString>> panels = {
        {15, QStringLiteral("home")},          {16, QStringLiteral("units")},
        {17, QStringLiteral("papers")},        {29, QStringLiteral("mock-papers")},
        {31, QStringLiteral("random-papers")}, {18, QStringLiteral("bookmarks")},
        {19, QStringLiteral("wrong")},         {11, QStringLiteral("help")}};
    for (const auto &[command, name] : panels) {
        page->ClickBotn_Click(command);
        saveShot(page, QStringLiteral("home-") + name);
        const QStringList faults = readable::faults(page, layered);
        QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + faults.join("; ")));
    }
    // The score stands in the blank of its frame, clear of the frame's text.
    page->ClickBotn_Click(17);
    const QFontMetrics fm(page->LblShiJuanSSSS[0]->font());
    const QString frame = page->LblShiJuanSSSS[0]->text();
    const int blankStart = fm.horizontalAdvance(frame.left(frame.indexOf(u' ')));
    const int blankEnd = fm.horizontalAdvance(frame.left(frame.lastIndexOf(u' ') + 1));
    const QLabel *score = page->LblShiJuanScore[0];
    const QPoint frameOrigin = page->LblShiJuanSSSS[0]->mapTo(page, QPoint(0, 0));
    const QRect scoreText(score->mapTo(page, readable::textRect(score).topLeft()) - frameOrigin,
                          readable::textRect(score).size());
    QVERIFY2(scoreText.left() >= blankStart && scoreText.right() < blankEnd,
             qPrintable(QStringLiteral("score %1..%2, blank %3..%4")
                            .arg(scoreText.left())
                            .arg(scoreText.right())
                            .arg(blankStart)
                            .arg(blankEnd)));
}

void TstScreens::informationLineReadsWhole()
{
    // A long web address in the module information: its item of the line
    // at the foot of the page stops before the next one, whole in its tip.
    const QString infoPath = m_dir.path() + QStringLiteral("/tkdata/288901.mxy");
    QFile file(infoPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();
    QList<QByteArray> lines = original.split('\n');
    QVERIFY(lines.size() > 17);
    const QString site = QStringLiteral("www.a-rather-long-address.example.invalid");
    lines[16] = infocode::encodeLine(site) + "\r"; // line 17 is entry 16
    // The telephone number is the item after it.
    lines[10] = infocode::encodeLine(QStringLiteral("010-12345678")) + "\r";
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
    file.close();
    FrmFengmian *page = startProgram();
    QFile restore(infoPath);
    QVERIFY(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
    restore.write(original);
    restore.close();
    QVERIFY(page);
    QCOMPARE(page->LblInfo[1]->text(), QStringLiteral("官方网站：") + site);
    saveShot(page, QStringLiteral("home-long-site"));
    const QStringList faults = readable::faults(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    auto *item = qobject_cast<FitLabel *>(page->LblInfo[1]);
    QVERIFY(item && item->isElided());
}

void TstScreens::unitChartShowsEveryBar()
{
    FrmFengmian *page = startProgram();
    QVERIFY(page);
    page->ClickBotn_Click(16);
    saveShot(page, QStringLiteral("home-unit-chart"));
    QVERIFY(page->LblUnitDQCAP[2]->text().endsWith(QStringLiteral("题")));
    // The whole unit's column (from 4410, 900 wide, under its total) holds a
    // bar of all its questions: the full 3570 twips up from the base line at
    // 5550, in one colour that stands out from the grid beside it.
    const QImage panel = page->PicTiKu->grab().toImage();
    const int column = twips::toPixelsX(twips::sx(4410 + 450));
    const int ground = twips::toPixelsX(twips::sx(3300));
    const int top = twips::toPixelsY(twips::sy(5550 - 3570));
    const int base = twips::toPixelsY(twips::sy(5550));
    const QColor bar = panel.pixelColor(column, base - 1);
    for (int y = top + 1; y < base; ++y) {
        QVERIFY2(panel.pixelColor(column, y) == bar,
                 qPrintable(QStringLiteral("row %1 of the bar is %2, its foot %3")
                                .arg(y)
                                .arg(panel.pixelColor(column, y).name(), bar.name())));
        QVERIFY2(panel.pixelColor(ground, y) != bar, qPrintable(QString::number(y)));
    }
    // The sample bank holds more units than the ten rows of a page: the
    // second page's tab shows beside the first, named by its units.
    QVERIFY(samplebank::UnitCount > 10);
    QVERIFY(page->ClickBotn[48]->isVisible());
    QCOMPARE(page->ClickBotn[48]->Caption(),
             QStringLiteral("11-%1单元").arg(samplebank::UnitCount));
    QCOMPARE(page->ClickBotn[47]->Caption(), QStringLiteral("1-10单元"));
}

void TstScreens::noticeWrapsIntoEvenLines()
{
    FrmFengmian *page = startProgram();
    QVERIFY(page);
    page->ClickBotn_Click(17);
    // The review of a paper never taken: the program's own notice.
    QStringList lines;
    QStringList faults;
    whenShown<FrmYQMSGBOX>(this, [&](FrmYQMSGBOX *box) {
        saveShot(box, QStringLiteral("notice"));
        lines = static_cast<FitLabel *>(box->LblPrompt)->shownLines();
        faults = readable::faults(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(page->LblShiJuanCCC[1], Qt::LeftButton);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // The sentence that wraps does so into lines of even length: none holds
    // a word or two alone.
    const QString sentence = QStringLiteral("你可能是还没有做本套试题，或者上次得分为0。");
    int first = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (sentence.startsWith(lines[i]) && !lines[i].isEmpty())
            first = i;
    QVERIFY2(first >= 0, qPrintable(lines.join(u'|')));
    QVERIFY(lines[first] != sentence); // it does wrap in the box
    QCOMPARE(lines[first] + lines[first + 1], sentence);
    QVERIFY2(lines[first + 1].size() * 3 >= lines[first].size() * 2, qPrintable(lines.join(u'|')));
}

void TstScreens::barReadsWholeOnSixteenQuestions()
{
    QList<int> codes;
    for (int item = 1; item <= 16; ++item)
        codes << 100 + item;
    const QString data = m_dir.path() + QStringLiteral("/tkdata/");
    QVERIFY(exercisefixture::composeSet(data, 19, codes));
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 19, codes, 9, 2);
    QVERIFY(bar);
    saveShot(bar, QStringLiteral("bar-16"));
    const QStringList faults = readable::faults(bar);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // The list of 16 is too long for its place: elided, whole in its tip.
    QCOMPARE(bar->LblUnit->text(),
             QStringLiteral("未完成的题目 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"));
    auto *list = qobject_cast<FitLabel *>(bar->LblUnit);
    QVERIFY(list);
    QVERIFY(list->isElided());
    // It shows the list's first numbers, each whole: the cut falls between
    // two of them.
    const QString shown = list->shownLines().value(0);
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    const QStringList shownNumbers = shown.chopped(1).trimmed().split(u' ');
    QVERIFY2(shownNumbers.size() > 5 &&
                 shownNumbers == list->text().split(u' ').mid(0, shownNumbers.size()),
             qPrintable(shown));
}

void TstScreens::successBannerClearOfTheBar()
{
    FrmTm *bar = exercisefixture::startFirstUnitPractice(m_dir.path());
    QVERIFY(bar);
    FrmMain *f = Forms::get<FrmMain>();
    QCOMPARE(f->record().actionCode(), QStringLiteral("0001"));
    QVERIFY(exercisefixture::click(f->Label1));
    QTRY_VERIFY_WITH_TIMEOUT(f->LblSuccess->isVisible(), testwait::FarAboveLoadMs);
    if (!qEnvironmentVariableIsEmpty("EXAMSIM_SHOT_DIR")) {
        QImage shot = f->grab().toImage();
        QPainter p(&shot);
        p.drawPixmap(bar->mapToGlobal(QPoint(0, 0)) - f->mapToGlobal(QPoint(0, 0)), bar->grab());
        p.end();
        shot.save(qEnvironmentVariable("EXAMSIM_SHOT_DIR") + QStringLiteral("/success.png"));
    }
    const QRect banner(f->LblSuccess->mapToGlobal(readable::textRect(f->LblSuccess).topLeft()),
                       readable::textRect(f->LblSuccess).size());
    const QRect barArea(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    QVERIFY2(!banner.intersects(barArea),
             qPrintable(QStringLiteral("banner %1,%2 %3x%4, bar at %5,%6")
                            .arg(banner.x())
                            .arg(banner.y())
                            .arg(banner.width())
                            .arg(banner.height())
                            .arg(barArea.x())
                            .arg(barArea.y())));
    // Still over the slide area of the window.
    QVERIFY(QRect(f->mapToGlobal(QPoint(0, 0)), f->size()).contains(banner));
}

void TstScreens::examWindowsReadWhole()
{
    auto &cfg = app().cfg;
    cfg.DataDir = m_dir.path() + QStringLiteral("/tkdata/");
    cfg.ProInfo[0] = QStringLiteral("Nordevik");
    cfg.ProInfo[9] = QStringLiteral("考试练习系统");
    cfg.ModuleName = QStringLiteral("演示文稿");
    cfg.CandName = QStringLiteral("考生甲");
    const auto check = [](QWidget *w, const QString &name) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w, testwait::FarAboveLoadMs));
        saveShot(w, name);
        const QStringList faults = readable::faults(w);
        QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + faults.join("; ")));
        w->hide();
    };
    check(Forms::get<FrmCZTS>(), QStringLiteral("operation-tip"));
    check(Forms::get<FrmEnd1>(), QStringLiteral("submit-1"));
    check(Forms::get<FrmEnd2>(), QStringLiteral("submit-2"));
    check(Forms::get<FrmIME>(), QStringLiteral("input-method"));
    // The about box names the program's folder, however deep it lies.
    const QString programDir = cfg.ProgramDir;
    cfg.ProgramDir = QStringLiteral("/home/candidate/") +
                     QStringLiteral("考试练习软件/").repeated(3) +
                     QStringLiteral("a-folder-name-that-goes-on-and-on-without-a-break-in-it");
    check(Forms::get<FrmAbout>(), QStringLiteral("about"));
    cfg.ProgramDir = programDir;
    check(Forms::get<FrmLogon>(), QStringLiteral("logon"));
    Forms::unload<FrmLogon>();
    // The score report of the first fixed paper, half of it done.
    auto &ex = app().ex;
    const QString codes =
        gbk::readLines(cfg.DataDir + QStringLiteral("288891.mxy"), filelimits::Kind::PaperList)
            .value(2);
    QCOMPARE(questionset::composeSet(cfg.DataDir, codes, 0), 40);
    QCOMPARE(questionset::openSet(cfg.DataDir, 0), 40);
    ex.ExerciseMode = 0;
    ex.PaperNo = 0;
    ex.SetIndex = 0;
    ex.ExamMode = 3;
    for (int i = 1; i <= 40; ++i)
        ex.QuestionState[i] = i % 2 ? 5 : 1;
    ex.ExamStartTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    check(Forms::get<FrmChengji>(), QStringLiteral("score-report"));
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    box->LblTitle->setText(QStringLiteral("删除试卷"));
    box->Image1->loadPicture(skin::skinPath(QStringLiteral("l20071")));
    box->LblPrompt->setText(QStringLiteral("\r\n\r\n\r\n您确实要删除本套随机试题吗？\r\n\r\n"));
    check(box, QStringLiteral("message-box"));
}

QTEST_MAIN(TstScreens)
void TstScreens::smallBoxesCloseOnEnterAndEsc_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<int>("key");
    QTest::newRow("about, Enter") << true << int(Qt::Key_Return);
    QTest::newRow("about, Esc") << true << int(Qt::Key_Escape);
    QTest::newRow("input method, keypad Enter") << false << int(Qt::Key_Enter);
    QTest::newRow("input method, Esc") << false << int(Qt::Key_Escape);
}

void TstScreens::smallBoxesCloseOnEnterAndEsc()
{
    QFETCH(bool, about);
    QFETCH(int, key);
    app().cfg.ProgramDir = m_dir.path();
    app().cfg.DataDir = m_dir.path() + QStringLiteral("/tkdata/");
    QWidget *box = about ? static_cast<QWidget *>(Forms::get<FrmAbout>())
                         : static_cast<QWidget *>(Forms::get<FrmIME>());
    box->show();
    // The keys go where the candidate types: the box has the focus.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != nullptr, testwait::FarAboveLoadMs);
    QCOMPARE(QApplication::focusWidget()->window(), box);
    const QByteArray choice = [this] {
        QFile f(records(QStringLiteral("288890")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }();
    // Other keys, and Enter with Ctrl, leave it up.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(about ? Forms::loaded<FrmAbout>() : Forms::loaded<FrmIME>());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(about ? !Forms::loaded<FrmAbout>() : !Forms::loaded<FrmIME>());
    // Closing is all a key does: the input-method choice is not toggled.
    const QByteArray after = [this] {
        QFile f(records(QStringLiteral("288890")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }();
    QCOMPARE(after, choice);
}

#include "tst_screens.moc"
