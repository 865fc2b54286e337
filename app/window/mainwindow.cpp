// The main window: builds and lays out the widgets, wires them to the session's operations and presents the answers.
#include "app/window/mainwindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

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
#include "app/widgets/plainlabel.h"
#include "app/widgets/rowchoice.h"
#include "app/widgets/statusline.h"
#include "app/window/backgroundread.h"
#include "app/window/besideplace.h"
#include "app/window/coordinatepanel.h"
#include "app/window/designgrid.h"
#include "app/window/directionspanel.h"
#include "app/window/helpwindow.h"
#include "app/window/mapwindow.h"
#include "app/window/questswindow.h"
#include "app/window/spokenwords.h"
#include "app/window/statuswords.h"
#include "directions/mapdots.h"
#include "directions/readout.h"

namespace tarnholt {

namespace {

QString shownPath(const std::filesystem::path& path) { return QDir::toNativeSeparators(readablePathText(path)); }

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
const QString kQuestsGeometryKey = QStringLiteral("questsWindow/geometry");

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

    saveList_ = new SaveList(scaled(20, scale), scaled(60, scale), this);
    saveList_->setObjectName(QStringLiteral("saveList"));
    saveList_->setFont(text);
    setTextColour(saveList_, colours::black);
    reReadButton_ = button("reReadButton", tr("&ReRead"), colours::black, -17);
    gameFolderButton_ = button("gameFolderButton", tr("&Game folder\u2026"), colours::black, -17);
    compass_ = new CompassWidget(this);
    compass_->setObjectName(QStringLiteral("compass"));
    // The item list reads in the font of the rest of the window.
    itemList_ = new ItemTable(scaled(20, scale), this);
    itemList_->setObjectName(QStringLiteral("itemList"));
    itemList_->setFont(text);
    setTextColour(itemList_, colours::black);
    carriedNote_ = new FittingLabel(this);
    carriedNote_->setObjectName(QStringLiteral("carriedNote"));
    carriedNote_->setFont(text);
    setTextColour(carriedNote_, colours::black);
    onlyItemsBox_ = new QCheckBox(tr("Show only items"), this);
    onlyItemsBox_->setObjectName(QStringLiteral("onlyItemsBox"));
    onlyItemsBox_->setToolTip(tr("Hide the names that no item record of the save holds."));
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
    searchEdit_->setMaxLength(static_cast<int>(kSearchTextMax));
    searchEdit_->setText(tr("Quest Item"));
    coordinates_ = new CoordinatePanel(scale, this);
    coordinates_->setObjectName(QStringLiteral("coordinates"));
    foundName_ = new FittingLabel(this);
    foundName_->setObjectName(QStringLiteral("foundName"));
    foundName_->setFont(text);
    setTextColour(foundName_, colours::black);
    foundFacts_ = new FittingLabel(this);
    foundFacts_->setObjectName(QStringLiteral("foundFacts"));
    setTextColour(foundFacts_, colours::black);
    directions_ = new DirectionsPanel(scale, this);
    directions_->setObjectName(QStringLiteral("directions"));
    helpButton_ = button("helpButton", tr("?"), kBusyOrFailed, -30);
    questsButton_ = button("questsButton", tr("&Quests\u2026"), colours::black, -17);
    mapButton_ = button("mapButton", tr("&Map\u2026"), colours::black, -17);
    statusLine_ = new StatusLine(this);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(statusLine_, colours::black);
    statusLine_->setFont(font());
    announcer_ = new Announcer(this);
    saveList_->setAnnouncer(announcer_);
    itemList_->setAnnouncer(announcer_);
    itemList_->setEmptyText(tr("empty; Find Items lists the items near the player"));
    placeLine_ = label("placeLine", QString(), colours::black, false);
    placeLine_->setFont(font());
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
    searchEdit_->setToolTip(
        tr("The name of the item to search for, or any part of it. The search is "
           "case-sensitive and needs at least two characters. Enter searches."));
    describe(searchEdit_, tr("Item to search for"), searchEdit_->toolTip());
    tip(reReadButton_, tr("Read the saved games and the chosen save's position again (F5)"));
    tip(gameFolderButton_, tr("Choose the game's DAGGER folder, the folder the game is installed in, or its DF "
                              "folder (Ctrl+O)"));
    findItemsLight_.emplace(findItemsButton_, findItemsCaption(),
                            tr("List the items lying near the player in the chosen save"));
    searchLight_.emplace(searchButton_, searchCaption(),
                         tr("Find the first item whose name holds the text in the search box"));
    againLight_.emplace(againButton_, againCaption(), tr("Find the next item whose name holds the text"));
    tip(helpButton_, tr("How to use Tarnholt (F1)"));
    tip(questsButton_, tr("The quests of the chosen save, and where each thing they use lies"));
    tip(mapButton_, tr("The chosen save's dungeon, with you and the things on it (Ctrl+M)"));
    helpButton_->setAccessibleName(tr("Help"));
    describe(compass_, QString(), tr("Points from the player toward the found item, north up"));
    describe(foundName_, QString(), tr("The full name of the item the search found"));
    describe(statusLine_, QString(), tr("What the window read on its own"));
    describe(placeLine_, QString(), tr("Where the player of the chosen save is"));
    searchEdit_->setToolTip(searchEdit_->toolTip() + tr(" (Ctrl+F)"));
}

void MainWindow::layOut(double scale) {
    DesignGrid grid(kDesignSize, scale);
    // The widgets' designed places. A label's is the room its caption may
    // take; its text starts at the room's top left corner.
    grid.place(saveList_, {416, 8, 201, 137});
    grid.place(reReadButton_, {416, 152, 76, 25});
    grid.place(gameFolderButton_, {496, 152, 128, 25});
    grid.place(compass_, {432, 184, 169, 169});
    grid.place(itemList_, {16, 136, kItemTableWidth, 241});
    grid.place(carriedNote_, {16, 380, kItemTableWidth, 22});
    grid.place(itemsHeading_, kItemsHeadingPlace);
    grid.place(findItemsButton_, kFindItemsPlace);
    grid.place(searchButton_, {216, 192, 75, 25});
    grid.place(againButton_, {328, 192, 75, 25});
    grid.place(searchEdit_, {213, 224, 190, 28});
    grid.place(helpButton_, {272, 304, 75, 73});
    grid.place(questsButton_, {216, 408, 92, 25});
    grid.place(mapButton_, {312, 408, 92, 25});
    grid.place(coordinates_, CoordinatePanel::kDesigned);
    grid.place(foundName_, {216, 264, 187, 20});
    grid.place(foundFacts_, {216, 284, 187, 20});
    grid.place(onlyItemsBox_, {24, 440, 169, 20});
    grid.place(directions_, DirectionsPanel::kDesigned);
    grid.place(statusLine_, {16, 462, 608, 18});
    grid.place(placeLine_, {24, 90, 392, 20});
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
    // Grown, the save list is no wider than its names and times need, so
    // that each time stays near its name; it stands centred over the compass.
    saveList_->setMaximumWidth(scaled(360, scale));
    grid_->setAlignment(saveList_, Qt::AlignHCenter);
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
    // Before a search Again finds the first as Search does: no tick yet, as
    // there is nothing to go on after.
    if (game_.againMark() == SearchMark::Ready && !game_.state().itemShown && game_.state().searchPos == 0)
        againLight_->resting();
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
    onlyItemsBox_->setToolTip(list.hasRecords() ? tr("Hide the names that no item record of the save holds.")
                                                : tr("This save's %1: no name is known to be an item or not.")
                                                      .arg(fromUtf8(list.recordsUnreadable->Text())));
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
