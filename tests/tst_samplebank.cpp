// The sample installation that the build wrote beside the programs, read
// back the way the program reads it.

#include "common/gbk.h"
#include "common/safefile.h"
#include "common/hotspot.h"
#include "common/infocode.h"
#include "common/textrules.h"
#include "common/appstate.h"
#include "common/picturebox.h"
#include "common/forms.h"
#include "common/twips.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "judge/keyjudge.h"
#include "judge/menufile.h"
#include "judge/paneljudge.h"
#include "samplebank/recordbuilder.h"
#include "samplebank/scene.h"
#include "samplebank/art.h"
#include "samplebank/bank.h"
#include "samplebank/helppages.h"
#include "samplebank/layoutsource.h"
#include "samplebank/questionkit.h"
#include "samplebank/ribbonnames.h"
#include "common/picturefile.h"
#include "samplebank/skins.h"
#include "candidate.h"
#include "exercisefixture.h"
#include "testparts.h"
#include "testwait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <utility>
#include <functional>
#include <memory>

using textrules::Mid;
using textrules::ValInt;

namespace {

// The bank's unit of objects, links and media.
constexpr int ObjectsUnit = 5;

// "uUqNN" of question n of the unit of objects.
QString objectsQuestion(int n)
{
    return QString("u%1q%2").arg(ObjectsUnit).arg(n, 2, 10, QChar('0'));
}

// The unit of masters, transitions and animations, and the name a table
// keys its question n by.
constexpr int MotionUnit = 6;

QString motionQuestion(int n)
{
    return QString("u%1q%2").arg(MotionUnit).arg(n, 2, 10, QChar('0'));
}

// The unit of text formatting and tables, and the name a table keys its
// question n by.
constexpr int FormatUnit = 8;

QString formatQuestion(int n)
{
    return QString("u%1q%2").arg(FormatUnit).arg(n, 2, 10, QChar('0'));
}

// The unit of charts, smart graphics and design, and the name a table keys
// its question n by.
constexpr int DepthUnit = 9;

QString depthQuestion(int n)
{
    return QString("u%1q%2").arg(DepthUnit).arg(n, 2, 10, QChar('0'));
}

// The unit of views and shows in use, and the name a table keys its
// question n by.
constexpr int ViewsShowsUnit = 10;

QString viewsShowsQuestion(int n)
{
    return QString("u%1q%2").arg(ViewsShowsUnit).arg(n, 2, 10, QChar('0'));
}

// The unit of pictures, and the name a table keys its question n by.
constexpr int PicturesUnit = 11;

QString picturesQuestion(int n)
{
    return QString("u%1q%2").arg(PicturesUnit).arg(n, 2, 10, QChar('0'));
}

// The unit of animations in depth and media playback, and the name a table
// keys its question n by.
constexpr int AnimationMediaUnit = 13;

QString animationMediaQuestion(int n)
{
    return QString("u%1q%2").arg(AnimationMediaUnit).arg(n, 2, 10, QChar('0'));
}

// Warns each of faults on a line of its own; true when there is none.
bool listedNone(const QStringList &faults)
{
    for (const QString &f : faults)
        qWarning("%s", qPrintable(f));
    return faults.isEmpty();
}

// A rectangle as the messages name it: "x,y wxh".
QString placeOf(const QRect &r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What step i (from 0) of a question shows: its screen, and its overlay
// pictures with their places in pixels; "888888" keeps what the step
// before showed, in its place.
struct ShownOnStep
{
    QString screen;
    QList<std::pair<QString, QPoint>> pictures;
};

ShownOnStep shownOnStep(const QStringList &records, int step)
{
    using samplebank::RecordBuilder;
    const QString keep = QStringLiteral("888888");
    QString screen;
    std::pair<QString, QPoint> laid[7];
    for (int s = 0; s <= step && s < records.size(); ++s) {
        const RecordBuilder r = RecordBuilder::fromText(records[s]);
        if (r.screenId() != keep)
            screen = r.screenId();
        for (int k = 1; k <= 6; ++k)
            if (r.imageId(k) != keep)
                laid[k] = {r.imageId(k), r.imagePos(k) / 15};
    }
    ShownOnStep shown{screen, {}};
    for (int k = 1; k <= 6; ++k)
        if (ValInt(laid[k].first) > 0)
            shown.pictures << laid[k];
    return shown;
}

// The questions of the builder named as the window names them, u0q01 on.
QStringList questionNames(const samplebank::BankBuilder &b)
{
    QStringList names;
    QHash<int, int> counted;
    for (const samplebank::BankQuestion &q : b.questions())
        names << QString("u%1q%2").arg(q.unit).arg(++counted[q.unit], 2, 10, QChar('0'));
    return names;
}

// Every step of every question of the builder: visit(where, q, i) with the
// step named ("u1q05 step 1"), its question and its index (from 0).
void forEveryBankStep(const samplebank::BankBuilder &b,
                      const std::function<void(const QString &where,
                                               const samplebank::BankQuestion &q, int i)> &visit)
{
    const QStringList names = questionNames(b);
    for (int n = 0; n < b.questions().size(); ++n) {
        const samplebank::BankQuestion &q = b.questions()[n];
        for (int i = 0; i < q.records.size(); ++i) {
            visit(QString("%1 step %2").arg(names[n]).arg(i + 1), q, i);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// Every dialog a step of the bank lays over its screen: visit(where, at, d)
// with the step ("u1q05 step 1") and the dialog's place in design pixels.
void forEveryDialog(const samplebank::BankBuilder &b,
                    const std::function<void(const QString &where, QPoint at,
                                             const samplebank::art::Dialog &d)> &visit)
{
    forEveryBankStep(b, [&](const QString &where, const samplebank::BankQuestion &q, int i) {
        const auto r = samplebank::RecordBuilder::fromText(q.records[i]);
        for (int k = 1; k <= 6; ++k)
            if (const samplebank::art::Dialog *d = b.dialog(r.imageId(k)))
                visit(where, r.imagePos(k) / 15, *d);
    });
}

} // namespace

class TstSampleBank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void programInformation();
    void unitFilesMatchTheirSteps();
    void referencedFilesExist();
    void pointerFieldsNameShippedCursors();
    void ribbonPicksAreReachable();
    void galleryMarkStandsOnTheChoiceInForce();
    void galleryShownAgainMarksThePick();
    void contextMenuPicksExist();
    void oneObjectHasOneContextMenu();
    void menuEntriesShowWhatTheyOpen();
    void fileMenuEntriesLightWhole();
    void oneDialogHasOneLook();
    void dialogsHaveTheEditorsButtons();
    void dialogsOpenOnTheirFirstTab();
    void dialogTabStepsTargetTheTabTheyAskFor();
    void targetsLieOutsideTheQuestionBar();
    void targetsCoverWhatTheTaskNames();
    void keySlotsAnswerWithTheEditorsKeys();
    void noTypedAnswerAsksForTheSeparator();
    void typedHintsAreTheTextAlone();
    void paperList();
    void recordFolderOfANewCandidate();
    void homePagePictureSizes();
    void helpPagesMatchTheirTitles();
    void textsSurviveTheCodePage();
    void namesAreOurOwn();
    void namesAreTheEditors();
    void chartAndGraphicTabsNameTheirTools();
    void picturesDecode();
    void densePicturesHaveTheirOnePixelPicture();
    void aPictureIsStoredOncePerContent();
    void ribbonCaptionsFitTheirButtons();
    void ribbonBoxesShowTheirWholeValue();
    void hoverPicturesShowTheirButton();
    void softEdgeIconsShowTheirSize();
    void slideTextIsDrawnInTheFaceChosen();
    void bodyTextFillsOneColumnBeforeTheNext();
    void ribbonButtonsStandInTheirGroups();
    void ribbonCaptionsBreakBetweenWordsInsideTheirGroups();
    void thumbnailsShowWhatTheirSlideShows();
    void statusBarKeepsItsViewButtonsInEveryView();
    void statusBarPressesTheViewInUse();
    void listsAreAsWideAsTheirBoxWithEntriesAligned();
    void syllabusNamesTheBanksUnits();
    void quotedNamesAreDrawnWhereUsed();
    void endScreensShowTheirEffect();
    void arrangePicksAreOnesTheEditorOffers();
    void rightClicksOpenTheirMenuWhereTheyLand();
    void everySlideOfThePresentationShows();
    void scoreLegendShowsTheGridColours();
    void rewriteKeepsRecords();
    void engineLaysOutEveryStep();
    void listStepsCloseTheListOnThePick();
    void listsOpenOnTheValueInForce();
    void listsOpenOnTheStepThatClicksTheirBox();
    void fontDialogSizeIsASpinBox();
    void typingBoxesCoverTheirPlace();
    void ribbonTypingFieldsAreItsBoxes();
    void namedCellPicksTargetTheirCell();
    void defaultButtonsTakeEnter();
    void homeTabBoxesShowTheSelectedTitlesFormat();
    void homeTabTogglesShowTheSelectionsFormat();
    void endScreensShowTheTitleFormatAsked();
    void guidanceWithinAStepFramesAsAGuidedStep();
    void guidedStepsFrameWhereTheyAsk();
    void aWayNamedSecondIsNotFramedRed();
    void theTabLeftInFrontStaysInFront_data();
    void theTabLeftInFrontStaysInFront();
    void dialogButtonsTakeOnlyWhatTheBoxesShow();
    void aWayFramedMagentaLiesClearOfTheRed();
    void dropDownsNameTheirSections();
    void notesPaneTakesTypingAfterAClick();
    void dialogPagesHoldTheEditorsControls();
    void aSelectedTitleNamesTheHeadingFace();
    void aRightClickedMiniatureShowsSelected();
    void aMiniatureClickedWithAKeyIsShown();
    void picturesNameWhatTheEditorShows_data();
    void picturesNameWhatTheEditorShows();
    void animationStartIsABoxUnderItsHotSpot();
    void typedTitlesLookAsTheEditorShowsThem();
    void casedAnswersAreTakenInTheirCase();
    void logOnPagesKeepTheirTextInsideTheFrame_data();
    void logOnPagesKeepTheirTextInsideTheFrame();
    void dialogListsLieOverTheDialog();
    void everyScreenAfterARibbonPickShowsIt();
    void picturesLeaveOutWhatTheEditorHasNot();
    void anUnderlineStandsUnderTheTitle();

private:
    QString data(const QString &name) const { return m_bank + "/tkdata/" + name + ".mxy"; }
    QStringList lines(const QString &path) const
    {
        QStringList l;
        if (!gbk::readLines(path, filelimits::Kind::StepFile, &l))
            qWarning("cannot read %s", qPrintable(path));
        return l;
    }

    // Unit u's own set opened for the simulated window (state reset, the
    // questions' first step lines set); returns the unit's task lines.
    QStringList openUnit(int u)
    {
        resetAppState();
        steps::dropStepTextCache();
        auto &ex = app().ex;
        app().cfg.ProgramDir = m_bank;
        app().cfg.DataDir = m_bank + "/tkdata/";
        ex.StepFileName = data(QString::number(288820 + u));
        ex.StepTextFileName = data("288890");
        const QStringList tasks = lines(data(QString::number(288870 + u)));
        ex.QuestionCount = int(tasks.size());
        int first = 1;
        for (int i = 0; i < tasks.size(); ++i) {
            ex.QuestionFirstLine[i + 1] = first;
            first += ValInt(Mid(tasks[i], 5, 2));
        }
        return tasks;
    }

    // Every question of every unit's own set as the installation holds it:
    // visit(name, task, records) with the question named as the window
    // names it ("u1q05"), its task line and its step records.
    void forEveryWrittenQuestion(const std::function<void(const QString &name, const QString &task,
                                                          const QStringList &records)> &visit)
    {
        for (const exercisefixture::SampleQuestion &q : exercisefixture::installedQuestions(m_bank))
            visit(QString("u%1q%2").arg(q.unit).arg(q.number, 2, 10, QChar('0')), q.task,
                  q.records);
    }

    // A step of a unit's own set as the installation writes it: its record,
    // the record of the step before it in its question (empty on the first)
    // and the question's task line.
    struct WrittenStep
    {
        QString record;
        QString before;
        QString task;
    };

    // Every step of every unit's own set in the simulated window on a
    // 1280 x 800 screen: visit(f, u, q, s) with question q current and the
    // step's set-up left to visit. Stops at the first failure.
    void forEveryStep(const std::function<void(FrmMain *f, int u, int q, int s)> &visit)
    {
        forEveryWrittenStep(
            [&](FrmMain *f, int u, int q, int s, const WrittenStep &) { visit(f, u, q, s); });
    }

    // forEveryStep with the step as the unit's files hold it:
    // visit(f, u, q, s, step). Each unit's files are read once.
    void forEveryWrittenStep(
        const std::function<void(FrmMain *f, int u, int q, int s, const WrittenStep &step)> &visit)
    {
        FrmMain::setScreenSizeOverride(QSize(1280, 800));
        const auto restore = qScopeGuard([] { FrmMain::setScreenSizeOverride(QSize()); });
        for (int u = 0; u < samplebank::UnitCount; ++u) {
            const QStringList tasks = openUnit(u);
            const QStringList records = lines(app().ex.StepFileName);
            FrmMain *f = Forms::get<FrmMain>();
            for (int q = 1; q <= tasks.size(); ++q) {
                app().ex.CurQuestion = q;
                const int count = ValInt(Mid(tasks[q - 1], 5, 2));
                const int first = app().ex.QuestionFirstLine[q] - 1;
                for (int s = 1; s <= count; ++s) {
                    const WrittenStep step{records.value(first + s - 1),
                                           s > 1 ? records.value(first + s - 2) : QString(),
                                           tasks[q - 1]};
                    visit(f, u, q, s, step);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
            Forms::unloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Step s of question q laid out in guided mode, as it opens, with the
    // hint frames the window puts round the ribbon's picks.
    static void layOutGuided(FrmMain *f, int q, int s)
    {
        auto &ex = app().ex;
        ex.ExamMode = 1;
        ex.CurStep = s;
        ex.QuestionState[q] = 0;
        f->setData();
        f->TimerDisFK_Timer();
    }

    // The red frames the window shows, in its pixels.
    static QList<QRect> redFrames(FrmMain *f)
    {
        QList<QRect> out;
        for (const FrameShape *frame : f->findChildren<FrameShape *>()) {
            if (frame->isVisibleTo(f) && frame->borderColor() == QColor(255, 0, 0) &&
                frame->width() > 1 && frame->height() > 1)
                out << QRect(frame->mapTo(f, QPoint(0, 0)), frame->size());
        }
        return out;
    }

    // Every frame the window shows: its place in the window's pixels and its
    // colour, in a stable order.
    static QStringList shownFrames(FrmMain *f)
    {
        QStringList out;
        for (const FrameShape *frame : f->findChildren<FrameShape *>()) {
            if (!frame->isVisibleTo(f) || frame->width() < 2 || frame->height() < 2)
                continue;
            const QRect r(frame->mapTo(f, QPoint(0, 0)), frame->size());
            out << QString("%1 at %2,%3 %4x%5")
                       .arg(frame->borderColor().name())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
        }
        out.sort();
        return out;
    }

    // The step records of the one question whose task holds fragment.
    QStringList questionRecords(const QString &fragment)
    {
        QStringList found;
        int matches = 0;
        forEveryWrittenQuestion(
            [&](const QString &, const QString &task, const QStringList &records) {
                if (task.contains(fragment)) {
                    ++matches;
                    found = records;
                }
            });
        if (matches != 1)
            qWarning("%d questions hold %s", matches, qPrintable(fragment));
        return matches == 1 ? found : QStringList();
    }

    // The candidate's records that exist before an installation is written
    // again; file name (without ".mxy") and lines.
    static QList<std::pair<QString, QStringList>> candidateRecords()
    {
        return {{"288891", {QString("0101").repeated(40)}},
                {"288862", {"0103", "0205"}},
                {"288890", {"2"}}};
    }
    // The record folder of an installation written, once, over those
    // records: the only time the tests write a bank.
    QString rewrittenRecords();

    // The question table built in memory, once: building it draws every
    // screen, so the tests that read the builder share one.
    const samplebank::BankBuilder &builtBank()
    {
        if (!m_built) {
            m_built = std::make_unique<samplebank::BankBuilder>();
            samplebank::addSampleQuestions(*m_built);
        }
        return *m_built;
    }

    std::unique_ptr<samplebank::BankBuilder> m_built;
    QTemporaryDir m_rewrite;
    bool m_rewriteTried = false;
    bool m_rewriteOk = false;
    QString m_bank;        // the folder the build wrote the installation into
    QStringList m_records; // every step record of every unit
    QStringList m_stepTexts;
};

void TstSampleBank::initTestCase()
{
    // The tests run from the folder the build writes the installation into;
    // the test runner names it.
    m_bank = qEnvironmentVariable("EXAMSIM_BIN_DIR", QCoreApplication::applicationDirPath());
    QVERIFY2(
        QFileInfo::exists(m_bank + "/ver.txt"),
        qPrintable("no sample installation in " + m_bank + " (build the samplebank-data target)"));
    for (int u = 0; u < samplebank::UnitCount; ++u)
        m_records += lines(data(QString::number(288820 + u)));
    m_stepTexts = lines(data("288890"));
}

void TstSampleBank::init()
{
    // The cases that read the installation written over the candidate's
    // records run in one part, which writes it once.
    static const QByteArrayList rewriting = {"programInformation", "recordFolderOfANewCandidate",
                                             "rewriteKeepsRecords"};
    const bool rewrites = rewriting.contains(QTest::currentTestFunction());
    if (!testparts::ours(rewrites ? "rewrite" : nullptr))
        QSKIP("another part of this test runs this case");
}

void TstSampleBank::programInformation()
{
    QFile f(m_bank + "/ver.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> raw = f.readAll().split('\n');
    QVERIFY(raw.size() >= 25);
    QStringList entries;
    for (QByteArray line : raw)
        entries.append(infocode::decodeLine(line.trimmed()));
    QCOMPARE(entries[2], QString::fromLatin1(samplebank::DataFolderName));
    QCOMPARE(ValInt(entries[3]), samplebank::ModuleNumber);
    QVERIFY(!entries[4].isEmpty()); // title of unit 0
    // the module-number file holds the number the program information names
    QCOMPARE(ValInt(lines(data("288899")).value(0)), samplebank::ModuleNumber);
    // A fresh installation has not run yet. The build's own bank is not the
    // place to look: its first start marks the data folder, and running the
    // built program is what a developer does.
    const QString records = rewrittenRecords();
    QVERIFY(!records.isEmpty());
    QCOMPARE(lines(m_rewrite.path() + "/tkdata/288892.mxy").value(0), QString("0"));
    QVERIFY(QFileInfo(m_bank + "/ksdata").isDir());
    QCOMPARE(lines(m_bank + "/sMenu.sys").size(), 540);
    QCOMPARE(lines(data("288905")).size(), 41);
    QCOMPARE(lines(data("288906")).size(), 21);
}

void TstSampleBank::unitFilesMatchTheirSteps()
{
    int questions = 0;
    for (int u = 0; u < samplebank::UnitCount; ++u) {
        const QStringList tasks = lines(data(QString::number(288870 + u)));
        const QStringList steps = lines(data(QString::number(288820 + u)));
        QVERIFY2(tasks.size() >= 10,
                 qPrintable(QString("unit %1 has %2 questions").arg(u).arg(tasks.size())));
        int first = 0;
        for (int k = 0; k < tasks.size(); ++k) {
            const QString &t = tasks[k];
            QCOMPARE(Mid(t, 1, 4),
                     QString("%1%2").arg(u, 2, 10, QChar('0')).arg(k + 1, 2, 10, QChar('0')));
            const int count = ValInt(Mid(t, 5, 2));
            QVERIFY(count >= 2);
            QVERIFY(!textrules::MidToEnd(t, 7).isEmpty());
            for (int s = 0; s < count; ++s) {
                const QString &r = steps.value(first + s);
                QCOMPARE(r.size(), samplebank::RecordBuilder::Length);
                QCOMPARE(ValInt(Mid(r, 1, 3)), s + 1);
                // the last record ends the question; a way of its own may
                // end it on another end screen, which stands with the last
                // (every record after the first end is an end)
                const bool ended = s > 0 && Mid(steps.value(first + s - 1), 8, 4) == "9999";
                QVERIFY(Mid(r, 8, 4) == "9999" || (!ended && s < count - 1));
            }
            first += count;
        }
        QCOMPARE(first, steps.size());
        questions += tasks.size();
    }
    QVERIFY(questions >= 40);
}

void TstSampleBank::referencedFilesExist()
{
    auto picture = [this](const QString &id) {
        return id == "000000" || id == "888888" || QFile::exists(data(id));
    };
    const int columns[] = {28, 44, 60, 145, 161};
    for (const QString &r : m_records) {
        QVERIFY2(picture(Mid(r, 12, 6)), qPrintable(r));
        for (int c : columns)
            QVERIFY2(picture(Mid(r, c, 6)), qPrintable(r));
        if (ValInt(Mid(r, 207, 6)) != 0)
            QVERIFY(picture(Mid(r, 207, 6)));
        // text lines: initial, expected, hint; list entries of "L" codes
        const bool list = r[7] == 'L';
        for (int c : {106, 109, 122}) {
            if (list && c != 122)
                continue; // entry numbers, not lines
            QVERIFY2(ValInt(Mid(r, c, 3)) <= m_stepTexts.size(), qPrintable(r));
        }
        if (list) {
            const int line = ValInt(Mid(r, 9, 3));
            QVERIFY(line >= 1 && line <= m_stepTexts.size());
            const int entries = m_stepTexts[line - 1].count('|') + 1;
            QVERIFY(ValInt(Mid(r, 109, 3)) < entries);
        }
        // dialog tab strips name a table line whose pages exist
        if (Mid(r, 130, 1) == "X") {
            const QStringList tabLines = lines(data("288906"));
            const QString line = tabLines.value(Mid(r, 131, 1)[0].unicode() - 'A');
            const int count = textrules::countChar(line[1]);
            QVERIFY(count >= textrules::countChar(r[132]) && count >= textrules::countChar(r[131]));
            for (int i = 1; i <= count; ++i)
                QVERIFY(picture(Mid(line, 10 * i, 6)));
        }
    }
    for (int i = 0; i < m_stepTexts.size(); ++i)
        QCOMPARE(ValInt(Mid(m_stepTexts[i], 1, 3)), i + 1);
}

// A pointer field is read in three places: over the target an "M" names the
// cursor file "ico" + its last two characters (anything else is a standard
// or the default pointer); while a band or a drag is under way over the
// second target, any field but a standard pointer names that file; and the
// demonstration's pointer picture on those steps is that file, or "ico00"
// for a standard pointer. Each file asked for must ship.
void TstSampleBank::pointerFieldsNameShippedCursors()
{
    int asked = 0;
    for (const QString &r : m_records) {
        const QString field = Mid(r, 101, 5);
        const QString code = Mid(r, 8, 4);
        const bool dragging = code.startsWith("004") || code.startsWith("005");
        QStringList names;
        if (field.startsWith('M') || (dragging && !field.startsWith('S')))
            names << field.right(2);
        if (dragging)
            names << (field.startsWith('S') ? QString("00") : field.right(2));
        for (const QString &name : names) {
            ++asked;
            QVERIFY2(QFile::exists(m_bank + "/ico" + name + ".CUR"),
                     qPrintable("ico" + name + ".CUR asked by " + r));
        }
    }
    QVERIFY(asked > 0);
}

void TstSampleBank::ribbonPicksAreReachable()
{
    using namespace samplebank::layoutsource;
    using LayoutSpot = samplebank::layoutsource::HotSpot;
    const QString examdata = m_bank + "/examdata/";
    auto hasItem = [](const QList<LayoutSpot> &items, int n) {
        for (const LayoutSpot &h : items)
            if (h.index == n && h.twips.width() > 0 && h.twips.left() >= 0)
                return true;
        return false;
    };
    int picks = 0;
    for (const QString &r : m_records) {
        const QString tab = Mid(r, 6, 2);
        if (tab[0] == 'A' || tab[0] == 'B') {
            const int t = ValInt(tab.mid(1)) + (tab[0] == 'B' ? 10 : 0);
            QVERIFY(QFile::exists(examdata + QString("0000%1.mxy").arg(t, 2, 10, QChar('0'))));
        }
        if (Mid(r, 8, 4) != "7000")
            continue;
        for (int column : {125, 86, 96, 167}) {
            const QString d = Mid(r, column, 10);
            if (!d.startsWith('H'))
                continue;
            ++picks;
            const int tool = ValInt(d.mid(1, 4));
            const int item1 = ValInt(d.mid(5, 2));
            const int item2 = ValInt(d.mid(7, 2));
            // the tool's hot spot exists on the tab the step shows, or on
            // a main tab whose header it shows beside a main tab (pop-ups
            // of screen targets, 2000 and above, open from the screen)
            if (tool < 61 || (tool > 96 && tool < 2000)) {
                const int shown = ValInt(tab.mid(1)) + (tab[0] == 'B' ? 10 : 0);
                QVERIFY2(tool / 100 == shown || (tool / 100 <= 8 && tab[0] == 'A'), qPrintable(d));
                QVERIFY2(hasItem(tabHotSpots(tool / 100), tool % 100), qPrintable(d));
            }
            if (item1 > 0) {
                QVERIFY2(
                    QFile::exists(examdata + QString("%1").arg(tool, 4, 10, QChar('0')) + "00.mxy"),
                    qPrintable(d));
                // the demonstration shows the tool's pressed picture as it
                // opens the panel, a pop-up of the screen's too
                QVERIFY2(
                    QFile::exists(examdata + QString("%1").arg(tool, 4, 10, QChar('0')) + "99.mxy"),
                    qPrintable(d + ": no pressed picture"));
                QVERIFY2(hasItem(level1Items(tool), item1), qPrintable(d));
            }
            if (item2 > 0) {
                const int key = tool * 100 + item1;
                QVERIFY(
                    QFile::exists(examdata + QString("%1").arg(key, 6, 10, QChar('0')) + "00.mxy"));
                QVERIFY2(hasItem(level2Items(key), item2), qPrintable(d));
            }
        }
    }
    QVERIFY(picks > 0);
}

// A live-preview drop-down lays its background mark on the entry the slide
// has now (its theme, background style, transition or effect), drawn as the
// choice in force; the entry the task asks for is not marked before it is
// chosen, and pointing at it previews it.
namespace {

// A picture file of the bank, read as the program reads it.
QImage picture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TstSampleBank::galleryMarkStandsOnTheChoiceInForce()
{
    using samplebank::layoutsource::level1Items;
    const QString examdata = m_bank + "/examdata/";
    // Every mark of the bank: never on an entry the step expects.
    int marks = 0;
    for (const QString &r : m_records) {
        const QString d = Mid(r, 96, 10);
        if (!d.startsWith('D'))
            continue;
        // A mark belongs to the drop-down of the step's own pick; a "D" of
        // another tool is no live preview (one read as the open hot spot
        // and its item is answered by a click on that item).
        bool preview = false;
        for (int column : {125, 86, 167})
            preview = preview || (Mid(r, column, 1) == "H" && Mid(r, column + 1, 4) == d.mid(1, 4));
        if (!preview)
            continue;
        ++marks;
        QVERIFY2(QFile::exists(examdata + "977" + d.right(3) + ".mxy"), qPrintable(d));
        for (int column : {125, 86, 167}) {
            const QString h = Mid(r, column, 10);
            QVERIFY2(!(h.startsWith('H') && h.mid(1, 6) == d.mid(1, 6)),
                     qPrintable("the mark " + d + " stands on the answer " + h));
        }
    }
    QVERIFY(marks > 0);
    // What each question's slide has now, as its task and screens tell, at
    // each step that leaves a marking drop-down to be opened.
    const struct
    {
        const char *task;
        int step;
        int tool;
        const char *current;
    } rows[] = {
        {"“样式 6”", 2, 318, "样式 1"},       // the theme's own background
        {"“推进”切换效果", 3, 402, "自底部"}, // a push comes from the bottom at first
        {"“涟漪”", 1, 412, "无"},             // no transition yet
        {"“涟漪”", 2, 412, "涟漪"},           // the gallery opened again
        {"“擦除”切换效果", 1, 412, "无"},
        {"“擦除”切换效果", 2, 402, "自右侧"}, // a wipe comes from the right at first
    };
    int rowsMarked = 0;
    for (const auto &row : rows) {
        const QString where = QString("%1 step %2").arg(QString::fromUtf8(row.task)).arg(row.step);
        const QStringList records = questionRecords(QString::fromUtf8(row.task));
        QVERIFY2(records.size() > row.step, qPrintable(where));
        const QString r = records[row.step - 1];
        const QList<samplebank::layoutsource::HotSpot> items = level1Items(row.tool);
        const QString d = Mid(r, 96, 10);
        QVERIFY2(d.startsWith('D') && ValInt(d.mid(1, 4)) == row.tool, qPrintable(where));
        ++rowsMarked;
        QCOMPARE(samplebank::art::itemName(row.tool, items, ValInt(d.mid(5, 2))),
                 QString::fromUtf8(row.current));
        // The mark reads as the choice in force: its frame is neither the
        // colour of the drop-down's button under the pointer nor that of
        // the button pressed.
        const QImage mark = picture(examdata + "977" + d.right(3) + ".mxy");
        QVERIFY2(!mark.isNull(), qPrintable(where));
        const QRgb frame = mark.pixel(0, mark.height() / 2);
        for (const char *look : {"88", "99"}) {
            const QImage button = picture(examdata + d.mid(1, 4) + look + ".mxy");
            QVERIFY2(!button.isNull(), qPrintable(where));
            QVERIFY2(frame != button.pixel(0, button.height() / 2),
                     qPrintable(where + ": the mark is drawn in the colours of a button " +
                                (look[0] == '8' ? "under the pointer" : "pressed")));
        }
        // the answer in the same drop-down, pointed at, only lights up
        const QString answer = Mid(r, 125, 10);
        if (answer.startsWith('H') && ValInt(answer.mid(1, 4)) == row.tool) {
            const QImage shown = picture(examdata + answer.mid(1, 6) + ".mxy");
            const QImage lit =
                samplebank::art::itemPreview(row.tool, items, ValInt(answer.mid(5, 2)))
                    .convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!lit.isNull() && shown == lit, qPrintable(where));
        }
    }
    // A drop-down drawn open on a step of its own (the animation's effect
    // options, a button the window's hot spots cut in two) marks the choice
    // in force the same way: a fly-in comes from the bottom at first, and
    // the answer stands unmarked.
    {
        const QStringList records = questionRecords(QStringLiteral("“飞入”动画"));
        QVERIFY(records.size() >= 5);
        const samplebank::RecordBuilder r = samplebank::RecordBuilder::fromText(records[4]);
        const QImage menu = picture(data(r.imageId(1))).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!menu.isNull());
        const QList<samplebank::layoutsource::HotSpot> items = level1Items(612);
        for (const char *entry : {"自底部", "自左侧"}) {
            const int item = samplebank::art::itemNamed(612, items, QString::fromUtf8(entry));
            QVERIFY(item > 0);
            const QImage mark =
                samplebank::art::itemMark(612, items, item).convertToFormat(QImage::Format_RGB32);
            QRect at;
            for (const auto &h : items)
                if (h.index == item)
                    at = QRect(h.twips.topLeft() / 15, mark.size());
            QCOMPARE(menu.copy(at) == mark, QByteArray(entry) == "自底部");
        }
    }
    // every mark of the bank is one of the rows
    int bankMarks = 0;
    for (const QString &r : m_records) {
        const QString d = Mid(r, 96, 10);
        bankMarks += d.startsWith('D') && samplebank::art::previewsEntries(ValInt(d.mid(1, 4)));
    }
    QCOMPARE(rowsMarked, bankMarks);
}

// A drop-down that marks the choice in force, opened again on a later step
// of a question that picked in it, marks what was picked: on every later
// step that shows the drop-down's tab and leaves column 96 free for it.
void TstSampleBank::galleryShownAgainMarksThePick()
{
    using namespace samplebank;
    int checked = 0;
    QStringList unmarked;
    for (const BankQuestion &q : builtBank().questions()) {
        QHash<int, int> picked; // tool -> item in force
        for (int i = 0; i < q.records.size(); ++i) {
            const QString r = q.records[i];
            const QString action = Mid(r, 8, 4);
            const QString d96 = Mid(r, 96, 10);
            const int tool96 = d96.startsWith('D') ? ValInt(d96.mid(1, 4)) : 0;
            if (action != "9999") {
                for (auto it = picked.constBegin(); it != picked.constEnd(); ++it) {
                    const bool tabShown =
                        Mid(r, 6, 1) == "A" && ValInt(Mid(r, 7, 1)) == it.key() / 100;
                    if (!tabShown ||
                        (tool96 != 0 && tool96 != it.key() && art::previewsEntries(tool96)))
                        continue;
                    ++checked;
                    if (tool96 != it.key() || ValInt(d96.mid(5, 2)) != it.value())
                        unmarked << QString("u%1 “%2” step %3: tool %4 item %5")
                                        .arg(q.unit)
                                        .arg(q.task.left(12))
                                        .arg(i + 1)
                                        .arg(it.key())
                                        .arg(it.value());
                }
            }
            // this step's picks stand from the next step on
            for (int column : {125, 86, 96}) {
                const QString d = Mid(r, column, 10);
                const int tool = ValInt(d.mid(1, 4));
                const int item = ValInt(d.mid(5, 2));
                const bool pick = d.startsWith('H') || (d.startsWith('D') && column != 96);
                if (pick && item > 0 && art::previewsEntries(tool))
                    picked[tool] = item;
            }
        }
    }
    QVERIFY(checked > 0);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral("\n"))));
}

void TstSampleBank::contextMenuPicksExist()
{
    const QStringList menu = lines(m_bank + "/sMenu.sys");
    // group line of each position digit's list
    const int listLine[10] = {0, 3, 4, 6, 7, 9, 10, 12, 14, 15};
    const int captionLine[10] = {0, 2, 0, 5, 0, 8, 0, 11, 13, 0};
    int menus = 0;
    for (const QString &r : m_records) {
        int code = ValInt(Mid(r, 8, 4));
        if (r[85] == 'R')
            code = Mid(r, 86, 2) == "RA" ? 6000 + ValInt(Mid(r, 88, 3)) : ValInt(Mid(r, 87, 4));
        if (code < 3000 || code > 6999 || (code > 6000 && r[85] != 'R'))
            continue;
        ++menus;
        const int block = code / 1000 - 3;
        const int group = (code / 100) % 10;
        const int position = (code / 10) % 10;
        const int item = code % 10;
        const int base = block * 135 + (group - 1) * 15;
        QVERIFY(position >= 1 && position <= 9);
        if (captionLine[position])
            QVERIFY(menu[base + captionLine[position] - 1] != "0");
        const QStringList pieces = menu[base + listLine[position] - 1].split('|');
        QVERIFY2(item < pieces.size() && pieces[item] != "-" && !pieces[item].isEmpty(),
                 qPrintable(r));
    }
    QVERIFY(menus >= 4);
}

// A right-click on one kind of object opens one menu, whether the bank
// gives it as a menu of the menu file or as a pop-up panel: the same
// entries in the same order, the same sub-menus under the same entries.
void TstSampleBank::oneObjectHasOneContextMenu()
{
    using namespace samplebank;
    struct Object
    {
        const char *what;
        int block; // of the menu file, 1..4
        int group; // 1..9
        int popup; // the pop-up panel's tool
    };
    const Object objects[] = {{"picture", 2, 2, 2303}};
    const QStringList file = lines(m_bank + "/sMenu.sys");
    for (const Object &o : objects) {
        const QStringList g = menufile::groupFromLines(file, o.block, o.group);
        const menufile::ContextMenuLayout menu = menufile::buildMenu(g);
        QStringList fromFile;
        const auto addList = [&fromFile](const menufile::MenuList &l) {
            for (const QString &e : l.entries)
                if (!menufile::MenuList::isSeparator(e))
                    fromFile << e;
        };
        // shown in the order Main1, Inde1, Main2, Inde2, Main3, Inde3, Main4, Main5, Inde4
        for (int i = 0; i < 5; ++i) {
            if (menu.mains[i].present)
                fromFile << menu.mains[i].caption;
            if (i < 3 && menu.inde[i].present)
                addList(menu.inde[i]);
        }
        if (menu.inde[3].present)
            addList(menu.inde[3]);
        const QList<layoutsource::HotSpot> items = layoutsource::level1Items(o.popup);
        QStringList fromPanel;
        for (const layoutsource::HotSpot &h : items)
            fromPanel << art::itemName(o.popup, items, h.index);
        QVERIFY2(fromFile == fromPanel,
                 qPrintable(
                     QString("%1: %2 / %3").arg(o.what, fromFile.join('|'), fromPanel.join('|'))));
        // and each sub-menu, the panel's sub-menu of the entry of that name
        for (const menufile::CascadeEntry &m : menu.mains) {
            if (!m.present)
                continue;
            const int item = art::itemNamed(o.popup, items, m.caption);
            QVERIFY2(item > 0, qPrintable(m.caption));
            QVERIFY2(judge::opensSubMenu(judge::itemCode(o.popup, item)), qPrintable(m.caption));
            const int key = o.popup * 100 + item;
            QStringList sub;
            for (int i = 0; i < names::listCount(key, true); ++i)
                sub << names::listText(key, true, i);
            QCOMPARE(m.list.entries, sub);
        }
    }
}

// Every menu of the bank shows what its entries open by one rule, as the
// editor's do: an entry that opens a sub-menu shows the arrow at its right
// edge and no other entry does, one that opens a dialog ends in "...", and
// the entries of one menu read in one size. The drop-downs and their
// sub-menus (an entry opens a sub-menu where the window opens one on its
// click), the menus of the menu file (the window's menu and the
// demonstration draw the arrow of each cascading entry, and of no other)
// and the menus a screen draws open.
void TstSampleBank::menuEntriesShowWhatTheyOpen()
{
    using namespace samplebank;
    // What the editor's entries open wherever they stand on a menu's first
    // level (a sub-menu's entries are choices: its 箭头 is a bullet): a
    // sub-menu; the line's dash and arrows in a menu of its weights; in a
    // context menu the order of objects (the 排列 drop-down's entries place
    // the object at once); a dialog.
    const QSet<QString> subMenus = {"项目符号", "编号", "版式", "粗细",     "预设",
                                    "阴影",     "映像", "发光", "柔化边缘", "棱台",
                                    "三维旋转", "渐变", "纹理", "图案"};
    const QSet<QString> lineSubMenus = {"虚线", "箭头"};
    const QSet<QString> contextSubMenus = {"置于顶层", "置于底层"};
    const QSet<QString> dialogs = {"超链接",       "字体",         "段落",       "设置形状格式",
                                   "设置背景格式", "设置图片格式", "大小和位置", "另存为图片"};
    struct Entry
    {
        QString caption;
        bool opens = false;
    };
    enum Kind { SubMenu, DropDown, ContextMenu };
    QStringList wrong;
    const auto judgeMenu = [&](const QString &menu, Kind kind, const QList<Entry> &entries) {
        bool weights = false;
        for (const Entry &e : entries)
            weights = weights || e.caption == QStringLiteral("粗细");
        for (const Entry &e : entries) {
            const QString name = e.caption.endsWith("...") ? e.caption.chopped(3) : e.caption;
            const QString what = QString("%1, entry “%2”").arg(menu, e.caption);
            if (e.caption.contains(QStringLiteral("▸")))
                wrong << what + ": an arrow in its caption";
            if (kind != SubMenu && !e.opens &&
                (subMenus.contains(name) || (weights && lineSubMenus.contains(name)) ||
                 (kind == ContextMenu && contextSubMenus.contains(name))))
                wrong << what + ": opens no sub-menu";
            if (dialogs.contains(name) && (e.opens || !e.caption.endsWith("...")))
                wrong << what + ": opens its dialog without “...”";
            if (e.opens && e.caption.endsWith("..."))
                wrong << what + ": opens a sub-menu, not a dialog";
        }
    };
    // One menu drawn: what each of its rows reads, its arrow apart.
    struct Row
    {
        QString caption;
        bool arrow = false;
        QSet<int> sizes;
    };
    const auto rowOf = [](const QList<art::CaptionLine> &lines, const QRectF &r) {
        Row row;
        QStringList texts;
        for (const art::CaptionLine &l : lines) {
            if (!r.contains(l.rect.center()))
                continue;
            if (l.text == QStringLiteral("▸")) {
                row.arrow = true;
                continue;
            }
            texts << l.text;
            row.sizes << l.pixelSize;
        }
        row.caption = texts.join(u' ');
        return row;
    };
    const auto oneSize = [&wrong](const QString &menu, const QSet<int> &sizes) {
        if (sizes.size() > 1)
            wrong << QString("%1: entries in %2 sizes").arg(menu).arg(sizes.size());
    };
    int panels = 0;
    for (int level = 1; level <= 2; ++level) {
        const QList<int> keys =
            level == 1 ? layoutsource::level1Keys() : layoutsource::level2Keys();
        for (int key : keys) {
            const QList<layoutsource::HotSpot> items =
                level == 1 ? layoutsource::level1Items(key) : layoutsource::level2Items(key);
            const QList<art::CaptionLine> lines = art::linesDrawnBy(
                [&] { level == 1 ? art::level1Panel(key, items) : art::level2Panel(key, items); });
            const QString menu =
                QString("%1 panel %2").arg(level == 1 ? "drop-down" : "sub-menu").arg(key);
            QList<Entry> entries;
            QSet<int> sizes;
            for (const layoutsource::HotSpot &h : items) {
                if (h.twips.width() <= 0 || h.twips.left() < 0 || h.twips.top() < 0)
                    continue;
                const QRectF r(h.twips.left() / 15.0, h.twips.top() / 15.0, h.twips.width() / 15.0,
                               h.twips.height() / 15.0);
                const Row row = rowOf(lines, r);
                if (row.caption.isEmpty() && !row.arrow)
                    continue; // a cell shown by its colour or picture, a row left out
                // what a click on the entry opens in the window
                const bool opens = level == 1 && judge::opensSubMenu(judge::itemCode(key, h.index));
                if (row.arrow != opens)
                    wrong << QString("%1 item %2 “%3”: %4")
                                 .arg(menu)
                                 .arg(h.index)
                                 .arg(row.caption, opens ? "opens a sub-menu without its arrow"
                                                         : "shows an arrow and opens no sub-menu");
                if (row.caption.isEmpty())
                    continue; // the arrow of a split entry
                entries << Entry{row.caption, opens};
                // a menu's entries are rows; the cells of a gallery name
                // themselves in their own sizes
                if (r.width() >= 2 * r.height())
                    sizes += row.sizes;
            }
            judgeMenu(menu, level == 2 ? SubMenu : key >= 2000 ? ContextMenu : DropDown, entries);
            oneSize(menu, sizes);
            ++panels;
        }
    }
    QVERIFY(panels > 200);

    // The menus of the menu file.
    const QStringList file = lines(m_bank + "/sMenu.sys");
    int menus = 0;
    for (int block = 1; block <= 4; ++block)
        for (int group = 1; group <= 9; ++group) {
            const menufile::ContextMenuLayout menu =
                menufile::buildMenu(menufile::groupFromLines(file, block, group));
            const QString where = QString("menu %1 of block %2").arg(group).arg(block);
            const auto plain = [](const menufile::MenuList &list) {
                QList<Entry> out;
                for (const QString &e : list.entries)
                    if (!menufile::MenuList::isSeparator(e) && !e.isEmpty())
                        out << Entry{e, false};
                return out;
            };
            QList<Entry> first;
            for (const menufile::CascadeEntry &c : menu.mains) {
                if (!c.present)
                    continue;
                first << Entry{c.caption, true};
                judgeMenu(where + " sub-menu " + c.caption, SubMenu, plain(c.list));
            }
            for (const menufile::MenuList &list : menu.inde)
                if (list.present)
                    first += plain(list);
            menus += !first.isEmpty();
            judgeMenu(where, ContextMenu, first);
        }
    QVERIFY(menus >= 5);

    // The menus the screens draw open.
    const BankBuilder &b = builtBank();
    int drawn = 0;
    for (auto it = b.pictures().constBegin(); it != b.pictures().constEnd(); ++it) {
        const Scene *scene = b.scene(it.key());
        if (!scene)
            continue;
        for (const Mark &m : scene->marks) {
            if (m.kind != Mark::Menu)
                continue;
            ++drawn;
            QList<art::CaptionLine> lines = art::linesDrawnBy([scene] { art::screen(*scene); });
            const QStringList texts = m.text.split(u'|');
            // the menu is opaque: a text drawn before it where it stands is
            // hidden under it, and no row of it reads that text
            const QRectF menuRect(m.px);
            qsizetype own = 0;
            while (own < lines.size() &&
                   !(menuRect.contains(lines[own].rect.center()) &&
                     (texts.contains(lines[own].text) ||
                      texts.contains(lines[own].text + QStringLiteral(" ▸")))))
                ++own;
            for (qsizetype i = own - 1; i >= 0; --i)
                if (menuRect.contains(lines[i].rect.center()))
                    lines.removeAt(i);
            const QString menu = QString("the menu screen %1 draws").arg(it.key());
            QList<Entry> entries;
            QSet<int> sizes;
            for (int i = 0; i < texts.size(); ++i) {
                if (texts[i] == "-")
                    continue;
                // what the menu's own text says its entry opens
                const bool opens = texts[i].endsWith(QStringLiteral(" ▸"));
                const QString caption = opens ? texts[i].chopped(2) : texts[i];
                const Row row = rowOf(lines, art::menuRow(m.px, texts, i));
                if (row.caption != caption || row.arrow != opens)
                    wrong << QString("%1: row %2 reads “%3”%4, its entry is “%5”")
                                 .arg(menu)
                                 .arg(i)
                                 .arg(row.caption, row.arrow ? " with an arrow" : "", texts[i]);
                entries << Entry{caption, opens};
                sizes += row.sizes;
            }
            judgeMenu(menu, ContextMenu, entries);
            oneSize(menu, sizes);
        }
    }
    QVERIFY(drawn >= 2);
    QVERIFY2(listedNone(wrong), "menu entries that do not show what they open (listed above)");
}

// The window lights the File menu's entry under the pointer with its own
// picture, which it places at the entry the item belongs to (an arrow's at
// the left of the entry it opens the sub-menu of): the picture covers the
// item the pointer is on, and what it shows there is that entry's.
void TstSampleBank::fileMenuEntriesLightWhole()
{
    using namespace samplebank;
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(86);
    const auto rectOf = [&items](int index) {
        for (const layoutsource::HotSpot &h : items)
            if (h.index == index)
                return QRect(h.twips.left() / 15, h.twips.top() / 15, h.twips.width() / 15,
                             h.twips.height() / 15);
        return QRect();
    };
    int lit = 0;
    for (const layoutsource::HotSpot &h : items) {
        const judge::Level1Hover hover = judge::level1Hover(h.index, 86, 86, 1, 0, QString());
        const QImage picture = art::itemHover(86, items, h.index, false);
        const QRect placed(QPoint(rectOf(hover.leftOf).left(), rectOf(hover.topOf).top()),
                           picture.size());
        QVERIFY2(placed.adjusted(-1, -1, 1, 1).contains(rectOf(h.index)),
                 qPrintable(QString("item %1 (%2) lit at %3")
                                .arg(h.index)
                                .arg(placeOf(rectOf(h.index)), placeOf(placed))));
        ++lit;
    }
    QCOMPARE(lit, 13);
}

void TstSampleBank::targetsLieOutsideTheQuestionBar()
{
    // The question bar (4980 x 3630 twips) docks at the window's lower right
    // corner and stays on top: what it covers of a hot spot cannot be seen
    // or reached. A target that covers the whole window is fine.
    const QRect window(0, 0, 15360, 9000);
    const QRect bar(15360 - 4980, 9000 - 3630, 4980, 3630);
    int hoverPicks = 0;
    for (const QString &line : m_records) {
        const samplebank::RecordBuilder r = samplebank::RecordBuilder::fromText(line);
        for (const QRect &t : {r.targetRect(), r.secondTargetRect(), r.textBoxRect()}) {
            if (t.isEmpty() || t == window)
                continue;
            QVERIFY2(window.contains(t), qPrintable(line));
            QVERIFY2(!bar.intersects(t), qPrintable(line));
        }
        // A pop-up that opens on pointing (tools 20xx) opens at the corner
        // of Image6, or of the second target where no Image6 shows: the
        // entry the step picks from it is in sight too, though the pop-up's
        // lower entries may reach under the bar.
        for (int slot = 1; slot <= 4; ++slot) {
            const QString d = r.descriptorAt(slot);
            if (!d.startsWith(QLatin1String("H20")))
                continue;
            const int tool = d.mid(1, 4).toInt();
            const int item = d.mid(5, 2).toInt();
            const QPoint corner =
                r.imageId(6).toInt() != 0 ? r.imagePos(6) : r.secondTargetRect().topLeft();
            QRect entry;
            for (const auto &h : samplebank::layoutsource::level1Items(tool))
                if (h.index == item)
                    entry = h.twips.translated(corner);
            QVERIFY2(!entry.isEmpty(), qPrintable(line));
            QVERIFY2(window.contains(entry), qPrintable(line));
            QVERIFY2(!bar.intersects(entry), qPrintable(line));
            ++hoverPicks;
        }
    }
    // the paste options' menu (u2q16) and the animation pane's (u3q14)
    QVERIFY(hoverPicks >= 2);
}

// A hot spot covers all of what its task names: every place a candidate
// may take for it answers, not only a part of it.
void TstSampleBank::targetsCoverWhatTheTaskNames()
{
    using samplebank::layoutsource::tabHotSpots;
    auto ribbonCentre = [](int tab, int index) {
        for (const auto &h : tabHotSpots(tab))
            if (h.index == index)
                return h.twips.center() / 15;
        return QPoint(-1, -1);
    };
    enum Spot { Target, Second };
    const struct
    {
        const char *task;
        int step;
        Spot spot;
        QList<QPoint> places; // design pixels
    } rows[] = {
        // the slide's own empty right part (right of its title and body,
        // whose menus are their text's) and the grey canvas beside it, as
        // far as the question bar leaves them
        {"右键单击幻灯片右侧的空白处",
         1,
         Target,
         {{663, 180}, {680, 350}, {690, 300}, {800, 250}, {1015, 350}}},
        // the split button "新建幻灯片": its picture and its caption
        {"“新建幻灯片”按钮", 1, Target, {ribbonCentre(1, 12), ribbonCentre(1, 17)}},
        // anywhere blank the band holds all three shapes from: above and left
        // of them all (left of the rectangle, above the star's point), a few
        // pixels off their corner, on the slide and the canvas left of it
        // and above it; to anywhere beyond the star's lower right, on the
        // slide and the canvas below it
        {"框选幻灯片上的三个形状",
         1,
         Second,
         {{216, 264}, {256, 288}, {235, 276}, {257, 287}, {195, 280}, {230, 200}, {190, 165}}},
        {"框选幻灯片上的三个形状",
         1,
         Target,
         {{570, 376}, {685, 440}, {640, 420}, {600, 470}, {690, 490}, {563, 369}}},
        // the grey canvas right of the slide, as far as the question bar
        // leaves it
        {"用鼠标中键（按下滚轮）单击幻灯片右侧的灰色区域",
         1,
         Target,
         {{700, 168}, {1015, 350}, {850, 250}}},
        {"右键单击幻灯片右侧的灰色区域", 1, Target, {{700, 168}, {1015, 350}, {850, 250}}},
        // bands that take in some shapes: from anywhere in the blank the
        // task names to anywhere the band holds those shapes and no other
        {"从星形右下方的空白处向左上方拖动鼠标", 1, Second, {{570, 376}, {685, 440}, {620, 480}}},
        {"从星形右下方的空白处向左上方拖动鼠标", 1, Target, {{268, 264}, {376, 288}, {263, 291}}},
        {"从圆形右上方向左下方拖动鼠标", 1, Second, {{458, 264}, {515, 290}, {555, 280}}},
        {"从圆形右上方向左下方拖动鼠标", 1, Target, {{216, 372}, {258, 440}, {195, 480}}},
        {"从圆形右上方向左下方拖动鼠标", 2, Second, {{458, 374}, {478, 440}, {400, 380}}},
        {"从圆形右上方向左下方拖动鼠标", 2, Target, {{568, 264}, {685, 288}, {800, 270}}},
        // the Replace dialog's own 全部替换 button, not its default button
        {"然后单击“全部替换”按钮", 2, Target, {{576, 502}, {654, 517}}},
        // its default button 查找下一个, a click on which after typing
        // finds as Enter does
        {"然后单击“全部替换”按钮", 1, Target, {{580, 412}, {640, 420}}},
        // the font box's text, which a click selects for typing over it
        {"字体设置为“黑体”", 1, Target, {{230, 80}, {290, 80}, {208, 72}}},
        // the animation's 效果选项, one button whose click anywhere opens its
        // menu: its picture and its name
        {"“飞入”动画", 4, Target, {ribbonCentre(6, 16), ribbonCentre(6, 12)}},
    };
    for (const auto &row : rows) {
        const QString where = QString::fromUtf8(row.task);
        const QStringList records = questionRecords(where);
        QVERIFY2(records.size() >= row.step, qPrintable(where));
        const samplebank::RecordBuilder r =
            samplebank::RecordBuilder::fromText(records[row.step - 1]);
        const QRect spot = row.spot == Target ? r.targetRect() : r.secondTargetRect();
        for (const QPoint &at : row.places)
            QVERIFY2(spot.contains(at * 15),
                     qPrintable(QString("%1: (%2, %3) lies outside %4 (pixels)")
                                    .arg(where)
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(placeOf(QRect(spot.topLeft() / 15, spot.size() / 15)))));
    }

    // And over the whole bank: a target or second target that lands on a
    // button of a dialog its step shows, on an entry of a menu its screen
    // draws (a row of 24 pixels each, a separator of 8, under an edge of 3),
    // or in the box the
    // step it goes on to takes typing in (the click that selects a box's text
    // for typing over it) covers all of that button, entry or box.
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QStringList wrong;
    int landed = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const StepRecord rec(q.records[i]);
        const RecordBuilder r = RecordBuilder::fromText(q.records[i]);
        const ShownOnStep shown = shownOnStep(q.records, i);
        QList<std::pair<QString, QRect>> wholes; // what is named, its place in pixels
        for (const auto &[id, at] : shown.pictures)
            if (const art::Dialog *d = b.dialog(id)) {
                for (int k = 0; k < d->foot.size(); ++k)
                    wholes << std::pair{d->title + "'s " + d->foot[k],
                                        art::dialogButton(*d, k).translated(at)};
                for (const Mark &m : d->marks)
                    if (m.kind == Mark::Button)
                        wholes << std::pair{d->title + "'s " + m.text, m.px.translated(at)};
            }
        if (const Scene *screen = b.scene(shown.screen))
            for (const Mark &m : screen->marks) {
                const QStringList entries = m.text.split('|');
                int top = m.px.top() + 3;
                for (int k = 0; m.kind == Mark::Menu && k < entries.size(); ++k) {
                    if (entries[k] == "-") {
                        top += 8;
                        continue;
                    }
                    wholes << std::pair{"the menu's " + entries[k],
                                        QRect(m.px.left(), top, m.px.width(), 24)};
                    top += 24;
                }
            }
        const auto lands = [&](const QString &jump) {
            return jump.isEmpty() || jump == "0" ? i + 1 : textrules::jumpStep(jump[0]) - 1;
        };
        const std::pair<QRect, int> spots[] = {
            {r.targetRect(), rec.hasTarget() ? lands(rec.targetJump()) : -1},
            {r.secondTargetRect(), rec.hasSecondTarget() ? lands(rec.secondJump()) : -1}};
        for (const auto &[twips, landing] : spots) {
            if (landing < 0 || twips.isEmpty())
                continue;
            const QRect spot(twips.topLeft() / 15, twips.size() / 15);
            QList<std::pair<QString, QRect>> named = wholes;
            if (landing > i && landing < q.records.size()) {
                const RecordBuilder next = RecordBuilder::fromText(q.records[landing]);
                const QRect box = next.textBoxRect();
                // a drag's two places are where it starts and ends, no click
                const bool drag = rec.actionCode().startsWith(QStringLiteral("004")) ||
                                  rec.actionCode().startsWith(QStringLiteral("005"));
                if (next.actionCode().startsWith(QStringLiteral("002")) && !box.isEmpty() && !drag)
                    named << std::pair{QString("the box typed into on step %1").arg(landing + 1),
                                       QRect(box.topLeft() / 15, box.size() / 15)};
            }
            for (const auto &[what, place] : named) {
                if (!place.contains(spot.center()))
                    continue;
                ++landed;
                if (!spot.contains(place))
                    wrong << QString("%1: the spot %2 lands on %3 and leaves out some of it, "
                                     "%4 (pixels)")
                                 .arg(where, placeOf(spot), what, placeOf(place));
            }
        }
    });
    QVERIFY2(listedNone(wrong), "targets that cover part of what they land on (listed above)");
    QVERIFY(landed >= 5);
}

// Every step the window takes a key on (judge::answeringKeys: a keystroke
// action code, a key slot at column 86, 91 or 96, the shortcut of a ribbon
// command it expects; and Enter in the box of a typed step that Enter
// confirms) answers only with a key the editor binds to what the step does:
// Ctrl+D duplicates, Ctrl+M adds a slide, F7 checks the spelling, Enter in
// a dialog presses its default button and no other.
void TstSampleBank::keySlotsAnswerWithTheEditorsKeys()
{
    using judge::Keystroke;
    constexpr int Shift = 1;
    constexpr int Ctrl = 2;
    // The editor's own bindings, command by command.
    const QHash<QString, QList<Keystroke>> editor = {
        {"show from the first slide", {{116, 0}}},                       // F5
        {"show from the current slide", {{116, Shift}}},                 // Shift+F5
        {"end the slide show", {{27, 0}}},                               // Esc
        {"leave the reading view", {{27, 0}}},                           // Esc
        {"end the crop", {{27, 0}}},                                     // Esc
        {"turn the reading view to the next slide", {{32, 0}, {39, 0}}}, // Space, →
        {"check the spelling", {{118, 0}}},                              // F7
        {"delete", {{46, 0}}},                                           // Delete
        {"add a slide", {{77, Ctrl}}},                                   // Ctrl+M
        {"duplicate", {{68, Ctrl}}},                                     // Ctrl+D
        {"bold", {{66, Ctrl}}},                                          // Ctrl+B
        {"copy", {{67, Ctrl}}},                                          // Ctrl+C
        {"cut", {{88, Ctrl}}},                                           // Ctrl+X
        {"select all", {{65, Ctrl}}},                                    // Ctrl+A
        {"undo", {{90, Ctrl}}},                                          // Ctrl+Z
        {"save", {{83, Ctrl}}},                                          // Ctrl+S
        {"replace", {{72, Ctrl}}},                                       // Ctrl+H
        {"print", {{80, Ctrl}}},                                         // Ctrl+P
        {"centre the paragraphs", {{69, Ctrl}}},                         // Ctrl+E
        {"insert a hyperlink", {{75, Ctrl}}},                            // Ctrl+K
        {"press the dialog's default button", {{13, 0}}},                // Enter
        {"apply what the ribbon's box holds", {{13, 0}}},                // Enter
        {"go to the slide whose number is typed", {{13, 0}}},
        // the kind that types into a table's cell takes Enter as its own
        // way to end the typing, beside the click outside the table
        {"end the typing in a table cell", {{13, 0}}},
        // a button beside the default one: only a click presses it
        {"replace all", {}},
        // a paragraph selected whole in a list
        {"demote the list level", {{9, 0}}},      // Tab
        {"promote the list level", {{9, Shift}}}, // Shift+Tab
        // the show's own keys
        {"turn the show's screen black", {{66, 0}}},                 // B
        {"turn the show's screen white", {{87, 0}}},                 // W
        {"type the number of a slide in a show", {{51, 0}}},         // 3
        {"go to the next slide in a show", {{32, 0}, {78, 0}, {39, 0}}}, // space, N, →
        // the format painter kept by a double-click
        {"put the format painter down", {{27, 0}}}, // Esc
    };
    // The steps that take a key, and what each does.
    const struct
    {
        QString question;
        int step;
        QStringList commands;
    } bound[] = {
        {"u0q06", 1, {"delete"}},
        {"u0q07", 1, {"add a slide"}},
        // a show from the current slide starts on the first: it is current
        {"u0q08", 1, {"show from the first slide", "show from the current slide"}},
        // 重命名 names a section; 确定 sets the zoom chosen
        {"u0q18", 2, {"press the dialog's default button"}},
        {"u0q22", 3, {"press the dialog's default button"}},
        {"u0q26", 2, {"turn the reading view to the next slide"}},
        {"u0q26", 3, {"leave the reading view"}},
        {"u1q04", 2, {"apply what the ribbon's box holds"}},
        {"u1q05", 1, {"press the dialog's default button"}},
        {"u1q07", 1, {"press the dialog's default button"}},
        {"u1q09", 1, {"press the dialog's default button"}},
        {"u1q12", 1, {"copy"}},
        {"u1q13", 2, {"apply what the ribbon's box holds"}},
        {"u1q14", 4, {"press the dialog's default button"}},
        {"u1q15", 1, {"bold"}},
        {"u1q16", 1, {"select all"}},
        {"u1q17", 1, {"undo"}},
        {"u1q18", 1, {"save"}},
        {"u1q03", 3, {"press the dialog's default button"}},
        {"u1q19", 1, {"replace"}},
        {"u1q22", 1, {"check the spelling"}},
        {"u1q22", 2, {"press the dialog's default button"}},
        {"u1q25", 1, {"centre the paragraphs"}},
        {"u1q27", 9, {"press the dialog's default button"}},
        // 插入 is the symbol dialog's default button; 关闭 takes a click
        {"u1q30", 3, {"press the dialog's default button"}},
        {"u1q31", 5, {"press the dialog's default button"}},
        {"u1q32", 5, {"press the dialog's default button"}},
        {"u1q34", 5, {"press the dialog's default button"}},
        {"u2q07", 3, {"press the dialog's default button"}},
        {"u8q14", 2, {"press the dialog's default button"}},
        {"u8q15", 3, {"press the dialog's default button"}},
        {"u8q16", 3, {"press the dialog's default button"}},
        {"u12q01", 4, {"press the dialog's default button"}},
        // as in u0q08
        {"u2q10", 1, {"show from the first slide", "show from the current slide"}},
        {"u2q13", 1, {"duplicate"}},
        {"u3q04", 1, {"cut"}},
        {"u3q10", 1, {"duplicate"}},
        {"u3q16", 1, {"end the slide show"}},
        {"u3q17", 1, {"press the dialog's default button"}},
        // 全部替换: Enter presses 查找下一个, which the step before asked for
        {"u3q17", 2, {"replace all"}},
        {"u3q18", 1, {"undo"}},
        {"u3q18", 2, {"undo"}},
        {"u3q21", 2, {"delete"}},
        {"u3q24", 2, {"delete"}},
        {"u3q25", 3, {"press the dialog's default button"}},
        {"u3q26", 1, {"go to the slide whose number is typed"}},
        {"u3q15", 1, {"show from the current slide"}},
        {"u3q20", 1, {"save"}},
        {"u4q01", 3, {"press the dialog's default button"}},
        {"u4q02", 5, {"press the dialog's default button"}},
        {"u4q03", 6, {"press the dialog's default button"}},
        {"u4q03", 7, {"press the dialog's default button"}},
        // Esc ends a rehearsal as it ends any show
        {"u4q05", 3, {"end the slide show"}},
        {"u4q05", 4, {"press the dialog's default button"}},
        {"u4q06", 3, {"end the slide show"}},
        {"u4q07", 1, {"print"}},
        {"u4q07", 2, {"press the dialog's default button"}},
        {"u4q08", 1, {"print"}},
        {"u4q08", 6, {"press the dialog's default button"}},
        {"u4q09", 2, {"press the dialog's default button"}},
        {"u4q10", 3, {"press the dialog's default button"}},
        {"u4q12", 1, {"end the slide show"}},
        {"u4q12", 2, {"press the dialog's default button"}},
        {"u4q13", 1, {"show from the current slide"}},
        {"u4q14", 2, {"press the dialog's default button"}},
    };
    struct Bound
    {
        QString question;
        int step;
        QStringList commands;
    };
    QList<Bound> rows;
    for (const auto &row : bound)
        rows.append({row.question, row.step, row.commands});
    // the unit of objects: its dialogs' default buttons, and Ctrl+K
    const struct
    {
        int question;
        int step;
        QStringList commands;
    } objects[] = {
        {1, 4, {"press the dialog's default button"}},
        {3, 3, {"press the dialog's default button"}},
        {7, 3, {"press the dialog's default button"}},
        {8, 3, {"press the dialog's default button"}},
        {9, 1, {"insert a hyperlink"}},
        {9, 4, {"press the dialog's default button"}},
        {10, 2, {"press the dialog's default button"}},
        {11, 5, {"press the dialog's default button"}},
        {12, 4, {"press the dialog's default button"}},
    };
    for (const auto &row : objects)
        rows.append({objectsQuestion(row.question), row.step, row.commands});
    // the unit of masters, transitions and animations: its dialogs' default
    // buttons and the 切换 tab's time box
    rows.append({motionQuestion(1), 7, {"press the dialog's default button"}});
    rows.append({motionQuestion(4), 8, {"press the dialog's default button"}});
    rows.append({motionQuestion(5), 6, {"apply what the ribbon's box holds"}});
    rows.append({motionQuestion(9), 3, {"apply what the ribbon's box holds"}});
    rows.append({motionQuestion(6), 4, {"apply what the ribbon's box holds"}});
    rows.append({motionQuestion(9), 6, {"apply what the ribbon's box holds"}});
    // and the layout renamed, the 动画 tab's duration and delay
    rows.append({motionQuestion(14), 5, {"press the dialog's default button"}});
    rows.append({motionQuestion(16), 5, {"apply what the ribbon's box holds"}});
    rows.append({motionQuestion(17), 6, {"apply what the ribbon's box holds"}});
    // the unit of text formatting: Tab and Shift+Tab in a list, and the
    // paragraph dialog's default button
    rows.append({formatQuestion(7), 1, {"demote the list level"}});
    rows.append({formatQuestion(8), 1, {"promote the list level"}});
    rows.append({formatQuestion(9), 2, {"press the dialog's default button"}});
    rows.append({formatQuestion(10), 2, {"press the dialog's default button"}});
    // the font dialog's 确定, the date typed in 页眉和页脚 (Enter in its box
    // presses 全部应用), its 全部应用 after the ticks, and Esc that puts the
    // painter down
    for (const auto &[question, step] : {std::pair{18, 3}, {19, 4}, {20, 5}})
        rows.append({formatQuestion(question), step, {"press the dialog's default button"}});
    rows.append({formatQuestion(21), 4, {"put the format painter down"}});
    // the unit of charts, smart graphics and design: its dialogs' default
    // buttons, the chart's data sheet and Ctrl+K
    for (const auto &[question, step] : {std::pair{1, 3}, {11, 3}, {12, 3}, {14, 4}, {15, 7},
                                         {17, 3}, {21, 6}})
        rows.append({depthQuestion(question), step, {"press the dialog's default button"}});
    rows.append({depthQuestion(2), 3, {"end the typing in a table cell"}});
    rows.append({depthQuestion(11), 1, {"insert a hyperlink"}});
    // the unit of views and shows in use: the show's keys, F5 and its
    // dialogs' default buttons
    const struct
    {
        int question;
        int step;
        QStringList commands;
    } viewsShows[] = {
        {3, 1, {"turn the show's screen black"}},
        {3, 2, {"turn the show's screen white"}},
        {4, 1, {"turn the show's screen white"}},
        {4, 2, {"go to the next slide in a show"}},
        {5, 1, {"type the number of a slide in a show"}},
        {5, 2, {"go to the slide whose number is typed"}},
        {11, 3, {"show from the first slide"}},
        {13, 4, {"press the dialog's default button"}},
        {14, 5, {"press the dialog's default button"}},
        {15, 2, {"press the dialog's default button"}},
        {16, 3, {"press the dialog's default button"}},
        {17, 3, {"press the dialog's default button"}},
        {17, 4, {"press the dialog's default button"}},
        {18, 3, {"delete"}},
        {19, 2, {"delete"}},
        {22, 5, {"press the dialog's default button"}},
        {23, 5, {"press the dialog's default button"}},
    };
    for (const auto &row : viewsShows)
        rows.append({viewsShowsQuestion(row.question), row.step, row.commands});
    const struct
    {
        int question;
        int step;
        QStringList commands;
    } pictures[] = {
        {1, 4, {"press the dialog's default button"}},
        {2, 3, {"press the dialog's default button"}},
        {8, 2, {"apply what the ribbon's box holds"}},
        // the crop by the handles ends on Esc as on a click beside the picture
        {11, 3, {"end the crop"}},
    };
    for (const auto &row : pictures)
        rows.append({picturesQuestion(row.question), row.step, row.commands});
    // the unit of shapes: the shape format dialog's 关闭, its one button
    rows.append({QString("u7q18"), 5, {"press the dialog's default button"}});
    rows.append({QString("u7q19"), 4, {"press the dialog's default button"}});
    // the unit of animations and media: its dialogs' default buttons
    rows.append({animationMediaQuestion(2), 4, {"press the dialog's default button"}});
    rows.append({animationMediaQuestion(5), 10, {"press the dialog's default button"}});
    rows.append({animationMediaQuestion(11), 2, {"press the dialog's default button"}});
    rows.append({animationMediaQuestion(13), 8, {"press the dialog's default button"}});
    for (const auto &row : rows) {
        for (const QString &command : row.commands)
            QVERIFY2(editor.contains(command), qPrintable(command));
    }
    QSet<QString> seen;
    QStringList wrong;
    forEveryWrittenQuestion(
        [&](const QString &question, const QString &, const QStringList &records) {
            for (int s = 1; s <= records.size(); ++s) {
                const StepRecord rec(records[s - 1]);
                QList<Keystroke> keys = judge::answeringKeys(rec);
                const QString code = rec.actionCode();
                const Keystroke enter{13, 0};
                if ((code == "0022" || code == "0024" || code == "0028") && !keys.contains(enter))
                    keys << enter;
                if (keys.isEmpty())
                    continue;
                const QString where =
                    QString("%1 step %2 (%3)").arg(question).arg(s).arg(rec.actionCode());
                const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const Bound &b) {
                    return question == b.question && s == b.step;
                });
                if (row == rows.cend()) {
                    wrong << where + ": takes a key on a step the table does not name";
                    continue;
                }
                for (const Keystroke &key : keys)
                    if (std::none_of(row->commands.begin(), row->commands.end(),
                                     [&](const QString &command) {
                                         return editor.value(command).contains(key);
                                     }))
                        wrong << QString("%1: the editor does not bind key %2 (shift %3) to %4")
                                     .arg(where)
                                     .arg(key.keyCode)
                                     .arg(key.shift)
                                     .arg(row->commands.join(" or "));
                seen.insert(question + QString::number(s));
            }
        });
    QVERIFY2(listedNone(wrong), "keys the editor does not bind to the step (listed above)");
    // The table names no step that takes no key, but those that do what
    // the editor binds no key to.
    const auto keyed = std::count_if(rows.cbegin(), rows.cend(), [&](const Bound &row) {
        return std::any_of(row.commands.begin(), row.commands.end(), [&](const QString &command) {
            return !editor.value(command).isEmpty();
        });
    });
    QCOMPARE(seen.size(), qsizetype(keyed));
}

// A typed answer is something the exam asks for: never a "|", which is
// the step text's own separator between two answers. The second box
// ("0021") takes its text whole, so a "|" in its answer would have to be
// typed (Shift and the backslash key in English mode): a drill of the
// answer check, not of the editor. The judge's own tests hold that rule.
void TstSampleBank::noTypedAnswerAsksForTheSeparator()
{
    int typed = 0;
    QStringList wrong;
    forEveryWrittenQuestion(
        [&](const QString &question, const QString &, const QStringList &records) {
            for (int s = 0; s < records.size(); ++s) {
                const QString &r = records[s];
                if (Mid(r, 8, 4) != "0021")
                    continue;
                ++typed;
                const QString answer = m_stepTexts.value(ValInt(Mid(r, 109, 3)) - 1);
                if (textrules::MidToEnd(answer, 4).contains('|'))
                    wrong << QString("%1 step %2: %3").arg(question).arg(s + 1).arg(answer);
            }
        });
    QVERIFY2(listedNone(wrong), "a \"|\" to type (listed above)");
    QVERIFY(typed > 0);
}

// The window words the hint of a typed-text step itself ("输入 " before
// the text, " 并按回车键..." after it), and the demonstration words a
// "0028" hint its own way ("在单元格或编辑栏中输入 " before it, " 并按回车键或
// 点编辑区或点“√”" after it): such a hint is the text alone, or their words
// read twice.
void TstSampleBank::typedHintsAreTheTextAlone()
{
    // what the window or the demonstration puts before the hint, and after it
    struct Wording
    {
        QStringList before;
        QStringList after;
    };
    const Wording typing{{"输入"}, {}};
    const Wording enter{{"输入"}, {"回车键", "回车", "红色方框处", "编辑区", "“√”"}};
    const QHash<QString, Wording> wordedAround = {
        {"0020", typing}, {"0021", typing}, {"0025", typing},
        {"0027", typing}, {"0022", enter},  {"0024", enter},
        {"0026", enter},  {"0028", enter},  {"0023", {{"请选中", "选中"}, {}}},
    };
    QStringList twice;
    int typed = 0;
    forEveryWrittenQuestion([&](const QString &question, const QString &,
                                const QStringList &records) {
        for (int s = 0; s < records.size(); ++s) {
            const StepRecord r(records[s]);
            if (!wordedAround.contains(r.actionCode()) || r.hintTextLine() == "000")
                continue;
            ++typed;
            const Wording &w = wordedAround[r.actionCode()];
            const QString hint =
                textrules::MidToEnd(m_stepTexts.value(ValInt(r.hintTextLine()) - 1), 4).trimmed();
            const bool repeats =
                std::any_of(w.before.begin(), w.before.end(),
                            [&hint](const QString &x) { return hint.startsWith(x); }) ||
                std::any_of(w.after.begin(), w.after.end(),
                            [&hint](const QString &x) { return hint.endsWith(x); });
            if (repeats)
                twice << QString("%1 step %2 (%3): “%4”")
                             .arg(question)
                             .arg(s + 1)
                             .arg(r.actionCode(), hint);
        }
    });
    QVERIFY(typed > 10);
    QVERIFY2(twice.isEmpty(), qPrintable("hints worded twice: " + twice.join("; ")));
}

void TstSampleBank::paperList()
{
    const QStringList list = lines(data("288891"));
    QVERIFY(list.size() >= 3);
    const int papers = ValInt(Mid(list[0].trimmed(), 1, 2));
    QCOMPARE(ValInt(Mid(list[0].trimmed(), 3, 2)), samplebank::UnitCount);
    QCOMPARE(list.size(), 2 + papers);
    QSet<QString> known;
    for (int u = 0; u < samplebank::UnitCount; ++u) {
        const QStringList tasks = lines(data(QString::number(288870 + u)));
        QCOMPARE(ValInt(Mid(list[1], 2 * u + 1, 2)), tasks.size());
        for (const QString &t : tasks)
            known.insert(t.left(4));
    }
    for (int p = 0; p < papers; ++p) {
        const QString paper = list[2 + p];
        QCOMPARE(paper.size(), 160);
        QSet<QString> codes;
        for (int k = 0; k < 40; ++k) {
            const QString code = paper.mid(4 * k, 4);
            QVERIFY2(known.contains(code), qPrintable(code));
            codes.insert(code);
        }
        QCOMPARE(codes.size(), 40);
    }
}

QString TstSampleBank::rewrittenRecords()
{
    const QString records = m_rewrite.path() + "/ksdata/";
    if (!m_rewriteTried) {
        m_rewriteTried = true;
        QDir().mkpath(records);
        bool ok = m_rewrite.isValid();
        for (const auto &[name, content] : candidateRecords())
            ok = ok && gbk::writeLines(records + name + ".mxy", content);
        QString error;
        // A folder of the test's own, gone when it ends: nothing of it needs
        // to wait for the disk, and thousands of files waited for take
        // minutes on a busy machine.
        safefile::setSyncToDisk(false);
        m_rewriteOk = ok && samplebank::writeSampleBank(builtBank(), m_rewrite.path(), &error);
        safefile::setSyncToDisk(true);
        if (!m_rewriteOk)
            qWarning("cannot write the installation: %s", qPrintable(error));
    }
    return m_rewriteOk ? records : QString();
}

void TstSampleBank::recordFolderOfANewCandidate()
{
    // The record files an installation writes where none exist yet.
    const QString records = rewrittenRecords();
    QVERIFY(!records.isEmpty());
    // no bookmark or wrong question yet (a missing file would be reported
    // at every exercise start)
    for (const char *name : {"288872", "288863", "288873"}) {
        QFile f(records + name + ".mxy");
        QVERIFY2(f.open(QIODevice::ReadOnly), name);
        QCOMPARE(f.size(), 0);
    }
    const QStringList results = lines(records + "288892.mxy");
    QCOMPARE(results.size(), 90); // three lines for each of the 30 slots
    for (int i = 0; i < results.size(); i += 3) {
        QCOMPARE(results[i], QStringLiteral("您还未考试！"));
        QCOMPARE(results[i + 1], QString("0"));
        QCOMPARE(results[i + 2], QString("E"));
    }
    // nothing learned: one "F" per question of each unit, 25 unit lines and
    // the empty line the home page writes after them
    const QStringList progress = lines(records + "288893.mxy");
    QCOMPARE(progress.size(), 26);
    for (int u = 0; u < 25; ++u) {
        const int count =
            u < samplebank::UnitCount ? int(lines(data(QString::number(288870 + u))).size()) : 0;
        QCOMPARE(progress[u], QString(count, 'F'));
    }
    QVERIFY(progress[25].isEmpty());
}

void TstSampleBank::homePagePictureSizes()
{
    // Button strips hold four frames of the button's design size (twips);
    // window pictures are drawn at the size of their window.
    struct Picture
    {
        const char *name;
        int width;
        int height;
        bool strip;
    };
    const Picture pictures[] = {
        {"l20000", 1350, 450, true}, // message box cancel and confirm
        {"l20001", 1350, 450, true},
        {"l20002", 330, 330, true},
        {"l20003", 330, 330, true},
        {"l20004", 2250, 2250, true}, // two-tile start page
        {"l20008", 540, 825, true},
        {"l20015", 1230, 1200, true},
        {"l20020", 1800, 600, true},
        {"l20021", 1800, 600, true},
        {"l20023", 1200, 375, true},
        {"l20028", 2700, 750, true},
        {"l20031", 2700, 750, true},
        {"l20032", 2700, 750, true},
        {"l20036", 2700, 750, true},
        {"l20037", 900, 375, true},
        {"l20087", 900, 375, true},
        {"l20040", 1200, 450, true},
        {"l20090", 1200, 450, true},
        {"l20044", 2700, 870, true},
        {"l20045", 2700, 525, true},
        {"l20046", 1185, 555, true},
        {"l20086", 1185, 555, true},
        {"l20047", 1275, 450, true},
        {"l20048", 1275, 450, true},
        {"l20065", 4410, 1200, false},
        {"l20054", 2730, 6870, false},
        {"l20069", 5550, 3750, false},
        {"l20059", 6000, 3000, false},
        {"l20060", 12000, 9000, false},
        {"l62009", 1740, 345, false},
        // question bar function buttons, score report buttons
        {"l01004", 720, 330, true},
        {"l01010", 870, 330, true},
        {"l01035", 1920, 450, true},
        {"l01036", 1920, 450, true},
        {"l01037", 870, 450, true},
    };
    for (const Picture &p : pictures) {
        // in points: the program's own pictures are drawn at more pixels
        const QSize size = picturefile::read(data(p.name)).deviceIndependentSize().toSize();
        const QSize wanted((p.strip ? 4 : 1) * p.width / 15, p.height / 15);
        QVERIFY2(size == wanted, p.name);
    }
    // pictures that the message box and the windows load by name
    for (const char *name : {"l20067", "l20071", "l20072", "l62011", "l20051", "l20052", "l20053",
                             "l20055", "l20057", "l20058", "l20064", "l20066", "9l0015"})
        QVERIFY2(QFile::exists(data(name)), name);
}

void TstSampleBank::helpPagesMatchTheirTitles()
{
    // help page N is shown under the title of button 32 + N
    const QStringList titles = {QStringLiteral("软件介绍"), QStringLiteral("备考指南"),
                                QStringLiteral("考试大纲"), QStringLiteral("答题技巧"),
                                QStringLiteral("常见问题")};
    for (int n = 0; n < titles.size(); ++n) {
        QFile f(data(QString("l3818%1").arg(n)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = gbk::decode(f.readAll());
        QVERIFY2(html.contains("<title>" + titles[n] + "</title>"), qPrintable(f.fileName()));
    }
}

// The program reads every text of the bank through the GBK code page: each
// text file of the installation, read back, holds the bank's texts exactly (a
// character the code page cannot hold would come back as "?").
void TstSampleBank::textsSurviveTheCodePage()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QStringList wrong;
    auto same = [&wrong](const QString &file, const QString &read, const QString &source) {
        if (read != source)
            wrong << QString("%1: “%2” reads back as “%3”").arg(file, source, read);
    };
    QList<QStringList> tasks;
    for (int u = 0; u < UnitCount; ++u)
        tasks << lines(data(QString::number(288870 + u)));
    QList<int> seen(UnitCount, 0);
    for (const BankQuestion &q : b.questions())
        same(QString::number(288870 + q.unit),
             textrules::MidToEnd(tasks[q.unit].value(seen[q.unit]++), 7), q.task);
    const QStringList texts = lines(data("288890"));
    QCOMPARE(texts.size(), b.stepTexts().size());
    for (int i = 0; i < texts.size(); ++i)
        same("288890", textrules::MidToEnd(texts[i], 4), b.stepTexts()[i]);
    const QStringList menu = lines(m_bank + "/sMenu.sys");
    const QStringList menuSource = menuFileLines();
    QCOMPARE(menu.size(), menuSource.size());
    for (int i = 0; i < menu.size(); ++i)
        same("sMenu.sys", menu[i], menuSource[i]);
    const QMap<QString, QString> pages = help::pages();
    for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
        QFile f(data(it.key()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        same(it.key(), gbk::decode(f.readAll()), it.value());
    }
    QVERIFY2(listedNone(wrong), "texts changed by the code page (listed above)");
}

// Every name the bank shows is of our own making: no text, ribbon caption,
// drop-down entry or caption drawn on a picture carries a maker's brand.
void TstSampleBank::namesAreOurOwn()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QStringList texts;
    for (const BankQuestion &q : b.questions())
        texts << q.task;
    texts << b.stepTexts() << menuFileLines();
    const QMap<QString, QString> pages = help::pages();
    for (const QString &page : pages)
        texts << page;
    for (auto it = b.pictures().constBegin(); it != b.pictures().constEnd(); ++it)
        texts << b.captions(it.key());
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}) {
        QStringList strip;
        art::ribbonStrip(tab, &strip);
        texts << art::tabName(tab) << strip;
    }
    for (int key : layoutsource::level1Keys())
        art::level1Panel(key, layoutsource::level1Items(key), &texts);
    for (int key : layoutsource::level2Keys())
        art::level2Panel(key, layoutsource::level2Items(key), &texts);
    QStringList branded;
    for (const QString &t : std::as_const(texts))
        for (const char *brand : {"office", "微软"})
            if (t.contains(QString::fromUtf8(brand), Qt::CaseInsensitive))
                branded << t;
    branded.removeDuplicates();
    QVERIFY2(branded.isEmpty(), qPrintable(branded.join(QStringLiteral(" / "))));
}

// What the bank names, it names as the editor does: the transitions of the
// ribbon's row and of the gallery, the paste options, the animations, the
// groups of the 切换 tab, the theme's faces in the font list (a heading and
// a body face), the spelling check's closing message, and the status bar,
// which counts the slides and says nothing of what was just done.
void TstSampleBank::namesAreTheEditors()
{
    using namespace samplebank;
    QStringList wrong;
    const auto expect = [&wrong](const QString &what, const QString &shown,
                                 const QString &editors) {
        if (shown != editors)
            wrong << QString("%1 reads “%2”, the editor's “%3”").arg(what, shown, editors);
    };
    const struct
    {
        int tool;
        const char *name;
    } buttons[] = {
        // the 切换 tab's row of transitions and its buttons
        {404, "无"},
        {405, "淡出"},
        {406, "推进"},
        {407, "擦除"},
        {408, "分割"},
        {409, "显示"},
        {402, "效果选项"},
        {415, "全部应用"},
        // the 动画 tab's row of entrance effects
        {602, "出现"},
        {603, "淡出"},
        {604, "飞入"},
        {605, "浮入"},
        {606, "劈裂"},
        {607, "擦除"},
        {608, "形状"},
    };
    for (const auto &b : buttons)
        expect(QString("button %1").arg(b.tool), art::toolLabel(b.tool), QString::fromUtf8(b.name));
    const struct
    {
        int key;
        int item;
        const char *name;
    } entries[] = {
        // the transition gallery, its subtle transitions first
        {412, 1, "无"},
        {412, 2, "切出"},
        {412, 3, "淡出"},
        {412, 4, "推进"},
        {412, 5, "擦除"},
        {412, 6, "分割"},
        {412, 7, "显示"},
        {412, 8, "随机线条"},
        {412, 9, "形状"},
        {412, 10, "揭开"},
        {412, 11, "覆盖"},
        {412, 12, "闪光"},
        {412, 28, "涟漪"},
        // the effect options of a push
        {402, 1, "自底部"},
        {402, 2, "自左侧"},
        {402, 3, "自右侧"},
        {402, 4, "自顶部"},
        // the paste options, of the ribbon's 粘贴 and of the pasted text's tag
        {102, 1, "使用目标主题"},
        {102, 2, "保留源格式"},
        {2006, 1, "使用目标主题"},
        {2006, 2, "保留源格式"},
        {2006, 3, "图片"},
        {2006, 4, "只保留文本"},
        // an animation's effect options and its start
        {612, 1, "自底部"},
        {612, 2, "自左下部"},
        {612, 3, "自左侧"},
        {615, 1, "单击时"},
        {615, 2, "与上一动画同时"},
        {615, 3, "上一动画之后"},
        // the theme's faces: its heading face and its body face, no more
        {107, 1, "宋体 (标题)"},
        {107, 2, "宋体 (正文)"},
        {107, 3, ""},
    };
    for (const auto &e : entries)
        expect(QString("entry %1 of drop-down %2").arg(e.item).arg(e.key),
               art::itemName(e.key, layoutsource::level1Items(e.key), e.item),
               QString::fromUtf8(e.name));
    const auto groups = [](int tab) {
        QStringList captions;
        for (const names::Group &g : names::groups(tab))
            captions << g.caption;
        return captions.join(u'|');
    };
    expect("the 切换 tab's groups", groups(4), QStringLiteral("预览|切换到此幻灯片|计时"));
    expect("the 动画 tab's groups", groups(6), QStringLiteral("预览|动画|高级动画|计时"));
    // 效果选项 (its picture over its drop-down's arrow, hot spot 12) closes
    // the 动画 group, right of every effect of it
    {
        QHash<int, int> left;
        for (const layoutsource::HotSpot &h : layoutsource::tabHotSpots(6))
            left.insert(h.index, h.twips.left());
        for (const names::Group &g : names::groups(6)) {
            if (!g.members.contains(12))
                continue;
            expect("the group of the 动画 tab's 效果选项", g.caption, QStringLiteral("动画"));
            for (int member : g.members)
                if (member != 12 && member != 16 && left.value(member) >= left.value(12))
                    expect("an effect of the 动画 tab", names::toolLabel(600 + member),
                           QStringLiteral("(left of 效果选项)"));
        }
    }
    // every screen's status bar, and every message of the editor's
    static const QRegularExpression count(QStringLiteral("^幻灯片 第 \\d+ 张，共 \\d+ 张$"));
    const BankBuilder &b = builtBank();
    int bars = 0;
    int spelling = 0;
    for (auto it = b.pictures().constBegin(); it != b.pictures().constEnd(); ++it) {
        if (const Scene *screen = b.scene(it.key()); screen && !screen->slideShow) {
            ++bars;
            for (const QString &c : b.captions(it.key()))
                if (c.startsWith(QStringLiteral("幻灯片 ")) && !count.match(c.trimmed()).hasMatch())
                    expect(QString("the status bar of screen %1").arg(it.key()), c.trimmed(),
                           QStringLiteral("幻灯片 第 n 张，共 N 张"));
        }
        if (const art::Dialog *d = b.dialog(it.key()); d && d->title == art::editorName())
            for (const Mark &m : d->marks)
                if (m.text.startsWith(QStringLiteral("拼写检查"))) {
                    ++spelling;
                    expect("the spelling check's closing message", m.text,
                           QStringLiteral("拼写检查完成。"));
                }
    }
    QVERIFY(bars > 50);
    QCOMPARE(spelling, 1);
    QVERIFY2(listedNone(wrong), "names the editor does not use (listed above)");
}

// The contextual tabs of a chart (its design and format tabs, 15 and 16)
// and of a smart graphic (17 and 18) group their buttons as the editor
// does, under its captions (not the generic words of a tab no question
// shows), and the drop-downs the unit of objects picks from hold the
// editor's entries.
void TstSampleBank::chartAndGraphicTabsNameTheirTools()
{
    using namespace samplebank;
    // their groups, left to right, as the editor captions them
    const QStringList groups = {
        "图表布局|数据|布局|图表样式|类型",
        "当前所选内容|插入形状|形状样式|艺术字样式",
        "创建图形|版式|图形样式|形状|艺术字样式|重置|排列",
        "形状|形状样式|艺术字样式|排列|大小",
    };
    QStringList wrong;
    for (int tab = 15; tab <= 18; ++tab) {
        QStringList captions;
        for (const names::Group &g : names::groups(tab))
            captions << g.caption;
        if (captions.join('|') != groups[tab - 15])
            wrong << QString("tab %1's groups read “%2”, the editor's “%3”")
                         .arg(tab)
                         .arg(captions.join('|'), groups[tab - 15]);
    }
    const struct
    {
        int tool;
        int item;
        const char *name;
    } entries[] = {
        {1505, 3, "彩色调色板 3"},  // 图表: 更改颜色
        {1711, 2, "彩色 - 个性色"}, // 智能图形: 更改颜色
        {1724, 5, "强烈效果"},      // 智能图形: 快速样式
        {1413, 2, "映像"},          // 艺术字: 文本效果
    };
    for (const auto &e : entries) {
        const QString shown = art::itemName(e.tool, layoutsource::level1Items(e.tool), e.item);
        if (shown != QString::fromUtf8(e.name))
            wrong << QString("entry %1 of drop-down %2 reads “%3”, the editor's “%4”")
                         .arg(e.item)
                         .arg(e.tool)
                         .arg(shown, QString::fromUtf8(e.name));
    }
    QCOMPARE(art::toolLabel(1505), QStringLiteral("更改颜色"));
    QCOMPARE(art::toolLabel(1711), QStringLiteral("更改颜色"));
    QVERIFY2(listedNone(wrong), "buttons and entries not named as the editor does (listed above)");
}

void TstSampleBank::picturesDecode()
{
    for (const QString &folder : {QString("/tkdata"), QString("/examdata")}) {
        QDir dir(m_bank + folder);
        for (const QString &name : dir.entryList(QDir::Files)) {
            if (name.startsWith("288") || name.startsWith("l3818"))
                continue; // text files
            QImageReader reader(dir.filePath(name));
            reader.setDecideFormatFromContent(true);
            QVERIFY2(!reader.read().isNull(), qPrintable(name));
        }
    }
    // screens are drawn for the design screen
    QImageReader screen(data("300000"));
    screen.setDecideFormatFromContent(true);
    QCOMPARE(screen.read().size(), QSize(1024, 600));
    // the cursor files are Windows cursors with a hot spot
    QFile cur(m_bank + "/ico01.CUR");
    QVERIFY(cur.open(QIODevice::ReadOnly));
    const QByteArray c = cur.readAll();
    QCOMPARE(c.left(4), QByteArray("\0\0\2\0", 4));
}

// Each picture of more pixels per point has beside it the one-pixel picture
// made from it: a screen of one pixel per point reads that one, and sees
// what it saw when it brought the larger one down itself; a screen of two
// pixels per point still reads the larger one.
void TstSampleBank::densePicturesHaveTheirOnePixelPicture()
{
    QDir dir(m_bank + "/tkdata");
    int dense = 0;
    QStringList wrong;
    for (const QString &name : dir.entryList(QDir::Files)) {
        const QString path = dir.filePath(name);
        const QString larger = picturefile::densePath(path);
        if (!larger.isEmpty()) {
            // Nothing but a picture of more pixels per point has one.
            if (QImageReader(larger).text(QLatin1String(picturefile::DensityKey)) != "2")
                wrong << name + ": beside no picture of two pixels per point";
            continue;
        }
        if (QImageReader(path).text(QLatin1String(picturefile::DensityKey)) != "2")
            continue;
        ++dense;
        QFile flatFile(picturefile::onePixelPath(path));
        QFile denseFile(path);
        if (!flatFile.open(QIODevice::ReadOnly) || !denseFile.open(QIODevice::ReadOnly)) {
            wrong << name + ": no one-pixel picture";
            continue;
        }
        const QString trouble =
            picturefile::onePixelTrouble(flatFile.readAll(), denseFile.readAll());
        if (!trouble.isEmpty())
            wrong << name + ": " + trouble;
        const QImage flat = picturefile::readFor(1, path);
        const QImage crisp = picturefile::readFor(2, path);
        if (flat.devicePixelRatio() != 1 || crisp.devicePixelRatio() != 2 ||
            flat.size() * 2 != crisp.size())
            wrong << name + ": not read at the screen's density";
        // The larger picture brought down as a screen of one pixel per point
        // did before: the same pixels as drawn (premultiplied, where a clear
        // pixel has no colour), give or take a rounding.
        const QImage fitted =
            crisp.scaled(flat.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown = flat.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int worst = 0;
        for (int y = 0; y < shown.height() && y < fitted.height(); ++y)
            for (int x = 0; x < shown.width() && x < fitted.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = fitted.pixel(x, y);
                worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                  qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
            }
        if (worst > 2)
            wrong << name + QString(": differs from the larger picture by %1").arg(worst);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    // the splash, the home page's tiles and buttons, the dialogs' grounds
    QVERIFY2(dense >= 100, qPrintable(QString::number(dense)));
}

// A picture drawn twice is stored once, under one id; a picture that
// differs in anything its file holds (a pixel, its density, a text, a
// colour of its table) is stored on its own, and each id's file shows its
// own picture.
void TstSampleBank::aPictureIsStoredOncePerContent()
{
    QImage drawn(40, 30, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        p.fillRect(QRect(4, 4, 20, 12), QColor(0x2b, 0x79, 0xc2));
    }
    QImage indexed(16, 8, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    indexed.fill(0);
    indexed.setPixel(3, 3, 1);

    QImage pixel = drawn.copy();
    pixel.setPixel(39, 29, qRgba(0, 0, 0, 255));
    QImage dense = drawn.copy();
    dense.setDevicePixelRatio(2);
    QImage named = drawn.copy();
    named.setText(QStringLiteral("Comment"), QStringLiteral("a"));
    QImage recoloured = indexed.copy();
    recoloured.setColor(1, qRgb(200, 0, 0));

    samplebank::BankBuilder b;
    const QString first = b.pictureId(drawn);
    const QString again = b.pictureId(drawn.copy());
    QCOMPARE(again, first);
    const QString indexedId = b.pictureId(indexed);
    struct
    {
        const char *change;
        QImage image;
        QString sameAs; // empty: stored on its own
    } rows[] = {
        {"the same pixels drawn again", drawn.copy(), first},
        {"one pixel", pixel, {}},
        {"the density", dense, {}},
        {"a text", named, {}},
        {"the same indices and colours", indexed.copy(), indexedId},
        {"a colour of the table", recoloured, {}},
    };
    QSet<QString> ids = {first, indexedId};
    for (const auto &row : rows) {
        const QString id = b.pictureId(row.image);
        if (!row.sameAs.isEmpty()) {
            QVERIFY2(id == row.sameAs, row.change);
            continue;
        }
        QVERIFY2(!ids.contains(id), row.change);
        ids.insert(id);
        QImage stored;
        QVERIFY2(stored.loadFromData(b.pictures().value(id), "PNG"), row.change);
        QVERIFY2(stored.convertToFormat(QImage::Format_ARGB32) ==
                     row.image.convertToFormat(QImage::Format_ARGB32),
                 row.change);
        const QString density = row.image.devicePixelRatio() == 1
                                    ? QString()
                                    : QString::number(row.image.devicePixelRatio());
        QVERIFY2(stored.text(QLatin1String(picturefile::DensityKey)) == density, row.change);
        for (const QString &key : row.image.textKeys())
            QVERIFY2(stored.text(key) == row.image.text(key), row.change);
    }
    QCOMPARE(b.pictures().size(), ids.size());
}

// Every caption a ribbon strip draws fits its button whole: each of its
// lines lies inside the button (a caption running past the edge is cut off
// mid-character by its neighbours), and together they show the button's
// whole name, never a part of it, which reads as another word ("格" for
// 格式刷). A button too narrow for any setting of its name shows a pictogram
// and no caption; a gallery cell's sample ("Abc") is no part of its name.
void TstSampleBank::ribbonCaptionsFitTheirButtons()
{
    using namespace samplebank;
    QStringList wrong;
    int checked = 0;
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}) {
        QHash<int, QList<art::CaptionLine>> linesOf;
        for (const art::CaptionLine &l : art::ribbonCaptionLines(tab))
            linesOf[l.toolId] << l;
        for (const layoutsource::HotSpot &h : art::ribbonButtons(tab)) {
            const QRectF button(h.twips.left() / 15.0, h.twips.top() / 15.0, h.twips.width() / 15.0,
                                h.twips.height() / 15.0);
            const int toolId = tab * 100 + h.index;
            const QList<art::CaptionLine> lines = linesOf.value(toolId);
            if (button.isEmpty() || lines.isEmpty())
                continue;
            ++checked;
            const QString name = art::toolLabel(toolId).remove(' ');
            QStringList texts;
            bool inside = true;
            for (const art::CaptionLine &l : lines) {
                texts << l.text;
                inside = inside && button.adjusted(-0.5, -0.5, 0.5, 0.5).contains(l.rect);
            }
            const QString shown = texts.join(QString()).remove(' ');
            if (!inside || (shown != name && name.contains(shown)))
                wrong << QString("%1 %2 shown as \"%3\"%4")
                             .arg(toolId)
                             .arg(art::toolLabel(toolId), texts.join('/'),
                                  inside ? QString() : QString(" past its button's edges"));
        }
    }
    QVERIFY(checked > 100);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// A box on the ribbon shows the setting the candidate picks whole: the 动画
// tab's 开始 shows each start of its list to its last character (a value
// cut short at the box's arrow reads as another word), so a screen showing
// it differs from one showing it a character short.
void TstSampleBank::ribbonBoxesShowTheirWholeValue()
{
    using namespace samplebank;
    for (const QString &start : {QStringLiteral("单击时"), QStringLiteral("与上一动画同时"),
                                 QStringLiteral("上一动画之后")}) {
        Scene whole = kit::onTab(kit::base(), kit::AnimationsTab);
        whole.animationStart = start;
        Scene cut = whole;
        cut.animationStart = start.chopped(1);
        QVERIFY2(art::screen(whole) != art::screen(cut),
                 qPrintable(start + QStringLiteral(" shows as ") + cut.animationStart));
    }
}

// Pointing at a gallery cell lights it and keeps showing it: where the
// strip fills most of a button with its face (a theme, an effect, a
// style: the pixels far from the background), its lit picture shows most
// of the same, so the cell the pointer rests on never goes blank. A lit
// cell may brighten a little, and thin strokes smoothed against the lit
// fill may differ.
void TstSampleBank::hoverPicturesShowTheirButton()
{
    using namespace samplebank;
    auto distance = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
    };
    QStringList wrong;
    int checked = 0;
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}) {
        const QImage strip = art::ribbonStrip(tab);
        for (const layoutsource::HotSpot &h : art::ribbonButtons(tab)) {
            if (h.index > 60 || h.twips.width() <= 0 || h.twips.height() <= 0)
                continue;
            const QRect button(h.twips.left() / 15, h.twips.top() / 15, h.twips.width() / 15,
                               h.twips.height() / 15);
            const QRgb back = strip.pixel(button.topLeft());
            {
                const QImage lit = art::hotSpotPicture(tab, h.index, false);
                if (lit.size() != button.size())
                    continue; // a split button's half shows the whole button
                int face = 0;
                int kept = 0;
                for (int y = 2; y < button.height() - 2; ++y)
                    for (int x = 2; x < button.width() - 2; ++x) {
                        const QRgb drawn = strip.pixel(button.topLeft() + QPoint(x, y));
                        if (distance(drawn, back) <= 96)
                            continue;
                        ++face;
                        kept += distance(lit.pixel(x, y), drawn) <= 64;
                    }
                if (face * 3 < button.width() * button.height())
                    continue;
                ++checked;
                if (kept * 2 < face)
                    wrong << QString("tab %1 hot spot %2 (%3 of %4)")
                                 .arg(tab)
                                 .arg(h.index)
                                 .arg(kept)
                                 .arg(face);
            }
        }
    }
    QVERIFY(checked >= 10);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// The soft-edge sizes' pictograms show each size: the larger the size, the
// less of the disc keeps its full colour, and "无柔化边缘" keeps the most. A
// pictogram made of the caption's first character would show "1" for both
// "1 磅" and "10 磅".
void TstSampleBank::softEdgeIconsShowTheirSize()
{
    using namespace samplebank;
    for (int key : {15305, 113105}) {
        QVERIFY(names::listCount(key, true) >= 7);
        QStringList captions;
        for (int i = 0; i < names::listCount(key, true); ++i)
            captions << names::listText(key, true, i);
        QCOMPARE(captions.first(), QStringLiteral("无柔化边缘"));
        // the disc's solid part: pixels of (nearly) the fullest colour any of
        // the pictograms shows
        QList<QImage> icons;
        int fullest = 0;
        for (const QString &caption : captions) {
            icons << art::entryIcon(caption, key, 18).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 18; ++x)
                    if (qAlpha(icons.last().pixel(x, y)) == 255)
                        fullest = std::max(fullest, QColor(icons.last().pixel(x, y)).saturation());
        }
        QVERIFY(fullest > 100);
        int previous = std::numeric_limits<int>::max();
        for (int i = 0; i < captions.size(); ++i) {
            int solid = 0;
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 18; ++x)
                    solid += QColor(icons[i].pixel(x, y)).saturation() >= fullest - 10;
            QVERIFY2(solid < previous, qPrintable(QString("%1: %2 (%3 solid pixels after %4)")
                                                      .arg(key)
                                                      .arg(captions[i])
                                                      .arg(solid)
                                                      .arg(previous)));
            previous = solid;
        }
    }
}

// A title set in 黑体 or 楷体 is drawn in a face of that kind (not the
// theme's face made bold or slanted, which reads as Ctrl+B or italics); the
// theme's own face is a 宋体. Each face is installed, and a missing one is
// named with its package rather than standing in another.
void TstSampleBank::bodyTextFillsOneColumnBeforeTheNext()
{
    // Text in columns fills the first down to the placeholder's foot and
    // goes on at the top of the next; a text that fits stays in the first.
    using namespace samplebank;
    Scene s;
    s.body = QStringLiteral("甲一|乙二|丙三|丁四|戊五|己六").split(u'|');
    const QRect box = geo::bodyBox();
    const auto at = [&s](const char *line) { return geo::bodyText(s, QString::fromUtf8(line)); };
    const QRect first = at("甲一");
    const QRect lastInOne = at("己六");
    s.bodyColumns = 2;
    QCOMPARE(at("甲一"), first);
    QVERIFY(at("戊五").bottom() <= box.bottom());
    QCOMPARE(at("戊五").left(), first.left());
    // the sixth line no longer fits under the fifth: the second column's top
    QVERIFY(lastInOne.bottom() > box.bottom());
    QCOMPARE(at("己六").top(), first.top());
    QVERIFY(at("己六").left() >= box.center().x());
    s.body = s.body.mid(0, 3);
    QCOMPARE(at("丙三").left(), first.left());
}

void TstSampleBank::slideTextIsDrawnInTheFaceChosen()
{
    using namespace samplebank;
    struct
    {
        const char *kind;
        bool bold;
        const char *family;
    } rows[] = {
        {"", false, "AR PL UMing CN"},        // the theme's own face
        {"", true, "AR PL UMing CN"},         // Ctrl+B
        {"黑体", false, "WenQuanYi Zen Hei"}, // a black face, not a bold one
        {"楷体", false, "AR PL UKai CN"},     // a script face, not a slant
    };
    for (const auto &row : rows) {
        Scene s;
        s.title = QStringLiteral("年度工作汇报");
        s.titleFont = QString::fromUtf8(row.kind);
        s.titleBold = row.bold;
        const QFontInfo face(art::titleFont(s));
        QCOMPARE(face.family(), QString::fromUtf8(row.family));
        QCOMPARE(face.bold(), row.bold);
        QVERIFY(!face.italic());
    }
    QVERIFY(art::missingFaces(QFontDatabase::families()).isEmpty());
    // each face, missing alone, is named with its package
    const struct
    {
        const char *family;
        const char *package;
    } needed[] = {
        {"WenQuanYi Micro Hei", "fonts-wqy-microhei"},
        {"AR PL UMing CN", "fonts-arphic-uming"},
        {"WenQuanYi Zen Hei", "fonts-wqy-zenhei"},
        {"AR PL UKai CN", "fonts-arphic-ukai"},
    };
    for (const auto &face : needed) {
        QStringList installed = QFontDatabase::families();
        installed.removeAll(QString::fromUtf8(face.family));
        const QStringList missing = art::missingFaces(installed);
        QCOMPARE(missing.size(), 1);
        QVERIFY2(missing[0].contains(face.family) && missing[0].contains(face.package),
                 qPrintable(missing[0]));
    }
    // font families match whatever their case
    QStringList lower;
    for (const QString &family : QFontDatabase::families())
        lower << family.toLower();
    QVERIFY(art::missingFaces(lower).isEmpty());
}

// A group's caption stands under its own buttons only: every button of a
// tab lies in the span drawn for its group, the group's caption is drawn
// within that span, and no two groups' spans overlap.
void TstSampleBank::ribbonButtonsStandInTheirGroups()
{
    using namespace samplebank;
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}) {
        const QList<art::GroupSpan> spans = art::ribbonGroups(tab);
        QHash<QString, art::GroupSpan> byName;
        for (const art::GroupSpan &s : spans) {
            QVERIFY2(!byName.contains(s.name),
                     qPrintable(QString("tab %1: two groups %2").arg(tab).arg(s.name)));
            byName.insert(s.name, s);
            QVERIFY2(
                s.caption.left() >= s.left - 0.5 && s.caption.right() <= s.right + 0.5,
                qPrintable(
                    QString("tab %1: caption %2 wider than its buttons").arg(tab).arg(s.name)));
        }
        for (int g = 1; g < spans.size(); ++g)
            QVERIFY2(spans[g - 1].right <= spans[g].left + 0.5,
                     qPrintable(QString("tab %1: %2 overlaps %3")
                                    .arg(tab)
                                    .arg(spans[g - 1].name, spans[g].name)));
        QHash<int, QString> groupOf;
        for (const names::Group &g : names::groups(tab))
            for (int index : g.members) {
                QVERIFY2(
                    !groupOf.contains(index),
                    qPrintable(QString("tab %1: hot spot %2 in two groups").arg(tab).arg(index)));
                groupOf.insert(index, g.caption);
            }
        QSet<int> drawn;
        for (const layoutsource::HotSpot &h : art::ribbonButtons(tab)) {
            if (h.twips.width() <= 0)
                continue;
            drawn.insert(h.index);
            const QString where = QString("tab %1 hot spot %2 (%3)")
                                      .arg(tab)
                                      .arg(h.index)
                                      .arg(art::toolLabel(tab * 100 + h.index));
            QVERIFY2(groupOf.contains(h.index), qPrintable(where + " stands in no group"));
            const art::GroupSpan span = byName.value(groupOf.value(h.index));
            const QRectF r(h.twips.left() / 15.0, h.twips.top() / 15.0, h.twips.width() / 15.0,
                           h.twips.height() / 15.0);
            QVERIFY2(r.left() >= span.left && r.right() <= span.right,
                     qPrintable(where + " lies outside the span of " + groupOf.value(h.index)));
        }
        // A tab is drawn with all its groups, each with every button it holds;
        // a main tab holds several, as the editor's do.
        if (tab <= 8)
            QVERIFY2(spans.size() >= 3,
                     qPrintable(QString("tab %1: %2 groups drawn").arg(tab).arg(spans.size())));
        for (auto it = groupOf.constBegin(); it != groupOf.constEnd(); ++it) {
            QVERIFY2(byName.contains(it.value()),
                     qPrintable(QString("tab %1: group %2 is not drawn").arg(tab).arg(it.value())));
            QVERIFY2(drawn.contains(it.key()),
                     qPrintable(QString("tab %1: hot spot %2 (%3) of group %4 is not drawn")
                                    .arg(tab)
                                    .arg(it.key())
                                    .arg(art::toolLabel(tab * 100 + it.key()), it.value())));
        }
    }
}

// A caption under or beside a button, and a group's name, stays inside its
// group's separators; a caption set on two lines breaks between words: no
// line holds a lone Chinese character, and no word of the list below is cut.
void TstSampleBank::ribbonCaptionsBreakBetweenWordsInsideTheirGroups()
{
    using namespace samplebank;
    const QStringList words = {"同义词库", "幻灯片", "文本框", "艺术字", "超链接", "格式刷",
                               "批注",     "图片",   "查找",   "移动",   "动画",   "切换"};
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}) {
        QHash<QString, art::GroupSpan> byName;
        for (const art::GroupSpan &g : art::ribbonGroups(tab))
            byName.insert(g.name, g);
        QHash<int, QString> groupOf;
        for (const names::Group &g : names::groups(tab))
            for (int index : g.members)
                groupOf.insert(tab * 100 + index, g.caption);
        QMap<int, QStringList> linesOf;
        for (const art::CaptionLine &l : art::ribbonCaptionLines(tab)) {
            if (!l.toolId && l.group.isEmpty())
                continue; // the window's own corner (the help button)
            const QString group = l.toolId ? groupOf.value(l.toolId) : l.group;
            const QString where =
                QString("tab %1 %2 \"%3\" in group %4").arg(tab).arg(l.toolId).arg(l.text, group);
            QVERIFY2(byName.contains(group), qPrintable(where + ": no such group"));
            const art::GroupSpan g = byName.value(group);
            QVERIFY2(l.rect.left() >= g.borderLeft + 1 && l.rect.right() <= g.borderRight - 1,
                     qPrintable(where + QString(": drawn from %1 to %2, its group from %3 to %4")
                                            .arg(l.rect.left())
                                            .arg(l.rect.right())
                                            .arg(g.borderLeft)
                                            .arg(g.borderRight)));
            if (l.toolId)
                linesOf[l.toolId] << l.text;
        }
        for (auto it = linesOf.cbegin(); it != linesOf.cend(); ++it) {
            const QStringList &lines = it.value();
            if (lines.size() < 2)
                continue;
            const QString caption = art::toolLabel(it.key());
            const QString where =
                QString("tool %1 \"%2\" set as %3").arg(it.key()).arg(caption, lines.join('/'));
            QCOMPARE(lines.join(QString()).remove(' '), QString(caption).remove(' '));
            for (const QString &line : lines)
                QVERIFY2(!(line.size() == 1 && line[0].unicode() >= 0x2e80),
                         qPrintable(where + ": a lone character on a line"));
            for (const QString &w : words) {
                const qsizetype at = caption.indexOf(w);
                if (at < 0)
                    continue;
                qsizetype end = 0;
                for (int i = 0; i + 1 < lines.size(); ++i) {
                    end += lines[i].size();
                    QVERIFY2(end <= at || end >= at + w.size(),
                             qPrintable(where + ": breaks inside " + w));
                }
            }
        }
    }
}

namespace {

// The share of each cell of a grid over a slide picture that is in a
// strong colour (the objects on a slide: pictures, shapes, tables), rather
// than text, white, grey or a pale tint.
QList<double> colouredCells(const QImage &slide, int columns, int rows)
{
    QList<double> cells(columns * rows, 0.0);
    QList<int> counts(columns * rows, 0);
    for (int y = 0; y < slide.height(); ++y)
        for (int x = 0; x < slide.width(); ++x) {
            const int i = (y * rows / slide.height()) * columns + x * columns / slide.width();
            const QColor c = slide.pixelColor(x, y);
            ++counts[i];
            if (c.hsvSaturationF() >= 0.35 && c.valueF() >= 0.5)
                cells[i] += 1;
        }
    for (int i = 0; i < cells.size(); ++i)
        cells[i] /= std::max(1, counts[i]);
    return cells;
}

} // namespace

// The status bar's view buttons stand under every editing view, the slide
// sorter's included; a slide show covers the whole window.
void TstSampleBank::statusBarKeepsItsViewButtonsInEveryView()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const QStringList views = {QStringLiteral("普通"), QStringLiteral("浏览"),
                               QStringLiteral("阅读"), QStringLiteral("放映")};
    int sorter = 0;
    int normal = 0;
    for (auto it = b.pictures().constBegin(); it != b.pictures().constEnd(); ++it) {
        const Scene *scene = b.scene(it.key());
        if (!scene || scene->slideShow)
            continue;
        ++(scene->sorterView ? sorter : normal);
        const QStringList captions = b.captions(it.key());
        for (const QString &view : views)
            QVERIFY2(captions.contains(view),
                     qPrintable(QString("screen %1 (%2): no view button %3")
                                    .arg(it.key(), scene->sorterView ? "slide sorter" : "normal")
                                    .arg(view)));
    }
    QVERIFY(sorter > 0 && normal > 0);
}

// The status bar shows the view in use pressed, as the editor does: 普通
// in the normal view, 浏览 in the slide sorter, 阅读 in the reading view,
// and no other.
void TstSampleBank::statusBarPressesTheViewInUse()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    int screens = 0;
    for (auto it = b.pictures().constBegin(); it != b.pictures().constEnd(); ++it) {
        const Scene *scene = b.scene(it.key());
        if (!scene || scene->slideShow)
            continue;
        ++screens;
        const QImage image = picture(data(it.key()));
        // the ground of the bar right of the zoom, and of each button inside
        // its frame, off its caption
        const QRect zoom = geo::viewButton(3).translated(geo::viewButton(3).width() + 60, 0);
        const QRgb bar = image.pixel(zoom.left(), zoom.top() + 2);
        for (int i = 0; i < 4; ++i) {
            const QRect button = geo::viewButton(i);
            const bool pressed = image.pixel(button.left() + 2, button.top() + 2) != bar;
            const int inUse = scene->sorterView ? 1 : scene->readingView ? 2 : 0;
            QVERIFY2(pressed == (i == inUse),
                     qPrintable(QString("screen %1 (view %2): view button %3 %4")
                                    .arg(it.key())
                                    .arg(inUse)
                                    .arg(i)
                                    .arg(pressed ? "pressed" : "not pressed")));
        }
    }
    QVERIFY(screens > 50);
}

// The thumbnail of the slide being edited shows what the canvas shows:
// the objects on the slide, the pictures a step lays over the canvas as
// pictures of their own (the one it lets the candidate drag, one to click
// standing on the slide) among them. Compared as the share of strong
// colour in each cell of a grid over either.
void TstSampleBank::thumbnailsShowWhatTheirSlideShows()
{
    using namespace samplebank;
    const QColor accent(0xb8, 0x47, 0x2a); // the current thumbnail's frame
    int compared = 0;
    int withDrag = 0;
    int withPicture = 0;
    QSet<QString> seen;
    QString shown[5]; // the overlay pictures 1 to 4 the last step showed
    for (const QString &r : m_records) {
        const QString screenId = Mid(r, 12, 6);
        const RecordBuilder record = RecordBuilder::fromText(r);
        const QString dragged = record.imageId(5);
        const bool drags = !dragged.isEmpty() && ValInt(dragged) != 0;
        // Overlay pictures 1 to 4 that stand wholly on the slide are objects
        // of it (a dialog reaches beyond it); "888888" keeps the picture of
        // the step before.
        QList<QPair<QPoint, QString>> onSlide;
        for (int k = 1; k <= 4; ++k) {
            QString id = record.imageId(k);
            if (id == "888888")
                id = shown[k];
            shown[k] = id.isEmpty() || ValInt(id) == 0 ? QString() : id;
            if (shown[k].isEmpty())
                continue;
            const QPoint at = record.imagePos(k) / 15;
            if (geo::slide().contains(QRect(at, picture(data(id)).size())))
                onSlide.append({at, id});
        }
        QString key = screenId + (drags ? dragged : QString());
        for (const auto &o : onSlide)
            key += o.second;
        if (screenId == "000000" || screenId == "888888" || seen.contains(key))
            continue;
        seen.insert(key);
        QImage window = picture(data(screenId));
        // the framed thumbnail: of several selected, the slide the pane shows
        const Scene *shownScene = builtBank().scene(screenId);
        QRect thumb;
        for (int count = 4; count <= 8 && thumb.isNull(); ++count)
            for (int i = 1; i <= count; ++i) {
                const QRect t = geo::thumbnail(i, count);
                if (window.pixelColor(t.left() - 1, t.center().y()) == accent &&
                    window.pixelColor(t.center().x(), t.top() - 1) == accent &&
                    (!shownScene || shownScene->currentSlide == i)) {
                    thumb = t;
                    break;
                }
            }
        if (thumb.isNull())
            continue; // no thumbnail pane: a slide show, the sorter
        if (drags) {
            ++withDrag;
            QPainter p(&window);
            p.drawImage(record.imagePos(5) / 15, picture(data(dragged)));
        }
        for (const auto &o : onSlide) {
            ++withPicture;
            QPainter p(&window);
            p.drawImage(o.first, picture(data(o.second)));
        }
        const QList<double> canvas = colouredCells(window.copy(geo::slide()), 16, 9);
        const QList<double> mini = colouredCells(window.copy(thumb), 16, 9);
        // a menu drawn open stands over the window, not on the slide
        QList<QRect> over;
        if (const Scene *scene = builtBank().scene(screenId))
            for (const Mark &m : scene->marks)
                if (m.kind == Mark::Menu)
                    over << m.px;
        const auto covered = [&over](int i) {
            const QRect s = geo::slide();
            const QRect cell(s.left() + (i % 16) * s.width() / 16,
                             s.top() + (i / 16) * s.height() / 9, s.width() / 16 + 1,
                             s.height() / 9 + 1);
            return std::any_of(over.begin(), over.end(),
                               [&cell](const QRect &m) { return m.intersects(cell); });
        };
        ++compared;
        for (int i = 0; i < canvas.size(); ++i)
            QVERIFY2(covered(i) || std::abs(canvas[i] - mini[i]) < 0.4,
                     qPrintable(QString("screen %1%2: cell %3,%4 %5 on the canvas, %6 in the "
                                        "thumbnail\n%7")
                                    .arg(screenId, drags ? " with picture " + dragged : QString())
                                    .arg(i % 16)
                                    .arg(i / 16)
                                    .arg(canvas[i])
                                    .arg(mini[i])
                                    .arg(r)));
    }
    QVERIFY(compared > 100);
    QVERIFY(withDrag >= 5);
    QVERIFY(withPicture >= 1);
}

// A list that drops down from a box (a click pop-up under its second
// target) is as wide as the box; the entries of every list the bank draws
// start at one left edge, and so does the band that lights each of them.
void TstSampleBank::listsAreAsWideAsTheirBoxWithEntriesAligned()
{
    using namespace samplebank;
    using LayoutSpot = layoutsource::HotSpot;
    const QString examdata = m_bank + "/examdata/";
    int boxes = 0;
    for (const QString &r : m_records) {
        if (Mid(r, 8, 4) != "7000")
            continue;
        const RecordBuilder record = RecordBuilder::fromText(r);
        for (int column : {125, 86, 96, 167}) {
            const QString d = Mid(r, column, 10);
            if (!d.startsWith("H21") && !d.startsWith("H24"))
                continue;
            ++boxes;
            const QImage panel = picture(examdata + d.mid(1, 4) + "00.mxy");
            QVERIFY(!panel.isNull());
            QCOMPARE(panel.width(), record.secondTargetRect().width() / 15);
        }
    }
    QVERIFY(boxes > 0);

    // the first column of a row holding text (dark grey or black pixels,
    // not a coloured pictogram), or -1
    auto firstInk = [](const QImage &image, const QRect &band) {
        for (int x = std::max(0, band.left()); x <= std::min(image.width() - 1, band.right()); ++x)
            for (int y = std::max(0, band.top() + 2);
                 y <= std::min(image.height() - 1, band.bottom() - 2); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c.valueF() < 0.3 && c.hsvSaturationF() < 0.25)
                    return x;
            }
        return -1;
    };
    const QColor hover(0xfc, 0xe4, 0xc8);
    int lists = 0;
    auto checkPanel = [&](const QString &name, const QList<LayoutSpot> &items, bool ownHovers) {
        const QImage panel = picture(examdata + name + "00.mxy");
        if (panel.isNull())
            return;
        // the list entries (wide rows) that stand in one column
        QList<LayoutSpot> rows;
        for (const LayoutSpot &h : items)
            if (h.twips.width() >= 2 * h.twips.height() && h.twips.left() >= 0 &&
                h.twips.top() >= 0 && h.twips.width() > 0 && h.twips.top() / 15 < panel.height())
                rows << h;
        if (rows.size() < 2)
            return;
        int maxLeft = 0, minRight = 1 << 30;
        for (const LayoutSpot &h : rows) {
            maxLeft = std::max(maxLeft, h.twips.left());
            minRight = std::min(minRight, h.twips.right());
        }
        if (maxLeft >= minRight)
            return; // more than one column
        ++lists;
        QList<int> inks;
        QList<int> bands;
        for (const LayoutSpot &h : rows) {
            const QRect band(h.twips.left() / 15, h.twips.top() / 15, h.twips.width() / 15,
                             h.twips.height() / 15);
            const int ink = firstInk(panel, band);
            if (ink >= 0)
                inks << ink;
            const QImage lit = ownHovers && h.index <= 99
                                   ? picture(examdata + name +
                                             QString("%1").arg(h.index, 2, 10, QChar('0')) + ".mxy")
                                   : QImage();
            if (!lit.isNull() && lit.height() == band.height() + (h.twips.height() % 15 ? 1 : 0)) {
                for (int x = 0; x < lit.width(); ++x)
                    if (lit.pixelColor(x, lit.height() / 2) == hover) {
                        bands << band.left() + x;
                        break;
                    }
            }
        }
        // what the entries of the column start at lies within `slack` pixels
        const auto within = [&name](const QList<int> &starts, int slack, const char *what) {
            if (starts.isEmpty())
                return true;
            const auto [low, high] = std::minmax_element(starts.begin(), starts.end());
            if (*high - *low <= slack)
                return true;
            qWarning("panel %s: %s start from %d to %d", qPrintable(name), what, *low, *high);
            return false;
        };
        QVERIFY(within(inks, 4, "entries"));
        QVERIFY(within(bands, 1, "lit bands"));
    };
    for (int key : layoutsource::level1Keys()) {
        checkPanel(QString("%1").arg(key, 4, 10, QChar('0')), layoutsource::level1Items(key),
                   !art::previewsEntries(key));
        if (QTest::currentTestFailed())
            return;
    }
    for (int key : layoutsource::level2Keys()) {
        checkPanel(QString("%1").arg(key, 6, 10, QChar('0')), layoutsource::level2Items(key), true);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(lists > 10);
}

// The syllabus names the bank's units as the home page shows them: their
// number, and each by its title.
void TstSampleBank::syllabusNamesTheBanksUnits()
{
    QFile f(m_bank + "/ver.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QStringList units;
    const QList<QByteArray> raw = f.readAll().split('\n');
    for (int i = 4; i < raw.size(); ++i) {
        const QString title = infocode::decodeLine(raw[i].trimmed());
        if (title.isEmpty())
            break;
        units << title;
    }
    QCOMPARE(units.size(), samplebank::UnitCount);
    QFile page(data("l38182"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = gbk::decode(page.readAll());
    // Counts in Chinese numerals: the tens by 十 after their digit (none
    // for one ten), the units' digit after it (none for a round ten).
    const auto numeral = [](int n) {
        const QString digits = "零一二三四五六七八九";
        if (n < 10)
            return QString(digits[n]);
        return (n / 10 > 1 ? QString(digits[n / 10]) : QString()) + "十" +
               (n % 10 ? QString(digits[n % 10]) : QString());
    };
    for (const auto &[n, text] : {std::pair{3, "三"}, {10, "十"}, {11, "十一"}, {20, "二十"},
                                  {47, "四十七"}})
        QCOMPARE(numeral(n), QString(text));
    QVERIFY2(html.contains(QString("分为%1个单元").arg(numeral(int(units.size())))),
             qPrintable(html));
    static const QRegularExpression counted("分为([^个]+)个单元");
    QCOMPARE(html.count(counted), 1);
    static const QRegularExpression item("<li>([^<：]+)：");
    QStringList listed;
    for (auto it = item.globalMatch(html); it.hasNext();)
        listed << it.next().captured(1);
    QCOMPARE(listed, units);
}

namespace {

// The editor's messages under its own name that ask before they act, by the
// words of their question: their buttons, the first the default one. Every
// other message under its name reports what was done, with 确定 alone.
QStringList buttonsOfTheEditorsQuestion(const samplebank::art::Dialog &d)
{
    static const QList<std::pair<QString, QStringList>> questions = {
        {QStringLiteral("是否保留新的幻灯片计时"), {QStringLiteral("是"), QStringLiteral("否")}},
        {QStringLiteral("是否保留墨迹注释"), {QStringLiteral("保留"), QStringLiteral("放弃")}},
        // a smaller slide: its content made as large as it goes, or fitted
        {QStringLiteral("是要最大化内容大小"),
         {QStringLiteral("最大化"), QStringLiteral("确保适合"), QStringLiteral("取消")}},
    };
    if (d.title != samplebank::art::editorName())
        return {};
    for (const samplebank::Mark &m : d.marks)
        for (const auto &[asked, buttons] : questions)
            if (m.kind == samplebank::Mark::Label && m.text.contains(asked))
                return buttons;
    return {};
}

// A name as a candidate reads it: without the marks around it (a tick box,
// a bullet, "...", a colon, an arrow).
QString plainName(QString s)
{
    s = s.trimmed();
    for (const QString &lead :
         {QString("□"), QString("☑"), QString("○"), QString("●"), QString("•")})
        if (s.startsWith(lead))
            s = s.mid(lead.size()).trimmed();
    for (bool again = true; again;) {
        again = false;
        for (const QString &tail : {QString("..."), QString("…"), QString("："), QString(":"),
                                    QString("▸"), QString("▾")})
            if (s.endsWith(tail)) {
                s.chop(tail.size());
                s = s.trimmed();
                again = true;
            }
    }
    return s;
}

QStringList quotedNames(const QString &text)
{
    static const QRegularExpression quoted(QStringLiteral("“([^”]+)”"));
    QStringList out;
    for (auto it = quoted.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

} // namespace

// A task or a hint that names a button, an entry or a tab in quotation marks
// teaches its place: the step that uses the name shows it, drawn with that
// caption, on its screen, its ribbon strip, the drop-downs and menus it
// opens or the dialog it shows. A task's names may stand on any of its
// steps. Texts to type are no names.
void TstSampleBank::quotedNamesAreDrawnWhereUsed()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const QStringList menu = menuFileLines();
    auto stepText = [&b](int line) {
        return line >= 1 && line <= b.stepTexts().size() ? b.stepTexts()[line - 1] : QString();
    };
    QHash<QString, QSet<QString>> panels; // captions of a drop-down by "1:key" or "2:key"
    auto panel = [&panels](int key, bool subMenu) {
        const QString id = QString("%1:%2").arg(subMenu ? 2 : 1).arg(key);
        if (!panels.contains(id)) {
            QStringList c;
            if (subMenu)
                art::level2Panel(key, layoutsource::level2Items(key), &c);
            else
                art::level1Panel(key, layoutsource::level1Items(key), &c);
            panels.insert(id, QSet<QString>(c.begin(), c.end()));
        }
        return panels.value(id);
    };
    int names = 0;
    QStringList missing;
    for (const BankQuestion &q : b.questions()) {
        const QString code = QString("u%1 %2").arg(q.unit).arg(q.family);
        QSet<QString> typed;
        QList<QSet<QString>> shown;
        for (const QString &line : q.records) {
            const RecordBuilder r = RecordBuilder::fromText(line);
            const QString action = r.actionCode();
            if (action.startsWith("002")) {
                // a box that splits alternatives takes one of them, the
                // second box ("0021") the whole text
                for (int column : {106, 109, 122}) {
                    const QString text = stepText(ValInt(Mid(line, column, 3)));
                    typed << text;
                    for (const QString &t : text.split('|'))
                        typed << t;
                }
            }
            QStringList drawn = b.captions(r.screenId());
            // a list step's entries stand in the window's own list
            if (action.startsWith('L'))
                drawn += stepText(ValInt(action.mid(1))).split('|');
            for (int k = 1; k <= 6; ++k)
                drawn += b.captions(r.imageId(k));
            const QString ribbon = r.ribbonField();
            if (ribbon[0] == 'A' || ribbon[0] == 'B') {
                QStringList strip;
                art::ribbonStrip(ValInt(ribbon.mid(1)) + (ribbon[0] == 'B' ? 10 : 0), &strip);
                drawn += strip;
            }
            for (int slot = 1; slot <= 4; ++slot) {
                const QString d = r.descriptorAt(slot);
                if (!d.startsWith('H') && !d.startsWith('D'))
                    continue;
                const int tool = ValInt(d.mid(1, 4));
                const int item1 = ValInt(d.mid(5, 2));
                if (item1 > 0)
                    drawn += panel(tool, false).values();
                if (ValInt(d.mid(7, 2)) > 0)
                    drawn += panel(tool * 100 + item1, true).values();
                // A "D" pick in column 96 also names the open hot spot (a
                // fixed one, or one of the tab shown) and its item.
                if (slot == 3 && d.startsWith('D') && ValInt(d.mid(3, 2)) > 0) {
                    const int index = ValInt(d.mid(1, 2));
                    const int tab = ValInt(ribbon.mid(1)) + (ribbon[0] == 'B' ? 10 : 0);
                    drawn += panel(index > 60 ? index : tab * 100 + index, false).values();
                }
            }
            // the context menu the step opens, from the menu file
            int menuCode = ValInt(action);
            if (line[85] == 'R')
                menuCode = Mid(line, 86, 2) == "RA" ? 6000 + ValInt(Mid(line, 88, 3))
                                                    : ValInt(Mid(line, 87, 4));
            if (menuCode >= 3000 && menuCode <= 6999 && (menuCode <= 6000 || line[85] == 'R')) {
                const int base = (menuCode / 1000 - 3) * 135 + ((menuCode / 100) % 10 - 1) * 15;
                for (int i = base; i < base + 15; ++i)
                    drawn += menu.value(i).split('|');
            }
            QSet<QString> plain;
            // a dialog's label may end in its access key, "(G)", which a
            // task leaves out
            static const QRegularExpression accessKey(QStringLiteral("\\([A-Z]\\)$"));
            for (const QString &c : drawn)
                for (const QString &l : c.split('\n')) {
                    plain << plainName(l);
                    plain << plainName(plainName(l).remove(accessKey));
                }
            shown << plain;
        }
        QSet<QString> all;
        for (const QSet<QString> &s : shown)
            all += s;
        for (const QString &name : quotedNames(q.task)) {
            if (typed.contains(name))
                continue;
            ++names;
            if (!all.contains(plainName(name)))
                missing << QString("%1: task names “%2”, which no step shows: %3")
                               .arg(code, name, q.task);
        }
        for (int i = 0; i < q.records.size(); ++i) {
            const QString hint = stepText(ValInt(Mid(q.records[i], 122, 3)));
            for (const QString &name : quotedNames(hint)) {
                if (typed.contains(name))
                    continue;
                ++names;
                if (!shown[i].contains(plainName(name)))
                    missing << QString("%1 step %2: hint names “%3”, which it does not show: %4")
                                   .arg(code)
                                   .arg(i + 1)
                                   .arg(name, hint);
            }
        }
    }
    QVERIFY2(listedNone(missing), "quoted names not drawn (listed above)");
    QVERIFY(names > 50);
}

// One dialog has one look wherever the bank shows it: the same size and
// place on the screen and the same tabs, and each of its labels, boxes and
// buttons where every other picture of it with the same tab in front has
// them, whatever state a step shows them in (a value in a box, a tick, a
// message, a list dropped down under its box).
void TstSampleBank::oneDialogHasOneLook()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const auto at = placeOf;
    struct Look
    {
        QString where;
        QString look;
    };
    QHash<QString, Look> dialogs; // by title
    QHash<QString, Look> pages;   // by title and tab in front
    QStringList wrong;
    int shown = 0;
    forEveryDialog(b, [&](const QString &where, QPoint placed, const art::Dialog &d) {
        ++shown;
        const QString place = at(QRect(placed, d.size)) + " tabs " + d.tabs.join('|');
        QStringList controls{d.foot.join('|') + " at the foot"};
        for (const Mark &m : d.marks) {
            // a label names a control ("字号：", "☑ 锁定纵横比"); any
            // other text (a message, a value) may change in its place
            const bool names = m.text.contains(u'：') ||
                               (!m.text.isEmpty() && QStringLiteral("□☑○●").contains(m.text[0]));
            if (m.kind == Mark::Label)
                controls << (names ? plainName(m.text.section(u'：', 0, 0))
                                   : QStringLiteral("text")) +
                                " at " + at(m.px);
            else if (m.kind == Mark::Box)
                controls << "box at " + at(m.px);
            else if (m.kind == Mark::Button)
                controls << m.text + " at " + at(m.px);
        }
        controls.sort();
        const auto compare = [&wrong](QHash<QString, Look> &seen, const QString &key,
                                      const Look &look) {
            const auto it = seen.constFind(key);
            if (it == seen.constEnd())
                seen.insert(key, look);
            else if (it->look != look.look)
                wrong << QString("%1 on %2: %3\n    on %4: %5")
                             .arg(key, look.where, look.look, it->where, it->look);
        };
        // a question of the editor's has the buttons of its answers
        const QString asked = buttonsOfTheEditorsQuestion(d).join('|');
        compare(dialogs, d.title, Look{where, place});
        compare(pages, QString("%1 (tab %2 in front)%3").arg(d.title).arg(d.front).arg(asked),
                Look{where, controls.join(", ")});
    });
    QVERIFY2(listedNone(wrong), "dialogs drawn two ways (listed above)");
    QVERIFY(shown > 10);
}

// A dialog has the editor's buttons: none that the editor's dialog of the
// same name lacks (确定 and 取消 on one the editor closes otherwise), and
// every one of the editor's that closes it. The editor's messages under its
// own name report what was done: information boxes, the sign beside the
// text and 确定 alone.
void TstSampleBank::dialogsHaveTheEditorsButtons()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    // Every button of each dialog of the editor's that the bank shows.
    const QHash<QString, QStringList> editors = {
        {"查找", {"查找下一个", "关闭", "替换"}},
        {"替换", {"查找下一个", "关闭", "替换", "全部替换"}},
        {"拼写检查", {"忽略", "全部忽略", "更改", "全部更改", "添加", "关闭"}},
        {"字体", {"确定", "取消"}},
        {"段落", {"确定", "取消"}},
        {"显示比例", {"确定", "取消"}},
        {"插入表格", {"确定", "取消"}},
        {"分栏", {"确定", "取消"}},
        {"项目符号和编号", {"确定", "取消"}},
        {"网格和参考线", {"确定", "取消"}},
        {"页眉和页脚", {"全部应用", "应用", "取消"}},
        {"另存为", {"保存", "取消"}},
        {"设置形状格式", {"关闭"}},
        {"大小和位置", {"关闭"}},
        {"设置背景格式", {"重置背景", "关闭", "全部应用"}},
        {"设置放映方式", {"确定", "取消"}},
        {"自定义放映", {"新建...", "编辑...", "删除", "复制", "放映", "关闭"}},
        {"定义自定义放映", {"添加 >>", "删除", "确定", "取消"}},
        {"打印", {"属性", "预览", "确定", "取消"}},
        {"创建讲义", {"确定", "取消"}},
        {"插入图表", {"确定", "取消"}},
        {"选择智能图形", {"确定", "取消"}},
        {"插入音频", {"插入", "取消"}},
        {"插入视频文件", {"插入", "取消"}},
        {"插入超链接", {"屏幕提示...", "书签...", "确定", "取消"}},
        {"操作设置", {"确定", "取消"}},
        {"重命名节", {"重命名", "取消"}},
        {art::editorName(), {"确定"}},
    };
    const QStringList closing = {"确定", "取消", "关闭"};
    QStringList wrong;
    int checked = 0;
    int messages = 0;
    forEveryDialog(b, [&](const QString &step, QPoint, const art::Dialog &d) {
        if (!editors.contains(d.title))
            return;
        ++checked;
        const QString where = step + ", " + d.title;
        const QStringList asked = buttonsOfTheEditorsQuestion(d);
        const QStringList &theirs = asked.isEmpty() ? editors[d.title] : asked;
        QStringList drawn = d.foot;
        bool sign = false;
        for (const Mark &m : d.marks) {
            if (m.kind == Mark::Button)
                drawn << m.text;
            sign = sign || m.kind == Mark::Information;
        }
        for (const QString &button : drawn)
            if (!theirs.contains(button))
                wrong << where + ": " + button + ", which the editor's has not";
        for (const QString &button : theirs)
            if (closing.contains(button) && !drawn.contains(button))
                wrong << where + ": no " + button;
        if (d.title == art::editorName()) {
            ++messages;
            if (!sign)
                wrong << where + ": a message without the information sign";
        }
    });
    QVERIFY2(listedNone(wrong), "dialogs drawn with buttons the editor's lack (listed above)");
    QVERIFY(checked > 10);
    QVERIFY(messages >= 2);
}

// The editor opens a dialog with tabs on its first tab: the step that
// opens one shows it so (on the tab its tab field shows, when it has one),
// and a step asks for the tab the task names.
void TstSampleBank::dialogsOpenOnTheirFirstTab()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QStringList wrong;
    int opened = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        QSet<QString> before;
        if (i > 0)
            for (const auto &picture : shownOnStep(q.records, i - 1).pictures)
                if (const art::Dialog *d = b.dialog(picture.first))
                    before << d->title;
        const StepRecord record(q.records[i]);
        const RecordBuilder r = RecordBuilder::fromText(q.records[i]);
        for (int k = 1; k <= 6; ++k) {
            const art::Dialog *d = b.dialog(r.imageId(k));
            if (!d || d->tabs.isEmpty() || before.contains(d->title))
                continue;
            ++opened;
            const int shown =
                record.hasDialogTabs() && record.dialogImage() == k ? record.shownTab() : d->front;
            if (shown != 1)
                wrong << QString("%1: %2 opens on its tab “%3”")
                             .arg(where, d->title, d->tabs.value(shown - 1));
        }
    });
    QVERIFY(opened >= 5);
    QVERIFY2(listedNone(wrong), "dialogs that open on another tab than their first (listed above)");
}

// A step that asks for a tab of a dialog first takes its click on that
// tab's page: the target lies on a box or a line the page with that tab in
// front draws, not on a blank of it (nor on another page's).
void TstSampleBank::dialogTabStepsTargetTheTabTheyAskFor()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QStringList wrong;
    int asked = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const StepRecord record(q.records[i]);
        if (!record.hasDialogTabs())
            return;
        const RecordBuilder r = RecordBuilder::fromText(q.records[i]);
        const int table = record.tabTableLetter().at(0).unicode() - u'A';
        QVERIFY2(table >= 0 && table < b.tabLines().size(), qPrintable(where));
        // tab n's picture stands at characters 10n to 10n+5 of its line
        const QString page = Mid(b.tabLines()[table], 10 * record.expectedTab(), 6);
        const art::Dialog *d = b.dialog(page);
        QVERIFY2(d, qPrintable(where + ": no page for tab " +
                               QString::number(record.expectedTab())));
        const QPoint at = r.imagePos(record.dialogImage()) / 15;
        const QPoint aim = QRect(r.targetRect().topLeft() / 15, r.targetRect().size() / 15)
                               .center() -
                           at;
        ++asked;
        const bool onIt = std::any_of(d->marks.begin(), d->marks.end(), [&](const Mark &m) {
            return (m.kind == Mark::Box || m.kind == Mark::Label) && m.px.contains(aim);
        });
        if (!onIt)
            wrong << QString("%1: its target (%2, %3 in the dialog) is on nothing of the page of "
                             "its tab “%4”")
                         .arg(where)
                         .arg(aim.x())
                         .arg(aim.y())
                         .arg(d->tabs.value(record.expectedTab() - 1));
    });
    QVERIFY(asked >= 3);
    QVERIFY2(listedNone(wrong), "dialog tab steps that target another page (listed above)");
}

namespace {

// "幻灯片 第 n 张，共 N 张" of the status bar: N, or 0 for a screen without it.
int slidesCounted(const QStringList &captions)
{
    static const QRegularExpression count(QStringLiteral("共 (\\d+) 张"));
    for (const QString &c : captions) {
        const QRegularExpressionMatch m = count.match(c);
        if (c.startsWith(QStringLiteral("幻灯片 第")) && m.hasMatch())
            return m.captured(1).toInt();
    }
    return 0;
}

} // namespace

// The last screen of a question shows what the task asked for.
void TstSampleBank::endScreensShowTheirEffect()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    // A tick does not close its dialog: a question that ticks a box ends on
    // the dialog with that box ticked (取消勾选 takes a tick off instead).
    {
        static const QRegularExpression tick(QStringLiteral("(?<!取消)勾选“([^”]+)”"));
        int ticks = 0;
        for (const BankQuestion &q : b.questions()) {
            const QRegularExpressionMatch m = tick.match(q.task);
            if (!m.hasMatch())
                continue;
            // a button named after the tick closes the dialog: the end
            // shows what it did instead
            static const QRegularExpression closed(
                QStringLiteral("勾选“[^”]+”.*单击“(确定|应用|全部应用|关闭)”"));
            if (closed.match(q.task).hasMatch())
                continue;
            ++ticks;
            bool ticked = false;
            for (const auto &picture : shownOnStep(q.records, int(q.records.size()) - 1).pictures)
                if (const art::Dialog *d = b.dialog(picture.first))
                    for (const Mark &mark : d->marks)
                        ticked = ticked || (mark.text.startsWith(QStringLiteral("☑")) &&
                                            plainName(mark.text) == m.captured(1));
            QVERIFY2(ticked, qPrintable(q.task + ": the end shows no dialog with “" +
                                        m.captured(1) + "” ticked"));
        }
        QVERIFY(ticks >= 2);
    }
    // 全部替换 reports what it did in a message of the editor's own, in
    // front of the Replace dialog, which stays open behind it.
    {
        int replaced = 0;
        for (const BankQuestion &q : b.questions()) {
            if (!q.task.contains(QStringLiteral("“全部替换”")))
                continue;
            ++replaced;
            int dialog = -1;
            int message = -1;
            const ShownOnStep end = shownOnStep(q.records, int(q.records.size()) - 1);
            for (int i = 0; i < end.pictures.size(); ++i)
                if (const art::Dialog *d = b.dialog(end.pictures[i].first)) {
                    if (d->title == QStringLiteral("替换"))
                        dialog = i;
                    else if (d->title == art::editorName())
                        message = i;
                }
            QVERIFY2(dialog >= 0 && message > dialog,
                     qPrintable(q.task + ": the end shows no message in front of the dialog"));
        }
        QVERIFY(replaced >= 1);
    }
    auto endScreen = [this](const QString &task) {
        const QStringList records = questionRecords(task);
        return records.isEmpty() ? QString() : RecordBuilder::fromText(records.last()).screenId();
    };
    // A footer applied to all ("全部应用") stands on every slide: on the
    // canvas and on each thumbnail.
    {
        const QStringList captions = b.captions(endScreen(QStringLiteral("“第一事业部”")));
        const int slides = slidesCounted(captions);
        QVERIFY(slides >= 4);
        QCOMPARE(captions.count(QStringLiteral("第一事业部")), slides + 1);
    }
    // At a zoom of 80 % the slide on the canvas is 80 % as wide, on the row
    // through the canvas's middle.
    {
        const QImage end = picture(data(endScreen(QStringLiteral("“显示比例”对话框中输入80"))));
        QVERIFY(!end.isNull());
        const QRect full = geo::slide();
        const QRgb canvas = end.pixel(full.left() - 10, full.center().y());
        int first = -1;
        int last = -1;
        for (int x = full.left() - 10; x < 1000; ++x)
            if (end.pixel(x, full.center().y()) != canvas) {
                first = first < 0 ? x : first;
                last = x;
            }
        QVERIFY2(qAbs((last - first + 1) - full.width() * 8 / 10) <= 4,
                 qPrintable(QString("the slide is %1 pixels wide").arg(last - first + 1)));
    }
    // What the questions of slides and views did, on their last screen
    // against their first: the section named stands in the pane and the one
    // deleted is gone; the slide hidden is paler in its miniature; the
    // rulers stand white over the grey canvas and the grid dots the slide.
    {
        const auto startScreen = [this](const QString &task) {
            const QStringList records = questionRecords(task);
            return records.isEmpty() ? QString()
                                     : RecordBuilder::fromText(records.first()).screenId();
        };
        const auto shownPair = [&](const QString &task) {
            return std::pair{picture(data(startScreen(task))), picture(data(endScreen(task)))};
        };
        const QString added = QStringLiteral("“销售分析”");
        QVERIFY(!b.captions(startScreen(added)).contains(QStringLiteral("销售分析")));
        QVERIFY(b.captions(endScreen(added)).contains(QStringLiteral("销售分析")));
        const QString removed = QStringLiteral("选择“删除节”");
        QVERIFY(b.captions(startScreen(removed)).contains(QStringLiteral("第二部分")));
        QVERIFY(!b.captions(endScreen(removed)).contains(QStringLiteral("第二部分")));
        // the darkest of a miniature (its title, its accent line)
        const auto lightness = [](const QImage &image, const QRect &r) {
            int darkest = 255;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
            return darkest;
        };
        const struct
        {
            const char *task;
            int slide;
        } hidden[] = {{"在“幻灯片放映”选项卡中单击“隐藏幻灯片”", 2},
                      {"用快捷菜单隐藏第4张幻灯片", 4}};
        for (const auto &row : hidden) {
            const auto [start, end] = shownPair(QString::fromUtf8(row.task));
            const QRect mini = geo::thumbnail(row.slide).adjusted(4, 4, -4, -4);
            QVERIFY2(lightness(end, mini) > lightness(start, mini) + 60,
                     qPrintable(QString("%1: %2 after %3")
                                    .arg(QString::fromUtf8(row.task))
                                    .arg(lightness(end, mini))
                                    .arg(lightness(start, mini))));
        }
        const auto [plain, ruled] = shownPair(QStringLiteral("“标尺”和“网格线”"));
        const QRect band(geo::slide().left() + 4, 164, geo::slide().width() - 8, 2);
        int white = 0;
        for (int x = band.left(); x <= band.right(); ++x)
            white += ruled.pixel(x, band.top()) == qRgb(255, 255, 255) &&
                     plain.pixel(x, band.top()) != qRgb(255, 255, 255);
        QVERIFY2(white > band.width() * 3 / 4, qPrintable(QString::number(white)));
        // the slide's empty lower part, above its accent line: dotted
        // with the grid, plain without it
        const QRect empty(geo::slide().left() + 40, geo::slide().top() + 236, 200, 24);
        // the most colours along one row of it
        const auto colours = [&empty](const QImage &image) {
            qsizetype most = 0;
            for (int y = empty.top(); y <= empty.bottom(); ++y) {
                QSet<QRgb> seen;
                for (int x = empty.left(); x <= empty.right(); ++x)
                    seen.insert(image.pixel(x, y));
                most = std::max(most, seen.size());
            }
            return most;
        };
        QCOMPARE(colours(plain), qsizetype(1));
        QVERIFY(colours(ruled) > 1);
    }
    // What 设计 sets for the current slide alone (隐藏背景图形 ticked, a
    // fill its dialog closes on) leaves the other slides' miniatures as they
    // were; what it sets on every slide (全部应用, the theme's colours)
    // reaches them.
    {
        Scene themed = kit::base();
        themed.theme = 3;
        const QRect other = geo::thumbnail(2);
        const QImage before = art::screen(themed).copy(other);
        Scene hiddenHere = themed, hiddenEverywhere = themed, filledHere = themed,
              filledEverywhere = themed, recoloured = themed;
        hiddenHere.backgroundGraphicsHidden = 1;
        hiddenEverywhere.backgroundGraphicsHidden = 2;
        filledHere.backgroundFill = 2;
        filledEverywhere.backgroundFill = 2;
        filledEverywhere.backgroundFillEverywhere = true;
        recoloured.accentColour = QColor(0x54, 0x9e, 0x39);
        const struct
        {
            const char *what;
            const Scene &scene;
            bool everySlide;
        } rows[] = {{"graphics hidden here", hiddenHere, false},
                    {"graphics hidden everywhere", hiddenEverywhere, true},
                    {"texture here", filledHere, false},
                    {"texture everywhere", filledEverywhere, true},
                    {"theme colours", recoloured, true}};
        for (const auto &row : rows) {
            const QImage screen = art::screen(row.scene);
            QVERIFY2(screen.copy(geo::thumbnail(1)) != art::screen(themed).copy(geo::thumbnail(1)),
                     row.what);
            QVERIFY2((screen.copy(other) != before) == row.everySlide, row.what);
        }
    }
    // The soft-edged circle's thumbnail shows the fade too: between the
    // disc's full colour and the slide around it lie several pixels of
    // neither, on the row through its middle (an edge drawn sharp has one
    // or two, and the canvas's fade merely scaled down three, which reads
    // as sharp). (Drawn here: no question of the bank ends on it.)
    {
        Scene soft = kit::withSelections(kit::shapesSlide(), {kit::Shape2Px});
        soft.marks[1].text = QStringLiteral("柔化圆形");
        const QImage end = art::screen(soft);
        // the circle of the slide (70 pixels at 382, 296) in thumbnail 1
        const QRect thumb = geo::thumbnail(1);
        const qreal scale = thumb.width() / qreal(geo::slide().width());
        const QPoint centre(thumb.left() + int((382 + 35 - geo::slide().left()) * scale),
                            thumb.top() + int((296 + 35 - geo::slide().top()) * scale));
        const int radius = int(35 * scale);
        const QColor fill(end.pixel(centre));
        const QColor around(end.pixel(centre - QPoint(radius + 4, 0)));
        auto distance = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) +
                   qAbs(a.blue() - b.blue());
        };
        const int span = distance(fill, around);
        QVERIFY(span > 100);
        int between = 0;
        for (int x = centre.x() - radius - 4; x <= centre.x(); ++x) {
            const QColor c(end.pixel(x, centre.y()));
            between += distance(c, fill) > span / 10 && distance(c, around) > span / 10;
        }
        QVERIFY2(between >= 5, qPrintable(QString("%1 pixels of fade").arg(between)));
    }
    // A list converted to a smart graphic keeps its text: the end shows a
    // shape for each line of the body, in the body's order, and the body's
    // placeholder no more.
    {
        int converted = 0;
        for (const BankQuestion &q : b.questions()) {
            if (!q.task.contains(QStringLiteral("转换为智能图形")))
                continue;
            ++converted;
            const RecordBuilder first = RecordBuilder::fromText(q.records.first());
            const RecordBuilder last = RecordBuilder::fromText(q.records.last());
            const Scene *before = b.scene(first.screenId());
            const Scene *after = b.scene(last.screenId());
            QVERIFY2(before && after, qPrintable(q.task));
            QVERIFY2(before->showBody && !before->body.isEmpty(), qPrintable(q.task));
            QVERIFY2(!after->showBody, qPrintable(q.task));
            // the graphic lies over the slide as the end's selected object
            QCOMPARE(b.captions(last.imageId(2)), before->body);
        }
        QVERIFY(converted > 0);
    }
}

// The editor greys 置于顶层 and 上移一层 for an object nothing lies over,
// and 置于底层 and 下移一层 for one that lies over nothing: a step that
// picks one of them does it to an object of its screen the entry moves.
void TstSampleBank::arrangePicksAreOnesTheEditorOffers()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const QStringList menu = lines(m_bank + "/sMenu.sys");
    // group line of each position digit's list
    const int listLine[10] = {0, 3, 4, 6, 7, 9, 10, 12, 14, 15};
    // the entry a step picks from a context menu or a pop-up, or nothing
    const auto picked = [&menu, &listLine](const StepRecord &r) -> QString {
        int code = r.actionNumber();
        if (r.menuRef().startsWith(u'R'))
            code = r.menuRef().startsWith(QStringLiteral("RA")) ? 6000 + ValInt(r.menuRef().mid(2))
                                                                : ValInt(r.menuRef().mid(1));
        if (code >= 3000 && code <= 6999 && (code <= 6000 || r.menuRef().startsWith(u'R'))) {
            const int base = (code / 1000 - 3) * 135 + ((code / 100) % 10 - 1) * 15;
            const int position = (code / 10) % 10;
            return position >= 1
                       ? menu.value(base + listLine[position] - 1).split(u'|').value(code % 10)
                       : QString();
        }
        for (int slot = 1; slot <= 4; ++slot) {
            const QString d = r.descriptor(slot);
            const int tool = ValInt(Mid(d, 2, 4));
            const int item = ValInt(Mid(d, 6, 2));
            const int sub = ValInt(Mid(d, 8, 2));
            if (!d.startsWith(u'H') || tool < 2000 || item == 0)
                continue;
            return sub > 0 ? names::listText(tool * 100 + item, true, sub - 1)
                           : art::itemName(tool, layoutsource::level1Items(tool), item);
        }
        return {};
    };
    const auto onTheSlide = [](const Mark &m) {
        return m.kind == Mark::Shape || m.kind == Mark::Photo || m.kind == Mark::Table;
    };
    QStringList wrong;
    int arranged = 0;
    forEveryBankStep(b, [&](const QString &step, const BankQuestion &q, int i) {
        const StepRecord r(q.records[i]);
        const QString entry = picked(r);
        const bool up = entry == QStringLiteral("置于顶层") || entry == QStringLiteral("上移一层");
        const bool down =
            entry == QStringLiteral("置于底层") || entry == QStringLiteral("下移一层");
        if (!up && !down)
            return;
        ++arranged;
        const QString where = step + " (" + entry + ")";
        const Scene *screen = b.scene(shownOnStep(q.records, i).screen);
        const RecordBuilder built = RecordBuilder::fromText(r.line());
        const QRect hot = r.hasTarget() ? built.targetRect() : built.secondTargetRect();
        const QPoint at = QRect(hot.topLeft() / 15, hot.size() / 15).center();
        int object = -1;
        for (int m = 0; screen && m < screen->marks.size(); ++m)
            if (onTheSlide(screen->marks[m]) && screen->marks[m].px.contains(at))
                object = int(m);
        if (object < 0) {
            wrong << where + ": no object of the slide under the click";
            return;
        }
        bool moves = false;
        for (int m = 0; m < screen->marks.size(); ++m)
            moves = moves || (m != object && onTheSlide(screen->marks[m]) &&
                              (up ? m > object : m < object) &&
                              screen->marks[m].px.intersects(screen->marks[object].px));
        if (!moves)
            wrong << where + (up ? ": nothing lies over the object, the editor greys it"
                                 : ": the object lies over nothing, the editor greys it");
    });
    QVERIFY(arranged > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// A right-click opens its object's menu with the menu's corner at the
// pointer. The window opens a menu of the menu file there itself; a menu
// the bank draws on the step after the click has its corner inside the
// clicked target, which is small enough that no click on it lands far from
// that corner. And a right-click on a blank place covers no object and no
// text: what a click there opens is the blank's menu.
void TstSampleBank::rightClicksOpenTheirMenuWhereTheyLand()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    constexpr int Near = 48; // pixels from the corner, either way
    QStringList wrong;
    int drawn = 0;
    int blank = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const StepRecord r(q.records[i]);
        const int code = r.actionNumber();
        const bool rightButton =
            r.actionCode() == "0003" || (code >= 9000 && code <= 9998 && code % 100 == 2);
        const bool menu = (code >= 3000 && code <= 6000) || r.menuRef().startsWith(u'R');
        if (!r.hasTarget() || (!rightButton && !menu))
            return;
        const RecordBuilder built = RecordBuilder::fromText(r.line());
        const QRect target(built.targetRect().topLeft() / 15, built.targetRect().size() / 15);
        const Scene *screen = b.scene(shownOnStep(q.records, i).screen);
        const QString hint = b.stepTexts().value(ValInt(r.hintTextLine()) - 1);
        if (screen &&
            (hint.contains(QStringLiteral("空白")) || hint.contains(QStringLiteral("灰色区域")))) {
            ++blank;
            QList<QRect> objects;
            if (screen->showTitle)
                objects << geo::titleBox();
            if (screen->showBody)
                objects << geo::bodyBox();
            for (const Mark &m : screen->marks)
                if (m.kind == Mark::Shape || m.kind == Mark::Photo || m.kind == Mark::Table)
                    objects << m.px;
            for (const QRect &o : objects)
                if (o.intersects(target))
                    wrong << where + ": the blank's target covers an object";
        }
        if (!rightButton)
            return;
        const QString jump = r.targetJump();
        const int landing =
            jump.isEmpty() || jump == "0" ? i + 1 : textrules::jumpStep(jump[0]) - 1;
        const Scene *next = b.scene(shownOnStep(q.records, landing).screen);
        for (const Mark &m : next ? next->marks : QList<Mark>())
            if (m.kind == Mark::Menu) {
                ++drawn;
                const QPoint corner = m.px.topLeft();
                // A right-click anywhere on what the task names opens the
                // menu: a target wider than a hand's aim draws the menu at
                // one place inside it; a small one round the menu's corner.
                const bool wide = target.width() > 2 * Near || target.height() > 2 * Near;
                if (!target.contains(corner) ||
                    (!wide &&
                     (target.left() < corner.x() - Near || target.right() > corner.x() + Near ||
                      target.top() < corner.y() - Near || target.bottom() > corner.y() + Near)))
                    wrong << QString("%1: the menu drawn at %2,%3 for a click anywhere in %4")
                                 .arg(where)
                                 .arg(corner.x())
                                 .arg(corner.y())
                                 .arg(placeOf(target));
            }
    });
    QVERIFY(drawn > 0);
    QVERIFY(blank > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// Adding a slide pushes none out: every editor screen whose status bar
// counts the slides shows that many thumbnails, the presentation's last
// slide ("谢谢观看") among them.
void TstSampleBank::everySlideOfThePresentationShows()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    int screens = 0;
    for (const BankQuestion &q : b.questions()) {
        for (const QString &line : q.records) {
            const QString id = RecordBuilder::fromText(line).screenId();
            const QStringList captions = b.captions(id);
            const int slides = slidesCounted(captions);
            if (slides == 0)
                continue;
            ++screens;
            // the thumbnails' numbers
            for (int n = 1; n <= slides; ++n)
                QVERIFY2(captions.contains(QString::number(n)),
                         qPrintable(
                             QString("%1: no thumbnail %2 of %3").arg(q.task).arg(n).arg(slides)));
            QVERIFY2(captions.contains(QStringLiteral("谢谢观看")), qPrintable(q.task));
        }
    }
    QVERIFY(screens > 40);
    // However many slides, their miniatures stand in order in the thumbnail
    // pane, clear of each other and of the slide numbers left of them, each
    // shaped like the slide.
    const QRect pane(22, 161, 164, 417);
    for (int count = 1; count <= 8; ++count) {
        for (int i = 1; i <= count; ++i) {
            const QRect t = geo::thumbnail(i, count);
            const QString where = QString("slide %1 of %2").arg(i).arg(count);
            QVERIFY2(pane.contains(t), qPrintable(where));
            QVERIFY2(t.height() >= 40, qPrintable(where));
            QVERIFY2(qAbs(t.width() * 9 - t.height() * 16) <= 16 * 2, qPrintable(where));
            if (i > 1)
                QVERIFY2(t.top() > geo::thumbnail(i - 1, count).bottom(), qPrintable(where));
        }
    }
}

// The score report's legend explains the grid: its swatches are the
// colours of the completed and not completed question buttons.
void TstSampleBank::scoreLegendShowsTheGridColours()
{
    const QMap<QString, QImage> pictures = samplebank::skins::pictures();
    const QImage report = pictures.value("9l0058");
    QVERIFY(!report.isNull());
    // swatches of 18 px at x 600, y 384 (completed) and 414 (not completed)
    const struct
    {
        const char *button;
        QPoint swatch;
    } legend[] = {{"l01033", {609, 393}}, {"l01034", {609, 423}}};
    for (const auto &l : legend) {
        const QImage button = pictures.value(l.button);
        QVERIFY(!button.isNull());
        // the normal frame's middle (the buttons carry no caption)
        const QColor grid = button.pixelColor(button.width() / 8, button.height() / 2);
        QCOMPARE(report.pixelColor(l.swatch * report.devicePixelRatio()).name(), grid.name());
    }
}

void TstSampleBank::logOnPagesKeepTheirTextInsideTheFrame_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("log-on") << "9l0056";
    QTest::newRow("confirmation") << "9l0057";
}

// The field names of the log-on pages ("身份证号：" the longest) stand inside
// the white frame that holds the fields: on every row that crosses the
// frame, the first thing drawn from the left is the frame's border.
void TstSampleBank::logOnPagesKeepTheirTextInsideTheFrame()
{
    QFETCH(QString, picture);
    const QImage page = samplebank::skins::pictures().value(picture);
    QVERIFY(!page.isNull());
    const QColor background = page.pixelColor(2, page.height() - 2);
    const QColor border(0x9a, 0xa8, 0xbb);
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 24 && qAbs(a.green() - b.green()) <= 24 &&
               qAbs(a.blue() - b.blue()) <= 24;
    };
    int framed = 0;
    for (int y = 0; y < page.height(); ++y) {
        // Rows of the page's own background at its left edge that hold
        // the frame's white inside (the title strip has neither).
        if (page.pixelColor(0, y) != background)
            continue;
        int first = -1;
        bool crossesFrame = false;
        for (int x = 0; x < page.width() / 2; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (first < 0 && c != background)
                first = x;
            crossesFrame = crossesFrame || c == QColor(Qt::white);
        }
        if (!crossesFrame)
            continue;
        ++framed;
        QVERIFY2(near(page.pixelColor(first, y), border),
                 qPrintable(QStringLiteral("row %1: %2 drawn at x %3, left of the frame")
                                .arg(y)
                                .arg(page.pixelColor(first, y).name())
                                .arg(first)));
    }
    QVERIFY(framed > 100);
}

void TstSampleBank::rewriteKeepsRecords()
{
    // Writing the installation again (a rebuild) leaves the candidate's
    // records as they were, and writes the rest of the installation.
    const QString records = rewrittenRecords();
    QVERIFY(!records.isEmpty());
    for (const auto &[name, content] : candidateRecords())
        QCOMPARE(lines(records + name + ".mxy"), content);
    QVERIFY(QFileInfo::exists(m_rewrite.path() + "/ver.txt"));
    QCOMPARE(lines(m_rewrite.path() + "/tkdata/288820.mxy"), lines(data("288820")));
}

void TstSampleBank::engineLaysOutEveryStep()
{
    // Every step of every question laid out by the simulated window on the
    // unit's own set: no step ends itself while it is laid out unless its
    // initial text or list entry already answers it, and a plain
    // target lands where the bank's question table put it (read back by the
    // record builder, not by the window's own record reader).
    forEveryWrittenStep([&](FrmMain *f, int u, int q, int s, const WrittenStep &step) {
        auto &ex = app().ex;
        ex.CurStep = s;
        f->setData();
        const QString where = QString("unit %1 question %2 step %3").arg(u).arg(q).arg(s);
        const QString &line = step.record;
        const samplebank::RecordBuilder built = samplebank::RecordBuilder::fromText(line);
        const QString a = built.actionCode();
        // a box judged on every change of its text, or a list, that starts
        // on its answer ends its step as it is laid out, and only such a
        // step does (a box judged on Enter or a click waits for them)
        const bool judgedOnChange = a == "0020" || a == "0021" || a == "0025" || a == "0027";
        const bool startsAnswered =
            (judgedOnChange || a.startsWith('L')) && Mid(line, 106, 3) == Mid(line, 109, 3);
        if (startsAnswered) {
            QVERIFY2(ex.CurStep > s, qPrintable(where + ": starts answered"));
            return;
        }
        QVERIFY2(ex.CurStep == s, qPrintable(where));
        QVERIFY2(ex.CurStepRecord == line, qPrintable(where));
        const bool plain = a == "0001" || a == "0002" || a == "0003" || a == "0030" ||
                           a.startsWith('9') || a.startsWith('3') || a.startsWith('4');
        const bool dialog = Mid(line, 130, 1) == "X";
        const QRect target = built.targetRect();
        if (plain && !dialog && target.height() > 0) {
            const TwipsRect got = f->rectOf(f->Label1);
            QVERIFY2(got == (TwipsRect{double(target.x()), double(target.y()),
                                       double(target.width()), double(target.height())}),
                     qPrintable(where + QStringLiteral(": target at %1,%2 %3x%4")
                                            .arg(got.left)
                                            .arg(got.top)
                                            .arg(got.width)
                                            .arg(got.height)));
        }
    });
}

namespace {

// The list a dialog draws dropped down under one of its boxes (nullptr for
// none): a list mark whose top edge meets the box's bottom edge, at its left.
const samplebank::Mark *droppedUnder(const samplebank::art::Dialog &d, const samplebank::Mark &box)
{
    for (const samplebank::Mark &m : d.marks)
        if (m.kind == samplebank::Mark::List && m.px.left() == box.px.left() &&
            m.px.top() == box.px.bottom() + 1)
            return &m;
    return nullptr;
}

} // namespace

// A pick in a list closes the list, as the editor closes it: only the list
// step itself shows the list dropped down under its box (where the window
// lays its live list over it); every picture after the pick (the next
// step's, a later one's, the end's) shows the box closed, showing the entry
// picked until another pick in it, and no list dropped down. In the window,
// the step after a list step shows neither the live list nor a lit entry
// where the list stood.
void TstSampleBank::listStepsCloseTheListOnThePick()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const QStringList names = questionNames(b);
    QStringList wrong;
    int picks = 0;
    int later = 0;
    for (int n = 0; n < b.questions().size(); ++n) {
        const BankQuestion &q = b.questions()[n];
        // what each box a list dropped from shows once picked in: by the
        // dialog's title and the box's place in it
        QHash<QString, QString> picked;
        const auto boxKey = [](const art::Dialog &d, const Mark &box) {
            return QString("%1 at %2,%3").arg(d.title).arg(box.px.x()).arg(box.px.y());
        };
        for (int i = 0; i < q.records.size(); ++i) {
            const QString &line = q.records[i];
            const RecordBuilder r = RecordBuilder::fromText(line);
            const QString where = QString("%1 step %2").arg(names[n]).arg(i + 1);
            const bool listStep = r.actionCode().startsWith('L');
            const QRect listPx(r.textBoxRect().topLeft() / 15, r.textBoxRect().size() / 15);
            const ShownOnStep shown = shownOnStep(q.records, i);
            QList<std::pair<QString, QString>> pickedHere;
            for (const auto &[id, place] : shown.pictures) {
                const art::Dialog *d = b.dialog(id);
                if (!d)
                    continue;
                for (const Mark &box : d->marks) {
                    if (box.kind != Mark::Box)
                        continue;
                    const Mark *list = droppedUnder(*d, box);
                    const QString key = boxKey(*d, box);
                    if (list && !(listStep && list->px.translated(place) == listPx))
                        wrong << QString("%1: the list under %2's box at %3,%4 is dropped down, "
                                         "with no pick in it on this step")
                                     .arg(where, d->title)
                                     .arg(box.px.x())
                                     .arg(box.px.y());
                    if (!list && picked.contains(key)) {
                        ++later;
                        if (box.text != picked.value(key))
                            wrong << QString("%1: %2's box at %3,%4 shows %5, the entry "
                                             "picked is %6")
                                         .arg(where, d->title)
                                         .arg(box.px.x())
                                         .arg(box.px.y())
                                         .arg(box.text, picked.value(key));
                    }
                    if (list && listStep && list->px.translated(place) == listPx) {
                        const QStringList entries =
                            b.stepTexts().value(ValInt(r.actionCode().mid(1)) - 1).split('|');
                        pickedHere << std::pair{key, entries.value(ValInt(Mid(line, 109, 3)))};
                    }
                }
            }
            // a list the screen itself draws (the Home tab's boxes drop theirs
            // over the window)
            if (const Scene *screen = b.scene(shown.screen))
                for (const Mark &m : screen->marks) {
                    if (m.kind != Mark::List)
                        continue;
                    if (listStep && m.px == listPx)
                        pickedHere << std::pair{
                            QString("the screen's list at %1,%2").arg(m.px.x()).arg(m.px.y()),
                            QString()};
                    else
                        wrong << QString("%1: the screen's list at %2,%3 is dropped down, with "
                                         "no pick in it on this step")
                                     .arg(where)
                                     .arg(m.px.x())
                                     .arg(m.px.y());
                }
            if (listStep) {
                ++picks;
                if (pickedHere.size() != 1)
                    wrong << where + ": the list step shows no list where its list stands";
            }
            for (const auto &[key, entry] : pickedHere)
                picked.insert(key, entry);
        }
    }
    QVERIFY2(listedNone(wrong),
             "pictures after a pick that show the list as it was (listed above)");
    QVERIFY(picks >= 3);
    QVERIFY(later >= 3);

    // the window: the next step shows no live list, and no entry lit where
    // the list stood
    int looked = 0;
    forEveryWrittenStep([&](FrmMain *f, int u, int q, int s, const WrittenStep &step) {
        auto &ex = app().ex;
        if (s < 2 || !Mid(step.before, 8, 1).startsWith('L'))
            return;
        const QString where = QString("u%1q%2 step %3").arg(u).arg(q, 2, 10, QChar('0')).arg(s);
        ex.CurStep = s;
        f->setData();
        f->show();
        QCoreApplication::processEvents();
        const bool ownList = Mid(step.record, 8, 1).startsWith('L');
        QVERIFY2(ownList || f->LstLA->isHidden(), qPrintable(where + ": the live list stays"));
        const QRect listPx = samplebank::RecordBuilder::fromText(step.before).textBoxRect();
        const QRect list(listPx.topLeft() / 15, listPx.size() / 15);
        const samplebank::RecordBuilder next = samplebank::RecordBuilder::fromText(step.record);
        const samplebank::RecordBuilder listed = samplebank::RecordBuilder::fromText(step.before);
        for (int k = 1; k <= 6; ++k) {
            const QString id = next.imageId(k);
            if (ValInt(id) == 0 || id == "888888")
                continue;
            // a picture that stood there beside the open list (a view's
            // pane) is none of the list's
            if (listed.imageId(k) == id && listed.imagePos(k) == next.imagePos(k))
                continue;
            const QImage overlay = picture(data(id));
            const QRect place(next.imagePos(k) / 15, overlay.size());
            const QRect seen = place.intersected(list).translated(-place.topLeft());
            int lit = 0;
            for (int y = seen.top(); y <= seen.bottom(); ++y)
                for (int x = seen.left(); x <= seen.right(); ++x) {
                    const QColor c = overlay.pixelColor(x, y);
                    lit += c.blue() > 150 && c.red() < 100;
                }
            ++looked;
            QVERIFY2(lit == 0, qPrintable(where + QString(": %1 pixels lit as a chosen entry "
                                                          "where the list stood")
                                                      .arg(lit)));
        }
    });
    QVERIFY(looked >= 2);
}

// A list opens on the value in force: the entry a list step starts on is
// the one its picture shows chosen and the one the box it drops from shows,
// and a list of the font dialog starts on what the Home tab's box for the
// same setting shows (the theme's face is named there with "(正文)").
void TstSampleBank::listsOpenOnTheValueInForce()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    // the Home tab's font name and size boxes, by the dialog's names
    const QHash<QString, int> ribbonBoxes = {{QStringLiteral("中文字体"), 7},
                                             {QStringLiteral("字号"), 8}};
    int lists = 0;
    int againstTheRibbon = 0;
    // the entry a drawn list shows chosen
    const auto chosenIn = [](const Mark &list) {
        for (const QString &e : list.text.split('|'))
            if (e.startsWith('*'))
                return e.mid(1);
        return QString();
    };
    // what the Home tab's box (7 the face, 8 the size) shows on a screen
    const auto ribbonShows = [](const Scene &screen, int index) {
        QString shown = index == 7 ? screen.fontBox : screen.sizeBox;
        if (shown.isEmpty())
            shown = art::toolLabel(100 + index);
        return shown.remove(QStringLiteral("(正文)")).trimmed();
    };
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const QString &line = q.records[i];
        const RecordBuilder r = RecordBuilder::fromText(line);
        if (!r.actionCode().startsWith('L'))
            return;
        const QStringList entries =
            b.stepTexts().value(ValInt(r.actionCode().mid(1)) - 1).split('|');
        const QString start = entries.value(ValInt(Mid(line, 106, 3)));
        const QRect listPx(r.textBoxRect().topLeft() / 15, r.textBoxRect().size() / 15);
        const ShownOnStep shown = shownOnStep(q.records, i);
        for (const auto &[id, place] : shown.pictures) {
            const art::Dialog *d = b.dialog(id);
            if (!d || !QRect(place, d->size).contains(listPx))
                continue;
            const QRect inDialog = listPx.translated(-place);
            const Mark *list = nullptr;
            const Mark *box = nullptr;
            const Mark *label = nullptr;
            for (const Mark &m : d->marks) {
                if (m.kind == Mark::List && m.px == inDialog)
                    list = &m;
                if (m.kind == Mark::Box && m.px.left() == inDialog.left() &&
                    m.px.bottom() + 1 == inDialog.top())
                    box = &m;
                if (m.kind == Mark::Label && m.px.left() == inDialog.left() &&
                    m.px.bottom() < inDialog.top() && (!label || m.px.top() > label->px.top()))
                    label = &m;
            }
            QVERIFY2(list, qPrintable(where + ": the dialog draws no list there"));
            ++lists;
            const QString drawn = chosenIn(*list);
            QVERIFY2(drawn == start, qPrintable(where + QString(": the list starts on %1, its "
                                                                "picture shows %2 chosen")
                                                            .arg(start, drawn)));
            if (box)
                QVERIFY2(box->text == start,
                         qPrintable(where + QString(": the list starts on %1 under a box "
                                                    "showing %2")
                                                .arg(start, box->text)));
            const int ribbonBox =
                label ? ribbonBoxes.value(plainName(label->text.section(u'：', 0, 0))) : 0;
            const Scene *screen = b.scene(shown.screen);
            if (!ribbonBox || !screen || screen->ribbonTab != 1)
                continue;
            ++againstTheRibbon;
            const QString ribbon = ribbonShows(*screen, ribbonBox);
            QVERIFY2(ribbon == start,
                     qPrintable(where + QString(": the list starts on %1, the ribbon's box "
                                                "shows %2")
                                            .arg(start, ribbon)));
        }
        // a list of the Home tab's box, drawn over the screen under it
        const Scene *screen = b.scene(shown.screen);
        for (const Mark &m : screen ? screen->marks : QList<Mark>()) {
            if (m.kind != Mark::List || m.px != listPx)
                continue;
            ++lists;
            const QString drawn = chosenIn(m);
            QVERIFY2(drawn == start, qPrintable(where + QString(": the list starts on %1, its "
                                                                "picture shows %2 chosen")
                                                            .arg(start, drawn)));
            for (int index : {7, 8}) {
                const QRect text = kit::ribbonBoxText(index);
                if (screen->ribbonTab != 1 || text.left() != listPx.left() ||
                    text.bottom() >= listPx.top() || listPx.top() - text.bottom() > 4)
                    continue;
                ++againstTheRibbon;
                const QString ribbon = ribbonShows(*screen, index);
                QVERIFY2(ribbon == start,
                         qPrintable(where + QString(": the list starts on %1 under the "
                                                    "ribbon's box showing %2")
                                                .arg(start, ribbon)));
            }
        }
    });
    QVERIFY(lists >= 3);
    QVERIFY(againstTheRibbon >= 3);
}

// A list drops down on the click on its box: the step before a list step
// is that click, its target on the box right above the list, and its
// pictures show no list there yet. A list its set-up answers is the one
// exception: the window goes on from it at once, so no candidate sees it.
void TstSampleBank::listsOpenOnTheStepThatClicksTheirBox()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const auto dropped = [&b](const QStringList &records, int i, const QRect &listPx) {
        const ShownOnStep shown = shownOnStep(records, i);
        QList<Mark> marks;
        if (const Scene *screen = b.scene(shown.screen))
            marks = screen->marks;
        for (const auto &[id, place] : shown.pictures)
            if (const art::Dialog *d = b.dialog(id))
                for (Mark m : d->marks) {
                    m.px.translate(place);
                    marks << m;
                }
        return std::any_of(marks.begin(), marks.end(), [&listPx](const Mark &m) {
            return m.kind == Mark::List && m.px == listPx;
        });
    };
    QStringList wrong;
    int opened = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const QString &line = q.records[i];
        const RecordBuilder r = RecordBuilder::fromText(line);
        if (!r.actionCode().startsWith('L') ||
            ValInt(Mid(line, 106, 3)) == ValInt(Mid(line, 109, 3)))
            return;
        const QRect listPx(r.textBoxRect().topLeft() / 15, r.textBoxRect().size() / 15);
        if (i == 0) {
            wrong << where + ": the list is open before anything is clicked";
            return;
        }
        const QRect t = RecordBuilder::fromText(q.records[i - 1]).targetRect();
        const QRect click(t.topLeft() / 15, t.size() / 15);
        // the click lands on the box the list drops from: right above
        // the list, within its width
        const bool onBox = !click.isEmpty() && click.bottom() < listPx.top() &&
                           click.bottom() >= listPx.top() - 4 && click.left() >= listPx.left() &&
                           click.right() <= listPx.right();
        if (!onBox)
            wrong << where + ": the step before does not click the box the list drops from";
        if (dropped(q.records, i - 1, listPx))
            wrong << where + ": the step before shows the list open already";
        ++opened;
    });
    QVERIFY2(listedNone(wrong), "lists open before their box is clicked (listed above)");
    QVERIFY(opened >= 2);
}

// The font dialog sets the size in a spin box, as the editor's does:
// typed, or set by its arrows up and down. No list drops from it (the list
// of sizes is the Home tab's size box's): no picture of the dialog shows
// one.
void TstSampleBank::fontDialogSizeIsASpinBox()
{
    using namespace samplebank;
    QStringList wrong;
    int dialogs = 0;
    forEveryDialog(builtBank(), [&](const QString &where, QPoint, const art::Dialog &d) {
        if (d.title != QStringLiteral("字体"))
            return;
        const Mark *label = nullptr;
        for (const Mark &m : d.marks)
            if (m.kind == Mark::Label && m.text.startsWith(QStringLiteral("字号")))
                label = &m;
        const Mark *box = nullptr;
        for (const Mark &m : d.marks)
            if (label && m.kind == Mark::Box && m.px.left() == label->px.left() &&
                m.px.top() > label->px.top() && (!box || m.px.top() < box->px.top()))
                box = &m;
        if (!box) {
            wrong << where + ": no size box under its label";
            return;
        }
        ++dialogs;
        QRect up;
        QRect down;
        for (const Mark &m : d.marks) {
            if (m.kind == Mark::Label && box->px.contains(m.px) && m.text == QStringLiteral("▴"))
                up = m.px;
            if (m.kind == Mark::Label && box->px.contains(m.px) && m.text == QStringLiteral("▾"))
                down = m.px;
            if (m.kind == Mark::List && m.px.top() == box->px.bottom() + 1 &&
                m.px.left() < box->px.right() && m.px.right() > box->px.left())
                wrong << where + ": a list drops down from the size box";
        }
        if (up.isNull() || down.isNull() || up.bottom() >= down.top() || up.left() != down.left())
            wrong << where + ": the size box shows no spin arrows, one over the other";
    });
    QVERIFY2(listedNone(wrong), "font dialogs drawn with a size list (listed above)");
    QVERIFY(dialogs >= 3);
}

// A box a step takes typing in covers all of the place the screen draws
// for that typing, as the editor's does: a dialog's box inside its frame
// and left of its arrows, a title placeholder inside its dashed frame and
// the handles on it (a press there takes the placeholder, not its text),
// the notes pane inside the margin it keeps round its notes, a table's cell
// inside its lines, a comment card below its author's line, a box of the
// ribbon that takes typing inside its frame and left of its arrows. A
// click anywhere there puts the caret in the text; a box smaller than its
// place lets such a click take the keyboard away, and what is typed after
// it is lost. What the question bar (docked
// at the lower right) covers of a place is out of reach and left out.
void TstSampleBank::typingBoxesCoverTheirPlace()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const QRect bar(QPoint((15360 - 4980) / 15, (9000 - 3630) / 15), QPoint(1023, 599));
    // what a box mark offers for typing: inside its frame, left of the
    // arrows it holds, below the lines of text it holds above `middle`
    const auto boxPlace = [](const QList<Mark> &marks, const Mark &box, QPoint at, QPoint middle) {
        QRect place = box.px.adjusted(1, 1, -1, -1);
        for (const Mark &m : marks) {
            if (m.kind != Mark::Label || !box.px.contains(m.px))
                continue;
            if (m.text == QStringLiteral("▾") || m.text == QStringLiteral("▴"))
                place.setRight(std::min(place.right(), m.px.left() - 1));
            else if (m.px.bottom() + at.y() < middle.y())
                place.setTop(std::max(place.top(), m.px.bottom() + 1));
        }
        return place.translated(at);
    };
    QStringList wrong;
    int typed = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const RecordBuilder r = RecordBuilder::fromText(q.records[i]);
        const QRect boxTwips = r.textBoxRect();
        if (!r.actionCode().startsWith(QStringLiteral("002")) || boxTwips.isEmpty())
            return;
        const QRect box(boxTwips.topLeft() / 15, boxTwips.size() / 15);
        const ShownOnStep shown = shownOnStep(q.records, i);
        const Scene *screen = b.scene(shown.screen);
        QVERIFY2(screen, qPrintable(where));
        if (screen->slideShow)
            return; // typed blind: the show draws no place for it
        ++typed;
        const QPoint middle = box.center();
        QList<QRect> places;
        for (const auto &[id, at] : shown.pictures)
            if (const art::Dialog *d = b.dialog(id))
                for (const Mark &m : d->marks)
                    if (m.kind == Mark::Box)
                        places << boxPlace(d->marks, m, at, middle);
        for (const Mark &m : screen->marks)
            if (m.kind == Mark::Box)
                places << boxPlace(screen->marks, m, QPoint(), middle);
        // a box of a tab drawn as a picture of its own, named where the
        // pointer rests on it, inside its frame
        for (const auto &[id, at] : shown.pictures)
            if (!b.dialog(id))
                for (const picturefile::NamedCell &c :
                     picturefile::namedCells(QImage::fromData(b.pictures().value(id))))
                    places << c.rect.adjusted(1, 1, -1, -1).translated(at);
        // a text box drawn on the slide, inside its frame
        for (const Mark &m : screen->marks)
            if (m.kind == Mark::TextFrame)
                places << m.px.adjusted(1, 1, -1, -1);
        // the title placeholder, drawn with its dashed frame, or left out
        // for the box that shows its text
        if (screen->showTitle && (screen->title.isEmpty() || screen->titleInAnswerBox))
            places << geo::titleBox().adjusted(4, 4, -4, -4);
        // the notes pane, from where its notes stand down to the status bar
        // (a box keeps 2 pixels before its text and 1 above it)
        places << QRect(geo::notesText(QString()).topLeft() - QPoint(2, 1), QPoint(1023, 577));
        // a table's cells, inside the lines between them
        for (const Mark &m : screen->marks) {
            if (m.kind != Mark::Table)
                continue;
            const QStringList size = m.text.split(u'×');
            const double w = m.px.width() / std::max(1.0, size.value(0).toDouble());
            const double h = m.px.height() / std::max(1.0, size.value(1).toDouble());
            const int c = int((middle.x() - m.px.left()) / w);
            const int r = int((middle.y() - m.px.top()) / h);
            places << QRectF(m.px.left() + c * w, m.px.top() + r * h, w, h)
                          .toAlignedRect()
                          .adjusted(1, 1, -1, -1);
        }
        // the boxes of the ribbon the screen draws that take typing, as the
        // strip draws them (a face, a size, a time, a number)
        places << art::ribbonTypingFields(screen->ribbonTab);
        QRect place;
        for (const QRect &p : places)
            if (p.contains(middle) &&
                (place.isNull() || p.width() * p.height() < place.width() * place.height()))
                place = p;
        if (place.isNull()) {
            wrong << where + ": the screen draws no place under the box";
            return;
        }
        if (place.intersects(bar))
            place.setRight(bar.left() - 1);
        if (!box.contains(place))
            wrong << QString("%1: the box %2 leaves out some of its place %3 (pixels)")
                         .arg(where, placeOf(box), placeOf(place));
    });
    QVERIFY2(listedNone(wrong), "typing boxes smaller than their place (listed above)");
    QVERIFY(typed >= 10);
}

// The places of the ribbon that take typing are its boxes as the strip
// draws them, those the editor types in: the Home tab's face and size, the
// 切换 tab's duration and time after which a slide moves on, the 动画
// tab's duration and delay. Each lies in the button of its box, white up to
// its edges and framed just outside them (the arrows at its right apart).
void TstSampleBank::ribbonTypingFieldsAreItsBoxes()
{
    using namespace samplebank;
    const QHash<int, QList<int>> typedIn = {{1, {7, 8}}, {4, {14, 18}}, {6, {19, 20}}};
    const QRgb white = qRgb(255, 255, 255);
    for (int tab = 1; tab <= 8; ++tab) {
        const QImage strip = art::ribbonStrip(tab);
        const QList<QRect> fields = art::ribbonTypingFields(tab);
        const QString where = QString("tab %1").arg(tab);
        QCOMPARE(fields.size(), typedIn.value(tab).size());
        for (const int index : typedIn.value(tab)) {
            QRect button;
            for (const auto &h : art::ribbonButtons(tab))
                if (h.index == index)
                    button = QRect(h.twips.topLeft() / 15, h.twips.size() / 15);
            const auto field = std::find_if(fields.begin(), fields.end(),
                                            [&](const QRect &f) { return button.contains(f); });
            QVERIFY2(field != fields.end(),
                     qPrintable(where + QString(": no field in the box %1").arg(index)));
            const QRect f = *field;
            for (const QPoint inside : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()})
                QVERIFY2(strip.pixel(inside) == white,
                         qPrintable(where + QString(": box %1 is not white at its field's corner")
                                                .arg(index)));
            for (const QPoint outside : {QPoint(f.left() - 1, f.center().y()),
                                         QPoint(f.center().x(), f.top() - 1),
                                         QPoint(f.center().x(), f.bottom() + 1)})
                QVERIFY2(strip.pixel(outside) != white,
                         qPrintable(where + QString(": box %1 reaches past its field").arg(index)));
        }
    }
}

// A step whose hint picks a cell that a picture it shows names where the
// pointer rests (选择“灰度”) takes the click on that cell: its target
// stands on the cell, not on a neighbour drawn beside it.
void TstSampleBank::namedCellPicksTargetTheirCell()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    static const QRegularExpression quoted(QStringLiteral("“([^”]+)”$"));
    QStringList wrong;
    int picks = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const StepRecord rec(q.records[i]);
        const RecordBuilder r = RecordBuilder::fromText(q.records[i]);
        if (rec.actionCode() != QLatin1String("0001") || rec.hintTextLine() == "000")
            return;
        const QString hint = b.stepTexts().value(ValInt(rec.hintTextLine()) - 1);
        const QRegularExpressionMatch m = quoted.match(hint);
        if (!m.hasMatch())
            return;
        const QString name = m.captured(1);
        QList<QRect> cells;
        for (const auto &[id, at] : shownOnStep(q.records, i).pictures)
            for (const picturefile::NamedCell &c :
                 picturefile::namedCells(QImage::fromData(b.pictures().value(id))))
                if (c.name == name)
                    cells << c.rect.translated(at);
        if (cells.isEmpty())
            return;
        ++picks;
        const QPoint middle =
            QRect(r.targetRect().topLeft() / 15, r.targetRect().size() / 15).center();
        if (std::none_of(cells.begin(), cells.end(),
                         [&middle](const QRect &c) { return c.contains(middle); }))
            wrong << QString("%1: the target stands off the cell “%2”").arg(where, name);
    });
    QVERIFY2(listedNone(wrong), "picks of named cells that miss them (listed above)");
    QVERIFY(picks >= 5);
}

// A dialog's default button is pressed by Enter as well as by a click, in
// the editor, and no other button is: a step whose answer is a click on the
// default button takes Enter too (a key slot, or Enter in the box typed
// into), and one whose answer is a click on another button of the dialog
// takes no Enter, which would press the default one.
void TstSampleBank::defaultButtonsTakeEnter()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    // the editor's default button of each dialog the bank draws
    const QHash<QString, QString> defaults = {
        {QStringLiteral("字体"), QStringLiteral("确定")},
        {QStringLiteral("页眉和页脚"), QStringLiteral("全部应用")},
        {QStringLiteral("拼写检查"), QStringLiteral("更改")},
        {QStringLiteral("查找"), QStringLiteral("查找下一个")},
        {QStringLiteral("替换"), QStringLiteral("查找下一个")},
        {QStringLiteral("显示比例"), QStringLiteral("确定")},
        {QStringLiteral("设置形状格式"), QStringLiteral("关闭")},
        {QStringLiteral("大小和位置"), QStringLiteral("关闭")},
        {QStringLiteral("设置背景格式"), QStringLiteral("关闭")},
        {QStringLiteral("网格和参考线"), QStringLiteral("确定")},
        {QStringLiteral("插入表格"), QStringLiteral("确定")},
        {QStringLiteral("分栏"), QStringLiteral("确定")},
        {QStringLiteral("项目符号和编号"), QStringLiteral("确定")},
        {QStringLiteral("设置放映方式"), QStringLiteral("确定")},
        {QStringLiteral("自定义放映"), QStringLiteral("关闭")},
        {QStringLiteral("定义自定义放映"), QStringLiteral("确定")},
        {QStringLiteral("打印"), QStringLiteral("确定")},
        {QStringLiteral("另存为"), QStringLiteral("保存")},
        {QStringLiteral("创建讲义"), QStringLiteral("确定")},
        {QStringLiteral("段落"), QStringLiteral("确定")},
        {QStringLiteral("符号"), QStringLiteral("插入")},
        {QStringLiteral("日期和时间"), QStringLiteral("确定")},
        {QStringLiteral("插入图表"), QStringLiteral("确定")},
        {QStringLiteral("选择智能图形"), QStringLiteral("确定")},
        {QStringLiteral("插入音频"), QStringLiteral("插入")},
        {QStringLiteral("插入视频文件"), QStringLiteral("插入")},
        {QStringLiteral("插入图片"), QStringLiteral("插入")},
        {QStringLiteral("插入超链接"), QStringLiteral("确定")},
        {QStringLiteral("编辑超链接"), QStringLiteral("确定")},
        {QStringLiteral("更改图表类型"), QStringLiteral("确定")},
        {QStringLiteral("操作设置"), QStringLiteral("确定")},
        {QStringLiteral("幻灯片大小"), QStringLiteral("确定")},
        {QStringLiteral("重命名节"), QStringLiteral("重命名")},
        {QStringLiteral("重命名版式"), QStringLiteral("重命名")},
        {QStringLiteral("打包成 CD"), QStringLiteral("复制到 CD")},
        {QStringLiteral("剪裁视频"), QStringLiteral("确定")},
        {QStringLiteral("飞入"), QStringLiteral("确定")},
        {QStringLiteral("复制到文件夹"), QStringLiteral("确定")},
        {QStringLiteral("年度工作汇报.pptx 属性"), QStringLiteral("确定")},
        {QStringLiteral("加密文档"), QStringLiteral("确定")},
        {QStringLiteral("确认密码"), QStringLiteral("确定")},
        {QStringLiteral("浏览"), QStringLiteral("打开")},
        {art::editorName(), QStringLiteral("确定")},
    };
    QStringList wrong;
    int pressed = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        if (i + 1 == int(q.records.size()))
            return; // the end, which takes no click
        const StepRecord rec(q.records[i]);
        const RecordBuilder r = RecordBuilder::fromText(q.records[i]);
        const QString code = rec.actionCode();
        QList<QPoint> clicks;
        if (rec.hasTarget() && rec.targetHeight() > 0)
            clicks << (r.targetRect().center() / 15);
        if (code == QLatin1String("0028") && rec.hasSecondTarget())
            clicks << (r.secondTargetRect().center() / 15);
        const bool enter = judge::answeringKeys(rec).contains(judge::Keystroke{13, 0}) ||
                           code == QLatin1String("0022") || code == QLatin1String("0024") ||
                           code == QLatin1String("0028");
        for (const auto &[id, at] : shownOnStep(q.records, i).pictures) {
            const art::Dialog *d = b.dialog(id);
            if (!d)
                continue;
            QList<std::pair<QString, QRect>> buttons;
            for (int k = 0; k < d->foot.size(); ++k)
                buttons << std::pair{d->foot[k], art::dialogButton(*d, k)};
            for (const Mark &m : d->marks)
                if (m.kind == Mark::Button)
                    buttons << std::pair{m.text, m.px};
            const QStringList asked = buttonsOfTheEditorsQuestion(*d);
            const QString byDefault = asked.isEmpty() ? defaults.value(d->title) : asked.first();
            for (const auto &[caption, px] : buttons) {
                const QRect button = px.translated(at);
                if (std::none_of(clicks.begin(), clicks.end(),
                                 [&button](QPoint c) { return button.contains(c); }))
                    continue;
                if (byDefault.isEmpty()) {
                    wrong << where + ": name the default button of " + d->title;
                    continue;
                }
                if (caption != byDefault) {
                    if (enter)
                        wrong << QString("%1: takes Enter, which presses %2's %3, for %4")
                                     .arg(where, d->title, byDefault, caption);
                    continue;
                }
                ++pressed;
                if (!enter)
                    wrong << QString("%1: %2's %3 takes no Enter").arg(where, d->title, caption);
            }
        }
    });
    QVERIFY2(listedNone(wrong),
             "default buttons Enter does not press, or other buttons it does (listed above)");
    QVERIFY(pressed >= 5);
}

namespace {

// What the Home tab's font and size boxes of a screen show (the font
// without the theme's "(正文)"), and the face the title is drawn in.
QString fontBoxShows(const samplebank::Scene &s)
{
    QString f = s.fontBox.isEmpty() ? samplebank::art::toolLabel(107) : s.fontBox;
    return f.remove(QStringLiteral("(正文)")).trimmed();
}

QString sizeBoxShows(const samplebank::Scene &s)
{
    return s.sizeBox.isEmpty() ? samplebank::art::toolLabel(108) : s.sizeBox;
}

QString titleFace(const samplebank::Scene &s)
{
    return s.titleFont.isEmpty() ? QStringLiteral("宋体") : s.titleFont;
}

// The screen shows text of the title selected: the title whole, the caret
// in it, or a part of its text.
bool titleTextSelected(const samplebank::Scene &s)
{
    return s.showTitle && (s.titleSelected || s.titleEditing ||
                           (!s.selectedText.isEmpty() && s.title.contains(s.selectedText)));
}

} // namespace

// The Home tab's font and size boxes show the format of the text selected,
// as the editor shows it: every screen the bank draws with the Home tab in
// front and text of the title selected names in its size box the size the
// title is drawn at (kit::titlePixels, the bank's one reckoning of points
// to the slide's pixels) and in its font box the title's face (the theme's,
// "宋体 (正文)", where none was chosen).
void TstSampleBank::homeTabBoxesShowTheSelectedTitlesFormat()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QCOMPARE(kit::titlePixels(QStringLiteral("18")), Scene().titleSize);
    QCOMPARE(kit::titlePixels(QStringLiteral("28")), 40);
    // the questions and steps that show each screen
    QHash<QString, QStringList> shownBy;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const QString id = shownOnStep(q.records, i).screen;
        shownBy[id] << where;
    });
    QStringList wrong;
    int checked = 0;
    for (const QString &id : b.pictures().keys()) {
        const Scene *s = b.scene(id);
        if (!s || s->ribbonTab != 1 || s->slideShow || s->sorterView || !titleTextSelected(*s))
            continue;
        ++checked;
        const QString where = shownBy.value(id).join(", ");
        if (kit::titlePixels(sizeBoxShows(*s)) != s->titleSize)
            wrong << QString("%1: the size box shows %2, the title is drawn at %3 pixels (%2 is "
                             "%4)")
                         .arg(where.isEmpty() ? id : where, sizeBoxShows(*s))
                         .arg(s->titleSize)
                         .arg(kit::titlePixels(sizeBoxShows(*s)));
        if (fontBoxShows(*s) != titleFace(*s))
            wrong << QString("%1: the font box shows %2, the title is drawn in %3")
                         .arg(where.isEmpty() ? id : where, fontBoxShows(*s), titleFace(*s));
    }
    QVERIFY2(listedNone(wrong), "ribbon boxes that disagree with the title (listed above)");
    QVERIFY(checked >= 10);
}

// The Home tab's B and I stand pressed exactly where the text selected has
// their format, as the editor shows the selection's format: B while the
// title (its only bold text) is selected in bold and the body is not, I
// while the body (its only text in italics) is selected in italics and the
// title is not.
void TstSampleBank::homeTabTogglesShowTheSelectionsFormat()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const QColor pressed(0xf6, 0xc1, 0x8c);
    QStringList wrong;
    int on = 0;
    int off = 0;
    for (auto it = b.pictures().constBegin(); it != b.pictures().constEnd(); ++it) {
        const Scene *s = b.scene(it.key());
        if (!s || s->ribbonTab != 1 || s->slideShow)
            continue;
        const QImage screen = QImage::fromData(it.value()).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!screen.isNull() && screen.width() % 1024 == 0);
        const int scale = screen.width() / 1024;
        const bool bodyText = s->showBody && (s->bodySelected || s->bodyEditing);
        const bool titleText = titleTextSelected(*s);
        const std::pair<int, bool> toggles[] = {
            {art::HomeBoldButton, titleText && s->titleBold && !bodyText},
            {art::HomeItalicButton, bodyText && s->bodyItalic && !titleText}};
        for (const auto &[index, expected] : toggles) {
            const QRect r = kit::ribbonPx(1, index);
            int lit = 0;
            for (int y = r.top() * scale; y <= r.bottom() * scale; ++y)
                for (int x = r.left() * scale; x <= r.right() * scale; ++x)
                    lit += screen.pixelColor(x, y) == pressed;
            const bool shown = lit > r.width() * r.height() * scale * scale / 3;
            (expected ? on : off)++;
            if (shown != expected)
                wrong << QString("screen %1: %2 %3 (title %4%5, body %6%7)")
                             .arg(it.key(), index == art::HomeBoldButton ? "B" : "I",
                                  shown ? "stands pressed" : "stands unpressed",
                                  titleText ? "selected" : "not selected",
                                  s->titleBold ? " in bold" : "",
                                  bodyText ? "selected" : "not selected",
                                  s->bodyItalic ? " in italics" : "");
        }
    }
    QVERIFY2(listedNone(wrong), "toggles that disagree with the selection (listed above)");
    QVERIFY(on >= 2);
    QVERIFY(off >= 10);
}

// A question that sets the title's face or size (in a list, a box typed
// into, a pick of the ribbon's font or size drop-down) ends on the title
// drawn so, and, where its end shows the Home tab with the title selected,
// on the ribbon's boxes naming it.
void TstSampleBank::endScreensShowTheTitleFormatAsked()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const QStringList names = questionNames(b);
    const QStringList typed = {"0020", "0021", "0022", "0024", "0025", "0026", "0027", "0028"};
    QStringList wrong;
    int asked = 0;
    int onTheRibbon = 0;
    for (int n = 0; n < b.questions().size(); ++n) {
        const BankQuestion &q = b.questions()[n];
        QString face;
        QString size;
        const auto set = [&](const QString &what, const QString &value) {
            if (what == QStringLiteral("中文字体"))
                face = value;
            else if (what == QStringLiteral("字号"))
                size = value;
        };
        for (int i = 0; i < q.records.size(); ++i) {
            const QString &line = q.records[i];
            const RecordBuilder r = RecordBuilder::fromText(line);
            const ShownOnStep shown = shownOnStep(q.records, i);
            const QString code = r.actionCode();
            const bool list = code.startsWith('L');
            if (list || typed.contains(code)) {
                const QString value =
                    list ? b.stepTexts()
                               .value(ValInt(code.mid(1)) - 1)
                               .split('|')
                               .value(ValInt(Mid(line, 109, 3)))
                         : b.stepTexts().value(ValInt(Mid(line, 109, 3)) - 1).section('|', 0, 0);
                const QRect box(r.textBoxRect().topLeft() / 15, r.textBoxRect().size() / 15);
                // the ribbon's boxes
                const Scene *screen = b.scene(shown.screen);
                if (!list && screen && screen->ribbonTab == 1) {
                    if (kit::ribbonPx(1, 7).contains(box))
                        set(QStringLiteral("中文字体"), value);
                    if (kit::ribbonPx(1, 8).contains(box))
                        set(QStringLiteral("字号"), value);
                }
                // a dialog's box (or the list dropped under it), by the label above it
                for (const auto &[id, place] : shown.pictures) {
                    const art::Dialog *d = b.dialog(id);
                    if (!d || !QRect(place, d->size).contains(box))
                        continue;
                    const QRect inDialog = box.translated(-place);
                    const Mark *field = nullptr;
                    for (const Mark &m : d->marks)
                        if (m.kind == Mark::Box && (list ? m.px.left() == inDialog.left() &&
                                                               m.px.bottom() + 1 == inDialog.top()
                                                         : m.px.contains(inDialog)))
                            field = &m;
                    const Mark *label = nullptr;
                    for (const Mark &m : d->marks)
                        if (field && m.kind == Mark::Label && m.px.left() == field->px.left() &&
                            m.px.bottom() < field->px.top() &&
                            (!label || m.px.top() > label->px.top()))
                            label = &m;
                    if (label)
                        set(plainName(label->text.section(u'：', 0, 0)), value);
                }
            }
            // a pick of the ribbon's font or size drop-down
            for (int slot = 1; slot <= 4; ++slot) {
                const QString d = r.descriptorAt(slot);
                const int tool = ValInt(Mid(d, 2, 4));
                const int item = ValInt(Mid(d, 6, 2));
                if (!(d.startsWith('H') || d.startsWith('D')) || (tool != 107 && tool != 108) ||
                    item == 0)
                    continue;
                set(tool == 107 ? QStringLiteral("中文字体") : QStringLiteral("字号"),
                    art::itemName(tool, layoutsource::level1Items(tool), item));
            }
        }
        if (face.isEmpty() && size.isEmpty())
            continue;
        ++asked;
        const QString where = QString("%1's end").arg(names[n]);
        const Scene *e = b.scene(shownOnStep(q.records, int(q.records.size()) - 1).screen);
        QVERIFY2(e, qPrintable(where + ": no editor screen"));
        if (!face.isEmpty() && titleFace(*e) != face)
            wrong << QString("%1: the title is drawn in %2, the task sets %3")
                         .arg(where, titleFace(*e), face);
        if (!size.isEmpty() && e->titleSize != kit::titlePixels(size))
            wrong << QString("%1: the title is drawn at %2 pixels, the task sets %3 (%4)")
                         .arg(where)
                         .arg(e->titleSize)
                         .arg(size)
                         .arg(kit::titlePixels(size));
        if (e->ribbonTab != 1 || !titleTextSelected(*e))
            continue;
        ++onTheRibbon;
        if (!face.isEmpty() && fontBoxShows(*e) != face)
            wrong << QString("%1: the font box shows %2, the task sets %3")
                         .arg(where, fontBoxShows(*e), face);
        if (!size.isEmpty() && sizeBoxShows(*e) != size)
            wrong << QString("%1: the size box shows %2, the task sets %3")
                         .arg(where, sizeBoxShows(*e), size);
    }
    QVERIFY2(listedNone(wrong), "ends that show another format than the one set (listed above)");
    QVERIFY(asked >= 4);
    QVERIFY(onTheRibbon >= 4);
}

void TstSampleBank::guidanceWithinAStepFramesAsAGuidedStep()
{
    // Guidance switched on within a step (the bar's button, in practice or
    // exam mode) shows the frames exactly where, and whether, a guided
    // set-up of the same step shows them, in the same colours: every step of
    // the bank.
    int framed = 0;
    int unframed = 0;
    forEveryStep([&](FrmMain *f, int u, int q, int s) {
        auto &ex = app().ex;
        const QString where = QString("unit %1 question %2 step %3").arg(u).arg(q).arg(s);
        ex.ExamMode = 1;
        ex.CurStep = s;
        ex.QuestionState[q] = 0;
        f->setData();
        f->TimerDisFK_Timer();
        const bool guidedShown = !f->Shape1->isHidden();
        const TwipsRect guidedRect = f->rectOf(f->Shape1);
        const QStringList guided = shownFrames(f);
        ex.ExamMode = 2;
        ex.CurStep = s;
        ex.QuestionState[q] = 0;
        f->setData();
        f->TimerDisFK_Timer();
        QVERIFY2(f->Shape1->isHidden(), qPrintable(where));
        QVERIFY2(shownFrames(f).isEmpty(), qPrintable(where));
        f->showGuidance();
        f->TimerDisFK_Timer();
        QVERIFY2(!f->Shape1->isHidden() == guidedShown, qPrintable(where));
        QVERIFY2(shownFrames(f) == guided,
                 qPrintable(where + ": guided " + guided.join(", ") + "; guidance switched on " +
                            shownFrames(f).join(", ")));
        if (guidedShown) {
            QVERIFY2(f->rectOf(f->Shape1) == guidedRect, qPrintable(where));
            ++framed;
        } else {
            ++unframed;
        }
    });
    // Both kinds occur in the bank, or the comparison shows nothing.
    QVERIFY(framed > 0);
    QVERIFY(unframed > 0);
}

// Guided mode frames every place a step names for the candidate to act on
// with the mouse, whatever its action code: a target or second target whose
// click goes on (Shape1, Shape4), the header of the dialog tab to choose
// first (Shape1), the ribbon button or tab header of each ribbon pick
// (ShapeMenu for the picks at columns 125 and 96, ShapeMenu2 at 86), the
// picture whose click goes on, and the item to pick from a pop-up: in red
// as the step opens where the pop-up opens on pointing (its menu is on the
// screen already), and in red once the pop-up is open, however it opened. A
// frame never marks a way back: a target or second target whose click lands
// on this step or an earlier one stands unframed. The way the task names
// is framed red: a magenta frame (the ribbon pick of the second descriptor
// column) marks another way beside it, never the only frame and never one
// lying over the red frame, which it would hide. Left out:
// - the steps whose answer is no place to click, though a record names one
//   (notAPlace below);
// - a second target a pop-up opens from on pointing ("H20"): the item on
//   it is the answer, framed instead;
// - the targets of a picture drag (80xx): the picture is what is dragged and
//   the window takes both targets out of reach.
void TstSampleBank::guidedStepsFrameWhereTheyAsk()
{
    const QHash<QString, QString> notAPlace = {
        {"9999", "the question is done: the banner shows instead"},
        {"8888", "the window ends the step on its own timer"},
        {"0020", "text typed into the box"},
        {"0021", "text typed into the second box"},
        {"0023", "text selected in the box"},
        {"0024", "text typed, Enter confirms"},
        {"0025", "text typed into the box"},
        {"0027", "text typed into the box standing over the target"},
    };
    QStringList bare;
    QStringList back;
    QStringList magentaOnly;
    int framed = 0;
    int popups = 0;
    forEveryStep([&](FrmMain *f, int u, int q, int s) {
        layOutGuided(f, q, s);
        const QString r = app().ex.CurStepRecord;
        const StepRecord rec(r);
        const QString a = rec.actionCode();
        const QString where =
            QString("u%1q%2 step %3 (%4)").arg(u).arg(q, 2, 10, QChar('0')).arg(s).arg(a);
        // the step a click's jump character lands on: "0" the next
        const auto lands = [s](const QString &jump) {
            return jump.isEmpty() || jump == "0" ? s + 1 : textrules::jumpStep(jump[0]);
        };
        const auto shows = [f](FrameShape *frame) {
            const TwipsRect rect = f->rectOf(frame);
            return !frame->isHidden() && rect.width > 15 && rect.height > 15;
        };
        // an answer's frame is red: another colour says "another way"
        const auto showsRed = [&shows](FrameShape *frame) {
            return shows(frame) && frame->borderColor() == QColor(255, 0, 0);
        };
        QList<TwipsRect> frames;
        for (FrameShape *frame : {f->Shape1, f->Shape4, f->ShapeMenu, f->ShapeMenu2}) {
            if (shows(frame))
                frames << f->rectOf(frame);
        }
        const bool targetFramed = !f->Shape1->isHidden() && rec.hasTarget() &&
                                  f->rectOf(f->Shape1) == f->rectOf(f->Label1);
        if ((targetFramed && lands(rec.targetJump()) <= s) ||
            (!f->Shape4->isHidden() && rec.hasSecondTarget() && rec.secondJump() != "0" &&
             lands(rec.secondJump()) <= s))
            back << where;

        // What the step names, and the frame that shows each.
        QStringList missing;
        bool names = false;
        const bool drag = a.startsWith("80");
        bool onPointing = false;
        for (int slot = 1; slot <= 4; ++slot)
            onPointing = onPointing || rec.descriptor(slot).startsWith("H20");
        if (!notAPlace.contains(a)) {
            if (rec.hasDialogTabs()) {
                names = true;
                if (!shows(f->Shape1))
                    missing << "the dialog tab";
            } else if (rec.hasTarget() && rec.targetHeight() > 0 && !drag &&
                       lands(rec.targetJump()) > s) {
                names = true;
                if (!showsRed(f->Shape1) || f->rectOf(f->Shape1) != f->rectOf(f->Label1))
                    missing << "the target";
            }
            if (rec.hasSecondTarget() && !onPointing && !drag &&
                (rec.secondJump() == "0" || lands(rec.secondJump()) > s)) {
                names = true;
                if (!showsRed(f->Shape4))
                    missing << "the second target";
            }
            for (int slot = 1; slot <= 4; ++slot) {
                const QString kind = rec.descriptor(slot).left(2);
                const bool button = kind == "H0" || kind == "H1";
                const bool preview = slot != 1 && (kind == "D0" || kind == "D1");
                if (!button && !preview)
                    continue;
                names = true;
                FrameShape *frame = slot == 2 ? f->ShapeMenu2 : f->ShapeMenu;
                if (!shows(frame))
                    missing << QString("the ribbon pick at slot %1").arg(slot);
            }
        }
        // the item to pick from a pop-up, as the step opens and once the
        // pop-up is open; the pop-up opens as a candidate opens it
        const QList<QRect> redAtOpen = redFrames(f);
        for (int slot = 1; slot <= 4 && !notAPlace.contains(a); ++slot) {
            const QString d = rec.descriptor(slot);
            const int n = ValInt(Mid(d, 6, 2));
            if (!d.startsWith("H2") || n < 1 || n > 173)
                continue;
            names = true;
            const bool onPointing = d.startsWith("H20");
            const quint64 gen = f->layoutGeneration();
            if (!onPointing) {
                emit f->Label4->mouseUp(0, d.startsWith("H23") ? 2 : 1, 0, 15, 15);
            } else if (!f->Image6->isHidden() && f->Image6->hasPicture()) {
                emit f->Image6->mouseMove(0, 0, 0, 15, 15);
            } else {
                emit f->Label4->mouseMove(0, 0, 0, 15, 15);
            }
            if (f->layoutGeneration() != gen)
                continue; // the click itself went on
            const HotSpot *item = f->Lbl1J[n];
            if (f->Pic1J->isHidden() || item->width() < 2 || item->height() < 2) {
                missing << QString("pop-up %1 does not open with its item").arg(Mid(d, 2, 4));
                continue;
            }
            ++popups;
            const QPoint middle = item->mapTo(f, item->rect().center());
            const auto onItem = [&middle](const QList<QRect> &frames) {
                return std::any_of(frames.begin(), frames.end(),
                                   [&](const QRect &r) { return r.contains(middle); });
            };
            if (onPointing && !onItem(redAtOpen))
                missing << QString("the item of pop-up %1 as the step opens").arg(Mid(d, 2, 4));
            if (f->TimerDisFK.isEnabled())
                f->TimerDisFK_Timer();
            if (!onItem(redFrames(f)))
                missing << QString("the item of pop-up %1 once open").arg(Mid(d, 2, 4));
            f->frmCsh();
        }
        // the pictures whose click goes on
        for (int k = 1; k <= 5; ++k) {
            const QString jump = rec.imageJump(k);
            if (ValInt(rec.imageId(k)) == 0 || rec.imageId(k) == "888888" || jump == "0" ||
                lands(jump) <= s)
                continue;
            names = true;
            const TwipsRect p = f->rectOf(f->Image[k]);
            const QPointF middle(p.left + p.width / 2, p.top + p.height / 2);
            if (std::none_of(frames.begin(), frames.end(), [&](const TwipsRect &r) {
                    return QRectF(r.left, r.top, r.width, r.height).contains(middle);
                }))
                missing << QString("picture %1").arg(k);
        }
        if (shows(f->ShapeMenu2)) {
            const QRect other(f->ShapeMenu2->mapTo(f, QPoint(0, 0)), f->ShapeMenu2->size());
            const QList<QRect> red = redFrames(f);
            if (std::none_of(red.begin(), red.end(),
                             [&other](const QRect &r) { return r != other; }))
                magentaOnly << where;
        }
        if (!names)
            return;
        if (missing.isEmpty())
            ++framed;
        else
            bare << where + ": " + missing.join(QStringLiteral(", "));
    });
    QVERIFY(framed > 0);
    QVERIFY(popups > 0);
    QVERIFY2(bare.isEmpty() && back.isEmpty() && magentaOnly.isEmpty(),
             qPrintable("no frame on " + bare.join(QStringLiteral("; ")) +
                        " -- a frame on a way back: " + back.join(QStringLiteral(", ")) +
                        " -- another way framed, the named one not: " +
                        magentaOnly.join(QStringLiteral(", "))));
}

// Red is the answer's colour: where a step's hint, or the task of its
// first step, names two ways ("A，或 B", "A（或 B）"), the red frames stand
// on the way it names first. A key named first has no frame, so nothing is
// red; a tab or button named only after the "或" is no red frame's. (The
// typed-text steps word their own "或点红色方框处".)
void TstSampleBank::aWayNamedSecondIsNotFramedRed()
{
    static const QRegularExpression key(
        QStringLiteral("按(F\\d+|Ctrl|Shift|Alt|Delete|Esc|Enter|Tab|Home|End)"));
    QStringList wrong;
    int twoWays = 0;
    forEveryWrittenStep([&](FrmMain *f, int u, int q, int s, const WrittenStep &step) {
        layOutGuided(f, q, s);
        const StepRecord rec(app().ex.CurStepRecord);
        const QString code = rec.actionCode();
        if (code.startsWith(QStringLiteral("002")) || code == "9999")
            return;
        QStringList texts;
        if (rec.hintTextLine() != "000")
            texts << textrules::MidToEnd(m_stepTexts.value(ValInt(rec.hintTextLine()) - 1), 4);
        if (s == 1)
            texts << textrules::MidToEnd(step.task, 7);
        const QList<QRect> red = redFrames(f);
        const QString where = QString("u%1q%2 step %3").arg(u).arg(q, 2, 10, QChar('0')).arg(s);
        for (const QString &t : texts) {
            const int split = int(t.indexOf(u'或'));
            if (split < 0)
                continue;
            ++twoWays;
            const QString first = t.left(split);
            const QString second = t.mid(split);
            if (key.match(first).hasMatch() && !red.isEmpty()) {
                wrong << where + ": a red frame, while “" + t + "” names a key first";
                continue;
            }
            // the tabs and buttons named only after the "或"
            QStringList later;
            for (const QString &name : quotedNames(second))
                if (!quotedNames(first).contains(name))
                    later << name;
            for (int i = 1; i <= 68; ++i) {
                // the tab headers stand in the window's top whether or not
                // the step lays a ribbon over its picture
                const HotSpot *spot = f->LblZHU[size_t(i)];
                if (!spot || spot->width() < 2 || (i <= 60 && !spot->isVisibleTo(f)))
                    continue;
                const QString name = i > 60 ? samplebank::art::tabName(i - 60)
                                            : samplebank::art::toolLabel(f->RibbonTab * 100 + i);
                if (!later.contains(name))
                    continue;
                const QPoint middle = spot->mapTo(f, spot->rect().center());
                for (const QRect &r : red)
                    if (r.contains(middle))
                        wrong << where + ": “" + name + "”, named second in “" + t +
                                     "”, is framed red";
            }
        }
    });
    QVERIFY(twoWays > 5);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

namespace {

// The ribbon tab in front on step i (from 0) of a question: the one its
// record lays over the screen, else the one the screen draws; 0 in a slide
// show, which fills the window.
int tabInFront(const samplebank::BankBuilder &b, const QStringList &records, int i)
{
    const samplebank::Scene *screen = b.scene(shownOnStep(records, i).screen);
    if (!screen || screen->slideShow)
        return 0;
    const QString field = samplebank::RecordBuilder::fromText(records[i]).ribbonField();
    if (field.startsWith('A'))
        return ValInt(field.mid(1));
    if (field.startsWith('B'))
        return 10 + ValInt(field.mid(1));
    return screen->ribbonTab;
}

// The tab whose header a click in the middle of a hot spot (design twips)
// falls on, 0 for none; the contextual tab's header only on a screen that
// shows it.
int headerUnder(const QRect &twips, const samplebank::Scene &screen, int inFront)
{
    const QPoint middle = twips.center();
    for (const auto &h : samplebank::layoutsource::fixedHotSpots())
        if (h.index >= 61 && h.index <= 68 && h.twips.contains(middle))
            return h.index - 60;
    const QRect contextual = samplebank::geo::contextualHeader();
    if ((screen.contextualHeader || inFront > 10) &&
        QRect(contextual.topLeft() * 15, contextual.size() * 15).contains(middle))
        return inFront > 10 ? inFront : samplebank::kit::ShapeFormatTab;
    return 0;
}

} // namespace

void TstSampleBank::theTabLeftInFrontStaysInFront_data()
{
    // The questions as the installation holds them: naming the rows draws
    // nothing.
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    for (const exercisefixture::SampleQuestion &q : exercisefixture::installedQuestions(m_bank))
        QTest::newRow(qPrintable(QString("u%1q%2").arg(q.unit).arg(q.number, 2, 10, QChar('0'))))
            << q.unit << q.number;
}

// Each way of answering a step leaves a ribbon tab in front: the one whose
// header it clicks or picks, or whose tool it picks, else the one in front
// as it is taken (a click, a key, a dialog's button change nothing of it). The
// picture it lands on keeps that tab in front, unless what it did changes
// it: a slide show filling the window, a contextual tab appearing.
void TstSampleBank::theTabLeftInFrontStaysInFront()
{
    using namespace samplebank;
    using candidate::Route;
    QFETCH(int, unit);
    QFETCH(int, number);
    const BankBuilder &b = builtBank();
    // The builder's question of that unit and number.
    int index = -1;
    for (int n = 0, ofUnit = 0; n < b.questions().size() && index < 0; ++n)
        if (b.questions()[n].unit == unit && ++ofUnit == number)
            index = n;
    QVERIFY(index >= 0);
    const BankQuestion &q = b.questions()[index];
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    const auto restore = qScopeGuard([] {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrmMain::setScreenSizeOverride(QSize());
    });
    openUnit(q.unit);
    auto &ex = app().ex;
    ex.CurQuestion = number;
    FrmMain *f = Forms::get<FrmMain>();
    // a picture's jump is read from the pictures the window shows
    exercisefixture::quietRaiseNotices();
    f->show();
    QStringList wrong;
    for (int s = 1; s <= q.records.size(); ++s) {
        const StepRecord rec(q.records[s - 1]);
        const RecordBuilder built = RecordBuilder::fromText(rec.line());
        // a slide show shows no tab: its end brings back the one before it
        const int inFront = tabInFront(b, q.records, s - 1);
        if (rec.actionCode() == "9999" || inFront == 0)
            continue;
        ex.CurStep = s;
        f->setData();
        if (ex.CurStep != s)
            continue; // answered as it is laid out, by no way of the candidate's
        QCOMPARE(ex.CurStepRecord, rec.line());
        const Scene *screen = b.scene(shownOnStep(q.records, s - 1).screen);
        const QList<Route> routes = candidate::routesOf(rec);
        for (int w = 0; w < routes.size(); ++w) {
            const Route route = routes[w];
            int left = 0;
            switch (route) {
            case Route::ClickTarget:
            case Route::DoubleClick:
            case Route::RightClick:
                left = headerUnder(built.targetRect(), *screen, inFront);
                break;
            case Route::ClickSecond:
                left = headerUnder(built.secondTargetRect(), *screen, inFront);
                break;
            case Route::Ribbon1:
            case Route::Ribbon2:
            case Route::Ribbon3:
            case Route::Ribbon4: {
                const int tool =
                    ValInt(Mid(rec.descriptor(int(route) - int(Route::Ribbon1) + 1), 2, 4));
                // a header, or a tool of a tab: a tab not in front is
                // brought there by its header first
                left = tool >= 61 && tool <= 68     ? tool - 60
                       : tool >= 100 && tool < 2000 ? tool / 100
                                                    : 0;
                break;
            }
            default:
                break;
            }
            if (left == 0)
                left = inFront;
            const int landing = candidate::landingOf(route, rec, s, f);
            QVERIFY2(
                landing >= 1 && landing <= q.records.size(),
                qPrintable(
                    QString("step %1 way %2 lands on step %3").arg(s).arg(w + 1).arg(landing)));
            const int shown = tabInFront(b, q.records, landing - 1);
            const bool showStarted = shown == 0;
            const bool contextualAppeared = shown > 10 && left <= 10;
            if (shown == left || showStarted || contextualAppeared)
                continue;
            wrong << QString("step %1 way %2 leaves “%3” in front; step %4 shows “%5”")
                         .arg(s)
                         .arg(w + 1)
                         .arg(art::tabName(left))
                         .arg(landing)
                         .arg(art::tabName(shown));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

// A dialog's 确定 (or the button of its foot or beside its boxes that the
// step asks for, or Enter, which presses the default one) takes what its
// boxes hold. A box drawn to be typed in (a text or spin box: no list drops
// from it) that the task asks to type in is typed in on the step answered
// by such a button, which judges it, or on a step before, which judged it:
// otherwise the button takes the box as drawn, and the question is answered
// with nothing typed. A box already holding what the task asks for, which
// the task leaves as it is, takes the click alone.
void TstSampleBank::dialogButtonsTakeOnlyWhatTheBoxesShow()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QStringList wrong;
    int confirmed = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        if (i + 1 == int(q.records.size()))
            return; // the end, which takes nothing
        const StepRecord rec(q.records[i]);
        const RecordBuilder r = RecordBuilder::fromText(q.records[i]);
        const QString code = rec.actionCode();
        const bool enter = judge::answeringKeys(rec).contains(judge::Keystroke{13, 0}) ||
                           code == QLatin1String("0022") || code == QLatin1String("0024") ||
                           code == QLatin1String("0028");
        QList<QPoint> clicks;
        if (rec.hasTarget() && rec.targetHeight() > 0)
            clicks << (r.targetRect().center() / 15);
        if (rec.hasSecondTarget())
            clicks << (r.secondTargetRect().center() / 15);
        const QRect typing = r.textBoxRect();
        const QPoint typedAt = code.startsWith(QLatin1String("002")) && !typing.isEmpty()
                                   ? typing.center() / 15
                                   : QPoint(-1, -1);
        for (const auto &[id, at] : shownOnStep(q.records, i).pictures) {
            const art::Dialog *d = b.dialog(id);
            if (!d)
                continue;
            QList<QRect> buttons;
            for (int k = 0; k < d->foot.size(); ++k)
                buttons << art::dialogButton(*d, k).translated(at);
            for (const Mark &m : d->marks)
                if (m.kind == Mark::Button)
                    buttons << m.px.translated(at);
            const bool pressed =
                enter || std::any_of(clicks.begin(), clicks.end(), [&](QPoint c) {
                    return std::any_of(buttons.begin(), buttons.end(),
                                       [c](const QRect &bt) { return bt.contains(c); });
                });
            if (!pressed)
                continue;
            ++confirmed;
            if (QRect(at, d->size).contains(typedAt))
                continue; // typed into the dialog, and judged
            for (const Mark &m : d->marks) {
                // a greyed box takes nothing, and nothing is asked of it
                if (m.kind != Mark::Box || m.disabled)
                    continue;
                const bool askedToType = m.text.isEmpty() ||
                                         q.task.contains(QStringLiteral("输入“") + m.text + u'”') ||
                                         q.task.contains(QStringLiteral("输入") + m.text);
                if (!askedToType)
                    continue; // kept as it stands
                bool typedBefore = false;
                for (int k = 0; k < i; ++k) {
                    const StepRecord before(q.records[k]);
                    const int line = ValInt(before.expectedTextLine());
                    typedBefore =
                        typedBefore || (before.actionCode().startsWith(QLatin1String("002")) &&
                                        line >= 1 && b.stepTexts().value(line - 1) == m.text);
                }
                if (typedBefore)
                    continue;
                // a box with a list to drop shows a single arrow down; a
                // spin box shows its arrows up and down
                bool up = false;
                bool down = false;
                for (const Mark &l : d->marks) {
                    up = up || (l.kind == Mark::Label && m.px.contains(l.px) &&
                                l.text == QStringLiteral("▴"));
                    down = down || (l.kind == Mark::Label && m.px.contains(l.px) &&
                                    l.text == QStringLiteral("▾"));
                }
                if (down && !up)
                    continue;
                wrong << QString("%1 (%2): %3's box “%4” at %5 takes no typing, and the step "
                                 "takes whatever was typed")
                             .arg(where, code, d->title, m.text, placeOf(m.px.translated(at)));
            }
        }
    });
    QVERIFY2(listedNone(wrong), "dialog boxes that take nothing (listed above)");
    QVERIFY(confirmed >= 5);
}

// Magenta marks another way beside the red frames of the way the hint
// names (a pick of the second descriptor column): a magenta frame over the
// red frame of a way hides it, and shows the named way in the other way's
// colour, so no magenta frame of a guided step lies on or across the red
// frame of a way of it (the ribbon button or tab header a red frame marks
// is no other way's too). The frame a live preview's mark of column 96 puts
// round its drop-down's button marks no way of its own: the way that opens
// the drop-down is the pick beside it, which may be the magenta one.
void TstSampleBank::aWayFramedMagentaLiesClearOfTheRed()
{
    QStringList wrong;
    int magenta = 0;
    forEveryStep([&](FrmMain *f, int u, int q, int s) {
        layOutGuided(f, q, s);
        const QString where = QString("u%1q%2 step %3").arg(u).arg(q, 2, 10, QChar('0')).arg(s);
        const StepRecord rec(app().ex.CurStepRecord);
        const auto framedPick = [](const QString &d) {
            return d.startsWith(QLatin1String("H0")) || d.startsWith(QLatin1String("H1"));
        };
        QList<QRect> red = redFrames(f);
        if (!framedPick(rec.descriptor(1)) && !framedPick(rec.descriptor(3)))
            red.removeAll(QRect(f->ShapeMenu->mapTo(f, QPoint(0, 0)), f->ShapeMenu->size()));
        for (const FrameShape *frame : f->findChildren<FrameShape *>()) {
            if (!frame->isVisibleTo(f) || frame->borderColor() != QColor(255, 0, 255) ||
                frame->width() < 2 || frame->height() < 2)
                continue;
            ++magenta;
            const QRect other(frame->mapTo(f, QPoint(0, 0)), frame->size());
            for (const QRect &r : red)
                if (r.intersects(other))
                    wrong << QString("%1: magenta %2 over red %3")
                                 .arg(where, placeOf(other), placeOf(r));
        }
    });
    QVERIFY(magenta > 0);
    QVERIFY2(listedNone(wrong), "magenta frames over red ones (listed above)");
}

// A drop-down of sections names each over its entries, as the editor's
// does: the face list the theme's faces, the faces used last and then all
// faces; the theme gallery the theme in use (this presentation's) and the
// built-in themes, the one in use among them.
void TstSampleBank::dropDownsNameTheirSections()
{
    using namespace samplebank;
    const struct
    {
        int tool;
        QStringList sections;
    } dropDowns[] = {
        {107, {"主题字体", "最近使用的字体", "所有字体"}},
        {314, {"此演示文稿", "内置"}},
    };
    for (const auto &d : dropDowns) {
        QStringList captions;
        art::level1Panel(d.tool, layoutsource::level1Items(d.tool), &captions);
        for (const QString &section : d.sections)
            QVERIFY2(captions.contains(section),
                     qPrintable(QString("%1 names no section “%2”").arg(d.tool).arg(section)));
    }
    QStringList themes;
    art::level1Panel(314, layoutsource::level1Items(314), &themes);
    QCOMPARE(themes.count(QStringLiteral("默认主题")), 2);
}

// The editor's notes pane takes the keyboard on a click into it, and only
// then, in every question: a step that types into the pane lays its box out
// without the keyboard (the window keeps it), so that what is typed first
// reaches the pane nowhere, and its question's task says to click the pane
// first. Until the click the pane looks as the editor's does: its picture
// shows the placeholder, and the box over it draws nothing of its own; the
// click gives the box the keyboard and so its ground and caret.
void TstSampleBank::notesPaneTakesTypingAfterAClick()
{
    using namespace samplebank;
    // the pane, below its edge and above the status bar
    const QRect pane = kit::tw(QRect(QPoint(187, 495), QPoint(1023, 577)));
    const QString clickFirst = QStringLiteral("单击备注窗格，然后输入");
    const BankBuilder &b = builtBank();
    exercisefixture::quietRaiseNotices();
    int notes = 0;
    QStringList wrong;
    forEveryWrittenStep([&](FrmMain *f, int u, int q, int s, const WrittenStep &step) {
        auto &ex = app().ex;
        const StepRecord rec(step.record);
        const QRectF box(rec.textLeft(), rec.textTop(), rec.textWidth(), rec.textHeight());
        if (!rec.actionCode().startsWith("002") || !rec.hasTextBox() ||
            !QRectF(pane).contains(box.center()))
            return;
        ++notes;
        const QString where = QString("u%1q%2 step %3 (%4)")
                                  .arg(u)
                                  .arg(q, 2, 10, QChar('0'))
                                  .arg(s)
                                  .arg(rec.actionCode());
        if (!step.task.contains(clickFirst))
            wrong << where + ": the task does not say to click the pane first: " + step.task;
        if (!f->isVisible()) {
            f->show();
            QVERIFY(QTest::qWaitForWindowActive(f, testwait::FarAboveLoadMs));
        }
        ex.CurStep = s;
        f->setData();
        QCOMPARE(ex.CurStep, s);
        candidate::Candidate hands(f);
        QLineEdit *typing = hands.answerBox(rec);
        QVERIFY2(typing->isVisible(), qPrintable(where));
        if (QApplication::focusWidget() == typing) {
            wrong << where + ": the pane takes the keyboard before a click";
            return;
        }
        // typed first, as the task has it without its click
        const QString before = typing->text();
        hands.lookAtScreen();
        hands.typeHere(hands.expectedText(rec));
        if (ex.CurStep != s || typing->text() != before) {
            wrong << where + ": what is typed before a click reaches the pane";
            return;
        }
        if (!before.isEmpty())
            return;
        const QString screen = ex.ScreenNames[q][0];
        if (!b.captions(screen).contains(QStringLiteral("单击此处添加备注")))
            wrong << where + ": the empty pane's picture shows no “单击此处添加备注”";
        const QRect place(typing->mapTo(f, QPoint(0, 0)), typing->size());
        const QImage shown = f->grab(place).toImage();
        typing->hide();
        const QImage bare = f->grab(place).toImage();
        typing->show();
        if (shown != bare)
            wrong << where + ": the pane draws a box of its own before the click";
        hands.clickOn(typing);
        if (QApplication::focusWidget() != typing)
            wrong << where + ": a click into the pane gives it no keyboard";
        else if (f->grab(place).toImage() == bare)
            wrong << where + ": the pane clicked into still shows its placeholder";
        // The caret, and so what is typed, stands where the pane shows its
        // notes once they are taken: their first line's top left.
        const QRect caret = typing->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPointF at(rec.textLeft() / 15 + caret.center().x() / app().cfg.ScaleX,
                         rec.textTop() / 15 + caret.top() / app().cfg.ScaleY);
        const QPoint notesAt = geo::notesText(QString()).topLeft();
        if (std::abs(at.x() - notesAt.x()) > 2 || std::abs(at.y() - notesAt.y()) > 2)
            wrong << where + QString(": the caret stands at %1, %2, the notes at %3, %4")
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(notesAt.x())
                                 .arg(notesAt.y());
    });
    QVERIFY2(listedNone(wrong), "notes panes that do not wait for the click (listed above)");
    QVERIFY(notes >= 2);
}

// A dialog's page holds the editor's controls and no other: the shape
// format dialog's 阴影 page sets a shadow by a pick in its 预设 gallery
// and shows what the shadow is made of; it has no box to tick. Every
// picture of such a page is looked at, the steps' own and the tab tables'.
void TstSampleBank::dialogPagesHoldTheEditorsControls()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const struct
    {
        QString title;
        QString tab;
        QStringList controls;
    } editor[] = {
        {"设置形状格式", "阴影", {"预设", "颜色", "透明度", "大小", "虚化", "角度", "距离"}},
        {"段落",
         "缩进和间距",
         {"对齐方式(G)", "文本之前(R)", "特殊格式(S)", "度量值(Y)", "段前(B)", "行距(N)", "段后(E)",
          "设置值(A)"}},
    };
    QList<std::pair<QString, const art::Dialog *>> pictures;
    forEveryDialog(b, [&](const QString &where, QPoint, const art::Dialog &d) {
        pictures.append({where, &d});
    });
    for (const QString &line : b.tabLines()) {
        for (int i = 1; i <= 13; ++i)
            if (const art::Dialog *d = b.dialog(Mid(line, 10 * i, 6)))
                pictures.append({"the tab table", d});
    }
    QStringList wrong;
    for (const auto &page : editor) {
        int seen = 0;
        for (const auto &[where, d] : pictures) {
            if (d->title != page.title || d->tabs.value(d->front - 1) != page.tab)
                continue;
            ++seen;
            QStringList named;
            for (const Mark &m : d->marks) {
                const bool box = !m.text.isEmpty() && QStringLiteral("□☑").contains(m.text[0]);
                if (m.kind == Mark::Label && (box || m.text.contains(u'：')))
                    named << plainName(m.text.section(u'：', 0, 0)) + (box ? " (to tick)" : "");
            }
            if (named != page.controls)
                wrong << QString("%1, %2 page on %3: %4; the editor's: %5")
                             .arg(page.title, page.tab, where, named.join(' '),
                                  page.controls.join(' '));
        }
        if (seen == 0)
            wrong << QString("%1, %2 page: shown nowhere").arg(page.title, page.tab);
    }
    QVERIFY2(listedNone(wrong), "dialog pages unlike the editor's (listed above)");
}

// The font box names the theme's face as the editor's box does, by what it
// is used for: the title's text alone selected shows the heading face
// ("宋体 (标题)", the first entry of the box's list), any other selection
// the body's ("宋体 (正文)"), on every Home tab screen the bank draws where
// no face was chosen.
void TstSampleBank::aSelectedTitleNamesTheHeadingFace()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const QString heading = QStringLiteral("宋体 (标题)");
    const QString body = QStringLiteral("宋体 (正文)");
    QStringList wrong;
    int titles = 0;
    for (const QString &id : b.pictures().keys()) {
        const Scene *s = b.scene(id);
        if (!s || s->ribbonTab != 1 || s->slideShow || s->sorterView || s->readingView ||
            !s->fontBox.isEmpty())
            continue;
        const bool title =
            titleTextSelected(*s) && !(s->showBody && (s->bodySelected || s->bodyEditing));
        titles += title;
        const QStringList drawn = b.captions(id);
        const QString expected = title ? heading : body;
        if (!drawn.contains(expected) || drawn.contains(title ? body : heading))
            wrong << QString("%1: the font box does not show %2").arg(id, expected);
    }
    QVERIFY2(listedNone(wrong), "font boxes that name the wrong face (listed above)");
    QVERIFY(titles >= 3);
}

// The middle of a step's target, in design pixels (targets are in twips).
static QPoint targetCentre(const StepRecord &r)
{
    const QRect t = samplebank::RecordBuilder::fromText(r.line()).targetRect();
    return QRect(t.topLeft() / 15, t.size() / 15).center();
}

// A miniature clicked with Shift or Ctrl held joins the selection and
// becomes the slide the main pane shows, as any miniature clicked does.
void TstSampleBank::aMiniatureClickedWithAKeyIsShown()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QStringList wrong;
    int clicks = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const StepRecord r(q.records[i]);
        const int code = r.actionNumber();
        if (code < 9101 || code > 9299 || !r.hasTarget() || i + 1 >= int(q.records.size()))
            return;
        const QPoint at = targetCentre(r);
        const Scene *before = b.scene(shownOnStep(q.records, i).screen);
        const Scene *after = b.scene(shownOnStep(q.records, i + 1).screen);
        QVERIFY(before && after);
        for (int slide = 1; slide <= before->slideCount; ++slide) {
            if (!geo::thumbnail(slide, before->slideCount).contains(at))
                continue;
            ++clicks;
            if (after->currentSlide != slide || after->title != art::slideScene(slide).title)
                wrong << QString("%1: miniature %2 is clicked, the pane shows slide %3")
                             .arg(where)
                             .arg(slide)
                             .arg(after->currentSlide);
            if (!after->alsoSelected.contains(before->currentSlide))
                wrong << QString("%1: slide %2 is no longer selected")
                             .arg(where)
                             .arg(before->currentSlide);
        }
    });
    QVERIFY2(listedNone(wrong), "miniatures clicked and not shown (listed above)");
    QVERIFY(clicks >= 2);
}

// The editor selects the miniature a right-click lands on before it opens
// the miniatures' menu: the screen under that menu shows it selected.
void TstSampleBank::aRightClickedMiniatureShowsSelected()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QStringList wrong;
    int menus = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const StepRecord r(q.records[i]);
        // block 1, group 1: the miniatures' menu, opened on a right release
        const int code = r.actionNumber();
        if (code < 3100 || code > 3199 || !r.hasTarget())
            return;
        const QPoint at = targetCentre(r);
        const Scene *s = b.scene(shownOnStep(q.records, i).screen);
        QVERIFY(s);
        for (int slide = 1; slide <= s->slideCount; ++slide) {
            if (!geo::thumbnail(slide, s->slideCount).contains(at))
                continue;
            ++menus;
            if (s->currentSlide != slide && !s->alsoSelected.contains(slide))
                wrong << QString("%1: miniature %2 is right-clicked, %3 stands selected")
                             .arg(where)
                             .arg(slide)
                             .arg(s->currentSlide);
        }
    });
    QVERIFY2(listedNone(wrong), "miniatures whose menu opens unselected (listed above)");
    QVERIFY(menus >= 2);
}

// Pictures that name what the editor shows there: a dialog's page, a menu
// a question draws, the ribbon strip of a tab. Each row names a step, the
// picture (its screen, or overlay picture k) and texts drawn on it.
void TstSampleBank::picturesNameWhatTheEditorShows_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("picture"); // 0 the screen, 1..6 an overlay picture
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("u2q22 飞入's effect options: its eight directions")
        << "u2q22" << 5 << 1 << QStringList{"自底部", "自左下部", "自左侧", "自左上部",
                                            "自顶部", "自右上部", "自右侧", "自右下部"};
    QTest::newRow("u0q15 the 段落 dialog's 缩进和间距 page")
        << "u0q15" << 2 << 1
        << QStringList{"常规", "缩进", "间距", "左对齐", "悬挂缩进", "单倍行距"};
    QTest::newRow("u2q23 the animation tab's 开始 box")
        << "u2q23" << 1 << 0 << QStringList{"开始：", "单击时"};
    QTest::newRow("u6q1 the master's five levels of text")
        << "u6q01" << 3 << 0
        << QStringList{"• 单击此处编辑母版文本样式", "– 第二级", "– 第三级", "– 第四级", "– 第五级"};
    QTest::newRow("u6q1 the master view's tabs while the font dialog is open")
        << "u6q01" << 5 << 1 << QStringList{"幻灯片母版", "开始", "插入", "关闭母版视图"};
    QTest::newRow("u6q11 the animation tab's reorder buttons")
        << "u6q11" << 3 << 0 << QStringList{"向前移动", "向后移动"};
    // each choice shown as it is made, and what it did once done
    QTest::newRow("u8q17 the title with each word capitalised")
        << "u8q17" << 2 << 0 << QStringList{"Annual Sales Report"};
    QTest::newRow("u8q19 页眉和页脚 with the date ticked and 固定 chosen")
        << "u8q19" << 4 << 1 << QStringList{"☑ 日期和时间(D)", "○ 自动更新(U)", "● 固定(X)"};
    QTest::newRow("u8q19 the fixed date at the slide's foot")
        << "u8q19" << 5 << 0 << QStringList{"2026年12月20日"};
    QTest::newRow("u8q20 页眉和页脚 with both boxes ticked")
        << "u8q20" << 5 << 1 << QStringList{"☑ 幻灯片编号(N)", "☑ 标题幻灯片中不显示(S)"};
    QTest::newRow("u8q22 the body numbered")
        << "u8q22" << 2 << 0 << QStringList{"1. 全年工作回顾", "2. 重点项目进展", "3. 明年工作计划"};
}

// What the editor does not show is not drawn: the master view's headers
// begin with its own tab and have no 设计 or 幻灯片放映; the design tab has
// no page setup button (its page setup is 幻灯片大小's); the insert tab's
// 音频 lists its inserts alone, how a sound plays being its playback tab's.
void TstSampleBank::picturesLeaveOutWhatTheEditorHasNot()
{
    using namespace samplebank;
    QStringList strip;
    art::masterViewStrip(0, &strip);
    QVERIFY(strip.contains("幻灯片母版"));
    QVERIFY2(strip.indexOf("幻灯片母版") < strip.indexOf("开始"), qPrintable(strip.join(' ')));
    QVERIFY(!strip.contains("设计"));
    QVERIFY(!strip.contains("幻灯片放映"));
    for (const art::CaptionLine &l : art::ribbonCaptionLines(3))
        QVERIFY2(!l.text.contains("页面设置"), qPrintable(l.text));
    for (int tool : {214, 215}) {
        QStringList shown;
        art::level1Panel(tool, layoutsource::level1Items(tool), &shown);
        for (const char *entry : {"PC 上的音频...", "录制音频...", "联机音频..."})
            QVERIFY2(shown.contains(entry), entry);
        for (const char *entry : {"跨幻灯片播放", "循环播放", "放映时隐藏"})
            QVERIFY2(!shown.contains(entry), entry);
    }
}

void TstSampleBank::picturesNameWhatTheEditorShows()
{
    QFETCH(QString, question);
    QFETCH(int, step);
    QFETCH(int, picture);
    QFETCH(QStringList, texts);
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const int n = int(questionNames(b).indexOf(question));
    QVERIFY(n >= 0);
    const QStringList &records = b.questions()[n].records;
    QVERIFY(step <= records.size());
    const ShownOnStep shown = shownOnStep(records, step - 1);
    QString id = shown.screen;
    if (picture > 0) {
        const RecordBuilder r = RecordBuilder::fromText(records[step - 1]);
        id = r.imageId(picture);
    }
    const QStringList drawn = b.captions(id);
    QVERIFY2(!drawn.isEmpty(), qPrintable("no texts recorded for picture " + id));
    QStringList missing;
    for (const QString &t : texts)
        if (!drawn.contains(t))
            missing << t;
    QVERIFY2(missing.isEmpty(),
             qPrintable(
                 QString("%1 lacks %2; it shows %3").arg(id, missing.join(' '), drawn.join(' '))));
}

// The underline set in the font dialog stands under the title's text once
// the dialog is closed: the lower half of the title's box changes across
// the text's width, and the text itself not at all.
void TstSampleBank::anUnderlineStandsUnderTheTitle()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const int n = int(questionNames(b).indexOf("u8q18"));
    QVERIFY(n >= 0);
    const QStringList &records = b.questions()[n].records;
    const auto screen = [&](int step) {
        return QImage::fromData(b.pictures().value(shownOnStep(records, step).screen))
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = screen(0);
    const QImage after = screen(int(records.size()) - 1);
    QVERIFY(!before.isNull() && before.size() == after.size());
    // inside the box's frame and its handles
    const QRect box = geo::titleBox().adjusted(6, 6, -6, -6);
    const int middle = box.center().y();
    int textChanged = 0;
    int columnsUnder = 0;
    for (int x = box.left(); x <= box.right(); ++x) {
        bool under = false;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            if (y <= middle)
                ++textChanged;
            else
                under = true;
        }
        columnsUnder += under ? 1 : 0;
    }
    QCOMPARE(textChanged, 0);
    // six characters of the title's size
    QVERIFY2(columnsUnder > 100, qPrintable(QString::number(columnsUnder)));
}

// The animation tab's 开始 is a box of its 计时 group, as in the editor:
// its name, then a white box showing the start in force with the arrow
// that drops its list, all of it on the hot spot that opens the list.
void TstSampleBank::animationStartIsABoxUnderItsHotSpot()
{
    using namespace samplebank;
    QRect spot;
    for (const auto &h : layoutsource::tabHotSpots(6))
        if (h.index == 15)
            spot = QRect(h.twips.topLeft() / 15, h.twips.size() / 15);
    QVERIFY(spot.width() > 1);
    QRectF shows;
    for (const art::CaptionLine &line : art::ribbonCaptionLines(6))
        if (line.text == QStringLiteral("单击时"))
            shows = line.rect;
    QVERIFY2(!shows.isEmpty(), "no start in force is drawn");
    QVERIFY2(QRectF(spot).contains(shows), "the start in force lies off the hot spot");
    const QImage strip = art::ribbonStrip(6).convertToFormat(QImage::Format_RGB32);
    // the box is white round the text the strip's band is not
    const QPoint inBox(int(shows.left()) - 2, int(shows.center().y()));
    QCOMPARE(QColor(strip.pixel(inBox)), QColor(Qt::white));
    QVERIFY(QColor(strip.pixel(spot.left() + 1, spot.top() + 1)) != QColor(Qt::white));
}

// A title is typed into its placeholder as the editor takes it: the
// placeholder shows its prompt until a click puts the caret in it, and then
// shows no prompt; the title is typed where it stands, centred, at the
// title's size, and every question types its title one way.
void TstSampleBank::typedTitlesLookAsTheEditorShowsThem()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    const QString prompt = QStringLiteral("单击此处添加标题");
    const QRect placeholder = kit::tw(geo::titleBox());
    // the title's size on the slide when nothing has set it, in pixels
    const int titlePx = kit::titlePixels(QStringLiteral("18"));
    QStringList wrong;
    QSet<QString> looks;
    int titles = 0;
    forEveryBankStep(b, [&](const QString &where, const BankQuestion &q, int i) {
        const StepRecord rec(q.records[i]);
        const QString code = rec.actionCode();
        const QRect box = RecordBuilder::fromText(q.records[i]).textBoxRect();
        const ShownOnStep shown = shownOnStep(q.records, i);
        const bool overSlide =
            std::none_of(shown.pictures.begin(), shown.pictures.end(),
                         [&b](const auto &p) { return b.dialog(p.first) != nullptr; });
        if (!code.startsWith(QLatin1String("002")) || code == QLatin1String("0023") ||
            !placeholder.contains(box.center()) || !overSlide)
            return;
        ++titles;
        const QString format = rec.textFormat();
        looks.insert(format);
        const double points = ValInt(format.mid(1, 3)) / 10.0;
        if (!QStringLiteral("Mm").contains(format.at(4)) || std::abs(points * 4 / 3 - titlePx) > 1)
            wrong << where + ": the title is typed in another look than the title's: " + format;
        if (b.captions(rec.screenId()).contains(prompt))
            wrong << where + ": the placeholder typed into still shows its prompt";
        const StepRecord before(q.records.value(i - 1));
        const QRect clicked = RecordBuilder::fromText(q.records.value(i - 1)).targetRect();
        if (i == 0 || before.actionCode() != QLatin1String("0001") ||
            !clicked.contains(box.center()))
            wrong << where + ": no click into the placeholder comes before the typing";
        else if (!b.captions(before.screenId()).contains(prompt))
            wrong << where + ": the placeholder clicked into shows no prompt before";
    });
    if (looks.size() > 1)
        wrong << "typed titles look different ways: " +
                     QStringList(looks.begin(), looks.end()).join(", ");
    QVERIFY2(listedNone(wrong), "titles typed otherwise than the editor shows (listed above)");
    QVERIFY(titles >= 3);
}

// Where the task names a text with its capitals, the step that has it typed
// takes it so and refuses it in small letters, typed into the simulated
// window as a candidate types (a click into the box, the text over what it
// holds, Enter where Enter confirms). A step whose box opens on the text
// asks for none to be typed.
void TstSampleBank::casedAnswersAreTakenInTheirCase()
{
    exercisefixture::quietRaiseNotices();
    int cased = 0;
    QStringList wrong;
    forEveryWrittenStep([&](FrmMain *f, int u, int q, int s, const WrittenStep &step) {
        auto &ex = app().ex;
        const StepRecord rec(step.record);
        const QString code = rec.actionCode();
        if (!code.startsWith(QLatin1String("002")) || code == QLatin1String("0023"))
            return;
        if (!f->isVisible()) {
            f->show();
            QVERIFY(QTest::qWaitForWindowActive(f));
        }
        candidate::Candidate hands(f);
        const QString answer = hands.expectedText(rec);
        const bool capitals =
            std::any_of(answer.begin(), answer.end(), [](QChar c) { return c.isUpper(); });
        if (!capitals || !step.task.contains("“" + answer + "”"))
            return;
        ex.CurStep = s;
        f->setData();
        QLineEdit *box = hands.answerBox(rec);
        if (ex.CurStep != s || box->text() == answer)
            return;
        ++cased;
        hands.clickOn(box);
        QCOMPARE(QApplication::focusWidget(), box);
        box->selectAll();
        hands.typeHere(answer.toLower());
        if (code == "0022" || code == "0024" || code == "0028")
            QTest::keyClick(box, Qt::Key_Return);
        if (ex.CurStep != s)
            wrong << QString("u%1q%2 step %3 (%4) takes “%5” for “%6”")
                         .arg(u)
                         .arg(q, 2, 10, QChar('0'))
                         .arg(s)
                         .arg(code, answer.toLower(), answer);
    });
    QVERIFY2(listedNone(wrong), "cased answers taken in small letters (listed above)");
    QVERIFY(cased >= 2);
}

// A list dropped down from a box of a dialog lies over the whole dialog,
// its buttons and its edge too, and reaches out past the edge where it is
// long: the dialog's picture holds the whole list, and inside it shows the
// list as the list alone draws it.
void TstSampleBank::dialogListsLieOverTheDialog()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    QStringList wrong;
    int lists = 0;
    int reaching = 0;
    for (auto it = b.pictures().cbegin(); it != b.pictures().cend(); ++it) {
        const art::Dialog *d = b.dialog(it.key());
        if (!d)
            continue;
        for (const Mark &m : d->marks) {
            if (m.kind != Mark::Menu)
                continue;
            ++lists;
            bool reaches = !QRect(QPoint(0, 0), d->size).contains(m.px);
            for (int k = 0; k < d->foot.size(); ++k)
                reaches = reaches || art::dialogButton(*d, k).intersects(m.px);
            reaching += reaches;
            art::Dialog alone = *d;
            alone.marks = {m};
            alone.foot.clear();
            alone.tabs.clear();
            const QImage drawn = art::dialog(*d);
            const QImage list = art::dialog(alone);
            const QString where = d->title + " (" + it.key() + "), list at " + placeOf(m.px);
            if (!drawn.rect().contains(m.px)) {
                wrong << where + ": cut at the dialog's edge";
                continue;
            }
            const QRect inside = m.px.adjusted(1, 1, -1, -1);
            bool same = drawn.size() == list.size();
            for (int y = inside.top(); same && y <= inside.bottom(); ++y)
                for (int x = inside.left(); same && x <= inside.right(); ++x)
                    same = drawn.pixel(x, y) == list.pixel(x, y);
            if (!same)
                wrong << where + ": something of the dialog is drawn over it";
        }
    }
    QVERIFY(lists >= 2);
    QVERIFY2(reaching >= 2, "no list reaches over the buttons or the edge of its dialog");
    QVERIFY2(listedNone(wrong), "lists drawn under their dialog (listed above)");
}

// What the candidate sets on the ribbon (a box ticked, a sound picked, an
// animation's start) shows on every screen after the pick, to the
// question's end, as the editor shows it: the screen's scene holds it, and
// no step lays over it the tab's strip, which shows the editor's start.
void TstSampleBank::everyScreenAfterARibbonPickShowsIt()
{
    using namespace samplebank;
    const BankBuilder &b = builtBank();
    // The setting step i of q picks (0: none), and the entry it picks in
    // the setting's list (0: a tick box clicked).
    const auto pickOf = [&b](const BankQuestion &q, int i, int *item) {
        const StepRecord r(q.records[i]);
        const Scene *shown = b.scene(shownOnStep(q.records, i).screen);
        int tool = 0;
        *item = 0;
        if (r.actionCode() == "7000") {
            tool = ValInt(Mid(r.descriptor(1), 2, 4));
            *item = ValInt(Mid(r.descriptor(1), 6, 2));
        } else if (r.actionCode() == "0001" && r.hasTarget() && shown) {
            const QRect target = RecordBuilder::fromText(r.line()).targetRect();
            for (const auto &h : art::ribbonButtons(shown->ribbonTab))
                if (h.twips == target)
                    tool = shown->ribbonTab * 100 + h.index;
        }
        const QString start = art::ribbonState(nullptr, tool);
        const bool tickBox = start == QStringLiteral("☑") || start == QStringLiteral("□");
        return !start.isEmpty() && (*item > 0 || tickBox) ? tool : 0;
    };
    const QStringList names = questionNames(b);
    QStringList wrong;
    int picks = 0;
    for (int n = 0; n < b.questions().size(); ++n) {
        const BankQuestion &q = b.questions()[n];
        for (int i = 0; i + 1 < q.records.size(); ++i) {
            int item = 0;
            const int tool = pickOf(q, i, &item);
            if (!tool)
                continue;
            ++picks;
            const QString where = QString("%1 step %2").arg(names[n]).arg(i + 1);
            const Scene *before = b.scene(shownOnStep(q.records, i).screen);
            const Scene *after = b.scene(shownOnStep(q.records, i + 1).screen);
            if (!before || !after) {
                wrong << where + ": no scene of the editor before or after the pick";
                continue;
            }
            const QString was = art::ribbonState(before, tool);
            const QString now = art::ribbonState(after, tool);
            // a tick box turns over; a box shows the entry by its name, or
            // the seconds it names
            bool shows = false;
            if (item == 0) {
                shows = was != now;
            } else {
                const QString entry = art::itemName(tool, layoutsource::level1Items(tool), item);
                shows = now == entry || (now.toDouble() > 0 &&
                                         entry.contains(QString::number(now.toDouble(), 'f', 2)));
            }
            if (!shows) {
                wrong << where + QString(": %1 shows “%2” after the pick").arg(tool).arg(now);
                continue;
            }
            const QString strip = QStringLiteral("A%1").arg(tool / 100);
            for (int j = i + 1; j < q.records.size(); ++j) {
                int again = 0;
                if (j > i + 1 && pickOf(q, j - 1, &again) == tool)
                    break;
                // a step whose target jumps past the next one ends this way
                // through the question: the steps after it in the file are
                // another way, taken where the candidate chose another order
                const QString jump = StepRecord(q.records[j - 1]).targetJump().trimmed();
                if (j > i + 1 && !jump.isEmpty() && jump != QStringLiteral("0") &&
                    jump != QString(RecordBuilder::jumpChar(j + 1)))
                    break;
                const Scene *later = b.scene(shownOnStep(q.records, j).screen);
                // a slide show covers the window: there is no ribbon to show it
                if (later && later->slideShow)
                    continue;
                const StepRecord r(q.records[j]);
                const QString step = QString("%1 step %2").arg(names[n]).arg(j + 1);
                if (!later || art::ribbonState(later, tool) != now)
                    wrong << step + QString(": %1 no longer shows “%2”").arg(tool).arg(now);
                else if (r.ribbonField() == strip && art::ribbonState(nullptr, tool) != now)
                    wrong << step + QString(": the tab's strip hides %1's “%2”").arg(tool).arg(now);
            }
        }
    }
    QVERIFY(picks >= 5);
    QVERIFY2(listedNone(wrong), "picks the screens after them do not show (listed above)");
}

QTEST_MAIN(TstSampleBank)
#include "tst_samplebank.moc"
