#include "updatefixture.h"

#include "common/appstate.h"
#include "common/gbk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace updatefixture {

QByteArray listBody(const QStringList &lines)
{
    return gbk::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

Install::Install()
{
    prog = root.filePath(QStringLiteral("prog"));
    QDir().mkpath(prog + QStringLiteral("/tkdata"));
    QDir().mkpath(prog + QStringLiteral("/ksdata"));
    QDir().mkpath(prog + QStringLiteral("/examdata/sub"));
    Settings &cfg = app().cfg;
    cfg.ProgramDir = prog;
    cfg.DataDir = prog + QStringLiteral("/tkdata/");
    cfg.ModuleName = QStringLiteral("演示");
    cfg.ShortName = QStringLiteral("演示文稿");
    cfg.ProInfo[0] = QStringLiteral("练习系统");
    cfg.ProInfo[9] = QStringLiteral("2026");
    cfg.AppTitle = QStringLiteral("练习系统2026——演示模块");
    cfg.TiKuVersion = Installed;
    cfg.LogFilePath = prog + QStringLiteral("/ksdata/run.txt");
    write(QStringLiteral("tkdata/288895.mxy"), listBody({Installed}));
}

bool Install::write(const QString &rel, const QByteArray &content, const QDateTime &changed)
{
    QFile f(path(rel));
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.flush())
        return false;
    return f.setFileTime(changed, QFileDevice::FileModificationTime);
}

QByteArray Install::read(const QString &rel) const
{
    QFile f(path(rel));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString Install::log() const
{
    return gbk::decode(read(QStringLiteral("ksdata/run.txt")));
}

QStringList Install::filesNamed(const QString &part) const
{
    QStringList found;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).fileName().contains(part, Qt::CaseInsensitive))
            found.append(f);
    }
    return found;
}

} // namespace updatefixture
