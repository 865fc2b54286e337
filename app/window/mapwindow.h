#pragma once

// The map window: the chosen save's dungeon, its marks and their list, and a lead from a mark to its thing.

#include <QWidget>
#include <cstdint>
#include <optional>

#include "app/session/gamesession.h"

class QLabel;
class QSettings;

namespace tarnholt {

class DungeonMapPanel;
class DungeonMapWidget;

class MapWindow : public QWidget {
    Q_OBJECT

public:
    explicit MapWindow(double scale, QWidget* parent = nullptr);

    // The chosen save's map as the session read it; `saveName` for the heading.
    void showMap(MapShown read, const QString& saveName);
    // Nothing to show: no save is chosen.
    void showNoSave();
    // The thing the main window shows (found, picked, led to, or last found).
    void setShownThing(const std::optional<ShownThing>& shown);

    // Where its size and place are kept; the first time it opens beside `beside`.
    void setSettings(QSettings* settings) { settings_ = settings; }
    void showBeside(const QWidget* beside);

    DungeonMapWidget* map() const;
    DungeonMapPanel* panel() const { return panel_; }
    QString heading() const;
    const MapMarks& marks() const { return marks_; }

signals:
    // The player asked to be led to a mark's thing, whose name starts at `nameOffset` in the save tree.
    void leadTo(std::int64_t nameOffset);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void markActivated(int thing);
    void showMessage(const QString& text);

    QLabel* heading_;
    QLabel* message_;
    DungeonMapPanel* panel_;
    MapMarks marks_;
    std::optional<ShownThing> shown_;
    QSettings* settings_ = nullptr;
    bool placed_ = false;
    double scale_;
};

}  // namespace tarnholt
