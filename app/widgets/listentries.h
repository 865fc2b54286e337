#pragma once

#include <functional>

class QListWidget;

namespace tarnholt {

// Rows of one height, each entry cut with "..." at the list's edge (no
// sideways scrolling) and shown whole in a tooltip when it is cut. An entry
// with a tooltip of its own shows that one; an entry with a size hint takes
// that height.
void setUpEntryList(QListWidget* list, int rowHeight);

// Runs `chosen` each time the user picks an entry: a click on any entry, the
// selected one included, or a move of the selection by keyboard or by dragging.
// A selection set from code under a QSignalBlocker runs nothing.
void onEntryChosen(QListWidget* list, std::function<void()> chosen);

}  // namespace tarnholt
