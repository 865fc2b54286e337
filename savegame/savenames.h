#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "savegame/result.h"

namespace tarnholt {

// A save's name is at most this many bytes at the start of its name file.
inline constexpr std::size_t kSaveNameBytes = 33;

// The save list as the window shows it: the six names in slot order (raw
// code-page bytes), or, when a slot's name file cannot be read, the four error
// entries in place of all of them.
struct SaveList {
    std::vector<std::string> entries;
    std::optional<ReadError> failure;
};

SaveList ReadSaveList(const std::filesystem::path& gameDir);

class ByteSource;

// One name file's name: its first 33 bytes up to the first zero byte; a
// shorter file gives what it holds.
Result<std::string> ReadSaveName(ByteSource& file);

}  // namespace tarnholt
