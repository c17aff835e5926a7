#pragma once

#include "judgehost.h"

// The step's target hot spot Label1 and the second target Label4: clicks,
// double-clicks, right-clicks with their context menus, hovers, the click
// that confirms a typed text, the rubber band, drags and the pop-up panels
// opened from Label4.
namespace judge {

// Label1 double-click: a "0002" step ends by the jump of column 71.
void label1DblClick(JudgeHost &host);

// Label1 pointer movement: a "0030" step advances; then Label1's pointer is
// set from the record current now (default on drag steps).
void label1MouseMove(JudgeHost &host);

// The pointer Label1 gets over a movement: `codeBefore` is the action code
// read before the hover could advance, `recordNow` the record after it.
PointerChoice label1PointerFor(const QString &codeBefore, const QString &recordNow);

// Label1 release: mouse-button codes, right-clicks, context menus, the click
// after typing and the general jump of column 71.
void label1MouseUp(JudgeHost &host, int button, int shift);

// The jump character a release on Label1 ends a step with by its action code
// (number `code`) and the target's jump character: a mouse-button code
// wants its button and keys, "0003" the right button, "0001" a plain left
// click, any other code but "0002" (a double-click) takes any release while
// the target has a jump. Empty when the release ends nothing this way (the
// context-menu codes and the click after typing are judged apart).
QString targetClickJump(int code, const QString &jump, int button, int shift);

// Rules of the second target.
bool label4PressAdvances(const QString &record, int button);
bool bandCodeMatches(const QString &record, int shift);
bool dragCodeMatches(const QString &record, int shift);
// The pointer a drag shows on Label4: "S" a standard pointer, any other
// first character a cursor file.
PointerChoice label4DragPointer(const QString &record);
// The id of the picture shown beside a pop-up panel, empty when none.
QString extraPictureId(const QString &record);
// Edges count as inside; sums in single precision.
bool insideRect(const TwipsRect &r, double x, double y);
// A panel opened at the pointer is kept inside the window; returns the new
// Left and Top (real twips).
QPointF fitPanelAtPointer(double left, double top, double width, double height);

// The second target keeps the press point of a band and whether a drag is
// under way between its events.
class Label4Judge
{
public:
    // x, y: twips relative to Label4's top-left corner.
    void mouseDown(JudgeHost &host, int button, int shift, double x, double y);
    void mouseMove(JudgeHost &host, int button, int shift, double x, double y);
    void mouseUp(JudgeHost &host, int button, int shift, double x, double y);

    int bandStartX() const { return m_bandStartX; }
    int bandStartY() const { return m_bandStartY; }
    bool dragActive() const { return m_dragActive; }

private:
    int m_bandStartX = 0;
    int m_bandStartY = 0;
    bool m_dragActive = false;
};

} // namespace judge
