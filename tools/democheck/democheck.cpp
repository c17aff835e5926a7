#include "democheck.h"

#include "hands.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/picturebox.h"
#include "common/twips.h"
#include "demo/demoaction.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/barrules.h"
#include "exercise/questionset.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace democheck {

namespace {

QString describe(const DemoAction &a)
{
    static const char *const names[] = {"click",   "double-click", "hover", "press",
                                        "drag to", "release",      "key",   "type",
                                        "open",    "choose",       "wait"};
    QString s = QString::fromLatin1(names[a.kind]);
    switch (a.kind) {
    case DemoAction::Key:
        return s + QStringLiteral(" %1 (shift %2)").arg(a.key).arg(a.shift);
    case DemoAction::Type:
    case DemoAction::SubMenu:
    case DemoAction::MenuEntry:
        return s + QStringLiteral(" \"%1\"").arg(a.text);
    case DemoAction::Wait:
        return s;
    default:
        break;
    }
    s += QStringLiteral(" at (%1, %2)").arg(a.x).arg(a.y);
    if (!a.element.isEmpty())
        s += QStringLiteral(" on %1 (%2, %3, %4 x %5)")
                 .arg(a.element)
                 .arg(a.area.left())
                 .arg(a.area.top())
                 .arg(a.area.width())
                 .arg(a.area.height());
    if (a.button != 1)
        s += QStringLiteral(" button %1").arg(a.button);
    if (a.shift)
        s += QStringLiteral(" shift %1").arg(a.shift);
    return s;
}

bool isPointerAction(const DemoAction &a)
{
    switch (a.kind) {
    case DemoAction::Click:
    case DemoAction::DoubleClick:
    case DemoAction::Hover:
    case DemoAction::Press:
    case DemoAction::DragTo:
    case DemoAction::Release:
        return true;
    default:
        return false;
    }
}

// Replays the demonstration of the open question in controlled time; the
// steps it shows with their actions, and the step "9999" it ends on (0 when
// it ends elsewhere, with *why).
QList<ShownStep> demonstrate(int *endStep, QString *why)
{
    QList<ShownStep> shown;
    ManualClock clock;
    FrmYanShi::useClock(&clock);
    bool ended = false;
    QString stopped;
    FrmYanShi *w = FrmYanShi::startDemonstration(demonstrationTask());
    QObject::connect(w, &FrmYanShi::demonstrationEnded, w, [&ended, &stopped, w] {
        ended = true;
        stopped = w->stopReason();
    });
    QObject::connect(w, &FrmYanShi::performed, w, [&shown](const DemoAction &a) {
        if (shown.isEmpty() || shown.last().step != a.step)
            shown.append(ShownStep{a.step, {}});
        shown.last().actions.append(a);
    });
    *endStep = 0;
    int lastStep = 1;
    auto note = [&] {
        if (ended)
            return;
        lastStep = w->DemoStep;
        if (w->record().actionCode() == QLatin1String("9999") && w->stopReason().isEmpty())
            *endStep = w->DemoStep;
    };
    note();
    // Ten minutes of replay at most.
    const bool done = clock.advanceUntil(
        [&] {
            note();
            return ended;
        },
        10 * 60 * 1000);
    unloadWindows();
    if (!done)
        *why = QStringLiteral("the demonstration still runs after ten minutes, on step %1")
                   .arg(lastStep);
    else if (!stopped.isEmpty())
        *why = QStringLiteral("the demonstration stops on step %1: %2").arg(lastStep).arg(stopped);
    else if (*endStep == 0)
        *why = QStringLiteral("the demonstration ends on step %1, before the question's last step")
                   .arg(lastStep);
    // A step shown twice: the demonstration runs longer than the question's
    // steps need (a way that comes back where another goes on).
    QList<int> seen;
    for (const ShownStep &s : std::as_const(shown)) {
        if (why->isEmpty() && seen.contains(s.step))
            *why = QStringLiteral("the demonstration shows step %1 again: it runs longer than the "
                                  "question's steps need")
                       .arg(s.step);
        seen.append(s.step);
    }
    return shown;
}

// The sub-menu the last action opened, when the docked bar covers any of
// it: it opens beside its entry, and what it holds is the step's choice.
// (A drop-down hangs under its button where the tab puts it; the widest
// galleries reach under the bar wherever they open.)
QString subMenuUnderTheBar(FrmMain *f, const QRect &bar, const QString &after)
{
    if (f->Pic2J->isHidden())
        return QString();
    const QRect r(f->Pic2J->mapTo(f, QPoint(0, 0)), f->Pic2J->size());
    if (!r.intersects(bar))
        return QString();
    return QStringLiteral("after %1 the sub-menu (%2, %3, %4 x %5) lies under the question bar")
        .arg(after)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Gives the actions of one demonstrated step to the simulated window as a
// candidate's events; the first thing that cannot be done as shown.
QString answer(Hands &hands, FrmMain *f, const QList<DemoAction> &actions)
{
    const auto &cfg = app().cfg;
    const double width = 15360 * cfg.ScaleX;
    const double height = 9000 * cfg.ScaleY;
    const QList<QRect> bar = barAreas(f);
    QString problem;
    const auto at = [&](const DemoAction &a) {
        const QPoint p = f->PicMain->mapTo(f, QPoint(twips::toPixelsX(a.x), twips::toPixelsY(a.y)));
        if (!problem.isEmpty())
            return p;
        if (a.x < 0 || a.y < 0 || a.x >= width || a.y >= height) {
            problem = QStringLiteral("%1 lies outside the window").arg(describe(a));
        } else if (!a.element.isEmpty() &&
                   (a.area.width() < twips::perPixelX() || a.area.height() < twips::perPixelY() ||
                    // A drag may be let go past its element's edge (a
                    // selection running on beyond its box).
                    (a.kind != DemoAction::Release && !a.area.contains(QPointF(a.x, a.y))))) {
            problem = QStringLiteral("%1: %2 was never placed there").arg(describe(a), a.element);
        } else {
            for (const QRect &r : bar) {
                if (r.contains(p))
                    problem = QStringLiteral("%1 lies under the question bar").arg(describe(a));
            }
        }
        return p;
    };
    for (int i = 0; i < actions.size() && problem.isEmpty(); ++i) {
        if (i > 0)
            problem = subMenuUnderTheBar(f, bar.first(), describe(actions[i - 1]));
        if (!problem.isEmpty())
            break;
        const DemoAction &a = actions[i];
        if (isPointerAction(a))
            at(a);
        if (!problem.isEmpty())
            break;
        switch (a.kind) {
        case DemoAction::Click: {
            // A right-click that opens a menu, with the entries chosen in it.
            QStringList path;
            while (i + 1 < actions.size() && (actions[i + 1].kind == DemoAction::SubMenu ||
                                              actions[i + 1].kind == DemoAction::MenuEntry))
                path << actions[++i].text;
            if (!path.isEmpty())
                hands.rightClickAndPick(at(a), modifiersOf(a.shift), path);
            else
                hands.clickAt(at(a), mouseButtonOf(a.button), modifiersOf(a.shift));
            break;
        }
        case DemoAction::DoubleClick:
            hands.doubleClickAt(at(a));
            break;
        case DemoAction::Hover:
            hands.hoverAt(at(a));
            break;
        case DemoAction::Press: {
            QList<QPoint> path = {at(a)};
            while (i + 1 < actions.size() && actions[i + 1].kind == DemoAction::DragTo)
                path << at(actions[++i]);
            if (i + 1 >= actions.size() || actions[i + 1].kind != DemoAction::Release)
                return QStringLiteral("a drag without its release");
            path << at(actions[++i]);
            if (problem.isEmpty())
                hands.dragAlong(path, mouseButtonOf(a.button), modifiersOf(a.shift));
            break;
        }
        case DemoAction::Key:
            if (!hands.pressKey(a.key, a.shift))
                return QStringLiteral("no key of ours has the number %1").arg(a.key);
            break;
        case DemoAction::Type:
            if (!hands.typeHere(a.text))
                return QStringLiteral("nothing has the keyboard focus to type \"%1\" into")
                    .arg(a.text);
            break;
        case DemoAction::Wait:
            // The window's own one-second step, without waiting it out.
            if (!f->Timer3.isEnabled())
                return QStringLiteral("the window does not go on by itself");
            emit f->Timer3.tick();
            break;
        default:
            return QStringLiteral("%1 out of place").arg(describe(a));
        }
    }
    return problem;
}

// The places on the screen the answer of the step laid out in f may use,
// as the window placed them (window pixels), each with its name: the
// targets, the typing box or the list, the pictures a click or a drag goes
// by, the tag a pop-up opens from, the dialog's tabs and its back field.
QList<std::pair<QString, QRect>> answerPlaces(FrmMain *f)
{
    const StepRecord rec(app().ex.CurStepRecord);
    QList<std::pair<QString, QRect>> out;
    const auto add = [&](const QString &name, const QWidget *w) {
        // A hot spot shrunk or parked out of reach is no place to act on.
        if (w->isHidden() || w->width() <= 1 || w->height() <= 1)
            return;
        out.append({name, QRect(w->mapTo(f, QPoint(0, 0)), w->size())});
    };
    add(QStringLiteral("the target"), f->Label1);
    add(QStringLiteral("the second target"), f->Label4);
    add(QStringLiteral("the typing box"), f->Text1);
    add(QStringLiteral("the typing box"), f->Text2);
    add(QStringLiteral("the typing box"), f->Text3);
    add(QStringLiteral("the list"), f->LstLA);
    for (int k = 1; k <= 5; ++k) {
        const QString jump = rec.imageJump(k);
        if (!jump.isEmpty() && jump != QLatin1String("0"))
            add(QStringLiteral("picture %1").arg(k), f->Image[k]);
    }
    if (rec.actionCode().startsWith(QLatin1String("80")))
        add(QStringLiteral("the picture to drag"), f->Image5);
    for (int i = 1; i <= 4; ++i) {
        if (rec.descriptor(i).startsWith(QLatin1String("H20")))
            add(QStringLiteral("the tag"), f->Image6);
    }
    if (rec.hasDialogTabs()) {
        for (int i = 1; i <= f->XXKCount && i < int(f->LblXXK.size()); ++i)
            add(QStringLiteral("dialog tab %1").arg(i), f->LblXXK[i]);
    }
    if (rec.hasBackField())
        add(QStringLiteral("the back field"), f->LblXXK[0]);
    return out;
}

// The first place of any step of the open question that the question bar
// covers as practice and exam dock it, on the window laid out step by step;
// empty when there is none. A place the bar covers whole, reaching beyond
// it (a click anywhere on the window), is still there to act on.
QString placeUnderTheBar(FrmMain *f, int stepCount)
{
    auto &ex = app().ex;
    const QRect bar = barAreas(f).first();
    for (int s = 1; s <= stepCount; ++s) {
        ex.CurStep = s;
        f->setData();
        // A step its set-up answers has gone on: what it shows is the next.
        if (ex.CurStep != s || StepRecord(ex.CurStepRecord).actionCode() == QLatin1String("9999"))
            continue;
        for (const auto &[name, r] : answerPlaces(f)) {
            if (r.intersects(bar) && !r.contains(bar))
                return QStringLiteral("step %1: %2 (%3, %4, %5 x %6) lies under the question bar "
                                      "(%7, %8, %9 x %10)")
                    .arg(s)
                    .arg(name)
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(bar.x())
                    .arg(bar.y())
                    .arg(bar.width())
                    .arg(bar.height());
        }
    }
    return QString();
}

} // namespace

bool openQuestion(const QString &programDir, int setNo, int number, double scale)
{
    resetAppState();
    steps::dropStepTextCache();
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    cfg.ProgramDir = programDir;
    cfg.DataDir = programDir + QStringLiteral("/tkdata/");
    cfg.ScaleX = scale;
    cfg.ScaleY = scale;
    ex.ExamMode = 2;
    if (questionset::openSet(cfg.DataDir, setNo) < number || number < 1)
        return false;
    ex.CurQuestion = number;
    ex.CurStep = 1;
    ex.StepProgress[number] = 1;
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    return true;
}

QString demonstrationTask()
{
    const auto &ex = app().ex;
    return barrules::storedTaskText(
        gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile).value(ex.CurQuestion - 1));
}

QString Question::name() const
{
    return QStringLiteral("u%1q%2").arg(unit).arg(number, 2, 10, QChar(u'0'));
}

QList<Question> questionsOf(const QString &programDir)
{
    const QString data = programDir + QStringLiteral("/tkdata/");
    QList<Question> out;
    for (int unit = 0; unit < questionset::MaxBankUnits; ++unit) {
        const questionset::SetFiles files = questionset::setFiles(data, 20 + unit);
        if (!QFile::exists(files.tasks))
            continue;
        resetAppState();
        const int count = questionset::openSet(data, 20 + unit);
        for (int n = 1; n <= count; ++n)
            out.append({unit, n});
    }
    resetAppState();
    return out;
}

QList<double> scales()
{
    return {1.0, 2.0 / 3.0, 2.0};
}

QString scaleName(double scale)
{
    if (qFuzzyCompare(scale, 2.0 / 3.0))
        return QStringLiteral("2/3");
    return QString::number(scale);
}

void unloadWindows()
{
    FrmYanShi::useClock(nullptr);
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<ShownStep> demonstration(const QString &programDir, int setNo, int number, double scale,
                               QString *why)
{
    why->clear();
    if (!openQuestion(programDir, setNo, number, scale)) {
        *why = QStringLiteral("the question set has no question %1").arg(number);
        return {};
    }
    int endStep = 0;
    return demonstrate(&endStep, why);
}

Finding checkQuestion(const QString &programDir, int setNo, int number, double scale)
{
    Finding out;
    if (!openQuestion(programDir, setNo, number, scale)) {
        out.problem = QStringLiteral("the question set has no question %1").arg(number);
        return out;
    }
    int endStep = 0;
    QString why;
    const QList<ShownStep> steps = demonstrate(&endStep, &why);
    QStringList lines;
    for (const ShownStep &s : steps) {
        QStringList done;
        for (const DemoAction &a : s.actions)
            done << describe(a);
        lines << QStringLiteral("step %1: %2").arg(s.step).arg(done.join(QStringLiteral(", ")));
    }
    out.shown = lines.join(u'\n');
    if (!why.isEmpty()) {
        out.problem = why;
        return out;
    }

    // The same question on the simulated window, answered with the same
    // actions step by step.
    openQuestion(programDir, setNo, number, scale);
    auto &ex = app().ex;
    FrmMain *f = Forms::get<FrmMain>();
    f->show();
    if (!QTest::qWaitForWindowExposed(f)) {
        out.problem = QStringLiteral("the simulated window does not show");
        unloadWindows();
        return out;
    }
    f->activateWindow();
    ex.CurStep = 1;
    f->setData();
    Hands hands(f);
    for (int i = 0; i < steps.size() && out.problem.isEmpty(); ++i) {
        const ShownStep &s = steps[i];
        if (ex.CurStep != s.step) {
            out.problem = QStringLiteral("the demonstration shows step %1, where the window is "
                                         "on step %2")
                              .arg(s.step)
                              .arg(ex.CurStep);
            break;
        }
        if (!hands.waitUntilDrawn()) {
            out.problem = QStringLiteral("the simulated window is not drawn");
            break;
        }
        const quint64 gen = f->layoutGeneration();
        out.problem = answer(hands, f, s.actions);
        if (!out.problem.isEmpty())
            out.problem = QStringLiteral("step %1: %2").arg(s.step).arg(out.problem);
        else if (ex.CurStep == s.step && f->layoutGeneration() == gen)
            out.problem =
                QStringLiteral("the window refuses the answer shown for step %1").arg(s.step);
    }
    if (out.problem.isEmpty() && ex.CurStep != endStep)
        out.problem = QStringLiteral("the window is on step %1, the demonstration ended on step %2")
                          .arg(ex.CurStep)
                          .arg(endStep);
    else if (out.problem.isEmpty() && !(ex.QuestionState[number] & 4))
        out.problem = QStringLiteral("the window does not count the question completed");
    unloadWindows();
    if (!out.problem.isEmpty())
        return out;

    // Every step's places, the ones the demonstration takes no way through
    // as well, clear of the bar the demonstration hides.
    openQuestion(programDir, setNo, number, scale);
    const int count = questionset::stepCount(
        gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile).value(number - 1));
    out.problem = placeUnderTheBar(Forms::get<FrmMain>(), count);
    unloadWindows();
    return out;
}

} // namespace democheck
