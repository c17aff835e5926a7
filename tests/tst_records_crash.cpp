#include "common/appstate.h"
#include "exercise/records.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <memory>

// A process killed while it rewrites the record files must leave each file
// whole: its old content or its new one, never empty or a mixture. The test
// starts this same executable as a child that rewrites the files in a loop
// through the record writers, alternating between two contents, and kills
// it at random moments.

namespace {

const char *const LoopArg = "--rewrite-loop";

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
    for (int i = 1; i <= 200; ++i) {
        ex->QuestionCode[i] = 200 + (i - 1) % 40 + 100 * ((i - 1) / 40);
        // question 1 always completed, so the progress line is written
        ex->QuestionState[i] = parity ? 7 : (i == 1 ? 5 : 1);
    }
    records::addBookmarks(dir, *ex);
    records::dropBookmarks(dir, *ex);
    records::writeProgress(dir, *ex, 25);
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

int rewriteLoop(const QString &dir)
{
    std::printf("ready\n");
    std::fflush(stdout);
    for (int k = 1;; ++k) {
        rewriteAll(dir, k % 2);
        std::printf("%d\n", k);
        std::fflush(stdout);
    }
}

} // namespace

class TstRecordsCrash : public QObject
{
    Q_OBJECT
private slots:
    void killedWriterLeavesWholeFiles();
};

void TstRecordsCrash::killedWriterLeavesWholeFiles()
{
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
    constexpr int Kills = 220;
    for (int n = 0; n < Kills; ++n) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {LoopArg, dir.path()});
        QVERIFY(child.waitForStarted(10000));
        // Every moment after "ready" lies inside the rewriting loop: wait for
        // it, sometimes also for a first whole rewrite (so both directions,
        // old to new and new to old, are cut), then a random part of one
        // rewrite's time.
        const int rewritesFirst = int(random.bounded(2));
        QByteArray out;
        while (out.count('\n') < 1 + rewritesFirst) {
            QVERIFY(child.waitForReadyRead(10000));
            out += child.readAllStandardOutput();
        }
        QThread::usleep(random.bounded(rewriteUs));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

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
    if (argc == 3 && qstrcmp(argv[1], LoopArg) == 0) {
        QCoreApplication app(argc, argv);
        return rewriteLoop(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TstRecordsCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_records_crash.moc"
