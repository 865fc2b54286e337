#pragma once

// What a screen reader says of a table's cells: the column's name with each
// value, the row's place, and the facts a tooltip shows.

#include <QHash>
#include <QIdentityProxyModel>
#include <functional>

namespace tarnholt {

// Put over a table or tree model, as the view's own model (above any sorting
// proxy, so that row places are the rows as shown), it answers
// Qt::AccessibleTextRole and Qt::AccessibleDescriptionRole, which Qt's views
// give a screen reader as a cell's name and description:
// - the name column, "Ruby Amulet, quest item, row 2 of 5": the text, the
//   row's words (see setRowWords) and its place among its siblings;
// - any other column by its pattern, "%2 %1" unless set: %1 the cell's text,
//   %2 the column's header from the model's headerData, "Kind item";
// - the description: the cell's tooltip, its lines as sentences.
// A role the source model answers itself is passed on unchanged.
class SpokenCells : public QIdentityProxyModel {
    Q_OBJECT
public:
    // Words for a row or a cell, given the source model's index.
    using Words = std::function<QString(const QModelIndex& source)>;

    explicit SpokenCells(QObject* parent = nullptr);

    void setNameColumn(int column) { nameColumn_ = column; }
    // As "Distance %1 blocks"; an empty cell is said as "blank".
    void setColumnPattern(int column, const QString& pattern) { patterns_.insert(column, pattern); }
    // The value put for %1 in place of the cell's text, given the cell's
    // source index: "about 1.2" for a shown "~1.2".
    void setColumnValue(int column, Words value) { values_.insert(column, std::move(value)); }
    // Words after a row's name, given the source index of its name cell; ""
    // adds none.
    void setRowWords(Words words) { rowWords_ = std::move(words); }

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString spokenName(const QModelIndex& index) const;

    int nameColumn_ = 0;
    QHash<int, QString> patterns_;
    QHash<int, Words> values_;
    Words rowWords_;
};

// Row words for a row whose name is drawn bold: `words`, else none.
SpokenCells::Words wordsWhenBold(const QString& words);

// A tooltip's lines as one spoken text: "East 900. About 0.8 blocks."
QString tooltipAsSentences(const QString& tip);

}  // namespace tarnholt
