#pragma once

// What the map says of each mark, in the window's language, made from the
// layout's values: "Ruby Amulet: one block north of you, 256 units below,
// 1 level down, about 1.0 blocks away; item".

#include <QString>
#include <optional>

#include "gamedata/maplayout.h"

namespace tarnholt {

// The way across the grid from the player's block to the thing's: "in your
// block", "one block north of you", "2 blocks south and 1 block east of you".
QString blockWayWords(const GridPlace& thing, const GridPlace& player);
// How far up or down: "on your level", "256 units below, 1 level down".
QString heightWords(std::int64_t unitsBelow, std::int64_t levelsBelow);
// The whole of a mark as a screen reader hears it and the list shows it;
// the player's mark says where they face and which block they are in.
QString markWords(const LayoutMark& mark, const MapLayout& layout);
// A mark's kind as the map shows it.
QString markKind(const LayoutMark& mark);

}  // namespace tarnholt
