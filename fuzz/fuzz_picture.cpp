// Screen, skin and panel pictures: the format is decided by the content,
// whatever the name says.
#include "common/picturefile.h"
#include "engine/steprecord.h"

#include "fuzzsupport.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    QByteArray input = fuzz::bytes(data, size);
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    QString why;
    const QImage image = picturefile::decode(&buffer, &why);
    if (image.isNull() == why.isEmpty())
        abort();
    if (image.width() > picturefile::MaxSide || image.height() > picturefile::MaxSide)
        abort();
    const QImage fromFile =
        steps::loadPicture(fuzz::writeFile(QStringLiteral("300000.mxy"), input));
    if (fromFile.size() != image.size())
        abort();
    // A picture taken as whole is one the program shows, at that size.
    why.clear();
    const QImage whole = picturefile::decodeWhole(input, &why);
    if (!whole.isNull() && whole.size() != fromFile.size())
        abort();
    if (whole.isNull() == why.isEmpty())
        abort();
    return 0;
}
