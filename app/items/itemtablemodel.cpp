#include "app/items/itemtablemodel.h"

#include <QColor>
#include <QFont>

#include "app/items/itemfacts.h"
#include "app/text/gametext.h"
#include "savegame/records.h"

namespace tarnholt {

namespace {

constexpr QColor kGrey{0x80, 0x80, 0x80};

}  // namespace

void ItemTableModel::setRows(std::vector<ListedItem> items, const MapPos& player, bool hasRecords) {
    beginResetModel();
    items_ = std::move(items);
    names_.assign(items_.size(), QString());
    kinds_.assign(items_.size(), QString());
    hasRecords_ = hasRecords;
    player_ = player;
    endResetModel();
}

bool ItemTableModel::IsItem(const ListedItem& row) { return row.facts && row.facts->type == record_type::kItem; }

const QString& ItemTableModel::name(int at) const {
    QString& name = names_[static_cast<std::size_t>(at)];
    if (name.isNull()) name = fromGameText(item(at).item.name);
    return name;
}

const QString& ItemTableModel::kind(int at) const {
    QString& kind = kinds_[static_cast<std::size_t>(at)];
    if (kind.isNull()) {
        const ListedItem& row = item(at);
        kind = fromUtf8(row.kind);
        if (row.fromRecords) kind += tr(", found by the records");
    }
    return kind;
}

int ItemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

int ItemTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ItemTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int at = index.row();
    const ListedItem& row = item(at);
    const auto column = static_cast<Column>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (column == DistanceColumn) return distanceCell(row, player_);
        return column == NameColumn ? name(at) : kind(at);
    case SortRole:
        if (column == DistanceColumn) return horizontalDistance(row.item.pos, player_);
        return column == NameColumn ? name(at) : kind(at);
    case Qt::ToolTipRole:
        return rowToolTip(row, player_, hasRecords_);
    case Qt::ForegroundRole:
        if (isGrey(at)) return kGrey;
        return {};
    case Qt::FontRole: {
        const bool quest = row.facts && row.facts->questId != 0;
        if (!quest && !row.fromRecords) return {};
        QFont font;
        font.setBold(quest);
        font.setItalic(row.fromRecords);
        return font;
    }
    case Qt::TextAlignmentRole:
        if (column == DistanceColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ItemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case NameColumn: return tr("Name");
        case KindColumn: return tr("Kind");
        case DistanceColumn: return tr("Blocks");
        }
    }
    if (role == Qt::ToolTipRole) {
        const QString sorting = tr("Click to sort by this column, again to reverse, a third time for file order.");
        if (section == DistanceColumn)
            return tr("Straight-line distance on the map, in dungeon blocks of 2048 units; "
                      "~ when measured to the item's holder.\n") +
                   sorting;
        return sorting;
    }
    return {};
}

}  // namespace tarnholt
