#pragma once

#include <QString>

// Typed-text answers: what the candidate typed, selected or confirmed in the
// text boxes, compared with the answer the step names in the step text file.
namespace textjudge {

// A text split at its first "|": everything before it and everything after
// it (a further "|" stays in the second answer). Without "|" both answers
// are the whole text.
struct AnswerPair
{
    QString first;
    QString second;
};
AnswerPair answerPair(const QString &text);

// Leading and trailing spaces removed.
QString trimmed(const QString &text);
// Trimmed, then lower-cased.
QString loose(const QString &text);
// Only the characters 33..126 (printable ASCII without the space) kept.
QString filtered(const QString &text);

bool looseMatch(const QString &typed, const AnswerPair &answers);
bool trimmedMatch(const QString &typed, const AnswerPair &answers);

// The click that confirms a typed text (Label1 and Label4): Text1 against the
// answer pair, loose.
bool expectedTextMatch(const QString &text1, const QString &expected);

// Text1 changed: "0020" loose, "0025" trimmed (case counts).
bool text1ChangeAdvances(const QString &code, const QString &text, const QString &expected);

// Enter released in Text1 on "0022", "0024" or "0028".
enum class EnterVerdict { NotJudged, Right, Wrong };
EnterVerdict text1KeyUp(const QString &code, int keyCode, const QString &text,
                        const QString &expected);

// Mouse released over Text1 on "0023": the selection against the hint text.
bool text1SelectionAdvances(const QString &code, const QString &selected, const QString &expected);

// Text2 (every code): trimmed, against the whole expected text.
bool text2ChangeAdvances(const QString &text, const QString &expected);
// Text3 (every code): loose, against the answer pair.
bool text3ChangeAdvances(const QString &text, const QString &expected);

} // namespace textjudge

namespace judge {
// The keyboard layout chosen for typing, as the setting keeps it: a decimal
// number (negative for handles above 2^31) or eight hexadecimal digits.
// False when the setting names none (empty, 0 or unreadable).
bool keyboardLayoutHandle(const QString &setting, quint32 *handle);
} // namespace judge
