// The item table's view: the filter of "Show only items", the sorting, the fitted columns and the chosen row.
#include "app/items/itemtable.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStyleOptionFocusRect>

#include "app/items/itemfacts.h"
#include "app/text/gametext.h"
#include "app/widgets/elidedtextdelegate.h"
#include "app/widgets/rowchoice.h"
#include "app/widgets/spokencells.h"
#include "directions/mapdots.h"
#include "savegame/kindwords.h"
#include "savegame/namefacts.h"

namespace tarnholt {

namespace {

class ItemFilter : public QSortFilterProxyModel {
public:
    ItemFilter(ItemTableModel* source, QObject* parent) : QSortFilterProxyModel(parent), source_(source) {
        setSourceModel(source);
        setSortRole(ItemTableModel::SortRole);
        setSortCaseSensitivity(Qt::CaseInsensitive);
    }
    void setOnlyItems(bool only) {
        onlyItems_ = only;
        invalidateFilter();
    }
    bool onlyItems() const { return onlyItems_; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        // Each view has its own nearest rows, so that a long list of names
        // does not crowd the items out.
        const auto at = static_cast<std::size_t>(row);
        if (onlyItems_ && source_->hasRecords()) return source_->items().nearestOfItems(at);
        return source_->items().nearestOfAll(at);
    }

private:
    ItemTableModel* source_;
    bool onlyItems_ = false;
};

}  // namespace

ItemTable::ItemTable(int rowHeight, QWidget* parent) : QuietTreeView(parent) {
    model_ = new ItemTableModel(this);
    auto* filter = new ItemFilter(model_, this);
    proxy_ = filter;
    spoken_ = new SpokenCells(this);
    spoken_->setSourceModel(proxy_);
    spoken_->setNameColumn(NameColumn);
    spoken_->setColumnPattern(DistanceColumn, tr("%1 blocks"));
    spoken_->setColumnValue(DistanceColumn, [](const QModelIndex& source) {
        QString shown = source.data().toString().simplified();
        if (shown.startsWith(QLatin1String(kHolderDistanceMark.data(), kHolderDistanceMark.size())))
            shown = tr("about %1").arg(shown.mid(static_cast<qsizetype>(kHolderDistanceMark.size())));
        return shown;
    });
    setModel(spoken_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // A name or kind wider than its column wraps onto a second line.
    setUniformRowHeights(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its room always taken, so that rows that wrap onto more lines never
    // narrow the columns fitted to the rest.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* delegate = new ElidedTextDelegate(rowHeight, this);
    delegate->setWrapping(true);
    setItemDelegate(delegate);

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
        // The distance's sort mark takes room of its own.
        emit wholeWidthChanged();
    });

    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit leadTo(model_->item(shownToSource(index).row()).offset);
    });

    // A change of the current row by a sort, a filter or new rows is no pick.
    onRowChosen(this, [this] {
        if (!rearranging_) emit chosen();
    });
}

void ItemTable::setItems(ItemRows items, const MapPos& player, bool hasRecords) {
    rearranging_ = true;
    model_->setRows(std::move(items), player, hasRecords);
    rearranging_ = false;
    fitColumns();
    emit wholeWidthChanged();
    emit cutNoteChanged();
}

void ItemTable::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    fitColumns();
}

void ItemTable::fitColumns() {
    // The distance as wide as its widest number, its heading and its sort
    // mark; the name as wide as the longest, up to three fifths of what is
    // left, and the kind the rest. However the rows are sorted or the table
    // is sized, no column is narrower than its heading, so that a number is
    // never cut and a name never shrinks to "...".
    const int distance = distanceWidth();
    const int rest = viewport()->width() - distance;
    int name = std::min(nameWidth(), rest * 3 / 5);
    // Narrow, each column keeps room for its longest word, so that the
    // texts wrap between words and no word is cut.
    const int nameWord = longestWord(NameColumn), kindWord = longestWord(KindColumn);
    if (nameWord + kindWord <= rest) name = std::clamp(name, nameWord, rest - kindWord);
    header()->setMinimumSectionSize(std::min(distance, std::max(1, rest / 3)));
    header()->resizeSection(DistanceColumn, distance);
    header()->resizeSection(KindColumn, std::max(header()->minimumSectionSize(), rest - name));
    // The rows' heights follow their columns' widths.
    scheduleDelayedItemsLayout();
}

int ItemTable::longestWord(int column) const {
    int widest = 0;
    for (int row = 0; row < std::min(model_->rowCount(), 200); ++row) {
        const QModelIndex cell = model_->index(row, column);
        // In the cell's own font: a quest's row is bold.
        QFont own = font();
        if (const QVariant given = cell.data(Qt::FontRole); given.isValid()) own = given.value<QFont>().resolve(own);
        const QFontMetrics metrics(own);
        for (const QString& word : cell.data().toString().split(QLatin1Char(' ')))
            widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    // Two pixels more, as the style's text layout rounds its room down.
    return widest + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
}

int ItemTable::distanceWidth() const {
    // The heading's margins, either side of its text and its sort mark.
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin);
    // Room for the sort mark whether it is shown or not, so that a sort
    // moves nothing but rows.
    int widest =
        header()->fontMetrics().horizontalAdvance(model()->headerData(DistanceColumn, Qt::Horizontal).toString()) +
        style()->pixelMetric(QStyle::PM_HeaderMarkSize);
    // Bold, as a quest's row is.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int row = 0; row < std::min(model_->rowCount(), 200); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(model_->index(row, DistanceColumn).data().toString()));
    return widest + margin;
}

int ItemTable::kindWidth() const {
    // Measured once for each font, as the window asks at every resize.
    if (kindWidthFont_ == font().key()) return kindWidth_;
    kindWidthFont_ = font().key();
    // Every word the kind column can show, in bold as a quest's row is; the
    // records' own note after a kind is left to the tooltip.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = metrics.horizontalAdvance(kindCell(kNotARecord, false, false));
    // A quest marks its items: their words with the mark, the others without.
    const auto measure = [&](std::string_view word, bool questThing) {
        widest = std::max(widest, metrics.horizontalAdvance(kindCell(word, questThing, false)));
    };
    for (int type = 0; type < 256; ++type) {
        measure(RecordTypeWord(static_cast<std::uint8_t>(type)), type == record_type::kItem);
        measure(HeldItemWord(static_cast<std::uint8_t>(type)), true);
    }
    for (std::uint16_t container = 0; container < 16; ++container) measure(CarriedWord(container), true);
    kindWidth_ = widest + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
    return kindWidth_;
}

int ItemTable::wholeWidth() const {
    // Room for a name of sixteen characters before any is listed, so that the
    // window need not rearrange itself for the usual names.
    QFont bold = font();
    bold.setBold(true);
    const int names = std::max(nameWidth(), 16 * QFontMetrics(bold).averageCharWidth());
    return distanceWidth() + names + kindWidth() + 2 * frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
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

void ItemTable::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    if (!hasFocus() || proxy_->rowCount() > 0) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    // Some styles draw the mark only after a key moved the focus; an empty
    // table has no other sign of it.
    mark.state |= QStyle::State_KeyboardFocusChange;
    mark.rect = viewport()->rect().adjusted(2, 2, -2, -2);
    mark.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

void ItemTable::clearItems() { setItems({}, {}, false); }

void ItemTable::setOnlyItems(bool only) {
    rearranging_ = true;
    static_cast<ItemFilter*>(proxy_)->setOnlyItems(only);
    rearranging_ = false;
    emit cutNoteChanged();
}

QString ItemTable::cutNote() const {
    const ItemRows& rows = model_->items();
    const bool items = static_cast<const ItemFilter*>(proxy_)->onlyItems() && model_->hasRecords();
    const std::size_t seen = items ? rows.itemsSeen() : rows.rowsSeen();
    if (seen <= rows.keep()) return {};
    return (items ? tr("only the %L1 nearest of %L2 items listed; Search finds the others by name")
                  : tr("only the %L1 nearest of %L2 names listed; Search finds the others by name"))
        .arg(static_cast<qulonglong>(rows.keep()))
        .arg(static_cast<qulonglong>(seen));
}

void ItemTable::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (const auto row = currentItem()) {
            emit leadTo(row->offset);
            event->accept();
            return;
        }
    }
    QuietTreeView::keyPressEvent(event);
}

std::optional<ItemRow> ItemTable::currentItem() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return std::nullopt;
    return model_->item(shownToSource(current).row());
}

QModelIndex ItemTable::shownToSource(const QModelIndex& shown) const {
    return proxy_->mapToSource(spoken_->mapToSource(shown));
}

void ItemTable::showThing(std::optional<std::int64_t> nameOffset) {
    QModelIndex shown;
    if (nameOffset) {
        const ItemRows& rows = model_->items();
        for (int row = 0; row < static_cast<int>(rows.size()); ++row)
            if (model_->item(row).offset == *nameOffset) {
                shown = spoken_->mapFromSource(proxy_->mapFromSource(model_->index(row, NameColumn)));
                break;
            }
    }
    rearranging_ = true;
    if (shown.isValid()) {
        setCurrentIndex(shown);
        scrollTo(shown);
    } else {
        selectionModel()->clear();
    }
    rearranging_ = false;
}

int ItemTable::count() const { return proxy_->rowCount(); }

QString ItemTable::name(int row) const { return proxy_->index(row, NameColumn).data().toString(); }

QString ItemTable::currentName() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? name(current.row()) : QString();
}

}  // namespace tarnholt
