#pragma once

// The way from the player to the item in words and numbers: the direction
// lines, the coordinate texts and the block distance, free of Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "savegame/mappos.h"

namespace tarnholt {

// Offsets from the player to the item, each wide enough that the difference of
// two 32-bit coordinates never wraps.
struct Offsets {
    std::int64_t dx;  // east positive
    std::int64_t dy;  // north positive
    std::int64_t du;  // down positive
};

Offsets OffsetsBetween(const MapPos& item, const MapPos& player);

enum class Axis { EastWest, NorthSouth, UpDown };

// The word for a positive offset, or the other one for zero and below.
std::string_view DirectionWord(Axis axis, std::int64_t offset);

// "Go%6s %10ld": the word right-aligned in six, then the distance in ten.
std::string DirectionLine(Axis axis, std::int64_t offset);

// The way on one line, east-west, north-south, up-down: "East 2048, South 0, Up 256".
std::string WayText(const Offsets& d);

// The line shown while there is no direction to give.
std::string_view UnknownDirectionLine(Axis axis);

// Every coordinate in a label: right-aligned in ten characters.
std::string CoordinateText(std::int32_t value);

struct Point {
    int x;
    int y;
    friend bool operator==(const Point&, const Point&) = default;
};

// The compass needle on a square face `width` pixels wide: it starts at the
// centre and ends on the rim, north up. Nothing when the item lies straight
// above or below the player, which gives no direction to point in.
Point NeedleCentre(int width);
std::optional<Point> NeedleEnd(int width, std::int64_t dx, std::int64_t dy);

}  // namespace tarnholt
