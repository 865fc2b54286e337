#pragma once

// The names of the game's 62 regions, by the index SAVEVARS.DAT and MAPS.BSA
// use. The data files hold no region names; these are the world's own.

#include <optional>
#include <string_view>

namespace tarnholt {

// The region's name, or nothing for an index outside 0..61.
std::optional<std::string_view> RegionName(int region);

}  // namespace tarnholt
