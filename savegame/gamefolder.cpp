#include "savegame/gamefolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

#include "savegame/bytesource.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

namespace fs = std::filesystem;

namespace {

template <class Char>
Char FoldAscii(Char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<Char>(c - 'A' + 'a') : c;
}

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

// A path of '/'-separated parts below `base`, each part found whatever its case.
fs::path Below(const fs::path& base, std::string_view path) {
#ifdef _WIN32
    return base / fs::path(path);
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
std::optional<fs::path> MountedAsC(std::string_view line, const fs::path& home) {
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
        const bool takesValue = word == "-t" || word == "-size" || word == "-label" || word == "-freesize" ||
                                word == "-usecd";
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
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

// A configuration file is a few kilobytes; this keeps a stray huge one cheap.
constexpr std::size_t kMaxConfBytes = std::size_t{1} << 20;

std::vector<fs::path> DosBoxMounts(const fs::path& home) {
    const fs::path dir = home / kDosBoxFolder;
    std::vector<fs::path> confs;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = PathText(it->path().filename());
        if (name.starts_with("dosbox-") && name.ends_with(".conf")) confs.push_back(it->path());
    }
    std::sort(confs.begin(), confs.end());

    std::vector<fs::path> mounts;
    for (const fs::path& conf : confs) {
        // Opened like a game file: a pipe or a folder by that name is refused
        // at once rather than waited on.
        auto file = ReadOnlyFile::Open(conf, PathText(conf));
        if (!file) continue;
        std::vector<std::uint8_t> bytes(kMaxConfBytes);
        auto got = file->ReadAt(0, bytes);
        if (!got) continue;
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), *got);
        for (fs::path& mount : DosBoxDriveC(text, home)) mounts.push_back(std::move(mount));
    }
    return mounts;
}

}  // namespace

bool HoldsSaveSlots(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        // A link to a slot folder counts as the folder.
        if (IsSlotFolderName(it->path().filename().native()) && fs::is_directory(it->path(), kind)) return true;
    }
    return false;
}

std::vector<fs::path> DosBoxDriveC(std::string_view confText, const fs::path& home) {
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
        if (auto mount = MountedAsC(line, home)) mounts.push_back(std::move(*mount));
    }
    return mounts;
}

std::vector<fs::path> UsualGameFolders(const fs::path& home) {
    std::vector<fs::path> folders;
    for (const UsualPlace& place : kUsualPlaces) {
        switch (place.base) {
            case PlaceBase::Home:
                if (!home.empty()) folders.push_back(Below(home, place.path));
                break;
            case PlaceBase::Absolute:
                folders.push_back(fs::path(place.path).make_preferred());
                break;
            case PlaceBase::DosBoxDriveC:
                if (home.empty()) break;
                for (const fs::path& mount : DosBoxMounts(home)) folders.push_back(Below(mount, place.path));
                break;
        }
    }
    return folders;
}

std::vector<fs::path> GameFolderCandidates(const fs::path& workingDir, const fs::path& home,
                                           const std::optional<fs::path>& remembered) {
    std::vector<fs::path> candidates{workingDir};
    if (remembered) candidates.push_back(*remembered);
    for (fs::path& place : UsualGameFolders(home)) candidates.push_back(std::move(place));
    return candidates;
}

std::optional<fs::path> FindGameFolder(const fs::path& workingDir, const fs::path& home,
                                       const std::optional<fs::path>& remembered) {
    for (fs::path& candidate : GameFolderCandidates(workingDir, home, remembered))
        if (HoldsSaveSlots(candidate)) return std::move(candidate);
    return std::nullopt;
}

std::optional<fs::path> ResolveChosenFolder(const fs::path& chosen) {
    if (HoldsSaveSlots(chosen)) return chosen;
    for (const std::string_view inside : {"DAGGER", "DF/DAGGER"}) {
        const fs::path folder = Below(chosen, inside);
        if (HoldsSaveSlots(folder)) return folder;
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
