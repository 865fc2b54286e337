#pragma once

// What the dungeon map draws, worked out without painting: each block's
// square on the grid, its rough plan, and the marks (the player, the thing
// shown, the quest things and the near things) with their height and their
// words. The window scales it to pixels; the tests read it as numbers.
//
// Layout units are map units from the dungeon's origin with x growing east
// and y growing SOUTH, so that north is up as on the screen.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "directions/dungeongrid.h"
#include "gamedata/mapthings.h"
#include "gamedata/place.h"
#include "savegame/mappos.h"

namespace tarnholt {

struct LayoutPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const LayoutPoint&, const LayoutPoint&) = default;
};

struct LayoutRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool contains(const LayoutPoint& p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

struct LayoutBlock {
    GridPlace place;
    LayoutRect square;  // kDungeonBlockSize on a side
    bool start = false;
    std::string file;
    std::vector<LayoutPoint> models;  // where the block's models stand: its rough plan
    bool planMissing = false;         // BLOCKS.BSA lacks it or it did not read
};

enum class MarkRole : std::uint8_t { Player, Shown, Quest, Near };
enum class MarkHeight : std::uint8_t { Same, Above, Below };

struct LayoutMark {
    MarkRole role = MarkRole::Near;
    std::string name;  // raw code-page bytes, as the save keeps them
    std::string kind;
    LayoutPoint at;
    GridPlace block;               // the block of the grid it lies in
    std::int64_t unitsBelow = 0;   // U from the player down to it; negative above
    std::int64_t levelsBelow = 0;  // the same in storeys, rounded
    MarkHeight height = MarkHeight::Same;
    double blocksAway = 0;  // straight-line, level distance
    bool onABlock = true;
    bool quest = false;
    bool lastFound = false;  // a shown thing kept from an earlier search
    // Its index in MapMarks::things; nothing for the player and for a shown
    // thing the map's list does not hold.
    std::optional<std::size_t> thing;
    // The parts of its words: "one block north of you", "about 1.2 blocks
    // away", "256 units below, 1 level down".
    std::string way;
    std::string distance;
    std::string heightText;
    // What a screen reader hears: "Ruby Amulet: one block north of you, 256
    // units below". Code-page bytes, as the name is.
    std::string words;
};

// The thing the window shows (found, picked or led to): matched to the
// map's things by name and position.
struct ShownThing {
    std::string name;
    std::string kind;
    MapPos pos;
    // The last one found, kept after a search that found no other: marked
    // so, that nobody takes it for a new answer.
    bool lastFound = false;
    friend bool operator==(const ShownThing&, const ShownThing&) = default;
};

struct MapLayout {
    std::vector<LayoutBlock> blocks;
    // The player first, then the shown thing, the quest things and the near
    // things, each group nearest first.
    std::vector<LayoutMark> marks;
    LayoutRect blocksBounds;              // every block; empty when there is none
    LayoutRect fitBounds;                 // the blocks, the player and the shown thing: what "fit" shows
    std::optional<double> facingDegrees;  // clockwise from north
    std::string title;                    // "The Drowned Vaults of Ostermerre, Alik'r Desert"
};

// Where `pos` falls in layout units on `dungeon`'s grid.
LayoutPoint LayoutAt(const Dungeon& dungeon, const MapPos& pos);

// "on your level", "256 units below", "40 units above, on your level",
// "512 units below, 2 levels".
std::string HeightWords(std::int64_t unitsBelow);

// The whole layout. `plans` follows `dungeon.blocks` (as DungeonMap's do);
// a missing plan leaves its block's square drawn. The player faces as
// marks.facing says.
MapLayout LayOutMap(const Dungeon& dungeon, const std::vector<BlockPlan>& plans, const MapMarks& marks,
                    const std::optional<ShownThing>& shown, const std::string& regionName = {});

// The index of the mark whose spot lies nearest `p` within `reach` layout
// units, or nothing.
std::optional<std::size_t> MarkNear(const MapLayout& layout, const LayoutPoint& p, double reach);

}  // namespace tarnholt
