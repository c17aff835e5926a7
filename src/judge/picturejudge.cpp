/*
 * Turns pointer events on the overlay pictures into step outcomes: a picture click jumps by the
 * record's jump for that picture, a drag code (8001..8009 except 8005) moves Image5 along one or
 * both axes, and a release compares the dragged position with a target. DragState carries Left and
 * Top between dragMove, dragLetGo and dragRelease, so the caller feeds moves first and calls
 * dragRelease last with the same state. Hover over Image6 opens each "H20" descriptor's pop-up
 * through the host, and ResetPoint keeps the point of the last reset between calls.
 */
#include "picturejudge.h"

#include "common/appstate.h"
#include "common/textrules.h"
#include "engine/steprecord.h"

#include <cmath>

using namespace textrules;

namespace judge {

void pictureClick(JudgeHost &host, int image)
{
    // The jump is read from the current record on each click, and only its first character is
    // passed to goStep.
    const QString jump = StepRecord(host.record()).imageJump(image);
    // GoStep with "0" changes nothing.
    if (!jump.isEmpty() && jump != QLatin1String("0"))
        host.goStep(jump.at(0));
}

bool isDragCode(int stepCode)
{
    // 8005 lies inside the range but is no drag code, and dragDirection, dragMove and dragRelease
    // each leave it alone too.
    return stepCode >= 8001 && stepCode <= 8009 && stepCode != 8005;
}

QPoint dragDirection(int stepCode)
{
    // Codes 8001..8004 move one axis and 8006..8009 move both; for example 8007 gives (1, 1),
    // right and down.
    switch (stepCode) {
    case 8001:
        return {-1, 0};
    case 8002:
        return {1, 0};
    case 8003:
        return {0, -1};
    case 8004:
        return {0, 1};
    case 8006:
        return {-1, 1};
    case 8007:
        return {1, 1};
    case 8008:
        return {-1, -1};
    case 8009:
        return {1, -1};
    default:
        return {0, 0};
    }
}

bool dragMove(int stepCode, int button, double x, double y, DragState &state)
{
    // Only button value 1 moves the picture; any other value returns false with the state
    // untouched.
    if (button != 1)
        return false;
    const bool alongX = stepCode == 8001 || stepCode == 8002;
    const bool alongY = stepCode == 8003 || stepCode == 8004;
    const bool both = stepCode >= 8006 && stepCode <= 8009;
    if (!alongX && !alongY && !both)
        return false;
    if (alongX || both)
        state.left = int(roundHalfEven(state.left + x / 2));
    if (alongY || both)
        state.top = int(roundHalfEven(state.top + y / 2));
    return true;
}

void dragLetGo(int stepCode, double x, double y, DragState &state)
{
    // Only whether an axis is nonzero matters here; the full offset is added, so Left 100 with x 7
    // becomes 107.
    const QPoint way = dragDirection(stepCode);
    if (way.x())
        state.left = int(roundHalfEven(state.left + x));
    if (way.y())
        state.top = int(roundHalfEven(state.top + y));
}

DragRelease dragRelease(int stepCode, const DragState &state, double tx, double ty,
                        double startLeft, double startTop)
{
    DragRelease r;
    // A non-drag code returns judged false with a zero position.
    if (!isDragCode(stepCode))
        return r;
    r.judged = true;
    const double l = state.left;
    const double t = state.top;
    // Each code compares with the target in its own direction: moving left (8001) is reached once
    // Left is at or left of tx.
    switch (stepCode) {
    case 8001:
        r.reached = l <= tx;
        break;
    case 8002:
        r.reached = l >= tx;
        break;
    case 8003:
        r.reached = t <= ty;
        break;
    case 8004:
        r.reached = t >= ty;
        break;
    case 8006:
        r.reached = t >= ty && l <= tx;
        break;
    case 8007:
        r.reached = t >= ty && l >= tx;
        break;
    case 8008:
        r.reached = t <= ty && l <= tx;
        break;
    case 8009:
        r.reached = t <= ty && l >= tx;
        break;
    }
    // Example: 8002 with Left 500 and tx 480 is reached, so Left snaps to 480; with Left 400 it
    // goes back to startLeft.
    const bool moveX = stepCode != 8003 && stepCode != 8004;
    const bool moveY = stepCode != 8001 && stepCode != 8002;
    // An axis the code does not move keeps the picture's current place.
    r.left = moveX ? (r.reached ? tx : startLeft) : l;
    r.top = moveY ? (r.reached ? ty : startTop) : t;
    return r;
}

void openHoverPopups(JudgeHost &host, double left, double top)
{
    // Mid(d, 2, 4) of each "H20" slot gives both the tool id and the panel name passed to the
    // host.
    for (int slot = 1; slot <= 4; ++slot) {
        const QString d = host.expectedHit(slot);
        if (!d.startsWith(QLatin1String("H20")))
            continue;
        host.hideExtraPicture();
        host.setToolId(ValInt(Mid(d, 2, 4)));
        host.openPopupPanel(Mid(d, 2, 4), left, top, false);
        host.startHintFrames();
    }
}

void image6MouseMove(JudgeHost &host, double image6Left, double image6Top)
{
    openHoverPopups(host, image6Left, image6Top);
}

bool ResetPoint::test(double x, double y)
{
    const Settings &cfg = app().cfg;
    const double dx = std::fabs(x - m_x);
    const double dy = std::fabs(y - m_y);
    // The two axes are tested apart, each against 3000 design twips scaled to real twips: with
    // ScaleX 1.5 the pointer must move more than 4500 along x.
    if (dx > 3000 * cfg.ScaleX || dy > 3000 * cfg.ScaleY) {
        // The pointer becomes the new reset point, so the next test measures from here; without a
        // reset the point stays.
        m_x = int(roundHalfEven(x));
        m_y = int(roundHalfEven(y));
        return true;
    }
    return false;
}

} // namespace judge
