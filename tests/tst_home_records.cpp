// The home page's rules over the paper list and the record files, without a
// window.

#include "home/homerecords.h"

#include <QtTest>

using namespace homerecords;

// Qt Test runs each private slot as a test. A slot ending in _data fills a table, and the slot of
// the same name reads it back with QFETCH once per row, so each newRow is a separate case.
class TstHomeRecords : public QObject
{
    Q_OBJECT
private slots:
    void paperListHead_data();
    void paperListHead();
    void randomPaperCountStopsAtBlank();
    void unitCountsByPairs();
    void progressOneFlagPerQuestion();
    void rowCaptionIs25Columns_data();
    void rowCaptionIs25Columns();
    void sprintSlots_data();
    void sprintSlots();
    void resultDefaults();
    void unitWalk_data();
    void unitWalk();
    void paperKindOnOpening_data();
    void paperKindOnOpening();
    void unitCodesByFlag();
    void recordSplitAndClear_data();
    void recordSplitAndClear();
    void randomPaperDistinct();
    void randomPaperDrawsEveryUnitAlike();
    void randomPaperRefusedWhenTooFew();
    void randomPaperEndsWithRepeatingDraws();
    void newRandomPaperShiftsPapersAndResults();
    void deleteRandomPaperMovesLaterOnesUp();
};

// The first two characters of the trimmed line give the paper count and the next two the unit
// count. "  0812  " trims to "0812", which gives 8 papers and 12 units. A two-character line gives
// papers but no units, and an empty line gives 0 for both.
void TstHomeRecords::paperListHead_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("papers");
    QTest::addColumn<int>("units");
    QTest::newRow("2012") << "2012" << 20 << 12;
    QTest::newRow("blanks around") << "  0812  " << 8 << 12;
    QTest::newRow("short line has no units") << "05" << 5 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TstHomeRecords::paperListHead()
{
    QFETCH(QString, line);
    QFETCH(int, papers);
    QFETCH(int, units);
    QCOMPARE(paperCountOf(line), papers);
    QCOMPARE(unitCountOf(line), units);
}

// Counting stops at the first blank entry, and an entry of spaces counts as blank, so {"a", "",
// "c"} gives 1. Sixteen filled entries still give 15, which pins the upper limit.
void TstHomeRecords::randomPaperCountStopsAtBlank()
{
    QCOMPARE(randomPaperCount({"a", "", "c"}), 1);
    QCOMPARE(randomPaperCount({}), 0);
    QCOMPARE(randomPaperCount({"  "}), 0);
    QStringList sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.append("p");
    QCOMPARE(randomPaperCount(sixteen), 15);
}

// The string is read two characters at a time, pair k giving unit k, so "2931x507" splits into
// "29", "31", "x5" and "07". Only 26 slots are kept, as the 27-pair case below checks.
void TstHomeRecords::unitCountsByPairs()
{
    const auto c = unitCounts("2931x507");
    QCOMPARE(c[0], 29);
    QCOMPARE(c[1], 31);
    QCOMPARE(c[2], 0); // "x5" begins with no digit
    QCOMPARE(c[3], 7);
    QCOMPARE(unitCounts("293")[1], 3); // a last single character alone
    // 27 pairs: the 27th is ignored.
    const auto many = unitCounts(QString("01").repeated(26) + "99");
    QCOMPARE(many[25], 1);
}

// The output has 25 lines although only four are given. Lines past the fourth are taken as empty,
// and each line is fitted to its unit's count from the array, so count 0 leaves unit 4 empty. Both
// the replacement character and "x" turn into F.
void TstHomeRecords::progressOneFlagPerQuestion()
{
    std::array<int, 26> counts{};
    counts[0] = 5;
    counts[1] = 5;
    counts[2] = 50;
    counts[3] = 29;
    const QStringList out = normalizeProgress({"TTF", "TFTFTFT", "", "T\uFFFDx"}, counts);
    QCOMPARE(out.size(), 25);
    QCOMPARE(out[0], QString("TTFFF"));        // padded with "F"
    QCOMPARE(out[1], QString("TFTFT"));        // cut to the count
    QCOMPARE(out[2], QString(50, u'F'));       // a unit of 50 keeps 50 flags
    QCOMPARE(out[3], "T" + QString(28, u'F')); // damaged flags are not learned
    QCOMPARE(out[4], QString());
}

// The caption is the one-based unit number, a dot and the name, filled to 25 columns where each of
// these CJK characters takes two. "1." (2 columns) plus 11 characters (22) leaves one space, and
// "10." (3) plus 11 characters fills exactly 25. "2.文本" (6) needs 19 spaces. A name that does not
// fit is cut at a whole character.
void TstHomeRecords::rowCaptionIs25Columns_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const QString twelve = "一二三四五六七八九十甲乙";
    QTest::newRow("row 50, 12 characters") << 0 << twelve << "1." + twelve.left(11) + " ";
    QTest::newRow("row 59, 12 characters") << 9 << twelve << "10." + twelve.left(11);
    QTest::newRow("short name padded") << 1 << "文本"
                                       << "2.文本" + QString(19, u' ');
}

void TstHomeRecords::rowCaptionIs25Columns()
{
    QFETCH(int, unit);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QCOMPARE(rowCaption(unit, name), caption);
}

// Papers 4 to 7 give slot 1, 8 to 11 give 3, 12 to 15 give 5, and 16 and 20 give 7. Three papers
// also give 7. Each band is checked at both ends.
void TstHomeRecords::sprintSlots_data()
{
    QTest::addColumn<int>("papers");
    QTest::addColumn<int>("last");
    for (auto [p, l] :
         {std::pair{3, 7}, {4, 1}, {7, 1}, {8, 3}, {11, 3}, {12, 5}, {15, 5}, {16, 7}, {20, 7}})
        QTest::newRow(qPrintable(QString::number(p))) << p << l;
}

void TstHomeRecords::sprintSlots()
{
    QFETCH(int, papers);
    QFETCH(int, last);
    QCOMPARE(lastSprintSlot(papers), last);
}

// resultEntries works in three-entry slots and returns 100 entries for both a short and a long
// input. The given lines fill the front, and each later slot gets the fixed not-taken message, "0"
// and "E", as slot 1 at entries 3 to 5 shows.
void TstHomeRecords::resultDefaults()
{
    const QStringList e = resultEntries({"2026-01-02 10:11:12", "88", "E"});
    QCOMPARE(e.size(), 100);
    QCOMPARE(e[0], QString("2026-01-02 10:11:12"));
    QCOMPARE(e[1], QString("88"));
    QCOMPARE(e[3], QString("您还未考试！"));
    QCOMPARE(e[4], QString("0"));
    QCOMPARE(e[5], QString("E"));
    QStringList many(120, "x");
    QCOMPARE(resultEntries(many).size(), 100);
}

// Unit u maps to row 50 + u. The walk stops at the first unit whose open count is more than a
// fifth of its total: 3 of 10 stops at unit 0, while 2 of 10 is exactly a fifth and moves on. A
// unit with 0 questions also stops the walk. A walk that never stops ends on the last unit (row 52
// for three units), and no units at all give row 49.
void TstHomeRecords::unitWalk_data()
{
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<QList<int>>("opens");
    QTest::addColumn<int>("row");
    QTest::newRow("unit 0 over a fifth open") << QList<int>{10, 10} << QList<int>{3, 0} << 50;
    QTest::newRow("exactly a fifth does not stop") << QList<int>{10, 10} << QList<int>{2, 5} << 51;
    QTest::newRow("all done: last unit") << QList<int>{10, 10, 10} << QList<int>{0, 1, 2} << 52;
    QTest::newRow("unit without questions stops")
        << QList<int>{10, 0, 10} << QList<int>{0, 0, 9} << 51;
    QTest::newRow("no units: overview") << QList<int>{} << QList<int>{} << 49;
}

void TstHomeRecords::unitWalk()
{
    QFETCH(QList<int>, totals);
    QFETCH(QList<int>, opens);
    QFETCH(int, row);
    // QList::value returns 0 for an index outside the list, so any unit the lists do not cover
    // reads as 0 questions with 0 open.
    QCOMPARE(chooseUnitRow([&](int u) { return int(totals.value(u)); },
                           [&](int u) { return int(opens.value(u)); }, int(totals.size())),
             row);
}

// Slot 0 is not consulted. The kind is 29 when every slot from 1 to last scores at least 75, and
// 28 otherwise. So "74" in slot 2 gives 28, and "10" in slot 0 still allows 29.
void TstHomeRecords::paperKindOnOpening_data()
{
    QTest::addColumn<QStringList>("scores"); // best score of slots 0, 1, ...
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("kind");
    QTest::newRow("nothing taken") << QStringList{"0", "0", "0", "0"} << 3 << 28;
    QTest::newRow("all sprint papers good") << QStringList{"10", "75", "80", "99"} << 3 << 29;
    QTest::newRow("one below 75") << QStringList{"90", "90", "74", "90"} << 3 << 28;
    QTest::newRow("slot 0 never looked at") << QStringList{"0", "80"} << 1 << 29;
}

void TstHomeRecords::paperKindOnOpening()
{
    QFETCH(QStringList, scores);
    QFETCH(int, last);
    QFETCH(int, kind);
    // Each score becomes one three-entry slot ("t", score, "E"), so score s of slot k lands at
    // entry 3k + 1.
    QStringList lines;
    for (const QString &s : scores)
        lines << "t" << s << "E";
    QCOMPARE(choosePaperKind(resultEntries(lines), last), kind);
}

// Each position whose flag equals the given character adds the two-digit unit and the two-digit
// one-based position. In "FTFFFFFFFFT" the Ts sit at 2 and 11, so unit 3 gives "0302" and "0311".
// No matching flag gives an empty string.
void TstHomeRecords::unitCodesByFlag()
{
    QCOMPARE(unitCodes(3, "FTFFFFFFFFT", u'T'), QString("03020311"));
    QCOMPARE(unitCodes(0, "TTF", u'F'), QString("0003"));
    QCOMPARE(unitCodes(0, "TTT", u'F'), QString());
}

// Codes are four characters with one flag each, and only an upper-case T marks a code as reviewed,
// so "t", "F" and a space all land in the not-reviewed part. Filter 1 clears the not-reviewed
// codes, 2 the reviewed ones and 3 everything. The kept flags are written as T for reviewed and F
// for not reviewed.
void TstHomeRecords::recordSplitAndClear_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("reviewed");
    QTest::addColumn<QString>("notReviewed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("keptCodes");
    QTest::addColumn<QString>("keptFlags");
    QTest::newRow("clear not yet reviewed") << "01010202"
                                            << "FT"
                                            << "0202"
                                            << "0101" << 1 << "0202"
                                            << "T";
    // The "t" code is kept with the F code, and its flag comes back as "F".
    QTest::newRow("clear reviewed") << "010102020303"
                                    << "TtF"
                                    << "0101"
                                    << "02020303" << 2 << "02020303"
                                    << "FF";
    QTest::newRow("clear all") << "01010202"
                               << "FT"
                               << "0202"
                               << "0101" << 3 << ""
                               << "";
    // Codes beyond the flags belong to neither part and are dropped.
    QTest::newRow("codes without flags") << "010102020303"
                                         << "T"
                                         << "0101"
                                         << "" << 1 << "0101"
                                         << "T";
    // A short last code keeps its flag when the kept line's length / 4,
    // rounded half to even, gives it a place.
    QTest::newRow("three-character last code") << "0101020"
                                               << "TT"
                                               << "0101020"
                                               << "" << 1 << "0101020"
                                               << "TT";
    // "0101020203" with "TFT" holds 0101 (T), 0202 (F) and the half code "03" (T). The kept line
    // "010103" has 6 characters, and 6 / 4 = 1.5 rounds to 2, so both T flags stay.
    QTest::newRow("half a code after one whole") << "0101020203"
                                                 << "TFT"
                                                 << "010103"
                                                 << "0202" << 1 << "010103"
                                                 << "TT";
    // All three pieces are reviewed, but 10 / 4 = 2.5 rounds half to even to 2, so the half code
    // loses its flag.
    QTest::newRow("half a code after two whole") << "0101020203"
                                                 << "TTT"
                                                 << "0101020203"
                                                 << "" << 1 << "0101020203"
                                                 << "TT";
    QTest::newRow("short last code kept by the reviewed clear") << "0101020"
                                                               << "FF"
                                                               << ""
                                                               << "0101020" << 2 << "0101020"
                                                               << "FF";
    // The kept "01010" has 5 characters, and 5 / 4 = 1.25 rounds to 1, so only one F remains.
    QTest::newRow("one-character last code has no flag") << "01010"
                                                         << "FF"
                                                         << ""
                                                         << "01010" << 2 << "01010"
                                                         << "F";
    QTest::newRow("space flag is not reviewed") << "01010202"
                                                << "T "
                                                << "0101"
                                                << "0202" << 2 << "0202"
                                                << "F";
}

void TstHomeRecords::recordSplitAndClear()
{
    QFETCH(QString, codes);
    QFETCH(QString, flags);
    QFETCH(QString, reviewed);
    QFETCH(QString, notReviewed);
    QFETCH(int, filter);
    QFETCH(QString, keptCodes);
    QFETCH(QString, keptFlags);
    // Splitting and clearing read the same code and flag lines, so each row checks both results
    // against one input.
    const RecordParts parts = splitRecord(codes, flags);
    QCOMPARE(parts.reviewed, reviewed);
    QCOMPARE(parts.notReviewed, notReviewed);
    const RecordLines kept = clearRecord(codes, flags, filter);
    QCOMPARE(kept.codes, keptCodes);
    QCOMPARE(kept.flags, keptFlags);
}

void TstHomeRecords::randomPaperDistinct()
{
    // The fixed seed makes the draws repeat from run to run.
    QRandomGenerator rng(7);
    for (int round = 0; round < 50; ++round) {
        const QString paper = drawRandomPaper({17, 17, 17}, [&] { return rng.generateDouble(); });
        // 40 four-character codes: the two-digit unit lies within the three units, and the
        // two-digit item is one-based up to 17. No code appears twice.
        QCOMPARE(paper.size(), 160);
        QSet<QString> seen;
        for (int k = 0; k < 40; ++k) {
            const QString code = paper.mid(4 * k, 4);
            QVERIFY2(!seen.contains(code), qPrintable(code));
            seen.insert(code);
            const int unit = code.left(2).toInt();
            const int item = code.mid(2).toInt();
            QVERIFY(unit >= 0 && unit < 3);
            QVERIFY(item >= 1 && item <= 17);
        }
    }
}

void TstHomeRecords::randomPaperDrawsEveryUnitAlike()
{
    // The unit is drawn first, so each unit gives about a third of the
    // codes whatever its size, the last one too.
    QRandomGenerator rng(11);
    QList<int> perUnit(3, 0);
    for (int round = 0; round < 50; ++round) {
        const QString paper = drawRandomPaper({15, 22, 60}, [&] { return rng.generateDouble(); });
        QCOMPARE(paper.size(), 160);
        for (int k = 0; k < 40; ++k)
            ++perUnit[paper.mid(4 * k, 2).toInt()];
    }
    // 50 papers of 40 codes give 2000 codes. Each unit must get more than 500, a quarter, against
    // about 667 from an even draw, even though the units hold 15, 22 and 60 items.
    for (int u = 0; u < 3; ++u)
        QVERIFY2(perUnit[u] > 2000 / 4, qPrintable(QString::number(perUnit[u])));
    // A bank of one unit is drawn from that unit.
    const QString one = drawRandomPaper({45}, [&] { return rng.generateDouble(); });
    // A single unit of 45 items still yields all 40 codes.
    QCOMPARE(one.size(), 160);
}

void TstHomeRecords::randomPaperRefusedWhenTooFew()
{
    QRandomGenerator rng(1);
    const auto random = [&] { return rng.generateDouble(); };
    // 20 + 19 = 39 items cannot fill 40 distinct codes, so an empty string comes back. The same
    // happens with no units or with units of 0 items.
    QCOMPARE(drawRandomPaper({20, 19}, random), QString());
    QCOMPARE(drawRandomPaper({}, random), QString());
    QCOMPARE(drawRandomPaper({0, 0}, random), QString());
}

void TstHomeRecords::randomPaperEndsWithRepeatingDraws()
{
    // A generator that always gives the same number draws the same code
    // again and again: the paper is still completed, from different codes.
    const QString paper = drawRandomPaper({0, 40, 0}, [] { return 0.5; });
    QCOMPARE(paper.size(), 160);
    QSet<QString> seen;
    for (int k = 0; k < 40; ++k)
        seen.insert(paper.mid(4 * k, 4));
    // With exactly 40 items, 40 distinct codes means every item of unit 1 appears once despite the
    // constant 0.5.
    QCOMPARE(seen.size(), 40);
}

void TstHomeRecords::newRandomPaperShiftsPapersAndResults()
{
    // The new paper goes in front, and the list is padded with blanks to ten entries.
    QCOMPARE(papersAfterNew({}, "NEW"), (QStringList{"NEW", "", "", "", "", "", "", "", "", ""}));
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QString("P%1").arg(i);
    const QStringList after = papersAfterNew(ten, "NEW");
    QCOMPARE(after.size(), 10);
    QCOMPARE(after[1], QString("P1"));
    QCOMPARE(after[9], QString("P9")); // the tenth is gone

    QStringList lines;
    for (int s = 0; s < 30; ++s)
        lines << QString("t%1").arg(s) << QString("%1").arg(s) << "E";
    // The new slot is written at slot 20 (entries 60 to 62) with the given time, "0" and "E". Old
    // slots 20 to 28 move down one, slot 29 falls off, slots before 20 stay, and 90 entries come
    // back.
    const QStringList results = resultsAfterNew(resultEntries(lines), "2026-03-04 05:06:07");
    QCOMPARE(results.size(), 90);
    QCOMPARE(results[57], QString("t19"));
    QCOMPARE(results[60], QString("2026-03-04 05:06:07"));
    QCOMPARE(results[61], QString("0"));
    QCOMPARE(results[62], QString("E"));
    QCOMPARE(results[63], QString("t20"));
    QCOMPARE(results[87], QString("t28")); // old slot 29 dropped
}

void TstHomeRecords::deleteRandomPaperMovesLaterOnesUp()
{
    // List index 0 stands for slot 20 here. Entries past the used count of 5, the blank and
    // "junk", are dropped, and the papers after the deleted one move up.
    const QStringList papers = {"P20", "P21", "P22", "P23", "P24", "", "junk"};
    QCOMPARE(papersAfterDelete(papers, 22, 5), (QStringList{"P20", "P21", "P23", "P24"}));
    QCOMPARE(papersAfterDelete({"P20"}, 20, 1), QStringList{});
    QCOMPARE(papersAfterDelete(papers, 24, 5), (QStringList{"P20", "P21", "P22", "P23"}));

    QStringList lines;
    for (int s = 0; s < 30; ++s)
        lines << QString("t%1").arg(s) << QString("%1").arg(s) << "E";
    // Deleting slot 22 of five used ones copies slot 23 into 22 and slot 24 into 23, while slots
    // 20 and 21 stay as they were.
    const QStringList results = resultsAfterDelete(resultEntries(lines), 22, 5);
    QCOMPARE(results.size(), 90);
    QCOMPARE(results[3 * 20], QString("t20"));
    QCOMPARE(results[3 * 21 + 1], QString("21"));
    QCOMPARE(results[3 * 22], QString("t23"));
    QCOMPARE(results[3 * 23], QString("t24"));
    QCOMPARE(results[3 * 24], QString("t24")); // the last used slot keeps its old lines
    // Deleting the only paper moves nothing.
    QCOMPARE(resultsAfterDelete(resultEntries(lines), 20, 1)[60], QString("t20"));
}

QTEST_MAIN(TstHomeRecords)
#include "tst_home_records.moc"
