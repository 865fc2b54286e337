// What the windows say of a listed or found name, and of a distance measured to its holder.
#include "app/items/itemfacts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "app/text/corewords.h"
#include "app/text/gametext.h"
#include "app/text/thingwords.h"
#include "directions/mapdots.h"
#include "savegame/namefacts.h"

namespace tarnholt {

namespace {

struct ItemFacts {
    Q_DECLARE_TR_FUNCTIONS(ItemFacts)
};

// "quest KIND (HOLDER)", from a record's facts or what a listed row
// keeps of them. The record's quest number is for tarnholt-cli records: the
// player knows a quest by its name.
QString factsLine(std::string_view kind, std::string_view holderName, std::uint8_t questId) {
    const QString what = kindCell(kind, questId != 0, false);
    if (holderName.empty()) return what;
    return ItemFacts::tr("%1 (%2)").arg(what, fromGameText(holderName));
}

// Why the directions lead elsewhere than the thing's own position: "in a
// container (Chest); its own position is 0,0,0".
QString holderWords(const SearchMatch& found) {
    if (!found.facts) return {};
    std::string_view kind = KindText(*found.facts);
    // "item in a container" says where the item is: "in a container".
    if (kind.starts_with("item ")) kind.remove_prefix(5);
    QString where = coreWords(kind);
    if (!found.facts->holderName.empty())
        where = ItemFacts::tr("%1 (%2)").arg(where, fromGameText(found.facts->holderName));
    const MapPos& own = found.match.pos;
    return ItemFacts::tr("%1; its own position is %2,%3,%4").arg(where).arg(own.X).arg(own.U).arg(own.Y);
}

}  // namespace

QString kindWords(std::string_view kind) {
    if (kind == kNotARecord) return ItemFacts::tr("a name only");
    return coreWords(kind);
}

// Bold alone does not say it is a quest's: the words do, for the eye and the ear.
QString kindCell(std::string_view kind, bool questThing, bool fromRecords) {
    const QString words = kindWords(kind);
    if (fromRecords)
        return questThing ? ItemFacts::tr("quest %1, listed from the save's own data").arg(words)
                          : ItemFacts::tr("%1, listed from the save's own data").arg(words);
    return questThing ? ItemFacts::tr("quest %1").arg(words) : words;
}

QString factsLine(const NameFacts& facts) { return factsLine(KindText(facts), facts.holderName, facts.questId); }

// A row's kind is KindText of its facts, as the list takes it.
QString factsLine(const ItemRow& row) { return factsLine(row.kind, row.holderName, row.questId); }

// The number in the window's language, "1,5" in German, as the other distances are.
QString distanceCell(const ItemRow& row, const MapPos& player) {
    const QString blocks = QLocale().toString(BlocksBetween(row.pos, player), 'f', 1);
    return row.positionFromHolder ? fromUtf8(kHolderDistanceMark) + blocks : blocks;
}

QString rowToolTip(const ItemRow& row, const MapPos& player, bool hasRecords) {
    if (!hasRecords) return {};
    QStringList lines{fromGameText(row.name)};
    // Where in the file it lies is for tarnholt-cli records, not the player.
    if (row.hasFacts)
        lines << factsLine(row);
    else
        lines << ItemFacts::tr("a name only: no thing of this save holds it, so its position is only a guess");
    if (row.fromRecords)
        lines << ItemFacts::tr("listed from the save's own data: its name is not stored as the others are");
    if (row.positionFromHolder) lines << measuredToHolderWords();
    lines << blockDistanceText(row.pos, player);
    return lines.join(QLatin1Char('\n'));
}

QString foundThingLine(const FoundThing& found) {
    const SearchMatch& match = found.match;
    QString line;
    if (found.recordsReadable) line = match.facts ? factsLine(*match.facts) : kindWords(match.kind);
    if (found.quest) {
        const QString quest = questUsingText(*found.quest, found.questPlace, found.factionsRead);
        line = line.isEmpty() ? quest : ItemFacts::tr("%1; %2", "what it is; the quest that uses it").arg(line, quest);
    }
    if (match.positionFromHolder)
        line += QLatin1Char('\n') + ItemFacts::tr("Directions to its holder: %1").arg(holderWords(match));
    return line;
}

QString letterCaseHint(const ItemRows& rows, const QString& text) {
    // The search looks at the name as saved; the hint shows it as the table does.
    for (const ItemRow row : rows)
        if (fromSavedText(row.name).contains(text, Qt::CaseInsensitive))
            return ItemFacts::tr("Letter case counts: the list has \u201C%1\u201D.").arg(fromGameText(row.name));
    return {};
}

}  // namespace tarnholt
