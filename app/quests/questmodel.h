#pragma once

// The quests of a save as a two-level table: each quest, and under it the
// items, people and places it uses with what each is and the way to it.

#include <QAbstractItemModel>
#include <QString>
#include <cstdint>
#include <optional>

#include "savegame/mappos.h"
#include "savegame/quests.h"

namespace tarnholt {

class QuestModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column { NameColumn, KindColumn, DistanceColumn, WayColumn, ColumnCount };
    // On a thing's row: where its record's name starts in the save tree, as a
    // qint64; none for a record without a name or a slot with no record.
    static constexpr int NameOffsetRole = Qt::UserRole + 1;

    using QAbstractItemModel::QAbstractItemModel;

    // `player` none: no distances or ways can be given.
    void setQuests(QuestList list, const std::optional<MapPos>& player);
    void clear();

    const QuestList& quests() const { return list_; }
    // The quest of a quest's row, or of a thing's row; null for none.
    const Quest* quest(const QModelIndex& index) const;
    // The thing of a thing's row; null on a quest's row.
    const QuestThing* thing(const QModelIndex& index) const;
    // Where the thing's record's name starts, when it has a name to lead to.
    static std::optional<std::int64_t> NameOffset(const QuestThing& thing);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString questCell(const Quest& quest, int column) const;
    QString thingCell(const QuestThing& thing, int column) const;
    QString questToolTip(const Quest& quest) const;
    QString thingToolTip(const QuestThing& thing) const;

    QuestList list_;
    std::optional<MapPos> player_;
};

}  // namespace tarnholt
