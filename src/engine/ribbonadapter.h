/*
 * Adapts any window type that carries the ribbon members to the layout::RibbonHost interface by
 * forwarding each call to the wrapped window, while the scale factors come from the shared
 * application settings. Ribbon fields are read straight from the window, and pictures and
 * positions are set through the window's own geometry and picture loader. Hot-spot edits change
 * one property at a time: the adapter reads the window's whole twips rectangle, replaces one side
 * of it and writes the rectangle back.
 */
#pragma once

#include "common/appstate.h"
#include "common/picturebox.h"
#include "common/twipsmodel.h"
#include "layout/ribbonhost.h"

// Lends an editor window's ribbon controls to the ribbon layout routines.
// Both windows carry the same names: RibbonTab, ToolPicDir, PicExt, PicMenu,
// ImgMenu, Pic1J, Pic2J and the hot spots LblZHU (hotSpotRect).
template <class Window> class RibbonAdapter : public layout::RibbonHost
{
public:
    // Only a reference is kept, so the window must outlive the adapter.
    explicit RibbonAdapter(Window &w) : m_w(w) {}

    int ribbonTab() const override { return m_w.RibbonTab; }
    QString toolPicDir() const override { return m_w.ToolPicDir; }
    QString picExt() const override { return m_w.PicExt; }
    double scaleX() const override { return app().cfg.ScaleX; }
    double scaleY() const override { return app().cfg.ScaleY; }

    void clearImgMenu() override { m_w.ImgMenu->clearPicture(); }
    void setPic1JVisible(bool visible) override { m_w.Pic1J->setVisible(visible); }
    void setPic2JVisible(bool visible) override { m_w.Pic2J->setVisible(visible); }
    void setPicMenuLeft(float twips) override { m_w.geometry().setLeft(m_w.PicMenu, twips); }
    void setPicMenuTop(float twips) override { m_w.geometry().setTop(m_w.PicMenu, twips); }
    bool loadPicMenuPicture(const QString &path) override
    {
        return m_w.loadPictureInto(m_w.PicMenu, path);
    }
    // Read, change one member, write back: the other three sides of hot spot index keep the values
    // hotSpotRect returned.
    void setLblZHU(int index, layout::HotSpotProp prop, float twips) override
    {
        TwipsRect r = m_w.hotSpotRect(index);
        switch (prop) {
        case layout::HotSpotProp::Left:
            r.left = twips;
            break;
        case layout::HotSpotProp::Top:
            r.top = twips;
            break;
        case layout::HotSpotProp::Width:
            r.width = twips;
            break;
        case layout::HotSpotProp::Height:
            r.height = twips;
            break;
        }
        m_w.setHotSpotRect(index, r);
    }
    // Height leaves the switch and reaches the final return, which also answers any prop value
    // outside the four named ones.
    float lblZHU(int index, layout::HotSpotProp prop) const override
    {
        const TwipsRect r = m_w.hotSpotRect(index);
        switch (prop) {
        case layout::HotSpotProp::Left:
            return float(r.left);
        case layout::HotSpotProp::Top:
            return float(r.top);
        case layout::HotSpotProp::Width:
            return float(r.width);
        case layout::HotSpotProp::Height:
            break;
        }
        return float(r.height);
    }

private:
    Window &m_w;
};
