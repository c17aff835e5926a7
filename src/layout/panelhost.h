#pragma once

#include "layout/panelrows.h"

#include <QString>

#include <cstdint>

// What the panel set-ups read and change on a window. The simulated window
// (FrmMain) and the demonstration window (FrmYanShi) implement it; the
// recording host stands in for both in tests and in the layout dump.
//
// The getters to override are camelCase, so that a window can keep its own
// fields under their names (ToolId, PopupItem, TargetX ...); the set-ups read
// them through the non-virtual readers of the window names at the end.
//
// Item and scroll-zone rectangles are single-precision twips relative to the
// panel. A setter or getter returns false when the window lacks the control
// (an item index outside the window's control array, a scroll zone in the
// demonstration window): that is the failing statement the set-ups skip or
// stop at.
namespace panels {

enum class PanelLevel : std::uint8_t { One = 1, Two = 2 };

// Simulated: hidden items at -900 x scale, scroll zones, background mark, a
// failing statement is skipped. Demonstration: hidden items at -100 unscaled,
// no scroll zones, window coordinates and aiming, layout routines end at
// their first failing statement.
enum class PanelFlavour : std::uint8_t { Simulated, Demonstration };

// Lbl1JGunTop / Lbl1JGunBottom at level 1, Lbl2jGunTop / Lbl2jGunBottom at level 2.
enum class ScrollZone : std::uint8_t { Top, Bottom };

class PanelHost
{
public:
    virtual ~PanelHost() = default;

    virtual PanelFlavour flavour() const = 0;

    virtual double scaleX() const = 0;
    virtual double scaleY() const = 0;

    // Lbl1J(index) / Lbl2J(index): Left, Top, Width, Height.
    virtual bool setItem(PanelLevel level, int index, ItemProp prop, float value) = 0;
    virtual bool item(PanelLevel level, int index, ItemProp prop, float &value) const = 0;

    // Lbl1JGunTop, Lbl1JGunBottom, Lbl2jGunTop, Lbl2jGunBottom.
    virtual bool setScrollZone(PanelLevel level, ScrollZone zone, ItemProp prop, float value) = 0;
    virtual bool scrollZone(PanelLevel level, ScrollZone zone, ItemProp prop,
                            float &value) const = 0;

    // Pic1J / Pic2J, read only: the caller placed and sized the panel.
    virtual double panelLeft(PanelLevel level) const = 0;
    virtual double panelTop(PanelLevel level) const = 0;
    virtual double panelWidth(PanelLevel level) const = 0;
    virtual double panelHeight(PanelLevel level) const = 0;

    // Img1J / Img2J: the hover highlight loses its picture.
    virtual void clearHighlight(PanelLevel level) = 0;

    // Img1jBK, the background mark inside the simulated window's Pic1J.
    virtual void hideMark() = 0;
    virtual void moveMark(float left, float top) = 0;
    // False when the picture could not be loaded; the old picture stays.
    virtual bool loadMarkPicture(const QString &path) = 0;
    virtual void showMark() = 0;

    // Form fields and module variables read by the set-ups.
    virtual std::int16_t toolId() const = 0;
    virtual std::int16_t openToolIndex() const = 0;
    virtual std::int16_t popupItem() const = 0;
    virtual std::int16_t popupItem2() const = 0;
    virtual QString curStepRecord() const = 0;
    virtual QString toolPicDir() const = 0;
    virtual QString picExt() const = 0;

    // Demonstration window: the red frame, the drawn pointer and its travel.
    virtual void setShape1(float left, float top, float width, float height) = 0;
    virtual std::int32_t pointerX() const = 0;
    virtual std::int32_t pointerY() const = 0;
    virtual std::int32_t targetX() const = 0;
    virtual std::int32_t targetY() const = 0;
    virtual void setTargetX(std::int32_t value) = 0;
    virtual void setTargetY(std::int32_t value) = 0;
    virtual void setStepX(std::int16_t value) = 0;
    virtual void setStepY(std::int16_t value) = 0;
    virtual void setStepLen(double value) = 0;
    virtual void enableTimer6() = 0;
    virtual void enableTimer7() = 0;

    // The same values under the window names, for the set-ups.
    double ScaleX() const { return scaleX(); }
    double ScaleY() const { return scaleY(); }
    std::int16_t ToolId() const { return toolId(); }
    std::int16_t OpenToolIndex() const { return openToolIndex(); }
    std::int16_t PopupItem() const { return popupItem(); }
    std::int16_t PopupItem2() const { return popupItem2(); }
    QString CurStepRecord() const { return curStepRecord(); }
    QString ToolPicDir() const { return toolPicDir(); }
    QString PicExt() const { return picExt(); }
    std::int32_t PointerX() const { return pointerX(); }
    std::int32_t PointerY() const { return pointerY(); }
    std::int32_t TargetX() const { return targetX(); }
    std::int32_t TargetY() const { return targetY(); }
};

} // namespace panels
