#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// Pictures as the bytes of their files, for tests that write a bank's
// pictures.
namespace picturebytes {

// image as a file of that format holds it.
QByteArray encoded(const QImage &image, const char *format = "PNG");

// A picture of pixels, all of one colour, at two pixels per point: its
// density named in the file as the bank names it.
QByteArray dense(const QColor &colour, QSize pixels = QSize(40, 20));

} // namespace picturebytes
