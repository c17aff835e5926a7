#pragma once

#include "layout/panelrows.h"

#include <QString>

#include <cstdint>

// What the panel set-ups read and change on a window. The simulated window
// (FrmMain) and the demonstration window (FrmYanShi) implement it; the
// recording host stands in for both in tests and in the layout dump.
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

    virtual double ScaleX() const = 0;
    virtual double ScaleY() const = 0;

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
    virtual std::int16_t ToolId() const = 0;
    virtual std::int16_t OpenToolIndex() const = 0;
    virtual std::int16_t PopupItem() const = 0;
    virtual std::int16_t PopupItem2() const = 0;
    virtual QString CurStepRecord() const = 0;
    virtual QString ToolPicDir() const = 0;
    virtual QString PicExt() const = 0;

    // Demonstration window: the red frame, the drawn pointer and its travel.
    virtual void setShape1(float left, float top, float width, float height) = 0;
    virtual std::int32_t PointerX() const = 0;
    virtual std::int32_t PointerY() const = 0;
    virtual std::int32_t TargetX() const = 0;
    virtual std::int32_t TargetY() const = 0;
    virtual void setTargetX(std::int32_t value) = 0;
    virtual void setTargetY(std::int32_t value) = 0;
    virtual void setStepX(std::int16_t value) = 0;
    virtual void setStepY(std::int16_t value) = 0;
    virtual void setStepLen(double value) = 0;
    virtual void enableTimer6() = 0;
    virtual void enableTimer7() = 0;
};

} // namespace panels
