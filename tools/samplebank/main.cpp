// Writes the sample installation (data folder, ribbon pictures, menu file,
// cursor files, program information) into the folder given as argument,
// normally the build's bin folder beside the program.
//
//   samplebank <program folder>
//   samplebank --preview <program folder> <unit> <item> <step> <out.png>
//     draws one step of an installed sample question with its hot spots framed
//   samplebank --shot <program folder> <unit> <item> <step> <out.png>
//     lays the step out in the simulated window (guided mode) and saves a picture

#include "samplebank/bank.h"
#include "samplebank/preview.h"
#include "samplebank/shot.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Drawing text needs a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() == 7 &&
        (args[1] == QLatin1String("--preview") || args[1] == QLatin1String("--shot"))) {
        const QImage image = args[1] == QLatin1String("--preview")
                                 ? samplebank::previewStep(args[2], args[3].toInt(),
                                                           args[4].toInt(), args[5].toInt())
                                 : samplebank::windowShot(args[2], args[3].toInt(), args[4].toInt(),
                                                          args[5].toInt());
        if (image.isNull() || !image.save(args[6], "PNG")) {
            err << "samplebank: no such step, or cannot write " << args[6] << "\n";
            return 1;
        }
        return 0;
    }
    if (args.size() != 2) {
        err << "usage: samplebank <program folder>\n"
               "       samplebank --preview <program folder> <unit> <item> <step> <out.png>\n"
               "       samplebank --shot <program folder> <unit> <item> <step> <out.png>\n";
        return 2;
    }
    QString error;
    if (!samplebank::writeSampleBank(args[1], &error)) {
        err << "samplebank: " << error << "\n";
        return 1;
    }
    return 0;
}
