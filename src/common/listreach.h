#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStyle>

class QListWidget;
class QScrollBar;
class QWidget;

// How a candidate's hand reaches a row of a list: on the row itself when it
// stands in view, else on the scroll bar's arrow that brings it nearer, a
// row a click, until the row is in view or the clicks lead nowhere.
namespace listreach {

enum class Way {
    OnRow,      // the row is in view (or the list cannot scroll nearer to it)
    ArrowDown,  // the row is below the view: the lower arrow
    ArrowUp,    // the row is above the view: the upper arrow
    OutOfReach, // the arrows brought the list back to where it stood before,
                // or took as many clicks as the list has rows: no more clicks
};

struct Reach
{
    Way way = Way::OnRow;
    const QWidget *in = nullptr; // the widget the point is in: the list's
                                 // view or its scroll bar
    QPoint at;                   // where to click, in that widget
};

// Where bar's style places one of its parts (an arrow, the thumb, the
// groove), in the bar's own pixels, as the bar stands now.
QRect barPart(const QScrollBar *bar, QStyle::SubControl part);

// One hand's way to one row, a click at a time: the demonstration and the
// scripted candidate both ask it where their next click goes, so that the
// two scroll alike and both stop.
//
// A row counts as in view when it lies wholly inside the view; a row taller
// than the view once its top stands at the view's top (it never fits
// whole). An arrow is given while the scroll bar's value is one not seen
// before on this way and fewer clicks than the list has rows were given;
// then OutOfReach, at the row as it stands (the middle of its part in view).
class Approach
{
public:
    // Where the next click goes, for row of list as the list stands now
    // (laid out, scrolled). On a row partly in view, the middle of its part
    // in view.
    Reach next(const QListWidget *list, int row);
    // The arrows given so far on this way.
    int arrowsGiven() const { return int(m_seen.size()); }

private:
    QList<int> m_seen; // the bar's value before each arrow given
};

} // namespace listreach
