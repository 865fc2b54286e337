#pragma once

// The slot files' paths as the game spells them, found in any letter case.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "savegame/result.h"

namespace tarnholt {

inline constexpr int kSlotCount = 6;

// The game's own path texts; the slot digit replaces the character at index 4.
inline constexpr std::string_view kSaveNameFile = "SaveX\\savename.txt";
inline constexpr std::string_view kSaveTreeFile = "SaveX\\Savetree.dat";

constexpr bool IsSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

// The path text for one slot, as the game spells it ("Save3\savename.txt").
std::string SlotPathText(std::string_view pattern, int slot);

// Where that path text lies below the game directory. The game writes upper
// case (SAVE3\SAVENAME.TXT) and copies come in any case, so on a case-sensitive
// file system each part is matched case-blind, an exact match first. A part
// that matches nothing is kept as written, so opening it reports the miss.
std::filesystem::path ResolveSlotPath(const std::filesystem::path& gameDir, std::string_view pathText);

// Why the entries of `folder` cannot be read (the system's reason, such as
// "Permission denied"), or nothing when they can.
std::optional<std::string> WhyFolderUnreadable(const std::filesystem::path& folder);

// Why the files of a slot folder (as ResolveSlotPath found it) cannot be
// reached, named as the disk spells the folder: "not a folder" (a plain file,
// a pipe, a device), or the system's reason when it cannot be searched.
// Nothing when they can be, and when the folder is not there, as then the
// file's own miss says so.
std::optional<ReadError> SlotFolderFault(const std::filesystem::path& folder);

// A file or folder's path with its last part as the disk spells it (Windows
// keeps the spelling it was asked for).
std::filesystem::path SpeltOnDisk(const std::filesystem::path& path);

}  // namespace tarnholt
