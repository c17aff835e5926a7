#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace home {

// The addresses of the maker's web services (error reports, question-bank
// updates, the advertisement) are kept in a small INI file beside the
// program, never built in:
//
//   [services]
//   errorReport=https://host/path
//   update=https://host/path
//   advert=https://host/path
//
// A missing file or key leaves the address as it is (empty unless set
// before), and an empty address sends nothing. A file that is there but
// cannot be read (no regular file, no permission) is not waited on: the
// addresses stay as they are, the function returns false and *problem
// names the file and what is wrong with it.
bool readServiceSettings(const QString &programDir, QString *problem = nullptr);

// The settings file's path in a program folder.
QString serviceSettingsPath(const QString &programDir);

// The values of an INI text, keyed "section/key" (a key before any section
// has no prefix): "[name]" opens a section, "key=value" gives a value with
// blanks around it removed, taken between its quotes when it is quoted and
// up to a ";" (a comment) when not; lines beginning with ";" or "#" are
// comments. A later key replaces an earlier one. UTF-8 text.
QHash<QString, QString> parseIni(const QByteArray &bytes);

} // namespace home
