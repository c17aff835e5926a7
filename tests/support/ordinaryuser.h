#pragma once

#include <QString>

#include <sys/types.h>

// File permissions bind no one running as root. Where a test needs a file
// or folder that its user cannot read or write, the part that must meet the
// refusal runs under this guard: as root it takes an ordinary user's
// identity (nobody) for file access until the guard goes, otherwise it does
// nothing.
class AsOrdinaryUser
{
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

    // The user the guard acts as (this process's own user when not root).
    static uid_t user();
    // Lets that user into the folders from path up to (not above) top, and
    // gives it the files and folders below path when give is set. For
    // folders of a test's own temporary tree.
    static bool openUp(const QString &top, const QString &path, bool give = false);

private:
    bool m_switched = false;
};
