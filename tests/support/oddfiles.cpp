/*
 * Puts a link, pipe, folder or file flag where a file is. It also offers a step hook that does
 * this once, when a watched file first stops holding its old content. midway is shared state a
 * test fills before setting the hook.
 */
#include "oddfiles.h"

#include "fileflags.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace oddfiles {

Midway midway;

bool makeOdd(const QString &path, Odd odd, const QString &elsewhere)
{
    switch (odd) {
    case Odd::Link:
        QFile::remove(path);
        return QFile::link(elsewhere, path);
    case Odd::Pipe:
        QFile::remove(path);
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    case Odd::Folder:
        QFile::remove(path);
        return QDir().mkdir(path);
    // The marking cases keep the file and only set a flag on it.
    case Odd::Immutable:
        return fileflags::set(path, fileflags::Flag::Immutable);
    case Odd::AppendOnly:
        return fileflags::set(path, fileflags::Flag::AppendOnly);
    }
    return false;
}

void oddOnceWatchedChanges()
{
    if (midway.done)
        return;
    QFile f(midway.watched);
    // A missing or unreadable watched file also counts as changed.
    if (f.open(QIODevice::ReadOnly) && f.readAll() == midway.watchedOld)
        return;
    // done is set before acting, so makeOdd runs at most once.
    midway.done = true;
    makeOdd(midway.victim, midway.odd, midway.elsewhere);
}

} // namespace oddfiles
