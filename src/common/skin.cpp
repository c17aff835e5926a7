/*
 * Loads skin and question-bank pictures by resolving the path through datapath and reading it with
 * picturefile, and builds transparent canvases at a given pixel density. SkinImage remembers the
 * image it shows so that Picture() returns it, and loadPicture replaces it only when reading
 * yields a non-null image.
 */
#include "common/skin.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/picturefile.h"

#include <QPixmap>

namespace skin {

QImage loadPicture(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    return picturefile::read(datapath::resolve(path));
}

QString skinPath(const QString &name)
{
    return app().cfg.DataDir + name + QStringLiteral(".mxy");
}

QImage skinPicture(const QString &name)
{
    return loadPicture(skinPath(name));
}

QImage canvas(QSize points, qreal density, QImage::Format format)
{
    // Rounded to whole pixels and at least one each way: 100×50 points at density 1.5 give 150×75
    // pixels, and a zero width gives 1.
    QImage image(qMax(1, qRound(points.width() * density)),
                 qMax(1, qRound(points.height() * density)), format);
    image.setDevicePixelRatio(density);
    image.fill(Qt::transparent);
    return image;
}

} // namespace skin

SkinImage::SkinImage(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void SkinImage::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (picture.isNull()) {
        clear();
        resize(0, 0);
    } else {
        setPixmap(QPixmap::fromImage(picture));
        resize(picture.deviceIndependentSize().toSize());
    }
}

bool SkinImage::loadPicture(const QString &path)
{
    const QImage picture = skin::loadPicture(path);
    if (picture.isNull())
        return false;
    setPicture(picture);
    return true;
}
