/*
 * Turns the descriptors of a step record into hint-frame placements, and computes without widgets
 * where a pop-up panel's item lies and the rectangle a frame draws around a control.
 * hintFramePlacements only decides which frame goes where; TimerDisFK_Timer applies the list in
 * order, using popupItemRect for hover items and frameAround for every frame.
 */
#include "hintframes.h"

#include "common/appstate.h"
#include "common/textrules.h"
#include "engine/steprecord.h"
#include "layout/panellayout.h"
#include "layout/recordinghost.h"

using namespace textrules;

namespace judge {

std::vector<FramePlacement> hintFramePlacements(const QString &record, int ribbonTab, int toolId)
{
    std::vector<FramePlacement> out;
    // Descriptor slots 3, 2 and 1 (columns 96, 86, 125), in this order.
    struct Field
    {
        int slot;
        HintFrame frame;
    };
    // Slot 1 comes last, so its ShapeMenu placement outweighs that of slot 3; slot 2 alone feeds
    // ShapeMenu2 and marks the second way.
    static constexpr Field fields[] = {
        {3, HintFrame::ShapeMenu}, {2, HintFrame::ShapeMenu2}, {1, HintFrame::ShapeMenu}};
    const StepRecord rec(record);
    for (const Field &f : fields) {
        const QString d = rec.descriptor(f.slot);
        const QString kind = d.left(2);
        const bool second = f.slot == 2;
        const bool ribbon =
            kind == QLatin1String("H0") || kind == QLatin1String("H1") ||
            (f.slot != 1 && (kind == QLatin1String("D0") || kind == QLatin1String("D1")));
        if (ribbon) {
            int index = ValInt(Mid(d, 4, 2));
            const QString tool = Mid(d, 2, 4);
            // Items of tools 137 and 208 are picked from the drop-down of
            // the neighbouring hot spot.
            if ((tool == QLatin1String("0208") || tool == QLatin1String("0137")) &&
                Mid(d, 6, 2) != QLatin1String("00"))
                index -= 1;
            const int tab = ValInt(Mid(d, 2, 2));
            // A button is framed only when its tab is on view (or for index 86 and above); when
            // its tab 1..9 is not on view, a placement on hot spot 60 + tab follows and, being
            // later, wins: tab 3 gives target 63.
            if (index >= 86 || tab == ribbonTab)
                out.push_back({f.frame, index, second});
            if (tab != ribbonTab && tab >= 1 && tab <= 9)
                out.push_back({f.frame, 60 + tab, second});
        }
        // Only H2 descriptors with item 1 or more frame a panel item: Shape1J when toolId is above
        // 2000, and a HoverItem for those starting H20.
        const int item = ValInt(Mid(d, 6, 2));
        if (kind != QLatin1String("H2") || item < 1)
            continue;
        if (toolId > 2000)
            out.push_back({HintFrame::Shape1J, item, second});
        if (d.startsWith(QLatin1String("H20")))
            out.push_back({HintFrame::HoverItem, item, second, ValInt(Mid(d, 2, 4))});
    }
    return out;
}

TwipsRect popupItemRect(int tool, int item, int openToolIndex)
{
    // The panel's own set-up, on a window without widgets.
    panels::RecordingPanelHost host(panels::PanelFlavour::Simulated);
    host.m_scaleX = app().cfg.ScaleX;
    host.m_scaleY = app().cfg.ScaleY;
    host.m_toolId = std::int16_t(tool);
    host.m_openToolIndex = std::int16_t(openToolIndex);
    panels::Tool1JCSH(host);
    // An item the layout doesn't place, or one with no area or a negative corner, gives an empty
    // rectangle, which the caller skips by its zero width.
    if (!host.hasItem(panels::PanelLevel::One, item))
        return {};
    const panels::ItemRect r = host.itemRect(panels::PanelLevel::One, item);
    if (r.width <= 0 || r.height <= 0 || r.left < 0 || r.top < 0)
        return {};
    return {r.left, r.top, r.width, r.height};
}

TwipsRect frameAround(const TwipsRect &c)
{
    // With ScaleY 1.5 the strip is 22.5 twips: a control at top 100 with height 300 gives a frame
    // at top 122.5 with height 277.5.
    const double strip = 15 * app().cfg.ScaleY;
    return {c.left, c.top + strip, c.width, c.height - strip};
}

} // namespace judge
