/*
 * Sets or clears Linux inode flags with the FS_IOC_GETFLAGS and FS_IOC_SETFLAGS ioctls: change()
 * reads the current flags, ORs in or masks out the requested bits and writes them back, and
 * clearAll() applies that to a path and every entry below it.
 */
#include "fileflags.h"

#include <QDirIterator>
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fileflags {

namespace {

bool change(const QString &path, int mask, bool on)
{
    // O_NOFOLLOW makes a symbolic link fail to open instead of reaching its target; clearAll skips
    // links as well.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | mask) : (flags & ~mask);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

bool set(const QString &path, Flag flag, bool on)
{
    return change(path, flag == Flag::Immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL, on);
}

void clearAll(const QString &path)
{
    change(path, FS_IMMUTABLE_FL | FS_APPEND_FL, false);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        if (!it.fileInfo().isSymLink())
            change(entry, FS_IMMUTABLE_FL | FS_APPEND_FL, false);
    }
}

} // namespace fileflags
