#include "common/appstate.h"
#include "common/gbk.h"
#include "common/safefile.h"
#include "exercise/records.h"
#include "home/homerecords.h"

#include "killsteps.h"
#include "testparts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

// A process killed while it rewrites the record files must leave each file
// whole: its old content or its new one, never empty or a mixture. The test
// starts a copy of itself that rewrites the files in a loop through the
// record writers, alternating between two contents, and kills it at random
// moments.
//
// A record change that touches several files must leave them consistent with
// one another: after a kill at any step of it, and the next start's finishing
// of what was left, the record folder holds every file old or every file new.
// A copy of the process runs one change and is killed at its first, second,
// ... step that lands on disk, each time from the same old files.

namespace {

// The record files the loop rewrites.
QStringList fileNames()
{
    return {"288862", "288872", "288893", "288892", "182403", "288863", "288873"};
}

// One rewrite of every file; parity chooses between the two contents.
void rewriteAll(const QString &dir, int parity)
{
    auto ex = std::make_unique<ExerciseState>();
    ex->QuestionCount = 200;
    ex->ExerciseMode = 20;
    ex->PaperNo = 2;
    for (int i = 1; i <= 200; ++i)
        ex->QuestionCode[i] = 200 + (i - 1) % 40 + 100 * ((i - 1) / 40);
    // Opened on the records as they stand: the marks go or come back.
    records::markBookmarked(dir, *ex);
    for (int i = 1; i <= 200; ++i)
        ex->QuestionState[i] = parity ? 7 : 1;
    records::addBookmarks(dir, *ex);
    records::dropBookmarks(dir, *ex);
    // An exercise's end only ever adds learned questions to the progress:
    // its two contents are written whole here.
    records::writeLine(records::progressPath(dir),
                       parity ? QString(200, u'T') : u'T' + QString(199, u'F'));
    records::recordResult(dir, 4, true,
                          parity ? QStringLiteral("2024-01-02 03:04:05")
                                 : QStringLiteral("2023-11-12 13:14:15"),
                          parity ? 40 : 0, QString());
    QString wrong;
    for (int i = 1; i <= (parity ? 40 : 3); ++i)
        wrong += records::codeText(300 + i);
    records::writeLine(records::paperWrongPath(dir, 3), wrong);
    records::writeLine(records::wrongListPath(dir), parity ? wrong : QString());
    records::writeLine(records::wrongFlagsPath(dir), records::fitFlags({}, parity ? 40 : 0));
}

QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : fileNames()) {
        QFile f(dir + u'/' + name + QStringLiteral(".mxy"));
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    return files;
}

// Rewrites the files in a loop in a copy of this process, telling each
// rewrite through the pipe, until it is killed. Killed, not cut from power:
// what was written stays without waiting for the disk, and more rewrites fit
// between two kills.
pid_t startRewriteLoop(const QString &dir, int *pipeOut)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        safefile::setSyncToDisk(false);
        for (int k = 1;; ++k) {
            // "ready" before the first rewrite, one mark after each.
            const char mark = '\n';
            if (::write(fds[1], &mark, 1) != 1)
                ::_exit(1);
            rewriteAll(dir, k % 2);
        }
    }
    ::close(fds[1]);
    *pipeOut = fds[0];
    return pid;
}

// A paper of the data folder's list: 40 codes of three units.
QString fixedPaper()
{
    QString paper;
    for (int k = 1; k <= 40; ++k)
        paper += records::codeText(100 * (k % 3) + k);
    return paper;
}

// Saved random paper i of the old records.
QString savedPaper(int i)
{
    return fixedPaper().replace(0, 4, records::codeText(200 + i));
}

// The old records a change starts from, in two variants (a candidate with
// some history and one with more), and the data folder's paper list.
void writeOldRecords(const QString &dir, int variant)
{
    QDir().mkpath(dir + QStringLiteral("/data"));
    const auto put = [&dir](const QString &name, const QStringList &lines) {
        gbk::writeLines(dir + u'/' + name + QStringLiteral(".mxy"), lines);
    };
    const QString paper = fixedPaper();
    put(QStringLiteral("data/288891"), {"0103", "404040", paper, paper, paper, paper});
    put(QStringLiteral("288862"), {variant ? "000100020103" : "00010002"});
    put(QStringLiteral("288872"), {variant ? "TFF" : "FF"});
    put(QStringLiteral("288863"), {variant ? "01010102" : "0101"});
    put(QStringLiteral("288873"), {variant ? "FT" : "F"});
    put(QStringLiteral("288893"), {"TTFFTFF", "FFFT", ""});
    QStringList results;
    for (int s = 0; s < 30; ++s)
        results << QStringLiteral("2024-01-01 08:%1:00").arg(s, 2, 10, QChar(u'0'))
                << QString::number(s) << "E";
    results.append(QString());
    put(QStringLiteral("288892"), results);
    const int papers = variant ? 10 : 3;
    QStringList saved;
    for (int i = 0; i < papers; ++i)
        saved.append(savedPaper(i));
    saved.append(QString());
    put(QStringLiteral("288891"), saved);
    for (int i = 0; i < papers; ++i)
        if (i != 1) // the second saved paper has no latest exam
            put(QStringLiteral("1824%1").arg(20 + i), {records::codeText(300 + i)});
    put(QStringLiteral("182403"), {"0001000201010102"});
}

// The multi-file record changes: the end of a unit practice, of a bookmark
// review, of a paper's wrong-question review and of a mock exam, clearing a
// record, a new random paper and the deletion of one.
QStringList changeNames()
{
    return {"practice", "review", "paperReview", "exam", "clear", "newPaper", "deletePaper"};
}

// An exercise on the given codes opened on the records of dir as the home
// page opens one (bookmarked questions marked), then left by the candidate
// in the given states.
std::unique_ptr<ExerciseState> exercise(const QString &dir, int mode, const QList<int> &codes,
                                        const QList<int> &states)
{
    auto ex = std::make_unique<ExerciseState>();
    ex->ExerciseMode = mode;
    ex->QuestionCount = int(codes.size());
    for (int i = 1; i <= ex->QuestionCount; ++i)
        ex->QuestionCode[i] = codes[i - 1];
    records::markBookmarked(dir, *ex);
    for (int i = 1; i <= ex->QuestionCount; ++i)
        ex->QuestionState[i] = states[i - 1];
    return ex;
}

void runChange(const QString &name, const QString &dir, int variant)
{
    auto ex = std::make_unique<ExerciseState>();
    if (name == u"practice") {
        ex = exercise(dir, 20, {1, 2, 3, 4, 5, 6, 7}, {1, 1, 5, 1, 3, 1, 1});
        ex->PaperNo = 0;
        records::writeEndOfExercise(dir, *ex, 3, [] { return true; });
    } else if (name == u"review") {
        // The bookmarks not yet reviewed: the first completed, the second
        // unmarked.
        ex = exercise(dir, 10, {variant ? 2 : 1, variant ? 103 : 2}, {7, 1});
        records::writeEndOfExercise(dir, *ex, 3, [] { return true; });
    } else if (name == u"paperReview") {
        ex = exercise(dir, 2, {1, 2, 101, 102}, {0, 5, 0, 2});
        ex->SetIndex = 3;
        records::writeEndOfExercise(dir, *ex, 3, [] { return true; });
    } else if (name == u"exam") {
        ex->ExerciseMode = 0;
        ex->PaperNo = 1;
        ex->SetIndex = 1;
        ex->QuestionCount = 40;
        for (int i = 1; i <= 40; ++i) {
            ex->QuestionCode[i] = 100 * (i % 3) + i;
            ex->QuestionState[i] = i <= 25 ? 5 : (i == 30 ? 3 : 1);
        }
        records::writeExamRecords(dir, *ex, true, QStringLiteral("2024-05-06 07:08:09"),
                                  QStringLiteral("2024-05-06 08:00:00"));
    } else {
        records::Change change;
        if (name == u"clear") {
            homerecords::stageClear(change, dir, true, variant ? 1 : 3);
        } else if (name == u"newPaper") {
            homerecords::stageNewPaper(change, dir, QString(160, u'7'),
                                       QStringLiteral("2024-05-06 09:00:00"));
        } else if (name == u"deletePaper") {
            homerecords::stageDeletePaper(change, dir, 21, savedPaper(1));
        }
        change.commit();
    }
}

// Every file of the folder (the data folder apart), by name.
QMap<QString, QByteArray> folderState(const QString &dir)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(dir + u'/' + name);
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

// A plain copy of a folder of records and its data folder.
bool copyFolder(const QString &from, const QString &to)
{
    bool ok = QDir().mkpath(to + QStringLiteral("/data"));
    for (const QString &sub : {QString(), QStringLiteral("/data")})
        for (const QString &name : QDir(from + sub).entryList(QDir::Files)) {
            // Byte for byte, without the copy's own wait for the disk.
            QFile in(from + sub + u'/' + name);
            QFile out(to + sub + u'/' + name);
            ok = ok && in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly) &&
                 out.write(in.readAll()) == in.size();
        }
    return ok;
}

} // namespace

class TstRecordsCrash : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void killedWriterLeavesWholeFiles_data();
    void killedWriterLeavesWholeFiles();
    void killedChangeLeavesAllOldOrAllNew_data();
    void killedChangeLeavesAllOldOrAllNew();
};

void TstRecordsCrash::init()
{
    if (!testparts::ours())
        QSKIP("another part of this test runs this case");
}

void TstRecordsCrash::killedChangeLeavesAllOldOrAllNew_data()
{
    // Each kind of change a row: hundreds of kills in all, in parts of the
    // test side by side.
    QTest::addColumn<QString>("name");
    for (const QString &name : changeNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TstRecordsCrash::killedChangeLeavesAllOldOrAllNew()
{
    QFETCH(QString, name);
    // Processes are cut, the machine stays up: nothing needs to wait for
    // the disk.
    safefile::setSyncToDisk(false);
    const auto syncAgain = qScopeGuard([] { safefile::setSyncToDisk(true); });
    int kills = 0;
    for (int variant = 0; variant < 2; ++variant) {
        // The old files, and the new ones the change makes in one go;
        // its steps counted on the way.
        QTemporaryDir old;
        writeOldRecords(old.path(), variant);
        QTemporaryDir model;
        QVERIFY(copyFolder(old.path(), model.path()));
        const auto oldFiles = folderState(model.path());
        const int steps = killsteps::countSteps([&] { runChange(name, model.path(), variant); });
        const auto newFiles = folderState(model.path());
        QVERIFY2(newFiles != oldFiles, qPrintable(name));
        // Several files change, so the change records its intent.
        int changed = 0;
        for (auto it = newFiles.begin(); it != newFiles.end(); ++it)
            changed += oldFiles.value(it.key()) != it.value();
        QVERIFY2(changed >= 2, qPrintable(name));

        int killedOld = 0;
        int killedNew = 0;
        for (int k = 1; k <= steps; ++k) {
            QTemporaryDir dir;
            QVERIFY(copyFolder(old.path(), dir.path()));
            QVERIFY2(killsteps::killedAt(k, [&] { runChange(name, dir.path(), variant); }),
                     qPrintable(QStringLiteral("%1 not killed at step %2").arg(name).arg(k)));
            ++kills;
            // The next start finishes what the kill left.
            QVERIFY(safefile::finishChanges(dir.path(), records::intentRule()));
            const auto now = folderState(dir.path());
            const QString where = QStringLiteral("%1 (variant %2) killed at step %3 of %4")
                                      .arg(name)
                                      .arg(variant)
                                      .arg(k)
                                      .arg(steps);
            if (now == oldFiles) {
                ++killedOld;
            } else if (now == newFiles) {
                ++killedNew;
            } else {
                QFAIL(qPrintable(where + QStringLiteral(": ") +
                                 killsteps::mixture(now, oldFiles, newFiles)));
            }
        }
        // Cut before its intent the change did not happen, after it it did.
        QVERIFY2(killedOld > 0 && killedNew > 0, qPrintable(name));
    }
    qInfo("%d kills", kills);
    // Cut at each step that lands on disk: a change of two files or more
    // has eight at least (each new file half and whole, the intent, the
    // renames, the intent's removal), so sixteen over both variants.
    QVERIFY(kills >= 16);
}

void TstRecordsCrash::killedWriterLeavesWholeFiles_data()
{
    // The copy is cut in its first rewrite, or in its second once the first
    // is whole, so that both ways between the two contents are cut: the
    // kills of either in a row, in parts of the test side by side.
    QTest::addColumn<int>("rewritesFirst");
    QTest::newRow("cut in the first rewrite") << 0;
    QTest::newRow("cut in the second rewrite") << 1;
}

void TstRecordsCrash::killedWriterLeavesWholeFiles()
{
    QFETCH(int, rewritesFirst);
    safefile::setSyncToDisk(false);
    const auto syncAgain = qScopeGuard([] { safefile::setSyncToDisk(true); });
    // The two contents each file may hold, made by the same writers.
    QTemporaryDir model;
    QElapsedTimer timer;
    timer.start();
    rewriteAll(model.path(), 0);
    rewriteAll(model.path(), 0); // the best score is already the higher one in the loop
    rewriteAll(model.path(), 1);
    rewriteAll(model.path(), 0);
    const qint64 rewriteUs = std::max<qint64>(timer.nsecsElapsed() / 4000, 1000);
    qInfo("one rewrite of the files takes %lld us", rewriteUs);
    const auto contentA = snapshot(model.path());
    rewriteAll(model.path(), 1);
    const auto contentB = snapshot(model.path());
    for (const QString &name : fileNames()) {
        QVERIFY2(!contentA[name].isEmpty() && contentA[name] != "<missing>", qPrintable(name));
        QVERIFY2(contentA[name] != contentB[name], qPrintable(name));
    }

    QTemporaryDir dir;
    rewriteAll(dir.path(), 1);
    rewriteAll(dir.path(), 0);
    QCOMPARE(snapshot(dir.path()), contentA);

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u", seed);
    QRandomGenerator random(seed);
    constexpr int Kills = 110; // in each row, 220 in all
    for (int n = 0; n < Kills; ++n) {
        int marks = -1;
        const pid_t child = startRewriteLoop(dir.path(), &marks);
        QVERIFY(child > 0);
        // Every moment after the first mark lies inside the rewriting loop:
        // wait for it, in the second row also for a first whole rewrite,
        // then a random part of one rewrite's time.
        for (int m = 0; m < 1 + rewritesFirst; ++m) {
            char mark = 0;
            QCOMPARE(::read(marks, &mark, 1), ssize_t(1));
        }
        QThread::usleep(random.bounded(rewriteUs));
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        ::close(marks);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const auto now = snapshot(dir.path());
        for (const QString &name : fileNames()) {
            const QByteArray &content = now[name];
            QVERIFY2(content == contentA[name] || content == contentB[name],
                     qPrintable(QStringLiteral("kill %1: %2 is neither old nor new (%3 bytes)")
                                    .arg(n)
                                    .arg(name)
                                    .arg(content.size())));
        }
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TstRecordsCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_records_crash.moc"
