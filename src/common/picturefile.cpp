#include "picturefile.h"

#include "safefile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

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

} // namespace

qreal screenDensity()
{
    return qGuiApp ? qMax<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

QImage decode(QIODevice *device, QString *error, bool autoTransform)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(autoTransform);
    // The header is read first: a picture claiming a size beyond anything
    // shown would take its memory before a single pixel is checked.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide)) {
        if (error)
            *error = QStringLiteral("图片大小 %1×%2 超出了能显示的范围")
                         .arg(size.width())
                         .arg(size.height());
        return QImage();
    }
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("图片已损坏或格式无法识别（%1）").arg(reader.errorString());
        return image;
    }
    return fitDensity(image);
}

QImage read(const QString &path, QString *error, bool autoTransform)
{
    QFile file;
    if (!safefile::openForReading(file, path, error))
        return QImage();
    return decode(&file, error, autoTransform);
}

} // namespace picturefile
