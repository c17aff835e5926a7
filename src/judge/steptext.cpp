/*
 * Reads step text files once and serves their lines from a cache keyed by the resolved path,
 * reading again only when the file's size or modification time differs from the cached ones. text
 * and textAt pick one line and trim it with MidToEnd, and readCount counts real reads so tests can
 * tell cache hits apart.
 */
#include "steptext.h"

#include "common/datapath.h"
#include "common/gbk.h"
#include "common/textrules.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace steptext {

namespace {

struct Cached
{
    QDateTime modified;
    qint64 size = -1;
    QStringList lines;
};

QHash<QString, Cached> &cache()
{
    static QHash<QString, Cached> c;
    return c;
}

int &readCount()
{
    static int n = 0;
    return n;
}

} // namespace

QStringList lines(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QString resolved = datapath::resolve(path);
    const QFileInfo info(resolved);
    if (!info.isFile()) {
        // A file that has vanished drops its entry, so a later file with the same path is read
        // fresh.
        cache().remove(resolved);
        return {};
    }
    auto it = cache().find(resolved);
    if (it != cache().end() && it->size == info.size() && it->modified == info.lastModified())
        return it->lines;
    Cached entry;
    entry.size = info.size();
    entry.modified = info.lastModified();
    ++readCount();
    // A failed read still caches empty lines with the file's size and time, so the file is not
    // read again until it changes.
    if (!gbk::readLines(resolved, &entry.lines))
        entry.lines.clear();
    cache().insert(resolved, entry);
    return entry.lines;
}

QString text(const QString &path, int n)
{
    const QStringList all = lines(path);
    if (all.isEmpty())
        return QString();
    const qsizetype index = (n >= 1 && n <= all.size()) ? n - 1 : all.size() - 1;
    return textrules::MidToEnd(all.at(index), 4);
}

QString textAt(const QString &path, const QString &record, int column)
{
    const QString field = textrules::Mid(record, column, 3);
    // "000" gives the empty text without touching the file.
    if (field == QLatin1String("000"))
        return QString();
    return text(path, textrules::ValInt(field));
}

void clearCache()
{
    cache().clear();
}

int diskReads()
{
    return readCount();
}

} // namespace steptext
