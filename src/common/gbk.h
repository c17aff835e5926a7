#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/filelimits.h"

// Text files of the question bank and the candidate's records are in the GBK
// code page with CR LF line ends. They are read whole and written whole.
namespace gbk {

QString decode(const QByteArray &bytes);
// *ok (when given) is false when the text holds a character GBK cannot
// hold; the result then has "?" in its place and must not be stored.
QByteArray encode(const QString &text, bool *ok = nullptr);

// Splits decoded text into lines the way a line-input reader does: CR LF, a
// lone CR or a lone LF ends a line; a final line without an end still counts;
// an empty file has no lines.
QStringList splitLines(const QString &text);

// The same split on the undecoded bytes (a GBK trail byte is never a CR or
// LF, so the lines are the same): for copying lines byte for byte.
QList<QByteArray> splitByteLines(const QByteArray &bytes);
bool readByteLines(const QString &path, filelimits::Kind kind, QList<QByteArray> *lines);

// Line n (from 1) of the bytes, decoded, without splitting the rest: a
// line number beyond the last line gives the last line, below 1 too.
// Returns false when there is no line at all; *lineNo is set to the line
// actually taken.
bool lineAt(const QByteArray &bytes, int n, QString *line, int *lineTaken = nullptr);

// Reads a whole file of the kind as lines. Returns false (and no lines) when
// the file cannot be read, is no regular file (never waits on a named pipe)
// or is larger than its kind can be; *error then says what is wrong with it.
// The path goes through the data-path resolver.
bool readLines(const QString &path, filelimits::Kind kind, QStringList *lines,
               QString *error = nullptr);
QStringList readLines(const QString &path, filelimits::Kind kind);

// Writes the lines whole, each ended by CR LF, through a safe write: on any
// failure the old file is left as it was. Text holding a character GBK
// cannot hold is refused (nothing is written).
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace gbk
