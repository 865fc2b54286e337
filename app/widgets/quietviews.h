#pragma once

// Item views that a screen reader follows as the keyboard does: no row is
// announced as focused while the view lacks the focus, and entering a view
// tells its current row, or that it is empty.

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QTableView>
#include <QTreeView>

#include "app/widgets/announcer.h"

namespace tarnholt {

// "Saved games, empty": what an empty view says when it is entered or moved in.
QString emptyViewPhrase(const QAbstractItemView* view, const QString& emptyText);
// Whether `key` moves the current row of a view.
bool movesCurrentRow(const QKeyEvent* key);

// A list, tree or table view, or a widget built on one, that
// - sends no accessible Focus event when its current index changes while it
//   lacks the keyboard focus (Qt's views do, and a screen reader then speaks
//   the row as if the list had the focus while the focus is elsewhere);
// - on gaining the focus by keyboard makes the first row current if none is
//   and then reports the current cell as focused, after the view's own focus
//   event, so that the row is spoken and the first Down goes to row 2;
// - when empty, says so through the announcer on entry and on a move key.
// It has no meta-object of its own, so Qt's own accessible interface for the
// view still applies; a class with Q_OBJECT may derive from it.
template <class View>
class QuietView : public View {
public:
    using View::View;

    // What an empty view says, after its accessible name; "empty" unless set.
    // Without an announcer an empty view says nothing of itself.
    void setEmptyText(const QString& text) { emptyText_ = text; }
    void setAnnouncer(Announcer* announcer) { announcer_ = announcer; }
    Announcer* announcer() const { return announcer_; }

    bool isEmptyView() const {
        const QAbstractItemModel* m = this->model();
        return !m || m->rowCount(this->rootIndex()) == 0;
    }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (this->hasFocus()) {
            View::currentChanged(current, previous);
        } else {
            // The item view's own work (editors, scrolling, repaint) without
            // the view's accessible Focus event; rows drawn as current repaint.
            QAbstractItemView::currentChanged(current, previous);
            this->viewport()->update();
        }
    }

    void focusInEvent(QFocusEvent* event) override {
        View::focusInEvent(event);
        // A click makes its own row current and is spoken as such.
        if (event->reason() == Qt::MouseFocusReason) return;
        // Qt reports the view as focused after this handler: the current
        // cell's report must come later, or the screen reader speaks only the
        // view.
        QMetaObject::invokeMethod(
            this, [this] { entered(); }, Qt::QueuedConnection);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (isEmptyView() && movesCurrentRow(event)) sayEmpty();
        View::keyPressEvent(event);
    }

private:
    void entered() {
        if (!this->hasFocus()) return;
        if (isEmptyView()) {
            sayEmpty();
            return;
        }
        const QModelIndex current = this->currentIndex();
        if (!current.isValid()) {
            const QModelIndex first = this->moveCursor(QAbstractItemView::MoveHome, Qt::NoModifier);
            // With the focus here, the view reports the new current cell itself.
            if (first.isValid() && this->selectionModel())
                this->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
            return;
        }
        // The view's own report of a current cell, which knows the cell's
        // place among the accessible children (a tree's visible rows).
        View::currentChanged(current, QModelIndex());
    }

    void sayEmpty() {
        if (announcer_) announcer_->say(emptyViewPhrase(this, emptyText_));
    }

    QPointer<Announcer> announcer_;
    QString emptyText_;
};

using QuietListView = QuietView<QListView>;
using QuietListWidget = QuietView<QListWidget>;
using QuietTreeView = QuietView<QTreeView>;
using QuietTableView = QuietView<QTableView>;

}  // namespace tarnholt
