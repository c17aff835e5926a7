/*
 * Table-driven Qt tests of the barrules functions: question state bit flags, per-mode caption
 * lines, the list of unfinished questions, paging and pictures of the question selector, the
 * countdown clock and its bar, return buttons, task picture lines and the input-method menu. Each
 * "_data" slot fills named rows that QtTest feeds, one at a time, to the slot of the same name
 * without the suffix, which reads them with QFETCH. Every check compares a pure function's result
 * with a literal, so no window or saved state is needed.
 */
#include "exercise/barrules.h"

#include <QtTest>

using namespace barrules;

class TstBarRules : public QObject
{
    Q_OBJECT
private slots:
    void questionFlags();
    void captionLines_data();
    void captionLines();
    void unfinishedListNamesOpenQuestions();
    void selectorPages_data();
    void selectorPages();
    void selectorPictures();
    void clockSequence();
    void returnButtons();
    void taskPictures();
    void imeMenus_data();
    void imeMenus();
};

// Each row's state is a bit set: 1 visited, 2 marked, 4 completed. Setting a bit leaves the others
// alone, so state 5 (visited and completed) becomes 7 with a mark and stays 5 when visited again.
void TstBarRules::questionFlags()
{
    // state, visited, marked, completed, after mark, after unmark, after visit
    const int table[8][7] = {
        {0, 0, 0, 0, 2, 0, 1}, {1, 1, 0, 0, 3, 1, 1}, {2, 0, 1, 0, 2, 0, 3}, {3, 1, 1, 0, 3, 1, 3},
        {4, 0, 0, 1, 6, 4, 5}, {5, 1, 0, 1, 7, 5, 5}, {6, 0, 1, 1, 6, 4, 7}, {7, 1, 1, 1, 7, 5, 7},
    };
    for (const auto &row : table) {
        const int v = row[0];
        QCOMPARE(isVisited(v), bool(row[1]));
        QCOMPARE(isMarked(v), bool(row[2]));
        QCOMPARE(isCompleted(v), bool(row[3]));
        QCOMPARE(withMark(v), row[4]);
        QCOMPARE(withoutMark(v), row[5]);
        QCOMPARE(withVisited(v), row[6]);
    }
}

// The row values are worked examples of the caption format. The caption opens with the module
// name's first two characters. The question code shows as two two-digit parts: 102 reads "0202"
// and 215 reads "0315". A set index of 2 shows as "3套". A "(已完成)" or "(未完成)" suffix follows from
// the completed bit (4) only in the modes whose rows show one.
void TstBarRules::captionLines_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("paperNo");
    QTest::addColumn<int>("setIndex");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("caption"); // "-" = no caption of its own

    QTest::newRow("fixed paper") << 0 << 2 << 2 << 7 << 40 << 3 << 0 << "演示 3套第7题(0103)";
    QTest::newRow("mode 1 like a paper") << 1 << 0 << 0 << 1 << 40 << 215 << 4
                                         << "演示 1套第1题(0315)";
    QTest::newRow("wrong of a paper") << 2 << 17 << 4 << 3 << 9 << 102 << 0
                                      << "演示 错5-3/9(0202)(未完成)";
    QTest::newRow("learned") << 5 << 14 << 1 << 2 << 5 << 7 << 4 << "演示 已2/5(0107)(已完成)";
    QTest::newRow("not learned") << 6 << 13 << 0 << 1 << 3 << 12 << 1
                                 << "演示 未1/3(0112)(未完成)";
    QTest::newRow("random paper") << 8 << 11 << 22 << 40 << 40 << 310 << 0 << "演示 随3-40(0410)";
    QTest::newRow("exam of no paper, fixed paper's mode")
        << 0 << 21 << -1 << 2 << 15 << 201 << 0 << "演示 第2题(0301)";
    QTest::newRow("exam of no paper, random paper's mode")
        << 8 << 13 << -1 << 1 << 15 << 101 << 4 << "演示 第1题(0201)";
    QTest::newRow("bookmarks") << 10 << 9 << 9 << 4 << 41 << 5 << 3
                               << "演示 藏4/41(0105)(未完成)";
    QTest::newRow("wrong questions") << 14 << 5 << 5 << 1 << 1 << 1 << 5
                                     << "演示 复1/1(0101)(已完成)";
    QTest::newRow("unit") << 20 << 2 << 2 << 5 << 20 << 205 << 0 << "演示 3单元5/20题(未完成)";
    QTest::newRow("unit -1 shows 0") << 20 << -1 << 0 << 1 << 1 << 1 << 2
                                     << "演示 0单元1/1题(未完成)";
    QTest::newRow("completed and marked") << 20 << 0 << 0 << 1 << 1 << 1 << 7
                                          << "演示 1单元1/1题(已完成)";
    QTest::newRow("mode 3 keeps the old caption") << 3 << 0 << 0 << 1 << 1 << 1 << 0 << "-";
}

void TstBarRules::captionLines()
{
    QFETCH(int, mode);
    QFETCH(int, paperNo);
    QFETCH(int, setIndex);
    QFETCH(int, question);
    QFETCH(int, count);
    QFETCH(int, code);
    QFETCH(int, state);
    QFETCH(QString, caption);
    CaptionFacts f;
    f.exerciseMode = mode;
    f.moduleName = QStringLiteral("演示文稿");
    f.paperNo = paperNo;
    f.setIndex = setIndex;
    f.question = question;
    f.questionCount = count;
    f.questionCode = code;
    f.state = state;
    // A missing caption on a row that expects one compares as "(none)", so the failure message
    // names the mismatch instead of throwing on value().
    const std::optional<QString> line = captionLine(f);
    if (caption == QLatin1String("-"))
        QVERIFY(!line);
    else
        QCOMPARE(line.value_or(QStringLiteral("(none)")), caption);
}

// Index 0 of the array is not read, and questions run from 1. With count 6, questions 1, 3 and 5
// (states 1, 0, 3) lack the completed bit, while 2, 4 and 6 (states 4, 7, 5) have it.
void TstBarRules::unfinishedListNamesOpenQuestions()
{
    std::array<int, 8> states = {0, 1, 4, 0, 7, 3, 5, 0};
    QCOMPARE(unfinishedList(states, 6), QStringLiteral("未完成的题目 1 3 5"));
    QCOMPARE(unfinishedList(states, 0), QStringLiteral("未完成的题目"));
    // A count past the array stops at its end.
    QCOMPARE(unfinishedList(states, 99), QStringLiteral("未完成的题目 1 3 5 7"));
}

// Pages hold 40 buttons each, counted from 0. For 81 questions the last page is 2 and it holds the
// one question left over. An empty selector has last page -1, and its page 0 holds no buttons.
void TstBarRules::selectorPages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<QList<int>>("buttonsPerPage");
    QTest::newRow("empty") << 0 << -1 << QList<int>{0};
    QTest::newRow("12") << 12 << 0 << QList<int>{12};
    QTest::newRow("40") << 40 << 0 << QList<int>{40};
    QTest::newRow("41") << 41 << 1 << QList<int>{40, 1};
    QTest::newRow("80") << 80 << 1 << QList<int>{40, 40};
    QTest::newRow("81") << 81 << 2 << QList<int>{40, 40, 1};
}

void TstBarRules::selectorPages()
{
    QFETCH(int, count);
    QFETCH(int, lastPage);
    QFETCH(QList<int>, buttonsPerPage);
    QCOMPARE(selectorLastPage(count), lastPage);
    for (int page = 0; page < buttonsPerPage.size(); ++page)
        QCOMPARE(selectorButtonsOnPage(count, page), buttonsPerPage[page]);
}

void TstBarRules::selectorPictures()
{
    // The completed bit does not change the picture: states 4 to 7 repeat the names of states 0 to
    // 3. A mark takes precedence over a visit, so state 3 shows the same picture as state 2.
    const char *expected[8] = {"l01030", "l01031", "l01032", "l01032",
                               "l01030", "l01031", "l01032", "l01032"};
    for (int v = 0; v < 8; ++v)
        QCOMPARE(selectorPictureName(v), QString::fromLatin1(expected[v]));
}

void TstBarRules::clockSequence()
{
    // k whole minutes after the start, 50 - k are left: the text says so
    // and the bar is k/50 full. The last minute reads 1, and at the time-up
    // the bar is full and the text still reads 1, never 0.
    for (int k = 0; k <= 50; ++k) {
        const int left = 50 - k;
        QCOMPARE(clockText(left), QStringLiteral("剩余%1分钟").arg(qMax(left, 1)));
        // The bar grows by one fiftieth of the width per minute: with 10 minutes left it is 2055 *
        // 40 / 50 = 1644.
        QCOMPARE(elapsedWidth(2055, left), 2055.0 * k / 50);
    }
    QCOMPARE(clockText(1), QStringLiteral("剩余1分钟"));
    QCOMPARE(clockText(0), QStringLiteral("剩余1分钟"));
    QCOMPARE(elapsedWidth(2055, 0), 2055.0);
    QCOMPARE(elapsedWidth(2055, 50), 0.0);
}

void TstBarRules::returnButtons()
{
    // Each pair maps a mode to its expected button. Modes 0, 2, 3 and 8 expect 0.
    const QList<std::pair<int, int>> table = {{0, 0},   {2, 0},   {5, 16},  {6, 16},  {8, 0},
                                              {9, 18},  {10, 18}, {11, 18}, {12, 19}, {13, 19},
                                              {14, 19}, {20, 16}, {3, 0}};
    for (const auto &[mode, button] : table)
        QCOMPARE(returnButtonFor(mode), button);
}

void TstBarRules::taskPictures()
{
    // The first six characters are skipped. A following "picture" marker carries the next six
    // characters as the id, and the text after them is stored. Without the marker the text starts
    // right after the six characters and there is no id.
    QCOMPARE(taskPictureId(QStringLiteral("000102picture123456A|B")), QStringLiteral("123456"));
    QCOMPARE(storedTaskText(QStringLiteral("000102picture123456A|B")), QStringLiteral("A|B"));
    QCOMPARE(storedTaskText(QStringLiteral("000102A|B")), QStringLiteral("A|B"));
    QVERIFY(!taskPictureId(QStringLiteral("000102A|B")));
    // A short picture line gives a short id (whose file does not load).
    QCOMPARE(taskPictureId(QStringLiteral("000102picture12")), QStringLiteral("12"));
    // A line shorter than the six-character prefix stores an empty text.
    QCOMPARE(storedTaskText(QStringLiteral("0001")), QString());
}

using Layouts = QList<platform::KeyboardLayout>;
using Items = QList<std::pair<QString, quint32>>; // visible Chinese items

// Each expected count is one plus the described layouts read. The English item takes the handle of
// the layout with no description. Layouts with no description, or one of only spaces, are not
// listed. When none are listed, item 1 shows "中文1" with handle 0.
void TstBarRules::imeMenus_data()
{
    QTest::addColumn<Layouts>("layouts");
    QTest::addColumn<quint32>("english");
    QTest::addColumn<Items>("chinese");
    QTest::addColumn<int>("count");

    QTest::newRow("US, A, B") << Layouts{{1, {}}, {2, "输入法A"}, {3, "输入法B"}} << 1u
                              << Items{{"输入法A", 2}, {"输入法B", 3}} << 3;
    QTest::newRow("one plain layout") << Layouts{{1, {}}} << 1u << Items{{"中文1", 0}} << 1;
    QTest::newRow("two plain layouts")
        << Layouts{{1, {}}, {5, "  "}} << 1u << Items{{"中文1", 0}} << 1;
    QTest::newRow("none") << Layouts{} << 0u << Items{{"中文1", 0}} << 1;
    // The handle stays with its item whatever the order the desktop lists.
    QTest::newRow("described first") << Layouts{{7, "输入法A"}, {1, {}}, {8, " 输入法B"}} << 1u
                                     << Items{{"输入法A", 7}, {" 输入法B", 8}} << 3;
    // The caption ends at the first NUL, so the "x" after it is dropped.
    QTest::newRow("name ends at NUL")
        << Layouts{{1, {}}, {2, QStringLiteral("输入法A") + QChar(0) + "x"}} << 1u
        << Items{{"输入法A", 2}} << 2;
    Layouts eleven{{1, {}}};
    Items ten;
    for (int i = 1; i <= 11; ++i) {
        eleven.append({quint32(100 + i), QStringLiteral("法%1").arg(i)});
        if (i <= 10)
            ten.append({QStringLiteral("法%1").arg(i), quint32(100 + i)});
    }
    // Eleven described layouts give a count of 12, but only the first ten become visible items.
    QTest::newRow("eleven described") << eleven << 1u << ten << 12;
    // Only 16 layouts are read.
    Layouts many{{1, {}}};
    for (int i = 1; i <= 20; ++i)
        many.append({quint32(200 + i), QStringLiteral("第%1").arg(i)});
    Items firstTen;
    for (int i = 1; i <= 10; ++i)
        firstTen.append({QStringLiteral("第%1").arg(i), quint32(200 + i)});
    // Of the 21 layouts, 16 are read: the plain one and the first 15 described give a count of 16.
    // Only the first ten of those are shown.
    QTest::newRow("more than 16") << many << 1u << firstTen << 16;
}

void TstBarRules::imeMenus()
{
    QFETCH(Layouts, layouts);
    QFETCH(quint32, english);
    QFETCH(Items, chinese);
    QFETCH(int, count);
    const ImeMenu menu = buildImeMenu(layouts);
    QCOMPARE(menu.english.caption, QStringLiteral("英语（美国）"));
    QCOMPARE(menu.english.handle, english);
    QCOMPARE(menu.ImeMenuCount, count);
    Items shown;
    // Slots 1 to 10 are the Chinese items. Hidden slots are skipped, so the comparison covers only
    // what the menu shows, in slot order.
    for (int k = 1; k <= 10; ++k) {
        if (menu.chinese[k].visible)
            shown.append({menu.chinese[k].caption, menu.chinese[k].handle});
    }
    QCOMPARE(shown, chinese);
    QVERIFY(menu.chinese[1].visible); // the first Chinese item is never hidden
}

QTEST_MAIN(TstBarRules)
#include "tst_barrules.moc"
