/*
 * Tests the pure text judges in textjudge: how an answer splits at its first bar, the loose and
 * filtered forms of typed text, the per-code rules that decide whether a change, an Enter key-up
 * or a selection advances the step, and how a keyboard layout setting is read. Each data-driven
 * slot has a _data table whose columns the matching body fetches and checks with a single judge
 * call.
 */
#include "judge/textjudge.h"

#include <QtTest>

using namespace textjudge;

class TstJudgeText : public QObject
{
    Q_OBJECT
private slots:
    void pairs();
    void text1Change_data();
    void text1Change();
    void enter_data();
    void enter();
    void selection();
    void text2AndText3();
    void keyboardLayoutSetting();
};

void TstJudgeText::pairs()
{
    QCOMPARE(answerPair("ab|cd|ef").first, QStringLiteral("ab"));
    QCOMPARE(answerPair("ab|cd|ef").second, QStringLiteral("cd|ef"));
    // Without a bar, the second half of the pair is the whole text.
    QCOMPARE(answerPair("ab").second, QStringLiteral("ab"));
    // Spaces, line breaks and Chinese characters are dropped, but case is kept, so " A 1\r\n中文b"
    // becomes "A1b".
    QCOMPARE(filtered(" A 1\r\n中文b"), QStringLiteral("A1b"));
    QCOMPARE(loose("  AbC  "), QStringLiteral("abc"));
    QCOMPARE(trimmed("\tA "), QStringLiteral("\tA")); // spaces only
}

void TstJudgeText::text1Change_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("advances");
    // Under 0020 the typed text is compared loosely with the pair's second half, everything after
    // the first bar. "Cd|EF" matches "cd|ef", while "cd" alone is only part of it.
    QTest::newRow("0020 loose") << "0020"
                                << " HELLO "
                                << "hello" << true;
    QTest::newRow("0020 second") << "0020"
                                 << "Cd|EF"
                                 << "ab|cd|ef" << true;
    QTest::newRow("0020 second part only") << "0020"
                                           << "cd"
                                           << "ab|cd|ef" << false;
    // Blank typing trims to empty, which matches an empty answer.
    QTest::newRow("0020 empty answer") << "0020"
                                       << "   "
                                       << "" << true;
    QTest::newRow("0025 case counts") << "0025"
                                      << "hello"
                                      << "Hello" << false;
    QTest::newRow("0025 spaces") << "0025"
                                 << " Hello "
                                 << "Hello" << true;
    QTest::newRow("0025 Chinese") << "0025"
                                  << "幻灯片"
                                  << "演示|幻灯片" << true;
    // Codes without a change rule, such as 0022, never advance on a change.
    QTest::newRow("other code") << "0022"
                                << "hello"
                                << "hello" << false;
}

void TstJudgeText::text1Change()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, advances);
    QCOMPARE(text1ChangeAdvances(code, typed, expected), advances);
}

void TstJudgeText::enter_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("verdict");
    // The verdicts travel as ints because the data column is typed int.
    const int no = int(EnterVerdict::NotJudged);
    const int right = int(EnterVerdict::Right);
    const int wrong = int(EnterVerdict::Wrong);
    QTest::newRow("right") << "0024" << 13 << "A1"
                           << "a1" << right;
    // The typed text is filtered and then compared without regard to case, so "A 1 合计" becomes
    // "A1" and matches "a1".
    QTest::newRow("spaces and Chinese dropped") << "0022" << 13 << "A 1 合计"
                                                << "a1" << right;
    QTest::newRow("whole text") << "0028" << 13 << "合计"
                                << "合计|总和" << right;
    QTest::newRow("wrong") << "0028" << 13 << "a2"
                           << "a1" << wrong;
    // Chinese-only typing filters to empty and so matches an empty answer.
    QTest::newRow("empty answer, Chinese only") << "0022" << 13 << "中文"
                                                << "" << right;
    // Only key 13, Enter, is judged. Key 65 and the codes 0020 and 0026 give NotJudged.
    QTest::newRow("other key") << "0024" << 65 << "x"
                               << "a1" << no;
    QTest::newRow("0020 Enter") << "0020" << 13 << "x"
                                << "a1" << no;
    QTest::newRow("0026 Enter") << "0026" << 13 << "x"
                                << "a1" << no;
}

void TstJudgeText::enter()
{
    QFETCH(QString, code);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, verdict);
    QCOMPARE(int(text1KeyUp(code, key, typed, expected)), verdict);
}

void TstJudgeText::selection()
{
    QVERIFY(text1SelectionAdvances("0023", " Title ", "title"));
    QVERIFY(!text1SelectionAdvances("0023", "Titl", "title"));
    QVERIFY(!text1SelectionAdvances("0023", "a", "a|b")); // no split
    QVERIFY(text1SelectionAdvances("0023", "a|b", "a|b"));
    // Only code 0023 judges a selection.
    QVERIFY(!text1SelectionAdvances("0020", "title", "title"));
}

void TstJudgeText::text2AndText3()
{
    // text2 compares the whole trimmed string with the whole expected text, keeping case. text3
    // compares loosely with the second half of the pair.
    QVERIFY(text2ChangeAdvances(" a|b ", "a|b"));
    QVERIFY(!text2ChangeAdvances("a", "a|b"));
    QVERIFY(!text2ChangeAdvances("ABC", "abc"));
    QVERIFY(text3ChangeAdvances("ABC ", "x|abc"));
}

void TstJudgeText::keyboardLayoutSetting()
{
    // Both decimal and hexadecimal settings are accepted. The signed value -534771708 read as 32
    // bits is 4294967296 - 534771708 = 3760195588, which is 0xE0200804. Empty text, "0" and
    // non-numeric text are rejected.
    quint32 h = 0;
    QVERIFY(judge::keyboardLayoutHandle("67699721", &h));
    QCOMPARE(h, quint32(0x04090409));
    QVERIFY(judge::keyboardLayoutHandle("-534771708", &h));
    QCOMPARE(h, quint32(0xE0200804));
    QVERIFY(judge::keyboardLayoutHandle("E0200804", &h));
    QCOMPARE(h, quint32(0xE0200804));
    QVERIFY(!judge::keyboardLayoutHandle("", &h));
    QVERIFY(!judge::keyboardLayoutHandle("0", &h));
    QVERIFY(!judge::keyboardLayoutHandle("xyz", &h));
}

QTEST_MAIN(TstJudgeText)
#include "tst_judge_text.moc"
