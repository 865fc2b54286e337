#pragma once

// "Find Items": the scan's names with their records' facts, then the rows
// only the records find. The scan's own answers are never changed by them.
//
// Each row has its kind to show beside the name: kNotARecord for a name no
// record holds, empty when the file has no records (hasRecords() false: show
// the list as the scan gives it). facts->questId marks a quest object;
// fromRecords and positionFromHolder say what rests on the records and on an
// assumption.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/itemscan.h"
#include "savegame/mappos.h"
#include "savegame/namefacts.h"
#include "savegame/readoptions.h"
#include "savegame/recordindex.h"
#include "savegame/result.h"

namespace tarnholt {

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

using ListedItemCallback = std::function<void(const ListedItem&)>;

struct ListSummary {
    ScanSummary scan;  // exactly what ScanNearItems gives
    std::optional<RecordsUnreadable> recordsUnreadable;
    bool hasRecords() const { return !recordsUnreadable; }
};

// How many rows of a record tree wait for their records at a time. Each batch
// costs a walk of the file, more only for holders that do not lie just before
// what they hold; what it holds, its names, their records and holders, comes
// to some 300 bytes a row.
inline constexpr std::size_t kListBatchRows = 32768;

// "Find Items" with the facts: passes first every name the scan lists
// (exactly its names, offsets and positions, in file order) with its facts,
// then the rows only the records find; the facts and rows are those a full
// RecordIndex gives. In a record tree the scan's names wait in batches of
// `batchRows`, each fetching only its names' records and their holders; then
// a walk passes the item records the scan did not list, each made a row at
// once when its holders are among the records just before it, the others in
// batches.
// Beyond a batch the list keeps a byte or two for each name an item record
// holds whose listing its record alone cannot tell (the byte before the
// name printable, or the record ending inside its first four bytes).
// A file that is no record tree is scanned name by name, in the
// scan's memory. A record tree that changes between the walks is a ReadError.
Result<ListSummary> ListNearItems(ByteSource& source, const ListedItemCallback& each, ReadOptions options = {},
                                  std::size_t batchRows = kListBatchRows);
// The same for a slot of the game folder: the window fills its own rows from
// `each` and never holds the core's. `player`, when given, hears the player's
// position before the first row, for a list that keeps the nearest rows.
using PlayerCallback = std::function<void(const MapPos&)>;
Result<ListSummary> ListNearItems(const std::filesystem::path& gameDir, int slot, const ListedItemCallback& each,
                                  const PlayerCallback& player = {});

struct ItemList {
    ScanSummary scan;
    std::optional<RecordsUnreadable> recordsUnreadable;
    std::vector<ListedItem> items;
    bool hasRecords() const { return !recordsUnreadable; }
};

Result<ItemList> ListItems(ByteSource& source, ReadOptions options = {}, std::size_t batchRows = kListBatchRows);
Result<ItemList> ListItems(const std::filesystem::path& gameDir, int slot);

}  // namespace tarnholt
