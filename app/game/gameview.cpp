// The game being viewed and its re-read rule.
#include "app/game/gameview.h"

namespace tarnholt {

ReReadOutcome DecideReRead(int chosen, const SlotsHeld& before, const SlotsHeld& after, bool chosenChanged,
                           bool followNewSave, Shown shown) {
    const auto holds = [](const SlotsHeld& held, int slot) { return IsSlot(slot) && held[slot]; };
    // With no valid choice, the lowest slot that holds a save is taken as if newly opened.
    if (!IsSlot(chosen)) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (after[slot]) return {slot, Refresh::PositionRead};
        return {chosen, Refresh::Untouched};
    }
    // Taken before chosen may move below, so it tells of the slot the player had. If slot 1 was
    // empty and slot 3 has just been filled, following moves to 3 with heldSave false, and the
    // result is PositionRead.
    const bool heldSave = holds(before, chosen);
    if (followNewSave && !holds(after, chosen)) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // Only a slot that was empty before counts as new; of several, the lowest wins.
            if (!after[slot] || before[slot]) continue;
            chosen = slot;
            chosenChanged = true;
            break;
        }
    }
    const bool holdsNow = holds(after, chosen);
    // A slot that gained or lost its save is a change even when chosenChanged is false.
    if (!chosenChanged && heldSave == holdsNow) return {chosen, Refresh::Untouched};
    if (!holdsNow) return {chosen, heldSave ? Refresh::NowEmpty : Refresh::Untouched};
    if (!heldSave) return {chosen, Refresh::PositionRead};
    // A list on screen belongs to the position it was scanned around, so it
    // is listed anew with it.
    if (shown.search) return {chosen, shown.list ? Refresh::ListedAndSearchedAgain : Refresh::SearchedAgain};
    return {chosen, shown.list ? Refresh::ListedAgain : Refresh::PositionReRead};
}

// The name must match in both passes. A matching recordId wins first, even if the thing has moved;
// failing that, the position must be the same, so a moved thing without a usable recordId is not
// found.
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
    readSlots();
}

void GameView::readSlots() {
    slots_.clear();
    if (folder_) slots_ = ReadSaveSlots(*folder_);
}

// IsSlot must precede the cast and the indexing, and the size check covers a slot list that is
// empty or shorter than kSlotCount.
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

// An empty slot may be chosen too. A refusal changes nothing; otherwise the search position,
// target and pick of the former slot are dropped.
bool GameView::choose(int slot) {
    if (!folder_ || !IsSlot(slot)) return false;
    state_.slot = slot;
    state_.searchPos = 0;
    target_.reset();
    picked_.reset();
    return true;
}

Refresh GameView::reRead(bool chosenChanged, bool followNewSave, Shown shown) {
    // Must be taken before readSlots, which overwrites the slots that it is computed from.
    const SlotsHeld before = slotsHeld();
    readSlots();
    if (!folder_) return Refresh::Untouched;
    const ReReadOutcome outcome = DecideReRead(state_.slot, before, slotsHeld(), chosenChanged, followNewSave, shown);
    // May differ from the slot chosen before, when a new save was followed or none had been
    // chosen.
    state_.slot = outcome.slot;
    // A save shown from scratch is searched from its start.
    if (outcome.refresh == Refresh::PositionRead || outcome.refresh == Refresh::NowEmpty) {
        state_.searchPos = 0;
        target_.reset();
    picked_.reset();
    }
    return outcome.refresh;
}

// The item's position is kept and only marked as not shown; clearItem drops both.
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
