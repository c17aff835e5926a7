#include "hintframes.h"

#include "common/appstate.h"
#include "common/textrules.h"

using namespace textrules;

namespace judge {

std::vector<FramePlacement> hintFramePlacements(const QString &record, int ribbonTab, int toolId)
{
    std::vector<FramePlacement> out;
    struct Field
    {
        int column;
        HintFrame frame;
    };
    static constexpr Field fields[] = {
        {96, HintFrame::ShapeMenu}, {86, HintFrame::ShapeMenu2}, {125, HintFrame::ShapeMenu}};
    for (const Field &f : fields) {
        const QString d = Mid(record, f.column, 10);
        const QString kind = d.left(2);
        const bool ribbon =
            kind == QLatin1String("H0") || kind == QLatin1String("H1") ||
            (f.column != 125 && (kind == QLatin1String("D0") || kind == QLatin1String("D1")));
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
