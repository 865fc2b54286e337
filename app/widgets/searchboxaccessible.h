#pragma once

// The search box as a screen reader reads it on entry: its text whole, once.

class QLineEdit;

namespace tarnholt {

// Qt's own interface for a line edit gives each offset a run of text
// attributes of no length, which Orca joins into one run a character short
// of the text, so the box's line was read clipped ("Quest Ite selected").
// The box gets an interface of its own, with one run over the whole text.
// Its select-all on keyboard focus also waits until the focus has been told:
// before, the selection was read out alone ("Longsword selected") and then
// again with the focused box.
void readWholeAndOnce(QLineEdit* box);

}  // namespace tarnholt
