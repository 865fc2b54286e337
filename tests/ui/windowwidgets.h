#pragma once

// The main window's widgets as the tests reach them: by their object names,
// as a user finds them by their places.

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "app/items/itemtable.h"
#include "app/saves/savelist.h"
#include "app/widgets/compasswidget.h"
#include "app/widgets/fittinglabel.h"
#include "app/window/helpwindow.h"
#include "app/window/mainwindow.h"

namespace tarnholt::test {

struct Window {
    MainWindow& w;
    template <typename T>
    T* get(const char* name) const {
        T* widget = w.findChild<T*>(QLatin1String(name));
        if (!widget) qFatal("no widget %s", name);
        return widget;
    }
    SaveList* saveList() const { return get<SaveList>("saveList"); }
    ItemTable* itemList() const { return get<ItemTable>("itemList"); }
    QCheckBox* onlyItems() const { return get<QCheckBox>("onlyItemsBox"); }
    QPushButton* button(const char* name) const { return get<QPushButton>(name); }
    QPushButton* reRead() const { return button("reReadButton"); }
    QPushButton* gameFolder() const { return button("gameFolderButton"); }
    QPushButton* findItems() const { return button("findItemsButton"); }
    QPushButton* search() const { return button("searchButton"); }
    QPushButton* again() const { return button("againButton"); }
    QPushButton* help() const { return button("helpButton"); }
    QLineEdit* searchEdit() const { return get<QLineEdit>("searchEdit"); }
    QString text(const char* label) const { return get<QLabel>(label)->text(); }
    CompassWidget* compass() const { return get<CompassWidget>("compass"); }
    HelpWindow* helpWindow() const { return get<HelpWindow>("helpWindow"); }
    QImage compassPicture() const { return compass()->grab().toImage(); }
    // A widget's place in the window, whichever panel holds it.
    QRect placeOf(const QWidget* widget) const { return {widget->mapTo(&w, QPoint(0, 0)), widget->size()}; }
};

// A status button's caption as the player reads it: a tick after it when a
// search may start, a cross when it cannot or the last one failed, beside
// the green or red.
inline QString ReadyCaption(const char* caption) {
    return QString::fromUtf8(caption) + QStringLiteral(u"\u200A\u2713");
}
inline QString FailedCaption(const char* caption) {
    return QString::fromUtf8(caption) + QStringLiteral(u"\u200A\u2717");
}

// A save list's entry: where it is drawn, what it holds in a role, its text.
QRect EntryRect(SaveList* list, int row) { return list->visualRect(list->model()->index(row, 0)); }
QVariant EntryData(SaveList* list, int row, int role) { return list->model()->index(row, 0).data(role); }

void ClickEntry(SaveList* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, EntryRect(list, row).center());
}

QString Entry(SaveList* list, int row) { return EntryData(list, row, Qt::DisplayRole).toString(); }

// The item table by its rows as shown: `column` 0 the name, 1 the kind, 2 the
// distance.
QRect EntryRect(ItemTable* table, int row, int column = 0) {
    return table->visualRect(table->model()->index(row, column));
}

// Scrolled into view first, as a row may lie below the table's end.
void ClickEntry(ItemTable* table, int row) {
    table->scrollTo(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, EntryRect(table, row).center());
}

QString Entry(ItemTable* table, int row, int column = 0) {
    return table->model()->index(row, column).data().toString();
}

// Every text shown cut in `top` and the windows it holds, each as "name: text":
// a label's line or a button's caption wider than its room, a table's cell
// whose text, wrapped at its words, is wider or taller than the cell, a
// heading wider than its column, and a review text that runs past its box's
// width. Measured with each widget's own font metrics against its own rects.
inline QStringList CutTexts(QWidget& top) {
    QStringList cut;
    const auto name = [](const QWidget* widget) {
        return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                              : widget->objectName();
    };
    QList<QWidget*> all = top.findChildren<QWidget*>();
    all.prepend(&top);
    for (QWidget* widget : all) {
        if (!widget->isVisibleTo(&top) && widget != &top) continue;
        if (!widget->window()->isVisible()) continue;
        if (const auto* fitting = qobject_cast<FittingLabel*>(widget)) {
            if (fitting->isCut()) cut << name(widget) + QLatin1String(": ") + fitting->text();
        } else if (const auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
            const QRect room = label->contentsRect();
            const QFontMetrics metrics = label->fontMetrics();
            if (label->wordWrap()) {
                const QRect need = metrics.boundingRect(room, Qt::TextWordWrap, label->text());
                if (need.height() > room.height() + 1 || need.width() > room.width())
                    cut << name(widget) + QLatin1String(": ") + label->text();
                continue;
            }
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            for (const QString& line : lines)
                if (metrics.horizontalAdvance(line) > room.width()) cut << name(widget) + QLatin1String(": ") + line;
            if (metrics.ascent() + metrics.descent() > room.height() + 1)
                cut << name(widget) + QLatin1String(" (too low): ") + label->text();
        } else if (const auto* button = qobject_cast<QPushButton*>(widget)) {
            const QString shown = QString(button->text()).remove(QLatin1Char('&'));
            int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            if (button->fontMetrics().horizontalAdvance(shown) + icon + 4 > button->width())
                cut << name(widget) + QLatin1String(": ") + shown;
        } else if (const auto* box = qobject_cast<QCheckBox*>(widget)) {
            if (box->sizeHint().width() > box->width()) cut << name(widget) + QLatin1String(": ") + box->text();
        } else if (auto* tree = qobject_cast<QTreeView*>(widget)) {
            QHeaderView* header = tree->header();
            const int margin = 2 * tree->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int column = 0; column < header->count(); ++column) {
                const QString heading = tree->model()->headerData(column, Qt::Horizontal).toString();
                if (header->fontMetrics().horizontalAdvance(heading) + margin > header->sectionSize(column))
                    cut << name(widget) + QLatin1String(" heading: ") + heading;
            }
            const int textMargins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
            QList<QModelIndex> rows;
            for (int row = 0; row < tree->model()->rowCount(); ++row) {
                const QModelIndex top = tree->model()->index(row, 0);
                rows << top;
                if (tree->isExpanded(top))
                    for (int child = 0; child < tree->model()->rowCount(top); ++child)
                        rows << tree->model()->index(child, 0, top);
            }
            for (const QModelIndex& row : rows)
                for (int column = 0; column < header->count(); ++column) {
                    const QModelIndex cell = row.siblingAtColumn(column);
                    const QString text = cell.data().toString();
                    if (text.isEmpty()) continue;
                    QFont font = tree->font();
                    if (const QVariant own = cell.data(Qt::FontRole); own.isValid())
                        font = own.value<QFont>().resolve(font);
                    const QRect rect = tree->visualRect(cell);
                    const QRect room(0, 0, rect.width() - textMargins, rect.height());
                    const QRect need = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text);
                    if (need.width() > room.width() || need.height() > room.height())
                        cut << name(widget) + QStringLiteral(" row %1 column %2: ").arg(row.row()).arg(column) + text;
                }
        } else if (auto* review = qobject_cast<QPlainTextEdit*>(widget)) {
            if (review->document()->idealWidth() > review->viewport()->width() + 1)
                cut << name(widget) + QLatin1String(": ") + review->toPlainText();
        }
    }
    return cut;
}

}  // namespace tarnholt::test
