// The plain byte-at-a-time reading the fast core is held to.
#include "reference.h"

#include <cstdlib>
#include <deque>

namespace tarnholt::reference {

namespace {

// The save tree on paper. Names are runs of the bytes ' ' (32) to 'z' (122),
// 4 to 63 of them; a longer stretch is cut after 63 and the byte after the cut
// belongs to no name. Each name's position is the 12 bytes that begin 64
// bytes before its first byte, the player's the 12 at offset 4: X, then
// up-down, then Y, each little-endian and signed. "Near" is closer than 20000
// east-west and north-south, up-down not compared.
bool Printable(int c) { return c >= 32 && c <= 122; }

std::int32_t FourBytesLittleEndian(const unsigned char b[4]) {
    const std::uint32_t v = b[0] + 256u * b[1] + 65536u * b[2] + 16777216u * b[3];
    return static_cast<std::int32_t>(v);
}

std::optional<MapPos> GroupAt(std::FILE* file, std::int64_t offset) {
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return std::nullopt;
    unsigned char b[12];
    for (auto& byte : b) {
        const int c = std::getc(file);
        if (c == EOF) return std::nullopt;
        byte = static_cast<unsigned char>(c);
    }
    MapPos pos;
    pos.X = FourBytesLittleEndian(b);
    pos.U = FourBytesLittleEndian(b + 4);
    pos.Y = FourBytesLittleEndian(b + 8);
    return pos;
}

bool Near(const MapPos& item, const MapPos& player) {
    const long long dx = static_cast<long long>(item.X) - player.X;
    const long long dy = static_cast<long long>(item.Y) - player.Y;
    return std::llabs(dx) < 20000 && std::llabs(dy) < 20000;
}

// Whether the match lies in a run of printable bytes (32 to 122) that starts
// 64 or more bytes into the file and is no longer than 63 bytes, the most a
// name can be. If so, the match takes that whole run as its name, and the
// run's position.
bool InRun(std::FILE* file, NameMatch& match) {
    std::int64_t start = match.first;
    while (start > 0) {
        std::fseek(file, static_cast<long>(start - 1), SEEK_SET);
        if (!Printable(std::getc(file))) break;
        --start;
    }
    std::fseek(file, static_cast<long>(start), SEEK_SET);
    std::string run;
    for (int c; (c = std::getc(file)) != EOF && Printable(c);) run += static_cast<char>(c);
    if (start + static_cast<std::int64_t>(run.size()) <= match.searchPos) return false;  // not all printable
    if (start < 64) return false;
    if (run.size() > 63) return false;
    match.nameStart = start;
    match.name = run;
    match.pos = *GroupAt(file, start - 64);
    return true;
}

}  // namespace

std::optional<MapPos> PlayerPos(std::FILE* file) { return GroupAt(file, 4); }

std::optional<Scan> ScanItems(std::FILE* file) {
    Scan scan;
    const auto player = PlayerPos(file);
    if (!player) return std::nullopt;
    scan.player = *player;
    std::fseek(file, 0, SEEK_SET);
    std::string run;
    for (std::int64_t o = 0;; ++o) {
        const int c = std::getc(file);
        if (c != EOF && Printable(c) && run.size() < 63) {
            run += static_cast<char>(c);
            continue;
        }
        if (run.size() >= 4) {
            const std::int64_t first = o - static_cast<std::int64_t>(run.size());
            // A name in the first 64 bytes has no position before it.
            if (first >= 64) {
                const auto pos = GroupAt(file, first - 64);
                scan.lastJudged = *pos;
                if (Near(*pos, scan.player)) scan.items.push_back({run, first, *pos});
            }
            std::fseek(file, static_cast<long>(o + 1), SEEK_SET);
        }
        run.clear();
        if (c == EOF) return scan;
    }
}

// The search box holds 63 characters and texts of fewer than 2 are not
// searched. A match is the text's bytes exactly, starting no earlier than
// byte 64. Inside a run of 63 printable bytes or fewer that starts at 64 or
// later its name is that whole run; otherwise it is the text and the printable bytes after
// it, 59 at most unless the text itself is longer. "Again" goes on from the
// match's last byte.
std::optional<NameMatch> Search(std::FILE* file, const std::string& text, std::int64_t from) {
    const std::string pattern = text.substr(0, 63);
    const std::size_t n = pattern.size();
    if (n < 2) return std::nullopt;
    const std::int64_t start = from > 64 ? from : 64;
    std::fseek(file, static_cast<long>(start), SEEK_SET);
    std::deque<char> window;
    for (std::int64_t o = start;; ++o) {
        const int c = std::getc(file);
        if (c == EOF) return std::nullopt;
        window.push_back(static_cast<char>(c));
        if (window.size() > n) window.pop_front();
        if (window.size() == n && std::equal(window.begin(), window.end(), pattern.begin())) {
            NameMatch match;
            match.first = o - static_cast<std::int64_t>(n) + 1;
            match.searchPos = o;
            if (InRun(file, match)) return match;
            std::fseek(file, static_cast<long>(o + 1), SEEK_SET);
            match.nameStart = match.first;
            match.name = pattern;
            while (match.name.size() < 59) {
                const int next = std::getc(file);
                if (next == EOF || !Printable(next)) break;
                match.name += static_cast<char>(next);
            }
            match.pos = *GroupAt(file, match.first - 64);
            return match;
        }
    }
}

std::string SaveName(std::FILE* file) {
    std::fseek(file, 0, SEEK_SET);
    std::string name;
    for (int i = 0; i < 33; ++i) {
        const int c = std::getc(file);
        if (c == EOF || c == 0) break;
        name += static_cast<char>(c);
    }
    return name;
}

}  // namespace tarnholt::reference
