// The question bar's own reads: the set's task file (each question's task
// text, and the picture a task line names) and the input-method choice in
// the record folder as the input-method dialog reads it. Every question of
// the file is loaded into the bar, whatever its lines hold. Input: task
// file, "@@@@" line, the picture 300001, "@@@@" line, input-method choice.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "engine/frmmain.h"
#include "exercise/frmime.h"
#include "exercise/frmpicture.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"

#include "fuzzsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>

#include <cstdlib>

// The system's font matching keeps a pattern for every new character it has
// to find a font for, for the rest of the process; that is not the bar's.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static const QString root = [] {
        const QString r = fuzz::folder() + QStringLiteral("/bar");
        QDir().mkpath(r + QStringLiteral("/tkdata"));
        QDir().mkpath(r + QStringLiteral("/ksdata"));
        // The dialogs' own pictures are there and small: a missing one
        // would be looked for in the whole folder on every load.
        QImage small(8, 2, QImage::Format_RGB32);
        small.fill(Qt::gray);
        for (const char *name : {"l20070", "l20067", "l20003", "l20001", "l62011"})
            small.save(r + QStringLiteral("/tkdata/%1.mxy").arg(QLatin1String(name)), "PNG");
        FrmMain::setScreenSizeOverride(QSize(1280, 800));
        return r;
    }();
    const QList<QByteArray> p = fuzz::parts(fuzz::bytes(data, size), 3);
    fuzz::writeFile(QStringLiteral("bar/tkdata/288869.mxy"), p[0]);
    fuzz::writeFile(QStringLiteral("bar/tkdata/300001.mxy"), p[1]);
    fuzz::writeFile(QStringLiteral("bar/ksdata/288890.mxy"), p[2]);

    resetAppState();
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    cfg.ProgramDir = root;
    cfg.DataDir = root + QStringLiteral("/tkdata/");
    const int count = qMin(questionset::openSet(cfg.DataDir, 19), 8);
    ex.ExerciseMode = 20;
    ex.ExamMode = 2;

    // The bar loads once; each input's questions are loaded into it.
    FrmTm *bar = Forms::get<FrmTm>();
    for (int q = 1; q <= count; ++q) {
        ex.CurQuestion = q;
        bar->DqExam();
    }
    // A question beyond the set leaves the bar as it is.
    ex.CurQuestion = count + 1;
    bar->DqExam();

    // The dialog shows the choice the file holds: on only for a first line
    // of exactly "1".
    const QStringList choice = gbk::splitLines(gbk::decode(p[2]));
    const bool loaded = Forms::loaded<FrmIME>();
    FrmIME *ime = Forms::get<FrmIME>();
    if (loaded)
        ime->formLoad();
    if (ime->Check1->isChecked() != (!choice.isEmpty() && choice.first() == QLatin1String("1")))
        abort();
    return 0;
}
