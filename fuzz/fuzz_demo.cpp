// The demonstration player's own reads: the question's step records and
// step texts, the menu file its drawn context menus come from, the screen
// picture a step names and the cursor file a drag shows. Every step of the
// question is laid out and aimed at, its menus drawn and its pointer moved,
// whatever the files hold. Input: step file, "@@@@" line, step texts,
// "@@@@" line, menu file, "@@@@" line, screen picture 300000, "@@@@" line,
// cursor file ico01.CUR.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "demo/frmyanshi.h"
#include "demo/replayclock.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/questionset.h"

#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

// The system's font matching keeps a pattern for every new character it has
// to find a font for, for the rest of the process; that is not the player's.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    // Nothing ticks by itself: the replay's timers wait for a clock that is
    // never advanced, and each reader is driven directly below.
    static ManualClock *clock = [] {
        QDir().mkpath(fuzz::folder() + QStringLiteral("/demo/tkdata"));
        FrmMain::setScreenSizeOverride(QSize(1280, 800));
        auto *c = new ManualClock;
        FrmYanShi::useClock(c);
        return c;
    }();
    Q_UNUSED(clock);
    const QList<QByteArray> parts = fuzz::parts(fuzz::bytes(data, size), 5);
    const int setNo = 30;
    // A few steps are enough to meet every kind of step; each step lays out
    // its screen and overlays, which is most of the player's work.
    const int stepLines = qMin(int(gbk::splitByteLines(parts[0]).size()), 3);
    fuzz::writeFile(QStringLiteral("demo/tkdata/288830.mxy"), parts[0]);
    fuzz::writeFile(QStringLiteral("demo/tkdata/288880.mxy"),
                    QByteArray("0001") + QByteArray::number(100 + qMax(stepLines, 1)).right(2) +
                        "task\r\n");
    fuzz::writeFile(QStringLiteral("demo/tkdata/288890.mxy"), parts[1]);
    fuzz::writeFile(QStringLiteral("demo/sMenu.sys"), parts[2]);
    fuzz::writeFile(QStringLiteral("demo/tkdata/300000.mxy"), parts[3]);
    fuzz::writeFile(QStringLiteral("demo/ico01.CUR"), parts[4]);
    steps::dropStepTextCache();

    resetAppState();
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    cfg.ProgramDir = fuzz::folder() + QStringLiteral("/demo");
    cfg.DataDir = cfg.ProgramDir + QStringLiteral("/tkdata/");
    questionset::openSet(cfg.DataDir, setNo);
    ex.CurQuestion = 1;
    ex.ExamMode = 2;
    ex.YanShiMode = true;

    // The one window loads again for every input, as a new demonstration
    // does (making a new window each time would cost far more).
    const bool loaded = Forms::loaded<FrmYanShi>();
    FrmYanShi *w = Forms::get<FrmYanShi>();
    if (loaded)
        w->formLoad();
    for (int s = 1; s <= stepLines && !w->ended(); ++s) {
        w->DemoStep = s;
        w->setData();
        w->MuBiaoWei();
        w->pointMove();
        // The drawn context menus belong to the menu steps.
        const QString code = w->record().actionCode();
        if (code.startsWith(u'3') || code.startsWith(u'4') || code.startsWith(u'A') ||
            code == QLatin1String("6000")) {
            w->RightKeyMenu();
            w->RightKeySub();
        }
        if (w->DemoStep < 1)
            abort();
    }
    if (w->ended()) {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
