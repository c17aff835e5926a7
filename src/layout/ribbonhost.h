#pragma once

#include <QString>

namespace layout {

// LblZHU holds the elements 0..96 in both editor windows.
inline constexpr int LblZHUFirst = 0;
inline constexpr int LblZHULast = 96;

enum class HotSpotProp { Left, Top, Width, Height };

// What the ribbon layout routines read and change on an editor window
// (FrmMain or FrmYanShi). Geometry is in twips of the real screen, handed
// over as single-precision numbers like the labels keep them.
// The getters are camelCase so that a window keeps its own fields under
// their names (RibbonTab, ToolPicDir, PicExt) and its LblZHU array.
class RibbonHost
{
public:
    virtual ~RibbonHost() = default;

    virtual int ribbonTab() const = 0;
    virtual QString toolPicDir() const = 0;
    virtual QString picExt() const = 0;
    virtual double scaleX() const = 0;
    virtual double scaleY() const = 0;

    // ImgMenu.Picture = the empty picture.
    virtual void clearImgMenu() = 0;
    virtual void setPic1JVisible(bool visible) = 0;
    virtual void setPic2JVisible(bool visible) = 0;

    virtual void setPicMenuLeft(float twips) = 0;
    virtual void setPicMenuTop(float twips) = 0;
    // Loads the picture file into PicMenu. False when the file is missing or
    // holds no picture; PicMenu then keeps the picture it had.
    virtual bool loadPicMenuPicture(const QString &path) = 0;

    // One property of LblZHU(index), index 0..96.
    virtual void setLblZHU(int index, HotSpotProp prop, float twips) = 0;
    virtual float lblZHU(int index, HotSpotProp prop) const = 0;
};

} // namespace layout
