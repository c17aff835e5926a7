// GBK decoding and the line readers every data file goes through.
#include "common/gbk.h"

#include "fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QString text = gbk::decode(input);
    const QStringList lines = gbk::splitLines(text);
    const QList<QByteArray> byteLines = gbk::splitByteLines(input);
    // A GBK trail byte is never CR or LF: both splits see the same lines.
    if (lines.size() != byteLines.size())
        abort();

    // One line picked out of the bytes is that line of the whole split; a
    // number outside the file gives the last line.
    for (int n :
         {-2147483647 - 1, -1, 0, 1, 2, int(lines.size()), int(lines.size()) + 1, 2147483647}) {
        QString line;
        int taken = 0;
        const bool any = gbk::lineAt(input, n, &line, &taken);
        if (any != !lines.isEmpty())
            abort();
        if (!any)
            continue;
        const int want = (n >= 1 && n <= lines.size()) ? n : int(lines.size());
        if (taken != want)
            abort();
        if (line != gbk::decode(byteLines.at(taken - 1)))
            abort();
    }

    // The file reader gives the same lines as the split.
    QStringList read;
    if (!gbk::readLines(fuzz::writeFile(QStringLiteral("lines.mxy"), input),
                        filelimits::Kind::Record, &read) ||
        read != lines)
        abort();

    // What was decoded goes back whole, or is refused by the writer.
    bool ok = false;
    const QByteArray again = gbk::encode(text, &ok);
    if (ok && gbk::decode(again) != text)
        abort();
    // Writing the lines either stores them so that they read back, or is
    // refused with a reason.
    QString error;
    const QString written = fuzz::folder() + QStringLiteral("/written.mxy");
    if (gbk::writeLines(written, lines, &error)) {
        QStringList back;
        if (!gbk::readLines(written, filelimits::Kind::Record, &back) ||
            back.size() != lines.size())
            abort();
    } else if (error.isEmpty()) {
        abort();
    }
    return 0;
}
