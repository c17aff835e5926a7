#pragma once

#include "layout/panelhost.h"

#include <QStringList>

#include <array>
#include <vector>

namespace panels {

struct ItemRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float get(ItemProp prop) const;
    void set(ItemProp prop, float value);
    bool operator==(const ItemRect &) const = default;
};

// A window without widgets: keeps every rectangle and field the set-ups touch,
// so that tests and the layout dump can read what a set-up did. Its control
// arrays have the bounds of the chosen window: items 1..173 at both levels in
// the simulated window; 0..173 (level 1) and 0..87 (level 2) in the
// demonstration window, whose item 0 starts at its design rectangle 0, 0,
// 495 x 495.
class RecordingPanelHost : public PanelHost
{
public:
    explicit RecordingPanelHost(PanelFlavour flavour = PanelFlavour::Simulated);

    // One write to an item or scroll zone, in the order the set-up made it.
    struct Write
    {
        PanelLevel level;
        int index; // item index, or -1 / -2 for the top / bottom scroll zone
        ItemProp prop;
        float value;
    };

    // The window's state; tests set the inputs and read the outputs directly.
    PanelFlavour m_flavour;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    std::array<std::array<ItemRect, 174>, 2> m_items{};
    std::array<std::array<ItemRect, 2>, 2> m_zones{};
    std::array<ItemRect, 2> m_panel{}; // Pic1J, Pic2J
    std::array<int, 2> m_highlightClears{};
    bool m_markVisible = false;
    float m_markLeft = 0;
    float m_markTop = 0;
    QString m_markPicture;
    QStringList m_markLoads;        // every path asked for, loaded or not
    QStringList m_loadablePictures; // paths that load; any other load fails
    std::int16_t m_toolId = 0;
    std::int16_t m_openToolIndex = -1;
    std::int16_t m_popupItem = 0;
    std::int16_t m_popupItem2 = 0;
    QString m_curStepRecord;
    QString m_toolPicDir;
    QString m_picExt = QStringLiteral(".mxy");
    ItemRect m_shape1{};
    std::int32_t m_pointerX = 0;
    std::int32_t m_pointerY = 0;
    std::int32_t m_targetX = 0;
    std::int32_t m_targetY = 0;
    std::int16_t m_stepX = 0;
    std::int16_t m_stepY = 0;
    double m_stepLen = 0;
    int m_timer6Enabled = 0;
    int m_timer7Enabled = 0;
    std::vector<Write> m_writes;

    bool hasItem(PanelLevel level, int index) const;
    ItemRect itemRect(PanelLevel level, int index) const;
    ItemRect zoneRect(PanelLevel level, ScrollZone zone) const;

    PanelFlavour flavour() const override { return m_flavour; }
    double scaleX() const override { return m_scaleX; }
    double scaleY() const override { return m_scaleY; }
    bool setItem(PanelLevel level, int index, ItemProp prop, float value) override;
    bool item(PanelLevel level, int index, ItemProp prop, float &value) const override;
    bool setScrollZone(PanelLevel level, ScrollZone zone, ItemProp prop, float value) override;
    bool scrollZone(PanelLevel level, ScrollZone zone, ItemProp prop, float &value) const override;
    double panelLeft(PanelLevel level) const override;
    double panelTop(PanelLevel level) const override;
    double panelWidth(PanelLevel level) const override;
    double panelHeight(PanelLevel level) const override;
    void clearHighlight(PanelLevel level) override;
    void hideMark() override { m_markVisible = false; }
    void moveMark(float left, float top) override;
    bool loadMarkPicture(const QString &path) override;
    void showMark() override { m_markVisible = true; }
    std::int16_t toolId() const override { return m_toolId; }
    std::int16_t openToolIndex() const override { return m_openToolIndex; }
    std::int16_t popupItem() const override { return m_popupItem; }
    std::int16_t popupItem2() const override { return m_popupItem2; }
    QString curStepRecord() const override { return m_curStepRecord; }
    QString toolPicDir() const override { return m_toolPicDir; }
    QString picExt() const override { return m_picExt; }
    void setShape1(float left, float top, float width, float height) override;
    std::int32_t pointerX() const override { return m_pointerX; }
    std::int32_t pointerY() const override { return m_pointerY; }
    std::int32_t targetX() const override { return m_targetX; }
    std::int32_t targetY() const override { return m_targetY; }
    void setTargetX(std::int32_t value) override { m_targetX = value; }
    void setTargetY(std::int32_t value) override { m_targetY = value; }
    void setStepX(std::int16_t value) override { m_stepX = value; }
    void setStepY(std::int16_t value) override { m_stepY = value; }
    void setStepLen(double value) override { m_stepLen = value; }
    void enableTimer6() override { ++m_timer6Enabled; }
    void enableTimer7() override { ++m_timer7Enabled; }
};

} // namespace panels
