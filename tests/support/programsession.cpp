/*
 * Sets up and tears down one test case's run of the program: begin installs the fakes and resets
 * the shared state, start shows the splash and waits for the home page, and end unloads every form
 * and removes the fakes.
 */
#include "programsession.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "engine/frmmain.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/homestate.h"

#include "testwait.h"

#include <QtTest>

ProgramSession::ProgramSession() = default;
ProgramSession::~ProgramSession() = default;

void ProgramSession::begin(const QString &programDir)
{
    platform::Services s;
    s.instance = &instance;
    s.shell = &shell;
    s.prompt = &prompt;
    s.window = &window;
    s.registry = &registry;
    m_services = std::make_unique<platform::ScopedServices>(s);
    prompt = {};
    registry = {};
    // An end handler that does nothing is set for the case; end clears it again.
    home::setEndHandler([](int) {});
    resetAppState();
    home::resetModule();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    app().cfg.ProgramDir = programDir;
}

void ProgramSession::end()
{
    Forms::unloadAll();
    // Runs the pending deferred deletions of the unloaded forms before the services are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
    home::setEndHandler({});
    m_services.reset();
}

FrmFengmian *ProgramSession::start(const std::function<void(FrmStart *)> &splashShown)
{
    FrmStart *splash = Forms::get<FrmStart>();
    splash->show();
    if (splashShown)
        splashShown(splash);
    // Waits until the splash has gone and the home page is loaded.
    if (!QTest::qWaitFor([] { return !Forms::loaded<FrmStart>() && Forms::loaded<FrmFengmian>(); },
                         testwait::FarAboveLoadMs))
        return nullptr;
    FrmFengmian *page = Forms::peek<FrmFengmian>();
    return QTest::qWaitForWindowExposed(page, testwait::FarAboveLoadMs) ? page : nullptr;
}
