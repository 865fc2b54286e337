// SAVEVARS.DAT's factions, read to the file's last byte or not at all.

#include "savegame/factions.h"

#include <cstring>

#include "savegame/littleendian.h"
#include "savegame/savetree.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

namespace {

// Reads the list of factions at the end of SAVEVARS.DAT, accepting the bytes only when the stated
// count accounts for the exact size. The slot overload opens the file and passes it to the stream
// overload, which gathers the bytes in blocks and hands them to the parser. A failed open or read
// is an error, while bytes that do not add up are an empty optional inside a success, so callers
// have two layers to check.
constexpr std::size_t kNameAt = 3;
constexpr std::size_t kNameSize = 26;
constexpr std::size_t kIdAt = 33;
// A file this long holds more factions than the game has; a count past it
// is not believed.
constexpr std::int64_t kMaxFileSize = kSaveVarsFixedSize + 4 + kFactionSize * 65536;

// `f` must have a whole record behind it; ParseFactions has proved that by the size before it
// calls.
Faction FactionAt(const std::uint8_t* f) {
    Faction faction;
    faction.id = Le16(f + kIdAt);
    // A name may fill its field with no zero, so the search stops at 26 bytes and then takes them
    // all.
    const void* zero = std::memchr(f + kNameAt, 0, kNameSize);
    const std::size_t size =
        zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - (f + kNameAt)) : kNameSize;
    faction.name.assign(reinterpret_cast<const char*>(f + kNameAt), size);
    return faction;
}

}  // namespace

// The pointer leads into this table's vector and is good only while the table lives and its list
// is unchanged.
const Faction* FactionTable::ById(std::uint16_t id) const {
    for (const Faction& f : factions)
        if (f.id == id) return &f;
    return nullptr;
}

std::optional<FactionTable> ParseFactions(std::span<const std::uint8_t> saveVars) {
    const auto size = static_cast<std::int64_t>(saveVars.size());
    // Must come before the count is read, as it proves those four bytes exist.
    if (size < kSaveVarsFixedSize + 4) return std::nullopt;
    const auto count = static_cast<std::uint32_t>(ReadLong(saveVars.data() + kSaveVarsFixedSize));
    // Multiplied in 64 bits so that a huge count cannot wrap. Two factions need 6092 + 4 + 184 =
    // 6280 bytes. Passing this also bounds the reserve below by the real size.
    if (size != kSaveVarsFixedSize + 4 + std::int64_t{count} * kFactionSize) return std::nullopt;
    FactionTable table;
    table.factions.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        table.factions.push_back(FactionAt(saveVars.data() + kSaveVarsFixedSize + 4 + i * kFactionSize));
    return table;
}

Result<std::optional<FactionTable>> ReadFactions(ByteSource& saveVars) {
    // One read of the whole file, bounded: a file longer than any the game
    // writes is no SAVEVARS.DAT of its.
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> block(1 << 16);
    for (std::int64_t at = 0;; at += static_cast<std::int64_t>(block.size())) {
        auto got = saveVars.ReadAt(at, block);
        if (!got) return got.error();
        bytes.insert(bytes.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(*got));
        // Tested after each block, so an endless source costs at most one block past the limit.
        if (static_cast<std::int64_t>(bytes.size()) > kMaxFileSize) return std::optional<FactionTable>();
        // A short block is the end. A file of exactly 65536 bytes takes a second read, which
        // returns 0.
        if (*got < block.size()) break;
    }
    return ParseFactions(bytes);
}

Result<std::optional<FactionTable>> ReadFactions(const std::filesystem::path& gameDir, int slot) {
    if (!IsSlot(slot)) return ReadError{"save slot " + std::to_string(slot), "no such save slot"};
    const auto path = ResolveSlotPath(gameDir, SlotPathText(kSaveVarsFile, slot));
    auto file = ReadOnlyFile::Open(path, PathText(path));
    if (!file) return file.error();
    return ReadFactions(*file);
}

std::string UnnamedFactionWords(std::int64_t factionId, bool factionsRead) {
    return "faction " + std::to_string(factionId) +
           (factionsRead ? " (not in SAVEVARS.DAT)" : " (SAVEVARS.DAT does not read)");
}

std::string_view RewardWords(bool rewarded) { return rewarded ? "rewarded" : "not rewarded"; }

}  // namespace tarnholt
