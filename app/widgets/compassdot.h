#pragma once

// A listed item as a dot on the compass's map: a plain value, so that the item
// list can make the dots without knowing the widget that draws them.

#include "directions/mapdots.h"

namespace tarnholt {

// Where on the disc, and whether its record marks it a quest object, which
// draws it larger and bright.
struct CompassDot {
    DiscPoint at;
    bool quest = false;
    friend bool operator==(const CompassDot&, const CompassDot&) = default;
};

}  // namespace tarnholt
