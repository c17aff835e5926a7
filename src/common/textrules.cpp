/*
 * Reads numbers from text fields and slices strings by 1-based columns. Val reads a leading
 * decimal, and numericValue also accepts &H hexadecimal after dropping whitespace. The integer
 * forms round half to even and clamp to their type. The slicing helpers return an empty string for
 * out-of-range arguments.
 */
#include "textrules.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace textrules {

// Reads spaces and tabs, one sign, digits, then an optional point and fraction, and stops at the
// first other character. " -12.5kg" gives -12.5, ".5" gives 0.5, and "-" or "abc" gives 0. No
// exponent is read.
double Val(QStringView field)
{
    qsizetype i = 0;
    const qsizetype n = field.size();
    while (i < n && (field[i] == u' ' || field[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (field[i] == u'+' || field[i] == u'-')) {
        negative = field[i] == u'-';
        ++i;
    }
    double value = 0.0;
    bool anyDigit = false;
    while (i < n && field[i] >= u'0' && field[i] <= u'9') {
        value = value * 10.0 + (field[i].unicode() - u'0');
        anyDigit = true;
        ++i;
    }
    if (i < n && field[i] == u'.') {
        ++i;
        double scale = 0.1;
        while (i < n && field[i] >= u'0' && field[i] <= u'9') {
            value += (field[i].unicode() - u'0') * scale;
            scale /= 10.0;
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return 0.0;
    return negative ? -value : value;
}

// NaN gives 0. 2.5 rounds to 2, 3.5 to 4 and -2.5 to -2.
long long roundHalfEven(double value)
{
    // A field of twenty digits or more is beyond the integers: it clamps to
    // the nearest end (turning such a double into an integer is undefined).
    constexpr double Limit = 9223372036854775808.0; // 2^63
    if (std::isnan(value))
        return 0;
    if (value >= Limit)
        return std::numeric_limits<long long>::max();
    if (value <= -Limit)
        return std::numeric_limits<long long>::min();
    // The default rounding mode is to nearest, ties to even.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return static_cast<long long>(r);
}

int ValInt(QStringView field)
{
    const long long n = roundHalfEven(Val(field));
    const long long lowest = std::numeric_limits<int>::min();
    const long long highest = std::numeric_limits<int>::max();
    // "3000000000" clamps to 2147483647, and "2.5" gives 2.
    return int(std::clamp(n, lowest, highest));
}

double numericValue(QStringView text)
{
    QString packed;
    packed.reserve(text.size());
    // Whitespace anywhere is dropped first, so "1 2" reads as 12 and " &H FF" reads as
    // hexadecimal.
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            packed.append(c);
    if (packed.size() >= 2 && packed[0] == u'&' && (packed[1] == u'H' || packed[1] == u'h')) {
        quint32 value = 0;
        bool any = false;
        // At most eight digits (indices 2 to 9) are read, stopping at the first non-hex character.
        // &HFFFFFFFF gives -1, &H10 gives 16, and &H alone gives 0.
        for (qsizetype i = 2; i < packed.size() && i < 10; ++i) {
            const char16_t c = packed[i].unicode();
            int d = -1;
            if (c >= u'0' && c <= u'9')
                d = c - u'0';
            else if (c >= u'a' && c <= u'f')
                d = 10 + (c - u'a');
            else if (c >= u'A' && c <= u'F')
                d = 10 + (c - u'A');
            if (d < 0)
                break;
            value = value * 16 + quint32(d);
            any = true;
        }
        // Eight hexadecimal digits are a signed 32-bit number, as the files'
        // colour values are written.
        return any ? double(qint32(value)) : 0.0;
    }
    return Val(packed);
}

qint32 numericInt(QStringView text)
{
    const double v = numericValue(text);
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<qint32>(roundHalfEven(v));
}

// Only spaces are stripped; tabs and line breaks stay.
QString Trim(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString Mid(const QString &line, int column, int width)
{
    // Mid("ABCDE", 2, 3) gives "BCD". A width running past the end is cut short.
    if (column < 1 || width <= 0 || column > line.size())
        return QString();
    return line.mid(column - 1, width);
}

QString MidToEnd(const QString &line, int column)
{
    if (column < 1 || column > line.size())
        return QString();
    return line.mid(column - 1);
}

QString Left(const QString &text, int count)
{
    return count <= 0 ? QString() : text.left(count);
}

QString Right(const QString &text, int count)
{
    return count <= 0 ? QString() : text.right(count);
}

// 1 to 9 count as themselves and A to D as 10 to 13; anything else, '0' and lowercase included,
// counts 0.
int countChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'1' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'D')
        return 10 + (u - u'A');
    return 0;
}

// A to Z give 10 to 35; any other character, lowercase included, falls back to 9.
int jumpStep(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'0')
        return 0;
    if (u >= u'1' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'Z')
        return 10 + (u - u'A');
    return 9;
}

QString twoDigits(int value)
{
    // Prefixes a zero and keeps the last two characters: 7 gives "07", 123 gives "23", and -5
    // gives "-5".
    return (QStringLiteral("0") + QString::number(value)).right(2);
}

QString fourDigits(int value)
{
    return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
}

} // namespace textrules
