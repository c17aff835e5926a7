#include "gbk.h"

#include "datapath.h"
#include "safefile.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace gbk {

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder("GBK");
    if (!decoder.isValid())
        return QString::fromLocal8Bit(bytes);
    // The converter holds back a lead byte at the very end, waiting for its
    // trail byte, and drops it: a line cut after a lead byte would read
    // differently alone than inside its file. A closing NUL (never a trail
    // byte) makes it give the replacement character there, as it does
    // before a line end.
    QString text = decoder.decode(bytes + '\0');
    if (text.endsWith(QChar(u'\0')))
        text.chop(1);
    return text;
}

QByteArray encode(const QString &text, bool *ok)
{
    QStringEncoder encoder("GBK");
    QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLocal8Bit();
    if (ok) {
        // The converter flags most characters it replaces, not all (a lone
        // surrogate vanishes): only a text that comes back whole is stored.
        *ok = !encoder.hasError() && decode(bytes) == text;
    }
    return bytes;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QList<QByteArray> splitByteLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    const char *data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            lines.append(QByteArray(data + start, i - start));
            if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.append(QByteArray(data + start, n - start));
    return lines;
}

bool readByteLines(const QString &path, filelimits::Kind kind, QList<QByteArray> *lines)
{
    lines->clear();
    QByteArray bytes;
    if (!safefile::read(datapath::resolve(path), kind, &bytes))
        return false;
    *lines = splitByteLines(bytes);
    return true;
}

bool lineAt(const QByteArray &bytes, int n, QString *line, int *lineTaken)
{
    if (lineTaken)
        *lineTaken = 0;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size == 0)
        return false;
    // Walk line by line; keep the bounds of the last line seen, so that a
    // line number past the end gives the last line.
    qsizetype start = 0;
    qsizetype lastStart = 0;
    qsizetype lastEnd = 0;
    int count = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        ++count;
        lastStart = start;
        lastEnd = end;
        if (count == n)
            break;
        qsizetype next = end;
        if (next < size && data[next] == '\r' && next + 1 < size && data[next + 1] == '\n')
            ++next;
        start = next + 1;
        if (n < 1 && start >= size)
            break;
    }
    *line = decode(QByteArray(data + lastStart, lastEnd - lastStart));
    if (lineTaken)
        *lineTaken = count;
    return true;
}

bool readLines(const QString &path, filelimits::Kind kind, QStringList *lines, QString *error)
{
    lines->clear();
    QByteArray bytes;
    if (!safefile::read(datapath::resolve(path), kind, &bytes, error))
        return false;
    *lines = splitLines(decode(bytes));
    return true;
}

QStringList readLines(const QString &path, filelimits::Kind kind)
{
    QStringList lines;
    readLines(path, kind, &lines);
    return lines;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    bool representable = false;
    const QByteArray bytes = encode(text, &representable);
    if (!representable) {
        if (error)
            *error =
                QStringLiteral("要写入“%1”的内容含有GBK编码无法表示的字符，没有写入").arg(path);
        return false;
    }
    return safefile::write(datapath::resolveForWrite(path), bytes, error);
}

} // namespace gbk
