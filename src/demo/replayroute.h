#pragma once

#include "judge/keyjudge.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class StepRecord;

// Which way the demonstration answers a step whose record offers several:
// where each way leads in the question as the simulated window's judges
// lead it, and how far each step lies from the question's end, so that the
// replay takes a way that ends the question rather than one that comes
// back or that the window ignores.
namespace replayroute {

// One way of answering a step, in the replay's terms.
struct Route
{
    enum Kind {
        Pass,    // the window's own set-up answers the step
        Wait,    // the automatic step
        Key,     // a keystroke: the code's, a key slot's or a command's shortcut
        Own,     // what the step's action code names
        Picture, // a click on an overlay picture whose click jumps
        Second,  // a click on the second target
    };
    Kind kind = Own;
    judge::Keystroke key;
    int picture = 0; // the overlay 1..5 of a Picture way
    // The step laid out after it; 0 when the window lays out nothing (a jump
    // outside the question's steps, which it ignores).
    int landing = 0;
};

// The step a jump character leads to from step `step` of a question of
// `count` steps: "0" the next one. A step outside 1..count gives 0: the
// window ignores such a jump.
int jumpLanding(const QString &jump, int step, int count);

// The mouse button and keys of a click on the target for action code
// number `code` (a mouse-button code names them, "0003" is a right-click).
int targetButton(int code);
int targetShift(int code);

// Whether laying out the step answers it: the window writes the box's
// initial text and selects the list's initial entry through their judges,
// so a step that starts on its answer is passed at once.
bool setUpAnswers(const StepRecord &rec, const QString &initialText, const QString &expectedText);

// A question's steps as the routes see them: records[i] is step i + 1;
// passes(step) tells whether the step's set-up answers it.
struct Question
{
    QStringList records;
    std::function<bool(int step)> passes;
};

// The ways of answering step `step`, in the replay's order of preference.
QList<Route> routesOf(const Question &q, int step);

// How many answers each step lies from the question's end (index = step,
// index 0 unused): 0 for the end step, -1 where no way leads there.
QList<int> distancesToEnd(const Question &q);

} // namespace replayroute
