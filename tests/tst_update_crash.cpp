// An update installs its checked files and the new version as one change: a
// process killed at any step of the install, followed by the next start's
// finishing of what it left, leaves every bank file old with the old
// version, or every one new with the new version. A copy of the process runs
// the install and is killed at its first, second, ... step that lands on
// disk, each time on a fresh installation.
#include "common/appstate.h"
#include "common/safefile.h"
#include "home/updatecheck.h"
#include "home/updater.h"
#include "home/updatelist.h"

#include "killsteps.h"
#include "updatefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace updatefixture;

namespace {

const QString NewVersion = QStringLiteral("202612130000");

// The checked files waiting in staging: new task and step files of unit 0,
// a changed picture, a picture the bank has not had, the menu file; and the
// fetched list, whose version becomes the installed one.
Staging staged()
{
    return Staging(
        {{QStringLiteral("tkdata/288870.mxy"), unitTasks(0, 3, QStringLiteral("（新）"))},
         {QStringLiteral("tkdata/288820.mxy"), unitSteps(0, 3)},
         {QStringLiteral("examdata/006188.mxy"), jpegPicture()},
         {QStringLiteral("examdata/006199.mxy"), picture()},
         {QStringLiteral("sMenu.sys"), menuFile()}},
        listBody({NewVersion, QStringLiteral("D202001010000288870")}));
}

// An installation with the fetched list saved in its record folder.
std::unique_ptr<Install> freshInstall(const Staging &staging)
{
    auto inst = std::make_unique<Install>();
    inst->write(QStringLiteral("ksdata/288895.mxy"), staging.list);
    return inst;
}

// Every file of the installation but the run log.
QMap<QString, QByteArray> bankState(const Install &inst)
{
    QMap<QString, QByteArray> files = inst.snapshot();
    files.remove(QStringLiteral("ksdata/run.txt"));
    return files;
}

bool install(const Install &inst, const Staging &staging)
{
    QStringList refused;
    return updater::installChecked(staging.set(inst),
                                   inst.path(QStringLiteral("ksdata/288895.mxy")),
                                   &refused) == safefile::Landed::Done;
}

} // namespace

class TstUpdateCrash : public QObject
{
    Q_OBJECT
private slots:
    void killedInstallLeavesAllOldOrAllNew();
    void startRefusesAnIntentBeyondTheBank_data();
    void startRefusesAnIntentBeyondTheBank();
};

void TstUpdateCrash::killedInstallLeavesAllOldOrAllNew()
{
    // Processes are cut, the machine stays up: nothing needs to wait for
    // the disk.
    safefile::setSyncToDisk(false);
    const auto syncAgain = qScopeGuard([] { safefile::setSyncToDisk(true); });
    const Staging staging = staged();

    // The old bank, and the new one the install makes in one go; its steps
    // counted on the way.
    std::unique_ptr<Install> model = freshInstall(staging);
    const auto oldFiles = bankState(*model);
    bool installed = false;
    const int steps = killsteps::countSteps([&] { installed = install(*model, staging); });
    QVERIFY(installed);
    const auto newFiles = bankState(*model);
    QCOMPARE(newFiles.value(QStringLiteral("tkdata/288895.mxy")), staging.list);
    for (const auto &f : std::as_const(staging.files))
        QCOMPARE(newFiles.value(f.first), f.second);
    model.reset();

    int killedOld = 0;
    int killedNew = 0;
    for (int k = 1; k <= steps; ++k) {
        std::unique_ptr<Install> inst = freshInstall(staging);
        QCOMPARE(bankState(*inst), oldFiles);
        QVERIFY2(killsteps::killedAt(k, [&] { install(*inst, staging); }),
                 qPrintable(QStringLiteral("not killed at step %1").arg(k)));
        // The next start finishes what the kill left.
        QString why;
        QVERIFY2(updater::finishInstall(inst->prog, &why), qPrintable(why));
        const auto now = bankState(*inst);
        if (now == oldFiles) {
            ++killedOld;
            continue;
        }
        if (now == newFiles) {
            ++killedNew;
            continue;
        }
        QFAIL(qPrintable(QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps) +
                         killsteps::mixture(now, oldFiles, newFiles)));
    }
    // Cut before its intent the install did not happen, after it it did.
    QVERIFY(killedOld > 0 && killedNew > 0);
    qInfo("%d kills, %d old, %d new", steps, killedOld, killedNew);
}

void TstUpdateCrash::startRefusesAnIntentBeyondTheBank_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("linkedPictures");
    QTest::addColumn<bool>("givenUp");
    // What an install never writes, whatever an intent left in the program
    // folder says: it waits, for someone to look at.
    QTest::newRow("a record file") << "ksdata/288893.mxy" << false << false;
    QTest::newRow("the lock") << "ksdata/examsim.lock" << false << false;
    QTest::newRow("the settings") << "examsim.ini" << false << false;
    QTest::newRow("the module number") << "tkdata/288899.mxy" << false << false;
    QTest::newRow("a program") << "examsim" << false << false;
    QTest::newRow("a folder beside the bank") << "other/288870.mxy" << false << false;
    // What no change at all names: no start could follow it, and it is
    // given up.
    QTest::newRow("outside the program folder") << "../288870.mxy" << false << true;
    QTest::newRow("the intent itself") << "examsim.intent" << false << true;
    // A picture by its name, but the picture folder is a link out of the
    // installation.
    QTest::newRow("through a linked folder") << "examdata/006188.mxy" << true << false;
}

void TstUpdateCrash::startRefusesAnIntentBeyondTheBank()
{
    QFETCH(QString, target);
    QFETCH(bool, linkedPictures);
    QFETCH(bool, givenUp);
    const Staging staging = staged();
    std::unique_ptr<Install> inst = freshInstall(staging);
    QDir().mkpath(inst->path(QStringLiteral("other")));
    if (linkedPictures) {
        QDir().mkpath(inst->root.filePath(QStringLiteral("elsewhere")));
        QVERIFY(QDir(inst->path(QStringLiteral("examdata"))).removeRecursively());
        QVERIFY(QFile::link(inst->root.filePath(QStringLiteral("elsewhere")),
                            inst->path(QStringLiteral("examdata"))));
    }
    // A whole intent renaming a new unit file of the program's own, and the
    // one entry it may not have.
    const QString unit = QStringLiteral("tkdata/288870.mxy");
    const QString temp = unit + QStringLiteral(".~examsim-AbC123");
    const QString beyondTemp = target + QStringLiteral(".~examsim-XyZ789");
    QVERIFY(inst->write(temp, "new unit"));
    inst->write(beyondTemp, "taken over");
    QVERIFY(inst->write(safefile::intentName(), "examsim change 1\nR\t" + temp.toUtf8() + '\t' +
                                                    unit.toUtf8() + "\nR\t" + beyondTemp.toUtf8() +
                                                    '\t' + target.toUtf8() + "\nend\n"));
    const auto before = bankState(*inst);

    QString why;
    QVERIFY(!updater::finishInstall(inst->prog, &why));
    // Nothing of it is done, and the candidate is told which intent; not
    // that none of it was ever done, which a start that does not follow
    // it cannot know. Given up, the intent goes, and so do the program's own
    // new files in the folders an install writes.
    QVERIFY2(why.contains(safefile::intentName()), qPrintable(why));
    QVERIFY2(!why.contains(QStringLiteral("都没有执行")), qPrintable(why));
    QCOMPARE(why.contains(QStringLiteral("已经放弃")), givenUp);
    auto expected = before;
    if (givenUp)
        expected.removeIf([](const auto &file) {
            return file.key() == safefile::intentName() ||
                   (file.key().contains(QStringLiteral(".~examsim-")) &&
                    !file.key().startsWith(QStringLiteral("../")));
        });
    QCOMPARE(bankState(*inst), expected);
}

QTEST_GUILESS_MAIN(TstUpdateCrash)
#include "tst_update_crash.moc"
