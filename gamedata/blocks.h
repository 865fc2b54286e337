#pragma once

// A dungeon block of BLOCKS.BSA (an .RDB record): its object lists, read for
// where the models stand, which gives a rough plan of its rooms and corridors.

#include <cstdint>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/result.h"

namespace tarnholt {

enum class RdbKind : std::uint8_t { Model = 1, Light = 2, Flat = 3 };

struct RdbObject {
    // From the block's corner: x east, y down, z north, in map units.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint8_t kind = 0;      // RdbKind, or another value the block holds
    std::uint32_t modelId = 0;  // a model's id from the model references; 0 for the rest
    friend bool operator==(const RdbObject&, const RdbObject&) = default;
};

// The game stops at 513 objects a block; a block that holds many more is no
// block of its, and the bound keeps a hostile one from costing memory or time.
inline constexpr std::size_t kMaxBlockObjects = 4096;

// Every object of every list, list by list. A list that points back into
// itself, a grid or an offset past the record, or more than kMaxBlockObjects
// objects are a ReadError naming the block.
Result<std::vector<RdbObject>> ReadBlockObjects(ByteSource& rdb);

}  // namespace tarnholt
