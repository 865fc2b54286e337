// The record index: every record of a file, by name offset and by id.

#include "savegame/recordindex.h"

#include <algorithm>
#include <unordered_set>

#include "savegame/savetree.h"

namespace tarnholt {

RecordIndex::RecordIndex(RecordWalk walk)
    : records_(std::move(walk.records)), unreadable_(walk.unreadable), tail_(walk.tail) {
    if (unreadable_) records_.clear();
    IndexIds();
}

void RecordIndex::Add(std::vector<Record> more) {
    if (more.empty() || unreadable_) return;
    records_.insert(records_.end(), more.begin(), more.end());
    std::stable_sort(records_.begin(), records_.end(),
                     [](const Record& a, const Record& b) { return a.offset < b.offset; });
    // A record already held is held once, so that it is its own holder's twin
    // never: the rules that compare records by where they lie stay true.
    records_.erase(std::unique(records_.begin(), records_.end(),
                               [](const Record& a, const Record& b) { return a.offset == b.offset; }),
                   records_.end());
    IndexIds();
}

namespace {

std::size_t Slot(std::uint32_t id, std::size_t mask) {
    // Fibonacci hashing spreads ids that count up one by one.
    return static_cast<std::size_t>((id * 0x9E3779B1u) ^ (id >> 16)) & mask;
}

// The ids one walk looks for, each taken by the first record that has it:
// open addressing, as the walk asks for every record of the file.
class IdRound {
public:
    explicit IdRound(const std::vector<std::uint32_t>& ids) {
        std::size_t size = 16;
        while (size < 2 * ids.size()) size *= 2;
        slots_.assign(size, 0);
        mask_ = size - 1;
        for (const std::uint32_t id : ids) {
            std::size_t at = Slot(id, mask_);
            while (slots_[at] != 0 && slots_[at] != id) at = (at + 1) & mask_;
            if (slots_[at] == 0) ++left_;
            slots_[at] = id;
        }
        taken_.assign(size, false);
    }
    bool empty() const { return left_ == 0; }
    // Whether `id` is looked for and not yet taken; takes it.
    bool Take(std::uint32_t id) {
        if (left_ == 0 || id == 0) return false;
        for (std::size_t at = Slot(id, mask_); slots_[at] != 0; at = (at + 1) & mask_) {
            if (slots_[at] != id) continue;
            if (taken_[at]) return false;
            taken_[at] = true;
            --left_;
            return true;
        }
        return false;
    }

private:
    std::vector<std::uint32_t> slots_;
    std::vector<bool> taken_;
    std::size_t mask_ = 0;
    std::size_t left_ = 0;
};

}  // namespace

void RecordIndex::IndexIds() {
    std::size_t size = 16;
    while (size < 2 * records_.size()) size *= 2;
    slots_.assign(size, {0, 0});
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const std::uint32_t id = records_[i].id;
        if (id == 0) continue;
        std::size_t at = Slot(id, mask);
        while (slots_[at].second != 0 && slots_[at].first != id) at = (at + 1) & mask;
        // The first in the file keeps its slot.
        if (slots_[at].second == 0) slots_[at] = {id, static_cast<std::uint32_t>(i + 1)};
    }
}

const Record* RecordIndex::AtNameOffset(std::int64_t offset) const {
    // The walk gives records in file order, so their name offsets ascend.
    const auto it = std::lower_bound(records_.begin(), records_.end(), offset,
                                     [](const Record& r, std::int64_t at) { return r.nameOffset() < at; });
    if (it == records_.end() || !HoldsNameAt(*it, offset)) return nullptr;
    return &*it;
}

const Record* RecordIndex::ById(std::uint32_t id) const {
    if (id == 0 || slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Slot(id, mask); slots_[at].second != 0; at = (at + 1) & mask)
        if (slots_[at].first == id) return &records_[slots_[at].second - 1];
    return nullptr;
}

Result<RecordIndex> ReadRecordIndex(ByteSource& source, ReadOptions options) {
    auto walk = ReadRecords(source, options);
    if (!walk) return walk.error();
    return RecordIndex(std::move(*walk));
}

Result<RecordIndex> ReadRecordsFor(ByteSource& source, std::span<const std::int64_t> nameOffsets,
                                   std::span<const std::uint32_t> ids, ReadOptions options) {
    std::unordered_set<std::uint32_t> asked;  // ids whose first record has been looked for
    std::vector<std::uint32_t> wanted;
    const auto ask = [&](std::uint32_t id) {
        if (id != 0 && asked.insert(id).second) wanted.push_back(id);
    };
    for (const std::uint32_t id : ids) ask(id);
    // Room for a holder beside each name's record, as a record usually has
    // one: growing the vector later would hold its old and new room at once.
    std::vector<Record> kept;
    kept.reserve(2 * (nameOffsets.size() + wanted.size()));

    // The names' records first, with the first round of ids.
    IdRound round(wanted);
    wanted.clear();
    std::size_t from = 0;
    auto next = nameOffsets.begin();  // the walk's name offsets ascend too
    // Holders mostly lie just before what they hold: those among the last
    // records, surely the first with their ids, are kept at once, and only
    // the rest wait for a further walk.
    RecentRecords recent;
    auto walk = WalkRecords(
        source,
        [&](const Record& r) {
            while (next != nameOffsets.end() && *next < r.nameOffset()) ++next;
            const bool named = next != nameOffsets.end() && *next == r.nameOffset();
            if (round.Take(r.id) || named) {  // by id, the first with it only
                kept.push_back(r);
                for (std::uint32_t id = r.parentId; id != 0 && !asked.contains(id);) {
                    const Record* holder = recent.First(id);
                    if (!holder) break;
                    asked.insert(id);
                    kept.push_back(*holder);
                    id = holder->parentId;
                }
            }
            recent.Remember(r);
        },
        options);
    if (!walk) return walk.error();
    // Each further round fetches the holders of the records the last one kept.
    for (int depth = 0; !walk->unreadable && depth <= kMaxHolderDepth; ++depth) {
        const std::size_t to = kept.size();
        for (std::size_t i = from; i < to; ++i) ask(kept[i].parentId);
        from = to;
        if (wanted.empty()) break;
        round = IdRound(wanted);
        wanted.clear();
        auto more = WalkRecords(
            source, [&](const Record& r) { return round.Take(r.id); }, [&](const Record& r) { kept.push_back(r); },
            options);
        if (!more) return more.error();
        walk = std::move(more);
    }
    std::sort(kept.begin(), kept.end(), [](const Record& a, const Record& b) { return a.offset < b.offset; });
    kept.erase(
        std::unique(kept.begin(), kept.end(), [](const Record& a, const Record& b) { return a.offset == b.offset; }),
        kept.end());
    return RecordIndex(RecordWalk{std::move(kept), walk->unreadable, walk->tail});
}

Result<RecordIndex> ReadRecordIndex(const std::filesystem::path& gameDir, int slot) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ReadRecordIndex(*file);
}

}  // namespace tarnholt
