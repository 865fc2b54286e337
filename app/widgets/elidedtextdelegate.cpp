// The lists' rows of one height, with a tooltip for a cut text.
#include "app/widgets/elidedtextdelegate.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QTreeView>
#include <algorithm>

namespace tarnholt {

namespace {

// The text's room in a cell: the cell less the style's margins on both sides.
int TextMargins(const QWidget* view) {
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

}  // namespace

int ElidedTextDelegate::wrappedHeight(const QString& text, const QFont& font, int width, int oneLine) {
    const QFontMetrics metrics(font);
    const int room = std::max(1, width);
    // Near the edge it is measured as the text is laid out, so that a line
    // whose advance just fits but whose glyphs overhang (italic) wraps too.
    if (metrics.horizontalAdvance(text) + metrics.maxWidth() / 2 < room) return oneLine;
    const QRect lines = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text);
    if (lines.width() <= room && lines.height() <= metrics.height()) return oneLine;
    // The first line keeps the row's own spacing; each further one adds a line.
    return oneLine + std::max(0, lines.height() - metrics.height());
}

QSize ElidedTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // An entry may ask for more rows, as a message that wraps does.
    if (const QVariant own = index.data(Qt::SizeHintRole); own.isValid()) return {1, own.toSize().height()};
    const auto* tree = qobject_cast<const QTreeView*>(parent());
    if (!wrapping_ || !tree) return {1, height_};
    // A wrapping delegate asks for its text's own width, so that a column
    // sized to its contents is as wide as its texts on one line.
    const QSize natural = QStyledItemDelegate::sizeHint(option, index);
    QFont font = option.font;
    if (const QVariant own = index.data(Qt::FontRole); own.isValid()) font = own.value<QFont>().resolve(font);
    int width = tree->header()->sectionSize(index.column());
    // The first column's text starts after its branch and indentation.
    if (index.column() == 0) {
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) ++depth;
        width -= depth * tree->indentation();
    }
    const int oneLine = height_ > 0 ? height_ : natural.height();
    width -= TextMargins(tree);
    return {natural.width(), wrappedHeight(index.data(Qt::DisplayRole).toString(), font, width, oneLine)};
}

void ElidedTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (wrapping_) {
        option->features |= QStyleOptionViewItem::WrapText;
        option->displayAlignment = (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    }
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
        const int room = option.rect.width() - TextMargins(view);
        if (!wrapping_ && item.fontMetrics.horizontalAdvance(text) > room) tip = text;
    }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}

}  // namespace tarnholt
