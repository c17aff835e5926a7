#pragma once

#include "common/twips.h"
#include "engine/steprecord.h"

#include <QChar>
#include <QString>

// What the answer judges ask of the simulated window. The judges are written
// against this interface so that their rules and their order of reading the
// step record can be run without widgets; the window implements it with its
// real controls.
namespace judge {

using ::PointerChoice;

// What the judges of keys, ribbon clicks and panel picks ask of a window:
// the step, its advance, and the tool whose panel is open. The demonstration
// lends its own, so that it goes on as the simulated window does.
class StepHost
{
public:
    virtual ~StepHost() = default;

    // The current step record, read afresh on every call.
    virtual QString record() const = 0;
    // ExpectedHits(slot), slot 1..4. By default the descriptors are read from
    // the record (columns 125, 86, 96, 167).
    virtual QString expectedHit(int slot) const;
    // Changes whenever a step is laid out; tells a judge whether the step it
    // started on is still the current one.
    virtual quint64 stepSerial() const = 0;

    virtual void doNext() = 0;
    virtual void goStep(QChar jump) = 0;

    // Ribbon and panel state.
    virtual int toolId() const = 0;
    virtual int openToolIndex() const = 0;
    virtual int popupItem() const = 0;
};

class JudgeHost : public StepHost
{
public:
    virtual void setStepCode(int code) = 0;
    virtual int menuGroup() const = 0;
    virtual void setMenuGroup(int group) = 0;
    // Fills the context menu for the current step and shows it modally at the
    // pointer; the picked item's judge runs inside. Returns true when the
    // window and the step are still those the menu was opened on.
    virtual bool showContextMenu() = 0;

    // Text of Text1, and the step text the record names as the expected
    // answer (empty for line "000").
    virtual QString text1() const = 0;
    virtual QString expectedText() const = 0;

    virtual void setToolId(int id) = 0;

    // Targets in the window's twips.
    virtual TwipsRect label1Rect() const = 0;
    virtual TwipsRect label4Rect() const = 0;

    // The rubber band Shape6.
    virtual bool bandVisible() const = 0;
    virtual void setBandVisible(bool visible) = 0;
    virtual TwipsRect bandRect() const = 0;
    virtual void setBandRect(const TwipsRect &r) = 0;

    virtual void setLabel1Pointer(const PointerChoice &p) = 0;
    virtual PointerChoice label4Pointer() const = 0;
    virtual void setLabel4Pointer(const PointerChoice &p) = 0;

    // Opens the level-1 panel of a pop-up tool (four digits) at left/top,
    // lays out its items; with fitInWindow it is kept inside the window as a
    // panel at the pointer is.
    virtual void openPopupPanel(const QString &tool4, double left, double top,
                                bool fitInWindow) = 0;
    // ImgElse beside a pop-up panel.
    virtual void showExtraPicture(const QString &id) = 0;
    virtual void hideExtraPicture() = 0;
    // Switches TimerDisFK on.
    virtual void startHintFrames() = 0;
};

// Ends the step by a jump character: "0" the next step, another character a
// jump. An empty character (a record too short to reach it) matches nothing.
void endStepBy(StepHost &host, const QString &jump);

// Columns shared by the judges.
QString actionCode(const QString &record); // columns 8-11 as text
int actionNumber(const QString &record);   // their number ("A123" gives 0)
// Descriptor slot 1..4 of a record: columns 125, 86, 96, 167.
QString descriptorAt(const QString &record, int slot);

} // namespace judge
