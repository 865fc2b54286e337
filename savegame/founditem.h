#pragma once

// One name the item scan lists: its bytes, offset and position.

#include <cstdint>
#include <string>

#include "savegame/mappos.h"

namespace tarnholt {

// One name the item scan lists.
struct FoundItem {
    std::string name;     // raw code-page bytes
    std::int64_t offset;  // of the name's first byte
    MapPos pos;
    friend bool operator==(const FoundItem&, const FoundItem&) = default;
};

}  // namespace tarnholt
