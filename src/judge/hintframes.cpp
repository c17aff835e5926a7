#include "hintframes.h"

#include "common/appstate.h"
#include "common/textrules.h"
#include "engine/steprecord.h"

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
    static constexpr Field fields[] = {
        {3, HintFrame::ShapeMenu}, {2, HintFrame::ShapeMenu2}, {1, HintFrame::ShapeMenu}};
    const StepRecord rec(record);
    for (const Field &f : fields) {
        const QString d = rec.descriptor(f.slot);
        const QString kind = d.left(2);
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
            if (index >= 86 || tab == ribbonTab)
                out.push_back({f.frame, index});
            if (tab != ribbonTab && tab >= 1 && tab <= 9)
                out.push_back({f.frame, 60 + tab});
        }
        if (kind == QLatin1String("H2") && toolId > 2000)
            out.push_back({HintFrame::Shape1J, ValInt(Mid(d, 6, 2))});
    }
    return out;
}

TwipsRect frameAround(const TwipsRect &c)
{
    const double strip = 15 * app().cfg.ScaleY;
    return {c.left, c.top + strip, c.width, c.height - strip};
}

} // namespace judge
