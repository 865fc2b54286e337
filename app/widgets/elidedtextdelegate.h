#pragma once

// Rows of one height whose cut texts are shown whole in a tooltip: the one
// delegate of the windows' lists and tables.

#include <QStyledItemDelegate>

namespace tarnholt {

// Each row is `height` tall (0: as tall as the style makes one line), or the
// height of the index's own size hint; it
// asks for no width of its own, so that a longer text is cut with "..." at
// the view's edge rather than widening the rows past it. The tooltip is the
// index's own when it has one, else the whole text of a cell that is cut.
//
// A wrapping one (a tree view's, whose columns are narrower than their texts)
// breaks a text that is wider than its column at its words onto more lines,
// the row as tall as its tallest cell, so that no text is cut at all.
class ElidedTextDelegate : public QStyledItemDelegate {
public:
    ElidedTextDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    void setWrapping(bool wrapping) { wrapping_ = wrapping; }
    // The height of `text` in `font` wrapped into a column `width` wide, at
    // least `oneLine`, the one-line row's.
    static int wrappedHeight(const QString& text, const QFont& font, int width, int oneLine);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int height_;
    bool wrapping_ = false;
};

}  // namespace tarnholt
