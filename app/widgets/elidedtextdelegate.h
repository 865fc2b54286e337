#pragma once

// Rows of one height whose cut texts are shown whole in a tooltip: the one
// delegate of the windows' lists and tables.

#include <QStyledItemDelegate>

namespace tarnholt {

// Each row is `height` tall, or the height of the index's own size hint; it
// asks for no width of its own, so that a longer text is cut with "..." at
// the view's edge rather than widening the rows past it. The tooltip is the
// index's own when it has one, else the whole text of a cell that is cut.
class ElidedTextDelegate : public QStyledItemDelegate {
public:
    ElidedTextDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    int height_;
};

}  // namespace tarnholt
