#pragma once

// What a listed or found name is: the one place that decides which record
// holds a name, for the window and tarnholt-cli alike. The records only add
// facts and rows of their own; the scan's and the search's answers are never
// changed by them.
//
// "Find Items" takes ListItems (or ListNearItems, row by row): the scan's
// names in file order, then the rows only the records find. Each row has its
// kind to show beside the name: kNotARecord for a name no record holds, empty
// when the file has no records (hasRecords() false: show the list as the scan
// gives it). facts->questId marks a quest object; fromRecords and
// positionFromHolder say what rests on the records and on an assumption.
// "Search" takes ReadRecordIndex once and FactsForName(index, match.first)
// for each match, with KindColumn for the words.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/itemscan.h"
#include "savegame/mappos.h"
#include "savegame/readoptions.h"
#include "savegame/records.h"
#include "savegame/result.h"

namespace tarnholt {

// A file's records, looked up by where a name starts and by record id.
class RecordIndex {
public:
    RecordIndex() = default;  // a file without records
    explicit RecordIndex(RecordWalk walk);

    // False when the file's records did not parse: then no name has facts, and
    // the front ends show the names as they did before records were read.
    bool readable() const { return !unreadable_; }
    const std::optional<RecordsUnreadable>& unreadable() const { return unreadable_; }
    const std::vector<Record>& records() const { return records_; }

    // The record whose name field (data +71) starts at `offset`, if any.
    const Record* AtNameOffset(std::int64_t offset) const;
    // The first record the index holds with this id; id 0 stands for "none"
    // and finds nothing. Ids are meant to be unique; of two that are not,
    // the layout does not say which is meant.
    const Record* ById(std::uint32_t id) const;

    // More records, from a later walk of the same file.
    void Add(std::vector<Record> more);

private:
    void IndexIds();

    std::vector<Record> records_;  // in file order
    // Open addressing on ids: (id, index + 1), or index 0 for an empty slot.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> slots_;
    std::optional<RecordsUnreadable> unreadable_ = RecordsUnreadable{0};
};

// Every record of the file: for the search's facts and for listing them.
Result<RecordIndex> ReadRecordIndex(ByteSource& source, ReadOptions options = {});
Result<RecordIndex> ReadRecordIndex(const std::filesystem::path& gameDir, int slot);

// The facts of the record that holds a name.
struct NameFacts {
    std::int64_t recordOffset = 0;  // of the record's length word
    std::uint8_t type = 0;
    std::uint32_t id = 0;
    std::uint8_t questId = 0;  // non-zero: taken to mark a quest object
    std::uint32_t parentId = 0;
    std::int32_t parentType = 0;  // as the record's root gives it
    // The holder, when a record with the parent id is in the file.
    bool holderFound = false;
    std::uint8_t holderType = 0;  // the holder record's own type byte
    std::string holderName;       // raw code-page bytes; empty when it has none

    friend bool operator==(const NameFacts&, const NameFacts&) = default;
};

// The one rule: a record holds a name when the name's first byte is at data
// +71 of that record, whatever the record's type. A name that starts anywhere
// else, inside a record or between them, has no facts. `nameOffset` is a
// scan's FoundItem::offset or a search's QuestMatch::first.
std::optional<NameFacts> FactsForName(const RecordIndex& index, std::int64_t nameOffset);

// What the name is, for the list's second column: "item", "item in a treasure
// pile", "item carried by a monster", "item in a container", "monster",
// "person", ... Built from the word table in records.cpp; the text lives as
// long as the program.
std::string_view KindText(const NameFacts& facts);

// The kind column for a name: KindText when a record holds it, kNotARecord when
// none does in a file with records, and empty for a file without records.
inline constexpr std::string_view kNotARecord = "(not a record)";
std::string_view KindColumn(const RecordIndex& index, const std::optional<NameFacts>& facts);

// One row of "Find Items": a name the scan lists, or one only the records find.
struct ListedItem {
    FoundItem item;  // name (raw bytes), offset of its first byte, and the position used
    std::optional<NameFacts> facts;
    std::string_view kind;  // KindColumn: what to show beside the name
    // Added after the scan's names: an item record near the player whose name
    // the scan does not list (shorter than 4 bytes, bytes outside 32..122, or
    // in a holder with its own position 0,0,0).
    bool fromRecords = false;
    // The item's own position is 0,0,0, so `item.pos` is that of its nearest
    // holder with a position, found by following parent ids: an assumption,
    // as whether an item in a holder keeps its own position is not known.
    bool positionFromHolder = false;

    friend bool operator==(const ListedItem&, const ListedItem&) = default;
};

// The position an item record is judged at: its own, or when that is 0,0,0
// its nearest holder's that is not, following parent ids. The flag says
// whether a holder's was used.
std::pair<MapPos, bool> PositionUsed(const RecordIndex& index, const Record& item);

// The item records near the player (IsNear, on PositionUsed) whose name offset
// is not in `listed` (the offsets the scan listed, ascending), in file order.
std::vector<ListedItem> RecordFoundItems(const RecordIndex& index, const MapPos& player,
                                         std::span<const std::int64_t> listed);

using ListedItemCallback = std::function<void(const ListedItem&)>;

struct ListSummary {
    ScanSummary scan;  // exactly what ScanNearItems gives
    std::optional<RecordsUnreadable> recordsUnreadable;
    bool hasRecords() const { return !recordsUnreadable; }
};

// "Find Items" with the facts: passes first every name the scan lists
// (exactly its names, offsets and positions, in file order) with its facts,
// then the rows only the records find; the facts and rows are those a full
// RecordIndex gives. The records are read with the scan's own reads, keeping
// only those near the player or at 0,0,0; a second walk fetches holders of
// near records that lie elsewhere, only when there are any. A file that is
// no record tree is scanned name by name as always, in the scan's memory; in
// a record tree the names wait for the end of the file.
Result<ListSummary> ListNearItems(ByteSource& source, const ListedItemCallback& each, ReadOptions options = {});

struct ItemList {
    ScanSummary scan;
    std::optional<RecordsUnreadable> recordsUnreadable;
    std::vector<ListedItem> items;
    bool hasRecords() const { return !recordsUnreadable; }
};

Result<ItemList> ListItems(ByteSource& source, ReadOptions options = {});
Result<ItemList> ListItems(const std::filesystem::path& gameDir, int slot);

}  // namespace tarnholt
