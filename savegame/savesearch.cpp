// "Search" and "Again" over one opening of the save tree.

#include "savegame/savesearch.h"

#include <algorithm>
#include <utility>

#include "savegame/questsearch.h"
#include "savegame/savetree.h"

namespace tarnholt {

Result<SaveSearch> SaveSearch::Open(const std::filesystem::path& gameDir, int slot, ReadOptions options) {
    auto tree = OpenSaveTree(gameDir, slot);
    if (!tree) return tree.error();
    return SaveSearch(std::make_unique<ReadOnlyFile>(std::move(*tree)), options);
}

SaveSearch::SaveSearch(ByteSource& source, ReadOptions options)
    : source_(&source), options_(options), player_(ReadPlayerPos(source)) {}

SaveSearch::SaveSearch(std::unique_ptr<ByteSource> owned, ReadOptions options) : SaveSearch(*owned, options) {
    owned_ = std::move(owned);
}

const Result<RecordIndex>& SaveSearch::Records() {
    if (!records_) records_.emplace(ReadRecordsFor(*source_, {}, {}, options_));
    return *records_;
}

namespace {

// A fetch brings the records of this many matches at most.
constexpr std::size_t kMostAhead = 4096;

}  // namespace

Result<std::optional<SearchMatch>> SaveSearch::Find(std::string_view pattern, std::int64_t from) {
    auto found = SearchSaveTree(*source_, pattern, from, options_);
    if (!found) return found.error();
    if (!*found) return std::optional<SearchMatch>();
    SearchMatch match{std::move(**found), std::nullopt, {}};
    const std::int64_t name = match.match.nameStart;
    // A save whose records cannot be read says nothing more of the name.
    if (const auto& known = Records(); !known || !known->readable()) return std::optional<SearchMatch>(std::move(match));
    if (!std::binary_search(covered_.begin(), covered_.end(), name)) {
        // This match and the next few, whose records one set of walks brings.
        covered_.assign(1, name);
        std::int64_t next = match.match.searchPos;
        while (covered_.size() < ahead_) {
            auto later = SearchSaveTree(*source_, pattern, next, options_);
            if (!later) return later.error();
            if (!*later) break;
            covered_.push_back((*later)->nameStart);
            next = (*later)->searchPos;
        }
        std::sort(covered_.begin(), covered_.end());
        covered_.erase(std::unique(covered_.begin(), covered_.end()), covered_.end());
        ahead_ = std::min(ahead_ * 4, kMostAhead);
        records_.emplace(ReadRecordsFor(*source_, covered_, {}, options_));
    }
    if (const auto& records = *records_) {
        match.facts = FactsForName(*records, name);
        match.kind = KindColumn(*records, match.facts);
    }
    return std::optional<SearchMatch>(std::move(match));
}

}  // namespace tarnholt
