// The player's own things, from two walks of the records.
#include "savegame/carrieditems.h"

#include <unordered_map>

#include "savegame/namefacts.h"
#include "savegame/records.h"

namespace tarnholt {

namespace {

// Lists the player's items by walking the record tree twice, because an item's parents can be
// followed only once the holders are known. The first walk fills a map of characters and
// containers by id. The second climbs from each item through that map and keeps the item only if
// the climb ends at a character. Records that do not parse in the first walk give a list with just
// its flag set, while a failed walk returns its error.
struct Holder {
    std::uint8_t type;
    std::uint32_t parentId;
    std::uint16_t picture;
};

}  // namespace

Result<CarriedList> ListCarried(ByteSource& tree, ReadOptions options) {
    CarriedList list;
    std::unordered_map<std::uint32_t, Holder> holders;
    const RecordFilter holder = [&](const Record& r) {
        return r.hasRoot && (r.type == record_type::kCharacter || r.type == record_type::kContainer);
    };
    auto first = WalkRecords(
        tree, holder,
        [&](const Record& r) {
            // The first record with an id wins, since try_emplace leaves an existing entry alone.
            if (holders.size() < kMaxHoldersKept) holders.try_emplace(r.id, Holder{r.type, r.parentId, r.picture});
        },
        options);
    if (!first) return first.error();
    if (first->unreadable) {
        list.unreadable = true;
        return list;
    }
    // Where an item's parent ids lead: nothing unless to the character.
    const auto keptIn = [&](const Record& item) -> std::optional<std::uint16_t> {
        std::uint16_t container = kNoContainer;
        std::uint32_t id = item.parentId;
        // The bound ends the climb when parent ids form a loop, such as two containers naming each
        // other.
        for (int depth = 0; depth < kMaxHolderDepth; ++depth) {
            const auto at = holders.find(id);
            if (at == holders.end()) return std::nullopt;
            if (at->second.type == record_type::kCharacter) return container;
            // Set once, so the innermost container is reported: an item in a bag in a wagon gets
            // the bag's picture.
            if (container == kNoContainer) container = at->second.picture;
            id = at->second.parentId;
        }
        return std::nullopt;
    };
    const RecordFilter item = [&](const Record& r) {
        // The name is read only for a record the filter wants.
        return r.hasRoot && r.type == record_type::kItem && holders.contains(r.parentId);
    };
    auto second = WalkRecords(
        tree, item,
        [&](const Record& r) {
            const auto container = keptIn(r);
            // A nameless item is dropped before the bound is tested, so leftOut counts named items
            // only.
            if (!container || !r.hasName()) return;
            if (list.things.size() >= kMaxCarriedKept) {
                ++list.leftOut;
                return;
            }
            list.things.push_back({std::string(r.name()), r.nameOffset(), *container, r.questId});
        },
        options);
    if (!second) return second.error();
    return list;
}

}  // namespace tarnholt
