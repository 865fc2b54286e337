// The search text from what the user typed: refused with a reason, cut by characters, then the code page.

#include "savegame/searchtext.h"

#include "savegame/cp1252.h"
#include "savegame/namesearch.h"

namespace tarnholt {

bool StartsWithControlCharacter(std::string_view utf8) {
    if (utf8.empty()) return false;
    const auto b = static_cast<unsigned char>(utf8[0]);
    // UTF-8 spells the C1 controls as C2 followed by 80 to 9F, so C2 85 counts and C2 A0, the
    // no-break space, does not.
    const bool c1 = b == 0xC2 && utf8.size() > 1 && static_cast<unsigned char>(utf8[1]) >= 0x80 &&
                    static_cast<unsigned char>(utf8[1]) < 0xA0;
    return b < 0x20 || b == 0x7F || c1;
}

std::optional<std::string> SearchTextRefusal(std::string_view utf8) {
    // Stepping by bytes is enough: a continuation byte is 80 to BF, so none passes for the first
    // byte of a control.
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (StartsWithControlCharacter(utf8.substr(i)))
            return "the search text holds a control character, which no item's name has; type the name's letters";
    return std::nullopt;
}

std::optional<std::string> SearchTextFromUtf8(std::string_view utf8) {
    if (SearchTextRefusal(utf8)) return std::nullopt;
    std::size_t end = 0;
    for (std::size_t chars = 0; end < utf8.size(); ++end) {
        // Continuation bytes are not counted, so the break comes on the first byte past
        // kMaxPattern characters and no character is split.
        const bool startsCharacter = (static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80;
        if (startsCharacter && chars++ == kMaxPattern) break;
    }
    auto pattern = Utf8ToCp1252(utf8.substr(0, end));
    if (!pattern || pattern->size() < kMinPattern) return std::nullopt;
    return pattern;
}

}  // namespace tarnholt
