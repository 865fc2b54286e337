// Fuzz target for the record walk, the item list, the quest reader and the faction reader.

#include <algorithm>

#include "check.h"
#include "recordfound.h"
#include "reference.h"
#include "savegame/bytesource.h"
#include "savegame/factions.h"
#include "savegame/itemlist.h"
#include "savegame/itemscan.h"
#include "savegame/quests.h"
#include "savegame/records.h"
#include "savegame/savetree.h"

using namespace tarnholt;

// The first byte picks the block size, so that records meet block edges at
// every offset; the rest is the save tree. The walk is held to the plain getc
// walk, and the list with the records' facts to the scan it adds to. The same
// bytes go to the quest reader, as a tree and as one quest's data, and after
// SAVEVARS.DAT's fixed part to the faction reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t block = 1 + data[0] % 160;
    ++data;
    --size;
    const std::vector<std::uint8_t> bytes(data, data + size);
    const RecordWalk plain = reference::WalkRecords(fuzz::AsFile(data, size).get());
    for (const ReadOptions options : {ReadOptions{block, false}, ReadOptions{}}) {
        MemorySource memory(bytes);
        const auto walk = ReadRecords(memory, options);
        fuzz::Check(walk.ok(), "a save tree in memory always reads");
        fuzz::Check(walk->unreadable == plain.unreadable, "unreadable from the same offset");
        fuzz::Check(walk->records == plain.records, "same records");
        fuzz::Check(walk->tail == plain.tail, "the same tail");
    }
    if (plain.tail.state == TreeTail::State::Complete)
        fuzz::Check(plain.tail.treesEnded == 2, "a complete tail comes after both trees");

    // Quests: every quest record read or rejected, every slot a record of the
    // save or said to be none.
    {
        MemorySource memory(bytes);
        const auto quests = ReadQuests(memory, std::nullopt, {block, false});
        fuzz::Check(quests.ok(), "quests in memory always read");
        std::size_t questRecords = 0;
        for (const Record& r : plain.records) questRecords += r.type == 0x0E;
        fuzz::Check(quests->quests.size() + quests->questsLeftOut + quests->rejectedCount == questRecords,
                    "each quest record read or rejected");
        MemorySource again(bytes);
        const auto index = ReadRecordIndex(again);
        for (const Quest& q : quests->quests) {
            fuzz::Check(q.things.size() == q.data.objectSlots.size(), "a thing for every slot");
            for (const QuestThing& t : q.things) {
                const Record* r = index->ById(t.slot.objectId);
                fuzz::Check(t.record.has_value() == (r != nullptr), "a thing is the record with its id");
                fuzz::Check(t.record || t.kind == kNoRecordWithId, "a missing record is said to be missing");
            }
        }
    }
    if (const auto quest = ParseQuest(bytes)) {
        fuzz::Check(bytes.size() >= 60, "a quest holds its header");
        for (const QuestSlot& slot : quest->objectSlots) fuzz::Check(slot.index < 32768, "slots from counts");
    }
    {
        std::vector<std::uint8_t> vars(kSaveVarsFixedSize, 0);
        vars.insert(vars.end(), bytes.begin(), bytes.end());
        const auto factions = ParseFactions(vars);
        if (factions)
            fuzz::Check(vars.size() ==
                            static_cast<std::size_t>(kSaveVarsFixedSize + 4 + kFactionSize * factions->factions.size()),
                        "factions read to the last byte");
        else
            fuzz::Check(
                vars.size() < 6096 || (vars.size() - 6096) % 92 != 0 ||
                    ReadLong(vars.data() + kSaveVarsFixedSize) != static_cast<std::int32_t>((vars.size() - 6096) / 92),
                "a whole table always reads");
    }

    MemorySource memory(bytes);
    const auto scan = ScanItems(memory, {block, false});
    const auto list = ListItems(memory, {block, false});
    fuzz::Check(scan.ok() == list.ok(), "the list fails exactly when the scan does");
    if (!scan) return 0;
    fuzz::Check(list->hasRecords() == !plain.unreadable.has_value(), "facts only from a file that parses");
    fuzz::Check(list->items.size() >= scan->items.size(), "the scan's names are all there");

    // The list keeps only the records it can need; with ids that are unique,
    // as the layout means them, it must give what all the records give.
    MemorySource again(bytes);
    const auto whole = ReadRecordIndex(again);
    std::vector<std::uint32_t> ids;
    for (const Record& r : whole->records())
        if (r.id != 0) ids.push_back(r.id);
    std::sort(ids.begin(), ids.end());
    if (std::adjacent_find(ids.begin(), ids.end()) == ids.end()) {
        std::vector<std::int64_t> listed;
        for (const FoundItem& item : scan->items)
            if (const auto f = FactsForName(*whole, item.offset); f && f->type == 0x02) listed.push_back(item.offset);
        const auto rows = RecordFoundItems(*whole, scan->player, listed);
        fuzz::Check(list->items.size() == scan->items.size() + rows.size(), "as many rows as all the records give");
        for (std::size_t i = 0; i < scan->items.size(); ++i)
            fuzz::Check(list->items[i].facts == FactsForName(*whole, scan->items[i].offset), "the same facts");
        for (std::size_t i = 0; i < rows.size(); ++i)
            fuzz::Check(list->items[scan->items.size() + i] == rows[i], "the same rows");
    }
    for (std::size_t i = 0; i < list->items.size(); ++i) {
        const ListedItem& row = list->items[i];
        fuzz::Check(row.fromRecords == (i >= scan->items.size()), "the records' rows come after the scan's");
        if (!row.fromRecords) {
            fuzz::Check(row.item == scan->items[i], "the scan's names unchanged");
            continue;
        }
        fuzz::Check(row.facts.has_value() && row.facts->type == 0x02, "a record's row is an item record's");
        fuzz::Check(IsNear(row.item.pos, scan->player), "a record's row is near");
        fuzz::Check(std::none_of(scan->items.begin(), scan->items.end(),
                                 [&](const FoundItem& item) { return item.offset == row.item.offset; }),
                    "no name twice");
    }
    return 0;
}
