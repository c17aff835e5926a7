#pragma once

#include "layout/ribbonhost.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace layout {

// A window without widgets for the layout routines: it keeps the state they
// set and journals every picture load and every hot-spot property, in order.
// The layout dump and the tests lay tabs out on it.
class RecordingRibbonHost : public RibbonHost
{
public:
    struct PropertySet
    {
        int index;
        HotSpotProp prop;
        float twips;
    };

    // Read by the routines.
    qint16 RibbonTab = 0;
    QString ToolPicDir = QStringLiteral("C:\\examsim\\examdata\\");
    QString PicExt = QStringLiteral(".mxy");
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    // Paths whose load fails, as a missing or broken file would.
    QSet<QString> brokenPictures;

    // Set by the routines. The start values differ from what the routines set,
    // so that every change shows.
    QString picMenuPicture; // path of the picture PicMenu shows
    int imgMenuClears = 0;
    bool pic1JVisible = true;
    bool pic2JVisible = true;
    float picMenuLeft = 600;
    float picMenuTop = 600;

    // Journal.
    QStringList pictureLoads; // every path asked for, loaded or not
    QList<PropertySet> propertySets;

    // Has any call set this property since the start?
    bool wasSet(int index, HotSpotProp prop) const;

    int ribbonTab() const override { return RibbonTab; }
    QString toolPicDir() const override { return ToolPicDir; }
    QString picExt() const override { return PicExt; }
    double scaleX() const override { return ScaleX; }
    double scaleY() const override { return ScaleY; }

    void clearImgMenu() override { ++imgMenuClears; }
    void setPic1JVisible(bool visible) override { pic1JVisible = visible; }
    void setPic2JVisible(bool visible) override { pic2JVisible = visible; }
    void setPicMenuLeft(float twips) override { picMenuLeft = twips; }
    void setPicMenuTop(float twips) override { picMenuTop = twips; }
    bool loadPicMenuPicture(const QString &path) override;

    void setLblZHU(int index, HotSpotProp prop, float twips) override;
    float lblZHU(int index, HotSpotProp prop) const override;

private:
    static constexpr int PropCount = 4;
    std::array<std::array<float, PropCount>, LblZHULast + 1> m_rects{};
    std::array<std::array<bool, PropCount>, LblZHULast + 1> m_set{};
};

} // namespace layout
