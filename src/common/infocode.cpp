#include "infocode.h"

#include "gbk.h"

namespace infocode {

namespace {

constexpr unsigned char Key = 0x5a;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray encodeLine(const QString &text)
{
    const QByteArray bytes = gbk::encode(text);
    QByteArray out(Mark);
    out.reserve(out.size() + bytes.size() * 2);
    static const char digits[] = "0123456789ABCDEF";
    for (char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c) ^ Key;
        out.append(digits[b >> 4]);
        out.append(digits[b & 0x0f]);
    }
    return out;
}

QString decodeLine(const QByteArray &line)
{
    // A marked line is hex digits; anything else (a plain line, or a marked
    // one that is cut or holds a non-hex digit) is read as the GBK text it is.
    const qsizetype mark = qsizetype(sizeof(Mark)) - 1;
    const bool marked = line.startsWith(Mark) && (line.size() - mark) % 2 == 0;
    QByteArray bytes;
    bytes.reserve(line.size() / 2);
    for (qsizetype i = marked ? mark : 0; i < line.size(); i += 2) {
        const int hi = marked ? hexValue(line[i]) : -1;
        const int lo = marked ? hexValue(line[i + 1]) : -1;
        if (hi < 0 || lo < 0)
            return gbk::decode(line);
        bytes.append(static_cast<char>((hi << 4 | lo) ^ Key));
    }
    return gbk::decode(bytes);
}

} // namespace infocode
