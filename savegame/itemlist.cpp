// "Find Items": the scan's names with their facts, in the scan's own pass.

#include "savegame/itemlist.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "savegame/printable.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

bool LooksLikeRecords(ByteSource& source) {
    std::array<std::uint8_t, kSaveTreeHeaderSize> header{};
    auto got = source.ReadAt(0, header);
    return got && *got == header.size() && ReadLong(header.data()) == kSaveTreeVersion;
}

ReadError ChangedWhileRead(const ByteSource& source) {
    return ReadError{source.Name(), "the save changed while it was read; read it again"};
}

// Whether item record `r` alone shows that the scan lists its name, as the
// scan judges a run: one begins where a printable byte follows one that is
// not, and is a name when 4 or more long and its position group, 64 bytes
// before it (the record's own position), lies near. False when it does not,
// and when bytes outside the record decide: the byte before the name (the
// top byte of the holder's type) is printable, so a run may have begun
// earlier, or the record ends within the name's first four bytes.
bool ScanSurelyListsName(const Record& r, const MapPos& player) {
    if (IsPrintable(static_cast<std::uint8_t>(static_cast<std::uint32_t>(r.parentType) >> 24))) return false;
    if (r.nameSize < kMinRun) return false;
    for (std::size_t i = 0; i < kMinRun; ++i)
        if (!IsPrintable(static_cast<std::uint8_t>(r.nameBytes[i]))) return false;
    return IsNear(r.pos, player);
}

// Ascending offsets, each kept as its distance from the one before in 7-bit
// groups: names lie some bytes apart, so that most take one or two bytes,
// not eight. Read back in the same order by a cursor.
class AscendingOffsets {
public:
    void Add(std::int64_t offset) {
        auto gap = static_cast<std::uint64_t>(offset - last_);
        last_ = offset;
        for (; gap >= 0x80; gap >>= 7) bytes_.push_back(static_cast<std::uint8_t>(gap | 0x80));
        bytes_.push_back(static_cast<std::uint8_t>(gap));
    }

    // Whether `offset` was added; asked with offsets that never go down.
    bool Contains(std::int64_t offset) {
        while (readAt_ < bytes_.size() && (!current_ || *current_ < offset)) {
            std::uint64_t gap = 0;
            for (int shift = 0;; shift += 7) {
                const std::uint8_t byte = bytes_[readAt_++];
                gap |= std::uint64_t{byte & 0x7Fu} << shift;
                if ((byte & 0x80) == 0) break;
            }
            current_ = current_.value_or(0) + static_cast<std::int64_t>(gap);
        }
        return current_ == offset;
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::int64_t last_ = 0;
    std::size_t readAt_ = 0;
    std::optional<std::int64_t> current_;
};

// The records of a file in step with the scan's names: a second walk that
// reads only as far as the name asked for, keeping the records it passed
// whose names are still to come, and the last few for their holders.
class RecordCursor {
public:
    RecordCursor(ByteSource& source, const ReadOptions& options)
        : source_(source), buf_(std::max<std::size_t>(options.blockSize, 1)), parser_(nullptr, each_) {}

    // The record holding a name at `offset`, if one does; offsets never go
    // down from one call to the next. Its flag: whether it is surely the first
    // in the file with its id.
    const std::pair<Record, bool>* At(std::int64_t offset) {
        // What lies before the name goes as it comes, so that a long way to
        // the next name keeps no more than a piece's records.
        for (;;) {
            while (!ahead_.empty() && ahead_.front().first.nameOffset() < offset) ahead_.pop_front();
            if (!ahead_.empty() || ended_) break;
            More();
        }
        if (ahead_.empty() || !HoldsNameAt(ahead_.front().first, offset)) return nullptr;
        return &ahead_.front();
    }
    const RecentRecords& recent() const { return recent_; }
    // Why the walk could not go on: the file could not be read, or its
    // records stopped making sense (it changed since it was first walked).
    const std::optional<ReadError>& failed() const { return failed_; }

private:
    void More() {
        if (at_ == got_) {
            if (last_) return End();
            auto got = source_.ReadAt(read_, buf_);
            if (!got) {
                failed_ = got.error();
                ended_ = true;
                return;
            }
            read_ += static_cast<std::int64_t>(*got);
            got_ = *got;
            at_ = 0;
            last_ = *got < buf_.size();
            if (got_ == 0) return End();
        }
        // A piece at a time, so that the records passed ahead of the names,
        // and the holders among the last ones, stay few.
        const std::size_t n = std::min<std::size_t>(got_ - at_, 1024);
        parser_.Feed(std::span(buf_.data() + at_, n));
        at_ += n;
        if (parser_.done()) End();
    }
    void End() {
        ended_ = true;
        if (parser_.End().unreadable && !failed_)
            failed_ = ReadError{source_.Name(), "the save changed while it was read; read it again"};
    }

    ByteSource& source_;
    std::vector<std::uint8_t> buf_;
    std::size_t got_ = 0, at_ = 0;
    std::int64_t read_ = 0;
    bool last_ = false, ended_ = false;
    std::deque<std::pair<Record, bool>> ahead_;
    RecentRecords recent_;
    std::optional<ReadError> failed_;
    const RecordCallback each_ = [this](const Record& r) {
        ahead_.emplace_back(r, recent_.New(r.id));
        recent_.Remember(r);
    };
    RecordParser parser_;
};

// The index of `r` and its holders up the parent ids from the recent records
// alone, when they hold all that the whole file's look-ups would find: each
// holder surely the first with its id. Nothing when they may not.
std::optional<RecordIndex> ChainFromRecent(const RecentRecords& recent, const Record& r, bool itselfFirst) {
    std::vector<Record> chain{r};
    std::uint32_t id = r.parentId;
    for (int depth = 0; id != 0; ++depth) {
        if (depth > kMaxHolderDepth) return std::nullopt;
        // A climb back to a record in hand finds it again, if it is the
        // first with its id.
        if (id == r.id) {
            if (!itselfFirst) return std::nullopt;
            break;
        }
        if (std::any_of(chain.begin(), chain.end(), [&](const Record& c) { return c.id == id; })) break;
        const Record* holder = recent.First(id);
        if (!holder) return std::nullopt;
        chain.push_back(*holder);
        id = holder->parentId;
    }
    std::sort(chain.begin(), chain.end(), [](const Record& a, const Record& b) { return a.offset < b.offset; });
    return RecordIndex(RecordWalk{std::move(chain), std::nullopt, {}});
}

// The rows of a record tree in one pass beside the scan: each name the scan
// lists meets its record in a walk that keeps step with it, and its holders
// among the records just before, as the game writes a holder before what it
// holds. Only a name whose holders lie elsewhere waits, with the names after
// it so that the rows keep the file's order, for a batch that fetches the
// records it needs. Afterwards a walk passes the item records the scan did not
// list, the same way, so that what is held never follows the file's size.
class BatchedRows {
public:
    BatchedRows(ByteSource& source, const ListedItemCallback& each, const ReadOptions& options, const MapPos& player,
                std::size_t batchRows)
        : source_(source),
          each_(each),
          options_(options),
          player_(player),
          batchRows_(std::max<std::size_t>(batchRows, 1)) {}

    // Whether the file's records read, from a walk that keeps nothing: the
    // rows made in step with the scan need to know before the first. Nothing
    // when the file reads, or the records do not.
    std::optional<ReadError> Start() {
        auto none = ReadRecordsFor(source_, {}, {}, options_);
        if (!none) return none.error();
        known_ = none->unreadable();
        if (!*known_) cursor_.emplace(source_, options_);
        return std::nullopt;
    }

    void Name(const FoundItem& item) {
        if (failed_) return;
        if (names_.empty() && RowInStep(item)) return;
        names_.push_back(item);
        if (names_.size() == batchRows_) FlushNames();
    }

    Result<std::optional<RecordsUnreadable>> Finish() {
        if (!failed_) FlushNames();
        if (failed_) return *failed_;
        if (*known_) return *known_;
        cursor_.reset();
        const MapPos player = player_;
        auto walk = WalkRecords(
            source_, [&](const Record&) { return !failed_; },
            [&](const Record& r) {
                // An item with a position of its own is judged by it; one at
                // 0,0,0 may take its holder's.
                const bool wanted = r.type == record_type::kItem && r.hasName() &&
                                    (r.pos == MapPos{} || IsNear(r.pos, player)) && !Listed(r);
                // Before it joins the recent records, so that its own id
                // counts as seen only if an earlier record had it.
                if (wanted) Found(r);
                recent_.Remember(r);
            },
            options_);
        if (!walk) return walk.error();
        if (walk->unreadable) return ChangedWhileRead(source_);
        FlushFound();
        if (failed_) return *failed_;
        return std::optional<RecordsUnreadable>{};
    }

private:
    // An item record the scan did not list. Its holders usually come just
    // before it, as the game writes a holder before what it holds: when every
    // holder up the parent ids is among the recent records and surely the
    // first with its id, and none waits before it, its row is made at once;
    // otherwise it waits for a walk with the rest of its batch.
    void Found(const Record& r) {
        if (found_.empty() && RowFromRecent(r)) return;
        found_.push_back(r);
        if (found_.size() == batchRows_) FlushFound();
    }

    // The row of `r` from the recent records alone, when they hold all its
    // holders' look-ups would find in the whole file; false when they may not.
    bool RowFromRecent(const Record& r) {
        const auto index = ChainFromRecent(recent_, r, recent_.New(r.id));
        if (!index) return false;
        if (const Record* at = index->AtNameOffset(r.nameOffset())) Emit(*index, *at);
        return true;
    }

    // The row of a name the scan lists, from the records the cursor has in
    // hand; false when its holders are not among them.
    bool RowInStep(const FoundItem& item) {
        if (!cursor_) return false;
        const auto* found = cursor_->At(item.offset);
        if (cursor_->failed()) {
            failed_ = cursor_->failed();
            return true;
        }
        ListedItem& row = row_;
        if (!found) {
            row.item = item;
            row.facts.reset();
            row.kind = kNotARecord;
            each_(row);
            return true;
        }
        const auto index = ChainFromRecent(cursor_->recent(), found->first, found->second);
        if (!index) return false;
        const Record* r = index->AtNameOffset(item.offset);
        row.item = item;
        row.facts = FactsForRecord(*index, *r);
        row.kind = KindColumn(*index, row.facts);
        if (row.facts->type == record_type::kItem && !ScanSurelyListsName(*r, player_)) listed_.Add(item.offset);
        each_(row);
        return true;
    }

    // Whether the scan listed an item record's name: told by the record
    // itself where it can be, so that nothing is kept for most names.
    bool Listed(const Record& r) { return ScanSurelyListsName(r, player_) || listed_.Contains(r.nameOffset()); }

    // The row of an item record the scan did not list, when it lies near.
    void Emit(const RecordIndex& index, const Record& r) {
        const auto [pos, fromHolder] = PositionUsed(index, r);
        if (!IsNear(pos, player_)) return;
        ListedItem row;
        row.fromRecords = true;
        row.item = FoundItem{std::string(r.name()), r.nameOffset(), pos};
        row.facts = FactsForRecord(index, r);
        row.kind = KindColumn(index, row.facts);
        row.positionFromHolder = fromHolder;
        each_(row);
    }

    // The records of a batch; once the first batch has said whether the file
    // has records, a later batch that disagrees means the file changed.
    std::optional<RecordIndex> Fetch(std::span<const std::int64_t> offsets, std::span<const std::uint32_t> ids) {
        if (known_ && *known_) return RecordIndex(RecordWalk{{}, *known_, {}});
        auto index = ReadRecordsFor(source_, offsets, ids, options_);
        if (!index) {
            failed_ = index.error();
            return std::nullopt;
        }
        if (known_ && index->unreadable() != *known_) {
            failed_ = ChangedWhileRead(source_);
            return std::nullopt;
        }
        known_ = index->unreadable();
        return std::move(*index);
    }

    void FlushNames() {
        if (names_.empty()) return;
        std::vector<std::int64_t> offsets;
        offsets.reserve(names_.size());
        for (const FoundItem& item : names_) offsets.push_back(item.offset);
        const auto index = Fetch(offsets, {});
        if (!index) return;
        FactsInFileOrder factsFor(*index);
        ListedItem row;  // reused, so that its name keeps its room
        for (FoundItem& item : names_) {
            row.item = std::move(item);
            row.facts = factsFor(row.item.offset);
            row.kind = KindColumn(*index, row.facts);
            // Only names that item records hold can meet a record's row
            // again, and of those only the ones the record alone cannot tell.
            if (row.facts && row.facts->type == record_type::kItem) {
                const Record* r = index->AtNameOffset(row.item.offset);
                if (!r || !ScanSurelyListsName(*r, player_)) listed_.Add(row.item.offset);
            }
            each_(row);
        }
        names_.clear();
    }

    void FlushFound() {
        if (found_.empty()) return;
        // The records are in hand: a walk fetches only their holders.
        std::vector<std::int64_t> offsets;
        std::vector<std::uint32_t> parents;
        offsets.reserve(found_.size());
        for (const Record& r : found_) {
            offsets.push_back(r.nameOffset());
            parents.push_back(r.parentId);
        }
        auto index = Fetch({}, parents);
        if (index && index->readable()) {
            // Each holder fetched is the first with its id in the file, so
            // adding these records changes no look-up by id that is made.
            index->Add(std::move(found_));
            // The same facts and position a whole index gives.
            for (const std::int64_t offset : offsets)
                if (const Record* r = index->AtNameOffset(offset)) Emit(*index, *r);
        }
        found_.clear();
    }

    ByteSource& source_;
    const ListedItemCallback& each_;
    const ReadOptions& options_;
    MapPos player_;
    std::size_t batchRows_;
    std::vector<FoundItem> names_;
    std::optional<RecordCursor> cursor_;
    ListedItem row_;  // reused, so that its name keeps its room
    std::vector<Record> found_;
    RecentRecords recent_;  // of the walk for the records the scan missed
    // The offsets of the listed names that item records hold where the
    // records alone cannot tell, in file order: all the list keeps beyond a
    // batch, a byte or two for each.
    AscendingOffsets listed_;
    std::optional<std::optional<RecordsUnreadable>> known_;
    std::optional<ReadError> failed_;
};

Result<ListSummary> ListRows(ByteSource& source, const ListedItemCallback& each, ReadOptions options,
                             std::size_t batchRows, const PlayerCallback& onPlayer = {}) {
    // The scan's own failure for a file too short for the player's position.
    const auto player = ReadPlayerPos(source);
    if (!player) return player.error();
    if (onPlayer) onPlayer(*player);

    // A file that is no record tree is scanned name by name, as the scan reads it.
    if (!LooksLikeRecords(source)) {
        ListedItem row;
        auto scan = ScanNearItems(
            source,
            [&](const FoundItem& item) {
                row.item = item;
                each(row);
            },
            options);
        if (!scan) return scan.error();
        return ListSummary{*scan, RecordsUnreadable{0}};
    }

    BatchedRows rows(source, each, options, *player, batchRows);
    if (auto failed = rows.Start()) return *failed;
    auto scan = ScanNearItems(
        source, [&](const FoundItem& item) { rows.Name(item); }, options);
    if (!scan) return scan.error();
    auto unreadable = rows.Finish();
    if (!unreadable) return unreadable.error();
    return ListSummary{*scan, *unreadable};
}

}  // namespace

Result<ListSummary> ListNearItems(ByteSource& source, const ListedItemCallback& each, ReadOptions options,
                                  std::size_t batchRows) {
    return ListRows(source, each, options, batchRows);
}

Result<ListSummary> ListNearItems(const std::filesystem::path& gameDir, int slot, const ListedItemCallback& each,
                                  const PlayerCallback& player) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ListRows(*file, each, {}, kListBatchRows, player);
}

Result<ItemList> ListItems(ByteSource& source, ReadOptions options, std::size_t batchRows) {
    ItemList list;
    auto summary = ListRows(
        source, [&](const ListedItem& row) { list.items.push_back(row); }, options, batchRows);
    if (!summary) return summary.error();
    list.scan = summary->scan;
    list.recordsUnreadable = summary->recordsUnreadable;
    return list;
}

Result<ItemList> ListItems(const std::filesystem::path& gameDir, int slot) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ListItems(*file);
}

}  // namespace tarnholt
