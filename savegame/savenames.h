#pragma once

// The six save slots' names, as the save list shows them.

#include <filesystem>
#include <string>
#include <vector>

#include "savegame/result.h"

namespace tarnholt {

// A save's name is at most this many bytes at the start of its name file.
inline constexpr std::size_t kSaveNameBytes = 33;

// One of the six slots as the save list shows it: the save's name, or why the
// slot holds none, so that an empty slot takes its own line and the others
// stay usable.
struct SaveSlot {
    int slot;
    // The name (raw code-page bytes), or the path tried and the reason. An
    // absent slot folder is the folder's path with "no such folder".
    Result<std::string> name;
    // When the name cannot be read: why, in one line for a tooltip or a script.
    // "no SAVE3 folder", "no SAVENAME.TXT in SAVE3" (the folder as spelt on
    // disk), "SAVE3 is not a folder", or the file below the game folder and the
    // system's reason: "SAVE3/SAVENAME.TXT: Permission denied".
    std::string why;
};

// The six slots in slot order, each read on its own.
std::vector<SaveSlot> ReadSaveSlots(const std::filesystem::path& gameDir);

// What the list shows for a slot whose name cannot be read: "(empty slot 3)".
std::string EmptySlotEntry(int slot);

class ByteSource;

// One name file's name: its first 33 bytes up to the first zero byte; a
// shorter file gives what it holds.
Result<std::string> ReadSaveName(ByteSource& file);

}  // namespace tarnholt
