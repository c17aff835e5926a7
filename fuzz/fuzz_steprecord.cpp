// Step records: every field of every line, as the set-up and the judges
// read them.
#include "common/gbk.h"
#include "engine/steprecord.h"
#include "judge/menufile.h"

#include "fuzzsupport.h"

#include <cstdlib>

// Each decoded line becomes a StepRecord and every accessor runs on it; apart from the length
// check on field(1, 400), the results are discarded, so the only demand on the rest is that none
// crash on any line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = gbk::splitLines(gbk::decode(fuzz::bytes(data, size)));
    for (const QString &line : lines) {
        const StepRecord r(line);
        // Asking for 400 characters from position 1 must still give no more than 214.
        if (r.field(1, 400).size() > 214)
            abort();
        r.secondTargetMark();
        r.ribbonField();
        r.actionNumber();
        r.dragShift();
        r.screenId();
        // Each image accessor is called for k from 0 to 7, and the key and descriptor accessors
        // below for i from 0 to 4.
        for (int k = 0; k <= 7; ++k) {
            r.imageLeftField(k);
            r.imageJump(k);
            r.imageTopField(k);
            r.imageId(k);
            r.imageLeft(k);
            r.imageTop(k);
        }
        r.hasTarget();
        r.targetLeft();
        r.targetTop();
        r.targetWidth();
        r.targetHeight();
        r.hasTextBox();
        r.textLeft();
        r.textTop();
        r.textWidth();
        r.textHeight();
        for (int i = 0; i <= 4; ++i) {
            r.keySlot(i);
            r.descriptor(i);
        }
        r.pointer();
        r.expectedTextNumber();
        r.hasHintPos();
        r.hintLeft();
        r.hintTop();
        r.fontSizeTenths();
        r.styleDigit();
        r.fontDigit();
        r.colorDigit();
        r.backDigit();
        r.hasBackField();
        r.backSteps();
        r.hasDialogTabs();
        r.shownTab();
        r.expectedTab();
        r.dialogImage();
        r.dragTargetX();
        r.dragTargetY();
        r.backLeft();
        r.backTop();
        r.hasSecondTarget();
        r.secondLeft();
        r.secondTop();
        r.secondWidth();
        r.secondHeight();
        r.ribbonCondition();
        // The same line is also read as a menu code, whose block, group, position and item digits
        // go to pickMatches, so the menu lookups meet every code a step line can give.
        const int code = menufile::menuCode(line);
        menufile::blockOf(code);
        menufile::pickMatches(code, menufile::groupDigit(code), menufile::positionDigit(code),
                              menufile::itemDigit(code));
    }
    return 0;
}
