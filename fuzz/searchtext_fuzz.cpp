// Fuzz target for the search text made from what the user typed.

#include <string>
#include <string_view>

#include "check.h"
#include "savegame/cp1252.h"
#include "savegame/namesearch.h"
#include "savegame/searchtext.h"

using namespace tarnholt;

// Input: the typed text, any bytes. A refused text is never searched for; a
// searched one is 2 to 63 code-page bytes holding no control character, and
// reads back as the start of what was typed, cut at a character's edge.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const auto refused = SearchTextRefusal(typed);
    const auto pattern = SearchTextFromUtf8(typed);
    if (refused) fuzz::Check(!pattern, "a refused text is not searched for");
    if (!pattern) return 0;
    fuzz::Check(pattern->size() >= kMinPattern && pattern->size() <= kMaxPattern, "2 to 63 bytes");
    for (const char c : *pattern) {
        const auto b = static_cast<unsigned char>(c);
        fuzz::Check(b >= 0x20 && b != 0x7F, "no C0 control and no DEL");
    }
    const std::string back = Cp1252ToUtf8(*pattern);
    fuzz::Check(typed.starts_with(back), "the start of what was typed");
    fuzz::Check(back.size() == typed.size() || (static_cast<unsigned char>(typed[back.size()]) & 0xC0) != 0x80,
                "cut at a character's edge");
    return 0;
}
