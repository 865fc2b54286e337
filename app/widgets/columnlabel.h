#pragma once

// A direction line drawn in columns: "Go", its word and its number each under the line above's.

#include <QLabel>

namespace tarnholt {

// Holds and speaks its text as given ("Go  East        500"); a text of the
// three parts "Go", a direction word and a number is drawn with the words
// starting in one column and the numbers ending in another, so that three
// such lines read as a table in a proportional font. Any other text is
// drawn as a plain label draws it.
class ColumnLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Where the word starts and the number ends, from the left edge.
    int wordColumn() const;
    int numberEnd() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarnholt
