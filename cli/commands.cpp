// tarnholt-cli's commands: the same core calls the window makes, answered row by row.

#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/mapthings.h"
#include "gamedata/place.h"
#include "savegame/itemlist.h"
#include "savegame/journal.h"
#include "savegame/littleendian.h"
#include "savegame/quests.h"
#include "savegame/records.h"
#include "savegame/savenames.h"
#include "savegame/savesearch.h"
#include "savegame/savetree.h"
#include "savegame/searchtext.h"

namespace tarnholt::cli {

int Saves(const std::filesystem::path& gameDir, Output& out) {
    const std::vector<SaveSlot> slots = ReadSaveSlots(gameDir);
    bool anyRead = false;
    for (const SaveSlot& slot : slots) {
        anyRead = anyRead || slot.name.ok();
        out.Slot(slot);
    }
    return anyRead ? kAnswered : CannotRead(slots.front().name.error());
}

int Player(ByteSource& tree, Output& out) {
    const auto pos = ReadPlayerPos(tree);
    if (!pos) return CannotRead(pos.error());
    out.Position(*pos);
    return kAnswered;
}

int Items(ByteSource& tree, Output& out) {
    // Given as they come, so a huge save tree that is no record tree never
    // has to fit in memory.
    const auto list = ListNearItems(tree, [&](const ListedItem& row) { out.Item(row); });
    return list ? kAnswered : CannotRead(list.error());
}

int Find(ByteSource& tree, const std::string& text, bool all, Output& out) {
    SaveSearch search(tree);
    const auto& player = search.player();
    if (!player) return CannotRead(player.error());
    // Read before searching, so that a save whose records cannot be read
    // fails whether or not the text is in it.
    if (const auto& records = search.Records(); !records) return CannotRead(records.error());

    const auto pattern = SearchTextFromUtf8(text);
    std::int64_t from = 0;
    int shown = 0;
    while (pattern) {
        const auto found = search.Find(*pattern, from);
        if (!found) return CannotRead(found.error());
        if (!*found) break;
        out.Match(**found, *player);
        ++shown;
        from = (*found)->match.searchPos;
        if (!all) break;
    }
    if (shown == 0) {
        out.NotFoundOnce();
        return kNotFound;
    }
    if (all) out.NotFoundAgain();
    return kAnswered;
}

namespace {

// A quest person keeps no name: the faction whose id is at root +25 names it.
std::string_view PersonsFaction(ByteSource& tree, const tarnholt::Record& r,
                                const std::optional<FactionTable>& factions) {
    if (!factions || r.type != record_type::kQuestPerson || !r.hasRoot) return {};
    std::array<std::uint8_t, 2> id{};
    const auto got = tree.ReadAt(r.dataOffset() + 25, id);
    if (!got || *got != id.size()) return {};
    const Faction* f = factions->ById(Le16(id.data()));
    return f ? std::string_view(f->name) : std::string_view();
}

}  // namespace

int Records(ByteSource& tree, const std::optional<FactionTable>& factions, Output& out) {
    // A walk that keeps nothing says first whether the file has records, so
    // that the rows can then be printed as the second walk passes them.
    const RecordFilter none = [](const tarnholt::Record&) { return false; };
    const auto check = WalkRecords(tree, none, [](const tarnholt::Record&) {});
    if (!check) return CannotRead(check.error());
    if (check->unreadable) {
        ErrorLine(tree.Name() + ": " + check->unreadable->Text());
        return kNotFound;
    }
    out.RecordsHeading();
    const auto walk = WalkRecords(
        tree, [&](const tarnholt::Record& record) { out.Record(record, PersonsFaction(tree, record, factions)); });
    if (!walk) return CannotRead(walk.error());
    // Changed between the two walks: what was printed is no answer.
    if (walk->unreadable) {
        ErrorLine(tree.Name() + ": changed while read; " + walk->unreadable->Text());
        return kTrouble;
    }
    // The records read are shown; the file is not the whole save.
    if (walk->tail.state == TreeTail::State::Missing) {
        ErrorLine(tree.Name() + ": " + walk->tail.IncompleteText());
        return kTrouble;
    }
    return kAnswered;
}

int Quests(ByteSource& tree, const std::optional<FactionTable>& factions, const std::filesystem::path& gameDir,
           Output& out) {
    const auto read = ReadSlotQuests(tree, factions, gameDir);
    if (!read) return CannotRead(read.error());
    if (!read->player) return CannotRead(read->player.error());
    const MapPos* player = &*read->player;
    const QuestList* list = &read->quests;
    if (list->recordsUnreadable) {
        ErrorLine(tree.Name() + ": " + list->recordsUnreadable->Text());
        return kNotFound;
    }
    for (const std::int64_t offset : list->rejected)
        ErrorLine(tree.Name() + ": the quest record at offset " + std::to_string(offset) + " does not read as a quest");
    if (list->rejectedCount > list->rejected.size())
        ErrorLine(tree.Name() + ": " + std::to_string(list->rejectedCount - list->rejected.size()) +
                  " more quest records do not read as quests");
    for (const Quest& quest : list->quests) out.QuestRow(quest, *list, *player);
    if (list->questsLeftOut > 0)
        ErrorLine(tree.Name() + ": " + std::to_string(list->questsLeftOut) +
                  " more quests are left out, past the first " + std::to_string(list->quests.size()));
    if (list->quests.empty()) {
        out.NoQuests();
        return kNotFound;
    }
    return kAnswered;
}

std::optional<FactionTable> SlotFactions(const std::filesystem::path& gameDir, int slot) {
    auto read = ReadFactions(gameDir, slot);
    if (!read) return std::nullopt;
    return std::move(*read);
}

int Where(const std::filesystem::path& gameDir, int slot, ByteSource& tree, Output& out) {
    const auto place = ReadPlace(gameDir, slot, tree);
    if (!place) return CannotRead(place.error());
    out.PlaceRow(*place);
    // What could be told is told; a damaged data file still fails the command.
    return place->dataError ? CannotRead(*place->dataError) : kAnswered;
}

int Map(const std::filesystem::path& gameDir, int slot, ByteSource& tree, Output& out) {
    const auto map = ReadDungeonMap(gameDir, slot, tree);
    if (!map) return CannotRead(map.error());
    if (map->place.dataError) return CannotRead(*map->place.dataError);
    if (!map->why.empty()) {
        out.NoMap(map->why);
        return kNotFound;
    }
    const auto marks = ReadMapMarks(tree, SlotFactions(gameDir, slot), *map->place.dungeon);
    if (!marks) return CannotRead(marks.error());
    out.MapRows(*map, *marks);
    // A block without its plan leaves the grid whole; each reason once.
    std::vector<std::string> told;
    for (const BlockPlan& plan : map->plans) {
        if (!plan.error) continue;
        const std::string line = plan.error->path + ": " + plan.error->reason;
        if (std::find(told.begin(), told.end(), line) != told.end()) continue;
        told.push_back(line);
        ErrorLine(line);
    }
    return kAnswered;
}

int OnSaveTree(const std::filesystem::path& gameDir, int slot, const TreeCommand& command, Output& out) {
    auto tree = OpenSaveTree(gameDir, slot);
    if (!tree) return CannotRead(tree.error());
    return command(*tree, out);
}

}  // namespace tarnholt::cli
