/*
 * Encodes pictures to file bytes in memory; dense builds a picture of one colour and encodes it
 * through encoded.
 */
#include "picturebytes.h"

#include "common/picturefile.h"

#include <QBuffer>

namespace picturebytes {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray dense(const QColor &colour, QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(colour);
    // Marks two pixels per point under the bank's own key.
    image.setText(QLatin1String(picturefile::DensityKey), QStringLiteral("2"));
    return encoded(image);
}

} // namespace picturebytes
