#pragma once

#include <QString>

// Paths built from the question bank's data use "\" as separator and were
// written for a file system that ignores letter case. These helpers turn such
// a path into one that names the existing file here.
namespace datapath {

// "\" becomes "/", runs of separators collapse to one.
QString normalize(const QString &path);

// The existing file or folder that path names, matching each component
// without regard to case; when nothing matches, the normalized path.
QString resolve(const QString &path);

// For writing: the folder is resolved as above, the file name kept as given
// unless a file differing only in case already exists.
QString resolveForWrite(const QString &path);

// True when name is a plain file name: no separators, not "." or "..", not
// empty. Names from data or a server must pass this before joining a folder.
bool isPlainName(const QString &name);

// Joins folder and a plain name; returns an empty string when name is not
// plain, so that nothing outside folder can be reached.
QString joinPlain(const QString &folder, const QString &name);

} // namespace datapath
