// A save list's entries with the time each save was written.
#include "app/saves/saveentrydelegate.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <utility>

namespace tarnholt {

namespace {

// In the window's language, as its texts are (QLocale's default follows the
// translation installed), whatever the system's own formats.
QString inWindowLanguage(const QDateTime& when, const char* format) {
    return QLocale().toString(when, QString::fromLatin1(format));
}

}  // namespace

QString savedAtShort(const QDateTime& saved, const QDate& today) {
    if (saved.date() == today) return inWindowLanguage(saved, "HH:mm");
    if (saved.date().year() == today.year()) return inWindowLanguage(saved, "d MMM");
    return inWindowLanguage(saved, "d MMM yyyy");
}

QString savedAtLong(const QDateTime& saved) {
    return QApplication::translate("SaveEntryDelegate", "Saved %1 at %2", "the date, the time")
        .arg(inWindowLanguage(saved, "d MMM yyyy"), inWindowLanguage(saved, "HH:mm:ss"));
}

void SaveEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString when = index.data(kSavedAtRole).toString();
    if (when.isEmpty()) {
        ElidedTextDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const QFontMetrics& metrics = item.fontMetrics;
    const int gap = metrics.horizontalAdvance(QStringLiteral("  "));
    // The row is drawn twice by the style, once for each text and each
    // clipped to its own part, so that every pixel is drawn once and both
    // texts take the colour the style gives a row in its state (the Windows
    // style keeps dark text on its light selection, Fusion turns it white).
    const int split = room.right() - metrics.horizontalAdvance(when) - gap / 2;
    QStyleOptionViewItem nameItem = item;
    nameItem.text = metrics.elidedText(item.text, Qt::ElideRight, split - room.left() - gap / 2);
    QStyleOptionViewItem whenItem = item;
    whenItem.text = when;
    whenItem.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    const QRect row = item.rect;
    for (const auto& [part, drawn] :
         {std::pair{QRect(QPoint(row.left(), row.top()), QPoint(split, row.bottom())), &nameItem},
          std::pair{QRect(QPoint(split + 1, row.top()), row.bottomRight()), &whenItem}}) {
        painter->save();
        painter->setClipRect(part, Qt::IntersectClip);
        style->drawControl(QStyle::CE_ItemViewItem, drawn, painter, item.widget);
        painter->restore();
    }
}

}  // namespace tarnholt
