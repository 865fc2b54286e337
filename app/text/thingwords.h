#pragma once

// The words both windows say of a thing: the quest that uses it and a distance measured to its holder.

#include <QString>

#include "savegame/quests.h"

namespace tarnholt {

// A quest's name as shown: "(no name)" for a quest without one.
QString questName(const Quest& quest);
// The faction's name and the reward: "The Mages Guild, rewarded"; the
// faction's number, and why, when the save gives no name for it.
QString factionAndReward(const Quest& quest, bool factionsRead);
// "quest NAME, FACTION, rewarded": the quest that uses a found item.
QString questUsingText(const Quest& quest, bool factionsRead);

// The line of a tooltip that says a distance is measured to the holder.
QString measuredToHolderWords();

}  // namespace tarnholt
