#pragma once

// The windows' labels: plain text in one font and colour, aligned at the top.

#include <QString>

class QColor;
class QFont;
class QLabel;
class QWidget;

namespace tarnholt {

// A label named `name` for the tests and the accessibility tree. Its text is
// never read as markup, as a name from a save file may hold '<'.
QLabel* plainLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font, const QColor& colour,
                   bool rightAligned);

// Keeps a heading out of a screen reader's review of the screen, where the
// readouts it heads already say its words ("Player east-west: 200000").
void leaveToItsReadouts(QLabel* heading);

}  // namespace tarnholt
