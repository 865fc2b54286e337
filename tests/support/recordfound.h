#pragma once

// The rows only the records find, from a whole file's index: what the list's batched walk is held to.

#include <cstdint>
#include <span>
#include <vector>

#include "savegame/itemlist.h"
#include "savegame/mappos.h"
#include "savegame/recordindex.h"

namespace tarnholt {

// The item records near the player (IsNear, on PositionUsed) whose name offset
// is not in `listed` (the offsets the scan listed, ascending), in file order.
std::vector<ListedItem> RecordFoundItems(const RecordIndex& index, const MapPos& player,
                                         std::span<const std::int64_t> listed);

}  // namespace tarnholt
