// The demonstration window's ribbon: the layout routines lent its controls,
// the tab opening, the replayed click of a ribbon hot spot and the pointer's
// travel through the two levels of drop-down panels.

#include "demo/frmyanshi.h"

#include "common/appstate.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "demo/replaytables.h"
#include "engine/ribbonadapter.h"
#include "judge/paneljudge.h"
#include "judge/ribbonjudge.h"
#include "judge/targetjudge.h"
#include "layout/panellayout.h"
#include "layout/panels_l2.h"
#include "layout/ribbonlayout.h"

using textrules::Mid;
using textrules::ValInt;
using twips::sx;
using twips::sy;

namespace {

class PanelAdapter : public panels::PanelHost
{
public:
    explicit PanelAdapter(FrmYanShi &w) : m_w(w) {}

    panels::PanelFlavour flavour() const override { return panels::PanelFlavour::Demonstration; }
    double scaleX() const override { return app().cfg.ScaleX; }
    double scaleY() const override { return app().cfg.ScaleY; }

    bool setItem(panels::PanelLevel level, int index, panels::ItemProp prop, float value) override
    {
        HotSpot *h = itemOf(level, index);
        if (!h)
            return false;
        TwipsRect r = m_w.rectOf(h);
        switch (prop) {
        case panels::ItemProp::Left:
            r.left = value;
            break;
        case panels::ItemProp::Top:
            r.top = value;
            break;
        case panels::ItemProp::Width:
            r.width = value;
            break;
        case panels::ItemProp::Height:
            r.height = value;
            break;
        }
        m_w.geometry().setRect(h, r);
        return true;
    }
    bool item(panels::PanelLevel level, int index, panels::ItemProp prop,
              float &value) const override
    {
        HotSpot *h = itemOf(level, index);
        if (!h)
            return false;
        const TwipsRect r = m_w.rectOf(h);
        switch (prop) {
        case panels::ItemProp::Left:
            value = float(r.left);
            break;
        case panels::ItemProp::Top:
            value = float(r.top);
            break;
        case panels::ItemProp::Width:
            value = float(r.width);
            break;
        case panels::ItemProp::Height:
            value = float(r.height);
            break;
        }
        return true;
    }
    // The demonstration's panels have no scroll zones.
    bool setScrollZone(panels::PanelLevel, panels::ScrollZone, panels::ItemProp, float) override
    {
        return false;
    }
    bool scrollZone(panels::PanelLevel, panels::ScrollZone, panels::ItemProp,
                    float &) const override
    {
        return false;
    }

    double panelLeft(panels::PanelLevel level) const override { return panel(level).left; }
    double panelTop(panels::PanelLevel level) const override { return panel(level).top; }
    double panelWidth(panels::PanelLevel level) const override { return panel(level).width; }
    double panelHeight(panels::PanelLevel level) const override { return panel(level).height; }

    void clearHighlight(panels::PanelLevel level) override
    {
        if (level == panels::PanelLevel::One)
            m_w.Img1J->clearPicture();
    }
    void hideMark() override {}
    void moveMark(float, float) override {}
    bool loadMarkPicture(const QString &) override { return false; }
    void showMark() override {}

    std::int16_t toolId() const override { return std::int16_t(m_w.ToolId); }
    std::int16_t openToolIndex() const override { return std::int16_t(m_w.OpenToolIndex); }
    std::int16_t popupItem() const override { return std::int16_t(m_w.PopupItem); }
    std::int16_t popupItem2() const override { return std::int16_t(m_w.PopupItem2); }
    QString curStepRecord() const override { return m_w.CurStepRecord; }
    QString toolPicDir() const override { return m_w.ToolPicDir; }
    QString picExt() const override { return m_w.PicExt; }

    void setShape1(float left, float top, float width, float height) override
    {
        m_w.geometry().setRect(m_w.Shape1, {left, top, width, height});
    }
    std::int32_t pointerX() const override { return m_w.PointerX; }
    std::int32_t pointerY() const override { return m_w.PointerY; }
    std::int32_t targetX() const override { return m_w.TargetX; }
    std::int32_t targetY() const override { return m_w.TargetY; }
    void setTargetX(std::int32_t value) override { m_w.TargetX = value; }
    void setTargetY(std::int32_t value) override { m_w.TargetY = value; }
    void setStepX(std::int16_t value) override { m_w.StepX = value; }
    void setStepY(std::int16_t value) override { m_w.StepY = value; }
    void setStepLen(double value) override { m_w.StepLen = value; }
    void enableTimer6() override { m_w.Timer6.switchOn(); }
    void enableTimer7() override { m_w.Timer7.switchOn(); }

private:
    HotSpot *itemOf(panels::PanelLevel level, int index) const
    {
        if (level == panels::PanelLevel::One)
            return (index >= 0 && index <= 173) ? m_w.Lbl1J[index] : nullptr;
        return (index >= 0 && index <= 87) ? m_w.Lbl2J[index] : nullptr;
    }
    TwipsRect panel(panels::PanelLevel level) const
    {
        return m_w.rectOf(level == panels::PanelLevel::One ? m_w.Pic1J : m_w.Pic2J);
    }

    FrmYanShi &m_w;
};

} // namespace

void FrmYanShi::ToolCSH()
{
    RibbonAdapter<FrmYanShi> host(*this);
    layout::ToolCSH(host, layout::RibbonWindow::FrmYanShi);
}

void FrmYanShi::ElseToolCSH()
{
    RibbonAdapter<FrmYanShi> host(*this);
    layout::ElseToolCSH(host);
}

void FrmYanShi::ToolCSHGeshi()
{
    RibbonAdapter<FrmYanShi> host(*this);
    layout::ToolCSHGeshi(host);
}

void FrmYanShi::Tool1JCSH()
{
    PanelAdapter host(*this);
    panels::Tool1JCSH(host);
    m_aimed = (PopupItem >= 0 && PopupItem <= 173) ? Lbl1J[PopupItem] : nullptr;
}

void FrmYanShi::Tool2JCSH()
{
    PanelAdapter host(*this);
    panels::Tool2JCSH(host);
    m_aimed = (PopupItem2 >= 0 && PopupItem2 <= 87) ? Lbl2J[PopupItem2] : nullptr;
}

// Image6 belongs to the tab its "W" field names.
void FrmYanShi::applyTabCondition()
{
    const QString w = record().ribbonCondition();
    if (w.startsWith(u'W'))
        Image6->setVisible(ValInt(Mid(w, 2, 1)) == RibbonTab);
}

// ---------------------------------------------------------------------------
// Tab opening

void FrmYanShi::TimerDqMenu_Timer()
{
    const int tab = ToolId / 100;
    loadPictureInto(PicMenu, ToolPicDir + layout::ribbonStripName(tab) + PicExt);
    RibbonTab = tab;
    applyTabCondition();
    ToolCSH();
    m_geo.setRect(Shape1, hotSpotRect(OpenToolIndex));
    Shape1->show();
    aimAtElement(LblZHU[qBound(0, OpenToolIndex, 96)]);
    // The tab is open: the next arrival clicks the tool.
    startLeg(Leg::ToTool);
    Timer2.switchOn();
    TimerDqMenu.switchOff();
}

// ---------------------------------------------------------------------------
// The click on a ribbon hot spot

void FrmYanShi::LblZHUClick(int tool)
{
    const double kx = app().cfg.ScaleX;
    const double ky = app().cfg.ScaleY;
    // The click on the hot spot; a pop-up opens as the simulated window
    // opens it: by pointing at the tag, a right-click or a click on the
    // second target.
    const int kind = tool / 100;
    if (kind == 20)
        act(DemoAction::Hover);
    else
        act(DemoAction::Click, kind == 23 ? 2 : 1);
    ImgMenu->clearPicture();
    ImgElse->clearPicture();

    // A plain command: the window's click judge ends the step (and any
    // later step its slots name the same command for).
    if (PopupItem == 0 && PopupItem2 == 0) {
        Timer2.switchOff();
        const int clicked = tool < 2000 ? judge::ribbonToolId(OpenToolIndex, RibbonTab) : tool;
        followPick([clicked](judge::StepHost &host) { judge::judgeRibbonClick(host, clicked); },
                   QStringLiteral("click on tool %1").arg(clicked));
        return;
    }

    auto placePressed = [&] {
        const TwipsRect own = hotSpotRect(OpenToolIndex);
        m_geo.move(ImgMenu, own.left, own.top);
    };
    auto loadPressed = [&] {
        loadPictureInto(ImgMenu, ToolPicDir + textrules::fourDigits(tool % 10000) +
                                     QStringLiteral("99") + PicExt);
    };
    placePressed();
    // The two halves of a split button share one pressed picture.
    const int partner = replaytables::splitButtonPartner(RibbonTab, OpenToolIndex);
    if (partner >= 0) {
        const TwipsRect r = hotSpotRect(partner);
        m_geo.move(ImgMenu, r.left, r.top);
    }
    if (OpenToolIndex == 89) {
        const TwipsRect r = hotSpotRect(88);
        m_geo.move(ImgMenu, r.left, r.top);
    }
    loadPressed();
    Pic1J->hide();

    const QString longName =
        ToolPicDir + textrules::fourDigits(tool % 10000) + QStringLiteral("00") + PicExt;
    const QString shortName = ToolPicDir + QString::number(tool) + QStringLiteral("00") + PicExt;
    const TwipsRect shape1 = m_geo.rect(Shape1);
    const TwipsRect pressed = m_geo.rect(ImgMenu);
    if (replaytables::opensBelowButton(tool)) {
        loadPictureInto(Pic1J, longName);
        if (tool == 155)
            m_geo.move(Pic1J, 9765 * kx, 930 * ky);
        else
            m_geo.move(Pic1J, pressed.left, pressed.top + pressed.height);
        // Kept on the window; both limits of the height go by ScaleX.
        const TwipsRect p = m_geo.rect(Pic1J);
        if (float(p.top + p.height) > float(9000 * kx))
            m_geo.setTop(Pic1J, 8970 * kx - p.height);
        if (float(p.left + p.width) > float(15360 * kx))
            m_geo.setLeft(Pic1J, 15300 * kx - p.width);
    } else if (tool == 86) {
        placePressed();
        loadPressed();
        m_geo.setLeft(Pic1J, 0);
        loadPictureInto(Pic1J, longName);
        m_geo.setTop(Pic1J, 390 * ky);
    } else if (tool == 91) {
        placePressed();
        loadPressed();
        const TwipsRect menu = m_geo.rect(PicMenu);
        const TwipsRect again = m_geo.rect(ImgMenu);
        m_geo.move(Pic1J, menu.left + again.left, menu.top + again.top + again.height);
        loadPictureInto(Pic1J, longName);
    } else if (tool >= 61 && tool <= 75) {
        // A tab header opens its tab and no panel.
        if (RibbonTab < 11 || RibbonTab > 19) {
            RibbonTab = tool % 60;
            applyTabCondition();
            ToolCSH();
        }
        // Nothing carries the step on from here: the demonstration ends
        // instead of standing still.
        endReplay(QStringLiteral("a tab header opens no panel item"));
        return;
    } else if (tool == 96) {
        loadPictureInto(Pic1J, longName);
        m_geo.move(Pic1J, 7680 * kx, 600 * ky);
    } else if (kind == 20) {
        // At the corner of what the pointer rests on.
        const TwipsRect anchor = m_geo.rect(m_aimed ? m_aimed : Label4);
        loadPictureInto(Pic1J, longName);
        m_geo.move(Pic1J, anchor.left, anchor.top);
    } else if (kind == 21 || kind == 24) {
        // Below the second target.
        const TwipsRect anchor = m_geo.rect(Label4);
        loadPictureInto(Pic1J, longName);
        m_geo.move(Pic1J, anchor.left, anchor.top + anchor.height);
    } else if (kind == 23) {
        // At the right-click, kept on the window.
        loadPictureInto(Pic1J, longName);
        const QPointF at =
            judge::fitPanelAtPointer(PointerX, PointerY, m_geo.width(Pic1J), m_geo.height(Pic1J));
        m_geo.move(Pic1J, at.x(), at.y());
    } else {
        m_geo.move(Pic1J, shape1.left + shape1.width / 2, shape1.top + shape1.height / 2);
        loadPictureInto(Pic1J, shortName);
        // Right edge first, then bottom; an edge on the limit moves.
        TwipsRect p = m_geo.rect(Pic1J);
        if (float(p.left + p.width) >= float(15360 * kx))
            m_geo.setLeft(Pic1J, 15300 * kx - p.width);
        p = m_geo.rect(Pic1J);
        if (float(p.top + p.height) >= float(9000 * ky))
            m_geo.setTop(Pic1J, 8925 * ky - p.height);
    }
    Pic1J->show();
    Tool1JCSH();
}

// ---------------------------------------------------------------------------
// The panel items

int FrmYanShi::level1ItemUnderPointer() const
{
    // The later items lie over the earlier ones.
    for (int i = 173; i >= 1; --i) {
        const TwipsRect r = m_geo.rect(Lbl1J[i]);
        if (isPlaced(Lbl1J[i]) && PointerX >= r.left && PointerX < r.left + r.width &&
            PointerY >= r.top && PointerY < r.top + r.height)
            return i;
    }
    return 0;
}

void FrmYanShi::showLevel1Hover(int index)
{
    // The item lights up as the simulated window lights an item the pointer
    // rests on: the same pictures at the same place (a table grid's whole
    // range from its first cell, a shared highlight, a live preview).
    if (index < 1 || index > 173)
        return;
    const judge::Level1Hover h =
        judge::level1Hover(index, ToolId, OpenToolIndex, RibbonTab, PopupItem, CurStepRecord);
    m_geo.move(Img1J, m_geo.left(Lbl1J[h.leftOf]), m_geo.top(Lbl1J[h.topOf]));
    bool loaded = false;
    for (const QString &name : h.pictures)
        loaded = loadPictureInto(Img1J, ToolPicDir + name + PicExt) || loaded;
    if (loaded)
        Img1J->show();
}

void FrmYanShi::Timer6_Timer()
{
    const bool arrived = travelAndDraw();
    if (app().ex.YanShiMode) {
        if (const int under = level1ItemUnderPointer())
            showLevel1Hover(under);
    }
    if (!arrived)
        return;
    clickOnArrival(Timer6, QStringLiteral("Timer6"));
    act(DemoAction::Click);
    Lbl1JClick(PopupItem);
}

void FrmYanShi::Timer7_Timer()
{
    if (!travelAndDraw())
        return;
    clickOnArrival(Timer7, QStringLiteral("Timer7"));
    act(DemoAction::Click);
    Lbl2JClick(PopupItem2);
}

void FrmYanShi::Lbl1JClick(int item)
{
    const double kx = app().cfg.ScaleX;
    const double ky = app().cfg.ScaleY;
    if (PopupItem2 == 0) {
        followPick([item](judge::StepHost &host) { judge::judgeLevel1Pick(host, item); },
                   QStringLiteral("pick of item %1 of tool %2").arg(item).arg(ToolId));
        return;
    }
    // An item outside the panel's hot spots: nothing can be shown for it.
    if (PopupItem < 0 || PopupItem > 173) {
        endReplay(QStringLiteral("the panel has no item %1").arg(PopupItem));
        return;
    }
    const QString code = textrules::fourDigits(ToolId % 10000) + textrules::twoDigits(PopupItem);
    const TwipsRect itemRect = m_geo.rect(Lbl1J[PopupItem]);
    const bool opens = judge::opensSubMenu(code);
    if (opens) {
        const TwipsRect panel1 = m_geo.rect(Pic1J);
        m_geo.move(Pic2J, panel1.left + panel1.width - 15 * kx, itemRect.top);
        // Without its picture the sub-menu cannot be shown: the demonstration
        // ends rather than stand still before an empty place.
        if (!loadPictureInto(Pic2J, ToolPicDir + code + QStringLiteral("00") + PicExt)) {
            endReplay(QStringLiteral("the sub-menu picture of %1 is missing").arg(code));
            return;
        }
        switch (judge::level2PlaceOf(code)) {
        case judge::Level2Place::FixedFileMenu:
            m_geo.move(Pic2J, 2010 * kx, 660 * ky);
            break;
        case judge::Level2Place::BelowItem:
            m_geo.move(Pic2J, itemRect.left, itemRect.top + itemRect.height);
            break;
        case judge::Level2Place::BesidePanel: {
            // Bottom first, then the right edge; an edge on the limit stays.
            const TwipsRect p = m_geo.rect(Pic2J);
            if (float(p.top + p.height) > float(8940 * ky))
                m_geo.setTop(Pic2J, 8940 * ky - p.height);
            if (float(p.left + p.width) > float(15360 * kx))
                m_geo.setLeft(Pic2J, panel1.left - p.width + 15 * kx);
            break;
        }
        }
        Pic2J->show();
        Tool2JCSH();
    }

    // The item stays lit while the pointer goes on to the sub-menu.
    showLevel1Hover(item);
    // An item that opens nothing while the step expects a second level
    // leaves nothing to replay.
    if (!opens)
        endReplay(QStringLiteral("item %1 opens no sub-menu").arg(code));
}

void FrmYanShi::Lbl2JClick(int item)
{
    if (PopupItem2 == 0)
        return;
    followPick([item](judge::StepHost &host) { judge::judgeLevel2Pick(host, item); },
               QStringLiteral("pick of sub-item %1 of item %2").arg(item).arg(PopupItem));
    Img1J->hide();
}
