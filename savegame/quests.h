#pragma once

// The quests a save holds (type-0x0E records), each with the items, people
// and places it uses, found in the save by record id.
//
// A quest record's data after its root is the quest: id (+0), faction id
// (+2), text file (+4), name (9 bytes, +6), flags (+15, bit 1: rewarded),
// ten section counts (+16) and ten section offsets from the quest's start
// (+36). Section 0 holds the items (19 bytes each, the object's id at +11),
// section 3 the people (20 bytes, at +12), section 4 the places (24 bytes, at
// +16). A quest whose sections do not fit in it is rejected whole.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/factions.h"
#include "savegame/mappos.h"
#include "savegame/readoptions.h"
#include "savegame/record.h"
#include "savegame/recordindex.h"
#include "savegame/result.h"

namespace tarnholt {

inline constexpr std::int64_t kQuestHeaderSize = 60;
inline constexpr std::array<std::int64_t, 10> kQuestEntrySizes = {19, 94, 34, 20, 24, 16, 33, 14, 87, 8};

enum class QuestRole : std::uint8_t { Item, Person, Place };
std::string_view QuestRoleWord(QuestRole role);  // "item", "person", "place"

// One entry of a quest's items, people or places as the quest holds it.
struct QuestSlot {
    QuestRole role = QuestRole::Item;
    std::uint16_t index = 0;     // within its section
    std::uint32_t objectId = 0;  // the record id the slot holds; 0: none yet
    friend bool operator==(const QuestSlot&, const QuestSlot&) = default;
};

// A quest's data as it reads, before any look-up in the save.
struct QuestData {
    std::int16_t id = 0;
    std::int16_t factionId = 0;
    std::int16_t textFile = 0;
    std::string name;  // raw bytes up to the first zero of the 9
    bool rewarded = false;
    std::vector<QuestSlot> objectSlots;  // items, then people, then places, each in section order
    friend bool operator==(const QuestData&, const QuestData&) = default;
};

// The quest in `quest` (a type-0x0E record's data after the 71-byte root), or
// nothing when it is shorter than its header or a section has a negative
// count, starts inside the header, runs past the end or overlaps another.
std::optional<QuestData> ParseQuest(std::span<const std::uint8_t> quest);

// A slot, with the record it names when the save has one.
struct QuestThing {
    QuestSlot slot;
    // The record with the slot's id, when the save has one; else nothing
    // (kNoRecordWithId): the link is never guessed.
    std::optional<Record> record;
    std::string_view kind;     // what the record is (KindText), or kNoRecordWithId
    MapPos pos;                // PositionUsed: where the record is judged to be
    bool positionFromHolder = false;
    bool carried = false;      // one of the player's own things
};
inline constexpr std::string_view kNoRecordWithId = "no record with that id";

struct Quest {
    std::int64_t recordOffset = 0;  // of the quest record's length word
    std::uint32_t recordId = 0;
    QuestData data;
    // The faction's name from SAVEVARS.DAT, when that file reads and holds
    // the quest's faction id.
    std::optional<std::string> factionName;
    std::vector<QuestThing> things;  // one for each of data.objectSlots, in order
};

struct QuestList {
    // Set when the save tree's records did not parse: then there are no quests.
    std::optional<RecordsUnreadable> recordsUnreadable;
    bool factionsRead = false;  // SAVEVARS.DAT read as one: faction names are known
    std::vector<Quest> quests;  // in file order
    std::vector<std::int64_t> rejected;  // offsets of quest records that do not read as quests
    bool hasRecords() const { return !recordsUnreadable; }
};

// Every quest of the save tree, from one opening of it: a walk for the index,
// then a read of each quest record's data through the same source. A quest
// record longer than kMaxQuestSize is rejected without being read.
inline constexpr std::int64_t kMaxQuestSize = 1 << 20;
Result<QuestList> ReadQuests(ByteSource& tree, const std::optional<FactionTable>& factions, ReadOptions options = {});
// The same for a slot: SAVETREE.DAT once, then SAVEVARS.DAT once for the
// faction names (a SAVEVARS.DAT that is missing or does not read only leaves
// the names out).
Result<QuestList> ReadQuests(const std::filesystem::path& gameDir, int slot);
// The quests of a slot and the player's position, for the quests window, a
// found thing's quest and tarnholt-cli quests: the one reading of a slot's
// quests, so that the ways never measure across two saves.
struct SlotQuests {
    Result<MapPos> player = ReadError{};
    QuestList quests;
};
// From a tree held open, with the factions already read.
Result<SlotQuests> ReadSlotQuests(ByteSource& tree, const std::optional<FactionTable>& factions);
// The slot's SAVETREE.DAT once, then its SAVEVARS.DAT once for the factions' names.
Result<SlotQuests> ReadSlotQuests(const std::filesystem::path& gameDir, int slot);
// The quests of a tree already walked: `index` must be the whole tree's.
Result<QuestList> QuestsOf(ByteSource& tree, const RecordIndex& index, const std::optional<FactionTable>& factions);

// The quest that uses a record: the first whose item slot holds its id or,
// for a record with a quest id, its twin's. Nothing when none does.
const Quest* QuestUsing(const QuestList& quests, const Record& record);

}  // namespace tarnholt
