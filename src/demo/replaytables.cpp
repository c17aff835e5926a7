/*
 * Holds the fixed replay tables of the ribbon tabs. Split-button pairs are stored per tab as
 * four-digit entries, first half then second half, each followed by '-', and are scanned on every
 * lookup. The below-button hot-spot indexes are expanded once into a shared set of tab*100 + index
 * ids, which both remaining queries read.
 */
#include "demo/replaytables.h"

#include "common/textrules.h"

#include <QSet>
#include <QStringList>

namespace replaytables {

namespace {

struct TabPairs
{
    int tab;
    const char *pairs;
};

constexpr TabPairs kSplitButtons[] = {
    {1, "0102-1217-2425-2930-3132-6059-"},
    {2, "0201-1603-1312-1415-"},
    {6, "1612-"},
    {11, "1626-1718-2728-2930-"},
    {12, "1516-1517-1819-1820-3435-3436-3738-3739-4142-4344-"},
    {13, "2033-2134-2728-2729-3031-3032-"},
    {14, "3738-0910-1112-1729-1830-2324-2325-2627-2628-"},
    {15, "0102-"},
    {17, "0102-0608-"},
    {18, "0102-2021-2223-2526-2728-3334-3335-3637-3638-"},
};

// Hot-spot indexes by tab; "a-b" is the range a..b.
struct TabTools
{
    int tab;
    const char *indexes;
};

constexpr TabTools kBelowButton[] = {
    {1, "2 7 8 17 21 22 23 25 26 27 30 32 33 36 44 46 48 52-56 59"},
    {2, "1 3 4 7 12 15 18 35"},
    {3, "2 14-18"},
    {4, "2 12 13 14"},
    {5, "3 9"},
    {6, "12 15"},
    {7, "20"},
    {11, "15 18-21 24 25 26 28 30 31"},
    {12, "1 5 32 33 42 44 46"},
    {13, "1 2 3 15-18 23 24 25 33 34"},
    {14, "1 2 3 8 10 12 13 20 21 22 29 30 34 36 38 40"},
    {15, "2 5"},
    {17, "2 7-24"},
    {18, "2 10-13 19 21 23 24 26 28 30 31 32"},
};

const QSet<int> &belowButtonTools()
{
    // Built on the first call only. Each token "a-b" adds a..b, and a lone number gives a == b.
    // For example, tab 1's "52-56" adds 152 through 156.
    static const QSet<int> tools = [] {
        QSet<int> s;
        for (const TabTools &t : kBelowButton) {
            const QStringList parts = QString::fromLatin1(t.indexes).split(u' ');
            for (const QString &part : parts) {
                const QStringList ends = part.split(u'-');
                const int a = ends.first().toInt();
                const int b = ends.last().toInt();
                for (int i = a; i <= b; ++i)
                    s.insert(t.tab * 100 + i);
            }
        }
        return s;
    }();
    return tools;
}

} // namespace

// A tab missing from the table, such as 3, gives an empty string, so no partner is found for it.
QString splitButtonPairs(int ribbonTab)
{
    for (const TabPairs &p : kSplitButtons) {
        if (p.tab == ribbonTab)
            return QLatin1String(p.pairs);
    }
    return QString();
}

// For example, tab 1 with index 17 matches "1217" and returns 12. Index 12 is only a first half
// there, so it gives -1.
int splitButtonPartner(int ribbonTab, int openToolIndex)
{
    const QString pairs = splitButtonPairs(ribbonTab);
    int partner = -1;
    // Every entry is tried in stored order; no second half occurs twice.
    for (qsizetype at = 0; at + 4 <= pairs.size(); at += 5) {
        const int a = textrules::ValInt(pairs.mid(at, 2));
        const int b = textrules::ValInt(pairs.mid(at + 2, 2));
        if (openToolIndex == b)
            partner = a;
    }
    return partner;
}

// Ids take the tab*100 + index form: 204 (tab 2, index 4) is found, 205 is not.
bool opensBelowButton(int toolId)
{
    return belowButtonTools().contains(toolId);
}

int belowButtonToolCount()
{
    return int(belowButtonTools().size());
}

} // namespace replaytables
