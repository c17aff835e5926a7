#include "procio.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace procio {

namespace {

// The number after "key:" in the file of /proc/self named, its unit (if any)
// left off; -1 when the file or the line is not there.
qint64 countIn(const QString &name, const QByteArray &key)
{
    QFile file(QStringLiteral("/proc/self/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = key + ':';
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

qint64 bytesRead()
{
    return countIn(QStringLiteral("io"), "rchar");
}

qint64 peakKilobytes()
{
    return countIn(QStringLiteral("status"), "VmHWM");
}

} // namespace procio
