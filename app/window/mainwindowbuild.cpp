// The main window's building: its widgets, what a screen reader says of each, their places on the design grid,
// and how the window's growth is shared between them.
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

#include "app/items/itemtable.h"
#include "app/saves/savelist.h"
#include "app/widgets/announcer.h"
#include "app/widgets/compasswidget.h"
#include "app/widgets/fittinglabel.h"
#include "app/widgets/palette.h"
#include "app/widgets/plainlabel.h"
#include "app/widgets/reviewtext.h"
#include "app/widgets/searchboxaccessible.h"
#include "app/widgets/statusline.h"
#include "app/window/coordinatepanel.h"
#include "app/window/designgrid.h"
#include "app/window/directionspanel.h"
#include "app/window/mainwindow.h"
#include "app/window/mainwindowdesign.h"

namespace tarnholt {

using namespace mainwindow;

double MainWindow::fittingScale() {
    // Larger platform text than the design's small text grows the whole
    // window with it, so that the rooms hold the letters.
    const double forText = std::max(screenScale(), platformTextPixels() / kSmallTextDesignPixels);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return forText;
    return tarnholt::fittedScale(forText, kDesignSize, screen->availableGeometry().size(), kFrameGuess);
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
    onlyItemsBox_->setToolTip(tr("Hide the names that are not items of this save."));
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
    readWholeAndOnce(searchEdit_);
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
    // The found name, its facts and the way in one text that wraps and that
    // Tab reaches, so that every line reads whole and can be read again line
    // by line; the labels keep the texts it is made of.
    result_ = new ReviewText(tr("Result"), this);
    result_->setObjectName(QStringLiteral("result"));
    result_->setFont(text);
    setTextColour(result_, colours::black);
    result_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    foundName_->hide();
    foundFacts_->hide();
    const auto showResult = [this] {
        QStringList lines{foundName_->text()};
        for (const QString& line : foundFacts_->text().split(QLatin1Char('\n')))
            if (!line.isEmpty()) lines << line;
        lines << directions_->lines();
        result_->setCurrentCharFormat(QTextCharFormat());
        result_->setLines(lines);
        // The name stands out, as a heading over its facts.
        QTextCursor name(result_->document());
        name.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        name.mergeCharFormat(bold);
    };
    connect(foundName_, &FittingLabel::textChanged, this, showResult);
    connect(foundFacts_, &FittingLabel::textChanged, this, showResult);
    connect(directions_, &DirectionsPanel::changed, this, showResult);
    helpButton_ = button("helpButton", tr("?"), kBusyOrFailed, -20);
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
    grid.place(itemList_, {kItemTableLeft, 136, kItemTableWidth, 221});
    // Two lines of what the player keeps, as larger text wraps them.
    grid.place(carriedNote_, {kItemTableLeft, 360, kItemTableWidth, 42});
    grid.place(itemsHeading_, kItemsHeadingPlace);
    grid.place(findItemsButton_, kFindItemsPlace);
    grid.place(searchButton_, {254, 192, 75, 25});
    grid.place(againButton_, {333, 192, 70, 25});
    grid.place(searchEdit_, {251, 224, 152, 28});
    grid.place(helpButton_, {353, 436, 50, 25});
    grid.place(questsButton_, {254, 408, 149, 25});
    grid.place(mapButton_, {254, 436, 95, 25});
    grid.place(coordinates_, CoordinatePanel::kDesigned);
    grid.place(result_, {254, 264, 149, 140});
    grid.place(onlyItemsBox_, {20, 440, 169, 20});
    grid.place(directions_, DirectionsPanel::kDesigned);
    grid.place(statusLine_, {16, 462, 608, 18});
    grid.place(placeLine_, {20, 90, 396, 20});
    // Room to grow: the save list and the compass widen between the two
    // buttons under the list, and the item list inside its own span, so the
    // coordinate block keeps its size (shareGrowth says how much each); the
    // item list, the result and the compass get taller; the rows of
    // coordinates and the buttons keep their designed size. Six saves never
    // need more rows.
    grid.stretchRow(264, 1);
    grid_ = grid.install(this);
    tableLeftColumn_ = grid.columnAt(kItemsHeadingPlace.left());
    tableRightColumn_ = grid.columnAt(kFindItemsPlace.left() + kFindItemsPlace.width());
    // The compass widens in two columns, either side of the gap between
    // ReRead and "Game folder...", and those two keep their designed widths,
    // aligned to that gap, so that they stay side by side under the saves.
    compassColumn_ = grid.columnAt(432);
    Q_ASSERT(grid.columnAt(496) == compassColumn_ + 2);
    reReadButton_->setFixedWidth(scaled(492, scale) - scaled(416, scale));
    gameFolderButton_->setFixedWidth(scaled(624, scale) - scaled(496, scale));
    grid_->setAlignment(reReadButton_, Qt::AlignRight | Qt::AlignVCenter);
    grid_->setAlignment(gameFolderButton_, Qt::AlignLeft | Qt::AlignVCenter);
    // Grown, the save list is no wider than its names and times need, so
    // that each time stays near its name; it stands centred over the compass.
    saveList_->setMaximumWidth(scaled(280, scale));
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
    widenBy(compassColumn_, (growth - table) / 2);
    widenBy(compassColumn_ + 2, growth - table - (growth - table) / 2);
    grid_->activate();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shareGrowth();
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

}  // namespace tarnholt
