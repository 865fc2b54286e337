#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

namespace tarnholt {

// A navy disc with a white cross, north up, and after a found item a red
// needle from the centre to the rim toward it. It paints itself from what it
// was last told, at any size and pixel density; the face is the largest
// square that fits, centred.
class CompassWidget : public QWidget {
    Q_OBJECT

public:
    explicit CompassWidget(QWidget* parent = nullptr);

    // dx east and dy north of the player; du plays no part in the picture.
    void setOffset(std::int64_t dx, std::int64_t du, std::int64_t dy);
    void clearNeedle();
    bool hasNeedle() const { return needle_.has_value(); }

    QSize sizeHint() const override { return {169, 169}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Needle {
        std::int64_t dx, dy;
    };
    std::optional<Needle> needle_;
};

}  // namespace tarnholt
