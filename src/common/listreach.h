#pragma once

#include <QPoint>

class QListWidget;
class QWidget;

// How a candidate's hand reaches a row of a list: on the row itself when it
// stands in view, else on the scroll bar's arrow that brings it nearer, a
// row a click.
namespace listreach {

enum class Way {
    OnRow,      // the row is in view (or the list cannot scroll to it)
    ArrowDown,  // the row is below the view: the lower arrow
    ArrowUp,    // the row is above the view: the upper arrow
};

struct Reach
{
    Way way = Way::OnRow;
    const QWidget *in = nullptr; // the widget the point is in: the list's
                                 // view or its scroll bar
    QPoint at;                   // where to click, in that widget
};

// For row of list as the list stands now (laid out, scrolled). On a row
// partly in view, the middle of its part in view.
Reach reachRow(const QListWidget *list, int row);

} // namespace listreach
