// Fuzz target for tarnholt-cli's terminal escaping.

#include <string>
#include <string_view>

#include "check.h"
#include "cli/output.h"

using namespace tarnholt;

// Input: any bytes, as a path or an argument may hold. What reaches the
// terminal is UTF-8 without a control character (C0, DEL, C1); text that
// needs no escaping stays as it is, and so does what was shown.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shown = cli::Escaped(text);
    bool plain = true;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto b = static_cast<unsigned char>(shown[i]);
        fuzz::Check(b >= 0x20 && b != 0x7F, "no C0 control and no DEL");
        if (b == 0xC2 && i + 1 < shown.size())
            fuzz::Check(static_cast<unsigned char>(shown[i + 1]) >= 0xA0, "no C1 control");
    }
    for (const char c : text)
        plain = plain && static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
    if (plain) fuzz::Check(shown == text, "printable ASCII stays as it is");
    fuzz::Check(cli::Escaped(shown) == shown, "what is shown needs no escaping again");
    return 0;
}
