/*
 * Answers the accessible name and description of table cells and passes other roles straight on.
 * The source model's own answer comes first; if it is empty, data builds the description from the
 * tooltip through tooltipAsSentences, or the name through spokenName. Both read the cell through
 * the base class, so they don't come back into data, and the callbacks for row words and column
 * values are handed source indexes.
 */
#include "app/widgets/spokencells.h"

#include <QCoreApplication>
#include <QFont>

namespace tarnholt {

namespace {

// Empty text counts as ended, so no lone full stop is added to it.
bool endsSentence(const QString& s) {
    if (s.isEmpty()) return true;
    const QChar last = s.back();
    return last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?') ||
           last == QLatin1Char(':') || last == QChar(u'\u2026');
}

}  // namespace

SpokenCells::SpokenCells(QObject* parent) : QIdentityProxyModel(parent) {}

QVariant SpokenCells::data(const QModelIndex& index, int role) const {
    if (role != Qt::AccessibleTextRole && role != Qt::AccessibleDescriptionRole)
        return QIdentityProxyModel::data(index, role);
    const QVariant own = QIdentityProxyModel::data(index, role);
    if (!index.isValid() || !own.toString().isEmpty()) return own;
    if (role == Qt::AccessibleDescriptionRole) {
        const QString tip = tooltipAsSentences(QIdentityProxyModel::data(index, Qt::ToolTipRole).toString());
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    return spokenName(index);
}

QString SpokenCells::spokenName(const QModelIndex& index) const {
    const QString text = QIdentityProxyModel::data(index, Qt::DisplayRole).toString().simplified();
    if (index.column() == nameColumn_) {
        QStringList parts{text};
        // Calling an empty std::function throws, so unset row words are tested for first.
        if (rowWords_) {
            const QString words = rowWords_(mapToSource(index));
            if (!words.isEmpty()) parts << words;
        }
        // Counts among siblings, from 1: in a tree, the second child of a parent with five is "row
        // 2 of 5".
        parts << QCoreApplication::translate("SpokenCells", "row %1 of %2")
                     .arg(index.row() + 1)
                     .arg(rowCount(index.parent()));
        return parts.join(QLatin1String(", "));
    }
    const QString header = headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString().simplified();
    const auto own = values_.constFind(index.column());
    // A column's own value function wins over the shown text; if it returns nothing, the cell is
    // "blank" like any empty one.
    const QString shown = own != values_.constEnd() ? (*own)(mapToSource(index)).simplified() : text;
    const QString value = shown.isEmpty() ? QCoreApplication::translate("SpokenCells", "blank") : shown;
    const QString pattern = patterns_.value(index.column(), QStringLiteral("%2 %1"));
    // One pass, so that a value holding "%2" stays as it is; a pattern may
    // leave out either place.
    QString spoken;
    // With header "Kind" and value "item", "%2 %1" gives "Kind item". A '%' before anything but 1
    // or 2, or at the very end, is copied as it stands.
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == QLatin1Char('%') && at + 1 < pattern.size() &&
            (pattern[at + 1] == QLatin1Char('1') || pattern[at + 1] == QLatin1Char('2'))) {
            spoken += pattern[at + 1] == QLatin1Char('1') ? value : header;
            ++at;
        } else {
            spoken += pattern[at];
        }
    }
    // Also removes the space left by an empty part: with no header, "%2 %1" gives " item", said as
    // "item".
    return spoken.simplified();
}

SpokenCells::Words wordsWhenBold(const QString& words) {
    // The words are captured by copy, as the function outlives this call. A row without a font of
    // its own adds none.
    return [words](const QModelIndex& source) {
        const QVariant font = source.data(Qt::FontRole);
        return font.isValid() && font.value<QFont>().bold() ? words : QString();
    };
}

// Blank lines are dropped and a full stop is added only where a line lacks an end mark: "East
// 900", "" and "Near!" become "East 900. Near!".
QString tooltipAsSentences(const QString& tip) {
    QStringList sentences;
    for (const QString& line : tip.split(QLatin1Char('\n'))) {
        QString s = line.simplified();
        if (s.isEmpty()) continue;
        if (!endsSentence(s)) s += QLatin1Char('.');
        sentences << s;
    }
    return sentences.join(QLatin1Char(' '));
}

}  // namespace tarnholt
