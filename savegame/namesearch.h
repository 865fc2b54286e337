#pragma once

// The search for a name in the save tree: the first text at or after an offset.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "savegame/bytesource.h"
#include "savegame/mappos.h"
#include "savegame/namematch.h"
#include "savegame/readoptions.h"
#include "savegame/result.h"

namespace tarnholt {

// The search box holds at most this many characters, and a text shorter than
// kMinPattern is not searched for.
inline constexpr std::size_t kMaxPattern = 63;
inline constexpr std::size_t kMinPattern = 2;

// A found name is the text plus the printable bytes after it, up to this length.
inline constexpr std::size_t kFoundNameMax = 59;

// The first occurrence of `pattern` (case-sensitive, raw bytes) that begins at
// or after `from`. Occurrences starting within the first 64 bytes have no
// position group and are passed over. Nothing is found for a text shorter than
// two bytes; a longer one than 63 is cut to 63.
//
// A match inside a run of at most 63 printable bytes (a run the scan could
// take as a name) that starts 64 or more bytes into the file belongs to that
// whole run: "sword" finds "Longsword", "ap" finds "Map", each with the run's
// position. Anywhere else (a longer stretch, a run that starts earlier, or a
// text that is not all printable) the match starts the name: the text and the
// printable bytes after it, 59 at most, with the position 64 bytes before the
// match.
Result<std::optional<NameMatch>> SearchSaveTree(ByteSource& source, std::string_view pattern, std::int64_t from,
                                                ReadOptions options = {});
Result<std::optional<NameMatch>> SearchSaveTree(const std::filesystem::path& gameDir, int slot,
                                                std::string_view pattern, std::int64_t from);

}  // namespace tarnholt
