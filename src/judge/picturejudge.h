#pragma once

#include "judgehost.h"

#include <QPoint>

// The overlay pictures as answer targets: a click jumps by the picture's
// jump column, Image5 is dragged onto a target position, Image6 opens the
// pop-up panel of an "H20" descriptor; and the pointer-leave resets that
// close open drop-downs when the pointer travels over the screen.
namespace judge {

// Click on Image1..Image6: jump with the picture's jump character.
void pictureClick(JudgeHost &host, int image);

// The drag of Image5. Positions are real twips.
struct DragState
{
    int left = 0; // DragLeft
    int top = 0;  // DragTop
};

// Whether a code is one of the drag codes (8001..8004, 8006..8009).
bool isDragCode(int stepCode);
// The way a drag code moves the picture along each axis: -1 left or up, +1
// right or down, 0 an axis the drag leaves alone (both 0 for no drag code).
QPoint dragDirection(int stepCode);
// Image5 follows the pointer: x, y relative to the picture's corner. Returns
// false when this move does not move the picture (not the left button alone,
// not a drag code); otherwise `state` holds the new Left and Top.
bool dragMove(int stepCode, int button, double x, double y, DragState &state);
// Letting go of Image5 after it has moved: its corner comes under the
// pointer (x, y relative to the corner) along each axis the code moves, so
// that a drop is judged where it is made, however few moves led there (each
// move only halves the way). Any other code leaves `state` alone.
void dragLetGo(int stepCode, double x, double y, DragState &state);

struct DragRelease
{
    bool judged = false;  // the code is a drag code
    bool reached = false; // at or beyond the target: snap and advance
    double left = 0;      // where the picture goes (target or start)
    double top = 0;
};
// tx, ty, startLeft, startTop in real twips.
DragRelease dragRelease(int stepCode, const DragState &state, double tx, double ty,
                        double startLeft, double startTop);

// Pointing at Image6 or Label4: every "H20" descriptor of the step opens its
// pop-up panel with its top-left corner at (left, top); the last one stays.
void openHoverPopups(JudgeHost &host, double left, double top);

// Image6 movement: the hover pop-ups open at Image6.
void image6MouseMove(JudgeHost &host, double image6Left, double image6Top);

// The distance test of the screen picture and Image1/Image2: a reset happens
// when the pointer has travelled more than 3000 design twips from the point
// of the last such reset.
class ResetPoint
{
public:
    // True when the panels are to be closed now; the point is then moved.
    bool test(double x, double y);
    int x() const { return m_x; }
    int y() const { return m_y; }

private:
    int m_x = 0;
    int m_y = 0;
};

} // namespace judge
