#pragma once

// The game being viewed: its folder, its six slots, the chosen one and the
// search in it, and the rule that says what a fresh reading of the saves
// changes. Free of Qt, so that the rule is tested as a table; the window
// shows what this says.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "savegame/mappos.h"
#include "savegame/savenames.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

// What the window remembers between two clicks.
struct SearchState {
    int slot = -1;               // the chosen save, 0 to 5 and its row in the save list; -1 before any
    std::int64_t searchPos = 0;  // where the next "Again" starts in the save tree
    MapPos player;
    MapPos item;                 // the position of the last item record read
    bool itemShown = false;      // a found item and its directions are on screen
};

// The one thing the window leads to: the row the player chose, or what the
// last Search or Again found. Its name is where it is in the file, so that
// two things of one name are never taken for each other.
struct Target {
    std::string name;                       // raw code-page bytes
    std::int64_t nameOffset = 0;            // of the name's first byte
    std::optional<std::uint32_t> recordId;  // the record that holds the name, if any
    MapPos pos;                             // the position stored before the name
    friend bool operator==(const Target&, const Target&) = default;
};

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

class GameView {
public:
    const std::optional<std::filesystem::path>& folder() const { return folder_; }
    const std::vector<SaveSlot>& saveSlots() const { return slots_; }
    const SearchState& state() const { return state_; }
    int chosenSlot() const { return state_.slot; }

    // Views `folder` (none: no game) from scratch: its slots read, nothing chosen.
    void open(std::optional<std::filesystem::path> folder);
    // Reads the six slots' names again.
    void readSlots();

    bool holdsSave(int slot) const;
    bool saveChosen() const { return holdsSave(state_.slot); }
    SlotsHeld slotsHeld() const;
    // When the slot's save tree was written, if it holds a save and that can be told.
    SaveTime savedAt(int slot) const;
    // The first slot holding a save, -1 when none does.
    int firstSave() const;

    // Chooses `slot`, and starts its search afresh; false when there is no
    // folder or no such slot, and the choice stays.
    bool choose(int slot);

    // Reads the slots again and applies the re-read rule to the choice.
    ReReadOutcome reRead(bool chosenChanged, bool followNewSave, Shown shown);
    // The slots the game wrote between the last two readings.
    const std::vector<int>& writtenAtLastRead() const { return written_; }

    // The search: started afresh, an item found and where the next one is
    // looked for, and what is known of the player and the item.
    void restartSearch();
    void found(const MapPos& item, std::int64_t nextSearchPos);
    void setItemShown(bool shown) { state_.itemShown = shown; }
    void setPlayer(const std::optional<MapPos>& player) { state_.player = player.value_or(MapPos{}); }
    void setItem(const MapPos& item) { state_.item = item; }
    void clearItem();

    // What the window leads to; a row chosen waits here for Search, Enter or
    // a double-click. Dropped with the search text it came with.
    const std::optional<Target>& target() const { return target_; }
    void setTarget(std::optional<Target> target) { target_ = std::move(target); }
    // The row the player chose, kept while the search box holds its name, so
    // that Search leads back to it rather than to the first text of its name.
    const std::optional<Target>& picked() const { return picked_; }
    void setPicked(std::optional<Target> picked) { picked_ = std::move(picked); }

private:
    std::optional<Target> target_;
    std::optional<Target> picked_;
    std::optional<std::filesystem::path> folder_;
    std::vector<SaveSlot> slots_;
    SaveTimes times_{};
    std::vector<int> written_;
    SearchState state_;
};

}  // namespace tarnholt
