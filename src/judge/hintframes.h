#pragma once

#include "common/twips.h"

#include <QString>

#include <vector>

// The red hint frames of guided mode around the expected ribbon button, the
// header of its tab, or the expected item of a pop-up panel.
namespace judge {

enum class HintFrame { ShapeMenu, ShapeMenu2, Shape1J };

struct FramePlacement
{
    HintFrame frame;
    int target; // LblZHU index (ShapeMenu, ShapeMenu2) or Lbl1J item (Shape1J)
};

// The placements of one pass, in the order they are made (a later placement
// of the same frame wins). Every placement shows its frame exactly when the
// hint line shows; a frame placed by none stays hidden.
std::vector<FramePlacement> hintFramePlacements(const QString &record, int ribbonTab, int toolId);

// A frame around a control: the control less a strip of 15 design twips at
// its top.
TwipsRect frameAround(const TwipsRect &control);

} // namespace judge
