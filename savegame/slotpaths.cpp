// The slot paths resolved below the game folder, whatever the letter case.
#include "savegame/slotpaths.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/windowsapi.h"

namespace tarnholt {

std::string SlotPathText(std::string_view pattern, int slot) {
    std::string text(pattern);
    text[4] = static_cast<char>('0' + slot);
    return text;
}

#ifndef _WIN32
namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

std::filesystem::path FindPart(const std::filesystem::path& dir, const std::string& part) {
    std::error_code ec;
    const auto exact = dir / part;
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) return exact;
    // The game's own capitals sort first of all the case variants, so where
    // they exist they are the answer, and a folder of many other files is
    // never listed for them.
    std::string capitals = part;
    std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    const auto upper = dir / capitals;
    if (std::filesystem::exists(std::filesystem::symlink_status(upper, ec))) return upper;

    // Several case variants may sit side by side; take the first in name order
    // so that every run picks the same one.
    std::vector<std::string> matches;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (SameIgnoringCase(name, part)) matches.push_back(name);
    }
    if (matches.empty()) return exact;
    return dir / *std::min_element(matches.begin(), matches.end());
}

}  // namespace
#endif

std::filesystem::path ResolveSlotPath(const std::filesystem::path& gameDir, std::string_view pathText) {
#ifdef _WIN32
    return gameDir / std::filesystem::path(std::string(pathText));
#else
    std::filesystem::path path = gameDir;
    std::size_t start = 0;
    while (start <= pathText.size()) {
        const std::size_t end = std::min(pathText.find('\\', start), pathText.size());
        path = FindPart(path, std::string(pathText.substr(start, end - start)));
        start = end + 1;
    }
    return path;
#endif
}

std::optional<std::string> WhyFolderUnreadable(const std::filesystem::path& folder) {
    std::error_code ec;
    // Listing needs the right to read it, reaching its files the right to search it.
    std::filesystem::directory_iterator list(folder, ec);
    if (!ec) (void)std::filesystem::status(folder / ".", ec);
    if (ec) return ec.message();
    return std::nullopt;
}

std::filesystem::path SpeltOnDisk(const std::filesystem::path& path) {
#ifdef _WIN32
    WIN32_FIND_DATAW found{};
    HANDLE h = ::FindFirstFileW(path.c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        ::FindClose(h);
        return path.parent_path() / std::filesystem::path(found.cFileName);
    }
#endif
    return path;
}

std::optional<ReadError> SlotFolderFault(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    const std::string shown = PathText(SpeltOnDisk(folder));
    if (ec) return ReadError{shown, ec.message()};
    if (!std::filesystem::is_directory(status)) return ReadError{shown, "not a folder", true};
    if (auto why = WhyFolderUnreadable(folder)) return ReadError{shown, *why};
    return std::nullopt;
}

}  // namespace tarnholt
