#pragma once

#include <cstdint>

#include "ui/canvas.h"

namespace tarnholt {

// The bare face: the old picture wiped, a navy disc, a white cross.
void PaintCompassFace(ui::TCanvas& canvas);

// A red needle from the centre to the rim toward the item; du plays no part.
// With no horizontal offset there is no direction, and nothing is drawn.
void PaintNeedle(ui::TCanvas& canvas, std::int64_t dx, std::int64_t du, std::int64_t dy);

}  // namespace tarnholt
