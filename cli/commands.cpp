// tarnholt-cli's commands: the same core calls the window makes, answered row by row.

#include "cli/commands.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "savegame/itemlist.h"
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

int Records(ByteSource& tree, Output& out) {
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
    const auto walk = WalkRecords(tree, [&](const tarnholt::Record& record) { out.Record(record); });
    if (!walk) return CannotRead(walk.error());
    // Changed between the two walks: what was printed is no answer.
    if (walk->unreadable) {
        ErrorLine(tree.Name() + ": changed while read; " + walk->unreadable->Text());
        return kTrouble;
    }
    return kAnswered;
}

int Quests(ByteSource& tree, const std::optional<FactionTable>& factions, Output& out) {
    const auto read = ReadSlotQuests(tree, factions);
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
    for (const Quest& quest : list->quests) out.QuestRow(quest, list->factionsRead, *player);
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

int OnSaveTree(const std::filesystem::path& gameDir, int slot, const TreeCommand& command, Output& out) {
    auto tree = OpenSaveTree(gameDir, slot);
    if (!tree) return CannotRead(tree.error());
    return command(*tree, out);
}

}  // namespace tarnholt::cli
