// The game being viewed: the re-read rule, the readings each operation needs, and what they change.
#include "app/session/gamesession.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "gamedata/place.h"
#include "savegame/cp1252.h"
#include "savegame/factions.h"
#include "savegame/folderpath.h"
#include "savegame/gamefolder.h"
#include "savegame/journal.h"
#include "savegame/records.h"
#include "savegame/savetree.h"
#include "savegame/searchtext.h"

namespace tarnholt {

// A slot counts as written when its save is new there, or when its file time is later than before.
// From 10:00 to 10:05 counts; an equal or earlier time doesn't, nor does a save held before whose
// time can't be told now. Emptied slots are left out.
std::vector<int> SlotsWritten(const SlotsRead& before, const SlotsRead& after) {
    std::vector<int> written;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!after.held[slot]) continue;
        const SaveTime& now = after.times[slot];
        // A save that was not there is new even when its time cannot be told.
        if (!before.held[slot] || (now && (!before.times[slot] || *now > *before.times[slot]))) written.push_back(slot);
    }
    return written;
}

int NewestSaveWritten(const SlotsRead& before, const SlotsRead& after) {
    int newest = -1;
    for (const int slot : SlotsWritten(before, after)) {
        const SaveTime& now = after.times[slot];
        // A known time beats an unknown one, and only a strictly later time replaces the choice:
        // with slots 1 and 4 both at 10:05, slot 1 stays. The first written slot is taken even
        // without a time, so -1 comes back only when nothing was written.
        if (newest < 0 || (now && (!after.times[newest] || *now > *after.times[newest]))) newest = slot;
    }
    return newest;
}

// Works on the two readings alone and opens no file; ReadReRead() does the reading that the
// outcome calls for.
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
        // Say slot 0 is on screen with a list and the game writes slot 3: the choice moves to 3,
        // heldSave becomes true and the outcome is ListedAgain. With neither list nor search
        // shown, heldSave is false and it is PositionRead. When the newest save is the chosen one,
        // nothing is followed and chosenChanged decides.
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
    // Each test relies on the ones before it. A save that came or went counts as a change even if
    // chosenChanged is false; an empty slot that stays empty is left untouched even if it is true.
    if (!chosenChanged && heldSave == holdsNow) return outcome(Refresh::Untouched);
    if (!holdsNow) return outcome(heldSave ? Refresh::NowEmpty : Refresh::Untouched);
    if (!heldSave) return outcome(Refresh::PositionRead);
    // A list on screen belongs to the position it was scanned around, so it
    // is listed anew with it.
    if (shown.search) return outcome(shown.list ? Refresh::ListedAndSearchedAgain : Refresh::SearchedAgain);
    return outcome(shown.list ? Refresh::ListedAgain : Refresh::PositionReRead);
}

// The id alone isn't enough: the name must match too before a record is taken for the same thing.
// If that fails, or no id is known, name and position together decide, so a thing without an id
// that has moved is not found again. The candidate returned carries the offset of the new reading,
// which the search needs.
std::optional<Target> FindTargetAgain(const Target& before, std::span<const TargetCandidate> now) {
    if (before.recordId)
        for (const TargetCandidate& c : now)
            if (c.recordId == before.recordId && c.name == before.name) return c;
    for (const TargetCandidate& c : now)
        if (c.name == before.name && c.pos == before.pos) return c;
    return std::nullopt;
}

ReReadCause CauseOfChange(const std::vector<int>& changedSlots, int chosen) {
    // An empty list names no slot in particular and is taken as a change of the chosen save, so
    // the save on screen is read again rather than left stale.
    const bool chosenChanged =
        changedSlots.empty() || std::find(changedSlots.begin(), changedSlots.end(), chosen) != changedSlots.end();
    return chosenChanged ? ReReadCause::ChosenSaved : ReReadCause::OtherSaved;
}

Target TargetOf(const ItemRow& row) {
    return {std::string(row.name), row.offset, row.hasFacts ? std::optional(row.recordId) : std::nullopt, row.pos};
}

namespace {

std::size_t Utf8Characters(std::string_view utf8) {
    // Counts every byte that isn't a UTF-8 continuation byte (binary 10xxxxxx): "café" is 5 bytes,
    // of which the last, A9, is skipped, giving 4.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

Target TargetOf(const SearchMatch& m) {
    return {m.match.name, m.match.nameStart, m.facts ? std::optional(m.facts->id) : std::nullopt, m.match.pos};
}

// The quest using the found name's item record. The quests are read in a
// reading of their own, closed before the answer is shown, once for each
// reading of the save: the request brings them when a search read them.
void AddQuest(FoundThing& found, const RecordIndex& records, const SearchRequest& request, SearchAnswer& answer) {
    const Record* record = records.AtNameOffset(found.match.match.nameStart);
    if (!record || record->type != record_type::kItem) return;
    std::shared_ptr<const SlotQuests> read = request.quests;
    if (!read) {
        auto quests = ReadSlotQuests(*request.folder, request.slot);
        if (!quests) return;
        read = std::make_shared<const SlotQuests>(std::move(*quests));
    }
    // Handed back even when no quest uses the item, so that the session can keep them and send
    // them with its next request.
    answer.quests = read;
    if (const Quest* quest = QuestUsing(read->quests, *record)) {
        found.quest = *quest;
        found.factionsRead = read->quests.factionsRead;
        if (const Logbook* logbook = read->quests.logbook ? &*read->quests.logbook : nullptr)
            if (const LogbookSlot* slot = logbook->ForQuest(quest->data.id)) found.questPlace = slot->place;
    }
}

}  // namespace

// The player's position, the thing and its facts come from one opening of
// the save tree, so that the directions never compare two different saves.
SearchAnswer ReadSearch(const SearchRequest& request) {
    SearchAnswer answer;
    const auto pattern = SearchTextFromUtf8(request.text);
    // A search that cannot run counts as failed, never as the last one again.
    if ((!request.at && !pattern) || !request.folder || !IsSlot(request.slot)) return answer;
    auto save = SaveSearch::Open(*request.folder, request.slot);
    // Set before the result is known: it means that the save was tried. apply() then replaces the
    // player's position, by an empty one if opening failed, while a request refused above leaves
    // the position as it was.
    answer.opened = true;
    if (!save) {
        answer.player = save.error();
        return answer;
    }
    answer.player = save->player();
    if (!answer.player) return answer;
    const std::optional<Target>& at = request.at;
    // Three ways to look: by text onward from request.from, by offset alone when the target has no
    // name, or by name and offset together. The pattern is read only in the first, where the check
    // above has made sure of it.
    auto found = !at                ? save->Find(*pattern, request.from)
                 : at->name.empty() ? save->FindAt(at->nameOffset)
                                    : save->FindAt(at->name, at->nameOffset);
    if (!found || !*found) return answer;
    FoundThing thing;
    thing.match = std::move(**found);
    if (const auto& records = save->Records(); records) {
        thing.recordsReadable = true;
        AddQuest(thing, *records, request, answer);
    }
    thing.carried = CarriedPlaceOf(thing.match.facts);
    answer.found = std::move(thing);
    return answer;
}

ListAnswer ReadList(const ListRequest& request) {
    ListAnswer answer;
    if (!request.folder || !IsSlot(request.slot)) return answer;
    answer.list = ListNearItems(
        *request.folder, request.slot, [&](const ListedItem& row) { answer.rows.add(row); },
        [&](const MapPos& player) { answer.rows.setPlayer(player); });
    // What the player keeps goes with them, wherever the list was measured.
    if (answer.list && answer.list->hasRecords())
        if (auto tree = OpenSaveTree(*request.folder, request.slot))
            if (auto carried = ListCarried(*tree)) answer.carried = std::move(carried->things);
    return answer;
}

std::optional<std::filesystem::path> GameFolderFrom(const std::filesystem::path& chosen) {
    return ResolveChosenFolder(CleanFolderPath(chosen));
}

std::filesystem::path GameSession::folderDialogStart() const { return folder_ ? *folder_ : HomeFolder(); }

std::optional<SaveShown> GameSession::open(std::optional<std::filesystem::path> folder) {
    // The folder is set before readSlots() and firstSave(), which both go by folder_. With no save
    // in any slot firstSave() gives -1, choose() refuses it and nothing is returned, so the marks
    // set here stay.
    folder_ = std::move(folder);
    state_ = {};
    quests_.reset();
    target_.reset();
    picked_.reset();
    written_.clear();
    listShown_ = false;
    searchMark_ = againMark_ = SearchMark::NoSave;
    listMark_ = folder_ ? ListMark::Resting : ListMark::NoFolder;
    readSlots();
    return choose(firstSave());
}

namespace {

struct SlotsAndTimes {
    std::vector<SaveSlot> slots;
    SaveTimes times{};
};

bool Holds(const std::vector<SaveSlot>& slots, int slot) {
    return IsSlot(slot) && static_cast<std::size_t>(slot) < slots.size() && slots[slot].name.ok();
}

SlotsHeld HeldOf(const std::vector<SaveSlot>& slots) {
    SlotsHeld held{};
    for (int slot = 0; slot < kSlotCount; ++slot) held[slot] = Holds(slots, slot);
    return held;
}

SlotsAndTimes ReadSlotsAndTimes(const std::optional<std::filesystem::path>& folder) {
    SlotsAndTimes read;
    if (!folder) return read;
    read.slots = ReadSaveSlots(*folder);
    // Only the file's time is asked for: the tree itself is not opened.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!Holds(read.slots, slot)) continue;
        // With an error code a missing or locked file gives an error here instead of an exception;
        // its time stays empty, which SlotsWritten() takes as not known.
        std::error_code error;
        const auto written =
            std::filesystem::last_write_time(ResolveSlotPath(*folder, SlotPathText(kSaveTreeFile, slot)), error);
        if (!error)
            read.times[slot] = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                std::chrono::file_clock::to_sys(written));
    }
    return read;
}

std::optional<std::string> WhyBeingWritten(const std::filesystem::path& folder, int slot) {
    // The slot must be a real one: it is used as an index unchecked.
    const bool named = ReadSaveSlots(folder)[static_cast<std::size_t>(slot)].name.ok();
    // A tree that can't be opened is reported only when the slot's name was readable and the error
    // may pass; an empty slot or a lasting error gives nothing, so nobody waits on it.
    auto tree = OpenSaveTree(folder, slot);
    // A tree that is no regular file stays so: that is shown, not waited on.
    if (!tree) return named && !tree.error().lasting ? std::optional(tree.error().reason) : std::nullopt;
    return WhyNotWhole(*tree);
}

// The thing shown before a save, among the names of the save now.
std::optional<Target> TargetNow(const std::filesystem::path& folder, int slot, const Target& before) {
    // The record with the old id goes in first, then each place where the name is found, each
    // search going on from the last one's searchPos. If the save can't be opened the list stays
    // empty and the thing counts as gone.
    std::vector<TargetCandidate> now;
    if (auto save = SaveSearch::Open(folder, slot)) {
        if (const auto& records = save->Records(); records && before.recordId)
            if (const Record* r = records->ById(*before.recordId); r && r->hasName())
                now.push_back({std::string(r->name()), r->nameOffset(), r->id, r->pos});
        for (std::int64_t from = 0;;) {
            const auto found = save->Find(before.name, from);
            if (!found || !*found) break;
            now.push_back(TargetOf(**found));
            from = (*found)->match.searchPos;
        }
    }
    return FindTargetAgain(before, now);
}

// The row chosen before a save, among the rows listed anew; itself when it is not among them.
std::optional<Target> PickedNow(const std::optional<Target>& picked, const ItemRows& rows) {
    if (!picked) return picked;
    std::vector<TargetCandidate> now;
    for (const ItemRow row : rows)
        if (row.name == picked->name) now.push_back(TargetOf(row));
    // Not among the new rows: Search still looks for it where it was, and
    // says it is not found there rather than leading to another thing.
    if (auto again = FindTargetAgain(*picked, now)) return again;
    return picked;
}

}  // namespace

void GameSession::readSlots() {
    SlotsAndTimes read = ReadSlotsAndTimes(folder_);
    slots_ = std::move(read.slots);
    times_ = read.times;
}

SaveTime GameSession::savedAt(int slot) const { return IsSlot(slot) ? times_[slot] : std::nullopt; }

bool GameSession::holdsSave(int slot) const {
    return folder_ && IsSlot(slot) && static_cast<std::size_t>(slot) < slots_.size() && slots_[slot].name.ok();
}

SlotsHeld GameSession::slotsHeld() const {
    SlotsHeld held{};
    for (int slot = 0; slot < kSlotCount; ++slot) held[slot] = holdsSave(slot);
    return held;
}

int GameSession::firstSave() const {
    // The lowest-numbered save, not the newest.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (holdsSave(slot)) return slot;
    return -1;
}

std::optional<SaveShown> GameSession::choose(int slot) {
    if (!folder_ || !IsSlot(slot)) return std::nullopt;
    // An empty slot can be chosen as well, and is then shown as empty. Quests, target and picked
    // row belong to the save left behind and are dropped before the new one is shown; the search
    // text stays for use in it.
    state_.slot = slot;
    state_.searchPos = 0;
    quests_.reset();
    target_.reset();
    picked_.reset();
    return showSave(slot);
}

// target_, picked_ and the search position are left alone: after following a new save, apply()
// clears the screen with this and still needs target_ to find the thing there.
void GameSession::clearShown() {
    lastFound_.reset();
    lost_.reset();
    state_.item = {};
    state_.itemShown = false;
    listShown_ = false;
}

SaveShown GameSession::showSave(int slot) {
    return showSave(slot, holdsSave(slot) ? ReadPlayerPos(*folder_, slot) : Result<MapPos>(ReadError{}));
}

// Takes a position already read, so that a re-read can show what ReadReRead() brought without
// opening the save again. For an empty slot the position is passed over and the marks say why no
// search can run.
SaveShown GameSession::showSave(int slot, Result<MapPos> player) {
    clearShown();
    SaveShown shown;
    shown.holdsSave = holdsSave(slot);
    if (shown.holdsSave) {
        searchMark_ = againMark_ = SearchMark::Ready;
        shown.player = std::move(player);
    } else {
        searchMark_ = againMark_ = SearchMark::EmptySlot;
    }
    state_.player = shown.player ? *shown.player : MapPos{};
    return shown;
}

// New text means a search from the start: the position goes back to 0 and the picked row is
// forgotten, or Search would still lead to that row instead of looking for the text.
void GameSession::setSearchText(std::string utf8) {
    text_ = std::move(utf8);
    lost_.reset();
    state_.searchPos = 0;
    state_.itemShown = false;
    picked_.reset();
    // Without a save to search in, the marks keep saying why.
    if (saveChosen()) searchMark_ = againMark_ = SearchMark::Ready;
}

void GameSession::pick(const Target& row) {
    // The box shows the name as the table does; Again looks for it as saved.
    setSearchText(Cp1252ToUtf8(row.name));
    // After setSearchText(), which clears picked_; the other way round the row would be lost.
    picked_ = row;
}

std::string GameSession::searchText() const { return WithoutItMacro(text_); }

const ListAnswer& GameSession::apply(const ListAnswer& answer) {
    // Taken back first, so that a list that fails isn't counted as on screen. An empty one isn't
    // either, and a re-read then has no list to make again. On failure the player's position and
    // item are kept.
    listShown_ = false;
    if (!answer.list) {
        listMark_ = folder_ ? ListMark::Unreadable : ListMark::NoFolder;
        return answer;
    }
    // The list is what lies near this position, so it is shown with it.
    state_.player = answer.list->scan.player;
    if (answer.list->scan.lastJudged) state_.item = *answer.list->scan.lastJudged;
    listShown_ = !answer.rows.empty();
    listMark_ = ListMark::Resting;
    return answer;
}

ListAnswer GameSession::list() {
    ListAnswer answer = ReadList(listRequest());
    apply(answer);
    return answer;
}

SearchRequest GameSession::searchRequest() const { return {folder_, state_.slot, text_, 0, picked_, quests_}; }

bool GameSession::againFindsTheFirst() const {
    return againMark() == SearchMark::Ready && !state_.itemShown && state_.searchPos == 0;
}

// No target is sent, even with a row picked: Again looks for the text, from the searchPos of the
// last match.
SearchRequest GameSession::againRequest() const { return {folder_, state_.slot, text_, state_.searchPos, {}, quests_}; }

SearchShown GameSession::apply(SearchShown::Kind kind, const SearchRequest& request, SearchAnswer answer) {
    using Kind = SearchShown::Kind;
    SearchShown shown;
    shown.kind = kind;
    shown.answer = std::move(answer);
    const SearchAnswer& a = shown.answer;
    // Quests are kept only if the slot is still the one asked about, as another may have been
    // chosen before the answer came.
    if (a.quests && request.slot == state_.slot) quests_ = a.quests;
    if (a.opened) state_.player = a.player ? *a.player : MapPos{};
    if (a.found) {
        const SearchMatch& m = a.found->match;
        state_.item = m.directionsTo;
        state_.searchPos = m.match.searchPos;
        state_.itemShown = true;
        target_ = TargetOf(m);
        lastFound_ = ShownThing{m.match.name, std::string(m.kind), m.match.pos, false};
        // The box shows the name led to, and Search leads there again.
        if (kind == Kind::LeadTo || (kind == Kind::Search && request.at)) {
            text_ = Cp1252ToUtf8(m.match.name);
            shown.textChanged = true;
            picked_ = Target{m.match.name, m.match.nameStart, {}, m.match.pos};
        }
        // Again tells nothing of what Search would find, so its mark alone is changed; a find by
        // the other kinds makes both ready.
        if (kind == Kind::Again)
            againMark_ = SearchMark::Ready;
        else
            searchMark_ = againMark_ = SearchMark::Ready;
        return shown;
    }
    if (kind == Kind::Again) {
        againMark_ = SearchMark::NoFurther;
        return shown;
    }
    searchMark_ = againMark_ = SearchMark::NothingFound;
    // A text refused outright says why, as a search would never find it.
    shown.refusal = SearchTextRefusal(request.text);
    shown.byText = kind == Kind::Search && !request.at;
    if (shown.byText) shown.tooShort = Utf8Characters(request.text) < kMinPattern;
    return shown;
}

SearchRequest GameSession::beginSearch() {
    lost_.reset();
    // Cleared before the reading, so a search that fails leaves nothing marked as shown.
    // beginAgain() does the same but keeps searchPos, or it would find the first match over again.
    state_.searchPos = 0;
    state_.itemShown = false;
    return searchRequest();
}

SearchRequest GameSession::beginAgain() {
    lost_.reset();
    state_.itemShown = false;
    return againRequest();
}

SearchRequest GameSession::beginLeadTo(const Target& target) {
    lost_.reset();
    state_.searchPos = 0;
    state_.itemShown = false;
    return {folder_, state_.slot, text_, 0, target, quests_};
}

SearchShown GameSession::search() {
    // Begin, read, apply, in that order: the reading uses only the request, so a caller can also
    // run it apart from the session and hand the answer to apply() later.
    const SearchRequest request = beginSearch();
    return apply(SearchShown::Kind::Search, request, ReadSearch(request));
}

SearchShown GameSession::again() {
    const SearchRequest request = beginAgain();
    return apply(SearchShown::Kind::Again, request, ReadSearch(request));
}

SearchShown GameSession::leadTo(const Target& target) {
    const SearchRequest request = beginLeadTo(target);
    return apply(SearchShown::Kind::LeadTo, request, ReadSearch(request));
}

// Takes down the state before the reading, as the comparison needs the old slots and times;
// apply() gets the same request back to tell which slots were written.
ReReadRequest GameSession::reReadRequest(ReReadCause cause) const {
    // A thing gone at the last reading is looked for again, so that it is
    // found when it comes back.
    return {folder_,
            state_.slot,
            {slotsHeld(), times_},
            cause,
            {listShown_, state_.itemShown || lost_.has_value()},
            target_ ? target_ : lost_,
            picked_,
            text_};
}

ReReadAnswer ReadReRead(const ReReadRequest& request) {
    ReReadAnswer answer;
    const int chosen = request.chosen;
    // The save on screen is read whole or not at all.
    if (request.folder && request.cause == ReReadCause::ChosenSaved && IsSlot(chosen) && request.before.held[chosen])
        if ((answer.beingWritten = WhyBeingWritten(*request.folder, chosen))) return answer;
    SlotsAndTimes slots = ReadSlotsAndTimes(request.folder);
    answer.saveSlots = std::move(slots.slots);
    answer.times = slots.times;
    if (!request.folder) {
        answer.outcome = {chosen, Refresh::Untouched};
        return answer;
    }
    const std::filesystem::path& folder = *request.folder;
    const SlotsRead after{HeldOf(answer.saveSlots), answer.times};
    // A change of another slot leaves the chosen save alone, and a re-read that was asked for
    // doesn't follow a new save. With slot 0 chosen and slot 3 just saved, the cause is
    // OtherSaved: slot 0 isn't taken as changed, yet slot 3 is followed.
    answer.outcome = DecideReRead(chosen, request.before, after, request.cause != ReReadCause::OtherSaved,
                                  request.cause != ReReadCause::Asked, request.shown);
    const ReReadOutcome& outcome = answer.outcome;
    std::optional<Target> target = request.target;
    std::optional<Target> picked = request.picked;
    // The same resets as in apply(), which must keep step with these: what is read here has to fit
    // what the session then holds.
    if (outcome.refresh == Refresh::PositionRead || outcome.refresh == Refresh::NowEmpty) {
        target.reset();
        picked.reset();
    }
    if (outcome.followed) picked.reset();
    const int slot = outcome.slot;
    const auto findAgain = [&] {
        // No quests are sent along in either request, so the search reads those of the save as it
        // is now instead of matching it with old ones.
        if (!target) {
            answer.searchRequest = SearchRequest{request.folder, slot, request.text, 0, picked, {}};
        } else if (const auto again = TargetNow(folder, slot, *target)) {
            answer.foundAgain = true;
            answer.searchRequest = SearchRequest{request.folder, slot, request.text, 0, *again, {}};
        } else {
            // Ends without a searchRequest or search, so apply() has to look at `gone` before it
            // touches either.
            answer.gone = true;
            return;
        }
        answer.search = ReadSearch(*answer.searchRequest);
    };
    switch (outcome.refresh) {
    case Refresh::Untouched: break;
    case Refresh::PositionRead:
    case Refresh::NowEmpty:
    case Refresh::PositionReRead:
        if (Holds(answer.saveSlots, slot)) answer.player = ReadPlayerPos(folder, slot);
        break;
    case Refresh::ListedAgain:
    case Refresh::ListedAndSearchedAgain:
        answer.list = ReadList({request.folder, slot});
        // Before findAgain(), which sees this `picked` by reference and so gets the row's offset
        // in the new list.
        picked = PickedNow(picked, answer.list->rows);
        answer.picked = picked;
        if (outcome.refresh == Refresh::ListedAndSearchedAgain) findAgain();
        break;
    case Refresh::SearchedAgain: findAgain(); break;
    }
    return answer;
}

ReReadShown GameSession::apply(const ReReadRequest& request, ReReadAnswer answer) {
    ReReadShown read;
    // Leaves the session wholly as it was, old times included, so the next re-read still sees the
    // save as changed.
    if (answer.beingWritten) {
        read.beingWritten = std::move(answer.beingWritten);
        read.outcome = {state_.slot, Refresh::Untouched};
        return read;
    }
    slots_ = std::move(answer.saveSlots);
    times_ = answer.times;
    written_.clear();
    quests_.reset();
    read.outcome = answer.outcome;
    if (!folder_) return read;
    // After slots_ and times_ are replaced, since slotsHeld() goes by them.
    written_ = SlotsWritten(request.before, {slotsHeld(), times_});
    read.written = written_;
    const ReReadOutcome& outcome = read.outcome;
    state_.slot = outcome.slot;
    // A save shown from scratch is searched from its start; a row chosen in
    // another save names a place in that save's file only.
    if (outcome.refresh == Refresh::PositionRead || outcome.refresh == Refresh::NowEmpty) {
        state_.searchPos = 0;
        target_.reset();
        picked_.reset();
    }
    if (outcome.followed) picked_.reset();
    // The new save is shown with nothing of the old one's answers left.
    if (outcome.followed && outcome.refresh != Refresh::PositionRead) {
        clearShown();
        read.cleared = true;
    }
    const int slot = state_.slot;
    const auto foundAgain = [&] {
        using Kind = SearchShown::Kind;
        state_.searchPos = 0;
        state_.itemShown = false;
        const std::optional<Target> before = target_ ? target_ : lost_;
        if (answer.gone) {
            SearchShown gone;
            gone.kind = Kind::Gone;
            gone.name = before->name;
            lost_ = before;
            target_.reset();
            state_.item = {};
            return gone;
        }
        // True when the thing was already gone at an earlier reading and has now turned up again;
        // worked out before lost_ is cleared.
        const bool back = !target_ && lost_;
        lost_.reset();
        const std::string name = before ? before->name : std::string();
        // FoundAgain leaves the box text and the picked row alone, where a plain Search led by a
        // target would set both on finding it.
        SearchShown shown = apply(answer.foundAgain ? Kind::FoundAgain : Kind::Search, *answer.searchRequest,
                                  std::move(*answer.search));
        if (answer.foundAgain) {
            shown.name = name;
            shown.back = back;
        }
        return shown;
    };
    switch (outcome.refresh) {
    case Refresh::Untouched: break;
    case Refresh::PositionRead:
    case Refresh::NowEmpty:
        read.save = showSave(slot, answer.player ? std::move(*answer.player) : Result<MapPos>(ReadError{}));
        break;
    case Refresh::ListedAgain:
    case Refresh::ListedAndSearchedAgain:
        // The list goes first and the search after: both set the player and the item, and the
        // directions have to be to the thing searched for. The list is moved away only once
        // applied.
        apply(*answer.list);
        picked_ = answer.picked;
        read.list = std::move(answer.list);
        if (outcome.refresh == Refresh::ListedAgain)
            read.directionsCleared = true;
        else
            read.search = foundAgain();
        break;
    case Refresh::SearchedAgain: read.search = foundAgain(); break;
    case Refresh::PositionReRead:
        read.directionsCleared = true;
        read.player = answer.player ? std::move(*answer.player) : Result<MapPos>(ReadError{});
        state_.player = *read.player ? **read.player : MapPos{};
        break;
    }
    return read;
}

ReReadShown GameSession::reRead(ReReadCause cause) {
    const ReReadRequest request = reReadRequest(cause);
    return apply(request, ReadReRead(request));
}

std::optional<std::string> GameSession::chosenSaveBeingWritten() const {
    if (!saveChosen()) return std::nullopt;
    return WhyBeingWritten(*folder_, state_.slot);
}

SlotPlaces ReadSlotPlaces(const PlacesRequest& request) {
    SlotPlaces places;
    if (!request.folder) return places;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!request.held[slot]) continue;
        const Result<Place> place = ReadPlace(*request.folder, slot);
        // A save that names no place says nothing of it.
        if (place && place->where.environment != Environment::Unknown) places[slot] = *place;
    }
    return places;
}

QuestsShown GameSession::quests() {
    QuestsShown shown;
    shown.saveChosen = saveChosen();
    if (!shown.saveChosen) return shown;
    // Kept for later calls and searches until another slot is chosen or the save is re-read. A
    // failure isn't kept, so the next call tries again.
    if (!quests_) {
        auto read = ReadSlotQuests(*folder_, state_.slot);
        if (!read) {
            shown.quests = read.error();
            return shown;
        }
        quests_ = std::make_shared<const SlotQuests>(std::move(*read));
    }
    shown.quests = *quests_;
    return shown;
}

std::optional<ShownThing> GameSession::shownOnMap() const {
    // The thing on screen wins, then the row picked, then the last thing found, marked as such
    // with lastFound.
    if (state_.itemShown && lastFound_) return lastFound_;
    if (picked_) return ShownThing{picked_->name, {}, picked_->pos, false};
    if (!lastFound_) return std::nullopt;
    ShownThing last = *lastFound_;
    last.lastFound = true;
    return last;
}

// One opening of the save tree for the place and the marks, so that the
// marks never lie on another save's map.
MapShown ReadMap(const MapRequest& request) {
    MapShown shown;
    shown.saveChosen = request.folder && IsSlot(request.slot);
    if (!shown.saveChosen) return shown;
    auto tree = OpenSaveTree(*request.folder, request.slot);
    if (!tree) {
        shown.map = tree.error();
        return shown;
    }
    shown.map = ReadDungeonMap(*request.folder, request.slot, *tree);
    // Marks are only read for a dungeon map that came without a `why`; otherwise the map's own
    // answer goes out alone.
    if (!shown.map || !shown.map->why.empty() || !shown.map->place.dungeon) return shown;
    auto factions = ReadFactions(*request.folder, request.slot);
    shown.marks = ReadMapMarks(*tree, factions ? std::move(*factions) : std::nullopt, *shown.map->place.dungeon);
    return shown;
}

}  // namespace tarnholt
