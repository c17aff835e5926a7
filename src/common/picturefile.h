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

// A picture drawn at more pixels than the points it shows, to stay crisp on
// a screen of high pixel density, names its pixels per point in this text
// entry of its file (a PNG text chunk), e.g. "2". Read, such a picture
// shows at its size in points (its device pixel ratio set), fitted once to
// the screen's pixel density. Without the entry a picture has one pixel per
// point, whatever resolution its file claims.
inline constexpr char DensityKey[] = "DevicePixelRatio";

// The pixels per point of the screen the program shows on (the highest of
// its screens), 1 without one.
qreal screenDensity();

// Reads a picture from a regular file (a named pipe or device in its place is
// refused, never waited on). A null image when the file is missing, not a
// regular file, larger than a picture file can be, damaged, or claims more
// than MaxSide pixels either way; *error then says which.
QImage read(const QString &path, QString *error = nullptr, bool autoTransform = true);

// Decodes a picture from an open device under the same rules.
QImage decode(QIODevice *device, QString *error = nullptr, bool autoTransform = true);

// Decodes a picture that is to be taken in only when it is whole (a file
// from outside before it is installed): beyond decode()'s rules, a picture
// is refused when its decoder reports its data ended early (and made up the
// rest), or when it ends before the end its own format marks (a GIF that
// ends inside a block or before its trailer, a BMP shorter than its header
// says), which those decoders pass over in silence. Bytes after that end (a
// CR LF or padding after a GIF's trailer) are no part of the picture.
QImage decodeWhole(const QByteArray &bytes, QString *error = nullptr);

} // namespace picturefile
