#pragma once

// The save tree's layout: its groups, the player's position and the slot's tree file.

#include <cstdint>
#include <filesystem>

#include "savegame/bytesource.h"
#include "savegame/littleendian.h"
#include "savegame/mappos.h"
#include "savegame/result.h"

namespace tarnholt {

// The two facts of the save tree's layout that everything relies on.
inline constexpr std::int64_t kPlayerPosOffset = 4;
inline constexpr std::int64_t kGroupBeforeName = 64;
inline constexpr std::size_t kPositionGroupSize = 12;

// A save's signed 32-bit number.
inline std::int32_t ReadLong(const std::uint8_t* b) { return LeI32(b); }

// A 12-byte position group, stored X, U, Y.
inline MapPos ReadPositionGroup(const std::uint8_t* b) {
    MapPos pos;
    pos.X = ReadLong(b);
    pos.U = ReadLong(b + 4);
    pos.Y = ReadLong(b + 8);
    return pos;
}

// How far the next byte is from `pos` on one axis, without 32-bit overflow.
constexpr std::int64_t Delta(std::int32_t to, std::int32_t from) {
    return static_cast<std::int64_t>(to) - static_cast<std::int64_t>(from);
}

// The read-only save tree of one slot below the game directory.
Result<ReadOnlyFile> OpenSaveTree(const std::filesystem::path& gameDir, int slot);

// The player's position group at offset 4. A file too short to hold all of it
// is refused rather than padded with end-of-file bytes.
Result<MapPos> ReadPlayerPos(ByteSource& source);
Result<MapPos> ReadPlayerPos(const std::filesystem::path& gameDir, int slot);

}  // namespace tarnholt
