#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

// Pictures of the question bank and the skin hide their format behind the
// ".mxy" extension: the reader decides from the content.
namespace skin {

// The picture at path (case-insensitive, "\" a separator); a null image when
// the file is missing or no readable picture.
QImage loadPicture(const QString &path);

// DataDir + name + ".mxy".
QString skinPath(const QString &name);
QImage skinPicture(const QString &name);

// A picture of a size in points to draw on at density pixels per point
// (the painter draws in points); transparent where the format has alpha.
QImage canvas(QSize points, qreal density,
              QImage::Format format = QImage::Format_ARGB32_Premultiplied);

} // namespace skin

// An image control: shows its picture at the picture's own size.
class SkinImage : public QLabel
{
    Q_OBJECT
public:
    explicit SkinImage(QWidget *parent = nullptr);
    void setPicture(const QImage &picture);
    QImage Picture() const { return m_picture; }
    // Loads the picture at path; a missing or broken file keeps the old one
    // and returns false.
    bool loadPicture(const QString &path);

private:
    QImage m_picture;
};
