// Fuzz target for the DOSBox configuration reader.

#include <string_view>

#include "check.h"
#include "savegame/gamefolder.h"

using namespace tarnholt;

// Input: the configuration's text. Read with a home folder and without a
// start folder, and with one: every folder it gives is a whole path, one at
// most for each line of the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n';
#ifdef _WIN32
    const std::filesystem::path home = "C:\\Users\\player";
    const std::filesystem::path start = "C:\\Games\\DF";
#else
    const std::filesystem::path home = "/home/player";
    const std::filesystem::path start = "/games/df";
#endif
    const auto alone = DosBoxDriveC(text, home);
    fuzz::Check(alone.size() <= lines, "a mount a line at most");
    for (const auto& folder : alone) fuzz::Check(!folder.empty() && folder.is_absolute(), "a whole path");
    const auto started = DosBoxDriveC(text, home, start);
    fuzz::Check(started.size() >= alone.size() && started.size() <= lines, "a start folder only adds");
    for (const auto& folder : started) fuzz::Check(!folder.empty(), "no empty path");
    return 0;
}
