#pragma once

// Where a position lies on a dungeon's grid of blocks, and how far above or
// below the player a thing is, as plain arithmetic free of Qt.
//
// A dungeon's blocks lie on one flat grid: MAPS.BSA gives each block an east
// and a north place only, never a height. So a "level" here is no block but
// a storey of kLevelHeight units within the blocks' own rooms.

#include <cstdint>
#include <string>

#include "savegame/mappos.h"

namespace tarnholt {

// One block is kDungeonBlockSize units on a side (2048, as the compass's).
inline constexpr std::int64_t kDungeonBlockSize = 2048;
// The height of one storey, for "2 levels below you".
inline constexpr std::int64_t kLevelHeight = 256;

struct GridPlace {
    std::int64_t x = 0;  // east, in blocks from the origin
    std::int64_t z = 0;  // north
    friend bool operator==(const GridPlace&, const GridPlace&) = default;
};

// The block a position lies in: its offset from the origin divided by the
// block size, rounded down (so -1 unit west of the origin is block -1).
GridPlace BlockOf(const MapPos& pos, const MapPos& origin);

// Where in its block a position lies, 0 to 2047 east and north from the
// block's south-west corner.
struct InBlock {
    std::int64_t x = 0;
    std::int64_t z = 0;
    friend bool operator==(const InBlock&, const InBlock&) = default;
};
InBlock InBlockPlace(const MapPos& pos, const MapPos& origin);

// Storeys from the player down to the thing, rounded to the nearest (half
// a storey away from zero): positive below the player, negative above.
std::int64_t LevelsBelow(const MapPos& thing, const MapPos& player);

// "on your level", "1 level below you", "3 levels above you".
std::string LevelText(std::int64_t levelsBelow);

// "in your block", "one block north of you", "2 blocks east and 1 block
// south of you".
std::string BlockWayText(const GridPlace& thing, const GridPlace& player);

}  // namespace tarnholt
