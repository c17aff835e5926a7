// The demonstration benchmark's pictures: run as a candidate's developer runs
// it, on one question of the sample bank with a drawn context menu, its menu
// picture shows the menu.

#include "common/appstate.h"
#include "common/gbk.h"
#include "demo/drawn.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/barrules.h"
#include "samplebank/bank.h"
#include "samplebank/recordbuilder.h"
#include "democheck.h"
#include "demofixture.h"
#include "exercisefixture.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Runs the benchmark beside the tests with these arguments; its exit status
// (-1 when it could not be run to its end) and what it printed. It may take
// long on a busy machine, the more so in a sanitizer build; it gives up a
// demonstration itself after two minutes, and the test's own time-out
// catches a run that never ends.
int runBench(const QStringList &args, QString *output)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(qEnvironmentVariable("EXAMSIM_BIN_DIR") + QStringLiteral("/demobench"), args);
    if (!run.waitForFinished(-1)) {
        *output = QStringLiteral("demobench did not run to its end: ") + run.errorString();
        return -1;
    }
    *output = QString::fromUtf8(run.readAll());
    return run.exitCode();
}

bool benchBuilt()
{
    return QFile::exists(qEnvironmentVariable("EXAMSIM_BIN_DIR") + QStringLiteral("/demobench"));
}

} // namespace

class TstDemobench : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuPictureShowsTheMenu();
    void taskTextAsTheBarGivesIt();
    void checkListsWhatTheWindowRefuses();

private:
    // A fresh installation of the sample bank for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstDemobench::init()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY2(benchBuilt(), "no demobench beside the tests");
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir->path(), &error), qPrintable(error));
}

void TstDemobench::cleanup()
{
    m_dir.reset();
}

void TstDemobench::menuPictureShowsTheMenu()
{
    const QTemporaryDir &dir = *m_dir;

    // The first question that picks an entry of a plain list of a menu.
    samplebank::BankBuilder b(samplebank::BankBuilder::Pictures::Skipped);
    samplebank::addSampleQuestions(b);
    QList<int> perUnit(samplebank::UnitCount, 0);
    int unit = -1;
    int number = 0;
    for (const samplebank::BankQuestion &q : b.questions()) {
        ++perUnit[q.unit];
        for (const QString &r : q.records) {
            const QString code = StepRecord(r).actionCode();
            if (unit < 0 && (code.startsWith(u'3') || code.startsWith(u'4')) &&
                FrmYanShi::isListPosition(code.mid(2, 1).toInt())) {
                unit = q.unit;
                number = perUnit[q.unit];
            }
        }
    }
    QVERIFY2(unit >= 0, "no sample question with a context menu");
    const QString name = QStringLiteral("u%1q%2").arg(unit).arg(number, 2, 10, QChar(u'0'));

    // The window as the pointer reaches the menu's entry, replayed here.
    QVERIFY(democheck::openQuestion(dir.path(), 20 + unit, number, 1.0));
    ManualClock clock;
    FrmYanShi::useClock(&clock);
    FrmYanShi *w = FrmYanShi::startDemonstration(QStringLiteral("task"));
    QImage shown;
    QRect menu;
    connect(w, &FrmYanShi::pointerArrived, this, [&](const QString &what) {
        if (what == QLatin1String("TimerRM") && menu.isNull()) {
            shown = w->grab().toImage();
            menu = w->LRightMMenu->geometry();
        }
    });
    QVERIFY(clock.advanceUntil([&] { return !menu.isNull(); }, 60'000));
    unloadDemonstration();

    // The benchmark with its pictures.
    QTemporaryDir shots;
    QVERIFY(shots.isValid());
    QString output;
    QVERIFY2(runBench({dir.path(), QStringLiteral("--only"), name, QStringLiteral("--shots"),
                       shots.path()},
                      &output) == 0,
             qPrintable(output));
    const QStringList menus =
        QDir(shots.path()).entryList({name + QStringLiteral("-*-menu.png")}, QDir::Files);
    QCOMPARE(menus.size(), 1);
    const QImage shot(shots.path() + u'/' + menus.first());
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), shown.size());
    QCOMPARE(shot.copy(menu).convertToFormat(QImage::Format_RGB32),
             shown.copy(menu).convertToFormat(QImage::Format_RGB32));
}

void TstDemobench::taskTextAsTheBarGivesIt()
{
    // A picture task: the bar shows its text without the picture's marker
    // and offers the picture by its button; so does the demonstration.
    const QTemporaryDir &dir = *m_dir;
    democheck::Question picture{-1, 0};
    for (const democheck::Question &q : democheck::questionsOf(dir.path())) {
        QVERIFY(democheck::openQuestion(dir.path(), 20 + q.unit, q.number, 1.0));
        const QString line =
            gbk::readLines(app().ex.TaskFileName, filelimits::Kind::TaskFile).value(q.number - 1);
        if (picture.unit < 0 && barrules::taskPictureId(line))
            picture = q;
    }
    QVERIFY2(picture.unit >= 0, "no sample question with a picture task");

    QVERIFY(democheck::openQuestion(dir.path(), 20 + picture.unit, picture.number, 1.0));
    ManualClock clock;
    FrmYanShi::useClock(&clock);
    FrmYanShi *w = FrmYanShi::startDemonstration(democheck::demonstrationTask());
    QVERIFY(!w->ImgLogo->text().isEmpty());
    QVERIFY(!w->ImgLogo->text().contains(QLatin1String("picture")));
    const QRect logo = w->ImgLogo->geometry();
    const QImage shown = w->grab().toImage().copy(logo).convertToFormat(QImage::Format_RGB32);
    unloadDemonstration();

    QTemporaryDir shots;
    QVERIFY(shots.isValid());
    QString output;
    QVERIFY2(runBench({dir.path(), QStringLiteral("--only"), picture.name(),
                       QStringLiteral("--shots"), shots.path()},
                      &output) == 0,
             qPrintable(output));
    const QStringList travel =
        QDir(shots.path())
            .entryList({picture.name() + QStringLiteral("-*-travel.png")}, QDir::Files);
    QCOMPARE(travel.size(), 1);
    const QImage shot(shots.path() + u'/' + travel.first());
    QCOMPARE(shot.copy(logo).convertToFormat(QImage::Format_RGB32), shown);
}

void TstDemobench::checkListsWhatTheWindowRefuses()
{
    // An installation whose first question has a step nothing on its screen
    // answers: the check lists it and says so by its exit status; a sound
    // question passes.
    const QTemporaryDir &dir = *m_dir;
    samplebank::RecordBuilder stuck;
    stuck.action(QStringLiteral("K001")).target(QRect(3000, 3000, 600, 300)).hint(300, 8000, 1);
    QVERIFY(writeQuestion(dir.path(), 20, {stuck, demosteps::endStep()}));

    const auto check = [&](const QString &only, QString *output) {
        return runBench({QStringLiteral("--check"), dir.path(), QStringLiteral("--only"), only,
                         QStringLiteral("--scale"), QStringLiteral("2/3")},
                        output);
    };
    QString output;
    QCOMPARE(check(QStringLiteral("u0q01"), &output), 1);
    QVERIFY2(output.contains(QLatin1String("u0q01 @2/3: the demonstration stops on step 1")),
             qPrintable(output));
    // The question after it is sound.
    QCOMPARE(check(QStringLiteral("u0q02"), &output), 0);
    QVERIFY2(output.contains(QLatin1String("1 question at the scales 2/3; 0 findings")),
             qPrintable(output));
}

QTEST_MAIN(TstDemobench)
#include "tst_demobench.moc"
