#include "common/appstate.h"
#include "common/gbk.h"
#include "exercise/questionset.h"

#include <QTemporaryDir>
#include <QtTest>

class TstQuestionSet : public QObject
{
    Q_OBJECT
private slots:
    void firstLinesFromStepCounts();
    void openSetNamesItsFiles();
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

QTEST_MAIN(TstQuestionSet)
#include "tst_questionset.moc"
