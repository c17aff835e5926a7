/*
 * Words the message for a file over its kind's limit, giving both sizes in bytes, KB, MB or GB.
 */
#include "filelimits.h"

namespace filelimits {

namespace {

QString sizeText(qint64 bytes)
{
    if (bytes < KiB)
        return QStringLiteral("%1字节").arg(bytes);
    if (bytes < MiB)
        return QStringLiteral("%1 KB").arg(double(bytes) / KiB, 0, 'f', bytes % KiB ? 1 : 0);
    if (bytes < 1024 * MiB)
        return QStringLiteral("%1 MB").arg(double(bytes) / MiB, 0, 'f', bytes % MiB ? 1 : 0);
    return QStringLiteral("%1 GB").arg(double(bytes) / (1024 * MiB), 0, 'f', 1);
}

} // namespace

QString tooLarge(qint64 size, Kind kind)
{
    return QStringLiteral("已损坏：文件有%1，这类文件不会超过%2")
        .arg(sizeText(size), sizeText(maxBytes(kind)));
}

} // namespace filelimits
