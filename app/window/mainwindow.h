#pragma once

#include <QList>
#include <QDateTime>
#include <QTime>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/window/gamefolderchoice.h"
#include "app/session/gamesession.h"
#include "app/widgets/statuslight.h"
#include "app/widgets/designsize.h"
#include "app/window/errorbox.h"
#include "app/items/itemtablemodel.h"
#include "savegame/mappos.h"
#include "savegame/itemlist.h"
#include "savegame/namesearch.h"
#include "savegame/result.h"
#include "savegame/savesearch.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSettings;

namespace tarnholt {

class CompassWidget;
class CoordinatePanel;
class FittingLabel;
class HelpWindow;
class SaveWatch;
class ItemTable;
class QuestView;

// The one window of the program: the saves, the player's and the item's
// positions, the items near the player, the search and the compass. It builds
// and wires the widgets and shows what the game being viewed (GameView) holds
// and says has changed. Every click reads the save files afresh, and the
// window reads them again on its own when the game saves.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // `gameDir` is the folder the player named (or the one found for them);
    // without one the window asks for it.
    explicit MainWindow(double scale = fittingScale(), std::optional<std::filesystem::path> gameDir = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The screen's scale, made smaller where the main screen's available
    // area cannot hold the designed window and its frame.
    static double fittingScale();

    const SearchState& searchState() const { return game_.state(); }
    const std::optional<std::filesystem::path>& gameFolder() const { return game_.folder(); }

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
    // The window's size and place are kept there too, and taken back here.
    void setSettings(QSettings* settings);
    // The time the status line gives, today.
    void setClock(std::function<QTime()> clock) {
        now_ = [clock = std::move(clock)] { return QDateTime(QDate::currentDate(), clock()); };
    }
    // The date and time the status line and the save list measure from.
    void setNow(std::function<QDateTime()> now) { now_ = std::move(now); }
    // How long the saves must stay unchanged before the window reads them.
    void setQuietPeriod(std::chrono::milliseconds period);

public slots:
    // Leads to the thing whose name starts at `nameOffset` in the chosen save
    // (a listed row's, a quest item's record's): its name goes into the search
    // box, and the found name, its facts, the directions, the distance, the
    // needle and its dot all speak of that one thing; "Again" goes on after
    // it. Says "Not found once" when the save holds no name there.
    void leadTo(std::int64_t nameOffset);

signals:
    // A search or "Again" found an item, before its directions are shown.
    void itemFound(const QString& name);
    // The window has read the saves again after the game changed them.
    void savesReRead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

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
    // The quests window, for the chosen save; kept up to date while it is open.
    void showQuests();
    void showQuestsIfOpen();

private:
    void buildWidgets(double scale);
    // Keeps the whole window inside the screen's available area.
    void fitOnScreen();
    void describeWidgets();
    void buildRecordWidgets(double scale);
    void layOut(double scale);
    // The room beyond the design goes to the item table until its kinds and
    // names read whole, then mostly to the saves and the compass.
    void shareGrowth();
    // Every slot a widget runs goes through the one guard that shows a failure.
    auto guarded(void (MainWindow::*slot)()) {
        return [this, slot] { runGuarded(errorBox_, [this, slot] { (this->*slot)(); }); };
    }

    // The game folder and its six slots.
    void useGameFolder(const std::optional<std::filesystem::path>& folder);
    void showSlots();
    void chooseFirstSave();
    void selectRow(int slot);

    // What a chosen save shows, and what choosing another clears.
    void showSave(int slot);
    void showEmptySlot();
    void clearSearchResult();
    void clearDirections();
    void showPlayer(const Result<MapPos>& player);
    void setFoundName(const QString& text);

    // Reading the saves again, on "ReRead" or when the game has saved.
    ReReadOutcome reReadKeepingChoice(bool chosenChanged, bool followNewSave);
    void redo(Refresh refresh, int slot);
    void savesChanged(const QList<int>& changedSlots);
    QString refreshWords(Refresh refresh) const;
    QString followedWords(Refresh refresh) const;
    // The saves the game wrote since the last reading, for the status line.
    QString writtenWords() const;
    QString entryName(int slot) const;
    QString notFoundHint() const;

    void markSearchReady();
    void listItems(int slot);
    // A match and what the save's records say of it, from one reading.
    struct Found {
        SearchMatch match;
        QString facts;
    };
    // From `from`, or with `at` that very name (its bytes, or none to read
    // them from the save).
    std::optional<Found> findQuestItem(int slot, std::int64_t from, const std::optional<Target>& at = {});
    void searchAt(const std::optional<Target>& at);
    // After a save: the thing shown before, found again by GameView's rule;
    // says in the status line's words whether it was.
    void searchTargetAgain(int slot);
    // A list that holds only the nearest names says so: where it stays
    // (the heading's tooltip, the table's description), in the status line,
    // and after a re-read's words there.
    void noteCut();
    void showCutInStatus();
    QString listedWords(Refresh refresh) const;
    QString targetNote_;  // what searchTargetAgain found, for the status line
    QString questLineFor(const RecordIndex& records, std::int64_t nameStart, int slot) const;
    void showFound(const Found& found);
    void showItemList(ItemRows rows, const ListSummary& list);
    void showDirections();
    void resetDirections();
    void setDirectionLines(const QString& eastWest, const QString& northSouth, const QString& upDown);

    GameView game_;
    ErrorBox errorBox_;
    FolderDialog folderDialog_ = askForFolder;
    QSettings* settings_ = nullptr;
    std::function<QDateTime()> now_ = [] { return QDateTime::currentDateTime(); };
    QString clockText() const;
    bool searchEditFocused_ = false;
    double scale_;
    QGridLayout* grid_ = nullptr;
    // The grid columns that widen the item table: one after the left edges of
    // the heading and the check box, one after Find Items' right edge, so that
    // those keep their place at its left and the button stays centred below it.
    int tableLeftColumn_ = 0, tableRightColumn_ = 0;
    int compassColumn_ = 0;  // the one that widens the saves and the compass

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
    // Set once the buttons exist.
    std::optional<StatusLight> findItemsLight_;
    std::optional<StatusLight> searchLight_;
    std::optional<StatusLight> againLight_;
    QLineEdit* searchEdit_;
    CoordinatePanel* coordinates_;
    FittingLabel* foundName_;
    FittingLabel* foundFacts_;
    QLabel* goEastWest_;
    QLabel* goNorthSouth_;
    QLabel* goUpDown_;
    QLabel* blockDistance_;
    QPushButton* helpButton_;
    QLabel* statusLine_;
    HelpWindow* helpWindow_;
    QPushButton* questsButton_;
    QuestView* questView_;
    SaveWatch* saveWatch_;
};

}  // namespace tarnholt
