#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnholt {

// Whether `dir` holds at least one slot folder, SAVE0 to SAVE5 in any letter
// case: the mark of the game's DAGGER folder. The installers create all six
// empty, so a folder counts before the first game is saved.
bool HoldsSaveSlots(const std::filesystem::path& dir);

// Where a game folder usually is, after the working directory. Each path is
// written with '/' between its parts and every part is found whatever its
// letter case.
enum class PlaceBase {
    Home,          // below the user's home folder
    Absolute,      // a fixed path (Windows)
    DosBoxDriveC,  // below each folder DOSBox mounts as C: (~/.dosbox/dosbox-*.conf)
};

struct UsualPlace {
    PlaceBase base;
    std::string_view path;
};

#ifdef _WIN32
inline constexpr std::array kUsualPlaces = {
    UsualPlace{PlaceBase::Absolute,
               "C:/Program Files (x86)/Steam/steamapps/common/The Elder Scrolls Daggerfall/DF/DAGGER"},
    UsualPlace{PlaceBase::Absolute, "C:/GOG Games/Daggerfall/DAGGER"},
    UsualPlace{PlaceBase::Absolute, "C:/DAGGER"},
};
#else
inline constexpr std::array kUsualPlaces = {
    UsualPlace{PlaceBase::Home, ".local/share/Steam/steamapps/common/The Elder Scrolls Daggerfall/DF/DAGGER"},
    UsualPlace{PlaceBase::Home, ".steam/steam/steamapps/common/The Elder Scrolls Daggerfall/DF/DAGGER"},
    UsualPlace{PlaceBase::Home, "GOG Games/Daggerfall/DAGGER"},
    UsualPlace{PlaceBase::DosBoxDriveC, "DAGGER"},
};
#endif

// DOSBox keeps its configuration files here, below the home folder.
inline constexpr std::string_view kDosBoxFolder = ".dosbox";

// The usual places as folders to try, in the order of kUsualPlaces. The DOSBox
// entry gives one folder for each `mount c` line of each dosbox-*.conf (files
// in name order). With an empty `home` the places below it are left out.
std::vector<std::filesystem::path> UsualGameFolders(const std::filesystem::path& home);

// The folders that the `mount c PATH` lines of a DOSBox configuration's
// [autoexec] section mount as C:, in order. PATH may be quoted; a leading ~
// stands for `home`. Unmounts, CD-ROM, floppy and overlay mounts, and relative
// paths (which depend on where DOSBox was started) give nothing.
std::vector<std::filesystem::path> DosBoxDriveC(std::string_view confText, const std::filesystem::path& home);

// The order in which a game folder is looked for when none is named: the
// working directory, then `remembered` (the window's last choice; tarnholt-cli
// passes none), then the usual places.
std::vector<std::filesystem::path> GameFolderCandidates(const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& home,
                                                        const std::optional<std::filesystem::path>& remembered = {});

// The first of GameFolderCandidates that holds save slots, or nothing.
std::optional<std::filesystem::path> FindGameFolder(const std::filesystem::path& workingDir,
                                                    const std::filesystem::path& home,
                                                    const std::optional<std::filesystem::path>& remembered = {});

// The game folder for a folder the player named (in the folder dialog, or with
// -C): the folder itself when it holds save slots, else its DAGGER folder (the
// folder is the installation, or DOSBox's C:), else its DF/DAGGER (the store
// editions' installation folder). Nothing when none of them holds save slots.
std::optional<std::filesystem::path> ResolveChosenFolder(const std::filesystem::path& chosen);

// The user's home folder ($HOME; %USERPROFILE% on Windows), or empty when the
// environment names none.
std::filesystem::path HomeFolder();

}  // namespace tarnholt
