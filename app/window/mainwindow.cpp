// The main window: wires its widgets to the session's operations, one per user action, and hands each answer to
// SessionView (mainwindowbuild.cpp builds the widgets and lays them out).
#include "app/window/mainwindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTimer>

#include "app/items/itemtable.h"
#include "app/saves/savelist.h"
#include "app/text/pathtext.h"
#include "app/watch/savewatch.h"
#include "app/widgets/palette.h"
#include "app/widgets/reviewtext.h"
#include "app/widgets/rowchoice.h"
#include "app/widgets/statusline.h"
#include "app/window/backgroundread.h"
#include "app/window/besideplace.h"
#include "app/window/coordinatepanel.h"
#include "app/window/helpwindow.h"
#include "app/window/mainwindowdesign.h"
#include "app/window/mapwindow.h"
#include "app/window/questswindow.h"
#include "app/window/sessionview.h"
#include "app/window/spokenwords.h"

namespace tarnholt {

using namespace mainwindow;

namespace {

// For titles and messages only. A path that has to be turned back into a folder, such as the start
// of the folder dialog, goes through pathText instead.
QString shownPath(const std::filesystem::path& path) { return QDir::toNativeSeparators(readablePathText(path)); }

// The window is a frame to a screen reader, as a top-level QWidget is otherwise a filler.
QAccessibleInterface* mainWindowFactory(const QString& className, QObject* object) {
    // Qt offers the factory objects of other classes too, so the class name, the widget and the
    // top-level state are checked before the cast. Null passes the object on to the other
    // factories and to Qt's own.
    if (className == QLatin1String(MainWindow::staticMetaObject.className()) && object && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow())
        return frameInterface(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

// The steps build on each other: buildWidgets makes the widgets that describeWidgets, layOut and
// SessionView use, and wire() connects the view, the watch, the reads and the two side windows, so
// all of these must exist before it. The objects created here have this window as their parent,
// which deletes them.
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
    view_ = new SessionView(game_,
                            {.saveList = saveList_,
                             .compass = compass_,
                             .itemList = itemList_,
                             .onlyItemsBox = onlyItemsBox_,
                             .itemsHeading = itemsHeading_,
                             .searchEdit = searchEdit_,
                             .coordinates = coordinates_,
                             .directions = directions_,
                             .foundName = foundName_,
                             .foundFacts = foundFacts_,
                             .carriedNote = carriedNote_,
                             .statusLine = statusLine_,
                             .placeLine = placeLine_,
                             .announcer = announcer_,
                             .questsWindow = questsWindow_,
                             .mapWindow = mapWindow_},
                            errorBox_, this);
    saveWatch_ = new SaveWatch(this);
    reads_ = new BackgroundRead(this);
    wire();
    // Hands over the text the box already holds. textChanged tells only of later changes, so
    // without this line the session would not know the opening text until the first edit.
    game_.setSearchText(searchEdit_->text().toStdString());

    // A failure while opening the folder ends in the error box instead of leaving the constructor.
    // Without a usable folder useGameFolder still runs with none, so that title, watch and buttons
    // get a defined first state. The complaint goes to the status line here, while
    // chooseGameFolder shows it in a box.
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
    QWidget* tabOrder[] = {saveList_,     findItemsButton_, itemList_,         onlyItemsBox_, searchEdit_,
                           searchButton_, againButton_,     result_,           coordinates_,  questsButton_,
                           mapButton_,    reReadButton_,    gameFolderButton_, helpButton_};
    // setTabOrder only puts its second widget right after its first, so the chain is built from
    // front to back; linking later pairs before earlier ones would tear it apart again.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    onRowChosen(saveList_, guarded(&MainWindow::chooseSave));
    connect(itemList_, &ItemTable::chosen, this, guarded(&MainWindow::chooseItem));
    // Connected without guarded(), as leadTo runs its work through runGuarded itself.
    connect(itemList_, &ItemTable::leadTo, this, &MainWindow::leadTo);
    connect(onlyItemsBox_, &QCheckBox::toggled, this, [this](bool only) {
        itemList_->setOnlyItems(only);
        view_->showCutInStatus();
    });
    connect(itemList_, &ItemTable::cutNoteChanged, view_, &SessionView::noteCut);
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
        // F5 acts as a press of the button, so both take one path and the key does nothing while
        // the button is disabled.
        if (reReadButton_->isEnabled()) reReadButton_->click();
    });
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    // savesChanged has no guard of its own, so the lambda supplies one and passes the slots on.
    connect(saveWatch_, &SaveWatch::settled, this,
            [this](const QList<int>& changedSlots) { runGuarded(errorBox_, [&] { savesChanged(changedSlots); }); });
    connect(view_, &SessionView::itemFound, this, &MainWindow::itemFound);
    connect(view_, &SessionView::reReadShown, this, &MainWindow::updateActionState);
    searchEdit_->installEventFilter(this);
}

// Null is allowed: the window then keeps the size it was built with, and neither its place nor the
// game folder is remembered. The settings are not owned and must outlive the window's use of them,
// as closeEvent still writes to them.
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
        // Written only if the quests window was placed in this run. Otherwise it still has a size
        // and place nobody chose, which would overwrite the ones kept from an earlier run.
        if (questsPlaced_) settings_->setValue(kQuestsGeometryKey, questsWindow_->saveGeometry());
    }
    if (mapWindow_->isVisible()) mapWindow_->close();  // it keeps its own size and place
    QWidget::closeEvent(event);
}

// "Quest Item" is only a hint: the first time the box takes the focus, the
// whole text is selected so that typing replaces it. Queued, so that the
// mouse press that gave the focus has placed its cursor first.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The flag is set at the first focus whatever brought it. If that was the Tab key, a later
    // click no longer selects the text, and the player can place the cursor inside it.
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
    // On a complaint nothing has been changed yet, so a folder that was open before stays open. On
    // success the folder opened is the one GameFolderFrom answers, which may differ from the one
    // chosen.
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
        // Leaves before the folder is remembered, so that a folder without save slots does not
        // come back at the next start.
        return;
    }
    // Keeps the folder that was opened, not the one picked in the dialog. Reading through
    // gameFolder() without a test relies on openGameFolder having just succeeded.
    if (settings_) rememberGameFolder(*settings_, *gameFolder());
    showStatus(tr("Game folder %1").arg(shownPath(*gameFolder())));
}

// Switches everything to another folder, or to none. Readings still under way are dropped first,
// as their answers belong to the folder being left. The session opens the folder before the view
// and the buttons are brought up to date, since both show the session's state.
void MainWindow::useGameFolder(const std::optional<std::filesystem::path>& folder) {
    supersedeReads();
    const std::optional<SaveShown> first = game_.open(folder);
    setWindowTitle(folder ? tr("Tarnholt \u2014 %1").arg(shownPath(*folder)) : tr("Tarnholt"));
    saveWatch_->watch(folder);
    view_->presentFolder(first);
    updateActionState();
    view_->presentQuestsIfOpen();
    view_->readPlaces();
}

// --- The actions --------------------------------------------------------------

void MainWindow::chooseSave() {
    supersedeReads();
    // Kept so that choosing the same slot again leaves the status line alone; only a real change
    // of slot clears it.
    const int before = game_.chosenSlot();
    // The line that asks for a game folder stands for no slot.
    view_->presentSave(game_.choose(saveList_->currentRow()));
    // What the line said of the save chosen before no longer applies.
    if (game_.chosenSlot() != before) view_->showStatus(QString());
    view_->showPlace();
    updateActionState();
    view_->presentQuestsIfOpen();
}

void MainWindow::findItems() {
    supersedeReads();
    // The old list goes at once, not when the answer comes, so that items of an earlier listing do
    // not stand there as if they were the new ones.
    view_->clearList();
    findItemsLight_->working();
    const ListRequest request = game_.beginList();
    // The first function holds its own copy of the request and touches neither game_ nor a widget,
    // so the player can go on using the window while it reads. The second brings the answer into
    // the session and then onto the screen.
    reads_->start<ListAnswer>([request] { return ReadList(request); },
                              [this](ListAnswer answer) {
                                  runGuarded(errorBox_, [&] {
                                      // The answer is not moved into apply() as in the other
                                      // readings, because answer.list is looked at again below:
                                      // only a list that was read is announced.
                                      view_->presentList(game_.apply(answer));
                                      updateActionState();
                                      findItemsLight_->done();
                                      if (answer.list) view_->sayListed();
                                      view_->showCutInStatus();
                                  });
                              });
}

void MainWindow::chooseItem() {
    supersedeReads();
    searchEdit_->setText(itemList_->currentName());
    // setText sends textChanged only when the text differs. After a click on a second "Longsword"
    // row the box already holds that name, so this call does the work; with a new name it runs
    // twice, to the same result.
    editSearchText();
    // Comes after the text is set, so that the session ends up with this very row and not merely
    // with its name. The map is then refreshed once more, since updateActionState last drew it
    // before the row was picked.
    if (const auto row = itemList_->currentItem()) game_.pick(TargetOf(*row));
    view_->showOnMap();
}

void MainWindow::editSearchText() {
    // A reading begun for the old text would otherwise bring its answer in beside the new one.
    supersedeReads();
    game_.setSearchText(searchEdit_->text().toStdString());
    view_->showUnsearched();
    updateActionState();
}

void MainWindow::search() { readSearch(SearchShown::Kind::Search, game_.beginSearch()); }

// The way all three kinds of search go; they differ in the request their caller made beforehand.
// The kind and the request travel along to apply(), which needs them to place the answer.
void MainWindow::readSearch(SearchShown::Kind kind, const SearchRequest& request) {
    supersedeReads();
    againLight_->working();
    // Again shows only its own button at work. Search and Lead to begin anew, which also settles
    // what Again can do next, so both lights change.
    if (kind != SearchShown::Kind::Again) searchLight_->working();
    reads_->start<SearchAnswer>([request] { return ReadSearch(request); },
                                [this, kind, request](SearchAnswer answer) {
                                    runGuarded(errorBox_, [&] {
                                        view_->presentSearch(game_.apply(kind, request, std::move(answer)));
                                        updateActionState();
                                        againLight_->done();
                                        searchLight_->done();
                                    });
                                });
}

void MainWindow::leadTo(std::int64_t nameOffset) {
    runGuarded(errorBox_, [&] {
        // An offset alone is enough to lead to a thing, so one that is not in the list, such as a
        // quest's, still works. If a listed row has the offset, the fuller target made from that
        // row takes its place; of several such rows the last one counts.
        Target at;
        at.nameOffset = nameOffset;
        for (const ItemRow row : itemList_->items())
            if (row.offset == nameOffset) at = TargetOf(row);
        readSearch(SearchShown::Kind::LeadTo, game_.beginLeadTo(at));
    });
}

void MainWindow::searchAgain() { readSearch(SearchShown::Kind::Again, game_.beginAgain()); }

void MainWindow::supersedeReads() {
    // The flag is read and cleared before the early return, so it cannot stay set for a reading
    // that is over. Example: the game saves, the watch's reading starts and the player types a
    // letter. The reading is dropped, and readFailed() below has the watch come back to it.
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
    view_->dropUnshown();
    // Follows dropUnshown(), so that the buttons are judged once the cancelled work is gone from
    // the screen. The status line comes last, so that its message is the one that stays.
    updateActionState();
    view_->showStatus(tr("Reading cancelled at %1").arg(view_->clockText()));
}

void MainWindow::showBusy(bool busy) {
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    view_->showReading(busy);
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
    // Has to run before the flag is set, as it clears it; the other way round, a reading started
    // by the watch would be taken for one the player asked for and not be tried again when
    // superseded.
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
        // This also applies to a reading the player asked for: the watch takes over the next
        // attempt. Leaving here means that neither readSucceeded() nor the savesReRead signal
        // follows.
        saveWatch_->readFailed();
        view_->showBeingWritten(*read.beingWritten);
        return;
    }
    if (cause != ReReadCause::Asked) saveWatch_->readSucceeded();
    view_->presentSavesAgain(std::move(read), cause, changedSlots);
    // Sent last, so that whoever listens finds the new state already on screen. A reading the
    // player asked for sends no signal.
    if (cause != ReReadCause::Asked) emit savesReRead();
}

void MainWindow::setQuietPeriod(std::chrono::milliseconds period) { saveWatch_->setQuietPeriod(period); }

void MainWindow::setReadPatience(std::chrono::milliseconds patience) { reads_->setPatience(patience); }

void MainWindow::setBeforeEachRead(std::function<void()> hook) { reads_->setBeforeEachRead(std::move(hook)); }

void MainWindow::placeQuestsWindow() {
    if (questsPlaced_) return;
    // Set before either way of placing, so the window is placed once in a run and later stays
    // where the player moved it. A kept geometry that cannot be restored falls through to the
    // place beside this window.
    questsPlaced_ = true;
    if (settings_ && settings_->contains(kQuestsGeometryKey) &&
        questsWindow_->restoreGeometry(settings_->value(kQuestsGeometryKey).toByteArray()))
        return;
    placeBeside(questsWindow_, this);
}

void MainWindow::showQuests() {
    placeQuestsWindow();
    questsWindow_->show();
    view_->presentQuestsIfOpen();
    // For a window that is already open show() changes nothing; these two calls bring it out from
    // behind others and give it the keyboard.
    questsWindow_->raise();
    questsWindow_->activateWindow();
}

void MainWindow::showMap() {
    mapWindow_->showBeside(this);
    view_->presentMapIfOpen();
}

void MainWindow::showHelp() {
    // Only a closed help window is placed. Pressing F1 while it is open brings it forward where it
    // stands instead of moving it.
    if (!helpWindow_->isVisible()) placeBeside(helpWindow_, this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// --- The buttons' state -------------------------------------------------------

namespace {

QString searchWords(SearchMark mark) {
    // There is no default case, so a compiler can warn of a mark added later without words. The
    // empty text at the end serves only a value outside the enumeration.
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
    // Only a missing save or an empty slot disables the button. After NothingFound or NoFurther it
    // is marked as failed but still works, so the player can try again.
    button->setEnabled(mark != SearchMark::NoSave && mark != SearchMark::EmptySlot);
    if (mark == SearchMark::Ready)
        light.ready(searchWords(mark));
    else
        light.failed(searchWords(mark));
}

}  // namespace

// Brings buttons, lights and tooltips in line with the session. It keeps no state of its own but
// the marks last shown, so it may be called at any time and has to be called after a change to the
// session.
void MainWindow::updateActionState() {
    showMark(*searchLight_, searchButton_, game_.searchMark());
    showMark(*againLight_, againButton_, game_.againMark());
    // Must follow showMark, whose light it replaces: while Again would only find what Search
    // finds, its light rests instead of showing ready or failed.
    if (game_.againFindsTheFirst()) againLight_->resting();
    const bool canList = game_.saveChosen();
    findItemsButton_->setEnabled(canList);
    // The tooltip gives the reason when the focus arrives; a change under the focus is said.
    const auto sayChange = [this](QPushButton* button, std::optional<SearchMark>& shown, SearchMark mark,
                                  const QString& caption) {
        // At the first call nothing has been shown yet, so the start stays silent. Later a change
        // is spoken only for the button in focus: when Search goes from Ready to NothingFound, it
        // is heard if the focus is on Search, but not if the player pressed Enter in the box.
        if (shown && *shown != mark && button->hasFocus())
            view_->announce(buttonStatePhrase(caption, searchWords(mark)));
        // Kept even when nothing was said, so that an old change is not announced late when the
        // focus arrives.
        shown = mark;
    };
    sayChange(searchButton_, searchMarkShown_, game_.searchMark(), searchCaption());
    sayChange(againButton_, againMarkShown_, game_.againMark(), againCaption());
    switch (game_.listMark()) {
    case ListMark::Resting:
        // Resting covers a save that can be listed and also a choice that holds none, so the
        // reason is worked out here: with a folder open it is the slot that is empty, otherwise
        // the folder itself is lacking.
        if (canList)
            findItemsLight_->resting();
        else
            findItemsLight_->failed(game_.folder() ? tr("this slot holds no saved game") : noFolderWords());
        break;
    case ListMark::NoFolder: findItemsLight_->failed(noFolderWords()); break;
    case ListMark::Unreadable: findItemsLight_->failed(tr("the chosen save's items could not be read")); break;
    }
    view_->showOnMap();
}

void MainWindow::showStatus(const QString& text) { view_->showStatus(text); }

void MainWindow::setNow(std::function<QDateTime()> now) { view_->setNow(std::move(now)); }

}  // namespace tarnholt
