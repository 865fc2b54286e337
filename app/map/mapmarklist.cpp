// The map's marks as rows of words, kept in step with the map.

#include "app/map/mapmarklist.h"

#include <QSignalBlocker>

#include "app/map/dungeonmapwidget.h"

namespace tarnholt {

MapMarkList::MapMarkList(DungeonMapWidget* map, QWidget* parent) : QListWidget(parent), map_(map) {
    setObjectName(QStringLiteral("mapMarks"));
    setAccessibleName(tr("Marks on the map"));
    setWordWrap(true);
    setUniformItemSizes(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(map_, &DungeonMapWidget::marksChanged, this, &MapMarkList::refill);
    connect(map_, &DungeonMapWidget::currentMarkChanged, this, [this](int mark) {
        if (mark == currentRow() || mark >= count()) return;
        const QSignalBlocker quiet(this);
        setCurrentRow(mark);
    });
    connect(this, &QListWidget::currentRowChanged, map_, &DungeonMapWidget::setCurrentMark);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { map_->activateMark(row(item)); });
    refill();
}

void MapMarkList::refill() {
    const QSignalBlocker quiet(this);
    clear();
    if (!map_->hasMap()) {
        // An empty list says nothing on Down; one row that says why does.
        addItem(map_->message());
        item(0)->setFlags(Qt::ItemIsEnabled);
        return;
    }
    const int marks = static_cast<int>(map_->layout().marks.size());
    for (int i = 0; i < marks; ++i) addItem(map_->markWords(i));
    setCurrentRow(map_->currentMark());
}

}  // namespace tarnholt
