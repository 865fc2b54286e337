#pragma once

#include <QImage>
#include <QPoint>

#include "ui/colors.h"

namespace tarnholt::ui {

// A bitmap with a pen (colour, width, position) and a brush that persist
// between calls, drawn as the classic GDI calls draw: shapes span from the
// first corner up to, not including, the second.
class TCanvas {
public:
    // Coordinates are the image's own; on a high-density screen the bitmap
    // holds more pixels than that, so the picture stays sharp.
    explicit TCanvas(QSize size, qreal pixelRatio = 1.0);

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    const QImage& Image() const { return image_; }

    void SetPenColor(TColor color) { penColor_ = ToQColor(color); }
    void SetPenWidth(int width) { penWidth_ = width; }
    void SetBrushColor(TColor color) { brushColor_ = ToQColor(color); }

    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);

private:
    QSize size_;
    QImage image_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    QColor brushColor_{Qt::white};
    QPoint penPos_{0, 0};
};

}  // namespace tarnholt::ui
