#pragma once

// The main window's widgets as the tests reach them: by their object names,
// as a user finds them by their places.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/help/helpwindow.h"
#include "app/mainwindow.h"
#include "compass/compasswidget.h"

namespace tarnholt::test {

struct Window {
    MainWindow& w;
    template <typename T>
    T* get(const char* name) const {
        T* widget = w.findChild<T*>(QLatin1String(name));
        if (!widget) qFatal("no widget %s", name);
        return widget;
    }
    QListWidget* saveList() const { return get<QListWidget>("saveList"); }
    QListWidget* itemList() const { return get<QListWidget>("itemList"); }
    QPushButton* button(const char* name) const { return get<QPushButton>(name); }
    QPushButton* reRead() const { return button("reReadButton"); }
    QPushButton* findItems() const { return button("findItemsButton"); }
    QPushButton* search() const { return button("searchButton"); }
    QPushButton* again() const { return button("againButton"); }
    QPushButton* help() const { return button("helpButton"); }
    QLineEdit* searchEdit() const { return get<QLineEdit>("searchEdit"); }
    QString text(const char* label) const { return get<QLabel>(label)->text(); }
    CompassWidget* compass() const { return get<CompassWidget>("compass"); }
    HelpWindow* helpWindow() const { return get<HelpWindow>("helpWindow"); }
    QImage compassPicture() const { return compass()->grab().toImage(); }
};

void ClickEntry(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

QString Entry(QListWidget* list, int row) { return list->item(row) ? list->item(row)->text() : QString(); }

}  // namespace tarnholt::test
