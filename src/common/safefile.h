#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace safefile {

// Writes the whole content to path through a temporary file that replaces the
// old one only once everything is on disk. A failed write leaves the old file;
// *error then says which step failed (creating, writing, replacing) and why.
bool write(const QString &path, const QByteArray &content, QString *error = nullptr);

// Appends to a log-style file (never read back by the program). Creates it
// when missing. Returns false when it cannot be opened.
bool append(const QString &path, const QByteArray &content);

// Opens an existing regular file for reading. Anything else in its place (a
// folder, a named pipe, a device) is refused without waiting on it, so a read
// never blocks. On failure *error says what is wrong with the file, in words
// for the candidate ("不存在", "是一个文件夹，不是文件", ...).
bool openForReading(QFile &file, const QString &path, QString *error = nullptr);

// Reads a whole regular file the same way.
bool read(const QString &path, QByteArray *content, QString *error = nullptr);

} // namespace safefile
