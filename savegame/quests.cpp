// Quest records read as quests, each slot looked up in the save by record id.

#include "savegame/quests.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "savegame/journal.h"
#include "savegame/littleendian.h"
#include "savegame/namefacts.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

// Turns the quest, logbook and character records of a save tree into a QuestList in two stages:
// ParseQuest checks and decodes the bytes of one quest, then WithThings resolves the record id in
// each object slot through a RecordIndex. QuestsOf does both in one loop over an index it is
// given; ReadQuests on a tree walks the records first and then builds an index for the ids it
// gathered. Both put their quests through a Keeper, which bounds the list. The overloads that take
// a game directory add the journals last, and QuestUsing goes the other way, from a record to a
// quest.
constexpr std::size_t kIdAt = 0;
constexpr std::size_t kFactionAt = 2;
constexpr std::size_t kTextFileAt = 4;
constexpr std::size_t kNameAt = 6;
constexpr std::size_t kNameSize = 9;
constexpr std::size_t kFlagsAt = 15;
constexpr std::uint8_t kRewarded = 1 << 1;
// Ten 16-bit counts fill bytes 16 to 35 and ten 16-bit offsets bytes 36 to 55, so section 3 has
// its count at 22 and its offset at 42.
constexpr std::size_t kCountsAt = 16;
constexpr std::size_t kOffsetsAt = 36;
constexpr std::size_t kTextVarsAt = 56;
// TextVars reads the first 23 of these bytes: 20 of name, one byte and a 16-bit value. The last
// four are stepped over.
constexpr std::int64_t kTextVarSize = 27;
constexpr std::size_t kTextVarNameSize = 20;

struct SlotSection {
    int section;
    QuestRole role;
    std::size_t objectAt;  // of the object's id within an entry
};
// The order here is the order of a quest's objectSlots: items, then persons, then places. Each
// `section` indexes the counts, the offsets and kQuestEntrySizes alike, and the id at `objectAt`
// must fit inside that section's entry, since ParseQuest checks whole entries only.
constexpr SlotSection kSlotSections[] = {
    {0, QuestRole::Item, 11},
    {3, QuestRole::Person, 12},
    {4, QuestRole::Place, 16},
};

// Copies the bytes before the first zero, or all `size` of them when there is none, so a field
// filled to its last byte still reads whole.
std::string Text(const std::uint8_t* at, std::size_t size) {
    const void* zero = std::memchr(at, 0, size);
    return {reinterpret_cast<const char*>(at),
            zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - at) : size};
}

// The text variables from `offset` on: as many as read whole before the
// list's end, the quest's end or kMaxTextVarsKept.
std::vector<QuestTextVar> TextVars(std::span<const std::uint8_t> quest, std::int64_t offset) {
    std::vector<QuestTextVar> vars;
    const auto size = static_cast<std::int64_t>(quest.size());
    // An offset that points into the header gives an empty list; the quest itself is still kept.
    if (offset < kQuestHeaderSize) return vars;
    // The sum is 64-bit, so a large offset cannot wrap past the size test. In a 200-byte quest
    // with the list at 120, variables are read at 120 and 147; the next would end at 201, so it is
    // left.
    for (std::int64_t at = offset; at + kTextVarSize <= size && vars.size() < kMaxTextVarsKept; at += kTextVarSize) {
        const std::uint8_t* v = quest.data() + at;
        if (v[0] == 0) break;
        vars.push_back({Text(v, kTextVarNameSize), v[20], LeI16(v + 21)});
    }
    return vars;
}

}  // namespace

std::string_view QuestRoleWord(QuestRole role) {
    switch (role) {
    case QuestRole::Item: return "item";
    case QuestRole::Person: return "person";
    case QuestRole::Place: return "place";
    }
    return {};
}

// The header and all ten sections are checked before an entry is read, which is why the slot loop
// has no bounds checks of its own. A bad section refuses the whole quest, while a bad text
// variable offset does not.
std::optional<QuestData> ParseQuest(std::span<const std::uint8_t> quest) {
    const auto size = static_cast<std::int64_t>(quest.size());
    if (size < kQuestHeaderSize) return std::nullopt;
    const std::uint8_t* q = quest.data();

    // Every section in the quest, and no two sharing a byte; an empty one
    // may point anywhere, as the game leaves it at its neighbour's offset.
    std::array<std::pair<std::int64_t, std::int64_t>, 10> spans{};
    std::size_t used = 0;
    for (std::size_t s = 0; s < 10; ++s) {
        const std::int16_t count = LeI16(q + kCountsAt + 2 * s);
        const std::int16_t offset = LeI16(q + kOffsetsAt + 2 * s);
        // A negative count would put the section's end before its start and slip through the test
        // on `end`, so it is refused first.
        if (count < 0) return std::nullopt;
        if (count == 0) continue;
        const std::int64_t end = std::int64_t{offset} + std::int64_t{count} * kQuestEntrySizes[s];
        // `end` is one past the last byte, so a section may finish exactly at the quest's end.
        if (offset < kQuestHeaderSize || end > size) return std::nullopt;
        spans[used++] = {offset, end};
    }
    // Once sorted by start, each span needs comparing only with the one before it: 100-160 and
    // 160-200 merely touch and pass, 100-160 and 150-200 are refused. Only the `used` spans are
    // sorted, as the zero pairs left in the array would otherwise move to the front and push real
    // ones out of the check.
    std::sort(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(used));
    for (std::size_t i = 1; i < used; ++i)
        if (spans[i].first < spans[i - 1].second) return std::nullopt;

    QuestData data;
    data.id = LeI16(q + kIdAt);
    data.factionId = LeI16(q + kFactionAt);
    data.textFile = LeI16(q + kTextFileAt);
    data.name = Text(q + kNameAt, kNameSize);
    data.rewarded = (q[kFlagsAt] & kRewarded) != 0;
    // An empty section's offset was not checked above; it does no harm here, as the inner loop
    // never runs for it. Slot numbers start again from 0 for each role, and a slot with object id
    // 0 is kept.
    for (const SlotSection& s : kSlotSections) {
        const std::int16_t count = LeI16(q + kCountsAt + 2 * s.section);
        const std::int64_t offset = LeI16(q + kOffsetsAt + 2 * s.section);
        for (std::int16_t i = 0; i < count; ++i) {
            const std::uint8_t* entry = q + offset + std::int64_t{i} * kQuestEntrySizes[s.section];
            data.objectSlots.push_back(
                {s.role, static_cast<std::uint16_t>(i), static_cast<std::uint32_t>(ReadLong(entry + s.objectAt))});
        }
    }
    data.textVars = TextVars(quest, ReadLong(q + kTextVarsAt));
    return data;
}

// The pointer leads into questSlots and lasts only as long as that vector is unchanged. When two
// slots name the same quest, the first wins.
const LogbookSlot* Logbook::ForQuest(std::int16_t questId) const {
    if (questId == 0) return nullptr;
    for (const LogbookSlot& s : questSlots)
        if (s.questId == questId) return &s;
    return nullptr;
}

// The logbook is four parallel tables: quest ids at 0, messages at 64, minutes at 704 and places
// at 1984. With ten messages to a slot, message 3 of slot 2 is entry 23, at 64 + 46 = 110, and its
// minute is at 704 + 92 = 796. The starts are literals, so they must change together with the slot
// and message counts.
std::optional<Logbook> ParseLogbook(std::span<const std::uint8_t> data) {
    if (static_cast<std::int64_t>(data.size()) < kLogbookSize) return std::nullopt;
    const std::uint8_t* b = data.data();
    Logbook book;
    for (std::size_t s = 0; s < kLogbookSlots; ++s) {
        LogbookSlot slot;
        slot.questId = LeI16(b + 2 * s);
        // Empty slots are dropped, so a position in questSlots is not the slot's number in the
        // file.
        if (slot.questId == 0) continue;
        for (std::size_t m = 0; m < kLogbookMessages; ++m) {
            slot.messages[m] = LeI16(b + 64 + 2 * (s * kLogbookMessages + m));
            slot.minutes[m] = static_cast<std::uint32_t>(ReadLong(b + 704 + 4 * (s * kLogbookMessages + m)));
        }
        slot.place = Text(b + 1984 + 32 * s, 32);
        book.questSlots.push_back(std::move(slot));
    }
    return book;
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
    // hasRoot is tested before the resize because a record shorter than its root would give a
    // negative size, which the cast would make huge.
    if (!r.hasRoot || size > kMaxQuestSize) return std::optional<QuestData>();
    // The caller's buffer is reused from quest to quest; Text copies the strings out of it.
    bytes.resize(static_cast<std::size_t>(size));
    auto got = tree.ReadAt(r.dataOffset() + kRecordRootSize, bytes);
    if (!got) return got.error();
    // The file changed under the walk: its bytes are no longer this quest.
    if (*got != bytes.size()) return std::optional<QuestData>();
    return ParseQuest(bytes);
}

// What a slot's record gives the quest: its place, its name and, for the
// records that keep no name, what the texts call them, read from `tree`.
Result<ThingRecord> KeptRecord(ByteSource& tree, const Record& r, const std::optional<FactionTable>& factions) {
    ThingRecord kept;
    kept.offset = r.offset;
    kept.id = r.id;
    kept.type = r.type;
    kept.nameSize = r.nameSize;
    kept.nameBytes = r.nameBytes;
    constexpr std::int64_t kPlaceAt = kRecordRootSize + 26;
    if ((r.type == record_type::kQuestPlace || r.type == record_type::kQuestPersonMark) && r.length > kPlaceAt) {
        // The name may end with the record, short of its 32 bytes.
        std::array<std::uint8_t, 32> place{};
        // At least 1, as the test above wants a record that goes past kPlaceAt. A record with 10
        // bytes there gives a room of 10, and the read stays inside it.
        const auto room = static_cast<std::size_t>(std::min<std::int64_t>(r.length - kPlaceAt, 32));
        auto got = tree.ReadAt(r.dataOffset() + kPlaceAt, std::span(place).first(room));
        if (!got) return got.error();
        if (*got == room) kept.otherName = Text(place.data(), room);
    } else if (r.type == record_type::kQuestPerson && factions) {
        // A person is called by its faction's name, found through the 16-bit id at data +25. A
        // short read or an id the table lacks leaves otherName unset and is no error.
        std::array<std::uint8_t, 2> id{};
        auto got = tree.ReadAt(r.dataOffset() + 25, id);
        if (!got) return got.error();
        if (*got == id.size())
            if (const Faction* f = factions->ById(static_cast<std::uint16_t>(LeI16(id.data()))))
                kept.otherName = f->name;
    }
    return kept;
}

// Each slot looked up in `index`, which holds the records the slots name
// and their holders.
Result<Quest> WithThings(ByteSource& tree, ReadQuest read, const RecordIndex& index,
                         const std::optional<FactionTable>& factions) {
    Quest quest;
    quest.recordOffset = read.recordOffset;
    quest.recordId = read.recordId;
    // The id was read as signed; the cast restores ids above 32767, so that -1 looks up 65535.
    if (factions)
        if (const Faction* f = factions->ById(static_cast<std::uint16_t>(read.data.factionId)))
            quest.factionName = f->name;
    quest.things.reserve(read.data.objectSlots.size());
    for (const QuestSlot& slot : read.data.objectSlots) {
        QuestThing thing;
        thing.slot = slot;
        // Stands unless a record is found, so each slot yields a thing and `things` runs parallel
        // to objectSlots.
        thing.kind = kNoRecordWithId;
        if (const Record* found = index.ById(slot.objectId)) {
            auto kept = KeptRecord(tree, *found, factions);
            if (!kept) return kept.error();
            thing.record = std::move(*kept);
            const NameFacts facts = FactsForRecord(index, *found);
            thing.kind = KindText(facts);
            thing.carried = facts.carried;
            thing.container = facts.container;
            std::tie(thing.pos, thing.positionFromHolder) = PositionUsed(index, *found);
        }
        quest.things.push_back(std::move(thing));
    }
    // Moved only now, because the loop above reads the slots from it.
    quest.data = std::move(read.data);
    return quest;
}

// The bounds on what a list keeps, as its quests are read.
class Keeper {
public:
    explicit Keeper(QuestList& list) : list_(list) {}
    void Reject(std::int64_t offset) {
        // The offsets stop at the limit, but the count goes on, so rejectedCount can exceed the
        // size of `rejected`.
        if (list_.rejected.size() < kMaxRejectedKept) list_.rejected.push_back(offset);
        ++list_.rejectedCount;
    }
    // Whether a quest of `slots` slots is kept; one that is not is counted.
    bool Take(std::size_t slots) {
        // slotsKept_ never passes the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 slots kept, a quest of 11 is left out, yet a later one of 10 still fits.
        if (kept_ >= kMaxQuestsKept || slots > kMaxQuestSlotsKept - slotsKept_) {
            ++list_.questsLeftOut;
            return false;
        }
        ++kept_;
        slotsKept_ += slots;
        return true;
    }

private:
    QuestList& list_;
    std::size_t kept_ = 0, slotsKept_ = 0;
};

// The logbook's data read through `tree`: nothing when it is cut short.
Result<std::optional<Logbook>> ReadLogbook(ByteSource& tree, const Record& r) {
    // Checking the record's length first keeps the read from running on into the next record. A
    // longer logbook is accepted and its extra bytes are not read.
    if (!r.hasRoot || r.length < kRecordRootSize + kLogbookSize) return std::optional<Logbook>();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kLogbookSize));
    auto got = tree.ReadAt(r.dataOffset() + kRecordRootSize, bytes);
    if (!got) return got.error();
    if (*got != bytes.size()) return std::optional<Logbook>();
    return ParseLogbook(bytes);
}

// The walk's filter in ReadQuests. The callback there takes whatever is neither character nor
// logbook for a quest, so a type added here needs a branch of its own there.
bool QuestBookRecord(const Record& r) {
    return r.type == record_type::kQuestData || r.type == record_type::kLogbook || r.type == record_type::kCharacter;
}

}  // namespace

Result<QuestList> QuestsOf(ByteSource& tree, const RecordIndex& index, const std::optional<FactionTable>& factions) {
    QuestList list;
    list.recordsUnreadable = index.unreadable();
    list.factionsRead = factions.has_value();
    // Unreadable records are no error: the list comes back empty, with the reason in
    // recordsUnreadable.
    if (!index.readable()) return list;
    Keeper keeper(list);
    std::vector<std::uint8_t> bytes;
    for (const Record& r : index.records()) {
        if (r.type == record_type::kCharacter && !list.playerName && r.hasName())
            list.playerName = std::string(r.name());
        // A logbook that is cut short leaves list.logbook empty, so a later logbook record gets
        // its turn.
        if (r.type == record_type::kLogbook && !list.logbook) {
            auto book = ReadLogbook(tree, r);
            if (!book) return book.error();
            list.logbook = std::move(*book);
        }
        if (r.type != record_type::kQuestData) continue;
        auto data = ReadQuestData(tree, r, bytes);
        if (!data) return data.error();
        if (!*data) {
            keeper.Reject(r.offset);
            continue;
        }
        // Asked before the lookups, so a quest over the bounds costs no further reads.
        if (!keeper.Take((*data)->objectSlots.size())) continue;
        auto quest = WithThings(tree, {r.offset, r.id, std::move(**data)}, index, factions);
        if (!quest) return quest.error();
        list.quests.push_back(std::move(*quest));
    }
    return list;
}

Result<QuestList> ReadQuests(ByteSource& tree, const std::optional<FactionTable>& factions, ReadOptions options) {
    // The quests are read as the walk passes their records, and then only
    // the records their slots name are fetched: memory follows the quests
    // kept, never the file.
    QuestList list;
    list.factionsRead = factions.has_value();
    Keeper keeper(list);
    std::vector<ReadQuest> read;
    std::vector<std::uint8_t> bytes;
    // The callback returns nothing, so it keeps its first read error here; later calls then return
    // at once and the error is handed back after the walk.
    std::optional<ReadError> failed;
    auto walk = WalkRecords(
        tree, QuestBookRecord,
        [&](const Record& r) {
            if (failed) return;
            if (r.type == record_type::kCharacter) {
                if (!list.playerName && r.hasName()) list.playerName = std::string(r.name());
                return;
            }
            if (r.type == record_type::kLogbook) {
                if (list.logbook) return;
                auto book = ReadLogbook(tree, r);
                if (!book)
                    failed = book.error();
                else
                    list.logbook = std::move(*book);
                return;
            }
            auto data = ReadQuestData(tree, r, bytes);
            if (!data)
                failed = data.error();
            else if (!*data)
                keeper.Reject(r.offset);
            else if (keeper.Take((*data)->objectSlots.size()))
                read.push_back({r.offset, r.id, std::move(**data)});
        },
        options);
    if (!walk) return walk.error();
    if (failed) return *failed;
    // What the callback gathered before the walk gave up is dropped: the caller gets a fresh list
    // holding only the two status fields.
    if (walk->unreadable) {
        QuestList none;
        none.factionsRead = list.factionsRead;
        none.recordsUnreadable = walk->unreadable;
        return none;
    }
    std::vector<std::uint32_t> ids;
    for (const ReadQuest& q : read)
        for (const QuestSlot& slot : q.data.objectSlots) ids.push_back(slot.objectId);
    auto index = ReadRecordsFor(tree, {}, ids, options);
    if (!index) return index.error();
    // Swapping with an empty vector releases the memory before the quests are built; clear() would
    // keep the capacity.
    std::vector<std::uint32_t>().swap(ids);
    list.recordsUnreadable = index->unreadable();
    // The list then still has the player's name, the logbook and the rejected offsets, but no
    // quests.
    if (!index->readable()) return list;  // changed meanwhile
    list.quests.reserve(read.size());
    for (ReadQuest& q : read) {
        auto quest = WithThings(tree, std::move(q), *index, factions);
        if (!quest) return quest.error();
        list.quests.push_back(std::move(*quest));
    }
    return list;
}

Result<QuestList> ReadQuests(const std::filesystem::path& gameDir, int slot) {
    std::optional<FactionTable> factions;
    // Factions that cannot be read do not stop the quests: they are listed without faction names,
    // and factionsRead is false.
    if (auto read = ReadFactions(gameDir, slot); read) factions = std::move(*read);
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    auto list = ReadQuests(*file, factions);
    if (list) AddJournals(gameDir, *list);
    return list;
}

Result<SlotQuests> ReadSlotQuests(ByteSource& tree, const std::optional<FactionTable>& factions,
                                  const std::filesystem::path& gameDir) {
    SlotQuests read;
    // A failure here is kept in read.player and does not end the call; it becomes the returned
    // error only when the quests fail as well.
    read.player = ReadPlayerPos(tree);
    auto quests = ReadQuests(tree, factions);
    // The first read that failed says why.
    if (!quests) return read.player ? quests.error() : read.player.error();
    read.quests = std::move(*quests);
    AddJournals(gameDir, read.quests);
    return read;
}

Result<SlotQuests> ReadSlotQuests(const std::filesystem::path& gameDir, int slot) {
    std::optional<FactionTable> factions;
    if (auto read = ReadFactions(gameDir, slot); read) factions = std::move(*read);
    auto tree = OpenSaveTree(gameDir, slot);
    if (!tree) return tree.error();
    return ReadSlotQuests(*tree, factions, gameDir);
}

// Returns the first quest in list order with an item slot for the record, as a pointer into
// `quests`, or null.
const Quest* QuestUsing(const QuestList& quests, const Record& record) {
    for (const Quest& q : quests.quests)
        for (const QuestThing& t : q.things) {
            // Id 0 is skipped, or an empty slot would match a record whose id or twinId is 0.
            if (t.slot.role != QuestRole::Item || t.slot.objectId == 0) continue;
            // The twinId counts only for a record with a non-zero questId; other records must
            // match by their own id.
            if (t.slot.objectId == record.id || (record.questId != 0 && t.slot.objectId == record.twinId)) return &q;
        }
    return nullptr;
}

}  // namespace tarnholt
