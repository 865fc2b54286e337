// The main window: wires its widgets to the session's operations and presents the answers (mainwindowbuild.cpp builds
// and lays them out).
#include "app/window/mainwindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include "app/items/itemfacts.h"
#include "app/items/itemtable.h"
#include "app/quests/questmodel.h"
#include "app/saves/savelist.h"
#include "app/text/accessibletext.h"
#include "app/text/gametext.h"
#include "app/text/pathtext.h"
#include "app/watch/savewatch.h"
#include "app/widgets/announcer.h"
#include "app/widgets/compasswidget.h"
#include "app/widgets/fittinglabel.h"
#include "app/widgets/palette.h"
#include "app/widgets/rowchoice.h"
#include "app/widgets/statusline.h"
#include "app/window/backgroundread.h"
#include "app/window/besideplace.h"
#include "app/window/coordinatepanel.h"
#include "app/window/directionspanel.h"
#include "app/window/helpwindow.h"
#include "app/window/mainwindowdesign.h"
#include "app/window/mapwindow.h"
#include "app/window/questswindow.h"
#include "app/window/spokenwords.h"
#include "app/window/statuswords.h"
#include "directions/mapdots.h"
#include "directions/readout.h"

namespace tarnholt {

using namespace mainwindow;

namespace {

QString shownPath(const std::filesystem::path& path) { return QDir::toNativeSeparators(readablePathText(path)); }

// The window is a frame to a screen reader, as a top-level QWidget is otherwise a filler.
QAccessibleInterface* mainWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className()) && object && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow())
        return frameInterface(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(double scale, std::optional<std::filesystem::path> gameDir, QWidget* parent)
    : QWidget(parent), scale_(scale) {
    QAccessible::installFactory(mainWindowFactory);
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Tarnholt"));
    setWindowIcon(QIcon(QStringLiteral(":/tarnholt/tarnholt.xpm")));
    setFont(smallTextFont(scale));
    buildWidgets(scale);
    describeWidgets();
    layOut(scale);
    move(kDesignPosition);
    resize(scaled(kDesignSize.width(), scale), scaled(kDesignSize.height(), scale));
    fitOnScreen();

    helpWindow_ = new HelpWindow(scale, this);
    questsWindow_ = new QuestsWindow(scale, this);
    mapWindow_ = new MapWindow(scale, this);
    saveWatch_ = new SaveWatch(this);
    reads_ = new BackgroundRead(this);
    mapReads_ = new BackgroundRead(this);
    placeReads_ = new BackgroundRead(this);
    wire();
    game_.setSearchText(searchEdit_->text().toStdString());

    runGuarded(errorBox_, [&] {
        if (!gameDir) {
            useGameFolder(std::nullopt);
        } else if (const auto complaint = openGameFolder(*gameDir)) {
            useGameFolder(std::nullopt);
            showStatus(*complaint);
        }
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::wire() {
    // The order of use: a save, its items, the search and its answer, then the rest.
    QWidget* tabOrder[] = {saveList_,     findItemsButton_,  itemList_,    onlyItemsBox_, searchEdit_,
                           searchButton_, againButton_,      coordinates_, questsButton_, mapButton_,
                           reReadButton_, gameFolderButton_, helpButton_};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    onRowChosen(saveList_, guarded(&MainWindow::chooseSave));
    connect(itemList_, &ItemTable::chosen, this, guarded(&MainWindow::chooseItem));
    connect(itemList_, &ItemTable::leadTo, this, &MainWindow::leadTo);
    connect(onlyItemsBox_, &QCheckBox::toggled, this, [this](bool only) {
        itemList_->setOnlyItems(only);
        showCutInStatus();
    });
    connect(itemList_, &ItemTable::cutNoteChanged, this, &MainWindow::noteCut);
    connect(reReadButton_, &QPushButton::clicked, this, guarded(&MainWindow::reReadSaves));
    connect(gameFolderButton_, &QPushButton::clicked, this, guarded(&MainWindow::chooseGameFolder));
    connect(findItemsButton_, &QPushButton::clicked, this, guarded(&MainWindow::findItems));
    connect(searchButton_, &QPushButton::clicked, this, guarded(&MainWindow::search));
    connect(againButton_, &QPushButton::clicked, this, guarded(&MainWindow::searchAgain));
    connect(searchEdit_, &QLineEdit::textChanged, this, guarded(&MainWindow::editSearchText));
    connect(searchEdit_, &QLineEdit::returnPressed, this, guarded(&MainWindow::search));
    connect(helpButton_, &QPushButton::clicked, this, guarded(&MainWindow::showHelp));
    connect(questsButton_, &QPushButton::clicked, this, guarded(&MainWindow::showQuests));
    // A quest's thing leads to its own record, never to the first of its name.
    connect(questsWindow_, &QuestsWindow::leadTo, this, [this](std::int64_t nameOffset) { leadTo(nameOffset); });
    connect(mapButton_, &QPushButton::clicked, this, guarded(&MainWindow::showMap));
    connect(mapWindow_, &MapWindow::leadTo, this, &MainWindow::leadTo);
    auto* map = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(map, &QShortcut::activated, this, guarded(&MainWindow::showMap));
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, guarded(&MainWindow::showHelp));
    // Esc is the window's only while a reading goes on in the background.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancel->setEnabled(false);
    connect(cancel, &QShortcut::activated, this, guarded(&MainWindow::cancelRead));
    connect(reads_, &BackgroundRead::busyChanged, cancel, &QShortcut::setEnabled);
    connect(reads_, &BackgroundRead::busyChanged, this, &MainWindow::showBusy);
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(open, &QShortcut::activated, this, guarded(&MainWindow::chooseGameFolder));
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, this, [this] {
        searchEdit_->setFocus(Qt::ShortcutFocusReason);
        searchEdit_->selectAll();
    });
    auto* reRead = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(reRead, &QShortcut::activated, this, [this] {
        if (reReadButton_->isEnabled()) reReadButton_->click();
    });
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    connect(saveWatch_, &SaveWatch::settled, this,
            [this](const QList<int>& changedSlots) { runGuarded(errorBox_, [&] { savesChanged(changedSlots); }); });
    searchEdit_->installEventFilter(this);
}

void MainWindow::setSettings(QSettings* settings) {
    settings_ = settings;
    mapWindow_->setSettings(settings);
    if (!settings_) return;
    // A start: the place it had, or the first time the opening size.
    if (!settings_->contains(kGeometryKey) || !restoreGeometry(settings_->value(kGeometryKey).toByteArray()))
        resize(scaled(kOpeningSize.width(), scale_), scaled(kOpeningSize.height(), scale_));
    fitOnScreen();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (settings_) {
        settings_->setValue(kGeometryKey, saveGeometry());
        if (questsPlaced_) settings_->setValue(kQuestsGeometryKey, questsWindow_->saveGeometry());
    }
    if (mapWindow_->isVisible()) mapWindow_->close();  // it keeps its own size and place
    QWidget::closeEvent(event);
}

// "Quest Item" is only a hint: the first time the box takes the focus, the
// whole text is selected so that typing replaces it. Queued, so that the
// mouse press that gave the focus has placed its cursor first.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchEdit_ && event->type() == QEvent::FocusIn && !searchEditFocused_) {
        searchEditFocused_ = true;
        // The box selects all itself when the keyboard brings the focus; a
        // second selection would be read out a second time.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
            QTimer::singleShot(0, searchEdit_, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, event);
}

// --- The game folder ----------------------------------------------------------

std::optional<QString> MainWindow::openGameFolder(const std::filesystem::path& chosen) {
    const auto folder = GameFolderFrom(chosen);
    if (!folder)
        return tr("No save slots (SAVE0 to SAVE5) in %1. Choose the game's DAGGER folder, or the folder the game "
                  "is installed in.")
            .arg(shownPath(chosen));
    useGameFolder(*folder);
    return std::nullopt;
}

void MainWindow::chooseGameFolder() {
    const QString startIn = pathText(game_.folderDialogStart());
    const QString chosen = folderDialog_(this, tr("Choose the game folder"), startIn);
    if (chosen.isEmpty()) return;
    if (const auto complaint = openGameFolder(pathFromText(chosen))) {
        if (errorBox_)
            errorBox_(applicationTitle(), *complaint);
        else
            showErrorBox(applicationTitle(), *complaint);
        return;
    }
    if (settings_) rememberGameFolder(*settings_, *gameFolder());
    showStatus(tr("Game folder %1").arg(shownPath(*gameFolder())));
}

void MainWindow::useGameFolder(const std::optional<std::filesystem::path>& folder) {
    supersedeReads();
    const std::optional<SaveShown> first = game_.open(folder);
    setWindowTitle(folder ? tr("Tarnholt \u2014 %1").arg(shownPath(*folder)) : tr("Tarnholt"));
    saveWatch_->watch(folder);
    clearSearchResult();
    showPlayer(ReadError{});
    showStatus(QString());
    saveList_->showSlots(game_, now_().date());
    if (first) saveList_->selectRow(game_.chosenSlot());
    presentSave(first);
    updateActionState();
    presentQuestsIfOpen();
    readPlaces();
}

// --- The actions --------------------------------------------------------------

void MainWindow::chooseSave() {
    supersedeReads();
    const int before = game_.chosenSlot();
    // The line that asks for a game folder stands for no slot.
    presentSave(game_.choose(saveList_->currentRow()));
    // What the line said of the save chosen before no longer applies.
    if (game_.chosenSlot() != before) showStatus(QString());
    showPlace();
    updateActionState();
    presentQuestsIfOpen();
}

void MainWindow::findItems() {
    supersedeReads();
    itemList_->clearItems();
    compass_->setDots({});
    findItemsLight_->working();
    const ListRequest request = game_.beginList();
    reads_->start<ListAnswer>([request] { return ReadList(request); },
                              [this](ListAnswer answer) {
                                  runGuarded(errorBox_, [&] {
                                      presentList(game_.apply(answer));
                                      updateActionState();
                                      findItemsLight_->done();
                                      if (answer.list)
                                          announce(itemList_->count() == 1
                                                       ? tr("1 name listed")
                                                       : tr("%1 names listed").arg(itemList_->count()));
                                      showCutInStatus();
                                  });
                              });
}

void MainWindow::chooseItem() {
    supersedeReads();
    searchEdit_->setText(itemList_->currentName());
    editSearchText();
    if (const auto row = itemList_->currentItem()) game_.pick(TargetOf(*row));
    showOnMap();
}

void MainWindow::editSearchText() {
    supersedeReads();
    game_.setSearchText(searchEdit_->text().toStdString());
    if (game_.saveChosen()) {
        setFoundName(tr("???"));
        foundFacts_->setText(QString());
    }
    updateActionState();
}

void MainWindow::search() { readSearch(SearchShown::Kind::Search, game_.beginSearch()); }

void MainWindow::readSearch(SearchShown::Kind kind, const SearchRequest& request) {
    supersedeReads();
    againLight_->working();
    if (kind != SearchShown::Kind::Again) searchLight_->working();
    reads_->start<SearchAnswer>([request] { return ReadSearch(request); },
                                [this, kind, request](SearchAnswer answer) {
                                    runGuarded(errorBox_, [&] {
                                        presentSearch(game_.apply(kind, request, std::move(answer)));
                                        updateActionState();
                                        againLight_->done();
                                        searchLight_->done();
                                    });
                                });
}

void MainWindow::leadTo(std::int64_t nameOffset) {
    runGuarded(errorBox_, [&] {
        Target at;
        at.nameOffset = nameOffset;
        for (const ItemRow row : itemList_->items())
            if (row.offset == nameOffset) at = TargetOf(row);
        readSearch(SearchShown::Kind::LeadTo, game_.beginLeadTo(at));
    });
}

void MainWindow::searchAgain() { readSearch(SearchShown::Kind::Again, game_.beginAgain()); }

void MainWindow::supersedeReads() {
    const bool watchRead = watchReadPending_;
    watchReadPending_ = false;
    if (!reads_->busy()) return;
    reads_->supersede();
    // What the game saved is still to be shown: the watch tries again soon.
    if (watchRead) saveWatch_->readFailed();
    // Nothing the superseded reading would have shown stays waiting.
    findItemsLight_->done();
    searchLight_->done();
    againLight_->done();
}

void MainWindow::cancelRead() {
    if (!reads_->busy()) return;
    supersedeReads();
    // What the cancelled reading began to replace is gone from the session: from the screen too.
    if (!game_.listShown()) {
        itemList_->clearItems();
        compass_->setDots({});
    }
    if (!game_.state().itemShown) {
        coordinates_->showItem(std::nullopt);
        resetDirections();
        setFoundName(tr("???"));
    }
    updateActionState();
    showStatus(tr("Reading cancelled at %1").arg(clockText()));
}

void MainWindow::showBusy(bool busy) {
    if (busy) {
        setCursor(Qt::BusyCursor);
        showStatus(tr("Reading the save\u2026 (Esc cancels)"));
    } else {
        unsetCursor();
        if (statusLine_->text() == tr("Reading the save\u2026 (Esc cancels)")) showStatus(QString());
    }
}

void MainWindow::reReadSaves() {
    // Whatever became of the watch's folders, it follows them again from now.
    saveWatch_->rearm();
    readSavesAgain(ReReadCause::Asked, {});
}

void MainWindow::savesChanged(const QList<int>& changedSlots) {
    readSavesAgain(CauseOfChange({changedSlots.begin(), changedSlots.end()}, game_.chosenSlot()), changedSlots);
}

void MainWindow::readSavesAgain(ReReadCause cause, const QList<int>& changedSlots) {
    supersedeReads();
    watchReadPending_ = cause != ReReadCause::Asked;
    const ReReadRequest request = game_.reReadRequest(cause);
    reads_->start<ReReadAnswer>([request] { return ReadReRead(request); },
                                [this, request, changedSlots](ReReadAnswer answer) {
                                    runGuarded(errorBox_, [&] {
                                        presentSavesAgain(game_.apply(request, std::move(answer)), request.cause,
                                                          changedSlots);
                                    });
                                });
}

void MainWindow::presentSavesAgain(ReReadShown read, ReReadCause cause, const QList<int>& changedSlots) {
    watchReadPending_ = false;
    // The save on screen is read whole or not at all: while the game is still
    // writing it, the last good answer stays, marked, and the watch tries again.
    if (read.beingWritten) {
        saveWatch_->readFailed();
        const QString text =
            beingWrittenLine(saveList_->entryName(game_.chosenSlot()), QString::fromStdString(*read.beingWritten));
        showStatus(text);
        coordinates_->setToolTip(text);
        return;
    }
    if (cause == ReReadCause::Asked) {
        const ReReadWords words = presentReRead(std::move(read));
        readPlaces();
        std::vector<std::pair<int, QString>> written;
        for (const int slot : game_.writtenAtLastRead()) written.emplace_back(slot, saveList_->entryName(slot));
        showStatus(reReadLine(clockText(), written, words));
        presentQuestsIfOpen();
        return;
    }
    saveWatch_->readSucceeded();
    coordinates_->setToolTip(QString());
    const ReReadOutcome outcome = read.outcome;
    const ReReadWords words = presentReRead(std::move(read));
    readPlaces();
    if (outcome.followed) {
        showStatus(followedLine(outcome.slot, saveList_->entryName(outcome.slot), clockText(), words));
    } else {
        const int only = changedSlots.size() == 1 ? changedSlots.first() : -1;
        showStatus(changedLine(changedWhat(changedSlots, game_.holdsSave(only), saveList_->entryName(only)),
                               clockText(), words));
    }
    presentQuestsIfOpen();
    emit savesReRead();
}

void MainWindow::setQuietPeriod(std::chrono::milliseconds period) { saveWatch_->setQuietPeriod(period); }

void MainWindow::setReadPatience(std::chrono::milliseconds patience) { reads_->setPatience(patience); }

void MainWindow::setBeforeEachRead(std::function<void()> hook) { reads_->setBeforeEachRead(std::move(hook)); }

void MainWindow::placeQuestsWindow() {
    if (questsPlaced_) return;
    questsPlaced_ = true;
    if (settings_ && settings_->contains(kQuestsGeometryKey) &&
        questsWindow_->restoreGeometry(settings_->value(kQuestsGeometryKey).toByteArray()))
        return;
    placeBeside(questsWindow_, this);
}

void MainWindow::showQuests() {
    placeQuestsWindow();
    questsWindow_->show();
    presentQuestsIfOpen();
    questsWindow_->raise();
    questsWindow_->activateWindow();
}

void MainWindow::showMap() {
    mapWindow_->showBeside(this);
    presentMapIfOpen();
}

void MainWindow::showHelp() {
    if (!helpWindow_->isVisible()) placeBeside(helpWindow_, this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// --- The buttons' state -------------------------------------------------------

namespace {

QString searchWords(SearchMark mark) {
    switch (mark) {
    case SearchMark::NoSave: return noSaveWords();
    case SearchMark::EmptySlot: return MainWindow::tr("this slot holds no saved game");
    case SearchMark::Ready: return readyWords();
    case SearchMark::NothingFound: return MainWindow::tr("the last search found nothing");
    case SearchMark::NoFurther: return MainWindow::tr("no further item holds the text");
    }
    return {};
}

// A button that cannot act is disabled, its tooltip saying why.
void showMark(StatusLight& light, QPushButton* button, SearchMark mark) {
    button->setEnabled(mark != SearchMark::NoSave && mark != SearchMark::EmptySlot);
    if (mark == SearchMark::Ready)
        light.ready(searchWords(mark));
    else
        light.failed(searchWords(mark));
}

}  // namespace

void MainWindow::updateActionState() {
    showMark(*searchLight_, searchButton_, game_.searchMark());
    showMark(*againLight_, againButton_, game_.againMark());
    if (game_.againFindsTheFirst()) againLight_->resting();
    const bool canList = game_.saveChosen();
    findItemsButton_->setEnabled(canList);
    // The tooltip gives the reason when the focus arrives; a change under the focus is said.
    const auto sayChange = [this](QPushButton* button, std::optional<SearchMark>& shown, SearchMark mark,
                                  const QString& caption) {
        if (shown && *shown != mark && button->hasFocus()) announce(buttonStatePhrase(caption, searchWords(mark)));
        shown = mark;
    };
    sayChange(searchButton_, searchMarkShown_, game_.searchMark(), searchCaption());
    sayChange(againButton_, againMarkShown_, game_.againMark(), againCaption());
    switch (game_.listMark()) {
    case ListMark::Resting:
        if (canList)
            findItemsLight_->resting();
        else
            findItemsLight_->failed(game_.folder() ? tr("this slot holds no saved game") : noFolderWords());
        break;
    case ListMark::NoFolder: findItemsLight_->failed(noFolderWords()); break;
    case ListMark::Unreadable: findItemsLight_->failed(tr("the chosen save's items could not be read")); break;
    }
    showOnMap();
}

// --- Presenting ---------------------------------------------------------------

void MainWindow::presentSave(const std::optional<SaveShown>& shown) {
    if (!shown) return;
    clearSearchResult();
    showPlayer(shown->player);
    if (!shown->holdsSave) setFoundName(tr("This slot holds no saved game"));
    const QString name = saveList_->entryName(game_.chosenSlot());
    announce(shown->holdsSave ? chosenSavePhrase(name, shown->player ? std::optional(*shown->player) : std::nullopt)
                              : notFoundPhrase(name, tr("This slot holds no saved game")));
}

void MainWindow::presentList(ListAnswer answer) {
    if (!answer.list) return;
    const ListSummary& list = *answer.list;
    // The list is what lies near this position, so it is shown with it.
    showPlayer(list.scan.player);
    itemList_->setItems(std::move(answer.rows), list.scan.player, list.hasRecords());
    compass_->setDots(CompassDots(itemList_->items(), itemList_->player(), itemList_->hasRecords()));
    showCarriedNote(fromUtf8(CarriedNote(answer.carried)));
    onlyItemsBox_->setToolTip(list.hasRecords() ? tr("Hide the names that are not items of this save.")
                                                : tr("This save's data is damaged: no name is known to be an item."));
}

void MainWindow::presentSearch(const SearchShown& shown) {
    using Kind = SearchShown::Kind;
    const SearchAnswer& answer = shown.answer;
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
            const QSignalBlocker quiet(searchEdit_);
            searchEdit_->setText(fromUtf8(game_.searchText()));
        }
        showFound(*answer.found);
        itemList_->showThing(answer.found->match.match.nameStart);
        if (shown.back) foundFacts_->setText(tr("Back in this save: %1").arg(foundFacts_->text()));
        return;
    }
    setFoundName(shown.kind == Kind::Again ? tr("Not found again") : tr("Not found once"));
    resetDirections();
    if (shown.kind == Kind::Again) {
        // Kept, but plainly not a new answer.
        coordinates_->showItemAsLastFound();
    } else {
        itemList_->showThing(std::nullopt);
        if (shown.refusal)
            foundFacts_->setText(tr("Not searched: %1").arg(fromUtf8(*shown.refusal)));
        else if (shown.tooShort)
            foundFacts_->setText(tr("The search needs at least %1 characters.").arg(kMinPattern));
        else if (shown.byText)
            foundFacts_->setText(letterCaseHint(itemList_->items(), searchEdit_->text()));
    }
    announce(notFoundPhrase(foundName_->text(), foundFacts_->text()));
}

void MainWindow::showFound(const FoundThing& found) {
    const QString name = fromGameText(found.match.match.name);
    emit itemFound(name);
    setFoundName(name);
    foundFacts_->setText(foundThingLine(found));
    if (found.carried) {
        const QString where = fromUtf8(found.carried->words);
        showCarried(where);
        announce(foundPhrase(name, foundFacts_->text(), where));
        return;
    }
    showDirections();
    const SearchState& state = game_.state();
    announce(
        foundPhrase(name, foundFacts_->text(),
                    wayPhrase(OffsetsBetween(state.item, state.player), BlockDistanceText(state.item, state.player))));
}

void MainWindow::showCarriedNote(const QString& note) {
    carriedNote_->setText(note);
    carriedNote_->setAccessibleName(note.isEmpty() ? tr("You carry nothing listed") : note);
}

void MainWindow::showCarried(const QString& where) {
    compass_->clearNeedle();
    compass_->setAccessibleName(tr("Compass: %1").arg(where));
    directions_->showCarried(where);
}

ReReadWords MainWindow::presentReRead(ReReadShown read) {
    ReReadWords words{read.outcome.refresh, {}, thingNoteOf(read)};
    saveList_->showSlots(game_, now_().date());
    if (IsSlot(game_.chosenSlot())) saveList_->selectRow(game_.chosenSlot());
    if (read.cleared) clearSearchResult();
    if (read.save) presentSave(read.save);
    if (read.player) {
        clearDirections();
        showPlayer(*read.player);
    }
    if (read.list) {
        itemList_->clearItems();
        compass_->setDots({});
        presentList(std::move(*read.list));
        if (read.directionsCleared) clearDirections();
        words.cutNote = itemList_->cutNote();
    }
    if (read.search) presentSearch(*read.search);
    updateActionState();
    return words;
}

void MainWindow::presentQuestsIfOpen() {
    presentMapIfOpen();  // the map follows the same choices and the same watch
    if (!questsWindow_->isVisible()) return;
    QuestsShown shown = game_.quests();
    if (shown.saveChosen)
        questsWindow_->showQuests(std::move(shown.quests), saveList_->entryName(game_.chosenSlot()));
    else
        questsWindow_->showNoSave();
}

void MainWindow::presentMapIfOpen() {
    if (!mapWindow_->isVisible()) return;
    const MapRequest request = game_.mapRequest();
    if (request.slot < 0) {
        mapReads_->supersede();
        mapWindow_->showNoSave();
        return;
    }
    const QString saveName = saveList_->entryName(request.slot);
    mapReads_->start<MapShown>([request] { return ReadMap(request); },
                               [this, saveName](MapShown shown) {
                                   runGuarded(errorBox_, [&] {
                                       mapWindow_->showMap(std::move(shown), saveName);
                                       showOnMap();
                                   });
                               });
}

void MainWindow::showOnMap() { mapWindow_->setShownThing(game_.shownOnMap()); }

// A position that cannot be read shows "?" on each axis.
void MainWindow::showPlayer(const Result<MapPos>& player) {
    coordinates_->showPlayer(player ? std::optional(*player) : std::nullopt);
}

void MainWindow::showDirections() {
    const SearchState& state = game_.state();
    const Offsets d = OffsetsBetween(state.item, state.player);
    directions_->showOffsets(d, BlockDistanceText(state.item, state.player));
    compass_->setOffset(d.dx, d.du, d.dy);
    compass_->setAccessibleName(compassAccessibleName(d));
}

void MainWindow::clearSearchResult() {
    coordinates_->showItem(std::nullopt);
    itemList_->clearItems();
    showCarriedNote(QString());
    compass_->setDots({});
    setFoundName(tr("???"));
    foundFacts_->setText(QString());
    clearDirections();
}

void MainWindow::clearDirections() {
    compass_->clearNeedle();
    compass_->setAccessibleName(compassAccessibleName(std::nullopt));
    directions_->showUnsearched();
}

void MainWindow::resetDirections() {
    compass_->clearNeedle();
    compass_->setAccessibleName(compassAccessibleName(std::nullopt));
    foundFacts_->setText(QString());
    directions_->showUnknown();
}

void MainWindow::setFoundName(const QString& text) {
    foundName_->setText(text);
    foundName_->setAccessibleName(tr("Found item: %1").arg(text));
}

void MainWindow::showStatus(const QString& text) {
    statusLine_->setText(text);
    statusLine_->setAccessibleName(text.isEmpty() ? tr("Status") : text);
    announce(text);
}

void MainWindow::announce(const QString& phrase) {
    if (questsWindow_ && questsWindow_->isActiveWindow())
        questsWindow_->say(phrase);
    else
        announcer_->say(phrase);
}

void MainWindow::readPlaces() {
    places_ = {};
    showPlace();
    const PlacesRequest request = game_.placesRequest();
    placeReads_->start<PlaceTexts>([request] { return ReadPlaceTexts(request); },
                                   [this](PlaceTexts texts) {
                                       for (int slot = 0; slot < kSlotCount; ++slot)
                                           places_[slot] = fromGameText(texts[slot]);
                                       saveList_->showPlaces(places_);
                                       showPlace();
                                   });
}

void MainWindow::showPlace() {
    const int slot = game_.chosenSlot();
    const QString place = IsSlot(slot) && game_.saveChosen() ? places_[slot] : QString();
    placeLine_->setText(place);
    placeLine_->setAccessibleName(place.isEmpty() ? tr("Place not known") : place);
}

QString MainWindow::clockText() const { return now_().toString(QStringLiteral("HH:mm")); }

void MainWindow::noteCut() {
    // Said where it stays, as the status line's words soon give way.
    const QString cut = itemList_->cutNote();
    itemsHeading_->setToolTip(cut.isEmpty() ? QString() : startOfLine(cut));
    itemList_->setAccessibleDescription(cut.isEmpty() ? itemListWords()
                                                      : itemListWords() + QStringLiteral(". ") + startOfLine(cut));
}

void MainWindow::showCutInStatus() {
    if (const QString cut = itemList_->cutNote(); !cut.isEmpty()) showStatus(startOfLine(cut));
}

}  // namespace tarnholt
