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

// The two record trees of a save, in file order.
enum class WhichTree : std::uint8_t { Location = 0, NonWorld = 1 };

struct Record {
    std::int64_t offset = 0;  // of the record's length word
    std::int64_t length = 0;  // of its data, after the length word
    std::uint8_t type = 0;    // the data's first byte
    WhichTree tree = WhichTree::Location;
    // Whether the data holds the whole root. Without it only `type` is read and
    // every other field stays zero.
    bool hasRoot = false;
    std::uint32_t id = 0;
    std::uint8_t questId = 0;  // 0: no quest
    std::uint32_t parentId = 0;
    std::int32_t parentType = 0;
    std::uint32_t twinId = 0;   // for a record with a quest id: its twin's id
    std::uint16_t picture = 0;  // root +27: a picture; for a container, which of the owner's it is
    MapPos pos;
    std::array<char, kRecordNameSize> nameBytes{};  // raw code-page bytes, zero-padded
    std::uint8_t nameSize = 0;                      // 0: no name

    std::int64_t dataOffset() const { return offset + 4; }
    std::int64_t nameOffset() const { return dataOffset() + kRecordNameAt; }
    bool hasName() const { return nameSize > 0; }
    std::string_view name() const { return {nameBytes.data(), nameSize}; }

    friend bool operator==(const Record&, const Record&) = default;
};

// Where the walk found bytes that are not records, inside the header, the
// buildings or the two trees. The whole file then counts as one without
// records, even the records before this offset.
struct RecordsUnreadable {
    std::int64_t offset;
    std::string Text() const;  // "records unreadable from offset O"
    friend bool operator==(const RecordsUnreadable&, const RecordsUnreadable&) = default;
};

// What follows the two trees: the action links and the active links, then
// the end of the file. A fault here costs the tail, never the records.
struct TreeTail {
    enum class State : std::uint8_t {
        Complete,  // both lists read, and the file ends right after them
        // The file ends before the tail is whole: in a tree or right after
        // it, at a count, or inside a list. The game writes every part, so
        // such a file is one still being written, or cut.
        Missing,
        Unreadable,  // bytes follow the active links, from `offset`
    };
    State state = State::Missing;
    // Missing: where the part that is not whole starts (the length word or
    // the count that is not there, or the count of a list that runs past the
    // end); Unreadable: the first extra byte.
    std::int64_t offset = 0;
    std::uint32_t links = 0;  // action links, 39 bytes each
    std::uint32_t activeLinks = 0;
    std::uint8_t treesEnded = 0;  // trees closed by their zero length: 0, 1 or 2

    // For a Missing tail: "the save is incomplete: ..." with what is missing.
    std::string IncompleteText() const;

    friend bool operator==(const TreeTail&, const TreeTail&) = default;
};

// The walk, collected: every record in file order, or none and why.
struct RecordWalk {
    std::vector<Record> records;
    std::optional<RecordsUnreadable> unreadable;
    TreeTail tail;
    bool readable() const { return !unreadable; }
};

}  // namespace tarnholt
