/*
 * Keeps the listed names as ready-made table rows and shows them in a tree view that can be
 * sorted, filtered and picked from. The view reads the rows through a proxy, which alone orders
 * and hides them, while the source model stays in file order. New rows enter through setItems(),
 * which refills the model and then refits the columns. Picks leave as chosen(): a change of the
 * current row raises it, and so does a click on the row already current. A flag set around resets,
 * sorts and filter changes keeps those from passing for picks.
 */
#include "app/itemtable.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "app/itemfacts.h"
#include "compass/mapdots.h"
#include "savegame/records.h"

namespace tarnholt {

namespace {

// What each column sorts by: the name and kind as shown, the distance as a
// number, so that 10.0 blocks come after 9.5.
constexpr int kSortRole = Qt::UserRole;
constexpr QColor kGrey{0x80, 0x80, 0x80};

}  // namespace

class ItemTableModel : public QAbstractTableModel {
public:
    // One row with its texts worked out in advance, so that data() only hands out stored values
    // however often the view paints or the proxy sorts.
    struct Row {
        ListedItem item;
        QString name, kind, distance, toolTip;
        double units;   // horizontal distance
        bool isItem;    // an item record holds the name
        bool grey;      // no record holds it, in a save with records
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<ListedItem> items, const MapPos& player, bool hasRecords) {
        beginResetModel();
        rows_.clear();
        rows_.reserve(items.size());
        hasRecords_ = hasRecords;
        player_ = player;
        for (ListedItem& item : items) {
            Row row;
            row.name = fromGameText(item.item.name);
            row.kind = QString::fromUtf8(item.kind.data(), static_cast<qsizetype>(item.kind.size()));
            if (item.fromRecords) row.kind += tr(", found by the records");
            row.distance = distanceCell(item, player);
            row.toolTip = rowToolTip(item, player, hasRecords);
            row.units = horizontalDistance(item.item.pos, player);
            row.isItem = item.facts && item.facts->type == record_type::kItem;
            // Without parsed records a missing fact says nothing about the name, so no row turns
            // grey.
            row.grey = hasRecords && !item.facts;
            // The move comes last: the texts and flags above still read from `item`.
            row.item = std::move(item);
            rows_.push_back(std::move(row));
        }
        endResetModel();
    }

    const Row& row(int at) const { return rows_[static_cast<std::size_t>(at)]; }
    const std::vector<Row>& rows() const { return rows_; }
    bool hasRecords() const { return hasRecords_; }
    const MapPos& player() const { return player_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const Row& r = row(index.row());
        const auto column = static_cast<ItemTable::Column>(index.column());
        switch (role) {
        case Qt::DisplayRole:
            return column == ItemTable::NameColumn ? r.name : column == ItemTable::KindColumn ? r.kind : r.distance;
        case kSortRole:
            if (column == ItemTable::DistanceColumn) return r.units;
            return column == ItemTable::NameColumn ? r.name : r.kind;
        case Qt::ToolTipRole:
            return r.toolTip;
        case Qt::ForegroundRole:
            if (r.grey) return kGrey;
            return {};
        case Qt::FontRole: {
            const bool quest = r.item.facts && r.item.facts->questId != 0;
            if (!quest && !r.item.fromRecords) return {};
            // Only bold and italic are set on this font; the delegate takes family and size from
            // the view's.
            QFont font;
            font.setBold(quest);
            font.setItalic(r.item.fromRecords);
            return font;
        }
        case Qt::TextAlignmentRole:
            if (column == ItemTable::DistanceColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        if (role == Qt::DisplayRole) {
            switch (section) {
            case ItemTable::NameColumn: return tr("Name");
            case ItemTable::KindColumn: return tr("Kind");
            case ItemTable::DistanceColumn: return tr("Blocks");
            }
        }
        if (role == Qt::ToolTipRole) {
            const QString sorting = tr("Click to sort by this column, again to reverse, a third time for file order.");
            if (section == ItemTable::DistanceColumn)
                return tr("Straight-line distance on the map, in dungeon blocks of 2048 units; "
                          "~ when measured to the item's holder.\n") +
                       sorting;
            return sorting;
        }
        return {};
    }

private:
    std::vector<Row> rows_;
    bool hasRecords_ = false;
    MapPos player_;
};

namespace {

// Sits between the model and the view, sorting by the sort role and hiding rows. It borrows the
// model, which must outlive any filtering.
class ItemFilter : public QSortFilterProxyModel {
public:
    ItemFilter(ItemTableModel* source, QObject* parent) : QSortFilterProxyModel(parent), source_(source) {
        setSourceModel(source);
        setSortRole(kSortRole);
        setSortCaseSensitivity(Qt::CaseInsensitive);
    }
    void setOnlyItems(bool only) {
        onlyItems_ = only;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        // `row` counts in the source model, so it can index the model's rows directly. A row stays
        // when the filter is off, when the save's records did not parse, or when an item record
        // holds the name.
        return !onlyItems_ || !source_->hasRecords() || source_->row(row).isItem;
    }

private:
    ItemTableModel* source_;
    bool onlyItems_ = false;
};

// Rows of one height. A cell's tooltip gives the row's facts; without facts it
// shows the whole text of a cell that is cut, and nothing otherwise.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Only the height is fixed; the width still comes from the text, and fitColumns() relies
        // on it through sizeHintForColumn().
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
        QString tip = index.data(Qt::ToolTipRole).toString();
        if (tip.isEmpty()) {
            const QString text = index.data(Qt::DisplayRole).toString();
            QStyleOptionViewItem item = option;
            // Brings in the row's own font, so that a bold name is measured as wide as it is
            // drawn.
            initStyleOption(&item, index);
            // Takes off the style's margin plus one pixel on both sides: with a margin of 2, a
            // cell 100 wide leaves 100 - 2 * 3 = 94 for the text.
            const int room = option.rect.width() - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            if (item.fontMetrics.horizontalAdvance(text) > room) tip = text;
        }
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
        return true;
    }

private:
    int height_;
};

}  // namespace

ItemTable::ItemTable(int rowHeight, QWidget* parent) : QTreeView(parent) {
    model_ = new ItemTableModel(this);
    auto* filter = new ItemFilter(model_, this);
    proxy_ = filter;
    // Must precede the header settings and the selection connection below: the sections exist only
    // once a model is set, and setModel() installs a new selection model.
    setModel(proxy_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new RowDelegate(rowHeight, this));

    QHeaderView* head = header();
    head->setStretchLastSection(false);
    head->setSectionsMovable(false);
    head->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    head->setSectionResizeMode(KindColumn, QHeaderView::Interactive);
    head->setSectionResizeMode(DistanceColumn, QHeaderView::Fixed);
    head->setSectionsClickable(true);
    head->setSortIndicatorShown(true);
    // Lets a third click clear the indicator to column -1, for which the proxy goes back to source
    // order.
    head->setSortIndicatorClearable(true);
    // File order until a header is clicked.
    head->setSortIndicator(-1, Qt::AscendingOrder);
    connect(head, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        rearranging_ = true;
        proxy_->sort(column, order);
        rearranging_ = false;
    });

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rowChanged(current); });
    // A click on the row that is already current changes no row, so only the
    // click tells of it.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // With row 2 current, a press on row 5 records 2 and the change of row emits chosen(), so
        // the click on 5 adds nothing. A press on row 2 changes no row, and the click matches and
        // emits. Either way the pick is told once.
        if (index.row() == rowAtPress_) emit chosen();
    });
}

void ItemTable::mousePressEvent(QMouseEvent* event) {
    // Read before the base class handles the press, which may move the current row. -1 matches no
    // clicked row.
    rowAtPress_ = currentIndex().isValid() ? currentIndex().row() : -1;
    QTreeView::mousePressEvent(event);
}

void ItemTable::rowChanged(const QModelIndex& current) {
    if (!rearranging_ && current.isValid()) emit chosen();
}

void ItemTable::setItems(std::vector<ListedItem> items, const MapPos& player, bool hasRecords) {
    rearranging_ = true;
    model_->setRows(std::move(items), player, hasRecords);
    rearranging_ = false;
    fitColumns();
}

void ItemTable::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    fitColumns();
}

// With a viewport of 300 and a distance column of 60, 240 remain and the name may take at most
// 144. A longest name of 100 leaves the kind 140. In a narrow table the kind never falls below the
// distance column's width. The name's own section is not set here, as it stretches over what the
// other two leave.
void ItemTable::fitColumns() {
    // The distance as wide as its heading; the name as wide as the longest,
    // up to three fifths of what is left, and the kind the rest.
    const int distance = header()->fontMetrics().horizontalAdvance(QStringLiteral("Blocks")) +
                         4 * style()->pixelMetric(QStyle::PM_HeaderMargin);
    const int rest = viewport()->width() - distance;
    const int name = std::min(sizeHintForColumn(NameColumn), rest * 3 / 5);
    header()->resizeSection(DistanceColumn, distance);
    header()->resizeSection(KindColumn, std::max(distance, rest - name));
}

void ItemTable::clearItems() { setItems({}, {}, false); }

void ItemTable::setOnlyItems(bool only) {
    rearranging_ = true;
    static_cast<ItemFilter*>(proxy_)->setOnlyItems(only);
    rearranging_ = false;
}

int ItemTable::count() const { return proxy_->rowCount(); }

// `row` counts the shown rows, after sorting and filtering; one out of range gives an empty
// string.
QString ItemTable::name(int row) const { return proxy_->index(row, NameColumn).data().toString(); }

QString ItemTable::currentName() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? name(current.row()) : QString();
}

// Walks the model, not the proxy, so neither sorting nor setOnlyItems() changes the dots. Without
// parsed records every row is tried, since nothing tells items apart. A row for which DotOnDisc()
// gives no place adds no dot; the flag beside the place marks quest objects.
std::vector<CompassDot> ItemTable::dots() const {
    std::vector<CompassDot> dots;
    for (const ItemTableModel::Row& row : model_->rows()) {
        // In a save with records, only names an item record holds are items.
        if (model_->hasRecords() && !row.isItem) continue;
        if (const auto at = DotOnDisc(row.item.item.pos, model_->player()))
            dots.push_back({*at, row.item.facts && row.item.facts->questId != 0});
    }
    return dots;
}

}  // namespace tarnholt
