#pragma once

// The core's words in the window's language: the core hands values and its
// fixed English phrases, and these say them as the window's translation does.
// tarnholt-cli keeps the core's own English.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>
#include <vector>

#include "directions/readout.h"
#include "gamedata/place.h"
#include "savegame/carrieditems.h"
#include "savegame/mappos.h"

namespace tarnholt {

// A fixed phrase of the core's word tables ("item in a container", "You
// carry it", "rewarded", "In a dungeon", ...) in the window's language; a
// text not in those tables (a name, a phrase made with numbers) as it is.
QString coreWords(std::string_view english);
// Whether `english` is one of the phrases coreWords translates.
bool isCoreWord(std::string_view english);

// The direction lines' three columns: "Go", the word for an offset on an
// axis ("East" for a positive east-west offset, "West" otherwise) and the
// distance; every word the middle column may hold, for its width.
QString directionLead();
QString directionWord(Axis axis, std::int64_t offset);
QStringList directionWords();
// The whole line, "Go East 900", and the one while the way is not known,
// "Go East-West ?".
QString directionLine(Axis axis, std::int64_t offset);
QString unknownDirectionLine(Axis axis);

// The way on one line: "East 2048, South 0, Up 256".
QString wayText(const Offsets& d);

// The straight-line horizontal distance in blocks, to a tenth: "about 1.5
// blocks away", "less than 0.1 blocks away", or where the item is straight
// above, below or at the player.
QString blockDistanceText(const MapPos& item, const MapPos& player);
// The same from the straight-line distance in blocks and, where that is
// none, how far below the player the item lies (negative: above).
QString blockDistanceWords(double blocks, std::int64_t unitsBelow);

// The note under the item list: the player's things grouped by where they
// are kept, the places in the order they first come: "You carry: Silver
// Dagger, Sword. In your wagon: Rope."; empty for none.
QString carriedNote(const std::vector<CarriedThing>& carried);

// Where a save's player is: "In a dungeon: NAME, REGION", "Outside: NAME,
// REGION", "In the wilderness: REGION"; the place's names as the save has them.
QString placeText(const Place& place);
// Why the map draws nothing for a save (DungeonMap::why), in words.
QString noMapWords(const DungeonMap& map);

}  // namespace tarnholt
