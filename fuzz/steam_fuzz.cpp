// Fuzz target for the reader of Steam's library list (libraryfolders.vdf).

#include <algorithm>
#include <string_view>

#include "check.h"
#include "savegame/gamefolder.h"

using namespace tarnholt;

// Input: the file's text. Every library it gives is a quoted value of its
// own, so there are at most a quarter as many as quotes, and none is empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto libraries = SteamLibraries(text);
    const auto quotes = static_cast<std::size_t>(std::count(text.begin(), text.end(), '"'));
    fuzz::Check(libraries.size() * 4 <= quotes + 1, "each library a quoted key and value");
    for (const auto& library : libraries) fuzz::Check(!library.empty(), "no empty library");
    return 0;
}
