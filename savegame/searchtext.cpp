// The search text from what the user typed: cut by characters, then the code page.

#include "savegame/searchtext.h"

#include "savegame/cp1252.h"
#include "savegame/questsearch.h"

namespace tarnholt {

std::optional<std::string> SearchTextFromUtf8(std::string_view utf8) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < utf8.size(); ++end) {
        const bool startsCharacter = (static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80;
        if (startsCharacter && chars++ == kMaxPattern) break;
    }
    auto pattern = Utf8ToCp1252(utf8.substr(0, end));
    if (!pattern || pattern->size() < kMinPattern) return std::nullopt;
    return pattern;
}

}  // namespace tarnholt
