// The map's marks as rows of words, kept in step with the map.

#include "app/map/mapmarklist.h"

#include <QSignalBlocker>

#include "app/map/dungeonmapwidget.h"

namespace tarnholt {

MapMarkList::MapMarkList(DungeonMapWidget* map, QWidget* parent) : QListWidget(parent), map_(map) {
    setObjectName(QStringLiteral("mapMarks"));
    setAccessibleName(tr("Marks on the map"));
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of wrapped words are measured a batch at a time, so a save of
    // thousands of names does not hold the window while they are.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    connect(map_, &DungeonMapWidget::marksChanged, this, &MapMarkList::refill);
    connect(map_, &DungeonMapWidget::currentMarkChanged, this, [this] {
        if (hasFocus()) followMap();
    });
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (hasFocus()) map_->setCurrentMark(row);
    });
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
    if (hasFocus()) followMap();
}

void MapMarkList::followMap() {
    const int mark = map_->currentMark();
    if (mark < 0 || mark >= count() || mark == currentRow()) return;
    setCurrentRow(mark);
}

void MapMarkList::focusInEvent(QFocusEvent* event) {
    // The row first, so that what is announced on entering is the map's mark.
    if (map_->hasMap()) {
        const int mark = map_->currentMark();
        if (mark >= 0 && mark < count() && mark != currentRow()) {
            const QSignalBlocker quiet(this);
            setCurrentRow(mark);
        }
    }
    QListWidget::focusInEvent(event);
    // Readers hear of the list's focus after this event, and would not hear
    // its current row; told again once that is done, the row is spoken.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && currentIndex().isValid()) currentChanged(currentIndex(), currentIndex());
        },
        Qt::QueuedConnection);
}

}  // namespace tarnholt
