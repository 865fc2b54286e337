#pragma once

// Each quest's journal and its name: the logbook's entries joined with the
// quest's texts (ARENA2/<quest>.QRC), the symbols filled from the save.

#include <filesystem>
#include <string>

#include "gamedata/questtext.h"
#include "savegame/quests.h"

namespace tarnholt {

// Reads each quest's text file once and fills every quest's journal. Reads
// nothing else; a quest without texts keeps its entries' dates and places.
void AddJournals(const std::filesystem::path& gameDir, QuestList& list);

// The journal of one quest from its texts as read (the part AddJournals
// repeats for each quest): the logbook's entries for it, newest first.
QuestJournal JournalOf(const Quest& quest, const QuestList& list, const QuestTextFile& texts);

// The quest as the player knows it (UTF-8): its faction and the place of its
// latest entry, "The Mages Guild, in Castle Wayrest"; the faction alone, or
// "A quest in Castle Wayrest", when the save tells only one of them; "Quest
// K0C00Y06" when it tells neither. QuestCode gives the file's code beside it.
std::string QuestTitle(const Quest& quest, const QuestList& list);
std::string QuestCode(const Quest& quest);  // "K0C00Y06" (UTF-8), "(no name)"

// An item's name as shown (UTF-8): `%it`, which the game fills with the
// item's kind, said plainly. WithoutItMacro does the same to the raw bytes.
std::string ShownItemName(std::string_view rawName);
std::string WithoutItMacro(std::string_view rawName);

}  // namespace tarnholt
