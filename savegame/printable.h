#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarnholt {

// Item names are runs of these bytes: blank to 'z'. '{' to '~' are not.
inline constexpr std::uint8_t kFirstPrintable = 32;
inline constexpr std::uint8_t kLastPrintable = 122;

constexpr bool IsPrintable(std::uint8_t b) { return b >= kFirstPrintable && b <= kLastPrintable; }

namespace detail {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each byte of the result says whether that byte of `x` is
// printable. Exact per byte: the additions never carry into the next byte.
constexpr std::uint64_t PrintableMask(std::uint64_t x) {
    const std::uint64_t low7 = x & ~kHighBits;
    const std::uint64_t atLeastFirst = (x | (low7 + kOnes * (0x80 - kFirstPrintable))) & kHighBits;
    const std::uint64_t pastLast = (x | (low7 + kOnes * (0x80 - (kLastPrintable + 1)))) & kHighBits;
    return atLeastFirst & ~pastLast;
}

inline std::uint64_t Load8(const std::uint8_t* p) {
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// Byte index, in memory order, of the first marked byte of a non-zero mask.
inline std::size_t FirstMarked(std::uint64_t mask) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(mask)) / 8;
}

template <bool WantPrintable>
std::size_t FindFirst(const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t mask = PrintableMask(Load8(p + i));
        if constexpr (!WantPrintable) mask = ~mask & kHighBits;
        if (mask) return i + FirstMarked(mask);
    }
    for (; i < n; ++i)
        if (IsPrintable(p[i]) == WantPrintable) return i;
    return n;
}

}  // namespace detail

// Index of the first printable byte among p[0..n), or n.
inline std::size_t FindFirstPrintable(const std::uint8_t* p, std::size_t n) { return detail::FindFirst<true>(p, n); }

// Index of the first byte among p[0..n) that is not printable, or n.
inline std::size_t FindFirstNonPrintable(const std::uint8_t* p, std::size_t n) { return detail::FindFirst<false>(p, n); }

}  // namespace tarnholt
