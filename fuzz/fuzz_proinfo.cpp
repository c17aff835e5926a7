// The program information ver.txt and the data folder's module information:
// whatever they hold, the data folder stays a folder directly inside the
// program folder and the table keeps its 41 entries.
#include "common/appstate.h"
#include "home/frmstart.h"
#include "home/homestate.h"
#include "platform/fakes.h"

#include "fuzzsupport.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> p = fuzz::parts(fuzz::bytes(data, size), 3);
    const QString root = fuzz::folder() + QStringLiteral("/prog");
    QDir().mkpath(root + QStringLiteral("/tkdata"));
    fuzz::writeFile(QStringLiteral("prog/ver.txt"), p[0]);
    fuzz::writeFile(QStringLiteral("prog/tkdata/288901.mxy"), p[1]);
    fuzz::writeFile(QStringLiteral("prog/tkdata/288892.mxy"), p[2]);
    resetAppState();
    home::resetModule();
    app().cfg.ProgramDir = root;
    // A first run writes registry values: into a stand-in, never the desktop's.
    static platform::FakeRegistry registry;
    registry.sections.clear();
    platform::Services s;
    s.registry = &registry;
    platform::ScopedServices scoped(s);
    FrmStart::readInfo();
    const Settings &cfg = app().cfg;
    if (cfg.ProInfo.size() != 41)
        abort();
    const QString dataDir = cfg.DataDir;
    if (!dataDir.startsWith(root + u'/') || !dataDir.endsWith(u'/'))
        abort();
    const QString folder = dataDir.mid(root.size() + 1).chopped(1);
    if (folder.contains(u'/') || folder.contains(u'\\') || folder == QLatin1String("..") ||
        folder == QLatin1String("."))
        abort();
    return 0;
}
