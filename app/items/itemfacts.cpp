// What the windows say of a listed or found name, and of a distance measured to its holder.
#include "app/items/itemfacts.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/text/gametext.h"
#include "app/text/thingwords.h"
#include "directions/mapdots.h"

namespace tarnholt {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("ItemFacts", text); }

// "KIND (HOLDER), quest N", from a record's facts or what a listed row keeps of them.
QString factsLine(std::string_view kind, std::string_view holderName, std::uint8_t questId) {
    QString line = fromUtf8(kind);
    if (!holderName.empty()) line += QStringLiteral(" (%1)").arg(fromGameText(holderName));
    if (questId != 0) line += tr(", quest %1").arg(questId);
    return line;
}

}  // namespace

QString factsLine(const NameFacts& facts) { return factsLine(KindText(facts), facts.holderName, facts.questId); }

// A row's kind is KindText of its facts, as the list takes it.
QString factsLine(const ItemRow& row) { return factsLine(row.kind, row.holderName, row.questId); }

QString distanceCell(const ItemRow& row, const MapPos& player) {
    return fromUtf8(DistanceColumnText(row.pos, player, row.positionFromHolder));
}

QString rowToolTip(const ItemRow& row, const MapPos& player, bool hasRecords) {
    if (!hasRecords) return {};
    QStringList lines{fromGameText(row.name)};
    if (row.hasFacts) {
        lines << factsLine(row);
        // Where in the file it lies is for tarnholt-cli records, not the player.
        if (row.questId != 0) lines << tr("a quest's thing");
    } else {
        lines << tr("(not a record): the save holds no thing of this name, so its position is only a guess");
    }
    if (row.fromRecords) lines << tr("listed from the save's own data: its name is not stored as the others are");
    if (row.positionFromHolder) lines << measuredToHolderWords();
    lines << fromUtf8(BlockDistanceText(row.pos, player));
    return lines.join(QLatin1Char('\n'));
}

QString foundThingLine(const FoundThing& found) {
    const SearchMatch& match = found.match;
    QString line;
    if (found.recordsReadable) line = match.facts ? factsLine(*match.facts) : fromUtf8(match.kind);
    if (found.quest) line += QStringLiteral("; ") + questUsingText(*found.quest, found.questTitle, found.factionsRead);
    if (match.positionFromHolder)
        line += QLatin1Char('\n') + tr("Directions to its holder: %1").arg(fromGameText(found.holderLine));
    return line;
}

QString letterCaseHint(const ItemRows& rows, const QString& text) {
    for (const ItemRow row : rows) {
        const QString name = fromGameText(row.name);
        if (name.contains(text, Qt::CaseInsensitive))
            return tr("Letter case counts: the list has \u201C%1\u201D.").arg(name);
    }
    return {};
}

}  // namespace tarnholt
