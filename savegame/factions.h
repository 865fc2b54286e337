#pragma once

// The factions a slot's SAVEVARS.DAT ends with: their ids and names.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/result.h"

namespace tarnholt {

// The game's own path text for a slot's variables file.
inline constexpr std::string_view kSaveVarsFile = "SaveX\\Savevars.dat";

// The fixed part of SAVEVARS.DAT before the factions, then a count and the
// factions, 92 bytes each: the name (26 bytes) at +3, the id at +33.
inline constexpr std::int64_t kSaveVarsFixedSize = 6092;
inline constexpr std::int64_t kFactionSize = 92;

struct Faction {
    std::uint16_t id = 0;
    std::string name;  // raw code-page bytes up to the first zero
    friend bool operator==(const Faction&, const Faction&) = default;
};

struct FactionTable {
    std::vector<Faction> factions;  // in file order
    // The first faction with this id, or none.
    const Faction* ById(std::uint16_t id) const;
};

// The factions, when the bytes are a whole SAVEVARS.DAT: the fixed part, the
// count, and exactly that many factions to the last byte. Nothing otherwise.
std::optional<FactionTable> ParseFactions(std::span<const std::uint8_t> saveVars);

// The same from a file: nothing when it does not read as one (too short, a
// count that does not meet the end). A ReadError only when it cannot be read.
Result<std::optional<FactionTable>> ReadFactions(ByteSource& saveVars);
Result<std::optional<FactionTable>> ReadFactions(const std::filesystem::path& gameDir, int slot);

// A quest's faction when SAVEVARS.DAT gives it no name: its id, and why the
// name is missing ("faction 12 (not in SAVEVARS.DAT)"). Both front ends say this.
std::string UnnamedFactionWords(std::int64_t factionId, bool factionsRead);
// "rewarded" or "not rewarded".
std::string_view RewardWords(bool rewarded);

}  // namespace tarnholt
