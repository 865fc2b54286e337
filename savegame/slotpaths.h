#pragma once

// The slot files' paths as the game spells them, found in any letter case.

#include <filesystem>
#include <string>
#include <string_view>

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

}  // namespace tarnholt
