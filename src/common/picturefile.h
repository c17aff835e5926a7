#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// Picture files of the question bank: whatever their name says, the format is
// decided by the content.
namespace picturefile {

// The largest picture side the program shows: more than any screen it can
// fill. A header that claims more is not decoded.
constexpr int MaxSide = 8192;

// Reads a picture from a regular file (a named pipe or device in its place is
// refused, never waited on). A null image when the file is missing, not a
// regular file, larger than a picture file can be, damaged, or claims more
// than MaxSide pixels either way; *error then says which.
QImage read(const QString &path, QString *error = nullptr, bool autoTransform = true);

// Decodes a picture from an open device under the same rules.
QImage decode(QIODevice *device, QString *error = nullptr, bool autoTransform = true);

} // namespace picturefile
