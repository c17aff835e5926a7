// The update list as the update server sends it: every entry the reader
// accepts must become a path inside its kind's folder and an address under
// the module's folder on the server.
#include "common/gbk.h"
#include "home/updatelist.h"

#include "fuzzsupport.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = gbk::decode(fuzz::bytes(data, size));
    updatelist::offeredVersion(text);
    const updatelist::List list = updatelist::parse(gbk::splitLines(text));
    if (!list.version.isEmpty() && !updatelist::isVersionStamp(list.version))
        abort();

    const QString root = QStringLiteral("http://127.0.0.1/up/pqtnv/m/");
    const updatelist::Folders folders = updatelist::foldersFor(
        QStringLiteral("/prog"), QStringLiteral("/prog/tkdata/"), QStringLiteral("tkdata"));
    updatelist::Folder folder = folders.program;
    for (const updatelist::Entry &entry : list.entries) {
        folder = folders.forKind(entry.kind, folder);
        const updatelist::Target t = updatelist::target(entry, folder, root);
        updatelist::namesProgram(updatelist::localName(entry.name), QStringLiteral("examsim"));
        if (!t.refused.isEmpty()) {
            if (!t.localPath.isEmpty() || !t.url.isEmpty())
                abort();
            continue;
        }
        // Inside the folder, and already as clean as it gets.
        if (!t.localPath.startsWith(folder.local) || t.localPath.size() <= folder.local.size() ||
            QDir::cleanPath(t.localPath) != t.localPath || t.localPath.contains(u'\\'))
            abort();
        if (!t.url.startsWith(root + folder.remote))
            abort();
        for (const QString &segment : t.url.mid(root.size()).split(u'/')) {
            if (segment.isEmpty() || segment == u"." || segment == u"..")
                abort();
        }
    }
    return 0;
}
