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

std::int32_t Le32(const std::uint8_t* b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                     (static_cast<std::uint32_t>(b[2]) << 16) |
                                     (static_cast<std::uint32_t>(b[3]) << 24));
}

bool Named(std::uint8_t type) {
    return type == 0x02 || type == 0x03 || type == 0x12 || type == 0x2D || type == 0x41;
}

RecordWalk Unreadable(std::int64_t offset) {
    RecordWalk walk;
    walk.unreadable = RecordsUnreadable{offset};
    return walk;
}

}  // namespace

RecordWalk WalkRecords(std::FILE* file) {
    std::rewind(file);
    std::array<std::uint8_t, 23> header{};
    if (!ReadBytes(file, header.data(), 19) || Le32(header.data()) != 0x126) return Unreadable(0);
    if (!ReadBytes(file, header.data() + 19, 4)) return Unreadable(19);
    const std::int32_t buildings = Le32(header.data() + 19);
    if (buildings < 0) return Unreadable(19);
    for (std::int32_t i = 0; i < buildings; ++i)
        if (std::getc(file) == EOF) return Unreadable(19);

    RecordWalk walk;
    std::int64_t at = 23 + std::int64_t{buildings};
    for (;;) {
        const int first = std::getc(file);
        if (first == EOF) return walk;
        std::uint8_t word[4] = {static_cast<std::uint8_t>(first)};
        if (!ReadBytes(file, word + 1, 3)) return Unreadable(at);
        const std::int32_t n = Le32(word);
        if (n == 0 || n == -1) {
            at += 4;
            continue;
        }
        if (n < 0) return Unreadable(at);
        const int type = std::getc(file);
        if (type == EOF) return Unreadable(at);
        const std::int64_t length = type == 0x07 ? std::int64_t{n} * 39 : n;
        std::array<std::uint8_t, 103> head{};
        head[0] = static_cast<std::uint8_t>(type);
        for (std::int64_t i = 1; i < length; ++i) {
            const int c = std::getc(file);
            if (c == EOF) return Unreadable(at);
            if (i < 103) head[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c);
        }

        Record r;
        r.offset = at;
        r.length = length;
        r.type = head[0];
        r.hasRoot = length >= 71;
        if (r.hasRoot) {
            r.pos.X = Le32(&head[7]);
            r.pos.U = Le32(&head[11]);
            r.pos.Y = Le32(&head[15]);
            r.id = static_cast<std::uint32_t>(Le32(&head[31]));
            r.questId = head[38];
            r.parentId = static_cast<std::uint32_t>(Le32(&head[39]));
            r.parentType = Le32(&head[67]);
            if (Named(r.type))
                for (std::int64_t i = 71; i < length && i < 103 && head[static_cast<std::size_t>(i)] != 0; ++i)
                    r.nameBytes[r.nameSize++] = static_cast<char>(head[static_cast<std::size_t>(i)]);
        }
        walk.records.push_back(r);
        at += 4 + length;
    }
}

}  // namespace tarnholt::reference
