#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// The folders every installation on the machine shares, the user's runtime
// folder and the temporary folder, pointed at one temporary folder of the
// test's own while this lives, and pointed back after: what a start would
// put there lands in that folder, where the test sees it, and nowhere else.
class SharedFolders
{
public:
    SharedFolders();
    ~SharedFolders();
    SharedFolders(const SharedFolders &) = delete;
    SharedFolders &operator=(const SharedFolders &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    // What has been put there, hidden entries too.
    QStringList entries() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_runtime;
    QByteArray m_temp;
    bool m_hadRuntime = false;
    bool m_hadTemp = false;
};
