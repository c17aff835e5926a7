#pragma once

#include "common/twips.h"

#include <QString>

#include <vector>

// The hint frames of guided mode around the expected ribbon button, the
// header of its tab, or the expected item of a pop-up panel: red for the
// picks at columns 96 and 125, magenta for the second way at column 86.
namespace judge {

// HoverItem frames, on the screen, the place where the item of a pop-up that
// opens on pointing will lie once it opens: the step's answer is framed as
// the step opens, not only once the pointer has found its menu.
enum class HintFrame { ShapeMenu, ShapeMenu2, Shape1J, HoverItem };

struct FramePlacement
{
    HintFrame frame;
    int target;             // LblZHU index (ShapeMenu, ShapeMenu2) or Lbl1J item
    bool secondWay = false; // named at column 86: magenta
    int tool = 0;           // HoverItem: the pop-up panel's ToolId
    bool operator==(const FramePlacement &) const = default;
};

// The placements of one pass, in the order they are made (a later placement
// of the same frame wins). Every placement shows its frame exactly when the
// hint line shows; a frame placed by none stays hidden. A pop-up descriptor
// whose item is 00 names the panel alone and frames nothing.
std::vector<FramePlacement> hintFramePlacements(const QString &record, int ribbonTab, int toolId);

// Where the layout of the pop-up panel of `tool` puts its item, relative to
// the panel, in the window's twips (the scale of app().cfg); empty when it
// places no such item.
TwipsRect popupItemRect(int tool, int item, int openToolIndex);

// A frame around a control: the control less a strip of 15 design twips at
// its top.
TwipsRect frameAround(const TwipsRect &control);

} // namespace judge
