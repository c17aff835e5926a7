// The score report's own reads: the exam's task file (the task text shown
// under the question grid, in its picture variant too) and its pictures
// (the background and the grid's strips, any size). The report comes up and
// shows every question's text whatever the files hold. Input: task file,
// "@@@@" line, background picture 9l0058, "@@@@" line, strip l01033.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/textrules.h"
#include "exercise/frmchengji.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QImage>
#include <QLabel>

#include <cstdlib>

// The system's font matching keeps a pattern for every new character it has
// to find a font for, for the rest of the process; that is not the report's.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static const QString root = [] {
        const QString r = fuzz::folder() + QStringLiteral("/report");
        QDir().mkpath(r + QStringLiteral("/tkdata"));
        QDir().mkpath(r + QStringLiteral("/ksdata"));
        // The report's other pictures are there and small: a missing one
        // would be looked for in the whole folder, button by button.
        QImage small(8, 2, QImage::Format_RGB32);
        small.fill(Qt::gray);
        for (const char *name : {"l01034", "l01035", "l01036", "l01037", "l62011"})
            small.save(r + QStringLiteral("/tkdata/%1.mxy").arg(QLatin1String(name)), "PNG");
        return r;
    }();
    const QList<QByteArray> p = fuzz::parts(fuzz::bytes(data, size), 3);
    fuzz::writeFile(QStringLiteral("report/tkdata/288850.mxy"), p[0]);
    fuzz::writeFile(QStringLiteral("report/tkdata/9l0058.mxy"), p[1]);
    fuzz::writeFile(QStringLiteral("report/tkdata/l01033.mxy"), p[2]);

    resetAppState();
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    cfg.ProgramDir = root;
    cfg.DataDir = root + QStringLiteral("/tkdata/");
    ex.TaskFileName = cfg.DataDir + QStringLiteral("288850.mxy");
    ex.ExerciseMode = 0;
    ex.ExamMode = 3;
    ex.PaperNo = 0;
    ex.SetIndex = 0;
    ex.QuestionCount = 40;
    // One completed question: its grid button takes the fuzzed strip (each
    // button loads its own copy, so more would only repeat the decoding).
    for (int i = 1; i <= 40; ++i) {
        ex.QuestionCode[i] = 100 + i;
        ex.QuestionState[i] = i == 1 ? 4 : 0;
    }

    // The report loads again for every input, as each exam's report does.
    const bool loaded = Forms::loaded<FrmChengji>();
    FrmChengji *report = Forms::get<FrmChengji>();
    if (loaded)
        report->formLoad();
    const QStringList tasks = gbk::splitLines(gbk::decode(p[0]));
    for (int i = 1; i <= 40; ++i) {
        report->CmTNO_Click(i);
        // Each question shows the text of its own line, never another's.
        const QString line = tasks.value(i - 1);
        const QString shown = report->LblTiMuYQ->text();
        if (!line.isEmpty() && !shown.endsWith(textrules::MidToEnd(line, 20)))
            abort();
    }
    return 0;
}
