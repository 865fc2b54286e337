#pragma once

// One opening of a slot's save tree for "Search" and "Again": the player's
// position, then the matches from an offset, each with the facts of its
// record. The window and tarnholt-cli both search through it, so that the
// directions never compare two different saves.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/mappos.h"
#include "savegame/namefacts.h"
#include "savegame/namematch.h"
#include "savegame/readoptions.h"
#include "savegame/result.h"

namespace tarnholt {

// A match and what the records say of the name it belongs to.
struct SearchMatch {
    NameMatch match;
    // The record that holds the name (found at match.nameStart); nothing when
    // none does or the records could not be read.
    std::optional<NameFacts> facts;
    std::string_view kind;  // KindColumn: empty when the file has no readable records
    // Where the directions lead: match.pos, or for an item whose own position
    // is 0,0,0 the position of its nearest holder that has one (PositionUsed).
    MapPos directionsTo;
    bool positionFromHolder = false;
};

// The line that says why the directions lead elsewhere than match.pos:
// "in a container (Chest); its own position is 0,0,0". Empty when they do not.
std::string HolderLine(const SearchMatch& found);

// The file stays open as long as this object: make one for one search (or one
// walk of "Again"s) and let it go, never keep it across a wait.
class SaveSearch {
public:
    // The slot's save tree, opened here and held by the object.
    static Result<SaveSearch> Open(const std::filesystem::path& gameDir, int slot, ReadOptions options = {});
    // Over a source the caller holds open for as long as the object lives.
    explicit SaveSearch(ByteSource& source, ReadOptions options = {});

    // Read once, on opening: the window shows it even when the search fails.
    const Result<MapPos>& player() const { return player_; }

    // The first match of `pattern` (code-page bytes, as SearchTextFromUtf8
    // gives them) at or after `from`; "Again" passes the last match's
    // searchPos. Nothing when there is none.
    Result<std::optional<SearchMatch>> Find(std::string_view pattern, std::int64_t from);

    // The name the item list showed at `nameOffset` (a ListedItem's
    // item.offset), as a match of its whole text: the chosen row's own record
    // rather than the first text of that name. "Again" goes on from its
    // searchPos. Nothing when the file no longer holds `name` there.
    Result<std::optional<SearchMatch>> FindAt(std::string_view name, std::int64_t nameOffset);
    // The same for whatever name starts there: the name of the record that
    // holds one there, else the printable bytes from there, 63 at most.
    Result<std::optional<SearchMatch>> FindAt(std::int64_t nameOffset);

    // The file's records as far as the facts of the last match found need
    // them: its record and holders (and those of a few matches after it,
    // fetched with it), never the whole file, so that memory stays flat
    // whatever its size. Before any match it holds no records, but says
    // whether they parse: a file whose records do not parse gives an index
    // that is not readable(); an error is a failed read.
    const Result<RecordIndex>& Records();

private:
    // `pattern` is the text searched for, so that the records of the next few
    // matches come with this one's; empty for a match at a chosen offset.
    Result<std::optional<SearchMatch>> WithFacts(NameMatch match, std::string_view pattern);
    SaveSearch(std::unique_ptr<ByteSource> owned, ReadOptions options);

    std::unique_ptr<ByteSource> owned_;  // only when Open opened the file
    ByteSource* source_;
    ReadOptions options_;
    Result<MapPos> player_;
    std::optional<Result<RecordIndex>> records_;
    // The name offsets whose facts records_ holds, ascending; and how many
    // matches the next fetch looks ahead for, growing while "Again" goes on.
    std::vector<std::int64_t> covered_;
    std::size_t ahead_ = 1;
};

}  // namespace tarnholt
