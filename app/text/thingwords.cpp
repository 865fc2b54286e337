// The quest and holder words of both windows, in one place.
#include "app/text/thingwords.h"

#include <QCoreApplication>

#include "app/text/gametext.h"
#include "savegame/factions.h"
#include "savegame/journal.h"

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

QString questTitle(const Quest& quest, const QuestList& list) { return fromUtf8(QuestTitle(quest, list)); }

QString questDetail(const Quest& quest, bool factionsRead) {
    const QString code = fromUtf8(QuestCode(quest));
    if (quest.factionName && !quest.factionName->empty())
        return tr("%1, %2").arg(code, fromUtf8(RewardWords(quest.data.rewarded)));
    return tr("%1, %2").arg(code, factionAndReward(quest, factionsRead));
}

QString questUsingText(const Quest& quest, const std::string& title, bool factionsRead) {
    const std::string code = QuestCode(quest);
    if (title.empty() || title == "Quest " + code) return tr("for quest %1").arg(questDetail(quest, factionsRead));
    return tr("for \u201C%1\u201D (%2)").arg(fromUtf8(title), questDetail(quest, factionsRead));
}

QString measuredToHolderWords() {
    return QCoreApplication::translate(
        "ItemFacts", "its own position is 0,0,0: measured to its holder, assumed to lie where it lies");
}

}  // namespace tarnholt
