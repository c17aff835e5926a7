#include "common/appstate.h"
#include "common/gbk.h"
#include "common/textrules.h"
#include "common/safefile.h"
#include "exercise/questionset.h"

#include "fileflags.h"
#include "oddfiles.h"
#include "killsteps.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using oddfiles::Odd;

// Every file of the folder by name, with its content.
QMap<QString, QByteArray> filesOf(const QString &dir)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(dir + u'/' + name);
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

bool copyFiles(const QString &from, const QString &to)
{
    bool ok = true;
    for (const QString &name : QDir(from).entryList(QDir::Files))
        ok = ok && QFile::copy(from + u'/' + name, to + u'/' + name);
    return ok;
}

} // namespace

class TstQuestionSet : public QObject
{
    Q_OBJECT
private slots:
    void firstLinesFromStepCounts();
    void openSetNamesItsFiles();
    void numericValueOfText_data();
    void numericValueOfText();
    void lineAtTakesOneLine();
    void composeSet_data();
    void composeSet();
    void composeCopiesBytesAndReadsItsSetBack();
    void composeLogsEverySkippedCode();
    void composeTakesAtMost500();
    void composeReplacesTheOldSet();
    void composeOfNoQuestionChangesNothing();
    void composeRefusesABadSetNumber();
    void composeTakesOnlyTheBanksUnits();
    void refusedSetChangesNeitherFile_data();
    void refusedSetChangesNeitherFile();
    void killedCompositionLeavesAllOldOrAllNew();

private:
    // Unit 0: three questions of 2, 3 and 1 steps; unit 1: one question of
    // 2 steps (GBK text); unit 3: a step file cut short after its first
    // question; unit 2 has no files.
    void writeUnits(const QString &dir);
    static QByteArray bytesOf(const QString &path);
};

void TstQuestionSet::firstLinesFromStepCounts()
{
    resetAppState();
    // Counts in characters 5-6; the scan stops at a blank line.
    const QStringList tasks = {"0001 3题一", "000220题二", "0003 5题三", "   ", "0004 2题五"};
    QCOMPARE(questionset::buildFirstLines(tasks), 3);
    QCOMPARE(app().ex.QuestionCount, 3);
    QCOMPARE(app().ex.QuestionFirstLine[1], 1);
    QCOMPARE(app().ex.QuestionFirstLine[2], 4);
    QCOMPARE(app().ex.QuestionFirstLine[3], 24);
    QCOMPARE(questionset::stepCount("0001"), 0); // a short line has no steps
}

void TstQuestionSet::openSetNamesItsFiles()
{
    resetAppState();
    QTemporaryDir dir;
    QVERIFY(gbk::writeLines(dir.filePath("288871.mxy"), {"0001 2一", "0002 4二"}));
    QCOMPARE(questionset::openUnit(dir.path(), 1), 2);
    QVERIFY(app().ex.StepFileName.endsWith("/288821.mxy"));
    QVERIFY(app().ex.TaskFileName.endsWith("/288871.mxy"));
    QVERIFY(app().ex.StepTextFileName.endsWith("/288890.mxy"));
    QCOMPARE(app().ex.QuestionFirstLine[2], 3);
    // A missing task file gives no questions.
    QCOMPARE(questionset::openSet(dir.path(), 5), 0);
}

void TstQuestionSet::numericValueOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "2012" << 2012.0;
    QTest::newRow("blanks inside are ignored") << " 2 0\t1\n2 " << 2012.0;
    QTest::newRow("stops at a letter") << "12ab3" << 12.0;
    QTest::newRow("sign and point") << "-3.5x" << -3.5;
    QTest::newRow("hexadecimal colour") << "&H666666" << double(0x666666);
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("eight hex digits are signed") << "&HFFFFFFFF" << -1.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("bare &H") << "&H" << 0.0;
}

void TstQuestionSet::numericValueOfText()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(textrules::numericValue(text), value);
}

void TstQuestionSet::lineAtTakesOneLine()
{
    const QByteArray bytes = gbk::encode(QStringLiteral("一\r\n二\r三\n\r\n五"));
    QString line;
    int taken = 0;
    QVERIFY(gbk::lineAt(bytes, 1, &line, &taken));
    QCOMPARE(line, QStringLiteral("一"));
    QCOMPARE(taken, 1);
    QVERIFY(gbk::lineAt(bytes, 3, &line, &taken));
    QCOMPARE(line, QStringLiteral("三"));
    QVERIFY(gbk::lineAt(bytes, 4, &line, &taken));
    QCOMPARE(line, QString());
    // Past the end and below 1: the last line.
    QVERIFY(gbk::lineAt(bytes, 9, &line, &taken));
    QCOMPARE(line, QStringLiteral("五"));
    QCOMPARE(taken, 5);
    QVERIFY(gbk::lineAt(bytes, 0, &line, &taken));
    QCOMPARE(taken, 5);
    QVERIFY(!gbk::lineAt(QByteArray(), 1, &line, &taken));
    // The same lines as the whole-file split.
    const QStringList all = gbk::splitLines(gbk::decode(bytes));
    for (int n = 1; n <= all.size(); ++n) {
        QVERIFY(gbk::lineAt(bytes, n, &line));
        QCOMPARE(line, all[n - 1]);
    }
}

void TstQuestionSet::writeUnits(const QString &dir)
{
    QVERIFY(gbk::writeLines(dir + "/288870.mxy", {"0001 2甲", "0002 3乙", "0003 1丙"}));
    QVERIFY(gbk::writeLines(dir + "/288820.mxy", {"a1", "a2", "b1", "b2", "b3", "c1"}));
    QVERIFY(gbk::writeLines(dir + "/288871.mxy", {"0101 2文本 题"}));
    QVERIFY(gbk::writeLines(dir + "/288821.mxy", {"d1 ", "d2"}));
    QVERIFY(gbk::writeLines(dir + "/288873.mxy", {"0301 1戊", "0302 4己"}));
    QVERIFY(gbk::writeLines(dir + "/288823.mxy", {"e1", "f1", "f2"}));
    QVERIFY(gbk::writeLines(dir + "/288874.mxy", {"0401 0无", "0402-1负"}));
    QVERIFY(gbk::writeLines(dir + "/288824.mxy", {"g1"}));
}

QByteArray TstQuestionSet::bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TstQuestionSet::composeSet_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("in list order")
        << "00030001" << QList<int>{3, 1} << QStringList{"0003 1丙", "0001 2甲"}
        << QStringList{"c1", "a1", "a2"};
    QTest::newRow("middle block of a unit")
        << "0002" << QList<int>{2} << QStringList{"0002 3乙"} << QStringList{"b1", "b2", "b3"};
    QTest::newRow("empty list") << "" << QList<int>{} << QStringList{} << QStringList{};
    QTest::newRow("same code twice")
        << "01010101" << QList<int>{101, 101} << QStringList{"0101 2文本 题", "0101 2文本 题"}
        << QStringList{"d1 ", "d2", "d1 ", "d2"};
    // Missing unit files, item 0, an item past the last and a block the
    // step file cuts short are left out, never filled with stale lines.
    QTest::newRow("missing unit skipped")
        << "020100010203" << QList<int>{1} << QStringList{"0001 2甲"} << QStringList{"a1", "a2"};
    QTest::newRow("item 0 and item past the end skipped")
        << "000000040002" << QList<int>{2} << QStringList{"0002 3乙"}
        << QStringList{"b1", "b2", "b3"};
    QTest::newRow("cut step block skipped")
        << "03020301" << QList<int>{301} << QStringList{"0301 1戊"} << QStringList{"e1"};
    QTest::newRow("question without steps skipped")
        << "040104020001" << QList<int>{1} << QStringList{"0001 2甲"} << QStringList{"a1", "a2"};
    // 6 characters are two groups (1.5 rounds to 2): the short one is 3.
    QTest::newRow("short last group read as far as it goes")
        << "000103" << QList<int>{1, 3} << QStringList{"0001 2甲", "0003 1丙"}
        << QStringList{"a1", "a2", "c1"};
    // 10 characters are two groups (2.5 rounds to 2): the rest is dropped.
    QTest::newRow("half group dropped")
        << "0001000203" << QList<int>{1, 2} << QStringList{"0001 2甲", "0002 3乙"}
        << QStringList{"a1", "a2", "b1", "b2", "b3"};
}

void TstQuestionSet::composeSet()
{
    QFETCH(QString, codes);
    QFETCH(QList<int>, questions);
    QFETCH(QStringList, tasks);
    QFETCH(QStringList, steps);
    resetAppState();
    QTemporaryDir dir;
    writeUnits(dir.path());
    QCOMPARE(questionset::composeSet(dir.path(), codes, 19), int(questions.size()));
    QCOMPARE(app().ex.QuestionCount, int(questions.size()));
    for (int i = 0; i < questions.size(); ++i)
        QCOMPARE(app().ex.QuestionCode[i + 1], questions[i]);
    if (questions.isEmpty()) {
        // No question, no set: nothing is written.
        QCOMPARE(bytesOf(dir.filePath("288869.mxy")), QByteArray("<missing>"));
        QCOMPARE(bytesOf(dir.filePath("288819.mxy")), QByteArray("<missing>"));
        return;
    }
    QStringList gotTasks;
    QStringList gotSteps;
    QVERIFY(gbk::readLines(dir.filePath("288869.mxy"), filelimits::Kind::TaskFile, &gotTasks));
    QVERIFY(gbk::readLines(dir.filePath("288819.mxy"), filelimits::Kind::StepFile, &gotSteps));
    QCOMPARE(gotTasks, tasks);
    QCOMPARE(gotSteps, steps);
}

void TstQuestionSet::composeCopiesBytesAndReadsItsSetBack()
{
    resetAppState();
    QTemporaryDir dir;
    writeUnits(dir.path());
    // A line in the unit file that does not decode cleanly is copied as it is.
    QFile odd(dir.filePath("288821.mxy"));
    QVERIFY(odd.open(QIODevice::WriteOnly));
    odd.write("d1 \xff\x81 \r\nd2\r\n");
    odd.close();
    QCOMPARE(questionset::composeSet(dir.path(), "01010002", 5), 2);
    QCOMPARE(bytesOf(dir.filePath("288805.mxy")),
             QByteArray("d1 \xff\x81 \r\nd2\r\nb1\r\nb2\r\nb3\r\n"));
    QCOMPARE(bytesOf(dir.filePath("288855.mxy")),
             gbk::encode(QStringLiteral("0101 2文本 题\r\n0002 3乙\r\n")));
    // The exercise start reads the composed set: the first lines follow the
    // blocks.
    QCOMPARE(questionset::openSet(dir.path(), 5), 2);
    QCOMPARE(app().ex.QuestionFirstLine[1], 1);
    QCOMPARE(app().ex.QuestionFirstLine[2], 3);
}

void TstQuestionSet::composeLogsEverySkippedCode()
{
    resetAppState();
    QTemporaryDir dir;
    writeUnits(dir.path());
    app().cfg.LogFilePath = dir.filePath("run.txt");
    QCOMPARE(questionset::composeSet(dir.path(), "0201000900010302", 19), 1);
    const QString log = gbk::decode(bytesOf(app().cfg.LogFilePath));
    QCOMPARE(log.count(QStringLiteral("initshiti")), 3);
    QVERIFY(log.contains(QStringLiteral("0201")));
    QVERIFY(log.contains(QStringLiteral("0009")));
    QVERIFY(log.contains(QStringLiteral("0302")));
}

void TstQuestionSet::composeTakesAtMost500()
{
    resetAppState();
    QTemporaryDir dir;
    writeUnits(dir.path());
    QCOMPARE(questionset::composeSet(dir.path(), QString("0003").repeated(600), 19), MaxQuestions);
    QCOMPARE(gbk::readLines(dir.filePath("288869.mxy"), filelimits::Kind::TaskFile).size(),
             MaxQuestions);
    QCOMPARE(gbk::readLines(dir.filePath("288819.mxy"), filelimits::Kind::StepFile).size(),
             MaxQuestions);
}

void TstQuestionSet::composeReplacesTheOldSet()
{
    resetAppState();
    QTemporaryDir dir;
    writeUnits(dir.path());
    QCOMPARE(questionset::composeSet(dir.path(), "000100020003", 19), 3);
    QCOMPARE(questionset::composeSet(dir.path(), "0003", 19), 1);
    QCOMPARE(gbk::readLines(dir.filePath("288869.mxy"), filelimits::Kind::TaskFile),
             QStringList{"0003 1丙"});
    QCOMPARE(gbk::readLines(dir.filePath("288819.mxy"), filelimits::Kind::StepFile),
             QStringList{"c1"});
}

void TstQuestionSet::composeOfNoQuestionChangesNothing()
{
    // A list whose every code is gone from the bank leaves the set that is
    // running as it is: its files, its count and its codes.
    resetAppState();
    QTemporaryDir dir;
    writeUnits(dir.path());
    QCOMPARE(questionset::composeSet(dir.path(), "000100020003", 19), 3);
    const QByteArray tasks = bytesOf(dir.filePath("288869.mxy"));
    const QByteArray steps = bytesOf(dir.filePath("288819.mxy"));
    QCOMPARE(questionset::composeSet(dir.path(), "0009", 19), 0);
    QCOMPARE(app().ex.QuestionCount, 3);
    QCOMPARE(app().ex.QuestionCode[1], 1);
    QCOMPARE(app().ex.QuestionCode[3], 3);
    QCOMPARE(bytesOf(dir.filePath("288869.mxy")), tasks);
    QCOMPARE(bytesOf(dir.filePath("288819.mxy")), steps);
}

void TstQuestionSet::composeRefusesABadSetNumber()
{
    resetAppState();
    QTemporaryDir dir;
    writeUnits(dir.path());
    // Sets 20 and on are the units' own files; past 39 the task file's
    // number is another file of the bank (set 40's is the step texts).
    QVERIFY(gbk::writeLines(dir.filePath("288890.mxy"), {"texts"}));
    const QByteArray unit0Steps = bytesOf(dir.filePath("288820.mxy"));
    // Refused as no set at all, before any file is tried: there is no
    // write that failed to tell the candidate about.
    for (int setNo : {-1, 20, 39, 40, 49, 50}) {
        QString writeError;
        QCOMPARE(questionset::composeSet(dir.path(), "0001", setNo, &writeError), 0);
        QVERIFY2(writeError.isEmpty(), qPrintable(QString::number(setNo) + u' ' + writeError));
    }
    QCOMPARE(
        QDir(dir.path()).entryList({"28880*", "28885*", "28886*", "28884*", "28889*"}, QDir::Files),
        QStringList{"288890.mxy"});
    QCOMPARE(gbk::readLines(dir.filePath("288890.mxy"), filelimits::Kind::StepTexts),
             QStringList{"texts"});
    QCOMPARE(bytesOf(dir.filePath("288820.mxy")), unit0Steps);
}

void TstQuestionSet::composeTakesOnlyTheBanksUnits()
{
    // Past the bank's units the numbers of unit files name other files of
    // the bank: unit 21's "task file" 288870 + 21 is the paper list, its
    // "step file" 288820 + 21 the step file of set 41. Made to look like a
    // unit, they are still no unit.
    resetAppState();
    QTemporaryDir dir;
    writeUnits(dir.path());
    QVERIFY(gbk::writeLines(dir.filePath("288891.mxy"), {"0801 1假", "0101"}));
    QVERIFY(gbk::writeLines(dir.filePath("288841.mxy"), {"x1"}));
    QCOMPARE(questionset::composeSet(dir.path(), "00012101", 19), 1);
    QCOMPARE(app().ex.QuestionCode[1], 1);
    // A bank of two units has no unit 3, whatever files lie there.
    app().ex.UnitCount = 2;
    QCOMPARE(questionset::composeSet(dir.path(), "030101010001", 19), 2);
    QCOMPARE(app().ex.QuestionCode[1], 101);
    QCOMPARE(app().ex.QuestionCode[2], 1);
}

void TstQuestionSet::refusedSetChangesNeitherFile_data()
{
    // How the set's task file is kept from being replaced: marked before the
    // composition starts, or marked (or swapped for a folder) once the step
    // file, the first of the two, is new.
    QTest::addColumn<Odd>("odd");
    QTest::addColumn<bool>("midwayBlock");
    QTest::newRow("immutable task file") << Odd::Immutable << false;
    QTest::newRow("append-only task file") << Odd::AppendOnly << false;
    QTest::newRow("task file made immutable once the step file is new") << Odd::Immutable << true;
    QTest::newRow("task file made append-only once the step file is new")
        << Odd::AppendOnly << true;
    QTest::newRow("folder in the task file's place once the step file is new")
        << Odd::Folder << true;
}

// A set whose second file cannot be replaced is no set: neither of its two
// files changes, nor the count and codes of the set that runs, and the
// error names the file.
void TstQuestionSet::refusedSetChangesNeitherFile()
{
    QFETCH(Odd, odd);
    QFETCH(bool, midwayBlock);
    resetAppState();
    QTemporaryDir dir;
    const auto unmark = qScopeGuard([&dir] {
        safefile::setStepHook(nullptr);
        fileflags::clearAll(dir.path());
    });
    writeUnits(dir.path());
    QCOMPARE(questionset::composeSet(dir.path(), "000100020003", 19), 3);
    const QString steps = dir.filePath("288819.mxy");
    const QString tasks = dir.filePath("288869.mxy");
    const QByteArray oldSteps = bytesOf(steps);
    const QByteArray oldTasks = bytesOf(tasks);
    if (odd != Odd::Folder) {
        const QString scratch = dir.filePath("scratch");
        QVERIFY(gbk::writeLines(scratch, {"x"}));
        if (!fileflags::set(scratch, fileflags::Flag::Immutable))
            QSKIP("the system does not let this test mark files");
        fileflags::set(scratch, fileflags::Flag::Immutable, false);
        QVERIFY(QFile::remove(scratch));
    }
    if (midwayBlock) {
        oddfiles::midway = {steps, oldSteps, tasks, odd, QString(), false};
        safefile::setStepHook(oddfiles::oddOnceWatchedChanges);
    } else {
        QVERIFY(oddfiles::makeOdd(tasks, odd));
    }
    QMap<QString, QByteArray> before = filesOf(dir.path());

    QString error;
    QCOMPARE(questionset::composeSet(dir.path(), "0003", 19, &error), 0);

    safefile::setStepHook(nullptr);
    QVERIFY(!midwayBlock || oddfiles::midway.done);
    QVERIFY2(error.contains("288869"), qPrintable(error));
    QCOMPARE(bytesOf(steps), oldSteps);
    if (odd == Odd::Folder) {
        QVERIFY(QFileInfo(tasks).isDir());
        before.remove("288869.mxy");
    } else {
        QCOMPARE(bytesOf(tasks), oldTasks);
    }
    // Nothing of the refused set is left beside the files.
    QCOMPARE(filesOf(dir.path()), before);
    QCOMPARE(app().ex.QuestionCount, 3);
    QCOMPARE(app().ex.QuestionCode[1], 1);
    QCOMPARE(app().ex.QuestionCode[2], 2);
    QCOMPARE(app().ex.QuestionCode[3], 3);
}

// A composition killed at any step of it, followed by the next start's
// finishing of what it left, leaves the set's two files both old or both
// new.
void TstQuestionSet::killedCompositionLeavesAllOldOrAllNew()
{
    safefile::setSyncToDisk(false);
    const auto syncAgain = qScopeGuard([] { safefile::setSyncToDisk(true); });
    resetAppState();
    QTemporaryDir old;
    writeUnits(old.path());
    QCOMPARE(questionset::composeSet(old.path(), "000100020003", 19), 3);
    const auto oldFiles = filesOf(old.path());
    QTemporaryDir model;
    QVERIFY(copyFiles(old.path(), model.path()));
    const int steps = killsteps::countSteps(
        [&] { QCOMPARE(questionset::composeSet(model.path(), "01010003", 19), 2); });
    const auto newFiles = filesOf(model.path());
    QVERIFY(newFiles.value("288819.mxy") != oldFiles.value("288819.mxy"));
    QVERIFY(newFiles.value("288869.mxy") != oldFiles.value("288869.mxy"));

    int killedOld = 0;
    int killedNew = 0;
    for (int k = 1; k <= steps; ++k) {
        QTemporaryDir dir;
        QVERIFY(copyFiles(old.path(), dir.path()));
        QVERIFY2(
            killsteps::killedAt(k, [&] { questionset::composeSet(dir.path(), "01010003", 19); }),
            qPrintable(QStringLiteral("not killed at step %1").arg(k)));
        // The next start finishes what the kill left.
        QString why;
        QVERIFY2(questionset::finishComposition(dir.path(), &why), qPrintable(why));
        const auto now = filesOf(dir.path());
        if (now == oldFiles) {
            ++killedOld;
        } else if (now == newFiles) {
            ++killedNew;
        } else {
            QFAIL(qPrintable(QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps) +
                             killsteps::mixture(now, oldFiles, newFiles)));
        }
    }
    // Cut before its intent the composition did not happen, after it it did.
    QVERIFY(killedOld > 0 && killedNew > 0);
}

QTEST_MAIN(TstQuestionSet)
#include "tst_questionset.moc"
