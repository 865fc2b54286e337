// MAPS.BSA's four records of a region, read by offset and never whole.

#include "gamedata/maps.h"

#include <array>
#include <cstdio>

namespace tarnholt {

namespace {

// Reads a region's location names, types, towns and dungeons by working out where each lies in its
// record and fetching just those bytes. RegionRecord finds the record in the archive and hands it
// out as a source whose offsets start at 0, which is what the readers expect. Towns and dungeons
// share one path: an offset from a list leads to a location record, LocationHeader steps over its
// doors, and RecordOf picks out the fields. Offsets are summed unsigned in 64 bits and become
// signed only at the read. A failure comes back as a ReadError, and nothing is kept between calls.
constexpr std::uint64_t kNameSize = 32;
constexpr std::uint64_t kTableEntrySize = 17;
constexpr std::uint64_t kDoorSize = 6;
// The location header: 71 bytes as a save record's root, the name, more.
constexpr std::size_t kHeaderSize = 119;
// The name's 32 bytes end at 103, inside both the 119 bytes read for a town and the 129 read for a
// dungeon, so RecordOf serves both.
constexpr std::size_t kNameAt = 71;
// A dungeon's block count and its first block, from the header's start.
constexpr std::size_t kBlockCountAt = 122;
// Also the size of header ReadDungeon asks for: it takes in the block count at 122 and stops where
// the list begins.
constexpr std::size_t kBlocksAt = 129;
constexpr std::uint64_t kBlockSize = 4;

ReadError Refused(ByteSource& source, std::string reason) { return ReadError{source.Name(), std::move(reason)}; }

Result<std::uint32_t> U32At(ByteSource& source, std::uint64_t at, std::string_view what) {
    std::array<std::uint8_t, 4> b{};
    auto read = ReadExactly(source, static_cast<std::int64_t>(at), b, what);
    if (!read) return read.error();
    return Le32(b.data());
}

// The header of the location record at `at`: past its doors, the 71-byte
// root, the name and the rest, up to `extra` bytes more.
Result<std::vector<std::uint8_t>> LocationHeader(ByteSource& source, std::uint64_t at, std::size_t size,
                                                 std::uint64_t& headerAt, std::string_view what) {
    auto doors = U32At(source, at, what);
    if (!doors) return doors.error();
    // The doors come before the header, so its place varies: 3 doors put it at + 4 + 18 = 22 bytes
    // in. kDoorSize is 64 bits wide, which keeps even the largest count from wrapping.
    headerAt = at + 4 + kDoorSize * *doors;
    std::vector<std::uint8_t> h(size);
    auto read = source.ReadAt(static_cast<std::int64_t>(headerAt), h);
    if (!read) return read.error();
    // A read may give fewer bytes than asked. Refusing that here means a returned header is always
    // full, and callers index it without checks of their own.
    if (*read < h.size())
        return Refused(source, std::string(what) + ": its " + std::to_string(*doors) +
                                   " doors and its header run past the record");
    return h;
}

// Needs at least 103 bytes. The origin is stored as X, U, Y in that order, each a signed 32-bit
// number.
LocationRecord RecordOf(const std::vector<std::uint8_t>& h) {
    LocationRecord r;
    r.name = FixedText(h.data() + kNameAt, kNameSize);
    r.origin.X = LeI32(h.data() + 7);
    r.origin.U = LeI32(h.data() + 11);
    r.origin.Y = LeI32(h.data() + 15);
    r.locationId = Le16(h.data() + 33);
    return r;
}

}  // namespace

std::string RegionRecordName(std::string_view kind, int region) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", region);
    return std::string(kind) + "." + digits;
}

// A type without a word gives "place"; that covers the -1 of a location with no table entry and
// the types 15 to 31 the five bits could hold.
std::string_view LocationTypeWord(int type) {
    static constexpr std::array<std::string_view, 15> words = {
        "city",         "hamlet", "village",      "farm",      "dungeon labyrinth", "temple", "tavern", "dungeon keep",
        "wealthy home", "cult",   "dungeon ruin", "poor home", "graveyard",         "coven",  "ship"};
    if (type < 0 || type >= static_cast<int>(words.size())) return "place";
    return words[static_cast<std::size_t>(type)];
}

// These numbers are the places of the three dungeon words in LocationTypeWord's list, so the two
// must change together.
bool IsDungeonType(int type) { return type == 4 || type == 7 || type == 10; }

std::string BlockFileName(int kind, std::uint16_t number) {
    // Three bits give kinds 0 to 7 but there are only six letters, so 6 and 7 get an empty name.
    if (kind < 0 || kind >= static_cast<int>(kBlockLetters.size())) return {};
    // One letter, seven digits, ".RDB" and the NUL take 13 bytes; a 16-bit number never needs more
    // than the seven digits.
    char name[16];
    std::snprintf(name, sizeof name, "%c%07u.RDB", kBlockLetters[static_cast<std::size_t>(kind)],
                  static_cast<unsigned>(number));
    return name;
}

Result<std::uint32_t> ReadMapCount(ByteSource& mapNames) { return U32At(mapNames, 0, "its count of names"); }

Result<std::string> ReadMapName(ByteSource& mapNames, int index) {
    auto count = ReadMapCount(mapNames);
    if (!count) return count.error();
    if (index < 0 || static_cast<std::uint32_t>(index) >= *count)
        return Refused(mapNames, "no location " + std::to_string(index) + " among its " + std::to_string(*count));
    std::array<std::uint8_t, kNameSize> name{};
    // Names follow the 4-byte count, 32 bytes apart: index 2 starts at 4 + 64 = 68.
    auto read =
        ReadExactly(mapNames, static_cast<std::int64_t>(4 + kNameSize * static_cast<std::uint64_t>(index)), name,
                    "the name of location " + std::to_string(index) + " (its count of " + std::to_string(*count) +
                        " runs past the record)");
    if (!read) return read.error();
    return FixedText(name.data(), name.size());
}

Result<int> ReadMapType(ByteSource& mapTable, int index) {
    // The table is read without a count, so only the record's end limits the index from above,
    // through ReadExactly's error.
    if (index < 0) return Refused(mapTable, "no location " + std::to_string(index));
    std::array<std::uint8_t, kTableEntrySize> entry{};
    auto read = ReadExactly(mapTable, static_cast<std::int64_t>(kTableEntrySize * static_cast<std::uint64_t>(index)),
                            entry, "no entry for location " + std::to_string(index) + ": the table");
    if (!read) return read.error();
    // The mask drops bits 30 and 31, which are not part of the type. A value of 0x0E000000 gives
    // 7, a dungeon keep.
    return static_cast<int>((Le32(entry.data() + 4) >> 25) & 31);
}

Result<Dungeon> ReadDungeon(ByteSource& mapDItem, int index) {
    auto count = U32At(mapDItem, 0, "its count of dungeons");
    if (!count) return count.error();
    if (index < 0 || static_cast<std::uint32_t>(index) >= *count)
        return Refused(mapDItem, "no dungeon " + std::to_string(index) + " among its " + std::to_string(*count));
    const std::string what = "dungeon " + std::to_string(index);
    // A count whose list would pass the record's end is refused as such,
    // before any offset after it is believed.
    std::array<std::uint8_t, 1> last{};
    // Reading only the list's last byte proves that the whole list is there. The index check has
    // already ruled out a count of 0; with 3 dungeons the byte is at 4 + 24 - 1 = 27.
    auto listed = ReadExactly(mapDItem, static_cast<std::int64_t>(4 + 8 * static_cast<std::uint64_t>(*count) - 1), last,
                              "its list of " + std::to_string(*count) + " dungeons");
    if (!listed) return listed.error();
    std::array<std::uint8_t, 8> entry{};
    auto read = ReadExactly(mapDItem, static_cast<std::int64_t>(4 + 8 * static_cast<std::uint64_t>(index)), entry,
                            "its list of " + std::to_string(*count) + " dungeons");
    if (!read) return read.error();
    // 64-bit sums: a count and an offset of 32 bits each never wrap.
    const std::uint64_t at = 4 + 8 * static_cast<std::uint64_t>(*count) + Le32(entry.data());
    std::uint64_t headerAt = 0;
    auto header = LocationHeader(mapDItem, at, kBlocksAt, headerAt, what);
    if (!header) return header.error();
    Dungeon dungeon;
    dungeon.record = RecordOf(*header);
    // The game reads the count as one byte; the remake reads a u16 there.
    const std::size_t blocks = (*header)[kBlockCountAt];
    std::vector<std::uint8_t> list(blocks * kBlockSize);
    // A dungeon without blocks makes no read at all and passes the length check below with 0 of 0
    // bytes.
    auto got = list.empty() ? Result<std::size_t>(std::size_t{0})
                            : mapDItem.ReadAt(static_cast<std::int64_t>(headerAt + kBlocksAt), list);
    if (!got) return got.error();
    // A short list fails the whole dungeon, so a caller never gets one with some of its blocks
    // left out.
    if (*got < list.size())
        return Refused(mapDItem,
                       what + ": its list of " + std::to_string(blocks) + " blocks is longer than the record");
    for (std::size_t i = 0; i < blocks; ++i) {
        const std::uint8_t* b = list.data() + kBlockSize * i;
        DungeonBlock block;
        // Signed bytes, as blocks may lie west or south of the origin: 0xFF is -1.
        block.x = static_cast<std::int8_t>(b[0]);
        block.z = static_cast<std::int8_t>(b[1]);
        // Packed fields: 0x0C47 has number 0x047 = 71, the start bit set and kind 1, which names
        // W0000071.RDB. The top two bits are ignored.
        const std::uint16_t bits = Le16(b + 2);
        block.number = bits & 0x3FF;
        block.start = (bits & 0x400) != 0;
        block.kind = (bits >> 11) & 7;
        block.file = BlockFileName(block.kind, block.number);
        dungeon.blocks.push_back(block);
    }
    return dungeon;
}

// This record opens straight with its offsets and holds no count, so the caller must pass the one
// ReadMapCount gives for the same region; a wrong count shifts every location.
Result<LocationRecord> ReadTown(ByteSource& mapPItem, int index, std::uint32_t count) {
    if (index < 0 || static_cast<std::uint32_t>(index) >= count)
        return Refused(mapPItem, "no location " + std::to_string(index) + " among its " + std::to_string(count));
    auto offset =
        U32At(mapPItem, 4 * static_cast<std::uint64_t>(index), "its list of " + std::to_string(count) + " offsets");
    if (!offset) return offset.error();
    std::uint64_t headerAt = 0;
    // As with dungeons, the offset counts from the end of the list: 10 locations and an offset of
    // 200 give 40 + 200 = 240.
    auto header = LocationHeader(mapPItem, 4 * static_cast<std::uint64_t>(count) + *offset, kHeaderSize, headerAt,
                                 "location " + std::to_string(index));
    if (!header) return header.error();
    return RecordOf(*header);
}

// The returned source reads through the archive's own source, which must outlive it.
Result<RecordSource> RegionRecord(const BsaArchive& maps, std::string_view kind, int region) {
    const std::string name = RegionRecordName(kind, region);
    auto found = maps.Find(name);
    if (!found) return found.error();
    // Find succeeds with nothing when the name is absent; only here does that become an error.
    if (!*found) return ReadError{maps.source().Name(), "holds no " + name};
    return RecordSource(maps.source(), **found, maps.source().Name() + ", " + name);
}

}  // namespace tarnholt
