#pragma once

// The item scan: every printable name near the player, in one pass over the save tree.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/founditem.h"
#include "savegame/mappos.h"
#include "savegame/readoptions.h"
#include "savegame/result.h"

namespace tarnholt {

// A candidate name is 4 to 63 printable bytes; a longer stretch is cut at 63 and
// the byte after the cut belongs to no name.
inline constexpr std::size_t kMinRun = 4;
inline constexpr std::size_t kMaxRun = 63;

// "Near" is strictly within this many units on both horizontal axes.
inline constexpr std::int64_t kNearLimit = 20000;

// Up-down is not compared: a quest item may lie on any level of the dungeon.
bool IsNear(const MapPos& item, const MapPos& player);

struct ScanSummary {
    MapPos player;
    std::optional<MapPos> lastJudged;  // position of the last run that was judged
};

using ItemCallback = std::function<void(const FoundItem&)>;

// One forward pass over the save tree, calling `near` for every candidate that
// lies near the player, in file order. A run that starts less than 64 bytes
// into the file has no position group before it and is passed over.
Result<ScanSummary> ScanNearItems(ByteSource& source, const ItemCallback& near, ReadOptions options = {});

struct ItemScan {
    MapPos player;
    std::optional<MapPos> lastJudged;
    std::vector<FoundItem> items;
};

Result<ItemScan> ScanItems(ByteSource& source, ReadOptions options = {});
Result<ItemScan> ScanItems(const std::filesystem::path& gameDir, int slot);

}  // namespace tarnholt
