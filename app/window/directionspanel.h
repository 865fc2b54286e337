#pragma once

// The directions under the compass: how far east or west, north or south, up or down, and the distance in blocks.

#include <QStringList>
#include <QWidget>

#include "directions/readout.h"

class QLabel;

namespace tarnholt {

class ColumnLabel;

class DirectionsPanel : public QWidget {
    Q_OBJECT

public:
    explicit DirectionsPanel(double scale, QWidget* parent = nullptr);

    // Nothing searched for in the save on screen: "East-West ?", "North- South ?"
    // (its blank is held by mainwindow_test's layoutMatchesTheDesign) and "Up-Down ?".
    void showUnsearched();
    // A search that found nothing: "Go East-West ?" on each axis, no distance.
    void showUnknown();
    // The way from the player to the thing, and `distance` (blockDistanceText).
    void showOffsets(const Offsets& offsets, const QString& distance);
    // One of the player's own things: where they keep it ("You carry it"),
    // and no way or distance, as it goes where they go.
    void showCarried(const QString& where);

    // What the panel shows, a line each, as a screen reader says them; the
    // lines of an axis not yet known ("East-West ?") left out.
    QStringList lines() const;

    // The panel's place in the window's design, in design pixels.
    static constexpr QRect kDesigned{432, 368, 208, 94};

signals:
    void changed();

private:
    void setLines(const QString& eastWest, const QString& northSouth, const QString& upDown);

    ColumnLabel* eastWest_;
    ColumnLabel* northSouth_;
    ColumnLabel* upDown_;
    QLabel* distance_;
};

}  // namespace tarnholt
