// The sub-menu panel layouts in text: one line per item that a row places.

#include "dumps.h"

#include "layout/panels_l2.h"
#include "layout/recordinghost.h"

#include <QTextStream>

#include <map>

// Runs the simulated window's sub-menu set-up at scale 1 for every selector
// value with a row and prints each item the row wrote to, where it ended.
void dumpPanelsL2(QTextStream &out)
{
    using namespace panels;
    for (const RowEntry &entry : level2Rows()) {
        RecordingPanelHost host(PanelFlavour::Simulated);
        host.m_panel[1] = {0, 0, 9000, 9000};
        host.m_toolId = std::int16_t(entry.key / 100);
        host.m_popupItem = std::int16_t(entry.key % 100);
        Tool2JCSH(host);

        // The opening steps write each item exactly four times; any further
        // write comes from the row.
        std::map<int, int> writes;
        for (const auto &w : host.m_writes) {
            if (w.level == PanelLevel::Two && w.index >= 1)
                ++writes[w.index];
        }
        for (const auto &[index, count] : writes) {
            if (count <= 4)
                continue;
            const ItemRect r = host.itemRect(PanelLevel::Two, index);
            out << "l2 " << entry.key << ' ' << index << ' ' << twipsText(r.left) << ' '
                << twipsText(r.top) << ' ' << twipsText(r.width) << ' ' << twipsText(r.height)
                << '\n';
        }
    }
}
