#pragma once

// A direction line drawn in columns: "Go", its word and its number each under the line above's.

#include <QLabel>
#include <QStringList>

namespace tarnholt {

// A line set with setLine ("Go", a direction word and a number, in the
// window's language) is drawn with the words starting in one column and the
// numbers ending in another, so that three such lines read as a table in a
// proportional font; its text is the three parts joined, as it is spoken.
// A text set with setText is drawn as a plain label draws it.
class ColumnLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The line's first word and every word its middle column may hold.
    void setColumnWords(const QString& lead, const QStringList& words);
    void setLine(const QString& word, const QString& number);

    // Where the word starts and the number ends, from the left edge.
    int wordColumn() const;
    int numberEnd() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString lineText() const;

    QString lead_;
    QStringList words_;
    // The parts of the line setLine gave, while the text is still theirs.
    QString word_;
    QString number_;
};

}  // namespace tarnholt
