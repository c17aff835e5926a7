#include "keyjudge.h"

#include "common/textrules.h"
#include "engine/steprecord.h"

using textrules::Mid;
using textrules::ValInt;

namespace judge {

namespace {

struct Shortcut
{
    const char *command;
    int keyCode;
    int shift;
};

constexpr Shortcut kShortcuts[] = {
    {"008601", 78, 2},  {"008602", 79, 2},  {"008603", 83, 2}, {"008605", 80, 2},
    {"008800", 90, 2},  {"008900", 89, 2},  {"010300", 88, 2}, {"010400", 67, 2},
    {"010100", 86, 2},  {"021000", 75, 2},  {"015401", 65, 2}, {"015800", 70, 2},
    {"015901", 72, 2},  {"016000", 72, 2},  {"011900", 46, 0}, {"050100", 116, 0},
    {"050200", 116, 1}, {"009500", 112, 0},
};

// The key a keystroke code 6SKK names: in the action code KK itself, except
// 12 for F1 (112); in the key slots at columns 86 and 96 the numbers up to
// 20 are 100 + KK (F1 to F9 from 12), at column 91 KK itself.
Keystroke keyOfCode(int code, int slotColumn)
{
    const int kk = code % 100;
    int key = kk;
    if (slotColumn == 0)
        key = kk == 12 ? 112 : kk;
    else if (slotColumn != 91 && kk <= 20)
        key = 100 + kk;
    return {key, (code % 1000) / 100};
}

// The keystroke code of key slot i (1..3) when the slot counts ("P" and a
// code 6000..6999), else 0.
int slotCode(const StepRecord &rec, int i)
{
    const QString slot = rec.keySlot(i);
    const int code = ValInt(Mid(slot, 2, 4));
    return slot.startsWith(u'P') && code >= 6000 && code <= 6999 ? code : 0;
}

constexpr int kSlotColumns[] = {0, 86, 91, 96};

} // namespace

std::optional<Keystroke> shortcutOf(const QString &commandCode)
{
    for (const Shortcut &s : kShortcuts) {
        if (commandCode == QLatin1String(s.command))
            return Keystroke{s.keyCode, s.shift};
    }
    return std::nullopt;
}

bool keyAnswers(const StepRecord &rec, Keystroke key)
{
    const int code = rec.actionNumber();
    if (code / 1000 == 6 && keyOfCode(code, 0) == key)
        return true;
    for (int i = 1; i <= 3; ++i) {
        if (const int c = slotCode(rec, i); c && keyOfCode(c, kSlotColumns[i]) == key)
            return true;
    }
    return false;
}

QString shortcutJump(const StepRecord &rec, Keystroke key)
{
    for (int i = 1; i <= 3; ++i) {
        const QString d = rec.descriptor(i);
        if (d.startsWith(u'H') && shortcutOf(Mid(d, 2, 6)) == key)
            return Mid(d, 10, 1);
    }
    return QString();
}

void judgeKey(StepHost &host, Keystroke key)
{
    // Judged on the step the key was pressed on, and on that step only: a
    // candidate who presses Ctrl+Z once has undone once, though the step
    // after a keystroke step may well take the same key again.
    const StepRecord rec(host.record());
    if (keyAnswers(rec, key)) {
        host.doNext();
        return;
    }
    const QString jump = shortcutJump(rec, key);
    if (!jump.isEmpty())
        endStepBy(host, jump);
}

QList<Keystroke> answeringKeys(const StepRecord &rec)
{
    QList<Keystroke> keys;
    const auto add = [&keys](Keystroke k) {
        if (!keys.contains(k))
            keys.append(k);
    };
    const int code = rec.actionNumber();
    // 6000 is a context-menu item: no key answers it.
    if (code / 1000 == 6 && keyOfCode(code, 0).keyCode != 0)
        add(keyOfCode(code, 0));
    for (int i = 1; i <= 3; ++i) {
        if (const int c = slotCode(rec, i))
            add(keyOfCode(c, kSlotColumns[i]));
    }
    for (int i = 1; i <= 3; ++i) {
        const QString d = rec.descriptor(i);
        if (!d.startsWith(u'H'))
            continue;
        if (const std::optional<Keystroke> k = shortcutOf(Mid(d, 2, 6)))
            add(*k);
    }
    return keys;
}

} // namespace judge
