/*
 * Lets tests act as an unprivileged user when started as root. The constructor lowers the
 * effective user id for the object's lifetime, and the destructor restores it. openUp gives a tree
 * to that user and opens each folder from the path up to a top folder, so that user can reach it.
 */
#include "ordinaryuser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

} // namespace

AsOrdinaryUser::AsOrdinaryUser()
{
    // Only root switches. Otherwise nothing changes, and the destructor does nothing.
    if (::geteuid() == 0)
        m_switched = ::seteuid(Nobody) == 0;
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if (m_switched)
        (void)!::seteuid(0);
}

uid_t AsOrdinaryUser::user()
{
    // The real id stays root after seteuid, so under root the answer is the lowered user.
    return ::getuid() == 0 ? Nobody : ::getuid();
}

bool AsOrdinaryUser::openUp(const QString &top, const QString &path, bool give)
{
    const QString root = QDir::cleanPath(top);
    QString p = QDir::cleanPath(path);
    bool ok = true;
    // Only a real root can give files away. lchown changes links themselves, not their targets. A
    // failure is kept in ok while the remaining entries are still handled.
    if (give && ::getuid() == 0) {
        QDirIterator it(p, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = ::lchown(QFile::encodeName(it.next()).constData(), Nobody, Nobody) == 0 && ok;
        ok = ::lchown(QFile::encodeName(p).constData(), Nobody, Nobody) == 0 && ok;
    }
    // Walks from path up to top, adding read and search bits for everyone to each folder. Example:
    // top /t and path /t/a/b touch /t/a/b, /t/a and /t.
    while (p.startsWith(root)) {
        struct stat st = {};
        if (::stat(QFile::encodeName(p).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            ok = ::chmod(QFile::encodeName(p).constData(), st.st_mode | 0755) == 0 && ok;
        if (p == root)
            break;
        p = QFileInfo(p).path();
    }
    return ok;
}
