#pragma once

// The words both windows say of a thing: the quest that uses it and a distance measured to its holder.

#include <QString>
#include <string_view>

#include "savegame/quests.h"

namespace tarnholt {

// A quest's name as shown: "(no name)" for a quest without one.
QString questName(const Quest& quest);
// The faction's name and the reward: "The Mages Guild, rewarded"; the
// faction's number, and why, when the save gives no name for it.
QString factionAndReward(const Quest& quest, bool factionsRead);
// The quest as the player knows it, "The Mages Guild, in Harrowmere Keep",
// by its faction and the place of its latest journal entry (as QuestTitle
// says it in English): from the save's logbook, or from that `place` (raw
// bytes; empty when the logbook names none).
QString questTitle(const Quest& quest, const QuestList& list);
QString questTitle(const Quest& quest, std::string_view place);
// Its detail beside the title: the file's code and the reward, "K0C00Y06,
// not rewarded", with the faction's number, and why, where the title cannot
// name the faction.
QString questDetail(const Quest& quest, bool factionsRead);
// "for “TITLE” (CODE, rewarded)": the quest that uses a found item, its
// title made with `place`; "for quest CODE, ..." where the title tells no more.
QString questUsingText(const Quest& quest, std::string_view place, bool factionsRead);

// The line of a tooltip that says a distance is measured to the holder.
QString measuredToHolderWords();

}  // namespace tarnholt
