#pragma once

// The navy panel at the window's top left: the player's and the item's
// positions on the three axes, under their headings.

#include <QWidget>
#include <array>
#include <optional>

#include "savegame/mappos.h"

class QLabel;

namespace tarnholt {

class CoordinatePanel : public QWidget {
    Q_OBJECT

public:
    explicit CoordinatePanel(double scale, QWidget* parent = nullptr);

    // A position that is not known or cannot be read shows "?" on each axis.
    void showPlayer(const std::optional<MapPos>& player);
    void showItem(const std::optional<MapPos>& item);
    // The item's position stays, dimmed and said as "last found", after a
    // search that found nothing new; the next showItem() lights it again.
    void showItemAsLastFound();
    bool itemIsLastFound() const { return itemLastFound_; }

    // The panel's place in the window's design, in design pixels: a margin
    // round the readouts, and a gap before whatever stands to its right.
    static constexpr QRect kDesigned{16, 8, 400, 80};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Readouts {
        QLabel* eastWest;
        QLabel* upDown;
        QLabel* northSouth;
        std::optional<MapPos> at;
    };
    // Both positions in words, for a screen reader.
    void describe();
    // `spoken` names the east-west, north-south and up-down readouts for a screen reader.
    void show(Readouts& readouts, const std::array<QString, 3>& spoken, const std::optional<MapPos>& pos);

    void colourItem(const QColor& colour);

    double scale_;
    bool itemLastFound_ = false;
    std::optional<MapPos> itemPos_;
    Readouts player_;
    Readouts item_;
};

}  // namespace tarnholt
