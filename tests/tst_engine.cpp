/*
 * Exercises the step-driven exam window and its helpers with Qt Test. The fixture writes data
 * files into a temporary directory: step texts, a style table, a tab table and PNG pictures saved
 * under ".mxy" names. It then points the global app state at that directory. init resets the app
 * state, installs a RecordingBar as the question bar, drops the step text cache and fixes the
 * screen size, so each slot starts alike. cleanup unloads the forms, so each slot starts without a
 * window. openSet writes one slot's step records and question start lines before Forms::get
 * creates FrmMain, whose load lays out the current step. The tests then drive that window through
 * setData, doNext, GoStep, KeyClick and its timer slots, checking its public controls and
 * app().ex.
 */
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "engine/frmmain.h"
#include "engine/keys.h"
#include "engine/steprecord.h"
#include "engine/questionbarlink.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>

#include "scrollthumb.h"
#include "testrecords.h"
#include "testwait.h"

#include <functional>

namespace {

// Writes the lines through gbk::writeLines inside QVERIFY. A failed write records a test failure
// and returns from this helper only, so the calling slot keeps running after it.
void writeLines(const QString &path, const QStringList &lines)
{
    QVERIFY(gbk::writeLines(path, lines));
}

// A tab strip line: 9 characters of head, then per tab a picture id and Left.
QString tabLine(int count, int row, int height, const QList<std::pair<QString, int>> &tabs,
                int backLeft, int backTop, int backWidth)
{
    // The line starts as 160 '0' characters, so every column the caller leaves unset reads as
    // zeros. put takes 1-based columns and overwrites in place without changing the length.
    QString line(160, u'0');
    auto put = [&](int column, const QString &text) {
        line.replace(column - 1, text.size(), text);
    };
    put(1, QStringLiteral("T"));
    // The tab count takes one character: 1 to 9 as a digit, then letters from 10 on, so a count of
    // 10 writes 'A' and 12 writes 'C'.
    put(2, count <= 9 ? QString::number(count) : QString(QChar(u'A' + count - 10)));
    // The row goes in columns 3 to 6 as four zero-padded digits and the height in columns 7 to 9
    // as three, which is the nine-character head.
    put(3, QStringLiteral("%1").arg(row, 4, 10, QLatin1Char('0')));
    put(7, QStringLiteral("%1").arg(height, 3, 10, QLatin1Char('0')));
    // Tab i puts its six-character picture id at column 10*i and its four-digit Left at 10*i+6.
    // Tab 1 fills columns 10 to 19 and tab 9 fills 90 to 99, so thirteen tabs end just before the
    // back fields at column 140.
    for (int i = 1; i <= tabs.size(); ++i) {
        put(10 * i, tabs[i - 1].first);
        put(10 * i + 6, QStringLiteral("%1").arg(tabs[i - 1].second, 4, 10, QLatin1Char('0')));
    }
    // The back rectangle's Left, Top and Width follow the tabs at columns 140, 144 and 148, four
    // digits each.
    put(140, QStringLiteral("%1").arg(backLeft, 4, 10, QLatin1Char('0')));
    put(144, QStringLiteral("%1").arg(backTop, 4, 10, QLatin1Char('0')));
    put(148, QStringLiteral("%1").arg(backWidth, 4, 10, QLatin1Char('0')));
    return line;
}

// Stands in for the question bar: records what the window tells it.
class RecordingBar : public QuestionBarLink
{
public:
    // Keeps only the last rectangle it was given, while docks counts every call, so a test can
    // check both how often and where the bar was docked.
    void dockTo(const TwipsRect &window) override
    {
        docked = window;
        ++docks;
    }
    void raiseTopmost() override { ++raises; }
    void questionCompleted() override { ++completions; }
    // The last rectangle passed to dockTo; it stays default-constructed until the first dock.
    TwipsRect docked;
    // Call counters, which init resets to zero by assigning a fresh RecordingBar.
    int docks = 0;
    int raises = 0;
    int completions = 0;
};

} // namespace

// Each private slot is one test case; Qt Test calls init before and cleanup after every one of
// them.
class TstEngine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordFields();
    void recordEdges();
    void stepFileLines();
    void stepTextCachedAndRefreshed();
    void tablesStopAtEnd();
    void picturesByContent();
    void keyTable_data();
    void keyTable();
    void hotSpotEvents();
    void setUpFirstStep();
    void setUpDialogTabs();
    void doubleRows();
    void setUpVariants();
    void typedTextWording();
    void advanceAndComplete();
    void goStepBounds();
    void keyClickStages();
    void slotKeyLeadsToAutomaticStep();
    void nestedAdvanceFromTextBox();
    void nestedAdvanceFromList();
    void listThumbFollowsTheView();
    void automaticStep();
    void loadCentresAndDocks();
    void panelsFromTables();
    void pictureReloadedOnlyWhenChanged();
    void hintFramesComeAfterTheirDelay();

private:
    // Writes a question set of the given records (question 1 only unless
    // firstLines says otherwise) and loads FrmMain on it.
    FrmMain *openSet(const QStringList &records, QList<int> firstLines = {1});
    // One temporary directory serves the whole test object, and init rewrites its shared files
    // before every slot.
    QTemporaryDir m_dir;
    // The data directory path, ending in a slash, so file names can be appended directly.
    QString m_data;
    // The engine holds this object's address from init until cleanup. Assigning to it resets the
    // counters without changing that address.
    RecordingBar m_bar;
};

void TstEngine::init()
{
    // Clears the global configuration and exam state, so nothing set by an earlier slot reaches
    // this one.
    resetAppState();
    // Copy-assigns a fresh RecordingBar, which zeroes its counters and rectangle in place.
    m_bar = RecordingBar();
    engine::setQuestionBar(&m_bar);
    // The step text cache would otherwise keep text read by an earlier slot, even though the file
    // is rewritten below.
    steps::dropStepTextCache();
    // With a fixed 1280 x 800 screen, window size, centring and maximised layout do not depend on
    // the machine that runs the tests.
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    QVERIFY(m_dir.isValid());
    m_data = m_dir.path() + QStringLiteral("/data/");
    QDir().mkpath(m_data);
    QDir().mkpath(m_dir.path() + QStringLiteral("/examdata"));
    app().cfg.DataDir = m_data;
    app().cfg.ProgramDir = m_dir.path();
    // Every picture is a PNG saved under a ".mxy" name, so loading depends on recognising the
    // format from the content. Image ids in the step records name these files, for example 200001,
    // which is 200 x 100 pixels.
    QVERIFY(
        writePng(m_data + QStringLiteral("300000.mxy"), QSize(1024, 600), QColor(230, 230, 230)));
    QVERIFY(
        writePng(m_data + QStringLiteral("100001.mxy"), QSize(1024, 600), QColor(200, 220, 255)));
    QVERIFY(
        writePng(m_data + QStringLiteral("200001.mxy"), QSize(200, 100), QColor(255, 200, 200)));
    QVERIFY(
        writePng(m_data + QStringLiteral("200002.mxy"), QSize(300, 150), QColor(200, 255, 200)));
    QVERIFY(
        writePng(m_data + QStringLiteral("200003.mxy"), QSize(300, 150), QColor(200, 200, 255)));
    // Tool pictures are looked up under the program directory's examdata folder, not the data
    // directory.
    QVERIFY(writePng(m_dir.path() + QStringLiteral("/examdata/000001.mxy"), QSize(1024, 90),
                     QColor(240, 240, 250)));
    // Each step text line is a three-digit number followed by the text. stepText returns only the
    // text, so "005甲|乙" is read back as "甲|乙".
    QStringList texts;
    for (int i = 1; i <= 12; ++i)
        texts << QStringLiteral("%1文本%2").arg(i, 3, 10, QLatin1Char('0')).arg(i);
    texts[4] = QStringLiteral("005甲|乙");     // two alternatives
    texts[5] = QStringLiteral("006红|绿|蓝");  // a list of three
    texts[6] = QStringLiteral("007<b>粗</b>"); // markup stays text
    writeLines(m_data + QStringLiteral("288890.mxy"), texts);
    // QStringList(41) holds 41 empty strings. Only four are filled here, and the window keeps all
    // 41 as StyleLines.
    QStringList style(41);
    style[0] = QStringLiteral(" xSimSun");
    style[10] = QStringLiteral(" x255000000");
    style[20] = QStringLiteral(" x255255255");
    style[11] = QStringLiteral("x000000255");
    writeLines(m_data + QStringLiteral("288905.mxy"), style);
    // Two tab strip lines: the first is table A with 3 tabs and the second is table B with 9. Both
    // have rows 300 twips high and tabs 285 twips high, with Lefts 800 apart.
    writeLines(
        m_data + QStringLiteral("288906.mxy"),
        {tabLine(3, 300, 285, {{"200002", 100}, {"200003", 900}, {"200003", 1700}}, 100, 1500, 900),
         tabLine(9, 300, 285,
                 {{"200002", 100},
                  {"200003", 900},
                  {"200003", 1700},
                  {"200002", 2500},
                  {"200002", 3300},
                  {"200003", 4100},
                  {"200002", 4900},
                  {"200002", 5700},
                  {"200002", 6500}},
                 100, 1500, 900)});
    app().ex.StepTextFileName = m_data + QStringLiteral("288890.mxy");
    // Only the step file's name is set here; openSet or the slot itself writes its records.
    app().ex.StepFileName = m_data + QStringLiteral("288820.mxy");
}

void TstEngine::cleanup()
{
    // The bar is released before the forms are unloaded.
    engine::releaseQuestionBar(&m_bar);
    Forms::unloadAll();
    // Runs pending deleteLater calls now, so the old window's widgets are gone before the next
    // slot's init.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An empty size removes the override.
    FrmMain::setScreenSizeOverride(QSize());
}

FrmMain *TstEngine::openSet(const QStringList &records, QList<int> firstLines)
{
    // All questions share one step file. QuestionFirstLine is indexed from 1, and each entry gives
    // the file line of that question's first step.
    writeLines(app().ex.StepFileName, records);
    auto &ex = app().ex;
    ex.QuestionCount = int(firstLines.size());
    for (int i = 0; i < firstLines.size(); ++i)
        ex.QuestionFirstLine[i + 1] = firstLines[i];
    // Creates FrmMain on the data just written; its load lays out the current step, which a test
    // can read as soon as this returns.
    return Forms::get<FrmMain>();
}

void TstEngine::recordFields()
{
    // One case: the fields to place, given as 1-based column and text, an accessor to call, and
    // the expected result.
    struct Case
    {
        const char *name;
        std::initializer_list<std::pair<int, QString>> fields;
        std::function<QVariant(const StepRecord &)> get;
        QVariant expected;
    };
    using R = const StepRecord &;
    // Several columns serve more than one field. For example, column 86 is read as the text box
    // Left, the menu reference, key slot 1 and descriptor 2, and column 125 as the format, the
    // back field and descriptor 1.
    const Case cases[] = {
        {"ribbon", {{6, "A3"}}, [](R r) { return r.ribbonField(); }, "A3"},
        {"second mark 4", {{4, "EE"}}, [](R r) { return r.secondTargetMark(); }, true},
        {"second mark 6", {{6, "EE"}}, [](R r) { return r.secondTargetMark(); }, true},
        {"action", {{8, "6267"}}, [](R r) { return r.actionCode(); }, "6267"},
        {"action A number", {{8, "A123"}}, [](R r) { return r.actionNumber(); }, 0},
        {"drag shift", {{8, "0053"}}, [](R r) { return r.dragShift(); }, 3},
        {"screen", {{12, "123456"}}, [](R r) { return r.screenId(); }, "123456"},
        {"image1",
         {{18, "01500"}, {23, "B"}, {24, "0300"}, {28, "222222"}},
         [](R r) {
             return QStringList{QString::number(r.imageLeft(1)), r.imageJump(1),
                                QString::number(r.imageTop(1)), r.imageId(1)}
                 .join(u',');
         },
         "1500,B,300,222222"},
        {"image2",
         {{34, "00100"}, {39, "2"}, {40, "0200"}, {44, "333333"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3")
                 .arg(r.imageLeft(2))
                 .arg(r.imageJump(2))
                 .arg(r.imageId(2));
         },
         "100,2,333333"},
        {"image3 id", {{60, "444444"}}, [](R r) { return r.imageId(3); }, "444444"},
        {"image4",
         {{135, "00700"}, {141, "0800"}, {145, "555555"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3")
                 .arg(r.imageLeft(4))
                 .arg(r.imageTop(4))
                 .arg(r.imageId(4));
         },
         "700,800,555555"},
        {"image5",
         {{151, "00900"}, {157, "1000"}, {161, "666666"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3")
                 .arg(r.imageLeft(5))
                 .arg(r.imageTop(5))
                 .arg(r.imageId(5));
         },
         "900,1000,666666"},
        {"image6",
         {{197, "01100"}, {202, "3"}, {203, "1200"}, {207, "777777"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3,%4")
                 .arg(r.imageLeft(6))
                 .arg(r.imageJump(6))
                 .arg(r.imageTop(6))
                 .arg(r.imageId(6));
         },
         "1100,3,1200,777777"},
        {"target",
         {{66, "01000"}, {71, "C"}, {72, "2000"}, {76, "00300"}, {81, "00250"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3,%4,%5,%6")
                 .arg(r.hasTarget())
                 .arg(r.targetLeft())
                 .arg(r.targetJump())
                 .arg(r.targetTop())
                 .arg(r.targetWidth())
                 .arg(r.targetHeight());
         },
         "1,1000,C,2000,300,250"},
        {"text rect",
         {{86, "01000"}, {91, "9"}, {92, "2000"}, {96, "03000"}, {101, "00400"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3,%4,%5")
                 .arg(r.hasTextBox())
                 .arg(r.textLeft())
                 .arg(r.textTop())
                 .arg(r.textWidth())
                 .arg(r.textHeight());
         },
         "1,1000,2000,3000,400"},
        {"menu ref", {{86, "RA123"}}, [](R r) { return r.menuRef(); }, "RA123"},
        {"key slots",
         {{86, "P6016"}, {91, "P6013"}, {96, "P6267"}},
         [](R r) { return r.keySlot(1) + r.keySlot(2) + r.keySlot(3); },
         "P6016P6013P6267"},
        {"pointer", {{101, "S0011"}}, [](R r) { return r.pointerField(); }, "S0011"},
        {"drag jump", {{102, "4"}}, [](R r) { return r.dragJump(); }, "4"},
        {"text lines",
         {{106, "005"}, {109, "012"}},
         [](R r) { return r.initialTextLine() + QString::number(r.expectedTextNumber()); },
         "00512"},
        {"hint",
         {{112, "01500"}, {117, "07000"}, {122, "003"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3,%4")
                 .arg(r.hasHintPos())
                 .arg(r.hintLeft())
                 .arg(r.hintTop())
                 .arg(r.hintTextLine());
         },
         "1,1500,7000,003"},
        {"format",
         {{125, "x105m0321"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3,%4,%5,%6")
                 .arg(r.fontSizeTenths())
                 .arg(r.alignmentChar())
                 .arg(r.styleDigit())
                 .arg(r.fontDigit())
                 .arg(r.colorDigit())
                 .arg(r.backDigit());
         },
         "105,m,3,2,1,0"},
        {"back field",
         {{125, "Qabc2"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3")
                 .arg(r.hasBackField())
                 .arg(r.backField())
                 .arg(r.backSteps());
         },
         "1,Qabc2,2"},
        {"dialog tabs",
         {{130, "XB3A1"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3,%4,%5")
                 .arg(r.hasDialogTabs())
                 .arg(r.tabTableLetter())
                 .arg(r.shownTab())
                 .arg(r.expectedTab())
                 .arg(r.dialogImage());
         },
         "1,B,3,10,1"},
        {"shown D", {{130, "XAD11"}}, [](R r) { return r.shownTab(); }, 13},
        {"drag target",
         {{167, "0120003400"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3,%4")
                 .arg(r.dragTargetX())
                 .arg(r.dragTargetY())
                 .arg(r.backLeft())
                 .arg(r.backTop());
         },
         "1200,3400,1200,3400"},
        {"popup picture", {{167, "123456"}}, [](R r) { return r.popupPictureId(); }, "123456"},
        {"descriptors",
         {{125, "H010400003"}, {86, "H020100000"}, {96, "D030200001"}, {167, "H200101000"}},
         [](R r) {
             return QStringList{r.descriptor(1), r.descriptor(2), r.descriptor(3), r.descriptor(4)}
                 .join(u',');
         },
         "H010400003,H020100000,D030200001,H200101000"},
        {"second target",
         {{177, "00500"}, {182, "5"}, {183, "0600"}, {187, "00700"}, {192, "00800"}},
         [](R r) {
             return QStringLiteral("%1,%2,%3,%4,%5,%6")
                 .arg(r.hasSecondTarget())
                 .arg(r.secondLeft())
                 .arg(r.secondJump())
                 .arg(r.secondTop())
                 .arg(r.secondWidth())
                 .arg(r.secondHeight());
         },
         "1,500,5,600,700,800"},
        {"ribbon condition", {{213, "W3"}}, [](R r) { return r.ribbonCondition(); }, "W3"},
    };
    // Expected and actual values are compared as strings, so an int, a bool or a string case
    // passes through the same check, and a failure message names the case.
    for (const Case &c : cases) {
        const StepRecord rec(makeRecord(c.fields));
        const QString got = c.get(rec).toString();
        QVERIFY2(got == c.expected.toString(),
                 qPrintable(QStringLiteral("%1: read \"%2\", expected \"%3\"")
                                .arg(QLatin1String(c.name), got, c.expected.toString())));
    }
}

void TstEngine::recordEdges()
{
    // All zeros: no target, no second target, no text box, no hint.
    const StepRecord zeros(makeRecord({{177, "12345"}, {183, "6789"}}));
    // Nonzero values at columns 177 and 183 still give no second target.
    QVERIFY(!zeros.hasTarget());
    QVERIFY(!zeros.hasSecondTarget());
    QVERIFY(!zeros.hasTextBox());
    QVERIFY(!zeros.hasHintPos());
    // A text rectangle field beginning with a letter is no text box.
    for (const char *f : {"R1234", "P6013", "H01040000"})
        QVERIFY(!StepRecord(makeRecord({{86, QLatin1String(f)}})).hasTextBox());
    // A short record reads empty fields; nothing beyond column 214.
    const StepRecord shortRec(QStringLiteral("000A10001"));
    QCOMPARE(shortRec.imageId(1), QString());
    QCOMPARE(shortRec.targetWidth(), 0);
    QVERIFY(shortRec.hasTarget()); // empty is not twenty zeros
    // field(214, 5) returns one character, so reading stops at column 214 and the appended "XYZ"
    // is never seen.
    const StepRecord longRec(makeRecord({}) + QStringLiteral("XYZ"));
    QCOMPARE(longRec.ribbonCondition(), QStringLiteral("00"));
    QCOMPARE(longRec.field(214, 5), QStringLiteral("0"));
}

void TstEngine::stepFileLines()
{
    const QString path = m_data + QStringLiteral("288821.mxy");
    QStringList lines;
    for (int i = 1; i <= 45; ++i)
        lines << QStringLiteral("line%1").arg(i);
    writeLines(path, lines.mid(0, 40));
    QString rec = QStringLiteral("old");
    QVERIFY(steps::readStepLine(path, 41 + 2 - 1, &rec)); // question 3 from line 41, step 2
    QCOMPARE(rec, QStringLiteral("line40"));              // beyond the end: the last line
    writeLines(path, lines);
    QVERIFY(steps::readStepLine(path, 42, &rec));
    QCOMPARE(rec, QStringLiteral("line42"));
    // An empty file, like a missing file below, makes readStepLine return false and leaves the
    // output string as it was.
    writeLines(path, {});
    QVERIFY(!steps::readStepLine(path, 1, &rec));
    QCOMPARE(rec, QStringLiteral("line42"));
    QVERIFY(!steps::readStepLine(m_data + QStringLiteral("missing.mxy"), 1, &rec));
    QCOMPARE(rec, QStringLiteral("line42"));
}

void TstEngine::stepTextCachedAndRefreshed()
{
    const QString path = app().ex.StepTextFileName;
    // The three-digit number is removed and the "|" between alternatives is kept.
    QCOMPARE(steps::stepText(path, 5), QStringLiteral("甲|乙"));
    QCOMPARE(steps::stepText(path, 0), QStringLiteral("文本12")); // 0: the last text
    QCOMPARE(steps::stepText(path, 99), QStringLiteral("文本12"));
    // A changed file is read again (a different size is enough to notice).
    writeLines(path, {QStringLiteral("001新的文字")});
    QCOMPARE(steps::stepText(path, 1), QStringLiteral("新的文字"));
    // Once the file is gone, stepText returns an empty string rather than the cached text.
    QFile::remove(path);
    QCOMPARE(steps::stepText(path, 1), QString());
}

void TstEngine::tablesStopAtEnd()
{
    const QString path = m_data + QStringLiteral("t.mxy");
    writeLines(path, {"a", "b", "c", "d", "e"});
    // readTable always returns exactly the requested count: lines past the file's end are empty
    // strings, and extra file lines are dropped.
    QStringList t = steps::readTable(path, 21);
    QCOMPARE(t.size(), 21);
    QCOMPARE(t.at(4), QStringLiteral("e"));
    QCOMPARE(t.at(5), QString());
    QCOMPARE(steps::readTable(path, 3), QStringList({"a", "b", "c"}));
    // A missing file still gives the full count, every entry empty.
    t = steps::readTable(m_data + QStringLiteral("none.mxy"), 41);
    QCOMPARE(t.size(), 41);
    QVERIFY(t.at(0).isEmpty());
}

void TstEngine::picturesByContent()
{
    // ".mxy" hides the format; the name is found whatever its letter case.
    QVERIFY(!steps::loadPicture(steps::screenPicturePath(QStringLiteral("300000"))).isNull());
    // A backslash before the name and an upper-case extension still find the file written as
    // "300000.mxy".
    QVERIFY(!steps::loadPicture(m_data + QStringLiteral("\\300000.MXY")).isNull());
    // A missing file and a file whose bytes are not an image both give a null picture.
    QVERIFY(steps::loadPicture(steps::screenPicturePath(QStringLiteral("999999"))).isNull());
    QFile broken(m_data + QStringLiteral("999998.mxy"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    QVERIFY(steps::loadPicture(steps::screenPicturePath(QStringLiteral("999998"))).isNull());
    QCursor cursor;
    // No "ico01.CUR" exists, so loading fails and returns false.
    QVERIFY(!steps::loadCursorFile(steps::cursorFilePath(QStringLiteral("01")), &cursor));
    // A real cursor file: an icon file whose type is 2, hot spot at 5, 7.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::black);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(icon.save(&buffer, "ICO"));
    }
    // Byte 2 is the ICO header's type word, 1 for an icon and 2 for a cursor. Bytes 10 to 13 lie
    // in the first directory entry, which for a cursor holds the hot spot x and y as little-endian
    // words.
    bytes[2] = 2;
    bytes[10] = 5;
    bytes[11] = 0;
    bytes[12] = 7;
    bytes[13] = 0;
    // cursorFilePath("02") resolves to this file in the program directory.
    QFile cur(m_dir.path() + QStringLiteral("/ico02.CUR"));
    QVERIFY(cur.open(QIODevice::WriteOnly));
    cur.write(bytes);
    cur.close();
    QVERIFY(steps::loadCursorFile(steps::cursorFilePath(QStringLiteral("02")), &cursor));
    QCOMPARE(cursor.hotSpot(), QPoint(5, 7));
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
}

void TstEngine::keyTable_data()
{
    // Each row gives a Qt key, whether it came from the keypad, and the Windows virtual-key number
    // windowsKeyCode must return for it.
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("code");
    QTest::newRow("A") << int(Qt::Key_A) << false << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << false << 90;
    QTest::newRow("0") << int(Qt::Key_0) << false << 48;
    QTest::newRow("9") << int(Qt::Key_9) << false << 57;
    // Shift+1 reports Key_Exclam, but the physical key is still the '1' key, code 49.
    QTest::newRow("shifted 1") << int(Qt::Key_Exclam) << false << 49;
    QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
    QTest::newRow("F5") << int(Qt::Key_F5) << false << 116;
    QTest::newRow("F12") << int(Qt::Key_F12) << false << 123;
    QTest::newRow("Return") << int(Qt::Key_Return) << false << 13;
    // The keypad Enter gives 13, the same code as Return.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true << 13;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << false << 46;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << 8;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 27;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << 32;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false << 9;
    QTest::newRow("Left") << int(Qt::Key_Left) << false << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << false << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << false << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << 40;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << false << 33;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << false << 34;
    QTest::newRow("Home") << int(Qt::Key_Home) << false << 36;
    QTest::newRow("End") << int(Qt::Key_End) << false << 35;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << false << 45;
    // With the keypad flag, digits move to 96 to 105 and the operators to 106 to 111, while the
    // same Qt keys off the keypad give 48, 189, 190 and 191.
    QTest::newRow("pad 0") << int(Qt::Key_0) << true << 96;
    QTest::newRow("pad 9") << int(Qt::Key_9) << true << 105;
    QTest::newRow("pad *") << int(Qt::Key_Asterisk) << true << 106;
    QTest::newRow("pad +") << int(Qt::Key_Plus) << true << 107;
    QTest::newRow("pad -") << int(Qt::Key_Minus) << true << 109;
    QTest::newRow("pad .") << int(Qt::Key_Period) << true << 110;
    QTest::newRow("pad /") << int(Qt::Key_Slash) << true << 111;
    // Punctuation keys map to the Windows OEM codes in the 186 to 222 range.
    QTest::newRow(";") << int(Qt::Key_Semicolon) << false << 186;
    QTest::newRow("=") << int(Qt::Key_Equal) << false << 187;
    QTest::newRow(",") << int(Qt::Key_Comma) << false << 188;
    QTest::newRow("-") << int(Qt::Key_Minus) << false << 189;
    QTest::newRow(".") << int(Qt::Key_Period) << false << 190;
    QTest::newRow("/") << int(Qt::Key_Slash) << false << 191;
    QTest::newRow("`") << int(Qt::Key_QuoteLeft) << false << 192;
    QTest::newRow("[") << int(Qt::Key_BracketLeft) << false << 219;
    QTest::newRow("\\") << int(Qt::Key_Backslash) << false << 220;
    QTest::newRow("]") << int(Qt::Key_BracketRight) << false << 221;
    QTest::newRow("'") << int(Qt::Key_Apostrophe) << false << 222;
    // A key with no Windows equivalent in the table gives 0.
    QTest::newRow("unknown") << int(Qt::Key_VolumeUp) << false << 0;
}

void TstEngine::keyTable()
{
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(int, code);
    QCOMPARE(keys::windowsKeyCode(qtKey, keypad), code);
    // shiftState builds a bitmask with Shift as 1, Control as 2 and Alt as 4, so Control+Shift is
    // 3 and Alt+Control is 6. The keypad modifier adds nothing. These checks do not depend on the
    // data row.
    QCOMPARE(keys::shiftState(Qt::ShiftModifier), 1);
    QCOMPARE(keys::shiftState(Qt::ControlModifier | Qt::ShiftModifier), 3);
    QCOMPARE(keys::shiftState(Qt::AltModifier | Qt::ControlModifier), 6);
    QCOMPARE(keys::shiftState(Qt::KeypadModifier), 0);
}

void TstEngine::hotSpotEvents()
{
    QWidget host;
    host.resize(200, 100);
    // Two hot spots side by side on one host, with indices 7 and 8, which they pass back in their
    // signals.
    HotSpot a(&host, 7);
    HotSpot b(&host, 8);
    a.setGeometry(0, 0, 100, 100);
    b.setGeometry(100, 0, 100, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, testwait::FarAboveLoadMs));
    QStringList log;
    // Returns a slot that logs its signal name and every argument in one line. The defaults let
    // the same shape accept any trailing arguments it is not given.
    auto record = [&](const char *what) {
        return [&log, what](int index, int button = 0, int shift = 0, double x = 0, double y = 0) {
            log << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(QLatin1String(what))
                       .arg(index)
                       .arg(button)
                       .arg(shift)
                       .arg(x)
                       .arg(y);
        };
    };
    for (HotSpot *h : {&a, &b}) {
        connect(h, &HotSpot::mouseDown, &host, record("down"));
        connect(h, &HotSpot::mouseUp, &host, record("up"));
        connect(h, &HotSpot::click, &host,
                [&log](int i) { log << QStringLiteral("click %1").arg(i); });
        connect(h, &HotSpot::dblClick, &host,
                [&log](int i) { log << QStringLiteral("dbl %1").arg(i); });
    }
    // The right button is reported as 2, Shift+Control as 3, and the pixel position 2, 3 as twips
    // at 15 per pixel, that is 30, 45.
    QTest::mouseClick(&a, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(2, 3));
    QCOMPARE(log, QStringList({"down 7 2 3 30 45", "up 7 2 3 30 45", "click 7"}));
    log.clear();
    // Pressed on a, released outside it: no click, the release still goes to a.
    QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&a, Qt::LeftButton, {}, QPoint(150, 10));
    // The left button is 1. The release at 150 pixels becomes 2250 twips and is still reported to
    // hot spot 7, outside its own bounds.
    QCOMPARE(log, QStringList({"down 7 1 0 150 150", "up 7 1 0 2250 150"}));
    log.clear();
    // Through the window, as a real double-click arrives: the second press
    // comes as the double-click and its release makes no second click.
    QTest::mouseDClick(host.windowHandle(), Qt::LeftButton, {}, QPoint(101, 1));
    // Window point 101, 1 lies in hot spot 8 at local 1, 1, which is 15, 15 twips.
    QCOMPARE(log, QStringList({"down 8 1 0 15 15", "up 8 1 0 15 15", "click 8", "dbl 8",
                               "up 8 1 0 15 15"}));
    // Pointer number 3 maps to the I-beam cursor and 11 to the wait cursor.
    QCOMPARE(HotSpot::cursorShape(3), Qt::IBeamCursor);
    QCOMPARE(HotSpot::cursorShape(11), Qt::WaitCursor);
    a.setMousePointer(99); // no custom pointer loaded: the default stays
    QVERIFY(!a.testAttribute(Qt::WA_SetCursor));
}

void TstEngine::setUpFirstStep()
{
    // Mode 1 is the guided mode, which shows the hint and the red frames.
    app().ex.ExamMode = 1;
    // A value far from question 1, set to show that loading question 1 leaves it untouched.
    app().ex.StepProgress[41] = 7;
    // Target at 1500,3000 300x450, text box, hint, ribbon tab 1, Image1 at 600,900.
    const QString step1 = makeRecord({{6, "A1"},
                                      {8, "0001"},
                                      {12, "888888"},
                                      {18, "00600"},
                                      {24, "0900"},
                                      {28, "200001"},
                                      {66, "01500"},
                                      {72, "3000"},
                                      {76, "00300"},
                                      {81, "00450"},
                                      {86, "04500"},
                                      {92, "4500"},
                                      {96, "03000"},
                                      {101, "S0003"},
                                      {106, "005"},
                                      {112, "06000"},
                                      {117, "07500"},
                                      {122, "007"},
                                      {125, "x120M0100"}});
    FrmMain *f = openSet({step1, makeRecord({{8, "9999"}})});
    const auto &ex = app().ex;
    // Loading question 1 records step 1 as its progress.
    QCOMPARE(ex.StepProgress[1], 1);
    QCOMPARE(ex.StepProgress[41], 7);
    // With screen id 888888 on the first step, the screen name stays 300000, and the Image1 id is
    // recorded beside it.
    QCOMPARE(ex.ScreenNames[1][0], QStringLiteral("300000"));
    QCOMPARE(ex.ScreenNames[1][1], QStringLiteral("200001"));
    QVERIFY(f->PicMain->hasPicture());
    QVERIFY(!f->Image1->isHidden());
    // Image1 sits at 600, 900 from the record, and its 200 x 100 pixel picture gives 3000 x 1500
    // twips.
    QCOMPARE(f->rectOf(f->Image1), (TwipsRect{600, 900, 3000, 1500}));
    QCOMPARE(f->rectOf(f->Label1), (TwipsRect{1500, 3000, 300, 450}));
    // The red frame Shape1 covers the target Label1 exactly.
    QCOMPARE(f->rectOf(f->Shape1), f->rectOf(f->Label1));
    QVERIFY(!f->Shape1->isHidden());
    // The pointer field "S0003" at column 101 sets the target's mouse pointer to 3.
    QCOMPARE(f->Label1->mousePointer(), 3);
    QVERIFY(!f->Text1->isHidden());
    QCOMPARE(f->Text1->text(), QStringLiteral("甲"));
    QCOMPARE(f->Text1->selectedText(), QStringLiteral("甲")); // code 0001 keeps the selection
    // Format "x120M0100" gives 120 tenths, that is 12 points, and 'M' centres the text.
    QCOMPARE(f->Text1->font().pointSizeF(), 12.0);
    QVERIFY(f->Text1->font().bold());
    QCOMPARE(f->Text1->font().family(), QStringLiteral("SimSun"));
    QCOMPARE(f->Text1->palette().color(QPalette::Text), QColor(255, 0, 0));
    QVERIFY(f->Text1->alignment() & Qt::AlignHCenter);
    QCOMPARE(f->LHelp->textFormat(), Qt::PlainText);
    QCOMPARE(f->hintCaption(), QStringLiteral("<b>粗</b>"));
    QCOMPARE(f->rectOf(f->LHelp).left, 6000.0);
    QVERIFY(!f->LHelp->isHidden());
    // This timer pass places the hint frames later; the practice-mode part below waits for it to
    // finish.
    QVERIFY(f->TimerDisFK.isEnabled());
    QCOMPARE(f->RibbonTab, 1);
    QVERIFY(!f->PicMenu->isHidden());
    QVERIFY(f->PicMenu->hasPicture());
    // "NONO" is the value when the step has no back field.
    QCOMPARE(f->XXKBack, QStringLiteral("NONO"));
    // The expected hit is the ten characters read from column 125. The nine-character format is
    // followed by the record's padding '0', which gives "x120M01000".
    QCOMPARE(f->ExpectedHits[1], QStringLiteral("x120M01000"));
    // The ribbon tab and the fixed hot spots come from the layout tables.
    QCOMPARE(f->hotSpotRect(0), FrmMain::parkedRect());
    QCOMPARE(f->hotSpotRect(5), TwipsRect({750, 1530, 330, 330}));
    QCOMPARE(f->hotSpotRect(61), TwipsRect({720, 420, 720, 390}));

    // Practice mode hides hint and frames; a "888888" image keeps its picture
    // and moves.
    app().ex.ExamMode = 2;
    QString again = step1;
    // QString::replace is 0-based, so offset 17 is column 18, the Image1 Left, and offset 27 is
    // column 28, the Image1 id.
    again.replace(17, 5, QStringLiteral("00700"));
    again.replace(27, 6, QStringLiteral("888888"));
    writeLines(app().ex.StepFileName, {step1, again});
    // setData lays out whatever CurStep names, so step 2 is laid out without going through doNext.
    app().ex.CurStep = 2;
    f->setData();
    QVERIFY(f->LHelp->isHidden());
    QVERIFY(f->Shape1->isHidden());
    // The pass that step 1 asked for still comes, once, and with the hint
    // hidden it shows no frame.
    QTRY_VERIFY_WITH_TIMEOUT(!f->TimerDisFK.isEnabled(), testwait::FarAboveLoadMs);
    QVERIFY(f->ShapeMenu->isHidden());
    QVERIFY(f->ShapeMenu2->isHidden());
    QVERIFY(f->Shape1J->isHidden());
    // The 888888 id keeps the picture already shown and only moves the image to Left 700.
    QCOMPARE(f->rectOf(f->Image1).left, 700.0);
    QVERIFY(f->Image1->hasPicture());
    // Progress follows the step just laid out.
    QCOMPARE(app().ex.StepProgress[1], 2);
}

void TstEngine::setUpDialogTabs()
{
    app().ex.ExamMode = 1;
    // Dialog in Image1 at 1500,1500; table A (3 tabs); shown tab 1, expected 3.
    const QString step1 = makeRecord({{8, "0001"},
                                      {12, "100001"},
                                      {18, "01500"},
                                      {24, "1500"},
                                      {28, "200001"},
                                      {66, "03000"},
                                      {72, "3000"},
                                      {76, "00600"},
                                      {81, "00300"},
                                      {112, "01500"},
                                      {117, "06000"},
                                      {122, "001"},
                                      {130, "XA231"}});
    // Step 2 opens the same dialog already on tab 3. It has back field "Qxxx2" at column 125 and
    // back position 4500, 5000 at column 167.
    const QString step2 = makeRecord({{8, "0001"},
                                      {12, "888888"},
                                      {18, "01500"},
                                      {24, "1500"},
                                      {28, "888888"},
                                      {66, "03000"},
                                      {72, "3000"},
                                      {76, "00600"},
                                      {81, "00300"},
                                      {125, "Qxxx2"},
                                      {130, "XA331"},
                                      {167, "0450005000"}});
    FrmMain *f = openSet({step1, step2, makeRecord({{8, "9999"}})});
    // The expected tab, the tab count from table A, and the dialog position copied from Image1.
    QCOMPARE(f->XXKTarget, 3);
    QCOMPARE(f->XXKCount, 3);
    QCOMPARE(f->XXKLeft, 1500);
    QCOMPARE(f->XXKTop, 1500);
    // The caption asks for tab 3 and replaces the hint text.
    QCOMPARE(f->hintCaption(), QStringLiteral("请选择第3个选项卡"));
    QCOMPARE(f->HintText, QStringLiteral("文本1"));
    // The target shrinks to 1 twip wide, so it cannot be hit until the expected tab is chosen.
    QCOMPARE(f->rectOf(f->Label1).width, 1.0);
    // Tab 3: Left 1700 + 1500, the last tab 990 wide, Top 300 + 1500.
    QCOMPARE(f->rectOf(f->LblXXK[3]), (TwipsRect{3200, 1800, 990, 285}));
    // Tab 1: Left 100 + 1500 = 1600, and its width is the gap to the next tab's Left, 900 - 100 =
    // 800.
    QCOMPARE(f->rectOf(f->LblXXK[1]), (TwipsRect{1600, 1800, 800, 285}));
    // Guided, the red frame marks the expected tab, though the target it
    // stands in for is out of reach (1 twip high) until the tab is clicked.
    QCOMPARE(f->rectOf(f->Shape1), f->rectOf(f->LblXXK[3]));
    QVERIFY(!f->Shape1->isHidden());
    // The dialog shows tab 2's picture (300 x 150 pixels).
    QCOMPARE(f->rectOf(f->Image1).width, 4500.0);
    QCOMPARE(app().ex.ScreenNames[1][1], QStringLiteral("200001"));
    QCOMPARE(f->XXKRows, 0); // three tabs: one row, untouched

    // Opening on the expected tab gives the target back; a back field places
    // the back hot spot.
    app().ex.CurStep = 2;
    f->setData();
    // The target keeps its full 600 x 300 size from the record.
    QCOMPARE(f->rectOf(f->Label1), (TwipsRect{3000, 3000, 600, 300}));
    QCOMPARE(f->hintCaption(), QStringLiteral("文本1"));
    QCOMPARE(f->XXKBack, QStringLiteral("Qxxx2"));
    // LblXXK[0] is the back hot spot, placed at the back position read from column 167.
    QCOMPARE(f->rectOf(f->LblXXK[0]), (TwipsRect{4500, 5000, 1095, 285}));
    QCOMPARE(f->rectOf(f->Shape1), f->rectOf(f->Label1));

    // The next step without tabs parks them again.
    app().ex.CurStep = 3;
    f->setData();
    // Parked means left and top -1 with a size of 1 x 1.
    QCOMPARE(f->rectOf(f->LblXXK[3]), (TwipsRect{-1, -1, 1, 1}));
}

void TstEngine::doubleRows()
{
    app().ex.ExamMode = 1;
    // Table B has 9 tabs; shown tab 6 puts tabs 5..9 in front.
    const QString step =
        makeRecord({{8, "0001"}, {18, "01500"}, {24, "1500"}, {28, "200002"}, {130, "XB621"}});
    FrmMain *f = openSet({step, makeRecord({{8, "9999"}})});
    QCOMPARE(f->XXKCount, 9);
    // Nine tabs do not fit in one row, so they are split into two rows.
    QCOMPARE(f->XXKRows, 2);
    // Tab 6, the one shown, is 1050 wide, more than the 800 spacing of table B.
    QCOMPARE(f->rectOf(f->LblXXK[6]).width, 1050.0);
    // The tabs in the shown tab's row (5 to 9) sit one row height of 300 below the others, at 1800
    // + 300 = 2100.
    QCOMPARE(f->rectOf(f->LblXXK[1]).top, 1800.0);
    QCOMPARE(f->rectOf(f->LblXXK[5]).top, 2100.0);
    QCOMPARE(f->rectOf(f->LblXXK[9]).top, 2100.0);
    QCOMPARE(f->rectOf(f->LblXXK[9]).width, 990.0);
    // With XXKRows forced to 1 and XXKTop to 4000, DoubleXXK puts tabs 1 to 4 at 4000 + 600 and
    // tabs 5 to 9 at 4000 + 300, the reverse of the arrangement above.
    f->XXKRows = 1;
    f->XXKTop = 4000;
    f->DoubleXXK();
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(f->rectOf(f->LblXXK[i]).top, 4600.0);
    for (int i = 5; i <= 9; ++i)
        QCOMPARE(f->rectOf(f->LblXXK[i]).top, 4300.0);
    // The caption still asks for the expected tab 2.
    QCOMPARE(f->hintCaption(), QStringLiteral("请选择第2个选项卡"));
}

void TstEngine::setUpVariants()
{
    auto &ex = app().ex;
    ex.ExamMode = 1;
    const QStringList recs = {
        // 1: picture drag; targets given sizes all the same shrink.
        makeRecord({{8, "8003"},
                    {66, "01000"},
                    {72, "1000"},
                    {76, "00500"},
                    {81, "00500"},
                    {177, "02000"},
                    {183, "2000"},
                    {187, "00600"},
                    {192, "00600"}}),
        // 2: no target, a standard pointer; Image6 only on tab 3 while
        // contextual tab 2 (12) shows.
        makeRecord({{6, "B2"},
                    {8, "0001"},
                    {101, "S0011"},
                    {197, "00100"},
                    {203, "0100"},
                    {207, "200001"},
                    {213, "W3"}}),
        // 3: a target of height 0; tab 2 shows Image6; a pop-up pick hides Shape4.
        makeRecord({{6, "A2"},
                    {8, "7000"},
                    {66, "01000"},
                    {72, "1000"},
                    {76, "00300"},
                    {177, "02000"},
                    {183, "2000"},
                    {187, "00600"},
                    {192, "00600"},
                    {86, "H200101000"},
                    {197, "00100"},
                    {203, "0100"},
                    {207, "888888"},
                    {213, "W2"}}),
        // 4: a short record.
        QStringLiteral("000000001"),
        makeRecord({{8, "9999"}}),
    };
    FrmMain *f = openSet(recs);
    // Step 1 has a code-8003 picture drag: the 500 x 500 target and the 600 x 600 second target
    // are both reduced to 1 x 1, and no red frame is shown.
    QCOMPARE(f->rectOf(f->Label1).width, 1.0);
    QCOMPARE(f->rectOf(f->Label1).height, 1.0);
    QCOMPARE(f->rectOf(f->Label4).width, 1.0);
    QVERIFY(f->Shape1->isHidden());
    QCOMPARE(f->StepCode, 8003);

    f->doNext();
    QVERIFY(f->Label1->isHidden());
    QVERIFY(f->Shape1->isHidden());
    // Step 2's pointer field "S0011" gives the target pointer 11.
    QCOMPARE(f->Label1->mousePointer(), 11);
    // Ribbon field "B2" gives tab 12, and Image6 stays hidden because its condition "W3" names tab
    // 3.
    QCOMPARE(f->RibbonTab, 12);
    QVERIFY(f->Image6->isHidden());
    // Without a second target, Label4 keeps its top at 2000 but is moved to left -1 at 1 x 1.
    QCOMPARE(f->rectOf(f->Label4), (TwipsRect{-1, 2000, 1, 1})); // no second target

    f->doNext();
    QVERIFY(!f->Label1->isHidden());
    // A target of height 0 is kept at its position but reduced to 1 x 1, with no frame.
    QCOMPARE(f->rectOf(f->Label1), (TwipsRect{1000, 1000, 1, 1}));
    QVERIFY(f->Shape1->isHidden());
    QCOMPARE(f->RibbonTab, 2);
    QVERIFY(!f->Image6->isHidden());
    // Image6 with id 888888 still shows a picture once its condition "W2" matches ribbon tab 2.
    QVERIFY(f->Image6->hasPicture());
    QVERIFY(f->Shape4->isHidden());
    // The descriptor at column 86 becomes the step's expected hit.
    QCOMPARE(f->ExpectedHits[2], QStringLiteral("H200101000"));

    // A short record: empty overlay ids count as present, the empty Image6
    // field hides it, the empty ribbon field hides the ribbon.
    f->doNext();
    QCOMPARE(ex.CurStep, 4);
    QVERIFY(!f->Image1->isHidden());
    QCOMPARE(f->rectOf(f->Image1).left, 0.0);
    QVERIFY(f->Image6->isHidden());
    QVERIFY(f->PicMenu->isHidden());
    QCOMPARE(f->RibbonTab, 1);
    // The short record "000000001" reads "01" at column 8, so the step code is 1.
    QCOMPARE(f->StepCode, 1);
}

void TstEngine::typedTextWording()
{
    auto &ex = app().ex;
    ex.ExamMode = 1;
    // Only the first 20 characters are placed at column 86, as the text box rectangle.
    const QString box = QStringLiteral("0100009100002000000300");
    auto typed = [&](const char *code, const char *format) {
        return makeRecord({{8, QLatin1String(code)},
                           {86, box.left(20)},
                           {106, "005"},
                           {112, "01000"},
                           {117, "01000"},
                           {122, "005"},
                           {125, QLatin1String(format)}});
    };
    // Code 0022 with format "x080r0000": font size 80 tenths and right alignment.
    QString framed = typed("0022", "x080r0000");
    // a target of 3000 x 300 twips at 1000, 300
    framed.replace(65, 20, QStringLiteral("01000003000300000300"));
    // One record per code, in this order: 0022, 0022 framed, 0024, 0026, 0020, 0021, 0027 and
    // 0001, so each doNext below moves to the next code.
    const QStringList recs = {
        typed("0022", "x080r0000"), framed,
        typed("0024", "x000L0000"), typed("0026", "x000L0000"),
        typed("0020", "x105m0000"), typed("0021", "x000M0000"),
        typed("0027", "x000R0700"), typed("0001", "x000L0000"),
        makeRecord({{8, "9999"}}),
    };
    FrmMain *f = openSet(recs);
    // Without a target no red frame is there to click: Enter alone confirms.
    QCOMPARE(f->hintCaption(), QStringLiteral("输入 甲或  乙 并按回车键"));
    QVERIFY(f->Shape1->isHidden());               // no target
    QCOMPARE(f->Text1->font().pointSizeF(), 9.0); // "080" is below 9
    QVERIFY(f->Text1->alignment() & Qt::AlignRight);
    // Every code that types into the box leaves nothing selected: the caret
    // stands at the start of the box's text.
    auto caretAtStart = [f]() {
        return f->Text1->selectedText().isEmpty() && f->Text1->cursorPosition() == 0;
    };
    QVERIFY(caretAtStart());

    f->doNext();
    // The same code with a target adds the red frame and the click wording.
    QCOMPARE(f->hintCaption(), QStringLiteral("输入 甲或  乙 并按回车键或点红色方框处"));
    QVERIFY(!f->Shape1->isHidden());
    QVERIFY(caretAtStart());

    f->doNext();
    // Code 0024 names Enter only.
    QCOMPARE(f->hintCaption(), QStringLiteral("输入 甲或  乙 并按回车键"));
    QVERIFY(caretAtStart());

    f->doNext();
    // Code 0026 names the click on the red frame only.
    QCOMPARE(f->hintCaption(), QStringLiteral("输入 甲或  乙 并点击红色方框处"));
    QVERIFY(caretAtStart());

    f->doNext();
    // Code 0020 names only the text to type.
    QCOMPARE(f->hintCaption(), QStringLiteral("输入 甲或  乙"));
    // "105" gives 10.5 points, and a lower-case 'm' centres just as 'M' does.
    QCOMPARE(f->Text1->font().pointSizeF(), 10.5);
    QVERIFY(f->Text1->alignment() & Qt::AlignHCenter);
    QCOMPARE(f->Text1->cursorPosition(), 0);

    f->doNext();
    // Code 0021 uses Text2 in place of Text1, at the same rectangle.
    QVERIFY(f->Text1->isHidden());
    QVERIFY(!f->Text2->isHidden());
    QCOMPARE(f->Text2->text(), QStringLiteral("甲"));
    QCOMPARE(f->rectOf(f->Text2), f->rectOf(f->Text1));
    // it stands for a pane, whose text begins at its top
    QVERIFY(f->Text2->alignment() & Qt::AlignTop);

    f->doNext();
    QVERIFY(f->Text1->isHidden());
    QVERIFY(f->Text2->isHidden());
    // Code 0027 uses Text3, and format "x000R0700" sets style 7 and right alignment.
    QVERIFY(!f->Text3->isHidden());
    QVERIFY(f->Text3->font().bold());    // style 7: bold, italic, underline
    QVERIFY(!f->Text3->font().italic()); // only bold goes over
    QVERIFY(!f->Text3->font().underline());
    QVERIFY(f->Text3->alignment() & Qt::AlignRight);

    // Another code keeps the caption; its "|" becomes a line break.
    f->doNext();
    // The caption holds a CR-LF pair where the text had "|", while the label shows a plain
    // newline.
    QCOMPARE(f->hintCaption(), QStringLiteral("甲\r\n乙"));
    QCOMPARE(f->LHelp->text(), QStringLiteral("甲\n乙"));
    QVERIFY(f->Text3->isHidden());
    // Code 0001 keeps the first alternative selected, as in setUpFirstStep.
    QCOMPARE(f->Text1->selectedText(), QStringLiteral("甲"));
}

void TstEngine::advanceAndComplete()
{
    auto &ex = app().ex;
    ex.ExamMode = 2;
    // Question 1: two steps; question 2: three steps; question 3 done already.
    const QStringList recs = {
        makeRecord({{8, "0001"}, {12, "100001"}}),
        makeRecord({{8, "9999"}, {12, "888888"}}),
        makeRecord({{8, "0001"}}),
        makeRecord({{8, "0001"}}),
        makeRecord({{8, "9999"}}),
        makeRecord({{8, "9999"}}),
    };
    // State 1 before the advance; after the last step, completion adds 4, so 1 becomes 5 and,
    // below, 3 becomes 7.
    ex.QuestionState[1] = 1;
    ex.QuestionState[3] = 5;
    FrmMain *f = openSet(recs, {1, 3, 6});
    QCOMPARE(ex.ScreenNames[1][0], QStringLiteral("100001"));
    // Set nonzero to show that doNext closes an open tool and a pop-up: the tool index goes to -1
    // and the pop-up item to 0.
    f->OpenToolIndex = 5;
    f->PopupItem = 3;
    f->doNext();
    QCOMPARE(ex.CurStep, 2);
    QCOMPARE(f->OpenToolIndex, -1);
    QCOMPARE(f->PopupItem, 0);
    QCOMPARE(ex.QuestionState[1], 5);
    // Step 2's screen id 888888 keeps the screen of step 1.
    QCOMPARE(ex.ScreenNames[1][0], QStringLiteral("100001"));
    // In practice mode the last step shows the success banner.
    QVERIFY(!f->LblSuccess->isHidden());
    // The bar is told once, by the set-up of the last step.
    QCOMPARE(m_bar.completions, 1);
    // doNext on the end screen lays nothing out; laying it out again adds nothing.
    f->doNext();
    QCOMPARE(ex.CurStep, 2);
    QCOMPARE(ex.QuestionState[1], 5);
    f->setData();
    QCOMPARE(ex.QuestionState[1], 5);
    // doNext's own completion mark: 3 (visited, marked) becomes 7.
    ex.QuestionState[1] = 3;
    f->doNext();
    QCOMPARE(ex.QuestionState[1], 7);

    // Formal exam: no banner, but the question is completed.
    ex.ExamMode = 3;
    // Question 2 starts with state 0, and completion gives it 4.
    ex.CurQuestion = 2;
    ex.CurStep = 3;
    f->setData();
    QVERIFY(f->LblSuccess->isHidden());
    QCOMPARE(ex.QuestionState[2], 4);
    // Every set-up of a last step tells the bar (it rewrites its list).
    QCOMPARE(m_bar.completions, 3);
}

void TstEngine::goStepBounds()
{
    auto &ex = app().ex;
    QStringList recs;
    // Step i has screen id 1 followed by i in five digits, so step 7 can be recognised as 100007.
    for (int i = 1; i <= 11; ++i)
        recs << makeRecord(
            {{8, "0001"}, {12, QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0'))}});
    recs << makeRecord({{8, "9999"}});                 // question 1: 12 steps
    recs << makeRecord({{8, "0001"}, {12, "777777"}}); // question 2
    recs << makeRecord({{8, "9999"}});
    FrmMain *f = openSet(recs, {1, 13});
    // GoStep takes one character naming a step number within the current question.
    f->GoStep(QStringLiteral("7"));
    QCOMPARE(ex.CurStep, 7);
    QCOMPARE(StepRecord(ex.CurStepRecord).screenId(), QStringLiteral("100007"));
    f->OpenToolIndex = 4;
    // "0" is no step: the step and the open tool index both stay as they were.
    f->GoStep(QStringLiteral("0"));
    QCOMPARE(ex.CurStep, 7);
    QCOMPARE(f->OpenToolIndex, 4);
    // Capital letters continue after 9: A is 10, B is 11 and C is 12.
    f->GoStep(QStringLiteral("A"));
    QCOMPARE(ex.CurStep, 10);
    f->GoStep(QStringLiteral("a")); // not a capital: step 9
    QCOMPARE(ex.CurStep, 9);
    // A character that is neither a digit nor a capital is ignored.
    f->GoStep(QStringLiteral("#"));
    QCOMPARE(ex.CurStep, 9);
    f->GoStep(QStringLiteral("C"));
    QCOMPARE(ex.CurStep, 12);
    // Jumping to the question's last step marks it completed with state 4.
    QCOMPARE(ex.QuestionState[1], 4);
    // Step 13 would be question 2's first record: ignored.
    ex.QuestionState[1] = 0;
    ex.CurStep = 5;
    // The question is laid out again at step 5 before the out-of-range jumps.
    f->setData();
    f->GoStep(QStringLiteral("D"));
    QCOMPARE(ex.CurStep, 5);
    QCOMPARE(ex.QuestionState[1], 0);
    QCOMPARE(StepRecord(ex.CurStepRecord).screenId(), QStringLiteral("100005"));
    // Z would be far past the question, and it is ignored in the same way.
    f->GoStep(QStringLiteral("Z"));
    QCOMPARE(ex.CurStep, 5);
    // The last question's steps end with the file.
    ex.CurQuestion = 2;
    ex.CurStep = 1;
    f->setData();
    QCOMPARE(f->questionStepCount(), 2);
    f->GoStep(QStringLiteral("3"));
    QCOMPARE(ex.CurStep, 1);
    f->GoStep(QStringLiteral("2"));
    QCOMPARE(ex.CurStep, 2);
}

void TstEngine::keyClickStages()
{
    auto &ex = app().ex;
    const QStringList recs = {
        makeRecord({{8, "6267"}}),                               // 1: Ctrl+C
        makeRecord({{8, "6012"}}),                               // 2: F1
        makeRecord({{8, "0001"}, {86, "P6016"}, {91, "P6013"}}), // 3: F5, or Enter at 91
        makeRecord({{8, "0001"}, {96, "P6013"}}),                // 4: F2 at 96
        makeRecord({{8, "6267"}}),                               // 5: Ctrl+C, and then
        makeRecord({{8, "7000"}, {125, "H010400004"}}),          // 6: its shortcut jumps to 4
        makeRecord({{8, "7000"}, {125, "D010400000"}, {86, "H011900000"}}), // 7: Delete
        makeRecord({{8, "6000"}}),                                          // 8: a menu step
        makeRecord({{8, "9999"}}),
    };
    FrmMain *f = openSet(recs);
    // KeyClick takes a Windows key code and a shift mask. C alone (0) or with Control+Shift (3)
    // does not answer a Ctrl+C step, which needs exactly 2.
    f->KeyClick(67, 0);
    f->KeyClick(67, 3);
    QCOMPARE(ex.CurStep, 1);
    // A key pressed in the window reaches the judge with its Windows number.
    QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ex.CurStep, 2);
    // 12 is not the F1 code; 112 is.
    f->KeyClick(12, 0);
    QCOMPARE(ex.CurStep, 2);
    f->KeyClick(112, 0);
    QCOMPARE(ex.CurStep, 3);
    // Step 3 answers to either of its two key slots. A key matching neither leaves it in place.
    f->KeyClick(99, 0);
    QCOMPARE(f->StepCode, 1); // a stray key leaves the step its own code
    f->KeyClick(116, 0);      // column 86: F5
    QCOMPARE(ex.CurStep, 4);
    // Back to step 3 to try its second slot.
    ex.CurStep = 3;
    f->setData();
    f->KeyClick(13, 0); // column 91: Enter itself
    QCOMPARE(ex.CurStep, 4);
    // Step 4 expects F2 only, so a second Enter does nothing there.
    f->KeyClick(13, 0);
    QCOMPARE(ex.CurStep, 4);
    f->KeyClick(113, 0); // column 96: F2
    QCOMPARE(ex.CurStep, 5);
    // One Ctrl+C answers the keystroke step only; the next step's command
    // takes a Ctrl+C of its own, and its jump.
    f->KeyClick(67, 2);
    QCOMPARE(ex.CurStep, 6);
    // The descriptor "H010400004" on step 6 sends the answer to step 4 instead of step 7.
    f->KeyClick(67, 2);
    QCOMPARE(ex.CurStep, 4);
    ex.CurStep = 7;
    f->setData();
    f->KeyClick(67, 2); // a "D" descriptor never answers to a key
    QCOMPARE(ex.CurStep, 7);
    // On step 7, the H descriptor at column 86 is answered by Delete, code 46.
    f->KeyClick(46, 0);
    QCOMPARE(ex.CurStep, 8);
    // A plain key and a bare modifier mask both leave the menu step where it is.
    f->KeyClick(48, 0);
    f->KeyClick(0, 6);
    QCOMPARE(ex.CurStep, 8);
}

void TstEngine::slotKeyLeadsToAutomaticStep()
{
    // F5 from the first slot answers step 1; the automatic step it leads to
    // must still tick on although a later slot was read after the advance.
    auto &ex = app().ex;
    FrmMain *f = openSet({makeRecord({{8, "0001"}, {86, "P6016"}, {91, "P6013"}}),
                          makeRecord({{8, "8888"}}), makeRecord({{8, "9999"}})});
    // F5, code 116, matches the first slot at column 86.
    f->KeyClick(116, 0);
    QCOMPARE(ex.CurStep, 2);
    QCOMPARE(f->StepCode, 8888);
    // Calling the timer slot directly keeps the test from waiting for the interval.
    QVERIFY(f->Timer3.isEnabled());
    f->Timer3_Timer();
    QCOMPARE(ex.CurStep, 3);
}

void TstEngine::nestedAdvanceFromTextBox()
{
    auto &ex = app().ex;
    ex.ExamMode = 1;
    // Step 1 writes the expected text into Text1 at once; a typed-text judge
    // advances to step 2, which has no text box and a target.
    const QStringList recs = {
        makeRecord({{8, "0020"},
                    {86, "01000"},
                    {92, "1000"},
                    {96, "02000"},
                    {101, "00300"},
                    {106, "001"},
                    {109, "001"},
                    {112, "01000"},
                    {117, "01000"},
                    {122, "002"}}),
        makeRecord({{8, "0001"}, {66, "05000"}, {72, "5000"}, {76, "00500"}, {81, "00500"}}),
        makeRecord({{8, "9999"}}),
    };
    // The records are written and the question is set up by hand, unlike openSet, so that CurStep
    // can be chosen before the window is created.
    writeLines(ex.StepFileName, recs);
    ex.QuestionCount = 1;
    ex.QuestionFirstLine[1] = 1;
    // Load on the end screen, then lay out step 1: the window's typed-text
    // judge advances while the set-up writes Text1.
    ex.CurStep = 3;
    FrmMain *f = Forms::get<FrmMain>();
    ex.CurStep = 1;
    f->setData();
    QCOMPARE(ex.CurStep, 2);
    QCOMPARE(ex.StepProgress[1], 2);
    QCOMPARE(StepRecord(ex.CurStepRecord).actionCode(), QStringLiteral("0001"));
    // Step 2 has no text box, so Text1 ends hidden even though step 1 had just filled it.
    QVERIFY(f->Text1->isHidden());
    QCOMPARE(f->rectOf(f->Label1), (TwipsRect{5000, 5000, 500, 500}));
    QVERIFY(!f->Shape1->isHidden());
    // The step code is step 2's 0001.
    QCOMPARE(f->StepCode, 1);
    // Step 1 ended before its hint was placed; step 2 places none.
    QCOMPARE(f->hintCaption(), QString());
}

void TstEngine::nestedAdvanceFromList()
{
    auto &ex = app().ex;
    // A list step whose first entry already is the expected one ends at once.
    const QStringList recs = {
        makeRecord({{8, "L006"},
                    {86, "01000"},
                    {92, "1000"},
                    {96, "02000"},
                    {101, "00900"},
                    {106, "001"},
                    {109, "001"}}),
        makeRecord({{8, "L006"},
                    {86, "01000"},
                    {92, "1000"},
                    {96, "02000"},
                    {101, "00900"},
                    {106, "000"},
                    {109, "002"}}),
        makeRecord({{8, "9999"}}),
    };
    FrmMain *f = openSet(recs);
    QCOMPARE(ex.CurStep, 2);
    QCOMPARE(ex.StepProgress[1], 2);
    QVERIFY(!f->LstLA->isHidden());
    // Three entries from the three alternatives, with the first selected.
    QCOMPARE(f->LstLA->count(), 3);
    QCOMPARE(f->LstLA->currentRow(), 0);
    // LblXXK[0] shows the caption of the list's current entry.
    QCOMPARE(f->LblXXK[0]->caption(), QStringLiteral("红"));
    QCOMPARE(f->rectOf(f->LstLA), (TwipsRect{1000, 1000, 2000, 900}));
    // The 15-twip edge strips sit inside the list's rectangle: 1000 + 2000 - 15 = 2985 on the
    // right and 1000 + 900 - 15 = 1885 at the bottom.
    QCOMPARE(f->rectOf(f->PicRight), (TwipsRect{2985, 1000, 15, 900}));
    QCOMPARE(f->rectOf(f->PicBottom), (TwipsRect{1000, 1885, 2000, 15}));
    QVERIFY(f->Text1->isHidden());
    // Selecting the entry at row 2 answers the step, which moves to the end screen and hides the
    // list.
    f->LstLA->setCurrentRow(2);
    QCOMPARE(ex.CurStep, 3);
    QVERIFY(f->LstLA->isHidden());
}

void TstEngine::listThumbFollowsTheView()
{
    // The thumb of the list's scroll bar stands where the view stands in the
    // list: at the top while it shows the first entries, at the bottom once
    // it is scrolled to the last.
    const QString texts = app().ex.StepTextFileName;
    QStringList lines;
    QVERIFY(gbk::readLines(texts, filelimits::Kind::StepTexts, &lines));
    // Appends a ten-entry line, numbered one past the existing lines, so a list 1200 twips high
    // has to scroll.
    lines << QStringLiteral("%1a|b|c|d|e|f|g|h|i|j").arg(lines.size() + 1, 3, 10, QChar(u'0'));
    writeLines(texts, lines);
    // The file was just rewritten, so the cache is dropped and the new line is read.
    steps::dropStepTextCache();
    // The list code names that new line.
    const QString code = QStringLiteral("L%1").arg(lines.size(), 3, 10, QChar(u'0'));
    FrmMain *f = openSet({makeRecord({{8, code},
                                      {86, "03000"},
                                      {92, "3000"},
                                      {96, "01500"},
                                      {101, "01200"},
                                      {106, "000"},
                                      {109, "009"}}),
                          makeRecord({{8, "9999"}})});
    // The window is shown so the scroll bar has real geometry for its thumb to be measured
    // against.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f, testwait::FarAboveLoadMs));
    QVERIFY(!f->LstLA->isHidden());
    // thumbFollowsTheView returns an empty string on success and a description of the mismatch
    // otherwise.
    const QString trouble = thumbFollowsTheView(f->LstLA->verticalScrollBar());
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
}

void TstEngine::automaticStep()
{
    auto &ex = app().ex;
    FrmMain *f = openSet({makeRecord({{8, "8888"}}), makeRecord({{8, "8888"}}),
                          makeRecord({{8, "0001"}}), makeRecord({{8, "9999"}})});
    // Code 8888 marks an automatic step, and the load starts Timer3 for it.
    QVERIFY(f->Timer3.isEnabled());
    f->Timer3_Timer();
    QCOMPARE(ex.CurStep, 2);
    // The next step is automatic too, so the timer stays on.
    QVERIFY(f->Timer3.isEnabled());
    f->Timer3_Timer();
    QCOMPARE(ex.CurStep, 3);
    // Reaching a 0001 step stops the timer, and a further tick does not advance.
    QVERIFY(!f->Timer3.isEnabled());
    f->Timer3_Timer();
    QCOMPARE(ex.CurStep, 3);
    // Timer2 switches itself off on its first tick.
    f->Timer2.switchOn();
    f->Timer2_Timer();
    QVERIFY(!f->Timer2.isEnabled());
}

void TstEngine::loadCentresAndDocks()
{
    // A 1024 x 768 screen is large enough for the normal, non-maximised layout.
    FrmMain::setScreenSizeOverride(QSize(1024, 768));
    FrmMain *f = openSet({makeRecord({{8, "9999"}})});
    QVERIFY(!f->isMaximisedLayout());
    // The width is 1024 pixels at 15 twips each, and the height of 9000 twips is 600 pixels.
    QCOMPARE(f->Width(), 15360.0);
    QCOMPARE(f->Height(), 9000.0);
    QCOMPARE(f->Left(), 0.0);
    // The window is centred vertically: (11520 - 9000) / 2 = 1260 twips.
    QCOMPARE(f->Top(), (768 * 15 - 9000) / 2.0);
    // The load docks the bar at the window's rectangle; the step's set-up
    // raises it.
    QCOMPARE(m_bar.docks, 1);
    QVERIFY(m_bar.raises > 0);
    QCOMPARE(m_bar.docked, (TwipsRect{f->Left(), f->Top(), f->Width(), f->Height()}));
    // The picture extension and the tool picture folder, which uses backslashes, are fixed at
    // load.
    QCOMPARE(f->PicExt, QStringLiteral(".mxy"));
    QCOMPARE(f->ToolPicDir, app().cfg.ProgramDir + QStringLiteral("\\examdata\\"));
    QCOMPARE(f->StyleLines.size(), 41);
    // The tables are read at their full sizes, 41 and 21 lines, padded with empty strings; only
    // two tab lines exist, so the third is empty.
    QCOMPARE(f->TabLines.size(), 21);
    QCOMPARE(f->TabLines.at(2), QString());
    QVERIFY(f->sVemoSub[5][10] != nullptr);
    QVERIFY(f->sVemoInde[4][0] != nullptr);
    // The right button on a title strip docks the bar without moving anything.
    f->lblMove_MouseDown(0, 2, 0, 0, 0);
    QCOMPARE(m_bar.docks, 2);
    QCOMPARE(m_bar.docked, (TwipsRect{f->Left(), f->Top(), f->Width(), f->Height()}));

    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A 600-pixel-high screen gives the maximised layout.
    FrmMain::setScreenSizeOverride(QSize(1024, 600));
    f = openSet({makeRecord({{8, "9999"}})});
    QVERIFY(f->isMaximisedLayout());
    const int docks = m_bar.docks;
    // Maximised, even a left press on a title strip leaves the bar undocked.
    f->lblMove_MouseDown(0, 1, 0, 0, 0); // maximised: nothing at all
    QCOMPARE(m_bar.docks, docks);
}

// The panel set-ups run on the window's own controls with the real tables.
void TstEngine::panelsFromTables()
{
    FrmMain *f = openSet({makeRecord({{8, "0001"}})});
    // Tool1JCSH lays out panel 1 from the tool's row in the tables, selected by ToolId and
    // OpenToolIndex.
    f->ToolId = 102;
    f->OpenToolIndex = 2;
    f->Tool1JCSH();
    QCOMPARE(f->panel1ItemRect(1), TwipsRect({30, 30, 2175, 375}));
    // Items are stacked: the second starts at 30 + 375 = 405.
    QCOMPARE(f->panel1ItemRect(2), TwipsRect({30, 405, 2175, 375}));
    // A tool without a row leaves every item hidden, and the File button's
    // panel is laid out by its hot spot whatever the tool.
    f->ToolId = 301;
    f->OpenToolIndex = 5;
    f->Tool1JCSH();
    // A negative left means the item is parked out of view.
    QVERIFY(f->panel1ItemRect(1).left < 0);
    f->ToolId = 86;
    f->OpenToolIndex = 86;
    f->Tool1JCSH();
    QCOMPARE(f->panel1ItemRect(1), TwipsRect({90, 270, 1905, 660}));

    f->ToolId = 1125;
    // Tool2JCSH lays out panel 2 for the chosen pop-up item.
    f->PopupItem = 1;
    f->Tool2JCSH();
    QCOMPARE(f->panel2ItemRect(1), TwipsRect({30, 390, 840, 840}));
    // The panel's top scroll label is parked.
    QVERIFY(f->rectOf(f->Lbl2jGunTop).left < 0);
}

// A control that already shows a file keeps it without decoding it again;
// a file changed on disk, or a broken one, is handled as on a first load.
void TstEngine::pictureReloadedOnlyWhenChanged()
{
    FrmMain *f = openSet({makeRecord({{8, "0001"}})});
    const QString path = m_data + QStringLiteral("400001.mxy");
    QVERIFY(writePng(path, QSize(40, 20), QColor(255, 0, 0)));
    // The first load decodes the file; its pixels are red.
    QVERIFY(f->loadPictureInto(f->ImgElse, path));
    QCOMPARE(f->ImgElse->grab().toImage().pixelColor(1, 1), QColor(255, 0, 0));

    // The same file, same size and time, but other pixels underneath: a
    // second load that decoded the file again would show green.
    const QDateTime shown = QFileInfo(path).lastModified();
    QVERIFY(writePng(path, QSize(40, 20), QColor(0, 255, 0)));
    {
        QFile same(path);
        QVERIFY(same.open(QIODevice::ReadWrite));
        // Opening for ReadWrite without writing leaves the green content and only resets the time.
        QVERIFY(same.setFileTime(shown, QFileDevice::FileModificationTime));
    }
    QCOMPARE(QFileInfo(path).lastModified(), shown);
    QVERIFY(f->loadPictureInto(f->ImgElse, path));
    // Still red: with the file's time unchanged, the control kept the picture it had already
    // decoded.
    QCOMPARE(f->ImgElse->grab().toImage().pixelColor(1, 1), QColor(255, 0, 0));

    // New dimensions and a time five seconds ahead count as a changed file, which is loaded again.
    QVERIFY(writePng(path, QSize(60, 30), QColor(0, 0, 255)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                             QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(f->loadPictureInto(f->ImgElse, path));
    QCOMPARE(f->ImgElse->pictureSize(), QSize(60, 30));
    // The control is resized to the new picture: 60 pixels is 900 twips.
    QCOMPARE(f->rectOf(f->ImgElse).width, 900.0);
    QCOMPARE(f->ImgElse->grab().toImage().pixelColor(1, 1), QColor(0, 0, 255));

    // A missing file fails and leaves the picture shown.
    QVERIFY(!f->loadPictureInto(f->ImgElse, m_data + QStringLiteral("400002.mxy")));
    QCOMPARE(f->ImgElse->pictureSize(), QSize(60, 30));
}

void TstEngine::hintFramesComeAfterTheirDelay()
{
    // Guided mode, a ribbon step on tab 1 expecting hot spot 3: the red
    // frame is placed a tenth of a second after the step is laid out, not
    // with it.
    app().ex.ExamMode = 1;
    // Column 125 holds the descriptor "H010300000", which names the expected hot spot 3; the hint
    // is placed from columns 112, 117 and 122.
    const QString step = makeRecord({{6, "A1"},
                                     {8, "7000"},
                                     {112, "01000"},
                                     {117, "08000"},
                                     {122, "001"},
                                     {125, "H010300000"}});
    // Started before the load, so the measured delay includes the set-up itself.
    QElapsedTimer clock;
    clock.start();
    FrmMain *f = openSet({step, makeRecord({{8, "9999"}})});
    QVERIFY(!f->LHelp->isHidden());
    // Right after the set-up the hint is shown but its frame is not yet.
    QVERIFY(f->ShapeMenu->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!f->ShapeMenu->isHidden(), testwait::FarAboveLoadMs);
    const qint64 after = clock.elapsed();
    // 90 ms leaves some slack below the tenth of a second while still ruling out a frame placed
    // during the set-up.
    QVERIFY2(after >= 90, qPrintable(QStringLiteral("shown after %1 ms").arg(after)));
    const TwipsRect frame = f->rectOf(f->ShapeMenu);
    const TwipsRect spot = f->hotSpotRect(3);
    // It lies on the expected hot spot (below the hot spot's top strip).
    QCOMPARE(frame.left, spot.left);
    QCOMPARE(frame.width, spot.width);
    QVERIFY(frame.top > spot.top);
    QCOMPARE(frame.top + frame.height, spot.top + spot.height);
    // The timer that placed the frame has switched itself off.
    QVERIFY(!f->TimerDisFK.isEnabled());
}

// QTEST_MAIN creates the application object that the widgets need and runs every private slot.
QTEST_MAIN(TstEngine)
#include "tst_engine.moc"
