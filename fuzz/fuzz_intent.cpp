// A change's intent as a damaged or hostile record folder may hold it, beside
// the record files and new files a change of records names: the start's
// finish never touches a file outside the folder or one no change of
// records may name, keeps the intent and every new file of its own when the
// change waits, and leaves neither when it was finished or given up; nothing
// may crash.
#include "common/safefile.h"
#include "exercise/records.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Parts: the intent, the new content of the bookmark list.
    const QList<QByteArray> p = fuzz::parts(fuzz::bytes(data, size), 2);
    static int run = 0;
    const QString root = fuzz::folder() + QStringLiteral("/i%1").arg(run++);
    const QString dir = root + QStringLiteral("/ksdata");
    QDir().mkpath(dir + QStringLiteral("/sub"));
    const auto put = [](const QString &path, const QByteArray &content) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    };
    check(put(root + QStringLiteral("/outside.mxy"), "outside"));
    check(put(dir + QStringLiteral("/notes.txt"), "notes"));
    check(put(dir + QStringLiteral("/sub/182421.mxy"), "sub"));
    check(put(dir + QStringLiteral("/288862.mxy"), "0101\r\n"));
    check(put(dir + QStringLiteral("/288872.mxy"), "T\r\n"));
    check(put(dir + QStringLiteral("/182421.mxy"), "0202\r\n"));
    check(put(dir + QStringLiteral("/288862.mxy.~examsim-Ab12Cd"), p[1]));
    check(put(dir + QStringLiteral("/288872.mxy.~examsim-Qq34Zz"), "FT\r\n"));
    check(put(dir + u'/' + safefile::intentName(), p[0]));

    const safefile::Left left = safefile::finishLeftChange(dir, records::intentRule());

    check(contentOf(root + QStringLiteral("/outside.mxy")) == "outside");
    check(contentOf(dir + QStringLiteral("/notes.txt")) == "notes");
    check(contentOf(dir + QStringLiteral("/sub/182421.mxy")) == "sub");
    const bool intentThere = QFile::exists(dir + u'/' + safefile::intentName());
    const bool ownLeft =
        !QDir(dir).entryList({QStringLiteral("*.~examsim-*")}, QDir::Files).isEmpty();
    if (left.state == safefile::Left::State::Waiting) {
        check(intentThere);
        check(contentOf(dir + QStringLiteral("/288872.mxy.~examsim-Qq34Zz")) == "FT\r\n");
    } else {
        check(!intentThere && !ownLeft);
    }
    QDir(root).removeRecursively();
    return 0;
}
