#pragma once

// The rows of "Possible Quest Items" as a table model: one row per listed
// name in file order, its name, kind and distance, and how each row looks.

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "savegame/mappos.h"
#include "savegame/itemlist.h"

namespace tarnholt {

class ItemTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, KindColumn, DistanceColumn };
    // What each column sorts by: the name and kind as shown, the distance as
    // a number, so that 10.0 blocks come after 9.5.
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // The rows of "Find Items"; `hasRecords` false when the save's records did
    // not parse, so that no row can say what it is.
    void setRows(std::vector<ListedItem> items, const MapPos& player, bool hasRecords);

    const std::vector<ListedItem>& items() const { return items_; }
    bool hasRecords() const { return hasRecords_; }
    const MapPos& player() const { return player_; }

    const ListedItem& item(int at) const { return items_[static_cast<std::size_t>(at)]; }
    // An item record holds the name.
    bool isItem(int at) const { return IsItem(item(at)); }
    static bool IsItem(const ListedItem& row);
    // No record holds it, in a save with records.
    bool isGrey(int at) const { return hasRecords_ && !item(at).facts; }

    // The name as the game spells it, and the kind, as shown.
    const QString& name(int at) const;
    const QString& kind(int at) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ListedItem> items_;
    // Each text is made when first shown or sorted by, so that a list of many
    // thousand names fills in little more than the time the core takes to
    // read them.
    mutable std::vector<QString> names_, kinds_;
    bool hasRecords_ = false;
    MapPos player_;
};

}  // namespace tarnholt
