/*
 * Points XDG_RUNTIME_DIR and TMPDIR at a fresh temporary folder for the object's life, remembering
 * whether each was set so the destructor can restore or unset it.
 */
#include "sharedfolders.h"

#include <QDir>
#include <QFile>

SharedFolders::SharedFolders()
    : m_runtime(qgetenv("XDG_RUNTIME_DIR")), m_temp(qgetenv("TMPDIR")),
      m_hadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")),
      m_hadTemp(qEnvironmentVariableIsSet("TMPDIR"))
{
    const QByteArray path = QFile::encodeName(m_dir.path());
    qputenv("XDG_RUNTIME_DIR", path);
    qputenv("TMPDIR", path);
}

SharedFolders::~SharedFolders()
{
    const auto restore = [](const char *name, bool had, const QByteArray &value) {
        // A variable that was unset before is removed rather than set, so the environment ends as
        // it began.
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    restore("XDG_RUNTIME_DIR", m_hadRuntime, m_runtime);
    restore("TMPDIR", m_hadTemp, m_temp);
}

QStringList SharedFolders::entries() const
{
    return QDir(m_dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
