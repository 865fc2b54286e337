// "Find Items": the scan's names with their facts, in the scan's own pass.

#include "savegame/itemlist.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>

#include "savegame/savetree.h"

namespace tarnholt {

std::vector<ListedItem> RecordFoundItems(const RecordIndex& index, const MapPos& player,
                                         std::span<const std::int64_t> listed) {
    std::vector<ListedItem> rows;
    auto next = listed.begin();  // both in file order
    for (const Record& r : index.records()) {
        if (r.type != record_type::kItem || !r.hasName()) continue;
        while (next != listed.end() && *next < r.nameOffset()) ++next;
        if (next != listed.end() && *next == r.nameOffset()) continue;
        const auto [pos, fromHolder] = PositionUsed(index, r);
        if (!IsNear(pos, player)) continue;
        ListedItem row;
        row.item = FoundItem{std::string(r.name()), r.nameOffset(), pos};
        row.facts = FactsForName(index, r.nameOffset());
        row.kind = KindColumn(index, row.facts);
        row.fromRecords = true;
        row.positionFromHolder = fromHolder;
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

bool LooksLikeRecords(ByteSource& source) {
    std::array<std::uint8_t, kSaveTreeHeaderSize> header{};
    auto got = source.ReadAt(0, header);
    return got && *got == header.size() && ReadLong(header.data()) == kSaveTreeVersion;
}

ReadError ChangedWhileRead(const ByteSource& source) {
    return ReadError{source.Name(), "the save changed while it was read; read it again"};
}

// The scan's source, handing every byte the scan reads, in order from the
// start, to a record parser as well, so that the records holding the scan's
// names come from the scan's own reads rather than from a walk of their own.
class TeeSource : public ByteSource {
public:
    TeeSource(ByteSource& inner, RecordParser& parser, std::function<void()> fed)
        : inner_(inner), parser_(parser), fed_(std::move(fed)) {}

    Result<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override {
        // A read that skips bytes, as the player's position is read before
        // the scan's first block, hands the parser the bytes skipped first.
        while (!gap_ && offset > done_) {
            std::array<std::uint8_t, 4096> skipped{};
            const auto want = static_cast<std::size_t>(std::min<std::int64_t>(offset - done_, skipped.size()));
            auto more = inner_.ReadAt(done_, std::span(skipped.data(), want));
            if (!more) return more.error();
            if (*more == 0) gap_ = true;  // the parser cannot go on past bytes it never saw
            parser_.Feed(std::span<const std::uint8_t>(skipped.data(), *more));
            done_ += static_cast<std::int64_t>(*more);
        }
        auto got = inner_.ReadAt(offset, out);
        if (!got) return got;
        const std::int64_t end = offset + static_cast<std::int64_t>(*got);
        if (!gap_ && end > done_) {
            parser_.Feed(std::span<const std::uint8_t>(out.data() + (done_ - offset),
                                                       static_cast<std::size_t>(end - done_)));
            done_ = end;
        }
        fed_();
        return got;
    }
    std::string Name() const override { return inner_.Name(); }

    // How far the parser has seen the file; meaningless once `gap()`.
    std::int64_t fed() const { return done_; }
    bool gap() const { return gap_; }

private:
    ByteSource& inner_;
    RecordParser& parser_;
    std::function<void()> fed_;
    std::int64_t done_ = 0;
    bool gap_ = false;
};

// The rows of a record tree in batches: the scan's names wait only until a
// batch is full, then come out with the facts of just the records they need.
// Afterwards a walk passes the item records the scan did not list, again in
// batches, so that what is held follows the batch and never the file's size.
class BatchedRows {
public:
    BatchedRows(ByteSource& source, const ListedItemCallback& each, const ReadOptions& options, const MapPos& player,
                std::size_t batchRows)
        : source_(source), each_(each), options_(options), player_(player), batchRows_(std::max<std::size_t>(batchRows, 1)) {}

    // The scan's source, for the scan to read through.
    ByteSource& scanSource() { return tee_; }

    void Name(const FoundItem& item) {
        if (failed_) return;
        waiting_.push_back(item);
        Resolve(false);
    }

    Result<std::optional<RecordsUnreadable>> Finish() {
        parser_.End();
        Resolve(true);
        if (!failed_) FlushNames();
        if (failed_) return *failed_;
        if (!known_) {
            // No name to learn it from: a walk that keeps nothing says it.
            auto none = ReadRecordsFor(source_, {}, {}, options_);
            if (!none) return none.error();
            known_ = none->unreadable();
        }
        if (*known_) return *known_;
        const MapPos player = player_;
        auto walk = WalkRecords(
            source_,
            [&](const Record& r) {
                // An item with a position of its own is judged by it; one at
                // 0,0,0 may take its holder's.
                return !failed_ && r.type == record_type::kItem && (r.pos == MapPos{} || IsNear(r.pos, player)) &&
                       !std::binary_search(listed_.begin(), listed_.end(), r.nameOffset());
            },
            [&](const Record& r) {
                if (failed_ || !r.hasName()) return;
                found_.push_back(r);
                if (found_.size() == batchRows_) FlushFound();
            },
            options_);
        if (!walk) return walk.error();
        if (walk->unreadable) return ChangedWhileRead(source_);
        FlushFound();
        if (failed_) return *failed_;
        return std::optional<RecordsUnreadable>{};
    }

private:
    // A name waits until the parser has passed a record that starts after
    // the one that would hold it, so that that record, if any, is in the
    // window; then it joins the batch with that record. The records before it
    // are of no later name. Names that the records no longer reach, in the
    // links after the trees, wait no more than a batch.
    void Resolve(bool atEnd) {
        while (!waiting_.empty() && !failed_) {
            const std::int64_t offset = waiting_.front().offset;
            const bool crowded = waiting_.size() > batchRows_;
            const bool seen = atEnd || tee_.gap() || parser_.done() || crowded ||
                              lastStart_ > offset - 4 - kRecordNameAt;
            if (!seen) return;
            while (!window_.empty() && window_.front().nameOffset() < offset) window_.pop_front();
            if (tee_.gap() || offset <= dropped_ || (crowded && !atEnd && !parser_.done())) {
                batchWalks_ = true;  // its record may have been let go unkept
            } else if (!window_.empty() && HoldsNameAt(window_.front(), offset)) {
                held_.push_back(window_.front());
            }
            names_.push_back(std::move(waiting_.front()));
            waiting_.pop_front();
            if (names_.size() == batchRows_) FlushNames();
        }
    }

    void Parsed(const Record& r) {
        lastStart_ = r.offset;
        if (r.length <= kRecordNameAt) return;
        window_.push_back(r);
        // A long stretch without a listed name must not make the window grow
        // with the file; a later name that needed what it let go takes a walk.
        if (window_.size() > kWindow) {
            dropped_ = window_.front().nameOffset();
            window_.pop_front();
        }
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
        std::optional<RecordIndex> index;
        if (batchWalks_) {
            std::vector<std::int64_t> offsets;
            offsets.reserve(names_.size());
            for (const FoundItem& item : names_) offsets.push_back(item.offset);
            index = Fetch(offsets, {});
        } else {
            // The names' records are in hand: a walk fetches only their holders.
            std::vector<std::uint32_t> parents;
            parents.reserve(held_.size());
            for (const Record& r : held_) parents.push_back(r.parentId);
            index = Fetch({}, parents);
            // Each holder fetched is the first with its id in the file, so
            // adding these records changes no look-up by id that is made.
            if (index) index->Add(std::move(held_));
        }
        held_.clear();
        batchWalks_ = false;
        if (!index) return;
        FactsInFileOrder factsFor(*index);
        ListedItem row;  // reused, so that its name keeps its room
        for (FoundItem& item : names_) {
            row.item = std::move(item);
            row.facts = factsFor(row.item.offset);
            row.kind = KindColumn(*index, row.facts);
            // Only names that item records hold can meet a record's row again.
            if (row.facts && row.facts->type == record_type::kItem) listed_.push_back(row.item.offset);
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
            ListedItem row;
            row.fromRecords = true;
            for (const std::int64_t offset : offsets) {
                const Record* r = index->AtNameOffset(offset);
                if (!r) continue;
                const auto [pos, fromHolder] = PositionUsed(*index, *r);
                if (!IsNear(pos, player_)) continue;
                row.item = FoundItem{std::string(r->name()), offset, pos};
                row.facts = FactsForRecord(*index, *r);
                row.kind = KindColumn(*index, row.facts);
                row.positionFromHolder = fromHolder;
                each_(row);
            }
        }
        found_.clear();
    }

    // Named records the parser passed that no name has yet come to.
    static constexpr std::size_t kWindow = 8192;

    ByteSource& source_;
    const ListedItemCallback& each_;
    const ReadOptions& options_;
    MapPos player_;
    std::size_t batchRows_;
    std::vector<FoundItem> names_;
    std::vector<Record> found_;
    // The offsets of the listed names that item records hold, in file order:
    // 8 bytes for each row shown, all the list keeps beyond a batch.
    std::vector<std::int64_t> listed_;
    std::optional<std::optional<RecordsUnreadable>> known_;
    std::optional<ReadError> failed_;

    std::deque<FoundItem> waiting_;
    std::deque<Record> window_;
    std::vector<Record> held_;   // the records holding names_, in file order
    std::int64_t dropped_ = -1;  // the last name offset the window let go unclaimed
    bool batchWalks_ = false;    // names_ needs a walk for its records
    std::int64_t lastStart_ = -1;  // of the last record the parser passed
    // Every record, so that the window knows how far the parser has come.
    RecordFilter every_ = [](const Record&) { return true; };
    RecordCallback parsed_ = [this](const Record& r) { Parsed(r); };
    RecordParser parser_{&every_, parsed_};
    TeeSource tee_{source_, parser_, [this] { Resolve(false); }};
};

Result<ListSummary> ListRows(ByteSource& source, const ListedItemCallback& each, ReadOptions options,
                             std::size_t batchRows) {
    // The scan's own failure for a file too short for the player's position.
    const auto player = ReadPlayerPos(source);
    if (!player) return player.error();

    // A file that is no record tree is scanned as it always was, name by name.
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
    auto scan = ScanNearItems(rows.scanSource(), [&](const FoundItem& item) { rows.Name(item); }, options);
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

Result<ListSummary> ListNearItems(const std::filesystem::path& gameDir, int slot, const ListedItemCallback& each) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ListRows(*file, each, {}, kListBatchRows);
}

Result<ItemList> ListItems(ByteSource& source, ReadOptions options, std::size_t batchRows) {
    ItemList list;
    auto summary = ListRows(source, [&](const ListedItem& row) { list.items.push_back(row); }, options, batchRows);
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
