#include "app/widgets/listentries.h"

#include <QListWidget>

#include "app/widgets/elidedtextdelegate.h"

namespace tarnholt {

void setUpEntryList(QListWidget* list, int rowHeight) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new ElidedTextDelegate(rowHeight, list));
}

}  // namespace tarnholt
