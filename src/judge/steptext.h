#pragma once

#include <QString>
#include <QStringList>

// The step text file: line N holds text N from its fourth character on. The
// judges look a text up on every change of a text box; the file is read once
// and its lines kept until the file on disk changes (size or time).
namespace steptext {

// Text N of the file: the line whose count reaches N, or the last line when
// the file ends first (so N = 0 or N beyond the end give the last text). An
// empty or missing file gives the empty text.
QString text(const QString &path, int n);

// The text named by the three characters of the record at column: "000" is
// the empty text, anything else text number of those characters.
QString textAt(const QString &path, const QString &record, int column);

// The lines of the file as last read (empty when it cannot be opened).
QStringList lines(const QString &path);

// Forgets every file read so far.
void clearCache();

// How many times a file has actually been read from disk (for tests).
int diskReads();

} // namespace steptext
