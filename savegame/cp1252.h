#pragma once

// The game's code page to UTF-8 and back.

#include <optional>
#include <string>
#include <string_view>

namespace tarnholt {

// Names in the save files are bytes in the game's 8-bit Western code page
// (Windows-1252); these convert them for display and back for searching.
std::string Cp1252ToUtf8(std::string_view bytes);

// Nothing when the text holds a character the code page cannot spell, since no
// byte in the file could then match it.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Whether `text` is well-formed UTF-8: no stray or missing continuation byte,
// no character spelt longer than it needs, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

// The character at `i`, and `i` moved past it; nothing, and `i` unchanged,
// where the bytes there are not well-formed UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& i);

}  // namespace tarnholt
