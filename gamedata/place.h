#pragma once

// Where the player of a save is: the save header's environment and location
// index, the region from SAVEVARS.DAT, and from the game's ARENA2 folder
// (found beside the slots, in any letter case) the place's name and, in a
// dungeon, its blocks and each block's plan.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/blocks.h"
#include "gamedata/maps.h"
#include "savegame/bytesource.h"
#include "savegame/result.h"

namespace tarnholt {

inline constexpr std::string_view kNeedsArena2 = "The map needs the game's ARENA2 folder beside the saves";
inline constexpr std::string_view kMapsFile = "ARENA2\\MAPS.BSA";
inline constexpr std::string_view kBlocksFile = "ARENA2\\BLOCKS.BSA";

// The ARENA2 folder of the game folder, in any letter case, or nothing.
std::optional<std::filesystem::path> FindArena2(const std::filesystem::path& gameDir);

enum class Environment : std::uint8_t { Unknown = 0, Outside = 1, Building = 2, Dungeon = 3 };
// The header's location index outside any location.
inline constexpr std::uint16_t kWilderness = 0xFFFF;
inline constexpr std::int64_t kLocationIndexOffset = 16;
inline constexpr std::int64_t kEnvironmentOffset = 18;
inline constexpr std::int64_t kRegionOffset = 0x173A;

struct SaveWhere {
    Environment environment = Environment::Unknown;  // Unknown for a byte other than 1, 2, 3
    std::uint16_t locationIndex = kWilderness;
    friend bool operator==(const SaveWhere&, const SaveWhere&) = default;
};

// The 19-byte header's +16 and +18; a file too short for them is refused.
Result<SaveWhere> ReadSaveWhere(ByteSource& tree);
// SAVEVARS.DAT's region byte; nothing when the file ends before it or the
// byte names no region.
Result<std::optional<int>> ReadRegion(ByteSource& saveVars);

struct Place {
    SaveWhere where;
    std::optional<int> region;
    std::string regionName;                 // empty when the region is not known
    std::optional<std::string> name;        // raw code-page bytes, when MAPS.BSA gave it
    int locationType = -1;                  // MAPTABLE's type, in a town or a building
    std::optional<Dungeon> dungeon;         // in a dungeon, when MAPS.BSA gave it
    bool arena2 = false;                    // the ARENA2 folder is there and its MAPS.BSA opens
    std::optional<ReadError> mapsUnopened;  // when MAPS.BSA is missing from it or cannot be opened
    // Why the name is missing, in words for the player; empty when it is not.
    std::string missing;
    // A data file that is there but did not read.
    std::optional<ReadError> dataError;
};

// The place of `tree` (a slot's save tree, already open) in `gameDir`. Only a
// header that cannot be read is a ReadError: everything past it that is
// missing or damaged leaves the place known as far as it goes.
Result<Place> ReadPlace(const std::filesystem::path& gameDir, int slot, ByteSource& tree);
// The same, opening the slot's save tree for the one reading.
Result<Place> ReadPlace(const std::filesystem::path& gameDir, int slot);

// "In a dungeon: Castle Wayrest, Wayrest"; "Outside: Daggerfall, Daggerfall";
// "In a building in Wayrest, Wayrest"; "In the wilderness, Dwynnen"; with
// what is not known left out. Code-page bytes, as the names are.
std::string PlaceText(const Place& place);

struct BlockPlan {
    std::vector<RdbObject> objects;  // empty when it did not read
    std::optional<ReadError> error;  // the block's file missing from BLOCKS.BSA, or damaged
};

struct DungeonMap {
    Place place;
    // One for each of place.dungeon's blocks, in the same order, when the
    // map could be drawn.
    std::vector<BlockPlan> plans;
    // Why there is no map, for the player; empty when there is one.
    std::string why;
};

// The place and, in a dungeon, the plan of each block from BLOCKS.BSA, read
// one block record at a time. A BLOCKS.BSA that is missing or does not open
// leaves every plan with its error and the map of blocks still drawn.
Result<DungeonMap> ReadDungeonMap(const std::filesystem::path& gameDir, int slot, ByteSource& tree);
Result<DungeonMap> ReadDungeonMap(const std::filesystem::path& gameDir, int slot);

}  // namespace tarnholt
