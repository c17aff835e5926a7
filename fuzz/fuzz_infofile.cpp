// The program information file: its character code and the data folder it
// names, as the start reads them.
#include "common/gbk.h"
#include "common/infocode.h"
#include "exercise/installcheck.h"

#include "fuzzsupport.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    for (const QByteArray &line : gbk::splitByteLines(input)) {
        const QString text = infocode::decodeLine(line);
        // Every text GBK can hold survives its own coding.
        bool ok = false;
        gbk::encode(text, &ok);
        if (ok && infocode::decodeLine(infocode::encodeLine(text)) != text)
            abort();
    }

    // The data folder named by line 3 stays inside the program folder.
    const QString program = fuzz::folder() + QStringLiteral("/program");
    QDir().mkpath(program);
    fuzz::writeFile(QStringLiteral("program/ver.txt"), input);
    installcheck::Problem problem;
    const QString folder = installcheck::dataFolderOf(program, &problem);
    if (folder.isEmpty() == problem.ok())
        abort();
    if (!folder.isEmpty()) {
        const QString inside = QDir::cleanPath(folder);
        if (!inside.startsWith(program + u'/') || inside.mid(program.size() + 1).contains(u'/'))
            abort();
    }
    installcheck::checkInstallation(program);
    return 0;
}
