// A view's row choice by the user, told once per pick.
#include "app/widgets/rowchoice.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>

namespace tarnholt {

namespace {

// A click on the row that is already current changes no row, so only the
// click tells of it; a click that moves the row is told by the row change.
class RowChoice : public QObject {
public:
    RowChoice(QAbstractItemView* view, std::function<void()> chosen)
        : QObject(view), view_(view), chosen_(std::move(chosen)) {
        view->viewport()->installEventFilter(this);
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    // The selection model is not blocked with the view, so
                    // a row set from code under a blocker is told apart here.
                    if (current.isValid() && !view_->signalsBlocked()) chosen_();
                });
        connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
            if (index.row() == rowAtPress_) chosen_();
        });
    }

protected:
    // The viewport's filter sees the press before the view moves the row.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) rowAtPress_ = view_->currentIndex().row();
        return false;
    }

private:
    QAbstractItemView* view_;
    std::function<void()> chosen_;
    int rowAtPress_ = -1;
};

}  // namespace

void onRowChosen(QAbstractItemView* view, std::function<void()> chosen) { new RowChoice(view, std::move(chosen)); }

}  // namespace tarnholt
