#pragma once

// What the window says aloud after an action: one phrase for each change, built from values.

#include <QString>
#include <optional>
#include <string>

#include "directions/readout.h"
#include "savegame/mappos.h"

namespace tarnholt {

// The way to a thing in one breath: "East 900, North 1300, Up 256; about 0.8
// blocks away". `distance` is the window's distance line.
QString wayPhrase(const Offsets& toThing, const QString& distance);

// A found thing: "Ruby Amulet, quest item. East 900, North 1300, Up 256;
// about 0.8 blocks away". `facts` is the text under the name, each of its
// lines said as a sentence; "" leaves it out.
QString foundPhrase(const QString& name, const QString& facts, const QString& way);

// A search that found nothing: "Not found once. The search is case-sensitive…".
QString notFoundPhrase(const QString& headline, const QString& hint);

// A position, each axis once: "Player at east-west 200000, north-south 300000,
// up-down 64"; "Player's position unknown" when it cannot be read.
QString positionPhrase(const QString& who, const std::optional<MapPos>& at);

// A chosen save: its name, then the player's position.
QString chosenSavePhrase(const QString& saveName, const std::optional<MapPos>& player);

// A button's caption without its access-key mark and state sign, with the
// reason it can or cannot act: "Search: the last search found nothing".
QString buttonStatePhrase(const QString& caption, const QString& reason);

}  // namespace tarnholt
