#pragma once

// The compass as a small map: where each listed item sits on the disc, and
// how far away the found one is in dungeon blocks. Free of Qt; the compass
// widget scales these to its own pixels.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "savegame/mappos.h"

namespace tarnholt {

// One dungeon block is this many map units on a side.
inline constexpr std::int64_t kBlockSize = 2048;

// A place on the disc relative to its centre, in units of its radius: x grows
// to the right (east), y downward (south), so north is up as on the needle.
struct DiscPoint {
    double x;
    double y;
    friend bool operator==(const DiscPoint&, const DiscPoint&) = default;
};

// A listed thing as a dot on the compass's map: where on the disc, whether
// its record marks it a quest's thing (drawn larger and bright) and whether
// that thing is a quest's person (drawn as a ring), and what the dot says on
// hover. A plain value, so that the item list makes the dots without the widget.
struct CompassDot {
    DiscPoint at;
    bool quest = false;
    bool person = false;
    std::string name;      // UTF-8
    std::string kind;      // UTF-8, the kind column's words
    std::string distance;  // UTF-8, the distance column's text in blocks
    friend bool operator==(const CompassDot&, const CompassDot&) = default;
};

// The dot under `at` (in the disc's radius units, as the dots are after the
// widget's zoom): of the dots within `reach`, the one drawn on top. A quest's
// things are drawn over its people and those over the plain dots; of dots
// alike the nearer is on top, and of equals the later. Nothing when no dot
// is that near.
std::optional<std::size_t> DotNear(std::span<const CompassDot> dots, DiscPoint at, double reach);

// Where an item's dot goes. The disc's edge stands for the "near" limit of
// 20000 units taken on the larger of the two horizontal distances, so the
// square the scan calls near fills the disc: every near item lies strictly
// inside it, in the item's true direction. Nothing for an item that is not
// near (IsNear), which has no place on the disc.
std::optional<DiscPoint> DotOnDisc(const MapPos& item, const MapPos& player);

// The compass fits what is listed: the rim stands just beyond the farthest
// dot, which lands this far out, so that near dots never bunch in the middle.
inline constexpr double kFarthestDotReach = 0.9;

// The factor that brings the farthest of `dots` to kFarthestDotReach; 1 when
// there is none, or all lie at the centre.
double DiscZoom(std::span<const DiscPoint> dots);

// The straight-line horizontal distance in blocks, unrounded.
double BlocksBetween(const MapPos& item, const MapPos& player);
// The same to a tenth, as every front end gives it.
double BlocksToATenth(const MapPos& item, const MapPos& player);

// The mark before a distance measured to the holder's position, as an item
// whose own is 0,0,0 is assumed to lie where its holder lies.
inline constexpr std::string_view kHolderDistanceMark = "~";
// A distance column's text: "1.5", "~1.5" when the position is the holder's.
std::string DistanceColumnText(const MapPos& item, const MapPos& player, bool positionFromHolder);

// The straight-line horizontal distance in blocks, to one decimal place:
// "about 1.5 blocks away"; "less than 0.1 blocks away" when it rounds to 0;
// "straight below you", "straight above you" or "at the same spot as you"
// when it is none at all.
std::string BlockDistanceText(const MapPos& item, const MapPos& player);

}  // namespace tarnholt
