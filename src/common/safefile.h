#pragma once

#include <QByteArray>
#include <QString>

namespace safefile {

// Writes the whole content to path through a temporary file that replaces the
// old one only once everything is on disk. A failed write leaves the old file.
bool write(const QString &path, const QByteArray &content, QString *error = nullptr);

// Appends to a log-style file (never read back by the program). Creates it
// when missing. Returns false when it cannot be opened.
bool append(const QString &path, const QByteArray &content);

} // namespace safefile
