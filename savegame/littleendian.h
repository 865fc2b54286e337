#pragma once

// The game's files store numbers little-endian: the first byte is the least
// significant. Inline, as the scan reads a group for every run it judges.

#include <cstdint>

namespace tarnholt {

inline std::uint16_t Le16(const std::uint8_t* b) { return static_cast<std::uint16_t>(b[0] | (b[1] << 8)); }
inline std::int16_t LeI16(const std::uint8_t* b) { return static_cast<std::int16_t>(Le16(b)); }
inline std::uint32_t Le32(const std::uint8_t* b) {
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
inline std::int32_t LeI32(const std::uint8_t* b) { return static_cast<std::int32_t>(Le32(b)); }

}  // namespace tarnholt
