#pragma once

// Between the core's texts and QString: UTF-8 words of the core, and names in
// the game's code page as saved.

#include <QString>
#include <string_view>

namespace tarnholt {

QString fromUtf8(std::string_view utf8);

// A name or text from a save file, in the game's code page, for display: the
// game's `%it` (which it fills with an item's kind) said plainly, never raw.
QString fromGameText(std::string_view bytes);
// The same bytes as a search takes them, `%it` and all: for matching what the
// player typed, and for showing what the player named (a save), never for a
// name the game made.
QString fromSavedText(std::string_view bytes);

}  // namespace tarnholt
