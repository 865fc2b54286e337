#pragma once

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/designsize.h"
#include "app/errorbox.h"
#include "savegame/mappos.h"
#include "savegame/questsearch.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarnholt {

class CompassWidget;
class FittingLabel;
class HelpWindow;

// What the window remembers between two clicks.
struct SearchState {
    int slot = 0;                // the chosen save, 0 to 5; also its row in the save list
    std::int64_t searchPos = 0;  // where the next "Again" starts in the save tree
    MapPos player;
    MapPos item;                 // the position of the last item record read
};

// The one window of the program: the saves, the player's and the item's
// positions, the items near the player, the search and the compass. Every
// click reads the save files afresh.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The game directory is the working directory unless a test names another.
    explicit MainWindow(double scale = screenScale(), std::filesystem::path gameDir = ".", QWidget* parent = nullptr);
    ~MainWindow() override;

    const SearchState& searchState() const { return state_; }

    // Failures escaping a click go here; a test answers them instead of a person.
    void setErrorBox(ErrorBox box) { errorBox_ = std::move(box); }

signals:
    // A search or "Again" found an item, before its directions are shown.
    void itemFound(const QString& name);

private slots:
    void readSaveNames();
    void chooseSave();
    void findItems();
    void chooseItem();
    void editSearchText();
    void search();
    void searchAgain();
    void showHelp();

private:
    void buildWidgets(double scale);
    void layOut(double scale);
    // Every slot a widget runs goes through the one guard that shows a failure.
    auto guarded(void (MainWindow::*slot)()) {
        return [this, slot] { runGuarded(errorBox_, [this, slot] { (this->*slot)(); }); };
    }
    void markSearchReady();
    std::optional<QuestMatch> findQuestItem();
    void showFound(const QuestMatch& match);
    void showDirections();
    void resetDirections();

    std::filesystem::path gameDir_;
    SearchState state_;
    ErrorBox errorBox_;

    QListWidget* saveList_;
    QPushButton* reReadButton_;
    CompassWidget* compass_;
    QListWidget* itemList_;
    QLabel* itemsHeading_;
    QPushButton* findItemsButton_;
    QPushButton* searchButton_;
    QPushButton* againButton_;
    QLineEdit* searchEdit_;
    QLabel* eastWestHeading_;
    QLabel* northSouthHeading_;
    QLabel* upDownHeading_;
    QLabel* playerHeading_;
    QLabel* itemHeading_;
    QLabel* playerEastWest_;
    QLabel* playerNorthSouth_;
    QLabel* playerUpDown_;
    QLabel* itemEastWest_;
    QLabel* itemNorthSouth_;
    QLabel* itemUpDown_;
    FittingLabel* foundName_;
    QLabel* goEastWest_;
    QLabel* goNorthSouth_;
    QLabel* goUpDown_;
    QPushButton* helpButton_;
    HelpWindow* helpWindow_;
};

}  // namespace tarnholt
