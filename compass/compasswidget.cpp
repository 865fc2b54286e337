#include "compass/compasswidget.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "compass/readout.h"

namespace tarnholt {

namespace {

constexpr QColor kNavy{0x00, 0x00, 0x80};
constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
constexpr QColor kRed{0xFF, 0x00, 0x00};

// The face was designed 169 pixels wide, with a cross one pixel and a needle
// three pixels wide; a larger face draws them thicker in proportion.
constexpr int kDesignSide = 169;

QPen roundPen(const QColor& colour, int width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

CompassWidget::CompassWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void CompassWidget::setOffset(std::int64_t dx, std::int64_t /*du*/, std::int64_t dy) {
    // Straight above or below the player there is no direction to point in.
    if (dx == 0 && dy == 0)
        needle_.reset();
    else
        needle_ = Needle{dx, dy};
    update();
}

void CompassWidget::clearNeedle() {
    needle_.reset();
    update();
}

void CompassWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));

    // From here on the disc's own coordinates: (0, 0) its corner, `side` wide.
    const int side = std::min(width(), height());
    painter.translate((width() - side) / 2, (height() - side) / 2);
    const int unit = std::max(1, side / kDesignSide);

    painter.setPen(roundPen(kNavy, 1));
    painter.setBrush(kNavy);
    painter.drawEllipse(QRect(0, 0, side - 1, side - 1));

    painter.setPen(roundPen(kWhite, unit));
    painter.drawLine(0, side / 2, side, side / 2);
    painter.drawLine(side / 2, 0, side / 2, side);

    if (!needle_) return;
    const auto end = NeedleEnd(side, needle_->dx, needle_->dy);
    if (!end) return;
    const Point centre = NeedleCentre(side);
    painter.setPen(roundPen(kRed, 3 * unit));
    painter.drawLine(centre.x, centre.y, end->x, end->y);
}

}  // namespace tarnholt
