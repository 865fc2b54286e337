// The direction word table and the readouts built on it.

#include "directions/readout.h"

#include <cmath>
#include <cstdio>

#include "savegame/savetree.h"

namespace tarnholt {

Offsets OffsetsBetween(const MapPos& item, const MapPos& player) {
    return {Delta(item.X, player.X), Delta(item.Y, player.Y), Delta(item.U, player.U)};
}

std::string_view DirectionWord(Axis axis, std::int64_t offset) {
    struct Words {
        std::string_view positive, otherwise;
    };
    // U grows downward, so a larger U than the player's is below.
    static constexpr Words kWords[] = {{"East", "West"}, {"North", "South"}, {"Down", "Up"}};
    // The axis is the index, so the rows above must stay in the order of Axis's enumerators.
    const Words& w = kWords[static_cast<int>(axis)];
    return offset > 0 ? w.positive : w.otherwise;
}

std::string DirectionLine(Axis axis, std::int64_t offset) {
    char line[32];
    // A string_view need not end in a null, which %6s relies on, hence the copy.
    const std::string word(DirectionWord(axis, offset));
    std::snprintf(line, sizeof line, "Go%6s %10lld", word.c_str(), static_cast<long long>(std::llabs(offset)));
    return line;
}

std::string WayText(const Offsets& d) {
    const auto part = [](Axis axis, std::int64_t offset) {
        return std::string(DirectionWord(axis, offset)) + ' ' + std::to_string(std::llabs(offset));
    };
    return part(Axis::EastWest, d.dx) + ", " + part(Axis::NorthSouth, d.dy) + ", " + part(Axis::UpDown, d.du);
}

std::string_view UnknownDirectionLine(Axis axis) {
    static constexpr std::string_view kLines[] = {"Go East-West ?", "Go North-South ?", "Go Up-Down ?"};
    return kLines[static_cast<int>(axis)];
}

std::string CoordinateText(std::int32_t value) {
    char text[16];
    // Ten is a minimum width: -2147483648 takes eleven characters, which still fit with the
    // terminator.
    std::snprintf(text, sizeof text, "%10ld", static_cast<long>(value));
    return text;
}

Point NeedleCentre(int width) { return {width / 2, width / 2}; }

std::optional<Point> NeedleEnd(int width, std::int64_t dx, std::int64_t dy) {
    // Without this the division below would be by zero.
    if (dx == 0 && dy == 0) return std::nullopt;
    const double c = width / 2;
    const double x = static_cast<double>(dx);
    const double y = static_cast<double>(dy);
    // The factor that stretches the offset to the radius. At width 169 the radius is 84, so dx 3,
    // dy 4 (length 5) gives 16.8, and the needle ends at (134, 16) once the fractions are dropped.
    // The squares are taken in double because those of two large offsets could overflow 64 bits.
    const double f = std::sqrt(c * c / (x * x + y * y));
    const Point centre = NeedleCentre(width);
    // Screen y grows downward, hence the minus that puts north at the top.
    return Point{static_cast<int>(f * x + centre.x), static_cast<int>(-f * y + centre.y)};
}

}  // namespace tarnholt
