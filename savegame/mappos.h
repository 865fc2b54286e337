#pragma once

// A position in the game's map units, and the difference of two.

#include <cstdint>

namespace tarnholt {

// A position in the game's map units. X grows eastward, Y northward and U
// downward. The save tree stores the three in the order X, U, Y.
struct MapPos {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t U = 0;

    friend bool operator==(const MapPos&, const MapPos&) = default;
};

}  // namespace tarnholt
