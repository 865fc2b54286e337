#pragma once

// The text to search for, made from what the user typed: one rule for the
// window's search box and tarnholt-cli's find.

#include <optional>
#include <string>
#include <string_view>

namespace tarnholt {

// Whether `utf8` starts with a control character: C0, DEL or C1 (U+0080 to
// U+009F). The one test for a search text and for what a terminal is shown.
bool StartsWithControlCharacter(std::string_view utf8);

// Why `utf8` is refused as a search text, or nothing when it is not: a text
// holding a control character (C0, DEL or C1) names no item, and would match
// the bytes between names. The window and tarnholt-cli show this reason.
std::optional<std::string> SearchTextRefusal(std::string_view utf8);

// The code-page bytes to search for: the first kMaxPattern characters (not
// bytes) of `utf8`, as the search box holds no more. Nothing when the text is
// refused (SearchTextRefusal), holds a character the code page cannot spell,
// or is shorter than kMinPattern: such a text is never searched for.
std::optional<std::string> SearchTextFromUtf8(std::string_view utf8);

}  // namespace tarnholt
