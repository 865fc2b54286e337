// The game folder's look-up: a chosen folder, its DAGGER or DF/DAGGER, and the usual places.
#include "savegame/gamefolder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <system_error>
#include <tuple>

#include "savegame/bytesource.h"
#include "savegame/cp1252.h"
#include "savegame/slotpaths.h"
#include "savegame/windowsapi.h"

namespace tarnholt {

namespace fs = std::filesystem;

namespace {

template <class Char>
Char FoldAscii(Char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<Char>(c - 'A' + 'a') : c;
}

#ifndef _WIN32
// Compared on the file system's own characters, so that no name anywhere in
// the folder has to be converted (which can fail on Windows).
template <class Char>
bool IsSlotFolderName(const std::basic_string<Char>& name) {
    static constexpr std::string_view kSave = "save";
    if (name.size() != kSave.size() + 1) return false;
    for (std::size_t i = 0; i < kSave.size(); ++i)
        if (FoldAscii(name[i]) != static_cast<Char>(kSave[i])) return false;
    const Char digit = name[kSave.size()];
    return digit >= '0' && digit < static_cast<Char>('0' + kSlotCount);
}
#endif

// A path of '/'-separated parts below `base`, each part found whatever its case.
fs::path Below(const fs::path& base, std::string_view path) {
#ifdef _WIN32
    return (base / fs::path(path)).make_preferred();  // shown as Windows spells paths
#else
    std::string text(path);
    std::replace(text.begin(), text.end(), '/', '\\');
    return ResolveSlotPath(base, text);
#endif
}

std::string Lower(std::string text) {
    for (char& c : text) c = FoldAscii(c);
    return text;
}

// A configuration line split at blanks, double quotes holding blanks in.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

// The folder one autoexec line mounts as C:, if it is a `mount c PATH` line.
std::optional<fs::path> MountedAsC(std::string_view line, const fs::path& home, const fs::path& startDir) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return std::nullopt;
    std::string command = Lower(words[0]);
    if (command.starts_with('@')) command.erase(0, 1);  // @ only silences the echo
    if (command != "mount") return std::nullopt;

    std::vector<std::string> args;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string word = Lower(words[i]);
        if (word.size() < 2 || word[0] != '-') {
            args.push_back(words[i]);
            continue;
        }
        if (word == "-u") return std::nullopt;
        const bool takesValue =
            word == "-t" || word == "-size" || word == "-label" || word == "-freesize" || word == "-usecd";
        if (word == "-t" && (i + 1 >= words.size() || Lower(words[i + 1]) != "dir")) return std::nullopt;
        if (takesValue) ++i;
    }
    if (args.size() < 2) return std::nullopt;
    const std::string drive = Lower(args[0]);
    if (drive != "c" && drive != "c:") return std::nullopt;

    const std::string& text = args[1];
    fs::path folder;
    if (text == "~" || text.starts_with("~/")) {
        if (home.empty()) return std::nullopt;
        folder = text.size() > 2 ? home / text.substr(2) : home;
    } else {
        folder = fs::path(text);
    }
    if (folder.is_absolute()) return folder;
    if (startDir.empty()) return std::nullopt;
    return startDir / folder;
}

// A configuration or library file is a few kilobytes; this keeps a stray huge one cheap.
constexpr std::size_t kMaxConfBytes = std::size_t{1} << 20;

// The text of a small file, read at once and closed again; nothing when it is
// missing or no regular file (a pipe or a folder by that name is refused at
// once rather than waited on).
std::optional<std::string> SmallFile(const fs::path& path) {
    auto file = ReadOnlyFile::Open(path, PathText(path));
    if (!file) return std::nullopt;
    std::string text(kMaxConfBytes, '\0');
    auto got = file->ReadAt(0, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    if (!got) return std::nullopt;
    text.resize(*got);
    return text;
}

// Nothing for bytes that are not UTF-8: a path is never guessed from them, and
// on Windows the conversion to the system's wide text would throw.
std::optional<fs::path> PathFromUtf8(std::string_view text) {
    if (!IsUtf8(text)) return std::nullopt;
    return fs::path(std::u8string(text.begin(), text.end()));
}

// DOSBox keeps its configuration files here, below the home folder (Linux).
constexpr std::string_view kDosBoxFolder = ".dosbox";

constexpr std::string_view kSteamGame = "steamapps/common/The Elder Scrolls Daggerfall";
constexpr std::string_view kStoreGameFolder = "DF/DAGGER";  // below a store installation
constexpr std::string_view kDagger = "DAGGER";              // below DOSBox's C: and the GOG folder

// The names DOSBox gives its configuration, in name order: read by name, as a
// folder may hold thousands of other files.
constexpr std::array<std::string_view, 8> kDosBoxConfs = {
    "dosbox-0.72.conf", "dosbox-0.73.conf", "dosbox-0.74-2.conf",  "dosbox-0.74-3.conf",
    "dosbox-0.74.conf", "dosbox-SVN.conf",  "dosbox-staging.conf", "dosbox-x.conf",
};

// The configurations a store edition starts its DOSBox with, in its
// installation folder; DOSBox itself reads dosbox.conf from where it starts.
constexpr std::array<std::string_view, 3> kStoreConfs = {"dosboxDaggerfall.conf", "dosboxDaggerfall_single.conf",
                                                         "dosbox.conf"};

// The candidates in order, each once.
class Folders {
public:
    void Add(fs::path folder) {
        folder = folder.lexically_normal();
        if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
            folder = folder.parent_path();
        const std::string key = Key(folder);
        if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) return;
        keys_.push_back(key);
        folders_.push_back(std::move(folder));
    }
    std::vector<fs::path> Take() { return std::move(folders_); }

private:
    static std::string Key(const fs::path& folder) {
        const std::u8string generic = folder.generic_u8string();
        std::string key(generic.begin(), generic.end());
#ifdef _WIN32
        key = Lower(std::move(key));  // Windows tells no letter case apart
#endif
        return key;
    }
    std::vector<std::string> keys_;
    std::vector<fs::path> folders_;
};

void AddDosBoxMounts(Folders& out, const fs::path& conf, const fs::path& home, const fs::path& startDir) {
    const auto text = SmallFile(conf);
    if (!text) return;
    for (const fs::path& mount : DosBoxDriveC(*text, home, startDir)) out.Add(Below(mount, kDagger));
}

// A store installation: its game folder, then where its own DOSBox mounts C:.
void AddStoreInstallation(Folders& out, const fs::path& installation, std::string_view gameFolder,
                          const fs::path& home) {
    out.Add(Below(installation, gameFolder));
#ifdef _WIN32
    for (const std::string_view conf : kStoreConfs) AddDosBoxMounts(out, installation / conf, home, installation);
#else
    (void)home;  // on Linux the store editions run under Proton, with Windows paths
#endif
}

void AddSteam(Folders& out, const UserPlaces& places) {
    std::vector<fs::path> steams;
#ifdef _WIN32
    if (places.registry) {
        using Root = Registry::Root;
        for (const auto& [root, key, name] :
             {std::tuple{Root::CurrentUser, "Software\\Valve\\Steam", "SteamPath"},
              std::tuple{Root::LocalMachine, "SOFTWARE\\WOW6432Node\\Valve\\Steam", "InstallPath"},
              std::tuple{Root::LocalMachine, "SOFTWARE\\Valve\\Steam", "InstallPath"}})
            if (auto path = places.registry->Text(root, key, name); path && !path->empty())
                if (auto steam = PathFromUtf8(*path)) steams.push_back(std::move(*steam));
    }
    steams.push_back(fs::path("C:/Program Files (x86)/Steam").make_preferred());
#else
    if (places.home.empty()) return;
    steams.push_back(Below(places.home, ".local/share/Steam"));
    steams.push_back(Below(places.home, ".steam/steam"));
#endif
    for (const fs::path& steam : steams) {
        std::vector<fs::path> libraries{steam};
        for (const std::string_view vdf : {"steamapps/libraryfolders.vdf", "config/libraryfolders.vdf"})
            if (const auto text = SmallFile(Below(steam, vdf)))
                for (fs::path& library : SteamLibraries(*text)) libraries.push_back(std::move(library));
        for (const fs::path& library : libraries)
            AddStoreInstallation(out, Below(library, kSteamGame), kStoreGameFolder, places.home);
    }
}

void AddGog(Folders& out, const UserPlaces& places) {
#ifdef _WIN32
    if (places.registry) {
        using Root = Registry::Root;
        for (const std::string_view games : {"SOFTWARE\\WOW6432Node\\GOG.com\\Games", "SOFTWARE\\GOG.com\\Games"}) {
            for (const std::string& id : places.registry->SubKeys(Root::LocalMachine, games)) {
                const std::string key = std::string(games) + "\\" + id;
                const auto name = places.registry->Text(Root::LocalMachine, key, "gameName");
                if (!name || Lower(*name).find("daggerfall") == std::string::npos) continue;
                if (auto path = places.registry->Text(Root::LocalMachine, key, "path"); path && !path->empty())
                    if (auto folder = PathFromUtf8(*path)) AddStoreInstallation(out, *folder, kDagger, places.home);
            }
        }
    }
    AddStoreInstallation(out, fs::path("C:/GOG Games/Daggerfall").make_preferred(), kDagger, places.home);
#else
    if (!places.home.empty()) out.Add(Below(places.home, "GOG Games/Daggerfall/DAGGER"));
#endif
}

void AddDosBox(Folders& out, const UserPlaces& places) {
#ifdef _WIN32
    const fs::path dir = places.localAppData.empty() ? fs::path() : places.localAppData / "DOSBox";
#else
    const fs::path dir = places.home.empty() ? fs::path() : places.home / kDosBoxFolder;
#endif
    if (dir.empty()) return;
    for (const std::string_view conf : kDosBoxConfs) AddDosBoxMounts(out, dir / conf, places.home, {});
}

#ifdef _WIN32

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int n =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

HKEY RootKey(Registry::Root root) {
    return root == Registry::Root::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// Read only, and never written: the search only looks.
class WindowsRegistry final : public Registry {
public:
    std::optional<std::string> Text(Root root, std::string_view key, std::string_view name) const override {
        const std::wstring wideKey = Wide(key);
        const std::wstring wideName = Wide(name);
        DWORD bytes = 0;
        const DWORD kinds = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ;
        if (::RegGetValueW(RootKey(root), wideKey.c_str(), wideName.c_str(), kinds, nullptr, nullptr, &bytes) !=
            ERROR_SUCCESS)
            return std::nullopt;
        std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
        bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        if (::RegGetValueW(RootKey(root), wideKey.c_str(), wideName.c_str(), kinds, nullptr, value.data(), &bytes) !=
            ERROR_SUCCESS)
            return std::nullopt;
        value.resize(wcsnlen(value.c_str(), value.size()));
        return Utf8(value);
    }

    std::vector<std::string> SubKeys(Root root, std::string_view key) const override {
        std::vector<std::string> names;
        HKEY opened = nullptr;
        if (::RegOpenKeyExW(RootKey(root), Wide(key).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return names;
        // Key names are at most 255 characters; a store lists a few hundred games at most.
        wchar_t name[256];
        for (DWORD i = 0; i < 4096; ++i) {
            DWORD size = 256;
            if (::RegEnumKeyExW(opened, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            names.push_back(Utf8(std::wstring_view(name, size)));
        }
        ::RegCloseKey(opened);
        return names;
    }
};

#else

class NoRegistry final : public Registry {
public:
    std::optional<std::string> Text(Root, std::string_view, std::string_view) const override { return std::nullopt; }
    std::vector<std::string> SubKeys(Root, std::string_view) const override { return {}; }
};

#endif

}  // namespace

bool HoldsSaveSlots(const fs::path& dir) {
    std::error_code kind;
    // The six names the game uses first, so that a big folder is not listed;
    // a link to a slot folder counts as the folder.
    for (int slot = 0; slot < kSlotCount; ++slot)
        for (const char* save : {"SAVE", "save"})
            if (fs::is_directory(dir / (save + std::to_string(slot)), kind)) return true;
#ifdef _WIN32
    return false;  // the names above found every letter case
#else
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsSlotFolderName(it->path().filename().native()) && fs::is_directory(it->path(), kind)) return true;
    }
    return false;
#endif
}

std::vector<fs::path> DosBoxDriveC(std::string_view confText, const fs::path& home, const fs::path& startDir) {
    std::vector<fs::path> mounts;
    bool inAutoexec = false;
    while (!confText.empty()) {
        const std::size_t end = std::min(confText.find('\n'), confText.size());
        std::string_view line = confText.substr(0, end);
        confText.remove_prefix(std::min(end + 1, confText.size()));

        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            inAutoexec = close != std::string_view::npos && Lower(std::string(line.substr(1, close - 1))) == "autoexec";
            continue;
        }
        if (!inAutoexec) continue;
        if (auto mount = MountedAsC(line, home, startDir)) mounts.push_back(std::move(*mount));
    }
    return mounts;
}

std::vector<fs::path> SteamLibraries(std::string_view vdf) {
    // Quoted words and braces; "path" values two levels down (the current
    // layout), or numbered values one level down (the older one).
    std::vector<fs::path> libraries;
    std::vector<std::string> words;  // the open words at this level
    int depth = 0;
    std::optional<std::string> key;
    std::size_t i = 0;
    while (i < vdf.size()) {
        const char c = vdf[i];
        if (c == '{') {
            ++depth;
            key.reset();
            ++i;
        } else if (c == '}') {
            --depth;
            key.reset();
            ++i;
        } else if (c == '/' && i + 1 < vdf.size() && vdf[i + 1] == '/') {
            i = std::min(vdf.find('\n', i), vdf.size());
        } else if (c == '"') {
            std::string word;
            for (++i; i < vdf.size() && vdf[i] != '"'; ++i) {
                if (vdf[i] == '\\' && i + 1 < vdf.size()) ++i;  // \\ and \" stand for the character
                word += vdf[i];
            }
            ++i;
            if (!key) {
                key = std::move(word);
                continue;
            }
            const bool numbered =
                !key->empty() && std::all_of(key->begin(), key->end(), [](char d) { return d >= '0' && d <= '9'; });
            if (!word.empty() && ((depth == 2 && Lower(*key) == "path") || (depth == 1 && numbered)))
                if (auto library = PathFromUtf8(word)) libraries.push_back(std::move(*library));
            key.reset();
        } else {
            ++i;
        }
    }
    return libraries;
}

std::vector<std::string_view> DosBoxConfigNames() { return {kDosBoxConfs.begin(), kDosBoxConfs.end()}; }

const Registry& SystemRegistry() {
#ifdef _WIN32
    static const WindowsRegistry registry;
#else
    static const NoRegistry registry;
#endif
    return registry;
}

UserPlaces ThisMachine(const fs::path& home) {
    UserPlaces places{home, {}, &SystemRegistry()};
#ifdef _WIN32
    if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA")) places.localAppData = local;
#endif
    return places;
}

std::vector<fs::path> UsualGameFolders(const UserPlaces& places) {
    Folders folders;
    AddSteam(folders, places);
    AddGog(folders, places);
    AddDosBox(folders, places);
#ifdef _WIN32
    folders.Add(fs::path("C:/DAGGER").make_preferred());
#endif
    return folders.Take();
}

std::vector<fs::path> UsualGameFolders(const fs::path& home) { return UsualGameFolders(ThisMachine(home)); }

std::vector<fs::path> GameFolderCandidates(const fs::path& workingDir, const UserPlaces& places,
                                           const std::optional<fs::path>& remembered) {
    std::vector<fs::path> candidates{workingDir};
    if (remembered) candidates.push_back(*remembered);
    for (fs::path& place : UsualGameFolders(places)) candidates.push_back(std::move(place));
    return candidates;
}

std::vector<fs::path> GameFolderCandidates(const fs::path& workingDir, const fs::path& home,
                                           const std::optional<fs::path>& remembered) {
    return GameFolderCandidates(workingDir, ThisMachine(home), remembered);
}

std::optional<fs::path> FindGameFolder(const fs::path& workingDir, const UserPlaces& places,
                                       const std::optional<fs::path>& remembered) {
    for (fs::path& candidate : GameFolderCandidates(workingDir, places, remembered))
        if (HoldsSaveSlots(candidate)) return std::move(candidate);
    return std::nullopt;
}

std::optional<fs::path> FindGameFolder(const fs::path& workingDir, const fs::path& home,
                                       const std::optional<fs::path>& remembered) {
    return FindGameFolder(workingDir, ThisMachine(home), remembered);
}

std::optional<fs::path> ResolveChosenFolder(const fs::path& chosen) {
    if (HoldsSaveSlots(chosen)) return chosen;
    for (const std::string_view inside : {"DAGGER", "DF/DAGGER"}) {
        const fs::path folder = Below(chosen, inside);
        if (HoldsSaveSlots(folder)) return folder;
    }
    return std::nullopt;
}

std::optional<ReadError> UnreadableGameFolder(const fs::path& chosen) {
    for (const fs::path& folder : {chosen, Below(chosen, "DAGGER"), Below(chosen, "DF/DAGGER")}) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        if (auto why = WhyFolderUnreadable(folder)) return ReadError{PathText(folder), *why};
    }
    return std::nullopt;
}

fs::path HomeFolder() {
#ifdef _WIN32
    const wchar_t* home = _wgetenv(L"USERPROFILE");
#else
    const char* home = std::getenv("HOME");
#endif
    return home ? fs::path(home) : fs::path();
}

}  // namespace tarnholt
