#pragma once

// tarnholt-cli's "where" and "map" answers: the dungeon's grid as text, one
// character a block, and both answers as JSON. Lines of text are raw
// code-page bytes, as the names are; the output layer makes them safe.

#include <string>
#include <vector>

#include "gamedata/mapthings.h"
#include "gamedata/place.h"

namespace tarnholt::cli {

// The heading, the grid (north at the top), the legend, then a line for the
// player and one for each thing.
std::vector<std::string> MapTextLines(const DungeonMap& map, const MapMarks& marks);

std::string PlaceJson(const Place& place);
std::string MapJson(const DungeonMap& map, const MapMarks& marks);

}  // namespace tarnholt::cli
