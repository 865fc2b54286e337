#pragma once

// Which bytes a name is made of, tested a byte and eight bytes at a time.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// MSVC never defines __SSE2__, though every x64 build and every x86 build with
// /arch:SSE2 or above has it; naming it here gives every file that includes this
// header, and tests __SSE2__ after it, the vector path on Windows too.
#if !defined(__SSE2__) && (defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define __SSE2__ 1
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Eight bytes with p[0] as the lowest, whatever the machine's byte order, so
// that bit k of a mask always stands for p[k].
inline std::uint64_t Load8(const std::uint8_t* p) {
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int k = 0; k < 8; ++k) swapped |= ((x >> (8 * k)) & 0xFF) << (8 * (7 - k));
        x = swapped;
    }
    return x;
}

}  // namespace detail

// Index of the first byte among p[0..n) that is not printable, or n. For the
// few bytes after a match; the scan works on masks.
inline std::size_t FindFirstNonPrintable(const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n && IsPrintable(p[i])) ++i;
    return i;
}

// Bit k of PrintableBits(p) says whether p[k] is printable, for the 64 bytes
// from p. The scan works on these masks; the plain version is what machines
// without SSE2 run, and the tests run both.
namespace portable {

inline std::uint64_t PrintableBits(const std::uint8_t* p) {
    std::uint64_t bits = 0;
    for (int k = 0; k < 8; ++k) {
        // Gathers the eight high bits into one byte: each lands on its own
        // bit of the top byte, so the product never carries.
        const std::uint64_t high = detail::PrintableMask(detail::Load8(p + 8 * k));
        bits |= ((high * 0x0002040810204081ULL) >> 56) << (8 * k);
    }
    return bits;
}

}  // namespace portable

#if defined(__SSE2__)
namespace sse2 {

inline std::uint64_t PrintableBits(const std::uint8_t* p) {
    // Shifting by 0x60 puts 32..122 at the bottom of the signed range, -128..-38,
    // and every other byte above it: one signed compare per lane.
    const __m128i shift = _mm_set1_epi8(0x60);
    const __m128i limit = _mm_set1_epi8(-37);
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i in = _mm_cmplt_epi8(_mm_add_epi8(v, shift), limit);
        bits |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(in)) & 0xFFFF) << (16 * k);
    }
    return bits;
}

}  // namespace sse2
#endif

}  // namespace tarnholt
