// The step file and the step text file read from disk: a line number
// anywhere in the integers gives a line of the file, never anything else.
#include "common/gbk.h"
#include "engine/steprecord.h"

#include "fuzzsupport.h"

#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QStringList lines = gbk::splitLines(gbk::decode(input));
    const QString path = fuzz::writeFile(QStringLiteral("288820.mxy"), input);
    if (steps::stepFileLineCount(path) != lines.size())
        abort();
    const int top = std::numeric_limits<int>::max();
    const int bottom = std::numeric_limits<int>::min();
    for (int n : {bottom, -1, 0, 1, 2, 3, int(lines.size()), top - 1, top}) {
        QString record;
        int taken = 0;
        const bool any = steps::readStepLine(path, n, &record, &taken);
        if (any == lines.isEmpty() || (any && lines.value(taken - 1) != record))
            abort();
    }

    // The same file as step texts and as a table.
    steps::dropStepTextCache();
    for (int n : {bottom, 0, 1, 2, 999, top}) {
        const QString line = steps::stepTextLine(path, n);
        if (!lines.isEmpty() && !lines.contains(line))
            abort();
        steps::stepText(path, n);
    }
    for (int count : {0, 1, 21, 41}) {
        if (steps::readTable(path, count).size() != count)
            abort();
    }
    return 0;
}
