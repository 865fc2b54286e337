// The design grid's rows and columns, scaled edge by edge.
#include "app/window/designgrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "app/widgets/designsize.h"

namespace tarnholt {

namespace {

QList<int> sortedUnique(QList<int> edges) {
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

int lineOf(const QList<int>& edges, int edge) {
    return static_cast<int>(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin());
}

}  // namespace

void DesignGrid::place(QWidget* widget, QRect designed) { placed_.append({widget, designed}); }

void DesignGrid::placeWhole(QWidget* widget, QRect designed) { placed_.append({widget, designed, true}); }

QList<int> DesignGrid::columnEdges() const {
    QList<int> xs{0, size_.width()};
    for (const Placed& p : placed_) xs << p.designed.left() << p.designed.left() + p.designed.width();
    return sortedUnique(xs);
}

QList<int> DesignGrid::rowEdges() const {
    QList<int> ys{0, size_.height()};
    for (const Placed& p : placed_) ys << p.designed.top() << p.designed.top() + p.designed.height();
    return sortedUnique(ys);
}

int DesignGrid::columnAt(int left) const { return lineOf(columnEdges(), left); }

QGridLayout* DesignGrid::install(QWidget* window) const {
    const QList<int> xs = columnEdges();
    const QList<int> ys = rowEdges();

    auto* grid = new QGridLayout(window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Edges are scaled before they are differenced, so that rounding never
    // moves a widget off its scaled designed place.
    for (int i = 0; i + 1 < xs.size(); ++i) {
        grid->setColumnMinimumWidth(i, scaled(origin_.x() + xs[i + 1], scale_) - scaled(origin_.x() + xs[i], scale_));
        grid->setColumnStretch(i, columnStretch_.value(xs[i], 0));
    }
    for (int i = 0; i + 1 < ys.size(); ++i) {
        grid->setRowMinimumHeight(i, scaled(origin_.y() + ys[i + 1], scale_) - scaled(origin_.y() + ys[i], scale_));
        grid->setRowStretch(i, rowStretch_.value(ys[i], 0));
    }
    for (const Placed& p : placed_) {
        if (!p.whole) continue;
        const int first = lineOf(xs, p.designed.left());
        const int end = lineOf(xs, p.designed.left() + p.designed.width());
        int width = 0;
        for (int i = first; i < end; ++i) width += grid->columnMinimumWidth(i);
        // The text's own width: a label's size hint asks a pixel more than
        // "Player" needs of its designed 48.
        const auto* label = qobject_cast<const QLabel*>(p.widget);
        const int needed = label ? label->fontMetrics().horizontalAdvance(label->text()) : p.widget->sizeHint().width();
        if (needed > width) grid->setColumnMinimumWidth(end - 1, grid->columnMinimumWidth(end - 1) + needed - width);
    }
    for (const Placed& p : placed_) {
        // The grid alone sizes every widget: a changing text never widens a column.
        p.widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        const int column = lineOf(xs, p.designed.left());
        const int row = lineOf(ys, p.designed.top());
        grid->addWidget(p.widget, row, column, lineOf(ys, p.designed.top() + p.designed.height()) - row,
                        lineOf(xs, p.designed.left() + p.designed.width()) - column);
    }
    return grid;
}

}  // namespace tarnholt
