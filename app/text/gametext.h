#pragma once

// Between the core's texts and QString: UTF-8 words of the core, and names in
// the game's code page as saved.

#include <QString>
#include <string_view>

namespace tarnholt {

QString fromUtf8(std::string_view utf8);

// A name from a save file, in the game's code page, for display.
QString fromGameText(std::string_view bytes);

}  // namespace tarnholt
