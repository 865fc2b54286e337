#include "app/widgets/listentries.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace tarnholt {

namespace {

class EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // No width of its own: every row is as wide as the list, and a longer
        // text is cut rather than widening the rows past the list's edge.
        Q_UNUSED(option);
        // An entry may ask for more rows, as a message that wraps does.
        if (const QVariant own = index.data(Qt::SizeHintRole); own.isValid()) return {1, own.toSize().height()};
        return {1, height_};
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        // An entry's own tooltip tells more than its text, so it goes first.
        if (const QString own = index.data(Qt::ToolTipRole).toString(); !own.isEmpty()) {
            QToolTip::showText(event->globalPos(), own, view->viewport(), option.rect);
            return true;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The text's room is the row less the style's margins on both sides.
        const int room = option.rect.width() - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        if (item.fontMetrics.horizontalAdvance(text) > room)
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
        else
            QToolTip::hideText();
        return true;
    }

private:
    int height_;
};

// A click on the entry that is already current changes no row, so only the
// click tells of it; a click that moves the row is told by the row change.
class ChoiceWatcher : public QObject {
public:
    ChoiceWatcher(QListWidget* list, std::function<void()> chosen)
        : QObject(list), list_(list), chosen_(std::move(chosen)) {
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0) chosen_();
        });
        connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            if (list_->row(item) == rowAtPress_) chosen_();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) rowAtPress_ = list_->currentRow();
        return false;
    }

private:
    QListWidget* list_;
    std::function<void()> chosen_;
    int rowAtPress_ = -1;
};

}  // namespace

void setUpEntryList(QListWidget* list, int rowHeight) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new EntryDelegate(rowHeight, list));
}

void onEntryChosen(QListWidget* list, std::function<void()> chosen) { new ChoiceWatcher(list, std::move(chosen)); }

}  // namespace tarnholt
