#pragma once

// The "Possible Quest Items" table: the view of the listed names, its sorting, filter and cut note.

#include <QTreeView>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/items/itemtablemodel.h"
#include "app/widgets/quietviews.h"
#include "directions/mapdots.h"
#include "savegame/itemlist.h"
#include "savegame/mappos.h"

class QSortFilterProxyModel;

namespace tarnholt {
class SpokenCells;
}

namespace tarnholt {

// "Possible Quest Items": the listed names in file order, each with what it
// is and how far away it lies. A header click sorts by that column, a second
// reverses, a third goes back to file order. Names no record holds are grey;
// a quest object's name is bold; rows only the records found are italic.
class ItemTable : public QuietTreeView {
    Q_OBJECT

public:
    using Column = ItemTableModel::Column;
    using enum ItemTableModel::Column;

    ItemTable(int rowHeight, QWidget* parent = nullptr);

    // The rows of "Find Items", the scan's first; `hasRecords` false when the
    // save's records did not parse, so that no row can say what it is.
    void setItems(ItemRows items, const MapPos& player, bool hasRecords);
    void clearItems();

    // Hides every row that is not an item record, and what the player carries.
    // Nothing is hidden in a save whose records did not parse, as nothing is
    // known of its names.
    void setOnlyItems(bool only);
    // What the rows shown leave out, when the save lists more names than the
    // table keeps (the nearest of them), to follow a "; " in the status line;
    // empty when every one is shown.
    QString cutNote() const;

    // The rows shown, and the name in a shown row, as the game spells it.
    int count() const;
    QString name(int row) const;
    QString currentName() const;
    // The row the user picked, as the list read it: its raw name and where
    // that name starts in the save. Nothing when no row is current.
    std::optional<ItemRow> currentItem() const;
    // The row of the thing whose name starts at `nameOffset` becomes current
    // and is scrolled into view; with no such row shown, no row looks
    // chosen. Says nothing (no chosen()).
    void showThing(std::optional<std::int64_t> nameOffset);

    // Every row kept in file order, shown or hidden.
    const ItemRows& items() const { return model_->items(); }

    // The width at which every kind word and the listed names read whole
    // beside the distances, frame and scroll bar included; the window gives
    // the table this much of its room first.
    int wholeWidth() const;
    // The player the rows are measured from, and whether the save's records parse.
    const MapPos& player() const { return model_->player(); }
    bool hasRecords() const { return model_->hasRecords(); }

signals:
    // The user picked a row: a click on any row, the current one included, or
    // a move of the current row by keyboard. A change made from code, by a
    // sort or a filter, or under a QSignalBlocker, says nothing.
    void chosen();
    // The user asked to be led to a row: Enter or Return on the current row,
    // or a double-click on one. `nameOffset` is that row's own name in the
    // save, so that two rows of one name never lead to the same thing.
    void leadTo(std::int64_t nameOffset);
    // New rows or a new sort ask for another wholeWidth().
    void wholeWidthChanged();
    // New rows or "Show only items" may change cutNote().
    void cutNoteChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // An empty table still shows that it has the focus.
    void paintEvent(QPaintEvent* event) override;

private:
    void fitColumns();
    int nameWidth() const;
    int kindWidth() const;
    // The widest word of the first rows of `column`, with the cell's margins.
    int longestWord(int column) const;
    int distanceWidth() const;

    ItemTableModel* model_;
    QSortFilterProxyModel* proxy_;
    // Over the sorted rows, so that a row's spoken place is its place as shown.
    SpokenCells* spoken_;
    QModelIndex shownToSource(const QModelIndex& shown) const;
    bool rearranging_ = false;
    mutable QString kindWidthFont_;
    mutable int kindWidth_ = 0;
};

}  // namespace tarnholt
