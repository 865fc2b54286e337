#pragma once

// The user's choice of a row in a list or table, told once per pick.

#include <functional>

class QAbstractItemView;

namespace tarnholt {

// Runs `chosen` each time the user picks a row of `view`: a click on any row,
// the current one included, or a move of the current row by keyboard or by
// dragging. A current row set from code under a QSignalBlocker on the view
// runs nothing. The view's model must be set first.
void onRowChosen(QAbstractItemView* view, std::function<void()> chosen);

}  // namespace tarnholt
