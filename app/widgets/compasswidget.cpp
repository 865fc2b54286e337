// The compass's painting: disc, cross, dots and needle at its own size.
#include "app/widgets/compasswidget.h"

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/text/corewords.h"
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

// A dot's radius in design pixels: a quest's thing or person larger.
constexpr double kPlainDotRadius = 2.5;
constexpr double kQuestDotRadius = 4.5;
// How far from a dot's centre the pointer still names it, in design pixels.
constexpr double kHoverReach = 6;

QPen roundPen(const QColor& colour, int width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

CompassWidget::CompassWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Away from the dots, the tooltip is the legend.
    setToolTip(legend());
}

QString CompassWidget::legend() {
    return tr(
        "North is up (N). The red needle points to the found thing; a silver dot is a listed thing, a "
        "large yellow dot a quest's thing, a yellow ring a quest's person. The farthest dot lies just "
        "inside the rim. Point at a dot to see what it is.");
}

int CompassWidget::side() const { return std::min(width(), height()); }

std::optional<std::size_t> CompassWidget::dotAt(QPoint at) const {
    const int face = side();
    if (face <= 0 || dots_.empty()) return std::nullopt;
    const double radius = face / 2.0;
    const QPointF centre((width() - face) / 2 + radius, (height() - face) / 2 + radius);
    const double unit = std::max(1, face / kDesignSide);
    const DiscPoint onDisc{(at.x() - centre.x()) / radius, (at.y() - centre.y()) / radius};
    return DotNear(dots_, onDisc, kHoverReach * unit / radius);
}

QString CompassWidget::dotText(const CompassDot& dot) {
    const QString name = QString::fromStdString(dot.name);
    const QString kind = coreWords(dot.kind);
    QString distance = QString::fromStdString(dot.distance);
    // "~" marks a distance measured to the thing's holder.
    const bool fromHolder = distance.startsWith(QLatin1Char('~'));
    if (fromHolder) distance.remove(0, 1);
    const QString away =
        fromHolder ? tr("about %1 blocks away, where its holder is").arg(distance) : tr("%1 blocks away").arg(distance);
    if (dot.person) return tr("%1\na quest's person\n%2").arg(name, away);
    if (dot.quest) return tr("%1\n%2, for a quest\n%3").arg(name, kind, away);
    return tr("%1\n%2\n%3").arg(name, kind, away);
}

bool CompassWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const auto dot = dotAt(help->pos())) {
        // The tip stays while the pointer is on the same dot, and moves on to the next.
        const CompassDot& shown = dots_[*dot];
        const int reach = static_cast<int>(std::ceil(kHoverReach * std::max(1, side() / kDesignSide)));
        const QPoint centre = help->pos();
        QToolTip::showText(help->globalPos(), dotText(shown), this,
                           QRect(centre - QPoint(reach, reach), QSize(2 * reach, 2 * reach)));
    } else {
        QToolTip::showText(help->globalPos(), legend(), this);
    }
    return true;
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
    const auto stamp = [&](const QColor& colour, double size, bool ring) {
        const int pixels = static_cast<int>(std::ceil(2 * size * ratio)) + 2;
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(ratio);
        QPainter dot(&image);
        dot.setRenderHint(QPainter::Antialiasing);
        const double middle = pixels / (2 * ratio);
        if (ring) {
            // A person: a ring, its hole showing the disc, as wide as a thing's dot.
            const double pen = std::max(1.5, size / 3);
            dot.setPen(QPen(colour, pen));
            dot.setBrush(Qt::NoBrush);
            dot.drawEllipse(QPointF(middle, middle), size - pen / 2, size - pen / 2);
        } else {
            dot.setPen(Qt::NoPen);
            dot.setBrush(colour);
            dot.drawEllipse(QPointF(middle, middle), size, size);
        }
        return image;
    };
    const int grid = static_cast<int>(std::ceil(side * ratio)) + 1;
    std::vector<bool> stamped(static_cast<std::size_t>(grid) * grid);
    // A quest's people over the plain dots and its things last, so that
    // none of them is hidden; DotNear names the dot on top in the same order.
    enum Layer { Plain, Person, Thing };
    for (const Layer layer : {Plain, Person, Thing}) {
        const QImage image = stamp(layer == Plain ? kDot : kQuestDot,
                                   (layer == Plain ? kPlainDotRadius : kQuestDotRadius) * unit, layer == Person);
        const double half = image.width() / (2 * ratio);
        std::fill(stamped.begin(), stamped.end(), false);
        for (const CompassDot& dot : dots_) {
            if ((dot.quest ? (dot.person ? Person : Thing) : Plain) != layer) continue;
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
    const int side = this->side();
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
