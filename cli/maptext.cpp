// The dungeon map as a grid of characters and as JSON.

#include "cli/maptext.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "savegame/cp1252.h"
#include "savegame/journal.h"

namespace tarnholt::cli {

namespace {

using Json = nlohmann::ordered_json;

// The grid is drawn in layers: MapTextLines first fills each block's cell with S or #, then lays
// the marks from Letters, @ included, over them. The dash never shows in the grid; it only heads
// the line of a thing that has no cell of its own to point to.
constexpr char kYou = '@';
constexpr char kStart = 'S';
constexpr char kBlock = '#';
constexpr char kNoBlock = '.';
constexpr char kOffTheGrid = '-';
// 25 capitals, then 26 small letters, make 51 marks. S is left out because it already marks the
// starting block.
constexpr std::string_view kThingLetters = "ABCDEFGHIJKLMNOPQRTUVWXYZabcdefghijklmnopqrstuvwxyz";  // no S

std::string Pair(std::int64_t a, std::int64_t b) { return std::to_string(a) + "," + std::to_string(b); }

std::string Environment(const Place& p) {
    switch (p.where.environment) {
    case tarnholt::Environment::Outside: return "outside";
    case tarnholt::Environment::Building: return "building";
    case tarnholt::Environment::Dungeon: return "dungeon";
    default: return "unknown";
    }
}

Json Grid(const GridPlace& g) { return {{"x", g.x}, {"z", g.z}}; }
Json Inside(const InBlock& b) { return {{"x", b.x}, {"z", b.z}}; }
Json Pos(const MapPos& p) { return {{"x", p.X}, {"u", p.U}, {"y", p.Y}}; }

// An indent of -1 keeps the object on one line. With the replace handler, bytes that are not valid
// UTF-8 become a replacement character; the default handler would throw on them.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Each block that holds a thing gets a letter, in the order of the things;
// the player's block is the player's mark.
std::map<std::pair<std::int64_t, std::int64_t>, char> Letters(const MapMarks& marks) {
    std::map<std::pair<std::int64_t, std::int64_t>, char> letters;
    // Entered before the things, so a thing in the player's block finds the key taken and uses up
    // no letter.
    letters[{marks.player.block.x, marks.player.block.z}] = kYou;
    std::size_t next = 0;
    for (const MapThing& t : marks.things) {
        if (!t.mark.onABlock) continue;
        const std::pair key{t.mark.block.x, t.mark.block.z};
        // Things in one block share its mark, and only a new block moves on to the next letter:
        // things in (1,0), (1,0) and (2,0), with the player elsewhere, give A for the first block
        // and B for the second.
        if (letters.count(key)) continue;
        // From the 52nd such block on, the letters have run out and the blocks share '*'.
        letters[key] = next < kThingLetters.size() ? kThingLetters[next++] : '*';
    }
    return letters;
}

}  // namespace

std::vector<std::string> MapTextLines(const DungeonMap& map, const MapMarks& marks) {
    // The place must hold a dungeon: it is dereferenced unchecked.
    const Dungeon& d = *map.place.dungeon;
    std::vector<std::string> lines;
    std::string heading = "Map of " + d.record.name;
    if (!map.place.regionName.empty()) heading += ", " + map.place.regionName;
    heading += ": " + std::to_string(d.blocks.size()) + (d.blocks.size() == 1 ? " block" : " blocks") +
               ", north at the top, one character a block";
    lines.push_back(heading);
    // Without blocks the searches below would return end iterators, which must not be
    // dereferenced, so the heading stands alone.
    if (d.blocks.empty()) return lines;

    const auto [minX, maxX] =
        std::minmax_element(d.blocks.begin(), d.blocks.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [minZ, maxZ] =
        std::minmax_element(d.blocks.begin(), d.blocks.end(), [](const auto& a, const auto& b) { return a.z < b.z; });
    std::map<std::pair<std::int64_t, std::int64_t>, char> cells;
    for (const DungeonBlock& b : d.blocks) {
        char& c = cells[{b.x, b.z}];
        // A new cell starts as a null character and takes either mark. Should two blocks have the
        // same place, S wins in whichever order they come.
        if (c != kStart) c = b.start ? kStart : kBlock;
    }
    const auto letters = Letters(marks);
    // The player's key is there even when they stand outside the blocks. Without the check it
    // would add a cell, and an @ could show in a gap of the grid.
    for (const auto& [key, letter] : letters)
        if (cells.count(key)) cells[key] = letter;
    // North is the larger z, so rows run downwards from it: blocks spanning x -1 to 1 and z 0 to 1
    // give two rows of three characters, z 1 first.
    for (int z = maxZ->z; z >= minZ->z; --z) {
        std::string row = "  ";
        for (int x = minX->x; x <= maxX->x; ++x) {
            const auto cell = cells.find({x, z});
            row += cell == cells.end() ? kNoBlock : cell->second;
        }
        lines.push_back(row);
    }
    lines.push_back(
        "Legend: @ you, S the starting block, # a block, A to Z a block with the things below it, . no block");
    // Written from the blocks, not the cells, so the start is still named when @ or a letter
    // covers its S.
    for (const DungeonBlock& b : d.blocks)
        if (b.start) lines.push_back("S the starting block: block " + Pair(b.x, b.z) + ", " + b.file);
    const MapMark& you = marks.player;
    lines.push_back(std::string(1, kYou) + " you: block " + Pair(you.block.x, you.block.z) + ", at " +
                    Pair(you.inBlock.x, you.inBlock.z) + " in it" +
                    (you.onABlock ? "" : ", outside the dungeon's blocks") +
                    (marks.facing ? ", facing " + std::string(CompassPoint(*marks.facing)) : ""));
    for (const MapThing& t : marks.things) {
        const auto letter = letters.find({t.mark.block.x, t.mark.block.z});
        // A thing off the blocks may still share the player's coordinates, which are always a key
        // in letters, so onABlock must be asked too.
        const char mark = t.mark.onABlock && letter != letters.end() ? letter->second : kOffTheGrid;
        std::string what = t.kind;
        if (t.quest) what += what.empty() ? "quest" : ", quest";
        std::string line =
            std::string(1, mark) + " " + WithoutItMacro(t.name) + (what.empty() ? "" : " (" + what + ")") + ": ";
        line += BlockWayText(t.mark.block, you.block) + ", " + LevelText(t.levelsBelow) + "; block " +
                Pair(t.mark.block.x, t.mark.block.z) + " at " + Pair(t.mark.inBlock.x, t.mark.inBlock.z);
        if (!t.mark.onABlock) line += ", outside the dungeon's blocks";
        lines.push_back(line);
    }
    lines.push_back(
        "Block places are east,north in blocks of 2048 from the dungeon's origin; places in a block east,north from "
        "its south-west corner");
    return lines;
}

std::string PlaceJson(const Place& p) {
    Json line{{"environment", Environment(p)},
              {"location_index", p.where.locationIndex},
              {"wilderness", p.where.locationIndex == kWilderness}};
    // Both branches are wrapped in Json because the conditional operator needs one common type.
    line["region"] = p.region ? Json(*p.region) : Json(nullptr);
    line["region_name"] = p.regionName.empty() ? Json(nullptr) : Json(p.regionName);
    line["name"] = p.name ? Json(Cp1252ToUtf8(*p.name)) : Json(nullptr);
    line["type"] = p.locationType >= 0 ? Json(std::string(LocationTypeWord(p.locationType))) : Json(nullptr);
    line["text"] = Cp1252ToUtf8(PlaceText(p));
    if (!p.missing.empty()) line["missing"] = p.missing;
    return Dump(line);
}

std::string MapJson(const DungeonMap& map, const MapMarks& marks) {
    const Dungeon& d = *map.place.dungeon;
    Json blocks = Json::array();
    for (std::size_t i = 0; i < d.blocks.size(); ++i) {
        const DungeonBlock& b = d.blocks[i];
        Json block{{"x", b.x}, {"z", b.z}, {"file", b.file}, {"start", b.start}};
        // Plans match blocks by index. A block past the end of the plans gets neither "models" nor
        // "plan_error", which keeps it apart from a plan that holds 0 models.
        if (i < map.plans.size()) {
            const BlockPlan& plan = map.plans[i];
            if (plan.error)
                block["plan_error"] = plan.error->reason;
            else
                block["models"] = std::count_if(plan.objects.begin(), plan.objects.end(), [](const RdbObject& o) {
                    return o.kind == static_cast<std::uint8_t>(RdbKind::Model);
                });
        }
        blocks.push_back(block);
    }
    Json things = Json::array();
    for (const MapThing& t : marks.things) {
        Json thing{{"name", ShownItemName(t.name)}, {"kind", t.kind}, {"quest", t.quest}};
        // Merges x, u and y into the thing itself, beside its name, while the block places below
        // stay nested objects.
        thing.update(Pos(t.mark.pos));
        thing.update({{"block", Grid(t.mark.block)},
                      {"in_block", Inside(t.mark.inBlock)},
                      {"on_a_block", t.mark.onABlock},
                      {"levels_below", t.levelsBelow}});
        if (t.positionFromHolder) thing["position_from_holder"] = true;
        things.push_back(thing);
    }
    Json player = Pos(marks.player.pos);
    player.update({{"block", Grid(marks.player.block)},
                   {"in_block", Inside(marks.player.inBlock)},
                   {"on_a_block", marks.player.onABlock}});
    player["facing"] = marks.facing ? Json(*marks.facing) : Json(nullptr);
    Json line{{"name", Cp1252ToUtf8(d.record.name)}};
    line["region"] = map.place.region ? Json(*map.place.region) : Json(nullptr);
    line["region_name"] = map.place.regionName.empty() ? Json(nullptr) : Json(map.place.regionName);
    line.update({{"origin", Pos(d.record.origin)}, {"blocks", blocks}, {"player", player}, {"things", things}});
    return Dump(line);
}

}  // namespace tarnholt::cli
