#include "common/appstate.h"
#include "exercise/records.h"
#include "platform/fakes.h"
#include "platform/platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

// Record files are compared byte for byte: the expected bytes are written
// out here from the file rules (GBK, CR LF after every line).
using Files = QMap<QString, QByteArray>;
Q_DECLARE_METATYPE(Files)

namespace {

const QByteArray Missing = "<missing>";
// "您还未考试！" in GBK.
const QByteArray NeverTaken = QByteArray::fromHex("c4fabbb9ceb4bfbccad4a3a1");

QByteArray crlf(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

QByteArray line(const QByteArray &l)
{
    return l + "\r\n";
}

void writeFiles(const QString &dir, const Files &files)
{
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile f(dir + u'/' + it.key() + QStringLiteral(".mxy"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
}

QByteArray readFile(const QString &dir, const QString &name)
{
    QFile f(dir + u'/' + name + QStringLiteral(".mxy"));
    if (!f.open(QIODevice::ReadOnly))
        return Missing;
    return f.readAll();
}

// A set of questions given as "code:state" pairs, e.g. "0102:3 0305:1".
// With openedOn, the exercise opened on the records of that folder, as the
// home page opens one (bookmarked questions marked, none completed), and
// the candidate left each question in its state.
std::unique_ptr<ExerciseState> makeSet(int mode, const QString &questions,
                                       const QString &openedOn = QString())
{
    auto ex = std::make_unique<ExerciseState>();
    ex->ExerciseMode = mode;
    int i = 0;
    for (const QString &q : questions.split(u' ', Qt::SkipEmptyParts)) {
        ++i;
        ex->QuestionCode[i] = q.section(u':', 0, 0).toInt();
    }
    ex->QuestionCount = i;
    if (!openedOn.isEmpty())
        records::markBookmarked(openedOn, *ex);
    i = 0;
    for (const QString &q : questions.split(u' ', Qt::SkipEmptyParts))
        ex->QuestionState[++i] = q.section(u':', 1, 1).toInt();
    return ex;
}

QByteArray repeat(const QByteArray &piece, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

// The results file as the rule writes it: slots 0..30 with their three
// lines, then an empty line; overrides by line number (1-based).
QByteArray resultsFile(const QMap<int, QByteArray> &overrides, int slotCount = 31)
{
    QList<QByteArray> lines;
    for (int n = 1; n <= slotCount * 3; ++n) {
        QByteArray l = n % 3 == 1 ? NeverTaken : n % 3 == 2 ? QByteArray("0") : QByteArray("E");
        lines.append(overrides.value(n, l));
    }
    lines.append(QByteArray());
    return crlf(lines);
}

// A set of questions given as "code:opened>now" entries, e.g. "0102:2>3":
// each question's state as the exercise opened and as it ends.
std::unique_ptr<ExerciseState> openedSet(int mode, const QString &questions)
{
    auto ex = std::make_unique<ExerciseState>();
    ex->ExerciseMode = mode;
    int i = 0;
    for (const QString &q : questions.split(u' ', Qt::SkipEmptyParts)) {
        ++i;
        const QString states = q.section(u':', 1, 1);
        ex->QuestionCode[i] = q.section(u':', 0, 0).toInt();
        ex->OpenedState[i] = states.section(u'>', 0, 0).toInt();
        ex->QuestionState[i] = states.section(u'>', 1, 1).toInt();
    }
    ex->QuestionCount = i;
    return ex;
}

// A paper line of 40 codes: unit 1, items 1..40 (0101..0140).
QString paperOf40()
{
    QString s;
    for (int i = 1; i <= 40; ++i)
        s += records::codeText(100 + i);
    return s;
}

} // namespace

class TstRecords : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textRules();
    void troubleOfAnEarlierChangeClaimsNothing();
    void endOfExercise_data();
    void endOfExercise();
    void examRecords_data();
    void examRecords();
    void examResultLinesBeyondTheFile();
    void flagsFollowOnlyAWrittenList();
    void writersApplyWhatChangedToTheFilesAsTheyStand_data();
    void writersApplyWhatChangedToTheFilesAsTheyStand();
    void startIntents_data();
    void startIntents();
    void unfinishedIntentKeepsItsNewFiles();
    void givenUpChangeSaysWhichFlagsStayUnmended();

private:
    platform::FakePrompt m_prompt;
    std::unique_ptr<platform::ScopedServices> m_services;
};

void TstRecords::init()
{
    m_prompt = {};
    m_services =
        std::make_unique<platform::ScopedServices>(platform::Services{.prompt = &m_prompt});
}

void TstRecords::cleanup()
{
    m_services.reset();
}

void TstRecords::textRules()
{
    QCOMPARE(records::codeText(5), QStringLiteral("0005"));
    QCOMPARE(records::codeText(1203), QStringLiteral("1203"));
    QCOMPARE(records::codeText(0), QStringLiteral("0000"));
    QCOMPARE(records::searchString("01020305"), QStringLiteral("_0102_0305"));
    // A trailing piece shorter than a code is no code.
    QCOMPARE(records::splitCodes("0102030"), QStringList({"0102"}));
    // A code inside the search string matches only a whole entry.
    QVERIFY(!records::searchString("01020305").contains("0203"));

    // Flags: cut when longer, padded with "F" to exactly one per code.
    QCOMPARE(records::fitFlags("TFT", 2), QStringLiteral("TF"));
    QCOMPARE(records::fitFlags("T", 3), QStringLiteral("TFF"));
    QCOMPARE(records::fitFlags("", 45), QString(45, u'F'));
    QCOMPARE(records::fitFlags("TT", 0), QString());

    // Setting a position; a short line is padded so the "T" lands on its entry.
    QCOMPARE(records::setT("FFF", 2), QStringLiteral("FTF"));
    QCOMPARE(records::setT("TF", 3), QStringLiteral("TFT"));
    QCOMPARE(records::setT("T", 4), QStringLiteral("TFFT"));
    QCOMPARE(records::setT("", 1), QStringLiteral("T"));

    QCOMPARE(records::scoreText(0), QStringLiteral("0"));
    QCOMPARE(records::scoreText(1), QStringLiteral("2.5"));
    QCOMPARE(records::scoreText(15), QStringLiteral("37.5"));
    QCOMPARE(records::scoreText(32), QStringLiteral("80"));
    QCOMPARE(records::scoreText(40), QStringLiteral("100"));

    QCOMPARE(records::paperWrongPath("/r", 2), QStringLiteral("/r/182402.mxy"));
    QCOMPARE(records::paperWrongPath("/r/", 23), QStringLiteral("/r/182423.mxy"));
    QVERIFY(records::paperWrongPath("/r", 100).isEmpty());
    QVERIFY(records::paperWrongPath("/r", -1).isEmpty());
}

void TstRecords::endOfExercise_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("unit"); // PaperNo for 20, SetIndex for 6 and 2
    QTest::addColumn<int>("unitCount");
    QTest::addColumn<QString>("set"); // code:state of questions 1, 2, ...
    QTest::addColumn<Files>("before");
    QTest::addColumn<bool>("answer"); // the candidate's answer to the mode-2 question
    QTest::addColumn<bool>("asked");
    QTest::addColumn<Files>("after");

    // ---- bookmarks --------------------------------------------------------
    QTest::newRow("missing files, questions 3 and 5 marked")
        << 20 << 0 << 1 << "0001:1 0002:0 0003:3 0004:0 0005:2" << Files{} << false << false
        << Files{{"288862", line("00030005")}, {"288872", line("FF")}};
    QTest::newRow("bookmarked code marked again is not added twice")
        << 5 << 0 << 1 << "0102:2 0305:3" << Files{{"288862", line("0305")}, {"288872", line("T")}}
        << false << false << Files{{"288862", line("03050102")}, {"288872", line("TF")}};
    QTest::newRow("unmarked code leaves with its flag")
        << 20 << 1 << 4 << "0102:1 0103:0"
        << Files{{"288862", line("01020305")}, {"288872", line("TF")}} << false << false
        << Files{{"288862", line("0305")}, {"288872", line("F")}};
    QTest::newRow("unmarked code leaves the flag of its own position")
        << 20 << 1 << 4 << "0305:0"
        << Files{{"288862", line("010203050407")}, {"288872", line("TFT")}} << false << false
        << Files{{"288862", line("01020407")}, {"288872", line("TT")}};
    QTest::newRow("short flags line padded before a code leaves")
        << 20 << 1 << 4 << "0102:0"
        << Files{{"288862", line("010203050407")}, {"288872", line("T")}} << false << false
        << Files{{"288862", line("03050407")}, {"288872", line("FF")}};
    QTest::newRow("list growing by more than 40 gets one flag per code")
        << 0 << 0 << 1 <<
        [] {
            QString s;
            for (int i = 1; i <= 45; ++i)
                s += records::codeText(200 + i) + ":2 ";
            return s;
        }()
        << Files{{"288862", line("0001")}, {"288872", line("T")}} << false << false << [] {
               QByteArray list = "0001";
               for (int i = 1; i <= 45; ++i)
                   list += records::codeText(200 + i).toLatin1();
               return Files{{"288862", line(list)}, {"288872", line("T" + repeat("F", 45))}};
           }();
    QTest::newRow("same code twice in the set is bookmarked once")
        << 0 << 0 << 1 << "0104:2 0104:3" << Files{} << false << false
        << Files{{"288862", line("0104")}, {"288872", line("F")}};
    QTest::newRow("bookmark practice adds nothing but drops unmarked")
        << 9 << 0 << 1 << "0102:0 0305:2 0407:6"
        << Files{{"288862", line("01020305")}, {"288872", line("FF")}} << false << false
        << Files{{"288862", line("0305")}, {"288872", line("F")}};
    QTest::newRow("a cut code at the list's end is dropped, not shifted into the next")
        << 20 << 0 << 1 << "0001:2" << Files{{"288862", line("0102030")}, {"288872", line("TF")}}
        << false << false << Files{{"288862", line("01020001")}, {"288872", line("TF")}};
    QTest::newRow("a damaged piece of the list leaves with its own flag")
        << 20 << 0 << 1 << "0001:2"
        << Files{{"288862", line(QByteArray::fromHex("30313032fc00414230333035"))},
                 {"288872", line("TTF")}}
        << false << false << Files{{"288862", line("010203050001")}, {"288872", line("TFF")}};
    QTest::newRow("a flag other than T reads as not reviewed")
        << 20 << 0 << 1 << "0001:2" << Files{{"288862", line("01020305")}, {"288872", line("?T")}}
        << false << false << Files{{"288862", line("010203050001")}, {"288872", line("FTF")}};
    QTest::newRow("spaces around a list are trimmed")
        << 20 << 0 << 1 << "0001:2" << Files{{"288862", line("  0102  ")}, {"288872", line(" T")}}
        << false << false << Files{{"288862", line("01020001")}, {"288872", line("TF")}};

    // ---- learning progress ------------------------------------------------
    QTest::newRow("unit practice rebuilds its unit's line")
        << 20 << 1 << 2 << "0101:5 0102:1 0103:4" << Files{{"288893", crlf({"TTF", "FFF"})}}
        << false << false << Files{{"288893", crlf({"TTF", "TFT", ""})}};
    QTest::newRow("unit practice without a completed question changes no progress")
        << 20 << 1 << 2 << "0101:1 0102:3 0103:0" << Files{{"288893", crlf({"TTF", "FFF"})}}
        << false << false
        << Files{{"288893", crlf({"TTF", "FFF"})}, {"288862", line("0102")}, {"288872", line("F")}};
    QTest::newRow("home page's layout: units then empty lines")
        << 20 << 0 << 3 << "0001:5 0002:1"
        << Files{{"288893", crlf({"FF", "FFF", "FFFF", "", "", "", ""})}} << false << false
        << Files{{"288893", crlf({"TF", "FFF", "FFFF", ""})}};
    QTest::newRow("lines of units beyond the unit count are kept")
        << 20 << 0 << 2 << "0001:4" << Files{{"288893", crlf({"F", "FF", "TTT", "FTF", ""})}}
        << false << false << Files{{"288893", crlf({"T", "FF", "TTT", "FTF", ""})}};
    QTest::newRow("missing progress file") << 20 << 0 << 1 << "0001:4 0002:0" << Files{} << false
                                           << false << Files{{"288893", crlf({"TF", ""})}};
    QTest::newRow("missing progress file: every unit gets its line")
        << 20 << 0 << 3 << "0001:4 0002:0" << Files{} << false << false
        << Files{{"288893", crlf({"TF", "", "", ""})}};
    QTest::newRow("short progress file: the later units' lines are added")
        << 6 << 1 << 4 << "0102:4" << Files{{"288893", crlf({"TT"})}} << false << false
        << Files{{"288893", crlf({"TT", "FT", "", "", ""})}};
    QTest::newRow("not yet learned: completed items set on the unit's line")
        << 6 << 0 << 2 << "0002:4 0003:1 0004:5" << Files{{"288893", crlf({"TFFF", "FF", ""})}}
        << false << false << Files{{"288893", crlf({"TTFT", "FF", ""})}};
    QTest::newRow("not yet learned: short line padded to the item")
        << 6 << 1 << 2 << "0104:4" << Files{{"288893", crlf({"TFFF", "T", ""})}} << false << false
        << Files{{"288893", crlf({"TFFF", "TFFT", ""})}};
    QTest::newRow("learned questions write no progress")
        << 5 << 0 << 1 << "0001:4" << Files{{"288893", crlf({"TF"})}} << false << false
        << Files{{"288893", crlf({"TF"})}};

    // ---- review flags -----------------------------------------------------
    QTest::newRow("bookmarks not reviewed: question 2 is bookmark 4")
        << 10 << 0 << 1 << "0305:3 0407:7"
        << Files{{"288862", line("0102030502010407")}, {"288872", line("TFTF")}} << false << false
        << Files{{"288862", line("0102030502010407")}, {"288872", line("TFTT")}};
    QTest::newRow("bookmarks not reviewed: question 1 is bookmark 2")
        << 10 << 0 << 1 << "0305:7 0407:3"
        << Files{{"288862", line("0102030502010407")}, {"288872", line("TFTF")}} << false << false
        << Files{{"288862", line("0102030502010407")}, {"288872", line("TTTF")}};
    QTest::newRow("all bookmarks: completed position set, others kept")
        << 9 << 0 << 1 << "0102:3 0305:7 0201:2"
        << Files{{"288862", line("010203050201")}, {"288872", line("TFF")}} << false << false
        << Files{{"288862", line("010203050201")}, {"288872", line("TTF")}};
    QTest::newRow("all wrong questions: flags set, list and bookmarks untouched")
        << 12 << 0 << 1 << "0102:1 0305:5"
        << Files{{"288863", line("01020305")}, {"288873", line("FF")}} << false << false
        << Files{{"288863", line("01020305")},
                 {"288873", line("FT")},
                 {"288862", line("")},
                 {"288872", line("")}};
    QTest::newRow("wrong questions not reviewed, short flags line")
        << 13 << 0 << 1 << "0305:5 0407:1"
        << Files{{"288863", line("010203050407")}, {"288873", line("T")}} << false << false
        << Files{{"288873", line("TTF")}};
    QTest::newRow("reviewed wrong questions change no flags")
        << 14 << 0 << 1 << "0102:5" << Files{{"288863", line("0102")}, {"288873", line("T")}}
        << false << false << Files{{"288873", line("T")}};
    QTest::newRow("nothing completed: flags unchanged")
        << 12 << 0 << 1 << "0102:1" << Files{{"288863", line("0102")}, {"288873", line(" F ")}}
        << false << false << Files{{"288873", line(" F ")}};

    // ---- a paper's wrong questions ------------------------------------------
    QTest::newRow("paper review, yes: completed codes leave")
        << 2 << 3 << 1 << "0102:5 0103:1 0104:4 0105:0"
        << Files{{"182403", line("0102010301040105")}} << true << true
        << Files{{"182403", line("01030105")}};
    QTest::newRow("paper review, no: file unchanged")
        << 2 << 3 << 1 << "0102:5 0103:1" << Files{{"182403", line("01020103")}} << false << true
        << Files{{"182403", line("01020103")}};
    QTest::newRow("paper review, nothing completed: no question")
        << 2 << 3 << 1 << "0102:1 0103:3" << Files{{"182403", line("01020103")}} << true << false
        << Files{{"182403", line("01020103")}};
    QTest::newRow("paper review, yes, file missing: an empty line")
        << 2 << 21 << 1 << "0102:5" << Files{} << true << true << Files{{"182421", line("")}};
}

void TstRecords::endOfExercise()
{
    QFETCH(int, mode);
    QFETCH(int, unit);
    QFETCH(int, unitCount);
    QFETCH(QString, set);
    QFETCH(Files, before);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(Files, after);

    QTemporaryDir dir;
    writeFiles(dir.path(), before);
    auto ex = makeSet(mode, set, dir.path());
    ex->PaperNo = mode == 20 ? unit : 19 - mode;
    ex->SetIndex = unit;
    bool wasAsked = false;
    records::writeEndOfExercise(dir.path(), *ex, unitCount, [&] {
        wasAsked = true;
        return answer;
    });
    QCOMPARE(wasAsked, asked);
    for (auto it = after.begin(); it != after.end(); ++it)
        QCOMPARE(readFile(dir.path(), it.key()), it.value());
}

void TstRecords::examRecords_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("completedFrom"); // questions completedFrom..40 are completed
    QTest::addColumn<bool>("scored");
    QTest::addColumn<Files>("before");
    QTest::addColumn<Files>("after");

    const QString paper = paperOf40();
    const QByteArray paperBytes = paper.toLatin1();
    const QByteArray start = "2024-03-05 09:07:02";
    const QByteArray now = "2024-03-05 10:00:00";
    // The data folder's paper list: two header lines, then paper 0 and 1.
    const QByteArray paperList =
        crlf({"0203", "4040", repeat("0001", 40), paperBytes, repeat("0002", 40)});

    QTest::newRow("results missing, slot 1, 32 completed")
        << 0 << 1 << 9 << true << Files{{"d/288891", paperList}}
        << Files{{"288892", resultsFile({{4, start}, {5, "80"}})},
                 {"182401", line(paperBytes.left(32))},
                 {"288863", line(paperBytes.left(32))},
                 {"288873", line(repeat("F", 8))}};
    QTest::newRow("all 40 completed: empty paper line, wrong list kept")
        << 0 << 1 << 1 << true
        << Files{{"d/288891", paperList}, {"288863", line("0901")}, {"288873", line("T")}}
        << Files{{"288892", resultsFile({{4, start}, {5, "100"}})},
                 {"182401", line("")},
                 {"288863", line("0901")},
                 {"288873", line("T")}};
    QTest::newRow("none completed: all 40 in paper order, known code not added again")
        << 0 << 1 << 41 << true
        << Files{{"d/288891", paperList}, {"288863", line("01050901")}, {"288873", line("TF")}}
        << Files{{"288892", resultsFile({{4, start}})},
                 {"182401", line(paperBytes)},
                 {"288863", line("01050901" + paperBytes.left(16) + paperBytes.mid(20))},
                 {"288873", line("TF" + repeat("F", 39))}};
    QTest::newRow("lower score than the best keeps the best, takes the time")
        << 0 << 1 << 9 << true
        << Files{{"d/288891", paperList}, {"288892", resultsFile({{5, "85"}})}}
        << Files{{"288892", resultsFile({{4, start}, {5, "85"}})}};
    QTest::newRow("equal score keeps the stored text")
        << 0 << 1 << 7 << true
        << Files{{"d/288891", paperList}, {"288892", resultsFile({{5, "85.0"}})}}
        << Files{{"288892", resultsFile({{4, start}, {5, "85.0"}})}};
    QTest::newRow("higher score replaces the best")
        << 0 << 1 << 6 << true
        << Files{{"d/288891", paperList}, {"288892", resultsFile({{4, "old"}, {5, "85"}})}}
        << Files{{"288892", resultsFile({{4, start}, {5, "87.5"}})}};
    QTest::newRow("looked at an answer: time of the report, best kept")
        << 0 << 1 << 1 << false
        << Files{{"d/288891", paperList}, {"288892", resultsFile({{5, "85"}})}}
        << Files{{"288892", resultsFile({{4, now}, {5, "85"}})}, {"182401", line("")}};
    // The questions are named by the set's own codes (0101..0140 here),
    // whatever the paper's line holds now.
    QTest::newRow("short results file: defaults fill the rest, E line kept as read")
        << 0 << 0 << 21 << true
        << Files{{"d/288891", paperList}, {"288892", crlf({"t", "12.5", "X", "t2", "5"})}}
        << Files{{"288892", resultsFile({{1, start}, {2, "50"}, {3, "X"}, {4, "t2"}, {5, "5"}})},
                 {"182400", line(paperBytes.left(80))}};
    QTest::newRow("random paper: the set's codes, not the saved paper's line")
        << 8 << 21 << 40 << true
        << Files{{"288891", crlf({repeat("0201", 40), repeat("0301", 39) + "0302"})}}
        << Files{{"288892", resultsFile({{64, start}, {65, "2.5"}})},
                 {"182421", line(paperBytes.left(4 * 39))},
                 {"288863", line(paperBytes.left(4 * 39))},
                 {"288873", line(repeat("F", 39))}};
    QTest::newRow("cut wrong list: whole codes kept, new ones appended")
        << 0 << 1 << 40 << true << Files{{"d/288891", paperList}, {"288863", line("090109")}}
        << Files{{"288863", line("0901" + paperBytes.left(4 * 39))},
                 {"288873", line(repeat("F", 40))}};
    QTest::newRow("a damaged line of another slot does not stop the results")
        << 0 << 1 << 9 << true
        << Files{{"d/288891", paperList}, {"288892", crlf({"t", "5", "E", "", "", "", "ab\xfc"})}}
        << Files{{"288892",
                  resultsFile({{1, "t"}, {2, "5"}, {4, start}, {5, "80"}, {6, ""}, {7, "ab?"}})}};
    QTest::newRow("paper line missing: the set's codes")
        << 0 << 5 << 41 << true << Files{{"d/288891", paperList}}
        << Files{{"182405", line(paperBytes)},
                 {"288863", line(paperBytes)},
                 {"288873", line(repeat("F", 40))}};
}

void TstRecords::examRecords()
{
    QFETCH(int, mode);
    QFETCH(int, slot);
    QFETCH(int, completedFrom);
    QFETCH(bool, scored);
    QFETCH(Files, before);
    QFETCH(Files, after);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("d"));
    writeFiles(dir.path(), before);
    auto ex = std::make_unique<ExerciseState>();
    ex->ExerciseMode = mode;
    ex->QuestionCount = 40;
    ex->SetIndex = slot;
    ex->PaperNo = mode == 8 ? 11 : slot;
    for (int i = 1; i <= 40; ++i) {
        ex->QuestionCode[i] = 100 + i;
        ex->QuestionState[i] = i >= completedFrom ? 5 : 1;
    }
    const records::ExamOutcome out = records::writeExamRecords(
        dir.path(), *ex, scored, "2024-03-05 09:07:02", "2024-03-05 10:00:00");
    QCOMPARE(out.completed, std::max(0, 41 - completedFrom));
    QCOMPARE(out.done.size(), 40);
    for (auto it = after.begin(); it != after.end(); ++it)
        QCOMPARE(readFile(dir.path(), it.key()), it.value());
}

void TstRecords::examResultLinesBeyondTheFile()
{
    // Only the first 100 lines are read and the rewrite ends after line 93.
    QTemporaryDir dir;
    QList<QByteArray> lines;
    for (int n = 1; n <= 120; ++n)
        lines.append(QByteArray::number(n));
    writeFiles(dir.path(), {{"288892", crlf(lines)}});
    records::recordResult(dir.path(), 30, true, "T", 40, "N");
    QList<QByteArray> expected = lines.mid(0, 93);
    expected[90] = "T";
    expected[91] = "100";
    expected.append(QByteArray());
    QCOMPARE(readFile(dir.path(), "288892"), crlf(expected));

    // A slot the file cannot hold is not recorded (and nothing breaks).
    records::recordResult(dir.path(), 31, true, "T", 40, "N");
    records::recordResult(dir.path(), -1, true, "T", 40, "N");
    QCOMPARE(readFile(dir.path(), "288892"), crlf(expected));
}

void TstRecords::flagsFollowOnlyAWrittenList()
{
    // The list's file cannot be replaced (a folder stands in its place):
    // its flags keep their old line rather than pairing with a list that
    // was never written.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("288862.mxy"));
    writeFiles(dir.path(), {{"288872", line("TT")}});
    auto ex = makeSet(0, "0001:2 0002:3");
    records::addBookmarks(dir.path(), *ex);
    QCOMPARE(readFile(dir.path(), "288872"), line("TT"));
    records::dropBookmarks(dir.path(), *ex);
    QCOMPARE(readFile(dir.path(), "288872"), line("TT"));
    // The candidate is told which file could not be used.
    QVERIFY(!m_prompt.questions.isEmpty());
    for (const QString &shown : std::as_const(m_prompt.questions))
        QVERIFY2(shown.contains(QDir::toNativeSeparators(dir.filePath("288862.mxy"))),
                 qPrintable(shown));
}

void TstRecords::writersApplyWhatChangedToTheFilesAsTheyStand_data()
{
    QTest::addColumn<bool>("exam"); // the score report; otherwise the end of the exercise
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("unit");      // PaperNo for 20, SetIndex otherwise
    QTest::addColumn<QString>("paper"); // the saved random paper it opened on
    QTest::addColumn<QString>("set");   // code:opened>now of questions 1, 2, ...
    QTest::addColumn<Files>("now");     // the files as a change that waited left them
    QTest::addColumn<Files>("after");
    QTest::addColumn<bool>("toldGone"); // the candidate is told the paper is saved no more

    // ---- bookmarks ------------------------------------------------------------
    QTest::newRow("bookmark added while the exercise ran stays")
        << false << 20 << 0 << QString() << "0001:0>1 0002:0>0"
        << Files{{"288862", line("0002")}, {"288872", line("T")}}
        << Files{{"288862", line("0002")}, {"288872", line("T")}} << false;
    QTest::newRow("bookmark removed while the exercise ran stays removed")
        << false << 20 << 0 << QString() << "0001:2>3"
        << Files{{"288862", line("0303")}, {"288872", line("F")}}
        << Files{{"288862", line("0303")}, {"288872", line("F")}} << false;
    QTest::newRow("the candidate's marks land on the list as it stands")
        << false << 20 << 0 << QString() << "0001:0>2 0002:2>0 0003:2>2"
        << Files{{"288862", line("000200030404")}, {"288872", line("TTF")}}
        << Files{{"288862", line("000304040001")}, {"288872", line("TFF")}} << false;
    // The rules append the code and take it out again.
    QTest::newRow("a code twice in the set, marked once, is not added")
        << false << 0 << 1 << QString() << "0104:0>2 0104:0>0" << Files{}
        << Files{{"288862", line("")}, {"288872", line("")}} << false;
    QTest::newRow("a code twice in the set, marked once, is neither added nor taken out")
        << false << 0 << 1 << QString() << "0104:0>2 0104:0>0"
        << Files{{"288862", line("0104")}, {"288872", line("T")}}
        << Files{{"288862", line("0104")}, {"288872", line("T")}} << false;
    QTest::newRow("exam: bookmark removed while the exam ran stays removed")
        << true << 0 << 1 << QString() << "0101:2>3"
        << Files{{"288862", line("")}, {"288872", line("")}}
        << Files{{"288862", line("")}, {"288872", line("")}} << false;

    // ---- progress and review flags ------------------------------------------
    QTest::newRow("a progress flag set while the practice ran stays")
        << false << 20 << 1 << QString() << "0101:0>5 0102:0>1 0103:4>5"
        << Files{{"288893", crlf({"TT", "FTT", ""})}} << Files{{"288893", crlf({"TT", "TTT", ""})}}
        << false;
    QTest::newRow("a wrong question reviewed before keeps the flag the list holds now")
        << false << 12 << 0 << QString() << "0102:4>5 0305:0>5"
        << Files{{"288863", line("01020305")}, {"288873", line("FF")}}
        << Files{{"288863", line("01020305")}, {"288873", line("FT")}} << false;

    // ---- a saved random paper moved or gone ---------------------------------
    // Papers A and B were saved (slots 20, 21); a paper C saved since moved
    // them to 21 and 22 with their latest exams.
    const QString a = "0201020202030204";
    const QString b = "0101010201030104";
    const QByteArray moved = crlf({"0301030203030304", a.toLatin1(), b.toLatin1()});
    QTest::newRow("paper review: the latest exam of the paper where it stands now")
        << false << 2 << 21 << b << "0102:0>5 0103:0>1"
        << Files{{"288891", moved}, {"182421", line("0201")}, {"182422", line("01020103")}}
        << Files{{"182421", line("0201")}, {"182422", line("0103")}} << false;
    QTest::newRow("paper review: a paper saved no more keeps every file")
        << false << 2 << 21 << b << "0102:0>5 0103:0>1"
        << Files{{"288891", crlf({a.toLatin1()})},
                 {"182420", line("0201")},
                 {"182421", line("01020103")}}
        << Files{{"182420", line("0201")}, {"182421", line("01020103")}} << true;
    QTest::newRow("exam: the result and latest exam of the paper where it stands now")
        << true << 8 << 21 << b << "0101:0>5 0102:0>1 0103:0>1"
        << Files{{"288891", moved}, {"182421", line("0201")}}
        << Files{{"182421", line("0201")},
                 {"182422", line("01020103")},
                 {"288892", resultsFile({{67, "2024-03-05 09:07:02"}, {68, "2.5"}})}}
        << false;
    QTest::newRow("exam: a paper saved no more gets no result, its questions still recorded")
        << true << 8 << 21 << b << "0101:0>5 0102:0>3 0103:0>1"
        << Files{{"288891", crlf({a.toLatin1()})}, {"182421", line("0909")}}
        << Files{{"182421", line("0909")},     {"182420", Missing},    {"288892", Missing},
                 {"288863", line("01020103")}, {"288873", line("FF")}, {"288862", line("0102")}}
        << true;
}

// An exercise opened on the records, and a change that waited landed while
// it ran: its writers apply what the exercise changed (the marks, the
// questions completed, the exam of its paper) to the files as they stand.
void TstRecords::writersApplyWhatChangedToTheFilesAsTheyStand()
{
    QFETCH(bool, exam);
    QFETCH(int, mode);
    QFETCH(int, unit);
    QFETCH(QString, paper);
    QFETCH(QString, set);
    QFETCH(Files, now);
    QFETCH(Files, after);
    QFETCH(bool, toldGone);

    QTemporaryDir dir;
    writeFiles(dir.path(), now);
    auto ex = openedSet(mode, set);
    ex->PaperNo = mode == 20 ? unit : 19 - mode;
    ex->SetIndex = unit;
    ex->SavedPaper = paper;
    if (exam)
        records::writeExamRecords(dir.path(), *ex, true, "2024-03-05 09:07:02",
                                  "2024-03-05 10:00:00");
    else
        records::writeEndOfExercise(dir.path(), *ex, 2, [] { return true; });
    for (auto it = after.begin(); it != after.end(); ++it)
        QCOMPARE(readFile(dir.path(), it.key()), it.value());
    const QString gone = QStringLiteral("这套随机试卷已不在保存的随机试卷中");
    QCOMPARE(m_prompt.questions.size(), toldGone ? 1 : 0);
    if (toldGone)
        QVERIFY2(m_prompt.questions[0].contains(gone), qPrintable(m_prompt.questions[0]));
}

namespace {

// How the new file an intent names stands in the folder.
enum class NewFile { Plain, Missing, LinkOutside, Pipe, Folder };

// What a start does with an intent.
enum class Outcome { Done, Waits, GivenUp };

// Every entry of the folder: kind and content (a link by its target).
QMap<QString, QByteArray> folderState(const QString &dir)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st = {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        QByteArray state = QByteArray::number(st.st_mode & S_IFMT);
        if (S_ISLNK(st.st_mode)) {
            state += " -> " + QFile::encodeName(QFile::symLinkTarget(path));
        } else if (S_ISREG(st.st_mode)) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                state += ' ' + f.readAll();
        }
        out.insert(it.fileName(), state);
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(NewFile)
Q_DECLARE_METATYPE(Outcome)

// A file the change could not use was left as it was, and the notice says
// so; an earlier change named by its intent (waiting, or given up with some
// files new) says itself what stands, and the notice claims nothing more.
void TstRecords::troubleOfAnEarlierChangeClaimsNothing()
{
    const QString file = QStringLiteral("“/r/ksdata/288862.mxy”无法读取");
    QVERIFY(records::troubleMessage(file).contains(QStringLiteral("它们没有改动")));
    const QString intent =
        QStringLiteral("“/r/ksdata/%1”所记的修改无法完成（新文件已不在），已经放弃；"
                       "已是改动后的：“288862.mxy”；仍是改动前的：“288872.mxy”")
            .arg(safefile::intentName());
    for (const QString &text : {intent, file + QStringLiteral("\r\n") + intent}) {
        const QString message = records::troubleMessage(text);
        QVERIFY2(!message.contains(QStringLiteral("没有改动")), qPrintable(message));
        QVERIFY2(message.contains(text) && message.contains(QStringLiteral("没有保存")),
                 qPrintable(message));
    }
}

void TstRecords::startIntents_data()
{
    QTest::addColumn<QByteArray>("entries"); // between the head and "end"
    QTest::addColumn<NewFile>("newFile");    // how 288862.mxy.~examsim-Ab12Cd stands
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("named"); // in the notice of an intent not done
    // The bookmarks' flags as a change given up leaves them; empty: as they were.
    QTest::addColumn<QByteArray>("flags");

    const QByteArray renames = "R\t288862.mxy.~examsim-Ab12Cd\t288862.mxy\n"
                               "R\t288872.mxy.~examsim-Qq34Zz\t288872.mxy\n";
    // What changes of records name: new record files, latest exams removed.
    QTest::newRow("records renamed, a latest exam removed")
        << renames + "D\t182421.mxy\n"
        << NewFile::Plain << Outcome::Done << QString() << QByteArray();
    QTest::newRow("names in another letter case")
        << QByteArray("R\t288862.mxy.~examsim-Ab12Cd\t288862.mxy\nD\t182421.MXY\n")
        << NewFile::Plain << Outcome::Done << QString() << QByteArray();

    // Everything else refuses the whole intent, wherever it stands in it.
    // What no change of records names, no later start will accept either,
    // and what no change at all names no start can follow: given up.
    QTest::newRow("the lock removed")
        << renames + "D\texamsim.lock\n"
        << NewFile::Plain << Outcome::GivenUp << "examsim.lock" << QByteArray();
    QTest::newRow("a rename onto the lock")
        << "R\texamsim.lock.~examsim-Ab12Cd\texamsim.lock\n" + renames << NewFile::Plain
        << Outcome::GivenUp << "examsim.lock" << QByteArray();
    QTest::newRow("the intent removed")
        << renames + "D\texamsim.intent\n"
        << NewFile::Plain << Outcome::GivenUp << "examsim.intent" << QByteArray();
    QTest::newRow("a rename onto the intent")
        << renames + "R\texamsim.intent.~examsim-Ab12Cd\texamsim.intent\n"
        << NewFile::Plain << Outcome::GivenUp << "examsim.intent" << QByteArray();
    QTest::newRow("a record removal no change makes")
        << renames + "D\t288893.mxy\n"
        << NewFile::Plain << Outcome::GivenUp << "288893.mxy" << QByteArray();
    QTest::newRow("a data folder's file removed")
        << renames + "D\t288899.mxy\n"
        << NewFile::Plain << Outcome::GivenUp << "288899.mxy" << QByteArray();
    QTest::newRow("a file of the candidate's removed")
        << renames + "D\tnotes.txt\n"
        << NewFile::Plain << Outcome::GivenUp << "notes.txt" << QByteArray();
    QTest::newRow("a file outside the folder removed")
        << renames + "D\t../outside.mxy\n"
        << NewFile::Plain << Outcome::GivenUp << "../outside.mxy" << QByteArray();
    QTest::newRow("a record in a sub-folder")
        << renames + "D\tsub/182421.mxy\n"
        << NewFile::Plain << Outcome::GivenUp << "sub/182421.mxy" << QByteArray();
    QTest::newRow("a new file not of the program's own")
        << "R\t288862.mxy.bak\t288862.mxy\n" + renames.mid(renames.indexOf('\n') + 1)
        << NewFile::Plain << Outcome::GivenUp << "288862.mxy.bak" << QByteArray();
    QTest::newRow("another record's new file")
        << QByteArray("R\t288872.mxy.~examsim-Qq34Zz\t288862.mxy\n") << NewFile::Plain
        << Outcome::GivenUp << "288872.mxy.~examsim-Qq34Zz" << QByteArray();
    QTest::newRow("a line of no kind")
        << renames + "X\t288893.mxy\n"
        << NewFile::Plain << Outcome::GivenUp << QStringLiteral("第4行") << QByteArray();
    QTest::newRow("a record renamed twice")
        << renames + "R\t288862.mxy.~examsim-Ab12Cd\t288862.mxy\n"
        << NewFile::Plain << Outcome::GivenUp << "288862.mxy" << QByteArray();

    // A new file that is gone while its record is not what was written was
    // lost: the change is given up, and the flags, which may no longer be
    // the list's, are all not reviewed, one for each code the list holds.
    const auto sized = [](const QByteArray &bytes) {
        return '\t' + QByteArray::number(bytes.size()) + '\t' +
               QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    };
    QTest::newRow("the list's new file lost, the flags' not renamed")
        << "R\t288862.mxy.~examsim-Ab12Cd\t288862.mxy" + sized("new 288862") +
               "\nR\t288872.mxy.~examsim-Qq34Zz\t288872.mxy" + sized("new 288872") + '\n'
        << NewFile::Missing << Outcome::GivenUp << "288862.mxy" << QByteArray("FF\r\n");
    // Given up for what its rule refuses, it says what stands all the same:
    // the list renamed before, its flags not, are put right as above.
    QTest::newRow("the list renamed before, a file of the candidate's removed")
        << "R\t288862.mxy.~examsim-Ab12Cd\t288862.mxy" + sized("01010202\r\n") +
               "\nR\t288872.mxy.~examsim-Qq34Zz\t288872.mxy" + sized("new 288872") +
               "\nD\tnotes.txt\n"
        << NewFile::Missing << Outcome::GivenUp << "notes.txt" << QByteArray("FF\r\n");
    // Written by an earlier version, the intent cannot tell a lost new file
    // from one renamed before: when the rest waits, it is told as not known,
    // never as done.
    QTest::newRow("an earlier intent's new file gone, a folder in a removal's place")
        << renames + "D\t182422.mxy\n"
        << NewFile::Missing << Outcome::Waits << QStringLiteral("之前已完成0项，有1项无法知道")
        << QByteArray();
    // When it is given up, that file is told as not known, and the flags,
    // which may not be the list's, are put right.
    QTest::newRow("an earlier intent's new file gone, a file of the candidate's removed")
        << renames + "D\tnotes.txt\n"
        << NewFile::Missing << Outcome::GivenUp
        << QStringLiteral("无法知道是改动前还是改动后的：“288862.mxy”") << QByteArray("FF\r\n");

    // A new file that is no regular file of ours never takes a record's
    // place.
    QTest::newRow("new file a link outside") << renames << NewFile::LinkOutside << Outcome::Waits
                                             << "288862.mxy.~examsim-Ab12Cd" << QByteArray();
    QTest::newRow("new file a pipe") << renames << NewFile::Pipe << Outcome::Waits
                                     << "288862.mxy.~examsim-Ab12Cd" << QByteArray();
    QTest::newRow("new file a folder") << renames << NewFile::Folder << Outcome::Waits
                                       << "288862.mxy.~examsim-Ab12Cd" << QByteArray();
}

// A start finishes the change a killed run recorded, when it names only
// what a change of records can; anything else is named to the candidate and
// nothing of it is done: it waits, or, when no start could follow it, it is
// given up with the program's own new files, and flags that may no longer
// be their list's are reset.
void TstRecords::startIntents()
{
    QFETCH(QByteArray, entries);
    QFETCH(NewFile, newFile);
    QFETCH(Outcome, outcome);
    QFETCH(QString, named);
    QFETCH(QByteArray, flags);
    QTemporaryDir outside;
    QTemporaryDir root;
    const QString dir = root.filePath("ksdata");
    QVERIFY(QDir().mkpath(dir + "/sub"));
    const auto put = [&dir](const QString &name, const QByteArray &content) {
        QFile f(dir + u'/' + name);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    };
    const QString outsideFile = root.filePath("outside.mxy");
    for (const char *name : {"288872.mxy", "288893.mxy", "182421.mxy", "182421.MXY", "examsim.lock",
                             "notes.txt", "288862.mxy.bak", "sub/182421.mxy"})
        QVERIFY(put(QLatin1String(name), QByteArray("old ") + name));
    QVERIFY(put("288862.mxy", "01010202\r\n")); // the bookmarks: two codes
    QVERIFY(QDir(dir).mkdir("182422.mxy"));     // a folder where a latest exam would be
    QVERIFY(put("288872.mxy.~examsim-Qq34Zz", "new 288872"));
    QVERIFY(put("examsim.lock.~examsim-Ab12Cd", "new lock"));
    QVERIFY(put("examsim.intent.~examsim-Ab12Cd", "new intent"));
    QFile outsideRecord(outsideFile);
    QVERIFY(outsideRecord.open(QIODevice::WriteOnly));
    outsideRecord.write("outside");
    outsideRecord.close();
    const QString newPath = dir + "/288862.mxy.~examsim-Ab12Cd";
    switch (newFile) {
    case NewFile::Plain:
        QVERIFY(put("288862.mxy.~examsim-Ab12Cd", "new 288862"));
        break;
    case NewFile::Missing:
        break;
    case NewFile::LinkOutside:
        QVERIFY(QFile::link(outsideFile, newPath));
        break;
    case NewFile::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(newPath).constData(), 0644), 0);
        break;
    case NewFile::Folder:
        QVERIFY(QDir().mkdir(newPath));
        break;
    }
    QVERIFY(put(safefile::intentName(), "examsim change 1\n" + entries + "end\n"));
    const auto before = folderState(dir);
    const auto subBefore = folderState(dir + "/sub");

    records::finishChanges(dir);

    QCOMPARE(folderState(dir + "/sub"), subBefore);
    QFile kept(outsideFile);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("outside"));
    const auto after = folderState(dir);
    if (outcome == Outcome::Done) {
        QCOMPARE(m_prompt.questions, QStringList());
        QCOMPARE(readFile(dir, "288862"), QByteArray("new 288862"));
        QVERIFY(!after.contains(safefile::intentName()));
        QVERIFY(!after.contains("288862.mxy.~examsim-Ab12Cd"));
        QVERIFY(after.contains("examsim.lock"));
        for (const QByteArray &entry : entries.split('\n'))
            if (entry.startsWith("D\t"))
                QVERIFY2(!after.contains(QString::fromLatin1(entry.mid(2))), entry.constData());
        return;
    }
    // Nothing of it was done: every file, the intent and the new files it
    // names stand as they were; given up, the intent and every new file of
    // the program's own (a regular file) are gone.
    auto expected = before;
    if (outcome == Outcome::GivenUp)
        expected.removeIf([](const auto &entry) {
            return entry.key() == safefile::intentName() ||
                   (entry.key().contains(".~examsim-") &&
                    entry.value().startsWith(QByteArray::number(S_IFREG) + ' '));
        });
    if (!flags.isEmpty())
        expected["288872.mxy"] = QByteArray::number(S_IFREG) + ' ' + flags;
    QCOMPARE(after, expected);
    QCOMPARE(m_prompt.questions.size(), 1);
    const QString shown = m_prompt.questions.first();
    QVERIFY2(shown.contains(QDir::toNativeSeparators(dir + u'/' + safefile::intentName())),
             qPrintable(shown));
    QVERIFY2(shown.contains(named), qPrintable(shown));
    QCOMPARE(shown.contains(QStringLiteral("也无法再完成")), outcome == Outcome::GivenUp);
    QCOMPARE(shown.contains(QStringLiteral("下次启动时会再试")), outcome == Outcome::Waits);
}

// A change a start cannot finish (a folder has taken a record's place) keeps
// its intent and the new files it names, which are not swept as stale: a
// later start, with the folder gone, finishes it.
void TstRecords::unfinishedIntentKeepsItsNewFiles()
{
    QTemporaryDir dir;
    const auto put = [&dir](const QString &name, const QByteArray &content) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    };
    const auto bytes = [&dir](const QString &name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : Missing;
    };
    QVERIFY(put("288862.mxy", line("0101")));
    QVERIFY(put("288862.mxy.~examsim-Ab12Cd", line("0202")));
    QVERIFY(put("288872.mxy.~examsim-Qq34Zz", line("T")));
    QVERIFY(QDir(dir.path()).mkdir("288872.mxy"));
    QVERIFY(put(safefile::intentName(), "examsim change 1\n"
                                        "R\t288862.mxy.~examsim-Ab12Cd\t288862.mxy\n"
                                        "R\t288872.mxy.~examsim-Qq34Zz\t288872.mxy\n"
                                        "end\n"));
    records::finishChanges(dir.path());
    QCOMPARE(m_prompt.questions.size(), 1);
    QVERIFY2(
        m_prompt.questions.first().contains(QDir::toNativeSeparators(dir.filePath("288872.mxy"))),
        qPrintable(m_prompt.questions.first()));
    QVERIFY(QFileInfo::exists(dir.filePath(safefile::intentName())));
    QCOMPARE(bytes("288872.mxy.~examsim-Qq34Zz"), line("T"));

    QVERIFY(QDir(dir.path()).rmdir("288872.mxy"));
    records::finishChanges(dir.path());
    QCOMPARE(m_prompt.questions.size(), 1);
    QCOMPARE(bytes("288862.mxy"), line("0202"));
    QCOMPARE(bytes("288872.mxy"), line("T"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"288862.mxy", "288872.mxy"}));
}

// A change given up whose list may be new while its flags are old: the
// flags cannot be put back to not reviewed (a folder has taken their
// file's place). The notice says so, and does not tell the candidate that
// the records are simply used as they stand.
void TstRecords::givenUpChangeSaysWhichFlagsStayUnmended()
{
    QTemporaryDir dir;
    const auto put = [&dir](const QString &name, const QByteArray &content) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    };
    QVERIFY(put("288862.mxy", line("01010202")));
    QVERIFY(put("notes.txt", "the candidate's"));
    QVERIFY(QDir(dir.path()).mkpath("288872.mxy/inside"));
    // Written by an earlier version: the list is not known to be old or new.
    QVERIFY(put(safefile::intentName(), "examsim change 1\n"
                                        "R\t288862.mxy.~examsim-Ab12Cd\t288862.mxy\n"
                                        "D\tnotes.txt\n"
                                        "end\n"));

    records::finishChanges(dir.path());

    QCOMPARE(m_prompt.questions.size(), 1);
    const QString shown = m_prompt.questions.first();
    QVERIFY2(shown.contains(QStringLiteral("也无法再完成")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("书签的复习标记无法确定，也无法改为未复习")),
             qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("已全部改为未复习")), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("这些记录文件按现在的内容使用。")), qPrintable(shown));
    QVERIFY(!QFileInfo::exists(dir.filePath(safefile::intentName())));
}

QTEST_MAIN(TstRecords)
#include "tst_records.moc"
