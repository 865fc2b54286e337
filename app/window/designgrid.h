#pragma once

// The grid that lays widgets on their designed places and grows chosen lines.

#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>

class QGridLayout;
class QWidget;

namespace tarnholt {

// A grid whose lines are the edges of the designed rectangles. At the design
// size every widget fills exactly its designed place; when the window grows,
// only the grid lines given a stretch widen, and the widgets spanning them
// grow with them. The window cannot be made smaller than the design, and as
// no two designed places overlap, no two widgets ever do.
class DesignGrid {
public:
    // `origin`: where a panel laid out by this grid stands in the window's
    // design, so that its edges round as the window's own do.
    DesignGrid(QSize designSize, double scale, QPoint origin = {})
        : size_(designSize), scale_(scale), origin_(origin) {}

    void place(QWidget* widget, QRect designed);
    // A fixed caption: where the platform's text is larger than the rooms
    // scaled for a small screen, its columns widen to hold it whole.
    void placeWhole(QWidget* widget, QRect designed);
    // The column that begins at design x `left`, or the row at design y `top`.
    void stretchColumn(int left, int stretch) { columnStretch_[left] = stretch; }
    void stretchRow(int top, int stretch) { rowStretch_[top] = stretch; }

    // Lays the placed widgets out in `window`, which takes the layout.
    QGridLayout* install(QWidget* window) const;
    // The installed grid's column that begins at design x `left`.
    int columnAt(int left) const;

private:
    QList<int> columnEdges() const;
    QList<int> rowEdges() const;
    struct Placed {
        QWidget* widget;
        QRect designed;
        bool whole = false;
    };
    QSize size_;
    double scale_;
    QPoint origin_;
    QList<Placed> placed_;
    QMap<int, int> columnStretch_;
    QMap<int, int> rowStretch_;
};

}  // namespace tarnholt
