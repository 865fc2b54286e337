#pragma once

// The way the player faces: the yaw in the root of the player's movement
// record (type 0x04), which the header's position group does not hold.

#include <cstdint>
#include <optional>

#include "savegame/bytesource.h"
#include "savegame/result.h"

namespace tarnholt {

// Root +3, a signed 16-bit yaw: 2048 to a turn, clockwise from north.
inline constexpr std::int64_t kYawAt = 3;
inline constexpr int kYawTurn = 2048;

// The yaw of the first movement record that holds a whole root; nothing when
// the save has none or its records do not read. A ReadError only when the
// file itself cannot be read.
Result<std::optional<std::int16_t>> ReadPlayerYaw(ByteSource& tree);

}  // namespace tarnholt
