#include "app/window/mainwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QScreen>
#include <QSettings>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "app/window/gamefolderchoice.h"
#include "app/watch/savewatch.h"
#include "app/items/itemfacts.h"
#include "app/items/itemtable.h"
#include "app/quests/questmodel.h"
#include "app/window/questswindow.h"
#include "app/text/accessibletext.h"
#include "app/text/gametext.h"
#include "app/widgets/statuslight.h"
#include "app/widgets/compasswidget.h"
#include "app/widgets/fittinglabel.h"
#include "app/widgets/listentries.h"
#include "app/widgets/palette.h"
#include "app/widgets/plainlabel.h"
#include "app/widgets/rowchoice.h"
#include "app/saves/saveentrydelegate.h"
#include "app/window/coordinatepanel.h"
#include "app/window/designgrid.h"
#include "app/window/helpwindow.h"
#include "directions/mapdots.h"
#include "directions/readout.h"
#include "savegame/folderpath.h"
#include "savegame/gamefolder.h"
#include "savegame/records.h"
#include "savegame/savenames.h"
#include "savegame/savesearch.h"
#include "savegame/searchtext.h"
#include "savegame/savetree.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

namespace {

QString shownPath(const std::filesystem::path& path) { return QDir::toNativeSeparators(readablePathText(path)); }

// Why the chosen save cannot be shown yet, as one the game is still writing
// cannot: its name reads but its tree does not, or the tree is cut short.
// Nothing for a save that reads whole, and for a slot left empty.
std::optional<std::string> saveBeingWritten(const std::filesystem::path& folder, int slot) {
    const bool named = ReadSaveSlots(folder)[static_cast<std::size_t>(slot)].name.ok();
    auto tree = OpenSaveTree(folder, slot);
    if (!tree) return named ? std::optional(tree.error().reason) : std::nullopt;
    return WhyNotWhole(*tree);
}

// Design pixels at 120 pixels per inch.
constexpr QSize kDesignSize{640, 480};
constexpr QPoint kDesignPosition{22, 109};
// The size it opens at the first time: room for the item table's names and
// kinds, and a compass whose dots stand apart; the screen may make it less.
// 1000 wide fits, with its frame, the 1024 pixels of the narrowest screens
// it is met on.
constexpr QSize kOpeningSize{1000, 600};
// A window frame's width and height before the window is shown and its own
// is known: a title bar and borders as thick as common desktops draw them.
constexpr QSize kFrameGuess{16, 40};
constexpr int kItemTableWidth = 177;
// Over and under the item table, whose growth keeps their places.
constexpr QRect kItemsHeadingPlace{24, 112, 169, 20};
constexpr QRect kFindItemsPlace{32, 408, 145, 25};
const QString kGeometryKey = QStringLiteral("window/geometry");

// An empty slot's entry: greyed, still 5:1 on the list's white.
constexpr QColor kGreyed{0x6E, 0x6E, 0x6E};

// The captions with their access keys.
QString searchCaption() { return MainWindow::tr("&Search"); }
QString againCaption() { return MainWindow::tr("&Again"); }
QString findItemsCaption() { return MainWindow::tr("&Find Items"); }
// What the green and the red of Search and Again say in words.
QString readyWords() { return MainWindow::tr("a search may start"); }
QString noSaveWords() { return MainWindow::tr("no saved game is chosen"); }
QString noFolderWords() { return MainWindow::tr("no game folder is chosen"); }
QString itemListWords() {
    return MainWindow::tr("The items lying near the player; choose one to put its name in the search box");
}

// Words made to follow "; " in the status line, as a line of their own.
QString startOfLine(QString words) {
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words;
}

}  // namespace

MainWindow::MainWindow(double scale, std::optional<std::filesystem::path> gameDir, QWidget* parent)
    : QWidget(parent), scale_(scale) {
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
    questView_ = new QuestView(scale, this);
    saveWatch_ = new SaveWatch(this);

    QWidget* tabOrder[] = {saveList_,       reReadButton_, gameFolderButton_, itemList_,  onlyItemsBox_,
                           findItemsButton_, searchButton_, againButton_,      searchEdit_, questsButton_,
                           helpButton_};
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
    // After the row's own choice above, so that the save it reads is the new one.
    connect(saveList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guarded(&MainWindow::showQuestsIfOpen));
    connect(this, &MainWindow::savesReRead, this, guarded(&MainWindow::showQuestsIfOpen));
    connect(reReadButton_, &QPushButton::clicked, this, guarded(&MainWindow::showQuestsIfOpen));
    // A quest's thing leads to its own record, never to the first of its name.
    connect(questView_, &QuestView::leadTo, this, [this](std::int64_t nameOffset) { leadTo(nameOffset); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, guarded(&MainWindow::showHelp));
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(open, &QShortcut::activated, this, guarded(&MainWindow::chooseGameFolder));
    connect(saveWatch_, &SaveWatch::settled, this, [this](const QList<int>& changedSlots) {
        runGuarded(errorBox_, [&] { savesChanged(changedSlots); });
    });
    searchEdit_->installEventFilter(this);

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

double MainWindow::fittingScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return screenScale();
    return tarnholt::fittedScale(screenScale(), kDesignSize, screen->availableGeometry().size(), kFrameGuess);
}

void MainWindow::buildWidgets(double scale) {
    const QFont text = designFont(-17, scale);
    const auto label = [&](const char* name, const QString& caption, const QColor& colour, bool rightAligned) {
        return plainLabel(this, name, caption, text, colour, rightAligned);
    };
    const auto button = [&](const char* name, const QString& caption, const QColor& colour, int fontHeight) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setFont(designFont(fontHeight, scale));
        setTextColour(b, colour);
        return b;
    };
    const auto list = [&](const char* name, const QFont& font, int rowHeight) {
        auto* l = new QListWidget(this);
        l->setObjectName(QLatin1String(name));
        l->setFont(font);
        setTextColour(l, colours::black);
        setUpEntryList(l, scaled(rowHeight, scale));
        return l;
    };

    saveList_ = list("saveList", text, 20);
    {
        // Its entries tell when each save was written.
        QAbstractItemDelegate* plain = saveList_->itemDelegate();
        saveList_->setItemDelegate(new SaveEntryDelegate(scaled(20, scale), saveList_));
        delete plain;
    }
    reReadButton_ = button("reReadButton", tr("&ReRead"), colours::black, -17);
    gameFolderButton_ = button("gameFolderButton", tr("&Game folder\u2026"), colours::black, -17);
    compass_ = new CompassWidget(this);
    compass_->setObjectName(QStringLiteral("compass"));
    buildRecordWidgets(scale);
    itemsHeading_ = label("itemsHeading", tr("Possible Quest Items"), colours::black, false);
    // Their captions, colours and tips are their status lights' (describeWidgets).
    findItemsButton_ = button("findItemsButton", findItemsCaption(), kResting, -17);
    searchButton_ = button("searchButton", searchCaption(), kBusyOrFailed, -17);
    againButton_ = button("againButton", againCaption(), kBusyOrFailed, -17);
    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("searchEdit"));
    searchEdit_->setFont(text);
    setTextColour(searchEdit_, colours::black);
    // The search takes 63 characters; a longer text could never be searched for.
    searchEdit_->setMaxLength(static_cast<int>(kMaxPattern));
    searchEdit_->setText(tr("Quest Item"));
    coordinates_ = new CoordinatePanel(scale, this);
    coordinates_->setObjectName(QStringLiteral("coordinates"));
    foundName_ = new FittingLabel(this);
    foundName_->setObjectName(QStringLiteral("foundName"));
    foundName_->setFont(text);
    setTextColour(foundName_, colours::black);
    // Kept as it always read at start-up: without "Go", and "North- South"
    // with a blank, until the first search writes the lines.
    goEastWest_ = label("goEastWest", QString(), colours::black, false);
    goNorthSouth_ = label("goNorthSouth", QString(), colours::black, false);
    goUpDown_ = label("goUpDown", QString(), colours::black, false);
    helpButton_ = button("helpButton", tr("?"), kBusyOrFailed, -30);
    questsButton_ = button("questsButton", tr("&Quests\u2026"), colours::black, -17);
    statusLine_ = label("statusLine", QString(), colours::black, false);
    statusLine_->setFont(font());
}

// What a screen reader says of each control, and the tooltips of the buttons;
// the texts that change with the values are set where the values are.
void MainWindow::describeWidgets() {
    const auto describe = [](QWidget* widget, const QString& name, const QString& description) {
        if (!name.isEmpty()) widget->setAccessibleName(name);
        widget->setAccessibleDescription(description);
    };
    const auto tip = [&](QPushButton* button, const QString& text) {
        button->setToolTip(text);
        describe(button, QString(), text);
    };
    describe(saveList_, tr("Saved games"), tr("The game's six save slots; choose one to show the player's position"));
    describe(itemList_, tr("Possible quest items"), itemListWords());
    searchEdit_->setToolTip(tr("The name of the item to search for, or any part of it. The search is "
                               "case-sensitive and needs at least two characters. Enter searches."));
    describe(searchEdit_, tr("Item to search for"), searchEdit_->toolTip());
    tip(reReadButton_, tr("Read the saved games and the chosen save's position again"));
    tip(gameFolderButton_, tr("Choose the game's DAGGER folder, the folder the game is installed in, or its DF "
                              "folder (Ctrl+O)"));
    findItemsLight_.emplace(findItemsButton_, findItemsCaption(),
                            tr("List the items lying near the player in the chosen save"));
    searchLight_.emplace(searchButton_, searchCaption(),
                         tr("Find the first item whose name holds the text in the search box"));
    againLight_.emplace(againButton_, againCaption(), tr("Find the next item whose name holds the text"));
    findItemsLight_->resting();
    // Red before any click: no search can start until a save or a text is chosen.
    searchLight_->failed(noSaveWords());
    againLight_->failed(noSaveWords());
    tip(helpButton_, tr("How to use Tarnholt (F1)"));
    tip(questsButton_, tr("The quests of the chosen save, and where each thing they use lies"));
    helpButton_->setAccessibleName(tr("Help"));
    describe(compass_, QString(), tr("Points from the player toward the found item, north up"));
    describe(foundName_, QString(), tr("The full name of the item the search found"));
    describe(goEastWest_, QString(), tr("How far east or west the item lies"));
    describe(goNorthSouth_, QString(), tr("How far north or south the item lies"));
    describe(goUpDown_, QString(), tr("How far up or down the item lies"));
    describe(statusLine_, QString(), tr("What the window read on its own"));
}

// What the save's records add: the list's kinds and its filter, the facts
// under a found name, and the distance in blocks.
void MainWindow::buildRecordWidgets(double scale) {
    // The item list reads in the font of the rest of the window.
    itemList_ = new ItemTable(scaled(20, scale), this);
    itemList_->setObjectName(QStringLiteral("itemList"));
    itemList_->setFont(designFont(-17, scale));
    setTextColour(itemList_, colours::black);
    onlyItemsBox_ = new QCheckBox(tr("Show only items"), this);
    onlyItemsBox_->setObjectName(QStringLiteral("onlyItemsBox"));
    onlyItemsBox_->setToolTip(tr("Hide the names that no item record of the save holds."));
    foundFacts_ = new FittingLabel(this);
    foundFacts_->setObjectName(QStringLiteral("foundFacts"));
    setTextColour(foundFacts_, colours::black);
    blockDistance_ = new QLabel(this);
    blockDistance_->setObjectName(QStringLiteral("blockDistance"));
    blockDistance_->setTextFormat(Qt::PlainText);
    blockDistance_->setFont(designFont(-17, scale));
    blockDistance_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(blockDistance_, colours::black);
}

void MainWindow::layOut(double scale) {
    DesignGrid grid(kDesignSize, scale);
    // The widgets' designed places. A label's is the room its caption may
    // take; its text starts at the room's top left corner.
    grid.place(saveList_, {416, 8, 201, 137});
    grid.place(reReadButton_, {416, 152, 76, 25});
    grid.place(gameFolderButton_, {496, 152, 128, 25});
    grid.place(compass_, {432, 184, 169, 169});
    grid.place(itemList_, {16, 136, kItemTableWidth, 265});
    grid.place(itemsHeading_, kItemsHeadingPlace);
    grid.place(findItemsButton_, kFindItemsPlace);
    grid.place(searchButton_, {216, 192, 75, 25});
    grid.place(againButton_, {328, 192, 75, 25});
    grid.place(searchEdit_, {213, 224, 190, 28});
    grid.place(helpButton_, {272, 304, 75, 73});
    grid.place(questsButton_, {248, 408, 124, 25});
    grid.place(coordinates_, CoordinatePanel::kDesigned);
    grid.place(foundName_, {216, 264, 187, 20});
    grid.place(foundFacts_, {216, 284, 187, 20});
    grid.place(onlyItemsBox_, {24, 440, 169, 20});
    grid.place(blockDistance_, {432, 440, 208, 22});
    grid.place(goEastWest_, {432, 368, 208, 24});
    grid.place(goNorthSouth_, {432, 392, 208, 24});
    grid.place(goUpDown_, {432, 416, 208, 24});
    grid.place(statusLine_, {16, 462, 608, 18});
    // Room to grow: the save list and the compass widen between the two
    // buttons under the list, and the item list inside its own span, so the
    // coordinate block keeps its size (shareGrowth says how much each); the
    // item list, the room for the found name's facts and the compass get
    // taller; the rows of coordinates and the buttons keep their designed
    // size. Six saves never need more rows.
    grid.stretchRow(284, 1);
    grid_ = grid.install(this);
    tableLeftColumn_ = grid.columnAt(kItemsHeadingPlace.left());
    tableRightColumn_ = grid.columnAt(kFindItemsPlace.left() + kFindItemsPlace.width());
    compassColumn_ = grid.columnAt(492);
    connect(itemList_, &ItemTable::wholeWidthChanged, this, &MainWindow::shareGrowth);
}

void MainWindow::shareGrowth() {
    const int growth = std::max(0, width() - grid_->minimumSize().width());
    const int wanted = std::max(0, itemList_->wholeWidth() - scaled(kItemTableWidth, scale_));
    // Past that a wider table shows no more of a name or a kind: most of the
    // rest goes to the compass, whose dots stand further apart.
    const int table = growth <= wanted ? growth : wanted + (growth - wanted) / 4;
    // The layout gives growing columns widths in proportion to their
    // stretches, so each stretch is the column's whole width: its designed
    // width and the growth it gets.
    const auto widenBy = [&](int column, int extra) {
        grid_->setColumnStretch(column, grid_->columnMinimumWidth(column) + extra);
    };
    widenBy(tableLeftColumn_, table / 2);
    widenBy(tableRightColumn_, table - table / 2);
    widenBy(compassColumn_, growth - table);
    grid_->activate();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shareGrowth();
}

void MainWindow::setSettings(QSettings* settings) {
    settings_ = settings;
    if (!settings_) return;
    // A start: the place it had, or the first time the opening size.
    if (!settings_->contains(kGeometryKey) || !restoreGeometry(settings_->value(kGeometryKey).toByteArray()))
        resize(scaled(kOpeningSize.width(), scale_), scaled(kOpeningSize.height(), scale_));
    fitOnScreen();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (settings_) settings_->setValue(kGeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

void MainWindow::fitOnScreen() {
    const QScreen* shown = screen();
    if (!shown) return;
    const QRect room = shown->availableGeometry();
    // The frame's own width and height, known once it is shown; a guess before.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : kFrameGuess;
    const QSize fits = size().boundedTo(room.size() - frame).expandedTo(minimumSize());
    if (fits != size()) resize(fits);
    QRect outer(pos(), fits + frame);
    if (outer.right() > room.right()) outer.moveRight(room.right());
    if (outer.bottom() > room.bottom()) outer.moveBottom(room.bottom());
    if (outer.left() < room.left()) outer.moveLeft(room.left());
    if (outer.top() < room.top()) outer.moveTop(room.top());
    move(outer.topLeft());
}

// "Quest Item" is only a hint: the first time the box takes the focus, the
// whole text is selected so that typing replaces it. Queued, so that the
// mouse press that gave the focus has placed its cursor first.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchEdit_ && event->type() == QEvent::FocusIn && !searchEditFocused_) {
        searchEditFocused_ = true;
        QTimer::singleShot(0, searchEdit_, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, event);
}

// --- The game folder and its slots -------------------------------------------

std::optional<QString> MainWindow::openGameFolder(const std::filesystem::path& chosen) {
    const auto folder = ResolveChosenFolder(CleanFolderPath(chosen));
    if (!folder)
        return tr("No save slots (SAVE0 to SAVE5) in %1. Choose the game's DAGGER folder, or the folder the game "
                  "is installed in.")
            .arg(shownPath(chosen));
    useGameFolder(*folder);
    return std::nullopt;
}

void MainWindow::chooseGameFolder() {
    const QString startIn = pathText(gameFolder() ? *gameFolder() : HomeFolder());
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
    game_.open(folder);
    setWindowTitle(folder ? tr("Tarnholt \u2014 %1").arg(shownPath(*folder)) : tr("Tarnholt"));
    saveWatch_->watch(folder);
    clearSearchResult();
    showPlayer(ReadError{});
    searchLight_->failed(noSaveWords());
    againLight_->failed(noSaveWords());
    // Without a game there is nothing to list.
    if (folder)
        findItemsLight_->resting();
    else
        findItemsLight_->failed(noFolderWords());
    showStatus(QString());
    showSlots();
    chooseFirstSave();
}

void MainWindow::showSlots() {
    saveList_->clear();
    if (!game_.folder()) {
        // One entry that wraps, as no list of slots can be shown.
        saveList_->setWordWrap(true);
        auto* line = new QListWidgetItem(tr("No saved games found. Choose the game folder\u2026"), saveList_);
        line->setFlags(Qt::ItemIsEnabled);
        line->setSizeHint({1, scaled(60, scale_)});
        line->setToolTip(tr("Press \"Game folder\u2026\" (Ctrl+O) and choose the game's DAGGER folder"));
        return;
    }
    saveList_->setWordWrap(false);
    const QDate today = now_().date();
    for (const SaveSlot& slot : game_.saveSlots()) {
        auto* entry = new QListWidgetItem(saveList_);
        if (slot.name) {
            const QString name = fromGameText(*slot.name);
            entry->setText(name);
            if (const SaveTime written = game_.savedAt(slot.slot)) {
                const QDateTime when = QDateTime::fromMSecsSinceEpoch(
                    std::chrono::duration_cast<std::chrono::milliseconds>(written->time_since_epoch()).count());
                const QString shortly = savedAtShort(when, today);
                entry->setData(kSavedAtRole, shortly);
                entry->setToolTip(name + QLatin1Char('\n') + savedAtLong(when));
                entry->setData(Qt::AccessibleTextRole, tr("%1, saved %2").arg(name, shortly));
            }
            continue;
        }
        entry->setText(fromUtf8(EmptySlotEntry(slot.slot)));
        entry->setForeground(kGreyed);
        entry->setToolTip(QString::fromLocal8Bit(slot.why));
        entry->setData(Qt::AccessibleDescriptionRole, entry->toolTip());
    }
}

void MainWindow::chooseFirstSave() {
    const int slot = game_.firstSave();
    if (!game_.choose(slot)) return;
    selectRow(slot);
    showSave(slot);
}

// The list shows the choice without telling of it as the user's.
void MainWindow::selectRow(int slot) {
    const QSignalBlocker quiet(saveList_);
    saveList_->setCurrentRow(slot);
}

// --- A chosen save -----------------------------------------------------------

void MainWindow::chooseSave() {
    // The line that asks for a game folder stands for no slot.
    const int row = saveList_->currentRow();
    if (game_.choose(row)) showSave(row);
}

void MainWindow::showSave(int slot) {
    clearSearchResult();
    if (!game_.holdsSave(slot)) {
        showEmptySlot();
        return;
    }
    searchLight_->ready(readyWords());
    againLight_->ready(readyWords());
    showPlayer(ReadPlayerPos(*game_.folder(), slot));
}

void MainWindow::showEmptySlot() {
    showPlayer(ReadError{});
    const QString empty = tr("this slot holds no saved game");
    searchLight_->failed(empty);
    againLight_->failed(empty);
    setFoundName(tr("This slot holds no saved game"));
}

// Nothing of the save chosen before stays on screen.
void MainWindow::clearSearchResult() {
    game_.clearItem();
    coordinates_->showItem(std::nullopt);
    itemList_->clearItems();
    compass_->setDots({});
    setFoundName(tr("???"));
    foundFacts_->setText(QString());
    clearDirections();
}

void MainWindow::clearDirections() {
    compass_->clearNeedle();
    compass_->setAccessibleName(compassAccessibleName(std::nullopt));
    blockDistance_->clear();
    setDirectionLines(tr("East-West ?"), tr("North- South ?"), tr("Up-Down ?"));
}

// A position that cannot be read shows "?" on each axis.
void MainWindow::showPlayer(const Result<MapPos>& player) {
    game_.setPlayer(player ? std::optional(*player) : std::nullopt);
    coordinates_->showPlayer(player ? std::optional(*player) : std::nullopt);
}

void MainWindow::setFoundName(const QString& text) {
    foundName_->setText(text);
    foundName_->setAccessibleName(tr("Found item: %1").arg(text));
}

void MainWindow::showStatus(const QString& text) {
    statusLine_->setText(text);
    statusLine_->setAccessibleName(text.isEmpty() ? tr("Status") : text);
}

// --- Reading again -------------------------------------------------------------

QString MainWindow::clockText() const { return now_().toString(QStringLiteral("HH:mm")); }

// The name a slot's entry shows.
QString MainWindow::entryName(int slot) const {
    const QListWidgetItem* entry = IsSlot(slot) ? saveList_->item(slot) : nullptr;
    return entry ? entry->text() : QString();
}

void MainWindow::reReadSaves() {
    const ReReadOutcome outcome = reReadKeepingChoice(true, false);
    showStatus(tr("Saved games read again at %1").arg(clockText()) + writtenWords() + refreshWords(outcome.refresh));
}

QString MainWindow::writtenWords() const {
    QStringList saves;
    for (const int slot : game_.writtenAtLastRead()) saves << tr("slot %1 '%2'").arg(slot).arg(entryName(slot));
    if (saves.isEmpty()) return tr("; no save written since");
    return tr("; written since: %1").arg(saves.join(QStringLiteral(", ")));
}

// What was done again of the save the window followed the game into.
QString MainWindow::followedWords(Refresh refresh) const {
    QString text;
    switch (refresh) {
        case Refresh::ListedAgain: text = tr("; items listed again"); break;
        case Refresh::SearchedAgain: text = tr("; searched again"); break;
        case Refresh::ListedAndSearchedAgain: text = tr("; items listed and searched again"); break;
        default: break;
    }
    return text + listedWords(refresh) + targetNote_;
}

// What a reading of the saves did to what is shown, for the status line.
QString MainWindow::refreshWords(Refresh refresh) const {
    QString text;
    switch (refresh) {
        case Refresh::Untouched: break;
        case Refresh::PositionRead: text = tr("; position read"); break;
        case Refresh::PositionReRead: text = tr("; position re-read"); break;
        case Refresh::SearchedAgain: text = tr("; position re-read and searched again"); break;
        case Refresh::ListedAgain: text = tr("; position re-read and items listed again"); break;
        case Refresh::ListedAndSearchedAgain: text = tr("; position re-read, items listed and searched again"); break;
        case Refresh::NowEmpty: text = tr("; the chosen slot holds no saved game"); break;
    }
    return text + listedWords(refresh) + targetNote_;
}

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

QString MainWindow::listedWords(Refresh refresh) const {
    const bool listed = refresh == Refresh::ListedAgain || refresh == Refresh::ListedAndSearchedAgain;
    const QString cut = listed ? itemList_->cutNote() : QString();
    return cut.isEmpty() ? cut : QStringLiteral("; ") + cut;
}

// The names, and for the chosen slot what the game view says must be shown
// again of it.
ReReadOutcome MainWindow::reReadKeepingChoice(bool chosenChanged, bool followNewSave) {
    targetNote_.clear();
    const ReReadOutcome outcome =
        game_.reRead(chosenChanged, followNewSave, {itemList_->count() > 0, game_.state().itemShown});
    showSlots();
    const int slot = game_.chosenSlot();
    if (IsSlot(slot)) selectRow(slot);
    // The new save is shown with nothing of the old one's answers left.
    if (outcome.followed && outcome.refresh != Refresh::PositionRead) clearSearchResult();
    redo(outcome.refresh, slot);
    return outcome;
}

void MainWindow::redo(Refresh refresh, int slot) {
    switch (refresh) {
        case Refresh::Untouched: break;
        case Refresh::PositionRead:
        case Refresh::NowEmpty: showSave(slot); break;
        case Refresh::ListedAgain:
            listItems(slot);
            clearDirections();
            break;
        case Refresh::SearchedAgain: searchTargetAgain(slot); break;
        case Refresh::ListedAndSearchedAgain:
            listItems(slot);
            searchTargetAgain(slot);
            break;
        case Refresh::PositionReRead:
            clearDirections();
            showPlayer(ReadPlayerPos(*game_.folder(), slot));
            break;
    }
}

void MainWindow::setQuietPeriod(std::chrono::milliseconds period) { saveWatch_->setQuietPeriod(period); }

void MainWindow::savesChanged(const QList<int>& changedSlots) {
    const bool chosenChanged = changedSlots.isEmpty() || changedSlots.contains(game_.chosenSlot());
    // The save on screen is read whole or not at all: while the game is still
    // writing it, the last good answer stays, marked, and the watch tries again.
    if (chosenChanged && game_.saveChosen())
        if (const auto why = saveBeingWritten(*game_.folder(), game_.chosenSlot())) {
            saveWatch_->readFailed();
            const QString text = tr("Save '%1' is still being written (%2); showing the last reading until it reads whole")
                                     .arg(saveList_->item(game_.chosenSlot())->text(), QString::fromStdString(*why));
            showStatus(text);
            coordinates_->setToolTip(text);
            return;
        }
    saveWatch_->readSucceeded();
    coordinates_->setToolTip(QString());
    const ReReadOutcome outcome = reReadKeepingChoice(chosenChanged, true);
    if (outcome.followed) {
        // The player is playing the save the game wrote last: it is shown now.
        showStatus(tr("Slot %1 '%2' saved at %3: now shown")
                       .arg(outcome.slot)
                       .arg(entryName(outcome.slot), clockText()) +
                   followedWords(outcome.refresh));
        emit savesReRead();
        return;
    }
    QString what = tr("Saved games");
    if (changedSlots.size() == 1)
        what = game_.holdsSave(changedSlots.first()) ? tr("Save '%1'").arg(entryName(changedSlots.first()))
                                                     : tr("Slot %1").arg(changedSlots.first());
    showStatus(tr("%1 changed at %2").arg(what, clockText()) + refreshWords(outcome.refresh));
    emit savesReRead();
}

// --- Items and the search --------------------------------------------------------

void MainWindow::markSearchReady() {
    game_.restartSearch();
    game_.setPicked(std::nullopt);
    // Without a save to search in, the buttons stay red and say why.
    if (!game_.saveChosen()) return;
    searchLight_->ready(readyWords());
    againLight_->ready(readyWords());
    setFoundName(tr("???"));
    foundFacts_->setText(QString());
}

void MainWindow::findItems() {
    listItems(game_.chosenSlot());
    showCutInStatus();
}

void MainWindow::listItems(int slot) {
    itemList_->clearItems();
    compass_->setDots({});
    findItemsLight_->working();
    ItemRows rows;
    auto list = game_.folder() && IsSlot(slot)
                    ? ListNearItems(
                          *game_.folder(), slot, [&](const ListedItem& row) { rows.add(row); },
                          [&](const MapPos& player) { rows.setPlayer(player); })
                    : Result<ListSummary>(ReadError{});
    if (!list) {
        // Left red: the save tree could not be read.
        findItemsLight_->failed(game_.folder() ? tr("the chosen save's items could not be read")
                                               : noFolderWords());
        findItemsLight_->done();
        return;
    }
    // The list is what lies near this position, so it is shown with it.
    showPlayer(list->scan.player);
    if (list->scan.lastJudged) game_.setItem(*list->scan.lastJudged);
    showItemList(std::move(rows), *list);
    findItemsLight_->resting();
    findItemsLight_->done();
}

void MainWindow::showItemList(ItemRows rows, const ListSummary& list) {
    itemList_->setItems(std::move(rows), list.scan.player, list.hasRecords());
    compass_->setDots(itemList_->dots());
    onlyItemsBox_->setToolTip(list.hasRecords() ? tr("Hide the names that no item record of the save holds.")
                                                : tr("This save's %1: no name is known to be an item or not.")
                                                      .arg(fromUtf8(list.recordsUnreadable->Text())));
}

namespace {

Target targetOf(const ItemRow& row) {
    return {std::string(row.name), row.offset, row.hasFacts ? std::optional(row.recordId) : std::nullopt, row.pos};
}

}  // namespace

void MainWindow::chooseItem() {
    searchEdit_->setText(itemList_->currentName());
    markSearchReady();
    if (const auto row = itemList_->currentItem()) game_.setPicked(targetOf(*row));
}

void MainWindow::leadTo(std::int64_t nameOffset) {
    runGuarded(errorBox_, [&] {
        Target at;
        at.nameOffset = nameOffset;
        for (const ItemRow row : itemList_->items())
            if (row.offset == nameOffset) at = targetOf(row);
        searchAt(at);
    });
}

void MainWindow::editSearchText() { markSearchReady(); }

// The player's position, the item and its facts are read from one opening
// of the save tree, so that the directions never compare two different saves.
std::optional<MainWindow::Found> MainWindow::findQuestItem(int slot, std::int64_t from,
                                                           const std::optional<Target>& at) {
    const auto pattern = SearchTextFromUtf8(searchEdit_->text().toStdString());
    // A search that cannot run counts as failed, never as the last one again.
    if ((!at && !pattern) || !game_.folder() || !IsSlot(slot)) return std::nullopt;
    auto save = SaveSearch::Open(*game_.folder(), slot);
    if (!save) {
        showPlayer(save.error());
        return std::nullopt;
    }
    const Result<MapPos>& player = save->player();
    showPlayer(player);
    if (!player) return std::nullopt;
    auto found = !at ? save->Find(*pattern, from)
                 : at->name.empty() ? save->FindAt(at->nameOffset)
                                    : save->FindAt(at->name, at->nameOffset);
    if (!found || !*found) return std::nullopt;
    SearchMatch& match = **found;
    game_.found(match.target, match.match.searchPos);
    game_.setTarget(Target{match.match.name, match.match.nameStart,
                           match.facts ? std::optional(match.facts->id) : std::nullopt, match.match.pos});
    coordinates_->showItem(match.target);
    const auto& records = save->Records();
    QString facts = records ? foundFactsLine(*records, match.match.nameStart) : QString();
    if (records) facts += questLineFor(*records, match.match.nameStart, slot);
    if (match.targetIsHolder)
        facts += QLatin1Char('\n') + tr("Directions to its holder: %1").arg(fromGameText(HolderLine(match)));
    return Found{std::move(match), std::move(facts)};
}

// For an item a quest uses: "; quest NAME, FACTION, rewarded". The quests
// are read in a reading of their own, closed before the answer is shown.
QString MainWindow::questLineFor(const RecordIndex& records, std::int64_t nameStart, int slot) const {
    const Record* record = records.AtNameOffset(nameStart);
    if (!record || record->type != record_type::kItem) return {};
    const auto quests = ReadQuests(*game_.folder(), slot);
    if (!quests) return {};
    const Quest* quest = QuestUsing(*quests, *record);
    return quest ? QStringLiteral("; ") + questUsingText(*quest, quests->factionsRead) : QString();
}

void MainWindow::showFound(const Found& found) {
    const QString name = fromGameText(found.match.match.name);
    emit itemFound(name);
    setFoundName(name);
    foundFacts_->setText(found.facts);
    showDirections();
    game_.setItemShown(true);
}

void MainWindow::search() { searchAt(game_.picked()); }

void MainWindow::searchAt(const std::optional<Target>& at) {
    game_.restartSearch();
    againLight_->working();
    searchLight_->working();
    if (const auto found = findQuestItem(game_.chosenSlot(), 0, at)) {
        if (at) {
            // The box shows the name led to, and Search leads there again.
            const QSignalBlocker quiet(searchEdit_);
            searchEdit_->setText(fromGameText(found->match.match.name));
            game_.setPicked(Target{found->match.match.name, found->match.match.nameStart, {}, found->match.match.pos});
        }
        againLight_->ready(readyWords());
        searchLight_->ready(readyWords());
        showFound(*found);
    } else {
        setFoundName(tr("Not found once"));
        const QString nothing = tr("the last search found nothing");
        searchLight_->failed(nothing);
        againLight_->failed(nothing);
        resetDirections();
        // A text refused outright says why, as a search would never find it.
        if (const auto why = SearchTextRefusal(searchEdit_->text().toStdString()))
            foundFacts_->setText(tr("Not searched: %1").arg(fromUtf8(*why)));
        else if (!at)
            foundFacts_->setText(notFoundHint());
    }
    againLight_->done();
    searchLight_->done();
}

void MainWindow::searchTargetAgain(int slot) {
    const std::optional<Target> before = game_.target();
    if (!before || !game_.folder() || !IsSlot(slot)) {
        search();
        return;
    }
    std::vector<TargetCandidate> now;
    if (auto save = SaveSearch::Open(*game_.folder(), slot)) {
        if (const auto& records = save->Records(); records && before->recordId)
            if (const Record* r = records->ById(*before->recordId); r && r->hasName())
                now.push_back({std::string(r->name()), r->nameOffset(), r->id, r->pos});
        for (std::int64_t from = 0;;) {
            const auto found = save->Find(before->name, from);
            if (!found || !*found) break;
            const SearchMatch& m = **found;
            now.push_back({m.match.name, m.match.nameStart, m.facts ? std::optional(m.facts->id) : std::nullopt,
                           m.match.pos});
            from = m.match.searchPos;
        }
    }
    const QString name = fromGameText(before->name);
    if (const auto again = FindTargetAgain(*before, now)) {
        // Found again, not chosen: the box and Search still mean what they meant.
        const std::optional<Target> picked = game_.picked();
        const QString text = searchEdit_->text();
        searchAt(*again);
        game_.setPicked(picked);
        const QSignalBlocker quiet(searchEdit_);
        searchEdit_->setText(text);
        targetNote_ = tr("; '%1' found again").arg(name);
        return;
    }
    game_.setTarget(std::nullopt);
    game_.restartSearch();
    game_.clearItem();
    coordinates_->showItem(std::nullopt);
    resetDirections();
    setFoundName(tr("Gone from this save: %1").arg(name));
    targetNote_ = tr("; '%1' is no longer where it was").arg(name);
}

// Why a text may have found nothing, when the window can tell: too short, or
// a listed name holds it in other letter case.
QString MainWindow::notFoundHint() const {
    const QString text = searchEdit_->text();
    if (static_cast<std::size_t>(text.size()) < kMinPattern)
        return tr("The search needs at least %1 characters.").arg(kMinPattern);
    for (const ItemRow row : itemList_->items()) {
        const QString name = fromGameText(row.name);
        if (name.contains(text, Qt::CaseInsensitive))
            return tr("Letter case counts: the list has \u201C%1\u201D.").arg(name);
    }
    return {};
}

void MainWindow::searchAgain() {
    game_.setItemShown(false);
    againLight_->working();
    if (const auto found = findQuestItem(game_.chosenSlot(), game_.state().searchPos)) {
        againLight_->ready(readyWords());
        showFound(*found);
    } else {
        setFoundName(tr("Not found again"));
        againLight_->failed(tr("no further item holds the text"));
        resetDirections();
    }
    againLight_->done();
}

void MainWindow::showDirections() {
    const SearchState& state = game_.state();
    const Offsets d = OffsetsBetween(state.item, state.player);
    setDirectionLines(fromUtf8(DirectionLine(Axis::EastWest, d.dx)), fromUtf8(DirectionLine(Axis::NorthSouth, d.dy)),
                      fromUtf8(DirectionLine(Axis::UpDown, d.du)));
    compass_->setOffset(d.dx, d.du, d.dy);
    compass_->setAccessibleName(compassAccessibleName(d));
    blockDistance_->setText(fromUtf8(BlockDistanceText(state.item, state.player)));
}

void MainWindow::resetDirections() {
    compass_->clearNeedle();
    compass_->setAccessibleName(compassAccessibleName(std::nullopt));
    blockDistance_->clear();
    foundFacts_->setText(QString());
    // "Go North-South ?" here, unlike the start-up caption: kept as it always was.
    setDirectionLines(fromUtf8(UnknownDirectionLine(Axis::EastWest)), fromUtf8(UnknownDirectionLine(Axis::NorthSouth)),
                      fromUtf8(UnknownDirectionLine(Axis::UpDown)));
}

void MainWindow::setDirectionLines(const QString& eastWest, const QString& northSouth, const QString& upDown) {
    const std::pair<QLabel*, const QString&> lines[] = {{goEastWest_, eastWest}, {goNorthSouth_, northSouth},
                                                         {goUpDown_, upDown}};
    for (const auto& [label, text] : lines) {
        label->setText(text);
        label->setAccessibleName(spokenLine(text));
    }
}

void MainWindow::showQuests() {
    const int slot = game_.chosenSlot();
    if (game_.saveChosen())
        questView_->showSlot(*game_.folder(), slot, saveList_->item(slot)->text());
    else
        questView_->showNoSave();
    questView_->show();
    questView_->raise();
    questView_->activateWindow();
}

void MainWindow::showQuestsIfOpen() {
    if (!questView_->isVisible()) return;
    const int slot = game_.chosenSlot();
    if (game_.saveChosen())
        questView_->showSlot(*game_.folder(), slot, saveList_->item(slot)->text());
    else
        questView_->showNoSave();
}

void MainWindow::showHelp() {
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

}  // namespace tarnholt
