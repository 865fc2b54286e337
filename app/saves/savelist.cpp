// The save list's view: the model, the delegate, and the quiet choice of a row.
#include "app/saves/savelist.h"

#include <QSignalBlocker>

#include "app/saves/saveentrydelegate.h"
#include "app/saves/savelistmodel.h"
#include "app/session/gamesession.h"
#include "app/widgets/listentries.h"

namespace tarnholt {

SaveList::SaveList(int rowHeight, int noFolderLineHeight, QWidget* parent)
    : QuietListView(parent), model_(new SaveListModel(this)), noFolderLineHeight_(noFolderLineHeight) {
    setModel(model_);
    setUpEntryList(this, rowHeight);
    // Its entries tell when each save was written.
    QAbstractItemDelegate* plain = itemDelegate();
    setItemDelegate(new SaveEntryDelegate(rowHeight, this));
    delete plain;
}

void SaveList::showSlots(const GameSession& session, const QDate& today) {
    if (!session.folder()) {
        // One entry that wraps, as no list of slots can be shown.
        setWordWrap(true);
        model_->setNoFolder(noFolderLineHeight_);
        return;
    }
    setWordWrap(false);
    SaveTimes times{};
    for (int slot = 0; slot < kSlotCount; ++slot) times[slot] = session.savedAt(slot);
    model_->setSlots(session.saveSlots(), times, today);
}

void SaveList::selectRow(int slot) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(model_->index(slot, 0));
}

int SaveList::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

int SaveList::count() const { return model_->rowCount(); }

QString SaveList::entryName(int slot) const { return model_->entryName(slot); }

void SaveList::showPlaces(const std::array<QString, kSlotCount>& places) { model_->setPlaces(places); }

}  // namespace tarnholt
