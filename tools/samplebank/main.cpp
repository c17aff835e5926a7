// Writes the sample installation (data folder, ribbon pictures, menu file,
// cursor files, program information) into the folder given as argument,
// normally the build's bin folder beside the program.

#include "samplebank/bank.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Drawing text needs a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: samplebank <program folder>\n";
        return 2;
    }
    QString error;
    if (!samplebank::writeSampleBank(args[1], &error)) {
        err << "samplebank: " << error << "\n";
        return 1;
    }
    return 0;
}
