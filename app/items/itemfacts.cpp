#include "app/items/itemfacts.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "app/text/gametext.h"
#include "directions/mapdots.h"
#include "savegame/records.h"
#include "savegame/savetree.h"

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

double horizontalDistance(const MapPos& item, const MapPos& player) {
    return std::hypot(static_cast<double>(Delta(item.X, player.X)), static_cast<double>(Delta(item.Y, player.Y)));
}

QString distanceCell(const ItemRow& row, const MapPos& player) {
    const QString blocks = QString::number(horizontalDistance(row.pos, player) / kBlockSize, 'f', 1);
    return row.positionFromHolder ? QLatin1Char('~') + blocks : blocks;
}

QString rowToolTip(const ItemRow& row, const MapPos& player, bool hasRecords) {
    if (!hasRecords) return {};
    QStringList lines{fromGameText(row.name)};
    if (row.hasFacts) {
        lines << factsLine(row);
        if (row.questId != 0)
            lines << tr("quest %1: its record's quest id, taken to mark a quest object").arg(row.questId);
        lines << tr("record %1 at offset %2").arg(row.recordId).arg(row.recordOffset());
    } else {
        lines << tr("(not a record): no record holds this name, so its position is only a guess");
    }
    if (row.fromRecords) lines << tr("found by the records: the name scan does not list it");
    if (row.positionFromHolder)
        lines << tr("its own position is 0,0,0: measured to its holder, assumed to lie where it lies");
    lines << fromUtf8(BlockDistanceText(row.pos, player));
    return lines.join(QLatin1Char('\n'));
}

QString foundFactsLine(const RecordIndex& index, std::int64_t first) {
    const auto facts = FactsForName(index, first);
    return facts ? factsLine(*facts) : fromUtf8(KindColumn(index, facts));
}

}  // namespace tarnholt
