#include "fuzzsupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the run
}

QString folder()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString writeFile(const QString &name, const QByteArray &content)
{
    // A plain write: the safe write syncs the disk, which would slow every
    // input down for nothing here.
    const QString path = folder() + u'/' + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

QList<QByteArray> parts(const QByteArray &input, int count)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    while (out.size() < count - 1) {
        const qsizetype at = input.indexOf("\n@@@@\n", start);
        if (at < 0)
            break;
        out.append(input.mid(start, at - start));
        start = at + 6;
    }
    out.append(input.mid(start));
    while (out.size() < count)
        out.append(QByteArray());
    return out;
}

} // namespace fuzz
