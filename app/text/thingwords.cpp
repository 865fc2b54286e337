// The quest and holder words of both windows, in one place.
#include "app/text/thingwords.h"

#include <QCoreApplication>

#include "app/text/corewords.h"
#include "app/text/gametext.h"
#include "savegame/factions.h"
#include "savegame/journal.h"

namespace tarnholt {

namespace {

// Builds the translated phrases that present a quest, from its code, faction, reward and place.
// Title and detail complement each other: where the title names the faction the detail leaves it
// out, and questUsingText joins the two. Saved names pass through fromGameText and reward phrases
// through coreWords before they are put in. QuestWords holds no data and only gives these texts
// their translation context.
struct QuestWords {
    Q_DECLARE_TR_FUNCTIONS(QuestWords)
};

// The faction's number, and why the save gives no name for it.
QString unnamedFaction(std::int64_t factionId, bool factionsRead) {
    return (factionsRead ? QuestWords::tr("faction %1 (not in SAVEVARS.DAT)")
                         : QuestWords::tr("faction %1 (SAVEVARS.DAT does not read)"))
        .arg(factionId);
}

// Where the logbook says the quest's latest entry was made, or empty.
std::string_view placeOf(const Quest& quest, const QuestList& list) {
    // No logbook and no entry for this quest both come out as an empty place, which questTitle
    // takes as none known. The view owns no text, so it must not be kept beyond the list.
    const LogbookSlot* slot = list.logbook ? list.logbook->ForQuest(quest.data.id) : nullptr;
    return slot ? std::string_view(slot->place) : std::string_view();
}

}  // namespace

QString questName(const Quest& quest) {
    return quest.data.name.empty() ? QuestWords::tr("(no name)") : fromGameText(quest.data.name);
}

QString factionAndReward(const Quest& quest, bool factionsRead) {
    const QString faction =
        quest.factionName ? fromGameText(*quest.factionName) : unnamedFaction(quest.data.factionId, factionsRead);
    // One arg() call fills both places in a single pass. With chained calls, a "%2" inside a saved
    // name would be taken for a place to fill.
    return QuestWords::tr("%1, %2").arg(faction, coreWords(RewardWords(quest.data.rewarded)));
}

QString questTitle(const Quest& quest, const QuestList& list) { return questTitle(quest, placeOf(quest, list)); }

// Four cases, from most to least known: faction and place, faction alone, place alone ("A quest in
// Harrowmere Keep"), and the bare code when neither is there.
QString questTitle(const Quest& quest, std::string_view place) {
    if (quest.factionName && !quest.factionName->empty()) {
        const QString faction = fromGameText(*quest.factionName);
        if (place.empty()) return faction;
        return QuestWords::tr("%1, in %2", "the faction, in the place").arg(faction, fromGameText(place));
    }
    if (!place.empty()) return QuestWords::tr("A quest in %1").arg(fromGameText(place));
    return QuestWords::tr("Quest %1").arg(fromUtf8(QuestCode(quest)));
}

QString questDetail(const Quest& quest, bool factionsRead) {
    const QString code = fromUtf8(QuestCode(quest));
    // This has to be the same test as in questTitle, so that the faction is left out here only
    // when the title has said it.
    if (quest.factionName && !quest.factionName->empty())
        return QuestWords::tr("%1, %2").arg(code, coreWords(RewardWords(quest.data.rewarded)));
    return QuestWords::tr("%1, %2").arg(code, factionAndReward(quest, factionsRead));
}

QString questUsingText(const Quest& quest, std::string_view place, bool factionsRead) {
    // A title that is only the code tells no more than the detail does.
    if ((!quest.factionName || quest.factionName->empty()) && place.empty())
        return QuestWords::tr("for quest %1").arg(questDetail(quest, factionsRead));
    // Without the case above, a quest with neither faction nor place would have its code said
    // twice, as in "for “Quest K0C00Y06” (K0C00Y06, ...)".
    return QuestWords::tr("for \u201C%1\u201D (%2)").arg(questTitle(quest, place), questDetail(quest, factionsRead));
}

QString measuredToHolderWords() {
    // The context is named outright because this text is looked up under ItemFacts, not
    // QuestWords. Context and English text together are the key, so changing either one loses the
    // translation.
    return QCoreApplication::translate(
        "ItemFacts", "its own position is 0,0,0: measured to its holder, assumed to lie where it lies");
}

}  // namespace tarnholt
