/*
 * Checks the judge's dialog-step rules on plain strings: how far a back step goes, what a tab
 * click shows and whether it hits the target, and whether a list pick matches. makeRecord from
 * judgefake.h builds each step record with text placed at the given columns.
 */
#include "judgefake.h"

#include "judge/dialogjudge.h"

#include <QtTest>

using namespace judge;

class TstJudgeDialog : public QObject
{
    Q_OBJECT
private slots:
    void backStep_data();
    void backStep();
    void tabClicks();
    void listPick();
};

// "Q" plus a four-digit number steps back that many, and 0 or a non-digit counts as one, so Q0003
// from 5 goes to 2. Any other text steps back one. The result stays at 1 in both cases here, so
// Q0009 from 3 stops at 1.
void TstJudgeDialog::backStep_data()
{
    QTest::addColumn<QString>("back");
    QTest::addColumn<int>("cur");
    QTest::addColumn<int>("to");
    QTest::newRow("none at 1") << "NONO" << 1 << 1;
    QTest::newRow("none at 5") << "NONO" << 5 << 4;
    QTest::newRow("Q0") << "Q0000" << 5 << 4;
    QTest::newRow("Q3") << "Q0003" << 5 << 2;
    QTest::newRow("Q letter") << "Q000x" << 5 << 4;
    QTest::newRow("Q past the first step") << "Q0009" << 3 << 1;
}

void TstJudgeDialog::backStep()
{
    QFETCH(QString, back);
    QFETCH(int, cur);
    QFETCH(int, to);
    QCOMPARE(dialogBackStep(back, cur), to);
}

void TstJudgeDialog::tabClicks()
{
    // A tab line: count 9, pictures at 10i.
    QString line = QString(160, u'0');
    // "09" at the start gives a count of 9, and each picture name fills six characters from index
    // 10i - 1.
    line[1] = u'9';
    for (int i = 1; i <= 13; ++i)
        line.replace(10 * i - 1, 6, QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')));
    const QString rec = makeRecord({{28, "IMG001"}, {145, "IMG004"}});

    TabClick c = dialogTabClick(6, line, 9, 12, 1, rec, "hint|two");
    QCOMPARE(c.pagePicture, QStringLiteral("P00006"));
    QCOMPARE(c.overlay, 1);
    QVERIFY(c.rearrange);
    QCOMPARE(c.rows, 2);
    QVERIFY(!c.isTarget);
    QCOMPARE(c.hint, QStringLiteral("请选择第12个选项卡"));

    // On the target tab each "|" in the hint becomes CRLF, while a click elsewhere gets a hint
    // naming the target.
    c = dialogTabClick(3, line, 9, 3, 4, rec, "hint|two");
    QCOMPARE(c.rows, 1);
    QVERIFY(c.isTarget);
    QCOMPARE(c.stepPicture, QStringLiteral("IMG004"));
    QCOMPARE(c.hint, QStringLiteral("hint\r\ntwo"));

    c = dialogTabClick(3, line, 7, 3, 9, rec, "h");
    QVERIFY(!c.rearrange);
    QCOMPARE(c.overlay, 0);
    QVERIFY(c.stepPicture.isEmpty());
    // A short line names no picture.
    QCOMPARE(dialogTabClick(13, line.left(60), 13, 1, 1, rec, "").pagePicture, QString());
}

void TstJudgeDialog::listPick()
{
    // The three-character value at column 109 names the expected list index.
    QVERIFY(listPickMatches(0, makeRecord({{8, "L005"}, {109, "000"}})));
    QVERIFY(listPickMatches(2, makeRecord({{8, "L005"}, {109, "002"}})));
    QVERIFY(!listPickMatches(1, makeRecord({{8, "L005"}, {109, "002"}})));
}

QTEST_MAIN(TstJudgeDialog)
#include "tst_judge_dialog.moc"
