// "Find Items": the scan's names with their facts, in the scan's own pass.

#include "savegame/itemlist.h"

#include <algorithm>
#include <array>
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

// The records "Find Items" can need: those near the player (any name the
// scan lists at +71 has the record's own position, so it is near) and, at
// 0,0,0, items that may take a holder's position and the records between them
// and a holder. Any other holder only ever makes an item far, which the
// climb's end at 0,0,0 says too, unless the player stands near 0,0,0: then
// every record is kept. Judged before the walk reads a name, which is then
// read for these alone.
class NearFilter {
public:
    explicit NearFilter(const MapPos& player) : player_(player), keepAll_(IsNear(kNowhere, player)) {}
    bool keepAll() const { return keepAll_; }
    bool operator()(const Record& r) const {
        if (keepAll_ || IsNear(r.pos, player_)) return true;
        // The player's character and containers, so that what the player
        // carries reads as such wherever they stand.
        if (r.type == record_type::kCharacter || r.type == record_type::kContainer) return true;
        return r.pos == kNowhere && (r.type == record_type::kItem || (r.id != 0 && r.parentId != 0));
    }

private:
    static constexpr MapPos kNowhere{};
    MapPos player_;
    bool keepAll_;
};

// The scan's reads, passed on to the record parser too, so that "Find Items"
// reads the file once. The scan reads from offset 0 to the end in order; a
// read elsewhere (the player's position) feeds nothing.
class TeeSource final : public ByteSource {
public:
    TeeSource(ByteSource& source, RecordParser& parser) : source_(source), parser_(parser) {}

    Result<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override {
        auto got = source_.ReadAt(offset, out);
        if (!got || ended_ || offset > fed_) return got;
        const std::int64_t end = offset + static_cast<std::int64_t>(*got);
        if (end > fed_) {
            parser_.Feed(std::span<const std::uint8_t>(out.data() + (fed_ - offset), static_cast<std::size_t>(end - fed_)));
            fed_ = end;
        }
        ended_ = *got < out.size();
        return got;
    }
    std::string Name() const override { return source_.Name(); }

    // Feeds what the scan did not read, should it have stopped early.
    Result<bool> FeedRest(std::size_t block) {
        std::vector<std::uint8_t> buf(std::max<std::size_t>(block, 1));
        while (!ended_ && !parser_.done()) {
            auto got = ReadAt(fed_, buf);
            if (!got) return got.error();
        }
        return true;
    }

private:
    ByteSource& source_;
    RecordParser& parser_;
    std::int64_t fed_ = 0;
    bool ended_ = false;
};

// Holders of near records that the filter passed over, for their facts, by
// a second walk only when there are any.
Result<bool> AddMissingHolders(ByteSource& source, const NearFilter& keep, RecordIndex& index, const MapPos& player,
                               const ReadOptions& options) {
    std::vector<std::uint32_t> missing;
    for (const Record& r : index.records())
        if (r.parentId != 0 && IsNear(r.pos, player) && !index.ById(r.parentId)) missing.push_back(r.parentId);
    // With every record kept, a holder still missing is in no record at all.
    if (missing.empty() || keep.keepAll()) return true;
    std::sort(missing.begin(), missing.end());
    std::vector<Record> holders;
    auto again = WalkRecords(
        source, [&](const Record& r) { return !keep(r) && std::binary_search(missing.begin(), missing.end(), r.id); },
        [&](const Record& r) { holders.push_back(r); }, options);
    if (!again) return again.error();
    if (again->unreadable) index = RecordIndex(RecordWalk{{}, again->unreadable});  // changed meanwhile
    else index.Add(std::move(holders));
    return true;
}

bool LooksLikeRecords(ByteSource& source) {
    std::array<std::uint8_t, kSaveTreeHeaderSize> header{};
    auto got = source.ReadAt(0, header);
    return got && *got == header.size() && ReadLong(header.data()) == kSaveTreeVersion;
}

}  // namespace

namespace {

Result<ListSummary> ListRows(ByteSource& source, const ListedItemCallback& each, ReadOptions options,
                             const std::function<void(std::size_t)>& expect) {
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

    // The records come with the scan's reads; the names wait for them, as a
    // name's holder may lie anywhere in the file.
    const NearFilter keep(*player);
    const RecordFilter wanted = std::cref(keep);
    std::vector<Record> kept;
    const RecordCallback take = [&](const Record& r) { kept.push_back(r); };
    RecordParser parser(&wanted, take);
    TeeSource tee(source, parser);
    std::vector<FoundItem> found;
    auto scan = ScanNearItems(tee, [&](const FoundItem& item) { found.push_back(item); }, options);
    if (!scan) return scan.error();
    if (auto rest = tee.FeedRest(options.blockSize); !rest) return rest.error();
    const RecordWalkSummary walk = parser.End();
    RecordIndex index(RecordWalk{walk.unreadable ? std::vector<Record>{} : std::move(kept), walk.unreadable, walk.tail});
    if (index.readable())
        if (auto added = AddMissingHolders(source, keep, index, *player, options); !added) return added.error();

    if (expect) expect(found.size());
    // Only names that item records hold can meet a record's row again.
    std::vector<std::int64_t> listed;
    FactsInFileOrder factsFor(index);
    ListedItem row;  // reused, so that its name keeps its room
    for (const FoundItem& item : found) {
        row.item = item;
        row.facts = factsFor(item.offset);
        row.kind = KindColumn(index, row.facts);
        if (row.facts && row.facts->type == record_type::kItem) listed.push_back(item.offset);
        each(row);
    }
    for (const ListedItem& r : RecordFoundItems(index, scan->player, listed)) each(r);
    return ListSummary{*scan, index.unreadable()};
}

}  // namespace

Result<ListSummary> ListNearItems(ByteSource& source, const ListedItemCallback& each, ReadOptions options) {
    return ListRows(source, each, options, {});
}

Result<ItemList> ListItems(ByteSource& source, ReadOptions options) {
    ItemList list;
    // Room for the scan's rows at once: a list of many megabytes that grows
    // by doubling costs more in fresh pages than in copying.
    auto summary = ListRows(
        source, [&](const ListedItem& row) { list.items.push_back(row); }, options,
        [&](std::size_t rows) { list.items.reserve(rows + rows / 8); });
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
