#pragma once

// The windows' design scale: design pixels at 120 per inch, the fonts and the scale a screen can hold.

#include <QFont>
#include <QSize>

namespace tarnholt {

// The windows are designed in pixels at 120 pixels per inch and scaled as a
// whole to the screen, as designed forms always were.
inline constexpr double kDesignDpi = 120.0;

double screenScale();
int scaled(int designPixels, double scale);

// The scale a window designed at `design` pixels is laid out at: `scale`, or
// less where the screen's available `room` cannot hold the design and the
// window's `frame`, so that the whole window fits a small screen.
double fittedScale(double scale, QSize design, QSize room, QSize frame);

// "MS Sans Serif" at a pixel height, or a face of like widths, or the
// system's sans-serif face where none is installed. A negative height is the
// character height in pixels.
// Never under platformTextPixels().
QFont designFont(int height, double scale);
// The pixel height of the platform's own text (QGuiApplication::font()).
int platformTextPixels();

// The font of the windows' small texts (the facts under a found name, the
// status line, the check box, the help): 15 design pixels, and never under
// the 12 pixels a player reads without effort.
inline constexpr int kSmallTextMinPixels = 12;
QFont smallTextFont(double scale);

}  // namespace tarnholt
