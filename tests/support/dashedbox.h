#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The dashed box a picture-drag step asks the picture to be laid on, found
// where the step's screen picture draws it (by its line's grey), not from
// the numbers the step's target was computed from.
namespace dashedbox {

// Every rectangle of `size` design pixels whose four edges `picture` draws
// in the dashed line's grey, for at least half of their length (a dashed
// line leaves a third blank); `perDesign` picture pixels make a design
// pixel.
QList<QRect> dashedBoxes(const QImage &picture, QSize size, double perDesign);

// The one dashed box of the dragged picture's size that lies the drag's
// way from where the picture starts (`start`, design pixels): `way` as
// judge::dragDirection gives it. A null rectangle, and why, when the
// picture shows none or several.
QRect dropBox(const QImage &picture, const QRect &start, QPoint way, double perDesign,
              QString *why);

} // namespace dashedbox
