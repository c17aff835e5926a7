#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the question bank and the candidate's records are in the GBK
// code page with CR LF line ends. They are read whole and written whole.
namespace gbk {

QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);

// Splits decoded text into lines the way a line-input reader does: CR LF, a
// lone CR or a lone LF ends a line; a final line without an end still counts;
// an empty file has no lines.
QStringList splitLines(const QString &text);

// Reads a whole file as lines. Returns false (and no lines) when the file
// cannot be opened. The path goes through the data-path resolver.
bool readLines(const QString &path, QStringList *lines);
QStringList readLines(const QString &path);

// Writes the lines whole, each ended by CR LF, through a safe write: on any
// failure the old file is left as it was.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace gbk
