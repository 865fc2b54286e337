#pragma once

// The quests a save holds (type-0x0E records), each with the items, people
// and places it uses, found in the save by record id.
//
// A quest record's data after its root is the quest: id (+0), faction id
// (+2), text file (+4), name (9 bytes, +6), flags (+15, bit 1: rewarded),
// ten section counts (+16) and ten section offsets from the quest's start
// (+36). Section 0 holds the items (19 bytes each, the object's id at +11),
// section 3 the people (20 bytes, at +12), section 4 the places (24 bytes, at
// +16). A quest whose sections do not fit in it is rejected whole. At +56 an
// i32 offset (0: none) to the text variables, 27 bytes each (a name of 20
// bytes, 0 ending the list; the section at +20, the index in it at +21): the
// names the quest's texts use for its things.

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
#include "savegame/records.h"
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

// A name the quest's texts use, and the thing of the quest it stands for.
struct QuestTextVar {
    std::string name;  // as the quest spells it, up to its first zero
    std::uint8_t section = 0;
    std::int16_t index = 0;
    friend bool operator==(const QuestTextVar&, const QuestTextVar&) = default;
};
inline constexpr std::size_t kMaxTextVarsKept = 64;  // a quest's texts name a handful

// A quest's data as it reads, before any look-up in the save.
struct QuestData {
    std::int16_t id = 0;
    std::int16_t factionId = 0;
    std::int16_t textFile = 0;
    std::string name;  // raw bytes up to the first zero of the 9
    bool rewarded = false;
    std::vector<QuestSlot> objectSlots;  // items, then people, then places, each in section order
    std::vector<QuestTextVar> textVars;  // the first kMaxTextVarsKept that read whole
    friend bool operator==(const QuestData&, const QuestData&) = default;
};

// The quest in `quest` (a type-0x0E record's data after the 71-byte root), or
// nothing when it is shorter than its header or a section has a negative
// count, starts inside the header, runs past the end or overlaps another.
std::optional<QuestData> ParseQuest(std::span<const std::uint8_t> quest);

// What a quest keeps of a record its slot names: where it is and its name,
// never the whole record, so that a quest of many slots stays small.
struct ThingRecord {
    std::int64_t offset = 0;  // of the record's length word
    std::uint32_t id = 0;
    std::uint8_t type = 0;
    std::uint8_t nameSize = 0;
    std::array<char, kRecordNameSize> nameBytes{};
    // What the texts and the windows call a thing whose record keeps no name
    // of its own (raw bytes; empty when the save does not tell): the town a
    // quest place (0x28) or a quest person's mark (0x29) lies in, at data
    // +26; the faction of a quest person (0x41), by the id at root +25. One
    // field for both, as a record is only ever one of them.
    std::string otherName;
    std::string_view placeName() const {
        return type == record_type::kQuestPerson ? std::string_view() : std::string_view(otherName);
    }
    std::string_view factionName() const {
        return type == record_type::kQuestPerson ? std::string_view(otherName) : std::string_view();
    }

    std::int64_t nameOffset() const { return offset + 4 + kRecordNameAt; }
    bool hasName() const { return nameSize > 0; }
    std::string_view name() const { return {nameBytes.data(), nameSize}; }
};

// A quest's journal: its logbook entries, newest first, with their texts.
struct JournalEntry {
    std::int16_t messageId = 0;
    std::uint32_t minute = 0;            // the game minute it was logged
    std::string date;                    // "4th of Morning Star"
    std::optional<std::string> place;    // the logbook keeps the latest entry's place only (UTF-8)
    std::vector<std::string> lines;      // the text, symbols filled (UTF-8); empty when it is not at hand
    std::optional<std::string> problem;  // why the text is missing, when it is
};
struct QuestJournal {
    bool inLogbook = false;  // the logbook has a slot for the quest
    std::vector<JournalEntry> entries;
    std::string textFile;  // where the quest's texts are (or would be), as a path text
    // Why no entry has its text: no ARENA2, no such file, a damaged file.
    std::optional<std::string> textsMissing;
};

// A slot, with the record it names when the save has one.
struct QuestThing {
    QuestSlot slot;
    // The record with the slot's id, when the save has one; else nothing
    // (kNoRecordWithId): the link is never guessed.
    std::optional<ThingRecord> record;
    std::string_view kind;  // what the record is (KindText), or kNoRecordWithId
    MapPos pos;             // PositionUsed: where the record is judged to be
    bool positionFromHolder = false;
    bool carried = false;              // one of the player's own things
    std::uint16_t container = 0xFFFF;  // carried: the nearest of the player's containers (NameFacts::container)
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
    QuestJournal journal;            // filled by AddJournals (savegame/journal.h)
};

// The logbook (type-0x18 record; its data after the root is 3008 bytes): for
// each of 32 slots a quest id (+0, 0: free), ten message ids (+64), the game
// minute each was logged (+704) and the place of the latest entry (+1984,
// 32 bytes).
inline constexpr std::int64_t kLogbookSize = 3008;
inline constexpr std::size_t kLogbookSlots = 32, kLogbookMessages = 10;
struct LogbookSlot {
    std::int16_t questId = 0;
    std::array<std::int16_t, kLogbookMessages> messages{};
    std::array<std::uint32_t, kLogbookMessages> minutes{};
    std::string place;  // raw bytes up to the first zero
    friend bool operator==(const LogbookSlot&, const LogbookSlot&) = default;
};
struct Logbook {
    std::vector<LogbookSlot> questSlots;  // the slots in use, in slot order
    const LogbookSlot* ForQuest(std::int16_t questId) const;
};
// The logbook in `data` (after the root), or nothing when it is too short.
std::optional<Logbook> ParseLogbook(std::span<const std::uint8_t> data);

// How much of a save's quests is kept: the game runs a few dozen quests of a
// few slots each, and a crafted tree of millions must not take memory as its
// size grows. Quests past either bound are counted, not kept.
inline constexpr std::size_t kMaxQuestsKept = 1024;
inline constexpr std::size_t kMaxQuestSlotsKept = 1 << 16;  // over all kept quests
inline constexpr std::size_t kMaxRejectedKept = 256;

struct QuestList {
    // Set when the save tree's records did not parse: then there are no quests.
    std::optional<RecordsUnreadable> recordsUnreadable;
    bool factionsRead = false;      // SAVEVARS.DAT read as one: faction names are known
    std::vector<Quest> quests;      // in file order
    std::size_t questsLeftOut = 0;  // quests past kMaxQuestsKept or kMaxQuestSlotsKept
    // Offsets of quest records that do not read as quests, the first
    // kMaxRejectedKept of them; rejectedCount counts them all.
    std::vector<std::int64_t> rejected;
    std::size_t rejectedCount = 0;
    std::optional<Logbook> logbook;         // the save's first logbook record, when it reads
    std::optional<std::string> playerName;  // the player's character record's name (raw bytes)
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
// From a tree held open, with the factions already read; each quest's journal
// from its texts in `gameDir`'s ARENA2 folder.
Result<SlotQuests> ReadSlotQuests(ByteSource& tree, const std::optional<FactionTable>& factions,
                                  const std::filesystem::path& gameDir);
// The slot's SAVETREE.DAT once, then its SAVEVARS.DAT once for the factions' names.
Result<SlotQuests> ReadSlotQuests(const std::filesystem::path& gameDir, int slot);
// The quests of a tree already walked: `index` must be the whole tree's.
Result<QuestList> QuestsOf(ByteSource& tree, const RecordIndex& index, const std::optional<FactionTable>& factions);

// The quest that uses a record: the first whose item slot holds its id or,
// for a record with a quest id, its twin's. Nothing when none does.
const Quest* QuestUsing(const QuestList& quests, const Record& record);

}  // namespace tarnholt
