#pragma once

// The quests window: the quests of the chosen save, each with the items,
// people and places it uses and where each lies, and a way to be led from a
// quest's thing straight to its record. It does not block the main window.

#include <QWidget>
#include <cstdint>
#include <optional>

#include "savegame/quests.h"
#include "savegame/result.h"

class QLabel;
class QPushButton;
class QTreeView;

namespace tarnholt {
class Announcer;
class SpokenCells;
}  // namespace tarnholt

namespace tarnholt {

class QuestModel;
class ReviewText;

class QuestsWindow : public QWidget {
    Q_OBJECT

public:
    explicit QuestsWindow(double scale, QWidget* parent = nullptr);

    // The chosen save's quests as the session read them; `saveName` for the heading.
    void showQuests(Result<SlotQuests> read, const QString& saveName);
    // Nothing to show: no save is chosen.
    void showNoSave();

    const QuestModel& model() const { return *model_; }
    // The chosen quest's journal as shown, one line a line.
    QStringList journalLines() const;
    // Says `phrase` from this window: a screen reader speaks news from the
    // active window only, and a lead to a thing is asked for here.
    void say(const QString& phrase);

signals:
    // The player asked to be led to the thing on the current row (the main
    // window's leadTo), whose record's name starts at `nameOffset` in the
    // save tree; `name` is that name as the game spells it.
    void leadTo(std::int64_t nameOffset, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Grows the window, within its screen, until the ways read whole.
    void fitWays();
    void leadToCurrent();
    void currentChanged();
    void showMessage(const QString& text);
    void showJournal(const Quest* quest);
    void tellJournalChanged(const Quest& quest, const std::optional<JournalEntry>& newestBefore);
    void tellNews(const QString& phrase);
    // The thing on the current row; on a quest's own row, its first thing with a record to lead to.
    const QuestThing* currentThing() const;

    QuestModel* model_;
    QLabel* heading_;
    QLabel* message_;
    SpokenCells* spoken_;
    Announcer* announcer_;
    QTreeView* tree_;
    QPushButton* leadButton_;
    QLabel* journalHeading_;
    ReviewText* journal_;
    QString shownSave_;  // the save whose quests are shown, by name; empty for none
};

}  // namespace tarnholt
