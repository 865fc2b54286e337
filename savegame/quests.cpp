// Quest records read as quests, each slot looked up in the save by record id.

#include "savegame/quests.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "savegame/namefacts.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

constexpr std::size_t kIdAt = 0;
constexpr std::size_t kFactionAt = 2;
constexpr std::size_t kTextFileAt = 4;
constexpr std::size_t kNameAt = 6;
constexpr std::size_t kNameSize = 9;
constexpr std::size_t kFlagsAt = 15;
constexpr std::uint8_t kRewarded = 1 << 1;
constexpr std::size_t kCountsAt = 16;
constexpr std::size_t kOffsetsAt = 36;

struct SlotSection {
    int section;
    QuestRole role;
    std::size_t objectAt;  // of the object's id within an entry
};
constexpr SlotSection kSlotSections[] = {
    {0, QuestRole::Item, 11},
    {3, QuestRole::Person, 12},
    {4, QuestRole::Place, 16},
};

std::int16_t Short(const std::uint8_t* b) { return static_cast<std::int16_t>(b[0] | (b[1] << 8)); }

}  // namespace

std::string_view QuestRoleWord(QuestRole role) {
    switch (role) {
        case QuestRole::Item: return "item";
        case QuestRole::Person: return "person";
        case QuestRole::Place: return "place";
    }
    return {};
}

std::optional<QuestData> ParseQuest(std::span<const std::uint8_t> quest) {
    const auto size = static_cast<std::int64_t>(quest.size());
    if (size < kQuestHeaderSize) return std::nullopt;
    const std::uint8_t* q = quest.data();

    // Every section in the quest, and no two sharing a byte; an empty one
    // may point anywhere, as the game leaves it at its neighbour's offset.
    std::array<std::pair<std::int64_t, std::int64_t>, 10> spans{};
    std::size_t used = 0;
    for (std::size_t s = 0; s < 10; ++s) {
        const std::int16_t count = Short(q + kCountsAt + 2 * s);
        const std::int16_t offset = Short(q + kOffsetsAt + 2 * s);
        if (count < 0) return std::nullopt;
        if (count == 0) continue;
        const std::int64_t end = std::int64_t{offset} + std::int64_t{count} * kQuestEntrySizes[s];
        if (offset < kQuestHeaderSize || end > size) return std::nullopt;
        spans[used++] = {offset, end};
    }
    std::sort(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(used));
    for (std::size_t i = 1; i < used; ++i)
        if (spans[i].first < spans[i - 1].second) return std::nullopt;

    QuestData data;
    data.id = Short(q + kIdAt);
    data.factionId = Short(q + kFactionAt);
    data.textFile = Short(q + kTextFileAt);
    const void* zero = std::memchr(q + kNameAt, 0, kNameSize);
    data.name.assign(reinterpret_cast<const char*>(q + kNameAt),
                     zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - (q + kNameAt)) : kNameSize);
    data.rewarded = (q[kFlagsAt] & kRewarded) != 0;
    for (const SlotSection& s : kSlotSections) {
        const std::int16_t count = Short(q + kCountsAt + 2 * s.section);
        const std::int64_t offset = Short(q + kOffsetsAt + 2 * s.section);
        for (std::int16_t i = 0; i < count; ++i) {
            const std::uint8_t* entry = q + offset + std::int64_t{i} * kQuestEntrySizes[s.section];
            data.objectSlots.push_back({s.role, static_cast<std::uint16_t>(i),
                                  static_cast<std::uint32_t>(ReadLong(entry + s.objectAt))});
        }
    }
    return data;
}

namespace {

// A quest record read as a quest, before its slots are looked up.
struct ReadQuest {
    std::int64_t recordOffset;
    std::uint32_t recordId;
    QuestData data;
};

// The quest in the record at `r`, read through `tree`: nothing (rejected)
// when it is too long, does not read whole or does not parse; an error only
// when the file cannot be read.
Result<std::optional<QuestData>> ReadQuestData(ByteSource& tree, const Record& r, std::vector<std::uint8_t>& bytes) {
    const std::int64_t size = r.length - kRecordRootSize;
    if (!r.hasRoot || size > kMaxQuestSize) return std::optional<QuestData>();
    bytes.resize(static_cast<std::size_t>(size));
    auto got = tree.ReadAt(r.dataOffset() + kRecordRootSize, bytes);
    if (!got) return got.error();
    // The file changed under the walk: its bytes are no longer this quest.
    if (*got != bytes.size()) return std::optional<QuestData>();
    return ParseQuest(bytes);
}

// Each slot looked up in `index`, which holds the records the slots name
// and their holders.
Quest WithThings(ReadQuest read, const RecordIndex& index, const std::optional<FactionTable>& factions) {
    Quest quest;
    quest.recordOffset = read.recordOffset;
    quest.recordId = read.recordId;
    if (factions)
        if (const Faction* f = factions->ById(static_cast<std::uint16_t>(read.data.factionId))) quest.factionName = f->name;
    for (const QuestSlot& slot : read.data.objectSlots) {
        QuestThing thing;
        thing.slot = slot;
        thing.kind = kNoRecordWithId;
        if (const Record* found = index.ById(slot.objectId)) {
            thing.record = *found;
            const NameFacts facts = FactsForRecord(index, *found);
            thing.kind = KindText(facts);
            thing.carried = facts.carried;
            std::tie(thing.pos, thing.positionFromHolder) = PositionUsed(index, *found);
        }
        quest.things.push_back(std::move(thing));
    }
    quest.data = std::move(read.data);
    return quest;
}

}  // namespace

Result<QuestList> QuestsOf(ByteSource& tree, const RecordIndex& index, const std::optional<FactionTable>& factions) {
    QuestList list;
    list.recordsUnreadable = index.unreadable();
    list.factionsRead = factions.has_value();
    if (!index.readable()) return list;
    std::vector<std::uint8_t> bytes;
    for (const Record& r : index.records()) {
        if (r.type != record_type::kQuestData) continue;
        auto data = ReadQuestData(tree, r, bytes);
        if (!data) return data.error();
        if (!*data) {
            list.rejected.push_back(r.offset);
            continue;
        }
        list.quests.push_back(WithThings({r.offset, r.id, std::move(**data)}, index, factions));
    }
    return list;
}

Result<QuestList> ReadQuests(ByteSource& tree, const std::optional<FactionTable>& factions, ReadOptions options) {
    // The quests are read as the walk passes their records, and then only
    // the records their slots name are fetched: memory follows the quests,
    // never the file.
    QuestList list;
    list.factionsRead = factions.has_value();
    std::vector<ReadQuest> read;
    std::vector<std::uint8_t> bytes;
    std::optional<ReadError> failed;
    auto walk = WalkRecords(
        tree, [](const Record& r) { return r.type == record_type::kQuestData; },
        [&](const Record& r) {
            if (failed) return;
            auto data = ReadQuestData(tree, r, bytes);
            if (!data) failed = data.error();
            else if (!*data) list.rejected.push_back(r.offset);
            else read.push_back({r.offset, r.id, std::move(**data)});
        },
        options);
    if (!walk) return walk.error();
    if (failed) return *failed;
    if (walk->unreadable) {
        list.recordsUnreadable = walk->unreadable;
        list.rejected.clear();
        return list;
    }
    std::vector<std::uint32_t> ids;
    for (const ReadQuest& q : read)
        for (const QuestSlot& slot : q.data.objectSlots) ids.push_back(slot.objectId);
    auto index = ReadRecordsFor(tree, {}, ids, options);
    if (!index) return index.error();
    list.recordsUnreadable = index->unreadable();
    if (!index->readable()) return list;  // changed meanwhile
    for (ReadQuest& q : read) list.quests.push_back(WithThings(std::move(q), *index, factions));
    return list;
}

Result<QuestList> ReadQuests(const std::filesystem::path& gameDir, int slot) {
    std::optional<FactionTable> factions;
    if (auto read = ReadFactions(gameDir, slot); read) factions = std::move(*read);
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ReadQuests(*file, factions);
}

Result<SlotQuests> ReadSlotQuests(ByteSource& tree, const std::optional<FactionTable>& factions) {
    SlotQuests read;
    read.player = ReadPlayerPos(tree);
    auto quests = ReadQuests(tree, factions);
    // The first read that failed says why.
    if (!quests) return read.player ? quests.error() : read.player.error();
    read.quests = std::move(*quests);
    return read;
}

Result<SlotQuests> ReadSlotQuests(const std::filesystem::path& gameDir, int slot) {
    std::optional<FactionTable> factions;
    if (auto read = ReadFactions(gameDir, slot); read) factions = std::move(*read);
    auto tree = OpenSaveTree(gameDir, slot);
    if (!tree) return tree.error();
    return ReadSlotQuests(*tree, factions);
}

const Quest* QuestUsing(const QuestList& quests, const Record& record) {
    for (const Quest& q : quests.quests)
        for (const QuestThing& t : q.things) {
            if (t.slot.role != QuestRole::Item || t.slot.objectId == 0) continue;
            if (t.slot.objectId == record.id || (record.questId != 0 && t.slot.objectId == record.twinId)) return &q;
        }
    return nullptr;
}

}  // namespace tarnholt
