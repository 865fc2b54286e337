// Fuzz target for the code page: the game's bytes to UTF-8 and back.

#include <string>
#include <string_view>

#include "check.h"
#include "savegame/cp1252.h"

using namespace tarnholt;

namespace {

// Whether `text` is UTF-8 in its shortest form, without surrogates.
bool IsShortestUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80                   ? 1
                              : lead >= 0xC2 && lead < 0xE0 ? 2
                              : lead >= 0xE0 && lead < 0xF0 ? 3
                              : lead >= 0xF0 && lead < 0xF5 ? 4
                                                            : 0;
        if (n == 0 || text.size() - i < n) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        const auto second = static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]);
        if (n == 3 && ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0))) return false;
        if (n == 4 && ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))) return false;
        i += n;
    }
    return true;
}

}  // namespace

// Input: bytes, read both ways. Any bytes are a name: they become UTF-8 and
// come back unchanged. As UTF-8, only what turns back into the same text is
// taken.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = Cp1252ToUtf8(bytes);
    fuzz::Check(IsShortestUtf8(utf8), "a name becomes UTF-8");
    fuzz::Check(Utf8ToCp1252(utf8) == std::optional<std::string>(bytes), "and comes back unchanged");
    if (const auto back = Utf8ToCp1252(bytes)) {
        fuzz::Check(IsShortestUtf8(bytes), "only UTF-8 is taken");
        fuzz::Check(back->size() <= size, "a byte for each character");
        fuzz::Check(Cp1252ToUtf8(*back) == bytes, "what is taken reads back as it was");
    }
    return 0;
}
