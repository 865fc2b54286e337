// The player and the save's things placed on the dungeon's grid.

#include "gamedata/mapthings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "gamedata/bsa.h"
#include "savegame/itemlist.h"
#include "savegame/quests.h"
#include "savegame/records.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

// Places the player and the save's things on the dungeon's grid and works out which way the player
// faces. ReadMapMarks takes the player's position first, since the other marks' levels are
// measured from it, then the facing, the near items and the quest things. The last two may name
// the same thing, so both go through maps from name offset to list index, and a quest thing
// already listed only gains its flag. The overload for a slot opens the save and passes it on.
constexpr std::uint8_t kPlayerCharacter = 0x03;
constexpr std::uint8_t kMovement = 0x04;
constexpr std::int64_t kYawAt = 3;
constexpr double kYawTurn = 2048;

}  // namespace

// The block is worked out from the position alone, so it is set even where the dungeon has no
// block; onABlock tells the two cases apart.
MapMark MarkOn(const Dungeon& dungeon, const MapPos& pos) {
    MapMark mark;
    mark.pos = pos;
    mark.block = BlockOf(pos, dungeon.record.origin);
    mark.inBlock = InBlockPlace(pos, dungeon.record.origin);
    mark.onABlock = std::any_of(dungeon.blocks.begin(), dungeon.blocks.end(),
                                [&](const DungeonBlock& b) { return b.x == mark.block.x && b.z == mark.block.z; });
    return mark;
}

Result<std::optional<double>> ReadPlayerFacing(ByteSource& tree) {
    std::optional<std::int64_t> movementAt;
    // Once movementAt is set the filter turns down the records that follow, so the first movement
    // record with a root decides.
    const RecordFilter movement = [&](const Record& r) { return !movementAt && r.type == kMovement && r.hasRoot; };
    const auto walk = WalkRecords(tree, movement, [&](const Record& r) { movementAt = r.dataOffset(); });
    if (!walk) return walk.error();
    // No movement record, or a walk that met something unreadable, means an unknown facing and not
    // an error. A record that is found but ends before its yaw does fail.
    if (walk->unreadable || !movementAt) return std::optional<double>();
    std::array<std::uint8_t, 2> yaw{};
    auto read = ReadExactly(tree, *movementAt + kYawAt, yaw, "the player's movement record");
    if (!read) return read.error();
    // The remainder keeps the sign, so a negative turn needs a full one added: -512 becomes 1536,
    // or 270 degrees, and 2560 becomes 512, or 90 degrees. The result is at least 0 and below 360.
    const int turn = static_cast<std::int16_t>(Le16(yaw.data())) % 2048;
    return std::optional<double>((turn < 0 ? turn + kYawTurn : turn) * 360.0 / kYawTurn);
}

std::string_view CompassPoint(double degrees) {
    static constexpr std::array<std::string_view, 8> points = {"north", "north-east", "east", "south-east",
                                                               "south", "south-west", "west", "north-west"};
    // Adding 22.5 centres each 45-degree sector on its point: 350 gives 372.5 / 45, floored to 8,
    // and 8 % 8 is north. Below zero the remainder is negative, so -30 gives -1 and then 7,
    // north-west.
    const int sector = static_cast<int>(std::floor((degrees + 22.5) / 45.0)) % 8;
    return points[static_cast<std::size_t>(sector < 0 ? sector + 8 : sector)];
}

Result<MapMarks> ReadMapMarks(ByteSource& tree, const std::optional<FactionTable>& factions, const Dungeon& dungeon) {
    const auto player = ReadPlayerPos(tree);
    if (!player) return player.error();
    MapMarks marks;
    marks.player = MarkOn(dungeon, *player);
    auto facing = ReadPlayerFacing(tree);
    if (!facing) return facing.error();
    marks.facing = *facing;
    // The reference points into a vector that grows, so it must be used before the next call adds
    // another thing.
    const auto thing = [&](std::string name, std::string kind, bool quest, const MapPos& pos, bool fromHolder,
                           bool carried) -> MapThing& {
        MapThing t{std::move(name),      std::move(kind),           quest, fromHolder,
                   MarkOn(dungeon, pos), LevelsBelow(pos, *player), {},    carried};
        auto& into = carried ? marks.carried : marks.things;
        into.push_back(std::move(t));
        return into.back();
    };
    // The player's own things by name offset, marked once.
    std::map<std::int64_t, std::size_t> carriedAt;
    // Name offsets of the listed things, so that a quest thing the list
    // already holds is marked once.
    std::map<std::int64_t, std::size_t> listedAt;
    const auto list = ListNearItems(tree, [&](const ListedItem& row) {
        // The player's own record stands where the player does.
        if (row.facts && row.facts->type == kPlayerCharacter) return;
        // The index is taken before the thing is added, so the list's size is the slot it is about
        // to fill. A row without facts counts as not carried.
        const bool carried = row.facts && row.facts->carried;
        (carried ? carriedAt : listedAt).emplace(row.item.offset, (carried ? marks.carried : marks.things).size());
        thing(row.item.name, std::string(row.kind), row.facts && row.facts->questId != 0, row.item.pos,
              row.positionFromHolder, carried)
            .nameOffset = row.item.offset;
    });
    if (!list) return list.error();
    const auto quests = ReadQuests(tree, factions);
    if (!quests) return quests.error();
    for (const Quest& quest : quests->quests)
        for (const QuestThing& t : quest.things) {
            if (!t.record) continue;
            // Map and list must be chosen by the same flag, as an index from one means nothing in
            // the other.
            auto& known = t.carried ? carriedAt : listedAt;
            auto& kept = t.carried ? marks.carried : marks.things;
            // The listed entry keeps its own name, kind and place; only the quest flag is raised.
            if (auto at = known.find(t.record->nameOffset()); at != known.end()) {
                kept[at->second].quest = true;
                continue;
            }
            // Entered here as well, so a thing that two quests share is marked once.
            known.emplace(t.record->nameOffset(), kept.size());
            const std::string name = t.record->hasName() ? std::string(t.record->name())
                                                         : "the quest's " + std::string(QuestRoleWord(t.slot.role));
            MapThing& added = thing(name, std::string(t.kind), true, t.pos, t.positionFromHolder, t.carried);
            // A thing without a name keeps the default nameOffset, though its offset still serves
            // above to spot duplicates.
            if (t.record->hasName()) added.nameOffset = t.record->nameOffset();
        }
    return marks;
}

Result<MapMarks> ReadMapMarks(const std::filesystem::path& gameDir, int slot, const Dungeon& dungeon) {
    auto tree = OpenSaveTree(gameDir, slot);
    if (!tree) return tree.error();
    auto factions = ReadFactions(gameDir, slot);
    // Factions that cannot be read are passed as none, so they do not cost the player the map; a
    // save tree that does not open does.
    return ReadMapMarks(*tree, factions ? std::move(*factions) : std::nullopt, dungeon);
}

}  // namespace tarnholt
