/*
 * Drives the window that lists saves and item names, searches the chosen save for a name and shows
 * which way to go. Choosing a save sets the slot and the player's position; picking an item or
 * typing sets the search text. findQuestItem() does the searching and stores the match's position
 * and its place in the search in state_; showFound() then turns the two positions into direction
 * lines and the compass needle. Changing the save or the text sends the next search back to the
 * start. Button colours and captions report progress and failure.
 */
#include "app/mainwindow.h"

#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include "app/buttonstatus.h"
#include "app/designgrid.h"
#include "app/fittinglabel.h"
#include "app/help/helpwindow.h"
#include "app/listentries.h"
#include "compass/compasswidget.h"
#include "compass/readout.h"
#include "savegame/cp1252.h"
#include "savegame/itemscan.h"
#include "savegame/savenames.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

// Names in the save files are Windows-1252 bytes, so they pass through UTF-8 on the way to a
// QString.
QString fromGame(const std::string& bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }
QString fromUtf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
QString coordinateText(std::int32_t value) { return fromUtf8(CoordinateText(value)); }

// Design pixels at 120 pixels per inch.
constexpr QSize kDesignSize{640, 480};
constexpr QPoint kDesignPosition{22, 109};

}  // namespace

MainWindow::MainWindow(double scale, std::filesystem::path gameDir, QWidget* parent)
    : QWidget(parent), gameDir_(std::move(gameDir)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Tarnholt"));
    setWindowIcon(QIcon(QStringLiteral(":/tarnholt/tarnholt.xpm")));
    // Set before buildWidgets(), which takes font() for the item list.
    setFont(designFont(-13, scale));
    buildWidgets(scale);
    layOut(scale);
    move(kDesignPosition);
    resize(scaled(kDesignSize.width(), scale), scaled(kDesignSize.height(), scale));

    helpWindow_ = new HelpWindow(scale, this);

    QWidget* tabOrder[] = {saveList_,     reReadButton_, itemList_,    findItemsButton_,
                           searchButton_, againButton_,  searchEdit_, helpButton_};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    onEntryChosen(saveList_, guarded(&MainWindow::chooseSave));
    onEntryChosen(itemList_, guarded(&MainWindow::chooseItem));
    connect(reReadButton_, &QPushButton::clicked, this, guarded(&MainWindow::readSaveNames));
    connect(findItemsButton_, &QPushButton::clicked, this, guarded(&MainWindow::findItems));
    connect(searchButton_, &QPushButton::clicked, this, guarded(&MainWindow::search));
    connect(againButton_, &QPushButton::clicked, this, guarded(&MainWindow::searchAgain));
    // Connected after buildWidgets() has filled in "Quest Item", so that first text does not count
    // as an edit and the search buttons keep their start-up red. textChanged also reports text set
    // from code, as chooseItem() does.
    connect(searchEdit_, &QLineEdit::textChanged, this, guarded(&MainWindow::editSearchText));
    connect(helpButton_, &QPushButton::clicked, this, guarded(&MainWindow::showHelp));
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, guarded(&MainWindow::showHelp));

    runGuarded(errorBox_, [this] {
        readSaveNames();
        // Selected from code, so no player position is read until a click.
        const QSignalBlocker quiet(saveList_);
        saveList_->setCurrentRow(0);
        // Set by hand because the blocked signal does not call chooseSave(); without it the slot
        // would not follow the selected row.
        state_.slot = 0;
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildWidgets(double scale) {
    const QFont text = designFont(-17, scale);
    const auto label = [&](const char* name, const QString& caption, const QColor& colour, bool rightAligned) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        // A name from a save file is never markup.
        l->setTextFormat(Qt::PlainText);
        l->setFont(text);
        l->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        setTextColour(l, colour);
        return l;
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
    reReadButton_ = button("reReadButton", tr("ReRead"), colours::black, -17);
    compass_ = new CompassWidget(this);
    compass_->setObjectName(QStringLiteral("compass"));
    // The item list keeps the window's smaller font, as designed.
    itemList_ = list("itemList", font(), 16);
    itemsHeading_ = label("itemsHeading", tr("Possible Quest Items"), colours::black, false);
    findItemsButton_ = button("findItemsButton", tr("Find Items"), kResting, -17);
    // Red before any click: no search can start until a save or a text is chosen.
    searchButton_ = button("searchButton", tr("Search"), kBusyOrFailed, -17);
    againButton_ = button("againButton", tr("Again"), kBusyOrFailed, -17);
    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("searchEdit"));
    searchEdit_->setFont(text);
    setTextColour(searchEdit_, colours::black);
    // The search takes 63 characters; a longer text could never be searched for.
    searchEdit_->setMaxLength(static_cast<int>(kMaxPattern));
    searchEdit_->setText(tr("Quest Item"));
    eastWestHeading_ = label("eastWestHeading", tr("East-West"), colours::black, false);
    northSouthHeading_ = label("northSouthHeading", tr("North-South"), colours::black, false);
    upDownHeading_ = label("upDownHeading", tr("Up-Down"), colours::black, false);
    playerHeading_ = label("playerHeading", tr("Player"), colours::black, false);
    itemHeading_ = label("itemHeading", tr("Item"), colours::black, false);
    playerEastWest_ = label("playerEastWest", tr("?"), colours::lime, true);
    playerUpDown_ = label("playerUpDown", tr("?"), colours::lime, true);
    playerNorthSouth_ = label("playerNorthSouth", tr("?"), colours::lime, true);
    itemEastWest_ = label("itemEastWest", tr("?"), colours::yellow, true);
    itemUpDown_ = label("itemUpDown", tr("?"), colours::yellow, true);
    itemNorthSouth_ = label("itemNorthSouth", tr("?"), colours::yellow, true);
    foundName_ = new FittingLabel(this);
    foundName_->setObjectName(QStringLiteral("foundName"));
    foundName_->setFont(text);
    setTextColour(foundName_, colours::black);
    foundName_->setText(tr("???"));
    // Kept as it always read at start-up: without "Go", and "North- South"
    // with a blank, until the first search writes the lines.
    goEastWest_ = label("goEastWest", tr("East-West ?"), colours::black, false);
    goNorthSouth_ = label("goNorthSouth", tr("North- South ?"), colours::black, false);
    goUpDown_ = label("goUpDown", tr("Up-Down ?"), colours::black, false);
    helpButton_ = button("helpButton", tr("?"), kBusyOrFailed, -30);
}

// Each rectangle gives left, top, width and height in design pixels: the save list starts at 416
// and is 201 wide, so it ends at 617 of the 640.
void MainWindow::layOut(double scale) {
    DesignGrid grid(kDesignSize, scale);
    // The widgets' designed places. A label's is the room its caption may
    // take; its text starts at the room's top left corner.
    grid.place(saveList_, {416, 8, 201, 137});
    grid.place(reReadButton_, {472, 152, 97, 25});
    grid.place(compass_, {432, 184, 169, 169});
    grid.place(itemList_, {16, 136, 177, 265});
    grid.place(itemsHeading_, {24, 112, 169, 20});
    grid.place(findItemsButton_, {32, 408, 145, 25});
    grid.place(searchButton_, {216, 192, 75, 25});
    grid.place(againButton_, {328, 192, 75, 25});
    grid.place(searchEdit_, {213, 224, 190, 28});
    grid.place(helpButton_, {272, 304, 75, 73});
    grid.place(eastWestHeading_, {88, 16, 120, 20});
    grid.place(upDownHeading_, {208, 16, 96, 20});
    grid.place(northSouthHeading_, {304, 16, 112, 20});
    grid.place(playerHeading_, {24, 40, 48, 20});
    grid.place(itemHeading_, {24, 64, 48, 20});
    grid.place(playerEastWest_, {72, 40, 97, 20});
    grid.place(playerUpDown_, {184, 40, 97, 20});
    grid.place(playerNorthSouth_, {296, 40, 97, 20});
    grid.place(itemEastWest_, {72, 64, 97, 20});
    grid.place(itemUpDown_, {184, 64, 97, 20});
    grid.place(itemNorthSouth_, {296, 64, 97, 20});
    grid.place(foundName_, {216, 264, 187, 40});
    grid.place(goEastWest_, {432, 368, 208, 24});
    grid.place(goNorthSouth_, {432, 392, 208, 24});
    grid.place(goUpDown_, {432, 416, 208, 24});
    // Room to grow: the save list and the compass widen, the item list, the
    // found name's room and the compass get taller; the rows of coordinates
    // and the buttons keep their designed size. Six saves never need more rows.
    grid.stretchColumn(432, 1);
    // The ReRead button spans 472 to 472 + 97 = 569. Growth given to the columns at 432 and 569
    // falls on both sides of it, so the save list and compass widen while the button keeps its
    // width.
    grid.stretchColumn(569, 1);
    // 264 is the top of the found name, inside the spans of the item list (136 to 401) and the
    // compass (184 to 353). The help button starts lower, at 304, so it moves down without
    // growing.
    grid.stretchRow(264, 1);
    grid.install(this);
}

// Refills the list and leaves state_.slot alone, so a search still goes to the slot chosen last
// until chooseSave() runs again.
void MainWindow::readSaveNames() {
    const SaveList list = ReadSaveList(gameDir_);
    QStringList entries;
    for (const std::string& entry : list.entries) entries << fromGame(entry);
    saveList_->clear();
    saveList_->addItems(entries);
}

// Called whenever the save or the text changes. A search position belongs to one save and one
// text, so it goes back to 0 and Again then starts from the beginning, as Search does.
void MainWindow::markSearchReady() {
    setStatusColour(searchButton_, kReady);
    setStatusColour(againButton_, kReady);
    state_.searchPos = 0;
    foundName_->setText(tr("???"));
}

void MainWindow::chooseSave() {
    // Done before the position is read, so a search is offered even when ReadPlayerPos() gives
    // nothing.
    markSearchReady();
    // An error entry of the save list counts as the slot of its row.
    state_.slot = saveList_->currentRow();
    const auto player = ReadPlayerPos(gameDir_, state_.slot);
    if (!player) return;
    state_.player = *player;
    playerEastWest_->setText(coordinateText(state_.player.X));
    playerNorthSouth_->setText(coordinateText(state_.player.Y));
    playerUpDown_->setText(coordinateText(state_.player.U));
}

void MainWindow::findItems() {
    itemList_->clear();
    setStatusColour(findItemsButton_, kBusyOrFailed);
    // The scan blocks this handler, so the caption has to change before it starts.
    setCaptionNow(findItemsButton_, tr("Wait"));
    const auto scan = ScanItems(gameDir_, state_.slot);
    if (!scan) {
        // Left red: the save tree could not be read.
        setCaptionNow(findItemsButton_, tr("Find Items"));
        return;
    }
    // The player's position is taken for the next directions, though its
    // labels keep what the last chosen save showed.
    state_.player = scan->player;
    // Without a last judged position state_.item keeps its earlier value; the item's labels are
    // not touched in either case.
    if (scan->lastJudged) state_.item = *scan->lastJudged;
    QStringList names;
    names.reserve(static_cast<qsizetype>(scan->items.size()));
    for (const FoundItem& item : scan->items) names << fromGame(item.name);
    itemList_->addItems(names);
    setStatusColour(findItemsButton_, kResting);
    setCaptionNow(findItemsButton_, tr("Find Items"));
}

void MainWindow::chooseItem() {
    const QListWidgetItem* item = itemList_->currentItem();
    // With no current entry the text becomes empty. The edit's length limit also cuts a longer
    // name to 63 characters.
    searchEdit_->setText(item ? item->text() : QString());
    // Picking the name already in the edit raises no textChanged, so the reset must not depend on
    // editSearchText() alone.
    markSearchReady();
}

void MainWindow::editSearchText() { markSearchReady(); }

// Runs one search step from state_.searchPos and, on a match, stores the new position and shows
// the item's coordinates. On failure state_ and the labels stay as they were, so a further Again
// tries from the same place.
std::optional<QuestMatch> MainWindow::findQuestItem() {
    // The save tree is searched by Windows-1252 bytes, hence the conversion back; `pattern` is
    // empty when the text does not convert.
    const auto pattern = Utf8ToCp1252(searchEdit_->text().left(kMaxPattern).toStdString());
    // A search that cannot run counts as failed, never as the last one again.
    if (!pattern || pattern->size() < kMinPattern) return std::nullopt;
    auto found = SearchSaveTree(gameDir_, state_.slot, *pattern, state_.searchPos);
    if (!found || !*found) return std::nullopt;
    const QuestMatch& match = **found;
    // The next call starts from here, which lets Again go on from this match.
    state_.searchPos = match.searchPos;
    state_.item = match.pos;
    itemEastWest_->setText(coordinateText(state_.item.X));
    itemNorthSouth_->setText(coordinateText(state_.item.Y));
    itemUpDown_->setText(coordinateText(state_.item.U));
    // `match` refers into `found`, so the move has to come after its last use.
    return std::move(**found);
}

// findQuestItem() must have run first: it puts the match's position in state_.item, and
// showDirections() works from that, not from `match`.
void MainWindow::showFound(const QuestMatch& match) {
    const QString name = fromGame(match.name);
    emit itemFound(name);
    foundName_->setText(name);
    showDirections();
}

void MainWindow::search() {
    // Always from the start, whereas Again keeps the stored position.
    state_.searchPos = 0;
    // Both buttons turn red before the search, and here only a match turns them back, so red that
    // stays means failure.
    setStatusColour(againButton_, kBusyOrFailed);
    setCaptionNow(againButton_, tr("Wait"));
    setStatusColour(searchButton_, kBusyOrFailed);
    setCaptionNow(searchButton_, tr("Wait"));
    if (const auto match = findQuestItem()) {
        setStatusColour(againButton_, kReady);
        setStatusColour(searchButton_, kReady);
        showFound(*match);
    } else {
        foundName_->setText(tr("Not found once"));
        resetDirections();
    }
    setCaptionNow(againButton_, tr("Again"));
    setCaptionNow(searchButton_, tr("Search"));
}

// Goes on from the stored position. After an edit or a new save that is 0, so Again then acts as a
// first search. The Search button's colour and caption are left alone.
void MainWindow::searchAgain() {
    setStatusColour(againButton_, kBusyOrFailed);
    setCaptionNow(againButton_, tr("Wait"));
    if (const auto match = findQuestItem()) {
        setStatusColour(againButton_, kReady);
        showFound(*match);
    } else {
        foundName_->setText(tr("Not found again"));
        resetDirections();
    }
    setCaptionNow(againButton_, tr("Again"));
}

void MainWindow::showDirections() {
    const Offsets d = OffsetsBetween(state_.item, state_.player);
    goEastWest_->setText(fromUtf8(DirectionLine(Axis::EastWest, d.dx)));
    goNorthSouth_->setText(fromUtf8(DirectionLine(Axis::NorthSouth, d.dy)));
    goUpDown_->setText(fromUtf8(DirectionLine(Axis::UpDown, d.du)));
    // setOffset() takes up-down second and north-south last, unlike the order of the lines above.
    compass_->setOffset(d.dx, d.du, d.dy);
}

void MainWindow::resetDirections() {
    compass_->clearNeedle();
    // "Go North-South ?" here, unlike the start-up caption: kept as it always was.
    goNorthSouth_->setText(fromUtf8(UnknownDirectionLine(Axis::NorthSouth)));
    goEastWest_->setText(fromUtf8(UnknownDirectionLine(Axis::EastWest)));
    goUpDown_->setText(fromUtf8(UnknownDirectionLine(Axis::UpDown)));
}

// Serves both the button and F1. An open window hidden behind others is brought forward and asks
// for the focus, which show() alone does not do.
void MainWindow::showHelp() {
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

}  // namespace tarnholt
