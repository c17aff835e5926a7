#pragma once

#include "platform/fakes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

// Cutting a process at each step of its writes: safefile calls a hook after
// every step that lands on disk; these helpers count the steps of a run in
// this process, and run the same work in a copy of this process that is
// killed at a chosen step. A copy only writes files until it is killed, so
// hundreds of kills take seconds; a kill keeps all that was written, with or
// without waiting for the disk.
namespace killsteps {

// Runs work here and returns how many steps landed on disk.
int countSteps(const std::function<void()> &work);

// Runs work in a copy of this process killed at its step killAt; false when
// it was not killed there.
bool killedAt(int killAt, const std::function<void()> &work);

// The renames the intent that a killed change left in folder (relative to
// the program folder prog, "" or ending with a separator) names, in its
// order: (new file, target), both relative to prog. Empty without one.
QList<QPair<QString, QString>> intentRenames(const QString &prog, const QString &folder);

// What a case that kills changes at their steps sets up, for as long as it
// lives: the shared state of a new run, no waiting for the disk (what a kill
// leaves is the same without, and far quicker), and a fake prompt that
// takes what the program tells.
class KillCase
{
public:
    KillCase();
    ~KillCase();
    KillCase(const KillCase &) = delete;
    KillCase &operator=(const KillCase &) = delete;

    platform::FakePrompt prompt;

private:
    std::unique_ptr<platform::ScopedServices> m_services;
};

// For a failure's message: which files of now are as in oldFiles, which as
// in newFiles, and which neither ("new …; old …; neither …").
QString mixture(const QMap<QString, QByteArray> &now, const QMap<QString, QByteArray> &oldFiles,
                const QMap<QString, QByteArray> &newFiles);

} // namespace killsteps
