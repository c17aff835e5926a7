// The simulated window laying out fuzzed step records with the text-style
// and tab tables they name: every step of the question, then keys and
// jumps. Input: step file, "@@@@" line, step text file, "@@@@" line,
// text-style table, "@@@@" line, tab table.
#include "common/appstate.h"
#include "common/forms.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/frmtm.h"

#include "fuzzsupport.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static const QString dir = [] {
        const QString d = fuzz::folder() + QStringLiteral("/setup/");
        QDir().mkpath(d);
        FrmMain::setScreenSizeOverride(QSize(1280, 800));
        return d;
    }();
    const QList<QByteArray> parts = fuzz::parts(fuzz::bytes(data, size), 4);
    fuzz::writeFile(QStringLiteral("setup/288820.mxy"), parts[0]);
    fuzz::writeFile(QStringLiteral("setup/288890.mxy"), parts[1]);
    fuzz::writeFile(QStringLiteral("setup/288905.mxy"), parts[2]);
    fuzz::writeFile(QStringLiteral("setup/288906.mxy"), parts[3]);
    steps::dropStepTextCache();

    resetAppState();
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    cfg.DataDir = dir;
    cfg.ProgramDir = fuzz::folder();
    ex.StepFileName = dir + QStringLiteral("288820.mxy");
    ex.StepTextFileName = dir + QStringLiteral("288890.mxy");
    ex.QuestionCount = 1;
    ex.QuestionFirstLine[1] = 1;
    ex.ExamMode = 1 + int(size % 3);

    // The tables are read when the window loads: the one window loads again
    // for every input (making a new one each time would cost ten times more).
    Forms::get<FrmTm>();
    const bool loaded = Forms::loaded<FrmMain>();
    FrmMain *form = Forms::get<FrmMain>();
    if (loaded)
        form->formLoad();
    const int stepsInFile = steps::stepFileLineCount(ex.StepFileName);
    for (int s = 1; s <= qMin(stepsInFile, 30); ++s) {
        ex.CurStep = s;
        form->setData();
    }
    ex.CurStep = 1;
    form->setData();
    for (const auto &[key, shift] : {std::pair{13, 0}, {46, 0}, {116, 1}, {78, 2}, {9, 0}}) {
        form->KeyClick(key, shift);
        if (ex.CurStep < 1)
            abort();
    }
    for (const char *jump : {"1", "2", "9", "A", "Z", "0", ""})
        form->GoStep(QString::fromLatin1(jump));
    form->doNext();
    form->frmCsh();
    return 0;
}
