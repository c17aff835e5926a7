#pragma once

#include "demo/demoaction.h"

#include <QList>
#include <QString>

// The demonstration check: a demonstration exists to show a right answer.
// For a question of an installation's bank, its demonstration is replayed
// offscreen in controlled time, and what the pointer and the keyboard show
// is given as a candidate's real events to the simulated window on the same
// question, which must go through the same steps to the end of the question.
// The check names what goes wrong: an answer shown that the window refuses,
// a step shown that the window skips, an action outside the window, on an
// element never placed or under the question bar, a demonstration that
// stops before the question's last step, or one that shows a step twice (it
// runs longer than the question's steps need); a sub-menu its answer opens
// and, for every step of the question whether the demonstration shows it
// or not, a place its answer uses, that the question bar covers any of as
// practice and exam dock it (the demonstration hides the bar).
namespace democheck {

// A question of an installation: its unit (the unit's own question set is
// 20 + unit) and its number in that set.
struct Question
{
    int unit = 0;
    int number = 0;
    // "u1q05".
    QString name() const;
};

// Every question of every unit the installation at programDir holds, in
// order (a unit without a task file holds none).
QList<Question> questionsOf(const QString &programDir);

// The scales worth checking: the usual one, two thirds of it and twice it.
QList<double> scales();
// "1", "2/3", "2", or the number.
QString scaleName(double scale);

// What the check of one question found: nothing when the window takes the
// whole answer the demonstration shows.
struct Finding
{
    QString problem; // empty when all is well
    QString shown;   // the steps the demonstration showed, one line each
    bool ok() const { return problem.isEmpty(); }
};

// Opens question `number` of question set setNo of the installation at
// programDir as a practice does, laid out at `scale` on a screen of
// 1280 x 800 pixels; false when the set has no such question.
bool openQuestion(const QString &programDir, int setNo, int number, double scale);
// The task text of the open question as the question bar hands it to the
// demonstration: as stored, without the picture marker of a picture task.
QString demonstrationTask();

// Unloads every window, lets the deletions happen and puts the real clock
// back in place for the demonstration.
void unloadWindows();

// One step the demonstration showed, and what its pointer and keyboard did
// there, in order.
struct ShownStep
{
    int step = 0;
    QList<DemoAction> actions;
};

// Replays the demonstration of question `number` of question set setNo of
// the installation at programDir, laid out at `scale`, in controlled time:
// the steps it shows. *why says what went wrong when it does not end on the
// question's last step (empty when it does). Leaves no window loaded and the
// real clock in place.
QList<ShownStep> demonstration(const QString &programDir, int setNo, int number, double scale,
                               QString *why);

// Checks question `number` of question set setNo of the installation at
// programDir (its data folder "tkdata") with both windows laid out at
// `scale`. Leaves no window loaded and the real clock in place.
Finding checkQuestion(const QString &programDir, int setNo, int number, double scale);

} // namespace democheck
