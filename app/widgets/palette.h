#pragma once

// The windows' named colours, each written once.

#include <QColor>

namespace tarnholt::colours {

inline constexpr QColor black{0x00, 0x00, 0x00};
inline constexpr QColor red{0xFF, 0x00, 0x00};
inline constexpr QColor green{0x00, 0x80, 0x00};
// The status captions' red and green: 4.5:1 and more even on white, so on
// any button face.
inline constexpr QColor darkRed{0xB0, 0x00, 0x00};
inline constexpr QColor darkGreen{0x00, 0x70, 0x00};
inline constexpr QColor lime{0x00, 0xFF, 0x00};
inline constexpr QColor navy{0x00, 0x00, 0x80};
inline constexpr QColor yellow{0xFF, 0xFF, 0x00};
inline constexpr QColor white{0xFF, 0xFF, 0xFF};

}  // namespace tarnholt::colours
