#pragma once

#include <QColor>

namespace tarnholt::ui {

// The named colours the windows use. Two follow the desktop's palette.
enum class TColor { clBlack, clRed, clGreen, clLime, clNavy, clYellow, clWhite, clBtnFace, clWindowText };
using enum TColor;

QColor ToQColor(TColor color);

}  // namespace tarnholt::ui
