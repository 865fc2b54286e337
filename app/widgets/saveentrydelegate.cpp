// A save list's entries with the time each save was written.
#include "app/widgets/saveentrydelegate.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QStyle>

namespace tarnholt {

namespace {

// The window's texts are English, so the dates are too, whatever the system's.
QString inEnglish(const QDateTime& when, const char* format) {
    return QLocale::c().toString(when, QString::fromLatin1(format));
}

}  // namespace

// Picks the shortest form that still places the save: the time for today, day and month within the
// calendar year, else the year too. The calendar year counts, not the age: on 2 Jan a save from 30
// Dec is shown with its year.
QString savedAtShort(const QDateTime& saved, const QDate& today) {
    if (saved.date() == today) return inEnglish(saved, "HH:mm");
    if (saved.date().year() == today.year()) return inEnglish(saved, "d MMM");
    return inEnglish(saved, "d MMM yyyy");
}

QString savedAtLong(const QDateTime& saved) {
    return QApplication::translate("SaveEntryDelegate", "Saved %1 at %2")
        .arg(inEnglish(saved, "d MMM yyyy"), inEnglish(saved, "HH:mm:ss"));
}

void SaveEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // An entry with no text under kSavedAtRole is an ordinary one and is left whole to the base
    // delegate.
    const QString when = index.data(kSavedAtRole).toString();
    if (when.isEmpty()) {
        ElidedTextDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    // Fills a copy with the entry's text, font and palette, as the option passed in is const.
    initStyleOption(&item, index);
    const QString name = item.text;
    // The name is kept above and cleared here, so that the style draws the row without it and it
    // isn't painted twice.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    // The row's background, selection and focus, then the two texts on it.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget)
                           .adjusted(2, 0, -2, 0);
    const QFontMetrics& metrics = item.fontMetrics;
    const int gap = metrics.horizontalAdvance(QStringLiteral("  "));
    // The name gives up the time's width and a gap of two spaces: in a room of 200 with a time of
    // 40 and a gap of 8, it is cut at 152.
    const QRect nameRoom = room.adjusted(0, 0, -(metrics.horizontalAdvance(when) + gap), 0);
    const QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // The view uses one painter for its rows, so the font and pen set here must be undone before
    // the next one.
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                     : QPalette::Text));
    painter->drawText(nameRoom, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(name, Qt::ElideRight, nameRoom.width()));
    // Aligned right in the full room, the time takes up the strip that nameRoom left out.
    painter->drawText(room, Qt::AlignRight | Qt::AlignVCenter, when);
    painter->restore();
}

}  // namespace tarnholt
