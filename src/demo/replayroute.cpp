/*
 * Works out which answers a replay can give at each step of a question and where each answer
 * lands, then how many answers separate each step from a "9999" step. routesOf lists a step's
 * routes: a pass, a wait, keystrokes, the way its own code names, picture clicks and the second
 * target. A landing of 0 means nowhere. Keystrokes are tried on a ModelHost that moves through the
 * records the way the window does, with no window behind it. distancesToEnd feeds these landings
 * into repeated rounds until no distance changes. jumpLanding turns a jump character into a step
 * number for all of them.
 */
#include "demo/replayroute.h"

#include "common/textrules.h"
#include "engine/steprecord.h"
#include "judge/dialogjudge.h"
#include "judge/menufile.h"
#include "judge/picturejudge.h"
#include "judge/ribbonjudge.h"
#include "judge/targetjudge.h"
#include "judge/textjudge.h"

using textrules::ValInt;

namespace replayroute {

namespace {

// The question's steps as the keystroke judge sees them: it advances and
// jumps as the window does, with nothing laid out.
class ModelHost : public judge::StepHost
{
public:
    // m_records is held by reference, so the list must outlive the host. Steps are numbered from
    // 1.
    ModelHost(const QStringList &records, int step) : m_records(records), m_step(step) {}
    // value() gives an empty record for a step out of range, such as 0.
    QString record() const override { return m_records.value(m_step - 1); }
    quint64 stepSerial() const override { return m_serial; }
    void doNext() override
    {
        // A "9999" step never moves on.
        if (StepRecord(record()).actionCode() == QLatin1String("9999"))
            return;
        // The last step wraps to 0: with 5 records, step 5 goes to 0.
        m_step = m_step < m_records.size() ? m_step + 1 : 0;
        // The serial counts moves; routesOf reads a serial still at zero as a key that moved
        // nothing.
        ++m_serial;
    }
    void goStep(QChar jump) override
    {
        // When the landing is 0 the step and the serial both stay unchanged.
        const int n = jumpLanding(QString(jump), m_step, int(m_records.size()));
        if (n == 0)
            return;
        m_step = n;
        ++m_serial;
    }
    int toolId() const override { return 0; }
    int openToolIndex() const override { return -1; }
    int popupItem() const override { return 0; }
    int step() const { return m_step; }

private:
    const QStringList &m_records;
    int m_step;
    quint64 m_serial = 0;
};

// Where the way the action code names leads; -1 when the code names no
// way (a click its target's judge takes nothing from).
int ownLanding(const StepRecord &rec, int step, int count)
{
    const QString code = rec.actionCode();
    const int number = rec.actionNumber();
    const int next = step < count ? step + 1 : 0;
    // In the order the replay picks its way by the code.
    if (menufile::rightClickMenuCode(rec.line()) != 0)
        return next;
    if (code == QLatin1String("0002"))
        return jumpLanding(rec.targetJump(), step, count);
    if (code == QLatin1String("0030") || code.startsWith(QLatin1String("004")))
        return next;
    if (code.startsWith(QLatin1String("005")))
        return jumpLanding(rec.dragJump(), step, count);
    if (code.startsWith(QLatin1String("002")) || judge::dragDirection(number) != QPoint())
        return next;
    if (code == QLatin1String("7000")) {
        const QList<judge::RibbonPick> picks = judge::ribbonPicks(rec.line());
        // Only the first ribbon pick's jump counts; with no picks the code names no way.
        return picks.isEmpty() ? -1 : jumpLanding(picks.first().jump, step, count);
    }
    if (code.startsWith(u'L'))
        return next;
    const QString jump =
        judge::targetClickJump(number, rec.targetJump(), targetButton(number), targetShift(number));
    // An empty jump from the target's judge means no way, not the next step.
    return jump.isEmpty() ? -1 : jumpLanding(jump, step, count);
}

} // namespace

int jumpLanding(const QString &jump, int step, int count)
{
    // An empty jump lands nowhere and "0" lands on the next step. Any other jump takes its first
    // character's step, and 0 if that step falls outside 1 to count.
    if (jump.isEmpty())
        return 0;
    if (jump == QLatin1String("0"))
        return step < count ? step + 1 : 0;
    const int n = textrules::jumpStep(jump.at(0));
    return n >= 1 && n <= count ? n : 0;
}

int targetButton(int code)
{
    // Codes 9000 to 9998 carry the button in their last two digits and the shift in their hundreds
    // digit: 9213 gives button 13 and shift 2.
    if (code >= 9000 && code <= 9998)
        return code % 100;
    return code == 3 ? 2 : 1;
}

int targetShift(int code)
{
    return code >= 9000 && code <= 9998 ? (code % 1000) / 100 : 0;
}

bool setUpAnswers(const StepRecord &rec, const QString &initialText, const QString &expectedText)
{
    const QString code = rec.actionCode();
    // The order of the window's set-up: Text1, then its copy in Text2 or
    // Text3, then the list.
    if (textjudge::text1ChangeAdvances(code, initialText, expectedText))
        return true;
    if (code == QLatin1String("0021"))
        return textjudge::text2ChangeAdvances(initialText, expectedText);
    if (code == QLatin1String("0027"))
        return textjudge::text3ChangeAdvances(initialText, expectedText);
    if (code.startsWith(u'L'))
        return judge::listPickMatches(ValInt(rec.initialTextLine()), rec.line());
    return false;
}

QList<Route> routesOf(const Question &q, int step)
{
    const int count = int(q.records.size());
    const StepRecord rec(q.records.value(step - 1));
    const QString code = rec.actionCode();
    QList<Route> out;
    if (code == QLatin1String("9999"))
        return out;
    const int next = step < count ? step + 1 : 0;
    // passes is optional; a step it accepts offers the single Pass route to the next step.
    if (q.passes && q.passes(step))
        return {Route{Route::Pass, {}, 0, next}};
    if (code == QLatin1String("8888"))
        return {Route{Route::Wait, {}, 0, next}};

    QList<Route> keys;
    for (const judge::Keystroke &k : judge::answeringKeys(rec)) {
        // Each key gets a fresh host, so every key is judged from the same step.
        ModelHost host(q.records, step);
        judge::judgeKey(host, k);
        keys.append(Route{Route::Key, k, 0, host.stepSerial() ? host.step() : 0});
    }
    // A keystroke code is shown as its key first; anything else by the way
    // its code names, then by what else the window takes.
    const bool keystroke = code.startsWith(u'6') && rec.actionNumber() != 6000;
    if (keystroke)
        out += keys;
    if (const int own = ownLanding(rec, step, count); own >= 0)
        out.append(Route{Route::Own, {}, 0, own});
    if (!keystroke)
        out += keys;
    for (int k = 1; k <= 5; ++k) {
        const QString jump = rec.imageJump(k);
        if (!jump.isEmpty() && jump != QLatin1String("0"))
            out.append(Route{Route::Picture, {}, k, jumpLanding(jump, step, count)});
    }
    if (rec.hasSecondTarget()) {
        // A Label4 press that advances goes to the next step; otherwise the second jump counts
        // unless it is "0".
        if (judge::label4PressAdvances(rec.line(), 1))
            out.append(Route{Route::Second, {}, 0, next});
        else if (rec.secondJump() != QLatin1String("0"))
            out.append(Route{Route::Second, {}, 0, jumpLanding(rec.secondJump(), step, count)});
    }
    return out;
}

QList<int> distancesToEnd(const Question &q)
{
    const int count = int(q.records.size());
    // Index 0 is unused; -1 marks a step with no known way to an end.
    QList<int> dist(count + 1, -1);
    QList<QList<Route>> routes(count + 1);
    for (int s = 1; s <= count; ++s) {
        if (StepRecord(q.records[s - 1]).actionCode() == QLatin1String("9999"))
            dist[s] = 0;
        routes[s] = routesOf(q, s);
    }
    // Each round settles the steps one answer further from the end.
    for (bool changed = true; changed;) {
        changed = false;
        for (int s = 1; s <= count; ++s) {
            for (const Route &r : std::as_const(routes[s])) {
                // Landings of 0 and steps not yet settled are skipped.
                if (r.landing < 1 || dist[r.landing] < 0)
                    continue;
                if (dist[s] < 0 || dist[r.landing] + 1 < dist[s]) {
                    dist[s] = dist[r.landing] + 1;
                    changed = true;
                }
            }
        }
    }
    return dist;
}

} // namespace replayroute
