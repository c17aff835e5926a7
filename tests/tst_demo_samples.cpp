// The demonstration of every question of the sample bank, replayed in
// controlled time: each plays to its last step, the pointer clicks where each
// step's hot spot is, and the question is left as it was.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "common/twips.h"
#include "demo/drawn.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "judge/menufile.h"
#include "judge/picturejudge.h"
#include "layout/recordingribbonhost.h"
#include "layout/ribbonlayout.h"
#include "dashedbox.h"
#include "democheck.h"
#include "demofixture.h"
#include "exercisefixture.h"
#include "testparts.h"

#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>

using exercisefixture::SampleQuestion;
using exercisefixture::sampleQuestions;
using textrules::Mid;
using textrules::ValInt;

namespace {

// A rectangle in twips grown by d on every side.
TwipsRect grown(const TwipsRect &r, double d)
{
    return {r.left - d, r.top - d, r.width + 2 * d, r.height + 2 * d};
}

bool contains(const TwipsRect &r, double x, double y)
{
    return x >= r.left && x <= r.left + r.width && y >= r.top && y <= r.top + r.height;
}

QString describe(const TwipsRect &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

// The one question whose step types into a cell of a table on its slide:
// only there does a cell have a meaning.
const QString TableCellQuestion = QStringLiteral("u3q28");
// The questions of the unit of tables speak of a table's cells.
const QString TablesUnit = QStringLiteral("u12q");

bool typedCode(const QString &code)
{
    return code.startsWith(QLatin1String("002")) && code != QLatin1String("0023");
}

// What a caption says beyond the answers it names: a caption that is the
// answer alone (a bare number) tells the candidate nothing to do.
bool saysWhatToDo(QString caption, const QString &answers)
{
    for (const QString &a : answers.split(u'|'))
        if (!a.isEmpty())
            caption.remove(a);
    return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class TstDemoSamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everySampleQuestionPlaysToItsEnd_data();
    void everySampleQuestionPlaysToItsEnd();
    void everyStepSpeaksOfWhatTheScreenShows_data();
    void everyStepSpeaksOfWhatTheScreenShows();
    void aDemonstratedDragLaysThePictureOnItsBox_data();
    void aDemonstratedDragLaysThePictureOnItsBox();

private:
    // Where the pointer must stand when the arrival named `what` happens.
    void checkArrival(FrmYanShi *w, const QString &what, QStringList *failures);
    TwipsRect ribbonHotSpot(const StepRecord &rec, int ribbonTab, int index) const;

    QTemporaryDir m_dir;
    QList<SampleQuestion> m_questions;
};

void TstDemoSamples::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(prepareSampleProgramDir(m_dir.path(), &error), qPrintable(error));
    m_questions = sampleQuestions();
    QVERIFY(!m_questions.isEmpty());
}

void TstDemoSamples::init()
{
    if (!testparts::ours())
        QSKIP("another part of this test runs this case");
}

void TstDemoSamples::cleanup()
{
    unloadDemonstration();
}

void TstDemoSamples::everySampleQuestionPlaysToItsEnd_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_questions.size(); ++i) {
        const SampleQuestion &q = m_questions[i];
        const QString name =
            QStringLiteral("u%1q%2 %3").arg(q.unit).arg(q.number, 2, 10, QChar(u'0')).arg(q.family);
        QTest::newRow(qPrintable(name)) << i;
    }
}

TwipsRect TstDemoSamples::ribbonHotSpot(const StepRecord &, int ribbonTab, int index) const
{
    // The hot spot as the layout tables place it, laid out apart from the
    // window under test.
    layout::RecordingRibbonHost host;
    host.ScaleX = app().cfg.ScaleX;
    host.ScaleY = app().cfg.ScaleY;
    host.RibbonTab = qint16(ribbonTab);
    layout::ElseToolCSH(host);
    if (ribbonTab >= 11)
        layout::ToolCSHGeshi(host);
    else
        layout::ToolCSH(host, layout::RibbonWindow::FrmYanShi);
    using layout::HotSpotProp;
    return {host.lblZHU(index, HotSpotProp::Left), host.lblZHU(index, HotSpotProp::Top),
            host.lblZHU(index, HotSpotProp::Width), host.lblZHU(index, HotSpotProp::Height)};
}

void TstDemoSamples::checkArrival(FrmYanShi *w, const QString &what, QStringList *failures)
{
    const StepRecord rec = w->record();
    const QString code = rec.actionCode();
    const double kx = app().cfg.ScaleX;
    const double ky = app().cfg.ScaleY;
    const double px = w->PointerX;
    const double py = w->PointerY;
    TwipsRect expected;
    QString name;
    const TwipsRect target{rec.targetLeft() * kx, rec.targetTop() * ky, rec.targetWidth() * kx,
                           rec.targetHeight() * ky};
    const TwipsRect second{rec.secondLeft() * kx, rec.secondTop() * ky, rec.secondWidth() * kx,
                           rec.secondHeight() * ky};
    const FrmYanShi::Leg leg = w->leg();

    if (what == QLatin1String("Timer2")) {
        if (rec.hasDialogTabs() && rec.shownTab() != rec.expectedTab() &&
            leg == FrmYanShi::Leg::First) {
            expected = w->rectOf(w->LblXXK[rec.expectedTab()]);
            name = QStringLiteral("the expected dialog tab");
        } else if (code == QLatin1String("7000")) {
            const bool toHeader = leg == FrmYanShi::Leg::ToTabHeader;
            const int shownTab = w->RibbonTab;
            const int index = toHeader ? w->ToolId / 100 + 60 : w->OpenToolIndex;
            if (w->ToolId >= 2000) {
                // A pop-up opens from the tag when it is shown ("H20"), else
                // from the second target.
                const bool tag = w->ToolId / 100 == 20 && !w->Image6->isHidden();
                expected = tag ? w->rectOf(w->Image6) : second;
                name = tag ? QStringLiteral("the tag (Image6)")
                           : QStringLiteral("the second target (pop-up)");
            } else {
                expected = ribbonHotSpot(rec, shownTab, index);
                name = QStringLiteral("ribbon hot spot %1 of tab %2").arg(index).arg(shownTab);
            }
        } else if ((code.startsWith(QLatin1String("004")) ||
                    code.startsWith(QLatin1String("005"))) &&
                   leg == FrmYanShi::Leg::First) {
            expected = second;
            name = QStringLiteral("the drag start (Label4)");
        } else if (code.startsWith(QLatin1String("002")) && leg == FrmYanShi::Leg::First) {
            const TwipsRect box{rec.textLeft() * kx, rec.textTop() * ky, rec.textWidth() * kx,
                                rec.textHeight() * ky};
            expected = box;
            name = QStringLiteral("the text box");
        } else if (code.startsWith(u'L')) {
            expected = {rec.textLeft() * kx, rec.textTop() * ky, rec.textWidth() * kx,
                        rec.textHeight() * ky};
            name = QStringLiteral("the list");
        } else if (code.startsWith(QLatin1String("800"))) {
            expected = w->rectOf(w->Image5);
            name = QStringLiteral("the picture to drag");
        } else if (code == QLatin1String("0000")) {
            int k = 1;
            while (k <= 5 && (rec.imageJump(k).isEmpty() || rec.imageJump(k) == QLatin1String("0")))
                ++k;
            if (k > 5) {
                failures->append(QStringLiteral("step %1: no picture to click").arg(w->DemoStep));
                return;
            }
            expected = w->rectOf(w->Image[k]);
            if (expected.left != rec.imageLeft(k) * kx || expected.top != rec.imageTop(k) * ky)
                failures->append(QStringLiteral("step %1: picture %2 not in its place").arg(k));
            name = QStringLiteral("picture %1").arg(k);
        } else if (rec.hasTarget()) {
            expected = target;
            name = QStringLiteral("the target (Label1)");
        } else {
            return;
        }
    } else if (what == QLatin1String("Timer3")) {
        // Let go where the window takes the drop: at the drag target or
        // beyond it along the axes the drag moves (where the pointer lets
        // go over the box, aDemonstratedDragLaysThePictureOnItsBox says).
        const judge::DragState at{int(std::lround(px)), int(std::lround(py))};
        const judge::DragRelease r = judge::dragRelease(
            rec.actionNumber(), at, rec.dragTargetX() * kx, rec.dragTargetY() * ky, 0, 0);
        if (!r.judged || !r.reached)
            failures->append(
                QStringLiteral("step %1 (%2): let go at (%3, %4), short of the target (%5, %6)")
                    .arg(w->DemoStep)
                    .arg(code)
                    .arg(px)
                    .arg(py)
                    .arg(rec.dragTargetX() * kx)
                    .arg(rec.dragTargetY() * ky));
        return;
    } else if (what == QLatin1String("Timer6") || what == QLatin1String("Timer7")) {
        const bool one = what == QLatin1String("Timer6");
        const int item = one ? w->PopupItem : w->PopupItem2;
        QWidget *panel = one ? static_cast<QWidget *>(w->Pic1J) : w->Pic2J;
        expected = w->rectOf(one ? static_cast<QWidget *>(w->Lbl1J[item]) : w->Lbl2J[item]);
        name = QStringLiteral("item %1 of the level-%2 panel").arg(item).arg(one ? 1 : 2);
        // The item lies on the panel on show.
        const TwipsRect p = w->rectOf(panel);
        if (panel->isHidden() || !contains(grown(p, 1), expected.left, expected.top) ||
            !contains(grown(p, 1), expected.left + expected.width, expected.top + expected.height))
            failures->append(QStringLiteral("step %1: %2 %3 not on its panel %4")
                                 .arg(w->DemoStep)
                                 .arg(name, describe(expected), describe(p)));
    } else if (what == QLatin1String("TimerRM") || what == QLatin1String("TimerRS")) {
        // The entry under the pointer is the one the menu file names.
        const int codeNo = menufile::menuCode(w->CurStepRecord);
        int block = menufile::blockOf(codeNo);
        if (code.startsWith(u'3'))
            block = 1;
        if (code.startsWith(u'4'))
            block = 2;
        const QStringList g = menufile::readGroup(menufile::menuFilePath(app().cfg.ProgramDir),
                                                  block, menufile::groupDigit(codeNo));
        const menufile::ContextMenuLayout menu = menufile::buildMenu(g);
        const int position = ValInt(Mid(code, 3, 1));
        const int item = ValInt(Mid(code, 4, 1));
        QString caption;
        DemoLabel *label = nullptr;
        for (int i = 0; i < 5; ++i) {
            if (menufile::SubPosition[i] != position)
                continue;
            label = what == QLatin1String("TimerRM") ? w->LRMJL[position] : w->LRS[item];
            caption = what == QLatin1String("TimerRM") ? menu.mains[i].caption
                                                       : menu.mains[i].list.entries.value(item);
        }
        for (int i = 0; i < 4; ++i) {
            if (menufile::IndePosition[i] == position) {
                label = w->LRM[position][item];
                caption = menu.inde[i].entries.value(item);
            }
        }
        if (!label) {
            failures->append(
                QStringLiteral("step %1: no menu entry for %2").arg(w->DemoStep).arg(code));
            return;
        }
        // A sub-menu with pictures shows them as a gallery: the entry is its
        // picture there.
        const bool gallery = what == QLatin1String("TimerRS") && !w->subMenuGallery->isHidden();
        const QString shown = gallery ? w->subMenuGallery->caption(item) : label->caption();
        if ((!gallery && label->isHidden()) || shown != caption)
            failures->append(QStringLiteral("step %1: the menu entry shows \"%2\", not \"%3\"")
                                 .arg(w->DemoStep)
                                 .arg(shown, caption));
        expected = gallery ? w->subMenuGalleryCell(item) : w->rectOf(label);
        name = QStringLiteral("menu entry \"%1\"").arg(caption);
    } else {
        return;
    }
    // A place with no size, or one off the window, is no target: the pointer
    // standing "on" it would stand anywhere.
    const TwipsRect window = w->rectOf(w->Screen);
    if (expected.width <= 0 || expected.height <= 0 || expected.left < 0 || expected.top < 0 ||
        expected.left + expected.width > window.width ||
        expected.top + expected.height > window.height) {
        failures->append(QStringLiteral("step %1 (%2, %3): %4 %5 is no place on the window")
                             .arg(w->DemoStep)
                             .arg(code, what, name, describe(expected)));
        return;
    }
    // Guided, the red frame shows where a click goes: on a target, a dialog
    // tab, a ribbon hot spot or the place a context menu opens.
    const bool framed = what == QLatin1String("Timer2") &&
                        (name.startsWith(QLatin1String("the target")) ||
                         name.startsWith(QLatin1String("the expected dialog tab")) ||
                         code == QLatin1String("7000"));
    if (framed && (w->Shape1->isHidden() || !contains(w->rectOf(w->Shape1), px, py)))
        failures->append(QStringLiteral("step %1 (%2): the red frame %3 %4 is not on %5")
                             .arg(w->DemoStep)
                             .arg(code,
                                  w->Shape1->isHidden() ? QStringLiteral("(hidden)") : QString(),
                                  describe(w->rectOf(w->Shape1)), name));
    // The pointer ends its travel on the target.
    if (!contains(expected, px, py))
        failures->append(QStringLiteral("step %1 (%2, %3): pointer at (%4, %5) not on %6 %7")
                             .arg(w->DemoStep)
                             .arg(code, what)
                             .arg(px)
                             .arg(py)
                             .arg(name, describe(expected)));
}

void TstDemoSamples::everySampleQuestionPlaysToItsEnd()
{
    QFETCH(int, index);
    const SampleQuestion &q = m_questions[index];
    QVERIFY(democheck::openQuestion(m_dir.path(), 20 + q.unit, q.number, 1.0));
    auto &ex = app().ex;
    ex.CurStepRecord = QStringLiteral("the candidate's own record");
    const ExerciseState before = ex;

    ManualClock clock;
    FrmYanShi::useClock(&clock);
    QStringList failures;
    QStringList steps;
    bool ended = false;
    FrmYanShi *w = FrmYanShi::startDemonstration(QStringLiteral("sample task"));
    connect(w, &FrmYanShi::demonstrationEnded, this, [&ended] { ended = true; });
    QStringList arrivals;
    connect(w, &FrmYanShi::pointerArrived, this, [&](const QString &what) {
        arrivals << what;
        checkArrival(w, what, &failures);
    });
    bool reachedEnd = false;
    auto note = [&] {
        if (ended)
            return;
        const QString code = w->record().actionCode();
        const QString entry = QStringLiteral("%1:%2").arg(w->DemoStep).arg(code);
        if (steps.isEmpty() || steps.last() != entry)
            steps << entry;
        if (code == QLatin1String("9999"))
            reachedEnd = true;
    };
    note();
    // Ten minutes of replay time at most; a drag alone takes up to fifteen
    // seconds.
    const bool done = clock.advanceUntil(
        [&] {
            note();
            return ended;
        },
        10 * 60 * 1000);
    QVERIFY2(done, qPrintable(QStringLiteral("still running after %1 ms at %2")
                                  .arg(clock.now())
                                  .arg(steps.join(u' '))));
    QVERIFY2(reachedEnd,
             qPrintable(QStringLiteral("ended before its last step: %1").arg(steps.join(u' '))));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    if (qEnvironmentVariableIsSet("DEMO_TRACE"))
        qInfo("%s | %s | %lld ms", qPrintable(steps.join(u' ')), qPrintable(arrivals.join(u' ')),
              clock.now());

    // Watching changed nothing of the question.
    QCOMPARE(ex.CurStep, before.CurStep);
    QCOMPARE(ex.CurQuestion, before.CurQuestion);
    QCOMPARE(ex.ExamMode, before.ExamMode);
    QCOMPARE(ex.CurStepRecord, before.CurStepRecord);
    QVERIFY(ex.StepProgress == before.StepProgress);
    QVERIFY(ex.QuestionState == before.QuestionState);
    QVERIFY(ex.ScreenNames == before.ScreenNames);
    QCOMPARE(ex.YanShiMode, false);
}

void TstDemoSamples::everyStepSpeaksOfWhatTheScreenShows_data()
{
    everySampleQuestionPlaysToItsEnd_data();
}

// What the demonstration's caption and the guided hint say of every step,
// read as the program shows them: the caption while the step is played, the
// hint of the simulated window in guided mode (a step the set-up answers at
// once shows neither). Neither speaks of a cell, a formula bar or its "√"
// but where a table's cell is typed into; a caption that says to type comes
// with typing; a typed step's hint says what to do with its text; the notes
// pane's hint names the click into it, and the pane is framed red.
void TstDemoSamples::everyStepSpeaksOfWhatTheScreenShows()
{
    QFETCH(int, index);
    const SampleQuestion &q = m_questions[index];
    const QString name = QStringLiteral("u%1q%2").arg(q.unit).arg(q.number, 2, 10, QChar(u'0'));
    QVERIFY(democheck::openQuestion(m_dir.path(), 20 + q.unit, q.number, 1.0));
    auto &ex = app().ex;
    auto answersOf = [&ex](const StepRecord &rec) {
        return steps::stepText(ex.StepTextFileName, ValInt(rec.expectedTextLine()));
    };

    ManualClock clock;
    FrmYanShi::useClock(&clock);
    bool ended = false;
    QMap<int, QString> captions; // by step, the first the step showed
    QMap<int, QString> typed;    // by step, what the demonstration typed
    FrmYanShi *w = FrmYanShi::startDemonstration(QStringLiteral("sample task"));
    connect(w, &FrmYanShi::demonstrationEnded, this, [&ended] { ended = true; });
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) {
        if (a.kind == DemoAction::Type)
            typed[w->DemoStep] += a.text;
    });
    auto note = [&] {
        if (!ended && w->record().actionCode() != QLatin1String("9999") &&
            !captions.contains(w->DemoStep))
            captions[w->DemoStep] = w->hintCaption();
    };
    note();
    QVERIFY(clock.advanceUntil(
        [&] {
            note();
            return ended;
        },
        10 * 60 * 1000));

    QStringList wrong;
    // A formula bar and its "√" are a spreadsheet's: no question has them.
    auto cellWords = [&](const QString &where, const QString &text) {
        for (const QString &word :
             {QStringLiteral("单元格"), QStringLiteral("编辑栏"), QStringLiteral("√")})
            if ((!(name == TableCellQuestion || name.startsWith(TablesUnit)) ||
                 word != QStringLiteral("单元格")) &&
                text.contains(word))
                wrong << QStringLiteral("%1 speaks of “%2”: %3").arg(where, word, text);
    };
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        const StepRecord rec(q.records.value(it.key() - 1));
        const QString where =
            QStringLiteral("step %1 (%2), demonstration").arg(it.key()).arg(rec.actionCode());
        cellWords(where, it.value());
        if (it.value().contains(QStringLiteral("输入")) && typed.value(it.key()).isEmpty())
            wrong << where + QStringLiteral(" says to type and types nothing: ") + it.value();
    }

    FrmMain *f = Forms::get<FrmMain>();
    const auto unload = qScopeGuard([] {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    for (int s = 1; s <= q.records.size(); ++s) {
        const StepRecord rec(q.records[s - 1]);
        const QString code = rec.actionCode();
        if (code == QLatin1String("9999"))
            break;
        ex.ExamMode = 1;
        ex.CurStep = s;
        ex.QuestionState[q.number] = 0;
        f->setData();
        f->TimerDisFK_Timer();
        if (ex.CurStep != s)
            continue; // answered by its set-up: never shown
        const QString hint = f->hintCaption();
        const QString where = QStringLiteral("step %1 (%2), guided").arg(s).arg(code);
        cellWords(where, hint);
        if (typedCode(code) && !saysWhatToDo(hint, answersOf(rec)))
            wrong << where + QStringLiteral(" names the text alone: ") + hint;
        if (code == QLatin1String("0021")) {
            if (!hint.contains(QStringLiteral("单击")) ||
                !hint.contains(QStringLiteral("备注窗格")))
                wrong << where + QStringLiteral(" does not name the click into the pane: ") + hint;
            const TwipsRect box = f->rectOf(f->Text2);
            const QList<FrameShape *> frames = f->findChildren<FrameShape *>();
            const bool framed =
                std::any_of(frames.cbegin(), frames.cend(), [&](const FrameShape *frame) {
                    const TwipsRect r = f->rectOf(frame);
                    return frame->isVisibleTo(f) && frame->borderColor() == QColor(255, 0, 0) &&
                           r.left <= box.left && r.top <= box.top &&
                           r.left + r.width >= box.left + box.width &&
                           r.top + r.height >= box.top + box.height;
                });
            if (!framed)
                wrong << where + QStringLiteral(": no red frame round the pane");
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(name + QStringLiteral(":\n") + wrong.join(u'\n')));
}

void TstDemoSamples::aDemonstratedDragLaysThePictureOnItsBox_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("scale");
    for (int i = 0; i < m_questions.size(); ++i) {
        const SampleQuestion &q = m_questions[i];
        for (int s = 1; s <= q.records.size(); ++s) {
            const StepRecord rec(q.records[s - 1]);
            if (!judge::isDragCode(rec.actionNumber()))
                continue;
            for (double scale : {1.0, 1.5})
                QTest::addRow("u%dq%02d s%d %s at %g", q.unit, q.number, s,
                              qPrintable(rec.actionCode()), scale)
                    << i << s << scale;
        }
    }
}

// Every picture drag of the bank as the demonstration shows it: the
// pointer takes the picture by its middle, where a candidate takes it, and
// lets go with the pointer on the middle of the dashed box the step's
// screen draws, the picture lying on the box, in every direction and at a
// scale where twips and pixels do not meet; the window takes that drop.
void TstDemoSamples::aDemonstratedDragLaysThePictureOnItsBox()
{
    QFETCH(int, index);
    QFETCH(int, step);
    QFETCH(double, scale);
    const SampleQuestion &q = m_questions[index];
    const StepRecord rec(q.records[step - 1]);
    QVERIFY(democheck::openQuestion(m_dir.path(), 20 + q.unit, q.number, scale));

    ManualClock clock;
    FrmYanShi::useClock(&clock);
    bool ended = false;
    std::optional<DemoAction> press;
    std::optional<DemoAction> release;
    TwipsRect start;
    TwipsRect laid;
    FrmYanShi *w = FrmYanShi::startDemonstration(QStringLiteral("sample task"));
    connect(w, &FrmYanShi::demonstrationEnded, this, [&ended] { ended = true; });
    connect(w, &FrmYanShi::performed, this, [&](const DemoAction &a) {
        if (w->DemoStep != step)
            return;
        if (a.kind == DemoAction::Press) {
            press = a;
            start = w->rectOf(w->Image5);
        } else if (a.kind == DemoAction::Release) {
            release = a;
            laid = w->rectOf(w->Image5);
        }
    });
    QVERIFY(clock.advanceUntil([&] { return ended || release.has_value(); }, 10 * 60 * 1000));
    QVERIFY2(press && release, "the demonstration did not drag the picture on this step");

    // The box in design pixels, found in the step's screen picture, and
    // its middle on the window (twips).
    const QImage screen = steps::loadPicture(steps::screenPicturePath(rec.screenId()));
    const double designWidth = w->rectOf(w->Screen).width / scale / 15;
    const double pixelX = twips::perPixelX();
    const double pixelY = twips::perPixelY();
    const QRect startDesign(QPoint(rec.imageLeft(5) / 15, rec.imageTop(5) / 15),
                            QSize(qRound(start.width / pixelX), qRound(start.height / pixelY)));
    const QPoint way = judge::dragDirection(rec.actionNumber());
    QString why;
    const QRect box =
        dashedbox::dropBox(screen, startDesign, way, screen.width() / designWidth, &why);
    QVERIFY2(!box.isNull(), qPrintable(why + QStringLiteral(" in ") + rec.screenId()));
    const QPointF middle((box.x() + box.width() / 2.0) * 15 * scale,
                         (box.y() + box.height() / 2.0) * 15 * scale);
    const QPointF grabbed(start.left + start.width / 2, start.top + start.height / 2);
    const QPointF laidMiddle(laid.left + laid.width / 2, laid.top + laid.height / 2);
    const auto near = [](double a, double b, double pixel) { return std::fabs(a - b) <= pixel; };
    const QString seen =
        QStringLiteral("pressed at (%1, %2) on the picture %3, let go at (%4, %5) with the picture "
                       "at %6; the box's middle at (%7, %8)")
            .arg(press->x)
            .arg(press->y)
            .arg(describe(start))
            .arg(release->x)
            .arg(release->y)
            .arg(describe(laid))
            .arg(middle.x())
            .arg(middle.y());

    // Taken by the middle.
    QVERIFY2(near(press->x, grabbed.x(), pixelX) && near(press->y, grabbed.y(), pixelY),
             qPrintable(QStringLiteral("not taken by its middle: ") + seen));
    // Let go on the box's middle along each axis the drag moves, where it
    // took the picture along the other; the picture lies there.
    const auto along = [&](int way, double at, double onBox, double taken, double pixel) {
        return near(at, way ? onBox : taken, pixel);
    };
    QVERIFY2(along(way.x(), release->x, middle.x(), press->x, pixelX) &&
                 along(way.y(), release->y, middle.y(), press->y, pixelY),
             qPrintable(QStringLiteral("not let go on the box's middle: ") + seen));
    QVERIFY2(along(way.x(), laidMiddle.x(), middle.x(), grabbed.x(), pixelX) &&
                 along(way.y(), laidMiddle.y(), middle.y(), grabbed.y(), pixelY),
             qPrintable(QStringLiteral("the picture does not lie on its box: ") + seen));
    // The window takes the drop.
    const judge::DragState at{int(std::lround(release->x)), int(std::lround(release->y))};
    QVERIFY2(judge::dragRelease(rec.actionNumber(), at, rec.dragTargetX() * scale,
                                rec.dragTargetY() * scale, 0, 0)
                 .reached,
             qPrintable(QStringLiteral("a drop the window refuses: ") + seen));
}

QTEST_MAIN(TstDemoSamples)
#include "tst_demo_samples.moc"
