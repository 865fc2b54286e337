#pragma once

// The save list: the view of the six slots, with the delegate that draws when each was written.

#include <QListView>
#include <QString>
#include <array>

#include "app/widgets/quietviews.h"
#include "savegame/slotpaths.h"

class QDate;

namespace tarnholt {

class SaveListModel;
class GameSession;

class SaveList : public QuietListView {
    Q_OBJECT

public:
    SaveList(int rowHeight, int noFolderLineHeight, QWidget* parent = nullptr);

    // The session's slots, or the line that asks for a folder when it has none.
    void showSlots(const GameSession& session, const QDate& today);
    // The list shows `slot` as chosen without telling of it as the user's.
    void selectRow(int slot);

    int currentRow() const;
    int count() const;
    QString entryName(int slot) const;
    // Where the player of each save is, for the saves' tooltips.
    void showPlaces(const std::array<QString, kSlotCount>& places);
    const SaveListModel& saves() const { return *model_; }

private:
    SaveListModel* model_;
    int noFolderLineHeight_;
};

}  // namespace tarnholt
