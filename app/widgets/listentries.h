#pragma once

// The windows' plain lists: rows of one height, each entry cut at the edge.

class QListView;

namespace tarnholt {

// Rows of one height, each entry cut with "..." at the list's edge (no
// sideways scrolling) and shown whole in a tooltip when it is cut. An entry
// with a tooltip of its own shows that one; an entry with a size hint takes
// that height. The user's pick of an entry is told by onRowChosen.
void setUpEntryList(QListView* list, int rowHeight);

}  // namespace tarnholt
