// Paths built from data: "\" separators, any letter case, names that must
// stay inside their folder. Input: one path per line, resolved in a small
// folder tree.
#include "common/datapath.h"
#include "common/gbk.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString root = [] {
        const QString r = fuzz::folder() + QStringLiteral("/Root");
        QDir().mkpath(r + QStringLiteral("/TkData/Sub"));
        QDir().mkpath(r + QStringLiteral("/ExamData"));
        QFile f(r + QStringLiteral("/TkData/288820.MXY"));
        f.open(QIODevice::WriteOnly);
        return r;
    }();
    const QStringList lines = gbk::splitLines(gbk::decode(fuzz::bytes(data, size)));
    for (const QString &line : lines) {
        const QString normal = datapath::normalize(line);
        if (normal.contains(u'\\') || normal.contains(QStringLiteral("//")))
            abort();
        if (datapath::normalize(normal) != normal)
            abort();
        datapath::resolve(root + u'/' + line);
        datapath::resolveForWrite(root + u'\\' + line);
        // A plain name joins its folder and goes nowhere else.
        const QString joined = datapath::joinPlain(root, line);
        if (datapath::isPlainName(line) != !joined.isEmpty())
            abort();
        if (!joined.isEmpty() &&
            (!joined.startsWith(root + u'/') || joined.mid(root.size() + 1) != line))
            abort();
    }
    return 0;
}
