#pragma once

#include <QString>

// The system's marks that keep a file from being changed whoever asks: an
// immutable file can be neither written, replaced nor removed, an
// append-only one only appended to. Only the administrator may set them, and
// only on file systems that have them: a test that needs them skips where
// set() fails.
namespace fileflags {

enum class Flag {
    Immutable,
    AppendOnly,
};

// Sets (on) or clears the mark on the file or folder at path; false when it
// could not be changed.
bool set(const QString &path, Flag flag, bool on = true);

// Clears both marks on path and everything below it, so that a temporary
// folder can be removed again.
void clearAll(const QString &path);

} // namespace fileflags
