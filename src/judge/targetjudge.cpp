/*
 * Judges pointer events on the step's target Label1 and second target Label4 against the current
 * record, ending or advancing the step through JudgeHost. Free functions hold the rules that need
 * no state, while Label4Judge keeps the band's press point and whether a drag is under way between
 * mouseDown, mouseMove and mouseUp, so for one gesture these arrive in that order. Several
 * handlers read host.record() again after calls that can advance the step, so the later checks see
 * the step that is then current.
 */
#include "targetjudge.h"

#include "menufile.h"
#include "picturejudge.h"
#include "textjudge.h"

#include "common/appstate.h"
#include "common/textrules.h"
#include "engine/steprecord.h"

#include <algorithm>
#include <cmath>

using namespace textrules;

namespace judge {

namespace {

// The band shrinks to this fixed size on press and on release, whatever the scale.
constexpr double BandSize = 15.0; // twips, not scaled

bool codeBegins(const QString &record, const char *text)
{
    return StepRecord(record).actionCode().startsWith(QLatin1String(text));
}

} // namespace

void label1DblClick(JudgeHost &host)
{
    const QString rec = host.record();
    if (actionCode(rec) == QLatin1String("0002"))
        endStepBy(host, StepRecord(rec).targetJump());
}

PointerChoice label1PointerFor(const QString &codeBefore, const QString &recordNow)
{
    const QString three = codeBefore.left(3);
    // Band and drag steps ("004", "005") get the default pointer, judged by the code read before
    // the hover could advance.
    if (three == QLatin1String("004") || three == QLatin1String("005"))
        return {};
    return StepRecord(recordNow).pointer();
}

void label1MouseMove(JudgeHost &host)
{
    const QString code = actionCode(host.record());
    // Hovering a "0030" step advances it; the pointer is then chosen by the old code and the new
    // record.
    if (code == QLatin1String("0030"))
        host.doNext();
    host.setLabel1Pointer(label1PointerFor(code, host.record()));
}

void label1MouseUp(JudgeHost &host, int button, int shift)
{
    const QString first = host.record();
    // One jump character serves the whole release.
    const QString jump = StepRecord(first).targetJump();

    bool menuShown = false;
    // An "R" menu reference takes the step code from the menu file, and a right click on codes
    // 3000..6999 shows the context menu at once.
    if (StepRecord(first).menuRef().startsWith(u'R')) {
        const int code = menufile::menuCode(first);
        host.setStepCode(code);
        if (code >= 3000 && code <= 6999 && button == 2) {
            host.setMenuGroup(menufile::groupDigit(code));
            // The menu is modal; once it has closed go on only on the window
            // and the step it was opened on.
            const quint64 serial = host.stepSerial();
            // If the menu was not shown, or the step changed while it was open, the release ends
            // here.
            if (!host.showContextMenu() || host.stepSerial() != serial)
                return;
            menuShown = true;
        }
    }

    const QString rec = host.record();
    const int code = actionNumber(rec);
    host.setStepCode(code);

    // Codes 6001..6999 fall outside this range and reach targetClickJump.
    if (code >= 3000 && code <= 6000) {
        // The same menu is not shown a second time for one release.
        if (button == 2 && !menuShown) {
            host.setMenuGroup(menufile::groupDigit(code));
            host.showContextMenu();
        }
    } else if (code == 22 || code == 26 || code == 28) {
        // Codes 22, 26 and 28 advance only on a left click once Text1 matches the expected text.
        if (button == 1 && textjudge::expectedTextMatch(host.text1(), host.expectedText()))
            host.doNext();
    } else {
        endStepBy(host, targetClickJump(code, jump, button, shift));
    }
}

QString targetClickJump(int code, const QString &jump, int button, int shift)
{
    // The last two digits name the button and the hundreds digit the shift state: 9102 wants
    // button 2 with shift 1.
    if (code >= 9000 && code <= 9999)
        return button == code % 100 && shift == (code % 1000) / 100 ? jump : QString();
    if (code == 3)
        return button == 2 ? jump : QString();
    if ((code >= 3000 && code <= 6000) || code == 22 || code == 26 || code == 28)
        return QString();
    if (code == 1)
        return button == 1 && shift == 0 ? jump : QString();
    // Any other code ends with the jump unless the jump is "0" or the code is 2, which
    // label1DblClick handles.
    return jump != QLatin1String("0") && code != 2 ? jump : QString();
}

bool label4PressAdvances(const QString &record, int button)
{
    const StepRecord rec(record);
    return button == 1 && !rec.secondTargetMark() && rec.secondJump() == QLatin1String("0") &&
           rec.actionCode() != QLatin1String("0028");
}

bool bandCodeMatches(const QString &record, int shift)
{
    return codeBegins(record, "004") && StepRecord(record).dragShift() == shift;
}

bool dragCodeMatches(const QString &record, int shift)
{
    // Both rules accept "004", so a band step with matching shift also starts a drag.
    return (codeBegins(record, "004") || codeBegins(record, "005")) &&
           StepRecord(record).dragShift() == shift;
}

PointerChoice label4DragPointer(const QString &record)
{
    // While dragging, a field that names no standard pointer is a cursor file.
    PointerChoice p = StepRecord(record).pointer();
    if (p.kind != PointerChoice::Standard) {
        p.kind = PointerChoice::Custom;
        // The cursor file is named by the last two characters of the pointer field.
        p.cursorName = Right(StepRecord(record).pointerField(), 2);
    }
    return p;
}

QString extraPictureId(const QString &record)
{
    const QString id = StepRecord(record).popupPictureId();
    // "000000" and ids starting with "H" mean no extra picture.
    if (id == QLatin1String("000000") || id.startsWith(u'H'))
        return QString();
    return id;
}

bool insideRect(const TwipsRect &r, double x, double y)
{
    const float px = float(x);
    const float py = float(y);
    const float left = float(r.left);
    const float top = float(r.top);
    return left <= px && px <= left + float(r.width) && top <= py && py <= top + float(r.height);
}

QPointF fitPanelAtPointer(double left, double top, double width, double height)
{
    const Settings &cfg = app().cfg;
    // Unlike fitPanelRight this uses >=, and the bottom goes to 8925 design twips: at scale 1, top
    // 8500 with height 600 becomes 8325.
    if (float(left + width) >= float(15360 * cfg.ScaleX))
        left = 15300 * cfg.ScaleX - width;
    if (float(top + height) >= float(9000 * cfg.ScaleY))
        top = 8925 * cfg.ScaleY - height;
    return {left, top};
}

void Label4Judge::mouseDown(JudgeHost &host, int button, int shift, double x, double y)
{
    const QString rec = host.record();
    // An advancing press returns before any band or drag can start.
    if (label4PressAdvances(rec, button)) {
        host.doNext();
        return;
    }
    if (bandCodeMatches(rec, shift)) {
        TwipsRect band = host.bandRect();
        band.width = BandSize;
        band.height = BandSize;
        host.setBandRect(band);
        host.setBandVisible(true);
        const TwipsRect l4 = host.label4Rect();
        // The press point is Label4's corner plus the offset, rounded half to even, in the same
        // frame as the pointer in mouseMove.
        m_bandStartX = int(roundHalfEven(l4.left + x));
        m_bandStartY = int(roundHalfEven(l4.top + y));
    }
    // The flag lets mouseMove and mouseUp tell a drag apart from a plain hover.
    if (dragCodeMatches(rec, shift))
        m_dragActive = true;
}

void Label4Judge::mouseMove(JudgeHost &host, int /*button*/, int shift, double x, double y)
{
    const QString rec = host.record();
    const TwipsRect l4 = host.label4Rect();
    const double px = l4.left + x;
    const double py = l4.top + y;
    if (bandCodeMatches(rec, shift)) {
        // A band that was hidden by a release is not redrawn by later moves.
        if (!host.bandVisible())
            return;
        // The band spans the press point and the pointer whichever way the
        // pointer went: dragged up or to the left it lies above or left of
        // the press point, not mirrored below and to the right of it.
        host.setBandRect({std::min(double(m_bandStartX), px), std::min(double(m_bandStartY), py),
                          std::fabs(px - m_bandStartX), std::fabs(py - m_bandStartY)});
    }
    // The drag pointer appears only after mouseDown has started a drag.
    if (dragCodeMatches(rec, shift) && m_dragActive)
        host.setLabel4Pointer(label4DragPointer(rec));
    // Every move also opens the "H20" hover pop-ups at Label4's corner.
    openHoverPopups(host, l4.left, l4.top);
}

void Label4Judge::mouseUp(JudgeHost &host, int button, int shift, double x, double y)
{
    const TwipsRect l4 = host.label4Rect();
    const double px = l4.left + x;
    const double py = l4.top + y;

    // "H21" with the left button and "H24" with any button open the panel under Label4; "H23" with
    // the right button opens it at the pointer.
    for (int slot = 1; slot <= 4; ++slot) {
        const QString d = host.expectedHit(slot);
        const QString three = d.left(3);
        const bool under =
            (three == QLatin1String("H21") && button == 1) || three == QLatin1String("H24");
        const bool atPointer = three == QLatin1String("H23") && button == 2;
        if (!under && !atPointer)
            continue;
        const QString extra = extraPictureId(host.record());
        if (extra.isEmpty())
            host.hideExtraPicture();
        else
            host.showExtraPicture(extra);
        host.setToolId(ValInt(Mid(d, 2, 4)));
        if (under)
            host.openPopupPanel(Mid(d, 2, 4), l4.left, l4.top + l4.height, false);
        else
            host.openPopupPanel(Mid(d, 2, 4), px, py, true);
        // Whichever click opened it, guided mode frames the item to pick.
        host.startHintFrames();
    }

    // The record is read after the pop-up loop, so the rules below judge the step as it is now.
    const QString rec = host.record();
    const QString dragJump = StepRecord(rec).dragJump();

    // The band shrinks back before the test, and a visible band released inside Label1 advances
    // the step.
    if (bandCodeMatches(rec, shift)) {
        TwipsRect band = host.bandRect();
        band.width = BandSize;
        band.height = BandSize;
        host.setBandRect(band);
        if (host.bandVisible() && insideRect(host.label1Rect(), px, py)) {
            host.doNext();
            return;
        }
    }
    // Any release that did not advance by the band hides it.
    host.setBandVisible(false);

    if (dragCodeMatches(rec, shift)) {
        m_dragActive = false;
        // A drag ends the step only if its pointer was set during the moves and the release lies
        // inside Label1.
        if (!host.label4Pointer().isDefault() && insideRect(host.label1Rect(), px, py)) {
            endStepBy(host, dragJump);
            return;
        }
    }
    // Label4's pointer is reset after any release that a drag did not end.
    host.setLabel4Pointer({});

    // A "0028" step advances on release once Text1 matches the expected text.
    if (actionCode(rec) == QLatin1String("0028") &&
        textjudge::expectedTextMatch(host.text1(), host.expectedText())) {
        host.doNext();
        return;
    }

    // Otherwise a second jump other than "0" ends the step.
    const QString jump = StepRecord(rec).secondJump();
    if (jump != QLatin1String("0"))
        endStepBy(host, jump);
}

} // namespace judge
