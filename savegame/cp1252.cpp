// The code page's table and the conversions both ways.
#include "savegame/cp1252.h"

#include <array>
#include <cstdint>

namespace tarnholt {

namespace {

// 0x80..0x9F; the five bytes the code page leaves unassigned map to the C1
// controls of the same value, as Windows itself does.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80..0x9F the byte is its own code point: 0xE9 is U+00E9, but 0x80 goes through the
// table to U+20AC.
char32_t ToCodePoint(std::uint8_t b) { return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : static_cast<char32_t>(b); }

// Three bytes are the longest form written, which is enough because no table entry lies past
// U+FFFF. U+20AC comes out as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The inverse of ToCodePoint. U+0081 finds its byte through the table, but U+0080 finds none, as
// byte 0x80 is the euro sign.
std::optional<std::uint8_t> FromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<std::uint8_t>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, ToCodePoint(static_cast<std::uint8_t>(c)));
    return out;
}

// The caller must keep `i` below the size, since the lead byte is read unchecked; both loops below
// do.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    // The count of continuation bytes the lead announces; -1 is a stray continuation byte or a
    // lead of 0xF8 and up.
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    // The lead and its continuation bytes must all be there: a lead with two to follow is refused
    // when only two bytes remain.
    if (extra < 0 || utf8.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
    // Drops the length bits of the lead: one extra byte leaves the mask 0x1F, two 0x0F, three
    // 0x07.
    char32_t cp = extra == 0 ? lead : (lead & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const auto cont = static_cast<std::uint8_t>(utf8[i + k]);
        if ((cont & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (cont & 0x3F);
    }
    // A character spelt in more bytes than it needs is no UTF-8: "\xC1\x81"
    // would otherwise search for "A".
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // Moved only after the last check, which is what leaves `i` in place on failure.
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (!NextCodePoint(text, i)) return false;
    return true;
}

// One bad or unspellable character loses the whole text, never just itself; empty text gives an
// empty string, not nothing.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto cp = NextCodePoint(utf8, i);
        if (!cp) return std::nullopt;
        const auto byte = FromCodePoint(*cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

}  // namespace tarnholt
