#pragma once

#include <QListWidget>

namespace tarnholt {

class DungeonMapWidget;

// The map's marks as a list of words, one row a mark in the map's order
// ("Ruby Amulet: one block north of you, 256 units below, ..."), for a
// reader who goes line by line. Moving through the list moves the map's
// current mark; the map's own moves reach the list when it takes the focus,
// as a list that changed its row without the focus would be announced as
// if it had it. Enter or a double click leads to the row's thing.
class MapMarkList : public QListWidget {
    Q_OBJECT

public:
    explicit MapMarkList(DungeonMapWidget* map, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void refill();
    void followMap();
    DungeonMapWidget* map_;
};

}  // namespace tarnholt
