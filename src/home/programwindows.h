#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

// Every top-level window the program can show, whatever shows it: its own
// windows, the system's boxes it asks and tells in, the update's progress.
// A window added to the program belongs here; the checks that every window
// must pass walk this list.
namespace programwindows {

struct Window
{
    const char *name;
    // Builds the window as the program builds it, not loaded or shown.
    std::function<std::unique_ptr<QWidget>()> build;
};

const QList<Window> &all();

} // namespace programwindows
