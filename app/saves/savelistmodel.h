#pragma once

// The six save slots of the game folder as a list model: each save's name and when it was written.

#include <QAbstractListModel>
#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "app/session/gamesession.h"

namespace tarnholt {

class SaveListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // The slots as the session read them; the short times measure from `today`.
    void setSlots(const std::vector<SaveSlot>& saveSlots, const SaveTimes& times, const QDate& today);
    // No folder: one line that asks for one, `lineHeight` tall.
    void setNoFolder(int lineHeight);
    bool hasFolder() const { return !noFolder_; }

    // Where the player of each save is, said in its tooltip; empty where not known.
    void setPlaces(const std::array<QString, kSlotCount>& places);

    // The name a slot's entry shows; empty for no such entry.
    QString entryName(int slot) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Entry {
        QString text;
        QString savedAt;  // kSavedAtRole
        QString toolTip;
        QString place;
        QString spoken;      // what a screen reader says of a save, when it differs from the text
        bool empty = false;  // no save in the slot: greyed, and the tooltip says why
    };
    std::vector<Entry> entries_;
    bool noFolder_ = false;
    int lineHeight_ = 0;
};

}  // namespace tarnholt
