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
