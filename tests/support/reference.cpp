#include "reference.h"

#include <deque>

#include "savegame/printable.h"
#include "savegame/savetree.h"

namespace tarnholt::reference {

namespace {

std::optional<MapPos> ReadGroupAt(std::FILE* file, std::int64_t offset) {
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return std::nullopt;
    std::uint8_t group[12];
    for (auto& b : group) {
        const int c = std::getc(file);
        if (c == EOF) return std::nullopt;
        b = static_cast<std::uint8_t>(c);
    }
    return ReadPositionGroup(group);
}

// Whether the match lies in a run of printable bytes (32 to 122) that the
// scan lists: 4 to 63 bytes, starting 64 or more into the file. If so, the
// match takes that run's name and position.
bool InListedName(std::FILE* file, QuestMatch& match) {
    const auto printable = [](int c) { return c >= 32 && c <= 122; };
    std::int64_t start = match.first;
    while (start > 0 && match.first - start < 64) {
        std::fseek(file, static_cast<long>(start - 1), SEEK_SET);
        if (!printable(std::getc(file))) break;
        --start;
    }
    std::fseek(file, static_cast<long>(start), SEEK_SET);
    std::string run;
    for (int c; run.size() < 64 && (c = std::getc(file)) != EOF && printable(c);) run += static_cast<char>(c);
    if (start + static_cast<std::int64_t>(run.size()) <= match.searchPos) return false;  // not all printable
    if (run.size() < 4 || run.size() > 63 || start < 64) return false;
    match.nameStart = start;
    match.name = run;
    match.pos = *ReadGroupAt(file, start - 64);
    return true;
}

}  // namespace

std::optional<Scan> ScanItems(std::FILE* file) {
    Scan scan;
    const auto player = ReadGroupAt(file, kPlayerPosOffset);
    if (!player) return std::nullopt;
    scan.player = *player;
    std::fseek(file, 0, SEEK_SET);
    std::string run;
    for (std::int64_t o = 0;; ++o) {
        const int c = std::getc(file);
        if (c != EOF && IsPrintable(static_cast<std::uint8_t>(c)) && run.size() < kMaxRun) {
            run += static_cast<char>(c);
            continue;
        }
        if (run.size() >= kMinRun) {
            const std::int64_t first = o - static_cast<std::int64_t>(run.size());
            if (first >= kGroupBeforeName) {
                const auto pos = ReadGroupAt(file, first - kGroupBeforeName);
                scan.lastJudged = *pos;
                if (IsNear(*pos, scan.player)) scan.items.push_back({run, first, *pos});
            }
            std::fseek(file, static_cast<long>(o + 1), SEEK_SET);
        }
        run.clear();
        if (c == EOF) return scan;
    }
}

std::optional<QuestMatch> Search(std::FILE* file, const std::string& text, std::int64_t from) {
    const std::string pattern = text.substr(0, kMaxPattern);
    const std::size_t n = pattern.size();
    if (n < kMinPattern) return std::nullopt;
    const std::int64_t start = from > kGroupBeforeName ? from : kGroupBeforeName;
    std::fseek(file, static_cast<long>(start), SEEK_SET);
    std::deque<char> window;
    for (std::int64_t o = start;; ++o) {
        const int c = std::getc(file);
        if (c == EOF) return std::nullopt;
        window.push_back(static_cast<char>(c));
        if (window.size() > n) window.pop_front();
        if (window.size() == n && std::equal(window.begin(), window.end(), pattern.begin())) {
            QuestMatch match;
            match.first = o - static_cast<std::int64_t>(n) + 1;
            match.searchPos = o;
            if (InListedName(file, match)) return match;
            std::fseek(file, static_cast<long>(o + 1), SEEK_SET);
            match.nameStart = match.first;
            match.name = pattern;
            while (match.name.size() < kFoundNameMax) {
                const int next = std::getc(file);
                if (next == EOF || !IsPrintable(static_cast<std::uint8_t>(next))) break;
                match.name += static_cast<char>(next);
            }
            match.pos = *ReadGroupAt(file, match.first - kGroupBeforeName);
            return match;
        }
    }
}

}  // namespace tarnholt::reference
