#include "layout/ribbonlayout.h"

#include "common/textrules.h"
#include "layout/ribbontables.h"

#include <span>

namespace layout {

namespace {

// Hands design twips to the labels of one window at its scale. Every value is
// formed in double precision and stored as the label's single-precision twips.
class HotSpotWriter
{
public:
    explicit HotSpotWriter(RibbonHost &host)
        : m_host(host), m_scaleX(host.scaleX()), m_scaleY(host.scaleY())
    {
    }

    void set(int index, HotSpotProp prop, double designTwips)
    {
        const bool across = prop == HotSpotProp::Left || prop == HotSpotProp::Width;
        m_host.setLblZHU(index, prop, float(designTwips * (across ? m_scaleX : m_scaleY)));
    }

    void apply(const HotSpotRow &row)
    {
        set(row.index, HotSpotProp::Left, row.left);
        set(row.index, HotSpotProp::Top, row.top);
        set(row.index, HotSpotProp::Width, row.width);
        set(row.index, HotSpotProp::Height, row.height);
    }

    void apply(std::span<const HotSpotRow> rows)
    {
        for (const HotSpotRow &row : rows)
            apply(row);
    }

    void parkTabHotSpots()
    {
        for (int i = 0; i <= 60; ++i)
            apply(HotSpotRow{i, ParkedLeft, ParkedTop, ParkedWidth, ParkedHeight});
    }

    // Reads the Left back and moves it one design pixel right. Only Lefts set
    // earlier in the same call are read, so repeated layouts do not add up.
    void shiftRight(int index)
    {
        const float left = m_host.lblZHU(index, HotSpotProp::Left);
        m_host.setLblZHU(index, HotSpotProp::Left, float(double(left) + 15 * m_scaleX));
    }

    // The 6 x 3 grid of tab 14 (elements 41..58), 20 x 20 pixels from (10, 61).
    void tab14Grid()
    {
        for (int i = 41; i <= 58; ++i) {
            const int k = i - 41;
            const int c = k % 6;
            const int r = k / 6;
            m_host.setLblZHU(i, HotSpotProp::Left, float(150 * m_scaleX + c * 300 * m_scaleX));
            m_host.setLblZHU(i, HotSpotProp::Top, float(915 * m_scaleY + r * 300 * m_scaleY));
            m_host.setLblZHU(i, HotSpotProp::Width, float(300 * m_scaleX));
            m_host.setLblZHU(i, HotSpotProp::Height, float(300 * m_scaleY));
        }
    }

private:
    RibbonHost &m_host;
    double m_scaleX;
    double m_scaleY;
};

std::span<const HotSpotRow> mainTabRows(int tab)
{
    switch (tab) {
    case 1:
        return RibbonTab1Rows;
    case 2:
        return RibbonTab2Rows;
    case 3:
        return RibbonTab3Rows;
    case 4:
        return RibbonTab4Rows;
    case 5:
        return RibbonTab5Rows;
    case 6:
        return RibbonTab6Rows;
    case 7:
        return RibbonTab7Rows;
    case 8:
        return RibbonTab8Rows;
    default:
        return {};
    }
}

QString stripPath(const RibbonHost &host)
{
    return host.toolPicDir() + ribbonStripName(host.ribbonTab()) + host.picExt();
}

} // namespace

QString ribbonStripName(int ribbonTab)
{
    return QStringLiteral("0000") + textrules::twoDigits(ribbonTab);
}

bool ToolCSH(RibbonHost &host, RibbonWindow window)
{
    host.clearImgMenu();
    host.setPic1JVisible(false);
    host.setPic2JVisible(false);
    host.setPicMenuLeft(0);
    host.setPicMenuTop(0);
    // The demonstration window's routine has no error trap: a strip that does
    // not load ends it here, before the old layout is touched.
    if (!host.loadPicMenuPicture(stripPath(host)) && window == RibbonWindow::FrmYanShi)
        return false;

    HotSpotWriter writer(host);
    writer.parkTabHotSpots();
    writer.apply(mainTabRows(host.ribbonTab()));
    return true;
}

void ElseToolCSH(RibbonHost &host)
{
    HotSpotWriter writer(host);
    for (const HotSpotRow &row : TabHeaderRows) {
        writer.set(row.index, HotSpotProp::Width, HeaderWidth);
        writer.set(row.index, HotSpotProp::Height, HeaderHeight);
        writer.set(row.index, HotSpotProp::Top, HeaderTop);
    }
    // Only 65 and 68 are wider than the others.
    for (const HotSpotRow &row : TabHeaderRows) {
        writer.set(row.index, HotSpotProp::Left, row.left);
        if (row.width != HeaderWidth)
            writer.set(row.index, HotSpotProp::Width, row.width);
    }
    // The spares keep whatever Left they have; they only go out of sight.
    for (int i = SpareFirst; i <= SpareLast; ++i) {
        writer.set(i, HotSpotProp::Width, SpareWidth);
        writer.set(i, HotSpotProp::Height, SpareHeight);
        writer.set(i, HotSpotProp::Top, SpareTop);
    }
    for (const HotSpotRow &row : FixedHotSpotRows) {
        writer.set(row.index, HotSpotProp::Width, row.width);
        writer.set(row.index, HotSpotProp::Height, row.height);
        writer.set(row.index, HotSpotProp::Left, row.left);
        writer.set(row.index, HotSpotProp::Top, row.top);
    }
}

void ToolCSHGeshi(RibbonHost &host)
{
    // A strip that does not load leaves PicMenu's picture; the rest goes on.
    host.loadPicMenuPicture(stripPath(host));

    HotSpotWriter writer(host);
    writer.parkTabHotSpots();
    switch (host.ribbonTab()) {
    case 11:
        writer.apply(ContextualTab11Rows);
        break;
    case 12:
        writer.apply(ContextualTab12Rows);
        break;
    case 13:
        writer.apply(ContextualTab13Rows);
        break;
    case 14:
        writer.apply(ContextualTab14Rows);
        writer.tab14Grid();
        break;
    case 15:
        writer.apply(ContextualTab15Rows);
        break;
    case 16:
        writer.apply(ContextualTab16Rows);
        break;
    case 17:
        writer.apply(ContextualTab17RowsShifted);
        for (int i = 1; i <= 18; ++i)
            writer.shiftRight(i);
        writer.shiftRight(24);
        writer.apply(ContextualTab17RowsAfterShift);
        break;
    case 18:
        writer.apply(ContextualTab18Rows);
        for (int i = 1; i <= 41; ++i)
            writer.shiftRight(i);
        break;
    default:
        break;
    }
}

} // namespace layout
