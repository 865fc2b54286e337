#pragma once

// What the window says of a listed or found name, in words: built on the
// core's facts and word table, so the window and tarnholt-cli agree.

#include <QString>
#include <cstdint>
#include <optional>

#include "app/session/gamesession.h"
#include "app/session/itemrows.h"
#include "savegame/itemlist.h"
#include "savegame/mappos.h"

namespace tarnholt {

// The kind with the holder's name and the quest: "item carried by a monster
// (Skeletal warrior), quest 3".
QString factsLine(const NameFacts& facts);
// The same for a listed row, from what the list keeps of its facts.
QString factsLine(const ItemRow& row);

// The straight-line horizontal distance in blocks, for the list's column:
// "1.5"; "~1.5" when it is measured to the holder's position.
QString distanceCell(const ItemRow& row, const MapPos& player);

// Every fact of a row, one a line, for its tooltip; empty in a save whose
// records did not parse, where nothing but the name is known.
QString rowToolTip(const ItemRow& row, const MapPos& player, bool hasRecords);

// The line under a found name: its facts, "(not a record)", or nothing in a
// save without readable records; "; quest NAME, FACTION, rewarded" for an
// item a quest uses; and where the directions lead to a holder, a line that
// says so.
QString foundThingLine(const FoundThing& found);

// Why a text may have found nothing when a listed name holds it in other
// letter case: "Letter case counts: the list has “Longsword”."; else empty.
QString letterCaseHint(const ItemRows& rows, const QString& text);

}  // namespace tarnholt
