#pragma once

// Which folder is the game's: the slot folders' mark and the usual places to look.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/result.h"

namespace tarnholt {

// Whether `dir` holds at least one slot folder, SAVE0 to SAVE5 in any letter
// case: the mark of the game's DAGGER folder. The installers create all six
// empty, so a folder counts before the first game is saved.
bool HoldsSaveSlots(const std::filesystem::path& dir);

// The Windows registry as far as the search for the game reads it, so that
// tests can give their own. Keys are written with '\' between their parts.
class Registry {
public:
    enum class Root { LocalMachine, CurrentUser };
    virtual ~Registry() = default;
    // A string value as UTF-8, or nothing when the key, the value or a string is missing.
    virtual std::optional<std::string> Text(Root root, std::string_view key, std::string_view name) const = 0;
    // The names of a key's subkeys, as UTF-8.
    virtual std::vector<std::string> SubKeys(Root root, std::string_view key) const = 0;
};

// The machine's own registry; elsewhere than on Windows one that holds nothing.
const Registry& SystemRegistry();

// What the usual places are looked for below on one machine.
struct UserPlaces {
    std::filesystem::path home;          // the user's home folder; empty leaves out what lies below it
    std::filesystem::path localAppData;  // %LOCALAPPDATA% (Windows), where DOSBox keeps its configuration
    const Registry* registry = nullptr;  // nothing reads no registry
};

// This machine's places for a home folder.
UserPlaces ThisMachine(const std::filesystem::path& home);

// Where a game folder usually is, after the working directory, in this order:
//  - below each Steam library named in Steam's libraryfolders.vdf, Steam's own
//    folder first (on Windows from the registry, else its default path; on
//    other systems ~/.local/share/Steam and ~/.steam/steam);
//  - the GOG edition's folder, where the registry records it, and its default;
//  - the folder each DOSBox configuration mounts as C: (~/.dosbox on Linux,
//    %LOCALAPPDATA%\DOSBox on Windows; only its known file names are read);
//  - C:\DAGGER (Windows).
// Each store installation found is followed by the folder its own DOSBox
// configuration mounts as C:. Below the home folder every part is found
// whatever its letter case. Only the few files named are read, never a
// whole folder's listing.
std::vector<std::filesystem::path> UsualGameFolders(const UserPlaces& places);
std::vector<std::filesystem::path> UsualGameFolders(const std::filesystem::path& home);

// The names of the DOSBox configuration files read, in name order.
std::vector<std::string_view> DosBoxConfigNames();

// The folders that the `mount c PATH` lines of a DOSBox configuration's
// [autoexec] section mount as C:, in order. PATH may be quoted; a leading ~
// stands for `home`. A relative PATH is taken from `startDir` (where the
// store editions start their DOSBox), and gives nothing when that is empty.
// Unmounts, CD-ROM, floppy and overlay mounts give nothing.
std::vector<std::filesystem::path> DosBoxDriveC(std::string_view confText, const std::filesystem::path& home,
                                                const std::filesystem::path& startDir = {});

// The library folders that Steam's libraryfolders.vdf names, in its order
// (both the current layout with "path" entries and the older numbered one).
std::vector<std::filesystem::path> SteamLibraries(std::string_view vdfText);

// The order in which a game folder is looked for when none is named: the
// working directory, then `remembered` (the window's last choice; tarnholt-cli
// passes none), then the usual places.
std::vector<std::filesystem::path> GameFolderCandidates(const std::filesystem::path& workingDir,
                                                        const UserPlaces& places,
                                                        const std::optional<std::filesystem::path>& remembered = {});
std::vector<std::filesystem::path> GameFolderCandidates(const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& home,
                                                        const std::optional<std::filesystem::path>& remembered = {});

// The first of GameFolderCandidates that holds save slots, or nothing.
std::optional<std::filesystem::path> FindGameFolder(const std::filesystem::path& workingDir, const UserPlaces& places,
                                                    const std::optional<std::filesystem::path>& remembered = {});
std::optional<std::filesystem::path> FindGameFolder(const std::filesystem::path& workingDir,
                                                    const std::filesystem::path& home,
                                                    const std::optional<std::filesystem::path>& remembered = {});

// The game folder for a folder the player named (in the folder dialog, or with
// -C): the folder itself when it holds save slots, else its DAGGER folder (the
// folder is the installation, or DOSBox's C:), else its DF/DAGGER (the store
// editions' installation folder). Nothing when none of them holds save slots.
std::optional<std::filesystem::path> ResolveChosenFolder(const std::filesystem::path& chosen);

// Why a folder shows no save slots when one of the folders ResolveChosenFolder
// looks in (itself, its DAGGER, its DF/DAGGER) is there but cannot be read:
// that folder and the system's reason ("Permission denied"). Nothing when
// every one of them that is there reads.
std::optional<ReadError> UnreadableGameFolder(const std::filesystem::path& chosen);

// The user's home folder ($HOME; %USERPROFILE% on Windows), or empty when the
// environment names none.
std::filesystem::path HomeFolder();

}  // namespace tarnholt
