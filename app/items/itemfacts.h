#pragma once

// What the window says of a listed or found name, in words: built on the
// core's facts and word table, so the window and tarnholt-cli agree.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/session/gamesession.h"
#include "app/session/itemrows.h"
#include "savegame/itemlist.h"
#include "savegame/mappos.h"

namespace tarnholt {

// What a kind says to the player: the core's words, "a name only" where no
// thing of the save holds the name.
QString kindWords(std::string_view kind);
// The table's Kind cell: "quest item in a container" for a quest's thing, with ",
// listed from the save's own data" for a name found through the save's data
// rather than where names are stored.
QString kindCell(std::string_view kind, bool questThing, bool fromRecords);

// The kind with the holder's name, and whether a quest uses it: "quest item
// carried by a monster (Skeletal warrior)".
QString factsLine(const NameFacts& facts);
// The same for a listed row, from what the list keeps of its facts.
QString factsLine(const ItemRow& row);

// The straight-line horizontal distance in blocks, for the list's column:
// "1.5"; "~1.5" when it is measured to the holder's position.
QString distanceCell(const ItemRow& row, const MapPos& player);

// Every fact of a row, one a line, for its tooltip; empty in a save whose
// records did not parse, where nothing but the name is known.
QString rowToolTip(const ItemRow& row, const MapPos& player, bool hasRecords);

// The line under a found name: its facts, "a name only", or nothing in a
// save without readable records; "; QUEST (CODE, rewarded)" for an item a
// quest uses; and where the directions lead to a holder, a line that
// says so.
QString foundThingLine(const FoundThing& found);

// Why a text may have found nothing when a listed name holds it in other
// letter case: "Letter case counts: the list has “Longsword”."; else empty.
QString letterCaseHint(const ItemRows& rows, const QString& text);

}  // namespace tarnholt
