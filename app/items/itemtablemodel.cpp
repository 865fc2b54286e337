// The item rows as table cells: the texts, fonts, colours and sort keys of each column.
#include "app/items/itemtablemodel.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <functional>
#include <numeric>

#include "app/items/itemfacts.h"
#include "app/text/gametext.h"
#include "savegame/records.h"

namespace tarnholt {

namespace {

constexpr QColor kGrey{0x80, 0x80, 0x80};

}  // namespace

// Replaces every row at once inside a model reset, which tells attached views and proxies to drop
// the indexes they hold. The two text caches are emptied in the same step, since they are
// addressed by the kind and name ids of the old rows.
void ItemTableModel::setRows(ItemRows rows, const MapPos& player, bool hasRecords) {
    beginResetModel();
    rows_ = std::move(rows);
    rows_.finish();
    kindTexts_.clear();
    nameRanks_.clear();
    hasRecords_ = hasRecords;
    player_ = player;
    endResetModel();
}

QString ItemTableModel::name(int at) const { return fromGameText(item(at).name); }

// Rows of one kind share a cached text. Each kind id owns four neighbouring slots: add 1 when the
// row comes from the records, 2 when it is a quest thing. Kind id 3 with both set reads slot 4 * 3
// + 1 + 2 = 15.
QString ItemTableModel::kind(int at) const {
    const auto row = static_cast<std::size_t>(at);
    if (kindTexts_.empty()) kindTexts_.resize(4 * rows_.kindCount());
    const ItemRow r = item(at);
    const bool quest = r.hasFacts && r.questId != 0;
    QString& kind = kindTexts_[4 * rows_.kindId(row) + (r.fromRecords ? 1 : 0) + (quest ? 2 : 0)];
    // A null string marks a slot not yet built, so kindCell() runs on the first request for a
    // combination and later rows copy the stored text.
    if (kind.isNull()) {
        kind = kindCell(rows_.kindText(rows_.kindId(row)), quest, r.fromRecords);
    }
    return kind;
}

// Ranks the distinct names once, so that a sort compares integers instead of texts. Names that
// differ only in case get one rank: "Bow", "amulet" and "Amulet" become 1, 0 and 0. The ranks last
// until setRows() empties them.
std::uint32_t ItemTableModel::nameRank(int at) const {
    if (nameRanks_.empty() && rows_.nameCount() != 0) {
        std::vector<QString> texts;
        texts.reserve(rows_.nameCount());
        for (std::uint32_t id = 0; id < rows_.nameCount(); ++id) texts.push_back(fromGameText(rows_.nameText(id)));
        std::vector<std::uint32_t> order(texts.size());
        std::iota(order.begin(), order.end(), 0u);
        const auto compare = [&](std::uint32_t a, std::uint32_t b) {
            return QString::compare(texts[a], texts[b], Qt::CaseInsensitive);
        };
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return compare(a, b) < 0; });
        nameRanks_.resize(order.size());
        std::uint32_t rank = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The rank rises only where a name differs from its sorted neighbour, so ranks have no
            // gaps and equal names tie.
            if (i > 0 && compare(order[i - 1], order[i]) != 0) ++rank;
            nameRanks_[order[i]] = rank;
        }
    }
    return nameRanks_[rows_.nameId(static_cast<std::size_t>(at))];
}

int ItemTableModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent, which a tree view may pass, yields 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ItemTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ItemTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int at = index.row();
    const auto column = static_cast<Column>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (column == DistanceColumn) return distanceCell(item(at), player_);
        return column == NameColumn ? name(at) : kind(at);
    case SortRole:
        if (column == DistanceColumn) return BlocksBetween(item(at).pos, player_);
        if (column == NameColumn) return nameRank(at);
        return kind(at);
    case Qt::ToolTipRole: return rowToolTip(item(at), player_, hasRecords_);
    case Qt::ForegroundRole:
        if (isGrey(at)) return kGrey;
        return {};
    case Qt::FontRole: {
        const ItemRow row = item(at);
        const bool quest = row.hasFacts && row.questId != 0;
        // An invalid value leaves plain rows in the view's own font.
        if (!quest && !row.fromRecords) return {};
        QFont font;
        font.setBold(quest);
        font.setItalic(row.fromRecords);
        return font;
    }
    case Qt::TextAlignmentRole:
        if (column == DistanceColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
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
