#pragma once

// tarnholt-cli's commands, one function each, over the game folder or one
// opened save tree, answering through the output layer. Each returns the exit
// status.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "cli/output.h"
#include "savegame/bytesource.h"
#include "savegame/factions.h"

namespace tarnholt::cli {

// The six slots, slot 0 first; fails only when no slot's name can be read.
int Saves(const std::filesystem::path& gameDir, Output& out);

// The commands on one slot's save tree.
int Player(ByteSource& tree, Output& out);
int Items(ByteSource& tree, Output& out);
// "Search", then with `all` "Again" until it fails, as the window's buttons go.
int Find(ByteSource& tree, const std::string& text, bool all, Output& out);
// Every record of the tree, a quest person (0x41) named by the faction whose
// id it holds, from `factions` (SlotFactions).
int Records(ByteSource& tree, const std::optional<FactionTable>& factions, Output& out);

// Each quest of the save tree with what it uses and where each thing lies
// from the player, and its journal with the texts from `gameDir`'s ARENA2;
// `factions` from the slot's SAVEVARS.DAT (SlotFactions).
int Quests(ByteSource& tree, const std::optional<FactionTable>& factions, const std::filesystem::path& gameDir,
           Output& out);
// The slot's factions, or none when its SAVEVARS.DAT is missing or does not
// read as one: then only the names are left out.
std::optional<FactionTable> SlotFactions(const std::filesystem::path& gameDir, int slot);

// Where the slot's player is: the place's name and region, as far as the
// slot's SAVEVARS.DAT and the game's ARENA2 folder tell.
int Where(const std::filesystem::path& gameDir, int slot, ByteSource& tree, Output& out);
// The dungeon's grid of blocks with the player and the save's things on it;
// outside a dungeon, or without ARENA2, the reason and status 1.
int Map(const std::filesystem::path& gameDir, int slot, ByteSource& tree, Output& out);

// Opens the slot's save tree once and runs `command` on it, or gives the
// error line when it cannot be opened.
using TreeCommand = std::function<int(ByteSource& tree, Output& out)>;
int OnSaveTree(const std::filesystem::path& gameDir, int slot, const TreeCommand& command, Output& out);

}  // namespace tarnholt::cli
