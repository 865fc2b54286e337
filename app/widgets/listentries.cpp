// The plain lists' settings: one row height, cut entries, no sideways scrolling.
#include "app/widgets/listentries.h"

#include <QListView>

#include "app/widgets/elidedtextdelegate.h"

namespace tarnholt {

void setUpEntryList(QListView* list, int rowHeight) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new ElidedTextDelegate(rowHeight, list));
}

}  // namespace tarnholt
