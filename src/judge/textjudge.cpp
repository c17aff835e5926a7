/*
 * Decides whether text the candidate typed, selected or confirmed counts as the expected answer,
 * and reads a keyboard layout handle from a setting string. Most checks split the expected text
 * with answerPair, normalize both sides with trimmed, loose or filtered, and test for equality.
 * For Text1 the step code picks the normalization, or whether a check runs at all; Text2 and Text3
 * use one fixed rule each.
 */
#include "textjudge.h"

#include "common/textrules.h"

namespace textjudge {

AnswerPair answerPair(const QString &text)
{
    const qsizetype bar = text.indexOf(u'|');
    if (bar < 0)
        return {text, text};
    return {text.left(bar), text.mid(bar + 1)};
}

QString trimmed(const QString &text)
{
    return textrules::Trim(text);
}

QString loose(const QString &text)
{
    return textrules::Trim(text).toLower();
}

QString filtered(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() >= 33 && c.unicode() <= 126)
            out.append(c);
    }
    return out;
}

bool looseMatch(const QString &typed, const AnswerPair &answers)
{
    const QString t = loose(typed);
    return t == loose(answers.first) || t == loose(answers.second);
}

bool trimmedMatch(const QString &typed, const AnswerPair &answers)
{
    const QString t = trimmed(typed);
    return t == trimmed(answers.first) || t == trimmed(answers.second);
}

bool expectedTextMatch(const QString &text1, const QString &expected)
{
    return looseMatch(text1, answerPair(expected));
}

bool text1ChangeAdvances(const QString &code, const QString &text, const QString &expected)
{
    if (code == QLatin1String("0020"))
        return looseMatch(text, answerPair(expected));
    if (code == QLatin1String("0025"))
        return trimmedMatch(text, answerPair(expected));
    return false;
}

EnterVerdict text1KeyUp(const QString &code, int keyCode, const QString &text,
                        const QString &expected)
{
    // Any key other than Enter, and any code outside these three, returns NotJudged before any
    // comparison is made.
    if (keyCode != 13 || (code != QLatin1String("0022") && code != QLatin1String("0024") &&
                          code != QLatin1String("0028")))
        return EnterVerdict::NotJudged;
    const AnswerPair answers = answerPair(expected);
    // filtered drops spaces and everything outside 33..126 before the loose compare, so typing "ab
    // c" matches the answer "abc". The raw text is also tried, so an answer that contains spaces,
    // such as "a b", can still match.
    if (looseMatch(filtered(text), answers) || looseMatch(text, answers))
        return EnterVerdict::Right;
    return EnterVerdict::Wrong;
}

bool text1SelectionAdvances(const QString &code, const QString &selected, const QString &expected)
{
    return code == QLatin1String("0023") && loose(selected) == loose(expected);
}

bool text2ChangeAdvances(const QString &text, const QString &expected)
{
    return trimmed(text) == trimmed(expected);
}

bool text3ChangeAdvances(const QString &text, const QString &expected)
{
    return looseMatch(text, answerPair(expected));
}

} // namespace textjudge

namespace judge {

bool keyboardLayoutHandle(const QString &setting, quint32 *handle)
{
    const QString t = setting.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const qint64 decimal = t.toLongLong(&ok, 10);
    // Decimal wins when it fits between -2^31 and 2^32-1, and the quint32 cast turns "-1" into
    // 0xFFFFFFFF. Anything else, such as "0000040a", is read as hexadecimal and gives 0x40A. If
    // both readings fail, the function returns false.
    if (ok && decimal >= -2147483648LL && decimal <= 4294967295LL) {
        *handle = quint32(decimal);
    } else {
        *handle = t.toUInt(&ok, 16);
        if (!ok)
            return false;
    }
    // 0: no layout has been picked yet.
    return *handle != 0;
}

} // namespace judge
