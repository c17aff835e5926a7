#pragma once

#include "platform/fakes.h"

#include <QString>

#include <functional>
#include <memory>

class FrmFengmian;
class FrmStart;

// The whole program on an installation, as a test case runs it: fakes in
// place of the desktop services (the user's settings among them, where a
// first run writes its program information), the shared state of a new
// run, a screen of 1280 x 800 for the simulated window.
class ProgramSession
{
public:
    platform::FakeSingleInstance instance;
    platform::FakeShell shell;
    platform::FakePrompt prompt;
    platform::FakeWindowHandling window;
    platform::FakeRegistry registry;

    ProgramSession();
    ~ProgramSession();

    // Before a case: the fakes in place (the prompt's answers cleared), the
    // state reset, programDir the program's folder.
    void begin(const QString &programDir);
    // After a case: every form unloaded, the services put back.
    void end();

    // Starts the program as its main does: the splash shows (splashShown
    // runs then), then the home page. Null when the page is not shown
    // within ten seconds.
    static FrmFengmian *start(const std::function<void(FrmStart *)> &splashShown = {});

private:
    std::unique_ptr<platform::ScopedServices> m_services;
};
