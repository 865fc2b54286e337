// "Search" and "Again" over one opening of the save tree.

#include "savegame/savesearch.h"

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
    if (!records_) records_.emplace(ReadRecordIndex(*source_, options_));
    return *records_;
}

Result<std::optional<SearchMatch>> SaveSearch::Find(std::string_view pattern, std::int64_t from) {
    auto found = SearchSaveTree(*source_, pattern, from, options_);
    if (!found) return found.error();
    if (!*found) return std::optional<SearchMatch>();
    SearchMatch match{std::move(**found), std::nullopt, {}};
    // A save whose records cannot be read says nothing more of the name.
    if (const auto& records = Records()) {
        match.facts = FactsForName(*records, match.match.nameStart);
        match.kind = KindColumn(*records, match.facts);
    }
    return std::optional<SearchMatch>(std::move(match));
}

}  // namespace tarnholt
