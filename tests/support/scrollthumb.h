#pragma once

#include <QString>

class QImage;
class QScrollBar;

// Where a scroll bar draws its thumb, read from its picture as a candidate
// sees it: along the middle of the track between the two arrows, the one
// run of rows drawn clearly darker than the track's lightest row. In pixels
// along the bar's length; found is false when there is no such run or more
// than one.
struct DrawnThumb
{
    bool found = false;
    int top = 0;
    int bottom = 0;
    int trackTop = 0;
    int trackBottom = 0;
};
DrawnThumb drawnThumb(QScrollBar *bar);
// The same, read down column x of a picture from trackTop to trackBottom
// (pixels of the picture).
DrawnThumb drawnThumb(const QImage &image, int x, int trackTop, int trackBottom);
// Empty when bar draws its thumb where the view stands: at the top of the
// track at the bar's least value, at the bottom at its greatest; else what
// was drawn instead. Leaves the bar at its greatest value.
QString thumbFollowsTheView(QScrollBar *bar);
