#pragma once

#include "judge/judgehost.h"

#include <QList>
#include <QString>

#include <optional>

class StepRecord;

// The keystroke judge: keystroke steps (action code 6SKK), the key slots at
// columns 86, 91 and 96, and the keyboard shortcuts of ribbon commands.
namespace judge {

// A key by its Windows number, with the Shift state held (1 Shift, 2 Ctrl,
// 4 Alt added together).
struct Keystroke
{
    int keyCode = 0;
    int shift = 0;
    bool operator==(const Keystroke &) const = default;
};

// The keyboard shortcut of a ribbon command (a six-digit command code such
// as "010400", Ctrl+C); none for a command without one.
std::optional<Keystroke> shortcutOf(const QString &commandCode);

// Whether a key answers the step of rec by its keystroke code or one of its
// key slots.
bool keyAnswers(const StepRecord &rec, Keystroke key);

// The jump character of the first "H" descriptor of rec (columns 125, 86,
// 96) whose command has the key as its shortcut; empty when none has.
QString shortcutJump(const StepRecord &rec, Keystroke key);

// Judges one press of a key on host's current step: its keystroke code or
// key slots advance once, else a shortcut of its commands ends it. A press
// answers one step at most: the step it leads to waits for a press of its
// own, even where that step takes the same key.
void judgeKey(StepHost &host, Keystroke key);

// The keys the judge takes for a step, in its order: the keystroke code,
// the key slots, the shortcuts of the "H" descriptors.
QList<Keystroke> answeringKeys(const StepRecord &rec);

} // namespace judge
