// The name search's pass over the save tree in blocks.
#include "savegame/namesearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <vector>

#include "savegame/itemscan.h"
#include "savegame/printable.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Candidates are where two of the pattern's bytes stand at their distance:
// its first, and its last that differs from the first, so that a stretch of
// one repeated byte does not make every position a candidate. Each candidate
// is then compared whole.
struct Needle {
    explicit Needle(std::string_view pattern)
        : bytes(reinterpret_cast<const std::uint8_t*>(pattern.data())), size(pattern.size()), second(size - 1) {
        while (second > 1 && bytes[second] == bytes[0]) --second;
    }
    bool At(const std::uint8_t* p) const { return std::memcmp(p, bytes, size) == 0; }

    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t second;  // index of the second byte compared, 1 or more
};

// The first of the candidates marked in `marks` (one per byte from p[from], in
// bitsPerByte bits each) that is a whole match inside p[0..n), or kNone.
template <class Marks>
std::size_t Confirm(const Needle& needle, const std::uint8_t* p, std::size_t n, std::size_t from, Marks marks,
                    std::size_t bitsPerByte) {
    while (marks) {
        const std::size_t at = from + static_cast<std::size_t>(std::countr_zero(marks)) / bitsPerByte;
        if (at + needle.size <= n && needle.At(p + at)) return at;
        marks &= marks - 1;
    }
    return kNone;
}

std::size_t FindBytewise(const Needle& needle, const std::uint8_t* p, std::size_t n, std::size_t i) {
    for (; i + needle.size <= n; ++i)
        if (p[i] == needle.bytes[0] && needle.At(p + i)) return i;
    return kNone;
}

// The high bit of each byte says whether that byte of x is zero; exact, as
// no addition carries into the next byte.
constexpr std::uint64_t ZeroBytes(std::uint64_t x) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((x & low7) + low7) | x | low7);
}

std::size_t FindPortable(const Needle& needle, const std::uint8_t* p, std::size_t n) {
    const std::uint64_t first = detail::kOnes * needle.bytes[0];
    const std::uint64_t second = detail::kOnes * needle.bytes[needle.second];
    std::size_t i = 0;
    for (; i + needle.second + 8 <= n; i += 8) {
        const std::uint64_t marks =
            ZeroBytes(detail::Load8(p + i) ^ first) & ZeroBytes(detail::Load8(p + i + needle.second) ^ second);
        if (marks) [[unlikely]] {
            const std::size_t at = Confirm(needle, p, n, i, marks, 8);
            if (at != kNone) return at;
        }
    }
    return FindBytewise(needle, p, n, i);
}

#if defined(__SSE2__)
std::size_t FindSse2(const Needle& needle, const std::uint8_t* p, std::size_t n) {
    const __m128i first = _mm_set1_epi8(static_cast<char>(needle.bytes[0]));
    const __m128i second = _mm_set1_epi8(static_cast<char>(needle.bytes[needle.second]));
    std::size_t i = 0;
    for (; i + needle.second + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + needle.second));
        const auto marks = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
        if (marks) [[unlikely]] {
            const std::size_t at = Confirm(needle, p, n, i, marks, 1);
            if (at != kNone) return at;
        }
    }
    return FindBytewise(needle, p, n, i);
}
#endif

// The first read is small, as "Again" mostly finds the next match close by;
// later reads grow to the full block.
constexpr std::size_t kFirstRead = 4096;

Result<std::optional<std::int64_t>> FindOccurrence(ByteSource& source, std::string_view pattern, std::int64_t from,
                                                   const ReadOptions& options) {
    const Needle needle(pattern);
    const std::size_t overlap = pattern.size() - 1;
    const std::size_t block = std::max<std::size_t>(options.blockSize, 1);
    std::vector<std::uint8_t> buf;
    for (std::size_t step = std::min(kFirstRead, block);; step = std::min(2 * step, block)) {
        buf.resize(step + overlap);
        auto got = source.ReadAt(from, buf);
        if (!got) return got.error();
        std::size_t hit;
#if defined(__SSE2__)
        if (!options.portableOnly)
            hit = FindSse2(needle, buf.data(), *got);
        else
#endif
            hit = FindPortable(needle, buf.data(), *got);
        if (hit != kNone) return std::optional<std::int64_t>(from + static_cast<std::int64_t>(hit));
        if (*got < buf.size()) return std::optional<std::int64_t>();
        from += static_cast<std::int64_t>(step);
    }
}

// Bytes read on either side of a match: past the longest run that can be a
// name and its position group.
constexpr std::size_t kStep = 256;

// What a match at `first` shows: its name and that name's position.
Result<NameMatch> DescribeMatch(ByteSource& source, std::string_view pattern, std::int64_t first) {
    const std::size_t n = pattern.size();
    NameMatch match;
    match.first = first;
    match.searchPos = first + static_cast<std::int64_t>(n) - 1;

    // The bytes around the match, in one read: a run that can be a name, with
    // its position group, always lies inside them.
    constexpr std::int64_t kBefore = kGroupBeforeName + static_cast<std::int64_t>(kStep);
    const std::int64_t lo = std::max<std::int64_t>(0, first - kBefore);
    std::array<std::uint8_t, kBefore + kMaxPattern + kStep> around{};
    const auto at = static_cast<std::size_t>(first - lo);
    const std::size_t asked = at + n + kStep;
    auto got = source.ReadAt(lo, std::span(around.data(), asked));
    if (!got) return got.error();
    if (*got < at + n) return ReadError{source.Name(), "changed while it was being read"};
    const std::uint8_t* p = around.data();

    // A match inside a run of printable bytes that can be a name (at most 63
    // bytes, as the scan takes names) belongs to that whole run, when the run
    // has a position group before it. A run that reaches either edge of the
    // bytes read is longer than that.
    if (FindFirstNonPrintable(p + at, n) == n) {
        std::size_t start = at;
        while (start > 0 && IsPrintable(p[start - 1])) --start;
        const std::size_t end = at + n + FindFirstNonPrintable(p + at + n, *got - at - n);
        const bool cutByRead = (start == 0 && lo > 0) || (end == *got && *got == asked);
        const std::int64_t runStart = lo + static_cast<std::int64_t>(start);
        if (!cutByRead && end - start <= kMaxPattern && runStart >= kGroupBeforeName) {
            match.nameStart = runStart;
            match.name.assign(reinterpret_cast<const char*>(p + start), end - start);
            match.pos = ReadPositionGroup(p + start - kGroupBeforeName);
            return match;
        }
    }
    // Anywhere else the match starts the name: the text and the printable
    // bytes after it, 59 at most, with the position 64 bytes before it.
    match.nameStart = first;
    match.name.assign(pattern);
    if (n < kFoundNameMax) {
        const std::size_t tail = std::min(*got - at - n, kFoundNameMax - n);
        match.name.append(reinterpret_cast<const char*>(p + at + n), FindFirstNonPrintable(p + at + n, tail));
    }
    match.pos = ReadPositionGroup(p + at - kGroupBeforeName);
    return match;
}

}  // namespace

Result<std::optional<NameMatch>> SearchSaveTree(ByteSource& source, std::string_view pattern, std::int64_t from,
                                                ReadOptions options) {
    pattern = pattern.substr(0, kMaxPattern);
    if (pattern.size() < kMinPattern) return std::optional<NameMatch>();
    auto found = FindOccurrence(source, pattern, std::max(from, kGroupBeforeName), options);
    if (!found) return found.error();
    if (!*found) return std::optional<NameMatch>();
    auto match = DescribeMatch(source, pattern, **found);
    if (!match) return match.error();
    return std::optional<NameMatch>(std::move(*match));
}

Result<std::optional<NameMatch>> SearchSaveTree(const std::filesystem::path& gameDir, int slot,
                                                std::string_view pattern, std::int64_t from) {
    if (pattern.substr(0, kMaxPattern).size() < kMinPattern) return std::optional<NameMatch>();
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return SearchSaveTree(*file, pattern, from);
}

}  // namespace tarnholt
