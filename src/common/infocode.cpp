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
    const qsizetype mark = qsizetype(sizeof(Mark)) - 1;
    if (!line.startsWith(Mark) || (line.size() - mark) % 2 != 0)
        return gbk::decode(line);
    QByteArray bytes;
    bytes.reserve(line.size() / 2);
    for (qsizetype i = mark; i < line.size(); i += 2) {
        const int hi = hexValue(line[i]);
        const int lo = hexValue(line[i + 1]);
        if (hi < 0 || lo < 0)
            return gbk::decode(line);
        bytes.append(static_cast<char>((hi << 4 | lo) ^ Key));
    }
    return gbk::decode(bytes);
}

} // namespace infocode
