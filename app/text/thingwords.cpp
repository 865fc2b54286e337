// The quest and holder words of both windows, in one place.
#include "app/text/thingwords.h"

#include <QCoreApplication>

#include "app/text/gametext.h"
#include "savegame/factions.h"

namespace tarnholt {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("QuestModel", text); }

}  // namespace

QString questName(const Quest& quest) {
    return quest.data.name.empty() ? tr("(no name)") : fromGameText(quest.data.name);
}

QString factionAndReward(const Quest& quest, bool factionsRead) {
    const QString faction = quest.factionName ? fromGameText(*quest.factionName)
                                              : fromUtf8(UnnamedFactionWords(quest.data.factionId, factionsRead));
    return tr("%1, %2").arg(faction, fromUtf8(RewardWords(quest.data.rewarded)));
}

QString questUsingText(const Quest& quest, bool factionsRead) {
    return tr("quest %1, %2").arg(questName(quest), factionAndReward(quest, factionsRead));
}

QString measuredToHolderWords() {
    return QCoreApplication::translate("ItemFacts",
                                       "its own position is 0,0,0: measured to its holder, assumed to lie where it lies");
}

}  // namespace tarnholt
