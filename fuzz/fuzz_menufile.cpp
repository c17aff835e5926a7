// The menu file: every group of every block built into a context menu.
#include "common/gbk.h"
#include "judge/menufile.h"

#include "fuzzsupport.h"

#include <cstdlib>

// Every decoded line of the input is read as a menu file, and each group must come back whole;
// nothing else is checked but that nothing crashes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    // The lines are decoded from GBK, so cutting groups from them sees the same text that
    // readGroup later reads from the written file.
    const QStringList lines = gbk::splitLines(gbk::decode(input));
    const QString path = fuzz::writeFile(QStringLiteral("sMenu.sys"), input);
    // Blocks 0 to 5 and groups 0 to 10 are all tried, and each must yield exactly GroupLines
    // lines, even when the input is short or empty.
    for (int block = 0; block <= 5; ++block) {
        for (int group = 0; group <= 10; ++group) {
            const QStringList g = menufile::groupFromLines(lines, block, group);
            if (g.size() != menufile::GroupLines)
                abort();
            const menufile::ContextMenuLayout menu = menufile::buildMenu(g);
            for (const auto &main : menu.mains) {
                if (main.list.entries.size() > menufile::MaxEntries)
                    abort();
            }
            for (const auto &list : menu.inde) {
                if (list.entries.size() > menufile::MaxEntries)
                    abort();
            }
            // The range -1 to 16 reaches past the group at both ends, and groupLine must cope; its
            // result is not checked.
            for (int n = -1; n <= 16; ++n)
                menufile::groupLine(g, n);
        }
    }
    // Reading group 1 of block 1 from the file must agree with cutting it from the decoded lines.
    if (menufile::readGroup(path, 1, 1) != menufile::groupFromLines(lines, 1, 1))
        abort();
    return 0;
}
