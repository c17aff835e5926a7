#pragma once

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
// before), and an empty address sends nothing. Returns the file's path.
QString readServiceSettings(const QString &programDir);

} // namespace home
