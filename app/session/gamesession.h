#pragma once

// The game being viewed, free of Qt: it decides, and the window presents what each operation returns.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/session/itemrows.h"
#include "gamedata/maplayout.h"
#include "gamedata/mapthings.h"
#include "gamedata/place.h"
#include "savegame/carrieditems.h"
#include "savegame/itemlist.h"
#include "savegame/mappos.h"
#include "savegame/namesearch.h"
#include "savegame/quests.h"
#include "savegame/result.h"
#include "savegame/savenames.h"
#include "savegame/savesearch.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

// What the session remembers between two clicks.
struct SearchState {
    int slot = -1;               // the chosen save, 0 to 5 and its row in the save list; -1 before any
    std::int64_t searchPos = 0;  // where the next "Again" starts in the save tree
    MapPos player;
    MapPos item;             // where the directions lead: the found thing's, else the last item record judged
    bool itemShown = false;  // a found item and its directions are on screen
};

// A target: the one thing the window leads to (the row the player chose, a
// quest's thing, or what the last Search or Again found). Its name is where
// it is in the file, so that two things of one name are never taken for each
// other.
struct Target {
    std::string name;                       // raw code-page bytes
    std::int64_t nameOffset = 0;            // of the name's first byte
    std::optional<std::uint32_t> recordId;  // the record that holds the name, if any
    MapPos pos;                             // the position stored before the name
    friend bool operator==(const Target&, const Target&) = default;
};

// The target a listed row stands for.
Target TargetOf(const ItemRow& row);

// A name found in the save after the game saved: where it is now. The same
// fields as a Target, read anew.
using TargetCandidate = Target;

// The rule that finds the target again after a save: the same record (its id
// and name), else the same name at the same position; nothing when neither is
// in the save any more. `now` in file order; the first that fits is taken.
std::optional<Target> FindTargetAgain(const Target& before, std::span<const TargetCandidate> now);

// What the window must do again after the saves were read anew.
enum class Refresh {
    Untouched,               // nothing of the chosen save changed
    PositionRead,            // a save is chosen now that was not: show it from scratch
    PositionReRead,          // the chosen save changed: read its position again
    SearchedAgain,           // ... and search again from the start, as a result was shown
    ListedAgain,             // ... and list the items again, as a list was shown
    ListedAndSearchedAgain,  // ... both
    NowEmpty,                // the chosen slot holds no save any more
};

// Which slots hold a readable save.
using SlotsHeld = std::array<bool, kSlotCount>;

// When each slot's save tree was last written, where it can be told.
using SaveTime = std::optional<std::chrono::system_clock::time_point>;
using SaveTimes = std::array<SaveTime, kSlotCount>;

// What is on screen for the chosen save when the saves are read anew.
struct Shown {
    bool list = false;    // the items near the player are listed
    bool search = false;  // a found item and its directions are shown
};

struct ReReadOutcome {
    int slot;  // the slot chosen afterwards, -1 for none
    Refresh refresh;
    bool followed = false;  // `slot` is another than the one chosen: the game saved into it
    friend bool operator==(const ReReadOutcome&, const ReReadOutcome&) = default;
};

// What the slots held and when they were written, at one reading.
struct SlotsRead {
    SlotsHeld held{};
    SaveTimes times{};
};

// The slots written between two readings: holding a save now whose tree is
// newer than it was, or new. In slot order.
std::vector<int> SlotsWritten(const SlotsRead& before, const SlotsRead& after);
// The newest of them, the first where times cannot be told; -1 for none.
int NewestSaveWritten(const SlotsRead& before, const SlotsRead& after);

// The re-read rule. `chosen` is the slot chosen before; `before` and `after`
// what the slots held then and now. With none chosen yet, the first save is
// chosen as at start-up. With `followNewSave`, the window follows the game:
// when it wrote another slot than the chosen one, the newest such save is
// chosen, as the player is playing it, and shown with what was shown of the
// old one (the search box keeps its text). Otherwise the chosen slot stays. A
// changed save is read again with whatever was shown of it, so that the
// directions always measure from the position read with the item.
ReReadOutcome DecideReRead(int chosen, const SlotsRead& before, const SlotsRead& after, bool chosenChanged,
                           bool followNewSave, Shown shown);

// The search box holds no more characters than a search takes.
inline constexpr std::size_t kSearchTextMax = kMaxPattern;

// The game folder a chosen folder stands for: itself, its DAGGER folder or
// its DF/DAGGER, whichever holds save slots; nothing when none does.
std::optional<std::filesystem::path> GameFolderFrom(const std::filesystem::path& chosen);

// Why the session reads the saves again.
enum class ReReadCause {
    Asked,        // the player pressed ReRead: the chosen save is read again, the choice stays
    ChosenSaved,  // the game wrote the chosen save (or slots it cannot tell): the window follows the game
    OtherSaved,   // the game wrote only other slots: the window follows the game
};
// The cause for the slots the watch saw change (none: it cannot tell which).
ReReadCause CauseOfChange(const std::vector<int>& changedSlots, int chosen);

// What Search and Again say they can do, and why; the window's lights show it.
enum class SearchMark {
    NoSave,        // no saved game is chosen
    EmptySlot,     // the chosen slot holds none
    Ready,         // a search may start
    NothingFound,  // the last search found nothing
    NoFurther,     // Again only: no further item holds the text
};
// What Find Items says.
enum class ListMark { Resting, NoFolder, Unreadable };

// The found thing and everything the line under it says, from one reading.
struct FoundThing {
    SearchMatch match;
    bool recordsReadable = false;  // the save's records parse: the facts are known
    std::optional<Quest> quest;    // the quest that uses its item record
    bool factionsRead = false;
    std::string questPlace;  // where its latest journal entry was made (raw bytes), for its title; empty: none
    // One of the player's own things: where they keep it, said in place of
    // any way to it (it goes where they go).
    std::optional<CarriedPlace> carried;
};

// One reading for Search, Again, a lead to a target or the thing found again.
// Made on the window's thread; ReadSearch may run on any other, as it holds
// nothing of the session.
struct SearchRequest {
    std::optional<std::filesystem::path> folder;
    int slot = -1;
    std::string text;  // the search box's text, UTF-8
    std::int64_t from = 0;
    std::optional<Target> at;  // that very name, rather than the text
    // The chosen save's quests, when a search has read them since the save
    // was last read: they are read once for each reading of the save.
    std::shared_ptr<const SlotQuests> quests;
};
struct SearchAnswer {
    bool opened = false;  // the save was opened: `player` is what it says
    Result<MapPos> player = ReadError{};
    std::optional<FoundThing> found;
    std::shared_ptr<const SlotQuests> quests;  // the quests it was given or read
};
SearchAnswer ReadSearch(const SearchRequest& request);

// The near things of a slot, for Find Items.
struct ListRequest {
    std::optional<std::filesystem::path> folder;
    int slot = -1;
};
struct ListAnswer {
    Result<ListSummary> list = ReadError{};
    ItemRows rows;
    // Every named thing the player keeps, near or not: its own reading.
    std::vector<CarriedThing> carried;
};

ListAnswer ReadList(const ListRequest& request);

// What one operation asks the window to show.
struct SearchShown {
    enum class Kind { Search, LeadTo, Again, FoundAgain, Gone };
    Kind kind = Kind::Search;
    SearchAnswer answer;
    std::string name;                    // FoundAgain, Gone: the thing's name (raw bytes)
    std::optional<std::string> refusal;  // not found: why the text is never searched for
    bool byText = false;                 // Search for the text, not for a name at an offset
    bool tooShort = false;               // byText: the text is shorter than kMinPattern
    bool textChanged = false;            // the search text is now the name led to
    bool back = false;                   // FoundAgain: the thing was gone at the last reading and is back
};

// A chosen save, shown from scratch.
struct SaveShown {
    bool holdsSave = false;
    Result<MapPos> player = ReadError{};
};

// A reading of the saves again, made on the window's thread; ReadReRead may
// run on any other.
struct ReReadRequest {
    std::optional<std::filesystem::path> folder;
    int chosen = -1;
    SlotsRead before;  // what the slots held, and when they were written, at the last reading
    ReReadCause cause = ReReadCause::Asked;
    Shown shown;
    std::optional<Target> target, picked;
    std::string text;
};
struct ReReadAnswer {
    // The chosen save the game is still writing: nothing else was read.
    std::optional<std::string> beingWritten;
    std::vector<SaveSlot> saveSlots;
    SaveTimes times{};
    ReReadOutcome outcome;
    std::optional<Result<MapPos>> player;        // PositionRead, NowEmpty, PositionReRead
    std::optional<ListAnswer> list;              // ListedAgain, ListedAndSearchedAgain
    std::optional<Target> picked;                // with the list: the chosen row among the new rows
    bool foundAgain = false;                     // the shown thing is in the save now, read by `search`
    bool gone = false;                           // ... or is not
    std::optional<SearchRequest> searchRequest;  // a search for the thing found again, or for the text
    std::optional<SearchAnswer> search;
};
ReReadAnswer ReadReRead(const ReReadRequest& request);

// A reading of the saves: what the rule decided and what was read again for it.
struct ReReadShown {
    std::optional<std::string> beingWritten;  // the chosen save is still being written: nothing changed
    ReReadOutcome outcome;
    std::vector<int> written;              // the slots the game wrote since the last reading
    bool cleared = false;                  // a save followed into: nothing of the old one stays
    std::optional<SaveShown> save;         // PositionRead, NowEmpty
    std::optional<Result<MapPos>> player;  // PositionReRead
    std::optional<ListAnswer> list;        // ListedAgain, ListedAndSearchedAgain
    std::optional<SearchShown> search;     // SearchedAgain, ListedAndSearchedAgain
    bool directionsCleared = false;        // PositionReRead, ListedAgain
};

// Where the player of each slot is (PlaceText says it in words: "In a
// dungeon: Castle Wayrest, Wayrest"); nothing where it cannot be told or the
// slot holds no save. Read on any thread.
struct PlacesRequest {
    std::optional<std::filesystem::path> folder;
    SlotsHeld held{};
};
using SlotPlaces = std::array<std::optional<Place>, kSlotCount>;
SlotPlaces ReadSlotPlaces(const PlacesRequest& request);

// The quests of the chosen save, for the quests window.
struct QuestsShown {
    bool saveChosen = false;
    Result<SlotQuests> quests = ReadError{};
};

// The dungeon map of the chosen save, for the map window: the place, the
// blocks and their plans and the marks, all from one opening of the save tree.
struct MapRequest {
    std::optional<std::filesystem::path> folder;
    int slot = -1;
};
struct MapShown {
    bool saveChosen = false;
    Result<DungeonMap> map = ReadError{};  // a map with a `why` is none, and says why
    Result<MapMarks> marks = ReadError{};  // when the map can be drawn
};
MapShown ReadMap(const MapRequest& request);

class GameSession {
public:
    const std::optional<std::filesystem::path>& folder() const { return folder_; }
    const std::vector<SaveSlot>& saveSlots() const { return slots_; }
    const SearchState& state() const { return state_; }
    int chosenSlot() const { return state_.slot; }
    // The search text as the box shows it (UTF-8): a name led to or picked
    // has the game's `%it` said plainly, while Search and Again still look for
    // the name as it is saved.
    std::string searchText() const;
    SearchMark searchMark() const { return searchMark_; }
    SearchMark againMark() const { return againMark_; }
    ListMark listMark() const { return listMark_; }
    // The items near the player are listed, as the last Find Items read them.
    bool listShown() const { return listShown_; }

    // Where the folder dialog starts: the game folder, else the home folder.
    std::filesystem::path folderDialogStart() const;

    // Views `folder` (none: no game) from scratch and chooses its first save.
    std::optional<SaveShown> open(std::optional<std::filesystem::path> folder);

    bool holdsSave(int slot) const;
    bool saveChosen() const { return holdsSave(state_.slot); }
    SlotsHeld slotsHeld() const;
    // When the slot's save tree was written, if it holds a save and that can be told.
    SaveTime savedAt(int slot) const;
    // The first slot holding a save, -1 when none does.
    int firstSave() const;
    // The slots the game wrote between the last two readings.
    const std::vector<int>& writtenAtLastRead() const { return written_; }

    // Chooses `slot` and shows it from scratch; nothing when there is no
    // folder or no such slot, and the choice stays.
    std::optional<SaveShown> choose(int slot);

    // What the player typed: the search starts afresh, and a chosen row no
    // longer stands for the text.
    void setSearchText(std::string utf8);
    // A listed row chosen: its name as saved is the text, and Search leads to it.
    void pick(const Target& row);

    // Find Items for the chosen save; beginList() is its first half, for a
    // reading on another thread: the list on screen is gone once it begins.
    ListRequest listRequest() const { return {folder_, state_.slot}; }
    ListRequest beginList() {
        listShown_ = false;
        return listRequest();
    }
    const ListAnswer& apply(const ListAnswer& answer);
    ListAnswer list();

    // Search: the picked row, else the text from the top.
    SearchRequest searchRequest() const;
    SearchShown search();
    // Again: the text from after the last thing found.
    SearchRequest againRequest() const;
    // Before a search Again finds the first, as Search does: it has nothing
    // to go on after, so it shows no tick yet.
    bool againFindsTheFirst() const;
    SearchShown again();
    // That very thing: a listed row's or a quest's; the text becomes its name.
    SearchShown leadTo(const Target& target);
    // The same in two halves, for a reading on another thread: what the
    // operation changes before the reading and the request to read, then
    // apply() with the answer of ReadSearch.
    SearchRequest beginSearch();
    SearchRequest beginAgain();
    SearchRequest beginLeadTo(const Target& target);
    // The answer to a request made by one of the above, read elsewhere.
    SearchShown apply(SearchShown::Kind kind, const SearchRequest& request, SearchAnswer answer);

    // Reads the slots again and shows again what the re-read rule says; for
    // the chosen save the game saved, nothing while it is still being written.
    ReReadShown reRead(ReReadCause cause);
    // The same in two halves, for a reading on another thread.
    ReReadRequest reReadRequest(ReReadCause cause) const;
    ReReadShown apply(const ReReadRequest& request, ReReadAnswer answer);
    // Why the chosen save cannot be read yet, as one the game is still
    // writing cannot: its name reads but its tree does not, or the tree is
    // cut short. Nothing for a save that reads whole, and for an empty slot.
    std::optional<std::string> chosenSaveBeingWritten() const;

    // Where the player of each save is, for ReadSlotPlaces.
    PlacesRequest placesRequest() const { return {folder_, slotsHeld()}; }

    // The thing that was gone at the last reading, looked for at each
    // reading after, until another is searched for.
    const std::optional<Target>& lost() const { return lost_; }

    // The quests of the chosen save, with the player's position, from one reading.
    // Read once for each reading of the save, as a search reads them too.
    QuestsShown quests();

    // The dungeon map of the chosen save; mapRequest() for a reading on another thread.
    MapRequest mapRequest() const { return {folder_, saveChosen() ? state_.slot : -1}; }
    MapShown map() const { return ReadMap(mapRequest()); }
    // The thing the map marks as shown: the one found or led to, else the
    // row picked, else the last one found (marked so); none after a new save.
    std::optional<ShownThing> shownOnMap() const;

    // The thing led to, and the row chosen, kept while the search box holds
    // its name, so that Search leads back to it rather than to the first
    // text of its name.
    const std::optional<Target>& target() const { return target_; }
    const std::optional<Target>& picked() const { return picked_; }

private:
    void readSlots();
    SaveShown showSave(int slot);
    SaveShown showSave(int slot, Result<MapPos> player);
    void clearShown();

    std::optional<Target> target_;
    std::optional<Target> picked_;
    std::optional<ShownThing> lastFound_;
    std::optional<Target> lost_;
    // The chosen save's quests as a search last read them; let go whenever
    // the save is read anew.
    std::shared_ptr<const SlotQuests> quests_;
    std::optional<std::filesystem::path> folder_;
    std::vector<SaveSlot> slots_;
    SaveTimes times_{};
    std::vector<int> written_;
    SearchState state_;
    std::string text_;
    bool listShown_ = false;
    SearchMark searchMark_ = SearchMark::NoSave;
    SearchMark againMark_ = SearchMark::NoSave;
    ListMark listMark_ = ListMark::NoFolder;
};

}  // namespace tarnholt
