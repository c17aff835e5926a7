// The level-1 panel layouts in text: one line per placed item of every key.

#include "dumps.h"

#include "layout/panellayout.h"
#include "layout/recordinghost.h"

#include <QTextStream>

#include <map>

namespace {

// Runs the simulated window's set-up at scale 1 and prints every item that
// the rows wrote to, wherever it ended (also off the panel).
void dumpKey(QTextStream &out, int key, std::int16_t toolId, std::int16_t openToolIndex)
{
    panels::RecordingPanelHost host(panels::PanelFlavour::Simulated);
    host.m_panel[0] = {0, 0, 9000, 9000};
    host.m_toolId = toolId;
    host.m_openToolIndex = openToolIndex;
    panels::Tool1JCSH(host);

    // The opening steps write each item exactly four times; any further
    // write comes from a row.
    std::map<int, int> writes;
    for (const auto &w : host.m_writes) {
        if (w.level == panels::PanelLevel::One && w.index >= 1)
            ++writes[w.index];
    }
    for (const auto &[index, count] : writes) {
        if (count <= 4)
            continue;
        const panels::ItemRect r = host.itemRect(panels::PanelLevel::One, index);
        out << "l1 " << key << ' ' << index << ' ' << twipsText(r.left) << ' ' << twipsText(r.top)
            << ' ' << twipsText(r.width) << ' ' << twipsText(r.height) << '\n';
    }
}

} // namespace

void dumpPanelsL1(QTextStream &out)
{
    for (const panels::RowEntry &e : panels::openToolRows())
        dumpKey(out, e.key, std::int16_t(e.key), std::int16_t(e.key));
    for (const panels::RowEntry &e : panels::level1Rows())
        dumpKey(out, e.key, std::int16_t(e.key), -1);
}
