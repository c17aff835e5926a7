#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// The context menus a step's screen picture shows open (a right-click's
// menu drawn into the screen, its entries reached through the step's
// targets). The window finds them by their look to light the entry under
// the pointer as its own drop-downs light theirs: the targets stay where
// they are and every entry lights alike, so the light tells nothing of the
// answer.
namespace judge {

// The entry under the pointer of every menu the window draws itself, lit as
// the drop-downs' entries light: filled light orange in a darker frame; and
// the ink of the menus' captions.
inline const QColor LitFill(0xfc, 0xe4, 0xc8);
inline const QColor LitLine(0xf0, 0xa8, 0x5a);
inline const QColor MenuCaption(0x26, 0x26, 0x26);

// The row of the entry at `at` (picture pixels) of a menu drawn on
// `screen`: the menu's width inside its frame, one entry high. Empty where
// no drawn menu's entry lies (its edge, a separator, anything else).
QRect drawnMenuEntryAt(const QImage &screen, QPoint at);

// The picture of `row` of `screen` lit: its ground filled light orange in a
// darker frame, its caption kept.
QImage litDrawnMenuEntry(const QImage &screen, const QRect &row);

// The picture of `cell` of a drawn gallery lit as the editor lights a
// gallery's cell under the pointer: a frame round it, its miniature kept in
// full view. `density` is the picture's pixels to a point; the frame is two
// points wide.
QImage litGalleryCell(const QImage &picture, const QRect &cell, qreal density = 1);

} // namespace judge
