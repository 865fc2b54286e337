// The save slots as list entries: names, times, tooltips and the greyed empty slots.
#include "app/saves/savelistmodel.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QSize>
#include <chrono>

#include "app/saves/saveentrydelegate.h"
#include "app/text/gametext.h"
#include "savegame/savenames.h"

namespace tarnholt {

namespace {

// An empty slot's entry: greyed, still 5:1 on the list's white.
constexpr QColor kGreyed{0x6E, 0x6E, 0x6E};

}  // namespace

// Entries are added in the order given, and entryName(), setPlaces() and the list's selectRow()
// take the row as the slot number, so the slots must come in slot order from 0. Rebuilding drops
// the places too: setPlaces() has to follow.
void SaveListModel::setSlots(const std::vector<SaveSlot>& saveSlots, const SaveTimes& times, const QDate& today) {
    beginResetModel();
    noFolder_ = false;
    entries_.clear();
    for (const SaveSlot& slot : saveSlots) {
        Entry entry;
        if (slot.name) {
            entry.text = fromSavedText(*slot.name);
            // IsSlot() guards the lookup in the fixed-size times. A save whose time is unknown
            // keeps its name alone: no time at the right, no spoken text, and no tooltip until a
            // place is set.
            if (const SaveTime written = IsSlot(slot.slot) ? times[slot.slot] : SaveTime{}) {
                const QDateTime when = QDateTime::fromMSecsSinceEpoch(
                    std::chrono::duration_cast<std::chrono::milliseconds>(written->time_since_epoch()).count());
                // The short form is fixed here against `today`: a save shown as 21:14 keeps that
                // text past midnight until the slots are set again.
                entry.savedAt = savedAtShort(when, today);
                entry.toolTip = entry.text + QLatin1Char('\n') + savedAtLong(when);
                entry.spoken = tr("%1, saved %2").arg(entry.text, entry.savedAt);
            }
        } else {
            entry.text = tr("(empty slot %1)").arg(slot.slot);
            entry.toolTip = QString::fromLocal8Bit(slot.why);
            entry.empty = true;
        }
        entries_.push_back(std::move(entry));
    }
    endResetModel();
}

// The line is an entry like the others, so the view shows it as it would a save; noFolder_ is what
// keeps it from being taken for slot 0.
void SaveListModel::setNoFolder(int lineHeight) {
    beginResetModel();
    noFolder_ = true;
    lineHeight_ = lineHeight;
    entries_.clear();
    Entry line;
    line.text = tr("No saved games found. Choose the game folder\u2026");
    line.toolTip = tr("Press \"Game folder\u2026\" (Ctrl+O) and choose the game's DAGGER folder");
    entries_.push_back(std::move(line));
    endResetModel();
}

QString SaveListModel::entryName(int slot) const {
    if (noFolder_ || slot < 0 || static_cast<std::size_t>(slot) >= entries_.size()) return {};
    return entries_[static_cast<std::size_t>(slot)].text;
}

void SaveListModel::setPlaces(const std::array<QString, kSlotCount>& places) {
    if (noFolder_) return;
    for (std::size_t slot = 0; slot < entries_.size() && slot < places.size(); ++slot)
        entries_[slot].place = places[slot];
    // Only the tooltips have changed, so only that role is named. The empty check keeps
    // index(rowCount() - 1) from asking for row -1.
    if (!entries_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::ToolTipRole});
}

int SaveListModel::rowCount(const QModelIndex& parent) const {
    // Entries have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant SaveListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= entries_.size()) return {};
    const Entry& e = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: return e.text;
    case Qt::ToolTipRole: {
        // An empty slot's reason or a save's time comes first, then the place; with neither the
        // value is invalid, so there is no tooltip.
        QStringList lines;
        if (!e.toolTip.isEmpty()) lines << e.toolTip;
        if (!e.place.isEmpty()) lines << e.place;
        return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
    }
    case Qt::ForegroundRole: return e.empty ? QVariant(QBrush(kGreyed)) : QVariant();
    case Qt::AccessibleTextRole: return e.spoken.isEmpty() ? QVariant() : QVariant(e.spoken);
    case Qt::AccessibleDescriptionRole: return e.empty ? QVariant(e.toolTip) : QVariant();
    case Qt::SizeHintRole: return noFolder_ ? QVariant(QSize(1, lineHeight_)) : QVariant();
    case kSavedAtRole: return e.savedAt.isEmpty() ? QVariant() : QVariant(e.savedAt);
    default: return {};
    }
}

// The line that asks for a folder stands for no slot: it cannot be chosen.
Qt::ItemFlags SaveListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The ?: binds more loosely than |, so a slot's row gets both flags, an empty slot's too.
    return noFolder_ ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace tarnholt
