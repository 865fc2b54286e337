// Block, in-block place and storey arithmetic for the dungeon map.

#include "directions/dungeongrid.h"

#include <cstdlib>

#include "savegame/savetree.h"

namespace tarnholt {

namespace {

// Division rounded toward minus infinity, as the grid needs.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division truncates toward zero, so when there is a remainder and the signs differ the
    // quotient is one too high: -1 / 2048 gives 0, which becomes -1 below.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string Count(std::int64_t n, std::string_view one, std::string_view many) {
    if (n == 1) return "one " + std::string(one);
    return std::to_string(n) + " " + std::string(many);
}

}  // namespace

GridPlace BlockOf(const MapPos& pos, const MapPos& origin) {
    return {FloorDiv(Delta(pos.X, origin.X), kDungeonBlockSize), FloorDiv(Delta(pos.Y, origin.Y), kDungeonBlockSize)};
}

InBlock InBlockPlace(const MapPos& pos, const MapPos& origin) {
    // Because the block is rounded down, what is left after subtracting it is never negative: an
    // offset of -1 lies in block -1, and -1 + 2048 gives 2047.
    const GridPlace block = BlockOf(pos, origin);
    return {Delta(pos.X, origin.X) - block.x * kDungeonBlockSize, Delta(pos.Y, origin.Y) - block.z * kDungeonBlockSize};
}

std::int64_t LevelsBelow(const MapPos& thing, const MapPos& player) {
    const std::int64_t du = Delta(thing.U, player.U);
    const std::int64_t half = kLevelHeight / 2;
    // Half a storey is added to the magnitude before dividing, so both directions round alike: 128
    // gives 256 / 256 = 1, -128 gives -1, and 127 gives 0.
    return du >= 0 ? (du + half) / kLevelHeight : -((-du + half) / kLevelHeight);
}

std::string LevelText(std::int64_t levelsBelow) {
    if (levelsBelow == 0) return "on your level";
    const std::int64_t n = std::llabs(levelsBelow);
    return std::to_string(n) + (n == 1 ? " level " : " levels ") + (levelsBelow > 0 ? "below you" : "above you");
}

std::string BlockWayText(const GridPlace& thing, const GridPlace& player) {
    const std::int64_t east = thing.x - player.x;
    const std::int64_t north = thing.z - player.z;
    if (east == 0 && north == 0) return "in your block";
    std::string text;
    if (north != 0) text = Count(std::llabs(north), "block", "blocks") + (north > 0 ? " north" : " south");
    if (east != 0) {
        if (!text.empty()) text += " and ";
        // A second part writes a single block as a digit where Count would spell it out: one block
        // each way gives "one block north and 1 block east of you".
        text += (north != 0
                     ? (std::llabs(east) == 1 ? std::string("1 block") : std::to_string(std::llabs(east)) + " blocks")
                     : Count(std::llabs(east), "block", "blocks")) +
                (east > 0 ? " east" : " west");
    }
    return text + " of you";
}

}  // namespace tarnholt
