// The quests of a save as rows: each quest's faction and reward, and each
// thing it uses with its kind, its distance in blocks and the way to it.

#include "app/quests/questmodel.h"

#include <QStringList>

#include "app/text/corewords.h"
#include "app/text/gametext.h"
#include "app/text/thingwords.h"
#include "directions/mapdots.h"
#include "directions/readout.h"
#include "savegame/kindwords.h"

namespace tarnholt {

namespace {

// A thing's row keeps its quest's row + 1 in its internal id; a quest's row keeps 0.
constexpr quintptr kQuestRow = 0;

}  // namespace

// The reset ends the indexes Qt holds, and it must: an index keeps only row numbers, which would
// silently point at other quests once the list is replaced. Pointers got from quest() and thing()
// point into list_ and end with it too. List and position change together, so distances are
// measured from the position given with the list.
void QuestModel::setQuests(QuestList list, const std::optional<MapPos>& player) {
    beginResetModel();
    list_ = std::move(list);
    player_ = player;
    endResetModel();
}

void QuestModel::clear() { setQuests({}, std::nullopt); }

const Quest* QuestModel::quest(const QModelIndex& index) const {
    if (!index.isValid()) return nullptr;
    // A thing's index under the third quest has id 3, so 3 - 1 gives quest row 2, while its own
    // row() counts among that quest's things. Nothing here checks the row against the list: the
    // index must come from this model since its last reset.
    const auto row = index.internalId() == kQuestRow ? index.row() : static_cast<int>(index.internalId() - 1);
    return &list_.quests[static_cast<std::size_t>(row)];
}

const QuestThing* QuestModel::thing(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == kQuestRow) return nullptr;
    return &quest(index)->things[static_cast<std::size_t>(index.row())];
}

std::optional<std::int64_t> QuestModel::NameOffset(const QuestThing& thing) {
    if (!thing.record || !thing.record->hasName()) return std::nullopt;
    return thing.record->nameOffset();
}

QModelIndex QuestModel::index(int row, int column, const QModelIndex& parent) const {
    // rowCount() does the level check as well: it gives 0 below a thing, so no third level can
    // come about, and an index is only made for a row that exists.
    if (row < 0 || column < 0 || column >= ColumnCount || row >= rowCount(parent)) return {};
    if (!parent.isValid()) return createIndex(row, column, kQuestRow);
    // The + 1 keeps the first quest's things apart from quest rows: under quest row 0 the id is 1,
    // not kQuestRow.
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex QuestModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kQuestRow) return {};
    // The parent is given in column 0 whichever column the child is in, as rowCount() lets only
    // column 0 have children.
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kQuestRow);
}

int QuestModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(list_.quests.size());
    if (parent.internalId() != kQuestRow || parent.column() != 0) return 0;
    return static_cast<int>(quest(parent)->things.size());
}

int QuestModel::columnCount(const QModelIndex&) const { return ColumnCount; }

QString QuestModel::questCell(const Quest& q, int column) const {
    switch (column) {
    case NameColumn: return questTitle(q, list_);
    case KindColumn: return questDetail(q, list_.factionsRead);
    default: return {};
    }
}

QString QuestModel::thingCell(const QuestThing& t, int column) const {
    switch (column) {
    case NameColumn: {
        // Named as the player meets it: a quest person by their faction, a
        // place by its town; record ids are tarnholt-cli records' to tell.
        const QString role = coreWords(QuestRoleWord(t.slot.role));
        // The cases go from most to least telling, and this one must come first as the rest read
        // the record.
        if (!t.record) return tr("%1 not in this save").arg(role);
        const ThingRecord& r = *t.record;
        if (r.hasName()) return tr("%1: %2").arg(role, fromGameText(r.name()));
        if (!r.factionName().empty()) return tr("%1: %2").arg(role, fromGameText(r.factionName()));
        if (!r.placeName().empty()) return tr("%1 in %2").arg(role, fromGameText(r.placeName()));
        return tr("%1 without a name").arg(role);
    }
    case KindColumn:
        if (!t.record) {
            switch (t.slot.role) {
            case QuestRole::Item: return tr("its item is not in this save");
            case QuestRole::Person: return tr("its person is not in this save");
            case QuestRole::Place: return tr("its place is not in this save");
            }
            // Reached only by a role outside the three above.
            return {};
        }
        return coreWords(t.kind);
    case DistanceColumn: {
        // What the player carries goes with them: no distance to give.
        if (!t.record || t.carried || !player_) return {};
        return fromUtf8(DistanceColumnText(t.pos, *player_, t.positionFromHolder));
    }
    case WayColumn:
        // Without a player position even a carried thing's place stays blank in this column; the
        // tooltip still tells it.
        if (!t.record || !player_) return {};
        if (t.carried) return coreWords(CarriedPlaceOf(t.container).words);
        return wayText(OffsetsBetween(t.pos, *player_));
    default: return {};
    }
}

QString QuestModel::questToolTip(const Quest& q) const {
    // Built from the same functions as the row's cells, so the two can't say different things.
    QStringList lines{questCell(q, NameColumn), questCell(q, KindColumn), factionAndReward(q, list_.factionsRead)};
    // One name for the quest: its numbers are tarnholt-cli records' to tell.
    if (!q.journal.textFile.empty()) lines << tr("Its texts: %1").arg(fromUtf8(q.journal.textFile));
    return lines.join(QLatin1Char('\n'));
}

QString QuestModel::thingToolTip(const QuestThing& t) const {
    QStringList lines{thingCell(t, NameColumn)};
    // With no record, the kind column's text says which part is missing, and the lines on kind and
    // position are left out.
    if (!t.record) {
        lines << thingCell(t, KindColumn);
        return lines.join(QLatin1Char('\n'));
    }
    lines << coreWords(t.kind);
    if (t.carried) {
        lines << tr("%1: it goes where you go").arg(coreWords(CarriedPlaceOf(t.container).words));
    } else {
        lines << tr("East-West %1, Up-Down %2, North-South %3").arg(t.pos.X).arg(t.pos.U).arg(t.pos.Y);
        if (t.positionFromHolder) lines << measuredToHolderWords();
        if (player_) lines << blockDistanceText(t.pos, *player_);
    }
    // The same test as NameOffsetRole in data(), so the hint is given just for rows that have an
    // offset to lead to.
    if (NameOffset(t)) lines << tr("Double-click, or press Enter, to be led to this very thing");
    return lines.join(QLatin1Char('\n'));
}

QVariant QuestModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Null for a quest's row; the roles that differ between the two levels test it.
    const QuestThing* t = thing(index);
    switch (role) {
    case Qt::DisplayRole: return t ? thingCell(*t, index.column()) : questCell(*quest(index), index.column());
    case Qt::ToolTipRole: return t ? thingToolTip(*t) : questToolTip(*quest(index));
    case NameOffsetRole:
        // Cast to the type the header promises: a QVariant remembers the exact type stored, and
        // std::int64_t is not the same type as qint64 on some platforms.
        if (t)
            if (const auto offset = NameOffset(*t)) return QVariant::fromValue(static_cast<qint64>(*offset));
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == DistanceColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant QuestModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case NameColumn: return tr("Quest, and what it uses");
        case KindColumn: return tr("Code, or what it is");
        case DistanceColumn: return tr("Blocks");
        case WayColumn: return tr("Way from you");
        }
    }
    if (role == Qt::ToolTipRole && section == DistanceColumn)
        return tr(
            "Straight-line distance on the map, in dungeon blocks of 2048 units; "
            "~ when measured to the thing's holder.");
    return {};
}

}  // namespace tarnholt
