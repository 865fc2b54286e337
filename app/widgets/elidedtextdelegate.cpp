// The lists' rows of one height, with a tooltip for a cut text.
#include "app/widgets/elidedtextdelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace tarnholt {

QSize ElidedTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    Q_UNUSED(option);
    // An entry may ask for more rows, as a message that wraps does.
    if (const QVariant own = index.data(Qt::SizeHintRole); own.isValid()) return {1, own.toSize().height()};
    return {1, height_};
}

bool ElidedTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
    // An entry's own tooltip tells more than its text, so it goes first.
    QString tip = index.data(Qt::ToolTipRole).toString();
    if (tip.isEmpty()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The text's room is the cell less the style's margins on both sides.
        const int room = option.rect.width() - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        if (item.fontMetrics.horizontalAdvance(text) > room) tip = text;
    }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}

}  // namespace tarnholt
