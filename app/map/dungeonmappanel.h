#pragma once

#include <QWidget>

namespace tarnholt {

class DungeonMapWidget;
class MapMarkList;

// The map above the list of its marks, with the list's label: one part the
// window can place whole. The map's API is the map's own (map()).
class DungeonMapPanel : public QWidget {
    Q_OBJECT

public:
    explicit DungeonMapPanel(QWidget* parent = nullptr);
    DungeonMapWidget* map() const { return map_; }
    MapMarkList* markList() const { return list_; }

private:
    DungeonMapWidget* map_;
    MapMarkList* list_;
};

}  // namespace tarnholt
