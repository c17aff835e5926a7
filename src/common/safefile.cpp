#include "safefile.h"

#include <QFile>
#include <QSaveFile>

namespace safefile {

bool write(const QString &path, const QByteArray &content, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a write the disk takes only in part then shows as a short
    // write here. Through the buffer it would be flushed at commit, where a
    // short write goes unreported and the cut file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(content) != content.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool append(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool ok = file.write(content) == content.size();
    file.close();
    return ok;
}

} // namespace safefile
