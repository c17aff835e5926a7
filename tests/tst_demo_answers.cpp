// The demonstration shows an answer the simulated window takes: the
// demonstration check (the one demobench --check runs on any installation)
// on every question of the sample bank, and on questions of our own of the
// step kinds whose demonstrations went wrong, at the usual scale, at two
// thirds of it and at twice it.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/picturebox.h"
#include "common/twips.h"
#include "engine/frmmain.h"
#include "samplebank/recordbuilder.h"
#include "democheck.h"
#include "demofixture.h"
#include "exercisefixture.h"
#include "testparts.h"
#include "testrecords.h"

#include <QLineEdit>
#include <QtTest>

using samplebank::RecordBuilder;

namespace {

// A question of our own: its steps (an end step follows them) and texts.
struct Fixture
{
    const char *name;
    QList<RecordBuilder> steps;
    QStringList texts;
};

RecordBuilder hinted(const QString &code)
{
    RecordBuilder r;
    r.action(code).hint(300, 8000, 1);
    return r;
}

RecordBuilder ribbon(int tab, int slot, const QString &descriptor)
{
    RecordBuilder r = hinted(QStringLiteral("7000"));
    r.mainTab(tab).descriptor(slot, descriptor);
    return r;
}

// A plain picture the fixtures' overlays show.
const QString PictureId = QStringLiteral("500777");

QList<Fixture> fixtures()
{
    const QRect box(3000, 3000, 1500, 300);
    QList<Fixture> f;
    // A click step answered by a key slot (F5 at column 86, Enter at 91),
    // without a target to click.
    f.append({"key slot, no target", {hinted("0001").keySlot(1, 6016)}, {}});
    f.append({"key slot 91, no target", {hinted("0001").keySlot(2, 6013)}, {}});
    // Typed, then Enter or the red frame: without a frame, Enter.
    f.append({"0022 without a target",
              {hinted("0022").textBox(box).expectedText(2)},
              {QStringLiteral("hint"), QStringLiteral("abc")}});
    // Typed into a cell, then Enter (a spreadsheet's way, which no sample
    // question takes), with and without the click outside beside it.
    f.append({"0028 typed into a cell",
              {hinted("0028").textBox(box).expectedText(2)},
              {QStringLiteral("hint"), QStringLiteral("合计")}});
    f.append(
        {"0028 beside a second target",
         {hinted("0028").textBox(box).expectedText(2).secondTarget(QRect(6000, 1500, 600, 300))},
         {QStringLiteral("hint"), QStringLiteral("合计")}});
    // Ribbon picks whose descriptor the window reads elsewhere than at 125.
    f.append({"7000, H at 86", {ribbon(1, 2, QStringLiteral("H0103000000"))}, {}});
    f.append(
        {"7000, D at 125 and H at 86",
         {ribbon(1, 2, QStringLiteral("H0103000000")).descriptor(1, QStringLiteral("D0102010010"))},
         {}});
    f.append({"7000, H at 96, a key slot at 86",
              {ribbon(1, 3, QStringLiteral("H0105000000")).keySlot(1, 6013)},
              {}});
    f.append({"7000, H at 167", {ribbon(1, 4, QStringLiteral("H0105000000"))}, {}});
    // The File menu's item 3 by a "D" at 96 read as its hot spot and item,
    // the step's only pick.
    f.append({"7000, D at 96 alone", {ribbon(1, 3, QStringLiteral("D860300000"))}, {}});
    // A pick whose jump passes step 2 by.
    f.append({"7000, H with a jump",
              {ribbon(1, 1, QStringLiteral("H010300003")),
               hinted("0001").target(QRect(6000, 1500, 600, 300))},
              {}});
    // A click that jumps from a picture: step 1 goes on at step 3.
    f.append({"picture jump",
              {hinted("0001").image(1, 3000, 3000, PictureId, u'3'),
               hinted("0001").target(QRect(6000, 1500, 600, 300))},
              {}});
    // Ctrl+C answers step 1 and, as the shortcut of the copy command, step 2.
    f.append({"one key answers two steps",
              {hinted("6267"), ribbon(1, 1, QStringLiteral("H0104000000"))},
              {}});
    // One click on the cut command answers step 1 and step 2 (its third
    // slot names the same command).
    f.append(
        {"one click answers two steps",
         {ribbon(1, 1, QStringLiteral("H0103000000")), ribbon(1, 3, QStringLiteral("H0103000000"))},
         {}});
    // A context menu named by a reference: its code, not the action code,
    // names the entry the window expects.
    f.append({"menu entry named by the reference",
              {hinted("3111").target(QRect(6000, 1500, 600, 300)).menuRef(QStringLiteral("R3121"))},
              {}});
    f.append({"6000 with an RA reference",
              {hinted("6000").target(QRect(6000, 1500, 600, 300)).menuRef(QStringLiteral("RA121"))},
              {}});
    // A click whose jump lies past the question's last step, which the
    // window ignores, beside a key slot (Enter at column 91) it takes.
    f.append({"jump past the last step, a key slot beside it",
              {hinted("0001").target(QRect(6000, 1500, 600, 300), u'Z').keySlot(2, 6013)},
              {}});
    // Step 2's click goes back to step 1; its key slot goes on.
    f.append({"click jumping back beside a key slot",
              {hinted("0001").target(QRect(3000, 1500, 600, 300)),
               hinted("0001").target(QRect(6000, 1500, 600, 300), u'1').keySlot(2, 6013)},
              {}});
    // Ten entries in a box about five rows high, the last expected.
    f.append(
        {"list entry below the view",
         {hinted("L002").textBox(QRect(3000, 3000, 1500, 1200)).initialText(0).expectedText(9)},
         {QStringLiteral("hint"), QStringLiteral("a|b|c|d|e|f|g|h|i|j")}});
    // A box lower than one row, the entry below and above the initial one:
    // the arrows bring the entry's top to the box's top.
    f.append({"list lower than a row, entry below",
              {hinted("L002").textBox(QRect(3000, 3000, 1500, 120)).initialText(0).expectedText(3)},
              {QStringLiteral("hint"), QStringLiteral("a|b|c|d|e|f|g|h|i|j")}});
    f.append({"list lower than a row, entry above",
              {hinted("L002").textBox(QRect(3000, 3000, 1500, 120)).initialText(9).expectedText(3)},
              {QStringLiteral("hint"), QStringLiteral("a|b|c|d|e|f|g|h|i|j")}});
    // The second box compares the whole text, "|" and all.
    f.append({"0021 answer with \"|\"",
              {hinted("0021").textBox(box).expectedText(2)},
              {QStringLiteral("hint"), QStringLiteral("ab|cd")}});
    // Steps the window's set-up answers: a typed box on its answer, then a
    // list on its entry; the question opens on the click after them.
    f.append({"steps the set-up answers",
              {hinted("0020").textBox(box).initialText(2).expectedText(2),
               hinted("L003").textBox(QRect(3000, 3000, 1500, 900)).initialText(1).expectedText(1),
               hinted("0001").target(QRect(6000, 1500, 600, 300))},
              {QStringLiteral("hint"), QStringLiteral("abc"), QStringLiteral("x|y|z")}});
    return f;
}

} // namespace

class TstDemoAnswers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowTakesTheDemonstratedAnswer_data();
    void windowTakesTheDemonstratedAnswer();
    void questionsOfEveryKindShownRight_data();
    void questionsOfEveryKindShownRight();
    void demonstrationTakesTheWayFramedRed_data();
    void demonstrationTakesTheWayFramedRed();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_fixtureDir;
    QList<democheck::Question> m_questions;
};

void TstDemoAnswers::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
    m_questions = democheck::questionsOf(m_dir.path());
    QVERIFY(!m_questions.isEmpty());
    QVERIFY2(exercisefixture::installSampleBank(m_fixtureDir.path(), &error), qPrintable(error));
    QVERIFY(writePng(replaceable(m_fixtureDir.path() + QStringLiteral("/tkdata/") + PictureId +
                                 QStringLiteral(".mxy")),
                     QSize(120, 90), QColor(0, 0, 160)));
}

void TstDemoAnswers::init()
{
    if (!testparts::ours())
        QSKIP("another part of this test runs this case");
}

void TstDemoAnswers::cleanup()
{
    unloadDemonstration();
}

void TstDemoAnswers::windowTakesTheDemonstratedAnswer_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("scale");
    for (const democheck::Question &q : m_questions) {
        for (double scale : democheck::scales()) {
            const QString name =
                QStringLiteral("%1 @%2").arg(q.name(), democheck::scaleName(scale));
            QTest::newRow(qPrintable(name)) << q.unit << q.number << scale;
        }
    }
}

void TstDemoAnswers::windowTakesTheDemonstratedAnswer()
{
    QFETCH(int, unit);
    QFETCH(int, number);
    QFETCH(double, scale);
    const democheck::Finding f = democheck::checkQuestion(m_dir.path(), 20 + unit, number, scale);
    QVERIFY2(f.ok(), qPrintable(f.problem + QStringLiteral("\n") + f.shown));
}

void TstDemoAnswers::questionsOfEveryKindShownRight_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("scale");
    const QList<Fixture> all = fixtures();
    for (int i = 0; i < all.size(); ++i) {
        for (double scale : democheck::scales()) {
            const QString name =
                QStringLiteral("%1 @%2").arg(all[i].name, democheck::scaleName(scale));
            QTest::newRow(qPrintable(name)) << i << scale;
        }
    }
}

void TstDemoAnswers::questionsOfEveryKindShownRight()
{
    QFETCH(int, index);
    QFETCH(double, scale);
    const Fixture f = fixtures().at(index);
    QVERIFY(writeQuestion(m_fixtureDir.path(), DemoFixture::SetNo,
                          f.steps + QList<RecordBuilder>{demosteps::endStep()}, f.texts));
    const democheck::Finding found =
        democheck::checkQuestion(m_fixtureDir.path(), DemoFixture::SetNo, 1, scale);
    QVERIFY2(found.ok(), qPrintable(found.problem + QStringLiteral("\n") + found.shown));
}

void TstDemoAnswers::demonstrationTakesTheWayFramedRed_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    for (const democheck::Question &q : m_questions)
        QTest::newRow(qPrintable(q.name())) << q.unit << q.number;
}

// A demonstration shows the way its hint names. The bank's guided mode
// frames that way red (the red frames stand on the way a hint names first,
// tst_samplebank checks) and marks another way beside it in magenta: on
// every step the demonstration shows of a question of the bank, where the
// guided window shows red frames, the demonstration's pointer first acts
// inside one of them. (The scale changes nothing of which way it takes.)
void TstDemoAnswers::demonstrationTakesTheWayFramedRed()
{
    QFETCH(int, unit);
    QFETCH(int, number);
    QString why;
    const QList<democheck::ShownStep> shown =
        democheck::demonstration(m_dir.path(), 20 + unit, number, 1.0, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(democheck::openQuestion(m_dir.path(), 20 + unit, number, 1.0));
    auto &ex = app().ex;
    ex.ExamMode = 1;
    FrmMain *f = Forms::get<FrmMain>();
    QStringList wrong;
    const auto within = [](const QList<QRect> &places, QPoint p) {
        return std::any_of(places.begin(), places.end(),
                           [p](const QRect &r) { return r.contains(p); });
    };
    for (const democheck::ShownStep &s : shown) {
        ex.CurStep = s.step;
        ex.QuestionState[number] = 0;
        f->setData();
        if (ex.CurStep != s.step)
            continue;
        f->TimerDisFK_Timer();
        // the red frames as they show: one a magenta frame lies on is seen
        // magenta
        QList<QRect> red;
        QList<QRect> magenta;
        for (const FrameShape *frame : f->findChildren<FrameShape *>()) {
            if (!frame->isVisibleTo(f) || frame->width() < 2 || frame->height() < 2)
                continue;
            const QRect r(frame->mapTo(f, QPoint(0, 0)), frame->size());
            if (frame->borderColor() == QColor(255, 0, 0))
                red << r;
            else if (frame->borderColor() == QColor(255, 0, 255))
                magenta << r;
        }
        for (const QRect &r : std::as_const(magenta))
            red.removeAll(r);
        // the box typed into is no frame's: the frame marks the click that
        // confirms what is typed
        QList<QRect> boxes;
        for (const QWidget *box : {f->Text1, f->Text2, f->Text3})
            if (box->isVisibleTo(f))
                boxes << QRect(box->mapTo(f, QPoint(0, 0)), box->size());
        for (const DemoAction &a : s.actions) {
            // (pointing only opens a pop-up: its entry is the way)
            if (a.kind != DemoAction::Click && a.kind != DemoAction::DoubleClick &&
                a.kind != DemoAction::Press)
                continue;
            const QPoint at =
                f->PicMain->mapTo(f, QPoint(twips::toPixelsX(a.x), twips::toPixelsY(a.y)));
            if (within(boxes, at))
                continue;
            if (!red.isEmpty() && !within(red, at))
                wrong << QStringLiteral("step %1: the demonstration goes to %2 at (%3, %4), "
                                        "outside the red frames")
                             .arg(s.step)
                             .arg(a.element)
                             .arg(at.x())
                             .arg(at.y());
            break; // where it goes first
        }
    }
    democheck::unloadWindows();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_MAIN(TstDemoAnswers)
#include "tst_demo_answers.moc"
