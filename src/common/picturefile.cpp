#include "picturefile.h"

#include "safefile.h"

#include <QFile>
#include <QImageReader>

namespace picturefile {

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
    if (image.isNull() && error)
        *error = QStringLiteral("图片已损坏或格式无法识别（%1）").arg(reader.errorString());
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
