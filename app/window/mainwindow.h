#pragma once

// The one window of the program: it builds the widgets and hands each click to the game session, the answer to a view.

#include <QDateTime>
#include <QList>
#include <QTime>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/session/gamesession.h"
#include "app/widgets/designsize.h"
#include "app/widgets/statuslight.h"
#include "app/window/errorbox.h"
#include "app/window/gamefolderchoice.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;

namespace tarnholt {

class Announcer;
class CompassWidget;
class CoordinatePanel;
class DirectionsPanel;
class FittingLabel;
class HelpWindow;
class ItemTable;
class MapWindow;
class QuestsWindow;
class ReviewText;
class SaveList;
class BackgroundRead;
class SaveWatch;
class SessionView;
class StatusLine;

// The saves, the player's and the item's positions, the items near the
// player, the search and the compass. What to read and what it changes is
// the session's (GameSession), and SessionView shows it; this window holds
// the buttons, the shortcuts, the dialogs, the other windows and the
// settings. Every click reads the save files afresh, and the window reads
// them again on its own when the game saves.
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
    // What a screen reader was last told, and what it is yet to be told this turn.
    const Announcer& announcer() const { return *announcer_; }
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
    // Where a folder chosen in the dialog is remembered for the next start,
    // and the window's size and place; none, and nothing is remembered.
    void setSettings(QSettings* settings);
    // The time the status line gives, today.
    void setClock(std::function<QTime()> clock) {
        setNow([clock = std::move(clock)] { return QDateTime(QDate::currentDate(), clock()); });
    }
    // The date and time the status line and the save list measure from.
    void setNow(std::function<QDateTime()> now);
    // How long the saves must stay unchanged before the window reads them.
    void setQuietPeriod(std::chrono::milliseconds period);
    // How long a click waits for its reading before it goes on in the
    // background, a busy cursor and the status line saying so, Esc cancelling.
    void setReadPatience(std::chrono::milliseconds patience);
    // Runs on each reading's thread before it reads; a test slows the readings with it.
    void setBeforeEachRead(std::function<void()> hook);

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
    // One for each user action: each calls the session once and presents the answer.
    void reReadSaves();
    void chooseSave();
    void findItems();
    void chooseItem();
    void editSearchText();
    void search();
    void searchAgain();
    void chooseGameFolder();
    void showHelp();
    // The quests window, for the chosen save; kept up to date while it is open.
    void showQuests();
    // The map window, for the chosen save; kept up to date while it is open.
    void showMap();
    // Esc: the reading under way is dropped.
    void cancelRead();

private:
    void buildWidgets(double scale);
    void describeWidgets();
    void layOut(double scale);
    void wire();
    // Keeps the whole window inside the screen's available area.
    void fitOnScreen();
    // The room beyond the design goes to the item table until its kinds and
    // names read whole, then mostly to the saves and the compass.
    void shareGrowth();
    // Every slot a widget runs goes through the one guard that shows a failure.
    auto guarded(void (MainWindow::*slot)()) {
        return [this, slot] { runGuarded(errorBox_, [this, slot] { (this->*slot)(); }); };
    }

    void useGameFolder(const std::optional<std::filesystem::path>& folder);
    // Search, Again and a lead to a thing: the reading off the window's thread, then its answer presented.
    void readSearch(SearchShown::Kind kind, const SearchRequest& request);
    // A newer action than the reading under way: its answer never reaches the screen.
    void supersedeReads();
    void showBusy(bool busy);
    void savesChanged(const QList<int>& changedSlots);
    // ReRead and the game saving: the reading off the window's thread, then
    // what it did presented and said in the status line.
    void readSavesAgain(ReReadCause cause, const QList<int>& changedSlots);
    void presentSavesAgain(ReReadShown read, ReReadCause cause, const QList<int>& changedSlots);

    // The session's state on the buttons: Search, Again and Find Items, their
    // colour, mark and words. Called after every action.
    void updateActionState();

    // The quests window beside this one the first time, as it was after.
    void placeQuestsWindow();

    GameSession game_;
    ErrorBox errorBox_;
    FolderDialog folderDialog_ = askForFolder;
    QSettings* settings_ = nullptr;
    bool searchEditFocused_ = false;
    bool watchReadPending_ = false;  // the reading under way is the watch's: superseded, it is tried again
    double scale_;
    QGridLayout* grid_ = nullptr;
    // The grid columns that widen the item table: one after the left edges of
    // the heading and the check box, one after Find Items' right edge, so that
    // those keep their place at its left and the button stays centred below it.
    int tableLeftColumn_ = 0, tableRightColumn_ = 0;
    int compassColumn_ = 0;  // the one that widens the saves and the compass

    SaveList* saveList_;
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
    DirectionsPanel* directions_;
    FittingLabel* foundName_;
    FittingLabel* foundFacts_;
    ReviewText* result_;         // the found name, its facts and the way, reviewed line by line
    FittingLabel* carriedNote_;  // what the player keeps, listed at a glance
    QPushButton* helpButton_;
    QPushButton* questsButton_;
    QPushButton* mapButton_;
    StatusLine* statusLine_;
    // Speaks each action's outcome once, the focus staying where it is.
    Announcer* announcer_;
    // The marks last shown on Search and Again: a change on the focused one is said.
    std::optional<SearchMark> searchMarkShown_, againMarkShown_;
    QLabel* placeLine_;
    bool questsPlaced_ = false;
    HelpWindow* helpWindow_;
    QuestsWindow* questsWindow_ = nullptr;
    MapWindow* mapWindow_;
    SaveWatch* saveWatch_;
    BackgroundRead* reads_;
    // The answers on the readouts, in the status line and in the quests and map windows.
    SessionView* view_;
};

}  // namespace tarnholt
