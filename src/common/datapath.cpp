/*
 * Bank paths use "\" and letter case that may not match the disk. normalize fixes the separators.
 * resolve walks the path one component at a time and falls back to a case-blind search of the
 * folder listing. resolveForWrite resolves only the folder and keeps the file name unless a file
 * differing only in case exists. isPlainName and joinPlain keep names taken from data inside their
 * folder.
 */
#include "datapath.h"

#include <QDir>
#include <QFileInfo>

namespace datapath {

QString normalize(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString out;
    out.reserve(p.size());
    for (qsizetype i = 0; i < p.size(); ++i) {
        // A run of separators keeps only its first: "a\\\\b//c" becomes "a/b/c", and a leading
        // "//" becomes "/".
        if (p[i] == u'/' && !out.isEmpty() && out.back() == u'/')
            continue;
        out.append(p[i]);
    }
    return out;
}

// Returns the first entry, in listing order, that equals name ignoring case; returns empty when
// none matches or the folder cannot be listed.
static QString matchEntry(const QString &dir, const QString &name)
{
    const QDir d(dir.isEmpty() ? QStringLiteral("/") : dir);
    const QStringList entries =
        d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return QString();
}

QString resolve(const QString &path)
{
    const QString p = normalize(path);
    // A path that already exists is returned as is, with no folder listed.
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;
    const bool absolute = p.startsWith(u'/');
    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        QString candidate = current.isEmpty() ? part
                            : current.endsWith(u'/') ? current + part
                                                     : current + u'/' + part;
        // "." and ".." are kept literally rather than matched against a listing.
        if (part == u"." || part == u".." || QFileInfo::exists(candidate)) {
            current = candidate;
            continue;
        }
        // For example, with "/data/tkdata" on disk, "/data/TKDATA/a.mxy" reaches "TKDATA", which
        // does not exist, and this finds "tkdata".
        const QString found = matchEntry(current.isEmpty() ? QStringLiteral(".") : current, part);
        // When a component has no match, the whole normalized path is returned, not the part
        // resolved so far.
        if (found.isEmpty())
            return p;
        current = current.isEmpty() ? found
                  : current.endsWith(u'/') ? current + found
                                           : current + u'/' + found;
    }
    return current;
}

QString resolveForWrite(const QString &path)
{
    const QString p = normalize(path);
    if (QFileInfo::exists(p))
        return p;
    const QFileInfo info(p);
    const QString dir = resolve(info.path());
    // "tkdata/New.mxy" in a folder that already holds "new.mxy" writes to "new.mxy", so no second
    // file differing only in case appears.
    const QString existing = matchEntry(dir, info.fileName());
    return dir + u'/' + (existing.isEmpty() ? info.fileName() : existing);
}

bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name) {
        // ":" and control characters below 32 are refused along with both separators.
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32)
            return false;
    }
    return true;
}

QString joinPlain(const QString &folder, const QString &name)
{
    if (!isPlainName(name))
        return QString();
    // For example, joinPlain("a\\b", "x.mxy") gives "a/b/x.mxy".
    QString f = normalize(folder);
    if (!f.endsWith(u'/'))
        f += u'/';
    return f + name;
}

} // namespace datapath
