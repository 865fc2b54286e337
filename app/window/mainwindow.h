#pragma once

#include <QList>
#include <QTime>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/widgets/designsize.h"
#include "app/window/errorbox.h"
#include "app/game/gamefolderchoice.h"
#include "savegame/mappos.h"
#include "savegame/namefacts.h"
#include "savegame/questsearch.h"
#include "savegame/result.h"
#include "savegame/savenames.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSettings;

namespace tarnholt {

class CompassWidget;
class FittingLabel;
class HelpWindow;
class SaveWatch;
class ItemTable;

// What the window remembers between two clicks.
struct SearchState {
    int slot = -1;               // the chosen save, 0 to 5 and its row in the save list; -1 before any
    std::int64_t searchPos = 0;  // where the next "Again" starts in the save tree
    MapPos player;
    MapPos item;                 // the position of the last item record read
    bool itemShown = false;      // a found item and its directions are on screen
};

// The one window of the program: the saves, the player's and the item's
// positions, the items near the player, the search and the compass. Every
// click reads the save files afresh, and the window reads them again on its
// own when the game saves.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // `gameDir` is the folder the player named (or the one found for them);
    // without one the window asks for it.
    explicit MainWindow(double scale = screenScale(), std::optional<std::filesystem::path> gameDir = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    const SearchState& searchState() const { return state_; }
    const std::optional<std::filesystem::path>& gameFolder() const { return gameDir_; }

    // Takes `chosen`, its DAGGER folder or its DF/DAGGER as the game folder.
    // When none of them holds save slots, the old folder stays and the reason
    // comes back.
    std::optional<QString> openGameFolder(const std::filesystem::path& chosen);

    // A line at the window's foot about what happened without a click.
    void showStatus(const QString& text);

    // Failures escaping a click go here; a test answers them instead of a person.
    void setErrorBox(ErrorBox box) { errorBox_ = std::move(box); }
    // Where "Game folder..." asks for a folder; a test answers instead of a person.
    void setFolderDialog(FolderDialog dialog) { folderDialog_ = std::move(dialog); }
    // Where a folder chosen in the dialog is remembered for the next start;
    // none, and nothing is remembered.
    void setSettings(QSettings* settings) { settings_ = settings; }
    // The time the status line gives.
    void setClock(std::function<QTime()> clock) { clock_ = std::move(clock); }
    // How long the saves must stay unchanged before the window reads them.
    void setQuietPeriod(std::chrono::milliseconds period);

signals:
    // A search or "Again" found an item, before its directions are shown.
    void itemFound(const QString& name);
    // The window has read the saves again after the game changed them.
    void savesReRead();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void reReadSaves();
    void chooseSave();
    void findItems();
    void chooseItem();
    void editSearchText();
    void search();
    void searchAgain();
    void showHelp();
    void chooseGameFolder();

private:
    void buildWidgets(double scale);
    void describeWidgets();
    void buildRecordWidgets(double scale);
    void layOut(double scale);
    // Every slot a widget runs goes through the one guard that shows a failure.
    auto guarded(void (MainWindow::*slot)()) {
        return [this, slot] { runGuarded(errorBox_, [this, slot] { (this->*slot)(); }); };
    }

    // The game folder and its six slots.
    void useGameFolder(const std::optional<std::filesystem::path>& folder);
    void readSaveNames();
    void selectFirstReadableSave();
    bool slotHoldsSave(int slot) const;
    bool saveChosen() const { return slotHoldsSave(state_.slot); }

    // What a chosen save shows, and what choosing another clears.
    void showChosenSave();
    void showEmptySlot();
    void clearSearchResult();
    void clearDirections();
    void showPlayer(const Result<MapPos>& player);
    void showItem(const std::optional<MapPos>& item);
    void setReadout(QLabel* label, const QString& what, const QString& text);
    void setFoundName(const QString& text);

    // Reading the saves again, on "ReRead" or when the game has saved.
    enum class Refresh { Untouched, PositionRead, PositionReRead, SearchedAgain, ListedAgain, ListedAndSearchedAgain, NowEmpty };
    Refresh reReadKeepingChoice(bool chosenChanged, bool followNewSave);
    void savesChanged(const QList<int>& changedSlots);

    void markSearchReady();
    // A match and what the save's records say of it, from one reading.
    struct Found {
        QuestMatch match;
        QString facts;
    };
    std::optional<Found> findQuestItem();
    void showFound(const Found& found);
    void showItemList(ItemList list);
    void showDirections();
    void resetDirections();
    void setDirectionLines(const QString& eastWest, const QString& northSouth, const QString& upDown);

    std::optional<std::filesystem::path> gameDir_;
    std::vector<SaveSlot> slots_;
    SearchState state_;
    ErrorBox errorBox_;
    FolderDialog folderDialog_ = askForFolder;
    QSettings* settings_ = nullptr;
    std::function<QTime()> clock_ = [] { return QTime::currentTime(); };
    bool searchEditFocused_ = false;
    double scale_;

    QListWidget* saveList_;
    QPushButton* reReadButton_;
    QPushButton* gameFolderButton_;
    CompassWidget* compass_;
    ItemTable* itemList_;
    QCheckBox* onlyItemsBox_;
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
    FittingLabel* foundFacts_;
    QLabel* goEastWest_;
    QLabel* goNorthSouth_;
    QLabel* goUpDown_;
    QLabel* blockDistance_;
    QPushButton* helpButton_;
    QLabel* statusLine_;
    HelpWindow* helpWindow_;
    SaveWatch* saveWatch_;
};

}  // namespace tarnholt
