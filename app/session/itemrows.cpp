// The rows "Find Items" keeps: the nearest of all and of the items, each name and kind once.
#include "app/session/itemrows.h"

#include <functional>
#include <numeric>

#include "savegame/cp1252.h"
#include "savegame/records.h"

namespace tarnholt {

namespace {

// Picks the nearest rows from a stream and packs them small. add() ranks each row by distance and
// offers it to two heaps, one of all rows and one of items to find, which share the packed rows by
// slot number; a slot is free again once neither heap holds it. Names are interned as ids into one
// string, which dropUnusedNames() rebuilds now and then. Call setPlayer() before the first add(),
// and finish() before reading, since slots are reused and stand out of order until then.
// CompassDots() then reads the finished rows.
std::size_t NameHash(std::string_view name) { return std::hash<std::string_view>{}(name); }

// What "Show only items" shows: what the player carries is no thing to find.
bool IsItemToFind(const ListedItem& row) {
    return row.facts && row.facts->type == record_type::kItem && !row.facts->carried;
}

}  // namespace

// Names lie end to end, so each starts where the one before ends: with "axe" and "ring" kept the
// ends are 3 and 7, and id 1 gives bytes 3 to 6. The view holds only until names_ next changes.
std::string_view ItemRows::nameText(std::uint32_t id) const {
    const std::uint32_t start = id == 0 ? 0 : nameEnds_[id - 1];
    return std::string_view(names_).substr(start, nameEnds_[id] - start);
}

std::uint32_t ItemRows::intern(std::string_view name) {
    if (2 * (nameEnds_.size() + 1) > nameSlots_.size()) {
        // Half full at most, so that a probe ends soon.
        std::size_t size = 64;  // a power of two, for the mask
        while (size < 4 * (nameEnds_.size() + 1)) size *= 2;
        // A slot depends on the mask, so a new size means placing every name again. With 32 names,
        // 2 * 33 exceeds 64 and the size becomes 256, the first power of two not below 132.
        nameSlots_.assign(size, 0);
        const std::size_t mask = nameSlots_.size() - 1;
        for (std::uint32_t id = 0; id < nameEnds_.size(); ++id) {
            std::size_t at = NameHash(nameText(id)) & mask;
            while (nameSlots_[at] != 0) at = (at + 1) & mask;
            nameSlots_[at] = id + 1;
        }
    }
    const std::size_t mask = nameSlots_.size() - 1;
    std::size_t at = NameHash(name) & mask;
    for (; nameSlots_[at] != 0; at = (at + 1) & mask)
        if (nameText(nameSlots_[at] - 1) == name) return nameSlots_[at] - 1;
    names_.append(name);
    nameEnds_.push_back(static_cast<std::uint32_t>(names_.size()));
    // The size after the push is the new id + 1, the form the table needs, as 0 marks an empty
    // slot.
    nameSlots_[at] = static_cast<std::uint32_t>(nameEnds_.size());
    return static_cast<std::uint32_t>(nameEnds_.size() - 1);
}

std::uint16_t ItemRows::internKind(std::string_view kind) {
    const auto [it, added] = kindIds_.try_emplace(kind, static_cast<std::uint16_t>(kinds_.size()));
    if (added) kinds_.push_back(kind);
    return it->second;
}

void ItemRows::add(const ListedItem& row) {
    const auto order = static_cast<std::uint32_t>(rowsSeen_++);
    const bool toFind = IsItemToFind(row);
    if (toFind) ++itemsSeen_;
    // Slot 0 is a stand-by here: admits() looks only at distance and order, so a row that neither
    // heap takes costs no slot and no name.
    const Ranked ranked{BlocksBetween(row.item.pos, player_), order, 0};
    const bool ofAll = admits(nearestOfAll_, ranked);
    const bool ofItems = toFind && admits(nearestOfItems_, ranked);
    if (!ofAll && !ofItems) return;
    // Placed once even when both heaps take it, so both refer to one slot and the two marks meet
    // in one flags byte.
    const Ranked kept{ranked.distance, order, place(row, order)};
    if (ofAll) enter(nearestOfAll_, kept, kNearestOfAll);
    if (ofItems) enter(nearestOfItems_, kept, kNearestOfItems);
    // Only after both enter() calls, when each row in use has its mark and each dropped one is in
    // freeSlots_. The first drop comes at 4097 names; if 3000 remain, the next comes at 10097.
    if (nameEnds_.size() > 2 * namesKept_ + 4096) dropUnusedNames();
}

void ItemRows::enter(std::vector<Ranked>& nearest, const Ranked& row, Flag mark) {
    rows_[row.slot].flags |= mark;
    if (nearest.size() == keep_) {
        // Ordered by Nearer, the heap has its farthest row on top, and pop_heap moves that one to
        // the back. With keep_ 2 and distances 5 and 3, a 4 pushes out the 5, while another 5 is
        // not admitted, having come later.
        std::pop_heap(nearest.begin(), nearest.end(), Nearer);
        Packed& out = rows_[nearest.back().slot];
        out.flags &= static_cast<std::uint8_t>(~mark);
        // The other heap may still hold the row, so its slot is free only when both marks are
        // gone.
        if ((out.flags & (kNearestOfAll | kNearestOfItems)) == 0) freeSlots_.push_back(nearest.back().slot);
        nearest.pop_back();
    }
    nearest.push_back(row);
    std::push_heap(nearest.begin(), nearest.end(), Nearer);
}

std::uint32_t ItemRows::place(const ListedItem& row, std::uint32_t order) {
    Packed packed{};
    const auto offset = static_cast<std::uint64_t>(row.item.offset);
    // The offset is split into 32 low and 8 high bits, which carry offsets below 2^40; operator[]
    // joins them again.
    packed.offsetLow = static_cast<std::uint32_t>(offset);
    packed.offsetHigh = static_cast<std::uint8_t>(offset >> 32);
    packed.pos = row.item.pos;
    packed.order = order;
    packed.name = intern(row.item.name);
    packed.kind = internKind(row.kind);
    if (row.fromRecords) packed.flags |= kFromRecords;
    if (row.positionFromHolder) packed.flags |= kPositionFromHolder;
    if (const auto& facts = row.facts) {
        packed.flags |= kHasFacts;
        if (facts->type == record_type::kItem) packed.flags |= kItem;
        if (facts->carried) packed.flags |= kCarried;
        if (facts->type == record_type::kQuestPerson) packed.flags |= kQuestPerson;
        packed.questId = facts->questId;
        packed.recordId = facts->id;
        if (!facts->holderName.empty()) packed.holder = intern(facts->holderName) + 1;
    }
    if (freeSlots_.empty()) {
        rows_.push_back(packed);
        return static_cast<std::uint32_t>(rows_.size() - 1);
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    rows_[slot] = packed;
    return slot;
}

void ItemRows::dropUnusedNames() {
    const std::string names = std::move(names_);
    const std::vector<std::uint32_t> ends = std::move(nameEnds_);
    names_.clear();
    nameEnds_.clear();
    // An empty table makes the first intern() below build a new one; the old slots hold ids that
    // no longer apply.
    nameSlots_.clear();
    const auto text = [&](std::uint32_t id) {
        const std::uint32_t start = id == 0 ? 0 : ends[id - 1];
        return std::string_view(names).substr(start, ends[id] - start);
    };
    std::vector<bool> freed(rows_.size(), false);
    // Rows let go still carry old name ids. Interning those would keep the very names to be
    // dropped, so they are passed over until place() overwrites them.
    for (const std::uint32_t slot : freeSlots_) freed[slot] = true;
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        if (freed[slot]) continue;
        Packed& row = rows_[slot];
        row.name = intern(text(row.name));
        if (row.holder != 0) row.holder = intern(text(row.holder - 1)) + 1;
    }
    namesKept_ = nameEnds_.size();
}

void ItemRows::finish() {
    // The heaps refer to rows by slot, which the packing below changes. The marks in the flags
    // remain and answer nearestOfAll() and nearestOfItems().
    nearestOfAll_ = {};
    nearestOfItems_ = {};
    const auto byOrder = [](const Packed& a, const Packed& b) { return a.order < b.order; };
    // A list that let no row go is whole and in order already.
    if (freeSlots_.empty() && std::is_sorted(rows_.begin(), rows_.end(), byOrder)) return;
    std::vector<bool> freed(rows_.size(), false);
    for (const std::uint32_t slot : freeSlots_) freed[slot] = true;
    std::vector<Packed> kept;
    kept.reserve(rows_.size() - freeSlots_.size());
    for (std::size_t slot = 0; slot < rows_.size(); ++slot)
        if (!freed[slot]) kept.push_back(rows_[slot]);
    // A late row may sit in an early slot it took over, so slot order is not the order of coming.
    std::sort(kept.begin(), kept.end(), byOrder);
    rows_ = std::move(kept);
    freeSlots_ = {};
    // Must follow the new rows_ and the emptied freeSlots_, or the old slot numbers would be
    // applied to the moved rows.
    dropUnusedNames();
}

ItemRow ItemRows::operator[](std::size_t at) const {
    const Packed& packed = rows_[at];
    ItemRow row;
    row.name = nameText(packed.name);
    row.offset = static_cast<std::int64_t>((std::uint64_t{packed.offsetHigh} << 32) | packed.offsetLow);
    row.pos = packed.pos;
    row.kind = kinds_[packed.kind];
    row.hasFacts = (packed.flags & kHasFacts) != 0;
    row.item = (packed.flags & kItem) != 0;
    row.carried = (packed.flags & kCarried) != 0;
    row.questPerson = (packed.flags & kQuestPerson) != 0;
    row.fromRecords = (packed.flags & kFromRecords) != 0;
    row.positionFromHolder = (packed.flags & kPositionFromHolder) != 0;
    row.questId = packed.questId;
    row.recordId = packed.recordId;
    if (packed.holder != 0) row.holderName = nameText(packed.holder - 1);
    return row;
}

std::vector<CompassDot> CompassDots(const ItemRows& rows, const MapPos& player, bool hasRecords) {
    std::vector<CompassDot> dots;
    for (const ItemRow row : rows) {
        // Without records no row can be told to be an item, so then every name may become a dot.
        if (hasRecords && !row.item && !row.questPerson) continue;
        if (row.carried) continue;  // it lies where the player stands
        const auto at = DotOnDisc(row.pos, player);
        if (!at) continue;
        dots.push_back({*at, row.questId != 0 || row.questPerson, row.questPerson, Cp1252ToUtf8(row.name),
                        std::string(row.kind), DistanceColumnText(row.pos, player, row.positionFromHolder)});
    }
    return dots;
}

}  // namespace tarnholt
