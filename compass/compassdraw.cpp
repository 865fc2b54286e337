/*
 * Paints the compass on a canvas in two steps: the face, which covers whatever was drawn before,
 * and then the needle on top of it. A repaint therefore needs the face first. Both draw with the
 * canvas's one pen and leave their settings in it.
 */
#include "compass/compassdraw.h"

#include "compass/readout.h"

namespace tarnholt {

using namespace ui;

void PaintCompassFace(TCanvas& canvas) {
    const int w = canvas.Width();
    const int h = canvas.Height();
    canvas.SetPenColor(clBtnFace);
    canvas.SetBrushColor(clBtnFace);
    canvas.Rectangle(0, 0, w, h);
    canvas.SetPenColor(clNavy);
    canvas.SetBrushColor(clNavy);
    canvas.Ellipse(0, 0, w, h);
    // The cross keeps whatever pen width is current, as it always has.
    canvas.SetPenColor(clWhite);
    canvas.MoveTo(0, h / 2);
    canvas.LineTo(w, h / 2);
    canvas.MoveTo(w / 2, 0);
    canvas.LineTo(w / 2, h);
}

void PaintNeedle(TCanvas& canvas, std::int64_t dx, std::int64_t /*du*/, std::int64_t dy) {
    const auto end = NeedleEnd(canvas.Width(), dx, dy);
    if (!end) return;
    const Point centre = NeedleCentre(canvas.Width());
    canvas.MoveTo(centre.x, centre.y);
    canvas.SetPenColor(clRed);
    canvas.SetPenWidth(3);
    canvas.LineTo(end->x, end->y);
    // Back to one pixel, since the next face draws its cross with the width left here.
    canvas.SetPenWidth(1);
}

}  // namespace tarnholt
