#pragma once

// What the game session answered, on the main window's readouts, in its status line and in the quests and map windows.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/session/gamesession.h"
#include "app/window/errorbox.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tarnholt {

class Announcer;
class BackgroundRead;
class CompassWidget;
class CoordinatePanel;
class DirectionsPanel;
class FittingLabel;
class ItemTable;
class MapWindow;
class QuestsWindow;
class SaveList;
class StatusLine;
struct ReReadWords;

// The main window builds its widgets and lays them out on its one design
// grid, where the readouts stand between its buttons; this presents into the
// readouts what each session operation returns, so that the window only
// builds, wires and hands each action to the session. It reads only through
// the session: the quests while their window is open, and the map and the
// players' places, each off the window's thread.
class SessionView : public QObject {
    Q_OBJECT

public:
    // The widgets the answers are shown in; the main window owns them.
    struct Readouts {
        SaveList* saveList;
        CompassWidget* compass;
        ItemTable* itemList;
        QCheckBox* onlyItemsBox;
        QLabel* itemsHeading;
        // Set to the text a lead or a search found again.
        QLineEdit* searchEdit;
        CoordinatePanel* coordinates;
        DirectionsPanel* directions;
        FittingLabel* foundName;
        FittingLabel* foundFacts;
        FittingLabel* carriedNote;  // what the player keeps, listed at a glance
        StatusLine* statusLine;
        QLabel* placeLine;
        Announcer* announcer;
        QuestsWindow* questsWindow;
        MapWindow* mapWindow;
    };

    // `errorBox` is where a failure in a map reading's answer goes; it is the window's and outlives this.
    SessionView(GameSession& game, const Readouts& readouts, const ErrorBox& errorBox, QObject* parent);

    // The date and time the status line and the save list measure from.
    void setNow(std::function<QDateTime()> now) { now_ = std::move(now); }
    QString clockText() const;

    // A line at the window's foot about what happened without a click.
    void showStatus(const QString& text);
    // The line while a reading goes on in the background, and gone after it.
    void showReading(bool busy);
    // Says `phrase` once, from the active one of the windows.
    void announce(const QString& phrase);

    // A folder opened, its first save chosen or none.
    void presentFolder(const std::optional<SaveShown>& first);
    void presentSave(const std::optional<SaveShown>& shown);
    void presentList(ListAnswer answer);
    void presentSearch(const SearchShown& shown);
    // ReRead and the game saving: what the reading did, on screen and in the status line.
    void presentSavesAgain(ReReadShown read, ReReadCause cause, const QList<int>& changedSlots);
    // While the game is still writing the save on screen, the last good answer stays, marked.
    void showBeingWritten(const std::string& reason);
    void presentQuestsIfOpen();
    // The map read off the window's thread, with the thing shown.
    void presentMapIfOpen();
    void showOnMap();

    // Find Items began: the list it replaces goes.
    void clearList();
    // The search text changed: the found name waits for a search of it.
    void showUnsearched();
    // A reading was cancelled: what it began to replace, and the session no longer shows, goes.
    void dropUnshown();
    // How many names Find Items listed.
    void sayListed();
    // A list that holds only the nearest names says so where it stays (the
    // heading's tooltip, the table's description) and in the status line.
    void noteCut();
    void showCutInStatus();
    // Where the player of each save is: read off the window's thread after
    // the slots were read, said under the coordinates for the chosen save
    // and in each save's tooltip.
    void readPlaces();
    void showPlace();

signals:
    // A search or "Again" found an item, before its directions are shown.
    void itemFound(const QString& name);
    // A re-read's answer is on screen, before the status line says what it did.
    void reReadShown();

private:
    ReReadWords presentReRead(ReReadShown read);
    void showFound(const FoundThing& found);
    void showPlayer(const Result<MapPos>& player);
    void showCarried(const QString& where);
    void showCarriedNote(const QString& note);
    void showDirections();
    // Nothing of the save chosen before stays on screen.
    void clearSearchResult();
    void clearDirections();
    void resetDirections();
    void setFoundName(const QString& text);

    GameSession& game_;
    const ErrorBox& errorBox_;
    std::function<QDateTime()> now_ = [] { return QDateTime::currentDateTime(); };
    SaveList* saveList_;
    CompassWidget* compass_;
    ItemTable* itemList_;
    QCheckBox* onlyItemsBox_;
    QLabel* itemsHeading_;
    QLineEdit* searchEdit_;
    CoordinatePanel* coordinates_;
    DirectionsPanel* directions_;
    FittingLabel* foundName_;
    FittingLabel* foundFacts_;
    FittingLabel* carriedNote_;
    StatusLine* statusLine_;
    QLabel* placeLine_;
    Announcer* announcer_;
    QuestsWindow* questsWindow_;
    MapWindow* mapWindow_;
    std::array<QString, kSlotCount> places_;
    BackgroundRead* mapReads_;    // of its own, so that the map never supersedes a search
    BackgroundRead* placeReads_;  // apart, so that a search never supersedes them
};

}  // namespace tarnholt
