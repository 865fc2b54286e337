/*
 * Draws shapes and lines into an in-memory image, each call opening its own painter and applying
 * the stored pen and brush.
 */
#include "ui/canvas.h"

#include <QPainter>
#include <QPen>

namespace tarnholt::ui {

TCanvas::TCanvas(QSize size, qreal pixelRatio)
    : size_(size), image_(size * pixelRatio, QImage::Format_RGB32) {
    // With the ratio set, painters take logical coordinates: at ratio 2, a 100-wide canvas has 200
    // pixels across.
    image_.setDevicePixelRatio(pixelRatio);
    image_.fill(Qt::white);
}

namespace {
QPen MakePen(const QColor& color, int width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}
}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    QPainter p(&image_);
    // QRect includes both corners, so x1 = 0, x2 = 10 fills 0 to 9.
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), brushColor_);
    p.setPen(MakePen(penColor_, penWidth_));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline falls one past the rectangle's last column, hence 2.
    p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    QPainter p(&image_);
    p.setPen(MakePen(penColor_, penWidth_));
    p.setBrush(brushColor_);
    p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
}

void TCanvas::LineTo(int x, int y) {
    QPainter p(&image_);
    p.setPen(MakePen(penColor_, penWidth_));
    p.drawLine(penPos_, QPoint(x, y));
    penPos_ = {x, y};
}

}  // namespace tarnholt::ui
