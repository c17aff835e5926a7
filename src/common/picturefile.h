#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QFile;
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

// A picture of more pixels per point may have the same picture at one pixel
// per point beside it, for the screens of that density: its file name with
// OnePixelSuffix before the extension ("l20059.mxy" beside
// "l20059_1x.mxy"). On a screen of one pixel per point that file is read
// instead of the larger picture, which would be decoded whole only to be
// brought down; on any other screen the larger picture is read. A picture
// without such a file, or with one that is missing, damaged, not made from
// it or not beside it (a link that leads out of the folder the picture
// opened lies in), is read itself.
inline constexpr char OnePixelSuffix[] = "_1x";
// The one-pixel picture names the file it was made from in this text entry:
// the MD5 digest of that file's bytes (hex). A larger picture replaced since
// (an update that brought it alone) no longer matches, and is read itself.
inline constexpr char SourceKey[] = "DensitySource";

// A picture that draws a gallery of choices without writing their names (a
// grid of small pictures) may name its cells in this text entry, so that the
// window can light the cell under the pointer and say its name as the
// editor does: a line a cell, "left,top,width,height,name", in points from
// the picture's top-left corner. Lines that do not read so are passed over.
inline constexpr char CellsKey[] = "Cells";

struct NamedCell
{
    QRect rect; // in points
    QString name;
};

// The cells a picture names (none when it names none).
QList<NamedCell> namedCells(const QImage &image);
// The text of the entry naming cells.
QString cellsText(const QList<NamedCell> &cells);

// The pixels per point of the screen the program shows on (the highest of
// its screens), 1 without one.
qreal screenDensity();

// The path of the one-pixel picture beside the picture at path.
QString onePixelPath(const QString &path);
// The picture a one-pixel picture's path stands beside; empty when the path
// names no one-pixel picture.
QString densePath(const QString &onePixelPath);

// The digest a one-pixel picture names for the file it was made from.
QString sourceDigest(const QByteArray &denseFile);

// The picture brought to density pixels per point, smoothly (as a picture of
// more pixels is fitted to its screen).
QImage atDensity(const QImage &image, qreal density);

// The one-pixel picture to store beside a picture of more pixels per point
// (its device pixel ratio set) whose file holds denseFile.
QImage onePixelPicture(const QImage &dense, const QByteArray &denseFile);

// Why the one-pixel picture whose file holds flatFile would not be read
// beside the picture whose file holds denseFile; empty when it would be.
QString onePixelTrouble(const QByteArray &flatFile, const QByteArray &denseFile);

// Reads a picture from a regular file (a named pipe or device in its place is
// refused, never waited on). A null image when the file is missing, not a
// regular file, larger than a picture file can be, damaged, or claims more
// than MaxSide pixels either way; *error then says which.
QImage read(const QString &path, QString *error = nullptr, bool autoTransform = true);
// The same for a screen of screen pixels per point.
QImage readFor(qreal screen, const QString &path, QString *error = nullptr,
               bool autoTransform = true);
// The same from a file opened from path (by safefile::openForReading): the
// picture read is the file open, and a one-pixel picture is read beside it
// only when the file opened for it lies in the folder of the file open.
QImage readOpened(QFile &file, const QString &path, QString *error = nullptr,
                  bool autoTransform = true);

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
