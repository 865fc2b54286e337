#pragma once

// The main window's widgets as the tests reach them: by their object names,
// as a user finds them by their places.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/items/itemtable.h"
#include "app/saves/savelist.h"
#include "app/widgets/compasswidget.h"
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

}  // namespace tarnholt::test
