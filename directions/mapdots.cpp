// Where the listed items sit on the compass disc, in its own unit circle.

#include "directions/mapdots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "savegame/itemscan.h"
#include "savegame/savetree.h"

namespace tarnholt {

std::optional<DiscPoint> DotOnDisc(const MapPos& item, const MapPos& player) {
    if (!IsNear(item, player)) return std::nullopt;
    const auto dx = static_cast<double>(Delta(item.X, player.X));
    const auto dy = static_cast<double>(Delta(item.Y, player.Y));
    if (dx == 0 && dy == 0) return DiscPoint{0, 0};
    // Along the item's direction, as far out as its larger distance is of the
    // limit: the square's edge lands on the circle.
    const double reach = std::max(std::abs(dx), std::abs(dy)) / static_cast<double>(kNearLimit);
    const double length = std::hypot(dx, dy);
    // Screen y grows downward, hence the minus that puts north at the top.
    return DiscPoint{reach * dx / length, -reach * dy / length};
}

double DiscZoom(std::span<const DiscPoint> dots) {
    double farthest = 0;
    for (const DiscPoint& dot : dots) farthest = std::max(farthest, std::hypot(dot.x, dot.y));
    return farthest > 0 ? kFarthestDotReach / farthest : 1.0;
}

namespace {

int Layer(const CompassDot& dot) { return dot.quest ? (dot.person ? 1 : 2) : 0; }
bool DrawnAbove(const CompassDot& a, const CompassDot& b) { return Layer(a) > Layer(b); }

}  // namespace

std::optional<std::size_t> DotNear(std::span<const CompassDot> dots, DiscPoint at, double reach) {
    std::optional<std::size_t> best;
    double bestDistance = 0;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const double d = std::hypot(dots[i].at.x - at.x, dots[i].at.y - at.y);
        if (d > reach) continue;
        // What is drawn on top is what the pointer shows: a quest's thing
        // over a quest's person over a plain dot, of two alike the nearer,
        // and of equals the later.
        const bool better =
            !best || DrawnAbove(dots[i], dots[*best]) || (!DrawnAbove(dots[*best], dots[i]) && d <= bestDistance);
        if (!better) continue;
        best = i;
        bestDistance = d;
    }
    return best;
}

double BlocksBetween(const MapPos& item, const MapPos& player) {
    const auto dx = static_cast<double>(Delta(item.X, player.X));
    const auto dy = static_cast<double>(Delta(item.Y, player.Y));
    return std::hypot(dx, dy) / static_cast<double>(kBlockSize);
}

double BlocksToATenth(const MapPos& item, const MapPos& player) {
    return std::round(BlocksBetween(item, player) * 10) / 10;
}

std::string DistanceColumnText(const MapPos& item, const MapPos& player, bool positionFromHolder) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", BlocksBetween(item, player));
    return positionFromHolder ? std::string(kHolderDistanceMark) + text : std::string(text);
}

std::string BlockDistanceText(const MapPos& item, const MapPos& player) {
    // Words for what three zeros or two would hide. U grows downward.
    if (Delta(item.X, player.X) == 0 && Delta(item.Y, player.Y) == 0) {
        const std::int64_t du = Delta(item.U, player.U);
        return du == 0 ? "at the same spot as you" : du > 0 ? "straight below you" : "straight above you";
    }
    const double tenths = std::round(BlocksBetween(item, player) * 10);
    if (tenths == 0) return "less than 0.1 blocks away";
    char text[64];
    std::snprintf(text, sizeof text, "about %.1f blocks away", tenths / 10);
    return text;
}

}  // namespace tarnholt
