// "Search" and "Again" over one opening of the save tree.

#include "savegame/savesearch.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "savegame/itemscan.h"
#include "savegame/namesearch.h"
#include "savegame/printable.h"
#include "savegame/records.h"
#include "savegame/savetree.h"

namespace tarnholt {

// The file is opened once and kept, so each later search and record walk goes through the same
// opening.
Result<SaveSearch> SaveSearch::Open(const std::filesystem::path& gameDir, int slot, ReadOptions options) {
    auto tree = OpenSaveTree(gameDir, slot);
    if (!tree) return tree.error();
    // The file goes on the heap because source_ points at it: moving the SaveSearch into the
    // Result then leaves that address as it was.
    return SaveSearch(std::make_unique<ReadOnlyFile>(std::move(*tree)), options);
}

SaveSearch::SaveSearch(ByteSource& source, ReadOptions options)
    : source_(&source), options_(options), player_(ReadPlayerPos(source)) {}

// The other constructor takes the address first; moving the pointer into owned_ afterwards changes
// who owns the source, not where it is.
SaveSearch::SaveSearch(std::unique_ptr<ByteSource> owned, ReadOptions options) : SaveSearch(*owned, options) {
    owned_ = std::move(owned);
}

// The first call asks for no names and so learns little more than whether the records read. The
// result is kept, an error too, until WithFacts puts a fetch for real names in its place; don't
// hold the reference across that.
const Result<RecordIndex>& SaveSearch::Records() {
    if (!records_) records_.emplace(ReadRecordsFor(*source_, {}, {}, options_));
    return *records_;
}

namespace {

// A fetch brings the records of this many matches at most.
constexpr std::size_t kMostAhead = 4096;

}  // namespace

// Three outcomes: an error when the file can't be read, an empty optional when nothing matches
// from `from` on, or a match with its facts.
Result<std::optional<SearchMatch>> SaveSearch::Find(std::string_view pattern, std::int64_t from) {
    auto found = SearchSaveTree(*source_, pattern, from, options_);
    if (!found) return found.error();
    if (!*found) return std::optional<SearchMatch>();
    return WithFacts(std::move(**found), pattern);
}

Result<std::optional<SearchMatch>> SaveSearch::FindAt(std::string_view name, std::int64_t nameOffset) {
    // The position group lies just before the name, so a smaller offset has no room for one.
    if (name.empty() || nameOffset < kGroupBeforeName) return std::optional<SearchMatch>();
    // One read brings the group and the name, and the name is compared again below, so the
    // position belongs to the bytes just checked.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kGroupBeforeName) + name.size());
    auto got = source_->ReadAt(nameOffset - kGroupBeforeName, bytes);
    if (!got) return got.error();
    const auto* text = reinterpret_cast<const char*>(bytes.data() + kGroupBeforeName);
    if (*got < bytes.size() || std::string_view(text, name.size()) != name) return std::optional<SearchMatch>();
    const auto size = static_cast<std::int64_t>(name.size());
    // The end is the name's last byte: 5 bytes at 1000 end at 1004. The empty pattern tells
    // WithFacts to fetch this name's records alone, as there is no search to look ahead in.
    return WithFacts(
        {std::string(name), nameOffset, nameOffset + size - 1, ReadPositionGroup(bytes.data()), nameOffset}, {});
}

Result<std::optional<SearchMatch>> SaveSearch::FindAt(std::int64_t nameOffset) {
    if (nameOffset < kGroupBeforeName) return std::optional<SearchMatch>();
    const std::int64_t at[] = {nameOffset};
    // A record knows its name's exact bytes, so it is asked first. If the records can't be read or
    // none has a name here, the bytes themselves decide below.
    if (const auto records = ReadRecordsFor(*source_, at, {}, options_))
        if (const Record* r = records->AtNameOffset(nameOffset); r && r->hasName())
            return FindAt(r->name(), nameOffset);
    // A name starts a run of printable bytes: the byte before it is none.
    std::array<std::uint8_t, 1 + kMaxRun> bytes{};
    // Starts one byte early to see what comes before the name; the check at the top keeps that
    // offset from going below 0.
    auto got = source_->ReadAt(nameOffset - 1, bytes);
    if (!got) return got.error();
    if (*got == 0 || IsPrintable(bytes[0])) return std::optional<SearchMatch>();
    // The run ends at the first unprintable byte, at kMaxRun or at the end of the file. A length
    // of 0 is turned away by the other FindAt.
    const std::size_t size = FindFirstNonPrintable(bytes.data() + 1, *got - 1);
    return FindAt(std::string_view(reinterpret_cast<const char*>(bytes.data() + 1), size), nameOffset);
}

Result<std::optional<SearchMatch>> SaveSearch::WithFacts(NameMatch found, std::string_view pattern) {
    SearchMatch match{std::move(found), std::nullopt, {}, {}, false};
    // The match's own position stands unless the holder's replaces it at the end.
    match.directionsTo = match.match.pos;
    const std::int64_t name = match.match.nameStart;
    // A save whose records cannot be read says nothing more of the name.
    if (const auto& known = Records(); !known || !known->readable())
        return std::optional<SearchMatch>(std::move(match));
    // covered_ lists the names that records_ was fetched for, in ascending order as this search
    // needs. A name in it costs no new walk.
    if (!std::binary_search(covered_.begin(), covered_.end(), name)) {
        // This match and the next few, whose records one set of walks brings.
        covered_.assign(1, name);
        // The look-ahead goes on from where this match's search stopped, so it meets the matches
        // that repeated searches would find next.
        std::int64_t next = match.match.searchPos;
        while (!pattern.empty() && covered_.size() < ahead_) {
            auto later = SearchSaveTree(*source_, pattern, next, options_);
            if (!later) return later.error();
            if (!*later) break;
            covered_.push_back((*later)->nameStart);
            next = (*later)->searchPos;
        }
        // ReadRecordsFor wants ascending offsets. Two matches may lie in one name and share its
        // start, so doubles go.
        std::sort(covered_.begin(), covered_.end());
        covered_.erase(std::unique(covered_.begin(), covered_.end()), covered_.end());
        // Few records for someone who stops early, fewer walks for someone who goes on: 256 is
        // followed by 1024, then 4096, where it stays.
        ahead_ = std::min(ahead_ * 4, kMostAhead);
        records_.emplace(ReadRecordsFor(*source_, covered_, {}, options_));
    }
    // When the fetch failed, the match is still returned, just without facts.
    if (const auto& records = *records_) {
        match.facts = FactsForName(*records, name);
        match.kind = KindColumn(*records, match.facts);
        // The holder's position only for what lies at 0,0,0 as its record
        // says: a match read elsewhere keeps the position read with it.
        const Record* record = records->AtNameOffset(match.match.nameStart);
        // Only items take a holder's position, and only when the record and the match agree on the
        // item's own.
        if (record && record->type == record_type::kItem && record->pos == match.match.pos) {
            const auto [pos, fromHolder] = PositionUsed(*records, *record);
            match.directionsTo = pos;
            match.positionFromHolder = fromHolder;
        }
    }
    return std::optional<SearchMatch>(std::move(match));
}

std::string HolderLine(const SearchMatch& found) {
    // Empty when the directions lead to the item's own position, as there is then no holder to
    // explain.
    if (!found.positionFromHolder || !found.facts) return {};
    std::string_view kind = KindText(*found.facts);
    // "item in a container" says where the item is: "in a container".
    if (kind.starts_with("item ")) kind.remove_prefix(5);
    std::string line(kind);
    if (!found.facts->holderName.empty()) line += " (" + found.facts->holderName + ")";
    // This is the position read with the match, not directionsTo, which by now holds the holder's.
    const MapPos& own = found.match.pos;
    line +=
        "; its own position is " + std::to_string(own.X) + "," + std::to_string(own.U) + "," + std::to_string(own.Y);
    return line;
}

}  // namespace tarnholt
