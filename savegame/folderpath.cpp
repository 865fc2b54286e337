// Cleaning a named folder's path, lexically: the disk is never asked.

#include "savegame/folderpath.h"

namespace tarnholt {

std::filesystem::path CleanFolderPath(const std::filesystem::path& folder) {
    std::filesystem::path clean = folder.lexically_normal();
    if (!clean.has_filename() && clean.has_parent_path() && clean != clean.root_path()) clean = clean.parent_path();
    return clean;
}

}  // namespace tarnholt
