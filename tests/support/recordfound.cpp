// The rows only the records find, taken from a whole index in one pass.
#include "recordfound.h"

#include <string>

#include "savegame/itemscan.h"
#include "savegame/namefacts.h"

namespace tarnholt {

std::vector<ListedItem> RecordFoundItems(const RecordIndex& index, const MapPos& player,
                                         std::span<const std::int64_t> listed) {
    std::vector<ListedItem> rows;
    // One merge pass: `next` only moves forward, so both sequences must ascend by name offset.
    // With `listed` {100, 300} and records named at 100, 200 and 300, the first and last are
    // skipped and 200 goes on to the position test. An unsorted `listed` could let a listed name
    // through twice.
    auto next = listed.begin();  // both in file order
    for (const Record& r : index.records()) {
        if (r.type != record_type::kItem || !r.hasName()) continue;
        while (next != listed.end() && *next < r.nameOffset()) ++next;
        // A match leaves `next` in place; the following named item record moves it on.
        if (next != listed.end() && *next == r.nameOffset()) continue;
        const auto [pos, fromHolder] = PositionUsed(index, r);
        if (!IsNear(pos, player)) continue;
        ListedItem row;
        row.item = FoundItem{std::string(r.name()), r.nameOffset(), pos};
        row.facts = FactsForName(index, r.nameOffset());
        row.kind = KindColumn(index, row.facts);
        row.fromRecords = true;
        row.positionFromHolder = fromHolder;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tarnholt
