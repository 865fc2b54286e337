#pragma once

// MAPS.BSA: for each of the 62 regions a location's name and type (MAPNAMES,
// MAPTABLE), a town's record (MAPPITEM) and a dungeon's record with its
// blocks on their grid (MAPDITEM). Each reader takes one record of the
// archive as its own source and reads only the bytes it names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/bsa.h"
#include "savegame/mappos.h"
#include "savegame/result.h"

namespace tarnholt {

inline constexpr int kRegionCount = 62;

// "MAPDITEM.017": a region's record of that kind.
std::string RegionRecordName(std::string_view kind, int region);

// MAPTABLE's location types (bits 25-29 of +4): 0 city ... 14 ship.
std::string_view LocationTypeWord(int type);
// Whether that type is one of the dungeons (labyrinth, keep, ruin).
bool IsDungeonType(int type);

struct MapLocation {
    std::string name;  // MAPNAMES: raw code-page bytes, up to 32
    int type = -1;     // MAPTABLE, or -1 when MAPTABLE has no entry for it
    friend bool operator==(const MapLocation&, const MapLocation&) = default;
};

// Location `index` of a region: its name from MAPNAMES, its type from MAPTABLE.
Result<std::string> ReadMapName(ByteSource& mapNames, int index);
Result<int> ReadMapType(ByteSource& mapTable, int index);

// The letters of a dungeon block's file, by its kind (bits 11-13).
inline constexpr std::string_view kBlockLetters = "NWLSBM";

struct DungeonBlock {
    int x = 0;                 // east, in blocks from the dungeon's origin
    int z = 0;                 // north, in blocks
    std::uint16_t number = 0;  // bits 0-9
    bool start = false;        // bit 10: the player enters here
    int kind = 0;              // bits 11-13, an index into kBlockLetters
    std::string file;          // "N0000071.RDB"; empty for a kind with no letter
    friend bool operator==(const DungeonBlock&, const DungeonBlock&) = default;
};

// The file of a block: its letter, its number in seven digits, ".RDB".
std::string BlockFileName(int kind, std::uint16_t number);

// A location record of MAPPITEM or MAPDITEM, as far as the map needs it.
struct LocationRecord {
    std::string name;  // +71 of its header, up to 32 bytes
    MapPos origin;     // +7 X, +11 height, +15 north
    std::uint16_t locationId = 0;
    friend bool operator==(const LocationRecord&, const LocationRecord&) = default;
};

struct Dungeon {
    LocationRecord record;
    std::vector<DungeonBlock> blocks;  // in the record's order
    friend bool operator==(const Dungeon&, const Dungeon&) = default;
};

// Dungeon `index` of a region's MAPDITEM record. A count, a door list or a
// block list that runs past the record is a ReadError naming it.
Result<Dungeon> ReadDungeon(ByteSource& mapDItem, int index);
// Town `index` of MAPPITEM, whose offsets are `count` (MAPNAMES' count) long.
Result<LocationRecord> ReadTown(ByteSource& mapPItem, int index, std::uint32_t count);
// MAPNAMES' count of locations.
Result<std::uint32_t> ReadMapCount(ByteSource& mapNames);

// A region's record of an opened MAPS.BSA as a source of its own, or a
// ReadError when the archive holds none.
Result<RecordSource> RegionRecord(const BsaArchive& maps, std::string_view kind, int region);

}  // namespace tarnholt
