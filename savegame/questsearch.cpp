/*
 * Finds the first match of a text at or after an offset in a save tree, with the position group
 * read from before it and the printable bytes that follow it. The path overload opens the slot's
 * tree for the source overload, which scans block by block, then reads again around the hit. A
 * pattern that is too short and a search without a hit both give an empty optional, not an error.
 */
#include "savegame/questsearch.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "savegame/printable.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

Result<std::optional<std::int64_t>> FindOccurrence(ByteSource& source, std::string_view pattern, std::int64_t from,
                                                   std::size_t block) {
    // The pattern must not be empty, or this wraps. Each read runs this far into the next block,
    // so a match across the edge is whole in one buffer: with block 4 and a 3-byte pattern, reads
    // hold 6 bytes, and a match at 3 ends at 5.
    const std::size_t overlap = pattern.size() - 1;
    std::vector<std::uint8_t> buf(block + overlap);
    const auto* first = reinterpret_cast<const std::uint8_t*>(pattern.data());
    const std::boyer_moore_horspool_searcher searcher(first, first + pattern.size());
    for (std::int64_t at = from;; at += static_cast<std::int64_t>(block)) {
        auto got = source.ReadAt(at, buf);
        if (!got) return got.error();
        const auto end = buf.begin() + static_cast<std::ptrdiff_t>(*got);
        const auto hit = std::search(buf.begin(), end, searcher);
        if (hit != end) return std::optional<std::int64_t>(at + (hit - buf.begin()));
        // Tested after the search, so that a match in the last, short read still counts.
        if (*got < buf.size()) return std::optional<std::int64_t>();
    }
}

}  // namespace

Result<std::optional<QuestMatch>> SearchSaveTree(ByteSource& source, std::string_view pattern, std::int64_t from,
                                                 ReadOptions options) {
    pattern = pattern.substr(0, kMaxPattern);
    if (pattern.size() < kMinPattern) return std::optional<QuestMatch>();
    const std::size_t n = pattern.size();

    // A hit nearer the start would put the group's read below offset 0.
    auto found = FindOccurrence(source, pattern, std::max(from, kGroupBeforeName),
                                std::max<std::size_t>(options.blockSize, 1));
    if (!found) return found.error();
    if (!*found) return std::optional<QuestMatch>();

    QuestMatch match;
    match.first = **found;
    match.searchPos = match.first + static_cast<std::int64_t>(n) - 1;

    std::array<std::uint8_t, kPositionGroupSize> group{};
    auto got = source.ReadAt(match.first - kGroupBeforeName, group);
    if (!got) return got.error();
    if (*got < group.size()) return ReadError{source.Name(), "changed while it was being read"};
    match.pos = ReadPositionGroup(group.data());

    match.name.assign(pattern);
    if (n < kFoundNameMax) {
        std::array<std::uint8_t, kFoundNameMax> tail{};
        auto more = source.ReadAt(match.first + static_cast<std::int64_t>(n), std::span(tail.data(), kFoundNameMax - n));
        if (!more) return more.error();
        // Only the bytes read are scanned, so a name may end with the file.
        const std::size_t k = FindFirstNonPrintable(tail.data(), *more);
        match.name.append(reinterpret_cast<const char*>(tail.data()), k);
    }
    return std::optional<QuestMatch>(std::move(match));
}

Result<std::optional<QuestMatch>> SearchSaveTree(const std::filesystem::path& gameDir, int slot,
                                                 std::string_view pattern, std::int64_t from) {
    // Checked before the open, so a short pattern never gives a file error.
    if (pattern.substr(0, kMaxPattern).size() < kMinPattern) return std::optional<QuestMatch>();
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return SearchSaveTree(*file, pattern, from);
}

}  // namespace tarnholt
