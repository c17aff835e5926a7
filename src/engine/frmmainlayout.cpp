// The simulated window as host of the ribbon and panel layout routines: the
// routines live in src/layout and work on any window through the host
// interfaces; here FrmMain lends them its controls.

#include "engine/frmmain.h"

#include "common/appstate.h"
#include "common/picturebox.h"
#include "engine/ribbonadapter.h"
#include "layout/panellayout.h"
#include "layout/panels_l2.h"
#include "layout/ribbonhost.h"
#include "layout/ribbonlayout.h"

namespace {

// Reads one side of a rectangle by its property number in the order left, top, width, then height
// for any other number; for example, 2 gives the width and 3 or 9 give the height.
double pick(const TwipsRect &r, int prop)
{
    switch (prop) {
    case 0:
        return r.left;
    case 1:
        return r.top;
    case 2:
        return r.width;
    default:
        return r.height;
    }
}

// Writes one side by the same numbering as pick, so a value read with pick and written with put
// lands on the same side.
void put(TwipsRect &r, int prop, double value)
{
    switch (prop) {
    case 0:
        r.left = value;
        break;
    case 1:
        r.top = value;
        break;
    case 2:
        r.width = value;
        break;
    default:
        r.height = value;
        break;
    }
}

// Lets the panel layout routines work on this window's two panel levels. It keeps only a reference
// to the window, so each use builds one on the stack for a single call and drops it before the
// window can go.
class PanelAdapter : public panels::PanelHost
{
public:
    explicit PanelAdapter(FrmMain &w) : m_w(w) {}

    panels::PanelFlavour flavour() const override { return panels::PanelFlavour::Simulated; }
    double scaleX() const override { return app().cfg.ScaleX; }
    double scaleY() const override { return app().cfg.ScaleY; }

    // Edits the item's twips rectangle one side at a time: it reads the rectangle, changes one
    // side and writes it back, so the other three sides stay as they were.
    bool setItem(panels::PanelLevel level, int index, panels::ItemProp prop, float value) override
    {
        QWidget *w = itemWidget(level, index);
        if (!w)
            return false;
        TwipsRect r = m_w.rectOf(w);
        put(r, int(prop), value);
        m_w.setRectOf(w, r);
        return true;
    }
    // When the item does not exist, value is left as the caller passed it.
    bool item(panels::PanelLevel level, int index, panels::ItemProp prop,
              float &value) const override
    {
        QWidget *w = itemWidget(level, index);
        if (!w)
            return false;
        value = float(pick(m_w.rectOf(w), int(prop)));
        return true;
    }
    // The zone widget is not checked here, and this always answers true.
    bool setScrollZone(panels::PanelLevel level, panels::ScrollZone zone, panels::ItemProp prop,
                       float value) override
    {
        QWidget *w = zoneWidget(level, zone);
        TwipsRect r = m_w.rectOf(w);
        put(r, int(prop), value);
        m_w.setRectOf(w, r);
        return true;
    }
    bool scrollZone(panels::PanelLevel level, panels::ScrollZone zone, panels::ItemProp prop,
                    float &value) const override
    {
        value = float(pick(m_w.rectOf(zoneWidget(level, zone)), int(prop)));
        return true;
    }

    // The panel's geometry is that of Pic1J or Pic2J, in twips relative to its parent.
    double panelLeft(panels::PanelLevel level) const override { return panel(level).left; }
    double panelTop(panels::PanelLevel level) const override { return panel(level).top; }
    double panelWidth(panels::PanelLevel level) const override { return panel(level).width; }
    double panelHeight(panels::PanelLevel level) const override { return panel(level).height; }

    // Level One clears Img1J; any other level clears Img2J.
    void clearHighlight(panels::PanelLevel level) override
    {
        (level == panels::PanelLevel::One ? m_w.Img1J : m_w.Img2J)->clearPicture();
    }

    // Both levels share one mark, Img1jBK, whichever level the routine is working on.
    void hideMark() override { m_w.Img1jBK->hide(); }
    void moveMark(float left, float top) override { m_w.geometry().move(m_w.Img1jBK, left, top); }
    bool loadMarkPicture(const QString &path) override
    {
        // The mark takes the size of its picture: an image without a size
        // shows nothing.
        return m_w.loadPictureInto(m_w.Img1jBK, path);
    }
    void showMark() override { m_w.Img1jBK->show(); }

    // The window's int fields are narrowed to the host's 16-bit type.
    std::int16_t toolId() const override { return std::int16_t(m_w.ToolId); }
    std::int16_t openToolIndex() const override { return std::int16_t(m_w.OpenToolIndex); }
    std::int16_t popupItem() const override { return std::int16_t(m_w.PopupItem); }
    // This window keeps no second pop-up item, so the answer is always 0.
    std::int16_t popupItem2() const override { return 0; }
    QString curStepRecord() const override { return app().ex.CurStepRecord; }
    QString toolPicDir() const override { return m_w.ToolPicDir; }
    QString picExt() const override { return m_w.PicExt; }

    // The simulated window draws no pointer: these belong to the
    // demonstration window and are never reached in this flavour.
    void setShape1(float, float, float, float) override {}
    // These pointer and target values always read as 0.
    std::int32_t pointerX() const override { return 0; }
    std::int32_t pointerY() const override { return 0; }
    std::int32_t targetX() const override { return 0; }
    std::int32_t targetY() const override { return 0; }
    void setTargetX(std::int32_t) override {}
    void setTargetY(std::int32_t) override {}
    void setStepX(std::int16_t) override {}
    void setStepY(std::int16_t) override {}
    void setStepLen(double) override {}
    void enableTimer6() override {}
    void enableTimer7() override {}

private:
    // Only items 1 to 173 exist. The arrays hold 174 entries, so index 0 and any number outside
    // that range give no widget, and the caller returns false.
    QWidget *itemWidget(panels::PanelLevel level, int index) const
    {
        if (index < 1 || index > 173)
            return nullptr;
        return level == panels::PanelLevel::One ? static_cast<QWidget *>(m_w.Lbl1J[index])
                                                : static_cast<QWidget *>(m_w.Lbl2J[index]);
    }
    // ScrollZone::Top chooses the top control, and any other zone chooses the bottom one.
    QWidget *zoneWidget(panels::PanelLevel level, panels::ScrollZone zone) const
    {
        const bool top = zone == panels::ScrollZone::Top;
        if (level == panels::PanelLevel::One)
            return top ? m_w.Lbl1JGunTop : m_w.Lbl1JGunBottom;
        return top ? m_w.Lbl2jGunTop : m_w.Lbl2jGunBottom;
    }
    TwipsRect panel(panels::PanelLevel level) const
    {
        return m_w.rectOf(level == panels::PanelLevel::One ? m_w.Pic1J : m_w.Pic2J);
    }

    FrmMain &m_w;
};

} // namespace

// The ribbon routine gets a fresh adapter over this window, and this window is named as FrmMain,
// the window it lays out.
void FrmMain::ToolCSH()
{
    RibbonAdapter<FrmMain> host(*this);
    layout::ToolCSH(host, layout::RibbonWindow::FrmMain);
}

void FrmMain::ElseToolCSH()
{
    RibbonAdapter<FrmMain> host(*this);
    layout::ElseToolCSH(host);
}

void FrmMain::ToolCSHGeshi()
{
    RibbonAdapter<FrmMain> host(*this);
    layout::ToolCSHGeshi(host);
}

// The adapter holds no state of its own, so every read and write the panel routine makes goes
// straight to this window's controls and fields.
void FrmMain::Tool1JCSH()
{
    PanelAdapter host(*this);
    panels::Tool1JCSH(host);
}

void FrmMain::Tool2JCSH()
{
    PanelAdapter host(*this);
    panels::Tool2JCSH(host);
}

// For tool 316, secondPage picks which of its two pages the panel items are laid out for.
void FrmMain::relayTool316Page(bool secondPage)
{
    PanelAdapter host(*this);
    panels::relayTool316Page(host, secondPage);
}
