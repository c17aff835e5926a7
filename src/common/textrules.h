#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <limits>
#include <optional>

// The reading rules shared by every fixed-column data file of the question bank.
namespace textrules {

// The number a field begins with: leading blanks skipped, an optional sign,
// digits and an optional decimal point. A field that begins with no digit,
// or an empty one, is 0.
double Val(QStringView field);

// Nearest integer, a half to the even neighbour; a value beyond the range
// gives its nearest end, not-a-number 0.
long long roundHalfEven(double value);

// The nearest whole number of type Int, a half to the even neighbour; empty
// when the value is not finite or does not fit Int (the statement that would
// overflow fails, and its caller keeps the old value).
template <class Int> std::optional<Int> wholeNumber(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const long long r = roundHalfEven(value);
    if (r < std::numeric_limits<Int>::min() || r > std::numeric_limits<Int>::max())
        return std::nullopt;
    return Int(r);
}

// Val rounded to an integer (half to even), as the records use it; a number
// beyond the integer range clamps to its nearest end.
int ValInt(QStringView field);

// The numeric value of a text as the home page and the question sets read
// their files: blanks, tabs and line breaks anywhere are ignored, then a
// decimal number (optional sign and decimal point) or "&H" and hexadecimal
// digits is read up to the first character that cannot continue it. A text
// without such a number, and an empty one, is 0.
double numericValue(QStringView text);
// numericValue rounded half to even and cut to 32 bits (a colour, a count).
qint32 numericInt(QStringView text);

// Removes leading and trailing spaces only (not tabs or line breaks).
QString Trim(const QString &text);

// Columns counted from 1; a column beyond the end reads as empty text.
QString Mid(const QString &line, int column, int width);
QString MidToEnd(const QString &line, int column);
QString Left(const QString &text, int count);
QString Right(const QString &text, int count);

// One-character counts and tab numbers: "1".."9" -> 1..9, "A".."D" -> 10..13.
// Anything else gives 0.
int countChar(QChar c);

// Jump character of a step: "0" means the next step (returns 0), "1".."9"
// steps 1..9, "A".."Z" steps 10..35, anything else step 9.
int jumpStep(QChar c);

// The two-digit field of a number used in picture names: the last two
// characters of "0" + the decimal text (3 -> "03", 12 -> "12").
QString twoDigits(int value);
QString fourDigits(int value);

} // namespace textrules
