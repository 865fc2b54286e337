#pragma once

// A save list's entries: the save's name, and right-aligned when it was saved.

#include <QDate>
#include <QDateTime>
#include <QString>

#include "app/widgets/elidedtextdelegate.h"

namespace tarnholt {

// The entry's role that holds the short "saved" text drawn at its right.
inline constexpr int kSavedAtRole = Qt::UserRole + 1;

// "21:14" for a save written `today`, "14 Mar" earlier this year, else "14 Mar 2025".
QString savedAtShort(const QDateTime& saved, const QDate& today);
// The whole date and time, for the entry's tooltip: "Saved 14 Mar 2026 at 21:14:05".
QString savedAtLong(const QDateTime& saved);

// The name is cut short first, so that the time is always read whole.
class SaveEntryDelegate : public ElidedTextDelegate {
public:
    using ElidedTextDelegate::ElidedTextDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarnholt
