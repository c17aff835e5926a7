/*
 * Reads the kernel's per-process I/O counters and returns the rchar figure, or -1 when the file or
 * that line is absent.
 */
#include "procio.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace procio {

qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace procio
