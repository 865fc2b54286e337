// The main window's readouts: each session operation's answer shown, said and kept up to date in the other windows.
#include "app/window/sessionview.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>
#include <vector>

#include "app/items/itemfacts.h"
#include "app/items/itemtable.h"
#include "app/saves/savelist.h"
#include "app/text/accessibletext.h"
#include "app/text/corewords.h"
#include "app/text/gametext.h"
#include "app/widgets/announcer.h"
#include "app/widgets/compasswidget.h"
#include "app/widgets/fittinglabel.h"
#include "app/widgets/statusline.h"
#include "app/window/backgroundread.h"
#include "app/window/coordinatepanel.h"
#include "app/window/directionspanel.h"
#include "app/window/mainwindowdesign.h"
#include "app/window/mapwindow.h"
#include "app/window/questswindow.h"
#include "app/window/spokenwords.h"
#include "app/window/statuswords.h"
#include "directions/mapdots.h"
#include "directions/readout.h"

namespace tarnholt {

using namespace mainwindow;

// Puts the session's answers into the main window's widgets and into speech. The present methods
// mostly clear first and fill afterwards, so nothing of an earlier save stays beside the new one,
// and the phrases go through announce. presentSavesAgain takes the longest path: presentReRead
// updates the readouts, readPlaces starts its read, the status line sums up, and the quests and
// map windows follow if open. Map and places are read through BackgroundRead and shown when the
// answer comes, so what they show is captured beforehand or asked for again then.
SessionView::SessionView(GameSession& game, const Readouts& readouts, const ErrorBox& errorBox, QObject* parent)
    : QObject(parent),
      game_(game),
      errorBox_(errorBox),
      saveList_(readouts.saveList),
      compass_(readouts.compass),
      itemList_(readouts.itemList),
      onlyItemsBox_(readouts.onlyItemsBox),
      itemsHeading_(readouts.itemsHeading),
      searchEdit_(readouts.searchEdit),
      coordinates_(readouts.coordinates),
      directions_(readouts.directions),
      foundName_(readouts.foundName),
      foundFacts_(readouts.foundFacts),
      carriedNote_(readouts.carriedNote),
      statusLine_(readouts.statusLine),
      placeLine_(readouts.placeLine),
      announcer_(readouts.announcer),
      questsWindow_(readouts.questsWindow),
      mapWindow_(readouts.mapWindow),
      mapReads_(new BackgroundRead(this)),
      placeReads_(new BackgroundRead(this)) {}

// Clears the readouts itself because presentSave does nothing when `first` is empty. The slots are
// listed before a row is selected, and before presentSave takes the save's name from that list.
void SessionView::presentFolder(const std::optional<SaveShown>& first) {
    clearSearchResult();
    // An error in place of a position puts "?" on each axis.
    showPlayer(ReadError{});
    showStatus(QString());
    saveList_->showSlots(game_, now_().date());
    if (first) saveList_->selectRow(game_.chosenSlot());
    presentSave(first);
}

void SessionView::presentSave(const std::optional<SaveShown>& shown) {
    if (!shown) return;
    clearSearchResult();
    showPlayer(shown->player);
    if (!shown->holdsSave) setFoundName(tr("This slot holds no saved game"));
    const QString name = saveList_->entryName(game_.chosenSlot());
    announce(shown->holdsSave ? chosenSavePhrase(name, shown->player ? std::optional(*shown->player) : std::nullopt)
                              : notFoundPhrase(name, tr("This slot holds no saved game")));
}

// An answer without a list leaves the readouts as they are, so a caller that wants them emptied
// clears them first, as presentReRead does.
void SessionView::presentList(ListAnswer answer) {
    if (!answer.list) return;
    const ListSummary& list = *answer.list;
    // The list is what lies near this position, so it is shown with it.
    showPlayer(list.scan.player);
    itemList_->setItems(std::move(answer.rows), list.scan.player, list.hasRecords());
    // The rows were moved into itemList_ just above, so the dots are built from what it now holds,
    // not from `answer`.
    compass_->setDots(CompassDots(itemList_->items(), itemList_->player(), itemList_->hasRecords()));
    showCarriedNote(carriedNote(answer.carried));
    onlyItemsBox_->setToolTip(list.hasRecords() ? tr("Hide the names that are not items of this save.")
                                                : tr("This save's data is damaged: no name is known to be an item."));
}

// Ends in one of three ways: the thing is gone from the save, it was found, or the search missed.
// Each sets the name, directions and facts for itself, so nothing is left from the search before.
void SessionView::presentSearch(const SearchShown& shown) {
    using Kind = SearchShown::Kind;
    const SearchAnswer& answer = shown.answer;
    // If the save was not opened, the answer has no new position and the one shown stays.
    if (answer.opened) showPlayer(answer.player);
    if (shown.kind == Kind::Gone) {
        coordinates_->showItem(std::nullopt);
        itemList_->showThing(std::nullopt);
        resetDirections();
        setFoundName(tr("Gone from this save: %1").arg(fromGameText(shown.name)));
        announce(foundName_->text());
        return;
    }
    if (answer.found) {
        // What the player keeps has no place of its own to show.
        coordinates_->showItem(answer.found->carried ? std::nullopt : std::optional(answer.found->match.directionsTo));
        if (shown.textChanged) {
            // setText sends textChanged as typing does; without the blocker, filling in the
            // session's text would look like a new entry.
            const QSignalBlocker quiet(searchEdit_);
            searchEdit_->setText(fromUtf8(game_.searchText()));
        }
        showFound(*answer.found);
        itemList_->showThing(answer.found->match.match.nameStart);
        // Comes after showFound, which writes the facts line anew and would drop the prefix.
        if (shown.back) foundFacts_->setText(tr("Back in this save: %1").arg(foundFacts_->text()));
        return;
    }
    setFoundName(shown.kind == Kind::Again ? tr("Not found again") : tr("Not found once"));
    // Empties the facts line too, so it has to come before the reasons written below.
    resetDirections();
    if (shown.kind == Kind::Again) {
        // Kept, but plainly not a new answer.
        coordinates_->showItemAsLastFound();
    } else {
        itemList_->showThing(std::nullopt);
        // The first reason that applies wins: a refusal, then a text that is too short, then a
        // hint on letter case for a search by text. If none applies the line stays empty.
        if (shown.refusal)
            foundFacts_->setText(tr("Not searched: %1").arg(coreWords(*shown.refusal)));
        else if (shown.tooShort)
            foundFacts_->setText(tr("The search needs at least %1 characters.").arg(kMinPattern));
        else if (shown.byText)
            foundFacts_->setText(letterCaseHint(itemList_->items(), searchEdit_->text()));
    }
    // Speaks what the two labels now say, so it comes after the reason is set.
    announce(notFoundPhrase(foundName_->text(), foundFacts_->text()));
}

// A carried thing gets the words for where it is kept and no way to it. For any other the way
// comes from the session's state, which must already hold this thing's position.
void SessionView::showFound(const FoundThing& found) {
    const QString name = fromGameText(found.match.match.name);
    emit itemFound(name);
    setFoundName(name);
    foundFacts_->setText(foundThingLine(found));
    if (found.carried) {
        const QString where = coreWords(found.carried->words);
        showCarried(where);
        announce(foundPhrase(name, foundFacts_->text(), where));
        return;
    }
    // The panel and the phrase below take their offsets from the same state, so what is said
    // matches what is shown.
    showDirections();
    const SearchState& state = game_.state();
    announce(
        foundPhrase(name, foundFacts_->text(),
                    wayPhrase(OffsetsBetween(state.item, state.player), blockDistanceText(state.item, state.player))));
}

void SessionView::showCarriedNote(const QString& note) {
    carriedNote_->setText(note);
    carriedNote_->setAccessibleName(note.isEmpty() ? tr("You carry nothing listed") : note);
}

// A carried thing has no direction, so the needle goes and the compass's accessible name says
// where it is instead.
void SessionView::showCarried(const QString& where) {
    compass_->clearNeedle();
    compass_->setAccessibleName(tr("Compass: %1").arg(where));
    directions_->showCarried(where);
}

// Applies whichever parts the re-read brought, from the widest to the narrowest: cleared result,
// save, position, list, search. Later parts overwrite what earlier ones emptied, so the order
// matters.
ReReadWords SessionView::presentReRead(ReReadShown read) {
    // Built first, while `read` is whole; its list is moved away further down.
    ReReadWords words{read.outcome.refresh, {}, thingNoteOf(read)};
    saveList_->showSlots(game_, now_().date());
    // The rows were just filled again, so the chosen slot is selected anew, unless no slot is
    // chosen.
    if (IsSlot(game_.chosenSlot())) saveList_->selectRow(game_.chosenSlot());
    if (read.cleared) clearSearchResult();
    if (read.save) presentSave(read.save);
    // The directions were measured from the old position. If this read also has a search answer,
    // that sets them again below.
    if (read.player) {
        clearDirections();
        showPlayer(*read.player);
    }
    if (read.list) {
        // Emptied here because presentList returns at once when the answer holds no list.
        itemList_->clearItems();
        compass_->setDots({});
        presentList(std::move(*read.list));
        if (read.directionsCleared) clearDirections();
        // The note belongs to the list just shown, so it is asked for only after presentList.
        words.cutNote = itemList_->cutNote();
    }
    if (read.search) presentSearch(*read.search);
    emit reReadShown();
    return words;
}

void SessionView::presentQuestsIfOpen() {
    presentMapIfOpen();  // the map follows the same choices and the same watch
    // The map is served above this return, so it is kept up to date even while the quests window
    // is closed. Nothing is read for a window that is not visible.
    if (!questsWindow_->isVisible()) return;
    QuestsShown shown = game_.quests();
    if (shown.saveChosen)
        questsWindow_->showQuests(std::move(shown.quests), saveList_->entryName(game_.chosenSlot()));
    else
        questsWindow_->showNoSave();
}

void SessionView::presentMapIfOpen() {
    if (!mapWindow_->isVisible()) return;
    const MapRequest request = game_.mapRequest();
    if (request.slot < 0) {
        // A map read still under way must not fill the window after the choice has gone.
        mapReads_->supersede();
        mapWindow_->showNoSave();
        return;
    }
    const QString saveName = saveList_->entryName(request.slot);
    // The request and the save's name are captured by value: the read works on its own copy, and
    // the heading names the save that was read even if another has been chosen meanwhile.
    mapReads_->start<MapShown>([request] { return ReadMap(request); },
                               [this, saveName](MapShown shown) {
                                   // The map goes in before the shown thing, so the thing is
                                   // looked for on the new map.
                                   runGuarded(errorBox_, [&] {
                                       mapWindow_->showMap(std::move(shown), saveName);
                                       showOnMap();
                                   });
                               });
}

void SessionView::showOnMap() { mapWindow_->setShownThing(game_.shownOnMap()); }

// A position that cannot be read shows "?" on each axis.
void SessionView::showPlayer(const Result<MapPos>& player) {
    coordinates_->showPlayer(player ? std::optional(*player) : std::nullopt);
}

// One offset feeds the panel, the needle and the accessible name, so the three agree.
void SessionView::showDirections() {
    const SearchState& state = game_.state();
    const Offsets d = OffsetsBetween(state.item, state.player);
    directions_->showOffsets(d, blockDistanceText(state.item, state.player));
    compass_->setOffset(d.dx, d.du, d.dy);
    compass_->setAccessibleName(compassAccessibleName(d));
}

// Leaves the player's position and the search text alone; callers that change the save set the
// position themselves with showPlayer.
void SessionView::clearSearchResult() {
    coordinates_->showItem(std::nullopt);
    itemList_->clearItems();
    showCarriedNote(QString());
    compass_->setDots({});
    setFoundName(tr("???"));
    foundFacts_->setText(QString());
    clearDirections();
}

// For when no search stands: the panel reads as unsearched and the facts line is kept.
// resetDirections is for a search that gave no place: the panel reads as unknown and the facts
// line is emptied.
void SessionView::clearDirections() {
    compass_->clearNeedle();
    compass_->setAccessibleName(compassAccessibleName(std::nullopt));
    directions_->showUnsearched();
}

void SessionView::resetDirections() {
    compass_->clearNeedle();
    compass_->setAccessibleName(compassAccessibleName(std::nullopt));
    foundFacts_->setText(QString());
    directions_->showUnknown();
}

void SessionView::setFoundName(const QString& text) {
    foundName_->setText(text);
    foundName_->setAccessibleName(tr("Found item: %1").arg(text));
}

// Each status is also spoken, so callers need no announce of their own for it. An empty text still
// leaves the line a name for screen readers.
void SessionView::showStatus(const QString& text) {
    statusLine_->setText(text);
    statusLine_->setAccessibleName(text.isEmpty() ? tr("Status") : text);
    announce(text);
}

// The active window is looked up for each phrase, so speech follows the player from one window to
// the other.
void SessionView::announce(const QString& phrase) {
    if (questsWindow_ && questsWindow_->isActiveWindow())
        questsWindow_->say(phrase);
    else
        announcer_->say(phrase);
}

void SessionView::readPlaces() {
    // Emptied before the read starts, so the line does not show an old place while the new ones
    // are on their way.
    places_ = {};
    showPlace();
    const PlacesRequest request = game_.placesRequest();
    placeReads_->start<SlotPlaces>([request] { return ReadSlotPlaces(request); },
                                   [this](SlotPlaces places) {
                                       for (int slot = 0; slot < kSlotCount; ++slot)
                                           places_[slot] = places[slot] ? placeText(*places[slot]) : QString();
                                       saveList_->showPlaces(places_);
                                       // Looks up the chosen slot again, as it may have changed
                                       // since the read began.
                                       showPlace();
                                   });
}

void SessionView::showPlace() {
    const int slot = game_.chosenSlot();
    // IsSlot is tested before places_ is indexed, so having no chosen slot gives an empty text
    // instead of a bad index.
    const QString place = IsSlot(slot) && game_.saveChosen() ? places_[slot] : QString();
    placeLine_->setText(place);
    placeLine_->setAccessibleName(place.isEmpty() ? tr("Place not known") : place);
}

QString SessionView::clockText() const { return now_().toString(QStringLiteral("HH:mm")); }

// Reads the note from the list itself, so it has to run after the list is filled; an empty note
// restores the plain wording.
void SessionView::noteCut() {
    // Said where it stays, as the status line's words soon give way.
    const QString cut = itemList_->cutNote();
    itemsHeading_->setToolTip(cut.isEmpty() ? QString() : startOfLine(cut));
    itemList_->setAccessibleDescription(cut.isEmpty() ? itemListWords()
                                                      : itemListWords() + QStringLiteral(". ") + startOfLine(cut));
}

void SessionView::showCutInStatus() {
    if (const QString cut = itemList_->cutNote(); !cut.isEmpty()) showStatus(startOfLine(cut));
}

// A re-read the player asked for is summed up by the slots written. Otherwise the words tell of
// the save that was followed, or of the slots that changed.
void SessionView::presentSavesAgain(ReReadShown read, ReReadCause cause, const QList<int>& changedSlots) {
    if (cause == ReReadCause::Asked) {
        const ReReadWords words = presentReRead(std::move(read));
        readPlaces();
        std::vector<std::pair<int, QString>> written;
        // The names come from the save list after presentReRead has filled it again.
        for (const int slot : game_.writtenAtLastRead()) written.emplace_back(slot, saveList_->entryName(slot));
        showStatus(reReadLine(clockText(), written, words));
        // Last, because the quests window may add news of a changed journal, which then follows
        // the status.
        presentQuestsIfOpen();
        return;
    }
    // Takes away the note showBeingWritten leaves on the coordinates.
    coordinates_->setToolTip(QString());
    // Copied because `read` is moved into presentReRead on the next line.
    const ReReadOutcome outcome = read.outcome;
    const ReReadWords words = presentReRead(std::move(read));
    readPlaces();
    if (outcome.followed) {
        showStatus(followedLine(outcome.slot, saveList_->entryName(outcome.slot), clockText(), words));
    } else {
        // Only a single changed slot can be named: {2} gives 2, while {1, 3} gives -1, which
        // stands for no one slot.
        const int only = changedSlots.size() == 1 ? changedSlots.first() : -1;
        showStatus(changedLine(changedWhat(changedSlots, game_.holdsSave(only), saveList_->entryName(only)),
                               clockText(), words));
    }
    presentQuestsIfOpen();
}

void SessionView::showBeingWritten(const std::string& reason) {
    const QString text = beingWrittenLine(saveList_->entryName(game_.chosenSlot()), QString::fromStdString(reason));
    showStatus(text);
    // The status line is soon overwritten, so the text also stays here as a tooltip until the
    // saves are read again.
    coordinates_->setToolTip(text);
}

void SessionView::clearList() {
    itemList_->clearItems();
    compass_->setDots({});
}

// With no save chosen, the labels keep what they say.
void SessionView::showUnsearched() {
    if (game_.saveChosen()) {
        setFoundName(tr("???"));
        foundFacts_->setText(QString());
    }
}

// Brings the widgets into line with what the session still holds. List and found thing are checked
// apart, since either can go without the other.
void SessionView::dropUnshown() {
    if (!game_.listShown()) {
        itemList_->clearItems();
        compass_->setDots({});
    }
    if (!game_.state().itemShown) {
        coordinates_->showItem(std::nullopt);
        resetDirections();
        // resetDirections does not touch the name, so it is set here.
        setFoundName(tr("???"));
    }
}

void SessionView::sayListed() {
    announce(itemList_->count() == 1 ? tr("1 name listed") : tr("%1 names listed").arg(itemList_->count()));
}

// When reading ends, the line is emptied only if it still holds the reading text, so a result
// shown meanwhile survives. Both copies of that text must stay identical for this to work.
void SessionView::showReading(bool busy) {
    if (busy)
        showStatus(tr("Reading the save\u2026 (Esc cancels)"));
    else if (statusLine_->text() == tr("Reading the save\u2026 (Esc cancels)"))
        showStatus(QString());
}

}  // namespace tarnholt
