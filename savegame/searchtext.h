#pragma once

// The text to search for, made from what the user typed: one rule for the
// window's search box and tarnholt-cli's find.

#include <optional>
#include <string>
#include <string_view>

namespace tarnholt {

// The code-page bytes to search for: the first kMaxPattern characters (not
// bytes) of `utf8`, as the search box holds no more. Nothing when the text
// holds a character the code page cannot spell, or is shorter than
// kMinPattern: such a text is never searched for.
std::optional<std::string> SearchTextFromUtf8(std::string_view utf8);

}  // namespace tarnholt
