#pragma once

// Where a window of the program opens: beside the main window and inside the screen.

#include <QRect>
#include <QSize>

class QWidget;

namespace tarnholt {

// The outer rectangle of a `size` window (frame included) beside `main` on a
// screen of `room`: right of it where it fits, else left, else overlapping it
// as little as the room allows; never outside the room, made smaller where
// the room is smaller than it.
QRect PlaceBeside(QRect main, QSize size, QRect room);

// Moves and, where the screen is too small, shrinks `window` so that it
// stands beside `main` on main's screen.
void placeBeside(QWidget* window, const QWidget* main);

}  // namespace tarnholt
