#pragma once

// The save tree as the game writes it: a 19-byte header, a block of
// buildings, two record trees (the location's, then the nonworld one), each a
// run of length-prefixed records ended by a length of 0, then the action
// links and the active links, then the end of the file. The walk trusts no
// length it reads. A fault up to the trees' end counts as a file without
// records, and every answer of the scan and the search stays as it is; a
// fault after them costs only the tail.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/kindwords.h"
#include "savegame/mappos.h"
#include "savegame/readoptions.h"
#include "savegame/record.h"
#include "savegame/result.h"

namespace tarnholt {

// The version word of the saves of the game's last patch; no other layout is
// known, so any other version is read as a file without records.
inline constexpr std::int32_t kSaveTreeVersion = 0x126;
inline constexpr std::int64_t kSaveTreeHeaderSize = 19;  // version, player's position, map id, environment
inline constexpr std::int64_t kActionLinkSize = 39;
inline constexpr std::int64_t kActiveLinkSize = 4;

namespace record_type {
inline constexpr std::uint8_t kItem = 0x02;
inline constexpr std::uint8_t kCharacter = 0x03;
inline constexpr std::uint8_t kMovement = 0x04;
inline constexpr std::uint8_t kLight = 0x07;
inline constexpr std::uint8_t kFlat = 0x08;
inline constexpr std::uint8_t kQuestData = 0x0E;
inline constexpr std::uint8_t kQuestHolder = 0x10;
inline constexpr std::uint8_t kLogbook = 0x18;
inline constexpr std::uint8_t kQuestPlace = 0x28;
inline constexpr std::uint8_t kQuestPersonMark = 0x29;
inline constexpr std::uint8_t kItemInRepair = 0x36;
inline constexpr std::uint8_t kNonWorld = 0x27;
inline constexpr std::uint8_t kMonster = 0x12;
inline constexpr std::uint8_t kTrap = 0x13;
inline constexpr std::uint8_t kDoor = 0x20;
inline constexpr std::uint8_t kTreasurePile = 0x21;
inline constexpr std::uint8_t kMarker = 0x22;
inline constexpr std::uint8_t kGoods = 0x24;
inline constexpr std::uint8_t kCorpse = 0x2C;
inline constexpr std::uint8_t kPerson = 0x2D;
inline constexpr std::uint8_t kTownsperson = 0x2E;
inline constexpr std::uint8_t kContainer = 0x34;
inline constexpr std::uint8_t kQuestPerson = 0x41;
}  // namespace record_type

// A character record (the data after the root of the player, a monster, a
// person, ...) is this long; a marker keeps one only when it is a creature's.
inline constexpr std::int64_t kCharacterSize = 634;

// Whether a record keeps a name at data +71: items and the character types
// always; a marker only when its data holds a whole character record.
bool RecordHasName(std::uint8_t type, std::int64_t length);

struct RecordWalkSummary {
    std::size_t records = 0;
    std::optional<RecordsUnreadable> unreadable;
    TreeTail tail;
};

using RecordCallback = std::function<void(const Record&)>;

// One forward pass over the records in file order, in blocks of
// options.blockSize, so memory stays bounded whatever the file's size. The
// record passed to `each` lives for that call only. When the summary says
// `unreadable`, the records already passed must be dropped: the file has none.
// The summary's tail says whether the links after the trees read too.
// A ReadError only when the file itself cannot be read.
Result<RecordWalkSummary> WalkRecords(ByteSource& source, const RecordCallback& each, ReadOptions options = {});

// The same walk, passing on only the records `wanted` accepts. It sees each
// record before its name is read, with every other field filled in, so that
// a walk that wants few records does not pay for the names of the rest.
using RecordFilter = std::function<bool(const Record&)>;
Result<RecordWalkSummary> WalkRecords(ByteSource& source, const RecordFilter& wanted, const RecordCallback& each,
                                      ReadOptions options = {});

// What one record needs in hand: its length word, root and name field.
inline constexpr std::size_t kRecordHead = 4 + kRecordRootSize + kRecordNameSize;

// The walk fed by hand, for a reader that goes through the file in order
// anyway: Feed it every byte from offset 0 on, in as many pieces as come, then
// End it at the end of the file. It keeps no more than one record's head.
class RecordParser {
public:
    RecordParser(const RecordFilter* wanted, const RecordCallback& each);
    void Feed(std::span<const std::uint8_t> bytes);
    RecordWalkSummary End();
    // Whether more bytes would change nothing: the walk failed.
    bool done() const { return stage_ == Stage::Done; }

private:
    enum class Stage { Header, Buildings, Length, Head, Data, Count, Links, Trailing, Done };
    void Fail(std::int64_t at);
    void TailFail(std::int64_t at);
    void EndTree();
    void AfterLinks();
    void Parse(const std::uint8_t* data);
    void Finish();

    const RecordFilter* wanted_;
    const RecordCallback& each_;
    Stage stage_ = Stage::Header;
    std::array<std::uint8_t, kRecordHead> head_{};  // the bytes so far of what is being read
    std::size_t have_ = 0;
    std::size_t need_ = 0;         // of the head, in Stage::Head
    std::int32_t lengthWord_ = 0;  // in Stage::Head
    std::int64_t skip_ = 0;        // bytes still to pass in Buildings and Data
    std::int64_t at_ = 0;          // file offset of the record, length or count word being read
    std::uint8_t tree_ = 0;        // the tree being read; 2 once both have ended
    bool activeNext_ = false;      // in Count and Links: the active links' list
    Record record_;
    bool wantedNow_ = false;
    RecordWalkSummary summary_;
};

Result<RecordWalk> ReadRecords(ByteSource& source, ReadOptions options = {});
Result<RecordWalk> ReadRecords(const std::filesystem::path& gameDir, int slot);

// Why the file is not yet a save to read, as one the game is still writing
// is not: it cannot be read, is too short for the player's position, or is a
// record tree (by its version word) whose records stop making sense, or
// whose file ends before both trees and both link lists are there, as the
// game always writes them. Nothing when it reads whole. One walk that keeps
// nothing.
std::optional<std::string> WhyNotWhole(ByteSource& source, ReadOptions options = {});

}  // namespace tarnholt
