// The game being viewed and its re-read rule.
#include "app/session/gamesession.h"

#include <system_error>

namespace tarnholt {

std::vector<int> SlotsWritten(const SlotsRead& before, const SlotsRead& after) {
    std::vector<int> written;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!after.held[slot]) continue;
        const SaveTime& now = after.times[slot];
        // A save that was not there is new even when its time cannot be told.
        if (!before.held[slot] || (now && (!before.times[slot] || *now > *before.times[slot])))
            written.push_back(slot);
    }
    return written;
}

int NewestSaveWritten(const SlotsRead& before, const SlotsRead& after) {
    int newest = -1;
    for (const int slot : SlotsWritten(before, after)) {
        const SaveTime& now = after.times[slot];
        if (newest < 0 || (now && (!after.times[newest] || *now > *after.times[newest]))) newest = slot;
    }
    return newest;
}

ReReadOutcome DecideReRead(int chosen, const SlotsRead& before, const SlotsRead& after, bool chosenChanged,
                           bool followNewSave, Shown shown) {
    const auto holds = [](const SlotsHeld& held, int slot) { return IsSlot(slot) && held[slot]; };
    if (!IsSlot(chosen)) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (after.held[slot]) return {slot, Refresh::PositionRead};
        return {chosen, Refresh::Untouched};
    }
    bool heldSave = holds(before.held, chosen);
    bool followed = false;
    if (followNewSave) {
        const int newest = NewestSaveWritten(before, after);
        if (newest >= 0 && newest != chosen) {
            // What was shown of the old save is shown again of the new one;
            // with nothing shown, the new one is shown from scratch.
            heldSave = shown.list || shown.search;
            chosen = newest;
            chosenChanged = true;
            followed = true;
        }
    }
    const auto outcome = [&](Refresh refresh) { return ReReadOutcome{chosen, refresh, followed}; };
    const bool holdsNow = holds(after.held, chosen);
    if (!chosenChanged && heldSave == holdsNow) return outcome(Refresh::Untouched);
    if (!holdsNow) return outcome(heldSave ? Refresh::NowEmpty : Refresh::Untouched);
    if (!heldSave) return outcome(Refresh::PositionRead);
    // A list on screen belongs to the position it was scanned around, so it
    // is listed anew with it.
    if (shown.search) return outcome(shown.list ? Refresh::ListedAndSearchedAgain : Refresh::SearchedAgain);
    return outcome(shown.list ? Refresh::ListedAgain : Refresh::PositionReRead);
}

std::optional<Target> FindTargetAgain(const Target& before, std::span<const TargetCandidate> now) {
    if (before.recordId)
        for (const TargetCandidate& c : now)
            if (c.recordId == before.recordId && c.name == before.name) return c;
    for (const TargetCandidate& c : now)
        if (c.name == before.name && c.pos == before.pos) return c;
    return std::nullopt;
}

void GameView::open(std::optional<std::filesystem::path> folder) {
    folder_ = std::move(folder);
    state_ = {};
    target_.reset();
    picked_.reset();
    written_.clear();
    readSlots();
}

void GameView::readSlots() {
    slots_.clear();
    times_ = {};
    if (!folder_) return;
    slots_ = ReadSaveSlots(*folder_);
    // Only the file's time is asked for: the tree itself is not opened.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!holdsSave(slot)) continue;
        std::error_code error;
        const auto written =
            std::filesystem::last_write_time(ResolveSlotPath(*folder_, SlotPathText(kSaveTreeFile, slot)), error);
        if (!error)
            times_[slot] = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                std::chrono::file_clock::to_sys(written));
    }
}

SaveTime GameView::savedAt(int slot) const { return IsSlot(slot) ? times_[slot] : std::nullopt; }

bool GameView::holdsSave(int slot) const {
    return folder_ && IsSlot(slot) && static_cast<std::size_t>(slot) < slots_.size() && slots_[slot].name.ok();
}

SlotsHeld GameView::slotsHeld() const {
    SlotsHeld held{};
    for (int slot = 0; slot < kSlotCount; ++slot) held[slot] = holdsSave(slot);
    return held;
}

int GameView::firstSave() const {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (holdsSave(slot)) return slot;
    return -1;
}

bool GameView::choose(int slot) {
    if (!folder_ || !IsSlot(slot)) return false;
    state_.slot = slot;
    state_.searchPos = 0;
    target_.reset();
    picked_.reset();
    return true;
}

ReReadOutcome GameView::reRead(bool chosenChanged, bool followNewSave, Shown shown) {
    const SlotsRead before{slotsHeld(), times_};
    readSlots();
    written_.clear();
    if (!folder_) return {state_.slot, Refresh::Untouched};
    const SlotsRead after{slotsHeld(), times_};
    written_ = SlotsWritten(before, after);
    const ReReadOutcome outcome = DecideReRead(state_.slot, before, after, chosenChanged, followNewSave, shown);
    state_.slot = outcome.slot;
    // A save shown from scratch is searched from its start; a row chosen in
    // another save names a place in that save's file only.
    if (outcome.refresh == Refresh::PositionRead || outcome.refresh == Refresh::NowEmpty) {
        state_.searchPos = 0;
        target_.reset();
        picked_.reset();
    }
    if (outcome.followed) picked_.reset();
    return outcome;
}

void GameView::restartSearch() {
    state_.searchPos = 0;
    state_.itemShown = false;
}

void GameView::found(const MapPos& item, std::int64_t nextSearchPos) {
    state_.item = item;
    state_.searchPos = nextSearchPos;
}

void GameView::clearItem() {
    state_.item = {};
    state_.itemShown = false;
}

}  // namespace tarnholt
