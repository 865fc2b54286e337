// The map and the list of its marks, laid out together.

#include "app/map/dungeonmappanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/map/dungeonmapwidget.h"
#include "app/map/mapmarklist.h"

namespace tarnholt {

DungeonMapPanel::DungeonMapPanel(QWidget* parent)
    : QWidget(parent), map_(new DungeonMapWidget(this)), list_(new MapMarkList(map_, this)) {
    setObjectName(QStringLiteral("dungeonMapPanel"));
    auto* label = new QLabel(tr("&Marks on the map:"), this);
    label->setBuddy(list_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(map_, 3);
    layout->addWidget(label);
    layout->addWidget(list_, 1);
    // A few rows always show, whatever room the map takes.
    list_->setMinimumHeight(list_->fontMetrics().height() * 3 + 2 * list_->frameWidth() + 4);
    setTabOrder(map_, list_);
}

}  // namespace tarnholt
