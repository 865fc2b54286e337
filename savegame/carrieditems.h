#pragma once

// What the player keeps: every named item the player carries or keeps in
// the wagon, the house, the ship, a tavern room or left for repair.

#include <cstdint>
#include <string>
#include <vector>

#include "savegame/bytesource.h"
#include "savegame/readoptions.h"
#include "savegame/result.h"

namespace tarnholt {

struct CarriedThing {
    std::string name;             // raw code-page bytes
    std::int64_t nameOffset = 0;  // of the name's first byte
    std::uint16_t container = 0;  // as NameFacts::container: kNoContainer on the character itself
    std::uint8_t questId = 0;
    friend bool operator==(const CarriedThing&, const CarriedThing&) = default;
};

// A player keeps some dozens of things; a crafted tree of millions must not
// take memory as it grows, so past these bounds the rest is counted only.
inline constexpr std::size_t kMaxCarriedKept = 4096;
inline constexpr std::size_t kMaxHoldersKept = 1 << 16;

struct CarriedList {
    std::vector<CarriedThing> things;  // in file order
    std::size_t leftOut = 0;           // past kMaxCarriedKept
    bool unreadable = false;           // the records do not parse: nothing is known
};

// Two walks of the records: the player's character and containers, then the
// items whose parent ids lead through those containers to the character
// (the rule of CarriedBy in namefacts.h).
Result<CarriedList> ListCarried(ByteSource& tree, ReadOptions options = {});

}  // namespace tarnholt
