// The compass's painting: disc, cross, dots and needle at its own size.
#include "app/widgets/compasswidget.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "app/widgets/palette.h"
#include "directions/mapdots.h"
#include "directions/readout.h"

namespace tarnholt {

namespace {

// Items in silver; quest objects in the yellow of the item's coordinates.
constexpr QColor kDot{0xC0, 0xC0, 0xC0};
constexpr QColor kQuestDot = colours::yellow;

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

CompassWidget::CompassWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The legend.
    setToolTip(
        tr("North is up (N). The red needle points to the found thing; a silver dot is a listed thing, a "
           "large yellow dot a quest's thing. The farthest dot lies just inside the rim."));
}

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

void CompassWidget::setDots(std::vector<CompassDot> dots) {
    std::vector<DiscPoint> points;
    points.reserve(dots.size());
    for (const CompassDot& dot : dots) points.push_back(dot.at);
    const double zoom = DiscZoom(points);
    for (CompassDot& dot : dots) dot.at = {dot.at.x * zoom, dot.at.y * zoom};
    dots_ = std::move(dots);
    update();
}

void CompassWidget::paintDots(QPainter& painter, int side, int unit) const {
    if (dots_.empty()) return;
    const double radius = side / 2.0;
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Each dot is stamped from one small picture, and a dot whose centre falls
    // on a device pixel already stamped is left out: a save of thousands of
    // names draws in the time of a few hundred.
    const auto stamp = [&](const QColor& colour, double size) {
        const int pixels = static_cast<int>(std::ceil(2 * size * ratio)) + 2;
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(ratio);
        QPainter dot(&image);
        dot.setRenderHint(QPainter::Antialiasing);
        dot.setPen(Qt::NoPen);
        dot.setBrush(colour);
        const double middle = pixels / (2 * ratio);
        dot.drawEllipse(QPointF(middle, middle), size, size);
        return image;
    };
    const int grid = static_cast<int>(std::ceil(side * ratio)) + 1;
    std::vector<bool> stamped(static_cast<std::size_t>(grid) * grid);
    // Quest objects last, so that no plain dot hides one.
    for (const bool quest : {false, true}) {
        const QImage image = stamp(quest ? kQuestDot : kDot, (quest ? 4.5 : 2.5) * unit);
        const double half = image.width() / (2 * ratio);
        std::fill(stamped.begin(), stamped.end(), false);
        for (const CompassDot& dot : dots_) {
            if (dot.quest != quest) continue;
            const QPointF at(radius + dot.at.x * radius, radius + dot.at.y * radius);
            const int px = std::clamp(static_cast<int>(at.x() * ratio), 0, grid - 1);
            const int py = std::clamp(static_cast<int>(at.y() * ratio), 0, grid - 1);
            auto seen = stamped[static_cast<std::size_t>(py) * grid + px];
            if (seen) continue;
            seen = true;
            painter.drawImage(at - QPointF(half, half), image);
        }
    }
}

void CompassWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));

    // From here on the disc's own coordinates: (0, 0) its corner, `side` wide.
    const int side = std::min(width(), height());
    painter.translate((width() - side) / 2, (height() - side) / 2);
    const int unit = std::max(1, side / kDesignSide);

    // Smooth edges on the disc's rim and the needle; the cross stays on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::navy);
    painter.drawEllipse(QRectF(0, 0, side, side));
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setPen(roundPen(colours::white, unit));
    painter.drawLine(0, side / 2, side, side / 2);
    painter.drawLine(side / 2, 0, side / 2, side);

    // North marked at the top, right of the cross, in the readouts' font size.
    painter.setRenderHint(QPainter::Antialiasing);
    QFont north = font();
    north.setBold(true);
    painter.setFont(north);
    painter.setPen(colours::white);
    const QFontMetrics metrics(north);
    painter.drawText(QRect(side / 2 + 3 * unit, side / 14, metrics.horizontalAdvance(tr("N")) + 2, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, tr("N"));

    paintDots(painter, side, unit);

    if (!needle_) return;
    const auto end = NeedleEnd(side, needle_->dx, needle_->dy);
    if (!end) return;
    const Point centre = NeedleCentre(side);
    painter.setPen(roundPen(colours::red, 3 * unit));
    // Through the pixels' centres, as the unsmoothed line ran.
    painter.drawLine(QPointF(centre.x + 0.5, centre.y + 0.5), QPointF(end->x + 0.5, end->y + 0.5));
}

}  // namespace tarnholt
