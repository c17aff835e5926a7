// Every kind of step the step record allows has a question in the sample
// bank: the table below names, for each kind, the question that holds it,
// and each row is checked on that question's records as the build wrote
// them. A kind without a question is a row without one, and fails.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/textrules.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "judge/menufile.h"
#include "samplebank/bank.h"
#include "samplebank/recordbuilder.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using samplebank::RecordBuilder;
using textrules::Mid;
using textrules::ValInt;

namespace {

struct Question
{
    int unit = 0;
    int number = 0;
    QList<StepRecord> steps; // without the closing "9999"
};

using StepTest = std::function<bool(const StepRecord &)>;

// The steps of a question whose record passes test.
bool anyStep(const Question &q, const StepTest &test)
{
    return std::any_of(q.steps.begin(), q.steps.end(), test);
}

bool code(const StepRecord &r, const char *c)
{
    return r.actionCode() == QLatin1String(c);
}

// Which way the pointer goes from the second target to the target:
// "up-left", "up-right", "down-left" or "down-right" (empty when straight).
QString direction(const StepRecord &r)
{
    const double dx =
        (r.targetLeft() + r.targetWidth() / 2.0) - (r.secondLeft() + r.secondWidth() / 2.0);
    const double dy =
        (r.targetTop() + r.targetHeight() / 2.0) - (r.secondTop() + r.secondHeight() / 2.0);
    if (dx == 0 || dy == 0)
        return {};
    return QString(dy < 0 ? "up-" : "down-") + (dx < 0 ? "left" : "right");
}

StepTest band(const QString &way)
{
    return [way](const StepRecord &r) {
        return r.actionCode().startsWith("004") && direction(r) == way;
    };
}

StepTest drag(const QString &way)
{
    return [way](const StepRecord &r) {
        return r.actionCode().startsWith("005") && direction(r) == way;
    };
}

bool isPick(const QString &d)
{
    return d.startsWith('H') || d.startsWith('D');
}

bool ribbon(const StepRecord &r)
{
    return code(r, "7000");
}

// An "H" pick of a ribbon tool (not a pop-up of a screen target).
bool ribbonPick(const QString &d)
{
    return d.startsWith('H') && ValInt(Mid(d, 2, 4)) < 2000;
}

// A step with a pop-up pick "H2" + kind digit.
StepTest popup(char kind)
{
    return [kind](const StepRecord &r) {
        for (int i = 1; i <= 4; ++i) {
            if (r.descriptor(i).startsWith(QStringLiteral("H2") + QLatin1Char(kind)))
                return true;
        }
        return false;
    };
}

int menuCodeOf(const StepRecord &r)
{
    const int c = menufile::menuCode(r.line());
    const bool menu = c >= 3000 && c <= 6999 &&
                      (r.menuRef().startsWith('R') || (r.actionNumber() >= 3000 && c <= 6000));
    return menu ? c : 0;
}

bool clickStep(const StepRecord &r)
{
    return code(r, "0001");
}

bool hasKeySlots(const StepRecord &r)
{
    for (int i = 1; i <= 3; ++i) {
        if (r.keySlot(i).startsWith('P'))
            return true;
    }
    return false;
}

bool pictureJump(const StepRecord &r)
{
    for (int k = 1; k <= 6; ++k) {
        const QString jump = r.imageJump(k);
        if (ValInt(r.imageId(k)) != 0 && r.imageId(k) != "888888" && !jump.isEmpty() && jump != "0")
            return true;
    }
    return false;
}

} // namespace

class TstSampleKinds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyKindHasAQuestion();
    void noQuestionTypesAsIntoASpreadsheet();

private:
    QString data(const QString &name) const { return m_bank + "/tkdata/" + name + ".mxy"; }
    // A key that answers a keystroke step answers the following step too:
    // the simulated window takes it once and lays out the step after both.
    bool sameKeyTwoSteps(const Question &q);

    QString m_bank;
    QHash<QString, Question> m_questions; // by "u1q05"
    QStringList m_stepTexts;
};

void TstSampleKinds::initTestCase()
{
    m_bank = qEnvironmentVariable("EXAMSIM_BIN_DIR", QCoreApplication::applicationDirPath());
    QVERIFY2(QFileInfo::exists(m_bank + "/ver.txt"),
             qPrintable("no sample installation in " + m_bank));
    QVERIFY(gbk::readLines(data("288890"), filelimits::Kind::StepTexts, &m_stepTexts));
    for (int u = 0; u < samplebank::UnitCount; ++u) {
        QStringList tasks;
        QStringList records;
        QVERIFY(
            gbk::readLines(data(QString::number(288870 + u)), filelimits::Kind::TaskFile, &tasks));
        QVERIFY(gbk::readLines(data(QString::number(288820 + u)), filelimits::Kind::StepFile,
                               &records));
        int first = 0;
        for (int i = 0; i < tasks.size(); ++i) {
            const int count = ValInt(Mid(tasks[i], 5, 2));
            Question q{u, i + 1, {}};
            for (int s = 0; s < count - 1; ++s)
                q.steps.append(StepRecord(records.value(first + s)));
            m_questions.insert(QString("u%1q%2").arg(u).arg(i + 1, 2, 10, QChar('0')), q);
            first += count;
        }
    }
}

bool TstSampleKinds::sameKeyTwoSteps(const Question &q)
{
    for (int s = 0; s + 1 < q.steps.size(); ++s) {
        const int n = q.steps[s].actionNumber();
        if (n <= 6000 || n > 6999 || !ribbon(q.steps[s + 1]))
            continue;
        resetAppState();
        steps::dropStepTextCache();
        auto &ex = app().ex;
        app().cfg.ProgramDir = m_bank;
        app().cfg.DataDir = m_bank + "/tkdata/";
        ex.StepFileName = data(QString::number(288820 + q.unit));
        ex.StepTextFileName = data("288890");
        QStringList tasks;
        gbk::readLines(data(QString::number(288870 + q.unit)), filelimits::Kind::TaskFile, &tasks);
        ex.QuestionCount = int(tasks.size());
        int first = 1;
        for (int i = 0; i < tasks.size(); ++i) {
            ex.QuestionFirstLine[i + 1] = first;
            first += ValInt(Mid(tasks[i], 5, 2));
        }
        ex.CurQuestion = q.number;
        ex.CurStep = s + 1;
        FrmMain *f = Forms::get<FrmMain>();
        f->setData();
        // One press answers the keystroke step, and the command of the
        // next step takes a press of its own.
        const int key = n % 100 == 12 ? 112 : n % 100;
        f->KeyClick(key, (n % 1000) / 100);
        const bool one = ex.CurStep == s + 2;
        f->KeyClick(key, (n % 1000) / 100);
        const bool two = one && ex.CurStep == s + 3;
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (two)
            return true;
    }
    return false;
}

namespace {

struct Kind
{
    const char *name;
    const char *question; // "u<unit>q<number>", empty: none yet
    std::function<bool(const Question &)> holds;
};

std::function<bool(const Question &)> step(const StepTest &t)
{
    return [t](const Question &q) { return anyStep(q, t); };
}

std::function<bool(const Question &)> action(const char *c)
{
    return step([c](const StepRecord &r) { return code(r, c); });
}

} // namespace

// clang-format off
// The kinds, and the question that holds each.
QList<Kind> kinds(const QStringList &stepTexts,
                  const std::function<bool(const Question &)> &sameKeyTwoSteps)
{
    QList<Kind> k;
    const auto typedAlternatives = [stepTexts](const Question &q) {
        return anyStep(q, [&stepTexts](const StepRecord &r) {
            return r.actionCode().startsWith("002") &&
                   stepTexts.value(r.expectedTextNumber() - 1).contains('|');
        });
    };
    // A list drawn as the window draws it, 14 pixels (210 twips) a row:
    // more entries than its box holds, and the expected one below the last
    // that fits.
    const auto listBelowView = [stepTexts](const Question &q) {
        return anyStep(q, [&stepTexts](const StepRecord &r) {
            if (!r.actionCode().startsWith('L'))
                return false;
            const QStringList entries =
                Mid(stepTexts.value(ValInt(r.actionCode().mid(1)) - 1), 4, 999).split('|');
            const int rows = int(RecordBuilder::fromText(r.line()).textBoxRect().height() / 210);
            return entries.size() > rows && ValInt(r.expectedTextLine()) >= rows;
        });
    };
    k = {
        // action codes
        {"0001 click", "u0q01", action("0001")},
        {"0002 double-click", "u0q02", action("0002")},
        {"0003 right-click", "u3q27", action("0003")},
        {"0004 click the window takes by its jump", "u3q01", step([](const StepRecord &r) {
             return code(r, "0004") && r.hasTarget() && r.targetJump() != "0"; })},
        {"0020 typed text", "u1q01", action("0020")},
        {"0021 typed text, second box", "u1q06", action("0021")},
        {"0022 typed text + Enter or frame", "u1q05", step([](const StepRecord &r) {
             return code(r, "0022") && r.hasTarget(); })},
        {"0023 text selection", "u1q10", action("0023")},
        {"0024 typed text + Enter", "u3q26", action("0024")},
        {"0025 typed text, case counts", "u1q03", action("0025")},
        {"0026 typed text + frame", "u1q21", action("0026")},
        {"0027 typed text, formatted box", "u1q08", action("0027")},
        // (no "0028": its words are a spreadsheet's, tst_demo_answers holds it)
        {"0030 hover", "u0q12", action("0030")},
        {"004S band up-left", "u3q07", step(band("up-left"))},
        {"004S band up-right", "u3q08", step(band("up-right"))},
        {"004S band down-left", "u3q08", step(band("down-left"))},
        {"004S band down-right", "u2q01", step(band("down-right"))},
        {"004S band with a key held", "u3q08", step([](const StepRecord &r) {
             return r.actionCode().startsWith("004") && r.dragShift() > 0; })},
        {"005S drag up-left", "u3q09", step(drag("up-left"))},
        {"005S drag up-right", "u3q09", step(drag("up-right"))},
        {"005S drag down-left", "u3q09", step(drag("down-left"))},
        {"005S drag down-right", "u3q10", step(drag("down-right"))},
        {"005S drag with a key held", "u3q10", step([](const StepRecord &r) {
             return r.actionCode().startsWith("005") && r.dragShift() > 0; })},
        {"context menu, block 1", "u0q03", step([](const StepRecord &r) {
             return menuCodeOf(r) / 1000 == 3; })},
        {"context menu, block 2", "u0q15", step([](const StepRecord &r) {
             return menuCodeOf(r) / 1000 == 4; })},
        {"context menu, block 3", "u3q03", step([](const StepRecord &r) {
             return menuCodeOf(r) / 1000 == 5; })},
        {"context menu, sub-menu entry", "u0q04", step([](const StepRecord &r) {
             const int c = menuCodeOf(r);
             return c && std::count(menufile::SubPosition.begin(), menufile::SubPosition.end(),
                                    menufile::positionDigit(c)) > 0; })},
        {"\"A\" code with its \"RA\" reference", "u1q11", step([](const StepRecord &r) {
             return r.actionCode().startsWith('A') &&
                    r.menuRef() == "RA" + r.actionCode().mid(1); })},
        {"\"R\" reference beside another action", "u3q04", step([](const StepRecord &r) {
             return r.menuRef().startsWith('R') && !r.menuRef().startsWith("RA") &&
                    menuCodeOf(r) != r.actionNumber(); })},
        {"6SKK keystroke", "u0q06", step([](const StepRecord &r) {
             const int n = r.actionNumber();
             return n > 6000 && n <= 6999 && (n / 100) % 10 == 0; })},
        {"6SKK keystroke with a key held", "u0q07", step([](const StepRecord &r) {
             const int n = r.actionNumber();
             return n > 6000 && n <= 6999 && (n / 100) % 10 > 0; })},
        // ribbon picks
        {"7000 \"H\" in column 125", "u1q16", step([](const StepRecord &r) {
             return ribbon(r) && ribbonPick(r.descriptor(1)); })},
        // The window takes the picks of the descriptor columns whatever the
        // step's action, and a ribbon step's demonstration takes the first
        // of them: a way framed magenta (column 86) beside the click the
        // hint names, framed red, stands on a click step, whose
        // demonstration clicks. tst_demo_answers shows such picks on ribbon
        // steps of its own.
        {"\"H\" in column 86 alone", "u0q13", step([](const StepRecord &r) {
             return ribbonPick(r.descriptor(2)) && !isPick(r.descriptor(1)); })},
        {"7000 \"H\" in column 96 alone", "u3q19", step([](const StepRecord &r) {
             return ribbon(r) && ribbonPick(r.descriptor(3)) && !isPick(r.descriptor(1)) &&
                    !isPick(r.descriptor(2)); })},
        {"\"D\" in column 125, the click by column 86", "u3q06", step([](const StepRecord &r) {
             return r.descriptor(1).startsWith('D') && ribbonPick(r.descriptor(2)); })},
        {"\"D\" in column 86", "u3q20", step([](const StepRecord &r) {
             return r.descriptor(2).startsWith('D'); })},
        // the preview of an entry of the drop-down the step's "H" pick opens
        {"7000 \"D\" in column 96, a live preview", "u2q19", step([](const StepRecord &r) {
             return ribbon(r) && r.descriptor(3).startsWith('D') &&
                    ribbonPick(r.descriptor(1)) &&
                    Mid(r.descriptor(3), 2, 4) == Mid(r.descriptor(1), 2, 4); })},
        {"\"D\" in column 96, its own pick", "u3q20", step([](const StepRecord &r) {
             // (a "D" in column 86 only frames the File button)
             return r.descriptor(3).startsWith('D') && !isPick(r.descriptor(1)) &&
                    !ribbonPick(r.descriptor(2)) && !isPick(r.descriptor(4)); })},
        {"ribbon pick with a jump", "u0q13", step([](const StepRecord &r) {
             for (int i = 1; i <= 4; ++i)
                 if (ribbonPick(r.descriptor(i)) && !r.descriptor(i).endsWith('0'))
                     return true;
             return false; })},
        {"7000 level-1 pick", "u1q20", step([](const StepRecord &r) {
             const QString d = r.descriptor(1);
             return ribbon(r) && ribbonPick(d) && ValInt(Mid(d, 6, 2)) > 0 &&
                    ValInt(Mid(d, 8, 2)) == 0; })},
        {"7000 level-2 pick", "u2q06", step([](const StepRecord &r) {
             return ribbon(r) && ribbonPick(r.descriptor(1)) &&
                    ValInt(Mid(r.descriptor(1), 8, 2)) > 0; })},
        {"7000 contextual tab", "u2q05", step([](const StepRecord &r) {
             return r.ribbonField().startsWith('B'); })},
        {"\"H20\" pop-up on the hover picture", "u2q16", step([](const StepRecord &r) {
             return popup('0')(r) && ValInt(r.imageId(6)) != 0; })},
        {"\"H20\" pop-up on the second target", "u3q14", step([](const StepRecord &r) {
             return popup('0')(r) && r.hasSecondTarget(); })},
        {"\"H21\" pop-up", "u3q05", step(popup('1'))},
        {"\"H23\" pop-up", "u2q15", step(popup('3'))},
        {"\"H24\" pop-up", "u3q21", step(popup('4'))},
        // picture drags
        {"8001 picture drag left", "u3q11", action("8001")},
        {"8002 picture drag right", "u2q02", action("8002")},
        {"8003 picture drag up", "u2q04", action("8003")},
        {"8004 picture drag down", "u3q11", action("8004")},
        {"8006 picture drag down-left", "u3q12", action("8006")},
        {"8007 picture drag down-right", "u2q03", action("8007")},
        {"8008 picture drag up-left", "u3q12", action("8008")},
        {"8009 picture drag up-right", "u3q12", action("8009")},
        {"8888 automatic step", "u0q08", action("8888")},
        {"9SBB button 1 with a key held", "u0q09", step([](const StepRecord &r) {
             const int n = r.actionNumber();
             return n >= 9000 && n <= 9998 && n % 100 == 1 && (n / 100) % 10 > 0; })},
        {"9SBB button 2", "u3q13", step([](const StepRecord &r) {
             const int n = r.actionNumber();
             return n >= 9000 && n <= 9998 && n % 100 == 2; })},
        {"9SBB button 4", "u3q02", step([](const StepRecord &r) {
             const int n = r.actionNumber();
             return n >= 9000 && n <= 9998 && n % 100 == 4; })},
        {"\"L\" list", "u1q14", step([](const StepRecord &r) {
             return r.actionCode().startsWith('L'); })},
        {"\"K\" step", "u3q15", step([](const StepRecord &r) {
             return r.actionCode().startsWith('K') && r.hasTarget() && r.targetJump() != "0"; })},
        // targets, key slots, jumps
        {"click step with key slots and a target", "u0q08", step([](const StepRecord &r) {
             return clickStep(r) && hasKeySlots(r) && r.hasTarget(); })},
        {"click step with key slots and no target", "u3q16", step([](const StepRecord &r) {
             return clickStep(r) && hasKeySlots(r) && !r.hasTarget(); })},
        // (no "0022" without a target: its hint sends the candidate to a
        // red frame that is not there; tst_demo_answers builds one)
        {"step without a target", "u0q06", step([](const StepRecord &r) {
             return !r.hasTarget(); })},
        {"jump by column 71", "u0q13", step([](const StepRecord &r) {
             return r.hasTarget() && r.targetJump() != "0"; })},
        {"jump by column 102", "u3q10", step([](const StepRecord &r) {
             return r.actionCode().startsWith("005") && r.dragJump() != "0"; })},
        {"jump by column 182", "u3q27", step([](const StepRecord &r) {
             return r.hasSecondTarget() && r.secondJump() != "0"; })},
        {"picture jump", "u3q24", step(pictureJump)},
        {"second target taken by its press", "u3q21", step([](const StepRecord &r) {
             return r.hasSecondTarget() && !r.secondTargetMark() && r.secondJump() == "0" &&
                    !code(r, "0028"); })},
        {"one key answering two steps in turn", "u3q18", sameKeyTwoSteps},
        {"two typed alternatives", "u1q09", typedAlternatives},
        {"dialog tabs", "u2q08", step([](const StepRecord &r) { return r.hasDialogTabs(); })},
        // shapes whose demonstration has to choose its way
        {"\"L\" list whose expected entry lies below its view", "u3q22", listBelowView},
        // (no "0021" answer holding "|": it would drill the answer check, not
        // the editor; tst_judge_text and tst_demo_answers hold the rule)
        // (the way back a picture's click: a target's would be framed)
        {"click jumping back beside a key slot that goes on", "u3q24", [](const Question &q) {
             const auto back = [](const QString &jump) {
                 return textrules::jumpStep(jump.isEmpty() ? QChar(u'0') : jump.at(0)); };
             for (int s = 0; s < q.steps.size(); ++s) {
                 const StepRecord &r = q.steps[s];
                 QList<int> ways = {r.hasTarget() ? back(r.targetJump()) : 0};
                 for (int k = 1; k <= 5; ++k)
                     ways << (ValInt(r.imageId(k)) != 0 ? back(r.imageJump(k)) : 0);
                 const bool goesBack = std::any_of(ways.begin(), ways.end(),
                                                   [s](int w) { return w >= 1 && w <= s + 1; });
                 if (clickStep(r) && goesBack && hasKeySlots(r))
                     return true;
             }
             return false; }},
        {"typed box its set-up answers", "u3q25", step([](const StepRecord &r) {
             return (code(r, "0020") || code(r, "0025")) && r.initialTextLine() != "000" &&
                    r.initialTextLine() == r.expectedTextLine(); })},
        {"list its set-up answers", "u3q25", step([](const StepRecord &r) {
             return r.actionCode().startsWith('L') &&
                    ValInt(r.initialTextLine()) == ValInt(r.expectedTextLine()); })},
        {"dialog back field", "u2q09", step([](const StepRecord &r) { return r.hasBackField(); })},
    };
    return k;
}
// clang-format on

void TstSampleKinds::everyKindHasAQuestion()
{
    const QList<Kind> all =
        kinds(m_stepTexts, [this](const Question &q) { return sameKeyTwoSteps(q); });
    QStringList wrong;
    for (const Kind &k : all) {
        const QString id = QString::fromLatin1(k.question);
        const bool holds = m_questions.contains(id) && k.holds(m_questions.value(id));
        if (holds)
            continue;
        // Say where the kind is, if anywhere.
        QStringList elsewhere;
        for (auto it = m_questions.constBegin(); it != m_questions.constEnd(); ++it) {
            if (k.holds(it.value()))
                elsewhere << it.key();
        }
        elsewhere.sort();
        const QString found = elsewhere.isEmpty() ? QString("no question holds it")
                                                  : "held by " + elsewhere.join(' ');
        wrong << (id.isEmpty() ? QString("%1: no question named (%2)").arg(k.name, found)
                               : QString("%1: %2 does not hold it (%3)").arg(k.name, id, found));
    }
    for (const QString &w : wrong)
        qWarning("%s", qPrintable(w));
    QVERIFY2(wrong.isEmpty(), "kinds without their question (listed above)");
}

// The kind that types into a cell speaks, in its demonstration, of a cell,
// a formula bar and its "√", and takes Enter: a spreadsheet's, not the
// editor's, whose table cell takes Enter as a new line and ends its typing
// by a click outside the table. No sample question uses it.
void TstSampleKinds::noQuestionTypesAsIntoASpreadsheet()
{
    QStringList holding;
    for (auto it = m_questions.constBegin(); it != m_questions.constEnd(); ++it)
        if (anyStep(it.value(), [](const StepRecord &r) { return code(r, "0028"); }))
            holding << it.key();
    holding.sort();
    QCOMPARE(holding, QStringList{});
}

QTEST_MAIN(TstSampleKinds)
#include "tst_samplekinds.moc"
