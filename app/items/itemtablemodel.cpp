#include "app/items/itemtablemodel.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <functional>
#include <numeric>

#include "app/items/itemfacts.h"
#include "app/text/gametext.h"
#include "savegame/records.h"

namespace tarnholt {

namespace {

constexpr QColor kGrey{0x80, 0x80, 0x80};

std::size_t NameHash(std::string_view name) { return std::hash<std::string_view>{}(name); }

// What "Show only items" shows: what the player carries is no thing to find.
bool IsItemToFind(const ListedItem& row) {
    return row.facts && row.facts->type == record_type::kItem && !row.facts->carried;
}

}  // namespace

std::string_view ItemRows::nameText(std::uint32_t id) const {
    const std::uint32_t start = id == 0 ? 0 : nameEnds_[id - 1];
    return std::string_view(names_).substr(start, nameEnds_[id] - start);
}

std::uint32_t ItemRows::intern(std::string_view name) {
    if (2 * (nameEnds_.size() + 1) > nameSlots_.size()) {
        // Half full at most, so that a probe ends soon.
        std::size_t size = 64;  // a power of two, for the mask
        while (size < 4 * (nameEnds_.size() + 1)) size *= 2;
        nameSlots_.assign(size, 0);
        const std::size_t mask = nameSlots_.size() - 1;
        for (std::uint32_t id = 0; id < nameEnds_.size(); ++id) {
            std::size_t at = NameHash(nameText(id)) & mask;
            while (nameSlots_[at] != 0) at = (at + 1) & mask;
            nameSlots_[at] = id + 1;
        }
    }
    const std::size_t mask = nameSlots_.size() - 1;
    std::size_t at = NameHash(name) & mask;
    for (; nameSlots_[at] != 0; at = (at + 1) & mask)
        if (nameText(nameSlots_[at] - 1) == name) return nameSlots_[at] - 1;
    names_.append(name);
    nameEnds_.push_back(static_cast<std::uint32_t>(names_.size()));
    nameSlots_[at] = static_cast<std::uint32_t>(nameEnds_.size());
    return static_cast<std::uint32_t>(nameEnds_.size() - 1);
}

std::uint16_t ItemRows::internKind(std::string_view kind) {
    const auto [it, added] = kindIds_.try_emplace(kind, static_cast<std::uint16_t>(kinds_.size()));
    if (added) kinds_.push_back(kind);
    return it->second;
}

void ItemRows::add(const ListedItem& row) {
    const auto order = static_cast<std::uint32_t>(rowsSeen_++);
    const bool toFind = IsItemToFind(row);
    if (toFind) ++itemsSeen_;
    const Ranked ranked{horizontalDistance(row.item.pos, player_), order, 0};
    const bool ofAll = admits(nearestOfAll_, ranked);
    const bool ofItems = toFind && admits(nearestOfItems_, ranked);
    if (!ofAll && !ofItems) return;
    const Ranked kept{ranked.distance, order, place(row, order)};
    if (ofAll) enter(nearestOfAll_, kept, kNearestOfAll);
    if (ofItems) enter(nearestOfItems_, kept, kNearestOfItems);
    if (nameEnds_.size() > 2 * namesKept_ + 4096) dropUnusedNames();
}

void ItemRows::enter(std::vector<Ranked>& nearest, const Ranked& row, Flag mark) {
    rows_[row.slot].flags |= mark;
    if (nearest.size() == keep_) {
        std::pop_heap(nearest.begin(), nearest.end(), Nearer);
        Packed& out = rows_[nearest.back().slot];
        out.flags &= static_cast<std::uint8_t>(~mark);
        if ((out.flags & (kNearestOfAll | kNearestOfItems)) == 0) freeSlots_.push_back(nearest.back().slot);
        nearest.pop_back();
    }
    nearest.push_back(row);
    std::push_heap(nearest.begin(), nearest.end(), Nearer);
}

std::uint32_t ItemRows::place(const ListedItem& row, std::uint32_t order) {
    Packed packed{};
    const auto offset = static_cast<std::uint64_t>(row.item.offset);
    packed.offsetLow = static_cast<std::uint32_t>(offset);
    packed.offsetHigh = static_cast<std::uint8_t>(offset >> 32);
    packed.pos = row.item.pos;
    packed.order = order;
    packed.name = intern(row.item.name);
    packed.kind = internKind(row.kind);
    if (row.fromRecords) packed.flags |= kFromRecords;
    if (row.positionFromHolder) packed.flags |= kPositionFromHolder;
    if (const auto& facts = row.facts) {
        packed.flags |= kHasFacts;
        if (facts->type == record_type::kItem) packed.flags |= kItem;
        if (facts->carried) packed.flags |= kCarried;
        packed.questId = facts->questId;
        packed.recordId = facts->id;
        if (!facts->holderName.empty()) packed.holder = intern(facts->holderName) + 1;
    }
    if (freeSlots_.empty()) {
        rows_.push_back(packed);
        return static_cast<std::uint32_t>(rows_.size() - 1);
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    rows_[slot] = packed;
    return slot;
}

void ItemRows::dropUnusedNames() {
    const std::string names = std::move(names_);
    const std::vector<std::uint32_t> ends = std::move(nameEnds_);
    names_.clear();
    nameEnds_.clear();
    nameSlots_.clear();
    const auto text = [&](std::uint32_t id) {
        const std::uint32_t start = id == 0 ? 0 : ends[id - 1];
        return std::string_view(names).substr(start, ends[id] - start);
    };
    std::vector<bool> freed(rows_.size(), false);
    for (const std::uint32_t slot : freeSlots_) freed[slot] = true;
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        if (freed[slot]) continue;
        Packed& row = rows_[slot];
        row.name = intern(text(row.name));
        if (row.holder != 0) row.holder = intern(text(row.holder - 1)) + 1;
    }
    namesKept_ = nameEnds_.size();
}

void ItemRows::finish() {
    nearestOfAll_ = {};
    nearestOfItems_ = {};
    const auto byOrder = [](const Packed& a, const Packed& b) { return a.order < b.order; };
    // A list that let no row go is whole and in order already.
    if (freeSlots_.empty() && std::is_sorted(rows_.begin(), rows_.end(), byOrder)) return;
    std::vector<bool> freed(rows_.size(), false);
    for (const std::uint32_t slot : freeSlots_) freed[slot] = true;
    std::vector<Packed> kept;
    kept.reserve(rows_.size() - freeSlots_.size());
    for (std::size_t slot = 0; slot < rows_.size(); ++slot)
        if (!freed[slot]) kept.push_back(rows_[slot]);
    std::sort(kept.begin(), kept.end(), byOrder);
    rows_ = std::move(kept);
    freeSlots_ = {};
    dropUnusedNames();
}

ItemRow ItemRows::operator[](std::size_t at) const {
    const Packed& packed = rows_[at];
    ItemRow row;
    row.name = nameText(packed.name);
    row.offset = static_cast<std::int64_t>((std::uint64_t{packed.offsetHigh} << 32) | packed.offsetLow);
    row.pos = packed.pos;
    row.kind = kinds_[packed.kind];
    row.hasFacts = (packed.flags & kHasFacts) != 0;
    row.item = (packed.flags & kItem) != 0;
    row.carried = (packed.flags & kCarried) != 0;
    row.fromRecords = (packed.flags & kFromRecords) != 0;
    row.positionFromHolder = (packed.flags & kPositionFromHolder) != 0;
    row.questId = packed.questId;
    row.recordId = packed.recordId;
    if (packed.holder != 0) row.holderName = nameText(packed.holder - 1);
    return row;
}

void ItemTableModel::setRows(ItemRows rows, const MapPos& player, bool hasRecords) {
    beginResetModel();
    rows_ = std::move(rows);
    rows_.finish();
    kindTexts_.clear();
    nameRanks_.clear();
    hasRecords_ = hasRecords;
    player_ = player;
    endResetModel();
}

QString ItemTableModel::name(int at) const { return fromGameText(item(at).name); }

QString ItemTableModel::kind(int at) const {
    const auto row = static_cast<std::size_t>(at);
    if (kindTexts_.empty()) kindTexts_.resize(2 * rows_.kindCount());
    const bool fromRecords = item(at).fromRecords;
    QString& kind = kindTexts_[2 * rows_.kindId(row) + (fromRecords ? 1 : 0)];
    if (kind.isNull()) {
        kind = fromUtf8(rows_.kindText(rows_.kindId(row)));
        if (fromRecords) kind += tr(", found by the records");
    }
    return kind;
}

std::uint32_t ItemTableModel::nameRank(int at) const {
    if (nameRanks_.empty() && rows_.nameCount() != 0) {
        std::vector<QString> texts;
        texts.reserve(rows_.nameCount());
        for (std::uint32_t id = 0; id < rows_.nameCount(); ++id) texts.push_back(fromGameText(rows_.nameText(id)));
        std::vector<std::uint32_t> order(texts.size());
        std::iota(order.begin(), order.end(), 0u);
        const auto compare = [&](std::uint32_t a, std::uint32_t b) {
            return QString::compare(texts[a], texts[b], Qt::CaseInsensitive);
        };
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return compare(a, b) < 0; });
        nameRanks_.resize(order.size());
        std::uint32_t rank = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0 && compare(order[i - 1], order[i]) != 0) ++rank;
            nameRanks_[order[i]] = rank;
        }
    }
    return nameRanks_[rows_.nameId(static_cast<std::size_t>(at))];
}

int ItemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ItemTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ItemTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int at = index.row();
    const auto column = static_cast<Column>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (column == DistanceColumn) return distanceCell(item(at), player_);
        return column == NameColumn ? name(at) : kind(at);
    case SortRole:
        if (column == DistanceColumn) return horizontalDistance(item(at).pos, player_);
        if (column == NameColumn) return nameRank(at);
        return kind(at);
    case Qt::ToolTipRole:
        return rowToolTip(item(at), player_, hasRecords_);
    case Qt::ForegroundRole:
        if (isGrey(at)) return kGrey;
        return {};
    case Qt::FontRole: {
        const ItemRow row = item(at);
        const bool quest = row.hasFacts && row.questId != 0;
        if (!quest && !row.fromRecords) return {};
        QFont font;
        font.setBold(quest);
        font.setItalic(row.fromRecords);
        return font;
    }
    case Qt::TextAlignmentRole:
        if (column == DistanceColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ItemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case NameColumn: return tr("Name");
        case KindColumn: return tr("Kind");
        case DistanceColumn: return tr("Blocks");
        }
    }
    if (role == Qt::ToolTipRole) {
        const QString sorting = tr("Click to sort by this column, again to reverse, a third time for file order.");
        if (section == DistanceColumn)
            return tr("Straight-line distance on the map, in dungeon blocks of 2048 units; "
                      "~ when measured to the item's holder.\n") +
                   sorting;
        return sorting;
    }
    return {};
}

}  // namespace tarnholt
