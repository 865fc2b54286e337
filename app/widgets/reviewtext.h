#pragma once

// A result the player reads again line by line, from the keyboard.

#include <QPlainTextEdit>
#include <QStringList>

namespace tarnholt {

// Read-only text that Tab reaches and leaves, with a caret the arrow keys
// move, so that a screen reader reads it line by line; the accessible name
// stays whatever the text. A screen reader does not speak a change of the
// text by itself: say the news through an Announcer too.
class ReviewText : public QPlainTextEdit {
    Q_OBJECT
public:
    ReviewText(const QString& accessibleName, QWidget* parent);

    // Shows each line as one block (a line's own line breaks become spaces),
    // the caret at the start, so that review starts at the first line.
    void setLines(const QStringList& lines);
    QStringList lines() const;
};

}  // namespace tarnholt
