// The two files that head the home page: the question bank's version and
// the module number. The version is one line; the module check accepts the
// bank exactly when the first line reads as this module's number, and a
// refusal always names the file and a cause.
#include "common/gbk.h"
#include "common/textrules.h"
#include "home/pageheader.h"

#include "fuzzsupport.h"

#include <QDir>

#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> p = fuzz::parts(fuzz::bytes(data, size), 2);
    const QString version = fuzz::writeFile(QStringLiteral("288895.mxy"), p[0]);
    const QString module = fuzz::writeFile(QStringLiteral("288899.mxy"), p[1]);

    QString why;
    const QString line = home::versionLine(version, &why);
    if (!why.isEmpty() || line.contains(u'\n') || line.contains(u'\r'))
        abort();
    if (line != gbk::splitLines(gbk::decode(p[0])).value(0))
        abort();

    const QString first = gbk::splitLines(gbk::decode(p[1])).value(0);
    const int number = textrules::numericInt(first);
    const int other = number == std::numeric_limits<int>::max() ? number - 1 : number + 1;
    for (int moduleNo : {5, number, other}) {
        QString notice;
        QString readError;
        const bool accepted =
            home::checkModuleFile(module, moduleNo, fuzz::folder(), &notice, &readError);
        if (accepted != (number == moduleNo) || !readError.isEmpty())
            abort();
        if (accepted != notice.isEmpty())
            abort();
        if (!accepted && !notice.contains(QDir::toNativeSeparators(module)))
            abort();
        // A text read as a number other than 0 holds one.
        if (number != 0 && !home::holdsNumber(first))
            abort();
    }
    return 0;
}
