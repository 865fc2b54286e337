#pragma once

// The save tree as the game writes it: a 19-byte header, a block of
// buildings, then length-prefixed records to the end of the file. The walk
// trusts no length it reads; a file that does not parse counts as one without
// records, and every answer of the scan and the search stays as it is.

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
#include "savegame/mappos.h"
#include "savegame/record.h"
#include "savegame/readoptions.h"
#include "savegame/result.h"

namespace tarnholt {

// The version word of the saves of the game's last patch; no other layout is
// known, so any other version is read as a file without records.
inline constexpr std::int32_t kSaveTreeVersion = 0x126;
inline constexpr std::int64_t kSaveTreeHeaderSize = 19;  // version, player's position, map id, environment


// A light's length word counts units of this many bytes, not bytes.
inline constexpr std::int64_t kLightUnitSize = 39;

namespace record_type {
inline constexpr std::uint8_t kItem = 0x02;
inline constexpr std::uint8_t kCharacter = 0x03;
inline constexpr std::uint8_t kMovement = 0x04;
inline constexpr std::uint8_t kLight = 0x07;
inline constexpr std::uint8_t kFlat = 0x08;
inline constexpr std::uint8_t kQuestData = 0x0E;
inline constexpr std::uint8_t kQuestHolder = 0x10;
inline constexpr std::uint8_t kMonster = 0x12;
inline constexpr std::uint8_t kTrap = 0x13;
inline constexpr std::uint8_t kDoor = 0x20;
inline constexpr std::uint8_t kTreasurePile = 0x21;
inline constexpr std::uint8_t kMarker = 0x22;
inline constexpr std::uint8_t kGoods = 0x24;
inline constexpr std::uint8_t kCorpse = 0x2C;
inline constexpr std::uint8_t kPerson = 0x2D;
inline constexpr std::uint8_t kContainer = 0x34;
inline constexpr std::uint8_t kQuestPerson = 0x41;
}  // namespace record_type

// What a record type is, in a word or two ("treasure pile"); empty for a type
// without a known meaning.
std::string_view RecordTypeWord(std::uint8_t type);

// Whether records of this type keep a name at data +71. Documented for items;
// assumed for the player's character, monsters and people.
bool RecordTypeHasName(std::uint8_t type);

struct RecordWalkSummary {
    std::size_t records = 0;
    std::optional<RecordsUnreadable> unreadable;
};

using RecordCallback = std::function<void(const Record&)>;

// One forward pass over the records in file order, in blocks of
// options.blockSize, so memory stays bounded whatever the file's size. The
// record passed to `each` lives for that call only. When the summary says
// `unreadable`, the records already passed must be dropped: the file has none.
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
    enum class Stage { Header, Buildings, Length, Head, Data, Done };
    void Fail(std::int64_t at);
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
    std::int64_t at_ = 0;          // file offset of the record or length word being read
    Record record_;
    bool wantedNow_ = false;
    RecordWalkSummary summary_;
};

Result<RecordWalk> ReadRecords(ByteSource& source, ReadOptions options = {});
Result<RecordWalk> ReadRecords(const std::filesystem::path& gameDir, int slot);

}  // namespace tarnholt
