// The record walk as plainly as it can be written: one getc per byte, the
// layout's numbers spelled out here rather than taken from the reader.

#include <array>
#include <cstring>

#include "reference.h"

namespace tarnholt::reference {

namespace {

bool ReadBytes(std::FILE* file, std::uint8_t* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const int c = std::getc(file);
        if (c == EOF) return false;
        out[i] = static_cast<std::uint8_t>(c);
    }
    return true;
}

bool Skip(std::FILE* file, std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i)
        if (std::getc(file) == EOF) return false;
    return true;
}

std::int32_t Le32(const std::uint8_t* b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                     (static_cast<std::uint32_t>(b[2]) << 16) |
                                     (static_cast<std::uint32_t>(b[3]) << 24));
}

// Items (0x36: in repair) and the character types keep a name at +71; a
// marker only when a whole 634-byte character record follows its root.
bool Named(std::uint8_t type, std::int64_t length) {
    if (type == 0x02 || type == 0x36 || type == 0x03 || type == 0x12 || type == 0x2C || type == 0x2D || type == 0x2E)
        return true;
    return type == 0x22 && length >= 71 + 634;
}

RecordWalk Unreadable(std::int64_t offset) {
    RecordWalk walk;
    walk.unreadable = RecordsUnreadable{offset};
    return walk;
}

// One list after the trees: a count word, then that many entries of `size`
// bytes. False, with the tail left missing from the count on, when the file
// ends before the list does.
bool ReadList(std::FILE* file, std::int64_t& at, std::int64_t size, std::uint32_t& count, TreeTail& tail) {
    tail.offset = at;
    std::uint8_t word[4] = {};
    if (!ReadBytes(file, word, 4)) return false;
    count = static_cast<std::uint32_t>(Le32(word));
    if (!Skip(file, std::int64_t{count} * size)) return false;
    at += 4 + std::int64_t{count} * size;
    return true;
}

}  // namespace

RecordWalk WalkRecords(std::FILE* file) {
    std::rewind(file);
    std::array<std::uint8_t, 23> header{};
    if (!ReadBytes(file, header.data(), 19) || Le32(header.data()) != 0x126) return Unreadable(0);
    if (!ReadBytes(file, header.data() + 19, 4)) return Unreadable(19);
    const std::int32_t buildings = Le32(header.data() + 19);
    if (buildings < 0) return Unreadable(19);
    if (!Skip(file, buildings)) return Unreadable(19);

    RecordWalk walk;
    std::int64_t at = 23 + std::int64_t{buildings};
    for (int tree = 0; tree < 2; ++tree) {
        for (;;) {
            const int first = std::getc(file);
            if (first == EOF) {  // the records read stay, the tail is missing
                walk.tail.offset = at;
                return walk;
            }
            std::uint8_t word[4] = {static_cast<std::uint8_t>(first)};
            if (!ReadBytes(file, word + 1, 3)) return Unreadable(at);
            const std::int32_t n = Le32(word);
            if (n == 0) {
                at += 4;
                walk.tail.treesEnded = static_cast<std::uint8_t>(tree + 1);
                break;
            }
            if (n < 0) return Unreadable(at);
            std::array<std::uint8_t, 103> head{};
            for (std::int64_t i = 0; i < n; ++i) {
                const int c = std::getc(file);
                if (c == EOF) return Unreadable(at);
                if (i < 103) head[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c);
            }

            Record r;
            r.offset = at;
            r.length = n;
            r.type = head[0];
            r.tree = tree == 0 ? WhichTree::Location : WhichTree::NonWorld;
            r.hasRoot = n >= 71;
            if (r.hasRoot) {
                r.pos.X = Le32(&head[7]);
                r.pos.U = Le32(&head[11]);
                r.pos.Y = Le32(&head[15]);
                r.picture = static_cast<std::uint16_t>(head[27] | (head[28] << 8));
                r.id = static_cast<std::uint32_t>(Le32(&head[31]));
                r.questId = head[38];
                r.parentId = static_cast<std::uint32_t>(Le32(&head[39]));
                r.twinId = static_cast<std::uint32_t>(Le32(&head[51]));
                r.parentType = Le32(&head[67]);
                if (Named(r.type, n))
                    for (std::int64_t i = 71; i < n && i < 103 && head[static_cast<std::size_t>(i)] != 0; ++i)
                        r.nameBytes[r.nameSize++] = static_cast<char>(head[static_cast<std::size_t>(i)]);
            }
            walk.records.push_back(r);
            at += 4 + n;
        }
    }

    // The action links (39 bytes each), the active links (4 bytes each), and
    // then nothing more.
    if (!ReadList(file, at, 39, walk.tail.links, walk.tail)) return walk;
    if (!ReadList(file, at, 4, walk.tail.activeLinks, walk.tail)) return walk;
    if (std::getc(file) != EOF) {
        walk.tail.state = TreeTail::State::Unreadable;
        walk.tail.offset = at;
        return walk;
    }
    walk.tail.state = TreeTail::State::Complete;
    walk.tail.offset = 0;
    return walk;
}

}  // namespace tarnholt::reference
