// Writes the sample installation (data folder, ribbon pictures, menu file,
// cursor files, program information) into the folder given as argument,
// normally the build's bin folder beside the program; or draws one step of
// an installed sample question (see the usage below).

#include "cmdline.h"

#include "samplebank/bank.h"
#include "samplebank/preview.h"
#include "samplebank/shot.h"

#include <QApplication>

namespace {

const QString Usage = QStringLiteral(
    "usage: samplebank <folder>\n"
    "       samplebank --preview <folder> <unit from 0> <question> <step> <file.png>\n"
    "       samplebank --shot <folder> <unit from 0> <question> <step> <file.png>\n"
    "\n"
    "samplebank <folder>   writes the sample installation into the folder (the build\n"
    "                      runs it)\n"
    "--preview             draws one step of a sample question of the installation in\n"
    "                      <folder> with its hot spots framed (target red, second\n"
    "                      target blue, text box green)\n"
    "--shot                lays the step out in the simulated window itself (guided\n"
    "                      mode, with the hint and the red frames) and saves a\n"
    "                      picture of the window\n");

} // namespace

int main(int argc, char *argv[])
{
    const QString tool = QStringLiteral("samplebank");
    // A folder that begins with "-" is taken for an option, and refused as
    // one unless it is one: nothing is written into a folder named like a
    // mistyped option.
    int status = 0;
    // Only --preview and --shot are taken as options; every other argument that is not refused
    // ends up in args->positional.
    const auto args =
        cmdline::read(argc, argv, tool, Usage,
                      {{QStringLiteral("--preview"), QStringLiteral("--shot")}, {}}, &status);
    // An empty result means the parse has already ended, for help or for a refusal, and status
    // holds the exit code to return.
    if (!args)
        return status;
    const bool preview = args->has(QStringLiteral("--preview"));
    const bool shot = args->has(QStringLiteral("--shot"));
    // Asking for both modes at once is refused before any positional argument is looked at.
    if (preview && shot)
        return cmdline::refuse(tool, QStringLiteral("--preview and --shot go one at a time"));
    const QStringList &pos = args->positional;
    int unit = 0;
    std::optional<int> question;
    std::optional<int> step;
    // Both modes take the same five positionals: folder, unit, question, step and output file.
    if (preview || shot) {
        if (pos.size() != 5)
            return cmdline::refuse(
                tool, QStringLiteral("%1 takes <folder> <unit from 0> <question> <step> <file.png>")
                          .arg(preview ? QStringLiteral("--preview") : QStringLiteral("--shot")));
        // A non-empty reason from folderTrouble is used as the refusal message.
        if (const QString why = cmdline::folderTrouble(pos[0]); !why.isEmpty())
            return cmdline::refuse(tool, why);
        bool unitOk = false;
        // toInt is used here rather than positiveNumber because the unit counts from 0. For
        // example, "0" gives unit 0, while "-1" parses but fails the unit < 0 test below.
        unit = pos[1].toInt(&unitOk);
        question = cmdline::positiveNumber(pos[2]);
        step = cmdline::positiveNumber(pos[3]);
        if (!unitOk || unit < 0 || !question || !step)
            return cmdline::refuse(tool, QStringLiteral("unit, question and step are numbers "
                                                        "(the unit from 0, the others from 1)"));
        // The count comes from the installation itself. A unit or question that is not there shows
        // up as 0 steps and is refused here, before any drawing starts.
        const int steps = samplebank::sampleStepCount(pos[0], unit, *question);
        if (steps == 0)
            return cmdline::refuse(
                tool,
                QStringLiteral("no question %1 of unit %2 in %3").arg(pos[2], pos[1], pos[0]));
        // A question of 3 steps accepts steps 1 to 3 and refuses step 4.
        if (*step > steps)
            return cmdline::refuse(tool, QStringLiteral("question %1 of unit %2 has %3 steps")
                                             .arg(pos[2], pos[1])
                                             .arg(steps));
    } else if (pos.size() != 1) {
        // Writing mode takes exactly one positional, and having none or more than one gets its own
        // message.
        return cmdline::refuse(tool, pos.isEmpty() ? QStringLiteral("no folder to write into")
                                                   : QStringLiteral("one folder only"));
    }

    // Drawing text needs a GUI application; no window is shown.
    cmdline::useOffscreen();
    QApplication app(argc, argv);
    if (preview || shot) {
        const QImage image = preview ? samplebank::previewStep(pos[0], unit, *question, *step)
                                     : samplebank::windowShot(pos[0], unit, *question, *step);
        // A null image is treated as a failure to draw, and the message suggests an unreadable
        // picture as the likely cause.
        if (image.isNull())
            return cmdline::fail(tool, QStringLiteral("cannot draw step %1 of question %2 of "
                                                      "unit %3 (a picture that does not read?)")
                                           .arg(pos[3], pos[2], pos[1]));
        // The format is given explicitly, so the file is written as PNG whatever suffix its name
        // has.
        if (!image.save(pos[4], "PNG"))
            return cmdline::fail(tool, QStringLiteral("cannot write %1").arg(pos[4]));
        return 0;
    }
    QString error;
    // In writing mode the folder is not checked with folderTrouble. writeSampleBank reports its
    // own failure through error, which becomes the message.
    if (!samplebank::writeSampleBank(pos[0], &error))
        return cmdline::fail(tool, error);
    return 0;
}
