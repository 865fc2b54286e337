#pragma once

// tarnholt-cli's output layer: each answer as lines of text or as a JSON
// object a line, the terminal-safe text of a name, and the one error line.

#include <memory>
#include <string>
#include <string_view>

#include "gamedata/mapthings.h"
#include "gamedata/place.h"
#include "savegame/itemlist.h"
#include "savegame/mappos.h"
#include "savegame/quests.h"
#include "savegame/records.h"
#include "savegame/result.h"
#include "savegame/savenames.h"
#include "savegame/savesearch.h"

namespace tarnholt::cli {

inline constexpr std::string_view kProgram = "tarnholt-cli";

// The exit status.
inline constexpr int kAnswered = 0;
inline constexpr int kNotFound = 1;
inline constexpr int kTrouble = 2;

// The rows the commands give, one call a row; text or JSON Lines on standard
// output. JSON Lines hold the answers only: headings and "Not found" lines
// are text's alone, and the exit status says the rest.
class Output {
public:
    virtual ~Output() = default;

    virtual void Slot(const SaveSlot& slot) = 0;
    virtual void Position(const MapPos& pos) = 0;
    virtual void Item(const ListedItem& row) = 0;
    // One match of "find", with the way to walk from `player`.
    virtual void Match(const SearchMatch& found, const MapPos& player) = 0;
    virtual void NotFoundOnce() = 0;
    virtual void NotFoundAgain() = 0;
    virtual void RecordsHeading() = 0;
    // `faction`: a quest person's faction, which names it (raw bytes; empty for none).
    virtual void Record(const tarnholt::Record& record, std::string_view faction) = 0;
    // One quest of "quests" of `list`, with the way to each thing it uses
    // from `player`, and its journal.
    virtual void QuestRow(const Quest& quest, const QuestList& list, const MapPos& player) = 0;
    virtual void NoQuests() = 0;
    // "where": the place in one line.
    virtual void PlaceRow(const tarnholt::Place& place) = 0;
    // "map": the dungeon's grid and its marks.
    virtual void MapRows(const DungeonMap& map, const MapMarks& marks) = 0;
    // Why there is no map to draw: text's alone, as "Not found" lines are.
    virtual void NoMap(std::string_view why) = 0;
};

std::unique_ptr<Output> MakeOutput(bool json);

// Text as it may reach a terminal: a control character (C0, DEL, or C1 in
// UTF-8) and a byte that is no UTF-8 as \xNN, so that nothing echoed from a
// path or an argument can break the line or steer the terminal.
std::string Escaped(std::string_view text);

// The one line on standard error: "tarnholt-cli: MESSAGE", escaped.
void ErrorLine(std::string_view message);
// "tarnholt-cli: PATH: REASON", and the status for it.
int CannotRead(const ReadError& error);

// The status to exit with once everything is written: kTrouble, with its
// error line, when standard output could not take it all.
int FlushOutput(int status);

}  // namespace tarnholt::cli
