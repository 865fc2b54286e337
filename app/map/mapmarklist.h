#pragma once

#include <QListWidget>

namespace tarnholt {

class DungeonMapWidget;

// The map's marks as a list of words, one row a mark in the map's order
// ("Ruby Amulet: one block north of you, 256 units below, ..."), for a
// reader who goes line by line: the current row and the map's current mark
// follow each other, and Enter or a double click leads to the row's thing.
class MapMarkList : public QListWidget {
    Q_OBJECT

public:
    explicit MapMarkList(DungeonMapWidget* map, QWidget* parent = nullptr);

private:
    void refill();
    DungeonMapWidget* map_;
};

}  // namespace tarnholt
