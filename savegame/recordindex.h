#pragma once

// A file's records in hand, looked up by where a name starts and by record id.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/readoptions.h"
#include "savegame/records.h"
#include "savegame/result.h"

namespace tarnholt {

// A file's records, looked up by where a name starts and by record id.
class RecordIndex {
public:
    RecordIndex() = default;  // a file without records
    explicit RecordIndex(RecordWalk walk);

    // False when the file's records did not parse: then no name has facts, and
    // the front ends show the names as they did before records were read.
    bool readable() const { return !unreadable_; }
    const std::optional<RecordsUnreadable>& unreadable() const { return unreadable_; }
    // The links after the trees: whether the file read to its last byte.
    const TreeTail& tail() const { return tail_; }
    const std::vector<Record>& records() const { return records_; }

    // The record whose name field (data +71) starts at `offset`, if any.
    const Record* AtNameOffset(std::int64_t offset) const;
    // The first record the index holds with this id; id 0 stands for "none"
    // and finds nothing. Ids are meant to be unique; of two that are not,
    // the layout does not say which is meant.
    const Record* ById(std::uint32_t id) const;

    // More records, from a later walk of the same file.
    void Add(std::vector<Record> more);

private:
    void IndexIds();

    std::vector<Record> records_;  // in file order
    // Open addressing on ids: (id, index + 1), or index 0 for an empty slot.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> slots_;
    std::optional<RecordsUnreadable> unreadable_ = RecordsUnreadable{0};
    TreeTail tail_;
};

// Every record of the file: for the search's facts and for listing them.
Result<RecordIndex> ReadRecordIndex(ByteSource& source, ReadOptions options = {});
Result<RecordIndex> ReadRecordIndex(const std::filesystem::path& gameDir, int slot);

// How far the climbs up the parent ids go, as ids read from a file may run
// in a circle.
inline constexpr int kMaxHolderDepth = 16;

// Only the records that the facts of some names and ids need: the records
// holding names at `nameOffsets` (ascending), the first record with each of
// `ids`, and their holders up the parent ids as far as the climbs go. Walks
// that keep only those, one for each step up, so that memory follows what is
// asked for and never the file's size. Every look-up of the facts of those
// names and records gives what the whole index gives.
Result<RecordIndex> ReadRecordsFor(ByteSource& source, std::span<const std::int64_t> nameOffsets,
                                   std::span<const std::uint32_t> ids, ReadOptions options = {});

// The last records of a walk, each marked when it is surely the first in the
// file with its id, as a whole index's look-up by id takes it: its id is
// above every id before it. The game numbers records as it makes them, so
// that most are; the rest only cost a walk.
class RecentRecords {
public:
    // Whether `id` is above every id remembered so far.
    bool New(std::uint32_t id) const { return id > highest_; }

    void Remember(const Record& r) {
        if (r.id == 0) return;
        Kept& kept = ring_[next_++ % ring_.size()];
        kept.record = r;
        kept.first = New(r.id);
        if (kept.first) highest_ = r.id;
    }

    // The recent record with `id`, when it is surely the first in the file.
    const Record* First(std::uint32_t id) const {
        const std::size_t kept = std::min<std::size_t>(next_, ring_.size());
        for (std::size_t back = 1; back <= kept; ++back) {
            const Kept& k = ring_[(next_ - back) % ring_.size()];
            if (k.record.id == id) return k.first ? &k.record : nullptr;
        }
        return nullptr;
    }

private:
    struct Kept {
        Record record;
        bool first = false;
    };
    // A holder lies a few records before what it holds.
    std::array<Kept, 64> ring_{};
    std::size_t next_ = 0;
    std::uint32_t highest_ = 0;  // a record of id 0 is never remembered
};

// Whether `r` holds a name starting at `offset`: its first byte at data +71,
// inside the record. The one rule, whichever way the record was looked up.
inline bool HoldsNameAt(const Record& r, std::int64_t offset) {
    return r.nameOffset() == offset && r.length > kRecordNameAt;
}

}  // namespace tarnholt
