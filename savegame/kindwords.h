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

}  // namespace tarnholt
