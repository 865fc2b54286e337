#pragma once

// The rows of "Possible Quest Items" as a table model: one row per listed
// name in file order, its name, kind and distance, and how each row looks.

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/session/itemrows.h"
#include "savegame/mappos.h"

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
    void setRows(ItemRows rows, const MapPos& player, bool hasRecords);

    const ItemRows& items() const { return rows_; }
    bool hasRecords() const { return hasRecords_; }
    const MapPos& player() const { return player_; }

    ItemRow item(int at) const { return rows_[static_cast<std::size_t>(at)]; }
    // An item record holds the name.
    bool isItem(int at) const { return item(at).item; }
    // No record holds it, in a save with records.
    bool isGrey(int at) const { return hasRecords_ && !item(at).hasFacts; }

    // The name as the game spells it, and the kind, as shown.
    QString name(int at) const;
    QString kind(int at) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Where a row's name comes in the order of names as shown, letter case
    // aside; names equal but for case share a place.
    std::uint32_t nameRank(int at) const;

    ItemRows rows_;
    // Made when first needed: a text for each distinct kind (with and without
    // "a quest thing" and "listed from the save's own data"), and each
    // distinct name's place when sorting by
    // name. Never one for every row.
    mutable std::vector<QString> kindTexts_;
    mutable std::vector<std::uint32_t> nameRanks_;
    bool hasRecords_ = false;
    MapPos player_;
};

}  // namespace tarnholt
