#pragma once

// The status line's words, made from values: what a reading of the saves did, and why the chosen save waits.

#include <QList>
#include <QString>
#include <utility>
#include <vector>

#include "app/session/gamesession.h"

namespace tarnholt {

// What a reading after a save said of the thing shown before it.
struct ThingNote {
    enum class Kind { None, FoundAgain, Gone, Back };
    Kind kind = Kind::None;
    QString name;
};
ThingNote thingNoteOf(const ReReadShown& read);

// What a reading did to what is shown: "; position re-read and items listed
// again", the list's cut note where it was listed again, and the thing's note.
struct ReReadWords {
    Refresh refresh = Refresh::Untouched;
    QString cutNote;  // the item list's, empty when every row is shown
    ThingNote thing;
};
QString refreshWords(const ReReadWords& words);
// The same for a save the window followed the game into.
QString followedWords(const ReReadWords& words);

// "; written since: slot 1 'Name', slot 3 'Other'", "; no save written since".
QString writtenWords(const std::vector<std::pair<int, QString>>& written);

// The whole line after ReRead, after the game saved into the chosen save or
// others, and after it saved into another slot that is shown now.
QString reReadLine(const QString& clock, const std::vector<std::pair<int, QString>>& written, const ReReadWords& words);
// `what`: "Saved games", "Save 'NAME'" or "Slot N", by changedWhat.
QString changedLine(const QString& what, const QString& clock, const ReReadWords& words);
QString changedWhat(const QList<int>& changedSlots, bool holdsSave, const QString& entryName);
QString followedLine(int slot, const QString& entryName, const QString& clock, const ReReadWords& words);
// The chosen save cannot be read whole yet.
QString beingWrittenLine(const QString& entryName, const QString& why);

// Words made to follow "; " in the status line, as a line of their own.
QString startOfLine(QString words);

}  // namespace tarnholt
