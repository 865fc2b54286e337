#include "savegame/namefacts.h"

#include <algorithm>
#include <cstdio>

#include "savegame/savetree.h"

namespace tarnholt {

RecordIndex::RecordIndex(RecordWalk walk) : records_(std::move(walk.records)), unreadable_(walk.unreadable) {
    if (unreadable_) records_.clear();
    for (std::uint32_t i = 0; i < records_.size(); ++i)
        if (records_[i].id != 0) byId_.emplace_back(records_[i].id, i);
    // Stable, so that of two records with one id the first in the file is found.
    std::stable_sort(byId_.begin(), byId_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

const Record* RecordIndex::AtNameOffset(std::int64_t offset) const {
    // The walk gives records in file order, so their name offsets ascend.
    const auto it = std::lower_bound(records_.begin(), records_.end(), offset,
                                     [](const Record& r, std::int64_t at) { return r.nameOffset() < at; });
    if (it == records_.end() || it->nameOffset() != offset || it->length <= kRecordNameAt) return nullptr;
    return &*it;
}

const Record* RecordIndex::ById(std::uint32_t id) const {
    if (id == 0) return nullptr;
    const auto it = std::lower_bound(byId_.begin(), byId_.end(), id,
                                     [](const auto& entry, std::uint32_t want) { return entry.first < want; });
    return it != byId_.end() && it->first == id ? &records_[it->second] : nullptr;
}

Result<RecordIndex> ReadRecordIndex(ByteSource& source, ReadOptions options) {
    auto walk = ReadRecords(source, options);
    if (!walk) return walk.error();
    return RecordIndex(std::move(*walk));
}

Result<RecordIndex> ReadRecordIndex(const std::filesystem::path& gameDir, int slot) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ReadRecordIndex(*file);
}

std::optional<NameFacts> FactsForName(const RecordIndex& index, std::int64_t nameOffset) {
    const Record* r = index.AtNameOffset(nameOffset);
    if (!r) return std::nullopt;
    NameFacts facts;
    facts.recordOffset = r->offset;
    facts.type = r->type;
    facts.id = r->id;
    facts.questId = r->questId;
    facts.parentId = r->parentId;
    facts.parentType = r->parentType;
    if (const Record* holder = index.ById(r->parentId); holder && holder != r) {
        facts.holderFound = true;
        facts.holderType = holder->type;
        facts.holderName.assign(holder->name());
    }
    return facts;
}

namespace {

// How an item in each kind of holder is spoken of; an item whose holder is
// none of these is just an "item".
struct HeldWord {
    std::uint8_t holder;
    std::string_view kind;
};
constexpr HeldWord kHeld[] = {
    {record_type::kTreasurePile, "item in a treasure pile"},
    {record_type::kMonster, "item carried by a monster"},
    {record_type::kContainer, "item in a container"},
    {record_type::kCharacter, "item carried by the player"},
    {record_type::kPerson, "item carried by a person"},
    {record_type::kQuestPerson, "item carried by a quest person"},
    {record_type::kCorpse, "item on a corpse"},
    {record_type::kGoods, "item among goods"},
};

}  // namespace

std::string KindText(const NameFacts& facts) {
    if (facts.type == record_type::kItem) {
        // The root's parent type first; the holder's own type byte when the
        // root leaves it at 0.
        const std::int32_t holder =
            facts.parentType != 0 ? facts.parentType : facts.holderFound ? facts.holderType : 0;
        for (const HeldWord& w : kHeld)
            if (holder == w.holder) return std::string(w.kind);
        return "item";
    }
    if (const std::string_view word = RecordTypeWord(facts.type); !word.empty()) return std::string(word);
    char text[32];
    std::snprintf(text, sizeof text, "record of type 0x%02X", static_cast<unsigned>(facts.type));
    return text;
}

std::string KindColumn(const RecordIndex& index, const std::optional<NameFacts>& facts) {
    if (facts) return KindText(*facts);
    return index.readable() ? std::string(kNotARecord) : std::string();
}

std::pair<MapPos, bool> PositionUsed(const RecordIndex& index, const Record& item) {
    constexpr MapPos kNowhere{};
    if (item.pos != kNowhere) return {item.pos, false};
    // A bounded climb, as parent ids read from a file may run in a circle.
    constexpr int kMaxDepth = 16;
    const Record* at = &item;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        at = index.ById(at->parentId);
        if (!at) break;
        if (at->pos != kNowhere) return {at->pos, true};
    }
    return {item.pos, false};
}

std::vector<ListedItem> RecordFoundItems(const RecordIndex& index, const MapPos& player,
                                         std::span<const std::int64_t> listed) {
    std::vector<ListedItem> rows;
    for (const Record& r : index.records()) {
        if (r.type != record_type::kItem || !r.hasName()) continue;
        const auto [pos, fromHolder] = PositionUsed(index, r);
        if (!IsNear(pos, player) || std::binary_search(listed.begin(), listed.end(), r.nameOffset())) continue;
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

Result<ListSummary> ListNearItems(ByteSource& source, const ListedItemCallback& each, ReadOptions options) {
    auto index = ReadRecordIndex(source, options);
    if (!index) return index.error();
    // Only names that item records hold can meet a record's row again.
    std::vector<std::int64_t> listed;
    auto scan = ScanNearItems(
        source,
        [&](const FoundItem& item) {
            ListedItem row;
            row.item = item;
            row.facts = FactsForName(*index, item.offset);
            row.kind = KindColumn(*index, row.facts);
            if (row.facts && row.facts->type == record_type::kItem) listed.push_back(item.offset);
            each(row);
        },
        options);
    if (!scan) return scan.error();
    for (const ListedItem& row : RecordFoundItems(*index, scan->player, listed)) each(row);
    return ListSummary{*scan, index->unreadable()};
}

Result<ItemList> ListItems(ByteSource& source, ReadOptions options) {
    ItemList list;
    auto summary = ListNearItems(source, [&](const ListedItem& row) { list.items.push_back(row); }, options);
    if (!summary) return summary.error();
    list.scan = summary->scan;
    list.recordsUnreadable = summary->recordsUnreadable;
    return list;
}

Result<ItemList> ListItems(const std::filesystem::path& gameDir, int slot) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ListItems(*file);
}

}  // namespace tarnholt
