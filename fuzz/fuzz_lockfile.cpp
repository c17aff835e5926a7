// The lock file in the record folder, as a crashed run, another machine or
// a damaged disk may leave it: whatever it holds, no running copy holds its
// lock, so a start takes it over, and then keeps a second start out.
#include "platform/realplatform.h"

#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeFile(QStringLiteral("examsim.lock"), fuzz::bytes(data, size));
    platform::LockFileInstance first(path);
    if (!first.claim() || !first.problem().isEmpty())
        abort();
    platform::LockFileInstance second(path);
    if (second.claim() || !second.problem().isEmpty())
        abort();
    // The file now names this process for whoever looks.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) ||
        !file.readAll().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'))
        abort();
    first.release();
    if (!second.claim())
        abort();
    second.release();
    return 0;
}
