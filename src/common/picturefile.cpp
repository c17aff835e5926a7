#include "picturefile.h"

#include "safefile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>

namespace picturefile {

namespace {

// Sets the device pixel ratio a picture's file names, and brings a picture
// of more pixels than the screen shows down to the screen's density once,
// smoothly, rather than by every paint.
QImage fitDensity(QImage image, qreal screen)
{
    bool ok = false;
    const double density = image.text(QLatin1String(DensityKey)).toDouble(&ok);
    if (!ok || !(density > 1.0) || density > 8.0)
        return image;
    image.setDevicePixelRatio(density);
    if (screen >= density)
        return image;
    return atDensity(image, screen);
}

// A buffer that seeks as a file does: a seek past its end is taken and a
// read there gives nothing. A buffer refuses such a seek, and a decoder that
// does not look at the answer (a bitmap whose header puts its pixels past
// the data) reads on from where it stood: the same bytes would give a picture
// from memory that they do not give from a file.
class FileLikeBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    bool seek(qint64 pos) override
    {
        if (pos > size() && !isWritable())
            return QIODevice::seek(size());
        return QBuffer::seek(pos);
    }
};

// While a picture is decoded whole, what the image decoders say about it is
// listened to: a decoder that ran out of data says so ("premature end of
// data segment") and pads the rest, so only its words tell the picture cut.
class DecoderReport
{
public:
    DecoderReport()
    {
        s_current = this;
        m_previousHandler = qInstallMessageHandler(&DecoderReport::handler);
        // Heard even where the settings silence the decoders' warnings.
        s_previousFilter = QLoggingCategory::installFilter(&DecoderReport::filter);
    }
    ~DecoderReport()
    {
        QLoggingCategory::installFilter(s_previousFilter);
        qInstallMessageHandler(m_previousHandler);
        s_current = nullptr;
    }
    bool cut() const { return m_cut; }

private:
    static bool isDecoder(const char *category)
    {
        return category && qstrncmp(category, "qt.gui.imageio", 14) == 0;
    }

    static void filter(QLoggingCategory *category)
    {
        if (s_previousFilter)
            s_previousFilter(category);
        if (isDecoder(category->categoryName()))
            category->setEnabled(QtWarningMsg, true);
    }

    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        DecoderReport *self = s_current;
        if (self && isDecoder(context.category)) {
            if (text.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
                self->m_cut = true;
            return;
        }
        if (self && self->m_previousHandler)
            self->m_previousHandler(type, context, text);
    }

    static inline DecoderReport *s_current = nullptr;
    static inline QLoggingCategory::CategoryFilter s_previousFilter = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
    bool m_cut = false;
};

quint32 littleEndian32(const QByteArray &bytes, qsizetype at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uchar(bytes[at + i]);
    return v;
}

// How a GIF's blocks end: each block says its own length, and the trailer
// byte closes the file. Bytes after the trailer (a CR LF, padding to a
// sector) are never read.
enum class GifEnd { Whole, Cut, Damaged };

GifEnd gifEnd(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    auto byteAt = [&bytes](qsizetype at) { return uchar(bytes[at]); };
    // A colour table follows the byte whose top bit says so; its low
    // three bits give 2^(n+1) colours of three bytes.
    auto colourTable = [](uchar flags) -> qsizetype {
        return (flags & 0x80) ? 3 * (qsizetype(2) << (flags & 0x07)) : 0;
    };
    // Data sub-blocks: a length byte, that many bytes, until a length 0.
    // Returns where the next block begins, or -1 when the bytes end first.
    auto subBlocks = [&](qsizetype at) -> qsizetype {
        while (at < size) {
            const uchar length = byteAt(at);
            ++at;
            if (length == 0)
                return at;
            at += length;
        }
        return -1;
    };
    // Signature and version (6 bytes), logical screen descriptor (7).
    qsizetype at = 13;
    if (size < at)
        return GifEnd::Cut;
    at += colourTable(byteAt(10));
    while (at < size) {
        switch (byteAt(at)) {
        case 0x3B: // trailer
            return GifEnd::Whole;
        case 0x21: // extension: its label, then its sub-blocks
            at = at + 2 > size ? -1 : subBlocks(at + 2);
            break;
        case 0x2C: // image: descriptor (9 bytes), colour table, code size
            if (at + 10 > size)
                return GifEnd::Cut;
            at += 10 + colourTable(byteAt(at + 9));
            at = at + 1 > size ? -1 : subBlocks(at + 1);
            break;
        default:
            return GifEnd::Damaged;
        }
        if (at < 0)
            return GifEnd::Cut;
    }
    // Ended between two blocks, before the trailer.
    return GifEnd::Cut;
}

const QString &cutPicture()
{
    static const QString why = QStringLiteral("图片不完整（文件在图片结束之前就结束了）");
    return why;
}

// True when the bytes end where their format says a whole picture ends,
// for the formats whose decoders take a cut picture without a word;
// otherwise *why says what is wrong.
bool endsWhereMarked(const QByteArray &bytes, const QByteArray &format, QString *why)
{
    if (format == "gif") {
        switch (gifEnd(bytes)) {
        case GifEnd::Whole:
            return true;
        case GifEnd::Cut:
            *why = cutPicture();
            return false;
        case GifEnd::Damaged:
            *why = QStringLiteral("图片已损坏（GIF图片中有无法识别的数据块）");
            return false;
        }
    }
    if (format == "bmp" && bytes.size() >= 6) {
        // The file header gives the size of the whole file (0 when its
        // writer left it out).
        const quint32 size = littleEndian32(bytes, 2);
        if (size != 0 && quint64(bytes.size()) < size) {
            *why = cutPicture();
            return false;
        }
    }
    return true;
}

QImage decodeAt(QIODevice *device, qreal screen, QString *error, bool autoTransform)
{
    // Bytes in memory are read as the same bytes in a file are.
    FileLikeBuffer asFile;
    if (auto *buffer = qobject_cast<QBuffer *>(device); buffer && !buffer->isWritable()) {
        asFile.setData(buffer->data().mid(buffer->pos()));
        asFile.open(QIODevice::ReadOnly);
        device = &asFile;
    }
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(autoTransform);
    auto tooLarge = [error](const QSize &size) {
        if (size.width() <= MaxSide && size.height() <= MaxSide)
            return false;
        if (error)
            *error = QStringLiteral("图片大小 %1×%2 超出了能显示的范围")
                         .arg(size.width())
                         .arg(size.height());
        return true;
    };
    // The header is read first: a picture claiming a size beyond anything
    // shown would take its memory before a single pixel is checked.
    const QSize size = reader.size();
    if (size.isValid() && tooLarge(size))
        return QImage();
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("图片已损坏或格式无法识别（%1）").arg(reader.errorString());
        return image;
    }
    // A header may give no size the reader takes (a bitmap stored top down
    // has a negative height), and the picture read is then measured itself.
    if (tooLarge(image.size()))
        return QImage();
    return fitDensity(std::move(image), screen);
}

// What a picture's header says of its pixels: the pixels per point it names
// (0 for none above one) and its size in pixels.
struct Head
{
    double density = 0;
    QSize pixels;
};

Head headOf(QIODevice *device)
{
    QImageReader head(device);
    head.setDecideFormatFromContent(true);
    bool ok = false;
    const double density = head.text(QLatin1String(DensityKey)).toDouble(&ok);
    const QSize pixels = head.size();
    if (!ok || !(density > 1.0) || density > 8.0 || !pixels.isValid())
        return {};
    return {density, pixels};
}

// The size in points of the picture of that head.
QSize pointsOf(const Head &dense)
{
    return {qMax(1, qRound(dense.pixels.width() / dense.density)),
            qMax(1, qRound(dense.pixels.height() / dense.density))};
}

// True when a one-pixel picture, read, is the one made from the larger
// picture of that head whose file has that digest: at its size in points.
bool madeFrom(const QImage &flat, const Head &dense, const QString &digest)
{
    return !flat.isNull() && flat.size() == pointsOf(dense) && flat.devicePixelRatio() == 1.0 &&
           flat.text(QLatin1String(SourceKey)) == digest;
}

// The file at path, its name matched without regard to case, or empty. A
// folder is listed once and again only when it changed: a bank without
// one-pixel pictures looks for one beside each larger picture it reads, and
// a listing of the data folder for each would cost more than they spare.
QString existingIgnoringCase(const QString &path)
{
    if (QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString folder = info.path();
    const QDateTime changed = QFileInfo(folder).lastModified();
    if (!changed.isValid())
        return QString();
    struct Listing
    {
        QDateTime changed;
        QHash<QString, QString> names; // lower case -> as found
    };
    static QMutex mutex;
    static QHash<QString, Listing> listings;
    const QMutexLocker lock(&mutex);
    Listing &listing = listings[folder];
    if (listing.changed != changed) {
        listing.changed = changed;
        listing.names.clear();
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            listing.names.insert(name.toLower(), name);
    }
    const QString found = listing.names.value(info.fileName().toLower());
    return found.isEmpty() ? QString() : folder + u'/' + found;
}

// A one-pixel picture found made from its larger picture, and the two files
// as they were then: while both are unchanged it is the same picture, and
// the larger file need not be read through again to be sure.
struct Made
{
    safefile::Stamp dense;
    QString flatPath;
    safefile::Stamp flat;
    Head head;
};

struct MadeMemo
{
    QMutex mutex;
    QHash<QString, Made> byPath; // the larger picture's
};

MadeMemo &madeMemo()
{
    static MadeMemo memo;
    return memo;
}

// Opens the one-pixel picture at flatPath for the picture whose file,
// opened, lies at denseReal: only a file that lies beside it, in the same
// folder, whatever name or link led to it.
bool openBeside(QFile &flatFile, const QString &flatPath, const QString &denseReal)
{
    if (denseReal.isEmpty() ||
        !safefile::openForReading(flatFile, flatPath, filelimits::Kind::Picture, nullptr))
        return false;
    const QString flatReal = safefile::openedPath(flatFile, flatPath);
    if (!flatReal.isEmpty() && QFileInfo(flatReal).path() == QFileInfo(denseReal).path())
        return true;
    flatFile.close();
    return false;
}

// The one-pixel picture beside the picture open in file (read from path),
// when there is one made from this very file; a null image otherwise.
QImage onePixelBeside(QFile &file, const QString &path, bool autoTransform)
{
    const safefile::Stamp denseStamp = safefile::stampOf(file);
    MadeMemo &memo = madeMemo();
    Made known;
    {
        const QMutexLocker lock(&memo.mutex);
        known = memo.byPath.value(path);
    }
    if (denseStamp.regular() && known.dense == denseStamp) {
        QFile flatFile;
        if (openBeside(flatFile, known.flatPath, safefile::openedPath(file, path)) &&
            safefile::stampOf(flatFile) == known.flat) {
            const QImage flat = decodeAt(&flatFile, 1.0, nullptr, autoTransform);
            if (!flat.isNull() && flat.size() == pointsOf(known.head) &&
                flat.devicePixelRatio() == 1.0)
                return flat;
        }
    }
    const Head dense = headOf(&file);
    if (dense.density == 0)
        return QImage();
    const QString flatPath = existingIgnoringCase(onePixelPath(path));
    QFile flatFile;
    if (flatPath.isEmpty() || !openBeside(flatFile, flatPath, safefile::openedPath(file, path)))
        return QImage();
    QCryptographicHash digest(QCryptographicHash::Md5);
    if (!file.seek(0) || !digest.addData(&file))
        return QImage();
    QImage flat = decodeAt(&flatFile, 1.0, nullptr, autoTransform);
    if (!madeFrom(flat, dense, QString::fromLatin1(digest.result().toHex())))
        flat = QImage();
    const QMutexLocker lock(&memo.mutex);
    if (flat.isNull() || !denseStamp.regular())
        memo.byPath.remove(path);
    else
        memo.byPath.insert(path, Made{denseStamp, flatPath, safefile::stampOf(flatFile), dense});
    return flat;
}

} // namespace

qreal screenDensity()
{
    return qGuiApp ? qMax<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

QString onePixelPath(const QString &path)
{
    const qsizetype name = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype at = dot >= name ? dot : path.size();
    return path.left(at) + QLatin1String(OnePixelSuffix) + path.mid(at);
}

QString densePath(const QString &onePixelPath)
{
    const qsizetype name = onePixelPath.lastIndexOf(u'/') + 1;
    const qsizetype dot = onePixelPath.lastIndexOf(u'.');
    const qsizetype at = dot >= name ? dot : onePixelPath.size();
    const QLatin1String suffix(OnePixelSuffix);
    if (at - name <= suffix.size() || !QStringView(onePixelPath)
                                           .sliced(at - suffix.size(), suffix.size())
                                           .startsWith(suffix, Qt::CaseInsensitive))
        return QString();
    return onePixelPath.left(at - suffix.size()) + onePixelPath.mid(at);
}

QString sourceDigest(const QByteArray &denseFile)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(denseFile, QCryptographicHash::Md5).toHex());
}

QList<NamedCell> namedCells(const QImage &image)
{
    QList<NamedCell> cells;
    const QString text = image.text(QLatin1String(CellsKey));
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u',');
        if (fields.size() < 5)
            continue;
        int v[4];
        bool ok = true;
        for (int i = 0; i < 4 && ok; ++i)
            v[i] = fields[i].trimmed().toInt(&ok);
        // a cell of no area, or one far off any picture, names nothing
        if (!ok || v[2] <= 0 || v[3] <= 0 || v[0] < 0 || v[1] < 0 || v[0] > MaxSide ||
            v[1] > MaxSide || v[2] > MaxSide || v[3] > MaxSide)
            continue;
        const QString name = fields.mid(4).join(u',').trimmed();
        if (!name.isEmpty())
            cells.append({QRect(v[0], v[1], v[2], v[3]), name});
    }
    return cells;
}

QString cellsText(const QList<NamedCell> &cells)
{
    QStringList lines;
    for (const NamedCell &c : cells)
        lines << QStringLiteral("%1,%2,%3,%4,%5")
                     .arg(c.rect.x())
                     .arg(c.rect.y())
                     .arg(c.rect.width())
                     .arg(c.rect.height())
                     .arg(c.name);
    return lines.join(u'\n');
}

QImage atDensity(const QImage &image, qreal density)
{
    const QSizeF points = image.deviceIndependentSize();
    const QSize pixels(qMax(1, qRound(points.width() * density)),
                       qMax(1, qRound(points.height() * density)));
    QImage fitted = image.size() == pixels
                        ? image
                        : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(density);
    return fitted;
}

QString onePixelTrouble(const QByteArray &flatFile, const QByteArray &denseFile)
{
    QBuffer denseBuffer;
    denseBuffer.setData(denseFile);
    denseBuffer.open(QIODevice::ReadOnly);
    const Head dense = headOf(&denseBuffer);
    if (dense.density == 0)
        return QStringLiteral("它所在的图片没有标明更高的像素密度");
    QBuffer flatBuffer;
    flatBuffer.setData(flatFile);
    flatBuffer.open(QIODevice::ReadOnly);
    QString error;
    const QImage flat = decodeAt(&flatBuffer, 1.0, &error, true);
    if (flat.isNull())
        return error;
    if (!madeFrom(flat, dense, sourceDigest(denseFile)))
        return QStringLiteral("不是由它所在的图片缩小而来");
    return QString();
}

QImage onePixelPicture(const QImage &dense, const QByteArray &denseFile)
{
    QImage flat = atDensity(dense, 1.0);
    flat.setText(QLatin1String(DensityKey), QStringLiteral("1"));
    flat.setText(QLatin1String(SourceKey), sourceDigest(denseFile));
    return flat;
}

QImage decode(QIODevice *device, QString *error, bool autoTransform)
{
    return decodeAt(device, screenDensity(), error, autoTransform);
}

QImage decodeWhole(const QByteArray &bytes, QString *error)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImage image;
    bool cut = false;
    {
        const DecoderReport report;
        image = decode(&buffer, error, false);
        cut = report.cut();
    }
    if (image.isNull())
        return image;
    QBuffer again(&data);
    again.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&again);
    QString why = cutPicture();
    if (cut || !endsWhereMarked(bytes, format, &why)) {
        if (error)
            *error = why;
        return QImage();
    }
    return image;
}

QImage read(const QString &path, QString *error, bool autoTransform)
{
    return readFor(screenDensity(), path, error, autoTransform);
}

namespace {

QImage readOpenedFor(qreal screen, QFile &file, const QString &path, QString *error,
                     bool autoTransform)
{
    // As Qt takes a "@2x" file above a ratio of 1: the one-pixel picture
    // only where a point is one pixel, the larger one fitted anywhere else.
    if (screen <= 1.0) {
        const QImage flat = onePixelBeside(file, path, autoTransform);
        if (!flat.isNull())
            return flat;
        if (!file.seek(0)) {
            if (error)
                *error = file.errorString();
            return QImage();
        }
    }
    return decodeAt(&file, screen, error, autoTransform);
}

} // namespace

QImage readFor(qreal screen, const QString &path, QString *error, bool autoTransform)
{
    QFile file;
    if (!safefile::openForReading(file, path, filelimits::Kind::Picture, error))
        return QImage();
    return readOpenedFor(screen, file, path, error, autoTransform);
}

QImage readOpened(QFile &file, const QString &path, QString *error, bool autoTransform)
{
    return readOpenedFor(screenDensity(), file, path, error, autoTransform);
}

} // namespace picturefile
