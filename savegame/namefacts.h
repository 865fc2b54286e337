#pragma once

// What a listed or found name is: the one place that decides which record
// holds a name, for the window and tarnholt-cli alike. "Search" takes
// ReadRecordIndex once and FactsForName(index, match.first) for each match,
// with KindColumn for the words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "savegame/kindwords.h"
#include "savegame/mappos.h"
#include "savegame/recordindex.h"
#include "savegame/records.h"

namespace tarnholt {

// A carried item held by the player's character itself, in no container.
inline constexpr std::uint16_t kNoContainer = 0xFFFF;

// Whether `r` is one of the player's own things, and in which container:
// its parent ids lead through type-0x34 records to a type-0x03 record.
struct Carried {
    bool carried = false;
    std::uint16_t container = kNoContainer;
};
Carried CarriedBy(const RecordIndex& index, const Record& r);

// The facts of the record that holds a name.
struct NameFacts {
    std::int64_t recordOffset = 0;  // of the record's length word
    std::uint8_t type = 0;
    std::uint32_t id = 0;
    std::uint8_t questId = 0;  // non-zero: taken to mark a quest object
    std::uint32_t parentId = 0;
    std::int32_t parentType = 0;  // as the record's root gives it
    std::uint16_t picture = 0;    // root +27; a marker's kind
    // The holder, when a record with the parent id is in the file.
    bool holderFound = false;
    std::uint8_t holderType = 0;  // the holder record's own type byte
    std::string holderName;       // raw code-page bytes; empty when it has none
    // One of the player's own things: its holders, through the player's
    // containers (type 0x34), lead to the player's character (type 0x03).
    bool carried = false;
    std::uint16_t container = kNoContainer;  // carried: the index of the nearest of those containers

    friend bool operator==(const NameFacts&, const NameFacts&) = default;
};

// Where the player keeps a thing whose facts say it is theirs; nothing for
// anything else, which has a way to it.
std::optional<CarriedPlace> CarriedPlaceOf(const std::optional<NameFacts>& facts);

// The one rule: a record holds a name when the name's first byte is at data
// +71 of that record, whatever the record's type. A name that starts anywhere
// else, inside a record or between them, has no facts. `nameOffset` is a
// scan's FoundItem::offset or a search's NameMatch::first.
std::optional<NameFacts> FactsForName(const RecordIndex& index, std::int64_t nameOffset);

// The same facts for a record in hand, named or not.
NameFacts FactsForRecord(const RecordIndex& index, const Record& r);

// What the name is, for the list's second column: "item", "item in a treasure
// pile", "item carried by a monster", "item in a container", "monster",
// "person", "item carried by you", "item in your wagon", ... Built from the
// word table in kindwords.cpp; the text lives as long as the program.
std::string_view KindText(const NameFacts& facts);

// The kind column for a name: KindText when a record holds it, kNotARecord when
// none does in a file with records, and empty for a file without records.
inline constexpr std::string_view kNotARecord = "(not a record)";
std::string_view KindColumn(const RecordIndex& index, const std::optional<NameFacts>& facts);

// The position an item record is judged at: its own, or when that is 0,0,0
// its nearest holder's that is not, following parent ids. The climb stops
// before the player's own records (the character, the movement record and a
// carried thing's containers): what the player carries has only its own
// position. The flag says whether a holder's was used.
std::pair<MapPos, bool> PositionUsed(const RecordIndex& index, const Record& item);

// FactsForName for offsets that only ever grow, as the scan's do: a cursor
// walks the records alongside instead of searching them for each name.
class FactsInFileOrder {
public:
    explicit FactsInFileOrder(const RecordIndex& index) : index_(index) {}
    std::optional<NameFacts> operator()(std::int64_t offset);

private:
    const RecordIndex& index_;
    std::size_t next_ = 0;
};

}  // namespace tarnholt
