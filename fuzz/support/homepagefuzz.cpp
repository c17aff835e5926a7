/*
 * Prepares the home page for its fuzz targets. Offscreen fakes stand in for prompts, the shell and
 * the single-instance check, and a small installation is written into the run's folder the first
 * time. Every call then puts the shared state and the home module back to their start values and
 * points the settings at that folder. The first call creates the page through Forms; later calls
 * set up the same page again in place.
 */
#include "homepagefuzz.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "fuzzsupport.h"
#include "home/frmfengmian.h"
#include "home/homestate.h"
#include "platform/fakes.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>

namespace fuzz {

FrmFengmian *buildHomePage()
{
    ensureApplication();
    // Static, so the pointers handed to platform::services() stay valid for the whole run; the
    // flag makes sure they are set only once.
    static platform::FakePrompt prompt;
    static platform::FakeShell shell;
    static platform::FakeSingleInstance instance;
    static bool servicesSet = false;
    if (!servicesSet) {
        platform::services().prompt = &prompt;
        platform::services().shell = &shell;
        platform::services().instance = &instance;
        servicesSet = true;
    }
    // Questions and answers queued for one input must not be read by the next.
    prompt.questions.clear();
    prompt.answers.clear();

    const QString root = folder();
    static bool installed = false;
    if (!installed) {
        QDir().mkpath(root + QStringLiteral("/tkdata"));
        QDir().mkpath(root + QStringLiteral("/ksdata"));
        // Written once per run; the record files below are made only if missing, so anything an
        // input already wrote stays.
        writeFile(QStringLiteral("tkdata/288899.mxy"), QByteArray("5"));
        // Every record file the page reads, empty unless an input writes
        // it: a missing one is looked for without regard to case, through
        // its whole folder, every time.
        QStringList names = {QStringLiteral("288862"), QStringLiteral("288863")};
        // Slots 0..29 give the names 182400 to 182429, for example slot 7 gives "182407".
        for (int slot = 0; slot < 30; ++slot)
            names.append(QStringLiteral("1824%1").arg(slot, 2, 10, QChar(u'0')));
        for (const QString &name : std::as_const(names))
            if (!QFile::exists(root + QStringLiteral("/ksdata/") + name + QStringLiteral(".mxy")))
                writeFile(QStringLiteral("ksdata/") + name + QStringLiteral(".mxy"), QByteArray());
        installed = true;
    }
    // The state reset comes before the settings below, because resetAppState puts cfg back to its
    // defaults and would undo them.
    resetAppState();
    home::resetModule();
    home::clearEnding();
    home::setEndHandler([](int) {});
    home::setHandOver([] {});
    Settings &cfg = app().cfg;
    cfg.ProgramDir = root;
    cfg.DataDir = root + QStringLiteral("/tkdata/");
    cfg.ModuleNo = QStringLiteral("5");
    // 41 empty entries, matching ProInfo's indexes 0..40.
    cfg.ProInfo = QStringList(41);
    // An existing page is read again in place rather than being destroyed and recreated.
    if (FrmFengmian *page = Forms::peek<FrmFengmian>()) {
        page->readAdvert();
        page->FengMainCsh();
        return page;
    }
    return Forms::get<FrmFengmian>();
}

} // namespace fuzz
