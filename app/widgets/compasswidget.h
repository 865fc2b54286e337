#pragma once

// The compass: the disc, the dots of the listed items and the needle toward the found one.

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "directions/mapdots.h"

class QPainter;

namespace tarnholt {

// A navy disc with a white cross, north up, a dot for each listed item (the
// rim is the edge of "near"; each says on hover what it is), and after a found item a red needle from the
// centre to the rim toward it. It paints itself from what it was last told,
// at any size and pixel density; the face is the largest square that fits,
// centred.
class CompassWidget : public QWidget {
    Q_OBJECT

public:
    explicit CompassWidget(QWidget* parent = nullptr);

    // dx east and dy north of the player; du plays no part in the picture.
    void setOffset(std::int64_t dx, std::int64_t du, std::int64_t dy);
    void clearNeedle();
    bool hasNeedle() const { return needle_.has_value(); }

    void setDots(std::vector<CompassDot> dots);
    const std::vector<CompassDot>& dots() const { return dots_; }

    QSize sizeHint() const override { return {169, 169}; }

    // The dot the pointer at `at` (the widget's own coordinates) is on, as
    // an index into dots(); what its tooltip then says; and the compass's
    // legend, its tooltip away from the dots.
    std::optional<std::size_t> dotAt(QPoint at) const;
    static QString dotText(const CompassDot& dot);
    static QString legend();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Needle {
        std::int64_t dx, dy;
    };
    void paintDots(QPainter& painter, int side, int unit) const;
    int side() const;

    std::optional<Needle> needle_;
    std::vector<CompassDot> dots_;
};

}  // namespace tarnholt
