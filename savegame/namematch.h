#pragma once

// What one search for a name finds: the name, where it starts and its position.

#include <cstdint>
#include <string>

#include "savegame/mappos.h"

namespace tarnholt {

// What one "Search" or "Again" finds.
struct NameMatch {
    std::string name;        // raw code-page bytes
    std::int64_t first;      // offset of the match's first byte
    std::int64_t searchPos;  // offset of its last byte: where "Again" starts
    MapPos pos;              // the position group 64 bytes before the name
    std::int64_t nameStart;  // offset of the name's first byte
    friend bool operator==(const NameMatch&, const NameMatch&) = default;
};

}  // namespace tarnholt
