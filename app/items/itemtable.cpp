#include "app/items/itemtable.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "app/items/itemfacts.h"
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
    using QAbstractTableModel::QAbstractTableModel;

    // The rows are kept as the core gave them, and each text is made when
    // first shown or sorted by, so that a list of many thousand names fills
    // in little more than the time the core takes to read them.
    void setRows(std::vector<ListedItem> items, const MapPos& player, bool hasRecords) {
        beginResetModel();
        items_ = std::move(items);
        names_.assign(items_.size(), QString());
        kinds_.assign(items_.size(), QString());
        hasRecords_ = hasRecords;
        player_ = player;
        endResetModel();
    }

    const std::vector<ListedItem>& items() const { return items_; }
    bool hasRecords() const { return hasRecords_; }
    const MapPos& player() const { return player_; }

    const ListedItem& item(int at) const { return items_[static_cast<std::size_t>(at)]; }
    // An item record holds the name.
    bool isItem(int at) const { return IsItem(item(at)); }
    static bool IsItem(const ListedItem& row) { return row.facts && row.facts->type == record_type::kItem; }
    // No record holds it, in a save with records.
    bool isGrey(int at) const { return hasRecords_ && !item(at).facts; }

    const QString& name(int at) const {
        QString& name = names_[static_cast<std::size_t>(at)];
        if (name.isNull()) name = fromGameText(item(at).item.name);
        return name;
    }
    const QString& kind(int at) const {
        QString& kind = kinds_[static_cast<std::size_t>(at)];
        if (kind.isNull()) {
            const ListedItem& row = item(at);
            kind = QString::fromUtf8(row.kind.data(), static_cast<qsizetype>(row.kind.size()));
            if (row.fromRecords) kind += tr(", found by the records");
        }
        return kind;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int at = index.row();
        const ListedItem& row = item(at);
        const auto column = static_cast<ItemTable::Column>(index.column());
        switch (role) {
        case Qt::DisplayRole:
            if (column == ItemTable::DistanceColumn) return distanceCell(row, player_);
            return column == ItemTable::NameColumn ? name(at) : kind(at);
        case kSortRole:
            if (column == ItemTable::DistanceColumn) return horizontalDistance(row.item.pos, player_);
            return column == ItemTable::NameColumn ? name(at) : kind(at);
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
    std::vector<ListedItem> items_;
    mutable std::vector<QString> names_, kinds_;
    bool hasRecords_ = false;
    MapPos player_;
};

namespace {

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
        return !onlyItems_ || !source_->hasRecords() || source_->isItem(row);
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
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
        QString tip = index.data(Qt::ToolTipRole).toString();
        if (tip.isEmpty()) {
            const QString text = index.data(Qt::DisplayRole).toString();
            QStyleOptionViewItem item = option;
            initStyleOption(&item, index);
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
    head->setSortIndicatorClearable(true);
    // File order until a header is clicked.
    head->setSortIndicator(-1, Qt::AscendingOrder);
    connect(head, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        rearranging_ = true;
        proxy_->sort(column, order);
        rearranging_ = false;
        fitColumns();
    });

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rowChanged(current); });
    // A click on the row that is already current changes no row, so only the
    // click tells of it.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == rowAtPress_) emit chosen();
    });
}

void ItemTable::mousePressEvent(QMouseEvent* event) {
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

void ItemTable::fitColumns() {
    // The distance as wide as its heading, and its sort mark when it has one;
    // the name as wide as the longest, up to three fifths of what is left,
    // and the kind the rest.
    const bool marked = header()->sortIndicatorSection() == DistanceColumn;
    const int distance = header()->fontMetrics().horizontalAdvance(QStringLiteral("Blocks")) +
                         4 * style()->pixelMetric(QStyle::PM_HeaderMargin) +
                         (marked ? style()->pixelMetric(QStyle::PM_HeaderMarkSize) : 0);
    const int rest = viewport()->width() - distance;
    const int name = std::min(nameWidth(), rest * 3 / 5);
    header()->resizeSection(DistanceColumn, distance);
    header()->resizeSection(KindColumn, std::max(distance, rest - name));
}

int ItemTable::nameWidth() const {
    // The widest of the first rows, in bold: measuring every row of a long
    // list would take longer than reading it.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Never narrower than its heading, so an empty list still reads "Name".
    const QString heading = model()->headerData(NameColumn, Qt::Horizontal).toString();
    int widest = header()->fontMetrics().horizontalAdvance(heading) + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin);
    for (int row = 0; row < std::min(model_->rowCount(), 200); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(model_->name(row)));
    return widest + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
}

void ItemTable::clearItems() { setItems({}, {}, false); }

void ItemTable::setOnlyItems(bool only) {
    rearranging_ = true;
    static_cast<ItemFilter*>(proxy_)->setOnlyItems(only);
    rearranging_ = false;
}

int ItemTable::count() const { return proxy_->rowCount(); }

QString ItemTable::name(int row) const { return proxy_->index(row, NameColumn).data().toString(); }

QString ItemTable::currentName() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? name(current.row()) : QString();
}

std::vector<CompassDot> ItemTable::dots() const {
    std::vector<CompassDot> dots;
    for (const ListedItem& row : model_->items()) {
        // In a save with records, only names an item record holds are items.
        if (model_->hasRecords() && !ItemTableModel::IsItem(row)) continue;
        if (const auto at = DotOnDisc(row.item.pos, model_->player()))
            dots.push_back({*at, row.facts && row.facts->questId != 0});
    }
    return dots;
}

}  // namespace tarnholt
