#pragma once

// What the dungeon map marks: the player and the things of the save (the
// near things "Find Items" lists and every quest thing with a place of its
// own), each with its block, its place in the block and its storey.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "directions/dungeongrid.h"
#include "gamedata/maps.h"
#include "savegame/bytesource.h"
#include "savegame/factions.h"
#include "savegame/mappos.h"
#include "savegame/result.h"

namespace tarnholt {

struct MapMark {
    MapPos pos;
    GridPlace block;
    InBlock inBlock;
    bool onABlock = false;  // its block is one of the dungeon's
};

// Where `pos` lies on `dungeon`'s grid.
MapMark MarkOn(const Dungeon& dungeon, const MapPos& pos);

struct MapThing {
    std::string name;    // raw code-page bytes; a quest thing without a name has its role
    std::string kind;    // what it is, as "Find Items" and the quests say
    bool quest = false;  // a quest's own thing (its record's quest id, or a quest uses it)
    bool positionFromHolder = false;
    MapMark mark;
    std::int64_t levelsBelow = 0;  // storeys below the player; negative above
    // Where its name starts in the save tree, to lead to that very record;
    // none for a quest thing whose record has no name.
    std::optional<std::int64_t> nameOffset;
    // One of the player's own things: it goes where the player goes, so it
    // has no mark of its own on the map (MapMarks::carried, never ::things).
    bool carried = false;
};

struct MapMarks {
    MapMark player;
    // The way the player faces, in degrees clockwise from north, from the
    // yaw of the movement record (type 0x04); nothing without one.
    std::optional<double> facing;
    std::vector<MapThing> things;  // the listed things in file order, then the quests' others
    // The player's own things among them, apart, so that no map draws them
    // at a place of their own; each once, in the same order.
    std::vector<MapThing> carried;
};

// The yaw at root +3 of the save's first movement record: 2048 to a turn,
// clockwise from north, as degrees from 0 to under 360.
Result<std::optional<double>> ReadPlayerFacing(ByteSource& tree);
// "north", "north-east", ... for a direction in degrees clockwise from north.
std::string_view CompassPoint(double degrees);

// The player and the things of `tree` on `dungeon`'s grid. A save tree whose
// records do not parse still gives the scan's names.
Result<MapMarks> ReadMapMarks(ByteSource& tree, const std::optional<FactionTable>& factions, const Dungeon& dungeon);
// The same for a slot: its save tree and its SAVEVARS.DAT's factions, each
// opened for the one reading.
Result<MapMarks> ReadMapMarks(const std::filesystem::path& gameDir, int slot, const Dungeon& dungeon);

}  // namespace tarnholt
