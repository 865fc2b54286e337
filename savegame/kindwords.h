#pragma once

// The words for what a record is, where an item lies and which of the
// player's containers holds it: the one table every front end shows.

#include <cstdint>
#include <string_view>

namespace tarnholt {

// What a record type is, in a word or two ("treasure pile"); empty for a type
// without a known meaning.
std::string_view RecordTypeWord(std::uint8_t type);

// How an item held by a record of this type is spoken of ("item in a
// treasure pile"); empty for a holder type with no word of its own.
std::string_view HeldItemWord(std::uint8_t holderType);

// What one of the player's own items is, by the index of the container that
// holds it (root +27 of the type-0x34 record): "item carried by you", "item
// in your wagon", ...; "item carried by you" too for an index no word is
// known for.
std::string_view CarriedWord(std::uint16_t containerIndex);
inline constexpr std::string_view kCarriedByYou = "item carried by you";

// Where one of the player's own things is, said in place of a way to it: it
// goes where the player goes, so no distance or direction means anything.
struct CarriedPlace {
    std::string_view words;    // "You carry it", "In your wagon", ...
    std::string_view key;      // tarnholt-cli's JSON: "you", "wagon", "house", "ship", "tavern_room", "repair"
    std::string_view heading;  // before a list of such things: "You carry", "In your wagon", ...
    friend bool operator==(const CarriedPlace&, const CarriedPlace&) = default;
};
// By the same container index as CarriedWord; "You carry it" for the
// character itself and for an index no word is known for.
CarriedPlace CarriedPlaceOf(std::uint16_t containerIndex);

}  // namespace tarnholt
