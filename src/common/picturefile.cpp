#include "picturefile.h"

#include "safefile.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>

namespace picturefile {

namespace {

// Sets the device pixel ratio a picture's file names, and brings a picture
// of more pixels than the screen shows down to the screen's density once,
// smoothly, rather than by every paint.
QImage fitDensity(QImage image)
{
    bool ok = false;
    const double density = image.text(QLatin1String(DensityKey)).toDouble(&ok);
    if (!ok || !(density > 1.0) || density > 8.0)
        return image;
    image.setDevicePixelRatio(density);
    const qreal screen = screenDensity();
    if (screen >= density)
        return image;
    const QSizeF points = image.deviceIndependentSize();
    const QSize pixels(qMax(1, qRound(points.width() * screen)),
                       qMax(1, qRound(points.height() * screen)));
    QImage fitted = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(screen);
    return fitted;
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

// True when the bytes end where their format says a whole picture ends,
// for the formats whose decoders take a cut picture without a word.
bool endsWhereMarked(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "gif") {
        // The trailer byte closes every GIF.
        return bytes.endsWith('\x3B');
    }
    if (format == "bmp" && bytes.size() >= 6) {
        // The file header gives the size of the whole file (0 when its
        // writer left it out).
        const quint32 size = littleEndian32(bytes, 2);
        return size == 0 || quint64(bytes.size()) >= size;
    }
    return true;
}

} // namespace

qreal screenDensity()
{
    return qGuiApp ? qMax<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

QImage decode(QIODevice *device, QString *error, bool autoTransform)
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
    return fitDensity(image);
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
    if (cut || !endsWhereMarked(bytes, format)) {
        if (error)
            *error = QStringLiteral("图片不完整（文件在图片结束之前就结束了）");
        return QImage();
    }
    return image;
}

QImage read(const QString &path, QString *error, bool autoTransform)
{
    QFile file;
    if (!safefile::openForReading(file, path, filelimits::Kind::Picture, error))
        return QImage();
    return decode(&file, error, autoTransform);
}

} // namespace picturefile
