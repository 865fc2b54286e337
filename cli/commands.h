#pragma once

// tarnholt-cli's commands, one function each, over the game folder or one
// opened save tree, answering through the output layer. Each returns the exit
// status.

#include <filesystem>
#include <functional>
#include <string>

#include "cli/output.h"
#include "savegame/bytesource.h"

namespace tarnholt::cli {

// The six slots, slot 0 first; fails only when no slot's name can be read.
int Saves(const std::filesystem::path& gameDir, Output& out);

// The commands on one slot's save tree.
int Player(ByteSource& tree, Output& out);
int Items(ByteSource& tree, Output& out);
// "Search", then with `all` "Again" until it fails, as the window's buttons go.
int Find(ByteSource& tree, const std::string& text, bool all, Output& out);
int Records(ByteSource& tree, Output& out);

// Opens the slot's save tree once and runs `command` on it, or gives the
// error line when it cannot be opened.
using TreeCommand = std::function<int(ByteSource& tree, Output& out)>;
int OnSaveTree(const std::filesystem::path& gameDir, int slot, const TreeCommand& command, Output& out);

}  // namespace tarnholt::cli
