#pragma once

// A folder path as the user named it, made into the one spelling the program keeps.

#include <filesystem>

namespace tarnholt {

// The folder without "." and ".." parts or a separator at its end, so that
// "DAGGER/" and "DAGGER" name and show the same folder. A root stays a root.
std::filesystem::path CleanFolderPath(const std::filesystem::path& folder);

}  // namespace tarnholt
