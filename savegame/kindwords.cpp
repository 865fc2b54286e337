// The word table: what each record type is, and how its items are spoken of.

#include "savegame/kindwords.h"

namespace tarnholt {

namespace {

// Turns record types and container indexes into fixed phrases from constant tables. The type words
// go through a linear search in Find and come back empty on a miss, while the container words
// index two parallel arrays and fall back to what the player carries. The views returned point at
// string literals, so a caller can keep them without copying.
struct TypeWord {
    std::uint8_t type;
    std::string_view word;  // what the record is
    std::string_view held;  // what an item it holds is; empty: just "item"
};

// Where the decompilation and the remake name a type differently, the
// game's own code holds (docs/save-format.md).
constexpr TypeWord kTypes[] = {
    {0x01, "world", {}},
    {0x02, "item", {}},
    {0x03, "player character", "item carried by you"},
    {0x04, "player movement", {}},
    {0x05, "player's view", {}},
    {0x06, "3D object", {}},
    {0x07, "light", {}},
    {0x08, "flat", {}},
    {0x09, "spell", {}},
    {0x0A, "guild membership", {}},
    {0x0B, "disease or poison", {}},
    {0x0E, "quest data", {}},
    {0x10, "quest holder", {}},
    {0x12, "monster", "item carried by a monster"},
    {0x13, "soul-trap effect", {}},
    {0x14, "trapped soul", {}},
    {0x17, "options", {}},
    {0x18, "logbook", {}},
    {0x19, "bank accounts", {}},
    {0x1C, "former class", {}},
    {0x1D, "former guild", {}},
    {0x1E, "blessing", {}},
    {0x1F, "potion recipe", {}},
    {0x20, "door", {}},
    {0x21, "treasure pile", "item in a treasure pile"},
    {0x22, "marker", "item at a marker"},
    {0x24, "goods", "item among goods"},
    {0x26, "town block", {}},
    {0x27, "nonworld", {}},
    {0x28, "quest place", {}},
    {0x29, "quest person", {}},
    {0x2A, "hit effect", {}},
    {0x2B, "town block data", {}},
    {0x2C, "corpse", "item on a corpse"},
    {0x2D, "person", "item carried by a person"},
    {0x2E, "townsperson", "item carried by a townsperson"},
    {0x2F, "dungeon block quarter", {}},
    {0x33, "automap", {}},
    {0x34, "container", "item in a container"},
    {0x35, "pedestrian", {}},
    {0x36, "item in repair", {}},
    {0x3A, "rented-room loot pile", "item in a rented room"},
    {0x40, "stored building", {}},
    {0x41, "quest person", "item carried by a quest person"},
};

// The first row with the type wins, so a second row for the same type would never be reached. Null
// means the type has no row, and callers must test for it.
const TypeWord* Find(std::uint8_t type) {
    for (const TypeWord& t : kTypes)
        if (t.type == type) return &t;
    return nullptr;
}

// The player's containers by their index.
constexpr std::string_view kCarried[] = {
    kCarriedByYou,  // weapons and armour
    kCarriedByYou,  // magic items
    kCarriedByYou,  // clothing and the rest
    kCarriedByYou,  // ingredients
    "item in your wagon", "item in your house", "item on your ship", "item in your tavern room", "item left for repair",
};

// Serves both as the row for the first four containers and as the answer for an index past the
// table.
constexpr CarriedPlace kYouCarry{"You carry it", "you", "You carry"};
constexpr CarriedPlace kPlaces[] = {
    kYouCarry,
    kYouCarry,
    kYouCarry,
    kYouCarry,
    {"In your wagon", "wagon", "In your wagon"},
    {"In your house", "house", "In your house"},
    {"On your ship", "ship", "On your ship"},
    {"In your tavern room", "tavern_room", "In your tavern room"},
    {"Left for repair", "repair", "Left for repair"},
};
// This checks the lengths only. The order has to be kept by hand: index 4 must be the wagon in
// both tables, index 8 the repair shop.
static_assert(std::size(kPlaces) == std::size(kCarried));

}  // namespace

CarriedPlace CarriedPlaceOf(std::uint16_t containerIndex) {
    // Index 6 gives "On your ship"; the table ends at 8, so 9 and above give "You carry it".
    return containerIndex < std::size(kPlaces) ? kPlaces[containerIndex] : kYouCarry;
}

std::string_view RecordTypeWord(std::uint8_t type) {
    const TypeWord* t = Find(type);
    return t ? t->word : std::string_view();
}

std::string_view HeldItemWord(std::uint8_t holderType) {
    const TypeWord* t = Find(holderType);
    // Empty has two causes: no row for the type, as with 0x0C, or a row without a phrase, as with
    // 0x07. KindText treats both alike and says just "item".
    return t ? t->held : std::string_view();
}

std::string_view CarriedWord(std::uint16_t containerIndex) {
    return containerIndex < std::size(kCarried) ? kCarried[containerIndex] : kCarriedByYou;
}

}  // namespace tarnholt
