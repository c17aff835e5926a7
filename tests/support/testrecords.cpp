#include "testrecords.h"

#include <QImage>

QString makeRecord(std::initializer_list<std::pair<int, QString>> fields)
{
    QString line(214, u'0');
    for (const auto &[column, text] : fields)
        line.replace(column - 1, text.size(), text);
    return line;
}

bool writePng(const QString &path, QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path, "PNG");
}
