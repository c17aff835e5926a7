#include "safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace safefile {

namespace {

// Qt says "Unknown error" for a short write (a full disk): name the step and
// the amount instead, and add the system's reason only when it has one.
QString withReason(const QString &what, const QString &reason)
{
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        return what;
    return what + QStringLiteral("（") + reason + QStringLiteral("）");
}

} // namespace

bool write(const QString &path, const QByteArray &content, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a write the disk takes only in part then shows as a short
    // write here. Through the buffer it would be flushed at commit, where a
    // short write goes unreported and the cut file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = withReason(QStringLiteral("无法在“%1”所在的文件夹中建立临时文件").arg(path),
                                file.errorString());
        return false;
    }
    const qint64 written = file.write(content);
    if (written != content.size()) {
        if (error)
            *error = withReason(QStringLiteral("写入“%1”时只写入了 %2 字节（共 %3 字节），"
                                               "磁盘可能已满；原文件没有改动")
                                    .arg(path)
                                    .arg(qMax<qint64>(written, 0))
                                    .arg(content.size()),
                                file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = withReason(QStringLiteral("无法把新内容存入“%1”（磁盘可能已满）；"
                                               "原文件没有改动")
                                    .arg(path),
                                file.errorString());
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

bool openForReading(QFile &file, const QString &path, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString missing = QStringLiteral("不存在");
    const QString folder = QStringLiteral("是一个文件夹，不是文件");
    const QString special = QStringLiteral("不是普通文件");
    if (path.isEmpty())
        return fail(missing);
#ifdef Q_OS_UNIX
    // Opened without waiting: opening a named pipe for reading would block
    // until a writer comes. What is opened is then checked, not the name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR)
            return fail(missing);
        if (e == EACCES || e == EPERM)
            return fail(QStringLiteral("无法读取（没有读取权限）"));
        return fail(QStringLiteral("无法读取（%1）").arg(QString::fromLocal8Bit(std::strerror(e))));
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool isDir = S_ISDIR(st.st_mode);
        ::close(fd);
        return fail(isDir ? folder : special);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(withReason(QStringLiteral("无法读取"), file.errorString()));
    }
    return true;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return fail(missing);
    if (info.isDir())
        return fail(folder);
    if (!info.isFile())
        return fail(special);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(withReason(QStringLiteral("无法读取"), file.errorString()));
    return true;
#endif
}

bool read(const QString &path, QByteArray *content, QString *error)
{
    content->clear();
    QFile file;
    if (!openForReading(file, path, error))
        return false;
    *content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        content->clear();
        if (error)
            *error = withReason(QStringLiteral("无法读取"), file.errorString());
        return false;
    }
    return true;
}

} // namespace safefile
