#pragma once

// What the record walk returns: plain values, shared with readers that must
// not share the walk's rules.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/mappos.h"

namespace tarnholt {

// Every record's data starts with a root of this size; an item's name follows
// it, in a field of kRecordNameSize bytes ending at its first zero byte.
inline constexpr std::int64_t kRecordRootSize = 71;
inline constexpr std::int64_t kRecordNameAt = 71;
inline constexpr std::size_t kRecordNameSize = 32;

struct Record {
    std::int64_t offset = 0;  // of the record's length word
    std::int64_t length = 0;  // of its data, after the length word (a light's count times 39)
    std::uint8_t type = 0;    // the data's first byte
    // Whether the data holds the whole root. Without it only `type` is read and
    // every other field stays zero.
    bool hasRoot = false;
    std::uint32_t id = 0;
    std::uint8_t questId = 0;  // 0: no quest
    std::uint32_t parentId = 0;
    std::int32_t parentType = 0;
    MapPos pos;
    std::array<char, kRecordNameSize> nameBytes{};  // raw code-page bytes, zero-padded
    std::uint8_t nameSize = 0;                      // 0: no name

    std::int64_t dataOffset() const { return offset + 4; }
    std::int64_t nameOffset() const { return dataOffset() + kRecordNameAt; }
    bool hasName() const { return nameSize > 0; }
    std::string_view name() const { return {nameBytes.data(), nameSize}; }

    friend bool operator==(const Record&, const Record&) = default;
};

// Where the walk found bytes that are not records. The whole file then counts
// as one without records, even the records before this offset.
struct RecordsUnreadable {
    std::int64_t offset;
    std::string Text() const;  // "records unreadable from offset O"
    friend bool operator==(const RecordsUnreadable&, const RecordsUnreadable&) = default;
};

// The walk, collected: every record in file order, or none and why.
struct RecordWalk {
    std::vector<Record> records;
    std::optional<RecordsUnreadable> unreadable;
    bool readable() const { return !unreadable; }
};

}  // namespace tarnholt
